#include "engine/bidding/overcalls/first_competitive_rules.h"

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/framework/over_two_level_opening.h"
#include "engine/bidding/opening/first_call_state.h"
#include "engine/bidding/overcalls/overcall_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

void penaltyDouble(FirstCallState& s) {
    recordDouble();
    recordDoubleOrRedouble();
    s.decided = 1;
}

// Rule 1: their four- or five-level contract in the suit of their second call, with the ace
// of trumps, length in their first suit and two aces.
bool doubleOfTheirHighSuitContract(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    if (s.theirBidder == kUnset || s.theirSavedBidder == kUnset ||
        s.theirSavedStrain == kNotrumpLetter || g.levelBasic || s.decided ||
        g.callStrain == s.theirSavedStrain || theirSavedCallD(kCallStrain) != s.theirSavedStrain ||
        (g.callLevel != '4' && g.callLevel != '5') || g.auctionLetterPair[1] != kNoStrain ||
        g.auctionLetterPair[2] != kNoStrain || theirCueBidMade() ||
        g.callStrain == kNotrumpLetter || cardOf(g.callStrain, 1) != kAce ||
        lengthOf(s.theirSavedStrain) < 4 || s.theirBidStrain != g.callStrain ||
        !lastOpponentBidByRho() || aceCount() < 2) {
        return false;
    }
    // At the four level their single suit needs our ace in their first suit as well.
    if (g.callLevel == '4' && theirHighestSuitBid() == s.theirBidStrain &&
        cardOf(s.theirSavedStrain, 1) != kAce) {
        return false;
    }
    penaltyDouble(s);
    return true;
}

// Rule 5: over their weak two the two-suited calls, then the overcall rules in the pass-out
// seat; otherwise a pass. True when the rule applied.
bool overTheirWeakTwo(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    const bool passedHandMayBid = !isPassedHand() || (g.bidderHcp >= 10 && s.theirStrainIndex > 0 &&
                                                      lengthOf(s.theirStrain) <= 2 &&
                                                      g.callLevel == '2');
    if (g.auctionLetters[3] != kUnset || s.ourCallLevel != kNoLevel || !passedHandMayBid ||
        !theirConvention("myTwoWeakBidF") || !ourSideFlagF()) {
        return false;
    }
    firstCallOverTwoBidRules(s.decided, s.bidStrain);
    if (s.decided) return true;
    if (g.auctionLetters[3] == kUnset && g.callLevel == '2' && partnerIsPassedHand() &&
        rhoIsPassedHand() && compareAuctionRecords() && s.theirBidStrain != kClubLetter &&
        ourSideFlagF() == 1) {
        if (overcallRules(s.decided, s.bidStrain)) {
            s.callMade = true;
            return true;
        }
        if (s.decided && isStrainChar(s.theirBidStrain)) recordOurSeatMark();
    }
    if (!s.decided) s.passNow = true;
    return true;
}

// The pre-emptive overcall is withdrawn: the marks it left go back to what they were.
void withdrawPreempt(FirstCallState& s, Flag hadPreempt) {
    AGlobal& g = sharedGlobal();
    s.decided = 0;
    if (g.overcallMark == g.actingLetter) {
        g.overcallMark = kUnset;
        g.newBidLevel = '1';
    }
    if (g.weakJumpOvercallLetter() == g.actingLetter) {
        g.callAlertFlags[kAlertWeakJumpOvercall] = 0;
        g.weakJumpOvercallLetter() = kUnset;
        clearJumpShift();
    }
    if (!hadPreempt) {
        g.callAlertFlags[kAlertPreemptiveBid] = 0;
        g.overcallMark = kUnset;
    } else if (g.overcallMark == kUnset || g.overcallMark == g.actingLetter) {
        g.overcallMark = g.actingLetter;
        g.callAlertFlags[kAlertPreemptiveBid] = 1;
    }
}

