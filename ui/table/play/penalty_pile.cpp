// The penalty pile: a card revoked with "TWRevoke" off waits there until it is played, by a
// click on the pile or, on a hint and in the last tricks, by the program.
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/game/play_sequencer.h"
#include "ui/logic/computer_card.h"
#include "ui/logic/user_card.h"
#include "ui/platform/sound.h"
#include "ui/platform/window_utilities.h"
#include "ui/table/cards/card_view.h"
#include "ui/table/cards/hand_view.h"
#include "ui/table/play/game_hand_controller.h"
#include "ui/table/play/game_view_controller.h"
#include "ui/table/play/trick_pile.h"

namespace {

constexpr double kPenaltyMoveDelay = 0.5;
constexpr int kBottomSide = 3;

void alertOK(const QString& message, QWidget* parent) {
    alertWithMessageText(message, QString(), QStringLiteral("OK"), QString(), QString(), QString(),
                         parent);
}

}  // namespace

QString GameViewController::ChoseSuit2() {
    return GameHandController::ChoseSuit2();
}

void GameViewController::revokedCardClicked() {
    AGlobal& g = sharedGlobal();
    const int seat = g.penaltyCard.seat;
    const int suit = g.penaltyCard.suit;
    const int led = ui_logic::suitLed();
    const bool revokes = led != kNoSuit && ui_logic::holdsSuit(seat, led) && suit != led;
    auto enableOwnHands = [this] {
        m_bottomHandView->setClickDisabled(false);
        m_topHandView->setClickDisabled(false);
    };

    // 1. Only the seat to move plays its penalty card.
    if (suit < 1 || g.penaltyCard.rank == 0 || g.nextSeatUi != seat) {
        platform::beep();
        if (g.trickPosition >= 2 && g.trickPosition <= 4) {
            alertOK(QStringLiteral("You cannot play this card. It can only be played at your "
                                   "partner's turn. You MUST play a suit card that has been led "
                                   "(%1). Partner, please be more careful.")
                        .arg(ChoseSuit2()),
                    m_gameView);
        } else {
            alertOK(QStringLiteral("You cannot play this card. It can only be played at your "
                                   "partner's turn."),
                    m_gameView);
        }
        return;
    }
    // 2. A hint prepares the seat first.
    if (g.hintRequested) sequencePlayTurn();
    g.curSeat = seat;

    const bool ownHand = ui_logic::isUsersOwnHand(seat);
    if (!g.optRevoke && ownHand && revokes && ui_logic::completedTricks() <= 11) {
        // 3. The penalty card may not be played while the suit led can be followed.
        if (m_revokedCardView->card() && m_revokedCardView->card()->isSelected()) {
            platform::beep();
            alertOK(QStringLiteral("A Revoke has occurred! You MUST play a suit card that has been "
                                   "led (%1). Partner, please be more careful. This card will be "
                                   "placed in the Penalty Pile. You MUST play this card at the "
                                   "first proper discard opportunity.")
                        .arg(ChoseSuit2()),
                    m_gameView);
        }
        enableOwnHands();
    } else if (revokes) {
        // 4. The suit led must be followed. The seat stays to move: the table waits for its
        // card (moving the turn on here would skip the seat).
        platform::beep();
        alertOK(QStringLiteral("A revoke will occur. You MUST select a card from the %1 suit.")
                    .arg(ChoseSuit2()),
                m_gameView);
        enableOwnHands();
        setPositionOnScreen();
        return;
    }
    // 5. A card just put into the pile does not serve for the suit led.
    if (revokes && m_penaltyPileSeat == seat) {
        platform::beep();
        alertOK(QStringLiteral("You cannot play this card. It has just been placed in the Penalty "
                               "Pile. You MUST play a suit card that has been led (%1). Partner, "
                               "please be more careful.")
                    .arg(ChoseSuit2()),
                m_gameView);
        enableOwnHands();
        return;
    }
    // 6. The penalty card is played from the pile.
    m_discardPileController->setCard(makeCard(g.penaltyCard.rank, suit), kBottomSide, true);
    m_discardPileView->layoutIfNeeded();
    if (ui_logic::completedTricks() == 0 && ui_logic::suitLed() == kNoSuit &&
        g.trickPosition == 3 && g.contractDeclarer == kEast) {
        g.trickPosition = 1;
    }
    ui_logic::commitPenaltyCardFromPile(seat);
    m_revokedCardView->hide();
    dropPickInHand(seat);
    // 7. The play goes on.
    setPositionOnScreen();
    scheduleAutoMove(kPenaltyMoveDelay);
}

void GameViewController::forceRevokedCard() {
    AGlobal& g = sharedGlobal();
    const int seat = g.curSeat;
    const TheDeckRec pile = g.penaltyCard;
    // 1. and 2. The card shown by the penalty pile goes onto the trick pile.
    g.curSuit = pile.suit;
    m_discardPileController->setCard(makeCard(pile.rank, pile.suit), kBottomSide, true);
    m_discardPileView->layoutIfNeeded();
    m_penaltyPileSeat = 0;
    if (ui_logic::completedTricks() == 0 && ui_logic::suitLed() == kNoSuit &&
        g.trickPosition == 3 && g.contractDeclarer == kEast) {
        g.trickPosition = 1;
    }
    // 3. to 5. Back into the hand, then committed as the computer's cards are, the signal
    // note included.
    ui_logic::commitPenaltyCardForSeat(seat);
    m_revokedCardView->hide();
    dropPickInHand(seat);
    // 6. The play goes on.
    setPositionOnScreen();
    scheduleAutoMove(kPenaltyMoveDelay);
}

// The penalty card has been played for the seat: the card the user had picked in its hand,
// the one refused for the penalty card (which the must-play refusal leaves marked picked),
// goes back down unmarked. Left marked, it would stay highlighted into the next trick, and
// with "TWHighlightCard" on a single click on it would play it, without the second click
// that confirms a card.
void GameViewController::dropPickInHand(int seat) {
    HandView* view = handViewForSeat(seat);
    if (!view) return;
    for (CardView* cardView : view->cardViewsInHand()) {
        if (cardView->card()) cardView->card()->setSelected(false);
    }
    view->setSelectedCardView(nullptr);
    if (HandController* hand = view->controller()) hand->setSelectedCardIndex(-1);
    view->setNeedsLayout();
}
