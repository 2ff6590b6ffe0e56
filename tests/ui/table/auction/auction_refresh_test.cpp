// The refresh after every call: the grids, "Claim..." and "Force Lead Card...", and the test
// for a passed-out deal.
#include <gtest/gtest.h>

#include "engine/core/global.h"
#include "tests/ui/support/qt_printers.h"
#include "tests/ui/support/responders.h"
#include "ui/table/auction/bid_buttons_controller.h"

namespace {

// The record is shared and outlives each test's own objects, so every test here writes the fields
// it depends on before reading a result.
AGlobal& g() {
    return sharedGlobal();
}

TEST(AuctionRefreshTest, ClaimWaitsForTheContract) {
    // Its answer queue stays empty throughout, so an alert that reaches it fails the test at once.
    TestResponder responder;  // no sheet is expected
    BidButtonsController box;
    struct Case {
        Seat dealer;
        std::vector<CallString> auction;
        bool over;
        bool claim;
    };
    // While the calls go on there is no contract to claim tricks in, bid or no bid.
    const Case cases[] = {
        {kSouth, {}, false, false},
        {kNorth, {}, false, false},  // the dealer's empty cells are not calls
        {kSouth, {"P"}, false, false},
        {kWest, {"P", "P"}, false, false},
        {kEast, {"P", "P", "P"}, false, false},
        {kSouth, {"1c"}, false, false},
        {kNorth, {"P", "1h"}, false, false},
        {kSouth, {"P", "1c", "P", "P"}, false, false},
        {kSouth, {"P", "1c", "P", "P", "P"}, true, true},
    };
    for (const Case& c : cases) {
        g().dealerSeat = c.dealer;
        g().auctionHistory = c.auction;
        g().auctionOverFlag = c.over ? 1 : 0;
        // Start from the opposite of the expected value, so the check holds only if the refresh
        // itself writes the item.
        g().menuEnabled["Claim..."] = !c.claim;
        box.populateBidStatusViewDataSource(false);
        EXPECT_EQ(g().menuEnabled["Claim..."], c.claim) << c.auction.size() << " calls";
    }
    // The last case leaves the flag set in the shared record, so it is cleared again here.
    g().auctionOverFlag = 0;
    EXPECT_TRUE(responder.alerts().isEmpty()) << "a bid and three passes is no pass-out";
}

TEST(AuctionRefreshTest, EveryRefreshRefillsTheGridsAndTurnsForceLeadOff) {
    BidButtonsController box;
    BidStatusView reviewBoard;
    BidStatusView reviewBids;
    // The board starts at the large size, so finding size 0 below proves that the refresh sets it.
    reviewBoard.setBidViewSize(1);
    box.setReviewBoardBidStatusView(&reviewBoard);
    box.setReviewBidsBidStatusView(&reviewBids);
    g().dealerSeat = kNorth;
    g().auctionHistory = {"1s", "Db"};
    g().menuEnabled["Force Lead Card..."] = true;

    box.populateBidStatusViewDataSource(false);
    EXPECT_FALSE(g().menuEnabled["Force Lead Card..."]);
    // North's column is the third, so two empty cells come before the two calls: 2 + 2 = 4 cells,
    // with 1♠ at index 2 and the double at index 3.
    ASSERT_EQ(box.largeBidStatusView()->dataSource().size(), 4);
    EXPECT_EQ(box.largeBidStatusView()->bidViewSize(), 1);
    EXPECT_EQ(plainText(box.largeBidStatusView()->dataSource()[2]), QStringLiteral("1\u2660"));
    for (const BidStatusView* small : {&reviewBoard, &reviewBids}) {
        EXPECT_EQ(small->bidViewSize(), 0);
        ASSERT_EQ(small->dataSource().size(), 4);
        EXPECT_EQ(small->dataSource()[3][0].attributes.font.pointSizeF(), 24);
    }
}

TEST(AuctionRefreshTest, OnlyFourPassesFromTheStartAreAPassOut) {
    BidButtonsController box;
    // Three passes are one call short, and the next auction has four calls but one is a bid.
    // Neither the number of calls nor the presence of passes is enough alone.
    g().auctionHistory = {"P", "P", "P"};
    EXPECT_FALSE(box.allPositionsPassed());
    g().auctionHistory = {"P", "1c", "P", "P"};
    EXPECT_FALSE(box.allPositionsPassed());
    g().auctionHistory = {"P", "P", "P", "P"};
    EXPECT_TRUE(box.allPositionsPassed());
}

}  // namespace
