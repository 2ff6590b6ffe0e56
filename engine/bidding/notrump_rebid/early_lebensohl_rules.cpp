// The second half of the early rules of the third call after a notrump start: Lebensohl over
// their overcall, our three- and four-level notrump sequences, the redoubler's rebid, partner's
// double in a major-suit Stayman sequence, their notrump over our transfer, the Brozel and
// two-suited defences, and long suits after partner's pass; then rule R against Brozel.
#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/notrump_continuations.h"
#include "engine/bidding/notrump/notrump_decisions.h"
#include "engine/bidding/notrump_rebid/notrump_rebid_blocks.h"
#include "engine/bidding/notrump_rebid/notrump_rebid_tests.h"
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
#include "engine/core/work_hand_cards.h"

namespace {

using Route = NtRebidRoute;

bool theyHaveBidUndoubled(const NotrumpRebidContext& c) {
    return c.theirBidder != kUnset && c.theirBidder != kDoubledMark;
}

// 1. Lebensohl: partner's 2NT over their overcall of our notrump.
Route lebensohlOverTheirOvercall(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    // a. Their game over partner's relay: double.
    if (!c.partnersBid() && isGameContract()) {
        c.doubleTheirBid();
        return Route::Ended;
    }
    // b. The relay to three clubs.
    if (g.callLevel < '3') {
        c.decide('1', kClubLetter);
        return Route::ToChecks;
    }
    // c. Over their three-level bid: notrump with the top of the range and their suit stopped.
    if (c.partnersBid() || c.myBid() || c.doubled() || c.redoubled() || g.auctionFlagB ||
        !g.auctionFlagC || lengthOf(c.transferTarget()) >= 3) {
        const std::int32_t hcp = g.bidderHcp;
        if ((hcp > 18 || (hcp >= 15 && c.range15) || (hcp >= 14 && c.range16)) &&
            !c.partnersBid() && g.callLevel == '3' && theirHighestSuitBid() == kNoStrain &&
            checkTheirTransferOrBrozel(false)) {
            c.decide('1', kNotrumpLetter);
            return Route::ToChecks;
        }
    }
    // d. Otherwise no bid.
    c.noBid();
    return Route::ToRuleR;
}

// 3. Their three-level bid over the notrump I opened.
Route overTheirThreeLevelBid(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    // a. Partner's quantitative 4NT with a maximum: 6NT.
    if (c.lastCallStrain == kNotrumpLetter && c.lastCallLevel == '4' && g.bidderPoints > 17) {
        c.decide('6', kNotrumpLetter);
        return Route::ToChecks;
    }
    // b. Partner's 4C over their bid after our Stayman and 3NT: our answer over their
    //    interference.
    if (c.staymanAsked && c.ourBidStrain == kNotrumpLetter && c.ourBidLevel == '3' &&
        g.callLevel == '4' && g.callStrain == kClubLetter && c.partnersBid()) {
        bidAfterInterferenceOverOurNotrump(c.callDecided, c.strainToBid);
        return c.callDecided ? Route::ToChecks : Route::ToRuleR;
    }
    // c. Otherwise no bid.
    c.noBid();
    return Route::ToRuleR;
}

// 6. After the completed transfer and partner's three- or four-level call.
Route afterTransferAboveTwoLevel(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    // a. Partner's three-level call: 3NT with a maximum and the suits stopped.
    if (c.lastCallLevel == '3') {
        if (g.callLevel == '3' && (hcp == 14 || (c.range15 && hcp == 17) || (c.range16 && hcp == 18)) &&
            stoppedSuitCount(true) > 2) {
            c.decide('1', kNotrumpLetter);
            return Route::ToChecks;
        }
        if (c.lastCallStrain == kNotrumpLetter) {
            c.noBid();
            return Route::ToRuleR;
        }
        if (g.callLevel == '3' && c.savedStrain != c.lastCallStrain && stoppedSuitCount(false) > 2 &&
            checkTheirTransferOrBrozel(true)) {
            c.decide('1', kNotrumpLetter);
            return Route::ToChecks;
        }
    }
    // b. Partner's four-level suit below the transfer suit: back to the transfer suit with
    //    as many cards there.
    const char target = c.transferTarget();
    if (c.lastCallLevel == '4' && c.lastCallStrain != kNotrumpLetter && c.lastCallStrain < target &&
        g.callLevel == '4' && c.savedStrain != c.lastCallStrain && target != c.lastCallStrain &&
        transferTargetLength() >= c.callSuitLength) {
        c.raiseAndDecide('1', target);
        return Route::ToChecks;
    }
    // c. Otherwise no bid.
    c.noBid();
    return Route::ToRuleR;
}

// 7. Their doubled bid passed round to us.
Route theirDoubledBidPassedRound(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool partnersTwoLevelCall =
        c.savedMark == partnerLetter() && c.savedLevel == '2' && c.ourBidLevel == '1';
    // a. Partner's two-level suit doubled after the transfer: leave it.
    if (partnersTwoLevelCall && g.callLevel == '2' && c.doubled() &&
        lengthInOurRecordedStrain() > 3 && g.auctionFlagB && g.auctionFlagG) {
        c.noBid();
        return Route::ToRuleR;
    }
    // b. Back to partner's two-level suit with four cards.
    if (partnersTwoLevelCall && !c.partnersBid() &&
        (g.callLevel == '2' || (g.callLevel == '3' && g.callStrain < c.savedStrain)) &&
        lengthInOurRecordedStrain() > 3) {
        c.raiseAndDecide('1', c.savedStrain);
        return Route::ToChecks;
    }
    return Route::NextRule;
}

// 11. The redoubler after the completed transfer: game in partner's strain with the values.
Route redoublersRebid(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    const char last = c.lastCallStrain;
    if ((isMajorLetter(last) || last == kNotrumpLetter) && g.combinedPoints > 9) {
        c.raiseAndDecide('4', last);
    } else if (isMinorLetter(last) && g.combinedPoints >= 13) {
        c.raiseAndDecide('5', last);
    } else {
        c.noBid();
    }
    return Route::ToChecks;
}

// 12b. With controls: game or slam in the major of our saved call D, or notrump.
void majorGameOrNotrump(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    const char major = c.savedDStrain;
    const std::int32_t length = lengthOf(major);
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t aces = aceCount();
    if ((length >= 4 || (length >= 3 && g.callLevel <= '3')) &&
        (c.ourBidLevel == '2' || points > 19 || (c.range15 && points > 16) ||
         (c.range16 && points > 15))) {
        c.decide('4', major);
        return;
    }
    if (c.lastCallLevel == '2') {
        if (aces > 2 && cardOf(major, 2) >= kTen && length >= 3 &&
            ((hasDoubleton() && kingCount() > 0) || points > 18 || (c.range15 && points > 15) ||
             (c.range16 && points > 14))) {
            c.decide('4', major);
            return;
        }
        if (aces > 1 && cardOf(major, 2) >= kQueen && length >= 4 && hasDoubleton() &&
            (points > 18 || (c.range15 && points > 15) || (c.range16 && points > 16))) {
            c.decide('4', major);
            return;
        }
    }
    if (c.lastCallLevel == '3' && length >= 3) {
        c.decide('4', major == kHeartLetter ? kHeartLetter : kSpadeLetter);
        return;
    }
    const char me = sharedGlobal().actingLetter;
    if (ourSeatMark() == me && c.lastCallLevel == '2' && length < 3 &&
        (notFive422() == 0 || notFive332() == 0) && c.longestIsMinor() && atRangeMaximum()) {
        c.decide('1', kNotrumpLetter);
        return;
    }
    if (c.lastCallLevel == '2' && length >= 3 &&
        (cardOf(major, 1) >= kQueen || cardOf(major, 2) >= kTen) &&
        (hcp > 18 || (c.range15 && hcp > 15) || (c.range16 && hcp > 16))) {
        c.decide('4', major);
        return;
    }
    if (ourSeatMark() == kUnset && c.lastCallLevel == '2' && length < 3 && isBalanced() &&
        atRangeMaximum()) {
        c.decide('1', kNotrumpLetter);
        return;
    }
    if (c.lastCallLevel == '2' && length < 3 && !hasVoid() && !hasSingleton() && points > 14 &&
        stoppedSuitCount(true) > 2 &&
        (c.range12 || (c.range15 && points >= 18) || (c.range16 && points >= 19))) {
        c.decide('1', kNotrumpLetter);
        return;
    }
    if (c.lastCallLevel == '4' && g.auctionLetterPair[2] == kNoStrain && c.longestIsMinor() &&
        c.longestLength >= 5 && major == kSpadeLetter && hcp >= 13 && stoppedSuitCount(true) > 2 &&
        (c.range12 || (c.range15 && hcp >= 16) || (c.range16 && hcp >= 17))) {
        c.decide('6', cardOf(c.longestStrain, 3) == kQueen ? c.longestStrain : kNotrumpLetter);
        return;
    }
    if (c.lastCallLevel == '2' && length >= 3 && cardOf(major, 1) >= kQueen && !hasVoid() &&
        !hasSingleton()) {
        if (c.longestLength == 5 && c.longestStrain != major && g.callLevel <= '2' &&
            stoppedSuitCount(true) == 4) {
            c.decide('1', kNotrumpLetter);
            return;
        }
        if (stoppedSuitCount(true) > 2) {
            c.decide('1', major);
            return;
        }
    }
    c.noBid();
}

// 12. Partner's notrump after our completed transfer to a major.
Route partnersNotrumpAfterMajorTransfer(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    // a. Partner's 5NT: the longest suit, or notrump.
    if (c.lastCallLevel == '5' && !sideCueBidMade() && ourSlamAskState() == kUnset &&
        c.theirBidder == kUnset && c.ourSuit == kNoStrain && g.auctionLetterPair[1] == kNoStrain &&
        g.auctionLetterPair[2] == kNoStrain) {
        chooseLongestSuitOrNotrump(c.callDecided, c.strainToBid);
        return Route::ToChecks;
    }
    // b. With an ace, honour tricks or no wasted short honours.
    if (aceCount() > 0 || g.bidderExtraPoints > 2 || shortHonourCount() < 1) {
        majorGameOrNotrump(c);
        return Route::ToChecks;
    }
    // c. Otherwise: the major at the cheapest level over partner's 2NT, else no bid.
    if (g.callLevel == '2' && c.partnersBid()) {
        c.decide('1', c.savedDStrain);
    } else {
        c.noBid();
    }
    return Route::ToChecks;
}

// 13. Their notrump over partner's transfer: show a long other major, complete the transfer
//     with support, or a minor by the stoppers.
Route theirNotrumpOverOurTransfer(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    const char shown = stepTargetStrain(false);
    const auto longGoodMajor = [](char major) {
        const std::int32_t length = lengthOf(major);
        return cardOf(major, 2) >= kJack &&
               (length >= 6 || (length >= 5 && cardOf(major, 4) >= kTen));
    };
    // 13a Partner's spades shown, a long good heart suit: the hearts.
    if (shown == kSpadeLetter && longGoodMajor(kHeartLetter)) {
        setOurSideFlagB();
        c.decide(kHeartLetter);
    } else if (shown == kHeartLetter && longGoodMajor(kSpadeLetter)) {
        // 13b Partner's hearts shown, a long good spade suit: the spades.
        setOurSideFlagB();
        c.decide(kSpadeLetter);
    } else if (isMajorLetter(shown) && lengthOf(shown) >= 3) {
        // 13c Three cards of partner's major: complete the transfer.
        c.decide(shown);
    } else if (shown == kClubLetter) {
        // 13d Partner's clubs shown: clubs with three diamonds.
        if (lengthOf(kDiamondLetter) >= 3) {
            c.decide(kClubLetter);
        } else {
            c.noBid();
        }
    } else if (shown == kDiamondLetter) {
        // 13e Partner's diamonds shown: diamonds with three clubs.
        if (lengthOf(kClubLetter) >= 3) {
            c.decide(kDiamondLetter);
        } else {
            c.noBid();
        }
    } else if (g.callLevel != '3' && suitStopperWithJack(kClubs) != suitStopperWithJack(kDiamonds)) {
        // 13f Below the three level, one minor stopped: the other.
        c.decide(suitStopperWithJack(kClubs) ? kDiamondLetter : kClubLetter);
    } else {
        // 13g Otherwise no bid.
        c.noBid();
    }
    return Route::ToChecks;
}

// 15a. A long strong major against their Brozel after partner's pass of the transfer.
bool longMajorAgainstBrozel(const NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    return !c.partnersBid() && !c.redoubled() && !c.myBid() && c.ourBidCaller == partnerLetter() &&
           g.callLevel <= '3' && c.longestLength > 6 &&
           playingTricksLongSuit() + c.longestLength > 8 && c.longestIsMajor() &&
           c.theirBidder == kDoubledMark && theirConvention("myBrozelF") &&
           ourConvention("myJTBF") && !c.staymanAsked && c.lastCallStrain == kNoStrain &&
           g.auctionFlagC && !g.auctionFlagB && c.theirCallStrain != kUnset &&
           theirHighestSuitBid() == kNoStrain && c.theirCallStrain != c.theirStrain;
}

}  // namespace

