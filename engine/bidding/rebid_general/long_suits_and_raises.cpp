// The general rebid rules' middle stretch: long suits and the cue bid, then weak hands,
// raises and second suits.
#include <cstdint>

#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/rebid_general/general_rules_groups.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/two_suiter_other_suit.h"
#include "engine/core/valuation.h"

namespace {

bool balancedOrFiveFourTwoTwo() {
    return isBalanced() || notFive422() == 0;
}

// The slam try with a fit for partner's suit: raise it and ask for aces.
void slamTryInPartnersSuit(GeneralRulesContext& c) {
    if (c.lastLength >= 5 && aceCount() >= 3 && sharedGlobal().combinedPoints >= 22 &&
        !slamAskUnsafe()) {
        raiseOurHighestSuitBid(c.lastStrain);
        askForAcesFourNotrump(c.decided, c.strain);
    }
}

// Rule 3, a long suit of our own and a side suit of our own with seventeen points.
void seventeenPointRebids(GeneralRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const bool forcingNotrump = ourConvention("myForcing1NTF");
    const char sideSuit = firstSideSuitWithHonour();
    const bool sixCards = c.bidSuitLength == 6;
    // The side suit after partner's bid.
    if (sixCards && g.callBidder == partnerLetter() && sideSuit != kNoStrain &&
        sideSuit != c.lastStrain && (forcingNotrump || sideSuit <= c.lastStrain)) {
        c.decide('1', sideSuit);
        return;
    }
    // Six cards, short in partner's suit and the other suits stopped: 3NT.
    if (sixCards && c.lastLength <= 2 && g.bidderHcp >= 15 && g.bidderHcp <= 17 &&
        !hasVoid() && !hasSingleton() && bothOtherSuitsStopped() &&
        (c.longCard(3) < kJack || sideSuit != kNoStrain) && !ourConvention("myACOLF")) {
        setJumpShift(kNotrumpLetter);
        c.decide('3', kNotrumpLetter);
        return;
    }
    if (c.bidSuitLength <= 5) {
        slamTryInPartnersSuit(c);
        return;
    }
    // Six or more cards of our suit.
    if (forcingNotrump && c.lastLength <= 2 && c.longSuit != 0 &&
        (c.longLength + playingTricksLongSuit() < 10 || c.longCard(3) < kJack)) {
        if (g.bidderPoints >= 16 && c.bidStrain > g.callStrain && g.callLevel == '2') {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        c.decide(c.bidStrain);
        return;
    }
    if ((!forcingNotrump || c.bidCard(4) == kJack) && g.bidderHcp >= 15 &&
        sideSuit != kNoStrain && sideSuit > c.lastStrain) {
        setJumpShift(sideSuit);
        c.decide('3', sideSuit);
        return;
    }
    if (forcingNotrump && c.bidCard(4) != kJack) {
        slamTryInPartnersSuit(c);
        return;
    }
    // Rebid our suit, the jump by strength, game forcing after the forcing notrump.
    const bool sixDiamondsOverClubs = c.bidSuitLength == 6 && c.lastStrain == kClubLetter &&
                                      c.bidStrain == kDiamondLetter && !forcingNotrump;
    if (!sixDiamondsOverClubs) {
        if (c.bidStrain > c.lastStrain) {
            raiseOneLevel();
        } else {
            raiseTwoLevels();
        }
    }
    if (!forcingNotrump && g.bidderHcp >= 16 && g.callBidder != partnerLetter()) {
        setOurJumpBid();
    } else if (g.callBidder == partnerLetter() && c.longSuit != 0 && c.longCard(3) == kQueen &&
               (c.bidSuitLength >= 7 || c.bidCard(4) == kTen) && !sixDiamondsOverClubs) {
        setOurJumpBid();
        raiseOurHighestSuitBid(c.bidStrain);
    }
    if (forcingNotrump) setOurSideGameForcing(1);
    setOurSideFlagB();
    c.decide(c.bidStrain);
}

// Rule 6: a 6-4 hand of fifteen to eighteen points short in partner's suit: the four-card
// suit, or our own suit again where the four-card suit is poor or out of reach.
void sixFourSecondSuit(GeneralRulesContext& c) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    Flag chose = 0;
    c.strain = chooseFourCardSuit(false, chose);
    setOurSideFlagB();
    const char s = c.strain;
    const bool poorOrLow =
        c.bidStrain >= kHeartLetter && s <= kDiamondLetter &&
        ((c.bidStrain > c.lastStrain && s < c.lastStrain) ||
         (c.longCard(3) >= kTen && isSuitLetter(s) && cardOf(s, 2) <= kNine));
    const bool majorBesideOurMinor =
        c.bidStrain <= 'g' && s >= 'e' && g.bidderHcp <= 15;
    if (poorOrLow || majorBesideOurMinor) {
        c.strain = c.bidStrain;
        clearOurSideFlagB();
    }
    c.decided = chose;
    if (c.decided && c.strain == c.theirStrain) c.strain = c.longLetter();
}

// Rule 13: a six-card major with twelve to fifteen points: our suit or a good unbid suit,
// and the level it deserves.
void sixCardMajorRebid(GeneralRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const bool forcingNotrump = ourConvention("myForcing1NTF");
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    g.newBidLevel = '1';
    if (g.combinedPoints < 13 || unbid < kHeartLetter) {
        // Our suit; after 1S - 2H with three hearts, raise hearts instead.
        if (c.bidLevel == '1' && c.bidStrain == kSpadeLetter && c.lastLevel == '2' &&
            c.lastStrain == kHeartLetter && c.lastLength >= 3 && c.opponentsSilent()) {
            raiseOurHighestSuitBid(kHeartLetter);
            c.decide(kHeartLetter);
        } else {
            c.decide(c.bidStrain);
        }
    } else {
        c.decide(unbid);
    }
    const bool ourSuit = c.strain == c.bidStrain;
    const bool partnersSuitBelowOurs = c.lastStrain < c.longLetter();
    if (ourSuit && c.longLength >= 7 && c.longCard(3) == kQueen && g.bidderHcp <= 14 &&
        partnersSuitBelowOurs && aceCount() <= 1 && !hasVoid() && kingDoubletonSuit() == '0' &&
        (!hasSingleton() || !hasSingletonAce()) && forcingNotrump) {
        g.newBidLevel = '4';
    } else if (!ourSuit && c.bidSuitLength == 6 && equalTwoSuiterTopSuit() != '0' &&
               g.combinedPoints >= 19) {
        g.newBidLevel = '4';
    } else if (ourSuit && c.longLength >= 6 && c.longCard(3) == kQueen &&
               g.combinedPoints >= 16 && partnersSuitBelowOurs) {
        g.newBidLevel = '3';
        setOurJumpBid();
        if (forcingNotrump) raiseOurHighestSuitBid(c.strain);
    }
}

// Rules 1 to 6: long suits and the cue bid.
void longSuitRules(GeneralRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t losers = losingTrickCount();
    // Rule 1: a six-card suit at the two level with playing strength: rebid it, over any
    // earlier decision. The other four-card suit is read as its service defines it: only a
    // two-suiter's suit is set aside, so a one-suited hand names its own long suit, not
    // notrump, and the rule then fires only over their bid of that suit.
    if (c.longLength == 6 && g.callLevel == '2' &&
        ((losers <= 10 && g.bidderPoints >= 13) || (losers <= 8 && g.bidderPoints >= 12)) &&
        otherFourCardSuitOfTwoSuiter() == c.theirStrain) {
        c.decide('1', c.longLetter());
    }
    if (c.decided) return;
    // Rule 2: a strong seven-card suit after our major, short in partner's suit: cue-bid
    // their suit, game forcing.
    const char theirRecorded = theirLastBidStrain();
    if (c.lastLength <= 3 && g.bidderPoints >= 18 && c.longLength >= 7 &&
        c.longCard(2) >= kTen && c.bidStrain >= kHeartLetter && theirRecorded != kUnset) {
        setOurSideGameForcing(1);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        c.decide('1', theirRecorded);
        return;
    }
    // Rule 3: seventeen points.
    if (g.bidderPoints >= 17) {
        seventeenPointRebids(c);
        if (c.decided) return;
    }
    // Rule 4: a plain six-card suit at the two level, the opponents silent: our suit again.
    if (c.longLength == 6 && g.callLevel == '2' && losers <= 10 && g.bidderPoints >= 13 &&
        otherFourCardSuitOfTwoSuiter() == kNotrumpLetter && c.opponentsSilent()) {
        c.decide(c.bidStrain);
        return;
    }
    // Rule 5: a good 6-4 of sixteen to eighteen points short in partner's suit: the jump.
    const bool sixFour = isSixFour() != 0;
    if (g.bidderPoints >= 16 && g.bidderPoints <= 18 && c.longLength == 6 &&
        c.longCard(5) >= kNine && sixFour && c.lastLength <= 2) {
        setOurJumpBid();
        c.decide('3', c.bidStrain);
        return;
    }
    // Rule 6: the other 6-4 hands.
    if (g.bidderPoints >= 15 && g.bidderPoints <= 18 && c.longLength == 6 && sixFour &&
        c.lastLength <= 2) {
        sixFourSecondSuit(c);
    }
}

// Rules 7 to 20: weak hands, raises and second suits.
void raiseAndSecondSuitRules(GeneralRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const bool acol = ourConvention("myACOLF");
    const bool forcingNotrump = ourConvention("myForcing1NTF");
    const bool partnersMajor = isMajorLetter(c.lastStrain);
    // Rule 7: a doubleton in a passed partner's major and a minimum: no bid.
    if (!acol && partnersMajor && g.bidderHcp <= 13 && c.lastLength == 2 &&
        balancedOrFiveFourTwoTwo() && partnerIsPassedHand()) {
        c.noBid();
        return;
    }
    // Rule 8: a balanced minimum without four of partner's major: notrump.
    if (!acol && partnersMajor && g.bidderHcp >= 12 && g.bidderHcp <= 13 &&
        c.lastLength <= 3 && balancedOrFiveFourTwoTwo()) {
        c.decide('1', kNotrumpLetter);
        return;
    }
    // Rule 9: four cards of partner's major and a minimum: raise it.
    if (partnersMajor && g.combinedPoints >= 13 && g.combinedPoints <= 16 &&
        c.lastLength >= 4) {
        raiseOurHighestSuitBid(c.lastStrain);
        c.decide('1', c.lastStrain);
        return;
    }
    const bool twoSuiter = twoSuiterBidSuit() != '0';
    const char unbidFive = chooseUnbidSuit();
    // Rule 10: a strong major two-suiter with an unbid minor: the jump in our suit.
    if (twoSuiter && c.lastLength <= 2 && c.longCard(3) == kQueen &&
        c.bidStrain >= kHeartLetter && g.combinedPoints >= 19 && forcingNotrump &&
        isMinorLetter(unbidFive)) {
        setOurJumpBid();
        c.decide('3', c.bidStrain);
        return;
    }
    // Rule 11: a two-suiter short in partner's suit: the five-card unbid suit.
    if (twoSuiter && c.lastLength <= 2 && unbidFive != kNoStrain &&
        (g.combinedPoints >= 15 || forcingNotrump)) {
        c.decide('1', unbidFive);
        return;
    }
    // Rule 12: game forcing, a poor suit of ours and the king second in partner's: raise
    // partner.
    if (isSuitLetter(c.lastStrain) && c.opponentsSilent() && c.longLength <= 6 &&
        isSuitLetter(c.bidStrain) && c.bidCard(1) <= kJack && c.bidCard(2) <= kNine &&
        c.lastCard(2) == kKing && g.combinedPoints >= 14 && c.gameForcing) {
        raiseOurHighestSuitBid(c.lastStrain);
        c.decide(c.lastStrain);
        return;
    }
    // Rule 13: a six-card major and twelve to fifteen points.
    if (isMajorLetter(c.bidStrain) && g.bidderPoints >= 12 && g.bidderPoints <= 15 &&
        c.bidSuitLength >= 6) {
        sixCardMajorRebid(c);
        return;
    }
    // Rule 14: fourteen or fifteen points with a fit for partner: a better minor, or the raise.
    if (g.bidderPoints >= 14 && g.bidderPoints <= 15 &&
        (c.lastLength >= 4 || (c.lastLength == 3 && c.lastStrain >= kHeartLetter && !acol))) {
        if (c.lastStrain <= kDiamondLetter && takeoutDoubleResponse(c.bidStrain, c.strain) != 0) {
            if (c.strain == c.lastStrain) raiseOurHighestSuitBid(c.lastStrain);
            c.decided = 1;
        } else {
            raiseOurHighestSuitBid(c.lastStrain);
            c.decide('1', c.lastStrain);
        }
        return;
    }
    // Rule 15: an opponent's splinter on record: no bid.
    const char splinterer = g.auctionLetters[3];
    if (splinterer != kUnset && splinterer != partnerLetter() && splinterer != g.actingLetter) {
        c.noBid();
        return;
    }
    // Rule 16: a strong balanced hand over partner's clubs, the opponents silent: 3NT.
    const char otherFour = firstOtherFourCardSuit();
    if (isBalanced() && c.lastStrain == kClubLetter && c.opponentsSilent() &&
        otherFour == kNoStrain && c.lastLength <= 3 &&
        ((!acol && g.bidderHcp >= 19) ||
         (acol && ourConvention("myT12_14") && g.bidderHcp >= 18 && g.bidderHcp <= 19 &&
          notFour333() == 0))) {
        setJumpShift(kNotrumpLetter);
        c.decide('3', kNotrumpLetter);
        return;
    }
    // Rule 17: a passed partner's major, a singleton in it and a five-card suit: our suit.
    if (partnersMajor && g.bidderHcp <= 13 && c.lastLength <= 1 && c.longLength == 5 &&
        partnerIsPassedHand()) {
        c.decide(c.bidStrain);
        return;
    }
    // Rule 18: a shapely 5-4 short in partner's suit: the good four-card side suit.
    const char sideSuit = firstSideSuitWithHonour();
    if (isFiveFour() != 0 && c.lastLength <= 3 &&
        (hasVoid() || (hasSingleton() && !singletonHonourNotAce())) && sideSuit != kNoStrain &&
        sideSuit != c.theirStrain && (g.bidderHcp >= 16 || sideSuit > c.lastStrain)) {
        c.decide('1', sideSuit);
        return;
    }
    // Rule 19: 1S - 2H with three hearts: raise hearts, to game with fifteen.
    if (c.longLength <= 5 && c.opponentsSilent() && c.lastLength >= 3 &&
        c.bidStrain == kSpadeLetter && c.lastStrain == kHeartLetter) {
        if (g.bidderHcp >= 15 && !forcingNotrump) {
            g.newBidLevel = '4';
            setOurJumpBid();
        }
        raiseOurHighestSuitBid(kHeartLetter);
        c.decide(kHeartLetter);
        return;
    }
    // Rule 20: sixteen points without a second four-card suit: show a three-card suit.
    if (c.longLength <= 5 && c.theirLevel == kUnset && otherFour == kNoStrain &&
        c.lastLength <= 3 && g.bidderHcp >= 16 && equalTwoSuiterTopSuit() == '0') {
        g.newBidLevel = '1';
        c.strain = threeCardSuitBelowOurBid();
        if (isSuitLetter(c.strain)) {
            setOurSideFlagB();
            c.decided = 1;
        }
    }
}

}  // namespace

void longSuitsRaisesAndNewSuits(GeneralRulesContext& c) {
    longSuitRules(c);
    // From here on the suit cursor is partner's suit.
    sharedGlobal().curSuit = c.lastIndex;
    if (!c.decided) raiseAndSecondSuitRules(c);
}
