// The main window's set-up, full screen, start-up sounds, settings and display refresh.
#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "engine/core/global.h"
#include "ui/platform/canvas.h"
#include "ui/platform/fonts.h"
#include "ui/platform/images.h"
#include "ui/platform/menu.h"
#include "ui/platform/notification_center.h"
#include "ui/platform/scaled_host.h"
#include "ui/platform/sound.h"
#include "ui/platform/text_field.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/window.h"
#include "ui/platform/window_utilities.h"
#include "ui/shell/main_window/bidding_view.h"
#include "ui/shell/main_window/main_window_controller.h"
#include "ui/table/review/review_board_controller.h"
#include "ui/table/review/show_hand_window.h"
#include "ui/table/auction/hcp_view.h"
#include "ui/table/auction/message_line.h"
#include "ui/table/cards/hand_controller.h"
#include "ui/table/cards/hand_view.h"
#include "ui/table/play/game_view_controller.h"
#include "ui/table/score/score_window_controller.h"
#include "ui/table/table_controllers.h"

namespace {

// Used twice in the start-up sequence: once from the end of the first shuffle to the second
// shuffle, and once from the start of that second shuffle to the deal sound.
constexpr double kStartupSoundPause = 1.5;

const QString kTableBackground = QStringLiteral("TableBackground");

// The window's first content: the program's name on the felt, until the bidding view has
// faded in over it.
class StartupView : public platform::View {
public:
    // The table's own size, so the name is centred over the same area that the bidding view will
    // later fill.
    StartupView() { resize(BiddingView::kSize); }

    void drawRect(platform::Canvas& canvas, const QRectF& dirty) override {
        (void)dirty;
        const QString name = QStringLiteral("Trumpwell");
        const QFont font = platform::serifFont(72, true);
        const QSizeF size = platform::textSize(name, font);
        // Half of the space left over goes on each side: a name 400 wide in a view 1000 wide would
        // start at x = 300. The alpha of 220 out of 255 lets a little of the felt show through the
        // letters.
        canvas.drawText(name, QPointF((width() - size.width()) / 2, (height() - size.height()) / 2),
                        font, QColor(255, 255, 255, 220));
    }
};

}  // namespace

MainWindowController::MainWindowController(QObject* parent) : QObject(parent) {}

// Pending run-loop messages are cancelled before anything is deleted, because their work would
// otherwise run on a controller that is being torn down.
MainWindowController::~MainWindowController() {
    platform::RunLoop::main().cancel(m_pendingNewHand);
    platform::RunLoop::main().cancel(m_pendingPrompt);
    platform::RunLoop::main().cancel(m_pendingGameView);
    // The windows that end a deal, and the claim window, are top-level windows of their own.
    delete m_scoreWindowController;
    // This window and those below are held by QPointer, which turns null when its object is
    // destroyed elsewhere, so a window that has already gone makes the delete a no-op.
    delete m_logicErrorWindow;
    delete m_penaltyPileViolationWindow;
    delete m_claimWindow;
    delete m_saveHandWindow;
    delete m_replayHandWindow;
    delete m_reviewBidsMenu;
    delete m_reviewTricksWindow;
    delete m_lastTrickWindow;
    delete m_forceLeadCardWindow;
    // Put away first, so the system leaves its full-screen mode; the windows delete the
    // content they show, and the views swapped out are ours.
    if (m_fullScreenWindow) {
        // The filter comes off first, so that a close event during the teardown cannot emit
        // windowCloseRequested from a half-destroyed controller.
        m_fullScreenWindow->removeEventFilter(this);
        m_fullScreenWindow->orderOut();
    }
    delete m_fullScreenWindow;
    delete m_mainWindow;
    // If the view was the content of a window just deleted, its QPointer is already null and
    // nothing happens here. The delete has work to do only for a view that was outside both
    // windows.
    delete m_biddingView;
    delete m_startupView;
}

