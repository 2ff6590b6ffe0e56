// The main rules of the third call after a notrump start for partner's three-level calls:
// Lebensohl and Brozel continuations over their overcall, 3NT or a raise by the range,
// slam-going raises of partner's major, and the passes that end weak sequences.
#include <cstdint>

#include "engine/bidding/competitive_support/notrump_third_call_strain.h"
#include "engine/bidding/notrump_rebid/notrump_rebid_blocks.h"
#include "engine/bidding/notrump_rebid/notrump_rebid_tests.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

using Route = NtRebidRoute;

bool minorOrPass(char strain) {
    return strain == kClubLetter || strain == kDiamondLetter || strain == kNoStrain;
}

bool theyHaveBidUndoubled(const NotrumpRebidContext& c) {
    return c.theirBidder != kUnset && c.theirBidder != kDoubledMark;
}

// 17. 3NT over partner's three-level minor with their suits held.
bool notrumpOverPartnersMinor(const NotrumpRebidContext& c) {
    const bool forcing = c.forcing != 0;
    const bool transferDiamondsForced =
        forcing && c.theirStrain == kDiamondLetter && c.lastCallStrain == kDiamondLetter &&
        c.theirLevel == '2' && theirConvention("myTransf_overF");
    const bool cappellettiClubsOpen = c.theirStrain == kClubLetter &&
                                      theirConvention("myCappellettiF") && c.theirLevel == '2' &&
                                      stoppedSuitCount(true) < 4;
    const bool transferDiamondsOpen =
        c.theirStrain == kDiamondLetter && theirConvention("myTransf_overF") && c.theirLevel == '2' &&
        (c.lastCallStrain != kDiamondLetter || !forcing) && stoppedSuitCount(true) < 4;
    const bool theirSuitsHeld = c.theirBidder == kUnset ||
                                (checkTheirTransferOrBrozel(true) && !transferDiamondsForced &&
                                 !cappellettiClubsOpen && !transferDiamondsOpen);
    return c.lastCallLevel == '3' && c.lastCallStrain <= kDiamondLetter && aboveRangeMinimum() &&
           theirSuitsHeld;
}

// 20. Partner's three-level major after our completed transfer to another strain.
void overPartnersThreeLevelMajor(NotrumpRebidContext& c) {
    const char savedD = c.savedDStrain;
    const char last = c.lastCallStrain;
    const std::int32_t d = recordedStrainLength();
    // a. Length in the transfer suit: back to it.
    if ((d > 3 || (d > 2 && (isMajorLetter(savedD) || savedD == kNotrumpLetter))) &&
        d >= c.callSuitLength) {
        if (savedD >= last) {
            if (savedD != kNotrumpLetter) raiseOurHighestSuitBid(savedD);
            c.decide('1', savedD);
            return;
        }
        if (savedD == kHeartLetter &&
            (cardOf(kSpadeLetter, 2) < kQueen || cardOf(kHeartLetter, 2) >= kQueen)) {
            c.raiseAndDecide('1', kHeartLetter);
            return;
        }
    }
    // b. Otherwise partner's major with support, or notrump.
    if (c.callSuitLength == 3 && savedD < kHeartLetter) {
        c.raiseAndDecide('1', last);
    } else if (c.callSuitLength <= 3) {
        c.decide('1', kNotrumpLetter);
    } else {
        c.raiseAndDecide('1', last);
    }
}

}  // namespace

