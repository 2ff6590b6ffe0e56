#include "engine/bidding/responder_rebid/fourth_call_rule_steps.h"

#include <string>
#include <string_view>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class FourthCallRuleStepsTest : public BiddingTest {
protected:
    // Partner opened (our last bid), South answered (saved call A), partner rebid (saved call
    // D, our last call and the current call).
    void auction(std::string_view opening, std::string_view answer, std::string_view rebid) {
        setCall(g.nsLastBid, opening);
        setCall(g.nsSavedCallA, answer);
        setCall(g.nsSavedCallD, rebid);
        setCall(g.nsLastCall, rebid);
        setCurrentCall(rebid);
    }

    Flag gameForcing() {
        char out = 0;
        return ourSideGameForcing(out);
    }
};

// A pass is decided with the contract kept; the higher of two equal long suits is settled at
// the cheapest level, or '0' without such a pair.
TEST_F(FourthCallRuleStepsTest, PassAndEqualLongSuits) {
    Flag decided = 0;
    decidePass(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.keepContractMark, 1);

    ASSERT_TRUE(actWithHand("AK432.QJ432.2.32"));
    decided = 0;
    char strain = kNoStrain;
    g.newBidLevel = '3';
    bidHigherOfEqualLongSuits(decided, strain);
    EXPECT_EQ(strain, 's');
    EXPECT_EQ(g.newBidLevel, '1');
    EXPECT_EQ(g.bidDecidedFlag, 1);
    EXPECT_EQ(decided, 1);

    ASSERT_TRUE(actWithHand("AK5432.QJ43.2.32"));
    bidHigherOfEqualLongSuits(decided, strain);
    EXPECT_EQ(strain, '0');
}

// The fourth suit: marked as forcing (strong mark, asker's letter, alert) for a minor, hearts
// or no suit left, and for spades over a two-level suit or after our jump shift over hearts;
// otherwise the side is released from game forcing.
TEST_F(FourthCallRuleStepsTest, FourthSuitForcing) {
    struct Case {
        std::string_view opening;
        std::string_view answer;
        std::string_view rebid;
        std::string_view savedE;  // a fourth suit named in our saved call E; "" none
        bool jumpShift;           // South's answer was a jump shift
        char strain;
        bool marked;
    };
    const Case cases[] = {
        {"1cN", "1hS", "1sN", "", false, 'd', true},
        {"1cN", "1hS", "1sN", "2dS", false, 'b', true},  // all four named: no strain, marked
        {"1cN", "1dS", "2hN", "", false, 's', true},     // spades over a two-level heart
        {"1cN", "1dS", "1hN", "", false, 's', false},    // spades at the one level
        {"1cN", "1dS", "3hN", "", false, 's', false},
        {"1cN", "2dS", "3hN", "", true, 's', true},  // after our jump shift
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " " + std::string(c.rebid) + " " +
                     std::string(c.savedE));
        SetUp();
        ASSERT_TRUE(actWithHand("AQ32.K32.Q32.K32"));
        auction(c.opening, c.answer, c.rebid);
        setCall(g.nsSavedCallE, c.savedE);
        if (c.jumpShift) setJumpShift('d');
        g.alert4thSuitF = 1;
        setOurSideGameForcing(1);
        const char askerBefore = g.auctionCharD;
        char strain = ' ';
        prepareFourthSuitForcing(strain);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.newBidLevel, '1');
        EXPECT_EQ(ourSideFlagB(), c.marked ? 1 : 0);
        EXPECT_EQ(g.auctionCharD, c.marked ? 'S' : askerBefore);
        EXPECT_EQ(g.callAlertFlags[kAlertFourthSuitForcing], c.marked ? 1 : 0);
        EXPECT_EQ(gameForcing(), c.marked ? 1 : 0);
    }
}

