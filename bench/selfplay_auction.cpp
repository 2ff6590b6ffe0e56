// The bidding box of the self-play table: South's calls entered as the box enters them, the
// "Hint" command during the auction, and the auction recorded seat by seat by the driver.
#include <algorithm>
#include <string>

#include "bench/selfplay_cards.h"
#include "bench/selfplay_table.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_loop.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/seats.h"
#include "engine/core/start_of_play.h"
#include "engine/core/user_bid.h"
#include "engine/core/user_double.h"
#include "engine/core/valuation.h"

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
    for (const std::string& call : rec().auctionHistory) {
        if (call.size() == 2 && call[0] >= '1' && call[0] <= '7') {
            lastLevel = call[0] - '0';
            lastStrain = call[1];
        }
    }
    if (lastLevel == 0) return 1;
    return strainOrder(strain) > strainOrder(lastStrain) ? lastLevel : lastLevel + 1;
}

bool allPassCountersPositive() {
    const AGlobal& g = rec();
    return g.westPassCount > 0 && g.eastPassCount > 0 && g.northPassCount > 0 &&
           g.southPassCount > 0;
}

}  // namespace

// ---- The auction -------------------------------------------------------------------------------

bool Table::allPositionsPassed() const {
    const auto& calls = rec().auctionHistory;
    return calls.size() >= 4 && calls[0] == "P" && calls[1] == "P" && calls[2] == "P" &&
           calls[3] == "P";
}

bool Table::passedOut() const {
    return allPositionsPassed() || m_hintPassOut;
}

// The seat whose call comes next: the dealer, then clockwise.
int Table::nextCaller() const {
    const AGlobal& g = rec();
    return (g.dealerSeat - 1 + static_cast<int>(g.auctionHistory.size())) % 4 + 1;
}

Table::AuctionEnd Table::runAuction() {
    if (m_scripted) return runScriptedAuction();
    for (int turn = 0; turn < kMaxSouthTurns; ++turn) {
        m_checker.afterCalls(true);
        if (rec().logicErrorFlag) return AuctionEnd::Abandoned;
        if (passedOut()) return AuctionEnd::PassedOut;
        if (rec().auctionOverFlag) return AuctionEnd::Contract;
        if (nextCaller() != kSouth) return AuctionEnd::Abandoned;
        southCalls();
    }
    return AuctionEnd::Abandoned;
}

// ---- The auction recorded seat by seat --------------------------------------------------------

