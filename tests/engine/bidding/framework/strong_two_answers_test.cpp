// The answer to partner's strong two-level opening: the negative, the positives and the answers
// over interference, on South's hand (PBN, spades.hearts.diamonds.clubs) with North the opener.
#include "engine/bidding/framework/strong_two_answers.h"

#include "engine/core/side_flags.h"

#include <string>
#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class StrongTwoAnswerTest : public BiddingTest {
protected:
    // North opened `opening` (2C, or 2D under Benjamin twos); East's call is `theirs` ("" for
    // a pass), now the current call unless East passed.
    void opened(std::string_view opening, std::string_view theirs) {
        setCall(g.nsLastBid, opening);
        setCall(g.nsLastCall, opening);
        setCurrentCall(opening);
        g.auctionHistory = {std::string(opening.substr(0, 2))};
        if (!theirs.empty()) {
            setCall(g.ewLastBid, theirs);
            g.ewLastBidStrain = theirs[1];
            setCurrentCall(theirs);
            g.auctionHistory.push_back(std::string(theirs.substr(0, 2)));
        } else {
            g.auctionHistory.push_back("P");
        }
        g.newBidLevel = '1';
    }
};

struct Case {
    const char* name;
    const char* hand;
    Flag benjamin;
    const char* opening;
    const char* theirs;
    char strain;     // 'b' with decided: a stop or a double
    char level;      // the level left in newBidLevel
    bool jumpShift;  // the answer is marked as a jump shift
};

TEST_F(StrongTwoAnswerTest, NegativePositiveAndInterference) {
    const std::vector<Case> cases = {
        {"7 points balanced: the 2D negative", "Q32.J32.K432.J32", 0, "2cN", "", 'd', '1', false},
        {"a positive five-card diamond suit: a jump to 3D", "32.K32.AKJ32.432", 0, "2cN", "", 'd',
         '3', true},
        {"a positive five-card spade suit: the level left to the fitting", "AKJ32.K32.432.32", 0,
         "2cN", "", 's', '1', false},
        {"8 points with six clubs is no positive: the negative", "32.32.432.AKJ932", 0, "2cN", "",
         'd', '1', false},
        {"Benjamin, partner's 2D and a weak hand: the 2H relay", "Q32.J32.K432.J32", 1, "2dN", "",
         'h', '1', false},
        {"a 4-4-4-1 positive: notrump", "A432.K432.Q432.2", 0, "2cN", "", 't', '1', false},
        {"their 2S, 4 points with two spades: a penalty double", "32.J432.Q432.J32", 0, "2cN",
         "2sE", 'b', '1', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        g.nsBenj = c.benjamin;
        g.nsTwoWeakBid = 1;
        g.curSuit = kDiamonds;
        opened(c.opening, c.theirs);
        Flag decided = 0;
        char strain = 'b';
        strongTwoAnswerRules(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.newBidLevel, c.level);
        EXPECT_EQ(madeJumpShift() != 0, c.jumpShift);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

TEST_F(StrongTwoAnswerTest, PenaltyDoubleOfTheirOvercallIsRecorded) {
    ASSERT_TRUE(actWithHand("32.J432.Q432.J32"));
    g.nsTwoWeakBid = 1;
    opened("2cN", "2sE");
    Flag decided = 0;
    char strain = 'b';
    strongTwoAnswerRules(decided, strain);
    EXPECT_EQ(g.auctionHistory.back(), "Db");
}

TEST_F(StrongTwoAnswerTest, WeakHandWithoutLengthInTheirSuitStopsAndCountsTheStage) {
    // Five points: too many for the penalty double, no six-card suit.
    ASSERT_TRUE(actWithHand("32.Q432.Q432.J32"));
    g.nsTwoWeakBid = 1;
    opened("2cN", "2sE");
    const std::int32_t stage = g.nsCallStage;
    Flag decided = 0;
    char strain = 'b';
    strongTwoAnswerRules(decided, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(strain, 'b');
    EXPECT_EQ(g.keepContractMark, 1);
    EXPECT_EQ(g.nsCallStage, stage + 1);
}

}  // namespace
