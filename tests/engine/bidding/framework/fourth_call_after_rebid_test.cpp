// Responder's rebid in a suit auction, made by the rule set itself: South's hand in PBN
// (spades.hearts.diamonds.clubs), the side's call records and South's points set by each case.
#include "engine/bidding/framework/fourth_call_after_rebid.h"

#include <string>
#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

struct Case {
    const char* name;
    const char* hand;
    const char* savedA;  // our side's first call
    const char* ownBid;  // our side's last bid
    const char* savedD;
    const char* lastCall;  // partner's last call, also the current call
    std::int32_t points;
    std::int32_t combined;
    const char* call;  // the call recorded ("" when the rule set stops without a call)
    bool stop;
};

class FourthCallAfterRebidTest : public BiddingTest, public ::testing::WithParamInterface<Case> {};

TEST_P(FourthCallAfterRebidTest, MakesTheCall) {
    const Case& c = GetParam();
    ASSERT_TRUE(actWithHand(c.hand));
    setCall(g.nsSavedCallA, c.savedA);
    setCall(g.nsLastBid, c.ownBid);
    setCall(g.nsSavedCallD, c.savedD);
    setCall(g.nsLastCall, c.lastCall);
    setCurrentCall(c.lastCall);
    g.auctionHistory = {"1d", "P", std::string(c.lastCall).substr(0, 2), "P"};
    g.bidderPoints = c.points;
    g.combinedPoints = c.combined;
    g.newBidLevel = '1';
    const std::size_t calls = g.auctionHistory.size();
    Flag decided = 0;
    char strain = 'b';
    fourthCallSuitRules(decided, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.keepContractMark != 0, c.stop);
    if (c.stop) {
        EXPECT_EQ(g.auctionHistory.size(), calls);
    } else {
        ASSERT_EQ(g.auctionHistory.size(), calls + 1);
        EXPECT_EQ(g.auctionHistory.back(), c.call);
    }
    EXPECT_EQ(g.logicErrorFlag, 0);
}

const Case kCases[] = {
    // F.1 Partner bid our six-card suit: six with 26, seven with 30.
    {"PartnersBidInOurLongSuitSmallSlam", "2.AKQJ32.K32.432", "1cN", "3hN", "2cS", "3hN", 12, 27,
     "6h", false},
    {"PartnersBidInOurLongSuitGrandSlam", "2.AKQJ32.K32.432", "1cN", "3hN", "2cS", "3hN", 12, 30,
     "7h", false},
    // F.12 A five-card club suit after partner's 2NT over our diamonds: clubs, or notrump when
    // the hand is balanced.
    {"NewClubSuitOverTwoNotrump", "K.5432.K32.AQ432", "1dS", "1dS", "1hN", "2tN", 16, 16, "3c",
     false},
    {"BalancedHandBidsNotrumpInstead", "K3.Q32.K32.AQ432", "1dS", "1dS", "1hN", "2tN", 16, 16, "3t",
     false},
    // F.20 Partner has raised us to game and nothing more applies: no call.
    {"GameReachedStops", "KJ32.32.K432.432", "1hN", "4sN", "1sS", "4sN", 8, 14, "", true},
    // F.26 Our diamonds again: game with 16, at the cheapest level below that.
    {"OurDiamondsAgainAtGameWithSixteen", "A2.2.AKJ432.K432", "1dS", "1dS", "1dS", "2hN", 14, 16,
     "5d", false},
    {"OurDiamondsAgainCheapestWhenWeak", "A2.2.AKJ432.K432", "1dS", "1dS", "1dS", "2hN", 14, 15,
     "3d", false},
};

INSTANTIATE_TEST_SUITE_P(Rebids, FourthCallAfterRebidTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return info.param.name;
                         });

}  // namespace
