/*
 * Keeps one shared sound per name, plays it through a replaceable player and tells one delegate
 * how the play ended. Sound::named() builds a sound on first request, with the player factory
 * installed at that moment, and then returns the cached one. A natural end arrives through the
 * player's onFinished and a stop through Sound::stop(); both meet in playerFinished(), which
 * queues the delegate's call on the run loop.
 */
#include "ui/platform/sound.h"

#include <QAudioDevice>
#include <QFile>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QtEndian>

#include "ui/platform/images.h"
#include "ui/platform/run_loop.h"

namespace platform {

namespace {

// The length of a PCM WAV file in seconds, from its header; 0 when it cannot be read.
double wavDuration(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray data = file.readAll();
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE") return 0;
    quint32 byteRate = 0;
    // Chunks follow the 12-byte header, each with a 4-byte id, a 4-byte size and a body. The byte
    // rate must be known before "data" is met, or the result is 0; 44100 data bytes at 22050 bytes
    // per second give 2 s.
    qsizetype offset = 12;
    while (offset + 8 <= data.size()) {
        const QByteArray id = data.mid(offset, 4);
        const quint32 size = qFromLittleEndian<quint32>(data.constData() + offset + 4);
        const qsizetype body = offset + 8;
        if (id == "fmt " && body + 12 <= data.size()) {
            byteRate = qFromLittleEndian<quint32>(data.constData() + body + 8);
        } else if (id == "data") {
            return byteRate > 0 ? static_cast<double>(size) / byteRate : 0;
        }
        // An odd-sized body is followed by a pad byte that its size leaves out: 5 bytes at offset
        // 20 put the next chunk at 26.
        offset = body + size + (size & 1);
    }
    return 0;
}

bool hasAudioOutput() {
    static const bool available = !QMediaDevices::audioOutputs().isEmpty();
    return available;
}

// Plays through the desktop's audio output.
class EffectPlayer : public Sound::Player {
public:
    explicit EffectPlayer(const QUrl& source) {
        m_effect.setSource(source);
        // The signal fires on both start and end, so m_started marks an end that follows a start.
        QObject::connect(&m_effect, &QSoundEffect::playingChanged, [this] {
            if (m_effect.isPlaying()) {
                m_started = true;
            } else if (m_started) {
                m_started = false;
                if (onFinished) onFinished();
            }
        });
    }
    bool play() override {
        if (!hasAudioOutput()) return false;
        m_effect.play();
        return true;
    }
    void stop() override {
        // Cleared first so that the signal caused by stopping is not taken for a natural end;
        // Sound::stop() reports the stop itself.
        m_started = false;
        m_effect.stop();
    }
    bool isPlaying() const override { return m_effect.isPlaying(); }

private:
    QSoundEffect m_effect;
    bool m_started = false;
};

Sound::PlayerFactory& playerFactory() {
    static Sound::PlayerFactory factory;
    return factory;
}

QHash<QString, Sound*>& sounds() {
    static auto* cache = new QHash<QString, Sound*>;  // the sounds live for the whole process
    return *cache;
}

int g_beeps = 0;

}  // namespace

Sound::Sound(const QString& name, const QUrl& source, double duration)
    : m_name(name), m_duration(duration) {
    if (playerFactory()) {
        m_player = playerFactory()(name, source, duration);
    } else {
        m_player = std::make_unique<EffectPlayer>(source);
    }
    if (m_player) m_player->onFinished = [this] { playerFinished(true); };
}

Sound* Sound::named(const QString& name) {
    initializeResources();
    auto& cache = sounds();
    if (Sound* known = cache.value(name)) return known;
    const QString path = QStringLiteral(":/sounds/%1.wav").arg(name);
    // A missing sound is not cached, so asking for it again repeats this check.
    if (!QFile::exists(path)) return nullptr;
    auto* sound = new Sound(name, QUrl(QStringLiteral("qrc") + path), wavDuration(path));
    cache.insert(name, sound);
    return sound;
}

void Sound::play() {
    if (!m_player || m_player->isPlaying()) return;
    m_player->play();
}

void Sound::stop() {
    if (!m_player || !m_player->isPlaying()) return;
    m_player->stop();
    playerFinished(false);
}

bool Sound::isPlaying() const {
    return m_player && m_player->isPlaying();
}

void Sound::setDelegate(QObject* receiver, Delegate delegate) {
    m_receiver = receiver;
    m_delegate = std::move(delegate);
}

void Sound::clearDelegate() {
    m_receiver = nullptr;
    m_delegate = nullptr;
}

bool Sound::hasDelegate() const {
    // The receiver becomes null when it is destroyed, which disables its delegate; a delegate set
    // with a null receiver counts as none.
    return m_delegate && m_receiver;
}

void Sound::playerFinished(bool finished) {
    // The delegate is looked up again on delivery, since it may have been cleared or replaced
    // meanwhile; a replacement gets the call. With the sound as context, deleting the sound drops
    // the message.
    if (!hasDelegate()) return;
    // The delegate hears of the end from the run loop, never from inside play() or stop().
    RunLoop::main().performAfter(
        0, this,
        [this, finished] {
            if (hasDelegate()) {
                Delegate delegate = m_delegate;  // the delegate may clear or replace itself
                delegate(this, finished);
            }
        },
        ModalPolicy::RunDuringModal);
}

void Sound::setPlayerFactory(PlayerFactory factory) {
    playerFactory() = std::move(factory);
    auto& cache = sounds();
    // Pointers obtained earlier from named() are invalid after this, so callers must ask for their
    // sounds again.
    for (Sound* sound : std::as_const(cache)) delete sound;
    cache.clear();
}

void beep() {
    ++g_beeps;
    if (Sound* sound = Sound::named(QStringLiteral("Beep"))) {
        // play() is ignored while the sound is playing, so stopping first makes quick beeps
        // restart it. The count rises even when the sound is missing.
        sound->stop();
        sound->play();
    }
}

int beepCount() {
    return g_beeps;
}

void resetBeepCount() {
    g_beeps = 0;
}

}  // namespace platform
