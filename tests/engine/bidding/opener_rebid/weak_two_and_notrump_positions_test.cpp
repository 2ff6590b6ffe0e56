#include <string>
#include <vector>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/opener_rebid/late_block_fixture.h"

namespace {

using WeakTwoAndNotrumpPositionsTest = LateBlockTest;

// Our 1D raised to 2D, every suit stopped and the hand flat: 3NT with 19 HCP (the jump-shift
// mark, from the two level); with 17 HCP only under inverted minor raises, else the call goes
// on to the later blocks.
TEST_F(WeakTwoAndNotrumpPositionsTest, BalancedMinorOpenerBidsThreeNotrump) {
    struct Case {
        std::string why;
        std::string north;
        Flag invertedMinors;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"19 HCP", "AQ2.KJ3.AQ32.K32 - - -", 0, "=3t"},
        {"17 HCP with inverted minors", "AQ2.KJ3.AJ32.Q32 - - -", 1, "=3t"},
        {"17 HCP without them", "AQ2.KJ3.AJ32.Q32 - - -", 0, "minor-raises"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        g.seatFlagG = {};
        EXPECT_EQ(northBlock(weakTwoAndNotrumpPositions, c.north, kNorth, {"1d", "P", "2d", "P"},
                             'd', [&] { g.nsZelInvMinorR = c.invertedMinors; }),
                  c.expected)
            << history();
        EXPECT_EQ(madeJumpShift(), c.expected == "=3t" ? 1 : 0);
    }
}

// Our strong 2C, their game passed round by partner: a seven-card suit headed by the queen
// third is bid over their four-level game; over their six-level slam the call is a pass.
TEST_F(WeakTwoAndNotrumpPositionsTest, StrongTwoOpenerOverTheirGame) {
    const auto strongTwo = [this] { g.nsStrongOpeningMark = 1; };
    EXPECT_EQ(northBlock(weakTwoAndNotrumpPositions, "A2.AKQ5432.AK2.2 - - -", kNorth,
                         {"2c", "4s", "P", "P"}, 'c', strongTwo),
              "=1h")
        << history();
    EXPECT_EQ(northBlock(weakTwoAndNotrumpPositions, "A2.AKQ5432.AK2.2 - - -", kNorth,
                         {"2c", "6s", "P", "P"}, 'c', strongTwo),
              "P")
        << history();
    // Our own heart game doubled and passed round by partner, the opponents with no bid of
    // their own: nothing of theirs to outbid, so the game stands.
    EXPECT_EQ(northBlock(weakTwoAndNotrumpPositions, "A2.AKQ5432.AK2.2 - - -", kNorth,
                         {"2c", "P", "2d", "P", "4h", "P", "P", "X"}, 'h', strongTwo),
              "P")
        << history();
}

// Two equal five-card majors after partner's 2C: the two-suited hands take the call.
TEST_F(WeakTwoAndNotrumpPositionsTest, TwoSuitedHandsGoOn) {
    EXPECT_EQ(northBlock(weakTwoAndNotrumpPositions, "AQ432.KQ432.2.32 - - -", kNorth,
                         {"1s", "P", "2c", "P"}, 's'),
              "two-suited")
        << history();
}

// Our strong 2C answered by partner's negative 2D: the strong-two rebid rules choose the
// rebid (six spades: the suit), before the notrump rule.
TEST_F(WeakTwoAndNotrumpPositionsTest, StrongTwoOpenerRebidsByTheStrongTwoRules) {
    const auto strongTwo = [this] { g.nsStrongOpeningMark = 1; };
    EXPECT_EQ(northBlock(weakTwoAndNotrumpPositions, "AKQJ32.AK2.A2.K2 - - -", kNorth,
                         {"2c", "P", "2d", "P"}, 'c', strongTwo),
              "=1s")
        << history();
}

}  // namespace

namespace {

// Rule 1: partner's 4NT over their four-level call is answered by the Blackwood steps (no
// ace: 5C) only while he is on record as the 4NT asker; a 4NT of his not recorded as an ask is
// no ace ask, and the call goes on to the later rules (here W.7 shows the diamond stopper at the
// cheapest level, 5D, where the step would have shown aces nobody asked for).
TEST_F(WeakTwoAndNotrumpPositionsTest, PartnersFourNotrumpOverTheirFourLevelCall) {
    for (const char asker : {'S', kNoStrain}) {
        SCOPED_TRACE(std::string("asker ") + asker);
        EXPECT_EQ(northBlock(weakTwoAndNotrumpPositions, "32.KQJ943.KQ2.32 - - -", kNorth,
                             {"1h", "4s", "4t", "P"}, 'h',
                             [&] {
                                 g.nsBlackwood = 1;
                                 g.nsRkc = 0;
                                 g.nsTwoWeakBid = 1;
                                 g.ewSideMarkF = 1;  // their weak twos
                                 g.auctionLetterPair[2] = asker;
                             }),
                  asker == 'S' ? "=5c" : "=1d")
            << history();
    }
}

}  // namespace
