// Looking ahead by playing cards tentatively on the record: a card moves from its hand into the
// played cards (and onto tentativeCards), the ordinary master tests are asked of the position,
// and every moved card is put back. Between two questions tentativeCards is empty; every
// function that pushes undoes before it returns, except the two steps, whose caller undoes.
#pragma once

#include <cstdint>

// Takes curSeat's top card of curSuit out of its hand: the rank and suit of slot 1 zeroed and
// the suit re-sorted.
void clearLastCardAndResort();
// Moves curSeat's top card of curSuit onto the stack and into the played cards of the suit,
// and out of its hand.
void moveTopCardToTentativePlays();
// Puts every tentatively played card back, the last first, and empties the stack; curSeat and
// curSuit kept.
void undoTentativePlays();

// Moves curSeat's top card of curSuit out (pushed on the stack) and tells whether its next card
// is then a sure winner. The cash step does not count a bare king of partner's as a sequence.
bool tentativePlayStep();
bool tentativeCashStep();

// curSeat's (with usePartner and a suit to cash, its partner's) sure tricks by tentative cashing,
// with extra tricks, make the contract; the first suit counted goes to chosenSuit. Suits are
// skipped when extra is negative (all) or positive (trumps).
bool countSureTricks(bool usePartner, std::int32_t extra);
// With the top trumps, partner's trumps and curSeat's side-suit winners make the contract;
// trumpSuit in chosenSuit.
bool trumpsThenWinnersMakeContract();
// The trump length counted for sure tricks: partner's when partner is longer, else dummy's when
// curSeat is dummy, else the acting hand's; 0 in notrump.
std::int32_t trumpLengthForSureTricks();
// With partner's top card of curSuit counted as played, partner's next card (or curSeat's
// holding) wins.
bool ourSideWinnersAfterPlay();
// With curSeat's two top cards of curSuit and dummy's top card counted as played, curSeat then
// holds the master.
bool logCardPairWithDummy();
