// The game commands of the main window: the menus that carry them, the hint, the claim, a new
// rubber, replaying the cards, playing the previous board, reversing and flipping the hands,
// and taking back the last trick.
#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <cstddef>

#include "engine/core/claims.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "ui/logic/call_entry.h"
#include "ui/logic/game_commands.h"
#include "ui/logic/kept_rubber.h"
#include "ui/platform/fonts.h"
#include "ui/platform/geometry.h"
#include "ui/platform/menu.h"
#include "ui/platform/modal.h"
#include "ui/platform/sound.h"
#include "ui/platform/text_field.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/window.h"
#include "ui/platform/window_utilities.h"
#include "ui/shell/main_window/bidding_view.h"
#include "ui/shell/main_window/main_window_controller.h"
#include "ui/table/auction/hcp_view.h"
#include "ui/table/table_controllers.h"

namespace {

constexpr double kPauseBeforeTable = 0.9;

}  // namespace

// ---- Menus --------------------------------------------------------------------------------------

void MainWindowController::buildGameMenus(QMenu* game, QMenu* view) {
    platform::MenuBarBuilder& m = *m_menus;
    m.addItem(game, QStringLiteral("Rebid Hand"), QKeySequence(Qt::CTRL | Qt::Key_R),
              [this] { displayRebidHand(); });
    m.addItem(game, QStringLiteral("Replay Cards"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
              [this] { replayCardsMenuAction(); });
    m.addItem(game, QStringLiteral("Play Previous Board"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
              [this] { playPreviousBoardMenuAction(); });
    m.addItem(view, QStringLiteral("Play/Review Previous Board"), QKeySequence(),
              [this] { playPreviousBoardMenuAction(); });
    m.addItem(game, QStringLiteral("New Rubber"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
              [this] { newRubberMenuAction(); });
    game->addSeparator();
    m.addItem(game, QStringLiteral("Hint"), QKeySequence(Qt::CTRL | Qt::Key_H),
              [this] { doHint(); });
    m.addItem(game, QStringLiteral("Claim..."), QKeySequence(Qt::CTRL | Qt::Key_L),
              [this] { showClaimWindow(); });
    m.addItem(game, QStringLiteral("Undo"), QKeySequence::Undo, [this] { undoLastTrick(); });
    game->addSeparator();
    m_reversePositionsMenuItem =
        m.addItem(game, QStringLiteral("Reverse Hands"), QKeySequence(Qt::CTRL | Qt::Key_E),
                  [this] { reverseHandAction(m_reversePositionsMenuItem); });
    m_reversePositionsMenuItem->setCheckable(true);
    m_flipPositionsMenuItem =
        m.addItem(game, QStringLiteral("Flip Positions"), QKeySequence(Qt::CTRL | Qt::Key_F),
                  [this] { flipPositionsAction(m_flipPositionsMenuItem); });
    m_flipPositionsMenuItem->setCheckable(true);
    game->addSeparator();
    m.addItem(game, QStringLiteral("Score"), QKeySequence(Qt::CTRL | Qt::Key_K),
              [this] { showScoreWindow(m_menus->itemWithTitle("Score")); });
    m.addItem(view, QStringLiteral("Current Score"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K),
              [this] { showScoreWindow(m_menus->itemWithTitle("Current Score")); });
}

bool MainWindowController::validateUserInterfaceItem(const QString& title) const {
    return isMenuItemEnabled(title.toStdString());
}

QObject* MainWindowController::playController() const {
    return dynamic_cast<QObject*>(m_gameViewController);
}

// ---- Hint -----------------------------------------------------------------------------------

void MainWindowController::doHint() {
    AGlobal& g = sharedGlobal();
    // 1. A pending logic error: the logic-error window, nothing else.
    if (g.logicErrorFlag) {
        runLogicErrorWindow();
        return;
    }
    // 2. A hint has just completed the auction: the next one only disables itself.
    if (g.cardSelectUiFlag) {
        g.menuEnabled["Hint"] = false;
        return;
    }
    // 3. and 4. During the play the play-phase controller plays the user's card, once the
    // table waits for it (a hint while the computer's card is chosen or in the air would play
    // a second card into the same turn).
    if (g.penaltyCardState >= 0 || g.auctionOverFlag) {
        // A typed lead that the leader does not hold left the opening lead open: the hint has
        // the computer's seat lead by its own choice.
        if (m_gameViewController && m_gameViewController->openingLeadLeftOpen()) {
            if (QObject* play = playController()) {
                QMetaObject::invokeMethod(play, "nextMove", Qt::DirectConnection);
            }
            return;
        }
        const bool usersTurn = !m_gameViewController || m_gameViewController->waitsForUsersCard();
        if (!usersTurn || !ui_logic::requestHintInPlay()) {
            platform::beep();
            return;
        }
        if (QObject* play = playController()) {
            QMetaObject::invokeMethod(play, "nextMove", Qt::DirectConnection);
        }
        return;
    }
    // 5. During the auction the computer makes South's call.
    hintDuringAuction();
}

void MainWindowController::hintDuringAuction() {
    AGlobal& g = sharedGlobal();
    BiddingBoxController* box = m_bidButtonsController;
    // The calls the hint adds: South's, then the computer seats' up to South's next turn.
    const std::size_t before = g.auctionHistory.size();
    const ui_logic::AuctionHint hint = ui_logic::runHintInAuction();
    const bool onlyPasses = ui_logic::onlyPassesFrom(before);
    switch (hint) {
        case ui_logic::AuctionHint::LogicError:
            runLogicErrorWindow();
            return;
        case ui_logic::AuctionHint::PassedOut:
            platform::beep();
            if (box) box->allPositionsPassedAlert();
            return;
        case ui_logic::AuctionHint::AuctionOver:
            // The contract is made: its alert, then the table after a pause.
            if (box && ui_logic::isCallAlertDueAfter(onlyPasses) && !g.eastIsActing &&
                g.callBidder == 'S') {
                box->PlayBidAlert();
            }
            if (box) box->populateBidStatusViewDataSource(false);
            g.cardSelectUiFlag = 1;
            platform::RunLoop::main().cancel(m_pendingGameView);
            m_pendingGameView = platform::RunLoop::main().performAfter(kPauseBeforeTable, this,
                                                                       [this] { showGameView(); });
            return;
        case ui_logic::AuctionHint::GoesOn:
            if (box) box->populateBidStatusViewDataSource(false);
            if (box && ui_logic::isCallAlertDueAfter(onlyPasses)) box->PlayBidAlert();
            if (!g.optFastPlay) {
                const char bidder = g.callBidder;
                if (bidder == 'N' || bidder == 'S' || bidder == 'W' ||
                    (bidder == ' ' && g.actingLetter != 'S')) {
                    showEnterBidMessage();
                }
            }
            return;
    }
}

// ---- Claim ----------------------------------------------------------------------------------

void MainWindowController::buildClaimWindow() {
    m_claimWindow = new platform::Window;
    m_claimWindow->setTitle(QStringLiteral("Claim"));
    auto* content = new QWidget;
    content->resize(360, 170);
    m_claimWindow->setContentView(content);
    m_claimWindow->setFixedSize(360, 170);
    const QFont font = platform::widgetFont(platform::serifFont(15));
    auto* prompt = new platform::Label(
        QStringLiteral("How many tricks will North-South take in this deal, in all?"), content);
    prompt->setFont(font);
    prompt->setWordWrap(true);
    platform::setFrame(prompt, QRectF(20, 110, 320, 44));
    m_claimTextField = new platform::TextField(content);
    m_claimTextField->setFont(font);
    platform::setFrame(m_claimTextField, QRectF(20, 72, 60, 28));
    m_claimErrorTextField = new platform::Label(content);
    m_claimErrorTextField->setFont(font);
    m_claimErrorTextField->setTextColor(Qt::red);
    m_claimErrorTextField->setWordWrap(true);
    platform::setFrame(m_claimErrorTextField, QRectF(90, 62, 250, 44));
    m_claimErrorTextField->hide();
    auto* claim = new QPushButton(QStringLiteral("Claim"), content);
    claim->setObjectName(QStringLiteral("claimButton"));
    claim->setDefault(true);
    platform::setFrame(claim, QRectF(250, 16, 90, 32));
    connect(claim, &QPushButton::clicked, this, &MainWindowController::claimButtonAction);
    // Cancel (or Escape) puts the window away with nothing claimed.
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), content);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAutoDefault(false);
    platform::setFrame(cancel, QRectF(150, 16, 90, 32));
    connect(cancel, &QPushButton::clicked, m_claimWindow, &platform::Window::orderOut);
    m_claimWindow->setClosesOnEscape(true);
    connect(m_claimTextField, &QLineEdit::returnPressed, this,
            &MainWindowController::claimButtonAction);
}

void MainWindowController::showClaimWindow() {
    if (!m_claimWindow) buildClaimWindow();
    m_claimErrorTextField->hide();
    m_claimWindow->makeKeyAndOrderFront();
    m_claimTextField->setFocus();
}

void MainWindowController::claimButtonAction() {
    if (!m_claimWindow) buildClaimWindow();
    const std::string typed = m_claimTextField->stringValue().trimmed().toStdString();
    if (const auto refusal = ui_logic::claimRefusal(typed)) {
        // The window stays open and says what is wrong.
        const AGlobal& g = sharedGlobal();
        const int won = std::max(0, g.nsTricksWon);
        const int most = won + std::max(0, 13 - g.tricksPlayed);
        m_claimErrorTextField->setStringValue(
            *refusal == ui_logic::ClaimRefusal::NoPlay
                ? QStringLiteral("A claim can be made once the contract is known.")
                : QStringLiteral("Please enter a number of tricks from %1 to %2.")
                      .arg(won)
                      .arg(most));
        platform::beep();
        m_claimErrorTextField->show();
        return;
    }
    m_claimErrorTextField->hide();
    m_claimWindow->orderOut();
    m_claimTextField->setStringValue(QString());
    ui_logic::acceptClaim(std::stoi(typed));
    showScoreWindow(m_claimWindow->findChild<QPushButton*>(QStringLiteral("claimButton")));
}

// ---- Deal-level commands --------------------------------------------------------------------

void MainWindowController::newRubberMenuAction() {
    // A rubber (or Chicago set) with anything on its sheet ends only when the user says so.
    if (ui_logic::rubberInProgress()) {
        const bool chicago = sharedGlobal().scoringMode != 0;
        const int answer = alertWithMessageText(
            chicago ? QStringLiteral("End the Chicago set in progress?")
                    : QStringLiteral("End the rubber in progress?"),
            QStringLiteral("A new rubber starts with an empty score sheet: the score of the %1 "
                           "in progress will be lost.")
                .arg(chicago ? QStringLiteral("set") : QStringLiteral("rubber")),
            QStringLiteral("New Rubber"), QStringLiteral("Cancel"), QString(), QString(),
            m_window);
        if (answer != platform::kAlertFirstButton) return;
    }
    displayNewRubber();
}

void MainWindowController::displayNewRubber() {
    ui_logic::clearForNewRubber();
    newHandAction();
    if (conventionSwitchesSuspended()) {
        gerberChangeBack();
        restoreConventionSwitches();
    }
}

void MainWindowController::replayCardsMenuAction() {
    ui_logic::startReplayOfCards();
    refreshGameBoard();
    // An open trick review starts again with the play.
    updateReviewTricksWindow();
    if (m_gameViewController) {
        m_gameViewController->viewWillAppear(true);
        if (m_window && m_gameViewController->tableView()) {
            platform::takeKeyboardFocus(m_window);
        }
    }
    ui_logic::endReplayOfCards();
}

void MainWindowController::playPreviousBoardMenuAction() {
    if (ui_logic::restorePreviousBoardForPlay()) playNewHand();
}

void MainWindowController::undoLastTrick() {
    if (QObject* play = playController()) {
        QMetaObject::invokeMethod(play, "undoLastTrick", Qt::DirectConnection);
    }
}

// ---- Reversing and flipping the hands -------------------------------------------------------

void MainWindowController::reverseHandAction(QAction* sender) {
    arrangeHands(sender, m_reversePositionsMenuItem, true);
}

void MainWindowController::flipPositionsAction(QAction* sender) {
    arrangeHands(sender, m_flipPositionsMenuItem, false);
}

void MainWindowController::arrangeHands(QAction* sender, QAction* menuItem, bool reverse) {
    AGlobal& g = sharedGlobal();
    // The item's state is the switch's in the record (the menu toggles a checkable item before
    // the command runs, and a refused command must not leave it toggled).
    const bool wasOn = sender && (reverse ? g.reverseHandsOn != 0 : g.flipPositionsOn != 0);
    g.auctionStartedByUser = 0;
    if (reverse) ui_logic::exchangeSidesForReverse();
    if (!sender && m_revFlipF) {
        // The combined reverse-and-flip switches both on, or both off.
        const bool on = g.reverseFlipInProgress != 0;
        if (reverse) {
            g.reverseHandsOn = on ? 1 : 0;
            if (g.noScoreMode) ui_logic::setSavedPartScores(on);
        } else {
            g.flipPositionsOn = on ? 1 : 0;
            if (!on) m_revFlipF = false;
        }
    } else {
        if (reverse && g.noScoreMode) ui_logic::setSavedPartScores(!wasOn);
        m_revFlipF = false;
        g.reverseFlipInProgress = 0;
        const int state = wasOn ? 0 : 1;
        if (reverse) {
            g.reverseHandsOn = state;
        } else {
            g.flipPositionsOn = static_cast<Flag>(state);
        }
    }
    if (menuItem) menuItem->setChecked(reverse ? g.reverseHandsOn != 0 : g.flipPositionsOn != 0);
    // The same deck dealt to the new seats, and the auction again on the new arrangement.
    displayRebidHand();
    ui_logic::redealForArrangement();
    if (m_biddingView &&
        platform::UserDefaults::standard().boolForKey(QStringLiteral("TWShowHCPs"))) {
        m_biddingView->HCPView->setStringValue(QString::number(g.seatHcp[kSouth]));
    }
    displayRebidHand();
    if (m_bidButtonsController) m_bidButtonsController->populateBidStatusViewDataSource(false);
}

void MainWindowController::reverseFlipAction(QAction* sender) {
    AGlobal& g = sharedGlobal();
    const bool on = sender && g.reverseHandsOn && g.flipPositionsOn;
    if (m_revFlipF) {
        g.reverseFlipInProgress = 0;
    } else {
        g.reverseFlipInProgress = on ? 0 : 1;
        if (!on) m_revFlipF = true;
    }
    reverseHandAction(nullptr);
    flipPositionsAction(nullptr);
}
