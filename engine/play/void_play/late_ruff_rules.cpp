#include "engine/play/void_play/late_ruff_rules.h"

#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/general_chooser.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/declarer_predicates.h"
#include "engine/play/east_west/seat_marks.h"
#include "engine/play/east_west/suit_pickers.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_tests.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/card_inferences.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_play_choice.h"
#include "engine/play/support/void_suit_pickers.h"
#include "engine/play/void_play/east_west_card_tests.h"

namespace {

const TheDeckRec& winner() {
    return sharedGlobal().trickWinningCard;
}
bool partnerWins(const VoidPlay& v) {
    return winner().seat == v.partner;
}
// S's k-th trump, partner's k-th trump (0 past the holding).
Rank own(const VoidPlay& v, int slot) {
    return seatRankIn(v.trumps, slot);
}
Rank partners(const VoidPlay& v, int slot) {
    return partnerRankIn(v.trumps, slot);
}
// The seat's lowest trump is its card at its own count of trumps, and the second-lowest the card
// above it; the low ruff (R28) and the cards one above it (c, h, m) are put there too. The count
// the rules name for these cards is the acting hand's, which holds declarer's count while dummy
// plays: read that way, dummy's "lowest trump" would be its card at declarer's length, a middle
// trump or an empty slot, and the comparisons with partner's trumps (R19, R28 c, h, k, m, o)
// would test a card dummy does not play. The seat's own count is read for dummy as for declarer.
int trumpCount(const VoidPlay& v) {
    return seatLengthIn(v.trumps);
}
Rank lowestTrump(const VoidPlay& v) {
    return own(v, trumpCount(v));
}
Rank secondLowestTrump(const VoidPlay& v) {
    return trumpCount(v) >= 2 ? own(v, trumpCount(v) - 1) : kNoCard;
}
Rank partnerLowestTrump(const VoidPlay& v) {
    return partners(v, partnerLengthIn(v.trumps));
}
bool partnerHolds(Suit suit) {
    return partnerRankIn(suit, 1) != kNoCard;
}
int highTrumps() {
    return countHighTrumpsWithPartner();
}
std::int32_t sideTrumps() {
    return sharedGlobal().planTrickTarget;
}
// The trump suit back at the cursor: the questions below may move it.
void atTrumps(const VoidPlay& v) {
    sharedGlobal().curSuit = v.trumps;
}

// TOP and the ruff mark.
void topTrumpAndMark(const VoidPlay& v, Flag& decided) {
    atTrumps(v);
    playTopCard(decided);
    markSeatRuffedSuitLed();
}

// Dummy's dealt trumps: the second the king, the third the jack or lower, none past `length`.
bool dummyKingSecondTrumps(const VoidPlay& v, int length) {
    return workHandRank(v.trumps, length + 1) == kNoCard && workHandRank(v.trumps, 2) == kKing &&
           workHandRank(v.trumps, 3) <= kJack;
}

// The side-suit picker's suit is the suit led.
bool voidSuitPickedIs(Suit suit) {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    const bool picked = pickSideSuitSeatIsVoidIn() && g.chosenSuit == suit;
    g.curSuit = saved;
    return picked;
}

// Trumps noted as the side's and the seat's plan, its flag clear.
void notePlanInTrumps(const VoidPlay& v) {
    card_action::notePlan(v.trumps, sharedGlobal().curSeat, 0);
}

// R16's exceptions: early in the play, or with eight trumps and the suit still short of the
// opponents' ruff, the ruff with the top trump waits. The first counts the seat's own cards of
// the winning suit, whatever partner holds of it.
bool topRuffWaits(const VoidPlay& v) {
    AGlobal& g = sharedGlobal();
    const char level = g.callLevel;
    const TheDeckRec& w = winner();
    const bool unplayed11 = playedRank(v.led, 11) == kNoCard;
    const bool leaderWins = g.leaderLetter == seatLetter(w.seat);
    if (v.position > 1 && level <= '5' && unplayed11 && !lhoSuitMarkIn(v.led) && v.tricks <= 3 &&
        g.ledCardSuit == v.led && leaderWins && sideTrumps() <= 8 &&
        lengthWithDummyOf(w.suit) <= 6 && seatLengthIn(w.suit) < 2) {
        return true;
    }
    if (g.playMemoL == v.trumps && level <= '5' && sideTrumps() == 8 &&
        partnerRankIn(v.led, 2) == kNoCard && unplayed11 && !opponentShowedOutOf(v.led)) {
        return true;
    }
    return level <= '3' && sideTrumps() == 8 && partnerRankIn(v.led, 3) == kNoCard &&
           unplayed11 && !opponentShowedOutOf(v.led) && !opponentsWouldSetWith(1, false);
}

// R19: second hand for the declaring side, partner void in the suit led and holding lower trumps.
bool secondHandRuffOverPartner(const VoidPlay& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (v.defender || v.position != 2 || !g.trumpContract || partnerHolds(v.led) ||
        trumpCount(v) == 0 || partners(v, 1) == kNoCard) {
        return false;
    }
    const bool partnerLower = partnerLowestTrump(v) < lowestTrump(v);
    // a. Partner holds the top cards of a suit we can reach him in: ruff with our top trump.
    if (partnerLower && topTrumpBeatsOpponents(false)) {
        atTrumps(v);
        if (pickSuitSeatVoidPartnerTopCards() && (v.trumpsPlaced || !lhoSuitMarkInChosen())) {
            atTrumps(v);
            // The seat's own top trump: a saved seat other than the seat to play gives no card.
            const Seat seat = g.curSeat;
            if (resumeFromLeader(true) && g.curSeat == seat) {
                decided = 1;
                if (canRuffUnruffedTrick()) recordCardToPlay();
                return true;
            }
            g.curSeat = seat;
        }
    }
    atTrumps(v);
    // b. Above the basic level: the general chooser.
    if (!g.levelBasic && partnerLower) {
        chooseCardToPlayInSuit(decided);
        return true;
    }
    return false;
}

// R28a: the top trump when the last trumps need it or partner's ruff is noted.
bool topTrumpForLastTrumps(const VoidPlay& v) {
    if (v.defender || v.trumpsPlaced || !sidePlannedTrumpSuit() ||
        playedRank(v.led, 10) == kNoCard) {
        return false;
    }
    atTrumps(v);
    if (lastTrumpsNeedTopCard()) return true;
    atTrumps(v);
    return clearNorthPlanForPartner();
}

// R28b: once the trump-play choice has answered a suit, the card goes to the seat's lowest card
// of it, counted in dummy's cards when the seat is dummy and in the acting hand's otherwise;
// when the seat holds no card there the ruff stays in trumps. The choice answers a side suit to
// cash or to reach partner in (one the seat holds), or trumps when our trumps sit below
// partner's, where the lowest card is the low ruff already at the cursor.
void pickRuffSuitAfterTrumpPlay(const VoidPlay& v) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.chosenSuit;
    const std::int32_t lowest = inSuitRange(suit) ? handHeldCount(suit) : 0;
    if (lowest < 1 || lowest > 13 || heldRank(g.curSeat, suit, lowest) == kNoCard) {
        atTrumps(v);
        return;
    }
    g.curSuit = suit;
    g.curCardIndex = lowest;
}

