// Group 8 of the sixth call, the recorded seat, while our side has named no suit (only notrump
// and conventional calls): the 4NT asks and notrump slams after partner's notrump, the
// preferences and game bids in partner's suits, the two-over-one continuations and the
// stopper and preference rules.
#include "engine/bidding/framework/competitive_helpers.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/bid_sixth_call_rules.h"
#include "engine/bidding/late_auction/bid_sixth_call_terms.h"
#include "engine/bidding/opening/shared_stage_tests.h"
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
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// Raise our side's highest suit to X (a suit), then bid X at the level newBidLevel holds.
void raiseAndBid(SixthCallContext& c, char strain) {
    if (isSuitLetter(strain)) raiseOurHighestSuitBid(strain);
    sixthCallBidAtHeldLevel(c, strain);
}

// Raise to X, then the 4NT ask (or 4C, as the ask chooser decides), made at once.
void raiseAndAsk(SixthCallContext& c, char strain) {
    if (isSuitLetter(strain)) raiseOurHighestSuitBid(strain);
    sixthCallAceAsk(c);
}

bool noShortness() {
    return !hasVoid() && !hasSingleton();
}

// The king first or second in the current suit.
bool kingHighInCurrentSuit() {
    const Suit suit = sharedGlobal().curSuit;
    return workRank(suit, 1) == kKing || workRank(suit, 2) == kKing;
}

// Playing tricks of the long suit plus its length.
std::int32_t longSuitTricks(const SixthCallContext& c) {
    return playingTricksLongSuit() + c.longSuitLength;
}

// Partner's notrump as our last call at the one or two level.
bool lowNotrumpLastCall(const SixthCallContext& c) {
    return c.lastCall.strain == kNotrumpLetter &&
           (c.lastCall.level == '1' || c.lastCall.level == '2');
}

// The minor auction of rules A.7.2 to A.7.5: partner back in our side's minor of his last bid,
// saved call D elsewhere, fewer than `below` cards of it.
bool minorReturnAuction(const SixthCallContext& c, std::int32_t below) {
    return c.lastBid.strain != c.callD.strain && c.lastBid.strain == c.lastCall.strain &&
           isMinorLetter(c.lastCall.strain) && c.lastCallSuitLength < below;
}

// The auction of rules A.12.1 to A.12.5: saved call D's strain back as our last call, not
// partner's last bid's nor notrump, below the four level. The holding in partner's suit is each
// rule's own test.
bool returnToSavedDAuction(const SixthCallContext& c) {
    return c.callD.strain == c.lastCall.strain && c.lastCall.strain != c.lastBid.strain &&
           c.lastCall.strain != kNotrumpLetter && sharedGlobal().callLevel < '4';
}

