/*
 * Moves and fades widgets in timed steps, each computed from the clock rather than from a count of
 * frames, so a late step skips ahead instead of lengthening the animation. start() settles the
 * starting frames and schedules the first tick(); a tick applies the progress, reports the marks
 * passed and schedules the next one until the progress reaches 1. m_running is what tells a tick
 * that the animation was stopped.
 */
#include "ui/platform/view_animation.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QGraphicsProxyWidget>

#include <algorithm>

#include "ui/platform/geometry.h"

namespace platform {

namespace {

constexpr double kFrameInterval = 1.0 / 60.0;

QRectF interpolate(const QRectF& from, const QRectF& to, double t) {
    auto mix = [t](qreal a, qreal b) { return a + (b - a) * t; };
    return QRectF(mix(from.x(), to.x()), mix(from.y(), to.y()), mix(from.width(), to.width()),
                  mix(from.height(), to.height()));
}

}  // namespace

// A widget embedded in a graphics scene fades through its proxy, another one through an opacity
// effect. At 1 an effect of another kind is left alone, but a lower alpha replaces it, and Qt
// deletes the replaced effect.
void setViewAlpha(QWidget* view, qreal alpha) {
    if (!view) return;
    alpha = std::clamp<qreal>(alpha, 0, 1);
    if (QGraphicsProxyWidget* proxy = view->graphicsProxyWidget()) {
        proxy->setOpacity(alpha);
        return;
    }
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect());
    if (alpha >= 1) {
        if (effect) view->setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new QGraphicsOpacityEffect(view);
        view->setGraphicsEffect(effect);
    }
    effect->setOpacity(alpha);
}

qreal viewAlpha(const QWidget* view) {
    if (!view) return 1;
    if (const QGraphicsProxyWidget* proxy = view->graphicsProxyWidget()) return proxy->opacity();
    if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect())) {
        return effect->opacity();
    }
    return 1;
}

ViewAnimation::ViewAnimation(QObject* parent) : QObject(parent) {}

ViewAnimation::~ViewAnimation() {
    // A message still pending would otherwise call tick() for an object that is gone.
    RunLoop::main().cancel(m_pending);
}

void ViewAnimation::addTarget(QWidget* view, std::optional<QRectF> endFrame, Effect effect,
                              std::optional<QRectF> startFrame) {
    m_targets.append(Target{view, startFrame, endFrame, effect});
}

void ViewAnimation::start() {
    if (m_running) return;
    for (Target& target : m_targets) {
        // The frame found here is kept in the target, so a second start() begins from the same
        // place, not from where the view is by then.
        if (target.view && !target.startFrame) target.startFrame = frame(target.view);
        if (target.view && target.effect == Effect::FadeIn) {
            // Made transparent before it is shown, so the view does not flash up at full opacity.
            setViewAlpha(target.view, 0);
            target.view->show();
        }
    }
    m_running = true;
    m_progress = 0;
    m_start = RunLoop::main().now();
    // The first step is scheduled even for a duration of 0, where the delay is 0, so finished() is
    // not emitted inside start().
    m_pending = RunLoop::main().performAfter(
        std::min(kFrameInterval, m_duration), this, [this] { tick(); },
        ModalPolicy::RunDuringModal);
}

void ViewAnimation::stop() {
    RunLoop::main().cancel(m_pending);
    m_running = false;
}

// Every curve keeps 0 and 1 in place and differs between them: at 0.5, EaseIn gives 0.25, EaseOut
// 0.75 and EaseInOut 0.5.
double ViewAnimation::eased(double progress) const {
    switch (m_curve) {
        case AnimationCurve::EaseInOut:
            return QEasingCurve(QEasingCurve::InOutSine).valueForProgress(progress);
        case AnimationCurve::EaseIn:
            return QEasingCurve(QEasingCurve::InQuad).valueForProgress(progress);
        case AnimationCurve::EaseOut:
            return QEasingCurve(QEasingCurve::OutQuad).valueForProgress(progress);
        case AnimationCurve::Linear:
            break;
    }
    return progress;
}

void ViewAnimation::apply(double progress) {
    const double t = eased(progress);
    for (const Target& target : m_targets) {
        if (!target.view) continue;
        if (target.endFrame && target.startFrame) {
            setFrame(target.view, interpolate(*target.startFrame, *target.endFrame, t));
        }
        if (target.effect == Effect::FadeOut) setViewAlpha(target.view, 1 - t);
        if (target.effect == Effect::FadeIn) setViewAlpha(target.view, t);
    }
}

void ViewAnimation::tick() {
    m_pending = 0;
    if (!m_running) return;
    const double elapsed = RunLoop::main().now() - m_start;
    // With a duration of 0.5 and 0.2 elapsed, 0.3 remains and the progress is 0.4. Testing the
    // remainder first also keeps a duration of 0 from being divided by.
    const double remaining = m_duration - elapsed;
    const double previous = m_progress;
    // Within a nanosecond of the end counts as the end: the clock's doubles may not reach it.
    m_progress = remaining <= 1e-9 ? 1.0 : std::min(1.0, elapsed / m_duration);
    apply(m_progress);

    // A receiver may delete the animation, so no member may be read after an emit until this
    // pointer has been checked.
    QPointer<ViewAnimation> alive(this);
    for (double mark : m_marks) {
        // The range leaves out the previous progress and includes the new one, so a mark is
        // reported once: going from 0.40 to 0.43 reports 0.42, and the next step starts above it.
        if (mark > previous && mark <= m_progress) emit progressMarkReached(mark);
        if (!alive) return;
    }
    if (!m_running) return;  // stopped by a mark's receiver

    if (m_progress < 1.0) {
        // The last wait is cut to the time left, so with 0.005 s remaining the end is not put off
        // by a whole frame.
        m_pending = RunLoop::main().performAfter(
            std::min(kFrameInterval, remaining), this, [this] { tick(); },
            ModalPolicy::RunDuringModal);
        return;
    }
    // Cleared before finished() is emitted, so that a receiver can call start() again.
    m_running = false;
    for (const Target& target : m_targets) {
        if (target.view && target.effect == Effect::FadeOut) {
            // Hidden first, since restoring the opacity of a visible view would show it again for
            // a moment.
            target.view->hide();
            setViewAlpha(target.view, 1);
        }
    }
    // Kept last because a receiver may delete the animation.
    emit finished();
}

}  // namespace platform
