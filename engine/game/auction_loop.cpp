#include "engine/game/auction_loop.h"

#include <array>
#include <cstddef>

#include "engine/bidding/framework/stage_dispatch.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/claims.h"
#include "engine/core/conventions.h"
#include "engine/core/final_contract.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "engine/game/auction_loop_steps.h"
#include "engine/game/start_of_play.h"

namespace {

using auction_loop::allPassed;
using auction_loop::EntryEnd;
using auction_loop::historyEmpty;
using auction_loop::passed;

// The end test's table: the seats whose pass counters show the three passes that end the
// auction after the last caller, and after a double or redouble by one of two seats.
struct EndRow {
    Seat lastCaller;
    std::array<Seat, 3> afterBid;
    char doublerA;
    std::array<Seat, 3> afterDoubleA;
    char doublerB;
    std::array<Seat, 3> afterDoubleB;
};

constexpr std::array<EndRow, 4> kEndRows = {{
    {kNorth, {kWest, kNorth, kSouth}, 'W', {kWest, kSouth, kEast}, 'E', {kWest, kNorth, kEast}},
    {kEast, {kWest, kNorth, kEast}, 'S', {kSouth, kNorth, kEast}, 'N', {kSouth, kWest, kNorth}},
    {kSouth, {kEast, kNorth, kSouth}, 'E', {kEast, kWest, kNorth}, 'W', {kEast, kWest, kSouth}},
    {kWest, {kWest, kEast, kSouth}, 'S', {kEast, kNorth, kSouth}, 'N', {kWest, kNorth, kSouth}},
}};

bool allPassed(const std::array<Seat, 3>& seats) {
    return allPassed(seats[0], seats[1], seats[2]);
}

bool overAfterLastCaller() {
    const AGlobal& g = sharedGlobal();
    for (const EndRow& row : kEndRows) {
        if (row.lastCaller != g.lastBidderSeat) continue;
        if (g.doublerLetter == row.doublerA) return allPassed(row.afterDoubleA);
        if (g.doublerLetter == row.doublerB) return allPassed(row.afterDoubleB);
        return allPassed(row.afterBid);
    }
    return false;
}

// Checks that the acting seat's call and the loop's marks agree after the end test; a state
// that cannot arise from the calls is reported as a logic error. A pending hint is settled
// once East has the current call under Fast Play.
void checkAuctionConsistency() {
    AGlobal& g = sharedGlobal();
    const char lastStrain = ourLastCall(kCallStrain);
    const char lastLetter = ourLastCall(kCallLetter);
    const bool lastIsPass = !g.auctionHistory.empty() && g.auctionHistory.back() == "P";
    // The acting seat has just passed.
    if (g.actingLetter == g.lastPasserLetter && lastIsPass) return;

    bool checkHistory = false;
    const bool southPassedAfterEast =
        g.callEntryFlag && !g.hintRequested && passed(kEast) && passed(kSouth) && !passed(kNorth);
    if (southPassedAfterEast || g.tableHoldFlags[1] || g.tableHoldFlags[2] || g.handInProgress ||
        g.actingLetter == g.callBidder) {
        checkHistory = true;
    } else if (lastStrain == kUnset && lhoPassCountPositive()) {
        checkHistory = false;
    } else if ((g.doubleCallMark &&
                (g.actingLetter != g.doublerLetter || lastLetter == kDoubledMark)) ||
               (g.redoubleCallMark &&
                (g.actingLetter != g.doublerLetter || lastLetter == kRedoubledMark))) {
        checkHistory = true;
    } else if (g.computerCalledMark || g.auctionStartedByUser || !g.callEntryFlag ||
               (g.callBidder != 'E' && g.callBidder != 'N')) {
        g.logicErrorFlag = 1;
        return;
    } else {
        checkHistory = true;
    }
    if (checkHistory && lastStrain == kNoStrain && lastIsPass) return;
    if (g.optFastPlay && g.hintRequested && g.callBidder == 'E') g.hintRequested = 0;
}

// The alert switches of the "Convention Alerts" pane and the meaning each one announces.
struct AlertRow {
    Flag AGlobal::*alertSwitch;
    std::size_t meaning;
};

constexpr std::array<AlertRow, 28> kSwitchedAlerts = {{
    {&AGlobal::alertJumpShift, kAlertJumpShift},
    {&AGlobal::alertReverse, kAlertReverseBid},
    {&AGlobal::alertCueB, kAlertCueBidding},
    {&AGlobal::alertGerb, kAlertGerber},
    {&AGlobal::alertLeadDirBid, kAlertLeadDirectingDouble},
    {&AGlobal::alertNegDbl, kAlertNegativeDouble},
    {&AGlobal::alert4thSuitF, kAlertFourthSuitForcing},
    {&AGlobal::alertPreempt, kAlertPreemptiveBid},
    {&AGlobal::alertSplintB, kAlertSplinterBid},
    {&AGlobal::alertStayman, kAlertStayman},
    {&AGlobal::alertUnusualNT, kAlertUnusualNotrump},
    {&AGlobal::alertTransfB, kAlertTransferBid},
    {&AGlobal::alertWkJpOvercall, kAlertWeakJumpOvercall},
    {&AGlobal::alertTruscottB, kAlertTruscott},
    {&AGlobal::alert2OpGameF, kAlertTwoDiamondGameForce},
    {&AGlobal::alert2OpGameF, kAlertTwoClubGameForce},
    {&AGlobal::alertWk2Open, kAlertWeakTwoOpening},
    {&AGlobal::alertTwoOver1, kAlertTwoOverOne},
    {&AGlobal::alertJumpB, kAlertJumpBid},
    {&AGlobal::alert5NTGrandSlamF, kAlertGrandSlamForce},
    {&AGlobal::alertMichaelsCB, kAlertMichaelsCueBid},
    {&AGlobal::alertLimitR, kAlertLimitRaise},
    {&AGlobal::alertSupportDblAlert, kAlertSupportDouble},
    {&AGlobal::alertWkHelpB, kAlertWeakHelpSuit},
    {&AGlobal::alertBlackW, kAlertBlackwood},
    {&AGlobal::alertNwMinF, kAlertNewMinorForcing},
    {&AGlobal::alert2NTJacobyR, kAlertJacoby2NT},
    {&AGlobal::alert1NTForcing, kAlertForcing1NT},
}};

constexpr std::array<AlertRow, 6> kSwitchedAlertsLater = {{
    {&AGlobal::alertInvertMinorR, kAlertInvertedMinorRaise},
    {&AGlobal::alertRevDrury, kAlertReverseDrury},
    {&AGlobal::alertConsultM, kAlertConsultManual},
    {&AGlobal::alertMaxOverCallDb, kAlertMaximalOvercallDouble},
    {&AGlobal::alert2OpGameF, kAlertStrongTwoOpening},
    {&AGlobal::alert2OpGameF, kAlertDoubleNegative},
}};

// Meanings always explained, whatever the switches say: the under jump shift, the defences
// to notrump and the responsive double.
constexpr std::array<std::size_t, 11> kAlwaysAlerted = {
    kAlertUnderJumpShift, kAlertLebensohl,        kAlertLandy,
    kAlertRipstra,        kAlertBecker,           kAlertAstro,
    kAlertBrozel,         kAlertTransfersOver1NT, kAlertCappelletti,
    kAlertDont,           kAlertResponsiveDouble,
};

bool meaningSet(std::size_t meaning) {
    return sharedGlobal().callAlertFlags[meaning] != 0;
}

bool switchedAlertDue(const AlertRow& row) {
    return sharedGlobal().*row.alertSwitch && meaningSet(row.meaning);
}

}  // namespace

