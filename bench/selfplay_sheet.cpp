// The score sheet and the pass-out sheet of the self-play table, and the commands that take a
// deal's score back, bid the deal again or start a new rubber.
#include <string>

#include "bench/selfplay_cards.h"
#include "bench/selfplay_table.h"
#include "engine/core/chicago.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/scoring.h"
#include "ui/logic/deal_commands.h"
#include "ui/logic/game_commands.h"

namespace selfplay {

// ---- The score sheet
// -----------------------------------------------------------------------------

void Table::scoreDeal() {
    AGlobal& g = sharedGlobal();
    m_checker.setPlace("deal " + std::to_string(m_log ? m_log->number : 0) + ", score");
    m_checker.beforeScore(-1);
    closeHandScoring();
    m_checker.afterScore();
    g.lastBoardAuction = g.auctionHistory;
}

void Table::countRubbersWon() {
    AGlobal& g = sharedGlobal();
    if (g.rubberScoreUi[1] > 0 && g.rubberScoreUi[1] > g.rubberScoreUi[2]) {
        ++g.rubbersWonNs;
        ++m_summary.rubbersNs;
    } else if (g.rubberScoreUi[2] > 0 && g.rubberScoreUi[2] > g.rubberScoreUi[1]) {
        ++g.rubbersWonEw;
        ++m_summary.rubbersEw;
    }
}

// "Continue" on the score sheet: the next deal, after a new rubber when this one has ended.
void Table::continueAfterScore() {
    AGlobal& g = sharedGlobal();
    countRubbersWon();
    g.curSuit = 0;
    g.curCardIndex = 1;
    g.scoreResetFlag = 0;
    g.scoreWindowFlag = 0;
    g.auctionOverMark = 1;
    g.handInProgress = 1;
    g.reviewUiFlag = g.noScoreMode;
    g.newDealReady = 0;
    g.redoCount = 0;
    g.tableHoldFlags[1] = 1;
    g.tableHoldFlags[2] = 1;
    g.allowNewHand = 0;
    g.userCallLevel = ' ';
    g.userCallStrain = ' ';
    if (g.rubberScoreUi[1] > 0 || g.rubberScoreUi[2] > 0) {
        g.auctionHistory.clear();
        g.menuEnabled["Claim..."] = false;
        for (std::size_t cell = 1; cell <= 4; ++cell) g.scoreLineUi[cell] = 0;
        displayNewRubber();
    } else {
        newHandAction();
    }
    closingSteps();
    m_nextDealKind = DealKind::Next;
    playNewHand();
}

void Table::closingSteps() {
    AGlobal& g = sharedGlobal();
    if (g.scoreWindowFlag) return;
    g.auctionHistory.clear();
    for (std::size_t cell = 1; cell <= 4; ++cell) g.scoreLineUi[cell] = 0;
    g.menuEnabled["Undo"] = false;
}

// "Continue" on the pass-out sheet: the next deal (under Chicago scoring the same deal number,
// dealt again by the same dealer).
void Table::continueAfterPassOut() {
    sharedGlobal().auctionHistory.clear();
    ui_logic::readyDealAfterPassOut();
    newHandAction();
    m_nextDealKind = DealKind::AfterPassOut;
    playNewHand();
}

// "ReDo": the last deal's score is taken back.
void Table::reDo() {
    ui_logic::takeBackLastDealScore();
}

// "Rebid": the same deal is bid again.
void Table::displayRebidHand() {
    ++m_summary.rebids;
    --m_rebidsLeft;
    log("rebid");
    ui_logic::clearDealForRebid();
    if (conventionSwitchesSuspended()) restoreConventionSwitches();
    playNewHand();
    dealt(DealKind::Rebid);
}

void Table::displayNewRubber() {
    ui_logic::clearForNewRubber();
    newHandAction();
    if (conventionSwitchesSuspended()) restoreConventionSwitches();
}

void Table::quit() {
    countRubbersWon();
}

}  // namespace selfplay
