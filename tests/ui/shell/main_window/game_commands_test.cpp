// The main window's game commands and the windows that end a deal: which menu items each phase
// enables, the score sheet's buttons, the claim, a new rubber, the previous board, reversing and
// flipping the hands, the hint, and the logic-error window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>
#include <map>
#include <string>

#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/scoring.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/scoring_fixture.h"
#include "tests/ui/support/fake_clock.h"
#include "tests/ui/support/responders.h"
#include "ui/platform/menu.h"
#include "ui/platform/sound.h"
#include "ui/platform/text_field.h"
#include "ui/platform/window.h"
#include "ui/shell/app/app_controller.h"
#include "ui/shell/main_window/main_window_controller.h"
#include "ui/table/score/score_window_controller.h"
#include "ui/table/table_controllers.h"

namespace {

AGlobal& g() {
    return sharedGlobal();
}

// The play-phase controller as the main window sees it.
class FakePlayTable : public QObject, public PlayTableController {
    Q_OBJECT

public:
    QWidget* tableView() override { return &table; }
    void viewWillAppear(bool) override { calls.append("viewWillAppear"); }
    void flashGameMsg(bool) override {}
    void setPositionOnScreen() override {}
    void resetDiscardPile() override { calls.append("resetDiscardPile"); }
    HandView* topHandView() override { return nullptr; }
    HandView* bottomHandView() override { return nullptr; }
    HandView* leftHandView() override { return nullptr; }
    HandView* rightHandView() override { return nullptr; }
    QWidget* revokedCardView() override { return nullptr; }
    bool waitsForUsersCard() const override { return waiting; }
    Q_INVOKABLE void undoLastTrick() { calls.append("undoLastTrick"); }
    Q_INVOKABLE void nextMove() { calls.append("nextMove"); }

    QWidget table;
    QStringList calls;
    bool waiting = true;
};

class GameCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.awakeFromNib();
        window = app.mainWindowController();
        window->setPlayTableController(&play);
        window->ordinaryWindow()->show();
        // The first hand is dealt (South deals); later deals move the dealer on.
        window->newHandAction();
        clock.advance(4);
    }

    // The contract ("4hS") is played, declarer's side takes `tricks`, and the deal is scored.
    void finishDeal(std::string_view call, int tricks) {
        setContract(call);
        const bool northSouth = call[2] == 'N' || call[2] == 'S';
        g().auctionOverFlag = 1;
        g().penaltyCardState = 0;
        g().nsTricksWon = northSouth ? tricks : 13 - tricks;
        closeHandScoring();
        g().allowNewHand = 0;
    }

    // The score sheet as the play-phase controller opens it, then one of its buttons.
    void showSheet() { window->showScoreWindow(nullptr); }
    void press(const QString& title) {
        window->scoreWindowController()->button(title)->click();
        clock.advance(4);
    }
    platform::Window* sheet() const { return window->scoreWindowController()->window(); }
    bool sheetIsUp() const { return sheet()->sheetParent() == window->window(); }

    FakeClock clock;
    TestResponder responder;
    AppController app;
    MainWindowController* window = nullptr;
    FakePlayTable play;
};

// ---- Menu validation ------------------------------------------------------------------------

TEST_F(GameCommandsTest, EachPhaseEnablesItsMenuItems) {
    struct Phase {
        const char* name;
        std::function<void()> enter;
        std::map<QString, bool> items;
    };
    const Phase phases[] = {
        {"auction", [] {},
         {{"Hint", true}, {"Claim...", false}, {"Undo", false}, {"Rebid Hand", true},
          {"Replay Cards", false}, {"New Rubber", true}, {"Score", true},
          {"Reverse Hands", true}, {"Flip Positions", true}}},
        {"play", [this] {
             g().menuEnabled["Replay Cards"] = true;  // the first card has been played
             window->showGameView();
         },
         {{"Claim...", true}, {"Replay Cards", true}, {"Rebid Hand", true}}},
        {"score sheet", [this] {
             finishDeal("4hS", 10);
             showSheet();
         },
         // The View menu's twin follows the Game menu's item: one command.
         {{"Play Previous Board", true}, {"Play/Review Previous Board", true}, {"Undo", false}}},
    };
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.name);
        phase.enter();
        for (const auto& [title, enabled] : phase.items) {
            EXPECT_EQ(window->validateUserInterfaceItem(title), enabled) << title.toStdString();
            EXPECT_EQ(window->menus()->isEnabled(title), enabled) << title.toStdString();
        }
    }
    // A title the table does not know is always disabled; a key switched on and off again.
    EXPECT_FALSE(window->validateUserInterfaceItem("Deal Again"));
    setMenuItemEnabled("Hint", false);
    EXPECT_FALSE(window->menus()->isEnabled("Hint"));
    setMenuItemEnabled("Hint", true);
    EXPECT_TRUE(window->menus()->isEnabled("Hint"));
}

