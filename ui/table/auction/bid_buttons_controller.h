// BidButtonsController: the bidding box under the table and the auction grid beside it.
//
// Every button of the box sends bidButtonAction(), which hands the press to the call entry
// (ui/logic/call_entry.h): it builds the user's call as a short text (the accumulator, shown
// under the buttons) and in the record's call-entry fields; "Enter" (or, under Quick Bid, the
// button that completes the call) has it checked, recorded through the game core and followed
// by the computer seats' calls (runComputerBids). "Db" doubles or redoubles at once. With
// Fast Play off the auction is paced by the user: each "Enter" with nothing typed lets one
// computer seat call, and the user's own call is taken only at South's turn. The controller
// shows what the entry asks for: the field, the refusals' alerts, the grids refilled after
// every call, the pass-out sheet ("Continue", "Rebid", "Quit") after four passes, and the
// alert of a conventional call.
//
// Keys: Return or Enter presses "Enter"; 1 to 7 the levels; C, D, H, S the suits; N notrump;
// P "Pass"; X "Db"; Backspace, Delete or Escape "Clear".
//
// The main window hosts bidButtonsView() and bidStatusView(), gives the window that alerts
// and sheets belong to (setWindowProvider) and connects the requests below to its commands.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>

#include "ui/logic/call_entry.h"
#include "ui/platform/run_loop.h"
#include "ui/table/auction/auction_grid.h"
#include "ui/table/table_controllers.h"

class BidButton;
class BidButtonsView;
class QAbstractButton;

namespace platform {
class TextField;
}

class BidButtonsController : public QObject, public BiddingBoxController {
    Q_OBJECT

public:
    // The titles of the buttons that are not levels.
    static const QString kClearTitle;
    static const QString kPassTitle;
    static const QString kDoubleTitle;
    static const QString kEnterTitle;
    static const QString kNotrumpTitle;  // "N\nT"

    // Builds the box and the grid (the work of awakeFromNib).
    explicit BidButtonsController(QObject* parent = nullptr);
    ~BidButtonsController() override;

    // ---- What the main window hosts and calls ----
    QWidget* bidButtonsView() override;
    QWidget* bidStatusView() override;
    void populateBidStatusViewDataSource(bool animate) override;
    void resetBidButtonController() override;
    void PlayBidAlert() override;
    // The window that alerts and the pass-out sheet belong to (the main window's window now).
    void setWindowProvider(std::function<QWidget*()> provider) {
        m_windowProvider = std::move(provider);
    }
    // The small grids of the board-review and bid-review windows, refilled with the large one.
    void setReviewBoardBidStatusView(BidStatusView* view) { m_reviewBoardBidStatusView = view; }
    void setReviewBidsBidStatusView(BidStatusView* view) { m_reviewBidsBidStatusView = view; }
    void setReviewGrids(BidStatusView* reviewBoard, BidStatusView* reviewBids) override {
        setReviewBoardBidStatusView(reviewBoard);
        setReviewBidsBidStatusView(reviewBids);
    }
    // The auction loop the box runs after the user's calls: the game core's runComputerBids
    // unless replaced (tests script the computer's calls with it; an empty one restores it).
    void setComputerBids(std::function<void()> run) { m_computerBids = std::move(run); }

    // ---- Bid entry ----
    // The whole handling of one press of a bidding-box button.
    void bidButtonAction(QAbstractButton* sender);
    // Checks, records and follows up the call held in userCallLevel / userCallStrain.
    void executeGameBid();
    // The incomplete-bid and wrong-position refusals, and the misbid alert; each clears the
    // call typed.
    void doErr();
    void doErr2();
    void MisBidAlert();
    // The name of the misbid strain: "Clubs", "Diamonds", "Hearts", "Spades", "No-Trump", or
    // "This is an illegal bid".
    static QString ChoseSuit(char strain);
    // "Enter" is enabled exactly when "TWQuickBid" is off.
    void updateQuickBid();
    void userDefaultsDidChange();

