// The main window at start-up and during the auction: what it shows, the prompt, the sounds,
// full screen, and the hand-over to the play's table view.
#include "ui/shell/main_window/main_window_controller.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QWindow>

#include "engine/core/global.h"
#include "tests/ui/support/fake_clock.h"
#include "tests/ui/support/fake_sounds.h"
#include "tests/ui/support/qt_printers.h"
#include "ui/platform/geometry.h"
#include "ui/platform/help.h"
#include "ui/platform/menu.h"
#include "ui/platform/scaled_host.h"
#include "ui/platform/sound.h"
#include "ui/platform/text_field.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/window.h"
#include "ui/platform/window_utilities.h"
#include "ui/shell/app/app_controller.h"
#include "ui/shell/main_window/bidding_view.h"
#include "ui/table/auction/hcp_view.h"
#include "ui/table/auction/message_line.h"
#include "ui/table/cards/card_view.h"
#include "ui/table/cards/hand_view.h"
#include "ui/table/score/score_window_controller.h"
#include "ui/table/table_controllers.h"

namespace {

// The tests steer the controller by writing the engine's shared state through this reference and
// check its work by reading the same state back, so a field set here is in force from the next
// controller call on.
AGlobal& g() {
    return sharedGlobal();
}
platform::UserDefaults& defaults() {
    return platform::UserDefaults::standard();
}

// Both prompts are compared letter for letter with biddingMessage(), so a change of wording or
// spacing in the program has to be made here too.
constexpr const char* kYourBid = "Enter your bid - - - - - You are South.";
constexpr const char* kPressEnter = "Select Enter or Return to Continue.";

// The bidding box as the main window sees it.
class FakeBiddingBox : public BiddingBoxController {
public:
    // Hands out the address of a member, so the fake keeps ownership and a test can ask
    // buttons.isVisible() directly, whatever window the controller has put the widget in.
    QWidget* bidButtonsView() override { return &buttons; }
    QWidget* bidStatusView() override { return &grid; }
    void populateBidStatusViewDataSource(bool) override { ++populated; }
    void resetBidButtonController() override { ++resets; }
    void PlayBidAlert() override { ++alerts; }

    QWidget buttons;
    QWidget grid;
    int populated = 0;
    int resets = 0;
    int alerts = 0;
};

// The play-phase controller as the main window sees it.
class FakePlayTable : public PlayTableController {
public:
    QWidget* tableView() override { return table; }
    // The calls are logged by name in the order they arrive, which lets a test check the sequence
    // as well as the fact of a call.
    void viewWillAppear(bool) override { calls.append("viewWillAppear"); }
    void flashGameMsg(bool) override { calls.append("flashGameMsg"); }
    void setPositionOnScreen() override { calls.append("setPositionOnScreen"); }
    void resetDiscardPile() override { calls.append("resetDiscardPile"); }
    HandView* topHandView() override { return nullptr; }
    HandView* bottomHandView() override { return nullptr; }
    HandView* leftHandView() override { return nullptr; }
    HandView* rightHandView() override { return nullptr; }
    QWidget* revokedCardView() override { return nullptr; }
    bool waitsForUsersCard() const override { return true; }

