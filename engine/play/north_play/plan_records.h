// The declaring side's plan record (northPlanRecord) for a line that spans tricks: a low lead
// towards a tenace, a doubleton honour to unblock, the card to play when the planned suit is
// led again.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// The first suit the side has started where the seat holds a doubleton honour (queen or
// better) with the nine, or with the ten over partner's nine fifth, and the jack or ten is
// out (not the trump suit of a slam or five-level contract): plan a low lead in it by the seat,
// count 2; chosenSuitMemo := it. curSuit is put back.
bool planTopAndNineDoubleton();

// The first side suit where the seat holds exactly A-K facing partner's jack second, partner
// long enough and with no master elsewhere: chosenSuitMemo := it. curSuit is put back.
bool planAceKingDoubletonOppositeJack();

// Starts the low-lead plan in `suit`: curSuit := it, the plan record (suit, seat, 'L', 2, 'L'),
// the seat's lowest card (dummy's when dummy acts) and the decision.
void planLowLeadInSuit(std::int32_t suit, Flag& decided);

// Partner's low-lead plan is on and the seat holds its suit: the seat follows low in it
// (chosenSuit, curSuit and chosenCardIndex) and decides.
bool followLowPlanFromPartner(Flag& decided);

// The planned suit is led and the card winning the trick is below the seat's card at the
// plan's count: curCardIndex := that card (the top card when partner is winning, unless the
// card before was of the suit led, which answers false).
bool cardFromPlanRecordCount();

// For each side suit started, noted, or five long with four honours below the ace between the
// hands: the card in it when one hand holds a doubleton honour to unblock; planMemoC := (partner,
// suit) and the second card when the top honour has a one-card gap below it. The last suit
// with a card wins; chosenSuit and chosenCardIndex hold it. curSuit is put back.
bool playShortHonourInNotedSuits();
