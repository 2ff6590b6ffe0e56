// The hand view's clicks and card animations.
#include <QPointer>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/trick.h"
#include "ui/platform/geometry.h"
#include "ui/platform/sound.h"
#include "ui/platform/view_animation.h"
#include "ui/platform/window_utilities.h"
#include "ui/table/cards/card_view.h"
#include "ui/table/cards/hand_controller.h"
#include "ui/table/cards/hand_view.h"

namespace {

constexpr double kSelectionSeconds = 0.35;
constexpr double kDiscardSeconds = 0.4;

// A trick has been completed and its cards still wait on the table for the user's click.
bool completedTrickWaits() {
    const AGlobal& g = sharedGlobal();
    if (g.currentTrick[4].rank != 0) return false;
    const int completed = completedTrickCount();
    if (completed < 1 || completed > 13) return false;
    return g.trickHistory[static_cast<std::size_t>(completed)][1].rank != 0 && g.cardViewFlag;
}

}  // namespace

void HandView::cardClickAction(CardView* cardView) {
    AGlobal& g = sharedGlobal();

    // 1. A full trick on the table: the click clears it and does nothing else.
    if (m_gameViewController) {
        bool full = false;
        QMetaObject::invokeMethod(m_gameViewController, "isDiscardPileFull", Qt::DirectConnection,
                                  Q_RETURN_ARG(bool, full));
        if (full) {
            QMetaObject::invokeMethod(m_gameViewController, "clickScreenToClear",
                                      Qt::DirectConnection);
            return;
        }
    }
    // 2. A card of this hand is on its way to the pile.
    if (m_clickDisabled) {
        platform::beep();
        return;
    }
    // 3. The opponents are to play: a beep, and the click goes on.
    if (isEastWest(g.nextSeatUi)) platform::beep();
    // 4. The click only dismisses a completed trick.
    if (completedTrickWaits()) {
        g.cardViewFlag = 0;
        g.hintRequested = 0;
        return;
    }
    if (!m_controller || !cardView) return;
    // 5. The hand shows its faces from now on.
    m_controller->setFaceUp(true);

    // 7. A card of a hand that is not to move.
    if (g.nextSeatUi != m_controller->position()) {
        strayClick();
        return;
    }

    // 6. The hand to move: the data source decides whether the click picks or plays.
    const bool handlesClicks = m_controller->handlesCardClicks();
    if (handlesClicks && !g.optHighlightCard) setSelectedCardView(cardView);
    if (handlesClicks) m_controller->handViewDidClickCardView(this, cardView);
    // The data source marks a click it refused, or whose card went to the penalty pile, so
    // that the hand keeps its clicks; the mark serves this click only and is cleared here.
    const bool keepClicks = g.penaltyCardPending != 0;
    g.penaltyCardPending = 0;
    const CardRef& clicked = cardView->card();
    if (!clicked || !clicked->isFaceUp() || !m_canSelectCards) return;
    m_controller->setSelectedCardIndex(m_controller->indexOfCard(this, clicked));
    CardView* old = m_selectedCardView;
    const CardRef oldCard = old ? old->card() : CardRef();
    if (!isSameCard(clicked, oldCard)) {
        clicked->setSelected(true);
        if (oldCard) oldCard->setSelected(false);
        cardView->update();
        if (old) old->update();
        if (g.optHighlightCard) animateSelectionFrom(old, cardView);
        setSelectedCardView(cardView);
    } else if (!keepClicks) {
        // The second click on the raised card plays it.
        m_clickDisabled = true;
    }
}

// Every third click in a hand that is not to move reminds the user which hand is.
void HandView::strayClick() {
    AGlobal& g = sharedGlobal();
    platform::beep();
    if (g.strayClickCount > 1) {
        alertWithMessageText(
            QStringLiteral("Hi Computer Buddy, would ya' be more careful in placing the cursor! "
                           "Kindly change your cursor position to the %1 hand and choose a card.")
                .arg(stringForPosition(g.nextSeatUi)),
            QString(), QStringLiteral("OK"), QString(), QString(), QString(), this);
        g.strayClickCount = 0;
    } else {
        g.strayClickCount += 1;
    }
}

// ---- Animations ----------------------------------------------------------------------------

void HandView::moveBy(CardView* cardView, const QPointF& offset, double seconds) {
    if (!cardView) return;
    auto* animation = new platform::ViewAnimation(this);
    animation->addTarget(cardView, platform::frame(cardView).translated(offset));
    animation->setDuration(seconds);
    animation->setCurve(platform::AnimationCurve::EaseIn);
    connect(animation, &platform::ViewAnimation::finished, animation, &QObject::deleteLater);
    animation->start();
}

void HandView::animateSelectionFrom(CardView* from, CardView* to) {
    const QPointF offset = selectedCardOffset();
    auto* animation = new platform::ViewAnimation(this);
    if (from) animation->addTarget(from, platform::frame(from).translated(-offset));
    if (to) animation->addTarget(to, platform::frame(to).translated(offset));
    animation->setDuration(kSelectionSeconds);
    animation->setCurve(platform::AnimationCurve::EaseIn);
    connect(animation, &platform::ViewAnimation::finished, animation, &QObject::deleteLater);
    animation->start();
}

void HandView::animateSelectionBackToHand(CardView* cardView) {
    moveBy(cardView, -selectedCardOffset(), kSelectionSeconds);
}

void HandView::animateDiscard(CardView* cardView) {
    if (!cardView) return;
    auto* flight = new platform::ViewAnimation(this);
    const QRectF from = platform::frame(cardView);
    flight->addTarget(cardView, QRectF(discardPileCardOrigin(), from.size()));
    flight->setDuration(sharedGlobal().optAnimate ? kDiscardSeconds : 0);
    flight->setCurve(platform::AnimationCurve::EaseIn);
    connect(flight, &platform::ViewAnimation::finished, this, &HandView::animationDidEnd);
    connect(flight, &platform::ViewAnimation::finished, flight, &QObject::deleteLater);
    flight->start();
}

void HandView::animationDidEnd() {
    AGlobal& g = sharedGlobal();
    QPointer<CardView> played = m_selectedCardView;
    // 1. The played card leaves the hand.
    if (played) played->hide();
    // 2. The play-phase controller puts it on the pile and moves the play on.
    if (m_controller && played) {
        if (auto* delegate = dynamic_cast<HandControllerDelegate*>(m_controller->delegate())) {
            delegate->handControllerDidDiscardCard(m_controller, played->card());
        }
    }
    // 3. The hand without the card.
    layoutSubviews();
    if (played) played->hide();
    setNeedsLayout();
    m_clickDisabled = false;
    g.hintRequestedB = 0;
    g.cardSelectUiFlag = 0;
}
