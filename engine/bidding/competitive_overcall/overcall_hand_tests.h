// The hand tests of the competitive overcall rules. Suits are walked spades, hearts, clubs,
// diamonds wherever a test asks for the first suit. (topTenCount and twoSuiterTrickValue are in
// engine/bidding/opening/two_suiter_tricks.h.)
#pragma once

#include <cstdint>

// The strictly longest suit is weak: seven or more cards headed below the queen, six headed
// below the queen with the second card below the ten, or five with the second and third cards
// below the queen. False on a shared longest length and for four cards or fewer.
bool weakLongSuit();
// Suits with a jack-ten-nine run: the jack second and the nine fourth, or the jack third and
// the nine fifth.
std::int32_t jackTenNineCount();
// Hearts when the strictly longest suit is spades, else spades.
std::int32_t otherMajorLength();
// A notrump overcall is open: the opponents have one call, or named a suit; at the Advanced
// level after two different strains, only with partner passed, a suit outside theirs and an
// unbid suit with an honour.
bool notrumpOvercallAllowed();
// An equal two-suiter whose top suit and unbid good suit both have the ten or better second.
bool twoSuitsWithTens();
// The first of 's', 'h', 'c' above the current call with four cards and the jack or better
// third; one at or below the long suit counts only for a 4-4-3-2 or 4-4-4-1. 'b' none.
char goodFourCardSuitAbove();
// The opponents have named three different suits.
bool threeSuitAuction();
// The level at which `strain` would be bid over the current call, a weak jump with weak
// overcalls over a major or notrump.
char overcallLevelFor(char strain);
// At most 11 HCP with a singleton king or queen, or a queen-headed doubleton.
bool shortHonourHand();
// The first suit of exactly four cards headed by three honours to the queen; written to strain.
bool akqFourCardSuit(char& strain);
// The long suit is strong (queen-ten on top, jack second and nine fourth) or an A-K-Q four-card
// suit is held (written to strain).
bool strongSuitPresent(char& strain);
// With no strain chosen, the two-suiter's top suit or its bidding suit.
void preferTwoSuiterStrain(char& strain);
// Over their suit with a void, a four-card major with the jack second instead; true when it
// wrote the strain.
bool majorInsteadOfTheirSuit(char& strain);
