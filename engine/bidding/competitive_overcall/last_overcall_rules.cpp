#include <cstdint>

#include "engine/bidding/competitive_overcall/contested_call_routines.h"
#include "engine/bidding/competitive_overcall/overcall_calls.h"
#include "engine/bidding/competitive_overcall/overcall_hand_tests.h"
#include "engine/bidding/competitive_overcall/overcall_locals.h"
#include "engine/bidding/competitive_overcall/overcall_reads.h"
#include "engine/bidding/competitive_overcall/suit_overcall_decision.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/opening/competitive_tests.h"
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
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// The values the last rules read besides the cascade's locals.
struct LastRules {
    OvercallLocals& s;
    bool theyBidNotrump = false;
    bool theirLevelBelowThree = false;
    char theirSuit = kNoStrain;         // the suit of their last bid
    std::int32_t theirLength = 0;       // our cards in it
    bool theirSuitShortest = false;     // their suit is the first void or first singleton suit
    char ourBidder = kUnset;

    bool unsettled() const { return !s.passMade && !s.overcallSettled; }
};

// The long suit headed by the queen or better with the ten or better second.
bool goodLongSuit(const OvercallLocals& s) {
    return longCard(s, 1) >= kQueen && longCard(s, 2) >= kTen;
}

// The long suit's tricks reach the level of the current call.
bool enoughTricks(const OvercallLocals& s) {
    const AGlobal& g = sharedGlobal();
    return playingTricksLongSuit() != 0 && s.trickValue >= (g.callLevel - '0') + 6;
}

// The chosen strain at the cheapest level, the bid marked decided.
void cheapestDecidedBid(OvercallLocals& s) { bidAndMarkDecided(true, s.bidStrain); }

// 1. The take-out doubles of the middle range: after their two suits opposite a passed
// partner, or a 4-4-4-1 short in their suit.
bool middleRangeTakeoutDouble(const LastRules& r) {
    const AGlobal& g = sharedGlobal();
    const OvercallLocals& s = r.s;
    if (s.overcallSettled || g.callLevel != '1' || r.theyBidNotrump || theirSeatMark() != kUnset ||
        isPassedHand()) {
        return false;
    }
    const bool afterTheirTwoSuits = s.longLength < 6 && partnerIsPassedHand() &&
                                    g.combinedPoints >= 15 && isStrainChar(s.theirSavedStrain) &&
                                    s.theirSavedStrain != kNotrumpLetter &&
                                    s.theirSavedStrain != s.theirBidStrain &&
                                    s.theirSavedDStrain == kUnset && holdsBothUnbidSuits();
    const bool fourFourFourOne = notFour441() == 0 && suitWithLength(1) == s.theirBidStrain &&
                                 !isStrainChar(s.theirSavedStrain) && hcpPlusShape() >= 13;
    return afterTheirTwoSuits || fourFourFourOne;
}

// 3. Our own suit already bid by this seat: pass rather than repeat it.
bool passWithOurOwnSuit(const LastRules& r) {
    const AGlobal& g = sharedGlobal();
    const OvercallLocals& s = r.s;
    if (!r.unsettled() || r.ourBidder != g.actingLetter) return false;
    if (s.bidStrain == s.ourBid[kCallStrain] && s.ourCallStrain == kNoStrain &&
        (s.longLength < 6 || (g.callLevel > '2' && g.callBidder != r.ourBidder)) &&
        g.bidderHcp < 16) {
        return true;
    }
    return g.callLevel == '2' && isStrainChar(s.bidStrain) && s.bidStrain < g.callStrain &&
           g.bidderHcp < 19 && partnerIsPassedHand() &&
           (s.longLength < 7 || playingTricksLongSuit() + s.longLength < 11 ||
            longCard(s, 1) < kQueen || longCard(s, 2) < kTen);
}

