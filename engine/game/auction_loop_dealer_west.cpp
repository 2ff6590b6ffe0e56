// One entry of the auction loop when West deals: West, North, East, then South's turn and
// West again. An entry can start at South's turn (a hint, or South's pass after East's bid);
// in step mode an entry in which West does not call goes on from the seat that called last.

#include "engine/core/auction_passes.h"
#include "engine/core/global.h"
#include "engine/game/auction_loop.h"
#include "engine/game/auction_loop_steps.h"

namespace auction_loop {

EntryEnd runDealerWest() {
    AGlobal& g = sharedGlobal();
    constexpr Seat dealer = kWest;
    std::int32_t cycle = 1;
    int rounds = 0;
    bool fastEntry = false;
    enum class Step { Start, WestPassedOver, North, East, South, West, Close };
    Step step = Step::Start;
    for (;;) {
        switch (step) {
            case Step::Start: {
                if (++rounds > kMaxRoundsPerEntry) return runawayEntry();
                // 1.6.1 The deal's auction is over or the table is held.
                if (marksSet(dealer)) {
                    moveTableHold();
                    return EntryEnd::Returned;
                }
                g.bidderSeat = kWest;
                // 1.6.2 South's turn first: a hint, or South's pass after East's bid. A hint asked
                // at South's turn is South's call even after the bidding box has run the
                // computer seats, whoever of them bid last.
                const bool hintAtSouthsTurn = g.hintRequested && southToCall(dealer);
                if (fastPlay() && !g.auctionOverFlag && !historyEmpty() &&
                    ((!g.computerCalledMark &&
                      (g.hintRequested || (g.callEntryFlag && g.callBidder == 'E'))) ||
                     hintAtSouthsTurn)) {
                    fastEntry = fastPlay();
                    step = Step::South;
                    break;
                }
                const bool doubledWestContract = passed(kSouth) && !passed(kEast) &&
                                                 g.doubledContract[kCallLetter] == 'W' &&
                                                 g.doubledContract[kCallLevel] == g.callLevel &&
                                                 g.doubledContract[kCallStrain] == g.callStrain;
                const bool calledAroundToSouth = g.computerCalledMark &&
                                                 (g.callBidder == 'E' || g.callBidder == 'N') &&
                                                 !passed(kEast) && !passed(kWest);
                if (g.hintRequested && !g.callEntryFlag && !g.auctionStartedByUser &&
                    (doubledWestContract || calledAroundToSouth)) {
                    fastEntry = fastPlay();
                    step = Step::South;
                    break;
                }
                // 1.6.3 Whether West's turn is considered on this entry.
                const bool unbidAuction = !passed(kWest) && g.callBidder == kUnset &&
                                          ((g.westCallMade && g.nextBidderLetter != 'S') ||
                                           (!g.westCallMade && g.nextBidderLetter != 'W') ||
                                           (!g.westCallMade && g.nextBidderLetter == 'W' &&
                                            g.newDealReady && historyEmpty()));
                // Step by step West answers South's pass at once too, whoever's bid it passed:
                // over partner's bid West makes the third pass or balances; were West passed
                // over, North would call again in West's place and the auction would not end.
                const bool southJustPassed = stepMode() && !g.hintRequested && g.callEntryFlag &&
                                             g.nextBidderLetter == 'S';
                const bool considered =
                    fastPlay() ||
                    (!g.hintRequested && g.callBidder == 'S' && g.nextBidderLetter == 'S') ||
                    (g.callBidder == 'E' && rhoPassedSinceMyBid()) || southJustPassed ||
                    unbidAuction;
                // 1.6.4 West calls now at the start of the auction, or right after South's call. In
                // step mode too West answers South's pass over East's bid at once: West's pass
                // before that bid is no answer to it.
                if (considered &&
                    (historyEmpty() || g.callBidder == 'S' || g.nextBidderLetter == 'S' ||
                     g.auctionStartedByUser || g.callEntryFlag)) {
                    g.hintRequested = 0;
                    step = Step::West;
                    break;
                }
                step = Step::WestPassedOver;
                break;
            }
            case Step::WestPassedOver:
                // 1.6.5 West does not call: the next seat by the step the last entry took.
                if (fastPlay()) {
                    step = Step::North;
                    break;
                }
                switch (g.nextBidderLetter) {
                    case 'W':
                        step = Step::North;
                        break;
                    case 'N':
                        step = Step::East;
                        break;
                    case 'E':
                        if (marksSet(dealer)) {
                            step = Step::Close;
                        } else {
                            fastEntry = false;
                            step = Step::South;
                        }
                        break;
                    default:
                        step = Step::Close;
                        break;
                }
                break;
            case Step::North:
                // 1.6.6 North's turn.
                if (marksSet(dealer)) {
                    step = Step::Close;
                    break;
                }
                makeNorthCall();
                settleAuctionEnd(dealer, cycle);
                if (stepMode()) {
                    g.nextBidderLetter = 'N';
                    return EntryEnd::Returned;
                }
                step = Step::East;
                break;
            case Step::East:
                // 1.6.7 East's turn: the entry returns after it.
                if (marksSet(dealer)) {
                    step = Step::Close;
                    break;
                }
                makeEastCall();
                settleAuctionEnd(dealer, cycle);
                if (stepMode()) {
                    g.nextBidderLetter = 'E';
                    g.eastIsActing = 1;
                }
                return EntryEnd::Returned;
            case Step::South:
                // 1.6.8 South's turn.
                if (g.auctionStartedByUser) {
                    if (fastEntry) {
                        g.auctionStartedByUser = 0;
                        step = Step::West;
                    } else if (!g.hintRequested) {
                        g.nextBidderLetter = 'S';
                        g.auctionStartedByUser = 1;
                        step = Step::West;
                    } else {
                        step = Step::Close;
                    }
                    break;
                }
                if (g.hintRequested) {
                    if (!g.callEntryFlag) {
                        makeSouthHintCall();
                        g.callEntryFlag = 0;
                    }
                } else if (!g.callEntryFlag) {
                    step = Step::Close;
                    break;
                }
                // Settle South's turn.
                settleAuctionEnd(dealer, cycle);
                if (!g.callEntryFlag && !g.auctionOverFlag) g.auctionStartedByUser = 1;
                if (stepMode()) {
                    g.nextBidderLetter = 'S';
                    g.auctionStartedByUser = 1;
                    step = Step::West;
                } else if ((g.callEntryFlag &&
                            (g.callBidder == kDoubledMark || g.callBidder == 'E' ||
                             g.callBidder == 'N' || g.callBidder == kRedoubledMark)) ||
                           (!g.callEntryFlag && !g.auctionOverFlag)) {
                    step = Step::West;
                } else {
                    step = Step::Close;
                }
                break;
            case Step::West: {
                // 1.6.9 West's turn, unless the auction has ended at South's pass.
                if ((g.callEntryFlag && westHoldsCurrentCall()) ||
                    allPassed(kEast, kNorth, kSouth)) {
                    if (!g.auctionOverByDealer[dealer]) settleAuctionEnd(dealer, cycle);
                    return EntryEnd::Returned;
                }
                g.callEntryFlag = 0;
                makeWestCall();
                settleAuctionEnd(dealer, cycle);
                g.auctionStartedByUser = 0;
                if (stepMode()) {
                    g.nextBidderLetter = 'W';
                    return EntryEnd::Returned;
                }
                step = Step::North;
                break;
            }
            case Step::Close:
                // 1.6.10 The next cycle, when the auction has ended.
                cycle = 2;
                if (!g.auctionOverFlag) return EntryEnd::Returned;
                step = Step::Start;
                break;
        }
    }
}

}  // namespace auction_loop
