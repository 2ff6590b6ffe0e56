// The last block of the support rules: our side's last call was 2NT and no bid is chosen. An
// unbalanced hand looks for a new suit, a forcing notrump rebid, notrump again, a jump to game
// or a pass; a balanced hand raises our suit, cue-bids, makes a help-suit game try or bids
// notrump. A rule that acts ends the routine.

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/forcing_one_notrump_rule.h"
#include "engine/bidding/rebid_support/support_rules_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

bool modernTakeoutAnswers() {
    return ourConvention("myModernTkOutResponseF");
}
bool theirModernTakeoutAnswers() {
    return theirConvention("myModernTkOutResponseF");
}

// B1 to B10: the rules before our long suit is the default; true when one ended the routine.
bool firstUnbalancedRules(SupportRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const bool jumpShift = partnerMadeJumpShift();
    const std::int32_t points = g.bidderPoints;
    // B1. A very weak hand after our own 2NT as the overcaller's partner: nothing here.
    if (c.lastCaller == c.bidder && g.bidderHcp <= 5 && c.ourMark == c.partner) return true;
    // B2. A strong hand without a long suit: the forcing notrump rebid.
    if (c.longLength <= 5 && points >= 19 && forcingOneNotrumpRule(c.strain)) {
        c.decided = 1;
        c.cueMade = 1;
        return true;
    }
    // B3. After partner's jump shift, the suits stopped: notrump.
    if ((c.ourMark == c.self && c.bidLevel == '1' && points >= 13 && g.callLevel <= '3' &&
         jumpShift && c.longLength <= 6 && firstUnbidSuitWithStopper() != '0') ||
        (g.callLevel <= '3' && c.theirSuit != kUnset && jumpShift && c.longLength <= 6 &&
         c.bidStrain <= kDiamondLetter && points >= 15 && points <= 18)) {
        c.bid('1', kNotrumpLetter);
        return true;
    }
    // B4. After partner's jump shift over their bid: a good unbid suit, unless it is too weak
    // for our overcall.
    const char unbidFour = unbidSuitFiveOrGoodFourExcept();
    if (c.theirStrain != kUnset && g.callLevel <= '3' && jumpShift && c.longLength <= 6 &&
        unbidFour != kNoStrain &&
        !(c.ourMark == c.self && !hasVoid() &&
          ((g.bidderHcp <= 9 && isMajorLetter(unbidFour)) ||
           (g.callLevel == '3' && g.bidderHcp <= 11 && isMinorLetter(unbidFour))))) {
        c.bid('1', unbidFour);
        return true;
    }
    const bool minorOpening = c.bidStrain <= kDiamondLetter;
    // B5. Our minor and 15 with an unpassed partner: notrump.
    if (minorOpening && g.callLevel <= '3' && c.ourMark == kUnset && c.longLength <= 6 &&
        points >= 15 && !partnerIsPassedHand()) {
        c.bid('1', kNotrumpLetter);
        return true;
    }
    // B6. Our minor and 22: Gerber.
    if (minorOpening && g.callLevel == '2' && c.ourMark == kUnset && c.longLength <= 6 &&
        points >= 22 && !partnerIsPassedHand()) {
        suspendConventionSwitches();
        clearOurSideFlagC();
        c.askForAces();
        return true;
    }
    // B7. Our minor, no long suit and a minimum: pass.
    if (minorOpening && c.longLength <= 4 && !partnerIsPassedHand() && points <= 14) {
        c.pass();
        return true;
    }
    // B8. A weak hand after our overcall, or after partner's own 2NT passed round: pass.
    if ((c.longLength >= 5 && c.longLength <= 6 && g.callBidder != c.partner && g.bidderHcp <= 12 &&
         c.ourMark == c.self) ||
        (c.lastCaller == c.bidder && g.callLevel > '1' && g.callBidder == c.partner &&
         g.bidderHcp <= 9 && c.longLength <= 6)) {
        c.pass();
        return true;
    }
    // B9. No five-card suit: nothing here.
    if (c.longLength <= 4) return true;
    // B10. A decision pending with a weak long suit, uncontested: pass.
    if (g.bidDecidedFlag && !longestSuitSecondCardHigh() && !theirSideBidFlag()) {
        c.pass();
        return true;
    }
    return false;
}

