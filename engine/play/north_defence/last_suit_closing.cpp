// The second half of the block on the suit of the last trick, ending with the partner's-suit
// rules that by default go on with the suit.
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/east_west/suit_pickers.h"
#include "engine/play/north_defence/defence_card_routines.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/north_defence/last_suit_rules.h"
#include "engine/play/north_defence/main_block_rules.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace defence;

namespace {

// Rules 26 to 29: true when the seat goes on with the suit won.
bool continueTheSuit(const DefenceTerms& t, bool f) {
    const AGlobal& g = sharedGlobal();
    const Suit cs = g.curSuit;
    const Suit p = t.partnerSuit;
    const Rank partnersCard = g.lastTrick[3].rank;
    const int held = ownLength(cs);
    const int gone = playedCount(cs);
    // 26. Partner's suit is known: on unless the seat can lead it. Otherwise on while partner
    // encouraged, and after partner's high card only with three trumps.
    bool toRule27 = false;
    if (p != kNoSuit) {
        if (ownLength(p) == 0) return true;
        toRule27 = true;
    } else if (currentSuitAceOverDummyHonour()) {
        toRule27 = true;
    } else {
        if (g.lastTrickWinner.rank >= kJack && gone < 6) {
            const Rank r = partnerKept(cs, 1);
            const bool encourages = t.reversed ? r <= 4 || r >= kQueen : r >= 6;
            toRule27 = !encourages;
        }
        if (!toRule27 && f && seatLedOpening() && partnersCard >= kQueen) {
            if (trumpHeldCount() >= 3) return true;
            toRule27 = true;
        }
        if (!toRule27) return true;
    }
    // 27. Partner's honour led to the last trick from a low lead: the seat's king goes on.
    if (f && !currentSuitAceOverDummyHonour() && partnerKept(cs, 1) == kNoCard && !t.reversed &&
        partnerLedOpening() && dealt(cs, 2) == kKing && dummyLength(cs) >= 2 &&
        partnersCard >= kQueen && g.lastTrick[1].rank <= 5) {
        return true;
    }
    // 28. Partner's suit, the seat's master, its count still open.
    const bool ourBidLevelOne =
        t.ourLast[kCallLetter] == g.actingLetter && t.ourLast[kCallLevel] == '1';
    if (cs == p && t.completed == 2 && holdsMasterCard() && gone >= 8 && ourBidLevelOne &&
        held + gone + dummyLength(t.lastWon) < 13) {
        return true;
    }
    // 29. The seat's opening-lead suit, partner's high second card showing length.
    return holdsMasterCard() && dummyLength(cs) <= 1 && gone >= 8 && cs == g.ledCardSuit &&
           seatLedOpening() && held + gone + dummyLength(t.lastWon) == 11 &&
           partnerKept(cs, 2) >= 7;
}

}  // namespace

