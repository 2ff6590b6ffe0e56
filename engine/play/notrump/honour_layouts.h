// Suits to lead chosen by the layout of honours between the seat on lead (curSeat) and dummy:
// a guarded king, a sequence over dummy's honour, a tenace around dummy's top card, an ace over
// dummy's broken honours, a suit dummy bid. Each finder scans spades, hearts, clubs, diamonds
// (the majors only where it says so), writes the first suit that qualifies to chosenSuit and
// answers true; otherwise it writes nothing. None moves curSeat or curSuit.
#pragma once

#include <cstdint>

// K-x (x the ten or lower) with dummy's top card the ten or lower and at most one card played.
bool findKingSmallDoubletonSuit();
// A-K-x or A-Q-x, untouched and unbid, over dummy's J-x, while dummy's long minor has six.
bool findAceHonourThirdOppositeJackDoubleton();
// A major K-Q-nine-x over dummy's J-x-x.
bool findMajorKingQueenFourOverJackThird();
// With dummy on the left: A-x over dummy's three broken honours.
bool findAceOverDummyBrokenHonours();
// Dummy's queen or better touches the top of curSeat's holding (outside dummy's long suit).
bool findDummyHonourTouchingSeatTop();
// The same with dummy's jack or better in an unbid suit curSeat was dealt three or fewer of.
bool findUnbidDummyHonourTouchingSeatTop();
// K-Q-x (no jack third) over dummy's low doubleton or longer, dummy not holding the master of
// curSuit.
bool findKingQueenOverDummyLowCards();
// A major in which dummy's singleton, not the ace nor the master, beats curSeat's top card.
bool findMajorDummySingletonAboveSeat();
// A major tenace surrounding dummy's top card (K-J-9-x over 10-x-x): chosenCardIndex := 2 and,
// with the tenace found again over all suits, the defence plan for curSeat in it.
bool findMajorTenaceOverDummyTop();
// An unbid suit headed by the rank, the second card the ten or lower, over dummy's small cards.
bool findUnbidSuitHeadedBy(std::int32_t rank);
// A short unbid holding with the nine third and nothing above the queen; leadMemo := the suit.
bool findShortSuitNineThirdUnbid();
// An untouched unbid suit of three or more headed by the king or queen, dummy nothing above
// the jack.
bool findUnbidKingQueenSuitUnplayed();
// Untouched, not the excluded suit: four or more with two honours (no ace) over dummy's low
// cards; the second form: three or more, no ace, at most one card played.
bool findTwoHonourSuitOverLowDummy(std::int32_t excludedSuit);
bool findHonourSuitOverLowDummy(std::int32_t excludedSuit);
// The suit of the opponents' last bid when dummy bid it and neither side has a high card
// showing in it.
bool findDummyBidSuitToLead();

// Tests.
// In dummy's long suit curSuit: the queen fell third, dummy's top card is the ten and curSeat's
// the jack.
bool jackOverDummyTenInLongSuit();
// chosenSuit is an auction suit with curSeat's second card and dummy's top card the ten or
// higher.
bool chosenSuitBidWithHonours();
