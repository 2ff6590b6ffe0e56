// What the seat under the cursor (curSeat) and its partner hold between them in a suit: counts
// of their high cards, and the yes-or-no tests the lead and declarer rules ask about bare
// honours, promoted cards, remembered plans and the dealt honours of the pair.
//
// None of them chooses a card. A count or test that names a suit below 1 reads curSuit;
// every question puts curSuit and curSeat back unless it says otherwise.
#pragma once

#include <cstdint>

// Counts.
// Cards nine or higher among curSeat's first four and its partner's first four of the suit.
std::int32_t countPartnershipNinesOrBetter(std::int32_t suit);
// That count is exactly 3 (exactlyThree) or exactly 4.
bool partnershipHasNinesOrBetter(std::int32_t suit, bool exactlyThree);
// After the ace has been played (or the king with the seat's ace on top), the lowest card of
// the unbroken run of played cards from the top; 1 otherwise.
std::int32_t bottomOfPlayedRun();
// With partner as the seat, over every suit but chosenSuit: the suits where it holds the
// master card plus those where the pair's honours all win make n or more.
bool partnerWinnersAtLeast(std::int32_t n);

// Tests on curSuit.
bool kingDoubletonOppositeLow();      // K-x (x jack or lower) opposite nine-high
bool bothHandsLowInSuit();            // a long fit with no honour below the top in either hand
bool oneTopHonourOutJackAccounted();  // one of ace, king, queen out; the jack is ours or played

// Tests over the suits.
bool holdsNoAce();                    // curSeat holds no ace on top of any suit
std::int32_t partnersOnlySuit();      // the one suit partner still holds; 0 otherwise
bool partnerLacksWinner();            // partner's two long suits are both side suits
bool isSuitUnbid(std::int32_t suit);  // no call of the auction named the suit
bool suitBidMarkOfCurrentSuit();      // a call of the auction named curSuit
bool partnerHasBlankAceOppositeLength();
bool seatMasterInPartnersVoid();
bool partnerOtherLongSuitReady();
bool partnerMasterIsJack();
bool partnerMasterTrumpAndHonoursWin();
bool dummyHoldsRemainingTrumps();  // curSeat is void in trumps; dummy holds every one out
bool ledCardTouchesPlayedCard();   // the card led sits just below the played cards above it
bool ledCardTouchesInDummysShortSuit();
bool chosenSuitTopHonourOut();  // an honour queen or higher of chosenSuit is out
bool chosenMasterWithoutExit();
bool memoSuitTopFourNotLast();
bool planMemoBOpenForCurrent();   // planMemoB names curSeat and curSuit, flag clear
bool planMemoBOpenForPlanSuit();  // planMemoB names curSeat and planSuit, flag clear
// Queens, kings and aces of the suit dealt to the acting seat and to curSeat's partner: three
// of them, or exactly two with exactlyTwo.
bool partnershipDealtHonoursAre(std::int32_t suit, bool exactlyTwo);
// Exactly two side suits other than the excluded one have dummy's top card nine or lower.
bool dummyHasTwoLowSideSuits(std::int32_t excluded);
// The strictly longest suit of the current hand runs without loss: chosenSuit := it, true.
bool longestSuitRunsFree();
