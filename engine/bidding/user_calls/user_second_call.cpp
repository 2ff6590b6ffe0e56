// The side's second call, first half: the prologue, ace asks, splinters, Drury, raises and jump
// bids, and the side records that follow them (Rules 1 to 16). The notrump answers and the
// closing rules (Rules 17 to 44) are in user_second_call_notrump.cpp.
#include "engine/bidding/user_calls/user_second_call.h"

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/user_calls/user_call_recording.h"
#include "engine/bidding/user_calls/user_call_terms.h"
#include "engine/bidding/user_calls/user_call_tests.h"
#include "engine/bidding/user_calls/user_jump_tests.h"
#include "engine/bidding/user_calls/user_second_call_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

SecondCallTerms readTerms(const UserCallSnapshot& s) {
    return {s.ourLastBid, s.theirLastBid, s.savedCallA, s.savedCallD,
            s.recordedCall, s.highestSuit, s.askState};
}

// The side agrees on a strain: the agreed suit rises to it.
void agreeOn(char strain) { raiseOurHighestSuitBid(strain); }

// South's high-card points.
std::int32_t southHcp() {
    const AGlobal& g = sharedGlobal();
    return g.seatHcp[g.bidderSeat];
}

bool anOpponentIsPassedHand() { return rhoIsPassedHand() || lhoIsPassedHand(); }

// The user's bid is at `level` in a suit (not notrump).
bool userSuitAt(char level) {
    const AGlobal& g = sharedGlobal();
    return g.userCallLevel == level && isSuitLetter(g.userCallStrain);
}

// The user's call is a one-level suit bid of partner's: LB at the one level in a suit.
bool oneLevelSuit(const CallChars& call) {
    return levelOf(call) == '1' && isSuitLetter(strainOf(call));
}

// Rule 1. South passes partner's redouble while the opponents' bid-rule mark stands: the side's
// stage counter starts again.
void passAfterPartnersRedouble(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    if (!userPasses() || !g.auctionFlagA || g.redoublerLetter != partnerLetter() ||
        !theirSideBidFlag()) {
        return;
    }
    clearOurSideFlagB();
    resetOurStage();
    if (g.auctionCharC == partnerLetter()) g.auctionCharsA = t.lastBid;
}

// Rule 2. 5NT asks for the grand slam in the suit partner bid, when nobody has asked yet.
void grandSlamForce(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    if (g.levelBasic || t.askState != kUnset || strainOf(previousBid()) == kNotrumpLetter ||
        !userBidIs('5', kNotrumpLetter) || strainOf(t.lastBid) == kNotrumpLetter) {
        return;
    }
    g.grandSlamForceLetter() = g.actingLetter;
    if (t.agreed == kNoStrain) agreeOn(strainOf(t.lastBid));
    raiseAlert(g.alert5NTGrandSlamF, kAlertGrandSlamForce);
}

// The user's ace ask is recorded: game forcing, the strong-bid mark, the alert and South as
// the asker.
void markUserAsk() {
    AGlobal& g = sharedGlobal();
    setOurSideGameForcing(1);
    setOurSideFlagB();
    if (ourConvention("myBlackWoodF")) {
        raiseAlert(g.alertBlackW, kAlertBlackwood);
        g.auctionLetterPair[2] = g.actingLetter;
    } else {
        raiseAlert(g.alertGerb, kAlertGerber);
        g.auctionLetterPair[1] = g.actingLetter;
    }
}

