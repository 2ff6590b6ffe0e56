#include "ui/table/auction/message_line.h"

#include "ui/platform/run_loop.h"
#include "ui/platform/sound.h"
#include "ui/platform/user_defaults.h"

namespace {

const QString kDit = QStringLiteral("Dit");
constexpr double kRedAfter = 1.2;
constexpr double kYellowAgainAfter = 2.0;
constexpr double kSoundGap = 0.9;

bool defaultOn(const char* key) {
    return platform::UserDefaults::standard().boolForKey(QLatin1String(key));
}

void playDit() {
    if (platform::Sound* dit = platform::Sound::named(kDit)) dit->play();
}

}  // namespace

MessageTextField::MessageTextField(QWidget* parent) : platform::Label(parent) {}

// 2. A new message: shown, sounded and flashed.
void MessageTextField::setStringValue(const QString& text) {
    // 2.1 The text is shown as by any text field.
    platform::Label::setStringValue(text);
    // An emptied line is no new message: nothing sounds or flashes.
    if (text.isEmpty()) return;
    const bool alertBeep = defaultOn("TWAlertBeep");

    // 2.2 The sound: once, or three times with the alert beep on.
    if (defaultOn("TWPlaySounds")) {
        if (platform::Sound* dit = platform::Sound::named(kDit)) {
            if (alertBeep) {
                dit->setDelegate(this, [this](platform::Sound* sound, bool finished) {
                    soundDidFinishPlaying(sound, finished);
                });
            }
            dit->play();
        }
    }

    // 2.3 The colour: yellow.
    setTextColor(Qt::yellow);
    // 2.4 With the alert beep, one red flash from 1.2 s to 2.0 s.
    if (alertBeep) {
        platform::RunLoop& loop = platform::RunLoop::main();
        loop.performAfter(kRedAfter, this, [this] { setTextColor(Qt::red); });
        loop.performAfter(kYellowAgainAfter, this, [this] { setTextColor(Qt::yellow); });
    }
}

// 2.5 The first "Dit" has finished: the second and third follow 0.9 s apart.
void MessageTextField::soundDidFinishPlaying(platform::Sound* sound, bool finished) {
    (void)finished;
    if (sound) sound->clearDelegate();
    platform::RunLoop::main().performAfter(kSoundGap, this, [this] { playSoundSecondTime(); });
}

void MessageTextField::playSoundSecondTime() {
    playDit();
    platform::RunLoop::main().performAfter(kSoundGap, this, [this] { playSoundThirdTime(); });
}

void MessageTextField::playSoundThirdTime() {
    playDit();
}
