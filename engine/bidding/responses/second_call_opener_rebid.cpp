// The opener's rebid when partner has passed and the opponents are bidding: pass, rebid the
// own suit (jumping with strong hands), a new suit, 2NT, the redouble, or a raise made at once.

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/bidding/responses/second_call_competitive_groups.h"
#include "engine/bidding/responses/second_call_group_steps.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

using Resume = SecondCallResume;

// Length plus playing tricks of the longest suit.
std::int32_t longSuitTricks(const SecondCallContext& c) {
    return c.longestSuitLength + playingTricksLongSuit();
}

// Rule 5 applies: a seven-card suit, or a six-card suit of the opener's own at a low level
// over their higher suit with eleven high-card points, or with the opponents silent.
bool rebidsOwnSuit(const SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.longestSuitLength >= 7) return true;
    if (c.longestSuitLength != 6 || !ourBidIsOwn(c) || g.callLevel > '2') return false;
    const std::int32_t theirs = theirLastBidStrainIndex();
    return (theirs > 0 && theirs > c.longestSuit && g.bidderHcp >= 11) || !theyHaveBid(c);
}

// 5. Rebid of our suit: a jump or the penalty double with nineteen points, else the long suit
// at the level its tricks allow.
Resume rebidOfOurSuit(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    c.choose(c.ourBidStrain);
    if (g.bidderPoints >= 19) {
        if (c.ourBidStrain >= g.callStrain &&
            (g.callBidder == g.actingLetter || (theirSideBidFlag() && g.callBidder == kDoubledMark))) {
            g.newBidLevel = levelUp(g.callLevel, 2);
            setOurJumpBid();
        } else if (g.bidderHcp >= 19 && g.callLevel < '3' && ourBidIsOwn(c) && currentCallByOpponent()) {
            return penaltyDoubleNow(c);
        }
        return Resume::NextGroup;
    }
    const std::int32_t tricks = longSuitTricks(c);
    // (i) Over their double of the two level, the long suit when it outranks theirs.
    if (g.callLevel == '2' && c.longestSuitLength >= 7 && c.longestStrain > g.callStrain &&
        g.callBidder == kDoubledMark && theirSideFlagFBit() && g.auctionCharC != kNoLevel && tricks >= 9) {
        c.strain = c.longestStrain;
        return Resume::NextGroup;
    }
    // (ii) Over their two-level bid, the long suit with ten tricks in length and strength.
    if (g.callLevel == '2' && c.longestSuitLength >= 7 && currentCallByOpponent() &&
        g.auctionCharC != kNoLevel && tricks >= 10) {
        c.strain = c.longestStrain;
        g.bidDecidedFlag = 1;
        return Resume::NextGroup;
    }
    // (iii) The cheapest rebid, or a jump to three over their one-level double.
    g.newBidLevel = '1';
    if (g.callLevel == '1' && ourBidIsOwn(c) && c.longestSuitLength >= 6 && g.callBidder == kDoubledMark &&
        tricks >= 10 && !(g.bidderPoints == 16 && doubletonAgainstNotrump())) {
        g.newBidLevel = '3';
        setOurJumpBid();
    }
    return Resume::NextGroup;
}

// 6. One-level rules behind a passed partner; the raises in competition then start at their
// jump raise.
void oneLevelRules(SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    c.raisesFromJumpRaise = true;
    const bool cAway = g.auctionCharC != partnerLetter() && g.auctionCharC != kNoLevel;
    const bool opponentsActive = theirSeatMark() != kUnset && theirSideBidFlag();
    // a. Spades with the king second over their one-level suit, both opponents passed hands.
    if (g.callStrain < kSpadeLetter && lengthOf(kSpadeLetter) >= 4 && cardOf(kSpadeLetter, 2) == kKing &&
        ourBidIsOwn(c) && g.callBidder != kDoubledMark && partnerIsPassedHand() && cAway &&
        g.auctionCharC != g.actingLetter && opponentsActive && g.bidderPoints >= 14 &&
        isMinorLetter(c.ourBidStrain) && lhoIsPassedHand() && rhoIsPassedHand()) {
        c.choose(kSpadeLetter);
        return;
    }
    // b. Over their double, a lower five-card or good four-card suit with thirteen.
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    if (g.callBidder == kDoubledMark && partnerIsPassedHand() && cAway && opponentsActive &&
        g.bidderHcp >= 13 && unbid != kNoStrain && unbid < c.ourBidStrain && unbid != c.theirCallStrain) {
        cheapestBid(c, unbid);
    }
}

// 9b. Partner's raise doubled for take-out: redouble short in our minor.
Resume overTheirDouble(SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (isMinorLetter(c.ourBidStrain) && ourSeatMark() == partnerLetter() && g.callLevel < '3' &&
        theirSideBidFlag() && theirStage() == 1 && g.auctionCharC != kNoLevel &&
        lengthInOurLastBidSuit() < 2 && theirConvention("myNegDblF")) {
        recordDoubleOrRedouble();
        finishCallBookkeeping();
        recordContractAsSideBid();
        c.callMade = 1;
        return Resume::CallMade;
    }
    c.noBid();
    return Resume::NextGroup;
}

}  // namespace

