#include "engine/bidding/opener_rebid/first_call_competitive_rules.h"

#include "engine/bidding/framework/double_decisions.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/opener_rebid/strong_suit_below.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// The auction allows a double here: an opponent's undoubled bid.
bool doubleAllowed() {
    return callIsLegal(sharedGlobal().auctionHistory, "Db");
}

// The closing step of the overcall rule: a chosen call marks our seat (unless the bid-rule
// mark stands) and raises the Consult Manual alert.
void closeOvercall(const Flag& decided, const Flag& pass) {
    const AGlobal& g = sharedGlobal();
    if (pass || !decided) return;
    if (!g.auctionFlagD) recordOurSeatMark();
    raiseAlert(g.alertConsultM, kAlertConsultManual);
}

// A bid that marks our seat.
void bidAndMarkSeat(Flag& decided, char& strain, char level, char bidStrain) {
    sharedGlobal().newBidLevel = level;
    strain = bidStrain;
    decided = 1;
    recordOurSeatMark();
}

}  // namespace

void firstCallOvercallRule(Flag& decided, Flag& pass, char& strain) {
    AGlobal& g = sharedGlobal();
    const char twoSuiter = twoSuiterBidSuit();
    const char their = theirLastBid(kCallStrain);
    const std::int32_t inTheirSuit = lengthOfSuit(theirLastBidStrainIndex());
    const bool weVulnerable = ourSideVulnerable();
    // 1. Their saved call D names a strain: pass.
    if (theirSavedCallD(kCallStrain) != kUnset) {
        pass = 1;
        return;
    }
    // 2. A major two-suiter outside their suit, or both majors' odd one with a long minor and
    // shortness in their major: the takeout double.
    const bool otherMajorFour = (lengthOf(kSpadeLetter) >= 4 && their == kHeartLetter) ||
                                (lengthOf(kHeartLetter) >= 4 && their == kSpadeLetter);
    const bool majorTwoSuiter = isMajorLetter(twoSuiter) && twoSuiter != their;
    const bool majorAndMinor = hcpPlusShape() >= 13 && !weVulnerable && otherMajorFour &&
                               inTheirSuit <= 1 &&
                               (lengthOf(kClubLetter) >= 5 || lengthOf(kDiamondLetter) >= 5);
    if ((majorTwoSuiter || majorAndMinor) && doubleAllowed()) {
        decideTakeoutDouble(decided);
        closeOvercall(decided, pass);
        return;
    }
    // 3. A minor two-suiter: the cue bid with a spade side suit, notrump without a major.
    if (isMinorLetter(twoSuiter)) {
        const char side = unbidSuitFiveOrGoodFourExcept();
        if (side == kSpadeLetter && isSuitLetter(their)) {
            strain = their;
            decided = 1;
            closeOvercall(decided, pass);
            return;
        }
        if (side == kClubLetter || side == kDiamondLetter || side == kNoStrain) {
            strain = kNotrumpLetter;
            decided = 1;
            if (lengthOf(kClubLetter) >= 6 && lengthOf(kDiamondLetter) >= 6) g.newBidLevel = '4';
            closeOvercall(decided, pass);
            return;
        }
    }
    // 4. Six good spades over their hearts with shortness, not vulnerable: spades.
    if (their == kHeartLetter && cardOf(kSpadeLetter, 3) >= kTen && lengthOf(kSpadeLetter) >= 6 &&
        !weVulnerable && inTheirSuit <= 2 && (hasSingleton() || hasVoid())) {
        strain = kSpadeLetter;
        decided = 1;
        closeOvercall(decided, pass);
        return;
    }
    // 5. A seven-card suit headed by the queen without two side controls: the overcall rules.
    // A bid above the three level marks our seat and stands; a lower one is left to the
    // caller's later rules.
    if (longestSuitLength() >= 7 && !hasTwoSideSuitControls() && g.bidderPoints >= 4 &&
        workRank(longestSuit(), 1) >= kQueen) {
        Flag scratch = 0;
        chooseOvercall(0, strain, decided, scratch);
        if (decided && g.newBidLevel > '3') {
            recordOurSeatMark();
            return;
        }
        decided = 0;
        return;
    }
    // 6. Otherwise pass.
    pass = 1;
}

