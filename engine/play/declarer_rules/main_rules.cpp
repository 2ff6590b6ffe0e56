#include "engine/play/declarer_rules/main_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/claims.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/master_counts.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/suit_finders.h"
#include "engine/play/declarer_rules/closing_rules.h"
#include "engine/play/declarer_rules/declarer_predicates.h"
#include "engine/play/declarer_rules/early_trump_rules.h"
#include "engine/play/declarer_rules/entry_plan_rules.h"
#include "engine/play/declarer_rules/main_rules_state.h"
#include "engine/play/declarer_rules/middle_rules.h"
#include "engine/play/declarer_rules/notrump_range_rules.h"
#include "engine/play/declarer_rules/plan_memo_rules.h"
#include "engine/play/declarer_rules/ruff_long_suit_rules.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/declarer_rules/trump_drawing_cash_rules.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_defence/declarer_rule_tests.h"
#include "engine/play/north_defence/notrump_suit_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/north_play/trump_or_side_suit.h"
#include "engine/play/suit_decider/declarer_suit_play.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/establishment_rules.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_reads::levelAtMostFive;
using declarer_reads::located;
using declarer_reads::own;
using declarer_reads::partners;

using declarer_card::lowestForSeat;

using declarer_card::commitTop;
using declarer_card::noteChosenSuit;
using declarer_card::topOfCurrent;

bool currentSuitIsTrumps(const MainState& st) {
    return sharedGlobal().curSuit == st.trumps;
}

// A1. After the left-hand opponent's 1NT, with the trump ace between the hands: partner's
//     second long suit when it is safe and the seat has masters, else the chooser's trump.
void afterTheirNotrump(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (playedRank(t, 1) == kNoCard || st.theirLevel != '1' || st.theirStrain != kNotrumpLetter)
        return;
    const bool aceWithUs =
        own(t, 1) == kAce ? partnerLengthIn(t) > 0 : partners(t, 1) == kAce && seatLengthIn(t) > 0;
    if (!aceWithUs || !lhoMadeTheirLastBid()) return;
    std::int32_t other = 0;
    if (partnerLongSuitsPattern(other)) {
        g.chosenSuit = other;
        if (!ourSideDealtTopHonours(other, true) && highestPlayed(other) <= kJack &&
            seatLengthIn(other) >= 2 && partnerLengthIn(other) >= 2 && chosenSuitSafeToLead()) {
            if (countMastersOfSeat() > 0) commitTop(other, decided);
            return;
        }
    }
    g.curSuit = t;
    if (chooseLowestOrTopInSuit() != 0) decided = 1;
}

// A4 to A8: the trump honours to lead or cash while the long suit waits.
bool trumpHonourRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit e = st.longSuit;
    // A4. Nine trumps, the seat just won with a top trump: low towards partner's honour with
    //     the queen out and the ten located.
    if (currentSuitIsTrumps(st) && opponentShowedOutOfCurrentSuit() &&
        playedRank(t, 4) == kNoCard && g.lastTrickWinner.seat == g.curSeat &&
        g.lastTrickWinner.rank > kQueen && g.trumpFitLength == 9) {
        if (partners(t, 1) > kQueen && own(t, 1) == kJack &&
            (own(t, 2) == kNine || (own(t, 2) == kEight && partners(t, 2) == kNine)) &&
            !located(t, kQueen) && located(t, kTen) && lowestForSeat(decided)) {
            return true;
        }
    }
    // A5. One trump out and the seat holds the master: cash it.
    if (e != kNoSuit && currentSuitIsTrumps(st) && trumpsAllOut(1) && seatLengthIn(t) > 0 &&
        holdsMasterCard()) {
        commitTop(t, decided);
        return true;
    }
    const bool longSideSuit = e != kNoSuit && e != t;
    const bool highTrumps = longSideSuit && currentSuitIsTrumps(st) && g.trumpFitLength > 8 &&
                            own(t, 1) > kJack && g.trumpSafetyFlag && !located(t, kJack);
    // A6. A high trump while partner's seven-card suit, dealt with ace, king and queen, waits.
    if (highTrumps && playedRank(t, 3) == kNoCard && own(t, 5) != kNoCard &&
        partners(t, 2) > kNine && partners(e, 7) != kNoCard && own(e, 2) > kJack &&
        workHandLength(e) <= 2 && ourSideDealtTopHonours(e, false) && topOfCurrent(decided)) {
        return true;
    }
    // A7. The same with the right-hand opponent out of trumps: a low trump.
    if (highTrumps && playedRank(t, 5) == kNoCard && rhoVoidInTrumps() && own(t, 4) != kNoCard &&
        partners(t, 2) > kNine && partners(e, 7) != kNoCard && own(e, 2) > kJack &&
        workHandLength(e) <= 2 && ourSideDealtTopHonours(e, false) && lowestForSeat(decided)) {
        return true;
    }
    // A8. The seat's last, high trump before its own long suit: cash it.
    if (longSideSuit && currentSuitIsTrumps(st) && playedRank(t, 7) != kNoCard &&
        g.trumpFitLength > 8 && own(t, 1) > kJack && seatLengthIn(t) == 1 && g.trumpSafetyFlag &&
        !located(t, kJack) && !ourSideWinnersAfterPlay() && own(e, 7) != kNoCard &&
        partners(e, 2) > kJack && partners(e, 1) < own(e, 1) && ourSideDealtTopHonours(e, false) &&
        lhoVoidInTrumps() && topOfCurrent(decided)) {
        return true;
    }
    return false;
}

