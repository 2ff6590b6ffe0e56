#include "engine/bidding/overcalls/competitive_jumps_and_cues.h"

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/opening/first_call_state.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/response_helpers.h"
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
#include "engine/core/strain_letters.h"

namespace {

// Two singletons that are not bare honours, or a void.
bool wildShape() {
    return (hasTwoOrMoreSingletons() && !singletonHonourNotAce()) || hasVoid();
}

// The current call was made by an opponent: neither partner nor a doubled mark.
bool callNotPartnersNorDoubled() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != partnerLetter() && g.callBidder != kDoubledMark;
}

// Rule 5: the long-suit jump at the three or four level with twelve tricks.
void longSuitJump(FirstCallState& s, std::int32_t tricks) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel == '3' && isMinorLetter(s.longSuitLetter) && g.callStrain > s.longSuitLetter) {
        s.bidWithSeatMark('5', s.longSuitLetter);
        setJumpShift(s.longSuitLetter);
        return;
    }
    if (g.callLevel == '3' && s.ourCallStrain == kNoStrain && s.theirBidStrain != kNotrumpLetter &&
        tricks >= 13 && s.theirSavedBidder == kUnset && g.callStrain < s.longSuitLetter &&
        s.theirBidLevel == '3' && theirSeatMark() == kUnset && g.overcallMark != kUnset) {
        s.bidWithSeatMark('4', s.longSuitLetter);
        setJumpShift(s.longSuitLetter);
        return;
    }
    s.bidWithSeatMark('1', s.longSuitLetter);
}

// The level of an equal two-suiter's bid by its losers.
char levelByLosers(std::int32_t losers) {
    if (losers <= 2) return '6';
    if (losers <= 4) return '5';
    if (losers <= 6) return '4';
    return '1';
}

}  // namespace

