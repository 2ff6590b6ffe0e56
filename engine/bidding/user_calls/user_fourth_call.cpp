#include "engine/bidding/user_calls/user_fourth_call.h"

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/later_call_services.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/user_calls/user_ace_asks.h"
#include "engine/bidding/user_calls/user_call_terms.h"
#include "engine/bidding/user_calls/user_stage_marks.h"
#include "engine/bidding/user_calls/user_call_tests.h"
#include "engine/bidding/user_calls/user_fourth_call_steps.h"
#include "engine/bidding/user_calls/user_jump_tests.h"
#include "engine/bidding/user_calls/user_slam_asks.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The user's call is recorded as a jump.
void recordJump(FourthCallReading& r) {
    setOurJumpBid();
    r.jumpMark = true;
}

// Rule 3. New minor forcing: over partner's 1NT rebid, or a three-level new suit after
// partner's jump shift.
bool newMinorForcing(const UserCallSnapshot& s) {
    const AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const char ours = s.ourLastBid[kCallStrain];
    const CallChars& a = s.savedCallA;
    const char theirs = s.theirLastBid[kCallStrain];
    const bool heartsOverSpades = ours == kHeartLetter && a[kCallStrain] == kSpadeLetter;
    const bool overOneNotrump = ourConvention("myNwMinorF") && (theirs == kUnset || theirs != u) &&
                                u <= kDiamondLetter && u != ours && a[kCallLevel] == '1' &&
                                (a[kCallStrain] == kHeartLetter || a[kCallStrain] == kSpadeLetter ||
                                 a[kCallStrain] == kNotrumpLetter) &&
                                (isMinorLetter(ours) || heartsOverSpades) &&
                                previousBidIsNorths() && previousBid(kCallLevel) == '1' &&
                                previousBid(kCallStrain) == kNotrumpLetter &&
                                g.userCallLevel == '2' && u != kNotrumpLetter;
    const bool afterJumpShift = previousBid(kCallLevel) == '2' && g.userCallLevel == '3' &&
                                u != kNotrumpLetter && !heartsOverSpades && theirs == kUnset &&
                                partnerMadeJumpShift();
    return overOneNotrump || afterJumpShift;
}

// Rule 4. Partner's key-card answer to the user's ask.
void recordKeyCardAnswers(const UserCallSnapshot& s) {
    const AGlobal& g = sharedGlobal();
    const char agreed = s.highestSuit;
    if (ourConvention("myRKCF") && ourConvention("myZelInvMinorR") &&
        s.theirLastBid[kCallLevel] == kUnset && s.savedCallA[kCallLevel] == '2' &&
        s.ourLastBid[kCallStrain] <= kDiamondLetter && agreed <= kDiamondLetter &&
        agreed == previousBid(kCallStrain) && previousBidIsNorths() &&
        previousBid(kCallLevel) == '4' && ourSideMadeJumpBid()) {
        recordUserMinorAskReply();
        return;
    }
    const char bidder = previousBid(kCallLetter);
    if (ourConvention("myRKCF") && s.askState == '0' && g.userCallStrain != kNotrumpLetter &&
        (bidder == 'N' || bidder == 'D')) {
        recordKeyCardReply();
    }
}

// Rule 5. The user's 5NT asks partner to bid the grand slam with two top trump honours.
void grandSlamForce(const UserCallSnapshot& s) {
    AGlobal& g = sharedGlobal();
    if (g.levelBasic || s.askState != kUnset || previousBid(kCallStrain) == kNotrumpLetter ||
        !userBidIs('5', kNotrumpLetter) || s.ourLastBid[kCallStrain] == kNotrumpLetter) {
        return;
    }
    g.grandSlamForceLetter() = 'S';
    if (!s.suitNamed()) raiseOurHighestSuitBid(s.savedCallD[kCallStrain]);
    raiseAlert(g.alert5NTGrandSlamF, kAlertGrandSlamForce);
}

// Rule 6. The call two levels above saved call D over partner's two-level bid, after a strong
// two or Stayman, qualifies as a splinter or a jump.
bool twoLevelSplinterQualifies(const UserCallSnapshot& s) {
    const AGlobal& g = sharedGlobal();
    if (previousBid(kCallLevel) != '2' ||
        s.recordedCall[kCallLevel] != levelsAbove(s.savedCallD[kCallLevel], 2)) {
        return false;
    }
    const bool afterStrongTwoOrStayman =
        (theirSideFlagFBit() && isOurStrongTwoBid()) ||
        (g.userCallStrain != previousBid(kCallStrain) && ourSideBidStayman());
    if (!ourConvention("mySplinterF") || !previousBidIsNorths() || !afterStrongTwoOrStayman) {
        return false;
    }
    if (ourConvention("myACOLF") && !ourConvention("myBenjF")) return false;
    if (previousBid(kCallStrain) == kNotrumpLetter) return !userBidIs('4', kClubLetter);
    if (g.userCallStrain == kNotrumpLetter && g.userCallLevel == '4') return !ourSideBidStayman();
    return true;
}

