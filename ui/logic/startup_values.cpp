#include "ui/logic/startup_values.h"

#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/scoring.h"

namespace ui_logic {

void initStartupValues() {
    AGlobal& g = sharedGlobal();
    // Nothing reviewed, South acting, both sides' slam conventions on, a first deal to come.
    g.reviewWindowFlag = 0;
    g.scoreResetFlag = 0;
    g.bidderSeat = kSouth;
    g.scoreWindowFlag = 0;
    g.nsSlamConventionsOn = 1;
    g.ewSlamConventionsOn = 1;
    g.reverseHandsOn = 0;
    g.flipPositionsOn = 0;
    g.allowNewHand = 1;
    g.newDealReady = 0;
    // A new rubber with an empty score sheet and no auction.
    resetRubber();
    g.auctionHistory.clear();
    g.scoreEntriesNs.clear();
    g.scoreEntriesEw.clear();
    clearScoreRows();
    // North-South's slam switches as the run starts.
    saveStartupConventionSwitches();
    // No rubber won, no game over, no claim, no hint, no Chicago deal yet.
    g.freshHandMark = 0;
    g.rubbersWonNs = 0;
    g.rubbersWonEw = 0;
    g.tableHoldFlags[1] = 0;
    g.tableHoldFlags[2] = 0;
    g.noScoreMode = 0;
    g.playFlagsE[2] = 0;
    g.hintRequested = 0;
    g.chicagoState[1] = 0;
    g.chicagoState[3] = 0;
    g.chicagoState[4] = 0;
    g.auctionOverFlag = 0;
    g.scoreShownFlags[1] = 0;
    g.nextBidderLetter = ' ';
    // The first menu values; nobody vulnerable.
    g.menuEnabled["Play Previous Board"] = false;
    g.menuEnabled["Play/Review Previous Board"] = false;
    g.nsVulnerable = 0;
    g.ewVulnerable = 0;
    g.menuEnabled["Save Hand..."] = true;
    g.menuEnabled["Open Saved Hand..."] = true;
    g.rubberScoreUi[1] = 0;
    g.rubberScoreUi[2] = 0;
    g.menuEnabled["Undo"] = false;
    g.nextSeatUi = 0;
    g.strayClickCount = 0;
}

}  // namespace ui_logic
