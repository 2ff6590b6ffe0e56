// Partner's redouble of their double, the raises of our suit after it, the call over their
// 3NT, and the game and pre-emptive raises of partner's major: the redouble escape that every
// second call passes, and the middle block that runs while we do not stand doubled by our own
// pending double.
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/second_call_group_terms.h"
#include "engine/bidding/responses/second_call_opening_groups.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"

namespace {

// The raise of partner's suit: the strain of our last call, noted as our highest suit.
void raiseTail(SecondCallContext& ctx) {
    ctx.strain = ctx.ourCallStrain;
    raiseOurHighestSuitBid(ctx.ourCallStrain);
}

// Our side's last call named a strain other than their suit.
bool ourCallInOtherStrain(const SecondCallContext& ctx) {
    return isStrainChar(ctx.ourCallStrain) && ctx.ourCallStrain != ctx.theirStrain;
}

// Rule 3. Partner redoubled their double of our cue bid in their suit, which we hold four
// times: the long suit, else notrump with their suit stopped, else our suit or a new one.
bool theirSuitAfterPartnersRedouble(SecondCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ctx.theirSavedStrain != ctx.theirStrain || g.auctionCharsA[3] != g.actingLetter ||
        !partnerRedoubledTheirDouble() || !isStrainChar(ctx.ourCallStrain) ||
        ctx.ourCallStrain != ctx.theirStrain || ctx.supportLength < 4 ||
        g.callBidder != partnerLetter()) {
        return false;
    }
    char strain = ctx.longestStrain;
    if (ctx.longestSuit == kNoSuit || ctx.longestStrain == ctx.theirStrain) {
        if (!hasVoid() && checkTheirTransferOrBrozel(true)) {
            strain = kNotrumpLetter;
        } else {
            strain = ctx.ourBidStrain;
            const char other = unbidSuitFiveOrGoodFourExcept();
            if (other != kNoStrain && other != ctx.theirStrain) strain = other;
        }
    }
    ctx.choose('1', strain);
    return true;
}

// Rule 4. Our one-level opening redoubled by partner and raised to game in our suit: enough.
bool gameReachedAfterRedouble(SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.ourBidder != g.actingLetter || ctx.ourBidLevel != '1' ||
        !partnerRedoubledTheirDouble() || !ourCallInOtherStrain(ctx) ||
        g.callBidder != partnerLetter() || ourHighestSuitBid() != g.callStrain ||
        !isGameContract()) {
        return false;
    }
    ctx.noBid();
    return true;
}

// The outcomes of rule 5: D no bid (the raise noted), F the jump already placed, G the
// cheapest raise.
enum class RaiseOutcome { NoBid, Jump, Cheapest };

// Rule 5, step E: the limits on the raise while no negative double is pending.
RaiseOutcome raiseLimits(const SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.auctionCharB != kUnset) return RaiseOutcome::Cheapest;
    const bool weOpened = ctx.ourBidder == g.actingLetter;
    // (i) Partner's five-level bid over our opening is enough below 18.
    if (weOpened && g.combinedPoints < 18 && g.callLevel == '5' &&
        g.callBidder == partnerLetter()) {
        return RaiseOutcome::NoBid;
    }
    // (ii) Our five-card major raised by partner at three, their other suit stopped or void:
    // raise.
    const char suit = ctx.ourCallStrain;
    const bool otherMajorCovered =
        (suit == kHeartLetter && (suitWithLength(0) == kSpadeLetter || suitStopper(kSpades))) ||
        (suit == kSpadeLetter && (suitWithLength(0) == kHeartLetter || suitStopper(kHearts)));
    if (partnerRedoubledTheirDouble() && g.callLevel == '3' && weOpened &&
        suit == ctx.ourBidStrain && g.combinedPoints >= 15 && isMajorLetter(suit) &&
        ctx.supportLength >= 5 && !ourConvention("myModernTkOutResponseF") &&
        ctx.ourCaller == partnerLetter() && theirHighestSuitBid() != kNoStrain &&
        otherMajorCovered) {
        return RaiseOutcome::Cheapest;
    }
    // (iii) A minimum opening after partner's three-level raise: pass.
    if (weOpened && g.bidderHcp < 15 && g.callLevel == '3' && g.callBidder == partnerLetter()) {
        return RaiseOutcome::NoBid;
    }
    return RaiseOutcome::Cheapest;
}

