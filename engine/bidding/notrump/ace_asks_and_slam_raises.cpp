// The middle of the fourth call's closing cascade: ace asks with an agreed suit, long-suit
// answers after partner's 3NT, the answers after the opponents' defences, minor-suit slam
// tries and the raises after a redouble of ours.
#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/fourth_call_context.h"
#include "engine/bidding/notrump/fourth_call_groups.h"
#include "engine/bidding/notrump/range_switch_thresholds.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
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
#include "engine/core/work_hand_cards.h"

namespace {

// The strictly longest suit is a minor of at least `length` cards.
bool longMinor(const NotrumpFourthCallContext& c, std::int32_t length) {
    return c.longestIsMinor() && c.longestLength >= length;
}

// The shape of rules 5 and 6: seven cards or a two-suiter, and either silent opponents or a
// two-suiter with six cards in its top suit.
bool longSuitShape(const NotrumpFourthCallContext& c) {
    const char twoSuiter = equalTwoSuiterTopSuit();
    const bool twoSuited = twoSuiter != '0';
    return (c.longestLength >= 7 || twoSuited) &&
           (!c.theyHaveBid() || (twoSuited && lengthOf(twoSuiter) >= 6));
}

// 6. The opponents' defence leaves room for our long suit.
bool theirDefenceLeavesRoom(const NotrumpFourthCallContext& c) {
    const char theirs = c.theirStrain;
    return ((theirConvention("myD_O_N_TF") || theirConvention("myBrozelF")) &&
            c.theirMark == kDoubledMark) ||
           (theirConvention("myLandyF") && (theirs == kDiamondLetter || isMajorLetter(theirs))) ||
           ((theirConvention("myBeckerF") || theirConvention("myRpstraF") ||
             theirConvention("myAstroF")) &&
            isMajorLetter(theirs)) ||
           ourConvention("myJTBF") || (theirConvention("myTransf_overF") && theirs > kClubLetter);
}

// 4. Over Cappelletti 2C at partner's 3NT: the long suit, the side suit with an honour, or 5C.
bool overCappellettiClubs(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const char twoSuiter = equalTwoSuiterTopSuit();
    if (!theirConvention("myCappellettiF") || g.callLevel != '3' || !isGameContract() ||
        c.stayman || c.theirLevel != '2' || c.theirStrain != kClubLetter ||
        !(c.longestLength >= 7 || (twoSuiter != '0' && lengthOf(twoSuiter) >= 6))) {
        return false;
    }
    if (c.longestLength >= 7) {
        c.bid(c.longestLetter());
        return true;
    }
    const char side = firstSideSuitWithHonour();
    if (side == kClubLetter) {
        setJumpShift(kNotrumpLetter);
        c.bid('5', kClubLetter);
        return true;
    }
    if (!isSuitLetter(side)) return false;
    c.bid(side);
    return true;
}

// 10. Our agreed suit at game with slam values: ask, bid the minor, or cue a control.
bool agreedSuitAtGame(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const Suit ours = strainIndex(c.lastStrain);
    const bool theirLowBidAfterStayman =
        isLevelChar(c.theirLevel) && c.theirLevel < '3' && c.stayman;
    const bool controls =
        aces >= 2 ||
        (aces == 1 && kingFirstOrSecond(ours) &&
         (hasVoid() || NotrumpFourthCallContext::singletonAceOrLow() || aceDoubletonSuit()));
    const char savedE = NotrumpFourthCallContext::savedEStrain();
    const bool otherSuitCovered =
        !(g.auctionFlagB && isSuitLetter(savedE) && savedE != c.lastStrain) ||
        cardOf(savedE, 1) >= kKing || lengthOf(savedE) < 4;
    if (!isGameContract() || g.callStrain != c.highest || theirLowBidAfterStayman ||
        !ourRangeAtLeast(g.combinedPoints, 19, 16, 15) || !controls || !otherSuitCovered) {
        return false;
    }
    if (!slamAskUnsafe()) {
        c.aceAsk(AceAsk::Plain);
        return true;
    }
    if (g.callLevel == '5' && isMinorLetter(c.highest) && g.auctionFlagB &&
        c.lastStrain == c.highest && !ourConvention("myMajOnly") &&
        ourRangeAtLeast(g.combinedPoints, 21, 18, 17) && aces >= 2) {
        c.bid(c.highest);
        return true;
    }
    const char cue = chooseCueBid();
    if (cue == '0' || cue == savedE) {
        c.passAndReturn();
        return true;
    }
    setSideCueBidMade();
    c.bid(cue);
    return true;
}

// 28. Partner's four of a minor below game with a six-card suit.
bool partnersFourOfAMinor(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.lastLevel != '4' || !isMinorLetter(c.lastStrain) ||
        !ourAtLeastUnlessWeakNotrump(g.combinedPoints, 15, 12) || c.longestLength < 6 ||
        theirSeatMark() != kUnset || (g.levelAdvanced && c.bidLevel == '3')) {
        return false;
    }
    const char longest = c.longestLetter();
    if (isMinorLetter(c.highest) && g.auctionFlagB &&
        (c.savedAStrain == kDiamondLetter || c.savedAStrain == kHeartLetter) &&
        cardOf(longest, 2) >= kJack && longest != c.highest) {
        c.bid(longest);
    } else if (!g.auctionFlagB) {
        c.bid(c.highest);
    } else if (ourRangeAtLeast(g.combinedPoints, 21, 18, 17) && longest == c.highest &&
               aceCount() >= 2 && (hasVoid() || hasSingleton())) {
        if (c.lastStrain == c.highest) setOurJumpBid();
        c.bid('6', c.highest);
    } else {
        c.bid(c.highest);
    }
    return true;
}

