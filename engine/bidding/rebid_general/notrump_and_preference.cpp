// The general rebid rules' last stretch: minimum balanced hands, cue bids and raises, weak
// hands and preference, then notrump and minimum rebids, and the last resort that always
// decides or passes.
#include <cstdint>

#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/opening/competitive_actions.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/rebid_general/general_rules_groups.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// A minor here: clubs, diamonds, or no strain at all.
bool minorOrNone(char strain) {
    return strain <= 'g';
}

bool fiveThreeThreeTwo() {
    return notFive332() == 0;
}

// The first other four-card suit, when it fits between partner's strain and ours and is not
// theirs.
bool suitBetweenOurStrains(const GeneralRulesContext& c, char suit) {
    return suit != kNoStrain && suit < c.bidStrain && suit > c.lastStrain &&
           suit != c.theirStrain;
}

// Rules 1 to 7: minimum balanced hands. True when rule 3 skips rules 4 to 9.
bool minimumBalancedRules(GeneralRulesContext& c, char otherFour) {
    AGlobal& g = sharedGlobal();
    const bool acol = ourConvention("myACOLF");
    // Rule 1: a minimum balanced hand with the other suits stopped: hearts beside our
    // spades, or 2NT.
    if (g.bidderHcp >= 12 && g.bidderHcp <= 14 && (isBalanced() || notFive422() == 0) &&
        bothOtherSuitsStopped()) {
        if (c.theirStrain != kHeartLetter && c.theirSavedStrain != kHeartLetter &&
            c.bidStrain == kSpadeLetter && lengthOfSuit(kHearts) >= 4 &&
            g.combinedPoints >= 15) {
            c.decide('1', kHeartLetter);
            return false;
        }
        if ((c.theirStrain == kUnset && !acol) ||
            (c.theirStrain != kUnset && checkTheirTransferOrBrozel(true))) {
            c.decide('2', kNotrumpLetter);
            return false;
        }
    }
    // Rule 2: partner's two-level minor and a four-card suit between: show it.
    if (g.callLevel == '2' && c.longLength >= 1 && c.longLength <= 5 &&
        c.lastStrain <= kDiamondLetter && c.lastLength <= 3 && g.bidderHcp <= 18 &&
        (g.bidderPoints >= 16 || (g.combinedPoints >= 16 && otherFour >= kHeartLetter)) &&
        suitBetweenOurStrains(c, otherFour)) {
        c.decide(otherFour);
        return false;
    }
    // Rule 3: seventeen points, no long suit and a four-card major over partner's clubs: the
    // notrump and raise rules below do not fit.
    if (g.callLevel == '2' && c.lastLength <= 4 && g.bidderPoints >= 17 && c.longSuit == 0 &&
        equalTwoSuiterTopSuit() == '0' && c.lastStrain == kClubLetter && holdsFourCardMajor()) {
        return true;
    }
    const bool fiveThree = fiveThreeThreeTwo();
    // Rule 4: 5-3-3-2 with three stoppers after partner's forcing notrump: notrump.
    if (g.callLevel <= '2' && c.opponentsSilent() && c.lastLength <= 3 &&
        c.longMajorOrShared() && g.bidderHcp <= 15 && fiveThree && stoppedSuitCount(false) >= 3 &&
        ourConvention("myForcing1NTF") && !acol) {
        setOurSideFlagB();
        c.decide(kNotrumpLetter);
        return false;
    }
    // Rule 5: strong twos, a balanced fifteen and the unbid suit stopped: notrump.
    if (g.callLevel == '2' && c.lastLength <= 3 && c.longMajorOrShared() &&
        g.bidderHcp >= 15 && isBalanced() && firstUnbidSuitStopped() && acol) {
        setOurSideFlagB();
        c.decide(kNotrumpLetter);
        return false;
    }
    // Rule 6: three of each minor after partner's minor, 5-3-3-2: notrump.
    if (g.callLevel == '2' && lengthOfSuit(kClubs) == 3 && lengthOfSuit(kDiamonds) == 3 &&
        c.longMajorOrShared() && g.bidderHcp <= 15 && minorOrNone(c.lastStrain) && fiveThree) {
        c.decide(kNotrumpLetter);
        return false;
    }
    // Rule 7: 5-3-3-2 with fourteen or fifteen: our suit again.
    if (g.callLevel == '2' && c.lastLength <= 3 && c.longMajorOrShared() &&
        g.bidderHcp >= 14 && g.bidderHcp <= 15 && fiveThree) {
        c.decide(c.bidStrain);
    }
    return false;
}

