/*
 * Builds a window that shows one board: four hands around a compass, the dealer and vulnerability,
 * and the auction in a column at the right. The constructor creates all views and hand
 * controllers, but the dealer and vulnerability texts stay empty until windowDidLoad() reads them
 * from the global state. Whenever the auction view reports new data, layoutBoard() recomputes the
 * height and places the compass and the column again. The two buttons only emit signals, leaving
 * the action to whoever is connected.
 */
#include "ui/table/review/review_board_controller.h"

#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "engine/core/global.h"
#include "ui/platform/fonts.h"
#include "ui/platform/geometry.h"
#include "ui/platform/text_field.h"
#include "ui/platform/window.h"
#include "ui/table/auction/auction_grid.h"
#include "ui/table/cards/hand_controller.h"
#include "ui/table/cards/hand_view.h"

namespace {

// The board: the four hands as a compass with the dealer and the vulnerability in the corner
// above West, and the auction in a column of its own on the right, under the seats' names.
// The column grows downwards with a long auction and the window with it.
constexpr int kCompassWidth = 720;
// The 20 units beyond the compass and the grid are left free at the right of the auction column.
constexpr int kWidth = kCompassWidth + static_cast<int>(BidStatusView::kSmallGridWidth) + 20;
constexpr int kHeight = 530;
constexpr QSizeF kHandSize(250, 100);
constexpr qreal kTopMargin = 10;
// A short or empty auction still gets the room of four rows, so the column does not shrink below
// that.
constexpr int kAuctionMinimumRows = 4;

// The hands around the table, as a compass: North at the top, South at the bottom.
constexpr std::array<QPointF, 4> kHandOrigins = {
    {{235, 400}, {450, 250}, {235, 100}, {20, 250}}};
// A name sits directly on its hand's upper edge: North's hand reaches from 400 to 500, its name
// from 500 to 522, which still fits under the board's height of 530.
constexpr qreal kSeatNameHeight = 22;

platform::Label* makeLabel(QWidget* parent, const QString& text, const QRectF& frame, qreal size,
                           bool bold) {
    auto* label = new platform::Label(text, parent);
    label->setFont(platform::widgetFont(platform::serifFont(size, bold)));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    platform::setFrame(label, frame);
    return label;
}

}  // namespace

ReviewBoardController::ReviewBoardController(QObject* parent) : QObject(parent) {
    awakeFromNib();
}

ReviewBoardController::~ReviewBoardController() {
    // The window is created without a parent, so it has to be deleted here. The hand controllers
    // are children of this object and go later, in the QObject destructor.
    delete m_window;
}

platform::Window* ReviewBoardController::window() const {
    return m_window;
}

QWidget* ReviewBoardController::contentView() const {
    return m_window ? m_window->contentView() : nullptr;
}

void ReviewBoardController::awakeFromNib() {
    m_window = new platform::Window;
    m_window->setTitle(QStringLiteral("Review Board"));
    auto* content = new QWidget;
    content->resize(kWidth, kHeight);
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, Qt::white);
    content->setPalette(palette);
    m_window->setContentView(content);
    m_window->setFixedSize(content->size());

    // Each hand under its seat's name, so that the printed board names them too.
    for (std::size_t k = 0; k < 4; ++k) {
        const QRectF frame(kHandOrigins[k], kHandSize);
        m_handViews[k] = new HandView(frame, content);
        m_handViews[k]->setCanSelectCards(false);
        m_handViews[k]->setClickable(false);
        // m_compass records the frame each view has at the base height. layoutBoard() moves only
        // what is listed here, so a compass view left out would stay behind when the window grows.
        m_compass.append({m_handViews[k], frame});
        const QRectF nameFrame(frame.x(), frame.bottom(), frame.width(), kSeatNameHeight);
        m_compass.append({makeLabel(content, positionAsWord(static_cast<int>(k) + 1), nameFrame,
                                    16, true),
                          nameFrame});
    }
    // Creates a label and enters it in m_compass in one step, so that it moves with the hands.
    const auto label = [&](const QString& text, const QRectF& frame, bool bold) {
        platform::Label* made = makeLabel(content, text, frame, 20, bold);
        m_compass.append({made, frame});
        return made;
    };
    label(QStringLiteral("Dealer:"), QRectF(20, 470, 90, 30), true);
    m_dealerTextField = label(QString(), QRectF(110, 470, 120, 30), false);
    label(QStringLiteral("Vulnerable:"), QRectF(20, 440, 110, 30), true);
    m_vulnerableTextField = label(QString(), QRectF(130, 440, 100, 30), false);
    m_bidStatusView = new BidStatusView(content);
    m_bidStatusView->setBidViewSize(BiddingViewFormatter::kSmallGrid);
    m_bidStatusView->showSeatHeadings();
    // The auction can gain rows after the window is built, so each change of its data measures the
    // column again.
    connect(m_bidStatusView, &BidStatusView::dataSourceChanged, this,
            &ReviewBoardController::layoutBoard);

    m_cancelButton = new QPushButton(QStringLiteral("Cancel"), content);
    platform::setFrame(m_cancelButton, QRectF(kWidth - 210, 14, 90, 32));
    m_printButton = new QPushButton(QStringLiteral("Print"), content);
    m_printButton->setDefault(true);
    platform::setFrame(m_printButton, QRectF(kWidth - 110, 14, 90, 32));
    connect(m_cancelButton, &QPushButton::clicked, this, &ReviewBoardController::cancelRequested);
    connect(m_printButton, &QPushButton::clicked, this, &ReviewBoardController::printRequested);

    // The title doubles as the autosave name, so it must be set before this line, and changing it
    // changes the name as well.
    m_window->setFrameAutosaveName(m_window->title());
    // The first layout is called by hand, once the auction view exists and m_compass is complete,
    // since layoutBoard() uses both.
    layoutBoard();
    setupViews();
}

