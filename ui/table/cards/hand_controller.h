// HandController: the data source of a hand view. It gives one seat's thirteen dealt cards as
// Card records, sorted by suit in an order that puts the trump suit first in dummy's layout,
// and tells whether the hand is shown face up. The table's GameHandController derives from it
// to give the cards still held and to handle the user's clicks.
#pragma once

#include <QList>
#include <QString>

#include "engine/core/types.h"
#include "ui/table/cards/card.h"
#include "ui/table/view_controller.h"

class CardView;
class HandController;
class HandView;

// The object told when a card of a hand has reached the trick pile (the play-phase
// controller): set it as the hand controller's delegate.
class HandControllerDelegate {
public:
    virtual ~HandControllerDelegate() = default;
    virtual void handControllerDidDiscardCard(HandController* controller, const CardRef& card) = 0;
};

class HandController : public ViewController {
    Q_OBJECT

public:
    // The index of a card that is not in the hand.
    static constexpr int kNotFound = -1;

    explicit HandController(QObject* parent = nullptr);
    // A controller serving `view` (which takes it as its controller).
    explicit HandController(HandView* view, QObject* parent = nullptr);

    // The seat whose cards are given: 1 North, 2 East, 3 South, 4 West.
    int position() const { return m_position; }
    void setPosition(int position) { m_position = position; }
    bool isFaceUp() const { return m_faceUp; }
    void setFaceUp(bool faceUp) { m_faceUp = faceUp; }
    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    // The card (1 to 13) the user last picked in this hand; -1 none.
    int selectedCardIndex() const { return m_selectedCardIndex; }
    void setSelectedCardIndex(int index) { m_selectedCardIndex = index; }

    // What a hand view asks. Indexes run from 1.
    virtual int numberOfCardsInHand() const;
    // The card at `index` of the list sorted for `view` (trumps first in dummy's layout);
    // null, with a beep, while no deal is in place.
    virtual CardRef cardForIndex(const HandView* view, int index);
    // The index of the first card equal to `card` in the same list, or kNotFound.
    virtual int indexOfCard(const HandView* view, const CardRef& card);

    // A fresh list: entry 0 null, then a new face-up card per dealt card of the seat, suit by
    // suit in the order the leading suit picks, each suit in the order dealt (highest first).
    QList<CardRef> cardsSortedBySuit(int leadingSuit) const;
    // The contract's trump suit when it is hearts, clubs or diamonds; otherwise 1 (spades
    // trumps, notrump, or no contract yet).
    virtual int trumpSuit() const;

    // "N", "E", "S", "W" (and "_" for an unset seat).
    QString positionAsLetter() const;
    // "North", "East", "South", "West"; "error" otherwise.
    QString positionAsWord() const;

    // Clicks on the hand's cards. A data source that handles them answers true; the hand
    // view then sends it handViewDidClickCardView. This one shows cards only.
    virtual bool handlesCardClicks() const { return false; }
    virtual void handViewDidClickCardView(HandView* view, CardView* cardView);

protected:
    // The seat's cards as dealt: the current deal, or the previous board while it is printed
    // or reviewed.
    const Table1<TheDeckRec, 13>* dealtRow() const;

private:
    int m_position = 0;
    bool m_faceUp = false;
    bool m_visible = true;
    int m_selectedCardIndex = -1;
};