// Rules 8 and 9: the cue bid of their suit, and the raise of partner's suit.
void cueBidAndRaiseRules(GeneralRulesContext& c) {
    AGlobal& g = sharedGlobal();
    // Rule 8: a strong hand short in partner's minor, their two-level bid behind a passed
    // RHO: cue-bid it.
    if (g.callLevel == '2' && g.callBidder != partnerLetter() && g.callBidder != kDoubledMark &&
        c.longLength <= 5 && g.bidderHcp >= 18 && c.lastLength <= 3 &&
        minorOrNone(c.lastStrain) && c.theirSavedCaller == kUnset && rhoIsPassedHand()) {
        setOurSideFlagB();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        c.decide(c.theirStrain);
        return;
    }
    // Rule 9: support for partner's two-level suit: the jump raise with shape or nineteen.
    const char twinTop = equalTwoSuiterTopSuit();
    const bool shape =
        (c.longSuit == 0 && twinTop == '0') ||
        ((c.longSuit == kSpades || c.longSuit == kHearts) &&
         (c.longLength != 6 || (isMinorLetter(twinTop) && c.lastLength >= 4)));
    if (g.callLevel == '2' && shape && g.combinedPoints >= 16 && c.longLength <= 6 &&
        c.lastLength >= 3) {
        const bool values = g.bidderPoints >= 19 || hasVoid() ||
                            (hasSingleton() && !singletonHonourNotAce());
        const bool thinMinorFit =
            minorOrNone(c.lastStrain) && ((g.bidderHcp <= 12 && c.lastLength <= 4) ||
                                          (g.bidderHcp <= 15 && c.lastLength == 3));
        if (values && !thinMinorFit) {
            raiseTwoLevels();
            setOurJumpBid();
        } else {
            g.newBidLevel = '1';
        }
        raiseOurHighestSuitBid(c.lastStrain);
        c.decide(c.lastStrain);
    }
}