// Rule 5, step B: a jump with 15 when our suit ranks at or above the current bid, unless
// partner is at the three level already.
RaiseOutcome jumpOrLimits(const SecondCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (g.combinedPoints >= 15 && ctx.ourCallStrain >= g.callStrain &&
        !(g.callBidder == partnerLetter() && g.callLevel >= '3')) {
        g.newBidLevel = static_cast<char>(g.callLevel + 2);
        setOurJumpBid();
        return RaiseOutcome::Jump;
    }
    return raiseLimits(ctx);
}

// Rule 5, step C: no bid when our suit is already our highest, else step B.
RaiseOutcome noBidOnceAgreed(const SecondCallContext& ctx) {
    if (ourHighestSuitBid() == ctx.ourCallStrain) return RaiseOutcome::NoBid;
    return jumpOrLimits(ctx);
}

// Rule 5, step A: a minor raised to the four level goes to step B only under modern take-out
// responses.
RaiseOutcome minorAtFourLevel(const SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel >= '4' && isMinorLetter(ctx.ourCallStrain) &&
        !ourConvention("myModernTkOutResponseF")) {
        return noBidOnceAgreed(ctx);
    }
    return jumpOrLimits(ctx);
}

// Rule 5. Partner redoubled and we hold four cards of our side's suit: a raise, sized by the
// combined points.
bool raiseAfterPartnersRedouble(SecondCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!partnerRedoubledTheirDouble() || !ourCallInOtherStrain(ctx) || ctx.supportLength < 4) {
        return false;
    }
    ctx.decided = 1;
    RaiseOutcome outcome = RaiseOutcome::Cheapest;
    if (g.auctionCharsA[3] == g.actingLetter) {
        if (g.combinedPoints >= 17) {
            outcome = jumpOrLimits(ctx);
        } else if (g.combinedPoints >= 15 || g.callLevel == '1') {
            outcome = minorAtFourLevel(ctx);
        } else {
            outcome = noBidOnceAgreed(ctx);
        }
    } else {
        outcome = jumpOrLimits(ctx);
    }
    if (outcome == RaiseOutcome::NoBid) g.keepContractMark = 1;
    if (outcome == RaiseOutcome::Cheapest) g.newBidLevel = '1';
    raiseTail(ctx);
    ctx.raiseMark = 1;
    return true;
}

// The call over their 3NT when they play weak twos: a long major (or a minor showing both
// majors), a penalty double with both minors guarded or their minor stopped, else a pass.
void callOverTheirThreeNotrump(SecondCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    // The current suit is kept and put back on return; the cursor only visits the majors for
    // their points.
    const Suit savedSuit = g.curSuit;
    g.curSuit = kSpades;
    const std::int32_t spadePoints = suitHcp();
    g.curSuit = kHearts;
    const std::int32_t heartPoints = suitHcp();
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const bool theirs = g.callBidder != partnerLetter() && g.callBidder != g.actingLetter;
    if ((spades < 6 && hearts < 6) || g.bidderPoints < 8) {
        const bool minorsGuarded = g.bidderPoints >= 8 && isBalanced() &&
                                   lengthOf(kClubLetter) >= 3 && lengthOf(kDiamondLetter) >= 3 &&
                                   cardOf(kClubLetter, 1) >= kKing &&
                                   cardOf(kDiamondLetter, 1) >= kKing;
        const bool minorStopped = isMinorLetter(g.callStrain) && g.bidderHcp >= 4 &&
                                  checkTheirTransferOrBrozel(false);
        if (theirs && (minorsGuarded || minorStopped)) decideDouble(ctx.decided);
        if (!ctx.decided) ctx.passWanted = 1;
    } else {
        // Six hearts with five spades show both majors with a minor, unless spades are their
        // suit (their last suit bid, not the 3NT, which no second suit can equal): then hearts.
        const char second = firstOtherFiveCardSuit();
        char strain = kNoStrain;
        if (second < 'i' || second == ctx.theirStrain) {
            if (spades >= 6) {
                strain = kSpadeLetter;
            } else if (hearts >= 6) {
                strain = kHeartLetter;
            }
        } else {
            strain = spadePoints <= heartPoints || hearts < spades ? kDiamondLetter : kClubLetter;
            raiseAlert(g.alertConsultM, kAlertConsultManual);
        }
        if (strain == kNoStrain) {
            ctx.passWanted = 1;
        } else {
            ctx.choose(strain);
            g.bidDecidedFlag = 1;
        }
    }
    g.curSuit = savedSuit;
}

