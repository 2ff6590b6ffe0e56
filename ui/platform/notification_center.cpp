/*
 * Keeps one list of observations and runs the matching handlers inside post(). A posting first
 * drops observations whose observer is gone, then notes the ids that match, then looks each id up
 * again just before calling it. That second lookup lets handlers change the list while a posting
 * is under way.
 */
#include "ui/platform/notification_center.h"

namespace platform {

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter* center = new NotificationCenter;  // lives for the whole process
    return *center;
}

void NotificationCenter::addObserver(QObject* observer, const QString& name, QObject* sender,
                                     Handler handler) {
    if (!observer || !handler) return;
    // The null test is stored now because the sender pointer turns null when its object dies; an
    // observation of one sender must not then widen to all senders.
    m_observations.append(
        Observation{observer, name, sender, sender == nullptr, std::move(handler), m_nextId++});
}

void NotificationCenter::removeObserver(QObject* observer, const QString& name) {
    m_observations.removeIf([observer, &name](const Observation& observation) {
        return observation.observer == observer && (name.isEmpty() || observation.name == name);
    });
}

void NotificationCenter::post(const QString& name, QObject* object, const QVariantMap& userInfo) {
    m_observations.removeIf(
        [](const Observation& observation) { return observation.observer.isNull(); });
    const Notification notification{name, object, userInfo};
    // Observers added or removed by a handler take effect from the next post; a removed one
    // is not called.
    QList<quint64> ids;
    for (const Observation& observation : std::as_const(m_observations)) {
        if (observation.name != name) continue;
        if (!observation.anySender && observation.sender != object) continue;
        ids.append(observation.id);
    }
    for (quint64 id : ids) {
        Handler handler;
        // The handler is copied out before it is called. Running it from the list would be unsound
        // if it removed its own observation or added one that moved the storage.
        for (const Observation& observation : std::as_const(m_observations)) {
            if (observation.id == id && observation.observer) handler = observation.handler;
        }
        if (handler) handler(notification);
    }
}

int NotificationCenter::observerCount(const QString& name) const {
    int count = 0;
    for (const Observation& observation : m_observations) {
        if (observation.name == name && observation.observer) ++count;
    }
    return count;
}

void NotificationCenter::reset() {
    m_observations.clear();
}

}  // namespace platform
