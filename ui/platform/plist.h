// XML property lists (the standard "plist 1.0" format), read and written.
//
// Values map onto QVariant: dict - QVariantMap, array - QVariantList, string - QString,
// integer - qlonglong, real - double, true/false - bool, data - QByteArray,
// date - QDateTime (UTC).
//
// Reading is lenient about form (no XML declaration or DOCTYPE, a bare value without the
// <plist> element, white space around numbers) and strict about content: anything it cannot
// make sense of is an error, never a half-read value. Writing is atomic (a temporary file
// renamed into place), and creates missing parent folders.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace platform::plist {

// The value of a property list, or an invalid QVariant with `error` set.
QVariant parse(const QByteArray& xml, QString* error = nullptr);
QVariant read(const QString& path, QString* error = nullptr);

// The property list of a value; values of other types are written as strings.
QByteArray serialize(const QVariant& value);
// Writes the property list atomically; false with `error` set when it could not be written.
bool write(const QString& path, const QVariant& value, QString* error = nullptr);

}  // namespace platform::plist
