// One entry of the auction loop when North deals: North, East, then South's turn, West, and
// round again. With Fast Play the computer seats call until it is the user's turn or the
// auction ends; in step mode each entry makes one call and leaves nextBidderLetter on the
// seat that made it.

#include "engine/core/global.h"
#include "engine/game/auction_loop.h"
#include "engine/game/auction_loop_steps.h"

namespace auction_loop {

EntryEnd runDealerNorth() {
    AGlobal& g = sharedGlobal();
    constexpr Seat dealer = kNorth;
    std::int32_t cycle = 1;
    int rounds = 0;
    enum class Step { Start, AfterEast, South, West, Close };
    Step step = Step::Start;
    for (;;) {
        switch (step) {
            case Step::Start: {
                if (++rounds > kMaxRoundsPerEntry) return runawayEntry();
                // 1.3.1 The deal's auction is over or the table is held.
                if (marksSet(dealer)) {
                    moveTableHold();
                    return EntryEnd::Stopped;
                }
                // 1.3.2 East has called: it is South's turn.
                if (g.eastIsActing) {
                    step = Step::South;
                    break;
                }
                // 1.3.3 North's turn.
                bool northCalls = !g.computerCalledMark && !quickBidAfterUser();
                if (stepMode()) {
                    northCalls =
                        northCalls &&
                        (historyEmpty() || (g.callBidder == 'W' && g.nextBidderLetter != 'N') ||
                         (g.callBidder != 'W' && g.nextBidderLetter == 'W'));
                }
                if (northCalls) {
                    makeNorthCall();
                    settleAuctionEnd(dealer, cycle);
                    if (stepMode()) {
                        g.auctionStartedByUser = 0;
                        g.nextBidderLetter = 'N';
                        return EntryEnd::Returned;
                    }
                    if (g.auctionOverByDealer[dealer]) {
                        step = Step::AfterEast;
                        break;
                    }
                }
                // 1.3.4 East's turn.
                bool eastCalls =
                    !g.tableHoldFlags[2] && !g.computerCalledMark && !quickBidAfterUser();
                if (stepMode()) {
                    eastCalls = eastCalls && !g.auctionStartedByUser && g.nextBidderLetter == 'N';
                }
                if (eastCalls) {
                    makeEastCall();
                    settleAuctionEnd(dealer, cycle);
                    g.eastIsActing = 1;
                    if (stepMode()) {
                        g.nextBidderLetter = 'E';
                        return EntryEnd::Returned;
                    }
                }
                step = Step::AfterEast;
                break;
            }
            case Step::AfterEast:
                // 1.3.5 South's turn comes next unless the bidding box has already run the calls.
                if (!quickBidAfterUser() &&
                    (g.auctionOverFlag || !g.computerCalledMark || g.hintRequested)) {
                    if (g.auctionStartedByUser || stepMode() || g.auctionOverFlag) {
                        step = Step::South;
                        break;
                    }
                    return EntryEnd::Returned;  // the user calls for South
                }
                step = Step::West;
                break;
            case Step::South:
                // 1.3.6 South's turn: settled after the user's call, or made by the computer on a
                // hint.
                if (marksSet(dealer)) {
                    step = Step::West;
                    break;
                }
                if (g.auctionStartedByUser) g.eastIsActing = 0;
                if (g.hintRequested) makeSouthHintCall();
                settleAuctionEnd(dealer, cycle);
                if (!g.callEntryFlag) {
                    g.auctionStartedByUser = 1;
                    if (stepMode()) g.nextBidderLetter = 'S';
                } else if (stepMode()) {
                    g.nextBidderLetter = 'S';
                } else if (g.auctionOverFlag) {
                    return EntryEnd::Returned;
                }
                step = Step::West;
                break;
            case Step::West:
                // 1.3.7 West's turn: in step mode only right after South's call.
                if (stepMode()) {
                    if (!g.auctionStartedByUser && !g.callEntryFlag) {
                        step = Step::Close;
                        break;
                    }
                    g.nextBidderLetter = 'S';
                }
                if (marksSet(dealer)) {
                    step = Step::Close;
                    break;
                }
                makeWestCall();
                settleAuctionEnd(dealer, cycle);
                if (g.auctionStartedByUser || g.callEntryFlag) {
                    g.auctionStartedByUser = 0;
                    g.computerCalledMark = 0;
                    g.callEntryFlag = 0;
                }
                if (stepMode()) {
                    g.eastIsActing = 0;
                    g.nextBidderLetter = 'W';
                    return EntryEnd::Returned;
                }
                if (g.auctionOverFlag) cycle = 2;
                step = Step::Start;
                break;
            case Step::Close:
                // 1.3.8 The next cycle, when the auction has ended.
                cycle = 2;
                if (!g.auctionOverFlag) return EntryEnd::Returned;
                step = Step::Start;
                break;
        }
    }
}

}  // namespace auction_loop
