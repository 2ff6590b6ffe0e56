#include "engine/bidding/user_calls/user_call_tests.h"

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/user_calls/user_call_terms.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

namespace {

using Call = UserCallRecord;

Call lastBid() {
    const CallChars bid = ourLastBidCopy();
    return {bid[kCallLevel], bid[kCallStrain], bid[kCallLetter]};
}

Call previousBid() {
    const AGlobal& g = sharedGlobal();
    return {g.contractCall[kCallLevel], g.contractCall[kCallStrain], g.contractCall[kCallLetter]};
}

bool is(const Call& call, char level, char strain) {
    return call.level == level && call.strain == strain;
}

// A strain letter at or below diamonds: a minor, or no strain at all.
bool minorOrNone(char strain) {
    return strain <= kDiamondLetter;
}

// An ace ask of North-South is running, or the user's six-level minor after one waits for its
// alert: no call is read as a cue bid.
bool slamAskInProgress() {
    const AGlobal& g = sharedGlobal();
    const char asker = g.alertAskerLetters[2];
    return asker == 'S' || asker == 'N' || ourSlamAskState() != kUnset;
}

// A Gerber conversation: 4C after our notrump (saved call A), or after saved call D in notrump.
bool inGerberSequence() {
    if (!ourConvention("myGerberF")) return false;
    const Call a = readUserCallRecord(ourSavedCallA);
    const Call d = readUserCallRecord(ourSavedCallD);
    const Call e = readUserCallRecord(ourSavedCallE);
    return (is(d, '4', kClubLetter) && a.strain == kNotrumpLetter) ||
           (d.strain == kNotrumpLetter && is(e, '4', kClubLetter));
}

// The first-round control of the suit has been shown by a cue bid; false for no suit.
bool controlShown(char strain) {
    return isSuitLetter(strain) && suitControlFlagByLetter(strain) == 0;
}

}  // namespace

bool minorFitWithPartnersMajor() {
    const AGlobal& g = sharedGlobal();
    const Call lb = lastBid();
    const Call a = readUserCallRecord(ourSavedCallA);
    const Call d = readUserCallRecord(ourSavedCallD);
    const char agreed = ourHighestSuitBid();
    if (!minorOrNone(lb.strain) || !isMajorLetter(a.strain)) return false;
    // Back to the minor partner raised.
    if (lb.strain == agreed && d.strain == lb.strain) return true;
    // The user supports partner's major at our fifth call, after our one-level minor.
    return lb.level == '1' && agreed != kNoStrain && agreed < a.strain && d.strain != lb.strain &&
           g.userCallStrain == a.strain && g.callLevel <= '3' && ourSeatMark() == kUnset &&
           ourStage() == 5;
}

bool savedCallAIsOneNotrump() {
    return !madeJumpShift() && ourSavedCallA(kCallLevel) == '1' &&
           ourSavedCallA(kCallStrain) == kNotrumpLetter;
}

bool userBidsFourthSuit() {
    const char u = sharedGlobal().userCallStrain;
    const char l = lastBid().strain;
    const char a = ourSavedCallA(kCallStrain);
    const char d = ourSavedCallD(kCallStrain);
    if (u == kUnset) return false;
    for (const char strain : {u, l, a, d}) {
        if (strain == kNotrumpLetter) return false;
    }
    return u != l && u != a && u != d && l != a && l != d && a != d;
}

bool isMinimumBidOverOpponent() {
    const AGlobal& g = sharedGlobal();
    const Call c = previousBid();
    return c.by != 'S' && c.by != 'N' && c.strain > g.userCallStrain &&
           g.userCallLevel == levelsAbove(c.level, 1);
}

bool userJumpAfterThreeNotrump() {
    const AGlobal& g = sharedGlobal();
    const Call a = readUserCallRecord(ourSavedCallA);
    return is(lastBid(), '3', kNotrumpLetter) && a.strain != kNotrumpLetter &&
           a.level == g.contractCall[kCallLevel] && g.userCallLevel == levelsAbove(a.level, 2);
}

bool invertedMinorKeyCardAsk() {
    const Call d = readUserCallRecord(ourSavedCallD);
    const char agreed = ourHighestSuitBid();
    const bool raisedToFour = d.level == '4' && d.strain == agreed;
    const bool otherAtTwo = d.level == '2' && d.strain != agreed;
    return ourConvention("myRKCF") && ourConvention("myZelInvMinorR") &&
           theirLastBid(kCallLevel) == kUnset && ourSavedCallA(kCallLevel) == '2' &&
           minorOrNone(lastBid().strain) && minorOrNone(agreed) && (raisedToFour || otherAtTwo) &&
           ourSideMadeJumpBid();
}