    // A QPointer turns null by itself when its widget is deleted, for instance by a parent window,
    // so the fake never holds a dangling pointer.
    QPointer<QWidget> table = new QWidget;
    QStringList calls;
};

// Each test gets a fresh controller, wired up but not launched, so it can still change settings or
// attach the play table before calling launch(). Most of what happens after that depends on the
// fake clock, which moves only when a test advances it.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The main window controller is fetched after awakeFromNib(), and the bidding box is
        // attached before launching, because the first deal already uses it.
        app.awakeFromNib();
        window = app.mainWindowController();
        window->setBiddingBoxController(&box);
    }
    // If a parent has already deleted the widget, the QPointer is null and this delete does
    // nothing; otherwise the widget is freed here.
    void TearDown() override { delete table.table; }

    // Launching ends: the window goes full screen and deals, the bidding view fades in.
    void launch(double seconds = 6) {
        app.applicationDidFinishLaunching();
        // The window has to be active before time moves on: the prompt is held back while another
        // window is key, so without this step the tests that expect it would find an empty
        // message.
        makeKey();
        clock.advance(seconds);
    }
    void makeKey() {
        // activateWindow() only asks the window system for activation, which may come late or not
        // at all in a test run; setActiveWindow() makes Qt itself treat the window as active at
        // once.
        window->window()->activateWindow();
        QApplication::setActiveWindow(window->window());
    }
    BiddingView& view() { return *window->biddingView(); }

    // Members are destroyed in reverse order, so the order here matters. The fakes go before app:
    // a child widget that dies first takes itself off its parent, whereas a parent dying first
    // would try to delete box.buttons, which is not on the heap. The clock is there before app and
    // outlives it.
    FakeClock clock;
    AppController app;
    MainWindowController* window = nullptr;
    FakeBiddingBox box;
    FakePlayTable table;
};

TEST_F(MainWindowTest, AtStartUpTheTableFillsTheScreenAndShowsSouthsNewHand) {
    launch();
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_NE(window->window(), window->ordinaryWindow());
    EXPECT_TRUE(window->window()->isVisible());
    EXPECT_FALSE(window->ordinaryWindow()->isVisible());
    EXPECT_EQ(window->fullScreenMenuItem()->text(), "Exit Full Screen");
    EXPECT_EQ(window->window()->contentView(), window->biddingView());
    EXPECT_TRUE(window->isFirstFullScreenDone());
    EXPECT_EQ(g().dealerSeat, kSouth);

    // South's thirteen cards, face up, spades, hearts, clubs, diamonds, each suit downwards.
    const QList<CardView*> cards = view().biddingHandView->cardViewsInHand();
    // An assertion rather than an expectation, since the loop below indexes thirteen cards and
    // must not run on a shorter list.
    ASSERT_EQ(cards.size(), 13);
    for (int index = 0; index < 13; ++index) {
        const Card& card = *cards[index]->card();
        EXPECT_TRUE(card.isFaceUp());
        if (index == 0) continue;
        const Card& before = *cards[index - 1]->card();
        if (card.suit() == before.suit()) {
            // Within a suit the rank must fall strictly, so a duplicate card fails too. Where the
            // suit changes it must rise, so a suit that turns up again after another one, as in
            // spades, hearts, spades, fails at the third card.
            EXPECT_LT(card.rank(), before.rank()) << index;
        } else {
            EXPECT_GT(card.suit(), before.suit()) << index;  // the engine's suit order
        }
    }
    // Visual Bidding: the bidding box is shown and North's hand is not.
    EXPECT_FALSE(view().northBiddingHandView->isVisible());
    // isVisible() is true only if the widget's ancestors are shown as well, so this also proves
    // that the box sits in a visible window.
    EXPECT_TRUE(box.buttons.isVisible());
    EXPECT_EQ(window->biddingMessage(), kYourBid);
    // South deals the first hand: the dealer mark stands beside South's letter.
    EXPECT_EQ(view().biddingHandPositionLetterView->stringValue(), "S");
    EXPECT_TRUE(view().biddingHandPositionLetterDealer->isVisible());
    EXPECT_EQ(view().HCPView->stringValue(), QString::number(g().seatHcp[kSouth]));
}

// Where a point of the table (its own y-up units) lands in the window's image.
QPoint onScreen(platform::Window& window, const QPointF& point) {
    platform::ScaledHost* host = window.scaledHost();
    const platform::ContentFit fit = host->currentFit();
    // The host need not start at the window's top left corner, so its own position is added at the
    // end.
    const QPoint origin = host->mapTo(&window, QPoint(0, 0));
    const qreal x = fit.offset.x() + point.x() * fit.scale;
    // The table counts y upwards from the bottom and the image counts it downwards, hence the
    // subtraction from the height. With scale 2, offset (10, 20), host height 1000 and host origin
    // (0, 24), the point (100, 60) gives x = 10 + 120 + 80 = 210 and y = 1000 - 20 - 120 = 860, so
    // the pixel is (210, 884).
    const qreal y = host->height() - fit.offset.y() - point.y() * fit.scale;
    return origin + QPoint(qRound(x), qRound(y));
}

