// The auction grid: four columns (South, West, North, East), one row for every four calls.
//
// BiddingViewFormatter turns the record's auctionHistory into styled cells, one per call,
// after the empty cells that put the dealer's first call under the dealer's column. Passes
// are black, doubles and redoubles red, notrump bids a digit and "N" in black, suit bids the
// digit and the suit symbol (a little larger) in the suit's colour. BidStatusView draws such
// a list: the large grid beside the bidding box (view size 1) and the small grids of the
// review windows (view size 0).
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include "ui/platform/view.h"

namespace platform {
class Label;
}  // namespace platform

// The font and colour of a piece of text.
struct TextAttributes {
    QFont font;
    QColor color;
};

// A run of text in one style; a cell is a list of runs (an empty list is an empty cell).
struct StyledRun {
    QString text;
    TextAttributes attributes;
};
using StyledString = QList<StyledRun>;

// The cell's text without its styles.
QString plainText(const StyledString& cell);

class BiddingViewFormatter {
public:
    static constexpr int kLargeGrid = 1;
    static constexpr int kSmallGrid = 0;

    // The cells of the record's auction for a grid of that size.
    static QList<StyledString> formattBiddingVectorForViewSize(int viewSize);
    // "Times New Roman" (our serif) at the size; red for "Db" and "RD", black otherwise.
    static TextAttributes attrsForBid(const QString& call, qreal fontSize);
    // "s" 1, "h" 2, "c" 3, "d" 4; anything else 0.
    static int suitFromBidLetter(const QString& letter);
    // The suit's symbol: 1 ♠, 2 ♥, 3 ♣, 4 ♦; "_" for any other suit.
    static QString suitStringAsUnicode(int suit);
    // Red for hearts and diamonds, black otherwise.
    static QColor colorForSuit(int suit);
};

class BidStatusView : public platform::View {
    Q_OBJECT

public:
    // The width of a small grid that holds East's column whole.
    static constexpr qreal kSmallGridWidth = 290;

    explicit BidStatusView(QWidget* parent = nullptr);
    BidStatusView(const QRectF& frame, QWidget* parent);

    const QList<StyledString>& dataSource() const { return m_dataSource; }
    void setDataSource(const QList<StyledString>& cells);
    int bidViewSize() const { return m_bidViewSize; }
    void setBidViewSize(int size);

    // The origin (lower-left corner, y-up) at which cell `index` is drawn.
    QPointF cellOrigin(int index) const;
    // The rows the cells fill (at least one), and the height that shows `rows` rows whole.
    int rowCount() const;
    qreal heightForRows(int rows) const;
    // The seats' names over the columns, in the band above the first row (the review
    // windows' grids; the large grid's panel has its own).
    void showSeatHeadings();
    QList<platform::Label*> seatHeadings() const { return m_headings; }

    void drawRect(platform::Canvas& canvas, const QRectF& dirty) override;

signals:
    // New cells: a grid that grows with the auction is laid out again.
    void dataSourceChanged();

private:
    void placeSeatHeadings();

    QList<StyledString> m_dataSource;
    int m_bidViewSize = BiddingViewFormatter::kLargeGrid;
    QList<platform::Label*> m_headings;
};
