// Rules 44 to 52 of the competitive third call: Blackwood after their three-level bid in
// partner's suit, notrump after partner's notrump, the strong-two jump, game in our major, the
// cheapest raise of partner's suit at the four level, an unbid suit with a singleton honour, a
// long suit with the queen third, and the games in our long suit after partner's notrump.
#include <cstdint>

#include "engine/bidding/competitive_support/third_call_competitive_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"

namespace {

// The opponents' saved call A holds no level: they have made at most one bid.
bool noSavedCallOfTheirs(const CompetitiveThirdCall& c) {
    return c.savedLevel == kUnset;
}

// Rule 44: Blackwood with a long suit and a singleton after their three-level bid of partner's
// suit.
bool blackwoodOverTheirThreeLevelBid(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const std::int32_t needed = singletonHonourNotAce() ? 17 : 16;
    if (c.theirSuit == kUnset || c.noSuitOfOurs() || c.longLength <= 5 ||
        c.lastStrain != c.theirStrain || c.theirLevel != '3' || !hasSingleton() ||
        g.combinedPoints <= needed || !ourConvention("myBlackWoodF") ||
        !(aces >= 2 || (aces == 1 && c.agreed > kClubLetter && holdsKingInOurHighestSuit()))) {
        return false;
    }
    c.askForAces();
    return true;
}

// Rule 45: notrump over partner's one notrump with a balanced hand: three with 19 or more.
bool notrumpAfterPartnersNotrump(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (!rhoPassedSinceMyBid() || g.bidderHcp <= 15 || c.lastLevel != '1' ||
        c.lastStrain != kNotrumpLetter || !isBalanced()) {
        return false;
    }
    c.bid(g.callLevel <= '3' && g.bidderHcp > 18 ? '3' : '1', kNotrumpLetter);
    return true;
}

// Rule 46: playing strong twos, the jump in our long suit opposite a passed partner.
bool strongTwoJump(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    const bool minorLong = c.longSuit == kClubs || c.longSuit == kDiamonds;
    const bool majorLong = c.longSuit == kSpades || c.longSuit == kHearts;
    if (!ourConvention("myTwoStrongBidF") || g.bidderPoints <= 15 || g.bidderExtraPoints <= 7 ||
        !partnerIsPassedHand() || c.longSuit == 0 || c.longStrain != c.bidStrain ||
        c.bidSuitLength <= 5 || !noSavedCallOfTheirs(c) || c.theirSuit >= c.lastStrain ||
        !((minorLong && g.bidderPoints <= 21 && g.callLevel < '4') ||
          (majorLong && g.callLevel < '3'))) {
        return false;
    }
    g.newBidLevel = levelAboveCall(2);
    setOurJumpBid();
    c.choose(c.bidStrain);
    return true;
}

// Rule 47: game in our major with 19 high-card points.
bool gameInOurMajor(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (!noSavedCallOfTheirs(c) || g.bidderHcp <= 18 || !isMajorLetter(c.agreed) ||
        ourSideMadeJumpBid() || g.callLevel > '4') {
        return false;
    }
    c.bid('4', c.agreed);
    return true;
}

// Rule 48: partner's suit at the cheapest level over a four-level bid, with a fit.
bool cheapestRaiseOfPartner(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const bool fit =
        c.lastSuitLength >= 4 ||
        (c.lastSuitLength == 3 && isMajorLetter(c.lastStrain) && !ourConvention("myACOLF"));
    if (!noSavedCallOfTheirs(c) || !fit || g.combinedPoints < 19 || !c.noSuitOfOurs() ||
        ourSideMadeJumpBid() || !isSuitLetter(c.lastStrain) ||
        !(g.callLevel == '4' || (g.callLevel == '5' && g.callStrain < c.lastStrain))) {
        return false;
    }
    c.bid('1', c.lastStrain);
    raiseOurHighestSuitBid(c.lastStrain);
    return true;
}

// Rule 49: with a singleton honour and a minimum, an unbid suit above partner's one-level bid.
bool unbidSuitWithSingletonHonour(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    if (c.lastSuitLength > 2 || c.longLength > 6 || c.theirLevel != kUnset || g.bidderHcp > 14 ||
        !c.noSuitOfOurs() || g.callLevel != '1' || !singletonHonourNotAce() ||
        !isSuitLetter(unbid) || g.callStrain >= unbid) {
        return false;
    }
    c.choose(unbid);
    return true;
}

// Rule 50: a six-card suit with the queen third and shortness: the long suit, or an unbid suit
// above the current one-level bid.
bool longSuitWithQueenThird(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (c.lastSuitLength > 4 || c.longLength <= 5 || c.longCard(3) != kQueen ||
        g.combinedPoints <= 15 || g.bidderPoints > 18 || c.theirLevel != kUnset ||
        ourSideMadeJumpBid() || !c.noSuitOfOurs() || g.callLevel > '2' || !shortSomewhere()) {
        return false;
    }
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    if (g.callLevel == '1' && isSuitLetter(unbid) && g.callStrain < unbid) {
        c.choose(unbid);
    } else {
        c.choose(c.longStrain);
    }
    return true;
}

// Rule 51: four hearts after partner's notrump with our spades and five hearts beside them.
bool fourHeartsAfterPartnersNotrump(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (c.lastStrain != kNotrumpLetter || c.lastLevel != '1' || g.levelBasic ||
        !noSavedCallOfTheirs(c) || c.bidStrain != kSpadeLetter || g.combinedPoints <= 18 ||
        (twoSuiterBidSuit() == '0' && c.twinSuit == '0') ||
        firstOtherFiveCardSuit() != kHeartLetter) {
        return false;
    }
    c.bid('4', kHeartLetter);
    return true;
}

// Rule 52: game in our six-card suit after partner's one notrump.
bool gameInLongSuitAfterPartnersNotrump(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const bool majorGame =
        (c.longSuit == kSpades || c.longSuit == kHearts) && g.combinedPoints > 19;
    const bool minorGame =
        (c.longSuit == kClubs || c.longSuit == kDiamonds) && g.combinedPoints > 22;
    if (!noSavedCallOfTheirs(c) || c.lastLevel != '1' || c.lastStrain != kNotrumpLetter ||
        !(majorGame || minorGame) || ourSideMadeJumpBid() || !c.noSuitOfOurs() ||
        g.callLevel > '4' || c.bidSuitLength <= 5 || !isSuitLetter(c.bidStrain)) {
        return false;
    }
    c.bid(isMajorLetter(c.bidStrain) ? '4' : '5', c.bidStrain);
    return true;
}

}  // namespace

void competitiveLateRules(CompetitiveThirdCall& c) {
    // Rule 44: Blackwood after their three-level bid in partner's suit.
    if (blackwoodOverTheirThreeLevelBid(c)) return;
    // Rule 45: notrump after partner's notrump.
    if (notrumpAfterPartnersNotrump(c)) return;
    // Rule 46: the strong-two jump.
    if (strongTwoJump(c)) return;
    // Rule 47: game in our major.
    if (gameInOurMajor(c)) return;
    // Rule 48: the cheapest raise of partner.
    if (cheapestRaiseOfPartner(c)) return;
    // Rule 49: an unbid suit with a singleton honour.
    if (unbidSuitWithSingletonHonour(c)) return;
    // Rule 50: the long suit with the queen third.
    if (longSuitWithQueenThird(c)) return;
    // Rule 51: four hearts after partner's notrump.
    if (fourHeartsAfterPartnersNotrump(c)) return;
    // Rule 52: game in our long suit after partner's notrump.
    gameInLongSuitAfterPartnersNotrump(c);
}