// Leaves some room for smoothing and scaling: 236 in all three channels passes, 235 in any one of
// them fails.
bool isWhite(QRgb pixel) {
    return qRed(pixel) > 235 && qGreen(pixel) > 235 && qBlue(pixel) > 235;
}
// Tests the hue rather than one exact colour: (40, 110, 60) passes because 110 is above both 70
// and 90, while white and grey fail because their channels are equal.
bool isFelt(QRgb pixel) {
    return qGreen(pixel) > qRed(pixel) + 30 && qGreen(pixel) > qBlue(pixel) + 30;
}

TEST_F(MainWindowTest, TheRenderedTableShowsTheCardsOnTheFelt) {
    launch();
    platform::Window& screen = *window->window();
    // The picture is taken once and sampled below. onScreen() gives widget coordinates, which
    // match the image's pixels one to one at a device pixel ratio of 1.
    const QImage image = screen.grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QRectF hand = platform::frame(view().biddingHandView);
    const QRectF first = platform::frame(view().biddingHandView->cardViewsInHand().first());
    const QRectF last = platform::frame(view().biddingHandView->cardViewsInHand().last());
    // The white margin of the first and the last card, left of the pips and pictures.
    for (const QRectF& card : {first, last}) {
        // A card's frame is relative to the hand view, so the hand's corner is added first. In
        // y-up units topLeft() is the corner with the smallest y, the lower left one, so the
        // sample lies 8 units in from the left edge and 40 up from the bottom.
        const QPointF margin = hand.topLeft() + card.topLeft() + QPointF(8, 40);
        const QPoint pixel = onScreen(screen, margin);
        EXPECT_TRUE(isWhite(image.pixel(pixel))) << QColor(image.pixel(pixel)).name().toStdString();
    }
    // The felt where North's hand would lie, and beside South's hand.
    for (const QPointF& felt : {QPointF(506, 600), QPointF(hand.right() + 100, 60)}) {
        const QPoint pixel = onScreen(screen, felt);
        EXPECT_TRUE(isFelt(image.pixel(pixel))) << QColor(image.pixel(pixel)).name().toStdString();
    }
}

TEST_F(MainWindowTest, TheStartUpSoundsPlayWhileTheBiddingViewFadesIn) {
    // Created before launching so that it records from the first sound on.
    FakeSounds sounds;
    app.applicationDidFinishLaunching();
    makeKey();
    clock.advance(6);
    QList<FakeSounds::Play> plays = sounds.plays();
    // The "Dit" plays are dropped so that the count and the indexes below concern the shuffles and
    // the deal alone.
    plays.removeIf([](const FakeSounds::Play& play) { return play.name == "Dit"; });
    ASSERT_EQ(plays.size(), 3) << sounds.names().join(", ").toStdString();
    // The expected times follow from the sound's real length. If the shuffle lasted 2 s, the plays
    // would start at 0, 3.5 and 5 s, all within the 6 s the clock was advanced.
    const double shuffle = platform::Sound::named("CardShuffle")->duration();
    // The second shuffle 1.5 s after the first ended, the deal 1.5 s after the second began.
    EXPECT_EQ(plays[0].name, "CardShuffle");
    EXPECT_EQ(plays[1].name, "CardShuffle");
    EXPECT_NEAR(plays[1].time - plays[0].time, shuffle + 1.5, 1e-3);
    EXPECT_EQ(plays[2].name, "CardDeal");
    EXPECT_NEAR(plays[2].time - plays[0].time, shuffle + 3.0, 1e-3);
}