// The two-suiter of rules A.11.2 to A.11.5, whose unbid five-card suit is saved call E's.
bool twoSuiterWithSavedESuit(const SixthCallContext& c) {
    return (equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0') &&
           unbidFiveCardSuit() == c.callE.strain;
}

// Rule A.1: our side's minor returned by partner, a balanced 20 with the aces.
bool askOnBalancedStrongHand(const SixthCallContext& c) {
    const std::int32_t aces = aceCount();
    return c.lastCall.strain == c.lastBid.strain && isMinorLetter(c.lastCall.strain) &&
           c.longSuitLength <= 4 && sharedGlobal().bidderPoints >= 20 &&
           (aces >= 3 || (aces == 2 && c.lastCall.strain == kDiamondLetter)) && isBalanced();
}

// Rules A.2.1 to A.2.4, after partner's notrump. True when a rule called.
bool afterPartnersNotrump(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const char major = c.lastBid.strain;
    const bool threeHeadedByJack = lengthOf(major) >= 3 && cardOf(major, 1) > kTen;
    // A.2.1. Four of partner's major after his jump shift.
    if (g.combinedPoints >= 16 && c.partnerJumpShift && g.callLevel <= '4' &&
        c.lastCall.strain == kNotrumpLetter && isMajorLetter(major) &&
        isMinorLetter(c.callD.strain) && lengthOf(c.callD.strain) < 5 && threeHeadedByJack) {
        raiseOurHighestSuitBid(major);
        sixthCallBid(c, '4', major);
        return true;
    }
    // A.2.2. The same bid without the jump shift and the values.
    if (g.callLevel <= '4' && c.lastCall.strain == kNotrumpLetter && majorOrNotrump(major) &&
        threeHeadedByJack) {
        if (isSuitLetter(major)) raiseOurHighestSuitBid(major);
        sixthCallBid(c, '4', major);
        return true;
    }
    // A.2.3. Pass after partner's notrump without his jump shift or our values.
    if (c.lastCall.strain == kNotrumpLetter && !c.partnerJumpShift && g.bidderPoints < 12) {
        sixthCallRecordedSeatPass(c);
        return true;
    }
    // A.2.4. Partner's suit, four of it, after his 1NT or 2NT.
    if (c.lastCall.strain == kNotrumpLetter && c.lastCall.level < '3' && lengthOf(major) >= 4 &&
        cardOf(major, 1) > kTen && g.combinedPoints > 15) {
        raiseAndBid(c, major);
        return true;
    }
    return false;
}

// Rules A.4 and A.5, after partner's 1NT or 2NT: the notrump slams and games, the 4NT ask, the
// pass, or our long suit.
void overPartnersLowNotrump(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    c.strain = kNotrumpLetter;
    g.newBidLevel = '1';
    const bool oneLevel = c.lastCall.level == '1';
    // A.4.1. 7NT.
    if (g.bidderPoints >= 21 && (oneLevel || (g.callLevel <= '4' && c.partnerJumpShift))) {
        g.newBidLevel = '7';
    } else if (g.bidderPoints > 18 && aceCount() > 2 &&
               (oneLevel || (g.callLevel <= '3' && c.partnerJumpShift) || hasSingleton())) {
        // A.4.2. 6NT.
        g.newBidLevel = '6';
    } else if (g.bidderHcp > 19 && aceCount() > 1 && noShortness()) {
        // A.4.3. The ask, with the convention switches suspended.
        suspendConventionSwitches();
        askForAcesFourNotrump(c.decided, c.strain);
    } else if (g.bidderPoints < 13) {
        // A.4.4. Nothing more.
    } else if (oneLevel || (g.callLevel < '4' && c.partnerJumpShift)) {
        // A.4.5. 3NT on a balanced hand, or without a void with a minor or no longest suit.
        const bool minorOrNoLongSuit = c.longSuitStrain == kNotrumpLetter ||
                                       isMinorLetter(c.longSuitStrain);
        if (isBalanced() || (!hasVoid() && g.bidderHcp > 13 && minorOrNoLongSuit)) {
            g.newBidLevel = '3';
        }
    }
    // A.5. The pass, or the long suit or saved call E's suit instead of notrump.
    const bool partnerHolds = g.callBidder == partnerLetter();
    if ((g.callLevel == '3' && g.newBidLevel == '1') ||
        (g.bidderHcp < 12 && ourSavedCallA(static_cast<std::int32_t>(kCallLevel)) == '1' &&
         (!partnerHolds || !hasVoid()))) {
        return sixthCallRecordedSeatPass(c);
    }
    const bool longSuit =
        (g.callLevel == '2' && c.longSuitLength > 6 && longSuitTricks(c) > 9 &&
         g.bidderHcp > 15 && (hasVoid() || usefulSingleton())) ||
        (g.newBidLevel == '4' && c.longSuitLength > 6 && partnerHolds && hasVoid()) ||
        (g.callLevel == '2' && c.callE.strain != c.callAStrain &&
         c.callAStrain != kNotrumpLetter && c.longSuitLength > 5 && longSuitTricks(c) > 7 &&
         g.combinedPoints > 20 && hasVoid() && aceCount() > 2);
    if (longSuit) {
        c.strain = c.longSuitStrain;
    } else if (g.callLevel == '2' && c.callE.strain != c.callAStrain &&
               c.callE.strain != kNotrumpLetter && c.callAStrain != kNotrumpLetter &&
               g.combinedPoints > 15 && hasVoid() && unbidFiveCardSuit() == c.callE.strain) {
        c.strain = c.callE.strain;
    }
    sixthCallBidAtHeldLevel(c, c.strain);
}

// Rule A.3: 4NT over partner's 3NT after his jump shift, with four of his suit.
bool askOverPartnersThreeNotrump(SixthCallContext& c) {
    const std::int32_t needed = c.lastBid.strain == kClubLetter ? 5 : 4;
    if (c.lastCall.is('3', kNotrumpLetter) && c.partnerJumpShift &&
        c.lastBidSuitLength >= needed && sharedGlobal().combinedPoints >= 16 && !slamAskUnsafe()) {
        suspendConventionSwitches();
        sixthCallAceAsk(c);
        return true;
    }
    return false;
}

// Rules A.6.1 to A.6.3 (after rule A.3): the long suit and the 4NT asks.
bool longSuitAndAsks(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    // A.6.1. The long suit after a two-over-one, short in partner's returned suit.
    const bool clubsGoodEnough = c.longSuitStrain != kClubLetter ||
                                 cardOf(kClubLetter, 2) == kKing ||
                                 cardOf(kClubLetter, 4) == kTen;
    const char singletonSuit = suitWithLength(1);
    if (c.lastCall.strain == c.lastBid.strain && c.lastCall.strain != kNotrumpLetter &&
        g.combinedPoints > 18 && c.twoOverOne && c.lastCall.strain != c.callD.strain &&
        c.lastCallSuitLength < 3 && c.longSuitLength > 5 && longSuitTricks(c) > 9 &&
        (aces > 2 || (aces == 2 && clubsGoodEnough)) &&
        (singletonSuit == c.callD.strain || singletonSuit == c.lastBid.strain)) {
        sixthCallBidAtHeldLevel(c, c.longSuitStrain);
        return true;
    }
    // A.6.2. 4NT in partner's major after a two-over-one.
    const bool agreed = c.lastBid.strain == c.lastCall.strain;
    if (isMajorLetter(c.lastCall.strain) && g.combinedPoints > 18 && c.twoOverOne &&
        c.lastBid.strain != c.callD.strain &&
        (agreed ? c.lastCallSuitLength >= 2 : c.lastCallSuitLength > 3) && aces >= 2 &&
        !slamAskUnsafe()) {
        raiseAndAsk(c, c.lastCall.strain);
        return true;
    }
    // A.6.3. 4NT with a fit for partner after his jump shift.
    const bool fit = c.lastCallSuitLength >= 3 ||
                     (c.lastCallSuitLength == 2 && workRank(g.curSuit, 1) == kAce);
    if (c.askState == kUnset && agreed && c.longSuitLength < 5 && g.combinedPoints > 16 &&
        (aces > 2 || (aces == 2 && c.lastCall.strain > kClubLetter)) && fit &&
        c.partnerJumpShift && !slamAskUnsafe()) {
        raiseAndAsk(c, c.lastCall.strain);
        return true;
    }
    return false;
}

// Rules A.7.1 to A.7.6, while no slam conversation runs. True when a rule called.
bool withoutSlamConversation(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.askState != kUnset) return false;
    const bool game = isGameContract();
    // A.7.1. Game in the preference major.
    if (!game && !c.twoOverOne && !firstUnbidSuitStopped() &&
        c.lastBid.strain == c.lastCall.strain && isMinorLetter(c.lastCall.strain) &&
        c.lastCallSuitLength <= 2 && g.callLevel <= '3') {
        const char preference = choosePreferenceStrain();
        if (isMajorLetter(preference) && g.combinedPoints >= 14 &&
            cardOf(preference, 2) >= kQueen) {
            sixthCallBid(c, '4', preference);
            return true;
        }
    }
    // A.7.2. Pass in partner's minor.
    if (!game && minorReturnAuction(c, 4) && c.gameForcing == 0 && g.combinedPoints < 15 &&
        !c.jumpBid) {
        sixthCallRecordedSeatPass(c);
        return true;
    }
    // A.7.3. 4NT at the three level on a balanced 20.
    if (g.callLevel == '3' && minorReturnAuction(c, 4) && isBalanced() && g.bidderHcp > 19 &&
        !ourConvention("myACOLF") && aceCount() > 1) {
        raiseAndAsk(c, c.lastCall.strain);
        return true;
    }
    // A.7.4. Notrump, balanced.
    if (g.callLevel < '4' && minorReturnAuction(c, 4) && isBalanced() && g.bidderHcp >= 13) {
        sixthCallBidAtHeldLevel(c, kNotrumpLetter);
        return true;
    }
    // A.7.5. The 3NT jump.
    if (g.callLevel <= '2' && minorReturnAuction(c, 3) && isBalanced() && g.bidderHcp >= 13) {
        setJumpShift(kNotrumpLetter);
        sixthCallBid(c, '3', kNotrumpLetter);
        return true;
    }
    // A.7.6. Preference to partner's suit.
    const char suit = c.lastCall.strain;
    const std::int32_t needed = isMajorLetter(suit) ? 2 : 3;
    if (!game && c.lastBid.strain != c.callD.strain && c.lastBid.strain == suit &&
        isSuitLetter(suit) && lengthOf(suit) >= needed) {
        raiseOurHighestSuitBid(suit);
        sixthCallBid(c, '1', suit);
        return true;
    }
    return false;
}

