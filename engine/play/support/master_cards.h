// Master cards and top cards: whether the seat under the cursor holds the highest card of a
// suit not yet played, and whether it and its partner together hold the top cards.
#pragma once

#include <cstdint>

// curSeat holds the master card of curSuit: the ace, or the card just below the unbroken run
// of top cards already played. False for a void or a suit outside 1..4.
bool holdsMasterCard();

// curSeat or its partner holds the master card of curSuit in a way the side can use it: an
// ace, the master opposite a void, or the master led or above partner's top card.
bool ourSideHasMasterSequence();

// Small tests of curSuit (nothing changed).
// Partner's top cards are a sequence of two or more and curSeat's top card is next below it.
bool seatTopExtendsPartnerSequence();
// Dummy's top card is next below the highest card played.
bool dummyTopNextBelowPlayed();
// curSeat's card at slot chosenCardIndex of chosenSuit is next above partner's at that slot.
bool chosenCardTouchesPartner();
// curSeat's only card of the suit is the master and no signal marks the suit.
bool singletonMasterWithoutMarks(std::int32_t suit);

// Wrappers: holdsMasterCard for another suit or seat; curSeat and curSuit kept.
bool holdsMasterInSuit(std::int32_t suit);
bool holdsMasterInTrumps();
bool holdsMasterInWinnerSuit();  // the suit of lastTrickWinner
bool partnerHoldsMasterIn(std::int32_t suit);
bool partnerHoldsMasterOf(std::int32_t suit);
bool dummyHoldsMaster();  // curSuit
bool dummyHoldsMasterIn(std::int32_t suit);
bool dummyHoldsMasterInTrumps();
// ourSideHoldsTopCards(false) for the trump suit.
bool ourSideHoldsTopTrumps();

// Suit pickers over the masters (suits 1..4 unless stated; curSeat and curSuit kept unless
// stated).
// The first suit other than curSuit and trumps in which curSeat (its partner with usePartner)
// holds the master; with store the suit goes to chosenSuit.
bool findSuitWithMaster(bool usePartner, bool store);
// With the suit as curSuit: partner holds no master of another side suit (chosenSuit written
// as findSuitWithMaster(true, store) writes it).
bool lacksMasterOutsideSuit(std::int32_t suit, bool store);
// Partner holds the master of some side suit, left in chosenSuit.
bool partnerHoldsSideMaster();
// curSeat holds the master of some suit (side suits only with skipTrumps); findMasterSuit
// also leaves the first such suit in chosenSuit.
bool holdsMasterInAnySuit(bool skipTrumps);
bool findMasterSuit(bool skipTrumps);
// The first suit other than the argument in which dummy holds the master; 0 when none.
std::int32_t dummyMasterSuitOtherThan(std::int32_t suit);

// curSeat and its partner hold the top cards of the suit (chosenSuit with useChosen, else
// curSuit) in one of the recognised patterns of their top cards and the cards played.
// curSuit is kept.
bool ourSideHoldsTopCards(bool useChosen);

// The first suit (a side suit in a trump contract) in which the dummy holds a single card and
// curSeat holds the master card: true with that suit left in curSuit; otherwise curSuit is
// kept and the answer is false.
bool dummyMasterSingletonSuit();

// The first suit curSeat holds in which its partner is void and it holds the master; the suit
// is left in curSuit.
bool findMasterSuitPartnerVoid();
// The first suit in which curSeat's only card is the master and partner is void; chosenSuit.
bool findSuitWithMasterForSeat();
// Suits diamonds, clubs, hearts, spades: the first in which partner holds the master and curSeat
// holds cards; chosenSuit.
bool partnerMasterInSuitWithOurCards();
// The first suit other than a and b in which the side holds the top cards; 0 when none.
std::int32_t findSuitOurSideTopCards(std::int32_t a, std::int32_t b);

// The first suit other than the excluded one that curSeat can run: it holds the master, or
// (for the declaring side) it and its partner hold two or more each with the top cards and
// equivalent top cards; taken only when the seat's top card does not block the partner.
// 0 when none. curSuit is kept.
std::int32_t findSuitWithMasterForPlay(std::int32_t excludedSuit);
// findSuitWithMasterForPlay excluding two suits, and excluding the suit and trumps.
std::int32_t findSuitWithMasterExcludingTwo(std::int32_t a, std::int32_t b);
std::int32_t findSideSuitWithMaster(std::int32_t suit);

// The first side suit that the side can run from the top between the hands though curSeat lacks
// the master (with singletonOnly, where curSeat holds one card); chosenSuit.
bool findSuitToRunWithPartner(bool singletonOnly);

// The side holds the top cards of exactly one side suit, and curSeat is void in it.
bool onlyTopCardSuitIsSeatVoid();
