// The side's second call, second half: the answers to partner's notrump (Gerber, transfers,
// Stayman, Lebensohl), forcing notrump, reverses, cue-bid raises, inverted minors and
// pre-empts (Rules 17 to 38), then the closing rules of passes, doubles and redoubles (Rules
// 39 to 44).
#include <initializer_list>

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/notrump/transfer_continuation.h"
#include "engine/bidding/user_calls/user_ace_asks.h"
#include "engine/bidding/user_calls/user_call_recording.h"
#include "engine/bidding/user_calls/user_call_terms.h"
#include "engine/bidding/user_calls/user_call_tests.h"
#include "engine/bidding/user_calls/user_second_call_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_members.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

void agreeOn(char strain) { raiseOurHighestSuitBid(strain); }

bool theyPlayDontOrBrozel() {
    return theirConvention("myD_O_N_TF") || theirConvention("myBrozelF");
}

bool isNotrump(const CallChars& call) { return strainOf(call) == kNotrumpLetter; }

// The user's bid is at `level` in one of the strains listed.
bool userBidsOneOf(char level, std::initializer_list<char> strains) {
    const AGlobal& g = sharedGlobal();
    if (g.userCallLevel != level) return false;
    for (const char strain : strains) {
        if (g.userCallStrain == strain) return true;
    }
    return false;
}

// Rule 17. Jumps in the agreed suit, and splinters, over partner's 1NT. True when the rule
// goes on at Rule 19.
bool jumpsOverPartnersNotrump(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const bool splintersNotGerber = ourConvention("mySplinterF") && !ourConvention("myGerberF");
    const bool lowContractByPartner =
        levelOf(previousBid()) < '3' && byOf(previousBid()) == partner;
    if (callIs(t.lastBid, '1', kNotrumpLetter) && t.agreed != kNoStrain &&
        userBidIs('4', t.agreed) && strainOf(previousBid()) == t.agreed &&
        levelsAbove(levelOf(previousBid()), 2) == g.userCallLevel && g.auctionFlagB &&
        splintersNotGerber && lowContractByPartner) {
        setOurJumpBid();
        return true;
    }
    if (!isNotrump(t.lastBid)) return false;
    if (userBidIs('4', kHeartLetter) && callIs(t.lastBid, '1', kNotrumpLetter) &&
        t.agreed == kNoStrain && callIs(previousBid(), '2', kSpadeLetter) &&
        byOf(previousBid()) == partner && g.auctionFlagB && strainOf(t.savedA) == kHeartLetter) {
        setOurJumpBid();
        return false;
    }
    if (strainOf(t.theirs) == kUnset && levelOf(t.lastBid) == '1' && t.agreed != kNoStrain &&
        g.userCallLevel == '4' && isSuitLetter(g.userCallStrain) &&
        g.userCallStrain != t.agreed && g.auctionFlagB && splintersNotGerber &&
        lowContractByPartner) {
        setOurSideGameForcing(1);
        recordUserSplinterRaising(t.agreed);
        clearOurSideFlagC();
        saveCallE();
        return true;
    }
    return false;
}

// Rule 18.2. Whether the user's 4C over partner's notrump is Gerber.
bool fourClubsIsGerber(const SecondCallTerms& t) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    if (levelOf(previousBid()) >= '4') return false;
    if (g.auctionLetters[3] == g.actingLetter && g.auctionFlagB) return false;
    if (g.levelAdvanced && callIs(previousBid(), '3', kNotrumpLetter) &&
        byOf(previousBid()) == partner &&
        !partnerIsPassedHand() && g.auctionCharC != partner) {
        return false;
    }
    if (ourSeatMark() == partner && byOf(t.theirs) != kDoubledMark) return false;
    const bool noAsker = !isSeatLetter(g.auctionLetterPair[1]) &&
                         !isSeatLetter(g.auctionLetterPair[2]);
    if (levelOf(t.lastBid) == '2' && byOf(t.theirs) == kUnset && g.auctionFlagB &&
        t.agreed == kNoStrain && strainOf(t.lastCall) != strainOf(t.savedD) &&
        levelOf(t.lastCall) == '4' && noAsker) {
        return false;
    }
    return ourConvention("myJTBF");
}

