// The fourth call after our side's notrump response, by the response code the second call left.
#include "engine/bidding/notrump/notrump_response_follow_up.h"

#include <cstdint>

#include "engine/bidding/framework/double_decisions.h"
#include "engine/bidding/notrump/range_switch_thresholds.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

struct FollowUp {
    Flag decided = 0;
    char strain = kNoStrain;
    std::int32_t length = 0;  // L: the strictly longest suit's length, 0 on a tie
    char lastLevel = ' ';     // LL, LS: our side's last call
    char lastStrain = ' ';

    void bid(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        standing(bidStrain);
    }
    void standing(char bidStrain) {
        strain = bidStrain;
        decided = 1;
    }
};

bool minorLetter(char strain) {
    return isMinorLetter(strain);
}

// Rules 1 and 2, after partner's 3NT.
void afterThreeNotrump(FollowUp& f) {
    const AGlobal& g = sharedGlobal();
    // 1. Advanced, our minor with four cards and slam values: our minor again.
    if (minorLetter(f.lastStrain) && g.levelAdvanced && g.combinedPoints >= 14 &&
        g.callLevel <= '4' && lengthOf(f.lastStrain) >= 4) {
        raiseOurHighestSuitBid(f.lastStrain);
        return f.standing(f.lastStrain);
    }
    // 2. Below the Advanced level, ten or eleven points: 6NT.
    const std::int32_t points = g.bidderPoints;
    if ((points == 10 || points == 11) && !g.levelAdvanced) f.bid('6', kNotrumpLetter);
}

// Rules 3 to 7, after partner's 2NT.
void afterTwoNotrump(FollowUp& f) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const char ourSuit = ourHighestSuitBid();
    const bool lastThreeNotrump = f.lastLevel == '3' && f.lastStrain == kNotrumpLetter;
    // 3. Thirteen or fourteen points after our three-level call: 6NT.
    if ((points == 13 || points == 14) && f.lastLevel == '3') return f.bid('6', kNotrumpLetter);
    // 4. Advanced, a seven-card suit after our 3NT: the suit.
    if (g.levelAdvanced && f.length >= 7 && lastThreeNotrump && g.callLevel == '3') {
        return f.bid('1', strainChar(longestSuit()));
    }
    // 5. Advanced, our long minor at four with some values: five of it.
    if (g.levelAdvanced && g.combinedPoints >= 8 && f.length >= 6 && ourSuit == f.lastStrain &&
        f.lastLevel == '4' && minorLetter(f.lastStrain) && g.callLevel == '4') {
        return f.bid('1', f.lastStrain);
    }
    // 6. Our quantitative 4NT with no suit named and ten high-card points: 6NT.
    if (g.bidderHcp >= 10 && ourSuit == kNoStrain && f.lastLevel == '4' &&
        f.lastStrain == kNotrumpLetter && g.callLevel == '4') {
        return f.bid('6', kNotrumpLetter);
    }
    // 7. Advanced, a six-card suit after our 3NT with no suit named: an unbid five-card suit.
    const char unbid = unbidFiveCardSuit();
    if (g.levelAdvanced && f.length >= 6 && lastThreeNotrump && g.callLevel == '3' &&
        ourSuit == kNoStrain && isSuitLetter(unbid)) {
        setOurSideFlagB();
        f.bid('1', unbid);
    }
}

// Rules 8 to 10, after partner's 1NT.
void afterOneNotrump(FollowUp& f) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    // 8. Nineteen or twenty points after our three-level call: 6NT.
    if ((points == 19 || points == 20) && f.lastLevel == '3') return f.bid('6', kNotrumpLetter);
    // 9. Our 2D, the right-hand opponent passed since: 2NT.
    if (f.lastStrain == kDiamondLetter && f.lastLevel == '2' && rhoPassedSinceMyBid()) {
        return f.bid('2', kNotrumpLetter);
    }
    // 10. Majors only, our minor at four with game values: five of it.
    if (minorLetter(f.lastStrain) && f.lastLevel == '4' &&
        ourRangeOnlyAtLeast(points, 16, 13, 12) && rhoPassedSinceMyBid() &&
        ourHighestSuitBid() != kNoStrain && ourConvention("myMajOnly")) {
        f.bid('5', f.lastStrain);
    }
}

// Our major facing partner's undoubled suit bid short of game in it, 'b' when his bid is not
// one: the major agreed on record, or, with none, the major he completed our transfer to (the
// rules' own completion notes no suit agreed, the user's completion read by its meaning does).
char ourMajorUnderPartnersSuit() {
    const AGlobal& g = sharedGlobal();
    char major = ourHighestSuitBid();
    if (!isMajorLetter(major) && g.auctionFlagB && ourSavedCallD(kCallLetter) == partnerLetter()) {
        major = ourSavedCallD(kCallStrain);
    }
    if (g.callBidder != partnerLetter() ||
        !suitBidBelowGameInMajor(g.callLevel, g.callStrain, major)) {
        return kNoStrain;
    }
    return major;
}

}  // namespace

void followUpNotrumpResponse() {
    AGlobal& g = sharedGlobal();
    g.doubleMark = 0;
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHandPoints();
    loadBidderHighCardPoints();
    FollowUp f;
    f.length = longestSuitLength();
    f.lastStrain = ourLastCall(kCallStrain);
    f.lastLevel = ourLastCall(kCallLevel);
    // Facing partner's last call a long suit counts a point less for each card beyond five.
    if (ourLastCall(kCallLetter) == partnerLetter() && f.length >= 6) {
        g.bidderPoints += 5 - f.length;
    }
    if ((g.doubleCallMark || g.redoubleCallMark) && g.doublerLetter != partnerLetter()) {
        std::int32_t kind = 0;
        decidePenaltyDoubleByTricks(kind, f.decided);
    }
    if (!f.decided) {
        switch (g.notrumpResponseCode) {
            case 3:
                afterThreeNotrump(f);
                break;
            case 2:
                afterTwoNotrump(f);
                break;
            case 1:
                afterOneNotrump(f);
                break;
            case 0:
                // No response routine of ours left a code (partner's 4NT, 5NT or 6NT was
                // answered, or the response was the user's): no rule decides.
                break;
            default:
                // 11. A code no response routine writes: a logic error, and no rule decides.
                g.logicErrorFlag = 1;
                break;
        }
    }
    const bool named = namesStrain(f.strain);
    if ((f.decided && named) || g.doubleMark) {
        makeCall(f.strain);
        return;
    }
    // No rule chose a call. Partner's new suit below game in our major (his cue bid with the
    // major agreed, or a suit after our game-going new suit) is forcing: passed, it would be
    // the contract, a suit never agreed, short of the game the side is bound for. Our major
    // at the cheapest level instead.
    if (const char major = ourMajorUnderPartnersSuit(); major != kNoStrain) {
        g.newBidLevel = '1';
        makeCall(major);
        return;
    }
    recordPass();
    countPassForLho();
}
