/*
 * Converts between y-up frames and Qt's y-down geometry and keeps widgets at their frames.
 * setFrame() stores the frame on the widget as a dynamic property, and one shared event filter
 * works the geometry out again from it when the parent is resized or replaced. The stored frame is
 * never rounded, so repeated resizes do not add up rounding errors. Widgets without a stored frame
 * keep the geometry Qt gave them.
 */
#include "ui/platform/geometry.h"

#include <QEvent>
#include <QWidget>

#include <cmath>

namespace platform {

namespace {

constexpr const char* kFrameProperty = "platform.frame";

// Re-applies the y-up frames of a parent's children when the parent is resized, and a
// widget's own frame when it gets another parent.
class FrameKeeper : public QObject {
public:
    // Created on first use and never deleted, so the filter outlives the widgets it watches, even
    // those destroyed late at exit.
    static FrameKeeper& instance() {
        static FrameKeeper* keeper = new FrameKeeper;
        return *keeper;
    }

    void watch(QWidget* widget) {
        // Removing before installing keeps a single registration however often setFrame() runs on
        // the same widget. The parent is watched too, because its Resize event is delivered to it
        // and not to the children.
        widget->removeEventFilter(this);
        widget->installEventFilter(this);
        if (QWidget* parent = widget->parentWidget()) {
            parent->removeEventFilter(this);
            parent->installEventFilter(this);
        }
    }

    static void apply(QWidget* widget) {
        const QVariant stored = widget->property(kFrameProperty);
        // The filter calls this for each child widget of a resized parent, so children that never
        // went through setFrame() must pass untouched.
        if (!stored.isValid()) return;
        const qreal parentHeight =
            widget->parentWidget() ? widget->parentWidget()->height() : widget->height();
        widget->setGeometry(geometryForFrame(stored.toRectF(), parentHeight));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        if (event->type() == QEvent::Resize) {
            for (QObject* child : widget->children()) {
                if (auto* childWidget = qobject_cast<QWidget*>(child)) apply(childWidget);
            }
        } else if (event->type() == QEvent::ParentChange &&
                   widget->property(kFrameProperty).isValid()) {
            // The new parent needs the filter as well, and its height may differ, so the geometry
            // is worked out again.
            watch(widget);
            apply(widget);
        }
        // The event is only observed; returning false lets the widget handle it as usual.
        return false;
    }
};

}  // namespace

QRect geometryForFrame(const QRectF& frame, qreal parentHeight) {
    const qreal top = parentHeight - frame.y() - frame.height();
    // The edges are rounded, not the size, so frames that share an edge also share a pixel edge.
    // With x = 10.4 and width 20.4, left is 10 and right is 31 (from 30.8), giving a width of 21;
    // a neighbour starting at 30.8 begins at pixel 31 with no gap.
    const int left = static_cast<int>(std::lround(frame.x()));
    const int topPixel = static_cast<int>(std::lround(top));
    const int right = static_cast<int>(std::lround(frame.x() + frame.width()));
    const int bottom = static_cast<int>(std::lround(top + frame.height()));
    return QRect(left, topPixel, right - left, bottom - topPixel);
}

QRectF frameForGeometry(const QRectF& geometry, qreal parentHeight) {
    return QRectF(geometry.x(), parentHeight - geometry.y() - geometry.height(), geometry.width(),
                  geometry.height());
}

QPointF toYUp(const QPointF& point, qreal height) {
    return QPointF(point.x(), height - point.y());
}

void setFrame(QWidget* widget, const QRectF& frame) {
    if (!widget) return;
    widget->setProperty(kFrameProperty, frame);
    FrameKeeper::instance().watch(widget);
    FrameKeeper::apply(widget);
}

QRectF frame(const QWidget* widget) {
    if (!widget) return {};
    const QVariant stored = widget->property(kFrameProperty);
    if (stored.isValid()) return stored.toRectF();
    const qreal parentHeight =
        widget->parentWidget() ? widget->parentWidget()->height() : widget->height();
    return frameForGeometry(QRectF(widget->geometry()), parentHeight);
}

void setFrameOrigin(QWidget* widget, const QPointF& origin) {
    // frame() gives the unrounded stored frame, so a fractional size survives any number of moves.
    QRectF moved = frame(widget);
    moved.moveTopLeft(origin);  // QRectF's "top-left" is (x, y): the y-up lower-left corner
    setFrame(widget, moved);
}

void addSubview(QWidget* parent, QWidget* child) {
    if (!parent || !child) return;
    if (child->parentWidget() != parent) child->setParent(parent);
    child->raise();
    // Needed after setParent(), which hides the widget.
    child->show();
    FrameKeeper::apply(child);
}

void addSubviewBelow(QWidget* parent, QWidget* child, QWidget* sibling) {
    if (!parent || !child) return;
    if (child->parentWidget() != parent) child->setParent(parent);
    // stackUnder() works only between widgets of one parent; with a null or foreign sibling the
    // child goes on top instead.
    if (sibling && sibling->parentWidget() == parent) {
        child->stackUnder(sibling);
    } else {
        child->raise();
    }
    child->show();
    FrameKeeper::apply(child);
}

}  // namespace platform