// 29. Our redouble stood and partner bid: raise partner's suit.
bool raiseAfterOurRedouble(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (isGameContract() || g.redoublerLetter != g.actingLetter || !g.auctionFlagB ||
        g.partnerContractStrain <= 0) {
        return false;
    }
    raiseOurHighestSuitBid(c.lastStrain);
    if (c.lastCallLength >= 6 && ourRangeAtLeast(g.bidderPoints, 20, 17, 16) && !slamAskUnsafe()) {
        c.aceAsk(AceAsk::LeavingNotrump);
        return true;
    }
    // Six cards and game values: four; otherwise the cheapest level.
    char level = '1';
    if (c.lastCallLength >= 6 && g.callLevel < '5' &&
        ourAtLeastUnlessWeakNotrump(g.combinedPoints, 13, 10)) {
        level = '4';
        if (g.callLevel == '2') setOurJumpBid();
    }
    g.bidDecidedFlag = 1;
    c.bid(level, c.lastStrain);
    return true;
}

// 30. Partner's redouble stood: our longest suit, four with game values.
bool raiseAfterPartnersRedouble(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (isGameContract() || g.redoublerLetter != partnerLetter() || !g.auctionFlagB ||
        g.partnerContractStrain <= 0) {
        return false;
    }
    const char longest = c.longestLetter();
    raiseOurHighestSuitBid(longest);
    char level = '1';
    if (g.callLevel < '5' && ourAtLeastUnlessWeakNotrump(g.combinedPoints, 13, 10)) {
        level = '4';
        if (g.callLevel == '2') setOurJumpBid();
    }
    g.bidDecidedFlag = 1;
    c.bid(level, longest);
    return true;
}

// 32. Our major agreed after our one-level bid, with a void: cue the void below our suit.
bool voidCue(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!g.auctionFlagB || !isMajorLetter(c.highest) || c.lastStrain != c.highest ||
        c.bidLevel != '1' || !hasVoid() || g.callLevel > '3' ||
        !ourRangeAtLeast(g.bidderHcp, 17, 14, 13)) {
        return false;
    }
    const char voidSuit = suitWithLength(0);
    if (voidSuit < c.lastStrain) {
        clearSuitControlFlag(voidSuit);
        setSideCueBidMade();
        c.bid(voidSuit);
    } else {
        c.bid(c.lastStrain);
    }
    return true;
}

}  // namespace

void bidLongSuitOrSlam() {
    AGlobal& g = sharedGlobal();
    const std::int32_t longest = longestSuit();
    const char strain =
        longestSuitLength() >= 7 ? strainChar(longest) : unbidSuitFiveOrGoodFourExcept();
    g.newBidLevel = '1';
    if (strain == kClubLetter) {
        g.newBidLevel = '5';
        setJumpShift(kNotrumpLetter);
    }
    if (g.combinedPoints >= 22) {
        const bool longSuitOverOurNotrump = longestSuitLength() >= 7 &&
                                            ourLastBidCopy()[kCallStrain] == kNotrumpLetter &&
                                            ourConvention("myT12_14");
        if (hasVoid() || longSuitOverOurNotrump) g.newBidLevel = '6';
    }
    // No suit to show: the seat passes rather than record no call.
    if (!isSuitLetter(strain)) {
        recordPass();
        countPassForLho();
        return;
    }
    makeCall(strain);
}

