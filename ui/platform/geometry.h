// y-up frames for widgets, and the order of sibling views.
//
// The table places every view by a frame (x, y, width, height) in its superview's
// coordinates with the origin at the lower-left corner and y growing upwards. setFrame()
// takes such a frame, maps it to Qt's y-down geometry and keeps it there when the parent is
// resized (the frame stays anchored to the parent's lower-left corner). Use it for every
// child of a drawn view, whatever its class.
#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>

class QWidget;

namespace platform {

// Qt geometry for a y-up frame inside a parent of the given height (rounded to pixels).
QRect geometryForFrame(const QRectF& frame, qreal parentHeight);
// The y-up frame of a Qt geometry inside a parent of the given height.
QRectF frameForGeometry(const QRectF& geometry, qreal parentHeight);
// A point in a widget's own y-down coordinates, as y-up coordinates of that widget.
QPointF toYUp(const QPointF& point, qreal height);

// Places `widget` at `frame` (y-up, in its parent's coordinates) and keeps it there when the
// parent is resized or the widget is given another parent.
void setFrame(QWidget* widget, const QRectF& frame);
// The frame last given to setFrame() (exactly, before rounding), or the frame of the
// widget's current geometry when it never had one.
QRectF frame(const QWidget* widget);
// Moves the widget's origin (its lower-left corner) and keeps its size.
void setFrameOrigin(QWidget* widget, const QPointF& origin);

// Adds `child` to `parent` on top of its siblings and shows it.
void addSubview(QWidget* parent, QWidget* child);
// Adds `child` to `parent` just beneath `sibling` and shows it.
void addSubviewBelow(QWidget* parent, QWidget* child, QWidget* sibling);

}  // namespace platform
