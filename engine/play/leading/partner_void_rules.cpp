#include "engine/play/leading/partner_void_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/draw_trumps_rules.h"
#include "engine/play/declarer_modules/driver_suit_tests.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/north_defence/both_singletons.h"
#include "engine/play/north_defence/north_chosen_card.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace tree_terms;

namespace {

using declarer_card::commitTop;
using declarer_card::slamLevel;

// Where group C goes after a rule: on, to rule J1, or to the end of the rules.
enum class Next { On, RuleJ1, End, ClosingFromPartnerSingleton };

// Rule C4: late, one trump out on an eight-card fit with the draw due: the side master.
bool cashMasterBeforeLastTrump(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(d.tricks > 7 && !d.trumpsAccounted && !g.drawTrumpsFlag && g.trumpFitLength == 8 &&
          !g.trumpSafetyFlag && playedRank(t, 2) <= kTen && playedCountOf(t) < 8 &&
          partnerCard(t, 1) <= kTen && partnerHolds(t) && partnerCard(t, 2) == kNoCard &&
          isTimeToDrawTrumps() && seatCard(t, 2) == kNoCard && pickSideSuitSeatIsVoidIn() &&
          holdsMasterInSuit(t))) {
        return false;
    }
    const Suit m = findSuitWithMasterForPlay(t);
    if (!(inSuitRange(m) && !opponentShowedOutOf(m) && lhoVoidInTrumps() &&
          !findSuitToCashOrEstablish(false))) {
        return false;
    }
    commitTop(m, d.decided);
    return true;
}

// Group C: partner holds a trump and is void in a side suit.
Next partnerVoidGroup(NorthDecision& d, Suit v) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    // C1: early on a short fit, the side's honour plan in the last trick's suit: the seat's
    // card in it.
    if (d.tricks <= 4 && !opponentsWouldSetWith(1, false) && g.playMemoSuitC != 0 &&
        g.trumpFitLength <= 7 && sidePlannedCurrentSuit() && planSuitFromFlags(0) &&
        g.curSuit != t && g.curSuit == d.lastTrickSuit && chooseSuitForSeat(false) != 0) {
        d.decided = 1;
        return Next::End;
    }
    // C2: early at the Advanced level, our ace beside partner's singleton: the closing rules'
    // partner-singleton block takes over.
    if (g.levelAdvanced && d.tricks <= 4 && !opponentsWouldSetWith(1, false)) {
        const Suit aceSuit = suitWithAceAndPartnerSingleton();
        if (inSuitRange(aceSuit) && aceSuit != t) return Next::ClosingFromPartnerSingleton;
    }
    // C3: the seat out of trumps: the exit suit's top card.
    if (!seatHolds(t) && pickSuitForExit(false)) {
        commitTop(g.chosenSuit, d.decided);
        return Next::End;
    }
    // C4 and C5: the draw of the trumps.
    if (cashMasterBeforeLastTrump(d)) return Next::RuleJ1;
    if (isTimeToDrawTrumps() || g.drawTrumpsFlag) {
        drawTrumpsTimeRules(d.decided);
        return Next::RuleJ1;
    }
    // C6: early, partner's void suit where an opponent can ruff: low in it.
    if (!g.levelBasic && d.tricks < 5 && !d.trumpsAccounted &&
        ((pickSideSingleton() && g.chosenSuit == v) || v == firstSingletonSuitHeld()) &&
        opponentShowedOutOfCurrentSuit() && opponentCanRuffPartnerVoidSuit()) {
        card_action::lowestOfChosen(v, d.decided);
        return Next::RuleJ1;
    }
    // C7: two trumps out above ours and no trump plan: the low card of the suit named.
    if (!trumpControlTest() && g.trumpFitLength <= 8 && !sidePlannedTrumpSuit() &&
        trumpsAllOut(2) && !opponentsWouldSetWith(1, false) &&
        card_action::lowestOfChosen(d.decided)) {
        return Next::End;
    }
    // C8: a slam with the ace of the suit named and the plan for partner's long suit: the ace.
    if (slamLevel() && seatCard(g.chosenSuit, 1) == kAce && opponentsWouldSetWith(1, false) &&
        g.trumpFitLength > 8 && g.trumpSafetyFlag && establishSuitPlanForPartner()) {
        commitTop(g.chosenSuit, d.decided);
        return Next::End;
    }
    // C9: the seat's master in the current suit partner is void in.
    bool toC13 = false;
    if (holdsMasterInSuit(g.curSuit) && !partnerHolds(g.curSuit)) {
        if (!d.trumpsAccounted && playedCountOf(d.lastTrickSuit) >= 8) {
            toC13 = true;
        } else if (!opponentShowedOutOfCurrentSuit() && findSuitPartnerShortOrLow() &&
                   playedCountOf(g.chosenSuit) == 0) {
            commitTop(d.lastTrickSuit, d.decided);
            return Next::RuleJ1;
        }
    }
    if (!toC13 && d.trumpsAccounted && seatHolds(t)) {
        // C10: partner's singleton beside a void suit nearly run: low in the singleton suit.
        if (partnerCard(t, 2) != kNoCard && !opponentsWouldSetWith(1, false) &&
            longSuitsPattern(d.patternSuitA, d.patternSuitB) &&
            isTrumpOneOf(d.patternSuitA, d.patternSuitB) && findVoidSuitNearlyPlayedOut() &&
            partnerHasSingletonSideSuit() && seatHolds(g.chosenSuit) &&
            !holdsMasterInSuit(g.chosenSuit) && !ourSideHoldsTopCards(true) &&
            card_action::lowestOfChosen(d.decided)) {
            return Next::End;
        }
        // C11: the seat void in partner's void suit: low under partner's ace-queen.
        if (!seatHolds(v) && findPartnerAceQueenSuit() &&
            card_action::lowestOfChosen(d.decided)) {
            return Next::End;
        }
        // C12: early, the suit led partner is void in, the seat's master single: its top card.
        const Suit led = g.ledCardSuit;
        if (d.tricks <= 4 && inSuitRange(led) && !partnerHolds(led) &&
            seatCard(led, 2) == kNoCard && playedCountOf(led) < 5 && holdsMasterInSuit(led)) {
            commitTop(led, d.decided);
            return Next::RuleJ1;
        }
    }
    // C13: later, trumps noted, partner with the master trump: low in the seat's singleton
    // partner is void in.
    if (d.tricks > 5 && !d.trumpsAccounted && g.levelAdvanced && g.playMemoL == t &&
        g.callLevel <= '5' && g.trumpFitLength == 8 && lacksMasterOutsideSuit(0, false) &&
        pickSideSingleton() && !partnerHolds(g.chosenSuit) && partnerHoldsMasterOf(t) &&
        card_action::lowestOfChosen(d.decided)) {
        return Next::End;
    }
    return Next::On;
}

