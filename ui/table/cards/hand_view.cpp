#include "ui/table/cards/hand_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "ui/platform/canvas.h"
#include "ui/platform/fonts.h"
#include "ui/platform/geometry.h"
#include "ui/platform/sound.h"
#include "ui/table/cards/card_view.h"
#include "ui/table/cards/hand_controller.h"
#include "ui/table/cards/suits_and_seats.h"

namespace {

constexpr qreal kFanStep = 30;      // each fanned card shows a 30-unit strip of the one beneath
constexpr qreal kDummyStep = 23;    // dummy's cards overlap more tightly
constexpr qreal kRaisedRoom = 210;  // a bottom hand keeps this much room to raise a card
constexpr qreal kSideRaisedRoom = 20;

// Dummy's layout by the trump suit (rows; spades also for notrump) and the card's suit
// (columns spades, hearts, clubs, diamonds): the trump suit takes the first column or row.
constexpr std::array<std::array<qreal, 4>, 5> kDummyColumnX = {{
    {0, 0, 0, 0},
    {15, 132, 249, 366},
    {132, 15, 366, 249},
    {132, 249, 15, 366},
    {132, 249, 366, 15},
}};
// With the pairs apart, a top view wider than the four columns need moves the two right-hand
// columns (249 and 366) to its right edge, so that its middle stays free for the trick.
constexpr qreal kDummyColumnsWidth = 470;
constexpr qreal kDummyRightPairX = 249;
constexpr std::array<std::array<qreal, 4>, 5> kDummyRowY = {{
    {0, 0, 0, 0},
    {288, 248, 208, 168},
    {248, 288, 168, 208},
    {248, 208, 288, 168},
    {248, 208, 168, 288},
}};

enum ViewPosition { kTop = 1, kRight = 2, kBottom = 3, kLeft = 4 };

// By view position: the room kept for a raised card, the move of a raised card, and where a
// played card flies to. Row 0 serves a position that is not set.
struct PositionOffsets {
    QPointF cardOrigin;
    QPointF selectedCardOffset;
    QPointF discardPileCardOrigin;
};
constexpr std::array<PositionOffsets, 5> kPositionOffsets = {{
    {{0, 0}, {0, 0}, {0, 0}},
    {{-15, 0}, {-15, 0}, {210, 80}},  // top
    {{0, 20}, {0, 20}, {100, 200}},   // right
    {{0, 210}, {0, 20}, {201, 210}},  // bottom
    {{0, 20}, {0, 20}, {300, 200}},   // left
}};

const PositionOffsets& offsetsAt(int viewPosition) {
    const bool known = viewPosition >= kTop && viewPosition <= kLeft;
    return kPositionOffsets[known ? static_cast<std::size_t>(viewPosition) : 0];
}

bool isCard(const CardRef& card) {
    return card && card->rank() >= kTwo && card->rank() <= kAce && inSuitRange(card->suit());
}

// The current trick holds a card at that position (1 to 4).
bool trickHasCard(std::size_t position) {
    return sharedGlobal().currentTrick[position].rank != 0;
}

// Play has started once the penalty-card state leaves -1.
bool playHasStarted() {
    return sharedGlobal().penaltyCardState >= 0;
}

}  // namespace

HandView::HandView(QWidget* parent) : LazyLayoutView(parent) {}

HandView::HandView(const QRectF& frame, QWidget* parent) : LazyLayoutView(frame, parent) {}

HandView::~HandView() = default;

// ---- Layout ------------------------------------------------------------------------------

