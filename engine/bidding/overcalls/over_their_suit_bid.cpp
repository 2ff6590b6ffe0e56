// The first call over the opponents' suit bid: the choice between a take-out double, a cue bid
// in their suit and a suit overcall.
#include "engine/bidding/overcalls/over_their_suit_bid.h"

#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/double_decisions.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/framework/overcall_or_double.h"
#include "engine/bidding/framework/support_rules.h"
#include "engine/bidding/opening/competitive_tests.h"
#include "engine/bidding/opening/first_call_state.h"
#include "engine/bidding/opening/first_call_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

bool within(std::int32_t value, std::int32_t low, std::int32_t high) {
    return value >= low && value <= high;
}

// The values the steps read again and again.
struct Terms {
    std::int32_t hcp = 0;
    std::int32_t points = 0;
    std::int32_t spades = 0;
    std::int32_t hearts = 0;
    std::int32_t clubs = 0;
    std::int32_t diamonds = 0;
    std::int32_t theirCards = 0;  // our cards in their suit
    std::int32_t tricks = 0;      // playing tricks of the long suit plus its length
    bool theirMinor = false;
    bool theirMajor = false;
    bool flagF = false;        // the opponents opened at the two level
    bool michaels = false;     // our Michaels cue bids
    char twoSuiter = '0';      // the suit a two-suited hand bids first
};

Terms loadTerms(const FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    Terms t;
    t.hcp = g.bidderHcp;
    t.points = g.bidderPoints;
    t.spades = lengthOf(kSpadeLetter);
    t.hearts = lengthOf(kHeartLetter);
    t.clubs = lengthOf(kClubLetter);
    t.diamonds = lengthOf(kDiamondLetter);
    t.theirCards = lengthOf(s.theirStrain);
    t.tricks = playingTricksLongSuit() + s.longLength;
    t.theirMinor = isMinorLetter(s.theirStrain);
    t.theirMajor = isMajorLetter(s.theirStrain);
    t.flagF = ourSideFlagF() != 0;
    t.michaels = ourConvention("myMichaelsCueBF");
    t.twoSuiter = twoSuiterBidSuit();
    return t;
}

// The cue bid: the cheapest bid in their suit.
void cueBid(FirstCallState& s) { s.bidWithSeatMark('1', s.theirStrain); }

void takeoutDouble(FirstCallState& s) { decideTakeoutDouble(s.decided); }

void consultManualAlert() {
    AGlobal& g = sharedGlobal();
    raiseAlert(g.alertConsultM, kAlertConsultManual);
}

// The hand names a two-suiter other than their suit, by its equal suits or its bidding suit.
bool twoSuiterOutsideTheirs(const FirstCallState& s, const Terms& t) {
    return (s.equalTwoSuitTop != '0' && s.equalTwoSuitTop != s.theirStrain) ||
           (t.twoSuiter != '0' && t.twoSuiter != s.theirStrain);
}

// A singleton that is not a lone king, queen or jack.
bool singletonNotHonour(char strain) {
    const Rank top = cardOf(strain, 1);
    return lengthOf(strain) == 1 && top != kKing && top != kQueen && top != kJack;
}

// Step 1: the opponents' system lets the seat compete here.
bool theirSystemAllows() {
    const AGlobal& g = sharedGlobal();
    const bool strongTwos =
        theirConvention("myTwoStrongBidF") && !theirStrongOpeningMark();
    const bool weakTwos = theirConvention("myTwoWeakBidF") && !isTheirStrongTwoBid();
    const bool acolStrong =
        theirConvention("myACOLF") && theirStrongOpeningMark() && g.callLevel > '2';
    return (strongTwos || weakTwos) && !acolStrong;
}

// Step 2: enough strength for the level.
bool strongEnoughForLevel(const Terms& t) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel == '1') return true;
    if (hcpPlusShape() >= 15) return true;
    return (g.callLevel == '2' && isPassedHand() && within(t.hcp, 9, 11)) ||
           (hcpPlusShape() >= 13 && theirStage() == 1);
}

