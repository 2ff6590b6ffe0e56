// The main rules of the third call after a notrump start when our last bid is above the two
// level or the hand has no five-card suit: the redoubled D.O.N.T., 3NT with intermediates,
// 6NT facing partner's quantitative 4NT, the minor after 5NT, penalty doubles of a game-going
// contract, and the positions against their Brozel, Cappelletti, Natural and Becker defences
// with the transfer completions that follow them.
#include <cstdint>

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/notrump_rebid/notrump_rebid_blocks.h"
#include "engine/bidding/notrump_rebid/notrump_rebid_tests.h"
#include "engine/bidding/opening/shared_stage_tests.h"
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
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

using Route = NtRebidRoute;

// 3. 6NT facing partner's quantitative 4NT over my 1NT.
bool acceptsQuantitativeOverOneNotrump(const NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const bool benjamin = ourConvention("myBenjF");
    const bool strongTwos = ourConvention("myTwoStrongBidF");
    const bool longSuit = c.longestLength > 4;
    return (c.range12 && (hcp > 12 || (points >= 13 && longSuit)) && !benjamin && !strongTwos) ||
           (c.range15 && (hcp > 16 || (points >= 17 && longSuit)) && !benjamin && !strongTwos) ||
           ((c.range16 || benjamin || strongTwos) && (hcp >= 17 || (points >= 17 && longSuit)));
}

// 4. 6NT facing partner's quantitative 4NT over my 2NT.
bool acceptsQuantitativeOverTwoNotrump(const NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const bool strongTwos = ourConvention("myTwoStrongBidF");
    return (aceCount() > 0 || hcp > 22 || notFour333() != 0) &&
           ((!strongTwos && hcp >= 21 && (c.range12 || c.range15 || ourConvention("myBenjF"))) ||
            (!strongTwos && hcp >= 22 && c.range16) || (strongTwos && hcp >= 23));
}

// 7. The longer minor after partner's 5NT; with equal minors the better one.
char longerMinor() {
    const std::int32_t clubs = lengthOf(kClubLetter);
    const std::int32_t diamonds = lengthOf(kDiamondLetter);
    if (clubs != diamonds) return clubs > diamonds ? kClubLetter : kDiamondLetter;
    const bool clubAce = cardOf(kClubLetter, 1) == kAce;
    const bool diamondAce = cardOf(kDiamondLetter, 1) == kAce;
    return suitHighCardPoints(kClubs) >= suitHighCardPoints(kDiamonds) || (clubAce && !diamondAce)
               ? kClubLetter
               : kDiamondLetter;
}

// 8. Their bid over partner's with our trumps good for the level: double, or our suit.
Route penaltyDoubleOrOurSuit(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    if (c.ourBidCaller != me || g.callLevel > '3') {
        if (c.doubled() && rhoPassedSinceMyBid() && partnerHasDoubled()) {
            c.passNow();
            return Route::Ended;
        }
        c.doubleTheirBid();
        return Route::Ended;
    }
    c.decide('1', c.savedDStrain);
    return Route::MakeCall;
}

// 26. Notrump after the transfer checks: the jump to 3NT with the values.
Route notrumpAfterTransferCheck() {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    if (hcp > 12 || (hcp >= 10 && ourConvention("myT15_17")) ||
        (hcp >= 9 && ourConvention("myT16_18") && isBalanced())) {
        g.newBidLevel = '3';
        setOurJumpBid();
    }
    return Route::NotrumpDefault;
}