// 5. A suit with tricks enough goes to the suit overcall test, unless the hand is too weak,
// strong and short, or holds a weak lower suit.
bool suitOvercallTestFits(const LastRules& r) {
    const AGlobal& g = sharedGlobal();
    const OvercallLocals& s = r.s;
    if (!r.unsettled() || s.bidStrain == kNoStrain || !enoughTricks(s)) return false;
    const std::int32_t hcp = g.bidderHcp;
    if (hcp < 8 && (s.longLength < 6 || hcp < 7)) return false;
    if (hcp >= 16 && (hasVoid() || hasSingleton())) return false;
    const bool weakLowerSuit =
        longCard(s, 2) < kQueen ||
        ((isMajorLetter(s.theirBidStrain) || s.theirBidStrain == kNotrumpLetter) &&
         isMinorLetter(s.bidStrain) && lengthOf(otherMajorThanTheirStrain()) >= 4);
    return !(hcp < 16 && g.callLevel == '1' && s.bidStrain < g.callStrain && weakLowerSuit);
}

// 6. Hands without a suit overcall: the double short in their spades with four hearts, the
// A-K-Q four-card suit, or both minors with nineteen. Answers whether the call was made.
bool handWithoutSuitOvercall(LastRules& r) {
    AGlobal& g = sharedGlobal();
    OvercallLocals& s = r.s;
    if (!s.overcallSettled && g.callStrain != kNotrumpLetter && lengthOf(kHeartLetter) >= 4 &&
        s.theirBidStrain == kSpadeLetter && !s.passMade && g.bidderPoints >= 13 &&
        g.callLevel == '1' && theirSeatMark() == kUnset && cardOf(kSpadeLetter, 1) < kJack &&
        lengthOf(kSpadeLetter) <= 3 && s.theirSavedBidder == kUnset &&
        (notFour432() == 0 || notFour441() == 0)) {
        doubleTheirBid();
        return true;
    }
    if (r.unsettled() && g.bidderPoints >= 13 && akqFourCardSuit(s.bidStrain)) {
        if (g.callLevel == '1' && s.bidStrain > g.callStrain) {
            cheapestDecidedBid(s);
            return true;
        }
        if (g.levelAdvanced && r.ourBidder == kUnset && s.theirBidLevel == '1' &&
            isMajorLetter(s.theirBidStrain) && s.theirBidStrain == s.theirSavedStrain &&
            (s.equalTwoSuitTop == kDiamondLetter || s.longLength >= 5) &&
            lengthOf(kSpadeLetter) < 4 && lengthOf(kHeartLetter) < 4 && !r.theyBidNotrump &&
            cardOf(kDiamondLetter, 2) >= kTen && cardOf(kClubLetter, 2) >= kTen &&
            lengthOf(kDiamondLetter) >= 4 && lengthOf(kClubLetter) >= 4) {
            unusualNotrumpBid();
            return true;
        }
        s.bidStrain = kNoStrain;
    }
    return false;
}

// 8. The take-out doubles with a four-card major, or both majors over their minor.
bool fourCardMajorDouble(const LastRules& r) {
    const AGlobal& g = sharedGlobal();
    const OvercallLocals& s = r.s;
    if (s.overcallSettled || s.passMade) return false;
    const bool fourCardMajor = s.longLength == 4 && isMajorLetter(s.longSuitLetter) &&
                               s.longSuitLetter != s.theirBidStrain;
    if (fourCardMajor && (isMajorLetter(s.theirBidStrain) || r.theyBidNotrump) &&
        g.bidderPoints >= 13 &&
        (g.bidderPoints >= 16 || (r.theirLength >= 3 && cardOf(r.theirSuit, 1) == kAce))) {
        return true;
    }
    if (!g.levelBasic && s.longLength == 4 && s.longSuit == kSpades &&
        s.theirBidStrain == kHeartLetter && g.bidderHcp >= 12 && notFour333() == 0 &&
        cardOf(kHeartLetter, 2) >= kQueen) {
        return true;
    }
    return g.callLevel < '3' && s.bidStrain == kNoStrain && minorOrNone(s.theirBidStrain) &&
           g.bidderPoints >= 13 && s.longSuit == 0 && lengthOf(kSpadeLetter) >= 4 &&
           lengthOf(kHeartLetter) >= 4;
}

