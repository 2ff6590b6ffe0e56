#include "engine/bidding/competitive_support/notrump_third_call_strain.h"

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using NotrumpThirdCallStrainTest = BiddingTest;

// Three cards in our recorded spades, five clubs in partner's last suit and the three-level
// contract: at the bottom of the 15-17 range the hand jumps to game in spades; with the
// 16-18 range it is not at the bottom, and with nothing else to bid it chooses notrump. Three
// cards in the recorded suit rule out the cue bid, so no ace is marked as shown on the way.
TEST_F(NotrumpThirdCallStrainTest, RecordedMajorToGameAtTheBottomOfTheRange) {
    for (const bool fifteenToSeventeen : {true, false}) {
        SCOPED_TRACE(fifteenToSeventeen ? "15-17" : "16-18");
        ASSERT_TRUE(actWithHand("AQ2.KQ2.32.KJ432", kNorth));
        g.nsT12To14 = 0;
        g.nsT15To17 = fifteenToSeventeen ? 1 : 0;
        g.nsT16To18 = fifteenToSeventeen ? 0 : 1;
        g.bidderHcp = 15;
        g.bidderPoints = 15;
        g.combinedPoints = 10;
        g.nsSavedCallD = {'\0', '2', 's', 'N'};
        g.nsLastCall = {'\0', '2', 'c', 'S'};
        g.callLevel = '3';
        g.callStrain = 'd';
        g.newBidLevel = '1';
        g.firstRoundControls.fill(1);
        const auto unshown = g.firstRoundControls;
        const std::int32_t cursor = g.curSuit;
        if (fifteenToSeventeen) {
            EXPECT_EQ(notrumpThirdCallStrain(), 's');
            EXPECT_EQ(g.newBidLevel, '4');
        } else {
            EXPECT_EQ(notrumpThirdCallStrain(), 't');
            EXPECT_EQ(g.newBidLevel, '1');
        }
        EXPECT_EQ(g.curSuit, cursor);
        EXPECT_EQ(g.firstRoundControls, unshown);
    }
}

}  // namespace
