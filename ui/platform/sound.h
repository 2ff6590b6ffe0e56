// Named sounds and the beep.
//
// Sound::named("Dit") is the one shared sound of that name, played from the bundled
// ":/sounds/Dit.wav":
// - play() while the sound is playing is ignored (it does not restart);
// - a sound has one delegate; it is told, through the run loop, when a play ends by itself;
// - with no audio device nothing plays and the delegate is never called.
//
// beep() sounds our own short beep (the desktop's bell is silent on many systems) and counts
// the beeps, which tests read with beepCount().
//
// Tests replace the players with setPlayerFactory() (see tests/ui/support) so that sounds
// "play" for their length on the run loop's clock without an audio device.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace platform {

class Sound : public QObject {
    Q_OBJECT

public:
    // Plays one sound file; the backend of a Sound.
    class Player {
    public:
        virtual ~Player() = default;
        // Starts playing from the beginning; false when nothing can play (no device).
        virtual bool play() = 0;
        virtual void stop() = 0;
        virtual bool isPlaying() const = 0;
        // Called by the player when a play ends by itself.
        std::function<void()> onFinished;
    };
    using PlayerFactory = std::function<std::unique_ptr<Player>(
        const QString& name, const QUrl& source, double duration)>;
    using Delegate = std::function<void(Sound* sound, bool finished)>;

    // The sound of that name, or null when the resources hold none.
    static Sound* named(const QString& name);

    const QString& name() const { return m_name; }
    // The length of the sound in seconds.
    double duration() const { return m_duration; }

    void play();
    void stop();
    bool isPlaying() const;

    // The one delegate, called when a play ends (finished true) or is stopped (false); it is
    // dropped when `receiver` is destroyed. Setting a delegate replaces the previous one.
    void setDelegate(QObject* receiver, Delegate delegate);
    void clearDelegate();
    bool hasDelegate() const;

    // Tests: installs another player factory (an empty one restores the audio players) and
    // forgets every sound made so far.
    static void setPlayerFactory(PlayerFactory factory);

private:
    Sound(const QString& name, const QUrl& source, double duration);
    void playerFinished(bool finished);

    QString m_name;
    double m_duration = 0;
    std::unique_ptr<Player> m_player;
    QPointer<QObject> m_receiver;
    Delegate m_delegate;
};

// Sounds the beep.
void beep();
// Beeps sounded since start-up or the last resetBeepCount().
int beepCount();
void resetBeepCount();

}  // namespace platform
