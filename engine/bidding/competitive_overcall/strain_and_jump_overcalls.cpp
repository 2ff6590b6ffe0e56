#include <cstdint>

#include "engine/bidding/competitive_overcall/overcall_calls.h"
#include "engine/bidding/competitive_overcall/overcall_hand_tests.h"
#include "engine/bidding/competitive_overcall/overcall_locals.h"
#include "engine/bidding/competitive_overcall/overcall_reads.h"
#include "engine/bidding/competitive_overcall/two_suited_overcall.h"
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
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"

namespace {

// One level above the cheapest legal level for the strain.
char singleJump(char strain) {
    const AGlobal& g = sharedGlobal();
    return static_cast<char>(g.callLevel + (strain > g.callStrain ? 1 : 2));
}

// A seven-card suit, or six spades or hearts with the ten second, over their one-level bid
// with no earlier suit of theirs.
bool weakJumpGateOpen(const OvercallLocals& s) {
    const AGlobal& g = sharedGlobal();
    const bool goodSixMajor =
        s.longLength == 6 && isMajorLetter(s.longSuitLetter) && longCard(s, 2) >= kTen;
    return !isStrainChar(s.theirSavedStrain) && g.callLevel == '1' &&
           (s.longLength >= 7 || goodSixMajor);
}

// A weak hand for the weak jump: weak overcalls agreed, at most ten HCP, a suit not theirs,
// and the floor for the vulnerability.
bool weakJumpHand(const OvercallLocals& s) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    if (!ourConvention("myweak_OvercallF") || hcp > 10 || s.longSuitLetter == s.theirBidStrain ||
        (s.twoSuiterSuit != '0' && s.twoSuiterSuit == s.theirBidStrain)) {
        return false;
    }
    if (!s.weVulnerable) return hcp >= 6;
    return hcp >= 8 || (hcp >= 7 && s.longLength >= 7) || longCard(s, 4) >= kNine;
}

// The very strong hand: the cue bid of their suit, or with Michaels the double (a jump in the
// long suit over their notrump with a short suit).
void veryStrongHand(OvercallLocals& s) {
    AGlobal& g = sharedGlobal();
    if (!ourConvention("myMichaelsCueBF")) {
        s.bidStrain = theirLastBidStrain();
        recordOurSeatMark();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        makeCall(s.bidStrain);
        recordOurLastBid();
        return;
    }
    if (g.callStrain != kNotrumpLetter || (!hasVoid() && !hasSingleton())) {
        doubleTheirBid();
        return;
    }
    g.newBidLevel = s.longLength >= 7 && (longCard(s, 4) >= kTen || longCard(s, 3) == kQueen)
                        ? '4'
                        : '3';
    bidWithMark(s.bidStrain);
}

// The weak jump overcall's last choices: the three-level pre-empt, a pass with a weak minor,
// the cheapest bid with a five-card unbid suit, else the weak jump.
void weakJumpOvercall(OvercallLocals& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    // A seven-card suit with eleven tricks over their single opening: the three level.
    if (g.newBidLevel == '2' && s.theirSavedBidder == kUnset && s.theirBidLevel == '1' &&
        s.longLength >= 7 && playingTricksLongSuit() + s.longLength >= 11 && hcp >= 5 &&
        hcp <= 10 && s.bidStrain > g.callStrain) {
        g.newBidLevel = '3';
        g.overcallMark = g.actingLetter;
        raiseAlert(g.alertPreempt, kAlertPreemptiveBid);
        bidWithMark(s.bidStrain);
        return;
    }
    // A six-card minor with almost nothing, where the jump reaches the three level: pass.
    if (g.newBidLevel > '2' && s.longLength < 7 && hcp < 6 && isMinorLetter(s.bidStrain)) {
        passAndMark(s.passMade);
        return;
    }
    // A five-card unbid suit beside it: the cheapest bid, not a jump.
    if (chooseUnbidSuit() != kNoStrain) {
        g.newBidLevel = '1';
        bidWithMark(s.bidStrain);
        return;
    }
    // The weak jump overcall.
    setJumpShift(s.bidStrain);
    g.callAlertFlags[kAlertJumpShift] = 0;
    raiseAlert(g.alertWkJpOvercall, kAlertWeakJumpOvercall);
    g.weakJumpOvercallLetter() = g.actingLetter;
    bidWithMark(s.bidStrain);
}

