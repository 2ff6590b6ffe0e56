// The head of the response cascade: strong responses when the opponents are silent, raises
// over a two-level overcall below partner's suit, and the raise over a four-level pre-empt.

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/forcing_responses.h"
#include "engine/bidding/responses/response_context.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"

namespace {

constexpr bool isMajorOrAbove(char strain) { return strain >= kHeartLetter; }

// The raise of partner's suit over their two-level overcall, or a cue bid showing the raise.
void raiseOrCueOverOvercall(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.ourCallStrain;
    const bool majorFit = c.supportLen >= 4 && isMajorOrAbove(ours);
    // 1. The level: a jump with limit values and a good fit.
    g.newBidLevel = '1';
    const bool limitValues = (g.bidderHcp < 10 && g.bidderPoints == 10 && c.longestLen >= 5) ||
                             (g.bidderHcp >= 10 && (g.bidderHcp < 13 || g.combinedPoints <= 12));
    if (limitValues && (majorFit || (c.supportLen >= 5 && ours > kClubLetter))) {
        if (g.callLevel <= '2') {
            g.newBidLevel = '3';
            setOurJumpBid();
            if (g.alertLimitR && ourConvention("myLmtRF")) {
                g.callAlertFlags[kAlertLimitRaise] = 1;
            }
        } else if (g.callLevel == '3' && g.callStrain < ours) {
            g.newBidLevel = '3';
        }
    }
    // 2. Partner's suit.
    c.bidStrain = ours;
    raiseOurHighestSuitBid(ours);
    // 3. Their suit instead, as a cue-bid raise, with ten or more points.
    if (g.bidderHcp >= 10 || (g.bidderPoints == 10 && c.supportLen >= 4 && c.longestLen >= 5 &&
                              c.theirStrain == c.longestStrain && checkTheirJacobyTransfer(true))) {
        c.bidStrain = c.theirStrain;
        setOurSideFlagB();
        g.callAlertFlags[kAlertLimitRaise] = 0;
        g.sideFlagE[1] = 0;
        g.sideFlagE[2] = 0;
        g.callAlertFlags[kAlertJumpBid] = 0;
        c.cueRaiseMark = 1;
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        c.decided = 1;
        return;
    }
    // 4. Six trumps in partner's major and a weak hand: straight to game.
    if (c.supportLen >= 6 && isMajorOrAbove(ours) && g.combinedPoints <= 10 && g.callLevel < '3') {
        g.newBidLevel = '4';
        c.decided = 1;
        return;
    }
    // 5. Five trumps and a weak hand: game as well, outside Acol.
    if (c.supportLen >= 5 && isMajorOrAbove(ours) && g.combinedPoints <= 10 &&
        (g.callLevel == '2' || g.callLevel == '3' || (g.callLevel == '4' && g.callStrain < ours)) &&
        !ourConvention("myACOLF")) {
        g.newBidLevel = '4';
        c.decided = 1;
        return;
    }
    // 6. Partner's minor without a big fit: a five-card major instead.
    if (isMinorLetter(ours) &&
        (c.supportLen <= 4 || (ours == kClubLetter && c.supportLen == 5 && !ourConvention("myACOLF"))) &&
        (lengthOf(kSpadeLetter) >= 5 || lengthOf(kHeartLetter) >= 5) && g.callLevel < '3') {
        c.bidStrain = lengthOf(kSpadeLetter) >= 5 ? kSpadeLetter : kHeartLetter;
        raiseOurHighestSuitBid(kNoStrain);
        c.decided = 1;
        return;
    }
    // 7. The Acol jump raise with limit values.
    if (majorFit && (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < c.bidStrain)) &&
        g.combinedPoints >= 10 && g.combinedPoints <= 12 && ourConvention("myACOLF")) {
        g.newBidLevel = '3';
        setOurJumpBid();
    }
    // 8. Otherwise the raise stands.
    c.decided = 1;
}

// Rule 7: responses over a two-level overcall below partner's suit.
void overTwoLevelOvercall(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.ourCallStrain;
    // 1. Partner redoubled: the answer to the redouble.
    if (g.redoublerLetter == partnerLetter() && !ourConvention("myModernTkOutResponseF")) {
        partnerRedoubleResponse(c.bidStrain, c.decided, c.passRequested);
        return;
    }
    // 2. A weak hand whose side holds their suit: pass for penalties.
    if (g.levelAdvanced && g.bidderHcp <= 5 && g.callLevel == '2' && c.supportLen <= 3 &&
        enoughTricksInContractSuit() && lengthCoversCallLevel()) {
        c.pass();
        return;
    }
    // 3. A four-card major over partner's minor with ten points.
    if (g.bidderPoints >= 10 && isMinorLetter(c.ourBidStrain) &&
        ((lengthOf(kSpadeLetter) >= 4 && c.theirStrain < kSpadeLetter) ||
         (lengthOf(kHeartLetter) >= 4 && isMinorLetter(c.theirStrain)))) {
        c.bid(lengthOf(kHeartLetter) >= 4 && c.theirStrain < kHeartLetter ? kHeartLetter
                                                                          : kSpadeLetter);
        return;
    }
    // 4. The limit raise shown by a cue bid of their suit.
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    if (ourConvention("myLmtRF") && g.bidderHcp >= 10 && g.bidderHcp <= 12 && c.supportLen >= 3 &&
        isMajorOrAbove(ours) && checkTheirTransferOrBrozel(false) &&
        (unbid == kNoStrain || g.combinedPoints < 13)) {
        c.bid(c.theirStrain, '1');
        raiseOurHighestSuitBid(ours);
        raiseAlert(g.alertLimitR, kAlertLimitRaise);
        c.cueRaiseMark = 1;
        setOurSideFlagB();
        return;
    }
    // 5. A splinter hand: the splinter in the short suit, or on with the next rules. The
    // singleton's card is read in the hand being valued: the seats' held cards are filled only
    // when the play begins.
    const char singleton = suitWithLength(1);
    const bool lowSingleton = singleton != kNoStrain && cardOf(singleton, 1) < kKing;
    if (ourConvention("mySplinterF") && isMajorOrAbove(ours) && g.combinedPoints >= 12 &&
        c.supportLen >= 4 && !theirSideFlagFBit() &&
        (hasVoid() || lowSingleton || (singleton != kNoStrain && g.combinedPoints >= 16)) &&
        !isPassedHand() && !partnerIsPassedHand() && ourHighestSuitBid() == kNoStrain) {
        chooseSplinterBid(c.decided, c.bidStrain);
        return;
    }
    // 6. The raise, or a cue bid of their suit with ten or more.
    if (g.combinedPoints < 13 || isMinorLetter(ours) || hasVoid() || hasSingleton() ||
        unbid == kNoStrain || g.callStrain >= unbid) {
        raiseOrCueOverOvercall(c);
        return;
    }
    // 7. Game values and a good side suit: bid it.
    c.bid(unbid, '1');
}

}  // namespace