TEST_F(MainWindowTest, WithSoundsOffNothingPlaysAtStartUp) {
    FakeSounds sounds;
    // Set before launching, because the start-up sounds begin with the launch.
    defaults().setBool("TWPlaySounds", false);
    app.applicationDidFinishLaunching();
    clock.advance(6);
    EXPECT_TRUE(sounds.names().isEmpty());
}

TEST_F(MainWindowTest, ThePromptWaitsForTheWindowToBeKey) {
    QWidget other;
    app.applicationDidFinishLaunching();
    // Runs what is already due without letting time pass, so the main window has opened before the
    // other window takes the activation from it.
    clock.advance(0);
    other.show();
    other.activateWindow();
    QApplication::setActiveWindow(&other);
    // Longer than the 6 s launch() allows, so the empty message below is due to the missing
    // activation and not to a lack of time.
    clock.advance(8);
    EXPECT_EQ(window->biddingMessage(), "");
    makeKey();
    clock.advance(1);
    EXPECT_EQ(window->biddingMessage(), kYourBid);
}

TEST_F(MainWindowTest, StepByStepTheUserPressesEnterForEachComputerCall) {
    launch();
    struct Case {
        Flag fastPlay;
        char nextBidder;
        const char* message;
    };
    // Without fast play, 'N' and 'W' ask for Enter, while 'E' and a blank prompt the user to bid.
    // The last row repeats 'N' with fast play on, which must give the user's prompt instead.
    const Case cases[] = {
        {0, 'N', kPressEnter}, {0, 'W', kPressEnter}, {0, 'E', kYourBid},
        {0, ' ', kYourBid},    {1, 'N', kYourBid},
    };
    for (const Case& c : cases) {
        g().optFastPlay = c.fastPlay;
        g().nextBidderLetter = c.nextBidder;
        window->showEnterBidMessage();
        EXPECT_EQ(window->biddingMessage(), c.message) << c.nextBidder;
    }
}

TEST_F(MainWindowTest, APendingConventionalCallIsExplainedBeforeTheUserBids) {
    launch();
    g().dealerSeat = kWest;
    g().callAlertFlags[kAlertJumpShift] = 1;
    window->showEnterBidMessage();
    EXPECT_EQ(box.alerts, 1);
    // The counter adds up over both calls, so a value still at 1 after the second means that the
    // option kept a further alert from being played.
    g().optStopConvAlerts = 1;
    window->showEnterBidMessage();
    EXPECT_EQ(box.alerts, 1);
}

TEST_F(MainWindowTest, WithoutHighCardPointsTheDisplayStaysHidden) {
    defaults().setBool("TWShowHCPs", false);
    launch();
    EXPECT_FALSE(view().HCPView->isVisible());
    // A new hand brings new points to display, so the hidden state is checked again after one.
    window->playNewHand();
    EXPECT_FALSE(view().HCPView->isVisible());
}

TEST_F(MainWindowTest, WithoutVisualBiddingNorthsHandShowsFaceDown) {
    launch();
    defaults().setBool("TWVisualBidding", false);
    // The change is checked once the work already due has run; no time needs to pass.
    clock.advance(0);
    EXPECT_TRUE(view().northBiddingHandView->isVisible());
    EXPECT_TRUE(view().northBiddingHandPositionLetterView->isVisible());
    EXPECT_FALSE(box.buttons.isVisible());
    const QList<CardView*> north = view().northBiddingHandView->cardViewsInHand();
    ASSERT_EQ(north.size(), 13);
    for (CardView* card : north) EXPECT_FALSE(card->card()->isFaceUp());
    // Here the clock is not advanced, so the views have to switch back while the setting is being
    // written.
    defaults().setBool("TWVisualBidding", true);
    EXPECT_FALSE(view().northBiddingHandView->isVisible());
    EXPECT_TRUE(box.buttons.isVisible());
}

