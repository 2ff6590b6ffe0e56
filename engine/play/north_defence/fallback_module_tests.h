// The tests and two small rules of the declaring side's fallback module: ruffing suits for
// partner, short master suits, finesse plans in long suits and cross-ruff shapes. The seat is
// curSeat, partner its partner; suits are tried spades, hearts, clubs, diamonds and curSuit is
// kept unless a test says otherwise.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// A long side suit headed by the ace in the dealt hand or partner's, not yet planned: chosen,
// noted and planned.
bool pickLongSuitWithAceToPlan();

// The lead from the hand's second long suit, a side singleton opposite length, or the long
// suit headed by the ace (decides through the flag).
void playSuitFromTenOrSingletons(Flag& decided);

// A short side suit, ace out, the seat's singleton honour opposite partner's strong length.
bool pickSingletonHonourOppositeLength();

// Jack-nine-eight opposite the king-second in a long suit, queen and ten out: the finesse
// planned (trumps noted in chosenSuitMemo).
bool planJackNineEightFinesse();

// The card of chosenSuit by the seat's top card and length (decides through the flag).
void playChosenSuitByTopCard(Flag& decided);

// Seven trumps in one hand with the jack fourth, and a ten fifth in a side suit.
bool longTrumpsWithFifthTen();

// A side suit partner is void in and can ruff, the seat holding two or more.
bool findSuitForPartnerRuff();

// In curSuit the seat's planned long master suit beside the side's weak short suit: planned.
bool planLongMasterSuitOverWeakSuit();

// A side suit of five or six between the hands, the seat's king second, queen out, partner
// void.
bool pickSuitKingSecondPartnerVoid();

// The held count of chosenSuit: dummy's when the seat is dummy, else the acting hand's.
std::int32_t seatCountOfChosenSuit();

// Ace-king-queen of trumps, and each hand left with trumps and one different side suit it can
// ruff out.
bool topTrumpsAndSideSuitCounts();

// The seat's honour doubleton under partner's honour, with partner's queen second elsewhere
// as the entry.
bool pickHonourDoubletonWithQueenEntry();

// The seat's and partner's top cards of the suit touch as the lead from the seat runs them.
bool topCardsTouchBetweenHands(std::int32_t suit);

// The first side suit of the seat's master, partner void, with exactly two losers to ruff.
bool findMasterSuitWithTwoLosers();

// Whether the winning suit leaves a third card to partner (with mode) or to the seat.
bool chosenSuitPartnerThirdCard(bool mode);

// An opponent of the seat led curSuit to a trick.
bool opponentLedSuitMark();

// A side suit of the seat's master doubleton opposite partner's singleton with trumps.
bool pickMasterDoubletonPartnerSingleton();
