// The message line's colours and sounds, and the high-card-point display.
#include "ui/table/auction/message_line.h"

#include <gtest/gtest.h>

#include <QImage>

#include "tests/ui/support/fake_clock.h"
#include "tests/ui/support/fake_sounds.h"
#include "tests/ui/support/qt_printers.h"
#include "ui/platform/sound.h"
#include "ui/platform/user_defaults.h"
#include "ui/table/auction/hcp_view.h"

namespace {

platform::UserDefaults& defaults() {
    return platform::UserDefaults::standard();
}

// These settings are shared by the whole program and outlast a test, so each message test sets
// both before it gives the line its text.
void setSounds(bool playSounds, bool alertBeep) {
    defaults().setBool(QStringLiteral("TWPlaySounds"), playSounds);
    defaults().setBool(QStringLiteral("TWAlertBeep"), alertBeep);
}

const QString kPrompt = QStringLiteral("Enter your bid - - - - - You are South.");

class MessageLineTest : public ::testing::Test {
protected:
    // The fakes are declared before the line, so they are in place when it is built and are
    // destroyed after it.
    FakeClock clock;
    FakeSounds sounds;
    MessageTextField line;
};

TEST_F(MessageLineTest, WithSoundsOnlyTheMessageSoundsOnceAndStaysYellow) {
    setSounds(true, false);
    line.setStringValue(kPrompt);
    EXPECT_EQ(line.stringValue(), kPrompt);
    EXPECT_EQ(line.textColor(), QColor(Qt::yellow));
    // Five seconds is well past the time at which the alert beep would have repeated the sound, so
    // a single "Dit" shows that no repeat was waiting.
    clock.advance(5);
    EXPECT_EQ(sounds.names(), QStringList{"Dit"});
    EXPECT_EQ(line.textColor(), QColor(Qt::yellow));
}

TEST_F(MessageLineTest, WithTheAlertBeepTheMessageFlashesRedAndSoundsThreeTimes) {
    setSounds(true, true);
    line.setStringValue(kPrompt);
    // Read from the sound itself because the second start depends on it: with a length of L
    // seconds, it comes L + 0.9 s after the first.
    const double ditLength = platform::Sound::named(QStringLiteral("Dit"))->duration();
    // The steps add up to 1.19, 1.21 and 2.01 s after the text is set, so the turn to red is
    // pinned between the first two and the return to yellow comes by the third.
    clock.advance(1.19);
    EXPECT_EQ(line.textColor(), QColor(Qt::yellow));
    clock.advance(0.02);
    EXPECT_EQ(line.textColor(), QColor(Qt::red));
    clock.advance(0.8);
    EXPECT_EQ(line.textColor(), QColor(Qt::yellow));
    clock.advance(5);
    ASSERT_EQ(sounds.names(), (QStringList{"Dit", "Dit", "Dit"}));
    // The second 0.9 s after the first ends, the third 0.9 s after the second starts.
    EXPECT_NEAR(sounds.plays()[1].time - sounds.plays()[0].time, ditLength + 0.9, 1e-6);
    EXPECT_NEAR(sounds.plays()[2].time - sounds.plays()[1].time, 0.9, 1e-6);
}

TEST_F(MessageLineTest, EmptyingTheLineNeitherSoundsNorFlashes) {
    // Both settings are on, so the silence can only come from the text being empty.
    setSounds(true, true);
    line.setStringValue(QString());
    EXPECT_EQ(line.stringValue(), QString());
    clock.advance(5);
    EXPECT_TRUE(sounds.names().isEmpty()) << sounds.names().join(' ').toStdString();
    EXPECT_NE(line.textColor(), QColor(Qt::red));
}

TEST_F(MessageLineTest, WithSoundsOffTheAlertBeepOnlyFlashes) {
    setSounds(false, true);
    line.setStringValue(kPrompt);
    // 1.5 s falls within the red stretch found in the flashing test, between 1.21 and 2.01 s, and
    // 2.5 s falls after it. Turning the sounds off leaves the flash timing alone.
    clock.advance(1.5);
    EXPECT_EQ(line.textColor(), QColor(Qt::red));
    clock.advance(1);
    EXPECT_EQ(line.textColor(), QColor(Qt::yellow));
    EXPECT_TRUE(sounds.names().isEmpty());
}

TEST(HcpViewTest, ThePointsHideAndShowWithTheSetting) {
    HCPCtView points;
    points.setStringValue(QStringLiteral("12"));
    points.show();
    // Nothing is called on the view after show(), so it has to follow the change of the setting by
    // itself.
    defaults().setBool(QStringLiteral("TWShowHCPs"), false);
    EXPECT_TRUE(points.isHidden());
    defaults().setBool(QStringLiteral("TWShowHCPs"), true);
    EXPECT_FALSE(points.isHidden());
}

TEST(HcpViewTest, BlueFiguresOnALightGreyField) {
    HCPCtView points;
    points.resize(56, 36);
    points.setStringValue(QStringLiteral("88"));
    const QImage image = points.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 18), QColor(Qt::black)) << "the frame";
    EXPECT_EQ(image.pixelColor(6, 6), QColor::fromRgbF(2.0 / 3, 2.0 / 3, 2.0 / 3));
    // The shape of the figures depends on the font and its smoothing, so the test counts clearly
    // blue pixels anywhere in the view instead of looking at fixed points.
    int blue = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 180 && c.red() < 100 && c.green() < 100) ++blue;
        }
    }
    EXPECT_GT(blue, 10);
}

}  // namespace
