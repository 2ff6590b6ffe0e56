// Long suits over partner's notrump and the notrump continuations, on South's hand (PBN,
// spades.hearts.diamonds.clubs), partner North.
#include <string>
#include <vector>

#include "engine/bidding/framework/long_suits_over_notrump.h"
#include "engine/bidding/framework/notrump_continuations.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class NotrumpAuctionTest : public BiddingTest {
protected:
    void partnerOpenedNotrump() {
        setCall(g.nsLastBid, "1tN");
        setCall(g.nsLastCall, "1tN");
        setCurrentCall("1tN");
    }
};

TEST_F(NotrumpAuctionTest, TransfersAndJumpsOverPartnersNotrump) {
    struct Case {
        const char* name;
        const char* hand;
        bool majorsOnly;
        char strain;
        char level;  // '7': left as the caller set it
        Flag sequence;
    };
    const std::vector<Case> cases = {
        {"five-five majors: the heart transfer", "KJ432.Q5432.32.2", false, 'd', '1', 1},
        {"seven clubs: the minor transfer", "32.32.32.AJ65432", false, 's', '7', 1},
        {"seven clubs, majors-only transfers: the club relay", "32.32.32.AJ65432", true, 's', '2',
         1},
        {"no long suit: no call", "K32.Q32.J432.432", false, 'b', '7', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        g.nsT15To17 = 1;
        g.nsMajOnly = c.majorsOnly;
        partnerOpenedNotrump();
        g.newBidLevel = '7';
        char strain = 'b';
        bidAfterNotrumpRange(strain);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.newBidLevel, c.level);
        EXPECT_EQ(g.auctionFlagC, c.sequence);
    }
}

TEST_F(NotrumpAuctionTest, StrongClubsJumpOnlyWithAWeakHandForTheRange) {
    for (const char* hand : {"32.32.432.KQ5432", "32.Q2.432.KQ5432"}) {
        SCOPED_TRACE(hand);
        ASSERT_TRUE(actWithHand(hand));
        g.nsT16To18 = 1;
        partnerOpenedNotrump();
        Flag decided = 0;
        char strain = 'b';
        const bool five = std::string(hand) == "32.32.432.KQ5432";  // 5 points; 7 with the queen
        EXPECT_EQ(longMinorOverPartnersNotrump(decided, strain), five);
        EXPECT_EQ(decided, five ? 1 : 0);
        if (five) {
            EXPECT_EQ(strain, 'c');
            EXPECT_EQ(g.newBidLevel, '3');
        }
    }
}

TEST_F(NotrumpAuctionTest, NotrumpBidderShowsItsMajors) {
    ASSERT_TRUE(actWithHand("KJ32.Q432.A2.K32"));
    setCall(g.nsSavedCallA, "1cS");
    setCurrentCall("2dN");
    Flag decided = 0;
    char strain = 'b';
    showMajorsAfterNotrump(decided, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(strain, 'h');
    EXPECT_EQ(g.newBidLevel, '3');
    setCurrentCall("4dN");
    decided = 0;
    strain = 'b';
    showMajorsAfterNotrump(decided, strain);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(strain, 'b');
}

TEST_F(NotrumpAuctionTest, SlamLevelsOverPartnersThreeNotrump) {
    struct Case {
        std::int32_t combined;
        char level;
    };
    // A-K in spades, hearts and clubs; diamonds the minor to play in.
    const std::vector<Case> cases = {{24, '7'}, {23, '6'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combined);
        ASSERT_TRUE(actWithHand("AK32.AK2.32.AK32"));
        setCall(g.nsLastCall, "3tN");
        setCurrentCall("3tN");
        g.combinedPoints = c.combined;
        char strain = 'x';
        Flag decided = 0;
        threeLevelNotrumpAnswer(strain, decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, 'd');
        EXPECT_EQ(g.newBidLevel, c.level);
    }
}

TEST_F(NotrumpAuctionTest, SevenCardMajorOverThreeNotrumpNeedsTheTenSecond) {
    // Partner's 3NT over their 2C. Seven hearts headed by the queen are played in hearts only
    // with the ten or better second; Q-9 is no suit, and the hand goes on to the minors: the
    // cheapest clubs with a minimum, four clubs with 16 combined and a major unstopped.
    struct Case {
        const char* hand;
        std::int32_t combined;
        char strain;
        char level;
    };
    const std::vector<Case> cases = {
        {"432.QT98765.32.2", 10, 'h', '1'},
        {"432.Q987654.32.2", 10, 'c', '1'},
        {"432.Q987654.32.2", 16, 'c', '4'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::to_string(c.combined));
        ASSERT_TRUE(actWithHand(c.hand));
        g.seatPoints[kSouth] = 8;
        g.bidderPoints = 8;
        g.combinedPoints = c.combined;
        setCall(g.ewLastBid, "2cE");
        g.ewLastBidStrain = 'c';
        setCall(g.nsLastCall, "3tN");
        setCurrentCall("3tN");
        char strain = 'x';
        Flag decided = 0;
        threeLevelNotrumpAnswer(strain, decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.newBidLevel, c.level);
    }
}

TEST_F(NotrumpAuctionTest, PenaltyDoubleOverPartnersNotrumpIsTheWholeTurn) {
    // Partner's 1NT, East's 3H. Nine points, three suits stopped, no long suit: South doubles
    // for penalty. The double is the seat's call: the rescue of a doubled three-level call
    // (little defence, a minor headed by the queen) must not add a minor to it.
    ASSERT_TRUE(actWithHand("J32.Q32.KJ32.Q32", kSouth, kWest));
    g.bidderPoints = 9;
    g.bidderExtraPoints = 1;
    g.combinedPoints = 24;
    setCall(g.nsLastBid, "1tN");
    setCall(g.nsLastCall, "1tN");
    setCall(g.ewLastBid, "3hE");
    setCall(g.ewLastCall, "3hE");
    g.ewLastBidStrain = 'h';
    setCurrentCall("3hE");
    g.auctionHistory = {"P", "1t", "3h"};
    char strain = 'x';
    Flag decided = 0;
    threeLevelNotrumpAnswer(strain, decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.auctionHistory.back(), "Db");
    EXPECT_EQ(strain, 'b');
}

TEST_F(NotrumpAuctionTest, GrandSlamOverOurSixNotrumpWithAMaximum) {
    struct Case {
        const char* hand;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"AK32.Q32.K32.Q32", "7t"},  // 14: a maximum for 12-14
        {"AK32.J32.K32.Q32", "P"},   // 13
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        g.nsT12To14 = 1;
        g.notrumpResponseCode = 1;
        setCall(g.nsLastCall, "6tN");
        setCurrentCall("6tN");
        g.auctionHistory = {"6t", "P"};
        laterNotrumpAuctionCall();
        EXPECT_EQ(g.auctionHistory.back(), c.call);
    }
}

