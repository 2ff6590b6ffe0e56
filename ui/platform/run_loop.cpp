#include "ui/platform/run_loop.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

QElapsedTimer& realClock() {
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock;
}

}  // namespace

RunLoop& RunLoop::main() {
    static RunLoop* loop = new RunLoop;  // lives for the whole process
    return *loop;
}

RunLoop::RunLoop() {
    realClock();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RunLoop::deliverDue);
}

double RunLoop::now() const {
    if (m_manual) return m_manualTime;
    return static_cast<double>(realClock().nsecsElapsed()) / 1e9;
}

RunLoop::MessageId RunLoop::performAfter(double seconds, QObject* context,
                                         std::function<void()> message, ModalPolicy policy) {
    if (!(seconds > 0)) seconds = 0;  // negative and NaN delays count as 0
    const MessageId id = m_nextId++;
    Message entry;
    entry.due = now() + seconds;
    entry.context = context;
    entry.hasContext = context != nullptr;
    entry.run = std::move(message);
    entry.policy = policy;
    m_dueById.emplace(id, entry.due);
    m_messages.emplace(Key{entry.due, id}, std::move(entry));
    armTimer();
    return id;
}

RunLoop::MessageId RunLoop::post(QObject* context, std::function<void()> message) {
    return performAfter(0, context, std::move(message), ModalPolicy::RunDuringModal);
}

void RunLoop::cancel(MessageId id) {
    auto found = m_dueById.find(id);
    if (found == m_dueById.end()) return;
    m_messages.erase(Key{found->second, id});
    m_dueById.erase(found);
}

bool RunLoop::isPending(MessageId id) const {
    return m_dueById.count(id) > 0;
}

void RunLoop::beginModalSession() {
    ++m_modalDepth;
}

void RunLoop::endModalSession() {
    if (m_modalDepth == 0) return;
    --m_modalDepth;
    armTimer();  // held messages that fell due run now, in order
}

void RunLoop::setManualClock(bool manual) {
    if (manual == m_manual) return;
    if (manual) {
        m_manualTime = now();
        m_manual = true;
        m_timer.stop();
    } else {
        m_manual = false;
        armTimer();
    }
}

bool RunLoop::isRunnable(const Message& message) const {
    return m_modalDepth == 0 || message.policy == ModalPolicy::RunDuringModal;
}

std::optional<double> RunLoop::nextDueTime() const {
    for (const auto& [key, message] : m_messages) {
        if (isRunnable(message)) return key.first;
    }
    return std::nullopt;
}

bool RunLoop::runOneDue(double time, MessageId before) {
    for (auto it = m_messages.begin(); it != m_messages.end() && it->first.first <= time; ++it) {
        if (it->first.second >= before || !isRunnable(it->second)) continue;
        Message message = std::move(it->second);
        m_dueById.erase(it->first.second);
        m_messages.erase(it);
        if (m_manual) m_manualTime = std::max(m_manualTime, message.due);
        if (message.hasContext && message.context.isNull()) return true;  // its object is gone
        message.run();
        return true;
    }
    return false;
}

void RunLoop::advanceTo(double time) {
    if (!m_manual) return;
    // Messages sent while running land in the map too; those due by `time` run in this call.
    // A message that re-sends itself at 0 s for ever would never let the clock move: stop
    // after a generous number of messages and say so.
    constexpr int kMaximumMessages = 1000000;
    // Steps that add up to a due time may fall a rounding error short of it: a message due
    // within a nanosecond of `time` counts as due.
    constexpr double kTolerance = 1e-9;
    int count = 0;
    while (runOneDue(time + kTolerance, m_nextId)) {
        if (++count == kMaximumMessages) {
            qWarning("RunLoop: more than %d messages fell due at once; stopped", kMaximumMessages);
            break;
        }
    }
    m_manualTime = std::max(m_manualTime, time);
}

void RunLoop::deliverDue() {
    if (m_manual) return;
    // Only messages sent before this pass: a message that re-sends itself at 0 s waits for
    // the next pass, so the event loop keeps handling input between them.
    const MessageId before = m_nextId;
    const double time = now();
    while (runOneDue(time, before)) {
    }
    armTimer();
}

void RunLoop::armTimer() {
    if (m_manual) return;
    const std::optional<double> next = nextDueTime();
    if (!next) {
        m_timer.stop();
        return;
    }
    const double wait = std::max(0.0, *next - now());
    m_timer.start(static_cast<int>(std::ceil(wait * 1000.0)));
}

void RunLoop::reset() {
    m_messages.clear();
    m_dueById.clear();
    m_modalDepth = 0;
    m_timer.stop();
}

}  // namespace platform