NtRebidRoute earlyLebensohlRules(NotrumpRebidContext& c) {
    AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;

    // 1. Lebensohl: partner's 2NT over their overcall.
    if (ourConvention("myLebensohlF") && theyHaveBidUndoubled(c) && theirSeatMark() != kUnset &&
        c.lastCallLevel == '2' && c.lastCallStrain == kNotrumpLetter &&
        !(theirConvention("myCappellettiF") && c.theirStrain == kClubLetter && c.theirLevel == '2')) {
        return lebensohlOverTheirOvercall(c);
    }
    // 2. Lebensohl: our double answered at the three level: notrump, or a five-card major.
    if (ourConvention("myLebensohlF") && g.callLevel < '4' && theyHaveBidUndoubled(c) &&
        theirSeatMark() != kUnset && c.lastCallLevel == '3' && c.lastCallMark == kDoubledMark &&
        ourSideBidFlag()) {
        const bool longSuit = c.longestLength == 5 && c.longestStrain != c.theirStrain &&
                              !c.longestIsMinor();
        c.decide(longSuit ? c.longestStrain : kNotrumpLetter);
        return Route::ToChecks;
    }
    // 3. Their three-level bid over the notrump I opened.
    if (c.theirLevel == '3' && ourSeatMark() == me) return overTheirThreeLevelBid(c);

    // 4. Our cue-bid sequence after partner's Jacoby transfer over their strong two: the next
    //    control, or our suit.
    if (g.callLevel <= '5' && c.ourSuit != kNoStrain && ourSideFlagF() && !isTheirStrongTwoBid() &&
        ourConvention("myJTBF") && c.ourBidStrain == kNotrumpLetter && c.ourBidLevel == '2' &&
        c.ourBidCaller == me && c.partnersBid() && sideCueBidMade()) {
        const char cue = chooseBidSuit(0, true);
        c.decide('1', cue == '0' ? c.ourSuit : cue);
        return Route::ToChecks;
    }
    // 5. A minimum after the completed transfer over their two-level opening: no bid.
    if (g.auctionFlagB && ourSideFlagF() && g.bidderPoints <= 21 && c.ourSuit != kNoStrain) {
        c.noBid();
        return Route::ToRuleR;
    }
    // 6. After the completed transfer, partner's three- or four-level call.
    if (g.auctionFlagB && g.auctionFlagH && c.lastCallLevel > '2') return afterTransferAboveTwoLevel(c);

    // 7. Their doubled bid passed round to us.
    if (c.theirCallStrain == kNoStrain && c.lastCallStrain == kNoStrain &&
        c.theirBidder == kDoubledMark) {
        const Route route = theirDoubledBidPassedRound(c);
        if (route != Route::NextRule) return route;
    }
    // 8. Partner passed their double or Brozel: a long minor with the values.
    if (c.lastCallStrain == kNoStrain && c.ourBidCaller == partnerLetter() &&
        c.reaches(g.combinedPoints, 10, 7, 6) && !c.myBid() && !c.doubled() && !c.redoubled() &&
        g.callLevel <= '2' && c.longestLength >= 6 && c.longestIsMinor() && !g.auctionFlagC &&
        !g.auctionFlagG &&
        (anOpponentHasDoubled() ||
         (c.theirBidder == kDoubledMark && theirConvention("myBrozelF")))) {
        c.decide('1', c.longestStrain);
        return Route::ToChecks;
    }
    // 9. Our 3NT doubled after partner's minor: the longest suit.
    if (!g.levelBasic && c.ourBidLevel == '3' && c.ourBidStrain == kNotrumpLetter && c.doubled() &&
        anOpponentHasDoubled() && c.lastCallStrain != kNoStrain && c.lastCallStrain <= 'g' &&
        !g.auctionFlagG && isMinorLetter(c.theirStrain) && c.theirBidder != kDoubledMark) {
        c.decide('1', c.longestStrain);
        return Route::ToChecks;
    }
    // 10. Gate: after an opponent's double in a transfer auction the transfer rebid decides.
    const bool advancedThreeLevel =
        g.levelAdvanced && c.ourBidLevel == '3' &&
        (c.theirLevel == '3' || (c.theirLevel == kUnset && c.theirBidder != kUnset));
    if (!(advancedThreeLevel || (!g.auctionFlagB && g.auctionFlagC) || !anOpponentHasDoubled() ||
          g.auctionFlagG || (c.staymanAsked && c.partnersBid()))) {
        Flag noBidWanted = 0;
        answerPartnersResponseWithTransfers(c.callDecided, noBidWanted, c.strainToBid);
        if (noBidWanted) {
            c.noBid();
            return Route::ToRuleR;
        }
        return c.callDecided ? Route::ToChecks : Route::ToRuleR;
    }
    // 11. The redoubler after the completed transfer.
    if (g.auctionFlagB && g.redoublerLetter == me &&
        namesStrain(c.lastCallStrain)) {
        return redoublersRebid(c);
    }
    // 12. Partner's notrump after our completed transfer to a major.
    if (g.auctionFlagB && (c.savedDStrain == kSpadeLetter || c.savedDStrain == kHeartLetter) &&
        c.lastCallStrain == kNotrumpLetter) {
        return partnersNotrumpAfterMajorTransfer(c);
    }
    // 13. Their notrump over partner's transfer.
    if (g.auctionFlagC && g.callStrain == kNotrumpLetter && g.callLevel <= '3' && !c.myBid() &&
        !c.partnersBid() && c.lastCallStrain != kNoStrain) {
        return theirNotrumpOverOurTransfer(c);
    }
    // 14. Advanced, weak twos: partner's minor after our 3NT: the other minor when short.
    if (g.levelAdvanced && ourConvention("myTwoWeakBidF") && c.ourBidLevel == '3' &&
        c.ourBidStrain == kNotrumpLetter) {
        if (c.lastCallStrain == kClubLetter && lengthOf(kClubLetter) <= 6) {
            c.decide('1', kDiamondLetter);
            return Route::ToChecks;
        }
        if (c.lastCallStrain == kDiamondLetter && lengthOf(kDiamondLetter) < 7) {
            c.decide('1', kClubLetter);
            return Route::ToChecks;
        }
        if (c.lastCallStrain != kClubLetter && c.lastCallStrain != kDiamondLetter) {
            return Route::ToRuleR;
        }
        c.noBid();
        return Route::ToRuleR;
    }
    // 15. a. A long strong major against their Brozel: game with the values.
    if (longMajorAgainstBrozel(c)) {
        if (c.reaches(g.combinedPoints, 13, 10, 9)) {
            c.decide('4', c.longestStrain);
        } else {
            c.decide(c.longestStrain);
        }
        return Route::ToChecks;
    }
    //     b. Partner's pass of the transfer with Jacoby transfers on: no bid.
    if (ourConvention("myJTBF") && !c.staymanAsked && c.lastCallStrain == kNoStrain &&
        g.auctionFlagC) {
        c.noBid();
    }
    return Route::ToRuleR;
}