// Rule 18. 4C over partner's notrump: clubs agreed, Gerber, or an ace ask.
void fourClubsOverPartnersNotrump(const SecondCallTerms& t) {
    const AGlobal& g = sharedGlobal();
    if (g.levelBasic || !isNotrump(t.lastBid) || levelOf(t.lastBid) >= '4' ||
        !userBidIs('4', kClubLetter)) {
        return;
    }
    // 18.1 Clubs agreed after our spade start.
    if (g.auctionFlagB && strainOf(t.savedA) == kSpadeLetter && !ourConvention("myMajOnly") &&
        strainOf(t.lastCall) == kClubLetter && levelOf(previousBid()) == '3') {
        agreeOn(kClubLetter);
        return;
    }
    // 18.2 Gerber.
    if (fourClubsIsGerber(t)) {
        if (g.auctionLetters[3] == kUnset && g.auctionFlagB && !isNotrump(t.savedD)) {
            agreeOn(strainOf(t.savedD));
        }
        recordUserAceAskSuspendingSwitches();
        if (!g.auctionFlagB) saveUserCallAsSavedCallA();
        return;
    }
    // 18.3 An ace ask over partner's 1NT.
    if (!callIs(t.lastBid, '1', kNotrumpLetter)) return;
    const bool early = levelOf(previousBid()) < '3' && !g.auctionFlagB;
    const bool afterPartnersSuit = levelOf(previousBid()) == '3' &&
                                   isSuitLetter(strainOf(previousBid())) &&
                                   byOf(previousBid()) == partnerLetter() && g.auctionFlagB &&
                                   !ourConvention("myMajOnly");
    if (early || afterPartnersSuit) {
        const bool saveAsA = !g.auctionFlagB;
        recordUserAceAsk();
        if (saveAsA) saveUserCallAsSavedCallA();
    }
}

// Rule 20. Two-level answers to partner's notrump that transfer.
void twoLevelTransfers(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    if (!isNotrump(t.lastBid) || !ourConvention("myJTBF")) return;
    if (!ourConvention("myMajOnly") && userBidIs('2', kNotrumpLetter) && !g.auctionFlagB &&
        g.levelAdvanced && levelOf(t.theirs) == kUnset && !g.auctionFlagD) {
        markUserTransferCall();
        return;
    }
    if (ourSideFlagF() && callIs(t.lastBid, '2', kNotrumpLetter) && userBidIs('3', kDiamondLetter)) {
        raiseAlert(g.alertTransfB, kAlertTransferBid);
        g.auctionFlagC = 1;
        setOurSideFlagC();
    }
}

