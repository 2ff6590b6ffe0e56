// The questions the East-West declarer asks when it plays third to a trick that dummy led, and
// before it: whether a lost trick would set the contract, which suits are safe, how honours sit
// between the hands. The seat is curSeat; curSuit is restored unless a test says otherwise.
#pragma once

#include <cstdint>

// Fourth hand with trumps drawn and no ruff on the trick: one more lost trick would set us.
bool fourthHandLossWouldSet();

// The one suit, of the four, that is neither trumps nor marked for the right-hand opponent,
// when exactly three are; 0 otherwise.
std::int32_t onlySuitRhoStillHolds();

// Late in a small slam with one side suit left, headed by the seat's ace-queen with the king
// out and the left-hand opponent short of the suit led: the side's Stayman bid decides.
bool slamSideSuitAceQueenTest();

// A suit with neither the ace nor the jack placed, both hands three or more headed by the queen
// or better over a nine or better, fewer than seven cards between them: chosenSuit.
bool pickSuitWithHonoursBothHands();

// Before a side suit the seat is void in with dummy long and every card placed, the first side
// suit dummy is void in without a master sequence: chosenSuit.
bool pickPartnerVoidSuitBeforeDeadSuit();

// Of the side suits other than the given one, exactly two are void, mastered or topped by us.
bool twoOtherSuitsSafe(std::int32_t suit);

// An unplanned side suit of four or more with the king second over a ten or better, dummy void,
// six or more played, no opponent shown out, two other suits safe: chosenSuitMemo.
bool pickUnplannedKingSecondSuit();

// Our last bid was not in the trump suit, or the trump suit was named by our side after all.
bool trumpStrainNotOursTest();

// Trumps drawn or the suit still safe, and one more lost trick would not set us.
bool canAffordToDuck();

// Ace-jack over a low winner with the king or queen out after the other fell, nothing else to
// control and one more trick not setting us.
bool holdsAceJackOverMissingHonour();

// The seat's second card heads a run that ends just above the card winning the trick.
bool secondCardBeatsWinnerInSequence();

// Ten cards between the hands with the king out, or eleven with the jack second, the queen out
// and the king placed.
bool missingHonourByCombinedLength();

// The card just above the winner is placed, or it ends the run of played cards from the ace.
bool cardAboveWinnerAccounted();

// Dummy can ruff the suit led with the plan to ruff, or every card of the suit is placed, or
// dummy is void with trumps in partner's long-suit pattern.
bool dummyCanRuffOrSuitAccounted();

// Dummy's two long suits include the trump suit.
bool partnerLongSuitsIncludeTrump();

// The side holds five of the top cards of curSuit.
bool ourSideHoldsFiveHighCards();

// The seat can ruff a side-suit trick that nobody has ruffed.
bool canRuffUnruffedTrick();

// Always false.
bool doubletonHonoursBothHands();

// Notrump: the seat's king-jack doubleton opposite dummy's four or more of the long suit, the
// queen out.
bool kingJackOppositeLongSuit();

// The master with a side-suit entry whose tricks make the contract.
bool masterWithSideSuitEntry();

// The side's top cards in a suit both hands hold two or fewer of, and the seat's card wins.
bool shortTopCardsWin();

// For the jack, queen or king of curSuit: the higher honours not yet placed (0 to 3); 0 for any
// other rank.
std::int32_t higherHonoursOutstanding(std::int32_t rank);
