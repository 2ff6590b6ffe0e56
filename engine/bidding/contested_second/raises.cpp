// The contested second call over their suit: raises of our side's suit (the Advanced long-suit
// raise, slam-minded and pre-emptive raises, the major raise over their interference, the
// six-level raise) and the raises of partner's jump overcall.
#include <cstdint>

#include "engine/bidding/competitive_overcall/contested_call_routines.h"
#include "engine/bidding/contested_second/contested_second_locals.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// The k-th card of the suit of our side's last call (the current suit).
Rank currentSuitCard(std::int32_t k) { return workRank(sharedGlobal().curSuit, k); }

// The k-th card of the suit of our side's last bid.
Rank ourBidSuitCard(const ContestedSecondLocals& s, std::int32_t k) {
    return workRank(s.ourBidStrainIndex, k);
}

bool partnerJumpOvercalled() {
    const AGlobal& g = sharedGlobal();
    return g.weakJumpOvercallLetter() == partnerLetter();
}

// Our side's last bid in a major or notrump.
bool ourBidMajorOrNotrump(const ContestedSecondLocals& s) {
    return s.ourBidStrainIndex >= 0 && s.ourBidStrainIndex <= 2;
}

// R1 The level of the Advanced long-suit raise; '0' when the heart cue bid was made instead.
char longSuitRaiseLevel(ContestedSecondLocals& s) {
    AGlobal& g = sharedGlobal();
    const bool fiveCardMinor = lengthOf(kClubLetter) >= 5 || lengthOf(kDiamondLetter) >= 5;
    if ((fiveCardMinor && s.ourCallStrain == kNotrumpLetter && isMajorLetter(s.theirBidStrain)) ||
        (isMinorLetter(s.ourCallStrain) && s.ourCallSuitLength >= 6 && g.combinedPoints >= 11)) {
        return '5';
    }
    if (isMinorLetter(s.ourCallStrain)) return '4';
    const bool sameStrain = s.theirBidStrain == s.theirSavedStrain;
    // R1.1 Over their two minors with few values: three.
    if (s.theirBidLevel == '1' && g.callLevel == '2' && !sameStrain &&
        isMinorLetter(s.theirSavedStrain) && isMinorLetter(s.theirBidStrain) &&
        g.combinedPoints <= 9) {
        return '3';
    }
    // R1.2 Over their raise with at most five cards and no more than fourteen points: three.
    if (g.callLevel == '2' && sameStrain && s.theirBidLevel == '1' && g.combinedPoints <= 14 &&
        s.ourCallSuitLength <= 5) {
        return '3';
    }
    // R1.3 Over their new suit at the one level: three, unless the hand is pre-emptive with
    // shortness in their suits, or a five-card fit of few points over their minor.
    if (s.theirBidLevel == '1' && s.ourCallSuitLength >= 5 && g.callLevel == '1' && !sameStrain) {
        const char voidSuit = suitWithLength(0);
        const bool preemptive =
            s.ourCallSuitLength >= 6 && g.bidderHcp <= 6 && workRank(s.mainSuit, 2) >= kTen &&
            s.theirSavedMark != kUnset &&
            (s.theirBidStrain == voidSuit || s.theirSavedStrain == voidSuit ||
             s.theirSavedStrain == suitWithLength(1));
        const bool lightFiveOverMinor = isMinorLetter(s.theirBidStrain) && g.bidderHcp >= 4 &&
                                        g.bidderHcp <= 8 && ourBidMajorOrNotrump(s) &&
                                        s.ourCallSuitLength == 5;
        if (!preemptive && !lightFiveOverMinor) return '3';
    }
    // R1.4 Six hearts and a void over their weak two in spades: the cue bid, game forcing.
    if (s.ourCallStrain == kHeartLetter && s.theirBidStrain == kSpadeLetter && s.theyOpenedTwo &&
        s.ourCallSuitLength >= 6 && !isTheirStrongTwoBid() && s.theirSavedMark == kUnset &&
        g.combinedPoints >= 13 && hasVoid()) {
        raiseOurHighestSuitBid(kHeartLetter);
        contestedBid(s, '1', kSpadeLetter, kDecidedBid);
        g.competitiveNotrumpMark = 1;
        setOurSideGameForcing(1);
        if (g.alertConsultM) g.callAlertFlags[kAlertConsultManual] = 1;
        return '0';
    }
    // R1.5 Five cards over their minor with at most ten points: three; else game.
    if (g.callLevel == '2' && !sameStrain && s.theirBidLevel == '1' &&
        s.ourCallSuitLength == 5 && isMinorLetter(s.theirBidStrain) && g.bidderHcp <= 10 &&
        ourBidMajorOrNotrump(s)) {
        return '3';
    }
    return '4';
}

