// The post-decision checks of the third call after a notrump start, which every path of the
// early rules reaches (the Jacoby completion over their interference, the minimum's pass over
// their competition, our three-level call doubled), and the open-call rules that follow for a
// call still open: doubles of their game or three-level bid, 3NT and long suits after their
// double, the redoubled notrump, and slam moves in our agreed suit.
#include <cstdint>

#include "engine/bidding/notrump_rebid/notrump_rebid_blocks.h"
#include "engine/bidding/notrump_rebid/notrump_rebid_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

using Route = NtRebidRoute;

// The decided call is made; an open call goes on with the open-call rules.
Route madeOrOpen(const NotrumpRebidContext& c) {
    return c.callDecided ? Route::MakeCall : Route::NextRule;
}

// 1. Jacoby completion over their three-level interference with a fit and the values.
bool jacobyCompletionApplies(const NotrumpRebidContext& c, char shown) {
    const AGlobal& g = sharedGlobal();
    return c.theirCallLevel >= '3' && g.combinedPoints >= 17 &&
           !(g.callLevel > '4' && (g.callLevel != '5' || g.callStrain >= shown)) &&
           !rhoPassedSinceMyBid() && ourConvention("myJTBF") && !c.staymanAsked &&
           c.lastCallStrain != kNotrumpLetter && g.auctionFlagC && isMajorLetter(shown);
}

Route jacobyCompletion(NotrumpRebidContext& c, char shown) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    // The transfer suit at the cheapest level, in place of whatever an earlier rule chose.
    g.newBidLevel = '1';
    c.strainToBid = shown;
    if (lengthOf(shown) >= 4) {
        // a. Four-card support.
        raiseOurHighestSuitBid(shown);
        c.callDecided = 1;
    } else if (lengthOf(shown) >= 3 && !checkTheirTransferOrBrozel(false) &&
               (points > 20 || (c.range15 && points > 17) || (c.range16 && points > 16))) {
        // b. Three-card support with a maximum and their suit not stopped.
        c.callDecided = 1;
        raiseOurHighestSuitBid(shown);
    } else if (g.callLevel == '3') {
        // c. Over their three-level bid: 3NT with a maximum, or the fit against Brozel clubs.
        if ((points >= 21 || (c.range15 && points > 17) || (c.range16 && points >= 17)) &&
            lengthOf(shown) >= 3) {
            c.strainToBid = kNotrumpLetter;
            c.callDecided = 1;
            return Route::End;
        }
        if (g.callStrain == kClubLetter && !c.partnersBid() && !c.doubled() &&
            theirConvention("myBrozelF") &&
            (lengthOf(shown) >= 3 || (lengthOf(shown) >= 2 && cardOf(shown, 1) >= kQueen))) {
            c.callDecided = 1;
            raiseOurHighestSuitBid(shown);
        }
    }
    // d. A decided call is made; an open call goes on.
    return madeOrOpen(c);
}

// 2b. A minimum after the completed transfer passes partner's call over their competition.
bool minimumLeavesPartnersCall(const NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    const bool minimum =
        (c.range12 && points < 20) || (c.range15 && points < 17) || (c.range16 && points < 16);
    const bool nothingToAdd =
        c.lastCallStrain == c.savedDStrain || c.lastCallStrain == kNotrumpLetter ||
        c.lastCallStrain == kNoStrain || c.callSuitLength > 3 || lengthOf(c.savedDStrain) >= 3 ||
        hasVoid() || (hcp < 12 && (!c.range15 || hcp <= 8) && (!c.range16 || hcp < 8));
    return g.auctionFlagB && minimum && theirSideBidFlag() && !anOpponentHasDoubled() &&
           c.partnersBid() && nothingToAdd;
}