// Rule 6, the record of a qualifying call.
void recordTwoLevelSplinterOrJump(FourthCallReading& r) {
    const UserCallSnapshot& s = r.s;
    const AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const CallChars& a = s.savedCallA;
    const char previous = previousBid(kCallStrain);
    // 6.1 Four clubs over partner's suit after Stayman.
    if (isSuitLetter(previous) && userBidIs('4', kClubLetter) && ourSideBidStayman()) {
        if (s.theirLastBid[kCallStrain] == previous && ourConvention("mySplinterF") &&
            previousBidIsNorths() && u != previous && u != s.ourLastBid[kCallStrain]) {
            recordUserSplinterRaising(a[kCallStrain]);
            return;
        }
        const bool jumpInPartnersSuit =
            previousBidIsNorths() && s.savedCallD[kCallLetter] == s.ourLastBid[kCallLetter] &&
            u == a[kCallStrain] && g.userCallLevel == levelsAbove(a[kCallLevel], 2) &&
            (previous < a[kCallStrain] ||
             (a[kCallStrain] < previous && a[kCallLevel] == previousBid(kCallLevel)));
        const bool jump =
            s.savedCallD[kCallStrain] == s.recordedCall[kCallStrain] || jumpInPartnersSuit;
        if (!jump || s.recordedCall[kCallLevel] == previousBid(kCallLevel) ||
            isMinimumBidOverOpponent()) {
            return;
        }
        recordJump(r);
        setOurSideFlagB();
        if (s.recordedCall[kCallStrain] == a[kCallStrain] && a[kCallLevel] == '1') {
            clearOurSideFlagB();
        }
        return;
    }
    // 6.2 Any other qualifying call is a splinter agreeing partner's suit.
    setOurSideGameForcing(1);
    if (u == a[kCallStrain]) recordJump(r);
    recordUserSplinterRaising(previous);
}

// Rule 7. A four-level jump in our minor after the opponents bid partner's suit.
void jumpInOurMinor(FourthCallReading& r) {
    const UserCallSnapshot& s = r.s;
    const AGlobal& g = sharedGlobal();
    const char ours = s.ourLastBid[kCallStrain];
    if (g.userCallStrain == ours && ours != kNotrumpLetter && g.userCallLevel == '4' &&
        s.theirLastBid[kCallStrain] == s.savedCallA[kCallStrain] &&
        previousBid(kCallLevel) == '2' && ours <= kDiamondLetter) {
        recordJump(r);
    }
}

// Rule 8. A three-level jump in our major after partner's support double.
void jumpAfterSupportDouble(FourthCallReading& r) {
    const UserCallSnapshot& s = r.s;
    const AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const char agreed = s.highestSuit;
    const char previousLevel = previousBid(kCallLevel);
    if (u == s.savedCallA[kCallStrain] && u == agreed && ourConvention("mySupportDbF") &&
        s.savedCallD[kCallLetter] == 'D' && theirSeatMark() != kUnset && lastOpponentBidByLho() &&
        isMajorLetter(agreed) && g.userCallLevel == '3' &&
        s.ourLastBid[kCallStrain] != kNotrumpLetter &&
        (previousLevel == '1' || (previousLevel == '2' && previousBid(kCallStrain) < agreed))) {
        recordJump(r);
    }
}

// Rule 9. Four clubs as Stayman after partner's 3NT rebid of a strong two.
bool staymanAfterThreeNotrump(const UserCallSnapshot& s) {
    if (s.savedCallD[kCallLevel] == '3' && s.savedCallD[kCallStrain] == kNotrumpLetter &&
        partnerBidMeaning() && userBidIs('4', kClubLetter) && theirSideFlagFBit() &&
        !ourConvention("myACOLF") && isOurStrongTwoBid()) {
        markSideUsedStayman();
        return true;
    }
    return false;
}

