#include "engine/play/north_play/declarer_early_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/claims.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_signal_marks.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_card/draw_trumps_rules.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_defence/declarer_rule_tests.h"
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/play/north_play/advanced_trump_leads.h"
#include "engine/play/north_play/declarer_suit_rules.h"
#include "engine/play/north_play/early_rule_blocks.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/north_play/early_rule_planners.h"
#include "engine/play/north_play/early_rule_tests.h"
#include "engine/play/north_play/establish_suit_rules.h"
#include "engine/play/north_play/suit_to_cash.h"
#include "engine/play/notrump/declarer_lead_group12_finders.h"
#include "engine/play/notrump/suit_tests.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_card::noteChosenSuit;

using declarer_card::chooserInCurrent;
using declarer_card::commitTop;
using declarer_card::lowestOfChosen;
using declarer_card::topOfCurrent;

Rank s(Suit suit, int slot) { return seatRankIn(suit, slot); }
Rank p(Suit suit, int slot) { return partnerRankIn(suit, slot); }
Rank out(Suit suit, int slot) { return playedRank(suit, slot); }
Rank eval(Suit suit, int slot) { return dealtRankIn(suit, slot); }

void setPlan(Seat seat, Suit suit, Flag flag) {
    AGlobal& g = sharedGlobal();
    g.planSeat = seat;
    g.planSuit = suit;
    g.planFlag = flag;
}

// The first side suit where the seat's only card is the king, fewer than seven cards of it
// with dummy: chosenSuit.
bool chooseSuitSingletonKing() {
    const Suit suit = findSuitSingletonKing();
    if (suit == kNoSuit) return false;
    sharedGlobal().chosenSuit = suit;
    return true;
}

// What the rows read once on entry.
struct Early {
    Seat seat = kNoSeat;
    Seat partner = kNoSeat;
    Suit trumps = kNoSuit;
    Suit lastSuit = kNoSuit;  // L: the suit of the last trick's winning card
    int tricks = 0;
    bool declarer = false;
    char level = '0';
};

enum class Next { Return, BlockP, BlockS, BlockB, BlockC };

// Block T: drawing trumps.
Next drawingTrumps(const Early& e, Flag& decided, Flag& skipToFallback, Flag& skipToLateSteps) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;

    // T1. Time to draw trumps with one trick to spare at the Advanced level: the early
    // establishing rules decide, or only the fallback modules remain.
    if (g.levelAdvanced && isTimeToDrawTrumps() && opponentsWouldSetWith(1, false)) {
        earlyEstablishRules(decided);
        if (!decided) skipToFallback = 1;
        return Next::Return;
    }
    // T2. Trumps to draw and the tricks counted: the Advanced trump leads decide, or only the
    // fallback modules remain.
    if (e.level <= '5' && g.drawTrumpsFlag && claimableByCount()) {
        advancedTrumpLeadRules(decided);
        if (!decided) skipToFallback = 1;
        return Next::Return;
    }
    // T3. Time to draw trumps without the tricks counted: set up the suit to establish first.
    if (e.level <= '5' && (g.drawTrumpsFlag || isTimeToDrawTrumps()) && !claimableByCount() &&
        chooseSuitToEstablish()) {
        const Suit x = g.chosenSuit;
        g.chosenSuitMemo = x;
        commitTop(x, decided);
        return Next::Return;
    }
    if (!g.drawTrumpsFlag) return Next::BlockP;

    // T4. The master trump, partner out of trumps and the left-hand opponent too: cash the
    // seat's singleton king of a short side suit and plan it.
    if (g.curSuit == t && holdsMasterCard() && pickSideSuitSeatIsVoidIn() && g.chosenSuit != t &&
        g.trumpSafetyFlag && !isRankAccountedFor(kJack) && lhoVoidInTrumps() &&
        p(t, 1) == kNoCard && chooseSuitSingletonKing()) {
        const Suit x = g.chosenSuit;
        commitTop(x, decided);
        setPlan(e.seat, x, 0);
        return Next::Return;
    }
    // T5. The seat's own plan in a suit where it holds the bare master: cash it from the
    // leader's hand.
    if (g.chosenSuitMemo == 0) {
        g.curSuit = g.planSuit;
        const Suit plan = g.planSuit;
        if (inSuitRange(plan) && g.planSeat == e.seat && !g.planFlag && s(plan, 2) == kNoCard &&
            holdsMasterCard() && pickSideSuitSeatIsVoidIn() && g.chosenSuit != t &&
            g.trumpSafetyFlag && !isRankAccountedFor(kJack) && lhoVoidInTrumps() &&
            p(t, 1) == kNoCard && topOfCurrent(decided)) {
            return Next::Return;
        }
    }
    // T6. Partner out of trumps: the suit to cash, its top card when the seat's top card
    // touches partner's sequence opposite dummy, else the card by the holding.
    if (findSuitToCashOrEstablish(false) && p(t, 1) == kNoCard) {
        const Suit x = g.chosenSuit;
        g.curSuit = x;
        if (g.dummyLetter == partnerLetter() && topTouchesPartnerSequence()) {
            commitTop(x, decided);
        } else {
            chooserInCurrent(decided);
        }
        return Next::Return;
    }
    // T7. Nothing else: a remembered trump plan goes to the fallback modules; with an opponent
    // out of trumps, draw or cash; else on to the late steps.
    if (g.playRuleFlagB && g.chosenSuitMemo == t) {
        skipToFallback = 1;
    } else if (sideHasSuitFlag()) {
        drawTrumpOrCashRule(decided);
    }
    if (decided) return Next::Return;
    g.curSuit = e.lastSuit;
    skipToLateSteps = 1;
    return Next::Return;
}