// Call this after awakeFromNib. Without a bidding view the method returns before it places the
// grid and the buttons, and awakeFromNib does not place them later. A null controller is stored,
// and the set-up steps are skipped.
void MainWindowController::setBiddingBoxController(BiddingBoxController* controller) {
    m_bidButtonsController = controller;
    // The box's requests that the main window answers: the table's invisible button, and a
    // logic error met during the auction.
    if (auto* box = dynamic_cast<QObject*>(controller)) {
        // The controller's declared type does not promise a QObject or these signals, so both are
        // looked up at run time. indexOfSignal gives -1 for a signal the concrete class lacks, and
        // that connection is then left out. The signature strings must match the signal
        // declarations exactly, as the compiler does not check them.
        if (box->metaObject()->indexOfSignal("reverseFlipRequested()") >= 0) {
            // The slot's default argument lets it be named without parameters. It then receives a
            // null sender, which is how it tells the table's button from a menu item.
            connect(box, SIGNAL(reverseFlipRequested()), this, SLOT(reverseFlipAction()));
        }
        if (box->metaObject()->indexOfSignal("logicErrorWindowRequested()") >= 0) {
            connect(box, SIGNAL(logicErrorWindowRequested()), this, SLOT(runLogicErrorWindow()));
        }
    }
    // The review grids can be handed over only if the review controller already exists when the
    // box is set.
    if (controller && m_reviewBoardController) {
        controller->setReviewGrids(m_reviewBoardController->bidStatusView(),
                                   m_reviewBidsBidStatusView);
    }
    if (!controller || !m_biddingView) return;
    m_biddingView->hostView(controller->bidStatusView(), BiddingView::kBidStatusFrame);
    m_biddingView->hostView(controller->bidButtonsView(), BiddingView::kBidButtonsFrame);
    updateVisualBid();
}

// The handlers are attached only when the controller is really a GameViewController. Another kind
// of table, or null, is stored without them.
void MainWindowController::setPlayTableController(PlayTableController* controller) {
    m_gameViewController = controller;
    // An impossible state met during the play opens the logic-error window.
    if (auto* game = dynamic_cast<GameViewController*>(controller)) {
        game->setLogicErrorHandler([this] { runLogicErrorWindow(); });
        connect(game, &GameViewController::openingLeadPlayed, this,
                [this] { forcedLeadPlayed(); });
    }
}

platform::Window* MainWindowController::window() const {
    return m_window;
}

platform::Window* MainWindowController::ordinaryWindow() const {
    return m_mainWindow;
}

BiddingView* MainWindowController::biddingView() const {
    return m_biddingView;
}

QString MainWindowController::biddingMessage() const {
    // Before the bidding view exists the message reads as an empty string, and setBiddingMessage
    // drops its text in the same state.
    return m_biddingView ? m_biddingView->biddingHandMessage->stringValue() : QString();
}

void MainWindowController::setBiddingMessage(const QString& text) {
    if (m_biddingView) m_biddingView->biddingHandMessage->setStringValue(text);
}

// ---- Set-up ----------------------------------------------------------------------------------