// Rule 6: the pre-emptive overcall of a long suit. True when it stands.
bool preemptiveOvercall(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const bool sixCardSuit = suitWithLength(6) != kNoStrain || suitWithLength(7) != kNoStrain ||
                             s.longLength >= 6;
    const bool wildShape = hasTwoVoids() || (hasVoid() && hasSingleton());
    const bool weakHand = points >= 4 && hcp <= 10;
    const bool majorOppositePassedPartner =
        hcp >= 10 && hcp <= 15 &&
        (lengthOf(kSpadeLetter) >= 6 || lengthOf(kHeartLetter) >= 6) && partnerIsPassedHand();
    const bool overTheirTwo =
        points >= 4 && s.theirBidLevel == '2' &&
        ((theirConvention("myTwoWeakBidF") && s.theirBidStrain == kClubLetter) ||
         theirConvention("myTwoStrongBidF"));
    if (s.decided || hasTwoSideSuitControls() || !sixCardSuit || aceCount() > 2 || wildShape ||
        !(weakHand || majorOppositePassedPartner || overTheirTwo)) {
        return false;
    }
    const Flag hadPreempt = g.callAlertFlags[kAlertPreemptiveBid];
    chooseOvercall(0, s.bidStrain, s.decided, s.shapeFlag);

    const bool theirStrainOrNone = s.bidStrain == s.theirBidStrain ||
                                   s.bidStrain == s.theirSavedStrain || s.bidStrain == kNoStrain;
    const bool raggedSix = s.theirStrain != kUnset && theirSeatMark() == kUnset &&
                           s.longLength == 6 && longSuitCard(s, 4) < kNine;
    const bool threeOverTheirThree = s.theirSavedLevel >= '3' && g.newBidLevel == '3';
    const bool belowTheirTwo = s.theirSavedLevel == '2' && s.bidStrain < s.theirSavedStrain;
    const bool jumpBelowTheirSuit =
        (theirConvention("myweak_OvercallF") || theirConvention("myint_OvercallF")) &&
        s.bidStrain < s.theirStrain && g.callLevel == '1' && g.newBidLevel == '3';
    if (theirStrainOrNone || raggedSix || threeOverTheirThree || belowTheirTwo ||
        jumpBelowTheirSuit) {
        withdrawPreempt(s, hadPreempt);
        return false;
    }
    // A simple overcall is not a pre-empt.
    if (g.newBidLevel <= g.callLevel) {
        g.callAlertFlags[kAlertPreemptiveBid] = hadPreempt ? 1 : 0;
        g.overcallMark = hadPreempt ? g.actingLetter : kUnset;
    }
    if (!s.decided) return false;
    // Over their strong notrump a natural-overcall side doubles instead with few losers.
    if (s.theirBidStrain == kNotrumpLetter && s.theirBidLevel == '1' &&
        s.theirSavedBidder == kUnset && s.losers <= 10 && ourConvention("myNaturalF")) {
        g.overcallMark = kUnset;
        g.callAlertFlags[kAlertPreemptiveBid] = 0;
        s.bidStrain = kNoStrain;
        penaltyDouble(s);
        return true;
    }
    recordOurSeatMark();
    return true;
}

// Rule 7: the two suits of a passed hand's unusual notrump fit around their suit.
bool unusualNotrumpSuitsFit(const FirstCallState& s) {
    const char equal = s.equalTwoSuitTop;
    const std::int32_t clubs = lengthOf(kClubLetter);
    const std::int32_t diamonds = lengthOf(kDiamondLetter);
    const bool longHearts = s.longSuitLetter == kHeartLetter && s.longLength >= 5;
    switch (s.theirStrain) {
        case kDiamondLetter:
            return ourConvention("myMichaels2HigherF") &&
                   (equal == kHeartLetter || (longHearts && clubs >= 5));
        case kClubLetter:
            return equal == kHeartLetter || (longHearts && diamonds >= 5);
        case kHeartLetter:
        case kSpadeLetter:
        case kNotrumpLetter:
            return equal == kDiamondLetter ||
                   (s.longSuitLetter == kDiamondLetter && s.longLength >= 5 && clubs >= 5) ||
                   (s.longSuitLetter == kClubLetter && diamonds >= 5);
        default:
            return false;
    }
}

