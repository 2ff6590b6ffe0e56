// Ruff, entry and crossing pickers for the side that plays from two hands in a suit contract:
// singleton winners to reach partner, singletons kept for a ruff, entries in another suit, and
// partner's long suit to set up while the seat is void. They answer a suit in chosenSuit as
// the lead pickers do (curSuit put back) unless said; two decide whether the hands are ready
// for a cross-ruff.
#pragma once

bool findVoidSuitPartnerSingleton();  // chosenSuit as the cash search left it
bool findWinningSingletonWithoutCash();
bool findQueenUnderPartnerAceAfterKing();
bool findSuitForRuffOrCrossing();
bool findPartnerSingletonWithSeatEntry();
bool findTopHonourSuitBesideVoid();   // also playMemoH := 0
bool findCrossSuitBesideSingleton();  // also playMemoH := the singleton suit
bool crossRuffSuitsReady();           // leaves curSuit and playMemoH on trumps
bool seatHonourOverDummysLongSuit();
bool pickSuitWithPartnershipHonours();
bool choosePartnersSignalledSuit();
bool findEntryToPartnerInPlannedSuit();
bool findPartnerSideSuitToEstablish();
bool findPartnerSuitToEstablish();