// Rules 10 to 17: weak hands and preference.
void weakHandAndPreferenceRules(GeneralRulesContext& c, char otherFour) {
    AGlobal& g = sharedGlobal();
    const std::int32_t tricks = playingTricksLongSuit();
    // Rule 10: a passed partner's two-level suit and a minimum: no bid without a good
    // lower suit.
    if (partnerIsPassedHand() && g.callLevel == '2' && g.bidderPoints <= 15 &&
        c.longLength <= 5 &&
        (c.lastLength >= 3 || (c.lastLength == 2 && c.lastStrain == kClubLetter))) {
        const char unbid = unbidSuitFiveOrGoodFourExcept();
        if (unbid == kNoStrain || unbid >= c.bidStrain) {
            c.noBid();
            return;
        }
    }
    // Rule 11: a minimum with five of our suit: a suit above partner's by quality.
    if ((c.bidStrain == kClubLetter || isMajorLetter(c.bidStrain)) && g.callLevel <= '2' &&
        g.bidderPoints >= 12 && g.bidderPoints <= 14 && c.bidSuitLength >= 5 &&
        takeoutDoubleResponse(c.bidStrain, c.strain) != 0 && c.strain > c.lastStrain) {
        c.decided = 1;
        return;
    }
    // Rule 12: they bid our suit: support partner's.
    if (c.theirStrain == c.bidStrain &&
        (c.lastLength >= 4 || (c.lastLength == 3 && c.lastCard(1) >= kJack))) {
        raiseOurHighestSuitBid(c.lastStrain);
        c.decide('1', c.lastStrain);
        return;
    }
    // Rule 13: thirteen to fifteen points: a four-card suit between, or a long suit of ours.
    if (g.bidderPoints >= 13 && g.bidderPoints <= 15) {
        if (c.longSuit != 0 && g.callLevel <= '2' && suitBetweenOurStrains(c, otherFour)) {
            c.decide('1', otherFour);
            return;
        }
        if (c.bidIndex == c.longSuit &&
            ((c.bidSuitLength >= 5 && (c.longSuit == kClubs || c.longSuit == kDiamonds)) ||
             c.bidSuitLength >= 6)) {
            c.decide('1', c.bidStrain);
            return;
        }
    }
    // Rule 14: the king second in partner's suit with support, partner's bid standing: game
    // in partner's suit.
    if (g.combinedPoints >= 15 && g.callBidder == partnerLetter() && c.longLength <= 6 &&
        (c.longSuit == 0 || c.longCard(1) <= kQueen) && c.lastCard(2) == kKing &&
        (c.lastLength >= 4 || (c.lastLength == 3 && c.lastStrain >= kHeartLetter &&
                               !ourConvention("myACOLF")))) {
        setOurJumpBid();
        raiseOurHighestSuitBid(c.lastStrain);
        c.decide('4', c.lastStrain);
        return;
    }
    // Rule 15: a seven-card suit in competition, short in partner's minor: game in it.
    if (c.bidSuitLength >= 7 && !c.opponentsSilent() && c.lastLength <= 2 &&
        minorOrNone(c.lastStrain) && c.longMajorOrShared() && c.longLength + tricks >= 11) {
        c.decide('4', c.bidStrain);
        return;
    }
    // Rule 16: a weak hand with a fit for partner's lower suit: no bid opposite a passed
    // partner or without the forcing notrump.
    if (c.bidSuitLength <= 6 && c.lastLength >= 3 && c.lastStrain <= kHeartLetter &&
        g.combinedPoints <= 12 && c.longLength + tricks <= 8 &&
        (partnerIsPassedHand() || !ourConvention("myForcing1NTF"))) {
        c.noBid();
        return;
    }
    // Rule 17: six cards of our suit: a better suit, or our suit, the jump with strength.
    if (c.bidSuitLength >= 6) {
        if (takeoutDoubleResponse(c.bidStrain, c.strain) != 0) {
            c.decided = 1;
            return;
        }
        if (g.bidderPoints < 17 || c.longLength + tricks < 10) {
            g.newBidLevel = '1';
        } else {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        c.decide(c.bidStrain);
    }
}

// Rule 18's unbid suits are stopped: three without strong twos, two over partner's clubs
// with them, two over partner's diamonds.
bool unbidSuitsStopped(const GeneralRulesContext& c) {
    const std::int32_t n = countStoppedUnbidSuits();
    const bool acol = ourConvention("myACOLF");
    return (n >= 3 && !acol) || (n >= 2 && c.lastStrain == kClubLetter && acol) ||
           (n >= 2 && c.lastStrain == kDiamondLetter);
}

// Rules 18 to 23: notrump and minimum rebids.
void notrumpAndMinimumRules(GeneralRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const bool acol = ourConvention("myACOLF");
    const bool noShortSuit = !hasVoid() && !hasSingleton();
    // Rule 18: both partners in the minors, a balanced fifteen and the unbid suits stopped:
    // notrump, 3NT with eighteen or nineteen in a 4-3-3-3 or without strong twos.
    if (isSuitLetter(c.lastStrain) && c.opponentsSilent() && g.bidderHcp >= 15 &&
        minorOrNone(c.lastStrain) && minorOrNone(c.bidStrain) && lengthOfSuit(kSpades) <= 3 &&
        lengthOfSuit(kHearts) <= 3 && c.lastLength <= 3 && unbidSuitsStopped(c) &&
        noShortSuit) {
        const bool strongFourThreeThreeThree =
            notFour333() == 0 && (g.bidderHcp == 18 || g.bidderHcp == 19);
        if (acol && !strongFourThreeThreeThree) {
            g.newBidLevel = '1';
        } else {
            g.newBidLevel = '3';
            setJumpShift(kNotrumpLetter);
        }
        c.decide(kNotrumpLetter);
        return;
    }
    // Rule 19: their two-level bid over partner's minor, their suit stopped: notrump.
    if (isMinorLetter(c.lastStrain) && c.lastStrain < c.theirStrain && g.callLevel == '2' &&
        g.callLevel == c.theirLevel && !c.opponentsSilent() && g.bidderHcp >= 12 &&
        g.bidderHcp <= 15 && c.longLength <= 5 && c.bidStrain >= kHeartLetter &&
        c.lastLength <= 2 && !hasVoid() && checkTheirTransferOrBrozel(true)) {
        c.decide(kNotrumpLetter);
        return;
    }
    const bool partnersSuit = isSuitLetter(c.lastStrain);
    const bool minimum = g.combinedPoints >= 13 && g.combinedPoints <= 16;
    // Rule 20: a minimum with a five-card suit after our major: our suit again.
    if (partnersSuit && minimum && c.longLength >= 5 && c.bidStrain >= kHeartLetter &&
        (acol || (c.lastLength <= 3 && isMinorLetter(c.lastStrain)))) {
        c.decide(c.bidStrain);
        return;
    }
    // Rule 21: a minimum with support: notrump with the majors held, the raise, or a good
    // major.
    if (partnersSuit && minimum &&
        (c.lastLength >= 4 ||
         (c.lastLength == 3 && (c.lastCard(1) >= kJack ||
                                (isMajorLetter(c.lastStrain) && !acol))))) {
        const char sideSuit = firstSideSuitWithHonour();
        if (isMajorLetter(sideSuit) && isMinorLetter(c.lastStrain) && c.opponentsSilent() &&
            c.lastLength <= 3 && g.bidderHcp <= 15 && isBalanced()) {
            c.decide(kNotrumpLetter);
        } else if (sideSuit < kHeartLetter || isMajorLetter(c.lastStrain) ||
                   !c.opponentsSilent() || c.lastLength >= 4) {
            raiseOurHighestSuitBid(c.lastStrain);
            c.decide(c.lastStrain);
        } else {
            c.decide(sideSuit);
        }
        return;
    }
    // Rule 22: a weak hand without a long suit, partner's bid not the current one: no bid.
    if (!isGameContract() && g.bidderHcp <= 12 && c.longLength == 0 &&
        g.callBidder != partnerLetter()) {
        c.noBid();
        return;
    }
    // Rule 23: 4-4-4-1 after 1D - 2C: 2NT at the cheapest level.
    if (c.lastLength <= 3 && c.bidStrain == kDiamondLetter && c.lastStrain == kClubLetter &&
        g.callLevel <= '2' && g.bidderHcp <= 13 && c.opponentsSilent() && !acol &&
        notFour441() == 0) {
        c.decide('1', kNotrumpLetter);
    }
}

// Rules 24 to 26: a suit above partner's, partner's clubs raised, and the last resort.
void lastResortRules(GeneralRulesContext& c) {
    AGlobal& g = sharedGlobal();
    // Rule 24: a suit above partner's by quality; a five-card suit with a void forces to
    // game, a long suit of ours after partner's pass goes to game.
    if (!isGameContract() && takeoutDoubleResponse(c.bidStrain, c.strain) != 0 &&
        c.strain > c.lastStrain) {
        c.decided = 1;
        if (g.bidderHcp >= 14 && c.opponentsSilent() && lengthOf(c.strain) >= 5 &&
            c.lastLength <= 3 && hasVoid() && !ourConvention("myForcing1NTF")) {
            bidAtLevelOrRaise(c.strain);
            setOurSideGameForcing(1);
            setOurSideFlagB();
        } else if (c.lastStrain == kNoStrain && c.strain == c.longLetter() &&
                   c.opponentsSilent() && c.bidSuitLength <= 2 &&
                   c.longLength + playingTricksLongSuit() >= 10 && g.bidderHcp >= 13) {
            g.newBidLevel = '4';
            setOurJumpBid();
        }
        return;
    }
    // Rule 25: four clubs after 1D - 2C with partner's bid standing: raise clubs.
    if (g.callBidder == partnerLetter() && c.bidStrain == kDiamondLetter &&
        c.lastLength >= 4 && c.lastStrain == kClubLetter) {
        raiseOurHighestSuitBid(kClubLetter);
        c.decide('1', kClubLetter);
        return;
    }
    // Rule 26: the last resort. Partner's bid standing or sixteen points: a good side suit,
    // notrump, a five-card suit or our suit at the cheapest level; otherwise no bid.
    if (g.callBidder != partnerLetter() && g.bidderPoints < 16) {
        c.noBid();
        return;
    }
    const char sideSuit = firstSideSuitWithHonour();
    const char otherFive = firstOtherSuitWithTen();
    char chosen = c.bidStrain;
    if (sideSuit != kNoStrain && (g.bidderPoints >= 16 || sideSuit >= c.lastStrain)) {
        chosen = sideSuit;
    } else if (g.callBidder == partnerLetter() && g.bidderHcp <= 14 &&
               c.bidStrain == kDiamondLetter && c.lastStrain == kClubLetter && isBalanced()) {
        chosen = kNotrumpLetter;
    } else if (c.opponentsSilent() && otherFive != '0' &&
               (g.combinedPoints >= 16 || cardOf(otherFive, 2) >= kQueen)) {
        chosen = otherFive;
    }
    c.decide('1', chosen);
}

}  // namespace

void notrumpPreferenceAndLastResort(GeneralRulesContext& c) {
    if (c.decided) return;
    const char otherFour = firstOtherFourCardSuit();
    const bool skipToTen = minimumBalancedRules(c, otherFour);
    if (!c.decided && !skipToTen) cueBidAndRaiseRules(c);
    if (!c.decided) weakHandAndPreferenceRules(c, otherFour);
    // From here on the suit cursor is partner's suit.
    sharedGlobal().curSuit = c.lastIndex;
    if (!c.decided) notrumpAndMinimumRules(c);
    if (!c.decided) lastResortRules(c);
}
