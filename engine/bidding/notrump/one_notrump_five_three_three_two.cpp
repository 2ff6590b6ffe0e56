// The answer to partner's 1NT with a 5-3-3-2 hand at the Intermediate and Advanced levels:
// the strong continuations after partner answered our transfer, notrump slams, partner's
// doubled two-level contract, and the balanced natural responses (notrump raises, Stayman, two
// and three of the five-card suit).
#include <cstdint>

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/one_notrump_response_groups.h"
#include "engine/bidding/notrump/one_notrump_response_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/resets.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"

namespace {

using Resume = NotrumpResponseResume;

// The family's call in progress: the strain and level it has written, or an outcome that ends
// the family at once.
struct FamilyCall {
    char strain = kNoStrain;
    Resume resume = Resume::NextGroup;
    bool ended = false;  // a pass decided, a call made, or a hand handed on
};

void setCall(FamilyCall& call, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    call.strain = strain;
}

void endWithPass(OneNotrumpResponseContext& ctx, FamilyCall& call) {
    ctx.pass();
    call.ended = true;
}

void endWith(FamilyCall& call, Resume resume) {
    call.resume = resume;
    call.ended = true;
}

// A bid made here, after our saved call E.
void makeHere(OneNotrumpResponseContext& ctx, FamilyCall& call, char level, char strain) {
    bidAfterSavingCallE(ctx, level, strain);
    endWith(call, Resume::CallMade);
}

// The first suit our side has not named (clubs, skipped when the long suit is diamonds, then
// diamonds, hearts, spades); 'b' when each is named.
char firstSuitWeHaveNotNamed(const OneNotrumpResponseContext& ctx) {
    markSuitsBidBySide();
    const AGlobal& g = sharedGlobal();
    for (char strain : {kClubLetter, kDiamondLetter, kHeartLetter, kSpadeLetter}) {
        if (strain == kClubLetter && ctx.longestStrain == kDiamondLetter) continue;
        if (!g.suitBidInAuction[suitIndexSHDC(strainIndex(strain))]) return strain;
    }
    return kNoStrain;
}

// 5. Partner's two-level contract doubled after partner's lead-directing mark.
void partnersDoubledTwoLevelContract(OneNotrumpResponseContext& ctx, FamilyCall& call) {
    const AGlobal& g = sharedGlobal();
    const char theirs = ctx.theirStrain;
    const char longest = ctx.longestStrain;
    // a. Too weak, or no suit of theirs: pass.
    if (ourRangeBelow(g.bidderPoints, 13, 10, 9) || !isSuitLetter(theirs)) {
        endWithPass(ctx, call);
        return;
    }
    // b. Short in their suit with a good long suit: four of it.
    if (lengthOf(theirs) <= 2 && ((cardOf(longest, 1) >= kQueen && cardOf(longest, 2) >= kTen) ||
                                  (ctx.longestSuitLength >= 6 && cardOf(longest, 2) >= kJack))) {
        setCall(call, '4', longest);
        setOurJumpBid();
        return;
    }
    const bool values = ourRangeAtLeast(g.bidderHcp, 13, 10, 9);
    const Suit theirSuit = strainIndex(theirs);
    // c. Their suit or ours unstopped, no void: 3NT.
    if (values && !hasVoid() && (!suitStopper(theirSuit) || !suitStopper(ctx.longestSuit))) {
        makeHere(ctx, call, '3', kNotrumpLetter);
        return;
    }
    // d. Their suit stopped and no shortness: 3NT as a jump.
    if (values && suitStopper(theirSuit) && !voidOrSingleton()) {
        setJumpShift(kNotrumpLetter);
        makeHere(ctx, call, '3', kNotrumpLetter);
        return;
    }
    // e. Otherwise pass.
    endWithPass(ctx, call);
}

// 7e. Two of the five-card suit at the one or two level, or the notrump and Stayman choices
// with a minor.
void twoOfTheSuit(OneNotrumpResponseContext& ctx, FamilyCall& call) {
    AGlobal& g = sharedGlobal();
    const char five = ctx.longestStrain;
    const bool jtb = ourConvention("myJTBF");
    setCall(call, '2', five);
    if (isMinorLetter(five) && ourRangeAtLeast(g.bidderPoints, 11, 8, 7) && g.callLevel < '3' &&
        !g.auctionFlagD) {
        const bool gameValues = ourRangeAtLeast(g.bidderPoints, 13, 10, 9);
        if (g.levelAdvanced && !ourSeatMarkIsPartner() && !fourCardMajor() &&
            namesStrain(ctx.theirStrain) && gameValues) {
            setCall(call, '3', kNotrumpLetter);
            g.callAlertFlags[kAlertJumpShift] = 0;
            return;
        }
        if (jtb && !ourConvention("myMajOnly")) {
            if (ctx.longestSuitLength >= 6) return endWith(call, Resume::TransferGroup);
            if (gameValues) {
                setCall(call, '3', kNotrumpLetter);
                g.callAlertFlags[kAlertJumpShift] = 0;
                return;
            }
            if (ourRangeAtLeast(g.bidderPoints, 11, 8, 7) &&
                ourRangeBelow(g.bidderPoints, 13, 10, 9)) {
                markSideUsedStayman();
                setCall(call, '2', kClubLetter);
                raiseAlert(g.alertConsultM, kAlertConsultManual);
                return;
            }
            return endWith(call, Resume::TransferGroup);
        }
        const bool threeNotrump = g.bidderHcp >= 13 ||
                                  (ourConvention("myT15_17") && g.bidderPoints >= 10) ||
                                  (ourConvention("myT16_18") && g.bidderPoints >= 9);
        setCall(call, threeNotrump ? '3' : '2', kNotrumpLetter);
        return;
    }
    if (jtb) return;
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const bool staymanMajor =
        (spades >= 4 && spades <= 6) || (spades < 4 && hearts >= 4 && hearts <= 6);
    if (ourRangeAtLeast(g.bidderPoints, 11, 8, 7) && staymanMajor) {
        markSideUsedStayman();
        setCall(call, '2', kClubLetter);
        return;
    }
    if (fourCardMajor()) endWith(call, Resume::LaterGroups);
}

// 7. The balanced natural responses.
void balancedResponses(OneNotrumpResponseContext& ctx, FamilyCall& call) {
    AGlobal& g = sharedGlobal();
    const char five = ctx.longestStrain;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const bool jtb = ourConvention("myJTBF");
    const bool majorsOnly = ourConvention("myMajOnly");
    // Advanced, after partner answered our transfer into diamonds: 3NT.
    if (g.levelAdvanced && g.auctionFlagB && jtb && !majorsOnly && !g.auctionFlagD &&
        ctx.ourHighestSuit == kDiamondLetter && ourRangeAtLeast(hcp, 13, 10, 9) &&
        !voidOrSingleton()) {
        return setCall(call, '3', kNotrumpLetter);
    }
    const bool oneLevel = g.callLevel == '1';
    // a. A five-card minor and invitational-plus values: 3NT.
    if (oneLevel && ourRangeAtLeast(hcp, 14, 10, 9) && ourRangeBelow(hcp, 16, 12, 11) &&
        isMinorLetter(five)) {
        return setCall(call, '3', kNotrumpLetter);
    }
    // b. A five-card minor and game values below slam: 3NT.
    if (oneLevel && ourRangeAtLeast(hcp, 14, 11, 10) && ourRangeBelow(hcp, 20, 17, 16) &&
        isMinorLetter(five) && isBalanced()) {
        return setCall(call, '3', kNotrumpLetter);
    }
    // c. Slam values: 7NT or 6NT.
    if (oneLevel && ourRangeAtLeast(points, 20, 17, 16) && isBalanced()) {
        return setCall(call, ourRangeAtLeast(points, 23, 20, 19) ? '7' : '6', kNotrumpLetter);
    }
    // d. Three of the five-card suit with game values.
    if ((g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < five)) &&
        ourRangeAtLeast(points, 14, 11, 10)) {
        setCall(call, '3', five);
        if (!g.auctionFlagB && g.callStrain != kNotrumpLetter && g.callLevel < '3') {
            setJumpShift(five);
        }
        return;
    }
    // e. Two of the five-card suit over partner's notrump, or over their strain.
    if (oneLevel ||
        (g.callLevel < '3' &&
         (partnersCurrentCall() || (currentCallByOpponent() && namesStrain(ctx.theirStrain))))) {
        return twoOfTheSuit(ctx, call);
    }
    // f. Advanced, unopposed: the transfers.
    if (g.levelAdvanced && points >= 8 && !g.auctionFlagB && jtb &&
        (isMajorLetter(five) || !majorsOnly) && !g.auctionFlagD && ctx.theirBidLevel == kUnset) {
        clearJumpShiftFlags();
        g.callAlertFlags[kAlertJumpShift] = 0;
        return endWith(call, Resume::TransferGroup);
    }
    // g. Their suit stopped (or their clubs): notrump.
    if (namesStrain(ctx.theirStrain) &&
        (checkTheirTransferOrBrozel(true) || ctx.theirStrain == kClubLetter)) {
        return setCall(call, '1', kNotrumpLetter);
    }
    // h. Advanced, after partner answered our transfer: notrump, or a pass when weak.
    if (g.levelAdvanced && !g.auctionFlagG && g.callLevel < '3' && g.auctionFlagB && jtb &&
        !g.auctionFlagD) {
        if (ourRangeAtLeast(points, 11, 8, 7)) {
            const bool jump = ourRangeAtLeast(points, 14, 11, 10);
            setCall(call, jump ? '3' : '2', kNotrumpLetter);
            if (jump) setJumpShift(kNotrumpLetter);
            return;
        }
        if (ourRangeBelow(points, 13, 10, 9)) return endWithPass(ctx, call);
    }
    // i. A five-card minor after partner answered our transfer: 3NT.
    if (ourRangeAtLeast(hcp, 11, 8, 7) && g.callLevel < '4' && g.auctionFlagB && !g.auctionFlagD &&
        isMinorLetter(five) && !voidOrSingleton()) {
        setCall(call, '3', kNotrumpLetter);
    }
}

