// GameHandController: the data source of one seat's hand on the card table.
//
// It gives the cards the seat still holds (not the cards dealt), sorted by suit with the trump
// suit first in dummy's layout, and decides what a click on a card of the hand to move means:
// pick the card, play it, refuse it with a revoke warning, or take it as a revoke into the
// penalty pile ("TWRevoke" off, the user's own hand only). The play-phase controller
// (GameViewController) creates one per seat and is its delegate.
#pragma once

#include "ui/table/cards/hand_controller.h"

class GameViewController;

class GameHandController : public HandController {
    Q_OBJECT

public:
    explicit GameHandController(QObject* parent = nullptr);
    explicit GameHandController(HandView* view, QObject* parent = nullptr);

    void setGameViewController(GameViewController* controller) { m_game = controller; }

    // The cards the seat still holds.
    int numberOfCardsInHand() const override;
    // The number the seat holds in one suit.
    int cardsOfSuit(int suit) const;
    // Entry 0 null, then the cards held, suit by suit in the order the leading suit picks.
    QList<CardRef> heldCardsSortedBySuit(int leadingSuit) const;
    CardRef cardForIndex(const HandView* view, int index) override;
    int indexOfCard(const HandView* view, const CardRef& card) override;
    // The slot (1 to 13) of the card among the seat's cards of its suit; 0 when not held.
    int tSuit13IndexForCard(const CardRef& card) const;

    bool handlesCardClicks() const override { return true; }
    // A click on a card of the hand to move.
    void handViewDidClickCardView(HandView* view, CardView* cardView) override;

    // A second revoke while a penalty card waits: posts "penaltyPileViolation".
    void penaltyPileViolation();
    // The suit led as a word: "Spade", "Heart", "Club", "Diamond"; empty before the lead.
    static QString ChoseSuit2();

private:
    // The must-play refusal: the penalty card must be played first.
    void refuseForPenaltyCard(HandView* view, CardView* cardView);
    // The violation response: the card slides back and the violation is posted.
    void sendBackForViolation(HandView* view, CardView* cardView);

    GameViewController* m_game = nullptr;
};
