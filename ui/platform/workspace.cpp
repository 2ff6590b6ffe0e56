/*
 * Sends each request to open an address to the installed hook or, when there is none, to the
 * desktop's URL handler.
 */
#include "ui/platform/workspace.h"

#include <QDesktopServices>

namespace platform {

namespace {

Workspace::Hook& hook() {
    static Workspace::Hook installed;
    return installed;
}

}  // namespace

bool Workspace::openUrl(const QUrl& url) {
    if (hook()) return hook()(url);
    return QDesktopServices::openUrl(url);
}

void Workspace::setHook(Hook replacement) {
    hook() = std::move(replacement);
}

}  // namespace platform
