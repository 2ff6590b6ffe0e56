#include "engine/play/leading/north_card.h"

#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/claims.h"
#include "engine/core/decision_trace.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/declarer_rules/fallback_rules.h"
#include "engine/play/declarer_rules/main_rules.h"
#include "engine/play/declarer_rules/opening_trick_rules.h"
#include "engine/play/declarer_rules/trump_control_rules.h"
#include "engine/play/declarer_modules/fallback_module.h"
#include "engine/play/declarer_modules/first_module.h"
#include "engine/play/declarer_modules/second_module.h"
#include "engine/play/leading/after_main_groups.h"
#include "engine/play/leading/closing_groups.h"
#include "engine/play/leading/marked_suit_rules.h"
#include "engine/play/leading/north_card_commit.h"
#include "engine/play/leading/north_decision.h"
#include "engine/play/leading/opening_groups.h"
#include "engine/play/leading/partner_void_rules.h"
#include "engine/play/leading/planned_suit_rules.h"
#include "engine/play/leading/remembered_suit_rules.h"
#include "engine/play/leading/side_suit_rules.h"
#include "engine/play/leading/six_card_suit_rules.h"
#include "engine/play/leading/slam_duck_rules.h"
#include "engine/play/leading/suit_play_gate.h"
#include "engine/play/leading/trick_count_rules.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/leading/trump_drawing_groups.h"
#include "engine/play/leading/trump_lead_rules.h"
#include "engine/play/leading/trump_suit_rules.h"
#include "engine/play/north_defence/north_defence_rules.h"
#include "engine/play/north_play/declarer_early_rules.h"
#include "engine/play/notrump/notrump_lead_play.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/trump_holding_tests.h"

