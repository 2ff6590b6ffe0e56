/*
 * Converts seats and strains between numbers and letters, and keeps the shared record's idea of
 * who is acting and who is dummy. The acting-seat setters write the seat as number and letter
 * together, and the partner and defender questions then read that state back, so a setter has to
 * run before them. Dummy placement turns a bidder's letter into dummyLetter, which the defender
 * test and dummySeat rely on.
 */
#include "engine/core/seats.h"

#include <array>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"

namespace {

constexpr std::array<char, 5> kSeatLetters = {'0', 'N', 'E', 'S', 'W'};
constexpr std::array<char, 5> kPartnerLetters = {'\0', 'S', 'W', 'N', 'E'};
constexpr std::array<std::int32_t, 5> kPartnerSeats = {0, kSouth, kWest, kNorth, kEast};
// Index 0 is notrump; 1 to 4 follow the suit numbering, clubs before diamonds.
constexpr std::array<char, 5> kStrainLetters = {'t', 's', 'h', 'c', 'd'};

// The partner's letter of a seat letter; '\0' for a character that is no seat letter.
char partnerOfLetter(char letter) {
    // An unknown letter becomes seat 0, whose entry is '\0', so the lookup stays inside the table.
    return kPartnerLetters[seatNumber(letter)];
}

// The seat must be 1..4, since it indexes the letter table unchecked; actAsSeat filters other
// values out beforehand.
void setActingSeat(Seat seat) {
    AGlobal& g = sharedGlobal();
    g.bidderSeat = seat;
    g.actingLetter = kSeatLetters[seat];
    g.workHandSeat = seat;
}

}  // namespace

std::int32_t strainIndex(char ch) {
    for (std::size_t i = 0; i < kStrainLetters.size(); ++i) {
        if (kStrainLetters[i] == ch) return static_cast<std::int32_t>(i);
    }
    return -1;
}

char strainChar(std::int32_t index) {
    if (index < 0 || index > 4) return kNoStrain;
    return kStrainLetters[index];
}

std::int32_t seatNumber(char letter) {
    switch (letter) {
        case 'N':
            return kNorth;
        case 'E':
            return kEast;
        case 'S':
            return kSouth;
        case 'W':
            return kWest;
        default:
            return kNoSeat;
    }
}

char seatLetter(std::int32_t seat) {
    return inSeatRange(seat) ? kSeatLetters[seat] : '0';
}

bool isLevelChar(char ch) {
    return ch >= '1' && ch <= '9';
}

// Wider than strainIndex: 'p' passes here but has no index there and gives -1.
bool isStrainChar(char ch) {
    switch (ch) {
        case 'c':
        case 'd':
        case 'h':
        case 'p':
        case 's':
        case 't':
            return true;
        default:
            return false;
    }
}

char partnerLetter() {
    const Seat seat = sharedGlobal().bidderSeat;
    return inSeatRange(seat) ? kPartnerLetters[seat] : '\0';
}

std::int32_t partnerSeat() {
    const Seat seat = sharedGlobal().curSeat;
    // Not a usable seat for every input: curSeat 0 gives -1.
    return inSeatRange(seat) ? kPartnerSeats[seat] : seat - 1;
}

std::int32_t dummySeat() {
    switch (sharedGlobal().dummyLetter) {
        case 'E':
            return kEast;
        case 'S':
            return kSouth;
        case 'W':
            return kWest;
        default:
            return kNorth;  // 'N', and an unset dummy
    }
}

// Compares both hands of the acting side with dummy. With dummy 'S', East (partner 'W') is a
// defender, while North is not, because its partner is dummy.
bool isDefenderActing() {
    const AGlobal& g = sharedGlobal();
    return g.actingLetter != g.dummyLetter && partnerLetter() != g.dummyLetter;
}

void actAsNorth() {
    setActingSeat(kNorth);
    sharedGlobal().eastIsActing = 0;
    sharedGlobal().bidPromptPending = 0;
}

void actAsEast() {
    setActingSeat(kEast);
    sharedGlobal().eastIsActing = 1;
    sharedGlobal().bidPromptPending = 0;
}

// eastIsActing is left as it was, so it is still 1 when South follows East.
void actAsSouth() {
    setActingSeat(kSouth);
    // Under visual bidding the prompt for the user's call stays pending.
    if (!sharedGlobal().optVisualBidding) sharedGlobal().bidPromptPending = 0;
}

void actAsWest() {
    setActingSeat(kWest);
    sharedGlobal().eastIsActing = 0;
    sharedGlobal().bidPromptPending = 0;
}

void actAsSeat(Seat seat) {
    switch (seat) {
        case kNorth:
            actAsNorth();
            break;
        case kEast:
            actAsEast();
            break;
        case kSouth:
            actAsSouth();
            break;
        case kWest:
            actAsWest();
            break;
        default:
            break;
    }
}

// With bidder 'E' as declarer, dummy becomes 'W' and out is untouched; otherwise dummy is 'E' and
// out gets 'W'. A callBidder that is no seat letter changes nothing.
void placeDummyByCallBidder(bool bidderIsDeclarer, char& out) {
    AGlobal& g = sharedGlobal();
    const char bidder = g.callBidder;
    if (seatNumber(bidder) == kNoSeat) return;
    if (bidderIsDeclarer) {
        g.dummyLetter = partnerOfLetter(bidder);
    } else {
        out = partnerOfLetter(bidder);
        g.dummyLetter = bidder;
    }
}

// When the bidder is known, out ends up with declarer's letter in both branches, so dummyLetter
// and out are always partners.
void placeDummyByDoubledBidder(bool bidderIsDeclarer, char& out) {
    AGlobal& g = sharedGlobal();
    const char bidder = g.doubledContract[kCallLetter];
    if (seatNumber(bidder) == kNoSeat) {
        // A redoubled contract with no bidder noted: hand back the contract's strain.
        if (!bidderIsDeclarer && g.callBidder == kRedoubledMark) out = g.callStrain;
        return;
    }
    if (bidderIsDeclarer) {
        out = bidder;
        g.dummyLetter = partnerOfLetter(bidder);
    } else {
        out = partnerOfLetter(bidder);
        g.dummyLetter = bidder;
    }
}
