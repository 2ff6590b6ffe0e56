// MainWindowController: the one main window of the game.
//
// The window shows one of two content views: the bidding view (South's hand, the bidding box
// and the auction grid, the message line) from a new deal until the contract is made, and the
// play-phase controller's table view from then until the next deal. The controller starts
// every new hand (newHandAction, playNewHand, startGame), prompts the user to bid
// (playHand, showEnterBidMessage) and swaps the content (showBiddingView, showGameView). At
// start-up it moves the table into a borderless window over the whole screen, scaled to fit,
// and plays the shuffle and deal sounds while the bidding view fades in.
//
// It works on the game record through the game core: the dealer, the per-deal flags, the deck
// and the deal, the resets, and the menu-enable table (keys are the menu items' titles).
#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include "ui/platform/run_loop.h"

class BiddingBoxController;
class BiddingView;
class BidStatusView;
class CardView;
class ReviewBoardController;
class ReviewTricksView;
class ShowHandWindowController;
class ScoreWindowController;
class FullScreenWindow;
class HandController;
class HandView;
class PlayTableController;
class QAction;
class QMenu;
class QMenuBar;

namespace platform {
class Label;
class MenuBarBuilder;
class RadioMatrix;
class Sound;
class TextField;
class TextFieldMatrix;
class Window;
}  // namespace platform

class MainWindowController : public QObject {
    Q_OBJECT

public:
    explicit MainWindowController(QObject* parent = nullptr);
    ~MainWindowController() override;

    // ---- The controllers that share the window (each lives as long as the window) ----
    void setBiddingBoxController(BiddingBoxController* controller);
    void setPlayTableController(PlayTableController* controller);
    // The preferences controller: any object with a doGerberChangeBackSetPrefEnabled() slot.
    void setPrefsWindowController(QObject* controller) { m_prefsWindowController = controller; }

    // ---- Set-up, full screen, sounds and refresh ----
    // Builds the window, the bidding view, the menus, and observes the notifications.
    void awakeFromNib();
    // Start-up: full screen, the first deal, the start-up sounds.
    void showWindow();
    void toggleFullScreen();
    void mainWindowAjustedToFullScreen();
    void userDefaultsDidChange();
    // Shows the bidding box, or North's face-down hand without Visual Bidding.
    void updateVisualBid();
    void updateVulnerability();
    // Redraws the table's views after a deal or a replay.
    void refreshGameBoard();

    // ---- New hand and the table's phases ----
    void newHandAction();
    void playNewHand();
    void startGame();
    void playHand();
    void showEnterBidMessage();
    void showBiddingView();
    void showGameView();
    void contentViewDidFinishAnimating();

    // ---- Deal-level commands ----
    // Takes the last deal's score back off both sides.
    void ReDo();
    // The same deal is bid again: same dealer, same hands, a fresh auction.
    void displayRebidHand();

public slots:
    // ---- Game commands (each also a menu item; a command not enabled only beeps) ----
    // Whether the menu item of that title is enabled: its flag in the menu-enable table.
    bool validateUserInterfaceItem(const QString& title) const;
    // The computer makes the user's call or plays the user's card; a pending logic error
    // opens the logic-error window instead.
    void doHint();
    void showClaimWindow();
    void claimButtonAction();
    // A new rubber: an empty sheet, then a new hand.
    void displayNewRubber();
    // "New Rubber" from the menu: with a rubber in progress the user is asked first.
    void newRubberMenuAction();
    // The same contract played again from the opening lead.
    void replayCardsMenuAction();
    // The previous board played again, without scoring.
    void playPreviousBoardMenuAction();
    // The hands exchanged between the seats; `sender` is the menu item (its check state), or
    // null from the table's invisible button.
    void reverseHandAction(QAction* sender = nullptr);
    void flipPositionsAction(QAction* sender = nullptr);
    void reverseFlipAction(QAction* sender = nullptr);
    // The play-phase controller takes back the last trick.
    void undoLastTrick();

    // ---- End of a deal: the score sheet, the logic-error and penalty-pile windows ----
    // `sender`: a button (the sheet with its buttons), a menu item (a narrow window without
    // them), or none (the sheet).
    void showScoreWindow(QObject* sender = nullptr);
    // One of the score sheet's buttons: "Continue", "Rebid", "Replay Cards" or "Quit".
    void hideScoreWindow(QObject* sender = nullptr);
    // Runs the logic-error window modally (its buttons rebid, quit or deal anew).
    void runLogicErrorWindow();
    // 0 rebid, 1 quit, 2 a new deal.
    void logicErrorButtonAction(int tag);
    void penaltyPileViolation();
    // "New Game", "ReBid", "Quit" or "Replay Cards".
    void closePenaltyPileVoilationWindow(QObject* sender);