// 9. A four-card major with the king second over their minor: the cheapest bid, or a pass by
// a passed hand over their weak two clubs. Answers whether the call was made.
bool kingSecondMajor(LastRules& r) {
    const AGlobal& g = sharedGlobal();
    OvercallLocals& s = r.s;
    if (!r.unsettled() || s.bidStrain != kNoStrain || !minorOrNone(s.theirBidStrain) ||
        g.bidderPoints < 13 || s.longSuit != 0) {
        return false;
    }
    const char lastTheirs = theirLastBidStrain();
    const bool hearts = lengthOf(kHeartLetter) >= 4 && cardOf(kHeartLetter, 2) == kKing &&
                        s.theirSavedStrain != kHeartLetter && lastTheirs != kHeartLetter;
    const bool spades = lengthOf(kSpadeLetter) >= 4 && cardOf(kSpadeLetter, 2) == kKing &&
                        s.theirSavedStrain != kSpadeLetter && lastTheirs != kSpadeLetter;
    if (!hearts && !spades) return false;
    if (ourConvention("myTwoWeakBidF") && isPassedHand() && s.theirBidStrain == kClubLetter &&
        s.theirBidLevel == '2') {
        passWithKeepMark();
        return true;
    }
    if (isPassedHand()) return false;
    s.bidStrain = lengthOf(kHeartLetter) >= 4 ? kHeartLetter : kSpadeLetter;
    cheapestDecidedBid(s);
    return true;
}

// 10. The balancing bid of a good five-card suit after their right-hand seat has passed.
bool balancingBid(LastRules& r) {
    AGlobal& g = sharedGlobal();
    OvercallLocals& s = r.s;
    if (s.overcallSettled || g.bidderHcp < 9 || r.ourBidder != kUnset || s.bidStrain == kNoStrain ||
        !(g.callLevel == '1' || (g.callLevel == '2' && theirLastBidStrain() < s.bidStrain))) {
        return false;
    }
    if (s.passMade || !rhoPassCountPositive() || !rhoPassedSinceMyBid() ||
        seatHighCardPoints() + lengthOf(kSpadeLetter) < 15 || s.longLength < 5 ||
        !goodLongSuit(s)) {
        return false;
    }
    cheapestDecidedBid(s);
    g.auctionCharC = g.actingLetter;
    return true;
}

// 22. The weak jump with a singleton in their suit, at the Advanced level.
void weakJumpWithSingleton(OvercallLocals& s) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '2';
    setJumpShift(s.bidStrain);
    g.callAlertFlags[kAlertJumpShift] = 1;
    g.weakJumpOvercallLetter() = g.actingLetter;
    raiseAlert(g.alertWkJpOvercall, kAlertWeakJumpOvercall);
    bidAndMarkDecided(false, s.bidStrain);
}

