// The questions the defence's lead rules share about the current suit (curSuit), dummy's
// holding, the opponents' ruffs and voids, and three small lead procedures. The seat is curSeat,
// the defender on lead; none moves curSeat. A predicate that answers a suit leaves it in
// chosenSuit and answers true; on false chosenSuit is untouched.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// The seat holds curSuit and an opponent has ruffed it.
bool opponentMarkedRuffingCurrentSuit();
// The seat holds curSuit and an opponent has shown out of it while still holding trumps.
bool opponentCanRuffCurrentSuit();
// Dummy holds cards in each of the three suits other than curSuit.
bool dummyHoldsAllOtherSuits();
// The last trick was led with the ace and its third card was the queen.
bool lastTrickAceLedQueenThird();
// Partner made our side's last bid, in curSuit, and the cards of it are nearly all placed.
bool partnerBidSuitCardsPlaced();
// Some card of curSuit may still be with declarer.
bool cardsOfSuitUnplaced();
// With the seat's three trumps headed by the jack or higher, for each untouched side suit where
// dummy's K or Q heads a four-card run, adds the other side suits dummy heads with the jack or
// lower to the count.
void countDummyWeakSuitsBesideRun(std::int32_t& count);
// A low trump lead pays: the seat's master of curSuit against dummy's singleton and trumps,
// the seat's low trumps, its king or ace of the counted long suit and two aces.
bool lowTrumpLeadConditions();
// Partner's opening lead of the two under dummy's low singleton, the seat holding K-Q or similar
// and a trump.
bool partnerLowLeadUnderDummySingleton();
// The opponents' saved suit is long between the seat and dummy: chosenSuit and the defence plan.
bool pickTheirSavedSuitLongWithDummy();
// A side suit, not bid by the opponents, where the seat is low and dummy holds two or more
// headed by a low second card.
bool pickDummyTenDoubletonSuit();
// Dummy's A-x in a side suit over the seat's K-x or longer.
bool dummyAceOverKingSuit();
// A side suit other than the opening-lead suit: the seat's Q-10 or better from four or more.
bool pickSideSuitQueenTenUp();
// A signal card in curSuit, else its lowest card.
void signalOrLowestInCurrentSuit(Flag& decided);
// Back to partner's recorded suit, with a suit-preference card when it points at the suit
// the seat wants.
void suitPreferenceReturnLead(Flag& decided);
// Back to the suit of our bid, or to the defence's target suit from the seat's Q-x.
void leadBackTargetSuit(Flag& decided);
