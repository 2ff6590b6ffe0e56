// The ACOL later-call rules on South's hand (PBN, spades.hearts.diamonds.clubs), partner North.
#include "engine/bidding/framework/acol_later_calls.h"

#include <string>
#include <vector>

#include "engine/core/auction_passes.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class AcolLaterCallTest : public BiddingTest {
protected:
    // Dealer South: South opened `ours`, West passed, North called `partners`, East bid `theirs`.
    void auction(std::string_view ours, std::string_view partners, std::string_view theirs) {
        g.auctionHistory = {std::string(ours.substr(0, 2)), "P", std::string(partners.substr(0, 2)),
                            std::string(theirs.substr(0, 2))};
        setCall(g.nsLastBid, ours);
        setCall(g.nsLastCall, partners);
        setCall(g.ewLastBid, theirs);
        g.ewLastBidStrain = theirs[1];
        setCurrentCall(theirs);
    }
};

TEST_F(AcolLaterCallTest, FewerThanSixPointsPass) {
    ASSERT_TRUE(actWithHand("5432.5432.432.32", kSouth, kSouth));
    auction("1dS", "1hN", "2cE");
    laterCallAcolRules();
    EXPECT_EQ(g.auctionHistory.back(), "P");
    EXPECT_EQ(g.keepContractMark, 1);
}

TEST_F(AcolLaterCallTest, OpeningHandPassesOnceGameIsBid) {
    ASSERT_TRUE(actWithHand("AK32.Q32.K432.Q2", kSouth, kSouth));
    auction("1dS", "4hN", "4sE");
    setCurrentCall("4hN");  // North's game stands: East's 4S was never made
    g.auctionHistory = {"1d", "P", "4h", "P"};
    laterCallAcolRules();
    EXPECT_EQ(g.auctionHistory.back(), "P");
}

TEST_F(AcolLaterCallTest, StrongHandWithoutFitCueBidsTheirSuit) {
    // 14 points, a five-card diamond suit, three hearts to partner's 1H, their 2C: the cue bid
    // of their clubs at the cheapest level, forcing to game.
    ASSERT_TRUE(actWithHand("AK3.Q32.KQ432.32", kSouth, kSouth));
    g.alertConsultM = 1;
    auction("1dS", "1hN", "2cE");
    laterCallAcolRules();
    EXPECT_EQ(g.auctionHistory.back(), "3c");
    EXPECT_EQ(g.nsGameForcing, 1);
    EXPECT_EQ(g.nsStrongBidMark, 1);
    EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], 1);
}

TEST_F(AcolLaterCallTest, StrongHandCueBidsWhenOurSideHasNoBidOfItsOwn) {
    // 15 points and four hearts to partner's 2H, but our side's last-bid record is blank: neither
    // the minor rules nor the major-or-notrump rules apply, and the cue bid of their clubs does.
    ASSERT_TRUE(actWithHand("AK32.KQ32.K32.32", kSouth, kSouth));
    auction("", "2hN", "3cE");
    g.auctionHistory = {"P", "P", "2h", "3c"};
    laterCallAcolRules();
    EXPECT_EQ(g.auctionHistory.back(), "4c");
    EXPECT_EQ(g.nsGameForcing, 1);
}

TEST_F(AcolLaterCallTest, NotrumpByPointsAndOurSuitAgain) {
    struct Case {
        std::int32_t hcp;
        const char* current;
        const char* bid;
        Flag jumpShift;
    };
    const std::vector<Case> cases = {
        {9, "1hN", "2t", 1},   // an invitation, a jump over the one level
        {11, "2cN", "3t", 1},  // game, a jump over the two level
        {11, "1hN", "3t", 0},  // game over the one level is no single jump
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bid);
        SetUp();
        actAs(kSouth);
        g.bidderHcp = c.hcp;
        setCurrentCall(c.current);
        g.auctionHistory = {std::string(std::string_view(c.current).substr(0, 2)), "P"};
        notrumpBidByHcp();
        EXPECT_EQ(g.auctionHistory.back(), c.bid);
        EXPECT_EQ(madeJumpShift(), c.jumpShift);
    }
    SetUp();
    ASSERT_TRUE(actWithHand("AK3.Q32.KQ432.32", kSouth, kSouth));
    auction("1dS", "1hN", "1sE");
    rebidOurLastStrain(true);
    EXPECT_EQ(g.auctionHistory.back(), "3d");
    EXPECT_EQ(ourSideMadeJumpBid(), 1);
    EXPECT_EQ(g.sideHighestSuitNamed[1], 'd');
}

// A passed hand with five hearts to partner's 2H and fourteen combined points, the opponents
// having bid only 1NT: raising for "a void in their suit" needs a suit of theirs; with a void
// in their spades the hearts are raised.
TEST_F(AcolLaterCallTest, PassedHandRaisesOnlyWithAVoidInASuitTheyBid) {
    const struct {
        const char* why;
        const char* south;
        const char* theirs;
        char theirHighest;
        const char* expected;
    } cases[] = {
        {"their 1NT, no void", "432.KJ432.Q32.32", "1tE", kNoStrain, "P"},
        {"their spades, void in spades", ".KJ432.Q5432.432", "1sE", kSpadeLetter, "3h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SetUp();
        ASSERT_TRUE(actWithHand(c.south, kSouth, kSouth));
        markPassedHand();
        g.auctionHistory = {"P", "P", "1h", c.theirs[1] == 't' ? "1t" : "1s", "P", "P", "2h", "P"};
        setCall(g.nsLastBid, "2hN");
        setCall(g.nsLastCall, "2hN");
        setCall(g.nsSavedCallD, "1hN");
        setCall(g.ewLastBid, c.theirs);
        setCall(g.ewSavedCallA, c.theirs);
        g.ewLastBidStrain = c.theirs[1];
        g.sideHighestSuitNamed[2] = c.theirHighest;
        setCurrentCall("2hN");
        g.combinedPoints = 14;
        laterCallAcolRules();
        EXPECT_EQ(g.auctionHistory.back(), c.expected);
    }
}

}  // namespace
