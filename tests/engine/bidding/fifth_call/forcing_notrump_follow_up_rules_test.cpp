#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/bidding/fifth_call/forcing_notrump_follow_up_rules.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_early_fixture.h"

namespace {

class ForcingNotrumpFollowUpTest : public FifthCallEarlyTest {
protected:
    // The choice as the level and strain ("1h", "4s"), "pass", or "none".
    std::string choose() {
        Flag decided = 0;
        Flag pass = 0;
        char strain = kNoStrain;
        forcingNotrumpFollowUpRules(decided, pass, strain);
        if (decided) return std::string{g.newBidLevel, strain};
        return pass ? "pass" : "none";
    }
};

// We opened 1S, partner answered a forcing 1NT, we rebid our second suit and partner chose:
// his preference to spades after our hearts is passed with a minimum, left for five hearts or
// for spades again with six; a 5-4 with 15 and no shortness bids notrump; partner's new major
// with a singleton in it brings our spades back; his new suit with our 16 HCP and the unbid
// suit stopped is notrump, a jump with 19; his raise of our rebid spades is game with six.
TEST_F(ForcingNotrumpFollowUpTest, AfterOurSpadesAndPartnersForcingNotrump) {
    struct Row {
        const char* hand;
        const char* savedD;
        const char* lastCall;
        std::int32_t combined;
        const char* expected;
    };
    const Row rows[] = {
        {"KQ932.AJ32.32.32", "2hS", "2sN", 15, "pass"},  // 3a: a minimum
        {"KQ932.AJ932.32.2", "2hS", "2sN", 15, "1h"},    // 3b: five hearts
        {"AKQ932.AJ3.32.32", "2hS", "2sN", 15, "1s"},    // 3c: six spades
        {"AKQ93.KQ32.K3.32", "2hS", "2sN", 19, "1t"},    // rule 2: 17 HCP 5-4-2-2
        {"AKJ932.2.KQ32.32", "2cS", "2hN", 15, "1s"},    // rule 4: a singleton in his hearts
        {"AKJ93.32.AKQ3.K2", "2dS", "2hN", 20, "3t"},    // 11a: 20 HCP, a jump
        {"AKJ93.32.AK32.Q2", "2dS", "2hN", 20, "1t"},    // 11a: 17 HCP
        {"AKJ932.K32.K32.2", "2sS", "3sN", 16, "4s"},    // rule 7: game with six
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, row.combined);
        g.nsForcing1NT = 1;
        ourCalls("1tN", "1sS", row.lastCall, row.savedD, 'b');
        currentBid(row.lastCall);
        EXPECT_EQ(choose(), row.expected);
    }
}

// We opened 1H, rebid 2D over partner's forcing 1NT, and partner jumped back to 3H: hearts are
// agreed. From 16 points together the preference after the jump leaves the call to the caller's
// later rules; one point less and the hearts are bid here, at the cheapest level (game).
TEST_F(ForcingNotrumpFollowUpTest, JumpPreferenceAtSixteenTogether) {
    const std::pair<std::int32_t, const char*> rows[] = {{15, "1h"}, {16, "none"}};
    for (const auto& [combined, expected] : rows) {
        SCOPED_TRACE(combined);
        southHolds("AQ6.QT864.AJ6.63", combined);
        g.nsForcing1NT = 1;
        ourCalls("1tN", "1hS", "3hN", "2dS", 'h');
        setOurJumpBid();
        currentBid("3hN");
        EXPECT_EQ(choose(), expected);
    }
}

// The minimum six-card suit whose shortness is a poor honour does not jump to game after
// partner's raise (rule 7's exception); the suit finder looks at diamonds before clubs.
TEST_F(ForcingNotrumpFollowUpTest, MinimumSixAndTheGoodFourCardSuitFinder) {
    southHolds("QJ9832.K32.Q32.K", 15);
    g.nsForcing1NT = 1;
    ourCalls("1tN", "1sS", "3sN", "2sS", 'b');
    currentBid("3sN");
    EXPECT_NE(choose(), "4s");

    southHolds("A2.32.KJ32.AJ432");
    EXPECT_EQ(firstUnbidGoodFourCardSuit(), 'd');
    southHolds("A2.32.K532.AJ432");
    EXPECT_EQ(firstUnbidGoodFourCardSuit(), 'c');
}

// An equal two-suiter over partner's new suit whose five-card suits are all named leaves rule
// 33 without a strain to bid: the rule does not choose and the rules end in the pass.
TEST_F(ForcingNotrumpFollowUpTest, EqualTwoSuiterWithNoUnbidSuitPasses) {
    southHolds("AKQ93.AKQ92.32.2", 16);
    g.nsForcing1NT = 1;
    ourCalls("1tN", "1sS", "3dN", "2hS", 'b');
    theirCalls("2hE");
    currentBid("3dN");
    EXPECT_EQ(choose(), "pass");
}

}  // namespace
