#include "engine/bidding/user_calls/user_fifth_call.h"

#include <cstddef>
#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/later_call_services.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/user_calls/user_ace_asks.h"
#include "engine/bidding/user_calls/user_call_recording.h"
#include "engine/bidding/user_calls/user_call_terms.h"
#include "engine/bidding/user_calls/user_call_tests.h"
#include "engine/bidding/user_calls/user_jump_tests.h"
#include "engine/bidding/user_calls/user_slam_asks.h"
#include "engine/bidding/user_calls/user_stage_marks.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

// auctionLetterPair[2]: the seat that asked with Blackwood.
constexpr std::size_t kBlackwoodAsker = 2;

// The reading's view of the auction: the snapshot, the bid before the user's call as it stood
// when the reading began, and the group's own jump-shift mark (rule 4).
struct FifthCall {
    const UserCallSnapshot& s;
    CallChars prev;
    bool jumpShift = false;
};

// Rule 2. The user answers partner's key-card ask.
void keyCardAnswers(const FifthCall& f) {
    if (invertedMinorKeyCardAsk()) {
        recordUserMinorAskReply();
        return;
    }
    const char prevBidder = f.prev[kCallLetter];
    if (ourConvention("myRKCF") && f.s.askState == '0' &&
        sharedGlobal().userCallStrain != kNotrumpLetter &&
        (prevBidder == 'N' || prevBidder == kDoubledMark)) {
        recordKeyCardReply();
    }
}

// Rule 3. A cue bid of the opponents' strain below game, nothing asked or cue-bid yet.
void cueBidOfTheirStrain(const FifthCall& f) {
    AGlobal& g = sharedGlobal();
    const char theirStrain = theirLastBidStrain();
    const bool overPartnersNotrump = f.prev[kCallLetter] == 'N' &&
                                     f.prev[kCallStrain] == kNotrumpLetter &&
                                     f.prev[kCallLevel] <= '3';
    if (isGameContract() || f.s.askState != kUnset || f.s.cueBidMade || theirStrain == kUnset ||
        g.userCallStrain != theirStrain || overPartnersNotrump) {
        return;
    }
    raiseAlert(g.alertConsultM, kAlertConsultManual);
    forceToGame();
}

// Rule 4. Jumps: a jump over partner's cheaper bid, or a jump shift over saved call E.
void jumps(FifthCall& f) {
    const AGlobal& g = sharedGlobal();
    const char aLevel = f.s.savedCallA[kCallLevel];
    if (f.prev[kCallLevel] == levelsAbove(aLevel, 1) && f.prev[kCallStrain] < g.userCallStrain &&
        g.userCallLevel == levelsAbove(aLevel, 2)) {
        setOurJumpBid();
        return;
    }
    // With an ask under way the jump test is skipped (go to rule 6).
    if (f.s.askState != kUnset) return;
    if (userBidIsJumpOver(5)) {
        setJumpShift(g.userCallStrain);
        setOurSideFlagB();
        f.jumpShift = true;
    }
}

// Rule 7. Controls after a cue bid. Answers the rule to go on with: 9, or 10 once every
// first-round control is shown; 8 when the rule does not apply.
std::int32_t controlsAfterCueBid(const FifthCall& f) {
    const AGlobal& g = sharedGlobal();
    if (!f.s.cueBidMade || f.s.askState != kUnset) return 8;
    const char u = g.userCallStrain;
    if (!allControlFlagsClear()) {
        clearSuitControlFlag(u);
        if (f.s.suitNamed() && cardOf(f.s.highestSuit, 1) == kAce) {
            clearSuitControlFlag(f.s.highestSuit);
        }
        if (userBidIs('4', kNotrumpLetter)) clearSideCueBidMade();
        return 9;
    }
    clearSecondRoundControlFlag(u);
    return 10;
}

// Rule 10. The user asks for aces with a strain agreed. True when the rule applies (go to 14).
bool askByUser(const FifthCall& f) {
    AGlobal& g = sharedGlobal();
    const UserCallSnapshot& s = f.s;
    if (!namesStrain(s.highestSuit)) return false;
    const bool blackwood = ourConvention("myBlackWoodF");
    const bool gerberAsk = !ourConvention("mySplinterF") && ourConvention("myGerberF") &&
                           isCall(s.recordedCall, '4', kClubLetter);
    const bool blackwoodAsk = blackwood && !ourNotrumpAuction() && userBidIs('4', kNotrumpLetter) &&
                              s.savedCallE[kCallStrain] != kNotrumpLetter;
    if (!blackwoodAsk && !gerberAsk) return false;
    if (blackwood && !ourNotrumpAuction() && userBidIs('4', kNotrumpLetter)) {
        raiseAlert(g.alertBlackW, kAlertBlackwood);
    } else if (gerberAsk) {
        raiseAlert(g.alertGerb, kAlertGerber);
    }
    const bool gerberOverNotrump =
        userBidIs('4', kClubLetter) && f.prev[kCallStrain] == kNotrumpLetter;
    if (blackwood && !gerberOverNotrump) {
        markUserBlackwoodAsker();
    } else {
        markUserGerberAsker();
    }
    forceToGame();
    return true;
}

