/*
 * Runs the bidding as a resumable routine: runComputerBids() picks a walk by dealer, and the walk
 * lets the seats call in turn until South has to speak, the auction ends or, without fast play, a
 * computer seat has called. The place in the auction is kept between entries only in the marks of
 * the shared global record, so a new entry works out from them whose turn it is. A seat's call is
 * followed by settleAuctionEnd(), which asks isAuctionOver() and, when there is a contract,
 * records it and starts the play. That order matters, because the later steps test the marks it
 * sets. Two further functions read the same record to answer questions about alerts and the
 * dealer.
 */
#include "engine/core/auction_loop.h"

#include <array>
#include <cstddef>

#include "engine/bidding/framework/stage_dispatch.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/claims.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/seat_members.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/start_of_play.h"
#include "engine/core/valuation.h"

namespace {

// How an entry of the loop ended: through the stop test at its start (the deal's auction is
// over or the table is held), or anywhere else.
enum class EntryEnd { Stopped, Returned };

// An entry never makes more rounds of the table than the longest possible auction has calls;
// a loop that would is a logic error, not a hang.
constexpr int kMaxRoundsPerEntry = 400;

AGlobal& rec() {
    return sharedGlobal();
}

bool fastPlay() {
    return rec().optFastPlay != 0;
}

// The exact opposite of fastPlay(). In step mode nextBidderLetter holds the seat that called last,
// not the one to come: North's call leaves 'N', and the next entry reads that as East's turn.
bool stepMode() {
    return rec().optFastPlay == 0;
}

bool historyEmpty() {
    return rec().auctionHistory.empty();
}

// Quick Bid after the user's own call: the computer's calls of this entry are skipped.
bool quickBidAfterUser() {
    // auctionStartedByUser is also raised after a hint has called for South, so under Quick Bid
    // this can be true without a call typed by the user.
    return rec().optQuickBid && rec().auctionStartedByUser;
}

// The dealer's auction is over, or the interface holds the table.
bool marksSet(Seat dealer) {
    // The seat value is itself the index, and only the current dealer's mark counts; a mark left
    // for another dealer does not stop the walk.
    return rec().auctionOverByDealer[static_cast<std::size_t>(dealer)] || rec().tableHoldFlags[2];
}

// A hold asked for by the interface becomes the hold that the play sees.
void moveTableHold() {
    AGlobal& g = rec();
    // Without a pending hold nothing is written, so a hold already passed on in element 1 stays.
    // Clearing element 2 matters because marksSet() reads it: left set, it would stop the next
    // entry as well.
    if (!g.tableHoldFlags[2]) return;
    g.tableHoldFlags[1] = 1;
    g.tableHoldFlags[2] = 0;
}

// A seat without a counter counts as not having passed, so an unknown seat can never help to end
// the auction.
bool passed(Seat seat) {
    const std::int32_t* count = passCounter(seat);
    return count != nullptr && *count > 0;
}

bool allPassed(Seat a, Seat b, Seat c) {
    return passed(a) && passed(b) && passed(c);
}

// The acting seat is set before the chooser runs, because North and South share one chooser and it
// is the acting seat that tells them apart.
void makeNorthCall() {
    actAsNorth();
    chooseCallNorthSouth();
}

// Leaves as an ordinary return and not as a stop, so runComputerBids() still clears freshHandMark;
// the logic error flag is the only trace of the runaway loop.
EntryEnd runawayEntry() {
    rec().logicErrorFlag = 1;
    return EntryEnd::Returned;
}

// The end test's table: the seats whose pass counters show the three passes that end the
// auction after the last caller, and after a double or redouble by one of two seats.
struct EndRow {
    // Compared with lastBidderSeat to select the row; the four rows have four different seats, so
    // at most one can match.
    Seat lastCaller;
    std::array<Seat, 3> afterBid;
    // The two doubler letters of a row belong to the opponents of its last caller. Any other
    // letter, the caller's own side included, falls back to afterBid.
    char doublerA;
    std::array<Seat, 3> afterDoubleA;
    char doublerB;
    std::array<Seat, 3> afterDoubleB;
};

// Each triple holds the seat it is named for and the two seats before it in turn, and leaves out
// the seat after it. North's afterBid is South, West and North without East; doubler 'W' gives
// East, South and West without North. Keep this pattern when editing a row, since one wrong seat
// ends the auction a call early or never.
constexpr std::array<EndRow, 4> kEndRows = {{
    {kNorth, {kWest, kNorth, kSouth}, 'W', {kWest, kSouth, kEast}, 'E', {kWest, kNorth, kEast}},
    {kEast, {kWest, kNorth, kEast}, 'S', {kSouth, kNorth, kEast}, 'N', {kSouth, kWest, kNorth}},
    {kSouth, {kEast, kNorth, kSouth}, 'E', {kEast, kWest, kNorth}, 'W', {kEast, kWest, kSouth}},
    {kWest, {kWest, kEast, kSouth}, 'S', {kEast, kNorth, kSouth}, 'N', {kWest, kNorth, kSouth}},
}};

bool allPassed(const std::array<Seat, 3>& seats) {
    return allPassed(seats[0], seats[1], seats[2]);
}

// The doubler is tested before the plain case, so a double replaces the triple and does not add to
// it. With South as last caller and doubler 'W', East, West and South must have passed; with no
// doubler it is East, North and South. If no row matches, the auction goes on.
bool overAfterLastCaller() {
    const AGlobal& g = rec();
    for (const EndRow& row : kEndRows) {
        if (row.lastCaller != g.lastBidderSeat) continue;
        if (g.doublerLetter == row.doublerA) return allPassed(row.afterDoubleA);
        if (g.doublerLetter == row.doublerB) return allPassed(row.afterDoubleB);
        return allPassed(row.afterBid);
    }
    return false;
}

// Checks that the acting seat's call and the loop's marks agree after the end test; a state
// that cannot arise from the calls is reported as a logic error. A pending hint is settled
// once East has the current call under Fast Play.
void checkAuctionConsistency() {
    // Runs after every end test, whatever its result, and never changes that result. It can only
    // raise logicErrorFlag or drop a pending hint.
    AGlobal& g = rec();
    const char lastStrain = ourLastCall(kCallStrain);
    const char lastLetter = ourLastCall(kCallLetter);
    const bool lastIsPass = !g.auctionHistory.empty() && g.auctionHistory.back() == "P";
    // The acting seat has just passed.
    if (g.actingLetter == g.lastPasserLetter && lastIsPass) return;

    // Decides just one thing further down: whether a last call that was a pass, with no strain on
    // record, leaves early and keeps the hint pending.
    bool checkHistory = false;
    const bool southPassedAfterEast =
        g.callEntryFlag && !g.hintRequested && passed(kEast) && passed(kSouth) && !passed(kNorth);
    // The order of this chain matters. States that excuse a mismatch, such as a held table, a hand
    // in progress or the acting seat holding the bid, are accepted first, so the error branch sees
    // only what none of them explains.
    if (southPassedAfterEast || g.tableHoldFlags[1] || g.tableHoldFlags[2] || g.handInProgress ||
        g.actingLetter == g.callBidder) {
        checkHistory = true;
    } else if (lastStrain == kUnset && lhoPassCountPositive()) {
        // Here the early exit below is switched off, so a pending hint can still be settled
        // although the side has no strain yet.
        checkHistory = false;
    } else if ((g.doubleCallMark &&
                (g.actingLetter != g.doublerLetter || lastLetter == kDoubledMark)) ||
               (g.redoubleCallMark &&
                (g.actingLetter != g.doublerLetter || lastLetter == kRedoubledMark))) {
        checkHistory = true;
    } else if (g.computerCalledMark || g.auctionStartedByUser || !g.callEntryFlag ||
               (g.callBidder != 'E' && g.callBidder != 'N')) {
        // Reached when no earlier branch accepted the state and it is not the one left over as
        // valid: callEntryFlag set, both other marks clear and the bid held by East or North. The
        // return leaves a pending hint as it was.
        g.logicErrorFlag = 1;
        return;
    } else {
        checkHistory = true;
    }
    if (checkHistory && lastStrain == kNoStrain && lastIsPass) return;
    // Needs all three: fast play, a pending hint and East holding the bid. In step mode the hint
    // stays, because the dealer walks still read it to decide who calls next.
    if (g.optFastPlay && g.hintRequested && g.callBidder == 'E') g.hintRequested = 0;
}

// ---- Dealer North: North, East, South's turn, West, and round again ----------------------

EntryEnd runDealerNorth() {
    AGlobal& g = rec();
    constexpr Seat dealer = kNorth;
    // Passed on to isAuctionOver(), where 1 allows four passes without a bid to count as passed
    // out. Once it is 2 that test is off and only the end table decides.
    std::int32_t cycle = 1;
    int rounds = 0;
    // Start covers both North and East, since they call one after the other with no user turn
    // between them. A return leaves the machine, and the next entry begins at Start again and
    // finds its place from the marks.
    enum class Step { Start, AfterEast, South, West, Close };
    Step step = Step::Start;
    for (;;) {
        switch (step) {
            case Step::Start: {
                // Counts visits to Start, not calls: 400 are allowed and the 401st gives up.
                if (++rounds > kMaxRoundsPerEntry) return runawayEntry();
                // The deal's auction is over or the table is held.
                if (marksSet(dealer)) {
                    moveTableHold();
                    return EntryEnd::Stopped;
                }
                // East has called: it is South's turn.
                if (g.eastIsActing) {
                    // East's mark outlives the entry that set it. Without this jump, the entry
                    // that follows East's call would let North call again before South had spoken.
                    step = Step::South;
                    break;
                }
                // North's turn.
                bool northCalls = !g.computerCalledMark && !quickBidAfterUser();
                if (stepMode()) {
                    // One call per entry: North opens an empty history, or follows West. After
                    // West's call the letter is 'W' and North may call; after North's own call it
                    // is 'N', both tests fail and the entry falls through to East.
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
                    // East must not call after the end. The later steps find the marks set and
                    // fall through to Close, which goes back to Start because auctionOverFlag is
                    // set, and Start then moves any hold and stops.
                    if (g.auctionOverByDealer[dealer]) {
                        step = Step::AfterEast;
                        break;
                    }
                }
                // East's turn.
                bool eastCalls =
                    !g.tableHoldFlags[2] && !g.computerCalledMark && !quickBidAfterUser();
                if (stepMode()) {
                    // East follows only a call by North, and not while South's call still waits
                    // for West's answer.
                    eastCalls = eastCalls && !g.auctionStartedByUser && g.nextBidderLetter == 'N';
                }
                if (eastCalls) {
                    makeEastCall();
                    settleAuctionEnd(dealer, cycle);
                    // Set in both modes, because it sends the next entry straight to South's turn.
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
                // South's turn comes next unless the bidding box has already run the calls.
                if (!quickBidAfterUser() &&
                    (g.auctionOverFlag || !g.computerCalledMark || g.hintRequested)) {
                    // In plain fast play with the auction still open, none of these holds and the
                    // entry ends, waiting for the user. After the user's call, in step mode or at
                    // the end of the auction, South's step has work to do.
                    if (g.auctionStartedByUser || stepMode() || g.auctionOverFlag) {
                        step = Step::South;
                        break;
                    }
                    return EntryEnd::Returned;  // the user calls for South
                }
                step = Step::West;
                break;
            case Step::South:
                // South's turn: settled after the user's call, or made by the computer on a hint.
                if (marksSet(dealer)) {
                    step = Step::West;
                    break;
                }
                // Once South has called, East's mark is used up; left set, it would send the next
                // round to South again and skip North and East.
                if (g.auctionStartedByUser) g.eastIsActing = 0;
                if (g.hintRequested) makeSouthHintCall();
                settleAuctionEnd(dealer, cycle);
                // callEntryFlag means South's turn was taken by the user's pass. Without it,
                // auctionStartedByUser is raised so that West's step, which in step mode wants one
                // of the two marks, lets West call.
                if (!g.callEntryFlag) {
                    g.auctionStartedByUser = 1;
                    if (stepMode()) g.nextBidderLetter = 'S';
                } else if (stepMode()) {
                    g.nextBidderLetter = 'S';
                } else if (g.auctionOverFlag) {
                    // The user's pass ended the auction under fast play, so West must not be
                    // asked.
                    return EntryEnd::Returned;
                }
                step = Step::West;
                break;
            case Step::West:
                // West's turn: in step mode only right after South's call.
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
                // South's call has now been answered. North and East are blocked by
                // computerCalledMark and, under Quick Bid, by auctionStartedByUser, so both must
                // be clear before the round starts again.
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
                // Reached when no seat is left to call. An open auction returns to the caller; a
                // finished one goes through Start once more so that a pending hold is moved and
                // the entry counts as stopped.
                cycle = 2;
                if (!g.auctionOverFlag) return EntryEnd::Returned;
                step = Step::Start;
                break;
        }
    }
}

// ---- Dealer East: East, South's turn, West, North, and round again -----------------------

// After South's pass over a doubled contract, whether West calls now. The contract's mark
// may be turned to a plain double here; a redouble is put back when the contract is fixed.
bool westCallsOverDoubledContract() {
    AGlobal& g = rec();
    // The bid's holder is copied first because callBidder may be overwritten below; all the tests
    // here are made on the value at entry.
    const char bidder = g.callBidder;
    const char doubledBy = g.doubledContract[kCallLetter];
    if (bidder != 'W' && bidder != kDoubledMark && bidder != kRedoubledMark) return true;
    // At the one and two level East's double is enough for West to call. From the three level up
    // it needs partnerHasDoubled() as well, by the next test.
    if (bidder == kDoubledMark && (g.callLevel == '1' || g.callLevel == '2') && doubledBy == 'E') {
        return true;
    }
    if (bidder == kDoubledMark && (doubledBy == 'E' || doubledBy == 'W') && partnerHasDoubled()) {
        return true;
    }
    if (bidder == kRedoubledMark && ourSideBidFlag() && doubledBy != partnerLetter() &&
        doubledBy != g.actingLetter) {
        return true;
    }
    // From here callBidder reads as a double whatever it held before, and it stays so even when
    // the answer is no. Call this function only when that change is wanted.
    g.callBidder = kDoubledMark;
    if (doubledBy == 'N' || doubledBy == 'W') return true;
    // South's double counts only while it stands on the current contract. If 3H was doubled and
    // the bid is still 3H, West calls; if the bidding has moved to 4H, level '3' no longer matches
    // '4' and the last test decides.
    if (doubledBy == 'S' && g.doubledContract[kCallLevel] == g.callLevel &&
        g.doubledContract[kCallStrain] == g.callStrain) {
        return true;
    }
    return g.callLevel == '1' && g.doubledContract[kCallStrain] == kNotrumpLetter &&
           doubledBy == partnerLetter() && anOpponentHasDoubled();
}

EntryEnd runDealerEast() {
    AGlobal& g = rec();
    constexpr Seat dealer = kEast;
    std::int32_t cycle = 1;
    int rounds = 0;
    // Set after North has called to force one more call by East. Start then skips its tests, East
    // calls whatever the other marks say, and the entry returns.
    bool restarted = false;
    bool hintAtEast = false;
    // Says whether West's step must first ask westCallsOverDoubledContract(). It is raised under
    // fast play and lowered in step mode.
    bool checkDouble = false;
    enum class Step { Start, East, South, BeforeWest, West, StepChoice, North, Close };
    Step step = Step::Start;
    for (;;) {
        switch (step) {
            case Step::Start:
                if (++rounds > kMaxRoundsPerEntry) return runawayEntry();
                // The deal's auction is over or the table is held.
                if (marksSet(dealer)) {
                    moveTableHold();
                    return EntryEnd::Stopped;
                }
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
                // A hint is waiting but West called last, so North comes before South; StepChoice
                // sends the entry there.
                if (stepMode() && g.nextBidderLetter == 'W' && !g.auctionOverFlag &&
                    !g.auctionStartedByUser && g.hintRequested) {
                    step = Step::StepChoice;
                    break;
                }
                step = Step::East;
                break;
            case Step::East: {
                // East's turn.
                hintAtEast = g.hintRequested != 0;
                // South has passed and no hint is waiting: East has already had its turn, so only
                // South's pass is left to settle.
                if (!restarted && !hintAtEast && !g.auctionOverFlag && !g.auctionStartedByUser &&
                    g.callEntryFlag) {
                    hintAtEast = false;
                    step = Step::South;
                    break;
                }
                // A hint normally holds East back so that South can answer. Under fast play with
                // calls already made and a hint pending, the last group fails and the entry goes
                // on to South; with an empty history East opens despite the hint.
                const bool eastCalls =
                    restarted ||
                    ((fastPlay() || historyEmpty() || g.callBidder == 'N' ||
                      g.nextBidderLetter == 'N') &&
                     (!hintAtEast || (g.nextBidderLetter == 'N' && stepMode()) || historyEmpty()));
                if (eastCalls) {
                    // Cleared before the call so that South's earlier pass is not settled again
                    // after East has spoken.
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
                // With computerCalledMark set the calls run on without waiting for the user, to
                // South if a hint was pending and otherwise to West.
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
                // South's turn: the hint's call, or the end step after South's pass.
                if (!marksSet(dealer) && !g.auctionStartedByUser &&
                    (hintAtEast || g.callEntryFlag)) {
                    // With callEntryFlag set South has already passed, so no call is chosen and
                    // only the end test runs.
                    if (!g.callEntryFlag) makeSouthHintCall();
                    settleAuctionEnd(dealer, cycle);
                    if (fastPlay()) {
                        checkDouble = true;
                        step = Step::West;
                        break;
                    }
                    g.eastIsActing = 0;
                    g.nextBidderLetter = 'S';
                    // A hint's call then counts as South's own, and BeforeWest in step mode lets
                    // West follow it.
                    if (!g.callEntryFlag) g.auctionStartedByUser = 1;
                }
                step = Step::BeforeWest;
                break;
            case Step::BeforeWest:
                if (fastPlay()) {
                    checkDouble = true;
                    step = Step::West;
                    break;
                }
                // No call by South is on record in step mode, so West has nothing to answer and
                // the last caller's letter decides between North and the end of the entry.
                if (!g.auctionStartedByUser && !g.callEntryFlag) {
                    step = Step::StepChoice;
                    break;
                }
                checkDouble = false;
                step = Step::West;
                break;
            case Step::West:
                // West's turn.
                if (marksSet(dealer)) {
                    step = Step::Close;
                    break;
                }
                // The operands must keep this order: the last one can rewrite callBidder, and it
                // may run only for South's pass under fast play. When West does not call, the
                // changed mark is what the end test then sees.
                if (checkDouble && g.callEntryFlag && !westCallsOverDoubledContract()) {
                    settleAuctionEnd(dealer, cycle);
                    return EntryEnd::Returned;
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
                // After West comes North. For any other last caller the entry has no computer seat
                // to run here.
                step = g.nextBidderLetter == 'W' ? Step::North : Step::Close;
                break;
            case Step::North:
                // North's turn.
                if (marksSet(dealer)) {
                    step = Step::Close;
                    break;
                }
                makeNorthCall();
                settleAuctionEnd(dealer, cycle);
                if (quickBidAfterUser()) {
                    // The marks of the user's call are dropped before the next round, otherwise
                    // quickBidAfterUser() would stay true and Start would take the same call for a
                    // new one.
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
                    // The restart gives East its call and returns, so it adds one call and not a
                    // full round.
                    restarted = true;
                    step = Step::Start;
                    break;
                }
                step = Step::Close;
                break;
            case Step::Close:
                cycle = 2;
                if (!g.auctionOverFlag) return EntryEnd::Returned;
                restarted = false;
                step = Step::Start;
                break;
        }
    }
}

// ---- Dealer South: South's turn, West, North, East; the user calls next ------------------

EntryEnd runDealerSouth() {
    // One straight pass with no loop: South opens the round, so West, North and East complete it
    // and the user is next. That is why there is no round limit and cycle stays 1.
    AGlobal& g = rec();
    constexpr Seat dealer = kSouth;
    constexpr std::int32_t cycle = 1;
    // The deal's auction is over or the table is held.
    if (marksSet(dealer)) return EntryEnd::Returned;

    // South's turn: the hint's call, or the end step after South's pass.
    if (g.hintRequested) {
        // Both groups must hold: it is the moment for a hint, and East has just called or nobody
        // has. An empty history satisfies both, so a hint can open the auction.
        const bool hintTurn =
            (fastPlay() || historyEmpty() || g.callBidder == 'E' || g.nextBidderLetter == 'E') &&
            (g.nextBidderLetter == 'E' || g.eastIsActing || historyEmpty());
        if (hintTurn) {
            makeSouthHintCall();
            settleAuctionEnd(dealer, cycle);
            // Lets West's test below see South's turn as taken; without it West would not answer
            // the hint's call in either mode.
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
        // South's pass is settled at once only if West holds the bid or South's own double has
        // been passed out. Otherwise West still has a turn and the end test follows that.
        if (g.callBidder == 'W' || doubledBySouthPassedOut) settleAuctionEnd(dealer, cycle);
        if (fastPlay() && g.auctionOverFlag) return EntryEnd::Returned;
    }

    // West's turn.
    bool westCalls = false;
    // Stays true under fast play, so North follows whether or not West called. In step mode North
    // needs a call by West on record.
    bool northTurn = true;
    if (fastPlay()) {
        westCalls = g.callEntryFlag || g.auctionStartedByUser ||
                    (g.hintRequested && g.nextBidderLetter == 'S');
    } else {
        westCalls = g.auctionStartedByUser || g.nextBidderLetter == 'S';
        if (!westCalls) northTurn = g.nextBidderLetter == 'W';
    }
    if (westCalls) {
        // The marks are tested again before each seat, since the call just settled may have ended
        // the auction.
        if (marksSet(dealer)) return EntryEnd::Returned;
        g.auctionStartedByUser = 0;
        makeWestCall();
        settleAuctionEnd(dealer, cycle);
        if (stepMode()) {
            g.nextBidderLetter = 'W';
            // Marks the round as begun by the computer and uses up South's pass, so the next entry
            // goes on to North through the letter 'W' and does not take South's turn again.
            g.computerCalledMark = 1;
            g.callEntryFlag = 0;
            return EntryEnd::Returned;
        }
    }

    if (northTurn) {
        // North's turn.
        if (marksSet(dealer)) return EntryEnd::Returned;
        makeNorthCall();
        settleAuctionEnd(dealer, cycle);
        if (stepMode()) {
            g.eastIsActing = 0;
            g.nextBidderLetter = 'N';
            return EntryEnd::Returned;
        }
    } else if (g.auctionStartedByUser || g.nextBidderLetter != 'N') {
        // Step mode: East's turn comes only after North's call.
        return EntryEnd::Returned;
    }

    // East's turn.
    if (marksSet(dealer)) return EntryEnd::Returned;
    // Step mode gets here only with 'N' as the last caller; fast play comes straight from North's
    // call.
    makeEastCall();
    settleAuctionEnd(dealer, cycle);
    if (stepMode()) {
        g.eastIsActing = 1;
        g.nextBidderLetter = 'E';
        g.hintRequested = 0;
    } else if (g.auctionOverFlag) {
        // With no loop there is no second visit to a start test, so a hold set during the final
        // call is moved here.
        moveTableHold();
    }
    return EntryEnd::Returned;
}

// ---- Dealer West: West, North, East, then South's turn and West again --------------------

EntryEnd runDealerWest() {
    AGlobal& g = rec();
    constexpr Seat dealer = kWest;
    std::int32_t cycle = 1;
    int rounds = 0;
    // Remembers which way South's step was entered: from the fast test at Start, or in step mode
    // after East. That step handles a call already made by the user differently in the two cases.
    bool fastEntry = false;
    enum class Step { Start, WestPassedOver, North, East, South, West, Close };
    Step step = Step::Start;
    for (;;) {
        switch (step) {
            case Step::Start: {
                if (++rounds > kMaxRoundsPerEntry) return runawayEntry();
                // The deal's auction is over or the table is held.
                if (marksSet(dealer)) {
                    moveTableHold();
                    return EntryEnd::Returned;
                }
                g.bidderSeat = kWest;
                // South's turn first: a hint, or South's pass after East's bid.
                if (fastPlay() && !g.auctionOverFlag && !g.computerCalledMark && !historyEmpty() &&
                    (g.hintRequested || (g.callEntryFlag && g.callBidder == 'E'))) {
                    fastEntry = fastPlay();
                    step = Step::South;
                    break;
                }
                // South has passed, East has not, and West's double stands on the current level
                // and strain. A double of an earlier, lower bid does not match and leaves the
                // order of turns alone.
                const bool doubledWestContract = passed(kSouth) && !passed(kEast) &&
                                                 g.doubledContract[kCallLetter] == 'W' &&
                                                 g.doubledContract[kCallLevel] == g.callLevel &&
                                                 g.doubledContract[kCallStrain] == g.callStrain;
                // A bid by East or North that neither East nor West has passed over, made while
                // the computer's calls were running, brings the turn to South.
                const bool calledAroundToSouth = g.computerCalledMark &&
                                                 (g.callBidder == 'E' || g.callBidder == 'N') &&
                                                 !passed(kEast) && !passed(kWest);
                if (g.hintRequested && !g.callEntryFlag && !g.auctionStartedByUser &&
                    (doubledWestContract || calledAroundToSouth)) {
                    fastEntry = fastPlay();
                    step = Step::South;
                    break;
                }
                // Whether West's turn is considered on this entry.
                const bool unbidAuction = !passed(kWest) && g.callBidder == kUnset &&
                                          ((g.westCallMade && g.nextBidderLetter != 'S') ||
                                           (!g.westCallMade && g.nextBidderLetter != 'W') ||
                                           (!g.westCallMade && g.nextBidderLetter == 'W' &&
                                            g.newDealReady && historyEmpty()));
                // Only the first of two gates. West also needs an empty history, a bid or last
                // call by South, the user's mark or South's pass; a turn that fails either gate
                // goes to WestPassedOver.
                const bool considered =
                    fastPlay() ||
                    (!g.hintRequested && g.callBidder == 'S' && g.nextBidderLetter == 'S') ||
                    (g.callBidder == 'E' && rhoPassedSinceMyBid()) || unbidAuction;
                if (considered) {
                    // Step mode after South's pass over East's bid: North and East go first.
                    const bool passedOver = g.callEntryFlag && stepMode() && g.callBidder == 'E' &&
                                            passed(kNorth) && !passed(kEast);
                    if (!passedOver &&
                        (historyEmpty() || g.callBidder == 'S' || g.nextBidderLetter == 'S' ||
                         g.auctionStartedByUser || g.callEntryFlag)) {
                        // A hint still pending when West's turn comes is dropped, or it would be
                        // taken for a request at South's next turn.
                        g.hintRequested = 0;
                        step = Step::West;
                        break;
                    }
                }
                step = Step::WestPassedOver;
                break;
            }
            case Step::WestPassedOver:
                // West does not call: the next seat by the step the last entry took.
                if (fastPlay()) {
                    step = Step::North;
                    break;
                }
                // The last caller's letter gives the next seat: 'W' leads to North, 'N' to East,
                // 'E' to South. Anything else, 'S' included, ends the entry unless the auction is
                // over.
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
                // North's turn.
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
                // East's turn: the entry returns after it.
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
                // Returns in both modes, because South comes next and that turn belongs to the
                // user or a hint.
                return EntryEnd::Returned;
            case Step::South:
                // South's turn.
                if (g.auctionStartedByUser) {
                    if (fastEntry) {
                        // The user's call is consumed here and West answers at once. On the step
                        // path the mark is kept until West has called.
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
                        // Makes sure the hint's call is not settled as a pass typed by the user in
                        // the tests below.
                        g.callEntryFlag = 0;
                    }
                } else if (!g.callEntryFlag) {
                    step = Step::Close;
                    break;
                }
                // Settle South's turn.
                settleAuctionEnd(dealer, cycle);
                // A hint's call that did not end the auction counts as South's own from here on.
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
                // West's turn, unless the auction has ended at South's pass.
                const bool westDoubled = g.seatFlagJ[kWest] != 0;
                // Either South's pass came over West's own bid or double, or the other three seats
                // have all passed. In both cases West has nothing to answer and must not be given
                // another call.
                if ((g.callEntryFlag &&
                     (g.callBidder == 'W' || (g.callBidder == kDoubledMark && westDoubled))) ||
                    allPassed(kEast, kNorth, kSouth)) {
                    // South's step may have settled this end already; doing it again would record
                    // the contract and start the play a second time.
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
                // Like the other walks, a finished auction takes one more visit to Start, but here
                // that visit ends as a plain return and not as a stop.
                cycle = 2;
                if (!g.auctionOverFlag) return EntryEnd::Returned;
                step = Step::Start;
                break;
        }
    }
}

// The alert switches of the "Convention Alerts" pane and the meaning each one announces.
struct AlertRow {
    // Holds the member's place and not its value, so a switch changed during the session takes
    // effect at the next test.
    Flag AGlobal::*alertSwitch;
    std::size_t meaning;
};

// The array size must equal the number of rows: too few rows would leave null member pointers that
// switchedAlertDue() would follow. One switch may serve several meanings, as alert2OpGameF does
// with two rows here and two in the later table.
constexpr std::array<AlertRow, 28> kSwitchedAlerts = {{
    {&AGlobal::alertJumpShift, kAlertJumpShift},
    {&AGlobal::alertReverse, kAlertReverseBid},
    {&AGlobal::alertCueB, kAlertCueBidding},
    {&AGlobal::alertGerb, kAlertGerber},
    {&AGlobal::alertLeadDirBid, kAlertLeadDirectingDouble},
    {&AGlobal::alertNegDbl, kAlertNegativeDouble},
    {&AGlobal::alert4thSuitF, kAlertFourthSuitForcing},
    {&AGlobal::alertPreempt, kAlertPreemptiveBid},
    {&AGlobal::alertSplintB, kAlertSplinterBid},
    {&AGlobal::alertStayman, kAlertStayman},
    {&AGlobal::alertUnusualNT, kAlertUnusualNotrump},
    {&AGlobal::alertTransfB, kAlertTransferBid},
    {&AGlobal::alertWkJpOvercall, kAlertWeakJumpOvercall},
    {&AGlobal::alertTruscottB, kAlertTruscott},
    {&AGlobal::alert2OpGameF, kAlertTwoDiamondGameForce},
    {&AGlobal::alert2OpGameF, kAlertTwoClubGameForce},
    {&AGlobal::alertWk2Open, kAlertWeakTwoOpening},
    {&AGlobal::alertTwoOver1, kAlertTwoOverOne},
    {&AGlobal::alertJumpB, kAlertJumpBid},
    {&AGlobal::alert5NTGrandSlamF, kAlertGrandSlamForce},
    {&AGlobal::alertMichaelsCB, kAlertMichaelsCueBid},
    {&AGlobal::alertLimitR, kAlertLimitRaise},
    {&AGlobal::alertSupportDblAlert, kAlertSupportDouble},
    {&AGlobal::alertWkHelpB, kAlertWeakHelpSuit},
    {&AGlobal::alertBlackW, kAlertBlackwood},
    {&AGlobal::alertNwMinF, kAlertNewMinorForcing},
    {&AGlobal::alert2NTJacobyR, kAlertJacoby2NT},
    {&AGlobal::alert1NTForcing, kAlertForcing1NT},
}};

// Tested after the two special cases in isBidPromptBlocked(). The answer is the same in any order,
// as the first match of any kind returns true.
constexpr std::array<AlertRow, 6> kSwitchedAlertsLater = {{
    {&AGlobal::alertInvertMinorR, kAlertInvertedMinorRaise},
    {&AGlobal::alertRevDrury, kAlertReverseDrury},
    {&AGlobal::alertConsultM, kAlertConsultManual},
    {&AGlobal::alertMaxOverCallDb, kAlertMaximalOvercallDouble},
    {&AGlobal::alert2OpGameF, kAlertStrongTwoOpening},
    {&AGlobal::alert2OpGameF, kAlertDoubleNegative},
}};

// Meanings always explained, whatever the switches say: the under jump shift, the defences
// to notrump and the responsive double.
constexpr std::array<std::size_t, 11> kAlwaysAlerted = {
    kAlertUnderJumpShift, kAlertLebensohl,        kAlertLandy,
    kAlertRipstra,        kAlertBecker,           kAlertAstro,
    kAlertBrozel,         kAlertTransfersOver1NT, kAlertCappelletti,
    kAlertDont,           kAlertResponsiveDouble,
};

bool meaningSet(std::size_t meaning) {
    return rec().callAlertFlags[meaning] != 0;
}

// Both are needed: a meaning that was set stays silent while its switch is off, and a switch alone
// announces nothing.
bool switchedAlertDue(const AlertRow& row) {
    return rec().*row.alertSwitch && meaningSet(row.meaning);
}

}  // namespace

void runComputerBids() {
    AGlobal& g = rec();
    // A new deal after the score was shown starts with a clean table. When South deals, the
    // loop first runs after South's own call, whose pass must stay counted.
    if (g.newDealReady && (g.scoreShownFlags[1] || g.scoreShownFlags[2])) {
        // Left over from the last deal, this hold would make marksSet() stop the first entry of
        // the new one before anyone had called.
        g.tableHoldFlags[2] = 0;
        g.newDealReady = 0;
        g.auctionEndedMark = 0;
        g.scoreShownFlags[1] = 0;
        g.scoreShownFlags[2] = 0;
        // A history that is not empty means South has already called as dealer. Zeroing the
        // counters then would lose South's pass, and four passes could no longer add up to a
        // passed out deal.
        if (historyEmpty()) {
            g.northPassCount = 0;
            g.eastPassCount = 0;
            g.southPassCount = 0;
            g.westPassCount = 0;
        }
    }
    EntryEnd end = EntryEnd::Returned;
    switch (g.dealerSeat) {
        case kNorth:
            end = runDealerNorth();
            break;
        case kEast:
            end = runDealerEast();
            break;
        case kSouth:
            end = runDealerSouth();
            break;
        case kWest:
            end = runDealerWest();
            break;
        // Without a valid dealer nothing is run and the marks below keep their values.
        default:
            return;
    }
    g.scoreShownFlags[2] = 0;
    // A stopped entry keeps freshHandMark. Only the walks for dealers North and East report a
    // stop; South's and West's return normally even when the table is held.
    if (end == EntryEnd::Returned) g.freshHandMark = 0;
}

void makeEastCall() {
    actAsEast();
    chooseCallEastWest();
    // South is next after East, so this is the moment when asking for a hint makes sense.
    setMenuItemEnabled(menu_title::kHint, true);
}

void makeWestCall() {
    // Comes before West becomes the acting seat, so the request is handled while the previous seat
    // is still in place. Keep it ahead of actAsWest().
    hintRequest();
    actAsWest();
    chooseCallEastWest();
    // Zero means West was the last of the two to call; makeSouthHintCall() sets it to 1. The walk
    // for dealer West reads it to tell whose turn it is while there is no bid.
    rec().westCallMade = 0;
}

// South becomes the acting seat and the hand is loaded even without a hint, but a call is chosen
// only when one was requested.
void makeSouthHintCall() {
    actAsSouth();
    loadHandForEvaluation();
    if (rec().hintRequested) chooseCallNorthSouth();
    rec().westCallMade = 1;
}

// Safe to repeat only while the auction is open, as the end test has effects of its own. A dealer
// outside the four seats is ignored, because it would index past the marks.
void settleAuctionEnd(Seat dealer, std::int32_t cycle) {
    AGlobal& g = rec();
    if (dealer < kNorth || dealer > kWest) return;
    if (!isAuctionOver(cycle)) return;
    g.auctionOverByDealer[static_cast<std::size_t>(dealer)] = 1;
    // Clears the mark of the next dealer so that the following deal can be bid. The remainder
    // brings West round to North: 4 % 4 + 1 is 1.
    g.auctionOverByDealer[static_cast<std::size_t>(dealer % 4 + 1)] = 0;
    // Passed out: no contract to play.
    if (g.auctionEndedMark) return;
    // The contract is recorded before the play phase starts, and auctionOverFlag is set between
    // them, so the play begins with both in place.
    recordFinalContract();
    g.trickPosition = 1;
    g.auctionOverFlag = 1;
    startPlayPhase();
}

// More than a question: it can mark the deal as passed out, raise the logic error flag and drop a
// hint. Ask it once after a call.
bool isAuctionOver(std::int32_t cycle) {
    AGlobal& g = rec();
    bool over = false;
    // Four passes in the first round and no bid: the deal is passed out.
    if (g.callBidder == kUnset && cycle == 1 && passed(kNorth) && passed(kEast) && passed(kSouth) &&
        passed(kWest)) {
        g.auctionOverMark = 0;
        // This mark, not the return value, tells settleAuctionEnd() that there is no contract, so
        // the play is not started. It stays until the next new deal clears it.
        g.auctionEndedMark = 1;
        over = true;
    } else {
        over = overAfterLastCaller();
    }
    checkAuctionConsistency();
    return over;
}

// True as soon as one alert is due. Nothing here records which one, so the caller learns only that
// there is something to explain.
bool isBidPromptBlocked() {
    AGlobal& g = rec();
    for (const AlertRow& row : kSwitchedAlerts) {
        if (switchedAlertDue(row)) return true;
    }
    // Compared with the unset letter and not with zero as in meaningSet(), because this entry can
    // hold a character that is nonzero and still means unset.
    if (g.alertGambling3NT && g.callAlertFlags[kAlertGambling3NT] != kUnset) return true;
    if (g.alertIntermJpOvercall &&
        (ourConvention("myint_OvercallF") || g.auctionCharC != kNoLevel) &&
        meaningSet(kAlertIntermediateJumpOvercall)) {
        return true;
    }
    for (const AlertRow& row : kSwitchedAlertsLater) {
        if (switchedAlertDue(row)) return true;
    }
    for (const std::size_t meaning : kAlwaysAlerted) {
        if (meaningSet(meaning)) return true;
    }
    if (g.alertAskerLetters[1] != kUnset) return true;
    // Reached only when nothing above was due, so the letter is kept whenever the answer comes
    // earlier. Moving this line up would clear it in those cases too.
    g.alertAskerLetters[2] = kUnset;
    return g.alertHerbNegB && meaningSet(kAlertHerbertNegative);
}

bool isDealerLho() {
    const AGlobal& g = rec();
    // Both seats are checked first, since an unset value could otherwise match through the
    // remainder: a board dealer of 0 would give 1 and pass for North's right-hand neighbour.
    if (g.dealerSeat < kNorth || g.dealerSeat > kWest) return false;
    if (g.printBoardDealer < kNorth || g.printBoardDealer > kWest) return false;
    // True when the dealer sits directly after the printed board's dealer. With West printed, 4 %
    // 4 + 1 gives 1, so North is the match.
    return g.dealerSeat == g.printBoardDealer % 4 + 1;
}
