// The windows that end a deal: the score sheet with its buttons (or, from the "Score" commands,
// the sheet alone), the logic-error window and the penalty-pile violation window.
#include <QAbstractButton>
#include <QAction>
#include <QPushButton>

#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "ui/logic/game_commands.h"
#include "ui/platform/application.h"
#include "ui/platform/fonts.h"
#include "ui/platform/geometry.h"
#include "ui/platform/notification_center.h"
#include "ui/platform/text_field.h"
#include "ui/platform/window.h"
#include "ui/platform/window_utilities.h"
#include "ui/shell/main_window/main_window_controller.h"
#include "ui/table/score/score_window_controller.h"

namespace {

const QString kPenaltyPileViolation = QStringLiteral("penaltyPileViolation");

// The title of the control that sent a command: a button's text; none for anything else.
QString senderTitle(QObject* sender) {
    if (auto* button = qobject_cast<QAbstractButton*>(sender)) return button->text();
    return {};
}

// A small window of a message and a row of buttons, each button calling `pressed` with its
// index (its tag).
platform::Window* messageWindow(const QString& title, const QString& message,
                                const QStringList& buttons,
                                const std::function<void(QPushButton*, int)>& pressed) {
    auto* window = new platform::Window;
    window->setTitle(title);
    auto* content = new QWidget;
    const int width = 140 + 120 * static_cast<int>(buttons.size());
    content->resize(width, 170);
    window->setContentView(content);
    window->setFixedSize(width, 170);
    auto* text = new platform::Label(message, content);
    text->setFont(platform::widgetFont(platform::serifFont(15)));
    text->setWordWrap(true);
    platform::setFrame(text, QRectF(20, 70, width - 40, 84));
    for (int tag = 0; tag < buttons.size(); ++tag) {
        auto* button = new QPushButton(buttons[tag], content);
        platform::setFrame(button, QRectF(width - 20 - 120 * (buttons.size() - tag), 16, 110, 32));
        QObject::connect(button, &QPushButton::clicked, window,
                         [pressed, button, tag] { pressed(button, tag); });
    }
    return window;
}

}  // namespace

platform::Window* MainWindowController::claimWindow() const {
    return m_claimWindow;
}

platform::Window* MainWindowController::logicErrorWindow() const {
    return m_logicErrorWindow;
}

platform::Window* MainWindowController::penaltyPileViolationWindow() const {
    return m_penaltyPileViolationWindow;
}

void MainWindowController::buildEndOfHandWindows() {
    m_scoreWindowController = new ScoreWindowController(this);
    connect(m_scoreWindowController, &ScoreWindowController::buttonPressed, this,
            &MainWindowController::hideScoreWindow);
    m_logicErrorWindow = messageWindow(
        QStringLiteral("Logic Error"),
        QStringLiteral("The game has met a state it cannot go on from. The deal can be bid "
                       "again, dealt anew, or the program can quit."),
        {QStringLiteral("Rebid Hand"), QStringLiteral("Quit"), QStringLiteral("New Hand")},
        [this](QPushButton*, int tag) { logicErrorButtonAction(tag); });
    m_penaltyPileViolationWindow = messageWindow(
        QStringLiteral("Penalty Card"),
        QStringLiteral("The card in the penalty pile had to be played to this trick. The "
                       "deal cannot go on as it stands."),
        {QStringLiteral("New Game"), QStringLiteral("ReBid"), QStringLiteral("Replay Cards"),
         QStringLiteral("Quit")},
        [this](QPushButton* button, int) { closePenaltyPileVoilationWindow(button); });
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kPenaltyPileViolation, nullptr,
        [this](const platform::Notification&) { penaltyPileViolation(); });
}

// ---- The score sheet --------------------------------------------------------------------------

void MainWindowController::showScoreWindow(QObject* sender) {
    AGlobal& g = sharedGlobal();
    if (!m_scoreWindowController) buildEndOfHandWindows();
    ScoreWindowController& score = *m_scoreWindowController;
    platform::Window* sheet = score.window();
    // 1. The finished deal's auction becomes the previous board's.
    g.lastBoardAuction = g.auctionHistory;
    // 2. The figures.
    score.setupScoreViews();
    score.displayWinText();
    score.displayScoreNS();
    score.displayScoreEW();
    // 4. From a menu item: the sheet alone, narrow, as a window of its own, 100 points up.
    if (qobject_cast<QAction*>(sender)) {
        if (m_scoreSheetUp) return;  // the deal's sheet is up already
        score.hideButtonsAndMsgBox(true);
        // Over the table, 100 points above where the sheet would hang (placed from the table
        // each time, so that repeated use does not walk the window off the screen).
        if (!sheet->isVisible() && m_window) {
            const QRect table = m_window->frameGeometry();
            sheet->move(table.center().x() - sheet->width() / 2,
                        table.center().y() - sheet->height() / 2 - 100);
        }
        sheet->makeKeyAndOrderFront();
        return;
    }
    // 3. and 5. With its buttons, as a sheet on the table's window. The deal is over: no seat
    // is to move (a claim ends it with cards still in hand), and its trick review goes.
    score.hideButtonsAndMsgBox(false);
    if (QObject* play = playController();
        play && play->metaObject()->indexOfMethod("clearTurnMarks()") >= 0) {
        QMetaObject::invokeMethod(play, "clearTurnMarks", Qt::DirectConnection);
    }
    closeReviewTricksWindow();
    // The end of the play and the claim may both ask for it: one sheet at a time.
    if (!m_window || m_scoreSheetUp) return;
    if (sheet->isVisible()) sheet->orderOut();
    m_scoreSheetUp = true;
    beginSheetCompatible(m_window, sheet, [this, sheet](int) {
        m_scoreSheetUp = false;
        sheet->orderOut();
    });
}

