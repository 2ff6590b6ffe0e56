#include "engine/play/following/east_west_card.h"

#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/card_ranks.h"
#include "engine/core/decision_trace.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/general_chooser.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/declarer_predicates.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/east_west/seat_marks.h"
#include "engine/play/east_west/trick_end_predicates.h"
#include "engine/play/east_west_defence/solid_suit_marks.h"
#include "engine/play/following/early_rules.h"
#include "engine/play/following/following_state.h"
#include "engine/play/following/fourth_hand.h"
#include "engine/play/following/third_hand_rules.h"
#include "engine/play/second_hand/second_hand_play.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/void_play/play_when_void.h"

namespace {

int cardsOnTrick() {
    const AGlobal& g = sharedGlobal();
    int n = 0;
    while (n < 4 && g.currentTrick[n + 1].rank != kNoCard) ++n;
    return n;
}

// When dummy plays, declarer makes the choice: dummy's dealt hand becomes the work hand and
// dummy's held counts are replaced by declarer's.
void seeDummyThroughDeclarer(Suit led) {
    AGlobal& g = sharedGlobal();
    const Seat acting = g.savedLeadSeat;
    const Seat dummy = dummySeat();
    setActingSeatToPartner();
    g.workHandSeat = dummy;
    g.bidderSeat = dummy;
    loadHandForEvaluation();
    g.curSuit = led;
    g.bidderSeat = acting;
    g.curSeat = acting;
    refreshDummySuitCounts();
    recountActingHand();
    if (g.actingLetter != g.dummyLetter) return;
    PerSuit<std::int32_t> declarerCounts{};
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        declarerCounts[suit] = partnerSuitCount(false);
    }
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.actingHeldCounts[suit] = declarerCounts[suit];
    }
    g.curSuit = led;
}

FollowingState prepare(Flag& decided) {
    AGlobal& g = sharedGlobal();
    FollowingState s;
    // Step 1: trumps, the opponents' last bid, the advance marks cleared.
    s.trumps = g.trumpSuit;
    s.bidLevel = theirLastBid(1);
    s.bidStrain = theirLastBid(2);
    s.bidderLetter = theirLastBid(3);
    g.ewCardChosenFlag = 0;
    g.ewCardChosenFlagB = 0;
    g.playDecisionFlagA = 0;
    // Step 2: the seat's role and its points.
    s.defender = isDefenderActing();
    loadBidderHighCardPoints();
    loadBidderHandPoints();
    // Step 3: the suit the declaring side means to establish.
    if (!s.defender) g.establishSuit = longestSuitWithDummy();
    // Step 4: our length in the suit led, from the acting hand's and dummy's dealt lengths.
    // The combined lengths are worked out afresh for the seat now acting: a defender's length
    // is its own with dummy's, not the figure left by the last hand whose lengths were added.
    decided = 0;
    s.led = suitLed();
    g.curSuit = s.led;
    computeCombinedSuitLengths();
    s.ourLength = lengthWithDummy();
    g.savedLeadSeat = g.curSeat;
    g.curSuit = s.led;
    // Step 5: dummy sees the deal through declarer's eyes.
    if (g.actingLetter == g.dummyLetter) seeDummyThroughDeclarer(s.led);
    // Step 6: the plan for the suit led, partner, and the cheapest cards that beat the trick.
    s.plannedLed = sidePlannedCurrentSuit();
    s.partner = partnerSeat();
    refreshEastWestCardChoice(false);
    // Step 7: the tricks so far, the trumps, and the solid suits marked once.
    s.tricks = completedTrickCount();
    s.trumpsAccounted = trumpsAccountedFor();
    if (!currentSeatPlayMark()) markSolidSuits();
    g.curSuit = s.led;
    s.cardsOnTrick = cardsOnTrick();
    return s;
}

// The early rules by side: a defender notes a guarded honour in dummy's long suit and, in a
// trump contract, follows to a trump lead with short low trumps; the declaring side
// continues its plans. True when the cascade is over.
bool runEarlyRules(PlayContext& ctx, const FollowingState& s) {
    if (s.defender) {
        // Step 1. A king doubleton or queen third in dummy's longest suit, noted for later.
        markShortHonourInLongest();
        if (sharedGlobal().trumpContract && s.trumps != kNoSuit && defenderShortTrumpRule(ctx, s)) {
            return true;
        }
        return ctx.decided != 0;
    }
    return declaringSideEarlyRules(ctx, s) || ctx.decided != 0;
}

bool seatHoldsSuit(Suit suit) {
    return seatLengthIn(suit) > 0;
}

