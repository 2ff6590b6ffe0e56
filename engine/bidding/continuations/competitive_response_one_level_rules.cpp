// R2 to R26 of the responder's first bid: the one-level group, for hands of 10 to 18 points
// while the auction is still at the one level. The first rule that acts ends the group, whether
// or not it chose a call (a helper may choose nothing); the cascade then goes on.
#include "engine/bidding/continuations/competitive_response_context.h"
#include "engine/bidding/continuations/competitive_response_rules.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/new_suit_choice.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

bool forcingNotrump() {
    return ourConvention("myForcing1NTF");
}
bool acol() {
    return ourConvention("myACOLF");
}
bool isMajorIndex(std::int32_t suit) {
    return suit == kSpades || suit == kHearts;
}
bool isMinorIndex(std::int32_t suit) {
    return suit == kClubs || suit == kDiamonds;
}
std::int32_t spades() {
    return lengthOf(kSpadeLetter);
}
std::int32_t hearts() {
    return lengthOf(kHeartLetter);
}

// The opponents have bid our longest suit (of four or more), which is not partner's.
bool theyBidOurLongSuit(const CompetitiveResponseContext& c) {
    return c.longIdx != c.bidIdx && currentSuitHasFour() && c.theirIdx == c.longIdx;
}

// Support for partner's suit worth a raise or a cue bid: four cards, or three in a major
// outside Acol.
bool raisingSupport(const CompetitiveResponseContext& c) {
    return c.support >= 4 || (c.support == 3 && c.bidStrain >= kHeartLetter && !acol());
}

// R2. 1NT with a void and no fit for partner's major and no four-card major of our own:
// 10 points, or (forcing 1NT) up to 11 points from an unpassed hand.
bool notrumpWithAVoid(CompetitiveResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool forcingRange =
        forcingNotrump() && c.bidStrain >= kHeartLetter &&
        (g.bidderPoints <= 11 || (g.bidderPoints == 12 && notFour333() == 0)) && !isPassedHand();
    if (!(g.bidderPoints == 10 || forcingRange) || c.bidStrain < kHeartLetter ||
        c.support > 2 || hearts() > 3 || spades() > 3 || !hasVoid() || c.theirStrain != kUnset) {
        return false;
    }
    responseBid(c, '1', kNotrumpLetter);
    if (forcingNotrump()) {
        setOurSideFlagB();
        raiseAlert(g.alert1NTForcing, kAlertForcing1NT);
    }
    return true;
}