void twoSuitedOvercallRule(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const Suit longSuit = longestSuit();
    const std::int32_t longLength = longestSuitLength();
    storeSuitQualityForSeat();
    loadBidderSupportValue();
    const char twoSuiter = equalTwoSuiterTopSuit();
    const std::int32_t theyVulnerable = theirSideVulnerable() ? 1 : 0;
    const bool weVulnerable = ourSideVulnerable();
    const std::int32_t theirCalls = theirStage();
    const char theirLast = theirLastBidStrain();
    const char theirBid = theirLastBid(kCallStrain);
    const bool theirMinorOrNone = theirLast == kClubLetter || theirLast == kDiamondLetter ||
                                  theirLast == kUnset || theirLast == kNoStrain;
    if (g.combinedPoints >= 19 && (!weVulnerable || theyVulnerable) && theirMinorOrNone) {
        const bool strongSuit = longSuit != kNoSuit && !theirCueBidMade() &&
                                workRank(longSuit, 1) == kAce && longLength >= 6 &&
                                (workRank(longSuit, 3) >= kJack ||
                                 (longLength >= 7 && workRank(longSuit, 3) >= kTen));
        if (strongSuit) {
            // 1. A strong suit headed by the ace: bid it.
            bidAndMarkSeat(decided, strain, '1', strainChar(longSuit));
        } else if (g.callLevel > '4') {
            // 2. Above the four level: only the lead-directing double.
            leadDirectingDoubleRule(theirCalls, theyVulnerable, decided);
        } else if (twoSuiter == kDiamondLetter) {
            // 3. Both minors: 4NT.
            bidAndMarkSeat(decided, strain, '4', kNotrumpLetter);
        } else if (twoSuiter == '0') {
            // 4. No two-suiter: the lead-directing double.
            leadDirectingDoubleRule(theirCalls, theyVulnerable, decided);
        } else if (twoSuiter == theirBid || !isSuitLetter(theirBid)) {
            // 5. A major two-suiter in their suit: the lead-directing double; else the cue bid
            // of their suit at the four level (only a suit of theirs can be cue-bid).
            leadDirectingDoubleRule(theirCalls, theyVulnerable, decided);
        } else {
            bidAndMarkSeat(decided, strain, '4', theirBid);
        }
    } else {
        const Suit theirSuit = theirLastBidStrainIndex();
        const std::int32_t inTheirSuit = lengthOfSuit(theirSuit);
        const char theirHighest = theirHighestSuitBid();
        // 6. A minor two-suiter over their major, short somewhere: the unusual 4NT.
        if (g.callLevel <= '4' &&
            (twoSuiter == kDiamondLetter || twoSuiterBidSuit() == kDiamondLetter) &&
            michaelsOrNtDefence(1) && g.combinedPoints >= 16 && isMajorLetter(theirHighest) &&
            (inTheirSuit == 0 || (inTheirSuit >= 2 && workRank(theirSuit, 1) >= kKing)) &&
            (hasSingleton() || hasVoid())) {
            bidAndMarkSeat(decided, strain, '4', kNotrumpLetter);
            raiseAlert(g.alertUnusualNT, kAlertUnusualNotrump);
        } else if (theirCalls == 2) {
            // 7. Their second call: the lead-directing double.
            leadDirectingDoubleRule(2, theyVulnerable, decided);
        }
    }
    // Closing step: nothing chosen, or their third call: no bid.
    if (!decided || theirCalls == 3) g.keepContractMark = 1;
    decided = 1;
}

void leadDirectingDoubleRule(std::int32_t theirCalls, std::int32_t theyVulnerable, Flag& decided) {
    const std::int32_t suit = strongSuitBelowTheirBid();
    if (theirCalls != 2 || ourSideVulnerable() || theyVulnerable != 1 || suit <= 0 ||
        !doubleAllowed()) {
        return;
    }
    decideLeadDirectingDouble(decided);
    sharedGlobal().partnerContractStrain = suit;
}
