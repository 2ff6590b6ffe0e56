#include "engine/bidding/user_calls/user_later_call.h"

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/user_calls/user_ace_asks.h"
#include "engine/bidding/user_calls/user_ask_answers.h"
#include "engine/bidding/user_calls/user_call_recording.h"
#include "engine/bidding/user_calls/user_call_terms.h"
#include "engine/bidding/user_calls/user_call_tests.h"
#include "engine/bidding/user_calls/user_jump_tests.h"
#include "engine/bidding/user_calls/user_slam_asks.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

char previousBid(std::size_t part) {
    return sharedGlobal().contractCall[part];
}
bool previousBidIsNorths() {
    return previousBid(kCallLetter) == 'N';
}

// A notrump bid at the three level or below.
bool lowNotrump(const CallChars& call) {
    return call[kCallStrain] == kNotrumpLetter && call[kCallLevel] >= '1' &&
           call[kCallLevel] <= '3';
}

// The user's Blackwood: the alert and South as the asker.
void markBlackwood() {
    AGlobal& g = sharedGlobal();
    raiseAlert(g.alertBlackW, kAlertBlackwood);
    g.auctionLetterPair[2] = 'S';
}

// Where Rule 4 sends the reading next.
enum class AfterAsks { Rule5, Rule6, End };

// Rule 1. Key-card steps over our inverted minor, else partner's key-card answer.
void keyCardSteps(const UserCallSnapshot& s) {
    AGlobal& g = sharedGlobal();
    const char agreed = s.highestSuit;
    if (ourConvention("myRKCF") && ourConvention("myZelInvMinorR") && s.askState == '0' &&
        s.theirLastBid[kCallLevel] == kUnset && s.savedCallA[kCallLevel] == '2' &&
        s.ourLastBid[kCallStrain] <= kDiamondLetter && agreed <= kDiamondLetter &&
        agreed == s.savedCallD[kCallStrain] && s.savedCallD[kCallLevel] == '4' &&
        ourSideMadeJumpBid() && ourStage() == 6) {
        if (!previousBidIsNorths()) return;
        if (agreed == kClubLetter && isCall(g.contractCall, '4', kSpadeLetter) &&
            userBidIs('5', kSpadeLetter)) {
            g.slamAskState.cueSeat = g.bidderSeat;
            g.slamAskState.cueStrain = kSpadeLetter;
        } else if (agreed == kDiamondLetter && isCall(g.contractCall, '4', kNotrumpLetter) &&
                   userBidIs('6', kClubLetter)) {
            g.slamAskState.cueSeat = g.bidderSeat;
            g.slamAskState.cueStrain = kClubLetter;
        }
        return;
    }
    const char bidder = previousBid(kCallLetter);
    if (ourConvention("myRKCF") && s.askState == '0' && g.userCallStrain != kNotrumpLetter &&
        (bidder == 'N' || bidder == 'D')) {
        recordKeyCardReply();
    }
}

// Rule 4.3. The user's bid after the side's cue bids.
AfterAsks afterCueBids(const UserCallSnapshot& s, bool& toCase4) {
    AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const bool fourNotrumpBlackwood =
        userBidIs('4', kNotrumpLetter) && ourConvention("myBlackWoodF");
    if (allControlFlagsClear()) {
        // Every first-round control shown: a second-round control (4NT is Blackwood instead).
        if (fourNotrumpBlackwood) {
            toCase4 = true;
            return AfterAsks::Rule5;
        }
        clearSecondRoundControlFlag(u);
        if (g.levelAdvanced && u == kDiamondLetter && workRank(kClubs, 1) == kKing &&
            workRank(kDiamonds, 1) == kKing && allControlFlagsClear() &&
            isMajorLetter(s.highestSuit)) {
            clearSecondRoundControlFlag(kClubLetter);
        }
        return AfterAsks::Rule5;
    }
    if (fourNotrumpBlackwood && previousBid(kCallLevel) <= '4' && s.suitNamed()) {
        // Blackwood after the cue bids: recorded and the reading ends.
        markBlackwood();
        clearSideCueBidMade();
        forceToGame();
        saveContract();
        g.lastCallerLetter = 'S';
        return AfterAsks::End;
    }
    if (aceCount() > 1 && s.suitNamed() && workRank(strainIndex(s.highestSuit), 1) == kAce) {
        clearSuitControlFlag(s.highestSuit);
    }
    clearSuitControlFlag(u);
    if (previousBidIsNorths() && previousBid(kCallStrain) == u && countClearedControlFlags() == 2) {
        g.laterCallFlag = 1;
    }
    return AfterAsks::Rule5;
}

