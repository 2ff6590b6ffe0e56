/*
 * Runs view animations on a clock moved by hand and checks frames, opacity and the order of
 * signals. The fixture places one view and counts finished signals; a test then adds a target,
 * sets the duration, starts the animation and advances the clock. Nothing finishes inside start,
 * so an end is seen only after an advance, even for a duration of zero.
 */
#include "ui/platform/view_animation.h"

#include <gtest/gtest.h>

#include "tests/ui/support/qt_printers.h"

#include <QWidget>

#include "tests/ui/support/fake_clock.h"
#include "ui/platform/geometry.h"

namespace {

using platform::ViewAnimation;

// A view in a window, and an animation whose ends are counted.
struct AnimationTest : ::testing::Test {
    FakeClock clock;
    QWidget parent;
    // Owned by the parent. A test may still delete it early, because a destroyed QWidget removes
    // itself from its parent.
    QWidget* view = new QWidget(&parent);
    ViewAnimation animation;
    int ends = 0;

    AnimationTest() {
        parent.resize(400, 300);
        platform::setFrame(view, QRectF(10, 20, 97, 160));
        QObject::connect(&animation, &ViewAnimation::finished, [this] { ++ends; });
    }
};

TEST_F(AnimationTest, MovesTheViewToItsEndFrameAndEndsOnTheRunLoop) {
    animation.addTarget(view, QRectF(210, 80, 97, 160));
    animation.setDuration(0.4);
    animation.setCurve(platform::AnimationCurve::Linear);
    animation.start();

    clock.advance(0.2);
    // Halfway through 0.4 seconds on a linear curve, x is 10 + 200 / 2 = 110. The view moves 500
    // pixels a second, so the tolerance of 3 allows about 6 milliseconds of timer step.
    EXPECT_NEAR(platform::frame(view).x(), 110, 3);
    EXPECT_EQ(ends, 0);
    clock.advance(0.2);
    EXPECT_EQ(platform::frame(view), QRectF(210, 80, 97, 160));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(animation.isAnimating());
}

TEST_F(AnimationTest, AZeroSecondAnimationStillEndsLater) {
    animation.addTarget(view, QRectF(0, 0, 97, 160));
    animation.setDuration(0);
    animation.start();
    EXPECT_EQ(ends, 0);  // the caller goes on before the end arrives
    clock.advance(0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(platform::frame(view), QRectF(0, 0, 97, 160));
}

TEST_F(AnimationTest, AFadedOutViewEndsHiddenWithItsOpacityRestored) {
    // isHidden reports the view's own state, so it turns false here although the parent is never
    // shown.
    view->show();
    animation.addTarget(view, QRectF(0, 0, 0, 0), ViewAnimation::Effect::FadeOut);
    animation.setDuration(0.45);
    animation.start();
    clock.advance(0.2);
    EXPECT_LT(platform::viewAlpha(view), 1.0);
    EXPECT_FALSE(view->isHidden());
    clock.advance(0.3);
    EXPECT_TRUE(view->isHidden());
    // The opacity goes back to full once the view is hidden; otherwise showing it again would
    // leave it transparent.
    EXPECT_EQ(platform::viewAlpha(view), 1.0);
}

TEST_F(AnimationTest, ProgressMarksComeBeforeTheEnd) {
    QStringList events;
    QObject::connect(&animation, &ViewAnimation::progressMarkReached,
                     [&](double mark) { events << QString::number(mark); });
    QObject::connect(&animation, &ViewAnimation::finished, [&] { events << "end"; });
    animation.addTarget(view, std::nullopt);
    animation.setDuration(1.0);
    animation.setProgressMarks({0.5, 1.0});
    animation.start();
    // One step jumps past both marks and the end, and each must still be reported, in order. The
    // mark at 1.0 falls together with the end and has to come first.
    clock.advance(2);
    EXPECT_EQ(events, QStringList({"0.5", "1", "end"}));
}

TEST_F(AnimationTest, AnimationsRunWhileAModalSessionHoldsDelayedMessages) {
    animation.addTarget(view, QRectF(50, 50, 97, 160));
    animation.setDuration(0.35);
    platform::RunLoop::main().beginModalSession();
    animation.start();
    clock.advance(0.5);
    // The main run loop is shared, so the session must be closed before the test leaves. The clock
    // does not move after this, so the whole animation ran during the session.
    platform::RunLoop::main().endModalSession();
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimationTest, AStoppedAnimationDoesNotEnd) {
    animation.addTarget(view, QRectF(50, 50, 97, 160));
    animation.setDuration(0.4);
    animation.start();
    clock.advance(0.1);
    animation.stop();
    clock.advance(1);
    // Stopping is silent: code that waits for finished must do its own clean-up after a stop.
    EXPECT_EQ(ends, 0);
}

TEST_F(AnimationTest, ADestroyedTargetIsSkipped) {
    animation.addTarget(view, QRectF(50, 50, 97, 160));
    animation.setDuration(0.4);
    animation.start();
    delete view;
    clock.advance(1);
    // The end still comes with its only target gone, so code waiting for it is not left hanging.
    EXPECT_EQ(ends, 1);
}

}  // namespace
