/*
 * Gives the opening-lead rules one-line forwarders to the bidding's tests, holding no state of
 * their own, so a change in a bidding function reaches the lead rules directly.
 */
#include "engine/core/lead_bidding_reads.h"

#include "engine/bidding/competitive_support/stage_small_tests.h"
#include "engine/core/auction_position.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_strength.h"
#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/core/honours.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/core/stoppers.h"
#include "engine/bidding/opening/competitive_tests.h"
#include "engine/bidding/responses/response_helpers.h"

bool leadContractIsGame() {
    return isGameContract();
}

std::int32_t leadPartnershipHcp() {
    return partnershipHcp();
}

std::int32_t leadSeatSuitHcp(char letter, std::int32_t suit) {
    return seatSuitHcp(letter, suit);
}

bool leadTheirHighBidUnmarked() {
    return theirHighBidUnmarked();
}

std::int32_t leadHandAceCount() {
    return aceCount();
}

bool leadHandStopsSuit(std::int32_t suit) {
    return suitStopper(suit);
}

std::int32_t leadLongSuitPlayingTricks() {
    return playingTricksLongSuit();
}

std::int32_t leadLongSuitStrength(bool useLongest) {
    return longSuitStrength(useLongest);
}

std::int32_t leadQueenCount() {
    return queenCount();
}

// The answer comes back through first and second; a bad pair sets both to 0, so check for that
// before using either as a suit.
void leadOtherSuitPair(std::int32_t a, std::int32_t b, std::int32_t& first, std::int32_t& second) {
    shownSuitPairForAuction(a, b, first, second);
}

std::int32_t leadSuitControlUnshown(char strain) {
    return suitControlFlagByLetter(strain);
}

// None is -1 here, not 0, so test the sign before indexing by suit.
std::int32_t leadTransferShownSuit() {
    return theirRecordedStrainCode();
}

char leadOtherMajorThanTheirStrain() {
    return otherMajorThanTheirStrain();
}

// The search moves curSuit, so a caller that still needs the old value must save it first.
char leadFirstUnbidSuitWithStopper() {
    return firstUnbidSuitWithStopper();
}

// Any nonzero mark counts as true.
bool leadOurStrongOpeningMark() {
    return ourStrongOpeningMark() != 0;
}

char leadNextHigherSuitLetter() {
    return nextHigherSuitLetter();
}

// Shares its test with leadTheirHighBidUnmarked, so both give the same answer for the same
// auction.
bool leadPartnerBidAboveTwoUnopposed() {
    return theirHighBidUnmarked();
}

bool leadBidderLetterIsOpponent() {
    return bidderLetterIsOpponent();
}

// None is the character '0', which is nonzero: compare with it explicitly.
char leadFirstOtherSuitWithTen() {
    return firstOtherSuitWithTen();
}

bool leadHasTwoOrMoreSingletons() {
    return hasTwoOrMoreSingletons();
}
