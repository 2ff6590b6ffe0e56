// Readable gtest output for the Qt values the interface tests compare.
#pragma once

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <ostream>

// These overloads sit in the global namespace beside Qt's types, where gtest finds them by
// argument-dependent lookup. They must be visible before the assertions that use them.
inline void PrintTo(const QString& value, std::ostream* out) {
    *out << '"' << value.toStdString() << '"';
}
// The separator closes one quote and opens the next: a and b print as ["a", "b"]. An empty list
// prints as [""], just like a list of one empty string.
inline void PrintTo(const QStringList& value, std::ostream* out) {
    *out << '[' << value.join(QStringLiteral("\", \"")).prepend('"').append('"').toStdString()
         << ']';
}
inline void PrintTo(const QPoint& p, std::ostream* out) {
    *out << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QPointF& p, std::ostream* out) {
    *out << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QSize& s, std::ostream* out) {
    *out << s.width() << " x " << s.height();
}
inline void PrintTo(const QSizeF& s, std::ostream* out) {
    *out << s.width() << " x " << s.height();
}
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << '(' << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ')';
}
inline void PrintTo(const QRectF& r, std::ostream* out) {
    *out << '(' << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ')';
}
// Alpha comes first, so opaque red prints as #ffff0000 and colours that differ only in opacity
// stay distinct.
inline void PrintTo(const QColor& c, std::ostream* out) {
    *out << c.name(QColor::HexArgb).toStdString();
}
