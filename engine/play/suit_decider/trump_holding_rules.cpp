// The suit decider's rules on the trump holdings of the seat, partner and dummy late in the hand
// and in slams, and the rules that write North's plan record or play a side suit with eleven
// cards accounted for. On entry curSuit and chosenSuit are the trump suit.
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/east_west/declarer_predicates.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/north_defence/declarer_suit_choice_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/north_play/ruff_tests.h"
#include "engine/play/suit_decider/decider_entry.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace suit_decider {

namespace {

// The opponents hold as many trumps as the seat, as dummy or as partner.
bool trumpsOutMatchAHand() {
    return trumpsAllOut(seatTrumpCount()) || trumpsAllOut(dummyTrumpCount()) ||
           trumpsAllOut(partnerTrumpCount());
}

}  // namespace

AfterTrumpRules runTrumpHoldingRules(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const std::int32_t n8 = e.trumpFit;
    const Suit m = memoSuit();

    // 1. Late in the hand with the memo suit nearly run: lead low in a suit partner can cash
    // or establish, when partner is void in the memo suit and can ruff.
    if (!decided && e.opponentsHoldTrumps && g.playRuleFlagE && g.auctionFlagB &&
        inSuitRange(m) && out(t, 8) != kNoCard && !e.declarerOnPlay && out(m, 7) != kNoCard) {
        if (seatTrumpCount() >= dummyTrumpCount() && s(m, 1) != kNoCard &&
            p(t, 1) != kNoCard && p(m, 1) == kNoCard && findSuitToCashOrEstablish(true) &&
            s(t, 1) != kNoCard && s(g.chosenSuit, 1) != kNoCard && leadLowInChosen(decided)) {
            return AfterTrumpRules::GoOn;
        }
        g.curSuit = t;
        g.chosenSuit = t;
    }
    if (decided) return AfterTrumpRules::GoOn;

    // 2.1 The seat void in the suit partner holds for the plan: its trump, when it sits below
    // partner's top trump or just above it.
    if (g.levelAdvanced && anySuitPlanFlagSet() && inSuitRange(m) && p(m, 1) != kNoCard &&
        s(m, 1) == kNoCard && s(t, 1) != kNoCard &&
        (s(t, 1) < p(t, 1) || s(t, 1) == p(t, 1) + 1)) {
        commitSuit(g.chosenSuit, decided);
        return AfterTrumpRules::GoOn;
    }

    // 2.2 Past the seventh trick with trumps still out.
    if (e.opponentsHoldTrumps && e.tricks > 7) {
        if (s(t, 1) == kNoCard) return runKingJackNineRecord(e, decided);
        // a(i) One trump out without trump control: lead low in partner's void suit where
        // the seat lacks the master, for partner to ruff.
        if (!trumpControlTest() && trumpsAllOut(1) && p(t, 2) != kNoCard &&
            pickSuitPartnerIsVoidIn()) {
            const Suit u = g.chosenSuit;
            if (s(u, 1) != kNoCard && !holdsMasterInSuit(u) && leadLowIn(u, decided)) {
                return AfterTrumpRules::GoOn;
            }
        }
        // a(ii) The opponents' trumps matched by a hand of ours and partner's trumps win:
        // the master trump, else the lowest. The lowest is counted in the acting hand, which
        // for dummy on play is declarer's: a slot dummy no longer fills names no card, and the
        // rule does not apply.
        std::int32_t partnersLong = 0;
        if (partnerLongSuitsPattern(partnersLong) && !trumpControlTest() &&
            trumpsOutMatchAHand() && partnerTrumpWinnerTest()) {
            const std::int32_t slot = holdsMasterInSuit(t) ? 1 : seatTrumpCount();
            if (s(t, slot) != kNoCard) {
                // The slot is a trump's: the trump suit is named again, as a picker above may
                // have left another suit in chosenSuit.
                g.chosenSuit = t;
                g.chosenCardIndex = slot;
                decided = 1;
                return AfterTrumpRules::GoOn;
            }
        }
        // b. The same without partner's long suit: remember trumps and let the side's card
        // rules decide.
        if (!trumpControlTest() && trumpsOutMatchAHand() && partnerTrumpWinnerTest()) {
            g.playRuleFlagB = 1;
            g.chosenSuitMemo = t;
            chooseDeclarerSideCard(decided);
        }
        return runKingJackNineRecord(e, decided);
    }

    // 2.3 Partner can ruff the seat's last side suit and the plan is to draw trumps from this
    // hand with the side's high cards: draw trumps.
    if (e.opponentsHoldTrumps && pickLastSideSuitPartnerVoid() && g.planMemoB.suit == t &&
        g.planMemoB.seat == e.seat && ourSideHoldsFiveHighCards() && s(t, 1) > kEight) {
        commitSuit(t, decided);
        return AfterTrumpRules::GoOn;
    }

    // 2.4a A slam planned on a cross-ruff of the two long suits, with partner's trump jack
    // third: draw trumps.
    bool crossRuffSlam = false;
    std::int32_t longA = 0;
    std::int32_t longB = 0;
    if (e.tricks > 5 && e.opponentsHoldTrumps && e.level > '5' && m == t && g.playRuleFlagC &&
        memoFlag() && g.planSuit == t && g.planSeat == e.seat && longSuitsPattern(longA, longB)) {
        crossRuffSlam = true;
        std::int32_t partnersLong = 0;
        if (isTrumpOneOf(longA, longB) && pickLastSideSuitPartnerVoid() &&
            partnerLongSuitsPattern(partnersLong)) {
            g.chosenSuit = partnersLong;
            if (p(t, 3) == kJack) {
                commitSuit(t, decided);
                return runKingJackNineRecord(e, decided);
            }
        }
    }

    // 2.4b With ten or more trumps safe, the seat holding the master of the suit partner can
    // ruff: remember trumps and let the side's card rules decide.
    bool ruffWithMaster = false;
    if (e.opponentsHoldTrumps && e.tricks >= 5 && pickLastSideSuitPartnerVoid() &&
        holdsMasterInSuit(g.chosenSuit) && g.trumpSafetyFlag && n8 > 8) {
        ruffWithMaster = true;
        g.playRuleFlagB = 1;
        g.chosenSuitMemo = t;
        chooseDeclarerSideCard(decided);
    }
    if (crossRuffSlam || ruffWithMaster) return runKingJackNineRecord(e, decided);

    // 2.4c.1 Small slam with nine trumps: the long suit of partner's is nearly run and a suit
    // with the master and the jack and ten gone is cashed and remembered.
    std::int32_t partnersLong = 0;
    if (e.opponentsHoldTrumps && e.level == '6' && n8 == 9 && s(t, 2) != kNoCard &&
        p(t, 2) > kJack && g.trumpSafetyFlag && rhoVoidInTrumps() &&
        !isRankAccountedFor(kJack) && partnerLongSuitsPattern(partnersLong)) {
        const Suit pl = partnersLong;
        const bool longSuitReady =
            inSuitRange(pl) && p(pl, 1) > kQueen && out(pl, 5) == kNoCard &&
            out(pl, 1) > kQueen && out(pl, 4) != kNoCard && p(pl, 3) != kNoCard &&
            s(pl, 1) != kNoCard && ourSideDealtTopHonours(pl, false) &&
            !isRankAccountedForIn(pl, kJack) && s(pl, 2) == kNoCard;
        const Suit x = longSuitReady ? findSuitWithMasterForPlay(t) : kNoSuit;
        if (inSuitRange(x) && ourSideDealtTopHonours(x, false) && isRankAccountedForIn(x, kJack) &&
            isRankAccountedForIn(x, kTen)) {
            g.playRuleFlagB = 0;
            rememberMemoSuit(x);
            commitSuit(x, decided);
            return AfterTrumpRules::GoOn;
        }
    }

    // 2.4c.2 Partner's trumps cover the opponents' and partner holds the master of its long
    // suit: draw trumps.
    if (e.opponentsHoldTrumps && s(t, 1) != kNoCard && n8 > 8 &&
        partnerLongSuitsPattern(partnersLong) && partnerHoldsMasterIn(partnersLong)) {
        const std::int32_t n = 13 - seatLengthIn(t) - playedSlotCount(t);
        if (n >= 1 && partnerTrumpCount() >= n && p(t, n) > kNine && !planSuitFromFlags(1)) {
            commitSuit(t, decided);
            return AfterTrumpRules::GoOn;
        }
    }

    // 2.4c.3 A suit partner can ruff: lead low in it, unless the trumps are still to be drawn
    // from this hand for a plan in the trump suit or in the only side suit.
    if (g.levelAdvanced && pickLastSideSuitPartnerVoid()) {
        const Suit u = g.chosenSuit;
        const bool drawFirst = e.opponentsHoldTrumps && g.playRuleFlagC && s(t, 1) != kNoCard &&
                               n8 > 7 &&
                               ((onlySideSuitWithTrumps() && sidePlannedChosenSuit()) ||
                                (g.planSeat == e.seat && g.planSuit == t));
        if (!drawFirst && leadLowIn(u, decided)) return AfterTrumpRules::GoOn;
    }

    // 2.4c.4 Split trump honours with ten or more trumps: the seat's ace is cashed, or the
    // seat leads low towards partner's ace, unless the king has already fallen as the top.
    if (!g.levelBasic && n8 > 9 && s(t, 1) != kNoCard) {
        const bool seatAce = s(t, 1) == kAce && s(t, 2) != kKing && p(t, 1) != kKing;
        const bool partnerAce =
            !seatAce && p(t, 1) == kAce && p(t, 2) != kKing && s(t, 1) != kKing;
        if ((seatAce || partnerAce) && out(t, 1) != kKing) {
            if (seatAce) {
                commitSuit(g.chosenSuit, decided);
            } else {
                playLowestTrump(e, decided);
            }
            return AfterTrumpRules::GoOn;
        }
    }

    // 2.4c.5 Declarer able to ruff, with dummy's queen suit beside: cash the queen suit once
    // an opponent has shown out, else ruff low while dummy cannot overruff.
    if (g.levelAdvanced && g.actingLetter == g.strainCharA && canRuffInTrumps() &&
        firstSideSuitThirdNotQueen() != kNoSuit) {
        const Suit q = dummyQueenSuit();
        if (e.opponentsHoldTrumps && opponentShowedOutOfCurrentSuit() && inSuitRange(q)) {
            commitSuit(q, decided);
            return AfterTrumpRules::GoOn;
        }
        const std::int32_t trumps = seatTrumpCount();
        if (trumps > 0) {
            const bool dummyCannotOverruff = !e.opponentsHoldTrumps || d(t, 2) == kNoCard;
            const bool secondLowestBelowDummy =
                trumps > 1 && s(t, trumps - 1) < d(t, 2) && d(t, 3) == kNoCard;
            if (dummyCannotOverruff || secondLowestBelowDummy) {
                playLowestTrump(e, decided);
                return AfterTrumpRules::GoOn;
            }
        }
    }

    return runKingJackNineRecord(e, decided);
}

