// The main rules of the third call after a notrump start for partner's calls in competition:
// their Cappelletti or Landy clubs, partner's cue bid of their suit, raises to game over their
// bid, balanced 3NT rebids, strong major-suit sequences after partner's two-level bid, and the
// passed-partner positions after our 2NT; then the notrump slams or the five-card-suit rules,
// and notrump when nothing else ends the call.
#include <cstdint>

#include "engine/bidding/competitive_support/notrump_third_call_strain.h"
#include "engine/bidding/notrump/notrump_decisions.h"
#include "engine/bidding/notrump_rebid/notrump_rebid_blocks.h"
#include "engine/bidding/notrump_rebid/notrump_rebid_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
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

// Rules 1 to 4: partner's club call over their Cappelletti or Landy clubs.
Route overTheirClubDefence(NotrumpRebidContext& c) {
    AGlobal& g = sharedGlobal();
    // 1. All four suits stopped: notrump.
    if (g.callLevel == '3' && stoppedSuitCount(true) == 4) {
        c.decide(kNotrumpLetter);
        return Route::MakeCall;
    }
    // 2. Four clubs: raise, to game with the values.
    if (lengthOf(kClubLetter) >= 4) {
        if (c.reaches(g.combinedPoints, 21, 18, 17)) {
            g.newBidLevel = '5';
            if (g.callLevel == '3') setOurJumpBid();
        }
        c.raiseAndDecide(kClubLetter);
        return Route::MakeCall;
    }
    // 3. Partner's four clubs over their two-level bid: clubs with three cards and values.
    if (c.lastCallLevel == '4' && c.theirLevel == '2' && lengthOf(kClubLetter) >= 3 &&
        c.reaches(g.combinedPoints, 21, 18, 17)) {
        c.raiseAndDecide(kClubLetter);
        return Route::MakeCall;
    }
    // 4. Otherwise no bid.
    c.noBid();
    return Route::End;
}

// 5. Partner's three-level cue bid of their suit: a four-card major, or notrump.
Route overPartnersThreeLevelCue(NotrumpRebidContext& c) {
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const char theirs = c.theirStrain;
    if (spades >= 4 && hearts >= 4) {
        c.decide('3', kHeartLetter);
        return Route::MakeCall;
    }
    if (theirs != kUnset) {
        if (theirs == kDiamondLetter && theirConvention("myCappellettiF") &&
            (hearts >= 4 || spades >= 4)) {
            c.noBid();
            return Route::End;
        }
        if (isMinorLetter(theirs) && hearts >= 4) {
            c.decide('4', kHeartLetter);
            return Route::MakeCall;
        }
        if ((theirs == kHeartLetter || isMinorLetter(theirs)) && spades >= 4) {
            c.decide('4', kSpadeLetter);
            return Route::MakeCall;
        }
    }
    c.decide(kNotrumpLetter);
    return Route::MakeCall;
}

// 7. Partner's suit in competition over their three-level (or higher) bid.
Route partnersSuitOverTheirHighBid(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    const char last = c.lastCallStrain;
    const bool minor = isMinorLetter(last);
    if (g.combinedPoints < 15 || minor || c.callSuitLength < 4 ||
        (c.theirLevel != '3' && (c.theirLevel != '4' || c.theirStrain >= last))) {
        if (g.bidderHcp > 8 && checkTheirTransferOrBrozel(true)) {
            c.decide(kNotrumpLetter);
            return Route::MakeCall;
        }
        if ((g.combinedPoints < 17 || minor || c.callSuitLength <= 2) && c.callSuitLength < 4) {
            c.noBid();
            return Route::End;
        }
    }
    c.raiseAndDecide(last);
    return Route::MakeCall;
}