// n. Second hand with the king-queen on top of the suit at the cursor (the trumps, or the suit
// the trump-play choice moved the card to), five top trumps and its nine accounted for: its top
// card.
bool topCardSecondHand(const VoidPlay& v, Suit suit) {
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    return v.position == 2 && suit != v.led && !v.defender && seatRankIn(suit, 2) > kJack &&
           seatRankIn(suit, 3) <= kTen && highTrumps() == 5 && nextCardIsSafe() &&
           sideTrumps() > 8 && lacksMasterOutsideSuit(suit, false) && isRankAccountedFor(8);
}

// The card the adjustments c to p set in the suit at the cursor (cur): 0 when none fires, -1
// when d withdraws the ruff.
int adjustedSlot(const VoidPlay& v, Suit cur, int currentSlot) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = winner();
    const bool declaring = !v.defender;
    const char level = g.callLevel;
    const Suit t = v.trumps;
    const int count = trumpCount(v);
    // The card moved out of trumps (b): every adjustment but n asks for the trumps at the cursor,
    // and d for a trick ruffed already, over which b leaves the card where it is.
    if (cur != t) return topCardSecondHand(v, cur) ? 1 : 0;
    atTrumps(v);
    // c. Our trumps below partner's and a suit to cash: ruff with the second-lowest, planning
    // to ruff again.
    const Suit plan = g.planSuit;
    const bool planSuitCash = plan > 0 && v.trumpsPlaced && g.playMemoSuitC == 0 &&
                              level <= '5' && plan != t && inSuitRange(plan) &&
                              seatRankIn(plan, 1) == kAce && seatRankIn(plan, 2) != kNoCard &&
                              playedRank(plan, 5) == kNoCard && plan == g.planMemoD[1] &&
                              g.planSeat == g.planMemoD[2];
    if (t != w.suit && declaring && t != v.led && ourSideHoldsTopCards(false) &&
        (v.trumpsPlaced || (trumpsAllOut(1) && own(v, 3) != kNoCard)) && own(v, 2) != kNoCard &&
        !(v.position == 2 && v.dummy == g.curSeat) && secondLowestTrump(v) < partners(v, 1) &&
        lowestTrump(v) < partners(v, 2) && findSuitToCashOrEstablish(false) && !planSuitCash) {
        g.chosenSuitMemo = g.chosenSuit;
        g.suitChoiceFlags[1] = 1;
        notePlanInTrumps(v);
        g.playRuleFlagG() = 1;
        return count - 1;
    }
    atTrumps(v);
    // d. handled by the caller (the ruff is withdrawn).
    if (w.suit == t && own(v, currentSlot) < w.rank && !holdsOnlyTrumps(false)) return -1;
    atTrumps(v);
    // e. The side's trump plan with the contract in reach: ruff high.
    if (declaring && (partnerHolds(v.led) || partners(v, 1) == kNoCard) && v.position <= 3 &&
        g.trumpSafetyFlag && own(v, 1) > kTen && t != v.led && t != w.suit &&
        playedRank(v.led, 9) != kNoCard && sideTrumps() > 8) {
        if (opponentsWouldSetWith(1, false)) return 1;
        if (opponentsWouldSetWith(2, false) && firstSideSuitBothHoldNoMaster(false)) return 1;
    }
    atTrumps(v);
    // f. A side suit with our honour over partner's small cards and no master: ruff high.
    if (!v.trumpsPlaced && declaring && v.position < 4 && t != v.led && g.trumpSafetyFlag &&
        sideTrumps() > 8 && (playedRank(v.led, 8) != kNoCard || opponentShowedOutOf(v.led)) &&
        !lhoVoidInTrumps() && sideSuitHonourWithoutMaster()) {
        return 1;
    }
    atTrumps(v);
    // g. A slam with five top trumps: ruff high.
    if (!v.trumpsPlaced && level > '5' && highTrumps() == 5 && declaring && v.position < 4 &&
        t != v.led && g.trumpSafetyFlag && sideTrumps() > 8 &&
        playedRank(v.led, 8) != kNoCard && !lhoVoidInTrumps()) {
        return 1;
    }
    atTrumps(v);
    // h. Our second trump as good as partner's and the opponents holding a high trump: the
    // second-lowest.
    if (declaring && !v.trumpsPlaced && !g.levelBasic && !g.playRuleFlagC && t != w.suit &&
        !g.trumpSafetyFlag && sidePlannedTrumpSuit() && holdsMasterCard() &&
        partners(v, 1) > kTen && partners(v, 2) <= kTen && own(v, 2) > kTen &&
        lowestTrump(v) < partners(v, 2) && isEquivalentUp(own(v, 2), partners(v, 2)) &&
        opponentsHoldHighTrump()) {
        return count - 1;
    }
    atTrumps(v);
    // i. Four high trumps accounted for and every card of the suit led in the seat's own hand or
    // played: ruff high.
    if (declaring && !v.trumpsPlaced && g.playRuleFlagC && t != w.suit && t != v.led &&
        fourHighCardsAccounted(t) && secondTrumpBeatsOpponents()) {
        atTrumps(v);
        const int slot = 13 - sideLengthInCurrentSuit() - playedCountInSuit(true);
        if (slot >= 1 && slot <= 13 && isEquivalentUp(own(v, 1), own(v, slot)) &&
            seatLengthIn(v.led) + playedSlotCount(v.led) == 13) {
            return 1;
        }
    }
    atTrumps(v);
    // j. The planned suit led, eight trumps with five top ones: ruff high.
    if (declaring && !v.trumpsPlaced && t != w.suit && t != v.led && v.led == g.planSuitCount &&
        own(v, 1) > kTen && own(v, 2) <= kEight && highTrumps() == 5 && level <= '5' &&
        sideTrumps() == 8) {
        return 1;
    }
    atTrumps(v);
    // k. Fourth hand, our trumps as good as dummy's, partner holding the master of our void.
    if (v.position == 4 && declaring && !v.trumpsPlaced && t != w.suit && t != v.led &&
        g.trumpSafetyFlag && sidePlannedTrumpSuit() && holdsMasterCard() &&
        ourSideHonoursAllWin() && compareCardWithDummy() && !opponentShowedOutOfCurrentSuit() &&
        highTrumps() > 3 && partners(v, 1) > kNine && partners(v, 2) != kNoCard &&
        lowestTrump(v) < partners(v, 1)) {
        const Suit memo = g.chosenSuitMemo;
        if (inSuitRange(memo) && seatLengthIn(memo) == 0 && partnerHoldsMasterOf(memo)) return 1;
    }
    atTrumps(v);
    // l. A slam, one side suit left with the master opposite partner's two-suiter: ruff high.
    if (declaring && level == '6' && playedRank(t, 1) == kNoCard && highTrumps() == 4 &&
        g.chosenSuitMemo == g.ledCardSuit && own(v, 4) == kNoCard && own(v, 1) > kJack &&
        !isRankAccountedForIn(t, kAce) && onlySideSuitWithTrumps()) {
        std::int32_t other = kNoSuit;
        const Suit chosen = g.chosenSuit;
        atTrumps(v);
        if (partnerLongSuitsPattern(other) && other == chosen && holdsMasterInSuit(chosen) &&
            own(v, 1) > kEight) {
            return 1;
        }
    }
    atTrumps(v);
    // m. Fourth hand with six trumps dealt and a suit to cash headed by our honours: the
    // second-lowest trump.
    if (v.position == 4 && declaring && playedRank(t, 1) == kNoCard && !v.trumpsPlaced &&
        t != w.suit && !partnerWins(v) && t != v.led && playedRank(v.led, 10) != kNoCard &&
        !partnerHolds(v.led) && partners(v, 3) != kNoCard && lowestTrump(v) < partners(v, 1) &&
        own(v, 2) == kKing && workHandLength(t) >= 6 && level <= '5' && sideTrumps() > 8 &&
        pickSideSuitSeatIsVoidIn() && partnerLengthIn(g.chosenSuit) == 0) {
        atTrumps(v);
        if (findSuitToCashOrEstablish(false)) {
            const Suit c = g.chosenSuit;
            atTrumps(v);
            if (c != t && playedRank(c, 1) == kNoCard &&
                (sidePlannedChosenSuit() || firstNotedSuit() == c) && g.trumpSafetyFlag &&
                highTrumps() == 4 && ourSideDealtTopHonours(c, false) &&
                seatRankIn(c, 2) > kTen && seatRankIn(c, 3) == kNoCard) {
                return count - 1;
            }
        }
    }
    atTrumps(v);
    // n. Second hand with king-queen trumps and five top trumps: ruff high.
    if (topCardSecondHand(v, t)) return 1;
    atTrumps(v);
    // o. Fourth hand, partner with three trumps over ours and a side suit of nines and better.
    if (v.position == 4 && declaring && playedRank(t, 1) == kNoCard && !v.trumpsPlaced &&
        t != w.suit && !partnerWins(v) && t != v.led && partnerLengthIn(t) == 3 &&
        lowestTrump(v) < partners(v, 1) && secondLowestTrump(v) < partners(v, 2) &&
        highTrumps() == 5 && workHandLength(t) >= 6 && level <= '5' && sideTrumps() > 9 &&
        onlySideSuitWithTrumps()) {
        const Suit c = g.chosenSuit;
        atTrumps(v);
        if (playedRank(c, 1) == kNoCard && ourSideDealtTopHonours(c, true) &&
            !ourSideDealtTopHonours(c, false) && countPartnershipNinesOrBetter(c) > 4 &&
            opponentsWouldSetWith(1, false)) {
            return 1;
        }
    }
    atTrumps(v);
    // p. Dummy's long suit the only side suit left: the second-lowest trump, planning to ruff
    // again.
    const Suit longest = g.countedLongestSuit;
    if (g.levelAdvanced && g.trumpSafetyFlag && v.partner == v.dummy && holdsMasterCard() &&
        partners(v, 1) >= kJack && partners(v, 2) <= kTen && own(v, 3) >= kTen &&
        lowestTrump(v) < partners(v, 2) && !v.trumpsPlaced && inSuitRange(longest) &&
        longest != t && t != v.led && playedRank(t, 1) == kNoCard && onlyOneSideSuitLeft(true) &&
        g.chosenSuit == longest && seatRankIn(longest, 2) == kKing &&
        seatLengthIn(longest) == 3 && seatRankIn(longest, 3) < partnerRankIn(longest, 1) &&
        lengthWithDummyOf(longest) >= 9 && playedRank(longest, 1) == kNoCard) {
        g.chosenSuitMemo = t;
        g.suitChoiceFlags[1] = 1;
        g.playRuleFlagC = 1;
        notePlanInTrumps(v);
        return count - 1;
    }
    atTrumps(v);
    return 0;
}

}  // namespace

