#include "engine/bidding/opener_rebid/choose_level_for_chosen_suit.h"

#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opener_rebid/raise_partners_last_strain.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

struct LevelChoice {
    Flag& decided;
    Flag& pass;
    Flag& doubled;
    char& strain;
    char theirBid = kUnset;    // the strain of their last bid
    char theirSaved = kUnset;  // their recorded strain; ' ' when they have none
    char ourBid = kNoStrain;   // the strain of our side's last bid
    std::int32_t losers = 0;   // in half losers
};

void decide(LevelChoice& c, char level) {
    sharedGlobal().newBidLevel = level;
    c.decided = 1;
}

// A double of their own standing bid is a legal call here.
bool theirBidToDouble() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != partnerLetter() && g.callBidder != g.actingLetter &&
           callIsLegal(g.auctionHistory, "Db");
}

// The closing step of the rules without their recorded bid: notrump with a 5-3-3-2 hand and
// their suit held, our suit again with a five-card suit, else a pass.
void closingStep(LevelChoice& c) {
    if (c.decided) return;
    if (notFive332() == 0 && checkTheirTransferOrBrozel(false)) {
        c.strain = kNotrumpLetter;
        decide(c, '1');
        return;
    }
    if (longestSuitLength() >= 5) {
        c.strain = c.ourBid;
        decide(c, '1');
        return;
    }
    c.pass = 1;
}

