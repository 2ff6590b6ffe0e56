// The fourth call after partner's 1NT and our transfer or Stayman when the opponents have
// doubled, redoubled or used a defence to 1NT: complete or accept the transfer, show a second
// suit or a splinter, bid notrump, jump to a minor game, or bid a slam with a void in their
// suit.
#include <cstdint>

#include "engine/bidding/framework/notrump_continuations.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/fourth_call_context.h"
#include "engine/bidding/notrump/fourth_call_groups.h"
#include "engine/bidding/notrump/notrump_response_groups.h"
#include "engine/bidding/notrump/suit_over_double.h"
#include "engine/bidding/responder_rebid/later_notrump_auction_rules.h"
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
#include "engine/core/work_hand_cards.h"

namespace {

// A six-card or longer major; spades first.
char sixCardMajor() {
    const AGlobal& g = sharedGlobal();
    if (g.workSuitLengths[kSpades] >= 6) return kSpadeLetter;
    if (g.workSuitLengths[kHearts] >= 6) return kHeartLetter;
    return kNoStrain;
}

// A six-card major headed by the queen or better with the ten or better second.
char goodSixCardMajor() {
    for (char major : {kSpadeLetter, kHeartLetter}) {
        if (lengthOf(major) >= 6 && cardOf(major, 1) >= kQueen && cardOf(major, 2) >= kTen) {
            return major;
        }
    }
    return kNoStrain;
}

// 3. After our redouble with the opponents silent and values: notrump or the long suit.
bool ourRedoubleWithValues(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.theirStrain != kUnset || c.savedAStrain != kUnset ||
        g.redoublerLetter != g.actingLetter || isGameContract() ||
        !(g.bidderPoints >= 12 || (g.bidderPoints >= 9 && !ourConvention("myT12_14")))) {
        return false;
    }
    // At the four level no strain is named: the seat passes.
    if (g.callLevel >= '4') {
        c.passAndGoOn();
        return true;
    }
    g.bidDecidedFlag = 1;
    c.bid('1', c.longestLength <= 5 ? kNotrumpLetter : c.longestLetter());
    return true;
}

// The slam with a void in rules 5 and 6: six cards in the transfer suit with the ten or
// better second, partner's three-level acceptance, a void, and either silent opponents or the
// ace of their natural suit; two aces (or one with the suit's king) and the values.
bool transferSlam(const NotrumpFourthCallContext& c, char suit) {
    const AGlobal& g = sharedGlobal();
    const bool theirSuitAce = isSuitLetter(c.theirStrain) && cardOf(c.theirStrain, 1) == kAce &&
                              (theirConvention("myBrozelF") || theirConvention("myNaturalF") ||
                               theirConvention("myD_O_N_TF"));
    return lengthOf(suit) >= 6 && cardOf(c.lastStrain, 2) >= kTen && c.lastLevel == '3' &&
           hasVoid() && (!c.theyHaveBid() || theirSuitAce) &&
           NotrumpFourthCallContext::acesWithKingIn(suit) &&
           (g.combinedPoints >= 18 || (g.combinedPoints >= 15 && !ourConvention("myT12_14")));
}

// 5. Partner accepted our heart transfer.
void heartTransferAccepted(NotrumpFourthCallContext& c) {
    sharedGlobal().newBidLevel = '1';
    if (transferSlam(c, kHeartLetter)) {
        c.raiseAndBid('6', kHeartLetter);
    } else if (lengthOf(kHeartLetter) >= 4) {
        c.bid('4', kHeartLetter);
    } else {
        c.bid('1', kNotrumpLetter);
    }
}

// 6b. Strong enough for 3NT: after partner's two-level bid by HCP for the range; otherwise
// by points with a balanced hand or 5-4-2-2.
bool strongForThreeNotrump(const NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.partnersBid() && g.callLevel == '2' && ourRangeAtLeast(g.bidderHcp, 14, 11, 10)) {
        return true;
    }
    const std::int32_t points = ourConvention("myT12_14") ? 14 : 11;
    return g.bidderPoints >= points && (isBalanced() || notFive422() == 0);
}

