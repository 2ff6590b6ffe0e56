// The answer to partner's 1NT over an overcall, natural or by a conventional defence: notrump
// with their suits stopped, penalty doubles, long suits and slams, the Stayman cue bids, games
// in a major, and the doubles that show both majors.
#include <cstdint>

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/notrump/notrump_decisions.h"
#include "engine/bidding/notrump/one_notrump_response_groups.h"
#include "engine/bidding/notrump/one_notrump_response_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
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
#include "engine/core/strain_letters.h"

namespace {

using Resume = NotrumpResponseResume;

// A stopper (A, K-x, Q-x-x) in each major, or in each minor.
bool stopperInEachMajor() {
    return suitStopper(kSpades) && suitStopper(kHearts);
}
bool stopperInEachMinor() {
    return suitStopper(kClubs) && suitStopper(kDiamonds);
}

// A penalty double of their suit, made here.
Resume penaltyDouble(OneNotrumpResponseContext& ctx) {
    recordDouble();
    doubleTail(ctx);
    return Resume::CallMade;
}

// Their defence shows a known shape: Cappelletti's clubs, D.O.N.T.'s double, Landy, Becker,
// Ripstra and Astro in a major, transfers above clubs.
bool shapeShowingDefence(const OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char bid = ctx.theirBidStrain;
    return (theyPlay("myCappellettiF") && ctx.theirStrain == kClubLetter &&
            g.callStrain != kNotrumpLetter) ||
           (theyPlay("myD_O_N_TF") && ctx.theirBidder == kDoubledMark) ||
           (theyPlay("myLandyF") && (bid == kDiamondLetter || isMajorLetter(bid))) ||
           ((theyPlay("myBeckerF") || theyPlay("myRpstraF") || theyPlay("myAstroF")) &&
            isMajorLetter(bid)) ||
           (theyPlay("myTransf_overF") && bid > kClubLetter);
}

// Rules 1 to 5: notrump with the majors or the minors stopped, the penalty double, and the ace
// ask with a solid six-card suit.
bool headRules(OneNotrumpResponseContext& ctx, Resume& resume) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const bool advancedOverTwo = g.levelAdvanced && !ourSeatMarkIsPartner() && g.callLevel == '2';
    // 1. Their 2D of Cappelletti or Becker with both majors stopped: notrump.
    if (advancedOverTwo && ctx.theirBidLevel == '2' && ctx.theirBidStrain == kDiamondLetter &&
        ourRangeAtLeast(hcp, 10, 7, 6) && (theyPlay("myCappellettiF") || theyPlay("myBeckerF")) &&
        stopperInEachMajor() && !voidOrSingleton()) {
        if (ourRangeAtLeast(hcp, 14, 11, 10)) {
            ctx.choose('3', kNotrumpLetter);
            setOurJumpBid();
        } else {
            ctx.choose('2', kNotrumpLetter);
        }
        return true;
    }
    // 2. Becker's 2C with both minors stopped: 3NT.
    if (advancedOverTwo && ctx.theirBidLevel == '2' && ctx.theirBidStrain == kClubLetter &&
        ourRangeAtLeast(hcp, 14, 11, 10) && theyPlay("myBeckerF") && stopperInEachMinor() &&
        !voidOrSingleton()) {
        ctx.choose('3', kNotrumpLetter);
        setOurJumpBid();
        return true;
    }
    // 3. Four of their natural suit with the jack or better second: double.
    const char bid = ctx.theirBidStrain;
    if (g.bidderPoints >= 6 && !partnersCurrentCall() && namesStrain(ctx.theirStrain) &&
        (!theyPlay("myCappellettiF") || ctx.theirStrain > kDiamondLetter) && lengthOf(bid) >= 4 &&
        cardOf(bid, 2) >= kJack && bid == ctx.theirStrain && ourRangeBelow(hcp, 11, 9, 8)) {
        resume = penaltyDouble(ctx);
        return true;
    }
    // 4. A solid six-card suit and slam values: the ace ask at once.
    const std::int32_t aces = aceCount();
    if (g.callLevel < '3' && !g.auctionFlagB && ctx.longestSuitLength >= 6 &&
        cardOf(ctx.longestStrain, 1) == kAce && cardOf(ctx.longestStrain, 2) == kKing &&
        cardOf(ctx.longestStrain, 3) == kQueen && ourRangeAtLeast(g.bidderPoints, 20, 17, 16) &&
        aces >= 1 && aces <= 3) {
        notrumpResponseSlamTail(ctx);
        resume = Resume::CallMade;
        return true;
    }
    // 5. A 5-3-3-2 hand above the Basic level: its own family of rules.
    if (notFive332() == 0 && !g.levelBasic) {
        const Resume family = fiveThreeThreeTwoRules(ctx);
        if (family != Resume::NextGroup) {
            resume = family;
            return true;
        }
    }
    return false;
}

