#include <string>
#include <vector>

#include "engine/core/auction_passes.h"
#include "tests/engine/bidding/opener_rebid/third_call_fixture.h"

namespace {

// Their notrump over our suit; East's side holds the seat mark of the opponents' bid, and the
// level is not Basic.
class RebidOverTheirNotrumpTest : public ThirdCallTest {
protected:
    std::string rebid(const std::string& hands, const std::vector<std::string>& auction,
                      char ourSuit, const std::function<void()>& more = {}) {
        return northThirdCall(hands, kNorth, auction, ourSuit, [&] {
            g.sideSeatLetterMark[2] = 'E';
            g.levelBasic = 0;
            if (more) more();
        });
    }
};

// Partner's game in our spades over their unusual 2NT, with a void, two aces, the king of
// spades and 21 HCP: the grand slam force, its alert only with the switch on.
TEST_F(RebidOverTheirNotrumpTest, GrandSlamForceOverTheirTwoNotrump) {
    for (const Flag alertSwitch : {Flag{1}, Flag{0}}) {
        SCOPED_TRACE(alertSwitch);
        EXPECT_EQ(rebid("AKQ432.AK32.KQ2. - JT98.QJ4.A43.AJ3 -", {"1s", "2t", "4s", "P"}, 's',
                        [&] { g.alert5NTGrandSlamF = alertSwitch; }),
                  "5t")
            << history();
        EXPECT_EQ(g.grandSlamForceLetter(), 'N');
        EXPECT_EQ(g.callAlertFlags[kAlertGrandSlamForce], alertSwitch);
    }
}

// The same with a singleton club instead of the void: the ace ask, 4NT with Blackwood.
TEST_F(RebidOverTheirNotrumpTest, AceAskWithASingleton) {
    EXPECT_EQ(rebid("AKQ43.AK32.KQ2.2 - JT98.QJ4.A43.AJ3 -", {"1s", "2t", "4s", "P"}, 's',
                    [this] { g.nsBlackwood = 1; }),
              "4t")
        << history();
    EXPECT_EQ(g.grandSlamForceLetter(), kUnset);
}

// Their 3NT over our club opening: partner's diamonds ask for a major, spades with the queen
// third; with partner passing and no slam values their contract is doubled.
TEST_F(RebidOverTheirNotrumpTest, TheirThreeNotrumpOverOurMinor) {
    EXPECT_EQ(rebid("AKQ2.432.K2.Q432 - 5.J87.AQJ987.K65 -", {"1c", "3t", "4d", "P"}, 'c'), "4s")
        << history();
    EXPECT_EQ(rebid("AKQJ32.AKQ2.A2.2 - - -", {"1c", "3t", "P", "P"}, 'c'), "Db") << history();
    EXPECT_TRUE(hasDoubled());
}

// Partner's 2H over their 1NT with no fit and no rule of the block fitting: the overcall rules
// make the call (here a pass).
TEST_F(RebidOverTheirNotrumpTest, OvercallRulesCloseTheBlock) {
    EXPECT_EQ(rebid("AKJ432.K2.K32.32 - 5.AQJ987.Q54.K54 -", {"1s", "1t", "2h", "P"}, 's'), "P")
        << history();
}

}  // namespace
