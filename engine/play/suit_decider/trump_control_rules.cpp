// The suit decider's trump-control rules while trumps are the suit being established: whether
// declarer cashes or leads trumps, leads towards partner's trump honours or plays partner's
// long suit or a suit for a ruff first.
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/honours.h"
#include "engine/play/support/defence_patterns.h"
#include "engine/core/global.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/north_defence/declarer_suit_choice_tests.h"
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/play/north_play/suit_to_cash.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/planned_suit/planned_suit_predicates.h"
#include "engine/play/suit_decider/decider_entry.h"
#include "engine/play/suit_decider/decider_holding_tests.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace suit_decider {

namespace {

// The seat's lowest card of curSuit clears dummy's top card and our top cards beat theirs.
bool approachTests() { return lowestCardOverDummyTop(true) && bothTopsOverOpponents(); }

struct Control {
    const DeciderEntry& e;
    Suit t;
    bool trumpsToEstablish;  // establishSuit is the trump suit
    bool declarerLong;       // declarer on play with more trumps than dummy
};

// Where step i hands on: to step j, or out of the stage.
enum class AfterI { StepJ, Done };

// Rule 5 of step i: partner's long suit headed by the king, the seat's trumps under partner's
// top trump: play the long suit, remembered for the side.
void partnersLongKingSuit(Suit q, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    bool lastItem = true;
    if (s(q, 1) == kNoCard && s(t, 1) != kNoCard) {
        // Void in the suit with a trump: the seat's own card first.
        lastItem = !seatCardInCurrent(decided);
        if (lastItem) g.curSuit = q;
    } else if (s(q, 1) == kNoCard) {
        g.curSuit = q;
    } else {
        g.curSuit = q;
        // The queen opposite partner's king and length, partner holding a trump: the queen.
        if (s(q, 1) == kQueen && p(t, 1) != kNoCard) {
            commitSuit(q, decided);
            lastItem = false;
        }
    }
    if (lastItem) seatCardInCurrent(decided);
    g.chosenSuitMemo = q;
}

// Step i: the seat's and partner's honours in the current suit, partner's long suit, a suit for
// partner's ruff.
AfterI stepI(const Control& x, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const DeciderEntry& e = x.e;
    const Suit t = x.t;
    g.chosenSuit = t;
    const Suit cur = g.curSuit;
    const Suit q = g.countedLongestSuit;
    const Suit m = memoSuit();

    // 1. The king second over partner's queen: the seat's own card.
    if (e.declarerOnPlay && x.trumpsToEstablish && s(cur, 2) == kKing && x.declarerLong &&
        e.opponentsHoldTrumps && p(cur, 1) == kQueen && seatCardInCurrent(decided)) {
        return AfterI::Done;
    }
    // 2. The first trick, five trump honours and nine trumps: cash the top of the suit to
    // establish and plan it for the seat.
    if (e.level <= '5' && e.tricks == 1 && e.declarerOnPlay && x.trumpsToEstablish &&
        x.declarerLong && p(cur, 2) > kNine && p(cur, 4) == kNoCard && e.trumpFit == 9 &&
        countHighTrumpsWithPartner() == 5 && findSuitToEstablish()) {
        const Suit c = g.chosenSuit;
        commitPlayDecision(decided);
        g.playRuleFlagB = 0;
        g.planSuit = c;
        g.planSeat = e.seat;
        g.planFlag = 1;
        rememberMemoSuit(c);
        return AfterI::StepJ;
    }
    // 3. The queen under partner's king with partner's third card low: the top card from the
    // hand that led.
    if (e.declarerOnPlay && x.trumpsToEstablish && p(cur, 2) == kKing && x.declarerLong &&
        s(cur, 1) == kQueen && p(cur, 3) != kNoCard && p(cur, 3) < kTen &&
        e.opponentsHoldTrumps && resumeCard(true, decided)) {
        return AfterI::Done;
    }
    // 4. Ten trumps with both top ones high and a side suit remembered: lead low in trumps.
    if (e.declarerOnPlay && x.trumpsToEstablish && e.trumpFit > 9 && x.declarerLong &&
        bothTopsOverOpponents() && memoFlag() && memoIsSideSuit(e) && g.playRuleFlagB &&
        leadLowIn(t, decided)) {
        return AfterI::Done;
    }
    // 5. Partner's long suit headed by the king, none of it played.
    if (x.trumpsToEstablish && e.declarerOnPlay && g.trumpSafetyFlag && inSuitRange(q) &&
        q != t && out(q, 1) == kNoCard && p(q, 3) > kEight && p(q, 6) != kNoCard &&
        p(q, 2) == kKing && seatLowestTrump(e) < p(t, 1) && bothTopsOverOpponents()) {
        partnersLongKingSuit(q, decided);
        return AfterI::StepJ;
    }
    // 6. Partner's singleton in the remembered long suit the seat is void in, trumps drawn
    // with low ones: lead low in a suit to cash or set up.
    if (x.trumpsToEstablish && e.opponentsHoldTrumps && g.playRuleFlagE && inSuitRange(q) &&
        holdingLength(e.partner, q) == 1 && e.declarerOnPlay && s(q, 1) == kNoCard && q == m &&
        bothTopsOverOpponents()) {
        if (out(t, 2) != kNoCard && out(t, 1) <= kNine && g.trumpSafetyFlag &&
            isRankAccountedForIn(cur, kJack) && findSuitToCashOrEstablish(false) &&
            leadLowInChosen(decided)) {
            return AfterI::Done;
        }
    }
    // 7. Five trump honours early, the remembered long suit the seat is void in: the seat's
    // lowest card of a suit for partner's ruff.
    if (e.level <= '5' && e.tricks <= 3 && e.opponentsHoldTrumps && x.trumpsToEstablish &&
        countHighTrumpsWithPartner() == 5 && !g.playRuleFlagE && inSuitRange(q) && q == m &&
        e.declarerOnPlay && p(t, 1) != kNoCard) {
        const Suit r = firstSuitForPartnerRuff();
        if (inSuitRange(r) && r != m && s(m, 1) == kNoCard && q != t &&
            holdingLength(e.seat, r) > 0) {
            g.curSuit = r;
            g.chosenSuit = r;
            g.chosenCardIndex = holdingLength(e.seat, r);
            decided = 1;
            g.playRuleFlagB = 0;
            return AfterI::StepJ;
        }
    }
    // 8. Partner's remembered long suit the seat is void in, the seat's trumps under partner's
    // top trump: the seat's own card.
    if (e.opponentsHoldTrumps && x.trumpsToEstablish && inSuitRange(q) && q != t &&
        p(q, 1) > kEight && e.declarerOnPlay && s(q, 1) == kNoCard && q == m &&
        seatLowestTrump(e) < p(t, 1) && bothTopsOverOpponents() && seatCardInCurrent(decided)) {
        return AfterI::Done;
    }
    // 9. Our top trumps, the seat's low card over dummy's and partner's singleton: lead low in
    // trumps.
    if (e.opponentsHoldTrumps && x.trumpsToEstablish && e.declarerOnPlay && approachTests() &&
        ourSideHoldsTopCards(true) && s(cur, 2) != kNoCard && p(cur, 2) == kNoCard &&
        leadLowInChosen(decided)) {
        return AfterI::Done;
    }
    // 10. A small slam with five trump honours, partner's honour doubleton: lead low in a suit
    // partner is void in where the seat holds the master elsewhere, and plan it.
    if (e.level == '6' && x.trumpsToEstablish && e.declarerOnPlay &&
        countHighTrumpsWithPartner() == 5 && approachTests() && ourSideHoldsTopCards(true) &&
        s(cur, 3) != kNoCard && p(cur, 2) > kJack && p(cur, 3) == kNoCard &&
        switchToMasterSuitPartnerVoid()) {
        const Suit c = g.chosenSuit;
        if (s(c, 3) != kNoCard && p(c, 1) == kNoCard && leadLowInChosen(decided)) {
            g.playRuleFlagB = 0;
            rememberMemoSuit(c);
            g.planSuit = c;
            g.planSeat = e.seat;
            g.planFlag = 1;
        }
    }
    return AfterI::StepJ;
}

// Step j: leading trumps towards partner's honours, and a suit for partner's ruff.
void stepJ(const Control& x, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const DeciderEntry& e = x.e;
    const Suit t = x.t;
    if (decided) return;
    g.chosenSuit = t;
    const Suit cur = g.curSuit;

    // 1. Partner's touching honour doubleton: lead low in trumps towards it.
    if (e.opponentsHoldTrumps && x.trumpsToEstablish && e.declarerOnPlay && approachTests() &&
        ourSideHoldsTopCards(true) && s(cur, 3) != kNoCard && p(cur, 2) != kNoCard &&
        p(cur, 1) == p(cur, 2) + 1 && p(cur, 3) == kNoCard && leadLowInChosen(decided)) {
        return;
    }
    // 2. The trump ten second with the jack out and one trick from defeat: the seat's own card.
    if (x.trumpsToEstablish && e.opponentsHoldTrumps && out(t, 2) == kNoCard &&
        e.declarerOnPlay && s(t, 2) == kTen && g.trumpSafetyFlag &&
        !isRankAccountedForIn(cur, kJack) && lowestCardOverDummyTop(true) &&
        e.trumpFit <= 9 && opponentsWouldSetWith(1, false) && seatCardInCurrent(decided)) {
        return;
    }
    // 3. Below the slam with no long suit to run: lead low for partner's ruff.
    const auto ruffSuit = [&]() -> Suit {
        if (!findSuitToGiveRuff()) return kNoSuit;
        const Suit c = g.chosenSuit;
        if (c == t || out(c, 5) != kNoCard || s(c, 3) == kNoCard || seatHoldsMasterOf(c)) {
            return kNoSuit;
        }
        return c;
    };
    if (e.level <= '5' && e.opponentsHoldTrumps && x.trumpsToEstablish && e.declarerOnPlay &&
        bothTopsOverOpponents() && inSuitRange(ruffSuit())) {
        // a. Their low bid on the right, the ace and queen split between doubletons: lead low
        // in the suit partner is short or low in.
        if (handPlayEvaluation(true) == 0 && lastOpponentBidByRho() && !ourSideFlagF() &&
            theirLastBid(kCallLevel) <= '2' && aceQueenDoubletonsSplit() &&
            findSuitPartnerShortOrLow() && leadLowInChosen(decided)) {
            return;
        }
        // b. Else lead low in the suit for the ruff and plan it for the seat.
        const Suit c = ruffSuit();
        if (inSuitRange(c) && handPlayEvaluation(true) == 0 && leadLowIn(c, decided)) {
            g.planSuit = c;
            g.planSeat = e.seat;
            g.planFlag = 1;
            return;
        }
    }
    // 4. Below the slam with the trump ten third or better beside partner's low trumps: lead
    // low in the suit partner is void in beside the seat's blank ace, their bid suit.
    if (x.trumpsToEstablish && e.level <= '5' && cur == t && g.trumpSafetyFlag &&
        sidePlannedTrumpSuit() && s(t, 3) > kTen && p(t, 2) != kNoCard &&
        e.opponentsHoldTrumps && e.declarerOnPlay && p(t, 1) < kJack && approachTests() &&
        pickSideSuitSeatIsVoidIn() && p(g.chosenSuit, 1) <= kTen && findSuitWithBlankAce(true) &&
        !opponentShowedOutOf(g.chosenSuit) && out(g.chosenSuit, 9) == kNoCard &&
        pickSuitSeatSecondPartnerVoid() && lengthWithDummyOfChosen() <= 5 &&
        inSuitRange(g.chosenSuit) && theirHighestSuitBid() == strainChar(g.chosenSuit) &&
        leadLowInChosen(decided)) {
        // The plan notes ask the pickers again; the card led stays the answer.
        const Suit led = g.chosenSuit;
        const std::int32_t slot = g.chosenCardIndex;
        if (findSuitWithBlankAce(true)) g.planSuit = g.chosenSuit;
        if (pickSuitSeatSecondPartnerVoid()) g.planSeat = e.partner;
        g.planFlag = 1;
        g.chosenSuit = led;
        g.chosenCardIndex = slot;
    }
}

// Where step Al hands on: to the singleton-suit test, or out of the stage.
enum class AfterAl { StepAm, Done };

// Step Al: the seat's top trumps against partner's, leading towards them or cashing.
AfterAl stepAl(const Control& x, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const DeciderEntry& e = x.e;
    const Suit t = x.t;
    if (decided) return AfterAl::Done;
    g.chosenSuit = t;
    const Suit cur = g.curSuit;

    // 1. The trump ace opposite partner's king-jack and more, none played: lead low in trumps
    // towards partner.
    if (x.trumpsToEstablish && e.opponentsHoldTrumps && out(t, 1) == kNoCard &&
        e.declarerOnPlay && approachTests() && s(t, 1) == kAce && e.trumpFit > 8 &&
        !g.trumpSafetyFlag && p(t, 1) == kKing && p(t, 2) == kJack && p(t, 3) != kNoCard &&
        leadLowIn(t, decided)) {
        return AfterAl::Done;
    }
    // 2. The seat's top card and partner's not touching: the top card from the hand that led.
    if (e.opponentsHoldTrumps && x.trumpsToEstablish && e.declarerOnPlay &&
        !isEquivalentUp(s(cur, 1), p(cur, 1)) && approachTests() && resumeCard(true, decided)) {
        return AfterAl::Done;
    }
    // 3. Trumps planned for the seat, which holds the master: lead low in a suit to cash or
    // set up while the side's high cards count.
    const PlanMemo& memo = g.planMemoB;
    if (e.opponentsHoldTrumps && x.trumpsToEstablish && p(t, 1) != kNoCard && memo.suit == t &&
        memo.seat == e.seat && seatHoldsMasterOf(cur) && !g.trumpSafetyFlag &&
        countHighCards(true, false) && findSuitToCashOrEstablish(false) &&
        leadLowInChosen(decided)) {
        return AfterAl::Done;
    }
    // 4. A low trump played by an opponent with the top honours dealt to us and three out: lead
    // low from the jack second, else the top trump, the trump plan flags set.
    if (e.opponentsHoldTrumps && x.trumpsToEstablish && out(t, 1) != kNoCard &&
        out(t, 1) <= kTen && s(t, 3) != kNoCard && p(t, 3) != kNoCard && !g.trumpSafetyFlag &&
        ourSideDealtTopHonours(t, true) && e.trumpFit > 8) {
        const Seat highest = g.suitCardsOut[t][1].seat;
        if (out(t, 2) == kNoCard && highest != e.partner && highest != e.seat &&
            trumpsAllOut(3) && isRankAccountedForIn(cur, kJack)) {
            if (!(s(t, 2) == kJack && leadLowIn(t, decided))) commitPlayDecision(decided);
            g.playRuleFlagB = 1;
            g.playRuleFlagC = 1;
            return AfterAl::Done;
        }
    }
    // 5. The master trump beside a singleton partner is void in: cash it while partner keeps
    // trumps enough to ruff.
    const Suit f = firstSingletonSuitHeld();
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!g.levelBasic && e.opponentsHoldTrumps && cur == t && holdsMasterInTrumps() &&
        inSuitRange(f) && f != t && p(f, 1) == kNoCard && p(t, 1) != kNoCard &&
        longSuitsPattern(a, b)) {
        const std::int32_t partnerTrumps = partnerTrumpCount();
        if ((trumpsAllOut(1) && partnerTrumps > 1) ||
            (trumpsAllOut(2) && ourSideHonoursAllWin() && partnerTrumps > 2) ||
            (trumpsAllOut(3) && compareCardWithDummy() && partnerTrumps > 3)) {
            commitPlayDecision(decided);
            return AfterAl::Done;
        }
    }
    return AfterAl::StepAm;
}

