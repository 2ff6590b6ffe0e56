/*
 * Looks up sounds by name, plays them and checks what is logged and what their delegates hear,
 * with time and audio output replaced by test doubles. A test sets up its FakeClock and FakeSounds
 * before it plays, and the end of a sound arrives only when the test advances the clock.
 * Sound::named returns the same object for the same name, so a delegate set here stays on a shared
 * sound until it is cleared or its receiver is destroyed.
 */
#include "ui/platform/sound.h"

#include <gtest/gtest.h>

#include <QObject>

#include "tests/ui/support/fake_clock.h"
#include "tests/ui/support/fake_sounds.h"
#include "tests/ui/support/qt_printers.h"

namespace {

using platform::Sound;

TEST(SoundTest, EveryGameSoundIsBundledAndShort) {
    for (const char* name :
         {"CardShuffle", "CardDeal", "Dit", "YouWin", "YouLose", "AllRight", "Beep"}) {
        Sound* sound = Sound::named(QString::fromLatin1(name));
        // Stops the test on a null sound, because the next lines dereference it.
        ASSERT_NE(sound, nullptr) << name;
        EXPECT_GT(sound->duration(), 0.03) << name;
        EXPECT_LT(sound->duration(), 2.5) << name;
    }
    EXPECT_EQ(Sound::named("NoSuchSound"), nullptr);
    EXPECT_EQ(Sound::named("Dit"), Sound::named("Dit"));  // one shared sound per name
}

TEST(SoundTest, TheDelegateHearsOfTheEndAfterTheSoundsLength) {
    FakeClock clock;
    FakeSounds sounds;
    QObject receiver;
    Sound* dit = Sound::named("Dit");
    int ends = 0;
    dit->setDelegate(&receiver, [&](Sound* sound, bool finished) {
        EXPECT_EQ(sound, dit);
        EXPECT_TRUE(finished);
        ++ends;
        sound->clearDelegate();  // as the message line does
    });
    dit->play();
    EXPECT_TRUE(dit->isPlaying());
    clock.advance(dit->duration() / 2);
    EXPECT_EQ(ends, 0);
    // Half the length passed without an end; this step brings the total to one and a half lengths,
    // safely beyond it.
    clock.advance(dit->duration());
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(dit->isPlaying());
    dit->play();
    clock.advance(1);
    EXPECT_EQ(ends, 1);  // the delegate was cleared
}

TEST(SoundTest, PlayingWhilePlayingIsIgnored) {
    FakeClock clock;
    FakeSounds sounds;
    Sound* shuffle = Sound::named("CardShuffle");
    shuffle->play();
    // The second play must fall inside the first, so this step has to stay shorter than the
    // shuffle sound.
    clock.advance(0.2);
    shuffle->play();
    EXPECT_EQ(sounds.names(), QStringList({"CardShuffle"}));
    clock.advance(shuffle->duration());
    shuffle->play();
    EXPECT_EQ(sounds.names(), QStringList({"CardShuffle", "CardShuffle"}));
}

TEST(SoundTest, ASoundHasOneDelegateAndLosesItWithItsReceiver) {
    FakeClock clock;
    FakeSounds sounds;
    Sound* deal = Sound::named("CardDeal");
    QStringList heard;
    QObject first;
    deal->setDelegate(&first, [&](Sound*, bool) { heard << "first"; });
    {
        QObject second;
        // Replaces the first delegate. When its receiver dies at the brace the sound is left with
        // none; the first delegate does not come back.
        deal->setDelegate(&second, [&](Sound*, bool) { heard << "second"; });
    }
    EXPECT_FALSE(deal->hasDelegate());
    deal->play();
    clock.advance(1);
    EXPECT_TRUE(heard.isEmpty());
}

TEST(SoundTest, WithoutAnAudioDeviceNothingPlaysAndNoDelegateIsCalled) {
    FakeClock clock;
    FakeSounds sounds(false);
    QObject receiver;
    int ends = 0;
    Sound* win = Sound::named("YouWin");
    win->setDelegate(&receiver, [&](Sound*, bool) { ++ends; });
    win->play();
    // Longer than the 2.5 seconds that bounds every bundled sound, so an end would have arrived by
    // now.
    clock.advance(5);
    EXPECT_FALSE(win->isPlaying());
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(sounds.names().isEmpty());
}

TEST(SoundTest, EachBeepSoundsAndIsCounted) {
    FakeClock clock;
    FakeSounds sounds;
    platform::beep();
    platform::beep();  // a beep right after another starts again
    EXPECT_EQ(platform::beepCount(), 2);
    EXPECT_EQ(sounds.names(), QStringList({"Beep", "Beep"}));
}

}  // namespace