bool unusualNotrumpOfPassedHand(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    if (s.decided || !g.levelAdvanced || g.callLevel != '1' || g.bidderPoints < 8 ||
        g.bidderPoints > 10 || theirSeatMark() != kUnset || g.auctionCharC == '0' ||
        !isPassedHand() || !partnerIsPassedHand() || !michaelsOrNtDefence(1) ||
        !unusualNotrumpSuitsFit(s) || rhoIsPassedHand()) {
        return false;
    }
    s.bid('1', kNotrumpLetter);
    recordOurSeatMark();
    raiseAlert(g.alertUnusualNT, kAlertUnusualNotrump);
    return true;
}

// Rule 8: six of a long suit headed by the queen third, void in their suit, over their game.
bool jumpToSix(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    if (s.decided || g.auctionLetters[3] != kUnset || !isGameContract() ||
        s.theirStrainIndex <= 0 || lengthOf(s.theirStrain) != 0 ||
        theirHighestSuitBid() != s.theirStrain || g.bidderHcp < 27 || s.longLength < 6 ||
        longSuitCard(s, 3) != kQueen) {
        return false;
    }
    s.bid('6', s.longSuitLetter);
    return true;
}

// Rule 9: a lead-directing double of their artificial two clubs in our long suit.
bool leadDirectingDoubleOfTheirTwoClubs(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    if (s.decided || s.theirBidStrain != kClubLetter || s.theirBidLevel != '2' ||
        !ourSideFlagF() || theirSeatMark() != kUnset || !partnerIsPassedHand() ||
        s.longSuit <= 0 || s.longLength < 6 || g.callLevel != '2' ||
        strainIndex(g.callStrain) != s.longSuit || longSuitCard(s, 1) < kKing ||
        longSuitCard(s, 2) < kJack) {
        return false;
    }
    penaltyDouble(s);
    recordOurSeatMark();
    g.partnerContractStrain = strainIndex(g.callStrain);
    raiseAlert(g.alertLeadDirBid, kAlertLeadDirectingDouble);
    g.auctionFlagG = 1;
    return true;
}

}  // namespace

bool firstCompetitiveRules(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    // 1. The penalty double of their high suit contract.
    if (doubleOfTheirHighSuitContract(s)) return false;
    // 2. Two passed hands do not compete over their game.
    if (!s.decided && partnerIsPassedHand() && isPassedHand() && isGameContract()) {
        s.passNow = true;
        return false;
    }
    // 3. The two-suited calls over their strong two.
    const bool overStrongTwo =
        (theirConvention("myTwoStrongBidF") && s.theirBidLevel == '2') ||
        (theirConvention("myTwoWeakBidF") && ourSideFlagF() && s.theirBidStrain == kClubLetter &&
         s.theirBidLevel == '2');
    if (!s.decided && g.auctionLetters[3] == kUnset && s.ourCallLevel == kNoLevel &&
        !isPassedHand() && theirSeatMark() == kUnset && overStrongTwo) {
        firstCallOverTwoBidRules(s.decided, s.bidStrain);
        if (!s.decided) s.passNow = true;
        return false;
    }
    // 4. Nothing more once an earlier rule has decided.
    if (s.decided) return false;
    // Their bid not yet on their last-bid record (the user's own bid) is still competed over:
    // the openings would bid as if the auction were ours to open.
    if (s.theirBidStrain == kUnset) return true;
    // 5. Over their weak two; a call found here still meets the later doubles and cue bids.
    if (overTheirWeakTwo(s)) return !s.passNow;
    // 6. The pre-emptive overcall, which the later doubles and cue bids may replace.
    if (preemptiveOvercall(s)) return true;
    // 7. A passed hand's unusual notrump, likewise.
    if (unusualNotrumpOfPassedHand(s)) return true;
    // 8. The jump to six over their game.
    if (jumpToSix(s)) return false;
    // 9. The lead-directing double of their artificial two clubs.
    return !leadDirectingDoubleOfTheirTwoClubs(s);
}
