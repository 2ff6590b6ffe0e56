// The support rules at game level when our side's last call was in the opponents' suit, or our
// side entered the auction over their opening: slam, the return to a suit after our cue bid,
// the double of their game, or a pass.

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/rebid_support/support_rules_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// J2 to J6: we cue-bid their suit and partner bid on.
void afterOurCueBid(SupportRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    const Rank lastTop = c.lastCallCard(1);
    // J2. Slam values with partner's suit: Blackwood at once.
    if ((c.lastSuitLength >= 5 || (c.lastSuitLength == 4 && isMajorLetter(c.lastStrain))) &&
        lastTop >= kTen && g.combinedPoints >= 25 && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(c.lastStrain);
        c.askForAcesNow();
        return;
    }
    // J3. Partner named a strain: our long major over partner's minor, or pass with support.
    if (isStrainChar(c.lastStrain)) {
        if (lastTop >= kTen && c.lastSuitLength <= 5 && isMinorLetter(c.lastStrain) &&
            c.longLength >= 6 && isMajorLetter(c.longStrain) &&
            c.longLength + playingTricksLongSuit() >= 10 && g.callLevel <= '5') {
            c.choose(c.longStrain);
            return;
        }
        if (lastTop >= kTen && (c.lastSuitLength >= 4 ||
                                (c.lastSuitLength >= 3 && (isMajorLetter(c.lastStrain) ||
                                                           c.lastStrain == kNotrumpLetter)))) {
            c.pass();
            return;
        }
    }
    // J4. Partner's notrump, a void in their suit and every suit stopped: our long minor.
    if (c.lastStrain == kNotrumpLetter && isMinorLetter(c.longStrain) && c.longLength <= 6 &&
        voidInSuit(c.theirStrain) && c.kind == 3 && c.count == 3) {
        if (c.lastLevel == '3' && g.callLevel == '3') {
            c.pass();
        } else {
            c.bid('1', c.longStrain);
        }
        return;
    }
    // J5. No long suit: a side suit over their doubled high bid, else pass.
    if (c.longSuit == 0) {
        const char sideSuit = firstSideSuitWithHonour();
        if (c.bidder == kDoubledMark && c.theirLevel >= '4' && c.savedCaller == kUnset &&
            c.theirStrain < kHeartLetter && c.lastSuitLength <= 1 && sideSuit != kNoStrain) {
            c.choose(sideSuit);
        } else {
            c.pass();
        }
        return;
    }
    // J6. Otherwise our long suit.
    c.bid('1', c.longStrain);
}

