#include "ui/platform/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A paint device of 72 dots per inch, on which a point is exactly one pixel: fonts measured
// on it give their sizes in view units.
const QImage& unitDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int dotsPerMeter = static_cast<int>(std::lround(72.0 / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

}  // namespace

QString serifFamily() {
    return QStringLiteral("Liberation Serif");
}

bool loadBundledFonts() {
    static const bool loaded = [] {
        const int regular = QFontDatabase::addApplicationFont(
            QStringLiteral(":/fonts/LiberationSerif-Regular.ttf"));
        const int bold =
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSerif-Bold.ttf"));
        return regular >= 0 && bold >= 0;
    }();
    return loaded;
}

QFont serifFont(qreal size, bool bold) {
    QFont font(serifFamily());
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont widgetFont(const QFont& unitFont) {
    QFont font(unitFont);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(unitFont.pointSizeF()))));
    return font;
}

QFontMetricsF unitMetrics(const QFont& unitFont) {
    return QFontMetricsF(unitFont, &unitDevice());
}

QSizeF textSize(const QString& text, const QFont& unitFont) {
    const QFontMetricsF metrics = unitMetrics(unitFont);
    return QSizeF(metrics.horizontalAdvance(text), metrics.height());
}

QPainterPath textOutline(const QString& text, const QFont& unitFont) {
    QPainterPath outline;
    // Laid out for the unit device, on which a point is one view unit.
    outline.addText(0, 0, QFont(unitFont, &unitDevice()), text);
    return outline;
}

QRectF textInkRect(const QString& text, const QFont& unitFont) {
    const QRectF ink = textOutline(text, unitFont).boundingRect();
    const qreal descent = unitMetrics(unitFont).descent();
    return QRectF(ink.left(), descent - ink.bottom(), ink.width(), ink.height());
}

}  // namespace platform
