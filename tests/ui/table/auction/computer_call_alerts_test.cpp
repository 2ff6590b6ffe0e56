// The computer's conventional calls reach the bidding box's alert: the bidding rules set the
// record's alert flags, and the alert names the convention of the call made, and no other.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QList>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

#include "engine/bidding/framework/stage_dispatch.h"
#include "engine/core/bid_prompt_alerts.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "tests/support/deal_fixture.h"
#include "tests/ui/support/qt_printers.h"
#include "tests/ui/table/auction/bidding_box_fixture.h"
#include "ui/platform/alert.h"
#include "ui/platform/scaled_host.h"
#include "ui/platform/window.h"
#include "ui/shell/app/app_controller.h"
#include "ui/shell/main_window/bidding_view.h"
#include "ui/shell/main_window/main_window_controller.h"
#include "ui/shell/prefs/settings_registry.h"
#include "ui/table/auction/auction_grid.h"
#include "ui/table/auction/convention_alerts.h"

namespace {

AGlobal& g() {
    return sharedGlobal();
}

QStringList auctionCalls() {
    QStringList calls;
    for (const CallString& call : g().auctionHistory) calls.append(QString::fromStdString(call));
    return calls;
}

// North, the dealer, opens with weak twos and a 15-17 notrump; the two alert switches as
// given.
std::string northOpens(const char* northHand, bool alertsOn) {
    resetSharedGlobalForTests();
    g().levelAdvanced = 1;
    g().nsTwoWeakBid = 1;
    g().nsT15To17 = 1;
    g().alert2OpGameF = alertsOn ? 1 : 0;
    g().alertWk2Open = alertsOn ? 1 : 0;
    EXPECT_TRUE(dealFromPbn(std::string("N:") + northHand + " - - -", kNorth));
    g().auctionHistory.clear();
    actAsNorth();
    chooseCallNorthSouth();
    return g().auctionHistory.empty() ? std::string() : g().auctionHistory.back();
}

TEST(ComputerCallAlertsTest, TheComputersConventionalOpeningIsAlerted) {
    struct Case {
        const char* hand;
        std::string call;
        QString title;
    };
    const std::vector<Case> cases = {
        {"AKQJ5.AK4.AQ3.K2", "2c", QStringLiteral("Two Club Game Force")},
        {"KQT985.43.A52.87", "2s", QStringLiteral("Weak Two Opening")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_EQ(northOpens(c.hand, true), c.call);
        EXPECT_TRUE(isBidPromptBlocked());
        EXPECT_EQ(ChoseAlert(), c.title);

        // With the user's alert switch off the call is made without an alert.
        ASSERT_EQ(northOpens(c.hand, false), c.call);
        EXPECT_FALSE(isBidPromptBlocked());
        EXPECT_EQ(ChoseAlert(), QStringLiteral(" "));
    }
}

// A natural notrump of the computer's after the user's 1S is no forcing 1NT response: West,
// with 19 balanced points and the spade stoppers behind South's opening, overcalls 1NT, and
// no alert calls it forcing. The settings are a new user's.
class TakeOutAnswerAlertTest : public BiddingBoxTest {};

TEST_F(TakeOutAnswerAlertTest, AnOvercallOfOneNotrumpIsNoForcingNotrumpResponse) {
    registerDefaultSettings();
    setCPPPrefstoCocoaPrefValues();
    startDeal(kSouth, true, false, true,
              "N:T753.JT42.Q76.95 J.753.AJT92.AJ43 9642.AQ9.853.KT2 AKQ8.K86.K4.Q876");
    QStringList shown;
    responder.whenAlertShows(
        [&](const TestResponder::AlertRecord& alert) { shown.append(alert.message.simplified()); });
    responder.acceptAlerts(8);
    press({"1", kSpade, kEnter});
    ASSERT_GE(auction().size(), 2);
    EXPECT_EQ(auction().mid(0, 2), (QStringList{"1s", "1t"}));
    for (const QString& message : shown) {
        EXPECT_FALSE(message.contains(QStringLiteral("Forcing 1NT Response"))) << message.toStdString();
    }
}

// South's final pass, after partner's raise to 5♦ in a slam try of cue bids, is no cue bid:
// it brings no alert, though the rules noted a cue bid while reading it.
TEST_F(TakeOutAnswerAlertTest, SouthsPassBringsNoAlert) {
    registerDefaultSettings();
    setCPPPrefstoCocoaPrefValues();
    startDeal(kSouth, true, false, true,
              "N:AJ73.AQT6.T875.7 Q95.K9542.A92.K3 K..KQJ643.Q98654 T8642.J873..AJT2");
    QStringList shown;
    responder.whenAlertShows(
        [&](const TestResponder::AlertRecord& alert) { shown.append(alert.message.simplified()); });
    responder.acceptAlerts(8);
    press({"1", kDiamond, kEnter});
    press({"2", kClub, kEnter});
    press({"4", kDiamond, kEnter});
    ASSERT_EQ(auction(), (QStringList{"1d", "P", "1h", "P", "2c", "P", "3d", "P", "4d", "P", "5d",
                                      "P"}));
    const QStringList beforePass = shown;
    press({kPass, kEnter});
    EXPECT_TRUE(g().auctionOverFlag);
    EXPECT_EQ(shown, beforePass);
}

// Step by step, South deals and passes, West opens 1NT and East's 2♣ is Stayman: its alert
// comes up at the Enter that let East call, not at South's next press.
TEST_F(TakeOutAnswerAlertTest, StepByStepTheComputersCallIsExplainedWhenItIsMade) {
    registerDefaultSettings();
    setCPPPrefstoCocoaPrefValues();
    startDeal(kSouth, false, false, true,
              "N:T876.32.T876.J87 432.Q876.A54.K65 KQJ9.T9.QJ9.AQT9 A5.AKJ54.K32.432");
    QStringList shown;
    responder.whenAlertShows(
        [&](const TestResponder::AlertRecord& alert) { shown.append(alert.message.simplified()); });
    responder.acceptAlerts(8);
    press({kPass, kEnter});
    press(kEnter);  // North
    shown.clear();
    press(kEnter);  // East
    ASSERT_EQ(auction(), (QStringList{"P", "1t", "P", "2c"}));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("Stayman Response"))) << shown[0].toStdString();
    shown.clear();
    press({kPass, kEnter});
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
}

