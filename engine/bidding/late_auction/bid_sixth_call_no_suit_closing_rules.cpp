// Group 8 of the sixth call with no suit named by our side, after the first no-suit rules:
// our long suit or notrump at stage 5, the preference jumps and asks in partner's suits, and
// the slam after a known ace ask.
#include "engine/bidding/framework/competitive_helpers.h"
#include "engine/bidding/framework/late_call_suit_choices.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/bid_sixth_call_rules.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"
#include "engine/core/valuation.h"
#include "engine/core/seats.h"

namespace {

// Partner returned to saved call D's suit (not his last bid's, not notrump), and below the four
// level or with a preference strain: the auction of rules C.1 and C.3. The preference is asked
// only at the four level and above, as the rule reads.
bool returnToSavedD(const SixthCallContext& c) {
    return c.highSuit == kNoStrain && !c.twoOverOne && c.callD.strain == c.lastCall.strain &&
           c.lastCall.strain != c.lastBid.strain && c.lastCall.strain != kNotrumpLetter &&
           (sharedGlobal().callLevel < '4' || choosePreferenceStrain() != kNotrumpLetter);
}

// The king first or second in `strain`.
bool kingHighIn(char strain) {
    return cardOf(strain, 1) == kKing || cardOf(strain, 2) == kKing;
}

// X `steps` levels above the contract.
void bidAbove(SixthCallContext& c, std::int32_t steps, char strain) {
    sixthCallBid(c, levelAboveCall(steps), strain);
}

void askForAces(SixthCallContext& c) {
    askForAcesFourNotrump(c.decided, c.strain);
    sixthCallBidAtHeldLevel(c, c.strain);
}

// Rule C.3: the preference jump, with P the preference strain. True when a rule called.
bool preferenceJump(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!returnToSavedD(c)) return false;
    const char p = choosePreferenceStrain();
    // C.3.1. Below 16, no preference, or a jump made: notrump on a balanced hand with saved
    // call A's suit stopped, else P (a jump in partner's major after his minor from two).
    if (g.combinedPoints < 16 || p == kNotrumpLetter || madeJumpShift() || c.partnerJumpShift ||
        c.jumpBid) {
        if (isMinorLetter(p) && g.callLevel <= '3' && c.callAStrain != kNotrumpLetter &&
            g.bidderHcp >= 12 && c.lastCallSuitLength <= 3 && isBalanced() &&
            suitStopper(strainIndex(c.callAStrain))) {
            raiseOurHighestSuitBid(kNoStrain);
            sixthCallBidAtHeldLevel(c, kNotrumpLetter);
            return true;
        }
        if (g.callLevel == '2' && isMinorLetter(c.lastBid.strain) && isMajorLetter(p) &&
            g.combinedPoints >= 13 && g.combinedPoints <= 18) {
            setOurJumpBid();
            bidAbove(c, 2, p);
            return true;
        }
        sixthCallBidAtHeldLevel(c, p);
        return true;
    }
    // C.3.2. P other than saved call D's suit: a jump shift into it.
    if (p != c.callD.strain) {
        setJumpShift(p);
        bidAbove(c, p < c.callD.strain ? 2 : 1, p);
        return true;
    }
    // C.3.3. P is saved call D's suit.
    const std::int32_t aces = aceCount();
    if (hasVoid() || hasSingleton()) {
        // With shortness the ask needs three aces, or two with the king high in P (clubs
        // need exactly that).
        const bool twoAcesAndKing = aces == 2 && kingHighIn(p);
        const bool acesForAsk = p == kClubLetter ? twoAcesAndKing : aces >= 3 || twoAcesAndKing;
        if (acesForAsk && !slamAskUnsafe()) {
            askForAces(c);
            return true;
        }
        return false;
    }
    if ((g.callLevel == '2' && isMajorLetter(c.lastBid.strain)) ||
        (g.callLevel == '3' && isMinorLetter(c.lastBid.strain))) {
        setOurJumpBid();
        bidAbove(c, 2, p);
        return true;
    }
    if (g.combinedPoints >= 19 && (aces >= 2 || (aces == 1 && kingHighIn(p))) &&
        !slamAskUnsafe()) {
        askForAces(c);
        return true;
    }
    sixthCallBidAtHeldLevel(c, p);
    return true;
}

