// The point ladder for strong hands facing partner's 1NT: 7NT, 6NT, the forcing suit response,
// the quantitative 4NT, the ace asks, and 3NT with a 4-3-3-3 hand whose four-card suit is a
// major.
#include <cstdint>

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/notrump_decisions.h"
#include "engine/bidding/notrump/notrump_response_groups.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/side_flags.h"

namespace {

bool range12to14() {
    return ourConvention("myT12_14");
}
bool range15to17() {
    return ourConvention("myT15_17");
}
bool range16to18() {
    return ourConvention("myT16_18");
}

// Rule 2's values: exactly 23 (12-14), 20 or 21 (15-17), 19 or 20 (16-18).
bool weakMinorSlamValues(std::int32_t points) {
    return (range12to14() && points == 23) || (range15to17() && (points == 20 || points == 21)) ||
           (range16to18() && (points == 19 || points == 20));
}

// Rule 3's values: at least 23 (12-14), exactly 20 with another range, 19 (16-18), 21 (15-17).
bool forcingSuitValues(std::int32_t points) {
    return (range12to14() && points >= 23) || (!range12to14() && points == 20) ||
           (range16to18() && points == 19) || (range15to17() && points == 21);
}

// Rule 4's values: above 21 (12-14), exactly 18 with another range, 17 (16-18), 19 (15-17).
bool balancedSlamValues(std::int32_t points) {
    return (range12to14() && points > 21) || (!range12to14() && points == 18) ||
           (range16to18() && points == 17) || (range15to17() && points == 19);
}

// The four-card suit of a 4-3-3-3 hand is a major.
bool flatWithFourCardMajor(const OneNotrumpResponseContext& ctx) {
    return notFour333() == 0 && longestIsMajor(ctx);
}

}  // namespace

void strongResponseLadder(OneNotrumpResponseContext& ctx) {
    if (!ctx.open()) return;
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    const bool answered = g.auctionFlagB != 0;
    const Suit longest = ctx.longestSuit;
    // 1. The grand slam in notrump.
    if (ourRangeAtLeast(points, 25, 22, 21)) return ctx.choose('7', kNotrumpLetter);
    // 2. At the Advanced level, 6NT rather than a weak long minor.
    if (g.levelAdvanced && longestIsMinor(ctx) && workRank(longest, 1) < kJack &&
        weakMinorSlamValues(points)) {
        return ctx.choose('6', kNotrumpLetter);
    }
    // 3. The forcing suit response at the three level.
    if (!answered && longest != kNoSuit && forcingSuitValues(points)) {
        ctx.strain = strainChar(longest);
        chooseNtResponseSuit(ctx.strain);
        ctx.decided = 1;
        return;
    }
    // 4. 6NT with a balanced hand.
    if (!answered && balancedSlamValues(points) && isBalanced()) {
        return ctx.choose('6', kNotrumpLetter);
    }
    // 5. The quantitative 4NT.
    if (!answered && isBalanced() &&
        ((ourRangeAtLeast(hcp, 18, 15, 14) && notFour333() != 0) ||
         ourRangeAtLeast(hcp, 19, 16, 15))) {
        return ctx.choose('4', kNotrumpLetter);
    }
    // 6. The ace ask with a long suit, partner's call a pass.
    const std::int32_t aces = aceCount();
    if (!ourConvention("mySplinterF") && !answered && g.callLevel <= '2' &&
        ctx.ourCallStrain == kNoStrain && longest != kNoSuit &&
        ourRangeAtLeast(points, 21, 18, 17) && aces >= 1 && aces <= 3 && notFive332() != 0 &&
        notFour333() != 0) {
        suspendConventionSwitches();
        clearOurSideFlagC();
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    // 7. The ace ask with a seven-card suit once the transfer is answered.
    if (ctx.longestSuitLength >= 7 && answered && ourRangeAtLeast(g.combinedPoints, 20, 17, 16) &&
        (aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit()))) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        clearOurSideFlagC();
        return;
    }
    // 8. 3NT with a 4-3-3-3 hand whose four-card suit is a major.
    if (ourRangeAtLeast(points, 14, 11, 10) && flatWithFourCardMajor(ctx)) {
        ctx.choose('3', kNotrumpLetter);
    }
}
