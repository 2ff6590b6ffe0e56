/*
 * Prepares the shared record for what follows a score sheet, mostly by setting flags that later
 * steps read. setDealer and playChicagoDeal hold the dealer while newDealReady or
 * scoreShownFlags[2] is set, so a rebid raises the first and a pass-out under Chicago scoring the
 * second.
 */
#include "ui/logic/deal_commands.h"

#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/scoring.h"

namespace ui_logic {

void takeBackLastDealScore() {
    AGlobal& g = sharedGlobal();
    g.allowNewHand = 0;
    undoLastDealScore();
    g.curSuit = 0;
    g.redoCount += 1;
    g.hintRequested = 0;
}

void clearDealForRebid() {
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
}

void readyDealAfterPassOut() {
    AGlobal& g = sharedGlobal();
    g.curSuit = 0;
    g.curCardIndex = 1;
    g.auctionOverMark = 1;
    g.newDealReady = 0;
    g.handInProgress = 1;
    g.hintRequested = 0;
    // A board played again leaves the review of the board open.
    g.reviewUiFlag = g.noScoreMode != 0 ? 1 : 0;
    // Cleared only after reviewUiFlag has been taken from it; in the other order that flag would
    // come out 0 even for a replayed board.
    g.noScoreMode = 0;
    if (g.redoCount > 0) g.redoCount = 0;
    g.tableHoldFlags[1] = 1;
    g.tableHoldFlags[2] = 1;
    g.allowNewHand = 0;
    g.userCallLevel = ' ';
    g.userCallStrain = ' ';
    if (g.scoringMode) g.scoreShownFlags[2] = 1;
}

}  // namespace ui_logic
