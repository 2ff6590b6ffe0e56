// Contracts written straight into the record for scoring tests, and a hand scored from the
// tricks declarer's side took. A contract is level, strain and declarer's letter: "4sS" is four
// spades by South, "3tW" three notrump by West; factor 1, 2 doubled or 4 redoubled.
//
//   playHand("4sS", 1, 10);  // four spades made
//   playHand("3hE", 2, 8);   // three hearts doubled, one down
#pragma once

#include <cstdint>
#include <string_view>

// A new deal's contract, the record left as the auction leaves it: the per-deal and auction
// resets, then the final call, the contract and doubled-contract records, the double factor,
// declarer and trumps.
void setContract(std::string_view call, std::int32_t factor = 1);

// The contract is played, declarer's side takes `tricks` tricks and the hand is closed
// (closeHandScoring).
void playHand(std::string_view call, std::int32_t factor, std::int32_t tricks);
