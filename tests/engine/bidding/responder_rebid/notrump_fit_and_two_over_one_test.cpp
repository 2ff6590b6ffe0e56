#include <cstdint>
#include <string_view>

#include "engine/bidding/responder_rebid/fourth_call_later_groups.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/later_groups_fixture.h"

namespace {

using NotrumpFitAndTwoOverOneTest = LaterGroupsTest;

// After partner's notrump: notrump against their bid with a long minor (not with a void), our
// six-card first suit again (game over partner's 2NT), and the weak hand with a minor first
// suit that asks for a pass later without choosing now.
TEST_F(NotrumpFitAndTwoOverOneTest, AfterPartnersNotrump) {
    struct Case {
        std::string_view hand;
        std::string_view ourBid, savedA, ourCall;
        std::string_view theirBid;  // also the current call when set
        std::int32_t points;
        std::string_view expected;
        Flag passWanted;
    };
    const Case cases[] = {
        // T1: 14 HCP, six diamonds, their clubs over partner's 2NT: notrump as held.
        {"A2.K32.AQJ876.32", "1dN", "1sS", "2tN", "3cE", 14, "1t", 0},
        // A void: T1 does not apply, nor does any later rule.
        {".AK32.AQJ876.K32", "1dN", "1sS", "2tN", "3cE", 17, "-", 0},
        // T4: six spades over partner's 2NT: game.
        {"KQJ432.32.432.32", "1hN", "1sS", "2tN", "", 9, "4s", 0},
        // T4 over partner's 1NT: the cheapest level.
        {"KQJ432.32.432.32", "1hN", "1sS", "1tN", "", 9, "1s", 0},
        // T2: 6 HCP and five clubs after our 2C: a pass is wanted later, nothing chosen now.
        {"32.432.432.KQJ32", "1sN", "2cS", "2tN", "", 9, "-", 1},
        // With 10 HCP the pass is not wanted.
        {"32.Q32.Q32.KQJ32", "1sN", "2cS", "2tN", "", 10, "-", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SetUp();
        southHolds(c.hand);
        auction(c.ourBid, c.savedA, "2tN", c.ourCall);
        ourTopSuit(c.savedA[1]);
        if (!c.theirBid.empty()) {
            theyBid(c.theirBid);
            setCurrentCall(c.theirBid);
        }
        FourthCallContext ctx = loaded(c.points, c.points + 12);
        EXPECT_EQ(notrumpFitAndTwoOverOneGroup(ctx), FourthCallRoute::NextGroup);
        EXPECT_EQ(outcome(ctx), c.expected);
        EXPECT_EQ(ctx.passWanted, c.passWanted);
    }
}

// Gerber over partner's 1NT with our long clubs: the ask is in clubs, our own suit; with 19
// combined points a singleton king spoils it (the shared rules then jump to 3C in the clubs),
// and the shapely hand asks only with the 12-14 notrump.
TEST_F(NotrumpFitAndTwoOverOneTest, GerberOverPartnersOneNotrump) {
    struct Case {
        std::string_view hand;
        std::int32_t combined;
        Flag weakNotrump;
        std::string_view expected;
    };
    const Case cases[] = {
        {"AK32.2.32.AQ5432", 20, 0, "4c"},
        {"AK32.K.32.AQ5432", 19, 0, "3c"},
        {"AK32.K.32.AQ5432", 19, 1, "4c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SetUp();
        southHolds(c.hand);
        auction("1cN", "1sS", "1tN", "1tN");
        g.nsT12To14 = c.weakNotrump;
        FourthCallContext ctx = loaded(15, c.combined);
        notrumpFitAndTwoOverOneGroup(ctx);
        EXPECT_EQ(outcome(ctx), c.expected);
    }
}

// In a two-over-one auction over partner's minor: at the Advanced level our three-card major
// (T13), else the cheapest stopper above the minor (T14); at the Basic level the raise of the
// minor two levels up (T16).
TEST_F(NotrumpFitAndTwoOverOneTest, TwoOverOneOverPartnersMinor) {
    struct Case {
        std::string_view hand;
        Flag advanced;
        std::string_view expected;
    };
    const Case cases[] = {
        {"K32.Q32.AQ3.K432", 1, "1h"},
        {"K432.32.AQ3.K432", 1, "1d"},
        {"K32.Q32.AQ3.K432", 0, "5c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SetUp();
        southHolds(c.hand);
        auction("1hN", "2cS", "3cN", "3cN");
        ourTopSuit(kClubLetter);
        g.sideFlagH[kNorthSouth] = 1;
        g.levelAdvanced = c.advanced;
        FourthCallContext ctx = loaded(14, 26);
        notrumpFitAndTwoOverOneGroup(ctx);
        EXPECT_EQ(outcome(ctx), c.expected);
    }
}

// T18: after our repeated clubs in a two-over-one auction, five of partner's hearts raise only
// with 15 combined points (then to game with the jump mark); with 14 nothing is chosen.
TEST_F(NotrumpFitAndTwoOverOneTest, RaiseAfterRepeatedSuitNeedsValues) {
    for (const std::int32_t combined : {14, 15}) {
        SCOPED_TRACE(combined);
        SetUp();
        southHolds("32.KQ432.32.Q432");
        auction("2cS", "2cS", "2cS", "2hN");
        ourTopSuit(kHeartLetter);
        g.sideFlagH[kNorthSouth] = 1;
        FourthCallContext ctx = loaded(10, combined);
        notrumpFitAndTwoOverOneGroup(ctx);
        EXPECT_EQ(outcome(ctx), combined == 15 ? "4h" : "-");
        EXPECT_EQ(g.sideFlagE[kNorthSouth], combined == 15 ? 1 : 0);
    }
}

// After partner's jump shift into 3NT, a balanced opening hand bids the notrump slam: the grand
// slam with 16 or more points.
TEST_F(NotrumpFitAndTwoOverOneTest, NotrumpSlamAfterPartnersJumpShift) {
    for (const std::int32_t points : {15, 16}) {
        SCOPED_TRACE(points);
        SetUp();
        southHolds("AK32.Q32.K32.Q32");
        actAs(kNorth);
        setJumpShift(kNotrumpLetter);
        actAs(kSouth);
        auction("1dN", "1sS", "3tN", "3tN");
        FourthCallContext ctx = loaded(points, points + 19);
        notrumpFitAndTwoOverOneGroup(ctx);
        EXPECT_EQ(outcome(ctx), points == 16 ? "7t" : "6t");
    }
}

}  // namespace