// Rule 21. Transfers over partner's notrump; the first that applies.
void transfersOverNotrump(const SecondCallTerms& t) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const bool majorsOnly = ourConvention("myMajOnly");
    if (!ourConvention("myJTBF") || !isNotrump(t.lastBid)) return;
    const bool quiet = !g.auctionFlagB && !g.auctionFlagD;
    // 21.1 Over their doubled bid, when they play D.O.N.T. or Brozel.
    if ((userBidsOneOf('2', {kDiamondLetter, kHeartLetter, kSpadeLetter}) ||
         (userBidIs('2', kNotrumpLetter) && !majorsOnly)) &&
        !g.auctionFlagB && byOf(t.theirs) == kDoubledMark && byOf(theirSavedA()) == kUnset &&
        theyPlayDontOrBrozel()) {
        markUserTransferCall();
        return;
    }
    // 21.2 Jacoby transfers over partner's 1NT, Texas-style over 2NT at the Basic level.
    const bool overOne = callIs(t.lastBid, '1', kNotrumpLetter) &&
                         (majorsOnly ? g.levelBasic && userBidsOneOf('2', {kDiamondLetter, kHeartLetter})
                                     : userBidsOneOf('2', {kDiamondLetter, kHeartLetter,
                                                           kSpadeLetter, kNotrumpLetter}));
    const bool overTwo = callIs(t.lastBid, '2', kNotrumpLetter) && g.levelBasic &&
                         userBidsOneOf('3', {kDiamondLetter, kHeartLetter});
    if ((overOne || overTwo) && quiet && byOf(previousBid()) == partner &&
        ourSeatMark() == partner &&
        !(isNotrump(previousBid()) && levelOf(previousBid()) < '3' && g.auctionCharC == partner) &&
        !(levelOf(t.theirs) == '1' && isMajorLetter(strainOf(t.theirs)) &&
          levelOf(previousBid()) == '2')) {
        markUserTransferCall();
        return;
    }
    // 21.3 At the Advanced level, after the right-hand opponent passed.
    const char u = g.userCallStrain;
    const bool suitToTransfer = majorsOnly ? (u == kDiamondLetter || u == kHeartLetter)
                                           : (isSuitLetter(u) && u != kClubLetter);
    const bool levelFits = (callIs(t.lastBid, '1', kNotrumpLetter) && g.userCallLevel == '2') ||
                           (callIs(t.lastBid, '2', kNotrumpLetter) && g.userCallLevel == '3' &&
                            u != kSpadeLetter);
    const bool partnersSeat = ourSeatMark() == partner;
    if (g.levelAdvanced && levelFits && suitToTransfer && quiet && rhoIsPassedHand() &&
        (!partnersSeat || byOf(theirSavedA()) == kUnset) &&
        (strainOf(t.theirs) == kUnset || byOf(t.theirs) == kDoubledMark ||
         byOf(previousBid()) == partner || byOf(t.lastCall) != byOf(t.lastBid)) &&
        !(levelOf(t.theirs) == '1' && isMajorLetter(strainOf(t.theirs)) &&
          levelOf(previousBid()) == '2' && byOf(previousBid()) == partner && partnersSeat) &&
        !(!g.levelBasic && byOf(previousBid()) == partner && partnersSeat)) {
        markUserTransferCall();
        return;
    }
    // 21.4 Over partner's 2NT.
    if (callIs(t.lastBid, '2', kNotrumpLetter) &&
        userBidsOneOf('3', {kDiamondLetter, kHeartLetter}) && byOf(previousBid()) == partner &&
        quiet && g.auctionCharC != partner && byOf(theirSavedA()) == kUnset &&
        (strainOf(t.theirs) == kUnset || theirSideBidFlag())) {
        markUserTransferCall();
    }
}

