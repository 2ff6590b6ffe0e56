// Naming the card once a rule has chosen the suit: the lowest card, or the top card where the
// honours call for it; the lowest card beating dummy's top card or reaching the last trick's
// winner; and a few small rules that pick a suit and its card together. Answers go to chosenSuit
// and chosenCardIndex (slot 1 the top card), and to curCardIndex where said.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// The card of curSeat in curSuit: the lowest, or the top card for a defender's ace over dummy's
// singleton, a defender's master in notrump, or a top sequence played second or later (answered
// -1). 0 when the seat is void (curCardIndex := 1, nothing chosen).
std::int32_t chooseLowestOrTopInSuit();
// In chosenSuit curSeat's top three cards touch and the card at chosenCardIndex does not
// continue them.
bool sequenceTestForChosen();
// curSeat's lowest card above dummy's top card in the suit the play is working on (trumps with
// useTrumps); chosenSuit and chosenCardIndex.
bool lowestCardOverDummyTop(bool useTrumps);
// curSeat's lowest card reaching the card that won the last trick (curSuit := that suit unless
// useWinnerSuit); chosenCardIndex and curCardIndex.
bool lowestCardReachingWinner(bool useWinnerSuit);
// The acting seat's partner holds a card of the last winner's suit at least as high as it
// (curSuit := that suit unless keepSuit; curCardIndex left at 1).
bool runPartnerSuitTest(bool keepSuit);
// The slot of curSeat's lowest card of curSuit; 0 when void.
std::int32_t seatLowestCardSlot();
// savedLeadSeat's suit with the highest top card (curSeat := savedLeadSeat); chosenCardIndex 1.
bool highestTopCardSuit();
// Against a dummy without trumps: a suit dummy holds, not its longest, to cash into.
bool cashAgainstTrumplessDummy();
// The card of curSuit to play against dummy (the top card from a doubleton as dealt): sets both
// out bytes when it chose one.
void trySuitAgainstDummy(Flag& decided, Flag& flag);
// A trump lead against a balanced dummy: true when curSeat can lead the master trump from the
// leader's seat; otherwise the card is chosen and false answered.
bool trumpLeadWhenDummyBalanced();
// At the Advanced level, dummy on our side and both hands holding trumps still out: the trump
// card to lead.
bool advancedTrumpLeadRule();
// The first suit flagged at the start of play (seatFlagK): the lowest card when the side's top
// cards are with the shorter hand.
void lowestCardInFlaggedSuit();
