// The eighth group of the first rules: the passed hand's jump in a good major after partner's
// minor, the step that sends partner's real bid in competition to the next groups, and the
// rebids when our side's last call was partner's pass (the preference over their notrump, the
// five-level double and the cheap bids after partner's pass). Every bid here ends the routine.
#include "engine/bidding/contested/two_suited_cue_bid_rules.h"
#include "engine/bidding/rebid_first_rules/first_rules_groups_b.h"
#include "engine/bidding/rebid_first_rules/first_rules_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

using namespace first_rules;

namespace {

// The long major is headed by the queen and the ten.
bool goodLongMajor(const FirstRulesContext& c) {
    return c.longestLength >= 6 && isMajorLetter(c.longestStrain) &&
           cardOf(c.longestStrain, 1) >= kQueen && cardOf(c.longestStrain, 2) >= kTen;
}

// Rule 1's points: ten combined, or less with a strong notrump range.
bool jumpPoints() {
    const std::int32_t points = sharedGlobal().combinedPoints;
    return points >= 10 || (points >= 7 && ourConvention("myT15_17")) ||
           (points >= 6 && ourConvention("myT16_18"));
}

// Rule 3: partner's real bid in a strain of its own, their bid beside it, no pass since: the
// rules after partner's bid in competition take over.
bool partnersBidInCompetition(const FirstRulesContext& c) {
    return c.lastCallStrain != c.theirLastStrain && c.ourBidCaller != c.ourSavedCaller &&
           !isActing(c.ourBidCaller) && c.ourBidStrain != c.theirStrain &&
           c.ourBidLevel != kUnset && !(sharedGlobal().auctionFlagD && !theirSideBidFlag()) &&
           !rhoPassCountPositive();
}

// Partner passed our side's last call: its strain is none and partner did not make it.
bool afterPartnersPass(const FirstRulesContext& c) {
    return c.lastCallStrain == kNoStrain && !isPartner(c.lastCallCaller);
}

// Rules 9 and 10's common terms: our notrump-opening seat after partner's pass, their suit
// held.
bool notrumpAfterPartnersPass(const FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel < '3' && g.bidderHcp >= 6 && c.theirSavedCaller != kUnset &&
           isActing(c.ourSavedCaller) && afterPartnersPass(c) && c.ourBidLevel == kUnset &&
           ourSideBidFlag() && checkTheirTransferOrBrozel(true) &&
           checkTheirTransferOrBrozel(false) &&
           (g.bidderHcp >= 9 || c.theirSavedCaller != kRedoubledMark);
}

// Rules 9 to 11: three cards of the other major headed by the queen (rule 9) or four of it
// (rule 11) over their major; 'b' when the hand has none.
char otherMajorOverTheirs(char theirs, std::int32_t length, bool headed) {
    if (!isMajorLetter(theirs)) return kNoStrain;
    const char other = otherMajorOf(theirs);
    if (lengthOf(other) < length) return kNoStrain;
    if (headed && cardOf(other, 1) < kQueen) return kNoStrain;
    return other;
}

// Rules 4 to 16: partner passed our side's last call, or a decision exists. The routine ends
// after them.
void afterPartnersPassRules(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    // 4. Whatever was decided: partner's 2NT over their one-level bid, ours a passed hand:
    // hearts or the other minor.
    if (isPartner(ourSeatMark()) && !isActing(c.ourBidCaller) && ourBidIs(c, '2', kNotrumpLetter) &&
        c.theirLevel == '1' && isPartner(c.ourSavedCaller) && c.lastCallStrain == c.theirStrain &&
        g.callLevel < '5' && isPassedHand() && !partnerIsPassedHand() &&
        theirHighestSuitBid() == kNoStrain && c.theirSavedCaller != kUnset &&
        c.theirSavedCaller != kDoubledMark) {
        const char choice = heartsOrOtherMinor();
        if (choice == c.lastCallStrain) {
            c.pass();
            return;
        }
        c.bid(choice);
    }
    if (c.decided) return;
    // 5. Their five level after partner's pass, partner opened: double.
    if (g.callLevel == '5' && afterPartnersPass(c) && ourSideBidFlag() &&
        isPartner(c.ourBidCaller) && g.bidderPoints >= 6 && doubleHere(c)) {
        return;
    }
    // 6. A five-card major and twelve combined points below the five level: bid it.
    if (g.callLevel < '5' && afterPartnersPass(c) && ourSideBidFlag() &&
        isPartner(c.ourBidCaller) && g.combinedPoints >= 12 && c.longestLength >= 5 &&
        isMajorLetter(c.longestStrain) && g.callStrain < c.longestStrain &&
        c.longestStrain != c.theirLastStrain) {
        c.bid('1', c.longestStrain);
        return;
    }
    // 7. Partner in the balancing seat, three cards of our saved strain: raise it.
    if (g.auctionCharB == kUnset && isPartner(g.auctionCharC) && g.callLevel < '3' &&
        c.ourSavedCaller == c.ourBidCaller && afterPartnersPass(c) && c.ourBidLevel == kUnset &&
        isPartner(c.ourBidCaller) && g.combinedPoints >= 10 && lengthInOurRecordedStrain() >= 3 &&
        isPassedHand()) {
        bidAndRaise(c, '1', ourSavedCallA(kCallStrain));
        return;
    }
    // 8. Their raise to the four level over our ace of their suit, two aces: double.
    const char theirSavedD = theirSavedCallD(kCallStrain);
    if (c.theirSavedStrain != g.callStrain && theirSavedD == c.theirSavedStrain &&
        c.lastCallStrain == kNoStrain && g.callBidder != kDoubledMark && !isOurSeat(g.callBidder) &&
        c.ourBidLevel == kUnset && g.bidderPoints < 19 && g.callLevel > '3' &&
        isSuitLetter(g.callStrain) && cardOf(g.callStrain, 1) == kAce &&
        cardOf(theirSavedD, 4) != kNoCard && c.theirStrain == g.callStrain &&
        noAceAsker() && !theirCueBidMade() && lastOpponentBidByRho() && aceCount() >= 2 &&
        doubleHere(c)) {
        return;
    }
    // 9. Our notrump opening, their minor over their major: the other major headed by the
    // queen.
    bool toTen = notrumpAfterPartnersPass(c);
    if (toTen && ourSavedCallA(kCallStrain) == kNotrumpLetter && isMinorLetter(c.theirStrain)) {
        const char major = otherMajorOverTheirs(c.theirSavedStrain, 3, true);
        if (major != kNoStrain) {
            c.bid(major);
            return;
        }
    }
    // 10. Their suits held: notrump.
    if (toTen && !(c.theirSavedLevel == '2' && c.theirSavedStrain == kNotrumpLetter &&
                   anOpponentMadeJumpShift())) {
        c.bid(kNotrumpLetter);
        return;
    }
    // 11. Their minor raised over their major, partner opened: four cards of the other major.
    if (c.theirSavedCaller != kUnset && g.callLevel <= '2' && isMinorLetter(c.theirStrain) &&
        c.theirStrain == g.callStrain && c.theirSavedStrain != g.callStrain &&
        afterPartnersPass(c) && ourSideBidFlag() && g.combinedPoints >= 6 &&
        isPartner(c.ourBidCaller)) {
        const char major = otherMajorOverTheirs(c.theirSavedStrain, 4, false);
        if (major != kNoStrain) {
            bidAndRaise(c, '-', major);
            return;
        }
    }
    // 12. Our spade opening with a weak top and four hearts over their minor: hearts.
    const bool theirMinorLow =
        (g.callLevel < '2' && c.lastCallStrain == kNoStrain && isMinorLetter(c.theirStrain)) ||
        (g.callLevel == '2' && c.lastCallStrain == kNoStrain && isMinorLetter(g.callStrain) &&
         isMinorLetter(c.theirStrain));
    if (g.levelAdvanced && theirMinorLow && !isPartner(c.lastCallCaller) &&
        c.ourBidLevel == kUnset && g.bidderPoints <= 18 && ourSideBidFlag() &&
        ourSavedCallA(kCallStrain) == kSpadeLetter && lengthOf(kHeartLetter) == 4 &&
        cardOf(kSpadeLetter, 1) <= kTen) {
        c.bid(kHeartLetter);
        return;
    }
    // 13. A six-card suit of our own at the one level, partner opened: bid it.
    if (afterPartnersPass(c) && c.ourBidLevel == kUnset && g.callLevel == '1' &&
        c.longestLength >= 6 && longSuitTricks(c) >= 8 && c.longestStrain != c.theirStrain &&
        c.longestStrain != c.theirSavedStrain && g.combinedPoints >= 10 &&
        isPartner(c.ourBidCaller) && ourSideBidFlag()) {
        c.bid(c.longestStrain);
        return;
    }
    // 14. Otherwise after partner's pass, short of 19 points: pass.
    if (afterPartnersPass(c) && c.ourBidLevel == kUnset && g.bidderPoints < 19) {
        c.pass();
        return;
    }
    // 15. Partner's penalty double standing, extra values: pass (not after our weak two clubs,
    // nor after our strong two without weak twos).
    const bool twoBidStart = c.ourBidLevel == '2' &&
                             ((ourConvention("myTwoWeakBidF") && c.ourBidStrain == kClubLetter) ||
                              (!ourConvention("myTwoWeakBidF") && ourStrongOpeningMark()));
    if (!twoBidStart && g.auctionCharB == kUnset && isPartner(g.doublerLetter) &&
        (g.doubleCallMark || g.redoubleCallMark) && g.doubleStateMark && g.bidderExtraPoints >= 5 &&
        (g.callLevel >= '4' || (c.longestLength <= 5 && equalTwoSuiterTopSuit() == '0'))) {
        c.pass();
        return;
    }
    // 16. A weak hand with five of partner's suit, their three-level minor redoubled: back to
    // partner's suit; their 2NT after their own redouble, partner passing: pass.
    if (isPartner(c.ourBidCaller) && c.lastBidLength >= 5 && g.bidderPoints < 4 &&
        g.redoubleCallMark && g.doubleStateMark && isSeatLetter(g.doublerLetter) &&
        !isOurSeat(g.doublerLetter) && g.callLevel == '3' && isMinorLetter(g.callStrain)) {
        bidAndRaise(c, '1', c.ourBidStrain);
        g.bidDecidedFlag = 1;
        return;
    }
    if (isSeatLetter(g.redoublerLetter) && !isOurSeat(g.redoublerLetter) &&
        c.lastCallStrain == kNoStrain && c.theirLevel == '2' && c.theirStrain == kNotrumpLetter &&
        theirSeatMark() != kUnset) {
        c.pass();
    }
}

}  // namespace

