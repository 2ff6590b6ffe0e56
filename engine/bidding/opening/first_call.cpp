#include "engine/bidding/opening/first_call.h"

#include "engine/bidding/framework/support_rules.h"
#include "engine/bidding/opening/first_call_state.h"
#include "engine/bidding/opening/first_call_tests.h"
#include "engine/bidding/opening/notrump_range.h"
#include "engine/bidding/overcalls/first_call_overcalls.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

void FirstCallState::bid(char level, char strain) {
    sharedGlobal().newBidLevel = level;
    bidStrain = strain;
    decided = 1;
}

void FirstCallState::bidWithSeatMark(char level, char strain) {
    bid(level, strain);
    recordOurSeatMark();
}

Rank longSuitCard(const FirstCallState& s, std::int32_t k) {
    return workRank(s.longSuit, k);
}

namespace {

// The entry: the seat's hand becomes the hand under evaluation and the values every rule reads
// are computed once.
void loadEntryValues(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    g.keepContractMark = 0;
    g.doubleMark = 0;
    s.callsAtEntry = g.auctionHistory.size();
    s.stoppedSuits = 0;
    loadHandForEvaluation();
    countDealtSuitLengths();
    s.longSuit = longestSuit();
    s.longSuitLetter = s.longSuit == 0 ? kNotrumpLetter : strainChar(s.longSuit);
    loadBidderHighCardPoints();
    loadBidderHandPoints();
    s.losers = losingTrickCount();
    bidderHonourTricks(g.bidderExtraPoints);
    clearOurSideFlagB();
    s.theirStrain = theirLastBidStrain();
    s.theirStrainIndex = strainIndex(s.theirStrain);
    s.ourCallLevel = ourLastCall(kCallLevel);
    s.ourCallStrain = ourLastCall(kCallStrain);
    s.stoppedSuits = stoppedSuitCount(true);
    s.eightSuitLength = firstEightCardSuit(s.eightSuitLetter);
    s.topRunLength = solidTopRunOutsideLongest();
    s.aces = aceCount();
    s.akqSuits = akqSuitCount();
    s.longLength = longestSuitLength();
    s.theirBidStrain = theirLastBid(kCallStrain);
    s.theirBidLevel = theirLastBid(kCallLevel);
    s.theirBidder = theirLastBid(kCallLetter);
    s.theirSavedLevel = theirSavedCallA(kCallLevel);
    s.theirSavedStrain = theirSavedCallA(kCallStrain);
    s.theirSavedBidder = theirSavedCallA(kCallLetter);
    s.weVulnerable = ourSideVulnerable();
    s.equalTwoSuitTop = equalTwoSuiterTopSuit();
    storeSuitQualityForSeat();
    loadBidderSupportValue();
    s.bidStrain = kNoStrain;
    // Under ACOL with a strong notrump the range follows the vulnerability.
    const Flag weakNotrump = isNorthSouth(g.bidderSeat) ? g.nsWeakNotrump : g.ewWeakNt;
    if (ourConvention("myACOLF") && !weakNotrump) acolNotrumpRangeByVulnerability(s.weVulnerable);
    ourLastBid(s.ourBid);
}

void passAtOnce() {
    recordPass();
    countPassForLho();
    markPassedHand();
}

// A rule has recorded the seat's call (its double) itself. The marks that say so outlive the
// call that set them (partner's lead-directing double leaves its strain behind), so the seat
// whose rule recorded nothing still makes its call.
bool callRecordedSinceEntry(const FirstCallState& s) {
    return sharedGlobal().auctionHistory.size() > s.callsAtEntry;
}

// The pass guard: over the opponents' bid at the three level or higher a bid without extra
// values or a long suit that competes turns into a pass.
bool passGuardHolds(const FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    if (g.actingLetter == g.auctionCharC || g.bidderPoints >= 16) return false;
    // A double the rule has already recorded stands: the seat never calls twice.
    if (callRecordedSinceEntry(s)) return false;
    if (s.theirBidLevel < '3' || s.theirBidLevel > '9') return false;
    if (slamDoubleCheck(s.decided != 0)) return false;
    const char seatMark = ourSeatMark();
    const bool markAllows =
        seatMark == kUnset ||
        (seatMark == g.actingLetter && !longSuitOutbidsTheirPreempt(s.bidStrain) &&
         !((isMajorLetter(s.bidStrain) || s.bidStrain == kNotrumpLetter) &&
           theirMatching3NTBidder() != kNoStrain));
    return markAllows && g.overcallMark == kUnset && s.bidStrain != kNotrumpLetter &&
           !g.auctionFlagD;
}

// The memo of the call in our side's records.
void recordCallMemo(const FirstCallState& s, bool passed) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const bool firstBid = s.ourCallLevel == kNoLevel && !passed;
    const bool restartAfterRedouble =
        g.auctionFlagA && g.redoublerLetter == partner && ourStage() == 0 && theirSideBidFlag();
    if (!g.auctionFlagD && (firstBid || restartAfterRedouble)) {
        if (!g.auctionFlagA && g.redoublerLetter == g.actingLetter && ourStage() == 1 &&
            theirSideBidFlag()) {
            recordContractAsSideBid();
            saveContract();
        } else {
            recordOurLastBid();
        }
        g.lastCallerLetter = g.actingLetter;
        return;
    }
    if (s.restartCleared) {
        saveCallD();
    } else if (g.auctionCharC == g.actingLetter && g.callBidder == g.auctionCharC &&
               !isStrainChar(s.ourBid[kCallStrain])) {
        recordOurLastBid();
    }
}

