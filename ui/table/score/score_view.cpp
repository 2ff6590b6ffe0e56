/*
 * Rules the paper of the score sheet; the figures on it are labels that the score window lays over
 * it. drawRect picks one of two painters by the style flag, and both work mainly from fixed points
 * measured upward from the bottom left. Which optional lines appear is decided from the shared
 * scores at paint time, so a changed score needs a repaint to show. The rubber painter also writes
 * a flag back to that shared state.
 */
#include "ui/table/score/score_view.h"

#include <QPainterPath>

#include "engine/core/chicago.h"
#include "engine/core/global.h"
#include "engine/core/scoring.h"
#include "ui/platform/canvas.h"
#include "ui/platform/images.h"

namespace {

constexpr qreal kRuleWidth = 2.0;
constexpr std::size_t kTotalColumn = 6;

// The rules of the sheet: from, to.
constexpr QPointF kCenterLine[] = {{178, 632}, {178, 30}};
constexpr QPointF kTopSeparatorLine[] = {{12, 603}, {345, 603}};
constexpr QPointF kSeparatorLine1[] = {{12, 375}, {345, 375}};
constexpr QPointF kSeparatorLine2[] = {{12, 272}, {345, 272}};
constexpr QPointF kSeparatorLine3[] = {{12, 170}, {345, 170}};
constexpr QPointF kChicagoTopSeparatorLine[] = {{12, 423}, {345, 423}};
constexpr QPointF kChicagoCenterLine[] = {{178, 450}, {178, 30}};

// The deal numbers in the corners of the cross: top, bottom, left, right.
constexpr QPointF kChicagoDigitOrigins[] = {{165, 586}, {165, 520}, {75, 555}, {250, 555}};
constexpr QSizeF kChicagoDigitSize(26, 41);

// Rows 1 and 4 are tested together for one game and rows 2 and 5 for the next. With totals of 60
// and 120 in rows 1 and 4, the 120 is enough to rule the game off.
std::int32_t rowTotal(std::size_t row) {
    return sharedGlobal().scoreRows[row][kTotalColumn];
}

}  // namespace

ScoreView::ScoreView(QWidget* parent) : platform::View(parent) {}

void ScoreView::setChicagoStyle(bool chicago) {
    if (chicago == m_chicagoStyle) return;
    m_chicagoStyle = chicago;
    setNeedsDisplay();
}

void ScoreView::drawRect(platform::Canvas& canvas, const QRectF& dirty) {
    (void)dirty;
    if (m_chicagoStyle) {
        drawChicagoScoreView(canvas);
    } else {
        drawNormalScoreView(canvas);
    }
}

void ScoreView::drawBlackLineWithStartPoint(platform::Canvas& canvas, const QPointF& from,
                                            const QPointF& to) {
    canvas.strokeLine(from, to, Qt::black, kRuleWidth);
}

void ScoreView::drawCenterLine(platform::Canvas& canvas) {
    drawBlackLineWithStartPoint(canvas, kCenterLine[0], kCenterLine[1]);
}

void ScoreView::drawTopSeperatorLine(platform::Canvas& canvas) {
    drawBlackLineWithStartPoint(canvas, kTopSeparatorLine[0], kTopSeparatorLine[1]);
}

void ScoreView::drawSeperatorLine1(platform::Canvas& canvas) {
    drawBlackLineWithStartPoint(canvas, kSeparatorLine1[0], kSeparatorLine1[1]);
}

void ScoreView::drawSeperatorLine2(platform::Canvas& canvas) {
    drawBlackLineWithStartPoint(canvas, kSeparatorLine2[0], kSeparatorLine2[1]);
}

void ScoreView::drawSeperatorLine3(platform::Canvas& canvas) {
    drawBlackLineWithStartPoint(canvas, kSeparatorLine3[0], kSeparatorLine3[1]);
}

void ScoreView::drawChicagoTopSeperatorLine(platform::Canvas& canvas) {
    drawBlackLineWithStartPoint(canvas, kChicagoTopSeparatorLine[0], kChicagoTopSeparatorLine[1]);
}

void ScoreView::drawChicagoCenterLine(platform::Canvas& canvas) {
    drawBlackLineWithStartPoint(canvas, kChicagoCenterLine[0], kChicagoCenterLine[1]);
}

void ScoreView::drawRedTotalLines(platform::Canvas& canvas) {
    // Two bars with a gap of 3 between them, y 65 to 67 and 70 to 72, spanning x 12 to 345 like
    // the rules across the sheet.
    canvas.fillRect(QRectF(12, 65, 333, 2), Qt::red);
    canvas.fillRect(QRectF(12, 70, 333, 2), Qt::red);
}

void ScoreView::drawChicagoCross(platform::Canvas& canvas) {
    // On a sheet 357 by 650 the strokes run between x 20 and 337 and y 530 and 630, and meet at
    // (178.5, 580). The digits around them have fixed positions that do not follow the view's
    // size.
    const qreal w = width();
    const qreal h = height();
    drawBlackLineWithStartPoint(canvas, QPointF(20, h - 20), QPointF(w - 20, h - 120));
    drawBlackLineWithStartPoint(canvas, QPointF(20, h - 120), QPointF(w - 20, h - 20));
}

void ScoreView::drawNormalScoreView(platform::Canvas& canvas) {
    AGlobal& g = sharedGlobal();
    // Set while painting, so it is as recent as the last paint of the rubber sheet; totals of 500
    // and 500 give 1, 500 and 300 give 0.
    g.rubberTotalsEqual = g.rubberScoreUi[1] == g.rubberScoreUi[2] ? 1 : 0;
    canvas.fillRect(bounds(), Qt::white);
    drawCenterLine(canvas);
    drawTopSeperatorLine(canvas);
    // The line is ruled on every sheet, so points above it stand above it from the first deal.
    drawSeperatorLine1(canvas);
    // A game closed by either side is ruled off.
    if (rowTotal(1) >= 100 || rowTotal(4) >= 100) {
        drawSeperatorLine2(canvas);
    }
    if (rowTotal(2) >= 100 || rowTotal(5) >= 100) {
        drawSeperatorLine3(canvas);
    }
    if (g.rubberScoreUi[1] + g.rubberScoreUi[2] > 0) drawRedTotalLines(canvas);
}

void ScoreView::drawChicagoScoreView(platform::Canvas& canvas) {
    AGlobal& g = sharedGlobal();
    canvas.fillRect(bounds(), Qt::white);
    // The set of four deals is finished.
    if (!g.newDealReady && isRubberOver()) drawRedTotalLines(canvas);
    drawChicagoTopSeperatorLine(canvas);
    drawChicagoCenterLine(canvas);
    drawSeperatorLine3(canvas);
    drawChicagoCross(canvas);
    // The chart is updated before the loop reads the corner numbers; keep this order.
    updateChicagoChart();
    for (std::size_t corner = 1; corner <= 4; ++corner) {
        // The number picks the image file: a 3 in entry 1 draws chicagoScore3.png in the top
        // corner.
        const platform::Image digit = platform::Image::named(
            QStringLiteral("chicagoScore%1.png").arg(g.scoreLineUi[corner]));
        canvas.drawImage(digit, QRectF(kChicagoDigitOrigins[corner - 1], kChicagoDigitSize),
                         QRectF(QPointF(0, 0), kChicagoDigitSize));
    }
}
