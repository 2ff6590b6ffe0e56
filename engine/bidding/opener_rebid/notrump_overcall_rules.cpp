#include "engine/bidding/opener_rebid/notrump_overcall_rules.h"

#include <cstdint>

#include "engine/bidding/framework/double_decisions.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/notrump_defence/defence_to_their_notrump.h"
#include "engine/bidding/overcalls/overcall_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// The working values, read once at entry.
struct OvercallValues {
    Flag& decided;
    Flag& done;
    char& strain;
    Suit longSuit = kNoSuit;        // the strictly longest suit
    std::int32_t longLength = 0;    // its length; 0 on a tie
    char longLetter = 't';          // its letter; 't' on a tie
    char ourCall = kNoStrain;       // strain of our side's last call
    char their = kUnset;            // strain of their last bid
    Suit theirSuit = kNoSuit;       // its suit
    char shown = kNoStrain;         // the suit their transfer shows
    char twoSuiter = '0';           // top suit of an equal two-suiter
    char theirMark = kUnset;        // the opponents' seat mark
    bool weVulnerable = false;
    bool theyVulnerable = false;
    std::int32_t losers = 0;        // in half losers
    bool passedHand = false;
    bool partnerPassed = false;

    void bid(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        strain = bidStrain;
        decided = 1;
    }
    Rank longCard(std::int32_t k) const { return workRank(longSuit, k); }
    bool theirSuitIsLongest() const { return theirSuit != kNoSuit && theirSuit == longSuit; }
};

void readValues(OvercallValues& v) {
    v.longSuit = longestSuit();
    v.longLength = longestSuitLength();
    v.longLetter = longestSuitLetter(v.longSuit);
    v.ourCall = ourLastCall(kCallStrain);
    v.their = theirLastBidStrain();
    v.theirSuit = strainIndex(v.their) > 0 ? strainIndex(v.their) : kNoSuit;
    v.shown = theirTransferTargetSuit();
    v.twoSuiter = equalTwoSuiterTopSuit();
    v.theirMark = theirSeatMark();
    v.weVulnerable = ourSideVulnerable();
    v.theyVulnerable = theirSideVulnerable();
    v.losers = losingTrickCount();
    v.passedHand = isPassedHand();
    v.partnerPassed = partnerIsPassedHand();
}

// The auction allows a double here: an opponent's undoubled bid.
bool doubleAllowed() {
    return callIsLegal(sharedGlobal().auctionHistory, "Db");
}

// The unusual 2NT for the minors, with its alert.
void unusualNotrump(OvercallValues& v) {
    const AGlobal& g = sharedGlobal();
    v.bid('2', kNotrumpLetter);
    recordOurSeatMark();
    raiseAlert(g.alertUnusualNT, kAlertUnusualNotrump);
}

// Our side's last call was a pass.
bool ourLastCallWasPass(const OvercallValues& v) {
    return ourLastCall(kCallLevel) == kNoLevel && v.ourCall == kNoStrain;
}

// The cue bid of a suit made here and now: the bid-rule mark for our side, the call, and the
// done flag that tells the caller the call is complete.
void cueBidNow(OvercallValues& v, char cueStrain) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    v.strain = cueStrain;
    g.auctionFlagD = 1;
    copyBidFlagToOurSide();
    makeCall(v.strain);
}

// Rules 8 and 9: the cue bid of the suit their transfer shows.
void cueBidShownSuit(OvercallValues& v) {
    AGlobal& g = sharedGlobal();
    cueBidNow(v, v.shown);
    g.overcallMark = kUnset;
    g.bidDecidedFlag = 0;
    v.decided = 1;
    raiseAlert(g.alertConsultM, kAlertConsultManual);
    v.done = 1;
}

// Rules 13 and 14: the long suit at the cheapest level.
void longSuitAfterBothPassed(OvercallValues& v) {
    v.bid('1', v.longLetter);
    if (theirSeatMark() == kUnset) recordOurSeatMark();
}