// B11 to B20: our long suit at the cheapest level unless a rule names another call.
void longSuitRules(SupportRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t combined = g.combinedPoints;
    g.newBidLevel = '1';
    c.strain = c.longStrain;
    c.decided = 1;
    const bool minorLong = isMinorLetter(c.longStrain);
    // B11. A six-card minor headed by the ace over their opening after our overcall: notrump.
    if (g.levelAdvanced && g.callLevel <= '3' && points >= 14 && minorLong && c.longLength == 6 &&
        c.longCard(1) == kAce && (c.longCard(2) == kKing || c.longCard(2) == kQueen) &&
        c.ourMark == c.self && aceCount() >= 2 && checkTheirTransferOrBrozel(false)) {
        c.strain = kNotrumpLetter;
        return;
    }
    // B12. A good unbid suit over their bid.
    const char unbidHonour = unbidSuitWithHonour();
    if (g.callBidder != c.partner && combined >= 12 && unbidHonour != kNoStrain &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < unbidHonour)) &&
        !(c.agreed != kNoStrain && c.longStrain == c.bidStrain && combined <= 14 &&
          theirSideBidFlag() && modernTakeoutAnswers())) {
        c.strain = unbidHonour;
        return;
    }
    const std::int32_t tricks = c.longLength + playingTricksLongSuit();
    // B13. Over their notrump after our overcall: game in a long suit.
    if (c.longLength >= 6 && c.theirStrain == kNotrumpLetter && c.ourMark == c.self) {
        if (c.bidSuitLength >= 7 ||
            (combined >= 16 && isMajorLetter(c.longStrain) && tricks >= 10 && g.callLevel == '2')) {
            g.newBidLevel = '4';
        }
        return;
    }
    // B14. After our overcall without the long suit's strength: pass.
    if (c.bidSuitLength <= 6 && c.ourMark == c.self &&
        !(!theirModernTakeoutAnswers() && theirSideBidFlag())) {
        const bool weakSuit = c.longLength <= 5 || combined <= 14 || c.longCard(2) <= kTen;
        if ((g.auctionCharC == c.self && !madeJumpShift() && weakSuit) ||
            (g.auctionCharC != c.self && weakSuit)) {
            c.pass();
            return;
        }
    }
    // B15. Over their double at the Advanced level: game in a long major, or the three level.
    if (g.levelAdvanced && theirSideBidFlag()) {
        const std::int32_t losers = losingTrickCount();
        if ((combined >= 16 && losers <= 14 && isMajorLetter(c.longStrain) && c.longLength >= 6 &&
             hasVoidOrSingleton()) ||
            (combined >= 16 && losers <= 12 && !minorLong)) {
            g.newBidLevel = '4';
            return;
        }
        if (combined <= 15 && !theirModernTakeoutAnswers()) {
            g.newBidLevel = '3';
            return;
        }
    }
    // B16. Uncontested, five spades and four hearts with a minimum: hearts.
    if (c.theirStrain == kUnset && points <= 15 && c.longSuit == kSpades &&
        lengthOf(kSpadeLetter) >= 5 && lengthOf(kHeartLetter) >= 4) {
        c.strain = kHeartLetter;
        return;
    }
    // B17. A six-card suit with shortness: Blackwood, or game.
    if (g.levelAdvanced && c.longLength >= 6 && hasVoidOrSingleton()) {
        if (points >= 19 && aceCount() >= 1 && partnerMadeJumpShift() && !slamAskUnsafe()) {
            c.decided = 0;
            c.askForAces();
        } else if (minorLong && points >= 15) {
            g.newBidLevel = '5';
        } else if (minorLong && points <= 14 && g.callLevel <= '3') {
            c.strain = kNotrumpLetter;
        } else {
            g.newBidLevel = '4';
        }
        return;
    }
    // B18. Our minor, a modest hand without a fit: notrump.
    if (!g.bidDecidedFlag && g.callLevel <= '3' && points <= 18 && c.bidStrain <= kDiamondLetter &&
        (c.longLength == 5 || c.twinSuit != '0' ||
         (c.longLength == 6 && minorLong && !hasSingleton() && !hasVoid() &&
          lengthOf(kSpadeLetter) <= 3 && lengthOf(kHeartLetter) <= 3))) {
        c.strain = kNotrumpLetter;
        return;
    }
    // B19. Uncontested with 16: a good side suit.
    const char sideSuit = firstSideSuitWithHonour();
    if (combined >= 16 && c.theirSuit == kUnset && sideSuit != kNoStrain &&
        !(g.bidderHcp <= 14 && modernTakeoutAnswers() && g.auctionCharB == kUnset &&
          theirSideBidFlag())) {
        c.strain = sideSuit;
        return;
    }
    // B20. Otherwise our long suit; a long major at the two level marks the call decided.
    if (!g.bidDecidedFlag && g.callLevel == '2' && c.lastCaller == c.bidder && c.longLength >= 6 &&
        isMajorLetter(c.longStrain) && combined >= 6) {
        g.bidDecidedFlag = 1;
    }
}

// E9 and the diamond try beside it: a help-suit game try in a weak three-card minor, with
// the other minor stopped.
bool helpSuitGameTry(SupportRulesContext& c, char ourTop) {
    AGlobal& g = sharedGlobal();
    if (!(g.combinedPoints >= 15 && isMajorLetter(c.agreed) && lengthOf(ourTop) >= 5 &&
          cardOf(ourTop, 2) >= kJack && modernTakeoutAnswers() && ourConvention("myHelpSuitGF") &&
          g.callLevel == '2' && ourSlamAskState() == kUnset && c.theirStrain == kUnset &&
          theirSideBidFlag())) {
        return false;
    }
    for (const char minor : {kClubLetter, kDiamondLetter}) {
        const char other = minor == kClubLetter ? kDiamondLetter : kClubLetter;
        if (lengthOf(minor) == 3 && cardOf(minor, 1) <= kTen && suitStopper(strainIndex(other))) {
            c.bid('3', minor);
            raiseAlert(g.alertWkHelpB, kAlertWeakHelpSuit);
            return true;
        }
    }
    return false;
}