// Step by step, East opens 1♣, South doubles and West jumps to a pre-emptive 3♦ at once: its
// alert comes up with the double's press, and the Enter that lets North call brings no alert
// of West's 3♦ beside its own.
TEST_F(TakeOutAnswerAlertTest, StepByStepTheAnswerToSouthsDoubleIsExplainedWhenItIsMade) {
    registerDefaultSettings();
    setCPPPrefstoCocoaPrefValues();
    g().alertPreempt = 1;
    startDeal(kEast, false, false, true,
              "N:KQJT9.K8732.A.Q2 A73.QT4.J3.AK764 8654.J5.Q54.9853 2.A96.KT98762.JT");
    ASSERT_EQ(auction(), QStringList{"1c"});
    QStringList shown;
    responder.whenAlertShows(
        [&](const TestResponder::AlertRecord& alert) { shown.append(alert.message.simplified()); });
    responder.acceptAlerts(8);
    press(kDouble);
    ASSERT_EQ(auction(), (QStringList{"1c", "Db", "3d"}));
    ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown[0].contains(QStringLiteral("Pre-Emptive Bid"))) << shown[0].toStdString();
    shown.clear();
    press(kEnter);  // North
    ASSERT_EQ(auction().size(), 4);
    for (const QString& message : shown) {
        EXPECT_FALSE(message.contains(QStringLiteral("Pre-Emptive Bid"))) << message.toStdString();
    }
}

// ---- The whole program: the deal's first prompt and "Hint" ----------------------------------

// North, the dealer, opens a strong 2C; East passes.
constexpr const char* kStrongTwoClubsDeal =
    "N:AKQJ5.AK4.AQ3.K2 T98.765.542.AQJT 432.QJT9.KJT9.43 76.832.876.98765";