// J7 to J16: slams after our overcall, and the passes and doubles of their game.
bool overcallSlamsAndPasses(SupportRulesContext& c, char agreedAtMain, SupportRoute& route) {
    const AGlobal& g = sharedGlobal();
    const bool game = isGameContract();
    const bool weOvercalled = c.ourMark == c.self;
    // J7. Partner's game after our overcall, three aces and a void in their suit: on.
    if (c.lastStrain != c.theirSuit && weOvercalled && g.callBidder == c.partner &&
        g.callLevel <= '5' && g.bidderPoints >= 19 && aceCount() == 3 && game &&
        c.theirLevel == '3' && (agreedAtMain != kNoStrain || c.lastStrain == c.longStrain) &&
        voidInSuit(c.theirStrain)) {
        c.bid('1', c.lastStrain);
        return true;
    }
    // J8. Partner's game in our suit, shortness in theirs and the trump jack fourth: slam.
    if (g.levelAdvanced && weOvercalled && g.callLevel <= '5' && g.combinedPoints >= 23 &&
        aceCount() >= 2 && game && c.theirLevel == '3' && agreedAtMain == c.lastStrain &&
        theirHighestSuitBid() != kNoStrain &&
        (voidInSuit(c.theirStrain) || (singletonInSuit(c.theirStrain) && aceCount() >= 3)) &&
        cardOf(ourHighestSuitBid(), 4) == kJack) {
        c.bid('6', c.lastStrain);
        return true;
    }
    // J9. Partner's five-level bid after our overcall: small slam, or grand with control of
    // their suit.
    if (c.lastLevel == '5' && aceCount() >= 2 && c.theirLevel == '3' && c.savedCaller == kUnset &&
        g.overcallMark != kUnset && weOvercalled && g.callBidder == c.partner &&
        g.combinedPoints >= 19 && game && checkTheirTransferOrBrozel(true)) {
        if (voidInSuit(c.theirStrain) ||
            (atMostCards(2, c.theirSuit) && cardOf(c.theirSuit, 1) >= kKing)) {
            c.bid('7', c.agreed);
            setOurJumpBid();
        } else {
            c.bid('6', c.agreed);
        }
        return true;
    }
    // J10. Partner's game over our overcall (or ours over partner's): pass.
    if (c.lastStrain != c.theirSuit && game &&
        ((c.ourMark == c.partner && g.callBidder == c.self) ||
         (weOvercalled && g.callBidder == c.partner))) {
        c.pass();
        return true;
    }
    // J11. Their four-level raise over our five: partner's suit again with a long fit.
    if (agreedAtMain != kNoStrain && g.callLevel == '5' && g.levelAdvanced && c.savedLevel == '4' &&
        c.lastLevel == '5' && c.bidSuitLength >= 7 && g.combinedPoints >= 21 &&
        hasVoidOrSingleton() && !ourSideVulnerable()) {
        c.bid('1', c.lastStrain);
        return true;
    }
    // J12. Their suit bid over ours at the three level by the overcaller's side: our long suit.
    if (c.theirStrain == c.bidStrain && c.theirLevel == '3' && theirSeatMark() == kUnset &&
        isStrainChar(c.lastStrain)) {
        c.bidAndRaise('1', c.longStrain);
        return true;
    }
    // J13. Partner's overcall and pass of their game: double with 19 and their suit stopped.
    if (c.lastStrain == kNoStrain && c.ourMark == c.partner && game && c.theirLevel == '1' &&
        c.bidLevel > '2' && g.bidderHcp >= 19 && checkTheirTransferOrBrozel(true)) {
        route = c.doubleNow();
        return true;
    }
    // J14. Our agreed suit outbid above game: pass.
    if (agreedAtMain == c.lastStrain && c.ourMark != kUnset &&
        (g.callLevel > '4' || (g.callLevel == '4' && c.lastStrain < g.callStrain)) &&
        c.theirLevel != '2') {
        c.pass();
        return true;
    }
    // J15. Partner's double of their suit after ours: pass.
    if (c.lastStrain == c.theirSuit && c.lastCaller == kDoubledMark && partnerHasDoubled()) {
        c.pass();
        return true;
    }
    // J16. Our cue bid of their major at the four level with aces: small slam.
    if (isMajorLetter(agreedAtMain) && c.lastStrain == c.theirSuit &&
        c.lastStrain >= kHeartLetter && g.combinedPoints >= 16 && c.theirLevel == '4' &&
        g.overcallMark != kUnset && theirSeatMark() != kUnset && twoAcesOrOneWithKing()) {
        c.bid('6', c.agreed);
        return true;
    }
    return false;
}

