// Notrump ranges and strong-hand continuations: the cue bid of a strong balanced hand, partner's
// suit after partner doubled their weak notrump, the notrump block by our range, and the
// strong-hand block (notrump jumps, long suits at game, partner's suit or notrump).

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/bidding/opener_rebid/continuation_after_reverse.h"
#include "engine/bidding/opener_rebid/forcing_one_notrump_rule.h"
#include "engine/bidding/opener_rebid/raise_partners_last_strain.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"

namespace {

// The range test: the hand is above our 1NT opening range by the notrump switch in force.
bool aboveOurNotrumpRange(bool sixteenNeedsThreeStopped) {
    const AGlobal& g = sharedGlobal();
    if (ourConvention("myT12_14")) {
        if (g.bidderHcp == 17 || g.bidderHcp == 18) return true;
        if (g.bidderHcp == 16 && notFive332() == 0) {
            return !sixteenNeedsThreeStopped || stoppedSuitCount(true) >= 3;
        }
    }
    if (ourConvention("myT16_18") && (g.bidderHcp == 19 || g.bidderHcp == 20)) return true;
    return ourConvention("myT15_17") && (g.bidderHcp == 18 || g.bidderHcp == 19);
}

// The doubler is our side.
bool weDoubled() {
    const AGlobal& g = sharedGlobal();
    return isPartner(g.doublerLetter) || isBidder(g.doublerLetter);
}

// Step 4: notrump by our range, partner's spades, or a pass; decides unless excluded.
bool notrumpBlock(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if ((!c.theirStrainBlank() && !stopsTheirSuit()) ||
        (c.longSuit != 0 && g.bidderPoints >= 19) || c.longLength >= 6 || !ourSideFlagB() ||
        c.callIsPass || weDoubled() || !rhoPassedSinceMyBid() || g.callLevel > '2' ||
        c.ourCaller == c.ourBidder || hasVoid() ||
        (c.ourBidder == kUnset && g.combinedPoints < 6 && c.theirBidStrain == kNotrumpLetter)) {
        return false;
    }
    // A jump to 2NT over a one-level contract, the opponents silent, in our range.
    if (g.callLevel == '1' && c.theirStrainBlank() && aboveOurNotrumpRange(true) && isBalanced()) {
        setJumpShift(kNotrumpLetter);
        c.bid('2', kNotrumpLetter);
        return true;
    }
    // A jump to 3NT over their two-level bid with their suit held twice.
    if (g.callLevel == '2' && !c.theirStrainBlank() && aboveOurNotrumpRange(false) &&
        isBalanced() && doubleStopperInTheirSuit()) {
        setJumpShift(kNotrumpLetter);
        c.bid('3', kNotrumpLetter);
        return true;
    }
    // Partner's spades raised with three cards under negative doubles.
    if (lengthOf(kSpadeLetter) >= 3 && c.theirBidStrain <= kHeartLetter &&
        c.theirBidLevel == '1' && c.ourCallLevel == '1' && c.ourCallStrain == kSpadeLetter &&
        ourConvention("myNegDblF")) {
        c.raise(kSpadeLetter);
        return true;
    }
    // The 2NT jump with 18 points (17 under Acol) and a balanced hand.
    if (c.theirStrainBlank() && isBalanced() &&
        (c.longSuit == 0 || (c.longSuit >= kClubs && c.ourCallLevel == '1')) &&
        (g.bidderPoints == 18 || (g.bidderPoints == 17 && ourConvention("myACOLF")))) {
        setJumpShift(kNotrumpLetter);
        c.bid('2', kNotrumpLetter);
        return true;
    }
    // Partner's call in our suit with a minimum: pass.
    if (isPartner(g.callBidder) && c.ourSuitNamed() && c.ourCallStrain == c.ourBidStrain &&
        g.bidderPoints < 15 && stopsTheirSuit()) {
        c.pass();
        return true;
    }
    // The 3NT jump with our minor and every suit held.
    if (isMinorLetter(c.ourTopSuit) && c.stopperScope == 3 && c.stoppedCount >= 3 &&
        g.callLevel == '2' && !c.theirStrainBlank() && g.bidderHcp >= 19 && !hasVoid() &&
        stopsTheirSuit() && theirSavedCallA(kCallLetter) == kUnset) {
        setJumpShift(kNotrumpLetter);
        c.bid('3', kNotrumpLetter);
        return true;
    }
    c.bid('1', kNotrumpLetter);
    return true;
}

// The long suit at game: five of a minor, four of a major.
void longSuitAtGame(SupportContext& c) {
    c.bid(c.ourBidStrain < kHeartLetter ? '5' : '4', c.longSuitLetter);
}

// Step 5.6: partner's suit, our suit, notrump or the long suit by length and stoppers.
void strongHandChoices(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    const bool noSuitNamed = !c.ourSuitNamed();
    const bool partnerCalledLast = c.ourCaller == g.callBidder;
    // 1. Notrump over partner's three-level minor with their suit held.
    if (noSuitNamed && c.callSuitLength < 4 && c.ourCallStrain < kHeartLetter &&
        partnerCalledLast && c.ourCallLevel == '3' && g.bidderHcp >= 12 &&
        theirSavedCallA(kCallLetter) == kUnset && c.ourCallStrain < c.theirBidStrain &&
        c.theirBidLevel == '2' && c.longLength < 6 && g.callLevel == '3' &&
        !c.theirStrainBlank() && !hasVoid() && stopsTheirSuit()) {
        c.bid('1', kNotrumpLetter);
        return;
    }
    // 2. Notrump with a six-card minor of our own and 14 points, the opponents silent.
    if (noSuitNamed && c.callSuitLength < 4 && partnerCalledLast && g.callLevel == '1' &&
        c.bidSuitLength == 6 && isBidder(c.ourBidder) && c.ourBidStrain < kHeartLetter &&
        g.bidderHcp == 14 && c.theirBidder == kUnset && !hasVoid() && !hasSingleton()) {
        c.bid('1', kNotrumpLetter);
        return;
    }
    // 3. Our five-card suit again, a jump with a six-card suit and 16 points.
    if (isSuitLetter(c.ourBidStrain) && lengthOf(c.ourBidStrain) >= 5) {
        if (g.callLevel == '1' && g.bidderHcp >= 16 && c.longLength >= 6) {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        c.bid(c.ourBidStrain);
        return;
    }
    // 4. Back to our suit when partner's is no longer and lower.
    if (noSuitNamed && c.callSuitLength == c.bidSuitLength && c.ourCallStrain < c.ourBidStrain &&
        partnerCalledLast && c.ourCallLevel < '5' && c.longLength < 6 &&
        c.ourCallStrain < c.theirBidStrain && !c.theirStrainBlank()) {
        c.raise(c.ourBidStrain);
        return;
    }
    const bool shortInOurSuits = c.bidSuitLength <= 2 && noSuitNamed &&
                                 c.ourCallStrain != kNotrumpLetter && partnerCalledLast &&
                                 c.ourCallLevel <= '3' && !c.theirStrainBlank() &&
                                 c.ourCaller == c.ourBidder && ourSeatMark() == kUnset;
    // 5. Our own long suit when short in both of our side's suits.
    if (shortInOurSuits && c.callSuitLength <= 2 && c.ourCallStrain > c.ourBidStrain &&
        c.longLength >= 6 && theirSavedCallA(kCallLetter) == kUnset) {
        c.bid(c.longSuitLetter);
        g.bidDecidedFlag = 1;
        return;
    }
    // 6. Notrump when short in our side's suits with their suit stopped.
    if (shortInOurSuits && c.callSuitLength <= 3 && g.bidderHcp >= 8 &&
        c.ourCallStrain != c.ourBidStrain && !hasVoid() && stopsTheirSuit()) {
        c.bid(kNotrumpLetter);
        g.bidDecidedFlag = 1;
        return;
    }
    // 7. Our long suit after partner's cue bid of their lower suit.
    if (noSuitNamed && c.ourCallStrain == c.theirBidStrain && c.theirBidLevel < c.ourCallLevel &&
        c.bidSuitLength < 3) {
        c.bid(c.longSuitLetter);
        g.bidDecidedFlag = 1;
        return;
    }
    // 8. Our suit again after a bid the user's call showed.
    if (noSuitNamed && g.userCallMeaningA && theirSavedCallA(kCallLetter) == kUnset &&
        c.theirBidStrain < c.ourCallStrain && c.ourCaller == c.ourBidder &&
        c.callSuitLength <= c.bidSuitLength) {
        c.raise(c.ourBidStrain);
        g.bidDecidedFlag = 1;
    }
}

// Step 5: the strong-hand block.
void strongHandBlock(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.decided || c.longLength < 5 || !ourSideFlagB() || c.callIsPass || weDoubled() ||
        (!rhoPassedSinceMyBid() && g.callLevel > '2')) {
        // Skipped: after our side's reverse, partner's bid over it is answered by the
        // continuation after a reverse when it names a strain.
        if (!c.decided && ourSideFlagB() && !c.callIsPass && c.ourCaller == c.ourBidder &&
            g.userCallMeaningA && isPartner(g.callBidder)) {
            char strain = kNoStrain;
            chooseSuitContinuation(strain);
            if (strain != kNoStrain) c.bid(strain);
        }
        return;
    }
    const std::int32_t points = g.bidderPoints;
    // Nineteen points and four cards in partner's suit below the three level: partner's
    // strain raised, with a jump while the level is low.
    if (points >= 19 && g.callLevel < '3' && c.callSuitLength >= 4) {
        raisePartnersLastStrain(c.decided, c.chosenStrain);
        return;
    }
    if (!c.ourSuitNamed()) {
        // 3NT with a long minor and both shown suits stopped, the opponents silent.
        if (c.ourCallStrain != kNotrumpLetter && g.bidderHcp >= 19 && g.bidderHcp <= 25 &&
            c.callSuitLength < 3 && c.longSuit >= kClubs && c.longLength >= 6 &&
            c.stopperScope == 2 && c.stoppedCount == 2 && g.callLevel == '1' &&
            c.theirStrainBlank() && !hasVoid() && !hasSingleton()) {
            c.bid('3', kNotrumpLetter);
            return;
        }
        // 2NT with a long minor and 19 points.
        if (points >= 19 && c.callSuitLength < 4 && c.longSuit >= kClubs && c.longLength >= 6 &&
            g.callLevel == '1' && c.theirStrainBlank() && !hasSingleton() && !hasVoid()) {
            setJumpShift(kNotrumpLetter);
            c.bid('2', kNotrumpLetter);
            return;
        }
        // A double jump in the long suit.
        if (points >= 19 && c.callSuitLength < 4 && c.longLength >= 6 && g.callLevel < '3' &&
            c.theirStrainBlank()) {
            setOurJumpBid();
            c.extraFlag = 1;
            c.bid(levelAbove(2), c.longSuitLetter);
            return;
        }
    }
    // Nineteen points below the three level: a new suit of our own, forcing.
    if (points >= 19 && g.callLevel <= '2' && forcingOneNotrumpRule(c.chosenStrain)) {
        c.decided = 1;
        c.extraFlag = 1;
        return;
    }
    if (points < 19) {
        // A seven-card suit at game.
        if (c.longLength >= 7) {
            longSuitAtGame(c);
            return;
        }
        strongHandChoices(c);
        return;
    }
    // A long suit at game with a good fourth card in our suit, or the 3NT jump.
    if (cardOf(c.ourBidStrain, 4) >= kTen || c.longLength >= 7) {
        longSuitAtGame(c);
        return;
    }
    if (g.callLevel <= '3' && !c.theirStrainBlank() && stopsTheirSuit() && c.longLength < 6) {
        if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
        c.bid('3', kNotrumpLetter);
        return;
    }
    strongHandChoices(c);
}

}  // namespace