// The steps after the rule sets: the fourth hand's own rules, then the plain choices.
void runTail(PlayContext& ctx, const FollowingState& s, decision_trace::Watch& watch) {
    AGlobal& g = sharedGlobal();
    // Fourth hand: its own rule set, whose first step is the first stage.
    if (!ctx.decided && s.cardsOnTrick == 3) {
        g.curSuit = s.led;
        eastWestFourthHandPlay(ctx);
        watch.after("eastWestFourthHandPlay");
        if (ctx.decided) return;
    }
    // Someone has ruffed: follow low, or win cheaply when the trump suit was led.
    if (!ctx.decided && g.curSuit != kNoSuit && g.trickWinningCard.suit == g.trumpSuit &&
        seatHoldsSuit(s.led)) {
        playWinningOrLow(ctx.decided);
        watch.after("tail, the trick ruffed: playWinningOrLow");
    }
    // Notrump with no card-choice note: win cheaply or play low.
    if (!g.trumpContract && !ctx.decided && g.cardChoiceMemo == 0) {
        playWinningOrLow(ctx.decided);
        watch.after("tail, notrump: playWinningOrLow");
    }
    // Partner is winning a side-suit trick that the second hand ruffed or discarded on.
    if (g.trumpContract && !ctx.decided && g.trickWinningCard.seat == s.partner &&
        followSuitPlan() && s.led != s.trumps && !s.trumpsAccounted && !lhoMarkInWinnerSuit() &&
        g.currentTrick[2].suit != s.led && !allCardsOfSuitAccounted()) {
        chooseCardToPlayInSuit(ctx.decided);
        watch.after("tail, partner winning: chooseCardToPlayInSuit");
    }
    // A seat holding a trump: the void rules ruff, over-ruff or discard when it is void in the
    // suit led, and play its lowest card of that suit when it can follow. Late in a hand the
    // opponents cannot set with one more trick, a play-rule note sends a seat that has no
    // unruffed trick to ruff on to the plain follow below instead.
    if (g.trumpContract && !ctx.decided && seatHoldsSuit(s.trumps) &&
        !(g.playRuleFlagC && s.tricks >= 8 && !opponentsWouldSetWith(1, false) &&
          !canRuffUnruffedTrick())) {
        playWhenVoidInSuitLed(ctx.decided);
        watch.after("playWhenVoidInSuitLed");
        if (ctx.decided) return;
        g.curSuit = s.led;
    }
    // Following suit: win cheaply or play low.
    if (!ctx.decided && g.curSuit != kNoSuit && seatHoldsSuit(s.led)) {
        playWinningOrLow(ctx.decided);
        watch.after("tail, following suit: playWinningOrLow");
    }
}

}  // namespace

std::int32_t playEastWestCard() {
    PlayContext ctx;
    const FollowingState s = prepare(ctx.decided);
    decision_trace::Watch watch(ctx.decided);
    // The early rules of the seat's side; then by the seat's place in the trick: second hand's
    // rule set, or at third hand the rules before the role routing; then the tail, whose first
    // step is the fourth hand's own rule set.
    const bool earlyRulesEnded = runEarlyRules(ctx, s);
    watch.after(s.defender ? "defender's early rules" : "declaringSideEarlyRules");
    if (!earlyRulesEnded) {
        if (s.cardsOnTrick == 1) {
            eastWestSecondHandPlay(ctx);
            watch.after("eastWestSecondHandPlay");
        }
        if (s.cardsOnTrick == 2) {
            thirdHandPlay(ctx, s);
            watch.after("thirdHandPlay");
        }
    }
    // A rule that leaves the card to the exit ends the cascade here.
    if (!ctx.finished) runTail(ctx, s, watch);
    return finishEastWestCardChoice(ctx.decided);
}

std::int32_t finishEastWestCardChoice(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit led = suitLed();
    // A decided card stands when the seat may play it; a rule that left the cursor on a card
    // the seat does not hold, or off the suit led while the seat can follow, is overruled and
    // counted apart from the leads the leading tree's guard replaces.
    bool replaced = false;
    if (decided) {
        const bool held = heldRank(g.curSeat, g.curSuit, g.curCardIndex) != kNoCard;
        const bool follows = led == kNoSuit || g.curSuit == led || !seatHoldsSuit(led);
        if (!held || !follows) {
            decided = 0;
            replaced = true;
            decision_trace::note("finishEastWestCardChoice: the card decided was overruled");
        }
    }
    decision_trace::Watch watch(decided);
    finishEastWestCard(decided);
    watch.after("finishEastWestCard: no rule decided");

    // A card of the suit led whenever the seat has one, and always a card it holds.
    const bool mustFollow = led != kNoSuit && seatHoldsSuit(led);
    const bool held = heldRank(g.curSeat, g.curSuit, g.curCardIndex) != kNoCard;
    if (!held || (mustFollow && g.curSuit != led)) {
        Suit suit = mustFollow ? led : kNoSuit;
        for (Suit s = kSpades; suit == kNoSuit && s <= kDiamonds; ++s) {
            if (seatHoldsSuit(s)) suit = s;
        }
        if (suit != kNoSuit) {
            g.curSuit = suit;
            g.curCardIndex = seatLengthIn(suit);
            replaced = true;
            decision_trace::note("finishEastWestCardChoice: the lowest card the seat may play");
        }
    }
    if (replaced) ++decision_trace::trace.answersOverruled;
    decided = 1;
    return decided;
}
