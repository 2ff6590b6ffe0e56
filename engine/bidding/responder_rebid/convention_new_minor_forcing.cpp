// A raise of our major after their double, 3NT and the notrump raise, the new-minor-forcing
// sequences after partner's notrump rebid, and the hand-off to the Drury continuations.
#include "engine/bidding/fifth_call/fifth_call_shared_tests.h"
#include "engine/bidding/framework/passed_hand_sequences.h"
#include "engine/bidding/responder_rebid/convention_groups.h"
#include "engine/bidding/responder_rebid/convention_shared_bids.h"
#include "engine/bidding/responder_rebid/convention_terms.h"
#include "engine/bidding/responder_rebid/fourth_call_suit_choice.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

using namespace convention_rules;

namespace {

// Our last call was the notrump bid at the level given.
bool lastCallNotrumpAt(const ConventionContext& c, char level) {
    return c.lastCallLevel == level && c.lastCallStrain == kNotrumpLetter;
}

// High-card points of one suit, the current suit left as it was.
std::int32_t pointsInSuit(char strain) {
    AGlobal& g = sharedGlobal();
    const std::int32_t saved = g.curSuit;
    g.curSuit = strainIndex(strain);
    const std::int32_t points = suitHcp();
    g.curSuit = saved;
    return points;
}

// The new minor after our hearts: the longer minor, on equal length the one with more points,
// diamonds on equal points.
char newMinorAfterHearts() {
    const std::int32_t clubs = lengthOf(kClubLetter);
    const std::int32_t diamonds = lengthOf(kDiamondLetter);
    if (clubs != diamonds) return clubs > diamonds ? kClubLetter : kDiamondLetter;
    return pointsInSuit(kClubLetter) > pointsInSuit(kDiamondLetter) ? kClubLetter : kDiamondLetter;
}

// New minor forcing is played and partner rebid 1NT over our minor-suit start.
bool afterPartnersOneNotrump(const ConventionContext& c) {
    return ourConvention("myNwMinorF") && c.theirBidSeat == kUnset && lastCallNotrumpAt(c, '1') &&
           c.lastBidStrain <= kDiamondLetter;
}

// R53. Partner's bid was doubled and passed round: our major, at game or three with five.
bool majorAfterTheirDouble(const ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    return theirDoubleStands(c) && !isActing(g.auctionCharB) &&
           !(c.lastCallStrain == c.highSuit && anOpponentHasDoubled());
}

// R57. Five cards in a major (or an equal two-suiter topped by one) for the new minor.
bool newMinorForcingApplies(const ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    return (c.theirBidStrain == kUnset || c.theirBidStrain >= 'e') && ourConvention("myNwMinorF") &&
           g.bidderPoints >= 9 && g.bidderHcp <= 12 && lastCallNotrumpAt(c, '1') &&
           (g.callLevel <= '2' || isPartner(g.callBidder) || g.callBidder == kDoubledMark) &&
           (isMinorLetter(c.lastBidStrain) ||
            (c.lastBidStrain == kHeartLetter && c.savedAStrain == kSpadeLetter)) &&
           ((c.longLength == 5 && isMajorLetter(c.longSuitLetter)) ||
            isMajorLetter(equalTwoSuiterTopSuit()));
}

char newMinorFor(char lastBidStrain) {
    if (lastBidStrain == kDiamondLetter) return kClubLetter;
    if (lastBidStrain == kHeartLetter) return newMinorAfterHearts();
    return kDiamondLetter;
}

// R58 to R61. The new-minor-forcing bid itself.
ConventionRoute bidNewMinor(ConventionContext& c) {
    newMinorForcingBid(c.strain, c.decided);
    return ConventionRoute::ended();
}

}  // namespace