namespace auction_loop {

void moveTableHold() {
    AGlobal& g = sharedGlobal();
    if (!g.tableHoldFlags[2]) return;
    g.tableHoldFlags[1] = 1;
    g.tableHoldFlags[2] = 0;
}

void makeNorthCall() {
    actAsNorth();
    chooseCallNorthSouth();
}

EntryEnd runawayEntry() {
    sharedGlobal().logicErrorFlag = 1;
    return EntryEnd::Returned;
}

}  // namespace auction_loop

void runComputerBids() {
    AGlobal& g = sharedGlobal();
    // A new deal after the score was shown starts with a clean table. When South deals, the
    // loop first runs after South's own call, whose pass must stay counted.
    if (g.newDealReady && (g.scoreShownFlags[1] || g.scoreShownFlags[2])) {
        g.tableHoldFlags[2] = 0;
        g.newDealReady = 0;
        g.auctionEndedMark = 0;
        g.scoreShownFlags[1] = 0;
        g.scoreShownFlags[2] = 0;
        if (historyEmpty()) {
            g.northPassCount = 0;
            g.eastPassCount = 0;
            g.southPassCount = 0;
            g.westPassCount = 0;
        }
    }
    EntryEnd end = EntryEnd::Returned;
    switch (g.dealerSeat) {
        case kNorth:
            end = auction_loop::runDealerNorth();
            break;
        case kEast:
            end = auction_loop::runDealerEast();
            break;
        case kSouth:
            end = auction_loop::runDealerSouth();
            break;
        case kWest:
            end = auction_loop::runDealerWest();
            break;
        default:
            return;
    }
    g.scoreShownFlags[2] = 0;
    if (end == EntryEnd::Returned) g.freshHandMark = 0;
}

