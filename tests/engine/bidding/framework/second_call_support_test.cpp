// Responder's first answer to partner's 1S with support or a strong suit: South's hand in PBN
// (spades.hearts.diamonds.clubs), the opponents silent, overcalling or doubling.
#include "engine/bidding/framework/second_call_support.h"

#include <string>
#include <vector>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// Checks what secondCallSplinterRules decides for South by writing the auction straight into the
// shared state g. Each test deals the hand, lets partnerOpened record 1S and East's action, then
// sets the points and passes in a cleared decision flag with strain 'b'. A raise is read back from
// those two arguments and g.newBidLevel, while a double or redouble is read from the end of
// g.auctionHistory.
class SecondCallSupportTest : public BiddingTest {
protected:
    // North opened 1S; East passed, overcalled (`theirs`) or doubled ("Db").
    void partnerOpened(std::string_view theirs) {
        setCall(g.nsLastBid, "1sN");
        setCall(g.nsLastCall, "1sN");
        setCall(g.nsSavedCallA, "1sN");
        setCurrentCall("1sN");
        g.auctionHistory = {"1s"};
        // A double names no strain, so partner's 1S stays the current call and East's action shows
        // only in the mark, the 'D' and the history.
        if (theirs == "Db") {
            g.ewBidRuleMark = 1;
            g.callBidder = 'D';
            g.auctionHistory.push_back("Db");
        } else if (!theirs.empty()) {
            // From "2hE" the strain is 'h' and the history gets "2h", without the seat letter.
            setCall(g.ewLastBid, theirs);
            g.ewLastBidStrain = theirs[1];
            setCurrentCall(theirs);
            g.auctionHistory.push_back(std::string(theirs.substr(0, 2)));
        } else {
            g.auctionHistory.push_back("P");
        }
        // The level starts at one, so a '4' or '6' found afterwards was set by the rules.
        g.newBidLevel = '1';
        g.levelIntermediate = 1;
    }
};

// The last three fields are expected results. The two slam rows share one hand and 12 points, so
// combined alone, 22 against 25, moves the answer from six to seven.
struct Case {
    const char* name;
    const char* hand;
    const char* theirs;
    std::int32_t points;
    std::int32_t combined;
    char strain;
    char level;
    bool jumpBid;
};

TEST_F(SecondCallSupportTest, RaisesPartnersMajor) {
    const std::vector<Case> cases = {
        {"four trumps and 12, uncontested: the game raise", "K432.Q32.K32.432", "", 12, 12, 's',
         '4', true},
        {"four trumps over their 2H, not vulnerable: four at once", "K432.Q32.K32.432", "2hE", 12,
         12, 's', '4', true},
        {"five trumps to the king-queen, a void and 22: six", "KQ432..A432.5432", "", 12, 22, 's',
         '6', false},
        {"the same with 25: seven", "KQ432..A432.5432", "", 12, 25, 's', '7', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        partnerOpened(c.theirs);
        g.bidderPoints = c.points;
        g.combinedPoints = c.combined;
        Flag decided = 0;
        char strain = 'b';
        secondCallSplinterRules(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.newBidLevel, c.level);
        EXPECT_EQ(ourSideMadeJumpBid() != 0, c.jumpBid);
        EXPECT_EQ(g.sideHighestSuitNamed[1], 's');
    }
}

TEST_F(SecondCallSupportTest, TheirTakeoutDoubleAndNoFitRedoubles) {
    ASSERT_TRUE(actWithHand("2.AQ32.KQ32.K432"));
    partnerOpened("Db");
    g.bidderPoints = 13;
    g.combinedPoints = 13;
    Flag decided = 0;
    char strain = 'b';
    secondCallSplinterRules(decided, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.auctionHistory.back(), "RD");
    EXPECT_EQ(g.logicErrorFlag, 0);
}

TEST_F(SecondCallSupportTest, TheirSaveDoubledWithASingletonInTheirSuit) {
    // East saves in 5C over partner's 1S. Five trumps, 17 points and a singleton club: the
    // save is doubled, whichever other singleton the hand holds beside it.
    for (const char* hand : {"AQ432.K32.AKJ3.2", "AQ432.K.AKJ432.2"}) {
        SCOPED_TRACE(hand);
        ASSERT_TRUE(actWithHand(hand));
        partnerOpened("5cE");
        // Both hands get the same points, so only their shapes differ: 5-3-4-1 and 5-1-6-1.
        g.bidderPoints = 17;
        g.combinedPoints = 22;
        Flag decided = 0;
        char strain = 'b';
        secondCallSplinterRules(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.auctionHistory.back(), "Db");
    }
}

}  // namespace