// 12.-21. The rules of the hands of opening values and more, after the balancing bid. Answers
// whether the call was made.
bool openingValueRules(LastRules& r) {
    AGlobal& g = sharedGlobal();
    OvercallLocals& s = r.s;
    const std::int32_t hcp = g.bidderHcp;
    // 11. A 4-4-4-1 short in their suit doubles after partner's pass.
    if (!s.overcallSettled && g.callStrain != kNotrumpLetter && hcp >= 9 &&
        r.ourBidder == kUnset && g.callLevel == '1' && !s.passMade && partnerIsPassedHand() &&
        notFour441() == 0 && r.theirLength <= 1 &&
        (g.bidderPoints + shortnessPointsAgainstTheirSuits() >= 12 || !theirSideVulnerable()) &&
        !singletonHonourNotAce()) {
        doubleTheirBid();
        return true;
    }
    // 12. A strong five-card suit with shortness: the cheapest bid.
    if (s.bidStrain != kNoStrain && r.unsettled() && s.longLength == 5 &&
        longCard(s, 3) >= kTen && hcp >= 16 && g.callLevel == '1' &&
        theirSeatMark() == kUnset && r.theirLength <= 3 &&
        (hasVoid() ||
         (hasSingleton() && !singletonHonourNotAce() && checkTheirTransferOrBrozel(true)))) {
        cheapestDecidedBid(s);
        return true;
    }
    // 13. A 4-3-3-3 with the other major and the king second in their major doubles.
    if (r.unsettled() && isMajorLetter(s.theirBidStrain) && s.theirSavedBidder == kUnset &&
        !r.theyBidNotrump && hcp >= 13 && otherMajorFourCards() && notFour333() == 0 &&
        cardOf(s.theirBidStrain, 2) == kKing && r.theirLength <= 3) {
        doubleTheirBid();
        return true;
    }
    // 14. A 5-4 short in their minor doubles.
    if (r.unsettled() && s.bidStrain != s.theirBidStrain && minorOrNone(s.theirBidStrain) &&
        hcp >= 12 && r.theirLevelBelowThree && s.theirSavedBidder == kUnset && isFiveFour() &&
        r.theirSuitShortest) {
        doubleTheirBid();
        return true;
    }
    // 15. A good six-card suit of 9 to 15 HCP: the cheapest bid.
    if (!s.overcallSettled && s.bidStrain == s.longSuitLetter && !s.passMade &&
        g.callLevel == '1' && !r.theyBidNotrump && hcp >= 9 && hcp <= 15 &&
        s.longLength >= 6 && longCard(s, 1) >= kQueen) {
        cheapestDecidedBid(s);
        return true;
    }
    // 16. A weak six-card minor and the other minor, short in their major, after their two
    // suits: double.
    if (r.unsettled() && hcp >= 12 && isMajorLetter(s.theirBidStrain) && s.theirBidLevel == '1' &&
        s.theirSavedBidder != kUnset && s.theirSavedStrain != s.theirBidStrain &&
        isMinorLetter(s.longSuitLetter) && s.longLength >= 6 && longCard(s, 1) < kKing &&
        longCard(s, 2) >= kTen && lengthOf(kClubLetter) >= 4 && lengthOf(kDiamondLetter) >= 4 &&
        r.theirSuitShortest) {
        doubleTheirBid();
        return true;
    }
    // 17. A balanced 15-18 with their suit stopped: the 1NT overcall.
    if (!s.overcallSettled && g.callLevel == '1' &&
        (g.callStrain != kNotrumpLetter || stoppedSuitCount(true) == 4) && !s.passMade &&
        s.bidStrain == kNoStrain && hcp >= 15 && hcp <= 18 && checkTheirTransferOrBrozel(true) &&
        isBalanced() && s.longLength < 5 && notrumpOvercallAllowed()) {
        bidCheapestNotrump();
        return true;
    }
    // 18. A five-card suit with 15-18: valued with the queen third, bid when it has the tricks.
    if (r.unsettled() && g.callLevel == '1' && s.bidStrain != kNoStrain && hcp >= 15 &&
        hcp <= 18 && checkTheirTransferOrBrozel(true) && s.longLength >= 5) {
        g.workHand[s.longSuit][3].rank = kQueen;
        if (playingTricksLongSuit() + s.longLength >= 8) {
            cheapestDecidedBid(s);
            return true;
        }
    }
    // 19. Both majors with the jack second over their minor: double.
    if (r.unsettled() && hcp >= 12 && minorOrNone(s.theirBidStrain) && s.theirBidLevel == '1' &&
        s.theirSavedBidder == kUnset && s.bidStrain == kNoStrain &&
        lengthOf(kSpadeLetter) >= 4 && lengthOf(kHeartLetter) >= 4 &&
        cardOf(kSpadeLetter, 2) >= kJack && cardOf(kHeartLetter, 2) >= kJack) {
        doubleTheirBid();
        return true;
    }
    // 20. Shortness in the suit they have bid twice: double.
    if (r.unsettled() && s.longLength < 6 && s.bidStrain != kNoStrain &&
        s.theirBidStrain != kNotrumpLetter && hcp >= 12 && s.theirBidLevel == '1' &&
        s.theirBidStrain == s.theirSavedStrain &&
        ((hasVoid() && suitWithLength(0) == s.theirSavedStrain) ||
         (suitWithLength(1) == s.theirSavedStrain && !singletonHonourNotAce()))) {
        doubleTheirBid();
        return true;
    }
    if (!s.overcallSettled && !s.passMade) {
        // 21. A good minor at the two level over their raised major.
        if (g.callLevel == '2' && isMajorLetter(s.theirBidStrain) && s.theirBidLevel == '1' &&
            hcp >= 12 && s.theirSavedStrain == s.theirBidStrain &&
            s.longSuitLetter != s.theirBidStrain && isMinorLetter(s.bidStrain) &&
            s.longLength >= 5 && isMinorLetter(s.longSuitLetter) && goodLongSuit(s) &&
            !isPassedHand()) {
            cheapestDecidedBid(s);
            return true;
        }
        // 21. A good six-card suit with 6-10 HCP and weak overcalls: the suit overcall test.
        if (g.callLevel == '1' && s.longSuitLetter != s.theirBidStrain && s.longLength >= 6 &&
            s.theirSavedBidder == kUnset && s.theirBidStrain != kNotrumpLetter && hcp >= 6 &&
            hcp <= 10 && s.theirBidLevel == '1' && goodLongSuit(s) &&
            ourConvention("myweak_OvercallF")) {
            decideSuitOvercall(s.passMade, s.bidStrain, s.trickValue, s.overcallSettled);
            return true;
        }
    }
    return false;
}

