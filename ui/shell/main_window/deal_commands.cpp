// The deal-level commands: taking back the last deal's score, and bidding the same deal again.
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/scoring.h"
#include "ui/shell/main_window/main_window_controller.h"

void MainWindowController::ReDo() {
    AGlobal& g = sharedGlobal();
    g.allowNewHand = 0;
    undoLastDealScore();
    g.curSuit = 0;
    g.redoCount += 1;
    g.hintRequested = 0;
}

void MainWindowController::displayRebidHand() {
    AGlobal& g = sharedGlobal();
    g.allowNewHand = 0;
    g.curSuit = 0;
    g.newDealReady = 1;
    g.freshHandMark = 1;
    g.replayMode = 0;
    g.tableHoldFlags[1] = 1;
    g.tableHoldFlags[2] = 1;
    g.auctionStartedByUser = 0;
    g.userCallAccepted = 0;
    g.competitiveNotrumpMark = 0;
    g.auctionOverFlag = 0;
    g.auctionHistory.clear();
    resetForNewDeal();
    resetAuctionState();
    g.nextSeatUi = 0;
    // Slam conventions suspended during the last auction come back for the new one, for
    // whichever side suspended them.
    if (g.conventionsSaved || g.savedConventionSwitches[6]) {
        gerberChangeBack();
        restoreConventionSwitches();
    }
    // With newDealReady set, the new hand keeps the dealer and the hands.
    playNewHand();
}
