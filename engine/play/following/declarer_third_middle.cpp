#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/declarer_predicates.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/following/declarer_third_groups.h"
#include "engine/play/following/hand_over.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/north_defence/both_singletons.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"

namespace {

using namespace third_hand_steps;

// The terms of the group, read at its start (curSuit the suit led).
struct Middle {
    Suit led = kNoSuit;
    Suit t = kNoSuit;  // trumps, 0 in notrump
    bool trumpsLed = false;
    bool dummyWinning = false;
    bool canBeat = false;
    bool noTrumpsOut = false;  // notrump, or every trump placed
    bool master = false;       // the seat holds the master of the suit led
};

bool trumpContract() {
    return sharedGlobal().trumpContract != 0;
}

Rank winning() {
    return sharedGlobal().trickWinningCard.rank;
}

Rank trump(int slot) {
    return seatRankIn(sharedGlobal().trumpSuit, slot);
}

Rank dummyTrump(int slot) {
    return partnerRankIn(sharedGlobal().trumpSuit, slot);
}

// The side's cards of curSuit plus the cards played of it (of trumps with trumpsPlayed).
int trumpCount() {
    return sideLengthInCurrentSuit() + playedCountInSuit(true);
}

bool low(PlayContext& ctx) {
    playWinningOrLow(ctx.decided);
    return true;
}

bool top(PlayContext& ctx) {
    sharedGlobal().curCardIndex = 1;
    recordCardToPlay();
    ctx.decided = 1;
    return true;
}

bool ruff(PlayContext& ctx, const Middle& m) {
    sharedGlobal().curSuit = m.led;
    ruffWhenVoid(ctx.decided);
    return true;
}

bool takeChosen(PlayContext& ctx) {
    takeChosenCard(ctx.decided);
    return true;
}

bool neitherOpponentVoidInTrumps() {
    return !lhoVoidInTrumps() && !rhoVoidInTrumps();
}

// 8. The index of the win over a marked opponent.
int markedOpponentIndex(const Middle& m, const FollowingState& s) {
    const AGlobal& g = sharedGlobal();
    const int trumps = seatLengthIn(m.t);
    if (m.trumpsLed && g.playMemoI == m.t && trumps >= 2) return 2;
    if (m.trumpsLed && trumpCount() == 12 && !m.dummyWinning && m.master && winning() < trump(2)) {
        return 2;
    }
    if (m.noTrumpsOut && sideCount() == 12 && m.dummyWinning) return seatLength();
    if (m.trumpsLed && trumpCount() == 12 && !m.dummyWinning && m.master) return 1;
    if (m.trumpsLed && trumpCount() < 13 && !m.dummyWinning && trump(1) != winning() + 1 &&
        trump(1) != g.currentTrick[1].rank + 2) {
        return trumps;
    }
    if (!m.trumpsLed && s.trumpsAccounted && m.dummyWinning && seatLength() > 0) {
        return seatLength();
    }
    if (m.trumpsLed || s.trumpsAccounted) {
        if (m.dummyWinning && sideCount() == 11 && lhoVoidInTrumps()) return trumps;
        if (sideCount() == 11 && winning() < seatRank(1) && ourSideHonoursAllWin()) return 1;
    }
    if (m.trumpsLed) {
        if (m.master && winning() < trump(1) && trumpCount() == 12 && rhoVoidInTrumps()) return 1;
        if (m.dummyWinning) return trumps;
    }
    return g.chosenCardIndex;
}

// 8. Win over a marked opponent; always decides once its opening tests pass.
bool winOverMarkedOpponent(PlayContext& ctx, const Middle& m, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (!m.canBeat || (trumpContract() && !s.trumpsAccounted && !m.trumpsLed) ||
        !lhoMarkInWinnerSuit() || followSuitPlan() || !findCardAboveWinner(false)) {
        g.curSuit = m.led;
        return false;
    }
    g.curSuit = m.led;
    ctx.decided = 1;
    const int index = markedOpponentIndex(m, s);
    g.curSuit = m.led;
    g.curCardIndex = index;
    if (index != 1 && partnerLength() > 0) {
        g.planMemoB.seat = partnerSeat();
        g.planMemoB.suit = m.led;
    }
    updateTrickWinner();
    return true;
}

// 10. The trump finesse over dummy's lead; always decides once its opening tests pass.
bool trumpFinesse(PlayContext& ctx, const Middle& m, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (!trumpContract() || !m.trumpsLed || !honoursSplitUnplanned() || !m.canBeat ||
        winning() >= trump(2) || winning() == trump(2) - 1) {
        g.curSuit = m.led;
        return false;
    }
    g.curSuit = m.led;
    ctx.decided = 1;
    auto indexAndUpdate = [&](int index) {
        g.curSuit = m.led;
        g.curCardIndex = index;
        updateTrickWinner();
        return true;
    };
    auto winOrLowAndUpdate = [&] {
        g.curSuit = m.led;
        playWinningOrLow(ctx.decided);
        ctx.decided = 1;
        updateTrickWinner();
        return true;
    };
    // 10.1 No ace in sight: finesse deep with the third or fourth trump.
    if (highestPlayed(m.t) != kAce && winning() < trump(3) && dummyTrump(1) != kAce &&
        trump(1) != kAce && selectLowestInSuit() != 0) {
        g.curSuit = m.led;
        if (trump(2) == kQueen && highestPlayed(m.t) < kTen && isRankAccountedFor(kTen) &&
            trump(4) == kEight) {
            return indexAndUpdate(1);
        }
        return indexAndUpdate(trump(4) == trump(3) - 1 ? 4 : 3);
    }
    g.curSuit = m.led;
    // 10.2 Flagged: low under dummy's high winner, or win cheaply over a high lead.
    if (g.playRuleFlagF) {
        if (winning() >= kTen && m.dummyWinning && selectLowestInSuit() != 0) {
            return indexAndUpdate(g.curCardIndex);
        }
        g.curSuit = m.led;
        if (g.currentTrick[1].rank >= kTen && g.trickWinningCard.suit == m.led &&
            winning() >= kTen && !opponentsWouldSetWith(1, false) && !m.dummyWinning) {
            selectLowestInSuit();
            return winOrLowAndUpdate();
        }
    }
    g.curSuit = m.led;
    // 10.3 Every trump counted: the master.
    if (trumpCount() == 12 && m.master) return indexAndUpdate(1);
    // 10.4 The bidder on the right: the fourth trump from ace-queen-nine over dummy's card.
    bool slamPastBid = false;
    if (lastOpponentBidByRho()) {
        if (g.callLevel == '6' || g.callLevel == '7') {
            slamPastBid = true;
        } else {
            const bool dummyHigh =
                m.dummyWinning && (winning() >= kNine || (winning() == kEight && isRankAccountedFor(kNine)));
            g.curSuit = m.led;
            if (theirSeatMark() == kUnset && seatLengthIn(m.t) >= 4 && trump(1) == kAce &&
                trump(2) == kQueen && trump(3) >= kNine && dummyHigh &&
                !isRankAccountedFor(kKing) && !isRankAccountedFor(kJack) && !isGameContract()) {
                return indexAndUpdate(4);
            }
        }
    }
    g.curSuit = m.led;
    // 10.5 Eight trumps, the king second, the flag of the plan: win or low.
    if (!slamPastBid && g.callLevel < '6' && trump(2) == kKing && !g.trumpSafetyFlag &&
        partnershipTrumpCount() == 8 && partnerLengthIn(m.t) <= 1 && playedCountOf(m.t) < 3 &&
        g.playRuleFlagA) {
        return winOrLowAndUpdate();
    }
    // 10.6 Dummy's lowest trump just above the winner and equal to the seat's second: win or low.
    const int dummyTrumps = partnerLengthIn(m.t);
    if (m.dummyWinning && dummyTrumps > 0 && isEquivalentUp(dummyTrump(dummyTrumps), trump(2)) &&
        dummyTrump(dummyTrumps) == winning() + 1) {
        return winOrLowAndUpdate();
    }
    g.curSuit = m.led;
    // 10.7 Eight trumps and dummy's long suit headed by the ace: win or low.
    const Suit c = g.countedLongestSuit;
    if (g.callLevel < '6' && dummyTrump(1) < kTen && partnershipTrumpCount() == 8 &&
        trump(2) == kKing && trump(3) != kNoCard && !isRankAccountedFor(kQueen) &&
        !isRankAccountedFor(kJack) && playedCountOf(m.t) >= 6 && inSuitRange(c) && c != m.t &&
        dummyOriginalLengthOf(c) >= 5 && partnerRankIn(c, 1) == kAce && seatLengthIn(c) > 0 &&
        partnerRankIn(c, 3) >= kTen) {
        return winOrLowAndUpdate();
    }
    g.curSuit = m.led;
    // 10.8 A doubleton trump without the master under a low winner: the top.
    if (seatLengthIn(m.t) == 2 && winning() < kTen && !m.master) {
        return indexAndUpdate(1);
    }
    // 10.9 Dummy winning, the second trump equal to it: win or low.
    if (m.dummyWinning && isEquivalentUp(trump(2), winning()) && m.master) {
        return winOrLowAndUpdate();
    }
    g.curSuit = m.led;
    // 10.10 Small slam with nine trumps and the king-nine dealt: win or low.
    const Suit won = g.lastTrickWinner.suit;
    if (g.callLevel == '6' && m.dummyWinning && g.playMemoG == g.curSeat && g.playRuleFlagA &&
        s.tricks < 4 && partnershipTrumpCount() == 9 && !g.trumpSafetyFlag &&
        playedCountOf(m.t) < 4 && workHandRank(m.t, 2) == kKing && workHandRank(m.t, 3) == kNine &&
        trump(1) >= kKing && highestPlayed(m.t) >= kEight && inSuitRange(won) && won != m.t &&
        g.chosenSuitMemo == 0 && ourSideDealtTopHonours(won, false) &&
        neitherOpponentVoidInTrumps() && seatRankIn(won, 1) == kKing &&
        partnerLengthIn(won) == 1 && partnerRankIn(won, 1) == kAce) {
        return winOrLowAndUpdate();
    }
    // 10.11 Otherwise the second trump.
    return indexAndUpdate(2);
}

// The tests rules 28 to 30 share: dummy beaten, the seat's master trump over its second.
bool trumpMasterOverSecond(const Middle& m) {
    return !m.dummyWinning && m.trumpsLed && trump(2) >= winning() && m.master &&
           !ourSideHonoursAllWin();
}

}  // namespace

