// The questions the play rules ask about the cards of one suit: how many have been played,
// how many the seat and its partner hold, whether a high card has gone, which cards of the
// side are equivalent, and which card to play when resuming from the leader.
//
// All work on the cursor: curSeat, curSuit, curCardIndex; answers go to chosenSuit and
// chosenCardIndex. Ranks run from 1 (the two) to 13 (the ace). An empty slot has rank 0, so
// a hand holding fewer than 13 cards of a suit "holds" rank 0, and rank 0 counts as played
// while fewer than 13 cards of the suit have gone; the equivalence walks rely on this.
#pragma once

#include <cstdint>

// Counts.
std::int32_t playedCountInSuit(bool trumps);  // played cards of curSuit (of trumps when set)
std::int32_t playedCountInChosenSuit();
std::int32_t playedSlotCount(std::int32_t suit);
std::int32_t sideLengthInCurrentSuit();  // cards curSeat and its partner hold in curSuit
std::int32_t sideLengthInSuit(std::int32_t suit);

// Tests.
bool trumpsAllOut(std::int32_t n);  // the opponents of curSeat's side hold exactly n trumps
bool highCardPlayedInSuit(std::int32_t rank);  // ten to ace only
bool sidePlannedTrumpSuit();
bool declarerControlsCurrentSuit();
bool chosenSuitControlled();
bool lhoVoidInTrumps();
bool rhoVoidInTrumps();

// Card lookups. Kind 1: curSeat's hand (its partner's with partnerToo) holds the rank in
// curSuit; kind 2: the rank of curSuit has been played; any other kind: false.
bool cardHeldOrPlayed(bool partnerToo, std::int32_t kind, std::int32_t rank);
bool cardHeldOrPlayedInChosenSuit(bool partnerToo, std::int32_t kind, std::int32_t rank);
std::int32_t ownTopSequenceBottom();
std::int32_t ownTopCardAndRunBottom(std::int32_t& bottom);
std::int32_t topPlayedSequence();
std::int32_t cardAboveWinnerPlayed();
bool winnerMasterByPlayedCards();

// Resuming and choosing a card.
std::int32_t chooseSuitForSeat(bool useCurrentSuit);
bool resumeFromLeader(bool keepSuit);

// Equivalent cards: a above b, every card between them held by the side, in dummy or played.
bool isEquivalentDown(std::int32_t a, std::int32_t b, std::int32_t suit);
bool isEquivalentUp(std::int32_t a, std::int32_t b);
// isEquivalentUp asked in the suit given, curSuit kept.
bool isEquivalentUpIn(std::int32_t a, std::int32_t b, std::int32_t suit);
bool isEquivalentCard(std::int32_t a, std::int32_t b);