// Rules 1 to 5: the two-suited calls and the strong jumps. True when one fired.
bool twoSuitedAndStrongJumps(OvercallValues& v) {
    AGlobal& g = sharedGlobal();
    // 1. Both minors: the unusual 2NT.
    const bool minors = v.twoSuiter == kDiamondLetter ||
                        (v.longSuit == kDiamonds && v.longLength >= 5 && lengthOf(kClubLetter) >= 5) ||
                        (v.longSuit == kClubs && lengthOf(kDiamondLetter) >= 5);
    if (g.callLevel <= '2' && v.theirMark == kUnset && !v.passedHand && michaelsOrNtDefence(1) &&
        minors) {
        unusualNotrump(v);
        return true;
    }
    // 2. A strong six-card suit in their transfer suit, short in the suit it shows: the jump.
    if (!v.passedHand && v.their == v.longLetter && g.combinedPoints >= 21 &&
        v.theirMark != kUnset && theirLastBid(kCallStrain) == kNotrumpLetter && v.longLength >= 6 &&
        v.ourCall == kNoStrain && g.callLevel <= '2' && lengthOf(v.shown) <= 1) {
        v.bid('3', v.their);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return true;
    }
    // 3. Michaels over their transfer: the cue bid of the suit it shows.
    if (ourConvention("myMichaelsCueBF") && v.theirMark == kUnset &&
        (v.their == v.longLetter || v.twoSuiter == v.their) && v.shown > v.their &&
        !v.passedHand &&
        (michaelsOrNtDefence(0) || (v.twoSuiter != '0' && lengthOf(v.twoSuiter) >= 6)) &&
        michaelsTwoHigherRule()) {
        v.bid('2', v.shown);
        setBidderSeatLetter();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return true;
    }
    // 4. A strong seven-card suit of our own: the jump to the three level.
    const bool solidEnough = v.longCard(5) >= kNine || v.longCard(3) >= kTen ||
                             (v.longLength >= 8 && v.longCard(2) >= kJack);
    if (!v.theirSuitIsLongest() && v.longLength >= 7 && v.theirMark == kUnset &&
        g.bidderPoints >= 16 && v.longCard(1) >= kQueen && solidEnough) {
        v.bid('3', v.longLetter);
        if (g.callLevel == '2' && v.longLetter > v.their) setJumpShift(v.longLetter);
        recordOurSeatMark();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return true;
    }
    // 5. A pre-empt in the long suit under our pre-empt style.
    if (ourConvention("myRpstraF") && preemptLevelForLongSuit()) {
        v.decided = 1;
        v.strain = v.longLetter;
        recordOurSeatMark();
        return true;
    }
    return false;
}

// Rules 6 and 7: a long holding in their transfer suit. True when one fired.
bool holdingInTheirSuit(OvercallValues& v) {
    AGlobal& g = sharedGlobal();
    if (!isSuitLetter(v.their) || v.theirMark != kUnset) return false;
    const std::int32_t length = lengthOf(v.their);
    // 6. Eight cards with the ten third, or seven with the nine fourth not vulnerable: the
    // pre-empt at the four level.
    if ((length >= 8 && cardOf(v.their, 3) >= kTen) ||
        (length >= 7 && cardOf(v.their, 4) >= kNine && !v.weVulnerable)) {
        v.bid('4', v.longLetter);
        recordOurSeatMark();
        raiseAlert(g.alertPreempt, kAlertPreemptiveBid);
        g.overcallMark = g.actingLetter;
        return true;
    }
    // 7. A good five-card holding in the suit they bid but do not hold: double it for the lead.
    const bool goodFive = length >= 5 && (cardOf(v.their, 3) >= kTen ||
                                          (cardOf(v.their, 2) == kTen && cardOf(v.their, 5) == kSeven));
    if (goodFive && theirRecordedStrainCode() != v.theirSuit && doubleAllowed()) {
        decideLeadDirectingDouble(v.decided);
        g.partnerContractStrain = v.theirSuit;
        return true;
    }
    return false;
}

