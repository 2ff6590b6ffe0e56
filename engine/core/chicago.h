// Chicago scoring: sets of four deals with vulnerability fixed by the deal number, each
// deal's trick score in a column of its own (scoreRows rows 3 and 6), part scores carried
// towards game within the set, game and part-score bonuses at once, and the chart of which
// seat dealt which deal of the set. The common scoring of a hand is in scoring.h.
#pragma once

#include <cstddef>
#include <cstdint>

// Elements of chicagoState.
constexpr std::size_t kChicagoDealNumber = 1;   // 1..4 within the set
constexpr std::size_t kChicagoFirstDealer = 2;  // seat that dealt deal 1 (0: none yet, South)
constexpr std::size_t kChicagoCarryNs = 3;      // North-South's part scores carried to game
constexpr std::size_t kChicagoCarryEw = 4;      // East-West's

// The trick score of the current deal into its column of row 3 (North-South) or 6
// (East-West); column 6 := the sum of the four deals.
void writeChicagoColumn(std::int32_t row, std::int32_t points);

// Brings the carried part scores up to date for the deal being scored: each side's part
// scores of the earlier deals of the set since the last game made by either side, plus the
// winning side's part score on this deal (callTrickValue 1..99).
void carryChicagoPartScores();

// The bonuses of the set: 300 for a game (500 vulnerable) when the winning side's contract or
// its carried part scores reach 100, and 100 for a part score on the fourth deal.
void scoreChicagoBonuses();

// The vulnerability of the deal about to be played: none on deal 1, the dealer's side on
// deals 2 and 3 (the other side with the N-Y variant), both on deal 4. Nothing during a
// replay or for another deal number.
void setChicagoVulnerability();

// The dealing chart: the four cells (scoreLineUi, order N, S, W, E) := 0.
void clearChicagoChart();
// Marks in the chart the number of each deal of the set so far in the cell of its dealer.
void updateChicagoChart();
