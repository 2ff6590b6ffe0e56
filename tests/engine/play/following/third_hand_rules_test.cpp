// The third-hand rules every role tries before the role's own rule sets.
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/following/following_state.h"
#include "engine/play/following/third_hand_rules.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class ThirdHandRulesTest : public RecordTest {};

// 7NT by South, dummy North. South wins the first three tricks (the heart, club and diamond
// aces) and leads the spade two at the fourth; West follows and North, third, holds the top
// spades of the suit the side is establishing, its plan noted.
TEST_F(ThirdHandRulesTest, GrandSlamUnblockPlaysACardBelowTheTopHonours) {
    const struct {
        const char* name;
        std::string_view deal;
        std::string_view westsSpade;
        bool decides;
        const char* expected;
    } cases[] = {
        {"ace-king-three: the three",
         "N:AK3.987.9873.983 87654.64.JT4.T74 2.AKQJT.AKQ.AKQJ "
         "QJT9.532.652.652",
         "S9", true, "S3"},
        // Nothing below the ace-king to play: the later rules choose.
        {"ace-king doubleton: no card below them",
         "N:AK.9873.9873.983 87654.64.JT4.T74 "
         "2.AKQJT.AKQ.AKQJ QJT93.52.652.652",
         "S3", false, ""},
        {"a bare ace: no card below it",
         "N:A.98763.9873.983 87654.54.JT4.T74 2.AKQJT.AKQ.AKQJ "
         "KQJT93.2.652.652",
         "S3", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kNoSuit, '7');
        ASSERT_TRUE(playTrick({"H2", "H7", "H4", "HA"}));
        ASSERT_TRUE(playTrick({"CA", "C2", "C3", "C4"}));
        ASSERT_TRUE(playTrick({"DA", "D2", "D3", "D4"}));
        ASSERT_TRUE(playCard("S2"));
        ASSERT_TRUE(playCard(c.westsSpade));
        loadSeatToPlay();
        ASSERT_EQ(g.curSeat, kNorth);
        g.establishSuit = kSpades;
        g.chosenSuitMemo = kSpades;
        g.playMemoI = kSpades;
        g.suitChoiceFlags[1] = 1;
        FollowingState s;
        s.trumps = kNoSuit;
        s.led = kSpades;
        s.partner = kSouth;
        s.tricks = 3;
        s.ourLength = 9;
        s.cardsOnTrick = 2;
        PlayContext ctx;
        g.curSuit = kSpades;
        thirdHandEarlyRules(ctx, s);
        EXPECT_EQ(ctx.decided != 0, c.decides);
        if (c.decides) {
            ASSERT_TRUE(cursorCardIsLegal());
            EXPECT_EQ(cursorCardName(), c.expected);
        }
    }
}

}  // namespace
