#include "engine/bidding/opener_rebid/continuation_after_reverse.h"

#include <cstdint>

#include "engine/bidding/framework/late_call_suit_choices.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"

namespace {

// Clubs, diamonds or no strain at all.
bool minorOrNone(char strain) {
    return !isMajorLetter(strain) && strain != kNotrumpLetter;
}

// The working values, read at entry in the rules' order.
struct Continuation {
    char& strain;
    Suit longSuit = kNoSuit;
    char longLetter = kNotrumpLetter;
    std::int32_t longLength = 0;
    bool longMinor = false;
    std::int32_t lastCallLength = -1;  // in the strain of our last call; 0 notrump, -1 none
    char lastCallLevel = kUnset;
    char lastCallStrain = kUnset;
    char recordedLevel = kUnset;
    char recordedStrain = kUnset;
    std::int32_t lastBidLength = 0;    // in the strain of our last bid; 0 notrump or none
    char highest = kNoStrain;          // our highest suit named
    char lastBid = kNoStrain;          // strain of our side's last bid
    bool theyHaveBid = false;

    bool sixCardMinor() const { return longLength == 6 && longMinor; }
    // N < 7 with L a minor and fewer than thirteen HCP.
    bool weakMinorLength() const {
        return longLength < 7 && longMinor && sharedGlobal().bidderHcp < 13;
    }
};

void readValues(Continuation& c) {
    c.longSuit = longestSuit();
    c.longLetter = longestSuitLetter(c.longSuit);
    c.longLength = longestSuitLength();
    c.longMinor = c.longSuit == kClubs || c.longSuit == kDiamonds;
    std::int32_t scratch = 0;
    c.lastCallLength = selectOurLastCallSuit(scratch);
    c.lastCallLevel = ourLastCall(kCallLevel);
    c.lastCallStrain = ourLastCall(kCallStrain);
    c.recordedLevel = ourSavedCallA(kCallLevel);
    c.recordedStrain = ourSavedCallA(kCallStrain);
    c.lastBidLength = lengthInOurLastBidSuit();
    c.highest = ourHighestSuitBid();
    c.lastBid = ourLastBidCopy()[kCallStrain];
    c.theyHaveBid = theirLastBid(kCallLetter) != kUnset;
}

// The level one step above the current call, two when the current strain is not below
// `strain` (or, with `strictlyAbove`, only when it ranks above it).
char stepAbove(char strain, bool strictlyAbove) {
    const AGlobal& g = sharedGlobal();
    const bool extra = strictlyAbove ? g.callStrain > strain : g.callStrain >= strain;
    return static_cast<char>(g.callLevel + (extra ? 2 : 1));
}

void forcingClose() {
    setOurSideFlagB();
    setOurSideGameForcing(1);
}

// The fourth suit, forcing, without the close.
void fourthSuitStrain(Continuation& c) {
    AGlobal& g = sharedGlobal();
    c.strain = unbidSuitLetter();
    g.auctionCharD = g.actingLetter;
    raiseAlert(g.alert4thSuitF, kAlertFourthSuitForcing);
}

void fourthSuit(Continuation& c) {
    fourthSuitStrain(c);
    forcingClose();
}

void jumpInLastBid(Continuation& c) {
    c.strain = c.lastBid;
    raiseOurHighestSuitBid(c.lastBid);
    sharedGlobal().newBidLevel = stepAbove(c.lastBid, true);
    setOurJumpBid();
    forcingClose();
}

void simpleLastBid(Continuation& c) {
    sharedGlobal().newBidLevel = '1';
    c.strain = c.lastBid;
    raiseOurHighestSuitBid(c.lastBid);
}

// The cheapest bid in a strain that becomes our highest suit.
void cheapestRaise(Continuation& c, char strain) {
    sharedGlobal().newBidLevel = '1';
    c.strain = strain;
    raiseOurHighestSuitBid(strain);
}

void askForAces(Continuation& c, char raiseStrain) {
    raiseOurHighestSuitBid(raiseStrain);
    Flag scratch = 0;
    askForAcesFourNotrump(scratch, c.strain);
}

// A 4-3-3-3 thirteen counts as a minimum.
bool minimumPoints() {
    const std::int32_t points = sharedGlobal().bidderPoints;
    return points < 13 || (points == 13 && notFour333() == 0);
}

// Rules 2 to 13: a recorded one-level bid and six to eight points.
void weakHandAfterOneLevelBid(Continuation& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t nLast = c.lastCallLength;
    const std::int32_t nBid = c.lastBidLength;
    // 2. A five-card longest suit after our clubs and partner's diamonds.
    if (nBid <= 3 && nLast <= 3 && theirLastBid(kCallStrain) != c.longLetter &&
        c.lastBid == kClubLetter && c.lastCallStrain == kDiamondLetter && c.longLength >= 5) {
        c.strain = c.longLetter;
        g.newBidLevel = '1';
        return;
    }
    // 3. Three-card support for the major of our last call headed by the queen.
    if (nBid == 3 && g.combinedPoints >= 8 && nLast == 3 && isMajorLetter(c.lastCallStrain) &&
        minorOrNone(c.lastBid) && workRank(g.curSuit, 2) >= kQueen) {
        cheapestRaise(c, c.lastCallStrain);
        return;
    }
    // 4. Our last bid's suit again.
    if (nBid >= 3 && nLast <= 4 &&
        (nBid >= nLast || c.lastBid > 'g' || minorOrNone(c.lastCallStrain))) {
        simpleLastBid(c);
        return;
    }
    // 5. Four cards of our last call's strain: raise it.
    if (nLast >= 4) {
        cheapestRaise(c, c.lastCallStrain);
        return;
    }
    // 6. Our notrump without two unbid suits stopped: straight to rule 10.
    const bool skipToNotrump = c.recordedStrain == kNotrumpLetter && countStoppedUnbidSuits() < 2;
    if (!skipToNotrump) {
        // 7. The unbid suit stopped and no shortness: notrump.
        if (firstUnbidSuitStopped() && !hasVoid() && !hasSingleton()) {
            c.strain = kNotrumpLetter;
            return;
        }
        // 8. Three cards of our last call's strain and no long recorded suit: raise it.
        if (nLast >= 3 && c.recordedStrain != kNotrumpLetter && lengthOf(c.recordedStrain) <= 4) {
            cheapestRaise(c, c.lastCallStrain);
            return;
        }
        // 9. Our recorded major with a five-card suit.
        if (c.recordedStrain != kNotrumpLetter && c.longLength >= 5 &&
            isMajorLetter(c.recordedStrain)) {
            g.newBidLevel = '1';
            c.strain = c.recordedStrain;
            return;
        }
    }
    // 10. Our notrump again with a balanced hand.
    if (c.recordedStrain == kNotrumpLetter && c.longLength <= 4 && isBalanced()) {
        c.strain = kNotrumpLetter;
        return;
    }
    // 11. Our notrump with at most one unbid suit stopped: notrump or our last bid.
    if (c.recordedStrain == kNotrumpLetter && countStoppedUnbidSuits() <= 1) {
        c.strain = nLast < nBid ? kNotrumpLetter : c.lastBid;
        raiseOurHighestSuitBid(c.strain);
        return;
    }
    // 12. A six-card suit of playing tricks after our notrump.
    if (nBid <= 2 && nLast <= 2 && c.recordedStrain == kNotrumpLetter && c.longLength >= 6 &&
        playingTricksLongSuit() + c.longLength >= 9) {
        c.strain = c.longLetter;
        return;
    }
    // 13. Otherwise our recorded strain.
    c.strain = c.recordedStrain;
    if (c.recordedStrain == c.lastBid || c.recordedStrain == c.lastCallStrain) {
        raiseOurHighestSuitBid(c.recordedStrain);
    }
}

// Rule 17: four cards of our last call's strain and nine HCP: the jump raise, or notrump over
// a minor, or the long major.
void jumpRaiseOfLastCall(Continuation& c) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    c.strain = c.lastCallStrain;
    if (minorOrNone(c.lastCallStrain) && firstUnbidSuitStopped() && g.bidderPoints >= 13 &&
        c.longLength <= 5) {
        c.strain = kNotrumpLetter;
        if (g.callLevel <= '2' && g.callStrain != kNotrumpLetter) setJumpShift(kNotrumpLetter);
    } else {
        raiseOurHighestSuitBid(c.lastCallStrain);
        setOurJumpBid();
    }
    g.newBidLevel = stepAbove(c.strain, false);
    if (c.longLength >= 6 && playingTricksLongSuit() + c.longLength >= 10 &&
        c.lastCallLength <= 4 && minorOrNone(c.lastCallStrain) &&
        (c.longSuit == kSpades || c.longSuit == kHearts)) {
        c.strain = c.longLetter;
        g.newBidLevel = '3';
        raiseOurHighestSuitBid(kNoStrain);
    }
    forcingClose();
}