// Rules 8 to 19: the chosen strain a suit or notrump, the opponents without a recorded bid.
void suitWithoutTheirRecord(LevelChoice& c) {
    AGlobal& g = sharedGlobal();
    // 8. Our side's suit again with a side suit: the take-out answer, cheapest when it ranks
    // above their suit or with sixteen points.
    const std::int32_t sideSuit = findSuitWithHonourAndLength();
    if (c.strain == c.ourBid && sideSuit != 0 && sideSuit != theirLastBidStrainIndex()) {
        if (takeoutDoubleResponse(c.ourBid, c.strain) != 0) c.decided = 1;
        if (c.strain > c.theirBid || g.bidderPoints >= 16) {
            g.newBidLevel = '1';
        } else {
            c.decided = 0;
        }
    }
    // 9. Decided: the three-level rule; else on.
    if (!c.decided) {
        // 10. Our side's major (or notrump) again with seventeen or eighteen points: the
        // raise of partner's strain.
        const bool ourMajorOrNotrump = c.strain == kHeartLetter || c.strain == kSpadeLetter ||
                                       c.strain == kNotrumpLetter;
        if (c.strain == c.ourBid && ourMajorOrNotrump && g.bidderPoints >= 17 &&
            g.bidderPoints <= 18) {
            raisePartnersLastStrain(c.decided, c.strain);
            return;
        }
        // 11. A seven-card major worth ten tricks with its length: game.
        const std::int32_t longSuit = longestSuit();
        const std::int32_t longLength = longestSuitLength();
        if (longLength >= 7 && (longSuit == kSpades || longSuit == kHearts) &&
            strainChar(longSuit) == c.strain && g.combinedPoints >= 17 &&
            longLength + playingTricksLongSuit() >= 10) {
            decide(c, '4');
            return;
        }
        // 12. A minor, or twelve to seventeen combined points: the cheapest bid.
        if ((g.combinedPoints >= 12 && g.combinedPoints <= 17) || c.strain <= kDiamondLetter) {
            decide(c, '1');
            return;
        }
    }
    // 13. Their three-level bid: the cheapest bid.
    if (g.callBidder != partnerLetter() && g.callLevel == '3') {
        decide(c, '1');
        return;
    }
    // 14. Hearts over their doubled spades after our minor: the jump with sixteen points.
    if (g.callBidder == kDoubledMark && c.strain == kHeartLetter && c.theirBid == kSpadeLetter &&
        c.ourBid <= kDiamondLetter && lengthOf(kHeartLetter) >= 4) {
        c.decided = 1;
        if (g.callLevel == '1' && g.combinedPoints >= 16) {
            g.newBidLevel = '3';
            setJumpShift(kHeartLetter);
        }
        return;
    }
    // 15. A four-card major over their major with their suit held: the jump with seventeen.
    if (!c.decided && majorOrNotrump(c.theirBid) && checkTheirTransferOrBrozel(false) &&
        isMajorLetter(c.strain) && lengthOf(c.strain) >= 4) {
        c.decided = 1;
        if (g.callLevel == '1' && g.bidderHcp >= 17 && g.bidderHcp <= 18) {
            g.newBidLevel = '3';
            setJumpShift(c.strain);
        }
        return;
    }
    // 16. Their suit held: notrump, 2NT with a strong balanced hand at the one level.
    if (!c.decided && checkTheirTransferOrBrozel(false)) {
        c.strain = kNotrumpLetter;
        decide(c, '1');
        if (g.callLevel == '1' && isBalanced() && longestSuitLength() <= 4 &&
            (g.bidderHcp >= 20 || (g.bidderHcp >= 17 && g.bidderHcp <= 19 &&
                                   !ourConvention("myT12_14")))) {
            g.newBidLevel = '2';
            setJumpShift(kNotrumpLetter);
        }
        return;
    }
    // 17. Four hearts after our spades over their doubled minor: game or the cue bid with
    // nineteen.
    if (c.theirBid != kHeartLetter && g.callBidder == kDoubledMark && c.ourBid == kSpadeLetter &&
        lengthOf(kHeartLetter) >= 4) {
        if (g.combinedPoints >= 19 && (hasVoid() || (hasSingleton() && !singletonHonourNotAce()))) {
            c.strain = c.theirBid;
            setOurSideFlagB();
            if (g.alertConsultM) g.callAlertFlags[kAlertConsultManual] = 1;
            setOurSideGameForcing(1);
        } else {
            c.strain = kHeartLetter;
            if (g.combinedPoints >= 19) g.newBidLevel = '4';
        }
        c.decided = 1;
        return;
    }
    // 18. A six-card suit headed by the queen, short in their doubled minor.
    const std::int32_t longSuit = longestSuit();
    if (g.callBidder == kDoubledMark && longestSuitLength() >= 6 &&
        g.auctionCharB == partnerLetter() && c.theirBid <= kDiamondLetter &&
        workRank(longSuit, 1) >= kQueen && lengthOfSuit(theirLastBidStrainIndex()) <= 1) {
        c.strain = strainChar(longSuit);
        c.decided = 1;
        if (g.combinedPoints >= 20 && g.callLevel <= '2') {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
    }
    // 19. Otherwise nothing more.
}

// Rules 1 to 19: the opponents without a recorded bid.
void withoutTheirRecord(LevelChoice& c) {
    AGlobal& g = sharedGlobal();
    const bool major = c.strain == kHeartLetter || c.strain == kSpadeLetter;
    // 1. A limited hand with a major: the three-level raise.
    if (g.combinedPoints <= 18 && g.bidderHcp <= 15 && longestSuitLength() <= 6 &&
        theirSavedCallA(kCallLetter) == kUnset && major) {
        if (g.callStrain < c.strain) setOurJumpBid();
        decide(c, '3');
        closingStep(c);
        return;
    }
    // 2. Nineteen points with a major: game.
    if ((g.bidderPoints >= 19 || g.combinedPoints >= 19) && major) {
        decide(c, '4');
        closingStep(c);
        return;
    }
    // 3. A balanced nineteen with their suit held: 3NT.
    if (g.bidderPoints >= 19 && checkTheirTransferOrBrozel(false) && isBalanced()) {
        c.strain = kNotrumpLetter;
        setJumpShift(kNotrumpLetter);
        decide(c, '3');
        closingStep(c);
        return;
    }
    // 4. Already decided.
    if (c.decided) {
        closingStep(c);
        return;
    }
    // 5. Nineteen points otherwise: the cue bid of their strain.
    if (g.bidderPoints >= 19 && isSuitLetter(c.theirBid)) {
        c.strain = c.theirBid;
        if (g.alertConsultM) g.callAlertFlags[kAlertConsultManual] = 1;
        setOurSideFlagB();
        decide(c, '1');
        closingStep(c);
        return;
    }
    // 6. Seventeen or eighteen HCP with a major at the one level: the jump shift.
    if (g.callLevel == '1' && g.bidderHcp >= 17 && g.bidderHcp <= 18 && major) {
        setJumpShift(c.strain);
        decide(c, c.strain == kSpadeLetter ? '2' : '3');
        closingStep(c);
        return;
    }
    // 7. No strain chosen: notrump with eleven to fifteen points and their suit held.
    if (!isSuitLetter(c.strain) && c.strain != kNotrumpLetter) {
        if (g.bidderPoints >= 11 && g.bidderPoints <= 15 && checkTheirTransferOrBrozel(false)) {
            c.strain = kNotrumpLetter;
            decide(c, '1');
            return;
        }
        closingStep(c);
        return;
    }
    suitWithoutTheirRecord(c);
}

// Rules 20 to 28: the opponents with a recorded bid.
void withTheirRecord(LevelChoice& c) {
    AGlobal& g = sharedGlobal();
    const char level = g.combinedPoints >= 22 && g.callLevel <= '3' ? '4' : '1';
    // 20 and 21. Their raise with sixteen points, the one level, or above their two-level
    // suit: game with twenty-two combined points, else the cheapest bid.
    if ((c.theirBid == c.theirSaved && g.bidderPoints >= 16) || g.callLevel == '1' ||
        (g.callLevel == '2' && c.strain > g.callStrain)) {
        decide(c, level);
        return;
    }
    // 22. Below their suit with sixteen combined points or few losers: the cheapest bid.
    if ((g.callLevel == '2' || g.callLevel == '3') && c.strain < g.callStrain &&
        (g.combinedPoints >= 16 || c.losers <= 12)) {
        decide(c, '1');
        return;
    }
    // 23. Their contract beaten by our trumps: the penalty double.
    if (g.bidderPoints >= 15 && enoughTricksInContractSuit() && lengthCoversCallLevel() &&
        theirBidToDouble()) {
        recordDouble();
        recordDoubleOrRedouble();
        c.decided = 1;
        c.doubled = 1;
        return;
    }
    // 24. The Advanced responsive double over their raised major.
    bool tryVoid = false;
    if (g.levelAdvanced && g.callLevel <= '3') {
        const bool raisedMajor =
            g.callBidder != kDoubledMark && c.theirBid == c.theirSaved && c.losers >= 13 &&
            majorOrNotrump(c.theirSaved) &&
            (g.callLevel != '3' || g.callStrain <= c.strain || g.combinedPoints >= 19);
        if (raisedMajor && g.bidderHcp >= 12 && theirBidToDouble()) {
            recordDoubleOrRedouble();
            c.decided = 1;
            g.callAlertFlags[kAlertResponsiveDouble] = 1;
            return;
        }
        tryVoid = !raisedMajor;
    }
    // 25. Their four-level bid below our strain: on with values; above, pass.
    if (!tryVoid) {
        if (g.callLevel == '4' && c.strain > g.callStrain &&
            (g.combinedPoints >= 19 || c.losers <= 9)) {
            decide(c, '1');
            return;
        }
        if (g.callLevel >= '5') {
            if (!c.decided) c.pass = 1;
            return;
        }
    }
    const char theirHighest = theirHighestSuitBid();
    const bool theyNamedSuit = theirHighest != kNoStrain && isSuitLetter(theirHighest);
    // 26. A void in their suit and seventeen combined points above their bid.
    if (c.strain > g.callStrain && g.combinedPoints >= 17 && theyNamedSuit &&
        lengthOf(theirHighest) == 0) {
        decide(c, '1');
        return;
    }
    // 27. Shortness in their suit, a good suit and seventeen combined points below their bid.
    if (g.callLevel <= '3' && workRank(g.curSuit, 2) >= kJack && c.strain < g.callStrain &&
        g.combinedPoints >= 17 && theyNamedSuit && lengthOf(theirHighest) <= 1) {
        decide(c, '1');
        return;
    }
    // 28. Otherwise pass.
    if (!c.decided) c.pass = 1;
}

}  // namespace

void chooseLevelForChosenSuit(Flag& decided, Flag& pass, Flag& doubled, char& strain) {
    pass = 0;
    LevelChoice c{decided, pass, doubled, strain};
    c.theirBid = theirLastBid(kCallStrain);
    c.theirSaved = theirSavedCallA(kCallStrain);
    c.ourBid = ourLastBidCopy()[kCallStrain];
    c.losers = losingTrickCount();
    if (c.theirSaved == kUnset) {
        withoutTheirRecord(c);
    } else {
        withTheirRecord(c);
    }
}
