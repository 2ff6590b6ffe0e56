// The commands that look at the deal without changing it: two hidden hands in the show-hands
// sheet, the board review (current or previous board) and its printing, the bid and trick
// review panels, the last trick, and the opening lead typed by the user.
#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "engine/core/claims.h"
#include "engine/core/deal.h"
#include "engine/core/global.h"
#include "engine/core/trick.h"
#include "ui/logic/computer_card.h"
#include "ui/logic/saved_hand.h"
#include "ui/platform/fonts.h"
#include "ui/platform/geometry.h"
#include "ui/platform/menu.h"
#include "ui/platform/printing.h"
#include "ui/platform/sound.h"
#include "ui/platform/text_field.h"
#include "ui/platform/window.h"
#include "ui/platform/window_utilities.h"
#include "ui/shell/main_window/main_window_controller.h"
#include "ui/table/auction/auction_grid.h"
#include "ui/table/cards/card_view.h"
#include "ui/table/review/review_board_controller.h"
#include "ui/table/review/review_tricks_view.h"
#include "ui/table/review/show_hand_window.h"
#include "ui/table/table_controllers.h"

namespace {

// Gives the text of the menu item that sent a command. A null sender, or one that is not a
// QAction, gives an empty string, which showHands takes to mean that the sheet keeps its title.
QString menuTitle(QObject* sender) {
    if (auto* action = qobject_cast<QAction*>(sender)) return action->text();
    return {};
}

// The window is locked to the size the content has at this moment, so the caller must resize the
// content first. A panel whose content grows later needs a new fixed size, as fitReviewBidsPanel
// sets.
platform::Window* panel(const QString& title, QWidget* content) {
    auto* window = new platform::Window;
    window->setTitle(title);
    window->setContentView(content);
    window->setFixedSize(content->size());
    return window;
}

// The bid-review panel: the grid over the row of its button, every row of calls in view.
constexpr int kReviewGridMargin = 15;
// A floor, not a limit: an auction of two rows gets the height of four, one of six rows gets the
// height of six.
constexpr int kReviewGridMinimumRows = 4;
// Height kept free below the grid. The close button stands at 14 and is 32 high, so it ends at 46
// and leaves 14 clear under the grid.
constexpr int kPanelButtonBand = 60;

// Sizes the panel from the bottom up: button band, grid, top margin. It runs once when the panel
// is built and again at each change of the grid's data, so it must give the same result however
// often it is called; the width is left as it was.
void fitReviewBidsPanel(BidStatusView* grid, platform::Window* window) {
    if (!grid || !window || !window->contentView()) return;
    QWidget* content = window->contentView();
    const qreal gridHeight =
        grid->heightForRows(std::max(kReviewGridMinimumRows, grid->rowCount()));
    // The grid's height may be fractional while the window's is whole, so it is rounded up and the
    // top row is not cut. A grid of 100.5 gives 60 + 101 + 15 = 176.
    const QSize size(content->width(),
                     kPanelButtonBand + static_cast<int>(std::ceil(gridHeight)) + kReviewGridMargin);
    content->resize(size);
    // The window was fixed at its former size by panel, so resizing the content alone would not
    // change it.
    window->setFixedSize(size);
    platform::setFrame(grid, QRectF(kReviewGridMargin, kPanelButtonBand,
                                    BidStatusView::kSmallGridWidth, gridHeight));
}

// Places the button from the content's right edge, so the content needs its final width first: at
// a width of 460 it runs from 350 to 440. Being the default button, it answers Return. It closes
// nothing by itself; the caller connects the click.
QPushButton* closeButton(QWidget* content, const QString& title) {
    auto* button = new QPushButton(title, content);
    button->setDefault(true);
    platform::setFrame(button, QRectF(content->width() - 110, 14, 90, 32));
    return button;
}

}  // namespace

// ---- Menus --------------------------------------------------------------------------------------

