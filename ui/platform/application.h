// The application: start-up of the platform layer and the termination dialogue.
//
// Application::initialize() is called once after the QApplication is made: it names the
// program (so settings land in the "Trumpwell" folders), loads the bundled resources and
// fonts and sets the window icon.
//
// hasGraphicalSession() is asked before the QApplication is made: without a display the
// toolkit aborts, so the program says why and exits instead (noGraphicalSessionMessage()).
//
// Quitting goes through terminate(): it asks the shouldTerminate
// handler, which answers Now, Cancel or Later; after Later the program waits until
// replyToApplicationShouldTerminate() gives the final answer (the exit window's buttons).
// Closing the last window counts as a quit when terminatesAfterLastWindowClosed is set.
// willTerminate() is emitted just before the event loop is asked to end;
// terminationCancelled() when the answer was not to quit, so that whoever asked can put the
// program back where it was.
#pragma once

#include <QObject>

#include <functional>
#include <string>

namespace platform {

class Application : public QObject {
    Q_OBJECT

public:
    enum class TerminateReply { Now, Cancel, Later };
    using ShouldTerminate = std::function<TerminateReply()>;

    // The environment variable's value, empty when it is unset.
    using EnvironmentLookup = std::function<std::string(const char* name)>;

    // True when the toolkit has somewhere to open windows: a desktop session named by
    // WAYLAND_DISPLAY or DISPLAY, or a platform the user chose by QT_QPA_PLATFORM or by
    // `-platform NAME` on the command line (offscreen, vnc, ...), which the toolkit then opens
    // as asked. The default lookup reads the process's environment.
    static bool hasGraphicalSession(int argc, const char* const* argv,
                                    const EnvironmentLookup& environment = {});
    // What the program prints before it exits with status 1 when there is no session.
    static const char* noGraphicalSessionMessage();

    static Application& shared();
    // Sets up the layer; needs the QApplication. Later calls do nothing.
    static void initialize();

    void setShouldTerminate(ShouldTerminate handler) { m_shouldTerminate = std::move(handler); }
    void setTerminatesAfterLastWindowClosed(bool terminates);

    // Asks to quit (the Quit command).
    void terminate();
    // The final answer after TerminateReply::Later.
    void replyToApplicationShouldTerminate(bool shouldTerminate);
    bool isTerminationPending() const { return m_pending; }
    // True once the program has decided to quit (the event loop has been asked to end).
    bool hasTerminated() const { return m_terminated; }
    // Tests: forgets the handler and the state.
    void resetForTesting();

signals:
    void willTerminate();
    void terminationCancelled();

private:
    Application();
    void finish();

    ShouldTerminate m_shouldTerminate;
    bool m_pending = false;
    bool m_terminated = false;
    bool m_afterLastWindow = false;
};

}  // namespace platform