void newMinorForcingBid(char& strain, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // 1. The cheapest level unless a case says otherwise.
    g.newBidLevel = '1';
    const CallChars lastBid = ourLastBidCopy();
    const bool lastCallTwoNotrump =
        ourLastCall(kCallLevel) == '2' && ourLastCall(kCallStrain) == kNotrumpLetter;
    const bool lastCallOneNotrump =
        ourLastCall(kCallLevel) == '1' && ourLastCall(kCallStrain) == kNotrumpLetter;
    const std::int32_t longest = longestSuit();
    const bool longMajor = longestSuitLength() >= 5 && (longest == kSpades || longest == kHearts);

    if (g.bidderHcp >= 13 && (longest == kClubs || longest == kDiamonds) && lastCallTwoNotrump &&
        partnerMadeJumpShift() && isBalanced()) {
        // 2. Notrump after partner's 2NT over his jump shift, at the level the points reach.
        if (g.bidderHcp >= 18) {
            g.newBidLevel = '7';
        } else if (g.bidderHcp == 17) {
            g.newBidLevel = '5';
        } else if (g.bidderHcp >= 15) {
            g.newBidLevel = '6';
        } else if (g.bidderPoints >= 15) {
            g.newBidLevel = '4';
        }
        strain = kNotrumpLetter;
    } else if (isMajorLetter(lastBid[kCallStrain]) && longMajor &&
               strainChar(longest) != lastBid[kCallStrain] && lastCallTwoNotrump &&
               partnerMadeJumpShift()) {
        // 3. Clubs after partner's 2NT over his jump shift.
        strain = kClubLetter;
    } else if (lastBid[kCallStrain] == kDiamondLetter && longMajor && lastCallOneNotrump &&
               g.bidderPoints >= 14 && unbidSuitFiveOrGoodFour() != kNoStrain) {
        // 4. A forcing jump in a new suit.
        strain = unbidSuitFiveOrGoodFour();
        g.newBidLevel = '3';
        setJumpShift(strain);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        makeCall(strain);
        saveCallE();
        decided = 1;
        return;
    } else {
        // 5. The other minor.
        strain = lastBid[kCallStrain] == kDiamondLetter ? kClubLetter : kDiamondLetter;
    }
    // 6. The alert goes with the cheapest bid, notrump too.
    if (g.newBidLevel == '1') raiseAlert(g.alertNwMinF, kAlertNewMinorForcing);
    setOurSideFlagB();
    makeCall(strain);
    saveCallE();
    decided = 1;
}

