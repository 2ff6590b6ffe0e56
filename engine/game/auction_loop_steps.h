// What the auction loop's per-dealer step machines share: how an entry ends, the guard on a
// runaway entry, the switches and marks each turn reads, and the seats' pass counters. Only
// the auction loop's own files include it; the interface calls the entry points in
// auction_loop.h.
#pragma once

#include <cstddef>

#include "engine/core/global.h"
#include "engine/core/seat_members.h"
#include "engine/core/types.h"

namespace auction_loop {

// How an entry of the loop ended: through the stop test at its start (the deal's auction is
// over or the table is held), or anywhere else.
enum class EntryEnd { Stopped, Returned };

// An entry never makes more rounds of the table than the longest possible auction has calls;
// a loop that would is a logic error, not a hang.
constexpr int kMaxRoundsPerEntry = 400;

inline bool fastPlay() {
    return sharedGlobal().optFastPlay != 0;
}

// Fast Play off: one computer call for each press of Enter.
inline bool stepMode() {
    return sharedGlobal().optFastPlay == 0;
}

inline bool historyEmpty() {
    return sharedGlobal().auctionHistory.empty();
}

// By the calls made so far, South calls next: the dealer calls first, then clockwise.
inline bool southToCall(Seat dealer) {
    const std::size_t made = sharedGlobal().auctionHistory.size();
    return (static_cast<std::size_t>(dealer) - 1 + made) % 4 + 1 == static_cast<std::size_t>(kSouth);
}

// Quick Bid after the user's own call: the computer's calls of this entry are skipped.
inline bool quickBidAfterUser() {
    const AGlobal& g = sharedGlobal();
    return g.optQuickBid && g.auctionStartedByUser;
}

// The dealer's auction is over, or the interface holds the table.
inline bool marksSet(Seat dealer) {
    const AGlobal& g = sharedGlobal();
    return g.auctionOverByDealer[static_cast<std::size_t>(dealer)] || g.tableHoldFlags[2];
}

// The seat's pass counter is above zero.
inline bool passed(Seat seat) {
    const std::int32_t* count = passCounter(seat);
    return count != nullptr && *count > 0;
}

inline bool allPassed(Seat a, Seat b, Seat c) {
    return passed(a) && passed(b) && passed(c);
}

// West made the call that stands: a bid, or the double or redouble of it. The doubler's letter
// names the seat of the last double or redouble, take-out doubles included; West's has-doubled
// flag also stands for a double of an earlier bid, which the passes no longer answer. South's
// pass after West's call may end the auction before West would call again.
inline bool westHoldsCurrentCall() {
    const AGlobal& g = sharedGlobal();
    if (g.callBidder == 'W') return true;
    const bool doubled = g.callBidder == kDoubledMark || g.callBidder == kRedoubledMark;
    return doubled && g.doublerLetter == 'W';
}

// A hold asked for by the interface becomes the hold that the play sees.
void moveTableHold();

// North's call: North becomes the acting seat and its side's stage routine calls.
void makeNorthCall();

// Ends an entry that has gone round the table too often, reporting a logic error.
EntryEnd runawayEntry();

// One entry of the loop for each dealer, each in a file of its own.
EntryEnd runDealerNorth();
EntryEnd runDealerEast();
EntryEnd runDealerSouth();
EntryEnd runDealerWest();

}  // namespace auction_loop
