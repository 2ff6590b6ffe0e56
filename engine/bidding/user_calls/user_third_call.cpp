#include "engine/bidding/user_calls/user_third_call.h"

#include <cstddef>

#include "engine/bidding/continuations/inverted_minor_situation.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/user_calls/user_call_terms.h"
#include "engine/bidding/user_calls/user_call_tests.h"
#include "engine/bidding/user_calls/user_jump_tests.h"
#include "engine/bidding/user_calls/user_slam_asks.h"
#include "engine/bidding/user_calls/user_stage_marks.h"
#include "engine/bidding/user_calls/user_third_call_rules.h"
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
#include "engine/core/valuation.h"

namespace {

// auctionLetters[3] and [4]: the splinter bidder and the short suit.
constexpr std::size_t kSplinterBidder = 3;
constexpr std::size_t kSplinterSuit = 4;
// auctionCharsA[3]: the mark of the side's second call.
constexpr std::size_t kSecondCallMark = 3;

// What rules 1 to 11 leave for the next: go on with the next rule, go to rule 11, or go to R
// (rule 12).
enum class Next { kOn, kRule11, kR };

// Rule 4. Jump raise.
void jumpRaise(const UserCallSnapshot& s, const CallChars& prev) {
    AGlobal& g = sharedGlobal();
    const CallChars& last = s.ourLastBid;
    const CallChars& a = s.savedCallA;
    if (isCall(last, '2', kClubLetter) && ourSideMadeJumpBid() && isCall(a, '2', kNotrumpLetter)) {
        g.sideFlagE[kNorthSouth] = 0;
        return;
    }
    const char u = g.userCallStrain;
    const char ul = g.userCallLevel;
    const CallChars& rec = s.recordedCall;
    const CallChars& their = s.theirLastBid;
    const bool theirBidFits = their[kCallLevel] <= '1' ||
                              (their[kCallLevel] == '2' && their[kCallStrain] < last[kCallStrain]);
    const bool jumpBelow = u < prev[kCallStrain] && ul == levelsAbove(prev[kCallLevel], 2);
    const bool jumpAbove = prev[kCallStrain] < u &&
                           rec[kCallLevel] == levelsAbove(last[kCallLevel], 2) &&
                           ul == levelsAbove(prev[kCallLevel], 1);
    if (ul == kUnset || rec[kCallLevel] <= '0' || rec[kCallStrain] != last[kCallStrain] ||
        !theirBidFits || a[kCallLetter] == last[kCallLetter] || a[kCallLetter] == kDoubledMark ||
        !(jumpBelow || jumpAbove)) {
        return;
    }
    setOurJumpBid();
    if (ourSideMadeTwoOverOne() && !isMinorLetter(last[kCallStrain]) &&
        ourConvention("myForcing1NTF")) {
        forceToGame();
        raiseOurHighestSuitBid(last[kCallStrain]);
        return;
    }
    setOurSideFlagB();
}

// Rule 5. Splinter after partner's three-level raise of our two-level major (Advanced level).
void splinterAfterTwoLevelMajor(const UserCallSnapshot& s, const CallChars& prev) {
    const AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const CallChars& last = s.ourLastBid;
    if (!g.levelAdvanced || !ourConvention("mySplinterF") ||
        s.savedCallA[kCallStrain] == kNotrumpLetter || !userBidIsJumpOver(3) ||
        ourSeatMark() != 'S' || !isMajorLetter(last[kCallStrain]) || u == kNotrumpLetter ||
        prev[kCallLetter] != 'N' || prev[kCallLevel] != '3' || s.suitNamed() ||
        last[kCallLevel] != '2' || g.userCallLevel != '4' || u == last[kCallStrain] ||
        theirLastBidStrain() == kUnset) {
        return;
    }
    setOurSideGameForcing(1);
    recordUserSplinterRaising(s.savedCallA[kCallStrain]);
    setJumpShift(u);
}

// Rules 6 and 7. The user asks for aces: 4NT under Blackwood with a strain agreed outside a
// notrump auction, 4C under Gerber without splinters, or a jump after our 3NT.
bool askByUser(const UserCallSnapshot& s) {
    AGlobal& g = sharedGlobal();
    const bool blackwood = ourConvention("myBlackWoodF");
    const bool gerber = ourConvention("myGerberF");
    const bool blackwoodAsk = blackwood && namesStrain(s.highestSuit) && !ourNotrumpAuction() &&
                              userBidIs('4', kNotrumpLetter);
    const bool gerberAsk =
        !ourConvention("mySplinterF") && gerber && isCall(s.recordedCall, '4', kClubLetter);
    // Rule 6: a jump after our 3NT is read as the ask directly.
    if (!userJumpAfterThreeNotrump() && !blackwoodAsk && !gerberAsk) return false;
    if (blackwoodAsk) {
        raiseAlert(g.alertBlackW, kAlertBlackwood);
    } else if (gerber && isCall(s.recordedCall, '4', kClubLetter)) {
        raiseAlert(g.alertGerb, kAlertGerber);
    }
    const char aStrain = s.savedCallA[kCallStrain];
    const bool jacobyAfterJumpShift = isMajorLetter(s.highestSuit) &&
                                      s.savedCallA[kCallLevel] == '2' && partnerMadeJumpShift() &&
                                      ourConvention("myJacoby2NT");
    if (blackwood && (aStrain != kNotrumpLetter || jacobyAfterJumpShift)) {
        markUserBlackwoodAsker();
    } else {
        markUserGerberAsker();
    }
    forceToGame();
    return true;
}

// Rule 10, steps 4 and 5: South's splinter over partner's new suit.
bool splinterOverPartnersBid(const UserCallSnapshot& s, const CallChars& prev) {
    const AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const CallChars& last = s.ourLastBid;
    const char lastStrain = last[kCallStrain];
    if (!ourConvention("mySplinterF") || s.savedCallA[kCallStrain] == kNotrumpLetter ||
        ourSeatMark() != kUnset || s.suitNamed() || prev[kCallLetter] != 'N' ||
        u == kNotrumpLetter || u == lastStrain || lastStrain == kNotrumpLetter) {
        return false;
    }
    const bool overTheirTwo = theirSideFlagFBit() && lastStrain > kClubLetter &&
                              prev[kCallLevel] == '3' && last[kCallLevel] == '2' &&
                              g.userCallLevel == '4';
    const bool overTwoOverOne = lastStrain < u && prev[kCallLevel] == '2' &&
                                last[kCallLevel] == '1' && g.userCallLevel == '3' &&
                                ourSideMadeTwoOverOne();
    return overTheirTwo || overTwoOverOne;
}

bool fourLevelSplinterOverTwoLevelBid(const UserCallSnapshot& s, const CallChars& prev) {
    const AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const CallChars& last = s.ourLastBid;
    const char theirStrain = theirLastBidStrain();
    const bool opponentsFit =
        s.suitNamed() ? theirStrain == kUnset || u == theirStrain : theirStrain == kUnset;
    return ourConvention("mySplinterF") && s.savedCallA[kCallStrain] != kNotrumpLetter &&
           prev[kCallLetter] == 'N' && prev[kCallLevel] == '2' && last[kCallLevel] == '1' &&
           last[kCallStrain] != kNotrumpLetter && last[kCallStrain] != u &&
           g.userCallLevel == '4' && u != kNotrumpLetter && opponentsFit;
}

// Rule 10. A jump over saved call A to a new level.
Next jumpOverSavedCallA(const UserCallSnapshot& s, const CallChars& prev) {
    AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const char lastStrain = s.ourLastBid[kCallStrain];
    const char aStrain = s.savedCallA[kCallStrain];
    const bool blackwood = ourConvention("myBlackWoodF");
    // 10.1 Any jump but 2NT is strong and forcing to game.
    if (!userBidIs('2', kNotrumpLetter)) {
        setOurSideFlagB();
        setOurSideGameForcing(1);
    }
    // 10.2 Blackwood.
    if (blackwood && userBidIs('4', kNotrumpLetter) && prev[kCallStrain] != kNotrumpLetter) {
        raiseAlert(g.alertBlackW, kAlertBlackwood);
        markUserBlackwoodAsker();
        return Next::kR;
    }
    // 10.3 Gerber, or 4C after partner's notrump under Blackwood.
    if (userBidIs('4', kClubLetter) && lastStrain != kClubLetter &&
        (ourConvention("myGerberF") || (blackwood && aStrain == kNotrumpLetter))) {
        if (blackwood) suspendConventionSwitches();
        raiseAlert(g.alertGerb, kAlertGerber);
        g.auctionLetterPair[1] = 'S';
        return Next::kR;
    }
    // 10.4 Splinter over partner's new suit.
    if (splinterOverPartnersBid(s, prev)) {
        recordUserSplinterRaising(aStrain);
        setJumpShift(u);
        return Next::kR;
    }
    // 10.5 A jump shift; a four-level jump over partner's two-level bid is a splinter.
    if (u != prev[kCallStrain]) setJumpShift(u);
    if (fourLevelSplinterOverTwoLevelBid(s, prev)) {
        recordUserSplinterRaising(aStrain);
        setJumpShift(u);
    }
    // 10.6 Without interference: the jump names the suit over partner's strong or weak two and
    // over a transfer.
    if (s.theirLastBid[kCallLetter] == kUnset) {
        if (theirSideFlagFBit() && u != kNotrumpLetter &&
            (lastStrain == kClubLetter ||
             (lastStrain == kDiamondLetter && ourConvention("myBenjF")))) {
            raiseOurHighestSuitBid(u);
        }
        if (g.auctionFlagC) raiseOurHighestSuitBid(u);
    }
    // 10.7 After a strong two the jump agrees the suit.
    if (u != kNotrumpLetter && isOurStrongTwoBid()) raiseOurHighestSuitBid(u);
    return Next::kR;
}

// Rule 11. Key cards over an inverted minor raise: the user's four-level bid of the agreed minor.
void keyCardOverInvertedMinor(const UserCallSnapshot& s, const CallChars& prev) {
    AGlobal& g = sharedGlobal();
    if (!ourConvention("myRKCF") || !zelInvertedMinorApplies() || prev[kCallLetter] != 'N' ||
        g.userCallLevel != '4' || g.userCallStrain != s.highestSuit) {
        return;
    }
    setOurJumpBid();
    raiseAlert(g.alertBlackW, kAlertBlackwood);
    if (ourConvention("myBlackWoodF")) markUserBlackwoodAsker();
}

// Rules 1 to 11, for every call.
void asksRaisesAndSplinters(const UserCallSnapshot& s, const CallChars& prev) {
    const AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const bool userBid = g.userCallLevel != kUnset;
    // Rule 1. A bid clears the strong-bid mark until the side is forced to game.
    if (!s.gameForcing && userBid) clearOurSideFlagB();
    // Rule 2. A four-level ask over the opponents.
    if (s.ourLastBid[kCallStrain] != kNotrumpLetter && !s.suitNamed() && prev[kCallLetter] != 'N' &&
        s.savedCallA[kCallLetter] != 'S') {
        recordUserFourLevelAsk(s.savedCallA[kCallStrain]);
    }
    // Rule 3. Grand-slam force.
    recordUserGrandSlamForce(s, prev[kCallStrain]);
    // Rule 4. Jump raise.
    jumpRaise(s, prev);
    // Rule 5. Splinter after a two-level major.
    splinterAfterTwoLevelMajor(s, prev);
    // Rules 6 and 7. Ask by the user.
    if (askByUser(s)) return;
    Next next = Next::kOn;
    // Rule 8. A bid in our last bid's strain goes to rule 11.
    if (u == s.ourLastBid[kCallStrain]) next = Next::kRule11;
    // Rule 9. 2NT over partner's one-level response, the opponents silent: a jump shift.
    if (next == Next::kOn && g.userCallLevel != prev[kCallLevel] &&
        userBidIs('2', kNotrumpLetter) && s.savedCallA[kCallLevel] == '1' &&
        s.theirLastBid[kCallLevel] == kUnset) {
        setJumpShift(kNotrumpLetter);
        return;
    }
    // Rule 10. A jump over saved call A.
    if (next == Next::kOn && userBidIsJumpOver(3) && g.userCallLevel != prev[kCallLevel]) {
        jumpOverSavedCallA(s, prev);
        return;
    }
    // Rule 11. Key cards over an inverted minor raise.
    keyCardOverInvertedMinor(s, prev);
}

// Rule 13. The support-double position: the user is asked to consult the manual.
void supportDoubleConsultation(const UserCallSnapshot& s, const CallChars& prev) {
    AGlobal& g = sharedGlobal();
    const CallChars& a = s.savedCallA;
    const bool lowBid = prev[kCallLevel] < '2' ||
                        (prev[kCallLevel] == '2' && prev[kCallStrain] < a[kCallStrain]) ||
                        (prev[kCallLevel] == '3' && partnerMadeJumpShift());
    if (!g.alertConsultM || !ourConvention("mySupportDbF") || ourSeatMark() != kUnset ||
        ourSideBidFlag() || prev[kCallLetter] != 'N' || s.theirLastBid[kCallLetter] == kUnset ||
        !lowBid || s.ourLastBid[kCallLetter] != 'S' || a[kCallLetter] != 'N' ||
        !isMajorLetter(a[kCallStrain]) ||
        !(lhoIsPassedHand() || theirHighestSuitBid() != kNoStrain)) {
        return;
    }
    if (g.userCallLevel < '3' || g.userCallStrain != prev[kCallStrain]) {
        raiseAlert(g.alertConsultM, kAlertConsultManual);
    }
}

// Rules 14 and 15. Help-suit game try in a new suit below game in our agreed major.
void helpSuitGameTry(const UserCallSnapshot& s, const CallChars& prev) {
    AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const char agreed = s.highestSuit;
    if (!ourConvention("myHelpSuitGF") || !g.alertWkHelpB || g.auctionCharE == 'N' ||
        s.jumpShiftMade || agreed != s.ourLastBid[kCallStrain] || !isMajorLetter(agreed) ||
        prev[kCallLevel] != '2' || g.userCallLevel != '3' || u == agreed ||
        s.theirLastBid[kCallLetter] != kUnset || ourSeatMark() != kUnset) {
        return;
    }
    // Rule 14: a new suit after partner's suit response.
    const bool firstForm =
        s.savedCallA[kCallStrain] != kNotrumpLetter && isSuitLetter(u) && !theirSideBidFlag();
    // Rule 15: a minor after partner's 2NT.
    const bool secondForm = isCall(s.savedCallA, '2', kNotrumpLetter) && isMinorLetter(u) &&
                            theirSideBidFlag() && theirSavedCallA(kCallLetter) == kUnset;
    if (firstForm || secondForm) g.callAlertFlags[kAlertWeakHelpSuit] = 1;
}

// Rule 16. Gerber over partner's notrump, unless South's bid was a Michaels cue bid.
void gerberOverPartnersNotrump(const UserCallSnapshot& s, const CallChars& prev) {
    AGlobal& g = sharedGlobal();
    const CallChars& last = s.ourLastBid;
    const CallChars& a = s.savedCallA;
    const bool michaels = ourConvention("myMichaelsCueBF") &&
                          last[kCallStrain] == s.theirLastBid[kCallStrain] &&
                          isMajorLetter(last[kCallStrain]) && a[kCallStrain] == kNotrumpLetter &&
                          ourSeatMark() == 'S';
    if (michaels || g.levelBasic || a[kCallStrain] != kNotrumpLetter ||
        !userBidIs('4', kClubLetter) || prev[kCallLetter] != 'N') {
        return;
    }
    suspendConventionSwitches();
    if (isCall(last, '2', kClubLetter) && ourSideMadeJumpBid() && a[kCallLevel] == '2') {
        g.callAlertFlags[kAlertJumpBid] = 0;
    }
}

// Rule 17, case 8: the user's suit below the agreed suit partner has just bid.
bool cueBelowPartnersAgreedSuit(const UserCallSnapshot& s, const CallChars& prev) {
    const AGlobal& g = sharedGlobal();
    const char agreed = s.highestSuit;
    const CallChars& last = s.ourLastBid;
    const CallChars& a = s.savedCallA;
    const char u = g.userCallStrain;
    if (sixLevelMinorMarkPending() || s.askState != kUnset || agreed != prev[kCallStrain] ||
        prev[kCallLetter] != 'N' || !isSuitLetter(u) || u >= agreed) {
        return false;
    }
    const bool raisedPartnersResponse = last[kCallStrain] == a[kCallStrain] && a[kCallLevel] == '2';
    const bool cue =
        isGameContract() || (!ourConvention("myHelpSuitGF") && !raisedPartnersResponse);
    const bool afterOurJumpShift = agreed == last[kCallStrain] && agreed == a[kCallStrain] &&
                                   g.auctionLetters[kSplinterBidder] == 'S' && madeJumpShift();
    if (!cue || afterOurJumpShift) return false;
    recordUserCueBid(agreed);
    return true;
}

// Rule 17, case 9: a new suit at the four or five level over an opponent's bid.
bool cueOverOpponentsBid(const UserCallSnapshot& s, const CallChars& prev) {
    const AGlobal& g = sharedGlobal();
    const char agreed = s.highestSuit;
    const char u = g.userCallStrain;
    const char ul = g.userCallLevel;
    const bool cueLevel = ul == '4' || ul == '5' || (ul < '4' && !ourConvention("myHelpSuitGF"));
    if (sixLevelMinorMarkPending() || s.askState != kUnset || prev[kCallLetter] == 'N' ||
        prev[kCallLetter] == kDoubledMark || !isSuitLetter(u) || u == agreed || !cueLevel) {
        return false;
    }
    setSideCueBidMade();
    if (cardOf(agreed, 1) == kAce) clearSuitControlFlag(agreed);
    if (u == s.theirLastBid[kCallStrain] || u == theirSavedCallA(kCallStrain)) {
        clearSideCueBidMade();
    } else {
        clearSuitControlFlag(u);
    }
    return true;
}

// Rule 17, cases 10 and 11: a new suit after partner's splinter.
bool cueAfterPartnersSplinter(const UserCallSnapshot& s, const CallChars& prev) {
    const AGlobal& g = sharedGlobal();
    const char agreed = s.highestSuit;
    const char u = g.userCallStrain;
    if (g.auctionLetters[kSplinterBidder] != 'N' || u == g.auctionLetters[kSplinterSuit] ||
        s.askState != kUnset || agreed == prev[kCallStrain] || !isSuitLetter(u) || u == agreed) {
        return false;
    }
    // Case 10: after our one-level bid, below the slam zone.
    if (s.ourLastBid[kCallLevel] == '1' && prev[kCallLetter] == 'N' &&
        !(isGameContract() && (u >= agreed || g.callLevel > '5'))) {
        recordUserCueBid(agreed);
        return true;
    }
    // Case 11: over partner's two-level opening, below game or below the agreed suit at four.
    if (theirSideFlagFBit() && !isOurStrongTwoBid() &&
        (prev[kCallLetter] == 'N' || g.auctionFlagG) &&
        (!isGameContract() || (u < agreed && g.callLevel <= '4'))) {
        recordUserCueBid(agreed);
        return true;
    }
    return false;
}

// Rule 17. Cue bids: the first case that applies ends the rule (go to U).
void cueBids(const UserCallSnapshot& s, const CallChars& prev) {
    AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const CallChars& last = s.ourLastBid;
    const CallChars& a = s.savedCallA;
    const CallChars& rec = s.recordedCall;
    // 17.1 After our 1NT and partner's three-level suit, a new suit is a cue bid for it.
    if (g.userCallLevel != kUnset && !sixLevelMinorMarkPending() && s.askState == kUnset &&
        isCall(last, '1', kNotrumpLetter) && a[kCallLevel] == '3' && isSuitLetter(a[kCallStrain]) &&
        a[kCallStrain] != u && a[kCallStrain] != s.theirLastBid[kCallStrain] && isSuitLetter(u) &&
        !ourSideBidStayman()) {
        setSideCueBidMade();
        g.curSuit = strainIndex(a[kCallStrain]);
        recordUserCueBid(a[kCallStrain]);
        return;
    }
    // 17.2 Cue bidding goes on: the control of the user's strain is shown.
    if (s.cueBidMade) {
        if (allControlFlagsClear()) {
            clearSecondRoundControlFlag(u);
        } else {
            clearSuitControlFlag(u);
        }
        return;
    }
    // 17.3 A cue bid during a slam conversation.
    if (last[kCallStrain] != kUnset && u != kUnset && ourSlamAskState() != kUnset &&
        a[kCallLetter] != rec[kCallLetter] && u != kNotrumpLetter && userCallIsCueBid()) {
        setSideCueBidMade();
        g.curSuit = strainIndex(a[kCallStrain]);
        if (s.suitNamed() && cardOf(a[kCallStrain], 1) == kAce) {
            clearSuitControlFlag(a[kCallStrain]);
        }
        clearSuitControlFlag(u);
        return;
    }
    // 17.4 A 1NT rebid, or 2NT after our minor and South's jump shift, is no strong bid.
    if ((!s.suitNamed() && userBidIs('1', kNotrumpLetter)) ||
        (last[kCallStrain] <= kDiamondLetter && userBidIs('2', kNotrumpLetter) &&
         madeJumpShift())) {
        clearOurSideFlagB();
        return;
    }
    // 17.5 Advanced: after partner's double of their opening, South's bid is no strong bid.
    const bool theirCallStands =
        theirSavedCallA(kCallStrain) == s.theirLastBid[kCallStrain] ||
        (theirSavedCallA(kCallLetter) == kUnset && prev[kCallLetter] == 'N');
    const char doubledBidder = g.doubledContract[kCallLetter];
    if (g.levelAdvanced && last[kCallLevel] == '1' && g.auctionCharsA[kSecondCallMark] == '0' &&
        !s.suitNamed() && theirCallStands && g.auctionCharB == kUnset &&
        a[kCallLetter] == kDoubledMark && prev[kCallLevel] <= '3' && doubledBidder != 'N' &&
        doubledBidder != 'S' && doubledBidder != kUnset && ourSeatMark() == 'S' &&
        !partnerHasDoubled()) {
        clearOurSideFlagB();
        return;
    }
    // 17.6 A new strain with no suit agreed is a strong bid. The case applies, and ends the
    // cue bids, once its call matches (no suit agreed, a strain bid that is not 1NT nor 2NT
    // over their two-level call): only then does it look at the strain, and a call that is no
    // new strain is still no cue bid of 17.7. A case that hands on to the next says so, as
    // the game-try cue bid of 17.8 does.
    const char secondMark = g.auctionCharsA[kSecondCallMark];
    if (!s.suitNamed() && secondMark != 'S' && secondMark != '0' && u != kUnset &&
        !userBidIs('1', kNotrumpLetter) &&
        !(userBidIs('2', kNotrumpLetter) && theirSavedCallA(kCallLevel) == '2')) {
        const bool newStrain = !ourSideBidFlag() && rec[kCallStrain] != last[kCallStrain] &&
                               rec[kCallStrain] != a[kCallStrain];
        const bool highNewSuit = rec[kCallLevel] > '2' && rec[kCallStrain] != a[kCallStrain] &&
                                 rec[kCallStrain] != kNotrumpLetter && ourSideBidFlag() &&
                                 last[kCallLetter] == 'S' && last[kCallStrain] == kUnset;
        if (newStrain || highNewSuit) setOurSideFlagB();
        return;
    }
    // 17.7 A cue bid after our jump, or a cue bid over their suit after partner's limit raise.
    if (isSuitLetter(u) && ourSeatMark() == kUnset && !ourSideBidFlag()) {
        const bool afterJump = userCallIsCueBid() && ourSideMadeJumpBid();
        const bool afterLimitRaise = ourConvention("myLmtRF") && a[kCallLevel] == '3' &&
                                     a[kCallStrain] == s.theirLastBid[kCallStrain] &&
                                     a[kCallLevel] < s.theirLastBid[kCallLevel];
        if (afterJump || afterLimitRaise) {
            setSideCueBidMade();
            clearSuitControlFlag(u);
            return;
        }
    }
    // Cases 8 to 11 need a suit named.
    if (!s.suitNamed()) return;
    if (cueBelowPartnersAgreedSuit(s, prev)) return;
    if (cueOverOpponentsBid(s, prev)) return;
    cueAfterPartnersSplinter(s, prev);
}

// Rules 12 to 17 (R), for a bid.
void answersTriesAndCueBids(const UserCallSnapshot& s, const CallChars& prev) {
    // Rule 12. The user answers partner's ace ask in saved call A.
    applyUserAnswerToAceAsk(s, s.savedCallA);
    // Rule 13. Support-double consultation.
    supportDoubleConsultation(s, prev);
    // Rules 14 and 15. Help-suit game tries.
    helpSuitGameTry(s, prev);
    // Rule 16. Gerber over North's notrump.
    gerberOverPartnersNotrump(s, prev);
    // Rule 17. Cue bids.
    cueBids(s, prev);
}

}  // namespace

bool interpretSideThirdCall(const UserCallSnapshot& s) {
    const CallChars prev = sharedGlobal().contractCall;
    asksRaisesAndSplinters(s, prev);
    if (s.recordedCall[kCallLevel] > '0') {
        answersTriesAndCueBids(s, prev);
        // Rules 18 to 26 (U).
        if (thirdCallJumpsAndClosing(s, prev)) return true;
    }
    // Rules 27 to 34.
    thirdCallEveryCallRules(s, prev);
    return false;
}