// The program in its window on the tests' 800-pixel-wide screen, with a new user's settings:
// the first deal is dealt again, as "Rebid Hand" deals it, by the dealer given, and the
// computer seats call from the dealer up to South's first prompt. Each alert is recorded with where it opened and where
// the auction grid stood.
class ProgramAlertTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.awakeFromNib();
        window = app.mainWindowController();
        window->ordinaryWindow()->show();
        window->window()->activateWindow();
        QApplication::setActiveWindow(window->window());
        window->newHandAction();
        clock.advance(4);
        responder.whenAlertShows([this](const TestResponder::AlertRecord& alert) {
            shown.append(alert.message.simplified());
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* open = qobject_cast<platform::Alert*>(widget);
                if (open && open->messageText() == alert.message) {
                    alertPlaces.append(open->geometry());
                }
            }
            gridPlaces.append(platform::rectOnScreen(grid()));
        });
    }

    // `beforePrompt` runs once the computer seats have called, before South's prompt.
    void dealAgain(const char* deal, Seat dealer, const std::function<void()>& beforePrompt = {}) {
        g().allowNewHand = 0;
        ASSERT_TRUE(dealFromPbn(deal, dealer));
        g().newDealReady = 1;
        window->playNewHand();
        if (beforePrompt) beforePrompt();
        clock.advance(4);
    }

    // The auction grid of the bidding view.
    QWidget* grid() const {
        const QList<BidStatusView*> grids = window->biddingView()->findChildren<BidStatusView*>();
        return grids.isEmpty() ? nullptr : grids.first();
    }

    FakeClock clock;
    TestResponder responder;
    AppController app;
    MainWindowController* window = nullptr;
    QStringList shown;
    QList<QRect> alertPlaces;
    QList<QRect> gridPlaces;
};

// The passes from the dealer round to South explain nothing: what the rules noted while the
// computer seats passed (here a cue bid) brings no alert at South's first prompt. A
// conventional opening does.
TEST_F(ProgramAlertTest, TheFirstPromptExplainsCallsNotPasses) {
    struct Case {
        const char* what;
        const char* deal;
        Seat dealer;
        QStringList calls;
        bool notedWhilePassing;
        QString alert;  // empty: none
    };
    const Case cases[] = {
        {"three passes", kQuietDeal, kWest, {"P", "P", "P"}, true, QString()},
        {"North's strong 2C", kStrongTwoClubsDeal, kNorth, {"2c", "P"}, false,
         QStringLiteral("Two Club Game Force")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        responder.acceptAlerts(2);
        dealAgain(c.deal, c.dealer, [&c] {
            if (!c.notedWhilePassing) return;
            g().callAlertFlags[kAlertCueBidding] = 1;
            EXPECT_TRUE(isBidPromptBlocked());
        });
        EXPECT_EQ(auctionCalls(), c.calls);
        EXPECT_FALSE(isBidPromptBlocked());
        if (c.alert.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
        } else {
            ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(shown[0].contains(c.alert)) << shown[0].toStdString();
        }
    }
}

// "Hint" makes South's call and lets the computer seats call on: when every call it added was
// a pass, what the rules noted while passing brings no alert. West passes, North opens 1H and
// East jumps to 5C; the hint passes for South and West and North pass it out.
TEST_F(ProgramAlertTest, AHintThatOnlyPassedBringsNoAlert) {
    responder.acceptAlerts(8);
    dealAgain("N:A53.KJ542.KQ3.T9 86.T8.7.AQJ76532 KT4.AQ976.AT642. QJ972.3.J985.K84", kWest);
    ASSERT_EQ(auctionCalls(), (QStringList{"P", "1h", "5c"}));
    shown.clear();
    window->doHint();
    clock.advance(0);
    EXPECT_EQ(auctionCalls(), (QStringList{"P", "1h", "5c", "P", "P", "P"}));
    EXPECT_FALSE(isBidPromptBlocked());
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
}

// With the table 800 pixels wide (as on an 800 x 600 screen) the alert of the computer's
// conventional call opens clear of the auction grid, where the call it explains stands.
TEST_F(ProgramAlertTest, TheAlertOpensClearOfTheAuction) {
    responder.acceptAlerts(1);
    dealAgain(kStrongTwoClubsDeal, kNorth);
    ASSERT_EQ(alertPlaces.size(), 1);
    ASSERT_EQ(gridPlaces.size(), 1);
    EXPECT_FALSE(gridPlaces[0].isEmpty());
    EXPECT_FALSE(alertPlaces[0].intersects(gridPlaces[0]))
        << "alert " << ::testing::PrintToString(alertPlaces[0]) << " over the grid "
        << ::testing::PrintToString(gridPlaces[0]);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(alertPlaces[0])) << ::testing::PrintToString(alertPlaces[0]);
}

}  // namespace