// Rules A.8.1 to A.8.3, after a two-over-one. True when a rule called.
bool twoOverOneRules(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!c.twoOverOne) return false;
    const bool noJumps = !c.jumpBid && !madeJumpShift();
    // 8.1. Partner's suit at the four level.
    if (g.callLevel == '4' && c.lastBidSuitLength >= c.lastCallSuitLength &&
        c.lastBid.strain != c.lastCall.strain && c.lastCall.strain != kNotrumpLetter && noJumps) {
        raiseOurHighestSuitBid(c.lastBid.strain);
        sixthCallBid(c, '1', c.lastBid.strain);
        return true;
    }
    const bool noStopper = !firstUnbidSuitStopped() && c.lastCall.strain != kNotrumpLetter;
    // 8.2. Six of partner's last suit, short in his other.
    const std::int32_t aces = aceCount();
    const char partnersOther = c.lastBid.strain;
    if (noStopper && g.callLevel == '4' && noJumps &&
        c.lastBidSuitLength + 1 < c.lastCallSuitLength && g.combinedPoints > 18 &&
        c.lastBid.strain != c.lastCall.strain &&
        (aces > 2 || (aces > 1 && kingHighInCurrentSuit())) &&
        (suitWithLength(1) == partnersOther || suitWithLength(0) == partnersOther)) {
        setOurJumpBid();
        raiseOurHighestSuitBid(c.lastCall.strain);
        sixthCallBid(c, '6', c.lastCall.strain);
        return true;
    }
    // 8.3. Pass above the three level.
    if (noStopper && g.callLevel > '3' && noJumps && g.combinedPoints < 20) {
        sixthCallRecordedSeatPass(c);
        return true;
    }
    return false;
}