// Rule 6. Their weak-two side has bid 3NT over us: callOverTheirThreeNotrump.
bool overTheirThreeNotrump(SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!theirConvention("myTwoWeakBidF") || !g.levelAdvanced || g.callBidder == g.actingLetter ||
        theirMatching3NTBidder() == kNoStrain ||
        !(ctx.ourBidLevel == '1' || ctx.ourBidLevel == kUnset || ctx.ourBidder == kDoubledMark)) {
        return false;
    }
    callOverTheirThreeNotrump(ctx);
    if (ctx.passWanted) {
        ctx.noBid();
    } else if (ctx.strain != kNoStrain && ctx.decided) {
        ctx.raiseMark = 1;
    }
    return true;
}

// Rule 7. Our own three-level suit after their 1NT, now 3NT, without a seven-card suit: no
// escape under Brozel or transfer overcalls.
bool noEscapeFromTheirThreeNotrump(SecondCallContext& ctx) {
    if (ctx.ourCallLevel != '3' || ctx.ourCallStrain == kNotrumpLetter ||
        !theirLastBidIsOneNotrump(ctx) || ctx.ourCaller != ctx.ourBidder ||
        !currentCallIs('3', kNotrumpLetter) || ctx.longestSuitLength >= 7 ||
        ctx.longestStrain != ctx.ourCallStrain ||
        !anyOfOurConventions({"myBrozelF", "myTransf_overF"})) {
        return false;
    }
    ctx.noBid();
    return true;
}

// Partner's redouble is not in play and the opponents' bid-rule flag stands.
bool theyCompeteUnredoubled() {
    return sharedGlobal().redoublerLetter != partnerLetter() && theirSideBidFlag();
}

// Rule 8. Truscott: four-card support for partner's one-level major over their double, 13
// points: 3NT.
bool truscottThreeNotrump(SecondCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (g.auctionCharB != kUnset || ctx.ourBidStrain == kNotrumpLetter || g.callLevel != '1' ||
        isPassedHand() || partnerIsPassedHand() || !theyCompeteUnredoubled() ||
        !isMajorLetter(ctx.ourCallStrain) || ctx.supportLength < 4 ||
        !ourConvention("myModernTkOutResponseF") || g.combinedPoints < 13) {
        return false;
    }
    ctx.choose('3', kNotrumpLetter);
    raiseOurHighestSuitBid(ctx.ourCallStrain);
    setOurSideFlagB();
    raiseAlert(g.alertTruscottB, kAlertTruscott);
    return true;
}

