#include "engine/core/call_recording.h"

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/part_score.h"
#include "engine/core/seat_members.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// The acting side's last-call record and stage counter; null without an acting seat.
CallChars* ourLastCallRecord() {
    return sideMember(ourSide(), &AGlobal::nsLastCall, &AGlobal::ewLastCall);
}

std::int32_t* ourStageCounter() {
    return sideMember(ourSide(), &AGlobal::nsCallStage, &AGlobal::ewCallStage);
}

// No bid can be placed above the current call: the bid is refused and the current call stands
// as it is. (The contract record is no copy to go back to: not every call is kept there, so
// it may still hold an earlier call.)
void refuseBidAtTop() {
    AGlobal& g = sharedGlobal();
    g.keepContractMark = 1;
    g.newBidLevel = g.callLevel;
}

// The current call as it stood before a bid was tried: a refused bid leaves it so.
void restoreCurrentCall(const CurrentCall& call) {
    AGlobal& g = sharedGlobal();
    g.callLevel = call.level;
    g.callStrain = call.strain;
    g.callBidder = call.bidder;
}

// ACOL's strong two-level opening keeps the side's weak responses alive in its first round.
bool strongAcolOpeningInForce() {
    if (!ourConvention("myACOLF") || ourStage() != 1) return false;
    if (ourStrongOpeningMark()) return true;
    CallChars bid{};
    ourLastBid(bid);
    if (bid[kCallLevel] != '2') return false;
    const bool benjamin = ourConvention("myBenjF");
    return (bid[kCallStrain] == kClubLetter && !benjamin) ||
           (bid[kCallStrain] == kDiamondLetter && benjamin);
}

// A weak hand does not introduce a lower-ranking strain at the two level or higher in a
// competitive auction that is neither forcing nor a notrump auction.
bool weakBidRefused(bool gameForcing, bool notrumpAuction) {
    const AGlobal& g = sharedGlobal();
    const bool doublerOutsideSide =
        g.doublerLetter != g.actingLetter && g.doublerLetter != partnerLetter();
    return !theirSideFlagFBit() && !strongAcolOpeningInForce() && g.bidderPoints <= 9 &&
           !g.bidDecidedFlag && g.callLevel >= '2' && g.newBidStrain < g.callStrain &&
           ((doublerOutsideSide && !ourSideBidFlag()) || theirSideBidFlag()) && ourStage() <= 3 &&
           !gameForcing && !notrumpAuction;
}

// Places the bid above the current call: '1' stands for the cheapest sufficient level, and a
// level that is too low becomes one level above the current call. Above seven the bid is
// refused and the current call is left as it stands.
void placeBidAboveCurrentCall() {
    AGlobal& g = sharedGlobal();
    const char strain = g.newBidStrain;
    if (strain > g.callStrain) {
        if (g.newBidLevel < g.callLevel && g.newBidLevel != '1') {
            raiseOneLevel();
            if (g.keepContractMark) return;
        }
        g.callStrain = strain;
        if (g.newBidLevel >= g.callLevel) {
            g.callLevel = g.newBidLevel;
        } else {
            g.newBidLevel = g.callLevel;
        }
        return;
    }
    if (g.newBidLevel > g.callLevel) {
        g.callLevel = g.newBidLevel;
        g.callStrain = strain;
        return;
    }
    raiseOneLevel();
    if (g.keepContractMark) return;
    g.callStrain = strain;
    g.callLevel = g.newBidLevel;
}

// A bid: a level digit and a strain letter.
bool isBidCall(std::string_view call) {
    return call.size() == 2 && call[0] >= '1' && call[0] <= '7' && namesStrain(call[1]);
}