SecondCallResume openerRebidAfterPartnersPass(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (!c.open() || !theirSideBidFlag() || !ourLastCallIsPass(c) || g.auctionCharC == kNoLevel ||
        g.auctionCharC == partnerLetter()) {
        return Resume::NextGroup;
    }
    // Our bid at the three level or higher said it all.
    if (isLevelChar(c.ourBidLevel) && c.ourBidLevel >= '3') {
        c.noBid();
        return Resume::NextGroup;
    }

    // 1. Four of a long suit over their bid in our suit, by the seat carrying our mark.
    if (!g.levelAdvanced && c.longestSuitLength >= 7 && c.ourBidStrain == c.theirBidStrain &&
        ourSeatMark() == g.actingLetter && losingTrickCount() < 7) {
        c.choose('4', c.longestStrain);
        return Resume::NextGroup;
    }
    // 2. A new five-card suit beside a six-card one.
    const char unnamed = chooseUnbidSuit();
    if (c.longestSuitLength == 6 && ourBidIsOwn(c) && g.callLevel < '3' && unnamed != kNoStrain &&
        !theirSideFlagFBit()) {
        cheapestBid(c, unnamed);
        return Resume::NextGroup;
    }
    // 3. The weak-two opener passes when the opponents opened at the two level.
    const bool benjaminDiamonds = ourConvention("myBenjF") && c.ourBidStrain == kDiamondLetter;
    if (ourConvention("myTwoWeakBidF") && ourBidIsOwn(c) && c.ourBidLevel == '2' && partnerIsPassedHand() &&
        c.ourBidStrain != kClubLetter && c.ourBidStrain != kNotrumpLetter && theirSideFlagFBit() &&
        !benjaminDiamonds) {
        c.noBid();
        return Resume::NextGroup;
    }
    // 4. A passed hand's seven-card suit after partner's weak two.
    if (g.callLevel < '3' && theirSideFlagFBit() && ourSeatMark() == kUnset && ourConvention("myTwoWeakBidF") &&
        c.ourBidStrain != kClubLetter && partnerMadeOurBid(c) && isPassedHand() && c.longestSuitLength >= 7 &&
        longSuitTricks(c) >= 10 && !benjaminDiamonds) {
        c.choose(c.longestStrain);
        return Resume::NextGroup;
    }
    // 5. Rebid of our suit.
    if (rebidsOwnSuit(c)) return rebidOfOurSuit(c);
    // 6. One-level rules; the group ends after them.
    if (g.callLevel == '1') {
        oneLevelRules(c);
        return Resume::NextGroup;
    }
    // 7. A minimum opener passes behind a passed partner.
    if (ourBidIsOwn(c) && partnerIsPassedHand() && g.auctionCharC != kNoLevel &&
        (theirSeatMark() != kUnset || theirSideBidFlag()) && g.bidderPoints < 16) {
        c.noBid();
        return Resume::NextGroup;
    }
    // 8. A side suit headed by an honour: a jump shift with nineteen, else only at the one level.
    const char side = firstSideSuitWithHonour();
    if (side != kNoStrain && g.callLevel <= '2' && ourBidIsOwn(c)) {
        if (g.bidderPoints < 19) {
            if (g.callLevel == '1') {
                c.choose(side);
            } else {
                c.noBid();
            }
            return Resume::NextGroup;
        }
        c.choose(levelUp(g.callLevel, side <= g.callStrain ? 2 : 1), side);
        setJumpShift(side);
        return Resume::NextGroup;
    }
    // 9a. A weak hand's own long suit at the one level.
    if (c.longestSuitLength >= 5 && g.bidderHcp < 5 && c.longestStrain != c.ourBidStrain && g.callLevel == '1') {
        cheapestBid(c, c.longestStrain);
        return Resume::NextGroup;
    }
    // 9b. Over their double: the redouble, or a pass.
    if (g.callBidder == kDoubledMark) return overTheirDouble(c);
    // 9c. Partner's raise with four trumps and ten points in a long competition: raise now.
    if (ourSeatMark() == partnerLetter() &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < c.ourBidStrain)) &&
        lengthInOurLastBidSuit() >= 4 && g.combinedPoints >= 10 && theirStage() >= 3) {
        c.choose('1', c.ourBidStrain);
        raiseOurHighestSuitBid(c.ourBidStrain);
        makeCall(c.strain);
        c.callMade = 1;
        return Resume::CallMade;
    }
    // 9d. 2NT with their suit stopped and the notrump rebid's high cards; else a pass.
    if (g.callBidder == g.actingLetter || g.callLevel != '1' || !theirSideBidFlag() || theirStage() < 2) {
        c.noBid();
        return Resume::NextGroup;
    }
    if (checkTheirTransferOrBrozel(false) && !hasVoid() && notrumpRebidHighCards()) {
        c.choose('2', kNotrumpLetter);
    } else {
        c.noBid();
    }
    return Resume::NextGroup;
}
