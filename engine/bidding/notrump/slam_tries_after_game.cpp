// The first part of the fourth call's closing cascade: after partner's 3NT or game the seat
// passes, signs off in four of a long major, shows a second suit, bids a small or grand
// slam, answers partner's 4NT with a void, or asks for aces.
#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/fourth_call_context.h"
#include "engine/bidding/notrump/fourth_call_groups.h"
#include "engine/bidding/notrump/notrump_decisions.h"
#include "engine/bidding/notrump/notrump_response_follow_up.h"
#include "engine/bidding/notrump/range_switch_thresholds.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// 20, or with a strong notrump 17, or 16 with a 4-3-3-3 shape (rules 19 and 21).
bool notrumpSlamPoints(std::int32_t value) {
    return value >= 20 ||
           (!ourWeakNotrumpRange() && (value >= 17 || (value >= 16 && notFour333() == 0)));
}

// Two aces, or one ace with the king second in the suit.
bool acesWithKingSecond(Suit suit) {
    const std::int32_t aces = aceCount();
    return aces >= 2 || (aces == 1 && workRank(suit, 2) == kKing);
}

char savedDStrain() {
    return ourSavedCallD(kCallStrain);
}

// A long major: the strictly longest suit is a major of six or more with the ten or better
// second.
bool longMajor(const NotrumpFourthCallContext& c) {
    return c.longestIsMajor() && c.longestLength >= 6 && workRank(c.longest, 2) >= kTen;
}

// Partner's 3NT.
bool partnersThreeNotrump(const NotrumpFourthCallContext& c) {
    return c.lastCallIs('3', kNotrumpLetter);
}

// 9 and 10: partner's 4NT after our three-level bid, our two-level bid before it.
bool partnersFourNotrumpAfterOurThreeLevelBid(const NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    return c.highest != kNoStrain && g.auctionLetterPair[2] == partnerLetter() && !c.stayman &&
           g.auctionFlagB && c.bidLevel == '2' && c.savedALevel == '3' &&
           c.lastCallIs('4', kNotrumpLetter) && savedDStrain() != c.longestLetter() &&
           ourRangeAtLeast(g.bidderHcp, 14, 11, 10);
}

// 10. Partner's 4NT answered with a void.
void answerWithVoid(NotrumpFourthCallContext& c) {
    const char voidSuit = suitWithLength(0);
    const std::int32_t aces = aceCount();
    if (voidSuit > c.highest && aces == 1) {
        c.bid('6', c.highest);
    } else if (voidSuit > c.highest && aces == 2) {
        c.bid('1', kNotrumpLetter);
    } else {
        c.bid('6', voidSuit);
    }
}

// 12. Game reached after our two-level bid: slam with a fit and aces.
bool slamAfterGame(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!isGameContract() || c.bidLevel != '2' || !g.auctionFlagB) return false;
    const bool majorFit =
        isMajorLetter(c.highest) && ourAtLeastUnlessWeakNotrump(g.combinedPoints, 15, 12);
    const bool suitRepeated =
        c.highest != kNoStrain && (g.callLevel == '4' || g.callLevel == '5') &&
        isSuitLetter(c.lastStrain) && NotrumpFourthCallContext::savedEStrain() == c.lastStrain &&
        savedDStrain() != c.highest;
    if (!(majorFit || suitRepeated) || !c.acesWithKingOfOurSuit()) return false;
    const bool grand = g.combinedPoints >= 15 &&
                       ((g.bidderPoints >= 12 && !ourWeakNotrumpRange()) ||
                        (ourWeakNotrumpRange() && g.combinedPoints >= 18 && g.bidderPoints >= 15));
    c.bid(grand ? '7' : '6', c.highest);
    return true;
}