// 3. Pushes the fitted bid and keeps the side's records; shared by suit and notrump bids. A bid
// that would not be sufficient is refused: the current call stands as it was and the seat
// passes instead.
void recordFittedBid(bool suitBid) {
    AGlobal& g = sharedGlobal();
    const CurrentCall before = readCurrentCall();
    // 3.1 The bid fitted above the current call.
    fitNewBidToAuction();
    // 3.2 A refused bid pushes nothing.
    if (g.keepContractMark) return;
    // 3.3 The bid pushed. A bid above the seven level is refused before it is recorded: the
    // seat passes, as for any refused bid. A bid not sufficient for the history is a fault
    // of the records.
    if (g.callLevel > '7' || !recordLegalCall(std::string{g.callLevel, g.callStrain})) {
        restoreCurrentCall(before);
        refuseBidAtTop();
        return;
    }
    // 3.4 A suit bid is the side's last-bid strain.
    if (suitBid) recordLastBidStrain(g.newBidStrain);
    // 3.5 The bid ends a double.
    clearDoubleOnBid();
    // 3.6 The side's last call.
    if (CallChars* last = ourLastCallRecord()) {
        (*last)[kCallLevel] = g.callLevel;
        (*last)[kCallStrain] = g.callStrain;
    }
    // 3.7 The left-hand opponent's run of passes starts again.
    clearLhoPassCount();
}

}  // namespace

// 1. The call: the bid applied, a refused bid recorded as a pass, else the bookkeeping.
void makeCall(char strain) {
    AGlobal& g = sharedGlobal();
    // A call with no strain (or none of a bid), no pass kept and no double to close is no
    // call: applyCallChar reports it, and nothing of a call is recorded (the seat's turn
    // stays open for the caller to settle).
    const bool bidStrain = namesStrain(strain);
    const bool nothingToRecord = !bidStrain && !g.keepContractMark &&
                                 g.actingLetter != g.doublerLetter && !g.doubleMark;
    // 1.1 The bid applied.
    applyCallChar(strain);
    if (nothingToRecord) return;
    // The seat's own double or redouble, already in the auction, is its call: a kept
    // contract left over from an earlier refused bid must not add a pass after it.
    const bool closingOwnDouble =
        !bidStrain && g.doubleMark && g.actingLetter == g.doublerLetter &&
        !g.auctionHistory.empty() &&
        (g.auctionHistory.back() == "Db" || g.auctionHistory.back() == "RD");
    // 1.2 A refused bid, or one that cannot be raised, is recorded as a pass.
    if (g.keepContractMark && !closingOwnDouble) {
        if (g.alertJumpB) g.callAlertFlags[kAlertJumpBid] = 0;
        recordPass();
        countPassForLho();
        if (g.auctionCharB == kUnset) g.keepContractMark = 0;
        return;
    }
    // 1.3 The bidder, the stage, the double and the side's last call.
    markLastBidder();
    incOurStage();
    settleDoublerAfterCall();
    stampCallerAndLastCall();
    // 1.4 The contract.
    saveContract();
    // 1.5 An undoubled bid scores at face value.
    if (!g.doubleMark) g.doubleFactor = 1;
}

// 2. A strain letter is bid; no strain is no call unless a pass is kept or a double closed.
void applyCallChar(char ch) {
    AGlobal& g = sharedGlobal();
    switch (ch) {
        case kClubLetter:
        case kDiamondLetter:
        case kHeartLetter:
        case kSpadeLetter:
            g.newBidStrain = ch;
            applySuitBid();
            return;
        case kNotrumpLetter:
            g.newBidStrain = kNotrumpLetter;
            applyNotrumpBid();
            return;
        default:
            // No bid ('b', or no strain at all): fine for a refused bid or the close of a
            // double, otherwise there is nothing to record.
            if (!g.keepContractMark && g.actingLetter != g.doublerLetter && !g.doubleMark) {
                g.logicErrorFlag = 1;
            }
            return;
    }
}

void applySuitBid() {
    recordFittedBid(true);
}

void applyNotrumpBid() {
    recordFittedBid(false);
}

