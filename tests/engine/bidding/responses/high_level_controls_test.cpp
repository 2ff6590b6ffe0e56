// Control counts opposite partner's high-level suit bid, South holding the hand and North's
// last call naming partner's suit. Hands in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/responses/high_level_controls.h"

#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class HighLevelControlsTest : public BiddingTest {
protected:
    // South holds `hand`; partner's last call (and our side's last bid) is `partnersCall`.
    void hold(const char* hand, const char* partnersCall) {
        ASSERT_TRUE(actWithHand(hand));
        setCall(g.nsLastCall, partnersCall);
        setCall(g.nsLastBid, partnersCall);
    }
};

TEST_F(HighLevelControlsTest, SideAcesKingsAndShortSuitsLeavePartnersSuitOut) {
    // Partner's suit hearts. Spades A-K: one side ace and one side king; diamonds K-x: a side
    // king; the heart ace is partner's suit and does not count; clubs a singleton.
    hold("AK32.A5432.K32.2", "3hN");
    EXPECT_EQ(sideSuitHonourCount(kAce), 1);
    EXPECT_EQ(sideSuitHonourCount(kKing), 2);
    EXPECT_EQ(sideSuitLengthCount(1), 1);
    EXPECT_EQ(sideSuitLengthCount(0), 0);
    EXPECT_TRUE(secondRoundSideControl());
    // Partner's suit clubs: a club void is no side void, a diamond void is.
    hold("AK32.A5432.8765.", "3cN");
    EXPECT_EQ(sideSuitLengthCount(0), 0);
    hold("AK32.A5432..8765", "3cN");
    EXPECT_EQ(sideSuitLengthCount(0), 1);
}

TEST_F(HighLevelControlsTest, EnoughFirstRoundControls) {
    struct Case {
        const char* name;
        const char* hand;
        bool enough;
    };
    const std::vector<Case> cases = {
        // A side void, a side ace and a side king.
        {"void, ace and king", "A432.5432..K5432", true},
        // Three side aces and a singleton.
        {"three aces and a singleton", "A432.5432.A.A432", true},
        // Three side aces with no second-round control outside hearts.
        {"three aces, nothing else", "A32.Q432.A32.A32", false},
        // A side void and a side ace, but no singleton or king.
        {"void and ace alone", "A432.5432..65432", false},
        // A side void alone.
        {"a void alone", "Q432.Q432..65432", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hold(c.hand, "3hN");
        EXPECT_EQ(enoughFirstRoundControls(), c.enough);
    }
}

TEST_F(HighLevelControlsTest, GoodSlamShapeCountsThreeFeatures) {
    // Two A-Q-x side suits and a singleton beside four hearts: three features.
    hold("AQ3.K432.AQ432.2", "3hN");
    EXPECT_TRUE(goodSlamShape());
    // The same without the singleton: two features.
    hold("AQ3.K432.AQ3.432", "3hN");
    EXPECT_FALSE(goodSlamShape());
    // A six-card side suit headed by the ace (no queen second) adds one.
    hold("AQ3.K32.A65432.2", "3hN");
    EXPECT_TRUE(goodSlamShape());
}

}  // namespace