// 8. Partner's suit in competition over their low bid: game with support and values.
bool gameRaiseOverTheirLowBid(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    const char last = c.lastCallStrain;
    const std::int32_t hcp = g.bidderHcp;
    const bool acolPassedPartner = ourConvention("myACOLF") && partnerIsPassedHand();
    const bool support =
        c.callSuitLength > 3 ||
        (c.callSuitLength == 3 && ((isMajorLetter(last) && !ourConvention("myACOLF")) ||
                                   workRank(g.curSuit, 1) >= kJack));
    if (!support) return false;
    bool game = false;
    if (isMinorLetter(last)) {
        game = (c.range12 && hcp > 12) || (((c.range15 && hcp > 9) || (c.range16 && hcp > 8)) &&
                                           (hcp > 12 || !acolPassedPartner));
    } else if (isMajorLetter(last)) {
        game = hcp > 12 || !acolPassedPartner;
    }
    if (!game) return false;
    c.raiseAndDecide('4', last);
    return true;
}

// 9. Partner's club game try against their two-suited defence: raise with a club honour.
bool clubRaiseAgainstTheirDefence(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool tested =
        ((theirConvention("myBeckerF") || theirConvention("myRpstraF")) && c.lastCallLevel == '3' &&
         g.callLevel == '3' && isMajorLetter(c.theirStrain)) ||
        (theirConvention("myD_O_N_TF") && c.lastCallLevel == '4' && g.callLevel == '4' &&
         c.theirBidder == kDoubledMark) ||
        (theirConvention("myTransf_overF") && c.lastCallLevel == '3' && g.callLevel == '3' &&
         c.theirStrain == kDiamondLetter);
    const std::int32_t points = g.combinedPoints;
    if (!tested || c.lastCallStrain != kClubLetter || c.callSuitLength <= 1 ||
        workRank(g.curSuit, 1) < kKing || c.ourBidCaller != g.actingLetter || !c.partnersBid() ||
        !(points > 19 || (c.range15 && points > 16) || (c.range16 && points > 17))) {
        return false;
    }
    c.raiseAndDecide(kClubLetter);
    return true;
}

// 11. The weak notrump facing their two-level spades against a defence must hold spades.
bool spadesHeldAgainstTheirDefence(const NotrumpRebidContext& c) {
    if (!c.range12 || c.theirStrain != kSpadeLetter || c.theirLevel != '2') return true;
    const bool defence = theirConvention("myCappellettiF") || theirConvention("myAstroF") ||
                         theirConvention("myBeckerF") || theirConvention("myBrozelF") ||
                         theirConvention("myLandyF") || theirConvention("myNaturalF") ||
                         theirConvention("myRpstraF") || theirConvention("myTransf_overF");
    return !defence || checkTheirTransferOrBrozel(true);
}

// 14. A strong hand facing partner's two-level major.
Route strongOverPartnersTwoLevelMajor(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    const char last = c.lastCallStrain;
    // a. A six-card major: the long-suit choice at the three level.
    if (lengthOf(kSpadeLetter) > 5 || lengthOf(kHeartLetter) > 5) {
        chooseNtResponseSuit(c.strainToBid);
        c.callDecided = 1;
        return Route::MakeCall;
    }
    // b. At the three level or below: partner's major with support over their bid, or the
    //    chooser's strain after the transfer.
    if (g.callLevel <= '3') {
        if (!c.partnersBid() && c.theirCallStrain != c.theirStrain && c.callSuitLength > 2 &&
            workRank(g.curSuit, 1) >= kJack && c.theirCallStrain < last) {
            c.raiseAndDecide('1', last);
            return Route::MakeCall;
        }
        const char savedD = c.savedDStrain;
        if (g.callLevel == '2' && c.partnersBid() && c.theirBidder == kUnset && g.auctionFlagB &&
            (isMajorLetter(savedD) || savedD == kNotrumpLetter) &&
            cardOf(c.transferTarget(), 1) >= kQueen) {
            const char strain = notrumpThirdCallStrain();
            if (strain == kNoStrain) {
                c.noBid();
                return Route::End;
            }
            c.decide('1', strain);
            return Route::MakeCall;
        }
    }
    // c. Otherwise end.
    return Route::End;
}

