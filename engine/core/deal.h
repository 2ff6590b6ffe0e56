// The deal: the ordered deck, the shuffle, dealing the deck into the four hands (normally, with
// the hands reversed or with the positions flipped), sorting the hands, and the whole-deal
// copies kept for "Play Previous Board", the board review and printing.
//
// A new hand runs buildOrderedDeck (once, when the game starts), seven shuffleDeck passes
// (none for a rebid, a replay, or while "Reverse Hands" or "Flip Positions" is on, so the same
// cards are dealt again), the per-deal resets, dealDeckIntoHands, sortAllHands and then
// evaluateAllHands (valuation.h).
#pragma once

#include <cstdint>

// The deck in order: entry 13 * (suit - 1) + rank holds that card (1..13 the spades two to
// ace, then hearts, clubs, diamonds). The third and seat fields are not written.
void buildOrderedDeck();

// One shuffle pass over deck entries 1..52, drawing from the shuffle's random source
// (random_source.h). Every order of the deck is equally likely after a pass.
void shuffleDeck();

// Deals deck entries 1..52 into dealtHands, four cards a round, slot k of each seat from round
// k. Normally South, West, North, East receive the 1st, 2nd, 3rd, 4th card of a round;
// "Flip Positions" exchanges North with South and East with West, "Reverse Hands" gives each
// seat its left-hand opponent's cards, both give each seat its right-hand opponent's cards.
void dealDeckIntoHands();

// Rebuilds the deck from dealtHands (a saved hand) so that a normal deal gives every seat its
// stored hand back.
void dealSavedHand();

// Sorts the four dealt hands: suits in the order spades, hearts, clubs, diamonds, each suit
// from its highest card down. Leaves workHandSeat at 4.
void sortAllHands();

// Sorts dealtHands[workHandSeat]: mode 1 by rank, highest first; mode 2 by suit, spades first
// (stable, so ranks stay in order within a suit); any other mode changes nothing.
void sortHand(std::int32_t mode);

// Sorts the suit under the cursor in the hand under the cursor (handCards[curSeat][curSuit]),
// highest first; empty slots sink to the end.
void sortHandSuit();

// Exchanges slots a and a + 1 (a in 1..12) of handCards[curSeat][curSuit], then marks slot
// curCardIndex of that suit with the suit under the cursor, unless its suit field already
// equals the rank now in slot a.
void swapHandSuitEntries(std::int32_t a);

// Sorts the played cards of the suit under the cursor (suitCardsOut[curSuit]), highest first.
void sortPlayedCardsOfSuit();

// Whole-deal copies. Each copies the rank and suit of every card of the source deal into the
// same seat and slot of the target; an empty source slot leaves the target slot as it was.
void savePreviousBoard();     // dealtHands -> replayBoardDeal
void restorePreviousBoard();  // replayBoardDeal -> dealtHands
void saveReviewBoard();       // dealtHands -> reviewBoardDeal
void restoreReviewBoard();    // reviewBoardDeal -> dealtHands
void saveDealCopy();          // dealtHands -> printBoardDeal
