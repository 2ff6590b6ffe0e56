// The second call after partner's call over their bid: the advance of partner's action over
// their notrump or high bid, the raise of our four-level bid, the answers to partner's jump shift
// or 2NT, the passed hands kept quiet, the two majors after their minor, and the competitive
// notrump rules.

#include <cstdint>

#include "engine/bidding/notrump_defence/defence_to_their_notrump.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/second_call_group_terms.h"
#include "engine/bidding/responses/second_call_late_groups.h"
#include "engine/bidding/responses/second_call_late_terms.h"
#include "engine/bidding/responses/second_call_suit_rules.h"
#include "engine/bidding/responses/small_response_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"

namespace {

// A level character at or above `level`.
bool levelAtLeast(char ch, char level) {
    return isLevelChar(ch) && ch >= level;
}

// Rule 1: partner's Brozel call at the three level over their 1NT, partner marked and not a
// passed hand, is advanced by the defence's own rules.
bool brozelAdvance(const SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    return c.ourCallStrain != kNotrumpLetter && theirLastBidIsOneNotrump(c) &&
           c.ourCaller == partnerLetter() && c.ourBidLevel == '3' && !g.auctionFlagB &&
           !partnerJumpShiftOverTheirNotrump() && !partnerIsPassedHand() && theirStage() <= 2 &&
           partnerCarriesOurMark() && ourConvention("myBrozelF");
}

// Rule 2's entry: partner's action over their notrump or their high bid, to advance.
bool partnersActionToAdvance(const SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool overTheirHighBid =
        levelAtLeast(c.theirBidLevel, '3') && isLevelChar(c.theirSavedLevel);
    const bool partnersJumpOverTheirOneBid =
        c.ourCallStrain != kNotrumpLetter && c.theirBidLevel == '1' &&
        levelAtLeast(c.ourCallLevel, '3') && c.ourCaller == partnerLetter() &&
        levelAtLeast(c.ourBidLevel, '3') && !g.auctionFlagB &&
        !partnerJumpShiftOverTheirNotrump() && !partnerIsPassedHand() && theirStage() <= 2;
    return !theirHighBidUnmarked() && c.ourCallStrain != c.theirStrain &&
           g.weakJumpOvercallLetter() != partnerLetter() && !partnerJumpOvercalledAtThree() &&
           g.auctionCharC != partnerLetter() && (overTheirHighBid || partnersJumpOverTheirOneBid) &&
           partnerCarriesOurMark() && !ourLastCallIsPass(c);
}

// Rule 2's exceptions: partner's call is left to the later rules.
bool advanceSkipped(const SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    return (c.ourCallStrain != kNotrumpLetter && c.ourCallStrain < c.theirBidStrain &&
            c.theirBidLevel == '1' && c.ourCallLevel == '3' && c.ourCaller == partnerLetter() &&
            ourConvention("myint_OvercallF")) ||
           (c.theirSavedCaller != kDoubledMark && theirLastBidIsOneNotrump(c) &&
            levelAtLeast(c.theirSavedLevel, '4') && g.combinedPoints <= 9 &&
            ourConvention("myNaturalF")) ||
           (c.ourCallLevel == '3' && theirLastBidIsOneNotrump(c) && c.theirSavedCaller == kUnset &&
            ourConvention("myTransf_overF"));
}

// Rule 4: after partner's jump shift or 2NT, a long suit at game or notrump.
void answerPartnersJump(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const char longest = c.longestStrain;
    if (c.longestSuitLength >= 6 && g.combinedPoints >= 6 && longest != c.theirStrain) {
        if (isMajorLetter(longest)) {
            c.choose('4', longest);
        } else if (g.combinedPoints >= 9 && c.longestSuitLength >= 7) {
            c.choose('5', longest);
        } else if (g.bidderHcp >= 6) {
            c.choose('1', kNotrumpLetter);
        } else {
            c.noBid();
        }
    } else if (g.bidderHcp >= 5) {
        c.choose('1', kNotrumpLetter);
    } else {
        c.noBid();
    }
    g.bidDecidedFlag = 1;
}

// Partner's four clubs or four diamonds over their 3NT at the Advanced level with our weak twos,
// standing as the current call (doubled or not): the cheapest club shows hearts and the cheapest
// diamond spades. That call marks no seat, so the marked-partner entry below misses it; the
// competitive notrump rules answer it with the major it shows rather than leave partner in the
// minor.
bool partnersMinorOverTheirThreeNotrump(const SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    return g.levelAdvanced && ourConvention("myTwoWeakBidF") && c.theirBidLevel == '3' &&
           c.theirBidStrain == kNotrumpLetter &&
           c.ourCallLevel == '4' && isMinorLetter(c.ourCallStrain) &&
           c.ourCaller == partnerLetter() && g.callLevel == '4' && g.callStrain == c.ourCallStrain;
}

// Rule 9's entry: the auctions the competitive notrump rules take.
bool competitiveNotrumpAuction(const SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool ourFourNotrump = c.ourCallLevel == '4' && c.ourCallStrain == kNotrumpLetter;
    const char noted = g.auctionLetters[3];
    const bool entered =
        partnersMinorOverTheirThreeNotrump(c) ||
        (partnerCarriesOurMark() &&
         (c.ourCallLevel < '4' || levelAtLeast(c.theirBidLevel, '3') ||
          (ourFourNotrump && c.theirBidLevel == '1' && c.theirSavedLevel == '1' &&
           c.theirSavedStrain == kNotrumpLetter))) ||
        (ourFourNotrump && isSeatLetter(noted) && noted != partnerLetter() &&
         noted != g.actingLetter && theirStage() > 3) ||
        (g.auctionCharC == partnerLetter() &&
         !(c.ourCallStrain == kNotrumpLetter && c.ourCaller == kDoubledMark &&
           partnerHasDoubled()));
    if (!entered || c.passMark == 1) return false;
    if (c.ourCallLevel == '3' && c.ourCallStrain == kNotrumpLetter &&
        c.theirBidStrain == kNotrumpLetter) {
        return false;
    }
    return !(isPassedHand() && partnerIsPassedHand() && g.callLevel >= '3' &&
             g.combinedPoints < 12);
}

}  // namespace

