#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/declarer_predicates.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/following/declarer_third_groups.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/north_defence/both_singletons.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/trump_play_choice.h"
#include "engine/play/void_play/play_when_void.h"

namespace {

// The lowest card of the chosen suit, when the seat holds it. The one side suit the rules find
// beside the trumps may be partner's (partner left with trumps and a single side suit) and the
// seat may have none of it: there is then no low card of it to throw, and the rule gives way to
// the next one rather than name a card the seat does not hold.
bool discardLowestOfChosen(PlayContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!chooseLowestCardOfChosenSuit()) return false;
    g.curCardIndex = g.chosenCardIndex;
    ctx.decided = 1;
    return true;
}

bool topTrump(PlayContext& ctx) {
    ruffWithTopTrump(ctx.decided);
    return true;
}

bool ruff(PlayContext& ctx, const FollowingState& s) {
    sharedGlobal().curSuit = s.led;
    ruffWhenVoid(ctx.decided);
    return true;
}

bool neitherOpponentVoidInTrumps() {
    return !lhoVoidInTrumps() && !rhoVoidInTrumps();
}

// The card for a seat void in the suit led: the over-ruff or the discard.
bool playVoid(PlayContext& ctx) {
    playWhenVoidInSuitLed(ctx.decided);
    return true;
}

// The rules after the second hand ruffed; true when the group ends (always, decided or not).
bool afterSecondHandRuffed(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = g.trickWinningCard;
    const Rank topTrumpRank = seatRankIn(s.trumps, 1);
    // 1. The ruff is too high to over-ruff: signal, discard or follow low.
    if (topTrumpRank < w.rank) {
        if (chooseCardWhenVoidOrSignal()) {
            takeChosenCard(ctx.decided);
        } else {
            g.curSuit = s.led;
            playWinningOrLow(ctx.decided);
        }
        return true;
    }
    // 2. The opponents set the contract with one more trick: over-ruff.
    if (opponentsWouldSetWith(1, false)) return playVoid(ctx);
    // 3. Both opponents marked in the suit: discard a singleton rather than over-ruff.
    g.curSuit = s.led;
    if (!s.trumpsAccounted && !holdsMasterInSuit(s.trumps) && lhoSuitMark() && rhoSuitMark() &&
        partnerLengthIn(s.trumps) > 0 && seatLengthIn(s.trumps) > 0 &&
        neitherOpponentVoidInTrumps() && !opponentsWouldSetWith(2, false) &&
        pickSuitBothSingletons() && discardLowestOfChosen(ctx)) {
        return true;
    }
    g.curSuit = s.led;
    // 4. The left-hand opponent is marked in the suit: over-ruff.
    if (lhoSuitMark()) return playVoid(ctx);
    // 5. Below a slam with few trumps: discard a singleton.
    if (g.callLevel < '6' && partnerLengthIn(s.led) > 0 && !ourSideHoldsTopCards(false) &&
        !g.trumpSafetyFlag && playedCountOf(s.trumps) <= 1 && partnershipTrumpCount() < 9 &&
        pickSuitBothSingletons() && discardLowestOfChosen(ctx)) {
        return true;
    }
    // 6. Nothing decided: the group ends.
    g.curSuit = s.led;
    return true;
}

// 7. Slam: ruff high with a long suit to establish.
bool slamRuffHigh(PlayContext& ctx, const FollowingState& s) {
    const AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || s.tricks < 3 || (g.callLevel != '6' && g.callLevel != '7') ||
        !hasVoid() || !chooseTrumpPlay() || seatLengthIn(s.trumps) < 2) {
        return false;
    }
    const int trumps = seatLengthIn(s.trumps);
    if (seatRankIn(s.trumps, trumps) >= partnerRankIn(s.trumps, 1)) return false;
    if (chooseLongSuitToEstablish() == 0) return false;
    return topTrump(ctx);
}

