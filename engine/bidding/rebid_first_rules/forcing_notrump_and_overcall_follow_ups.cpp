// The fifth group of the first rules: partner's forcing 1NT, the pass after partner's penalty
// double, partner's inverted minor raise, the redouble or cue bid of a doubled splinter,
// partner's passed-hand weak jump overcall, partner's cue bid of their suit, the pass of a game
// reached after a splinter, the three-level preference over their minor, partner's 5NT grand
// slam force, the follow-ups of our own weak jump overcall and the Michaels continuation over
// their 2NT.
#include <cstddef>

#include "engine/bidding/contested/two_suited_continuation.h"
#include "engine/bidding/fifth_call/minor_raise_continuation.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/rebid_over_forcing_notrump.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/rebid_first_rules/first_rules_groups_a.h"
#include "engine/bidding/rebid_first_rules/first_rules_terms.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

using namespace first_rules;

namespace {

// Rule 4: our splinter doubled, partner passed: redouble without a singleton (the splinter
// was a void, first-round control of the doubled suit), else cue-bid a first-round control.
// A singleton without an ace is not redoubled: partner's pass has left the doubled contract
// to us, and nobody plays his own splinter suit redoubled; the hand returns to our agreed
// suit at the cheapest level instead.
bool doubledSplinter(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    if (hasSingleton() && aceCount() == 0) {
        if (!isSuitLetter(c.ourHighestSuit) || c.ourHighestSuit == g.callStrain) return false;
        c.bid('1', c.ourHighestSuit);
        return false;
    }
    if (!hasSingleton() && doubleHere(c, false)) {
        alertIf(g.alertConsultM, kAlertConsultManual);
        return true;
    }
    // No first-round control to cue-bid: the rule has no call to make.
    const char cue = chooseCueBid();
    if (cue == '0') return false;
    c.bid('1', cue);
    setSideCueBidMade();
    alertIf(g.alertConsultM, kAlertConsultManual);
    return false;
}

// Rule 5 (5a to 5e): partner's passed-hand weak jump overcall. True when the routine ends.
bool partnersWeakJumpOvercall(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    if (ourSideFlagF()) return false;
    // 5a. A strong hand with a good suit of its own: still partner's suit.
    if ((g.callLevel == '2' || (g.callLevel == '3' && g.callStrain < c.longestStrain)) &&
        c.longestLength >= 6 && g.bidderPoints >= 16 && c.longestStrain != c.theirLastStrain &&
        cardOf(c.longestStrain, 2) >= kTen && cardOf(c.longestStrain, 1) >= kQueen) {
        c.bid(c.lastCallStrain);
        return false;
    }
    // 5b. Support for partner's minor: game or the pre-emptive raise.
    if (c.lastCallLength >= 3 && isMinorLetter(c.lastCallStrain) && !isPartner(g.callBidder) &&
        (g.callLevel <= '3' || (g.callLevel == '4' && c.lastCallLength >= 4))) {
        c.bid(c.lastCallLength >= 4 ? '5' : '4', c.lastCallStrain);
        g.bidDecidedFlag = 1;
        return false;
    }
    // 5c. A minimum after their double, or against negative doubles: pass.
    if (g.bidderPoints <= 16 && (anOpponentHasDoubled() || theirConvention("myNegDblF"))) {
        c.pass();
        return true;
    }
    const bool middling = g.bidderPoints >= 10 && g.bidderPoints <= 16;
    const bool partnersMajor = strainIn(c.lastCallStrain, "sht");
    // 5d. Support for partner's major: raise it.
    if (middling && partnersMajor &&
        ((c.lastCallLength >= 3 && c.losers <= 16) ||
         (c.lastCallLength == 2 && cardOf(c.lastCallStrain, 1) >= kJack && c.losers < 17))) {
        c.bid(c.lastCallStrain);
        g.bidDecidedFlag = 1;
        return false;
    }
    // 5e. Otherwise a middling hand passes partner's major.
    if (middling && partnersMajor) {
        c.pass();
        return true;
    }
    return false;
}

// Rule 7: a game reached after a splinter or a noted call of our side: pass.
bool passTheGame(FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    if ((isOurSeat(splinterBidder()) && isOurSeat(g.auctionLetters[1])) ||
        isOurSeat(g.auctionLetters[2])) {
        c.pass();
        return true;
    }
    return false;
}

// Rule 8: their three-level minor bid in partner's strain after our three-level bid.
bool preferenceOverTheirMinor(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    if (!rhoPassedSinceMyBid()) {
        c.pass();
        return true;
    }
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const std::int32_t spades = lengthOf(kSpadeLetter);
    if (hearts >= spades && hearts >= 2) {
        c.bid('1', kHeartLetter);
    } else if (spades >= 2) {
        c.bid('1', kSpadeLetter);
    } else {
        c.bid('1', c.ourBidStrain);
    }
    g.bidDecidedFlag = 1;
    return false;
}

// Rule 10d's last step: partner's five of our major.
bool passOrGameInOurMajor(FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    // The void must be in a suit they bid: with no void and no suit of theirs both finders
    // read 'b', and that is no void in their suit.
    if (isMajorLetter(c.ourHighestSuit) && c.lastCallLength >= 6 && g.combinedPoints >= 15 &&
        (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < c.ourHighestSuit)) &&
        !isPartner(g.callBidder) && isSuitLetter(theirHighestSuitBid()) &&
        suitWithLength(0) == theirHighestSuitBid()) {
        c.bid(c.lastCallStrain);
        return false;
    }
    if (isMajorLetter(c.ourHighestSuit) && !g.levelBasic && c.lastCallStrain == c.ourHighestSuit &&
        isPartner(g.callBidder) && c.lastCallLength >= 6 && g.callLevel == '5') {
        const char other = otherMajorOf(c.ourHighestSuit);
        if (cardOf(other, 2) != kNoCard && cardOf(other, 1) != kAce) {
            c.pass();
            return true;
        }
        c.bid(c.lastCallStrain);
        return false;
    }
    c.pass();
    return true;
}

