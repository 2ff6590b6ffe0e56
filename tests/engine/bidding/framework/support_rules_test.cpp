// First- and second-call support rules on South's hand (PBN, spades.hearts.diamonds.clubs):
// North opened, East came in.
#include "engine/bidding/framework/support_rules.h"

#include <string>
#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class SupportRulesTest : public BiddingTest {
protected:
    // Each call is given as level, strain and seat, such as "1sE". The history keeps the first two
    // characters and the strain is read from the second, so the overcall must have at least two.
    void northOpenedEastBid(std::string_view opening, std::string_view overcall) {
        g.auctionHistory = {std::string(opening.substr(0, 2)), std::string(overcall.substr(0, 2))};
        setCall(g.nsLastBid, opening);
        setCall(g.nsLastCall, opening);
        setCall(g.ewLastBid, overcall);
        g.ewLastBidStrain = overcall[1];
        setCurrentCall(overcall);
    }
};

TEST_F(SupportRulesTest, WeakResponderOverInterference) {
    struct Case {
        const char* name;
        const char* hand;
        const char* opening;
        std::int32_t combined;
        bool acol;
        const char* call;
    };
    // Neighbouring rows change one input at a time. The first two differ only in the combined
    // points, 5 against 8, and each later pair only in the ACOL flag, which turns the club pass
    // into a raise and the heart raise into a pass.
    const std::vector<Case> cases = {
        {"nothing at all: pass", "32.Q432.J432.432", "1hN", 5, false, "P"},
        {"four hearts: raise", "32.Q432.J432.432", "1hN", 8, false, "2h"},
        {"four clubs without ACOL: pass", "432.432.J32.Q432", "1cN", 8, false, "P"},
        {"four clubs under ACOL: raise", "432.432.J32.Q432", "1cN", 8, true, "2c"},
        {"three to the queen of a major without ACOL", "432.Q32.J432.432", "1hN", 8, false, "2h"},
        {"three to the queen of a major under ACOL", "432.Q32.J432.432", "1hN", 8, true, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        g.nsAcol = c.acol;
        northOpenedEastBid(c.opening, "1sE");
        g.combinedPoints = c.combined;
        responseOverInterferenceRules();
        // Hearts and clubs both rank below East's 1S, so a raise of either has to be made at level
        // two.
        EXPECT_EQ(g.auctionHistory.back(), c.call);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

TEST_F(SupportRulesTest, ValuesToActOverTheirSuit) {
    // A flat hand with four good spades over their hearts: valued at 12 points.
    ASSERT_TRUE(actWithHand("KQT2.432.Q32.J32"));
    // The strain is written again after each deal, so no check depends on what actWithHand does to
    // it.
    g.ewLastBidStrain = 'h';
    EXPECT_TRUE(valuesToActOverTheirSuit());
    // The high cards alone come to 8 (5 in spades, 2 in diamonds, 1 in clubs), so bidderPoints is
    // more than a bare high-card count.
    EXPECT_EQ(g.bidderPoints, 12);
    // The same shape without the ten third in spades.
    ASSERT_TRUE(actWithHand("KQ32.432.Q32.J32"));
    g.ewLastBidStrain = 'h';
    // The value is still 12, so the refusal comes from the spade holding and not from too few
    // points.
    EXPECT_FALSE(valuesToActOverTheirSuit());
    EXPECT_EQ(g.bidderPoints, 12);
    // A doubleton in their suit is enough.
    ASSERT_TRUE(actWithHand("KQ32.32.Q432.J32"));
    g.ewLastBidStrain = 'h';
    EXPECT_TRUE(valuesToActOverTheirSuit());
}

TEST_F(SupportRulesTest, MajorSuitsShape) {
    struct Case {
        const char* hand;
        bool both;
    };
    // Every row holds 10 high-card points, A-Q in spades and K-J in hearts, so the answers differ
    // through suit length alone. Five-four passes the test only when hearts are the longer suit.
    const std::vector<Case> cases = {
        {"AQ432.KJ432.32.2", true},   // five-five
        {"AQ432.KJ43.32.32", false},  // five-four with a minimum
        {"AQ43.KJ432.32.32", true},   // four spades and five hearts
        {"AQ4.KJ4.5432.432", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        EXPECT_EQ(majorSuitsShapeTest(), c.both);
    }
}

TEST_F(SupportRulesTest, StrongTwoOpeningNamesTheTwoSuiter) {
    ASSERT_TRUE(actWithHand("AKQ32.AKQ32.A2.2"));
    g.alert2OpGameF = 1;
    Flag decided = 0;
    char strain = 'b';
    strongTwoSuitOpening(decided, strain);
    // The opening comes back in two places: the strain through the reference argument and the
    // level in newBidLevel. Together they make 2S, the higher of two equal five-card majors.
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(strain, 's');
    EXPECT_EQ(g.newBidLevel, '2');
    EXPECT_EQ(g.nsGameForcing, 1);
    EXPECT_EQ(g.nsStrongOpeningMark, 1);
    EXPECT_EQ(g.callAlertFlags[kAlertStrongTwoOpening], 1);
}

}  // namespace
