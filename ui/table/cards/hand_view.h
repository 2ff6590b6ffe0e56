// HandView: one seat's hand on the table.
//
// The view shows the cards its data source (a HandController) gives: as an overlapping fan
// (North and South in a row of upright cards, East and West in a column of cards on their
// sides, each card showing a 30-unit strip of the one beneath), as dummy's columns of suits
// with the trump suit first, or, in the small review boards, as four lines of text. It
// rebuilds its card views lazily: setNeedsLayout() marks it, and the card views are made anew
// before its next drawing (or at once by layoutIfNeeded()).
//
// A click on a card picks it (raises it) or plays it, as the data source decides; a click in
// a hand that is not to move beeps, and every third such click brings a reminder of the hand
// to move. A played card flies to the trick pile; at the end of its flight the data source's
// delegate is told (HandControllerDelegate).
//
// The view position names the side of the screen (1 top, 2 right, 3 bottom, 4 left); the seat
// shown is the data source's position, which differs when the table is turned or the hands are
// reversed or flipped.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <optional>

#include "ui/table/cards/card.h"
#include "ui/table/cards/card_view.h"
#include "ui/table/lazy_layout_view.h"
#include "ui/table/view_controller.h"

class HandController;

class HandView : public LazyLayoutView, public ControlledView {
    Q_OBJECT

public:
    static constexpr int kFannedStyle = 0;
    static constexpr int kDummyStyle = 1;

    explicit HandView(QWidget* parent = nullptr);
    HandView(const QRectF& frame, QWidget* parent);
    ~HandView() override;

    // ---- Layout (lazy: see LazyLayoutView) ----
    void layoutSubviews() override;

    // ---- State ----
    HandController* controller() const;
    void setController(HandController* controller);
    void takeController(ViewController* controller) override;
    int viewPosition() const { return m_viewPosition; }
    void setViewPosition(int position) { m_viewPosition = position; }
    int viewStyle() const { return m_viewStyle; }
    void setViewStyle(int style) { m_viewStyle = style; }
    bool canSelectCards() const { return m_canSelectCards; }
    void setCanSelectCards(bool canSelect);
    bool displaySmall() const { return m_displaySmall; }
    void setDisplaySmall(bool small);
    bool clickable() const { return m_clickable; }
    void setClickable(bool clickable);
    bool clickDisabled() const { return m_clickDisabled; }
    void setClickDisabled(bool disabled);
    CardView* selectedCardView() const { return m_selectedCardView; }
    void setSelectedCardView(CardView* cardView);
    // The card views of the last layout, in the data source's order (index 0 is card 1).
    const QList<CardView*>& cardViewsInHand() const { return m_cardViewsInHand; }
    void setCardViewsInHand(const QList<CardView*>& cardViews) { m_cardViewsInHand = cardViews; }
    // The play-phase controller: any object with isDiscardPileFull() and clickScreenToClear().
    void setGameViewController(QObject* controller) { m_gameViewController = controller; }
    QObject* gameViewController() const { return m_gameViewController; }
    // Rectangles in this view's coordinates that dummy's layout keeps clear (the trick on the
    // table): a suit whose column or row would reach one closes up, its cards nearer together.
    void setKeepClear(const QList<QRectF>& rects) { m_keepClear = rects; }
    const QList<QRectF>& keepClear() const { return m_keepClear; }
    // Where this hand's card lies in the trick on the table, in this view's coordinates: a
    // played card flies there (discardPileCardOrigin()). Until it is set, the fixed point of
    // the view's side of the screen.
    void setTrickPlace(const QPointF& place) { m_trickPlace = place; }
    // Dummy's layout at the top in two pairs of columns, the right-hand pair at the view's
    // right edge (off: the four columns side by side from the left).
    bool dummyPairsApart() const { return m_dummyPairsApart; }
    void setDummyPairsApart(bool apart) { m_dummyPairsApart = apart; }
    // The main window controller: any object with a doHint() slot.
    void setMainWindowController(QObject* controller) { m_mainWindowController = controller; }
    QObject* mainWindowController() const { return m_mainWindowController; }

    // ---- Clicks ----
    // The action of every card view of the hand.
    void cardClickAction(CardView* cardView);

    // ---- Animations (each returns at once; the moves run on the run loop) ----
    // The first view slides back into the hand, the second out of it, over 0.35 s.
    void animateSelectionFrom(CardView* from, CardView* to);
    void animateSelectionBackToHand(CardView* cardView);
    // The card flies to the trick pile (0.4 s, or at once without "TWAnimate"); its end
    // arrives as animationDidEnd().
    void animateDiscard(CardView* cardView);
    // Finishes a played card: the card view goes, the delegate puts the card on the pile and
    // the hand is laid out again.
    void animationDidEnd();

    // ---- Queries ----
    // The index in cardViewsInHand of the view showing that card; a beep, logicErrorFlag and
    // 0 when no view shows it.
    int cardViewIndexForRank(int rank, int suit);
    // The room kept for a raised card, the move of a raised card, and where a played card
    // flies to (the trick place once set), by view position.
    QPointF cardOrigin() const;
    QPointF selectedCardOffset() const;
    QPointF discardPileCardOrigin() const;
    // "North", "East", "South", "West"; " " otherwise.
    static QString stringForPosition(int position);
    // Red for hearts and diamonds, black otherwise.
    static QColor colorForSuit(int suit);
    // The suit glyph: ♠ ♥ ♣ ♦ for 1 to 4; "_" otherwise.
    static QString suitStringAsUnicode(int suit);

    void drawRect(platform::Canvas& canvas, const QRectF& dirty) override;
    // Draws the hand as four lines of text, spades on top (the review boards).
    void layoutHandForReviewBoard(platform::Canvas& canvas);

protected:
    // The text form of the review boards is drawn without card views.
    bool holdsLayoutBack() const override { return m_displaySmall; }

private:
    bool layoutFannedHand(bool playStarted, qreal x, qreal y, bool eastWest,
                          QList<CardView*>& made);
    bool layoutDummyHand(bool playStarted, qreal x, qreal y, QList<CardView*>& made);
    // Where a column of dummy's layout at the top stands, from its place in the layout table
    // and the view's width.
    qreal dummyColumnX(qreal columnX) const;
    // The step between dummy's cards of one suit of `count` cards, whose column starts at x
    // (top view) or whose row stands at y (side views), so that it stays clear of keepClear().
    qreal dummyStep(int count, qreal x, qreal y) const;
    CardView* makeCardView(const CardRef& card, const QPointF& origin);
    void moveBy(CardView* cardView, const QPointF& offset, double seconds);
    // Deletes a card view that no longer belongs to the hand (neither shown nor selected).
    void release(CardView* cardView);
    void strayClick();

    bool m_clickable = true;
    bool m_clickDisabled = false;
    QPointer<HandController> m_controller;
    int m_viewPosition = 0;
    int m_viewStyle = kFannedStyle;
    bool m_canSelectCards = true;
    QPointer<CardView> m_selectedCardView;
    bool m_displaySmall = false;
    QList<CardView*> m_cardViewsInHand;
    QList<QRectF> m_keepClear;
    std::optional<QPointF> m_trickPlace;
    bool m_dummyPairsApart = false;
    QPointer<QObject> m_gameViewController;
    QPointer<QObject> m_mainWindowController;
};