// Rule 24: a recorded two-level bid and ten points: the long suit, notrump, our recorded
// strain or the fourth suit at the cheapest level, forcing.
void forcingAfterTwoLevelBid(Continuation& c) {
    AGlobal& g = sharedGlobal();
    if (c.longLength >= 6) {
        jumpInLongestSuit(c.strain);
    } else if (firstUnbidSuitStopped()) {
        c.strain = kNotrumpLetter;
    } else if (isPassedHand() || unbidSuitLetter() == kNoStrain) {
        c.strain = c.recordedStrain;
    } else {
        fourthSuitStrain(c);
    }
    g.newBidLevel = '1';
    forcingClose();
    clearOurJumpBid();
    g.callAlertFlags[kAlertJumpBid] = 0;
}

// Rules 14 to 24. True when one fired.
bool otherHandsFirstRules(Continuation& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t nLast = c.lastCallLength;
    const std::int32_t nBid = c.lastBidLength;
    // 14. As long in our last bid as in our last call, weak, the unbid suit open: our bid again.
    if (nBid == nLast && g.bidderPoints <= 8 && !firstUnbidSuitStopped()) {
        simpleLastBid(c);
        return true;
    }
    // 15. Four cards of our major, twenty points and two aces: Blackwood.
    if (nLast >= 4 && g.combinedPoints >= 20 && majorOrNotrump(c.lastCallStrain) &&
        aceCount() >= 2 && !slamAskUnsafe()) {
        askForAces(c, c.lastCallStrain);
        return true;
    }
    // 16. A strong balanced hand after our minor, the opponents silent: 3NT.
    if (g.bidderHcp >= 16 && minorOrNone(c.lastBid) && nLast <= 3 && c.longLength <= 4 &&
        isBalanced() && !c.theyHaveBid) {
        g.newBidLevel = '3';
        c.strain = kNotrumpLetter;
        if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
        return true;
    }
    // 17. Four cards of our last call's strain with nine HCP.
    if (nLast >= 4 && g.bidderHcp >= 9) {
        jumpRaiseOfLastCall(c);
        return true;
    }
    // 18. Five spades and four hearts after 1 club - 1 spade - 2 diamonds: hearts.
    if (c.recordedLevel == '1' && c.lastBid == kClubLetter && c.recordedStrain == kSpadeLetter &&
        c.lastCallStrain == kDiamondLetter && lengthOf(kHeartLetter) == 4 &&
        lengthOf(kSpadeLetter) == 5) {
        c.strain = kHeartLetter;
        return true;
    }
    const bool longNoSuitAgreed = c.longLength >= 6 && !c.theyHaveBid && c.highest == kNoStrain &&
                                  nLast <= 3;
    // 19. A six-card suit headed by the ace and king with a void: the fourth suit.
    if (longNoSuitAgreed && g.combinedPoints >= 19 && workRank(c.longSuit, 2) == kKing &&
        hasVoid() && c.lastBid != c.lastCallStrain && c.lastCallStrain != kNotrumpLetter &&
        unbidSuitLetter() != kNoStrain) {
        fourthSuit(c);
        return true;
    }
    // 20. A six-card suit headed by the queen with real shortness: the long suit.
    if (longNoSuitAgreed && g.combinedPoints >= 12 && workRank(c.longSuit, 1) >= kQueen &&
        (hasVoid() || (hasSingleton() && !singletonHonourNotAce()))) {
        c.strain = c.longLetter;
        return true;
    }
    // 21. A five-card major after our minor: the major.
    if (minorOrNone(c.lastBid) && c.longLength >= 5 &&
        (c.longSuit == kSpades || c.longSuit == kHearts)) {
        c.strain = c.longLetter;
        return true;
    }
    // 22. A weak hand with the unbid suit stopped after a one-level start: notrump.
    if (c.recordedLevel == '1' && g.bidderHcp <= 8 && firstUnbidSuitStopped()) {
        c.strain = kNotrumpLetter;
        return true;
    }
    // 23. Below nine points: our recorded strain at the two level.
    if (g.bidderPoints < 9) {
        g.newBidLevel = '2';
        c.strain = c.recordedStrain;
        return true;
    }
    // 24. A recorded two-level bid and ten points.
    if (c.recordedLevel == '2' && g.bidderPoints >= 10) {
        forcingAfterTwoLevelBid(c);
        return true;
    }
    return false;
}

