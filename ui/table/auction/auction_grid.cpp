#include "ui/table/auction/auction_grid.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/global.h"
#include "ui/platform/canvas.h"
#include "ui/platform/fonts.h"
#include "ui/platform/text_field.h"
#include "ui/table/cards/suits_and_seats.h"

namespace {

struct GridLayout {
    std::array<qreal, 4> columnX;
    qreal firstRowOffset;  // below the top
    qreal rowSpacing;
};

constexpr GridLayout kLargeLayout{{45, 120, 195, 263}, 90, 34};
constexpr GridLayout kSmallLayout{{14, 88, 169, 238}, 68, 24};

const GridLayout& layoutFor(int viewSize) {
    return viewSize == BiddingViewFormatter::kLargeGrid ? kLargeLayout : kSmallLayout;
}

// A pass is shown a little to the right, under the middle of the bids.
constexpr qreal kSingleCharacterShift = 8;
constexpr int kCellsPerRow = 4;
constexpr int kRoomForCells = 50;

const QColor kGridBackground = QColor::fromRgbF(1.0, 0.82, 0.62, 1.0);

// Room under the last row: the descent of its calls, the paper's margin and the frame.
constexpr qreal kBottomMargin = 16;
// The seats of the columns, left to right, and their names over them.
constexpr std::array<int, 4> kColumnSeats = {kSouth, kWest, kNorth, kEast};
constexpr qreal kHeadingTop = 12;  // below the view's top
constexpr qreal kHeadingHeight = 22;
constexpr int kHeadingWidth = 72;
const QColor kHeadingColor = QColor(70, 40, 10);

// The empty cells before the dealer's first call: the columns run South, West, North, East.
int leadingEmptyCells(std::int32_t dealer) {
    switch (dealer) {
        case kNorth:
            return 2;
        case kEast:
            return 3;
        case kWest:
            return 1;
        default:
            return 0;
    }
}

StyledString cellForCall(const QString& call, qreal baseSize, qreal symbolSize) {
    // A pass, a double, a redouble: the call as it stands.
    if (call.size() == 1 || call == QLatin1String("Db") || call == QLatin1String("RD")) {
        return {{call, BiddingViewFormatter::attrsForBid(call, baseSize)}};
    }
    const QString level = call.left(1);
    const QString strain = call.mid(1, 1);
    // Notrump: the level and "N".
    if (strain == QLatin1String("t")) {
        const QString text = level + QStringLiteral("N");
        return {{text, BiddingViewFormatter::attrsForBid(text, baseSize)}};
    }
    // A suit: the level and the symbol, both in the suit's colour.
    const int suit = BiddingViewFormatter::suitFromBidLetter(strain);
    if (suit != 0) {
        const QColor color = BiddingViewFormatter::colorForSuit(suit);
        return {{level, {platform::serifFont(baseSize), color}},
                {BiddingViewFormatter::suitStringAsUnicode(suit),
                 {platform::serifFont(symbolSize), color}}};
    }
    return {{call, BiddingViewFormatter::attrsForBid(call, baseSize)}};
}

}  // namespace

QString plainText(const StyledString& cell) {
    QString text;
    for (const StyledRun& run : cell) text += run.text;
    return text;
}

// ---- BiddingViewFormatter ----------------------------------------------------------------

QList<StyledString> BiddingViewFormatter::formattBiddingVectorForViewSize(int viewSize) {
    const bool large = viewSize == kLargeGrid;
    const qreal baseSize = large ? 32 : 24;
    const qreal symbolSize = large ? 34 : 26;
    const AGlobal& g = sharedGlobal();

    QList<StyledString> cells;
    cells.reserve(kRoomForCells);
    for (int i = 0; i < leadingEmptyCells(g.dealerSeat); ++i) cells.append(StyledString());
    for (const CallString& entry : g.auctionHistory) {
        cells.append(cellForCall(QString::fromStdString(entry), baseSize, symbolSize));
    }
    return cells;
}

TextAttributes BiddingViewFormatter::attrsForBid(const QString& call, qreal fontSize) {
    const bool doubled = call == QLatin1String("Db") || call == QLatin1String("RD");
    return {platform::serifFont(fontSize), doubled ? QColor(Qt::red) : QColor(Qt::black)};
}