// Rule 3. 4NT over partner's two-suited bid is for the minors; otherwise 4NT (or Gerber's 4C)
// asks for aces.
void fourLevelAsks(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const char lbStrain = strainOf(t.lastBid);
    const bool blackwood = ourConvention("myBlackWoodF");
    const bool fourNotrump = userBidIs('4', kNotrumpLetter);
    const char theirABy = byOf(theirSavedA());
    const bool theirSavedAQuiet = theirABy == kUnset || theirABy == kDoubledMark;
    if (blackwood && !ourNotrumpAuction() && fourNotrump &&
        (lbStrain == kHeartLetter || lbStrain == kSpadeLetter || lbStrain == kNotrumpLetter) &&
        g.michaelsBidderLetter() == partner &&
        !(byOf(previousBid()) != partner && theirSavedAQuiet)) {
        if (!theirWeakTwoBid()) raiseAlert(g.alertUnusualNT, kAlertUnusualNotrump);
        return;
    }
    // Blackwood after partner's three-level bid in a notrump auction.
    if (blackwood && ourNotrumpAuction() && g.auctionFlagB && levelOf(previousBid()) == '3' &&
        byOf(previousBid()) == partner && fourNotrump && !theirWeakTwoBid() &&
        byOf(t.lastBid) != g.actingLetter) {
        setOurSideGameForcing(1);
        setOurSideFlagB();
        agreeOn(strainOf(previousBid()));
        raiseAlert(g.alertBlackW, kAlertBlackwood);
        g.auctionLetterPair[2] = g.actingLetter;
        clearOurSideFlagC();
        return;
    }
    const bool gerber = !ourConvention("mySplinterF") && ourConvention("myGerberF") &&
                        userBidIs('4', kClubLetter);
    const bool blackwoodAsk = blackwood && !ourNotrumpAuction() && fourNotrump &&
                              !theirWeakTwoBid() && byOf(t.lastBid) != g.actingLetter;
    if (gerber || blackwoodAsk) markUserAsk();
}

// Rule 4. South balancing with the side's bid-rule mark and not the opponents'.
void markBalancingBid() {
    AGlobal& g = sharedGlobal();
    if (g.auctionCharC == g.actingLetter && theirSeatMark() == kUnset && userBids() &&
        ourSideBidFlag() && !theirSideBidFlag()) {
        g.auctionFlagE = 1;
    }
}

// Rules 5 and 6. South in the balancing seat.
void markBalancingSeat(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    // Rule 5. After South's own last bid, with the auction records matching.
    if (byOf(t.lastBid) == me && !g.levelBasic && g.callLevel < '3' && compareAuctionRecords() &&
        (userBids() || (g.doublerLetter == me && g.doubleCallMark))) {
        g.auctionCharC = me;
    }
    // Rule 6. West's one-level bid passed round to South.
    if (levelOf(previousBid()) == '1' && byOf(previousBid()) == 'W' && theirSeatMark() == 'W' &&
        rhoIsPassedHand() && partnerIsPassedHand() && byOf(t.lastBid) == me) {
        g.auctionCharC = me;
    }
}

// Rule 8. Over partner's notrump: a three-level minor over their 2NT is Stayman; clubs two
// levels up goes straight to the raises.
bool afterPartnersNotrump(const SecondCallTerms& t) {
    const AGlobal& g = sharedGlobal();
    if (strainOf(t.lastBid) != kNotrumpLetter) return false;
    if (callIs(t.lastBid, '1', kNotrumpLetter) && levelOf(previousBid()) == '2' &&
        byOf(previousBid()) != partnerLetter() && byOf(previousBid()) != kDoubledMark &&
        g.userCallLevel == '3' && isMinorLetter(g.userCallStrain) && !g.auctionFlagB &&
        theirSeatMark() != kUnset && callIs(t.theirs, '2', kNotrumpLetter)) {
        markSideUsedStayman();
        recordUserBidAsSideBid();
        return true;
    }
    return g.userCallStrain == kClubLetter &&
           g.userCallLevel == levelsAbove(levelOf(previousBid()), 2) && !g.auctionFlagB;
}

// Splinter whose jump-bid alert is not shown: the splinter alert says it all.
void splinterAsJumpBid() {
    recordUserSplinter();
    setOurJumpBid();
    sharedGlobal().callAlertFlags[kAlertJumpBid] = 0;
}

// Rule 9. Splinters at the Advanced level.
bool advancedSplinter(const SecondCallTerms& t) {
    const AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const char lb = strainOf(t.lastBid);
    if (!ourConvention("mySplinterF")) return false;
    const bool theySilent = strainOf(t.theirs) == kUnset;
    // A four-level shortness bid over partner's one-level suit, the opponents silent.
    if (theySilent && ((oneLevelSuit(t.lastBid) && lb != kDiamondLetter) ||
                       (theirSideFlagFBit() && isMinorLetter(u)))) {
        const bool fourLevelShortness = lb != kNotrumpLetter && userSuitAt('4') && u != lb &&
                                        !(u == kSpadeLetter && lb == kHeartLetter);
        const bool clubsOverDiamonds = userBidIs('4', kClubLetter) &&
                                       callIs(t.lastBid, '1', kDiamondLetter);
        if (fourLevelShortness || clubsOverDiamonds) {
            recordUserSplinter();
            return true;
        }
    }
    // A three-level jump in a new suit over partner's one-level suit.
    if (byOf(t.lastBid) != g.actingLetter && oneLevelSuit(t.lastBid) && userSuitAt('3') &&
        u != lb && (theySilent || levelOf(previousBid()) == '2') &&
        ((u == kSpadeLetter && lb == kHeartLetter) || (u > kClubLetter && isMinorLetter(lb))) &&
        !(levelOf(t.theirs) == '2' && u < strainOf(t.theirs)) &&
        (byOf(theirSavedA()) == kDoubledMark || levelOf(theirSavedA()) < '2')) {
        recordUserSplinter();
        return true;
    }
    // Four spades over partner's 1H after their 2S.
    if (callIs(t.lastBid, '1', kHeartLetter) && callIs(t.theirs, '2', kSpadeLetter) &&
        levelOf(previousBid()) == '2' && userBidIs('4', kSpadeLetter)) {
        splinterAsJumpBid();
        return true;
    }
    return false;
}