// Rule 11. Blackwood over partner's 3NT after our strong two, or a cue bid after a two-over-one
// response. True when the rule applies (go to 14).
bool cueBidsAndStrongTwoAsk(const FifthCall& f) {
    const AGlobal& g = sharedGlobal();
    const UserCallSnapshot& s = f.s;
    const char u = g.userCallStrain;
    const char agreed = s.highestSuit;
    // 11.1 Blackwood over partner's 3NT after our strong two: our rebid suit is agreed.
    if (!s.suitNamed()) {
        if (ourConvention("myTwoStrongBidF") && s.ourLastBid[kCallLevel] == '2' &&
            ourConvention("myBlackWoodF") && !ourNotrumpAuction() &&
            userBidIs('4', kNotrumpLetter) && isCall(s.savedCallE, '3', kNotrumpLetter)) {
            raiseOurHighestSuitBid(ourSavedCallD(kCallStrain));
            forceToGame();
            return true;
        }
        return false;
    }
    // 11.2 A new suit below game after partner agreed our suit over a two-over-one response.
    const bool level = f.prev[kCallLevel] == '3' ||
                       (f.prev[kCallLevel] == '4' && isMajorLetter(agreed) && isMinorLetter(u));
    if (!isSuitLetter(u) || u == agreed || !level || agreed == s.savedCallA[kCallStrain] ||
        agreed != s.savedCallE[kCallStrain] || !ourSideMadeTwoOverOne() ||
        sixLevelMinorMarkPending() || s.askState != kUnset || u == s.ourLastBid[kCallStrain]) {
        return false;
    }
    setSideCueBidMade();
    clearSuitControlFlag(u);
    return true;
}

// Rule 12. Back to our agreed minor at the five level after cue bidding: the cue bidding is
// over. True when the rule applies (go to 14).
bool signOffInAgreedMinor(const FifthCall& f) {
    AGlobal& g = sharedGlobal();
    const char agreed = f.s.highestSuit;
    if (!f.s.cueBidMade || ourConvention("myZelInvMinorR") || !userBidIs('5', agreed) ||
        !isMinorLetter(agreed) || agreed != f.prev[kCallStrain] || f.prev[kCallLetter] != 'N' ||
        agreed != f.s.savedCallA[kCallStrain]) {
        return false;
    }
    g.nsCueBidMade = 0;
    return true;
}

// Rule 13, case 3: the user's new suit is a cue bid on the way to a slam.
bool newSuitCueBid(const FifthCall& f) {
    const AGlobal& g = sharedGlobal();
    const UserCallSnapshot& s = f.s;
    const char u = g.userCallStrain;
    const char agreed = s.highestSuit;
    const CallChars& e = s.savedCallE;
    if (ourConvention("myGerberF") && ourSideBidStayman() &&
        isCall(s.savedCallF, '4', kClubLetter)) {
        return false;
    }
    if (g.userCallMeaningA || s.ourLastBid[kCallStrain] == kNotrumpLetter ||
        ourSideMadeTwoOverOne() || g.redoublerLetter == 'N' || minorFitWithPartnersMajor() ||
        !userNewSuitIsCueBid()) {
        return false;
    }
    const bool backToPartnersSuit =
        agreed == f.prev[kCallStrain] && agreed < s.savedCallA[kCallStrain] &&
        u == s.savedCallA[kCallStrain] && agreed != s.ourLastBid[kCallStrain];
    const bool askLikely =
        ourConvention("myBlackWoodF") &&
        !(e[kCallStrain] != kNotrumpLetter && e[kCallLevel] == '4') &&
        (f.jumpShift || e[kCallLevel] == '4' || e[kCallStrain] == kNotrumpLetter);
    if (invertedMinorKeyCardAsk() || backToPartnersSuit || askLikely) return false;
    setSideCueBidMade();
    clearSuitControlFlag(u);
    if (agreed == e[kCallStrain]) clearSuitControlFlag(agreed);
    return true;
}

