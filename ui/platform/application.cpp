/*
 * Decides whether the program can start, prepares the toolkit, and steers the way it ends.
 * hasGraphicalSession() needs only arguments and environment, so it can run before any
 * QApplication exists; initialize() needs one. Every quit passes through terminate(), whose
 * handler's answer leads to finish(), to a cancellation, or to a wait held in m_pending.
 */
#include "ui/platform/application.h"

#include <QApplication>
#include <QIcon>

#include <cstdlib>
#include <cstring>

#include "ui/platform/fonts.h"
#include "ui/platform/images.h"

namespace platform {

bool Application::hasGraphicalSession(int argc, const char* const* argv,
                                      const EnvironmentLookup& environment) {
    const auto lookup = [&environment](const char* name) -> std::string {
        if (environment) return environment(name);
        const char* value = std::getenv(name);
        // getenv() gives null for an unset variable, which must not be turned into a std::string.
        // An empty value therefore counts as unset too.
        return value ? value : "";
    };
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!lookup(name).empty()) return true;
    }
    // The toolkit's own option, with one dash or two, followed by the platform's name.
    for (int index = 1; index + 1 < argc; ++index) {
        // The loop stops one short of the end because the option needs a value: "-platform" as the
        // last argument does not count.
        const char* argument = argv[index];
        if (std::strcmp(argument, "-platform") == 0 || std::strcmp(argument, "--platform") == 0) {
            return true;
        }
    }
    return false;
}

const char* Application::noGraphicalSessionMessage() {
    return "trumpwell: there is no graphical session to open the game's window in "
           "(neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
           "Start it from a desktop session, over ssh -X, or under a virtual display "
           "such as xvfb-run.\n";
}

Application& Application::shared() {
    // Held by pointer and not deleted, so no destructor runs at exit after the QApplication is
    // gone.
    static Application* application = new Application;  // lives for the whole process
    return *application;
}

Application::Application() {
    // Without a QGuiApplication the cast gives null and the signal is not connected, and since
    // there is one instance, not later either. The flag is read when the signal comes, so it may
    // be set at any time.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::lastWindowClosed, this, [this] {
            if (m_afterLastWindow) terminate();
        });
    }
}

void Application::initialize() {
    static bool done = false;
    if (done) return;
    done = true;
    QCoreApplication::setOrganizationName(QStringLiteral("Trumpwell"));
    QCoreApplication::setApplicationName(QStringLiteral("Trumpwell"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Trumpwell"));
    QGuiApplication::setDesktopFileName(QStringLiteral("trumpwell"));
    // Quitting is ours to decide (the exit window), never Qt's on the last window closed.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Resources come before the window icon, which is read from a ":/" resource path.
    initializeResources();
    loadBundledFonts();
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/images/AppIcon.svg")));
    shared();
}

void Application::setTerminatesAfterLastWindowClosed(bool terminates) {
    m_afterLastWindow = terminates;
}

void Application::terminate() {
    // A repeated request neither asks the handler twice nor quits twice.
    if (m_pending || m_terminated) return;
    const TerminateReply reply = m_shouldTerminate ? m_shouldTerminate() : TerminateReply::Now;
    switch (reply) {
        case TerminateReply::Now:
            finish();
            return;
        case TerminateReply::Cancel:
            emit terminationCancelled();
            return;
        case TerminateReply::Later:
            // Set only after the handler has returned, so a reply given from inside the handler is
            // ignored.
            m_pending = true;
            return;
    }
}

void Application::replyToApplicationShouldTerminate(bool shouldTerminate) {
    if (!m_pending) return;
    // Cleared first, so that after a refusal terminate() can ask again.
    m_pending = false;
    if (shouldTerminate) {
        finish();
    } else {
        emit terminationCancelled();
    }
}

void Application::finish() {
    // Set before the signal, so a slot that calls terminate() returns at once.
    m_terminated = true;
    emit willTerminate();
    QCoreApplication::quit();
}

void Application::resetForTesting() {
    m_shouldTerminate = nullptr;
    m_pending = false;
    m_terminated = false;
    m_afterLastWindow = false;
}

}  // namespace platform
