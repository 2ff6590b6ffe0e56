// Group 10 of the sixth call, without a cue bid of our side, after its first fit rules (rules
// 29.4 to 29.24): the slam moves after our jump shift, the take-out-double and support-double
// continuations, our major again, the weak pass, the 4NT asks after a jump, the preferences
// after partner's jump shift, our long suits, the choice between our two suits, and the asks
// after a two-over-one or over partner's three notrump.
#include "engine/bidding/competitive_support/stage_small_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/bid_sixth_call_rules.h"
#include "engine/bidding/late_auction/bid_sixth_call_terms.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

namespace {

// Playing tricks of the long suit plus its length.
std::int32_t longSuitTricks(const SixthCallContext& c) {
    return playingTricksLongSuit() + c.longSuitLength;
}

// Raise our side's highest suit to a suit bid (notrump leaves it), then bid it at `level`.
void raiseAndBid(SixthCallContext& c, char level, char strain) {
    if (isSuitLetter(strain)) raiseOurHighestSuitBid(strain);
    sixthCallBid(c, level, strain);
}

// Rule 29.4: slam after our jump shift with a side suit partner must control. True when a call
// was made.
bool slamWithUncontrolledSuit(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.stage != 5 || !isSuitLetter(c.highSuit) || g.combinedPoints <= 18 ||
        c.askState != kUnset || c.lastBid.level != '1' || !madeJumpShift()) {
        return false;
    }
    const char uncontrolled = firstUncontrolledSideSuit();
    if (!isSuitLetter(uncontrolled) || uncontrolled == c.lastCall.strain) return false;
    const std::int32_t aces = aceCount();
    // The ace ask: the values, the aces and a singleton (a bare honour only with a surplus).
    const bool singleton = hasSingleton() && (!singletonHonourNotAce() || g.combinedPoints > 22);
    if (g.combinedPoints > 21 && (aces > 2 || (aces > 1 && holdsKingInOurHighestSuit())) &&
        singleton && !slamAskUnsafe()) {
        sixthCallAceAsk(c);
        return true;
    }
    // Six of our suit with three aces when partner's suit is the one we cannot control;
    // below game, our suit at the cheapest level.
    if (g.bidderHcp > 18 && aces == 3 && uncontrolled == c.lastBid.strain) {
        sixthCallBid(c, '6', c.highSuit);
        return true;
    }
    if (!isGameContract()) {
        sixthCallBid(c, '1', c.highSuit);
        return true;
    }
    // Partner's five of a major after his jump shift: raise it with the aces and a good holding.
    if (c.lastCall.level == '5' && isMajorLetter(c.lastCall.strain) && madeByPartner(c.lastCall) &&
        !ourConvention("myNwMinorF") && g.combinedPoints > 15 && aces > 1 &&
        workRank(g.curSuit, 2) > kTen && c.partnerJumpShift) {
        sixthCallBidAtHeldLevel(c, c.lastCall.strain);
        return true;
    }
    // The last case (ace, void and queen tests no rule gives): no call here, later rules decide.
    return false;
}

// Rule 29.5's aces: three, or two with our suit above clubs or with its king and no ask
// pending.
bool acesForFourNotrump(const SixthCallContext& c) {
    const std::int32_t aces = aceCount();
    return aces == 3 || (aces == 2 && c.highSuit > kClubLetter) ||
           (aces == 2 && holdsKingInOurHighestSuit() && c.askState == kUnset);
}

// Rule 29.5: 4NT with the aces after our jump shift and partner's one-level bid, not on a bare
// minimum in partner's first suit.
bool fourNotrumpWithAces(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.stage != 5 || !isSuitLetter(c.highSuit) || g.combinedPoints <= 18) return false;
    const bool minimumTwoAces = g.combinedPoints <= 20 && c.lastBid.strain == c.callD.strain &&
                                aceCount() == 2 && !hasVoid();
    return acesForFourNotrump(c) && c.lastBid.level == '1' && madeJumpShift() && !slamAskUnsafe() &&
           !minimumTwoAces;
}

