// The early rules of the third call after a notrump start: partner's bid after an opponent's
// double in a transfer auction, transfer completions over their bid, our rebid after partner's
// four-level call, the weak notrump's Acol and majors-only rebids, the redoubled notrump
// against Brozel or D.O.N.T., and the Cappelletti and Lebensohl positions after our double.
#include <cstdint>

#include "engine/bidding/competitive_support/notrump_third_call_strain.h"
#include "engine/bidding/framework/notrump_continuations.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump_rebid/notrump_rebid_blocks.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

namespace {

using Route = NtRebidRoute;

bool isDoubleOrRedoubleMark(char mark) {
    return mark == kDoubledMark || mark == kRedoubledMark;
}

// 1. Partner has bid after an opponent's double in a transfer auction: leave partner in the
//    transfer suit with the weak notrump at the two level, else bid the transfer suit or the
//    chooser's strain; a strong balanced hand prefers notrump to a minor.
Route partnersBidAfterTheirDouble(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    char strain = kNoStrain;
    // 1a Partner in the transfer suit: the weak notrump leaves him at the two level.
    if (c.lastCallStrain == c.transferTarget()) {
        if (c.range12 && c.lastCallLevel == '2') {
            c.passAtOnce();
            return Route::Ended;
        }
        strain = c.transferTarget();
    } else {
        // 1b The chooser's strain; partner's own strain is left.
        strain = notrumpThirdCallStrain();
        if (strain == c.lastCallStrain) {
            c.passAtOnce();
            return Route::Ended;
        }
    }
    // 1c A strong balanced hand prefers notrump to a minor.
    if (strain < kHeartLetter && g.callLevel <= '3' && !ourConvention("myMajOnly") &&
        g.bidderHcp >= 16 && isBalanced() && (c.range15 || (g.bidderHcp >= 17 && c.range16))) {
        strain = kNotrumpLetter;
    }
    // 1d The strain decided at the level left.
    c.decide(strain);
    return Route::ToChecks;
}

// 9. A slam try in our major at the four level with two aces, a good side suit and an ace
//    doubleton: ask for aces.
bool slamAskInOurMajor(const NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.ourSuit != c.lastCallStrain || !c.range12 || !isMajorLetter(c.ourSuit) ||
        g.callLevel != '4' || aceCount() < 2 || c.longestLength < 5 ||
        workRank(g.curSuit, 2) != kKing) {
        return false;
    }
    if (c.longestSuit == 0 || c.longestSuit == g.curSuit || workRank(c.longestSuit, 2) < kQueen) {
        return false;
    }
    const char doubleton = doubletonSuitChar();
    return doubleton != '0' && cardOf(doubleton, 1) == kAce && !slamAskUnsafe();
}

// 10. The weak notrump leaves partner's sign-off in a suit or game.
bool weakNotrumpLeavesPartnersCall(const NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool twoNotrumpAsks =
        c.lastCallStrain == kNotrumpLetter && c.lastCallLevel == '2' &&
        (g.auctionFlagB || (c.theirBidder != kUnset && ourConvention("myLebensohlF")));
    const bool levelFits = c.lastCallLevel == '4' ||
                           (c.lastCallLevel == '2' && c.lastCallStrain != kClubLetter);
    const bool quantitative = c.lastCallStrain == kNotrumpLetter && c.lastCallLevel == '4' &&
                              c.ourBidLevel == '2';
    const bool advancedThreeNotrump =
        c.ourBidStrain == kNotrumpLetter && c.ourBidLevel == '3' && g.levelAdvanced;
    const bool notAfterOurTwoNotrumpTransfer =
        c.lastCallStrain == kHeartLetter || c.lastCallStrain == kSpadeLetter ||
        c.lastCallStrain == kNotrumpLetter || c.ourBidLevel != '2' ||
        c.ourBidStrain != kNotrumpLetter || !g.auctionFlagB;
    return c.range12 && !twoNotrumpAsks && levelFits && !isDoubleOrRedoubleMark(c.lastCallMark) &&
           !quantitative && !advancedThreeNotrump && notAfterOurTwoNotrumpTransfer;
}

