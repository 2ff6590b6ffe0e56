/*
 * Turns Qt's paint and mouse events, which measure y downwards, into calls that measure it
 * upwards. paintEvent() builds a painter and a Canvas for the current height and hands them to the
 * virtual drawRect(); both end with the event, so an override must not keep the canvas. A left
 * press is converted and goes to mouseDown().
 */
#include "ui/platform/view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ui/platform/canvas.h"
#include "ui/platform/geometry.h"

namespace platform {

namespace {

// In a view 100 high, an event rectangle at y 10 and 20 high becomes one at y 70.
QRectF dirtyRect(const QPaintEvent* event, qreal height) {
    return frameForGeometry(QRectF(event->rect()), height);
}

}  // namespace

View::View(QWidget* parent) : QWidget(parent) {}

View::View(const QRectF& frame, QWidget* parent) : QWidget(parent) {
    setFrame(this, frame);
}

void View::drawRect(Canvas&, const QRectF&) {}

void View::mouseDown(const QPointF&, QMouseEvent* event) {
    event->ignore();
}

void View::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    Canvas canvas(&painter, height());
    drawRect(canvas, dirtyRect(event, height()));
}

void View::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Accepted before the call, so an override keeps the press without doing anything, while the
    // default mouseDown() can still ignore it.
    event->accept();
    mouseDown(toYUp(event->position(), height()), event);
}

Button::Button(QWidget* parent) : QAbstractButton(parent) {
    // Clicking the button leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

Button::Button(const QRectF& frame, QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setFrame(this, frame);
}

void Button::drawRect(Canvas&, const QRectF&) {}

void Button::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    Canvas canvas(&painter, height());
    drawRect(canvas, dirtyRect(event, height()));
}

}  // namespace platform