// R4 The jump and game flags of the major raise over their interference.
void majorRaiseFlags(const ContestedSecondLocals& s, bool& jump, bool& game) {
    const AGlobal& g = sharedGlobal();
    const char voidSuit = suitWithLength(0);
    const char singletonSuit = suitWithLength(1);
    const char theirLast = theirLastBidStrain();
    const bool partnerSeat = ourSeatMark() == partnerLetter();
    const bool sameStrain = s.theirSavedStrain == s.theirBidStrain;
    const bool lightHcp = g.bidderHcp >= 3 && g.bidderHcp <= 6;
    jump = false;
    game = false;
    if (g.combinedPoints >= 16) {
        game = true;
    } else if (s.ourCallSuitLength >= 7 && isPassedHand() &&
               (theirLast == voidSuit || theirLast == singletonSuit)) {
        game = true;
    } else if (g.combinedPoints >= 12 && s.ourCallSuitLength >= 5) {
        game = true;
    } else if (g.callLevel == '2' && g.combinedPoints >= 15 && hasVoid() &&
               theirHighestSuitBid() != kNoStrain && s.theirBidStrain == voidSuit) {
        game = true;
    } else if (g.levelAdvanced && g.combinedPoints >= 11 && sameStrain &&
               checkTheirTransferOrBrozel(true) && currentSuitCard(1) >= kJack &&
               !ourSideVulnerable()) {
        game = true;
    } else if (g.combinedPoints >= 12) {
        jump = true;
    } else if (!g.levelBasic && g.combinedPoints >= 10 && !sameStrain && g.callLevel == '1' &&
               partnerSeat) {
        jump = true;
    } else if (!g.levelBasic && s.ourCallSuitLength >= 5 && g.callLevel <= '2' &&
               s.theirSavedStrain < s.ourCallStrain && sameStrain && g.combinedPoints >= 9 &&
               partnerSeat) {
        jump = true;
    } else if (g.levelAdvanced) {
        if (g.callLevel <= '2' && s.theirSavedStrain < s.ourCallStrain && lightHcp &&
            partnerSeat) {
            jump = true;
        } else if (s.ourCallSuitLength >= 5 &&
                   ((g.callLevel == '1' && s.ourCallStrain < s.theirSavedStrain) ||
                    (g.callLevel == '2' && s.theirSavedStrain < s.ourCallStrain)) &&
                   !sameStrain && lightHcp && partnerSeat) {
            jump = true;
        } else if (g.callLevel == '1' && s.theirSavedMark != kUnset && !sameStrain &&
                   lightHcp && partnerSeat && shortSomewhere() &&
                   (theirLast == voidSuit || theirLast == singletonSuit)) {
            jump = true;
        }
    }
}

}  // namespace

bool contestedRaises(ContestedSecondLocals& s) {
    AGlobal& g = sharedGlobal();
    // R1 The Advanced long-suit raise with the ten or better second in our suit.
    if (g.levelAdvanced &&
        (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < s.ourCallStrain)) &&
        s.ourCallSuitLength >= 5 && ourBidSuitCard(s, 2) >= kTen) {
        const char level = longSuitRaiseLevel(s);
        if (level == '0') return true;
        if (level == s.ourCallLevel + 2 && g.callLevel <= '2') setOurJumpBid();
        contestedBid(s, level, s.ourCallStrain, kRaiseBid | kDecidedBid);
        return true;
    }
    // R2 A six-card minor with a good top when they bid it: the slam-minded raise.
    if (g.combinedPoints >= 5 && g.callLevel <= '4' && isMinorLetter(s.ourCallStrain) &&
        g.callBidder != partnerLetter() && g.callBidder != kDoubledMark &&
        g.callStrain == s.ourCallStrain && s.ourCallSuitLength >= 6 &&
        (currentSuitCard(1) >= kQueen || currentSuitCard(2) >= kTen)) {
        raiseOurCallSuit(false, false, true, s.strain);
        return true;
    }
    // R3 Four points, a fit headed by the queen and shortness: the pre-emptive raise.
    if (g.bidderPoints == 4 &&
        ((s.ourCallSuitLength == 4 && g.callLevel == '2') ||
         (s.ourCallSuitLength >= 5 && (g.callLevel == '2' || g.callLevel == '3'))) &&
        ourBidSuitCard(s, 1) >= kQueen && shortSomewhere()) {
        const bool game = g.callLevel < '3' &&
                          (s.ourCallSuitLength >= 5 || (isMajorLetter(s.ourCallStrain) &&
                                                        s.theirBidStrain == suitWithLength(0)));
        raiseOurCallSuit(false, game, false, s.strain);
        return true;
    }
    // R4 The major raise over their interference: game, a jump, or the simple raise; fewer
    // than six HCP pass.
    if (isMajorLetter(s.ourCallStrain) && s.ourCallSuitLength >= 4 &&
        (g.callLevel == '1' || (g.callLevel == '2' && theirLastBidStrain() < s.ourCallStrain)) &&
        g.callBidder != partnerLetter() && s.theirSavedStrain != kUnset) {
        bool jump = false;
        bool game = false;
        majorRaiseFlags(s, jump, game);
        if (g.bidderHcp < 6) {
            passWithKeepMark();
        } else {
            raiseOurCallSuit(jump, game, false, s.strain);
        }
        return true;
    }
    // R5 Six-card support for partner's jump overcall with shortness, not vulnerable: six.
    if (s.ourCallSuitLength >= 6 && partnerJumpOvercalled() &&
        theirHighestSuitBid() != kNoStrain && shortSomewhere() && !ourSideVulnerable()) {
        contestedBid(s, '6', s.ourCallStrain, kRaiseBid | kDecidedBid);
        return true;
    }
    return false;
}

