// The fourth-call reading, Rules 15 to 18: fourth suit forcing, the rules for a bid (answers,
// help-suit tries, cue bids, transfer and Stayman bookkeeping, Lebensohl, the record of the
// call), the key-card step and the closing tests.
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/notrump/later_call_services.h"
#include "engine/bidding/user_calls/user_ace_asks.h"
#include "engine/bidding/user_calls/user_ask_answers.h"
#include "engine/bidding/user_calls/user_call_recording.h"
#include "engine/bidding/user_calls/user_call_terms.h"
#include "engine/bidding/user_calls/user_call_tests.h"
#include "engine/bidding/user_calls/user_fourth_call_steps.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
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

// The user's cue bid: the side's cue-bid mark and the first-round control of the bid suit.
void showControl() {
    setSideCueBidMade();
    clearSuitControlFlag(sharedGlobal().userCallStrain);
}

// The user's splinter noted without agreeing a suit: South, the short suit, the alert.
void markSouthSplinter() {
    AGlobal& g = sharedGlobal();
    setOurSideGameForcing(1);
    g.auctionLetters[3] = 'S';
    g.auctionLetters[4] = g.userCallStrain;
    raiseAlert(g.alertSplintB, kAlertSplinterBid);
}

// Neither South nor North has been marked for a six-level minor after an ask.
bool noSixLevelMinorMark() {
    const char mark = sharedGlobal().alertAskerLetters[2];
    return mark != 'S' && mark != 'N';
}

// Neither a Gerber nor a Blackwood asker is marked.
// Rule 15. Fourth suit forcing (Advanced level).
void fourthSuitForcing(const UserCallSnapshot& s) {
    AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    if (!g.levelAdvanced || !namesStrain(u) || ourSideMadeJumpBid() ||
        !userBidsFourthSuit() || g.ewLastBidStrain != kUnset) {
        return;
    }
    const bool nobodyPassed = !isPassedHand() && !partnerIsPassedHand();
    bool fourthSuit = false;
    if (g.callLevel <= '3') {
        const bool clubDiamondHeart = isClubDiamondHeartSequence();
        const bool spadesAfterSequence = (u == kSpadeLetter && clubDiamondHeart) || madeJumpShift();
        const bool sequenceCounts = !spadesAfterSequence || (userBidIs('2', kSpadeLetter) &&
                                                             clubDiamondHeart && madeJumpShift());
        fourthSuit =
            sequenceCounts && unbidFourthSuit(s.jumpShiftMade) != kNoStrain && nobodyPassed;
    } else if (g.callLevel == '4') {
        fourthSuit =
            partnerMadeJumpShift() && u == unbidFourthSuit(s.jumpShiftMade) && nobodyPassed;
    }
    if (!fourthSuit) return;
    g.auctionCharD = 'S';
    setOurSideFlagB();
    raiseAlert(g.alert4thSuitF, kAlertFourthSuitForcing);
}

// Rule 16.2. Help-suit game try after partner's two-level rebid in our agreed major.
void helpSuitGameTry(const UserCallSnapshot& s) {
    AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const char agreed = s.highestSuit;
    const char ours = s.ourLastBid[kCallStrain];
    if (ourConvention("myHelpSuitGF") && g.alertWkHelpB && g.userCallLevel == '3' &&
        isSuitLetter(u) && u != ours && u != agreed && isMajorLetter(agreed) && agreed != ours &&
        previousBid(kCallLevel) == '2' && s.theirLastBid[kCallLevel] == kUnset &&
        !theirSideBidFlag() && ourSeatMark() == kUnset) {
        g.callAlertFlags[kAlertWeakHelpSuit] = 1;
    }
}

// Rule 16.3. Blackwood in a notrump auction. Gives the strain that Rule 16.5 reads, or ' ' to
// go on with Rule 16.4.
char blackwoodInNotrumpAuction(const UserCallSnapshot& s) {
    AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    if (s.cueBidMade || !g.auctionFlagB || s.askState != kUnset || !s.suitNamed() ||
        u == s.highestSuit) {
        return kUnset;
    }
    const bool redoubledSplinter =
        g.auctionLetters[3] == 'S' && g.redoublerLetter == 'N' && anOpponentHasDoubled();
    if (userBidIs('4', kNotrumpLetter) && !redoubledSplinter) {
        raiseOurHighestSuitBid(kNoStrain);
        clearOurSideFlagC();
        raiseOurHighestSuitBid(previousBid(kCallStrain));
        g.auctionLetterPair[2] = 'S';
        g.callAlertFlags[kAlertBlackwood] = 1;
        return u;
    }
    if (g.userCallLevel == '5' && u == previousBid(kCallStrain)) {
        raiseOurHighestSuitBid(kNoStrain);
        return kNoStrain;
    }
    return kUnset;
}

