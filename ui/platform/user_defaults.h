// User defaults: the program's settings.
//
// Registered defaults live in memory (registerDefaults(), at every start-up); values the
// program sets are stored at once in the XDG config folder, "Trumpwell/Trumpwell.conf". A
// read answers the stored value, else the registered one, else nothing (false, 0, "").
// Booleans and integers read each other both ways: a stored true reads as 1, a stored 2 as
// true. Every set or remove emits didChange() before it returns.
//
// Bindings keep controls in step with their defaults: a bound checkbox or radio matrix shows
// its key's value when bound and again after every change of the key (its signals blocked
// meanwhile, so no action runs). A binding only shows the value: the control's action
// stores what the user chose.
#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

class QAbstractButton;
class QSettings;

namespace platform {

class RadioMatrix;

class UserDefaults : public QObject {
    Q_OBJECT

public:
    static UserDefaults& standard();

    // Adds to the registered defaults (in memory, never stored).
    void registerDefaults(const QVariantMap& defaults);
    QVariantMap registeredDefaults() const { return m_registered; }

    // The stored value, else the registered one, else an invalid QVariant.
    QVariant objectForKey(const QString& key) const;
    bool boolForKey(const QString& key) const;
    int integerForKey(const QString& key) const;
    double doubleForKey(const QString& key) const;
    QString stringForKey(const QString& key) const;
    // True when the program has stored a value for the key (registered ones do not count).
    bool hasStoredValue(const QString& key) const { return m_stored.contains(key); }

    void setObject(const QString& key, const QVariant& value);
    void setBool(const QString& key, bool value) { setObject(key, value); }
    void setInteger(const QString& key, int value) { setObject(key, value); }
    void setDouble(const QString& key, double value) { setObject(key, value); }
    void setString(const QString& key, const QString& value) { setObject(key, value); }
    void removeObject(const QString& key);

    // Bindings. A checkbox shows boolForKey(); a radio matrix selects the cell of
    // integerForKey() = row x columns + column (no cell for a value outside the matrix).
    void bindCheckbox(const QString& key, QAbstractButton* checkbox);
    void bindRadioMatrix(const QString& key, RadioMatrix* matrix);
    // Any other control: `refresh` runs now and after each change of the key, with the
    // control's signals blocked; the binding ends when the control is destroyed.
    void bind(const QString& key, QObject* control, std::function<void()> refresh);
    void refreshBindings();

    // The file the values are stored in.
    QString storagePath() const;
    // True when the stored file could not be read in full at the last opening (malformed, or
    // not readable): what it held that was not read answers its registered default.
    bool storageDamaged() const { return m_storageDamaged; }
    // Tests: reopens the storage as it stands on disk, as at a new start of the program.
    void reopenForTesting();
    // Tests: reopens the storage (the XDG folders may have changed) and forgets the
    // registered values, the stored ones (emptying the file) and the bindings.
    void resetForTesting();

signals:
    // Sent synchronously after every change of a value.
    void didChange(const QString& key);

private:
    UserDefaults();
    ~UserDefaults() override;
    void open();
    void refreshKey(const QString& key);

    struct Binding {
        QPointer<QObject> control;
        std::function<void()> refresh;
    };

    QVariantMap m_registered;
    QVariantMap m_stored;
    std::unique_ptr<QSettings> m_settings;
    bool m_storageDamaged = false;
    QMap<QString, QList<Binding>> m_bindings;
};

// Readings of a stored value as the other type (exposed for tests).
bool variantToBool(const QVariant& value);
int variantToInteger(const QVariant& value);

}  // namespace platform