// 3. Their double of our three-level last call, the call still open.
Route ourThreeLevelCallDoubled(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    const char last = c.lastCallStrain;
    // a. Partner's cue bid of their suit: 3NT or the other major.
    if (c.theirStrain == last) {
        if (lengthOf(kSpadeLetter) <= 3 && lengthOf(kHeartLetter) <= 3 &&
            checkTheirTransferOrBrozel(true)) {
            c.decide('3', kNotrumpLetter);
            return Route::MakeCall;
        }
        if (namesStrain(last) && checkTheirTransferOrBrozel(true)) {
            if (last == kSpadeLetter && lengthOf(kHeartLetter) >= 4) {
                c.decide(kHeartLetter);
            } else if (last == kHeartLetter && lengthOf(kSpadeLetter) >= 4) {
                c.decide(kSpadeLetter);
            } else {
                c.decide(kNotrumpLetter);
            }
            return Route::MakeCall;
        }
    }
    // b. With exactly 18 points: partner's suit with support.
    if (g.bidderPoints == 18) {
        const bool support =
            c.callSuitLength > 3 ||
            (c.callSuitLength == 3 &&
             (cardOf(last, 1) >= kJack ||
              ((isMajorLetter(last) || last == kNotrumpLetter) && !ourConvention("myACOLF"))));
        if (support) {
            c.decide('1', last);
            return Route::MakeCall;
        }
    }
    // c. Otherwise no bid.
    c.noBid();
    return Route::End;
}

}  // namespace

NtRebidRoute postDecisionChecks(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool ourThreeLevelDoubled = !c.callDecided && c.theirCallMark == kDoubledMark &&
                                      c.lastCallLevel == '3' && !g.keepContractMark &&
                                      !g.auctionFlagG;
    if (ourThreeLevelDoubled) return ourThreeLevelCallDoubled(c);
    // 1. Jacoby completion.
    const char shown = stepTargetStrain(false);
    if (jacobyCompletionApplies(c, shown)) return jacobyCompletion(c, shown);
    // 2. a. Without a completed transfer the decision stands.
    if (!g.auctionFlagB) return madeOrOpen(c);
    //    b. A minimum leaves partner's call over their competition, even a call decided.
    if (minimumLeavesPartnersCall(c)) {
        c.noBid();
        return Route::End;
    }
    //    c. Otherwise the decision stands.
    return madeOrOpen(c);
}