// Rule 13. Cue bids: the first case that applies.
void cueBids(const FifthCall& f) {
    const AGlobal& g = sharedGlobal();
    const UserCallSnapshot& s = f.s;
    const char u = g.userCallStrain;
    // 13.1 A cue bid during the slam conversation.
    const char asked = ourSlamAskState();
    if (asked != '1' && asked != kUnset && u != kUnset && userCallIsCueBid()) {
        setSideCueBidMade();
        clearSuitControlFlag(u);
        return;
    }
    // 13.2 A new suit after South's jump shift over partner's 2NT: partner's suit is agreed.
    const char lastStrain = s.ourLastBid[kCallStrain];
    if (!s.suitNamed() && !sixLevelMinorMarkPending() && s.askState == kUnset &&
        f.prev[kCallStrain] != kNotrumpLetter && u != kNotrumpLetter &&
        u != s.savedCallA[kCallStrain] && u != s.savedCallE[kCallStrain] && u != lastStrain &&
        lastStrain <= kDiamondLetter && s.theirLastBid[kCallLetter] == kUnset &&
        s.savedCallA[kCallLevel] == '1' && isCall(s.savedCallD, '2', kNotrumpLetter) &&
        f.prev[kCallLevel] == '3' && madeJumpShift()) {
        setSideCueBidMade();
        raiseOurHighestSuitBid(s.savedCallE[kCallStrain]);
        clearSuitControlFlag(u);
        return;
    }
    // 13.3
    newSuitCueBid(f);
}

// Rule 14. A new suit above the agreed one.
void newSuitAboveAgreed(const FifthCall& f) {
    const AGlobal& g = sharedGlobal();
    const UserCallSnapshot& s = f.s;
    const char u = g.userCallStrain;
    const char agreed = s.highestSuit;
    const char lastStrain = s.ourLastBid[kCallStrain];
    const CallChars& a = s.savedCallA;
    if (s.cueBidMade || ourSlamAskState() != kUnset || !s.suitNamed() || u <= agreed) return;
    // Back to our own suit after our strong opening and partner's 2NT: nothing is recorded.
    if (ourStrongOpeningMark() && agreed != lastStrain && agreed == s.savedCallE[kCallStrain] &&
        isCall(a, '2', kNotrumpLetter) && agreed < lastStrain && u == lastStrain) {
        return;
    }
    setOurSideFlagB();
    if (agreed > 'g' || u != a[kCallStrain] || !isMajorLetter(u)) return;
    const CallChars& d = s.savedCallD;
    if (a[kCallLevel] == '1' && lastStrain != d[kCallStrain] && lastStrain != kNotrumpLetter &&
        d[kCallLevel] == '1' && ourSavedCallF(kCallLetter) == kUnset && cardOf(u, 1) == kAce) {
        clearSuitControlFlag(u);
        setSideCueBidMade();
        return;
    }
    raiseOurHighestSuitBid(u);
}

// Rule 15. Fourth suit forcing (Advanced level).
void fourthSuitForcing(const FifthCall& f) {
    AGlobal& g = sharedGlobal();
    const UserCallSnapshot& s = f.s;
    const char lastStrain = s.ourLastBid[kCallStrain];
    const char eStrain = s.savedCallE[kCallStrain];
    const bool position =
        s.savedCallD[kCallStrain] == lastStrain ||
        (eStrain == s.savedCallA[kCallStrain] && eStrain <= kDiamondLetter && ourSideMadeJumpBid());
    if (!g.levelAdvanced || !position || s.suitNamed() ||
        g.userCallStrain != unbidFourthSuit(s.jumpShiftMade) || s.cueBidMade ||
        !ourSideMadeTwoOverOne() || isPassedHand() || partnerIsPassedHand()) {
        return;
    }
    setOurSideFlagB();
    g.auctionCharD = 'S';
    raiseAlert(g.alert4thSuitF, kAlertFourthSuitForcing);
}

// Rule 16. Blackwood, unless South's 4NT after partner's 2NT in a game-forcing two-over-one
// auction with no suit named is natural.
void blackwood(const FifthCall& f) {
    AGlobal& g = sharedGlobal();
    const UserCallSnapshot& s = f.s;
    if (!ourConvention("myBlackWoodF") || s.savedCallE[kCallStrain] == kNotrumpLetter ||
        !userBidIs('4', kNotrumpLetter)) {
        return;
    }
    const bool natural = !s.suitNamed() && s.gameForcing && s.ourLastBid[kCallLetter] == 'S' &&
                         !s.cueBidMade && isCall(s.savedCallD, '2', kNotrumpLetter) &&
                         s.theirLastBid[kCallLetter] == kUnset && ourSideMadeTwoOverOne();
    if (natural) return;
    if (!s.suitNamed()) raiseOurHighestSuitBid(f.prev[kCallStrain]);
    raiseAlert(g.alertBlackW, kAlertBlackwood);
    markUserBlackwoodAsker();
    forceToGame();
}