// 22.-26. The last doubles and bids of the middle range. Answers whether the call was made.
bool middleRangeRules(LastRules& r) {
    AGlobal& g = sharedGlobal();
    OvercallLocals& s = r.s;
    const std::int32_t hcp = g.bidderHcp;
    const bool noShortSuit = !hasVoid() && !hasSingleton();
    // 22. A weak jump with a good six-card suit and a singleton in their suit.
    if (!s.overcallSettled && !s.passMade && s.bidStrain > g.callStrain && g.levelAdvanced &&
        s.theirBidStrain != kNotrumpLetter && g.callLevel == '1' && s.theirBidLevel == '1' &&
        s.longLength >= 6 && s.theirSavedBidder == kUnset && goodLongSuit(s) &&
        suitWithLength(1) == r.theirSuit && !singletonHonourNotAce() && s.adjustedLtc < 16 &&
        !s.weVulnerable && ourConvention("myweak_OvercallF")) {
        weakJumpWithSingleton(s);
        return true;
    }
    // 23. 12-14 balanced with support for the unbid suits over their minor, they not
    // vulnerable: double.
    if (r.unsettled() && g.callLevel == '1' && s.bidStrain == kNoStrain && hcp >= 12 &&
        hcp <= 14 && minorOrNone(s.theirBidStrain) && s.longSuit == 0 &&
        s.theirSavedBidder == kUnset && noShortSuit && r.theirLength <= 2 &&
        hasSupportForUnbidSuits() && !theirSideVulnerable()) {
        doubleTheirBid();
        return true;
    }
    // 24. A balanced 15-18 with three suits stopped over their minor: the 1NT overcall.
    if (!s.overcallSettled && g.callLevel == '1' && isMinorLetter(g.callStrain) &&
        stoppedSuitCount(true) >= 3 && !s.passMade && s.bidStrain == kNoStrain && hcp >= 15 &&
        hcp <= 18 && s.longLength < 5 && isBalanced() && s.theirSavedBidder == kUnset) {
        bidCheapestNotrump();
        return true;
    }
    // 25. 12-14 with support for the unbid suits, they vulnerable: double.
    if (!g.levelBasic && r.unsettled() && g.callLevel == '1' && s.bidStrain == kNoStrain &&
        hcp >= 12 && hcp <= 14 && s.theirBidStrain != kNotrumpLetter &&
        s.theirSavedBidder == kUnset && s.theirStrainIndex != s.longSuit && noShortSuit &&
        r.theirLength <= 3 && hasSupportForUnbidSuits() && theirSideVulnerable()) {
        doubleTheirBid();
        return true;
    }
    if (s.overcallSettled) return false;
    // 26. Sixteen points and a suit: the cheapest bid.
    if (g.callLevel == '1' && !s.passMade && s.bidStrain != kNoStrain && g.bidderPoints >= 16) {
        cheapestDecidedBid(s);
        return true;
    }
    // 26. The other major and support over their major, they vulnerable: double.
    if (isMajorLetter(s.theirBidStrain) && !s.passMade && g.callLevel == '1' &&
        s.bidStrain != kNoStrain && hcpPlusShape() >= 13 && otherMajorFourCards() &&
        s.theirSavedBidder == kUnset && s.theirStrainIndex != s.longSuit && r.theirLength <= 2 &&
        hasSupportForUnbidSuits() && theirSideVulnerable()) {
        doubleTheirBid();
        return true;
    }
    // 26. Ten HCP and a five-card suit: the suit overcall test.
    if (g.callLevel == '1' && !s.passMade && s.bidStrain != kNoStrain && hcp >= 10 &&
        s.longLength >= 5) {
        decideSuitOvercall(s.passMade, s.bidStrain, s.trickValue, s.overcallSettled);
        return true;
    }
    return false;
}