// Rule C.4: the slam after a known ask, in our long suit. True when a rule called.
bool slamFromKnownAsk(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.askState == kUnset || c.highSuit != kNoStrain || c.longSuitLength <= 5) return false;
    const char suit = c.longSuitStrain;
    // Aces and high kings of the hand with the kings partner showed: all four for the grand.
    const bool grand = countTopHonoursOfRank(kKing) + c.sideKings == 4;
    g.slamSequenceDone = 1;
    clearSlamAskState();
    if (grand) {
        sixthCallBid(c, '7', suit);
    } else if (c.lastCall.strain < suit) {
        sixthCallBid(c, '6', suit);
    } else if (c.lastCall.strain == suit) {
        sixthCallPass(c);
    } else {
        sixthCallBid(c, '6', kNotrumpLetter);
    }
    return true;
}

// Raise to X (reset first when `reset`), then X at newBidLevel `level`.
void raiseAndBidAt(SixthCallContext& c, char level, char strain, bool reset) {
    if (reset) raiseOurHighestSuitBid(kNoStrain);
    if (isSuitLetter(strain)) raiseOurHighestSuitBid(strain);
    sixthCallBid(c, level, strain);
}

// Raise to X, then X at the level newBidLevel holds.
void raiseAndBid(SixthCallContext& c, char strain) {
    if (isSuitLetter(strain)) raiseOurHighestSuitBid(strain);
    sixthCallBidAtHeldLevel(c, strain);
}

bool savedEStopped(const SixthCallContext& c) {
    return suitStopper(strainIndex(c.callE.strain));
}

// Rule D.2.4's last step: partner's major, notrump, or saved call A's suit.
void fitForOurSuitFallback(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const char major = c.lastBid.strain;
    const bool threeWillDo = !ourConvention("myACOLF") || cardOf(major, 2) > kTen;
    const bool modest = c.longSuitLength < 6 && g.bidderHcp < 19;
    if (g.callLevel < '4' && modest && isMajorLetter(major) && isMinorLetter(c.callD.strain) &&
        (lengthOf(major) >= 4 || (lengthOf(major) == 3 && threeWillDo))) {
        return raiseAndBid(c, major);
    }
    if (modest && savedEStopped(c)) return sixthCallBidAtHeldLevel(c, kNotrumpLetter);
    if (isMinorLetter(c.callAStrain) && isMajorLetter(major) &&
        (lengthOf(major) >= 2 || (lengthOf(major) == 1 && cardOf(major, 1) >= kTen))) {
        return raiseAndBid(c, major);
    }
    sixthCallBidAtHeldLevel(c, c.callAStrain);
}

// Rules D.2.1 to D.2.6, without a named suit after sections A and C. True when a rule called.
bool withoutNamedSuitRules(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    const bool game = isGameContract();
    // D.2.1. Six in our suit after partner's jump shift and notrump.
    if (g.bidderHcp >= 15 && g.combinedPoints >= 16 && c.callD.strain != kNotrumpLetter &&
        c.callD.strain != c.lastBid.strain && c.lastCall.strain == kNotrumpLetter &&
        c.partnerJumpShift && lengthOf(c.callD.strain) >= 4 && hasSingleton()) {
        const char strain = c.lastBidSuitLength >= c.lastCallSuitLength + 1 ? c.lastBid.strain
                                                                            : c.callD.strain;
        raiseAndBidAt(c, '6', strain, false);
        return true;
    }
    // D.2.2. The user's meaning A: partner's suit at the cheapest level.
    if (g.userCallMeaningA && c.lastCall.strain == c.lastBid.strain &&
        c.lastCallSuitLength > 1) {
        raiseAndBidAt(c, '1', c.lastCall.strain, true);
        return true;
    }
    // D.2.3. Notrump at game force with the first unbid suit stopped.
    if (c.gameForcing != 0 && g.callLevel < '4' && !game && firstUnbidSuitStopped()) {
        sixthCallBid(c, '1', kNotrumpLetter);
        return true;
    }
    // D.2.4. A fit for our own suit after a two-over-one.
    if (c.twoOverOne && c.callD.strain == c.lastCall.strain &&
        c.lastCall.strain != c.lastBid.strain && c.lastCall.strain != kNotrumpLetter &&
        g.callLevel < '4' && !hasVoid()) {
        if (c.lastBidSuitLength >= c.lastCallSuitLength && g.callLevel <= '3') {
            raiseAndBid(c, c.lastBid.strain);
        } else if ((!hasSingleton() || usefulSingleton()) && lengthOfSuit(g.curSuit) >= 2 &&
                   !slamAskUnsafe()) {
            raiseOurHighestSuitBid(c.callD.strain);
            if ((g.combinedPoints > 15 && c.gameForcing != 0) || g.combinedPoints > 17) {
                askForAces(c);
            } else {
                sixthCallBidAtHeldLevel(c, c.callD.strain);
            }
        } else {
            fitForOurSuitFallback(c);
        }
        c.decided = 1;
        return true;
    }
    // D.2.5. At game force after a two-over-one: partner's suit, or the longer of our last two.
    if (c.gameForcing != 0 && c.longSuitLength < 6 && c.twoOverOne && !game) {
        char strain = c.lastBid.strain;
        if (!(c.lastBidSuitLength >= c.lastCallSuitLength && majorOrNotrump(c.lastBid.strain) &&
              c.lastCall.strain == c.callD.strain && isMinorLetter(c.lastCall.strain))) {
            chooseLongerOfLastTwoSuits(strain);
        }
        raiseAndBid(c, strain);
        c.decided = 1;
        return true;
    }
    // D.2.6. At game force: notrump with saved call E's suit stopped, else saved call A's
    // suit.
    if (c.gameForcing != 0 && !game) {
        g.newBidLevel = '1';
        if (c.longSuitLength < 6 && g.bidderHcp < 19 && savedEStopped(c) && g.callLevel < '4' &&
            !hasVoid()) {
            if (g.callLevel == '2' && g.bidderHcp > 12) {
                setJumpShift(kNotrumpLetter);
                sixthCallBid(c, '3', kNotrumpLetter);
            } else {
                sixthCallBidAtHeldLevel(c, kNotrumpLetter);
            }
            return true;
        }
        sixthCallBidAtHeldLevel(c, c.callAStrain);
        return true;
    }
    return false;
}

