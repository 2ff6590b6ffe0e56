// GameViewController: the play of the cards on the table, from the contract to the last trick.
//
// Its view is the card table (GameView): four hand views, the trick pile in the middle, the
// penalty pile, and beside the cards the compass, the contract, the tricks won and lost and the
// vulnerability, with the message line under the table. It works out the seat to move, lets
// the engine choose and commit the card of every seat the computer plays (East and West
// always, North when North-South defend, every seat in the last trick), hands the turn to the
// user for South and for dummy when North-South declare (the table turned when North
// declares), keeps a completed trick on the table until a click or Return, gathers it, and
// after the thirteenth trick scores the deal and emits handFinished(). "Undo" takes the last
// trick back.
//
// Pacing: one move leads to the next through the end of a card's flight (0.4 s); the table
// waits 0.5 s after it appears, 0.1 s from the click to the gathering of a trick and 0.9 s
// from there to the next move. Every delay runs on the main run loop.
//
// Keyboard: Left and Right choose a card of the hand to move (the chosen card is raised),
// Return (or Enter) plays it, and Return gathers a completed trick.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>

#include "engine/core/types.h"
#include "ui/platform/run_loop.h"
#include "ui/table/cards/hand_controller.h"
#include "ui/table/play/game_view.h"
#include "ui/table/table_controllers.h"
#include "ui/table/view_controller.h"

class CardView;
class DiscardPileController;
class DiscardPileView;
class GameHandController;

class HandView;
class QPushButton;

namespace platform {
class Label;
class Sound;
}  // namespace platform

