// The four-card suit choice and the contested new suit, on South's hand (PBN,
// spades.hearts.diamonds.clubs), partner North.
#include "engine/bidding/framework/four_card_suit_choice.h"

#include <string>
#include <vector>

#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using FourCardSuitTest = BiddingTest;

TEST_F(FourCardSuitTest, FourCardSuitByThePreferenceOrder) {
    struct Case {
        const char* name;
        const char* hand;
        bool theirs;
        char suit;
    };
    // The call records are the same for each row, so only the hand and `theirs` decide. The second
    // hand has four spades, four hearts and four clubs, which is too many to choose from, and a
    // blank means no suit.
    const std::vector<Case> cases = {
        {"after our 1D: hearts before spades", "KJ32.Q432.32.432", false, 'h'},
        {"three four-card suits in the list: none", "KJ32.Q432.3.5432", false, ' '},
        {"over their 1H after their clubs: diamonds", "KJ3.Q32.5432.432", true, 'd'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastBid, "1dN");
        setCall(g.ewLastBid, "1hE");
        setCall(g.ewSavedCallA, "1cE");
        // Starts at 1 so that the row without a suit proves the function clears it.
        Flag decided = 1;
        EXPECT_EQ(chooseFourCardSuit(c.theirs, decided), c.suit);
        EXPECT_EQ(decided, c.suit == ' ' ? 0 : 1);
    }
}

TEST_F(FourCardSuitTest, PassedHandJumpsToTwoNotrump) {
    ASSERT_TRUE(actWithHand("KJ3.Q32.K432.Q32"));
    g.seatFlagA[static_cast<std::size_t>(seatIndexNSWE(kSouth))] = 1;  // South passed
    setCall(g.nsLastBid, "1dN");
    setCall(g.nsLastCall, "1dN");
    setCurrentCall("1dN");
    Flag decided = 0;
    // A start value other than 't' shows that the notrump strain was really chosen.
    char strain = 'b';
    contestedNewSuitOrNotrump(decided, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(strain, 't');
    EXPECT_EQ(g.newBidLevel, '2');
    // The jump mark is set for notrump as well: over 1d the call is 2t, one level above the
    // cheapest 1t.
    EXPECT_EQ(madeJumpShift(), 1);
}

TEST_F(FourCardSuitTest, BothMajorsOverTheirOvercallOfPartnersClubs) {
    // Hearts first with four-four in the majors: through the values rule with ten points or
    // more, through the one-level spade rule with fewer.
    for (const char* hand : {"KJ32.QJ32.32.432", "KJ32.AJ32.32.K32"}) {
        // The first hand has 7 high-card points (4 + 3) and goes through the one-level spade rule;
        // the second has 12 (4 + 5 + 3) and goes through the values rule.
        SCOPED_TRACE(hand);
        ASSERT_TRUE(actWithHand(hand));
        setCall(g.nsLastBid, "1cN");
        setCall(g.nsLastCall, "1cN");
        setCall(g.ewLastBid, "1dE");
        // The strain has its own field beside the call record, so both are set to agree.
        g.ewLastBidStrain = 'd';
        setCurrentCall("1dE");
        Flag decided = 0;
        char strain = 'b';
        contestedNewSuitOrNotrump(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, 'h');
    }
}

}  // namespace