// A new suit of three or more for the jump shift: above our last bid unless it is theirs,
// below it only with four of partner's suit (three when his suit is a major).
TEST_F(FourthCallRuleStepsTest, JumpShiftSuit) {
    struct Case {
        std::string_view hand;
        std::string_view opening;
        std::string_view answer;
        std::string_view rebid;
        std::string_view theirBid;
        char expected;
    };
    const Case cases[] = {
        {"AKQ2.KQ432.32.A2", "1dN", "1hS", "2dN", "", 's'},
        {"AK.KQ432.Q32.A32", "1dN", "1hS", "2dN", "", 'b'},     // two spades: skipped, clubs below
        {"A2.K2.KQ32.AQ432", "1dN", "1sS", "2dN", "", 'c'},     // four diamonds: clubs below
        {"A2.K2.Q32.AKQ432", "1dN", "1sS", "2dN", "", 'b'},     // only three diamonds
        {"K32.AQ32.2.KQ432", "1sN", "1tS", "2sN", "", 'h'},     // partner's major: three do
        {"A2.KQ32.A32.5432", "1cN", "1dS", "2cN", "1hE", 'b'},  // hearts are theirs
        {"A32.KQ32.A2.5432", "1cN", "1dS", "2cN", "1hE", 's'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SetUp();
        ASSERT_TRUE(actWithHand(c.hand));
        auction(c.opening, c.answer, c.rebid);
        setCall(g.ewLastBid, c.theirBid);
        EXPECT_EQ(chooseJumpShiftSuit(), c.expected);
        const bool taken = c.expected != kNoStrain;
        EXPECT_EQ(madeJumpShift(), taken ? 1 : 0);
        EXPECT_EQ(ourSideFlagB(), taken ? 1 : 0);
        char out = 0;
        EXPECT_EQ(ourSideGameForcing(out), taken ? 1 : 0);
    }
}

// The four-card suit of a five-four hand other than partner's last strain.
TEST_F(FourthCallRuleStepsTest, OtherFourCardSuitOfFiveFour) {
    struct Case {
        std::string_view hand;
        std::string_view rebid;
        char expected;
    };
    const Case cases[] = {
        {"A2.KQ432.A432.32", "2cN", 'd'},
        {"A2.KQ432.A432.32", "2dN", '0'},  // the four-card suit is partner's
        {"AQ32.KQ432.32.32", "2cN", 's'},
        {"AQ3.KQ432.432.32", "2cN", '0'},  // no four-card suit
        {"A432.K2.KQ432.32", "2hN", 's'},  // spades before diamonds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastCall, c.rebid);
        EXPECT_EQ(otherFourCardSuitOfFiveFour(), c.expected);
    }
}

// Partner's cue bid skipped the suits between our saved call E and his call: our aces hold them.
TEST_F(FourthCallRuleStepsTest, SkippedSuitAcesHeld) {
    struct Case {
        std::string_view hand;
        std::string_view savedE;
        std::string_view cue;
        bool expected;
    };
    const Case cases[] = {
        {"K432.K32.K32.K32", "3hS", "4sN", true},
        {"K432.K32.K32.K32", "3dS", "4hN", true},
        {"K432.K32.K32.K32", "3dS", "4sN", false},  // the hearts skipped without the ace
        {"K432.A32.K32.K32", "3dS", "4sN", true},
        {"K432.A32.K32.K32", "3cS", "4sN", false},  // both red aces needed
        {"K432.A32.A32.K32", "3cS", "4sN", true},
        {"K432.K32.A32.K32", "3cS", "4hN", true},
        {"K432.K32.K32.K32", "3cS", "4dN", true},
        {"A432.A32.A32.A32", "3sS", "4hN", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::string(c.savedE) + " " + std::string(c.cue));
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsSavedCallE, c.savedE);
        setCall(g.nsLastCall, c.cue);
        EXPECT_EQ(skippedSuitAcesHeld(), c.expected);
    }
}

// The slam try in the agreed strain: the ace ask with the values and the fit, else the level;
// decided in every case, the strong mark unless partner's suit is our first one.
TEST_F(FourthCallRuleStepsTest, SlamTry) {
    struct Case {
        const char* what;
        std::string_view hand;
        char agreed;
        std::string_view answer;  // our saved call A
        std::string_view rebid;   // partner's call, the current call
        std::int32_t combined;
        bool acolHerbert;  // Acol with Herbert negatives after a strong opening
        bool jumpShift;    // our jump shift
        char strain;
        char level;
        bool strongMark;
    };
    constexpr std::string_view kFlat = "KQ2.AK32.A32.432";
    const Case cases[] = {
        {"four spades with the queen and 20 together: 4NT", "KQ32.AK3.A32.432", 's', "1hS", "3sN",
         20, false, false, 't', '4', true},
        {"four spades without the queen: the cheapest level", "AK32.AK3.Q32.432", 's', "1hS", "3sN",
         20, false, false, 's', '1', true},
        {"major with values and partner's good suit: 4NT", kFlat, 's', "1hS", "3sN", 22, false,
         false, 't', '4', true},
        {"a point short: the cheapest level in spades", kFlat, 's', "1hS", "3sN", 21, false, false,
         's', '1', true},
        {"partner's suit is our first suit", kFlat, 's', "1sS", "3sN", 21, false, false, 's', '1',
         false},
        {"hearts over partner's three-level major", kFlat, 'h', "1dS", "3sN", 18, false, false, 'h',
         '1', true},
        {"hearts over partner's three-level minor: five, a jump", kFlat, 'h', "1sS", "3dN", 18,
         false, false, 'h', '5', true},
        {"hearts at the four level: five", kFlat, 'h', "1sS", "4dN", 18, false, false, 'h', '5',
         true},
        {"weak after our jump shift: five", kFlat, 'h', "1sS", "4dN", 12, false, true, 'h', '5',
         true},
        {"weak after our jump shift, Acol and Herbert: cheapest", kFlat, 'h', "1sS", "4dN", 12,
         true, true, 'h', '1', true},
        {"a minor: the cheapest level", kFlat, 'd', "1sS", "3dN", 18, false, false, 'd', '1', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ASSERT_TRUE(actWithHand(c.hand));
        auction("1cN", c.answer, c.rebid);
        g.combinedPoints = c.combined;
        g.nsBlackwood = 1;
        g.nsAcol = c.acolHerbert ? 1 : 0;
        g.nsHerbNeg = c.acolHerbert ? 1 : 0;
        if (c.acolHerbert) setOurStrongOpeningMark();
        if (c.jumpShift) setJumpShift('s');
        char strain = c.agreed;
        Flag decided = 0;
        fourthCallSlamTryRules(strain, decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.newBidLevel, c.level);
        EXPECT_EQ(ourSideFlagB(), c.strongMark ? 1 : 0);
        EXPECT_EQ(ourHighestSuitBid(), c.agreed);
        EXPECT_EQ(ourSideMadeJumpBid(), c.level == '5' && g.callLevel == '3' ? 1 : 0);
    }
}

}  // namespace
