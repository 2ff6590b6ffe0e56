// The side's first call, first half: the user's pass, our seat mark, unusual and natural
// notrump, two-level openings, the balancing seat, the unusual 2NT and jump shifts, and the
// side's records of the bid (Rules 1 to 11). Overcalls, the defences to their 1NT and the cue
// bids (Rules 12 to 16) are in user_first_call_overcalls.cpp.
#include "engine/bidding/user_calls/user_first_call.h"

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/user_calls/user_call_terms.h"
#include "engine/bidding/user_calls/user_first_call_rules.h"
#include "engine/bidding/user_calls/user_jump_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

FirstCallTerms readTerms(const UserCallSnapshot& s) {
    return {sharedGlobal().contractCall, s.ourLastBid, s.theirLastBid,
            readCallChars(theirSavedCallA), s.recordedCall};
}

void raiseUnusualNotrump() {
    AGlobal& g = sharedGlobal();
    raiseAlert(g.alertUnusualNT, kAlertUnusualNotrump);
}

// Rule 1. South's pass. Passing partner's redouble of their take-out double starts the side's
// stage counter again; a pass when the side's last bid is not South's own makes South a passed
// hand; South has passed in any case.
void passMarks(const FirstCallTerms& t) {
    AGlobal& g = sharedGlobal();
    if (g.auctionFlagA && g.redoublerLetter == partnerLetter() && theirSideBidFlag()) {
        resetOurStage();
    }
    if (byOf(t.lastBid) != g.actingLetter) markPassedHand();
    markSeatPassed();
}

// Rule 2. Our seat mark after an opponent's bid: South is the side that came in over them.
void seatMarkOverTheirBid(const FirstCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char level = g.userCallLevel;
    const bool notrump = g.userCallStrain == kNotrumpLetter;
    // 2NT over their one-level bid, or notrump up to 4NT over their major when partner has
    // passed, at the Advanced level.
    const bool overTheirMajor =
        notrump && level <= '4' && isMajorLetter(theirHighestSuitBid()) && partnerIsPassedHand();
    if (levelOf(t.theirs) == '1' && g.levelAdvanced &&
        (userBidIs('2', kNotrumpLetter) || overTheirMajor)) {
        recordOurSeatMark();
        return;
    }
    // 4NT over their three-level major after a pre-empt is for the minors.
    if (levelOf(t.theirs) == '3' && notrump && level >= '3' && isSetLetter(g.overcallMark) &&
        level == '4' && isMajorLetter(strainOf(t.theirs))) {
        raiseUnusualNotrump();
        return;
    }
    // Any other bid over theirs, while they hold no seat mark of their own.
    if (isLevelChar(levelOf(t.theirs)) && !g.auctionFlagA && !g.auctionFlagG &&
        theirSeatMark() == kUnset) {
        recordOurSeatMark();
    }
}

// Rule 3. Unusual notrump: the notrump bids that show the two lowest unbid suits. Answers true
// when the bid is one (Rule 4 is then passed over).
bool unusualNotrump(const FirstCallTerms& t) {
    const AGlobal& g = sharedGlobal();
    if (g.userCallStrain != kNotrumpLetter) return false;
    const bool advanced = g.levelAdvanced != 0;
    const char level = g.userCallLevel;
    const bool ourMark = ourSeatMark() == g.actingLetter;
    const bool theirMajor = isMajorLetter(theirHighestSuitBid());
    const char theirAStrain = strainOf(t.theirA);
    const char contractLevel = levelOf(t.contract);
    // Three-level notrump or higher after our overcall: over a splinter, or at the level of
    // their saved call in their major.
    const bool highAfterOvercall =
        advanced && level >= '3' && ourMark &&
        (isSetLetter(g.auctionLetters[3]) ||
         (theirMajor && levelOf(t.theirA) >= '3' && levelOf(t.theirA) == level));
    // 3NT over their 2NT, their one bidder on South's right.
    const bool threeOverTheirTwo = advanced && userBidIs('3', kNotrumpLetter) && ourMark &&
                                   callIs(t.theirs, '2', kNotrumpLetter) &&
                                   byOf(t.theirA) == kUnset && lastOpponentBidByRho();
    // 1NT by a passed hand facing a passed partner.
    const bool passedPairOneNotrump = advanced && userBidIs('1', kNotrumpLetter) && ourMark &&
                                      isPassedHand() && partnerIsPassedHand();
    // 2NT over their strong 2C when we play weak twos; notrump over their 1NT opening.
    const bool overStrongClubOrNotrump =
        advanced && ((userBidIs('2', kNotrumpLetter) && ourConvention("myTwoWeakBidF") &&
                      callIs(t.theirs, '2', kClubLetter)) ||
                     (callIs(t.theirA, '1', kNotrumpLetter) && contractLevel == '1'));
    // 4NT over their two-level major under weak twos; 2NT over their one-level bid repeated
    // in hearts, spades or notrump at the two level.
    const bool overWeakTwo = userBidIs('4', kNotrumpLetter) && levelOf(t.theirs) == '2' &&
                             isMajorLetter(strainOf(t.theirs)) && ourConvention("myTwoWeakBidF") &&
                             (isMajorLetter(theirAStrain) || theirAStrain == kUnset) &&
                             contractLevel < '4';
    const bool overRepeatedBid = userBidIs('2', kNotrumpLetter) && levelOf(t.theirs) == '1' &&
                                 theirAStrain == strainOf(t.theirs) &&
                                 (isMajorLetter(theirAStrain) || theirAStrain == kNotrumpLetter) &&
                                 contractLevel == '2';
    const bool weakTwoOrRepeated = advanced && (overWeakTwo || overRepeatedBid);
    // 4NT after our overcall of their hearts, partner a passed hand.
    const bool overTheirHearts =
        !g.levelBasic && userBidIs('4', kNotrumpLetter) && strainOf(t.theirs) == kHeartLetter &&
        theirAStrain == kHeartLetter && contractLevel < '4' && ourMark && partnerIsPassedHand();
    if (!highAfterOvercall && !threeOverTheirTwo && !passedPairOneNotrump &&
        !overStrongClubOrNotrump && !weakTwoOrRepeated && !overTheirHearts) {
        return false;
    }
    raiseUnusualNotrump();
    return true;
}

