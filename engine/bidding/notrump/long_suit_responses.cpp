// Long suits facing partner's 1NT: the six-card-suit group of a side without transfers, and the
// slam with an eight-card suit and shortness.
#include <cstdint>

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/notrump_response_groups.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/side_flags.h"

namespace {

// The longest suit has six cards or more, headed by the king or ace with the jack or better
// second; the strain differs from their last bid and the current call is at most four.
bool slamSuit(const OneNotrumpResponseContext& ctx) {
    const Suit suit = ctx.longestSuit;
    return ctx.strain != ctx.theirBidStrain && sharedGlobal().callLevel <= '4' &&
           lengthOfSuit(suit) >= 6 && workRank(suit, 1) >= kKing && workRank(suit, 2) >= kJack;
}

// The rules of the six-card-suit group, once its gate is passed; each decides.
void sixCardSuitRules(OneNotrumpResponseContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char strain = ctx.strain;
    const Suit suit = ctx.longestSuit;
    const std::int32_t combined = g.combinedPoints;
    const std::int32_t hcp = g.bidderHcp;
    const bool minor = isMinorLetter(strain);
    // 1. A slam with a void.
    if (slamSuit(ctx) && aceCount() >= 1 && ourRangeAtLeast(combined, 19, 16, 15) && hasVoid()) {
        return ctx.choose('6', strain);
    }
    // 2. A seven-card minor in the range's band: five of the minor.
    if (minor && lengthOf(strain) == 7 && inOurRangeBand(combined, 16, 20, 13, 17, 12, 16)) {
        return ctx.choose('5', strain);
    }
    // 3. A slam with three aces and a singleton honour; seven with A-K-Q and the values.
    if (slamSuit(ctx) && aceCount() >= 3 && ourRangeAtLeast(combined, 21, 18, 17) &&
        singletonHonourNotAce() && !ourConvention("mySplinterF")) {
        const bool grand = workRank(suit, 3) == kQueen && ourRangeAtLeast(combined, 24, 21, 20);
        return ctx.choose(grand ? '7' : '6', strain);
    }
    // 4. A strong jump to three.
    if (ourRangeAtLeast(hcp, 14, 11, 10)) {
        setJumpShift(strain);
        return ctx.choose('3', strain);
    }
    // 5. At the Advanced level, the ace ask with a long minor and shortness.
    if (g.levelAdvanced && minor && ourRangeAtLeast(combined, 16, 13, 12) &&
        (hasVoid() || hasSingleton()) &&
        (aceCount() >= 2 || (workRank(suit, 2) == kKing && aceCount() >= 1))) {
        suspendConventionSwitches();
        clearOurSideFlagC();
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    // 6. Weak diamonds: two diamonds.
    if (strain == kDiamondLetter && hcp < byOurRange(14, 11, 10)) {
        return ctx.choose('1', kDiamondLetter);
    }
    // 7. A good six-card minor without shortness: the jump to three.
    if (minor && lengthOfSuit(suit) == 6 && workRank(suit, 2) >= kQueen &&
        ourRangeAtLeast(hcp, 10, 7, 6) && !hasVoid() && !hasSingleton()) {
        setJumpShift(strain);
        return ctx.choose('3', strain);
    }
    // 8. Clubs below the jump: pass seven, notrump with six and values, else pass.
    if (strain == kClubLetter && ourRangeBelow(hcp, 14, 11, 10)) {
        if (lengthOfSuit(kClubs) >= 7) return ctx.pass();
        if (ourRangeAtLeast(hcp, 11, 8, 7)) {
            if (ourRangeAtLeast(hcp, 13, 10, 9)) {
                setOurJumpBid();
                return ctx.choose('3', kNotrumpLetter);
            }
            return ctx.choose('1', kNotrumpLetter);
        }
        return ctx.pass();
    }
    // 9. Otherwise 3NT with a minor; a major forces to game at three, or bids game.
    if (!isMajorLetter(strain)) return ctx.choose('3', kNotrumpLetter);
    if (ourRangeAtLeast(hcp, 13, 10, 9)) {
        setJumpShift(strain);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return ctx.choose('3', strain);
    }
    ctx.choose('4', strain);
}

}  // namespace

void sixCardSuitGroup(OneNotrumpResponseContext& ctx) {
    // Gate: no equal two-suiter, no transfers, a six-card suit and 10 points.
    if (!ctx.open() || equalTwoSuiterTopSuit() != '0' || ourConvention("myJTBF") ||
        longestLength() < 6 || sharedGlobal().bidderPoints < 10) {
        return;
    }
    ctx.strain = longestLetter(ctx);
    sixCardSuitRules(ctx);
}

void eightCardSuitSlam(OneNotrumpResponseContext& ctx) {
    // An eight-card suit with the queen third, a void and more shortness: six of the suit.
    const Suit suit = ctx.longestSuit;
    if (!ctx.open() || lengthOfSuit(suit) < 8 ||
        !ourRangeAtLeast(sharedGlobal().combinedPoints, 21, 18, 17) ||
        workRank(suit, 3) != kQueen || ourSeatMark() == partnerLetter() || !hasVoid() ||
        !(hasTwoVoids() || hasSingleton())) {
        return;
    }
    ctx.choose('6', strainChar(suit));
}
