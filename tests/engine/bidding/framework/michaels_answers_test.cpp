// The answer to partner's Michaels cue bid: East opened, North cue-bid East's suit; South's hand
// in PBN (spades.hearts.diamonds.clubs), its points set by each case.
#include "engine/bidding/framework/michaels_answers.h"

#include <string>
#include <vector>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// Checks twoSuiterContinuationRules, by which South answers a two-suited cue bid. Each case loads
// the hand, then cueBid() writes East's opening, North's cue bid and the current call into g, and
// points() sets the strength by hand. The rule gives the strain and flags through its arguments,
// the level through g.newBidLevel and the jump through madeJumpShift(). A level of '1' is no real
// bid over a two-level call: it is the value cueBid() set, and stands for the cheapest level.
class MichaelsAnswerTest : public BiddingTest {
protected:
    // East opened `opening`; North cue-bid it with `cue`, the current call `current`.
    void cueBid(std::string_view opening, std::string_view cue, std::string_view current) {
        setCall(g.ewLastBid, opening);
        g.ewLastBidStrain = opening[1];
        setCall(g.nsLastCall, cue);
        setCall(g.nsLastBid, cue);
        setCurrentCall(current);
        g.newBidLevel = '1';
    }
    void points(std::int32_t hcp, std::int32_t points, std::int32_t combined) {
        g.bidderHcp = hcp;
        g.bidderPoints = points;
        g.combinedPoints = combined;
    }
};

struct MinorCase {
    const char* name;
    const char* hand;
    std::int32_t hcp;
    std::int32_t combined;
    char level;
    bool jumpShift;
};

TEST_F(MichaelsAnswerTest, HeartPreferenceOverTheMinorCueBidByStrength) {
    const std::vector<MinorCase> cases = {
        {"8 points, five hearts, short in their suit: a jump to 3H", "Q32.KQ432.32.J32", 8, 10, '3',
         true},
        {"11 points: the cheapest heart bid", "A32.KQ432.32.Q32", 11, 12, '1', false},
        {"11 points and 15 combined: game in hearts", "A32.KQ432.32.Q32", 11, 15, '4', false},
    };
    for (const MinorCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        cueBid("1dE", "2dN", "2dN");
        // One figure serves as both high-card and total points. The last two cases share a hand
        // and 11 points, so the combined 12 or 15 alone separates the cheapest bid from game.
        points(c.hcp, c.hcp, c.combined);
        g.curSuit = kDiamonds;
        Flag decided = 0;
        // pass starts at 1 so that the check below proves the rule clears it and does not merely
        // leave it alone.
        Flag pass = 1;
        char strain = 'b';
        twoSuiterContinuationRules(0, decided, pass, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(pass, 0);
        EXPECT_EQ(strain, 'h');
        EXPECT_EQ(g.newBidLevel, c.level);
        // Over 2D a bid of 2H would be enough, so 3H is one level too high and sets the flag; the
        // direct 4H skips two levels and is expected without it.
        EXPECT_EQ(madeJumpShift() != 0, c.jumpShift);
        EXPECT_EQ(g.bidDecidedFlag, 1);
    }
}

TEST_F(MichaelsAnswerTest, OverTheMajorCueBidBalancedHandsCueBidOrBidThreeNotrump) {
    // Their suit unstopped with 16: their suit back at the cheapest level.
    ASSERT_TRUE(actWithHand("K2.432.AKJ2.KQ32"));
    cueBid("1hE", "2hN", "2hN");
    points(13, 16, 16);
    Flag decided = 0;
    Flag pass = 0;
    char strain = 'b';
    twoSuiterContinuationRules(3, decided, pass, strain);
    EXPECT_EQ(strain, 'h');
    EXPECT_EQ(g.newBidLevel, '1');

    // Their suit stopped and 19: 3NT, a jump shift over the two-level cue bid.
    ASSERT_TRUE(actWithHand("K2.A32.AKJ2.Q432"));
    // The first run worked on the same g, so the records are written again, which also puts the
    // level back to '1'.
    cueBid("1hE", "2hN", "2hN");
    points(17, 19, 19);
    decided = 0;
    strain = 'b';
    twoSuiterContinuationRules(3, decided, pass, strain);
    EXPECT_EQ(strain, 't');
    EXPECT_EQ(g.newBidLevel, '3');
    // 2NT would already beat 2H, so 3NT is one level higher than needed.
    EXPECT_TRUE(madeJumpShift());
}

TEST_F(MichaelsAnswerTest, TheirDoubleOfTheCueBidRunsToClubsUnlessFourOfPartnersMajor) {
    struct Case {
        const char* name;
        const char* hand;
        char strain;
    };
    const std::vector<Case> cases = {
        {"four spades: partner's major", "5432.32.5432.432", 's'},
        {"two spades: clubs", "32.5432.5432.432", 'c'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        // The third character is otherwise the seat; the D here marks the cue bid as doubled,
        // while North's own records keep "3hN".
        cueBid("1hE", "3hN", "3hD");
        // Even with no points at all the rule must decide on a bid.
        points(0, 0, 0);
        Flag decided = 0;
        Flag pass = 0;
        char strain = 'b';
        twoSuiterContinuationRules(0, decided, pass, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.bidDecidedFlag, 1);
        EXPECT_EQ(strain, c.strain);
    }
}

}  // namespace
