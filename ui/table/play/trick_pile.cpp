/*
 * Holds the cards of the trick in progress and turns them into card views, which each layout
 * builds afresh. Adding a card only marks the view; the layout runs when asked for or, at the
 * latest, when the view paints. The card list and the card views are separate states: clearing a
 * trick empties the list at once but leaves the views standing for the fade, so a layout in
 * between would make the stack vanish early. List and views share the same card objects, so a card
 * flipped through the list also shows its back on the table.
 */
#include "ui/table/play/trick_pile.h"

#include "ui/platform/geometry.h"
#include "ui/platform/run_loop.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/view_animation.h"
#include "ui/table/cards/card_view.h"

namespace {

constexpr double kFadeDelay = 0.8;
constexpr double kFadeSeconds = 0.45;
constexpr int kTrickSize = 4;

// A card's room: the pile's free width and height leave a card's size at the edges.
constexpr qreal kStackLeftOfCentre = 48.5;
constexpr qreal kStackBelowTop = 172;
constexpr qreal kStackStep = 3;

// The values must stay consecutive: originForHandPosition() takes the whole range from kTop to
// kLeft as sides that can be gathered.
enum ScreenSide { kTop = 1, kRight = 2, kBottom = 3, kLeft = 4 };

}  // namespace

// ---- DiscardPileController ---------------------------------------------------------------

DiscardPileController::DiscardPileController(QObject* parent) : ViewController(parent) {
    m_cards.reserve(kTrickSize);
}

DiscardPileView* DiscardPileController::pileView() const {
    return qobject_cast<DiscardPileView*>(view());
}

void DiscardPileController::setCard(const CardRef& card, int position, bool animated) {
    (void)animated;
    // The asserts stop a debug build only; otherwise the test below drops the card silently. There
    // is no upper limit: a side above 4 is stored and later laid out at the view's origin.
    Q_ASSERT_X(card, "DiscardPileController", "The card is not valid.");
    Q_ASSERT_X(position >= 1, "DiscardPileController", "The hand view position is not valid.");
    if (!card || position < 1) return;
    card->setSelected(false);
    m_cards.append({card, position});
    if (DiscardPileView* pile = pileView()) pile->setNeedsLayout();
}

std::optional<DiscardPileController::Entry> DiscardPileController::dictionaryForIndex(
    int index) const {
    if (index < 0 || index >= m_cards.size()) return std::nullopt;
    return m_cards[index];
}

void DiscardPileController::flipCardsOver() {
    for (const Entry& entry : m_cards) {
        if (entry.card) entry.card->setFaceUp(false);
    }
}

void DiscardPileController::clearDiscardPile() {
    flipCardsOver();
    DiscardPileView* pile = pileView();
    if (pile) {
        for (CardView* cardView : pile->cardViews()) cardView->update();
        // This asks for a repaint and not for a layout, because a layout would find the list
        // emptied below and remove the views that have yet to fade.
        pile->setNeedsDisplay();
    }
    m_cards.clear();
    if (pile) {
        platform::RunLoop::main().performAfter(kFadeDelay, pile,
                                               [pile] { pile->clearPileAnimated(); });
    }
}

void DiscardPileController::resetDiscardPile() {
    // The layout requested here finds no entries, so it removes the old views without putting any
    // in their place.
    m_cards.clear();
    if (DiscardPileView* pile = pileView()) pile->setNeedsLayout();
}

void DiscardPileController::gatherAndClearTrick() {
    DiscardPileView* pile = pileView();
    if (pile) {
        pile->setReadyToClearDiscard(true);
        // Run directly, before the flip: layoutSubviews() turns each card face up and would undo a
        // flip made earlier. It also clears a layout mark left by setCard(), which could otherwise
        // rebuild the pile from the emptied list.
        pile->layoutSubviews();
    }
    clearDiscardPile();
    // Lowering the flag requests no layout, so the gathered stack stays where it is; the next
    // trick's layout uses the sides again.
    if (pile) pile->setReadyToClearDiscard(false);
}

// ---- DiscardPileView ---------------------------------------------------------------------

DiscardPileView::DiscardPileView(QWidget* parent) : LazyLayoutView(parent) {}

DiscardPileView::DiscardPileView(const QRectF& frame, QWidget* parent)
    : LazyLayoutView(frame, parent) {}

void DiscardPileView::takeController(ViewController* controller) {
    // A controller of another class is ignored and the present one kept.
    if (auto* pile = qobject_cast<DiscardPileController*>(controller)) m_controller = pile;
}

void DiscardPileView::setReadyToClearDiscard(bool ready) {
    if (ready == m_readyToClearDiscard) return;
    m_readyToClearDiscard = ready;
}

