// Suit finders: the suit a bidding rule names when it has decided to bid a new suit, and
// tests for a suit of a certain kind. Each walks the suits in a fixed order (spades, hearts,
// clubs, diamonds unless said), leaves out the suits the auction has claimed, and answers with
// the first suit whose holding in the hand under evaluation qualifies, as a strain letter;
// 'b' when none does. "Good four" means four cards headed by the jack or better.
#pragma once

#include <cstdint>

// Unbid suits to name.
char unbidSuitWithHonour();  // good four, not in their or our last bid
char unbidFiveCardSuit();  // five cards, not in their or our last bid nor our saved call A
// Five cards or a good four, not in their last bid or saved call A nor in our last bid or
// saved call A.
char unbidSuitFiveOrGoodFour();
// Five cards or a good four, not in their last bid nor in the top suit of an equal
// two-suiter (our last bid when the hand is none).
char unbidSuitFiveOrGoodFourExcept();
char unbidMajorOrGoodSuit();  // five cards, or a good four-card major
char chooseNewSuitToBid();  // five cards, a good four, or any four-card major
char chooseUnbidSuit();  // a five-card suit that neither side has named
char sideSuitWithTwoHonours();  // four cards headed by two of A, K, Q or Q-10, not the longest
bool hasGoodFiveCardSideSuit();  // a solid-ish five- or six-card suit beside partner's
char unbidGoodFourCardMajor();
char firstOtherFourCardSuit();  // four cards, not our last bid's suit
// A five-four hand (isFiveFour): the first suit of exactly four cards (spades, hearts,
// diamonds, clubs) other than the strain of our side's last call; '0' for any other hand or
// when there is none.
char fourCardSuitOtherThanOurs();
char nextFourCardSuitAboveOurBid();  // the cheapest good four-card suit ranking above our bid
char fourCardSuitBesideLongest();  // a four-card suit beside a strictly longest suit
char firstSuitNotBidNorShort();  // not bid by us, not the first void nor first singleton
char firstSuitWithTwoTopHonours();  // headed by two of the ace, king and queen
char firstSuitWithoutAceBesideVoid();  // with a void: the first other suit not ace-headed
// A three-card suit ranking below our last bid (clubs, diamonds, hearts): ace-headed first,
// then any; 'b' when our last bid is clubs, notrump or none.
char threeCardSuitBelowOurBid();

// Length finders and tests (suitWithLength is in hand_shape.h).
char longMinorWithShortOther();  // five of one minor and at most two of the other
char strongFourCardSuit();  // 4-4-3-2 or 4-4-4-1: a four-card S, H or C suit with J+ second
// A second suit beside the long one; the found suit's index is left in chosenSuit.
bool hasSecondFourCardSuit();
bool fourCardOtherMajor();  // four cards in the major other than curSuit
std::int32_t lengthInOurRecordedStrain();  // length in the strain of our saved call A
std::int32_t dealtLengthInOurSavedSuit();  // dealt length in the strain of our saved call A
std::int32_t lengthInOurHighestSuit();  // length of the agreed suit; 0 none
// Dealt length in the opponents' last-bid suit when it is clubs, hearts or diamonds; 0 for
// spades, notrump or none.
std::int32_t dealtLengthInTheirLastSuit();

// With a suit of six or more, the first other suit of five or more; with two equal suits of
// five or more, the lower-ranking one; '0' otherwise.
char firstOtherSuitWithTen();