bool passedHandJumpRules(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    // 1. A passed hand's good six-card major after partner's minor and 1NT: game in it.
    if (!c.decided && goodLongMajor(c) && jumpPoints() && g.callLevel == '1' &&
        c.lastCallStrain == kNotrumpLetter && isPassedHand() && c.theirStrain != c.ourBidStrain &&
        c.theirStrain != c.longestStrain && !isActing(c.ourBidCaller) && c.ourBidLevel != kUnset &&
        !g.auctionFlagD && isMinorLetter(c.ourBidStrain) && !rhoPassCountPositive() &&
        ourSeatMark() == kUnset) {
        c.bid('4', c.longestStrain);
        g.bidDecidedFlag = 1;
        return true;
    }
    // 2. A passed hand's weak two in a good major, at the two level.
    if (!c.decided && ourConvention("myTwoWeakBidF") && goodLongMajor(c) &&
        (g.callLevel < '2' || (g.callLevel == '2' && g.callStrain < c.longestStrain)) &&
        isPassedHand() && c.longestStrain != c.theirStrain &&
        c.longestStrain != c.theirSavedStrain && c.ourBidStrain != c.theirStrain &&
        !(isActing(c.ourBidCaller) || c.ourBidLevel == kUnset ||
          (g.auctionFlagD && (!theirSideBidFlag() ||
                              (isMinorLetter(c.ourBidStrain) && isMajorLetter(c.longestStrain)))) ||
          rhoPassCountPositive()) &&
        ourSeatMark() == kUnset) {
        c.bid('2', c.longestStrain);
        if (g.callLevel == '1') setJumpShift(c.longestStrain);
        g.bidDecidedFlag = 1;
        return true;
    }
    // 3. Partner's real bid in competition: the next groups.
    if (!c.decided && partnersBidInCompetition(c)) return false;
    // 4 to 16. After partner's pass, or with a decision: the routine ends here.
    afterPartnersPassRules(c);
    return true;
}
