// The whole program's table on a real screen, with the bidding box in the main window, for a
// person to play with (it does not run in the automatic test runs):
//
//   TRUMPWELL_SHOW_TABLE=300 xvfb-run -a -s "-screen 0 1280x800x24"
//       ui_tests --gtest_filter=TableOnScreen.*   (on one line)
//
// The value is how many seconds the program stays up (closing the window ends it sooner).
// With TRUMPWELL_STEP_BIDDING=1 Fast Play starts off, so that each Enter lets one computer
// seat call.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "ui/platform/application.h"
#include "ui/platform/run_loop.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/window.h"
#include "ui/shell/app/app_controller.h"

namespace {

TEST(TableOnScreen, RunsTheProgramWithTheBiddingBox) {
    const int seconds = qEnvironmentVariableIntValue("TRUMPWELL_SHOW_TABLE");
    if (seconds <= 0) GTEST_SKIP() << "set TRUMPWELL_SHOW_TABLE to the seconds to stay up";
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        GTEST_SKIP() << "needs a screen (QT_QPA_PLATFORM=xcb)";
    }

    platform::RunLoop::main().setManualClock(false);
    if (qEnvironmentVariableIntValue("TRUMPWELL_STEP_BIDDING") == 1) {
        platform::UserDefaults::standard().setBool(QStringLiteral("TWFastPlay"), false);
        platform::UserDefaults::standard().setBool(QStringLiteral("TWQuickBid"), false);
    }
    AppController controller;
    controller.awakeFromNib();
    platform::RunLoop::main().post(&controller,
                                   [&controller] { controller.applicationDidFinishLaunching(); });
    QTimer::singleShot(seconds * 1000, qApp, [] { QApplication::exit(0); });
    QObject::connect(&platform::Application::shared(), &platform::Application::willTerminate, qApp,
                     [] { QApplication::exit(0); });
    QApplication::exec();
}

}  // namespace
