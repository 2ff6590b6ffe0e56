/*
 * Exercises the helpers for alerts, sheets, content view swaps, underlining and full-screen
 * windows. TestResponder stands in for the user, so an answer has to be queued before the alert
 * runs. Sheets and fades move on only when FakeClock advances, and their callbacks write to locals
 * of the test, which must still be alive then. A content swap announces its completion through the
 * notification center once the new view is in place.
 */
#include "ui/platform/window_utilities.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "tests/ui/support/fake_clock.h"
#include "tests/ui/support/qt_printers.h"
#include "tests/ui/support/responders.h"
#include "ui/platform/help.h"
#include "ui/platform/notification_center.h"
#include "ui/platform/text_field.h"
#include "ui/platform/view_animation.h"

namespace {

TEST(AlertAdditionsTest, TheButtonsGivenMakeTheAlert) {
    struct Case {
        QString alternate, other;
        QStringList buttons;
        QString pressed;
        int response;
    };
    // Responses follow button position, counting up from 1000. "Quit" gives 1001 as the second
    // button and 1002 as the third, so a caller must take into account which buttons it asked for.
    const Case cases[] = {
        {"", "", {"OK"}, "OK", 1000},
        {"", "Quit", {"Continue", "Quit"}, "Quit", 1001},  // no alternate: other is second
        {"Rebid", "Quit", {"Continue", "Rebid", "Quit"}, "Quit", 1002},
    };
    for (const Case& c : cases) {
        // A fresh responder for each case keeps its list of alerts to the single one checked
        // below.
        TestResponder responder;
        responder.answerNextAlert(c.pressed);
        const QString first = c.buttons.first();
        EXPECT_EQ(
            alertWithMessageText("All positions have passed.", "", first, c.alternate, c.other, ""),
            c.response);
        ASSERT_EQ(responder.alerts().size(), 1);
        EXPECT_EQ(responder.alerts()[0].buttons, c.buttons);
        EXPECT_TRUE(responder.alerts()[0].informative.isEmpty());
        EXPECT_TRUE(responder.alerts()[0].helpAnchor.isEmpty());
    }
}

TEST(AlertAdditionsTest, AHelpAnchorShowsTheHelpButton) {
    TestResponder responder;
    QStringList opened;
    platform::Help::setHook([&](const QString& anchor) { opened << anchor; });
    responder.pressHelpThenAnswer("OK");
    alertWithMessageText("Bid[s] represent standard convention[s]...\n\n    Limit Raise", "", "OK",
                         "", "", "LmtRInfo");
    EXPECT_EQ(responder.alerts()[0].helpAnchor, "LmtRInfo");
    EXPECT_EQ(opened, QStringList({"LmtRInfo"}));
}

TEST(AlertAdditionsTest, AnAlertBuiltWithTextRunsAsASheet) {
    FakeClock clock;
    TestResponder responder;
    platform::Window window;
    window.show();
    auto alert = alertWithText("Replace the existing saved hand?", "Save", "Cancel", "",
                               QStringLiteral("Click the %1 button to replace it.").arg("Save"));
    EXPECT_EQ(alert->alertStyle(), platform::Alert::Style::Warning);
    EXPECT_EQ(alert->informativeText(), "Click the Save button to replace it.");
    QList<int> answers;
    responder.answerNextAlert("Cancel");
    // The alert is moved away here, so its style and text have to be checked beforehand.
    compatibleBeginSheetModalForWindow(std::move(alert), &window,
                                       [&](int response) { answers << response; });
    // The call returns before the sheet is answered; the completion runs on the next clock step.
    // Cancel is the second button, hence 1001.
    EXPECT_TRUE(answers.isEmpty());
    clock.advance(0);
    EXPECT_EQ(answers, QList<int>({1001}));
}

// Starts with one view in the window and the other belonging to nobody, and counts the completion
// notices sent for this window.
struct ContentSwapTest : ::testing::Test {
    FakeClock clock;
    platform::Window window;
    QWidget* bidding = new QWidget;
    QWidget* table = new QWidget;
    QObject observer;
    int finished = 0;

