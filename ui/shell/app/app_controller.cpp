#include "ui/shell/app/app_controller.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <utility>

#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/scoring.h"
#include "ui/logic/startup_values.h"
#include "ui/platform/help.h"
#include "ui/platform/menu.h"
#include "ui/platform/run_loop.h"
#include "ui/platform/text_field.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/window.h"
#include "ui/platform/window_utilities.h"
#include "ui/shell/app/exit_window.h"
#include "ui/shell/main_window/main_window_controller.h"
#include "ui/shell/prefs/settings_registry.h"
#include "ui/table/auction/bid_buttons_controller.h"
#include "ui/table/play/game_view_controller.h"

namespace {

constexpr int kFirstSavedHandSlot = 1;
constexpr int kLastSavedHandSlot = 6;

platform::UserDefaults& defaults() {
    return platform::UserDefaults::standard();
}

// The slot in focus, kept within the six saved hands.
int savedHandSlot(int slot) {
    return std::clamp(slot, kFirstSavedHandSlot, kLastSavedHandSlot);
}

bool answers(QObject* object, const char* signature) {
    return object && object->metaObject()->indexOfMethod(signature) >= 0;
}

void invokeIfAnswered(QObject* object, const char* method) {
    const QByteArray signature = QByteArray(method) + "()";
    if (answers(object, signature.constData())) {
        QMetaObject::invokeMethod(object, method, Qt::DirectConnection);
    }
}

}  // namespace

AppController::AppController(QObject* parent) : QObject(parent) {
    m_mainWindowController = new MainWindowController(this);
    m_exitWindow = new ExitWindow;
    connect(m_exitWindow->exitButton, &QPushButton::clicked, this,
            &AppController::applicationExitWindowExitAction);
    connect(m_exitWindow->cancelButton, &QPushButton::clicked, this,
            &AppController::applicationExitWindowCancelAction);
    connect(m_exitWindow->resetButton, &QPushButton::clicked, this,
            &AppController::applicationExitWindowResetAction);
}

// The bidding box and the auction grid live in the main window's bidding view; the box asks
// the main window for a new hand, the bid prompt and the switch to the table view.
void AppController::connectBiddingBox() {
    MainWindowController* window = m_mainWindowController;
    auto* box = new BidButtonsController(window);
    box->setWindowProvider([window]() -> QWidget* { return window->window(); });
    connect(box, &BidButtonsController::newHandRequested, window,
            &MainWindowController::newHandAction);
    connect(box, &BidButtonsController::enterBidMessageRequested, window,
            &MainWindowController::showEnterBidMessage);
    connect(box, &BidButtonsController::gameViewRequested, window,
            &MainWindowController::showGameView);
    connect(box, &BidButtonsController::reDoRequested, window, &MainWindowController::ReDo);
    connect(box, &BidButtonsController::rebidHandRequested, window,
            &MainWindowController::displayRebidHand);
    window->setBiddingBoxController(box);
}

// The card table takes over from the bidding view once the auction ends; at the end of the
// deal it hands over to the score sheet.
void AppController::connectPlayTable() {
    MainWindowController* window = m_mainWindowController;
    auto* table = new GameViewController(window);
    table->awakeFromNib();
    table->setMainWindowController(window);
    connect(table, &GameViewController::handFinished, window, [window] {
        if (window->metaObject()->indexOfMethod("showScoreWindow(QObject*)") >= 0) {
            QMetaObject::invokeMethod(window, "showScoreWindow", Qt::DirectConnection,
                                      Q_ARG(QObject*, nullptr));
        }
    });
    window->setPlayTableController(table);
}

AppController::~AppController() {
    delete m_exitWindow;
}

ExitWindow* AppController::exitWindow() const {
    return m_exitWindow;
}

void AppController::setSharedPrefsWindowController(std::function<QObject*()> sharedController) {
    m_sharedPrefsWindowController = std::move(sharedController);
    if (m_preferencesMenuItem) {
        m_preferencesMenuItem->setEnabled(static_cast<bool>(m_sharedPrefsWindowController));
    }
}

void AppController::setPrefsWindowController(QObject* controller) {
    m_prefsWindowController = controller;
    m_mainWindowController->setPrefsWindowController(controller);
}

// ---- Start-up ----------------------------------------------------------------------------------

