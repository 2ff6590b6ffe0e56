// Declarer (West) third to dummy's heart, both hands out of hearts, with a discard planned
// from a suit West no longer holds: the discard rule ends the rules without a card and the
// closing steps choose, leaving the ruffing-plan flag as it stood.
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/following/east_west_card.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// 4S by West, dummy East. West: ten spades to the jack and three low hearts; East: the top
// hearts, four top diamonds and six top clubs. Dummy wins the diamond lead and cashes two
// hearts (West throwing a heart on the diamond), then leads the queen of hearts.
constexpr std::string_view kDeal =
    "N:AK.JT98.T987.876 .AKQ.AKQJ.AKQJT9 Q.762.65432.5432 JT98765432.543..";

class DeclarerThirdDiscardEndingTest : public RecordTest {};

TEST_F(DeclarerThirdDiscardEndingTest, DiscardFromANotedSuitNotHeldEndsTheRules) {
    ASSERT_TRUE(dealFromPbn(kDeal));
    startPlayForTest(kWest, kSpades, '4');
    ASSERT_TRUE(playTrick({"DT", "DA", "D2", "H3"}));
    ASSERT_TRUE(playTrick({"HA", "H2", "H4", "H8"}));
    ASSERT_TRUE(playTrick({"HK", "H6", "H5", "H9"}));
    ASSERT_TRUE(playCard("HQ"));
    ASSERT_TRUE(playCard("H7"));
    loadSeatToPlay();
    ASSERT_EQ(g.curSeat, kWest);
    g.planMemoD[1] = kClubs;
    g.planMemoD[2] = kWest;
    g.suitChoiceFlags[1] = 1;
    g.planSuit = kHearts;
    g.planSeat = kEast;
    g.planFlag = 0;
    g.playRuleFlagA = 1;
    playEastWestCard();
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "S2");
    EXPECT_EQ(g.playRuleFlagA, 1);
}

}  // namespace