// Rule 4. A natural notrump bid by an unpassed South over a suit: 3NT over their three-level
// bid marks our seat; any other makes the auction a notrump auction, except South's bid after
// South's own redouble over partner's bid.
void naturalNotrump(const FirstCallTerms& t) {
    const AGlobal& g = sharedGlobal();
    if (g.userCallStrain != kNotrumpLetter || isPassedHand() ||
        strainOf(t.contract) == kNotrumpLetter) {
        return;
    }
    if (byOf(t.contract) != kDoubledMark && levelOf(t.theirs) == '3' &&
        levelOf(t.contract) == '3' && theirSeatMark() == kUnset) {
        recordOurSeatMark();
        return;
    }
    if (g.auctionFlagA && g.actingLetter == g.redoublerLetter &&
        byOf(t.lastBid) == partnerLetter()) {
        return;
    }
    setOurSideFlagC();
}

// Rule 5. South opens at the two level, the opponents silent: Acol strong twos, weak twos (with
// the strong 2C or Benjamin's 2D), or strong twos throughout.
void twoLevelOpening(const FirstCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    if (g.bidButtonsUsedMark || g.auctionFlagA || g.userCallLevel != '2' || !isSuitLetter(u) ||
        strainOf(t.theirs) != kUnset) {
        return;
    }
    // Acol: two of a suit other than clubs is a strong two.
    if (u != kClubLetter && ourConvention("myACOLF") && !ourConvention("myBenjF")) {
        setOurStrongOpeningMark();
        setOurSideFlagB();
        raiseAlert(g.alert2OpGameF, kAlertStrongTwoOpening);
        return;
    }
    // Weak twos: the first alert that applies, then the opponents' side notes our two-bid.
    if (ourConvention("myTwoWeakBidF")) {
        const bool weakTwo = isMajorLetter(u) || (u == kDiamondLetter && !ourConvention("myACOLF"));
        if (g.alert2OpGameF && ourConvention("myBenjF") && u == kDiamondLetter) {
            g.callAlertFlags[kAlertTwoDiamondGameForce] = 1;
        } else if (g.alertWk2Open && weakTwo) {
            g.callAlertFlags[kAlertWeakTwoOpening] = 1;
        } else if (g.alert2OpGameF && u == kClubLetter) {
            g.callAlertFlags[kAlertTwoClubGameForce] = 1;
        }
        setSideMarkAtFirstCall();
        return;
    }
    // Strong twos: game forcing.
    setOurSideGameForcing(1);
    setOurStrongOpeningMark();
    raiseAlert(g.alert2OpGameF, kAlertStrongTwoOpening);
}