TEST_F(GameCommandsTest, EveryCommandHasItsShortcut) {
    for (const char* title : {"New Hand", "Rebid Hand", "Replay Cards", "Play Previous Board",
                              "New Rubber", "Hint", "Claim...", "Undo", "Reverse Hands",
                              "Flip Positions", "Score", "Current Score"}) {
        QAction* item = window->menus()->itemWithTitle(title);
        ASSERT_NE(item, nullptr) << title;
        EXPECT_FALSE(item->shortcut().isEmpty()) << title;
    }
}

// ---- The score sheet's buttons ----------------------------------------------------------------

TEST_F(GameCommandsTest, TheSheetOpensWithItsButtonsAndTheScoreCommandShowsItAlone) {
    finishDeal("4hS", 10);
    // The end of the play and a claim may both ask for the sheet: it opens once.
    showSheet();
    showSheet();
    clock.advance(1);
    EXPECT_EQ(responder.sheets().size(), 1);
    EXPECT_TRUE(sheetIsUp());
    // On the 800-unit screen of the tests the sheet shrinks, in proportion, to fit.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize withButtons(ScoreWindowController::kWidthWithButtons,
                            ScoreWindowController::kHeight);
    EXPECT_EQ(sheet()->size(), platform::sizeFittingScreen(sheet(), withButtons));
    EXPECT_TRUE(screen.contains(sheet()->frameGeometry()));
    EXPECT_TRUE(window->scoreWindowController()->buttonsAndMsgBox()->isVisibleTo(sheet()));
    press("Continue");
    EXPECT_FALSE(sheetIsUp());

    window->showScoreWindow(window->menus()->itemWithTitle("Score"));
    const QSize alone(ScoreWindowController::kWidthWithoutButtons, ScoreWindowController::kHeight);
    EXPECT_EQ(sheet()->size(), platform::sizeFittingScreen(sheet(), alone));
    EXPECT_TRUE(screen.contains(sheet()->frameGeometry()));
    EXPECT_FALSE(window->scoreWindowController()->buttonsAndMsgBox()->isVisibleTo(sheet()));
    EXPECT_EQ(sheet()->sheetParent(), nullptr);
    EXPECT_TRUE(sheet()->isVisible());
}

TEST_F(GameCommandsTest, RebidTakesTheScoreBackAndBidsTheSameCardsAgain) {
    const DealTable hands = g().dealtHands;
    const std::int32_t dealer = g().dealerSeat;
    finishDeal("4hS", 10);
    ASSERT_EQ(g().scoreRows[1][6], 120);
    showSheet();
    press("Rebid");
    EXPECT_FALSE(sheetIsUp());
    EXPECT_EQ(g().scoreRows[1][6], 0);
    EXPECT_TRUE(g().scoreEntriesNs.empty());
    EXPECT_EQ(g().dealtHands, hands);
    EXPECT_EQ(g().dealerSeat, dealer);
    EXPECT_EQ(g().auctionOverFlag, 0);
    EXPECT_EQ(g().nsVulnerable, 0);
}

