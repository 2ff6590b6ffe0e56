#include <string>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/opener_rebid/third_call_fixture.h"

namespace {

using NewSuitsAndTwoLevelGateTest = ThirdCallTest;

// Six diamonds and five hearts after partner's 1S: the reverse into hearts at the cheapest
// level; its meaning is noted either way, the alert only with the switch on.
TEST_F(NewSuitsAndTwoLevelGateTest, ReverseWithItsAlert) {
    for (const Flag alertSwitch : {Flag{1}, Flag{0}}) {
        SCOPED_TRACE(alertSwitch);
        EXPECT_EQ(northThirdCall("A.AKJ32.AKJ432.2 - QT9876.Q4.Q5.K54 -", kNorth,
                                 {"1d", "P", "1s", "P"}, 'b',
                                 [&] { g.alertReverse = alertSwitch; }),
                  "2h")
            << history();
        EXPECT_EQ(g.userCallMeaningA, 1);
        EXPECT_EQ(g.callAlertFlags[kAlertReverseBid], alertSwitch);
    }
}

// Six spades, five hearts and 22 HCP after partner's 1NT: the game-forcing jump shift.
TEST_F(NewSuitsAndTwoLevelGateTest, JumpShiftWithAStrongTwoSuiter) {
    EXPECT_EQ(northThirdCall("AKQJ32.AKJ32.A2. - T9.Q4.KQJ543.K54 -", kNorth,
                             {"1s", "P", "1t", "P"}, 'b'),
              "3h")
        << history();
    EXPECT_EQ(madeJumpShift(), 1);
    char forcing = 0;
    EXPECT_EQ(ourSideGameForcing(forcing), 1);
}

}  // namespace