// Rules 15 to 26, when their Cappelletti clubs over our double is not the position.
Route laterPositions(NotrumpRebidContext& c) {
    AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    const char partner = partnerLetter();
    const std::int32_t hcp = g.bidderHcp;
    const bool threeNotrumpRaised = c.ourBidLevel == '3' && c.ourBidStrain == kNotrumpLetter &&
                                    c.partnersBid() && g.callLevel == '4' &&
                                    !ourConvention("myTwoWeakBidF");
    // 15. Partner's 4NT over our 3NT with a huge balanced hand: 6NT.
    if (threeNotrumpRaised && hcp > 25 && g.callStrain == kNotrumpLetter && c.longestLength <= 5 &&
        equalTwoSuiterTopSuit() == '0') {
        c.decide('6', kNotrumpLetter);
        return Route::MakeCall;
    }
    // 16. Partner's four-level suit over our 3NT: our long suit, else notrump. Partner's 4h
    // or 4s that our long suit cannot correct is his game, to play: we pass it, since 4NT
    // over it would be read as an ace ask and left there.
    if (threeNotrumpRaised && g.callStrain != kNotrumpLetter) {
        if (c.callSuitLength <= 3 && c.longestLength >= 5 && g.callStrain < c.longestStrain) {
            c.decide(c.longestStrain);
        } else if (isMajorLetter(g.callStrain)) {
            c.passNow();
            return Route::Ended;
        } else {
            c.decide(kNotrumpLetter);
        }
        return Route::MakeCall;
    }
    const bool theirBidStands = !c.myBid() && !c.doubled() && !c.partnersBid();
    // 17. Their Brozel double after my redouble: cue their strain, game forcing.
    if (c.theirBidder == kDoubledMark && c.ourBidCaller == partner && g.redoublerLetter == me &&
        g.callLevel == '2' && theirBidStands && !c.redoubled() && theirConvention("myBrozelF") &&
        c.reaches(hcp, 13, 10, 9)) {
        c.decide(c.theirCallStrain);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return Route::MakeCall;
    }
    // 18. Their minor against partner's notrump with a four-card major: Stayman by cue bid.
    if (c.theirBidder == kDoubledMark && c.ourBidCaller == partner && isMinorLetter(g.callStrain) &&
        g.callLevel == '2' && theirBidStands &&
        (theirConvention("myBrozelF") || theirConvention("myD_O_N_TF")) && holdsFourCardMajor() &&
        c.reaches(hcp, 12, 9, 8)) {
        c.decide(g.callStrain);
        markSideUsedStayman();
        setOurSideGameForcing(1);
        return Route::MakeCall;
    }
    // 19. Their doubled minor after partner opened: our four-card major.
    if (ourSeatMark() == partner && c.ourBidCaller == partner && isMinorLetter(g.callStrain) &&
        g.callLevel <= '2' && c.doubled() && holdsFourCardMajor() &&
        g.callStrain != c.longestStrain) {
        c.decide(lengthOf(kSpadeLetter) >= 4 ? kSpadeLetter : kHeartLetter);
        return Route::MakeCall;
    }
    // 20. Brozel transfer check.
    const char theirSavedStrain = theirSavedCallA(kCallStrain);
    if (theirConvention("myBrozelF") && c.lastCallStrain == kNoStrain &&
        c.theirBidder == kDoubledMark && c.ourBidCaller == partner && g.callLevel == '2' &&
        theirBidStands && g.callStrain != kNotrumpLetter && theirSavedStrain == kClubLetter &&
        theirSavedCallA(kCallLevel) == '2' && theirSavedStrain != c.theirCallStrain &&
        c.reaches(hcp, 12, 9, 8) && checkTheirTransferOrBrozel(false)) {
        return notrumpAfterTransferCheck();
    }
    // 21. Partner's 2NT over my opening with their transfer suit held and a maximum: notrump.
    if (ourSeatMark() == me && c.ourBidCaller == me && g.callStrain == kNotrumpLetter &&
        g.callLevel == '2' && c.partnersBid() && c.reaches(hcp, 20, 17, 18) &&
        checkTheirJacobyTransfer(true)) {
        c.decide(kNotrumpLetter);
        return Route::MakeCall;
    }
    // 22. The transfer suit below partner's two-level suit with four cards: game.
    const char target = c.transferTarget();
    if (g.auctionFlagB && c.lastCallStrain != kNotrumpLetter && target < c.lastCallStrain &&
        g.callLevel == '2' && c.partnersBid() && c.callSuitLength <= 3 && lengthOf(target) >= 4) {
        c.raiseAndDecide('4', target);
        setOurJumpBid();
        return Route::MakeCall;
    }
    // 23. Brozel or D.O.N.T.: partner's three-level suit over their double with support.
    if ((theirConvention("myBrozelF") || theirConvention("myD_O_N_TF")) && c.lastCallLevel == '3' &&
        c.theirBidder == kDoubledMark && c.ourBidCaller == me && g.callLevel == '3' &&
        c.partnersBid() && g.callStrain != kNotrumpLetter && theirSavedCallA(kCallLetter) == kUnset &&
        c.callSuitLength > 3 && c.reaches(hcp, 12, 9, 8) && checkTheirTransferOrBrozel(false)) {
        return notrumpAfterTransferCheck();
    }
    // 24. Their natural defence: partner's suit at the three level with a strong hand.
    if ((theirConvention("myBrozelF") || theirConvention("myNaturalF") ||
         theirConvention("myBeckerF")) &&
        c.lastCallLevel == '2' && c.theirLevel == '2' && c.theirBidder != kDoubledMark &&
        theirSavedStrain > kClubLetter && theirSavedStrain < c.lastCallStrain && c.ourBidCaller == me &&
        g.callLevel == '3' && !c.partnersBid() && !c.doubled() && g.callStrain <= kSpadeLetter &&
        hcp > 15 && c.callSuitLength > 3 && (c.range15 || (c.range16 && hcp >= 17))) {
        c.raiseAndDecide(c.lastCallStrain);
        return Route::MakeCall;
    }
    // 25. a. Partner's four-level transfer suit with a maximum and an honour: raise.
    if (g.auctionFlagB && c.ourBidCaller == me && isMinorLetter(g.callStrain) && g.callLevel == '4' &&
        c.callSuitLength > 2 && target == c.lastCallStrain && atRangeMaximum() &&
        (workRank(g.curSuit, 2) >= kQueen ||
         (c.callSuitLength >= 4 && workRank(g.curSuit, 1) >= kQueen))) {
        c.raiseAndDecide(c.lastCallStrain);
        return Route::MakeCall;
    }
    //     b. Partner's pass of their Brozel after my redouble: notrump with their suit held.
    if (c.savedMark == kRedoubledMark && c.lastCallStrain == kNoStrain &&
        c.theirBidder == kDoubledMark && theirConvention("myBrozelF") && theirBidStands &&
        !c.redoubled() && g.callLevel <= '3' && checkTheirTransferOrBrozel(false) && !c.range12) {
        c.decide(kNotrumpLetter);
        return Route::MakeCall;
    }
    //     c. Otherwise end.
    return Route::End;
}

}  // namespace

