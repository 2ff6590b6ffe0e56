// The strong-two continuation rules: South opened 2C and North answered 2D (the waiting reply),
// on South's hand (PBN, spades.hearts.diamonds.clubs).
#include <cstddef>
#include <string>
#include <vector>

#include "engine/bidding/framework/strong_two_entry.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class StrongTwoTest : public BiddingTest {
protected:
    // 2C - 2D - `ours` - `partners`, dealer South, the opponents silent.
    void auction(std::string_view ours, std::string_view partners) {
        g.auctionHistory = {"2c",
                            "P",
                            "2d",
                            "P",
                            std::string(ours.substr(0, 2)),
                            "P",
                            std::string(partners.substr(0, 2)),
                            "P"};
        setCall(g.nsSavedCallA, "2dN");
        setCall(g.nsSavedCallD, ours);
        setCall(g.nsSavedCallE, partners);
        setCall(g.nsLastBid, partners);
        setCall(g.nsLastCall, partners);
        setCurrentCall(partners);
        g.sideHighestSuitNamed[1] = 'b';
    }
};

TEST_F(StrongTwoTest, AfterOurThreeNotrumpAndPartnersFourHearts) {
    struct Case {
        const char* name;
        const char* hand;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"26 points and three aces: 6NT", "AKQ2.AK2.AQ2.KJ2", "6t"},
        {"25 points or fewer with a void: pass", "AKQ32.AK32.AQ32.", "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand, kSouth, kSouth));
        auction("3tS", "4hN");
        g.combinedPoints = 27;
        strongTwoContinuationRules();
        EXPECT_EQ(g.auctionHistory.back(), c.call);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

TEST_F(StrongTwoTest, StaymanOverOurTwoNotrumpShowsHearts) {
    ASSERT_TRUE(actWithHand("AK32.AQ32.K2.Q32", kSouth, kSouth));
    auction("2tS", "3cN");
    g.nsAskedStayman = 1;
    strongTwoContinuationRules();
    EXPECT_EQ(g.auctionHistory.back(), "3h");
}

TEST_F(StrongTwoTest, NotrumpSequenceDoublesTheirFourLevelCall) {
    ASSERT_TRUE(actWithHand("AK32.AQ32.K2.Q32", kSouth, kSouth));
    auction("2tS", "3dN");
    g.auctionFlagC = 1;
    g.auctionHistory.back() = "4h";
    setCall(g.ewLastBid, "4hW");
    setCurrentCall("4hW");
    strongTwoContinuationRules();
    EXPECT_EQ(g.auctionHistory.back(), "Db");
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// Partner's 3D transfer over our 2NT rebid in the notrump sequence: without four hearts (rule
// 1.2) or with four hearts not headed by the queen second (rule 1.3) the notrump sequence's
// own rules complete the transfer at 3H; with Q-x-x-x and 24 points, game in hearts.
TEST_F(StrongTwoTest, NotrumpSequenceAnswersPartnersTransfer) {
    struct Case {
        const char* name;
        const char* hand;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"1.2: three hearts: the completion", "AKQ2.A32.KQ2.AJ2", "3h"},
        {"1.3: four hearts without the queen second: the completion", "AKQ2.A432.KQ2.AJ", "3h"},
        {"1.4: four hearts to the queen, 24 points: game", "AKQ2.AQ32.KQ2.A2", "4h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand, kSouth, kSouth));
        auction("2tS", "3dN");
        g.auctionFlagC = 1;
        const std::size_t before = g.auctionHistory.size();
        strongTwoContinuationRules();
        ASSERT_EQ(g.auctionHistory.size(), before + 1);
        EXPECT_EQ(g.auctionHistory.back(), c.call);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// Partner's 3C over our 2S after the opponents' 2H (their cue-bid suit hearts), with hearts and
// two other suits stopped and clubs not: 3NT (step 7) needs clubs to be the hand's void or first
// singleton. With singletons in hearts (the ace) and clubs, clubs is the second singleton: the
// hand bids its long diamonds instead.
TEST_F(StrongTwoTest, NotrumpOverPartnersShortSuitNeedsItsFirstSingleton) {
    struct Case {
        const char* name;
        const char* hand;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"clubs the only singleton: 3NT", "AKQ3.A2.AKQJ32.2", "3t"},
        {"clubs the second singleton: diamonds", "AKQ32.A.AKQJ32.2", "3d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand, kSouth, kSouth));
        auction("2sS", "3cN");
        g.auctionHistory[3] = "2h";
        setCall(g.ewLastBid, "2hE");
        g.auctionFlagG = 1;
        g.opponentsCueBidSuit = kHearts;
        g.newBidLevel = '1';  // the pending level: the cheapest
        strongTwoContinuationRules();
        EXPECT_EQ(g.auctionHistory.back(), c.call);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

}  // namespace