// Rules D.3.1 to D.3.8, the last rules without a named suit.
void lastNoSuitRules(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    const bool game = isGameContract();
    const std::int32_t aces = aceCount();
    const std::int32_t tricks = playingTricksLongSuit() + c.longSuitLength;
    const bool oneLevelStart = ourSavedCallA(static_cast<std::int32_t>(kCallLevel)) == '1';
    const bool partnersSuitAgain = c.lastBid.strain == c.lastCall.strain &&
                                   c.lastCall.strain != c.callD.strain &&
                                   c.callD.strain != kNotrumpLetter;
    // D.3.1. 4NT on 22 with a long suit whose fourth card is the jack.
    if (g.bidderHcp >= 22 && g.callLevel <= '3' && oneLevelStart && !game && partnersSuitAgain &&
        c.lastCall.strain != kNotrumpLetter && c.callD.level == '1' && aces >= 2 &&
        c.lastCallSuitLength <= 2 && c.longSuitLength >= 6 && tricks >= 11 &&
        cardOf(c.longSuitStrain, 4) == kJack && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(c.lastCall.strain);
        return sixthCallAceAsk(c);
    }
    // D.3.2. 4NT on 19.
    if (g.bidderHcp >= 19 && g.callLevel <= '3' && oneLevelStart && !game && partnersSuitAgain) {
        if (isSuitLetter(c.lastCall.strain)) raiseOurHighestSuitBid(c.lastCall.strain);
        return sixthCallAceAsk(c);
    }
    // D.3.3. Our major, partner's suit, or notrump at the cheapest level.
    if (g.callLevel < '4' && !game && partnersSuitAgain) {
        char strain = kNotrumpLetter;
        if (isMinorLetter(c.lastCall.strain) && c.lastBidSuitLength <= 2 &&
            isMajorLetter(c.callD.strain) && lengthOf(c.callD.strain) >= 4) {
            strain = c.callD.strain;
        } else if (c.lastBidSuitLength >= 2) {
            strain = c.lastBid.strain;
        } else if (g.bidderHcp < 13 || hasVoid() || !savedEStopped(c)) {
            return sixthCallRecordedSeatPass(c);
        }
        return raiseAndBidAt(c, '1', strain, true);
    }
    // D.3.4. The longer of our last two suits at the four level.
    if (!firstUnbidSuitStopped() && c.lastBid.strain != c.lastCall.strain &&
        c.lastCall.strain != kNotrumpLetter && g.callLevel == '4' &&
        choosePreferenceStrain() == kNotrumpLetter) {
        char strain = kNoStrain;
        chooseLongerOfLastTwoSuits(strain);
        raiseOurHighestSuitBid(kNoStrain);
        return raiseAndBid(c, strain);
    }
    // D.3.5. Gerber over partner's 3NT.
    const bool overThreeNotrump = c.lastCall.is('3', kNotrumpLetter);
    const char longSuit = c.longSuitStrain;
    const bool gerber =
        (g.userCallMeaningA && c.twoOverOne && overThreeNotrump && g.callLevel <= '3' &&
         !hasVoid() && !hasSingleton() && g.bidderHcp >= 17) ||
        (!g.userCallMeaningA && !c.twoOverOne && overThreeNotrump && g.callLevel == '3' &&
         c.longSuitLength > 5 && cardOf(longSuit, 1) >= kKing && cardOf(longSuit, 3) > 8 &&
         (hasVoid() || hasSingleton()) && g.bidderHcp > 13);
    if (gerber) {
        suspendConventionSwitches();
        return sixthCallBid(c, '4', kClubLetter);
    }
    // D.3.6. 4NT with a singleton after partner's jump shift.
    const bool singleton =
        hasSingleton() && (g.combinedPoints > 20 || !singletonHonourNotAce());
    if (c.lastCallSuitLength > 1 && c.lastCall.strain == c.lastBid.strain &&
        c.partnerJumpShift && g.combinedPoints > 18 && singleton &&
        (aces > 2 || (aces == 2 && !hasSingletonAce()))) {
        if (isSuitLetter(c.lastCall.strain)) raiseOurHighestSuitBid(c.lastCall.strain);
        return sixthCallAceAsk(c);
    }
    // D.3.7. Six of a very long suit over partner's 3NT.
    if (overThreeNotrump && !g.userCallMeaningA && !c.twoOverOne && g.callLevel == '3' &&
        g.combinedPoints > 21 && aces > 1 && c.longSuitLength > 7 && tricks > 11 &&
        (twoOrMoreVoids() || (hasVoid() && hasSingleton())) && g.bidderHcp > 12) {
        return sixthCallBid(c, '6', longSuit);
    }
    // D.3.8. Otherwise pass, except after a two-over-one: partner's major at the three level
    // with two to the queen, or five of our long minor with a void.
    if (c.twoOverOne && !g.userCallMeaningA) {
        if (isMinorLetter(c.lastBid.strain) && isMajorLetter(c.lastCall.strain) &&
            g.callLevel == '3' && g.combinedPoints > 15 && c.lastCallSuitLength == 2 &&
            workRank(g.curSuit, 2) > kJack) {
            return raiseAndBid(c, c.lastCall.strain);
        }
        if (isMinorLetter(c.lastBid.strain) && overThreeNotrump &&
            g.callBidder == partnerLetter() && g.combinedPoints >= 16 &&
            c.longSuitLength >= 7 && hasVoid() && tricks >= 11) {
            return sixthCallBid(c, '5', longSuit);
        }
    }
    sixthCallRecordedSeatPass(c);
}

}  // namespace