TEST_F(GameCommandsTest, ReplayCardsTakesTheScoreBackAndPlaysTheContractAgain) {
    finishDeal("4hS", 8);
    ASSERT_EQ(g().scoreEntriesEw.size(), 1u);
    play.calls.clear();
    showSheet();
    press("Replay Cards");
    EXPECT_FALSE(sheetIsUp());
    EXPECT_TRUE(g().scoreEntriesEw.empty());
    EXPECT_EQ(g().tricksPlayed, 0);
    EXPECT_EQ(g().trickPosition, 1);
    EXPECT_EQ(g().replayMode, 0);
    EXPECT_TRUE(play.calls.contains("viewWillAppear"));
    EXPECT_FALSE(isMenuItemEnabled("Undo"));
    EXPECT_FALSE(isMenuItemEnabled("Last Trick"));
    EXPECT_TRUE(isMenuItemEnabled("Rebid Hand"));
}

TEST_F(GameCommandsTest, ContinueDealsTheNextHandOrStartsANewRubber) {
    // A part of the rubber: the next hand, dealt by West.
    finishDeal("4hS", 10);
    showSheet();
    press("Continue");
    EXPECT_EQ(g().dealerSeat, kWest);
    EXPECT_EQ(g().scoreRows[1][6], 120);
    EXPECT_EQ(g().rubbersWonNs, 0);

    // The rubber's second game: counted for North-South, and the sheet starts clean.
    finishDeal("4hS", 10);
    ASSERT_GT(g().rubberScoreUi[1], 0);
    showSheet();
    press("Continue");
    EXPECT_EQ(g().rubbersWonNs, 1);
    EXPECT_EQ(g().rubbersWonEw, 0);
    EXPECT_EQ(g().scoreRows[1][6], 0);
    EXPECT_EQ(g().rubberScoreUi[1], 0);
    EXPECT_TRUE(g().scoreEntriesNs.empty());
    EXPECT_EQ(g().nsVulnerable, 0);
}

// What a rubber in progress holds between deals, and who deals next.
struct RubberImage {
    Table1<Table1<std::int32_t, 6>, 6> rows;
    Table1<Flag, 3> gameRowFlags;
    std::vector<std::int32_t> aboveNs, aboveEw;
    Flag ns, ew;
    std::int32_t dealer;

    static RubberImage take() {
        return {g().scoreRows,      g().gameRowFlags, g().scoreEntriesNs, g().scoreEntriesEw,
                g().nsVulnerable,   g().ewVulnerable, g().dealerSeat};
    }
    friend bool operator==(const RubberImage&, const RubberImage&) = default;
};

// A saved hand played in the middle of a rubber: its sheet scores nothing, so it names no
// winner and shows nothing of the rubber, and after it the rubber goes on as it stood: the same games, part scores, items above
// the line and vulnerability, the interrupted deal's dealer dealing again.
TEST_F(GameCommandsTest, ASavedHandPlayedInTheRubberLeavesTheRubberAsItStood) {
    // North-South make game with an overtrick: vulnerable, 30 above the line.
    finishDeal("4hS", 11);
    ASSERT_EQ(g().nsVulnerable, 1);
    showSheet();
    press("Continue");
    // East-West go two down in four hearts: 100 more above the line for North-South.
    finishDeal("4hE", 8);
    ASSERT_EQ(g().scoreEntriesNs, (std::vector<std::int32_t>{30, 100}));
    showSheet();
    ScoreWindowController& score = *window->scoreWindowController();
    ASSERT_EQ(score.caption(1), QStringLiteral("WE have defended well."));
    press("Continue");
    const RubberImage rubber = RubberImage::take();

    // The deal on the table saved, then played again as "Replay Saved Hand..." plays it.
    ASSERT_TRUE(window->saveCurrentHandWithName(QStringLiteral("Slam"), 1));
    ASSERT_TRUE(window->loadSavedHandAtPosition(1));
    window->playSavedHand();
    // South makes seven spades: the sheet is empty, with no winner named, and shows nothing of
    // the rubber.
    finishDeal("7sS", 13);
    g().dummyLetter = 'N';
    showSheet();
    EXPECT_EQ(score.caption(1), QString());
    EXPECT_EQ(score.caption(4), QString());
    EXPECT_TRUE(g().scoreEntriesNs.empty());
    EXPECT_EQ(g().scoreRows[1][6], 0);
    // While its sheet is up the hand is still one played without scoring.
    EXPECT_EQ(g().noScoreMode, 1);
    press("Continue");
    EXPECT_EQ(g().noScoreMode, 0);
    EXPECT_TRUE(RubberImage::take() == rubber);

    // The next deal: two hearts made, 60 below the line in North-South's second game.
    finishDeal("2hS", 8);
    EXPECT_EQ(g().scoreRows[1][6], 120);
    EXPECT_EQ(g().scoreRows[2][6], 60);
    EXPECT_EQ(g().scoreEntriesNs, (std::vector<std::int32_t>{30, 100}));
    EXPECT_EQ(g().nsVulnerable, 1);
    QFile::remove(window->pathForFileAtPosition(1));
}