// Step Am: the seat's singleton with partner void and holding trumps in a game: lead low in
// partner's queen-jack-third suit, where a long suit of ours has its master with partner.
void stepAm(const Control& x, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const DeciderEntry& e = x.e;
    const Suit t = x.t;
    const Suit f = firstSingletonSuitHeld();
    const bool singletonConditions = inSuitRange(f) && f != g.planSuitCount &&
                                     chooseLongSuitToEstablish() == 0 && isGameContract() &&
                                     g.playMemoSuitC > 0 && p(f, 1) <= 1 && p(t, 1) != kNoCard;
    if (!singletonConditions) return;
    // Early with three of the singleton suit's top honours ours: the later steps decide.
    if (e.tricks <= 6 && sideOwnsThreeTopsInSingletonSuit()) return;
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!longSuitsPattern(a, b) || a == t || b == t || findSuitWithMasterForPlay(t) != 0) return;
    const bool masterWithPartner =
        (inSuitRange(b) && partnerHoldsMasterIn(b) && out(b, 4) == kNoCard && s(b, 1) != kNoCard) ||
        (inSuitRange(a) && partnerHoldsMasterIn(a) && s(a, 1) != kNoCard && out(a, 4) == kNoCard);
    std::int32_t partnersLong = 0;
    if (masterWithPartner && partnerLongSuitsPattern(partnersLong)) {
        g.chosenSuit = partnersLong;
        if (findQueenJackThirdPartnerVoidSuit()) leadLowInChosen(decided);
    }
}