// J19 to J25: after our overcall, their bid over partner's call; otherwise pass.
void overcallCompetition(SupportRulesContext& c, char agreedAtMain, SupportRoute& route) {
    const AGlobal& g = sharedGlobal();
    const bool game = isGameContract();
    const bool theirCall = g.callBidder != c.partner && g.callBidder != c.self;
    const bool theirUndoubled = theirCall && g.callBidder != kDoubledMark;
    const bool agreed = agreedAtMain != kNoStrain;
    const char ourTop = ourHighestSuitBid();
    const char theirTop = theirHighestSuitBid();
    // J19. After our overcall, their jump above game: double.
    if (theirCall && agreed && c.ourMark == c.self && c.lastLevel > '3' && g.callLevel > '4' &&
        ourSideFlagF() && !isTheirStrongTwoBid()) {
        route = c.doubleNow();
        return;
    }
    // J20. Partner's overcall, our pass: partner's six-card suit again below the five level,
    // or at five not vulnerable.
    if (theirCall && g.callStrain < c.agreed && c.ourMark == c.partner &&
        c.lastStrain == kNoStrain && g.callLevel <= '5' && lengthOf(ourTop) >= 6 &&
        (g.callLevel < '5' ||
         (g.bidderPoints >= 13 && !ourSideVulnerable() && !theirSideVulnerable()))) {
        c.bid('1', c.agreed);
        return;
    }
    // J21. Our six-card overcall and shortness in their suit: a good side suit or ours.
    if (g.combinedPoints >= 16 && theirUndoubled && agreed && c.ourMark == c.self &&
        g.callLevel <= '5' && lengthOf(ourTop) >= 6 && theirTop != kNoStrain &&
        atMostCards(1, theirTop)) {
        const char sideSuit = unbidSuitWithHonour();
        if (isSuitLetter(sideSuit) && cardOf(sideSuit, 3) == kQueen) {
            c.bid('1', sideSuit);
        } else {
            c.bid('1', c.agreed);
        }
        return;
    }
    // J22. Partner's two-level overcall and their game: double with two of their cards.
    if (g.bidderHcp >= 10 && theirUndoubled && c.bidLevel == '2' && c.bidStrain < c.theirStrain &&
        agreed && c.ourMark == c.partner && g.callLevel <= '5' && lengthOf(ourTop) <= 4 &&
        theirTop != kNoStrain && lengthOf(theirTop) >= 2 && game) {
        route = c.doubleNow();
        return;
    }
    // J23. Our six-card overcall against their game, not vulnerable: our suit.
    if (g.combinedPoints >= 16 && theirUndoubled && c.bidLevel == '1' && agreed &&
        c.ourMark == c.self && g.callLevel <= '4' && theirTop != kNoStrain &&
        lengthOf(ourTop) >= 6 && atMostCards(2, theirTop) && game && !ourSideVulnerable()) {
        c.choose(c.agreed);
        return;
    }
    // J24. Their jump to game over partner's suit, not vulnerable: raise partner.
    if (!g.levelBasic && c.lastStrain != kNoStrain && g.callStrain < c.lastStrain &&
        g.combinedPoints >= 16 && theirUndoubled && !agreed && c.ourMark == c.self &&
        g.callLevel <= '4' && c.lastSuitLength >= 3 && theirTop != kNoStrain &&
        atMostCards(3, theirTop) && game && !ourSideVulnerable() && theirSideMadeJumpBid()) {
        c.chooseAndRaise(c.lastStrain);
        return;
    }
    // J25. Partner's three-level raise of our major over their bid: game; otherwise pass.
    if (g.combinedPoints >= 18 && c.lastSuitLength >= 5 && isMajorLetter(agreedAtMain) &&
        c.ourMark == c.self && c.lastLevel == '3' && g.callBidder != c.partner &&
        g.callBidder != kDoubledMark &&
        (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < c.agreed)) &&
        theirTop != kNoStrain && atMostCards(2, theirTop)) {
        c.bid('4', c.agreed);
        return;
    }
    c.pass();
}

