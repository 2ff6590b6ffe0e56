// The small tests and two card actions the declaring side's rule sets share in a suit
// contract. They read the seat under the cursor (curSeat), its partner and the played cards;
// a test writes nothing unless it says so.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Partner's A-J-10 long suit (partnerAceJackTenSuit, which notes it in chosenSuit and
// playMemoI) is the trump suit.
bool trumpIsPartnersAceJackTenSuit();
// In the suit partner holds two or more cards beyond the acting hand's count (declarer's held
// count, dummy's otherwise), with the seat's ace of trumps over partner's king of trumps.
bool partnerLongerWithAceKingTrumps(std::int32_t suit);
// In the suit led: the seat's master opposite one card or none; or partner void with trumps
// while the seat holds the suit.
bool ledSuitMasterOrRuffReady();
// The noted side suit (planSideSuit) is low in both hands with partner holding it and trumps,
// and another side suit holds the seat's master opposite partner's void.
bool partnerVoidInSeatsMasterSuit();
// Advanced play after four tricks in a game or part score: the right-hand opponent took the
// first three tricks and led the fourth, the jack fell as the fourth card of the suit led, and
// the contract is in danger: true when that opponent passed at first turn.
bool rhoWonFirstThreeTricksPassed();
// In curSuit the queen and jack are out while the king and ten are located: a solid long side
// suit to run instead (findSolidLongSideSuit).
bool queenJackOutsideTest();
// The long suit to establish can be led without blocking partner.
bool longSuitToEstablishIsSafe();
// Partner's queen third in curSuit with two trumps out and none in partner's hand, and a suit
// to cash: chosenSuit := curSuit (always), chosenSuitMemo := curSuit when true.
bool partnerQueenThirdCashTest();
// The trump one below partner's top trump is still out.
bool trumpBelowPartnersTopIsOut();
// Each of the two side suits other than the excluded one is safe: no card above the jack in
// either hand, or an ace opposite a void.
bool otherSideSuitsSafe(std::int32_t excludedSuit);
// The suit to establish was dealt to us with ace, king and queen, jack and ten located, eight
// or more between the hands and five or more with partner.
bool establishSuitSolidTest();
// Partner void in a side suit the seat holds, a short suit both hold one card or none of, the
// seat's singleton master opposite partner's void still safe: partner holds a trump.
bool partnerCanRuffShortSuit();
// A nine-card trump fit with the top trumps: establish curSuit through partner's middle
// honour when a suit to establish is found.
bool establishThroughPartnerTest();
// The noted side suit (planSideSuit) for a ruff: partner void there with a trump to ruff, and
// the seat without the suit's master. chosenSuit is put back.
bool plannedRuffSuitTest(std::int32_t suit);

// The seat saved by the root (savedLeadSeat) unblocks its singleton in partner's long suit:
// its top card, decided. Otherwise curSuit := the suit of the last trick's winning card. curSeat
// is left on the saved seat.
void unblockSingletonInPartnersSuit(Flag& decided);
// Low towards partner's ten or better (or partner's ruff) in chosenSuit; else the top card
// with the ten or better second in curSuit. True when a card is chosen.
bool playLowTowardsPartnerOrTop();
// The trumps of the fit that the evaluated hand was not dealt: trumpFitLength less the dealt
// trump length. curSuit is put back.
int trumpFitMargin();
// A side suit partner is void in that the seat holds (pickSuitPartnerIsVoidIn, which leaves it
// in chosenSuit), other than the current suit.
bool partnerVoidSuitOtherThanCurrent();