// Rule 10 (10a to 10e): the follow-ups of our own weak jump overcall. True when the routine
// ends.
bool ourWeakJumpOvercall(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    // 10a. Their five-level contract doubled, with the lead-directing note: pass.
    if (g.callLevel > '5' && g.callBidder == kDoubledMark && g.auctionFlagG) {
        c.pass();
        return true;
    }
    // 10b. Partner's new suit, four cards of it (three after partner's jump shift): raise.
    const bool partnersStrain =
        (c.lastCallCaller != kDoubledMark && c.lastCallStrain != kNoStrain) ||
        (c.lastCallCaller == kDoubledMark && !partnerHasDoubled() && c.lastCallStrain != kNoStrain);
    if (c.ourBidStrain != c.lastCallStrain && partnersStrain && g.callLevel <= '4' &&
        (c.lastCallLength >= 4 || (c.lastCallLength == 3 && partnerMadeJumpShift()))) {
        c.bid('1', c.lastCallStrain);
        raiseOurHighestSuitBid(c.lastCallStrain);
        g.bidDecidedFlag = 1;
        return false;
    }
    // 10c. Partner's 2NT ask: a singleton, or the strength.
    if (lastCallIs(c, '2', kNotrumpLetter) && c.ourBidStrain != kNotrumpLetter &&
        g.callLevel == '2' && isPartner(g.callBidder)) {
        if (hasSingleton()) {
            c.bid(suitWithLength(1));
        } else if (g.bidderHcp >= 9) {
            if (checkTheirTransferOrBrozel(true)) {
                c.bid(kNotrumpLetter);
            } else {
                c.bid('4', c.ourBidStrain);
                setOurJumpBid();
            }
        } else {
            c.bid(c.ourBidStrain);
        }
        g.bidDecidedFlag = 1;
        return false;
    }
    // 10d. No new strain to raise.
    if (c.ourBidStrain == c.lastCallStrain || c.lastCallStrain == kNoStrain ||
        (lastCallIs(c, '3', kNotrumpLetter) && c.longestLength < 7 &&
         isMinorLetter(c.longestStrain) && !hasVoid()) ||
        g.callLevel > '4' || c.lastCallLength >= 2 || !isPartner(g.callBidder)) {
        if (isMajorLetter(c.ourHighestSuit) && g.combinedPoints >= 12 &&
            c.theirSavedCaller == kUnset && !isGameContract() &&
            !(g.callLevel == '3' && isPartner(g.callBidder) && g.combinedPoints <= 14)) {
            c.bid('1', c.ourHighestSuit);
            return false;
        }
        if (c.lastCallStrain == c.theirLastStrain && c.lastCallStrain != c.ourBidStrain &&
            c.lastCallCaller != c.ourBidCaller &&
            (c.lastCallCaller != kDoubledMark || !partnerHasDoubled())) {
            c.strain = chooseFourCardSuit(true, c.decided);
            if (!c.decided) c.strain = threeCardSuitChoice(c.decided);
            return false;
        }
        if (c.lastCallStrain == c.ourBidStrain || !isPartner(g.callBidder) ||
            c.lastCallLength < 3 || g.combinedPoints < 13 || g.callLevel > '3') {
            return passOrGameInOurMajor(c);
        }
        c.bid(c.lastCallStrain);
        raiseOurHighestSuitBid(c.lastCallStrain);
        return false;
    }
    // 10e. Otherwise our own suit again.
    c.bid('1', c.ourBidStrain);
    return false;
}

}  // namespace

