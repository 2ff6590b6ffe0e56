// Shared suit-choice tests of North's defence and the declaring side: suits both hands hold
// without a master sequence, short combined suits, and the suits marked as best.
#pragma once

#include <cstdint>

// The first side suit both curSeat and its partner hold without our master sequence; with
// store, chosenSuit := it. curSuit is kept.
bool firstSideSuitBothHoldNoMaster(bool store);
// The first suit (trumps skipped with skipTrumps) that curSeat and its partner both hold
// without our master sequence; 0 when none. Nothing is written; curSuit is kept.
std::int32_t firstSuitBothHold(bool skipTrumps);
// The first suit (trumps too) where the dealt hand's length plus partner's cards make five or
// fewer; with store, chosenSuit := it. curSuit is kept.
bool firstShortCombinedSuit(bool store);
// Some suit is marked in bestSuitMarks.
bool anySuitPlanFlagSet();
// Of the marked suits curSeat holds, the one with most cards between the acting hand and dummy
// (spades, then hearts, then diamonds win ties; clubs only when strictly longest); 0 when none.
// A solid long winner is recorded in playMemoE. chosenSuit is not written.
std::int32_t bestMarkedSuit();
// playMemoE := curSuit when the side has planned it.
void recordSolidMarkedSuit();
// At most one card of chosenSuit is outside the two hands and the played cards (curSuit is
// left at chosenSuit).
bool chosenSuitNearlyAllCounted();
// The seat holds trumps and cards in exactly one side suit, or else partner does: that suit in
// chosenSuit. False (chosenSuit as it was) otherwise.
bool onlySideSuitWithTrumps();
// A side suit of six or more between the hands, each holding two or more, fewer than two
// played, one hand high (the queen on top or the ten second) opposite the other's ten or lower,
// without our master sequence. chosenSuit.
bool pickSuitHighOppositeLow();
// An untouched side suit the seat holds, its ace not accounted for, with partner's jack third.
bool pickSideSuitJackWithPartner();
// An untouched side suit of five or fewer between the hands where the seat holds A-K-Q alone:
// chosenSuit and chosenSuitMemo.
bool pickSuitTopThreeOnly();
// A side suit: one hand's five or more headed by the jack opposite the other's A-K doubleton.
bool pickSuitJackLongOppositeAceKing();
// A suit other than curSuit and trumps where the partnership was dealt the ace, king and
// queen. chosenSuit.
bool findOtherSuitWithThreeHonours();
// With a suit planned for the lead: another suit the side has solidly planned where the rank
// is not accounted for. chosenSuit.
bool firstSuitNotAgainstMemo(std::int32_t rank);
// The opponents need two more tricks, trump control holds, and a side suit both hands hold
// without our master sequence exists.
bool findSideSuitWhenDefenceNearSet();
// Another marked suit the seat holds, as long between the hands as the given one and with
// more cards from the nine up: chosenSuit.
bool preferEqualLengthMarkedSuit(std::int32_t suit);