// Rule 10.2. Reverse Drury by a passed South over partner's one-level major.
bool reverseDrury(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char lb = strainOf(t.lastBid);
    if (!ourConvention("myDruryF") || ourSeatMark() == partnerLetter() ||
        levelOf(t.lastBid) != '1' || !isMajorLetter(lb) || !isPassedHand() ||
        partnerIsPassedHand() || !anOpponentIsPassedHand()) {
        return false;
    }
    const std::int32_t hcp = southHcp();
    const bool tenOrEleven = hcp == 10 || hcp == 11;
    const char theirLevel = levelOf(t.theirs);
    const bool overQuiet = userBidIs('2', kClubLetter) &&
                           (theirLevel == kUnset || theirLevel == '1') &&
                           strainOf(t.theirs) != kClubLetter;
    const bool overTheirClubs = userBidIs('2', kDiamondLetter) &&
                                callIs(t.theirs, '2', kClubLetter);
    const bool bothPassed = userBidIs('2', kClubLetter) && byOf(t.theirs) == kUnset &&
                            rhoIsPassedHand() && lhoIsPassedHand() && hcp >= 10 && hcp <= 12;
    if (!((tenOrEleven && (overQuiet || overTheirClubs)) || bothPassed)) return false;
    raiseAlert(g.alertRevDrury, kAlertReverseDrury);
    g.auctionCharE = g.actingLetter;
    agreeOn(lb);
    return true;
}

// Rule 10. Without an Advanced splinter: the splinter in their suit, Drury, a new suit.
void basicSplinterDruryNewSuit(const SecondCallTerms& t) {
    const AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const char lb = strainOf(t.lastBid);
    const char theirStrain = strainOf(t.theirs);
    // 10.1 Four of their two-level suit over partner's major.
    if (levelOf(t.lastBid) == '1' && isMajorLetter(lb) &&
        (isMinorLetter(theirStrain) || theirStrain == kUnset) && ourConvention("mySplinterF") &&
        g.userCallLevel == '4' && levelOf(t.theirs) == '2' && levelOf(previousBid()) == '2' &&
        u == strainOf(previousBid()) && u != lb) {
        splinterAsJumpBid();
        return;
    }
    // 10.2 Drury.
    if (reverseDrury(t)) return;
    // 10.3 A new suit by an unpassed South.
    if (userBidIs('1', kNotrumpLetter)) return;
    if (!(theirStrain != kUnset || theirSideBidFlag() || !markUserTwoOverOne())) return;
    if (isPassedHand() || byOf(t.lastBid) == g.actingLetter || u == lb) return;
    if (!(rhoIsPassedHand() || theirStrain == kUnset || u != strainOf(t.savedA))) return;
    if (g.doublerLetter != '0') return;
    if (ourSeatMark() != partnerLetter()) setOurSideFlagB();
}

// Rule 12.5. The limit raise by a cue bid after the opponents' Michaels.
bool limitRaiseOverMichaels(const SecondCallTerms& t) {
    const AGlobal& g = sharedGlobal();
    if (!theirConvention("myMichaelsCueBF") || ourSeatMark() != kUnset) return false;
    const char lb = strainOf(t.lastBid);
    const char l = strainOf(t.lastCall);
    const char theirStrain = strainOf(t.theirs);
    if (isMinorLetter(lb) && lb == theirStrain && g.callLevel == '2' &&
        !theirConvention("myMichaels2HigherF") && byOf(t.theirs) != kDoubledMark &&
        isMajorLetter(l)) {
        return true;
    }
    // A passed South's 3S after partner's Brozel over their 1NT was doubled is no raise.
    const bool overDoubledBrozel = isPassedHand() && userBidIs('3', kSpadeLetter) &&
                                   callIs(theirSavedA(), '1', kNotrumpLetter) &&
                                   byOf(t.lastBid) == kDoubledMark && ourConvention("myBrozelF");
    return isMajorLetter(lb) && isMajorLetter(l) && g.callLevel < '4' && l != theirStrain &&
           lb == theirStrain && !overDoubledBrozel;
}