// Rule 23. Stayman over partner's notrump and the record of the bid. False when the rule
// stops the routine.
bool staymanAndRecord(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const bool doubledOrQuiet = anOpponentHasDoubled() || theirSeatMark() == kUnset;
    const bool jacobyAll = ourConvention("myJTBF") && !ourConvention("myMajOnly");
    const bool overOneNotrump = callIs(t.lastBid, '1', kNotrumpLetter);
    // 23.1 A minor Stayman with a flat hand.
    if (overOneNotrump && userBidsOneOf('2', {kClubLetter, kDiamondLetter}) && !g.auctionFlagB &&
        (lengthOf(kClubLetter) >= 4 || lengthOf(kDiamondLetter) >= 4) && doubledOrQuiet &&
        jacobyAll && notFour333() == 0) {
        markSideUsedStayman();
        g.userCallMeaningB = 1;
        clearOurSideFlagC();
        recordUserBidAsSideBid();
        return false;
    }
    // 23.2 Stayman.
    if (overOneNotrump && userBidIs('2', kClubLetter) && doubledOrQuiet) {
        markSideUsedStayman();
        recordUserBidAsSideBid();
        if (g.auctionCharC == partner && lengthOf(kDiamondLetter) < 5 && jacobyAll &&
            !theirSideBidFlag() && g.balancingSeatLetter != partner) {
            setOurSideFlagC();
            g.userCallMeaningB = 1;
        }
        return true;
    }
    // 23.3 After our redouble in the bid-rule auction.
    if (g.auctionFlagG && byOf(t.lastCall) == kRedoubledMark && g.auctionFlagB) {
        recordUserBidAsSideBid();
        return true;
    }
    // 23.4 Transfers over an opponent's double, or at two with partner in the seat mark.
    const bool suit = isSuitLetter(g.userCallStrain);
    if (overOneNotrump && anOpponentHasDoubled() && !g.auctionFlagB &&
        ourConvention("myJTBF") && (suit || !ourConvention("myMajOnly"))) {
        markUserTransferCall();
        return true;
    }
    if (overOneNotrump && anOpponentHasDoubled() &&
        (userBidIs('2', kNotrumpLetter) ||
         (g.userCallLevel == '2' && (!ourConvention("myMajOnly") || suit))) &&
        ourSeatMark() == partner && !g.auctionFlagD && byOf(theirSavedA()) == kUnset) {
        markUserTransferCall();
        return true;
    }
    // 23.5 Stayman by a cue bid of their suit over partner's notrump.
    if (isNotrump(t.lastBid) && g.userCallStrain == strainOf(t.theirs) &&
        g.userCallLevel == levelsAbove(levelOf(previousBid()), 1) && !g.auctionFlagC) {
        const bool overPartnersTwo = ourSeatMark() == partner && userBidIs('3', kClubLetter) &&
                                     callIs(previousBid(), '2', kNotrumpLetter) &&
                                     byOf(previousBid()) == partner;
        const bool overTwoNotrump = callIs(t.lastBid, '2', kNotrumpLetter) &&
                                    userBidIs('3', kClubLetter) &&
                                    !(g.levelAdvanced && ourSeatMark() != kUnset);
        if (overPartnersTwo || overTwoNotrump) {
            markSideUsedStayman();
            if (ourSeatMark() == partner && ourSideFlagF() &&
                strainOf(t.theirs) != kClubLetter) {
                setOurSideFlagC();
                setOurSideGameForcing(1);
            }
            return true;
        }
    }
    // 23.6 Otherwise.
    if (ourSideFlagF() && callIs(t.lastBid, '2', kNotrumpLetter) && userBidIs('3', kClubLetter)) {
        markSideUsedStayman();
        recordUserBidAsSideBid();
        return true;
    }
    if (g.auctionFlagA && g.redoublerLetter == partner && theirSideBidFlag()) {
        saveContract();
        resetOurStage();
        recordOurLastBid();
        g.lastCallerLetter = g.actingLetter;
        return true;
    }
    if (overOneNotrump && !g.auctionFlagB && g.userCallStrain == strainOf(previousBid()) &&
        isMinorLetter(g.userCallStrain) && isOpponentLetter(byOf(previousBid())) &&
        byOf(t.theirs) == kDoubledMark && g.userCallLevel == '3' && isPassedHand() &&
        theyPlayDontOrBrozel()) {
        markSideUsedStayman();
        recordUserBidAsSideBid();
        return true;
    }
    if (!g.auctionFlagB) recordUserBidAsSideBid();
    return true;
}

// Rule 24. Cue-bid raises at the Advanced level.
void cueBidRaises(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced) return;
    const char theirLast = theirLastBidStrain();
    if (!ourConvention("myMichaelsCueBF") && byOf(t.lastBid) == partnerLetter() &&
        (levelOf(t.theirs) == '4' || isMajorLetter(strainOf(t.theirs))) &&
        theirSeatMark() != kUnset && g.userCallStrain == theirLast) {
        setOurSideGameForcing(1);
        agreeOn(strainOf(t.lastBid));
        setOurSideFlagB();
        if (g.callLevel < '3' && ourConvention("mySplinterF")) {
            setOurJumpBid();
            recordUserSplinterRaising(strainOf(t.lastBid));
            g.newBidLevel = levelsAbove(g.callLevel, 2);
        }
        return;
    }
    if (ourSideFlagF() && callIs(t.lastBid, '2', kNotrumpLetter) && isMajorLetter(theirLast) &&
        theirSeatMark() == kUnset &&
        ((g.userCallLevel == '4' && isMinorLetter(g.userCallStrain)) ||
         g.userCallStrain == theirLast)) {
        setOurSideGameForcing(1);
        setOurSideFlagB();
    }
}