    // ---- Saved hands: six named slots of deals to play again ----
    // Fills the six name fields and runs the save window modally.
    void saveDisplayWindow();
    void saveTextFieldAction();
    // Saves the current deal into the selected slot, after the name and replace checks.
    void saveButtonAction();
    void cancelButtonAction();
    // Writes the slot's file; false, after an error sheet on the save window, when it failed.
    bool saveCurrentHandWithName(const QString& name, int slot);
    // Fills the six slot buttons and runs the replay window modally.
    void replayDisplayWindow();
    // Loads the selected slot and starts its auction.
    void replayButtonAction();
    void closeReplayWindow();
    // Reads the slot's file into the game record; false, after an error sheet on the replay
    // window, when the file is missing or refused (the record is then untouched).
    bool loadSavedHandAtPosition(int slot);
    // The slot's file; empty when there is no folder for saved hands.
    QString pathForFileAtPosition(int slot) const;
    static QString applicationSupportFolder();
    // Starts the auction of the loaded deal, played without scoring.
    void playSavedHand();

    // ---- Show-hands, review, print, last-trick and force-lead commands ----
    // Two hands in the show-hands sheet; `sender` is the menu item whose title the sheet takes.
    void partnersHandAction(QObject* sender = nullptr);
    void opponentsHandAction(QObject* sender = nullptr);
    void currentNSHandAction(QObject* sender = nullptr);
    void currentEWHandAction(QObject* sender = nullptr);
    void closeShowHandWindow();
    // Runs the live show-hands sheet's set-up again after a trick.
    void updateShowHandWindow();
    void showReviewBidsMenu();
    void showReviewTricksWindow();
    void updateReviewTricksWindow();
    // The trick review of a deal that has ended or been replaced is put away.
    void closeReviewTricksWindow();
    void printReviewTrickWindow();
    // Reviews the current board, or the previous one with its own dealer, vulnerability and
    // auction (put back when the review ends).
    void showReviewBoardWindow();
    void printPreviousBoard();
    void closeReviewBoardWindow();
    void printReviewBoardWindow();
    void lastTrickWindow();
    void closeLastTrickWindow();
    void showForceLeadCardWindow();
    void controlTextDidChange();
    void setNewLeadCard();

public:
    ScoreWindowController* scoreWindowController() const { return m_scoreWindowController; }
    platform::Window* claimWindow() const;
    platform::TextField* claimTextField() const { return m_claimTextField; }
    platform::Label* claimErrorTextField() const { return m_claimErrorTextField; }
    platform::Window* logicErrorWindow() const;
    platform::Window* penaltyPileViolationWindow() const;
    QAction* reversePositionsMenuItem() const { return m_reversePositionsMenuItem; }
    QAction* flipPositionsMenuItem() const { return m_flipPositionsMenuItem; }
    platform::Window* saveHandWindow() const;
    platform::TextFieldMatrix* saveTextFieldsMatrix() const { return m_saveTextFieldsMatrix; }
    platform::Window* replayHandWindow() const;
    platform::RadioMatrix* replayRadioButtonsMatrix() const { return m_replayRadioButtonsMatrix; }
    ShowHandWindowController* showHandWindowController() const { return m_showHandWindowController; }
    ReviewBoardController* reviewBoardController() const { return m_reviewBoardController; }
    platform::Window* reviewTricksWindow() const;
    ReviewTricksView* reviewTricksView() const { return m_reviewTricksView; }
    platform::Window* reviewBidsMenu() const;
    platform::Window* lastTrickWindowSheet() const;
    CardView* lastCard(int k) const;  // 1 to 4
    platform::Window* forceLeadCardWindow() const;
    platform::TextField* newLeadCardTextField() const { return m_newLeadCardTextField; }