// Rule J1: with the draw decided, the seat's singleton when partner is out of trumps late, or
// the long suit missing its ace. Answers true when it applies.
bool drawDecidedCash(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (d.decided || !g.drawTrumpsFlag) return false;
    const Suit single = firstSingletonSuitHeld();
    if (d.tricks >= 10 && !opponentsWouldSetWith(1, false) && !partnerHolds(d.trumps) &&
        inSuitRange(single)) {
        commitTop(single, d.decided);
        return true;
    }
    if (!opponentsWouldSetWith(1, false) && findLongSuitMissingAce()) {
        const Suit s = g.chosenSuit;
        if (partnerCard(s, 1) > kTen && card_action::lowestOfChosen(d.decided)) return true;
        commitTop(s, d.decided);
        return true;
    }
    return false;
}

// Rules I1 to I5. Answers FallbackPair when nothing decided with the draw decided on.
SequenceStep drawTimingRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    // I1: declarer with the trump queen third on a seven-card fit: low in a suit to set up.
    if (d.declarer && !d.trumpsAccounted && dealtRankIn(t, 3) == kQueen && isTimeToDrawTrumps() &&
        !opponentsWouldSetWith(1, false) && g.trumpFitLength == 7 && pickSideSuitSeatIsVoidIn() &&
        partnerHolds(g.chosenSuit) &&
        (findSuitToCashOrEstablish(true) || pickSuitEstablishUnderPartnerSecond() ||
         (d.tricks > 6 && pickSuitEstablishUnderPartnerTop())) &&
        card_action::lowestOfChosen(d.decided)) {
        return SequenceStep::AfterMainRules;
    }
    // I2: declarer at a slam drawing trumps: low in partner's singleton suit to cash.
    if (d.declarer && !d.trumpsAccounted && slamLevel() && g.drawTrumpsFlag &&
        seatCard(t, 2) != kNoCard && longSuitsPattern(d.patternSuitA, d.patternSuitB) &&
        isTrumpOneOf(d.patternSuitA, d.patternSuitB) && !opponentsWouldSetWith(1, false) &&
        findSuitPartnerSingleton() && trumpSuitToCash() && !opponentShowedOutOf(g.chosenSuit) &&
        card_action::lowestOfChosen(d.decided)) {
        const Suit s = g.chosenSuit;
        if (seatCard(s, 2) != kNoCard) {
            g.playRuleFlagB = 0;
            card_action::notePlan(s, d.seat, 1);
        }
        return SequenceStep::AfterMainRules;
    }
    // I3: dummy late at a slam: partner's long suit planned for partner, low in the suit.
    if (d.tricks > 7 && !g.playRuleFlagB && g.planSeat == 0 && d.trumpMajority &&
        !d.trumpsAccounted && !d.declarer && slamLevel() && g.drawTrumpsFlag &&
        partnerCard(t, 2) != kNoCard && partnerLongSuitsPattern(d.patternSuitB)) {
        Suit f = d.patternSuitB;
        g.chosenSuit = f;
        bool applies = false;
        if (seatCard(f, 2) == kNoCard && !opponentsWouldSetWith(1, false) &&
            pickSuitBothSingletons()) {
            const Suit play = choosePlaySuit(false);
            if (inSuitRange(play) && play != f) {
                applies = true;
            } else if (pickSideSingleton() && !partnerHolds(g.chosenSuit)) {
                f = g.chosenSuit;
                applies = true;
            }
        }
        if (applies) {
            g.planSuit = f;
            g.chosenSuitMemo = f;
            g.planSeat = d.partner;
            g.planFlag = 1;
            g.suitChoiceFlags[1] = 1;
            g.chosenSuit = f;
            const Suit play = choosePlaySuit(false);
            if (inSuitRange(play) && play != g.chosenSuit) g.chosenSuit = play;
            card_action::lowestOfChosen(d.decided);
            return SequenceStep::AfterMainRules;
        }
    }
    // I4: declarer early with a strong hand and six trumps over the left-hand opponent's
    // high bid: the king second of a short suit.
    if (g.drawTrumpsFlag && d.tricks <= 3 && d.declarer && g.bidderHcp > 18 &&
        g.playSeatHcp <= 1 && !opponentsWouldSetWith(1, false) && dealtLengthIn(t) >= 6 &&
        pickSideSuitSeatIsVoidIn() && !partnerHolds(g.chosenSuit) && lastOpponentBidByLho() &&
        d.theirBid[kCallLevel] >= '4' && findFitSuitToContinue()) {
        const Suit w = g.chosenSuit;
        if (dealtRankIn(w, 2) == kKing && dealtLengthIn(w) <= 2) {
            commitTop(w, d.decided);
            return SequenceStep::AfterMainRules;
        }
    }
    // I5: late, the seat's singleton in the last trick's suit with the left-hand opponent
    // marked there and void in trumps: its top card.
    const Suit lw = d.lastTrickSuit;
    if (g.drawTrumpsFlag && d.trumpMajority && d.tricks > 7 && !d.trumpsAccounted &&
        !opponentsWouldSetWith(1, false) && playedCountOf(t) >= 5 &&
        topTrumpBeatsOpponents(true) && lw != t && inSuitRange(lw) &&
        firstSingletonSuitHeld() == lw && lhoSuitMarkIn(lw) && lhoVoidInTrumps()) {
        commitTop(lw, d.decided);
        return SequenceStep::AfterMainRules;
    }
    if (g.drawTrumpsFlag) return SequenceStep::FallbackPair;
    return SequenceStep::AfterMainRules;
}

}  // namespace

SequenceStep runPartnerVoidRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (d.decided) {
        g.curSuit = d.lastTrickSuit;
        return SequenceStep::AfterMainRules;
    }
    const Suit t = d.trumps;
    const Suit v = partnerFirstVoidSuit();
    Next next = Next::On;
    if (partnerHolds(t) && inSuitRange(v) && v != t) next = partnerVoidGroup(d, v);
    if (next == Next::ClosingFromPartnerSingleton) return SequenceStep::ClosingFromPartnerSingleton;
    if (next == Next::End || d.decided) {
        g.curSuit = d.lastTrickSuit;
        return SequenceStep::AfterMainRules;
    }
    // J1, then I1 to I5.
    if (drawDecidedCash(d)) {
        g.curSuit = d.lastTrickSuit;
        return SequenceStep::AfterMainRules;
    }
    if (drawTimingRules(d) == SequenceStep::FallbackPair) return SequenceStep::FallbackPair;
    runLateCashRules(d);
    return SequenceStep::AfterMainRules;
}