// Step 4: the opponents have bid two suits.
void overTheirTwoSuits(FirstCallState& s, const Terms& t) {
    const AGlobal& g = sharedGlobal();
    // 4.1. Without the values or the unbid suits: only a double with a 5-4 and a void in their
    // higher suit.
    const bool weak =
        t.points < 19 || (!otherMajorFourCards() &&
                          (s.theirBidStrain >= kHeartLetter || !holdsFourInUnbidMajor()));
    const bool noUnbidSuits =
        !holdsBothUnbidSuits() ||
        (isPassedHand() && (!within(t.points, 9, 11) || theirHighestSuitBid() != kNoStrain));
    if (weak && noUnbidSuits) {
        // The void must be in a suit they have named: while their side has no suit on record
        // ('b'), no suit is the void's.
        const char theirHighest = theirHighestSuitBid();
        if (isMajorLetter(g.callStrain) && t.hcp > 11 && isFiveFourWithVoid() != 0 &&
            isSuitLetter(theirHighest) && lengthOf(theirHighest) == 0) {
            takeoutDouble(s);
        }
        return;
    }
    // 4.2. A long-suit overcall, a strong spade suit, a cue bid with a two-suiter, the overcall
    // or double rules, and a double with the unbid suits.
    if (!hasTwoSideSuitControls() && s.longLength >= 6 && t.points > 3) {
        chooseOvercall(0, s.bidStrain, s.decided, s.shapeFlag);
        // Its overcall is a bid of these rules, and every one of them notes our seat.
        if (s.decided && namesStrain(s.bidStrain)) recordOurSeatMark();
    }
    if (!s.decided && t.points == 16 && g.callLevel < '3' && !checkTheirTransferOrBrozel(true) &&
        t.spades >= 5 && cardOf(kSpadeLetter, 1) >= kQueen && cardOf(kSpadeLetter, 2) >= kTen) {
        s.bidWithSeatMark('1', kSpadeLetter);
    }
    if (!s.decided && hcpPlusShape() > 15 && g.callLevel < '3' && s.equalTwoSuitTop != '0') {
        s.bidWithSeatMark('1', s.theirBidStrain);
        setOurSideFlagB();
        consultManualAlert();
    }
    if (!s.decided) overcallOrDoubleRules(s.decided, s.bidStrain);
    if (!s.decided && s.longLength < 6 && (otherMajorFourCards() || holdsFourInUnbidMajor()) &&
        holdsBothUnbidSuits() && s.equalTwoSuitTop == '0') {
        takeoutDouble(s);
    }
    // 4.3. Both their suits minors: a strong hand with both majors doubles.
    if (!s.decided && s.theirSavedBidder != kUnset && t.hcp >= 15 &&
        isMinorLetter(s.theirBidStrain) && isMinorLetter(s.theirSavedStrain) &&
        holdsBothUnbidSuits()) {
        takeoutDouble(s);
    }
}

// Step 7: the cue bids over their one-level bid. True when one is made.
bool cueBidOverOneLevel(FirstCallState& s, const Terms& t) {
    const AGlobal& g = sharedGlobal();
    const bool theirSuitNotSide = firstOtherSuitWithTen() != s.theirStrain;
    // 7.1. Michaels over their minor with a strong two-suiter.
    if (t.michaels && g.callLevel == '1' && theirSuitNotSide && t.theirMinor &&
        michaelsTwoHigherRule() && michaelsCueAllowed() && t.points > 17 && s.losers < 11 &&
        twoSuiterOutsideTheirs(s, t) && !ourConvention("myMichaels2HigherF")) {
        cueBid(s);
        setBidderSeatLetter();
        return true;
    }
    // 7.2. The strong cue bid: a long suit with few losers, or a strong Michaels two-suiter.
    const bool considered =
        (t.theirMinor && michaelsTwoHigherRule() && michaelsCueAllowed()) ||
        (t.theirMajor && t.michaels && g.callLevel < '3' && theirSuitNotSide &&
         (michaelsTwoHigherRule() ||
          (s.longLength > 8 && otherMajorThanTheirStrain() == s.longSuitLetter))) ||
        (t.theirMajor && !t.michaels);
    const bool made =
        (s.longLength >= 7 && s.losers <= 6 && (s.longLength == 7 || t.tricks < 12)) ||
        (t.michaels && t.points >= 19 && s.losers <= 10 && twoSuiterOutsideTheirs(s, t));
    if (!considered || !made) return false;
    cueBid(s);
    if (t.michaels) {
        setBidderSeatLetter();
    } else {
        consultManualAlert();
        setOurSideFlagB();
        setOurSideGameForcing(1);
    }
    return true;
}

