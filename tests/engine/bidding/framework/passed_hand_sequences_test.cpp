// Passed-hand answers and two-level sequences on South's hand (PBN,
// spades.hearts.diamonds.clubs), partner North.
#include "engine/bidding/framework/passed_hand_sequences.h"

#include <string>
#include <vector>

#include "engine/core/seat_order.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using PassedHandTest = BiddingTest;

// Checks a passed hand's Drury reply, two yes-or-no questions about suit quality, and the refusal
// to repeat a suit. No auction is played out: each test deals a hand, writes the calls it needs
// straight into the shared state g, and then runs the function. The rules report through the flags
// and strain passed to them, and the Drury rule also leaves marks in g.
TEST_F(PassedHandTest, DruryTwoClubsWithTenPointsAndSupport) {
    for (const bool drurySwitch : {false, true}) {
        // The hands differ only in the top diamond: 3+2+4+1 makes 10 points with the ace, and the
        // king makes it 9, one short.
        for (const char* hand : {"K32.Q32.A432.J32", "K32.Q32.K432.J32"}) {
            SCOPED_TRACE(std::string(hand) + (drurySwitch ? " alert on" : " alert off"));
            ASSERT_TRUE(actWithHand(hand));
            g.alertRevDrury = drurySwitch;
            g.seatFlagA[static_cast<std::size_t>(seatIndexNSWE(kSouth))] = 1;  // South passed
            g.seatFlagA[static_cast<std::size_t>(seatIndexNSWE(kWest))] = 1;
            setCall(g.nsLastBid, "1hN");
            setCall(g.nsLastCall, "1hN");
            setCurrentCall("1hN");
            Flag decided = 0;
            char strain = 'b';
            ruleAfterOneLevelOpening(decided, strain);
            const bool ten = std::string(hand) == "K32.Q32.A432.J32";
            EXPECT_EQ(decided, ten ? 1 : 0);
            if (ten) {
                EXPECT_EQ(strain, 'c');
                EXPECT_EQ(g.newBidLevel, '1');
                EXPECT_EQ(g.sideHighestSuitNamed[1], 'h');
                EXPECT_EQ(g.auctionCharE, 'S');
                // The switch governs only the alert; 2C is bid with it on or off.
                EXPECT_EQ(g.callAlertFlags[kAlertReverseDrury], drurySwitch ? 1 : 0);
            }
        }
    }
}

TEST_F(PassedHandTest, AskedSuitAndMajorQuality) {
    ASSERT_TRUE(actWithHand("J32.AK32.K432.32"));
    g.sideHighestSuitNamed[1] = 'h';
    setCall(g.nsLastCall, "5hN");
    EXPECT_TRUE(askedSuitHasHonour());  // hearts agreed, partner's hearts ask about spades
    // Only the spade jack has become the nine, so the jack alone is enough to count as an honour.
    ASSERT_TRUE(actWithHand("932.AK32.K432.32"));
    g.sideHighestSuitNamed[1] = 'h';
    setCall(g.nsLastCall, "5hN");
    EXPECT_FALSE(askedSuitHasHonour());
    setCall(g.nsLastBid, "1hS");
    EXPECT_FALSE(ourMajorLacksQuality());  // A-K on top
    // Diamonds are no major, and the answer is still true, so true does not prove that a major was
    // examined and found weak.
    setCall(g.nsLastBid, "1dS");
    EXPECT_TRUE(ourMajorLacksQuality());
}

TEST_F(PassedHandTest, RepeatAfterTwoDiamondsRefusedOverTheirClubs) {
    ASSERT_TRUE(actWithHand("AKJ32.AK2.32.K32"));
    setCall(g.nsSavedCallD, "2dN");
    setCall(g.nsLastBid, "3hN");
    setCall(g.nsSavedCallE, "2sS");
    setCall(g.nsLastCall, "3hN");
    setCall(g.ewLastBid, "3cE");
    Flag decided = 0;
    Flag refused = 0;
    char strain = 'b';
    repeatSuitAfterTwoDiamondReply(decided, refused, strain);
    // A refusal has its own flag and leaves decided at 0, so the two must be read together.
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(decided, 0);
}

}  // namespace