// 11. The weak notrump after our own double.
Route afterOurDouble(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    // a. Their redouble or our doubled bid: Stayman's rules, or clubs.
    if (c.doubled()) {
        if (g.callLevel == '2' && !partnerHasDoubled() && c.staymanAsked) return Route::ToStayman;
        if (!partnerHasDoubled() && (c.ourBidCaller != partnerLetter() || !ourSideBidFlag())) {
            c.decide('1', kClubLetter);
            return Route::ToChecks;
        }
    }
    // b. A six-card suit over their bid at the two level.
    if (c.longestLength == 6 && !c.partnersBid() && !c.doubled() && !c.redoubled() &&
        g.callLevel <= '2') {
        c.decide('1', c.longestStrain);
        return Route::ToChecks;
    }
    // c. Otherwise no bid.
    c.noBid();
    return Route::ToRuleR;
}

// The first suit, spades, hearts, clubs, diamonds, of four or more cards that is not theirs.
char firstFourCardSuitNotTheirs() {
    const std::int32_t theirs = theirLastBidStrainIndex();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != theirs && lengthOfSuit(suit) >= 4) return strainChar(suit);
    }
    return kNoStrain;
}

// 12a. Partner's 3NT.
Route overPartnersThreeNotrump(NotrumpRebidContext& c) {
    AGlobal& g = sharedGlobal();
    const bool flat = notFour333() == 0;
    const char savedD = c.savedDStrain;
    const bool savedDSuitGood = lengthOf(savedD) >= 3 && cardOf(savedD, 1) >= kQueen;
    if (g.auctionFlagB && c.longestLength > 0 && c.longestLength < 6 && g.bidderHcp >= 13 &&
        g.bidderHcp <= 15 && c.savedStrain != kDiamondLetter && c.savedStrain != kHeartLetter &&
        flat) {
        g.keepContractMark = 1;
    }
    if (g.auctionFlagB && g.bidderHcp <= 21 && flat) {
        c.decide(c.transferTarget());
        return Route::ToChecks;
    }
    if (g.auctionFlagB && savedDSuitGood &&
        (g.combinedPoints > 22 || (c.lastCallStrain == kNotrumpLetter && c.ourBidLevel == '2'))) {
        c.raiseAndDecide(c.transferTarget());
        return Route::ToChecks;
    }
    c.noBid();
    return Route::ToChecks;
}

// 12b. Partner's 2NT (or 1NT), or 4NT with a five-card suit.
Route overPartnersLowNotrump(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    if (c.lastCallLevel == '2' && g.callLevel <= '3') {
        if (g.auctionFlagB && g.bidderHcp > 12 && notFour333() == 0) {
            c.decide(kNotrumpLetter);
            return Route::ToChecks;
        }
        if (g.callLevel == '2' && g.auctionFlagB && g.bidderHcp > 12 && c.theirBidder == kUnset &&
            (c.savedStrain == kDiamondLetter || c.savedStrain == kHeartLetter) &&
            lengthOf(c.transferTarget()) >= 3) {
            c.decide(c.transferTarget());
            return Route::ToChecks;
        }
    }
    if (ourSeatMark() == kUnset && g.auctionFlagB && c.longestLength <= 5 &&
        g.secondCallChars[kCallLetter] == kUnset && c.ourBidCaller == me &&
        c.theirBidder == kUnset && g.bidderHcp <= 12 && c.lastCallLevel == '2' && !hasVoid() &&
        firstUnbidSuitStopped()) {
        c.noBid();
        return Route::ToChecks;
    }
    if (c.longestLength > 3) {
        c.decide(c.longestStrain);
        return Route::ToChecks;
    }
    if (ourSeatMark() == kUnset && g.secondCallChars[kCallStrain] != kNotrumpLetter &&
        g.secondCallChars[kCallLetter] == partnerLetter() && c.ourBidCaller == c.lastCallMark &&
        g.auctionCharC != me && !hasVoid()) {
        c.noBid();
        return Route::ToChecks;
    }
    if (c.lastCallLevel == '2' && g.callLevel <= '3' && g.auctionFlagB && g.bidderHcp > 12 &&
        c.theirBidder == kUnset && ourSeatMark() == kUnset && c.ourBidCaller != c.lastCallMark &&
        !hasVoid() && !hasSingleton() && firstUnbidSuitStopped()) {
        c.decide(kNotrumpLetter);
    } else {
        c.decide(firstFourCardSuitNotTheirs());
    }
    return Route::ToChecks;
}

