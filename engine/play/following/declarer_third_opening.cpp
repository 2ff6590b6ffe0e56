#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/following/declarer_third_groups.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using namespace third_hand_steps;

bool trumpContract() {
    return sharedGlobal().trumpContract != 0;
}

bool voidInLed(const FollowingState& s) {
    return seatLengthIn(s.led) == 0;
}

bool partnerWinning(const FollowingState& s) {
    return sharedGlobal().trickWinningCard.seat == s.partner;
}

bool opponentVoidInTrumpsMarked() {
    return lhoVoidInTrumps() || rhoVoidInTrumps();
}

// A side suit the last trick was won in.
Suit lastWinnerSideSuit(const FollowingState& s) {
    const Suit suit = sharedGlobal().lastTrickWinner.suit;
    return inSuitRange(suit) && suit != s.trumps ? suit : kNoSuit;
}

bool playTop(PlayContext& ctx) {
    sharedGlobal().curCardIndex = 1;
    recordCardToPlay();
    ctx.decided = 1;
    return true;
}

bool playSecond(PlayContext& ctx) {
    sharedGlobal().curCardIndex = 2;
    updateTrickWinner();
    ctx.decided = 1;
    return true;
}

bool playLowestOf(PlayContext& ctx, Suit suit) {
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    g.curCardIndex = seatLengthIn(suit);
    ctx.decided = 1;
    return true;
}

// 1. Small slam, second trick, partner winning high: cash the planned suit while void.
bool slamCashPlan(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = g.trickWinningCard;
    const Suit cash = g.cashPlan[2];
    if (!partnerWinning(s) || w.rank < kKing || s.tricks != 1 || g.levelBasic ||
        g.callLevel != '6' || !voidInLed(s) || !trumpContract() || g.cashPlan[1] != g.curSeat ||
        !inSuitRange(cash) || seatLengthIn(cash) > 1 || !g.playRuleFlagA ||
        isRankAccountedForIn(s.trumps, kAce)) {
        return false;
    }
    const std::int32_t master = findSuitWithMasterForPlay(cash);
    if (!inSuitRange(master) || workHandRank(master, 4) != kJack) return false;
    if (!pickSideSuitSeatIsVoidIn() || g.chosenSuit != s.led) return false;
    if (!lacksMasterOutsideSuit(s.led, false) || theirLastBidStrainIndex() != s.led ||
        partnerLengthIn(s.led) < 2) {
        return false;
    }
    g.curSuit = cash;
    g.curCardIndex = 1;
    ctx.decided = 1;
    g.playRuleFlagA = 0;
    clearCashPlan();
    return true;
}

// 2. Trumps drawn, void in the noted suit: discard from partner's long suit that we master.
bool discardFromPartnersLongSuit(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (!trumpContract() || !s.trumpsAccounted || !voidInLed(s) || s.led == s.trumps ||
        s.led != g.playMemoH) {
        return false;
    }
    std::int32_t partnerSuit = kNoSuit;
    if (!partnerLongSuitsPattern(partnerSuit) || !inSuitRange(partnerSuit)) return false;
    if (!onlyOneSideSuitLeft(false) || g.chosenSuit != partnerSuit) return false;
    if (!holdsMasterInSuit(partnerSuit) || opponentsWouldSetWith(1, false)) return false;
    return playLowestOf(ctx, partnerSuit);
}

// 3. Notrump, second trick: the noted suit headed by the king second, the queen and jack out.
bool notrumpKingSecondTrick(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    const char level = g.callLevel;
    if ((level < '1' || level > '3') && level != '6') return false;
    if (trumpContract() || s.tricks != 1 || s.led == g.lastTrick[1].suit ||
        workHandRank(s.led, 2) != kKing || workHandRank(s.led, 3) < kNine) {
        return false;
    }
    g.curSuit = s.led;
    if (isRankAccountedFor(kQueen) || isRankAccountedFor(kJack) || g.playMemoI != s.led ||
        !g.playRuleFlagA) {
        return false;
    }
    g.playMemoI = 0;
    g.playRuleFlagA = 0;
    return winOrLow(ctx);
}

// 4. A slam, trumps still out and none played: void in the noted suit led, discard a side
// singleton to ruff it in partner's hand.
bool slamCrossRuffPlan(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if ((g.callLevel != '6' && g.callLevel != '7') || !trumpContract() || s.tricks < 5 ||
        s.trumpsAccounted || g.chosenSuitMemo != s.led || playedCountOf(s.trumps) != 0 ||
        !g.suitChoiceFlags[1] || seatLengthIn(g.chosenSuitMemo) != 0) {
        return false;
    }
    if (!planRuffInPartnersHand()) {
        g.curSuit = s.led;
        return false;
    }
    ctx.decided = 1;
    return true;
}

