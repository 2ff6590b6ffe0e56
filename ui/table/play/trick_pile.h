// The trick pile in the middle of the table.
//
// DiscardPileController keeps the cards of the trick in progress, each with the side of the
// screen of the hand that played it (1 top, 2 right, 3 bottom, 4 left: the screen side, not
// the seat, so a turned table keeps each card by its hand). DiscardPileView draws them, each
// at the edge of its side, the side cards halfway up; with setSideCardsLow(true) the side
// cards lie level with the bottom card, leaving the room above them to dummy's columns at the
// top of the table. Laid out with readyToClearDiscard set, the cards gather into a small
// stack instead, each 3 units right of and below the one before.
//
// A complete trick is cleared in this order: setReadyToClearDiscard(true), layoutSubviews()
// (the cards jump into the stack), clearDiscardPile() (the stack turns face down and, 0.8 s
// later, fades out over 0.45 s, or vanishes at once without "TWAnimate"), then
// setReadyToClearDiscard(false). gatherAndClearTrick() does exactly that.
// resetDiscardPile() empties the pile at once (an undone trick, a refreshed board).
#pragma once

#include <QList>
#include <QPointF>
#include <QPointer>

#include <optional>

#include "ui/table/cards/card.h"
#include "ui/table/lazy_layout_view.h"
#include "ui/table/view_controller.h"

class CardView;
class DiscardPileView;

class DiscardPileController : public ViewController {
    Q_OBJECT

public:
    // One card of the trick and the screen side it came from.
    struct Entry {
        CardRef card;
        int position = 0;
    };

    explicit DiscardPileController(QObject* parent = nullptr);

    DiscardPileView* pileView() const;
    const QList<Entry>& cards() const { return m_cards; }

    // Four cards are down.
    bool isFull() const { return m_cards.size() == 4; }
    // Adds a card played from the hand on screen side `position` (it must be a card, and the
    // side at least 1); the card is no longer selected. `animated` has no effect.
    void setCard(const CardRef& card, int position, bool animated = false);
    // The entry at a 0-based index, or nothing.
    std::optional<Entry> dictionaryForIndex(int index) const;
    // Every card face down.
    void flipCardsOver();
    // Turns the cards face down, empties the pile, and fades the cards away 0.8 s later.
    void clearDiscardPile();
    // Empties the pile at once, without turning or fading the cards.
    void resetDiscardPile();
    // Gathers the complete trick into a stack and clears it.
    void gatherAndClearTrick();

private:
    QList<Entry> m_cards;
};

class DiscardPileView : public LazyLayoutView, public ControlledView {
    Q_OBJECT

public:
    explicit DiscardPileView(QWidget* parent = nullptr);
    DiscardPileView(const QRectF& frame, QWidget* parent);

    DiscardPileController* controller() const { return m_controller; }
    void setController(DiscardPileController* controller) { m_controller = controller; }
    void takeController(ViewController* controller) override;
    bool readyToClearDiscard() const { return m_readyToClearDiscard; }
    void setReadyToClearDiscard(bool ready);
    int positionTurn() const { return m_positionTurn; }
    bool sideCardsLow() const { return m_sideCardsLow; }
    void setSideCardsLow(bool low);

    // ---- Layout (lazy: see LazyLayoutView) ----
    void layoutSubviews() override;
    // The card views of the last layout, in the order played.
    const QList<CardView*>& cardViews() const { return m_cardViews; }

    // Where a card of that screen side lies (its lower-left corner, y-up), or the next place
    // of the gathered stack while readyToClearDiscard is set.
    QPointF originForHandPosition(int position);
    // The next place of the gathered stack; advances positionTurn.
    QPointF readyToDiscardDrawOffset();
    // Fades the card views out towards the origin (0.45 s with "TWAnimate", else at once).
    void clearPileAnimated();

    void drawRect(platform::Canvas& canvas, const QRectF& dirty) override;

private:
    QPointer<DiscardPileController> m_controller;
    QList<CardView*> m_cardViews;
    bool m_readyToClearDiscard = false;
    bool m_sideCardsLow = false;
    int m_positionTurn = 1;
};