void MainWindowController::buildFileMenus(QMenu* file, QMenu* game, QMenu* view) {
    // The builder is dereferenced without a test, so m_menus has to exist before the menus are
    // filled.
    platform::MenuBarBuilder& m = *m_menus;
    m.addItem(file, QStringLiteral("Open Saved Hand..."), QKeySequence::Open,
              [this] { replayDisplayWindow(); });
    m.addItem(file, QStringLiteral("Save Hand..."), QKeySequence::Save,
              [this] { saveDisplayWindow(); });
    file->addSeparator();
    m.addItem(file, QStringLiteral("Print/Review Current Board"), QKeySequence::Print,
              [this] { showReviewBoardWindow(); });
    // This opens the same review sheet as the current board does, filled with the previous board;
    // the printing itself starts from the sheet's print request.
    m.addItem(file, QStringLiteral("Print Previous Board"), QKeySequence(),
              [this] { printPreviousBoard(); });
    m.addItem(file, QStringLiteral("Print Trick Review"), QKeySequence(),
              [this] { printReviewTrickWindow(); });

    game->addSeparator();
    m.addItem(game, QStringLiteral("Replay Saved Hand..."), QKeySequence(),
              [this] { replayDisplayWindow(); });
    m.addItem(game, QStringLiteral("Save a Hand..."), QKeySequence(),
              [this] { saveDisplayWindow(); });
    m.addItem(game, QStringLiteral("Force Lead Card..."), QKeySequence(),
              [this] { showForceLeadCardWindow(); });

    view->addSeparator();
    // The four hand commands look up their own menu item by title and pass it on as the sender,
    // because showHands takes the sheet's title from it. A renamed item needs both strings changed
    // together.
    m.addItem(view, QStringLiteral("Partner's Hand"), QKeySequence(),
              [this] { partnersHandAction(m_menus->itemWithTitle("Partner's Hand")); });
    m.addItem(view, QStringLiteral("Opponents' Hands"), QKeySequence(),
              [this] { opponentsHandAction(m_menus->itemWithTitle("Opponents' Hands")); });
    m.addItem(view, QStringLiteral("Current NS Hand"), QKeySequence(),
              [this] { currentNSHandAction(m_menus->itemWithTitle("Current NS Hand")); });
    m.addItem(view, QStringLiteral("Current EW Hand"), QKeySequence(),
              [this] { currentEWHandAction(m_menus->itemWithTitle("Current EW Hand")); });
    view->addSeparator();
    m.addItem(view, QStringLiteral("Review Bids"), QKeySequence(Qt::CTRL | Qt::Key_B),
              [this] { showReviewBidsMenu(); });
    m.addItem(view, QStringLiteral("Review Tricks"), QKeySequence(Qt::CTRL | Qt::Key_T),
              [this] { showReviewTricksWindow(); });
    m.addItem(view, QStringLiteral("Last Trick"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T),
              [this] { lastTrickWindow(); });
    m.addItem(view, QStringLiteral("Print/Review Previous Board"), QKeySequence(),
              [this] { printPreviousBoard(); });
}

// ---- The windows --------------------------------------------------------------------------------

