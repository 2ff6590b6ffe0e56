// The questions about the seat's holding that East's and West's fourth-hand play asks, and the
// check of partner's last side suit that the second-hand and dummy play share. Suit loops run
// spades, hearts, clubs, diamonds and put curSuit back unless a test says otherwise.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// The first side suit where dummy holds three or more headed by the queen and the seat holds
// the suit headed by the jack or lower; 0 when none.
std::int32_t findSuitDummyQueenOverSmall();
// The acting hand was dealt a holding of the suit with two honours that make tricks together
// (A-K, A-Q-x, A-J-x-x, K-Q-x, K-J-10-x, K-J-x-x-x, K-10-x-x, Q-J-x-x, Q-10-x-x, J-10-x-x-x).
bool workHandHonourCombination(std::int32_t suit);
// The first suit other than curSuit, none of it played, where the seat holds a doubleton
// opposite partner's ace, six cards with dummy, without the ace and king dealt to the side:
// noted in playMemoL.
bool pickDoubletonOppositeAceSuit();
// Some suit other than curSuit of five or fewer with dummy, the seat's dealt top card and
// partner's top card the jack or lower.
bool hasShortSuitWithoutHighHonours();
// The first side suit other than curSuit where the seat holds three or more and partner two or
// more, five or six with dummy, with the ace and king but not the queen dealt to the side and
// fewer than five cards of the nine or better between the partners: chosenSuit. When none,
// playRuleFlagA is cleared.
bool pickAceKingSuitWithoutQueen();
// The first suit of ten or more with dummy that the side planned, in which the seat or partner
// still holds six: chosenSuit and chosenSuitMemo.
bool pickPlannedLongSuit();
// Exactly two suits of five or fewer with dummy where the seat holds the bare-looking ace
// (second card the jack or lower) and partner's top card is the jack or lower.
bool twoSuitsWithBareAce();
// In curSuit: the seat's ace, five or more with dummy, the third card of the trick the jack or
// higher, and the seat's eight fourth, or its third card and partner's card the eight or higher.
bool aceWithMiddleCardsAfterHonour();
// The first side suit none of whose cards is played, dealt to the acting hand as a singleton
// queen or better, partner's second card the queen or better, six or fewer with dummy, and
// partner holding a master elsewhere: planned for the seat.
bool planSuitWithSingletonHonour();
// The winning card the ten or better, partner's second card the ten or better, and the counted
// long suit dealt to the acting hand as three headed by the queen opposite partner's jack, no
// suit to cash or establish: curSuit is marked as signalled by the side.
bool markLongSuitForSignal();
// Beside a solid long suit (A-K-Q dealt to the side, the jack and ten placed), each other suit
// of four or more with one hand that is six long with five cards of the nine or better, or
// A-K-Q and planned or noted, is noted in chosenSuitMemo (the last one stays).
bool noteSecondSuitBesideSolidSuit();
// The first side suit the side planned, queen out, nine placed, partner short of the seat's
// count, partner's top card the nine or better and the seat's third card the jack: chosenSuit.
bool pickPlannedSuitWithJackThird();
// The trump a seat plays when it ruffs, by how many trumps it has kept for the defence's lead
// rules; curSuit := trumps and the card becomes the one winning the trick.
void chooseRuffingTrump(Flag& decided);
// The first suit other than curSuit with the ace, king and queen dealt to the side, none of it
// played, where the seat holds the ace and queen or king doubleton, partner the queen or
// better, and the next card is safe.
bool pickDoubletonWithPartnerHonour();
// The seat's king third over dummy's four-card suit with the ten second, the left-hand
// opponent winning with the ten or better, the ace out, and partner's first signal card of the
// suit discouraging.
bool partnerDiscouragesKingThird();
// Playing the seat's top card of curSuit would leave its second card the master.
bool topCardLeavesSecondMaster();
// Partner's doubleton headed by the ten or better, the seat's three headed by the ten or better
// second, the opponents winning with the queen or better, and partner holding the ace of the
// first side suit the seat is void in.
bool partnerAceInSeatVoidSuit();
// The seat holds trumps and partner a single side suit (chosenSuit), which becomes curSuit when
// partner cannot follow a plan in it; otherwise curSuit is put back.
bool partnerLastSideSuitCheck();
// Partner of the cursor seat has shown out of curSuit in a trick.
bool seatFlagAtCurrentSuit();
