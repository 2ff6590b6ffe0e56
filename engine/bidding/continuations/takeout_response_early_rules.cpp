// The early rules of the take-out and competitive responses: passes of a hand with nothing to
// add, the penalty double of a high contract, and bids of a long suit or a good unbid suit.

#include "engine/bidding/continuations/takeout_response_context.h"
#include "engine/bidding/continuations/takeout_response_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"

namespace {

// Rules A1 to A4: passes and the penalty double.
bool earlyPassesAndDouble(TakeoutResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool selfMark = takeoutSelfMark();
    // A1. Partner's 1NT over our conventional call, with no long suit and at most 15 points.
    if (c.longLength <= 5 && selfMark && c.callStrain == kNotrumpLetter && c.callLevel == '1' &&
        g.bidderPoints <= 15) {
        c.pass();
        return true;
    }
    // A2. The penalty double of their three-level bid over partner's call.
    if (!c.decidedOnEntry && g.bidderPoints >= 12 && !c.gameForcing && selfMark &&
        c.highSuit == kNoStrain && takeoutIsPartner(c.caller) && g.callLevel >= '3' &&
        (c.longLength < 6 || c.longSuit == 0) && checkTheirTransferOrBrozel(true) &&
        !takeoutIsPartner(g.callBidder) && lastOpponentBidByRho() && lhoIsPassedHand() &&
        equalTwoSuiterTopSuit() == '0') {
        c.penaltyDouble();
        return true;
    }
    // A3. Above the three level, or at it with no suit of ours and no jump shift by partner.
    if (!c.gameForcing && selfMark &&
        (g.callLevel > '3' ||
         (g.callLevel == '3' && c.highSuit == kNoStrain && !partnerMadeJumpShift()))) {
        c.pass();
        return true;
    }
    // A4. At the three level over their jump, their jump shift, or their bid of partner's
    // strain.
    const char jumpOvercaller = g.weakJumpOvercallLetter();
    const bool theirJumpShift = eitherOpponentMadeJumpShift() &&
                                (jumpOvercaller == kUnset || takeoutIsPartner(jumpOvercaller) ||
                                 takeoutIsActing(jumpOvercaller));
    if (!c.gameForcing && g.callLevel >= '3' &&
        (theirSideMadeJumpBid() || theirJumpShift || c.theirStrain == c.callStrain)) {
        c.pass();
        return true;
    }
    return false;
}

// Rules A5 to A8: partner's major, our highest suit, or a strong two-suiter's unbid suit.
bool earlySuitBids(TakeoutResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool selfMark = takeoutSelfMark();
    // A5. Support for partner's major with six cards in our own suit and a longer minor.
    if (c.bidSuitLength == 6 && g.callLevel <= '2' && c.longSuit >= 3 &&
        c.theirBidLevel != kUnset && !selfMark && c.callStrain >= kHeartLetter &&
        (c.callSuitLength > 3 || (c.callSuitLength == 3 && cardOf(c.callStrain, 1) >= kJack))) {
        c.bidNoted(c.callStrain);
        return true;
    }
    // A6. Our major again, with six cards, over partner's bid below game.
    if (c.theirBidStrain != kClubLetter && ourSideFlagF() == 1 && !isGameContract() &&
        takeoutIsPartner(g.callBidder) && c.highSuit >= kHeartLetter && c.longLength >= 6 &&
        g.combinedPoints >= 13) {
        c.bid(c.highSuit);
        return true;
    }
    // A7. Partner's three-level bid after our side's mark.
    if (ourSideFlagF() != 0 && g.callLevel >= '3' && takeoutIsPartner(g.callBidder) &&
        c.highSuit != kNoStrain) {
        c.pass();
        return true;
    }
    // A8. A strong two-suiter over our minor: the unbid major.
    if (c.highSuit <= kDiamondLetter && c.highSuit != kNoStrain && equalTwoSuiterTopSuit() != '0' &&
        g.combinedPoints >= 19 && !isGameContract() && takeoutIsPartner(g.callBidder) &&
        (c.theirStrain == kUnset || (theirSeatMark() != kUnset && c.theirBidLevel <= '2'))) {
        const char unbid = chooseUnbidSuit();
        if (unbid >= kHeartLetter) {
            c.bid(unbid);
            return true;
        }
    }
    return false;
}

// Rules A9 to A12: notrump at the one level, our own suit again, our long suit.
bool earlyOwnSuitBids(TakeoutResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool selfMark = takeoutSelfMark();
    // A9. Notrump with a good side suit above ours, the opponents silent.
    if (g.callLevel == '1' && c.theirStrain == kUnset && !holdsThreeInOurLastCallMajor()) {
        const char side = firstSideSuitWithHonour();
        if (side != kNoStrain && side > c.bidStrain &&
            (c.callLevel != '1' || c.callStrain >= side)) {
            c.bid(kNotrumpLetter);
            return true;
        }
    }
    // A10. Our suit again: six cards over their bid, or a good minor or major.
    const std::int32_t bidIndex = strainIndex(c.bidStrain);
    if ((c.bidSuitLength >= 6 && !selfMark && c.theirBidLevel != kUnset) ||
        (bidIndex >= 3 && !holdsThreeInOurLastCallMajor() && cardOf(c.bidStrain, 3) == kQueen) ||
        ((bidIndex == 1 || bidIndex == 2) && cardOf(c.bidStrain, 3) == kQueen &&
         cardOf(c.bidStrain, 5) != kNoCard)) {
        c.bid(c.bidStrain);
        return true;
    }
    // A11. A six-card suit of our own beside the five cards bid.
    if (c.callSuitLength <= 3 && c.highSuit == kNoStrain && c.longLength == 6 &&
        c.bidSuitLength == 5 && c.longSuit != bidIndex && selfMark) {
        c.bid(c.longStrain);
        return true;
    }
    // A12. A strong hand with six cards in our suit, short in partner's major.
    if (g.bidderPoints >= 15 && c.bidSuitLength >= 6 && g.callLevel <= '2' && c.longSuit >= 3 &&
        selfMark && c.theirBidLevel != kUnset && c.callStrain >= kHeartLetter &&
        c.callSuitLength <= 1) {
        c.bid(c.bidStrain);
        return true;
    }
    return false;
}

}  // namespace

bool takeoutEarlyRules(TakeoutResponseContext& c) {
    return earlyPassesAndDouble(c) || earlySuitBids(c) || earlyOwnSuitBids(c);
}