void MainWindowController::buildReviewWindows() {
    // The review windows are all made in one pass, by whichever command needs one first. Callers
    // test their own pointer before calling, since a second pass would make a second set and
    // connect it too.
    m_showHandWindowController = new ShowHandWindowController(this);
    connect(m_showHandWindowController, &ShowHandWindowController::closeRequested, this,
            &MainWindowController::closeShowHandWindow);

    m_reviewBoardController = new ReviewBoardController(this);
    connect(m_reviewBoardController, &ReviewBoardController::cancelRequested, this,
            &MainWindowController::closeReviewBoardWindow);
    // Printing also ends the review: printReviewBoardWindow closes the sheet once the view has
    // been printed.
    connect(m_reviewBoardController, &ReviewBoardController::printRequested, this,
            &MainWindowController::printReviewBoardWindow);

    // The bid-review panel: the auction in a small grid under the seats' names, as tall as
    // the auction needs.
    auto* bids = new QWidget;
    // The width is the grid plus a margin on both sides, which fitReviewBidsPanel relies on since
    // it never changes it. The height of 200 is provisional and is replaced by the first fit
    // below.
    bids->resize(static_cast<int>(BidStatusView::kSmallGridWidth) + 2 * kReviewGridMargin, 200);
    m_reviewBidsBidStatusView = new BidStatusView(bids);
    m_reviewBidsBidStatusView->setBidViewSize(BiddingViewFormatter::kSmallGrid);
    m_reviewBidsBidStatusView->showSeatHeadings();
    m_reviewBidsMenu = panel(QStringLiteral("Review Bids"), bids);
    // 11. Each review window keeps its own place under its title, never cascaded from another.
    m_reviewBidsMenu->setFrameAutosaveName(m_reviewBidsMenu->title());
    m_reviewBidsMenu->setClosesOnEscape(true);
    connect(closeButton(bids, QStringLiteral("Close")), &QPushButton::clicked,
            m_reviewBidsMenu.data(), &platform::Window::orderOut);
    // Fitted once directly, because the connection that follows acts only on later changes of the
    // data.
    fitReviewBidsPanel(m_reviewBidsBidStatusView, m_reviewBidsMenu);
    connect(m_reviewBidsBidStatusView, &BidStatusView::dataSourceChanged, this,
            [this] { fitReviewBidsPanel(m_reviewBidsBidStatusView, m_reviewBidsMenu); });
    // The bid buttons' controller is given both small grids, the board review's and this panel's,
    // so the commands here can refresh them through refreshSmallBidViews instead of filling them
    // themselves.
    if (m_bidButtonsController) {
        m_bidButtonsController->setReviewGrids(m_reviewBoardController->bidStatusView(),
                                               m_reviewBidsBidStatusView);
    }

    // The trick-review panel.
    auto* tricks = new QWidget;
    // The extra 60 is the band for the buttons; the trick view is framed directly above it.
    tricks->resize(ReviewTricksView::kWidth, ReviewTricksView::kHeight + 60);
    m_reviewTricksView = new ReviewTricksView(tricks);
    platform::setFrame(m_reviewTricksView,
                       QRectF(0, 60, ReviewTricksView::kWidth, ReviewTricksView::kHeight));
    m_reviewTricksWindow = panel(QStringLiteral("Review Tricks"), tricks);
    m_reviewTricksWindow->setFrameAutosaveName(m_reviewTricksWindow->title());
    m_reviewTricksWindow->setClosesOnEscape(true);
    connect(closeButton(tricks, QStringLiteral("Close")), &QPushButton::clicked,
            m_reviewTricksWindow.data(), &platform::Window::orderOut);
    auto* print = new QPushButton(QStringLiteral("Print"), tricks);
    // Starts 210 from the right edge and is 90 wide, so it ends 120 from the edge, 10 short of the
    // Close button.
    platform::setFrame(print, QRectF(tricks->width() - 210, 14, 90, 32));
    connect(print, &QPushButton::clicked, this, &MainWindowController::printReviewTrickWindow);

    // The last trick: four cards in play order.
    auto* last = new QWidget;
    // Four cards at a step of 110 start at 20, 130, 240 and 350, which makes a width of 460. In
    // height there is 60 below the cards for the button and 20 above them.
    last->resize(4 * 110 + 20, static_cast<int>(CardView::kHeight) + 80);
    for (int k = 0; k < 4; ++k) {
        m_lastCards[k] = new CardView(QPointF(20 + 110 * k, 60), last);
    }
    m_lastTrickWindow = panel(QStringLiteral("Last Trick"), last);
    // This window is shown as a sheet, so its button must end the sheet; merely ordering the
    // window out, as the two review panels do, would bypass the handler that clears
    // m_lastTrickSheetUp.
    connect(closeButton(last, QStringLiteral("OK")), &QPushButton::clicked, this,
            &MainWindowController::closeLastTrickWindow);

    buildForceLeadCardWindow();
}