// Every board played without scoring (a saved hand, the previous board), however it is left
// (its score sheet's "Continue", "Rebid" and then "Continue", "New Hand", the penalty pile's
// "New Game"), leaves the rubber in progress as it stood: one game all, North-South 60 towards
// the third, 30 above the line for East-West, and the interrupted deal's dealer to deal.
TEST_F(GameCommandsTest, ARubberInProgressSurvivesEveryBoardPlayedWithoutScoring) {
    finishDeal("4hS", 10);
    showSheet();
    press("Continue");
    finishDeal("4sE", 11);
    showSheet();
    press("Continue");
    finishDeal("2hS", 8);
    showSheet();
    press("Continue");
    ASSERT_EQ(g().nsVulnerable, 1);
    ASSERT_EQ(g().ewVulnerable, 1);
    ASSERT_EQ(g().scoreEntriesEw, (std::vector<std::int32_t>{30}));
    ASSERT_TRUE(window->saveCurrentHandWithName(QStringLiteral("Board"), 2));

    const auto playOut = [this] {
        finishDeal("3nS", 9);
        showSheet();
    };
    struct Way {
        const char* name;
        std::function<void()> act;
    };
    const Way waysIn[] = {
        {"Replay Saved Hand",
         [this] {
             ASSERT_TRUE(window->loadSavedHandAtPosition(2));
             window->playSavedHand();
         }},
        {"Play Previous Board", [this] { window->playPreviousBoardMenuAction(); }},
    };
    const Way waysOut[] = {
        {"Continue", [&] {
             playOut();
             press("Continue");
         }},
        {"Rebid, then Continue", [&] {
             playOut();
             press("Rebid");
             playOut();
             press("Continue");
         }},
        {"New Hand", [this] {
             window->newHandAction();
             clock.advance(4);
         }},
        {"New Game", [this] {
             window->penaltyPileViolation();
             for (QPushButton* button :
                  window->penaltyPileViolationWindow()->findChildren<QPushButton*>()) {
                 if (button->text() == QStringLiteral("New Game")) button->click();
             }
             window->newHandAction();
             clock.advance(4);
         }},
    };
    for (const Way& in : waysIn) {
        for (const Way& out : waysOut) {
            SCOPED_TRACE(std::string(in.name) + ", left by " + out.name);
            const RubberImage rubber = RubberImage::take();
            in.act();
            // The board is played on a sheet of its own.
            ASSERT_EQ(g().noScoreMode, 1);
            EXPECT_TRUE(g().scoreEntriesEw.empty());
            EXPECT_EQ(g().scoreRows[1][6], 0);
            out.act();
            EXPECT_EQ(g().noScoreMode, 0);
            EXPECT_TRUE(RubberImage::take() == rubber);
        }
    }
    QFile::remove(window->pathForFileAtPosition(2));
}