// A9 to A11: with a long side suit chosen, the suit decider, the trump plan or the end-play
// trump test. The head rules end here whether or not one of them decides.
// Reaching A11 is what ends the head rules: the three rules are one closing step for a hand
// with a long side suit, so the treble rules A12 to A14 are left to a hand without one. Inside
// A11 each rule, like every rule after the head rules, is tried only while nothing is decided,
// so a trump plan that finds no card hands on to the next rule instead of ending the step.
void longSuitPlanRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit e = st.longSuit;
    // A9. Low trumps in the seat's hand, a long fit and partner's short honour in the long
    //     suit: the suit decider plays.
    if (currentSuitIsTrumps(st) && e != t && own(t, 1) <= kJack && sidePlannedTrumpSuit() &&
        establishSuitHasShortHonour() && trumpFitMargin() > 2 && g.playRuleFlagC &&
        topTrumpBeatsOpponents(true)) {
        chooseDeclarerSuitPlay(decided);
        return;
    }
    // A10. Early in a seven-card fit, the seat's single high trump: the suit decider plays.
    if (st.tricks <= 2 && g.trumpFitLength == 7 && sidePlannedTrumpSuit() &&
        establishSuitHasShortHonour() && trumpFitMargin() > 2 && levelAtMostFive() &&
        !g.playRuleFlagC && seatLengthIn(t) == 1 && own(t, 1) > kJack &&
        !opponentsWouldSetWith(1, false) && planSuitFromFlags(1)) {
        chooseDeclarerSuitPlay(decided);
        return;
    }
    // A11a. The contract at risk with one solid side suit left beside trumps: the trump plan.
    if (!decided && sidePlannedTrumpSuit() && !establishSuitHasShortHonour() && levelAtMostFive() &&
        g.playRuleFlagC && opponentsWouldSetWith(1, false) && opponentShowedOutOfCurrentSuit() &&
        onlySideSuitWithTrumps() && playedRank(g.chosenSuit, 1) == kNoCard &&
        ourSideDealtTopHonours(g.chosenSuit, false) && sidePlannedChosenSuit()) {
        noteChosenSuit(t);
        planTrumpPlay(decided);
    }
    // A11b. Five-level contract at risk after their three-level bid, nine trumps: the same.
    if (!decided && e != t && g.callLevel == '5' && sidePlannedTrumpSuit() &&
        g.trumpFitLength > 8 && opponentsWouldSetWith(1, false) &&
        opponentShowedOutOfCurrentSuit() && st.theirLevel > '2') {
        noteChosenSuit(t);
        planTrumpPlay(decided);
    }
    // A11c. The long fit with partner's short honour, or an opponent out of the current suit
    //       while the contract is not yet planned or is at risk: the end-play trump test.
    const bool longFit =
        sidePlannedTrumpSuit() && establishSuitHasShortHonour() && trumpFitMargin() > 2;
    if (!decided &&
        (longFit || (levelAtMostFive() && (!g.playRuleFlagC || opponentsWouldSetWith(1, false)) &&
                     opponentShowedOutOfCurrentSuit()))) {
        commitEndPlayTrumpPlan(decided);
    }
}

