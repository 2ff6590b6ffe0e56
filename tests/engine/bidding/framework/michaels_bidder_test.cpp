// The Michaels bidder's next call: East opened, South cue-bid East's suit and North answered;
// South's hand in PBN (spades.hearts.diamonds.clubs), its points set by each case.
#include "engine/bidding/framework/michaels_bidder.h"

#include <string>
#include <vector>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// Checks michaelsContinuationRules, which picks South's next call once North has answered his cue
// bid. A case loads the hand, calls answered() to write East's opening, North's answer and the
// current call into g, sets strength figures where it needs them, and then calls run(). The result
// is read from decided, pass and strain, and from g.newBidLevel, which answered() has put at '1'.
// The rule may also leave the turn undecided and change just the level.
class MichaelsBidderTest : public BiddingTest {
protected:
    void answered(std::string_view opening, std::string_view answer, std::string_view current) {
        setCall(g.ewLastBid, opening);
        g.ewLastBidStrain = opening[1];
        setCall(g.nsLastCall, answer);
        setCall(g.nsLastBid, answer);
        setCurrentCall(current);
        g.newBidLevel = '1';
    }
    // Resetting the three outputs here lets one test run several cases. g is not reset, so the
    // hand, answered() and any points must come first.
    void run() {
        decided = 0;
        pass = 0;
        strain = 'b';
        michaelsContinuationRules(decided, pass, strain);
    }
    Flag decided = 0;
    Flag pass = 0;
    char strain = 'b';
};

TEST_F(MichaelsBidderTest, StepAnswersToPartnersTwoNotrumpOverTheirMinor) {
    struct Case {
        const char* name;
        const char* hand;
        std::int32_t hcp;
        char strain;
    };
    // The first two hands are the same, so the step from hearts to spades comes from hcp alone, 8
    // against 9. The third hand ends in a dot with nothing after it, a club void: 6 + 5 + 2 + 0 =
    // 13 cards.
    const std::vector<Case> cases = {
        {"five-five, 8 points: hearts", "KQ432.J5432.32.2", 8, 'h'},
        {"five-five, 9 points: spades", "KQ432.J5432.32.2", 9, 's'},
        {"six-five with a five-card major: notrump", "KQ5432.J5432.32.", 9, 't'},
        {"four spades and five hearts: diamonds", "KQ43.J5432.32.32", 9, 'd'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        answered("1dE", "2tN", "2tN");
        g.bidderHcp = c.hcp;
        run();
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(pass, 0);
        EXPECT_EQ(strain, c.strain);
    }
}

TEST_F(MichaelsBidderTest, PartnersThreeNotrumpIsPassedWithBothFlags) {
    ASSERT_TRUE(actWithHand("KQ432.J5432.32.2"));
    answered("1dE", "3tN", "3tN");
    run();
    EXPECT_EQ(decided, 1);
    // The pass is itself the decision, so both flags are up; when both stay 0, as in the six-level
    // test below, nothing has been decided.
    EXPECT_EQ(pass, 1);
}

TEST_F(MichaelsBidderTest, PlainMichaelsOverTheirMajorShowsTheMinorAtThreeOrFour) {
    struct Case {
        const char* name;
        std::int32_t points;
        char level;
        bool jumpShift;
    };
    const std::vector<Case> cases = {
        {"fewer than 16 points: three diamonds", 12, '3', false},
        {"16 points: a jump to four diamonds", 16, '4', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand("KQ432.2.KJ432.32"));
        // The same 2NT answer as in the step test, but over 1H: the suit East opened makes South
        // name his real minor instead of a coded step.
        answered("1hE", "2tN", "2tN");
        g.bidderPoints = c.points;
        run();
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, 'd');
        EXPECT_EQ(g.newBidLevel, c.level);
        // 3D is the cheapest diamond bid over 2NT, so 4D alone counts as a jump.
        EXPECT_EQ(madeJumpShift() != 0, c.jumpShift);
        EXPECT_EQ(g.bidDecidedFlag, 1);
    }
}

TEST_F(MichaelsBidderTest, NineTrumpsAndFourAcesSetTheSixLevelOnly) {
    ASSERT_TRUE(actWithHand("AKQJ65432.A.A.A2"));
    answered("1dE", "4sN", "4sN");
    run();
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(pass, 0);
    EXPECT_EQ(strain, 'b');
    // The level goes from '1' to '6' while strain is still 'b', so a changed newBidLevel does not
    // by itself show that a bid was chosen.
    EXPECT_EQ(g.newBidLevel, '6');
}

TEST_F(MichaelsBidderTest, StrongHandAnswersPartnersCueBidOfTheirMinorWithItsBetterMajor) {
    // Three losers, no singleton and no seven-card suit: partner's 3D (their suit) asks for the
    // major; the five spades are bid, at four as a jump shift with the values.
    ASSERT_TRUE(actWithHand("AKQJ3.AKQ2.A2.32"));
    answered("1dE", "3dN", "3dN");
    g.combinedPoints = 20;
    run();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(pass, 0);
    EXPECT_EQ(strain, 's');
    EXPECT_EQ(g.newBidLevel, '4');
    EXPECT_NE(madeJumpShift(), 0);
}

}  // namespace