// Rule 25. A cue bid in their suit.
void cueBidInTheirSuit(const SecondCallTerms& t) {
    const AGlobal& g = sharedGlobal();
    const char theirStrain = strainOf(t.theirs);
    const char lb = strainOf(t.lastBid);
    if (g.userCallStrain != theirStrain || byOf(t.theirs) == kDoubledMark ||
        ourSeatMark() != kUnset) {
        return;
    }
    const bool limitRaiseCue = ourConvention("myLmtRF") && levelOf(t.lastBid) == '1' &&
                               isMajorLetter(lb) && levelOf(t.theirs) <= '2' &&
                               isSuitLetter(theirStrain) && isMajorLetter(theirLastBidStrain());
    if (!limitRaiseCue) setOurSideGameForcing(1);
    const std::int32_t needed = levelOf(t.theirs) == '3' ? 12 : 15;
    if (isSuitLetter(theirStrain) && g.combinedPoints > needed && isMajorLetter(lb) &&
        lengthOf(lb) >= 4) {
        agreeOn(lb);
    }
}

// Rules 26 to 28. Raises of partner's suit and inverted minors.
void raisesOfPartnersSuit(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const char lb = strainOf(t.lastBid);
    const char theirStrain = strainOf(t.theirs);
    // Rule 26.
    if (u == lb && u != kNotrumpLetter && byOf(t.lastBid) != g.actingLetter) {
        const bool benjamin = ourConvention("myBenjF");
        const bool strongTwoStart = isOurStrongTwoBid() &&
                                    ((u == kClubLetter && !benjamin) ||
                                     (u == kDiamondLetter && benjamin));
        const bool overTheirNotrump = userBidIs('2', kClubLetter) &&
                                      callIs(t.theirs, '1', kNotrumpLetter) &&
                                      (ourConvention("myCappellettiF") ||
                                       ourConvention("myTransf_overF"));
        if (!strongTwoStart && !overTheirNotrump) agreeOn(u);
    }
    // Rule 27.
    const bool twoOfPartnersMinor = g.userCallLevel == '2' && u == lb && isMinorLetter(lb);
    if (ourConvention("myZelInvMinorR") && !ourConvention("myACOLF") &&
        byOf(t.lastBid) == partnerLetter() && twoOfPartnersMinor && byOf(t.theirs) == kUnset) {
        setOurSideFlagB();
        raiseAlert(g.alertInvertMinorR, kAlertInvertedMinorRaise);
    }
    // Rule 28.
    const bool majorOverTheirMinor = isMinorLetter(theirStrain) && isMajorLetter(u) &&
                                     strainOf(t.savedD) == kUnset;
    if ((u == theirStrain && (lb == kUnset || majorOverTheirMinor)) ||
        (ourConvention("myZelInvMinorR") && twoOfPartnersMinor && theirStrain == kUnset)) {
        setOurSideFlagB();
    }
    if (g.levelAdvanced && ourSeatMark() == partnerLetter() && majorOverTheirMinor) agreeOn(lb);
}

// Rule 29. 4NT over partner's 2NT with our major agreed asks for aces.
void aceAskOverTwoNotrump(const SecondCallTerms& t) {
    const AGlobal& g = sharedGlobal();
    if (callIs(t.lastBid, '2', kNotrumpLetter) && g.auctionFlagB &&
        callIs(t.lastCall, '4', kNotrumpLetter) && isMajorLetter(strainOf(t.savedD)) &&
        ourSeatMark() == kUnset) {
        agreeOn(strainOf(t.savedD));
        recordUserAceAsk();
    }
}

