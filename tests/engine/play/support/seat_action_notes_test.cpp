// The user's card sorted into the middle-card or edge-card note of the suit led.
#include "engine/play/support/seat_action_notes.h"
#include "engine/core/global.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

using SeatActionNotesTest = RecordTest;

TEST_F(SeatActionNotesTest, UserCardSortedIntoMiddleOrEdgeNote) {
    // South's spades A Q J 7 5 2: the middle cards (six to jack) go to the first kind of note,
    // the others to the second.
    struct Case {
        int slot;
        std::int32_t note;  // 2 middle card, 1 edge card
    };
    for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{4, 2}, Case{5, 1}, Case{6, 1}}) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot);
        ASSERT_TRUE(dealFromPbn("S:AQJ752.K2.Q32.K2 - - -"));
        startPlayForTest(kEast, kNoSuit);
        g.currentTrick[1] = {3, kSpades, 0, kWest};  // West led a small spade
        g.curSeat = kSouth;
        g.curSuit = kSpades;
        g.curCardIndex = c.slot;
        noteUserCardSignal();
        EXPECT_EQ(g.ntDefenceInference[1].seat, kSouth);
        EXPECT_EQ(g.ntDefenceInference[1].a[kSpades], kSpades);
        EXPECT_EQ(g.ntDefenceInference[1].b[kSpades], c.note);
    }
}

TEST_F(SeatActionNotesTest, EmptySlotIsNoCard) {
    // South holds six spades: the seventh slot is no card and notes nothing.
    ASSERT_TRUE(dealFromPbn("S:AQJ752.K2.Q32.K2 - - -"));
    startPlayForTest(kEast, kNoSuit);
    g.currentTrick[1] = {3, kSpades, 0, kWest};
    g.curSeat = kSouth;
    g.curSuit = kSpades;
    g.curCardIndex = 7;
    const auto signalsBefore = g.signalCardTable;
    noteUserCardSignal();
    EXPECT_EQ(g.ntDefenceInference[1].seat, 0);
    EXPECT_EQ(g.signalCardTable, signalsBefore);
}

}  // namespace
