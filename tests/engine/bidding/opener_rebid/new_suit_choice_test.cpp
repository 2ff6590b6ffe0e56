// The longest suit nobody has named and the stoppers in the two suits our side has not named;
// South's hand in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/opener_rebid/new_suit_choice.h"

#include <cstdint>
#include <string>
#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class UnnamedSuitAndStoppersTest : public BiddingTest {
protected:
    // South with `hand`, our side's last bid `ourBid` and last call `ourCall`, the opponents'
    // last bid `theirBid` ("" none), at our side's call counter `stage`.
    void position(const std::string& hand, const std::string& ourBid, const std::string& ourCall,
                  const std::string& theirBid, std::int32_t stage, std::int32_t points) {
        ASSERT_TRUE(actWithHand(hand));
        setCall(g.nsLastBid, ourBid);
        setCall(g.nsLastCall, ourCall);
        setCall(g.ewLastBid, theirBid);
        g.nsCallStage = stage;
        g.bidderPoints = points;
    }
};

// The candidates: spades only when strong in themselves (or a good four at the side's second
// stage), the other suits above our bid or with nineteen points; the longest of them, the
// spades before longer hearts, the minor beside four hearts.
TEST_F(UnnamedSuitAndStoppersTest, LongestUnnamedSuit) {
    struct Case {
        std::string why;
        std::string hand;
        std::string ourBid;
        std::string theirBid;
        std::int32_t stage;
        std::int32_t points;
        char strain;  // 'x': nothing chosen
    };
    const std::vector<Case> cases = {
        {"four spades J-high at the first stage: no candidate", "J432.32.AK32.AK2", "1dN", "", 1,
         12, 'x'},
        {"four spades J-high at the second stage: spades", "J432.32.AK32.AK2", "1dN", "", 2, 12,
         's'},
        {"four spades A-K-Q-J at the first stage: spades", "AKQJ.32.AK32.432", "1dN", "", 1, 12,
         's'},
        {"our clubs, their spades, nineteen points: five diamonds over three hearts",
         "32.K32.AKJ32.AQ2", "1cN", "2sE", 2, 19, 'd'},
        {"a spade candidate of four beats six hearts", "AKQJ.AK5432.2.32", "1cN", "", 2, 19, 's'},
        {"four hearts and four diamonds, clubs shorter: diamonds", "32.AK32.AK32.432", "1sN", "",
         2, 12, 'd'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        position(c.hand, c.ourBid, "2cS", c.theirBid, c.stage, c.points);
        Flag decided = 1;
        char strain = 'x';
        chooseLongestUnnamedSuit(decided, strain);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(decided, c.strain == 'x' ? 0 : 1);
        EXPECT_EQ(g.curSuit, kDiamonds);
    }
}

// Both suits our side has not named need a stopper, the jack with three more cards included;
// a notrump call or the same suit twice names no pair.
TEST_F(UnnamedSuitAndStoppersTest, BothOtherSuitsStopped) {
    struct Case {
        std::string why;
        std::string hand;
        std::string savedA;
        std::string ourBid;
        bool stopped;
    };
    const std::vector<Case> cases = {
        {"clubs K-x-x-x and diamonds J-x-x-x: stopped", "A32.32.J432.K432", "1sN", "2hS", true},
        {"diamonds J-x-x: not stopped", "A432.32.J32.K432", "1sN", "2hS", false},
        {"our saved call in notrump: no pair", "A32.32.KJ32.K432", "1tN", "2hS", false},
        {"spades twice: no pair", "A32.32.KJ32.K432", "1sN", "2sS", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsSavedCallA, c.savedA);
        setCall(g.nsLastBid, c.ourBid);
        g.curSuit = kHearts;
        EXPECT_EQ(bothOtherSuitsStopped(), c.stopped);
        EXPECT_EQ(g.curSuit, kHearts);
    }
}

}  // namespace
