#include "ui/platform/canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "tests/ui/support/qt_printers.h"
#include "tests/ui/support/recording_canvas.h"
#include "ui/platform/fonts.h"
#include "ui/platform/images.h"

namespace {

using platform::Canvas;

// An image painted by `draw` on a canvas as high as the image.
template <class Draw>
QImage paint(QSize size, Draw draw) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Canvas canvas(&painter, size.height());
    draw(canvas);
    painter.end();
    return image;
}

bool isDark(QRgb pixel) {
    return qGray(pixel) < 100;
}

TEST(CanvasTest, TheOriginIsTheLowerLeftCornerAndYGrowsUpwards) {
    const QImage image = paint(
        QSize(100, 100), [](Canvas& canvas) { canvas.fillRect(QRectF(0, 0, 10, 10), Qt::black); });
    EXPECT_TRUE(isDark(image.pixel(5, 95)));  // bottom-left on screen
    EXPECT_FALSE(isDark(image.pixel(5, 5)));  // top-left stays white
}

TEST(CanvasTest, TurningACardOnItsSideFillsTheTopOfASquareView) {
    RecordingCanvas canvas(160);
    canvas.translate(0, 160);
    canvas.rotate(-90);
    canvas.fillRect(QRectF(0, 0, 97, 160), Qt::black);
    // Lying on its side, the card fills the top 97 units of a 160 x 160 view.
    const QRectF bounds = canvas.calls().first().bounds;
    EXPECT_NEAR(bounds.left(), 0, 1e-9);
    EXPECT_NEAR(bounds.width(), 160, 1e-9);
    EXPECT_NEAR(bounds.bottom(), 160, 1e-9);
    EXPECT_NEAR(bounds.top(), 63, 1e-9);
}

TEST(CanvasTest, SaveAndRestoreKeepTheTransformAndOpacity) {
    RecordingCanvas canvas(100);
    canvas.save();
    canvas.translate(10, 20);
    canvas.setAlpha(0.5);
    canvas.restore();
    EXPECT_TRUE(canvas.transform().isIdentity());
    EXPECT_EQ(canvas.alpha(), 1.0);
}

TEST(CanvasTest, TextStandsUprightAboveItsOrigin) {
    // A heavy glyph drawn at the origin (10, 10): its ink lies above y = 10 (y-up).
    const QImage image = paint(QSize(120, 120), [](Canvas& canvas) {
        canvas.drawText(QStringLiteral("\u2660"), QPointF(10, 10), platform::serifFont(60),
                        Qt::black);
    });
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isDark(image.pixel(x, y))) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(bottom, 0) << "nothing was drawn";
    EXPECT_LT(bottom, 110);  // above the origin's line (y-down 110)
    // Upright: the spade's stem (narrow) is below its wide body.
    auto inkWidth = [&](int y) {
        int width = 0;
        for (int x = 0; x < image.width(); ++x) width += isDark(image.pixel(x, y)) ? 1 : 0;
        return width;
    };
    const int middle = (top + bottom) / 2;
    EXPECT_GT(inkWidth(middle), inkWidth(bottom - 1));
}

TEST(CanvasTest, TextBoxesAreMeasuredInViewUnits) {
    const QSizeF size20 = platform::textSize(QStringLiteral("A"), platform::serifFont(20));
    const QSizeF size40 = platform::textSize(QStringLiteral("A"), platform::serifFont(40));
    EXPECT_GT(size20.height(), 18);
    EXPECT_LT(size20.height(), 26);
    EXPECT_NEAR(size40.width(), 2 * size20.width(), 1.0);
}

TEST(CanvasTest, StrokeDefaultsStayInForceForLaterDrawing) {
    {
        RecordingCanvas first(100);
        Canvas::setDefaultLineWidth(4);
        Canvas::setDefaultLineCap(Qt::RoundCap);
        first.strokeRect(QRectF(0, 0, 10, 10), Qt::red);
    }
    RecordingCanvas later(100);
    later.strokeRect(QRectF(0, 0, 10, 10), Qt::blue);
    EXPECT_EQ(later.calls().first().lineWidth, 4);
    EXPECT_EQ(later.calls().first().cap, Qt::RoundCap);
    Canvas::resetDefaults();
    EXPECT_EQ(Canvas::defaultLineWidth(), 1);
}

