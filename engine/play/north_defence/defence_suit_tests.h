// Tests and counts of the defence on lead in a suit contract: how many suits the seat on lead
// (curSeat) can cash, whether the last trick's winner beat an honour, dummy's controls, the
// opponents' bidding, the defence's planned suit. None moves curSeat or curSuit.
#pragma once

#include <cstdint>

// 0 unless the seat holds the master of curSuit; then the suits safe to cash: trumps drawn or
// dummy cannot ruff, fewer than eight cards gone and no opponent shown out.
std::int32_t countCashableSuits();
// curSuit is the suit of the last trick's winner (a side suit, fewer than eight gone) and an
// opponent of the winner played the queen or higher after the winning card.
bool lastTrickWinnerBeatHonour();
// The side suit of which the seat was dealt exactly A-Q-10 and in which dummy holds K-J-x-x;
// 0 for none.
std::int32_t dealtAceQueenTenUnderDummyKingJack();
// Partner made the opening lead and at most two lower cards of its suit can lie with declarer
// (always true for a lead of the two).
bool partnerLeadLooksLow();
// Two or more side suits that dummy controls: its ace on top (not curSuit), or a singleton or
// void while dummy holds two or more trumps.
bool dummyControlsTwoSideSuits();
// The opponents have shown a long suit: a bid at the three level, or at the two level when it
// was a weak two-bid or a weak jump overcall.
bool opponentsShowedTwoLevelOrHigher();
// The side suit the seat is void in was led at the second trick.
bool voidSuitWasLedToTrickTwo();
// The first suit (spades, hearts, clubs, diamonds) the defence has planned for the seat, that
// the seat holds and, while trumps are out, dummy holds too; 0 for none.
std::int32_t plannedDefenceSuit();
// The seat's only honour card outside low cards is one side ace.
bool onlyHonourIsOneAce();
// The counted long suit, untouched, where dummy was dealt six or more headed by the jack or
// queen and the seat holds the ace on top without the king, its second card over dummy's.
bool countedLongSuitAceOverDummyHonour();
// The seat's strictly longest suit is a side suit that the opponents have not bid.
bool longSuitNotBidByOpponents();
// Dummy controls every suit: the ace, K-x, Q-x-x or K-x-x, or a void in a side suit with a
// trump.
bool dummyControlsEverySuit();
// The first suit other than curSuit and trumps that the dealt hand heads with the ace; 0 none.
std::int32_t otherSuitHeadedByAce();
// The seat's ace of curSuit over dummy's king or queen, curSuit being the counted long suit.
bool currentSuitAceOverDummyHonour();
// Partner has shown out of trumps.
bool partnerTrumpMark();