// Rules 25 to 49: the remaining hands, nine points or more.
void remainingHands(Continuation& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t nLast = c.lastCallLength;
    const std::int32_t nBid = c.lastBidLength;
    const bool partnersBid = g.callBidder == partnerLetter();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    // 25. A minor with the unbid suits stopped after our notrump: notrump, the jump at the
    // two level.
    if (c.longLength <= 6 && points <= 11 && g.callLevel <= '3' && partnersBid &&
        c.recordedStrain == kNotrumpLetter && c.longMinor && countStoppedUnbidSuits() >= 2 &&
        !hasVoid() && !hasSingleton()) {
        c.strain = kNotrumpLetter;
        if (g.callLevel <= '2') {
            setJumpShift(kNotrumpLetter);
            g.newBidLevel = '3';
        } else {
            g.newBidLevel = '1';
        }
        return;
    }
    // 26. Six cards of a minor and four of partner's major: the major, forcing.
    if (c.sixCardMinor() && partnersBid && nLast >= 4 && isMajorLetter(c.lastCallStrain)) {
        c.strain = c.lastCallStrain;
        raiseOurHighestSuitBid(c.lastCallStrain);
        forcingClose();
        return;
    }
    // 27. A six-card suit over partner's bid: the jump in it.
    if (c.longLength >= 6 && partnersBid && !c.sixCardMinor()) {
        jumpInLongestSuit(c.strain);
        forcingClose();
        return;
    }
    // 28. A six-card suit, no suit agreed, over the opponents' bid: no bid.
    if (c.longLength >= 6 && c.highest == kNoStrain && !partnersBid) {
        g.keepContractMark = 1;
        return;
    }
    // 29. Exactly sixteen points, short in both our strains: the fourth suit.
    if (points == 16 && nLast <= 3 && nBid <= 2) {
        fourthSuit(c);
        return;
    }
    // 30. Sixteen points with the unbid suit stopped: Blackwood.
    if (firstUnbidSuitStopped() && points >= 16 && !slamAskUnsafe()) {
        askForAces(c, c.lastCallStrain);
        forcingClose();
        return;
    }
    // 31. Three cards of our last bid and sixteen points: the jump in it.
    if (nBid >= 3 && points >= 16) {
        jumpInLastBid(c);
        return;
    }
    // 32. A four-card minor of ours with their suit open and a minimum: the jump in it.
    if (nLast <= 3 && !checkTheirTransferOrBrozel(true) && g.combinedPoints >= 10 &&
        minorOrNone(c.lastBid) && nBid >= 4 && minimumPoints()) {
        jumpInLastBid(c);
        return;
    }
    // 33. Twelve points with four cards of our minor: our minor, forcing.
    if (points >= 12 && ((c.lastBid == kClubLetter && lengthOf(kClubLetter) >= 4) ||
                         (c.lastBid == kDiamondLetter && lengthOf(kDiamondLetter) >= 4))) {
        simpleLastBid(c);
        forcingClose();
        return;
    }
    // 34. Our last bid's suit with the jack or better second: it again, forcing.
    if (nBid >= nLast && nBid >= 3 && g.combinedPoints >= 12 &&
        workRank(ourLastBidStrainIndex(), 2) >= kJack) {
        simpleLastBid(c);
        forcingClose();
        return;
    }
    // 35. A five-card suit after a one-level start: the jump in our recorded strain.
    if (c.longLength >= 5 && hcp >= 9 && c.recordedLevel == '1' && !c.weakMinorLength()) {
        c.strain = c.recordedStrain;
        g.newBidLevel = c.recordedStrain > c.lastCallStrain ? '3' : '4';
        setOurJumpBid();
        forcingClose();
        return;
    }
    // 36. Thirteen HCP with the unbid suit stopped and no fit: the fourth suit.
    if (firstUnbidSuitStopped() && hcp >= 13 && nLast <= 3 && nBid <= 3) {
        fourthSuit(c);
        return;
    }
    // 37. A minimum with the unbid suit stopped and no void: notrump.
    if (firstUnbidSuitStopped() && !hasVoid() && minimumPoints()) {
        g.newBidLevel = '1';
        c.strain = kNotrumpLetter;
        return;
    }
    // 38. A five-card minor over the opponents' bid with their suit stopped: 3NT.
    if (g.callLevel <= '3' && !partnersBid && checkTheirTransferOrBrozel(true) && points > 8 &&
        c.longLength == 5 && c.longMinor && !hasVoid()) {
        g.newBidLevel = '3';
        c.strain = kNotrumpLetter;
        if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
        return;
    }
    // 39. A flat thirteen with a five-card suit and the unbid suit stopped: notrump, forcing.
    if (g.callLevel <= '3' && c.recordedLevel == '1' && points >= 13 && c.longLength == 5 &&
        !hasVoid() && !hasSingleton() && firstUnbidSuitStopped()) {
        c.strain = kNotrumpLetter;
        if (g.callLevel == '2') {
            g.newBidLevel = '3';
            setJumpShift(kNotrumpLetter);
        }
        forcingClose();
        return;
    }
    // 40. Our two minors, short in both: the fourth suit.
    if (c.longLength >= 5 && !isPassedHand() && hcp >= 11 && minorOrNone(c.lastBid) &&
        minorOrNone(c.lastCallStrain) && c.lastBid != c.lastCallStrain && nLast <= 3 &&
        nBid <= 2 &&
        (lengthOfSuit(ourLastBidStrainIndex()) <= 1 || lengthOf(c.recordedStrain) <= 1)) {
        fourthSuit(c);
        return;
    }
    // 41. A five-card suit: our recorded strain, the jump with nine HCP after a one-level start.
    if (c.longLength >= 5 && !c.weakMinorLength()) {
        g.newBidLevel = '1';
        c.strain = c.recordedStrain;
        if (hcp >= 9 && c.recordedLevel == '1') {
            g.newBidLevel = c.recordedStrain > c.lastCallStrain ? '3' : '4';
            setOurJumpBid();
            forcingClose();
        }
        return;
    }
    // 42. Four cards of our last bid after our notrump, or partner's two diamonds: our bid
    // again, the double jump with eleven.
    if ((nBid >= 4 && c.recordedStrain == kNotrumpLetter) ||
        (c.lastCallStrain == kDiamondLetter && c.lastCallLevel == '2')) {
        simpleLastBid(c);
        if (g.combinedPoints >= 11) {
            g.newBidLevel = static_cast<char>(g.callLevel + 2);
            setOurJumpBid();
            forcingClose();
        }
        return;
    }
    // 43. Two cards of our last bid's major after our notrump: it, forcing.
    if (g.combinedPoints >= 10 && c.recordedStrain == kNotrumpLetter && majorOrNotrump(c.lastBid) &&
        nLast <= 3 && nBid >= 2) {
        c.strain = c.lastBid;
        raiseOurHighestSuitBid(c.lastBid);
        forcingClose();
        return;
    }
    // 44. A six-card suit of our own, short in both our strains: it, forcing.
    if (points >= 9 && c.longLength >= 6 && nLast <= 3 && nBid <= 2 &&
        theirLastBid(kCallStrain) != c.longLetter) {
        c.strain = c.longLetter;
        forcingClose();
        return;
    }
    // 45. Our notrump: forcing, the strain left open.
    if (c.recordedStrain == kNotrumpLetter) {
        forcingClose();
        return;
    }
    // 46. A balanced hand with their suit well held: 3NT.
    if (g.callLevel <= '3' && isBalanced() && c.theyHaveBid &&
        ((checkTheirTransferOrBrozel(true) && theirHighestSuitBid() == kNoStrain) ||
         checkTheirJacobyTransfer(true))) {
        g.newBidLevel = '3';
        c.strain = kNotrumpLetter;
        if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
        forcingClose();
        return;
    }
    // 47. Over the opponents' bid: nothing more.
    if (c.theyHaveBid) return;
    // 48. A good unbid suit other than the fourth suit after a one-level start: it, forcing.
    const char goodUnbid = unbidSuitFiveOrGoodFour();
    if (c.recordedLevel == '1' && hcp >= 10 && goodUnbid != kNoStrain &&
        goodUnbid != unbidSuitLetter()) {
        c.strain = goodUnbid;
        forcingClose();
        return;
    }
    // 49. Otherwise the fourth suit.
    fourthSuit(c);
}

}  // namespace

