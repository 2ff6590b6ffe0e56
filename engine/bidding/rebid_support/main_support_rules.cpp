// The main block of the support rules: a strong raise after the opponents' pre-empt, passes and
// doubles after our side's own overcall, the five-level raise of our minor, the five-level cue
// bid in their suit, slams in notrump and the limit-raise slam tries; once the current call is
// a game it goes on to the game-level rules.

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/rebid_support/support_rules_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/strong_opening.h"

namespace {

// M1 to M7: slam after their pre-empt; our side's overcall and their weak or strong twos.
bool overcallAndTwoBidRules(SupportRulesContext& c, char agreedAtMain, SupportRoute& route) {
    const AGlobal& g = sharedGlobal();
    const bool fourLevel = c.lastLevel == '4';
    // M1. All four aces and a major fit after their three-level pre-empt: small slam.
    if (c.bidLevel == '3' && c.theirLevel == '3' && theirHighBidUnmarked() &&
        g.combinedPoints >= 25 && c.lastStrain != c.theirSuit && g.callLevel < '6' && fourLevel &&
        c.agreed != kNoStrain && isMajorLetter(c.longStrain) && g.callBidder != kDoubledMark &&
        c.ourMark != kUnset && c.agreed == c.longStrain && atMostCards(1, c.theirSuit) &&
        aceCount() == 4 && theirHighestSuitBid() != kNoStrain) {
        c.bid('6', c.agreed);
        return true;
    }
    // M2. Partner's major game after our three-level bid: pass.
    if (c.lastStrain != c.theirSuit && c.bidLevel == '3' && fourLevel &&
        isMajorLetter(c.longStrain)) {
        c.pass();
        return true;
    }
    // M3, M4. Their weak two, our 2NT and partner's three-level suit: raise partner's major
    // with 16 to 18 and support, or 3NT with a balanced hand and long minor.
    const bool overTheirWeakTwo =
        g.callLevel <= '3' && c.lastStrain >= kHeartLetter && c.lastLevel == '3' &&
        c.theirStrain != kClubLetter && c.theirLevel == '2' && ourSideFlagF() &&
        c.bidStrain == kNotrumpLetter && g.bidderPoints >= 16 && g.bidderPoints <= 18;
    if (!ourConvention("myJTBF") && ourConvention("myTwoWeakBidF") && overTheirWeakTwo &&
        c.lastSuitLength >= 3 && c.lastCallCard(2) >= kJack && checkTheirTransferOrBrozel(true)) {
        c.bidAndRaise('1', c.lastStrain);
        return true;
    }
    if (c.lastStrain != kNotrumpLetter && theirConvention("myTwoWeakBidF") && overTheirWeakTwo &&
        isMinorLetter(c.longStrain) && isBalanced() && checkTheirTransferOrBrozel(true)) {
        c.bid('1', kNotrumpLetter);
        return true;
    }
    const bool lowAuction = c.theirLevel <= '2' && c.savedLevel <= '2' && c.bidLevel <= '2';
    // M5. Our own overcall, partner's major game over their low bid: double with 15.
    if (g.callBidder != c.partner && c.ourMark == c.self && g.bidderHcp >= 15 && fourLevel &&
        c.lastCaller == c.partner && c.lastStrain >= kHeartLetter && lowAuction) {
        route = c.doubleNow();
        return true;
    }
    // M6. Over their strong two: our major again with 16 and an unpassed partner.
    if (c.ourMark == c.self && fourLevel && isMajorLetter(agreedAtMain) && ourSideFlagF() &&
        isTheirStrongTwoBid() &&
        (g.callLevel < '5' || (g.callLevel == '5' && g.callStrain < c.agreed)) &&
        g.combinedPoints >= 16 && !partnerIsPassedHand()) {
        c.bid('1', c.agreed);
        return true;
    }
    // M7. Otherwise partner's major game after our overcall stands.
    if (c.ourMark == c.self && fourLevel && c.lastStrain >= kHeartLetter && lowAuction) {
        c.pass();
        return true;
    }
    return false;
}

// M8 to M10: after an opponent's weak jump overcall.
bool afterWeakJumpOvercall(SupportRulesContext& c, char agreedAtMain) {
    const AGlobal& g = sharedGlobal();
    const bool fourLevel = c.lastLevel == '4';
    const bool jumpByOpponent = c.weakJumpByOpponent();
    // M8. Slam values and aces: Blackwood.
    if (agreedAtMain != kNoStrain && fourLevel && c.lastStrain != c.theirSuit && jumpByOpponent &&
        (g.combinedPoints >= 22 ||
         (g.combinedPoints >= 19 && g.combinedPoints <= 21 && !singletonHonourNotAce())) &&
        (aceCount() >= 2 ||
         (aceCount() == 1 && agreedAtMain != kClubLetter && c.kingInLastCallTopTwo())) &&
        !slamAskUnsafe()) {
        c.askForAces();
        return true;
    }
    // M9. Partner's minor raised to game, or to slam with three aces and the ace of trumps.
    if (fourLevel && c.lastStrain < kHeartLetter && c.lastStrain != c.bidStrain &&
        c.lastStrain != c.theirSuit &&
        ((c.lastSuitLength == 3 && c.lastCallCard(1) >= kQueen && g.combinedPoints >= 19) ||
         (c.lastSuitLength >= 4 && g.combinedPoints >= 14)) &&
        jumpByOpponent) {
        const bool slam = g.bidderHcp >= 19 && aceCount() >= 3 && c.lastCallCard(1) == kAce &&
                          atMostCards(2, c.theirSuit);
        c.bidAndRaise(slam ? '6' : '5', c.lastStrain);
        return true;
    }
    // M10. Otherwise partner's four-level bid stands unless our side is strong. But partner's
    // bid below game in the auction our strong opening forces to game (partner's 4C over their
    // jump overcall of our strong 2C) is not passed: game is bid instead.
    if (c.lastStrain != c.theirSuit && fourLevel && jumpByOpponent && !ourSideFlagB()) {
        if (const auto forced = gameTheStrongOpeningForces()) {
            c.bid(forced->level, forced->strain);
            return true;
        }
        c.pass();
        return true;
    }
    return false;
}

// M11: shortness in their suit shown by a five-level cue bid, even with no suit agreed.
bool fiveLevelCueBid(SupportRulesContext& c, char agreedAtMain) {
    AGlobal& g = sharedGlobal();
    const char theirTop = theirHighestSuitBid();
    if (agreedAtMain == kNoStrain && c.lastStrain >= kHeartLetter && c.lastSuitLength >= 3 &&
        c.lastCallCard(2) >= kTen && theirTop != kNoStrain && theirTop < c.lastStrain &&
        c.lastLevel == '4' && g.combinedPoints >= 19 && voidOrSingletonIn(c.theirSuit) &&
        (!ourSideFlagF() ||
         (c.theirStrain != kClubLetter && c.theirLevel == '2' && c.bidStrain != kClubLetter))) {
        c.bid('5', c.theirSuit);
        c.cueMade = 1;
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return true;
    }
    return false;
}

// M12 to M14: other contested rules.
bool otherContestedRules(SupportRulesContext& c, char agreedAtMain) {
    const AGlobal& g = sharedGlobal();
    // M12. Our own overcall and a two-suiter headed by a minor: partner's major game stands.
    const char twoSuiter = twoSuiterBidSuit();
    if (isMajorLetter(agreedAtMain) && c.lastLevel == '4' && c.lastStrain >= kHeartLetter &&
        isMinorLetter(twoSuiter) && c.ourMark == c.self) {
        c.pass();
        return true;
    }
    // M13. Their weak two, our 2NT: game in our long minor with 16 to 18.
    if (theirConvention("myTwoWeakBidF") && c.lastStrain >= kHeartLetter && ourSideFlagF() &&
        c.theirStrain != kClubLetter && c.theirLevel == '2' && c.bidStrain == kNotrumpLetter &&
        (c.longStrain == kClubLetter ||
         (c.longStrain == kDiamondLetter && c.theirStrain != kDiamondLetter)) &&
        g.bidderPoints >= 16 && g.bidderPoints <= 18) {
        c.bid('5', c.longStrain);
        return true;
    }
    // M14. Without limit raises or Jacoby 2NT, partner's 3NT uncontested: a new suit as over a
    // takeout double (clubs left for the later rules).
    if (!ourConvention("myLmtRF") && c.theirStrain == kUnset && !ourConvention("myJacoby2NT") &&
        c.lastLevel == '3' && c.lastStrain == kNotrumpLetter && g.bidderPoints >= 16 &&
        c.longLength >= 5) {
        if (takeoutDoubleResponse(c.bidStrain, c.strain) && c.strain != kClubLetter) {
            c.decided = 1;
            return true;
        }
    }
    return false;
}

// M15, M16: with the current call already a game; then the game-level rules.
SupportRoute atGameLevel(SupportRulesContext& c, char agreedAtMain) {
    const AGlobal& g = sharedGlobal();
    const bool notOurOvercall = c.ourMark != c.self && c.ourMark != c.partner;
    // M15. A balanced strong hand with every suit stopped over partner's 3NT: slam in notrump.
    if (!g.levelAdvanced && g.bidderPoints >= 16 && c.lastStrain == kNotrumpLetter &&
        c.count >= 4 && c.theirSuit == kUnset && notOurOvercall && isBalanced()) {
        c.bid(g.bidderPoints >= 20 ? '7' : '6', kNotrumpLetter);
        return SupportRoute::SlamEntries;
    }
    // M16. Partner's strong 3NT after our limit raise in a major: Blackwood, a cue bid or game.
    if (ourConvention("myLmtRF") && !ourConvention("myJacoby2NT") && isMajorLetter(agreedAtMain) &&
        c.lastStrain == kNotrumpLetter && ourSideFlagB() && c.lastLevel == '3' && notOurOvercall &&
        isMajorLetter(c.bidStrain) && c.theirSuit == kUnset) {
        if (g.combinedPoints >= 19 && !slamAskUnsafe()) {
            c.askForAces();
        } else if (g.combinedPoints >= 16 || (g.combinedPoints == 15 && hasVoidOrSingleton())) {
            if (hasSingleton()) {
                c.askForAces();
            } else {
                c.cueBid();
            }
        } else {
            c.bid('1', c.agreed);
        }
        return SupportRoute::SlamEntries;
    }
    return gameLevelRules(c, agreedAtMain);
}

}  // namespace

// M1 to M16.
SupportRoute mainSupportRules(SupportRulesContext& c) {
    if (!c.open()) return SupportRoute::SlamEntries;
    const char agreedAtMain = c.agreed;
    SupportRoute route = SupportRoute::SlamEntries;
    if (overcallAndTwoBidRules(c, agreedAtMain, route)) return route;
    if (afterWeakJumpOvercall(c, agreedAtMain)) return route;
    if (fiveLevelCueBid(c, agreedAtMain)) return route;
    if (otherContestedRules(c, agreedAtMain)) return route;
    if (!isGameContract()) return route;
    return atGameLevel(c, agreedAtMain);
}
