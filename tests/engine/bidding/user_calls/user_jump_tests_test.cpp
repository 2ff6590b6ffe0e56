// Jump tests of the user's bid: over the bid before it and over a reference call of the side,
// the weak jump overcall they record, and the opponents' weak two.
#include "engine/bidding/user_calls/user_jump_tests.h"

#include <string>
#include <vector>

#include "engine/core/auction_passes.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/user_calls/user_call_fixture.h"

namespace {

using UserJumpTestsTest = UserCallTest;

// Over partner's bid and over an opponent's, a jump passes a cheaper bid in the same strain:
// one level up in a higher strain, two levels up or more in any.
TEST_F(UserJumpTestsTest, JumpOverTheBidBefore) {
    struct Case {
        const char* previous;
        const char* user;
        bool jump;
    };
    const std::vector<Case> cases = {
        {"1hN", "2s", true},  {"1hN", "2d", false}, {"1hN", "3d", true},  {"1hN", "1s", false},
        {"1hN", "2h", false}, {"1hN", "4h", true},  {"1sE", "2h", false}, {"1sE", "3h", true},
        {"1sE", "2t", true},  {"1sE", "4h", true},  {"", "1s", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " over " + c.previous);
        southCalls({.user = c.user, .previous = c.previous});
        EXPECT_EQ(userBidIsJumpOverContract(), c.jump);
    }
}

// Over an opponent's bid: true unless the user's bid is the cheapest one level up in a higher
// strain; over partner's bid always false.
TEST_F(UserJumpTestsTest, OvercallNotOneLevelUp) {
    struct Case {
        const char* previous;
        const char* user;
        bool notOneLevelUp;
    };
    const std::vector<Case> cases = {
        {"1sE", "2h", true}, {"1hE", "2s", false}, {"1hE", "3s", true},
        {"1hW", "1s", true}, {"1hN", "3s", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " over " + c.previous);
        southCalls({.user = c.user, .previous = c.previous});
        EXPECT_EQ(overcallNotOneLevelUp(), c.notOneLevelUp);
    }
}

// Jumps over our last bid (type 1): jump shifts over partner's opening, also after an
// opponent's overcall; a bid in the strain of the bid before is never a jump.
TEST_F(UserJumpTestsTest, JumpOverOurLastBid) {
    struct Case {
        const char* lastBid;
        const char* previous;
        const char* user;
        bool jump;
    };
    const std::vector<Case> cases = {
        {"1dN", "1dN", "2h", true}, {"1dN", "1dN", "1h", false}, {"1dN", "1dN", "2c", false},
        {"1dN", "1dN", "3c", true}, {"1sN", "1sN", "3h", true},  {"1sN", "1sN", "2h", false},
        {"1hN", "1sE", "3c", true}, {"1hN", "1sE", "2c", false}, {"1hN", "1hN", "4h", false},
        {"1sN", "1sN", "2t", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " over " + c.previous + " after " + c.lastBid);
        southCalls({.user = c.user,
                    .previous = c.previous,
                    .lastBid = c.lastBid,
                    .savedA = c.lastBid,
                    .theirs = c.previous[2] == 'E' ? c.previous : ""});
        EXPECT_EQ(userBidIsJumpOver(1), c.jump);
    }
}

// A jump with a weak hand and a six-card suit records South's weak jump overcall; a passed
// hand's 3D facing partner's opening under Drury, with an opponent passed, records none.
TEST_F(UserJumpTestsTest, WeakJumpOvercallMark) {
    g.nsWeakOvercall = 1;
    ASSERT_TRUE(actWithHand("3.32.KQJ987.5432"));
    ASSERT_LT(g.bidderPoints, 12);

    // 2S over East's 1C with six spades: a weak jump overcall.
    ASSERT_TRUE(actWithHand("KQJ987.32.3.5432"));
    southCalls({.user = "2s", .previous = "1cE", .theirs = "1cE", .stage = 1});
    recordOurSeatMark();
    EXPECT_TRUE(userBidIsJumpOver(1));
    EXPECT_EQ(g.weakJumpOvercallLetter(), 'S');

    // A passed hand's 3D over partner's 1S, East passed.
    for (const bool drury : {true, false}) {
        SCOPED_TRACE(drury);
        ASSERT_TRUE(actWithHand("3.32.KQJ987.5432"));
        g.nsDrury = drury;
        g.weakJumpOvercallLetter() = ' ';
        actAs(kEast);
        markPassedHand();
        southCalls({.user = "3d", .previous = "1sN", .lastBid = "1sN", .savedA = "1sN"});
        markPassedHand();
        g.sideSeatLetterMark[1] = 'N';
        EXPECT_TRUE(userBidIsJumpOver(1));
        EXPECT_EQ(g.weakJumpOvercallLetter(), drury ? ' ' : 'S');
    }
}

// The opponents' weak two: their convention, a two-level bid not in clubs, and partner as our
// side's opener or as the recorded bidder.
TEST_F(UserJumpTestsTest, TheirWeakTwoBid) {
    struct Case {
        const char* theirs;
        bool weakTwos;
        char seatMark;
        char recordedBidder;
        bool weakTwo;
    };
    const std::vector<Case> cases = {
        {"2hE", true, 'N', ' ', true},  {"2cE", true, 'N', ' ', false},
        {"3hE", true, 'N', ' ', false}, {"2hE", false, 'N', ' ', false},
        {"2sW", true, ' ', 'N', true},  {"2sW", true, 'S', 'S', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theirs);
        southCalls({.user = "p", .previous = c.theirs, .theirs = c.theirs});
        g.ewWeakTwoBids = c.weakTwos;
        g.sideSeatLetterMark[1] = c.seatMark;
        g.michaelsBidderLetter() = c.recordedBidder;
        EXPECT_EQ(theirWeakTwoBid(), c.weakTwo);
    }
}

}  // namespace
