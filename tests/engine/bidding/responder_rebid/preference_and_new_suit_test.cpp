#include <cstdint>
#include <string_view>

#include "engine/bidding/responder_rebid/fourth_call_later_groups.h"
#include "tests/engine/bidding/responder_rebid/later_groups_fixture.h"

namespace {

using PreferenceAndNewSuitTest = LaterGroupsTest;

// Our repeated hearts: J-x is enough to give preference at the cheapest level; x-x is not; with
// a weak hand the preference is a pass.
TEST_F(PreferenceAndNewSuitTest, PreferenceToOurRepeatedMajor) {
    struct Case {
        std::string_view hand;
        std::int32_t points;
        std::string_view expected;
    };
    const Case cases[] = {
        {"AK32.J2.Q432.432", 10, "1h"},
        {"AK32.32.Q432.J32", 10, "-"},
        {"AK32.J2.Q432.432", 9, "pass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SCOPED_TRACE(c.points);
        SetUp();
        southHolds(c.hand);
        auction("2hN", "1sS", "2hN", "2hN");
        ourTopSuit(kHeartLetter);
        FourthCallContext ctx = loaded(c.points, c.points + 12);
        EXPECT_EQ(preferenceAndNewSuitGroup(ctx), FourthCallRoute::NextGroup);
        EXPECT_EQ(outcome(ctx), c.expected);
    }
}

// A weak hand after partner's 1NT with a singleton in partner's first suit passes; the take-out
// answer it looked at (the four-card heart suit beside the long diamonds, below spades) stays
// with the driver.
TEST_F(PreferenceAndNewSuitTest, WeakHandAfterPartnersNotrumpKeepsTheAnswer) {
    southHolds("2.Q432.K5432.432");
    auction("1sN", "2cS", "1tN", "1tN");
    FourthCallContext ctx = loaded(9, 21);
    preferenceAndNewSuitGroup(ctx);
    EXPECT_EQ(outcome(ctx), "pass");
    EXPECT_EQ(ctx.strain, kHeartLetter);
}

// After our side's cue bid, high in the auction with a minimum, no strain is left to bid: the
// hand passes instead of applying an empty call.
TEST_F(PreferenceAndNewSuitTest, AfterOurCueBidWithoutStrainPasses) {
    southHolds("K32.Q32.Q432.432");
    auction("5cN", "1hS", "3dN", "5cN");
    ourTopSuit(kHeartLetter);
    g.nsCueBidMade = 1;
    FourthCallContext ctx = loaded(9, 10);
    ASSERT_EQ(ctx.cueBidMade, 1);
    preferenceAndNewSuitGroup(ctx);
    EXPECT_EQ(outcome(ctx), "pass");
}

// A new major with five-four over partner's two-level suit: the cheapest level; a passed hand
// with 10 HCP jumps; a weak passed hand with three of our suit and one of partner's bids our
// suit instead.
TEST_F(PreferenceAndNewSuitTest, NewMajorWithFiveFour) {
    struct Case {
        std::string_view hand;
        bool passedHand;
        std::string_view expected;
    };
    const Case cases[] = {
        {"KQ432.Q432.432.2", false, "1s"},
        {"KQ432.Q432.K32.2", true, "3s"},
        {"KQ432.Q432.432.2", true, "1d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SCOPED_TRACE(c.passedHand);
        SetUp();
        southHolds(c.hand);
        if (c.passedHand) southPassedHand();
        auction("1dN", "1tS", "2cN", "2cN");
        FourthCallContext ctx = loaded(10, 22);
        preferenceAndNewSuitGroup(ctx);
        EXPECT_EQ(outcome(ctx), c.expected);
    }
}

}  // namespace
