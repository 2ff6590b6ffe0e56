// Small suit tests and plan recorders that the declaring-side card choice asks about the named
// suit and the suits beside it. Each keeps curSeat and curSuit.
#pragma once

// The first suit other than trumps and chosenSuit in which partner is void, curSeat holds two
// or more cards without the master, and our cards plus the played ones leave at most one card
// out: chosenSuit, chosenSuitMemo and planSuit := it, planSeat := curSeat, planFlag := 1.
bool planSuitPartnerVoidOneOut();

// The plan suit, when it is the named suit (chosenSuitMemo), curSeat holds exactly two of it
// and the last trick was won in it: chosenSuit := it, planSuit := it, planSeat := curSeat.
bool planSuitDoubletonWonLast();

// curSeat's side singleton (pickSideSingleton) opposite three or more of partner's, the side
// without the master of it, dummy dealt three trumps or fewer and nine or more trumps between
// the hands at the start of play (planTrickTarget): the singleton stays in chosenSuit.
bool pickSingletonOppositeLength();
