/*
 * Clears the process-wide objects, hooks and defaults that one UI test could leave changed for the
 * next. All of them are reached through shared accessors or free functions, so the caller passes
 * nothing in.
 */
#include "tests/ui/support/ui_state.h"

#include "engine/core/global.h"
#include "tests/ui/support/fake_sounds.h"
#include "ui/logic/kept_rubber.h"
#include "ui/platform/application.h"
#include "ui/platform/canvas.h"
#include "ui/platform/help.h"
#include "ui/platform/modal.h"
#include "ui/platform/notification_center.h"
#include "ui/platform/printing.h"
#include "ui/platform/run_loop.h"
#include "ui/platform/sound.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/workspace.h"

void resetUiState() {
    platform::RunLoop::main().reset();
    platform::RunLoop::main().setManualClock(false);
    platform::UserDefaults::standard().resetForTesting();
    platform::NotificationCenter::defaultCenter().reset();
    platform::sheets::reset();
    // This removes the current responder without restoring an earlier one, so a TestResponder has
    // to be created after the reset to receive alerts.
    platform::setModalResponder(nullptr);
    platform::Help::setHook(nullptr);
    platform::Workspace::setHook(nullptr);
    platform::Printing::setPdfOutputForTesting(QString());
    platform::Application::shared().resetForTesting();
    platform::Canvas::resetDefaults();
    installSilentSounds();
    platform::resetBeepCount();
    resetSharedGlobalForTests();
    ui_logic::forgetKeptRubber();
}