void DiscardPileView::setSideCardsLow(bool low) {
    if (low == m_sideCardsLow) return;
    m_sideCardsLow = low;
    setNeedsLayout();
}

void DiscardPileView::layoutSubviews() {
    // A layout run at once serves any layout still marked.
    clearNeedsLayout();
    // 1. The old card views go.
    for (CardView* cardView : m_cardViews) cardView->deleteLater();
    // deleteLater() keeps a view alive until the event loop runs again, so without hiding it the
    // old cards would show among the new ones.
    for (CardView* cardView : m_cardViews) cardView->hide();
    m_cardViews.clear();
    setNeedsDisplay();

    // 2. A face-up card view per card, each on top of the cards played before it.
    if (m_controller) {
        // Entries beyond the fourth stay in the controller's list but get no view.
        for (int index = 0; index < kTrickSize; ++index) {
            const std::optional<DiscardPileController::Entry> entry =
                m_controller->dictionaryForIndex(index);
            if (!entry || !entry->card) continue;
            entry->card->setFaceUp(true);
            auto* cardView = new CardView(originForHandPosition(entry->position));
            cardView->setCard(entry->card);
            platform::addSubview(this, cardView);
            m_cardViews.append(cardView);
        }
    }

    // 3. The next gathered stack starts from its first place.
    m_positionTurn = 1;
}

QPointF DiscardPileView::originForHandPosition(int position) {
    const qreal freeWidth = width() - CardView::kWidth;
    const qreal freeHeight = height() - CardView::kHeight;
    if (m_readyToClearDiscard && position >= kTop && position <= kLeft) {
        return readyToDiscardDrawOffset();
    }
    // Halfway up, the side cards lie between the top and the bottom card, which stand a little
    // apart so that the trick reads as a cross; low, the three cards form a row and the top
    // card stands straight above the middle one.
    if (m_sideCardsLow) {
        switch (position) {
            case kTop:
                return QPointF(freeWidth / 2, freeHeight);
            case kRight:
                return QPointF(freeWidth, 0);
            case kBottom:
                return QPointF(freeWidth / 2, 0);
            case kLeft:
                return QPointF(0, 0);
            default:
                return QPointF(0, 0);
        }
    }
    // With 200 units of free width and 100 of free height, top lies at (105, 100), right at (200,
    // 45), bottom at (95, 0) and left at (0, 55).
    switch (position) {
        case kTop:
            return QPointF(freeWidth / 2 + 5, freeHeight);
        case kRight:
            return QPointF(freeWidth, freeHeight / 2 - 5);
        case kBottom:
            return QPointF(freeWidth / 2 - 5, 0);
        case kLeft:
            return QPointF(0, freeHeight / 2 + 5);
        default:
            return QPointF(0, 0);
    }
}

QPointF DiscardPileView::readyToDiscardDrawOffset() {
    const float baseX = static_cast<float>(width()) / 2 - static_cast<float>(kStackLeftOfCentre);
    const float baseY = static_cast<float>(height()) - static_cast<float>(kStackBelowTop);
    if (m_positionTurn < 1 || m_positionTurn > kTrickSize) return QPointF(baseX, baseY);
    const float step = static_cast<float>(kStackStep) * static_cast<float>(m_positionTurn);
    // The turn runs 1, 2, 3, 4 and back to 1 (4 % 4 + 1), giving steps of 3, 6, 9 and 12 units. In
    // a view 300 by 300 the base is (101.5, 128), so the first card lies at (104.5, 125).
    m_positionTurn = m_positionTurn % kTrickSize + 1;
    return QPointF(baseX + step, baseY - step);
}

// The views stay in m_cardViews after the fade; the next layoutSubviews() deletes them.
void DiscardPileView::clearPileAnimated() {
    auto* fade = new platform::ViewAnimation(this);
    for (auto it = m_cardViews.rbegin(); it != m_cardViews.rend(); ++it) {
        fade->addTarget(*it, QRectF(), platform::ViewAnimation::Effect::FadeOut);
    }
    const bool animate = platform::UserDefaults::standard().boolForKey(QStringLiteral("TWAnimate"));
    fade->setDuration(animate ? kFadeSeconds : 0);
    fade->setCurve(platform::AnimationCurve::EaseInOut);
    connect(fade, &platform::ViewAnimation::finished, fade, &QObject::deleteLater);
    fade->start();
}

void DiscardPileView::drawRect(platform::Canvas& canvas, const QRectF& dirty) {
    (void)canvas;
    (void)dirty;
    // Nothing is painted here: the cards are child views that draw themselves, and this call only
    // carries out a layout still pending.
    layoutIfNeeded();
}