// Rules 6 to 10: long suits against a shape-showing defence, the clubs over a conventional
// 2C, natural suits and slams, the Stayman cue bid, and the Advanced bids of a suit above
// theirs.
bool longSuitRules(OneNotrumpResponseContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char longest = ctx.longestStrain;
    const std::int32_t length = ctx.longestSuitLength;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const char theirs = ctx.theirStrain;
    const char bid = ctx.theirBidStrain;
    // 6. Three of a seven-card suit (or a six-card two-suiter's top) against a shape-showing
    // defence at the three level. The middle threshold reads the opponents' 15-17.
    const bool twoSuiterLong = ctx.twoSuiterTop != '0' && lengthOf(ctx.twoSuiterTop) >= 6;
    if (shapeShowingDefence(ctx) &&
        ((ctx.twoSuiterTop == '0' && length >= 7) || twoSuiterLong || length >= 7) &&
        !g.auctionFlagB &&
        (points >= 12 || (theyPlay("myT15_17") && points >= 9) ||
         (ourConvention("myT16_18") && points >= 8)) &&
        g.callLevel == '3') {
        ctx.choose('3', length >= 7 ? longest : ctx.twoSuiterTop);
        setOurSideFlagB();
        return true;
    }
    // 7. Long clubs over Landy's or Cappelletti's 2C: three clubs, 3NT or five clubs; four
    // clubs as a jump against Cappelletti.
    if ((theyPlay("myLandyF") || theyPlay("myCappellettiF")) && longest == kClubLetter &&
        length >= 5 && bid == kClubLetter && !g.auctionFlagB && ourRangeAtLeast(hcp, 13, 10, 9) &&
        g.callLevel < '3') {
        char level = '3';
        char strain = kClubLetter;
        if (length < 7 && !hasVoid() && stoppedSuitCount(true) == 4) {
            strain = kNotrumpLetter;
        } else if (length >= 7 && (g.combinedPoints >= 13 ||
                                   (ourConvention("myT16_18") && g.combinedPoints >= 12))) {
            level = '5';
        }
        const bool anyRange = ourConvention("myT16_18") || ourConvention("myT15_17") ||
                              (ourConvention("myT12_14") && hcp > 10);
        if (strain == kClubLetter && cardOf(kClubLetter, 2) >= kJack && hcp >= 8 &&
            theyPlay("myCappellettiF") && anyRange) {
            level = '4';
            setOurJumpBid();
            setOurSideFlagB();
            setOurSideGameForcing(1);
        }
        ctx.choose(level, strain);
        return true;
    }
    // 8. A long suit of our own over Landy or a natural two-level bid, or six of it.
    const bool unnamedMajor =
        (lengthOf(kSpadeLetter) >= 4 && theirs != kSpadeLetter && bid != kSpadeLetter) ||
        (lengthOf(kHeartLetter) >= 4 && theirs != kHeartLetter && bid != kHeartLetter);
    if (g.callLevel == '2' && ctx.theirBidLevel == '2' && unnamedMajor &&
        ourRangeAtLeast(hcp, 13, 10, 9) && bid != kClubLetter && length >= 5 &&
        cardOf(longest, 2) >= kJack && longest != bid &&
        (theyPlay("myLandyF") || theyPlay("myNaturalF"))) {
        const bool slam =
            goodSixCardSuit(ctx) && switchedRangeAtLeast(g.combinedPoints, 19, 16, 15) && hasVoid();
        ctx.choose(slam ? '6' : '1', longest);
        return true;
    }
    // 9. Advanced: the cue bid of their minor as Stayman.
    const bool shortLongest = length < 6;
    const bool cueAllowed =
        theyPlay("myNaturalF")
            ? shortLongest
            : bid == theirs && theirSavedCallA(kCallLevel) == '2' && shortLongest;
    if (g.levelAdvanced && cueAllowed && namesStrain(theirs) && !g.auctionFlagB &&
        ourRangeAtLeast(points, 12, 9, 8) && isMinorLetter(theirs) && fourCardMajor() &&
        g.callLevel <= '2' && g.callStrain != kNotrumpLetter) {
        ctx.choose('1', theirs);
        markSideUsedStayman();
        return true;
    }
    // 10. Advanced: a five-card suit above theirs at the two level.
    if (g.levelAdvanced && longest > theirs && g.callLevel == '2' && !ourSeatMarkIsPartner() &&
        length >= 5 && namesStrain(theirs) && ourRangeAtLeast(points, 12, 9, 8) &&
        !isGameContract()) {
        const bool majorLong = isMajorLetter(longest);
        const bool minorCurrent = isMinorLetter(g.callStrain);
        char level = '3';  // e. otherwise three of it
        if (majorLong && length >= 6 && g.combinedPoints >= 10 && g.combinedPoints <= 15 &&
            !voidOrSingleton()) {
            level = '4';  // a. game in a six-card major
        } else if (majorLong && length >= 7 && playingTricksLongSuit() + length >= 11 &&
                   !g.auctionFlagB && minorCurrent &&
                   ourRangeAtLeast(g.combinedPoints, 19, 16, 15) && aceCount() >= 2) {
            // b. Seven of a major, the tricks and two aces: cue-bid their suit.
            ctx.choose('1', theirs);
            raiseAlert(g.alertConsultM, kAlertConsultManual);
            setOurSideGameForcing(1);
            return true;
        } else if (majorLong && length >= 6 && !g.auctionFlagB && minorCurrent) {
            // c. Game over their minor with the values.
            if (ourRangeAtLeast(g.combinedPoints, 12, 9, 8)) level = '4';
        } else if (isMinorLetter(longest) && length >= 6 && cardOf(longest, 2) >= kJack &&
                   !g.auctionFlagB && minorCurrent) {
            // d. Five of a long minor over Cappelletti's clubs.
            if (ourRangeAtLeast(g.combinedPoints, 16, 13, 12) && theyPlay("myCappellettiF") &&
                theirs == kClubLetter && ctx.theirBidLevel == '2' && stoppedSuitCount(true) < 4) {
                level = '5';
            }
        }
        ctx.choose(level, longest);
        setOurSideFlagB();
        if (g.callLevel < '3' && level == '3') setJumpShift(longest);
        return true;
    }
    return false;
}

