// Tests on partner's holding that the East-West rules ask when deciding whether partner will
// win a suit or follow a plan in it.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Partner's top card of curSuit will win the suit: the ace, or the next card down once every
// card above it is played, when it is safe (notrump or the trumps accounted for) or partner
// has not signalled in the suit; with trumps accounted for, also a suit that only partner
// still holds.
bool partnerTopIsWinner();
// The seat holds a trump and exactly one side suit is held by the seat (by partner with
// usePartner); chosenSuit := the last such suit found, whatever the count.
bool holdsOneSideSuitWithTrumps(bool usePartner);
// The aces the acting hand was dealt, plus the suits partner still heads with the ace.
std::int32_t ourAceCount();
// Of the ranks above the card led, exactly three are neither held by the seat or partner nor
// among the played cards of the suit led.
bool threeHigherCardsOut();
// The seat's lowest card of curSuit other than its top card that beats the winning card:
// chosenCardIndex; false when none.
bool findCheapWinnerBelowTop();
// The first side suit in which the seat holds two or three cards headed by the king or ace
// while dummy holds two or fewer headed by the jack or lower: the defence's plan for the seat.
bool planSuitWithShortHonour();

// The winning card is the ace, or ends a run of played cards of its suit from the top.
bool winnerTopsPlayedRun();
// The bottom of the touching run that heads partner's holding of curSuit; partner's singleton;
// 0 when partner's top two cards do not touch or partner is void.
Rank partnerSequenceBottom();
// The seat's second card of curSuit beats dummy's second card.
bool secondCardAboveDummysSecond();
// King second over dummy's honour: K-10 under dummy's jack second, or K-J under dummy's queen.
bool kingSecondWithDummyHonourBelow();
// The winning card is the highest card played of curSuit and the seat holds exactly one card
// over it (queen: the king or ace on top; jack: the queen second; ten: the jack third).
bool holdsCoverOverFreshHonour();
// Ace-king over dummy's queen.
bool aceKingOverDummyQueen();
// Dummy's only card of curSuit is the king; savedLeadSeat := curSeat.
bool dummyHasBareKing();
// The seat's king with the ace and queen out, its second card and partner's top the nine or
// higher.
bool kingWithAceQueenOutAndBacking();
// Partner is void in curSuit with trumps, and the trump count in use covers the suit.
bool partnerCanRuffCurrentSuit();
// Partner's last side suit is curSuit and the contract is still makeable.
bool partnerLastSideSuitIsCurrent();
// Five cards of the ten or higher among the played, partner's and the seat's top five.
bool fiveHighCardsAccounted();
// Queen fourth, king third or ace second of trumps exactly.
bool trumpHonourWithExactLength();
// All four honours from the jack up are seen among partner's, the played and the seat's top
// four; an opponent wins with the jack or higher and the seat's top card beats it.
bool allFourHonoursSeenBeatable();
// curSuit := the winning suit; the seat's second card sits just below the played run at the
// head of that suit: the defence plans the suit for the seat.
bool secondCardNextBelowPlayedRun();
// curSuit := the suit led. Holding it: the seat's king after the ace has gone. Void: the
// winning card continues an unbroken played run from the ace.
bool seatTopNextBelowPlayedRun();
