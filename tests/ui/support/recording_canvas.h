// A canvas that records what is drawn instead of painting it. Every call is kept in the
// view's y-up coordinates, after the transform in force (translations and rotations).
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "ui/platform/canvas.h"

struct DrawCall {
    enum class Kind { Fill, Stroke, Pattern, Text, Image };
    Kind kind = Kind::Fill;
    QPainterPath path;  // fills and strokes, in view coordinates
    QRectF bounds;      // the path's, the image target's or the text box's bounds
    QColor color;
    qreal lineWidth = 0;
    Qt::PenCapStyle cap = Qt::FlatCap;
    QString text;
    QFont font;
    QPointF origin;   // text: the mapped lower-left corner of its box
    qreal angle = 0;  // text: the rotation in force, degrees counter-clockwise
    QString image;    // images and patterns: the image's name
};

// The calls recorded, with a few ways to pick them out.
class Recording {
public:
    const QList<DrawCall>& calls() const { return m_calls; }
    QList<DrawCall> callsOfKind(DrawCall::Kind kind) const;
    QList<DrawCall> texts() const { return callsOfKind(DrawCall::Kind::Text); }
    QStringList textStrings() const;
    void append(const DrawCall& call) { m_calls.append(call); }

private:
    QList<DrawCall> m_calls;
};

class RecordingCanvas : public platform::Canvas {
public:
    explicit RecordingCanvas(qreal height) : platform::Canvas(nullptr, height) {}

    void fillPath(const QPainterPath& path, const QColor& color) override;
    void strokePath(const QPainterPath& path, const QColor& color, qreal width,
                    Qt::PenCapStyle cap) override;
    void fillPathWithPattern(const QPainterPath& path, const platform::Image& tile) override;
    void drawText(const QString& text, const QPointF& origin, const QFont& font,
                  const QColor& color) override;
    void drawImage(const platform::Image& image, const QRectF& target,
                   const QRectF& source = QRectF()) override;

    const Recording& recording() const { return m_recording; }
    const QList<DrawCall>& calls() const { return m_recording.calls(); }
    QList<DrawCall> callsOfKind(DrawCall::Kind kind) const { return m_recording.callsOfKind(kind); }
    QList<DrawCall> texts() const { return m_recording.texts(); }
    QStringList textStrings() const { return m_recording.textStrings(); }

private:
    qreal angle() const;
    Recording m_recording;
};