AfterTrumpRules runKingJackNineRecord(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // 3. The king-jack-nine finesse with the left-hand opponent out of trumps: write North's
    // plan record for the suit, leading low to partner's ace or cashing the top.
    if (!decided && e.opponentsHoldTrumps && g.levelAdvanced && e.oursLonger &&
        sideFlagPairTestA() && findKingJackNineSuit()) {
        const Suit c = g.chosenSuit;
        NorthPlanRecord& plan = g.northPlanRecord;
        if (p(c, 1) == kAce && leadLowInChosen(decided)) {
            plan.firstMark = 'L';
            plan.count = 2;
            plan.secondMark = 'L';
        } else {
            commitSuit(c, decided);
        }
        plan.suit = c;
        plan.seat = e.seat;
        return AfterTrumpRules::StepO;
    }
    return AfterTrumpRules::GoOn;
}

AfterTrumpRules runPlanRecordRules(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit cur = g.curSuit;

    // 1. Eleven trumps accounted for with the right-hand opponent still holding one: lead low
    // in a suit both hands hold that the seat can ruff short.
    if (e.opponentsHoldTrumps && noPlanRecord() && s(cur, 1) != kNoCard &&
        sidePlannedTrumpSuit() && !rhoVoidInTrumps() && lhoVoidInTrumps() && e.oursLonger &&
        countRule() == 11 && sideLengthInCurrentSuit() > 3 && firstSuitBothHold(false) > 0 &&
        shortSuitNoRuffTest() && leadLowInChosen(decided)) {
        return AfterTrumpRules::GoOn;
    }

    // 2. Declarer facing partner's jack third of the long suit with a short dummy: lead low in
    // the long suit towards the jack.
    const Suit q = g.countedLongestSuit;
    if (e.declarerOnPlay && noPlanRecord() && inSuitRange(q) && q != t && g.levelAdvanced &&
        e.opponentsHoldTrumps && sidePlannedTrumpSuit() && e.oursLonger &&
        sideLengthInCurrentSuit() > 3 && firstSuitBothHold(true) == q && p(q, 3) == kJack &&
        s(q, 2) == kNoCard && s(q, 1) != kNoCard && s(q, 1) <= kJack && out(q, 1) <= kKing &&
        p(t, 1) == kNoCard && dummyOriginalLengthOf(t) <= 2) {
        if (leadLowIn(q, decided)) return AfterTrumpRules::GoOn;
    }
    if (decided) return AfterTrumpRules::GoOn;

    // 3. Eleven trumps accounted for, left-hand opponent out: this rule always decides.
    if (noPlanRecord() && s(cur, 1) != kNoCard && g.levelAdvanced && sidePlannedTrumpSuit() &&
        e.opponentsHoldTrumps && !rhoVoidInTrumps() && lhoVoidInTrumps() && e.oursLonger &&
        countRule() == 11 && sideLengthInCurrentSuit() > 3 && firstSuitBothHold(false) > 0) {
        const Suit s0 = cur;
        // a. The seat's master trump with partner's higher trumps beside: partner's suit
        // without the seat's master, from the leader's hand.
        if (holdsMasterInSuit(s0) && s(s0, 2) != kNoCard && p(s0, 2) != kNoCard &&
            s(s0, handHeldCount(t)) < p(s0, 1) && ourSideHoldsTopCards(false) &&
            onlySideSuitWithTrumps()) {
            const Suit c = g.chosenSuit;
            if (p(c, 1) != kNoCard && !holdsMasterInSuit(c) && !ourSideHoldsTopCards(true) &&
                findSuitWithMaster(true, false) && resumeCard(true, decided)) {
                return AfterTrumpRules::GoOn;
            }
        }
        // b. Eight trumps without the safety flag: the master of the suit partner is void in.
        if (e.oursLonger && !g.trumpSafetyFlag && e.trumpFit == 8 && pickSuitPartnerIsVoidIn()) {
            const Suit c = g.chosenSuit;
            if (s(c, 2) != kNoCard && p(t, 1) != kNoCard && holdsMasterInSuit(c) &&
                out(c, 5) == kNoCard && !honoursAllWinChosen() && !trumpControlTest()) {
                commitSuit(c, decided);
                return AfterTrumpRules::StepO;
            }
        }
        // c. The side holds the top trumps: lead low in the chosen suit.
        if (ourSideHoldsTopCards(false) && leadLowInChosen(decided)) return AfterTrumpRules::GoOn;
        // d. Partner holds trumps that beat the left-hand opponent's: cash the suit to
        // establish whose jack has gone with the ten and nine still out, when it is the only
        // suit to cash, and mark it for the later tricks.
        if (p(s0, 1) != kNoCard && lhoTrumpsBeatenThenEvaluate() &&
            findSuitToCashOrEstablish(true)) {
            const Suit c = g.chosenSuit;
            if (out(c, 1) == kNoCard && sidePlannedChosenSuit() &&
                ourSideDealtTopHonours(c, false) && acting(c, 4) == kNoCard &&
                isRankAccountedForInChosen(kJack) && !isRankAccountedForInChosen(kTen) &&
                !isRankAccountedForInChosen(kNine) && !findSuitWithMaster(false, false) &&
                !findSuitToCashOrEstablish(true)) {
                commitSuit(c, decided);
                g.callAlertFlags[kAlertUntitled17] = 1;
                return AfterTrumpRules::StepO;
            }
        }
        // e. The same partner's trumps: lead low in a suit to cash or establish.
        if (p(s0, 1) != kNoCard && lhoTrumpsBeatenThenEvaluate() &&
            findSuitToCashOrEstablish(true) && leadLowInChosen(decided)) {
            return AfterTrumpRules::GoOn;
        }
        // f. The seat's master trump with trumps in both hands: lead low in any suit to cash or
        // establish.
        if (holdsMasterInSuit(s0) && s(s0, 2) != kNoCard && p(s0, 2) != kNoCard &&
            lhoTrumpsBeatenThenEvaluate() && findSuitToCashOrEstablish(false) &&
            leadLowInChosen(decided)) {
            return AfterTrumpRules::GoOn;
        }
        // g.1 Below the five level with the trump master and a seven-card suit with the
        // master to run: cash it and remember it.
        if (e.level <= '5' && holdsMasterInSuit(s0) && g.trumpSafetyFlag &&
            !findSuitToCashOrEstablish(true) && isEquivalentUp(s(s0, 1), p(s0, 1))) {
            const Suit x = findSuitWithMasterForPlay(s0);
            if (inSuitRange(x) && s(x, 1) > kNine && lengthWithDummyOf(x) == 7 &&
                !isRankAccountedForIn(x, s(x, 1) - 1) && out(x, 2) == kNoCard &&
                s(x, 4) != kNoCard && s(x, 5) == kNoCard &&
                wouldMakeContractWith(seatTrumpCount() + 2)) {
                commitSuit(x, decided);
                g.playRuleFlagB = 0;
                rememberMemoSuit(x);
                return AfterTrumpRules::StepO;
            }
        }
        // g.2 Early, partner out of trumps: lead low in a suit partner holds and plan the
        // seat's void suit.
        if (e.tricks < 5 && e.lastWinningSuit == t && e.level <= '5' && p(t, 1) == kNoCard &&
            holdsMasterInSuit(s0) && findMasterSuitPartnerVoid() && shouldDrawTrumps() &&
            opponentsHoldHighTrump() && pickSideSuitSeatIsVoidIn() &&
            p(g.chosenSuit, 1) != kNoCard && lhoVoidInTrumps() &&
            findSuitToCashOrEstablish(false) && leadLowInChosen(decided)) {
            const Suit led = g.chosenSuit;
            g.playRuleFlagB = 0;
            if (pickSideSuitSeatIsVoidIn()) g.planSuit = g.chosenSuit;
            g.planSeat = e.seat;
            g.planFlag = 1;
            g.chosenSuit = led;
            return AfterTrumpRules::StepO;
        }
        // g.3 Otherwise draw trumps.
        commitSuit(t, decided);
        return AfterTrumpRules::StepO;
    }
    return AfterTrumpRules::GoOn;
}

}  // namespace suit_decider