// 6. Partner accepted our spade transfer.
void spadeTransferAccepted(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const bool threeSpadesOurs = spades == 3 && g.auctionFlagB && c.bidBy == g.actingLetter;
    if (transferSlam(c, kSpadeLetter)) {
        c.raiseAndBid('6', kSpadeLetter);
        return;
    }
    if (spades < 4 && !threeSpadesOurs) {
        // 6a. A balanced 19/16/15 facing partner's bid over Cappelletti or a natural defence.
        if (c.bidBy == partnerLetter() && c.highest == kNoStrain &&
            ourRangeAtLeast(g.bidderHcp, 19, 16, 15) && isBalanced() &&
            (theirConvention("myCappellettiF") || theirConvention("myNaturalF"))) {
            c.bid('4', kNotrumpLetter);
            return;
        }
        // 6b.
        c.bid(strongForThreeNotrump(c) ? '3' : '1', kNotrumpLetter);
        return;
    }
    c.raiseAndBid('4', kSpadeLetter);
}

// 10. The suit above partner's transfer completion, or a four-level splinter.
bool splinterAfterTransfer(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (!ourConvention("myJTBF") || !ourConvention("mySplinterF") || c.stayman || !g.auctionFlagB ||
        !g.auctionFlagG || c.bidStrain != kNotrumpLetter || g.callLevel >= '5' ||
        namesStrain(ourSavedCallD(kCallStrain))) {
        return false;
    }
    const char next = nextHigherSuitLetter();
    if (!isSuitLetter(next)) return false;
    raiseOurHighestSuitBid(next);
    g.newBidLevel = '1';
    const char singleton = suitWithLength(1);
    const char voidSuit = suitWithLength(0);
    if (g.callLevel < '4' && (singleton > c.lastStrain || voidSuit > c.lastStrain) &&
        ourRangeAtLeast(g.combinedPoints, 16, 13, 12) && cardOf(ourHighestSuitBid(), 2) >= kQueen) {
        const char shortSuit = singleton > c.lastStrain ? singleton : voidSuit;
        setJumpShift(shortSuit);
        g.auctionLetters[3] = g.actingLetter;
        g.auctionLetters[4] = shortSuit;
        raiseAlert(g.alertSplintB, kAlertSplinterBid);
        c.bid('4', shortSuit);
        return true;
    }
    c.bid('1', next);
    return true;
}

// 12's exclusion: rule 11's situation over Cappelletti after our Stayman, whose later
// notrump-auction rules belong to the responder's rebid.
bool cappellettiAfterStayman(const NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    return c.theirStrain == kClubLetter && c.stayman && theirConvention("myCappellettiF") &&
           (c.savedABy == kDoubledMark || g.bidderHcp >= 14 ||
            (g.bidderHcp >= 11 && !ourConvention("myT12_14")));
}

// 14. Partner's transfer completion raised by their four-level bid: six of our suit with a
// void in their suit (or its singleton ace) and the aces.
bool slamOverTheirFourLevelBid(const NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const Suit ours = strainIndex(c.lastStrain);
    const bool acesSuffice = aces >= 2 || (aces == 1 && kingFirstOrSecond(ours));
    const bool voidOrAce = suitWithLength(0) == c.theirStrain ||
                           (suitWithLength(1) == c.theirStrain && cardOf(c.theirStrain, 1) == kAce);
    return !g.auctionFlagB && g.bidderHcp >= 16 &&
           (g.combinedPoints >= 20 || (g.combinedPoints >= 17 && !ourConvention("myT12_14"))) &&
           nextHigherSuitLetter() == c.lastStrain && c.lastCallLength >= 5 && c.theirLevel == '4' &&
           c.theirMark != kDoubledMark && acesSuffice && voidOrAce;
}

