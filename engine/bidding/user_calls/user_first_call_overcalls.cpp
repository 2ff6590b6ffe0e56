// The side's first call, second half: jump overcalls and pre-empts, bids over their 1NT (the
// unusual 2NT and the conventional defences), three of their major, Michaels and other cue
// bids, opening pre-empts and the gambling 3NT, and the contract (Rules 12 to 16).
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/user_calls/user_call_terms.h"
#include "engine/bidding/user_calls/user_first_call_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

void raiseConsultManual() {
    AGlobal& g = sharedGlobal();
    raiseAlert(g.alertConsultM, kAlertConsultManual);
}

// A weak jump overcall: its alert, the letter of its bidder, and no jump-shift alert.
void markWeakJumpOvercall() {
    AGlobal& g = sharedGlobal();
    raiseAlert(g.alertWkJpOvercall, kAlertWeakJumpOvercall);
    g.callAlertFlags[kAlertJumpShift] = 0;
    g.weakJumpOvercallLetter() = g.actingLetter;
}

// Rule 12.5. A pre-empt: a suit bid at the three to five level over their bid below the three
// level, higher than the bid before. Four of a suit over their two-level bid after their
// two-level opening is no pre-empt unless that opening was an Acol two (2D, or a major without
// Benjamin twos); nor is 4H after our overcall and splinter over their major, with their saved
// call a three-level minor.
void preempt(const FirstCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    const char u = g.userCallStrain;
    const char level = g.userCallLevel;
    const char theirStrain = strainOf(t.theirs);
    if (!isSuitLetter(u) || level < '3' || level > '5' || levelOf(t.theirs) >= '3') return;
    if (level < levelOf(t.contract) ||
        (level == levelOf(t.contract) && u <= theirLastBidStrain())) {
        return;
    }
    const bool acolTwo =
        theirConvention("myACOLF") &&
        (isMinorLetter(theirStrain) || (!theirConvention("myBenjF") && isMajorLetter(theirStrain)));
    if (level == '4' && levelOf(t.theirs) == '2' && ourSideFlagF() && theirStrain > kClubLetter &&
        !acolTwo) {
        return;
    }
    if (userBidIs('4', kHeartLetter) && ourSeatMark() == me && isSetLetter(g.auctionLetters[3]) &&
        isMajorLetter(theirHighestSuitBid()) && isMinorLetter(strainOf(t.theirA)) &&
        isLevelChar(levelOf(t.theirA)) && levelOf(t.theirA) >= '3') {
        return;
    }
    g.overcallMark = me;
    raiseAlert(g.alertPreempt, kAlertPreemptiveBid);
    // A pre-empt is no jump shift: the mark and its alert go.
    if (madeJumpShift()) clearJumpShift();
}

// Rule 12. Overcalls by an unpassed South over their bid; the first that applies.
void overcalls(const FirstCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char theirStrain = theirLastBidStrain();
    if (isPassedHand() || !namesStrain(theirStrain)) return;
    const char me = g.actingLetter;
    const char u = g.userCallStrain;
    const char level = g.userCallLevel;
    const char contractLevel = levelOf(t.contract);
    // 12.1 Three of their one-level suit at their first bid: a jump cue bid, for the manual.
    if (g.levelAdvanced && theirSeatMark() == kUnset && theirStage() == 1 &&
        levelOf(t.theirs) == '1' && level == '3' && u == strainOf(t.theirs)) {
        recordOurSeatMark();
        setOurJumpBid();
        raiseConsultManual();
        return;
    }
    // A jump overcall over their one-level bid: two of a higher strain (2NT only below the
    // Advanced level), or three of a lower one.
    const bool twoAbove =
        level == '2' && u > theirStrain && (u != kNotrumpLetter || !g.levelAdvanced);
    const bool threeBelow = level == '3' && u < theirStrain;
    const bool jumpOvercall = contractLevel == '1' && (twoAbove || threeBelow);
    // 12.2 A weak jump overcall, South not in the balancing seat.
    if (me != g.auctionCharC && ourConvention("myweak_OvercallF") && jumpOvercall) {
        markWeakJumpOvercall();
        recordOurSeatMark();
        return;
    }
    // 12.3 A weak jump overcall of three of a suit above their first suit, over their second
    // bid at the two level, after South's jump shift.
    if (byOf(t.theirA) != kUnset && g.callAlertFlags[kAlertJumpShift] == 1 &&
        ourConvention("myweak_OvercallF") && contractLevel == '2' && level == '3' &&
        isSuitLetter(u) && u > strainOf(t.theirA)) {
        markWeakJumpOvercall();
        return;
    }
    // 12.4 An intermediate jump overcall, and any jump overcall from the balancing seat.
    if ((ourConvention("myint_OvercallF") || me == g.auctionCharC) && jumpOvercall) {
        g.callAlertFlags[kAlertJumpShift] = 0;
        raiseAlert(g.alertIntermJpOvercall, kAlertIntermediateJumpOvercall);
        recordOurSeatMark();
        return;
    }
    // 12.5 A pre-empt.
    preempt(t);
}