// Rules 2 to 7 of the family, in order; the first that writes a call or ends the family wins.
void familyRules(OneNotrumpResponseContext& ctx, FamilyCall& call) {
    AGlobal& g = sharedGlobal();
    const bool unopposed = ctx.theirBidLevel == kUnset;
    const bool jtb = ourConvention("myJTBF");
    const bool majorsOnly = ourConvention("myMajOnly");
    // 2. Advanced, strong hands.
    if (g.levelAdvanced) {
        // a. After partner answered our transfer: the forcing continuation.
        if (ourRangeAtLeast(g.bidderPoints, 20, 17, 16) && g.auctionFlagB && jtb &&
            !g.auctionFlagD && unopposed && !slamAskUnsafe()) {
            call.strain = chooseForcingContinuation(ctx);
            return;
        }
        // b. Otherwise slam values: the ace ask, made at once.
        if (ourRangeAtLeast(g.bidderHcp, 22, 19, 18) && !g.auctionFlagD && unopposed &&
            !slamAskUnsafe()) {
            suspendConventionSwitches();
            askForAcesFourNotrump(ctx.decided, ctx.strain);
            clearOurSideFlagC();
            saveCallE();
            makeCall(ctx.strain);
            return endWith(call, Resume::CallMade);
        }
    }
    // 3. A long minor and slam values: 7NT, or 6NT made at once.
    const std::int32_t aces = aceCount();
    if (g.callLevel < '3' && isMinorLetter(ctx.longestStrain) && ctx.ourHighestSuit == kNoStrain &&
        ourRangeAtLeast(g.bidderPoints, 20, 17, 16) && aces >= 1 && aces <= 3) {
        if (ourRangeAtLeast(g.bidderHcp, 25, 22, 21)) return setCall(call, '7', kNotrumpLetter);
        return makeHere(ctx, call, '6', kNotrumpLetter);
    }
    // 4. Advanced, diamonds answered and a weak hand: pass.
    if (g.levelAdvanced && g.auctionFlagB && jtb && !majorsOnly && !g.auctionFlagD &&
        ctx.ourHighestSuit == kDiamondLetter && ourRangeBelow(g.bidderHcp, 13, 10, 9)) {
        return endWithPass(ctx, call);
    }
    // 5. Partner's two-level contract doubled after partner's lead-directing mark.
    if (g.auctionFlagG && g.auctionFlagB && g.callLevel < '4' && anOpponentHasDoubled() &&
        g.contractCall[kCallLevel] == '2' && g.contractCall[kCallLetter] == partnerLetter()) {
        return partnersDoubledTwoLevelContract(ctx, call);
    }
    // 6. Transfers first: the Advanced transfer check decides.
    if (jtb && (isMajorLetter(ctx.longestStrain) || !majorsOnly) &&
        (g.callLevel == '1' || (g.callLevel == '2' && partnersCurrentCall()) ||
         (g.callLevel == '2' && currentCallByOpponent() && namesStrain(ctx.theirStrain)))) {
        return endWith(call, Resume::LateCheckSix);
    }
    // 7. The balanced responses.
    balancedResponses(ctx, call);
}

}  // namespace