// Rule 29.6: after our side's take-out double, below game with no suit of ours named. True
// when a call was made.
bool takeoutDoubleContinuations(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.highSuit != kNoStrain || isGameContract() || !ourStrongOpeningMark()) return false;
    // Partner's suit over our notrump: raise with two cards and a little.
    const std::int32_t needed = c.lastCall.strain == kClubLetter ? 5 : 2;
    if (c.callAStrain == kNotrumpLetter && c.lastBid.strain == c.lastCall.strain &&
        c.lastCallSuitLength >= 2 && g.combinedPoints > needed) {
        raiseAndBid(c, '1', c.lastCall.strain);
        return true;
    }
    // Partner's suit repeated: support with two cards, or a jack or better singleton.
    const std::int32_t held = recordedStrainLength();
    if (c.callAStrain != kNotrumpLetter && c.lastBid.strain == c.callD.strain &&
        (held >= 2 || (held == 1 && cardOf(c.callD.strain, 1) >= kJack))) {
        sixthCallBidAtHeldLevel(c, c.lastBid.strain);
        return true;
    }
    return false;
}

// Rule 29.7: after the support double, our major again below game when the opponents have
// named a suit or the right-hand opponent is a passed hand.
bool supportDoubleContinuation(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    return c.stage == 5 && c.callD.caller == kDoubledMark && isMajorLetter(c.callAStrain) &&
           theirSeatMark() != kUnset && c.lastCall.strain == c.highSuit &&
           c.callAStrain == c.callE.strain && isMinorLetter(c.lastBid.strain) &&
           g.combinedPoints >= 11 && ourConvention("mySupportDbF") && !isGameContract() &&
           (rhoIsPassedHand() || theirHighestSuitBid() != kNoStrain);
}

// Rule 29.8: our major again below game when the opponents bid partner's suit.
bool ourMajorOverTheirBid(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    return c.stage == 5 && isMajorLetter(c.highSuit) &&
           theirLastBid(static_cast<std::int32_t>(kCallStrain)) == c.callD.strain &&
           c.lastCall.strain == c.highSuit && c.callAStrain == c.callE.strain &&
           g.combinedPoints >= 6 && !isGameContract();
}

// Rule 29.11: preference after our jump shift and partner's 3NT. True when a call was made.
bool preferenceAfterJumpShift(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.stage != 5 || c.highSuit != kNoStrain || g.callLevel > '4' ||
        !isMajorLetter(c.lastBid.strain) || !madeJumpShift() ||
        c.lastCall.strain != c.callD.strain || c.lastBid.strain == c.lastCall.strain ||
        !c.callE.is('3', kNotrumpLetter)) {
        return false;
    }
    const char longer = longerOfOurTwoSuits();
    if ((c.lastCallSuitLength >= 2 && longer == c.callD.strain) || c.lastBidSuitLength <= 1) {
        sixthCallPass(c);
        return true;
    }
    raiseAndBid(c, '1', longer);
    return true;
}

// Rule 29.13: a long strong suit of ours, short in partner's repeated suit. True when a call
// was made.
bool longStrongSuit(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool shortInPartnersSuit =
        c.lastCallSuitLength <= 0 || (c.lastCallSuitLength == 1 && workRank(g.curSuit, 1) < kJack);
    if (c.stage != 5 || c.longSuitLength < 6 || g.bidderPoints < 16 || g.callLevel > '4' ||
        cardOf(c.longSuitStrain, 1) < kKing || cardOf(c.longSuitStrain, 2) < kJack ||
        !shortInPartnersSuit || c.highSuit != kNoStrain || g.callBidder != partnerLetter() ||
        c.callAStrain == c.callE.strain || c.lastBid.strain != c.lastCall.strain ||
        c.lastCall.strain != c.callD.strain) {
        return false;
    }
    // Six with an eight-card suit, a void in partner's suit, two voids, the aces and the values.
    const bool six = c.longSuitLength >= 8 && c.lastCallSuitLength == 0 && g.combinedPoints >= 25 &&
                     aceCount() >= 2 && cardOf(c.longSuitStrain, 5) >= kNine && twoOrMoreVoids();
    sixthCallBid(c, six ? '6' : '1', c.longSuitStrain);
    return true;
}