// 17. Which of the last groups answers: the notrump slams and defences, or the five-card
//     suit rules.
Route lastGroups(NotrumpRebidContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.ourBidLevel > '2' || suitWithLength(5) == kNoStrain) {
        if (ourSeatMark() != kUnset && c.lastCallLevel == '2' && g.callLevel <= '3' &&
            c.lastCallStrain == kNotrumpLetter && g.bidderPoints >= 18) {
            g.newBidLevel = '1';
            return Route::NotrumpDefault;
        }
        return notrumpSlamsAndDefences(c);
    }
    return fiveCardSuitRules(c);
}

// A rule that ends the routine without a call, facing partner's forcing new suit after the
// completed transfer, gives way to the game; any other outcome stands.
Route gameOverForcingNewSuitOr(Route route, NotrumpRebidContext& c) {
    if (route == Route::End && forcingNewSuitAfterTransfer(c)) return gameAfterForcingNewSuit(c);
    return route;
}

// Rules 6 to 17 and the routing to the last groups.
Route otherPositions(NotrumpRebidContext& c) {
    AGlobal& g = sharedGlobal();
    const char last = c.lastCallStrain;
    const bool partnersSuitInCompetition = c.lastCallLevel == '3' && isSuitLetter(last) &&
                                           last != c.theirStrain;
    // 7. Partner's suit over their three-level bid.
    if (partnersSuitInCompetition && c.theirLevel > '2') return partnersSuitOverTheirHighBid(c);
    // 8. Partner's suit over their low bid: game with support.
    if (partnersSuitInCompetition && c.theirLevel <= '2' && gameRaiseOverTheirLowBid(c)) {
        return Route::MakeCall;
    }
    // 9. Partner's clubs against their two-suited defence.
    if (clubRaiseAgainstTheirDefence(c)) return Route::MakeCall;
    // 10. Partner's raise of my suit after their competition by two passed hands: no bid.
    if (c.lastCallLevel > '2' && c.ourBidCaller == g.actingLetter && c.ourSuit == last &&
        g.auctionFlagB && last != kNotrumpLetter && isBalanced() && theirSavedCallA(kCallLevel) > '1' &&
        theirSideBidFlag() && lhoIsPassedHand() && rhoIsPassedHand()) {
        c.noBid();
        return Route::End;
    }
    // 11. A balanced hand with the values facing partner's three-level suit: 3NT.
    if (last != kNotrumpLetter && c.lastCallLevel == '3' && isBalanced() &&
        c.rangeAtLeast(g.bidderHcp, 13, 10, 9) &&
        !(c.theirStrain == kClubLetter && theirConvention("myCappellettiF") && c.theirLevel == '2' &&
          stoppedSuitCount(true) < 4) &&
        spadesHeldAgainstTheirDefence(c)) {
        c.decide('3', kNotrumpLetter);
        return Route::MakeCall;
    }
    const std::int32_t points = g.bidderPoints;
    const bool strong = points >= 21 || (c.range15 && points > 17) || (c.range16 && points > 16);
    const bool partnersTwoLevelMajor = c.lastCallLevel == '2' && isMajorLetter(last);
    // 12. Partner's three-level major without support: the cheapest level, on to rule 15.
    const bool shortInPartnersMajor = c.lastCallLevel == '3' && g.callLevel == '3' &&
                                      isMajorLetter(last) && c.callSuitLength < 3;
    if (shortInPartnersMajor) {
        g.newBidLevel = '1';
    } else {
        // 13. A strong hand with support for partner's natural two-level major: raise.
        if (partnersTwoLevelMajor && c.theirBidder == kUnset && strong && c.callSuitLength >= 3 &&
            workRank(g.curSuit, 2) >= kQueen && !ourConvention("myJTBF")) {
            c.raiseAndDecide('1', last);
            return Route::MakeCall;
        }
        // 14. A strong hand facing partner's two-level major.
        if (partnersTwoLevelMajor && strong) {
            return gameOverForcingNewSuitOr(strongOverPartnersTwoLevelMajor(c), c);
        }
    }
    // 15. Partner passed their double of our 2NT: the longest suit.
    if (g.callLevel <= '3' && last == kNoStrain && c.savedStrain == kNotrumpLetter &&
        c.savedLevel == '2' && c.theirStrain == kUnset && anOpponentHasDoubled()) {
        g.newBidLevel = '1';
        char strain = c.longestStrain;
        if (c.longestSuit == 0) {
            // Without a longest suit or an equal two-suiter (a 4-4-3-2, say) no one suit is
            // chosen from the suits of equal length: the hand bids notrump, our side's own
            // strain, at the cheapest level, 3NT over our doubled 2NT (not a pass of 2NT).
            const char twoSuiter = equalTwoSuiterTopSuit();
            strain = twoSuiter != '0' ? twoSuiter : kNotrumpLetter;
        }
        c.decide(strain);
        return Route::End;
    }
    // 16. Partner's four-level major, unvulnerable: raise with a fit.
    if (c.lastCallLevel == '4' && !g.auctionFlagB && c.callSuitLength > 2 && isMajorLetter(last) &&
        workRank(g.curSuit, 2) >= kJack && !c.partnersBid() && !c.doubled() &&
        (g.callLevel == '4' || (g.callLevel == '5' && g.callStrain < last)) && !ourSideVulnerable()) {
        c.raiseAndDecide(last);
        return Route::MakeCall;
    }
    // 17. The last groups.
    return gameOverForcingNewSuitOr(lastGroups(c), c);
}

}  // namespace

