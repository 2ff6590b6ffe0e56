// Named notifications, delivered synchronously to their observers.
//
//   platform::NotificationCenter::defaultCenter().addObserver(
//       this, "penaltyPileViolation", nullptr,
//       [this](const platform::Notification&) { penaltyPileViolation(); });
//   platform::NotificationCenter::defaultCenter().post("penaltyPileViolation", this);
//
// Observers run in the order they were added, inside post(). An observation ends when its
// observer object is destroyed, or with removeObserver().
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace platform {

struct Notification {
    QString name;
    QObject* object = nullptr;
    QVariantMap userInfo;
};

class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    // Observes the notifications of `name` posted by `sender` (by any object when null).
    void addObserver(QObject* observer, const QString& name, QObject* sender, Handler handler);
    // Ends the observer's observations of `name` (of every name when empty).
    void removeObserver(QObject* observer, const QString& name = QString());
    void post(const QString& name, QObject* object = nullptr,
              const QVariantMap& userInfo = QVariantMap());
    int observerCount(const QString& name) const;
    // Forgets every observation (between tests).
    void reset();

private:
    struct Observation {
        QPointer<QObject> observer;
        QString name;
        QPointer<QObject> sender;
        bool anySender = true;
        Handler handler;
        quint64 id = 0;
    };
    QList<Observation> m_observations;
    quint64 m_nextId = 1;
};

}  // namespace platform