// Rules 29.14 and 29.15's auction: partner's 3NT over our side's jump, our long major, the
// opening at the one level.
bool longMajorUnderPartnersThreeNotrump(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    return c.stage == 5 && g.callBidder == partnerLetter() && c.callAStrain == c.callE.strain &&
           c.highSuit == kNoStrain && c.jumpBid && c.lastBid.strain == c.callD.strain &&
           c.lastCall.is('3', kNotrumpLetter) && c.longSuitLength >= 6 &&
           isMajorLetter(c.longSuitStrain) &&
           ourSavedCallA(static_cast<std::int32_t>(kCallLevel)) == '1';
}

// Rule 29.17: our long major after partner's minor rebid, no passed hand and no fit.
bool ourMajorAfterAMinor(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    return c.stage == 5 && c.highSuit == kNoStrain && isMajorLetter(c.lastBid.strain) &&
           c.longSuitLength >= 6 && longSuitTricks(c) >= 10 && !isPassedHand() &&
           g.auctionCharC != partnerLetter() && c.lastCall.strain < kHeartLetter &&
           c.callAStrain == c.callE.strain && isMajorLetter(c.callAStrain) &&
           c.lastBid.strain != c.callD.strain && c.lastCall.strain == c.callD.strain &&
           c.callD.strain != kNotrumpLetter && c.lastCallSuitLength <= 2 && !isGameContract();
}

// Rules 29.18 to 29.20's auction: partner's suit repeated below game, our two suits bid, no fit.
bool partnersSuitRepeatedBelowGame(const SixthCallContext& c, std::int32_t mostCards) {
    return c.stage == 5 && c.highSuit == kNoStrain && c.lastBid.strain != c.callD.strain &&
           c.callAStrain == c.callE.strain && c.lastCall.strain == c.callD.strain &&
           c.callD.strain != kNotrumpLetter && c.lastCallSuitLength <= mostCards &&
           !isGameContract();
}

// Rule 29.20: game or preference between our two suits. Always makes a call.
void gameOrPreference(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    const char longer = longerOfOurTwoSuits();
    const std::int32_t points = g.combinedPoints;
    // 29.20.1. Game values in the longer suit: four of a major (or of a minor below 16), five
    // of a minor.
    if (g.callLevel <= '3' &&
        ((points >= 13 && isMajorLetter(longer)) || (points >= 16 && isMinorLetter(longer)))) {
        g.newBidLevel = isMajorLetter(longer) || points < 16 ? '4' : '5';
    } else {
        // 29.20.2. Both suits minors, a weak hand longer in partner's minor and no long suit
        // worth bidding: pass.
        if (isMinorLetter(c.callD.strain) && isMinorLetter(c.lastBid.strain) && points <= 14 &&
            c.lastBidSuitLength < c.lastCallSuitLength && longSuitTricks(c) <= 9) {
            return sixthCallPass(c);
        }
        // A long suit of our own ranking above the contract, short in partner's last suit: bid
        // it, the turn ending at once.
        if (c.longSuitLength >= 7 && longSuitTricks(c) >= 10 && c.longSuitStrain > g.callStrain &&
            c.lastBidSuitLength <= 1) {
            c.skipClosing = 1;
            return sixthCallBidAtHeldLevel(c, c.longSuitStrain);
        }
        g.newBidLevel = '1';
    }
    // 29.20.3. At the Advanced level, two clubs over one spade without the forcing 1NT and at
    // most two cards in partner's suit: pass.
    if (g.levelAdvanced && c.lastBid.strain == kClubLetter && c.callD.is('1', kSpadeLetter) &&
        c.lastCallSuitLength <= 2 && g.callLevel <= '2' && !ourConvention("myForcing1NTF")) {
        return sixthCallPass(c);
    }
    if (isSuitLetter(longer)) raiseOurHighestSuitBid(longer);
    sixthCallBidAtHeldLevel(c, longer);
}