bool declarerThirdMiddleRules(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    Middle m;
    m.led = s.led;
    m.t = s.trumps;
    m.trumpsLed = trumpContract() && m.led == m.t;
    m.dummyWinning = g.trickWinningCard.seat == s.partner;
    m.canBeat = g.ewCardChosenFlag != 0;
    m.noTrumpsOut = !trumpContract() || s.trumpsAccounted;
    g.curSuit = m.led;
    m.master = holdsMasterCard();
    const bool voidInLed = seatLength() == 0;
    auto reset = [&] { g.curSuit = m.led; };
    reset();

    // 1. Trumps led, dummy winning: the general choice when the trumps are nearly drawn.
    if (trumpContract() && !s.trumpsAccounted && m.dummyWinning && m.canBeat && m.trumpsLed &&
        g.currentTrick[2].suit != m.t && winning() < trump(1) &&
        ((compareCardWithDummy() && trumpsAllOut(3)) || (ourSideHonoursAllWin() && trumpsAllOut(2)))) {
        reset();
        // A low trump only marked by the choice leaves the rules below to choose.
        if (handOverInSuitLedOrGoOn(ctx)) return true;
    }
    reset();
    // 2. Below a slam: the top of equal cards under dummy's winner with singletons to ruff.
    if (g.callLevel < '6' && trumpContract() && !s.trumpsAccounted && !g.trumpSafetyFlag &&
        m.dummyWinning && m.canBeat && m.master && partnerLength() == 0 &&
        playedCountOf(m.led) < 7 && !opponentShowedOutOfCurrentSuit() &&
        isEquivalentUp(seatRank(1), seatRank(2)) && s.ourLength < 7 && pickSuitBothSingletons()) {
        reset();
        return top(ctx);
    }
    reset();
    // 3. Every card of the suit placed and no master elsewhere: the general choice.
    if (m.noTrumpsOut && m.dummyWinning && m.canBeat && seatLength() >= 2 && m.master &&
        allCardsOfSuitAccounted() && lacksMasterOutsideSuit(m.led, false)) {
        reset();
        if (handOverInSuitLedOrGoOn(ctx)) return true;
    }
    reset();
    // 4. Dummy winning: low over a touching card, under dummy's queen, or by the plan.
    if (m.dummyWinning) {
        const bool touching = m.canBeat && seatRank(1) == winning() + 1;
        const bool underQueen =
            g.currentTrick[1].rank == kQueen && seatRank(1) == kAce && seatRank(2) == kKing;
        const bool byPlan =
            followSuitPlan() &&
            (m.noTrumpsOut || (g.levelAdvanced && !m.trumpsLed && !lhoMarkInWinnerSuit()));
        reset();
        if (touching || underQueen || byPlan) return low(ctx);
    }
    // 5. Dummy winning above all the seat's cards: low.
    if (m.dummyWinning && seatLength() > 0 && seatRank(1) < winning()) return low(ctx);
    // 6. Trumps led: the second or third trump.
    if (g.levelAdvanced && g.playFlagA && m.trumpsLed && trumpCount() < 12 &&
        playSecondOrThirdTrump()) {
        ctx.decided = 1;
        return true;
    }
    reset();
    // 7. Dummy void with trumps: plan the suit, play low. A seat void in the suit has no top
    // card to read against the played run (an empty slot plus two is no rank), so it is out.
    if (g.levelAdvanced && trumpContract() && partnerLength() == 0 && partnerLengthIn(m.t) > 0 &&
        seatRank(1) != kNoCard && seatRank(1) + 2 == topPlayedSequence() &&
        seatRank(2) != seatRank(1) - 1) {
        reset();
        g.planSuit = m.led;
        g.planSeat = g.curSeat;
        g.playRuleFlagD = 1;
        return low(ctx);
    }
    reset();
    // 8. Win over a marked opponent.
    if (winOverMarkedOpponent(ctx, m, s)) return true;
    reset();
    if (g.levelAdvanced) {
        // 9. Slam with split honours unplanned: the top card, dummy's plan elsewhere.
        if (!g.drawTrumpsFlag && !opponentsWouldSetWith(1, false) &&
            (g.callLevel == '6' || g.callLevel == '7') && trumpContract() && !m.trumpsLed &&
            honoursSplitUnplanned() && g.northPlanRecord.seat == s.partner &&
            inSuitRange(g.northPlanRecord.suit) && g.northPlanRecord.suit != m.led) {
            reset();
            return top(ctx);
        }
        reset();
        // 10. The trump finesse.
        if (trumpFinesse(ctx, m, s)) return true;
        reset();
    }
    // 11. Ace-queen over dummy's ten in a short suit: duck.
    if (!g.levelBasic && planTrickMargin() >= 1 && winning() == kTen && seatRank(1) == kAce &&
        seatRank(2) == kQueen && seatLength() + partnerLength() < 8 &&
        (m.noTrumpsOut || (g.levelAdvanced && pairedOpponentVoidInTrumps())) && m.dummyWinning &&
        m.canBeat && selectLowestInSuit() != 0) {
        updateTrickWinner();
        ctx.decided = 1;
        return true;
    }
    reset();
    // 12. Void with a trump: ruff a side card unless dummy wins by the plan.
    if (trumpContract() && m.canBeat && voidInLed && seatLengthIn(m.t) > 0 &&
        !(m.dummyWinning && followSuitPlan()) && g.trickWinningCard.suit != m.t) {
        return ruff(ctx, m);
    }
    reset();
    // 13. Dummy winning in the suit of the plan: the second card, the plan done.
    const NorthPlanRecord& plan = g.northPlanRecord;
    if (m.canBeat && plan.seat == g.curSeat && seatLength() >= 2 &&
        !ourSideDealtTopHonours(m.led, false) && m.dummyWinning &&
        g.trickWinningCard.suit == plan.suit && plan.count >= 1 &&
        winning() < seatRankIn(g.trickWinningCard.suit, plan.count)) {
        reset();
        second(ctx);
        resetNorthPlanRecord();
        return true;
    }
    reset();
    // 14. Drawing trumps with a king-second side suit to come, or ducking under dummy's ten.
    if (g.levelAdvanced) {
        if (sidePlannedTrumpSuit() && s.tricks >= 5 && m.trumpsLed && !s.trumpsAccounted &&
            partnershipTrumpCount() >= 8 && !opponentsWouldSetWith(1, false) &&
            opponentsHoldHighTrump() && m.master && pickUnplannedKingSecondSuit()) {
            reset();
            return top(ctx);
        }
        reset();
        if (m.canBeat && trumpContract() && partnershipTrumpCount() == 8 && m.dummyWinning &&
            winning() == kTen && highestPlayed(m.t) >= kKing && playedRank(m.t, 2) != kQueen &&
            trump(2) == kJack && dummyTrump(1) != kQueen) {
            reset();
            return low(ctx);
        }
    }
    reset();
    // 15. Dummy winning a long side suit by the plan: the exit chooses the card.
    if (!g.levelBasic && trumpContract() && !opponentsWouldSetWith(1, false) && !m.trumpsLed &&
        !s.trumpsAccounted && m.dummyWinning && followSuitPlan() && playedCountOf(m.led) >= 8 &&
        !lhoMarkInWinnerSuit() && g.currentTrick[2].suit != m.t &&
        g.currentTrick[2].suit != m.led && sideCount() < 13) {
        reset();
        ctx.finished = 1;
        return true;
    }
    reset();
    // 16. Dummy winning by the plan, the seat void and one trump out: signal or discard.
    if (m.dummyWinning && !opponentsWouldSetWith(1, false) && followSuitPlan() && voidInLed &&
        trumpControlTest() && trumpsAllOut(1) && chooseCardWhenVoidOrSignal()) {
        return takeChosen(ctx);
    }
    reset();
    // 17. Dummy winning while holding a trump of the ten or better: discard from a suit before
    // a dead one. Dummy's winner is its card of the suit led, so the ten or better is read as
    // dummy's top trump, the trump control that keeps the discard safe.
    if (trumpContract() && !s.trumpsAccounted && m.dummyWinning && dummyTrump(1) >= kTen &&
        voidInLed && !opponentsWouldSetWith(1, false) && followSuitPlan() && !trumpControlTest() &&
        trumpsAllOut(2) && pickPartnerVoidSuitBeforeDeadSuit()) {
        g.curSuit = g.chosenSuit;
        if (selectLowestInSuit() != 0) ctx.decided = 1;
        return true;
    }
    reset();
    // 18. Our trumps on top and one trick to make: ruff. The seat needs a trump to ruff with.
    if (trumpContract() && voidInLed && seatLengthIn(m.t) > 0 && topTrumpBeatsOpponents(false) &&
        wouldMakeContractWith(1)) {
        return ruff(ctx, m);
    }
    reset();
    // 19. Dummy winning by the plan, the seat void: signal or discard.
    if (trumpContract() && m.dummyWinning && voidInLed &&
        !(opponentsWouldSetWith(1, false) && (m.trumpsLed || !lhoVoidInTrumps())) &&
        followSuitPlan()) {
        const bool keepTrumps = playedCountOf(m.led) >= 8 && !s.trumpsAccounted &&
                                !lhoVoidInTrumps() && onlyOneSideSuitLeft(false) &&
                                onlyOneSideSuitLeft(true);
        reset();
        if (!keepTrumps && chooseCardWhenVoidOrSignal()) return takeChosen(ctx);
    }
    reset();
    // 20. Only trumps left: the second trump when it and the top trump draw the rest. The
    // master asked for is the master trump: the seat holds nothing else, and the rule draws
    // trumps with it.
    if (trumpContract() && !m.trumpsLed && !s.trumpsAccounted && holdsOnlyTrumps(false) &&
        holdsMasterInSuit(m.t) && !secondTrumpBeatsOpponents() && seatLengthIn(m.t) >= 2 &&
        opponentShowedOutOf(m.t)) {
        const Rank t1 = trump(1);
        const Rank t2 = trump(2);
        const bool gapped = t2 == t1 - 3 || (t2 == t1 - 4 && highestPlayed(m.t) == kKing) ||
                            (dummyTrump(1) == t1 - 3 && isEquivalentDown(dummyTrump(1), t2, m.t));
        if (gapped && 2 * seatLengthIn(m.t) + playedCountOf(m.t) == 13) {
            g.curSuit = m.t;
            g.curCardIndex = 2;
            ctx.decided = 1;
            return true;
        }
    }
    reset();
    // 21. Dummy winning a counted suit the left hand can ruff: ruff.
    if (m.dummyWinning && trumpContract() && voidInLed && seatLengthIn(m.t) > 0 &&
        seatLengthIn(m.t) <= 7 && allCardsOfSuitAccounted() && lhoMarkInWinnerSuit() &&
        !s.trumpsAccounted && !rhoTrumpMark()) {
        return ruff(ctx, m);
    }
    reset();
    // 22. Dummy winning by the plan: low.
    if (m.dummyWinning && followSuitPlan()) return low(ctx);
    reset();
    // 23. King second under dummy's planned winner, the queen out: low.
    if (g.levelAdvanced && trumpContract() && !m.trumpsLed && seatLength() >= 3 &&
        seatRank(2) == kKing && m.dummyWinning && winning() >= kNine &&
        g.planMemoB.seat == s.partner && g.planMemoB.suit == m.led &&
        !isRankAccountedFor(kQueen) && highCardPlayedInSuit(10)) {
        reset();
        return low(ctx);
    }
    reset();
    // 24. The ace and a middle card on the seat's own plan: the second card.
    if (g.levelAdvanced && seatRank(1) == kAce && seatRank(2) >= kEight &&
        seatRank(2) > g.currentTrick[2].rank && g.planMemoB.seat == g.curSeat &&
        g.planMemoB.suit == m.led && !g.planMemoB.flag && playedRank(m.led, 4) >= kNine) {
        second(ctx);
        clearPlanMemoB();
        return true;
    }
    reset();
    // 25. A master tenace against a bidder on the right: the second card.
    if (trumpContract() && seatLength() >= 2 && trumpStrainNotOursTest() &&
        !allCardsOfSuitAccounted() && m.master && theirSideBidFlag() && lastOpponentBidByRho()) {
        const Rank t1 = seatRank(1);
        reset();
        if ((seatRank(2) == t1 - 2 || (m.dummyWinning && winning() == t1 - 2)) &&
            !isRankAccountedFor(t1 - 1)) {
            reset();
            return second(ctx);
        }
    }
    reset();
    // 26. Trumps led into an overcall on the left, nine trumps: the jack finesse, played with
    // the seat's second trump; a bare master has none to play.
    if (m.trumpsLed && m.master && trump(2) != kNoCard && !isRankAccountedFor(kQueen) &&
        trumpCount() == 12 &&
        lastOpponentBidByLho() && theirLastBid(3) == g.overcallMark &&
        partnershipTrumpCount() == 9 &&
        (trump(2) == kJack || (m.dummyWinning && winning() == kJack))) {
        reset();
        return second(ctx);
    }
    reset();
    // 27. Trumps led, a bidder on the left: finesse the card two below the top.
    if (trumpContract() && !s.trumpsAccounted && m.trumpsLed && !followSuitPlan() && m.master &&
        theirSideBidFlag() && lastOpponentBidByLho() && trump(1) >= kJack &&
        trump(2) == trump(1) - 2) {
        reset();
        if (!isRankAccountedFor(trump(1) - 1)) return second(ctx);
    }
    reset();
    // 28 to 30. Dummy beaten, every trump but one placed.
    if (trumpMasterOverSecond(m) && trumpCount() == 12) {
        reset();
        const bool quiet = !lhoMarkInWinnerSuit() && !opponentsWouldSetWith(1, false);
        reset();
        // 28. Dummy's plan in trumps: the second trump.
        if (quiet && g.planMemoB.suit == m.led && g.planMemoB.seat == s.partner &&
            !g.planMemoB.flag) {
            return second(ctx);
        }
        // 29. Early below a slam, a king-third side suit to set up: the second trump.
        if (quiet && trumpContract() && g.callLevel < '6' && s.tricks < 4 &&
            findSuitPartnerShortOrLow()) {
            const Suit x = g.chosenSuit;
            reset();
            if (inSuitRange(x) && workHandRank(x, 1) == kKing && workHandRank(x, 3) != kNoCard &&
                partnerLengthIn(x) >= 3 && partnerRankIn(x, 1) < kJack && playedCountOf(x) == 0 &&
                lengthWithDummyOf(x) == 6 && trumpsAllOut(1) && opponentsHoldHighTrump()) {
                reset();
                return second(ctx);
            }
        }
        reset();
        // 30. The left hand marked: the second trump; otherwise the general choice.
        if (lhoMarkInWinnerSuit()) {
            reset();
            return second(ctx);
        }
        reset();
        if (!opponentsWouldSetWith(1, false) && handOverInSuitLedOrGoOn(ctx)) return true;
    }
    reset();
    // 31. Trumps led late against a bid on the left, eight trumps: low.
    if (m.trumpsLed && m.dummyWinning && playedCountOf(m.t) >= 6 && highestPlayed(m.t) >= kQueen &&
        playedRank(m.t, 2) > trump(3) && g.trumpSafetyFlag && g.currentTrick[2].rank < trump(3) &&
        m.master && trumpCount() == 11 && ourSideHonoursAllWin() && lastOpponentBidByLho() &&
        g.lastTrick[4].rank >= kTen && theirLastBid(1) >= '2' && partnershipTrumpCount() == 8) {
        reset();
        return low(ctx);
    }
    reset();
    // 32. Dummy winning over both opponents with the suit counted: low.
    if (m.dummyWinning && !(trumpContract() && !s.trumpsAccounted && !m.trumpsLed) &&
        (trumpCount() == 12 || (trumpCount() == 11 && ourSideHonoursAllWin())) &&
        !pickSuitByHonourCombination(false) && partnerHoldsMasterInChosen()) {
        reset();
        if (opponentsCannotBeatWinningCard()) return low(ctx);
    }
    reset();
    // 33. Trumps on the seat's own plan: the second trump over an opponent, else low.
    if (m.trumpsLed && m.master && trumpCount() == 12 && g.playMemoI == m.t &&
        g.planMemoB.suit == m.t && g.planMemoB.seat == g.curSeat && g.planMemoB.flag &&
        !rhoVoidInTrumps()) {
        reset();
        if (!m.dummyWinning && seatLengthIn(m.t) >= 2) return second(ctx);
        return low(ctx);
    }
    reset();
    // 34. Eight trumps, the king second, dummy to ruff: the lowest trump that wins.
    if (m.trumpsLed && !m.dummyWinning && trump(2) == kKing && trumpCount() == 11 &&
        ourSideHonoursAllWin() && g.planMemoB.seat == g.curSeat && g.planMemoB.suit == m.led &&
        g.planMemoB.flag && !g.playRuleFlagB && partnershipTrumpCount() == 8 &&
        workHandLength(m.t) == 6 && g.planSuit == m.t && g.planSeat == s.partner && g.planFlag &&
        opponentsWouldSetWith(1, false) && countHighCards(true, false) && winning() < trump(3)) {
        reset();
        if (pickLowestTrumpBeatingWinner()) {
            ctx.decided = 1;
            recordCardToPlay();
            return true;
        }
    }
    reset();
    // 35. Ten trumps with king-jack under the ace: the jack.
    if (m.trumpsLed && partnershipTrumpCount() == 10 && trump(2) == kKing && trump(3) == kJack &&
        winning() < kJack && trumpCount() == 11 && !isRankAccountedFor(kQueen) &&
        seatLengthIn(m.t) >= 7) {
        reset();
        g.curCardIndex = 3;
        recordCardToPlay();
        ctx.decided = 1;
        return true;
    }
    reset();
    // 36. Trumps followed, dummy winning, a side suit to set up: play low in trumps. The side
    // suit's low card is only looked out for later; the seat still holds trumps and must follow
    // to dummy's trump lead.
    if (m.trumpsLed && g.currentTrick[2].suit == m.t && m.dummyWinning && !followSuitPlan() &&
        m.master) {
        const bool dummysPlan =
            g.planMemoB.suit == m.t && g.planMemoB.seat == s.partner && !g.planMemoB.flag;
        const bool counted = (trumpCount() == 12 && !dummysPlan) ||
                             (trumpCount() == 11 && ourSideHonoursAllWin());
        reset();
        if (counted && pickSuitHighOppositeLow()) {
            const Suit x = g.chosenSuit;
            if (seatLengthIn(x) >= 3 && seatRankIn(x, 1) >= kQueen && partnerLengthIn(x) >= 3 &&
                chooseLowestCardOfChosenSuit()) {
                reset();
                return low(ctx);
            }
        }
    }
    reset();
    // 37. Small slam, eleven trumps, early: win or duck the trump by the duck suit.
    if (m.trumpsLed && partnershipTrumpCount() == 11 && g.callLevel == '6' && s.tricks < 3 &&
        m.master && countHighCards(true, false) && trumpCount() == 12 && g.planMemoB.suit == 0 &&
        !isRankAccountedFor(kKing)) {
        const std::int32_t play = choosePlaySuit(false);
        const bool playHeld = inSuitRange(play) && (holdsMasterInSuit(play) || partnerHoldsMasterOf(play));
        const bool singletonHeld = pickSideSingleton() && (holdsMasterInSuit(g.chosenSuit) ||
                                                           partnerHoldsMasterOf(g.chosenSuit));
        reset();
        if (playHeld && singletonHeld && findSuitForDuck()) {
            const Suit duck = g.curSuit;
            g.curSuit = m.t;
            if (duck == m.t) return true;
            ctx.decided = 1;
            g.curCardIndex = !m.dummyWinning ? 2 : (winning() >= kTen ? seatLengthIn(m.t) : 2);
            updateTrickWinner();
            return true;
        }
    }
    reset();
    // 38. Early below a slam, the plan in trumps: the third trump below a gap.
    if (m.trumpsLed && g.callLevel < '6' && s.tricks < 3 && m.master && countHighCards(true, false) &&
        g.planMemoB.suit == m.led && ourSideHonoursAllWin() && winning() < trump(3) &&
        trump(3) == trump(2) - 3) {
        reset();
        g.curCardIndex = 3;
        ctx.decided = 1;
        updateTrickWinner();
        return true;
    }
    reset();
    return false;
}
