#include "engine/bidding/overcalls/competitive_entries.h"

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/framework/strong_hand_first_call.h"
#include "engine/bidding/opening/first_call_state.h"
#include "engine/bidding/opening/notrump_range.h"
#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// Their suit holds at most n cards.
bool theirSuitAtMost(const FirstCallState& s, std::int32_t n) {
    return workRank(s.theirStrainIndex, n + 1) == kNoCard;
}

// Rule 4: a strong long suit over their four-level bid; six with the tricks, aces and values.
bool strongEntryOverFourLevel(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const bool values = (points >= 19 && s.longLength >= 7) ||
                        (points >= 18 && s.longLength >= 6 && longSuitCard(s, 1) == kAce);
    if (g.auctionLetters[3] != kUnset || g.callLevel != '4' || s.theirBidLevel != '4' ||
        s.longSuit == 0 || longSuitCard(s, 3) < kTen || !values ||
        s.theirBidStrain >= s.longSuitLetter) {
        return false;
    }
    const bool slam = s.longLength >= 7 && playingTricksLongSuit() + s.longLength >= 12 &&
                      points >= 28 && g.combinedPoints >= 29 && aceCount() >= 3 &&
                      theirSuitAtMost(s, 1);
    s.bidWithSeatMark(slam ? '6' : '1', s.longSuitLetter);
    return true;
}

// Rule 7: the spade or heart holdings that bid over their four-level sacrifice.
bool longMajorOverSacrifice() {
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    return cardOf(kSpadeLetter, 3) == kQueen || cardOf(kSpadeLetter, 4) >= kTen ||
           (cardOf(kSpadeLetter, 2) == kKing && spades >= 7) ||
           (cardOf(kHeartLetter, 1) == kAce && hearts >= 8) || hearts >= 9;
}

}  // namespace

bool competitiveOvercallEntryHolds(const FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const bool pointsForLevel = (g.callLevel == '3' && points >= 11) ||
                                (g.callLevel == '2' && points >= 9) ||
                                (g.callLevel == '1' && points >= 7);
    return !s.decided && g.auctionLetters[3] == kUnset && !eitherOpponentMadeJumpShift() &&
           pointsForLevel;
}