// Rule 9. Five-card support for partner's major in competition (or a weak hand): the
// pre-emptive raise to game, to five after partner's sacrifice mark, or a jump to three.
bool preemptiveOrGameRaise(SecondCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool competing = theirSideBidFlag() || (g.combinedPoints < 6 && !ourSideBidFlag());
    if (ctx.ourBidStrain == kNotrumpLetter || g.callLevel >= '4' || isPassedHand() ||
        partnerIsPassedHand() || g.redoublerLetter == partnerLetter() ||
        !isMajorLetter(ctx.ourCallStrain) || !competing || ctx.supportLength < 5 ||
        g.michaelsBidderLetter() == partnerLetter()) {
        return false;
    }
    // Partner's three-level call after their 1NT belongs to the transfer and Brozel answers.
    if (theirLastBidIsOneNotrump(ctx) && g.callLevel == '3' && g.callBidder == partnerLetter() &&
        anyOfOurConventions({"myBrozelF", "myTransf_overF"}) && !theirSideBidFlag()) {
        return false;
    }
    ctx.decided = 1;
    if (g.overcallMark == partnerLetter() && !ourSideVulnerable()) {
        g.newBidLevel = '5';
    } else if (ctx.ourBidLevel == '1' && !theirConvention("myint_OvercallF") &&
               ctx.theirBidLevel == '2' && ctx.supportLength == 5 && g.combinedPoints < 5) {
        g.newBidLevel = '3';
        setOurJumpBid();
    } else if (!theirSideBidFlag() || hasVoid() || ctx.supportLength >= 6 || hasSingleton()) {
        g.newBidLevel = '4';
    } else {
        g.newBidLevel = '3';
        setOurJumpBid();
    }
    raiseTail(ctx);
    g.bidDecidedFlag = 1;
    ctx.constructiveMark = 1;
    g.responseMeaningA = 1;
    return true;
}

// Rule 10. A passed hand facing an unpassed partner, the left-hand opponent passed too: the
// single raise of partner's major in competition with four trumps and under ten points.
bool competitiveSingleRaise(SecondCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ctx.ourBidStrain == kNotrumpLetter || g.callLevel >= '3' || partnerIsPassedHand() ||
        !isPassedHand() || !lhoIsPassedHand() || !theyCompeteUnredoubled() ||
        !isMajorLetter(ctx.ourCallStrain) || ctx.supportLength < 4 || g.combinedPoints >= 10 ||
        theirSideFlagFBit()) {
        return false;
    }
    g.newBidLevel = '1';
    raiseTail(ctx);
    g.bidDecidedFlag = 1;
    ctx.decided = 1;
    return true;
}

}  // namespace

void redoubleEscapeRules(SecondCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ctx.decided || !g.auctionFlagA || !partnerRedoubledTheirDouble()) return;
    // Rule 1. Our side's last call was a pass or a double: a hand without a second suit passes
    // (the side's stage starts again); a two-suiter bids its other five-card suit.
    if (!isStrainChar(ctx.ourCallStrain) && !rhoPassedSinceMyBid()) {
        if (equalTwoSuiterTopSuit() == '0' && twoSuiterBidSuit() == '0') {
            resetOurStage();
            recordPass();
            countPassForLho();
            ctx.callMade = 1;
            return;
        }
        ctx.choose('1', firstOtherFiveCardSuit());
        clearOurSideFlagB();
        return;
    }
    // Rule 2. Our side named a strain: the redouble has done its work.
    if (isStrainChar(ctx.ourCallStrain)) g.auctionFlagA = 0;
}

void middleBlockRules(SecondCallContext& ctx) {
    if (ctx.decided) return;
    // Rule 3. Their suit again after partner's redouble.
    if (theirSuitAfterPartnersRedouble(ctx)) return;
    // Rule 4. Game reached.
    if (gameReachedAfterRedouble(ctx)) return;
    // Rule 5. Raise after partner's redouble.
    if (raiseAfterPartnersRedouble(ctx)) return;
    // Rule 6. The call over their 3NT.
    if (overTheirThreeNotrump(ctx)) return;
    // Rule 7. No escape from their 3NT.
    if (noEscapeFromTheirThreeNotrump(ctx)) return;
    // Rule 8. The 3NT response.
    if (truscottThreeNotrump(ctx)) return;
    // Rule 9. The pre-emptive or game raise.
    if (preemptiveOrGameRaise(ctx)) return;
    // Rule 10. The competitive single raise by a passed hand.
    competitiveSingleRaise(ctx);
    // Rule 11. The suits stopped are counted by the search right after this block (on the
    // pending doubler's path too, for the later rules that read them).
}