bool fewCardsOutInCurrentSuit() {
    const std::int32_t out = 13 - sideLengthInCurrentSuit() - playedCountInSuit(false);
    return out >= 1 && out <= 4;
}

bool lastTrumpsNeedTopCard() {
    // Dummy is partner when curSeat is declarer, curSeat itself when it is dummy.
    const bool dummyOnlyTrumps =
        isCurrentSeatDeclarer() ? holdsOnlyTrumps(true) : holdsOnlyTrumps(false);
    return dummyOnlyTrumps && seatTrumpsBelowPartnerLowest();
}

bool lowOrTopTrumpAndMark(Flag& decided) {
    if (chooseLowestOrTopInSuit() == 0) return false;
    // The chooser leaves its top card (an ace over dummy's singleton, the top of a sequence) in
    // the chosen slot only: the cursor goes on the card chosen, not a slot left from before.
    sharedGlobal().curCardIndex = sharedGlobal().chosenCardIndex;
    decided = 1;
    markSeatRuffedSuitLed();
    return true;
}

bool topTrumpForHonourSuit(const VoidPlay& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = winner();
    atTrumps(v);
    // R9. Four of a major, the suit led short and partner's ace-king gone: the top trump, the
    // suit led noted.
    if (!g.levelAdvanced || g.callLevel != '4' || v.position != 4 || partnerWins(v) ||
        v.defender || w.suit == v.trumps || v.trumpsPlaced || g.playRuleFlagC ||
        playedRank(v.led, 4) != kNoCard || lengthWithDummyOf(v.led) > 4 ||
        opponentShowedOutOf(v.led) || own(v, 2) != kKing || highTrumps() != 5 ||
        partners(v, 3) > kEight || partnerRankIn(v.led, 3) != kNine ||
        partnerRankIn(v.led, 4) != kNoCard || playedRank(v.led, 1) <= kJack ||
        !lacksMasterOutsideSuit(v.led, false) || sideTrumps() != 10) {
        return false;
    }
    atTrumps(v);
    if (!findLongSideSuitWithMasterSequence()) return false;
    atTrumps(v);
    if (!pickSuitWithPartnerHonour()) return false;
    atTrumps(v);
    playTopCard(decided);
    g.chosenSuitMemo = v.led;
    g.suitChoiceFlags[1] = 1;
    return true;
}

