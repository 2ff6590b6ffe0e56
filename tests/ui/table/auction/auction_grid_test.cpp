// The auction grid: the cells made from the auction, where the grid draws them, and what it
// looks like on screen.
#include "ui/table/auction/auction_grid.h"

#include <gtest/gtest.h>

#include <QImage>

#include "engine/core/global.h"
#include "tests/ui/support/qt_printers.h"
#include "tests/ui/support/recording_canvas.h"

namespace {

AGlobal& g() {
    return sharedGlobal();
}

const QColor kRed(Qt::red);
const QColor kBlack(Qt::black);

void setAuction(Seat dealer, std::vector<CallString> calls) {
    g().dealerSeat = dealer;
    g().auctionHistory = std::move(calls);
}

// Sizes the grid and fills it with the record's auction, formatted for that view size.
void showAuction(BidStatusView& view, int viewSize, int width, int height) {
    view.resize(width, height);
    view.setBidViewSize(viewSize);
    view.setDataSource(BiddingViewFormatter::formattBiddingVectorForViewSize(viewSize));
}

QStringList texts(const QList<StyledString>& cells) {
    QStringList result;
    for (const StyledString& cell : cells) result.append(plainText(cell));
    return result;
}

TEST(AuctionGridTest, TheDealersCallStandsUnderTheDealersColumn) {
    // Columns run South, West, North, East.
    struct Case {
        Seat dealer;
        QStringList cells;
    };
    const Case cases[] = {
        {kSouth, {"P"}},
        {kWest, {"", "P"}},
        {kNorth, {"", "", "P"}},
        {kEast, {"", "", "", "P"}},
    };
    for (const Case& c : cases) {
        setAuction(c.dealer, {"P"});
        EXPECT_EQ(texts(BiddingViewFormatter::formattBiddingVectorForViewSize(1)), c.cells)
            << "dealer " << c.dealer;
    }
    // An empty auction gives only the dealer's empty cells.
    setAuction(kNorth, {});
    EXPECT_EQ(texts(BiddingViewFormatter::formattBiddingVectorForViewSize(1)),
              (QStringList{"", ""}));
}

TEST(AuctionGridTest, CallsShowInTheirColoursAndSizes) {
    setAuction(kSouth, {"2h", "Db", "RD", "3t", "4s", "P", "5d", "6c"});
    const QList<StyledString> large = BiddingViewFormatter::formattBiddingVectorForViewSize(1);
    ASSERT_EQ(texts(large),
              (QStringList{"2\u2665", "Db", "RD", "3N", "4\u2660", "P", "5\u2666", "6\u2663"}));

    // 2♥: the digit at 32 points and the heart at 34, both red.
    ASSERT_EQ(large[0].size(), 2);
    EXPECT_EQ(large[0][0].attributes.color, kRed);
    EXPECT_EQ(large[0][1].attributes.color, kRed);
    EXPECT_EQ(large[0][0].attributes.font.pointSizeF(), 32);
    EXPECT_EQ(large[0][1].attributes.font.pointSizeF(), 34);
    // Doubles red; notrump, spades, clubs and passes black; diamonds red.
    EXPECT_EQ(large[1][0].attributes.color, kRed);
    EXPECT_EQ(large[2][0].attributes.color, kRed);
    EXPECT_EQ(large[3][0].attributes.color, kBlack);
    EXPECT_EQ(large[4][1].attributes.color, kBlack);
    EXPECT_EQ(large[5][0].attributes.color, kBlack);
    EXPECT_EQ(large[6][1].attributes.color, kRed);
    EXPECT_EQ(large[7][1].attributes.color, kBlack);

    // The small grids use 24 and 26 points.
    const QList<StyledString> small = BiddingViewFormatter::formattBiddingVectorForViewSize(0);
    EXPECT_EQ(small[0][0].attributes.font.pointSizeF(), 24);
    EXPECT_EQ(small[0][1].attributes.font.pointSizeF(), 26);
    EXPECT_EQ(small[1][0].attributes.font.pointSizeF(), 24);
}

TEST(AuctionGridTest, SuitHelpersFollowTheSuitNumbers) {
    EXPECT_EQ(BiddingViewFormatter::suitFromBidLetter("s"), kSpades);
    EXPECT_EQ(BiddingViewFormatter::suitFromBidLetter("h"), kHearts);
    EXPECT_EQ(BiddingViewFormatter::suitFromBidLetter("c"), kClubs);
    EXPECT_EQ(BiddingViewFormatter::suitFromBidLetter("d"), kDiamonds);
    EXPECT_EQ(BiddingViewFormatter::suitFromBidLetter("t"), 0);
    EXPECT_EQ(BiddingViewFormatter::suitStringAsUnicode(kSpades), QStringLiteral("\u2660"));
    EXPECT_EQ(BiddingViewFormatter::suitStringAsUnicode(kDiamonds), QStringLiteral("\u2666"));
    EXPECT_EQ(BiddingViewFormatter::suitStringAsUnicode(0), QStringLiteral("_"));
    EXPECT_EQ(BiddingViewFormatter::suitStringAsUnicode(7), QStringLiteral("_"));
    EXPECT_EQ(BiddingViewFormatter::colorForSuit(kHearts), kRed);
    EXPECT_EQ(BiddingViewFormatter::colorForSuit(kClubs), kBlack);
}

TEST(AuctionGridTest, TheLargeGridPlacesRowsOfFourAndShiftsPasses) {
    // South deals: 1♠ under South, West's pass under West, moved 8 points right.
    setAuction(kSouth, {"1s", "P", "P", "P", "2c"});
    BidStatusView view;
    showAuction(view, 1, 340, 262);
    RecordingCanvas canvas(262);
    view.drawRect(canvas, view.bounds());

    const QList<DrawCall> drawn = canvas.texts();
    ASSERT_EQ(canvas.textStrings(), (QStringList{"1", "\u2660", "P", "P", "P", "2", "\u2663"}));
    EXPECT_EQ(drawn[0].origin.x(), 45);
    EXPECT_EQ(drawn[2].origin, QPointF(128, 262 - 90));  // West's pass
    EXPECT_EQ(drawn[3].origin.x(), 203);                 // North's pass
    EXPECT_EQ(drawn[4].origin.x(), 271);                 // East's pass
    // The fifth call starts the second row, 34 points lower.
    EXPECT_EQ(drawn[5].origin.x(), 45);
    EXPECT_NEAR(drawn[5].origin.y(), drawn[0].origin.y() - 34, 0.01);
    // The suit symbol follows its digit on the same baseline.
    EXPECT_GT(drawn[1].origin.x(), drawn[0].origin.x());

    // The yellow frame and the tan card behind the calls.
    const QList<DrawCall> fills = canvas.callsOfKind(DrawCall::Kind::Fill);
    ASSERT_FALSE(fills.isEmpty());
    EXPECT_EQ(fills.last().color, QColor::fromRgbF(1.0, 0.82, 0.62));
    EXPECT_EQ(fills.last().bounds, QRectF(7, 7, 326, 248));
}

TEST(AuctionGridTest, TheSmallGridUsesItsOwnSpacing) {
    setAuction(kWest, {"P", "1t", "P", "P", "P"});
    BidStatusView view;
    showAuction(view, 0, 300, 200);
    EXPECT_EQ(view.cellOrigin(1), QPointF(88 + 8, 200 - 68));
    EXPECT_EQ(view.cellOrigin(2), QPointF(169, 200 - 68));
    EXPECT_EQ(view.cellOrigin(5), QPointF(88 + 8, 200 - 68 - 24));
}

TEST(AuctionGridTest, OnScreenTheHeartIsRedAndTheSpadeBlack) {
    setAuction(kSouth, {"2h", "2s"});
    BidStatusView view;
    showAuction(view, 1, 340, 262);
    const QImage image = view.grab().toImage();

    // Count strongly red and strongly dark pixels in each call's cell: the first row's boxes
    // stand on a line 90 below the top (Qt's y runs down).
    auto count = [&image](int left, int right, bool red) {
        int found = 0;
        for (int x = left; x < right; ++x) {
            for (int y = 90 - 40; y < 90 + 2; ++y) {
                const QColor c = image.pixelColor(x, y);
                if (red && c.red() > 180 && c.green() < 80 && c.blue() < 80) ++found;
                if (!red && c.red() < 60 && c.green() < 60 && c.blue() < 60) ++found;
            }
        }
        return found;
    };
    EXPECT_GT(count(45, 110, true), 30) << "2♥ in red";
    EXPECT_EQ(count(120, 185, true), 0);
    EXPECT_GT(count(120, 185, false), 30) << "2♠ in black";
    // The frame is yellow, the card tan.
    EXPECT_EQ(image.pixelColor(1, 100), QColor(Qt::yellow));
    const QColor tan = image.pixelColor(20, 240);
    EXPECT_EQ(tan.red(), 255);
    EXPECT_NEAR(tan.green(), 209, 1);
    EXPECT_NEAR(tan.blue(), 158, 1);
}

}  // namespace
