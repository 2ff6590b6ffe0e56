#include "engine/play/following/fourth_hand.h"

#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/decision_trace.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/following/fourth_hand_closing_rules.h"
#include "engine/play/following/fourth_hand_honours.h"
#include "engine/play/following/fourth_hand_later_tricks.h"
#include "engine/play/following/fourth_hand_partner_winning.h"
#include "engine/play/following/fourth_hand_state.h"
#include "engine/play/following/fourth_hand_tests.h"
#include "engine/play/following/fourth_hand_void.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/second_hand/fourth_hand_first_stage.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

// The seat cannot follow to a side suit and partner is not winning the trick.
bool voidAgainstOpponents(const FourthHand& f) {
    return f.trumpContract() && f.trumps != f.led && seatLengthIn(f.led) == 0 &&
           !f.partnerWinning();
}

// An opponent has ruffed the trick.
bool opponentRuffed(const FourthHand& f) {
    return voidAgainstOpponents(f) && sharedGlobal().trickWinningCard.suit == f.trumps;
}

bool takeVoidChoice(PlayContext& ctx) {
    if (!chooseCardWhenVoidOrSignal()) return false;
    takeChosenCard(ctx.decided);
    return true;
}

// Group A: ruffs and over-ruffs in trump contracts. True when a rule ended the rule set.
bool ruffsAndOverruffs(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (!f.trumpContract()) return false;
    const TheDeckRec& w = g.trickWinningCard;
    const Suit t = f.trumps;

    // A1. Advanced: a long trump fit after a high ruff, cash an unplanned master instead.
    if (g.levelAdvanced && opponentRuffed(f) && partnershipTrumpCount() > 7 && w.rank > kNine &&
        playedRank(t, 2) == kNoCard && sidePlannedTrumpSuit() && pickUnplannedMasterSuit()) {
        return fourthHandLowestOf(ctx, g.chosenSuit);
    }
    // A2. A defender at the eleventh trick with trumps being drawn lets the void choice decide.
    if (f.defender && f.tricks == 10 && voidAgainstOpponents(f) && g.drawTrumpsFlag &&
        workHandRank(t, 2) != kNoCard && takeVoidChoice(ctx)) {
        return true;
    }
    // A3. Declaring side at the first trick of a safe game with a long trump fit: discard low
    // from a planned side suit rather than ruff.
    if (!f.defender && g.levelAdvanced && isGameContract() && !opponentsWouldSetWith(1, false) &&
        f.tricks == 0 && partnershipTrumpCount() > 8 && seatLengthIn(f.led) == 0 &&
        !f.partnerWinning() && pickPlannedSideSuitLow() &&
        partnerRankIn(g.chosenSuit, 2) <= kJack) {
        g.curSuit = g.chosenSuit;
        if (selectLowestInSuit() != 0) {
            ctx.decided = 1;
            updateTrickWinner();
        }
        return true;
    }
    // A4. Nobody has ruffed: ruff when the trick matters for the contract.
    if (w.suit != t) {
        const bool worth = f.defender ? wouldSetContractWith(1) : wouldMakeContractWith(1);
        if (worth && seatRankIn(t, 1) != kNoCard && voidAgainstOpponents(f)) {
            g.curSuit = f.led;
            ruffWhenVoid(ctx.decided);
            return true;
        }
    }
    // A5. Declaring side: an over-ruff that only a high trump makes, with honours out.
    if (!f.defender && opponentRuffed(f) && seatRankIn(t, 2) < w.rank &&
        countHighTrumpsWithPartner() == 1 && lowestOverruffingTrump() && opponentsHoldHighTrump() &&
        takeVoidChoice(ctx)) {
        return true;
    }
    // A6. Early, with an over-ruff in hand but a void and a noted suit to keep: discard the
    // singleton side suit.
    if (f.tricks <= 4 && opponentRuffed(f)) {
        bool singleton = false;
        {
            const CurSuitGuard keep;
            singleton = lowestOverruffingTrump() && pickSideSuitSeatIsVoidIn() && findNotedSuit() &&
                        pickSuitSeatSingleton();
        }
        if (singleton) return fourthHandLowestOf(ctx, g.chosenSuit);
    }
    // A7. Over-ruff with the lowest trump that beats the ruff.
    if (opponentRuffed(f) && lowestOverruffingTrump()) {
        const int k = g.curCardIndex;
        // A defender dealt four trumps headed by the queen or better, with the nine to the
        // jack second, under dummy's top trump, lets the void choice decide.
        if (f.defender && seatRankIn(t, 1) < heldRank(dummySeat(), t, 1) &&
            playedRank(t, 1) <= kNine && seatRankIn(t, k) > kNine &&
            workHandRank(t, 4) != kNoCard && workHandRank(t, 1) > kJack &&
            workHandRank(t, 2) >= kNine && workHandRank(t, 2) <= kJack && takeVoidChoice(ctx)) {
            return true;
        }
        return fourthHandRecord(ctx, t, k);
    }
    // A8. A defender late in the play over-ruffs the queen or king with the ace.
    if (f.defender && f.tricks > 7 && dummyOriginalLengthOf(t) <= 1 && playedRank(t, 1) > kJack &&
        playedRank(t, 2) == kTen && !f.accounted && seatRankIn(t, 2) == kJack &&
        seatRankIn(t, 3) > kSeven && opponentRuffed(f) && seatRankIn(t, 1) == kAce) {
        return fourthHandRecord(ctx, t, 1);
    }
    // A9. Trumps out and no over-ruff: the void choice decides.
    if (!f.accounted && opponentRuffed(f) && seatLengthIn(t) > 0 && !lowestOverruffingTrump() &&
        takeVoidChoice(ctx)) {
        return true;
    }
    return false;
}

}  // namespace