bool userCallIsCueBid() {
    const AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const Call a = readUserCallRecord(ourSavedCallA);
    const Call d = readUserCallRecord(ourSavedCallD);
    const Call e = readUserCallRecord(ourSavedCallE);
    const Call lb = lastBid();
    // 1. Gerber's 4C is an ask.
    if (inGerberSequence()) return false;
    // 2. At our sixth call, South's first suit again after saved call E in it.
    if (ourStage() == 6 && e.strain == u && a.strain == u && a.by == 'S') return false;
    // 3. No cue bid while an ace ask runs.
    if (slamAskInProgress()) return false;
    // 4. South's first suit again, two levels over it, after partner's new suit.
    if (u == a.strain && g.contractCall[kCallStrain] != kNotrumpLetter &&
        !ourSideMadeTwoOverOne() && a.strain != lb.strain && u != kNoStrain &&
        g.userCallLevel == levelsAbove(a.level, 2) && g.auctionCharD != 'S') {
        return true;
    }
    // 5. A new strain after our side jumped in one suit (saved call A two levels over our last
    // bid, or saved call D two levels over saved call A, in the same suit).
    if (u != a.strain && u != kNoStrain) {
        const bool jumpOverLastBid = levelsAbove(lb.level, 2) == a.level && lb.strain == a.strain;
        const bool jumpOverSavedA = levelsAbove(a.level, 2) == d.level && a.strain == d.strain;
        if (jumpOverLastBid || jumpOverSavedA) return true;
    }
    // 6. After our suit was repeated (saved calls D and E): a suit whose control is shown.
    if (u != e.strain && u != kNoStrain && d.strain == e.strain) return controlShown(u);
    // 7. The opponents' suit.
    return u != kUnset && u == theirLastBidStrain();
}

bool userNewSuitIsCueBid() {
    const AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const char agreed = ourHighestSuitBid();
    const Call lb = lastBid();
    // 1. No cue bid while an ace ask runs.
    if (slamAskInProgress()) return false;
    // 2. Nor in a Gerber conversation.
    if (inGerberSequence()) return false;
    // 3. Without an agreed suit nothing is a cue bid; after our take-out start with the agreed
    // suit below our last bid, a return to our last bid's suit is natural.
    if (agreed == kNoStrain) return false;
    if (ourStrongOpeningMark() && agreed != lb.strain && ourSavedCallD(kCallStrain) == agreed &&
        agreed < lb.strain && agreed < u && u == lb.strain) {
        return false;
    }
    // 4. A new suit above the two level, not the agreed suit or notrump, and no jump: a cue
    // bid; but not our last bid's suit repeated below the five level over the agreed suit.
    if (g.callLevel > '2' && u != agreed && u != kNotrumpLetter &&
        g.userCallLevel != levelsAbove(g.contractCall[kCallLevel], 2) && g.doublerLetter != 'S') {
        const bool backToOurSuit = agreed < u && agreed == g.contractCall[kCallStrain] &&
                                   u == lb.strain && g.callLevel < '5';
        return !backToOurSuit;
    }
    // 5. Anything else.
    return false;
}

bool recogniseReverse() {
    AGlobal& g = sharedGlobal();
    if (g.userCallLevel == kUnset) return false;
    const char u = g.userCallStrain;
    const char ours = lastBid().strain;
    const Call c = previousBid();
    const char theirs = theirLastBidStrain();
    const bool theyBid = theirs != kUnset;
    bool reverse = false;
    if (u == theirs) {
        // 1. A bid in the opponents' suit: forcing, its meaning for the manual.
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideGameForcing(1);
    } else if (ours < u && g.callLevel == '2') {
        // 2. A higher suit than our last bid at the two level is a reverse, unless the auction
        // already forced or partner's bid makes it a simple new suit.
        const bool aboveOurs = ours < c.strain || (!theyBid && c.level == '2');
        const bool notOverTheirOneLevel = theirs != c.strain || c.level == '1';
        const bool partnersJumpShift = c.by == 'N' && c.strain > ours && partnerMadeJumpShift();
        const bool afterOwnJumpShift = c.by == 'N' && c.level == '1' && madeJumpShift();
        if (aboveOurs && ours != kUnset && ours != u && notOverTheirOneLevel &&
            ours != kNotrumpLetter && !partnersJumpShift && !ourSideMadeTwoOverOne() &&
            !afterOwnJumpShift) {
            raiseAlert(g.alertReverse, kAlertReverseBid);
            reverse = true;
        }
    }
    // 3. Over partner's two-level new suit in competition, or over partner's one-level bid
    // after South's jump shift, the higher suit is no reverse.
    if (c.by == 'N' && u > c.strain) {
        const bool overPartnersTwoLevelSuit = c.strain > ours && theyBid && c.level == '2';
        const bool afterJumpShift =
            !theyBid && c.level == '1' && u > ours && u != kSpadeLetter && madeJumpShift();
        if (overPartnersTwoLevelSuit || afterJumpShift) {
            g.callAlertFlags[kAlertReverseBid] = 0;
            return false;
        }
    }
    // 4. Over an opponent's two-level bid, a suit above theirs and above our last bid, when
    // ours ranks at or above theirs.
    if (c.by != 'N' && c.by != 'S' && c.by != kDoubledMark && u > c.strain && theyBid &&
        c.level == '2' && ours < u && ours >= c.strain) {
        raiseAlert(g.alertReverse, kAlertReverseBid);
        return true;
    }
    // 5. As found.
    return reverse;
}

void recordUserSplinter() {
    setOurSideGameForcing(1);
    recordUserSplinterRaising(lastBid().strain);
}

void recordUserSplinterRaising(char raiseStrain) {
    AGlobal& g = sharedGlobal();
    g.auctionLetters[3] = g.actingLetter;
    g.auctionLetters[4] = g.userCallStrain;
    raiseAlert(g.alertSplintB, kAlertSplinterBid);
    raiseOurHighestSuitBid(raiseStrain);
}

void recordUserCueBid(char agreedSuit) {
    setSideCueBidMade();
    if (isSuitLetter(agreedSuit) && workRank(strainIndex(agreedSuit), 1) == kAce) {
        clearSuitControlFlag(agreedSuit);
    }
    clearSuitControlFlag(sharedGlobal().userCallStrain);
}