// 8. Ruff high when the left-hand opponent is marked and an overruff threatens.
bool ruffHighOverMarkedLho(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (!lhoMarkInWinnerSuit() || s.trumpsAccounted || rhoTrumpMark() ||
        partnershipTrumpCount() < 9) {
        return false;
    }
    if (trumpControlTest() || isRankAccountedForIn(s.trumps, kKing) ||
        isRankAccountedForIn(s.trumps, kQueen) || isRankAccountedForIn(s.trumps, kJack) ||
        opponentsWouldSetWith(2, false)) {
        return topTrump(ctx);
    }
    g.curSuit = s.led;
    return false;
}

// 9. Ruff high with one trump out.
bool ruffHighLastTrumpOut(PlayContext& ctx, const FollowingState& s) {
    if (!lhoMarkInWinnerSuit() || s.trumpsAccounted || rhoTrumpMark() || trumpControlTest() ||
        !trumpsAllOut(1)) {
        return false;
    }
    return topTrump(ctx);
}

// 10. A short suit with one trump out: ruff low.
bool ruffLowInShortSuit(PlayContext& ctx, const FollowingState& s) {
    if (s.ourLength >= 5 || s.trumpsAccounted || lhoMarkInWinnerSuit() ||
        playedCountOf(s.led) >= 11 || !trumpsAllOut(1)) {
        return false;
    }
    return playVoid(ctx);
}

// 11. Plan a ruff while both hands hold honours in a short suit.
bool planRuffBesideHonours(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel >= '6' || !s.trumpsAccounted || opponentsWouldSetWith(2, false) ||
        !pickSuitWithHonoursBothHands() || !pickSuitBothSingletons()) {
        return false;
    }
    g.planSuit = g.chosenSuit;
    g.planSeat = g.curSeat;
    return ruff(ctx, s);
}

// 12. Ruff high when the jack of trumps is ours and one more trick makes the contract.
bool ruffHighJackPlaced(PlayContext& ctx, const FollowingState& s) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel >= '6' || !s.trumpsAccounted || !g.trumpSafetyFlag ||
        highestPlayed(s.trumps) >= kTen || !isRankAccountedForIn(s.trumps, kJack) ||
        partnerLengthIn(s.trumps) == 0 || seatRankIn(s.trumps, 1) < kJack ||
        !wouldMakeContractWith(partnerLengthIn(s.trumps) + 1)) {
        return false;
    }
    return topTrump(ctx);
}

// 13. Late, ten trumps: plan to ruff out partner's singleton suit, ruffing high now.
bool latePlanRuffOut(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    const Suit t = s.trumps;
    const int trumps = seatLengthIn(t);
    if (!g.levelAdvanced || s.tricks < 6 || !s.trumpsAccounted || !g.suitChoiceFlags[1] ||
        playedCountOf(s.led) < 12 || partnershipTrumpCount() < 10 || !g.trumpSafetyFlag ||
        g.chosenSuitMemo != s.led || g.trickWinningCard.suit == t || trumps < 2 ||
        partnerLengthIn(t) == 0 || workHandRank(t, 1) < kKing || workHandLength(t) < 7 ||
        seatRankIn(t, trumps) >= partnerRankIn(t, 1) || !lacksMasterOutsideSuit(t, false)) {
        return false;
    }
    const std::int32_t masterSuit = findSuitWithMasterForPlay(s.led);
    if (!inSuitRange(masterSuit) || playedCountOf(masterSuit) != 0) return false;
    if (!pickSideSingleton() || partnerLengthIn(g.chosenSuit) == 0) return false;
    if (holdsMasterInSuit(g.chosenSuit) || ourSideHoldsTopCards(true) ||
        findSuitWithMasterForPlay(s.led) == g.chosenSuit) {
        return false;
    }
    g.planSuit = g.chosenSuit;
    g.planSeat = g.curSeat;
    g.planFlag = 1;
    g.chosenSuitMemo = g.chosenSuit;
    return topTrump(ctx);
}

// 14. Discard a singleton both hands hold.
bool discardBothSingleton(PlayContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (opponentsWouldSetWith(2, false) || !pickSuitBothSingletons()) return false;
    takeChosenCard(ctx.decided);
    g.curCardIndex = 1;
    return true;
}

