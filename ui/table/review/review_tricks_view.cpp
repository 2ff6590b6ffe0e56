/*
 * Paints the played tricks straight from the shared game state and keeps no copy, so a repaint is
 * what brings the list up to date. The constructor places the seat headings as child labels;
 * drawRect sorts a trick's cards by seat, has formatCardForDisplay turn them into styled runs and
 * draws these side by side. Headings and cards take their left edges from one column table.
 * Heights are measured upward from the bottom edge, so later tricks have smaller y.
 */
#include "ui/table/review/review_tricks_view.h"

#include <array>
#include <optional>

#include "engine/core/global.h"
#include "ui/platform/canvas.h"
#include "ui/platform/fonts.h"
#include "ui/platform/geometry.h"
#include "ui/platform/text_field.h"
#include "ui/table/cards/suits_and_seats.h"

namespace {

// The columns, left to right: South, West, North, East.
struct Column {
    qreal x;
    int seat;
};
// Seats are numbered North 1 to West 4, so a column's place in this table is not its seat; cards
// are looked up by the seat stored here.
constexpr std::array<Column, 4> kColumns = {
    {{39, kSouth}, {112, kWest}, {191, kNorth}, {261, kEast}}};

const QColor kBackground = QColor::fromRgbF(1.0f, 0.82f, 0.62f, 1.0f);
const QColor kWinnerMark = QColor::fromRgbF(0.0f, 0.484f, 0.15f, 1.0f);
const QColor kHeadingColor = QColor(70, 40, 10);
constexpr qreal kHeadingTop = 12;  // below the view's top
constexpr qreal kHeadingHeight = 22;

}  // namespace

ReviewTricksView::ReviewTricksView(QWidget* parent) : platform::View(parent) {
    resize(kWidth, kHeight);
    // The seats' names over their columns, in the band above the first trick.
    for (const Column& column : kColumns) {
        auto* heading = new platform::Label(seatName(column.seat, QString()), this);
        heading->setFont(platform::widgetFont(platform::serifFont(16, true)));
        heading->setTextColor(kHeadingColor);
        heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        platform::setFrame(heading, QRectF(column.x, kHeight - kHeadingTop - kHeadingHeight, 72,
                                           kHeadingHeight));
    }
}

QColor ReviewTricksView::colorForSuit(int suit) {
    return suit == kHearts || suit == kDiamonds ? QColor(Qt::red) : QColor(Qt::black);
}

QString ReviewTricksView::suitStringAsUnicode(int suit) {
    // The underscore fills index 0, so the suit number is itself the index into the string.
    static const QString kSymbols = QStringLiteral("_\u2660\u2665\u2663\u2666");
    if (suit < kSpades || suit > kDiamonds) return QString();
    return kSymbols.mid(suit, 1);
}

QString ReviewTricksView::stringValueOfRank(int rank) {
    return Card(rank, kSpades).stringValueOfRank();
}

StyledString ReviewTricksView::formatCardForDisplay(const Card& card, bool isWinner) {
    StyledString text;
    text.append({stringValueOfRank(card.rank()), {platform::serifFont(24), Qt::black}});
    text.append({suitStringAsUnicode(card.suit()),
                 {platform::serifFont(26), colorForSuit(card.suit())}});
    if (isWinner) text.append({QStringLiteral("*"), {platform::serifFont(26), kWinnerMark}});
    return text;
}

void ReviewTricksView::drawRect(platform::Canvas& canvas, const QRectF& dirty) {
    (void)dirty;
    const AGlobal& g = sharedGlobal();
    // A yellow frame, and the panel's paper inside it.
    const QRectF framed = bounds().adjusted(1, 1, -1, -1);
    canvas.frameRect(framed, 1, Qt::yellow);
    canvas.fillRect(framed.adjusted(6, 6, -6, -6), kBackground);

    const qreal top = height();
    for (std::size_t trick = 1; trick <= 13; ++trick) {
        // The seats' cards of this trick; drawing ends at the first trick not played.
        std::array<std::optional<Card>, 4> bySeat;
        for (std::size_t place = 1; place <= 4; ++place) {
            const TheDeckRec& played = g.trickHistory[trick][place];
            // This leaves the whole method, and cards are drawn after the inner loop, so a trick
            // with three cards played shows nothing until its fourth is in.
            if (played.rank < 1) return;
            if (played.seat >= kNorth && played.seat <= kWest) {
                bySeat[static_cast<std::size_t>(played.seat - 1)] = Card(played.rank, played.suit);
            }
        }
        // In a view kHeight tall, trick 1 sits at 380 - 68 = 312 and trick 13 at 312 - 288 = 24.
        // The headings are placed from kHeight, so they line up with the rows at that height.
        const qreal y = top - 68 - 24 * static_cast<qreal>(trick - 1);
        for (const Column& column : kColumns) {
            const std::optional<Card>& card = bySeat[static_cast<std::size_t>(column.seat - 1)];
            if (!card) continue;
            const bool winner = g.trickWinners[trick] == column.seat;
            qreal x = column.x;
            for (const StyledRun& run : formatCardForDisplay(*card, winner)) {
                canvas.drawText(run.text, QPointF(x, y), run.attributes.font,
                                run.attributes.color);
                // The next run starts where this one ends, so a wide rank pushes its suit symbol
                // along.
                x += platform::textSize(run.text, run.attributes.font).width();
            }
        }
    }
}