// Rule 10. Gerber over our notrump; a fit in our suit is agreed on the way.
void gerberAfterOurNotrump(const FourthCallReading& r) {
    const UserCallSnapshot& s = r.s;
    const CallChars& d = s.savedCallD;
    if (sharedGlobal().levelBasic || d[kCallStrain] != kNotrumpLetter ||
        !userBidIs('4', kClubLetter) || d[kCallLevel] > '3') {
        return;
    }
    if (ourLastBidStrainIndex() > 0) {
        const char ours = s.ourLastBid[kCallStrain];
        const std::int32_t length = workLength(strainIndex(ours));
        if (length >= 4 || (isMajorLetter(ours) && length >= 3 && ourSideMadeTwoOverOne())) {
            raiseOurHighestSuitBid(ours);
        }
    }
    if (r.jumpMark) clearOurJumpBid();
    recordUserAceAskSuspendingSwitches();
}

// Rule 12. A slam conversation after a minimum notrump rebid ends with a low point count.
bool closeSlamConversation(const UserCallSnapshot& s) {
    AGlobal& g = sharedGlobal();
    if (g.bidderPoints > 19 || s.askState != '1' || !g.auctionFlagB ||
        s.ourLastBid[kCallLevel] != '1' || s.ourLastBid[kCallStrain] != kNotrumpLetter) {
        return false;
    }
    g.slamSequenceDone = 1;
    clearSlamAskState();
    return true;
}

// Rule 13. The user asks for aces with a suit agreed (or over partner's suit after notrump).
bool askWithSuitAgreed(const UserCallSnapshot& s) {
    AGlobal& g = sharedGlobal();
    const char previous = previousBid(kCallStrain);
    const bool tried = namesStrain(s.highestSuit) ||
                       (isSuitLetter(previous) && previousBid(kCallLevel) <= '3' &&
                        s.recordedCall[kCallStrain] == kNotrumpLetter);
    if (!tried) return false;
    const bool blackwoodOn = ourConvention("myBlackWoodF");
    const bool fourClubs =
        s.recordedCall[kCallLevel] == '4' && s.recordedCall[kCallStrain] == kClubLetter;
    const bool gerberAsk = !ourConvention("mySplinterF") && ourConvention("myGerberF") && fourClubs;
    const bool blackwoodAsk = blackwoodOn && !ourNotrumpAuction() && userBidIs('4', kNotrumpLetter);
    if (!gerberAsk && !blackwoodAsk) return false;
    if (blackwoodAsk && g.alertBlackW &&
        (namesStrain(s.highestSuit) ||
         (s.savedCallD[kCallLetter] == 'N' && isSuitLetter(s.savedCallD[kCallStrain])))) {
        raiseAlert(g.alertBlackW, kAlertBlackwood);
    } else if (gerberAsk && userBidIs('4', kClubLetter)) {
        raiseAlert(g.alertGerb, kAlertGerber);
    }
    if (blackwoodOn && !(userBidIs('4', kClubLetter) && previous == kNotrumpLetter)) {
        markUserBlackwoodAsker();
    } else {
        markUserGerberAsker();
    }
    forceToGame();
    if (s.ourLastBid[kCallStrain] != kNotrumpLetter && !s.suitNamed() && previousBidIsNorths() &&
        isSuitLetter(previous)) {
        raiseOurHighestSuitBid(previous);
    }
    return true;
}

// Rule 14, cases 1 to 3: Gerber after Stayman, Blackwood over a suit, four clubs as an ask.
bool furtherAsk(const UserCallSnapshot& s) {
    AGlobal& g = sharedGlobal();
    const char previous = previousBid(kCallStrain);
    const bool blackwoodOn = ourConvention("myBlackWoodF");
    const bool recordedFourClubs =
        s.recordedCall[kCallLevel] == '4' && s.recordedCall[kCallStrain] == kClubLetter;
    // 14.1 Gerber after Stayman.
    if (isSuitLetter(previous) && recordedFourClubs && ourSideBidStayman()) {
        raiseAlert(g.alertGerb, kAlertGerber);
        g.auctionLetterPair[1] = 'S';
        if (blackwoodOn) suspendConventionSwitches();
        raiseOurHighestSuitBid(s.savedCallD[kCallStrain]);
        clearOurSideFlagC();
        g.userCallMeaningB = 1;
        forceToGame();
        return true;
    }
    // 14.2 Blackwood over partner's suit.
    const CallChars& d = s.savedCallD;
    const char bidder = previousBid(kCallLetter);
    const bool southsNotrumpPassedOver =
        d[kCallLetter] == 'S' && bidder != 'N' && bidder != 'S' && bidder != 'D';
    if (blackwoodOn && userBidIs('4', kNotrumpLetter) && isSuitLetter(previous) &&
        !ourNotrumpAuction() && (d[kCallStrain] != kNotrumpLetter || !southsNotrumpPassedOver)) {
        raiseAlert(g.alertBlackW, kAlertBlackwood);
        markUserBlackwoodAsker();
        if (!s.suitNamed() && previousBidIsNorths()) raiseOurHighestSuitBid(previous);
        forceToGame();
        return true;
    }
    // 14.3 Four clubs as an ask.
    if (userBidIs('4', kClubLetter) &&
        (ourConvention("myGerberF") ||
         (blackwoodOn && previous == kNotrumpLetter && d[kCallStrain] != kNotrumpLetter))) {
        raiseAlert(g.alertGerb, kAlertGerber);
        if (blackwoodOn && isSuitLetter(previous)) {
            markUserBlackwoodAsker();
        } else {
            markUserGerberAsker();
        }
        forceToGame();
        return true;
    }
    return false;
}

