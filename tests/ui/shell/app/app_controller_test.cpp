#include "ui/shell/app/app_controller.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "engine/core/global.h"
#include "engine/core/random_source.h"
#include "tests/support/deal_fixture.h"
#include "tests/ui/support/fake_clock.h"
#include "tests/ui/support/qt_printers.h"
#include "tests/ui/support/responders.h"
#include "ui/platform/text_field.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/window.h"
#include "ui/shell/app/exit_window.h"
#include "ui/shell/main_window/main_window_controller.h"
#include "ui/shell/prefs/settings_registry.h"
#include "ui/table/auction/bid_buttons.h"
#include "ui/table/auction/bid_buttons_controller.h"

namespace {

AGlobal& g() {
    return sharedGlobal();
}
platform::UserDefaults& defaults() {
    return platform::UserDefaults::standard();
}

// A preferences controller that only counts the change-back of the slam conventions.
class FakePreferences : public QObject {
    Q_OBJECT

public:
    int changeBacks = 0;
    Q_INVOKABLE void doGerberChangeBackSetPrefEnabled() { ++changeBacks; }
};

TEST(AppControllerStartupTest, TheRecordStartsAsANewRun) {
    // Left over from anything: the start-up values replace it.
    g().allowNewHand = 0;
    g().bidderSeat = kWest;
    g().nsVulnerable = 1;
    g().rubbersWonNs = 3;
    g().chicagoState = {0, 4, 2, 120, 60};
    g().tableHoldFlags[1] = 1;
    g().auctionHistory = {"1s", "P"};
    g().scoreRows[2][6] = 70;
    g().nextBidderLetter = 'N';
    AppController app;
    app.awakeFromNib();
    EXPECT_EQ(g().allowNewHand, 1);
    EXPECT_EQ(g().bidderSeat, kSouth);
    EXPECT_EQ(g().nsVulnerable, 0);
    EXPECT_EQ(g().rubbersWonNs, 0);
    EXPECT_EQ(g().chicagoState[1], 0);
    EXPECT_EQ(g().chicagoState[2], 2);  // the first dealer of a set is left alone
    EXPECT_EQ(g().chicagoState[3], 0);
    EXPECT_EQ(g().tableHoldFlags[1], 0);
    EXPECT_TRUE(g().auctionHistory.empty());
    EXPECT_EQ(g().scoreRows[2][6], 0);
    EXPECT_EQ(g().nextBidderLetter, ' ');
    EXPECT_EQ(g().nsSlamConventionsOn, 1);
    EXPECT_EQ(g().ewSlamConventionsOn, 1);
    EXPECT_EQ(g().nsStrongNtRange, "T15_17");
    EXPECT_FALSE(g().menuEnabled.at("Play Previous Board"));
    EXPECT_FALSE(g().menuEnabled.at("Play/Review Previous Board"));
    EXPECT_TRUE(g().menuEnabled.at("Save Hand..."));
    EXPECT_TRUE(g().menuEnabled.at("Open Saved Hand..."));
    EXPECT_FALSE(g().menuEnabled.at("Undo"));
    // The settings are in the record.
    EXPECT_EQ(g().levelAdvanced, 1);
    EXPECT_EQ(g().nsT15To17, 1);
    EXPECT_EQ(g().optPlaySounds, 1);
    EXPECT_FALSE(app.resetButton());
}

TEST(AppControllerStartupTest, StoredSettingsReachTheRecord) {
    defaults().setInteger("TWLevel", 1);
    defaults().setInteger("TWEnemyNo_Trump", 0);
    defaults().setBool("TWEnemyRKC", false);
    defaults().setBool("TWAnimate", false);
    AppController app;
    app.awakeFromNib();
    EXPECT_EQ(g().levelIntermediate, 1);
    EXPECT_EQ(g().ewNtRange12to14, 1);
    EXPECT_EQ(g().nsT15To17, 1);
    EXPECT_EQ(g().ewRkc, 0);
    EXPECT_EQ(g().nsRkc, 1);
    EXPECT_EQ(g().optAnimate, 0);
}

TEST(AppControllerStartupTest, ADamagedSettingFallsBackToItsDefault) {
    defaults().setString("TWLevel", "\x01\x02garbage");
    defaults().setInteger("TWDefTo1NT", 42);
    defaults().setString(kCumulativeNsWinsKey, "");
    AppController app;
    app.awakeFromNib();
    EXPECT_EQ(g().levelAdvanced, 1);
    EXPECT_EQ(g().nsNatural, 1);
    EXPECT_EQ(defaults().integerForKey("TWLevel"), 2);
}

// Writes a settings file of junk in place of the stored one; the folder is made first, since
// the test may be the first to write the file.
void writeJunkSettingsFile() {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(defaults().storagePath()).path()));
    QFile file(defaults().storagePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[[[\x01\x02 TWLevel=\xff\xfe\n=\n[General\nTWRKC");
    file.close();
}

// Starts the program until its table is up; the alerts it raised are the responder's.
void launchToTheTable(FakeClock& clock) {
    AppController app;
    app.awakeFromNib();
    app.applicationDidFinishLaunching();
    clock.advance(0);
}

TEST(AppControllerStartupTest, DamagedSettingsAreNamedOnceTheTableIsUp) {
    // Unreadable values go back to their defaults, and the user is told which; a readable
    // setting is kept and not named. The next start, with the file mended, says nothing.
    defaults().setString("TWLevel", "\x01\x02garbage");
    defaults().setInteger("TWEnemyDefTo1NT", 42);
    defaults().setBool("TWRKC", false);
    FakeClock clock;
    TestResponder responder;
    responder.acceptAlerts();
    {
        AppController app;
        app.awakeFromNib();
        app.applicationDidFinishLaunching();
        clock.advance(0);
        ASSERT_EQ(responder.alerts().size(), 1);
        const TestResponder::AlertRecord& alert = responder.alerts().first();
        EXPECT_EQ(alert.message, "Some of your preferences could not be read.");
        EXPECT_TRUE(alert.informative.contains("TWLevel")) << alert.informative.toStdString();
        EXPECT_TRUE(alert.informative.contains("TWEnemyDefTo1NT")) << alert.informative.toStdString();
        EXPECT_FALSE(alert.informative.contains("TWRKC")) << alert.informative.toStdString();
        EXPECT_EQ(g().levelAdvanced, 1);
        EXPECT_EQ(g().ewNatural, 1);
        EXPECT_EQ(g().nsRkc, 0);
    }
    launchToTheTable(clock);
    EXPECT_EQ(responder.alerts().size(), 1);
}

TEST(AppControllerStartupTest, ASettingsFileThatCannotBeParsedIsNamedOnceTheTableIsUp) {
    // A file of junk lists no setting it could read; it is named all the same, and every
    // setting reads its default.
    writeJunkSettingsFile();
    defaults().reopenForTesting();
    FakeClock clock;
    TestResponder responder;
    responder.acceptAlerts();
    launchToTheTable(clock);
    ASSERT_EQ(responder.alerts().size(), 1);
    const TestResponder::AlertRecord& alert = responder.alerts().first();
    EXPECT_EQ(alert.message, "Some of your preferences could not be read.");
    EXPECT_TRUE(alert.informative.contains(defaults().storagePath()))
        << alert.informative.toStdString();
    EXPECT_EQ(g().levelAdvanced, 1);
}

TEST(AppControllerStartupTest, AFileEmptiedForTheNextTestIsNotDamaged) {
    // A file of junk emptied by the reset between tests reads as the empty file it now is: the
    // next start names nothing.
    writeJunkSettingsFile();
    defaults().resetForTesting();
    FakeClock clock;
    TestResponder responder;
    responder.acceptAlerts();
    launchToTheTable(clock);
    EXPECT_TRUE(responder.alerts().isEmpty());
}

TEST(AppControllerStartupTest, TheSavedHandSlotInFocusComesBackAfterLaunch) {
    struct Case {
        QVariant stored;
        int slot;
    };
    const Case cases[] = {{4, 4}, {6, 6}, {9, 1}, {0, 1}, {-3, 1}};
    for (const Case& c : cases) {
        resetSharedGlobalForTests();
        defaults().setObject(kSavedHandFocusKey, c.stored);
        FakeClock clock;
        AppController app;
        app.awakeFromNib();
        EXPECT_EQ(g().savedHandFocus, 1) << "until launching ends";
        app.applicationDidFinishLaunching();
        EXPECT_EQ(g().savedHandFocus, c.slot) << c.stored.toInt();
    }
}

TEST(AppControllerStartupTest, PreferencesIsOnlyOfferedOnceThereIsAPreferencesWindow) {
    AppController app;
    app.awakeFromNib();
    QAction* preferences = app.preferencesMenuItem();
    ASSERT_NE(preferences, nullptr);
    EXPECT_FALSE(preferences->isEnabled());
    FakePreferences window;
    app.setSharedPrefsWindowController([&window]() -> QObject* { return &window; });
    EXPECT_TRUE(preferences->isEnabled());
    app.setSharedPrefsWindowController(nullptr);
    EXPECT_FALSE(preferences->isEnabled());
}

class AppControllerExitTest : public ::testing::Test {
protected:
    void SetUp() override {
        defaults().setInteger(kCumulativeNsWinsKey, 5);
        defaults().setInteger(kCumulativeEwWinsKey, 4);
        app.awakeFromNib();
        g().rubbersWonNs = 2;
        g().rubbersWonEw = 1;
    }

    // Quits, and presses the exit window's button (the Escape key stands for Cancel).
    void quitAndPress(QPushButton* ExitWindow::*button) {
        responder.onModalWindow([this, button](platform::Window&) {
            shown = {app.exitWindow()->currentWe->stringValue(),
                     app.exitWindow()->currentThey->stringValue(),
                     app.exitWindow()->cumulativeWe->stringValue(),
                     app.exitWindow()->cumulativeThey->stringValue()};
            (app.exitWindow()->*button)->click();
        });
        platform::Application::shared().terminate();
        clock.advance(0);
    }
    int storedWe() const { return defaults().integerForKey(kCumulativeNsWinsKey); }
    int storedThey() const { return defaults().integerForKey(kCumulativeEwWinsKey); }

    FakeClock clock;
    TestResponder responder;
    AppController app;
    QStringList shown;
};

TEST_F(AppControllerExitTest, QuittingShowsAndStoresTheRubbersWon) {
    quitAndPress(&ExitWindow::exitButton);
    EXPECT_EQ(shown, QStringList({"2", "1", "7", "5"}));
    EXPECT_EQ(storedWe(), 7);
    EXPECT_EQ(storedThey(), 5);
    EXPECT_TRUE(platform::Application::shared().hasTerminated());
}

TEST_F(AppControllerExitTest, CancelThenQuitCountsTheRunOnce) {
    quitAndPress(&ExitWindow::cancelButton);
    EXPECT_FALSE(platform::Application::shared().hasTerminated());
    EXPECT_FALSE(platform::Application::shared().isTerminationPending());
    g().rubbersWonNs = 3;  // one more rubber won before quitting again
    quitAndPress(&ExitWindow::exitButton);
    EXPECT_EQ(shown, QStringList({"3", "1", "8", "5"}));
    EXPECT_EQ(storedWe(), 8);
    EXPECT_EQ(storedThey(), 5);
}

TEST_F(AppControllerExitTest, ResetLeavesThisRunsRubbersOut) {
    responder.onModalWindow([this](platform::Window&) {
        app.exitWindow()->resetButton->click();
        EXPECT_TRUE(app.exitWindow()->isVisible()) << "the window stays open";
        shown = {app.exitWindow()->currentWe->stringValue(),
                 app.exitWindow()->cumulativeWe->stringValue(),
                 app.exitWindow()->cumulativeThey->stringValue()};
        app.exitWindow()->exitButton->click();
    });
    platform::Application::shared().terminate();
    clock.advance(0);
    EXPECT_EQ(shown, QStringList({"2", "0", "0"}));
    EXPECT_EQ(storedWe(), 0);
    EXPECT_EQ(storedThey(), 0);
    EXPECT_FALSE(app.resetButton());
}

TEST_F(AppControllerExitTest, AfterAResetLaterRubbersCountAgain) {
    responder.onModalWindow([this](platform::Window&) {
        app.exitWindow()->resetButton->click();
        app.exitWindow()->cancelButton->click();
    });
    platform::Application::shared().terminate();
    clock.advance(0);
    g().rubbersWonEw = 2;
    quitAndPress(&ExitWindow::exitButton);
    EXPECT_EQ(shown, QStringList({"2", "2", "0", "1"}));
}

TEST_F(AppControllerExitTest, ANegativeTotalCountsAsNothing) {
    defaults().setInteger(kCumulativeNsWinsKey, -8);
    AppController fresh;
    fresh.awakeFromNib();
    g().rubbersWonNs = 2;
    fresh.calculateAndDisplayWinsToExitWindow();
    EXPECT_EQ(fresh.exitWindow()->cumulativeWe->stringValue(), "2");
    EXPECT_EQ(storedWe(), 2);
}

TEST_F(AppControllerExitTest, ClosingTheExitWindowKeepsTheProgramRunning) {
    responder.onModalWindow([this](platform::Window&) { app.exitWindow()->close(); });
    platform::Application::shared().terminate();
    clock.advance(0);
    EXPECT_FALSE(platform::Application::shared().hasTerminated());
    EXPECT_FALSE(platform::Application::shared().isTerminationPending());
}

TEST_F(AppControllerExitTest, AtTheEndSuspendedSlamConventionsAreSwitchedBack) {
    FakePreferences preferences;
    app.setPrefsWindowController(&preferences);
    // The bidding switched North-South from Blackwood to Gerber and kept the settings.
    g().startupConventionCopy = {0, 1, 1, 1, 0, 1};
    g().conventionsSaved = 1;
    g().nsBlackwood = 0;
    g().nsGerber = 1;
    g().nsSplinter = 0;
    g().savedHandFocus = 3;
    app.applicationWillTerminate();
    EXPECT_EQ(preferences.changeBacks, 1);
    EXPECT_EQ(g().conventionsSaved, 0);
    EXPECT_EQ(g().nsBlackwood, 1);
    EXPECT_EQ(g().nsGerber, 0);
    EXPECT_EQ(g().nsSplinter, 1);
    EXPECT_EQ(defaults().integerForKey(kSavedHandFocusKey), 3);
}

TEST_F(AppControllerExitTest, AnImpossibleSlotInFocusIsStoredAsTheFirst) {
    g().savedHandFocus = 0;
    app.applicationWillTerminate();
    EXPECT_EQ(defaults().integerForKey(kSavedHandFocusKey), 1);
}

// ---- The program as a new user meets it ---------------------------------------------------------

// Launched, the first hand dealt (South deals it) and the bidding view faded in; the keys
// typed go to the table's window as the keyboard would send them. As on an X server without a
// window manager, no window is given the keyboard unless the program asks for it.
class AppControllerTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.awakeFromNib();
        app.applicationDidFinishLaunching();
        leaveTheKeyboardNowhere();
        clock.advance(6);
        box = app.mainWindowController()->findChild<BidButtonsController*>();
        ASSERT_NE(box, nullptr);
    }

    // The keyboard is left with no window of the table's, as when a window that took it
    // closes without a window manager to hand it on: a stray window takes it and goes.
    static void leaveTheKeyboardNowhere() {
        QWidget stray;
        stray.show();
        stray.activateWindow();
        QCoreApplication::processEvents();
        stray.hide();
        QCoreApplication::processEvents();
    }

    // Keys typed into whichever window has the keyboard: the bidding box hears them only if
    // that is the table's window.
    void type(std::initializer_list<Qt::Key> keys) {
        for (const Qt::Key key : keys) {
            QCoreApplication::processEvents();
            QWidget* keyWindow = QApplication::activeWindow();
            ASSERT_NE(keyWindow, nullptr) << "no window has the keyboard";
            QTest::keyClick(keyWindow, key);
            clock.advance(0);
        }
    }
    static QStringList auction() {
        QStringList calls;
        for (const CallString& call : g().auctionHistory)
            calls.append(QString::fromStdString(call));
        return calls;
    }
    platform::Window* tableWindow() const { return app.mainWindowController()->window(); }

    FakeClock clock;
    TestResponder responder;
    AppController app;
    BidButtonsController* box = nullptr;
};

TEST_F(AppControllerTableTest, TheTableHasTheKeyboardOnceItAppearsAndAfterEveryAlert) {
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), tableWindow());
    // A call the box refuses brings an alert; once it is answered the keys reach the box.
    responder.answerNextAlert(QStringLiteral("OK"));
    responder.whenAlertShows([](const TestResponder::AlertRecord&) { leaveTheKeyboardNowhere(); });
    type({Qt::Key_S});
    ASSERT_EQ(responder.alerts().size(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), tableWindow());
    type({Qt::Key_2, Qt::Key_H});
    EXPECT_EQ(box->bidTextField()->stringValue(), QStringLiteral("2H"));
    // The opening is read as a weak two, and its convention notice may show.
    responder.acceptAlerts(4);
    type({Qt::Key_Return});
    // South deals, so the call typed is the auction's first, in South's column; West, North
    // and East call after it.
    ASSERT_GE(auction().size(), 4);
    EXPECT_EQ(auction().front(), QStringLiteral("2h"));
}

