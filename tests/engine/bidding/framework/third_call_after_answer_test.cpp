// Opener's rebid after partner's answer: South opened 1D and North answered; South's hand in
// PBN (spades.hearts.diamonds.clubs), its points set by each case.
#include "engine/bidding/framework/third_call_after_answer.h"

#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

struct Case {
    const char* name;
    const char* hand;
    const char* answer;   // partner's last call, also the current call
    bool theyBid;         // the opponents' bid-rule mark
    std::int32_t points;  // bidderPoints
    std::int32_t hcp;
    std::int32_t combined;
    Flag decided;
    char strain;  // the strain chosen ('-' when none)
    char level;   // newBidLevel afterwards
    bool stop;    // keepContractMark
};

class ThirdCallAfterAnswerTest : public BiddingTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ThirdCallAfterAnswerTest, ChoosesTheRebid) {
    const Case& c = GetParam();
    ASSERT_TRUE(actWithHand(c.hand));
    setCall(g.nsLastBid, "1dS");
    setCall(g.nsLastCall, c.answer);
    setCurrentCall(c.answer);
    g.ewBidRuleMark = c.theyBid ? 1 : 0;
    g.bidderPoints = c.points;
    g.bidderHcp = c.hcp;
    g.combinedPoints = c.combined;
    g.newBidLevel = '1';
    Flag decided = 0;
    char strain = '-';
    weakTwoOpenerRebidRules(decided, strain);
    EXPECT_EQ(decided, c.decided);
    EXPECT_EQ(strain, c.strain);
    EXPECT_EQ(g.newBidLevel, c.level);
    EXPECT_EQ(g.keepContractMark != 0, c.stop);
}

const Case kCases[] = {
    // W.1 Partner's competitive raise to 3D: game in diamonds with 16, a stop when minimum.
    {"RaiseInCompetitionGoesToGame", "32.K32.AQ432.K32", "3dN", true, 13, 12, 16, 1, 'd', '5',
     false},
    {"RaiseInCompetitionMinimumStops", "32.432.AQ432.Q32", "3dN", true, 9, 8, 13, 1, '-', '1',
     true},
    // W.4 Partner's 2H and three hearts to the queen with 11: game in hearts.
    {"NewSuitWithSupportGoesToGame", "K2.QJ2.AQ432.432", "2hN", false, 12, 12, 14, 1, 'h', '4',
     false},
    // W.6 Partner's 1NT and a minimum: our diamonds again.
    {"NotrumpAnswerAndMinimumRebidsOurSuit", "32.432.AQ432.Q32", "1tN", false, 8, 8, 8, 1, 'd', '1',
     false},
    // W.7 Partner's 2NT with values: the first stopped suit outside ours.
    {"NotrumpAnswerShowsTheStopper", "A32.432.AQ432.32", "2tN", false, 10, 10, 10, 1, 's', '1',
     false},
    // W.17 Partner repeated our suit below game, no competition: nothing decided here.
    {"PartnersSimpleRaiseLeftToTheCaller", "K32.432.AQ43.432", "2dN", false, 10, 9, 10, 0, '-', '1',
     false},
    // W.18 Partner's four-level new suit and a singleton in it: no call.
    {"FourLevelNewSuitWithSingletonStops", "K32.2.AQ432.K432", "4hN", false, 12, 12, 12, 1, '-',
     '1', true},
    // W.16 Partner's two-level major over our diamonds and a stopper outside: notrump.
    {"MajorAnswerWithOutsideStopperBidsNotrump", "K2.Q32.AQ432.432", "2hN", false, 10, 11, 10, 1,
     't', '1', false},
    // W.19 The same without a stopper outside diamonds: a simple raise of hearts.
    {"ThreeCardSupportRaises", "J2.J32.AKQ32.432", "2hN", false, 10, 11, 10, 1, 'h', '1', false},
};

INSTANTIATE_TEST_SUITE_P(Answers, ThirdCallAfterAnswerTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return info.param.name;
                         });

TEST(ThirdCallAfterAnswerRaise, SimpleRaiseAgreesPartnersSuit) {
    resetSharedGlobalForTests();
    AGlobal& g = sharedGlobal();
    ASSERT_TRUE(dealHandTo(kSouth, "J2.J32.AKQ32.432"));
    evaluateHandOf(kSouth);
    setCall(g.nsLastBid, "1dS");
    setCall(g.nsLastCall, "2hN");
    setCurrentCall("2hN");
    g.bidderPoints = 10;
    Flag decided = 0;
    char strain = '-';
    weakTwoOpenerRebidRules(decided, strain);
    EXPECT_EQ(g.sideHighestSuitNamed[1], 'h');
}

}  // namespace

namespace {

TEST(ThirdCallAfterAnswerGrandSlamForce, PartnersFiveNotrumpIsAnsweredAtTheSixOrSevenLevel) {
    struct Case {
        const char* name;
        const char* hand;
        const char* call;
    };
    // Intermediate level: seven with the queen or better second in the agreed diamonds.
    const std::vector<Case> cases = {
        {"A-Q of diamonds: seven", "32.K32.AQ432.K32", "7d"},
        {"A-J of diamonds: six", "32.K32.AJ432.K32", "6d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        AGlobal& g = sharedGlobal();
        ASSERT_TRUE(dealHandTo(kSouth, c.hand));
        evaluateHandOf(kSouth);
        g.levelIntermediate = 1;
        setCall(g.nsLastBid, "1dS");
        setCall(g.nsLastCall, "5tN");
        setCurrentCall("5tN");
        g.sideHighestSuitNamed[1] = 'd';
        g.auctionHistory = {"1d", "P", "3d", "P", "4t", "P", "5d", "P", "5t", "P"};
        Flag decided = 0;
        char strain = 'b';
        weakTwoOpenerRebidRules(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.auctionHistory.back(), c.call);
    }
}

}  // namespace