// 4. The bid fitted to the auction.
void fitNewBidToAuction() {
    AGlobal& g = sharedGlobal();
    const CurrentCall before = readCurrentCall();
    // 4.1 The bidder's points and the side's forcing and notrump marks.
    g.keepContractMark = 0;
    loadBidderHighCardPoints();
    char gameForcingByte = 0;
    const bool gameForcing = inSeatRange(g.bidderSeat) && ourSideGameForcing(gameForcingByte) != 0;
    const bool notrumpAuction = inSeatRange(g.bidderSeat) && ourNotrumpAuction();

    // 4.2 A weak hand's bid refused; 4.3 else the bid placed above the current call.
    if (weakBidRefused(gameForcing, notrumpAuction)) {
        g.keepContractMark = 1;
        if (ourStage() == 1) raiseOurHighestSuitBid(kNoStrain);
    } else {
        placeBidAboveCurrentCall();
    }

    // 4.4 The part-score adjustment. A refused bid leaves the current call as it stood
    // before the bid was tried; the adjustment may still mark the seat as passed or clear
    // alerts, but must not move a call that is not ours.
    if (!partScoreAdjustmentSkipped()) adjustBidForPartScore();
    if (g.keepContractMark) restoreCurrentCall(before);
}

// 5. A pass: pushed, and the side's last call shows it.
void recordPass() {
    AGlobal& g = sharedGlobal();
    recordLegalCall("P");
    recordLastCall(kCallLevel, kNoLevel);
    recordLastCall(kCallStrain, kNoStrain);
    recordLastCall(kCallLetter, kUnset);
    if (g.bidderSeat == kSouth) g.callEntryFlag = 1;
    g.lastPasserLetter = g.actingLetter;
}

void recordLastCall(std::int32_t part, char value) {
    AGlobal& g = sharedGlobal();
    CallChars* last = ourLastCallRecord();
    if (last == nullptr) return;
    if (part == kCallLevel || part == kCallStrain) {
        (*last)[static_cast<std::size_t>(part)] = value;
        return;
    }
    if (g.actingLetter == g.doublerLetter) doubledLetterForLastCall(value);
    (*last)[kCallLetter] = value;
}

void doubledLetterForLastCall(char& letter) {
    AGlobal& g = sharedGlobal();
    if (g.doubleCallMark) {
        if (!isDoubledMark(g.callBidder)) {
            g.doubledContract[kCallLevel] = g.callLevel;
            g.doubledContract[kCallStrain] = g.callStrain;
            g.doubledContract[kCallLetter] = g.callBidder;
        }
        letter = kDoubledMark;
    } else if (g.redoubleCallMark) {
        if (!isDoubledMark(g.callBidder)) g.doubledContract[kCallLetter] = g.actingLetter;
        letter = kRedoubledMark;
    }
}

void recordOurLastBid() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.bidderSeat)) return;
    CallChars& bid = isNorthSouth(g.bidderSeat) ? g.nsLastBid : g.ewLastBid;
    bid[kCallLevel] = g.callLevel;
    bid[kCallStrain] = g.callStrain;
    bid[kCallLetter] = g.callBidder;
}

void recordLastBidStrain(char strain) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.workHandSeat)) return;
    (isNorthSouth(g.workHandSeat) ? g.nsLastBidStrain : g.ewLastBidStrain) = strain;
}

void stampCallerAndLastCall() {
    AGlobal& g = sharedGlobal();
    if (!g.doubleStateMark && g.actingLetter != g.doublerLetter && inSeatRange(g.bidderSeat)) {
        g.callBidder = seatLetter(g.bidderSeat);
    }
    if (g.redoubleCallMark) return;
    recordLastCall(kCallLevel, g.callLevel);
    recordLastCall(kCallStrain, g.callStrain);
    recordLastCall(kCallLetter, g.callBidder);
}