// A deal passed out with South as dealer: "Quit" on the pass-out sheet, then Cancel in the
// exit window. The deal stays passed out and the sheet asks again; its second answer then
// starts an auction that goes on as any other: South's notrump bid stands in South's column
// and the computer seats call after it in turn. The first deal is a flat one where each seat
// holds 10 points and no five-card suit, so nobody opens and the auction passes out.
class QuitCancelledTest : public AppControllerTableTest {
protected:
    static constexpr std::string_view kFlatDeal =
        "N:A432.K65.Q87.JT9 JT9.A432.K65.Q87 Q87.JT9.A432.K65 K65.Q87.JT9.A432";
    static inline const QString kPassedOut = QStringLiteral("All positions have passed.");
    // Room for the notices the computer's calls may bring (conventions, the dummy's seat).
    static constexpr int kNoticesAllowed = 8;

    void SetUp() override {
        AppControllerTableTest::SetUp();
        ASSERT_EQ(g().dealerSeat, kSouth);
        ASSERT_TRUE(dealFromPbn(kFlatDeal, kSouth));
        setShuffleSeed(20261212);  // the next deal can be replayed
    }

    void quitCancelThen(const QString& secondAnswer) {
        QList<QStringList> auctionsBehindSheets;
        responder.whenAlertShows([&](const TestResponder::AlertRecord& alert) {
            if (alert.message == kPassedOut) auctionsBehindSheets.append(auction());
            leaveTheKeyboardNowhere();
        });
        responder.answerNextAlert(QStringLiteral("Quit"));
        responder.onModalWindow([this](platform::Window&) {
            leaveTheKeyboardNowhere();
            app.exitWindow()->cancelButton->click();
        });
        responder.answerNextAlert(secondAnswer);
        responder.acceptAlerts(kNoticesAllowed);  // the next deal's computer calls
        type({Qt::Key_P, Qt::Key_Return});
        clock.advance(4);
        responder.whenAlertShows(nullptr);

        // The sheet, the exit window, the sheet again over the same four passes.
        ASSERT_EQ(responder.alertMessages().count(kPassedOut), 2);
        EXPECT_EQ(responder.alertMessages().indexOf(kPassedOut, 1), 1);
        EXPECT_EQ(responder.modalWindows().size(), 1);
        EXPECT_EQ(auctionsBehindSheets, QList<QStringList>(2, QStringList(4, QStringLiteral("P"))));
        EXPECT_FALSE(platform::Application::shared().hasTerminated());
        EXPECT_FALSE(platform::Application::shared().isTerminationPending());
        EXPECT_EQ(box->bidTextField()->stringValue(), QString());
    }