void aceAsksAndSlamRaises(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const bool sh = singletonHonourNotAce();
    const char savedE = NotrumpFourthCallContext::savedEStrain();

    // 1. Strong twos: a two-level bid of ours with a fit and values: ask.
    if (ourConvention("myTwoStrongBidF") && c.bidLevel == '2' && c.highest != kNoStrain &&
        g.combinedPoints >= 10 && !slamAskUnsafe()) {
        return c.aceAsk(AceAsk::LeavingNotrump);
    }
    // 2. Partner's six of a minor after our 4NT, short in it: 6NT.
    if (isGameContract() && !c.stayman && c.lastLevel == '6' && isMinorLetter(c.lastStrain) &&
        c.savedAIs('4', kNotrumpLetter) && c.lastCallLength <= 3) {
        return c.bid('1', kNotrumpLetter);
    }
    // 3. The agreed suit at game with slam values: ask.
    const std::int32_t cp = g.combinedPoints;
    const bool slamValues = cp >= 22 || (cp >= 20 && !sh) ||
                            (ourConvention("myT15_17") && (cp >= 19 || (cp >= 17 && !sh))) ||
                            (ourConvention("myT16_18") && (cp >= 18 || (cp >= 16 && !sh)));
    if (isGameContract() && c.lastStrain == c.highest && g.auctionFlagB && slamValues &&
        c.acesWithKingOfOurSuit() && !slamAskUnsafe()) {
        return c.aceAsk(AceAsk::LeavingNotrump);
    }
    // 4.
    if (overCappellettiClubs(c)) return;
    // 5. A long suit or two-suiter after partner's 3NT.
    if (g.auctionFlagB && c.highest != kNoStrain && ourRangeAtLeast(cp, 20, 17, 16) &&
        g.callLevel == '3' && c.lastStrain == kNotrumpLetter && longSuitShape(c)) {
        bidLongSuitOrSlam();
        return c.delegated();
    }
    // 6. The same after the opponents' defence.
    if (theirDefenceLeavesRoom(c) && ourRangeAtLeast(cp, 20, 17, 16) && longSuitShape(c)) {
        bidLongSuitOrSlam();
        return c.delegated();
    }
    // 7. A six-card major over partner's 3NT after interference.
    const char major =
        lengthOf(kSpadeLetter) >= 6 && cardOf(kSpadeLetter, 1) >= kJack
            ? kSpadeLetter
            : (lengthOf(kHeartLetter) >= 6 && cardOf(kHeartLetter, 1) >= kJack ? kHeartLetter
                                                                               : kNoStrain);
    if (!g.auctionFlagB && currentCallIs('3', kNotrumpLetter) && c.partnersBid() &&
        c.theyHaveBid() && isMajorLetter(major) && !c.stayman && cp >= 10 &&
        major != c.theirStrain && !checkTheirTransferOrBrozel(true)) {
        return c.bid('1', major);
    }
    // 8. After our jump shift, partner's four of our major: ask.
    if (!ourConvention("myLebensohlF") && madeJumpShift() && isStrainChar(theirLastBidStrain()) &&
        g.callLevel == '4' && c.bidBy == partnerLetter() && isMajorLetter(c.highest) &&
        g.callStrain == c.highest && ourRangeAtLeast(cp, 21, 18, 17) &&
        (aces >= 3 || (aces == 2 && kingFirstOrSecond(strainIndex(c.lastStrain))))) {
        return c.aceAsk(AceAsk::Plain);
    }
    // 9. Brozel facing a passed partner at game in our suit: pass below slam values.
    if (theirSeatMark() != kUnset && theirConvention("myBrozelF") && isGameContract() &&
        g.callStrain == c.highest && partnerIsPassedHand() && ourRangeOnlyBelow(cp, 25, 22, 21)) {
        return c.passAndGoOn();
    }
    // 10.
    if (agreedSuitAtGame(c)) return;
    // 11. A seven-card minor over partner's 3NT with majors-only transfers: five of it.
    if (longMinor(c, 7) && c.lastCallIs('3', kNotrumpLetter) && ourRangeAtLeast(cp, 16, 13, 12) &&
        ourConvention("myMajOnly")) {
        return c.bid('5', c.longestLetter());
    }
    // 12. A long suit after partner's 3NT: a major, or five of a minor.
    const bool longSuit = c.longestLength >= 7 || (c.longestIsMajor() && c.longestLength >= 6);
    const bool redoubledSevenMinor = c.savedABy == kRedoubledMark && c.theirMark == kDoubledMark &&
                                     c.longestIsMinor() && c.longestLength == 7;
    if (g.auctionFlagB && c.lastCallIs('3', kNotrumpLetter) && longSuit && !redoubledSevenMinor) {
        return c.bid(c.longestIsMinor() ? '5' : '1', c.longestLetter());
    }
    // 13. A void after partner's 3NT: our suit.
    if (g.auctionFlagH && g.callLevel == '3' && g.auctionFlagB &&
        c.lastCallIs('3', kNotrumpLetter) && hasVoid() && ourRangeAtLeast(cp, 13, 10, 9) &&
        c.highest != kNoStrain) {
        return c.bid('1', c.highest);
    }
    // 14. Seven cards and shape at game: six of our suit.
    if (c.highest != kNoStrain && g.auctionFlagB && isGameContract() && lengthOf(c.highest) >= 7 &&
        !c.stayman && ourRangeAtLeast(cp, 22, 19, 18) &&
        (hasTwoVoids() || (hasVoid() && hasSingleton()))) {
        return c.bid('6', c.highest);
    }
    // 15. A six-card minor and all suits stopped over partner's 3NT: Gerber.
    if (!ourConvention("myJTBF") && currentCallIs('3', kNotrumpLetter) && c.partnersBid() &&
        !c.theyHaveBid() && longMinor(c, 6) && ourRangeAtLeast(g.bidderHcp, 17, 14, 13) &&
        stoppedSuitCount(false) == 4 &&
        NotrumpFourthCallContext::acesWithKingIn(c.longestLetter()) && hasSingletonAce()) {
        clearOurSideFlagC();
        return c.aceAsk(AceAsk::Suspended);
    }
    // 16. Blackwood over partner's four of our major.
    if (ourConvention("myBlackWoodF") && g.auctionFlagB && c.partnersBid() && g.callLevel == '4' &&
        isSuitLetter(g.callStrain) && ourRangeAtLeast(cp, 20, 17, 16) && c.longest == 0 &&
        isMajorLetter(c.highest) && c.lastStrain == c.highest && c.lastCallLength >= 5 &&
        NotrumpFourthCallContext::singletonAceOrLow()) {
        return c.aceAsk(AceAsk::LeavingNotrump);
    }
    // 17. A six-card minor with a void over 3NT: ask.
    if (g.auctionFlagB && longMinor(c, 6) && !ourConvention("myMajOnly") &&
        c.lastCallIs('3', kNotrumpLetter) && hasVoid() && ourRangeAtLeast(cp, 16, 13, 12) &&
        NotrumpFourthCallContext::acesWithKingIn(c.longestLetter())) {
        return c.aceAsk(ourConvention("myBlackWoodF") ? AceAsk::Suspended : AceAsk::Plain);
    }
    // 18. Good diamonds over 3NT with the aces: ask.
    if (c.longest == kDiamonds && c.longestLength >= 6 &&
        playingTricksLongSuit() + c.longestLength >= 10 && c.lastCallIs('3', kNotrumpLetter) &&
        ourRangeAtLeast(cp, 19, 16, 15) &&
        (aces >= 3 || (aces == 2 && workRank(kDiamonds, 2) == kKing)) &&
        (ourConvention("myMajOnly") || !ourConvention("myJTBF"))) {
        return c.aceAsk(AceAsk::Suspended);
    }
    // 19. Six cards in our major raised after our two-level bid: ask.
    if (c.bidLevel == '2' && g.callLevel < '5' && !hasVoid() && !c.stayman &&
        isMajorLetter(c.highest) && c.lastCallLength >= 6 && g.callStrain == c.highest &&
        cp >= 11 && c.acesWithKingOfOurSuit()) {
        raiseOurHighestSuitBid(c.lastStrain);
        return c.aceAsk(AceAsk::LeavingNotrump);
    }
    // 20. The agreed suit after our two-level bid with two aces: ask.
    if (c.bidLevel == '2' && c.lastStrain == c.highest && g.auctionFlagB && cp >= 10 && aces >= 2 &&
        !slamAskUnsafe()) {
        return c.aceAsk(AceAsk::LeavingNotrump);
    }
    // 21. Majors-only transfers: a six-card minor with a void after our jump shift.
    if (c.lastCallIs('3', kNotrumpLetter) && !c.stayman && !c.theyHaveBid() && cp >= 19 &&
        longMinor(c, 6) && ourConvention("myMajOnly") && madeJumpShift() && hasVoid() &&
        aces >= 2) {
        return c.aceAsk(AceAsk::Suspended);
    }
    // 22. The agreed suit after our one-level bid with its queen and a low singleton: ask.
    if (c.lastStrain == c.highest && g.auctionFlagB && c.bidLevel == '1' && aces >= 1 &&
        holdsAgreedSuitQueen() && ourRangeAtLeast(cp, 20, 17, 16) &&
        NotrumpFourthCallContext::singletonAceOrLow() && !(aces == 1 && hasSingletonAce()) &&
        !slamAskUnsafe()) {
        return c.aceAsk(AceAsk::LeavingNotrump);
    }
    // 23. Our major after our jump shift at game, with the tricks and no weak spot: ask.
    if (isGameContract() && !c.theyHaveBid() && c.lastStrain == c.highest &&
        !ourConvention("myJTBF") && madeJumpShift() && c.lastCallLength >= 6 &&
        c.longestIsMajor() && ourRangeAtLeast(cp, 21, 18, 17) && g.callLevel < '5' &&
        playingTricksLongSuit() + c.longestLength >= 10 && !voidInUnbidSuit() &&
        !hasUnsafeDoubletonInUnbidSuit()) {
        return c.aceAsk(AceAsk::Plain);
    }
    // 24. Partner's transfer completed at game: ask by range.
    const bool t12or15 = ourConvention("myT12_14") || ourConvention("myT15_17");
    const bool t16orBenjamin = ourConvention("myT16_18") || ourConvention("myBenjF");
    if (isGameContract() && c.lastCallLength >= 5 && !c.stayman && c.bidLevel == '2' &&
        g.auctionFlagB && c.lastStrain == nextHigherSuitLetter() &&
        ((t12or15 && !ourConvention("myBenjF") && cp >= 12) ||
         (t16orBenjamin && cp >= 11 && g.callLevel <= '4' && !hasVoid()))) {
        raiseOurHighestSuitBid(c.lastStrain);
        return c.aceAsk(AceAsk::Plain);
    }
    // 25. Game reached: pass.
    if (isGameContract() && ((isLevelChar(c.theirLevel) && c.theirLevel > '2') || !c.stayman)) {
        return c.passAndGoOn();
    }
    // 26. A six-card minor raised to four after Stayman: our suit or a cue bid.
    if (c.stayman && c.lastLevel == '4' && !isGameContract() && isMinorLetter(c.highest) &&
        c.longestLength >= 6 && ourAtLeastUnlessWeakNotrump(cp, 16, 13) &&
        cardOf(c.longestLetter(), 3) >= kTen) {
        const char cue = chooseCueBid();
        if (cue != '0') {
            if (c.theyHaveBid()) return c.bid(c.highest);
            setSideCueBidMade();
            return c.bid(cue);
        }
    }
    // 27. Our minor at the four level with slam values and two aces: six.
    if (isMinorLetter(c.highest) && g.callLevel == '4' && !g.auctionFlagB &&
        c.lastStrain == c.highest && ourRangeAtLeast(cp, 21, 18, 17) && aces >= 2) {
        return c.bid('6', c.lastStrain);
    }
    // 28.
    if (partnersFourOfAMinor(c)) return;
    // 29.
    if (raiseAfterOurRedouble(c)) return;
    // 30.
    if (raiseAfterPartnersRedouble(c)) return;
    // 31. Spades agreed after our one-level bid and partner's 3S: our suit.
    if (c.partnersBid() && !c.stayman && g.auctionFlagB && isMajorLetter(c.highest) &&
        c.longestLetter() == c.highest && c.bidLevel == '1' && c.savedALevel == '2' &&
        c.lastCallIs('3', kSpadeLetter) && savedE < c.highest &&
        ourRangeAtLeast(g.bidderHcp, 14, 11, 10) && !isGameContract()) {
        return c.bid(c.highest);
    }
    // 32.
    voidCue(c);
    // 33. Otherwise the Stayman or the competitive branch follows.
}
