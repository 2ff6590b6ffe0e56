#include "engine/play/north_defence/partner_ruff_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/suit_marks.h"
#include "engine/play/declarer_rules/suit_choice_predicates.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/defence_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/top_honour_pickers.h"

using namespace defence;

namespace {

bool dummyRuffs(Suit suit) {
    return dummyLength(suit) == 0 && dummyHoldsTrump();
}

// Rule 7: a trump through dummy, void in a side suit where the seat holds K-J or better.
// True when it decided.
bool trumpThroughVoidDummy(Suit w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    if (!(g.levelAdvanced && trumps == g.ledCardSuit && holdsTrumpCard(g.curSeat) &&
          firstSuitDummyVoidSeatHolds())) {
        return false;
    }
    const Suit v = g.curSuit;
    if (v == trumps || dealtLength(v) < 4 || ownLength(v) <= dummyTrumpCount() ||
        own(v, 1) < kKing || own(v, 2) < kJack) {
        return false;
    }
    g.curSuit = trumps;
    // Every other trump is with dummy: cash the master of the suit won instead.
    const int myTrumps = ownLength(trumps);
    if (dummyLength(trumps) == 13 - playedCount(trumps) - myTrumps && holdsMasterInSuit(w)) {
        g.curSuit = w;
        const bool equal = isEquivalentCard(own(w, 1), own(w, 2));
        g.curSuit = trumps;
        if (myTrumps == 1 || (myTrumps == 2 && equal)) {
            commitSuit(w, decided);
            return true;
        }
    }
    if (chooseLowestOrTopInSuit() == 0) {
        g.curSuit = w;
        return false;
    }
    decided = 1;
    return true;
}

}  // namespace

void partnerRuffLeadRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit w = g.lastTrickWinner.suit;
    const Suit cs = suitLeftForPartnerRuff();
    g.curSuit = cs;
    const CallChars theirLast = theirLastBidCopy();
    CallChars ourLast{};
    ourLastBid(ourLast);
    if (!inSuitRange(cs)) {
        g.curSuit = w;
        return;
    }
    // a. Without trumps: cash the master of the ruff suit while it stands up.
    if (!holdsTrumpCard(g.curSeat) && holdsMasterCard() && !opponentShowedOutOfCurrentSuit() &&
        (dummyLength(cs) > 0 || !dummyHoldsTrump()) && resumeFromLeader(true)) {
        decided = 1;
        return;
    }
    // b. Dummy out of the suit and of trumps, partner void: the master first.
    if (cs != trumps && dummyLength(cs) == 0 && !dummyHoldsTrump() && holdsMasterCard() &&
        ownLength(cs) + playedCount(cs) <= 12 && partnerShowedOutOfCurrentSuit()) {
        commitSuit(cs, decided);
        return;
    }
    // c. Against their notrump with a strong dummy: the seat's singleton, for its own ruff.
    if (cs != trumps && completedTrickCount() == 1 && theirLast[kCallStrain] == kNotrumpLetter &&
        dummyStrongForNotrumpRange() && pickSideSingleton() && g.chosenSuit != trumps &&
        ownLength(trumps) <= 3 && own(trumps, 1) == kAce) {
        commitPlayDecision(decided);
        return;
    }
    // d. Partner's lead suit under dummy's honour: marked, and nothing led yet.
    if (cs != trumps && completedTrickCount() == 1 && partnerLedOpening() &&
        dummy(cs, 1) >= kQueen && dummy(cs, 1) < own(cs, 1) && playedCount(cs) < 8) {
        g.defenceTarget = cs;
        return;
    }
    // e. Partner bid another suit over their pre-empt from the right: keep the A-J-x-x.
    if (g.defenceTarget == cs && theirLast[kCallLevel] >= '3' && theirLast[kCallLevel] <= '7' &&
        ourLast[kCallLetter] == seatLetter(partner()) && strainIndex(ourLast[kCallStrain]) != cs &&
        dealt(cs, 1) == kAce && dealt(cs, 2) >= kJack && dealt(cs, 3) <= kTen &&
        dealt(cs, 4) != kNoCard && lastOpponentBidByRho()) {
        g.curSuit = w;
        return;
    }
    // f. The seat's king over dummy's queen, the ace gone: cash it.
    if (cs != trumps && own(cs, 1) == kKing && dummy(cs, 1) == kQueen &&
        highestPlayed(cs) == kAce && playedCount(cs) < 9) {
        commitSuit(cs, decided);
        return;
    }
    // g. Partner's ace won and partner is void: the ruff, trumps untouched.
    if (levelAtMost('5') && dealtLength(trumps) <= 1 && dealt(trumps, 1) < 9 && cs != trumps &&
        dummyLength(cs) == 0 && playedCount(cs) == 10 && untouched(trumps) &&
        cs == g.lastTrickWinner.suit && g.lastTrick[3].seat == partner() &&
        g.lastTrick[3].rank == kAce && dummyOriginalLengthOf(trumps) < 3 &&
        partnerShowedOutOfCurrentSuit() && chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        return;
    }
    // h. Partner void, dummy following, the count open: the seat's master.
    if (cs != trumps && dummyLength(cs) > 0 && holdsMasterCard() &&
        ownLength(cs) + playedCount(cs) + dummyLength(cs) < 13 && partnerShowedOutOfCurrentSuit() &&
        resumeFromLeader(true)) {
        decided = 1;
        return;
    }
    // i. Give the ruff: dummy cannot over-ruff (void and no trumps), or few cards gone.
    if (cs != trumps) {
        const Rank stop = dummyLength(cs) == 0 ? dummy(trumps, 1) : playedRank(cs, 9);
        if (stop == kNoCard && chooseLowestOrTopInSuit() != 0) {
            decided = 1;
            return;
        }
    }
    g.curSuit = w;
}