// "New Rubber" from the menu ends a rubber in progress only when the user says so; an empty
// sheet is simply started again.
TEST_F(GameCommandsTest, NewRubberFromTheMenuAsksBeforeEndingTheRubberInProgress) {
    QAction* item = window->menus()->itemWithTitle(QStringLiteral("New Rubber"));
    ASSERT_NE(item, nullptr);
    // Nothing on the sheet: no question.
    item->trigger();
    clock.advance(4);
    EXPECT_TRUE(responder.alerts().isEmpty());

    finishDeal("4hS", 10);
    showSheet();
    press("Continue");
    const RubberImage rubber = RubberImage::take();
    responder.answerNextAlert(QStringLiteral("Cancel"));
    item->trigger();
    clock.advance(4);
    ASSERT_EQ(responder.alerts().size(), 1);
    EXPECT_EQ(responder.alerts()[0].message, QStringLiteral("End the rubber in progress?"));
    EXPECT_TRUE(RubberImage::take() == rubber);

    // A saved hand interrupts the rubber; a new rubber chosen during it gives the rubber up.
    ASSERT_TRUE(window->saveCurrentHandWithName(QStringLiteral("Board"), 3));
    ASSERT_TRUE(window->loadSavedHandAtPosition(3));
    window->playSavedHand();
    responder.answerNextAlert(QStringLiteral("New Rubber"));
    item->trigger();
    clock.advance(4);
    EXPECT_EQ(responder.alerts().size(), 2);
    EXPECT_EQ(g().noScoreMode, 0);
    finishDeal("3nS", 9);
    showSheet();
    press("Continue");
    EXPECT_EQ(g().scoreRows[1][6], 100);
    EXPECT_EQ(g().nsVulnerable, 1);
    EXPECT_TRUE(g().scoreEntriesNs.empty());
    QFile::remove(window->pathForFileAtPosition(3));
}

// Leaving full screen puts the full-screen window away; the sheets shown on it belong to their
// controllers and must outlive it. The score sheet opened after the switch used to meet a
// deleted window (a crash in the next deal's score sheet).
TEST_F(GameCommandsTest, TheSheetsOutliveTheFullScreenWindowTheyWereShownOn) {
    window->toggleFullScreen();
    platform::Window* fullScreen = window->window();
    ASSERT_NE(fullScreen, window->ordinaryWindow());
    finishDeal("4hS", 10);
    showSheet();
    clock.advance(1);
    ASSERT_TRUE(sheetIsUp());
    press("Continue");
    const QPointer<platform::Window> scoreWindow = sheet();

    window->toggleFullScreen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->window(), window->ordinaryWindow());
    EXPECT_TRUE(scoreWindow);

    // The next deal ends on the ordinary window: its score sheet opens there, filled in.
    finishDeal("4hS", 10);
    showSheet();
    clock.advance(1);
    EXPECT_TRUE(sheetIsUp());
    EXPECT_EQ(sheet()->parentWidget(), window->ordinaryWindow());
    press("Continue");
    EXPECT_EQ(sheet()->parentWidget(), nullptr);
}

// ---- The claim --------------------------------------------------------------------------------

TEST_F(GameCommandsTest, AClaimIsTheTricksNorthSouthTakeInAll) {
    // Before the auction has a contract, no claim.
    window->showClaimWindow();
    window->claimTextField()->setStringValue("7");
    window->claimButtonAction();
    EXPECT_TRUE(window->claimErrorTextField()->isVisibleTo(window->claimWindow()));

    setContract("4hS");
    g().auctionOverFlag = 1;
    for (const char* text : {"", "abc", "14", "-1", "1S", "7 "}) {
        SCOPED_TRACE(text);
        const int beeps = platform::beepCount();
        window->claimTextField()->setStringValue(text);
        window->claimButtonAction();
        if (std::string(text) == "7 ") break;  // surrounding blanks are forgiven
        EXPECT_EQ(platform::beepCount(), beeps + 1);
        EXPECT_TRUE(window->claimErrorTextField()->isVisibleTo(window->claimWindow()));
        EXPECT_TRUE(g().scoreEntriesEw.empty());
    }
    // Seven tricks in 4♥: three down, not vulnerable, 150 to East-West; the sheet opens.
    EXPECT_EQ(g().nsTricksWon, 7);
    EXPECT_EQ(g().scoreEntriesEw, (std::vector<std::int32_t>{150}));
    EXPECT_FALSE(window->claimWindow()->isVisible());
    EXPECT_TRUE(sheetIsUp());
    EXPECT_TRUE(window->scoreWindowController()->buttonsAndMsgBox()->isVisibleTo(sheet()));
}