// Block P: the plan held from earlier tricks.
Next heldPlan(const Early& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit plan = g.planSuit;
    const std::int32_t target = g.planTrickTarget;
    const bool seatsPlan = g.planSeat == e.seat;

    // P1. The trump ace gone early with seven trumps: the seat's queen, now master.
    if (out(t, 1) == kAce && out(t, 5) == kNoCard && target <= 7 && eval(t, 6) != kNoCard &&
        s(t, 1) == kQueen && plan == t && seatsPlan && !g.planFlag) {
        commitTop(t, decided);
        return Next::BlockS;
    }
    // P2. The seat's plan suit that partner is void in, partner's long suit not ready: lead the
    // lowest trump and hand the trump plan to partner.
    std::int32_t longSuit = 0;
    if (inSuitRange(plan) && seatsPlan && s(plan, 1) != kNoCard && p(plan, 1) == kNoCard &&
        partnerLongSuitsPattern(longSuit)) {
        const Suit x = longSuit;
        g.chosenSuit = x;
        if (s(t, 2) != kNoCard && out(x, 3) != kNoCard && p(x, 5) != kNoCard &&
            lengthWithDummyOf(x) >= 7 && !ourSideHoldsTopCards(true) &&
            findSuitWithMasterForPlay(t) == 0 && eval(x, 1) == kNoCard && target >= 9 &&
            g.trumpSafetyFlag && topTrumpBeatsOpponents(true)) {
            g.chosenSuit = t;
            g.chosenCardIndex = trumpHeldCount();
            g.planSuit = t;
            g.planSeat = e.partner;
            g.playRuleFlagB = 0;
            decided = 1;
            return Next::Return;
        }
    }
    if (!inSuitRange(plan) || !seatsPlan || s(plan, 1) == kNoCard) return Next::BlockS;

    // P3a. The last trump out, the seat without the plan suit's master but partner with two
    // winners and the contract safe: follow the plan when the side holds its top cards, else
    // drop it.
    if (!holdsMasterInSuit(plan) && trumpsAllOut(1) && !trumpControlTest() &&
        partnerWinnersAtLeast(2) && wouldMakeContractWith(3)) {
        g.chosenSuit = plan;
        if (ourSideHoldsTopCards(true) && s(plan, 1) != kNoCard) {
            northDeclarerSuitRules(decided);
        } else {
            resetPlayTargets(1);
        }
        return Next::BlockS;
    }
    // P3b. Declarer long in trumps, partner's A-K-Q-x-x(-x) beside: go on drawing trumps.
    const Suit c = g.curSuit;
    const Suit longest = g.countedLongestSuit;
    const bool trumpsHalfDrawn = (out(t, 7) != kNoCard && out(t, 2) >= kQueen) ||
                                 (out(t, 4) != kNoCard && out(t, 1) >= kQueen);
    if (c == t && !g.planFlag && s(t, 3) >= kNine && trumpsHalfDrawn && p(t, 1) >= kJack &&
        p(t, 2) <= kEight && e.declarer && trumpHeldCount() > dummyTrumpCount() &&
        g.trumpSafetyFlag && inSuitRange(longest) && out(longest, 1) == kNoCard && longest != c &&
        p(longest, 5) != kNoCard && p(longest, 1) >= kKing && p(longest, 2) == kQueen &&
        p(longest, 4) == kEight && s(longest, 1) >= kKing && s(longest, 2) == kTen &&
        s(longest, 3) != kNoCard && findSuitWithMaster(true, true) && g.chosenSuit == longest) {
        commitTop(c, decided);
        return Next::BlockS;
    }
    // P3c. Below the slam level, dummy's master trump and partner's long suit headed by the
    // queen after the right-hand opponent bid: draw trumps and drop the plan.
    if (e.level <= '5' && e.tricks <= 4 && c == t && g.planFlag && plan != t && e.declarer &&
        plan == longest && p(plan, 5) != kNoCard && p(plan, 2) == kQueen && s(plan, 2) == kNoCard &&
        p(plan, 4) == kTen && out(plan, 1) >= kKing && out(plan, 4) != kNoCard &&
        lastOpponentBidByRho() && !trumpControlTest() && dummyHoldsMasterInTrumps() &&
        s(t, 2) != kNoCard && p(t, 2) != kNoCard && isEquivalentDown(p(t, 1), s(t, 1) + 2, t)) {
        commitTop(t, decided);
        resetPlayTargets(1);
        return Next::BlockS;
    }
    // P3d. Below the slam level, declarer with four trump honours and the plan marked: the
    // trumps are remembered and the side's card rules decide.
    if (e.level <= '5' && e.tricks <= 4 && c == t && g.planFlag && plan != t && e.declarer &&
        countHighTrumpsWithPartner() >= 4 && !trumpControlTest() && !opponentShowedOutOf(plan) &&
        !sideHasSuitFlag()) {
        g.chosenSuitMemo = t;
        resetPlayTargets(1);
        g.playRuleFlagC = 1;
        chooseDeclarerSideCard(decided);
        return Next::BlockS;
    }
    // P3e. Otherwise the rules of the plan suit decide.
    northDeclarerSuitRules(decided);
    return Next::BlockS;
}

