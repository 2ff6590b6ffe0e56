// Ruffing when void: a low ruff when nobody has ruffed, the lowest trump that over-ruffs an
// opponent's ruff, and the test of a suit wholly under the partnership's control.
#include <string_view>

#include "engine/core/global.h"
#include "engine/game/play_sequencer.h"
#include "engine/play/following/ruff_when_void.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class RuffWhenVoidTest : public RecordTest {};

// 4H by South. West leads a spade that South ruffs; South then cashes the diamond ace and
// West follows. East holds A-J-4 of hearts and no diamond.
constexpr std::string_view kRuffingDeal =
    "N:432.6532..QJT987 AKQJT.AJ4..AK654 .KQT987.AKQJT98. 98765..765432.32";

TEST_F(RuffWhenVoidTest, FourthHandRuffsLowOrOverruffsCheaply) {
    const struct {
        const char* name;
        const char* north;  // North's card to the diamond
        const char* expected;
    } cases[] = {
        {"North discards: ruff with the four", "C7", "H4"},
        {"North ruffs with the five: over-ruff with the jack", "H5", "HJ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kRuffingDeal));
        startPlayForTest(kSouth, kHearts, '4');
        ASSERT_TRUE(playTrick({"S5", "S2", "ST", "H7"}));
        ASSERT_TRUE(playCard("DA"));
        ASSERT_TRUE(playCard("D2"));
        ASSERT_TRUE(playCard(c.north));
        loadSeatToPlay();
        g.curSuit = kDiamonds;
        Flag decided = 0;
        ruffWhenVoid(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(cursorCardName(), c.expected);
        EXPECT_EQ(g.trickWinningCard.seat, kEast);
    }
}

TEST_F(RuffWhenVoidTest, ControlOfAnotherSuit) {
    // 3NT by South; West leads the heart ace. East's club ace with West's clubs behind it
    // controls clubs; West's only ace is in the suit led, so West controls nothing else.
    const struct {
        Seat seat;
        bool expected;
    } cases[] = {{kEast, true}, {kWest, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seat);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
        startPlayForTest(kSouth, kNoSuit, '3');
        ASSERT_TRUE(playCard("HA"));
        if (c.seat == kEast) {
            loadEastQuietly();
        } else {
            loadWestQuietly();
        }
        const Suit before = g.curSuit;
        EXPECT_EQ(otherSuitUnderControl(), c.expected);
        EXPECT_EQ(g.curSuit, before);
    }
}

}  // namespace
