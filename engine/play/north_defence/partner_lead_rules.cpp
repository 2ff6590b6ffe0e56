#include "engine/play/north_defence/partner_lead_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/suit_marks.h"
#include "engine/play/east_west/suit_pickers.h"
#include "engine/play/north_defence/defence_card_routines.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_rule_predicates.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/north_defence/main_block_rules.h"
#include "engine/play/notrump/dummy_shape.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/defence_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"

using namespace defence;

namespace {

// Rule 6: partner's honour lead won by the seat's ace, another ace beside it. True when the
// rules skip to our suit through dummy (rule 9).
bool ownAceRules(Suit x, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit ws = g.curSuit;
    const int level = contractLevel();
    // 6.1 Partner's king under the seat's ace from a doubleton: back to partner's suit.
    if (g.lastTrickWinner.rank == kAce && ws != g.trumpSuit && ownLength(ws) > 0 &&
        dealtLength(ws) <= 2 && g.ledCardRank == kKing) {
        leadLow(ws, decided);
        return true;
    }
    g.chosenSuit = x;
    // 6.2 A-K-x and more against dummy's low cards: underlead for partner's entry.
    if (level < 6 && own(x, 2) == kKing && dummy(x, 1) <= kNine && ownLength(x) >= 3 &&
        dummyLength(x) >= 3) {
        leadLowestOfChosen(x, decided);
        return true;
    }
    // 6.3 The second card that covers dummy's top card, not touching the ace.
    if (dummy(x, 1) >= kTen && own(x, 2) != own(x, 1) - 1 && own(x, 2) == dummy(x, 1) + 1 &&
        own(x, 2) == own(x, 3) + 2 && ownLength(x) >= 4 && dummyLength(x) >= 3) {
        g.chosenCardIndex = 2;
        decided = 1;
        return true;
    }
    // 6.4 A suit of dummy's to attack: its top card.
    if (level < 6 && findDummySuitToAttack()) {
        commitPlayDecision(decided);
        return false;
    }
    // 6.5 A bare ace with no master elsewhere: cash it.
    if (ownLength(g.chosenSuit) == 1 && findSuitWithMasterForPlay(g.chosenSuit) == 0) {
        commitPlayDecision(decided);
        return false;
    }
    // 6.6 Otherwise the trial rules.
    playTryCard(decided);
    return false;
}

// Rule 12: the master of a side suit, C in chosenSuit.
void masterSideSuit(const DefenceTerms& t, Suit c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    const int level = contractLevel();
    // 12.1 Partner's king fell at trick one and the seat won a switch to C: C again while
    // dummy's ace sits elsewhere.
    if (t.completed < 5 && level < 6 && seatLedOpening() && g.playLoopSeat == t.partner &&
        g.trickHistory[1][3].rank == kKing && g.trickHistory[2][3].suit == c &&
        g.trickWinners[2] == g.curSeat && led == g.defenceTarget && dummyLength(led) == 0 &&
        dummyLength(c) > 0 && findDummyAceSuit(trumps, false) != 0) {
        commitSuit(c, decided);
        return;
    }
    // 12.2 Most of C gone: the master of another suit.
    if (t.completed < 5 && playedCount(c) >= 8) {
        const Suit m = findSuitWithMasterForPlay(c);
        if (m >= 1) {
            commitSuit(m, decided);
            return;
        }
    }
    // 12.3 Late in a slam with trumps out: the seat's last card of a suit dummy is void in.
    if (level >= 6 && t.completed >= 6 && g.curSuit == trumps && !t.trumpsAccounted &&
        playedCount(trumps) < 6 && dummy(trumps, 1) <= kNine && firstSuitDummyVoidSeatHolds() &&
        ownLength(g.curSuit) == 1 && playedCount(g.curSuit) == 11) {
        leadLow(g.curSuit, decided);
        return;
    }
    // 12.4 The master of the working suit, an opponent having won the opening-lead suit.
    const Suit ws = g.curSuit;
    const Seat first = g.trickWinners[1];
    if (t.completed < 5 && level < 6 && dealtLength(ws) <= 3 && c == led && first != g.curSeat &&
        first != t.partner && ws != g.defenceTarget && dummyLength(led) > 0 &&
        dummyLength(ws) > 0 && holdsMasterCard() && playedCount(ws) < 5 &&
        !opponentShowedOutOf(ws)) {
        leadTop(ws, decided);
        return;
    }
    // 12.5 Otherwise the master of C.
    commitSuit(c, decided);
}

}  // namespace

