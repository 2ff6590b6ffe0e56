#include "engine/play/following/declaring_side_void_rules.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/general_chooser.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/declarer_predicates.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/suit_pickers.h"
#include "engine/play/following/hand_over.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/playable_suit_counts.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_control.h"

namespace {

bool trumpContract() {
    return sharedGlobal().trumpContract != 0;
}

bool secondHand(const FollowingState& s) {
    return s.cardsOnTrick == 1;
}

bool thirdHand(const FollowingState& s) {
    return s.cardsOnTrick == 2;
}

bool fourthHand(const FollowingState& s) {
    return s.cardsOnTrick == 3;
}

bool voidInLed(const FollowingState& s) {
    return seatLengthIn(s.led) == 0;
}

bool partnerWinning(const FollowingState& s) {
    return sharedGlobal().trickWinningCard.seat == s.partner;
}

bool trickRuffed(const FollowingState& s) {
    return trumpContract() && sharedGlobal().trickWinningCard.suit == s.trumps;
}

// Cards of the suit led that the side holds plus those played.
int sidePlusPlayedInLed(const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    g.curSuit = s.led;
    return sideLengthInCurrentSuit() + playedCountInSuit(false);
}

// The seat's lowest card of the chosen suit; the cascade ends.
bool discardLowestOfChosen(PlayContext& ctx) {
    AGlobal& g = sharedGlobal();
    g.curSuit = g.chosenSuit;
    g.curCardIndex = seatLengthIn(g.chosenSuit);
    ctx.decided = 1;
    return true;
}

bool takeChosen(PlayContext& ctx) {
    takeChosenCard(ctx.decided);
    return true;
}

// 1. Late, trumps drawn, second hand: discard from the last side suit beside partner's king.
bool discardBesidePartnersKing(PlayContext& ctx, const FollowingState& s) {
    const AGlobal& g = sharedGlobal();
    if (s.tricks < 7 || g.callLevel >= '6' || !trumpContract() || !s.trumpsAccounted ||
        !voidInLed(s) || !onlyOneSideSuitLeft(false) || !secondHand(s)) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (seatRankIn(c, 3) == kNoCard || seatRankIn(c, 1) > kTen || partnerRankIn(c, 3) == kNoCard ||
        partnerRankIn(c, 1) != kKing || highestPlayed(c) == kAce) {
        return false;
    }
    return chooseCardWhenVoidOrSignal() && takeChosen(ctx);
}

// 2. Third hand: discard a doubleton of partner's two-suiter that only the next hand still holds.
bool discardFromPartnersPattern(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (!trumpContract() || !s.trumpsAccounted || !voidInLed(s) || opponentsWouldSetWith(1, false)) {
        return false;
    }
    std::int32_t first = kNoSuit;
    std::int32_t second = kNoSuit;
    if (!longSuitsPattern(first, second) || !inSuitRange(first) || !inSuitRange(second)) return false;
    if (!onlyOneSideSuitLeft(true) || (g.chosenSuit != first && g.chosenSuit != second)) return false;
    const Suit c = g.chosenSuit;
    if (seatLengthIn(c) != 2 || partnerLengthIn(s.trumps) == 0 || chosenSuitNearlyAllCounted() ||
        !thirdHand(s) || followSuitPlan() || onlySuitRhoStillHolds() != c || trickRuffed(s)) {
        return false;
    }
    g.chosenSuit = c;
    return discardLowestOfChosen(ctx);
}

// 3. Discard from the side suit while partner establishes the long suit led.
bool discardWhilePartnerEstablishes(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel >= '6' || !trumpContract() || !s.trumpsAccounted || s.led == s.trumps ||
        !voidInLed(s) || !onlyOneSideSuitLeft(false) || seatLengthIn(g.chosenSuit) < 2 ||
        honoursAllWinChosen() || partnerLengthIn(s.led) == 0 || s.led != g.countedLongestSuit ||
        sidePlusPlayedInLed(s) < 11) {
        return false;
    }
    g.curSuit = s.led;
    if (!canEstablishSuit() || s.cardsOnTrick < 2 || followSuitPlan() || trickRuffed(s) ||
        g.planMemoD[1] != g.chosenSuit || g.planMemoD[2] != g.curSeat ||
        opponentsWouldSetWith(1, false)) {
        g.curSuit = s.led;
        return false;
    }
    return discardLowestOfChosen(ctx);
}

