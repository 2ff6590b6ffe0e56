// Suit pickers and holding tests that the East-West rule sets and North's declarer and defence
// rules share. Each looks at the cursor seat, its partner and dummy; suits are tried spades,
// hearts, clubs, diamonds and the first that passes is answered.
#pragma once

#include <cstdint>

// A side suit where one hand holds the ace with a low second card and the other a low card,
// safe from a ruff: chosenSuit, and chosenCardIndex := the seat's lowest card of it.
bool pickSuitWithPartnerHonour();

// A side suit other than chosenSuit, six cards or fewer with dummy, held by both hands with the
// ace on top in one and the king not accounted for. The suit chosen before is first marked as
// signalled and best. chosenSuit := the new suit; curSuit restored.
bool pickSuitWithAceKingSplit();

// Marks curSuit in bestSuitMarks.
void markBestSuit();

// The side holds the top cards of no suit other than the suit led (and, with skipCurrent,
// curSuit). curSuit restored.
bool noOtherSuitWithTopCards(bool skipCurrent);

// A planned side suit where the seat holds a singleton jack or better and partner four or more
// to the eight: chosenSuitMemo and planMemoC (partner, suit). curSuit restored.
bool notePartnerLengthSuit();

// The first suit other than curSuit and the excluded suit in which dummy's top card is the ace;
// with store, also chosenSuit. 0 when none.
std::int32_t findDummyAceSuit(std::int32_t excluded, bool store);
