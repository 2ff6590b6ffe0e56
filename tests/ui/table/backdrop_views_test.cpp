/*
 * Checks what a click on the table's backdrop does, and that the white background view fills its
 * area. While cardViewFlag in the shared record is 1, a click has the controller clear the
 * completed trick and makes no sound. Once it is 0 the click is a stray one: it beeps, and
 * strayClickCount limits the spoken reminder to the first two.
 */
#include "ui/table/backdrop_views.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "engine/core/global.h"
#include "tests/ui/support/fake_play_phase.h"
#include "tests/ui/support/qt_printers.h"
#include "tests/ui/support/responders.h"
#include "ui/platform/sound.h"

namespace {

struct BackdropTest : ::testing::Test {
    FakePlayPhase controller;
    GameViewMouseDownView table;
    TestResponder responder;

    BackdropTest() {
        // The size has to take in the point (500, 300), where click() presses.
        table.resize(1012, 686);
        table.setGameViewController(&controller);
    }
    void click() { QTest::mouseClick(&table, Qt::LeftButton, Qt::NoModifier, QPoint(500, 300)); }
    // The first trick is complete and waits on the table.
    void completeFirstTrick() {
        AGlobal& record = sharedGlobal();
        for (std::size_t position = 1; position <= 4; ++position) {
            record.trickHistory[1][position] = TheDeckRec{static_cast<int>(position), 1, 0, 1};
        }
        record.tricksPlayed = 1;
        record.cardViewFlag = 1;
        record.hintRequested = 1;
    }
};

TEST_F(BackdropTest, AClickWhileACompletedTrickWaitsClearsItWithoutABeep) {
    completeFirstTrick();
    click();
    EXPECT_EQ(controller.clears, 1);
    EXPECT_EQ(sharedGlobal().cardViewFlag, 0);
    EXPECT_EQ(sharedGlobal().hintRequested, 0);
    EXPECT_EQ(platform::beepCount(), 0);
    EXPECT_TRUE(responder.alerts().isEmpty());
}

TEST_F(BackdropTest, AfterTheTrickIsClearedAClickBeeps) {
    completeFirstTrick();
    sharedGlobal().cardViewFlag = 0;  // cleared: nothing waits
    // Two strays are already counted, so this click brings no reminder and needs no queued answer.
    sharedGlobal().strayClickCount = 2;
    click();
    EXPECT_EQ(controller.clears, 0);
    EXPECT_EQ(platform::beepCount(), 1);
}

TEST_F(BackdropTest, TheFirstTwoStrayClicksBringTheReminderAndLaterOnesOnlyBeep) {
    responder.acceptAlerts(2);
    // The loop counter hides the fixture's method of the same name, hence this->.
    for (int click = 0; click < 4; ++click) this->click();
    EXPECT_EQ(platform::beepCount(), 4);
    ASSERT_EQ(responder.alerts().size(), 2);
    EXPECT_EQ(responder.alerts()[0].message,
              "Hi Computer Buddy, would ya' be more careful in placing the cursor! Kindly change "
              "your cursor position.");
    EXPECT_EQ(responder.alerts()[0].informative,
              "Follow the directions just above the bottom hand.");
    EXPECT_EQ(responder.alerts()[0].buttons, QStringList({"OK"}));
    // Clicks go on being counted after the reminders stop.
    EXPECT_EQ(sharedGlobal().strayClickCount, 4);
}

TEST(WhiteBackgroundViewTest, PaintsItsAreaWhite) {
    WhiteBackgroundView view;
    view.resize(40, 30);
    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out Qt's own window background, so the white found on the
    // transparent image was painted by the view. The two pixels are opposite corners of the 40 by
    // 30 area.
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(39, 29), qRgb(255, 255, 255));
}

}  // namespace