void HandView::layoutSubviews() {
    AGlobal& g = sharedGlobal();

    // 1. A West dummy stays hidden until the card after the opening lead is down.
    const bool hideWestDummy = m_viewPosition == kLeft && g.dummyLetter == 'W' &&
                               g.trickHistory[1][1].rank == 0 && !trickHasCard(2);
    setVisible(!hideWestDummy);

    // 2. The view must know its side of the screen.
    Q_ASSERT_X(m_viewPosition >= 1, "HandView", "The view position has not been set.");
    if (m_viewPosition < 1) return;

    // 3. The old card views go only once the new ones are in place.
    const QList<QWidget*> oldViews = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);

    // 4. The start point, by the side of the screen.
    const int seat = m_controller ? m_controller->position() : 0;
    const bool eastWest = seat == kEast || seat == kWest;
    const qreal step =
        eastWest && m_viewStyle == kFannedStyle ? CardView::kHeight : CardView::kWidth;
    qreal x = 0;
    qreal y = height() - CardView::kHeight;
    switch (m_viewPosition) {
        case kBottom:
            if (m_canSelectCards) y -= kRaisedRoom;
            break;
        case kLeft:
            if (m_canSelectCards) y -= kSideRaisedRoom;
            break;
        case kTop:
            x = m_canSelectCards ? 15 : 0;
            break;
        case kRight:
            x = width() - step;
            if (m_canSelectCards) y -= kSideRaisedRoom;
            break;
        default:
            break;
    }

    // 5. Once any seat has played all its cards, dummy's hand is a fan again.
    for (std::size_t index = 1; index <= 4; ++index) {
        if (g.seatCardsPlayed[index] == 13) m_viewStyle = kFannedStyle;
    }

    // 6. and 7. The new card views.
    QList<CardView*> made;
    const bool complete = m_viewStyle == kDummyStyle
                              ? layoutDummyHand(playHasStarted(), x, y, made)
                              : layoutFannedHand(playHasStarted(), x, y, eastWest, made);
    if (!complete) {
        // An impossible card stopped the layout: the hand keeps its old card views.
        for (CardView* view : made) {
            view->hide();
            view->deleteLater();
        }
        return;
    }

    // 8. The new views become the hand; the old ones go (a selected one is kept, hidden).
    m_cardViewsInHand = made;
    for (QWidget* old : oldViews) {
        if (old == m_selectedCardView) {
            old->hide();
            continue;
        }
        old->hide();
        old->deleteLater();
    }
}

// A fan of cards. False when an impossible card stopped the layout.
bool HandView::layoutFannedHand(bool playStarted, qreal x, qreal y, bool eastWest,
                                QList<CardView*>& made) {
    const int count = m_controller ? m_controller->numberOfCardsInHand() : 0;
    for (int index = 1; index <= count; ++index) {
        CardRef card = m_controller->cardForIndex(this, index);
        if (playStarted && !isCard(card)) {
            platform::beep();
            sharedGlobal().logicErrorFlag = 1;
            return false;
        }
        // Before play a missing card (no deal yet) is left out.
        if (!card) continue;
        card->setFaceUp(m_controller->isFaceUp());
        CardView* view = makeCardView(card, QPointF(x, y));
        platform::addSubview(this, view);
        made.append(view);
        if (!eastWest || m_viewPosition == kBottom) {
            x += kFanStep;
        } else {
            view->setRotated(true);
            platform::setFrame(view, QRectF(x, y, CardView::kHeight, CardView::kHeight));
            y -= kFanStep;
        }
    }
    return true;
}