void AppController::awakeFromNib() {
    AGlobal& g = sharedGlobal();
    // 1. to 3. The settings registered and the record in its start-up state.
    g.newHandOnNextBidClick = 0;
    initUserDefaults();
    initStartupValues();
    // 4. and 5. Every setting copied into the option and convention bytes.
    setCPPPrefstoCocoaPrefValues();
    // The running totals as this run found them.
    m_totalWeAtLaunch = std::max(0, defaults().integerForKey(kCumulativeNsWinsKey));
    m_totalTheyAtLaunch = std::max(0, defaults().integerForKey(kCumulativeEwWinsKey));

    // The main window and its application menu.
    m_mainWindowController->awakeFromNib();
    connectBiddingBox();
    connectPlayTable();
    platform::MenuBarBuilder* menus = m_mainWindowController->menus();
    QMenu* application = m_mainWindowController->applicationMenu();
    m_preferencesMenuItem =
        menus->addCommand(application, QStringLiteral("Preferences..."), QKeySequence::Preferences,
                          [this] { displayPreferencesWindow(); });
    m_preferencesMenuItem->setEnabled(static_cast<bool>(m_sharedPrefsWindowController));
    menus->addCommand(application, QStringLiteral("Trumpwell Home Page"), QKeySequence(),
                      [this] { openHomePageInBrowser(); });
    application->addSeparator();
    menus->addCommand(application, QStringLiteral("Quit Trumpwell"), QKeySequence::Quit,
                      [] { platform::Application::shared().terminate(); });
    connect(m_mainWindowController, &MainWindowController::windowCloseRequested, this,
            [] { platform::Application::shared().terminate(); });

    platform::Application& app = platform::Application::shared();
    app.setShouldTerminate([this] { return applicationShouldTerminate(); });
    app.setTerminatesAfterLastWindowClosed(true);
    connect(&app, &platform::Application::willTerminate, this,
            &AppController::applicationWillTerminate);
}

void AppController::initUserDefaults() {
    registerDefaultSettings();
    // What a damaged settings file left unreadable reads its default again; the user is told
    // once the table is up.
    m_unreadableSettings = discardUnreadableSettings();
    m_settingsFileDamaged = defaults().storageDamaged();
    m_resetButton = false;
}

void AppController::initStartupValues() {
    ui_logic::initStartupValues();
}

void AppController::applicationDidFinishLaunching() {
    displayMainWindow();
    sharedGlobal().savedHandFocus = savedHandSlot(defaults().integerForKey(kSavedHandFocusKey));
    reportUnreadableSettings();
}

// Settings that a damaged file left unreadable went back to their defaults: a sheet on the
// table names them, so that the user can choose them again.
// A file that could not be read in full (malformed, or not readable) is named even when no
// setting can be listed: whatever it held that was not read is at its default.
void AppController::reportUnreadableSettings() {
    const bool damagedFile = std::exchange(m_settingsFileDamaged, false);
    if (m_unreadableSettings.isEmpty() && !damagedFile) return;
    const QStringList keys = std::exchange(m_unreadableSettings, {});
    const QString informative =
        keys.isEmpty()
            ? QStringLiteral("The settings file %1 is damaged. The settings it held that could "
                             "not be read are back to their defaults. You can choose them again "
                             "in Preferences.")
                  .arg(defaults().storagePath())
            : QStringLiteral("The settings file %1 is damaged. These settings are back to "
                             "their defaults: %2. You can choose them again in Preferences.")
                  .arg(defaults().storagePath(), keys.join(QStringLiteral(", ")));
    compatibleBeginSheetModalForWindow(
        alertWithText(QStringLiteral("Some of your preferences could not be read."),
                      QStringLiteral("OK"), QString(), QString(), informative),
        m_mainWindowController->window(), [](int) {});
}

void AppController::displayMainWindow() {
    m_mainWindowController->showWindow();
}

// ---- Menu commands -----------------------------------------------------------------------------

void AppController::displayPreferencesWindow() {
    QObject* preferences =
        m_sharedPrefsWindowController ? m_sharedPrefsWindowController() : nullptr;
    if (!preferences) return;
    invokeIfAnswered(preferences, "showWindow");
    switch (defaults().integerForKey(QStringLiteral("TWLevel"))) {
        case 0:
            invokeIfAnswered(preferences, "levelBasicSetPrefsEnabled");
            break;
        case 1:
            invokeIfAnswered(preferences, "levelIntermediateSetPrefsEnabled");
            break;
        case 2:
            invokeIfAnswered(preferences, "levelAdvancedSetPrefsEnabled");
            break;
        default:
            break;
    }
}

// The program has no web site: its home page is the bundled help, shown in the help viewer.
void AppController::openHomePageInBrowser() {
    platform::Help::openAnchor(QStringLiteral("index"));
}

// ---- Shut-down ---------------------------------------------------------------------------------