// 15. Partner can ruff the suit led and one side suit is left: discard a small card of it and
// keep the trumps for partner's ruffs, unless partner's long suit needs our trumps.
bool discardForPartnersRuffs(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (partnerLengthIn(s.trumps) == 0 || partnerLengthIn(s.led) > 0 || !s.trumpsAccounted ||
        !onlyOneSideSuitLeft(false) || chosenSuitNearlyAllCounted()) {
        g.curSuit = s.led;
        return false;
    }
    g.curSuit = s.led;
    const Suit chosen = g.chosenSuit;
    std::int32_t longSuit = kNoSuit;
    if (partnerLongSuitsPattern(longSuit) && inSuitRange(longSuit) && longSuit != chosen &&
        seatLengthIn(s.trumps) >= dummyHeldCountOfSuit(longSuit)) {
        g.chosenSuit = chosen;
        return false;
    }
    g.chosenSuit = chosen;
    if (partnersOnlySuit() == s.trumps || partnerLengthIn(s.trumps) < handHeldCount(chosen) ||
        !pickSuitAndLowestCard()) {
        g.curSuit = s.led;
        return false;
    }
    g.curSuit = g.chosenSuit;
    g.curCardIndex = g.chosenCardIndex;
    ctx.decided = 1;
    return true;
}

// 16. Partner's trumps rule: discard from the last side suit.
bool discardWhilePartnersTrumpsRule(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (s.trumpsAccounted || !topTrumpBeatsOpponents(true) || !onlySideSuitWithTrumps()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (seatLengthIn(c) != 1 || partnerLengthIn(c) == 0 || holdsMasterInSuit(c) ||
        opponentsWouldSetWith(1, false) || ourSideHoldsTopCards(true) || !rhoVoidInTrumps()) {
        return false;
    }
    return discardLowestOfChosen(ctx);
}

// 17. Throw the lowest of three under partner's ace-queen, the bidder on the right.
bool discardUnderPartnersAceQueen(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (!s.trumpsAccounted || !lastOpponentBidByRho()) return false;
    std::int32_t suit = kNoSuit;
    if (!partnerLongSuitsPattern(suit) || !inSuitRange(suit)) return false;
    if (partnerRankIn(suit, 1) != kAce || partnerRankIn(suit, 2) != kQueen ||
        highestPlayed(suit) >= kQueen || seatLengthIn(suit) != 3 || seatRankIn(suit, 1) >= kQueen) {
        return false;
    }
    g.curSuit = suit;
    g.curCardIndex = 3;
    ctx.decided = 1;
    return true;
}

// 18 and 19. The last side suit: discard low unless partner, void there, will ruff it.
bool discardFromLastSideSuit(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    auto partnerRuffsIt = [&] {
        return partnerLengthIn(g.chosenSuit) == 0 && partnerLengthIn(s.trumps) >= 2;
    };
    // 18. A doubleton, our trumps on top, one trick short of setting.
    if (s.trumpsAccounted && topTrumpBeatsOpponents(false) && onlySideSuitWithTrumps() &&
        seatLengthIn(g.chosenSuit) == 2 && !holdsMasterInSuit(g.chosenSuit) &&
        opponentsWouldSetWith(2, false) && !ourSideHoldsTopCards(true) && !partnerRuffsIt() &&
        discardLowestOfChosen(ctx)) {
        return true;
    }
    // 19. Partner can ruff the suit led: discard low when one ruff makes the contract.
    if (s.trumpsAccounted && partnerLengthIn(s.trumps) > 0 && partnerLengthIn(s.led) == 0 &&
        onlySideSuitWithTrumps() && !holdsMasterInSuit(g.chosenSuit) &&
        !opponentsWouldSetWith(1, false) && wouldMakeContractWith(seatLengthIn(s.trumps) + 1) &&
        !ourSideHoldsTopCards(true) && !partnerRuffsIt() && discardLowestOfChosen(ctx)) {
        return true;
    }
    return false;
}

// 20. Small slam: unblock the queen third of the counted suit.
bool slamUnblockQueen(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.countedLongestSuit;
    if (g.callLevel != '6' || g.trickWinningCard.suit == s.trumps ||
        opponentsWouldSetWith(1, false) || !inSuitRange(c) || c == s.trumps || c == s.led ||
        c != g.planMemoC[2] || g.planMemoC[1] != g.curSeat || seatRankIn(c, 3) != kQueen ||
        seatLengthIn(c) != 3) {
        return false;
    }
    g.curSuit = c;
    g.curCardIndex = 3;
    ctx.decided = 1;
    g.planSuit = c;
    g.planSeat = g.curSeat;
    g.planFlag = 0;
    g.playRuleFlagB = 0;
    clearPlanMemoC();
    return true;
}

// 21. Grand slam, second trick: ruff with the top trump to keep partner's long suit.
bool grandSlamRuffHigh(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.countedLongestSuit;
    if (s.tricks != 1 || g.callLevel != '7' || g.trickWinningCard.suit == s.trumps ||
        !inSuitRange(c) || c == s.trumps || c != g.planMemoC[2] || g.planMemoC[1] != s.partner ||
        partnerRankIn(c, 2) != kKing || partnerLengthIn(c) < 6 || partnershipTrumpCount() != 10 ||
        !g.trumpSafetyFlag || !holdsMasterInSuit(s.trumps)) {
        return false;
    }
    g.curSuit = s.trumps;
    g.curCardIndex = 1;
    ctx.decided = 1;
    return true;
}

}  // namespace