// Rule 4. Grand-slam force, controls and asks.
AfterAsks grandSlamForceControlsAndAsks(const UserCallSnapshot& s) {
    AGlobal& g = sharedGlobal();
    const bool forceAllowed = !g.levelBasic && s.askState == kUnset &&
                              previousBid(kCallStrain) != kNotrumpLetter &&
                              userBidIs('5', kNotrumpLetter);
    // 4.1 5NT once every first-round control is shown with a major agreed.
    if (forceAllowed && isMajorLetter(s.highestSuit) && g.callLevel <= '5' && s.cueBidMade &&
        allControlFlagsClear()) {
        g.grandSlamForceLetter() = 'S';
        clearSideCueBidMade();
        raiseAlert(g.alert5NTGrandSlamF, kAlertGrandSlamForce);
        return AfterAsks::Rule5;
    }
    // 4.2 5NT as the grand-slam force.
    if (forceAllowed && s.ourLastBid[kCallStrain] != kNotrumpLetter) {
        g.grandSlamForceLetter() = 'S';
        if (!s.suitNamed()) raiseOurHighestSuitBid(s.savedCallF[kCallStrain]);
        raiseAlert(g.alert5NTGrandSlamF, kAlertGrandSlamForce);
        if (s.cueBidMade) {
            clearSideCueBidMade();
            return AfterAsks::Rule6;
        }
        return AfterAsks::Rule5;
    }
    // 4.3 After the side's cue bids.
    bool toCase4 = false;
    if (s.cueBidMade && s.askState == kUnset) {
        const AfterAsks next = afterCueBids(s, toCase4);
        if (!toCase4) return next;
    }
    // 4.4 Blackwood, else Gerber over our 3NT opening, else the ask state moves on.
    const char previous = previousBid(kCallStrain);
    if ((isSuitLetter(s.highestSuit) || (previousBidIsNorths() && isSuitLetter(previous))) &&
        ourConvention("myBlackWoodF") && !ourNotrumpAuction() && userBidIs('4', kNotrumpLetter)) {
        if (!s.suitNamed()) raiseOurHighestSuitBid(previous);
        markBlackwood();
        clearSideCueBidMade();
        forceToGame();
        return AfterAsks::Rule5;
    }
    if (previousBidIsNorths() && !s.cueBidMade && ourFirstBid(kCallLevel) == '3' &&
        ourFirstBid(kCallStrain) == kNotrumpLetter && userBidIs('4', kClubLetter)) {
        recordUserAceAskSuspendingSwitches();
    } else {
        advanceUserAskState();
    }
    return AfterAsks::Rule5;
}

// Rule 5. The answer to partner's four-level bid.
void answerToFourLevelBid(const UserCallSnapshot& s) {
    const AGlobal& g = sharedGlobal();
    if (previousBid(kCallLevel) != '4' || s.cueBidMade) return;
    const bool gerber = ourConvention("myGerberF");
    const std::int32_t stage = ourStage();
    const bool gerberAsk =
        isCall(g.contractCall, '4', kClubLetter) && gerber &&
        (!ourConvention("mySplinterF") || (lowNotrump(s.savedCallE) && stage == 6) ||
         (lowNotrump(s.savedCallF) && stage == 7));
    const bool answers = gerberAsk || isSuitLetter(g.userCallStrain) ||
                         (userBidIs('4', kNotrumpLetter) && gerber) ||
                         (userBidIs('5', kNotrumpLetter) && !gerber);
    const bool noAsker = g.auctionLetterPair[1] == kNoStrain && g.auctionLetterPair[2] == kNoStrain;
    if (answers && !(g.userCallLevel >= '6' && noAsker)) interpretUserAceReply();
}

