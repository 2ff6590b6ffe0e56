/*
 * Checks how content of a fixed design size is fitted into an area of another size, first as plain
 * arithmetic through fitContent and then through a ScaledHost holding real widgets. The host
 * leaves the content at its design size and scales only its display, so clicks have to be mapped
 * back into content units. A view swapped out of the host loses its parent and passes to the
 * caller.
 */
#include "ui/platform/scaled_host.h"

#include <gtest/gtest.h>

#include <QTest>

#include "tests/ui/support/qt_printers.h"
#include "ui/platform/view.h"

namespace {

using platform::fitContent;

const QSizeF kContent(1012, 686);

TEST(ScaledHostTest, TheContentFitsByTheSmallerRatio) {
    // The ratios are taken in single precision, as the full-screen table took them.
    const float wideRatio = static_cast<float>(1080.0 / 686.0);
    struct Case {
        const char* screen;
        QSizeF area;
        qreal scale;
        QPointF offset;
    };
    // In the wider case 1920 / 1012 is about 1.90 and 1080 / 686 about 1.57, so the height
    // decides. The content is then about 1593 wide, and the offset is a quarter of the 327 left
    // over, about 81.7. In the taller case a quarter of the spare 314 gives 78.5.
    const Case cases[] = {
        {"the content's own proportions", QSizeF(2024, 1372), 2.0, QPointF(0, 0)},
        {"wider: the height sets the scale, the content moves right", QSizeF(1920, 1080), wideRatio,
         QPointF(0.25 * (1920 - 1012 * static_cast<double>(wideRatio)), 0)},
        {"taller: the width sets the scale, the content moves up", QSizeF(1012, 1000), 1.0,
         QPointF(0, 0.25 * (1000 - 686))},
    };
    for (const Case& c : cases) {
        const platform::ContentFit fit = fitContent(kContent, c.area);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale) << c.screen;
        EXPECT_NEAR(fit.offset.x(), c.offset.x(), 1e-6) << c.screen;
        EXPECT_NEAR(fit.offset.y(), c.offset.y(), 1e-6) << c.screen;
    }
    // A default QSizeF has no valid size to divide by; the scale falls back to 1.
    EXPECT_EQ(fitContent(kContent, QSizeF()).scale, 1.0);
}

// Notes where the content was clicked, in its own y-up units.
class ClickView : public platform::View {
public:
    // Starts outside the content, so a click that never arrives fails the test.
    QPointF clicked{-1, -1};
    void mouseDown(const QPointF& point, QMouseEvent*) override { clicked = point; }
};

TEST(ScaledHostTest, ClicksReachTheContentInItsOwnUnits) {
    platform::ScaledHost host;
    auto* content = new ClickView;
    host.setContentView(content);
    host.resize(2024, 1372);
    host.show();
    ASSERT_EQ(host.currentFit().scale, 2.0);
    EXPECT_EQ(content->size(), QSize(1012, 686));
    // At scale 2 the pixel (200, 1272) is (100, 636) from the content's top left, and counted
    // upwards from the bottom y is 686 - 636 = 50.
    QTest::mouseClick(host.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 1272));
    EXPECT_NEAR(content->clicked.x(), 100, 1);
    EXPECT_NEAR(content->clicked.y(), 50, 1);
}

TEST(ScaledHostTest, ASwappedOutViewIsHandedBack) {
    platform::ScaledHost host;
    auto* bidding = new QWidget;
    auto* table = new QWidget;
    host.setContentView(bidding);
    host.setContentView(table);
    EXPECT_EQ(host.contentView(), table);
    EXPECT_EQ(bidding->parent(), nullptr);
    EXPECT_TRUE(bidding->isHidden());
    // Without a parent nothing else deletes this view.
    delete bidding;
}

TEST(ScaledHostTest, AWidgetInsideTheContentShowsInTheHostsWindow) {
    QWidget window;
    auto* host = new platform::ScaledHost(QSize(1012, 686), &window);
    auto* table = new QWidget;
    auto* card = new QWidget(table);
    host->setContentView(table);
    // Inside the proxy the content answers itself as its window; alerts need the real one.
    EXPECT_EQ(card->window(), table);
    EXPECT_EQ(platform::screenWindow(card), &window);
    EXPECT_EQ(platform::screenWindow(host), &window);
    EXPECT_EQ(platform::screenWindow(nullptr), nullptr);
}

}  // namespace