// The closing block: the decision becomes the recorded call.
void recordFirstCall(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    bool passed = false;
    bool bookkeeping = false;
    // 1. The pass guard.
    if (passGuardHolds(s)) {
        passAtOnce();
        passed = true;
    } else if (((g.auctionFlagD && !g.stageRetryMark) || g.partnerContractStrain == 3) &&
               callRecordedSinceEntry(s)) {
        // 2. The rule recorded the call itself.
        bookkeeping = true;
    } else if (callRecordedSinceEntry(s)) {
        // A call already recorded in this turn (a double made by a rule whose marks step 2
        // does not read) is the turn's call: its bookkeeping is closed, and no bid follows it.
        bookkeeping = true;
    } else {
        // 3. The bid. A decision that names no strain, where no refusal or double is being
        // closed, is no bid: the seat passes rather than record nothing.
        const bool namesBid = namesStrain(s.bidStrain);
        if (s.decided && !namesBid && !g.keepContractMark && g.actingLetter != g.doublerLetter &&
            !g.doubleMark) {
            s.decided = 0;
        }
        if (s.decided) applyCallChar(s.bidStrain);
        // 4. A refused bid while the opponents' bid rule stands keeps their contract.
        if (!g.doubleMark && theirSideBidFlag() && (!s.decided || g.keepContractMark)) {
            clearOurLastBidStrain();
            g.callLevel = g.contractCall[kCallLevel];
            g.callStrain = g.contractCall[kCallStrain];
            g.callBidder = g.contractCall[kCallLetter];
            recordPass();
            countPassForLho();
            setBidderSideFlag();
            markPassedHand();
            passed = true;
        } else if (s.decided) {
            const bool oneNotrump = g.newBidLevel == '1' && g.newBidStrain == kNotrumpLetter;
            if (setBalancingFlag() && !oneNotrump) g.auctionCharC = g.actingLetter;
            bookkeeping = !g.keepContractMark;
        }
        if (!passed && !bookkeeping) {
            passAtOnce();
            passed = true;
        }
    }
    // 5.
    if (bookkeeping) finishCallBookkeeping();
    // 6.
    recordCallMemo(s, passed);
    // 7.
    g.bidDecidedFlag = 0;
}

// The closing section and the last rules, then the decision becomes the recorded call.
void closeFirstCall(FirstCallState& s) {
    firstCallClosingSection(s);
    if (s.passNow) {
        passAtOnce();
        return;
    }
    firstCallLastRules(s);
    recordFirstCall(s);
}

}  // namespace

void bidFirstCall(std::int32_t& stoppedSuits) {
    const AGlobal& g = sharedGlobal();
    FirstCallState s{stoppedSuits};
    loadEntryValues(s);

    // The restart after a redouble comes first.
    if (g.auctionFlagA) {
        firstCallRestartRules(s);
        if (s.done) return;
        if (s.passNow) {
            passAtOnce();
            return;
        }
        if (s.decided) {
            closeFirstCall(s);
            return;
        }
    }

    // The slam openings, then the early competitive rules: a call they made ends the call,
    // and so does their pass.
    firstCallSlamAndMichaelsRules(s);
    if (s.done) return;
    if (s.passNow) {
        passAtOnce();
        return;
    }
    if (s.decided) {
        closeFirstCall(s);
        return;
    }

    // The competitive branch over the opponents' bid ends, when nothing decides, in a pass,
    // unless a rule tried its call without result: then the opening block decides.
    // Our side has not bid, so any bid on record is theirs (the user's bids reach the strain
    // record and the current call before the side's last-bid record).
    const bool opponentsHaveBid =
        s.theirBidStrain != kUnset || s.theirStrain != kUnset || isLevelChar(g.callLevel);
    if (opponentsHaveBid) {
        firstCallOverTheirBid(s);
        if (s.callMade) return;
        if (s.decided) {
            closeFirstCall(s);
            return;
        }
        if (s.passNow || !s.openingBlockNext) {
            passAtOnce();
            return;
        }
    }

    // Without a bid of theirs: the re-entry calls and the gambling 3NT, then the doubles of
    // high contracts.
    if (!opponentsHaveBid) {
        firstCallReentryRules(s);
        firstCallHighContractDoubles(s);
        if (s.passNow) {
            passAtOnce();
            return;
        }
        if (s.decided) {
            closeFirstCall(s);
            return;
        }
    }

    // The opening block.
    strongAndNotrumpOpenings(s);
    strongTwosAndGamePreempts(s);
    threeLevelPreemptsAndNotrump(s);
    const bool skipMainOpenings = longSuitPreempts(s);
    if (!skipMainOpenings) mainOpenings(s);
    weakTwosAndWeakNotrump(s);
    ruleOfTwentyOpenings(s);
    if (s.passNow) {
        passAtOnce();
        return;
    }

    closeFirstCall(s);
}
