#include <gtest/gtest.h>

#include "tests/engine/bidding/responder_rebid/convention_rules_fixture.h"

namespace {

class FourthCallConventionRulesTest : public ConventionRulesTest {};

// After our double partner answered low: a four-card major with 7 points counting shortness in
// their suit; spades with both majors.
TEST_F(FourthCallConventionRulesTest, MajorAfterOurDoubleNeedsSevenPointsAndPrefersSpades) {
    struct Row {
        const char* hand;
        const char* expected;
    };
    const Row rows[] = {
        {"KJ85.QJ73.84.K52", "2s"},    // both majors: spades
        {"K5.QJ73.843.K852", "2h"},    // hearts only
        {"8532.7432.843.J2", "none"},  // a four-card major but one point
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 20);
        ourCalls("1hN", "1hN", "1hD", 'h');
        theirCalls("2dW", "2dW");
        g.sideSeatLetterMark[1] = 'S';
        g.nsBidRuleMark = 1;
        currentBid("2dW");
        EXPECT_EQ(runBlock(), row.expected);
        EXPECT_EQ(decided_, std::string(row.expected) != "none");
    }
}

// Partner opened 1NT and bid five of our suit after our splinter: the raise to six needs the
// values his range leaves.
TEST_F(FourthCallConventionRulesTest, RaiseOfPartnersFiveLevelBidFollowsHisNotrumpRange) {
    struct Row {
        std::int32_t combined;
        Flag weak, strong, stronger;  // 12-14, 15-17, 16-18
        const char* expected;
    };
    const Row rows[] = {
        {20, 1, 0, 0, "6h"},   {17, 0, 1, 0, "6h"}, {19, 0, 0, 1, "6h"},
        {17, 1, 0, 0, "none"}, {16, 0, 0, 1, "6h"}, {16, 0, 1, 0, "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.combined);
        southHolds("A5.KQJ87.8.AQ752", row.combined);
        g.nsT12To14 = row.weak;
        g.nsT15To17 = row.strong;
        g.nsT16To18 = row.stronger;
        ourCalls("4dS", "1tN", "5hN", 'h');
        g.auctionLetters[3] = 'S';
        currentBid("5hN");
        EXPECT_EQ(runBlock(), row.expected);
    }
}

// Opposite partner's high new suit with at most one ace: no slam interest; the side stops, the
// block's decision left to the pass.
TEST_F(FourthCallConventionRulesTest, NoSlamInterestWithOneAceWantsThePass) {
    struct Row {
        const char* hand;
        const char* expected;
    };
    const Row rows[] = {
        {"KQJ87.A5.8532.Q7", "pass"},  // one ace
        {"KQJ87.A5.A532.Q7", "none"},  // two aces: the rule does not apply
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 24);
        ourCalls("1sS", "3dN", "3dN", 's');
        currentBid("3dN");
        EXPECT_EQ(runBlock(), row.expected);
        EXPECT_EQ(decided_, 0);
    }
}

// When the main list finds nothing the tail still acts: a balanced twenty with every suit
// stopped bids 6NT over partner's 1NT; nineteen leaves the block undecided.
TEST_F(FourthCallConventionRulesTest, TheTailActsWhenTheMainListFindsNothing) {
    struct Row {
        const char* hand;
        const char* expected;
    };
    const Row rows[] = {
        {"AQ8.KQ5.AJ43.KJ5", "6t"},    // twenty, all suits stopped
        {"AQ8.KQ5.AJ43.QJ5", "none"},  // nineteen
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 33);
        g.bidderPoints = g.bidderHcp;
        ourCalls("1cN", "1tN", "1tN", 'c');
        currentBid("1tN");
        EXPECT_EQ(runBlock(), row.expected);
        EXPECT_EQ(decided_, std::string(row.expected) == "6t");
    }
}

}  // namespace

// We opened 1H, partner raised and then tried 3D for help in diamonds: through the whole block
// the answer is game with the king doubleton there and three hearts with J-x-x.
TEST_F(FourthCallConventionRulesTest, PartnersHelpSuitTryIsAnsweredThroughTheBlock) {
    struct Row {
        const char* hand;
        const char* expected;
    };
    const Row rows[] = {
        {"K32.AQJ43.K2.432", "4h"},
        {"K32.AQJ43.J32.32", "3h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 12);
        g.nsHelpSuitG = 1;
        ourCalls("1hS", "2hN", "3dN", 'h');
        currentBid("3dN");
        EXPECT_EQ(runBlock(), row.expected);
        EXPECT_EQ(decided_, 1);
    }
}
