// Small tests the fourth-hand rules call by name, on the cursor seat, its partner and dummy.
#pragma once

#include <cstdint>

// Scanning the seat's trumps from the lowest up, the first above the card winning the trick
// (the ace at the top counts only with the trumps accounted for): curCardIndex := its slot.
bool lowestOverruffingTrump();

// The first side suit the side planned where partner's third card is not the queen and the
// seat holds three or more headed by the nine or lower: chosenSuit. curSuit restored.
bool pickPlannedSideSuitLow();

// The first suit (trumps too) where the seat holds the master, the side has no plan, and the
// seat's second card is the ten or lower: chosenSuit. curSuit restored.
bool pickUnplannedMasterSuit();

// The first side suit with no card played, more than six cards with dummy, where the seat holds
// exactly the ace, king and queen: chosenSuit. curSuit restored.
bool pickAceKingQueenTripleton();

// The first suit other than the suit led with partner's king or ace over the jack second and a
// third card, the seat dealt three or more, the queen out: true when findFinesseSuit answers,
// noting the finesse plan (later suits are not tried). curSuit ends at the suit led.
bool planPartnerJackFinesse();

// Partner's winner is not beaten cheaply: the seat can overtake a low winner with a short
// holding under partner's honour.
bool shortHonourUnderPartnerTest();

// The seat's ace-jack over a king winning the trick, partner with a doubleton.
bool aceJackOverKingTest();

// The side's long fit outside trumps: spades 1, hearts 2, diamonds 4, clubs 3; 1 when none.
std::int32_t strongSideFitSuit();

// The first side suit with dummy's low holding of count to four cards, headed by the eight or
// lower, under the seat's four or more with the ten or better second: noted as the defence
// plan. The defence after dummy asks it too.
bool noteDefenceLengthSuit(std::int32_t count);

// In no suit other than curSuit is partner's top card the queen or higher with the seat holding
// the suit (false for curSuit outside 1 to 4).
bool noPartnerHonourSuitHeld();

// The side planned curSuit and noPartnerHonourSuitHeld.
bool plannedNoPartnerHonourSuitHeld();

// The suit led is playMemoSuitB and it is still low all round.
bool weakSuitLedLowTest();

// The suit led splits evenly between the acting hand and dummy, six cards or fewer. Leaves
// curSuit at the suit led.
bool ledSuitEvenSplitTest();

// Eight or more trumps together, and in the side's weak short suit the seat holds only cards
// of the eight or lower while partner is void there with trumps no higher than the eight.
// Leaves curSuit at trumps.
bool weakShortSuitVoidTest();

// The higher cards of the last trick's winning suit are all placed, and partner's two top cards
// are above the seat's.
bool countCardsBetweenLastTrickCards();

// The seat's king of the suit led is second, or short on top, or partner is void with the seat
// low.
bool kingHeldInLedSuit();

// The card winning the trick beats the seat's second card of the suit led.
bool secondCardBelowWinner();

// The lowest played card of curSuit that is neither a nor b; 0 when none.
std::int32_t lowestPlayedCardExcept(std::int32_t a, std::int32_t b);

// A played card lies below the higher of the seat's and partner's lowest cards of curSuit.
bool lowestPlayedBelowLowHeld();

// Every card of curSuit is held by the acting hand or dummy or played (false with fewer than
// eight so placed; otherwise the low-card test).
bool suitCardsAllPlacedTest();

// Dummy holds the master of a suit outside declarer's long suit, or can reach two such suits.
bool partnerEntrySuitTest();