bool northDiscouragedOpeningSuit(bool reversed) {
    const AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Suit led = g.ledCardSuit;
    if (!inSeatRange(seat) || !inSuitRange(led)) return false;
    const Rank first = g.seatSuitPlayTable[seat][led][1].rank;
    if (g.seatSuitPlayTable[seat][led][2].rank != kNoCard) return false;
    return reversed ? first >= 6 && first <= kJack : first <= 5;
}

bool pickMasterSideSuit(bool trumpsAccounted) {
    AGlobal& g = sharedGlobal();
    const Suit keep = g.curSuit;
    Suit found = kNoSuit;
    for (Suit s = 1; s <= 4 && found == kNoSuit; ++s) {
        if (s == g.trumpSuit || ownLength(s) == 0) continue;
        g.curSuit = s;
        if (!holdsMasterCard()) continue;
        if (!trumpsAccounted && (opponentCanRuffCurrentSuit() || partnerBidSuitCardsPlaced())) {
            continue;
        }
        found = s;
    }
    g.curSuit = keep;
    if (found == kNoSuit) return false;
    g.chosenSuit = found;
    return true;
}

bool partnerLeadRules(DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit ws = g.curSuit;
    const Suit w = t.lastWon;
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    const Rank leadRank = g.ledCardRank;
    const TheDeckRec& won = g.lastTrickWinner;
    const auto& trickOne = g.trickHistory[1];
    const bool second = t.completed == 1;
    const bool partnerLed = partnerLedOpening();
    const char partnerLetter = seatLetter(t.partner);
    // 1. Partner's honour lead against dummy's low second card: partner's suit is the target
    // when the seat's winner was next above a card played to trick one.
    if (!decided && second && partnerLed && leadRank >= kJack && dummy(ws, 2) <= kJack &&
        (won.rank == trickOne[4].rank + 1 || won.rank == trickOne[2].rank + 1)) {
        g.defenceTarget = led;
    }
    // 2. Partner's honour lead against dummy's two honours: the plan suit, or back to partner.
    if (!decided && second && partnerLed && leadRank >= kJack && dummy(ws, 2) >= kQueen) {
        g.chosenSuit = w;
        const Suit plan = g.defencePlanSuit;
        // The seat's own plan needs a card of the plan suit to lead (not a suit it is void in).
        if (plan != kNoSuit && plan != ws && g.defencePlanSeat == g.curSeat &&
            ownLength(plan) > 0) {
            commitSuit(plan, decided);
            g.leadMemo = plan;
            g.defencePlanSeat = t.partner;
        } else if (own(ws, 1) <= kTen) {
            leadLowestOfChosen(g.chosenSuit, decided);
        } else if (ownLength(g.chosenSuit) > 0) {
            commitPlayDecision(decided);
        }
    }
    // 3. The opponents bid partner's suit: the trial rules, partner's signal showing a suit.
    if (!decided && second && partnerLed && led != trumps && !t.trumpsAccounted &&
        !partnerTrumpMark() && holdsMasterCard() && strainIndex(t.theirLast[kCallStrain]) == led &&
        pickSuitOfPartnerSignal()) {
        playTryCard(decided);
    }
    // 4. Partner's queen in the suit the seat bid last: the trial rules.
    if (!decided && t.completed < 5 && partnerLed && leadRank == kQueen && led != trumps &&
        !t.trumpsAccounted && !partnerTrumpMark() && own(led, 1) >= kKing && dummyLength(led) > 0 &&
        highestPlayed(led) >= kKing && playedCount(led) < 5 && !opponentShowedOutOf(led) &&
        ourLastBidStrainIndex() == led && t.ourLast[kCallLetter] == seatLetter(g.curSeat)) {
        playTryCard(decided);
    }
    // 5. A-Q over dummy's singleton, the king fallen: cash the queen.
    if (!decided && second && partnerLed && dummyLength(led) == 1 && dealt(led, 1) == kAce &&
        dealt(led, 2) == kQueen && own(led, 1) == kQueen && won.rank == kAce && won.suit == led &&
        playedRank(led, 2) == kKing) {
        g.curSuit = ws;
        if (resumeFromLeader(true)) {
            if (trickOne[4].rank != kKing) {
                decided = 1;
            } else {
                g.defenceTarget = led;
                t.targetSuit = led;
                if (ws != trumps && t.partnerSuit == kNoSuit &&
                    workHandAceQueenOverShortDummy(true)) {
                    commitPlayDecision(decided);
                }
            }
        }
    }
    // 6. The seat's own ace won partner's honour lead: another ace suit.
    bool toOurSuit = false;
    const Suit x = otherSuitHeadedByAce();
    if (!decided && second && partnerLed && leadRank >= kJack && dummyLength(led) > 0 &&
        dealt(led, 1) == kAce && dealt(led, 2) < kKing && x != kNoSuit) {
        toOurSuit = ownAceRules(x, decided);
    }
    // 7. Partner's ace through dummy's king in dummy's long suit: the seat's queen is high.
    if (!decided && !toOurSuit && partnerLed && leadRank == kAce && dealt(led, 1) == kQueen &&
        dummy(led, 1) == kKing && led == g.countedLongestSuit && !t.trumpsAccounted &&
        !partnerTrumpMark()) {
        leadLowestOfChosen(led, decided);
        toOurSuit = true;
    }
    // 8. Q-x-x after partner's ace, the seat having discouraged: the queen.
    if (!decided && !toOurSuit && partnerLed && leadRank == kAce && dealtLength(led) == 3 &&
        dealt(led, 1) == kQueen && dummyLength(led) > 0 && ownLength(led) > 0 &&
        northDiscouragedOpeningSuit(t.reversed)) {
        commitSuit(led, decided);
    }
    // 9. Our suit through dummy: the seat's king over dummy's cards without the ace.
    const Suit ours = t.ourHighestSuit;
    const bool oursUnderKing =
        inSuitRange(ours) && ours != led && dummyLength(ours) > 0 && dummy(ours, 1) != kAce;
    if (!decided && second && partnerLed && oursUnderKing && own(ours, 1) == kKing &&
        won.rank == kAce && trickOne[4].rank >= kQueen && dealtLength(w) >= 2) {
        g.chosenSuit = ours;
        if (!(dummyLength(ours) == 1 && dummyHoldsTrump())) g.defencePlanSuit = ours;
        commitPlayDecision(decided);
    }
    // 10. Partner's suit after a low lead, while untouched.
    const Suit p = t.partnerSuit;
    if (!decided && t.completed < 6 && partnerLed && (leadRank == 1 || leadRank == 2) &&
        led != trumps && inSuitRange(p) &&
        (g.overcallMark == partnerLetter || g.weakJumpOvercallLetter() == partnerLetter) &&
        p != trumps && ownLength(p) > 0 && untouched(p) && !partnerTrumpMark()) {
        leadLowestOfChosen(p, decided);
    }
    // 11. Third trick: our suit under dummy without the ace goes to the plan-suit rule.
    if (!decided && t.completed == 2 && partnerLed && oursUnderKing) return true;
    // 12. The seat's master in a side suit.
    if (!decided && g.weakJumpOvercallLetter() != partnerLetter && wouldSetContractWith(1) &&
        pickMasterSideSuit(t.trumpsAccounted)) {
        const Suit c = g.chosenSuit;
        if (c != t.targetSuit && c != g.defenceTarget && !suitCountsAddUp(true) &&
            !findAceSuitToCash(t.targetSuit)) {
            g.chosenSuit = c;
            masterSideSuit(t, c, decided);
        }
    }
    return false;
}