// Rules 8 to 12: the cue bids of the shown suit and the calls beside them. True when one fired.
bool cueBidsInShownSuit(OvercallValues& v) {
    AGlobal& g = sharedGlobal();
    const bool redTransfer = v.their == kDiamondLetter || v.their == kHeartLetter;
    const std::int32_t inTheirRecorded = lengthOfSuit(theirRecordedStrainCode());
    // 8. Raise values and shortness in their suit: the cue bid of the suit they show.
    if (!ourConvention("myMichaelsCueBF") && v.theirMark == kUnset && !v.passedHand &&
        ourLastCallWasPass(v) && redTransfer && g.callLevel <= '3' && !lhoPassCountPositive() &&
        hcpPlusShape() >= 16 && inTheirRecorded <= 1 && hasRaiseValues()) {
        cueBidShownSuit(v);
        return true;
    }
    // 9. The same cue bid by a passed hand in the balancing seat.
    if (v.theirMark == kUnset && v.passedHand && ourLastCallWasPass(v) && redTransfer &&
        g.callLevel <= '3' && lhoPassCountPositive() &&
        (inTheirRecorded >= 2 || hcpPlusShape() <= 15) && hasRaiseValues()) {
        cueBidShownSuit(v);
        return true;
    }
    // 10. A six-card suit or an equal two-suiter beside a second five-card suit: that suit.
    const char otherSuit = firstOtherSuitWithTen();
    if (g.callLevel <= '2' && v.theirMark != kUnset && !v.passedHand &&
        ((v.twoSuiter != '0' && lengthOf(v.twoSuiter) >= 6) ||
         (v.longLength >= 6 && v.longCard(2) >= kTen && v.longCard(1) >= kQueen)) &&
        otherSuit != '0' && otherSuit != v.shown) {
        v.bid('1', otherSuit);
        return true;
    }
    // 11. Passed hands all round, their transfer completed: a balanced sixteen bids their
    // suit as a cue bid, made here.
    if (g.callLevel == '2' && v.ourCall == kNoStrain && g.auctionFlagB && g.bidderHcp >= 16 &&
        v.theirMark == kUnset && lengthOf(v.their) <= 2 && v.passedHand && v.partnerPassed &&
        isBalanced() && lastOpponentBidByLho() &&
        namesStrain(v.their)) {
        cueBidNow(v, v.their);
        v.decided = 1;
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        v.done = 1;
        return true;
    }
    // 12. Both minors short in the major above their transfer: the unusual 2NT.
    const bool shortAbove = (v.theirSuit == kHearts && lengthOf(kSpadeLetter) <= 1) ||
                            (v.theirSuit == kDiamonds && lengthOf(kHeartLetter) <= 1);
    if (g.callLevel <= '2' && v.theirMark == kUnset && g.bidderHcp >= 14 && !v.passedHand &&
        michaelsOrNtDefence(1) && lengthOf(kClubLetter) >= 4 && lengthOf(kDiamondLetter) >= 4 &&
        shortAbove) {
        unusualNotrump(v);
        return true;
    }
    return false;
}

// Rules 13 and 14: both our hands passed, their weak notrump: a long suit. True when one fired.
bool afterBothOurHandsPassed(OvercallValues& v) {
    const AGlobal& g = sharedGlobal();
    if (!v.passedHand || !v.partnerPassed || !g.auctionFlagB || v.longLength < 6 ||
        playingTricksLongSuit() + v.longLength < 9 || v.theirSuitIsLongest() ||
        !theirConvention("myT12_14")) {
        return false;
    }
    // 13. Twelve points with their transfer suit stopped at the two level.
    if (g.callLevel == '2' && g.bidderHcp >= 12 && checkTheirTransferOrBrozel(false)) {
        longSuitAfterBothPassed(v);
        return true;
    }
    // 14. At the four level, at favourable vulnerability, void in their suit.
    if (g.callLevel == '4' && g.bidderHcp >= 9 && g.bidderHcp <= 14 &&
        v.longLetter > g.callStrain && lengthOf(v.their) == 0 && v.losers <= 13 &&
        v.theyVulnerable && !v.weVulnerable) {
        longSuitAfterBothPassed(v);
        return true;
    }
    return false;
}

