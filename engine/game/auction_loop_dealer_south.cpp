// One entry of the auction loop when South deals: South's turn (settled after the user's call,
// or made by the computer on a hint), then West, North and East; the user calls next. The
// entry never goes round the table: the interface runs it again after each of South's calls.

#include "engine/core/global.h"
#include "engine/game/auction_loop.h"
#include "engine/game/auction_loop_steps.h"

namespace auction_loop {

EntryEnd runDealerSouth() {
    AGlobal& g = sharedGlobal();
    constexpr Seat dealer = kSouth;
    constexpr std::int32_t cycle = 1;
    // 1.5.1 The deal's auction is over or the table is held.
    if (marksSet(dealer)) return EntryEnd::Returned;

    // 1.5.2 South's turn: the hint's call, or the end step after South's pass.
    if (g.hintRequested) {
        const bool hintTurn =
            (fastPlay() || historyEmpty() || g.callBidder == 'E' || g.nextBidderLetter == 'E') &&
            (g.nextBidderLetter == 'E' || g.eastIsActing || historyEmpty());
        if (hintTurn) {
            makeSouthHintCall();
            settleAuctionEnd(dealer, cycle);
            g.auctionStartedByUser = 1;
            if (stepMode()) {
                g.nextBidderLetter = 'S';
                g.eastIsActing = 0;
            }
        }
    } else if (g.callEntryFlag) {
        const bool doubledBySouthPassedOut = fastPlay() && g.callBidder == kDoubledMark &&
                                             g.doubledContract[kCallLetter] == 'S' &&
                                             passed(kEast) && passed(kSouth);
        if (westHoldsCurrentCall() || doubledBySouthPassedOut) settleAuctionEnd(dealer, cycle);
        if (fastPlay() && g.auctionOverFlag) return EntryEnd::Returned;
    }

    // 1.5.3 West's turn.
    bool westCalls = false;
    bool northTurn = true;
    if (fastPlay()) {
        westCalls = g.callEntryFlag || g.auctionStartedByUser ||
                    (g.hintRequested && g.nextBidderLetter == 'S');
    } else {
        westCalls = g.auctionStartedByUser || g.nextBidderLetter == 'S';
        if (!westCalls) northTurn = g.nextBidderLetter == 'W';
    }
    if (westCalls) {
        if (marksSet(dealer)) return EntryEnd::Returned;
        g.auctionStartedByUser = 0;
        makeWestCall();
        settleAuctionEnd(dealer, cycle);
        if (stepMode()) {
            g.nextBidderLetter = 'W';
            g.computerCalledMark = 1;
            g.callEntryFlag = 0;
            return EntryEnd::Returned;
        }
    }

    if (northTurn) {
        // 1.5.4 North's turn.
        if (marksSet(dealer)) return EntryEnd::Returned;
        makeNorthCall();
        settleAuctionEnd(dealer, cycle);
        if (stepMode()) {
            g.eastIsActing = 0;
            g.nextBidderLetter = 'N';
            return EntryEnd::Returned;
        }
    } else if (g.auctionStartedByUser || g.nextBidderLetter != 'N') {
        // 1.5.5 Step mode: East's turn comes only after North's call.
        return EntryEnd::Returned;
    }

    // 1.5.6 East's turn.
    if (marksSet(dealer)) return EntryEnd::Returned;
    makeEastCall();
    settleAuctionEnd(dealer, cycle);
    if (stepMode()) {
        g.eastIsActing = 1;
        g.nextBidderLetter = 'E';
        g.hintRequested = 0;
    } else if (g.auctionOverFlag) {
        moveTableHold();
    }
    return EntryEnd::Returned;
}

}  // namespace auction_loop