void strongResponseRules(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.ourCallStrain;
    const bool silent = c.theirStrain == kUnset;

    // 1. Forcing jump raise of a major with 16 to 18 and four trumps (Advanced, no limit raises).
    if (g.levelAdvanced && isMajorOrAbove(ours) && !ourConvention("myLmtRF") &&
        silent && g.bidderPoints >= 16 && g.bidderPoints <= 18 && c.supportLen >= 4 &&
        !ourConvention("myACOLF")) {
        raiseTwoLevels();
        setOurJumpBid();
        setOurSideFlagB();
        c.bid(ours);
        raiseOurHighestSuitBid(ours);
        return;
    }
    // 2. 3NT with a 4-3-3-3 hand of 15 or 16 and every side suit stopped.
    const std::int32_t flatPoints = g.bidderPoints + 1;
    const bool majorFit = c.supportLen >= 4 && (g.curSuit == kSpades || g.curSuit == kHearts);
    const bool minorFit = (c.supportLen == 2 || c.supportLen == 3) &&
                          (g.curSuit == kClubs || g.curSuit == kDiamonds);
    if (silent && notFour333() == 0 && (flatPoints == 15 || flatPoints == 16) &&
        c.supportLen >= 2 && (!g.levelAdvanced || isMajorOrAbove(ours)) &&
        (majorFit || minorFit) && c.stoppedSideSuits >= 3) {
        raiseTwoLevels();
        c.bid(kNotrumpLetter);
        return;
    }
    // 3. A new minor with an opening hand and the side suits stopped.
    if (silent && g.callLevel == '1' && g.bidderHcp >= 13 && g.bidderPoints <= 18 &&
        c.stoppedSideSuits >= 3 && (c.longestIndex == kClubs || c.longestIndex == kDiamonds) &&
        c.longestStrain != ours && notFour333() != 0 &&
        !(workRank(c.longestIndex, 1) == kAce && workRank(c.longestIndex, 2) >= kJack)) {
        c.bid(c.longestStrain, '1');
        if (c.longestStrain < ours) setOurTwoOverOne();
        return;
    }
    // 4. A big balanced fit for partner's minor: ask for aces.
    if (silent && isMinorLetter(ours) && c.supportLen >= 5 && g.bidderPoints >= 17 &&
        c.stoppedSideSuits >= 3 && lengthOf(kSpadeLetter) < 4 && lengthOf(kHeartLetter) < 4 &&
        isBalanced()) {
        askForAcesFourNotrump(c.decided, c.bidStrain);
        raiseOurHighestSuitBid(ours);
        return;
    }
    // 5. A notrump slam opposite partner's minor with a flat 21 or more.
    if (c.supportLen <= 3 && isMinorLetter(c.ourBidStrain) && g.levelAdvanced && silent &&
        g.bidderPoints >= 21 && c.longestIndex == 0 && equalTwoSuiterTopSuit() == '0' &&
        !hasVoid() && !hasSingleton()) {
        c.bid(kNotrumpLetter, g.bidderPoints >= 24 ? '7' : '6');
        return;
    }
    // 6. The forcing responses and the conventional raises of partner's suit.
    forcingResponseAndRaiseRules(c.stoppedSideSuits, c.decided, c.goodSuitMark,
                                 c.continuationFlag, c.cueRaiseMark, c.bidStrain);
    if (c.decided) return;
    // 7. Over a two-level overcall in a suit below partner's.
    if (g.callLevel == '2' && !silent && c.theirStrain < ours && ours != kNotrumpLetter &&
        g.combinedPoints >= 6 &&
        ((c.supportLen == 3 && isMajorOrAbove(ours) && !ourConvention("myACOLF") &&
          g.bidderPoints < 16) ||
         (c.supportLen >= 4 && g.bidderPoints < 16))) {
        overTwoLevelOvercall(c);
        return;
    }
    // 8. A fit and shortness in their four-level pre-empt: raise.
    if (c.theirBidLevel == '4' && c.theirBidStrain != kNotrumpLetter && c.theirStrainIndex > 0 &&
        workRank(c.theirStrainIndex, 2) == kNoCard && g.combinedPoints >= 15 && c.supportLen >= 5 &&
        workRank(g.curSuit, 2) >= kTen) {
        c.bid(ours, '1');
        raiseOurHighestSuitBid(ours);
    }
}