// Block S: after the plan, in a small slam with ten trumps.
Next afterPlan(const Early& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided) return Next::Return;
    g.curSuit = e.lastSuit;
    const Suit l = e.lastSuit;
    const Suit t = e.trumps;
    const std::int32_t target = g.planTrickTarget;
    const bool plannedRun = g.levelAdvanced && target >= 9 && g.playMemoSuitC > 0 &&
                            sidePlannedCurrentSuit() && !competitiveLedSuitTest();
    // S1. Trumps won the last trick with one out: the seat's master trump first when the side
    // still holds a master singleton worn down to its last rounds.
    if (plannedRun && l == t && findMasterSingletonSuit() && out(g.chosenSuit, 8) != kNoCard &&
        holdsMasterCard() && trumpsAllOut(1) && topOfCurrent(decided)) {
        return Next::Return;
    }
    // S2. Otherwise, in trumps, cash the master singleton.
    if (plannedRun && g.curSuit == t && findMasterSingletonSuit()) {
        commitTop(g.chosenSuit, decided);
        return Next::BlockC;
    }
    // S3. A small slam with ten trumps, in trumps: cash the six-card suit headed by the king
    // over partner's low doubleton.
    if (g.levelAdvanced && e.level == '6' && target == 10 && g.curSuit == t &&
        g.playMemoSuitC > 0 && sidePlannedCurrentSuit() && pickAceKingNineSixCardSuit()) {
        commitTop(g.chosenSuit, decided);
        return Next::BlockC;
    }
    const bool slamTenTrumps = e.level == '6' && g.planTrickTarget == 10 &&
                               g.playMemoSuitC > 0 && inSuitRange(l) && l == g.chosenSuitMemo;
    // S4. The remembered suit won the last trick and the seat holds its ace or king: cash the
    // suit already chosen. A chosen suit the seat holds no card of is nothing to cash, and the
    // rule does not apply.
    if (g.levelAdvanced && slamTenTrumps && s(l, 1) >= kKing && s(g.chosenSuit, 1) != kNoCard) {
        commitTop(g.chosenSuit, decided);
        return Next::BlockC;
    }
    // S5. The same with the seat's nine on top: its card in the suit.
    if (slamTenTrumps && s(l, 1) == kNine && chooserInCurrent(decided)) return Next::Return;
    return Next::BlockB;
}