// Rule 6.4, the cue-bid patterns of the sixth and seventh calls.
bool lateCueBidPattern(const UserCallSnapshot& s) {
    const AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const char agreed = s.highestSuit;
    const char ours = s.ourLastBid[kCallStrain];
    const CallChars& a = s.savedCallA;
    const CallChars& d = s.savedCallD;
    const CallChars& e = s.savedCallE;
    const CallChars& f = s.savedCallF;
    const std::int32_t stage = ourStage();
    if (stage == 6) {
        const bool partnersJumpRaise = u == e[kCallStrain] && agreed == a[kCallStrain] &&
                                       a[kCallLevel] == '1' && previousBid(kCallLevel) <= '3' &&
                                       agreed != ours && ourSideMadeJumpBid();
        return f[kCallLevel] == '3' && (u != ours || s.ourLastBid[kCallLetter] != 'N') &&
               !partnersJumpRaise;
    }
    if (stage != 7) return false;
    const bool afterJumpShift =
        partnerMadeJumpShift() || (d[kCallStrain] == ours && e[kCallLevel] == '3');
    if (afterJumpShift && isMinorLetter(ours) && ours == agreed && isCall(f, '3', kNotrumpLetter)) {
        return true;
    }
    if (e[kCallStrain] == kNotrumpLetter && a[kCallStrain] == kNotrumpLetter &&
        ours != d[kCallStrain] && agreed != d[kCallStrain] && agreed != ours) {
        return true;
    }
    if (a[kCallStrain] != e[kCallStrain] && ours < d[kCallStrain] && ours == agreed &&
        d[kCallStrain] == f[kCallStrain]) {
        return true;
    }
    if (s.ourLastBid[kCallLevel] == '2' && isOurStrongTwoBid() && d[kCallStrain] != ours &&
        agreed != ours) {
        return true;
    }
    const bool minorBelow = isMinorLetter(agreed) && agreed < u;
    const bool suitsFit =
        (d[kCallStrain] == f[kCallStrain] && d[kCallStrain] < ours && agreed != ours) ||
        (d[kCallStrain] != f[kCallStrain] && agreed == ours && agreed < d[kCallStrain]);
    return g.auctionCharD == 'N' && minorBelow && a[kCallStrain] != e[kCallStrain] && suitsFit &&
           previousBid(kCallLevel) == '4';
}

// Rule 6. Cue bids with the live ask state.
void cueBidsWithAskState(const UserCallSnapshot& s, char live) {
    const AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const char agreed = s.highestSuit;
    const char previous = previousBid(kCallStrain);
    const CallChars& f = s.savedCallF;
    // 6.1 The user answers partner's 4NT in a suit: the ask is open.
    if (ourConvention("myBlackWoodF") && live == kUnset && isSuitLetter(u) &&
        isCall(g.contractCall, '4', kNotrumpLetter) && previousBidIsNorths() && s.suitNamed()) {
        resetOurSlamAskState();
        return;
    }
    // 6.2 A cue bid.
    if (s.suitNamed() && live == kUnset && u != kUnset && previous != kNotrumpLetter &&
        userCallIsCueBid()) {
        setSideCueBidMade();
        clearSuitControlFlag(u);
        return;
    }
    // 6.3 A new suit above the agreed suit after partner's four-level bid.
    if (live == kUnset && previous != kNotrumpLetter && f[kCallLevel] >= '4' &&
        f[kCallLevel] <= '7' &&
        !(ourConvention("myBlackWoodF") && f[kCallStrain] == kNotrumpLetter) &&
        !(g.auctionLetterPair[2] == 'N' && g.callLevel > '5') && userNewSuitIsCueBid()) {
        setSideCueBidMade();
        if (agreed == f[kCallStrain]) clearSuitControlFlag(agreed);
        clearSuitControlFlag(u);
        return;
    }
    // 6.4 Partner's fourth-suit sequence: saved call D's suit agreed.
    if (g.auctionCharD == 'S' && f[kCallLevel] <= '3' && ourStage() == 6 && s.suitNamed() &&
        agreed == previous && s.savedCallA[kCallLevel] == '1' && u > agreed &&
        u != kNotrumpLetter && agreed != s.savedCallA[kCallStrain] &&
        previousBid(kCallLevel) == '3' && agreed != s.ourLastBid[kCallStrain] &&
        u == s.savedCallD[kCallStrain]) {
        raiseOurHighestSuitBid(s.savedCallD[kCallStrain]);
        return;
    }
    // 6.4 The cue-bid patterns of the sixth and seventh calls.
    const char mark = g.alertAskerLetters[2];
    if (s.suitNamed() && isSuitLetter(u) && u != agreed && mark != 'S' && mark != 'N' &&
        live == kUnset && agreed == previous && lateCueBidPattern(s)) {
        recordUserCueBid(agreed);
    }
}

