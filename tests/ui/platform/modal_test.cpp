// Alerts, modal windows and sheets.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "tests/ui/support/fake_clock.h"
#include "tests/ui/support/qt_printers.h"
#include "tests/ui/support/responders.h"
#include "ui/platform/alert.h"
#include "ui/platform/help.h"
#include "ui/platform/modal.h"
#include "ui/platform/run_loop.h"
#include "ui/platform/window.h"

namespace {

using platform::Alert;
using platform::Window;

std::unique_ptr<Alert> alertWithButtons(const QStringList& titles) {
    auto alert = std::make_unique<Alert>();
    alert->setMessageText(QStringLiteral("Replace the existing saved hand?"));
    for (const QString& title : titles) alert->addButton(title);
    return alert;
}

TEST(AlertTest, ButtonsAnswerInTheOrderTheyWereAdded) {
    TestResponder responder;
    responder.answerNextAlert("Continue");
    responder.answerNextAlert("Rebid");
    responder.answerNextAlert("Quit");
    for (int expected : {1000, 1001, 1002}) {
        auto alert = alertWithButtons({"Continue", "Rebid", "Quit"});
        EXPECT_EQ(alert->runModal(), expected);
    }
    EXPECT_EQ(responder.alerts().size(), 3);
    EXPECT_EQ(responder.alerts()[0].buttons, QStringList({"Continue", "Rebid", "Quit"}));
}

TEST(AlertTest, ReturnPressesTheFirstButtonAndEscapePressesCancel) {
    struct Case {
        QStringList buttons;
        int key;
        int expected;  // 0: the alert stays open
    };
    const Case cases[] = {
        {{"Save", "Cancel"}, Qt::Key_Return, 1000},
        {{"Save", "Cancel"}, Qt::Key_Escape, 1001},
        {{"OK"}, Qt::Key_Enter, 1000},
        {{"OK"}, Qt::Key_Escape, 0},
    };
    for (const Case& c : cases) {
        auto alert = alertWithButtons(c.buttons);
        QSignalSpy finished(alert.get(), &QDialog::finished);
        alert->show();
        QTest::keyClick(alert.get(), static_cast<Qt::Key>(c.key));
        if (c.expected == 0) {
            EXPECT_TRUE(finished.isEmpty());
        } else {
            ASSERT_EQ(finished.size(), 1);
            EXPECT_EQ(finished.first().first().toInt(), c.expected);
        }
    }
}

TEST(AlertTest, TheHelpButtonOpensItsAnchorAndLeavesTheAlertOpen) {
    QStringList opened;
    platform::Help::setHook([&](const QString& anchor) { opened << anchor; });
    auto alert = alertWithButtons({"OK"});
    EXPECT_FALSE(alert->showsHelp());
    alert->setHelpAnchor("LmtRInfo");
    EXPECT_TRUE(alert->showsHelp());
    QSignalSpy finished(alert.get(), &QDialog::finished);
    alert->show();
    alert->pressHelp();
    EXPECT_EQ(opened, QStringList({"LmtRInfo"}));
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(alert->isVisible());
}

// Lets time pass while the alert is up, and notes whether a delayed message ran meanwhile.
struct WaitingResponder : platform::ModalResponder {
    FakeClock* clock = nullptr;
    const bool* ran = nullptr;
    bool ranWhileUp = false;
    int respondToAlert(Alert&) override {
        clock->advance(1);
        ranWhileUp = *ran;
        return platform::kAlertFirstButton;
    }
    void respondToModalWindow(Window&) override {}
};

TEST(AlertTest, AModalAlertHoldsDelayedMessagesUntilItCloses) {
    FakeClock clock;
    bool ran = false;
    platform::RunLoop::main().performAfter(0.1, nullptr, [&] { ran = true; });
    WaitingResponder responder;
    responder.clock = &clock;
    responder.ran = &ran;
    platform::setModalResponder(&responder);
    alertWithButtons({"OK"})->runModal();
    platform::setModalResponder(nullptr);
    EXPECT_FALSE(responder.ranWhileUp);
    clock.advance(0);
    EXPECT_TRUE(ran);
}

TEST(AlertTest, AnUnexpectedAlertIsReported) {
    TestResponder responder;
    // The failure is expected here; gtest's EXPECT_NONFATAL_FAILURE checks it.
    EXPECT_NONFATAL_FAILURE(alertWithButtons({"OK"})->runModal(), "Unexpected alert");
}

TEST(SheetTest, AnAlertSheetReturnsAtOnceAndCompletesLater) {
    FakeClock clock;
    TestResponder responder;
    Window window;
    window.show();
    QList<int> responses;
    responder.answerNextAlert("Rebid");
    Alert::beginSheet(alertWithButtons({"Continue", "Rebid", "Quit"}), &window,
                      [&](int response) { responses << response; });
    EXPECT_TRUE(responses.isEmpty());
    clock.advance(0);
    EXPECT_EQ(responses, QList<int>({1001}));
}

TEST(SheetTest, ASecondSheetOnAWindowWaitsForTheFirst) {
    FakeClock clock;
    Window window;
    window.show();
    Window first;
    Window second;
    QStringList ended;
    window.beginSheet(&first, [&](int) { ended << "first"; });
    window.beginSheet(&second, [&](int code) { ended << QString("second %1").arg(code); });
    clock.advance(0);
    EXPECT_EQ(window.attachedSheet(), &first);
    EXPECT_TRUE(first.isVisible());
    EXPECT_FALSE(second.isVisible());
    EXPECT_EQ(platform::sheets::waiting(&window), 1);

    window.endSheet(&first);
    clock.advance(0);
    EXPECT_EQ(window.attachedSheet(), &second);
    EXPECT_TRUE(second.isVisible());
    EXPECT_FALSE(first.isVisible());
    window.endSheet(&second, 7);
    EXPECT_EQ(ended, QStringList({"first", "second 7"}));
    EXPECT_EQ(window.attachedSheet(), nullptr);
}

TEST(SheetTest, AlertSheetsAndWindowSheetsShareTheQueue) {
    FakeClock clock;
    TestResponder responder;
    Window window;
    window.show();
    Window scoreSheet;
    QStringList order;
    window.beginSheet(&scoreSheet, [&](int) { order << "score"; });
    clock.advance(0);
    responder.acceptAlerts();
    Alert::beginSheet(alertWithButtons({"OK"}), &window, [&](int) { order << "alert"; });
    clock.advance(1);
    EXPECT_TRUE(order.isEmpty());  // the alert waits for the score sheet
    window.endSheet(&scoreSheet);
    clock.advance(0);
    EXPECT_EQ(order, QStringList({"score", "alert"}));
}

// A sheet belongs to whoever made it: the window it was shown on may go (the full-screen
// window does when full screen is left) and the sheet, ended, stays.
TEST(SheetTest, ASheetOutlivesTheWindowItWasShownOn) {
    FakeClock clock;
    Window sheet;
    QList<int> ended;
    {
        Window shownOn;
        shownOn.show();
        shownOn.beginSheet(&sheet, [&](int code) { ended << code; });
        clock.advance(0);
        ASSERT_EQ(sheet.parentWidget(), &shownOn);
        shownOn.endSheet(&sheet);
        EXPECT_EQ(sheet.parentWidget(), nullptr);
        EXPECT_TRUE(sheet.isWindow());

        // Shown again, and the window goes while the sheet is up: the sheet ends, aborted.
        shownOn.beginSheet(&sheet, [&](int code) { ended << code; });
        clock.advance(0);
        ASSERT_EQ(sheet.parentWidget(), &shownOn);
    }
    EXPECT_EQ(sheet.parentWidget(), nullptr);
    EXPECT_EQ(sheet.sheetParent(), nullptr);
    EXPECT_EQ(ended, QList<int>({platform::kModalResponseStop, platform::kModalResponseAbort}));
    sheet.setTitle("Score");  // still a live window
}

// The table's window may fill the screen: every other window is a dialog of the window in
// front, the modal window up or else the table's, and follows the table's window when it is
// replaced.
TEST(WindowTest, WindowsOpenOverTheWindowInFront) {
    auto windowOver = [](QWidget* window) -> QWindow* {
        return window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
    };
    Window table;
    table.resize(600, 400);
    platform::setMainWindow(&table);
    table.makeKeyAndOrderFront();
    Window panel;
    panel.makeKeyAndOrderFront();
    EXPECT_EQ(panel.windowType(), Qt::Dialog);
    EXPECT_EQ(windowOver(&panel), table.windowHandle());

    // A help page opened from a modal alert opens over the alert (and is not blocked by it);
    // when the alert goes it stays, over the table.
    Window alert;
    alert.resize(300, 120);
    alert.setWindowModality(Qt::ApplicationModal);
    alert.show();
    QWidget help;
    platform::placeOverFrontWindow(&help);
    help.show();
    EXPECT_EQ(windowOver(&help), alert.windowHandle());
    alert.hide();
    platform::moveWindowsOverMainWindow(&alert);
    EXPECT_EQ(windowOver(&help), table.windowHandle());
    EXPECT_TRUE(help.isVisible());

    // The table moves to a window of its own: the windows on screen come over it.
    Window fullScreen;
    fullScreen.resize(800, 600);
    platform::setMainWindow(&fullScreen);
    fullScreen.makeKeyAndOrderFront();
    EXPECT_EQ(fullScreen.windowType(), Qt::Window);
    EXPECT_EQ(windowOver(&panel), fullScreen.windowHandle());
    EXPECT_EQ(windowOver(&help), fullScreen.windowHandle());
    EXPECT_TRUE(panel.isVisible());
    platform::setMainWindow(nullptr);
}

TEST(ModalWindowTest, StopModalEndsTheRunWithItsCode) {
    TestResponder responder;
    Window window;
    window.setTitle("Save Hand");
    auto* save = new QPushButton("Save", &window);
    QObject::connect(save, &QPushButton::clicked, &window, [&] { window.stopModal(1); });
    responder.onModalWindow([&](Window& shown) {
        EXPECT_TRUE(shown.isRunningModal());
        EXPECT_TRUE(platform::RunLoop::main().isInModalSession());
        save->click();
    });
    EXPECT_EQ(window.runModal(), 1);
    EXPECT_FALSE(window.isRunningModal());
    EXPECT_FALSE(platform::RunLoop::main().isInModalSession());
    EXPECT_TRUE(window.isVisible());  // a modal run does not put its window away
    window.orderOut();
    EXPECT_FALSE(window.isVisible());
}

TEST(ModalWindowTest, ARunTheResponderLeavesGoingEndsAborted) {
    TestResponder responder;
    Window window;
    responder.onModalWindow([](Window&) {});
    EXPECT_EQ(window.runModal(), platform::kModalResponseAbort);
}

TEST(ModalWindowTest, ARealModalRunEndsFromInsideTheLoop) {
    Window window;
    platform::RunLoop::main().performAfter(
        0.01, nullptr, [&] { window.abortModal(); }, platform::ModalPolicy::RunDuringModal);
    EXPECT_EQ(window.runModal(), platform::kModalResponseAbort);
}

TEST(WindowTest, SwappingTheContentViewHandsTheOldOneBack) {
    Window window;
    auto* bidding = new QWidget;
    auto* table = new QWidget;
    window.setContentView(bidding);
    EXPECT_EQ(window.contentView(), bidding);
    window.setContentView(table);
    EXPECT_EQ(bidding->parent(), nullptr);  // the owner keeps the view swapped out
    EXPECT_TRUE(bidding->isHidden());
    window.setContentView(bidding);
    EXPECT_EQ(table->parent(), nullptr);
    delete table;
}

TEST(WindowTest, AScaledContentViewKeepsItsDesignSize) {
    Window window;
    window.setScaledContent(QSize(1012, 686));
    auto* table = new QWidget;
    window.setContentView(table);
    window.resize(1518, 1029);
    window.show();
    EXPECT_EQ(window.contentView(), table);
    EXPECT_EQ(table->size(), QSize(1012, 686));
}

TEST(WindowTest, EscapeClosesAPanelThatAsksForItButNotASheet) {
    FakeClock clock;
    TestResponder responder;
    // A window that does not ask for it stays.
    Window other;
    other.setContentView(new QPushButton(QStringLiteral("OK")));
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_Escape);
    EXPECT_TRUE(other.isVisible());
    other.hide();

    Window table;  // outlives the panel, which becomes its child as a sheet
    // An ordinary window that only shows something: Escape puts it away, whichever control
    // has the keyboard.
    Window panel;
    panel.setContentView(new QPushButton(QStringLiteral("Close")));
    panel.setClosesOnEscape(true);
    panel.show();
    QApplication::setActiveWindow(&panel);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_FALSE(panel.isVisible());

    // As a sheet it waits for its own buttons.
    table.show();
    table.beginSheet(&panel);
    clock.advance(0);
    ASSERT_TRUE(panel.isVisible());
    QApplication::setActiveWindow(&panel);
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(table.attachedSheet(), &panel);
    table.endSheet(&panel);
}

}  // namespace