NtRebidRoute notrumpSlamsAndDefences(NotrumpRebidContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const char last = c.lastCallStrain;

    // 1. Their D.O.N.T. after my redouble, partner passing: the longest strain, jumping over
    //    a two-level bid.
    if (theirConvention("myD_O_N_TF") && g.callLevel <= '3' && c.savedMark == kRedoubledMark &&
        last == kNoStrain && c.rangeAtLeast(hcp, 13, 10, 9)) {
        if (g.callLevel > '2') {
            c.decide('1', c.longestStrain);
        } else {
            c.decide('3', c.longestStrain);
            setJumpShift(c.longestStrain);
        }
        return Route::MakeCall;
    }
    // 2. Partner's 2NT after our notrump overcall: 3NT above the minimum with a long suit or
    //    intermediates.
    if (ourSeatMark() == kUnset && c.lastCallLevel == '2' && last == kNotrumpLetter &&
        aboveRangeMinimum() && hasLengthOrIntermediates()) {
        c.decide('3', kNotrumpLetter);
        return Route::MakeCall;
    }
    // 3. Partner's quantitative 4NT over my 1NT: 6NT.
    if (c.ourBidLevel == '1' && c.lastCallLevel == '4' && last == kNotrumpLetter && isBalanced() &&
        acceptsQuantitativeOverOneNotrump(c)) {
        c.decide('6', kNotrumpLetter);
        return Route::MakeCall;
    }
    // 4. Partner's quantitative 4NT over my 2NT: 6NT.
    if (c.ourBidLevel == '2' && c.lastCallLevel == '4' && last == kNotrumpLetter && isBalanced() &&
        acceptsQuantitativeOverTwoNotrump(c)) {
        c.decide('6', kNotrumpLetter);
        return Route::MakeCall;
    }
    // 5. Advanced: partner's 2D with a good diamond fit, not a heart transfer: diamonds.
    if (g.levelAdvanced && c.lastCallLevel == '2' && last == kDiamondLetter && c.callSuitLength > 3 &&
        cardOf(kDiamondLetter, 2) >= kTen && stepTargetStrain(false) != kHeartLetter) {
        c.raiseAndDecide('1', kDiamondLetter);
        return Route::MakeCall;
    }
    // 6. Partner's pass over their bid: our four-card major of the saved call.
    if (c.theirCallLevel <= '2' && c.savedDStrain == kUnset && c.theirCallMark != kDoubledMark &&
        namesStrain(c.theirCallStrain) && isMajorLetter(c.savedStrain) && last == kNoStrain &&
        theirSideBidFlag() && lengthOf(c.savedStrain) >= 4) {
        c.raiseAndDecide('1', c.savedStrain);
        return Route::MakeCall;
    }
    // 7. Advanced: partner's 5NT with their pass: the longer minor.
    if (g.levelAdvanced && c.lastCallLevel == '5' && last == kNotrumpLetter &&
        c.theirCallStrain == kNoStrain) {
        c.raiseAndDecide('1', longerMinor());
        return Route::MakeCall;
    }
    // 8. Their bid over partner's with our trumps good for the level.
    if (g.auctionFlagB && !c.myBid() && !c.partnersBid() &&
        ((c.ourBidCaller == partnerLetter() && hcp > 4) ||
         (c.ourBidCaller == g.actingLetter && c.savedDStrain == last)) &&
        enoughTricksInContractSuit() && lengthCoversCallLevel()) {
        return penaltyDoubleOrOurSuit(c);
    }
    // 9. Their Cappelletti: partner's major or notrump with support: raise.
    if (theirConvention("myCappellettiF") && c.theirCallStrain != kClubLetter &&
        c.theirCallMark != kDoubledMark && (isMajorLetter(last) || last == kNotrumpLetter) &&
        c.callSuitLength >= 3 && !isGameContract()) {
        c.raiseAndDecide('1', last);
        return Route::MakeCall;
    }
    // 10. Their Brozel after our double with their suits held: 3NT.
    if (theirConvention("myBrozelF") && c.theirCallMark != kDoubledMark &&
        c.lastCallMark == kDoubledMark && c.theirBidder != kUnset &&
        suitStopper(strainIndex(c.theirStrain)) &&
        (c.theirCallMark == kUnset || suitStopper(strainIndex(c.theirCallStrain))) &&
        g.callLevel < '4') {
        c.decide('3', kNotrumpLetter);
        return Route::MakeCall;
    }
    // 11. Their Brozel or D.O.N.T. doubled: partner's two-level major with support.
    if (isMajorLetter(last) && c.lastCallLevel == '2' &&
        (theirConvention("myBrozelF") || theirConvention("myD_O_N_TF")) &&
        c.theirBidder == kDoubledMark && c.theirCallStrain != kUnset && c.callSuitLength > 2) {
        c.raiseAndDecide(c.callSuitLength > 3 ? '4' : '1', last);
        return Route::MakeCall;
    }
    // 12. Partner's four-level minor in the transfer suit with support: the minor.
    if (g.auctionFlagB && last < kHeartLetter && c.transferTarget() == last && g.callLevel == '4' &&
        c.partnersBid() && c.callSuitLength > 3 && !ourConvention("myMajOnly")) {
        c.decide(last);
        return Route::MakeCall;
    }
    // 13. Partner's pass of our doubled long suit: our suit again with values.
    if (last == kNoStrain && c.savedMark == kDoubledMark && c.longestLength > 5 &&
        c.savedStrain == c.longestStrain && c.savedStrain != g.callStrain && g.callLevel <= '2' &&
        g.combinedPoints > 9 && c.ourBidCaller == g.actingLetter) {
        c.decide(c.savedStrain);
        return Route::MakeCall;
    }
    // 14. Their Cappelletti clubs after our double: the longest suit, or no bid, or notrump.
    if (theirConvention("myCappellettiF") && c.theirStrain == kClubLetter && c.theirLevel == '2' &&
        c.lastCallMark == kDoubledMark &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < c.longestStrain))) {
        if (c.doubled() || c.longestStrain != g.callStrain) {
            c.decide(c.longestStrain);
            return Route::MakeCall;
        }
        if (g.callLevel > '2' || !checkTheirTransferOrBrozel(false)) {
            c.noBid();
            return Route::End;
        }
        return Route::NotrumpDefault;
    }
    return laterPositions(c);
}