// 27. The three-level pre-empt with a void in their suit, else the final pass.
void finalCall(OvercallLocals& s, const LastRules& r) {
    AGlobal& g = sharedGlobal();
    if (!s.passMade && g.levelAdvanced && s.theirSavedBidder == kUnset &&
        s.theirBidLevel == '1' && s.bidStrain > s.theirBidStrain && !s.overcallSettled &&
        s.longLength >= 7 && s.trickValue >= 10 && r.theirLength == 0) {
        g.newBidLevel = '3';
        g.overcallMark = g.actingLetter;
        raiseAlert(g.alertPreempt, kAlertPreemptiveBid);
        bidAndMarkDecided(false, s.bidStrain);
        return;
    }
    // A pass already made, or a call of the suit overcall test, stands.
    if (s.passMade) return;
    if (s.bidStrain == kNoStrain || !s.overcallSettled) passWithKeepMark();
}

}  // namespace

void lastOvercallRules(OvercallLocals& s) {
    AGlobal& g = sharedGlobal();
    LastRules r{s};
    r.theyBidNotrump = s.theirBidStrain == kNotrumpLetter;
    r.theirLevelBelowThree = s.theirBidLevel < '3';
    r.theirSuit = strainChar(s.theirStrainIndex);
    r.theirLength = lengthOfSuit(s.theirStrainIndex);
    r.theirSuitShortest = isSuitLetter(r.theirSuit) &&
                          (r.theirSuit == suitWithLength(0) || r.theirSuit == suitWithLength(1));
    r.ourBidder = s.ourBid[kCallLetter];

    // A pass the earlier groups already made is this turn's call: the doubles and the bid
    // of rules 1 and 2 would be a second call in the same turn.
    // 1. The take-out doubles of the middle range (where the auction allows a double).
    if (!s.passMade && middleRangeTakeoutDouble(r) && doubleIsLegalNow()) {
        doubleTheirBid();
        return;
    }
    // 2. Over their two notrump with tricks enough: the suit at the cheapest level (a suit
    // chosen by the overcall tests; without one the rule does not apply).
    if (r.unsettled() && r.theyBidNotrump && enoughTricks(s) && s.theirBidLevel == '2' &&
        theirSeatMark() != kUnset && namesStrain(s.bidStrain)) {
        g.newBidLevel = '1';
        makeCall(s.bidStrain);
        return;
    }
    // 3. Pass rather than bid our own suit again.
    if (passWithOurOwnSuit(r)) {
        passWithKeepMark();
        return;
    }
    // 4. A weak minor two-suiter with the other major over their major and their 1NT: double.
    if (r.unsettled() && isMajorLetter(s.theirBidStrain) && g.bidderHcp >= 12 &&
        s.theirBidLevel == '1' && s.theirSavedStrain == kNotrumpLetter &&
        lengthOf(otherMajorOf(s.theirBidStrain)) >= 4 && isMinorLetter(s.longSuitLetter) &&
        longCard(s, 1) < kKing && s.longLength < 6 && r.theirSuitShortest &&
        hasSupportForUnbidSuits()) {
        doubleTheirBid();
        return;
    }
    // 5. A suit with tricks enough: the suit overcall test; else hands without one (6).
    if (suitOvercallTestFits(r)) {
        decideSuitOvercall(s.passMade, s.bidStrain, s.trickValue, s.overcallSettled);
    } else if (handWithoutSuitOvercall(r)) {
        return;
    }
    // 7. A strong hand doubles their notrump. The doubler is marked before the double is
    // recorded, as for every other double, so that the auction runs on to three passes.
    // Neither double is made where the auction allows none (their bid redoubled): the rules
    // go on.
    if (r.unsettled() && g.callStrain == kNotrumpLetter && g.bidderHcp >= 15 &&
        doubleIsLegalNow()) {
        recordDouble();
        recordDoubleOrRedouble();
        incOurStage();
        return;
    }
    // 8. The take-out doubles with a four-card major, or both majors over their minor.
    if (fourCardMajorDouble(r) && doubleIsLegalNow()) {
        doubleTheirBid();
        return;
    }
    // 9. A four-card major with the king second.
    if (kingSecondMajor(r)) return;
    // 10. The balancing bid.
    if (balancingBid(r)) return;
    // 11.-21. Hands of opening values.
    if (openingValueRules(r)) return;
    // 22.-26. The middle range.
    if (middleRangeRules(r)) return;
    // 27. The final call.
    finalCall(s, r);
}
