/*
 * Answers yes-or-no questions for the competitive rules by comparing the auction records with the
 * hand under evaluation. The tests write none of the shared global state themselves, but the work
 * hand and the acting seat must be set before they are called.
 */
#include "engine/bidding/opening/competitive_tests.h"

#include <cstddef>

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/side_flags.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"

namespace {

// Cards are numbered from 1, so a filled fourth place means four or more; a three-card suit has
// kNoCard there.
bool holdsFourIn(Suit suit) {
    return sharedGlobal().workHand[static_cast<std::size_t>(suit)][4].rank != kNoCard;
}

}  // namespace

bool otherMajorFourCards() {
    const char theirSuit = theirLastBid(static_cast<std::int32_t>(kCallStrain));
    const char theirFirst = theirSavedCallA(static_cast<std::int32_t>(kCallStrain));
    if (theirSuit == kHeartLetter) return holdsFourIn(kSpades) && theirFirst != kSpadeLetter;
    if (theirSuit == kSpadeLetter) return holdsFourIn(kHearts) && theirFirst != kHeartLetter;
    return false;
}

bool otherMajorFiveCards() {
    const char theirSuit = theirLastBid(static_cast<std::int32_t>(kCallStrain));
    const AGlobal& g = sharedGlobal();
    if (theirSuit == kHeartLetter) return g.workHand[kSpades][5].rank != kNoCard;
    if (theirSuit == kSpadeLetter) return g.workHand[kHearts][5].rank != kNoCard;
    return false;
}

bool agreedSuitCardIsHigh(std::int32_t n) {
    const char agreed = ourHighestSuitBid();
    // The letter test must precede strainIndex, and the bounds on n keep the card index within
    // places 1 to 13.
    if (!isSuitLetter(agreed) || n < 1 || n > 13) return false;
    return sharedGlobal().workHand[static_cast<std::size_t>(strainIndex(agreed))]
                                  [static_cast<std::size_t>(n)]
                                      .rank >= kQueen;
}

// Not the negation of otherMajorFourCards: with four spades over their hearts and spades as their
// saved call, both are false.
bool shortOtherMajorAfterTheirMajor() {
    const char theirSuit = theirLastBidStrain();
    if (theirSuit == kHeartLetter) return !holdsFourIn(kSpades);
    if (theirSuit == kSpadeLetter) return !holdsFourIn(kHearts);
    return false;
}

bool ourLastBidIsMine() {
    const AGlobal& g = sharedGlobal();
    if (g.bidderSeat < kNorth || g.bidderSeat > kWest) return false;
    CallChars bid{};
    ourLastBid(bid);
    return bid[kCallLetter] == g.actingLetter;
}

bool ourSideCalledTwice() {
    const AGlobal& g = sharedGlobal();
    // Without a seat from North to West, the stage is never read.
    if (g.bidderSeat < kNorth || g.bidderSeat > kWest) return false;
    return ourStage() > 1;
}