// Step 11: a good suit of a two-suiter overcalls their minor.
bool goodSuitOverTheirMinor(const FirstCallState& s, const Terms& t) {
    if (!t.flagF) {
        return (s.equalTwoSuitTop == kSpadeLetter && s.theirBidStrain != kSpadeLetter &&
                cardOf(kSpadeLetter, 1) >= kQueen && cardOf(kSpadeLetter, 2) >= kTen) ||
               (s.equalTwoSuitTop == kHeartLetter && s.theirBidStrain != kHeartLetter &&
                cardOf(kHeartLetter, 1) >= kQueen && cardOf(kHeartLetter, 2) >= kTen);
    }
    const Rank first = longSuitCard(s, 1);
    const Rank second = longSuitCard(s, 2);
    const bool goodLong = (first >= kQueen && second >= kTen) ||
                          (isMajorLetter(s.longSuitLetter) &&
                           (first >= kKing || (first == kQueen && second == kJack)));
    return t.twoSuiter != '0' && t.twoSuiter != s.longSuitLetter && goodLong &&
           (t.clubs >= 5 || t.diamonds >= 5);
}

// Step 14: the shapes that do not double after all.
bool keepsFromDoubling(const FirstCallState& s, const Terms& t) {
    const bool flatSixteenWithTheirGuard =
        s.theirStrainIndex >= 1 && within(t.hcp, 16, 18) && !checkTheirTransferOrBrozel(true) &&
        notFour432() == 0 && t.theirCards <= 2;
    const bool fiveCardSuitOverTheirTwo =
        s.theirBidStrain != s.longSuitLetter && s.longLength == 5 && longSuitCard(s, 2) >= kJack &&
        s.equalTwoSuitTop == '0' && t.twoSuiter == '0' && otherMajorFourCards() && t.flagF &&
        !isTheirStrongTwoBid() && t.theirCards <= 1;
    const bool balancedSixteen =
        within(t.hcp, 16, 18) && isBalanced() && checkTheirTransferOrBrozel(true);
    return (!flatSixteenWithTheirGuard && !fiveCardSuitOverTheirTwo) || balancedSixteen;
}

// Step 15: the hands the overcall or double rules decide.
bool leftToOvercallOrDouble(const FirstCallState& s, const Terms& t) {
    const bool strongTwoAnswer = !isTheirStrongTwoBid() && t.flagF && s.losers <= 12;
    if ((s.longSuit == kSpades || s.equalTwoSuitTop == kSpadeLetter) && strongTwoAnswer &&
        s.theirBidStrain == kHeartLetter) {
        return false;
    }
    if (s.equalTwoSuitTop == kHeartLetter && strongTwoAnswer && s.theirBidStrain == kSpadeLetter) {
        return false;
    }
    const Rank first = longSuitCard(s, 1);
    const bool noStrongSuit =
        s.longLength < 5 ||
        ((t.hcp < 16 || s.longSuitLetter == s.theirBidStrain || longSuitCard(s, 3) < kNine ||
          first < kQueen) &&
         (t.hcp < 16 || s.longSuitLetter <= s.theirBidStrain || first < kQueen));
    if (!noStrongSuit) return false;
    const bool sixWithJack = isMajorLetter(s.longSuitLetter) && s.longLength == 6 &&
                             longSuitCard(s, 4) == kJack;
    const bool majorsOverTheirMajor =
        t.theirMajor && (holdsBothUnbidSuits() || t.hcp > 15) && s.equalTwoSuitTop == '0' &&
        t.twoSuiter == '0' && otherMajorFourCards() && s.longLength < 7 && !sixWithJack;
    const bool majorsOverTheirMinor =
        t.theirMinor && t.hcp > 11 && s.longSuit == 0 &&
        ((t.spades == 3 && t.hearts == 4) || (t.spades == 4 && t.hearts == 3));
    const bool shape = (!t.flagF && (majorsOverTheirMajor || majorsOverTheirMinor)) ||
                       (t.flagF && otherMajorFourCards() && t.theirCards <= 2);
    const bool balancedSixteen =
        within(t.hcp, 16, 18) && isBalanced() && checkTheirTransferOrBrozel(true);
    return shape && !balancedSixteen;
}