SecondCallResume markedSeatAdvanceRules(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const SecondCallResume decidedHere = SecondCallResume::AfterOurRedouble;
    const bool notedElsewhere = g.auctionCharsA[kCallLetter] != g.actingLetter;
    const char longest = c.longestStrain;
    // 1. The Brozel advance: the defence's rules make the call, or ask for no bid.
    if (c.open() && brozelAdvance(c)) {
        defenceToTheirNotrump(c.passWanted, c.strain);
        if (!c.passWanted) return SecondCallResume::CallMade;
        c.passWanted = 0;
        c.noBid();
        return decidedHere;
    }
    // 2. The advance of partner's action: a long suit under Ripstra, else the rules for
    // partner's high-level suit bid make the call.
    if (c.open() && partnersActionToAdvance(c) && !advanceSkipped(c)) {
        if (theirLastBidIsOneNotrump(c) && !g.auctionFlagG && !isDoubledMark(c.ourCaller) &&
            theirSeatMark() == kUnset && ourConvention("myRpstraF") && c.longestSuitLength >= 7 &&
            c.ourCallLevel == '3' && longSuitTrickCount(c) >= 9 &&
            longest != strainChar(theirRecordedStrainCode()) && longest > g.callStrain) {
            c.choose('1', longest);
            c.constructiveMark = 1;
            g.responseMeaningA = 1;
            g.bidDecidedFlag = 1;
            return decidedHere;
        }
        secondCallSuitRules();
        return callMadeByCallee(c);
    }
    // 3. The raise of our four-level major over their five-level save, by a passed hand.
    if (c.open() &&
        (g.callLevel == '4' || (g.callLevel == '5' && c.ourBidStrain > g.callStrain)) &&
        currentCallByOpponent() && ourSeatMark() == c.ourBidder && ourLastCallIsPass(c) &&
        isPassedHand() && c.ourBidLevel == '4' && isMajorLetter(c.ourBidStrain) &&
        lengthOf(c.ourBidStrain) >= 4) {
        c.choose('1', c.ourBidStrain);
        raiseOurHighestSuitBid(c.ourBidStrain);
        if (c.ourBidder == partnerLetter() && cardOf(c.ourBidStrain, 1) >= kJack &&
            g.overcallMark == partnerLetter()) {
            g.bidDecidedFlag = 1;
        }
        return decidedHere;
    }
    // 4. After partner's jump shift, or our 2NT over their 1NT.
    const bool singletonAllowed = !hasSingleton() ||
                                  (c.longestSuitLength >= 6 && longest != c.theirStrain);
    if (c.open() && g.auctionCharC == partnerLetter() && g.callLevel <= '3' &&
        c.ourCallLevel == '2' && c.ourCallStrain == kNotrumpLetter &&
        (partnerMadeJumpShift() || (theirLastBidIsOneNotrump(c) && g.callLevel == '2')) && !hasVoid() &&
        singletonAllowed) {
        answerPartnersJump(c);
        return decidedHere;
    }
    // 5. Over their 2C opening after our lead-directing double: no bid.
    if (c.open() && g.auctionFlagG && c.theirBidLevel == '2' && c.theirBidStrain == kClubLetter &&
        ourSideFlagF() && notedElsewhere && partnerCarriesOurMark() && c.passMark == 0) {
        c.noBid();
        return decidedHere;
    }
    // 6. Partner's four-level suit raised over their four- or five-level bid.
    if (c.open() && notedElsewhere && partnerCarriesOurMark() && ourLastCallIsPass(c) &&
        c.ourBidder == partnerLetter() && c.ourBidLevel == '4' && g.callBidder != c.ourBidder &&
        !isDoubledMark(g.callBidder) && c.passMark == 0 &&
        (g.callLevel == '4' || (g.callLevel == '5' && c.ourBidStrain > c.theirStrain)) &&
        isSuitLetter(c.ourBidStrain) && lengthOf(c.ourBidStrain) >= 4) {
        c.choose('1', c.ourBidStrain);
        raiseOurHighestSuitBid(c.ourBidStrain);
        return decidedHere;
    }
    // 7. Two passed hands with few points stay out of their high auction, also when our side's
    // last call was a pass (level '0').
    if (c.open() && notedElsewhere && partnerCarriesOurMark() && c.ourCallLevel <= '3' &&
        g.callLevel >= '3' && g.callBidder != partnerLetter() && isPassedHand() &&
        partnerIsPassedHand() && g.combinedPoints < 10 && c.passMark == 0 &&
        (c.ourCallStrain <= g.callStrain || g.combinedPoints < 6 || c.supportLength < 4 ||
         g.callLevel > '3' || c.theirSavedLevel > '1' || !lhoIsPassedHand())) {
        c.noBid();
        return decidedHere;
    }
    // 8. Partner's major with the other major of ours after their minor: no bid, and our
    // highest suit forgotten. This replaces a call the earlier groups chose.
    const bool crossMajors = (longest == kHeartLetter && c.ourBidStrain == kSpadeLetter) ||
                             (longest == kSpadeLetter && c.ourBidStrain == kHeartLetter);
    if (!c.callMade && !c.passWanted && partnerCarriesOurMark() && g.auctionCharB != kUnset &&
        (isMinorLetter(c.theirBidStrain) || !isSetLetter(c.theirBidder)) &&
        g.callBidder != partnerLetter() && crossMajors && ourLastCallIsPass(c)) {
        c.noBid();
        if (ourHighestSuitBid() != kNoStrain) raiseOurHighestSuitBid(kNoStrain);
        return decidedHere;
    }
    // 9. The competitive notrump rules make the call, or leave it to the last group.
    if (c.open() && notedElsewhere && competitiveNotrumpAuction(c) &&
        competitiveNotrumpCallMade(c)) {
        saveContract();
        return callMadeByCallee(c);
    }
    return decidedHere;
}