// Rule 16.4. Cue bids; gives the strain Rule 16.5 reads.
char fourthCallCueBids(const UserCallSnapshot& s) {
    const AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const char agreed = s.highestSuit;
    const char ours = s.ourLastBid[kCallStrain];
    const CallChars& a = s.savedCallA;
    const char previousLevel = previousBid(kCallLevel);
    // 16.4.1 A new suit under the agreed major, or after our 1NT over partner's three-level bid.
    const bool underAgreedMajor =
        isMajorLetter(agreed) && agreed != ours && s.theirLastBid[kCallStrain] == kUnset &&
        (previousLevel == '4' || (previousLevel == '3' && s.jumpShiftMade));
    if (s.suitNamed() && noSixLevelMinorMark() && s.askState == kUnset && isSuitLetter(u) &&
        u != agreed &&
        (underAgreedMajor || (isCall(s.ourLastBid, '1', kNotrumpLetter) && a[kCallLevel] == '3'))) {
        showControl();
        return u;
    }
    // 16.4.2 A cue bid after the side's earlier cue bid: a second-round control once every
    // first-round control is shown.
    if (s.cueBidMade) {
        if (allControlFlagsClear()) {
            clearSecondRoundControlFlag(u);
        } else {
            clearSuitControlFlag(u);
        }
        return u;
    }
    // 16.4.3 A cue bid within the slam conversation.
    const char state = ourSlamAskState();
    if (state != '0' && state != kUnset && u != kUnset && userCallIsCueBid()) {
        showControl();
        return u;
    }
    if (s.askState != kUnset) return u;
    // 16.4.4 (a) A splinter in the opponents' suit over partner's raise of our suit.
    if (ourConvention("mySplinterF") && !ourConvention("myMichaelsCueBF") && agreed != ours &&
        u == s.theirLastBid[kCallStrain] && u == s.savedCallD[kCallStrain] &&
        agreed == a[kCallStrain] && s.ourLastBid[kCallLevel] == '1' && ours != kNotrumpLetter &&
        ourSideMadeJumpBid() && previousBidIsNorths() && previousLevel <= '3' &&
        !theirSideBidFlag() && u != ours && u != kNotrumpLetter && rhoIsPassedHand()) {
        recordUserSplinter();
        raiseOurHighestSuitBid(kNoStrain);
        raiseOurHighestSuitBid(a[kCallStrain]);
        return u;
    }
    // 16.4.4 (b) With a major agreed: a cue bid after partner's jump.
    if (isMajorLetter(agreed)) {
        if (u == agreed) return agreed;
        if (ours < agreed && ourSideMadeJumpBid() && previousLevel <= '3' && !theirSideBidFlag() &&
            (s.theirLastBid[kCallLevel] != kUnset || previousBidIsNorths())) {
            showControl();
        }
    }
    return u;
}

// Rule 16.5. 4NT or 5NT asking about partner's strain: partner's suit is agreed.
void notrumpAskOfPartnersStrain(const UserCallSnapshot& s, char strain) {
    const AGlobal& g = sharedGlobal();
    if (strain != kNotrumpLetter || s.savedCallD[kCallLetter] != 'N') return;
    const bool fiveLevel = g.userCallLevel == '5' && s.askState == kUnset &&
                           !isCall(s.savedCallF, '3', kNotrumpLetter);
    const bool fourLevel = g.userCallLevel == '4' && ourSideMadeTwoOverOne();
    if (fiveLevel || fourLevel) raiseOurHighestSuitBid(s.savedCallD[kCallStrain]);
}