// The conventional defences to their 1NT in the order the rule tries them.
struct NotrumpDefence {
    std::string_view convention;
    std::size_t alert;
};
constexpr std::array<NotrumpDefence, 8> kNotrumpDefences{{
    {"myAstroF", kAlertAstro},
    {"myBeckerF", kAlertBecker},
    {"myLandyF", kAlertLandy},
    {"myCappellettiF", kAlertCappelletti},
    {"myD_O_N_TF", kAlertDont},
    {"myTransf_overF", kAlertTransfersOver1NT},
    {"myRpstraF", kAlertRipstra},
    {"myBrozelF", kAlertBrozel},
}};

// Rule 13. Bids over their 1NT; the first that applies.
void overTheirNotrump(const FirstCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const bool theirOneNotrump = callIs(t.theirs, '1', kNotrumpLetter);
    // 13.1 2NT over their 1NT is for the minors, and no notrump auction.
    if (theirOneNotrump && callIs(t.lastCall, '2', kNotrumpLetter)) {
        if (g.actingLetter != g.auctionCharC) raiseAlert(g.alertUnusualNT, kAlertUnusualNotrump);
        clearOurSideFlagC();
        return;
    }
    // 13.2 A passed pair bids the suit of their 1NT opener's partner's call after their
    // two-level call: for the manual, the side's bid-rule mark set.
    if (levelOf(t.contract) == '2' && g.auctionFlagB && theirOneNotrump &&
        theirSeatMark() == kUnset && g.userCallStrain == theirSavedCallD(kCallStrain) &&
        isPassedHand() && partnerIsPassedHand() && lastOpponentBidByLho()) {
        g.auctionFlagD = 1;
        copyBidFlagToOurSide();
        raiseConsultManual();
        return;
    }
    // 13.3 The first defence the side plays names the bid, at the Advanced level below the
    // four level. Cappelletti's bids are the two-level calls and 3C; any other bid goes on to
    // the next defence.
    if (!g.levelAdvanced || g.userCallLevel >= '4' || !theirOneNotrump ||
        theirSeatMark() != kUnset) {
        return;
    }
    for (const NotrumpDefence& defence : kNotrumpDefences) {
        if (!ourConvention(defence.convention)) continue;
        if (defence.alert == kAlertCappelletti && g.userCallLevel != '2' &&
            !userBidIs('3', kClubLetter)) {
            continue;
        }
        g.callAlertFlags[defence.alert] = 1;
        return;
    }
}

// Rule 14. Three of their one-level major by an unpassed South: for the manual. Answers true
// when it applies (Rule 15 is then passed over).
bool threeOfTheirMajor(const FirstCallTerms& t) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || !g.alertConsultM || levelOf(t.theirs) != '1' ||
        !isMajorLetter(strainOf(t.theirs)) || theirSeatMark() != kUnset || isPassedHand() ||
        !userBidIs('3', strainOf(t.theirs))) {
        return false;
    }
    g.callAlertFlags[kAlertConsultManual] = 1;
    return true;
}

// Rule 15.7. A cue bid in their suit, not a notrump rebid over their notrump, and over their
// 1C only with Acol or early in their auction.
bool isCueBidOfTheirSuit(const FirstCallTerms& t) {
    const AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    if ((u != strainOf(t.theirs) && u != theirLastBidStrain()) || theirSeatMark() != kUnset) {
        return false;
    }
    const bool theirOneNotrump = callIs(t.theirs, '1', kNotrumpLetter);
    const bool ourNotrump = strainOf(t.lastCall) == kNotrumpLetter;
    if (ourNotrump && theirOneNotrump && levelOf(t.lastCall) >= '2') return false;
    if (ourNotrump && callIs(t.theirs, '2', kNotrumpLetter) && levelOf(t.lastCall) >= '3') {
        return false;
    }
    if (g.auctionFlagD && g.auctionFlagB && theirOneNotrump) return false;
    if (callIs(t.theirs, '1', kClubLetter) && !ourConvention("myACOLF") && theirStage() >= 3) {
        return false;
    }
    return true;
}