// Rule 12.6. A jump raise of partner's suit.
bool jumpRaise(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const char lb = strainOf(t.lastBid);
    const char theirLevel = levelOf(t.theirs);
    const char theirStrain = strainOf(t.theirs);
    if (u != lb || byOf(t.lastBid) != partnerLetter() || u == kNotrumpLetter ||
        !userBidIsJumpOverContract()) {
        return false;
    }
    const bool twoUp = g.userCallLevel == levelsAbove(levelOf(previousBid()), 2);
    const bool threeOverTheirs = g.userCallLevel == '3' &&
                                 ((theirLevel == '2' && theirStrain < lb) || theirLevel == '1');
    if (!twoUp && !threeOverTheirs) return false;
    const bool limitRaises = ourConvention("myLmtRF");
    if (limitRaises && g.alertLimitR && !isPassedHand() && ourSeatMark() == kUnset &&
        levelOf(t.lastBid) == '1' && isMajorLetter(lb) &&
        (theirStrain == kUnset || (theirLevel == '2' && theirStrain < lb && g.userCallLevel == '3') ||
         theirLevel == '1')) {
        raiseAlert(g.alertLimitR, kAlertLimitRaise);
    }
    setOurJumpBid();
    if (!limitRaises) {
        if (!isPassedHand()) {
            setOurSideFlagB();
            setOurSideGameForcing(1);
        }
    } else if (levelOf(t.lastBid) == '1' && isMinorLetter(lb) && g.userCallLevel == '3' &&
               theirStrain == kUnset && !ourConvention("myZelInvMinorR") &&
               ourSeatMark() == kUnset) {
        raiseAlert(g.alertLimitR, kAlertLimitRaise);
    } else if (ourConvention("myZelInvMinorR") && levelOf(t.lastBid) == '1' &&
               isMinorLetter(lb) && byOf(theirSavedA()) == kUnset) {
        raiseAlert(g.alertInvertMinorR, kAlertInvertedMinorRaise);
    }
    return true;
}

// Rule 12.10. Jump shifts, and the passed hand's jumps over partner's opening.
void jumpShift(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    const char partner = partnerLetter();
    const char u = g.userCallStrain;
    const char lb = strainOf(t.lastBid);
    if (!userBidIsJumpOver(2)) return;
    if (oneLevelSuit(t.lastBid) && byOf(t.lastBid) == partner && g.userCallLevel == '2' &&
        theirSideBidFlag()) {
        clearOurSideFlagB();
        setJumpShift(u);
        return;
    }
    setJumpShift(u);
    if (ourConvention("myModernTkOutResponseF") && g.auctionCharB == kUnset &&
        g.doublerLetter != me && theirSideBidFlag() && byOf(theirSavedA()) == kUnset) {
        raiseAlert(g.alertTruscottB, kAlertTruscott);
    }
    const bool minorOverNotrump = g.userCallLevel == '3' && isMinorLetter(u) &&
                                  callIs(t.lastBid, '1', kNotrumpLetter) &&
                                  byOf(t.lastBid) == partner && byOf(theirSavedA()) == kUnset;
    if (!isPassedHand() && !minorOverNotrump) setOurSideFlagB();
    if (!isPassedHand() && byOf(t.lastBid) == partner && g.weakJumpOvercallLetter() != me &&
        ourSeatMark() != partner && !minorOverNotrump) {
        setOurSideGameForcing(1);
    }
    const bool druryMajor = (callIs(t.lastBid, '1', kHeartLetter) && userBidIs('2', kDiamondLetter)) ||
                            (callIs(t.lastBid, '1', kSpadeLetter) && userBidIs('2', kHeartLetter));
    const std::int32_t hcp = southHcp();
    const bool druryHand = ourConvention("myDruryF") && ourSeatMark() != partner &&
                           (hcp == 10 || hcp == 11) && isPassedHand() &&
                           levelOf(t.theirs) < '2' && byOf(previousBid()) != me &&
                           !partnerIsPassedHand() && anOpponentIsPassedHand();
    if (!theirConvention("myModernTkOutResponseF") && g.auctionCharB == kUnset &&
        g.doublerLetter != me && theirSideBidFlag() && ourConvention("myLmtRF") &&
        byOf(t.lastBid) != me) {
        agreeOn(lb);
        clearOurSideFlagB();
        setOurSideGameForcing(0);
    } else if (druryMajor && druryHand) {
        g.auctionCharE = me;
        raiseAlert(g.alertRevDrury, kAlertReverseDrury);
        g.callAlertFlags[kAlertUnderJumpShift] = 1;
        setOurSideGameForcing(0);
    } else if (levelOf(t.lastBid) == '1') {
        if (isPassedHand() && userBidIs('3', kClubLetter) && isMajorLetter(lb) &&
            byOf(t.lastBid) == partner && ourConvention("myDruryF") && ourSeatMark() != partner &&
            byOf(previousBid()) != me &&
            !partnerIsPassedHand() && rhoIsPassedHand() && lhoIsPassedHand()) {
            setOurSideGameForcing(0);
        } else if (isPassedHand() && levelOf(previousBid()) == '1') {
            agreeOn(lb);
        }
    }
}

