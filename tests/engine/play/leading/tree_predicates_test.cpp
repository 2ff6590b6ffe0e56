// The questions the lead-play tree shares between its rule groups.
#include "engine/play/leading/tree_predicates.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

using TreePredicatesTest = RecordTest;

TEST_F(TreePredicatesTest, OpponentsVoidMarksCopiedFromTheirTrickMarks) {
    // East is marked in spades and hearts while North still holds spades but no hearts: East
    // gets the void mark in spades only; West, unmarked, gets none.
    g.curSeat = kNorth;
    setHolding(kNorth, kSpades, "AK");
    g.trickShownOut[seatIndexNSEW(kEast)][kSpades] = 1;
    g.trickShownOut[seatIndexNSEW(kEast)][kHearts] = 1;
    refreshOpponentVoidMarks();
    EXPECT_EQ(g.seatShownOut[seatIndexESWN(kEast)][kSpades], 1);
    EXPECT_EQ(g.seatShownOut[seatIndexESWN(kEast)][kHearts], 0);
    EXPECT_EQ(g.seatShownOut[seatIndexESWN(kWest)][kSpades], 0);
    EXPECT_EQ(g.curSeat, kNorth);
    EXPECT_EQ(g.curSuit, kDiamonds);
}

}  // namespace