// A12 to A14: without a long suit, a short suit headed by three honours, or partner's short
// holding in the noted side suit.
void shortHonourSuitRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const bool early = g.planSideSuit != kNoSuit && levelAtMostFive() &&
                       !opponentsWouldSetWith(1, false) && st.tricks <= 4;
    // A12. A-K-Q treble with partner's queen third: the top card of a suit we both master.
    if (!decided && !g.levelBasic && early && trumpControlTest() &&
        !ourSideDealtTopHonours(t, true) && st.moreTrumps && findQueenThirdShortSuit() &&
        partners(g.chosenSuit, 3) == kQueen && pickSuitBothHoldMaster()) {
        commitTop(g.chosenSuit, decided);
        return;
    }
    // A13. The treble itself: its ace, or a low card of it or of a suit to cash.
    if (g.levelAdvanced && !decided && early && trumpControlTest() && st.moreTrumps &&
        findQueenThirdShortSuit()) {
        const Suit s = g.chosenSuit;
        g.chosenSuitMemo = s;
        if (own(s, 1) == kAce) {
            commitTop(s, decided);
        } else if (chooseLowestCardOfChosenSuit() ||
                   (findSuitToCashOrEstablish(false) && chooseLowestCardOfChosenSuit())) {
            decided = 1;
        }
        return;
    }
    // A14. Partner's K second of trumps and low cards in the noted suit: its top card.
    const Suit s = g.planSideSuit;
    if (g.levelAdvanced && !decided && g.trumpFitLength > 7 && playedRank(t, 1) == kNoCard &&
        workHandRank(t, 1) > kTen && partners(t, 2) == kKing && !g.trumpSafetyFlag &&
        inSuitRange(s) && workHandLength(s) <= 1 && partnerLengthIn(s) >= 2 &&
        partners(s, 1) <= kQueen && playedRank(s, 1) == kNoCard && !holdsMasterInSuit(s) && early &&
        !trumpControlTest() && st.moreTrumps && pickSuitPartnerIsVoidIn()) {
        g.chosenSuit = s;
        g.chosenCardIndex = 1;
        g.chosenSuitMemo = s;
        g.suitChoiceFlags[1] = 1;
        decided = 1;
    }
}

}  // namespace

void northDeclarerMainRules(Flag& decided, Flag& stop) {
    AGlobal& g = sharedGlobal();
    // 1. The values fixed on entry.
    MainState st;
    {
        CurSuitGuard keep;
        st.moreTrumps = trumpsOutstandingMore();
    }
    st.trumpsLocated = trumpsAccountedFor();
    st.partner = partnerOf(g.curSeat);
    st.savedSuit = g.lastTrickWinner.suit;
    st.tricks = completedTrickCount();
    st.trumps = g.trumpSuit;
    st.declarer = isCurrentSeatDeclarer();
    st.theirLevel = theirLastBid(kCallLevel);
    st.theirStrain = theirLastBid(kCallStrain);
    st.theirBidder = theirLastBid(kCallLetter);
    if (g.playMemoF == 0) g.playMemoF = chooseLongSuitToEstablish();
    st.longSuit = g.playMemoF;
    // 2. Nothing runs once the card is decided.
    if (decided || !inSuitRange(st.trumps)) return;

    // 3. Group A: the Advanced plan while trumps are out, early or under the plan flag.
    const bool groupA = g.levelAdvanced && !st.trumpsLocated &&
                        (g.playRuleFlagC || (st.longSuit != kNoSuit && st.tricks <= 4));
    bool afterPlan = false;
    if (groupA) {
        afterTheirNotrump(st, decided);
        // A2. Establishment of the long suit when the hand evaluation finds no suit.
        if (handPlayEvaluation(true) == 0) playEstablishSuitRule(decided);
        // A3. A suit plan already stands: the rest of the cascade is skipped.
        if (decided) return;
        if (g.planSuit != 0) {
            stop = 1;
            return;
        }
        if (!trumpHonourRules(st, decided)) {
            if (st.longSuit != kNoSuit) {
                longSuitPlanRules(st, decided);
            } else {
                shortHonourSuitRules(st, decided);
            }
        }
        // The early trump rules, the exit cash and the first rules on partner's ruffs; then,
        // unless the exit cashed a suit, the ruffs and the long suit while its ace is out.
        if (earlyTrumpAndExitRules(st, decided) == EarlyRulesEnd::MoreDRules) {
            ruffAndLongSuitRules(st, decided);
        }
        // The entry rules and the closing rules; a trump chosen for partner's long suit goes
        // straight to the after-plan rules.
        afterPlan = entryAndClosingRules(st, decided) == GroupAEnd::AfterPlan;
    }
    // 4. Group T: two trumps out while the long suit waits.
    if (!afterPlan) twoTrumpsOutRule(st, decided);
    // 5. The plan's trump-or-side-suit choice.
    if (!decided && !stop && g.levelAdvanced) chooseTrumpOrSideSuitAfterPlan(decided);
    // 6. The rules that follow the plan memos.
    planMemoRules(st, decided);
    // 7. The middle rules: the long suit of a game, ruffs while trumps are out, slam cashing,
    //    the early trump finesse and the cashing rules with every trump located.
    middleRules(st, decided);
    // 8. The long-suit rules with every trump located, the finesse against the opponents'
    //    notrump range and the two-suiter rules.
    notrumpRangeRules(st, decided);
    // 9. Side winners and the trump-control block; with every trump located or trumps not to
    //    be drawn, the ruffs and the establishment rule instead.
    if (trumpDrawingCashRules(st, decided) == TrumpDrawingEnd::RuffRules) {
        ruffAndEstablishRules(st, decided);
    }
    // 10. The closing rules, the last chance of the call.
    closingRules(st, decided);
}
