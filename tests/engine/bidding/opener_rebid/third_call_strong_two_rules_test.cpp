#include "engine/bidding/opener_rebid/third_call_strong_two_rules.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/noted_bids_fixture.h"

namespace {

class StrongTwoRebidTest : public NotedBidsTest {
protected:
    // North opens a strong two with `hand`; the auction from North (every bid made as a
    // decided one, the side's first bid kept as its last bid), partner's response saved as
    // our recorded call; North to call again.
    void deal(const std::string& hand, const std::vector<std::string>& auction) {
        dealNorth(hand, kNorth);
        g.nsAcol = acol;
        g.nsHerbNeg = herbert;
        g.bidDecidedFlag = 1;
        Seat seat = kNorth;
        for (const std::string& text : auction) {
            call(seat, text);
            if (seat == kSouth && text != "P" && text != "X") recordContractAsSideBid();
            seat = seat % 4 + 1;
        }
        g.bidDecidedFlag = 0;
        actAs(kNorth);
        loadBidderHighCardPoints();
        g.newBidLevel = '9';  // a level no rule writes: "unchanged" shows as '9'
    }

    // The rules' choice: decided, then the level char and strain ("P" for no bid).
    std::string choose(std::int32_t stoppedCount) {
        Flag decided = 0;
        char strain = kNoStrain;
        thirdCallStrongTwoRules(stoppedCount, decided, strain);
        if (!decided) return "undecided";
        if (g.keepContractMark) return "P";
        return std::string{g.newBidLevel, strain};
    }

    Flag acol = 0;
    Flag herbert = 0;
};

// Partner's response read as negative or positive, and the strong hand's answer to it.
TEST_F(StrongTwoRebidTest, AnswerToPartnersResponse) {
    struct Case {
        std::string why;
        std::string north;
        std::vector<std::string> auction;
        Flag acol;
        Flag herbert;
        std::int32_t stopped;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Herbert's negative 2S, no shortness, three suits stopped: notrump at the level left",
         "A2.AKQJ32.KQ2.A2", {"2h", "P", "2s", "P"}, 1, 1, 0, "9t"},
        {"Herbert's negative with a singleton: the good four-card diamonds", "A.AKQJ32.KQ32.A2",
         {"2h", "P", "2s", "P"}, 1, 1, 0, "1d"},
        {"partner's raise to four, four aces and a singleton: six", "AKQJ32.A32.A32.A",
         {"2s", "P", "4s", "P"}, 0, 0, 0, "6s"},
        {"partner's 2NT, every suit stopped: 3NT", "AKQJ2.A32.K32.K2", {"2s", "P", "2t", "P"}, 0,
         0, 4, "3t"},
        {"partner's 2NT, three suits stopped: game in our suit", "AKQJ2.A32.K32.K2",
         {"2s", "P", "2t", "P"}, 0, 0, 3, "4s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        acol = c.acol;
        herbert = c.herbert;
        deal(c.north, c.auction);
        EXPECT_EQ(choose(c.stopped), c.expected) << history();
    }
}

// Partner's 3NT over our strong two with a long suit and 22 points: the suit is agreed and
// the ace ask chosen at the four level.
TEST_F(StrongTwoRebidTest, LongSuitAsksForAcesOverPartnersThreeNotrump) {
    acol = 1;
    deal("A2.AKQJ32.KQ2.A2", {"2h", "P", "3t", "P"});
    ASSERT_GE(g.bidderPoints, 22);
    Flag decided = 0;
    char strain = kNoStrain;
    thirdCallStrongTwoRules(0, decided, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.newBidLevel, '4');
    EXPECT_EQ(ourHighestSuitBid(), kHeartLetter);
}

// Partner's penalty double of their overcall with game values between us: game in our suit,
// whatever suit the other rules would show.
TEST_F(StrongTwoRebidTest, GameInOurSuitAfterPartnersDouble) {
    deal("AKQJ2.A32.K32.K2", {"2s", "3h", "X", "P"});
    g.combinedPoints = 27;
    EXPECT_EQ(choose(0), "4s") << history();
}

}  // namespace