// 5. Continue the noted suit, playing the top of equal cards when it wins.
bool continueNotedSuit(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (g.playMemoI != s.led || s.led != g.chosenSuitMemo || !g.suitChoiceFlags[1] ||
        !g.playRuleFlagA) {
        return false;
    }
    g.curSuit = s.led;
    playWinningOrLow(ctx.decided);
    g.playMemoI = 0;
    g.playRuleFlagA = 0;
    const TheDeckRec& w = g.trickWinningCard;
    if (g.ewCardChosenFlag && w.rank >= kJack && w.suit == s.led && w.seat != s.partner &&
        isEquivalentUp(seatRankIn(s.led, 1), w.rank)) {
        g.curCardIndex = 1;
    }
    return true;
}

// 6. A plan in the suit led: follow with the second-lowest card (or the last one).
bool followPlanInLed(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (g.planMemoC[2] != s.led || g.planMemoC[1] != g.curSeat || !followSuitPlan() ||
        partnerLengthIn(s.led) == 0 || seatLengthIn(s.led) == 0) {
        return false;
    }
    g.curSuit = s.led;
    if (seatLengthIn(s.led) == 1) {
        g.curCardIndex = 1;
        clearPlanMemoC();
    } else {
        g.curCardIndex = seatLengthIn(s.led) - 1;
    }
    ctx.decided = 1;
    updateTrickWinner();
    return true;
}

// 7. The top card when it wins, by an earlier flag or an early notrump plan.
bool topCardWhenItWins(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    const bool flagged = g.playRuleFlagG() && !opponentRuffingTrick() &&
                         !(g.ewCardChosenFlag && lhoMarkInWinnerSuit());
    const bool notrumpPlan = !trumpContract() && g.planMemoC[2] == s.led &&
                             g.planMemoC[1] == g.curSeat && s.tricks < 4;
    if (!(flagged || notrumpPlan) || seatRankIn(s.led, 1) <= g.trickWinningCard.rank) return false;
    g.curSuit = s.led;
    return playTop(ctx);
}

// 8. Trumps drawn, the side holding ten or more, and a plan for the seat whose second mark is the
// low lead: ruff. The plan's first mark does not count here: a low lead from the top-and-nine
// doubleton marks only the first, and a high lead noted over a low-lead plan keeps the second.
// A seat with no trump left has nothing to ruff with, so the rule leaves the card to the later
// rules rather than name a trump it does not hold.
bool plannedRuff(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (!trumpContract() || !s.trumpsAccounted || g.northPlanRecord.seat != g.curSeat ||
        g.northPlanRecord.secondMark != 'L' || !voidInLed(s) || seatLengthIn(s.trumps) == 0 ||
        partnershipTrumpCount() < 10 || followSuitPlan()) {
        return false;
    }
    g.curSuit = s.led;
    ruffWhenVoid(ctx.decided);
    return true;
}