void MainWindowController::buildForceLeadCardWindow() {
    auto* content = new QWidget;
    // The rows are laid out by hand within 190: buttons from 14 to 46, the field from 60 to 88,
    // the prompt from 100 to 176. A longer prompt needs a taller content.
    content->resize(380, 190);
    const QFont font = platform::widgetFont(platform::serifFont(15));
    auto* prompt = new platform::Label(
        QStringLiteral("Type the card to lead: its rank, then its suit.\n"
                       "Examples: AS for the ace of spades, 10H for the ten of hearts, "
                       "2C for the two of clubs."),
        content);
    prompt->setFont(font);
    prompt->setWordWrap(true);
    platform::setFrame(prompt, QRectF(20, 100, 340, 76));
    m_newLeadCardTextField = new platform::TextField(content);
    m_newLeadCardTextField->setFont(font);
    platform::setFrame(m_newLeadCardTextField, QRectF(20, 60, 80, 28));
    connect(m_newLeadCardTextField, &platform::TextField::textDidChange, this,
            &MainWindowController::controlTextDidChange);
    // Return in the field and a click on Lead reach the same method, so both ways go through the
    // same checks.
    connect(m_newLeadCardTextField, &QLineEdit::returnPressed, this,
            &MainWindowController::setNewLeadCard);
    auto* lead = new QPushButton(QStringLiteral("Lead"), content);
    lead->setDefault(true);
    platform::setFrame(lead, QRectF(270, 14, 90, 32));
    connect(lead, &QPushButton::clicked, this, &MainWindowController::setNewLeadCard);
    // Cancel, or Escape, puts the window away and leaves the lead to the rules.
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), content);
    // Without this the button could take over the default role when it gets the focus, and Return
    // would then cancel instead of lead.
    cancel->setAutoDefault(false);
    platform::setFrame(cancel, QRectF(170, 14, 90, 32));
    m_forceLeadCardWindow = panel(QStringLiteral("Force Lead Card"), content);
    // Connected only now because the window is made by the line above. Hiding it stores nothing,
    // so the forced lead in the global state stays as it was.
    connect(cancel, &QPushButton::clicked, m_forceLeadCardWindow, &platform::Window::orderOut);
    m_forceLeadCardWindow->setClosesOnEscape(true);
}

platform::Window* MainWindowController::reviewTricksWindow() const {
    return m_reviewTricksWindow;
}

platform::Window* MainWindowController::reviewBidsMenu() const {
    return m_reviewBidsMenu;
}

platform::Window* MainWindowController::lastTrickWindowSheet() const {
    return m_lastTrickWindow;
}

// Counts from 1 in play order, like the trick arrays of the global state, while m_lastCards counts
// from 0: k = 1 gives m_lastCards[0]. Outside 1 to 4 the result is null.
CardView* MainWindowController::lastCard(int k) const {
    return k >= 1 && k <= 4 ? m_lastCards[k - 1] : nullptr;
}

platform::Window* MainWindowController::forceLeadCardWindow() const {
    return m_forceLeadCardWindow;
}

// ---- Show-hands ---------------------------------------------------------------------------------

void MainWindowController::showHands(QObject* sender, int top, int bottom, bool live) {
    // The common path of the four hand commands. The sheet is filled before it is shown, and
    // filled again if it is already up, so choosing another command switches the hands in place.
    if (!m_showHandWindowController) buildReviewWindows();
    ShowHandWindowController& show = *m_showHandWindowController;
    show.setTopPosition(top);
    show.setBottomPosition(bottom);
    show.setLiveHandDisplay(live);
    show.setupViews();
    const QString title = menuTitle(sender);
    if (!title.isEmpty()) show.setWindowTitle(title);
    // The hands and the title are already updated here. A sheet that is up must not be begun a
    // second time, and without a main window there is nothing to attach it to.
    if (!m_window || m_showHandSheetUp) return;
    m_showHandSheetUp = true;
    beginSheetCompatible(m_window, show.window(), [this](int) {
        // The flag is cleared in the end handler rather than in closeShowHandWindow, so it stays
        // set for as long as the sheet has not ended.
        m_showHandSheetUp = false;
        if (m_showHandWindowController) m_showHandWindowController->window()->orderOut();
    });
}

void MainWindowController::partnersHandAction(QObject* sender) {
    showHands(sender, kNorth, kSouth, false);
}

void MainWindowController::opponentsHandAction(QObject* sender) {
    showHands(sender, kEast, kWest, false);
}

// The same two seats as partnersHandAction, but with live set, so updateShowHandWindow refreshes
// the sheet while it is up.
void MainWindowController::currentNSHandAction(QObject* sender) {
    showHands(sender, kNorth, kSouth, true);
}

void MainWindowController::currentEWHandAction(QObject* sender) {
    showHands(sender, kEast, kWest, true);
}

void MainWindowController::closeShowHandWindow() {
    if (!m_showHandWindowController || !m_window) return;
    platform::Window* sheet = m_showHandWindowController->window();
    // The parent test makes a close request harmless when the sheet is not attached to the main
    // window.
    if (sheet->sheetParent() == m_window) endSheetCompatible(m_window, sheet);
}

