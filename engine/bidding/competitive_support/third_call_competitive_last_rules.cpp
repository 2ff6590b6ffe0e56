// Rules 54 to 58 of the competitive third call: the long suit again after partner's notrump,
// the unbalanced minimum after partner's one notrump, the cheapest notrump and the pass after
// their conventional interference, and the last rule: our major at game or at the cheapest
// level, partner's suit raised, or the strong rebids of our major.
#include <cstdint>

#include "engine/bidding/competitive_support/third_call_competitive_context.h"
#include "engine/bidding/continuations/inverted_minor_situation.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The opponents' saved call A holds no level: they have made at most one bid.
bool noSavedCallOfTheirs(const CompetitiveThirdCall& c) {
    return c.savedLevel == kUnset;
}

// Rule 54: the six-card suit again after partner's notrump, jumping when the opponents have
// bid once at most; with a void in their suit an unbid five-card suit instead.
bool longSuitAfterPartnersNotrump(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    if (c.longLength <= 5 || g.bidderPoints < 16 || ourSideMadeJumpBid() || !c.noSuitOfOurs() ||
        g.callLevel > '2' || c.lastStrain != kNotrumpLetter) {
        return false;
    }
    const char unbid = chooseUnbidSuit();
    if (hasVoid() && suitWithLength(0) == theirHighestSuitBid() && isSuitLetter(unbid)) {
        c.strain = unbid;
    } else {
        c.strain = c.longStrain;
        if (noSavedCallOfTheirs(c)) {
            setOurJumpBid();
            g.newBidLevel = levelAboveCall(2);
        } else {
            g.newBidLevel = '1';
        }
    }
    c.decided = 1;
    return true;
}

// Rule 55.2: with six cards of our suit, a good second suit, our suit again, or clubs over
// partner's notrump after our diamonds; with none of them rule 56 decides.
void sixCardSuitMinimum(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    const char second = bidSuitChoiceA();
    if (second == kNoStrain) {
        if (c.bidStrain == kDiamondLetter && g.callLevel == '1' && g.callBidder == c.partner &&
            g.callStrain == kNotrumpLetter && lengthOf(kClubLetter) >= 4 &&
            cardOf(kClubLetter, 1) >= kJack) {
            c.bid('1', kClubLetter);
            return;
        }
        if (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < c.bidStrain)) {
            c.bid('1', c.bidStrain);
        }
        return;
    }
    c.strain = second;
    if (g.combinedPoints < 19) {
        g.newBidLevel = '1';
    } else {
        g.newBidLevel = '3';
        setJumpShift(second);
    }
    c.specialCall = 1;
    c.decided = 1;
}

// Rule 55.3: with five cards of our suit at most, the take-out answer, or the pass where a new
// suit would overstate a minimum.
void takeoutAnswerMinimum(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    char t = c.strain;
    if (takeoutDoubleResponse(c.bidStrain, t) == 0) return;
    c.strain = t;
    c.decided = 1;
    const bool overNotrumpAboveOurs =
        rhoPassedSinceMyBid() && currentCallIs('1', kNotrumpLetter) && t > c.bidStrain;
    const bool belowTheirBid = g.callBidder != c.partner && g.callLevel > '1' && t < g.callStrain;
    if (theirSeatMark() != kUnset && g.bidderPoints < 16 &&
        (overNotrumpAboveOurs || belowTheirBid)) {
        c.passNow();
        return;
    }
    if (!noSavedCallOfTheirs(c) && g.callLevel == '2' && t < g.callStrain) {
        c.passNow();
        return;
    }
    if (!c.noFiveCardSuit && g.callLevel == '1' && t > c.bidStrain && ourConvention("myACOLF")) {
        c.bid('1', c.bidStrain);
        return;
    }
    if ((g.callLevel == '1' && t > c.bidStrain) ||
        (g.auctionCharB != kUnset && isMajorLetter(c.savedStrain) && theirSideBidFlag() &&
         t != otherMajorThanTheirStrain())) {
        c.passNow();
    }
}

// Rule 55: an unbalanced minimum after partner's one notrump.
void unbalancedMinimum(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (g.bidderPoints < 13 || g.bidderPoints > 15 || c.lastLevel != '1' ||
        c.lastStrain != kNotrumpLetter || notFive332() == 0 || notFour333() == 0 ||
        notFour432() == 0) {
        return;
    }
    // 55.1: the pass over their second bid at the three level.
    if (!noSavedCallOfTheirs(c) && g.callLevel > '2') {
        c.passNow();
        return;
    }
    // 55.2: six cards of our suit.
    if (c.bidSuitLength > 5) {
        sixCardSuitMinimum(c);
        return;
    }
    // 55.3: the take-out answer.
    takeoutAnswerMinimum(c);
}

// Their conventional call (a bid with no strain) has come between, before their saved call,
// and we play no uncontested inverted minor auction.
bool afterTheirConventionalCall(const CompetitiveThirdCall& c) {
    return !c.noSuitOfOurs() && theirSideBidFlag() && !c.noBidOfTheirs() &&
           c.theirStrain == kUnset && c.savedCaller == kUnset && !zelInvertedMinorApplies();
}

// Rule 56: the cheapest notrump with a balanced 17 after their conventional call.
bool cheapestNotrump(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel >= '3' || g.bidderHcp <= 16 || !afterTheirConventionalCall(c) ||
        !isBalanced()) {
        return false;
    }
    c.bid('1', kNotrumpLetter);
    return true;
}