ConventionRoute newMinorForcingAndDrury(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();

    // R53. Our major after partner's bid was doubled.
    if (majorAfterTheirDouble(c)) {
        if (hasFiveCards(c.highSuit) && g.combinedPoints >= 12)
            return bidAndEnd(c, '4', c.highSuit);
        if (hasFiveCards(c.highSuit) && g.combinedPoints >= 9) return bidAndEnd(c, '3', c.highSuit);
        return bidAndEnd(c, c.highSuit);
    }

    // R54. Partner's 1NT over their overcall of our minor, their bid above our opening: 3NT.
    if (ourConvention("mySupportDbF") && c.savedAStrain < kHeartLetter &&
        c.lastCallStrain == kNotrumpLetter && g.callLevel <= '3' && !theirSideBidFlag() &&
        c.theirBidSeat != kUnset && isPartner(c.lastBidSeat) && c.highSuit == kNoStrain &&
        g.bidderHcp >= 13 && !hasVoid() &&
        (c.longLength <= 5 || (c.longLength == 6 && belowMajors(c.longSuitLetter))) &&
        theirSeatMark() != kUnset && theirLastBidOutranksSavedCallA() && rhoIsPassedHand() &&
        !partnerHasDoubled()) {
        if (g.callLevel == '1') setOurJumpBid();
        return bidAndEnd(c, '3', kNotrumpLetter);
    }

    // R55. A passed hand raises partner's 1NT rebid.
    if (c.theirBidSeat == kUnset && (g.bidderHcp == 11 || g.bidderHcp == 12) &&
        c.lastBidStrain <= kDiamondLetter && lastCallNotrumpAt(c, '1') && c.longLength <= 5 &&
        isPassedHand() && isBalanced()) {
        return bidAndEnd(c, kNotrumpLetter);
    }

    // R56. Hearts with five weak spades and four good hearts.
    if (c.theirBidStrain == kUnset && ourConvention("myNwMinorF") && g.bidderPoints >= 10 &&
        g.bidderHcp <= 12 && c.lastCallLevel == '1' && g.callLevel == '1' &&
        isPartner(g.callBidder) && c.lastCallStrain == kNotrumpLetter &&
        c.lastBidStrain <= kDiamondLetter && lengthOf(kSpadeLetter) == 5 &&
        lengthOf(kHeartLetter) == 4 && cardOf(kSpadeLetter, 1) <= kTen &&
        cardOf(kHeartLetter, 2) >= kJack) {
        return bidAndEnd(c, kHeartLetter);
    }

    // R57. New minor forcing with an invitational hand.
    if (newMinorForcingApplies(c)) {
        raiseAlert(g.alertNwMinF, kAlertNewMinorForcing);
        setOurSideFlagB();
        return bidAndEnd(c, newMinorFor(c.lastBidStrain));
    }

    // R58. A five-card (or longer) major and 12 or 13 points; with the spades, no four hearts.
    if (afterPartnersOneNotrump(c) && (g.bidderHcp == 12 || g.bidderHcp == 13) &&
        (hasFiveCards(kSpadeLetter) || hasFiveCards(kHeartLetter)) &&
        equalTwoSuiterTopSuit() == '0' &&
        (!hasFiveCards(kSpadeLetter) || lengthOf(kHeartLetter) <= 3)) {
        return bidNewMinor(c);
    }

    // R59. A two-suiter with good suits.
    const char twoSuiterTop = equalTwoSuiterTopSuit();
    const char otherSuit = bidSuitChoiceA();
    if (afterPartnersOneNotrump(c) && g.bidderHcp >= 13 && g.combinedPoints >= 18 &&
        twoSuiterTop != '0' && otherSuit != kNoStrain && cardOf(otherSuit, 2) >= kJack &&
        cardOf(twoSuiterTop, 2) >= kJack && (g.bidderHcp < 19 || otherSuit == c.lastBidStrain)) {
        return bidNewMinor(c);
    }

    // R60. A long suit with slam values.
    if (afterPartnersOneNotrump(c) && c.longLength >= 6 && g.bidderHcp >= 16 &&
        g.combinedPoints >= 19 &&
        (hasVoid() || (hasSingleton() && (!singletonHonourNotAce() || g.combinedPoints >= 23))) &&
        aceCount() == 3) {
        return bidNewMinor(c);
    }

    // R61. After partner's 2NT over his jump shift, with a good five-card major.
    if (ourConvention("myNwMinorF") && c.theirBidSeat == kUnset && g.bidderHcp >= 14 &&
        g.combinedPoints >= 19 && lastCallNotrumpAt(c, '2') && c.lastBidStrain <= kDiamondLetter &&
        c.lastBidLevel == '1' && isMajorLetter(c.longSuitLetter) && c.longLength == 5 &&
        cardOf(c.longSuitLetter, 2) >= kJack && partnerMadeJumpShift()) {
        return bidNewMinor(c);
    }

    // R62. After our Drury 2C: the Drury continuations choose.
    if (ourConvention("myDruryF") && isActing(g.auctionCharE)) {
        laterCallRulesAfterTwoLevelStart(c.callChosen, c.passWanted, c.strain);
        return handOffEnding(c);
    }

    // R63. Our forcing 1NT over partner's major: the suit-choice rules choose.
    if (!g.userCallMeaningA && ourConvention("myForcing1NTF") && isPartner(c.lastBidSeat) &&
        isMajorLetter(c.lastBidStrain) && c.theirBidLevel == kUnset && c.savedALevel == '1' &&
        c.savedAStrain == kNotrumpLetter && isActing(c.savedASeat) && !theirSideBidFlag() &&
        !partnerIsPassedHand() && !isPassedHand()) {
        fourthCallSuitChoiceRules(c.callChosen, c.passWanted, c.strain);
        return handOffEnding(c);
    }
    return ConventionRoute::next();
}
