// The program's entry point: the application framework's main loop, with the application
// controller's start-up before it.
#include <QApplication>

#include <cstdio>

#include "ui/platform/application.h"
#include "ui/platform/run_loop.h"
#include "ui/shell/app/app_controller.h"
#include "ui/shell/prefs/prefs_window_controller.h"

int main(int argc, char* argv[]) {
    // Without a display the toolkit would abort with a core dump; say what is missing instead.
    if (!platform::Application::hasGraphicalSession(argc, argv)) {
        std::fputs(platform::Application::noGraphicalSessionMessage(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    platform::Application::initialize();
    AppController controller;
    // The preferences: a controller without a window for the record's slam switches, and the
    // shared preferences window behind "Preferences...".
    PrefsWindowController preferences;
    controller.setPrefsWindowController(&preferences);
    controller.setSharedPrefsWindowController(
        []() -> QObject* { return &PrefsWindowController::sharedPrefsWindowController(); });
    controller.awakeFromNib();
    // Launching ends once the main loop runs.
    platform::RunLoop::main().post(&controller,
                                   [&controller] { controller.applicationDidFinishLaunching(); });
    return app.exec();
}