// Rules 30 and 31. The notrump response code.
void notrumpResponseCode(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    if (isNotrump(t.lastBid) &&
        (levelOf(t.lastBid) == '1' || !g.levelAdvanced || ourSeatMark() == kUnset)) {
        setNotrumpResponseCodeFromLastBid();
    }
    // Rule 31. South's own 1NT rebid in the balancing auction (12 to 14 notrump).
    if (levelOf(t.lastBid) == '1' && isSuitLetter(strainOf(t.lastBid)) &&
        byOf(t.lastBid) == g.actingLetter && userBidIs('1', kNotrumpLetter) &&
        ourSeatMark() == kUnset && theirSeatMark() != kUnset && !isPassedHand() &&
        partnerIsPassedHand() && g.auctionCharC != '0' && g.auctionCharC != g.actingLetter &&
        ourConvention("myT12_14")) {
        g.notrumpResponseCode = 1;
        CallChars* lastBid = sideMember(ourSide(), &AGlobal::nsLastBid, &AGlobal::ewLastBid);
        if (lastBid != nullptr) (*lastBid)[kCallStrain] = kNotrumpLetter;
    }
}

// Rule 32. Transfers over their D.O.N.T. 2C, and Lebensohl.
void lebensohl(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    if (!isNotrump(t.lastBid) || g.auctionFlagB || !g.levelAdvanced) return;
    if (userBidsOneOf('2', {kDiamondLetter, kHeartLetter}) && ourConvention("myJTBF") &&
        !g.auctionFlagD && callIs(t.theirs, '2', kClubLetter) && theirConvention("myD_O_N_TF")) {
        markUserTransferCall();
        return;
    }
    if (!ourConvention("myLebensohlF")) return;
    const char theirStrain = strainOf(t.theirs);
    if (levelOf(t.theirs) == '2' && theirStrain != kClubLetter && ourSideBidFlag() &&
        theirSeatMark() == kUnset && userBidIs('2', kNotrumpLetter)) {
        g.callAlertFlags[kAlertLebensohl] = 1;
        return;
    }
    if (g.userCallLevel == '2' && levelOf(t.theirs) < '3' && !theirConvention("myCappellettiF") &&
        byOf(t.theirs) != kUnset && callIs(t.lastBid, '1', kNotrumpLetter) &&
        (theirSeatMark() != kUnset || g.callBidder == kDoubledMark) &&
        !(callIs(t.theirs, '2', kDiamondLetter) && theirConvention("myD_O_N_TF")) &&
        (byOf(t.theirs) == kDoubledMark || byOf(previousBid()) == partnerLetter() ||
         byOf(t.lastCall) != byOf(t.lastBid))) {
        g.callAlertFlags[kAlertLebensohl] = 1;
    }
}

// Rules 33 to 37. Forcing 1NT, reverses, pre-empts and the passed hand's jumps.
void forcingNotrumpReversesPreempts(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    const char u = g.userCallStrain;
    const char lb = strainOf(t.lastBid);
    // Rule 33. Forcing 1NT.
    if (ourConvention("myForcing1NTF") && levelOf(t.lastBid) == '1' && isMajorLetter(lb) &&
        byOf(t.lastBid) != me && levelOf(previousBid()) == '1' && userBidIs('1', kNotrumpLetter) &&
        !isPassedHand()) {
        setOurSideFlagB();
        raiseAlert(g.alert1NTForcing, kAlertForcing1NT);
    }
    // Rule 34. A reverse.
    if (byOf(t.lastBid) == me && !g.auctionFlagE && isSuitLetter(u) && u > lb &&
        g.auctionCharB == kUnset && lb < strainOf(previousBid()) && levelOf(previousBid()) == '2') {
        g.userCallMeaningA = 1;
        raiseAlert(g.alertReverse, kAlertReverseBid);
        setOurSideFlagB();
    }
    // Rule 35. A pre-empt after partner's minor and their one-level major.
    const bool newSuit = isSuitLetter(u) && u != lb && g.doublerLetter == '0';
    if (!isPassedHand() && newSuit && isMinorLetter(lb) && theirSeatMark() != kUnset &&
        levelOf(t.theirs) == '1' && isMajorLetter(strainOf(t.theirs)) && g.callLevel == '3' &&
        byOf(t.lastBid) != me) {
        clearOurSideFlagB();
        g.overcallMark = me;
        raiseAlert(g.alertPreempt, kAlertPreemptiveBid);
    }
    // Rule 36. A passed hand's jump shift agrees partner's suit.
    if (g.levelAdvanced && isPassedHand() && newSuit && levelOf(t.lastBid) == '1' &&
        byOf(t.theirs) == kUnset && !ourConvention("myDruryF") && madeJumpShift()) {
        agreeOn(lb);
    }
    // Rule 37. A new suit at three after our 1NT auction.
    if (callIs(t.lastBid, '1', kNotrumpLetter) && g.auctionFlagB && theirSeatMark() == kUnset &&
        levelOf(previousBid()) == '2' && u != strainOf(t.savedD) && g.userCallLevel < '4') {
        setOurSideGameForcing(1);
        saveCallE();
    }
}