    // South's turn after `seatsBefore` calls from the dealer: South bids the cheapest notrump
    // the auction allows (1NT over passes), which lands in South's column, and West, North and
    // East each call after it; then the auction is over or waits for South again.
    void southBidsNotrumpAnsweredInTurn(int seatsBefore) {
        const QStringList before = auction();
        ASSERT_EQ(before.size(), seatsBefore) << "South's turn: " << before.join(' ').toStdString();
        int level = 1;
        for (const QString& call : before) {
            if (!call.front().isDigit()) continue;  // a pass, double or redouble
            level = call.front().digitValue() + (call.endsWith('t') ? 1 : 0);
        }
        ASSERT_LE(level, 7) << before.join(' ').toStdString();
        responder.acceptAlerts(kNoticesAllowed);
        type({static_cast<Qt::Key>(Qt::Key_0 + level), Qt::Key_N, Qt::Key_Return});
        clock.advance(4);
        EXPECT_EQ(responder.alertMessages().count(kPassedOut), 2) << "no pass-out after a bid";

        const QStringList calls = auction();
        const std::string shown = calls.join(' ').toStdString() + " in " + dealAsPbn();
        ASSERT_GE(calls.size(), seatsBefore + 4) << shown;
        EXPECT_EQ(calls.mid(0, seatsBefore), before) << shown;
        EXPECT_EQ(calls[seatsBefore], QString::number(level) + 't') << shown;
        if (!g().auctionOverFlag) {
            EXPECT_EQ((calls.size() - seatsBefore) % 4, 0) << shown;
        }
    }
};

