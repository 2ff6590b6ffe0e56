// South's second call over their four-level major and after our side's take-out mark, and the
// pass mark the join leaves for the later rules. Hands in PBN (spades.hearts.diamonds.clubs).
#include <vector>

#include "engine/bidding/responses/second_call_late_groups.h"
#include "tests/engine/bidding/responses/second_call_late_fixture.h"

namespace {

using Resume = SecondCallResume;

TEST_F(LateGroupTest, OverTheirFourSpadesAWeakHandPasses) {
    // 1H (4S): the strong-hand rules find nothing for a weak hand, and the call is no bid.
    auction("32.Q32.J5432.432", kNorth, {"1h", "4s"});
    SecondCallContext ctx = enter();
    EXPECT_EQ(overTheirFourLevelMajorRules(ctx, false), Resume::NextGroup);
    EXPECT_EQ(choice(ctx), "P");
}

TEST_F(LateGroupTest, TheJoinKeepsThePassMarkOnlyFromTheStrongHand) {
    // The strong hand's pass mark reaches the later rules only when the search comes from the
    // strong hand's rule; on every other way through the join it is 0.
    struct Case {
        const char* name;
        bool fromJoin;
        Flag passMark;
    };
    const std::vector<Case> cases = {
        {"from the strong hand: kept", true, 1},
        {"from the first rule: cleared", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction("32.Q32.J5432.432", kNorth, {"1h", "2c"});
        SecondCallContext ctx = enter();
        ctx.passMark = 1;
        overTheirFourLevelMajorRules(ctx, c.fromJoin);
        EXPECT_EQ(ctx.passMark, c.passMark);
    }
}

TEST_F(LateGroupTest, AcolAnswersAfterTheTakeoutMark) {
    // 1H (3C) with ACOL on and our side's take-out mark: three hearts and nine points raise
    // partner, and at the three level the raise turns into a double of their contract. Five
    // points without a fit: no bid, whatever was chosen before.
    struct Case {
        const char* name;
        const char* hand;
        bool chosenBefore;
        const char* choice;
        const char* calls;
    };
    const std::vector<Case> cases = {
        {"fit and nine: the double", "K32.Q32.5432.A32", false, "X", "Db"},
        {"five, no fit: no bid", "5432.2.KQ32.5432", false, "P", ""},
        {"five, no fit, a bid chosen before: no bid", "5432.2.KQ32.5432", true, "P", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction(c.hand, kNorth, {"1h", "3c"});
        g.nsAcol = 1;
        g.nsStrongOpeningMark = 1;
        SecondCallContext ctx = enter();
        if (c.chosenBefore) ctx.choose('3', kDiamondLetter);
        EXPECT_EQ(overTheirFourLevelMajorRules(ctx, false), Resume::NextGroup);
        EXPECT_EQ(choice(ctx), c.choice);
        EXPECT_EQ(southsCalls(), c.calls);
    }
}

}  // namespace
