// The tests of the declaring side's early and main rules about trumps and side suits, and the
// small rule that carries on the trump play. The seat is curSeat, partner its partner; suits
// are tried spades, hearts, clubs, diamonds and curSuit is kept unless a test says otherwise.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// How many of the ace, king, queen, jack and ten of trumps are still with the opponents.
std::int32_t missingTrumpHonours();

// A side suit of the seat's king second, not planned, partner short with trumps and no one
// shown out: chosenSuit and the plan through partner.
bool pickAceKingSuitPartnerShortWithTrumps();

// The seat's first singleton is the first side suit partner is void in, and the seat's card
// there is not the master.
bool pickSingletonMatchingPartnerVoid();

// The seat's six cards with the king second and the nine third opposite partner's two small,
// nothing above the nine played: chosenSuit and chosenSuitMemo.
bool pickAceKingNineSixCardSuit();

// bestSuitMarks flag of chosenSuit.
void markChosenSuitBest();

// A side suit partner is void in, headed by the seat's honour, with exactly one entry suit to
// partner and one other suit partner holds without the seat's master.
bool pickPartnerVoidSuitWithEntry();

// Nine trumps, ace, king and ten out, partner's fourth trump the eight.
bool partnerFourthTrumpEight();

// The opponents' last bid was made by the seat's left-hand opponent.
bool lhoMadeTheirLastBid();

// A side suit of partner's ace-queen with the ten or nine third, the seat's top the eight or
// lower.
bool pickFinesseTowardAceQueen();

// With trumps accounted for, the suit planned in planMemoB is curSuit.
bool trumpsDoneAndPlanSuitCurrent();

// The trump play carried on by the lengths and tops of the two hands (curSuit := trumps);
// returns the value of the operation that decided, 0 with the flag clear.
std::int32_t continueTrumpPlay(Flag& decided);

// A high trump gone second and exactly three cards of the nine or higher left among the top
// four trumps of the two hands: the third byte of playFlagsE (the second is the claim byte)
// and true.
bool threeTrumpHonoursAfterTopPlayed();
