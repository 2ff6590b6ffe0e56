/*
 * Turns each drawing call into a DrawCall and appends it to the recording, with its geometry
 * already mapped through the current transform. Recording then filters the list by kind, keeping
 * the drawing order.
 */
#include "tests/ui/support/recording_canvas.h"

#include <QStringList>

#include <cmath>
#include <numbers>

#include "ui/platform/fonts.h"
#include "ui/platform/images.h"

qreal RecordingCanvas::angle() const {
    const QTransform& t = transform();
    // For a rotation m11 is the cosine and m12 the sine, so a quarter turn gives atan2(1, 0),
    // which is 90 degrees. Results run from -180 to 180.
    qreal degrees = std::atan2(t.m12(), t.m11()) * 180.0 / std::numbers::pi;
    // Rounding can leave a tiny angle after turning and turning back; snapping it to 0 lets tests
    // compare exactly.
    if (std::abs(degrees) < 1e-9) degrees = 0;
    return degrees;
}

void RecordingCanvas::fillPath(const QPainterPath& path, const QColor& color) {
    DrawCall call;
    call.kind = DrawCall::Kind::Fill;
    call.path = transform().map(path);
    call.bounds = call.path.boundingRect();
    call.color = color;
    m_recording.append(call);
}

void RecordingCanvas::strokePath(const QPainterPath& path, const QColor& color, qreal width,
                                 Qt::PenCapStyle cap) {
    DrawCall call;
    call.kind = DrawCall::Kind::Stroke;
    call.path = transform().map(path);
    call.bounds = call.path.boundingRect();
    call.color = color;
    // The width is kept as passed, unscaled by the transform, and the bounds are those of the bare
    // path without it.
    call.lineWidth = width;
    call.cap = cap;
    m_recording.append(call);
}

void RecordingCanvas::fillPathWithPattern(const QPainterPath& path, const platform::Image& tile) {
    DrawCall call;
    call.kind = DrawCall::Kind::Pattern;
    call.path = transform().map(path);
    call.bounds = call.path.boundingRect();
    call.image = tile.name();
    m_recording.append(call);
}

void RecordingCanvas::drawText(const QString& text, const QPointF& origin, const QFont& font,
                               const QColor& color) {
    DrawCall call;
    call.kind = DrawCall::Kind::Text;
    call.text = text;
    call.font = font;
    call.color = color;
    call.origin = transform().map(origin);
    call.angle = angle();
    // mapRect gives an upright rectangle, so a 40 x 10 text box under a quarter turn is recorded
    // as 10 x 40.
    call.bounds = transform().mapRect(QRectF(origin, platform::textSize(text, font)));
    m_recording.append(call);
}

// The source rectangle is not recorded, so a test can't tell a cropped image from a whole one.
void RecordingCanvas::drawImage(const platform::Image& image, const QRectF& target, const QRectF&) {
    DrawCall call;
    call.kind = DrawCall::Kind::Image;
    call.image = image.name();
    call.bounds = transform().mapRect(target);
    m_recording.append(call);
}

QList<DrawCall> Recording::callsOfKind(DrawCall::Kind kind) const {
    QList<DrawCall> found;
    for (const DrawCall& call : m_calls) {
        if (call.kind == kind) found.append(call);
    }
    return found;
}

QStringList Recording::textStrings() const {
    QStringList strings;
    for (const DrawCall& call : m_calls) {
        if (call.kind == DrawCall::Kind::Text) strings.append(call.text);
    }
    return strings;
}
