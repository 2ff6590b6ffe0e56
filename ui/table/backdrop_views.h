// The table's two plain views: the click catcher under the cards and a white background.
#pragma once

#include <QPointer>

#include "ui/platform/view.h"

// Catches clicks on the table outside the cards (and those its hand views pass on): a click
// while a completed trick waits clears the trick; any other click beeps and, for the first
// two stray clicks after the counter was reset, reminds the user where to click.
class GameViewMouseDownView : public platform::View {
    Q_OBJECT

public:
    explicit GameViewMouseDownView(QWidget* parent = nullptr);

    // The play-phase controller: any object with a clickScreenToClear() slot.
    void setGameViewController(QObject* controller) { m_gameViewController = controller; }
    QObject* gameViewController() const { return m_gameViewController; }

    void mouseDown(const QPointF& point, QMouseEvent* event) override;

private:
    QPointer<QObject> m_gameViewController;
};

// Paints its area white.
class WhiteBackgroundView : public platform::View {
    Q_OBJECT

public:
    explicit WhiteBackgroundView(QWidget* parent = nullptr);

    void drawRect(platform::Canvas& canvas, const QRectF& dirty) override;
};