// Rule 20. Key-card steps after partner's answer.
void keyCardSteps(const FifthCall& f, char liveAsk) {
    AGlobal& g = sharedGlobal();
    if (g.alertAskerLetters[kSixLevelMinorMark] != kUnset) return;
    const char u = g.userCallStrain;
    const bool keyCards = ourConvention("myBlackWoodF") && ourConvention("myRKCF");
    if (keyCards && liveAsk == '1' && u != kUnset && u != kNotrumpLetter &&
        !invertedMinorKeyCardAsk()) {
        g.slamAskState.stepStrain = u;
        g.slamAskState.stepSeat = kSouth;
        g.slamAskState.stepCode = userReplyStep();
        return;
    }
    const std::int32_t aces = countAndStoreAcesOrKings(kAce);
    const std::int32_t king = holdsKingInOurHighestSuit() ? 1 : 0;
    if (keyCards && liveAsk == '3' && isMinorLetter(f.prev[kCallStrain]) && u != kUnset) {
        g.slamAskState.stepStrain = aces + king == 3 ? kClubLetter : kDiamondLetter;
        g.slamAskState.stepSeat = kSouth;
        g.slamAskState.stepCode = userReplyStep();
    }
}

// Rules 14 to 25: from the raise of a new suit to the closing record.
void laterRulesAndClosing(FifthCall& f) {
    AGlobal& g = sharedGlobal();
    const UserCallSnapshot& s = f.s;
    const char u = g.userCallStrain;
    const CallChars& prev = f.prev;
    const CallChars& last = s.ourLastBid;
    const CallChars& e = s.savedCallE;
    // The live ask state, after rule 8 may have moved it.
    const char liveAsk = ourSlamAskState();
    // Rule 14. Raise of a new suit above the agreed one.
    newSuitAboveAgreed(f);
    // Rule 15. Fourth suit forcing.
    fourthSuitForcing(f);
    // Rule 16. Blackwood.
    blackwood(f);
    // Rule 17. Advanced: 4NT over their bid of our suit agrees partner's suit.
    if (g.levelAdvanced && !theirConvention("myMichaelsCueBF") &&
        s.theirLastBid[kCallStrain] == last[kCallStrain] && !s.suitNamed() &&
        userBidIs('4', kNotrumpLetter)) {
        raiseOurHighestSuitBid(e[kCallStrain]);
    }
    // Rule 18. 4NT after our 2C, partner's 2NT and our 3C agrees partner's suit.
    if (isCall(last, '2', kClubLetter) && isCall(s.savedCallA, '2', kNotrumpLetter) &&
        isCall(s.savedCallD, '3', kClubLetter) && !s.suitNamed() &&
        userBidIs('4', kNotrumpLetter)) {
        raiseOurHighestSuitBid(e[kCallStrain]);
    }
    // Rule 19. A double jump in partner's strain; 5NT over partner's 3NT is strong.
    if (s.recordedCall[kCallLevel] == levelsAbove(prev[kCallLevel], 2) &&
        s.recordedCall[kCallStrain] == prev[kCallStrain] && prev[kCallLetter] == 'N') {
        setOurJumpBid();
        if (userBidIs('5', kNotrumpLetter) && isCall(e, '3', kNotrumpLetter)) setOurSideFlagB();
    }
    // Rule 20. Key-card steps.
    keyCardSteps(f, liveAsk);
    // Rule 21. Partner's suit raised after our notrump and the answered transfer: it is agreed.
    const bool lowEnough = isMinorLetter(u) ? prev[kCallLevel] <= '4' : prev[kCallLevel] < '4';
    if (s.suitNamed() && last[kCallStrain] == kNotrumpLetter && liveAsk == kUnset &&
        g.auctionFlagB && !s.cueBidMade && lowEnough && u == prev[kCallStrain] &&
        u != kNotrumpLetter && prev[kCallLetter] == 'N') {
        raiseOurHighestSuitBid(kNoStrain);
        raiseOurHighestSuitBid(u);
    }
    // Rule 22. A minor at four after the two-over-one hearts and spades auction: a cue bid with
    // hearts agreed.
    if (!s.suitNamed() && !s.cueBidMade && g.userCallLevel == '4' && u <= 'g' &&
        liveAsk == kUnset && s.savedCallA[kCallStrain] == kHeartLetter &&
        e[kCallStrain] == kHeartLetter && last[kCallStrain] == kSpadeLetter &&
        s.savedCallD[kCallStrain] == kSpadeLetter && ourSideMadeTwoOverOne()) {
        setSideCueBidMade();
        clearSuitControlFlag(u);
        raiseOurHighestSuitBid(kHeartLetter);
    }
    // Rule 23. After our notrump and partner's 4NT: the ask state starts again.
    if (last[kCallStrain] == kNotrumpLetter && liveAsk == kUnset && !s.suitNamed()) {
        const bool partnersFourNotrump = isCall(prev, '4', kNotrumpLetter) &&
                                         prev[kCallLetter] == 'N' &&
                                         ourSavedCallE(kCallLetter) != 'S';
        if (!g.auctionFlagB && partnersFourNotrump && ourSideBidStayman()) {
            resetOurSlamAskState();
        }
        if (g.userCallLevel == '5' && u != kNotrumpLetter && partnersFourNotrump &&
            g.auctionLetterPair[kBlackwoodAsker] == 'N') {
            resetOurSlamAskState();
        }
    }
    // Rule 24. After our strong two and partner's transfer: the suit is agreed and the transfer
    // answered.
    if (liveAsk == kUnset && g.auctionFlagC && !g.auctionFlagB && last[kCallLevel] == '2' &&
        isOurStrongTwoBid() && g.callLevel <= '3' && s.theirLastBid[kCallLetter] == kUnset &&
        !s.suitNamed() && prev[kCallLetter] == 'N' && prev[kCallLevel] <= '3' &&
        s.savedCallD[kCallStrain] == kNotrumpLetter && !ourSideBidStayman()) {
        raiseOurHighestSuitBid(u);
        g.auctionFlagB = 1;
        g.auctionFlagC = 0;
    }
    // Rule 25. Closing record.
    recordUserKeyCardFollowUp();
    saveContract();
    recordAgreedSuitAfterUserCall();
    if (!(last[kCallStrain] == kNotrumpLetter && g.auctionFlagB)) saveCallF();
    g.lastCallerLetter = 'S';
}

}  // namespace

