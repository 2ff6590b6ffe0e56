// The suit pickers of the defence on lead in a suit contract: suits that the seat on lead
// (curSeat) holds in some relation to dummy's cards, the cards played and the auction.
//
// Each answers true for the first suit, spades, hearts, clubs, diamonds, that qualifies and
// leaves it in chosenSuit; false leaves chosenSuit alone unless the picker says otherwise.
// curSeat, curSuit and chosenCardIndex are kept unless said otherwise. A side suit is any
// suit other than the trump suit.
#pragma once

#include <cstdint>

// Dummy's top card is the ace of a side suit other than curSuit.
bool dummyHoldsAceInOtherSide();
// A side suit the seat holds and dummy is void in; false at once while dummy holds a trump.
bool pickSuitVoidInDummyWithoutTrumps();
// A side suit other than defenceTarget where the seat's second card beats dummy's top card.
// chosenCardIndex := 1 or 2: the top card only from a master with a short suit left, or from
// touching honours in an untouched suit.
bool pickSuitTopTwoOverDummy();
// An untouched side suit outside the auction where the seat was dealt Q-x against dummy's A-J
// with at most three cards.
bool pickUnbidSuitQxUnderDummyAJ();
// An untouched side suit outside the auction: J-x-x-x or Q-x-x under dummy's K-x or longer.
bool pickSuitUnderDummyKing();
// An untouched side suit outside the auction: K-J-x or longer over dummy's Q-x or longer.
bool pickSuitKJxOverDummyQ();
// A suit outside the auction where both the seat and dummy hold four cards headed by the jack
// or lower.
bool pickSuitBothHoldFourLow();
// A side suit (not the counted long suit nor our last bid's) with four cards played: an
// opponent's card on top, not the ace, then partner's card just above dummy's top card.
bool pickSuitPartnerCardOverDummyTop();
// An untouched side suit (not the counted long suit): the seat's three cards hold a broken
// sequence over dummy's top card, the third the nine or higher.
bool pickInteriorSequenceOverDummy();
// An untouched suit where the seat's low doubleton lies under dummy's three or more cards
// headed by the queen or lower.
bool pickLowDoubletonUnderDummy();
// A side suit (not curSuit nor defenceTarget): the seat holds two cards, dummy's fourth card is
// the jack.
bool pickDoubletonUnderDummyTopFour();
// A side suit with fewer than two cards played, dealt short to the seat, over dummy's top card.
bool pickShortSuitOverDummyTop();
// An untouched side suit: K-x-x-x under dummy's Q-J-10.
bool pickSuitKxxxUnderDummyQJ10();
// A side suit (not defenceTarget nor the counted long suit): dummy's A-x or longer, its second
// card the nine or lower.
bool pickSuitDummyAceOverLow();
// A side suit outside the auction and not curSuit: the seat's four cards down to the two, the
// top the jack or higher, against dummy's three or more headed by the ten or lower.
bool pickFourCardSuitToTheTwo();
// A side suit: the seat's K-Q-x over dummy's low cards; also noted as the defence's plan.
bool pickSuitKQxOverDummyLow();
// A side suit whose cards lie only with the seat, dummy and the tricks played.
bool pickSuitHeldOnlyBySeatAndDummy();
// With dummy void somewhere and holding a trump: the seat's long suit headed by the ten or
// higher against dummy's four or more, its third card the nine or lower.
bool pickLongSuitWhenDummyVoidSomewhere();
// An untouched side suit: the seat's three low cards under dummy's two to four cards with an
// honour second.
bool pickThreeCardSuitUnderDummyHonours();
// A side suit (not defenceTarget): the seat's top card the ten or lower, dummy's three cards
// headed by the given rank with the ten or lower second.
bool pickSuitDummyThreeHeadedBy(std::int32_t rank);
// A side suit (not defenceTarget): the seat's king on top, dummy's three cards.
bool pickSuitKingOverDummyThree();
// A side suit in which partner has signalled (second card below the first) that dummy holds
// or cannot ruff, while the opponents have not ruffed or trumps are drawn.
bool pickPartnerSignalSuitDummyVoid();
// A side suit: the seat's queen second behind dummy's A-J, with the dealt hand holding at most
// one ace.
bool pickSuitQueenBehindDummyAJ();
// An untouched side suit: the seat's one or two low cards against dummy's four or more.
bool pickShortLowSuitUnderDummyLength();
// A side suit headed by a three-card sequence from the ten up, dummy short or low.
bool pickSuitThreeCardSequence();
// A side suit headed by two touching honours from the queen up, dummy short or low.
bool pickSuitTwoTouchingHonours();
// The opening-lead suit when dummy holds its master and the opening lead reads low.
bool openingLeadSuitDummyMaster();
// A side suit with fewer than six played: the seat's second card, the ten or higher, beats
// dummy's second card while dummy's top card beats the seat's.
bool pickSuitSecondCardOverDummy();
// A side suit the seat holds that dummy cannot ruff.
bool pickSuitDummyCannotRuff();
// A side suit dealt as a doubleton of which one card is left.
bool pickDealtDoubletonNowSingleton();
// A side suit other than curSuit where the seat's top card beats dummy's, when trumps are
// drawn or no opponent has shown out of curSuit.
bool pickSideSuitOverDummyTop();

// Dummy holds the ace of a side suit X and of a further suit Y: the remaining suit Z where
// dummy holds three cards without the ace. chosenSuit keeps X when no Z is found.
bool pickFourthSuitUnderDummyAces();
// Dummy's top card is the ace in two or more side suits other than curSuit; chosenSuit := the
// trump suit when the seat holds a trump. chosenSuit may hold the one ace suit on false.
bool dummyHoldsTwoSideAces();
// With the seat's long counted suit over dummy's queen or lower: dummy holds the master of
// exactly one other suit (left in chosenSuit).
bool dummyHoldsSingleOtherMaster();

// An ace to cash: the first suit other than the excluded one, defenceTarget and the last
// trick's suit, headed by the seat's ace, that dummy follows to and that no opponent has shown
// out of while trumps are out; late in the play dummy must be able to ruff or a card be out.
bool findAceSuitToCash(std::int32_t excludedSuit);
