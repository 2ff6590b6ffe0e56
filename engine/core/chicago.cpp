// Chicago scoring: the deal columns, the carried part scores, the set's bonuses, the
// vulnerability of each deal of the set and the dealing chart.
#include "engine/core/chicago.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/scoring.h"
#include "engine/core/seat_order.h"

namespace {

constexpr std::int32_t kGame = 100;
constexpr std::int32_t kDealsInSet = 4;
constexpr std::int32_t kNsChicagoRow = 3;
constexpr std::int32_t kEwChicagoRow = 6;

// Chart cell of each seat: the chart's cells run North, South, West, East.
constexpr Table1<std::size_t, 4> kChartCellOfSeat = {0, 1, 4, 2, 3};

std::int32_t dealNumber() {
    return sharedGlobal().chicagoState[kChicagoDealNumber];
}

// A game bonus for the side: 500 vulnerable, 300 not; then part scores start again for both.
void scoreChicagoGame(std::int32_t side, bool vulnerable) {
    AGlobal& g = sharedGlobal();
    pushSideScoreEntry(side, vulnerable ? 500 : 300);
    g.chicagoState[kChicagoCarryNs] = 0;
    g.chicagoState[kChicagoCarryEw] = 0;
}

// A made contract on the fourth deal: 100 for a part score, a game bonus when the carried part
// scores reach game.
void scoreFourthDealPartScore(std::int32_t side, std::int32_t carried, bool vulnerable) {
    if (carried < kGame)
        pushSideScoreEntry(side, 100);
    else
        pushSideScoreEntry(side, vulnerable ? 500 : 300);
}

}  // namespace

void writeChicagoColumn(std::int32_t row, std::int32_t points) {
    AGlobal& g = sharedGlobal();
    if (row < 1 || row > 6) return;
    g.rowWrittenMark = 1;
    auto& cells = g.scoreRows[row];
    const std::int32_t deal = dealNumber();
    if (deal >= 1 && deal <= kDealsInSet) cells[static_cast<std::size_t>(deal)] = points;
    cells[6] = cells[1] + cells[2] + cells[3] + cells[4];
}

void carryChicagoPartScores() {
    AGlobal& g = sharedGlobal();
    // Replay the earlier deals of the set from their columns: part scores add up for their
    // side, and a game by either side (one contract or the sum) wipes both sides' part scores.
    std::int32_t carryNs = 0;
    std::int32_t carryEw = 0;
    const std::int32_t earlierDeals = std::min(dealNumber() - 1, kDealsInSet);
    for (std::int32_t deal = 1; deal <= earlierDeals; ++deal) {
        const auto column = static_cast<std::size_t>(deal);
        for (const std::int32_t row : {kNsChicagoRow, kEwChicagoRow}) {
            const std::int32_t points = g.scoreRows[row][column];
            if (points <= 0) continue;
            std::int32_t& carry = row == kNsChicagoRow ? carryNs : carryEw;
            carry += points;
            if (points >= kGame || carry >= kGame) carryNs = carryEw = 0;
        }
    }
    // This deal's part score, made by the side that won the hand.
    const std::int32_t c = g.callTrickValue;
    if (c >= 1 && c < kGame) {
        if (g.handWinnerSide == kNorthSouth)
            carryNs += c;
        else if (g.handWinnerSide == kEastWest)
            carryEw += c;
    }
    g.chicagoState[kChicagoCarryNs] = carryNs;
    g.chicagoState[kChicagoCarryEw] = carryEw;
}

// 2. The set's bonuses for the side that won the hand; the first rule that fits applies.
void scoreChicagoBonuses() {
    AGlobal& g = sharedGlobal();
    g.bidderSeat = g.handWinnerSide;
    const std::int32_t v = g.callTrickValue;
    const std::int32_t winner = g.handWinnerSide;
    const std::int32_t carryNs = g.chicagoState[kChicagoCarryNs];
    const std::int32_t carryEw = g.chicagoState[kChicagoCarryEw];
    const bool partScore = v >= 1 && v < kGame;
    // 2.1 A part score by North-South on the fourth deal.
    if (winner == kNorthSouth && partScore && dealNumber() == kDealsInSet) {
        scoreFourthDealPartScore(kNorthSouth, carryNs, g.nsVulnerable != 0);
        return;
    }
    // 2.2 A part score by East-West on the fourth deal.
    if (winner == kEastWest && partScore && dealNumber() == kDealsInSet) {
        scoreFourthDealPartScore(kEastWest, carryEw, g.ewVulnerable != 0);
        return;
    }
    // 2.3 North-South bid a game, or their part scores have reached game.
    if ((winner == kNorthSouth && v >= kGame) || carryNs >= kGame) {
        scoreChicagoGame(kNorthSouth, g.nsVulnerable != 0);
        return;
    }
    // 2.4 East-West bid a game, or their part scores have reached game.
    if (winner == kEastWest && (v >= kGame || carryEw >= kGame)) {
        scoreChicagoGame(kEastWest, g.ewVulnerable != 0);
    }
    // 2.5 Otherwise no bonus.
}

void setChicagoVulnerability() {
    AGlobal& g = sharedGlobal();
    if (g.noScoreMode) return;
    switch (dealNumber()) {
        case 1:  // nobody vulnerable
            g.nsVulnerable = 0;
            g.ewVulnerable = 0;
            return;
        case 2:
        case 3: {  // the dealer's side; the N-Y variant makes the other side vulnerable
            const Seat dealer = g.dealerSeat;
            if (!inSeatRange(dealer)) return;
            const bool northSouthDealt = isNorthSouth(dealer);
            const bool northSouthVulnerable = northSouthDealt != (g.optNY != 0);
            g.nsVulnerable = northSouthVulnerable ? 1 : 0;
            g.ewVulnerable = northSouthVulnerable ? 0 : 1;
            return;
        }
        case 4:  // everybody vulnerable
            g.nsVulnerable = 1;
            g.ewVulnerable = 1;
            return;
        default:
            return;
    }
}

void clearChicagoChart() {
    AGlobal& g = sharedGlobal();
    for (std::size_t cell = 1; cell <= 4; ++cell) g.scoreLineUi[cell] = 0;
}

// 3. The dealing chart: each deal of the set so far in the cell of the seat that dealt it.
void updateChicagoChart() {
    AGlobal& g = sharedGlobal();
    std::int32_t firstDealer = g.chicagoState[kChicagoFirstDealer];
    std::int32_t deals = dealNumber();
    // Before the first set: South deals the first deal.
    if (firstDealer == 0) {
        deals = 1;
        firstDealer = kSouth;
    }
    if (firstDealer < kNorth || firstDealer > kWest) return;
    // Deal k is dealt by the seat k - 1 places clockwise from the set's first dealer.
    for (std::int32_t deal = 1; deal <= std::min(deals, kDealsInSet); ++deal) {
        const auto dealer = static_cast<std::size_t>((firstDealer - 1 + deal - 1) % 4 + 1);
        g.scoreLineUi[kChartCellOfSeat[dealer]] = deal;
    }
}