// Rule 16.6. Transfers after our 2C opening and partner's notrump.
void transfersAfterTwoClubs(const UserCallSnapshot& s) {
    const AGlobal& g = sharedGlobal();
    if (!isCall(s.ourLastBid, '2', kClubLetter)) return;
    const char u = g.userCallStrain;
    const CallChars& d = s.savedCallD;
    const bool majorsOnlyFits =
        !ourConvention("myMajOnly") || u == kDiamondLetter || u == kHeartLetter;
    const bool transferAllowed = d[kCallStrain] == kNotrumpLetter && majorsOnlyFits &&
                                 u != kNotrumpLetter && !g.auctionFlagB &&
                                 ourConvention("myJTBF") && !g.auctionFlagD &&
                                 s.theirLastBid[kCallLevel] == kUnset;
    if (d[kCallLevel] == '2' && transferAllowed && g.userCallLevel <= '3') {
        markUserTransferCall();
        return;
    }
    if (theirSideFlagFBit() && d[kCallLevel] == '3' && transferAllowed && g.userCallLevel == '4' &&
        g.auctionLetterPair[1] != 'S' && !ourSideBidStayman()) {
        markUserTransferCall();
    }
}

// Rule 16.7. After our major and partner's forcing 1NT, the user's two-level bid continues the
// notrump sequence as from 2NT.
void forcingNotrumpIntoTwoNotrump(const FourthCallReading& r) {
    const UserCallSnapshot& s = r.s;
    AGlobal& g = sharedGlobal();
    if (isMajorLetter(s.ourLastBid[kCallStrain]) && !r.jumpMark && g.callLevel <= '2' &&
        !userBidIs('4', kClubLetter) && isCall(s.savedCallD, '2', kNotrumpLetter) &&
        s.ourLastBid[kCallLevel] == '1' && ourConvention("myForcing1NTF") && !g.auctionFlagB &&
        ourConvention("myJTBF") && !g.auctionFlagD && s.theirLastBid[kCallLevel] == kUnset &&
        !ourSideBidStayman()) {
        g.nsLastBid[kCallLevel] = '2';
        g.nsLastBid[kCallStrain] = kNotrumpLetter;
        setOurSideFlagC();
        markUserTransferCall();
    }
}

// Rules 16.12 and 16.13 share their exception: after our forcing 1NT sequence into 2NT.
bool forcingNotrumpSequence(const UserCallSnapshot& s) {
    return sharedGlobal().auctionFlagC && isCall(s.savedCallA, '1', kNotrumpLetter) &&
           isCall(s.savedCallD, '2', kNotrumpLetter) && ourConvention("myForcing1NTF");
}

// Rules 16.12 and 16.13. Our suit agreed before the user's Blackwood.
void raiseOurSuitBeforeBlackwood(const UserCallSnapshot& s) {
    const AGlobal& g = sharedGlobal();
    const char ours = s.ourLastBid[kCallStrain];
    if (ours == kNotrumpLetter || ours == kUnset || s.suitNamed() ||
        !userBidIs('4', kNotrumpLetter) || forcingNotrumpSequence(s)) {
        return;
    }
    const std::int32_t length = workLength(strainIndex(ours));
    // 16.12 Four cards (three of a major) with the jump shift made.
    if ((length >= 4 || (isMajorLetter(ours) && length >= 3)) && madeJumpShift() &&
        longestSuitLength() <= 6 && g.callLevel < '5') {
        raiseOurHighestSuitBid(ours);
    }
    // 16.13 Three cards after our strong two and partner's 2NT.
    if (length >= 3 && g.callLevel == '4' && theirSideFlagFBit() && ours != kClubLetter &&
        s.savedCallD[kCallStrain] != previousBid(kCallStrain) &&
        isCall(s.savedCallA, '2', kNotrumpLetter) &&
        !(ourConvention("myBenjF") && ours == kDiamondLetter)) {
        raiseOurHighestSuitBid(ours);
    }
}