bool competitiveJumpsAndCues(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t tricks = playingTricksLongSuit() + s.longLength;
    const bool longMinor = s.longSuit == kClubs || s.longSuit == kDiamonds;

    // 1. A three-level cue bid of their major with a solid seven-card minor.
    if (g.levelAdvanced && s.longLength >= 7 && longMinor && g.callLevel == '1' &&
        isMajorLetter(s.theirBidStrain) && longSuitCard(s, 3) == kQueen &&
        (points >= 18 || (points == 17 && hasTwoOrMoreSingletons() && !singletonHonourNotAce())) &&
        !checkTheirTransferOrBrozel(true) && !hasVoid() && theirStage() == 1) {
        s.bidWithSeatMark('3', s.theirStrain);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return true;
    }
    // 2. Three clubs over their one club with a long club suit and tricks.
    if (g.levelAdvanced && s.longLength >= 7 && s.longSuit == kClubs && g.callLevel == '2' &&
        tricks >= 10 && s.theirBidStrain == kClubLetter && s.theirBidLevel == '1' &&
        (points >= 18 || (points == 17 && (hasTwoOrMoreSingletons() || hasVoid()))) &&
        !ourConvention("myACOLF") && theirStage() >= 3) {
        s.bidWithSeatMark('3', kClubLetter);
        return true;
    }
    // 3. A pre-emptive jump in an eight-card minor.
    if (!g.levelBasic && s.longLength >= 8 && longMinor && g.callLevel == '1' &&
        longSuitCard(s, 3) >= kTen && s.theirBidStrain < kHeartLetter && wildShape() &&
        theirStage() == 1) {
        char level = '4';
        if (s.weVulnerable) {
            level = '3';
        } else if (longSuitCard(s, 3) == kQueen && tricks >= 11) {
            level = '5';
        }
        s.bidWithSeatMark(level, s.longSuitLetter);
        g.overcallMark = g.actingLetter;
        raiseAlert(g.alertPreempt, kAlertPreemptiveBid);
        return true;
    }
    // 4. Three clubs over their ACOL one notrump.
    if (s.longLength >= 6 && s.longSuit == kClubs && g.callLevel == '2' &&
        cardOf(kClubLetter, 3) == kQueen && s.theirBidStrain == kNotrumpLetter &&
        s.theirBidLevel == '1' && (points >= 18 || (points >= 17 && (hasSingleton() || hasVoid()))) &&
        theirConvention("myACOLF") && theirStage() >= 2) {
        s.bidWithSeatMark('3', kClubLetter);
        return true;
    }
    // 5. A long-suit jump at the three or four level.
    if (s.longLength >= 8 && (g.callLevel == '3' || g.callLevel == '4') && tricks >= 12) {
        longSuitJump(s, tricks);
        return true;
    }
    // 6. The penalty double of their two-level suit over their notrump, with trumps.
    const char doubleton = doubletonSuitChar();
    if (s.theirBidStrain == g.callStrain && g.bidderExtraPoints >= 3 &&
        s.theirSavedStrain == kNotrumpLetter && g.callLevel == '2' &&
        s.theirBidStrain != kNotrumpLetter && lengthOf(s.theirBidStrain) >= 5 &&
        enoughTricksInContractSuit() && isPassedHand() && partnerIsPassedHand() &&
        (doubleton == '0' || cardOf(doubleton, 1) >= kQueen)) {
        recordDouble();
        recordDoubleOrRedouble();
        recordOurSeatMark();
        s.decided = 1;
        return true;
    }
    // 7. No call over their strong two at the three level.
    if (g.callLevel >= '3' && callNotPartnersNorDoubled() && ourSideFlagF() &&
        isTheirStrongTwoBid()) {
        s.passNow = true;
        return true;
    }
    // 8. An equal two-suiter above their three-level bid, by its losers.
    if (g.callLevel == '3' && callNotPartnersNorDoubled() && hcp >= 12 && hcp <= 17 &&
        s.equalTwoSuitTop > g.callStrain && cardOf(s.equalTwoSuitTop, 2) >= kQueen &&
        s.theirSavedStrain != s.equalTwoSuitTop) {
        s.bidWithSeatMark(levelByLosers(s.losers), s.equalTwoSuitTop);
        return true;
    }
    const bool callByOpponent = callNotPartnersNorDoubled() && g.callBidder != g.actingLetter;
    // 9. A double of their weak notrump after their conventional double, with our defence on.
    if (s.theirSavedBidder != kUnset && callByOpponent && s.ourCallStrain == kNoStrain &&
        s.theirBidStrain == kNotrumpLetter && s.theirBidLevel == '1' && hcp >= 15 &&
        g.callLevel >= '2' && g.auctionFlagB && theirConvention("myT12_14") &&
        checkTheirJacobyTransfer(false) &&
        (ourConvention("myCappellettiF") || ourConvention("myBrozelF") ||
         ourConvention("myD_O_N_TF"))) {
        decideDouble(s.decided);
        return true;
    }
    // 10. A four-level jump over their transfer with a long suit and tricks.
    if (g.levelAdvanced && g.callLevel == '1' && s.theirBidStrain != kNotrumpLetter &&
        !isPassedHand() && s.theirSavedBidder == kUnset && !partnerIsPassedHand() &&
        lengthOfSuit(theirLastBidStrainIndex()) >= 4 && checkTheirJacobyTransfer(true) &&
        s.theirBidStrain != s.longSuitLetter && s.longLength >= 6 && tricks >= 10) {
        s.bidWithSeatMark('4', s.longSuitLetter);
        return true;
    }
    // 11. Two passed hands double their low auction with shortness in their suit.
    const std::int32_t theirIndex = theirLastBidStrainIndex();
    const char theirHighest = theirHighestSuitBid();
    if (s.theirSavedBidder != kUnset && callByOpponent && s.ourCallStrain == kNoStrain &&
        s.theirBidStrain != kNotrumpLetter && s.theirBidLevel == '1' && s.losers <= 12 &&
        g.callLevel == '3' && theirHighest != kNoStrain && theirHighest != s.theirBidStrain &&
        isPassedHand() && partnerIsPassedHand() && workRank(theirIndex, 2) == kNoCard &&
        enoughTricksInContractSuit() && lengthCoversCallLevel()) {
        decideDouble(s.decided);
        return true;
    }
    return false;
}