bool contestedJumpOvercallRaises(ContestedSecondLocals& s) {
    AGlobal& g = sharedGlobal();
    // R6 Four-card support for partner's jump overcall below their four-level bid.
    if (!(s.ourCallSuitLength >= 4 &&
          (g.callLevel <= '3' || (g.callLevel == '4' && g.callStrain < s.ourCallStrain)) &&
          g.callBidder != partnerLetter() && partnerJumpOvercalled())) {
        return false;
    }
    const char voidSuit = suitWithLength(0);
    const char singletonSuit = suitWithLength(1);
    const int raise = kRaiseBid | kDecidedBid;
    // R6.1 A minor with shortness and slam values: five.
    if (isMinorLetter(s.ourCallStrain) && shortSomewhere() &&
        ((g.combinedPoints >= 19 && currentSuitCard(2) >= kJack) ||
         (g.combinedPoints >= 16 && currentSuitCard(3) >= kJack &&
          (s.theirBidStrain == singletonSuit || s.theirBidStrain == voidSuit)))) {
        if (s.ourCallLevel == '3') setOurJumpBid();
        contestedBid(s, '5', s.ourCallStrain, raise);
        return true;
    }
    const bool grandValues = g.combinedPoints >= 23 && currentSuitCard(1) >= kQueen &&
                             currentSuitCard(2) <= kJack && aceCount() == 3 &&
                             s.theirBidStrain == voidSuit;
    // R6.2 The grand slam force at the Advanced level.
    if (g.levelAdvanced && grandValues) {
        raiseOurHighestSuitBid(s.ourCallStrain);
        g.grandSlamForceLetter() = g.actingLetter;
        if (g.alert5NTGrandSlamF) g.callAlertFlags[kAlertGrandSlamForce] = 1;
        contestedBid(s, '5', kNotrumpLetter, kPlainBid);
        return true;
    }
    // R6.3 The same hand at the Intermediate level asks for aces.
    if (!g.levelBasic && !g.levelAdvanced && grandValues && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(s.ourCallStrain);
        contestedAceAsk(s);
        return true;
    }
    // R6.4 Favourable vulnerability at the Advanced level: the jump to four.
    if (g.levelAdvanced && g.callLevel <= '3' && g.callStrain < s.ourCallStrain &&
        !ourSideVulnerable() && theirSideVulnerable()) {
        setOurJumpBid();
        contestedBid(s, '4', s.ourCallStrain, raise);
        return true;
    }
    // R6.5 Our three-level minor with shortness in both their suits: five.
    const bool shortInTheirSuits =
        (checkTheirTransferOrBrozel(true) && lengthOfSuit(s.theirStrainIndex) <= 1) ||
        (checkTheirTransferOrBrozel(false) && lengthOfSuit(theirLastBidStrainIndex()) <= 1) ||
        (checkTheirTransferOrBrozel(true) && checkTheirTransferOrBrozel(false));
    if (g.levelAdvanced && s.ourCallLevel == '3' && g.callLevel <= '3' &&
        s.theirBidStrain != s.theirSavedStrain && s.theirBidStrain != kNotrumpLetter &&
        s.theirSavedStrain != kNotrumpLetter && isMinorLetter(s.ourCallStrain) &&
        s.ourCallSuitLength >= 4 && !theirSideVulnerable() && shortInTheirSuits) {
        setOurJumpBid();
        contestedBid(s, '5', s.ourCallStrain, raise);
        return true;
    }
    // R6.6 Otherwise the cheapest raise.
    contestedBid(s, '1', s.ourCallStrain, raise);
    return true;
}