// Rules A.11.1 to A.11.5, partner's last bid made by him: his suits and slam. True when a rule
// called.
bool partnersSuitsAndSlam(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!madeByPartner(c.lastBid)) return false;
    const std::int32_t aces = aceCount();
    const bool backInSavedD = c.callD.strain == c.lastCall.strain;
    // A.11.1. 4NT with his return to saved call D's suit, the kings and a useful singleton.
    if (g.combinedPoints > 18 && c.lastBid.strain != c.lastCall.strain && backInSavedD &&
        c.lastCallSuitLength > 2 && (aces > 1 || (aces == 1 && kingHighInCurrentSuit())) &&
        kingCount() > 2 && usefulSingleton() && !slamAskUnsafe()) {
        raiseAndAsk(c, c.callD.strain);
        return true;
    }
    // The two-suiter of A.11.2 and A.11.3 over partner's 3NT.
    const bool equalTwoSuiter = !backInSavedD && equalTwoSuiterTopSuit() != '0' &&
                                unbidFiveCardSuit() == c.callE.strain;
    const bool partnersThreeNotrump =
        currentCallIs('3', kNotrumpLetter) && g.callBidder == partnerLetter();
    // A.11.2. Pass with exactly three aces, below 17 and a void in his suit.
    if (equalTwoSuiter && partnersThreeNotrump && aces == 3 && g.bidderHcp < 17 &&
        suitWithLength(0) == c.lastBid.strain) {
        sixthCallRecordedSeatPass(c);
        return true;
    }
    // A.11.3. 4NT with two aces and 21 combined, or 19 with shortness.
    if (equalTwoSuiter && partnersThreeNotrump && aces >= 2 &&
        (g.combinedPoints >= 21 || (g.combinedPoints >= 19 && (hasVoid() || hasSingleton()))) &&
        !slamAskUnsafe()) {
        suspendConventionSwitches();
        sixthCallAceAsk(c);
        return true;
    }
    // A.11.4. His suit, two of it or the jack or better alone.
    const bool supportForHisSuit =
        c.lastBidSuitLength >= 2 ||
        (c.lastBidSuitLength == 1 && cardOf(c.lastBid.strain, 1) >= kJack);
    if (g.combinedPoints >= 13 && !backInSavedD && c.lastBid.strain == c.lastCall.strain &&
        c.lastCallSuitLength <= 1 && twoSuiterWithSavedESuit(c) && supportForHisSuit) {
        raiseAndBid(c, c.lastCall.strain);
        return true;
    }
    // A.11.5. Our second suit, saved call E's.
    if (g.combinedPoints > 17 && !backInSavedD && c.lastCallSuitLength < 3 &&
        !(c.lastCall.is('3', kNotrumpLetter) && c.callE.strain == kClubLetter) &&
        twoSuiterWithSavedESuit(c)) {
        sixthCallBid(c, '1', c.callE.strain);
        return true;
    }
    return false;
}