// Four passes end the deal: the pass-out sheet stands over an empty message line, not over
// the prompt that asked South to bid; the same deal bid again prompts South once more.
TEST_F(QuitCancelledTest, ThePassOutSheetStandsOverNoPrompt) {
    const QString yourBid = QStringLiteral("Enter your bid - - - - - You are South.");
    MainWindowController* window = app.mainWindowController();
    // The prompt is written once the table's window has the keyboard.
    QCoreApplication::processEvents();
    clock.advance(1);
    ASSERT_EQ(window->biddingMessage(), yourBid);
    QStringList messagesBehindSheets;
    responder.whenAlertShows([&](const TestResponder::AlertRecord& alert) {
        if (alert.message == kPassedOut) messagesBehindSheets.append(window->biddingMessage());
        leaveTheKeyboardNowhere();
    });
    responder.answerNextAlert(QStringLiteral("Rebid"));
    responder.acceptAlerts(kNoticesAllowed);
    type({Qt::Key_P, Qt::Key_Return});
    clock.advance(4);
    responder.whenAlertShows(nullptr);
    EXPECT_EQ(messagesBehindSheets, QStringList{QString()});
    ASSERT_TRUE(g().auctionHistory.empty());
    QCoreApplication::processEvents();
    clock.advance(1);
    EXPECT_EQ(window->biddingMessage(), yourBid);
}

TEST_F(QuitCancelledTest, RebidBidsTheSameDealAgain) {
    quitCancelThen(QStringLiteral("Rebid"));
    EXPECT_EQ(g().dealerSeat, kSouth);
    EXPECT_EQ(dealAsPbn(), kFlatDeal);
    southBidsNotrumpAnsweredInTurn(0);
}

TEST_F(QuitCancelledTest, ContinueDealsTheNextHand) {
    quitCancelThen(QStringLiteral("Continue"));
    EXPECT_EQ(g().dealerSeat, kWest);
    EXPECT_NE(dealAsPbn(), kFlatDeal);
    southBidsNotrumpAnsweredInTurn(3);
}

}  // namespace

#include "app_controller_test.moc"
