#include "engine/play/declarer_modules/fallback_module.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_modules/fallback_main_branch.h"
#include "engine/play/declarer_modules/fallback_main_final.h"
#include "engine/play/declarer_modules/fallback_singleton_ace.h"
#include "engine/play/declarer_modules/fallback_suit_tests.h"
#include "engine/play/declarer_modules/module_terms.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/finesse_suit.h"
#include "engine/play/north_play/suit_to_cash.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_modules;

namespace {

// The values read once on entry.
struct FallbackEntry {
    bool trumpsAccounted = false;  // W
    Suit trumps = 0;
    int fit = 0;
    Suit heldSuit = 0;  // the planner's side suit
    Suit longest = 0;   // dummy's longest suit at the start of play
};

// How a rule left the module: go on, or end it (decided or not).
enum class Step { goOn, endModule };

// A1: a small slam on an eight-card fit, partner's king second in a long suit the seat is void
// in: the seat's long suit opposite partner's singleton, from the top, noted for the seat.
Step slamLongSuitOppositeSingleton(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || g.callLevel != '6' || completedTrickCount() > 4 ||
        !isCurrentSeatDeclarer() || g.trumpFitLength != 8 || !g.trumpSafetyFlag ||
        !findSuitToCash() || !chosenSuitPartnerThirdCard(true)) {
        return Step::goOn;
    }
    const Suit c = g.chosenSuit;
    if (partnerRankIn(c, 2) != kKing || partnerRankIn(c, 3) > kTen ||
        partnerRankIn(c, 5) == kNoCard || seatLengthIn(c) != 0 || !pickSuitPartnerSingleton() ||
        seatLengthIn(g.chosenSuit) < 4) {
        return Step::goOn;
    }
    const Suit run = g.chosenSuit;
    if (!playTop(run, decided)) return Step::goOn;
    g.planMemoD[1] = run;
    g.planMemoD[2] = g.curSeat;
    return Step::endModule;
}

// A2: a finesse through the opponents, partner's top card just over the seat's second: the
// seat's second card.
Step finesseUnderPartnersTop(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || !leadThroughWithoutCash() || playedRank(g.chosenSuit, 4) != kNoCard ||
        !findFinesseSuit()) {
        return Step::goOn;
    }
    const Suit s = g.curSuit;
    const Rank second = seatRankIn(s, 2);
    if (second == kNoCard || partnerRankIn(s, 1) != second + 1) return Step::goOn;
    g.chosenSuit = s;
    g.chosenCardIndex = 2;
    decided = 1;
    return Step::endModule;
}

// B1: the last trump out and a long suit missing the ace and king: its top card.
Step longSuitMissingAceKing(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (opponentsWouldSetWith(1, false) || !trumpsAllOut(1) || !findLongSuitMissingAce() ||
        !findSuitMissingAceKingWithLength() || !playTop(g.chosenSuit, decided)) {
        return Step::goOn;
    }
    return Step::endModule;
}

// B3: the contract safe, trumps drawn or one out, and a long suit missing the ace: the suit
// by its top card. The cascade goes on only for the seat's king doubleton in the planner's
// suit, its ace unseen, after the left-hand opponent's unmarked last bid with one trump out.
Step longSuitMissingAce(const FallbackEntry& e, Flag& decided) {
    if (opponentsWouldSetWith(1, false) || !(e.trumpsAccounted || trumpsAllOut(1)) ||
        !findLongSuitMissingAce()) {
        return Step::goOn;
    }
    const Suit held = e.heldSuit;
    if (trumpsAllOut(1) && lastOpponentBidByLho() && theirSeatMark() == kUnset &&
        inSuitRange(held) && seatLengthIn(held) == 2 && seatRankIn(held, 1) == kKing &&
        !isRankAccountedForIn(held, kAce)) {
        return Step::goOn;
    }
    playChosenSuitByTopCard(decided);
    return Step::endModule;
}

// B2: the trumps under control with the planner's suit gone from both hands and dummy's long
// suit missing the ace: a trump, the top one when it beats theirs.
Step trumpBeforeLongSuit(const FallbackEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const bool seatBeats = topTrumpBeatsOpponents(false);
    const bool partnerBeats = seatHoldsTrump() && topTrumpBeatsOpponents(true);
    if ((!seatBeats && !partnerBeats) || opponentsWouldSetWith(1, false) || !trumpsAllOut(1) ||
        !sidePlannedTrumpSuit() || !inSuitRange(e.heldSuit) || seatLengthIn(e.heldSuit) != 0 ||
        partnerLengthIn(e.heldSuit) != 0 || !inSuitRange(e.longest) || !findLongSuitMissingAce() ||
        g.chosenSuit != e.longest || !untouched(e.longest)) {
        return Step::goOn;
    }
    g.chosenSuit = t;
    if (seatBeats)
        playTop(t, decided);
    else
        playLowest(t, decided);
    // A seat void in trumps ends the module undecided.
    return Step::endModule;
}

