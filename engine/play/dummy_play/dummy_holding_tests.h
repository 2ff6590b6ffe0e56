// Holding tests and suit pickers that dummy's play asks with dummy as curSeat and declarer as
// its partner, in curSuit unless a suit is named. curSuit is put back unless a test says
// otherwise; pickers answer in chosenSuit.
#pragma once

#include <cstdint>

// Declarer lacks a card at dummy's count of curSuit and his top card there is the nine or
// lower.
bool declarerShortBelowTen();

// Declarer's king is winning the trick, the queen is out, and fewer than twelve cards of the
// suit are held by the side or played.
bool declarerKingMayLose();

// The side's sure winners, as the play rules count them, do not yet make the contract.
bool contractNotYetSafe();

// Declarer's and dummy's top cards of curSuit touch and the card just below the lower one is
// neither held by the side nor played.
bool touchingTopsWithCardBelowOut();

// The first side suit (not trumps, not the suit led) where declarer holds cards and dummy one
// card (in a trump contract only while dummy holds a trump) and the side has no master
// sequence: chosenSuit. curSuit := the suit led.
bool findDummySingletonDiscard();

// The first suit other than trumps where dummy holds one or two cards, declarer at most two,
// both hold trumps, and the side holds neither the master nor the top cards: chosenSuit.
bool pickSuitForShortDiscard();

// The first suit other than trumps with at most six cards between the hands, dummy's top card
// the nine or lower, and declarer's king or ace over a second card below the ten: chosenSuit.
bool pickSuitForLowDiscard();

// In the suit led dummy holds A-Q with the ten or nine third, the side's and the played cards
// make ten, nothing above the jack is played and declarer's top card is below the queen.
bool dummyAceQueenTenOrNine();

// The first suit other than the suit led where dummy holds the master, or the side's honours
// all win, or (notrump or trumps placed) every card is placed: the plan (planSuit, planSeat
// dummy, planFlag clear) names it.
bool planDummyCashingSuit();

// North's stored plan card for dummy: with a card slot k, the suit led and the winning card's
// suit the record's suit, and the winning card below dummy's k-th card: curCardIndex := 1
// when declarer is winning over a second card of another suit (no answer when it followed),
// else k.
bool followNorthPlanRecord();

// Seen from declarer: the side has a trump plan, declarer's third trump is the queen, and the
// two long suits are trumps and a side suit where declarer holds the master whose honours,
// with two or more cards there, do not all win.
bool declarerSideSuitNeedsCare();

// Dummy's lowest card of curSuit lies more than one rank below the bottom of the run that the
// side's top card heads through the cards held by the side or played.
bool lowCardBelowCombinedSequence();

// In the suit led: fewer than seven cards played, dummy's second card the queen or higher and
// its third card the nine or higher, not touching, the highest card played the queen or
// higher, and more than seven cards between the hands.
bool dummySplitMiddleHonours();

// Every rank above the card winning the trick up to the ace is held by dummy or declarer in
// curSuit; false when the ace is winning.
bool ourHandsHoldAllAboveWinner();

// Dummy holds exactly K-x in curSuit, declarer does not hold the ace and it is not played.
bool dummyKingDoubletonAceOutstanding();

// A card of the rank has been played in curSuit.
bool rankPlayedInSuit(std::int32_t rank);

// The opponents' last bid has no strain and was made by curSeat's right-hand opponent.
bool rhoLastCallWithoutStrain();

// Declarer is winning with the card just below the lowest card of the run of two or more
// touching cards that dummy holds from its second card down.
bool declarerCardJustBelowDummyRun();

// A suit to lead low, dummy's master and a suit to ruff in partner's void, with the two
// hands' trump counts different: the longer count plus two (one more for honours that all
// win, one more when dummy's card is compared good) makes the contract.
bool longerTrumpsMakeContract();

// Eight or more trumps between the hands, dummy's Q-10-9 (or Q-10-8 under declarer's nine),
// the jack and ace out and no trump plan: curCardIndex := 3.
bool queenTenNineTrumpFinesse();