// 13. Partner's raise to 4S of our transfer: ask, cue a control, or pass.
bool partnersRaiseToFourSpades(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (!g.auctionFlagB || g.callLevel != '4' || c.highest != kSpadeLetter ||
        g.callStrain != kSpadeLetter || !c.partnersBid() || g.secondCallChars[2] != kSpadeLetter ||
        g.secondCallChars[3] != partnerLetter() || lengthOf(kSpadeLetter) < 3 ||
        c.bidLevel != '2') {
        return false;
    }
    const bool values = g.combinedPoints >= (ourWeakNotrumpRange() ? 14 : 11);
    if (c.acesWithKingOfOurSuit() && values && hasSingleton() && !hasVoid()) {
        c.aceAsk(AceAsk::LeavingNotrump);
        return true;
    }
    const char cue = chooseCueBid();
    if (cue != '0' && c.acesWithKingOfOurSuit() && values && hasVoid()) {
        setSideCueBidMade();
        c.bid('1', cue);
        return true;
    }
    c.passAndGoOn();
    return true;
}

// 14. The slam gate at game in our major after our two-level bid.
bool slamInOurMajor(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool gate =
        (g.combinedPoints >= 12 &&
         ((g.bidderPoints >= 11 && !ourWeakNotrumpRange()) ||
          (g.combinedPoints >= 15 && g.bidderPoints >= 14 && ourWeakNotrumpRange()))) ||
        (g.auctionFlagB && c.lastCallLength >= 3 && g.combinedPoints >= 12 &&
         NotrumpFourthCallContext::singletonAceOrLow());
    if (g.callLevel >= '6' || !gate || !isMajorLetter(c.highest) || !isGameContract() ||
        c.bidLevel != '2') {
        return false;
    }
    const bool grand = !g.auctionFlagB && ourConvention("myJTBF") && g.combinedPoints >= 15 &&
                       ((g.bidderPoints >= 12 && !ourWeakNotrumpRange()) ||
                        (g.bidderPoints >= 15 && ourWeakNotrumpRange() && g.combinedPoints >= 18));
    c.bid(grand ? '7' : '6', c.highest);
    return true;
}

// 22. Transfer sequences at game with no suit named: 6NT or six of a suit.
bool transferSequenceSlam(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!ourConvention("myJTBF") || !isGameContract() || c.stayman || c.savedALevel != '4' ||
        !isSuitLetter(c.savedAStrain) || c.bidLevel != '2' || c.highest != kNoStrain ||
        !ourAtLeastUnlessWeakNotrump(g.bidderPoints, 16, 13)) {
        return false;
    }
    if (c.lastCallLength >= 4) {
        c.raiseAndBid('6', c.lastStrain);
    } else if (c.longestLength <= 5 || (aceCount() == 0 && c.longestLength <= 7)) {
        c.bid('6', kNotrumpLetter);
    } else {
        c.bid('6', strainChar(c.longest));
    }
    return true;
}

}  // namespace

bool strongSecondFiveCardSuit() {
    const char top = equalTwoSuiterTopSuit();
    if (top == '0') return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (strainChar(suit) != top && workRank(suit, 5) != kNoCard &&
            workRank(suit, 2) >= kQueen) {
            return true;
        }
    }
    return false;
}

