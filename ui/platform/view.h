// Views and buttons that draw themselves in y-up coordinates.
//
// Subclass View (or Button for a clickable control) and override drawRect(): the canvas's
// origin is the lower-left corner of the view, y grows upwards, and bounds() is
// (0, 0, width, height). Place children with setFrame() of geometry.h. A view draws nothing
// of its own by default and is transparent where it does not draw.
//
//   class WhiteBackgroundView : public platform::View {
//       void drawRect(platform::Canvas& canvas, const QRectF& dirty) override {
//           canvas.fillRect(dirty, Qt::white);
//       }
//   };
#pragma once

#include <QAbstractButton>
#include <QRectF>
#include <QWidget>

namespace platform {

class Canvas;

class View : public QWidget {
    Q_OBJECT

public:
    explicit View(QWidget* parent = nullptr);
    // A view placed at a y-up frame in its parent.
    View(const QRectF& frame, QWidget* parent);

    QRectF bounds() const { return QRectF(0, 0, width(), height()); }
    void setNeedsDisplay() { update(); }

    // Draws the view; `dirty` is the y-up rectangle to redraw.
    virtual void drawRect(Canvas& canvas, const QRectF& dirty);
    // A press of the left mouse button at a y-up point. The default passes the click on to
    // the parent view.
    virtual void mouseDown(const QPointF& point, QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// A push button that draws itself. Its "action" is the clicked() signal; isHighlighted()
// tells whether it is being pressed.
class Button : public QAbstractButton {
    Q_OBJECT

public:
    explicit Button(QWidget* parent = nullptr);
    Button(const QRectF& frame, QWidget* parent);

    QRectF bounds() const { return QRectF(0, 0, width(), height()); }
    bool isHighlighted() const { return isDown(); }
    void setNeedsDisplay() { update(); }

    virtual void drawRect(Canvas& canvas, const QRectF& dirty);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
