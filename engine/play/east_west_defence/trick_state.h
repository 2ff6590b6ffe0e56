// Questions about the card winning the trick in progress (trickWinningCard: its rank W, suit
// and seat): which side is winning it, and whether it can still be beaten.
#pragma once

#include <cstdint>

// The winner is dummy or dummy's partner.
bool trickWinnerOnDeclaringSide();
// The rank is among the top six cards of the winner or of the given seat in the winning suit,
// or among the top six played cards of that suit.
bool isRankAccountedForWinner(std::int32_t rank, std::int32_t seat);
// Walking down from the ace, the ranks are placed with the winner's side or among the played
// cards: true when the ace itself is so placed.
bool winningCardIsMaster();
// Some rank from the ace down to W is not accounted for by the winner's side.
bool higherCardOutstandingThanWinner();

// The cards curSeat holds in curSuit.
std::int32_t countSeatCardsInCurrentSuit();
// The cards of curSuit held by the side that led to the trick: both hands when that side has
// the dummy, else the leader's own. curSeat restored.
std::int32_t leaderSideLengthInCurrentSuit();
// curSuit := the suit led (left so). The side winning the trick holds every card of the suit
// that has not been played: a defender winning for the acting defender's side, the declaring
// side winning for the acting declarer or dummy, or the leader's side winning.
bool ledSuitHeldOnlyByWinningSide();