// Rule 12. Raises, the first that applies.
void raises(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    const char partner = partnerLetter();
    const char u = g.userCallStrain;
    const char lb = strainOf(t.lastBid);
    const char theirStrain = strainOf(t.theirs);
    const std::int32_t hcp = southHcp();
    // 12.1 A bid in their suit after our splinter names the second splinter seat.
    if (isSetLetter(g.auctionLetters[3]) && g.callLevel < '6' &&
        strainOf(t.lastCall) == theirLastBidStrain() && theirStrain != theirLastBidStrain()) {
        g.auctionLetters[2] = me;
        return;
    }
    // 12.2 The 2NT limit raise over their take-out double.
    if (ourConvention("myLmtRF") && theirSideBidFlag() && g.redoublerLetter != partner &&
        (isMajorLetter(lb) || lb == kNotrumpLetter) && hcp >= 10 && hcp <= 12 &&
        userBidIs('2', kNotrumpLetter)) {
        agreeOn(lb);
        return;
    }
    // 12.3 Jacoby 2NT.
    if (ourConvention("myJacoby2NT") && byOf(theirSavedA()) == kUnset &&
        levelOf(t.lastBid) == '1' && isMajorLetter(lb) && !isPassedHand() &&
        userBidIs('2', kNotrumpLetter)) {
        agreeOn(lb);
        setOurSideGameForcing(1);
        setJumpShift(kNotrumpLetter);
        raiseAlert(g.alert2NTJacobyR, kAlertJacoby2NT);
        return;
    }
    // 12.4 and 12.5 The limit raise by a cue bid in their suit.
    const bool cueLimitRaise =
        ourConvention("myLmtRF") && g.callLevel <= '2' && u == theirStrain &&
        g.userCallLevel == levelsAbove(levelOf(t.theirs), 1) && theirSeatMark() != kUnset &&
        byOf(t.lastBid) == partner && u != kNotrumpLetter && ourSeatMark() == kUnset &&
        (isMajorLetter(lb) ||
         (isMinorLetter(lb) && g.levelAdvanced && ourConvention("myForcing1NTF")));
    if (cueLimitRaise || limitRaiseOverMichaels(t)) {
        raiseAlert(g.alertLimitR, kAlertLimitRaise);
        agreeOn(lb);
        setOurSideFlagB();
        return;
    }
    // 12.6 A jump raise.
    if (jumpRaise(t)) return;
    // 12.7 3NT over partner's major, the opponents silent.
    if (ourConvention("myLmtRF") && !ourConvention("myJacoby2NT") && isMajorLetter(lb) &&
        theirStrain == kUnset && userBidIs('3', kNotrumpLetter)) {
        agreeOn(lb);
        setOurSideFlagB();
        return;
    }
    // 12.8 Three of their suit over partner's major.
    if (ourConvention("myLmtRF") && isMajorLetter(lb) && byOf(t.lastBid) == partner &&
        theirStrain != kUnset && g.userCallLevel == '3' && u == theirStrain) {
        agreeOn(lb);
        setOurSideFlagB();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return;
    }
    // 12.9 Blackwood over partner's suit.
    if (isSuitLetter(lb) && byOf(t.lastBid) == partner && ourConvention("myBlackWoodF") &&
        userBidIs('4', kNotrumpLetter)) {
        g.auctionLetterPair[2] = me;
        return;
    }
    // 12.10 Jump shifts.
    jumpShift(t);
}

