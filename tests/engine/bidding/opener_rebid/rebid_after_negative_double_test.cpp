#include "engine/bidding/opener_rebid/rebid_after_negative_double.h"

#include <string>
#include <vector>

#include "engine/bidding/opener_rebid/third_call_after_suit_bid.h"
#include "engine/core/auction_position.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class RebidAfterNegativeDoubleTest : public AuctionTest {
protected:
    // North opens, East overcalls, South makes the negative double and West passes; North
    // rebids. The result: "pass", "none", "done", or the chosen strain with its level.
    std::string northRebid(const std::string& north, const std::string& opening,
                           const std::string& overcall, int combined = 0) {
        newBoard(kNorth, "N:" + north + " - - -");
        call(kNorth, opening);
        // East's overcall stands as the opponents' recorded call.
        call(kEast, overcall);
        recordContractAsSideBid();
        calls(kSouth, {"X", "P"});
        g.auctionCharB = 'S';
        actAs(kNorth);
        loadBidderHighCardPoints();
        g.combinedPoints = combined;
        Flag decided = 0;
        Flag pass = 0;
        Flag doubled = 0;
        Flag done = 0;
        char chosen = kNoStrain;
        rebidAfterNegativeDouble(decided, pass, doubled, done, chosen);
        EXPECT_EQ(g.logicErrorFlag, 0);
        if (done) return "done";
        if (pass) return "pass";
        if (!decided) return "none";
        return std::string{g.newBidLevel, chosen};
    }
};

// Over their one-level overcall: partner's double left in with a minor stack, notrump with
// their suit held (2NT as a jump with nineteen), and the four-card major at the cheapest level
// (spades with both).
TEST_F(RebidAfterNegativeDoubleTest, OverTheirOneLevelOvercall) {
    struct Case {
        std::string why;
        std::string north;
        std::string overcall;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a diamond stack short in the majors leaves the double in", "A2.32.KQJ98.K432", "1d",
         "pass"},
        {"a balanced fifteen with spades held: notrump", "KJ2.Q32.A32.KQ32", "1s", "1t"},
        {"a balanced nineteen with spades well held: the jump to 2NT", "AQ2.K32.K32.AK32", "1s",
         "2t"},
        {"four hearts: the cheapest hearts", "32.AQ32.K32.KJ32", "1s", "1h"},
        {"four of each major over their diamonds: spades", "AQ32.KJ32.K2.432", "1d", "1s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(northRebid(c.north, "1c", c.overcall), c.expected) << history();
    }
}

// Our major over their major: a minimum without a minor or a long suit leaves the double in;
// a four-card minor is bid below their hearts with sixteen combined points, else passed.
TEST_F(RebidAfterNegativeDoubleTest, OverTheirMajorAfterOurMajor) {
    EXPECT_EQ(northRebid("AQ432.32.K32.Q32", "1s", "2h"), "pass") << history();
    EXPECT_EQ(northRebid("AQ432.32.K432.32", "1s", "2h", 16), "1d") << history();
    EXPECT_EQ(northRebid("AQ432.32.K432.32", "1s", "2h", 12), "pass") << history();
}

// The third-call stage hands the rebid to these rules and makes the chosen call.
TEST_F(RebidAfterNegativeDoubleTest, ThirdCallStageMakesTheRebid) {
    newBoard(kNorth, "N:AQ2.K32.K32.AK32 - - -");
    calls(kNorth, {"1c", "1s"});
    recordContractAsSideBid();
    calls(kSouth, {"X", "P"});
    g.auctionCharB = 'S';
    actAs(kNorth);
    bidThirdCallAfterSuitBid();
    EXPECT_EQ(g.auctionHistory.back(), "2t") << history();
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// Five good spades over their one-spade overcall ask to leave partner's double in. The
// balanced seventeen's 2NT with their suit held, which the rules would make themselves, is
// passed over: the seat makes one call, the pass, and partner's double stands.
TEST_F(RebidAfterNegativeDoubleTest, PenaltyPassIsTheSeatsOnlyCall) {
    newBoard(kNorth, "N:AQJ98.AK3.K32.32 - - -");
    calls(kNorth, {"1h", "1s"});
    recordContractAsSideBid();
    calls(kSouth, {"X", "P"});
    g.auctionCharB = 'S';
    actAs(kNorth);
    const std::size_t before = g.auctionHistory.size();
    bidThirdCallAfterSuitBid();
    ASSERT_EQ(g.auctionHistory.size(), before + 1) << history();
    EXPECT_EQ(g.auctionHistory.back(), "P") << history();
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// Our heart opening over their clubs, four diamonds and seventeen HCP without a club stopper:
// the long-suit rules leave the cursor on spades, so the diamonds are shown with the jump.
TEST_F(RebidAfterNegativeDoubleTest, DiamondsJumpOverTheirClubs) {
    EXPECT_EQ(northRebid("A2.AK32.KQJ2.432", "1h", "2c", 14), "4d") << history();
}

}  // namespace