namespace {

// Prepares the decision: the working values, the acting hand's counts (declarer's while dummy
// is to play, until a rule recounts), and the snapshot of the plans for the trick undo.
void prepareDecision(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    // 1-2. A fresh rule state; our side's last-bid record forgets a bid of the other side.
    g.playRuleFlagG() = 0;
    CallChars ourBid{};
    ourLastBid(ourBid);

    // 3-4. The last trick's suit, the side's remembered suit, partner; the acting seat kept.
    d.seat = g.curSeat;
    d.lastTrickSuit = g.lastTrickWinner.suit;
    g.curSuit = d.lastTrickSuit;
    d.rememberedSuit = isNorthSouth(d.seat) ? g.rememberedSuitNs : g.rememberedSuitEw;
    d.partner = partnerSeat();
    const char actingLetter = g.actingLetter;
    const Seat bidderSeat = g.bidderSeat;
    const Seat workHandSeat = g.workHandSeat;
    g.savedLeadSeat = g.curSeat;

    // 5-8. The role, dummy's counts, the opponents' last bid and the side's honour summary.
    g.playRuleFlagF = 0;
    d.declarer = isCurrentSeatDeclarer();
    refreshDummySuitCounts();
    for (int part = 1; part <= 3; ++part) d.theirBid[part] = theirLastBid(part);
    describePlayHand(d.handSummary);

    // 9. Dummy plays with declarer's counts and points.
    const bool dummyActs = g.actingLetter == g.dummyLetter;
    if (dummyActs) {
        setActingSeatToPartner();
        loadBidderHighCardPoints();
        g.bidderSeat = d.seat;
        g.curSeat = d.seat;
    }

    // 10-12. The suit to establish; the acting seat restored.
    g.establishSuit = longestSuitWithDummy();
    d.decided = 0;
    d.trumps = g.trumpSuit;
    g.curSeat = g.savedLeadSeat;
    g.workHandSeat = workHandSeat;
    g.actingLetter = actingLetter;
    g.bidderSeat = bidderSeat;

    // 13. Declarer and the defenders play with their own counts and points.
    if (!dummyActs) {
        recountActingHand();
        loadBidderHighCardPoints();
    }

    // 14-16. The trump count, dummy, the trick count and the longest dealt suit.
    d.trumpsAccounted = trumpsAccountedFor();
    d.dummy = dummySeat();
    g.playFlagC = 0;
    g.curSuit = d.lastTrickSuit;
    d.tricks = completedTrickCount();
    d.skipToFallback = 0;
    d.continueAtSwitchRules = 0;
    d.continueAtTimingRules = 0;
    d.mainRulesJump = 0;
    g.northTreeValue = 0;
    for (int k = 1; k <= 4; ++k) g.lastCardPoints[k] = 0;
    d.longestDealtSuit = longestSuit();

    // 17. The plans as they stand before this decision, for the trick undo.
    saveNorthPlanSnapshot();
}

// The partner-void and cash rules, the slam ducking rules and the slam groups' hand-over to the
// suit decider, then the late groups: the trick-count rules, the trump leads and the closing
// groups, which end with the master-suit rules.
void runLateSteps(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    // The partner-void, draw-trumps timing and cash rules; a decided draw without a card goes
    // to the fallback pair.
    const SequenceStep afterPartnerVoid = runPartnerVoidRules(d);
    if (afterPartnerVoid == SequenceStep::FallbackPair) return;
    if (afterPartnerVoid == SequenceStep::ClosingFromPartnerSingleton) {
        runClosingGroups(d, true);
        g.curSuit = d.lastTrickSuit;
        return;
    }
    runMarkedSuitRules(d);
    runSlamDuckRules(d);
    runSuitPlayGate(d);
    g.curSuit = d.lastTrickSuit;
    // A slam at Advanced level with the trump majority goes straight to the fallback pair.
    const bool slam = g.callLevel == '6' || g.callLevel == '7';
    if (d.trumpMajority && g.levelAdvanced && slam && !g.playRuleFlagE) return;
    // The trick-count and shown-suit rules; one of them hands over to the fallback pair.
    if (runTrickCountRules(d) == SequenceStep::FallbackPair) return;
    runTrumpLeadRules(d);
    runClosingGroups(d);
    g.curSuit = d.lastTrickSuit;
}

// The declaring side's sequence in a suit contract.
void runDeclaringSide(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    d.trumpMajority = trumpsOutstandingMore();
    d.lastTrickSuitAtStart = d.lastTrickSuit;
    g.curSuit = d.lastTrickSuit;
    declarerFirstModule(d.decided);
    if (openingEarlyExit(d)) return;
    if (!d.decided) declarerSecondModule(d.decided);

    // The early declarer rules; their exits skip to the fallback pair or on to the later
    // groups.
    if (!d.decided) {
        northDeclarerEarlyRules(d.decided, d.skipToFallback, d.continueAtSwitchRules,
                                d.continueAtTimingRules);
    }
    if (d.skipToFallback) return;
    if (d.continueAtSwitchRules || d.continueAtTimingRules) {
        if (d.continueAtSwitchRules) {
            runPlannedSuitRules(d);
            runRememberedSuitRules(d);
            if (runSideSuitRules(d) == SequenceStep::FallbackPair) return;
        }
        runLateSteps(d);
        return;
    }

    // The opening rule groups, then the opening-trick rules, the trump-drawing group under its
    // gate and the trump-control rules.
    SequenceStep next = runOpeningGroups(d);
    if (next == SequenceStep::FallbackPair) return;
    if (next == SequenceStep::OpeningTrick) {
        northDeclarerOpeningTrickRules(d.decided);
        if (runTrumpDrawingGroup(d) == SequenceStep::FallbackPair) return;
        if (!d.decided) northDeclarerTrumpRules(d.decided);
    }

    // The long suit the later rules establish: the one already noted, or the longest.
    d.establishmentSuit = g.playMemoF != 0 ? g.playMemoF : chooseLongSuitToEstablish();

    // The main rules; early in the play, with trumps still out and only the opponents having
    // played trumps, the fallback rules take over.
    if (!d.decided) {
        northDeclarerMainRules(d.decided, d.mainRulesJump);
        if (!d.decided && !d.mainRulesJump && d.tricks < 5 && !d.trumpsAccounted &&
            onlyOpponentsPlayedTrumps()) {
            g.playRuleFlagB = 1;
            g.curSuit = d.lastTrickSuit;
            return;
        }
    }
    g.curSuit = d.lastTrickSuit;
    // The slam, exit and trump rules after the main rules, unless they asked to go on at
    // the switch rules.
    if (!d.mainRulesJump) {
        if (runAfterMainGroups(d) == SequenceStep::FallbackPair) return;
        if (runTrumpSuitRules(d) == SequenceStep::FallbackPair) return;
        // The six-card side suit and the early part score with the trump honours out.
        runSixCardSuitRules(d);
    }
    // The planned-suit and switch rules, the remembered-suit rules, then the side-suit and
    // draw-trumps rules, which may hand a long fit with trumps out to the fallback pair.
    runPlannedSuitRules(d);
    runRememberedSuitRules(d);
    if (runSideSuitRules(d) == SequenceStep::FallbackPair) return;
    runLateSteps(d);
}

}  // namespace

void playNorthCard() {
    AGlobal& g = sharedGlobal();
    NorthDecision d;
    prepareDecision(d);

    // By contract and role: the notrump play; in a suit contract the defence or the declaring
    // side's sequence; then the commit.
    decision_trace::Watch watch(d.decided);
    if (!g.trumpContract) {
        notrumpLeadPlay(d.decided);
        watch.after("notrumpLeadPlay");
    } else {
        clearDeclarerControlledSuits();
        if (isDefenderActing()) {
            northDefenceRules(d.decided);
            watch.after("northDefenceRules");
        } else {
            runDeclaringSide(d);
            watch.after("the declaring side's sequence");
            // Every path of the sequence ends at the fallback pair while the card is open.
            if (!d.decided) declarerFallbackModule(d.decided);
            watch.after("declarerFallbackModule");
            if (!d.decided) northDeclarerFallbackRules(d.decided);
            watch.after("northDeclarerFallbackRules");
        }
    }
    playNorthChosenCard(d.decided);
}
