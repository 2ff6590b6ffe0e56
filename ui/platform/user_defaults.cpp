/*
 * Answers reads from two maps in memory, stored values before registered ones, and writes each
 * change through to an INI file with QSettings. open() copies the file into m_stored, so later
 * reads do not go to the disk. A set or remove updates the map, the file, the bound controls and
 * then the listeners, in that order, so a receiver of didChange() finds the others already in
 * step. The typed readers start from objectForKey() and convert what it returns, since an INI file
 * gives many values back as strings.
 */
#include "ui/platform/user_defaults.h"

#include <QAbstractButton>
#include <QSettings>
#include <QSignalBlocker>

#include <cmath>

#include "ui/platform/paths.h"
#include "ui/platform/radio_matrix.h"

namespace platform {

bool variantToBool(const QVariant& value) {
    if (!value.isValid()) return false;
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("yes")) return true;
        if (text == QLatin1String("false") || text == QLatin1String("no")) return false;
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok && number != 0;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && number != 0;
}

int variantToInteger(const QVariant& value) {
    if (!value.isValid()) return 0;
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? 1 : 0;
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("yes")) return 1;
        if (text == QLatin1String("false") || text == QLatin1String("no")) return 0;
        bool ok = false;
        // Whole numbers are tried first; "2.7" fails here, is read as a double and is cut towards
        // zero to 2.
        const int whole = text.toInt(&ok);
        if (ok) return whole;
        const double number = text.toDouble(&ok);
        return ok && std::isfinite(number) ? static_cast<int>(number) : 0;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && std::isfinite(number) ? static_cast<int>(number) : 0;
}

// Never deleted, so no destructor runs at exit; nothing depends on one, because each write is
// synced at once.
UserDefaults& UserDefaults::standard() {
    static UserDefaults* defaults = new UserDefaults;  // lives for the whole process
    return *defaults;
}

UserDefaults::UserDefaults() {
    open();
}

UserDefaults::~UserDefaults() = default;

QString UserDefaults::storagePath() const {
    return configFolder() + QStringLiteral("/Trumpwell.conf");
}

// Rebuilds the settings object and m_stored only: registered defaults and bindings stay, and bound
// controls are not refreshed.
void UserDefaults::open() {
    m_settings = std::make_unique<QSettings>(storagePath(), QSettings::IniFormat);
    m_stored.clear();
    for (const QString& key : m_settings->allKeys()) m_stored.insert(key, m_settings->value(key));
    m_storageDamaged = m_settings->status() != QSettings::NoError;
}

void UserDefaults::reopenForTesting() {
    open();
}

// A key registered again takes the later value. Bound controls are refreshed because one without a
// stored value may now have another default to show; didChange() is not emitted.
void UserDefaults::registerDefaults(const QVariantMap& defaults) {
    for (auto it = defaults.constBegin(); it != defaults.constEnd(); ++it) {
        m_registered.insert(it.key(), it.value());
    }
    refreshBindings();
}

QVariant UserDefaults::objectForKey(const QString& key) const {
    // Presence decides, not the value: a stored false hides a registered true.
    const auto stored = m_stored.constFind(key);
    if (stored != m_stored.constEnd()) return *stored;
    return m_registered.value(key);
}

bool UserDefaults::boolForKey(const QString& key) const {
    return variantToBool(objectForKey(key));
}

int UserDefaults::integerForKey(const QString& key) const {
    return variantToInteger(objectForKey(key));
}

double UserDefaults::doubleForKey(const QString& key) const {
    const QVariant value = objectForKey(key);
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? 1 : 0;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : 0;
}

QString UserDefaults::stringForKey(const QString& key) const {
    const QVariant value = objectForKey(key);
    return value.canConvert<QString>() ? value.toString() : QString();
}

void UserDefaults::setObject(const QString& key, const QVariant& value) {
    if (!value.isValid()) {
        removeObject(key);
        return;
    }
    // The map must hold the new value before refreshKey() runs, because the bound controls read it
    // back from there.
    m_stored.insert(key, value);
    m_settings->setValue(key, value);
    m_settings->sync();
    refreshKey(key);
    emit didChange(key);
}

// Bound controls fall back to the registered default. didChange() is emitted even when nothing was
// stored for the key.
void UserDefaults::removeObject(const QString& key) {
    m_stored.remove(key);
    m_settings->remove(key);
    m_settings->sync();
    refreshKey(key);
    emit didChange(key);
}

void UserDefaults::bindCheckbox(const QString& key, QAbstractButton* checkbox) {
    if (!checkbox) return;
    // The lambda holds a bare pointer; refreshKey() does not call it once the QPointer kept beside
    // it in the Binding is null.
    bind(key, checkbox, [this, key, checkbox] { checkbox->setChecked(boolForKey(key)); });
}

void UserDefaults::bindRadioMatrix(const QString& key, RadioMatrix* matrix) {
    if (!matrix) return;
    bind(key, matrix, [this, key, matrix] { matrix->selectValue(integerForKey(key)); });
}

void UserDefaults::bind(const QString& key, QObject* control, std::function<void()> refresh) {
    if (!control || !refresh) return;
    m_bindings[key].append(Binding{control, refresh});
    // Blocked so that the first display is not taken for a user's choice and stored by the
    // control's action.
    const QSignalBlocker blocker(control);
    refresh();
}

void UserDefaults::refreshKey(const QString& key) {
    auto found = m_bindings.find(key);
    if (found == m_bindings.end()) return;
    QList<Binding>& bindings = found.value();
    bindings.removeIf([](const Binding& binding) { return binding.control.isNull(); });
    const QList<Binding> current = bindings;  // a refresh may bind or unbind
    for (const Binding& binding : current) {
        // Checked again despite the pruning above, since an earlier refresh in this loop may have
        // destroyed the control.
        if (!binding.control) continue;
        const QSignalBlocker blocker(binding.control.data());
        binding.refresh();
    }
}

void UserDefaults::refreshBindings() {
    // A copy of the keys, because a refresh may bind a new key and change the map during the loop.
    const QStringList keys = m_bindings.keys();
    for (const QString& key : keys) refreshKey(key);
}

void UserDefaults::resetForTesting() {
    m_registered.clear();
    m_bindings.clear();
    // Opened before clearing, so that the file emptied is the one at the current path, not the one
    // used until now.
    open();
    m_settings->clear();
    m_settings->sync();
    // Clearing the QSettings does not touch the copy open() has just made, so that is emptied too.
    m_stored.clear();
    // The file is now empty, whatever the opening found in it.
    m_storageDamaged = false;
}

}  // namespace platform