TEST(CanvasTest, RoundedRectanglesCutTheRadiusToFit) {
    // An empty rectangle adds nothing; no radius gives a plain rectangle.
    EXPECT_TRUE(Canvas::roundedRect(QRectF(0, 0, 0, 10), 5).isEmpty());
    const QPainterPath plain = Canvas::roundedRect(QRectF(0, 0, 20, 10), 0);
    EXPECT_EQ(plain.boundingRect(), QRectF(0, 0, 20, 10));
    EXPECT_EQ(plain.elementCount(), 5);

    // The path starts at the middle of the top edge and turns counter-clockwise.
    const QPainterPath rounded = Canvas::roundedRect(QRectF(0, 0, 97, 160), 10);
    EXPECT_EQ(QPointF(rounded.elementAt(0)), QPointF(48.5, 160));
    EXPECT_EQ(rounded.boundingRect(), QRectF(0, 0, 97, 160));
    // The corners are cut: the very corner is outside, a point just inside the arc is in.
    EXPECT_FALSE(rounded.contains(QPointF(0.5, 0.5)));
    EXPECT_TRUE(rounded.contains(QPointF(5, 5)));
    const QPointF start = rounded.elementAt(0);
    const QPointF next = rounded.pointAtPercent(0.05);
    EXPECT_LT(next.x(), start.x());  // going left along the top edge first

    // The radius is cut to half the smaller side: a 20 x 10 rectangle with radius 50.
    const QPainterPath capsule = Canvas::roundedRect(QRectF(0, 0, 20, 10), 50);
    EXPECT_TRUE(capsule.contains(QPointF(10, 5)));
    EXPECT_FALSE(capsule.contains(QPointF(0.8, 0.8)));
}

TEST(CanvasTest, AFrameLiesAlongTheInsideOfTheEdge) {
    const QImage image = paint(QSize(50, 50), [](Canvas& canvas) {
        canvas.frameRect(QRectF(10, 10, 30, 30), 3, Qt::black);
    });
    // y-down rows: the frame covers x 10..12 and leaves the middle white.
    EXPECT_TRUE(isDark(image.pixel(11, 25)));
    EXPECT_FALSE(isDark(image.pixel(14, 25)));
    EXPECT_FALSE(isDark(image.pixel(8, 25)));
    EXPECT_FALSE(isDark(image.pixel(25, 25)));
}

TEST(CanvasTest, ImagesAreDrawnUprightIntoTheirRectangle) {
    // The ace of spades' picture: a black spade on white, its point at the top.
    const QImage image = paint(QSize(104, 230), [](Canvas& canvas) {
        canvas.drawImage(platform::Image::named(QStringLiteral("AS")), QRectF(0, 0, 104, 230));
    });
    auto darkInRow = [&](int y) {
        int count = 0;
        for (int x = 0; x < image.width(); ++x) count += isDark(image.pixel(x, y)) ? 1 : 0;
        return count;
    };
    // The spade is narrow near its point (upper middle) and wide lower down.
    EXPECT_LT(darkInRow(80), darkInRow(125));
}

TEST(CanvasTest, APatternFillsItsArea) {
    const QImage image = paint(QSize(60, 60), [](Canvas& canvas) {
        QPainterPath area;
        area.addRect(QRectF(10, 10, 40, 40));
        canvas.fillPathWithPattern(area, platform::Image::named(QStringLiteral("CardBackPattern")));
    });
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_NE(image.pixel(30, 30), qRgb(255, 255, 255));
    EXPECT_GT(qBlue(image.pixel(32, 27)) + qBlue(image.pixel(20, 20)), 200);  // mostly blue
}

}  // namespace