// Rules 11 to 26: a second suit in our doubled contract, six-card majors, the redoubler's major,
// Stayman cue bids, slam asks with seven cards, games in the other major, 3NT with a lower suit,
// and the doubles.
bool laterRules(OneNotrumpResponseContext& ctx, Resume& resume) {
    AGlobal& g = sharedGlobal();
    const char longest = ctx.longestStrain;
    const std::int32_t length = ctx.longestSuitLength;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const char theirs = ctx.theirStrain;
    const bool theirStrainNamed = namesStrain(theirs);
    const bool notPartnersMark = !ourSeatMarkIsPartner();
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const bool lowUnbidCall = g.callLevel <= '2' && g.callStrain != kNotrumpLetter;
    // 11. Our doubled contract after partner's mark: a second suit with a long one and
    // shortness, game forcing.
    const bool theirTwoOrThree = ctx.theirBidLevel == '2' || ctx.theirBidLevel == '3';
    const bool doubledValues =
        ourConvention("myT12_14") ? g.combinedPoints >= 16 : g.combinedPoints >= 13;
    if (g.auctionFlagB && g.auctionFlagG && g.contractCall[kCallLetter] == g.actingLetter &&
        currentBidDoubled() && theirTwoOrThree && length >= 6 && doubledValues &&
        voidOrSingleton()) {
        const char second = otherStoppedSuit();
        if (second != kNoStrain) {
            ctx.choose('1', second);
            setOurSideFlagB();
            setOurSideGameForcing(1);
            return true;
        }
    }
    // 12. Their bid at the two or three level and a six-card major.
    if ((ctx.theirBidLevel == '2' || ctx.theirBidLevel == '3') && (spades >= 6 || hearts >= 6)) {
        // a. Shortness and values: the later groups decide.
        const bool values = ourConvention("myT12_14") ? points >= 16 || (hasVoid() && points >= 14)
                                                      : points >= 13 || (hasVoid() && points >= 11);
        if (voidOrSingleton() && values) {
            resume = Resume::LaterGroups;
            return true;
        }
        // b. A good suit and limited values against a weak notrump: game.
        if (cardOf(longest, 4) >= kTen && points <= 13 && theyPlay("myT12_14")) {
            ctx.choose('4', longest);
            return true;
        }
    }
    // 13. Our own redouble after partner answered: a major beside a five-card suit.
    if (g.redoublerLetter == g.actingLetter && g.auctionFlagB && !ourConvention("myMajOnly") &&
        (theyPlay("myD_O_N_TF") || theyPlay("myBrozelF")) && partnerMadeOurBid(ctx) &&
        notPartnersMark && ourRangeAtLeast(points, 12, 9, 8) &&
        ((spades >= 4 && theirs != kSpadeLetter && cardOf(kSpadeLetter, 1) >= kJack) ||
         (hearts >= 4 && theirs != kHeartLetter && cardOf(kHeartLetter, 1) >= kJack)) &&
        g.callLevel < '3' && g.callStrain != kNotrumpLetter && isFiveFour()) {
        ctx.choose('1', hearts >= 4 && theirs != kHeartLetter ? kHeartLetter : kSpadeLetter);
        return true;
    }
    // 14. The cue bid of their suit as Stayman, except against the defences whose suit it is.
    const bool beckerOwnSuit =
        theyPlay("myBeckerF") &&
        !(ctx.theirBidStrain == kClubLetter ||
          (ctx.theirBidLevel == '3' && ctx.theirBidStrain == kDiamondLetter));
    if (!g.auctionFlagB && !theyPlay("myD_O_N_TF") && !theyPlay("myCappellettiF") &&
        !beckerOwnSuit && theirStrainNamed && notPartnersMark &&
        ourRangeAtLeast(points, 12, 9, 8) && fourCardMajorOutside(theirs) && lowUnbidCall &&
        (isMinorLetter(ctx.theirBidStrain) || theyPlay("myBeckerF") ||
         theyPlay("myTransf_overF"))) {
        ctx.choose('1', theirs);
        markSideUsedStayman();
        setOurSideGameForcing(1);
        return true;
    }
    const bool slamValues =
        ourRangeAtLeast(g.combinedPoints, 19, 16, 15) && acesForLongSuitSlam(ctx);
    // 15. Seven cards and slam values below the four level: the ace ask.
    const bool shortnessAllowed =
        !(ctx.theirBidLevel == kUnset && ourConvention("myJTBF")) || !voidOrSingleton();
    if (length >= 7 && shortnessAllowed && slamValues && g.callLevel < '4') {
        chooseNotrumpResponseAceAsk(ctx);
        return true;
    }
    // 16. Seven cards and slam values over their four-level bid: the suit.
    if (isLevelChar(ctx.theirBidLevel) && ctx.theirBidLevel > '3' && length >= 7 && slamValues) {
        ctx.choose('1', longest);
        return true;
    }
    // 17. Game in the other major, short in theirs.
    if (ctx.longestSuit != 0 && theirStrainNamed && notPartnersMark &&
        ourRangeAtLeast(points, 13, 10, 9) &&
        ((theirs == kSpadeLetter && hearts >= 5 && spades <= 3) ||
         (theirs == kHeartLetter && spades >= 5 && hearts <= 3)) &&
        lowUnbidCall) {
        ctx.choose('4', longest);
        return true;
    }
    // 18. Advanced: a good six-card major outside their suit: game.
    if (g.levelAdvanced && isMajorLetter(longest) && length >= 6 && longest != theirs &&
        cardOf(longest, 1) >= kQueen && theirStrainNamed &&
        isLevelChar(theirSavedCallA(kCallLevel)) && ourRangeAtLeast(points, 13, 10, 9) &&
        g.callLevel <= '3' && g.callStrain != kNotrumpLetter) {
        ctx.choose('4', longest);
        return true;
    }
    // 19. A six-card major over their minor.
    const char theirSavedLevel = theirSavedCallA(kCallLevel);
    const bool heartsAgainstMajorShowers =
        longest == kHeartLetter &&
        (theyPlay("myAstroF") || theyPlay("myBrozelF") || theyPlay("myTransf_overF"));
    if ((spades >= 6 || hearts >= 6) && theirStrainNamed && !g.auctionFlagB &&
        isLevelChar(theirSavedLevel) && theirSavedLevel <= '3' &&
        ourRangeAtLeast(g.combinedPoints, 11, 8, 7) && isMinorLetter(theirs) && lowUnbidCall &&
        !heartsAgainstMajorShowers) {
        if (g.callLevel == '2' && ourRangeAtLeast(g.combinedPoints, 13, 10, 9)) {
            ctx.choose('3', longest);
            setJumpShift(longest);
        } else {
            ctx.choose('1', longest);
        }
        return true;
    }
    const bool lowerSuit = longest < theirs && notPartnersMark;
    // 20. After partner answered, Brozel's doubled suit: the cue bid with a lower suit.
    if (g.auctionFlagB && !currentBidIsOurs() && !currentBidDoubled() && theirs != kNotrumpLetter &&
        ctx.theirBidder == kDoubledMark && theyPlay("myBrozelF") && g.callLevel == '2' &&
        !fourCardMajor() && lowerSuit && length >= 5 && length <= 6 &&
        ourRangeAtLeast(points, 17, 14, 13) && !checkTheirTransferOrBrozel(false)) {
        ctx.choose('1', theirs);
        setOurSideGameForcing(1);
        setOurSideFlagB();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return true;
    }
    // 21. Advanced: a five- or six-card suit below theirs and game values: 3NT.
    if (g.levelAdvanced && g.callLevel == '2' && !fourCardMajor() && lowerSuit && length >= 5 &&
        length <= 6 && theirStrainNamed && ourRangeAtLeast(points, 13, 10, 9) &&
        !isGameContract()) {
        ctx.choose('3', kNotrumpLetter);
        return true;
    }
    // 22. A suit below theirs, their suit well held and no void: 3NT.
    if (lowerSuit && length < 7 && theirStrainNamed && ourRangeAtLeast(points, 16, 13, 12) &&
        !isGameContract() && checkTheirJacobyTransfer(true) && !hasVoid()) {
        ctx.choose('3', kNotrumpLetter);
        return true;
    }
    // 23. Without Lebensohl, their three-level bid and no four-card major: double. Only their
    // bid standing undoubled is doubled: over partner's bid on top of it (his answer to our
    // transfer) the double is no call, and the rules go on.
    if (notPartnersMark && !ourConvention("myLebensohlF") && g.callLevel == '3' &&
        theirStrainNamed && !fourCardMajor() && ourRangeAtLeast(points, 13, 10, 9) &&
        doubleIsLegalNow()) {
        resume = penaltyDouble(ctx);
        return true;
    }
    // 24. Advanced: a five-card suit below theirs: three of it, or five of long clubs.
    if (g.levelAdvanced && lowerSuit && length >= 5 && theirStrainNamed &&
        ourRangeAtLeast(points, 12, 9, 8) && !isGameContract()) {
        const bool fiveClubs = g.auctionFlagB && longest == kClubLetter &&
                               transferTargetOfCall(true) == kClubLetter &&
                               ourRangeAtLeast(g.combinedPoints, 17, 14, 13) &&
                               (!ourConvention("myT16_18") || length >= 7) && length >= 7 &&
                               playingTricksLongSuit() + length > 10;
        ctx.choose(fiveClubs ? '5' : '3', longest);
        return true;
    }
    // 25. Advanced: a weak hand with a suit above theirs: the suit. Only a single longest
    // suit is bid: a hand with two longest suits has none to show (not notrump).
    if (g.levelAdvanced && notPartnersMark && ctx.longestSuit != 0 && longest > theirs &&
        theirStrainNamed && points >= 4 && points <= 7 && g.callLevel < '3' &&
        !isSetLetter(theirSavedCallA(kCallLetter))) {
        ctx.choose('1', longest);
        return true;
    }
    // 26. Without Lebensohl, both majors against a defence that shows them: double with good
    // majors, else pass.
    const bool majorsShown =
        (theyPlay("myLandyF") && theirs == kClubLetter) ||
        (theyPlay("myRpstraF") && isMinorLetter(theirs)) ||
        ((theyPlay("myAstroF") || theyPlay("myBrozelF")) && theirs == kHeartLetter) ||
        ((theyPlay("myBeckerF") || theyPlay("myCappellettiF")) && theirs == kDiamondLetter);
    if (notPartnersMark && !ourConvention("myLebensohlF") && g.callLevel == '2' &&
        theirStrainNamed && spades >= 4 && hearts >= 4 && majorsShown) {
        if (cardOf(kSpadeLetter, 2) >= kTen && cardOf(kHeartLetter, 2) >= kTen &&
            ourRangeAtLeast(hcp, 10, 7, 6) && doubleIsLegalNow()) {
            resume = penaltyDouble(ctx);
        } else {
            ctx.pass();
        }
        return true;
    }
    return false;
}

}  // namespace

NotrumpResponseResume overcallRules(OneNotrumpResponseContext& ctx) {
    Resume resume = Resume::NextGroup;
    if (headRules(ctx, resume)) return resume;
    if (longSuitRules(ctx)) return Resume::NextGroup;
    if (laterRules(ctx, resume)) return resume;
    return takeoutStyleAndStrongBalancedRules(ctx);
}