// Rule 29.23's aces: three, or two with our suit above clubs, or one with its king.
bool acesAfterTwoOverOne(const SixthCallContext& c) {
    const std::int32_t aces = aceCount();
    return aces >= 3 || (c.highSuit > kClubLetter && aces >= 2) ||
           (aces == 1 && holdsKingInOurHighestSuit());
}

// Rule 29.24: the long suit (not clubs) good enough for slam over partner's 3NT.
bool longSuitUnderPartnersNotrumpGame(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    return c.stage == 5 && c.longSuitStrain != kClubLetter && c.longSuitLength >= 6 &&
           cardOf(c.longSuitStrain, 2) >= kTen && c.highSuit == kNoStrain &&
           c.callAStrain == c.callE.strain && c.lastCall.strain == kNotrumpLetter &&
           g.combinedPoints >= 20 && c.lastBid.strain != kClubLetter &&
           c.callD.strain == kNotrumpLetter && g.callLevel == '3' &&
           (aces >= 2 || (aces == 1 && kingFirstOrSecond(c.longSuit)));
}

}  // namespace

void sixthCallGroupTenRules(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.callMade() || c.ended || sideCueBidMade()) return;
    // 29.4. Slam after our jump shift with a side suit partner must control.
    if (slamWithUncontrolledSuit(c)) return;
    // 29.5. 4NT with the aces after our jump shift.
    if (fourNotrumpWithAces(c)) return sixthCallAceAsk(c);
    // 29.6. The continuations after our take-out double.
    if (takeoutDoubleContinuations(c)) return;
    // 29.7. Our major again after the support double.
    if (supportDoubleContinuation(c)) return sixthCallBid(c, '1', c.lastCall.strain);
    // 29.8. Our major again when the opponents bid partner's suit.
    if (ourMajorOverTheirBid(c)) return sixthCallBid(c, '1', c.lastCall.strain);
    // 29.9. Partner back in our suit after a change of suit, 11 or less combined: pass, the
    // turn ending at once.
    if (c.lastBid.strain != c.callD.strain && c.lastCall.strain == c.highSuit &&
        c.callAStrain == c.callE.strain && g.combinedPoints <= 11) {
        c.skipClosing = 1;
        return sixthCallPass(c);
    }
    // 29.10. 4NT after our side's jump with 16 points and no fit beyond three cards.
    if (c.stage == 5 && c.highSuit == kNoStrain && c.lastCallSuitLength <= 3 && c.jumpBid &&
        g.bidderPoints >= 16 && c.askState == kUnset && c.lastBid.level == '1' &&
        c.callE.level == '1' && !slamAskUnsafe()) {
        return sixthCallAceAsk(c);
    }
    // 29.11. Preference after our jump shift and partner's 3NT.
    if (preferenceAfterJumpShift(c)) return;
    // 29.12. Six-card minor with partner's major repeated: raise the major.
    if (c.stage == 5 && c.longSuitLength == 6 && g.combinedPoints >= 16 && g.callLevel <= '3' &&
        isMinorLetter(c.longSuitStrain) && c.lastCallSuitLength >= 1 && c.highSuit == kNoStrain &&
        g.callBidder == partnerLetter() && c.callAStrain != c.callE.strain &&
        isMajorLetter(c.lastBid.strain) && c.lastBid.strain == c.lastCall.strain &&
        c.lastBid.strain == c.callD.strain) {
        return raiseAndBid(c, '1', c.lastCall.strain);
    }
    // 29.13. A long strong suit of ours, short in partner's suit.
    if (longStrongSuit(c)) return;
    // 29.14. Slam try in our long major over partner's 3NT: the ask, Gerber put aside.
    if (longMajorUnderPartnersThreeNotrump(c) && g.combinedPoints >= 17 &&
        longSuitTricks(c) >= 11 &&
        (aceCount() >= 2 || (aceCount() == 1 && cardOf(c.longSuitStrain, 2) == kKing))) {
        suspendConventionSwitches();
        return sixthCallAceAsk(c);
    }
    // 29.15. The same with less: our long major.
    if (longMajorUnderPartnersThreeNotrump(c) && g.combinedPoints >= 12 && longSuitTricks(c) >= 9) {
        return sixthCallBidAtHeldLevel(c, c.longSuitStrain);
    }
    // 29.16. Partner's notrump game over our jump, 18 or less and short in partner's last suit:
    // pass.
    if (c.stage == 5 && g.bidderPoints <= 18 && g.callBidder == partnerLetter() &&
        c.callAStrain == c.callE.strain && c.highSuit == kNoStrain && c.jumpBid &&
        c.lastBid.strain == c.callD.strain && c.lastCall.strain == kNotrumpLetter &&
        isGameContract() && c.lastBidSuitLength <= 1) {
        return sixthCallPass(c);
    }
    // 29.17. Our long major again after partner's minor.
    if (ourMajorAfterAMinor(c)) return sixthCallBid(c, '1', c.callAStrain);
    // 29.18. A seven-card suit with the tricks, short in partner's suit.
    if (partnersSuitRepeatedBelowGame(c, 1) && c.longSuitLength >= 7 && longSuitTricks(c) >= 11) {
        return sixthCallBidAtHeldLevel(c, c.longSuitStrain);
    }
    // 29.19. The same after a two-over-one below the four level, a doubleton in partner's suit
    // allowed.
    if (partnersSuitRepeatedBelowGame(c, 2) && c.longSuitLength >= 7 && longSuitTricks(c) >= 11 &&
        g.callLevel <= '3' && c.twoOverOne) {
        return sixthCallBidAtHeldLevel(c, c.longSuitStrain);
    }
    // 29.20. Game or preference between our two suits.
    if (partnersSuitRepeatedBelowGame(c, 2)) return gameOrPreference(c);
    // 29.21. Partner's first suit after our minor and his change of suit, short support for
    // the current suit.
    if (c.stage == 5 && isMinorLetter(c.highSuit) && lengthOfSuit(g.curSuit) < 4 &&
        c.lastBid.strain != c.highSuit && c.lastBid.strain == c.callD.strain &&
        c.lastCall.strain == c.callE.strain && c.callAStrain != c.callE.strain && c.twoOverOne &&
        c.lastBidSuitLength >= 2) {
        if (isSuitLetter(c.callD.strain)) raiseOurHighestSuitBid(c.callD.strain);
        return sixthCallBidAtHeldLevel(c, c.callD.strain);
    }
    // 29.22. At the seventh call, a fit for partner's suit with 17 combined: the ask.
    if (c.stage == 6 && c.highSuit == kNoStrain && c.callAStrain == c.lastCall.strain &&
        c.lastCallSuitLength >= 2 && g.combinedPoints >= 17 && c.lastBid.strain == c.callD.strain &&
        !slamAskUnsafe()) {
        raiseOurHighestSuitBid(c.lastCall.strain);
        return sixthCallAceAsk(c);
    }
    // 29.23. The ask after a two-over-one with 21 combined and the aces.
    if (c.stage == 5 && isSuitLetter(c.highSuit) && c.twoOverOne &&
        c.callAStrain != c.callE.strain && g.combinedPoints >= 21 &&
        c.lastBid.strain == c.callD.strain && acesAfterTwoOverOne(c) && !slamAskUnsafe()) {
        return sixthCallAceAsk(c);
    }
    // 29.24. The ask with a good long suit over partner's 3NT, Gerber put aside.
    if (longSuitUnderPartnersNotrumpGame(c)) {
        suspendConventionSwitches();
        sixthCallAceAsk(c);
    }
}
