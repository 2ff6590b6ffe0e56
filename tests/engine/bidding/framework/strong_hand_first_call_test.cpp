// The first call of a strong or shapely hand after East's opening; South's hand in PBN
// (spades.hearts.diamonds.clubs). The suit-quality value is worked out by the rule set from the
// high-card points, which each case sets.
#include "engine/bidding/framework/strong_hand_first_call.h"

#include <string>
#include <vector>

#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class StrongHandFirstCallTest : public BiddingTest {
protected:
    void eastOpened(std::string_view call) {
        setCall(g.ewLastBid, call);
        g.ewLastBidStrain = call[1];
        setCurrentCall(call);
        g.ewCallStage = 1;
        g.auctionHistory = {std::string(call.substr(0, 2))};
        g.newBidLevel = '1';
    }
    Flag decided = 0;
    char strain = 'b';
};

TEST_F(StrongHandFirstCallTest, SevenSpadesWithTheKingSecondOvercallOneSpadeOverTheirHearts) {
    ASSERT_TRUE(actWithHand("AK65432.2.K32.32"));
    eastOpened("1hE");
    g.bidderPoints = 18;
    firstCallStrongHandRules(decided, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(strain, 's');
    EXPECT_EQ(g.newBidLevel, '1');
    EXPECT_EQ(ourSeatMark(), 'S');
}

TEST_F(StrongHandFirstCallTest, StrongThreeSuiterOppositeAPassedPartnerDoubles) {
    ASSERT_TRUE(actWithHand("AK32.AK32.AQ32.2"));
    eastOpened("1cE");
    g.bidderPoints = 22;
    g.seatFlagA[static_cast<std::size_t>(seatIndexNSWE(kNorth))] = 1;
    firstCallStrongHandRules(decided, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.auctionHistory.back(), "Db");
    EXPECT_EQ(g.auctionFlagD, 1);
}

TEST_F(StrongHandFirstCallTest, EightSpadesWithTheTenFifthJumpToFiveOrSix) {
    struct Case {
        const char* name;
        const char* hand;
        std::int32_t hcp;
        char level;
    };
    const std::vector<Case> cases = {
        {"19 or more: five spades", "AKQJT432.32.2.32", 18, '5'},
        {"all four aces and 28: six spades", "AKQJT432.A2.A.A2", 27, '6'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        eastOpened("1cE");
        g.bidderHcp = c.hcp;
        g.bidderPoints = 14;
        decided = 0;
        strain = 'b';
        firstCallStrongHandRules(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, 's');
        EXPECT_EQ(g.newBidLevel, c.level);
    }
}

TEST_F(StrongHandFirstCallTest, OrdinaryHandLeavesTheDecisionToTheCaller) {
    ASSERT_TRUE(actWithHand("K32.Q32.K432.432"));
    eastOpened("1hE");
    g.bidderPoints = 8;
    decided = 0;
    firstCallStrongHandRules(decided, strain);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(ourSeatMark(), ' ');
}

TEST_F(StrongHandFirstCallTest, SupportForOurSuitOverTheirRedoubledCallBidsFour) {
    // North bid spades after East's marked heart call; the current call is redoubled, which is
    // neither doubled nor ours, so three spades to the jack raise to four.
    ASSERT_TRUE(actWithHand("KJ3.432.KQ32.Q32"));
    eastOpened("1hE");
    actAs(kEast);
    recordOurSeatMark();
    actAs(kSouth);
    setCall(g.nsLastCall, "1sN");
    setCall(g.nsLastBid, "1sN");
    setCurrentCall("2hZ");
    firstCallStrongHandRules(decided, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(strain, 's');
    EXPECT_EQ(g.newBidLevel, '4');
    EXPECT_EQ(ourSeatMark(), ' ');
}

}  // namespace