// E1 to E12: a balanced hand.
void balancedRules(SupportRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t combined = g.combinedPoints;
    const bool theyBid = theirSideBidFlag();
    // E1. Partner passed, our side's first call by us and a minimum: pass.
    if (ourSideFlagF() && g.auctionCharC == c.self && partnerIsPassedHand() && g.bidderHcp <= 13) {
        c.pass();
        return;
    }
    // E2. Over their double with a major agreed and no more than 18: our suit, at game with
    // the values over partner's two- or three-level bid.
    if (points <= 18 && isMajorLetter(c.agreed) && theyBid && !theirModernTakeoutAnswers()) {
        const bool game = combined > 14 &&
                          (g.callLevel == '2' || (g.callLevel == '3' && g.callStrain < c.agreed));
        c.bid(game ? '4' : '1', c.bidStrain);
        if (game) setOurJumpBid();
        return;
    }
    // E3. Over their double with 19: Blackwood with shortness or no ace, else a cue bid.
    if (points >= 19 && theyBid && !theirModernTakeoutAnswers()) {
        raiseOurHighestSuitBid(c.bidStrain);
        if (hasSingleton() || aceCount() == 0) {
            if (!slamAskUnsafe()) c.askForAces();
            return;
        }
        c.strain = chooseCueBid();
        if (!rhoPassedSinceMyBid() && c.strain < g.callStrain) {
            c.cueRefused = 1;
            c.pass();
        } else if (isMajorLetter(c.agreed) && c.strain == c.agreed) {
            g.newBidLevel = '1';
        }
        if (!c.cueRefused) {
            c.cueMade = 1;
            setSideCueBidMade();
        }
        c.decided = 1;
        return;
    }
    // E4. Partner a passed hand, our major over their double: game.
    if (partnerIsPassedHand() && isMajorLetter(c.bidStrain) && theyBid && combined >= 15) {
        c.bidAndRaise('4', c.bidStrain);
        return;
    }
    // E5. Uncontested with a passed partner, or both of us passed, and a minimum: pass.
    if ((c.bidder == c.partner && g.callBidder == c.partner && c.theirLevel > '1' &&
         isPassedHand() && c.theirSuit == kUnset && points <= 8 && !theyBid) ||
        (partnerIsPassedHand() && c.theirSuit == kUnset && points <= 14 && !theyBid)) {
        c.pass();
        return;
    }
    // E6. Our minor over their suit after partner's jump shift: 3NT.
    if (c.bidStrain <= kDiamondLetter && g.callLevel <= '3' && g.callBidder == c.partner &&
        c.theirSuit != kUnset && points >= 12 && partnerMadeJumpShift()) {
        c.bid('3', kNotrumpLetter);
        return;
    }
    // E7. Our minor over their suit with a minimum: pass.
    if (c.bidStrain <= kDiamondLetter && c.theirSuit != kUnset && points <= 13) {
        c.pass();
        return;
    }
    // E8. Modern takeout answers, a fit and a minimum: our suit.
    if (combined <= 14 && c.agreed != kNoStrain && modernTakeoutAnswers()) {
        c.bid('1', c.agreed);
        return;
    }
    const char ourTop = ourHighestSuitBid();
    if (helpSuitGameTry(c, ourTop)) return;
    // E10. A good five-card major agreed: game.
    if (combined >= 15 && isMajorLetter(c.agreed) && lengthOf(ourTop) >= 5 &&
        cardOf(ourTop, 2) >= kJack && modernTakeoutAnswers()) {
        c.bid('4', c.agreed);
        return;
    }
    // E11. Their suit unstopped over their bid: our suit.
    if (c.agreed != kNoStrain && g.callBidder != c.partner && g.callBidder != kDoubledMark &&
        g.callBidder != c.self && !checkTheirTransferOrBrozel(false) && modernTakeoutAnswers()) {
        c.bid('1', c.agreed);
        return;
    }
    // E12. Otherwise notrump: game, or 4NT with 18.
    c.bid(points >= 18 ? '4' : '3', kNotrumpLetter);
}

}  // namespace

bool longestSuitSecondCardHigh() {
    return workRank(longestSuit(), 2) >= kJack;
}

void afterOurTwoNotrump(SupportRulesContext& c) {
    if (c.decided || c.callMade || c.lastLevel != '2' || c.lastStrain != kNotrumpLetter) return;
    if (!c.passWanted && isBalanced()) {
        balancedRules(c);
        return;
    }
    if (firstUnbalancedRules(c)) return;
    longSuitRules(c);
}
