// The deal-level commands: taking back the last deal's score, and bidding the same deal again.
#include "engine/core/conventions.h"
#include "ui/logic/deal_commands.h"
#include "ui/shell/main_window/main_window_controller.h"

void MainWindowController::ReDo() {
    ui_logic::takeBackLastDealScore();
}

void MainWindowController::displayRebidHand() {
    ui_logic::clearDealForRebid();
    // Slam conventions suspended during the last auction come back for the new one, for
    // whichever side suspended them.
    if (conventionSwitchesSuspended()) {
        gerberChangeBack();
        restoreConventionSwitches();
    }
    // With newDealReady set, the new hand keeps the dealer and the hands.
    playNewHand();
}
