// The fourth group of the first rules: a minimum passes partner's passed-hand limit raise; the
// support-double situations after our opening, partner's one-level answer and their
// competition, with the 2NT and jump rebids beside them; the maximal-overcall double when they
// compete in the suit below our major; and the rebids after partner's one of a minor when our
// side's last call was a pass.
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opener_rebid/rebid_over_response_in_competition.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/rebid_first_rules/first_rules_groups_a.h"
#include "engine/bidding/rebid_first_rules/first_rules_terms.h"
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
#include "engine/core/suit_finders.h"
#include "engine/core/two_suiter_other_suit.h"
#include "engine/core/valuation.h"

using namespace first_rules;

namespace {

// Playing tricks of the long suit plus its length.
std::int32_t tricksAndLength(const FirstRulesContext& c) {
    return playingTricksLongSuit() + c.longestLength;
}

// The current call was made by an opponent of ours (by letter: neither seat of our side nor
// a doubled mark).
bool callByThem() {
    const char bidder = sharedGlobal().callBidder;
    return !isOurSeat(bidder) && bidder != kDoubledMark;
}

// The support-double rules of the opener's rebid; true when they passed or made the call.
bool supportDoubleRules(FirstRulesContext& c) {
    rebidOverResponseInCompetition(c.decided, c.passWanted, c.callMade, c.strain);
    return c.passWanted || c.callMade;
}

// Rules 3 and 2's gate: the support-double situation (rules 4 to 8 apply).
bool supportDoubleSituation(const FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    return ourConvention("mySupportDbF") && c.ourHighestSuit == kNoStrain &&
           ourSeatMark() == kUnset && c.theirBidder != kUnset &&
           (g.callLevel < '2' || (g.callLevel == '3' && partnerMadeJumpShift()) ||
            (g.callLevel == '2' && g.callStrain < c.lastCallStrain)) &&
           isActing(c.ourBidCaller) && isPartner(c.lastCallCaller) &&
           c.lastCallStrain != kNotrumpLetter &&
           !(!lhoIsPassedHand() && theirHighestSuitBid() == kNoStrain) && !ourSideBidFlag() &&
           !theirSideBidFlag() && !(rhoIsPassedHand() && partnerIsPassedHand());
}

// Rules 4 to 8. Answers true when the routine ends here.
bool supportDoubleRulesGroup(FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool partnersMajor = strainIn(c.lastCallStrain, "hst");
    const bool voidInTheirs = suitWithLength(0) == c.theirStrain;
    const bool notTooLong = c.longestLength < 6 || isMajorLetter(c.longestStrain) ||
                            c.lastCallLength >= 4 || g.combinedPoints < 18;
    // 4. Four trumps and a short suit in theirs: the splinter, or its refusal.
    if (ourConvention("mySplinterF") && !ourConvention("myGerberF") && !theirSideFlagFBit() &&
        g.callLevel < '3' && c.lastCallLevel < '3' && partnersMajor && c.losers < 12 &&
        !ourSideBidFlag() && c.lastCallLength >= 4 && g.combinedPoints >= 19 &&
        c.theirLastStrain != kUnset &&
        (suitWithLength(0) == c.theirLastStrain ||
         (suitWithLength(1) == c.theirLastStrain && cardOf(c.theirLastStrain, 1) < kKing))) {
        chooseSplinterBid(c.decided, c.strain);
    } else if (partnersMajor && g.bidderHcp >= 18 && g.bidderHcp <= 19 && c.longestLength <= 6 &&
               isMinorLetter(c.longestStrain) && !isPartner(g.callBidder) &&
               g.callBidder != kDoubledMark && g.callLevel == '1' &&
               checkTheirTransferOrBrozel(true) && !hasVoid()) {
        // 5. 18 or 19 points, a long minor and their suit stopped: the jump to 2NT.
        c.bid('2', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
    } else if (partnersMajor && g.callLevel < '3' && (g.combinedPoints < 19 || !voidInTheirs) &&
               notTooLong && c.longestLength >= 5 && g.bidderHcp >= 16 &&
               cardOf(c.longestStrain, 3) == kQueen && c.lastCallLength <= 2 &&
               (c.longestStrain != kClubLetter || ourConvention("myACOLF"))) {
        // 6. A strong hand with a solid suit: the jump to three in it.
        c.bid('3', c.longestStrain);
        if (g.callLevel == '1' || g.callStrain < c.longestStrain) setOurJumpBid();
    } else if (partnersMajor && (g.combinedPoints < 19 || !voidInTheirs) && notTooLong &&
               (c.theirLevel != '2' || cardOf(c.theirLastStrain, 2) == kNoCard)) {
        // 7. The support double and the other rebids in competition.
        supportDoubleRules(c);
    }
    // 8. A six-card suit of our own in place of the pass.
    if (!c.decided && c.passWanted && c.longestLength >= 6 && c.lastCallLength <= 2 &&
        (g.callLevel == '1' ||
         (tricksAndLength(c) >= 9 && g.callLevel == '2' && g.callStrain < c.longestStrain &&
          !rhoPassedSinceMyBid() && cardOf(c.theirLastStrain, 3) == kNoCard)) &&
        (g.bidderHcp >= 13 || c.longestLength != 6 || rhoPassedSinceMyBid() ||
         !checkTheirJacobyTransfer(true))) {
        c.passWanted = 0;
        c.bid(c.longestStrain);
        if (g.alertConsultM) sharedGlobal().callAlertFlags[kAlertConsultManual] = 0;
    }
    return c.passWanted || c.callMade;
}

// Rule 9: they compete in the suit just below our major at the three level.
bool maximalOvercallPosition(const FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    const auto below = [&](char ours, char theirs) {
        return c.ourHighestSuit == ours && (theirHighestSuitBid() == theirs ||
                                            (c.theirLastStrain == theirs && lhoIsPassedHand() &&
                                             theirStage() == 1 && ourStage() >= 2));
    };
    return g.levelAdvanced && callByThem() && g.callLevel == '3' && g.combinedPoints < 19 &&
           ourSeatMark() == kUnset &&
           (below(kSpadeLetter, kHeartLetter) || below(kHeartLetter, kDiamondLetter));
}

// Rule 9 (9a to 9d). Answers true when the routine ends here; `toNextGroup` when the rules go
// on with the next group at once.
bool maximalOvercallDouble(FirstRulesContext& c, bool& toNextGroup) {
    AGlobal& g = sharedGlobal();
    // 9a. The game try: double.
    if ((g.bidderPoints >= 16 || (g.combinedPoints >= 17 && c.losers < 12)) &&
        doubleHere(c, false)) {
        alertIf(g.alertMaxOverCallDb, kAlertMaximalOvercallDouble);
        return true;
    }
    const bool theyBidASuit = theirHighestSuitBid() != kNoStrain;
    // 9b. A minimum after partner's simple raise or pass: pass (the rules go on).
    if (theyBidASuit && g.combinedPoints < 15 && strainIn(c.lastCallLevel, "20")) {
        c.pass();
        return false;
    }
    // 9c. No extra length: pass (the rules go on).
    if (theyBidASuit && g.combinedPoints < 17 && c.longestStrain == c.ourHighestSuit &&
        tricksAndLength(c) < 9) {
        c.pass();
        return false;
    }
    // 9d. Compete in our suit.
    c.bid(c.ourHighestSuit);
    toNextGroup = true;
    return false;
}

// Rule 10: a second support-double situation, partner's major over their overcall.
bool secondSupportDoubleSituation(const FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    return g.bidderHcp < 19 && c.lastCallLength == 3 && !theirSideFlagFBit() &&
           !isOurSeat(g.callBidder) && ourConvention("mySupportDbF") &&
           c.ourHighestSuit == kNoStrain && ourSeatMark() == kUnset && theirStage() < 4 &&
           c.theirBidder != kUnset &&
           (g.callLevel < '2' || (g.callLevel == '2' && g.callStrain < c.lastCallStrain)) &&
           isActing(c.ourBidCaller) && isPartner(c.lastCallCaller) &&
           isMajorLetter(c.lastCallStrain) && lhoIsPassedHand() && !ourSideBidFlag();
}

// Rules 11 to 18 apply: partner opened one of a minor and our last call was a pass.
bool afterPartnersMinorOpening(const FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    const char doubledBidder = g.doubledContract[kCallLetter];
    return ourConvention("mySupportDbF") && ourSeatMark() == kUnset && c.ourBidLevel == '1' &&
           isMinorLetter(c.ourBidStrain) && isPartner(c.ourBidCaller) &&
           c.lastCallStrain == kNoStrain && rhoIsPassedHand() && theirStage() < 4 &&
           (c.ourHighestSuit == kNoStrain || isMajorLetter(c.ourHighestSuit)) &&
           !isGameContract() &&
           !(g.callBidder == kDoubledMark && isSeatLetter(doubledBidder) &&
             !isOurSeat(doubledBidder) && rhoPassedSinceMyBid());
}

// The cue bid of their strain for a strong hand (18c).
void cueBidTheirStrain(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    c.strain = c.theirLastStrain;
    alertIf(g.alertConsultM, kAlertConsultManual);
    setOurSideFlagB();
}

// Rule 18c: our answer to partner's take-out double, given as `chosen`.
void answerPartnersDouble(FirstRulesContext& c, char chosen) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    c.strain = chosen;
    if (equalTwoSuiterTopSuit() == '0') {
        if (g.bidderHcp < 12 || !rhoPassedSinceMyBid() || !isBalanced() ||
            checkTheirTransferOrBrozel(false)) {
            if (chosen == c.ourBidStrain && c.theirLastStrain != kUnset) {
                if (g.bidderHcp < 12) {
                    raiseOurHighestSuitBid(chosen);
                } else {
                    cueBidTheirStrain(c);
                }
            }
            if (g.callLevel == '1' && !isActing(c.ourBidCaller) && c.strain == c.ourBidStrain &&
                g.bidderHcp >= 10) {
                g.newBidLevel = '3';
                setOurJumpBid();
            }
        } else {
            cueBidTheirStrain(c);
        }
    } else {
        c.strain = otherFourCardSuitOfTwoSuiter();
        if (g.bidderHcp >= 16 && g.callLevel == '1') {
            g.newBidLevel = c.strain < ourSavedCallA(kCallStrain) ? '3' : '2';
            setJumpShift(c.strain);
        }
    }
    c.decided = 1;
    if (g.callLevel == '2' && isPartner(c.ourBidCaller) && g.combinedPoints >= 10 &&
        c.strain == c.ourBidStrain) {
        g.bidDecidedFlag = 1;
    }
}

// Rule 18d: 1NT, a long suit over their intermediate jump overcall, or a pass.
bool notrumpOrPass(FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool byThem = !isActing(g.callBidder) && !isPartner(g.callBidder);
    if ((g.bidderHcp >= 13 && g.callLevel == '3' && byThem &&
         ((!hasVoid() && checkTheirJacobyTransfer(true)) ||
          (isBalanced() && checkTheirJacobyTransfer(false)))) ||
        (isActing(c.ourSavedCaller) && g.bidderHcp >= 16 && c.theirSavedCaller == kUnset &&
         g.callLevel == '3' && g.callBidder != c.ourSavedCaller && !isPartner(g.callBidder) &&
         isBalanced() && checkTheirTransferOrBrozel(true))) {
        c.bid('1', kNotrumpLetter);
        return false;
    }
    if (isActing(c.ourSavedCaller) && theirHighestSuitBid() != kNoStrain) return false;
    if (c.theirSavedCaller != kUnset || !isActing(c.ourSavedCaller) || partnerIsPassedHand() ||
        !rhoIsPassedHand() || g.callLevel != '3' || theirSeatMark() == kUnset) {
        c.pass();
        return true;
    }
    if (theirConvention("myint_OvercallF") && byThem && c.longestLength >= 6 &&
        tricksAndLength(c) >= 8 && c.longestStrain > g.callStrain && g.combinedPoints >= 10 &&
        checkTheirTransferOrBrozel(true)) {
        c.bid('1', c.longestStrain);
        return false;
    }
    c.pass();
    return true;
}

// Rules 11 to 18: partner's one of a minor, our pass, and their competition.
bool afterPartnersMinor(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const bool longNotTheirs = c.longestStrain != c.theirLastStrain;
    // 11. Six cards of partner's minor and 16 points: game in it, or the ace ask.
    if (longNotTheirs && c.longestLength >= 6 && c.longestStrain == c.ourBidStrain &&
        g.combinedPoints >= 16) {
        c.bid('5', c.longestStrain);
        raiseOurHighestSuitBid(c.longestStrain);
        if (g.combinedPoints >= 19 &&
            (aceCount() >= 3 || (aceCount() == 2 && c.longestStrain >= kDiamondLetter))) {
            askForAcesFourNotrump(c.decided, c.strain);
        }
        return false;
    }
    // 12. A two-suiter: its unbid five-card suit.
    const char unbidFive = unbidFiveCardSuit();
    if ((twoSuiterBidSuit() != '0' || equalTwoSuiterTopSuit() != '0') && unbidFive != kNoStrain &&
        g.callStrain < unbidFive && c.theirLastStrain != kUnset && g.callLevel < '3' &&
        g.combinedPoints >= 13) {
        c.bid('1', unbidFive);
        return false;
    }
    // 13. A nine-card suit with slam values: ask for aces.
    if (c.longestLength >= 9 && longNotTheirs && g.callLevel < '3' && g.combinedPoints >= 20 &&
        tricksAndLength(c) >= 12 && aceCount() >= 2 &&
        (cardOf(c.longestStrain, 1) == kKing || cardOf(c.longestStrain, 2) == kKing)) {
        askForAcesFourNotrump(c.decided, c.strain);
        return false;
    }
    // 14. A void in their suit and five of partner's minor headed by an honour: raise it.
    if (c.ourHighestSuit == kNoStrain && c.longestLength >= 6 &&
        cardOf(c.longestStrain, 4) >= kTen && longNotTheirs && g.bidderPoints >= 16 &&
        suitWithLength(0) == c.theirLastStrain && twoSuiterBidSuit() != '0' &&
        c.lastBidLength == 5 && cardOf(c.ourBidStrain, 1) >= kKing) {
        c.bid('1', c.ourBidStrain);
        raiseOurHighestSuitBid(c.ourBidStrain);
        return false;
    }
    // 15. A six-card suit and 16 points: the jump to three.
    if (c.longestLength >= 6 && longNotTheirs && g.callLevel == '1' && g.combinedPoints >= 16) {
        c.bid('3', c.longestStrain);
        setOurJumpBid();
        return false;
    }
    // 16. 19 points over their three-level bid, their suit unstopped: the game-forcing cue bid.
    if (c.theirLastStrain != kUnset && c.ourHighestSuit == kNoStrain && g.callLevel == '3' &&
        callByThem() && g.bidderHcp >= 19 && !checkTheirTransferOrBrozel(true)) {
        c.bid(c.theirLastStrain);
        alertIf(g.alertConsultM, kAlertConsultManual);
        setOurSideGameForcing(1);
        return false;
    }
    // 17. A six-card suit: game in it with the tricks, else at the cheapest level.
    if (longNotTheirs && c.longestLength >= 6 && (g.callLevel < '3' || g.bidderPoints >= 13)) {
        const bool game = tricksAndLength(c) >= 10 && g.combinedPoints >= 14;
        c.bid(game ? '4' : '1', c.longestStrain);
        return false;
    }
    // 18a. Ten points, notrump shape and their suit stopped: notrump.
    if (g.bidderHcp >= 10 && g.callLevel <= '2' && checkTheirTransferOrBrozel(true) &&
        (isBalanced() || notFive422() == 0)) {
        if (g.callLevel == '1') {
            c.bid('2', kNotrumpLetter);
            setJumpShift(kNotrumpLetter);
        } else {
            c.bid('1', kNotrumpLetter);
        }
        return false;
    }
    // 18b. Their suit is the one partner doubled, and our trumps stand: double.
    if (isPartner(c.ourBidCaller) && ourSavedCallA(kCallStrain) == c.theirLastStrain &&
        enoughTricksInContractSuit() && lengthCoversCallLevel() && doubleHere(c)) {
        return true;
    }
    // 18c. The answer to partner's take-out double.
    char chosen = kNoStrain;
    const char savedStrain = ourSavedCallA(kCallStrain);
    if (ourSavedCallA(kCallLetter) != c.ourBidCaller &&
        takeoutDoubleResponse(savedStrain, chosen) != 0 &&
        (chosen != c.ourBidStrain || g.callLevel < '3') &&
        (g.callLevel < '3' || g.bidderHcp >= 10) &&
        (g.callStrain != kNotrumpLetter || isDoubledMark(g.callBidder))) {
        answerPartnersDouble(c, chosen);
        return false;
    }
    // 18d. Unless a long suit over their three-level bid: 1NT, or a pass.
    const bool longSuitOverThem = c.longestLength >= 6 && g.callLevel == '3' &&
                                  c.longestStrain > g.callStrain && !isActing(g.callBidder) &&
                                  !isPartner(g.callBidder) && g.bidderPoints >= 11;
    if (!longSuitOverThem) return notrumpOrPass(c);
    // 18e. The long suit.
    c.bid('1', c.longestStrain);
    return false;
}

}  // namespace

