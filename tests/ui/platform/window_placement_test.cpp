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

// A window kept clear of what it must not hide (the auction grid of the bidding view on an
// 800 x 600 screen, 17 to 444 across and 190 to 397 down) goes just above it, else below it,
// else to its right, else to its left, on the first side where it fits whole.
TEST(WindowPlacementTest, AWindowKeptClearGoesToTheFirstSideWhereItFitsWhole) {
    const QMargins titleBar(1, 20, 1, 1);
    const QRect small(0, 0, 800, 600);
    const QRect grid(17, 190, 428, 208);
    struct Case {
        const char* what;
        QRect inner;
        QRect keepClear;
        QRect placed;
    };
    const Case cases[] = {
        {"clear of it already: stays", QRect(500, 420, 200, 100), grid,
         QRect(500, 420, 200, 100)},
        {"over it: just above it, title bar and all", QRect(180, 230, 440, 150), grid,
         QRect(180, 39, 440, 150)},
        {"too tall for the room above: just below it", QRect(180, 230, 440, 180), grid,
         QRect(180, 418, 440, 180)},
        {"no room above or below: to its right", QRect(200, 200, 300, 150),
         QRect(17, 100, 300, 450), QRect(318, 200, 300, 150)},
        {"nor to its right: to its left", QRect(300, 200, 300, 150), QRect(450, 100, 340, 450),
         QRect(149, 200, 300, 150)},
        {"room on no side: on the screen, over it", QRect(200, 200, 500, 300),
         QRect(100, 100, 600, 400), QRect(200, 200, 500, 300)},
        {"off the screen and nothing to keep clear: inside the screen", QRect(700, 500, 200, 150),
         QRect(), QRect(599, 449, 200, 150)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::placeClearOf(c.inner, titleBar, small, c.keepClear), c.placed)
            << c.what;
    }
}

}  // namespace
