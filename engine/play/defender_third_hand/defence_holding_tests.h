// The defence's small questions about a defender's holding against dummy's (tenaces, aces over
// dummy's kings, long suits between the two hands, the rule of eleven) and the small play steps
// that end several defence rules: the second card, a signal in the suit led, and the cards
// that point partner to a side suit headed by the ace. The seat is curSeat, the suit curSuit.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Play steps.
// The seat's second card of curSuit (its only card when it holds one), the trick's winner
// brought up to date; decided.
void playSecondCardFromTop(Flag& decided);
// curSuit := the suit led; the signal card, else the winning or low card.
void signalInSuitLed(Flag& decided);
// Following suit: a suit-preference signal for a side suit headed by our ace, else the low
// (or top) card of the suit led.
void signalAceSuitPreference(Flag& decided);
// Void in the suit led: a discard pointing to a side suit headed by our ace (or one where we
// sit over declarer), else the lowest card of curSuit.
void discardShowingAceSuit(Flag& decided);

// Holding tests against dummy.
bool hasAceQueenTenOverDummyKingJackNine();
bool hasAceQueenAgainstDummyKingJack();
bool hasAceQueenTenOverDummyKingJack();
bool aceOverDummyKing();
// Of our top four cards of curSuit and dummy's top four, exactly four are the ten or higher.
bool fourHighCardsWithDummy();
// Ace fourth or longer with the jack or better second over dummy's three or more with the ten
// or better second (with normal signals our third card must be the six or higher).
bool aceHoldingOverDummyTen();
// At most one ace dealt, six points or fewer, and dummy holds no ace.
bool weakHandAgainstAcelessDummy();
// A side suit other than curSuit and the excluded one where dummy holds the ace or its third
// card is the jack or higher.
bool dummyHasStrongOtherSuit(std::int32_t excludedSuit);
// Two aces dealt, or a guard in dummy's long suit: the queen third or the king second.
bool hasTwoAcesOrGuardInDummyLongSuit();
// We hold the master trump and the master of some side suit. curSuit restored.
bool holdsMastersInTrumpAndSideSuit();
// Dummy's long side suit holds five or more with the king second and the third below the jack.
bool dummyLongSuitAceKingLow();
// In the planned suit dummy holds the king or ace with at most one card the ten or lower.
bool dummyShortHonourInPlanSuit();
// Dummy followed to the suit led and we and dummy hold more than eight cards of curSuit, or
// exactly eight when the two was led.
bool longSuitBetweenUs();

// Suit finders.
// Dealt K-10-x opposite dummy's A-J fourth; chosenSuit.
bool findKingTenAgainstDummyAceJack();
// Dummy's ace doubleton in a side suit; chosenSuit.
bool findDummyAceDoubletonSuit();
// Dummy's x-K-J over our four or more with the ten second; chosenSuit.
bool findSuitAgainstDummyAceKingJack();
// A side suit nobody has played where we hold Q-x under dummy's king second, dummy holding no
// master elsewhere: curSuit := it.
bool pickUnplayedSuitWithQueenDoubleton();
// Our ace-honour-ten suit beside another strong dummy suit: curSuit noted as the defence plan,
// then curSuit := the ace suit.
bool switchToStrongAceSuit();
// A suit other than the suit led where we hold four or more with the ten or better third: the
// defence plan.
bool planLongSideSuit();
// The side suit we hold fewest of (actingHeldCounts); 0 on a tie or when none is held.
std::int32_t shortestSideSuitHeld();

// The rule of eleven read from third hand: the cards above the one led that we, dummy and
// dummy's card to this trick account for leave declarer exactly one above it, and our holding
// (or ours against dummy's) tells us to play to that count.
bool ruleOfElevenThirdHandTest();