void notrumpRangesAndStrongHands(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.ended) return;
    // 1. A strong balanced hand cue-bids their suit.
    if (c.open() && !c.theirStrainBlank() && g.bidderHcp >= 18 && isBalanced() &&
        c.longLength < 5 && stopsTheirSuit() && ourSideFlagB() && !c.callIsPass && !weDoubled() &&
        rhoPassedSinceMyBid() && g.callLevel < '3' && c.ourCaller != c.ourBidder &&
        c.callSuitLength >= 3 && !ourConvention("myACOLF")) {
        c.bid(c.theirStrain);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
    }
    const bool partnerDoubledTheirWeakNotrump =
        c.ourCallLevel == '2' && !c.theirStrainBlank() && c.theirBidStrain == kNotrumpLetter &&
        partnerHasDoubled() && theirConvention("myT12_14");
    // 2. Partner's five-card suit after partner doubled their weak notrump.
    if (c.open() && partnerDoubledTheirWeakNotrump && c.ourCallStrain != c.theirStrain &&
        isPartner(g.callBidder) && c.callSuitLength >= 5) {
        c.raise(c.ourCallStrain);
    }
    // 3. A weak hand lets partner's rescue stand.
    if (c.open() && partnerDoubledTheirWeakNotrump && c.theirStrain != kNotrumpLetter &&
        c.callSuitLength < 4 && g.combinedPoints < 10 && !stopsTheirSuitMode0()) {
        g.keepContractMark = 1;
    }
    // 4. The notrump block, else 5. the strong-hand block.
    if (c.open() && !notrumpBlock(c)) strongHandBlock(c);
    // 6. Our side's strong-bid mark follows the strong-hand flag.
    if (c.extraFlag) {
        setOurSideFlagB();
    } else {
        clearOurSideFlagB();
    }
}
