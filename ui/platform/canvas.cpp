#include "ui/platform/canvas.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "ui/platform/fonts.h"
#include "ui/platform/images.h"

namespace platform {

namespace {

qreal g_defaultLineWidth = 1;
Qt::PenCapStyle g_defaultLineCap = Qt::FlatCap;

// The scale of a transform (how many device pixels one unit covers).
qreal scaleOf(const QTransform& transform) {
    return std::sqrt(std::abs(transform.determinant()));
}

}  // namespace

Canvas::Canvas(QPainter* painter, qreal height) : m_painter(painter), m_height(height) {
    m_base = QTransform(1, 0, 0, -1, 0, height);
    if (m_painter) {
        m_base *= m_painter->worldTransform();
        m_painter->save();
        m_painter->setRenderHint(QPainter::Antialiasing);
        m_painter->setRenderHint(QPainter::TextAntialiasing);
        m_painter->setRenderHint(QPainter::SmoothPixmapTransform);
    }
}

Canvas::~Canvas() {
    if (m_painter) m_painter->restore();
}

void Canvas::save() {
    m_saved.push_back(State{m_transform, m_alpha});
}

void Canvas::restore() {
    if (m_saved.isEmpty()) return;
    const State state = m_saved.takeLast();
    m_transform = state.transform;
    setAlpha(state.alpha);
}

void Canvas::translate(qreal dx, qreal dy) {
    m_transform.translate(dx, dy);
}
void Canvas::rotate(qreal degrees) {
    m_transform.rotate(degrees);
}
void Canvas::scale(qreal sx, qreal sy) {
    m_transform.scale(sx, sy);
}

void Canvas::setAlpha(qreal alpha) {
    m_alpha = std::clamp(alpha, 0.0, 1.0);
    if (m_painter) m_painter->setOpacity(m_alpha);
}

void Canvas::setDefaultLineWidth(qreal width) {
    g_defaultLineWidth = width;
}
qreal Canvas::defaultLineWidth() {
    return g_defaultLineWidth;
}
void Canvas::setDefaultLineCap(Qt::PenCapStyle cap) {
    g_defaultLineCap = cap;
}
Qt::PenCapStyle Canvas::defaultLineCap() {
    return g_defaultLineCap;
}

void Canvas::resetDefaults() {
    g_defaultLineWidth = 1;
    g_defaultLineCap = Qt::FlatCap;
}

void Canvas::applyTransform(const QTransform& local) const {
    m_painter->setWorldTransform(local * m_transform * m_base);
}

void Canvas::fillPath(const QPainterPath& path, const QColor& color) {
    if (!m_painter) return;
    applyTransform(QTransform());
    m_painter->fillPath(path, color);
}

void Canvas::strokePath(const QPainterPath& path, const QColor& color, qreal width,
                        Qt::PenCapStyle cap) {
    if (!m_painter) return;
    applyTransform(QTransform());
    QPen pen(color, width, Qt::SolidLine, cap, Qt::MiterJoin);
    m_painter->strokePath(path, pen);
}

void Canvas::fillPathWithPattern(const QPainterPath& path, const Image& tile) {
    if (!m_painter || tile.isNull()) return;
    applyTransform(QTransform());
    // Render the tile at the pixel density it will be shown at, so it stays sharp.
    const qreal density = std::max<qreal>(1, scaleOf(m_painter->worldTransform()));
    const QSizeF units = tile.size();
    const QSize pixels(std::max(1, static_cast<int>(std::lround(units.width() * density))),
                       std::max(1, static_cast<int>(std::lround(units.height() * density))));
    QBrush brush(tile.render(pixels));
    // Upright tiles, one tile per `units`, anchored at the path's upper-left corner.
    const QRectF bounds = path.boundingRect();
    QTransform brushTransform;
    brushTransform.translate(bounds.left(), bounds.bottom());
    brushTransform.scale(units.width() / pixels.width(), -units.height() / pixels.height());
    brush.setTransform(brushTransform);
    m_painter->fillPath(path, brush);
}

void Canvas::drawText(const QString& text, const QPointF& origin, const QFont& font,
                      const QColor& color) {
    if (!m_painter || text.isEmpty()) return;
    // The outline is filled, so the text scales exactly with the view: no glyph grows or
    // shifts by a pixel's rounding when the table is drawn small.
    QTransform local;
    local.translate(origin.x(), origin.y());
    local.scale(1, -1);
    // `origin` is the bottom of the text's box, which lies `descent` below the baseline.
    local.translate(0, -unitMetrics(font).descent());
    applyTransform(local);
    // On paper (a picture played onto the printer, or a PDF) the text is set as text, so that
    // it stays text on the page: the font's points are view units, whatever the device.
    QPaintEngine* engine = m_painter->paintEngine();
    const bool paper = engine && (engine->type() == QPaintEngine::Picture ||
                                  engine->type() == QPaintEngine::Pdf);
    if (paper && engine->paintDevice()) {
        const qreal unitsPerPoint = 72.0 / engine->paintDevice()->logicalDpiY();
        m_painter->scale(unitsPerPoint, unitsPerPoint);
        m_painter->setFont(font);
        m_painter->setPen(color);
        m_painter->drawText(QPointF(0, 0), text);
        return;
    }
    m_painter->fillPath(textOutline(text, font), color);
}

void Canvas::drawImage(const Image& image, const QRectF& target, const QRectF& source) {
    if (!m_painter || image.isNull()) return;
    QTransform local;
    local.translate(target.x(), target.y() + target.height());
    local.scale(1, -1);
    applyTransform(local);
    image.draw(*m_painter, QRectF(0, 0, target.width(), target.height()), source);
}

void Canvas::strokePath(const QPainterPath& path, const QColor& color) {
    strokePath(path, color, g_defaultLineWidth, g_defaultLineCap);
}

void Canvas::fillRect(const QRectF& rect, const QColor& color) {
    QPainterPath path;
    path.addRect(rect);
    fillPath(path, color);
}

void Canvas::strokeRect(const QRectF& rect, const QColor& color) {
    QPainterPath path;
    path.addRect(rect);
    strokePath(path, color);
}

void Canvas::strokeLine(const QPointF& from, const QPointF& to, const QColor& color, qreal width) {
    QPainterPath path(from);
    path.lineTo(to);
    strokePath(path, color, width, g_defaultLineCap);
}

void Canvas::frameRect(const QRectF& rect, qreal width, const QColor& color) {
    if (rect.isEmpty() || width <= 0) return;
    QPainterPath frame;
    frame.setFillRule(Qt::OddEvenFill);
    frame.addRect(rect);
    const QRectF inner = rect.adjusted(width, width, -width, -width);
    if (inner.isValid() && !inner.isEmpty()) frame.addRect(inner);
    fillPath(frame, color);
}

void Canvas::appendRoundedRect(QPainterPath& path, const QRectF& rect, qreal radius) {
    if (rect.isEmpty()) return;
    if (radius <= 0) {
        path.addRect(rect);
        return;
    }
    const qreal r = std::min(radius, std::min(rect.width(), rect.height()) / 2);
    const qreal left = rect.left();
    const qreal right = rect.right();
    const qreal bottom = rect.top();  // y-up: QRectF's top() is the lowest y
    const qreal top = rect.bottom();
    // Start at the middle of the top edge and go counter-clockwise: top-left, bottom-left,
    // bottom-right, top-right, each corner an arc tangent to its two edges. QPainterPath
    // measures angles for a y-down plane, so in our y-up plane they run negated.
    path.moveTo((left + right) / 2, top);
    path.arcTo(QRectF(left, top - 2 * r, 2 * r, 2 * r), -90, -90);
    path.arcTo(QRectF(left, bottom, 2 * r, 2 * r), -180, -90);
    path.arcTo(QRectF(right - 2 * r, bottom, 2 * r, 2 * r), -270, -90);
    path.arcTo(QRectF(right - 2 * r, top - 2 * r, 2 * r, 2 * r), 0, -90);
    path.closeSubpath();
}

QPainterPath Canvas::roundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    appendRoundedRect(path, rect, radius);
    return path;
}

}  // namespace platform