NtRebidRoute threeLevelContinuations(NotrumpRebidContext& c) {
    AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    const char last = c.lastCallStrain;
    const bool lastThree = c.lastCallLevel == '3';

    // 1. Partner's three-level minor after our clubs transfer over our 2NT: pass now.
    if (lastThree && c.savedStrain == kNotrumpLetter && c.savedDStrain == kClubLetter &&
        minorOrPass(last) && g.auctionFlagB) {
        c.passNow();
        return Route::Ended;
    }
    // 2. Partner's three-level minor after our 2NT over partner's spades transfer: pass now.
    if (lastThree && !(c.savedStrain == kNotrumpLetter && c.savedDStrain == kClubLetter) &&
        last != kNotrumpLetter && last < 'e' && c.savedStrain == kSpadeLetter &&
        c.savedDStrain == kNotrumpLetter && g.auctionFlagB) {
        c.passNow();
        return Route::Ended;
    }
    // 3. Partner's minor after the completed transfer, their double on the way: the longest
    //    suit, else the transfer suit.
    if (c.lastCallLevel <= '3' && minorOrPass(last) && !g.auctionFlagH && last != c.savedDStrain &&
        g.auctionFlagB && c.savedDStrain == kUnset && g.auctionFlagG) {
        if (c.longestSuit != 0) {
            c.decide(c.longestStrain);
        } else if (g.callStrain < c.transferTarget()) {
            c.decide('4', c.transferTarget());
        } else {
            c.decide(c.transferTarget());
        }
        return Route::MakeCall;
    }
    // 4. Partner's three-level minor after the completed transfer: the chooser's strain.
    if (lastThree && minorOrPass(last) && last != c.savedDStrain && g.auctionFlagB) {
        const char strain = notrumpThirdCallStrain();
        if (strain == kNoStrain) {
            c.noBid();
            return Route::End;
        }
        c.decide('1', strain);
        return Route::MakeCall;
    }
    // 5. Partner's three-level minor over their doubled Cappelletti: pass now.
    if (lastThree && minorOrPass(last) && theirConvention("myCappellettiF") &&
        c.theirBidder == kDoubledMark && c.theirCallStrain != kUnset) {
        c.passNow();
        return Route::Ended;
    }
    // 6. Partner, a passed hand, runs to a minor after my notrump: pass now.
    if (!(g.levelAdvanced && ourConvention("myJTBF") && !ourConvention("myMajOnly")) &&
        isMinorLetter(last) && c.lastCallLevel >= '3' && c.ourBidCaller == me && theirStage() >= 2 &&
        partnerIsPassedHand()) {
        c.passNow();
        return Route::Ended;
    }
    const bool competitiveThree = c.ourBidCaller == me && theyHaveBidUndoubled(c) &&
                                  c.ourBidLevel == '1' && lastThree &&
                                  c.lastCallMark != kDoubledMark;
    // 7. Against Brozel, partner's three-level minor: notrump with their suit well held.
    if (competitiveThree && c.theirStrain != kNotrumpLetter && minorOrPass(last) &&
        c.callSuitLength < 5 && theirConvention("myBrozelF") && checkTheirJacobyTransfer(false)) {
        c.decide(kNotrumpLetter);
        return Route::MakeCall;
    }
    // 8. Lebensohl, partner's three-level minor: notrump with their suit well held.
    if (g.callLevel <= '3' && competitiveThree && last <= kDiamondLetter &&
        ourConvention("myLebensohlF") && c.callSuitLength < 6 && checkTheirJacobyTransfer(true) &&
        !theirConvention("myTransf_overF")) {
        c.decide(kNotrumpLetter);
        return Route::MakeCall;
    }
    // 9. Lebensohl, partner's three-level minor: raise with four cards.
    if (competitiveThree && last <= kDiamondLetter && ourConvention("myLebensohlF") &&
        c.callSuitLength > 3) {
        c.raiseAndDecide('1', last);
        return Route::MakeCall;
    }
    const bool uncontestedThree = c.theirBidder == kUnset && lastThree;
    // 10. Above the minimum: support for partner's minor or for our transfer major.
    const char savedD = c.savedDStrain;
    const bool minorSupport = last <= kDiamondLetter && c.callSuitLength > 3 &&
                              (!ourConvention("myJTBF") || ourConvention("myMajOnly")) &&
                              workRank(g.curSuit, 2) >= kJack;
    const bool majorSupport = g.auctionFlagB && last == kNotrumpLetter && isMajorLetter(savedD) &&
                              lengthOf(savedD) >= 4 && cardOf(savedD, 2) >= kJack;
    if (uncontestedThree && aboveRangeMinimum() && (minorSupport || majorSupport)) {
        c.raiseAndDecide('1', g.auctionFlagB ? savedD : last);
        return Route::MakeCall;
    }
    // 11. A long strong major above the minimum: the major.
    if (!g.auctionFlagB && uncontestedThree && last <= kDiamondLetter && aboveRangeMinimum() &&
        c.callSuitLength <= 2 && c.longestLength >= 5 && c.longestIsMajor() &&
        playingTricksLongSuit() + c.longestLength > 8) {
        c.decide(c.longestStrain);
        return Route::MakeCall;
    }
    // 12. Above the minimum, short in partner's minor: notrump.
    if (uncontestedThree && last <= kDiamondLetter && aboveRangeMinimum() && c.callSuitLength < 4) {
        c.decide(kNotrumpLetter);
        return Route::MakeCall;
    }
    // 13. Above the minimum with a fit but no void, natural minors: notrump.
    if (uncontestedThree && last <= kDiamondLetter && aboveRangeMinimum() &&
        c.callSuitLength >= 4 && !hasVoid() &&
        (!ourConvention("myJTBF") || ourConvention("myMajOnly"))) {
        c.decide(kNotrumpLetter);
        return Route::MakeCall;
    }
    // 14. Above the minimum with four cards in partner's minor: raise.
    if (lastThree && last <= kDiamondLetter &&
        (c.theirBidder == kUnset || checkTheirTransferOrBrozel(true)) && aboveRangeMinimum() &&
        c.callSuitLength > 3) {
        c.raiseAndDecide(last);
        return Route::MakeCall;
    }
    // 15. A minimum facing partner's natural three-level minor: notrump with a good suit and
    //     three stoppers, else pass.
    if (c.theirBidder == kUnset && last < kHeartLetter && lastThree && c.ourBidLevel == '1' &&
        (!ourConvention("myJTBF") || ourConvention("myMajOnly"))) {
        if (workRank(g.curSuit, 1) >= kQueen && stoppedSuitCount(false) == 3) {
            c.decide(kNotrumpLetter);
            return Route::MakeCall;
        }
        c.passNow();
        return Route::Ended;
    }
    // 16. The weak notrump's minimum over their two-level Cappelletti: pass now.
    if (!checkTheirJacobyTransfer(true) && theirConvention("myCappellettiF") &&
        c.theirStrain != kClubLetter && lastThree && c.theirLevel == '2' &&
        last <= kDiamondLetter && c.range12 && g.bidderHcp < 15) {
        c.passNow();
        return Route::Ended;
    }
    // 17. 3NT over partner's three-level minor with their suits held.
    if (notrumpOverPartnersMinor(c)) {
        c.decide('3', kNotrumpLetter);
        return Route::MakeCall;
    }
    const bool partnersMajor = lastThree && isSuitLetter(last) &&
                               (last == kHeartLetter || last == kSpadeLetter) && g.auctionFlagB &&
                               savedD != last;
    // 18. Partner's three-level major after a minor transfer: raise with four cards.
    if (partnersMajor && c.callSuitLength > 3 && !ourConvention("myMajOnly") &&
        c.theirBidder == kUnset && savedD < kHeartLetter) {
        c.raiseAndDecide(last);
        return Route::MakeCall;
    }
    // 19. The weak notrump without values leaves it.
    if (partnersMajor && g.combinedPoints <= 13 && !g.auctionFlagG && c.range12) {
        c.noBid();
        return Route::End;
    }
    // 20. Otherwise a choice between the transfer suit, partner's major and notrump.
    if (partnersMajor) {
        overPartnersThreeLevelMajor(c);
        return Route::MakeCall;
    }
    // 21. Partner's three-level suit over their bid by a passed left-hand opponent, without
    //     support: pass now.
    if (isSuitLetter(last) && lastThree && c.callSuitLength < 4 && g.auctionFlagB &&
        c.theirBidder != kUnset && lhoIsPassedHand() && lastOpponentBidByLho()) {
        c.passNow();
        return Route::Ended;
    }
    // 22. Otherwise the competitive continuations.
    return Route::NextRule;
}
