/*
 * Finds images by name in the resources and draws them the same way whether they are vector or
 * raster. Image::named() fills a process-wide cache, and copies of an image share one SVG
 * renderer. draw() maps a part of the image onto a target rectangle, and render() uses it to paint
 * into a new bitmap. An image with neither source is null and draws nothing.
 */
#include "ui/platform/images.h"

#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initializeBundledResources() {
    Q_INIT_RESOURCE(resources);
}

namespace platform {

void initializeResources() {
    // The static's initializer runs on the first call only, so any entry point may call this
    // freely.
    static const bool done = [] {
        initializeBundledResources();
        return true;
    }();
    (void)done;
}

Image Image::named(const QString& name) {
    initializeResources();
    static auto* cache = new QHash<QString, Image>;  // kept for the life of the process
    // The key is the name as given, so "chicagoScore2" and "chicagoScore2.png" take one entry
    // each.
    const auto cached = cache->constFind(name);
    if (cached != cache->constEnd()) return *cached;

    Image image;
    image.m_name = name;
    const QString base =
        name.contains(QLatin1Char('.')) ? QFileInfo(name).completeBaseName() : name;
    const QString svgPath = QStringLiteral(":/images/%1.svg").arg(base);
    const QString pngPath = QStringLiteral(":/images/%1.png").arg(base);
    // Vector art wins when both files exist; the PNG is read only when there is no SVG.
    if (QFileInfo::exists(svgPath)) {
        auto renderer = std::make_shared<QSvgRenderer>(svgPath);
        if (renderer->isValid()) image.m_svg = std::move(renderer);
    } else if (QFileInfo::exists(pngPath)) {
        image.m_raster = QImage(pngPath);
    }
    // Null images are not kept, so a missing name is looked up again on each call.
    if (!image.isNull()) cache->insert(name, image);
    return image;
}

QSizeF Image::size() const {
    if (m_svg) return m_svg->viewBoxF().size();
    return QSizeF(m_raster.size());
}

void Image::draw(QPainter& painter, const QRectF& target, const QRectF& source) const {
    if (isNull() || target.isEmpty()) return;
    const QRectF whole(QPointF(0, 0), size());
    const QRectF part = source.isEmpty() ? whole : source;
    if (m_svg) {
        // Map the part of the view box onto the target, clipped to the target.
        painter.save();
        // The renderer paints the whole image, so without the clip the area outside the part would
        // spill around the target.
        painter.setClipRect(target, Qt::IntersectClip);
        const qreal sx = target.width() / part.width();
        const qreal sy = target.height() / part.height();
        // Places the whole image so that the part lands on the target. For part (10, 0, 20, 40) of
        // a 40 x 40 view box and target (100, 0, 40, 80), both scales are 2 and bounds is (80, 0,
        // 80, 80); the part's left edge falls at 80 + 10 * 2 = 100.
        const QRectF bounds(target.x() - part.x() * sx, target.y() - part.y() * sy,
                            whole.width() * sx, whole.height() * sy);
        m_svg->render(&painter, bounds);
        painter.restore();
    } else {
        painter.drawImage(target, m_raster, part);
    }
}

QImage Image::render(const QSize& pixelSize) const {
    QSize size = pixelSize;
    if (size.isEmpty()) {
        const QSizeF intrinsic = this->size();
        // Rounded up so that a fractional size keeps its last partial pixel: 40.2 gives 41.
        size = QSize(static_cast<int>(std::ceil(intrinsic.width())),
                     static_cast<int>(std::ceil(intrinsic.height())));
    }
    if (isNull() || size.isEmpty()) return QImage();
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is blended onto it.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return result;
}

}  // namespace platform
