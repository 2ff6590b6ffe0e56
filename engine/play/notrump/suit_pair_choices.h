// Yes-or-no questions about the suits of the seat on lead (curSeat) and its partner, and the
// small choices between two suits, that the declaring side asks when it chooses its lead in
// notrump (several serve the suit-contract declarer rules too). Each leaves the cursor as it
// found it and writes nothing unless its comment says so.
#pragma once

#include <cstdint>

// curSeat holds a card of chosenSuit and the master of it, or the side holds its top cards.
bool chosenSuitPlayable();
// A started suit missing the king with a planned one missing the queen, or the other way round;
// chosenSuit is put back on a false answer.
bool kingQueenCombination();
// In curSuit: seven or more together, four or more played, and honours still in both hands.
bool currentSuitStillHasHighCards();
// In curSuit: six together, curSeat's K-x-x-9-x or longer, partner's top card the ten or better.
bool isKingFiveCardSuitWithNine();
// Partner's cards of playMemoSuitD are one unbroken run and curSeat's top card does not touch
// it from below.
bool partnerMemoSuitSolidSequence();
// Partner holds the master of a suit other than excludedSuit that curSeat can lead to it.
bool partnerHasEntryOutside(std::int32_t excludedSuit);
// A suit other than excludedSuit of curSeat's ace opposite partner's x-10-x, king and queen
// out, seven or more, and no other entry to partner.
bool findAceOppositeTenSuitNoEntry(std::int32_t excludedSuit);
// In playMemoSuitB: an honour with a gap below it in curSeat's hand, or partner's honour over
// curSeat's small cards after the jack or better has gone, the ace out.
bool memoSuitHonourGapTest();
// A suit other than excludedSuit, its ace unplayed, partner's x-Q-x opposite the king or lower.
bool hasPartnerQueenSecondSuit(std::int32_t excludedSuit);
// curSeat's doubleton honour under the played cards blocks partner's suit.
bool hasBlockedDoubletonSuit();
// Beside the planned A-K-Q suit the hand plays, a second long suit of nine or more.
bool hasSecondLongSuitBesidesEvaluated();
// The best marked suit holds partner's long x-K suit without an entry, and an untouched seven
// card ace suit exists (left in chosenSuit).
bool bestMarkedSuitPartnerKingTest();
// curSeat holds two suits, partner is void in the first, and one of them gives an entry.
bool longSuitsPairEntryTest();
// The first suit noted by the opening-lead rules, spades, hearts, diamonds, clubs; 0 none.
std::int32_t firstNotedSuit();

// Of curSeat's two suits, the one it holds the master of when the other is a short suit
// partner is void in: chosenSuit and chosenSuitMemo := it.
bool chooseLongSuitsPairSuit();
// Of the two suits, the one not chosen when curSeat holds more of it than the other three hands
// together and can establish it: chosenSuit, chosenSuitMemo := it, curSuit left on it.
bool chooseLongSuitOfPairToEstablish(std::int32_t suitA, std::int32_t suitB);
// The suit (1..4) strictly longer than each other in the hand under evaluation; 0 on a tie.
std::int32_t strictlyLongestWorkSuit();
// Partner's strictly longest suit as dealt; 0 on a tie or for a seat outside 1..4.
std::int32_t partnerStrictlyLongestSuit();

// On the hand under evaluation, between the higher of two equal long suits b and the other
// long suit c, both dealt with the ace and king: the suit with A-K-Q and fewer cards left
// out, or at equal counts the only one with A-K-Q. found is set and curSuit := the choice;
// without one curSuit := fallbackSuit.
void choosePartnerTwoSuiterSuit(std::int32_t fallbackSuit, bool& found);
// The same for partner's hand as dealt (curSeat's hand loaded back afterwards, curSuit put
// back): whether a suit was chosen.
bool partnerTwoSuiterChoice();