bool competitiveEntries(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);

    // 1. Both majors double their inverted minor raise.
    if (theirConvention("myZelInvMinorR") && spades >= 5 &&
        theirHighestSuitBid() != kNoStrain && theirSuitAtMost(s, 2) && hearts >= 5 &&
        isPassedHand() && points >= 9 && points <= 12 && g.callLevel == '3' &&
        isMinorLetter(s.theirBidStrain) && theirSideMadeJumpBid()) {
        decideTakeoutDouble(s.decided);
        s.openingBlockNext = !s.decided;
        return true;
    }
    if (s.decided) return false;
    // 2. A long suit headed by the queen overcalls their jump shift.
    const bool pointsForLevel = (g.callLevel == '3' && points >= 11) ||
                                (g.callLevel == '2' && points >= 9) ||
                                (g.callLevel == '1' && points >= 7);
    if (g.auctionLetters[3] == kUnset && eitherOpponentMadeJumpShift() && s.longLength >= 7 &&
        longSuitCard(s, 1) >= kQueen && aceCount() <= 1 && pointsForLevel) {
        chooseOvercall(0, s.bidStrain, s.decided, s.shapeFlag);
        s.openingBlockNext = !s.decided;
        return true;
    }
    // 3. The unusual notrump over their four of a major.
    const bool unusualShape = (s.theirStrain == kSpadeLetter && spadeUnusualShape()) ||
                              (s.theirStrain == kHeartLetter && heartUnusualShape());
    if (g.levelAdvanced && unusualShape && g.callLevel == '4' && !isPassedHand()) {
        s.bidWithSeatMark('1', kNotrumpLetter);
        raiseAlert(g.alertUnusualNT, kAlertUnusualNotrump);
        return true;
    }
    // 4. A strong long suit over their four-level bid.
    if (strongEntryOverFourLevel(s)) return true;
    // 5. The strong-hand rules over their four of a major, else a pass.
    if (isMajorLetter(s.theirBidStrain) && s.theirBidLevel == '4') {
        firstCallStrongHandRules(s.decided, s.bidStrain);
        if (!s.decided) s.passNow = true;
        return true;
    }
    // 6. Four notrump for the minors over their major, short somewhere.
    const char theirHighest = theirHighestSuitBid();
    const std::int32_t theirLast = theirLastBidStrainIndex();
    if (g.levelAdvanced && g.callLevel <= '4' &&
        (s.equalTwoSuitTop == kDiamondLetter || twoSuiterBidSuit() == kDiamondLetter) &&
        michaelsOrNtDefence(1) && points >= 15 && isMajorLetter(theirHighest) &&
        lengthOfSuit(theirLast) >= 2 && workRank(theirLast, 1) >= kKing &&
        (hasSingleton() || hasVoid())) {
        s.bidWithSeatMark('4', kNotrumpLetter);
        raiseAlert(g.alertUnusualNT, kAlertUnusualNotrump);
        return true;
    }
    // 7. A long suit above their four-level sacrifice.
    if (s.theirSavedLevel == '4' && s.longLength >= 6 && s.longSuitLetter > s.theirStrain &&
        g.callLevel == '4' && hcp >= 14 && theirSuitAtMost(s, 1) && longMajorOverSacrifice()) {
        s.bidWithSeatMark('1', s.longSuitLetter);
        return true;
    }
    // 8. Over their five-level bid, a long suit with eleven tricks.
    const bool overTheirFive = s.theirBidLevel == '5' && theirSeatMark() == kUnset;
    if (s.theirSavedBidder == kUnset && overTheirFive && points >= 22 && theirSuitAtMost(s, 2) &&
        s.longSuitLetter > g.callStrain && playingTricksLongSuit() + s.longLength >= 11) {
        s.bidWithSeatMark('1', s.longSuitLetter);
        return true;
    }
    // 9. Over their five-level bid, a strong hand short in their suit doubles.
    if (overTheirFive && points >= 22 && theirSuitAtMost(s, 2)) {
        decideTakeoutDouble(s.decided);
        s.openingBlockNext = !s.decided;
        return true;
    }
    // 10. Over their five-level bid, a long major with the other major as well.
    const bool goodLongSuit = longSuitCard(s, 5) == kTen ||
                              (s.longLength >= 7 && longSuitCard(s, 4) == kJack);
    if (overTheirFive && hcp >= 17 && theirSuitAtMost(s, 1) && s.longLength >= 6 &&
        (s.longSuit == kSpades || s.longSuit == kHearts) && goodLongSuit &&
        lengthOf(otherMajorOf(s.longSuitLetter)) >= 4) {
        s.bidWithSeatMark('1', s.longSuitLetter);
        return true;
    }
    // 11. A lead-directing double of their notrump after their club, with good clubs.
    if (s.theirSavedStrain == kClubLetter && s.theirBidStrain == kNotrumpLetter &&
        s.theirBidLevel <= '2' && theirSeatMark() == kUnset && partnerIsPassedHand() &&
        s.longSuit == kClubs && !g.auctionFlagG && longestSuitIsStrong()) {
        recordDouble();
        recordDoubleOrRedouble();
        recordOurSeatMark();
        s.decided = 1;
        raiseAlert(g.alertLeadDirBid, kAlertLeadDirectingDouble);
        g.auctionFlagG = 1;
        g.partnerContractStrain = kClubs;
        return true;
    }
    // 12. A light overcall of a decent five-card suit at favourable vulnerability.
    const bool levelAllows =
        g.callLevel == '1' || (g.callLevel == '2' && s.longSuitLetter > s.theirStrain);
    if (g.levelAdvanced && levelAllows && s.longLength >= 5 && longSuitCard(s, 4) >= kTen &&
        s.longSuitLetter != s.theirSavedStrain && s.longSuitLetter != s.theirBidStrain &&
        !s.weVulnerable && theirSeatMark() == kUnset && theirSideVulnerable()) {
        s.bidWithSeatMark('1', s.longSuitLetter);
        return true;
    }
    return false;
}
