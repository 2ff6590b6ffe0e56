// The questions East-West's declarer asks when it plays from dummy, and the discard suit it
// remembers from trick to trick. The seat is curSeat (dummy when dummy plays); curSuit is
// restored unless a test says otherwise.
#pragma once

#include <cstdint>

// The seat's and partner's top cards of curSuit touch and the card below them is out.
bool pairTopsWithGapBelow();

// The first side suit, fewer than eight played, where the seat holds a singleton, partner one
// card at most, and the side holds no master sequence: chosenSuit.
bool pickSingletonSideSuitBothShort();

// The side holds a master sequence in every suit.
bool masterSequenceInAllSuits();

// A short side suit both hands hold two or more of, the ace out, the king or queen placed, and
// not both top cards the queen or higher.
bool shortSuitHonourAccounted();

// Of the two long suits, the first the side planned and partner holds: the seat holds its
// master or one more trick would not set the contract.
bool longSuitPlanHolds();

// With eight trumps or more and the trump plan not made: queen-ten-nine (or queen-ten-eight
// under partner's nine) with the ace and jack out; curCardIndex := 3.
bool queenTenNineThirdCard();

// The suit led is long, with the seat's queen or king second over a broken third card and a
// high card already played. curSuit is restored.
bool ledSuitHonourGapLong();

// No other suit is under control, and the seat's second card sits below the played run.
bool discardFallback();

// The first side suit with partner's king-low third and the seat's three low cards: chosenSuit.
bool pickPartnerKingThirdSuit();

// A five- or six-card side suit with partner's king second over a low third, the queen out, the
// dealt hand void in it.
bool partnerKingSecondFiveSixSuit();

// The first side suit other than the suit led that partner holds, where the seat holds a
// singleton and can ruff or is in notrump, without a master sequence: chosenSuit (curSuit is
// left at the suit led).
bool pickSingletonWithoutMasterSequence();

// The first suit partner holds (spades when none): chosenSuit; true when the seat holds it
// without its master (curSuit then stays at it).
bool firstPartnerSuitWithoutMaster();

// The first side suit both hands hold two cards or fewer of, both with trumps, without the
// master or the side's top cards: chosenSuit.
bool pickShortSuitBothWithTrumps();

// The seat's top card of the suit still stops it, given the honours already played.
bool seatHasStopperInSuit(std::int32_t suit);

// The suit the seat discards from, remembered per seat until one card is left: chosenSuit.
bool chooseRememberedDiscardSuit();
