// The first main rules of the third call after a notrump start: partner's four-level cue bid
// of their three-level suit, partner's redouble and double, slam moves on exact point counts,
// the game raise of partner's suit, the hand-over after their double, the cue-bid
// continuation with Jacoby transfers, and partner's four-level call after our two-level bid.
#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/notrump_decisions.h"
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
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

namespace {

using Route = NtRebidRoute;

// 1. Partner's four-level cue bid of their three-level suit: a five-card major, or notrump.
Route overPartnersFourLevelCue(NotrumpRebidContext& c) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    const char theirs = c.theirStrain;
    const bool spades = lengthOf(kSpadeLetter) >= 5 && theirs != kSpadeLetter;
    const bool hearts = lengthOf(kHeartLetter) >= 5 && theirs != kHeartLetter;
    const std::int32_t hcp = g.bidderHcp;
    if (spades) {
        c.decide(hearts ? kHeartLetter : kSpadeLetter);
    } else if (!hearts) {
        c.decide(kNotrumpLetter);
    } else if (hcp > 18 || (hcp >= 16 && c.range15) || (hcp >= 17 && c.range16)) {
        c.decide(kHeartLetter);
    } else {
        c.decide(kNotrumpLetter);
    }
    return Route::MakeCall;
}

// 4. A maximum facing partner's three-level invitation: raise, or cue-bid an ace.
Route slamMoveOnExactPoints(NotrumpRebidContext& c) {
    AGlobal& g = sharedGlobal();
    const char last = c.lastCallStrain;
    raiseOurHighestSuitBid(last);
    if (workRank(g.curSuit, 1) == kAce) clearSuitControlFlag(last);
    g.newBidLevel = '1';
    if (isMajorLetter(last) || last == kNotrumpLetter || aceCount() == 0) {
        c.raiseAndDecide(last);
    } else {
        c.decide(chooseCueBid());
        setSideCueBidMade();
    }
    return Route::MakeCall;
}

// 9. A slam try in our major with two aces, a good side suit and an ace doubleton.
bool slamAskAfterJacoby(const NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.lastCallStrain != c.ourSuit || !isMajorLetter(c.ourSuit) || g.callLevel != '4' ||
        aceCount() <= 1 || c.longestLength <= 4 || workRank(g.curSuit, 2) != kKing) {
        return false;
    }
    if (c.longestSuit == 0 || c.longestSuit == g.curSuit || workRank(c.longestSuit, 2) < kQueen) {
        return false;
    }
    const char doubleton = doubletonSuitChar();
    return doubleton != '0' && cardOf(doubleton, 1) == kAce && !slamAskUnsafe();
}

// 12a. Fewer than four cards in the suit partner transferred to.
void shortInTransferSuit(NotrumpRebidContext& c, std::int32_t d) {
    AGlobal& g = sharedGlobal();
    const char savedD = c.savedDStrain;
    const char last = c.lastCallStrain;
    const bool game = isGameContract();
    if (c.callSuitLength <= 3 && c.ourSuit == kNoStrain && !game && d > 2) {
        c.raiseAndDecide(savedD);
        return;
    }
    if (c.callSuitLength <= 2 && !game) {
        c.decide('1', kNotrumpLetter);
        return;
    }
    const bool slamHand = g.callLevel == '4' && c.ourSuit == kNoStrain && game &&
                          c.callSuitLength >= 4 && last != savedD && g.bidderHcp >= 20 &&
                          c.theirBidder == kUnset;
    if (slamHand) {
        if (isBalanced()) {
            c.decide(kNotrumpLetter);
        } else {
            c.raiseAndDecide('6', last);
            setOurJumpBid();
        }
        return;
    }
    if (game && (c.callSuitLength > 3 || (ourConvention("myJTBF") && g.auctionFlagG &&
                                          c.ourBidLevel == '2' && savedD == kUnset))) {
        // Leave partner's game; our suit stays as it was when no strain is held.
        if (isSuitLetter(c.strainToBid)) raiseOurHighestSuitBid(c.strainToBid);
        c.noBid();
        return;
    }
    if (g.callLevel <= '4' && isMinorLetter(last) &&
        (g.bidderHcp > 20 || (g.bidderHcp == 20 && (c.range12 || c.range16)))) {
        c.decide(kNotrumpLetter);
        return;
    }
    if ((g.callLevel > '4' || savedD < kHeartLetter ||
         (d <= 2 && (last >= savedD || d != c.callSuitLength))) &&
        (savedD < kHeartLetter || isMajorLetter(last) || last == kNotrumpLetter ||
         d + 1 < c.callSuitLength || sideCueBidMade())) {
        // Partner's suit at the four level or above; a higher current bid is never lowered,
        // so the bid stays above it.
        if (g.callLevel < '4') g.callLevel = '4';
        raiseOurHighestSuitBid(kNoStrain);
        c.raiseAndDecide('1', last);
        return;
    }
    c.raiseAndDecide('1', savedD);
}

// 12b. Four or more cards in the suit partner transferred to: a cue bid or the suit.
void fitInTransferSuit(NotrumpRebidContext& c) {
    AGlobal& g = sharedGlobal();
    const char savedD = c.savedDStrain;
    g.newBidLevel = '1';
    char strain = chooseBidSuit(0, false) == '0' ? savedD : chooseBidSuit(0, true);
    raiseOurHighestSuitBid(savedD);
    if (strain != savedD && strain == c.lastCallStrain) {
        strain = savedD;
        g.callAlertFlags[kAlertCueBidding] = 0;
    }
    c.decide(strain);
}

