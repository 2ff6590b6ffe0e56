/*
 * Checks the conversion between frames, measured from the parent's lower-left corner with y
 * upwards, and Qt's geometry, measured from the top left with y downwards. The first test covers
 * the arithmetic alone; the others set frames on real widgets and read back what Qt holds. Those
 * cover a parent that grows, a parent given late, the stacking of siblings and a moved origin.
 */
#include "ui/platform/geometry.h"

#include <gtest/gtest.h>

#include "tests/ui/support/qt_printers.h"

#include <QWidget>

namespace {

TEST(GeometryTest, FramesAreMeasuredFromTheParentsLowerLeftCorner) {
    struct Case {
        QRectF frame;
        qreal parentHeight;
        QRect geometry;
    };
    // The top is parent height - y - height: 686 - 0 - 160 = 526. The last row shows rounding to
    // whole pixels: 300 - 20.6 - 160 = 119.4 becomes 119, and x 10.4 becomes 10.
    const Case cases[] = {
        {QRectF(0, 0, 97, 160), 686, QRect(0, 526, 97, 160)},
        {QRectF(210, 80, 97, 160), 400, QRect(210, 160, 97, 160)},
        {QRectF(0, 526, 97, 160), 686, QRect(0, 0, 97, 160)},
        {QRectF(10.4, 20.6, 97, 160), 300, QRect(10, 119, 97, 160)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::geometryForFrame(c.frame, c.parentHeight), c.geometry)
            << c.frame.x() << "," << c.frame.y();
        EXPECT_EQ(platform::frameForGeometry(QRectF(c.geometry), c.parentHeight).topLeft().x(),
                  c.geometry.x());
    }
    EXPECT_EQ(platform::toYUp(QPointF(5, 10), 100), QPointF(5, 90));
}

TEST(GeometryTest, AFrameStaysAnchoredToTheLowerLeftWhenTheParentGrows) {
    QWidget parent;
    parent.resize(400, 300);
    // Qt holds back a hidden widget's resize event until it is shown, so the parent is made
    // visible before it grows. The child's top then moves from 300 - 20 - 60 = 220 to 500 - 20 -
    // 60 = 420.
    parent.show();
    auto* child = new QWidget(&parent);
    platform::setFrame(child, QRectF(10, 20, 50, 60));
    EXPECT_EQ(child->geometry(), QRect(10, 220, 50, 60));
    parent.resize(400, 500);
    EXPECT_EQ(child->geometry(), QRect(10, 420, 50, 60));
    EXPECT_EQ(platform::frame(child), QRectF(10, 20, 50, 60));
}

// Without a parent there is no height to measure from, so the frame has to be remembered until
// addSubview supplies one: 200 - 0 - 30 = 170.
TEST(GeometryTest, AFrameSetBeforeTheParentIsAppliedWhenParented) {
    QWidget parent;
    parent.resize(200, 200);
    QWidget* child = new QWidget;
    platform::setFrame(child, QRectF(0, 0, 20, 30));
    platform::addSubview(&parent, child);
    EXPECT_EQ(child->geometry(), QRect(0, 170, 20, 30));
}

// Adding a subview puts it on top, and adding one below a sibling slips it directly under that
// sibling's level, giving first, beneath, second.
TEST(GeometryTest, SubviewsStackOnTopOrBeneathASibling) {
    QWidget parent;
    auto* first = new QWidget;
    auto* second = new QWidget;
    auto* beneath = new QWidget;
    platform::addSubview(&parent, first);
    platform::addSubview(&parent, second);
    platform::addSubviewBelow(&parent, beneath, second);
    // children() runs from the bottom of the stack to the top.
    const QObjectList order = parent.children();
    EXPECT_EQ(order.indexOf(first), 0);
    EXPECT_LT(order.indexOf(beneath), order.indexOf(second));
    EXPECT_GT(order.indexOf(beneath), order.indexOf(first));
}

TEST(GeometryTest, MovingTheOriginKeepsTheSize) {
    QWidget parent;
    parent.resize(300, 300);
    auto* child = new QWidget(&parent);
    platform::setFrame(child, QRectF(0, 0, 97, 160));
    platform::setFrameOrigin(child, QPointF(100, 50));
    EXPECT_EQ(platform::frame(child), QRectF(100, 50, 97, 160));
}

}  // namespace