TEST_F(MainWindowTest, TheVulnerabilityMarks) {
    struct Case {
        Flag ns;
        Flag ew;
        bool letter;
    };
    // All four combinations: the V shows as soon as either side is vulnerable, and each side's
    // mark follows its own flag.
    const Case cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}, {1, 1, true}};
    launch();
    for (const Case& c : cases) {
        g().nsVulnerable = c.ns;
        g().ewVulnerable = c.ew;
        window->updateVulnerability();
        EXPECT_EQ(view().LetterV->isVisible(), c.letter) << int(c.ns) << int(c.ew);
        EXPECT_EQ(view().vulnerabilityNS->isVisible(), c.ns != 0);
        EXPECT_EQ(view().vulnerabilityEW->isVisible(), c.ew != 0);
        // The marks shown stand next to the V, with no room left for a mark not shown.
        const qreal afterV = platform::frame(view().LetterV).right();
        const qreal ewLeft = platform::frame(view().vulnerabilityEW).left();
        const qreal nsRight = platform::frame(view().vulnerabilityNS).right();
        // The East-West mark may start at most 8 units after its left neighbour, which is the
        // North-South mark if shown and the V otherwise. With the V ending at 100 and the
        // North-South mark at 130, it may start no further right than 138 when both show, and 108
        // when it stands alone.
        EXPECT_LE(ewLeft - (c.ns ? nsRight : afterV), 8) << int(c.ns) << int(c.ew);
    }
}

TEST_F(MainWindowTest, TheDealerMarkStandsBesideSouthWheneverSouthDeals) {
    launch();
    // Until this flag is cleared every new deal stays with South. Once it is 0 the dealer moves
    // on: West for the first new hand, then North, East and South in the loop below.
    g().allowNewHand = 0;
    window->newHandAction();
    clock.advance(1);
    EXPECT_EQ(g().dealerSeat, kWest);
    EXPECT_FALSE(view().biddingHandPositionLetterDealer->isVisible());
    EXPECT_EQ(window->biddingMessage(), kYourBid);
    // Round the table to South again: the mark is back.
    for (int deal = 0; deal < 3; ++deal) {
        window->newHandAction();
        clock.advance(1);
    }
    EXPECT_EQ(g().dealerSeat, kSouth);
    EXPECT_TRUE(view().biddingHandPositionLetterDealer->isVisible());
}

TEST_F(MainWindowTest, FullScreenCanBeLeftAndEnteredAgain) {
    launch();
    // Kept because window() returns the ordinary window after the toggle. The pointer is used
    // again below, so leaving full screen must hide this window and not destroy it.
    platform::Window* fullScreen = window->window();
    window->toggleFullScreen();
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(window->window(), window->ordinaryWindow());
    EXPECT_EQ(window->window()->contentView(), window->biddingView());
    EXPECT_EQ(window->window()->menuBar(), window->ordinaryWindow()->menuBar());
    EXPECT_EQ(window->fullScreenMenuItem()->text(), "Enter Full Screen");
    EXPECT_FALSE(fullScreen->isVisible());
    window->toggleFullScreen();
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_EQ(window->window()->contentView(), window->biddingView());
    EXPECT_EQ(systemUiMode(), 2);
}