void chooseSuitContinuation(char& strain) {
    AGlobal& g = sharedGlobal();
    strain = kNoStrain;
    g.bidDecidedFlag = 1;
    Continuation c{strain};
    readValues(c);
    // 1. Four cards of our last bid over a two-level call with an ace: the jump to game.
    if (g.callLevel == '2' && c.lastBidLength >= 4 && g.bidderHcp >= 12 && c.lastCallLength <= 3 &&
        g.combinedPoints >= 15 && aceCount() >= 1) {
        c.strain = c.lastBid;
        raiseOurHighestSuitBid(c.lastBid);
        g.newBidLevel = '4';
        setJumpShift(c.lastBid);
        return;
    }
    // Rules 2 to 13: a one-level start and six to eight points.
    if (c.recordedLevel == '1' && g.bidderPoints >= 6 && g.bidderPoints <= 8) {
        weakHandAfterOneLevelBid(c);
        return;
    }
    if (otherHandsFirstRules(c)) return;
    remainingHands(c);
}

void jumpInLongestSuit(char& strain) {
    AGlobal& g = sharedGlobal();
    strain = longestSuitLetter(longestSuit());
    g.newBidLevel = stepAbove(strain, true);
    setOurSideGameForcing(1);
    const char lastCall = ourLastCall(kCallStrain);
    if (strain == ourSavedCallA(kCallStrain)) {
        setOurJumpBid();
    } else if (strain == lastCall || strain == ourLastBidCopy()[kCallStrain]) {
        raiseOurHighestSuitBid(lastCall);
        setOurJumpBid();
    } else {
        setJumpShift(strain);
    }
}