// South opened 1NT; North's later bid of a suit the opponents named first is his cue bid of
// their suit, not to be passed, unless their bid there was an artificial defence to the 1NT
// (partner's bid is then natural) or the way out would be a grand slam.
TEST_F(NotrumpAuctionTest, PartnersBidInTheirSuitAfterOurNotrump) {
    struct Case {
        const char* name;
        std::vector<std::string> auction;  // dealer South, the current call North's last bid
        const char* current;
        bool theyPlayLandy;
        char agreed;  // our highest suit bid, 'b' none
        const char* call;
    };
    const std::vector<Case> cases = {
        {"his second bid of their pre-empted diamonds: notrump",
         {"1t", "3d", "4d", "P", "4t", "P", "5d", "P"}, "5dN", false, 'b', "5t"},
        {"his clubs over their natural 2c: notrump",
         {"1t", "2c", "3c", "P", "3t", "P", "5c", "P"}, "5cN", false, 'b', "5t"},
        {"his clubs over their Landy 2c, natural: pass",
         {"1t", "2c", "3c", "P", "3t", "P", "5c", "P"}, "5cN", true, 'b', "P"},
        {"his six-level cue bid with no suit agreed: 6NT",
         {"1t", "3d", "4d", "P", "4t", "P", "6d", "P"}, "6dN", false, 'b', "6t"},
        {"his six-level cue bid over our clubs: no grand slam, pass",
         {"1t", "3d", "4c", "P", "4t", "P", "6d", "P"}, "6dN", false, 'c', "P"},
        {"his seven-level bid of their suit: pass",
         {"1t", "3d", "4d", "P", "4t", "P", "7d", "P"}, "7dN", false, 'b', "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand("AK32.Q32.K32.Q32", kSouth, kSouth));
        g.ewLandy = c.theyPlayLandy;
        g.sideHighestSuitNamed[1] = c.agreed;
        g.notrumpResponseCode = 1;
        setCall(g.nsLastCall, "4tS");
        setCurrentCall(c.current);
        g.auctionHistory = c.auction;
        laterNotrumpAuctionCall();
        EXPECT_EQ(g.auctionHistory.back(), c.call);
    }
}

TEST_F(NotrumpAuctionTest, MajorOverTheirInterference) {
    struct Case {
        bool advanced;
        char strain;
    };
    for (const Case& c : {Case{true, 'h'}, Case{false, 's'}}) {
        SCOPED_TRACE(c.advanced);
        ASSERT_TRUE(actWithHand("KJ32.Q432.A2.K32"));
        g.levelAdvanced = c.advanced;
        setCall(g.ewLastBid, "2cE");
        g.ewLastBidStrain = 'c';
        setCurrentCall("2cE");
        Flag decided = 0;
        char strain = 'b';
        bidAfterInterferenceOverOurNotrump(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.newBidLevel, '1');
    }
}

}  // namespace