    // ---- What the window shows ----
    // The window that shows the table now: the full-screen window, or the ordinary one.
    platform::Window* window() const;
    platform::Window* ordinaryWindow() const;
    BiddingView* biddingView() const;
    HandController* biddingHandController() const { return m_biddingHandController; }
    HandController* northBiddingHandController() const { return m_northBiddingHandController; }
    // The message line's text.
    QString biddingMessage() const;
    platform::MenuBarBuilder* menus() const { return m_menus; }
    // The application menu, where the application controller adds its commands.
    QMenu* applicationMenu() const { return m_applicationMenu; }
    QAction* fullScreenMenuItem() const { return m_fullScreenMenuItem; }
    bool isFullScreen() const { return m_isFullScreen; }
    bool isFirstFullScreenDone() const { return m_isFirstFullScreenDone; }
    float ratioBigger() const { return m_ratioBigger; }

signals:
    // The user closed the window that shows the table: a request to quit.
    void windowCloseRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildGameMenus(QMenu* game, QMenu* view);
    void buildEndOfHandWindows();
    void buildClaimWindow();
    void hintDuringAuction();
    void arrangeHands(QAction* sender, QAction* menuItem, bool reverse);
    void endScoreSheet();
    void endPenaltyPileSheet();
    QObject* playController() const;
    void setBiddingMessage(const QString& text);
    void playStartupSound(const QString& name, bool withDelegate);
    void soundDidFinishPlaying(platform::Sound* sound, bool finished);
    void playSoundSecondTime();
    void playSoundThirdTime();
    void setDealer();
    void playChicagoDeal();
    void setStartGameMenus();
    void gerberChangeBack();
    void moveContent(platform::Window* from, platform::Window* to);
    void buildFileMenus(QMenu* file, QMenu* game, QMenu* view);
    void buildSaveWindow();
    void buildReplayWindow();
    void buildReviewWindows();
    void buildForceLeadCardWindow();
    bool openingLeadMayChange() const;
    void forcedLeadPlayed();
    void showHands(QObject* sender, int top, int bottom, bool live);
    void printView(QWidget* view);
    void showBiddingHandPoints();
    void showSouthDealerMark();

    QPointer<platform::Window> m_mainWindow;
    QPointer<FullScreenWindow> m_fullScreenWindow;
    QPointer<platform::Window> m_window;
    QMenuBar* m_menuBar = nullptr;
    platform::MenuBarBuilder* m_menus = nullptr;
    QMenu* m_applicationMenu = nullptr;
    QAction* m_fullScreenMenuItem = nullptr;

    QPointer<BiddingView> m_biddingView;
    QPointer<QWidget> m_startupView;  // the window's content until the bidding view fades in
    HandController* m_biddingHandController = nullptr;
    HandController* m_northBiddingHandController = nullptr;
    BiddingBoxController* m_bidButtonsController = nullptr;
    PlayTableController* m_gameViewController = nullptr;
    QPointer<QObject> m_prefsWindowController;

    bool m_isFullScreen = false;
    bool m_isFirstFullScreenDone = false;
    bool m_firstSwapStarted = false;
    float m_ratioBigger = 1;
    QRectF m_originalContentViewBoundsRect;
    ScoreWindowController* m_scoreWindowController = nullptr;
    QPointer<platform::Window> m_logicErrorWindow;
    QPointer<platform::Window> m_penaltyPileViolationWindow;
    QPointer<platform::Window> m_claimWindow;
    platform::TextField* m_claimTextField = nullptr;
    platform::Label* m_claimErrorTextField = nullptr;
    QAction* m_reversePositionsMenuItem = nullptr;
    QAction* m_flipPositionsMenuItem = nullptr;
    bool m_revFlipF = false;  // the combined reverse-and-flip is on
    bool m_scoreSheetUp = false;  // the score sheet is begun on the window and not yet ended
    QPointer<platform::Window> m_saveHandWindow;
    platform::TextFieldMatrix* m_saveTextFieldsMatrix = nullptr;
    QPointer<platform::Window> m_replayHandWindow;
    platform::RadioMatrix* m_replayRadioButtonsMatrix = nullptr;
    ShowHandWindowController* m_showHandWindowController = nullptr;
    bool m_showHandSheetUp = false;
    ReviewBoardController* m_reviewBoardController = nullptr;
    bool m_reviewBoardSheetUp = false;
    // The current deal's dealer and vulnerability while the previous board is under review.
    int m_stashedDealer = 0;
    bool m_stashedNsVulnerable = false;
    bool m_stashedEwVulnerable = false;
    QPointer<platform::Window> m_reviewBidsMenu;
    BidStatusView* m_reviewBidsBidStatusView = nullptr;
    QPointer<platform::Window> m_reviewTricksWindow;
    ReviewTricksView* m_reviewTricksView = nullptr;
    QPointer<platform::Window> m_lastTrickWindow;
    CardView* m_lastCards[4] = {};
    bool m_lastTrickSheetUp = false;
    QPointer<platform::Window> m_forceLeadCardWindow;
    platform::TextField* m_newLeadCardTextField = nullptr;
    platform::RunLoop::MessageId m_pendingGameView = 0;
    platform::RunLoop::MessageId m_pendingNewHand = 0;
    platform::RunLoop::MessageId m_pendingPrompt = 0;
};
