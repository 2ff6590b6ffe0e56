#include "engine/bidding/responder_rebid/fourth_call_suit_choice.h"

#include <gtest/gtest.h>

#include "tests/engine/bidding/responder_rebid/convention_tail_fixture.h"

namespace {

class FourthCallSuitChoiceTest : public ConventionTailTest {
protected:
    std::string run() {
        fourthCallSuitChoiceRules(callChosen_, passWanted_, strain_);
        return outcome();
    }
};

// Partner's notrump: 3NT stands; a natural 2NT is raised with eight points and no void, but
// under jump-to-game treatment the same ten-point hand is left to the caller.
TEST_F(FourthCallSuitChoiceTest, PartnersNotrump) {
    struct Row {
        const char* why;
        const char* hand;
        const char* lastCall;
        Flag jumpToGame;
        const char* expected;
    };
    const Row rows[] = {
        {"3NT stands", "K8.K54.Q743.Q765", "3tN", 0, "pass"},
        {"natural 2NT, ten points: 3NT", "K8.K54.Q743.Q765", "2tN", 0, "t@1"},
        {"natural 2NT, a void: a six-card minor", "87..K8765.KJ6543", "2tN", 0, "c@1"},
        {"natural 2NT, a void: a six-card major with the ten second", "87.QT8765..J6543", "2tN",
         0, "h@1"},
        {"natural 2NT, no void: a six-card major is passed", "87.QT8765.J.J654", "2tN", 0,
         "pass"},
        {"2NT under jump-to-game, ten points: left to the caller", "K8.K54.Q743.Q765", "2tN", 1,
         "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        southHolds(row.hand, 20);
        g.nsJtb = row.jumpToGame;
        ourCalls("1cN", "1sS", row.lastCall, 's');
        currentBid(row.lastCall);
        EXPECT_EQ(run(), row.expected);
    }
}

// Partner's hearts after our spades: a weak hand passes with a singleton spade and three
// hearts, raises with four hearts and ten combined points; a sound hand with four hearts
// raises, and passes a minimum.
TEST_F(FourthCallSuitChoiceTest, PartnersHeartsAfterOurSpades) {
    struct Row {
        const char* why;
        const char* hand;
        std::int32_t combined;
        const char* expected;
    };
    const Row rows[] = {
        {"weak, singleton spade, three hearts: pass", "8.K54.Q8743.J652", 8, "pass"},
        {"weak, four hearts, ten combined: hearts", "82.K542.Q874.J65", 10, "h@1"},
        {"sound, four hearts: hearts at the cheapest", "82.KJ42.AQ74.J65", 14, "h@1"},
        {"sound, four hearts, a bare minimum combined: pass", "82.KJ42.AQ74.J65", 9, "pass"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        southHolds(row.hand, row.combined);
        ourCalls("1cN", "1sS", "2hN", 's');
        currentBid("2hN");
        EXPECT_EQ(run(), row.expected);
    }
}

// Partner's repeat of our suit: a pass after his simple preference, a jump to game with three
// cards and a sound hand, and nothing at all after his jump shift.
TEST_F(FourthCallSuitChoiceTest, PartnersRepeatOfOurSuitAndHisJumpShift) {
    southHolds("KJ8.AQ54.Q743.J5", 14);
    ourCalls("1sS", "2sN", "2sN", 's');
    currentBid("2sN");
    EXPECT_EQ(run(), "s@4");
    EXPECT_EQ(g.sideFlagE[1], 1);  // the jump to game is marked

    southHolds("K8.Q654.Q743.J52", 8);
    ourCalls("1sS", "2sN", "2sN", 's');
    currentBid("2sN");
    EXPECT_EQ(run(), "pass");

    southHolds("KJ8.AQ54.Q743.J5", 14);
    ourCalls("1sS", "1sS", "3hN", 's');
    g.seatFlagG[1] = 1;  // North's jump shift
    currentBid("3hN");
    EXPECT_EQ(run(), "none");
}

// Partner's two clubs after our spades with a weak doubleton spade: back to spades, marked as
// decided, with under ten combined points; a pass with ten or eleven; spades again with more.
TEST_F(FourthCallSuitChoiceTest, WeakHandOverPartnersTwoClubs) {
    struct Row {
        std::int32_t combined;
        const char* expected;
        Flag marked;
    };
    const Row rows[] = {{8, "s@1", 1}, {11, "pass", 0}, {13, "s@1", 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.combined);
        southHolds("K8.Q654.J743.Q52", row.combined);
        g.bidDecidedFlag = 0;
        ourCalls("1sS", "1sS", "2cN", 's');
        currentBid("2cN");
        EXPECT_EQ(run(), row.expected);
        EXPECT_EQ(g.bidDecidedFlag, row.marked);
    }
}

// Partner's two clubs after our hearts with a balanced ten, three suits stopped and four clubs:
// 2NT.
TEST_F(FourthCallSuitChoiceTest, BalancedTenOverPartnersTwoClubsBidsNotrump) {
    southHolds("KJ8.Q5.Q743.Q652", 20);
    ourCalls("1hS", "1hS", "2cN", 'h');
    currentBid("2cN");
    EXPECT_EQ(run(), "t@1");
}

}  // namespace