void MainWindowController::endScoreSheet() {
    platform::Window* sheet = m_scoreWindowController ? m_scoreWindowController->window() : nullptr;
    if (sheet && m_window && sheet->sheetParent() == m_window) endSheetCompatible(m_window, sheet);
}

void MainWindowController::hideScoreWindow(QObject* sender) {
    AGlobal& g = sharedGlobal();
    const QString title = senderTitle(sender);
    if (title == QLatin1String("Continue")) {
        ui_logic::countRubberWon();
        if (ui_logic::readyDealAfterScore()) {
            // The rubber is over: a new one starts.
            endScoreSheet();
            displayNewRubber();
        } else {
            newHandAction();
        }
    } else if (title == QLatin1String("Rebid")) {
        // The deal's score is taken back and the same cards are bid again.
        ReDo();
        g.menuEnabled["Claim..."] = false;
        g.rubberScoreUi[1] = 0;
        g.rubberScoreUi[2] = 0;
        displayRebidHand();
        g.scoreWindowFlag = 0;
        endScoreSheet();
        return;
    } else if (title == QLatin1String("Quit")) {
        ui_logic::countRubberWon();
        g.scoreWindowFlag = 0;
        endScoreSheet();
        platform::Application::shared().terminate();
        return;
    } else if (title == QLatin1String("Replay Cards")) {
        g.rubberScoreUi[1] = 0;
        g.rubberScoreUi[2] = 0;
        ReDo();
        replayCardsMenuAction();
    }
    // The closing steps, unless the score is being shown again after a cancelled quit.
    if (!g.scoreWindowFlag) {
        endScoreSheet();
        ui_logic::closeScoreSheet();
    }
}

// ---- The logic-error window -------------------------------------------------------------------

void MainWindowController::runLogicErrorWindow() {
    if (!m_logicErrorWindow) buildEndOfHandWindows();
    m_logicErrorWindow->runModal();
    sharedGlobal().logicErrorFlag = 0;
}

void MainWindowController::logicErrorButtonAction(int tag) {
    switch (tag) {
        case 0:
            displayRebidHand();
            break;
        case 1:
            platform::Application::shared().terminate();
            break;
        case 2:
            ui_logic::readyDealAfterLogicError();
            if (conventionSwitchesSuspended()) {
                gerberChangeBack();
                restoreConventionSwitches();
            }
            newHandAction();
            break;
        default:
            break;
    }
    sharedGlobal().logicErrorFlag = 0;
    if (m_logicErrorWindow) {
        m_logicErrorWindow->stopModal();
        m_logicErrorWindow->orderOut();
    }
}

// ---- The penalty-pile violation window -------------------------------------------------------

void MainWindowController::penaltyPileViolation() {
    if (!m_penaltyPileViolationWindow) buildEndOfHandWindows();
    platform::Window* sheet = m_penaltyPileViolationWindow;
    if (!m_window || sheet->sheetParent() == m_window) return;
    beginSheetCompatible(m_window, sheet, [sheet](int) { sheet->orderOut(); });
}

void MainWindowController::endPenaltyPileSheet() {
    platform::Window* sheet = m_penaltyPileViolationWindow;
    if (sheet && m_window && sheet->sheetParent() == m_window) endSheetCompatible(m_window, sheet);
}

void MainWindowController::closePenaltyPileVoilationWindow(QObject* sender) {
    const QString title = senderTitle(sender);
    if (title == QLatin1String("ReBid")) {
        displayRebidHand();
        endPenaltyPileSheet();
        return;
    }
    if (title == QLatin1String("New Game")) {
        // The table is left as it is: the user deals the next hand.
        ui_logic::readyDealAfterPenaltyPile();
    } else if (title == QLatin1String("Quit")) {
        endPenaltyPileSheet();
        platform::Application::shared().terminate();
    } else if (title == QLatin1String("Replay Cards")) {
        replayCardsMenuAction();
    }
    endPenaltyPileSheet();
    ui_logic::closePenaltyPileWindow();
}