// Block C: carrying on with trumps; block Z closes.
void trumpContinuation(const Early& e, Flag& decided, Flag& skipToFallback) {
    AGlobal& g = sharedGlobal();
    if (decided) return;
    const Suit t = e.trumps;
    const Suit c = g.curSuit;
    const Suit l = e.lastSuit;
    const Suit est = g.establishSuit;
    const std::int32_t target = g.planTrickTarget;
    const bool flagB = g.playRuleFlagB != 0;

    // C1. Trump control lost with one out: mark the honour-jack-nine suit to establish for the
    // side and play on in trumps.
    if (c == t && flagB && s(t, 2) != kNoCard && trumpControlTest() && trumpsAllOut(1) &&
        onlyOneSideSuitLeft(false) && t != est && findHonourJackNineSuit() &&
        g.chosenSuit == est && lacksMasterOutsideSuit(est, false)) {
        g.curSuit = est;
        markSuitSignalledBySide();
        g.curSuit = t;
        chooserInCurrent(decided);
        return;
    }
    // C2. The same with the king of a seven-card suit to set up and two tricks to spare: trumps.
    if (c == t && flagB && trumpControlTest() && trumpsAllOut(1) && inSuitRange(est) &&
        s(est, 2) == kKing && !isRankAccountedForIn(est, kQueen) && target <= 8 &&
        sideLengthInSuit(est) >= 7 && opponentsWouldSetWith(2, false)) {
        g.curSuit = t;
        chooserInCurrent(decided);
        return;
    }
    // C3. The same with a suit to establish that the seat holds: its rules decide.
    if (c == t && flagB && trumpControlTest() && trumpsAllOut(1) && inSuitRange(est) &&
        s(est, 1) != kNoCard) {
        northEstablishSuitRules(decided);
        return;
    }
    // C4. Early, partner void in the suit with trumps to ruff and no master anywhere: lead it.
    // The chooser's card stands in the chosen slot, and the lead's commit plays the chosen
    // suit and slot: the cursor needs no card here.
    if (c != t && inSuitRange(c) && e.tricks <= 5 && flagB && g.trumpSafetyFlag && target >= 9 &&
        !trumpControlTest() && p(c, 1) == kNoCard && p(t, 1) != kNoCard &&
        !holdsMasterInAnySuit(true) && !findKingOverPartnerQueenSuit() &&
        chooseLowestOrTopInSuit() != 0) {
        if (s(c, 2) != kNoCard && p(t, 3) != kNoCard) g.chosenSuitMemo = c;
        g.playRuleFlagB = 0;
        decided = 1;
        return;
    }
    // C5. The tricks counted and an honour of a long side suit still out: lead it towards the
    // long hand, and remember it.
    if (claimableByCount() && findSuitOpponentsHoldHonour()) {
        const Suit x = g.chosenSuit;
        const bool seatLong = s(x, 5) != kNoCard && p(x, 1) >= kJack && p(x, 3) == kNoCard &&
                              !holdsMasterInAnySuit(true) && topTrumpBeatsOpponents(false);
        const bool partnerLong = !seatLong && p(x, 5) != kNoCard && s(x, 1) >= kJack &&
                                 s(x, 3) == kNoCard && ourSideHoldsTopTrumps() &&
                                 !findKingOverPartnerQueenSuit();
        if (out(x, 1) == kNoCard && out(t, 4) != kNoCard && p(x, 1) != kAce && s(x, 1) != kAce &&
            (seatLong || partnerLong)) {
            g.chosenSuit = x;
            if (p(x, 5) != kNoCard && s(x, 1) >= kJack) {
                commitPlayDecision(decided);
            } else {
                lowestOfChosen(decided);
            }
            noteChosenSuit(x);
            g.playRuleFlagB = 0;
            return;
        }
    }
    // C6. A slam with the last trump out and one trick from defeat: the trump plan decides.
    if (e.level >= '6' && s(t, 1) != kNoCard && g.playRuleFlagC && !trumpControlTest() &&
        trumpsAllOut(1) && opponentsWouldSetWith(1, false)) {
        planTrumpPlay(decided);
        return;
    }
    // C7. The remembered side suit nearly run, the seat's singleton of it under partner's
    // cards and the queen third of trumps: the trump plan decides.
    const Suit memo = g.chosenSuitMemo;
    if (inSuitRange(memo) && memo != t && memo == c && s(memo, 1) != kNoCard &&
        s(memo, 2) == kNoCard && p(memo, 2) != kNoCard && s(t, 3) == kQueen &&
        g.suitChoiceFlags[1] && out(memo, 8) != kNoCard && ourSideHoldsTopCards(false) &&
        pickSideSuitSeatIsVoidIn()) {
        g.suitChoiceFlags[1] = 0;
        g.playRuleFlagC = 1;
        planTrumpPlay(decided);
        return;
    }
    // C8. Seven trumps, the left-hand opponent's suit, partner void to ruff: play the suit.
    if (e.level <= '5' && target <= 7 && lastOpponentBidByLho() && trumpControlTest() &&
        p(t, 1) != kNoCard && inSuitRange(c) && p(c, 1) == kNoCard && out(t, 4) == kNoCard &&
        out(c, 9) == kNoCard && lengthWithDummy() <= 6 && !opponentShowedOutOf(c) &&
        findVoidForRuff() && !ourSideHoldsTopCards(true) && chooserInCurrent(decided)) {
        return;
    }
    // C9. Eight trumps in control, partner short in the seat's low suit and the seat void where
    // partner holds low cards: play the suit for a ruff.
    if (e.level <= '5' && target <= 8 && !trumpControlTest() && c != t && inSuitRange(c) &&
        p(t, 1) != kNoCard && s(t, 1) != kNoCard && p(c, 2) == kNoCard && s(c, 3) != kNoCard &&
        s(c, 1) <= kTen && out(c, 5) == kNoCard && lengthWithDummy() <= 7 &&
        !opponentShowedOutOf(c) && !ourSideHoldsTopCards(false) && pickSideSuitSeatIsVoidIn()) {
        const Suit x = g.chosenSuit;
        if (p(x, 2) != kNoCard && p(x, 1) <= kNine && chooserInCurrent(decided)) return;
    }
    // C10. A grand slam, or one trick from defeat, with trumps nearly drawn and an opponent out:
    // set up the four-card suit headed by the queen third.
    if ((e.level == '7' || opponentsWouldSetWith(1, false)) && c == t && target <= 8 &&
        !trumpControlTest() && p(t, 1) != kNoCard && s(t, 1) != kNoCard &&
        out(t, 7) != kNoCard && out(t, 8) == kNoCard && opponentShowedOutOf(t) &&
        planFourCardQueenThirdSuit()) {
        commitTop(g.chosenSuit, decided);
        return;
    }
    // C11. Below the slam with two honour trumps in each hand, the seat down to two suits:
    // switch to the other suit of the seat's pair. The planned suit's card when the plan flags
    // name an untouched suit partner holds at most two of, else low in the new suit.
    if (e.level <= '5' && !opponentsWouldSetWith(1, false) && target >= 8 && s(t, 2) >= kJack &&
        p(t, 2) >= kJack && switchToSecondPlannedSuit()) {
        if (planSuitFromFlags(0) && out(g.curSuit, 1) == kNoCard && p(g.curSuit, 3) == kNoCard &&
            chooseLowestOrTopInSuit() != 0) {
            const Suit planned = g.curSuit;
            decided = 1;
            g.playRuleFlagB = 0;
            g.chosenSuitMemo = planned;
            g.suitChoiceFlags[1] = 1;
            g.planSuit = planned;
            g.planSeat = e.seat;
            return;
        }
        lowestOfChosen(decided);
        return;
    }

    // Z1. Small slam with eight trumps: partner ruffs the suit led through, planned for the
    // seat. The seat's trumps are read before partner's are counted: that count recounts the
    // acting hand, which with dummy on play would change the seat's count.
    const auto moreTrumpsThanPartner = [] {
        const std::int32_t held = trumpHeldCount();
        return held > partnerTrumpCount();
    };
    if (l != t && e.level == '6' && target == 8 && findSuitToLeadThrough() &&
        moreTrumpsThanPartner() && p(t, 2) <= kNine && p(t, 3) != kNoCard &&
        ourSideHoldsTopTrumps() && pickSuitRuffByPartner()) {
        const Suit x = g.chosenSuit;
        commitTop(x, decided);
        setPlan(e.seat, x, 1);
        g.playRuleFlagB = 0;
        g.chosenSuitMemo = x;
        return;
    }
    // Z2. Below the slam with eight trumps, one trump honour out and two tricks from defeat,
    // partner's long suit running: draw trumps, the top one when the seat's is higher.
    // Partner's long suit is answered into chosenSuit, where it stays when a later test fails.
    std::int32_t partnersLong = kNoSuit;
    const bool partnersSuit =
        l != t && e.level <= '5' && target == 8 && partnerLongSuitsPattern(partnersLong);
    if (partnersSuit) g.chosenSuit = partnersLong;
    if (partnersSuit && partnerHoldsMasterIn(partnersLong)) {
        const Rank h = s(t, 1);
        if (partnerHonoursAllWinChosen() && missingTrumpHonours() == 1 && trumpControlTest() &&
            h != kNoCard && (h >= kTen || p(t, 1) >= kTen) && opponentsWouldSetWith(2, false)) {
            g.chosenSuit = t;
            if (p(t, 1) < h) {
                commitTop(t, decided);
            } else {
                lowestOfChosen(decided);
            }
            return;
        }
    }
    // Z3. A slam with eight trumps, two rounds drawn: the short suit with two honours, low
    // under a high honour, and the trumps remembered.
    if (e.tricks <= 2 && l == t && e.level >= '6' && target == 8 && g.trumpSafetyFlag &&
        out(t, 4) == kNoCard && out(t, 3) != kNoCard && out(t, 1) >= kQueen &&
        countHighTrumpsWithPartner() == 4 && isRankAccountedFor(kNine) && cardAfterCountIsLast() &&
        findTwoSideSuitsWithTopHonours() && pickShortSuitWithTwoHonours(7)) {
        const Suit x = g.chosenSuit;
        if (s(x, 1) < kQueen) {
            g.chosenCardIndex = heldCountOfChosenSuit();
        } else {
            commitPlayDecision(decided);
        }
        g.playMemoL = t;
        decided = 1;
        return;
    }
    // Z4. A slam with eight trumps, four drawn: cash the master where partner is void.
    if (e.tricks <= 5 && l == t && e.level >= '6' && target == 8 && g.trumpSafetyFlag &&
        out(t, 5) == kNoCard && out(t, 4) != kNoCard && out(t, 2) >= kJack &&
        countHighTrumpsWithPartner() == 3 && isRankAccountedFor(kNine) &&
        partnerLacksCardAtCount() && findTwoSideSuitsWithTopHonours() &&
        pickSuitPartnerIsVoidIn() && holdsMasterInSuit(g.chosenSuit)) {
        g.playMemoL = t;
        commitTop(g.chosenSuit, decided);
        return;
    }
    // Z5. Five-level with eight trumps and none drawn: it is time to draw them.
    if (e.tricks <= 4 && l != t && e.level == '5' && target == 8 && !g.trumpSafetyFlag &&
        out(t, 1) == kNoCard && countHighTrumpsWithPartner() == 3 &&
        findTwoSideSuitsWithTopHonours() && pickSuitPartnerIsVoidIn() &&
        holdsMasterInSuit(g.chosenSuit) && shouldDrawTrumps() && opponentsHoldHighTrump() &&
        !opponentShowedOutOf(t)) {
        g.drawTrumpsFlag = 1;
        return;
    }
    // Z6. Game with eight trumps after the right-hand opponent's bid, the left-hand opponent
    // marked with honours: lead from the king opposite partner's six-card suit.
    if (e.tricks <= 4 && l == t && e.level == '4' && target == 8 && g.trumpSafetyFlag &&
        out(t, 8) != kNoCard && countHighTrumpsWithPartner() == 2 && pickSuitPartnerIsVoidIn() &&
        !holdsMasterInSuit(g.chosenSuit) && nextCardIsSafe() && !opponentsHoldHighTrump() &&
        !opponentShowedOutOf(t) && opponentsWouldSetWith(3, false) && lastOpponentBidByRho() &&
        theirSeatMark() != kUnset && honourPointsPlayedBy(lhoSeatLetter()) >= 4 &&
        findKingOppositeSixCardSuit()) {
        commitTop(g.chosenSuit, decided);
        return;
    }
    // Z7. Game with eight trumps after two tricks, the seat having won the first in the plan
    // suit: lead low in the short suit with two honours towards partner's Q-J-10.
    const Suit led = g.ledCardSuit;
    if (g.levelAdvanced && e.tricks == 2 && l == t && e.level == '4' && target == 8 &&
        eval(t, 3) == kQueen && cardAfterCountIsLast() && out(t, 4) == kNoCard &&
        countHighTrumpsWithPartner() == 3 && inSuitRange(led) && led == g.planSuitCount &&
        s(led, 1) != kNoCard && p(led, 1) >= kKing && g.trickWinners[1] == e.seat &&
        opponentShowedOutOf(t) && opponentsWouldSetWith(4, false) &&
        pickShortSuitWithTwoHonours(8) && eval(g.chosenSuit, 3) == kQueen &&
        findQueenTenSuit(true) && chooseLowestCardOfChosenSuit()) {
        g.playRuleFlagB = 0;
        g.playMemoL = t;
        if (pickShortSuitWithTwoHonours(8)) {
            noteChosenSuit(g.chosenSuit);
            setPlan(e.seat, g.chosenSuit, 0);
        }
        if (findQueenTenSuit(true)) lowestOfChosen(decided);
        return;
    }
    // Z8. Nothing here: only the fallback modules remain.
    skipToFallback = 1;
}

}  // namespace

