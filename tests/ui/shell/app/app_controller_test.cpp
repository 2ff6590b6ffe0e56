#include "ui/shell/app/app_controller.h"

#include <gtest/gtest.h>

#include "engine/core/global.h"
#include "tests/ui/support/fake_clock.h"
#include "tests/ui/support/qt_printers.h"
#include "tests/ui/support/responders.h"
#include "ui/platform/text_field.h"
#include "ui/platform/user_defaults.h"
#include "ui/shell/app/exit_window.h"
#include "ui/shell/main_window/main_window_controller.h"
#include "ui/shell/prefs/settings_registry.h"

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

}  // namespace

#include "app_controller_test.moc"