// Step 19: the hands that go on to step 20 rather than double.
bool shapeForStepTwenty(const FirstCallState& s, const Terms& t) {
    const AGlobal& g = sharedGlobal();
    const bool balancedOverTheirMajor =
        isMajorLetter(s.theirBidStrain) && s.longLength <= 4 && isBalanced() &&
        hasThreeCardOtherMajor() && hcpPlusShape() >= 13 && t.theirCards <= 2 &&
        !(within(t.hcp, 16, 18) && checkTheirTransferOrBrozel(true) &&
          countStoppedUnbidSuits() > 2);
    const bool otherMinorWithMajors =
        isMinorLetter(s.theirBidStrain) && g.callLevel == '1' && s.longLength == 6 &&
        isMinorLetter(s.longSuitLetter) && s.longSuitLetter != s.theirBidStrain &&
        cardOf(kSpadeLetter, 2) >= kJack && cardOf(kHeartLetter, 2) >= kJack &&
        ((t.spades >= 3 && t.hearts >= 4) || (t.spades == 4 && t.hearts == 3)) &&
        hcpPlusShape() >= 16 && t.theirCards <= 2 && t.hcp <= 15;
    const bool strongFlat = notFour333() == 0 && t.hcp >= 19 && t.theirCards <= 3;
    return !balancedOverTheirMajor && !otherMinorWithMajors && !strongFlat;
}

// Step 20: the hands kept from the double of step 19.
void shapedHands(FirstCallState& s, const Terms& t) {
    AGlobal& g = sharedGlobal();
    const char equal = s.equalTwoSuitTop;
    // 20.1. A six-card two-suiter or spades-and-another bids its top suit, a pre-empt to four
    // with the tricks.
    if (g.callLevel < '4' && !t.flagF &&
        ((equal != '0' && equal != s.theirStrain && lengthOf(equal) >= 6) ||
         (t.twoSuiter == kSpadeLetter && s.theirStrain != kSpadeLetter)) &&
        firstSideSuitWithHonour() != s.theirStrain) {
        s.bidWithSeatMark('1', equal != '0' ? equal : s.longSuitLetter);
        if (s.bidStrain == s.longSuitLetter && g.callLevel < '4' && t.tricks > 9) {
            g.newBidLevel = '4';
            g.overcallMark = g.actingLetter;
            raiseAlert(g.alertPreempt, kAlertPreemptiveBid);
        }
        return;
    }
    // 20.2. A five-card suit doubles with shortness in their suit. The double with four of a
    // major and a singleton of theirs is read over any suit of theirs, since it speaks of
    // their suit and not of clubs; its honour rule is that the singleton is no lone king,
    // queen or jack, without the strength that lets the club double keep such a singleton.
    if (s.longLength == 5) {
        const bool spadesAndDiamondsOverClubs =
            s.theirBidStrain == kClubLetter && t.spades == 4 && t.diamonds == 5 && t.clubs == 1 &&
            (t.hcp > 13 || singletonNotHonour(kClubLetter));
        const bool majorWithSingleton = (t.spades >= 4 || t.hearts >= 4) && t.theirCards == 1 &&
                                        singletonNotHonour(s.theirStrain) &&
                                        stoppedSuitCount(true) > 2;
        if (t.theirCards == 0 || spadesAndDiamondsOverClubs || majorWithSingleton) {
            takeoutDouble(s);
            return;
        }
    }
    // 20.3. Six of one major, four of the other, void in theirs.
    if (s.longLength == 6 && t.theirCards == 0 && t.theirMajor &&
        lengthOf(otherMajorOf(s.theirStrain)) >= 4) {
        takeoutDouble(s);
        return;
    }
    // 20.4. A 4-4-4-1 with the singleton in their suit.
    if (notFour441() == 0 && s.theirBidStrain < kSpadeLetter && t.theirCards <= 1 && t.hcp >= 12) {
        takeoutDouble(s);
        return;
    }
    // 20.5. The two-suited and short hands that double.
    const bool michaelsHearts =
        ourConvention("myMichaels2HigherF") && s.theirSavedBidder == kUnset &&
        g.callStrain != kNotrumpLetter && g.callLevel == '1' && !g.auctionFlagB &&
        !g.auctionFlagC && s.theirBidStrain == kSpadeLetter && equal == kHeartLetter &&
        t.clubs <= 6 && t.spades == 0 && within(t.hcp, 16, 18);
    const bool majorsShortInTheirMinor =
        within(t.hcp, 16, 18) && t.spades == 4 && t.hearts >= 4 &&
        isMinorLetter(s.theirBidStrain) && !checkTheirTransferOrBrozel(true) &&
        lengthOf(s.theirBidStrain) <= 1 && !(t.clubs >= 5 && t.diamonds >= 5) &&
        (!t.flagF || isTheirStrongTwoBid());
    const bool otherMajorSix =
        s.longLength == 6 && t.theirMajor && t.theirCards == 0 &&
        s.longSuitLetter == otherMajorOf(s.theirStrain) && longSuitCard(s, 5) != kTen &&
        chooseUnbidSuit() == kNoStrain;
    const bool lowerFiveCardSuit = s.longLength == 5 && s.longSuitLetter < s.theirStrain &&
                                   g.callLevel == '1' && t.hcp >= 16 && t.theirCards == 1 &&
                                   longSuitCard(s, 5) != kTen;
    if (michaelsHearts || majorsShortInTheirMinor || otherMajorSix || lowerFiveCardSuit) {
        takeoutDouble(s);
        return;
    }
    // 20.6. A strong six-card suit with support for the unbid suits doubles; a passed hand with
    // 9 to 11 doubles at the one or two level.
    if (s.longLength >= 6 && g.callLevel == '1' && within(t.hcp, 18, 21)) {
        if ((s.theirStrain == kHeartLetter && t.spades >= 3) ||
            (s.theirStrain == kSpadeLetter && t.hearts >= 3) ||
            (t.theirMinor && t.spades >= 3 && t.hearts >= 3)) {
            takeoutDouble(s);
        }
        return;
    }
    if (g.callLevel > '2') return;
    if (isPassedHand() && within(t.hcp, 9, 11)) takeoutDouble(s);
}

}  // namespace

