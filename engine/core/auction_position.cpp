/*
 * Answers questions about where the seat in bidderSeat stands in the auction, by combining the
 * pass counters and passed-hand flags with both sides' last bids and seat marks. All of it works
 * on the shared global state, so the acting seat and the current call must be in place before a
 * question is asked. Most functions only read, but setBalancingFlag notes a seat letter and the
 * two recorders overwrite the acting side's saved call A, which nextHigherSuitLetter then draws
 * on.
 */
#include "engine/core/auction_position.h"

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

bool hasActingSeat() { return inSeatRange(sharedGlobal().bidderSeat); }

bool actingSideIsNorthSouth() { return isNorthSouth(sharedGlobal().bidderSeat); }

// A seat has passed when the counter of its left-hand opponent is positive.
bool seatHasPassed(Seat seat) {
    const AGlobal& g = sharedGlobal();
    switch (seat) {
        case kNorth: return g.eastPassCount > 0;
        case kEast: return g.southPassCount > 0;
        case kSouth: return g.westPassCount > 0;
        case kWest: return g.northPassCount > 0;
        // An out-of-range seat counts as not having passed.
        default: return false;
    }
}

// Returns a reference into the shared state, so writing through it changes the side's record. Any
// seat that is not North-South gets the East-West record, which is why the recorders check
// hasActingSeat first.
CallChars& actingSavedCallA() {
    AGlobal& g = sharedGlobal();
    return actingSideIsNorthSouth() ? g.nsSavedCallA : g.ewSavedCallA;
}

}  // namespace

bool passedHandFacingOpponentsBid() {
    return (lastOpponentBidByLho() || lastOpponentBidByRho()) && isPassedHand() &&
           theirSeatMark() == kUnset;
}

bool opponentsOwnSuitUncontested() {
    const AGlobal& g = sharedGlobal();
    return g.callLevel <= '5' && g.callStrain == theirHighestSuitBid() &&
           g.callStrain == theirLastBidStrain() && ourLastCall(kCallStrain) == kNoStrain &&
           g.callBidder != partnerLetter() && g.callBidder != g.actingLetter;
}

bool opponentsSilentAndWeBidLast() {
    if (!lhoIsPassedHand() || !rhoIsPassedHand() || isPassedHand()) return false;
    if (theirSideBidFlag() || theirSeatMark() != kUnset) return false;
    CallChars lastBid{};
    ourLastBid(lastBid);
    // When partner made our side's last bid the letters differ and the answer is false.
    return lastBid[kCallLetter] == sharedGlobal().actingLetter;
}

bool openingStrengthUnmarked() {
    if (sharedGlobal().bidderPoints < 13 || ourSeatMark() != kUnset) return false;
    // A strain named by the opponents blocks the answer unless they carry a seat mark.
    return !namesStrain(theirLastBid(kCallStrain)) || theirSeatMark() != kUnset;
}

// With North dealing, the east, south and west counters must be positive and the north one zero.
// On false, balancingSeatLetter keeps its earlier value.
bool setBalancingFlag() {
    if (!lhoIsPassedHand() || !rhoIsPassedHand() || isPassedHand()) return false;
    if (!firstThreeSeatsPassed()) return false;
    AGlobal& g = sharedGlobal();
    g.balancingSeatLetter = g.actingLetter;
    return true;
}

bool isThirdSeatAfterTwoPasses() {
    // This call is more than a test: when it succeeds it also writes balancingSeatLetter.
    if (setBalancingFlag()) return false;
    const AGlobal& g = sharedGlobal();
    const Seat dealer = g.dealerSeat;
    if (dealer < kNorth || dealer > kWest) return false;
    const Seat fourth = seatAfter(dealer, 3);
    // With East dealing, East and South must have passed, while North must neither have passed nor
    // own the current call.
    return seatHasPassed(dealer) && seatHasPassed(seatAfter(dealer, 1)) &&
           !seatHasPassed(fourth) && g.callBidder != seatLetter(fourth);
}

bool dealerPassedAndLhoPassed() {
    // Two equal but out-of-range seats still give false, because isPassedHand finds no flag for
    // such a seat.
    return sharedGlobal().bidderSeat == sharedGlobal().dealerSeat && isPassedHand() &&
           lhoIsPassedHand();
}

