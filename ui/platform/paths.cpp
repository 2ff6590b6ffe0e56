/*
 * Builds the settings and data folder paths from the user's standard locations, creating only the
 * data folder.
 */
#include "ui/platform/paths.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {

const QString kFolderName = QStringLiteral("Trumpwell");

}  // namespace

QString configFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + kFolderName;
}

QString applicationSupportFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Without a base location the joined path would start at the root, as "/Trumpwell".
    if (base.isEmpty()) return QString();
    const QString folder = base + QLatin1Char('/') + kFolderName;
    if (!QDir().mkpath(folder)) return QString();
    return folder;
}

}  // namespace platform
