#include "engine/core/claims.h"

#include <array>
#include <string>

#include "engine/core/final_contract.h"
#include "engine/core/global.h"
#include "engine/core/scoring.h"
#include "engine/core/seats.h"

namespace {

std::int32_t rowTotal(std::size_t row) {
    return sharedGlobal().scoreRows[row][6];
}

bool rowsHoldGame(std::size_t northSouthRow, std::size_t eastWestRow) {
    return rowTotal(northSouthRow) >= 100 || rowTotal(eastWestRow) >= 100;
}

// 1.4 Brings the rubber's game-row flags up to date before the claimed hand is scored.
void markCompletedGameRow() {
    AGlobal& g = sharedGlobal();
    const bool firstGameOpen = rowTotal(1) < 100 && rowTotal(4) < 100;
    if (!firstGameOpen && !g.gameRowFlags[1]) {
        g.gameRowFlags[1] = 1;
        return;
    }
    if (rowsHoldGame(2, 5) && !g.gameRowFlags[2]) {
        g.gameRowFlags[2] = 1;
    } else if (rowsHoldGame(3, 6) && !g.gameRowFlags[3]) {
        g.gameRowFlags[3] = 1;
    }
}

}  // namespace

bool isMenuItemEnabled(std::string_view title) {
    const auto& table = sharedGlobal().menuEnabled;
    const auto entry = table.find(std::string{title});
    return entry != table.end() && entry->second;
}

// 2. The engine's own writes of the menu items go through here.
void setMenuItemEnabled(std::string_view title, bool enabled) {
    sharedGlobal().menuEnabled[std::string{title}] = enabled;
}

// 1. Declarer claims the remaining tricks: the hand is scored as it stands.
void claimRemainingTricks() {
    AGlobal& g = sharedGlobal();
    // 1.1 While the claim is scored, completed tricks are not counted again for North-South.
    g.playFlagsE[2] = 1;
    // 1.2 No card played yet: the start of play never ran, so find declarer from the auction.
    if (g.penaltyCardState < 0) determineDeclarer();
    // 1.3
    recordFinalContract();
    // 1.4
    markCompletedGameRow();
    // 1.5
    closeHandScoring();
    // 1.6 The auction loop and the play wait until the next hand is set up.
    g.tableHoldFlags[1] = 1;
    g.tableHoldFlags[2] = 1;
}

void hintRequest() {
    AGlobal& g = sharedGlobal();
    const bool trickComplete = g.currentTrick[4].rank != kNoCard;
    if (g.hintRequested && trickComplete && (g.curSeat == kNorth || g.curSeat == kSouth)) {
        g.hintRequested = 0;
    }
    setMenuItemEnabled(menu_title::kHint, false);
}

bool isCurrentSeatDeclarer() {
    const AGlobal& g = sharedGlobal();
    // Declarer sits opposite dummy: North with dummy South, East with West and so on.
    constexpr std::array<Seat, 5> kPartner = {kNoSeat, kSouth, kWest, kNorth, kEast};
    const Seat dummy = seatNumber(g.dummyLetter);
    if (dummy == kNoSeat || g.curSeat < kNorth || g.curSeat > kWest) return false;
    return g.curSeat == kPartner[static_cast<std::size_t>(dummy)];
}