// Rule 16.22. Lebensohl, and the cue bid of the opponents' suit.
void lebensohlAndTheirSuit(const UserCallSnapshot& s) {
    AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const bool inTheirSuit = u == s.theirLastBid[kCallStrain];
    const bool quiet = ourSlamAskState() == kUnset && !s.cueBidMade;
    if (ourConvention("myLebensohlF") && isCall(s.savedCallA, '2', kNotrumpLetter) &&
        isCall(s.ourLastBid, '1', kNotrumpLetter) && previousBidIsNorths() &&
        s.savedCallD[kCallStrain] == kClubLetter && !isGameContract() && quiet && inTheirSuit) {
        markSideUsedStayman();
        forceToGame();
        return;
    }
    const bool belowGameOrFourLevelSuit =
        !isGameContract() ||
        (g.callLevel == '4' && g.auctionLetterPair[1] == kNoStrain && isSuitLetter(u) &&
         !(userBidIs('4', kClubLetter) && userFourClubsIsGerber()));
    if (inTheirSuit && quiet && belowGameOrFourLevelSuit &&
        (s.savedCallD[kCallLetter] != 'D' || hasDoubled())) {
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        forceToGame();
    }
}

// Rule 16.27. A new suit under the agreed suit shows a control.
void cueBidsUnderAgreedSuit(const UserCallSnapshot& s) {
    const AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const char agreed = s.highestSuit;
    const CallChars& a = s.savedCallA;
    if (!s.suitNamed() || u == agreed || u == kNotrumpLetter || !noSixLevelMinorMark() ||
        ourSlamAskState() != kUnset || u == s.ourLastBid[kCallStrain]) {
        return;
    }
    const char previousLevel = previousBid(kCallLevel);
    const bool threeOrFourBelow = previousLevel == '3' || (previousLevel == '4' && agreed < u);
    if (previousLevel == '3' && agreed == a[kCallStrain] && ourSideMadeTwoOverOne()) {
        showControl();
    }
    if (threeOrFourBelow && agreed == a[kCallStrain]) showControl();
    const CallChars& t = s.theirLastBid;
    if (threeOrFourBelow && a[kCallStrain] <= kDiamondLetter && t[kCallLevel] <= '2' &&
        t[kCallStrain] == kNotrumpLetter && isMajorLetter(s.ourLastBid[kCallStrain]) &&
        theirSeatMark() != kUnset &&
        (a[kCallLevel] == '3' ||
         (a[kCallLevel] == '2' && isPassedHand() && partnerIsPassedHand()))) {
        showControl();
    }
}