// Rule 6. South in the balancing seat.
void balancingSeat(const FirstCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    const char contractLevel = levelOf(t.contract);
    // Their low bid passed round to South, partner a passed hand, and not East's bid.
    const bool lowContract =
        contractLevel == '1' ||
        (contractLevel == '2' && strainOf(t.contract) != kClubLetter && ourSideFlagF());
    if (lowContract && rhoIsPassedHand() && partnerIsPassedHand() &&
        namesStrain(theirLastBidStrain()) && byOf(t.contract) != 'E') {
        g.auctionCharC = me;
        return;
    }
    // The auction records show South behind their only bidder: a bid, or a pass after South's
    // own redouble.
    if (!g.levelBasic && g.callLevel < '3' && compareAuctionRecords() &&
        (userBids() || (userPasses() && g.doublerLetter == me && g.doubleCallMark))) {
        g.auctionCharC = me;
        return;
    }
    // Their bid, the side without a bid, and East's one pass since South's last call.
    if (isLevelChar(levelOf(t.theirs)) && byOf(t.lastBid) == kUnset && g.callLevel < '3' &&
        g.eastPassCount == 1 && rhoPassedSinceMyBid() && !partnerRhoPassedSinceBid()) {
        g.auctionCharC = me;
    }
}

// Rule 7. 2NT over their one-level suit is the unusual notrump (so is 1NT by a passed pair over
// their major); otherwise a jump in a new strain over their bid is a jump shift.
void unusualTwoNotrumpOrJumpShift(const FirstCallTerms& t) {
    const AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    const char lastLevel = levelOf(t.lastCall);
    const bool passedPairOneNotrump = lastLevel == '1' && isMajorLetter(strainOf(t.theirs)) &&
                                      partnerIsPassedHand() && isPassedHand() &&
                                      g.auctionCharC != '0';
    if (g.levelAdvanced && me != g.redoublerLetter && me != g.auctionCharC &&
        levelOf(t.contract) == '1' && isSuitLetter(strainOf(t.contract)) && !ourSideFlagF() &&
        strainOf(t.lastCall) == kNotrumpLetter && (lastLevel == '2' || passedPairOneNotrump)) {
        raiseUnusualNotrump();
        clearOurSideFlagC();
        return;
    }
    // The jump test goes before the last term: it also notes a weak jump overcall.
    if (isSetLetter(strainOf(t.theirs)) && isLevelChar(g.userCallLevel) &&
        strainOf(t.contract) != kNotrumpLetter && userBidIsJumpOver(1) &&
        strainOf(t.lastBid) != kNotrumpLetter) {
        setJumpShift(g.userCallStrain);
    }
}

// Rule 9. Five of their four-level major: a bid for the manual, the side's bid-rule mark set.
void cueBidAtTheFourLevel(const FirstCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    if (isMajorLetter(u) && u == strainOf(t.theirs) && levelOf(t.theirs) == '4' &&
        theirSeatMark() == kUnset) {
        g.auctionFlagD = 1;
        copyBidFlagToOurSide();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
    }
}

// Rule 10. The bid becomes the side's last bid, South the last caller. After a redouble
// (auctionFlagA) the redouble's marks are settled first: the bid is saved call D, or, when
// South redoubled at the side's first call over their take-out double, the side's bid and
// the contract, or else South bids from the balancing seat.
void recordTheBid(const FirstCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    if (!g.auctionFlagA) {
        recordOurLastBid();
        g.lastCallerLetter = me;
        return;
    }
    g.auctionFlagA = 0;
    g.auctionCharsA = t.lastBid;
    g.auctionFlagD = 0;
    if (!rhoPassCountPositive() || byOf(t.contract) != 'W') {
        saveCallD();
        return;
    }
    if (me == g.redoublerLetter && ourStage() == 1 && theirSideBidFlag()) {
        recordContractAsSideBid();
        saveContract();
        return;
    }
    g.auctionCharC = me;
    recordOurLastBid();
}

// Rule 11. South bids after three passed hands: the balancing seat, unless the bid is 1NT.
void afterThreePassedHands() {
    AGlobal& g = sharedGlobal();
    g.allowNewHand = 0;
    const bool oneNotrump = g.newBidLevel == '1' && g.newBidStrain == kNotrumpLetter;
    if (lhoIsPassedHand() && rhoIsPassedHand() && partnerIsPassedHand() && !oneNotrump) {
        g.auctionCharC = g.actingLetter;
        g.balancingSeatLetter = g.actingLetter;
    }
}

}  // namespace

bool interpretSideFirstCall(const UserCallSnapshot& s) {
    const FirstCallTerms t = readTerms(s);
    // Rule 1.
    if (userPasses()) passMarks(t);
    // Rules 2 to 5 read a bid.
    if (userBids()) {
        seatMarkOverTheirBid(t);
        if (!unusualNotrump(t)) naturalNotrump(t);
        twoLevelOpening(t);
    }
    balancingSeat(t);
    unusualTwoNotrumpOrJumpShift(t);
    // Rule 8. A pass, a double or a redouble ends the reading here.
    if (!userBids()) return false;
    cueBidAtTheFourLevel(t);
    recordTheBid(t);
    afterThreePassedHands();
    firstCallOvercallRules(t);
    return false;
}
