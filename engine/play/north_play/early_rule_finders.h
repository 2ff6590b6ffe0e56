// Suit finders of North's early declarer rules: honour holdings of the seat to play (curSeat)
// and its partner that call for a set line. Each tries spades, hearts, clubs, diamonds in turn,
// answers the first suit that qualifies in chosenSuit and puts curSuit back.
#pragma once

#include <cstdint>

// Dealt K-J-9-x or better (A-J-9-x) facing partner's king or ace third with low cards,
// untouched. curSuit is not used.
bool findHonourJackNineSuit();
// Dealt A-K but not the queen, seven or more with dummy, partner four or more, untouched; not
// trumps once drawn, else not a suit already started.
bool findAceKingSuitWithLength();
// A side suit the seat is void in and partner long in, twelve cards gone or held by the side,
// the opponents holding its top: partner can ruff or cash elsewhere.
bool findVoidSuitNearlyPlayedOut();
// An untouched side suit dealt A-K where the seat holds a singleton, with another suit to play
// first (a side singleton or the suit the play evaluation picks).
bool findAceKingSuitSeatSingleton();
// The seat's K-x-x-x with the eight or better third facing partner's 10-x-x, seven cards, the
// queen and jack out.
bool findKingSecondSevenCardSuit();
// The opponents' highest bid suit: partner void with trumps, the seat holding the nine or
// lower, nobody shown out. curSuit is not used.
bool findOpponentsSuitPartnerVoid();
// A short side suit (five or fewer with dummy, not the second plan suit) where either hand holds
// exactly Q third.
bool findQueenThirdShortSuit();
// Partner's K-x-x facing the seat's jack top of three at most, the queen not the highest
// played. curSuit is not used.
bool findKingSecondOppositeJackSuit();
// A short side suit other than curSuit where the seat holds a master sequence of two and partner
// one card at most.
bool findShortMasterSequenceSuit();
// With eight or more trumps and the seat longer in trumps: the seat's side singleton opposite
// partner's five or more with the nine fourth, the ace out.
bool findSingletonOppositeLongSuit();
// A started side suit where the seat holds a singleton queen or better that is safe to cash.
bool findSingletonHonourToCash();
// Partner's K-x (the nine or better second) facing the seat's low doubleton at most, six cards,
// the ace, queen and jack out.
bool findKingOppositeSixCardSuit();
// In the suit of the play evaluation: the rank is out and partner's top card (the jack or
// better) is under the seat's.
bool partnerHonourUnderSeatTop(std::int32_t rank);
// In the suit of the play evaluation: the rank is out, both hands hold the king or ace, and the
// next card is safe.
bool findHonourSuitSeatAndPartnerHigh(std::int32_t rank);
// With partner holding a side singleton Y: the last side suit other than Y where partner is void,
// fewer than eight cards played, nobody shown out, and the seat holds the master.
bool findSideSuitToSwitch();
// A side suit where the seat holds a singleton, the side holds the top cards and partner's top
// card is the nine or lower (present), while the seat holds trumps.
bool findMasterSingletonSuit();

// Partner's first void side suit is the suit the play evaluation names, and the seat does not
// hold its master: chosenSuit := it.
bool pickPartnerVoidSuitToRuff();
