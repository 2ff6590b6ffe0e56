// The suit decider's closing rules: which trump to play (the top, second or third card), when to
// hand the lead to partner's long suit, and the last leads before the planned suit's card.
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/first_module_tests.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_defence/declarer_suit_choice_tests.h"
#include "engine/play/north_defence/north_chosen_card.h"
#include "engine/play/north_defence/planned_play_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/north_play/ruff_tests.h"
#include "engine/play/north_play/suit_to_cash.h"
#include "engine/play/notrump/first_lead_suit_tests.h"
#include "engine/play/notrump/partner_suit_pattern.h"
#include "engine/play/suit_decider/decider_entry.h"
#include "engine/play/suit_decider/decider_holding_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

namespace suit_decider {

namespace {

// The opponents hold trumps and fewer of them than the seat and partner.
bool sideTest(const DeciderEntry& e) {
    return e.opponentsHoldTrumps && e.oursLonger;
}
// The side test, and the seat's lowest card of curSuit does not clear dummy's top card.
bool notOverDummy(const DeciderEntry& e) {
    return sideTest(e) && !lowestCardOverDummyTop(true);
}
bool seatHoldsCurrent() {
    return inSuitRange(sharedGlobal().curSuit) && s(sharedGlobal().curSuit, 1) != kNoCard;
}
bool flagEClear() {
    return sharedGlobal().playRuleFlagE == 0;
}
bool planMemoBNamesSeatTrumps(const DeciderEntry& e, bool flag) {
    const PlanMemo& memo = sharedGlobal().planMemoB;
    return memo.suit == e.trumps && memo.seat == e.seat && (memo.flag != 0) == flag;
}
// Decided on the trump at a slot.
void trumpAtSlot(const DeciderEntry& e, std::int32_t slot, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = e.trumps;
    g.chosenCardIndex = slot;
    decided = 1;
}

// Items 1 to 3: the top trump against a pre-empt, the ten under partner's ace and jack, the
// queen third in the suit to establish, the top trump beside partner's, a trump towards
// partner's long suit. Answers true when the step ends (at step t).
bool trumpChoiceRules(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit est = g.establishSuit;
    const std::int32_t n8 = e.trumpFit;
    const bool oneOut = trumpsAllOut(1);
    // 1. Over an opponent's pre-empt or an undoubled jump: the top trump with the top trumps
    // ours, the seat's second trump an honour and partner's trumps small.
    const char theirLevel = theirLastBid(kCallLevel);
    if (sideTest(e) && flagEClear() && g.trumpSafetyFlag && out(t, 5) == kNoCard &&
        out(t, 4) != kNoCard && (e.level == '4' || e.level == '5') &&
        ((theirLevel > '2' && lastOpponentBidByRho()) || (g.auctionFlagG && !lhoHasDoubled()))) {
        if (ourSideHoldsTopCards(false) && !ourSideWinnersAfterPlay() && acting(t, 2) > kJack &&
            acting(t, 4) != kNoCard && acting(t, 4) <= kTen && p(t, 3) != kNoCard &&
            p(t, 2) <= kTen) {
            trumpAtSlot(e, 1, decided);
            return true;
        }
    }
    if (flagEClear()) {
        // 2a. The trump ten alone at the top, partner's ace and jack: the ten.
        if (!g.trumpSafetyFlag && sideTest(e) && s(t, 1) == kTen && out(t, 1) == kNoCard &&
            acting(t, 4) != kNoCard && e.level <= '5' && p(t, 1) == kAce && p(t, 3) == kJack) {
            commitSuit(t, decided);
            return true;
        }
        // 2b. Queen third in the suit to establish, the ace out, partner three low: the third card.
        if (e.declarerOnPlay && seatHoldsCurrent() && notOverDummy(e) && g.trumpSafetyFlag &&
            n8 > 8 && inSuitRange(est) && est != t && oneOut && theirSideBidFlag()) {
            if (s(est, 2) == kQueen && s(est, 3) > kNine && out(est, 1) == kNoCard &&
                !isRankAccountedForIn(est, kAce) && s(t, 1) > kJack &&
                pickSuitKingSecondOppositeThree()) {
                decided = 1;
                g.chosenCardIndex = 3;
                g.chosenSuit = est;
                return true;
            }
        }
        // 2c. Trumps planned for the seat, eight or fewer: the top trump, ten or better.
        if (e.declarerOnPlay && n8 < 9 && notOverDummy(e) && e.level <= '5' && g.curSuit == t &&
            planMemoBNamesSeatTrumps(e, false)) {
            if (s(t, 1) > kTen && p(t, 2) != kNoCard && countHighCards(true, false) &&
                ourSideHoldsTopCards(false)) {
                commitSuit(t, decided);
                return true;
            }
        }
        // 2d. The seat's small singleton in partner's long suit to establish: lead it.
        const Suit q = g.countedLongestSuit;
        if (e.declarerOnPlay && seatHoldsCurrent() && notOverDummy(e) && inSuitRange(q) &&
            s(q, 1) != kNoCard && s(q, 2) == kNoCard && s(q, 1) <= kJack &&
            ourSideDealtTopHonours(q, false)) {
            if (p(q, 2) > kJack && q == est && oneOut) {
                decided = 1;
                g.chosenCardIndex = 1;
                g.chosenSuit = est;
                g.chosenSuitMemo = est;
                g.planSeat = e.partner;
                g.planSuit = est;
                g.planFlag = 1;
                return true;
            }
        }
    }
    // 3. Trumps planned for the seat and one side suit left in partner's long suit: the top
    // trump from the hand that led.
    if (sideTest(e) && flagEClear()) {
        if (e.declarerOnPlay && g.playRuleFlagC && onlyOneSideSuitLeft(true) &&
            g.chosenSuit == g.countedLongestSuit && s(t, 2) != kNoCard && p(t, 2) != kNoCard &&
            n8 == 8 && sidePlannedChosenSuit() && topTrumpBeatsOpponents(false) &&
            lacksMasterOutsideSuit(t, false) && g.planSeat == e.seat && g.planSuit == t &&
            !g.planFlag && resumeCard(true, decided)) {
            return true;
        }
    }
    return false;
}

// Items 4.1 to 4.7. Answers true when the step ends.
bool cardInSuitRules(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit est = g.establishSuit;
    const std::int32_t n8 = e.trumpFit;
    // 4. Declarer with the current suit, the seat's low card not over dummy's: its card there.
    if (flagEClear() && e.declarerOnPlay && seatHoldsCurrent() && notOverDummy(e) &&
        pickCardInCurrent(decided)) {
        return true;
    }
    const Suit cur = g.curSuit;
    const bool holdsCur = seatHoldsCurrent();
    // 4.1 Partner's top trump touching the seat's top card, partner's trump singleton.
    if (flagEClear() && holdsCur && lowestCardReachingWinner(true) && sideTest(e) &&
        (p(t, 1) - s(cur, 1) == 1 || s(cur, 1) - p(t, 1) == 1) && p(t, 2) == kNoCard &&
        pickCardInCurrent(decided)) {
        return true;
    }
    // 4.2 Trumps and one side suit left, planned for partner: a card of the current suit.
    if (sideTest(e) && g.playRuleFlagC && s(t, 2) != kNoCard && p(t, 2) != kNoCard && n8 > 7 &&
        onlySideSuitWithTrumps() && sidePlannedChosenSuit() && topTrumpBeatsOpponents(true)) {
        if (topTrumpBeatsOpponents(false) && lacksMasterOutsideSuit(t, false) &&
            pickCardInCurrent(decided)) {
            g.planSeat = e.partner;
            g.planSuit = t;
            g.planFlag = 1;
            return true;
        }
    }
    // 4.3 A long fit to establish: the fourth card, small, towards partner's length.
    if (e.level <= '5' && sideTest(e) && holdsCur && inSuitRange(est) && est != t &&
        trumpsAllOut(1) && findFitSuitToContinue() && chooseSuitToContinue() &&
        out(est, 1) == kNoCard) {
        if (lengthWithDummyOf(est) > 7 && p(est, 4) != kNoCard && s(est, 4) != kNoCard &&
            s(est, 1) <= kTen) {
            g.chosenCardIndex = 4;
            g.chosenSuit = est;
            decided = 1;
            rememberMemoSuit(est);
            g.playRuleFlagB = 0;
            g.planSeat = e.partner;
            g.planSuit = est;
            g.planFlag = 0;
            return true;
        }
    }
    // 4.4 The seat's low card reaching a winner, its sequence not meeting partner's top card:
    // the top card from the hand that led, unless partner's singleton side suit waits.
    if (holdsCur && g.curSeat != e.dummy && sideTest(e) && lowestCardReachingWinner(true) &&
        !seatSequenceMeetsPartnerTop()) {
        const bool waits = s(t, 2) != kNoCard && !ourSideHonoursAllWin() &&
                           partnerHasSingletonSideSuit() && !ourSideHoldsTopCards(true) &&
                           topTrumpBeatsOpponents(true) && topTrumpBeatsOpponents(false);
        if (!waits && resumeCard(true, decided)) return true;
    }
    // 4.5 Partner's top card two below the seat's, the card between them played.
    if (holdsCur && sideTest(e) && ourSideHasMasterSequence() && p(cur, 1) == s(cur, 1) - 2 &&
        p(cur, 1) == p(cur, 2) + 1 && s(cur, 1) - 1 >= kTen &&
        highCardPlayedInSuit(s(cur, 1) - 1) && pickCardInCurrent(decided)) {
        return true;
    }
    // 4.6 Both hands' top honours in an untouched suit, the queen out, partner's king second in
    // the suit led first.
    const Suit led = g.ledCardSuit;
    if (inSuitRange(cur) && n8 > 8 && out(cur, 1) == kNoCard && e.level <= '5' &&
        p(cur, 3) == kNoCard && p(cur, 1) > kQueen && p(cur, 2) != kNoCard && s(cur, 1) > kQueen &&
        s(cur, 2) == kJack) {
        if (!isRankAccountedForIn(cur, kQueen) && inSuitRange(led) && p(led, 2) == kKing &&
            p(led, 3) == kNoCard && s(led, 2) == kNoCard && pickCardInCurrent(decided)) {
            return true;
        }
    }
    // 4.7 Which trump: the jack when it is the seat's top trump, the second trump under the
    // king, the top or second from the king or ace by the spot cards of both hands.
    if (g.levelAdvanced && holdsCur && out(t, 4) == kNoCard && sidePlannedTrumpSuit() &&
        !isRankAccountedForIn(cur, kQueen) && p(t, 1) > kQueen &&
        (s(t, 1) == kJack || s(t, 2) == kJack) && sideTest(e) && ourSideHasMasterSequence() &&
        (n8 != 8 || e.level > '5' || p(t, 2) > kTen || !cardAfterCountIsLast())) {
        g.playMemoI = t;
        if (s(t, 1) == kKing && s(t, 2) == kJack && p(t, 1) == kAce && n8 == 8 &&
            pickCardInCurrent(decided)) {
            return true;
        }
        std::int32_t slot = 2;
        if (s(t, 1) == kJack) {
            slot = 1;
        } else if (s(t, 1) < kKing) {
            slot = 2;
        } else if (n8 <= 9 && p(t, 2) > kNine && s(t, 2) > kNine && p(t, 3) != kNoCard &&
                   s(t, 3) != kNoCard) {
            slot = 1;
        }
        trumpAtSlot(e, slot, decided);
        return true;
    }
    return false;
}

// Items 4.8 to 4.15: the trump plan, cashing, the top card from the hand that led with the top
// trumps ours, the last side suit, drawing trumps with a master waiting. Answers true when the
// step ends.
bool leadHandOverRules(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const std::int32_t n8 = e.trumpFit;
    const bool holdsCur = seatHoldsCurrent();
    // 4.8 Early, with a master sequence and a suit for a throw-in: the trump plan.
    if (!decided && g.levelAdvanced && e.level <= '5' && e.opponentsHoldTrumps && e.tricks < 5 &&
        !opponentsWouldSetWith(1, false) && g.trumpSafetyFlag && sidePlannedTrumpSuit() && n8 > 8 &&
        ourSideHasMasterSequence() && findSuitForThrowInPlan()) {
        planTrumpPlay(decided);
        return true;
    }
    // 4.9 Small slam after one trick, dummy on play void in a side suit partner holds small:
    // dummy's lowest trump, partner's trumps and long suit ready for the plan.
    if (!decided && e.lastWinningSuit != t && e.level == '6' && g.playMemoSuitC > 1 &&
        e.oursLonger && e.tricks == 1 && g.levelAdvanced && !e.declarerOnPlay &&
        !opponentsWouldSetWith(1, false) && pickSideSuitSeatIsVoidIn()) {
        const Suit c = g.chosenSuit;
        const Suit cur = g.curSuit;
        const Suit q = g.countedLongestSuit;
        const std::int32_t slot = holdingLength(e.dummy, t);
        if (p(c, 2) != kNoCard && p(c, 1) <= kJack && n8 == 8 && p(t, 3) == kQueen &&
            p(t, 4) != kNoCard && acting(t, 4) != kNoCard && !isRankAccountedForIn(cur, kJack) &&
            isRankAccountedForIn(cur, kTen) && inSuitRange(q) && q != t && s(q, 5) == kNine &&
            p(q, 2) != kNoCard && p(q, 1) > kTen && ourSideDealtTopHonours(q, false) &&
            planSuitFromFlags(false) && s(t, slot) != kNoCard) {
            g.playRuleFlagA = 1;
            g.playMemoI = t;
            g.playMemoG = e.partner;
            trumpAtSlot(e, slot, decided);
            g.chosenSuitMemo = g.ledCardSuit;
            g.playRuleFlagB = 0;
            return true;
        }
    }
    // 4.10 Early, partner on play with the contract safe: the cashing play.
    if (!decided && g.playMemoSuitC > 1 && e.tricks < 5 && e.oursLonger && g.levelAdvanced &&
        !e.declarerOnPlay && !opponentsWouldSetWith(1, false) && sidePlannedTrumpSuit() &&
        planSuitFromFlags(false)) {
        chooseCashingPlay(decided);
        return true;
    }
    // 4.11 The jack out, partner short: the top card from the hand that led when the only
    // side suit with top cards is the seat's void.
    if (!decided && holdsCur && sideTest(e) && ourSideHasMasterSequence() &&
        sidePlannedTrumpSuit() && g.trumpSafetyFlag && isRankAccountedForIn(g.curSuit, kJack) &&
        partnerLacksCardAtCount() && ourSideHoldsTopCards(false)) {
        if (onlyTopCardSuitIsSeatVoid() && resumeCard(true, decided)) return true;
    }
    // 4.12 Partner's small trump doubleton, the seat's second trump above the nine, the top
    // trumps ours and no side master to cash.
    if (!decided && g.trumpSafetyFlag && e.oursLonger && p(t, 2) != kNoCard && p(t, 2) < kTen &&
        e.opponentsHoldTrumps && g.playMemoSuitC > 1 && p(t, 3) == kNoCard &&
        partnerLacksCardAtCount() && s(t, 2) > kNine) {
        if (ourSideHoldsTopTrumps() && findSuitWithMasterForPlay(t) == 0 &&
            resumeCard(true, decided)) {
            return true;
        }
    }
    // 4.13 Partner's small trump doubleton, the top trumps ours and a master elsewhere.
    if (!decided && g.trumpSafetyFlag && p(t, 2) != kNoCard && p(t, 2) <= kNine &&
        s(t, 2) > kNine && ourSideHoldsTopTrumps() && findSuitWithMaster(true, false)) {
        const bool keep = s(t, 3) > kNine && p(t, 3) == kNoCard;
        if (!keep && resumeCard(true, decided)) return true;
    }
    // 4.14 The seat's top card below partner's: the seat's card of the current suit.
    if (!decided && holdsCur && sideTest(e) && ourSideHasMasterSequence() &&
        partnerLacksCardAtCount() && s(g.curSuit, 1) < p(g.curSuit, 1) &&
        seatCardInCurrent(decided)) {
        return true;
    }
    // 4.15 Last side suit: its master with the trumps all drawn.
    if (!e.opponentsHoldTrumps && e.oursLonger && sidePlannedTrumpSuit() &&
        onlyOneSideSuitLeft(true) && p(g.chosenSuit, 2) == kNoCard && !ourSideHoldsTopCards(true) &&
        onlyOneSideSuitLeft(false) && seatHoldsMasterOf(g.chosenSuit)) {
        commitSuit(g.chosenSuit, decided);
        return true;
    }
    if (g.levelAdvanced) {
        // The seat's Q-J third beside partner's void, one top trump left.
        if (sidePlannedTrumpSuit() && e.oursLonger && !opponentsWouldSetWith(1, false) &&
            g.trumpSafetyFlag && s(t, 1) > kJack && s(t, 2) == kNoCard &&
            onlyOneSideSuitLeft(true) && planSuitFromFlags(false) &&
            findQueenJackThirdPartnerVoidSuit()) {
            commitSuit(g.chosenSuit, decided);
            return true;
        }
        // The top card from the hand that led, remembered as the plan.
        if (sidePlannedTrumpSuit() && e.oursLonger && !opponentsWouldSetWith(1, false) &&
            onlyOneSideSuitLeft(true) && planSuitFromFlags(false) && resumeCard(true, decided)) {
            rememberPlanSuit();
            return true;
        }
    }
    // Draw trumps with the seat's last trump while a master waits in partner's void.
    if (!decided && e.tricks <= 5 && e.opponentsHoldTrumps && e.level <= '5' &&
        s(t, 1) != kNoCard && s(t, 2) == kNoCard && findMasterSuitPartnerVoid() &&
        shouldDrawTrumps() && opponentsHoldHighTrump() && !opponentShowedOutOfCurrentSuit()) {
        g.drawTrumpsFlag = 1;
        commitSuit(t, decided);
        return true;
    }
    // Trumps being drawn from partner's side: lead low where partner is void.
    if (e.opponentsHoldTrumps && e.tricks <= 5 && e.level <= '5' && s(t, 1) == kNoCard &&
        p(t, 3) != kNoCard && findMasterSuitPartnerVoid() && g.drawTrumpsFlag &&
        opponentsHoldHighTrump() && rhoVoidInTrumps() && pickSuitPartnerIsVoidIn() &&
        leadLowInChosen(decided)) {
        return true;
    }
    // A master waiting in partner's void: the top card from the hand that led, once trumps
    // are drawn or early in an untouched suit.
    if (g.levelAdvanced && !decided && findMasterSuitPartnerVoid()) {
        const Suit cur = g.curSuit;
        const bool early = out(cur, 8) == kNoCard && !opponentShowedOutOfCurrentSuit() &&
                           e.ourBidLevel <= '2' && e.level <= '5' && !sideRecordedSuitIs(cur);
        if ((!e.opponentsHoldTrumps || early) && resumeCard(true, decided)) return true;
    }
    return false;
}

// Commit without a suit: the top card of chosenSuit as the earlier tests left it, when the seat
// holds one (a suit the seat is void in decides nothing).
bool commitChosen(Flag& decided) {
    return card_action::playTop(sharedGlobal().chosenSuit, decided);
}
// M := suit with the memo flag.
void rememberChosen() {
    rememberMemoSuit(sharedGlobal().chosenSuit);
}

// Step x, items 3.5d 2 to 14, with flag E clear: cashing plans, leads towards honours, the last
// ruffs. A rule that decides ends the step.
void cashingPlanRules(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const std::int32_t n8 = e.trumpFit;
    const Suit cur = g.curSuit;
    const bool holdsCur = seatHoldsCurrent();
    const bool declarerHolds = e.declarerOnPlay && holdsCur;
    // 2. Partner's single trump, no master sequence: lead low where partner is void, the seat
    // holding two or more small cards there.
    if (p(t, 1) != kNoCard && p(t, 2) == kNoCard && !ourSideHasMasterSequence() &&
        notOverDummy(e) && findSuitToCashOrEstablish(false) && sidePlannedChosenSuit() &&
        pickSuitPartnerIsVoidIn()) {
        const Suit c = g.chosenSuit;
        if (s(c, 2) != kNoCard && s(c, 1) <= kTen && leadLowIn(c, decided)) return;
    }
    // 3. The remembered side suit among two without top cards: lead it low, unless it is
    // planned for the seat holding its ace.
    const Suit m = memoSuit();
    if (sideTest(e) && holdsCur && ourSideHasMasterSequence() && trumpsAllOut(1) &&
        inSuitRange(m) && m != cur && solidSuitWithTwoWeakSuits() && m == g.chosenSuit) {
        const PlanMemo& memo = g.planMemoB;
        const bool seatsAce = memo.suit == m && memo.seat == e.seat && s(m, 1) == kAce;
        if (!seatsAce && leadLowIn(m, decided)) return;
    }
    // 4. The seat's Q-x-x where partner is void, the contract at risk: lead it low.
    if (declarerHolds && notOverDummy(e) && ourSideHasMasterSequence() &&
        opponentsWouldSetWith(1, false) && pickSuitWorkQueenThirdPartnerVoid() &&
        leadLowInChosen(decided)) {
        return;
    }
    // 5. Trumps nearly drawn, partner's trump honours: lead low in partner's void for a ruff,
    // partner's hand noted for trumps.
    if (g.trumpSafetyFlag && e.tricks < 5 && n8 > 8 && cur == t && isRankAccountedForIn(t, kJack) &&
        out(t, 4) != kNoCard && sideTest(e) && declarerHolds) {
        if (ourSideHoldsTopCards(false) && p(t, 2) > kJack && pickSuitPartnerIsVoidIn()) {
            const Suit c = g.chosenSuit;
            const Suit q = g.countedLongestSuit;
            if (out(c, 4) != kNoCard && (!inSuitRange(q) || q == t || d(q, 4) != kJack) &&
                leadLowIn(c, decided)) {
                g.planMemoC[1] = e.partner;
                g.planMemoC[2] = t;
                return;
            }
        }
    }
    // 6. The seat's doubleton honour: the top card from the hand that led.
    if (g.trumpSafetyFlag && s(cur, 1) > kTen && e.declarerOnPlay && acting(cur, 3) == kNoCard &&
        notOverDummy(e) && resumeCard(true, decided)) {
        return;
    }
    // 7. Small slam: the suit of the play evaluation, long with partner, the trumps planned
    // for partner.
    if (e.level == '6' && g.trumpSafetyFlag && declarerHolds && acting(cur, 3) == kNoCard &&
        out(cur, 4) == kNoCard && lhoVoidInTrumps() && notOverDummy(e)) {
        if (pickSuitPartnerIsVoidIn() && partnerHasSingletonSideSuit() &&
            s(g.chosenSuit, 1) == kAce) {
            const Suit h = handPlayEvaluation(true);
            if (inSuitRange(h) && p(h, 5) != kNoCard && p(h, 3) > kSeven && s(h, 3) > kNine &&
                acting(h, 4) == kNoCard && card_action::playTop(h, decided)) {
                g.playRuleFlagC = 1;
                g.chosenSuitMemo = t;
                g.planSuit = t;
                g.planSeat = e.partner;
                g.planFlag = 0;
                return;
            }
        }
    }
    // 8. The seat's jack second under partner's trump ace, the king out: the top card.
    if (g.playMemoSuitC > 0) {
        if (e.declarerOnPlay && s(cur, 2) == kJack && sideTest(e) && p(t, 1) == kAce &&
            !isRankAccountedForIn(cur, kKing) && out(t, 1) == kNoCard && commitChosen(decided)) {
            return;
        }
    }
    // 9. The last side suit, the seat's king second card of three: the top card, remembered.
    if (declarerHolds && notOverDummy(e) && onlyOneSideSuitLeft(false)) {
        const Suit c = g.chosenSuit;
        if (s(c, 2) == kKing && s(c, 3) != kNoCard && s(c, 4) == kNoCard && p(c, 3) != kNoCard &&
            p(c, 1) <= kNine && out(c, 4) == kNoCard && commitChosen(decided)) {
            g.chosenSuitMemo = c;
            return;
        }
    }
    // 10. Trumps planned for the seat with four trump honours between the hands: the top card
    // from the hand that led while the side's honours all win.
    if (g.playMemoSuitC > 0 && declarerHolds && sideTest(e) && ourSideHoldsTopCards(false) &&
        planMemoBNamesSeatTrumps(e, true) && fourTrumpHonoursBetweenHands()) {
        const Suit master =
            isEquivalentUp(p(cur, 2), s(cur, 1)) ? findSuitWithMasterForPlay(cur) : 0;
        if (isEquivalentUp(p(cur, 2), s(cur, 1)) && (master == 0 || !honoursAllWinChosen()) &&
            onlyOneSideSuitLeft(true) && ourSideHoldsTopCards(true) &&
            partnerHonoursAllWinChosen() && resumeCard(true, decided)) {
            return;
        }
    }
    // 11. Eight trumps with the ten fourth, the left-hand opponent bidding: the ace doubleton
    // opposite partner's Q-J, the plan the seat's. Otherwise the only side suit with trumps.
    if (out(t, 4) != kNoCard && n8 == 8 && g.trumpSafetyFlag && declarerHolds && notOverDummy(e) &&
        acting(t, 4) == kTen && lastOpponentBidByLho()) {
        if (ourSeatMark() != ' ' && partnershipHcp() > 24 && canRuffInTrumps() &&
            !findSuitToCashOrEstablish(false) && findAceDoubletonOppositeQueenJack() &&
            commitChosen(decided)) {
            g.planSuit = g.chosenSuit;
            g.planSeat = e.seat;
            g.playRuleFlagB = 0;
            rememberChosen();
            return;
        }
    }
    if (declarerHolds && notOverDummy(e) && onlySideSuitWithTrumps() &&
        out(g.chosenSuit, 1) == kNoCard && ourSideHoldsTopCards(true) && planSuitFromFlags(true)) {
        commitSuit(cur, decided);
        g.playMemoI = cur;
        return;
    }
    // 12. Below the slam, one trump out and the left-hand opponent void: partner's honour
    // under the seat's top card in an untouched suit.
    if (e.level <= '5' && n8 > 8 && g.trumpSafetyFlag && declarerHolds &&
        !lowestCardOverDummyTop(true) && e.oursLonger && trumpsAllOut(1) &&
        topTrumpBeatsOpponents(false) && topTrumpBeatsOpponents(true) && lhoVoidInTrumps() &&
        partnerHonourUnderSeatTop(kKing)) {
        const Suit c = g.chosenSuit;
        if (out(c, 1) == kNoCard && p(c, 3) == kNoCard && !opponentsWouldSetWith(2, false) &&
            commitChosen(decided)) {
            g.playRuleFlagB = 0;
            rememberChosen();
            return;
        }
    }
    // 13. Short of game: lead low in a suit partner can win, the seat's singleton there and
    // partner void, with nothing to cash or set up.
    if (declarerHolds && notOverDummy(e) && findSuitPartnerCanWin()) {
        const Suit c = g.chosenSuit;
        if (s(c, 2) == kNoCard && p(c, 1) == kNoCard && topTrumpBeatsOpponents(true) &&
            !isGameContract() && !findSuitToCashOrEstablish(false) &&
            leadLowInChosen(decided)) {
            return;
        }
    }
    // 14. Small slam, eight trumps, the seat's long suit with the nine or ten low: lead low in
    // another suit with three honours.
    const bool longLow = (s(cur, 5) == kNine && out(cur, 1) == kNoCard) ||
                         (s(cur, 4) == kTen && out(cur, 1) == kNine);
    if (inSuitRange(cur) && p(cur, 2) == kEight && longLow && n8 == 8 && e.oursLonger &&
        e.level == '6' && findSuitWithMasterForPlay(cur) == 0) {
        if (pickSideSuitSeatIsVoidIn() && p(g.chosenSuit, 1) != kNoCard &&
            pickSuitPartnerIsVoidIn() && s(g.chosenSuit, 1) != kNoCard && findSuitPartnerCanWin() &&
            topTrumpBeatsOpponents(true) && findOtherSuitWithThreeHonours() &&
            leadLowInChosen(decided)) {
            g.playRuleFlagB = 0;
            rememberChosen();
        }
    }
}

// Step x: drawing trumps against partner's masters, leads towards honours, cashing plans and
// the last ruffs.
void stepX(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided) return;
    const Suit t = e.trumps;
    const std::int32_t n8 = e.trumpFit;
    g.chosenSuit = t;
    // 1. Partner's master suits, partner out of trumps: draw trumps through the side-card
    // rules with the suit partner holds the master of remembered.
    std::int32_t a = kNoSuit;
    std::int32_t b = kNoSuit;
    if (lhoVoidInTrumps() && sideTest(e) && p(t, 1) == kNoCard && partnerHeldSuitsPattern(a, b) &&
        (partnerHoldsMasterOf(a) || partnerHoldsMasterOf(b)) && !g.drawTrumpsFlag &&
        shouldDrawTrumps() && opponentsHoldHighTrump()) {
        g.chosenSuitMemo = partnerHoldsMasterOf(a) ? a : b;
        chooseDeclarerSideCard(decided);
        return;
    }
    const Suit cur = g.curSuit;
    const bool holdsCur = seatHoldsCurrent();
    // 2. The seat's low card over dummy's, not touching partner's: the top card from the hand
    // that led.
    if (e.declarerOnPlay && holdsCur && sideTest(e) && lowestCardOverDummyTop(true) &&
        !chosenCardTouchesPartner() && !seatSequenceMeetsPartnerTop() &&
        !isEquivalentDown(s(cur, 1), p(cur, 1), cur) && resumeCard(true, decided)) {
        return;
    }
    // 3.1 Early, partner's ace and length facing the seat's ten-jack: lead low there.
    if (!g.levelBasic && e.tricks < 5 && e.level <= '5' && p(t, 3) != kNoCard && n8 > 8 &&
        sidePlannedTrumpSuit() && pickSuitTenJackFacingAceLong() && leadLowInChosen(decided)) {
        return;
    }
    // 3.2 Partner's small trumps: the seat's card in the suit partner is void in.
    if (!g.levelBasic && p(t, 1) != kNoCard && sidePlannedTrumpSuit() &&
        partnerLacksCardAtCount() && p(t, holdingLength(e.partner, t)) <= kNine) {
        const Suit v = suitPartnerVoidSeatHolds();
        if (inSuitRange(v) && v != t && out(v, 8) == kNoCard &&
            (!e.opponentsHoldTrumps || e.level < '6')) {
            g.curSuit = v;
            seatCardInCurrent(decided);
            return;
        }
    }
    // 3.3 Five trump honours between the hands and the seat's ace over partner's singleton:
    // the seat's lowest trump beside partner's K-J over the bid suit, else cash the ace. The
    // lowest trump sits at the slot of the acting hand's trump count, which is declarer's while
    // dummy is on play: a dummy without a trump there cashes the ace.
    if (flagEClear() && countHighTrumpsWithPartner() == 5 && out(t, 2) == kNoCard &&
        isRankAccountedForIn(cur, kNine) && findSuitPartnerSingletonAce()) {
        const Suit c = g.chosenSuit;
        if (out(c, 1) == kNoCard && findSingletonSideSuit(true) == 0) {
            if (topTrumpBeatsOpponents(true) && partnerKingJackOverBidSuit() &&
                seatTrumpCount() > 0 && seatLowestTrump(e) != kNoCard) {
                playLowestTrump(e, decided);
                rememberMemoSuit(t);
            } else {
                commitSuit(c, decided);
            }
            return;
        }
    }
    if (g.levelAdvanced) {
        // 3.4a A suit to cash, the seat's top trump ten or better: the top card from the hand
        // that led.
        if (holdsCur && e.declarerOnPlay && sidePlannedTrumpSuit() && e.opponentsHoldTrumps &&
            !lowestCardOverDummyTop(true) && findSuitToCash() && s(t, 1) > kTen) {
            if ((d(t, 2) != kNoCard || d(t, 1) < s(t, 1)) &&
                (p(t, 3) != kNoCard || p(t, 2) == kNoCard || s(t, 2) == kNoCard ||
                 !isEquivalentUp(s(t, 1), p(t, 2))) &&
                ourSideHoldsTopCards(false) && resumeCard(true, decided)) {
                return;
            }
        }
        // 3.4b An opponent shown out, a long suit to set up: the side-card rules with it
        // remembered, unless eight trumps with the top trumps nearly all ours.
        if (holdsCur && e.declarerOnPlay && sidePlannedTrumpSuit() && e.opponentsHoldTrumps &&
            !lowestCardOverDummyTop(true) && opponentShowedOutOfCurrentSuit() && findSuitToCash()) {
            const Suit longSuit = chooseLongSuitToEstablish();
            const bool keepGoing = n8 == 8 && acting(t, 5) != kNoCard && acting(t, 6) == kNoCard &&
                                   out(t, 4) == kNoCard && out(t, 1) > kJack &&
                                   countHighTrumpsWithPartner() == 4;
            if (inSuitRange(longSuit) && !keepGoing) {
                g.chosenSuitMemo = longSuit;
                chooseDeclarerSideCard(decided);
                g.playRuleFlagB = 0;
                return;
            }
        }
    }
    // 3.5a Early, a Q-x-x four-card fit: the top card, planned for the seat.
    if (g.levelAdvanced && e.tricks < 5 && sidePlannedTrumpSuit() && e.level <= '4' &&
        findQueenThirdLongSuit() && commitChosen(decided)) {
        g.planSuit = g.chosenSuit;
        g.planSeat = e.seat;
        g.planFlag = 1;
        return;
    }
    // 3.5b The last trump out and partner able to win elsewhere: draw it.
    if (holdsCur && topTrumpBeatsOpponents(false) &&
        (partnerCanWinElsewhere(false) || partnerCanFollowBelowTopCard()) && sideTest(e) &&
        !opponentsWouldSetWith(1, false) && trumpsAllOut(1) && planSuitFromFlags(false)) {
        commitSuit(t, decided);
        return;
    }
    // 3.5c The last trump out with a master sequence in a side suit: the cashing play.
    if (g.playMemoSuitC > 0 && holdsCur && !opponentsWouldSetWith(1, false) && sideTest(e) &&
        ourSideHasMasterSequence() && trumpsAllOut(1) && planSuitFromFlags(false) && cur != t) {
        chooseCashingPlay(decided);
        return;
    }
    // 3.5d 1. The contract at risk early: lead low in partner's void beside a solid side suit.
    if (sideTest(e) && e.tricks < 5 && g.levelAdvanced && opponentsWouldSetWith(1, false) &&
        !lowestCardOverDummyTop(true) && sidePlannedTrumpSuit() &&
        ourSideDealtTopHonours(cur, false) && !isRankAccountedForIn(cur, kTen) &&
        findSuitPartnerCanWin()) {
        const Suit c = g.chosenSuit;
        if (p(c, 1) != kNoCard && p(c, 1) <= kNine && findSideSuitWithAceKingQueen() &&
            pickSuitPartnerIsVoidIn() && leadLowInChosen(decided)) {
            g.planSuit = g.chosenSuit;
            g.planSeat = e.seat;
            g.planFlag = 1;
            return;
        }
    }
    if (flagEClear()) cashingPlanRules(e, decided);
}

// Step y: which trump, and when to hand the lead to partner's long suit.
void stepY(const DeciderEntry& e, Flag& decided) {
    if (decided) return;
    sharedGlobal().chosenSuit = e.trumps;
    if (trumpChoiceRules(e, decided)) return;
    if (cardInSuitRules(e, decided)) return;
    leadHandOverRules(e, decided);
}

// Step t: the last leads before the planned suit's card.
void stepT(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided) return;
    const Suit t = e.trumps;
    g.curSuit = t;
    g.chosenSuit = t;
    const Flag keptA = g.playRuleFlagA;
    // 3. Partner's ace over the seat's queen with the king gone: lead low in that suit.
    if (g.levelAdvanced && e.level <= '5' && findQueenUnderPartnerAceAfterKing() &&
        leadLowInChosen(decided)) {
        return;
    }
    // 4. Early, the contract safe: a low doubleton towards partner's queen second.
    if (g.levelAdvanced && e.tricks < 5 && sidePlannedTrumpSuit() && e.oursLonger &&
        !opponentsWouldSetWith(1, false) &&
        !(opponentsWouldSetWith(2, false) && findSuitPartnerShortOrLow()) &&
        findLowDoubletonOppositeQueenSecond() && leadLowInChosen(decided)) {
        return;
    }
    // 5. Back to trumps, partner's rule flag as it was.
    g.chosenSuit = t;
    g.playRuleFlagA = keptA;
    // 6. Partner on play with the longer trumps: lead low in the remembered side suit.
    if (!e.declarerOnPlay && e.trumpFit > 8 && holdingLength(e.dummy, t) < seatTrumpCount() &&
        memoFlag() && memoIsSideSuit(e) && s(memoSuit(), 1) != kNoCard) {
        leadLowIn(memoSuit(), decided);
    }
}

}  // namespace

void runTrumpChoiceRules(const DeciderEntry& e, Flag& decided) {
    stepX(e, decided);
    stepY(e, decided);
}

void runLastLeadRules(const DeciderEntry& e, Flag& decided) {
    stepT(e, decided);
}

void runClosingRules(const DeciderEntry& e, Flag& decided) {
    runTrumpChoiceRules(e, decided);
    runLastLeadRules(e, decided);
}

}  // namespace suit_decider