// Rule 11. The key-card continuation. Cases that go to Rule 12 return.
void keyCardContinuation(const UserCallSnapshot& s, char live) {
    AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const bool agreedIsPartnersAsk = ourConvention("myRKCF") &&
                                     s.highestSuit == previousBid(kCallStrain) &&
                                     g.auctionLetterPair[2] == 'N';
    // 11.1 After partner's key-card answer: a king ask two steps up.
    if (live == '2') {
        if (!s.suitNamed()) {
            recordUserKeyCardFollowUp();
            return;
        }
        const bool kingAsk =
            (g.userCallLevel < '6' || userBidIs('6', kClubLetter)) && userStrainAnswersContract();
        if (agreedIsPartnersAsk && u != s.highestSuit && kingAsk) {
            g.slamSequenceDone = 0;
            g.slamLetter = 'S';
            setSlamAskStep4();
            return;
        }
    }
    // 11.2 With no ask open: a jump shift, a splinter at the sixth call.
    if (live == kUnset) {
        if (!userBidIsJumpOver(-1)) {
            recordUserKeyCardFollowUp();
            return;
        }
        setJumpShift(u);
        setOurSideFlagB();
        const CallChars& a = s.savedCallA;
        const char ours = s.ourLastBid[kCallStrain];
        const bool partnersMajor =
            a[kCallLevel] == '1' && (a[kCallStrain] == kSpadeLetter ||
                                     (a[kCallStrain] == kHeartLetter && ours <= kDiamondLetter));
        if (ourStage() == 6 && s.suitNamed() && ourConvention("myNwMinorF") &&
            ourConvention("mySplinterF") && u != kNotrumpLetter && u != ours &&
            s.theirLastBid[kCallLevel] == kUnset && partnersMajor && previousBidIsNorths() &&
            previousBid(kCallLevel) <= '2' && g.userCallLevel <= '4') {
            setOurSideGameForcing(1);
            g.auctionLetters[3] = 'S';
            g.auctionLetters[4] = u;
            raiseAlert(g.alertSplintB, kAlertSplinterBid);
        }
    }
    // 11.3 A sign-off in six of the agreed suit ends the conversation; any other call follows
    // the key-card steps.
    if (live < '1' || !s.suitNamed()) {
        recordUserKeyCardFollowUp();
    } else if (agreedIsPartnersAsk && userBidIs('6', s.highestSuit)) {
        g.slamSequenceDone = 1;
    } else {
        recordUserKeyCardFollowUp();
    }
}

}  // namespace

bool interpretSideLaterCall(const UserCallSnapshot& s) {
    AGlobal& g = sharedGlobal();
    // A pass, a double or a redouble changes nothing here.
    if (g.userCallLevel < '1') return false;
    const char u = g.userCallStrain;

    // Rule 1. Minor-suit key-card steps, else partner's key-card answer.
    keyCardSteps(s);
    // Rule 2. A cue bid of the opponents' suit below game.
    if (!isGameContract() && s.askState == kUnset && !s.cueBidMade &&
        u == s.theirLastBid[kCallStrain]) {
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        forceToGame();
    }
    // Rule 3. Gerber over partner's notrump.
    if (!g.levelBasic && userBidIs('4', kClubLetter) &&
        (lowNotrump(s.savedCallF) || (previousBidIsNorths() && lowNotrump(g.contractCall) &&
                                      s.ourLastBid[kCallStrain] != kClubLetter))) {
        recordUserAceAskSuspendingSwitches();
    }
    // Rule 4. Grand-slam force, controls and asks.
    const AfterAsks next = grandSlamForceControlsAndAsks(s);
    if (next == AfterAsks::End) return true;
    // Rule 5. The answer to partner's four-level bid.
    if (next == AfterAsks::Rule5) answerToFourLevelBid(s);
    // Rule 6. Cue bids with the live ask state.
    const char live = ourSlamAskState();
    cueBidsWithAskState(s, live);
    // Rule 7. The agreed suit, unless the slam switches rest during partner's ask.
    if (previousBid(kCallStrain) != kNotrumpLetter &&
        (!g.conventionsSaved || s.ourLastBid[kCallLetter] == 'S')) {
        recordAgreedSuitAfterUserCall();
    }
    // Rule 8. A jump in partner's strain.
    if (s.recordedCall[kCallLevel] == levelsAbove(previousBid(kCallLevel), 2) &&
        s.recordedCall[kCallStrain] == previousBid(kCallStrain) && previousBidIsNorths()) {
        setOurJumpBid();
        if (ourConvention("myRKCF") && userBidIs('5', kNotrumpLetter) &&
            isCall(g.contractCall, '3', kNotrumpLetter)) {
            setOurSideFlagB();
        }
    }
    // Rule 9. The answer to partner's ask in saved call F.
    if (live == '0' && s.savedCallF[kCallLevel] == '4' &&
        namesStrain(u)) {
        recordUserAnswerToAsk(s, s.savedCallF, true);
    }
    // Rule 10. A new suit above the agreed suit outside a slam conversation is strong.
    if (!s.cueBidMade && ourSlamAskState() == kUnset && s.suitNamed() && u > s.highestSuit) {
        setOurSideFlagB();
    }
    // Rule 11. The key-card continuation.
    keyCardContinuation(s, live);
    // Rule 12. South called last; at the sixth call the call is the side's first bid record.
    g.lastCallerLetter = 'S';
    if (ourStage() == 6) saveFirstBid();
    return false;
}
