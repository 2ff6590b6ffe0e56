// Responder's rebid after a two-level or notrump start, made by the rule set itself: South's
// hand in PBN (spades.hearts.diamonds.clubs), North the opener.
#include "engine/bidding/framework/fourth_call_two_level.h"

#include <string>
#include <vector>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class FourthCallTwoLevelTest : public BiddingTest {
protected:
    // Our side's first call `savedA`; North's last call `partners`, then East's `theirs` ("" for a
    // pass), the current call.
    void auction(std::string_view savedA, std::string_view partners, std::string_view theirs) {
        setCall(g.nsSavedCallA, savedA);
        setCall(g.nsLastBid, partners);
        setCall(g.nsLastCall, partners);
        setCurrentCall(partners);
        g.auctionHistory = {"2c", "P", std::string(savedA.substr(0, 2)), "P",
                            std::string(partners.substr(0, 2))};
        if (!theirs.empty()) {
            setCall(g.ewLastBid, theirs);
            g.ewLastBidStrain = theirs[1];
            setCurrentCall(theirs);
            g.auctionHistory.push_back(std::string(theirs.substr(0, 2)));
        } else {
            g.auctionHistory.push_back("P");
        }
        g.sideHighestSuitNamed[1] = 'b';
        g.newBidLevel = '1';
        g.ewSideMarkF = 1;  // North-South opened with a two-bid
    }

    std::string run() {
        Flag decided = 0;
        fourthCallTwoBidRules(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.logicErrorFlag, 0);
        return g.auctionHistory.back();
    }
};

TEST_F(FourthCallTwoLevelTest, PartnersThreeNotrumpAndAFlatTwelveBidsSlam) {
    struct Case {
        const char* name;
        const char* hand;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"12 high-card points, 4-3-3-3: 6NT", "K32.Q32.KQ32.Q32", "6t"},
        {"14 high-card points: 7NT", "A32.K32.KQ32.Q32", "7t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        auction("2hN", "3tN", "");
        EXPECT_EQ(run(), c.call);
    }
}

TEST_F(FourthCallTwoLevelTest, QueensWithoutASuitOfTwoTopHonoursPassPartnersFourNotrump) {
    // The queen's answer needs a suit headed by two of the top three honours; without one the
    // seat passes rather than making a call with no strain.
    ASSERT_TRUE(actWithHand("Q32.Q32.5432.432"));
    auction("2dS", "4tN", "");
    EXPECT_EQ(run(), "P");
}

TEST_F(FourthCallTwoLevelTest, BustWithThreeTrumpsOverPartnersStrongTwoIsTheDoubleNegative) {
    for (const Flag alert : {Flag{0}, Flag{1}}) {
        SCOPED_TRACE(alert);
        ASSERT_TRUE(actWithHand("432.Q32.5432.432"));
        auction("2dS", "3hN", "");
        g.alert2OpGameF = alert;
        EXPECT_EQ(run(), "3t");
        EXPECT_EQ(g.callAlertFlags[kAlertDoubleNegative], alert);
    }
}

TEST_F(FourthCallTwoLevelTest, FourTrumpsAndASingletonOverPartnersStrongTwoSplinter) {
    ASSERT_TRUE(actWithHand("2.Q432.5432.5432"));
    auction("2dS", "2hN", "");
    g.nsSplinter = 1;
    g.alertSplintB = 1;
    EXPECT_EQ(run(), "4s");
    EXPECT_EQ(g.callAlertFlags[kAlertSplinterBid], 1);
    char forcing = 0;
    EXPECT_EQ(ourSideGameForcing(forcing), 1);
    EXPECT_EQ(g.sideHighestSuitNamed[1], 'h');
}

TEST_F(FourthCallTwoLevelTest, BothMajorsOverPartnersTwoNotrumpAskWithStaymanAndForceToGame) {
    ASSERT_TRUE(actWithHand("K432.Q432.32.432"));
    auction("2dS", "2tN", "");
    g.bidderPoints = 8;
    EXPECT_EQ(run(), "3c");
    EXPECT_EQ(ourSideBidStayman(), 1);
    char forcing = 0;
    EXPECT_EQ(ourSideGameForcing(forcing), 1);
}

TEST_F(FourthCallTwoLevelTest, TheirFourLevelCallAndThreeCardsInItIsDoubled) {
    ASSERT_TRUE(actWithHand("K32.Q32.K432.432"));
    auction("1hS", "2hN", "4sE");
    g.combinedPoints = 8;
    EXPECT_EQ(run(), "Db");
}

}  // namespace