// Dummy's columns (top) or rows (left and right) of suits, trumps first. False when an
// impossible card stopped the layout.
bool HandView::layoutDummyHand(bool playStarted, qreal x, qreal y, QList<CardView*>& made) {
    AGlobal& g = sharedGlobal();
    const int count = m_controller ? m_controller->numberOfCardsInHand() : 0;
    const int trumpRow = m_controller ? m_controller->trumpSuit() : kSpades;
    const std::size_t row = inSuitRange(trumpRow) ? static_cast<std::size_t>(trumpRow) : 1;
    // The cards, and how many of each suit, so that a long suit can close up.
    QList<CardRef> cards;
    std::array<int, 5> suitCount{};
    for (int index = 1; index <= count; ++index) {
        CardRef card = m_controller->cardForIndex(this, index);
        if (isCard(card)) suitCount[static_cast<std::size_t>(card->suit())] += 1;
        cards.append(std::move(card));
    }
    int currentSuit = 0;
    qreal step = kDummyStep;
    CardView* previous = nullptr;
    for (int index = 1; index <= count; ++index) {
        const CardRef& card = cards[index - 1];
        if (playStarted && !isCard(card)) {
            g.logicErrorFlag = 1;
            if (m_mainWindowController) {
                QMetaObject::invokeMethod(m_mainWindowController, "doHint", Qt::DirectConnection);
            }
            return false;
        }
        if (g.logicErrorFlag) return false;
        if (!isCard(card)) continue;
        if (index == 1) currentSuit = card->suit();
        const std::size_t column = static_cast<std::size_t>(card->suit() - 1);
        if (m_viewPosition == kTop) x = dummyColumnX(kDummyColumnX[row][column]);
        if (m_viewPosition == kLeft || m_viewPosition == kRight) y = kDummyRowY[row][column];
        const bool newSuit = card->suit() != currentSuit;
        if (newSuit) {
            if (m_viewPosition == kTop) y = height() - CardView::kHeight;
            if (m_viewPosition == kLeft) x = 0;
            if (m_viewPosition == kRight) x = width() - CardView::kWidth;
            currentSuit = card->suit();
        }
        if (newSuit || index == 1) {
            step = dummyStep(suitCount[static_cast<std::size_t>(currentSuit)], x, y);
        }
        card->setFaceUp(m_controller->isFaceUp());
        CardView* view = makeCardView(card, QPointF(x, y));
        // On the right each card lies beneath the one before it in its suit, so the suit's
        // highest card shows whole at the right end.
        if (m_viewPosition == kRight && previous && !newSuit) {
            platform::addSubviewBelow(this, view, previous);
        } else {
            platform::addSubview(this, view);
        }
        made.append(view);
        previous = view;
        if (m_viewPosition == kTop) {
            y -= step;
        } else if (m_viewPosition == kRight) {
            x -= step;
        } else {
            x += step;
        }
    }
    return true;
}

qreal HandView::dummyColumnX(qreal columnX) const {
    if (!m_dummyPairsApart || columnX < kDummyRightPairX) return columnX;
    return columnX + std::max<qreal>(width() - kDummyColumnsWidth, 0);
}

qreal HandView::dummyStep(int count, qreal x, qreal y) const {
    qreal step = kDummyStep;
    if (count < 2) return step;
    const qreal gaps = count - 1;
    for (const QRectF& clear : m_keepClear) {
        // y-up: a rectangle's top edge is y + height.
        const qreal clearTop = clear.y() + clear.height();
        const qreal clearRight = clear.x() + clear.width();
        qreal room = -1;
        if (m_viewPosition == kTop) {
            // The column runs down from its first card at y.
            if (clear.x() < x + CardView::kWidth && clearRight > x && clearTop <= y) {
                room = y - clearTop;
            }
        } else if (clear.y() < y + CardView::kHeight && clearTop > y) {
            if (m_viewPosition == kLeft && clear.x() >= x + CardView::kWidth) {
                // The row runs right from its first card at x.
                room = clear.x() - x - CardView::kWidth;
            } else if (m_viewPosition == kRight && clearRight <= x) {
                // The row runs left from its first card at x.
                room = x - clearRight;
            }
        }
        if (room >= 0) step = std::min(step, room / gaps);
    }
    // In 1/64 units, so that the steps add up exactly and the last card stops at the edge.
    return std::max<qreal>(std::floor(step * 64) / 64, 1);
}

CardView* HandView::makeCardView(const CardRef& card, const QPointF& origin) {
    auto* view = new CardView(origin, this);
    if (m_clickable) {
        connect(view, &CardView::clicked, this, [this, view] { cardClickAction(view); });
    }
    view->setCard(card);
    return view;
}

// ---- State ---------------------------------------------------------------------------------

HandController* HandView::controller() const {
    return m_controller;
}

