// Shape tests of the play: the two suits a hand is down to, a suit the acting hand can throw
// from because the rest of it is known, and whether the opponents bid a suit naturally.
#pragma once

#include <cstdint>

// curSeat holds exactly two suits: the pair goes to first and second (clubs-diamonds 3, 4;
// hearts-diamonds 2, 4; spades-diamonds 1, 4; spades-hearts 2, 1; spades-clubs 1, 3;
// hearts-clubs 2, 3). Otherwise false and the out values are untouched.
bool longSuitsPattern(std::int32_t& first, std::int32_t& second);
// Partner of curSeat holds two suits, one of them trumps: the other goes to out.
bool partnerLongSuitsPattern(std::int32_t& out);
// The first suit curSeat holds whose cards the acting hand and the played cards make 13:
// chosenSuit, chosenCardIndex := 1.
bool countSuitsForDiscard();
// The opponents of the acting side named the suit in the auction, other than as the contract.
bool opponentsBidSuitNaturally(std::int32_t suit);