// 21. The closing rules of the group.
void closingRules(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    const bool partnersFourLevel = c.lastLevel == '4' && c.lastBy == partnerLetter();
    // a. A six-card minor with a cue bid available against transfers over 1NT: our suit.
    if (c.theyHaveBid() && c.lastLevel == '4' && !isGameContract() && isMinorLetter(c.highest) &&
        c.longestLength >= 6 &&
        (g.combinedPoints >= 16 || (g.combinedPoints >= 13 && !ourConvention("myT12_14")))) {
        if (cardOf(c.longestLetter(), 3) >= kTen && chooseCueBid() != '0' &&
            theirConvention("myTransf_overF")) {
            c.bid(c.highest);
            return;
        }
    }
    // b. Four cards in partner's four-level suit after Stayman, with aces: ask.
    if (c.stayman && c.lastCallLength >= 4 && partnersFourLevel && c.theyHaveBid() &&
        ourRangeAtLeast(g.combinedPoints, 20, 17, 16) && aceCount() >= 2) {
        raiseOurHighestSuitBid(c.lastStrain);
        c.aceAsk(AceAsk::Plain);
        return;
    }
    // c. A good six-card major over partner's 4D after Stayman: the major.
    const char goodMajor = goodSixCardMajor();
    if (c.stayman && !ourConvention("myJTBF") && c.lastCallIs('4', kDiamondLetter) &&
        isMajorLetter(goodMajor) && c.theirLevel == '3' && c.bidStrain == kNotrumpLetter &&
        ourSeatMark() == partnerLetter()) {
        c.bid(goodMajor);
        return;
    }
    // d. Seven cards in partner's suit worth eleven tricks, with aces: ask.
    if (c.lastCallLength >= 7 && playingTricksLongSuit() + c.longestLength >= 11 &&
        c.lastLevel < '5' && c.partnersBid() && c.theyHaveBid() &&
        ourRangeAtLeast(g.combinedPoints, 19, 16, 15) && aceCount() >= 2) {
        raiseOurHighestSuitBid(c.lastStrain);
        c.aceAsk(AceAsk::Plain);
        return;
    }
    // e.
    c.passAndGoOn();
}

// 22. Quantitative slam after our four-level call over their three-level bid.
bool quantitativeSlamSituation(const NotrumpFourthCallContext& c) {
    return c.savedALevel == '4' && c.theirLevel == '3' && c.theirStrain == c.savedAStrain &&
           !c.stayman;
}

void quantitativeSlam(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.lastStrain == kNotrumpLetter && ourRangeAtLeast(g.bidderHcp, 19, 16, 15) &&
        isBalanced() && aceCount() >= 2) {
        c.bid('6', kNotrumpLetter);
    } else if (c.lastCallLength >= 3 && ourRangeAtLeast(g.combinedPoints, 19, 16, 15) &&
               aceCount() >= 2) {
        c.raiseAndBid('6', c.lastStrain);
    } else {
        c.passAndReturn();
    }
}

