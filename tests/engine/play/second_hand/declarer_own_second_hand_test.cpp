// Declarer's own second hand: East declares, South (East's left-hand opponent) leads, and
// East's card comes from declarer's own rules.
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/valuation.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/second_hand/declarer_own_second_hand.h"
#include "engine/play/support/combined_lengths.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class DeclarerOwnSecondHandTest : public RecordTest {
protected:
    // East's turn as the play sets it up, then declarer's own rules.
    PlayContext runEast(Suit led) {
        playAsSeat(kEast);
        loadHandForEvaluation();
        countDealtSuitLengths();
        recountActingHand();
        computeCombinedSuitLengths();
        g.curSuit = led;
        refreshEastWestCardChoice(false);
        g.curSuit = led;
        PlayContext ctx;
        eastWestDeclarerOwnSecondHand(ctx);
        return ctx;
    }
};

// 3NT by East. East holds A-Q-7-6 of spades over dummy's 5-3-2, the king out.
constexpr const char* kAceQueenFourth =
    "N:KJ98.QJ43.J98.T9 AQ76.AK6.AKQ.J32 T4.T98.T32.87654 532.752.7654.AKQ";

// The master with the queen beside it: the queen over a ten (the finesse of the tenace), the
// ace over a low card; a remembered plan to play low in the suit comes first, except at the
// Basic level.
TEST_F(DeclarerOwnSecondHandTest, TenaceOverTheCardLed) {
    const struct {
        const char* name;
        const char* lead;
        bool rememberedLow;
        bool basic;
        const char* expected;
    } cases[] = {
        {"the ten led: the queen", "ST", false, false, "SQ"},
        {"the four led: the ace", "S4", false, false, "SA"},
        {"a plan to play low: the six", "ST", true, false, "S6"},
        {"the plan is not read at the Basic level", "ST", true, true, "SQ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kAceQueenFourth));
        startPlayForTest(kEast, kNoSuit, '3');
        g.levelAdvanced = 0;
        g.levelBasic = c.basic ? 1 : 0;
        ASSERT_TRUE(playCard(c.lead));
        if (c.rememberedLow) {
            g.ewPlayPair[1] = kSpades;
            g.ewPlayPair[2] = kEast;
        }
        const PlayContext ctx = runEast(kSpades);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// 4H by East, void in spades, dummy with four low spades: South's king of spades is ruffed.
constexpr const char* kVoidInSpades =
    "N:A432.54.QJT9.JT9 .AKQJ9.AK32.5432 KQJT9.32.876.876 8765.T876.54.AKQ";

TEST_F(DeclarerOwnSecondHandTest, HonourLedIntoTheVoidIsRuffed) {
    resetSharedGlobalForTests();
    ASSERT_TRUE(dealFromPbn(kVoidInSpades));
    startPlayForTest(kEast, kHearts, '4');
    g.levelAdvanced = 0;
    g.levelBasic = 0;
    g.trumpSafetyFlag = 0;
    ASSERT_TRUE(playCard("SK"));
    const PlayContext ctx = runEast(kSpades);
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_TRUE(cursorCardIsLegal());
}

}  // namespace