// 4. A slam with partner winning high: signal or discard in a suit to duck later.
bool slamDiscardWhilePartnerWins(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = g.trickWinningCard;
    if (s.tricks < 7 || !trumpContract() || g.levelBasic || !partnerWinning(s) || w.rank < kJack ||
        g.callLevel != '6' || !inSuitRange(g.establishSuit) || !voidInLed(s) ||
        !s.trumpsAccounted) {
        return false;
    }
    g.curSuit = s.led;
    std::int32_t playable = 0;
    if (higherHonoursOutstanding(w.rank) >= 2 || countPlayableSuits(playable) ||
        !onlyOneSideSuitLeft(false) || !findSuitForDuck()) {
        g.curSuit = s.led;
        return false;
    }
    // The rule reads the suit to duck at the cursor, where the finder leaves it, through its
    // checks and the discard choice. The checks name that suit here, and the cursor goes back on
    // the suit led: with one side suit left the discard choice answers the low card of that suit
    // whichever suit is current, so the card is the same.
    const Suit duck = g.curSuit;
    g.curSuit = s.led;
    if (duck == s.trumps || ourSideDealtTopHonours(duck, false) || partnerLengthIn(duck) < 3 ||
        seatLengthIn(duck) < 3 || g.establishSuit == s.trumps || opponentsWouldSetWith(1, false) ||
        !lacksMasterOutsideSuit(duck, false)) {
        return false;
    }
    return chooseCardWhenVoidOrSignal() && takeChosen(ctx);
}

// 5. Small slam, partner ruffing the side suit led: follow the plan of partner's long suits.
bool slamFollowPartnersPlan(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (!trumpContract() || g.callLevel != '6' || !g.trumpSafetyFlag ||
        partnershipTrumpCount() < 10 || s.led == s.trumps || !s.trumpsAccounted || !voidInLed(s)) {
        return false;
    }
    std::int32_t partnerSuit = kNoSuit;
    if (!partnerLongSuitsPattern(partnerSuit) || !inSuitRange(partnerSuit)) return false;
    if (!onlyOneSideSuitLeft(false) || g.chosenSuit != partnerSuit || !thirdHand(s) ||
        partnerLengthIn(s.led) != 0 || !partnerWinning(s) || !followSuitPlan()) {
        return false;
    }
    if (seatLengthIn(g.chosenSuit) == 1 && holdsMasterInSuit(g.chosenSuit)) return false;
    g.curSuit = s.led;
    chooseCardToPlayInSuit(ctx.decided);
    return true;
}

// 6. Only one side suit left: discard from it or ruff.
bool lastSideSuitDiscardOrRuff(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = g.trickWinningCard;
    if (!trumpContract() || !s.trumpsAccounted || !voidInLed(s) || !onlyOneSideSuitLeft(false) ||
        chosenSuitNearlyAllCounted()) {
        return false;
    }
    g.curSuit = s.led;
    if (secondHand(s)) {
        if (seatLengthIn(g.chosenSuit) >= 2 && !honoursAllWinChosen() &&
            partnerLengthIn(s.led) == 0 && partnerLengthIn(s.trumps) > 0) {
            return false;
        }
        g.curSuit = s.led;
        if (ourSideHoldsTopCards(false) && w.rank < partnerRankIn(s.led, 1)) return false;
    } else if (followSuitPlan()) {
        return false;
    }
    g.curSuit = s.led;
    // Not against an opponent's higher trump, not over partner's winner, not in a slam.
    if (w.suit == s.trumps && w.seat != g.curSeat && w.seat != s.partner &&
        w.rank > seatRankIn(s.trumps, 1)) {
        return false;
    }
    if (fourthHand(s) && partnerWinning(s)) return false;
    if (thirdHand(s) && (g.callLevel == '6' || g.callLevel == '7') && s.led != s.trumps) {
        return false;
    }
    // The ace-queen of the last side suit is safe: discard low from it.
    if (slamSideSuitAceQueenTest()) return discardLowestOfChosen(ctx);
    // Partner winning, the seat's ace or guarded king there: discard low when a ruff would
    // still make the contract.
    const Suit c = g.chosenSuit;
    const bool guarded =
        seatRankIn(c, 1) == kAce ||
        (seatRankIn(c, 1) == kKing && partnerRankIn(c, 1) <= kNine &&
         partnerLengthIn(c) >= seatLengthIn(c));
    if (thirdHand(s) && partnerWinning(s) && seatLengthIn(c) >= 2 && guarded &&
        wouldMakeContractWith(seatLengthIn(s.trumps) + 1)) {
        return discardLowestOfChosen(ctx);
    }
    g.curSuit = s.led;
    ruffWhenVoid(ctx.decided);
    return true;
}