void sixthCallNoSuitClosingRules(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.stage == 5) {
        // C.1. Our long suit without Acol.
        if (c.lastCallSuitLength < 4 && returnToSavedD(c) && c.longSuitLength > 5 &&
            (c.lastBidSuitLength < c.lastCallSuitLength || g.bidderPoints > 16 ||
             isMinorLetter(c.lastBid.strain) || isMajorLetter(c.callD.strain)) &&
            !ourConvention("myACOLF")) {
            setOurSideFlagB();
            return sixthCallBid(c, '1', c.longSuitStrain);
        }
        // C.2. Notrump after partner's minors.
        if (c.lastCallSuitLength <= 3 && c.highSuit == kNoStrain && g.bidderHcp <= 15 &&
            !c.twoOverOne && isMinorLetter(c.lastBid.strain) &&
            c.lastBid.strain != c.lastCall.strain && c.callD.strain == c.lastCall.strain &&
            isMinorLetter(c.lastCall.strain) && g.callLevel <= '3' &&
            c.callAStrain != c.callE.strain && c.callAStrain != kNotrumpLetter &&
            c.callE.strain != kNotrumpLetter && !hasVoid()) {
            return sixthCallBidAtHeldLevel(c, kNotrumpLetter);
        }
    }
    // C.3. The preference jump.
    if (preferenceJump(c)) return;
    // C.4. The slam after a known ask.
    if (slamFromKnownAsk(c)) return;
    // D.2. Without a named suit.
    if (withoutNamedSuitRules(c)) return;
    // D.3. The last rules.
    lastNoSuitRules(c);
}
