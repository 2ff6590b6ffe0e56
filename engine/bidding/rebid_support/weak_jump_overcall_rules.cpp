// The support rules after an opponent's weak jump overcall, when the acting hand holds a long
// suit and the values to compete: Blackwood, game or a cue bid with a fit, our long suit,
// partner's suit, notrump, a penalty double, or a pass.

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
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"

namespace {

// The hand is a two-suiter.
bool twoSuited(const SupportRulesContext& c) {
    return c.twinSuit != '0' || twoSuiterBidSuit() != '0';
}

// A choice that ends the block also clears the agreed suit.
void chooseAndEnd(SupportRulesContext& c, char bidStrain) {
    c.choose(bidStrain);
    c.agreed = kNoStrain;
}

// The long suit carries the bid: six cards with the ten fourth, seven cards, or a strong hand
// short in partner's suit with LHO passed.
bool longSuitTest(const SupportRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    return (c.longLength == 6 && c.longCard(4) >= kTen) || c.longLength >= 7 ||
           (g.bidderPoints >= 16 && g.callStrain < c.longStrain && lhoIsPassedHand() &&
            c.lastSuitLength <= 2);
}

// W1 to W6: Blackwood, game or a cue bid with a fit; partner's minor; our suit; notrump.
bool fitAndLongSuitRules(SupportRulesContext& c, SupportRoute& route) {
    AGlobal& g = sharedGlobal();
    // W1. A seven-card suit with the queen third: Blackwood at once.
    if (c.longCard(3) == kQueen && c.longLength >= 7 && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(c.bidStrain);
        c.askForAces();
        route = c.bidNow();
        return true;
    }
    // W2. A fit, aces and shortness in their suit: game, Blackwood or a cue bid at once.
    if (c.agreed != kNoStrain && !g.levelBasic && g.callLevel <= '4' && g.combinedPoints >= 18 &&
        (c.theirSuit == kUnset || voidInSuit(c.theirSuit) ||
         (singletonInSuit(c.theirSuit) && !singletonHonourNotAce())) &&
        twoAcesOrOneWithKing()) {
        if (c.theirSuit == kUnset || g.combinedPoints >= 19) {
            const char unbidFive = unbidFiveCardSuit();
            if (hasSingleton() && isMinorLetter(c.agreed) && aceCount() <= 2 &&
                theirHighestSuitBid() != kNoStrain && twoSuited(c) && isSuitLetter(unbidFive) &&
                cardOf(unbidFive, 1) <= kTen) {
                c.bid('5', c.agreed);
            } else if (hasSingleton()) {
                c.askForAces();
            } else {
                c.cueBid();
            }
        } else {
            c.bid(isMajorLetter(c.agreed) ? '4' : '5', c.agreed);
        }
        route = c.bidNow();
        return true;
    }
    // W3. Partner's long minor at the three level: raise it.
    if (c.lastStrain < kHeartLetter && c.lastLevel >= '3' && c.lastSuitLength >= 5 &&
        g.combinedPoints <= 19 && g.callLevel <= '4') {
        c.bidAndRaise('1', c.lastStrain);
        return true;
    }
    // W4. Partner's lower suit: our suit, at game with a long strong suit.
    if (c.lastStrain != kNoStrain && c.lastStrain < c.bidStrain && c.longCard(2) >= kJack) {
        const std::int32_t tricks = c.longLength + playingTricksLongSuit();
        char level = '1';
        if (c.longLength >= 7 && isMajorLetter(c.longStrain) && tricks >= 10) {
            level = g.callLevel <= '4' || g.callStrain >= c.longStrain ? '4' : '1';
        } else if (c.longLength >= 7 && isMinorLetter(c.longStrain) && tricks >= 11) {
            level = '5';
        }
        g.newBidLevel = level;
        chooseAndEnd(c, c.bidStrain);
        return true;
    }
    // W5. Partner's notrump and a six-card minor with the suits stopped: notrump.
    if (c.lastStrain == kNotrumpLetter && g.callLevel <= '3' && c.longLength == 6 &&
        (c.longSuit == 0 || isMinorLetter(c.longStrain)) && g.bidderPoints >= 12 &&
        (c.count == 4 || (c.count == 3 && !checkTheirTransferOrBrozel(false)))) {
        c.bid('1', kNotrumpLetter);
        return true;
    }
    // W6. Partner passed their three-level bid with our fit and 22: a cue bid.
    if (c.agreed != kNoStrain && g.callBidder == c.partner && g.combinedPoints >= 22 &&
        g.callLevel == '3' && aceCount() >= 2 &&
        (!ourConvention("myGerberF") || chooseCueBid() != kClubLetter)) {
        c.cueBid();
        return true;
    }
    return false;
}

// W7 to W9: no suit agreed.
bool noFitRules(SupportRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    const char unbidFour = unbidSuitFiveOrGoodFourExcept();
    const bool longTest = longSuitTest(c);
    // W7. A good unbid suit of our own with 19: that suit.
    if (g.combinedPoints >= 19 && unbidFour != kNoStrain &&
        (g.callLevel == '3' || (g.callLevel == '4' && g.callStrain < unbidFour)) && longTest &&
        cardOf(unbidFour, 2) >= kJack) {
        chooseAndEnd(c, unbidFour);
        return true;
    }
    // W8. A long minor and four of partner's major over their four-level bid: raise it, with
    // Blackwood on slam values.
    const bool partnersMajorAtFour = c.longLength <= 7 && isMinorLetter(c.longStrain) &&
                                     c.lastStrain >= kHeartLetter && g.callLevel == '4';
    if (g.callBidder != c.partner && g.callBidder != kDoubledMark && partnersMajorAtFour &&
        c.lastSuitLength >= 4) {
        c.chooseAndRaise(c.lastStrain);
        c.agreed = kNoStrain;
        if (g.combinedPoints >= 19 &&
            (aceCount() >= 2 || (aceCount() == 1 && c.kingInLastCallTopTwo())) &&
            !slamAskUnsafe()) {
            c.askForAces();
        }
        return true;
    }
    // W9. Otherwise our long suit when it carries the bid.
    if (longTest && !(g.callBidder == c.partner && partnersMajorAtFour && c.lastSuitLength >= 1)) {
        c.bid('1', c.longStrain);
        return true;
    }
    return false;
}

// W10 to W17: for any agreed suit.
void lastRules(SupportRulesContext& c, SupportRoute& route) {
    const AGlobal& g = sharedGlobal();
    const bool game = isGameContract();
    // W10. Partner's higher major with three cards: raise it.
    if (isMajorLetter(c.lastStrain) && c.bidStrain < c.lastStrain && c.longCard(2) >= kJack &&
        c.lastSuitLength >= 3) {
        c.bidAndRaise('1', c.lastStrain);
        return;
    }
    // W11. A fit and 15 above game: double.
    if (c.agreed != kNoStrain && g.bidderHcp >= 15 && g.callLevel > '4') {
        route = c.doubleNow();
        return;
    }
    // W12. A minimum short in partner's higher suit: our suit again.
    if (g.bidderHcp <= 15 && c.lastStrain != kNotrumpLetter && c.bidStrain < c.lastStrain &&
        g.callLevel <= '2' && c.longCard(2) >= kJack && c.lastSuitLength <= 2) {
        c.bid('1', c.bidStrain);
        return;
    }
    // W13. A two-suiter short in partner's suit: the good unbid suit.
    const char unbidHonour = unbidSuitWithHonour();
    if (c.lastSuitLength <= 1 && twoSuited(c) && unbidHonour != kNoStrain) {
        c.bid('1', unbidHonour);
        return;
    }
    // W14. Over their opening with 16: our suit, or notrump with their suit stopped.
    if (c.ourMark == kUnset && c.theirSuit != kUnset && g.bidderHcp >= 16 && g.callLevel <= '2' &&
        c.lastSuitLength <= 3) {
        if (c.lastStrain <= kDiamondLetter && c.bidStrain <= kDiamondLetter &&
            checkTheirTransferOrBrozel(true)) {
            chooseAndEnd(c, kNotrumpLetter);
        } else {
            chooseAndEnd(c, c.bidStrain);
        }
        return;
    }
    // W15. Partner's 2NT with an unbalanced hand: our long suit.
    if (c.lastStrain == kNotrumpLetter && c.longCard(3) >= kJack && c.lastLevel == '2' &&
        !isBalanced()) {
        chooseAndEnd(c, c.longStrain);
        return;
    }
    const bool theirOpeningStands = theirSeatMark() != kUnset && !game;
    // W16. Partner's cue bid of their suit, passed round: Blackwood or our suit.
    if (c.agreed != kNoStrain && (c.lastStrain == c.theirStrain || c.lastStrain == c.theirSuit) &&
        theirOpeningStands && g.callBidder == c.partner) {
        if (g.combinedPoints >= 17 &&
            (aceCount() >= 2 ||
             (aceCount() == 1 && holdsKingInOurHighestSuit() && c.agreed > kClubLetter)) &&
            !slamAskUnsafe()) {
            c.askForAces();
        } else {
            chooseAndEnd(c, c.agreed);
        }
        return;
    }
    // W17. Otherwise pass, unless our long suit plays well on its own.
    const bool misfit = c.agreed == kNoStrain && c.lastStrain != c.theirStrain &&
                        c.lastStrain != c.theirSuit && theirOpeningStands;
    const std::int32_t tricks = c.longLength + playingTricksLongSuit();
    if (misfit &&
        ((g.callBidder == c.partner && g.callLevel == '3' && g.bidderPoints >= 19 && tricks >= 9) ||
         (g.callBidder != c.partner && g.callBidder != kDoubledMark && g.callBidder != c.self &&
          g.callLevel == '2' && tricks >= 9 && voidInSuit(c.theirSuit)))) {
        chooseAndEnd(c, c.longStrain);
        return;
    }
    c.pass();
}

}  // namespace

// W1 to W17.
SupportRoute weakJumpOvercallRules(SupportRulesContext& c) {
    SupportRoute route = SupportRoute::SlamEntries;
    if (!c.open()) return route;
    if (fitAndLongSuitRules(c, route)) return route;
    if (c.agreed == kNoStrain && noFitRules(c)) return route;
    lastRules(c, route);
    return route;
}