bool plannedRuffRules(const VoidPlay& v, Flag& decided, bool& closing) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = winner();
    const bool declaring = !v.defender;
    const bool holdsTrump = own(v, 1) != kNoCard;
    closing = true;
    atTrumps(v);
    // R12. Partner winning at the third hand, few trumps out and our left-hand opponent ruffing
    // the suit led: ruff with the low-or-top trump.
    if (partnerWins(v) && own(v, 1) > kJack && !g.playRuleFlagC && own(v, 2) != kNoCard &&
        declaring && !v.trumpsPlaced && v.position == 3 && !followSuitPlan()) {
        atTrumps(v);
        if (g.trumpSafetyFlag && fewCardsOutInCurrentSuit() && v.led != v.trumps &&
            lhoSuitMarkIn(v.led) && !lhoVoidInTrumps() && lowOrTopTrumpAndMark(decided)) {
            updateTrickWinner();
            return true;
        }
    }
    atTrumps(v);
    // R13. Dummy at the third hand with the dealt king second of four trumps: ruff with the top
    // trump toward the planned suit. "The noted suit is the plan suit" needs a suit planned:
    // two blank notes are no plan.
    if (declaring && v.position == 3 && !v.trumpsPlaced && g.levelAdvanced &&
        v.dummy == g.curSeat && !g.playRuleFlagB && g.callLevel <= '5' && sideTrumps() == 8 &&
        dummyKingSecondTrumps(v, 4) && partners(v, 3) == kNine &&
        playedRank(v.trumps, 6) == kNoCard && highTrumps() == 4 && inSuitRange(g.planSuit) &&
        g.chosenSuitMemo == g.planSuit && v.partner == g.planSeat && g.planFlag &&
        findSuitWithMasterForPlay(v.trumps) == 0 && lacksMasterOutsideSuit(v.trumps, false) &&
        voidSuitPickedIs(v.led)) {
        topTrumpAndMark(v, decided);
        return true;
    }
    atTrumps(v);
    // R14, R15. Partner winning before the third hand with few trumps out, the contract safe:
    // ruff low or high, or, with a plan for the suit, the void-or-signal choice.
    if (g.levelAdvanced && !opponentsWouldSetWith(1, false) && partnerWins(v) &&
        !g.playRuleFlagC && holdsTrump && declaring && !v.trumpsPlaced && v.position != 4) {
        atTrumps(v);
        const bool planned = followSuitPlan();
        atTrumps(v);
        if (fewCardsOutInCurrentSuit()) {
            atTrumps(v);
            if (!planned && lowOrTopTrumpAndMark(decided)) {
                updateTrickWinner();
                return true;
            }
            if (planned && chooseCardWhenVoidOrSignal()) {
                takeChosenCard(decided);
                markSeatRuffedSuitLed();
                updateTrickWinner();
                return true;
            }
        }
    }
    atTrumps(v);
    // R16. Partner holding the suit led with its first cards played and our side's top trumps:
    // ruff with the top trump, unless early in the play with the suit still to run.
    if (g.levelAdvanced && !g.playRuleFlagC && ourSideDealtTopHonours(v.trumps, false) &&
        holdsTrump && declaring && !v.trumpsPlaced && v.position != 4 && v.trumps != v.led &&
        partnerHolds(v.led) && playedRank(v.led, 10) != kNoCard && v.trumps != w.suit &&
        (partners(v, 1) == kAce || own(v, 1) == kAce) && !topRuffWaits(v)) {
        topTrumpAndMark(v, decided);
        return true;
    }
    atTrumps(v);
    // R17. Trick eleven at the third hand with three trumps out and ours over them: the
    // second-highest trump.
    const Suit secondSuit = g.currentTrick[2].suit;
    if (v.position == 3 && v.trumps != v.led && v.trumps != secondSuit && v.tricks == 10 &&
        wouldMakeContractWith(3) && !g.playRuleFlagC && declaring && !v.trumpsPlaced &&
        own(v, 2) != kNoCard) {
        atTrumps(v);
        if (!opponentShowedOutOfCurrentSuit() && lhoSuitMarkIn(v.led) &&
            topTrumpBeatsOpponents(false) && !ourSideHonoursAllWin() && trumpsAllOut(3) &&
            seatTrumpsOverOpponents()) {
            atTrumps(v);
            playTopCard(decided);
            g.curCardIndex = 2;
            // The second trump is the card played: the trick's winner follows it.
            recordCardToPlay();
            return true;
        }
    }
    atTrumps(v);
    // R18. The contract at risk and our left-hand opponent ruffing the suit led: the top trump
    // over the trick.
    if (opponentsWouldSetWith(1, false) && !g.playRuleFlagC && holdsTrump && declaring &&
        !v.trumpsPlaced && v.position != 4 && lhoMarkInSuitLed() &&
        !pairedOpponentVoidInTrumps() && canBeatWinningTrump()) {
        topTrumpAndMark(v, decided);
        closing = false;
        return true;
    }
    atTrumps(v);
    // R19. Second hand, partner void in the suit led with lower trumps.
    if (secondHandRuffOverPartner(v, decided)) return true;
    atTrumps(v);
    closing = false;
    return false;
}