void MainWindowController::awakeFromNib() {
    // The main window doubles as the "already set up" mark, so a repeated call changes nothing.
    // showWindow relies on the same test to run the set-up when nobody has done so.
    if (m_mainWindow) return;
    AGlobal& g = sharedGlobal();

    // 1. The first deal of the run is South's.
    m_isFullScreen = false;
    m_isFirstFullScreenDone = false;
    g.allowNewHand = 1;

    // 2. The window, on the felt, sized to the table.
    m_mainWindow = new platform::Window;
    m_mainWindow->setTitle(QStringLiteral("Trumpwell"));
    m_mainWindow->setScaledContent(BiddingView::kSize);
    m_mainWindow->setBackgroundImage(platform::Image::named(kTableBackground));
    m_mainWindow->installEventFilter(this);
    m_window = m_mainWindow;
    platform::setMainWindow(m_window);
    m_startupView = new StartupView;
    m_mainWindow->setContentView(m_startupView);
    // Needs the main window, which receives the menu bar, and must precede the resize below, which
    // adds the bar's height. With a bar 30 high, the window asks for the table's height plus 30,
    // so the menus do not eat into the table.
    buildMenus();
    // The table at its own size, or smaller on a small screen.
    m_mainWindow->resize(platform::sizeFittingScreen(
        m_mainWindow, QSize(BiddingView::kSize.width(),
                            BiddingView::kSize.height() + m_menuBar->sizeHint().height())));
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // frameGeometry includes the title bar and borders, so the whole window is centred and not
        // just its content. The available area leaves out space the system reserves, such as a
        // task bar.
        QRect frame = m_mainWindow->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        m_mainWindow->move(frame.topLeft());
    }
    platform::keepOnScreen(m_mainWindow);

    // 3. to 6. The bidding view: South's hand face up, North's face down and hidden.
    m_biddingView = new BiddingView;
    BiddingView& view = *m_biddingView;
    m_biddingHandController = new HandController(this);
    m_biddingHandController->setPosition(kSouth);
    m_biddingHandController->setFaceUp(true);
    view.biddingHandView->setViewPosition(3);
    view.biddingHandView->setCanSelectCards(false);
    m_biddingHandController->setView(view.biddingHandView);

    view.biddingHandPositionLetterView->setTextColor(Qt::red);
    // The letter comes from the hand controller, so the seat must have been set before this line.
    // The underline then marks South as dealer if the record says so at this moment.
    view.biddingHandPositionLetterView->setStringValue(m_biddingHandController->positionAsLetter());
    setUnderlined(view.biddingHandPositionLetterView, g.dealerSeat == kSouth);
    view.biddingHandPositionLetterDealer->setTextColor(Qt::red);
    view.vulnerabilityEW->setTextColor(Qt::green);
    view.vulnerabilityNS->setTextColor(Qt::green);

    m_northBiddingHandController = new HandController(this);
    m_northBiddingHandController->setPosition(kNorth);
    m_northBiddingHandController->setFaceUp(false);
    view.northBiddingHandView->setViewPosition(1);
    view.northBiddingHandView->setCanSelectCards(false);
    m_northBiddingHandController->setView(view.northBiddingHandView);
    // North's hand and letter start hidden. updateVisualBid, at the end of this set-up, decides
    // whether they stay so.
    view.northBiddingHandView->hide();
    view.northBiddingHandPositionLetterView->setTextColor(Qt::red);
    view.northBiddingHandPositionLetterView->setStringValue(
        m_northBiddingHandController->positionAsLetter());
    view.northBiddingHandPositionLetterView->hide();

    // 7. The notifications the window follows.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kContentViewDidFinishAnimating, nullptr,
        [this](const platform::Notification&) { contentViewDidFinishAnimating(); });
    // The changed key is ignored: a change to any setting runs the same refresh, which reads the
    // current value again.
    connect(&platform::UserDefaults::standard(), &platform::UserDefaults::didChange, this,
            [this](const QString&) { userDefaultsDidChange(); });

    // 8. The table's own size, before any scaling.
    m_originalContentViewBoundsRect = QRectF(QPointF(0, 0), BiddingView::kSize);

    // 12. The bidding view's hands only show cards.
    view.biddingHandView->setClickable(false);
    view.northBiddingHandView->setClickable(false);

    // The bidding box or North's hand, as the settings stand now.
    updateVisualBid();
    updateVulnerability();

    // The score sheet, the logic-error and penalty-pile windows.
    buildEndOfHandWindows();
}

void MainWindowController::buildMenus() {
    m_menuBar = new QMenuBar;
    m_menus = new platform::MenuBarBuilder(
        m_menuBar,
        [](const QString& title) {
            // A title that is not in the table counts as disabled. The lookup uses find, so asking
            // about an unknown title does not add an entry. A menu title must therefore match its
            // key letter for letter.
            const auto& menus = sharedGlobal().menuEnabled;
            const auto found = menus.find(title.toStdString());
            return found != menus.end() && found->second;
        },
        this);
    m_applicationMenu = m_menus->addMenu(QStringLiteral("Trumpwell"));
    QMenu* file = m_menus->addMenu(QStringLiteral("File"));
    QMenu* game = m_menus->addMenu(QStringLiteral("Game"));
    m_menus->addItem(game, QStringLiteral("New Hand"), QKeySequence::New,
                     [this] { newHandAction(); });
    QMenu* view = m_menus->addMenu(QStringLiteral("View"));
    buildGameMenus(game, view);
    buildFileMenus(file, game, view);
    // Leaving full screen must always be possible, so the item is not in the menu table.
    m_fullScreenMenuItem =
        m_menus->addCommand(view, QStringLiteral("Enter Full Screen"), QKeySequence(Qt::Key_F11),
                            [this] { toggleFullScreen(); });
    m_mainWindow->setMenuBar(m_menuBar);
}

