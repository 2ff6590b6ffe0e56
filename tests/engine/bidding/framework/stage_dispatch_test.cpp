#include "engine/bidding/framework/stage_dispatch.h"

#include <string>

#include "engine/core/seat_order.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

using StageDispatchTest = AuctionTest;

// Whatever the side's stage, the routine the dispatch reaches records exactly one call for
// the acting seat; the auction loop relies on it. While a stage's rule set is not built, that
// call is a pass.
TEST_F(StageDispatchTest, EveryStageRecordsOneCallForTheActingSeat) {
    for (const std::int32_t stage : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 25, -1}) {
        for (const Seat seat : {kNorth, kEast, kSouth, kWest}) {
            SCOPED_TRACE(std::to_string(stage) + " seat " + seatLetter(seat));
            newBoard(kNorth);
            const bool northSouth = isNorthSouth(seat);
            (northSouth ? g.nsCallStage : g.ewCallStage) = stage;
            actAs(seat);
            northSouth ? chooseCallNorthSouth() : chooseCallEastWest();
            EXPECT_EQ(history(), "P");
            EXPECT_EQ(g.lastPasserLetter, seatLetter(seat));
            EXPECT_EQ(northSouth ? g.nsCallStage : g.ewCallStage, stage);
        }
    }
}

}  // namespace
