#include "engine/game/auction_loop.h"

#include <array>
#include <cstddef>

#include "engine/bidding/framework/stage_dispatch.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/claims.h"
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
    // 1.1 A new deal after the score was shown starts with a clean table. When South deals, the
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
    // 1.2 The dealer selects the turn sequence.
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

// 2. The end step: the dealer's mark, and the contract fixed and the play prepared.
void settleAuctionEnd(Seat dealer, std::int32_t cycle) {
    AGlobal& g = sharedGlobal();
    if (dealer < kNorth || dealer > kWest) return;
    if (!isAuctionOver(cycle)) return;
    g.auctionOverByDealer[static_cast<std::size_t>(dealer)] = 1;
    g.auctionOverByDealer[static_cast<std::size_t>(dealer % 4 + 1)] = 0;
    // 2.1 Passed out: no contract to play.
    if (g.auctionEndedMark) return;
    // 2.2 The contract, and the play begins.
    recordFinalContract();
    g.trickPosition = 1;
    g.auctionOverFlag = 1;
    startPlayPhase();
}

// 3. Whether the auction is over.
bool isAuctionOver(std::int32_t cycle) {
    AGlobal& g = sharedGlobal();
    bool over = false;
    // 3.1 Four passes in the first round and no bid: the deal is passed out.
    if (g.callBidder == kUnset && cycle == 1 && passed(kNorth) && passed(kEast) && passed(kSouth) &&
        passed(kWest)) {
        g.auctionOverMark = 0;
        g.auctionEndedMark = 1;
        over = true;
    } else {
        // 3.2 Three passes after the last call that was not a pass.
        over = overAfterLastCaller();
    }
    // 3.3 The consistency check.
    checkAuctionConsistency();
    return over;
}

bool isDealerLho() {
    const AGlobal& g = sharedGlobal();
    if (g.dealerSeat < kNorth || g.dealerSeat > kWest) return false;
    if (g.printBoardDealer < kNorth || g.printBoardDealer > kWest) return false;
    return g.dealerSeat == g.printBoardDealer % 4 + 1;
}
