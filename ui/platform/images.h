// Named images of the application's resources.
//
// Image::named("CardBackPattern") finds ":/images/CardBackPattern.svg" (or .png); a name given
// with an extension ("chicagoScore2.png") is looked up by its base name too, so either form
// of a name finds the image. Images are drawn from vector art where we have it, so they stay
// sharp at any scale of the table.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;
class QSvgRenderer;

namespace platform {

// Makes the bundled resources available (needed once, before any resource is read; the
// platform's own entry points call it).
void initializeResources();

class Image {
public:
    Image() = default;
    // The resource image of that name, or a null image when there is none.
    static Image named(const QString& name);

    bool isNull() const { return !m_svg && m_raster.isNull(); }
    const QString& name() const { return m_name; }
    // Intrinsic size in view units.
    QSizeF size() const;

    // Draws the part `source` of the image (in the image's own y-down units; empty means the
    // whole image) into `target`, in the painter's current coordinates.
    void draw(QPainter& painter, const QRectF& target, const QRectF& source = QRectF()) const;
    // The image rendered at a pixel size (its intrinsic size when empty).
    QImage render(const QSize& pixelSize = QSize()) const;

private:
    QString m_name;
    std::shared_ptr<QSvgRenderer> m_svg;
    QImage m_raster;
};

}  // namespace platform