// Rule 38. Truscott after their take-out double. False when the rule ends the routine.
bool truscott(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char lb = strainOf(t.lastBid);
    if (theirSideBidFlag() && (isMajorLetter(lb) || lb == kNotrumpLetter) &&
        theirLastBidStrain() == kUnset &&
        (userBidIs('2', kNotrumpLetter) || userBidIs('3', kNotrumpLetter)) &&
        ourConvention("myModernTkOutResponseF")) {
        agreeOn(lb);
        setOurSideFlagB();
        raiseAlert(g.alertTruscottB, kAlertTruscott);
    }
    if (g.levelAdvanced && isMajorLetter(lb) && isNotrump(t.theirs) && levelOf(t.theirs) < '3' &&
        g.userCallLevel == '3') {
        if (isMajorLetter(g.userCallStrain)) return false;
        const bool newMinor = (userBidIs('3', kClubLetter) && lb == kHeartLetter) ||
                              (userBidIs('3', kDiamondLetter) && lb == kSpadeLetter);
        if (newMinor && theirSeatMark() != kUnset &&
            (g.callLevel == '3' ||
             (g.callLevel == '2' && isPassedHand() && partnerIsPassedHand()))) {
            agreeOn(lb);
        }
    }
    return true;
}

}  // namespace

bool secondCallNotrumpAndLaterRules(const SecondCallTerms& t) {
    // Rules 17 and 18 (Rule 17 may go on at Rule 19, past the 4C rules).
    if (!jumpsOverPartnersNotrump(t)) fourClubsOverPartnersNotrump(t);
    // Rules 20 and 21.
    twoLevelTransfers(t);
    transfersOverNotrump(t);
    // Rule 22. A jump raise of partner's one-level suit.
    if (levelOf(t.lastBid) == '1' && isSuitLetter(strainOf(t.lastBid)) &&
        levelOf(previousBid()) == '1' && userBidIs('3', strainOf(t.lastBid))) {
        setOurJumpBid();
    }
    // Rule 23.
    if (!staymanAndRecord(t)) return false;
    cueBidRaises(t);
    cueBidInTheirSuit(t);
    raisesOfPartnersSuit(t);
    aceAskOverTwoNotrump(t);
    notrumpResponseCode(t);
    lebensohl(t);
    forcingNotrumpReversesPreempts(t);
    return truscott(t);
}

void secondCallDoubleRule(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    // Rule 19. A negative double of partner's suit bid.
    if (levelOf(t.lastCall) == kUnset && !theirSideBidFlag() && ourConvention("myNegDblF") &&
        isSuitLetter(strainOf(t.lastBid)) && byOf(t.lastBid) != me && g.callLevel < '3') {
        g.auctionFlagD = 1;
        copyBidFlagToOurSide();
        g.auctionCharB = me;
        g.doubleStateMark = 0;
    } else if (theirSideBidFlag() && !ourConvention("myModernTkOutResponseF") &&
               g.redoublerLetter == me) {
        g.auctionFlagA = 1;
        g.auctionCharsA = t.lastBid;
    }
}