// B4: few trumps and partner's singleton ace: the seat's long suit of our top honours,
// an opponent out of it and partner void, is run from the top.
Step runLongSuitOppositeVoid(const FallbackEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    if (opponentsWouldSetWith(1, false) || e.fit > 8 || g.trumpSafetyFlag || !untouched(t) ||
        seatLengthIn(t) > 1 || !findSuitPartnerSingletonAce() || e.trumpsAccounted ||
        sidePlannedChosenSuit()) {
        return Step::goOn;
    }
    const Suit l = longestSuit();
    if (playedRank(g.chosenSuit, 4) != kNoCard || !inSuitRange(l) || longestSuitLength() <= 6 ||
        !opponentShowedOutOf(l) || !ourSideDealtTopHonours(l, false) || partnerLengthIn(l) != 0) {
        return Step::goOn;
    }
    g.playRuleFlagB = 0;
    if (!playTop(l, decided)) return Step::goOn;
    g.chosenSuitMemo = l;
    g.suitChoiceFlags[1] = 1;
    g.planSuit = l;
    g.planSeat = g.curSeat;
    g.planFlag = 0;
    return Step::endModule;
}

// B5: an eight-card fit of four high trumps with one trump gone, partner's singleton ace and a
// void to ruff in: the trump plan decides, the trumps remembered.
Step trumpPlanForRuff(const FallbackEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const bool oneTrumpPlayed = playedRank(t, 1) != kNoCard && playedRank(t, 2) == kNoCard;
    if (e.fit != 8 || workHandLength(t) != 4 || countHighTrumpsWithPartner() != 4 ||
        playedRank(t, 1) < kTen || !oneTrumpPlayed || !isRankAccountedForIn(t, kNine) ||
        (workHandRank(t, 4) != kEight && partnerRankIn(t, 4) != kEight) ||
        !findSuitPartnerSingletonAce()) {
        return Step::goOn;
    }
    const Suit c = g.chosenSuit;
    if (playedRank(c, 2) != kNoCard || seatLengthIn(c) < 2 || honoursAllWinChosen() ||
        !pickSideSuitSeatIsVoidIn() || partnerLengthIn(g.chosenSuit) != 1 ||
        !findOtherSuitWithThreeHonours() || !sidePlannedChosenSuit()) {
        return Step::goOn;
    }
    g.playRuleFlagC = 1;
    g.chosenSuitMemo = t;
    g.suitChoiceFlags[1] = 1;
    g.plannedSuitB = t;
    planTrumpPlay(decided);
    return Step::endModule;
}

// The closing rule: the chooser's card of C when it has top tricks, else its top card; C is
// then the seat's plan.
void closeOnChosenSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    g.curSuit = c;
    if (topTricksInSuit(false) && chooseLowestOrTopInSuit() != 0) {
        decided = 1;
    } else {
        playTop(c, decided);
    }
    g.planSuit = c;
    g.planSeat = g.curSeat;
}

}  // namespace

Flag declarerFallbackModule(Flag& decided) {
    AGlobal& g = sharedGlobal();
    FallbackEntry e;
    e.trumpsAccounted = trumpsAccountedFor();
    e.trumps = g.trumpSuit;
    e.fit = g.trumpFitLength;
    e.heldSuit = g.planSideSuit;
    e.longest = g.countedLongestSuit;
    if (decided || !inSuitRange(e.trumps) || !inSeatRange(g.curSeat)) return decided;

    // Opening rules: the Advanced finesse, then the rules below game level.
    if (slamLongSuitOppositeSingleton(decided) == Step::endModule) return decided;
    if (finesseUnderPartnersTop(decided) == Step::endModule) return decided;
    if (g.callLevel <= '5') {
        if (longSuitMissingAceKing(decided) == Step::endModule) return decided;
        if (trumpBeforeLongSuit(e, decided) == Step::endModule) return decided;
        if (longSuitMissingAce(e, decided) == Step::endModule) return decided;
        if (runLongSuitOppositeVoid(e, decided) == Step::endModule) return decided;
        if (trumpPlanForRuff(e, decided) == Step::endModule) return decided;
    }

    // The gate: a singleton ace opposite partner's long suit, or partner's singleton ace
    // outside the plan, leads to the closing rule; otherwise the main branch decides.
    const bool singletonAce = findSingletonAceOppositeLongSuit();
    const bool partnerAce = !singletonAce && findSuitPartnerSingletonAce();
    const bool mainBranch =
        (!singletonAce && (!partnerAce || (sidePlannedChosenSuit() && !e.trumpsAccounted))) ||
        playedRank(g.chosenSuit, 4) != kNoCard;
    if (mainBranch) {
        // The final rules run when no rule of the branch has ended the module.
        if (!fallbackMainBranch(e.trumpsAccounted, e.longest, decided)) {
            fallbackMainFinalRules(e.trumpsAccounted, e.longest, decided);
        }
        return decided;
    }
    g.curSuit = g.chosenSuit;
    const bool singletonAceBranch =
        !e.trumpsAccounted && (g.callLevel >= '6' || g.chosenSuit == firstSuitOpponentRuffed());
    if (singletonAceBranch) {
        fallbackSingletonAceBranch(decided);
        return decided;
    }
    closeOnChosenSuit(decided);
    return decided;
}