// The forcing continuation after partner answered our transfer with slam values: a second
// five-card suit, 5NT or 4NT, or a new suit; always game forcing.
char chooseForcingContinuation(const OneNotrumpResponseContext& ctx) {
    AGlobal& g = sharedGlobal();
    setOurSideGameForcing(1);
    g.newBidLevel = '1';
    const char transferred = nextHigherSuitLetter();
    for (char strain : {kSpadeLetter, kHeartLetter, kClubLetter, kDiamondLetter}) {
        if (lengthOf(strain) >= 5 && strain != transferred) return strain;
    }
    const bool unopposed = ctx.theirBidLevel == kUnset;
    if (unopposed && notFour333() != 0 && !voidOrSingleton() &&
        ourRangeAtLeast(g.bidderPoints, 21, 18, 17) && stoppedSuitCount(true) >= 3 &&
        aceCount() >= 3) {
        g.newBidLevel = '5';
        setOurSideFlagB();
        return kNotrumpLetter;
    }
    if (unopposed && notFour333() != 0 && ourRangeAtLeast(g.bidderPoints, 20, 17, 16)) {
        g.newBidLevel = '4';
        return kNotrumpLetter;
    }
    return firstSuitWeHaveNotNamed(ctx);
}

NotrumpResponseResume fiveThreeThreeTwoRules(OneNotrumpResponseContext& ctx) {
    AGlobal& g = sharedGlobal();
    // 1. Entry: values and the current bid at the three level at most.
    if (!ourRangeAtLeast(g.bidderPoints, 12, 9, 8) || g.callLevel > '3') {
        return Resume::NextGroup;
    }
    FamilyCall call;
    familyRules(ctx, call);
    if (call.ended) return call.resume == Resume::NextGroup ? Resume::PostDecision : call.resume;
    // The family's end: a bid above their suit marks our strong bid; a strain decides. With no
    // bid of theirs their strain is blank and ranks below every strain, so every bid of the
    // family then carries the mark: the rule sets it on any strain above their record, bid or not.
    if (namesStrain(call.strain) && call.strain > ctx.theirStrain) setOurSideFlagB();
    if (call.strain != kNoStrain) ctx.choose(call.strain);
    return Resume::PostDecision;
}