// Partner's new suit below game after our completed transfer shows game values and is
// forcing: a position the rules end without a call is no pass. At the four level it is a new
// suit below the transferred major, a slam try after our acceptance. A passed partner has
// shown he holds no game values: his new suit is not forcing, and the rules' own pass stands.
bool forcingNewSuitAfterTransfer(const NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    const char last = c.lastCallStrain;
    const char target = c.transferTarget();
    const bool belowOurMajorGame =
        g.callLevel == '4' && isMajorLetter(target) && last < target;
    return g.auctionFlagB && !c.callDecided && !g.keepContractMark && c.partnersBid() &&
           !partnerIsPassedHand() && isSuitLetter(last) && last != target && (g.callLevel <= '3' || belowOurMajorGame) &&
           !isGameContract();
}

// Game opposite partner's forcing new suit: four of partner's major with four cards of it,
// else four of the transferred major with three cards, else 3NT. Over a four-level new suit
// 3NT is gone: the sign-off is four of the transferred major, partner's five-card suit,
// whatever our length in it.
NtRebidRoute gameAfterForcingNewSuit(NotrumpRebidContext& c) {
    const char last = c.lastCallStrain;
    const char target = c.transferTarget();
    const bool fourLevel = sharedGlobal().callLevel == '4';
    if (isMajorLetter(last) && c.callSuitLength >= 4) {
        c.raiseAndDecide('4', last);
    } else if (isMajorLetter(target) && (lengthOf(target) >= 3 || fourLevel)) {
        c.raiseAndDecide('4', target);
    } else {
        c.decide('3', kNotrumpLetter);
    }
    return NtRebidRoute::MakeCall;
}

NtRebidRoute competitiveContinuations(NotrumpRebidContext& c) {
    Route route = Route::NextRule;
    const char last = c.lastCallStrain;
    if ((theirConvention("myCappellettiF") || theirConvention("myLandyF")) &&
        c.theirStrain == kClubLetter && c.lastCallLevel >= '3' && last == kClubLetter &&
        !sharedGlobal().auctionFlagB) {
        // Rules 1 to 4: their Cappelletti or Landy clubs.
        route = overTheirClubDefence(c);
    } else if (last == c.theirStrain && last != kNotrumpLetter && c.lastCallLevel == '3' &&
               isSuitLetter(last)) {
        // Rule 5: partner's three-level cue bid of their suit.
        route = overPartnersThreeLevelCue(c);
    } else {
        // Rules 6 on.
        route = otherPositions(c);
    }
    // 18. The notrump default.
    if (route == Route::NextRule || route == Route::NotrumpDefault) {
        c.decide(kNotrumpLetter);
        return Route::MakeCall;
    }
    return route;
}