bool declarerThirdRuffRules(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    g.curSuit = s.led;
    // Only an opponent winning, in a trump contract, with the seat void but holding a trump.
    if (g.trickWinningCard.seat == s.partner || !g.trumpContract || g.ewCardChosenFlag ||
        seatLengthIn(s.led) > 0 || seatLengthIn(s.trumps) == 0) {
        return false;
    }
    const bool secondRuffed = s.led != s.trumps && g.trickWinningCard.suit == s.trumps;
    // 1 to 6. The second hand ruffed: under-ruff choices, discards, or on to the next group.
    if (secondRuffed) return afterSecondHandRuffed(ctx, s);
    // 7. Slam: ruff high with a long suit to establish.
    if (slamRuffHigh(ctx, s)) return true;
    // 8. Ruff high over a marked left-hand opponent.
    if (ruffHighOverMarkedLho(ctx, s)) return true;
    // 9. Ruff high with one trump out.
    if (ruffHighLastTrumpOut(ctx, s)) return true;
    // 10. A short suit with one trump out: ruff low.
    if (ruffLowInShortSuit(ctx, s)) return true;
    // 11. Plan a ruff while both hands hold honours.
    if (planRuffBesideHonours(ctx, s)) return true;
    // 12. Ruff high with the jack of trumps placed.
    if (ruffHighJackPlaced(ctx, s)) return true;
    // 13. Late plan to ruff out a singleton.
    if (latePlanRuffOut(ctx, s)) return true;
    // 14. Discard a singleton both hands hold.
    if (discardBothSingleton(ctx)) return true;
    // 15. Keep the trumps for partner's ruffs: discard.
    if (discardForPartnersRuffs(ctx, s)) return true;
    // 16. Partner's trumps rule: discard.
    if (discardWhilePartnersTrumpsRule(ctx, s)) return true;
    // 17. The lowest of three under partner's ace-queen.
    if (discardUnderPartnersAceQueen(ctx, s)) return true;
    // 18 and 19. Discard from the last side suit.
    if (discardFromLastSideSuit(ctx, s)) return true;
    // 20. Small slam: unblock the queen.
    if (slamUnblockQueen(ctx, s)) return true;
    // 21. Grand slam: ruff with the top trump.
    if (grandSlamRuffHigh(ctx, s)) return true;
    // 22. Otherwise ruff.
    return ruff(ctx, s);
}