// Rule 14.4.1. A four-level splinter over partner's 3D after our strong two.
bool splinterAfterStrongTwo(const UserCallSnapshot& s) {
    const AGlobal& g = sharedGlobal();
    const CallChars& a = s.savedCallA;
    const bool benjamin = ourConvention("myBenjF");
    const bool openingFits =
        (a[kCallLevel] == '2' && a[kCallStrain] == kDiamondLetter && !benjamin) ||
        (a[kCallLevel] == '2' && a[kCallStrain] == kHeartLetter && benjamin) ||
        a[kCallStrain] == kNoStrain || s.theirLastBid[kCallLevel] != kUnset;
    const char u = g.userCallStrain;
    if (!ourConvention("myTwoWeakBidF") || !isOurStrongTwoBid() || !openingFits ||
        ourSeatMark() != kUnset || !ourConvention("mySplinterF") || !previousBidIsNorths() ||
        previousBid(kCallLevel) != '3' || previousBid(kCallStrain) != kDiamondLetter ||
        !userBidIsJumpOver(4) || s.suitNamed() || g.userCallLevel != '4' || u == kNotrumpLetter ||
        u == s.ourLastBid[kCallStrain]) {
        return false;
    }
    recordUserSplinterRaising(kDiamondLetter);
    setJumpShift(u);
    return true;
}

// Rule 14.4, cases 2 to 8: the jumps of the user's call.
bool isFourthCallJump(const UserCallSnapshot& s) {
    const AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const char level = g.userCallLevel;
    const CallChars& a = s.savedCallA;
    const CallChars& d = s.savedCallD;
    const char ours = s.ourLastBid[kCallStrain];
    const bool oursIsNorths = s.ourLastBid[kCallLetter] == 'N';
    const bool theySilent = s.theirLastBid[kCallLevel] == kUnset;
    const char previousLevel = previousBid(kCallLevel);
    const char previous = previousBid(kCallStrain);
    // 2. Jump raise of partner's one-level suit.
    if (u == a[kCallStrain] && a[kCallLevel] == '1' && ours != kNotrumpLetter && level == '3' &&
        s.theirLastBid[kCallStrain] == kUnset &&
        (previousLevel == '1' || (previousLevel == '2' && previous < a[kCallStrain]))) {
        return true;
    }
    // 3. Jump rebid of our minor.
    if (u == ours && ours <= kDiamondLetter && level == '3' && theySilent && previousLevel == '1') {
        return true;
    }
    // 4. Jump to four of partner's two-level suit.
    if (oursIsNorths && u == a[kCallStrain] && a[kCallLevel] == '2' && ours != kNotrumpLetter &&
        level == '4' && theySilent && previousLevel == '2') {
        return true;
    }
    // 5. Jump to four of the agreed suit.
    if (s.suitNamed() && u == s.highestSuit && u == a[kCallStrain] && level == '4' &&
        ours != kNotrumpLetter && previousLevel == '2') {
        return true;
    }
    // 6. Jump to four of saved call D's suit.
    if (oursIsNorths && u != a[kCallStrain] && u == d[kCallStrain] && a[kCallLevel] == '1' &&
        level == '4' && ours <= kDiamondLetter && previousLevel == '2' && theirSideBidFlag()) {
        return true;
    }
    // 7. Jump rebid at three.
    if (oursIsNorths && u != a[kCallStrain] && u != d[kCallStrain] && a[kCallLevel] == '1' &&
        level == '3' && u == ours && previousLevel <= '2' && previous < u) {
        return true;
    }
    // 8. Double jump in partner's suit.
    return u == a[kCallStrain] && a[kCallLetter] == 'S' && d[kCallStrain] != u &&
           level == levelsAbove(a[kCallLevel], 2) && level > d[kCallLevel] &&
           level > previousLevel && previous < a[kCallStrain];
}

