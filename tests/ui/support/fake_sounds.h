// Sounds without an audio device. While a FakeSounds lives, every named sound "plays" for
// its length on the run loop's clock (drive it with a FakeClock) and the plays are recorded.
// Made with `audioDevice` false, nothing plays at all, as on a machine without sound.
// When none lives, sounds are silent (installSilentSounds(), set up by the test main).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class FakeSounds {
public:
    struct Play {
        QString name;
        double time = 0;  // the run loop's clock when it started
    };

    explicit FakeSounds(bool audioDevice = true);
    ~FakeSounds();
    FakeSounds(const FakeSounds&) = delete;
    FakeSounds& operator=(const FakeSounds&) = delete;

    const QList<Play>& plays() const { return m_plays; }
    // The names of the sounds played, in order; beeps included.
    QStringList names() const;
    void clear() { m_plays.clear(); }

private:
    QList<Play> m_plays;
};

// Sounds that never play (no audio device), and touch no audio system.
void installSilentSounds();