// Rule 16: the rules that run only for a bid, in order.
void rulesForABid(FourthCallReading& r) {
    const UserCallSnapshot& s = r.s;
    AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const char level = g.userCallLevel;
    const char agreed = s.highestSuit;
    const char ours = s.ourLastBid[kCallStrain];
    const CallChars& a = s.savedCallA;
    const CallChars& d = s.savedCallD;
    const CallChars& t = s.theirLastBid;
    const char previous = previousBid(kCallStrain);
    const char previousLevel = previousBid(kCallLevel);

    // 16.1 The answer to partner's ask in saved call D (Blackwood only outside notrump).
    if (recordUserAnswerToAsk(s, d, a[kCallStrain] != kNotrumpLetter)) resetOurSlamAskState();
    // 16.2 Help-suit game try.
    helpSuitGameTry(s);
    // 16.3 to 16.5 Blackwood in a notrump auction, cue bids, the notrump ask of partner's strain.
    char strain = blackwoodInNotrumpAuction(s);
    if (strain == kUnset) strain = fourthCallCueBids(s);
    notrumpAskOfPartnersStrain(s, strain);
    // 16.6 Transfers after our 2C.
    transfersAfterTwoClubs(s);
    // 16.7 Forcing notrump into 2NT.
    forcingNotrumpIntoTwoNotrump(r);
    // 16.8 Stayman over partner's 2NT after our 2C.
    if (g.levelAdvanced && isCall(s.ourLastBid, '2', kClubLetter) &&
        isCall(d, '2', kNotrumpLetter) && isCall(s.recordedCall, '3', kClubLetter)) {
        markSideUsedStayman();
        forceToGame();
    }
    // 16.9 Cue bid after our 2C (skips 16.10).
    if (ourSeatMark() == kUnset && isCall(s.ourLastBid, '2', kClubLetter) && s.suitNamed() &&
        u != kNotrumpLetter && u != d[kCallStrain] && u != a[kCallStrain] &&
        !isCall(d, '4', kNotrumpLetter) && noSixLevelMinorMark() && s.askState == kUnset) {
        showControl();
    } else if (g.levelAdvanced && isMajorLetter(agreed) && t[kCallStrain] == kUnset &&
               !theirSideBidFlag() && s.recordedCall[kCallLevel] == '3' &&
               s.recordedCall[kCallStrain] != agreed) {
        // 16.10 A three-level new suit with a major agreed: a help suit or a cue bid.
        if (ourConvention("myHelpSuitGF")) {
            g.playMemoSuitB = strainIndex(s.recordedCall[kCallStrain]);
        } else {
            showControl();
        }
    }
    // 16.11 and 16.12/16.13 Blackwood after our notrump ends the notrump sequence; after our
    // suit it may agree the suit first.
    if (ours == kNotrumpLetter && s.suitNamed()) {
        if (userBidIs('4', kNotrumpLetter)) clearOurSideFlagC();
    } else {
        raiseOurSuitBeforeBlackwood(s);
    }
    // 16.14 3D after Stayman over our notrump agrees partner's suit.
    if (ours == kNotrumpLetter && !s.suitNamed() && userBidIs('3', kDiamondLetter) &&
        ourSideBidStayman()) {
        raiseOurHighestSuitBid(d[kCallStrain]);
    }
    // 16.15 Splinter after our notrump.
    if (!s.suitNamed() && ourConvention("mySplinterF") && !ourSideBidStayman() && g.auctionFlagB &&
        g.auctionFlagG && ours == kNotrumpLetter && previousLevel <= '3' &&
        ourSavedCallD(kCallStrain) == kUnset && madeJumpShift()) {
        recordUserSplinter();
        raiseOurHighestSuitBid(nextHigherSuitLetter());
    }
    // 16.16 The other major than theirs, after partner's bid over their conventional call.
    if (ourSideBidFlag() && s.ourLastBid[kCallLetter] == 'N' && !s.suitNamed() &&
        u == otherMajorThanTheirLastBid()) {
        raiseOurHighestSuitBid(u);
    }
    // 16.17 Splinter over our one-level suit.
    const bool noteSplinterBase = !r.jumpMark && ourConvention("mySplinterF") &&
                                  !ourConvention("myGerberF") && d[kCallStrain] != kNotrumpLetter &&
                                  ourHighestSuitBid() == kNoStrain && !theirSideFlagFBit() &&
                                  d[kCallLevel] == '1' && d[kCallLetter] != 'D';
    if (noteSplinterBase && t[kCallLevel] <= '1' && (level == '3' || level == '4') && u == ours &&
        ours != kNotrumpLetter && level != levelsAbove(previousLevel, 1)) {
        recordUserSplinter();
    }
    // 16.18 Splinter after partner's major raise of our one-level major (Advanced level).
    if (g.levelAdvanced && ourConvention("mySplinterF") && agreed != a[kCallStrain] &&
        t[kCallStrain] == kUnset && a[kCallStrain] != d[kCallStrain] &&
        s.ourLastBid[kCallLevel] == '1' && ours == d[kCallStrain] && isMajorLetter(ours) &&
        level == '4' && u != kNotrumpLetter && u != d[kCallStrain] && !s.cueBidMade) {
        recordUserSplinter();
    }
    // 16.19 Splinter after partner's support redouble.
    if (g.callLevel == '4' && s.suitNamed() && s.ourLastBid[kCallLetter] == 'N' &&
        d[kCallLetter] == 'Z' && agreed == otherMajorThanTheirLastBid() && theirSideBidFlag() &&
        level == '4' && u != agreed && ourConvention("mySupportDbF") &&
        ourConvention("mySplinterF")) {
        markSouthSplinter();
    }
    // 16.20 Four-level splinter under partner's one-level suit.
    if (noteSplinterBase && t[kCallLevel] == kUnset && level == '4' && ours != kNotrumpLetter &&
        ours != u && a[kCallLevel] == '1' && u < a[kCallStrain]) {
        markSouthSplinter();
        raiseOurHighestSuitBid(d[kCallStrain]);
    }
    // 16.21 The answer to partner's ask in saved call D, while the ask is still open.
    if (ourSlamAskState() == '0' && d[kCallLevel] == '4' && namesStrain(u)) {
        recordUserAnswerToAsk(s, d, true);
    }
    // 16.22 Lebensohl, and the cue bid of the opponents' suit.
    lebensohlAndTheirSuit(s);
    // 16.23 Double negative after our 2C and partner's 2D.
    if (s.ourLastBid[kCallLevel] == '2' && s.ourLastBid[kCallLetter] == previousBid(kCallLetter) &&
        g.alert2OpGameF && d[kCallStrain] != kNotrumpLetter && ourConvention("myTwoWeakBidF") &&
        isCall(a, '2', kDiamondLetter) && ours == kClubLetter && !s.suitNamed() &&
        userBidIs('2', kNotrumpLetter)) {
        g.callAlertFlags[kAlertDoubleNegative] = 1;
    }
    // 16.24 A cue bid after our 2C and their high interference over partner's double.
    if (t[kCallLevel] > '3' && s.ourLastBid[kCallLevel] == '2' &&
        s.ourLastBid[kCallLetter] == previousBid(kCallLetter) && d[kCallStrain] != kNotrumpLetter &&
        ourConvention("myTwoWeakBidF") && a[kCallLetter] == 'D' && ours == kClubLetter &&
        !s.suitNamed() && u != kNotrumpLetter && noSixLevelMinorMark() &&
        ourSlamAskState() == kUnset) {
        raiseOurHighestSuitBid(previous);
        showControl();
    }
    // 16.25 A control under partner's three-level raise of our one-level suit.
    const bool raisedByOurLastBidder =
        previousBid(kCallLetter) == s.ourLastBid[kCallLetter] && previous == agreed;
    if (s.ourLastBid[kCallLevel] == '1' &&
        !(t[kCallLevel] == kUnset && ourConvention("myHelpSuitGF")) && s.suitNamed() &&
        agreed == d[kCallStrain] && d[kCallLetter] == 'N' && raisedByOurLastBidder &&
        previousLevel == '3' && u != kNotrumpLetter && u != agreed && noAskerMarked()) {
        showControl();
    }
    // 16.26 A control under partner's jump raise of our minor.
    if (isMinorLetter(agreed) && s.ourLastBid[kCallLevel] == '1' &&
        !ourConvention("myZelInvMinorR") && ourSideMadeJumpBid() && raisedByOurLastBidder &&
        (previousLevel == '3' || (previousLevel == '4' && u < agreed)) && u != kNotrumpLetter &&
        u != agreed && noAskerMarked()) {
        showControl();
    }
    // 16.27 Controls under the agreed suit.
    cueBidsUnderAgreedSuit(s);
    // 16.28 Blackwood over partner's suit after Stayman in competition.
    if (t[kCallLevel] != kUnset && ourConvention("myBlackWoodF") &&
        userBidIs('4', kNotrumpLetter) && isSuitLetter(previous) && ourNotrumpAuction() &&
        ourSideBidStayman() && previousBid(kCallLetter) == s.ourLastBid[kCallLetter]) {
        raiseOurHighestSuitBid(previous);
        raiseAlert(g.alertBlackW, kAlertBlackwood);
        g.auctionLetterPair[2] = 'S';
        forceToGame();
    }
    // 16.29 The user's suit agreed over their three-level bid in our transfer sequence.
    if (g.auctionFlagC && s.ourLastBid[kCallLevel] == '1' && t[kCallLevel] == '3' &&
        t[kCallLetter] != kUnset && t[kCallLetter] != 'D' &&
        t[kCallStrain] < s.recordedCall[kCallStrain] && g.callLevel < '5' &&
        previousBidIsNorths() && !g.auctionFlagB && !s.suitNamed() &&
        d[kCallStrain] == nextHigherSuitLetter() && previousLevel <= '3') {
        raiseOurHighestSuitBid(u);
        g.auctionFlagB = 1;
        g.auctionFlagC = 0;
    }
    // 16.30 A double jump at the Basic level with the opponents silent.
    const bool doubleJump = (u == a[kCallStrain] && level == levelsAbove(a[kCallLevel], 2)) ||
                            (u == previous && level == levelsAbove(previousLevel, 2));
    if (g.levelBasic && t[kCallLevel] == kUnset && doubleJump && u != kNotrumpLetter &&
        noAskerMarked() && !s.cueBidMade && previousLevel <= '2') {
        setOurSideFlagB();
    }
    // 16.31 The call becomes the contract and the side's saved call.
    saveContract();
    if (ourSavedCallE(kCallLetter) == 'S' && g.auctionFlagB) {
        saveFirstBid();
    } else {
        saveCallE();
    }
    // 16.32 The agreed suit, unless South made saved call D or the call is a Gerber ask.
    const bool gerberAfterNotrump = ourHighestSuitBid() == kNoStrain &&
                                    userBidIs('4', kClubLetter) && g.auctionFlagB &&
                                    g.auctionLetterPair[1] == 'S' && !s.cueBidMade &&
                                    s.savedCallF[kCallStrain] == kNotrumpLetter;
    if (d[kCallLetter] != 'S' && !gerberAfterNotrump) recordAgreedSuitAfterUserCall();
    // 16.33 South called last.
    g.lastCallerLetter = 'S';
}