void makeEastCall() {
    actAsEast();
    chooseCallEastWest();
    setMenuItemEnabled(menu_title::kHint, true);
}

void makeWestCall() {
    hintRequest();
    actAsWest();
    chooseCallEastWest();
    sharedGlobal().westCallMade = 0;
}

void makeSouthHintCall() {
    actAsSouth();
    loadHandForEvaluation();
    if (sharedGlobal().hintRequested) chooseCallNorthSouth();
    sharedGlobal().westCallMade = 1;
}

void settleAuctionEnd(Seat dealer, std::int32_t cycle) {
    AGlobal& g = sharedGlobal();
    if (dealer < kNorth || dealer > kWest) return;
    if (!isAuctionOver(cycle)) return;
    g.auctionOverByDealer[static_cast<std::size_t>(dealer)] = 1;
    g.auctionOverByDealer[static_cast<std::size_t>(dealer % 4 + 1)] = 0;
    // Passed out: no contract to play.
    if (g.auctionEndedMark) return;
    recordFinalContract();
    g.trickPosition = 1;
    g.auctionOverFlag = 1;
    startPlayPhase();
}

bool isAuctionOver(std::int32_t cycle) {
    AGlobal& g = sharedGlobal();
    bool over = false;
    // Four passes in the first round and no bid: the deal is passed out.
    if (g.callBidder == kUnset && cycle == 1 && passed(kNorth) && passed(kEast) && passed(kSouth) &&
        passed(kWest)) {
        g.auctionOverMark = 0;
        g.auctionEndedMark = 1;
        over = true;
    } else {
        over = overAfterLastCaller();
    }
    checkAuctionConsistency();
    return over;
}

bool isBidPromptBlocked() {
    AGlobal& g = sharedGlobal();
    for (const AlertRow& row : kSwitchedAlerts) {
        if (switchedAlertDue(row)) return true;
    }
    if (g.alertGambling3NT && g.callAlertFlags[kAlertGambling3NT] != kUnset) return true;
    if (g.alertIntermJpOvercall &&
        (ourConvention("myint_OvercallF") || g.auctionCharC != kNoLevel) &&
        meaningSet(kAlertIntermediateJumpOvercall)) {
        return true;
    }
    for (const AlertRow& row : kSwitchedAlertsLater) {
        if (switchedAlertDue(row)) return true;
    }
    for (const std::size_t meaning : kAlwaysAlerted) {
        if (meaningSet(meaning)) return true;
    }
    if (g.alertAskerLetters[1] != kUnset) return true;
    g.alertAskerLetters[2] = kUnset;
    return g.alertHerbNegB && meaningSet(kAlertHerbertNegative);
}

bool isDealerLho() {
    const AGlobal& g = sharedGlobal();
    if (g.dealerSeat < kNorth || g.dealerSeat > kWest) return false;
    if (g.printBoardDealer < kNorth || g.printBoardDealer > kWest) return false;
    return g.dealerSeat == g.printBoardDealer % 4 + 1;
}