// R3 to R7: the opponents have overcalled in our longest suit, a major or a minor.
bool overTheirBidOfOurSuit(CompetitiveResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!theyBidOurLongSuit(c)) return false;
    const bool partnerMinor = c.callStrain <= kDiamondLetter;
    // R3. A balanced trap in their major with no fit for partner's minor: the caller passes.
    if (c.bidStrain <= 'g' && isMajorIndex(c.longIdx) && partnerMinor && c.support <= 3 &&
        g.bidderPoints <= 14 && isBalanced() && lengthCoversCallLevel()) {
        c.passNow = 1;
        return true;
    }
    // R4. Opening values, balanced, with three or more of partner's minor: notrump, 3NT with
    // their suit held twice.
    if (partnerMinor && c.support >= 3 && g.bidderPoints >= 13 && isBalanced()) {
        responseBid(c, checkTheirJacobyTransfer(true) ? '3' : '2', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        return true;
    }
    // R5. A strong raise: cue-bid their suit, forcing.
    if (g.bidderHcp >= 13 && raisingSupport(c)) {
        responseBid(c, '1', c.theirStrain);
        setOurSideFlagB();
        c.forcingMade = 1;
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return true;
    }
    // R6. A simple raise of partner's suit.
    if (raisingSupport(c)) {
        responseBid(c, '1', c.callStrain);
        raiseOurHighestSuitBid(c.callStrain);
        return true;
    }
    // R7. No raise, balanced with their suit stopped and 12 HCP (11 with some shape): 2NT.
    const bool values = g.bidderHcp >= 12 || (g.bidderHcp == 11 && notFour333() != 0);
    if (values && c.support <= 3 && (isMinorLetter(c.bidStrain) || acol()) && isBalanced() &&
        checkTheirTransferOrBrozel(true)) {
        responseBid(c, '2', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        return true;
    }
    return false;
}

// R8 to R15: minor suits and notrump, mostly opposite partner's major or with no opponents'
// bid.
bool minorAndNotrumpResponses(CompetitiveResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const bool unopposed = c.theirStrain == kUnset;
    const bool minorBelowPartner = c.longSuit < c.callStrain && c.longIdx != c.bidIdx &&
                                   isMinorIndex(c.longIdx) && c.bidStrain >= kHeartLetter &&
                                   !forcingNotrump() && !acol();
    // R8. A five-card minor under partner's major without four-card support: a new suit
    // (short of 14 points, not when the void is in partner's suit).
    if (unopposed && minorBelowPartner && c.longLen >= 5 && c.support <= 3 &&
        (g.bidderPoints >= 14 || suitWithLength(0) != c.callStrain)) {
        responseNewSuit(c);
        return true;
    }
    // R9. A four-card minor with three-card support for partner's major: raise the major.
    if (g.combinedPoints >= 10 && minorBelowPartner && currentSuitHasFour() && c.support >= 3) {
        responseBid(c, '1', c.callStrain);
        raiseOurHighestSuitBid(c.callStrain);
        return true;
    }
    const bool balancedOverOneMinor = c.longIdx != c.bidIdx && c.bidStrain <= 'g' &&
                                      c.bidLevel == '1' && unopposed && spades() <= 3 &&
                                      hearts() <= 3;
    // R10. Balanced opening values opposite one of a minor, three suits held: notrump at
    // the two or three level (a huge hand shows its minor).
    if (balancedOverOneMinor && isMinorIndex(c.longIdx) && hcp >= 13 && isBalanced() &&
        stoppedSuitCount(true) >= 3 && !acol()) {
        if (hcp >= 19) {
            // The strain alone is chosen; the bid is the cheapest in it.
            responseBid(c, '1', c.longSuit);
            setOurSideFlagB();
            return true;
        }
        if (hcp >= 15 || (g.bidderPoints >= 12 && g.levelAdvanced)) {
            responseBid(c, '3', kNotrumpLetter);
        } else {
            responseBid(c, '2', kNotrumpLetter);
            setJumpShift(kNotrumpLetter);
        }
        return true;
    }
    // R11. Balanced, 13 to 15, no more than two suits stopped: the other minor. No level is
    // given for it; the cheapest bid is taken, as for R10's minor, because the level an earlier
    // call left behind says nothing about this hand.
    if (balancedOverOneMinor && hcp >= 13 && hcp <= 15 && isBalanced() &&
        stoppedSuitCount(false) <= 2 && !acol()) {
        responseBid(c, '1', c.bidStrain == kClubLetter ? kDiamondLetter : kClubLetter);
        return true;
    }
    // R12. Acol: 4-3-3-3 with 13 or 14 opposite one of a minor: 3NT.
    if (balancedOverOneMinor && hcp >= 13 && hcp <= 14 && notFour333() == 0 && acol()) {
        responseBid(c, '3', kNotrumpLetter);
        return true;
    }
    // R13. Forcing 1NT: 12 HCP with a four-card minor opposite partner's major and an unbid
    // minor of five cards or a good four.
    const char unbid = unbidSuitFiveOrGoodFour();
    if (hcp == 12 && isMinorIndex(c.longIdx) && c.callStrain >= kHeartLetter && unopposed &&
        currentSuitHasFour() && c.longLen <= 4 && forcingNotrump() && unbid != kNoStrain &&
        unbid <= 'g' && (c.bidStrain != kHeartLetter || spades() <= 3)) {
        responseBid(c, '1', kNotrumpLetter);
        setOurSideFlagB();
        raiseAlert(g.alert1NTForcing, kAlertForcing1NT);
        return true;
    }
    // R14. 12 to 15 with no short suit and the other three suits stopped: 2NT (opposite a
    // major only without Jacoby 2NT).
    if (hcp >= 12 && hcp <= 15 && unopposed && g.callLevel == '1' && isMinorIndex(c.longIdx) &&
        c.longSuit < c.callStrain && c.longIdx != c.bidIdx && c.longLen <= 5 && !hasVoid() &&
        !hasSingleton() && stoppedSuitCount(false) == 3 &&
        (c.bidStrain <= 'g' || !ourConvention("myJacoby2NT"))) {
        responseBid(c, '2', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        return true;
    }
    // R15. A weak four-card suit below partner's: show a three-card suit with two honours.
    if (unopposed && hcp >= 10 && c.longSuit < c.callStrain && g.callLevel == '1' &&
        c.longIdx != c.bidIdx && currentSuitHasFour() && c.longLen == 4 &&
        workRank(c.longIdx, 1) <= kNine) {
        const std::int32_t other = threeCardSuitWithTwoHonours();
        if (other != 0) {
            // Below partner's suit the three-card suit goes in at the two level, a
            // two-over-one; above it, it is a one-level response and marks nothing.
            responseBid(c, '1', strainChar(other));
            if (strainChar(other) < c.callStrain) setOurTwoOverOne();
            return true;
        }
    }
    return false;
}

// R16 to R21: our longest suit, at the two level under partner's suit or over theirs.
bool longSuitResponses(CompetitiveResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const bool unopposed = c.theirStrain == kUnset;
    const bool otherSuit = c.longIdx != c.bidIdx;
    // R16. Opening values and a four-card suit below partner's: bid it (unopposed, a
    // two-over-one when the unbid suits leave nothing better); four hearts under 1S are not
    // enough.
    if (c.longSuit < c.callStrain && hcp >= 12 && otherSuit && currentSuitHasFour() &&
        !(c.bidStrain == kSpadeLetter && c.bidLevel == '1' && c.longIdx == kHearts &&
          hearts() <= 4)) {
        if (!unopposed) {
            responseBid(c, '1', c.longSuit);
            return true;
        }
        if (unbidSuitFiveOrGoodFour() <= c.callStrain) {
            responseBid(c, '1', c.longSuit);
            setOurTwoOverOne();
            return true;
        }
    }
    // R17. A passed hand, balanced, with a minor above partner's but below their suit and
    // their suit stopped: 1NT.
    if (g.callLevel == '1' && otherSuit && isMinorIndex(c.longIdx) && c.callStrain < c.longSuit &&
        currentSuitHasFour() && c.longLen <= 5 && !unopposed && c.longSuit < c.theirStrain &&
        hcp <= 12 && g.bidderPoints >= 9 && checkTheirTransferOrBrozel(true) && isBalanced() &&
        isPassedHand()) {
        responseBid(c, '1', kNotrumpLetter);
        return true;
    }
    // R18. A five-card suit above partner's and below theirs, short of opening values.
    if (otherSuit && c.callStrain < c.longSuit && c.longLen >= 5 && currentSuitHasFour() &&
        !unopposed && c.longSuit < c.theirStrain && hcp <= 12) {
        responseBid(c, '1', c.longSuit);
        return true;
    }
    // R19. Unopposed, a four-card or longer major above the current call.
    if (otherSuit && c.longLen >= 4 && isMajorIndex(c.longIdx) && c.longSuit > g.callStrain &&
        c.longSuit != c.callStrain && unopposed) {
        responseBid(c, '1', c.longSuit);
        return true;
    }
    // R20. A four-card suit above partner's: a new suit with the two-over-one note, or
    // 2NT from a balanced passed hand.
    if (otherSuit && currentSuitHasFour() && c.callStrain < c.longSuit) {
        twoLevelNewSuitOrNotrump(c.stopperCount, c.raiseMade, c.decided, c.strain);
        return true;
    }
    // R21. A seven-card minor with four playing tricks, 15 combined and a small singleton
    // in partner's suit: five of the minor.
    if (c.longLen == 7 && isMinorIndex(c.longIdx) && playingTricksLongSuit() >= 4 &&
        g.combinedPoints == 15 && suitWithLength(1) == c.bidStrain && !singletonHonourNotAce()) {
        responseBid(c, '5', c.longSuit);
        return true;
    }
    return false;
}

// R23 to R26: unopposed, opposite partner's one-level opening.
bool unopposedLastResponses(CompetitiveResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool partnerOpened = c.bidder == partnerLetter() && g.callLevel == '1';
    const bool heartsOverSpades =
        partnerOpened && c.bidStrain == kSpadeLetter && hearts() >= 5;
    // R23. Five hearts opposite 1S: two hearts (with forcing 1NT, 12 to 15 HCP only).
    if (heartsOverSpades &&
        (!forcingNotrump() || (g.bidderPoints >= 12 && g.bidderHcp <= 15 && spades() <= 3 &&
                               c.longLen >= 5))) {
        responseBid(c, '1', kHeartLetter);
        setOurTwoOverOne();
        return true;
    }
    // R24. Five hearts opposite 1S and 11 HCP or less: forcing 1NT.
    if (heartsOverSpades && g.bidderHcp <= 11 && forcingNotrump()) {
        responseBid(c, '1', kNotrumpLetter);
        setOurSideFlagB();
        return true;
    }
    // R25. A void in partner's suit and 13 points or less: 1NT.
    if (partnerOpened && g.bidderPoints <= 13 && suitWithLength(0) == c.bidStrain) {
        responseBid(c, '1', kNotrumpLetter);
        setOurSideFlagB();
        return true;
    }
    // R26. An unbid suit of five or a good four below partner's (or none): a new suit.
    if (unbidSuitFiveOrGoodFour() < c.callStrain) {
        responseNewSuit(c);
        return true;
    }
    return false;
}

}  // namespace

void oneLevelResponseRules(CompetitiveResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.bidderHcp < 10 || g.bidderPoints > 18 || g.callLevel > '1') return;
    // No strictly longest suit: a new suit when unopposed; the group ends either way.
    if (c.longIdx == 0) {
        if (c.theirStrain == kUnset) responseNewSuit(c);
        return;
    }
    sharedGlobal().curSuit = c.longIdx;
    // R2. 1NT with a void.
    if (notrumpWithAVoid(c)) return;
    // R3 to R7. Their overcall in our longest suit.
    if (overTheirBidOfOurSuit(c)) return;
    // R8 to R15. Minors and notrump.
    if (minorAndNotrumpResponses(c)) return;
    // R16 to R21. Our longest suit.
    if (longSuitResponses(c)) return;
    // R22. Over an opponents' bid nothing more is tried here.
    if (c.theirStrain != kUnset) return;
    // R23 to R26. Unopposed responses.
    unopposedLastResponses(c);
}