// The notrump game on a solid minor with their suit stopped, at the Advanced level.
bool notrumpGameOnSolidMinor(OvercallLocals& s) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || s.stoppedSuits <= 1 || !checkTheirTransferOrBrozel(false) ||
        !checkGambling3NT()) {
        return false;
    }
    g.newBidLevel = '3';
    s.bidStrain = kNotrumpLetter;
    recordOurSeatMark();
    g.bidDecidedFlag = 1;
    makeCall(kNotrumpLetter);
    recordOurLastBid();
    return true;
}

}  // namespace

bool strainAndJumpOvercalls(OvercallLocals& s) {
    AGlobal& g = sharedGlobal();
    // 1. The long suit is the strain by default.
    if (s.bidStrain == kNoStrain && s.longLength >= 5) s.bidStrain = s.longSuitLetter;
    // 2. A good four-card major above their minor instead of a weak five-card minor.
    if ((isMajorLetter(s.bidStrain) || s.bidStrain == kNotrumpLetter) &&
        (s.theirBidStrain == kUnset || isMinorLetter(s.theirBidStrain)) && s.longLength == 5 &&
        (s.longSuit == kClubs || s.longSuit == kDiamonds) && longCard(s, 1) < kJack &&
        g.callLevel == '1' && g.callStrain < kSpadeLetter) {
        const char major = goodFourCardSuitAbove();
        if (isMajorLetter(major)) s.bidStrain = major;
    }
    // 3. A very strong hand with a five-card suit: the cue bid or the double.
    if (s.bidStrain != kNoStrain && s.longLength >= 5 && g.callLevel == '1' &&
        (g.bidderPoints >= 23 || s.adjustedLtc <= 6)) {
        veryStrongHand(s);
        return true;
    }
    // 4. The intermediate jump overcall with a six-card suit and 11 to 15 HCP.
    if (ourConvention("myint_OvercallF") && s.longLength >= 6 &&
        s.longSuitLetter != s.theirBidStrain && s.longSuitLetter != s.theirSavedStrain &&
        g.callLevel == '1' && s.theirStrainIndex != s.longSuit &&
        s.theirBidStrain != kNotrumpLetter && g.bidderHcp >= 11 && g.bidderHcp <= 15 &&
        s.equalTwoSuitTop == '0' && s.twoSuiterSuit == '0' &&
        s.ourBid[kCallLetter] != g.actingLetter) {
        s.bidStrain = strainChar(s.longSuit);
        g.newBidLevel = s.bidStrain > g.callStrain ? '2' : '3';
        setJumpShift(s.bidStrain);
        g.callAlertFlags[kAlertJumpShift] = 0;
        raiseAlert(g.alertIntermJpOvercall, kAlertIntermediateJumpOvercall);
        bidWithMark(s.bidStrain);
        return true;
    }
    // 5. Over their notrump the jump overcalls and the notrump game are not for us.
    if (s.theirBidStrain == kNotrumpLetter) return false;
    // 6.-7. The weak jump needs a long suit over their single one-level bid and a weak hand.
    if (weakJumpGateOpen(s) && weakJumpHand(s)) {
        // 8. A weak or strong two-suiter: the two-suited notrump.
        if ((s.twoSuiterSuit != '0' || s.equalTwoSuitTop != '0') &&
            (g.bidderPoints < 13 || g.bidderPoints > 18) && g.callLevel <= '2' &&
            (s.theirSavedStrain == kUnset || s.theirSavedLevel == '1')) {
            twoSuitedOvercall(s.decided);
            if (s.decided) return true;
        }
        // 9. The single jump.
        g.newBidLevel = singleJump(s.bidStrain);
        // 10. A six-card suit where the jump reaches the three level: the cheapest level for a
        // minor of shape points, or when vulnerable or loser-heavy below their strain.
        if (s.longLength < 7 && g.newBidLevel > '2') {
            if (g.bidderPoints >= 6 && g.bidderHcp <= 5 && isMinorLetter(s.bidStrain)) {
                g.newBidLevel = '1';
                bidWithMark(s.bidStrain);
                return true;
            }
            const bool notTheirOpenBid =
                g.callBidder == partnerLetter() || g.callBidder == g.actingLetter ||
                g.callBidder == kDoubledMark || g.callBidder == kRedoubledMark;
            if ((s.weVulnerable || s.adjustedLtc >= 15) &&
                (notTheirOpenBid || g.callStrain <= s.bidStrain)) {
                g.newBidLevel = '1';
                bidWithMark(s.bidStrain);
                return true;
            }
        }
        // 11. The weak jump overcall.
        weakJumpOvercall(s);
        return true;
    }
    // 12. The notrump game on a solid minor.
    return notrumpGameOnSolidMinor(s);
}