// Rule 17. The key-card step record.
void keyCardStepRecord(const UserCallSnapshot& s) {
    AGlobal& g = sharedGlobal();
    const char ours = s.ourLastBid[kCallStrain];
    const char agreed = s.highestSuit;
    const bool minorAskAnswered = (agreed == kClubLetter && userBidIs('5', kNotrumpLetter)) ||
                                  (agreed == kDiamondLetter && userBidIs('6', kClubLetter));
    if (ourConvention("myRKCF") && ourConvention("myZelInvMinorR") && ours <= kDiamondLetter &&
        s.savedCallA[kCallStrain] == ours && ours == agreed && s.savedCallA[kCallLevel] == '2' &&
        minorAskAnswered && ourSideMadeJumpBid()) {
        g.slamAskFlag = 1;
        return;
    }
    // A step is a suit bid: a pass, double or redouble steps nowhere.
    if (ourConvention("myBlackWoodF") && ourConvention("myRKCF") && s.askState == '0' &&
        isSuitLetter(g.userCallStrain)) {
        g.slamAskState.stepStrain = g.userCallStrain;
        g.slamAskState.stepSeat = kSouth;
        g.slamAskState.stepCode = userReplyStep();
    }
}

// Rule 18. The closing tests; the first that says stop ends the group.
void closingTests(const UserCallSnapshot& s) {
    const CallChars& a = s.savedCallA;
    const char e = s.savedCallE[kCallStrain];
    const bool oursIsSouths = s.ourLastBid[kCallLetter] == 'S';
    const bool oneNotrump = userBidIs('1', kNotrumpLetter);
    // 18.1 After partner's 1NT: stop; at three, strong but no longer game forcing.
    if (isCall(s.savedCallD, '1', kNotrumpLetter) && !oursIsSouths) {
        const char eLevel = ourSavedCallE(kCallLevel);
        if (eLevel == '2') return;
        if (eLevel == '3') {
            setOurSideFlagB();
            setOurSideGameForcing(0);
            return;
        }
    }
    // 18.2 A four-level bid in partner's new minor after their conventional call.
    const char agreedNow = ourHighestSuitBid();
    if (!oursIsSouths && s.ourLastBid[kCallStrain] <= 'g' && e != a[kCallStrain] &&
        e != kNotrumpLetter && e != kUnset && a[kCallLevel] == '1' && agreedNow != kNoStrain &&
        agreedNow == e && s.recordedCall[kCallLevel] == '4' && s.recordedCall[kCallStrain] <= 'g' &&
        !oneNotrump && theirSideBidFlag()) {
        setOurSideFlagB();
        return;
    }
    // 18.3 Our last bid was South's, or saved call E repeats partner's strain or names none.
    if (oursIsSouths || e == a[kCallStrain] || e == kNotrumpLetter || e == kUnset) return;
    // 18.4 The agreed suit is saved call E's, or no suit after partner's 1NT.
    if ((agreedNow != kNoStrain && agreedNow == e) ||
        (agreedNow == kNoStrain && savedCallAIsOneNotrump())) {
        return;
    }
    // 18.5 Otherwise a strong bid, unless 1NT.
    if (!oneNotrump) setOurSideFlagB();
}

}  // namespace

void fourthCallConventionsAndClosing(FourthCallReading& r) {
    // Rule 15. Fourth suit forcing.
    fourthSuitForcing(r.s);
    // Rule 16. The rules for a bid.
    if (fourthCallUserBid()) rulesForABid(r);
    // Rule 17. The key-card step record.
    keyCardStepRecord(r.s);
    // Rule 18. The closing tests.
    closingTests(r.s);
}