void lastSuitClosingRules(DefenceTerms& t, Flag& decided, bool f) {
    AGlobal& g = sharedGlobal();
    const Suit cs = g.curSuit;
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    const Rank leadRank = g.ledCardRank;
    const Suit p = t.partnerSuit;
    const bool third = t.completed == 2;
    const bool seatLed = seatLedOpening();
    const bool partnerLed = partnerLedOpening();
    const Rank partnersCard = g.lastTrick[3].rank;
    const int dl = dummyLength(cs);
    if (decided) return;
    // 15. K-x from six with a void, partner's two: the trial rules.
    if (f && dealt(cs, 2) == kKing && dealt(cs, 3) <= kJack && dealtLength(cs) >= 6 && seatLed &&
        cs != trumps && partnersCard == 1 && dealtLength(trumps) > 0 && dl >= 2 &&
        dummy(cs, 1) <= kJack && playedRank(cs, 2) <= kJack && pickSideSuitSeatIsVoidIn()) {
        playTryCard(decided);
        return;
    }
    // 16. Partner's king, a master elsewhere: the trial rules with a top card.
    if (f && dealt(cs, 2) == kKing && dealt(cs, 3) <= kJack && dealtLength(cs) < 5 && partnerLed &&
        cs != trumps && partnersCard == kKing && dl >= 3 && dummy(cs, 1) <= kQueen &&
        playedRank(cs, 2) <= kJack && findSuitWithMasterForPlay(cs) >= 1) {
        playTryCard(decided);
        g.chosenCardIndex = 1;
        return;
    }
    // 17. Partner's count leaves declarer none: cash the master of an untouched suit first.
    const Suit m17 = findSuitWithMasterForPlay(cs);
    if (untouched(trumps) && p == kNoSuit && cs != trumps && !currentSuitAceOverDummyHonour() &&
        playedCount(cs) == 8 && dl > 0 && partnerHighLow(cs) && !partnerTrumpMark() &&
        wouldSetContractWith(2) && m17 >= 1 && dummyLength(m17) > 0 && dummyLength(trumps) <= 3 &&
        untouched(m17) && own(trumps, 1) >= kJack && dealt(trumps, 2) <= 7 &&
        dealtLength(trumps) <= 3) {
        commitSuit(m17, decided);
        return;
    }
    // 18. The trump ace against dummy's long suit and short trumps: a low trump.
    const Suit l = g.countedLongestSuit;
    if (third && g.levelAdvanced && p == kNoSuit && dealt(cs, 3) == kQueen && dealtLength(cs) < 6 &&
        seatLed && cs != trumps && dl <= 1 && playedRank(cs, 2) <= kJack && inSuitRange(l) &&
        l != trumps && dummyLength(l) >= 5 && dummy(l, 3) == kQueen &&
        findDummyAceSuit(l, false) == 0 && dummyLength(trumps) <= 2 && dealt(trumps, 1) == kAce &&
        dealt(trumps, 2) != kNoCard && dealt(trumps, 2) <= kJack) {
        g.chosenSuit = trumps;
        if (leadLowestOfChosen(decided)) return;
    }
    // 19. Partner's high-low in the seat's long suit, its trumps good: on with the suit.
    if (levelAtMost('5') && t.completed == 2 && dealtLength(cs) >= 5 && playedCount(cs) >= 8 &&
        partnerHighLowWithSecondCard(cs) && dl > 0 && dealt(trumps, 1) >= kQueen &&
        dummy(trumps, 1) < dealt(trumps, 2) && dealt(trumps, 2) >= kNine &&
        dealtLength(trumps) <= 3 && g.bidderHcp >= 12 && playInCurrent(cs, decided)) {
        return;
    }
    // 20. The seat's own suit, partner's two: the second card as suit preference for its void.
    const Rank lowest = own(cs, ownLength(cs));
    if (p == kNoSuit && third && levelAtMost('5') && cs != trumps && dealtLength(trumps) > 0 &&
        dealt(cs, 1) >= kKing && dealt(cs, 2) <= kJack && highestPlayed(cs) >= kKing &&
        playedRank(cs, 2) <= kJack && g.actingLetter == t.ourLast[kCallLetter] &&
        (partnersCard == 1 || (own(cs, 1) == 1 && isEquivalentUp(partnersCard, lowest))) &&
        ourSeatMark() == 0 && dummy(cs, 1) < own(cs, 2) && hasVoid() &&
        suitWithLength(0) > strainChar(t.lastWon)) {
        decided = 1;
        g.chosenSuit = cs;
        g.chosenCardIndex = 2;
        g.signalSuit = strainIndex(suitWithLength(0));
        recordSeatSuit();
        return;
    }
    // 21. Our one-level bid against their pre-empt: dummy's long low suit.
    if (t.completed < 5 && findSuitWithMasterForPlay(cs) == 0 &&
        t.ourLast[kCallLetter] == g.actingLetter && t.ourLast[kCallLevel] == '1' &&
        t.theirLast[kCallLevel] >= '3' && t.theirLast[kCallLevel] <= '7' &&
        ourSavedCallA(kCallLetter) == ' ' && ourSeatMark() == ' ') {
        // After partner's high card with the seat short in trumps, the next rule instead.
        const bool highFromPartner = f && seatLed && partnersCard >= kQueen && trumpHeldCount() < 3;
        if (!highFromPartner && ownLength(cs) + playedCount(cs) + dl == 12 && cs == led &&
            leadRank <= 4 && g.playLoopSeat == g.curSeat && partnerLed) {
            const Suit m = findDummyLongLowSuit();
            if (m != 0) {
                decided = 1;
                g.chosenSuit = m;
                g.chosenCardIndex = holdsMasterInSuit(m) ? 1 : heldCountOfChosenSuit();
                return;
            }
        }
    }
    // 22. Dummy's long ace suit: an unbid suit where dummy is short.
    if (f) {
        const bool highFromPartner = seatLed && partnersCard >= kQueen && trumpHeldCount() < 3;
        const Suit a = levelAtMost('5') && !currentSuitAceOverDummyHonour()
                           ? findDummyAceSuit(trumps, true)
                           : kNoSuit;
        if (a != kNoSuit && dummy(a, 4) >= kTen && pickUnbidSuitLowOverShortDummy() &&
            g.chosenSuit != cs && !highFromPartner && leadLowestOfChosen(decided)) {
            return;
        }
    }
    // 23. Partner's encouraging count with reversed signals: a master elsewhere.
    const Suit m23 = findSuitWithMasterForPlay(led);
    const Rank firstKept = partnerKept(cs, 1);
    if (g.levelAdvanced && t.completed == 2 && p == kNoSuit && !currentSuitAceOverDummyHonour() &&
        cs == led && seatLed && dealt(cs, 3) == kQueen && playedCount(cs) >= 8 &&
        levelAtMost('5') && ownLength(trumps) == 2 && own(trumps, 2) == kJack &&
        own(trumps, 1) < dummy(trumps, 1) && m23 >= 1 && firstKept >= 5 && firstKept <= kJack &&
        t.reversed) {
        decided = 1;
        g.chosenSuit = m23;
        g.chosenCardIndex = 1;
        return;
    }
    // 24. Dummy's long suit with its masters: attack it, and keep at it.
    if (p == kNoSuit && levelAtMost('5') && t.completed == 2 && g.bidderHcp >= 15 &&
        suitStopper(trumps) && holdsMasterCard() && playedCount(cs) >= 8 &&
        g.actingLetter == t.ourLast[kCallLetter] && inSuitRange(l) && l != trumps &&
        ownLength(l) >= 3 && own(l, 1) <= kNine && dummy(l, 4) >= kTen && dummyHoldsTrump() &&
        dummyMasterSuitOtherThan(cs) == l && dummyMasterSuitOtherThan(l) == 0) {
        g.chosenSuit = l;
        g.leadMemo = l;
        g.defenceTarget = cs;
        leadLowestOfChosen(decided);
        recordPlan(g.chosenSuit);
        return;
    }
    // 25. Partner's middle lead, dummy's ace elsewhere: the seat's queen there.
    if (third && cs != trumps && holdsMasterCard() && own(cs, 2) <= kTen && dummy(cs, 1) <= kTen &&
        leadRank >= 6 && leadRank <= 9 && partnerLed && !dummyTopNextBelowPlayed() &&
        playedRank(led, 2) >= kQueen && playedRank(led, 3) <= kTen && dummyHoldsAceInOtherSide() &&
        dummyOriginalLengthOf(g.chosenSuit) < 4 && own(g.chosenSuit, 2) == kQueen && t.reversed) {
        commitPlayDecision(decided);
        return;
    }
    // 26 to 29. The partner's-suit rules: on with the suit won.
    if (continueTheSuit(t, f)) {
        commitSuit(cs, decided);
        return;
    }
    // 30. Partner discouraged the seat's honour: dummy's long low suit, else an unbid suit.
    const Rank won = g.lastTrickWinner.rank;
    const Rank r = partnerKept(cs, 1);
    const bool discourages = t.reversed ? r >= 5 && r <= 9 : r < 5;
    if (third && g.trumpContract && own(cs, 1) >= kQueen && own(cs, 1) == won - 1 &&
        (won == kQueen || won == kKing) && discourages) {
        const Suit m = findDummyLongLowSuit();
        bool found = false;
        if (m != 0 && m != cs) {
            g.chosenSuit = m;
            found = true;
        } else if (pickUnbidSuitLowOverShortDummy() && g.chosenSuit != cs) {
            found = true;
        }
        if (found) leadLowestOfChosen(decided);
    }
}