bool ourFirstSeatRedoubled() {
    // Without this check a missing seat would be treated as East-West and compared with 'E'.
    if (!hasActingSeat()) return false;
    return sharedGlobal().redoublerLetter == (actingSideIsNorthSouth() ? 'N' : 'E');
}

bool theirFirstSeatRedoubled() {
    if (!hasActingSeat()) return false;
    return sharedGlobal().redoublerLetter == (actingSideIsNorthSouth() ? 'E' : 'N');
}

void recordContractAsSideBid() {
    if (!hasActingSeat()) return;
    AGlobal& g = sharedGlobal();
    CallChars& saved = actingSavedCallA();
    saved[kCallLevel] = g.callLevel;
    saved[kCallStrain] = g.callStrain;
    saved[kCallLetter] = g.callBidder;
    // North-South over a doubled contract: South keeps its own bid as South's; otherwise the
    // doubled mark stands.
    if (actingSideIsNorthSouth() && g.callBidder == kDoubledMark && !g.hintRequested) {
        // South acting with 'S' in doubledContract saves 'S'; North acting saves the doubled mark.
        // When hintRequested is set this step is skipped, so the mark copied above stays even for
        // South's own bid.
        const bool southsOwnBid =
            g.bidderSeat == kSouth && g.doubledContract[kCallLetter] == 'S';
        saved[kCallLetter] = southsOwnBid ? 'S' : kDoubledMark;
    }
}

void recordLastCallAsSideBid() {
    if (!hasActingSeat()) return;
    CallChars& saved = actingSavedCallA();
    saved[kCallLevel] = ourLastCall(kCallLevel);
    saved[kCallStrain] = ourLastCall(kCallStrain);
    saved[kCallLetter] = ourLastCall(kCallLetter);
}

void shownSuitPairForAuction(std::int32_t a, std::int32_t b, std::int32_t& first,
                             std::int32_t& second) {
    // Cleared before the validity test, so rejected input leaves 0 and 0. Zero also tells the loop
    // that first is still free, as suits start at 1: for a = 2 and b = 4 it fills first with 1 and
    // second with 3.
    first = 0;
    second = 0;
    const bool valid = a >= kSpades && a <= kDiamonds && b >= kSpades && b <= kDiamonds;
    if (!valid || a == b) return;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == a || suit == b) continue;
        if (first == 0) {
            first = suit;
        } else {
            second = suit;
        }
    }
}

bool theirHighBidUnmarked() {
    const char level = theirLastBid(static_cast<std::int32_t>(kCallLevel));
    // The level is a character, so the upper bound keeps out letters and other non-digits.
    return level >= '3' && level <= '9' && theirSeatMark() == kUnset;
}

bool theirNotrumpBidMarked() {
    const AGlobal& g = sharedGlobal();
    if (theirLastBid(kCallStrain) != kNotrumpLetter) return false;
    return theirSeatMark() != kUnset || (g.auctionFlagC && !g.auctionFlagB);
}

char nextHigherSuitLetter() {
    // Works from saved call A, not from the current call as nextSuitAboveContractStrain does.
    return transferTargetOf(ourSavedCallA(kCallStrain));
}

char nextSuitAboveContractStrain() {
    return nextSuitUp(sharedGlobal().callStrain);
}

bool bidderLetterIsOpponent() {
    const AGlobal& g = sharedGlobal();
    const char letter = g.michaelsBidderLetter();
    if (isEastWest(g.bidderSeat)) return letter == 'N' || letter == 'S';
    if (isNorthSouth(g.bidderSeat)) return letter == 'E' || letter == 'W';
    return false;
}

char transferTargetOfCall(bool fromContract) {
    const AGlobal& g = sharedGlobal();
    // Strain and mark must come from the same call, or a redouble of one call would be applied to
    // the strain of another.
    const char strain = fromContract ? g.contractCall[kCallStrain] : ourLastCall(kCallStrain);
    const char mark = fromContract ? g.contractCall[kCallLetter] : ourLastCall(kCallLetter);
    // Redoubled against a defence whose redouble asks for clubs.
    if (mark == kRedoubledMark &&
        (theirConvention("myD_O_N_TF") || theirConvention("myBrozelF"))) {
        // Returned before the strain is looked at, so a redoubled heart call also gives clubs
        // here.
        return kClubLetter;
    }
    return transferTargetOf(strain);
}