TEST_F(GameCommandsTest, EscapeOrCancelPutsAwayTheWindowsThatWaitForNoAnswer) {
    auto escape = [](platform::Window* shown) {
        QApplication::setActiveWindow(shown);
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
        QTest::keyClick(shown, Qt::Key_Escape);
    };
    // The claim window: Cancel and Escape put it away with nothing claimed.
    setContract("4hS");
    g().auctionOverFlag = 1;
    window->showClaimWindow();
    auto* cancel = window->claimWindow()->findChild<QPushButton*>(QStringLiteral("cancelButton"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    cancel->click();
    EXPECT_FALSE(window->claimWindow()->isVisible());
    window->showClaimWindow();
    window->claimTextField()->setStringValue("9");
    escape(window->claimWindow());
    EXPECT_FALSE(window->claimWindow()->isVisible());
    EXPECT_TRUE(g().scoreEntriesNs.empty());
    EXPECT_TRUE(g().scoreEntriesEw.empty());

    // The bid review and the score sheet shown by "Score".
    window->showReviewBidsMenu();
    ASSERT_TRUE(window->reviewBidsMenu()->isVisible());
    escape(window->reviewBidsMenu());
    EXPECT_FALSE(window->reviewBidsMenu()->isVisible());
    window->showScoreWindow(window->menus()->itemWithTitle("Score"));
    ASSERT_TRUE(sheet()->isVisible());
    escape(sheet());
    EXPECT_FALSE(sheet()->isVisible());

    // The sheet after a deal waits for one of its buttons.
    finishDeal("4hS", 10);
    showSheet();
    clock.advance(0);
    ASSERT_TRUE(sheetIsUp());
    escape(sheet());
    EXPECT_TRUE(sheetIsUp());
}

// ---- Deal-level commands ------------------------------------------------------------------------

TEST_F(GameCommandsTest, NewRubberClearsTheSheetAndDeals) {
    finishDeal("4hS", 10);
    ASSERT_EQ(g().nsVulnerable, 1);
    window->displayNewRubber();
    clock.advance(4);
    EXPECT_EQ(g().scoreRows[1][6], 0);
    EXPECT_TRUE(g().scoreEntriesNs.empty());
    EXPECT_EQ(g().nsVulnerable, 0);
    EXPECT_EQ(g().ewVulnerable, 0);
    EXPECT_EQ(g().redoCount, 0);
    EXPECT_TRUE(isMenuItemEnabled("Play Previous Board"));
}

TEST_F(GameCommandsTest, ThePreviousBoardIsPlayedAgainOnceWithoutScoring) {
    const DealTable first = g().dealtHands;
    const std::int32_t firstDealer = g().dealerSeat;
    finishDeal("4hS", 10);
    window->newHandAction();
    clock.advance(4);
    ASSERT_NE(g().dealtHands, first);
    window->playPreviousBoardMenuAction();
    EXPECT_EQ(g().dealtHands, first);
    EXPECT_EQ(g().dealerSeat, firstDealer);
    EXPECT_EQ(g().noScoreMode, 1);
    // Right after it was used, the command only disables itself.
    g().reviewUiFlag = 1;
    window->playPreviousBoardMenuAction();
    EXPECT_FALSE(isMenuItemEnabled("Play Previous Board"));
    EXPECT_FALSE(isMenuItemEnabled("Play/Review Previous Board"));
    EXPECT_EQ(g().dealtHands, first);
}

TEST_F(GameCommandsTest, ReversingMovesTheVulnerabilityAndTheHands) {
    struct Case {
        Flag ns, ew, nsAfter, ewAfter;
    };
    for (const Case c : {Case{1, 0, 0, 1}, Case{0, 1, 1, 0}, Case{1, 1, 1, 1}, Case{0, 0, 0, 0}}) {
        window->newHandAction();
        clock.advance(4);
        g().nsVulnerable = c.ns;
        g().ewVulnerable = c.ew;
        const DealTable dealt = g().dealtHands;
        window->reverseHandAction(window->reversePositionsMenuItem());
        EXPECT_EQ(g().nsVulnerable, c.nsAfter);
        EXPECT_EQ(g().ewVulnerable, c.ewAfter);
        EXPECT_EQ(g().reverseHandsOn, 1);
        EXPECT_TRUE(window->reversePositionsMenuItem()->isChecked());
        // Each seat holds its left-hand opponent's cards.
        EXPECT_EQ(g().dealtHands[kSouth], dealt[kWest]);
        EXPECT_EQ(g().dealtHands[kNorth], dealt[kEast]);
    }
}

TEST_F(GameCommandsTest, TwoReverseAndFlipsReturnTheHandsToTheirSeats) {
    const DealTable dealt = g().dealtHands;
    window->reverseFlipAction();
    EXPECT_EQ(g().reverseHandsOn, 1);
    EXPECT_EQ(g().flipPositionsOn, 1);
    // Both switches on: each seat holds its right-hand opponent's cards.
    EXPECT_EQ(g().dealtHands[kSouth], dealt[kEast]);
    window->reverseFlipAction();
    EXPECT_EQ(g().reverseHandsOn, 0);
    EXPECT_EQ(g().flipPositionsOn, 0);
    EXPECT_EQ(g().dealtHands, dealt);
}

TEST_F(GameCommandsTest, UndoAsksThePlayToTakeTheLastTrickBack) {
    window->undoLastTrick();
    EXPECT_TRUE(play.calls.contains("undoLastTrick"));
}

// ---- Hint -----------------------------------------------------------------------------------

TEST_F(GameCommandsTest, AHintDuringThePlayIsRefusedWhenTheOpponentsLead) {
    setContract("4hS");
    g().dummyLetter = 'N';
    g().auctionOverFlag = 1;
    g().penaltyCardState = 0;
    g().trickHistory[1][4].rank = 5;
    g().trickPosition = 1;
    g().lastTrickWinner.seat = kEast;
    const int beeps = platform::beepCount();
    window->doHint();
    EXPECT_EQ(platform::beepCount(), beeps + 1);
    EXPECT_EQ(g().hintRequested, 0);
    EXPECT_FALSE(play.calls.contains("nextMove"));

    // South to lead: the play-phase controller plays South's card.
    g().lastTrickWinner.seat = kSouth;
    window->doHint();
    EXPECT_EQ(g().hintRequested, 1);
    EXPECT_TRUE(play.calls.contains("nextMove"));
}

TEST_F(GameCommandsTest, AHintWhileTheTableDoesNotWaitForTheUserOnlyBeeps) {
    setContract("4hS");
    g().dummyLetter = 'N';
    g().auctionOverFlag = 1;
    g().penaltyCardState = 0;
    g().trickHistory[1][4].rank = 5;
    g().trickPosition = 1;
    g().lastTrickWinner.seat = kSouth;
    // A computer card is in the air (or a trick waits to be gathered).
    play.waiting = false;
    const int beeps = platform::beepCount();
    window->doHint();
    EXPECT_EQ(platform::beepCount(), beeps + 1);
    EXPECT_EQ(g().hintRequested, 0);
    EXPECT_FALSE(play.calls.contains("nextMove"));
}

TEST_F(GameCommandsTest, AHintAfterAHintThatEndedTheAuctionOnlyDisablesItself) {
    g().cardSelectUiFlag = 1;
    const std::size_t calls = g().auctionHistory.size();
    window->doHint();
    EXPECT_FALSE(isMenuItemEnabled("Hint"));
    EXPECT_EQ(g().auctionHistory.size(), calls);
}

// ---- The logic-error window -------------------------------------------------------------------

TEST_F(GameCommandsTest, ALogicErrorOpensItsWindowWhoseButtonsRebidQuitOrDeal) {
    g().logicErrorFlag = 1;
    const DealTable hands = g().dealtHands;
    responder.onModalWindow([](platform::Window& modal) {
        for (QPushButton* button : modal.findChildren<QPushButton*>()) {
            if (button->text() == "Rebid Hand") button->click();
        }
    });
    window->doHint();
    ASSERT_EQ(responder.modalWindows().size(), 1);
    EXPECT_EQ(responder.modalWindows()[0]->title(), "Logic Error");
    EXPECT_EQ(g().logicErrorFlag, 0);
    // The same deal is bid again.
    EXPECT_EQ(g().dealtHands, hands);
    EXPECT_EQ(g().newDealReady, 1);
}

}  // namespace

#include "game_commands_test.moc"
