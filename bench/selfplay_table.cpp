// The main window's new hand, the bidding box and the score sheet of the self-play table.
#include "bench/selfplay_table.h"

#include <cstdio>
#include <sstream>

#include "engine/core/auction_loop.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/chicago.h"
#include "engine/core/claims.h"
#include "engine/core/conventions.h"
#include "engine/core/deal.h"
#include "engine/core/global.h"
#include "engine/core/random_source.h"
#include "engine/core/resets.h"
#include "engine/core/scoring.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/start_of_play.h"
#include "engine/core/user_bid.h"
#include "engine/core/user_double.h"
#include "engine/core/valuation.h"

namespace selfplay {

namespace {

constexpr int kShufflePasses = 7;
constexpr int kMaxSouthTurns = 40;

AGlobal& rec() {
    return sharedGlobal();
}

int nextSeat(int seat) {
    return seat >= kWest || seat < kNorth ? kNorth : seat + 1;
}

char seatChar(int seat) {
    return inSeatRange(seat) ? "?NESW"[seat] : '?';
}

int strainOrder(char strain) {
    switch (strain) {
        case 'c':
            return 1;
        case 'd':
            return 2;
        case 'h':
            return 3;
        case 's':
            return 4;
        case 't':
            return 5;
        default:
            return 0;
    }
}

constexpr char kStrains[] = {'c', 'd', 'h', 's', 't'};

bool allPassCountersPositive() {
    const AGlobal& g = rec();
    return g.westPassCount > 0 && g.eastPassCount > 0 && g.northPassCount > 0 &&
           g.southPassCount > 0;
}

}  // namespace

// ---- Choices ---------------------------------------------------------------------------------

std::uint64_t Choices::next() {
    // splitmix64: a full-period sequence with well-mixed output.
    m_state += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int Choices::below(int bound) {
    if (bound < 1) return 0;
    return static_cast<int>(next() % static_cast<std::uint64_t>(bound));
}

bool Choices::percent(int chance) {
    return below(100) < chance;
}

// ---- Start-up ------------------------------------------------------------------------------------

Table::Table(const Options& options, Summary& summary)
    : m_options(options), m_summary(summary), m_checker(options.chicago, options.checks), m_choices(options.seed) {}

void Table::startUp() {
    resetSharedGlobalForTests();
    setShuffleSeed(m_options.seed);
    initStartupValues();
    applyRegisteredSettings();
    m_checker.setPlace("start-up");
    m_nextDealKind = DealKind::First;
    newHandAction();
    playNewHand();
}

// The application controller's start-up values.
void Table::initStartupValues() {
    AGlobal& g = rec();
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
    resetRubber();
    g.auctionHistory.clear();
    g.scoreEntriesNs.clear();
    g.scoreEntriesEw.clear();
    clearScoreRows();
    saveStartupConventionSwitches();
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

// The settings as they are registered (the Advanced level), copied into the option and
// convention bytes; Chicago scoring when the run asks for it.
void Table::applyRegisteredSettings() {
    AGlobal& g = rec();
    g.levelAdvanced = 1;
    for (Flag AGlobal::*option :
         {&AGlobal::optVisualBidding, &AGlobal::optFastPlay, &AGlobal::optShowHCPs,
          &AGlobal::optTricks, &AGlobal::optAnimate, &AGlobal::optHighlightCard,
          &AGlobal::optAlertBeep, &AGlobal::optPlaySounds, &AGlobal::optCursorAlert}) {
        g.*option = 1;
    }
    // American standard, Blackwood, weak twos, weak jump overcalls, a 15-17 notrump.
    for (Flag AGlobal::*convention :
         {&AGlobal::nsAmStd, &AGlobal::ewAmericanStandard, &AGlobal::nsBlackwood,
          &AGlobal::ewBlackwood, &AGlobal::nsTwoWeakBid, &AGlobal::ewWeakTwoBids,
          &AGlobal::nsWeakOvercall, &AGlobal::ewWeakJumpOvercalls, &AGlobal::nsT15To17,
          &AGlobal::ewNtRange15to17, &AGlobal::nsRkc, &AGlobal::ewRkc, &AGlobal::nsDrury,
          &AGlobal::ewDrury, &AGlobal::nsZelInvMinorR, &AGlobal::ewZelInvertedMinors,
          &AGlobal::nsLmtR, &AGlobal::ewLimitRaises, &AGlobal::nsMichaelsCueB,
          &AGlobal::ewMichaelsCueBid, &AGlobal::nsNegDbl, &AGlobal::ewNegDbl, &AGlobal::nsNwMinor,
          &AGlobal::ewNwMinor, &AGlobal::nsSplinter, &AGlobal::ewSplinter, &AGlobal::nsSupportDb,
          &AGlobal::ewSupportDb, &AGlobal::nsJtb, &AGlobal::ewJacobyTransfers, &AGlobal::nsMajOnly,
          &AGlobal::ewTransfersMajorsOnly, &AGlobal::nsForcing1NT, &AGlobal::ewForcing1NT,
          &AGlobal::nsJacoby2NT, &AGlobal::ewJacoby2NT}) {
        g.*convention = 1;
    }
    // Every convention alert on.
    for (Flag AGlobal::*alert :
         {&AGlobal::alertMichaelsCB, &AGlobal::alertSplintB, &AGlobal::alertReverse,
          &AGlobal::alertStayman, &AGlobal::alertJumpShift, &AGlobal::alertUnusualNT,
          &AGlobal::alertBlackW, &AGlobal::alertTransfB, &AGlobal::alertCueB,
          &AGlobal::alertTruscottB, &AGlobal::alertConsultM, &AGlobal::alert2OpGameF,
          &AGlobal::alertGerb, &AGlobal::alertWk2Open, &AGlobal::alertIntermJpOvercall,
          &AGlobal::alertSupportDblAlert, &AGlobal::alertLeadDirBid, &AGlobal::alertWkHelpB,
          &AGlobal::alertMaxOverCallDb, &AGlobal::alertNwMinF, &AGlobal::alertNegDbl,
          &AGlobal::alert2NTJacobyR, &AGlobal::alertHerbNegB, &AGlobal::alert1NTForcing,
          &AGlobal::alert4thSuitF, &AGlobal::alertRKB, &AGlobal::alertPreempt,
          &AGlobal::alertRevDrury, &AGlobal::alertInvertMinorR, &AGlobal::alertGambling3NT,
          &AGlobal::alert5NTGrandSlamF, &AGlobal::alertTwoOver1, &AGlobal::alertJumpB,
          &AGlobal::alertLimitR, &AGlobal::alertWkJpOvercall}) {
        g.*alert = 1;
    }
    g.scoringMode = m_options.chicago ? 1 : 0;
    g.menuEnabled["New Hand"] = !m_options.chicago;
}

// ---- A new hand --------------------------------------------------------------------------------

// "New Hand" (and "Continue"): a fresh deal; the deal itself follows in playNewHand, once the
// bidding view is in place.
void Table::newHandAction() {
    AGlobal& g = rec();
    g.menuEnabled["Play Previous Board"] = true;
    g.newDealReady = 0;
    g.freshHandMark = 0;
    g.scoreResetFlag = 0;
    g.flipPositionsOn = 0;
    g.reverseFlipInProgress = 0;
    g.reverseHandsOn = 0;
    g.noScoreMode = 0;
    g.nextSeatUi = 0;
    g.auctionHistory.clear();
    g.redoCount = 0;
}

void Table::playNewHand() {
    AGlobal& g = rec();
    g.callEntryFlag = 0;
    g.forcedLeadCard.clear();
    if (!g.noScoreMode) {
        savePreviousBoard();
        g.replayBoardVulnerable = g.printBoardVulnerable;
        g.replayBoardDealer = g.dealerSeat;
        g.stashedAuction = g.lastBoardAuction;
    }
    if (!g.allowNewHand && !g.reviewWindowFlag && g.dealerSeat != 0) {
        g.printBoardDealer = g.dealerSeat;
        saveDealCopy();
    }
    if (g.penaltyCardState < 0) g.lastBoardAuction = g.auctionHistory;
    if (!g.noScoreMode && !isDealerLho() && !g.allowNewHand) {
        g.menuEnabled["Play Previous Board"] = true;
    }
    g.auctionStartedByUser = 0;
    g.auctionHistory.clear();
    startGame();
    g.auctionOverByDealer = {};
    if (!g.newDealReady) g.redoCount = 0;
    g.reviewUiFlag = g.noScoreMode;
    if (g.conventionsSaved) restoreConventionSwitches();
    if (!g.noScoreMode && !g.newDealReady && !g.reverseHandsOn && !g.flipPositionsOn) {
        for (int pass = 0; pass < kShufflePasses; ++pass) shuffleDeck();
    }
    g.northDeclarerNoticeShown = 0;
    resetForNewDeal();
    resetAuctionState();
    if (!g.noScoreMode && !g.newDealReady) {
        dealDeckIntoHands();
        sortAllHands();
    }
    evaluateAllHands();
    // The computer seats call from the dealer up to South's turn.
    if (g.dealerSeat != kSouth) runComputerBids();
    // The auction's prompt: a dealer South starts from an empty auction.
    if (!g.auctionHistory.empty() && g.dealerSeat == kSouth) g.auctionHistory.clear();
    g.handInProgress = 0;
    if (g.reviewUiFlag) {
        g.newDealReady = 0;
        g.reviewUiFlag = 0;
    }
    saveReviewBoard();
    clearSeatHandBlocks();
    g.trickPosition = 1;
}

void Table::startGame() {
    AGlobal& g = rec();
    g.computerCalledMark = 0;
    g.callEntryState = 0;
    g.penaltyCardState = -1;
    g.tableHoldFlags[1] = 0;
    g.tableHoldFlags[2] = 0;
    clearSeatSuitPlayTable();
    clearDeclarerControlledSuits();
    clearPlayedCardsTable();
    resetCallEntryState();
    clearHonourPointsPlayed();
    g.trickPosition = 1;
    g.forcedLeadCard = " ";
    g.auctionOverFlag = 0;
    g.revokeUiFlag = 0;
    g.playingPenaltyCard = 0;
    for (const char* title : {"Hint", "Replay Saved Hand...", "Partner's Hand", "Opponents' Hands",
                              "Reverse Hands", "Flip Positions", "Review Bids",
                              "Print/Review Current Board", "Save a Hand...", "New Rubber", "Score",
                              "Current Score", "Review Tricks", "Rebid Hand"}) {
        g.menuEnabled[title] = true;
    }
    for (const char* title : {"Claim...", "Replay Cards", "Print Previous Board", "Undo",
                              "Current NS Hand", "Current EW Hand", "Last Trick",
                              "Force Lead Card..."}) {
        g.menuEnabled[title] = false;
    }
    if (!g.scoringMode) g.menuEnabled["New Hand"] = true;
    g.menuEnabled["Print/Review Previous Board"] = !g.allowNewHand;
    if (!g.allowNewHand) g.menuEnabled["Print Trick Review"] = true;
    g.auctionStartedByUser = 0;
    g.callEntryFlag = 0;
    setDealer();
    if (g.scoringMode) playChicagoDeal();
    if (g.rubberStartedMark) {
        resetRubber();
        g.scoreEntriesNs.clear();
        g.scoreEntriesEw.clear();
        g.rubberStartedMark = 0;
        g.noScoreMode = 0;
    }
    if (!g.reverseHandsOn && !g.flipPositionsOn && !g.freshHandMark) buildOrderedDeck();
    g.userCallStrain = ' ';
    g.userCallLevel = ' ';
    g.userCallMark = ' ';
    g.doubleMark = 0;
    g.gameStartedMark = 0;
    g.firstDealOfGame = 0;
    g.logicErrorFlag = 0;
    g.misBidMark = 0;
    if (g.noScoreMode) {
        resetForNewDeal();
        resetAuctionState();
        g.auctionOverByDealer = {};
    }
}

// South deals first; then the next seat clockwise, unless the same deal is bid again or the
// pass-out sheet's answers keep the dealer.
void Table::setDealer() {
    AGlobal& g = rec();
    if (g.allowNewHand && !g.noScoreMode) {
        g.dealerSeat = kSouth;
        if (g.scoringMode) {
            g.chicagoState[kChicagoDealNumber] = 0;
            g.chicagoState[kChicagoFirstDealer] = kSouth;
            g.chicagoState[kChicagoCarryNs] = 0;
            g.chicagoState[kChicagoCarryEw] = 0;
            clearChicagoChart();
        }
    } else {
        const bool keepDealer = g.newDealReady || (g.scoreShownFlags[1] && !g.handInProgress) ||
                                g.scoreShownFlags[2] || g.noScoreMode;
        if (!keepDealer) {
            if (g.dealerSeat >= 5) {
                g.dealerSeat = kNorth;
            } else if (!g.scoringMode) {
                g.dealerSeat = nextSeat(g.dealerSeat);
            }
        }
    }
    g.lastBidderSeat = g.dealerSeat;
}

// Chicago scoring: the deal number of the set moves on (and the dealer with it); after the
// fourth deal a new set starts with the seat after the last set's first dealer.
void Table::playChicagoDeal() {
    AGlobal& g = rec();
    std::int32_t& deal = g.chicagoState[kChicagoDealNumber];
    if (deal <= 5 && !g.scoreShownFlags[2] && !g.newDealReady && !g.noScoreMode) {
        deal += 1;
        if (!g.allowNewHand) {
            g.dealerSeat = nextSeat(g.dealerSeat);
            g.lastBidderSeat = g.dealerSeat;
        }
    }
    if (deal >= 5) {
        std::int32_t& firstDealer = g.chicagoState[kChicagoFirstDealer];
        deal = 1;
        firstDealer = nextSeat(firstDealer);
        g.dealerSeat = firstDealer;
        g.lastBidderSeat = firstDealer;
        g.chicagoState[kChicagoCarryNs] = 0;
        g.chicagoState[kChicagoCarryEw] = 0;
    }
    setChicagoVulnerability();
}

void Table::dealt(DealKind kind) {
    m_southBids = 0;
    m_hintPassOut = false;
    m_pendingMisbid = false;
    m_checker.dealt(kind);
    log("dealer " + std::string(1, seatChar(rec().dealerSeat)) + ", vulnerable " +
        (rec().nsVulnerable ? (rec().ewVulnerable ? "both" : "NS")
                            : (rec().ewVulnerable ? "EW" : "none")));
    log("hands " + handsText());
}

// The logic-error window's "new deal": the deal is given up and the next one dealt.
void Table::abandonDeal(const std::string& why) {
    AGlobal& g = rec();
    m_abandoned = true;
    m_checker.report(why);
    log("abandoned: " + why);
    g.tableHoldFlags[1] = 1;
    g.tableHoldFlags[2] = 1;
    g.handInProgress = 1;
    g.auctionStartedByUser = 0;
    if (g.conventionsSaved) restoreConventionSwitches();
    if (g.scoringMode) {
        g.chicagoState[kChicagoDealNumber] -= 1;
        g.chicagoState[kChicagoFirstDealer] = g.lastBidderSeat;
    }
    g.logicErrorFlag = 0;
}

// ---- The auction -------------------------------------------------------------------------------

bool Table::allPositionsPassed() const {
    const auto& calls = rec().auctionHistory;
    return calls.size() >= 4 && calls[0] == "P" && calls[1] == "P" && calls[2] == "P" &&
           calls[3] == "P";
}

bool Table::passedOut() const {
    return allPositionsPassed() || m_hintPassOut;
}

// The seat whose call comes next: the dealer, then clockwise.
int Table::nextCaller() const {
    const AGlobal& g = rec();
    return (g.dealerSeat - 1 + static_cast<int>(g.auctionHistory.size())) % 4 + 1;
}

Table::AuctionEnd Table::runAuction() {
    for (int turn = 0; turn < kMaxSouthTurns; ++turn) {
        m_checker.afterCalls();
        if (rec().logicErrorFlag) return AuctionEnd::Abandoned;
        if (passedOut()) return AuctionEnd::PassedOut;
        if (rec().auctionOverFlag) return AuctionEnd::Contract;
        if (nextCaller() != kSouth) return AuctionEnd::Abandoned;
        southCalls();
    }
    return AuctionEnd::Abandoned;
}

// South's turn: a hint, a double, a bid or a pass, as the seed has it.
void Table::southCalls() {
    const AGlobal& g = rec();
    const Habits& habits = m_options.habits;
    if (m_hintsLeft > 0 && m_choices.percent(habits.hintInAuction)) {
        --m_hintsLeft;
        hintInAuction();
        return;
    }
    // A double of the opponents' bid, or a redouble of their double of ours.
    const bool theirBid = g.callBidder == 'E' || g.callBidder == 'W';
    const bool ourBidDoubled = g.callBidder == kDoubledMark &&
                               (g.doubledContract[kCallLetter] == 'N' ||
                                g.doubledContract[kCallLetter] == 'S');
    if ((theirBid || ourBidDoubled) && m_choices.percent(habits.doubleWhenPossible)) {
        pressDouble();
        return;
    }
    const bool bid = m_southBids == 0 ? m_choices.percent(habits.bidAtFirstTurn)
                                      : m_choices.percent(10);
    if (bid) {
        // Levels 1-3 mostly, slams now and then; a strain of five; above the last bid.
        static constexpr int kLevelWeights[] = {30, 25, 20, 13, 6, 4, 2};
        int draw = m_choices.below(100);
        int level = 1;
        while (level < 7 && draw >= kLevelWeights[level - 1]) draw -= kLevelWeights[level - 1], ++level;
        char strain = kStrains[m_choices.below(5)];
        int lastLevel = 0;
        char lastStrain = 'b';
        for (const std::string& call : g.auctionHistory) {
            if (call.size() == 2 && call[0] >= '1' && call[0] <= '7') {
                lastLevel = call[0] - '0';
                lastStrain = call[1];
            }
        }
        if (level < lastLevel || (level == lastLevel && strainOrder(strain) <= strainOrder(lastStrain))) {
            level = strainOrder(strain) > strainOrder(lastStrain) ? lastLevel : lastLevel + 1;
        }
        if (level <= 7) {
            ++m_southBids;
            pressBid(static_cast<char>('0' + level), strain);
            return;
        }
    }
    pressPass();
}

// The common start of every bidding-box press: South is the caller and the hand evaluated, and
// a convention alert that is due is shown first.
void Table::startCallEntry() {
    AGlobal& g = rec();
    g.menuEnabled["Undo"] = false;
    g.menuEnabled["Hint"] = g.optFastPlay || g.actingLetter == 'S';
    g.userCallMark = 'S';
    m_pendingMisbid = false;
    g.computerCalledMark = 0;
    actAsSouth();
    loadHandForEvaluation();
    playBidAlertIfDue();
}

// The convention alert explains the pending meanings; the alert flags are then cleared.
void Table::playBidAlertIfDue() {
    if (!rec().optStopConvAlerts && isBidPromptBlocked()) clearBidAlertFlags();
}

void Table::pressBid(char level, char strain) {
    AGlobal& g = rec();
    startCallEntry();
    g.userCallLevel = level;
    startCallEntry();
    g.userCallStrain = strain;
    ++m_summary.calls;
    pressEnter();
}

void Table::pressPass() {
    AGlobal& g = rec();
    startCallEntry();
    g.userCallStrain = 'p';
    g.bidButtonsUsedMark = 1;
    if (ourStage() == 0) markPassedHand();
    if (g.userCallPending) {
        g.callLevel = g.contractCall[kCallLevel];
        g.callStrain = g.contractCall[kCallStrain];
        g.callBidder = g.contractCall[kCallLetter];
    }
    // "Enter": the call typed is "P".
    g.userCallLevel = 'P';
    ++m_summary.calls;
    pressEnter();
}

// "Enter" with a complete call under Fast Play: the call is executed, the computer seats call
// until South's turn or the end, and the grids are refreshed.
void Table::pressEnter() {
    AGlobal& g = rec();
    startCallEntry();
    executeGameBid();
    if (m_pendingMisbid) {
        // The misbid alert: the call is cleared for another try.
        m_checker.report("a sufficient bid was refused as a misbid");
        g.userCallLevel = ' ';
        g.userCallStrain = ' ';
        g.misBidMark = 0;
        return;
    }
    if (allPositionsPassed()) return;
    if (g.callBidder == 'S') playBidAlertIfDue();
    recordFinalContract();
    g.auctionStartedByUser = 0;
    g.computerCalledMark = 1;
    refreshAuctionViews();
    if (g.callBidder != 'S') playBidAlertIfDue();
    if (g.auctionOverFlag) g.newDealReady = 0;
}

void Table::executeGameBid() {
    AGlobal& g = rec();
    const char level = g.userCallLevel;
    const char strain = g.userCallStrain;
    const bool pass = strain == 'p';
    g.workHandSeat = kSouth;
    // After a misbid only a pass, or the misbid's strain high enough, is accepted.
    if (g.callEntryState > 0 && !pass &&
        (strain != g.userCallCheckDigits[2] || level <= g.userCallCheckDigits[1])) {
        m_pendingMisbid = true;
        return;
    }
    // A bid must be above the contract so far.
    if (!pass) {
        const char contractLevel = g.contractCall[kCallLevel];
        const char contractStrain = g.contractCall[kCallStrain];
        if (level < contractLevel || (level == contractLevel && strain <= contractStrain)) {
            commitUserCall();
            m_pendingMisbid = true;
            return;
        }
    }
    g.hintRequested = 0;
    g.bidderSeat = kSouth;
    g.userCallPending = 0;
    if (strain == 't') {
        g.doubleMark = 0;
        recordUserBid();
        g.auctionStartedByUser = 1;
    } else if (!pass) {
        g.doubleMark = 0;
        recordUserSuitBid();
        g.auctionStartedByUser = 1;
    } else if (level == 'P' || !g.optFastPlay) {
        recordPass();
        countPassForLho();
        g.callEntryFlag = 1;
    }
    if (g.misBidMark) {
        m_pendingMisbid = true;
        return;
    }
    g.callEntryState = 0;
    if (!pass) markLastBidder();
    playBidAlertIfDue();
    g.userCallAccepted = 0;
    fprintf(stderr, "DBG before loop: hist=%zu cnt N%d E%d S%d W%d ndr=%d ssf=%d/%d cef=%d asu=%d over=%d le=%d\n", g.auctionHistory.size(), g.northPassCount, g.eastPassCount, g.southPassCount, g.westPassCount, g.newDealReady, g.scoreShownFlags[1], g.scoreShownFlags[2], g.callEntryFlag, g.auctionStartedByUser, g.auctionOverFlag, g.logicErrorFlag);
    runComputerBids();
    fprintf(stderr, "DBG after loop: hist=%zu cnt N%d E%d S%d W%d ndr=%d cef=%d asu=%d over=%d le=%d call=%c%c%c\n", g.auctionHistory.size(), g.northPassCount, g.eastPassCount, g.southPassCount, g.westPassCount, g.newDealReady, g.callEntryFlag, g.auctionStartedByUser, g.auctionOverFlag, g.logicErrorFlag, g.callLevel, g.callStrain, g.callBidder);
    afterUserCall();
}

// The end of the user's call once the computer seats have called.
void Table::afterUserCall() {
    AGlobal& g = rec();
    if (g.auctionOverFlag) {
        if (allPassCountersPositive()) {
            if (!g.auctionHistory.empty()) g.auctionHistory.pop_back();
        } else {
            g.westPassCount = 0;
        }
    }
    g.allowNewHand = 0;
    g.userCallStrain = ' ';
    g.userCallLevel = ' ';
}

// "Db": a double of the opponents' bid, or a redouble of their double.
void Table::pressDouble() {
    AGlobal& g = rec();
    startCallEntry();
    const std::size_t callsBefore = g.auctionHistory.size();
    interpretUserDouble();
    if (g.auctionHistory.size() == callsBefore) {
        // The rules could not stand the double: the bidding box refuses it; South passes.
        log("double refused");
        pressPass();
        return;
    }
    ++m_summary.calls;
    if (g.callBidder == kRedoubledMark) {
        g.doubleStateMark = 1;
    } else if (g.callBidder == kDoubledMark) {
        g.doubleCallMark = 1;
    }
    markLastBidder();
    playBidAlertIfDue();
    g.auctionStartedByUser = 1;
    g.hintRequested = 0;
    g.userCallAccepted = 0;
    runComputerBids();
    recordFinalContract();
    g.userCallPending = 0;
    g.auctionStartedByUser = 0;
    refreshAuctionViews();
    g.allowNewHand = 0;
    if (g.auctionOverFlag) g.newDealReady = 0;
}

// "Hint" during the auction: the computer makes South's call and the others call on.
void Table::hintInAuction() {
    AGlobal& g = rec();
    ++m_summary.hints;
    log("hint for South's call");
    if (g.logicErrorFlag) return;
    if (g.cardSelectUiFlag) {
        g.menuEnabled["Hint"] = false;
        return;
    }
    g.hintRequested = 1;
    g.hintRequestedB = 1;
    ++m_summary.calls;
    // Every call the loop made stays in the auction: the hinted call is recorded once, so
    // taking the last entry back (after West's call over four passes, say) would lose a call.
    runComputerBids();
    g.hintRequestedB = 0;
    g.callEntryState = 0;
    if (g.logicErrorFlag) return;
    if (g.penaltyCardState < 0 && g.callBidder == ' ' && allPassCountersPositive()) {
        m_hintPassOut = true;
        return;
    }
    if (g.penaltyCardState == 0 && g.auctionOverFlag) {
        if (!g.eastIsActing && g.callBidder == 'S') playBidAlertIfDue();
        refreshAuctionViews();
        g.cardSelectUiFlag = 1;
        return;
    }
    refreshAuctionViews();
    playBidAlertIfDue();
}

// The auction grids are refilled: "Force Lead Card..." goes off, "Claim..." follows the
// auction, and a passed-out auction brings up the pass-out sheet (which the caller answers).
void Table::refreshAuctionViews() {
    AGlobal& g = rec();
    g.menuEnabled["Force Lead Card..."] = false;
    const auto& calls = g.auctionHistory;
    bool onlyPasses = calls.size() <= 3;
    for (const std::string& call : calls) onlyPasses = onlyPasses && call == "P";
    g.menuEnabled["Claim..."] = !calls.empty() && !onlyPasses;
}

// ---- The score sheet -----------------------------------------------------------------------------

void Table::scoreDeal() {
    AGlobal& g = rec();
    m_checker.beforeScore(-1);
    closeHandScoring();
    m_checker.afterScore();
    g.lastBoardAuction = g.auctionHistory;
}

void Table::countRubbersWon() {
    AGlobal& g = rec();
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
    AGlobal& g = rec();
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
    AGlobal& g = rec();
    if (g.scoreWindowFlag) return;
    g.auctionHistory.clear();
    for (std::size_t cell = 1; cell <= 4; ++cell) g.scoreLineUi[cell] = 0;
    g.menuEnabled["Undo"] = false;
}

// "Continue" on the pass-out sheet: the next deal (under Chicago scoring the same deal number,
// dealt again by the same dealer).
void Table::continueAfterPassOut() {
    AGlobal& g = rec();
    g.auctionHistory.clear();
    g.curSuit = 0;
    g.curCardIndex = 1;
    g.auctionOverMark = 1;
    g.newDealReady = 0;
    g.handInProgress = 1;
    g.hintRequested = 0;
    g.reviewUiFlag = g.noScoreMode;
    g.noScoreMode = 0;
    if (g.redoCount > 0) g.redoCount = 0;
    g.tableHoldFlags[1] = 1;
    g.tableHoldFlags[2] = 1;
    g.allowNewHand = 0;
    g.userCallLevel = ' ';
    g.userCallStrain = ' ';
    if (g.scoringMode) g.scoreShownFlags[2] = 1;
    newHandAction();
    m_nextDealKind = DealKind::AfterPassOut;
    playNewHand();
}

// "ReDo": the last deal's score is taken back.
void Table::reDo() {
    AGlobal& g = rec();
    g.allowNewHand = 0;
    undoLastDealScore();
    g.curSuit = 0;
    g.redoCount += 1;
    g.hintRequested = 0;
}

// "Rebid": the same deal is bid again.
void Table::displayRebidHand() {
    AGlobal& g = rec();
    ++m_summary.rebids;
    --m_rebidsLeft;
    log("rebid");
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
    if (g.conventionsSaved) restoreConventionSwitches();
    playNewHand();
    dealt(DealKind::Rebid);
}

void Table::displayNewRubber() {
    AGlobal& g = rec();
    resetRubber();
    clearSeatSuitPlayTable();
    clearCurrentTrick();
    clearHonourPointsPlayed();
    g.trickPosition = 1;
    resetCallEntryState();
    g.rubberStartedMark = 1;
    g.scoreResetFlag = 0;
    clearScoreRows();
    g.scoreEntriesNs.clear();
    g.scoreEntriesEw.clear();
    g.rubberScoreUi[1] = 0;
    g.rubberScoreUi[2] = 0;
    g.redoCount = 0;
    g.menuEnabled["Play Previous Board"] = true;
    g.menuEnabled["Print/Review Previous Board"] = true;
    g.nsVulnerable = 0;
    g.ewVulnerable = 0;
    newHandAction();
    if (g.conventionsSaved) restoreConventionSwitches();
}

void Table::quit() {
    countRubbersWon();
}

// ---- The deal, from the auction to the button on the sheet ---------------------------------------

DealLog Table::playDeal(int number, bool last) {
    DealLog deal;
    deal.number = number;
    m_log = &deal;
    m_abandoned = false;
    m_checker.setPlace("deal " + std::to_string(number));
    const Habits& habits = m_options.habits;
    m_undosLeft = 3;
    m_hintsLeft = 4;
    m_claimsLeft = 1;
    m_forcedLeadsLeft = 2;
    m_replaysLeft = 1;
    m_rebidsLeft = 1;
    m_cardsInDeal = 0;
    dealt(m_nextDealKind);

    std::string contractText = "passed out";
    int nsTricks = -1;
    for (;;) {
        m_checker.setPlace("deal " + std::to_string(number) + ", auction");
        const AuctionEnd end = runAuction();
        log("auction " + auctionText());
        if (end == AuctionEnd::Abandoned) {
            abandonDeal("the auction did not reach an end");
            break;
        }
        if (end == AuctionEnd::PassedOut) {
            if (m_rebidsLeft > 0 && m_choices.percent(habits.rebid)) {
                // The pass-out sheet's "Rebid".
                reDo();
                m_checker.scoreTakenBack();
                rec().auctionOverByDealer = {};
                rec().scoreShownFlags[1] = 1;
                displayRebidHand();
                continue;
            }
            ++m_summary.passedOut;
            break;
        }
        const Contract& c = m_checker.contract();
        contractText = std::to_string(c.level) + std::string(1, c.strain) +
                       (c.factor == 2 ? "x" : c.factor == 4 ? "xx" : "") + " by " +
                       std::string(1, seatChar(c.declarer));
        showGameView();
        viewWillAppear();
        bool rebid = false;
        for (;;) {
            const PlayEnd played = runPlay();
            if (played == PlayEnd::Abandoned) {
                abandonDeal("the play did not reach an end");
                break;
            }
            nsTricks = rec().nsTricksWon;
            if (played == PlayEnd::Scored) scoreDeal();
            log("score " + scoreText());
            // The score sheet's buttons.
            if (m_replaysLeft > 0 && m_choices.percent(habits.replayCards)) {
                --m_replaysLeft;
                ++m_summary.replays;
                log("replay cards");
                rec().rubberScoreUi[1] = 0;
                rec().rubberScoreUi[2] = 0;
                reDo();
                m_checker.scoreTakenBack();
                replayCardsMenuAction();
                closingSteps();
                continue;
            }
            if (m_rebidsLeft > 0 && m_choices.percent(habits.rebid)) {
                reDo();
                m_checker.scoreTakenBack();
                rec().menuEnabled["Claim..."] = false;
                rec().rubberScoreUi[1] = 0;
                rec().rubberScoreUi[2] = 0;
                displayRebidHand();
                rebid = true;
            }
            break;
        }
        if (rebid) continue;
        ++m_summary.played;
        break;
    }

    ++m_summary.deals;
    std::ostringstream summary;
    summary << "deal " << number << ": dealer " << seatChar(rec().dealerSeat) << ", "
            << contractText;
    if (nsTricks >= 0) summary << ", NS tricks " << nsTricks;
    summary << ", score " << scoreText();
    deal.summary = summary.str();
    m_log = nullptr;

    const bool wasPassedOut = contractText == "passed out";
    m_checker.setPlace("deal " + std::to_string(number + 1) + ", dealing");
    if (last) {
        quit();
    } else if (wasPassedOut && !m_abandoned) {
        continueAfterPassOut();
    } else {
        if (m_abandoned) {
            newHandAction();
            m_nextDealKind = DealKind::Next;
            playNewHand();
        } else {
            continueAfterScore();
        }
    }
    return deal;
}

// ---- The report ------------------------------------------------------------------------------------

void Table::log(const std::string& line) {
    if (m_log) m_log->lines.push_back(line);
}

std::string Table::handsText() const {
    const AGlobal& g = rec();
    std::string text;
    for (int seat = 1; seat <= 4; ++seat) {
        if (seat > 1) text += ' ';
        text += seatChar(seat);
        text += ':';
        // Spades, hearts, diamonds, clubs, as deal notation lists them.
        for (const int suit : {kSpades, kHearts, kDiamonds, kClubs}) {
            if (suit != kSpades) text += '.';
            for (int slot = 1; slot <= 13; ++slot) {
                const TheDeckRec& card = g.dealtHands[seat][slot];
                if (card.suit == suit && card.rank >= 1 && card.rank <= 13) {
                    text += "23456789TJQKA"[card.rank - 1];
                }
            }
        }
    }
    return text;
}

std::string Table::auctionText() const {
    std::string text;
    for (const std::string& call : rec().auctionHistory) {
        if (!text.empty()) text += ' ';
        text += call;
    }
    return text.empty() ? "-" : text;
}

std::string Table::scoreText() const {
    const AGlobal& g = rec();
    const int nsBelow = g.scoreRows[1][6] + g.scoreRows[2][6] + g.scoreRows[3][6];
    const int ewBelow = g.scoreRows[4][6] + g.scoreRows[5][6] + g.scoreRows[6][6];
    return "NS " + std::to_string(g.nsScoreTotal) + "/" + std::to_string(nsBelow) + " EW " +
           std::to_string(g.ewScoreTotal) + "/" + std::to_string(ewBelow);
}

}  // namespace selfplay
