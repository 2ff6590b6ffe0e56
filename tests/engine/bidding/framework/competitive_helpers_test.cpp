// Competitive and preference helpers on South's hand (PBN, spades.hearts.diamonds.clubs).
#include "engine/bidding/framework/competitive_helpers.h"

#include <string>
#include <vector>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using CompetitiveHelpersTest = BiddingTest;

// With diamonds barred the candidates each hold a bare ace and three cards, so only the fixed
// order separates them: hearts come before spades and clubs. With hearts barred, spades win even
// over the longer A432 of diamonds, so the extra card does not break the tie.
TEST_F(CompetitiveHelpersTest, StrongestSuitOutsideTheirsPrefersTheFixedOrderOnTies) {
    ASSERT_TRUE(actWithHand("A32.A32.A432.A32"));
    g.ewLastBidStrain = 'd';
    EXPECT_EQ(strongestSuitOutsideTheirBid(), 'h');
    g.ewLastBidStrain = 'h';
    EXPECT_EQ(strongestSuitOutsideTheirBid(), 's');
}

// South holds 17 points and five spades, yet the strain returned is the doubleton diamond, so the
// result is not a natural suit. The level recorded is '1' even though their bid stands at three.
TEST_F(CompetitiveHelpersTest, OverTheirThreeLevelPreemptStrongSpadesNameDiamonds) {
    ASSERT_TRUE(actWithHand("AKJ32.KQ2.32.A32"));
    g.alertConsultM = 1;
    setCall(g.ewLastBid, "3hE");
    g.ewLastBidStrain = 'h';
    setCurrentCall("3hE");
    Flag decided = 0;
    char strain = 'b';
    overcallOpponentsPreempt(decided, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(strain, 'd');
    EXPECT_EQ(g.newBidLevel, '1');
    EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], 1);
}

// Here `decided` means the question is settled, not that a suit was found: it is 1 while `strain`
// keeps the caller's 'b'. A caller has to look at keepContractMark or the strain to tell a pass
// from a bid.
TEST_F(CompetitiveHelpersTest, OverTheirPreemptAWeakHandMakesNoCall) {
    ASSERT_TRUE(actWithHand("5432.Q32.432.432"));
    setCall(g.ewLastBid, "3hE");
    g.ewLastBidStrain = 'h';
    setCurrentCall("3hE");
    Flag decided = 0;
    char strain = 'b';
    overcallOpponentsPreempt(decided, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.keepContractMark, 1);
    EXPECT_EQ(strain, 'b');
}

// Clubs rank below hearts, so over 1h the cheapest club bid is 2c; level '3' is one more than
// needed, which makes it a jump shift and sets the game force.
TEST_F(CompetitiveHelpersTest, LongClubsBelowPartnersHeartsJumpTwoLevels) {
    ASSERT_TRUE(actWithHand("2.32.5432.AKJ432"));
    setCall(g.nsLastCall, "1hN");
    setCurrentCall("1hN");
    Flag decided = 0;
    char strain = 'b';
    jumpInOwnLongSuit(decided, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(strain, 'c');
    EXPECT_EQ(g.newBidLevel, '3');
    EXPECT_EQ(madeJumpShift(), 1);
    EXPECT_EQ(g.nsGameForcing, 1);
}

// The steps share state: the withdrawal check runs on the strain, memo and flags that the double
// has just written, so the order of the calls matters.
TEST_F(CompetitiveHelpersTest, LeadDirectingDoubleAndItsWithdrawal) {
    ASSERT_TRUE(actWithHand("32.KQJT9.432.432"));
    g.dummyLetter = 'E';
    g.alertLeadDirBid = 1;
    setCall(g.ewSavedCallA, "1hE");
    EXPECT_TRUE(leadDirectingDoubleOfTheirSuit());
    EXPECT_EQ(g.partnerContractStrain, kHearts);
    EXPECT_EQ(g.leadMemo, kHearts);
    EXPECT_EQ(g.auctionFlagG, 1);
    EXPECT_EQ(g.callAlertFlags[kAlertLeadDirectingDouble], 1);
    // No ace outside hearts: the double's traces go.
    EXPECT_FALSE(keepLeadDirectingDouble());
    EXPECT_EQ(g.partnerContractStrain, 0);
    EXPECT_EQ(g.leadMemo, 0);
    EXPECT_EQ(g.auctionFlagG, 0);
    EXPECT_EQ(g.callAlertFlags[kAlertLeadDirectingDouble], 0);
    for (std::size_t seat = 1; seat <= 4; ++seat) EXPECT_EQ(g.seatFlagJ[seat], 0);
    // An ace beside the suit keeps it.
    ASSERT_TRUE(actWithHand("A2.KQJT9.432.432"));
    // The withdrawal above zeroed this strain, so it is set by hand for the keep check to have a
    // suit to judge.
    g.partnerContractStrain = kHearts;
    EXPECT_TRUE(keepLeadDirectingDouble());
    // Dummy's seat named no such suit.
    ASSERT_TRUE(actWithHand("32.KQJT9.432.432"));
    g.dummyLetter = 'W';
    setCall(g.ewSavedCallA, "1hE");
    EXPECT_FALSE(leadDirectingDoubleOfTheirSuit());
}

TEST_F(CompetitiveHelpersTest, PreferenceStrain) {
    struct Case {
        const char* hand;
        const char* ourBid;
        const char* savedD;
        const char* lastCall;
        char preference;
    };
    const std::vector<Case> cases = {
        {"32.K32.Q432.K432", "1cS", "1hN", "2dN", 'c'},  // four of our clubs
        {"432.K32.Q432.K32", "1cS", "1hN", "1hN", 'h'},  // three of partner's major first
        {"K32.32.Q432.K432", "1hS", "1sN", "2cN", 's'},  // three of partner's spades
        {"K32.32.Q432.K432", "1hS", "2dN", "2dN", 'd'},  // four of partner's diamonds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastBid, c.ourBid);
        setCall(g.nsSavedCallD, c.savedD);
        setCall(g.nsLastCall, c.lastCall);
        // Starting each row from 'b' shows that the value checked last was written by this call,
        // since choosing a preference also records it as our side's suit.
        g.sideHighestSuitNamed[1] = 'b';
        EXPECT_EQ(choosePreferenceStrain(), c.preference);
        EXPECT_EQ(g.sideHighestSuitNamed[1], c.preference);
    }
}

}  // namespace