platform::Application::TerminateReply AppController::applicationShouldTerminate() {
    calculateAndDisplayWinsToExitWindow();
    // The exit window runs once the request stands deferred; its buttons give the answer.
    platform::RunLoop::main().post(this, [this] { displayExitWindow(); });
    return platform::Application::TerminateReply::Later;
}

void AppController::calculateAndDisplayWinsToExitWindow() {
    const AGlobal& g = sharedGlobal();
    // 1. This run's rubbers.
    m_exitWindow->currentWe->setStringValue(QString::number(g.rubbersWonNs));
    m_exitWindow->currentThey->setStringValue(QString::number(g.rubbersWonEw));
    // 2. and 3. The totals: those found at launch plus this run's rubbers, so that quitting
    // again after a cancel does not count the run twice. After a reset the launch totals
    // already leave this run's rubbers out.
    if (m_resetButton) m_resetButton = false;
    // 4. A total below 0 becomes 0.
    const int totalWe = std::max(0, m_totalWeAtLaunch + g.rubbersWonNs);
    const int totalThey = std::max(0, m_totalTheyAtLaunch + g.rubbersWonEw);
    // 5. and 6. Shown and stored at once.
    m_exitWindow->cumulativeWe->setStringValue(QString::number(totalWe));
    m_exitWindow->cumulativeThey->setStringValue(QString::number(totalThey));
    defaults().setInteger(kCumulativeEwWinsKey, totalThey);
    defaults().setInteger(kCumulativeNsWinsKey, totalWe);
}

void AppController::displayExitWindow() {
    // Over the middle of the table.
    m_exitWindow->adjustSize();
    if (platform::Window* table = m_mainWindowController->window()) {
        QRect frame = m_exitWindow->frameGeometry();
        frame.moveCenter(table->frameGeometry().center());
        m_exitWindow->move(frame.topLeft());
    }
    m_exitWindow->runModal();
    // Closing the window without a button keeps the program running, as Cancel does.
    if (platform::Application::shared().isTerminationPending()) applicationExitWindowCancelAction();
}

void AppController::applicationExitWindowExitAction() {
    m_exitWindow->abortModal();
    m_exitWindow->orderOut();
    platform::Application::shared().replyToApplicationShouldTerminate(true);
}

bool AppController::handPlayedOut() const {
    return sharedGlobal().trickHistory[13][4].rank != 0;
}

void AppController::invokeOnMainWindow(const char* method, QObject* sender) {
    const QByteArray signature = QByteArray(method) + "(QObject*)";
    if (answers(m_mainWindowController, signature.constData())) {
        QMetaObject::invokeMethod(m_mainWindowController, method, Qt::DirectConnection,
                                  Q_ARG(QObject*, sender));
    }
}

void AppController::applicationExitWindowCancelAction() {
    // 1. The exit window goes.
    m_exitWindow->abortModal();
    m_exitWindow->orderOut();
    // 2. A played-out hand's score window is set up again.
    const bool playedOut = handPlayedOut();
    if (playedOut) {
        invokeOnMainWindow("showScoreWindow", nullptr);
        sharedGlobal().scoreWindowFlag = 1;
        invokeOnMainWindow("hideScoreWindow", nullptr);
    }
    // 3. The program keeps running, and the table has the keyboard again.
    platform::takeKeyboardFocus(m_mainWindowController->window());
    platform::Application::shared().replyToApplicationShouldTerminate(false);
    // 4. The finished hand's score window is on screen again.
    if (playedOut) invokeOnMainWindow("showScoreWindow", m_exitWindow->cancelButton);
}

void AppController::applicationExitWindowResetAction() {
    const AGlobal& g = sharedGlobal();
    defaults().setInteger(kCumulativeEwWinsKey, 0);
    defaults().setInteger(kCumulativeNsWinsKey, 0);
    // The totals start again from nothing; the rubbers of this run so far do not count.
    m_totalWeAtLaunch = -g.rubbersWonNs;
    m_totalTheyAtLaunch = -g.rubbersWonEw;
    m_resetButton = true;
    calculateAndDisplayWinsToExitWindow();
}

void AppController::applicationWillTerminate() {
    AGlobal& g = sharedGlobal();
    // 1. Slam conventions the bidding switched to Gerber are switched back.
    if (conventionSwitchesSuspended()) {
        invokeIfAnswered(m_prefsWindowController, "doGerberChangeBackSetPrefEnabled");
        restoreConventionSwitches();
    }
    // 2. The saved-hand slot in focus.
    defaults().setInteger(kSavedHandFocusKey, savedHandSlot(g.savedHandFocus));
    // 3.
    if (platform::Window* window = m_mainWindowController->window()) window->orderOut();
}