bool topTrumpForLaterSuit(const VoidPlay& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const bool declaring = !v.defender;
    atTrumps(v);
    // R26. Dummy's trumps and ours all win, two trumps out, a suit of honours to play: the top
    // trump.
    if (declaring && v.partner == v.dummy && v.position > 2 && !v.trumpsPlaced &&
        sidePlannedTrumpSuit() && v.led != v.trumps && v.led != g.chosenSuitMemo &&
        v.led != g.countedLongestSuit && g.suitChoiceFlags[1] != 0 && g.trumpSafetyFlag &&
        sideTrumps() > 8 && topTrumpBeatsOpponents(false) && ourSideHonoursAllWin() &&
        topTrumpBeatsOpponents(true) && trumpsAllOut(2) && pickUnplayedSuitForHonourPlay()) {
        topTrumpAndMark(v, decided);
        return true;
    }
    atTrumps(v);
    // R27. Dummy at the third hand with the dealt king second of exactly four trumps and the
    // top five trumps: the top trump.
    if (declaring && !v.trumpsPlaced && v.position == 3 && v.dummy == g.curSeat &&
        !g.playRuleFlagB && g.callLevel <= '5' && sideTrumps() == 8 &&
        workHandRank(v.trumps, 4) != kNoCard && dummyKingSecondTrumps(v, 4) &&
        partners(v, 4) == kEight && playedRank(v.trumps, 1) == kNoCard && highTrumps() == 5 &&
        findSuitWithMasterForPlay(v.trumps) == 0 && lacksMasterOutsideSuit(v.trumps, false) &&
        partners(v, 5) == kNoCard && partners(v, 2) <= kTen && voidSuitPickedIs(v.led)) {
        topTrumpAndMark(v, decided);
        return true;
    }
    atTrumps(v);
    return false;
}

bool adjustLowRuff(const VoidPlay& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // a. The last trumps need our top trump, or partner's ruff is noted: the top trump.
    if (topTrumpForLastTrumps(v)) {
        g.curCardIndex = 1;
        atTrumps(v);
    } else {
        // b. At the advanced level, short of a slam, over a side-suit winner and with no trump
        // plan on record: the trump-play choice may take the card to the suit it answers.
        // What it notes on the way (the trump plan's flags, the noted suit) is read by the
        // adjustments below.
        atTrumps(v);
        if (g.levelAdvanced && !g.playRuleFlagC && winner().suit != v.trumps &&
            g.callLevel <= '5' && chooseTrumpPlay()) {
            pickRuffSuitAfterTrumpPlay(v);
        } else {
            atTrumps(v);
        }
    }
    const Suit cur = g.curSuit;
    const int lowSlot = g.curCardIndex;
    const int slot = adjustedSlot(v, cur, lowSlot);
    g.curSuit = cur;
    if (slot < 0) {
        // d. The trick is ruffed higher already: no ruff after all.
        g.curCardIndex = lowSlot;
        decided = 0;
        return false;
    }
    g.curCardIndex = slot > 0 ? slot : lowSlot;
    return true;
}