// 9. The left-hand opponent is marked: win cheaply, by the first case that applies.
bool winOverMarkedOpponent(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (partnerWinning(s) || !g.ewCardChosenFlag) return false;
    g.curSuit = s.led;
    if (!lhoMarkInWinnerSuit() || !lowestCardBeatingWinner()) return false;
    const std::int32_t marked = g.curCardIndex;
    auto playMarked = [&] {
        g.curSuit = s.led;
        g.curCardIndex = marked;
        recordCardToPlay();
        ctx.decided = 1;
        return true;
    };
    const TheDeckRec& w = g.trickWinningCard;
    // 9.1 The last side suit, partner short in it and the top card a master: play it.
    if (s.trumpsAccounted && onlySideSuitWithTrumps() && g.chosenSuit == s.led) {
        std::int32_t partnerSuit = kNoSuit;
        const bool partnerShort =
            partnerLengthIn(s.led) == 0 ||
            (partnerLongSuitsPattern(partnerSuit) && partnerSuit == s.led &&
             partnerLengthIn(s.led) == 1);
        g.curSuit = s.led;
        if (partnerShort && !ourSideHonoursAllWin() && !ourSideHoldsTopCards(false) &&
            holdsMasterCard()) {
            return playTop(ctx);
        }
    }
    g.curSuit = s.led;
    // 9.2 Trumps led on the plan, one trump out: the second trump over a void left hand.
    if (!s.trumpsAccounted && trumpsAllOut(1) && g.northPlanRecord.seat == g.curSeat &&
        g.northPlanRecord.suit == s.trumps && s.led == s.trumps && !ourSideHonoursAllWin() &&
        chooseLowestOrTopInSuit() != 0) {
        g.curSuit = s.led;
        if (w.rank < seatRankIn(s.trumps, 2) && holdsMasterCard() && lhoVoidInTrumps()) {
            g.curCardIndex = 2;
        }
        updateTrickWinner();
        ctx.decided = 1;
        return true;
    }
    g.curSuit = s.led;
    // 9.3 Trumps led, dummy's long suit untouched behind its queen: win or low.
    const Suit c = g.countedLongestSuit;
    if (s.led == s.trumps && inSuitRange(c) && c != s.trumps && playedCountOf(c) == 0 &&
        partnerRankIn(c, 3) == kQueen && seatLengthIn(c) > 0 && seatLengthIn(s.trumps) >= 2 &&
        trumpsAllOut(1) && holdsMasterCard() && lhoVoidInTrumps() &&
        opponentsWouldSetWith(2, false) && firstShortMasterSuit()) {
        g.curSuit = s.led;
        return winOrLow(ctx);
    }
    g.curSuit = s.led;
    // 9.4 Notrump below a small slam: the marked card.
    if (!trumpContract() && g.callLevel != '6') return playMarked();
    // 9.5 Notrump small slam: win or low when the noted suit of the pattern is safe.
    if (!trumpContract() && partnerLengthIn(s.led) == 0 && seatLengthIn(s.led) >= 2 &&
        !ourSideHonoursAllWin()) {
        std::int32_t first = kNoSuit;
        std::int32_t second = kNoSuit;
        if (longSuitsPattern(first, second)) {
            for (const std::int32_t suit : {first, second}) {
                if (!inSuitRange(suit) || suit != g.playMemoL) continue;
                if (partnerHoldsMasterOf(suit) && !lhoSuitMarkIn(suit) &&
                    opponentShowedOutOf(suit)) {
                    g.curSuit = s.led;
                    return winOrLow(ctx);
                }
            }
        }
    }
    g.curSuit = s.led;
    // 9.6 Small slam, trumps led early with the king second: the marked card or win or low.
    if (g.callLevel == '6' && trumpContract() && g.playMemoG == g.curSeat && g.playRuleFlagA &&
        s.led == s.trumps && s.tricks < 4 && partnershipTrumpCount() == 9 && !g.trumpSafetyFlag &&
        playedCountOf(s.trumps) < 7 && seatRankIn(s.trumps, 2) == kKing &&
        workHandRank(s.trumps, 3) == kNine && highestPlayed(s.trumps) >= kEight &&
        g.lastTrickWinner.suit == s.trumps && g.chosenSuitMemo == 0) {
        if (!opponentVoidInTrumpsMarked()) return playMarked();
        g.curSuit = s.led;
        if (trumpsAllOut(2) && !opponentsWouldSetWith(1, false)) return winOrLow(ctx);
    }
    // 9.7 Otherwise the marked card.
    return playMarked();
}

// 10. Slam trump finesse with ten trumps, the king out.
bool slamTrumpFinesse(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (!trumpContract() || s.led != s.trumps || partnershipTrumpCount() != 10 ||
        g.trickWinningCard.rank >= seatRankIn(s.trumps, 2) || seatRankIn(s.trumps, 1) != kAce ||
        g.currentTrick[1].rank > kNine || sidePlannedTrumpSuit() ||
        (g.callLevel != '6' && g.callLevel != '7') || seatRankIn(s.trumps, 2) < kNine ||
        partnerRankIn(s.trumps, 2) < kNine) {
        return false;
    }
    g.curSuit = s.led;
    if (isRankAccountedFor(kKing)) return false;
    return playSecond(ctx);
}

// 11. The planned low card in the suit the seat noted.
bool plannedLowCard(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (g.levelBasic || g.ewPlayPair[1] != s.led || g.ewPlayPair[2] != g.curSeat) return false;
    g.curSuit = s.led;
    if (selectLowestInSuit() == 0) return false;
    updateTrickWinner();
    ctx.decided = 1;
    return true;
}

// 12. Partner winning, the seat void: signal or discard.
bool discardWhilePartnerWins(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || !trumpContract() || !voidInLed(s) || !g.playRuleFlagA ||
        !partnerWinning(s) || !chooseCardWhenVoidOrSignal()) {
        return false;
    }
    takeChosenCard(ctx.decided);
    g.playRuleFlagA = 0;
    return true;
}