// Rule 14.4.9. A jump shift: a splinter after our two-over-one (which ends the reading), the
// fourth suit at 2S, or a forcing new suit.
bool recordJumpShift(const UserCallSnapshot& s) {
    AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const char level = g.userCallLevel;
    setOurSideFlagB();
    markSuitsBidBySide();
    if (level > '2' || u != kNotrumpLetter) {
        if (ourConvention("mySplinterF") && ourSideMadeTwoOverOne() && u != kNotrumpLetter) {
            recordUserSplinterRaising(previousBid(kCallStrain));
            setJumpShift(u);
            return true;
        }
        if (userBidIs('2', kSpadeLetter) && !suitNamedInAuction(strainIndex(kSpadeLetter)) &&
            suitNamedInAuction(strainIndex(kHeartLetter)) &&
            suitNamedInAuction(strainIndex(kClubLetter)) &&
            suitNamedInAuction(strainIndex(kDiamondLetter))) {
            g.auctionCharD = 'S';
            raiseAlert(g.alert4thSuitF, kAlertFourthSuitForcing);
        } else if (level <= '4' && (u <= 'g' || (isMajorLetter(u) && level < '4'))) {
            setOurSideGameForcing(1);
        }
    }
    if (u == kNotrumpLetter && (level == '1' || level == '2')) clearOurSideFlagB();
    setJumpShift(u);
    if (s.ourLastBid[kCallStrain] == u && u != kNotrumpLetter) raiseOurHighestSuitBid(u);
    if (previousBid(kCallStrain) == kNotrumpLetter) g.callAlertFlags[kAlertJumpShift] = 0;
    return false;
}

// Rule 14.4: the chain of splinters, jumps and jump shifts. True when the reading ends. A
// pass, a double or a redouble is no jump.
bool jumpShiftChain(FourthCallReading& r) {
    if (!fourthCallUserBid()) return false;
    if (splinterAfterStrongTwo(r.s)) return false;
    if (isFourthCallJump(r.s)) {
        recordJump(r);
        return false;
    }
    if (!r.jumpMark && userBidIsJumpOver(4)) return recordJumpShift(r.s);
    return false;
}

}  // namespace

bool fourthCallAsksAndJumps(FourthCallReading& r) {
    const UserCallSnapshot& s = r.s;
    const AGlobal& g = sharedGlobal();
    const bool bid = fourthCallUserBid();

    // Rule 1. The user's four-level ask over the opponents' bid, no suit agreed.
    if (s.ourLastBid[kCallStrain] != kNotrumpLetter && !s.suitNamed() && !previousBidIsNorths() &&
        s.savedCallD[kCallLetter] != 'S') {
        recordUserFourLevelAsk(s.savedCallD[kCallStrain]);
    }
    // Rule 2. A bid starts without the strong-bid mark.
    if (bid) clearOurSideFlagB();
    // Rule 3. New minor forcing (skips Rule 4).
    const bool rule3Tried =
        s.ourLastBid[kCallStrain] > 'g' || s.ourLastBid[kCallStrain] != g.userCallStrain;
    if (rule3Tried && newMinorForcing(s)) {
        setOurSideFlagB();
        raiseAlert(g.alertNwMinF, kAlertNewMinorForcing);
    } else {
        // Rule 4. Key-card answers.
        recordKeyCardAnswers(s);
    }
    // Rule 5. Grand-slam force.
    grandSlamForce(s);
    // Rule 6. Two-level splinter or jump.
    if (twoLevelSplinterQualifies(s)) recordTwoLevelSplinterOrJump(r);
    // Rule 7. Jump in our minor.
    jumpInOurMinor(r);
    // Rule 8. Jump after a support double.
    jumpAfterSupportDouble(r);
    // Rules 9 and 10. Stayman after 3NT, else Gerber after our notrump.
    if (!staymanAfterThreeNotrump(s)) gerberAfterOurNotrump(r);
    // Rule 11. The slam-ask state moves on with a bid.
    if (bid) advanceUserAskState();
    // Rule 12. The slam conversation closes at a low point count (skips Rules 13 and 14).
    if (closeSlamConversation(s)) return false;
    // Rule 13. Ask with a suit agreed.
    if (askWithSuitAgreed(s)) return false;
    // Rule 14. Further asks, then the splinter, jump and jump-shift chain.
    if (furtherAsk(s)) return false;
    return jumpShiftChain(r);
}

bool interpretSideFourthCall(const UserCallSnapshot& s) {
    FourthCallReading reading{s};
    if (fourthCallAsksAndJumps(reading)) return true;
    fourthCallConventionsAndClosing(reading);
    return false;
}