void HandView::setController(HandController* controller) {
    m_controller = controller;
}

void HandView::takeController(ViewController* controller) {
    if (auto* handController = qobject_cast<HandController*>(controller)) {
        setController(handController);
    }
}

void HandView::setCanSelectCards(bool canSelect) {
    if (m_canSelectCards != canSelect) m_canSelectCards = canSelect;
}

void HandView::setDisplaySmall(bool small) {
    if (m_displaySmall == small) return;
    m_displaySmall = small;
    setNeedsDisplay();
}

void HandView::setClickable(bool clickable) {
    if (m_clickable != clickable) m_clickable = clickable;
}

void HandView::setClickDisabled(bool disabled) {
    if (m_clickDisabled != disabled) m_clickDisabled = disabled;
}

void HandView::setSelectedCardView(CardView* cardView) {
    CardView* old = m_selectedCardView;
    m_selectedCardView = cardView;
    release(old);
}

void HandView::release(CardView* cardView) {
    if (!cardView || cardView == m_selectedCardView || m_cardViewsInHand.contains(cardView)) return;
    if (cardView->isVisible()) return;  // still on show (in flight or laid out elsewhere)
    cardView->deleteLater();
}

// ---- Queries -------------------------------------------------------------------------------

int HandView::cardViewIndexForRank(int rank, int suit) {
    for (int index = 0; index < m_cardViewsInHand.size(); ++index) {
        const CardRef& card = m_cardViewsInHand[index]->card();
        if (card && card->rank() == rank && card->suit() == suit) return index;
    }
    platform::beep();
    sharedGlobal().logicErrorFlag = 1;
    return 0;
}

QPointF HandView::cardOrigin() const {
    return offsetsAt(m_viewPosition).cardOrigin;
}

QPointF HandView::selectedCardOffset() const {
    return offsetsAt(m_viewPosition).selectedCardOffset;
}

QPointF HandView::discardPileCardOrigin() const {
    if (m_trickPlace) return *m_trickPlace;
    return offsetsAt(m_viewPosition).discardPileCardOrigin;
}

QString HandView::stringForPosition(int position) {
    return seatName(position, QStringLiteral(" "));
}

QColor HandView::colorForSuit(int suit) {
    return suitColor(suit);
}

QString HandView::suitStringAsUnicode(int suit) {
    return suitSymbol(suit);
}

// ---- Drawing -------------------------------------------------------------------------------

void HandView::drawRect(platform::Canvas& canvas, const QRectF& dirty) {
    (void)dirty;
    if (m_displaySmall) {
        layoutHandForReviewBoard(canvas);
        return;
    }
    layoutIfNeeded();
}

void HandView::layoutHandForReviewBoard(platform::Canvas& canvas) {
    // One line per suit from the bottom: clubs, diamonds, hearts, spades.
    struct Line {
        int suit;
        qreal y;
    };
    constexpr std::array<Line, 4> kLines = {
        {{kClubs, 1}, {kDiamonds, 23}, {kHearts, 45}, {kSpades, 67}}};
    const QFont glyphFont = platform::serifFont(28);
    const QFont rankFont = platform::serifFont(20);
    const int count = m_controller ? m_controller->numberOfCardsInHand() : 0;
    QList<CardRef> cards;
    for (int index = 1; index <= count; ++index)
        cards.append(m_controller->cardForIndex(this, index));
    for (const Line& line : kLines) {
        const QString glyph = suitStringAsUnicode(line.suit) + QLatin1Char(' ');
        QString ranks;
        for (const CardRef& card : cards) {
            if (card && card->suit() == line.suit) ranks += card->stringValueOfRank();
        }
        canvas.drawText(glyph, QPointF(1, line.y), glyphFont, colorForSuit(line.suit));
        const qreal after = 1 + platform::textSize(glyph, glyphFont).width();
        canvas.drawText(ranks, QPointF(after, line.y), rankFont, Qt::black);
    }
}