bool limitRaiseAndSupportDoubleRules(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    // 1. Partner's passed-hand limit raise of our major, a flat minimum: pass (the rules go
    // on; rule 8 may withdraw it).
    if (!c.decided && strainIn(c.ourHighestSuit, "hst") && strainIn(c.ourBidStrain, "hst") &&
        ourConvention("myLmtRF") && lastCallIs(c, '3', c.ourBidStrain) && g.combinedPoints <= 14 &&
        !hasVoid() && c.longestLength < 7 && !hasSingleton() && theirSideBidFlag() &&
        partnerIsPassedHand()) {
        c.pass();
    }
    // Their 1NT between two passed hands at the Advanced level: none of these rules.
    if (g.levelAdvanced && theirOneNotrump(c) && rhoIsPassedHand() && lhoIsPassedHand() &&
        g.callLevel == '1') {
        return false;
    }
    // 2, 3. The support-double situation, unless the hand or the auction rules it out.
    const bool ruledOut = g.callStrain == kNotrumpLetter || c.longestLength >= 7 ||
                          (c.longestLength == 6 && isMajorLetter(c.longestStrain)) ||
                          theirSideFlagFBit() || isOurSeat(g.callBidder);
    if (!c.decided && !ruledOut && supportDoubleSituation(c) && supportDoubleRulesGroup(c)) {
        return true;
    }
    // 9. The maximal-overcall double.
    if (!c.decided && maximalOvercallPosition(c)) {
        bool toNextGroup = false;
        if (maximalOvercallDouble(c, toNextGroup)) return true;
        if (toNextGroup) return false;
    }
    // 10. The second support-double situation.
    if (!c.decided && secondSupportDoubleSituation(c) && supportDoubleRules(c)) return true;
    // 11 to 18. Partner's one of a minor; our last call a pass.
    if (!c.decided && afterPartnersMinorOpening(c)) return afterPartnersMinor(c);
    return false;
}
