// The declaring side's rules for the time to draw trumps. South declares, North is dummy.
#include "engine/play/declarer_card/draw_trumps_rules.h"

#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/play_cursor.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

using DeclarerDrawTrumpsTimeTest = RecordTest;

TEST_F(DeclarerDrawTrumpsTimeTest, WhileDrawingTheSuitNamedAfterTheCardChoiceIsGivenUpWhenPartnerIsVoid) {
    // Six spades by South on nine trumps, the slam planned through South's A-K-Q of diamonds,
    // in which dummy is void. Asked for a card in the named suit while drawing trumps, the card
    // choice names diamonds and cashes the ace; dummy's void in diamonds then gives the named
    // suit up, whatever suit was named before (dummy holds hearts).
    struct Row {
        const char* what;
        Suit namedBefore;
    };
    const Row rows[] = {
        {"hearts named before: diamonds given up", kHearts},
        {"diamonds named before: given up", kDiamonds},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn("N:7632.Q54..765432 JT.AJT9.J9876.KQ AKQ54.K32.AKQ2.A 98.876.T543.JT98"));
        startPlayForTest(kSouth, kSpades, '6');
        playAsSeat(kSouth);
        recountActingHand();
        refreshDummySuitCounts();
        g.savedLeadSeat = kSouth;
        g.trumpFitLength = 9;
        g.trumpSafetyFlag = 1;
        g.levelAdvanced = 0;
        g.drawTrumpsFlag = 1;
        g.playMemoK = kDiamonds;
        g.planSuit = kDiamonds;
        g.planSeat = kSouth;
        g.planFlag = 0;
        g.suitChoiceFlags[1] = 0;
        g.chosenSuitMemo = row.namedBefore;
        Flag decided = 0;
        drawTrumpsTimeRules(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(g.chosenCardIndex, 1);
        EXPECT_EQ(g.chosenSuitMemo, 0);
    }
}

}  // namespace