void settleDoublerAfterCall() {
    AGlobal& g = sharedGlobal();
    if (g.doubleMark) {
        if (g.doubleCallMark || g.redoubleCallMark) g.doublerLetter = g.actingLetter;
        return;
    }
    if (g.doubleCallMark || g.redoubleCallMark || g.doubleStateMark) {
        g.doublerLetter = kNoLevel;
        g.doubleCallMark = 0;
        g.redoubleCallMark = 0;
        g.doubleStateMark = 0;
    }
}

void markLastBidder() {
    AGlobal& g = sharedGlobal();
    g.lastBidderSeat = g.bidderSeat;
    clearOwnPassCount();
}

void incOurStage() {
    if (std::int32_t* stage = ourStageCounter()) *stage += 1;
}

void resetOurStage() {
    if (std::int32_t* stage = ourStageCounter()) *stage = 0;
}

// 6. The bookkeeping of a call made by a rule itself or of a double.
void finishCallBookkeeping() {
    const AGlobal& g = sharedGlobal();
    markLastBidder();
    incOurStage();
    settleDoublerAfterCall();
    stampCallerAndLastCall();
    const bool saveWhenRetrying = g.auctionFlagD && g.stageRetryMark;
    const bool saveWhenSettled = !g.auctionFlagD && !g.doubleStateMark && !g.userCallPending;
    if (saveWhenRetrying || saveWhenSettled) saveContract();
}

void raiseOneLevel() {
    AGlobal& g = sharedGlobal();
    if (g.callLevel <= '6') {
        g.newBidLevel = static_cast<char>(g.callLevel + 1);
        return;
    }
    refuseBidAtTop();
}

void raiseTwoLevels() {
    AGlobal& g = sharedGlobal();
    if (g.callLevel <= '5') {
        g.newBidLevel = static_cast<char>(g.callLevel + 2);
        return;
    }
    refuseBidAtTop();
}

void loadBidderHighCardPoints() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.bidderSeat)) return;
    g.bidderHcp = g.seatHcp[static_cast<std::size_t>(g.bidderSeat)];
}

void pushAuctionCall(std::vector<std::string>& sequence, std::string_view call) {
    sequence.emplace_back(call);
}

bool callIsLegal(const std::vector<std::string>& auction, std::string_view call) {
    if (call == "P") return true;
    // The last call other than a pass, and whether an opponent made it: the seats call in
    // turn, so an odd distance back is an opponent.
    std::size_t back = 0;
    const std::string* lastAction = nullptr;
    for (auto it = auction.rbegin(); it != auction.rend(); ++it) {
        ++back;
        if (*it != "P") {
            lastAction = &*it;
            break;
        }
    }
    const bool byOpponent = lastAction != nullptr && back % 2 == 1;
    if (call == "Db") return byOpponent && isBidCall(*lastAction);
    if (call == "RD") return byOpponent && *lastAction == "Db";
    if (!isBidCall(call)) return false;
    // A bid must rank above the last bid: a higher level, or the same level in a higher strain
    // (the strain letters compare in bridge order).
    for (auto it = auction.rbegin(); it != auction.rend(); ++it) {
        if (!isBidCall(*it)) continue;
        const std::string& last = *it;
        return call[0] > last[0] || (call[0] == last[0] && call[1] > last[1]);
    }
    return true;
}

bool recordLegalCall(std::string_view call) {
    AGlobal& g = sharedGlobal();
    if (!callIsLegal(g.auctionHistory, call)) {
        g.logicErrorFlag = 1;
        return false;
    }
    pushAuctionCall(g.auctionHistory, call);
    return true;
}

CurrentCall readCurrentCall() {
    const AGlobal& g = sharedGlobal();
    return {g.callLevel, g.callStrain, g.callBidder};
}

bool doubleIsLegalNow() {
    AGlobal& g = sharedGlobal();
    return callIsLegal(g.auctionHistory, g.callBidder == kDoubledMark ? "RD" : "Db");
}