// Step n: the trump nine fourth under partner's king, trumps planned towards partner's
// ruff of the suit just won, leads from a top trump sequence, and the last side suit to cash
// with partner's third card there. Nothing decided hands on to the trump-lead rules.
void stepN(const Control& x, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const DeciderEntry& e = x.e;
    const Suit t = x.t;
    const Suit w = e.lastWinningSuit;
    const bool declarerE = e.declarerOnPlay && x.trumpsToEstablish;
    const auto stepH = [&decided] { decided = 1; };
    const bool ruffInWinnerSuit = inSuitRange(w) && p(w, 1) == kNoCard && s(w, 2) != kNoCard &&
                                  !holdsMasterInWinnerSuit();
    if (e.opponentsHoldTrumps) {
        // 1a. The trump nine fourth beside partner's king third, the ace of the current suit
        // still out: the seat's second trump.
        if (declarerE && !isRankAccountedFor(kAce) && s(t, 5) != kNoCard && s(t, 4) == kNine &&
            p(t, 3) != kNoCard && p(t, 1) == kKing) {
            g.chosenSuit = t;
            g.chosenCardIndex = 2;
            stepH();
            return;
        }
        // 1b. Trumps remembered with both plan flags, partner's high trumps and void in the suit
        // just won: plan the trumps for partner's long suit.
        std::int32_t partnersLong = kNoSuit;
        if (declarerE && memoFlag() && g.playRuleFlagC && g.playRuleFlagB && memoSuit() == t &&
            e.tricks <= 5 && ourSideHoldsTopCards(false) && p(t, 2) > kTen &&
            g.trumpSafetyFlag && ruffInWinnerSuit && partnerLongSuitsPattern(partnersLong)) {
            g.chosenSuit = partnersLong;
            planTrumpPlay(decided);
            return;
        }
    }
    // 2. Early, three trump honours to the jack with partner's high second trump, partner void
    // in the suit just won: the seat's card there for the ruff.
    if (declarerE && e.tricks <= 5 && ourSideHoldsTopCards(false) && p(t, 2) > kTen &&
        threeTopTrumpHonours() && ruffInWinnerSuit) {
        g.curSuit = w;
        if (chooseLowestOrTopInSuit() != 0) stepH();
        return;
    }
    if (!e.opponentsHoldTrumps) return;
    // 3a. A top trump sequence of three, trump control lost.
    if (declarerE && s(t, 1) >= kJack && trumpControlTest() && masterTrumpRunThreeLong()) {
        // 1. Eight trumps with dummy's doubleton, none drawn: the singleton partner is void in,
        // while the opponents can still follow.
        if (e.trumpFit == 8 && d(t, 3) == kNoCard && d(t, 1) != kNoCard &&
            acting(t, 6) != kNoCard && out(t, 1) == kNoCard && pickSideSingleton()) {
            const Suit c = g.chosenSuit;
            if (p(c, 1) == kNoCard && !seatHoldsMasterOf(c)) {
                if (out(c, 8) == kNoCard || !opponentShowedOutOf(c)) commitPlayDecision(decided);
                return;
            }
        }
        // 2. Dummy's trumps low: the top card from the hand that led.
        if (d(t, 1) <= kNine && resumeFromLeader(true)) {
            commitPlayDecision(decided);
            return;
        }
        // 3. Eight trumps below the slam, dummy's low doubleton, none drawn: cash the master
        // of partner's singleton suit while partner keeps trumps to ruff.
        if (e.level <= '5' && e.trumpFit == 8 && d(t, 1) <= kTen && d(t, 3) == kNoCard &&
            out(t, 1) == kNoCard && partnerHasSingletonSideSuit()) {
            const Suit c = g.chosenSuit;
            if (s(c, 2) != kNoCard && p(c, 1) <= kTen && out(c, 5) == kNoCard &&
                seatHoldsMasterOf(c) && !honoursAllWinChosen() &&
                partnerTrumpCount() >= holdingLength(e.seat, c) - 1 &&
                !findSuitToCashOrEstablish(false)) {
                g.chosenSuit = c;
                commitPlayDecision(decided);
                g.playRuleFlagB = 0;
                rememberMemoSuit(c);
                return;
            }
        }
        // 4. The trump from the bottom of the sequence, or the card by the holding.
        if (chooseLowestOrTopInSuit() != 0) stepH();
        return;
    }
    // 3b. The seat's top trump just under partner's, dummy's long suit with its master to
    // plan: the top card from the hand that led.
    if (declarerE && s(t, 1) != kNoCard && s(t, 1) + 1 == p(t, 1) && ourSideHoldsTopCards(false) &&
        !lowestCardOverDummyTop(true) && s(t, 2) != kNoCard && seatLowestTrump(e) < p(t, 1) &&
        p(t, 2) != kNoCard && planDummyLongSuitOverSingleton()) {
        if (resumeFromLeader(true)) stepH();
        return;
    }
    // 3c. Dummy's high doubleton of trumps and the seat's under partner's: the seat's card in
    // the longest suit to cash with partner's third card there, marked for the plan.
    if (g.trumpSafetyFlag && d(t, 2) > kTen && s(t, 1) > kTen && s(t, 1) < p(t, 1) &&
        d(t, 3) == kNoCard && declarerE && s(t, 3) != kNoCard && findSuitToCash()) {
        if (chosenSuitPartnerThirdCard(true) && g.countedLongestSuit == g.chosenSuit &&
            chooseSuitForSeat(true) != 0) {
            decided = 1;
            g.callAlertFlags[kAlertUntitled17] = 1;
        }
        return;
    }
    // 3d. The longest suit to cash with partner's third card there: the top card from the
    // hand that led, or the king-jack suit planned for the seat, or the low card.
    if (!(declarerE && findSuitToCash() && chosenSuitPartnerThirdCard(true) &&
          g.countedLongestSuit == g.chosenSuit && resumeFromLeader(true))) {
        return;
    }
    const Suit c = g.chosenSuit;
    const Suit q = g.countedLongestSuit;
    if (inSuitRange(q) && s(q, 3) == kNoCard && s(q, 2) == kJack && p(q, 2) == kKing &&
        e.trumpFit > 8 && out(t, 4) != kNoCard) {
        // 1. The jack doubleton under partner's king: cash the suit, planned for the seat.
        commitSuit(q, decided);
        g.planSuit = q;
        g.planSeat = e.seat;
        g.playRuleFlagB = 0;
        g.suitChoiceFlags[1] = 1;
    } else if (p(c, 2) == kNoCard && isEquivalentUp(s(c, 1), p(c, 1)) &&
               holdingLength(e.seat, c) + playedSlotCount(c) <= 11) {
        // 2. Level with partner's singleton: the seat's low card; or a master opposite
        // partner's singleton; or the top card picked.
        g.chosenCardIndex = holdingLength(e.seat, c);
    } else if (partnerHasSingletonSideSuit() && seatHoldsMasterOf(g.chosenSuit)) {
        commitSuit(g.chosenSuit, decided);
    } else {
        // Neither: the suit the leader's pick left chosen (C) is chosen again, whatever suit
        // partner's singleton test left there.
        g.chosenSuit = c;
    }
    // 3. Early with four trump honours and partner's high doubleton: lead low in a suit
    // partner is void in, of two cards or more without its master.
    if (!decided && e.tricks <= 3 && countHighTrumpsWithPartner() == 4 && p(t, 2) > kNine &&
        p(t, 3) == kNoCard && out(t, 1) == kNoCard && pickSuitPartnerIsVoidIn() &&
        !seatHoldsMasterOf(g.chosenSuit) && holdingLength(e.seat, g.chosenSuit) >= 2 &&
        leadLowInChosen(decided)) {
        g.playRuleFlagB = 0;
    }
    stepH();
}