bool forcingNotrumpAndOvercallFollowUps(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    // 1. Partner's forcing 1NT over our major, unopposed: the rebid rules over it.
    if (!c.decided && ourConvention("myForcing1NTF") && c.theirBidder == kUnset &&
        lastCallIs(c, '1', kNotrumpLetter) && strainIn(c.ourBidStrain, "hst") &&
        c.lastCallCaller != c.ourBidCaller && !(partnerIsPassedHand() && g.bidderHcp < 15) &&
        !theirSideBidFlag()) {
        rebidOverForcingNotrump(c.decided, c.strain);
    }
    // 2. Partner's penalty double of their high contract: pass.
    if (!c.decided && !isActing(c.ourBidCaller) && g.doubleCallMark && ourSideBidFlag() &&
        isPartner(g.doublerLetter) && !isPartner(g.auctionCharB) && g.callLevel > '3' &&
        c.lastCallCaller == kDoubledMark && partnerHasDoubled()) {
        c.pass();
        return true;
    }
    // 3. Partner's inverted raise of our minor, unopposed: the continuation in the minor.
    if (!c.decided && ourConvention("myZelInvMinorR") && c.theirBidder == kUnset &&
        isPartner(g.callBidder) && c.lastCallLevel == '2' && c.lastCallStrain == c.ourBidStrain &&
        isMinorLetter(c.ourBidStrain)) {
        minorRaiseContinuation(c.decided, c.strain);
    }
    // 4. Our splinter doubled, partner passed: redouble or cue-bid.
    if (!c.decided && isActing(splinterBidder()) && ourSlamAskState() == kUnset &&
        !sideCueBidMade() && c.lastCallStrain == kNoStrain && g.callBidder == kDoubledMark &&
        anOpponentHasDoubled() && doubledSplinter(c)) {
        return true;
    }
    // 5. Partner's passed-hand weak jump overcall.
    if (!c.decided && ourConvention("myweak_OvercallF") && g.callLevel <= '4' &&
        isPartner(g.weakJumpOvercallLetter()) && partnerIsPassedHand() &&
        partnersWeakJumpOvercall(c)) {
        return true;
    }
    // 6. Partner's cue bid of their suit: our long suit, or a four-card suit (whatever was
    // decided before).
    if (isOurSeat(ourSeatMark()) && c.theirLevel > '2' && isPartner(g.callBidder) &&
        c.lastCallStrain == c.theirLastStrain) {
        c.strain = longSuitOrFourCardSuit(c.decided);
    }
    // 7. Game reached after their high bid and our splinter: pass.
    if (!c.decided && c.theirSavedLevel > '2' && isGameContract() && passTheGame(c)) return true;
    // 8. Their three-level bid in partner's minor over our three-level bid: a preference.
    if (!c.decided && g.callLevel < '5' && c.ourBidLevel == '3' && c.theirLevel == '3' &&
        theirSeatMark() != kUnset && c.lastCallStrain == c.theirLastStrain &&
        isMinorLetter(c.lastCallStrain) && preferenceOverTheirMinor(c)) {
        return true;
    }
    // 9. Partner's 5NT grand slam force: the answer makes the call, unless it declines to.
    if (lastCallIs(c, '5', kNotrumpLetter) && !c.decided && isPartner(g.grandSlamForceLetter())) {
        const std::size_t callsBefore = g.auctionHistory.size();
        sixLevelSlamBid(c.strain, c.decided);
        if (g.auctionHistory.size() != callsBefore) {
            c.callMade = 1;
            return true;
        }
    }
    if (c.decided) return false;
    // 10. Our own weak jump overcall.
    const bool weakJumpOvercall =
        isActing(g.weakJumpOvercallLetter()) &&
        !(g.levelAdvanced && c.lastCallCaller == kDoubledMark && g.callLevel == '3' &&
          isMinorLetter(c.theirStrain) && theirHighestSuitBid() == c.lastCallStrain);
    if (weakJumpOvercall && ourWeakJumpOvercall(c)) return true;
    // 11. Their 2NT after partner's one-level call, at the Advanced level: the Michaels
    // continuation makes the call.
    if (!c.decided && g.levelAdvanced && theirSeatMark() != kUnset && c.lastCallLevel == '1' &&
        isPartner(c.lastCallCaller) && c.theirSavedLevel == kUnset && c.theirLevel == '2' &&
        c.theirStrain == kNotrumpLetter && !ourSideBidFlag()) {
        michaelsTwoHigherContinuation();
        c.callMade = 1;
        return true;
    }
    return false;
}
