// View animations: views move between frames and fade, on the run loop's clock.
//
// Animations do not block: start() returns at once, the frames and the opacity change on
// the main run loop, and finished() is always emitted later through the run loop, even for a
// 0 s animation. Animation frames and the end run during modal sessions too (they are not
// delayed messages). Under a manual clock (tests) they advance with RunLoop::advanceBy().
//
//   auto* flight = new platform::ViewAnimation(this);
//   flight->addTarget(cardView, QRectF(210, 80, 97, 160));
//   flight->setDuration(0.4);
//   connect(flight, &platform::ViewAnimation::finished, this, &HandView::animationDidEnd);
//   connect(flight, &platform::ViewAnimation::finished, flight, &QObject::deleteLater);
//   flight->start();
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <optional>

#include "ui/platform/run_loop.h"

namespace platform {

enum class AnimationCurve { EaseInOut, EaseIn, EaseOut, Linear };

// A view's opacity, 0 to 1, whatever its kind (a hosted content view, a drawn view or any
// widget); 1 removes any effect.
void setViewAlpha(QWidget* view, qreal alpha);
qreal viewAlpha(const QWidget* view);

class ViewAnimation : public QObject {
    Q_OBJECT

public:
    enum class Effect { None, FadeOut, FadeIn };

    explicit ViewAnimation(QObject* parent = nullptr);
    ~ViewAnimation() override;

    // A view to animate. Missing frames mean "where it is now" (start) and "stay" (end).
    // A fade-out ends with the view hidden (and its opacity back to 1); a fade-in shows it.
    void addTarget(QWidget* view, std::optional<QRectF> endFrame, Effect effect = Effect::None,
                   std::optional<QRectF> startFrame = std::nullopt);
    void setDuration(double seconds) { m_duration = seconds > 0 ? seconds : 0; }
    double duration() const { return m_duration; }
    void setCurve(AnimationCurve curve) { m_curve = curve; }
    // Progress marks (0 to 1) at which progressMarkReached() is emitted.
    void setProgressMarks(const QList<double>& marks) { m_marks = marks; }

    void start();
    // Stops where it is; finished() is not emitted.
    void stop();
    bool isAnimating() const { return m_running; }
    double currentProgress() const { return m_progress; }

signals:
    void progressMarkReached(double mark);
    void finished();

private:
    struct Target {
        QPointer<QWidget> view;
        std::optional<QRectF> startFrame;
        std::optional<QRectF> endFrame;
        Effect effect = Effect::None;
    };
    void tick();
    void apply(double progress);
    double eased(double progress) const;

    QList<Target> m_targets;
    QList<double> m_marks;
    double m_duration = 0.5;
    AnimationCurve m_curve = AnimationCurve::EaseInOut;
    bool m_running = false;
    double m_start = 0;
    double m_progress = 0;
    RunLoop::MessageId m_pending = 0;
};

}  // namespace platform
