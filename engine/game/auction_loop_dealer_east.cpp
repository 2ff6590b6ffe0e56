// One entry of the auction loop when East deals: East, then South's turn, West, North, and
// round again. After South's pass over a doubled contract the loop first checks whether West
// calls at all; after North's call the round starts again with East.

#include "engine/core/auction_passes.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/game/auction_loop.h"
#include "engine/game/auction_loop_steps.h"

namespace auction_loop {

namespace {

// After South's pass over a doubled contract, whether West calls now. The contract's mark
// may be turned to a plain double here; a redouble is put back when the contract is fixed.
bool westCallsOverDoubledContract() {
    AGlobal& g = sharedGlobal();
    const char bidder = g.callBidder;
    const char doubledBy = g.doubledContract[kCallLetter];
    if (bidder != 'W' && bidder != kDoubledMark && bidder != kRedoubledMark) return true;
    if (bidder == kDoubledMark && (g.callLevel == '1' || g.callLevel == '2') && doubledBy == 'E') {
        return true;
    }
    // Partner's double of their bid: a take-out double sets no has-doubled flag, so the
    // doubler's letter is read as well.
    if (bidder == kDoubledMark && (doubledBy == 'E' || doubledBy == 'W') &&
        (partnerHasDoubled() || g.doublerLetter == partnerLetter())) {
        return true;
    }
    if (bidder == kRedoubledMark && ourSideBidFlag() && doubledBy != partnerLetter() &&
        doubledBy != g.actingLetter) {
        return true;
    }
    g.callBidder = kDoubledMark;
    if (doubledBy == 'N' || doubledBy == 'W') return true;
    if (doubledBy == 'S' && g.doubledContract[kCallLevel] == g.callLevel &&
        g.doubledContract[kCallStrain] == g.callStrain) {
        return true;
    }
    return g.callLevel == '1' && g.doubledContract[kCallStrain] == kNotrumpLetter &&
           doubledBy == partnerLetter() && anOpponentHasDoubled();
}

}  // namespace

EntryEnd runDealerEast() {
    AGlobal& g = sharedGlobal();
    constexpr Seat dealer = kEast;
    std::int32_t cycle = 1;
    int rounds = 0;
    bool restarted = false;
    bool hintAtEast = false;
    bool checkDouble = false;
    enum class Step { Start, East, South, BeforeWest, West, StepChoice, North, Close };
    Step step = Step::Start;
    for (;;) {
        switch (step) {
            case Step::Start:
                if (++rounds > kMaxRoundsPerEntry) return runawayEntry();
                // 1.4.1 The deal's auction is over or the table is held.
                if (marksSet(dealer)) {
                    moveTableHold();
                    return EntryEnd::Stopped;
                }
                // 1.4.2 Where the entry starts.
                if (restarted) {
                    step = Step::East;
                    break;
                }
                // The user has called (or East's call was answered by South's bid): West next.
                if (!g.auctionOverFlag &&
                    ((g.auctionStartedByUser && !g.hintRequested) ||
                     (!g.auctionStartedByUser && !g.hintRequested && !g.callEntryFlag &&
                      g.callBidder == 'S' && g.eastIsActing))) {
                    step = Step::BeforeWest;
                    break;
                }
                if (stepMode() && g.nextBidderLetter == 'W' && !g.auctionOverFlag &&
                    !g.auctionStartedByUser && g.hintRequested) {
                    step = Step::StepChoice;
                    break;
                }
                step = Step::East;
                break;
            case Step::East: {
                // 1.4.3 East's turn.
                hintAtEast = g.hintRequested != 0;
                if (!restarted && !hintAtEast && !g.auctionOverFlag && !g.auctionStartedByUser &&
                    g.callEntryFlag) {
                    hintAtEast = false;
                    step = Step::South;
                    break;
                }
                const bool eastCalls =
                    restarted ||
                    ((fastPlay() || historyEmpty() || g.callBidder == 'N' ||
                      g.nextBidderLetter == 'N') &&
                     (!hintAtEast || (g.nextBidderLetter == 'N' && stepMode()) || historyEmpty()));
                if (eastCalls) {
                    g.callEntryFlag = 0;
                    makeEastCall();
                    settleAuctionEnd(dealer, cycle);
                    if (stepMode()) {
                        g.nextBidderLetter = 'E';
                        g.auctionStartedByUser = 0;
                        return EntryEnd::Returned;
                    }
                    g.hintRequested = 0;
                    if (restarted) return EntryEnd::Returned;
                    hintAtEast = false;
                } else if (stepMode()) {
                    step = Step::South;
                    break;
                }
                if (!g.auctionOverFlag && g.computerCalledMark) {
                    step = hintAtEast ? Step::South : Step::BeforeWest;
                } else if (!hintAtEast && !g.auctionOverFlag && !g.computerCalledMark &&
                           g.eastIsActing) {
                    return EntryEnd::Returned;  // the user calls for South
                } else {
                    step = Step::South;
                }
                break;
            }
            case Step::South:
                // 1.4.4 South's turn: the hint's call, or the end step after South's pass.
                if (!marksSet(dealer) && !g.auctionStartedByUser &&
                    (hintAtEast || g.callEntryFlag)) {
                    if (!g.callEntryFlag) makeSouthHintCall();
                    settleAuctionEnd(dealer, cycle);
                    if (fastPlay()) {
                        checkDouble = true;
                        step = Step::West;
                        break;
                    }
                    g.eastIsActing = 0;
                    g.nextBidderLetter = 'S';
                    if (!g.callEntryFlag) g.auctionStartedByUser = 1;
                }
                step = Step::BeforeWest;
                break;
            case Step::BeforeWest:
                // 1.4.5 West's turn next, with or without the doubled-auction check.
                if (fastPlay()) {
                    checkDouble = true;
                    step = Step::West;
                    break;
                }
                if (!g.auctionStartedByUser && !g.callEntryFlag) {
                    step = Step::StepChoice;
                    break;
                }
                checkDouble = false;
                step = Step::West;
                break;
            case Step::West:
                // 1.4.6 West's turn.
                if (marksSet(dealer)) {
                    step = Step::Close;
                    break;
                }
                if (checkDouble && g.callEntryFlag && !westCallsOverDoubledContract()) {
                    settleAuctionEnd(dealer, cycle);
                    // The check stops West only where South's pass ended the auction; after
                    // a redouble that South passed, West still has a call to make.
                    if (g.auctionOverFlag || marksSet(dealer)) return EntryEnd::Returned;
                }
                g.callEntryFlag = 0;
                makeWestCall();
                settleAuctionEnd(dealer, cycle);
                if (stepMode()) {
                    g.eastIsActing = 0;
                    g.auctionStartedByUser = 0;
                    g.nextBidderLetter = 'W';
                    return EntryEnd::Returned;
                }
                step = Step::North;
                break;
            case Step::StepChoice:
                // 1.4.7 Step mode: North after West's call, else the close.
                step = g.nextBidderLetter == 'W' ? Step::North : Step::Close;
                break;
            case Step::North:
                // 1.4.8 North's turn.
                if (marksSet(dealer)) {
                    step = Step::Close;
                    break;
                }
                makeNorthCall();
                settleAuctionEnd(dealer, cycle);
                if (quickBidAfterUser()) {
                    g.auctionStartedByUser = 0;
                    g.computerCalledMark = 0;
                    restarted = false;
                    step = Step::Start;
                    break;
                }
                if (stepMode()) {
                    g.auctionStartedByUser = 0;
                    g.nextBidderLetter = 'N';
                    return EntryEnd::Returned;
                }
                // Round again: East calls at once and the entry returns.
                if ((!g.computerCalledMark && !g.eastIsActing) ||
                    (g.hintRequested && g.computerCalledMark)) {
                    restarted = true;
                    step = Step::Start;
                    break;
                }
                step = Step::Close;
                break;
            case Step::Close:
                // 1.4.9 The next cycle, when the auction has ended.
                cycle = 2;
                if (!g.auctionOverFlag) return EntryEnd::Returned;
                restarted = false;
                step = Step::Start;
                break;
        }
    }
}

}  // namespace auction_loop
