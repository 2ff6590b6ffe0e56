/*
 * Replaces the player behind platform::Sound with one that makes no noise. FakeSounds installs a
 * factory whose players add each start to its list and end through a delayed run loop message. Its
 * destructor installs the silent factory, whose players refuse to play.
 */
#include "tests/ui/support/fake_sounds.h"

#include <QObject>

#include <memory>

#include "ui/platform/run_loop.h"
#include "ui/platform/sound.h"

namespace {

class FakePlayer : public platform::Sound::Player {
public:
    FakePlayer(QString name, double duration, bool device, QList<FakeSounds::Play>* plays)
        : m_name(std::move(name)), m_duration(duration), m_device(device), m_plays(plays) {}
    // The pending message captures this, so it must not outlive the player.
    ~FakePlayer() override { platform::RunLoop::main().cancel(m_end); }

    bool play() override {
        // A refused play is neither recorded nor timed, and onFinished is not called.
        if (!m_device) return false;
        m_playing = true;
        if (m_plays) m_plays->append({m_name, platform::RunLoop::main().now()});
        m_end = platform::RunLoop::main().performAfter(
            m_duration, &m_context,
            [this] {
                // The state is cleared before the callback, so onFinished sees a stopped player
                // and may start it again without its new message id being overwritten.
                m_playing = false;
                m_end = 0;
                if (onFinished) onFinished();
            },
            platform::ModalPolicy::RunDuringModal);
        return true;
    }
    // Cancelling the message means that a stopped sound never reports onFinished.
    void stop() override {
        platform::RunLoop::main().cancel(m_end);
        m_end = 0;
        m_playing = false;
    }
    bool isPlaying() const override { return m_playing; }

private:
    QString m_name;
    double m_duration = 0;
    bool m_device = true;
    bool m_playing = false;
    QList<FakeSounds::Play>* m_plays = nullptr;
    QObject m_context;
    platform::RunLoop::MessageId m_end = 0;
};

}  // namespace

FakeSounds::FakeSounds(bool audioDevice) {
    platform::Sound::setPlayerFactory(
        [this, audioDevice](const QString& name, const QUrl&, double duration) {
            // The players point into this object's list, so none may start a sound after it is
            // gone.
            return std::make_unique<FakePlayer>(name, duration, audioDevice, &m_plays);
        });
}

FakeSounds::~FakeSounds() {
    installSilentSounds();
}

QStringList FakeSounds::names() const {
    QStringList names;
    for (const Play& play : m_plays) names.append(play.name);
    return names;
}

void installSilentSounds() {
    platform::Sound::setPlayerFactory([](const QString& name, const QUrl&, double duration) {
        return std::make_unique<FakePlayer>(name, duration, false, nullptr);
    });
}