void brozelStrainRule(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!c.partnersBid() || c.theirBidder != kDoubledMark) return;
    const char theirA = theirSavedCallA(kCallStrain);
    const char theirD = theirSavedCallD(kCallStrain);
    if (!theirConvention("myBrozelF") || g.keepContractMark || !partnerIsPassedHand() ||
        (theirA != c.lastCallStrain && theirD != c.lastCallStrain)) {
        return;
    }
    if (c.longestSuit == 0 || c.longestStrain == theirA || c.longestStrain == theirD) {
        // a. No long suit of our own: our answer over their interference after Stayman, else
        //    notrump (also when that answer finds nothing).
        if (c.staymanAsked && c.ourBidLevel == '1' && c.ourBidCaller == g.actingLetter &&
            g.callLevel == '3' && c.lastCallStrain < kHeartLetter && rhoPassedSinceMyBid() &&
            theirD == c.lastCallStrain) {
            Flag chosen = 0;
            bidAfterInterferenceOverOurNotrump(chosen, c.strainToBid);
            if (!chosen) c.strainToBid = kNotrumpLetter;
        } else {
            c.strainToBid = kNotrumpLetter;
        }
    } else {
        // b. Our long suit; notrump instead of a minor with their suit stopped.
        c.strainToBid = c.longestStrain;
        if (c.longestIsMinor() && g.callLevel <= '3' && checkTheirTransferOrBrozel(true)) {
            c.strainToBid = kNotrumpLetter;
        }
    }
    // c. The call is decided, with the level left.
    c.callDecided = 1;
}
