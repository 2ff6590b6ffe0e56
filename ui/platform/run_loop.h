// The main run loop's delayed messages and its clock.
//
// Every pause of the game (a computer call, a card's flight, a flash of the message line) is a
// delayed message: a function run on the main thread some seconds from now. The rules:
// - A message is always queued, even at 0 s: performAfter() never runs it before returning.
// - Messages run in the order they fall due; two due at the same time run in the order sent.
// - While a modal session is up (a modal alert or a modal window, not a sheet), messages are
//   held and run in order once the session ends. Messages sent with
//   ModalPolicy::RunDuringModal (animation frames and ends, sound ends) are not held.
// - A message whose context object is destroyed before it falls due is dropped.
//
// The clock is injectable: in a test, setManualClock(true) stops real time, and advanceBy()
// moves the clock and runs what falls due, in order, each at its own due time. View
// animations and test sounds run on this same clock, so one call drives them all.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace platform {

enum class ModalPolicy {
    HoldDuringModal,  // a delayed message: waits for the end of a modal session
    RunDuringModal,   // animation frames and ends, sound ends: run while a modal window is up
};

class RunLoop : public QObject {
    Q_OBJECT

public:
    using MessageId = std::uint64_t;

    // The one run loop of the main thread.
    static RunLoop& main();

    // Runs `message` on the main thread `seconds` from now (a negative delay counts as 0).
    // `context` may be null; when it is not, the message is dropped if the context is
    // destroyed first. Returns an id for cancel() and isPending().
    MessageId performAfter(double seconds, QObject* context, std::function<void()> message,
                           ModalPolicy policy = ModalPolicy::HoldDuringModal);
    // performAfter(0, ...) that also runs during modal sessions.
    MessageId post(QObject* context, std::function<void()> message);
    // Drops a pending message; unknown or delivered ids are ignored.
    void cancel(MessageId id);
    bool isPending(MessageId id) const;
    int pendingCount() const { return static_cast<int>(m_messages.size()); }

    // Modal sessions nest; messages are held while the depth is above 0.
    void beginModalSession();
    void endModalSession();
    bool isInModalSession() const { return m_modalDepth > 0; }

    // Seconds on the run loop's clock: real time since start-up, or the manual time.
    double now() const;

    // Tests: with a manual clock time stands still until advanceBy() or advanceTo().
    void setManualClock(bool manual);
    bool hasManualClock() const { return m_manual; }
    // Manual clock: runs every message due up to `time` (held ones excepted), each with the
    // clock set to its due time, then leaves the clock at `time`.
    void advanceTo(double time);
    void advanceBy(double seconds) { advanceTo(now() + seconds); }
    // The due time of the next message that could run now (not held), if any.
    std::optional<double> nextDueTime() const;
    // Drops every message and leaves any modal session (between tests).
    void reset();

private:
    RunLoop();
    struct Message {
        double due = 0;
        QPointer<QObject> context;
        bool hasContext = false;
        std::function<void()> run;
        ModalPolicy policy = ModalPolicy::HoldDuringModal;
    };
    using Key = std::pair<double, MessageId>;  // (due time, order sent)

    bool isRunnable(const Message& message) const;
    // Runs the runnable messages due at or before `time` that were sent before `before`.
    bool runOneDue(double time, MessageId before);
    void deliverDue();
    void armTimer();

    std::map<Key, Message> m_messages;
    std::map<MessageId, double> m_dueById;
    MessageId m_nextId = 1;
    int m_modalDepth = 0;
    bool m_manual = false;
    double m_manualTime = 0;
    QTimer m_timer;
};

}  // namespace platform