    // ---- Auction refresh and pass-out ----
    void refreshLargeBidViews();
    void refreshSmallBidViews() override;
    void enableClaimMenu(const QList<StyledString>& cells);
    bool allPositionsPassed() const;
    // The pass-out sheet, over grids that show every call. "Quit" asks the application to
    // terminate; if the user then cancels, the sheet is offered again on the same auction.
    void allPositionsPassedAlert() override;
    void alertDidEnd(int returnCode);
    // The game view's invisible button: asks the main window to reverse and flip the hands.
    void invisibleGameViewButtonAction();

    // ---- State and outlets ----
    QString bidAccumulator() const;
    void setBidAccumulator(const QString& text);
    platform::TextField* bidTextField() const { return m_bidTextField; }
    BidStatusView* largeBidStatusView() const { return m_bidStatusView; }
    BidButton* bidButtonLevel(int level) const;  // 1 to 7
    BidButton* bidButtonSpades() const { return m_bidButtonSpades; }
    BidButton* bidButtonHearts() const { return m_bidButtonHearts; }
    BidButton* bidButtonDiamonds() const { return m_bidButtonDiamonds; }
    BidButton* bidButtonClubs() const { return m_bidButtonClubs; }
    BidButton* bidButtonNT() const { return m_bidButtonNT; }
    BidButton* bidButtonPass() const { return m_bidButtonPass; }
    BidButton* bidButtonDb() const { return m_bidButtonDb; }
    BidButton* bidButtonClear() const { return m_bidButtonClear; }
    BidButton* bidButtonEnter() const { return m_bidButtonEnter; }
    // The button a key presses (see the keys above), or null.
    BidButton* buttonForKey(int key) const;

signals:
    // Requests to the main window controller.
    void newHandRequested();           // newHandAction
    void enterBidMessageRequested();   // showEnterBidMessage: the prompt in the message line
    void gameViewRequested();          // showGameView: the table view replaces the bidding
    void reDoRequested();              // ReDo: the last hand's score is taken back
    void rebidHandRequested();         // displayRebidHand: the same deal is bid again
    void reverseFlipRequested();       // reverseFlipAction
    void logicErrorWindowRequested();  // run the logic-error window modally

private:
    // Building the box.
    void buildBidButtons();
    void buildKeys();

    // What the call entry asks of the interface.
    ui_logic::CallEntryHooks entryHooks();
    void runComputerCalls();
    void showRefusal(ui_logic::Refusal refusal);
    void showPassOutSheet();
    // Delayed messages.
    void showTextFieldLater();
    void showGameViewLater();
    void offerPassOutSheetAgain();

    // Helpers of the entry.
    void showAccumulator();
    QWidget* alertWindow() const;
    void runAlert(const QString& message, const QString& informative);

    QPointer<BidButtonsView> m_bidButtonsView;
    QPointer<QWidget> m_gridPanel;
    BidStatusView* m_bidStatusView = nullptr;
    QPointer<BidStatusView> m_reviewBoardBidStatusView;
    QPointer<BidStatusView> m_reviewBidsBidStatusView;
    platform::TextField* m_bidTextField = nullptr;
    std::array<BidButton*, 7> m_levelButtons{};
    BidButton* m_bidButtonSpades = nullptr;
    BidButton* m_bidButtonHearts = nullptr;
    BidButton* m_bidButtonDiamonds = nullptr;
    BidButton* m_bidButtonClubs = nullptr;
    BidButton* m_bidButtonNT = nullptr;
    BidButton* m_bidButtonPass = nullptr;
    BidButton* m_bidButtonDb = nullptr;
    BidButton* m_bidButtonClear = nullptr;
    BidButton* m_bidButtonEnter = nullptr;

    ui_logic::CallEntry m_entry;
    platform::RunLoop::MessageId m_pendingGameView = 0;
    std::function<void()> m_computerBids;
    bool m_passOutSheetUp = false;
    bool m_quitFromPassOut = false;  // "Quit" on the pass-out sheet awaits the exit window
    std::function<QWidget*()> m_windowProvider;
};