bool sideSuitHeadedByJack() {
    AGlobal& g = sharedGlobal();
    const char savedE = ourSavedCallE(kCallStrain);
    const char highest = ourHighestSuitBid();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        const char letter = strainChar(suit);
        if (letter != savedE && letter != highest && workRank(suit, 3) != kNoCard &&
            workRank(suit, 1) >= kJack) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

void slamTriesAfterGame(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    const bool noSuitNamed = c.highest == kNoStrain;
    const bool nextDiffersFromSavedE =
        nextHigherSuitLetter() != NotrumpFourthCallContext::savedEStrain();

    // 1. Our major at the three level in competition: pass.
    if (isMajorLetter(c.highest) && c.lastLevel == '3' && isMajorLetter(c.lastStrain) &&
        theirSideBidFlag()) {
        return c.passAndGoOn();
    }
    // 2. Partner's 3NT with a long shapely suit and the aces: ask.
    if (partnersThreeNotrump(c) && c.partnersBid() && g.callLevel == '3' && !c.stayman &&
        g.auctionFlagB && noSuitNamed && c.longestLength >= 7 && hasVoid() &&
        (hasSingleton() || hasTwoVoids()) &&
        NotrumpFourthCallContext::acesWithKingIn(c.longestLetter()) &&
        ourRangeAtLeast(g.combinedPoints, 19, 16, 15) && !c.theyHaveBid() &&
        nextDiffersFromSavedE) {
        return c.aceAsk(AceAsk::Suspended);
    }
    // 3. Partner's 3NT with a short minor and a void: pass.
    if (g.auctionFlagB && c.longestIsMinor() && c.longestLength <= 5 && nextDiffersFromSavedE &&
        partnersThreeNotrump(c) && c.partnersBid() && !c.stayman && g.callLevel == '3' &&
        noSuitNamed && ourRangeAtLeast(g.bidderHcp, 13, 10, 9) && !c.theyHaveBid() && hasVoid()) {
        return c.passAndGoOn();
    }
    // 4. Partner's three-level suit we cannot support: saved call D's strain.
    const char savedD = savedDStrain();
    if (c.lastLevel == '3' && isSuitLetter(c.lastStrain) && c.partnersBid() && !c.stayman &&
        g.auctionFlagB &&
        (strainIndex(c.lastStrain) == g.partnerContractStrain || c.lastCallLength == 0) &&
        namesStrain(savedD)) {
        return c.bid('1', savedD);
    }
    // 5. Partner's three of a major with exactly 9 points (6 with a strong notrump): game.
    if (c.lastLevel == '3' && isMajorLetter(c.lastStrain) && !c.stayman &&
        g.bidderPoints == (ourWeakNotrumpRange() ? 9 : 6)) {
        return c.bid('4', c.lastStrain);
    }
    const bool longMajorOverThreeNotrump = longMajor(c) && partnersThreeNotrump(c);
    const char major = c.longestLetter();
    // 6. A long major with shape and the aces: ask.
    if (longMajorOverThreeNotrump && g.callLevel < '4' && g.combinedPoints >= 15 &&
        ((hasVoid() && hasSingleton()) || hasTwoOrMoreSingletons() || hasTwoVoids()) &&
        acesWithKingSecond(c.longest) && !ourConvention("myJTBF")) {
        return c.aceAsk(AceAsk::Suspended);
    }
    // 7. A long major with slam values and three aces: ask.
    if (longMajorOverThreeNotrump && ourRangeAtLeast(g.combinedPoints, 20, 17, 16) &&
        (aceCount() >= 3 || (aceCount() == 2 && workRank(c.longest, 2) == kKing))) {
        return c.aceAsk(AceAsk::Suspended);
    }
    // 8. Otherwise a long major over 3NT: ask, show a five-card major, or four of the major.
    if (longMajorOverThreeNotrump) {
        if (ourRangeAtLeast(g.combinedPoints, 20, 17, 16) && aceCount() >= 2 && !slamAskUnsafe()) {
            return c.aceAsk(AceAsk::LeavingNotrump);
        }
        const char otherFive = firstOtherFiveCardSuit();
        if (ourRangeAtLeast(g.bidderPoints, 13, 10, 9) && isMajorLetter(otherFive)) {
            return c.bid(otherFive);
        }
        return c.bid('4', major);
    }
    // 9. Partner's 4NT after our three-level bid, a long minor: 6NT.
    const bool afterFourNotrump = partnersFourNotrumpAfterOurThreeLevelBid(c);
    if (afterFourNotrump && c.longestIsMinor() && !hasVoid()) return c.bid('6', kNotrumpLetter);
    // 10. The same with a void.
    if (afterFourNotrump && hasVoid()) return answerWithVoid(c);
    // 11. Game after our two-level bid and three-level saved call, our last call notrump: the
    //     continuation by the line our notrump response took.
    if (!c.stayman && isGameContract() && c.bidLevel == '2' && c.savedALevel == '3' &&
        c.lastStrain == kNotrumpLetter) {
        followUpNotrumpResponse();
        return c.delegated();
    }
    // 12.
    if (slamAfterGame(c)) return;
    // 13.
    if (partnersRaiseToFourSpades(c)) return;
    // 14.
    if (slamInOurMajor(c)) return;
    // 15. Partner's 3NT, a big balanced hand with a singleton ace: 6NT.
    if (noSuitNamed && g.auctionFlagB && partnersThreeNotrump(c) &&
        ourRangeAtLeast(g.bidderHcp, 21, 18, 17) && c.longestLength <= 5 && hasSingletonAce()) {
        return c.bid('6', kNotrumpLetter);
    }
    // 16. Points for slam in notrump with a side suit headed by the jack: 6NT.
    if (g.auctionFlagB && ourRangeOnlyAtLeast(g.bidderPoints, 22, 19, 18) && c.longestLength <= 5 &&
        !hasVoid() && NotrumpFourthCallContext::savedEStrain() != c.highest &&
        sideSuitHeadedByJack()) {
        return c.bid('6', kNotrumpLetter);
    }
    // 17. Advanced: partner's 3NT, a void and a second strong five-card suit: 5NT.
    const char otherSuit = otherStoppedSuit();
    if (g.auctionFlagB && g.levelAdvanced && !c.theyHaveBid() && partnersThreeNotrump(c) &&
        ourRangeAtLeast(g.bidderHcp, 18, 15, 14) && noSuitNamed && hasVoid() && !hasSingleton() &&
        isSuitLetter(otherSuit) && lengthOf(otherSuit) >= 5 && strongSecondFiveCardSuit()) {
        setOurJumpBid();
        return c.bid('5', kNotrumpLetter);
    }
    // 18. Roman Key Card: partner's 3NT as game with a 5-4 hand and a side suit: 5NT, the
    // side's strong-bid mark after it.
    if (g.auctionFlagB && ourConvention("myRKCF") && isGameContract() && partnersThreeNotrump(c) &&
        notrumpSlamPoints(g.bidderHcp) && noSuitNamed && !hasVoid() && isFiveFour() &&
        isSuitLetter(otherSuit)) {
        setOurJumpBid();
        c.bid('5', kNotrumpLetter);
        setOurSideFlagB();
        return;
    }
    // 19. Game in 3NT with shortness and a side suit headed by the jack: that suit.
    if (g.auctionFlagB && isGameContract() && partnersThreeNotrump(c) &&
        notrumpSlamPoints(g.bidderPoints) && c.longestLength <= 5 &&
        (hasVoid() || hasSingleton()) && NotrumpFourthCallContext::savedEStrain() != c.highest &&
        sideSuitHeadedByJack()) {
        setOurSideFlagB();
        return c.bid(strainChar(g.chosenSuit));
    }
    // 20. After our jump shift: six of an unbid five-card suit below saved call A's.
    const char unbidFive = unbidFiveCardSuit();
    if (!ourConvention("myJTBF") && madeJumpShift() &&
        ourAtLeastUnlessWeakNotrump(g.combinedPoints, 20, 17) && c.lastStrain == kNotrumpLetter &&
        isSuitLetter(unbidFive) && unbidFive < c.savedAStrain) {
        return c.bid('6', unbidFive);
    }
    // 21. Slam values with no long suit: 6NT, except over Brozel facing a passed partner.
    const bool brozelException = c.bidBy == g.actingLetter && c.theirMark == kDoubledMark &&
                                 partnerIsPassedHand() && theirConvention("myBrozelF") &&
                                 isStrainChar(theirSavedCallA(kCallStrain));
    if (notrumpSlamPoints(g.bidderPoints) && c.longestLength <= 5 && !brozelException) {
        return c.bid('6', kNotrumpLetter);
    }
    // 22.
    if (transferSequenceSlam(c)) return;
    // 23. Partner refused our quantitative raise: ask for aces (Gerber).
    if (!c.theyHaveBid() && !g.auctionFlagB && c.longestLength <= 6 && isGameContract() &&
        !c.stayman && g.callLevel == '3' && c.bidBy == c.lastBy && noSuitNamed &&
        ourRangeAtLeast(g.bidderHcp, 19, 16, 15)) {
        return c.aceAsk(AceAsk::Suspended);
    }
}