// Step An at the Advanced level: the seat's singleton in a game, partner void and holding
// trumps: ruff it at once, or play the trumps for it, or a suit partner is void in.
// Answers whether step n follows.
bool stepAn(const Control& x, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const DeciderEntry& e = x.e;
    const Suit t = x.t;
    if (!g.levelAdvanced) return true;
    const auto stepH = [&decided] { decided = 1; };
    const Suit f = firstSingletonSuitHeld();
    const bool game = isGameContract();
    const bool threeTops = sideOwnsThreeTopsInSingletonSuit();
    const bool singletonConditions = inSuitRange(f) && f != g.planSuitCount &&
                                     chooseLongSuitToEstablish() == 0 && game &&
                                     g.playMemoSuitC > 0 && p(f, 1) <= 1 && p(t, 1) != kNoCard;
    // m: the singleton itself.
    const auto playSingleton = [&] { commitSuit(f, decided); };
    // 1. Late in the play, or without three top honours of the singleton suit (unless trumps
    // are untouched, our top trumps and partner's long suit there while one trick sets us):
    // the singleton.
    if (singletonConditions) {
        if (e.tricks > 6) {
            playSingleton();
            return false;
        }
        std::int32_t partnersLong = kNoSuit;
        if (!threeTops &&
            !(e.opponentsHoldTrumps && e.trumpFit > 8 && out(t, 2) == kNoCard &&
              s(t, 1) != kNoCard && ourSideDealtTopHonours(t, true) &&
              partnerLongSuitsPattern(partnersLong) && opponentsWouldSetWith(1, false))) {
            playSingleton();
            return false;
        }
    }
    // 2. A game with partner void in the singleton and holding trumps: the trump lead while
    // the side holds the master sequence, else the singleton.
    if (x.trumpsToEstablish && inSuitRange(f) && f != g.planSuitCount &&
        chooseLongSuitToEstablish() == 0 && game && p(f, 1) == kNoCard && p(t, 1) != kNoCard &&
        !threeTops) {
        g.curSuit = f;
        if (e.opponentsHoldTrumps && s(t, 1) != kNoCard && ourSideHasMasterSequence()) {
            trumpLeadRule(decided);
        } else {
            playSingleton();
        }
        return false;
    }
    if (!(game || g.playMemoSuitC < 1 || f == kNoSuit || p(f, 4) == kNoCard || s(f, 1) < kJack)) {
        // 4. (m) The singleton.
        playSingleton();
        return false;
    }
    // 3. A suit partner is void in that the seat holds.
    const Suit v = suitPartnerVoidSeatHolds();
    if (!g.levelAdvanced || p(t, 1) == kNoCard || g.playMemoSuitC < 1 || !g.trumpSafetyFlag ||
        game || !inSuitRange(v) || v == t) {
        return true;
    }
    g.curSuit = v;
    // Without a master sequence there and one trump out under our top trumps: the seat's card.
    if (!ourSideHasMasterSequence() && trumpsAllOut(1) && topTrumpBeatsOpponents(false) &&
        topTrumpBeatsOpponents(true) && chooseLowestOrTopInSuit() != 0) {
        stepH();
        return false;
    }
    const bool trumpsOn = e.opponentsHoldTrumps && sidePlannedTrumpSuit();
    if (trumpsOn && out(v, 8) != kNoCard && s(t, 1) != kNoCard && p(t, 1) <= kNine) {
        // Eight cards of the suit gone, partner's trumps low: draw trumps.
        commitSuit(t, decided);
    } else if (trumpsOn && out(v, 8) != kNoCard && findLongSuitMissingAce()) {
        // Or play the long suit missing its ace from the top.
        playChosenSuitByTopCard(decided);
    } else if (trumpsOn && out(v, 8) == kNoCard && seatHoldsMasterOf(v) &&
               !opponentShowedOutOfCurrentSuit() && resumeFromLeader(true)) {
        // The seat's master while the opponents follow: the top card from the hand that led.
        stepH();
    } else if (!e.opponentsHoldTrumps || out(t, 8) != kNoCard || game ||
               findKingOverPartnerQueenSuit() || holdsMasterInAnySuit(true) ||
               opponentShowedOutOf(t) || opponentsWouldSetWith(2, false)) {
        if (e.tricks > 4 && e.trumpFit > 6 && out(t, 2) == kNoCard &&
            countHighTrumpsWithPartner() == 5) {
            // All five trump honours, none drawn: the master trump from the hand that led
            // while partner's trumps outlast the seat's, else the trump by the holding.
            g.curSuit = t;
            if (holdsMasterInTrumps() && p(t, 1) != kNoCard &&
                s(t, partnerTrumpCount()) == kNoCard && resumeFromLeader(true)) {
                stepH();
            } else if (chooseLowestOrTopInSuit() != 0) {
                stepH();
            }
        } else if (opponentShowedOutOf(t) || firstSuitOpponentRuffed() != g.curSuit) {
            if (chooseSuitForSeat(true) != 0) stepH();
        }
    }
    return false;
}

}  // namespace

void runTrumpControlRules(const DeciderEntry& e, Flag& decided) {
    if (decided) return;
    const Control x{e, e.trumps, sharedGlobal().establishSuit == e.trumps,
                    e.declarerOnPlay && dummyTrumpCount() < seatTrumpCount()};
    if (stepI(x, decided) == AfterI::StepJ) stepJ(x, decided);
    if (stepAl(x, decided) == AfterAl::StepAm) stepAm(x, decided);
    if (!decided && stepAn(x, decided)) stepN(x, decided);
}

}  // namespace suit_decider
