#include "engine/bidding/framework/stage_dispatch.h"

#include <string>

#include "engine/core/seat_order.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

using StageDispatchTest = AuctionTest;

// Whatever the side's stage, the routine the dispatch reaches records exactly one call for
// the acting seat; the auction loop relies on it. A pass notes the passer and leaves the
// side's stage; a bid moves the side to its next stage. While a stage's rule set is not built,
// the call is a pass.
TEST_F(StageDispatchTest, EveryStageRecordsOneCallForTheActingSeat) {
    for (const std::int32_t stage : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 25, -1}) {
        for (const Seat seat : {kNorth, kEast, kSouth, kWest}) {
            SCOPED_TRACE(std::to_string(stage) + " seat " + seatLetter(seat));
            newBoard(kNorth);
            const bool northSouth = isNorthSouth(seat);
            (northSouth ? g.nsCallStage : g.ewCallStage) = stage;
            actAs(seat);
            northSouth ? chooseCallNorthSouth() : chooseCallEastWest();
            ASSERT_EQ(g.auctionHistory.size(), 1U);
            EXPECT_EQ(g.logicErrorFlag, 0);
            const std::int32_t sideStage = northSouth ? g.nsCallStage : g.ewCallStage;
            if (history() == "P") {
                EXPECT_EQ(g.lastPasserLetter, seatLetter(seat));
                EXPECT_EQ(sideStage, stage);
            } else {
                EXPECT_TRUE(stage == 0 || stage == 1) << "a stage without rules bid " << history();
                EXPECT_EQ(sideStage, stage + 1);
                EXPECT_EQ(g.callBidder, seatLetter(seat));
            }
        }
    }
}

// The stages whose rules are not built pass whatever the hand.
TEST_F(StageDispatchTest, StagesWithoutRulesPass) {
    for (const std::int32_t stage : {2, 3, 4, 5, 6, 9, 10, 11, 25, -1}) {
        SCOPED_TRACE(stage);
        newBoard(kNorth);
        g.nsCallStage = stage;
        actAs(kNorth);
        chooseCallNorthSouth();
        EXPECT_EQ(history(), "P");
    }
}

}  // namespace