// 13. The weak notrump's maximum after partner's three-level suit.
Route maximumOverPartnersThreeLevelSuit(NotrumpRebidContext& c) {
    AGlobal& g = sharedGlobal();
    // a. Partner's Gerber 3C: notrump with four clubs, the five level with five.
    if (c.lastCallStrain == kClubLetter && ourConvention("myGerberF")) {
        if (c.callSuitLength < 5) {
            if (hasVoid()) {
                c.passAtOnce();
                return Route::Ended;
            }
            c.strainToBid = kNotrumpLetter;
            makeCall(c.strainToBid);
            saveCallD();
            c.callDecided = 1;
            return Route::Ended;
        }
        g.newBidLevel = '5';
        setOurJumpBid();
    }
    // b. A balanced hand leaves partner's minor. After our completed transfer partner's minor
    //    is a new suit, forcing: rather than pass it the weak notrump bids the game the rules
    //    bid wherever they would leave partner's new suit there.
    if ((isMinorLetter(c.lastCallStrain) || c.lastCallStrain == kNoStrain) && g.callLevel <= '3' &&
        isBalanced() && c.longestLength < 5) {
        if (forcingNewSuitAfterTransfer(c)) {
            gameAfterForcingNewSuit(c);
            return Route::ToChecks;
        }
        c.passAtOnce();
        return Route::Ended;
    }
    // c. Otherwise raise partner's suit.
    c.raiseAndDecide(c.lastCallStrain);
    return Route::ToChecks;
}

// 17. Lebensohl after our double of their overcall.
Route lebensohlAfterOurDouble(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    // a. A good five-card major not theirs: game with the values.
    const char longest = c.longestStrain;
    if (c.longestLength == 5 && isMajorLetter(longest) && cardOf(longest, 2) >= kTen &&
        cardOf(longest, 1) >= kQueen && longest != c.theirStrain) {
        if (g.combinedPoints > 16) {
            c.decide('4', longest);
        } else {
            c.decide(longest);
        }
        return Route::ToChecks;
    }
    // b. A four-card major, else notrump with their suit stopped.
    if (g.callLevel <= '2') {
        const std::int32_t spades = lengthOf(kSpadeLetter);
        const std::int32_t hearts = lengthOf(kHeartLetter);
        if (spades > 3 || hearts > 3) {
            c.decide(hearts >= spades ? kHeartLetter : kSpadeLetter);
            return Route::ToChecks;
        }
        if (checkTheirTransferOrBrozel(true)) {
            c.decide('1', kNotrumpLetter);
            return Route::ToChecks;
        }
    }
    // c. Otherwise no bid.
    c.noBid();
    return Route::ToRuleR;
}

}  // namespace