void MainWindowController::updateShowHandWindow() {
    if (!m_showHandWindowController || !m_showHandSheetUp) return;
    // Only a live display follows the play; a sheet opened by partnersHandAction or
    // opponentsHandAction keeps what it showed when it was set up.
    if (m_showHandWindowController->liveHandDisplay()) m_showHandWindowController->setupViews();
}

// ---- Bid and trick review -----------------------------------------------------------------------

void MainWindowController::showReviewBidsMenu() {
    if (!m_reviewBidsMenu) buildReviewWindows();
    // The small grids are brought up to date before the panel appears, so it does not open with an
    // older auction.
    if (m_bidButtonsController) m_bidButtonsController->refreshSmallBidViews();
    m_reviewBidsMenu->makeKeyAndOrderFront();
}

void MainWindowController::showReviewTricksWindow() {
    if (!m_reviewTricksWindow) buildReviewWindows();
    m_reviewTricksView->setNeedsDisplay();
    m_reviewTricksWindow->makeKeyAndOrderFront();
    // The order matters: giving the main window the keyboard also brings it forward, over the
    // panel just shown. The raise that follows lifts the panel again without moving the keyboard
    // focus.
    if (m_window) m_window->makeKeyAndOrderFront();
    // The panel floats over the table, which keeps the keyboard.
    m_reviewTricksWindow->raise();
}

void MainWindowController::updateReviewTricksWindow() {
    // Does nothing until the review windows have been built; showReviewTricksWindow asks for a
    // redraw itself when the panel opens.
    if (m_reviewTricksView) m_reviewTricksView->setNeedsDisplay();
}

// The trick review shows the deal on the table: when the deal ends or another is dealt, it goes.
void MainWindowController::closeReviewTricksWindow() {
    if (m_reviewTricksWindow && m_reviewTricksWindow->isVisible()) m_reviewTricksWindow->orderOut();
}

void MainWindowController::printView(QWidget* view) {
    platform::Printing::printView(view, m_window);
}

void MainWindowController::printReviewTrickWindow() {
    if (!m_reviewTricksWindow) buildReviewWindows();
    // Noted before printing, because the print dialog can take the active state away from the
    // panel and the answer would then be lost.
    const bool reviewHadKeyboard =
        m_reviewTricksWindow->isVisible() && m_reviewTricksWindow->isActiveWindow();
    printView(m_reviewTricksView);
    // Printed from the open review: the review keeps the keyboard (Escape closes it, Return
    // presses its Close button), not the table behind the print dialog.
    if (reviewHadKeyboard) platform::takeKeyboardFocus(m_reviewTricksWindow);
}

// ---- Board review -------------------------------------------------------------------------------

void MainWindowController::showReviewBoardWindow() {
    if (!m_reviewBoardController) buildReviewWindows();
    // One flag serves both board reviews, so the current and the previous board can never be under
    // review together.
    if (m_reviewBoardSheetUp) return;
    AGlobal& g = sharedGlobal();
    // The current board as dealt.
    g.reviewWindowFlag = 0;
    restoreReviewBoard();
    // Sorted after the restore, since the restore puts back the hands that are to be shown.
    sortAllHands();
    m_reviewBoardController->setPreviousBoardShown(false);
    m_reviewBoardController->setupViews();
    if (m_bidButtonsController) m_bidButtonsController->refreshSmallBidViews();
    if (!m_window) return;
    m_reviewBoardSheetUp = true;
    beginSheetCompatible(m_window, m_reviewBoardController->window(), [this](int) {
        m_reviewBoardSheetUp = false;
        if (m_reviewBoardController) m_reviewBoardController->window()->orderOut();
    });
    m_reviewBoardController->windowDidLoad();
}