void northDeclarerEarlyRules(Flag& decided, Flag& skipToFallback, Flag& planPending,
                             Flag& skipToLateSteps) {
    AGlobal& g = sharedGlobal();
    if (decided || !inSeatRange(g.curSeat) || !inSuitRange(g.trumpSuit)) return;
    Early e;
    e.seat = g.curSeat;
    e.partner = partnerOf(g.curSeat);
    e.trumps = g.trumpSuit;
    e.lastSuit = g.lastTrickWinner.suit;
    e.tricks = completedTrickCount();
    e.declarer = isCurrentSeatDeclarer();
    e.level = g.callLevel;
    const Suit t = e.trumps;
    const Flag entryFlagA = g.playRuleFlagA;

    // A part score with eight trumps or fewer: a noted suit choice, a trick won by the
    // opponents, or a ruff after a show-out ends the trump plan.
    const Seat winner = g.lastTrickWinner.seat;
    if (!isGameContract() && !trumpsAccountedFor() && g.curSuit == t &&
        g.planTrickTarget <= 8 &&
        (g.suitChoiceFlags[2] || (winner != e.seat && winner != e.partner) ||
         (g.playRuleFlagB && opponentShowedOutOfCurrentSuit()))) {
        g.playRuleFlagB = 0;
        return;
    }
    // Live only with the trump plan on and trumps still out.
    if (!g.playRuleFlagB || g.playMemoH != 0 || trumpsAccountedFor()) return;

    Next next = drawingTrumps(e, decided, skipToFallback, skipToLateSteps);
    if (next == Next::Return) return;
    next = heldPlan(e, decided);
    if (next == Next::Return) return;
    next = afterPlan(e, decided);
    if (next == Next::Return) return;
    if (next == Next::BlockB) {
        const Suit t = e.trumps;
        if (e.declarer && !trumpControlTest() && trumpsAllOut(1) && findSuitToCash() &&
            chosenSuitPartnerThirdCard(true) && g.chosenSuit == g.countedLongestSuit &&
            longSuitAndTrumpsMakeContract()) {
            // B1. The last trump out and partner's long suit to run with the contract there:
            // lead low in trumps.
            g.chosenSuit = t;
            if (lowestOfChosen(decided)) return;
        } else if (g.curSuit != t && g.levelAdvanced && p(t, 1) != kNoCard &&
                   p(t, 2) == kNoCard && pickPartnerVoidSuitToRuff()) {
            // B2. Partner's singleton trump and a void in the suit to play: cash it for the
            // ruff to follow.
            commitTop(g.chosenSuit, decided);
        } else if (inSuitRange(g.planSuit) && g.planSeat == e.seat) {
            // B3. A plan of the seat's own is held for the root's middle block.
            planPending = 1;
        } else if (runSlamAdvancedAndMemoBlocks(decided, skipToFallback, entryFlagA)) {
            // B4. The slam, Advanced-level and remembered-suit rules.
            return;
        }
    }
    trumpContinuation(e, decided, skipToFallback);
}