void partnerRuffRules(DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    const Suit w = t.lastWon;
    const Suit p = t.partnerSuit;
    const Suit ruff = t.ruffReturnSuit;
    const bool third = t.completed == 2;
    // 1. Partner discarded to ask for a suit: the seat's singleton instead, to show its ruff.
    bool skipRuffLead = false;
    if (!decided && third && ruff != kNoSuit && !partnerTrumpMark() && dealtLength(trumps) >= 3 &&
        partnerDiscardSuit() && pickSideSingleton()) {
        const Suit s = g.chosenSuit;
        if (s != ruff && s != trumps && !holdsMasterInSuit(s) && dealt(s, 1) >= kJack && p >= 1 &&
            own(s, 1) < dummy(s, 1) && s != p && seatRecordedSuit() == 0) {
            commitPlayDecision(decided);
            g.signalSuit = s;
            recordSeatSuit();
            skipRuffLead = true;
        }
    }
    // 2. A suit left for partner to ruff.
    if (!decided && !skipRuffLead && ruff != kNoSuit && !partnerTrumpMark()) {
        partnerRuffLeadRules(decided);
    }
    // 3. Partner void in the suit won: partner's suit where dummy is short, the suit won next.
    if (!decided && t.completed < 5 && !t.trumpsAccounted && dealtLength(trumps) <= 2 &&
        untouched(trumps) && partnerShowedOutOfCurrentSuit() && findSuitOverDummyWithoutMaster()) {
        const Suit s = g.chosenSuit;
        if (s != trumps && s != g.curSuit && dummyLength(s) == 1 && s == p) {
            commitPlayDecision(decided);
            recordPlan(w);
        }
    }
    // 4. Partner's recorded suit: its lowest card, or the master to hold the lead.
    if (!decided && g.levelAdvanced && !t.trumpsAccounted && choosePartnersSignalledSuit()) {
        const Suit s = g.chosenSuit;
        if (s != g.defenceTarget && !dummyRuffs(s) && chooseLowestCardOfChosenSuit()) {
            decided = 1;
            if (levelAtMost('5') && s == led && partnerLedOpening() && third && s != t.targetSuit &&
                g.ledCardRank < 5 && dummyLength(s) <= 2 && dummy(s, 1) >= kQueen &&
                g.lastTrick[4].rank <= 4 && lengthWithDummy() + dummyHeldCount(true) >= 8 &&
                holdsMasterInSuit(s) && dealtLength(trumps) <= 3) {
                g.chosenCardIndex = 1;
            } else if (holdsMasterInSuit(s) && !opponentShowedOutOf(s) && !suitCountsAddUp(true)) {
                g.chosenCardIndex = 1;
                g.leadMemo = s;
            }
        }
    }
    // 5. Third trick, whatever was chosen: the queen of the seat's long suit over dummy's.
    const Suit cs = g.curSuit;
    const Suit l = t.longestHeldSuit;
    const Rank partnersCard = g.lastTrick[3].rank;
    if (third && cs != trumps && partnersCard >= 5 && partnersCard <= kJack &&
        dummyLength(cs) >= 2 && holdsMasterCard() && dummyOriginalLength() + ownLength(cs) == 9 &&
        inSuitRange(l) && l != cs && l != trumps && dummy(l, 1) < own(l, 1) &&
        dummy(l, 2) != kNoCard && dummy(l, 2) < own(l, 2) && own(l, 1) == kQueen) {
        commitSuit(l, decided);
        g.leadMemo = l;
        planSuit(l);
    }
    // 6. Partner's encouraging discard, unless partner asked for the suit won by its count.
    bool skipTrumpLead = false;
    if (!decided && t.completed < 6 && g.curSuit != trumps && !currentSeatSuitCounterBelow() &&
        partnerDiscardSuit()) {
        const Suit s = g.chosenSuit;
        if ((t.trumpsAccounted || !opponentShowedOutOf(s)) && !dummyRuffs(s) &&
            chooseLowestCardOfChosenSuit()) {
            decided = 1;
            g.curSuit = w;
            skipTrumpLead = true;
        }
    }
    // 7. A trump through dummy's void side suit.
    if (!decided && !skipTrumpLead) trumpThroughVoidDummy(w, decided);
    g.curSuit = w;
    // 8. Partner's trump lead against their doubled pre-empt: another trump.
    if (!decided && t.completed < 5 && g.levelAdvanced && trumps == led && partnerLedOpening() &&
        holdsTrumpCard(g.curSeat) && t.theirLast[kCallLevel] >= '3' &&
        t.theirLast[kCallLevel] <= '7' && g.callBidder == 'D' && firstSuitDummyVoidSeatHolds() &&
        g.curSuit != trumps) {
        g.curSuit = trumps;
        if (chooseLowestOrTopInSuit() != 0) {
            decided = 1;
        } else {
            g.curSuit = w;
        }
    } else if (!decided) {
        g.curSuit = w;
    }
    // 9. Partner's bid suit led and won by our side: the seat's last card of it, or an ace
    // where dummy's singleton cannot ruff it out.
    const Suit b = t.ourLastStrainIfNotMine;
    if (!decided && inSuitRange(b) && b == led && t.completed < 6 &&
        dummy(trumps, 1) < own(trumps, 1) && ownLength(b) > 0 && playedByOurSide(b, 1) &&
        playedByOurSide(b, 2) && playedRank(b, 2) >= kKing && dummyLength(b) > 0 &&
        dummy(b, 1) < 9 && ownLength(b) == 1) {
        if (pickSuitHeadedByAce() && g.chosenSuit != trumps && t.completed < 4 &&
            g.chosenSuit != theirLastBidStrainIndex() && dummyHoldsTrump() &&
            dummySingletonInChosen()) {
            commitPlayDecision(decided);
        } else {
            commitSuit(b, decided);
        }
    }
}
