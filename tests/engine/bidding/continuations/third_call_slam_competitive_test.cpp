#include "engine/bidding/continuations/third_call_slam_competitive.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

// A row: the deal from North (PBN, spades first), the auction from North's opening, East-West's
// highest suit named, the partnership's combined points -> North's call and our saved call D
// after it ("   " when none is kept).
struct Row {
    const char* why;
    const char* north;
    std::vector<std::string_view> auction;
    char theirSuit;
    std::int32_t combined;
    std::string expected;
    std::string savedD;
};

class ThirdCallSlamCompetitiveTest : public AuctionTest {
protected:
    void check(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.why);
            resetSharedGlobalForTests();
            newBoard(kNorth, "N:" + std::string(r.north));
            Seat seat = kNorth;
            for (std::string_view text : r.auction) {
                call(seat, text);
                seat = seat % 4 + 1;
            }
            actAs(kNorth);
            loadBidderHighCardPoints();
            g.sideHighestSuitNamed[2] = r.theirSuit;
            g.combinedPoints = r.combined;
            g.nsBlackwood = 1;
            const std::size_t before = g.auctionHistory.size();
            thirdCallSlamAndCompetitiveRules();
            ASSERT_EQ(g.auctionHistory.size(), before + 1) << history();
            EXPECT_EQ(g.auctionHistory.back(), r.expected) << history();
            EXPECT_EQ(callText(g.nsSavedCallD), r.savedD);
        }
    }
};

// The slam moves: the ace ask after partner's four-level major with a singleton and two aces,
// the ask over partner's 3NT with 23 HCP, and six of partner's major at once with a void in
// their minor, the ace of trumps and the controls.
TEST_F(ThirdCallSlamCompetitiveTest, SlamMoves) {
    check({
        {"T1: partner's 4S over 3D, a small singleton, two aces, 25 combined: 4NT",
         "AKQ32.K32.2.AK32 - - -", {"1s", "3d", "4s", "P"}, 'd', 25, "4t", "4tN"},
        {"T2: partner's 3NT over 3C, 23 HCP and three aces: the ask with our conventions off (4C)",
         "AK32.AK2.AKQ2.32 - - -", {"1d", "3c", "3t", "P"}, 'c', 26, "4c", "4cN"},
        {"T4: partner's 4H over 3C, void in clubs, the ace of hearts and two aces: 6H",
         "AK32.AKJ32.AK32. - - -", {"1h", "3c", "4h", "P"}, 'c', 26, "6h", "6hN"},
    });
    // The direct slam over partner's four-level call is a jump.
    EXPECT_TRUE(ourSideMadeJumpBid());
}

// Partner's cue bid of their minor without a strictly longest suit: hearts with four of each
// major, spades whenever the hand holds five hearts; a jump to the five level with 20 combined.
TEST_F(ThirdCallSlamCompetitiveTest, AnswerToPartnersCueBid) {
    check({
        {"T7b: 4-4 majors, 22 combined: 5H", "KQ32.AJ32.K32.32 - - -", {"1s", "3c", "4c", "P"}, 'c',
         22, "5h", "5hN"},
        {"T7b: 4-4 majors, 18 combined: 4H", "KQ32.AJ32.K32.32 - - -", {"1s", "3c", "4c", "P"}, 'c',
         18, "4h", "4hN"},
        {"T7b: 5-5 majors, 22 combined: 5S", "KQ432.AJ432.K3.2 - - -", {"1s", "3c", "4c", "P"}, 'c',
         22, "5s", "5sN"},
        {"T7b/T7c: partner's cue bid of their hearts, 4-4 in spades and diamonds: a four-card "
         "suit, not a call without a strain",
         "KQ32.32.AKJ2.Q32 - - -", {"1d", "3h", "4h", "P"}, 'h', 22, "4s", "4sN"},
    });
}

// Their bid over partner's raise: the penalty double with three of their suit and a stopper,
// kept as no saved call; without them a pass.
TEST_F(ThirdCallSlamCompetitiveTest, DoubleOrPassOverTheirBid) {
    check({
        {"T7a: their 4C, KJ32 of clubs: double", "AK2.AQ32.32.KJ32 543.54.T765.AQT9 QJ.KJT98.J98.654 T9876.76.AKQ4.87", {"1h", "3c", "3h", "4c"},
         'c', 22, "Db", "   "},
        {"T7d: their 4C, J32 of clubs and no long suit: pass", "AK32.AQ32.32.J32 54.54.T765.AKQT9 QJ.KJT98.J98.654 T9876.76.AKQ4.87",
         {"1h", "3c", "3h", "4c"}, 'c', 22, "P", "   "},
    });
}

}  // namespace