bool interpretSideFifthCall(const UserCallSnapshot& s) {
    const AGlobal& g = sharedGlobal();
    // A pass, a double or a redouble changes nothing.
    if (g.userCallLevel < '1' || g.userCallStrain == kPassMark) return false;
    FifthCall f{s, g.contractCall};
    const CallChars& e = s.savedCallE;
    // Rule 1. A four-level ask over the opponents.
    if (s.ourLastBid[kCallStrain] != kNotrumpLetter && !s.suitNamed() &&
        f.prev[kCallLetter] != 'N' && ourSavedCallE(kCallLetter) != 'S') {
        recordUserFourLevelAsk(e[kCallStrain]);
    }
    // Rule 2. Key-card answers.
    keyCardAnswers(f);
    // Rule 3. Cue bid of the opponents' strain.
    cueBidOfTheirStrain(f);
    // Rule 4. Jumps.
    jumps(f);
    // Rule 5. Grand-slam force (no ask under way, so rule 4's skip to rule 6 is kept).
    recordUserGrandSlamForce(s, e[kCallStrain]);
    // Rule 6. Gerber over partner's notrump.
    if (!g.levelBasic && e[kCallStrain] == kNotrumpLetter && userBidIs('4', kClubLetter) &&
        e[kCallLevel] <= '3') {
        recordUserAceAskSuspendingSwitches();
    }
    // Rule 7. Controls after a cue bid: it goes on with rule 9 or 10.
    const std::int32_t next = controlsAfterCueBid(f);
    // Rule 8. The ask state moves on.
    if (next == 8 && !invertedMinorKeyCardAsk()) advanceUserAskState();
    // Rule 9. The user answers partner's ace ask in saved call E.
    if (next <= 9) applyUserAnswerToAceAsk(s, e);
    // Rules 10 to 13; rules 10, 11 and 12 go to rule 14 when they apply.
    if (!askByUser(f) && !cueBidsAndStrongTwoAsk(f) && !signOffInAgreedMinor(f)) cueBids(f);
    // Rules 14 to 25.
    laterRulesAndClosing(f);
    return false;
}