// 13. Out of trumps on a trump lead: discard from the planned suit. Ends the group.
bool discardPlannedSuitOnTrumpLead(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    const Suit planned = g.plannedSuitB;
    if (!inSuitRange(planned) || seatLengthIn(s.trumps) > 0 || seatLengthIn(planned) == 0 ||
        s.led != s.trumps) {
        return false;
    }
    g.curSuit = planned;
    if (selectLowestInSuit() != 0) {
        updateTrickWinner();
        ctx.decided = 1;
    }
    return true;
}

// 14. Below a slam, nine trumps: win the trump with the king second once seven are out.
bool trumpTimingBelowSlam(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    const Suit t = s.trumps;
    const Suit won = lastWinnerSideSuit(s);
    if (g.callLevel >= '6' || !trumpContract() || g.playMemoG != g.curSeat || s.led != t ||
        partnershipTrumpCount() != 9 || g.trumpSafetyFlag || playedCountOf(t) != 7 ||
        playedRank(t, 3) >= kQueen || workHandRank(t, 2) != kKing || workHandRank(t, 5) < kEight ||
        highestPlayed(t) < kKing || won == kNoSuit || s.tricks >= 5 || g.chosenSuitMemo != 0 ||
        !ourSideDealtTopHonours(won, false) || !pickSideSuitSeatIsVoidIn()) {
        return false;
    }
    g.curSuit = s.led;
    if (isRankAccountedFor(kQueen) || opponentVoidInTrumpsMarked() || seatLengthIn(won) == 0) {
        return false;
    }
    playWinningOrLow(ctx.decided);
    g.playMemoG = 0;
    return true;
}

// 15. Small slam, second trick, eight trumps: win the trump partner is winning.
bool slamTrumpsSecondTrick(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    const Suit t = s.trumps;
    const Suit won = lastWinnerSideSuit(s);
    const Rank top = highestPlayed(t);
    if (g.callLevel != '6' || !g.levelAdvanced || !trumpContract() || g.playMemoG != g.curSeat ||
        !partnerWinning(s) || g.trickWinningCard.rank < kTen || s.led != t ||
        partnershipTrumpCount() != 8 || g.trumpSafetyFlag || s.tricks != 1 ||
        playedCountOf(t) != 2 || (top != kTen && top != kJack) || workHandRank(t, 2) != kKing ||
        won == kNoSuit || g.chosenSuitMemo != 0) {
        return false;
    }
    g.curSuit = s.led;
    if (isRankAccountedFor(kQueen) || partnerLengthIn(won) != 0) return false;
    playWinningOrLow(ctx.decided);
    g.playMemoG = 0;
    return true;
}

}  // namespace

bool declarerThirdOpeningRules(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    g.curSuit = s.led;
    // 1. Small slam, second trick: cash the planned suit.
    if (slamCashPlan(ctx, s)) return true;
    // 2. Discard from partner's long suit that we master.
    if (discardFromPartnersLongSuit(ctx, s)) return true;
    // 3. Notrump, second trick: the king second in the noted suit.
    if (notrumpKingSecondTrick(ctx, s)) return true;
    // 4. A slam: the cross-ruff plan.
    if (slamCrossRuffPlan(ctx, s)) return true;
    // 5. Notrump or trumps drawn: continue the noted suit.
    if ((!trumpContract() || s.trumpsAccounted) && continueNotedSuit(ctx, s)) return true;
    // 6. A plan in the suit led.
    if (followPlanInLed(ctx, s)) return true;
    // 7. The top card when it wins.
    if (topCardWhenItWins(ctx, s)) return true;
    // 8. The planned ruff.
    if (plannedRuff(ctx, s)) return true;
    // 9. Win cheaply over a marked opponent.
    if (winOverMarkedOpponent(ctx, s)) return true;
    // 10. Slam trump finesse.
    if (slamTrumpFinesse(ctx, s)) return true;
    // 11. The planned low card.
    if (plannedLowCard(ctx, s)) return true;
    // 12. Partner winning: signal or discard.
    if (discardWhilePartnerWins(ctx, s)) return true;
    // 13. Out of trumps on a trump lead: discard from the planned suit.
    if (discardPlannedSuitOnTrumpLead(ctx, s)) return true;
    // 14. Trump timing below a slam.
    if (trumpTimingBelowSlam(ctx, s)) return true;
    // 15. Small slam trumps at the second trick.
    if (slamTrumpsSecondTrick(ctx, s)) return true;
    g.curSuit = s.led;
    return false;
}