bool MainWindowController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close &&
        (watched == m_mainWindow || watched == m_fullScreenWindow)) {
        // Closing the table's window asks to quit; the exit window decides.
        event->ignore();
        emit windowCloseRequested();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// ---- Start-up and the sounds ----------------------------------------------------------------

void MainWindowController::showWindow() {
    if (!m_mainWindow) awakeFromNib();
    // 1. Full screen, then the first deal.
    toggleFullScreen();
    playNewHand();
    // 2. The shuffle and deal sounds while the bidding view fades in.
    if (!m_isFirstFullScreenDone && sharedGlobal().optPlaySounds &&
        platform::UserDefaults::standard().boolForKey(QStringLiteral("TWPlaySounds"))) {
        playStartupSound(QStringLiteral("CardShuffle"), true);
    }
}

void MainWindowController::playStartupSound(const QString& name, bool withDelegate) {
    platform::Sound* sound = platform::Sound::named(name);
    // A sound that cannot be found is skipped silently. If that is the first shuffle, its end is
    // never reported, so the two later sounds do not follow either.
    if (!sound) return;
    if (withDelegate) {
        sound->setDelegate(this, [this](platform::Sound* played, bool finished) {
            soundDidFinishPlaying(played, finished);
        });
    }
    sound->play();
}

void MainWindowController::soundDidFinishPlaying(platform::Sound* sound, bool finished) {
    (void)finished;
    // Each step of the chain makes this test again, because the fade-in may end during a pause.
    // The remaining sounds are then dropped.
    if (m_isFirstFullScreenDone) return;
    // The second shuffle is played under the same name. Clearing the delegate keeps its end from
    // starting the chain again should it be the same sound object.
    sound->clearDelegate();
    platform::RunLoop::main().performAfter(kStartupSoundPause, this,
                                           [this] { playSoundSecondTime(); });
}

void MainWindowController::playSoundSecondTime() {
    if (m_isFirstFullScreenDone) return;
    playStartupSound(QStringLiteral("CardShuffle"), false);
    // This wait runs from the moment the second shuffle is started, not from its end as in the
    // first step, since no delegate is set for it.
    platform::RunLoop::main().performAfter(kStartupSoundPause, this,
                                           [this] { playSoundThirdTime(); });
}

void MainWindowController::playSoundThirdTime() {
    if (m_isFirstFullScreenDone) return;
    playStartupSound(QStringLiteral("CardDeal"), false);
}

// ---- Full screen ------------------------------------------------------------------------------

void MainWindowController::moveContent(platform::Window* from, platform::Window* to) {
    // The content is taken out of the old window before the new one receives it, as a widget can
    // have only one parent. The same widgets move across, so the table keeps its state through the
    // switch.
    QWidget* content = from->contentView();
    from->setContentView(nullptr);
    to->setContentView(content);
    from->setMenuBar(nullptr);
    m_menuBar->setParent(to);
    to->setMenuBar(m_menuBar);
    // Qt hides a widget when its parent changes, so the menu bar has to be shown again explicitly.
    m_menuBar->show();
}

void MainWindowController::toggleFullScreen() {
    if (!m_mainWindow) return;
    // The first fade-in keeps its window until it ends.
    if (m_firstSwapStarted && !m_isFirstFullScreenDone) return;

    if (!m_isFullScreen) {
        // 1. to 3. A borderless window over the whole screen takes the table and the menus.
        QScreen* screen = QGuiApplication::primaryScreen();
        // The full geometry is used rather than the available area, so the window also covers a
        // task bar. Without a screen, the table's own size stands in.
        const QRect area = screen ? screen->geometry() : QRect(QPoint(0, 0), BiddingView::kSize);
        m_fullScreenWindow = new FullScreenWindow(area);
        m_fullScreenWindow->setTitle(QStringLiteral("Trumpwell"));
        m_fullScreenWindow->setScaledContent(BiddingView::kSize);
        m_fullScreenWindow->setBackgroundImage(platform::Image::named(kTableBackground));
        m_fullScreenWindow->installEventFilter(this);
        connect(m_fullScreenWindow, &FullScreenWindow::exitFullScreenRequested, this,
                &MainWindowController::toggleFullScreen);
        moveContent(m_mainWindow, m_fullScreenWindow);
        platform::setMainWindow(m_fullScreenWindow);
        // The new window is shown before the old one is hidden, so there is no moment without a
        // visible table.
        m_fullScreenWindow->makeKeyAndOrderFront();
        m_mainWindow->orderOut();
        m_window = m_fullScreenWindow;
        m_fullScreenWindow->canBecomeKeyWindow();
        // 4. The menu item now leads out of full screen.
        platform::MenuBarBuilder::setTitle(m_fullScreenMenuItem,
                                           QStringLiteral("Exit Full Screen"));
        m_isFullScreen = true;
        mainWindowAjustedToFullScreen();
        return;
    }

    // Back into the ordinary window.
    FullScreenWindow* fullScreen = m_fullScreenWindow;
    moveContent(fullScreen, m_mainWindow);
    platform::setMainWindow(m_mainWindow);
    m_mainWindow->makeKeyAndOrderFront();
    m_window = m_mainWindow;
    // Without this, the close on the next line would be caught by eventFilter, which would ignore
    // it and report a request to quit.
    fullScreen->removeEventFilter(this);
    fullScreen->close();
    // The switch may have been triggered by this window's own exitFullScreenRequested signal, so
    // it must outlive the current call. Deletion waits until control is back in the event loop.
    fullScreen->deleteLater();
    platform::MenuBarBuilder::setTitle(m_fullScreenMenuItem, QStringLiteral("Enter Full Screen"));
    m_isFullScreen = false;
}

void MainWindowController::mainWindowAjustedToFullScreen() {
    if (!m_fullScreenWindow) return;
    // The host scales both content views by the smaller ratio and centres the rest.
    m_originalContentViewBoundsRect = QRectF(QPointF(0, 0), BiddingView::kSize);
    // For example, a table of 1000 by 700 on a screen of 2000 by 1050 has ratios 2 and 1.5. The
    // scale becomes 1.5, the table is drawn 1500 wide, and 250 stays free on the left and on the
    // right.
    const platform::ContentFit fit =
        platform::fitContent(QSizeF(BiddingView::kSize), QSizeF(m_fullScreenWindow->size()));
    m_ratioBigger = static_cast<float>(fit.scale);
}

// ---- Settings and marks ------------------------------------------------------------------------

void MainWindowController::userDefaultsDidChange() {
    updateVisualBid();
}

// The bidding box and North's hand are alternatives: each branch shows one and hides the other. It
// can be called again at any time, since it sets the visibility from the current setting instead
// of toggling it.
void MainWindowController::updateVisualBid() {
    if (!m_biddingView) return;
    BiddingView& view = *m_biddingView;
    QWidget* bidButtons =
        m_bidButtonsController ? m_bidButtonsController->bidButtonsView() : nullptr;
    if (platform::UserDefaults::standard().boolForKey(QStringLiteral("TWVisualBidding"))) {
        view.northBiddingHandView->hide();
        view.northBiddingHandPositionLetterView->hide();
        if (bidButtons) bidButtons->show();
        if (sharedGlobal().dealerSeat == kNorth) {
            setUnderlined(view.northBiddingHandPositionLetterView, false);
        }
        return;
    }
    view.northBiddingHandView->show();
    view.northBiddingHandView->setNeedsLayout();
    view.northBiddingHandPositionLetterView->show();
    if (bidButtons) bidButtons->hide();
}

void MainWindowController::updateVulnerability() {
    if (!m_biddingView) return;
    const AGlobal& g = sharedGlobal();
    m_biddingView->showVulnerability(g.nsVulnerable != 0, g.ewVulnerable != 0);
}

void MainWindowController::refreshGameBoard() {
    // The table is optional here, so a refresh before the play-phase controller is set still
    // updates the other parts.
    if (PlayTableController* table = m_gameViewController) {
        table->setPositionOnScreen();
        table->resetDiscardPile();
        for (HandView* hand : {table->topHandView(), table->bottomHandView(), table->leftHandView(),
                               table->rightHandView()}) {
            if (!hand) continue;
            hand->setNeedsLayout();
            // Drops the selection, so a card picked in the earlier deal does not stay selected in
            // the new one.
            hand->setSelectedCardView(nullptr);
        }
    }
    // A show-hands window left open shows the new deal's hands.
    if (m_showHandWindowController && m_showHandSheetUp) {
        // The sheet's title is the only record used here of which pair it shows, so these strings
        // must match the titles the two commands give it. A sheet with another title is left as it
        // is.
        const QString title = m_showHandWindowController->windowTitle();
        if (title == QStringLiteral("Opponents' Hands")) {
            opponentsHandAction(nullptr);
        } else if (title == QStringLiteral("Partner's Hand")) {
            partnersHandAction(nullptr);
        }
    }
    if (m_reviewBoardController) m_reviewBoardController->setupViews();
    if (PlayTableController* table = m_gameViewController) {
        if (QWidget* revoked = table->revokedCardView()) revoked->hide();
        if (HandView* bottom = table->bottomHandView()) {
            bottom->setNeedsLayout();
            // This lays out the bottom hand at once instead of waiting for the next update. The
            // call after it marks the hand again, so a further layout pass is still due.
            bottom->layoutIfNeeded();
            bottom->setNeedsLayout();
        }
    }
    if (m_bidButtonsController) m_bidButtonsController->resetBidButtonController();
}