// A full-screen window stands over ordinary windows: the panels, the score alone and the help
// pages are dialogs of the table's window, full screen or not.
TEST_F(MainWindowTest, EveryWindowOpensOverTheTable) {
    launch();
    ASSERT_TRUE(window->isFullScreen());
    // A new deal switches this item off, and launching has just dealt, so it is turned on before
    // its window is asked for.
    g().menuEnabled["Force Lead Card..."] = true;
    window->showReviewBidsMenu();
    window->showReviewTricksWindow();
    window->showForceLeadCardWindow();
    window->showScoreWindow(window->menus()->itemWithTitle("Score"));
    platform::Help::openAnchor(QStringLiteral("index"));
    QWidget* help = nullptr;
    // The help window is not reached through the controller, so it is looked up by its title among
    // the top-level widgets.
    for (QWidget* candidate : QApplication::topLevelWidgets()) {
        if (candidate->windowTitle() == "Trumpwell Help") help = candidate;
    }
    ASSERT_NE(help, nullptr);
    // The pointers are collected once and used in both passes below, so the windows have to
    // survive the change out of full screen.
    const QList<QWidget*> opened = {window->reviewBidsMenu(), window->reviewTricksWindow(),
                                    window->forceLeadCardWindow(),
                                    window->scoreWindowController()->window(), help};
    for (const bool fullScreen : {true, false}) {
        for (QWidget* shown : opened) {
            const std::string title = shown->windowTitle().toStdString();
            // A widget has no window handle until its native window exists, and the transient
            // parent is read through that handle below.
            ASSERT_NE(shown->windowHandle(), nullptr) << title;
            EXPECT_TRUE(shown->isVisible()) << title;
            EXPECT_EQ(shown->windowType(), Qt::Dialog) << title;
            // The right-hand side is read anew in each pass: first the full-screen window, then
            // the ordinary one. The toggle must therefore hand every open dialog over to the new
            // window.
            EXPECT_EQ(shown->windowHandle()->transientParent(), window->window()->windowHandle())
                << title << (fullScreen ? " in full screen" : "");
        }
        // Leaving full screen: the windows stay, over the ordinary window.
        if (fullScreen) window->toggleFullScreen();
    }
    help->close();
}

TEST_F(MainWindowTest, NewHandIsAvailableExactlyWhenTheMenuTableSaysSo) {
    launch();
    platform::MenuBarBuilder* menus = window->menus();
    g().menuEnabled["New Hand"] = true;
    EXPECT_TRUE(menus->isEnabled("New Hand"));
    // No validation is asked for between the write and the check, so isEnabled() has to consult
    // the table at the time of the call.
    g().menuEnabled["New Hand"] = false;
    EXPECT_FALSE(menus->isEnabled("New Hand"));
    // Full screen can always be left, whatever the table says.
    menus->validateAll();
    EXPECT_TRUE(window->fullScreenMenuItem()->isEnabled());
}

TEST_F(MainWindowTest, TheTableViewTakesOverForThePlay) {
    window->setPlayTableController(&table);
    launch();
    // Plants a played card so that there is something to clear: showGameView() must set the rank
    // back to 0 before the play starts.
    g().trickHistory[1][1] = TheDeckRec{kAce, kSpades, 0, kNorth};
    window->showGameView();
    EXPECT_EQ(window->window()->contentView(), table.table);
    EXPECT_EQ(g().trickHistory[1][1].rank, 0);
    EXPECT_TRUE(g().menuEnabled["Claim..."]);
    // Only the last two calls are compared, so anything logged earlier does not matter, but the
    // view must be prepared before the message is flashed.
    EXPECT_EQ(table.calls.mid(table.calls.size() - 2),
              QStringList({"viewWillAppear", "flashGameMsg"}));
    // The next deal brings the bidding view back at once.
    g().allowNewHand = 0;
    window->newHandAction();
    EXPECT_EQ(window->window()->contentView(), window->biddingView());
    // Detaches the widget from the main window, which then no longer deletes it; TearDown() does.
    table.table->setParent(nullptr);
    // The bidding view was back without the clock moving, whereas these effects of the new hand
    // are checked only after the work already due has run.
    clock.advance(0);
    EXPECT_TRUE(table.calls.contains("setPositionOnScreen"));
    EXPECT_GE(box.resets, 1);
}

TEST_F(MainWindowTest, ClosingTheTablesWindowAsksToQuit) {
    launch();
    int requests = 0;
    QObject::connect(window, &MainWindowController::windowCloseRequested, [&] { ++requests; });
    // Closing must not take the window away by itself: it sends the request once and the window
    // stays visible.
    window->window()->close();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(window->window()->isVisible());
}

}  // namespace
