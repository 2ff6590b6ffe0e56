// Suit finders the play rules share with the card choosers: a short suit to set up and a suit
// in which partner can win the trick. They answer the first suit, spades, hearts, clubs,
// diamonds, in chosenSuit and keep curSuit. The high-card count they go with is in
// high_card_counts.h.
#pragma once

#include "engine/play/card_choice/high_card_counts.h"

// A suit with at most five cards between the hand and dummy, two or more with curSeat, our
// master sequence on top but honours that do not all win, and either partner holding two or
// more with no winner after its card and without the top cards, or partner's only card the ace.
bool findSuitToEstablish();

// A side suit curSeat holds, nine-high or a single card, where partner's top card is nine or
// lower unless the seat's card is single, and the pair lack the master sequence.
bool findSuitPartnerCanWin();

// The cards of the suit in play (the suit led, or the last trick's suit when curSeat leads or
// curSuit is no suit) are all placed: played, the acting hand's (dummy's when dummy acts) and
// partner's make 13, or 12 with curSeat's master when it leads or plays third after the
// right-hand opponent showed out. curSuit is kept.
bool allCardsOfSuitAccounted();

// Early in the play (four tricks or fewer), after curSeat led the king or ace of curSuit and won
// the trick while an opponent dropped the queen or higher: that opponent is marked in the suit
// (as markSeatInSuitLed marks a seat), true.
bool markOpponentHonourDrop();

// No suit while planSuitCount equals chosenSuit. A suit where curSeat holds the master, its third
// card is not the queen, partner's top card is nine or lower, no opponent's honour has dropped,
// the suit is safe from ruffs, and not nearly played out, except A-Q over partner's cards with
// the king out.
bool findSuitForEndplay();

// A suit other than trumps, planSuitCount not being chosenSuit, where curSeat holds the master
// (its third card not the queen), an opponent has shown out, partner's lowest card is nine or
// lower, and fewer than eight cards are played (fewer than nine with a single card in a hand).
bool findSuitOpponentVoidPartnerLow();

// Exactly five cards ten or higher among the first five played of curSuit, partner's first
// five and curSeat's first five.
bool fiveHonoursAccountedWithPartner();

// Running curSuit makes the contract: with its five top honours between us and the played
// cards, the tricks are partner's cards of it when the next card is safe, else the seat's
// (dummy's count when the seat is dummy); otherwise no tricks are counted.
bool contractMadeByRunningSuit();