int BiddingViewFormatter::suitFromBidLetter(const QString& letter) {
    if (letter == QLatin1String("s")) return kSpades;
    if (letter == QLatin1String("h")) return kHearts;
    if (letter == QLatin1String("c")) return kClubs;
    if (letter == QLatin1String("d")) return kDiamonds;
    return 0;
}

QString BiddingViewFormatter::suitStringAsUnicode(int suit) {
    return suitSymbol(suit);
}

QColor BiddingViewFormatter::colorForSuit(int suit) {
    return suitColor(suit);
}

// ---- BidStatusView -----------------------------------------------------------------------

BidStatusView::BidStatusView(QWidget* parent) : platform::View(parent) {}

BidStatusView::BidStatusView(const QRectF& frame, QWidget* parent)
    : platform::View(frame, parent) {}

void BidStatusView::setBidViewSize(int size) {
    if (size == m_bidViewSize) return;
    m_bidViewSize = size;
    placeSeatHeadings();
}

void BidStatusView::setDataSource(const QList<StyledString>& cells) {
    m_dataSource = cells;
    emit dataSourceChanged();
}

int BidStatusView::rowCount() const {
    const auto cells = static_cast<int>(m_dataSource.size());
    return std::max(1, (cells + kCellsPerRow - 1) / kCellsPerRow);
}

qreal BidStatusView::heightForRows(int rows) const {
    const GridLayout& layout = layoutFor(m_bidViewSize);
    // The last row's box ends its first-row offset plus the rows between below the top; the
    // frame and the paper's margin lie under it.
    return layout.firstRowOffset + std::max(0, rows - 1) * layout.rowSpacing + kBottomMargin;
}

void BidStatusView::showSeatHeadings() {
    if (!m_headings.isEmpty()) return;
    for (const int seat : kColumnSeats) {
        auto* heading = new platform::Label(seatName(seat, QString()), this);
        heading->setFont(platform::widgetFont(platform::serifFont(16, true)));
        heading->setTextColor(kHeadingColor);
        heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        heading->show();
        m_headings.append(heading);
    }
    placeSeatHeadings();
}

// Each name starts at its column, in the band between the frame and the first row. The band
// hangs from the top of the grid, however tall the auction makes it.
void BidStatusView::placeSeatHeadings() {
    const GridLayout& layout = layoutFor(m_bidViewSize);
    for (int column = 0; column < m_headings.size(); ++column) {
        const qreal x = layout.columnX[static_cast<std::size_t>(column)];
        m_headings[column]->setGeometry(static_cast<int>(x), static_cast<int>(kHeadingTop),
                                        kHeadingWidth, static_cast<int>(kHeadingHeight));
    }
}

QPointF BidStatusView::cellOrigin(int index) const {
    const GridLayout& layout = layoutFor(m_bidViewSize);
    const int row = index / kCellsPerRow;
    const int column = index % kCellsPerRow;
    qreal x = layout.columnX[static_cast<std::size_t>(column)];
    if (index < m_dataSource.size() && plainText(m_dataSource[index]).size() == 1) {
        x += kSingleCharacterShift;
    }
    return QPointF(std::trunc(x), height() - layout.firstRowOffset - row * layout.rowSpacing);
}

void BidStatusView::drawRect(platform::Canvas& canvas, const QRectF& dirty) {
    (void)dirty;
    // A yellow frame, and the tan card inside it.
    const QRectF framed = bounds().adjusted(1, 1, -1, -1);
    canvas.frameRect(framed, 1, Qt::yellow);
    canvas.fillRect(framed.adjusted(6, 6, -6, -6), kGridBackground);

    // Each cell's runs share one baseline, as a styled string is drawn.
    for (int i = 0; i < m_dataSource.size(); ++i) {
        const StyledString& cell = m_dataSource[i];
        if (cell.isEmpty()) continue;
        qreal descent = 0;
        for (const StyledRun& run : cell) {
            descent = std::max(descent, platform::unitMetrics(run.attributes.font).descent());
        }
        QPointF origin = cellOrigin(i);
        for (const StyledRun& run : cell) {
            const QFontMetricsF metrics = platform::unitMetrics(run.attributes.font);
            canvas.drawText(run.text, QPointF(origin.x(), origin.y() + descent - metrics.descent()),
                            run.attributes.font, run.attributes.color);
            origin.rx() += metrics.horizontalAdvance(run.text);
        }
    }
}