// J27 to J30: our cue bid of their suit stands or was outbid by partner's side.
void cueBidStands(SupportRulesContext& c, char agreedAtMain) {
    const AGlobal& g = sharedGlobal();
    const bool game = isGameContract();
    const bool slamPoints =
        g.combinedPoints >= 22 || (g.combinedPoints >= 18 && hasVoidOrSingleton());
    const bool theirUndoubled =
        g.callBidder != c.partner && g.callBidder != c.self && g.callBidder != kDoubledMark;
    const char unbidFour = unbidSuitFiveOrGoodFourExcept();
    // J27. A major agreed and slam values: Blackwood.
    if (isMajorLetter(agreedAtMain) && aceCount() >= 2 && slamPoints && !slamAskUnsafe()) {
        c.askForAces();
        return;
    }
    // J28. A suit agreed below game: a cue bid.
    if (agreedAtMain != kUnset && g.callLevel <= '4' && aceCount() >= 2 && slamPoints &&
        !slamAskUnsafe()) {
        c.cueBid();
        return;
    }
    // J29. Pass above slam level after our overcall, after their cue bid with our controls
    // unshown, with no fit and no aces, or with a minimum in partner's suit.
    if ((c.self == g.overcallMark && g.callBidder != c.partner && g.callLevel >= '6') ||
        (theirUndoubled && theirCueBidMade() &&
         (suitControlFlagByLetter(c.longStrain) || suitControlFlagByLetter(unbidFour))) ||
        (theirUndoubled && agreedAtMain == kNoStrain && c.longSuit >= 1 &&
         c.longStrain < g.callStrain && game && aceCount() <= 1) ||
        (agreedAtMain == c.lastStrain && theirUndoubled && c.longStrain == c.lastStrain && game &&
         g.combinedPoints <= 15)) {
        c.pass();
        return;
    }
    // J30. Both jump shifts and a strong major fit: small slam; otherwise our long suit, a
    // good unbid suit, or our last bid's suit.
    if (g.callBidder == c.partner && g.callLevel <= '5' && isMajorLetter(c.agreed) &&
        partnerMadeJumpShift() && losingTrickCount() <= 12 && madeJumpShift() && aceCount() >= 2 &&
        headedByAceOrKingOrVoid(c.theirSuit) && atMostCards(2, c.theirSuit) && ourSideFlagF() &&
        !isTheirStrongTwoBid()) {
        c.bid('6', c.agreed);
    } else if (c.longSuit >= 1) {
        c.choose(c.longStrain);
    } else {
        c.choose(unbidFour != kNoStrain ? unbidFour : c.bidStrain);
    }
}

}  // namespace

// J1 to J30.
SupportRoute cueBidAndOvercallGameRules(SupportRulesContext& c, char agreedAtMain) {
    const AGlobal& g = sharedGlobal();
    SupportRoute route = SupportRoute::SlamEntries;
    // J1. At the Advanced level with no bid of ours: partner's suit with shortness and 19.
    if (g.levelAdvanced && c.bidStrain == kUnset && c.lastSuitLength >= 4 &&
        g.combinedPoints >= 19 && hasVoidOrSingleton()) {
        c.bidAndRaise('1', c.lastStrain);
        return route;
    }
    if (c.bidStrain == c.theirStrain && c.ourMark == c.self && g.callBidder == c.partner) {
        afterOurCueBid(c);
        return route;
    }
    if (overcallSlamsAndPasses(c, agreedAtMain, route)) return route;
    // J17, J18. Partner's limit raise after our cue bid of their major.
    const bool partnerOutbid = c.lastLevel < g.callLevel && g.callBidder != c.lastCaller;
    if (isMajorLetter(agreedAtMain) && c.lastStrain == c.theirSuit &&
        c.lastStrain >= kHeartLetter && !partnerOutbid && ourConvention("myLmtRF")) {
        const char unbidFour = unbidSuitFiveOrGoodFourExcept();
        if (g.levelAdvanced && g.combinedPoints >= 18 && g.callStrain < c.agreed &&
            g.callBidder == c.partner && c.theirLevel < c.lastLevel && c.savedCaller == kUnset &&
            voidInSuit(c.theirStrain) && unbidFour != kNoStrain && unbidFour < c.bidStrain) {
            c.choose(unbidFour);
        } else if (g.combinedPoints >= 16 ||
                   (g.callStrain < c.agreed && g.callBidder != c.partner)) {
            c.choose(c.agreed);
        } else {
            c.pass();
        }
        return route;
    }
    if (c.lastStrain != c.theirSuit ||
        (g.callLevel >= c.lastLevel && g.callBidder != c.lastCaller)) {
        // J26. After our jump overcall, their bid below our suit: our suit again.
        if (g.callBidder != c.partner && g.callBidder != c.self && agreedAtMain != kNoStrain &&
            c.ourMark == c.self && ourSideMadeJumpBid() && g.callLevel <= '4' &&
            g.callStrain < c.agreed) {
            c.bid('1', c.agreed);
            return route;
        }
        overcallCompetition(c, agreedAtMain, route);
        return route;
    }
    cueBidStands(c, agreedAtMain);
    return route;
}