    ContentSwapTest() {
        window.setContentView(bidding);
        platform::NotificationCenter::defaultCenter().addObserver(
            &observer, kContentViewDidFinishAnimating, &window,
            [this](const platform::Notification&) { ++finished; });
    }
    ~ContentSwapTest() override {
        // A view that is neither parented nor in the window has no other owner and is deleted
        // here; the rest are left to their owners. After an animated swap that is the old view,
        // while a test that never swaps leaves the new one loose.
        if (!table->parent() && window.contentView() != table) delete table;
        if (!bidding->parent() && window.contentView() != bidding) delete bidding;
    }
};

TEST_F(ContentSwapTest, SwappingToTheSameViewChangesNothing) {
    setContentView(&window, bidding, true);
    clock.advance(5);
    EXPECT_EQ(window.contentView(), bidding);
    // No notice is sent when the view is already in place, even with animation asked for, so a
    // caller must not wait for one.
    EXPECT_EQ(finished, 0);
}

TEST_F(ContentSwapTest, WithoutAnimationTheSwapIsImmediate) {
    setContentView(&window, table, false);
    EXPECT_EQ(window.contentView(), table);
    // The clock was not advanced, so the notice was delivered before setContentView returned.
    EXPECT_EQ(finished, 1);
}

TEST_F(ContentSwapTest, WithAnimationTheOldViewFadesForFourSecondsFirst) {
    window.show();
    setContentView(&window, table, true);
    EXPECT_EQ(window.contentView(), bidding);
    EXPECT_EQ(table->parent(), bidding);  // waiting, hidden, inside the old view
    EXPECT_TRUE(table->isHidden());
    clock.advance(2);
    EXPECT_LT(platform::viewAlpha(bidding), 1.0);
    EXPECT_EQ(finished, 0);
    // Brings the total to 4.1 seconds, just past the four-second fade.
    clock.advance(2.1);
    EXPECT_EQ(window.contentView(), table);
    EXPECT_FALSE(table->isHidden());
    EXPECT_EQ(finished, 1);
    // The replaced view is released, not deleted, so whoever made it must dispose of it.
    EXPECT_EQ(bidding->parent(), nullptr);
}

TEST(WindowAdditionsTest, SheetsOpenAndEndWithTheirCompletion) {
    FakeClock clock;
    platform::Window window;
    platform::Window sheet;
    window.show();
    QList<int> codes;
    // The completion takes the sheet off the screen itself, as well as noting the code.
    beginSheetCompatible(&window, &sheet, [&](int code) {
        codes << code;
        sheet.orderOut();
    });
    clock.advance(0);
    EXPECT_TRUE(sheet.isVisible());
    endSheetCompatible(&window, &sheet);
    // The completion has already run, with no clock step after the end call, and it gets the stop
    // code because the caller gave none.
    EXPECT_EQ(codes, QList<int>({platform::kModalResponseStop}));
    EXPECT_FALSE(sheet.isVisible());
}

TEST(TextFieldAdditionsTest, UnderliningKeepsTheText) {
    platform::Label letter("N");
    setUnderlined(&letter, true);
    EXPECT_TRUE(letter.font().underline());
    setUnderlined(&letter, false);
    EXPECT_FALSE(letter.font().underline());
    EXPECT_EQ(letter.text(), "N");
}

TEST(FullScreenWindowTest, AlwaysBorderlessAndHidesTheSystemWhileUp) {
    // The flags ask for a title bar, yet the window must come out frameless.
    FullScreenWindow window(QRect(0, 0, 800, 600), Qt::Window | Qt::WindowTitleHint);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(systemUiMode(), 0);
    window.show();
    EXPECT_EQ(systemUiMode(), 2);
    EXPECT_TRUE(window.canBecomeKeyWindow());
    window.orderOut();
    EXPECT_EQ(systemUiMode(), 0);
    // Shown a second time so that close is tried as well as orderOut; either way out must put the
    // system mode back to 0.
    window.show();
    window.close();
    EXPECT_EQ(systemUiMode(), 0);
}

}  // namespace
