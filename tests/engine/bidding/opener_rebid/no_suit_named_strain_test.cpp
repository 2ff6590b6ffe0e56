#include "engine/bidding/opener_rebid/no_suit_named_strain.h"

#include <string_view>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class NoSuitNamedStrainTest : public BiddingTest {
protected:
    Flag decided = 0;
    Flag noBid = 0;
    char strain = 'x';

    void position(std::string_view hand, std::string_view recorded, std::string_view lastCall,
                  std::string_view savedD, std::string_view current, std::string_view theirBid) {
        ASSERT_TRUE(actWithHand(hand));
        setCall(g.nsSavedCallA, recorded);
        setCall(g.nsLastCall, lastCall);
        setCall(g.nsSavedCallD, savedD);
        setCall(g.ewLastBid, theirBid);
        g.ewLastBidStrain = callChar(theirBid, 1);
        setCurrentCall(current);
        g.sideHighestSuitNamed[1] = 'b';
        decided = 0;
        noBid = 0;
        strain = 'x';
    }
};

TEST_F(NoSuitNamedStrainTest, OurNamedSuitLeavesItAlone) {
    position("AK32.Q32.K32.432", "1tS", "2tN", "", "2tN", "");
    g.sideHighestSuitNamed[1] = 'h';
    noSuitNamedStrainRule(decided, noBid, strain);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(noBid, 0);
    EXPECT_EQ(strain, 'x');
}

// Our recorded notrump with notrump last: both lengths are nothing and the recorded strain
// stays.
TEST_F(NoSuitNamedStrainTest, EqualLengthsKeepTheRecordedStrain) {
    position("AK32.Q32.K32.432", "1tS", "2tN", "", "2tN", "");
    noSuitNamedStrainRule(decided, noBid, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(strain, 't');
}

// Over their spades with none of our recorded spades, three cards of partner's hearts and
// their suit open: no bid, unless the current bid is partner's; then saved call D's strain.
TEST_F(NoSuitNamedStrainTest, OverTheirBidShortEverywherePasses) {
    position(".AQ3.Q5432.J6543", "1sS", "2hN", "2dN", "2sE", "2sE");
    noSuitNamedStrainRule(decided, noBid, strain);
    EXPECT_EQ(noBid, 1);
    EXPECT_EQ(decided, 0);

    position(".AQ3.Q5432.J6543", "1sS", "2hN", "2dN", "2hN", "2sE");
    noSuitNamedStrainRule(decided, noBid, strain);
    EXPECT_EQ(noBid, 0);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(strain, 'd');
}

}  // namespace
