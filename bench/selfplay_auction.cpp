// The bidding box of the self-play table: South's calls entered as the box enters them, the
// "Hint" command during the auction, and the auction recorded seat by seat by the driver.
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>

#include "bench/selfplay_cards.h"
#include "bench/selfplay_table.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/decision_trace.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/user_bid.h"
#include "engine/core/valuation.h"
#include "engine/game/auction_loop.h"
#include "engine/game/user_double.h"
#include "ui/logic/call_entry.h"

namespace selfplay {

namespace {

constexpr int kMaxSouthTurns = 40;
constexpr int kMaxScriptedCalls = 60;

constexpr char kStrains[] = {'c', 'd', 'h', 's', 't'};

// The lowest level at which a bid in the strain is above the last bid of the auction; 8 when
// no level is.
int cheapestLevel(char strain) {
    int lastLevel = 0;
    char lastStrain = 'b';
    for (const std::string& call : sharedGlobal().auctionHistory) {
        if (call.size() == 2 && call[0] >= '1' && call[0] <= '7') {
            lastLevel = call[0] - '0';
            lastStrain = call[1];
        }
    }
    if (lastLevel == 0) return 1;
    return strainOrder(strain) > strainOrder(lastStrain) ? lastLevel : lastLevel + 1;
}

// The bidding box of the self-play table: the call entry with the record's part alone. The
// simulated user bids only above the last bid, so any refusal is a fault, save one: a double
// (of the opponents' bid, or a redouble of their double of ours, at South's turn) that the
// rules for reading the user's double cannot stand is refused as incomplete by design, and
// `doubling` lets that one through for the caller to check.
ui_logic::CallEntry biddingBox(Checker& checker, std::function<void()> computerBids,
                               bool doubling = false) {
    ui_logic::CallEntryHooks hooks;
    hooks.runComputerBids = std::move(computerBids);
    hooks.refused = [&checker, doubling](ui_logic::Refusal refusal) {
        if (doubling && refusal == ui_logic::Refusal::IncompleteBid) return;
        switch (refusal) {
            case ui_logic::Refusal::Misbid:
                checker.report("a sufficient bid was refused as a misbid");
                break;
            case ui_logic::Refusal::IncompleteBid:
                checker.report("a complete call was refused as incomplete");
                break;
            case ui_logic::Refusal::WrongPosition:
                checker.report("South's call was refused as out of turn");
                break;
        }
    };
    return ui_logic::CallEntry(std::move(hooks));
}

bool allPassCountersPositive() {
    const AGlobal& g = sharedGlobal();
    return g.westPassCount > 0 && g.eastPassCount > 0 && g.northPassCount > 0 &&
           g.southPassCount > 0;
}

}  // namespace

// ---- The auction -------------------------------------------------------------------------------

bool Table::allPositionsPassed() const {
    return ui_logic::allPositionsPassed();
}

bool Table::passedOut() const {
    return allPositionsPassed() || m_hintPassOut;
}

// The seat whose call comes next: the dealer, then clockwise.
int Table::nextCaller() const {
    const AGlobal& g = sharedGlobal();
    return (g.dealerSeat - 1 + static_cast<int>(g.auctionHistory.size())) % 4 + 1;
}

// The computer seats call (the auction loop), timed when asked: the loop's time is shared
// among the calls it made.
void Table::computerBids() {
    const AGlobal& g = sharedGlobal();
    const std::size_t before = g.auctionHistory.size();
    if (m_options.trace) clearTrace();
    if (!m_options.timing) {
        runComputerBids();
    } else {
        const auto start = std::chrono::steady_clock::now();
        runComputerBids();
        const std::chrono::duration<double, std::micro> spent =
            std::chrono::steady_clock::now() - start;
        const std::size_t after = g.auctionHistory.size();
        const std::size_t calls = after > before ? after - before : 0;
        for (std::size_t k = 0; k < calls; ++k) {
            m_summary.timings.calls.push_back(spent.count() / static_cast<double>(calls));
        }
    }
    if (m_options.trace) traceCalls(before);
}

// Each call the loop made, with the stage routine the dispatch handed it to and, after it,
// the rule groups that routine noted: the dispatch notes the stage routine before it runs, so
// each stage note opens the next call's deciders.
void Table::traceCalls(std::size_t before) {
    const AGlobal& g = sharedGlobal();
    std::vector<std::string> deciders;
    for (const char* note : decision_trace::trace.notes) {
        const std::string text = note;
        const bool opensCall = text.rfind("stage ", 0) == 0 || text.rfind("no routine", 0) == 0;
        if (opensCall || deciders.empty()) {
            deciders.push_back(text);
        } else {
            deciders.back() += " > " + text;
        }
    }
    const std::size_t calls =
        g.auctionHistory.size() > before ? g.auctionHistory.size() - before : 0;
    for (std::size_t k = 0; k < calls; ++k) {
        const int seat = (g.dealerSeat - 1 + static_cast<int>(before + k)) % 4 + 1;
        const std::string who =
            k < deciders.size() && deciders.size() == calls ? deciders[k] : "?";
        logTrace(std::string("call ") + seatChar(seat) + " " + g.auctionHistory[before + k] + ": " +
                 who);
    }
    if (deciders.size() != calls) {
        std::string text;
        for (const std::string& decider : deciders) text += (text.empty() ? "" : ", ") + decider;
        logTrace("the calls' deciders, in order: " + text);
    }
    clearTrace();
}

Table::AuctionEnd Table::runAuction() {
    if (m_scripted) return runScriptedAuction();
    for (int turn = 0; turn < kMaxSouthTurns; ++turn) {
        m_checker.afterCalls(true);
        if (sharedGlobal().logicErrorFlag) return AuctionEnd::Abandoned;
        if (passedOut()) return AuctionEnd::PassedOut;
        if (sharedGlobal().auctionOverFlag) return AuctionEnd::Contract;
        if (nextCaller() != kSouth) return AuctionEnd::Abandoned;
        southCalls();
    }
    return AuctionEnd::Abandoned;
}

// ---- The auction recorded seat by seat --------------------------------------------------------

// Every seat's calls from South's first turn on, chosen at random (with random auctions on, for
// the card play's soak) and recorded as the bidding rules record theirs, with the end of the auction
// settled after each call as the auction loop settles it. A seat never names a strain its
// partner has named: who of a side named a strain first is read from records that the
// bidding rules keep, which these recorders alone do not.
Table::AuctionEnd Table::runScriptedAuction() {
    AGlobal& g = sharedGlobal();
    for (int call = 0; call < kMaxScriptedCalls; ++call) {
        m_checker.afterCalls(false);
        if (g.logicErrorFlag) return AuctionEnd::Abandoned;
        if (passedOut()) return AuctionEnd::PassedOut;
        if (g.auctionOverFlag) return AuctionEnd::Contract;
        scriptedCall(nextCaller());
        const std::int32_t cycle = g.auctionHistory.size() <= 4 ? 1 : 2;
        settleAuctionEnd(g.dealerSeat, cycle);
    }
    m_checker.report("the auction did not end after " + std::to_string(kMaxScriptedCalls) +
                     " calls");
    return AuctionEnd::Abandoned;
}

void Table::actAndValueSeat(int seat) {
    actAsSeat(static_cast<Seat>(seat));
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHandPoints();
}

// One seat's call as its rules would record it: a bid above the last (by makeCall, which may
// refuse it and record a pass), a pass, a double of the opponents' bid or a redouble of their
// double. Bids grow rarer as the auction goes on, so that it ends.
void Table::scriptedCall(int seat) {
    AGlobal& g = sharedGlobal();
    ++m_summary.calls;
    actAndValueSeat(seat);

    const int calls = static_cast<int>(g.auctionHistory.size());
    const char bidder = g.callBidder;
    const bool ours = isNorthSouth(seat);
    const bool theirBid = seatNumber(bidder) != 0 && isNorthSouthLetter(bidder) != ours;
    const bool ourBidDoubled = bidder == kDoubledMark &&
                               isNorthSouthLetter(g.doubledContract[kCallLetter]) == ours &&
                               g.doubledContract[kCallLetter] != kUnset;
    if ((theirBid && m_choices.percent(12)) || (ourBidDoubled && m_choices.percent(30))) {
        const std::size_t before = g.auctionHistory.size();
        recordDouble();
        recordDoubleOrRedouble();
        finishCallBookkeeping();
        if (g.auctionHistory.size() != before) return;
    }
    const int bidChance = calls < 6 ? 45 : calls < 12 ? 20 : 0;
    const char strain = kStrains[m_choices.below(5)];
    bool partnerNamed = false;
    for (std::size_t i = 0; i < g.auctionHistory.size(); ++i) {
        const std::string& entry = g.auctionHistory[i];
        const int caller = (g.dealerSeat - 1 + static_cast<int>(i)) % 4 + 1;
        if (caller == partnerOf(seat) && entry.size() == 2 && entry[1] == strain)
            partnerNamed = true;
    }
    if (!partnerNamed && m_choices.percent(bidChance)) {
        // The cheapest bid in the strain, now and then a jump.
        int level = cheapestLevel(strain);
        if (m_choices.percent(15)) ++level;
        if (level <= 7) {
            g.newBidLevel = static_cast<char>('0' + level);
            makeCall(strain);
            // The first-call rules keep a side's first bid as its last bid.
            CallChars& sideBid = ours ? g.nsLastBid : g.ewLastBid;
            if (g.auctionHistory.back() != "P" && sideBid[kCallStrain] == kUnset) {
                recordOurLastBid();
            }
            return;
        }
    }
    recordPass();
    countPassForLho();
}

// South's turn: a hint, a double, a bid or a pass, as the seed has it.
void Table::southCalls() {
    const AGlobal& g = sharedGlobal();
    const Habits& habits = m_options.habits;
    if (m_options.engineSouth) {
        // The engine makes South's call; a hint that makes none leaves South to pass.
        const std::size_t before = g.auctionHistory.size();
        hintInAuction();
        if (g.auctionHistory.size() == before && !m_hintPassOut && !g.auctionOverFlag &&
            !g.logicErrorFlag) {
            ++m_summary.southChoices;
            log("the hint made no call: South passes");
            pressPass();
        }
        return;
    }
    if (m_hintsLeft > 0 && m_choices.percent(habits.hintInAuction)) {
        --m_hintsLeft;
        hintInAuction();
        return;
    }
    // A double of the opponents' bid, or a redouble of their double of ours.
    const bool theirBid = g.callBidder == 'E' || g.callBidder == 'W';
    const bool ourBidDoubled =
        g.callBidder == kDoubledMark &&
        (g.doubledContract[kCallLetter] == 'N' || g.doubledContract[kCallLetter] == 'S');
    if ((theirBid || ourBidDoubled) && m_choices.percent(habits.doubleWhenPossible)) {
        pressDouble();
        return;
    }
    const bool bid =
        m_southBids == 0 ? m_choices.percent(habits.bidAtFirstTurn) : m_choices.percent(10);
    if (bid) {
        // Levels 1-3 mostly, slams now and then; a strain of five; above the last bid.
        static constexpr int kLevelWeights[] = {30, 25, 20, 13, 6, 4, 2};
        int level = 1;
        for (int draw = m_choices.below(100); level < 7 && draw >= kLevelWeights[level - 1];
             ++level) {
            draw -= kLevelWeights[level - 1];
        }
        const char strain = kStrains[m_choices.below(5)];
        level = std::max(level, cheapestLevel(strain));
        if (level <= 7) {
            ++m_southBids;
            pressBid(static_cast<char>('0' + level), strain);
            return;
        }
    }
    pressPass();
}

// The convention alert explains the pending meanings; the alert flags are then cleared.
void Table::playBidAlertIfDue() {
    if (ui_logic::isCallAlertDue()) clearBidAlertFlags();
}

// South's bid, or South's pass, as the bidding box enters it: the buttons, then "Enter".
void Table::pressBid(char level, char strain) {
    ++m_summary.calls;
    ui_logic::CallEntry box = biddingBox(m_checker, [this] { computerBids(); });
    ui_logic::enterCall(box, level, strain);
}

void Table::pressPass() {
    ++m_summary.calls;
    ui_logic::CallEntry box = biddingBox(m_checker, [this] { computerBids(); });
    ui_logic::enterCall(box, ' ', 'p');
}

// "Db": a double of the opponents' bid, or a redouble of their double.
void Table::pressDouble() {
    const auto auctionBefore = sharedGlobal().auctionHistory;
    ui_logic::CallEntry box = biddingBox(
        m_checker, [this] { computerBids(); }, true);
    box.press(ui_logic::BoxButton::Double);
    if (box.lastRefusal()) {
        // The rules could not stand the double: the bidding box refuses it, leaving the
        // auction as it was; South passes.
        if (sharedGlobal().auctionHistory != auctionBefore) {
            m_checker.report("a refused double changed the auction");
        }
        log("double refused");
        pressPass();
        return;
    }
    ++m_summary.calls;
}

// "Hint" during the auction: the computer makes South's call and the others call on.
void Table::hintInAuction() {
    AGlobal& g = sharedGlobal();
    ++m_summary.hints;
    log("hint for South's call");
    if (g.logicErrorFlag) return;
    if (g.cardSelectUiFlag) {
        g.menuEnabled["Hint"] = false;
        return;
    }
    g.hintRequested = 1;
    g.hintRequestedB = 1;
    ++m_summary.calls;
    // Every call the loop made stays in the auction: the hinted call is recorded once, so
    // taking the last entry back (after West's call over four passes, say) would lose a call.
    computerBids();
    g.hintRequestedB = 0;
    g.callEntryState = 0;
    if (g.logicErrorFlag) return;
    if (g.penaltyCardState < 0 && g.callBidder == ' ' && allPassCountersPositive()) {
        m_hintPassOut = true;
        return;
    }
    if (g.penaltyCardState == 0 && g.auctionOverFlag) {
        if (!g.eastIsActing && g.callBidder == 'S') playBidAlertIfDue();
        refreshAuctionViews();
        g.cardSelectUiFlag = 1;
        return;
    }
    refreshAuctionViews();
    playBidAlertIfDue();
}

// The auction grids are refilled: "Force Lead Card..." goes off and "Claim..." follows the
// auction; a passed-out auction brings up the pass-out sheet (which the caller answers).
void Table::refreshAuctionViews() {
    ui_logic::refreshAuctionMenus();
}

}  // namespace selfplay
