// Pickers by holding pattern: the first suit (spades, hearts, clubs, diamonds) in which the seat
// under the cursor (curSeat), its partner or dummy holds a pattern of cards, and a few holding
// tests on curSuit. A picker answers true with the suit in chosenSuit, or answers a suit number
// where it says so (0 none); "last" pickers keep the last suit that qualifies. curSeat and
// curSuit are kept unless a picker says otherwise. A side suit is any suit but trumps.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Pickers answering a suit number and writing nothing.
std::int32_t partnerFirstVoidSuit();            // partner holds none of the suit
std::int32_t suitWithAceAndPartnerSingleton();  // our ace beside partner's singleton, else
                                                // partner's first singleton
std::int32_t longestSuitOfCurrentSeat();        // dummy's strictly longest suit now
// The second side singleton of curSeat (its partner's with usePartner): with d the highest-
// numbered side singleton, the highest-numbered other one; 0 with fewer than two.
std::int32_t findSingletonSideSuit(bool usePartner);
std::int32_t partnerFirstSideDoubleton();  // partner holds exactly two

// Dummy's singletons.
// curSeat holds the suit and dummy a singleton of it: the suit left in curSuit.
bool findSuitDummySingleton();
// After findSuitDummySingleton: another suit of a dummy singleton, in chosenSuit; curSuit stays
// on the first (restored on failure).
bool secondDummySingleton();

// Honour patterns (chosenSuit).
bool findKingJackSuit(bool usePartner);  // K on top and the jack third
bool partnerAceWithHonour();             // partner's A-K or A-Q on top; chosenCardIndex := 1
bool seatAceWithHonour();                // curSeat's A-K or A-Q on top
bool holdsOnlyOneSuit();                 // curSeat holds one suit only
bool partnerHoldsKQx();
bool seatHoldsKQx();
bool findSuitPartnerVoid();               // last: curSeat's side singleton, partner void
bool findLowCardsSuit();                  // curSeat's singleton ten or lower, partner's top too
bool partnerVoidSeatQueenSecondLong();    // partner void with two trumps, ours five with Q second
bool partnerAceQueenKingPlayed();         // partner's A-Q over the played king
bool aceQueenOppositeKing();              // A-Q on top in one hand, the king on top in the other
bool seatSingletonWithTrumpDummyHolds();  // our side singleton with a trump, dummy holds the suit
// In partner's first side doubleton: curSeat's king second with a low third; marks the suit
// for the seat.
bool partnerDoubletonKingThird();
bool findSuitPartnerBlankAce(bool skipCurrent);  // partner's singleton ace
bool findSuitWithBlankAce(bool skipCurrent);     // curSeat's singleton ace
bool kingDoubletonOppositeAce();                 // our K-x opposite partner's A-x
// Our A-x (x the jack or lower) opposite partner's jack with the king played and the queen not;
// chosenSuit, 0 when none.
void aceOppositeJackKingPlayed();
bool kingWithAceUnseen();       // our king with the ace neither in dummy nor played
bool dummyTenaceOverSeat();     // dummy's long master tenace over our small cards
bool lastSuitWithTwoHonours();  // last: two or three honours between the hands, low cards out
// A suit other than chosenSuitMemo, not yet run, in which the side holds no card: true.
bool suitBothHandsVoid();
bool unbidSuitOtherThan(std::int32_t suit);  // not trumps, not named in the auction, not target
bool showOutSuitTopCard();        // a suit an opponent showed out of; chosenCardIndex := 1
bool pickKingDoubletonSuit();     // our K-x with the ace out (the lower x between two)
// Side singletons of curSeat with partner's A-x (x the queen or lower) in one of them: sets flag
// (chosenSuit may change; curSuit is left on the second singleton, 0 with fewer than two).
void twoSingletonsPartnerAce(Flag& flag);
// twoSingletonsPartnerAce for curSeat, or for its partner when curSeat has no second singleton;
// curSeat and curSuit kept.
void twoSingletonsPartnerAceEitherHand(Flag& flag);

// Holding tests on curSuit (nothing written unless said).
bool onlyCurrentSuitLeft();  // the acting hand (dummy when acting) holds only curSuit
bool onlyChosenSuitLeft();
bool partnerLongSuitQueenThird();  // partner's seven-card suit with the queen third
bool winnerSuitWasLedSuit();       // the last trick was won in the suit led; chosenSuit := curSuit
bool partnerPlayedToTrick();
bool holdsKingDoubletonAceOut();  // K-x with the ace not the highest played
bool topHonourGuarded();          // A, K-x, Q-x, or J-T with four cards
bool secondHonourWithThird();     // second card jack or higher, with a third
// The card at the cursor is a winner: the ace, the master below a run played from the ace, the
// queen under our A-K, the king under our ace, or (declaring side) the jack under the king
// after the queen has gone.
bool currentCardRanksAsWinner();
