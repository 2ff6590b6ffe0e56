// Placing a window, frame and all, inside the free area of its screen.
#include <gtest/gtest.h>

#include <QMargins>
#include <QRect>

#include "tests/ui/support/qt_printers.h"
#include "ui/platform/window.h"

namespace {

TEST(WindowPlacementTest, TheWholeFrameTitleBarIncludedLiesInsideTheArea) {
    const QMargins titleBar(1, 20, 1, 1);  // a 20-pixel title bar and thin borders
    const QRect screen(0, 0, 1280, 800);
    const QRect small(0, 0, 800, 600);
    const QRect underPanel(0, 30, 1280, 770);  // a 30-pixel panel along the top
    struct Case {
        const char* what;
        QRect inner;
        QMargins frame;
        QRect area;
        QRect placed;
    };
    const Case cases[] = {
        {"inside at the top edge: the title bar comes down onto the screen",
         QRect(401, 0, 476, 303), titleBar, screen, QRect(401, 20, 476, 303)},
        {"title bar 3 pixels above the screen", QRect(158, 17, 476, 303), titleBar, small,
         QRect(158, 20, 476, 303)},
        {"already inside: stays", QRect(161, 20, 476, 303), titleBar, small,
         QRect(161, 20, 476, 303)},
        {"past the right and lower edges", QRect(700, 500, 200, 150), titleBar, small,
         QRect(599, 449, 200, 150)},
        {"left border off the screen", QRect(0, 100, 200, 150), titleBar, small,
         QRect(1, 100, 200, 150)},
        {"taller than the screen: the title bar stays in sight", QRect(100, 100, 300, 700),
         titleBar, small, QRect(100, 20, 300, 700)},
        {"under a panel", QRect(10, 0, 300, 200), titleBar, underPanel,
         QRect(10, 50, 300, 200)},
        {"no frame at all", QRect(0, 0, 300, 200), QMargins(), small, QRect(0, 0, 300, 200)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::placeInside(c.inner, c.frame, c.area), c.placed) << c.what;
    }
}

}  // namespace