// Rule 57: the pass after their conventional call opposite the passed left-hand opponent.
bool passAfterTheirInterference(CompetitiveThirdCall& c) {
    if (!lhoIsPassedHand() || sharedGlobal().combinedPoints > 18 ||
        !afterTheirConventionalCall(c)) {
        return false;
    }
    c.passNow();
    return true;
}

// Rule 58.1: partner's suit at the cheapest level after our three-level bid.
void cheapestRaiseOfPartner(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    const bool enough =
        g.combinedPoints >= 9 || (isMajorLetter(c.lastStrain) && g.combinedPoints > 5);
    if (isGameContract() || c.bidLevel <= '2' || c.lastSuitLength <= 0 || !enough ||
        ourSeatMark() != kUnset || c.bidStrain == kNotrumpLetter ||
        (theirSideBidFlag() && c.bidLevel != '3')) {
        return;
    }
    c.bid('1', c.lastStrain);
    raiseOurHighestSuitBid(c.lastStrain);
}

// Partner's suit holds the jack or better second, or six cards.
bool goodHoldingInPartnersSuit(const CompetitiveThirdCall& c) {
    return c.lastCallCard(2) >= kJack || c.lastSuitLength >= 6;
}

// Rule 58.2: the strong rebids of our major over their bid: game with a jump, a cue bid with a
// void in their suit, or six with the slam values.
void strongRebidOfOurMajor(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = theirHighestSuitBid() == kNoStrain ? '1' : '4';
    c.strain = c.agreed;
    c.decided = 1;
    const bool majorAgreed = isMajorLetter(c.agreed);
    // Game after partner's two-level bid opposite a passed hand.
    if (g.callLevel == '3' && majorAgreed && goodHoldingInPartnersSuit(c) && c.lastLevel == '2' &&
        partnerIsPassedHand()) {
        g.newBidLevel = '4';
        setOurJumpBid();
        return;
    }
    // Game in partner's suit with their suit short or stopped.
    const std::int32_t inTheirs = lengthOf(c.theirSuit);
    if (g.newBidLevel == '4' && goodHoldingInPartnersSuit(c) && c.lastLevel == '2' &&
        c.agreed == c.lastStrain && g.callLevel <= '2' &&
        (inTheirs < 3 || (inTheirs < 4 && checkTheirTransferOrBrozel(true)))) {
        setOurJumpBid();
        return;
    }
    // The cue bid with a void in their suit and the aces.
    const std::int32_t aces = aceCount();
    if (hasVoid() && suitWithLength(0) == c.theirSuit && c.lastLevel > '2' && c.longLength > 4 &&
        c.longStrain == c.lastStrain && c.longCard(2) >= kJack &&
        ((aces == 2 && c.agreed > kClubLetter) || aces >= 3)) {
        const char cue = chooseCueBid();
        if (isSuitLetter(cue)) {
            c.strain = cue;
            if (cue != c.agreed) setSideCueBidMade();
            return;
        }
    }
    // Game over their three-level bid, short in their suit.
    if (g.callLevel == '3' && g.callBidder != kDoubledMark && g.callBidder != g.actingLetter &&
        c.theirSuit != kUnset && inTheirs < 3 && majorAgreed) {
        g.newBidLevel = '4';
        setOurJumpBid();
        return;
    }
    // Six after partner's three-level bid of their suit, with the slam values.
    if (c.theirStrain == c.lastStrain && c.theirSuit != kUnset && g.levelAdvanced &&
        c.lastLevel == '3' && c.theirLevel < c.lastLevel && g.combinedPoints > 20 &&
        slamShapeAndHonours(c)) {
        g.newBidLevel = '6';
    }
}

// Rule 58: our major at game or cheapest over their bid; otherwise partner's suit raised or
// the strong rebids.
void lastRule(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const bool levelRoom = g.callLevel <= '3' || (g.callLevel == '4' && g.callStrain < c.agreed);
    if (g.callBidder != c.partner && g.actingLetter == ourSeatMark() && g.combinedPoints >= 18 &&
        !ourSideMadeJumpBid() && !theirSideMadeJumpBid() && isMajorLetter(c.agreed) && levelRoom) {
        const bool game = theirHighestSuitBid() != kNoStrain || g.combinedPoints > 18;
        c.bid(game ? '4' : '1', c.agreed);
        return;
    }
    // 58.1: partner's bid current, a minimum, no suit of ours, our jump, or no room.
    if (g.callBidder == c.partner || g.combinedPoints < 19 || c.noSuitOfOurs() ||
        ourSideMadeJumpBid() || !levelRoom) {
        cheapestRaiseOfPartner(c);
        return;
    }
    // 58.2: the strong rebids.
    strongRebidOfOurMajor(c);
}

}  // namespace

void competitiveLastRules(CompetitiveThirdCall& c) {
    // Rule 54: the long suit after partner's notrump.
    if (longSuitAfterPartnersNotrump(c)) return;
    // Rule 55: the unbalanced minimum after partner's one notrump.
    unbalancedMinimum(c);
    if (!c.open()) return;
    // Rule 56: the cheapest notrump.
    if (cheapestNotrump(c)) return;
    // Rule 57: the pass after their interference.
    if (passAfterTheirInterference(c)) return;
    // Rule 58: our major at game or cheapest.
    lastRule(c);
}