// Rule 15. Michaels and cue bids, opening pre-empts and the gambling 3NT; the first that
// applies.
void michaelsAndCueBids(const FirstCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    const char u = g.userCallStrain;
    const char level = g.userCallLevel;
    const char theirStrain = strainOf(t.theirs);
    const char contractStrain = strainOf(t.contract);
    const bool theyUnmarked = theirSeatMark() == kUnset;
    const bool michaels = ourConvention("myMichaelsCueBF");
    const bool passed = isPassedHand();
    // A passed South over an opponent's bid, the opponents holding no seat mark.
    const bool passedOverTheirBid = isOpponentLetter(byOf(t.contract)) && passed && theyUnmarked;
    // 15.1 Two of the suit their notrump would transfer to (Michaels over their 1NT).
    if (ourConvention("myJTBF") && michaels && theirStrain == kNotrumpLetter && theyUnmarked &&
        level == '2' && u == theirTransferTargetSuit() && !passedOverTheirBid) {
        setBidderSeatLetter();
        return;
    }
    // 15.2 Michaels: South's cue bid of their suit at the two level.
    if (michaels && namesStrain(theirStrain) && u == contractStrain &&
        contractStrain != kNotrumpLetter && g.callLevel <= '2' &&
        (!passed || (passedOverTheirBid && lhoIsPassedHand() && partnerIsPassedHand()))) {
        setBidderSeatLetter();
        return;
    }
    // 15.3 Without Michaels, a cue bid at the Advanced level is a strong bid.
    if (!michaels && g.levelAdvanced && u == theirStrain) {
        if (isMajorLetter(strainOf(t.lastBid))) setOurSideGameForcing(1);
        setOurSideFlagB();
        return;
    }
    // 15.4 Three of the suit their notrump would transfer to: the side's bid-rule mark.
    if (level == '3' && u == theirTransferTargetSuit() && theirStrain == kNotrumpLetter &&
        theyUnmarked && !passed) {
        g.auctionFlagD = 1;
        copyBidFlagToOurSide();
        return;
    }
    // 15.5 A passed South's two of their major after their two suit bids: nothing to record.
    if (level == '2' && u == theirStrain && isMajorLetter(theirStrain) && passed &&
        isLevelChar(levelOf(t.theirA)) && theyUnmarked && strainOf(t.theirA) != kNotrumpLetter) {
        return;
    }
    // 15.6 Michaels at the three level over their 2D, after their two-level opening.
    if (michaels && callIs(t.theirs, '2', kDiamondLetter) && u == contractStrain &&
        contractStrain != kNotrumpLetter && g.callLevel == '3' && !passed &&
        !theirConvention("myBenjF") && ourSideFlagF()) {
        setBidderSeatLetter();
        return;
    }
    // 15.7 A cue bid in their suit: strong and game forcing, for the manual.
    if (isCueBidOfTheirSuit(t)) {
        setOurSideFlagB();
        setOurSideGameForcing(1);
        raiseConsultManual();
        return;
    }
    // 15.8 Over their 3NT when they play weak twos (a gambling 3NT): for the manual.
    if (g.alertConsultM && theirConvention("myTwoWeakBidF") && g.levelAdvanced &&
        callIs(t.theirs, '3', kNotrumpLetter) && theyUnmarked) {
        g.callAlertFlags[kAlertConsultManual] = 1;
        return;
    }
    const bool theyHaveNotBid = byOf(t.theirs) == kUnset;
    // 15.9 An opening pre-empt: three or four of a suit, or five of a minor.
    if (theyHaveNotBid && isSuitLetter(u) && level >= '3' &&
        (level <= '4' || (level == '5' && isMinorLetter(u)))) {
        raiseAlert(g.alertPreempt, kAlertPreemptiveBid);
        g.overcallMark = me;
        return;
    }
    // 15.10 The gambling 3NT opening under weak twos.
    if (ourConvention("myTwoWeakBidF") && g.levelAdvanced && theyHaveNotBid &&
        userBidIs('3', kNotrumpLetter)) {
        if (g.alertGambling3NT) g.callAlertFlags[kAlertGambling3NT] = me;
        g.gambling3NtLetter() = me;
    }
}

}  // namespace

void firstCallOvercallRules(const FirstCallTerms& t) {
    overcalls(t);
    overTheirNotrump(t);
    // Rule 14 goes straight to Rule 16.
    if (!threeOfTheirMajor(t)) michaelsAndCueBids(t);
    // Rule 16. The user's bid is the contract.
    saveContract();
}
