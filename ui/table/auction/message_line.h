// The message line under the table in the bidding view ("Enter your bid - - - - - You are
// South.", "Select Enter or Return to Continue."): every new message shows in yellow. With
// "TWAlertBeep" on it turns red 1.2 s later and yellow again at 2.0 s; with "TWPlaySounds" on
// it sounds "Dit", three times (0.9 s apart) when "TWAlertBeep" is on too. A new message does
// not cancel the flash or the sounds of the one before. Emptying the line is silent.
#pragma once

#include "ui/platform/text_field.h"

namespace platform {
class Sound;
}

class MessageTextField : public platform::Label {
    Q_OBJECT

public:
    explicit MessageTextField(QWidget* parent = nullptr);

    // Shows the message, then its colour, flash and sound. Use it through a MessageTextField
    // pointer: platform::Label's own setStringValue only sets the text.
    void setStringValue(const QString& text);

    // The "Dit" delegate: the first sound has ended.
    void soundDidFinishPlaying(platform::Sound* sound, bool finished);
    void playSoundSecondTime();
    void playSoundThirdTime();
};