NtRebidRoute openCallRules(NotrumpRebidContext& c) {
    AGlobal& g = sharedGlobal();
    const char shown = stepTargetStrain(false);
    const char last = c.lastCallStrain;

    // 4. No bid asked for: the routine passes.
    if (g.keepContractMark) return Route::End;
    // 5. Partner's three-level minor over their Brozel or D.O.N.T. double: 3NT with their
    //    suit stopped and the values.
    if (g.callLevel == '3' && c.lastCallLevel == '3' &&
        (last == kClubLetter || last == kDiamondLetter || last == kNoStrain) &&
        (theirConvention("myBrozelF") || theirConvention("myD_O_N_TF")) &&
        c.theirBidder == kDoubledMark && c.theirCallMark != kUnset &&
        c.reaches(g.bidderHcp, 13, 10, 9) && checkTheirTransferOrBrozel(false) && theirStage() > 2) {
        c.decide('1', kNotrumpLetter);
        return Route::MakeCall;
    }
    // 6. Partner's three-level cue bid of their suit: our long suit above their call.
    if (last == c.theirStrain && !c.myBid() && !c.partnersBid() && !c.doubled() && !c.redoubled() &&
        g.callLevel <= '3' && c.theirLevel < c.lastCallLevel && g.doublerLetter == '0' &&
        !c.staymanAsked && last != kNotrumpLetter && c.lastCallLevel == '3' && !g.auctionFlagB &&
        theirStage() == 2 && c.longestLength > 4 && c.theirCallStrain < c.longestStrain) {
        c.decide('1', c.longestStrain);
        return Route::MakeCall;
    }
    // 7. Their call at the three level or higher.
    if (c.theirCallLevel > '2') {
        // a. Double when nobody has doubled yet and partner's suit is natural.
        if (g.doublerLetter == '0' && !c.staymanAsked && last != kNotrumpLetter &&
            ((c.lastCallLevel == '3' && !g.auctionFlagB) ||
             (c.lastCallLevel > '3' && g.auctionFlagC))) {
            c.doubleTheirBid();
            return Route::Ended;
        }
        // b. Partner's four-level transfer: complete it.
        if (ourConvention("myJTBF") && !c.staymanAsked && last != kNotrumpLetter &&
            g.auctionFlagC && c.lastCallLevel > '3') {
            c.decide('1', shown);
            return Route::MakeCall;
        }
    }
    // 8. Partner's five-level major after the transfer: our four-card suit.
    const std::int32_t ourSuitIndex = ourHighestSuitBidIndex();
    if (!c.staymanAsked && isSuitLetter(c.ourSuit) && lengthOf(c.ourSuit) >= 4 &&
        isMajorLetter(last) && g.auctionFlagB && c.lastCallLevel == '5') {
        c.raiseAndDecide('1', c.ourSuit);
        return Route::MakeCall;
    }
    // 9. Partner's five-level slam try after our two-level bid: our major with three aces
    //    and its top honour.
    if (c.ourBidLevel == '2' && c.callSuitLength >= 3 && c.lastCallLevel == '5' &&
        isMajorLetter(c.ourSuit) && g.auctionFlagB && !c.staymanAsked && last != kNotrumpLetter &&
        aceCount() >= 3 && (workRank(ourSuitIndex, 1) == kAce || holdsKingInOurHighestSuit())) {
        c.raiseAndDecide('1', c.ourSuit);
        return Route::MakeCall;
    }
    // 10. Their game over partner's bid: double with values.
    if (isGameContract() && !c.staymanAsked && !c.myBid() && !c.partnersBid() && !c.doubled() &&
        !c.redoubled() && c.ourBidCaller == partnerLetter() && c.reaches(g.bidderHcp, 11, 8, 7)) {
        c.doubleTheirBid();
        return Route::Ended;
    }
    // 11. Partner's five-level raise of our major: slam with the ace-queen and the values.
    if (c.ourBidLevel == '2' && isGameContract() && !c.staymanAsked && g.auctionFlagB &&
        last == c.savedDStrain && c.lastCallLevel == '5' &&
        (isMajorLetter(c.savedDStrain) || c.savedDStrain == kNotrumpLetter) && aceCount() > 1 &&
        !sideCueBidMade() && workRank(g.curSuit, 2) >= kQueen && workRank(g.curSuit, 1) == kAce &&
        g.combinedPoints > 20) {
        c.decide(last);
        return Route::MakeCall;
    }
    // 12. Partner's minor after the completed transfer over my one-level notrump: notrump
    //     without a fit.
    const char target = c.transferTarget();
    const bool afterMyOneNotrump = g.auctionFlagB && c.ourSuit == kNoStrain &&
                                   c.ourBidStrain == kNotrumpLetter && c.ourBidLevel == '1' &&
                                   c.ourBidCaller == g.actingLetter && g.callLevel <= '3';
    if (afterMyOneNotrump && last < kHeartLetter && last != target && c.callSuitLength <= 4 &&
        transferTargetLength() <= 2 &&
        (g.callLevel < '3' || c.myBid() || c.partnersBid() || c.doubled() || !g.auctionFlagG)) {
        c.decide(kNotrumpLetter);
        return Route::MakeCall;
    }
    // 13. ... partner's suit with better length there than in the transfer suit.
    if (afterMyOneNotrump && last != target && transferTargetLength() < c.callSuitLength - 1) {
        raiseOurHighestSuitBid(kNoStrain);
        c.raiseAndDecide('1', last);
        return Route::MakeCall;
    }
    // 14. Partner's natural game: pass now.
    if (isGameContract() && !c.staymanAsked && last != kNotrumpLetter && c.lastCallLevel != '4' &&
        !sideCueBidMade()) {
        c.passNow();
        return Route::Ended;
    }
    // 15. Otherwise the main rules, or the Stayman rules.
    return Route::NextRule;
}