// Every seat's calls from South's first turn on, recorded as the bidding rules record theirs
// (the stage routines that would choose them are not built yet), with the end of the auction
// settled after each call as the auction loop settles it. A seat never names a strain its
// partner has named: who of a side named a strain first is read from records that the
// bidding rules keep, which these recorders alone do not.
Table::AuctionEnd Table::runScriptedAuction() {
    AGlobal& g = rec();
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

// One seat's call as its rules would record it: a bid above the last (by makeCall, which may
// refuse it and record a pass), a pass, a double of the opponents' bid or a redouble of their
// double. Bids grow rarer as the auction goes on, so that it ends.
void Table::scriptedCall(int seat) {
    AGlobal& g = rec();
    ++m_summary.calls;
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
        default:
            actAsWest();
            break;
    }
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHandPoints();

    const int calls = static_cast<int>(g.auctionHistory.size());
    const char bidder = g.callBidder;
    const bool ours = isNorthSouth(seat);
    const auto sideOf = [](char letter) { return letter == 'N' || letter == 'S'; };
    const bool theirBid = bidder == 'N' || bidder == 'E' || bidder == 'S' || bidder == 'W'
                              ? sideOf(bidder) != ours
                              : false;
    const bool ourBidDoubled = bidder == kDoubledMark &&
                               sideOf(g.doubledContract[kCallLetter]) == ours &&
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
    const AGlobal& g = rec();
    const Habits& habits = m_options.habits;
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

// The common start of every bidding-box press: South is the caller and the hand evaluated, and
// a convention alert that is due is shown first.
void Table::startCallEntry() {
    AGlobal& g = rec();
    g.menuEnabled["Undo"] = false;
    g.menuEnabled["Hint"] = g.optFastPlay || g.actingLetter == 'S';
    g.userCallMark = 'S';
    m_pendingMisbid = false;
    g.computerCalledMark = 0;
    actAsSouth();
    loadHandForEvaluation();
    playBidAlertIfDue();
}

// The convention alert explains the pending meanings; the alert flags are then cleared.
void Table::playBidAlertIfDue() {
    if (!rec().optStopConvAlerts && isBidPromptBlocked()) clearBidAlertFlags();
}

void Table::pressBid(char level, char strain) {
    AGlobal& g = rec();
    startCallEntry();
    g.userCallLevel = level;
    startCallEntry();
    g.userCallStrain = strain;
    ++m_summary.calls;
    pressEnter();
}

void Table::pressPass() {
    AGlobal& g = rec();
    startCallEntry();
    g.userCallStrain = 'p';
    g.bidButtonsUsedMark = 1;
    if (ourStage() == 0) markPassedHand();
    if (g.userCallPending) {
        g.callLevel = g.contractCall[kCallLevel];
        g.callStrain = g.contractCall[kCallStrain];
        g.callBidder = g.contractCall[kCallLetter];
    }
    // "Enter": the call typed is "P".
    g.userCallLevel = 'P';
    ++m_summary.calls;
    pressEnter();
}

// "Enter" with a complete call under Fast Play: the call is executed, the computer seats call
// until South's turn or the end, and the grids are refreshed.
void Table::pressEnter() {
    AGlobal& g = rec();
    startCallEntry();
    executeGameBid();
    if (m_pendingMisbid) {
        // The misbid alert: the call is cleared for another try.
        m_checker.report("a sufficient bid was refused as a misbid");
        g.userCallLevel = ' ';
        g.userCallStrain = ' ';
        g.misBidMark = 0;
        return;
    }
    if (allPositionsPassed()) return;
    if (g.callBidder == 'S') playBidAlertIfDue();
    recordFinalContract();
    g.auctionStartedByUser = 0;
    g.computerCalledMark = 1;
    refreshAuctionViews();
    if (g.callBidder != 'S') playBidAlertIfDue();
    if (g.auctionOverFlag) g.newDealReady = 0;
}

void Table::executeGameBid() {
    AGlobal& g = rec();
    const char level = g.userCallLevel;
    const char strain = g.userCallStrain;
    const bool pass = strain == 'p';
    g.workHandSeat = kSouth;
    // After a misbid only a pass, or the misbid's strain high enough, is accepted.
    if (g.callEntryState > 0 && !pass &&
        (strain != g.userCallCheckDigits[2] || level <= g.userCallCheckDigits[1])) {
        m_pendingMisbid = true;
        return;
    }
    // A bid must be above the contract so far.
    if (!pass) {
        const char contractLevel = g.contractCall[kCallLevel];
        const char contractStrain = g.contractCall[kCallStrain];
        if (level < contractLevel || (level == contractLevel && strain <= contractStrain)) {
            commitUserCall();
            m_pendingMisbid = true;
            return;
        }
    }
    g.hintRequested = 0;
    g.bidderSeat = kSouth;
    g.userCallPending = 0;
    if (strain == 't') {
        g.doubleMark = 0;
        recordUserBid();
        g.auctionStartedByUser = 1;
    } else if (!pass) {
        g.doubleMark = 0;
        recordUserSuitBid();
        g.auctionStartedByUser = 1;
    } else if (level == 'P' || !g.optFastPlay) {
        recordPass();
        countPassForLho();
        g.callEntryFlag = 1;
    }
    if (g.misBidMark) {
        m_pendingMisbid = true;
        return;
    }
    g.callEntryState = 0;
    if (!pass) markLastBidder();
    playBidAlertIfDue();
    g.userCallAccepted = 0;
    runComputerBids();
    afterUserCall();
}

// The end of the user's call once the computer seats have called.
void Table::afterUserCall() {
    AGlobal& g = rec();
    if (g.auctionOverFlag) {
        if (allPassCountersPositive()) {
            if (!g.auctionHistory.empty()) g.auctionHistory.pop_back();
        } else {
            g.westPassCount = 0;
        }
    }
    g.allowNewHand = 0;
    g.userCallStrain = ' ';
    g.userCallLevel = ' ';
}

// "Db": a double of the opponents' bid, or a redouble of their double.
void Table::pressDouble() {
    AGlobal& g = rec();
    startCallEntry();
    const std::size_t callsBefore = g.auctionHistory.size();
    interpretUserDouble();
    if (g.auctionHistory.size() == callsBefore) {
        // The rules could not stand the double: the bidding box refuses it; South passes.
        log("double refused");
        pressPass();
        return;
    }
    ++m_summary.calls;
    if (g.callBidder == kRedoubledMark) {
        g.doubleStateMark = 1;
    } else if (g.callBidder == kDoubledMark) {
        g.doubleCallMark = 1;
    }
    markLastBidder();
    playBidAlertIfDue();
    g.auctionStartedByUser = 1;
    g.hintRequested = 0;
    g.userCallAccepted = 0;
    runComputerBids();
    recordFinalContract();
    g.userCallPending = 0;
    g.auctionStartedByUser = 0;
    refreshAuctionViews();
    g.allowNewHand = 0;
    if (g.auctionOverFlag) g.newDealReady = 0;
}

// "Hint" during the auction: the computer makes South's call and the others call on.
void Table::hintInAuction() {
    AGlobal& g = rec();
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
    runComputerBids();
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

// The auction grids are refilled: "Force Lead Card..." goes off, "Claim..." follows the
// auction, and a passed-out auction brings up the pass-out sheet (which the caller answers).
void Table::refreshAuctionViews() {
    AGlobal& g = rec();
    g.menuEnabled["Force Lead Card..."] = false;
    const auto& calls = g.auctionHistory;
    bool onlyPasses = calls.size() <= 3;
    for (const std::string& call : calls) onlyPasses = onlyPasses && call == "P";
    g.menuEnabled["Claim..."] = !calls.empty() && !onlyPasses;
}

}  // namespace selfplay