// Rule 13. Herbert negatives over partner's two-level opening.
void herbertNegative(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    if (!g.alertHerbNegB || !ourConvention("myHerbF") || ourSeatMark() != kUnset ||
        levelOf(t.lastBid) != '2') {
        return;
    }
    const char lb = strainOf(t.lastBid);
    if ((userBidIs('2', kHeartLetter) && lb == kDiamondLetter) ||
        (userBidIs('2', kSpadeLetter) && lb == kHeartLetter) ||
        (userBidIs('3', kClubLetter) && lb == kSpadeLetter)) {
        raiseAlert(g.alertHerbNegB, kAlertHerbertNegative);
    }
}

// Rules 14 and 15. The side's records while its bid-rule mark stands.
void sideRecords(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    const char u = g.userCallStrain;
    if (g.redoublerLetter == me || !ourSideBidFlag() || sideCueBidMade()) return;
    // Rule 14.
    if (isSuitLetter(u) && lengthOf(u) >= 5 && partnerRhoPassedSinceBid()) g.auctionFlagE = 1;
    if (byOf(t.lastBid) == me) g.auctionFlagE = 1;
    if (u == strainOf(t.theirs) && (!isPassedHand() || theirStage() < 4)) {
        setOurSideGameForcing(1);
        setOurSideFlagB();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
    }
    recordContractAsSideBid();
    saveContract();
    // Rule 15.
    const bool longJumpShift = madeJumpShift() && isSuitLetter(u) && lengthOf(u) >= 5 &&
                               !partnerRhoPassedSinceBid() && rhoPassCountPositive();
    const bool balancedNotrump = u == kNotrumpLetter && losingTrickCount() < 9 &&
                                 checkTheirTransferOrBrozel(false) && isBalanced();
    if (longJumpShift || balancedNotrump) g.auctionFlagE = 1;
}

// Rule 16. South's jump rebid of South's own suit.
void jumpRebidOfOwnSuit(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    const char u = g.userCallStrain;
    const char theirStrain = strainOf(t.theirs);
    if (ourFirstSeatRedoubled() || madeJumpShift()) return;
    if (!(theirStrain == kUnset || theirStrain < u)) return;
    if (g.userCallLevel <= levelOf(previousBid()) || !isSetLetter(levelOf(t.lastCall))) return;
    if (byOf(t.lastBid) != me || u != strainOf(t.lastBid) ||
        g.userCallLevel != levelsAbove(levelOf(t.lastBid), 2)) {
        return;
    }
    saveContract();
    g.userCallMark = me;
    saveUserCallAsSavedCallA();
    setOurJumpBid();
    g.lastCallerLetter = me;
}

// Rules 8 to 16: the user's bid.
void bidRules(const SecondCallTerms& t) {
    // Rule 8 may go straight to the raises; rules 9 and 10 go there when they apply.
    if (!afterPartnersNotrump(t)) {
        const bool splinter = sharedGlobal().levelAdvanced && advancedSplinter(t);
        if (!splinter) basicSplinterDruryNewSuit(t);
    }
    raises(t);
    herbertNegative(t);
    sideRecords(t);
    jumpRebidOfOwnSuit(t);
}

}  // namespace

bool interpretSideSecondCall(const UserCallSnapshot& s) {
    const SecondCallTerms t = readTerms(s);
    // South's hand is the one under evaluation.
    sharedGlobal().workHandSeat = sharedGlobal().bidderSeat;
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHandPoints();

    // Prologue.
    passAfterPartnersRedouble(t);
    grandSlamForce(t);
    fourLevelAsks(t);
    markBalancingBid();
    markBalancingSeat(t);

    if (userBids()) {
        bidRules(t);
        if (secondCallNotrumpAndLaterRules(t)) secondCallLastRule();
        return false;
    }
    // Rule 7. A pass goes to the closing rules; so does a double after Rule 19.
    if (!userPasses()) secondCallDoubleRule(t);
    secondCallClosingRules(t);
    secondCallLastRule();
    return false;
}