void secondCallClosingRules(const SecondCallTerms& t) {
    AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    const char partner = partnerLetter();
    const bool pass = g.userCallStrain == kPassMark;
    bool toRule41 = false;
    // Rule 39. South redoubles partner's suit after their take-out double.
    if (isDoubledMark(g.userCallMark) && theirSideBidFlag()) {
        if (!ourConvention("myModernTkOutResponseF") && g.callBidder == kRedoubledMark &&
            g.callStrain == strainOf(t.lastBid) && byOf(t.lastBid) == partner) {
            g.redoublerLetter = me;
            g.auctionFlagA = 1;
            g.auctionCharsA = t.lastBid;
            toRule41 = true;
        }
    }
    // Rule 40. A pass where a support double was available is for the manual.
    if (!toRule41 && g.alertConsultM && ourConvention("mySupportDbF") && pass &&
        strainOf(t.lastCall) == kNoStrain && ourSeatMark() == kUnset && theirSideBidFlag() &&
        lhoIsPassedHand() && !isPassedHand() && isMajorLetter(strainOf(t.savedA)) &&
        byOf(t.savedA) != byOf(t.lastBid) && !ourSideBidFlag()) {
        raiseAlert(g.alertConsultM, kAlertConsultManual);
    }
    const bool notrumpOneOrBelow = isNotrump(t.lastBid) && levelOf(t.lastBid) <= '1';
    // Rule 41. Our redouble of their D.O.N.T. or Brozel: the transfer sequence goes on.
    if (ourConvention("myJTBF") && notrumpOneOrBelow && g.redoublerLetter == me &&
        theyPlayDontOrBrozel()) {
        raiseAlert(g.alertTransfB, kAlertTransferBid);
        g.auctionFlagC = 1;
        return;
    }
    // Rule 42. A double or redouble is recorded.
    if (isDoubledMark(byOf(t.lastCall)) || (!pass && isSetLetter(g.userCallLevel))) {
        recordUserBidAsSideBid();
        return;
    }
    if (!pass) return;
    // Rule 43. A pass: the notrump sequence starts again. Outside a transfer sequence, or
    // over an opponent's undoubled bid, it does so only after partner's redouble of their
    // D.O.N.T. or Brozel. Only a pass comes this far, never a double or redouble (the calls
    // with no level), so a call's want of a level is not asked here: the bidding box leaves a
    // pass's level blank, and asking it would send every pass down the first branch.
    const bool outsideTransfer = !g.auctionFlagC ||
                                 (isOpponentLetter(byOf(previousBid())) &&
                                  byOf(previousBid()) != kDoubledMark);
    if (outsideTransfer) {
        if (ourConvention("myJTBF") && notrumpOneOrBelow && g.redoublerLetter == partner &&
            theyPlayDontOrBrozel() && !ourConvention("myMajOnly")) {
            g.auctionFlagB = 1;
            g.auctionFlagC = 0;
            countPassForLho();
            rewindToNotrumpStage();
        }
        return;
    }
    g.auctionFlagB = 1;
    g.auctionFlagC = 0;
    // The restart is noted as contested when partner's contract strain is set, or when the
    // opponents have doubled at any point of an auction with flag G set: either opponent's
    // double counts, as it does for the transfers over their double.
    if (g.partnerContractStrain != 0 || (g.auctionFlagG && anOpponentHasDoubled())) {
        g.auctionFlagH = 1;
    }
    rewindToNotrumpStage();
}

void secondCallLastRule() {
    AGlobal& g = sharedGlobal();
    // Rule 44. A pass of partner's redouble under Truscott keeps the auction strong.
    if (g.userCallStrain == kPassMark && g.callLevel < '4' && g.redoublerLetter == partnerLetter() &&
        ourConvention("myModernTkOutResponseF") && theirSideBidFlag()) {
        setOurSideFlagB();
    }
}
