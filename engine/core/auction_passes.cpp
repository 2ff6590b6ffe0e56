#include "engine/core/auction_passes.h"

#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/seat_members.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"

namespace {

Seat actingSeat() {
    return sharedGlobal().bidderSeat;
}

bool passCountPositive(Seat seat) {
    const std::int32_t* count = passCounter(seat);
    return count != nullptr && *count > 0;
}

// The passed-hand and has-passed flags keep the order N, S, W, E; the has-doubled flags
// N, E, S, W.
Flag* nsweFlag(PerSeat<Flag>& flags, Seat seat) {
    return inSeatRange(seat) ? &flags[static_cast<std::size_t>(seatIndexNSWE(seat))] : nullptr;
}

Flag* passedHandFlag(Seat seat) {
    return nsweFlag(sharedGlobal().seatFlagA, seat);
}
Flag* hasPassedFlag(Seat seat) {
    return nsweFlag(sharedGlobal().seatFlagD, seat);
}

Flag* hasDoubledFlag(Seat seat) {
    return inSeatRange(seat) ? &sharedGlobal().seatFlagJ[static_cast<std::size_t>(seat)] : nullptr;
}

bool isSet(const Flag* flag) {
    return flag != nullptr && *flag != 0;
}

void set(Flag* flag) {
    if (flag != nullptr) *flag = 1;
}

}  // namespace

void countPassForLho() {
    std::int32_t* count = passCounter(lhoOf(actingSeat()));
    if (count != nullptr) ++*count;
}

void clearLhoPassCount() {
    std::int32_t* count = passCounter(lhoOf(actingSeat()));
    if (count != nullptr) *count = 0;
}

void clearOwnPassCount() {
    std::int32_t* count = passCounter(actingSeat());
    if (count != nullptr) *count = 0;
}

bool rhoPassedSinceMyBid() {
    return passCountPositive(actingSeat());
}

bool partnerRhoPassedSinceBid() {
    return passCountPositive(partnerOf(actingSeat()));
}

bool rhoPassCountPositive() {
    return passCountPositive(rhoOf(actingSeat()));
}

bool lhoPassCountPositive() {
    return passCountPositive(lhoOf(actingSeat()));
}

bool firstThreeSeatsPassed() {
    const AGlobal& g = sharedGlobal();
    const Seat dealer = g.dealerSeat;
    if (!inSeatRange(dealer)) return false;
    const Seat second = lhoOf(dealer);
    const Seat third = lhoOf(second);
    const Seat fourth = lhoOf(third);
    // A seat's counter holds its right-hand opponent's passes: the counters of the second,
    // third and fourth seats show the passes of the dealer, the second and the third seat.
    const bool threePasses =
        passCountPositive(second) && passCountPositive(third) && passCountPositive(fourth);
    // The dealer's counter holds the fourth seat's passes: it has not passed yet.
    const bool fourthSeatToCall = !passCountPositive(dealer);
    return threePasses && fourthSeatToCall && g.callBidder != seatLetter(fourth);
}

void markPassedHand() {
    set(passedHandFlag(actingSeat()));
}

bool isPassedHand() {
    return isSet(passedHandFlag(actingSeat()));
}

bool partnerIsPassedHand() {
    return isSet(passedHandFlag(partnerOf(actingSeat())));
}

bool lhoIsPassedHand() {
    return isSet(passedHandFlag(lhoOf(actingSeat())));
}

bool rhoIsPassedHand() {
    return isSet(passedHandFlag(rhoOf(actingSeat())));
}

void markSeatPassed() {
    set(hasPassedFlag(actingSeat()));
}

bool hasPassed() {
    return isSet(hasPassedFlag(actingSeat()));
}

bool partnerHasPassed() {
    return isSet(hasPassedFlag(partnerOf(actingSeat())));
}

void recordDouble() {
    set(hasDoubledFlag(actingSeat()));
    sharedGlobal().doubleStateMark = 1;
}

bool hasDoubled() {
    return isSet(hasDoubledFlag(actingSeat()));
}

bool partnerHasDoubled() {
    return isSet(hasDoubledFlag(partnerOf(actingSeat())));
}

bool lhoHasDoubled() {
    return isSet(hasDoubledFlag(lhoOf(actingSeat())));
}

bool anOpponentHasDoubled() {
    const Seat seat = actingSeat();
    return isSet(hasDoubledFlag(lhoOf(seat))) || isSet(hasDoubledFlag(rhoOf(seat)));
}

void clearDoubleOnBid() {
    AGlobal& g = sharedGlobal();
    g.doubleFactor = 1;
    // A bid over a doubled or redoubled contract takes the double or redouble off.
    if (g.callBidder == kDoubledMark || g.callBidder == kRedoubledMark) {
        g.doubleMark = 0;
        g.callBidder = g.actingLetter;
    }
}

void noteOpponentLetters() {
    AGlobal& g = sharedGlobal();
    switch (g.actingLetter) {
        case 'E':
        case 'W':
            g.opponentLettersNoted[1] = 'S';
            g.opponentLettersNoted[2] = 'N';
            break;
        case 'N':
        case 'S':
            g.opponentLettersNoted[1] = 'W';
            g.opponentLettersNoted[2] = 'E';
            break;
        default:
            break;
    }
}

void settleDoubleMarks() {
    AGlobal& g = sharedGlobal();
    bool doubling = g.doubleCallMark != 0;
    // Step 1. A double of a contract that is already doubled is a redouble.
    if (doubling && g.doubleFactor >= 2) {
        g.doubleCallMark = 0;
        g.redoubleCallMark = 1;
        doubling = false;
    }
    // Step 2. The contract stands doubled by one of the noted opponents: our double of it
    // is a redouble.
    const char doubler = g.doublerLetter;
    const bool opponentDoubled =
        seatNumber(doubler) != kNoSeat &&
        (doubler == g.opponentLettersNoted[1] || doubler == g.opponentLettersNoted[2]);
    if (opponentDoubled) {
        if (doubling) {
            g.doubleMark = 1;
            g.doubleCallMark = 0;
            g.redoubleCallMark = 1;
        }
    } else if (doubling) {
        // Step 3. No double by a noted opponent: the double stands as it is.
        return;
    }
    // Step 4. Anything that is not a redouble is recorded as a double.
    if (g.redoubleCallMark == 0) g.doubleCallMark = 1;
}