// 7. The planned suit led: win with the master.
bool winPlannedSuitWithMaster(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = g.trickWinningCard;
    if (!g.playFlagE || !inSuitRange(g.chosenSuitMemo) || g.chosenSuitMemo != g.planSuit) {
        return false;
    }
    g.curSuit = s.led;
    if (secondHand(s) && w.rank < partnerRankIn(s.led, 1) && ourSideHoldsTopCards(false)) {
        return false;
    }
    if (!secondHand(s) && partnerWinning(s) && followSuitPlan()) return false;
    g.curSuit = s.led;
    // The top card beats the winner only in its own suit: never a trump that ruffed the trick.
    if (!holdsMasterCard() || w.suit != s.led || seatRankIn(s.led, 1) <= w.rank) return false;
    g.curSuit = s.led;
    // No card chosen (a low card only marked): the rules go on.
    return handOverInSuitLedOrGoOn(ctx);
}

// 8. Only one side suit left: discard from the suit beside partner's honour, unless the
// trumps or the count say to keep it. Every exit but the discard goes on to the routing.
bool discardBesidePartnersHonour(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (!trumpContract() || !voidInLed(s) || !onlyOneSideSuitLeft(false)) return false;
    const TheDeckRec& w = g.trickWinningCard;
    // A third hand that means to ruff when one more loser would set us.
    if (thirdHand(s) && s.led != s.trumps) {
        const bool secondRuffed = g.currentTrick[2].suit == s.trumps;
        if (followSuitPlan() || (secondRuffed && seatRankIn(s.trumps, 1) > w.rank)) {
            const bool ledCounted = sidePlusPlayedInLed(s) == 13;
            const bool chosenCounted =
                g.currentTrick[2].suit != s.led &&
                sideLengthInSuit(g.chosenSuit) + playedCountInChosenSuit() == 12;
            g.curSuit = s.led;
            if ((ledCounted || chosenCounted) && opponentsWouldSetWith(1, false)) return false;
        }
    }
    g.curSuit = s.led;
    // Keep the suit when it is ours, with a long trump holding intact, or without a partner's
    // honour to discard beside.
    if (ourSideHoldsTopCards(false)) return false;
    if (partnershipTrumpCount() >= 10 && workHandRank(s.trumps, 4) >= kTen &&
        playedCountOf(s.trumps) == 0) {
        return false;
    }
    if (!pickSuitWithPartnerHonour()) return false;
    const Suit c = g.chosenSuit;
    // Keep a suit that will run, and trumps that still have work to do.
    if (partnerLengthIn(c) <= 2 && partnerLengthIn(s.trumps) > 0 && playedCountOf(c) >= 4 &&
        lengthWithDummyOfChosen() >= 7 && !opponentsWouldSetWith(1, false) && holdsMasterInSuit(c)) {
        return false;
    }
    if (playedCountOf(s.led) < 6 && g.callLevel < '4' && originalLengthDummyOrOwn(s.trumps) == 0) {
        return false;
    }
    if (partnershipTrumpCount() >= 9 && g.trumpSafetyFlag && seatLengthIn(s.trumps) > 0) {
        const int trumps = seatLengthIn(s.trumps);
        const Rank topTrump = seatRankIn(s.trumps, 1);
        const Rank lowTrump = seatRankIn(s.trumps, trumps);
        if (playedCountOf(s.trumps) < 4 && lowTrump < kQueen) return false;
        g.curSuit = s.led;
        if (topTrumpBeatsOpponents(false) && trumps >= 3 &&
            isEquivalentDown(topTrump, lowTrump, s.trumps) && opponentsWouldSetWith(1, false)) {
            return false;
        }
    }
    g.chosenSuit = c;
    if (fourthHandLossWouldSet() || !chooseLowestCardOfChosenSuit()) return false;
    g.curCardIndex = g.chosenCardIndex;
    ctx.decided = 1;
    return true;
}

}  // namespace

bool declaringSideVoidRules(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    g.curSuit = s.led;
    // 1. Late, second hand: discard from the last side suit beside partner's king.
    if (discardBesidePartnersKing(ctx, s)) return true;
    // 2. Third hand: discard from partner's two-suiter that only the next hand still holds.
    if (discardFromPartnersPattern(ctx, s)) return true;
    // 3. Discard while partner establishes the long suit led.
    if (discardWhilePartnerEstablishes(ctx, s)) return true;
    // 4. A slam with partner winning high: discard in the suit to duck.
    if (slamDiscardWhilePartnerWins(ctx, s)) return true;
    // 5. Small slam: follow partner's long-suit plan.
    if (slamFollowPartnersPlan(ctx, s)) return true;
    // 6. Only one side suit left: discard from it or ruff.
    if (lastSideSuitDiscardOrRuff(ctx, s)) return true;
    // 7. The planned suit led: win with the master.
    if (winPlannedSuitWithMaster(ctx, s)) return true;
    // 8. Discard from the suit beside partner's honour.
    if (discardBesidePartnersHonour(ctx, s)) return true;
    g.curSuit = s.led;
    return false;
}
