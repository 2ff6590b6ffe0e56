// Fonts in view units.
//
// The table sizes its text in points of the view's coordinates ("Times New Roman" 20). We
// ship Liberation Serif, metric-compatible with Times New Roman and holding the suit glyphs,
// so every machine renders alike. A font made here carries its size in view units as its
// point size; Canvas draws and measures it at exactly that many units, whatever the screen's
// DPI and at any scale of the table: the canvas fills the text's outline, so a text keeps its
// exact place and extent on a card however small the window. For a Qt widget's own text
// (labels, fields), use widgetFont().
#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QFontMetricsF;

namespace platform {

// The family that stands for "Times New Roman": "Liberation Serif".
QString serifFamily();

// Registers the bundled fonts with the application (once; later calls do nothing).
// Returns false when the bundled font could not be loaded.
bool loadBundledFonts();

// The serif font at `size` view units.
QFont serifFont(qreal size, bool bold = false);
// The font for a Qt widget inside the table's content views (where one unit is one pixel):
// the same face with a pixel size.
QFont widgetFont(const QFont& unitFont);

// Metrics of a unit font, in view units.
QFontMetricsF unitMetrics(const QFont& unitFont);
// Size of a text drawn in a unit font: its advance and its line height, in view units.
QSizeF textSize(const QString& text, const QFont& unitFont);
// The outline of a text in a unit font, in view units, laid out y-down with its baseline at
// y = 0 (as QPainterPath::addText lays it).
QPainterPath textOutline(const QString& text, const QFont& unitFont);
// Where a text's ink lies, y-up, from the lower-left corner of its box (the origin that
// Canvas::drawText takes).
QRectF textInkRect(const QString& text, const QFont& unitFont);

}  // namespace platform
