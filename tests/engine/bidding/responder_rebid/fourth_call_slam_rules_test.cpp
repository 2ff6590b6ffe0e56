#include "engine/bidding/responder_rebid/fourth_call_slam_rules.h"

#include <gtest/gtest.h>

#include "tests/engine/bidding/responder_rebid/convention_tail_fixture.h"

namespace {

class FourthCallSlamRulesTest : public ConventionTailTest {
protected:
    // Blackwood is the side's ace ask.
    void SetUp() override {
        ConventionTailTest::SetUp();
        g.nsBlackwood = 1;
    }
    std::string run() {
        fourthCallSlamRules(callChosen_, passWanted_, strain_);
        return outcome();
    }
};

// Partner raised our spades: an ace ask with slam values, a sign-off without them, a cue bid in
// between; his raise to game passed without slam values; his 3NT corrected to our suit.
TEST_F(FourthCallSlamRulesTest, PartnersRaiseOfOurSuit) {
    struct Row {
        const char* why;
        const char* hand;
        std::int32_t combined;
        const char* lastCall;
        const char* expected;
    };
    const Row rows[] = {
        {"three-level raise, 16 points: 4NT", "AKJ87.K5.A43.K52", 16, "3sN", "t@4"},
        {"three-level raise, 14 points, one ace, no trump king: sign off", "AQJ87.K5.Q43.852", 14,
         "3sN", "s@1"},
        {"three-level raise, 15 points and three aces: a cue bid", "AQJ87.A5.Q43.A52", 15, "3sN",
         "c@1"},
        {"raise to game, 14 points: pass", "AKJ87.K5.A43.K52", 14, "4sN", "pass"},
        {"raise to game, 20 points and two aces: 4NT", "AKJ87.K5.A43.K52", 20, "4sN", "t@4"},
        {"3NT with 17 points: our suit", "AKJ87.K5.A43.K52", 17, "3tN", "s@1"},
        {"3NT with 19 points and two aces: Gerber over his notrump", "AKJ87.K5.A43.K52", 19, "3tN",
         "c@4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        southHolds(row.hand, row.combined);
        ourCalls("1sS", "1sS", row.lastCall, 's');
        currentBid(row.lastCall);
        EXPECT_EQ(run(), row.expected);
    }
}

// Partner's new suit: below the three level nothing is decided; at the three level a weak
// holding in it and two aces cue-bid; six cards of it raise a minor to five and make it our
// highest suit, though ours (spades) ranks above it.
TEST_F(FourthCallSlamRulesTest, PartnersNewSuit) {
    struct Row {
        const char* why;
        const char* hand;
        std::int32_t combined;
        const char* lastCall;
        const char* expected;
        char highSuitAfter;
    };
    const Row rows[] = {
        {"two-level new suit: nothing decided", "AKJ87.K5.A43.K52", 18, "2hN", "none", 's'},
        {"three-level clubs, small clubs, two aces: cue bid", "AKJ87.A54.K43.52", 15, "3cN", "h@1",
         's'},
        {"six clubs and one control: five clubs", "Q8754.4.3.AQ8654", 12, "3cN", "c@5", 'c'},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        southHolds(row.hand, row.combined);
        g.nsRkc = 0;
        ourCalls("1sS", "1sS", row.lastCall, 's');
        currentBid(row.lastCall);
        EXPECT_EQ(run(), row.expected);
        EXPECT_EQ(g.sideHighestSuitNamed[1], row.highSuitAfter);
    }
}

// Key-card Blackwood: few controls opposite partner's three-level suit settle in our suit, at
// game with a minimum, at the cheapest level otherwise; without the switch the hand asks.
TEST_F(FourthCallSlamRulesTest, FewControlsOppositePartnersSuitUnderKeyCards) {
    struct Row {
        Flag keyCards;
        std::int32_t combined;
        const char* expected;
    };
    const Row rows[] = {{1, 14, "s@4"}, {1, 17, "s@1"}, {0, 17, "t@4"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.combined);
        southHolds("KQJ87.K54.Q43.A5", row.combined);
        g.nsRkc = row.keyCards;
        ourCalls("1sS", "1sS", "3dN", 's');
        currentBid("3dN");
        EXPECT_EQ(run(), row.expected);
    }
}

}  // namespace