void MainWindowController::printPreviousBoard() {
    if (!m_reviewBoardController) buildReviewWindows();
    // This test must come before the stash. A second run during a review would stash the previous
    // board's values as if they were the current deal's, and closing could no longer bring the
    // deal back.
    if (m_reviewBoardSheetUp) return;
    AGlobal& g = sharedGlobal();
    // The previous board's dealer, vulnerability and auction stand in for the current deal's
    // until the review ends.
    g.reviewWindowFlag = 1;
    // From here to the close the global state describes the previous board, so each value is saved
    // before it is overwritten. Dealer and vulnerability go to members, the auction to the global
    // state. Vulnerability is kept as yes or no, so a nonzero value comes back as 1.
    m_stashedDealer = g.dealerSeat;
    m_stashedNsVulnerable = g.nsVulnerable != 0;
    m_stashedEwVulnerable = g.ewVulnerable != 0;
    g.stashedAuction = g.auctionHistory;
    g.dealerSeat = g.printBoardDealer;
    g.auctionHistory = g.lastBoardAuction;
    // Has to follow the swap of the auction, so that the small grids are refreshed while
    // auctionHistory holds the previous board's calls.
    if (m_bidButtonsController) m_bidButtonsController->refreshSmallBidViews();
    // In printBoardVulnerable, index 1 is East-West and index 2 is North-South.
    g.ewVulnerable = g.printBoardVulnerable[1];
    g.nsVulnerable = g.printBoardVulnerable[2];
    // More than a display setting: closeReviewBoardWindow reads it to decide whether the stashed
    // deal must be put back.
    m_reviewBoardController->setPreviousBoardShown(true);
    m_reviewBoardController->setupViews();
    if (!m_window) return;
    m_reviewBoardSheetUp = true;
    beginSheetCompatible(m_window, m_reviewBoardController->window(), [this](int) {
        m_reviewBoardSheetUp = false;
        if (m_reviewBoardController) m_reviewBoardController->window()->orderOut();
    });
    m_reviewBoardController->windowDidLoad();
}

void MainWindowController::closeReviewBoardWindow() {
    if (!m_reviewBoardController) return;
    AGlobal& g = sharedGlobal();
    // The stash is valid only after printPreviousBoard. Clearing the mark inside this branch means
    // a second close does not write the old stash over a deal that has since moved on.
    if (m_reviewBoardController->previousBoardShown()) {
        g.dealerSeat = m_stashedDealer;
        g.nsVulnerable = m_stashedNsVulnerable ? 1 : 0;
        g.ewVulnerable = m_stashedEwVulnerable ? 1 : 0;
        g.auctionHistory = g.stashedAuction;
        m_reviewBoardController->setPreviousBoardShown(false);
        // Comes after the auction is back in place, so the bidding grid is filled from the current
        // deal's calls again.
        if (m_bidButtonsController) m_bidButtonsController->populateBidStatusViewDataSource(false);
    }
    g.reviewWindowFlag = 0;
    platform::Window* sheet = m_reviewBoardController->window();
    if (m_window && sheet->sheetParent() == m_window) endSheetCompatible(m_window, sheet);
    restoreReviewBoard();
}

void MainWindowController::printReviewBoardWindow() {
    if (!m_reviewBoardController) return;
    m_reviewBoardController->windowDidLoad();
    // The buttons belong to the view being printed, so they are hidden for the page and shown
    // again afterwards, as the same window is reused for the next review.
    m_reviewBoardController->hideButtons(true);
    printView(m_reviewBoardController->contentView());
    m_reviewBoardController->hideButtons(false);
    // Closing comes last: for a previous board it swaps the current deal's dealer, vulnerability
    // and auction back, which must not happen before the page is printed.
    closeReviewBoardWindow();
}

// ---- Last trick ---------------------------------------------------------------------------------

void MainWindowController::lastTrickWindow() {
    // With no trick completed there is nothing to show, so the command only beeps.
    if (completedTrickCount() < 1) {
        platform::beep();
        return;
    }
    if (!m_lastTrickWindow) buildReviewWindows();
    const AGlobal& g = sharedGlobal();
    for (std::size_t k = 1; k <= 4; ++k) {
        // New cards are made from rank and suit, so turning them face up does not touch the cards
        // of the deal. The trick counts from 1 and the views from 0: lastTrick[1], the first card
        // played, goes to the leftmost view and lastTrick[4] to the rightmost.
        auto card = std::make_shared<Card>(g.lastTrick[k].rank, g.lastTrick[k].suit);
        card->setFaceUp(true);
        m_lastCards[k - 1]->setCard(card);
        m_lastCards[k - 1]->setNeedsDisplay();
    }
    // If the sheet is already up, its four cards have just been replaced and that is enough.
    if (!m_window || m_lastTrickSheetUp) return;
    m_lastTrickSheetUp = true;
    beginSheetCompatible(m_window, m_lastTrickWindow, [this](int) {
        m_lastTrickSheetUp = false;
        if (m_lastTrickWindow) m_lastTrickWindow->orderOut();
    });
}

