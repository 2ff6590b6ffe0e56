// The answer to our grand-slam force and the slam continuations over partner's four-level
// bid: South's hand, partner North; the group runs on the facts the frame loads.
#include <string>
#include <vector>

#include "engine/bidding/notrump/fourth_call_groups.h"
#include "tests/engine/bidding/notrump/fourth_call_fixture.h"

namespace {

using CueBidContinuationTest = FourthCallTest;

TEST_F(CueBidContinuationTest, AnswerToOurGrandSlamForce) {
    // Partner's 6H answer to our 5NT: our highest suit with three hearts, a six-card suit of
    // our own with two, notrump with a five-card suit.
    struct Case {
        const char* hand;
        char highest;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"A2.K32.AKJ43.432", 'h', "7h"},
        {"A2.K2.AKJ432.432", 'h', "7d"},
        {"A32.K2.AKJ43.432", 'h', "6t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand);
        partnerAnswered("1tN", "2dS", "6hN");
        setCall(g.nsSavedCallE, "5tS");
        g.sideHighestSuitNamed[1] = c.highest;
        g.auctionFlagB = 1;
        NotrumpFourthCallContext context = loaded();
        cueBidAndGrandSlamContinuations(context);
        EXPECT_EQ(madeCall(), c.call);
    }
}

TEST_F(CueBidContinuationTest, ThreeAcesOverPartnersFourOfASuit) {
    // 22 points and three aces: seven, unless the singleton is an honour (then six).
    struct Case {
        const char* hand;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"A432.A432.AK32.2", "7h"},
        {"A432.A432.AK32.Q", "6h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand);
        partnerAnswered("1tN", "2dS", "4hN");
        g.nsT15To17 = 1;
        NotrumpFourthCallContext context = loaded();
        g.bidderPoints = 22;
        cueBidAndGrandSlamContinuations(context);
        EXPECT_EQ(madeCall(), c.call);
    }
}

TEST_F(CueBidContinuationTest, AceAskOverPartnersFourLevelRaiseByRange) {
    // Our three-level hearts raised to four: the 12-14 notrump asks with 20 points; the 16-18
    // with 14 points and a singleton. The ask leaves the notrump routines.
    struct Case {
        const char* name;
        Flag t12, t16;
        std::int32_t points;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"12-14, 20 points: ask", 1, 0, 20, "4t"},
        {"12-14, 19 points: on to the cascade", 1, 0, 19, ""},
        {"16-18, 14 points and a singleton: ask", 0, 1, 14, "4t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        southHolds("A432.AQ432.K32.2");
        partnerAnswered("1tN", "3hS", "4hN");
        g.sideHighestSuitNamed[1] = 'h';
        g.nsBlackwood = 1;
        g.nsT12To14 = c.t12;
        g.nsT16To18 = c.t16;
        NotrumpFourthCallContext context = loaded();
        g.bidderPoints = c.points;
        cueBidAndGrandSlamContinuations(context);
        EXPECT_EQ(madeCall(), c.call);
        EXPECT_EQ(g.nsNotrumpAuction, std::string(c.call).empty() ? 1 : 0);
    }
}

}  // namespace
