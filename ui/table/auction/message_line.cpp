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

void MessageTextField::setStringValue(const QString& text) {
    platform::Label::setStringValue(text);
    const bool alertBeep = defaultOn("TWAlertBeep");

    // The sound: once, or three times with the alert beep on.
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

    // The colour: yellow, with one red flash under the alert beep.
    setTextColor(Qt::yellow);
    if (alertBeep) {
        platform::RunLoop& loop = platform::RunLoop::main();
        loop.performAfter(kRedAfter, this, [this] { setTextColor(Qt::red); });
        loop.performAfter(kYellowAgainAfter, this, [this] { setTextColor(Qt::yellow); });
    }
}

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