void MainWindowController::closeLastTrickWindow() {
    if (m_window && m_lastTrickWindow && m_lastTrickWindow->sheetParent() == m_window) {
        endSheetCompatible(m_window, m_lastTrickWindow);
    }
}

// ---- Force lead ---------------------------------------------------------------------------------

// The typed lead replaces the opening lead and the play starts again from it. That is only
// offered while the first trick is on its way: later it would throw away the tricks played.
bool MainWindowController::openingLeadMayChange() const {
    // Both conditions are needed: the menu item must be enabled, and no trick may be complete.
    // With three cards on the first trick the count is still 0, so the lead may change; the fourth
    // card ends that.
    return isMenuItemEnabled(menu_title::kForceLeadCard) && ui_logic::completedTricks() == 0;
}

void MainWindowController::showForceLeadCardWindow() {
    // An early refusal only. The window does not stop the play, so a trick can be completed while
    // it is open, and setNewLeadCard tests again when the card is entered.
    if (ui_logic::completedTricks() > 0) {
        platform::beep();
        return;
    }
    if (!m_forceLeadCardWindow) buildReviewWindows();
    m_forceLeadCardWindow->makeKeyAndOrderFront();
    // No typed lead is stored empty or as one blank (each new deal stores the blank): either
    // way the field starts empty, rather than show the card typed for the deal before.
    const std::string& typed = sharedGlobal().forcedLeadCard;
    if (typed.empty() || typed == " ") m_newLeadCardTextField->setStringValue(QString());
    m_newLeadCardTextField->setFocus();
}

void MainWindowController::controlTextDidChange() {
    if (!m_newLeadCardTextField) return;
    const QString text = m_newLeadCardTextField->stringValue();
    const QString upper = text.toUpper();
    // Written back only if it differs, so "10h" becomes "10H" once; if that change is signalled in
    // turn, the second pass finds equal text and stops.
    if (upper != text) m_newLeadCardTextField->setStringValue(upper);
}

void MainWindowController::setNewLeadCard() {
    if (!m_newLeadCardTextField) return;
    // Normalised before the check, so " as " is judged and stored as "AS".
    const std::string text = m_newLeadCardTextField->stringValue().trimmed().toUpper().toStdString();
    // The form of the text is tested before anything is stored. A refused entry leaves the global
    // state alone and the window open for another try.
    if (!ui_logic::isForcedLeadText(text)) {
        platform::beep();
        alertWithMessageText(QStringLiteral("Your input is incorrect. Kindly re-enter your card."),
                             QStringLiteral("Please follow the examples below."),
                             QStringLiteral("OK"), QString(), QString(), QString(),
                             m_forceLeadCardWindow);
        return;
    }
    // Past the first trick (or with no play on) the deal in progress stands.
    if (!openingLeadMayChange()) {
        platform::beep();
        alertWithMessageText(
            QStringLiteral("The opening lead can no longer be changed."),
            QStringLiteral("A lead can be typed only before the first trick is complete."),
            QStringLiteral("OK"), QString(), QString(), QString(), m_forceLeadCardWindow);
        // Unlike a mistyped card, this cannot be cured by typing again, so the window is put away.
        m_forceLeadCardWindow->orderOut();
        return;
    }
    AGlobal& g = sharedGlobal();
    // Stored before the replay starts, because the play that follows has to find the typed card
    // there.
    g.forcedLeadCard = text;
    replayCardsMenuAction();
    // The window goes once the card is led (the play leads it a moment later, see
    // forcedLeadPlayed); a card the leader does not hold leaves it open.
    if (g.currentTrick[1].rank != 0) m_forceLeadCardWindow->orderOut();
}

// The opening lead is on the table: the typed lead has been played.
void MainWindowController::forcedLeadPlayed() {
    const std::string& typed = sharedGlobal().forcedLeadCard;
    // An empty or blank entry means this lead was not typed, so a window the user has open to type
    // in is left alone.
    if (typed.empty() || typed == " " || !m_forceLeadCardWindow) return;
    m_forceLeadCardWindow->orderOut();
}
