// The small tests of the third call after a notrump start, and the values its preamble loads.
#include "engine/bidding/notrump_rebid/notrump_rebid_tests.h"

#include <vector>

#include "engine/bidding/notrump_rebid/notrump_rebid_context.h"
#include "engine/core/auction_records.h"
#include "tests/engine/bidding/notrump_rebid/notrump_rebid_fixture.h"

namespace {

using NotrumpRebidTestsTest = NotrumpRebidTest;

TEST(TransferTargetOfTest, EachTransferShowsTheNextStrainUp) {
    struct Case {
        char strain, shown;
    };
    for (const Case& c : std::vector<Case>{{'d', 'h'}, {'h', 's'}, {'s', 'c'}, {'t', 'd'},
                                           {'c', 'b'}, {'b', 'b'}, {' ', 'b'}}) {
        EXPECT_EQ(transferTargetOf(c.strain), c.shown) << c.strain;
    }
}

TEST_F(NotrumpRebidTestsTest, CheapestFourCardSuitAboveOurLastCall) {
    struct Case {
        const char* hand;
        const char* answer;  // partner's answer to our 1NT
        char suit;
    };
    const std::vector<Case> cases = {
        // Over notrump no suit ranks higher: clubs whatever the hand.
        {"AKQ2.KQ32.K2.432", "2t", 'c'},
        // Over clubs without four cards in diamonds, hearts or spades: diamonds.
        {"AK2.KQ2.K32.5432", "2c", 'd'},
        // Over clubs the cheapest four-card suit: diamonds before hearts and spades.
        {"AK32.KQ32.K432.2", "2c", 'd'},
        // Over diamonds: hearts.
        {"AK32.KQ32.K432.2", "2d", 'h'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        auctionSoFar(c.hand, {"1t", "P", c.answer, "P"});
        actAs(kSouth);
        EXPECT_EQ(cheapestFourCardSuitAbove(), c.suit);
    }
}

TEST_F(NotrumpRebidTestsTest, TransferTargetLengthCountsDiamondsForAnyOtherStrain) {
    // Two spades, three hearts, four diamonds, four clubs.
    auctionSoFar("K2.AQ3.KJ32.Q432", {"1t", "P", "2h", "P"});
    actAs(kSouth);
    struct Case {
        const char* saved;
        std::int32_t length;
    };
    for (const Case& c : std::vector<Case>{
             {"2dN", 3}, {"2hN", 2}, {"2sN", 4}, {"2cN", 4}, {"1tS", 4}}) {
        setCall(g.nsSavedCallA, c.saved);
        EXPECT_EQ(transferTargetLength(), c.length) << c.saved;
    }
}

TEST_F(NotrumpRebidTestsTest, LongestSuitOrNotrumpNamesNotrumpWithTwoFiveCardSuits) {
    auctionSoFar("AKJ32.2.AQ432.32", {"1t", "P", "2c", "P"});
    actAs(kSouth);
    Flag decided = 0;
    char strain = 'b';
    chooseLongestSuitOrNotrump(decided, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(strain, 't');
    EXPECT_EQ(ourHighestSuitBid(), 'b');

    auctionSoFar("AKJ32.32.AQ43.32", {"1t", "P", "2c", "P"});
    actAs(kSouth);
    chooseLongestSuitOrNotrump(decided, strain);
    EXPECT_EQ(strain, 's');
    EXPECT_EQ(ourHighestSuitBid(), 's');
}

TEST_F(NotrumpRebidTestsTest, RangeEdgesByTheRangePlayed) {
    struct Case {
        Range range;
        std::int32_t hcp;
        bool above, maximum;
    };
    const std::vector<Case> cases = {
        {Range::Weak, 12, false, false},     {Range::Weak, 13, true, false},
        {Range::Weak, 14, true, true},       {Range::Strong, 15, false, false},
        {Range::Strong, 17, true, true},     {Range::Stronger, 16, false, false},
        {Range::Stronger, 17, true, false},  {Range::Stronger, 18, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hcp);
        auctionSoFar("AK2.KQ2.K32.5432", {"1t", "P", "2t", "P"}, c.range);
        g.bidderHcp = c.hcp;
        EXPECT_EQ(aboveRangeMinimum(), c.above);
        EXPECT_EQ(atRangeMaximum(), c.maximum);
    }
}

TEST_F(NotrumpRebidTestsTest, PreambleValuesTheTransferSuitAndKeepsTheLastCall) {
    // Partner's 2D transfer: the support value is worked out for hearts, and the last-call
    // record reads 2D afterwards. A 4-3-3-3 hand counts one point more.
    auctionSoFar("A432.KQ2.K32.A32", {"1t", "P", "2d", "P"});
    actAs(kSouth);
    const std::int32_t dealtPoints = g.bidderPoints;
    NotrumpRebidContext c;
    loadNotrumpRebidValues(c);
    EXPECT_EQ(ourLastCall(kCallLevel), '2');
    EXPECT_EQ(ourLastCall(kCallStrain), 'd');
    EXPECT_EQ(c.lastCallStrain, 'd');
    EXPECT_EQ(c.callSuitLength, 3);
    EXPECT_EQ(g.bidderPoints, dealtPoints + 1);
    EXPECT_TRUE(c.range15);
    EXPECT_EQ(c.longestSuit, 1);
    EXPECT_EQ(c.longestStrain, 's');
}

}  // namespace
