/*
 * Builds a fixed-size window once, then refills it for whichever two seats are asked for. The
 * setters for the seats and the live switch just store values; setupViews reads them, so it has to
 * run after them. It gives both views a fresh controller through setupHand, then fills or hides
 * the points fields. The dealer and the point counts are read from the shared game state at that
 * moment, so later changes there need another call.
 */
#include "ui/table/review/show_hand_window.h"

#include <QPushButton>

#include "engine/core/global.h"
#include "ui/platform/fonts.h"
#include "ui/platform/geometry.h"
#include "ui/platform/text_field.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/window.h"
#include "ui/platform/window_utilities.h"
#include "ui/table/auction/hcp_view.h"
#include "ui/table/cards/card_view.h"
#include "ui/table/cards/hand_controller.h"
#include "ui/table/cards/hand_view.h"
#include "ui/table/play/game_hand_controller.h"

namespace {

// Thirteen upright cards, each showing a 30-unit strip of the next, with room for the seat
// letter on the left and the points on the right.
constexpr qreal kHandWidth = 12 * 30 + CardView::kWidth;
// The 70 units at either side hold the letter, from 20 to 56, and the points, which start 8 past
// the cards and are 56 wide, leaving 6 to the edge.
constexpr qreal kWidth = kHandWidth + 2 * 70;
// The 110 is 64 for the button strip, a gap of 20 between the hands and 26 left over at the top.
constexpr qreal kHeight = 2 * CardView::kHeight + 110;

}  // namespace

ShowHandWindowController::ShowHandWindowController(QObject* parent) : QObject(parent) {
    awakeFromNib();
}

ShowHandWindowController::~ShowHandWindowController() {
    delete m_window;
}

platform::Window* ShowHandWindowController::window() const {
    return m_window;
}

void ShowHandWindowController::awakeFromNib() {
    m_window = new platform::Window;
    auto* content = new QWidget;
    content->resize(static_cast<int>(kWidth), static_cast<int>(kHeight));
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, QColor(0, 100, 40));
    content->setPalette(palette);
    m_window->setContentView(content);
    m_window->setFixedSize(content->size());

    const QFont letterFont = platform::widgetFont(platform::serifFont(30, true));
    const QFont pointsFont = platform::widgetFont(platform::serifFont(24, true));
    // The references let one routine fill either set of members. y is the lower edge of the cards
    // and grows upward, so the top hand gets the larger value.
    auto build = [&](qreal y, HandView*& hand, HCPCtView*& points, platform::Label*& letter) {
        hand = new HandView(QRectF(70, y, kHandWidth, CardView::kHeight), content);
        letter = new platform::Label(content);
        letter->setFont(letterFont);
        letter->setAlignment(Qt::AlignCenter);
        platform::setFrame(letter, QRectF(20, y + 112, 36, 40));
        points = new HCPCtView(content);
        points->setFont(pointsFont);
        points->setAlignment(Qt::AlignCenter);
        platform::setFrame(points, QRectF(70 + kHandWidth + 8, y + 112, 56, 36));
    };
    build(64 + CardView::kHeight + 20, m_topHandView, m_topHCPView, m_topHandPositionLetterView);
    build(64, m_bottomHandView, m_bottomHCPView, m_bottomHandPositionLetterView);

    m_closeButton = new QPushButton(QStringLiteral("Close"), content);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setDefault(true);
    platform::setFrame(m_closeButton, QRectF(kWidth - 110, 14, 90, 32));
    connect(m_closeButton, &QPushButton::clicked, this, &ShowHandWindowController::closeRequested);

    setWindowTitle(QStringLiteral("start"));
    // The title must be set before this, because the autosave name is taken from it here.
    m_window->setFrameAutosaveName(m_window->title());
    m_liveHandDisplay = false;
}

void ShowHandWindowController::setWindowTitle(const QString& title) {
    m_windowTitle = title;
    if (m_window) m_window->setTitle(title);
}

void ShowHandWindowController::setLiveHandDisplay(bool live) {
    if (m_liveHandDisplay != live) m_liveHandDisplay = live;
}

int ShowHandWindowController::pointsInHandForPosition(int position) {
    if (position < kNorth || position > kWest) return 0;
    return sharedGlobal().seatHcp[static_cast<std::size_t>(position)];
}

// A live hand and a dealt one need different controller classes, so a new controller is made on
// each call instead of switching the old one over. The view and its labels are reused.
HandController* ShowHandWindowController::setupHand(HandController* old, int position,
                                                    HandView* view, HCPCtView* points,
                                                    platform::Label* letter) {
    // The hand as it stands in the play, or as dealt.
    HandController* source = m_liveHandDisplay ? new GameHandController(this)
                                               : new HandController(this);
    points->setVisible(!m_liveHandDisplay);
    source->setPosition(position);
    source->setFaceUp(true);
    view->setViewPosition(3);
    view->setCanSelectCards(false);
    view->setClickable(false);
    source->setView(view);
    view->setNeedsLayout();
    view->layoutIfNeeded();
    // The new controller already has the view by now, and deleteLater waits for the event loop, so
    // code still running in the old one can finish.
    if (old) old->deleteLater();

    letter->setTextColor(Qt::red);
    letter->setStringValue(source->positionAsLetter());
    setUnderlined(letter, position == sharedGlobal().dealerSeat);
    return source;
}

void ShowHandWindowController::setupViews() {
    m_topHandController = setupHand(m_topHandController, m_topPosition, m_topHandView,
                                    m_topHCPView, m_topHandPositionLetterView);
    m_bottomHandController = setupHand(m_bottomHandController, m_bottomPosition,
                                       m_bottomHandView, m_bottomHCPView,
                                       m_bottomHandPositionLetterView);
    // This must follow setupHand, which shows the points fields for dealt hands and would undo an
    // earlier hide. For live hands the text is set but the fields stay hidden.
    if (platform::UserDefaults::standard().boolForKey(QStringLiteral("TWShowHCPs"))) {
        m_topHCPView->setStringValue(QString::number(pointsInHandForPosition(m_topPosition)));
        m_bottomHCPView->setStringValue(
            QString::number(pointsInHandForPosition(m_bottomPosition)));
    } else {
        m_topHCPView->hide();
        m_bottomHCPView->hide();
    }
    m_topHandView->setNeedsDisplay();
}