// Rules A.12.1 to A.12.6. True when a rule called.
bool stageFiveReturnRules(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    // A.12.6 (and every later stage): the highest suit raised, on to section C.
    const auto onToSectionC = [&c]() {
        raiseOurHighestSuitBid(c.highSuit);
        return false;
    };
    if (c.stage != 5) return onToSectionC();
    const bool auction = returnToSavedDAuction(c);
    const char hisSuit = c.lastBid.strain;
    // A.12.1. Four of his suit when it ranks above the contract's (with clubs on to A.12.2).
    if (c.lastCallSuitLength < 4 && !c.twoOverOne && auction && c.lastBidSuitLength > 3 &&
        hisSuit != kClubLetter && hisSuit > g.callStrain) {
        raiseAndBid(c, hisSuit);
        return true;
    }
    // A.12.2. His suit with 15 or less and two or three of ours.
    if (g.bidderHcp <= 15 && (c.lastCallSuitLength == 2 || c.lastCallSuitLength == 3) &&
        auction && g.callLevel <= '3' && c.lastBidSuitLength + 1 >= c.lastCallSuitLength) {
        raiseAndBid(c, hisSuit);
        return true;
    }
    const bool savedEStopped = suitStopper(strainIndex(c.callE.strain)) && !hasVoid();
    // A.12.3. The 3NT jump from two with 16 to 18.
    if (g.bidderHcp >= 16 && g.bidderHcp <= 18 && c.lastCallSuitLength < 4 && auction &&
        g.callLevel == '2' && savedEStopped) {
        setJumpShift(kNotrumpLetter);
        sixthCallBid(c, '3', kNotrumpLetter);
        return true;
    }
    // A.12.4. Notrump below 19.
    if (g.bidderHcp < 19 && c.lastCallSuitLength < 4 && auction && savedEStopped) {
        sixthCallBidAtHeldLevel(c, kNotrumpLetter);
        return true;
    }
    // A.12.5. Advanced level: 5NT after a two-over-one.
    if (g.levelAdvanced && g.bidderHcp > 17 && c.longSuitLength < 7 &&
        c.lastCallSuitLength == 3 && c.twoOverOne && auction &&
        c.lastBidSuitLength + 1 == c.lastCallSuitLength) {
        if (g.callLevel == '3') setJumpShift(kNotrumpLetter);
        // The alert element this bid shares with the reverse Drury.
        if (g.alertConsultM) g.callAlertFlags[kAlertReverseDrury] = g.actingLetter;
        setOurSideFlagB();
        sixthCallBid(c, '5', kNotrumpLetter);
        c.decided = 1;
        return true;
    }
    return onToSectionC();
}

}  // namespace

void sixthCallNoSuitRules(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    // A.1. 4NT on a balanced strong hand.
    if (askOnBalancedStrongHand(c)) return sixthCallAceAsk(c);
    // A.2. After partner's notrump.
    if (afterPartnersNotrump(c)) return;
    if (!lowNotrumpLastCall(c)) {
        // A.3. Over partner's 3NT, the ask; otherwise on to rule A.6.
        if (askOverPartnersThreeNotrump(c)) return;
    } else {
        // A.4, A.5. Over partner's 1NT or 2NT.
        return overPartnersLowNotrump(c);
    }
    // A.6. The long suit and the asks.
    if (longSuitAndAsks(c)) return;
    // A.7. Without a slam conversation.
    if (withoutSlamConversation(c)) return;
    // A.8. After a two-over-one.
    if (twoOverOneRules(c)) return;
    // A.9. Preference with a weak hand after our spades.
    if (c.callE.strain == kSpadeLetter && !firstUnbidSuitStopped() &&
        c.lastCall.strain != kNotrumpLetter && g.bidderPoints < 11 &&
        c.callD.strain == c.lastCall.strain && c.lastCall.strain != c.lastBid.strain &&
        c.lastCallSuitLength <= c.lastBidSuitLength) {
        raiseOurHighestSuitBid(c.lastBid.strain);
        return sixthCallBid(c, '1', c.lastBid.strain);
    }
    // A.10. 3NT with the stoppers, a minor preferred.
    if (g.bidderPoints > 11 && c.longSuitLength < 7 && g.callLevel < '4' &&
        c.lastBid.strain == c.lastCall.strain && c.lastCall.strain != kNotrumpLetter &&
        stoppedSuitCount(true) > 2 && isMinorLetter(choosePreferenceStrain())) {
        return sixthCallBid(c, '3', kNotrumpLetter);
    }
    // A.11. Partner's suits and slam.
    if (partnersSuitsAndSlam(c)) return;
    // A.12. At stage 5, the returns to saved call D's suit.
    if (stageFiveReturnRules(c)) return;
    // Section C.
    sixthCallNoSuitClosingRules(c);
}