bool overTheirSuitGateHolds(const FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    return g.callStrain != kNotrumpLetter && !theirHighBidUnmarked() && !g.auctionFlagB &&
           !g.auctionFlagC &&
           !(g.levelAdvanced && s.theirBidLevel == '2' && s.theirBidStrain == kClubLetter &&
             theirSeatMark() == kUnset) &&
           s.theirStrain != kNotrumpLetter && isStrainChar(s.theirStrain) &&
           g.auctionLetters[3] == kUnset && s.ourCallLevel == kNoLevel &&
           s.ourCallStrain == kNoStrain && !markedSuitsPatternTest() && g.callLevel <= '3' &&
           takeoutDoubleIsSound();
}

void firstCallOverTheirSuit(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    // 1. The opponents' system allows the seat to compete here.
    if (!theirSystemAllows()) return;
    const Terms t = loadTerms(s);
    // 2. Strength enough for the level.
    if (!strongEnoughForLevel(t)) return;
    // 3. Not over their notrump, nor with a major fit to show by other means.
    if (s.theirBidStrain == kNotrumpLetter ||
        (majorSuitsShapeTest() &&
         (t.theirMajor || (s.theirStrain == kDiamondLetter && t.flagF)))) {
        return;
    }
    // 4. Over two suits of theirs.
    const bool twoSuits = isSuitLetter(s.theirBidStrain) && isSuitLetter(s.theirSavedStrain) &&
                          s.theirSavedStrain != s.theirBidStrain;
    const bool keepsOwnSuit =
        (s.longLength >= 5 && s.longSuitLetter == s.theirBidStrain && longSuitCard(s, 3) >= kTen) ||
        (s.theirBidStrain == kClubLetter && t.flagF && !ourConvention("myACOLF") &&
         theirHighestSuitBid() == kNoStrain);
    if (twoSuits && !keepsOwnSuit) {
        overTheirTwoSuits(s, t);
        return;
    }
    // 5. A three-level cue bid with a solid seven-card minor over their major.
    if (g.levelAdvanced && g.callLevel == '1' && s.theirBidLevel == '1' && t.theirMajor &&
        s.longLength >= 7 && isMinorLetter(s.longSuitLetter) && longSuitCard(s, 3) == kQueen &&
        s.losers <= 10 && !checkTheirTransferOrBrozel(true) && theirStage() == 1 && !hasVoid()) {
        s.bidWithSeatMark('3', s.theirStrain);
        consultManualAlert();
        return;
    }
    // 6. Both majors and 19 points double their one of a minor.
    if (t.theirMinor && s.theirBidLevel == '1' && t.points >= 19 && t.spades >= 4 &&
        t.hearts >= 4 && (notFive422() == 0 || notFive332() == 0) && t.theirCards <= 2) {
        takeoutDouble(s);
        return;
    }
    // 7. The cue bids over their one-level bid.
    if (s.theirBidLevel == '1' && cueBidOverOneLevel(s, t)) return;
    // 8. A flat hand with the other major doubles their major.
    if (!t.flagF && !within(t.hcp, 16, 18) && t.theirMajor && g.callLevel == '1' &&
        otherMajorFourCards() && notFour333() == 0) {
        takeoutDouble(s);
        return;
    }
    // 9. Five-five in the majors overcalls their minor in spades.
    if (t.points > 15 && s.equalTwoSuitTop == kSpadeLetter && t.hearts >= 5 &&
        t.spades >= t.hearts && !t.flagF && t.theirMinor && s.theirBidStrain != kSpadeLetter) {
        s.bidWithSeatMark('1', kSpadeLetter);
        return;
    }
    // 10. Five of each major: the long one over their major.
    if (t.theirMajor && s.longLength == 5 && otherMajorFiveCards() &&
        ((t.hcp == 13 && longSuitCard(s, 2) >= kQueen) || within(t.hcp, 14, 16)) &&
        t.theirCards == 2) {
        s.bidWithSeatMark('1', s.longSuitLetter);
        return;
    }
    // 11. A good suit of a two-suiter over their minor.
    if (goodSuitOverTheirMinor(s, t) && t.theirMinor && t.hcp < 19) {
        s.bidWithSeatMark('1', s.longSuit == 0 ? s.equalTwoSuitTop : s.longSuitLetter);
        return;
    }
    // 12. A balanced 19 or 20 doubles their two-level opening.
    if (t.flagF && within(t.hcp, 19, 20) && t.theirCards <= 3 && isBalanced()) {
        takeoutDouble(s);
        return;
    }
    // 13. The two-level Michaels cue bid over their two-level opening.
    if (t.michaels && s.theirSavedBidder == kUnset && g.callStrain != kNotrumpLetter &&
        !g.auctionFlagB && !g.auctionFlagC && g.callLevel == '2' && !isPassedHand() && t.flagF &&
        otherMajorFourCards() && t.theirCards <= 2 && t.twoSuiter != '0' && s.losers < 11 &&
        firstOtherSuitWithTen() != s.theirStrain && michaelsTwoHigherRule()) {
        cueBid(s);
        setBidderSeatLetter();
        return;
    }
    // 14. Twenty-two or more always doubles; so does a hand none of the exceptions keep.
    if (t.hcp >= 22 || !keepsFromDoubling(s, t)) {
        takeoutDouble(s);
        return;
    }
    // 15. The overcall or double rules decide the hands with the unbid major.
    if (leftToOvercallOrDouble(s, t)) {
        overcallOrDoubleRules(s.decided, s.bidStrain);
        return;
    }
    // 16. A flat hand with four cards of a major and three of the other over their minor.
    if (!t.flagF && t.theirMinor && notFour333() == 0 && t.points > 13 &&
        ((t.spades == 4 && t.hearts == 3) || (t.hearts == 4 && t.spades == 3)) &&
        cardOf(kHeartLetter, 3) >= kTen && cardOf(kSpadeLetter, 3) >= kTen) {
        overcallOrDoubleRules(s.decided, s.bidStrain);
        if (s.decided) return;
    }
    // 17. The majors over their minor double unless a major suit plays well enough (then the
    // flat double of step 18 is tried).
    if (majorSuitsShapeTest() && t.theirMinor && s.longLength < 6 && t.hcp < 16) {
        const bool fourSpadesWithTricks = t.spades == 4 && t.tricks > 6 && g.callLevel == '1';
        const bool fiveCardMajor = ((t.spades >= 5 && t.hearts <= 3) ||
                                    (t.hearts >= 5 && t.spades <= 3)) &&
                                   t.tricks >= 8 && g.callLevel == '1';
        if (!fourSpadesWithTricks && !fiveCardMajor) {
            takeoutDouble(s);
            return;
        }
    }
    // 18. A flat hand with values doubles, except over their club without ACOL.
    if (notFour333() == 0 && g.callLevel == '1' && hcpPlusShape() > 14 &&
        !checkTheirTransferOrBrozel(false) && t.theirCards <= 3) {
        if (!(!ourConvention("myACOLF") && s.theirBidStrain == kClubLetter)) {
            takeoutDouble(s);
            return;
        }
    }
    // 19. The hands without a reason to do otherwise double.
    if (!shapeForStepTwenty(s, t)) {
        takeoutDouble(s);
        return;
    }
    // 20. The shaped hands.
    shapedHands(s, t);
}