// Rules 9 to 15: partner's four-level call after our two-level bid, with Jacoby transfers.
Route fourLevelCallAfterJacoby(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    // 9. A slam try in our major: ask for aces.
    if (slamAskAfterJacoby(c)) {
        askForAcesFourNotrump(c.callDecided, c.strainToBid);
        clearOurSideFlagC();
        c.callDecided = 1;
        return Route::MakeCall;
    }
    // 10. Partner's game in our suit, or partner's noted three-level contract: no bid.
    if (c.lastCallStrain == c.ourSuit ||
        (g.partnerContractStrain > 0 && g.partnerContractLevel == 3 && g.auctionFlagB)) {
        c.noBid();
        return Route::End;
    }
    // 11. Advanced: partner's game over their 3NT without a suit of ours: pass at once.
    if (g.levelAdvanced && c.ourSuit == kNoStrain &&
        (isMajorLetter(c.lastCallStrain) || c.lastCallStrain == kNotrumpLetter) &&
        c.theirStrain == kNotrumpLetter && c.theirLevel == '3') {
        c.passAtOnce();
        return Route::Ended;
    }
    // 12. After the completed transfer, by our length in the transfer suit.
    if (c.savedStrain != c.savedDStrain && g.auctionFlagB) {
        const std::int32_t d = recordedStrainLength();
        if (d < 4) {
            shortInTransferSuit(c, d);
        } else {
            fitInTransferSuit(c);
        }
        return c.callDecided ? Route::MakeCall : Route::End;
    }
    // 13. Support for partner's suit.
    if (c.callSuitLength > 3) {
        c.raiseAndDecide('1', c.lastCallStrain);
        return Route::MakeCall;
    }
    // 14. Our longest suit.
    if (c.longestSuit != 0) {
        c.decide(c.longestStrain);
        return Route::MakeCall;
    }
    // 15. The cheapest four-card suit.
    c.decide(cheapestFourCardSuitAbove());
    return Route::MakeCall;
}

}  // namespace

NtRebidRoute mainEntryRules(NotrumpRebidContext& c) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const char last = c.lastCallStrain;

    // 1. Partner's four-level cue bid of their three-level suit.
    if (isSuitLetter(last) && c.lastCallMark != kDoubledMark && last == c.theirStrain &&
        c.lastCallLevel == '4' && c.theirLevel == '3') {
        return overPartnersFourLevelCue(c);
    }
    // From here on the current suit is partner's last-call suit again.
    selectOurLastCallSuit(c.callSuitLength);
    // 2. Partner redoubled their double: complete the transfer.
    if (!isGameContract() && g.doublerLetter == partner && c.redoubled() && g.auctionFlagB) {
        c.decide('1', stepTargetStrain(true));
        return Route::MakeCall;
    }
    // 3. Partner doubled them below game: leave it in when my right-hand opponent has passed,
    //    else double again.
    if (!isGameContract() && g.doublerLetter == partner && g.doubleStateMark) {
        if (rhoPassedSinceMyBid()) {
            g.newBidLevel = '1';
            c.noBid();
            return Route::End;
        }
        c.doubleTheirBid();
        return Route::Ended;
    }
    // 4. A maximum facing partner's three-level invitation, on exact point counts.
    const std::int32_t points = g.bidderPoints;
    if (((c.range16 && points == 18) || (c.range15 && points == 19) || (c.range12 && points == 22)) &&
        c.theirStrain == kUnset && c.lastCallLevel == '3' && !isGameContract() &&
        (c.callSuitLength > 3 || (c.callSuitLength == 3 && workRank(g.curSuit, 1) >= kJack))) {
        return slamMoveOnExactPoints(c);
    }
    // 5. Partner opened and we hold four-card support with the values: game.
    if (ourSeatMark() == partner && g.combinedPoints > 15 && last != kNotrumpLetter &&
        workRank(partnerLastCallStrainIndex(), 1) >= kJack && g.callLevel <= '4' &&
        c.lastCallLevel <= '3' && c.callSuitLength > 3 && !isGameContract()) {
        c.raiseAndDecide('4', last);
        return Route::MakeCall;
    }
    // 6. Their double of partner's three-level call (or any call without Jacoby transfers).
    if ((c.lastCallLevel == '3' || !ourConvention("myJTBF")) && anOpponentHasDoubled() &&
        !g.auctionFlagG) {
        Flag noBidWanted = 0;
        Flag callMade = 0;
        answerPartnersNotrumpResponse(c.callDecided, noBidWanted, callMade, c.strainToBid);
        if (noBidWanted) {
            c.passNow();
            return Route::Ended;
        }
        return Route::End;
    }
    // 7. Partner's three-level call in a weak position: pass now.
    if (c.lastCallLevel == '3' && !(g.auctionFlagB && g.bidderHcp > 7) && last < c.theirStrain &&
        !rhoPassedSinceMyBid() && !(g.auctionFlagG && c.theirBidder == kDoubledMark)) {
        c.passNow();
        return Route::Ended;
    }
    // 8. Our cue-bid sequence after Jacoby: the next control, or slam in our suit.
    if (g.callLevel <= '5' && ourConvention("myJTBF") && c.ourBidLevel == '2' &&
        last != kNotrumpLetter && sideCueBidMade()) {
        if (controlSuitToShow() == kNoStrain) {
            c.decide('1', chooseBidSuit(0, true));
        } else {
            c.decide('6', c.savedDStrain);
        }
        return Route::MakeCall;
    }
    // Routing: partner's four-level call after our two-level bid, with Jacoby transfers.
    if (ourConvention("myJTBF") && c.lastCallLevel == '4' && last != kNotrumpLetter &&
        c.ourBidLevel == '2') {
        return fourLevelCallAfterJacoby(c);
    }
    return Route::NextRule;
}