// Rules 15 to 20: Acol opponents and weak-notrump opponents.
void acolAndWeakNotrumpOpponents(OvercallValues& v) {
    AGlobal& g = sharedGlobal();
    // 15. Acol opponents: a strong six-card suit short in the suit they show jumps.
    const std::int32_t inShown = lengthOf(v.shown);
    if (!v.passedHand && g.combinedPoints >= 21 && v.shown != v.longLetter &&
        v.theirMark == kUnset && theirLastBid(kCallStrain) == kNotrumpLetter && !g.auctionFlagB &&
        v.longLength >= 6 && v.ourCall == kNoStrain && g.callLevel <= '2' &&
        (inShown <= 1 || (inShown == 2 && cardOf(v.shown, 1) == kAce)) &&
        theirConvention("myACOLF")) {
        v.bid('3', v.longLetter);
        if (v.longLetter > v.shown) setJumpShift(v.longLetter);
        return;
    }
    // 16. Acol opponents: a strong balanced hand with all four suits stopped bids 3NT.
    if (g.bidderHcp >= 18 && (g.bidderHcp >= 21 || !v.weVulnerable) && !g.auctionFlagB &&
        v.shown != kNoStrain && cardOf(v.shown, 2) == kKing && stoppedSuitCount(false) == 4 &&
        isBalanced() && theirConvention("myACOLF")) {
        v.bid('3', kNotrumpLetter);
        setOurSideFlagC();
        recordOurSeatMark();
        return;
    }
    if (g.callLevel != '2' || v.weVulnerable) return;
    // 17. Weak-notrump opponents, not vulnerable: a playable long suit above the shown suit,
    // with the shown suit stopped.
    if (((v.losers <= 14 && v.longLength >= 6) || (v.losers <= 12 && v.longLength >= 5)) &&
        playingTricksLongSuit() + v.longLength >= 8 && theirConvention("myT12_14") &&
        v.longLetter > v.shown && suitStopper(strainIndex(v.shown))) {
        v.bid('1', v.longLetter);
        recordOurSeatMark();
        return;
    }
    // 18. An equal two-suiter whose top suit ranks above the shown suit.
    if (!g.auctionFlagB && v.losers <= 14 && v.twoSuiter != '0' && v.twoSuiter > v.shown) {
        v.bid('1', v.twoSuiter);
        recordOurSeatMark();
        return;
    }
    // 19. Both our hands passed, their transfer completed, a short holding in it: the overcall
    // rules decide.
    if (g.auctionFlagB && v.losers <= 12 && v.twoSuiter == '0' && lengthOf(v.their) <= 1 &&
        v.longSuit == kNoSuit && v.passedHand && v.partnerPassed) {
        overcallRules(v.decided, v.strain);
        return;
    }
    // 20. A-K fifth in their transfer suit behind the bidder: double it for the lead.
    if (v.ourCall == kNoStrain && !g.auctionFlagB && g.bidderHcp >= 12 && v.theirMark == kUnset &&
        lengthOf(v.their) >= 5 && cardOf(v.their, 2) == kKing && !v.passedHand && v.partnerPassed &&
        lastOpponentBidByLho() && doubleAllowed()) {
        decideLeadDirectingDouble(v.decided);
    }
}

}  // namespace

void notrumpOvercallRules(Flag& decided, Flag& done, char& strain) {
    OvercallValues v{decided, done, strain};
    readValues(v);
    if (twoSuitedAndStrongJumps(v)) return;
    if (holdingInTheirSuit(v)) return;
    if (cueBidsInShownSuit(v)) return;
    if (afterBothOurHandsPassed(v)) return;
    acolAndWeakNotrumpOpponents(v);
}
