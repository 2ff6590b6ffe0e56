// ScoreView: the score sheet itself, drawn as a ruled sheet of paper. The rubber sheet has the
// centre line between WE and THEY, the line under the headings, the line that divides the
// points above the line from the trick scores below it and the lines that close each game;
// the Chicago sheet has a cross at its top whose corners carry the numbers of the set's deals
// as each seat dealt them. A double red line stands above the totals once they are in.
#pragma once

#include <QPointF>

#include "ui/platform/view.h"

class ScoreView : public platform::View {
    Q_OBJECT

public:
    explicit ScoreView(QWidget* parent = nullptr);

    bool chicagoStyle() const { return m_chicagoStyle; }
    void setChicagoStyle(bool chicago);

    void drawRect(platform::Canvas& canvas, const QRectF& dirty) override;

private:
    void drawNormalScoreView(platform::Canvas& canvas);
    void drawChicagoScoreView(platform::Canvas& canvas);
    // A black rule of width 2 from one point to the other.
    void drawBlackLineWithStartPoint(platform::Canvas& canvas, const QPointF& from,
                                     const QPointF& to);
    void drawCenterLine(platform::Canvas& canvas);
    void drawTopSeperatorLine(platform::Canvas& canvas);
    void drawSeperatorLine1(platform::Canvas& canvas);
    void drawSeperatorLine2(platform::Canvas& canvas);
    void drawSeperatorLine3(platform::Canvas& canvas);
    void drawChicagoTopSeperatorLine(platform::Canvas& canvas);
    void drawChicagoCenterLine(platform::Canvas& canvas);
    void drawRedTotalLines(platform::Canvas& canvas);
    void drawChicagoCross(platform::Canvas& canvas);

    bool m_chicagoStyle = false;
};
