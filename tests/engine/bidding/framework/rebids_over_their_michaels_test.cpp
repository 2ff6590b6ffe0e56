// The opener's side at its third call after East's Michaels cue bid: South opened, East
// cue-bid, North answered; South's hand in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/framework/rebids_over_their_michaels.h"

#include <string>
#include <vector>

#include "engine/core/call_recording.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"
#include "tests/support/selfplay_options.h"

namespace {

class RebidOverTheirMichaelsTest : public BiddingTest {
protected:
    void answered(std::string_view ourBid, std::string_view partners) {
        setCall(g.nsLastBid, ourBid);
        setCall(g.nsLastCall, partners);
        setCall(g.ewLastBid, "2dE");
        g.ewLastBidStrain = 'd';
        setCurrentCall(partners);
        g.newBidLevel = '1';
    }
    void points(std::int32_t hcp, std::int32_t points, std::int32_t combined) {
        g.bidderHcp = hcp;
        g.bidderPoints = points;
        g.combinedPoints = combined;
    }
    Flag decided = 0;
    Flag pass = 0;
    char strain = 'b';
};

TEST_F(RebidOverTheirMichaelsTest, SixteenWithThreeOfPartnersSuitEscapesToClubs) {
    struct Case {
        const char* name;
        std::int32_t points;
        char strain;
        char agreed;
    };
    const std::vector<Case> cases = {
        {"16 points: clubs, whatever the clubs", 16, 'c', 'b'},
        {"17 points: the minor raise block, notrump with the majors stopped", 17, 't', 'b'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand("K32.Q32.AQ32.K32"));
        answered("1dS", "2hN");
        points(14, c.points, c.points);
        decided = 0;
        strain = 'b';
        rebidOverTheirMichaelsRulesA(decided, pass, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.sideHighestSuitNamed[1], c.agreed);
    }
}

// Our 1d, their 2d Michaels, partner's 2h cue bid, with the level 4 still held from an
// opponent's turn: the minor raise block bids at the cheapest level whatever it chooses, the
// minor with a minimum, notrump with every suit stopped, the minor with a major unstopped.
TEST_F(RebidOverTheirMichaelsTest, MinorRaiseBlockBidsAtTheCheapestLevel) {
    struct Case {
        const char* name;
        const char* hand;
        std::int32_t hcp;
        std::int32_t points;
        std::string call;
    };
    const std::vector<Case> cases = {
        {"12 HCP with four hearts: diamonds", "K32.J432.AQ32.Q2", 12, 14, "3d"},
        {"every suit stopped: notrump", "K32.Q32.AQ32.K32", 14, 17, "2t"},
        {"spades unstopped: diamonds", "432.K32.AKQ2.A32", 16, 17, "3d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();  // each row a fresh deal: the call made by the last row is gone
        ASSERT_TRUE(actWithHand(c.hand));
        answered("1dS", "2hN");
        points(c.hcp, c.points, c.points);
        g.newBidLevel = '4';  // left by East's rules in the turn he passed
        decided = 0;
        strain = 'b';
        rebidOverTheirMichaelsRulesA(decided, pass, strain);
        ASSERT_EQ(decided, 1);
        makeCall(strain);
        const std::string made{g.callLevel, g.callStrain};
        EXPECT_EQ(made, c.call);
    }
}

// A1: sixteen points and three of partner's hearts, with the level 4 still held from an
// opponent's turn: clubs at the cheapest level, 3C over partner's 2H, not a jump to 4C.
TEST_F(RebidOverTheirMichaelsTest, MinimumEscapesToClubsAtTheCheapestLevel) {
    ASSERT_TRUE(actWithHand("K32.Q32.AQ32.K32"));
    answered("1dS", "2hN");
    points(14, 16, 16);
    g.newBidLevel = '4';  // left by East's rules in the turn he passed
    rebidOverTheirMichaelsRulesA(decided, pass, strain);
    ASSERT_EQ(decided, 1);
    makeCall(strain);
    EXPECT_EQ(std::string({g.callLevel, g.callStrain}), "3c");
}

// A10: our 1D, the 2D Michaels of West, a passed hand, and two passes; seven good diamonds bid
// again at the cheapest level, 3D over their 2D, with the level 4 that East's rules tried in the
// turn he passed still held: not a jump to 4D (as A1 bids its clubs).
TEST_F(RebidOverTheirMichaelsTest, LongSuitAfterTheirPassAtTheCheapestLevel) {
    ASSERT_TRUE(actWithHand("2.32.AKQJ432.K32"));
    answered("1dS", "0bN");
    setCall(g.ewLastBid, "2dW");
    setCurrentCall("2dW");
    g.seatFlagA[static_cast<std::size_t>(seatIndexNSWE(kWest))] = 1;
    points(13, 18, 18);
    g.newBidLevel = '4';  // left by East's rules in the turn he passed
    rebidOverTheirMichaelsRulesA(decided, pass, strain);
    ASSERT_EQ(decided, 1);
    makeCall(strain);
    EXPECT_EQ(std::string({g.callLevel, g.callStrain}), "3d");
}

// B16: our 1S, West's 2S Michaels (hearts and a minor), North's 3H limit raise through their
// other major, East passing. Short of the game values South goes back to spades at the cheapest
// level, 3S, whatever level East's rules tried in the turn he passed: not 4S (the invitation
// accepted on a minimum) nor 6S. With the values South bids the game.
TEST_F(RebidOverTheirMichaelsTest, LimitRaiseThroughTheirMajorGoesBackToOurSpadesAtTheCheapestLevel) {
    struct Case {
        const char* name;
        char leftover;
        std::int32_t combined;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"a minimum, East's rules left the four level", '4', 13, "3s"},
        {"a minimum, East's rules left the six level", '6', 13, "3s"},
        {"game values", '6', 15, "4s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();  // each row a fresh deal: the call made by the last row is gone
        ASSERT_TRUE(actWithHand("AQ432.K32.Q32.32"));
        answered("1sS", "3hN");
        setCall(g.ewLastBid, "2sW");
        g.ewLastBidStrain = 's';
        g.sideHighestSuitNamed[1] = 's';
        g.nsLmtR = 1;
        setOurSideFlagB();
        points(11, 12, c.combined);
        g.newBidLevel = c.leftover;  // left by East's rules in the turn he passed
        decided = 0;
        strain = 'b';
        rebidOverTheirMichaelsRulesB(decided, pass, strain);
        ASSERT_EQ(decided, 1);
        makeCall(strain);
        EXPECT_EQ(std::string({g.callLevel, g.callStrain}), c.call);
    }
}

// A1 on whole deals bid by the engine at every seat, as the self-play driver replays them: the
// opener's minimum over their minor Michaels and partner's major is clubs at the three level.
// The seat before had tried a four-level bid in the turn it passed; that level is not the
// opener's.
TEST(RebidOverTheirMichaelsWholeDealTest, MinimumClubsAtTheThreeLevel) {
    const std::vector<ReplayedAuctionRow> rows = {
        {"South's 14 HCP and three spades over West's 2D and North's 2S: 3C, not 4C",
         {"--deal", "N:KJ.Q8543.QJ63.A3 984.2.K84.KT8652 AQT.K9.AT972.J74 76532.AJT76.5.Q9",
          "--dealer", "E", "--vul", "none", "--engine-south", "--plain"},
         "P 1d 2d 2s P 3c P P P"},
        {"North's 12 HCP over East's 2D and South's 2S: 3C, not 4C",
         {"--deal", "N:Q.Q85.QJT876.KQT KJ9532.AKT97.9.2 A76.J43.A542.J73 T84.62.K3.A98654",
          "--dealer", "N", "--vul", "NS", "--below-the-line", "120,80,0:0,0,0",
          "--engine-south", "--plain"},
         "1d 2d 2s P 3c P P P"},
        {"South's 11 HCP over West's 2C and North's 2H: 3C, and North still bids the game "
         "in hearts",
         {"--deal", "N:KT7.A83.AQ6.KT53 864.52.KT9754.98 J9.KT9.J2.AQ7642 AQ532.QJ764.83.J",
          "--dealer", "E", "--vul", "EW", "--below-the-line", "0,0,0:120,0,0",
          "--engine-south", "--plain"},
         "P 1c 2c 2h P 3c P 3h P 4h P P P"},
    };
    expectReplayedAuctions(rows);
}

TEST_F(RebidOverTheirMichaelsTest,
       PartnersRaiseWithOnlyOneMajorStoppedLeavesTheCursorOnPartnersSuit) {
    ASSERT_TRUE(actWithHand("432.K32.AKQ2.A32"));
    answered("1dS", "3dN");
    points(18, 18, 18);
    g.curSuit = kSpades;
    rebidOverTheirMichaelsRulesA(decided, pass, strain);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(pass, 0);
    EXPECT_EQ(g.curSuit, kDiamonds);
}

TEST_F(RebidOverTheirMichaelsTest, SevenDiamondsAfterPartnersSpadesWithThePassedLeftHandOpponent) {
    struct Case {
        const char* name;
        std::int32_t points;
        char level;
    };
    const std::vector<Case> cases = {
        {"22 points: five diamonds", 22, '5'},
        {"21 points: four diamonds", 21, '4'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand("2.32.AKQJ432.K32"));
        answered("1dS", "1sN");
        g.seatFlagA[static_cast<std::size_t>(seatIndexNSWE(kWest))] = 1;
        points(13, c.points, c.points);
        decided = 0;
        strain = 'b';
        rebidOverTheirMichaelsRulesB(decided, pass, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, 'd');
        EXPECT_EQ(g.newBidLevel, c.level);
    }
}

}  // namespace
