// Questions the East-West defence asks about dummy's holding against the card winning the
// trick: partner's card holding over dummy, and a jack winning after the king has gone. All
// work on curSeat and curSuit.
#pragma once

// The highest card played of curSuit is the king and the card winning the trick is a jack.
bool kingPlayedJackWinning();

// Dummy's top card of curSuit is below the winning card, or dummy holds none.
bool dummyCannotBeatWinner();

// Partner is winning and dummy, still to play, cannot take the card: dummy holds curSuit below
// it; or, in a trump contract, the trumps are placed; or, in notrump, dummy is void there.
bool partnerCardHoldsOverDummy();

// We hold the master of curSuit and, in the winning card's suit, our second card is just below
// the unbroken run of played cards from the highest one: curSuit := that suit, noted as the
// defence plan for our seat.
bool holdsTopTwoOfWinnerSuit();

// curSeat := the acting seat; its lowest card of curSuit above both the winning card and
// dummy's top card: chosenCardIndex := its slot and true. curCardIndex is left at the last slot
// tried (1 when none). False when none, with no card on the trick, or with no acting seat.
bool lowestBeatingCardOfActingSeat();


// Dummy is marked void in the suit led.
bool dummyShownOutOfSuitLed();