// Rules 5 to 21, run when their last bid's strain matches our saved call A's.
void transferAndStaymanRules(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    // 5.
    if (c.lastStrain == kHeartLetter && g.callLevel <= '3') return heartTransferAccepted(c);
    // 6.
    if (c.lastStrain == kSpadeLetter && g.callLevel < '4') return spadeTransferAccepted(c);
    // 7. Our last call redoubled: diamonds short in their suit without a stopper; otherwise
    // the call over their interference.
    if (c.lastBy == kRedoubledMark) {
        if (g.callLevel == '3' && g.callStrain >= kDiamondLetter && lengthOf(c.theirStrain) < 4 &&
            !checkTheirTransferOrBrozel(true)) {
            c.bid(kDiamondLetter);
            return;
        }
        Flag decided = 0;
        char strain = kNoStrain;
        bidAfterInterferenceOverOurNotrump(decided, strain);
        c.bidAtLevelSet(decided ? strain : kNoStrain);
        return;
    }
    // 8. Advanced: a balanced game hand after their lead-directing double: 3NT.
    if (g.levelAdvanced && !isGameContract() && g.callLevel < '4' && c.theirMark == kDoubledMark &&
        g.auctionFlagG &&
        (g.bidderPoints >= 13 || (g.bidderPoints >= 10 && !ourConvention("myT12_14"))) &&
        isBalanced()) {
        c.bid('3', kNotrumpLetter);
        return;
    }
    // 9. Completing the transfer with three cards.
    if (ourConvention("myJTBF") &&
        (isMajorLetter(c.lastStrain) || c.lastStrain == kNotrumpLetter) &&
        c.bidBy == g.actingLetter && g.callLevel < '4' &&
        namesStrain(ourSavedCallE(kCallStrain)) && !namesStrain(ourSavedCallD(kCallStrain)) &&
        c.lastCallLength >= 3) {
        c.raiseAndBid(c.lastStrain);
        return;
    }
    // 10.
    if (splinterAfterTransfer(c)) return;
    // 11. Over Cappelletti after our Stayman the later notrump-auction rules decide: they make
    // the call or record a pass, or ask for the pass made here; the group ends.
    if (cappellettiAfterStayman(c)) {
        laterNotrumpAuctionRules(c.noBidFlag);
        if (c.noBidFlag) return c.passAndGoOn();
        const bool passRecorded = g.lastPasserLetter == g.actingLetter &&
                                  !g.auctionHistory.empty() && g.auctionHistory.back() == "P";
        if (!passRecorded && !c.decided) g.callBidder = g.actingLetter;
        c.decided = 1;
        c.finished = true;
        return;
    }
    // 12. Five clubs over Cappelletti or Landy.
    if (!cappellettiAfterStayman(c) && c.highest == kClubLetter &&
        (theirConvention("myCappellettiF") || theirConvention("myLandyF")) &&
        c.theirStrain == kClubLetter && c.lastStrain == kClubLetter && g.callLevel < '5' &&
        !g.auctionFlagB && ourRangeAtLeast(g.combinedPoints, 16, 13, 12) && c.longest == kClubs &&
        c.longestLength >= 5) {
        c.bid('5', kClubLetter);
        return;
    }
    // 13. A six-card major over partner's diamonds after Stayman: four of the major.
    const char major = sixCardMajor();
    if (!g.auctionFlagC && !g.auctionFlagB && c.stayman && g.callLevel < '4' &&
        isMajorLetter(major) && c.lastStrain == kDiamondLetter &&
        ourRangeAtLeast(g.combinedPoints, 13, 10, 9) && !hasVoid() && !hasSingleton()) {
        setJumpShift(major);
        c.bid('4', major);
        return;
    }
    // 14.
    if (g.auctionFlagC && slamOverTheirFourLevelBid(c)) {
        c.bid('6', c.lastStrain);
        return;
    }
    // 15. Cappelletti slam with a void in their suit. Over their 2NT there is no suit of
    // theirs to be void in: notrump holds no cards, and that is no void.
    if (theirConvention("myCappellettiF") &&
        (isMajorLetter(c.theirStrain) || c.theirStrain == kNotrumpLetter) && c.theirLevel == '2' &&
        c.lastCallLength >= 6 && cardOf(c.lastStrain, 2) >= kTen && c.lastLevel >= '3' &&
        isSuitLetter(c.theirStrain) && lengthOf(c.theirStrain) == 0 &&
        NotrumpFourthCallContext::acesWithKingIn(c.lastStrain) &&
        (g.combinedPoints >= 18 || (g.combinedPoints >= 15 && !ourConvention("myT12_14")))) {
        c.raiseAndBid('6', c.lastStrain);
        return;
    }
    // 16. D.O.N.T. clubs over our Stayman with their suit stopped: 3NT.
    if (g.callLevel < '4' && theirConvention("myD_O_N_TF") && theirSeatMark() != kUnset &&
        c.theirLevel == '2' && c.theirStrain == kClubLetter && c.lastCallIs('2', kDiamondLetter) &&
        (checkTheirTransferOrBrozel(false) || checkTheirTransferOrBrozel(true))) {
        c.bid('3', kNotrumpLetter);
        return;
    }
    // 17. A good six-card major over partner's 3NT against a natural defence.
    if (c.lastCallIs('3', kNotrumpLetter) && c.stayman && isMajorLetter(goodSixCardMajor()) &&
        c.theyHaveBid() && theirConvention("myNaturalF") &&
        ourRangeAtLeast(g.bidderHcp, 12, 9, 8)) {
        c.bid('4', goodSixCardMajor());
        return;
    }
    // 18. Equal majors over partner's 3D answer: hearts, a jump with five-five.
    const std::int32_t spades = g.workSuitLengths[kSpades];
    const std::int32_t hearts = g.workSuitLengths[kHearts];
    if (c.lastCallIs('3', kDiamondLetter) && c.partnersBid() && c.stayman && c.theyHaveBid() &&
        ourRangeAtLeast(g.combinedPoints, 10, 7, 6) && spades >= 4 && hearts == spades) {
        if (spades >= 5 && g.auctionLetterPair[1] == kNoStrain &&
            g.auctionLetterPair[2] == kNoStrain && !ourConvention("myJTBF") &&
            !ourConvention("myLebensohlF") && theirConvention("myCappellettiF") &&
            ourRangeAtLeast(g.bidderHcp, 12, 9, 8)) {
            setJumpShift(kHeartLetter);
            c.bid('4', kHeartLetter);
        } else {
            c.bid('3', kHeartLetter);
        }
        return;
    }
    // 19. A long suit raised by partner to four after Stayman, with three aces: ask.
    if (c.longestLength >= 6 && c.longestLetter() == c.lastStrain && c.stayman &&
        c.lastLevel == '4' && c.lastBy == partnerLetter() && c.theyHaveBid() &&
        ourRangeAtLeast(g.combinedPoints, 21, 18, 17) &&
        NotrumpFourthCallContext::singletonAceOrLow() && aceCount() >= 3) {
        raiseOurHighestSuitBid(c.lastStrain);
        c.aceAsk(AceAsk::Plain);
        return;
    }
    // 20. Five-five majors over their two-level transfer after Stayman: hearts.
    if (c.stayman && theirConvention("myTransf_overF") && c.theirLevel == '2' &&
        (c.theirStrain == kSpadeLetter || c.theirStrain == kNotrumpLetter) &&
        theirSeatMark() != kUnset && ourRangeAtLeast(g.bidderPoints, 14, 11, 10) &&
        g.callLevel < '4' && c.lastStrain == kNotrumpLetter && hearts >= 5 && spades >= 5) {
        c.bid(kHeartLetter);
        return;
    }
    // 21.
    closingRules(c);
}

}  // namespace

void interferenceContinuations(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    // 1. Our direct 3NT under Lebensohl with a void and a long suit.
    directLebensohlThreeNotrump(c);
    if (!c.open()) return;
    // 2. A double by an opponent: run, bid notrump or pass.
    if (!ourConvention("myJTBF") && anOpponentHasDoubled() && !g.auctionFlagG) {
        g.newBidLevel = '1';
        chooseSuitOverDouble(c.noBidFlag, c.strain);
        if (c.noBidFlag) {
            c.passAndGoOn();
            return;
        }
        g.bidDecidedFlag = 1;
        c.bidAtLevelSet(c.strain);
        return;
    }
    // 3.
    if (ourRedoubleWithValues(c)) return;
    // 4. Rule 22's situation first; otherwise rules 5 to 21 only when their last bid's
    // strain matches our saved call A's and (with transfers) partner did not open and their
    // bid is not doubled.
    if (quantitativeSlamSituation(c)) return quantitativeSlam(c);
    const bool matched = c.theirStrain == c.savedAStrain &&
                         (!ourConvention("myJTBF") ||
                          (ourSeatMark() != partnerLetter() && c.theirMark != kDoubledMark));
    if (matched) transferAndStaymanRules(c);
}
