// A double the rules cannot stand: South's "Db" over partner's penalty double of the
// opponents' bid. The press is refused with the incomplete-bid alert, the record stays as it
// was but for the refusal's own mark, and the computer seats do not call as if South had.
#include <gtest/gtest.h>

#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_passes.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "tests/support/auction_state.h"
#include "tests/ui/table/auction/bidding_box_fixture.h"

namespace {

AGlobal& g() {
    return sharedGlobal();
}

// The seat doubles the current bid for penalties, as the bidding rules record it.
void computerSeatDoubles(Seat seat) {
    actAsTestSeat(seat);
    loadHandForEvaluation();
    recordDouble();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
}

using RefusedDoubleTest = BiddingBoxTest;

TEST_F(RefusedDoubleTest, ADoubleOfPartnersDoubleRecordsNothingAndNobodyCalls) {
    startDeal(kEast, true, false, false);
    computerSeatBids(kEast, '1', 'h');
    computerSeatPasses(kSouth);
    computerSeatPasses(kWest);
    computerSeatDoubles(kNorth);
    computerSeatPasses(kEast);
    const QStringList before = auction();
    ASSERT_EQ(before.size(), 5);
    ASSERT_EQ(g().callBidder, kDoubledMark);
    const std::int32_t stage = g().nsCallStage;

    responder.answerNextAlert(QStringLiteral("OK"));
    press(kDouble);
    ASSERT_EQ(responder.alerts().size(), 1);
    EXPECT_EQ(responder.alerts()[0].message, kIncompleteBid);
    EXPECT_EQ(auction(), before);
    EXPECT_EQ(g().callBidder, kDoubledMark);
    EXPECT_EQ(g().nsCallStage, stage);
    EXPECT_EQ(g().userCallConventionMark, 1);  // it lasts for the rest of the deal
    EXPECT_EQ(g().auctionOverFlag, 0);

    // South's pass then stands as any pass does, and the computer seats call on.
    press({kPass, kEnter});
    ASSERT_GE(auction().size(), 6);
    EXPECT_EQ(auction()[5], "P");
}

}  // namespace