class GameViewController : public ViewController,
                           public PlayTableController,
                           public HandControllerDelegate {
    Q_OBJECT

public:
    explicit GameViewController(QObject* parent = nullptr);
    ~GameViewController() override;

    // ---- Set-up and the table for a contract ----
    void awakeFromNib();
    QWidget* tableView() override;
    GameView* gameView() const { return m_gameView; }
    Q_INVOKABLE void viewWillAppear(bool animated) override;

    // ---- The play ----
    // Works out the seat to move and starts the computer's move or waits for the user.
    Q_INVOKABLE void checkForComputerAutoMove();
    // One move of a seat the computer plays (and of the user's on a hint or in the last trick).
    Q_INVOKABLE void nextMove();
    Q_INVOKABLE bool isDiscardPileFull() const;
    // A card of the user's has left its hand for the pile: the move is the user's, and no
    // delayed move may start while the card is in the air.
    void userCardLeftHand();
    void handControllerDidDiscardCard(HandController* controller, const CardRef& card) override;
    // A click (or Return) while a completed trick waits: the trick is gathered 0.1 s later.
    Q_INVOKABLE void clickScreenToClear();
    Q_INVOKABLE void clearPileAction();
    // "Undo": the last trick goes back to the hands.
    Q_INVOKABLE void undoLastTrick();
    // The value of "Undo" in the menu-enable table (a missing key counts as off).
    bool validateUserInterfaceItem(const QString& title) const;
    Q_INVOKABLE void discardButtonAction();
    // The main window's combined reverse-and-flip, with no sender.
    Q_INVOKABLE void invisibleGameViewButtonAction();

    // ---- The penalty pile ----
    // A click on the penalty pile: its card is played, or refused with the reason.
    Q_INVOKABLE void revokedCardClicked();
    // The program plays the penalty card of the seat to play (on a hint, or near the end).
    Q_INVOKABLE void forceRevokedCard();
    // The seat whose card was last put into the penalty pile; 0 none.
    int penaltyPileSeat() const { return m_penaltyPileSeat; }
    // The suit led as a word ("Spade", ...); empty before the lead.
    static QString ChoseSuit2();

    // ---- Table status ----
    Q_INVOKABLE void setPositionOnScreen() override;
    Q_INVOKABLE void resetPositionOnScreen();
    Q_INVOKABLE void swapPositionRectsOnScreen();
    // When North declares: the notice that South is dummy at the top, once a deal, once the
    // play has started and the compass marks the seat to move.
    void showNorthDeclarerNotice();
    // The deal is over: no seat lit on the compass, the message line empty.
    Q_INVOKABLE void clearTurnMarks();
    Q_INVOKABLE void updateVulnerability();
    Q_INVOKABLE void updateGameScore();
    Q_INVOKABLE void userDefaultsDidChange();
    Q_INVOKABLE void flashGameMsg(bool flash) override;
    // The contract as the table shows it ("4S Db", "3NT RDb"), and the length of its red tail.
    static QString contractText(int* redTail = nullptr);

    // ---- The keyboard ----
    // Left (-1) or Right (+1): the next card of the hand to move is chosen and raised.
    void chooseCardByKey(int step);
    // Return or Enter: a completed trick is gathered, or the chosen card is played.
    void returnKeyPressed();

    // ---- What the table shows ----
    Q_INVOKABLE void resetDiscardPile() override;
    HandView* topHandView() override { return m_topHandView; }
    HandView* bottomHandView() override { return m_bottomHandView; }
    HandView* leftHandView() override { return m_leftHandView; }
    HandView* rightHandView() override { return m_rightHandView; }
    QWidget* revokedCardView() override;
    CardView* penaltyPileView() const { return m_revokedCardView; }
    GameHandController* handControllerForSeat(int seat) const;
    DiscardPileController* discardPileController() const { return m_discardPileController; }
    // The hand view that shows the seat now (1 North ... 4 West).
    HandView* handViewForSeat(int seat) const;
    QPushButton* clearDiscardButton() const { return m_clearDiscardButton; }
    platform::Label* gameMsgTextField() const { return m_gameMsgTextField; }
    platform::Label* positionLabel(int seat) const;
    platform::Label* bottomHandPositionLabel() const { return m_bottomHandPositionLabel; }
    platform::Label* gameScoreContract() const { return m_gameScoreContract; }
    platform::Label* gameScoreWon() const { return m_gameScoreWon; }
    platform::Label* gameScoreLost() const { return m_gameScoreLost; }
    platform::Label* vulnerabilityNS() const { return m_vulnerabilityNS; }
    platform::Label* vulnerabilityEW() const { return m_vulnerabilityEW; }

    // The main window controller: any object with the slots showScoreWindow(),
    // updateShowHandWindow(), updateReviewTricksWindow() and reverseFlipAction() it has.
    void setMainWindowController(QObject* controller) { m_mainWindowController = controller; }
    // The logic-error window run modally when the record reports an impossible state; without
    // one the flag is cleared and the move stops.
    void setLogicErrorHandler(std::function<void()> handler) { m_logicError = std::move(handler); }

signals:
    // The thirteenth trick is gathered and the deal scored: the score sheet's turn.
    void handFinished();
    // The move has passed to one of the user's seats (for tests and the keyboard).
    void userToPlay(int seat);
    // The opening lead has reached the table (the typed lead's window closes then).
    void openingLeadPlayed();

private:
    void buildView();
    void wireHands();
    void refreshHandViewsArray();
    QList<QRectF> trickPlacesIn(const HandView* hand) const;
    void runLogicErrorWindow();
    void animateCommittedCard(int seat, const TheDeckRec& card);
    void scheduleAutoMove(double seconds);
    void dropPickInHand(int seat);
    void messageColour(const QColor& colour);
    void invokeOnMainWindow(const char* method);
    HandView* handViewToMove() const;
    bool waitsForUsersCard() const override;
    bool openingLeadLeftOpen() const override;

    QPointer<GameView> m_gameView;
    HandView* m_topHandView = nullptr;
    HandView* m_rightHandView = nullptr;
    HandView* m_bottomHandView = nullptr;
    HandView* m_leftHandView = nullptr;
    GameHandController* m_southHandController = nullptr;
    GameHandController* m_westHandController = nullptr;
    GameHandController* m_northHandController = nullptr;
    GameHandController* m_eastHandController = nullptr;
    DiscardPileController* m_discardPileController = nullptr;
    DiscardPileView* m_discardPileView = nullptr;
    QList<HandView*> m_handViewsArray;  // entry s shows seat s; entry 0 unused
    QPushButton* m_clearDiscardButton = nullptr;
    CardView* m_revokedCardView = nullptr;
    platform::Label* m_gameMsgTextField = nullptr;
    platform::Label* m_northPositionTextField = nullptr;
    platform::Label* m_eastPositionTextField = nullptr;
    platform::Label* m_southPositionTextField = nullptr;
    platform::Label* m_westPositionTextField = nullptr;
    platform::Label* m_bottomHandPositionLabel = nullptr;
    platform::Label* m_gameScoreWon = nullptr;
    platform::Label* m_gameScoreLost = nullptr;
    platform::Label* m_gameScoreWonLabel = nullptr;
    platform::Label* m_gameScoreLostLabel = nullptr;
    platform::Label* m_gameScoreWonLine = nullptr;
    platform::Label* m_gameScoreLostLine = nullptr;
    platform::Label* m_gameScoreContract = nullptr;
    platform::Label* m_vulnerabilityNS = nullptr;
    platform::Label* m_vulnerabilityEW = nullptr;
    QPointer<QObject> m_mainWindowController;
    std::function<void()> m_logicError;
    int m_penaltyPileSeat = 0;
    platform::RunLoop::MessageId m_pendingAutoMove = 0;
    platform::RunLoop::MessageId m_pendingClear = 0;
    bool m_handFinished = false;
    bool m_leadLeftOpen = false;  // a typed lead the leader does not hold was refused
    int m_cardsInFlight = 0;  // cards on their way to the trick pile
};