NtRebidRoute earlyInterferenceRules(NotrumpRebidContext& c) {
    AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    const char partner = partnerLetter();

    // 1. Partner's bid after an opponent's double in a transfer auction.
    if (g.auctionFlagB && g.auctionFlagH && c.partnersBid() && anOpponentHasDoubled() &&
        g.auctionFlagG) {
        return partnersBidAfterTheirDouble(c);
    }
    // Transfer completions over their bid (the transfer pending, not yet completed).
    if (g.auctionFlagC && !g.auctionFlagB) {
        // 2. Partner's transfer at the four level over their overcall: complete it with four.
        const char shown = stepTargetStrain(false);
        if (g.overcallMark != kUnset && g.callLevel == '4' && checkTheirJacobyTransfer(false) &&
            lengthOf(shown) >= 4) {
            c.decide('1', shown);
            return Route::ToChecks;
        }
        // 3. Their bid below the transfer suit: complete it with three-card support.
        const char target = c.transferTarget();
        if (g.callLevel <= '3' && !c.partnersBid() && !c.myBid() && !c.doubled() &&
            g.callStrain < target && lengthOf(target) >= 3) {
            c.decide(target);
            return Route::ToChecks;
        }
    }

    // 4. The weak notrump after partner's four-level minor: the chooser's strain.
    if (!isDoubleOrRedoubleMark(c.lastCallMark) && c.range12 && c.lastCallLevel == '4' &&
        c.lastCallStrain != c.savedDStrain &&
        (c.lastCallStrain == kClubLetter || c.lastCallStrain == kDiamondLetter ||
         c.lastCallStrain == kNoStrain) &&
        g.auctionFlagB && notrumpThirdCallStrain() != kNotrumpLetter &&
        notrumpThirdCallStrain() != kNoStrain && !sideCueBidMade()) {
        c.decide(notrumpThirdCallStrain());
        return Route::ToChecks;
    }
    // 5. Acol, majors only: a 5-3-3-2 hand above the minimum bids 2NT over partner's 2D.
    if (c.range12 && ourConvention("myACOLF") && ourConvention("myMajOnly") &&
        c.theirBidder == kUnset && g.bidderPoints > 13 && c.lastCallLevel == '2' &&
        c.lastCallStrain == kDiamondLetter && notFive332() == 0) {
        c.decide('1', kNotrumpLetter);
        return Route::ToChecks;
    }
    // 6. Partner redoubled their D.O.N.T. or Brozel double of my notrump: clubs, jumping to
    //    four with a good four-card suit over a low bid.
    if (g.redoublerLetter == partner && g.auctionFlagB && c.savedMark == kRedoubledMark &&
        c.ourBidCaller == me && c.lastCallStrain != kClubLetter &&
        c.lastCallStrain != kNotrumpLetter && lengthOf(kClubLetter) >= c.callSuitLength &&
        (theirConvention("myD_O_N_TF") || theirConvention("myBrozelF")) &&
        !ourConvention("myMajOnly")) {
        raiseOurHighestSuitBid(kClubLetter);
        if (lengthOf(kClubLetter) >= 4 && cardOf(kClubLetter, 2) >= kJack && g.callLevel <= '2') {
            c.decide('4', kClubLetter);
            setJumpShift(kClubLetter);
        } else {
            c.decide('1', kClubLetter);
        }
        return Route::ToChecks;
    }
    // 7. Partner's jump to four clubs over their Cappelletti clubs: clubs.
    if (c.theirStrain == kClubLetter && c.callSuitLength > 3 && c.lastCallLevel == '4' &&
        c.lastCallStrain == kClubLetter && !isDoubleOrRedoubleMark(c.lastCallMark) &&
        g.callLevel == '4' && ourSideMadeJumpBid() && theirConvention("myCappellettiF")) {
        c.raiseAndDecide('1', kClubLetter);
        return Route::ToChecks;
    }
    // 8. The weak notrump after partner's 2S over our 2D transfer: game with a spade fit.
    if (c.lastCallStrain == kSpadeLetter && c.range12 && c.lastCallLevel == '2' &&
        g.auctionFlagB && c.theirBidder == kUnset && c.savedStrain == kDiamondLetter) {
        if (lengthOf(kHeartLetter) <= 2 && lengthOf(kSpadeLetter) > 3 && g.combinedPoints > 15) {
            c.raiseAndDecide('4', kSpadeLetter);
            setOurJumpBid();
            return Route::ToChecks;
        }
        // Short of that, 2S is still partner's new suit after the completed transfer, forcing:
        // the weak notrump bids the game the strong ranges bid over it, never passes it.
        if (forcingNewSuitAfterTransfer(c)) {
            gameAfterForcingNewSuit(c);
            return Route::ToChecks;
        }
        c.noBid();
        return Route::ToRuleR;
    }
    // 9. A slam try in our major: ask for aces.
    if (slamAskInOurMajor(c)) {
        askForAcesFourNotrump(c.callDecided, c.strainToBid);
        clearOurSideFlagC();
        return c.callDecided ? Route::ToChecks : Route::ToRuleR;
    }
    // 10. The weak notrump leaves partner's sign-off. Partner's four-level minor after our
    //     completed major transfer is no sign-off but a new suit below the major, a slam try,
    //     forcing: the weak notrump bids the game there, as the strong ranges do.
    if (weakNotrumpLeavesPartnersCall(c)) {
        if (forcingNewSuitAfterTransfer(c)) {
            gameAfterForcingNewSuit(c);
            return Route::ToChecks;
        }
        c.noBid();
        return Route::ToRuleR;
    }
    // 11. The weak notrump after our own double.
    if (c.range12 && c.lastCallMark == kDoubledMark) return afterOurDouble(c);
    // 12. The weak notrump after partner's notrump.
    if (c.range12 && c.lastCallStrain == kNotrumpLetter && c.partnersBid() &&
        !(c.theirBidder != kUnset && c.lastCallLevel == '2' && ourConvention("myLebensohlF")) &&
        !(c.lastCallLevel == '4' && c.ourBidLevel == '2') && c.savedMark != c.ourBidCaller) {
        if (c.lastCallLevel == '3') return overPartnersThreeNotrump(c);
        if (c.lastCallLevel < '3' || (c.lastCallLevel == '4' && c.longestLength > 4)) {
            return overPartnersLowNotrump(c);
        }
        c.noBid();
        return Route::ToChecks;
    }
    // 13. The weak notrump's maximum after partner's three-level suit.
    if (c.range12 && c.lastCallLevel == '3' && c.callSuitLength > 3 && g.bidderHcp == 14) {
        return maximumOverPartnersThreeLevelSuit(c);
    }
    // 14. Partner's pass of their Brozel or D.O.N.T. after our redouble: notrump with their
    //     suit stopped.
    if ((theirConvention("myBrozelF") || theirConvention("myD_O_N_TF")) &&
        c.savedMark == kRedoubledMark && c.lastCallStrain == kNoStrain && g.callLevel <= '2' &&
        checkTheirTransferOrBrozel(false)) {
        c.decide('1', kNotrumpLetter);
        return Route::ToChecks;
    }
    // 15. Their Cappelletti clubs after our Stayman and double: our answer over their notrump
    //     interference.
    if (theirConvention("myCappellettiF") && c.staymanAsked && c.theirStrain == kClubLetter &&
        c.ourBidLevel == '1' && c.ourBidCaller == me && g.callLevel <= '2' &&
        c.theirBidder != kUnset && theirSeatMark() != kUnset && c.lastCallMark == kDoubledMark &&
        rhoPassedSinceMyBid()) {
        bidAfterInterferenceOverOurNotrump(c.callDecided, c.strainToBid);
        return c.callDecided ? Route::ToChecks : Route::ToRuleR;
    }
    // 16. Their Cappelletti diamonds passed round after our double: double again.
    if (theirConvention("myCappellettiF") && c.savedMark == kDoubledMark &&
        c.theirStrain == kDiamondLetter && c.theirCallStrain == kNoStrain &&
        c.theirCallMark != kRedoubledMark && c.lastCallStrain == kNoStrain && !c.doubled() &&
        !c.redoubled() && !c.myBid() && g.callStrain != kNotrumpLetter && hasDoubled()) {
        c.doubleTheirBid();
        return Route::Ended;
    }
    // 17. Lebensohl after our double of their overcall.
    if (ourConvention("myLebensohlF") && c.ourBidLevel == '1' && c.ourBidCaller == me &&
        g.callLevel <= '2' && c.theirBidder != kUnset && theirSeatMark() != kUnset &&
        c.lastCallMark == kDoubledMark &&
        (g.callStrain != kClubLetter || !theirConvention("myD_O_N_TF"))) {
        return lebensohlAfterOurDouble(c);
    }
    return Route::NextRule;
}
