// The user's browser.
//
// Workspace::openUrl() opens a web address (the program's home page) in the user's browser,
// through the desktop. Tests replace it with a hook.
#pragma once

#include <QUrl>

#include <functional>

namespace platform {

class Workspace {
public:
    // Opens the address in the user's browser; false when it could not be handed over.
    static bool openUrl(const QUrl& url);

    // Tests: replaces the browser (an empty hook restores it).
    using Hook = std::function<bool(const QUrl& url)>;
    static void setHook(Hook hook);
};

}  // namespace platform