void eastWestFourthHandPlay(PlayContext& ctx) {
    AGlobal& g = sharedGlobal();
    FourthHand f;
    f.led = g.currentTrick[1].rank != kNoCard ? g.currentTrick[1].suit : kNoSuit;
    g.curSuit = f.led;
    f.planned = sidePlannedCurrentSuit();
    CallChars summary{};
    describePlayHand(summary);
    const std::int32_t marked = strainIndex(summary[2]);
    f.flaggedSuit = marked > 0 ? marked : kNoSuit;
    f.flaggedSeat = summary[3];
    f.trumps = g.trumpSuit;
    f.partner = partnerSeat();
    f.dummy = dummySeat();
    f.tricks = completedTrickCount();
    f.defender = isDefenderActing();
    f.declarer = isCurrentSeatDeclarer();
    f.level = g.callLevel;
    f.longest = longestSuit();
    if (f.flaggedSuit > 0) {
        // The plan check of the flagged suit: its answer is not read again.
        g.curSuit = f.flaggedSuit;
        if (sidePlannedCurrentSuit()) summary[2] = '0';
        g.curSuit = f.led;
    }
    f.accounted = trumpsAccountedFor();
    f.lastSide = currentSideLastSuit();
    f.lenWD = lengthWithDummy();
    f.cls = g.countedLongestSuit;
    g.curSuit = f.led;

    // The first stage of fourth-hand play, with the entry values already taken.
    decision_trace::Watch watch(ctx.decided);
    eastWestFourthHandFirstStage(ctx);
    watch.after("eastWestFourthHandFirstStage");
    if (ctx.decided) return;
    g.curSuit = f.led;

    // Group A: ruffs and over-ruffs.
    if (decision_trace::noteIfEnded(ruffsAndOverruffs(ctx, f), "group A: ruffsAndOverruffs")) {
        return;
    }
    // Every group reads the suit led as the current suit, whatever a test that failed before
    // it (the void choice among them) left there.
    g.curSuit = f.led;
    // Group B: void in the suit led while partner is not winning.
    if (decision_trace::noteIfEnded(fourthHandVoidRules(ctx, f), "group B: fourthHandVoidRules")) {
        return;
    }
    g.curSuit = f.led;
    // Group C: following with honours, notrump and the first trick.
    if (decision_trace::noteIfEnded(fourthHandHonourRules(ctx, f),
                                    "group C: fourthHandHonourRules")) {
        return;
    }
    g.curSuit = f.led;
    // Group D: the declaring side's later tricks, trump leads, defence against dummy.
    if (decision_trace::noteIfEnded(fourthHandLaterTrickRules(ctx, f),
                                    "group D: fourthHandLaterTrickRules")) {
        return;
    }
    g.curSuit = f.led;
    // Group E: partner is winning, or the seat cannot follow while partner wins; a defender
    // whose marked card would not set the contract starts from its second rule.
    if (decision_trace::noteIfEnded(
            fourthHandPartnerWinningRules(ctx, f, fourthHandHandsOnPastFirstPartnerRule(f)),
            "group E: fourthHandPartnerWinningRules")) {
        return;
    }
    g.curSuit = f.led;
    // Group F: the closing rules.
    if (decision_trace::noteIfEnded(fourthHandClosingRules(ctx, f),
                                    "group F: fourthHandClosingRules")) {
        return;
    }
    g.curSuit = f.led;
    // No rule ended the rule set: the card marked in advance, if any.
    playChosenIfFlagged(ctx.decided);
}
