// The questions and pickers of a defender playing second for East or West: the suits dummy or
// the opponents have shown out of, the trump holdings that stop a suit, partner's signals,
// and the suits planned after the opening lead. Suit loops put curSuit back unless said.
#pragma once

#include "engine/play/east_west/play_context.h"

// The first suit other than trumps the seat holds and dummy does not: chosenSuit.
bool pickSuitDummyIsVoidIn();
// Second hand in trumps, not led by dummy, only the seat and dummy holding trumps: dummy's
// second trump below the seat's top trump, the winner below the seat's second trump and
// dummy's top trump above the seat's. The defender's rule for short low trumps on a trump
// lead asks it too, with the trump led as curSuit.
bool trumpSecondCardCoversAfterDummy();
// After the seat's fourth-best opening lead in a suit headed by the king or ace was won by the
// opponents, with an ace-headed suit elsewhere: the last other suit headed by the king or ace
// (chosenSuit).
bool pickSuitAfterFourthBestLead();
// After partner's opening lead of the jack or queen, the first other suit where the seat holds
// a doubleton honour and dummy three or fewer without the master: the defence's plan.
bool pickShortHonourSuitAfterPartnerHonourLead();
// The seat's top trump is the king, the queen with two more or the jack with three more.
bool trumpHonourIsGuarded();
// A side suit marked by the right-hand opponent where the seat holds the master in three or
// fewer cards with a middle second card, and dummy's second card is the jack or better.
bool masterSuitMarkedByRho();
// The trump ace gone but not the king, the seat's queen with another trump over dummy's
// lower trumps, and a master side suit marked by the right-hand opponent.
bool trumpQueenWithMasterSideSuit();
// The first side suit where the seat's singleton is not the master, dummy holds the suit and
// no opponent has shown out: chosenSuit.
bool pickSingletonSuitWithoutMaster();
// Against dummy's Q-x-10 of four cards after the ace was played by partner or declarer, with
// the seat's doubleton: partner's first signal card asks for a low card.
bool partnerSignalMeansLow();
// Dummy was dealt a broken top holding (A-Q-J, A-K-J or K-Q-J) in the counted long suit, with
// fewer than four cards of it played, and has no entry: the suit is not supported.
bool dummyLongSuitUnsupported();
// The seat's trumps stop the suit: the king, the queen with another or the jack with two more,
// while no two trumps of the jack or better have been played.
bool trumpHoldingIsStopper();
// Of the two long suits, one headed by the seat's jack with four or more cards and its top
// honours out, the other headed by its jack with three or more after the ace: its lowest card
// at the cursor, planned for the defence.
bool pickJackHeadedSuitForPlan();
// Dummy holds the master of a suit (the first, spades to diamonds: chosenSuit := it) and cards
// of another suit. curSeat and curSuit are kept.
bool dummySuitPairTest();
// Clears decided; unless curSuit is chosenSuit, the lowest card of the first suit (not trumps)
// the seat holds, decided.
void playLowestOfFirstOtherSuit(PlayContext& ctx);
