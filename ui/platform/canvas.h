// Drawing with the origin at the view's lower-left corner and y growing upwards.
//
// A Canvas wraps a QPainter in y-up view coordinates: positive angles turn counter-clockwise,
// so translate(0, 160) then rotate(-90) lays a 97 x 160 card on its side in the top of a
// 160 x 160 view. Text and images stand upright: drawText() takes the lower-left corner of
// the text's box (not its baseline), drawImage() the y-up rectangle to fill.
//
// The line width and cap used by strokes without an explicit width are process-wide
// defaults: a view that sets them for its later drawing affects every later stroke that
// uses the defaults, in any view.
//
// Every drawing operation goes through five virtual primitives, so a test can record the
// calls (in y-up view coordinates) instead of painting.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QString>
#include <QTransform>
#include <QVector>

class QPainter;

namespace platform {

class Image;

class Canvas {
public:
    // A canvas over `painter`, whose drawing area (from the painter's current origin) is
    // `height` units high. A null painter draws nothing (subclasses record instead).
    Canvas(QPainter* painter, qreal height);
    virtual ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // ---- The coordinate system (saved and restored with the graphics state) ----
    void save();
    void restore();
    void translate(qreal dx, qreal dy);
    void rotate(qreal degrees);  // counter-clockwise for positive angles
    void scale(qreal sx, qreal sy);
    // Local coordinates to the view's y-up coordinates.
    const QTransform& transform() const { return m_transform; }
    qreal height() const { return m_height; }

    // ---- Opacity of later drawing (saved and restored with the graphics state) ----
    void setAlpha(qreal alpha);
    qreal alpha() const { return m_alpha; }

    // ---- Process-wide stroke defaults ----
    static void setDefaultLineWidth(qreal width);
    static qreal defaultLineWidth();
    static void setDefaultLineCap(Qt::PenCapStyle cap);
    static Qt::PenCapStyle defaultLineCap();
    static void resetDefaults();  // width 1, flat cap

    // ---- Primitives (local coordinates) ----
    virtual void fillPath(const QPainterPath& path, const QColor& color);
    // Strokes with the given width and cap.
    virtual void strokePath(const QPainterPath& path, const QColor& color, qreal width,
                            Qt::PenCapStyle cap);
    // Fills with the image repeated as a pattern, anchored at the path's upper-left corner.
    virtual void fillPathWithPattern(const QPainterPath& path, const Image& tile);
    // Draws text with the lower-left corner of its box at `origin`; the font's point size
    // is in view units (see fonts.h).
    virtual void drawText(const QString& text, const QPointF& origin, const QFont& font,
                          const QColor& color);
    // Draws the image (or its part `source`, in the image's own y-down units) into `target`.
    virtual void drawImage(const Image& image, const QRectF& target,
                           const QRectF& source = QRectF());

    // ---- Conveniences built on the primitives ----
    void strokePath(const QPainterPath& path, const QColor& color);  // with the defaults
    void fillRect(const QRectF& rect, const QColor& color);
    void strokeRect(const QRectF& rect, const QColor& color);  // with the defaults
    void strokeLine(const QPointF& from, const QPointF& to, const QColor& color, qreal width);
    // A frame `width` wide along the inside of the rectangle's edge.
    void frameRect(const QRectF& rect, qreal width, const QColor& color);

    // A rounded rectangle: an empty rectangle adds nothing;
    // a radius of 0 or less adds a plain rectangle; otherwise the radius is cut to half the
    // smaller side and the path runs from the middle of the top edge through arcs at the
    // top-left, bottom-left, bottom-right and top-right corners, then closes.
    static void appendRoundedRect(QPainterPath& path, const QRectF& rect, qreal radius);
    static QPainterPath roundedRect(const QRectF& rect, qreal radius);

protected:
    QPainter* painter() const { return m_painter; }

private:
    struct State {
        QTransform transform;
        qreal alpha = 1;
    };
    void applyTransform(const QTransform& local) const;

    QPainter* m_painter = nullptr;
    qreal m_height = 0;
    QTransform m_base;  // the y-up view coordinates onto the painter's coordinates
    QTransform m_transform;
    qreal m_alpha = 1;
    QVector<State> m_saved;
};

}  // namespace platform