// The auction column shows every row of calls; the window is as tall as the compass or the
// column, whichever is taller, the compass and the column hanging from its top.
void ReviewBoardController::layoutBoard() {
    QWidget* content = contentView();
    if (!content) return;
    // A column 580 units high gives a window of 580 + 20 = 600, a drop of 70, and the column's
    // lower edge at 600 - 10 - 580 = 10. One of 200 units keeps the height at 530, with no drop
    // and the column at 320.
    const qreal auctionHeight =
        m_bidStatusView->heightForRows(std::max(kAuctionMinimumRows, m_bidStatusView->rowCount()));
    const int height =
        std::max(kHeight, static_cast<int>(std::ceil(auctionHeight + 2 * kTopMargin)));
    // The content takes its new height first, because the frames set below are worked out for that
    // height.
    content->resize(kWidth, height);
    m_window->setFixedSize(content->size());
    const qreal drop = height - kHeight;
    for (const Placed& placed : m_compass) {
        // The shift starts from the stored base frame and not from the present position, so
        // repeated layouts do not add up and a shorter auction brings the compass back.
        platform::setFrame(placed.view, placed.frame.translated(0, drop));
    }
    platform::setFrame(m_bidStatusView,
                       QRectF(kCompassWidth, height - kTopMargin - auctionHeight,
                              BidStatusView::kSmallGridWidth, auctionHeight));
}

// Gives each hand view a controller for its seat, index 0 to 3 standing for seats 1 to 4. It can
// run again: the new controller is attached to the view before the old one is released through
// deleteLater().
void ReviewBoardController::setupViews() {
    for (std::size_t k = 0; k < 4; ++k) {
        auto* source = new HandController(this);
        source->setPosition(static_cast<int>(k) + 1);
        source->setFaceUp(true);
        source->setView(m_handViews[k]);
        if (m_handControllers[k]) m_handControllers[k]->deleteLater();
        m_handControllers[k] = source;
        m_handViews[k]->setDisplaySmall(true);
        m_handViews[k]->setNeedsLayout();
    }
}

// Copies the present values into the labels. They do not follow later changes of the global state,
// so another board needs another call.
void ReviewBoardController::windowDidLoad() {
    setVulnerable();
    setDealer();
}

void ReviewBoardController::setVulnerable() {
    const AGlobal& g = sharedGlobal();
    // This text remains when neither side's flag is set; both flags must be tested before the
    // single ones, or "Both" would never be reached.
    QString text = QStringLiteral("Neither");
    if (g.nsVulnerable && g.ewVulnerable) {
        text = QStringLiteral("Both");
    } else if (g.nsVulnerable) {
        text = QStringLiteral("NS");
    } else if (g.ewVulnerable) {
        text = QStringLiteral("EW");
    }
    m_vulnerableTextField->setStringValue(text);
}

void ReviewBoardController::setDealer() {
    m_dealerTextField->setStringValue(positionAsWord(sharedGlobal().dealerSeat));
}

QString ReviewBoardController::positionAsWord(int position) {
    switch (position) {
        case kNorth:
            return QStringLiteral("North");
        case kEast:
            return QStringLiteral("East");
        case kSouth:
            return QStringLiteral("South");
        case kWest:
            return QStringLiteral("West");
        default:
            // Any value outside the four seats ends here, so a dealer not yet set to a seat shows
            // as this word.
            return QStringLiteral("error");
    }
}

void ReviewBoardController::hideButtons(bool hide) {
    m_cancelButton->setHidden(hide);
    m_printButton->setHidden(hide);
}

void ReviewBoardController::setPreviousBoardShown(bool shown) {
    if (m_previousBoardShown != shown) m_previousBoardShown = shown;
}

HandView* ReviewBoardController::handView(int seat) const {
    // Seats count from 1 and the array from 0, so seat 4 reads slot 3; a number outside 1 to 4
    // gives null, which callers must expect.
    return seat >= 1 && seat <= 4 ? m_handViews[static_cast<std::size_t>(seat - 1)] : nullptr;
}

HandController* ReviewBoardController::handController(int seat) const {
    // setupViews() replaces these controllers, so a pointer obtained here should not be kept
    // across a call to it.
    return seat >= 1 && seat <= 4 ? m_handControllers[static_cast<std::size_t>(seat - 1)]
                                  : nullptr;
}
