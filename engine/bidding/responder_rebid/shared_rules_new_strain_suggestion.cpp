#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/fourth_suit_forcing.h"
#include "engine/bidding/responder_rebid/shared_rules_branches.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// Partner's last call was 1NT.
bool notrumpRebid(const SharedRulesContext& ctx) {
    return ctx.lastCallLevel == '1' && ctx.lastCallStrain == kNotrumpLetter;
}
bool flatHand() {
    return !hasVoid() && !hasSingleton();
}
bool theirCallAUnset() {
    return theirSavedCallA(static_cast<std::int32_t>(kCallLetter)) == kUnset;
}

// C1. Our suit again after partner's 2NT over our two-over-one: game in a good minor with
// Acol, 3NT with a minor beside it, else the suit; with slam values an ace ask, or game in a
// five-card major.
void afterPartnersTwoNotrump(SharedRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    g.newBidLevel = '1';
    if (isMinorLetter(ctx.lastBid.strain)) {
        if (ctx.theirStrain == kUnset && ctx.lastBidLength >= 5 && g.combinedPoints >= 13 &&
            ourConvention("myACOLF")) {
            g.newBidLevel = '4';
            raiseOurHighestSuitBid(ctx.strain);
            setJumpShift(ctx.strain);
        } else if (ctx.longLength <= 6 && (ctx.longSuit == kClubs || ctx.longSuit == kDiamonds) &&
                   points <= 19) {
            ctx.choose(kNotrumpLetter);
        } else {
            raiseOurHighestSuitBid(ctx.strain);
        }
    } else {
        raiseOurHighestSuitBid(ctx.strain);
    }
    const bool slamValues = points >= 19 || (g.combinedPoints >= 19 && shortSomewhere());
    if (!madeJumpShift() && ctx.strain != kNotrumpLetter && slamValues &&
        g.callStrain != ctx.strain && !slamAskUnsafe()) {
        if (g.levelAdvanced) suspendConventionSwitches();
        raiseOurHighestSuitBid(ctx.strain);
        askForAcesFourNotrump(ctx.decided, ctx.strain);
    } else if (g.callLevel <= '3' && isMajorLetter(ctx.lastBid.strain) &&
               workRank(ourHighestSuitBidIndex(), 5) != kNoCard) {
        g.newBidLevel = '4';
    }
}

// C4 to C6 (partner's last call notrump, our suit suggested): 3NT in competition, the jump in
// our minor, or our minor again.
void ourSuitOverPartnersNotrump(SharedRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const bool ourMinor = ctx.lastBid.strain <= kDiamondLetter;

    // C4a. 3NT over their bid after partner's 1NT with a five-card suit and a stopper.
    if (notrumpRebid(ctx) && ctx.theirStrain != kUnset && g.callLevel <= '2' && ourMinor &&
        ctx.ourHigh == kNoStrain && ctx.longLength == 5 && g.bidderPoints >= 13 &&
        theirHighestSuitBid() == kNoStrain && lhoIsPassedHand() && flatHand() &&
        firstUnbidSuitStopped()) {
        if (g.callLevel == '1') setOurJumpBid();
        ctx.choose('3', kNotrumpLetter);
        return;
    }
    // C4b. A jump in our minor over partner's 1NT with 13, or 10 to 12 playing new minor
    // forcing.
    if (notrumpRebid(ctx) && ctx.ourHigh == kNoStrain && g.callLevel == '1' &&
        ctx.theirStrain == kUnset && ourMinor && ctx.lastBid.strain == ctx.strain &&
        (hcp >= 13 || (hcp >= 10 && hcp <= 12 && ourConvention("myNwMinorF")))) {
        g.newBidLevel = '3';
        raiseOurHighestSuitBid(ctx.strain);
        setOurJumpBid();
        setOurSideFlagB();
        return;
    }
    // C5. 3NT over their bid with opening values and no shortness, without support doubles.
    if (ctx.theirStrain != kUnset && ourMinor && hcp >= 13 && currentBidByPartner() && flatHand() &&
        rhoIsPassedHand() && !ourConvention("mySupportDbF")) {
        if (g.callLevel == '1') setOurJumpBid();
        ctx.choose('3', kNotrumpLetter);
        return;
    }
    // C6. Our minor again: a jump with 10 to 12 over partner's 1NT.
    if (ourMinor) {
        if (ctx.lastCallLevel == '1' && hcp >= 10 && hcp <= 12 && ctx.callALevel == '1') {
            g.newBidLevel = '3';
            setOurJumpBid();
        } else {
            g.newBidLevel = '1';
        }
        raiseOurHighestSuitBid(ctx.strain);
    }
}

// C7. Our suit in the other cases: a double raise (not Advanced, or a weak hand), fourth suit
// forcing, notrump over partner's 2NT, game in a good suit after two-over-one, 3NT with their
// suit stopped, or our suit at a level set by the fit over their bid.
void ourSuitInOtherCases(SharedRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t combined = g.combinedPoints;
    const char suggestion = ctx.strain;

    if (!g.levelAdvanced || g.bidderPoints < 13) {
        setOurSideFlagB();
        raiseTwoLevels();
        raiseOurHighestSuitBid(suggestion);
        setOurJumpBid();
        return;
    }
    if (sharedRulesFourthSuitPick(ctx) != kNoStrain && !ctx.twoOverOne) {
        bidFourthSuitForcing(ctx.strain, ctx.decided);
        return;
    }
    if (suggestion <= kDiamondLetter && ctx.lastBid.strain <= kDiamondLetter &&
        ctx.lastBidLength <= 5 && ctx.lastBid.strain != ctx.lastCallStrain &&
        ctx.callALevel == '2' && ctx.callAStrain == kNotrumpLetter && ctx.lastCallLength <= 3 &&
        g.callLevel <= '3') {
        ctx.choose('1', kNotrumpLetter);
        return;
    }
    if (ctx.ourHigh == kNoStrain && ctx.lastBidLength >= 4 && ctx.twoOverOne &&
        ctx.lastCallStrain < suggestion && currentBidByPartner() && hcp >= 13 &&
        g.callLevel <= '3' && ourConvention("myACOLF")) {
        g.newBidLevel = '4';
        raiseOurHighestSuitBid(suggestion);
        setJumpShift(suggestion);
        return;
    }
    if (suggestion <= 'g' && ctx.ourHigh == kNoStrain && ctx.lastCallLength <= 3 &&
        ctx.lastBidLength <= 4 && !ctx.twoOverOne && currentBidByPartner() && hcp >= 13 &&
        g.callLevel == '3' && flatHand() && theirSeatMark() != kUnset &&
        checkTheirTransferOrBrozel(true) && theirCallAUnset()) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // A blank call A is no cue bid of theirs: they must have bid a suit.
    if (isSuitLetter(ctx.theirStrain) && ctx.callAStrain == ctx.theirStrain) {
        if (combined >= 15 && g.callLevel == '2' && g.callStrain > ctx.lastBid.strain) {
            g.newBidLevel = '4';
            setOurJumpBid();
        } else if (ctx.lastBidLength >= 4 && combined >= 15 && g.callLevel <= '4' &&
                   ctx.lastCallStrain <= kDiamondLetter) {
            g.newBidLevel = '5';
        }
    }
    raiseOurHighestSuitBid(suggestion);
}

// C1 to C7: the suggestion is our own last suit.
void suggestionIsOurSuit(SharedRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;

    // C1. Partner's 2NT after our two-over-one.
    if (ctx.lastCallLevel == '2' && ctx.twoOverOne && ctx.lastCallStrain == kNotrumpLetter) {
        afterPartnersTwoNotrump(ctx);
        return;
    }
    // C2. A slam try in our suit: an ace ask with 19 over partner's one-level call.
    if (!madeJumpShift() && points >= 19 && g.callStrain != ctx.strain &&
        ctx.lastCallLevel == '1' && !slamAskUnsafe()) {
        if (g.levelAdvanced && ctx.lastCallStrain == kNotrumpLetter) {
            suspendConventionSwitches();
        } else {
            raiseOurHighestSuitBid(ctx.strain);
        }
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    // C3. An ace ask with a five-card minor and four of the other, good, over partner's 2NT in
    // competition.
    const bool otherMinorFour = (ctx.callAStrain == kClubLetter && lengthOf(kDiamondLetter) >= 4 &&
                                 cardOf(kDiamondLetter, 2) >= kJack) ||
                                (ctx.callAStrain == kDiamondLetter && lengthOf(kClubLetter) >= 4 &&
                                 cardOf(kClubLetter, 2) >= kJack);
    if (ctx.lastCallStrain == kNotrumpLetter && g.callStrain == kNotrumpLetter &&
        ctx.lastCallLevel == '2' && ctx.theirStrain != kUnset && g.callLevel <= '2' &&
        ctx.lastBid.strain <= kDiamondLetter && ctx.ourHigh == kNoStrain && ctx.longLength == 5 &&
        g.bidderHcp >= 17 && g.combinedPoints >= 19 && theirHighestSuitBid() == kNoStrain &&
        lhoIsPassedHand() && !hasSingleton() && firstUnbidSuitStopped() && aceCount() >= 2 &&
        otherMinorFour) {
        suspendConventionSwitches();
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    // C4 to C6 after partner's notrump.
    if (ctx.lastCallStrain == kNotrumpLetter && ctx.lastBid.strain <= kDiamondLetter) {
        ourSuitOverPartnersNotrump(ctx);
        return;
    }
    ourSuitInOtherCases(ctx);
}

// C11. A strong new strain: a jump, or the strain as a strong bid at the three level; over
// partner's 1NT a notrump jump with the suits stopped.
void strongNewStrain(SharedRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char suggestion = ctx.strain;
    g.newBidLevel = '3';
    // 1. Partner's three-level suit: the suggestion below it, or a third strain after
    //    partner's own bid, is a strong bid as it stands.
    if (ctx.lastCallStrain != kNotrumpLetter && ctx.lastCallLevel == '3' &&
        ((suggestion < ctx.lastCallStrain && suggestion != ctx.callAStrain) ||
         (suggestion != ctx.lastCallStrain && suggestion != ctx.callAStrain &&
          ctx.lastBid.bidder == partnerLetter()))) {
        setOurSideFlagB();
        return;
    }
    // 2. Below partner's two-level suit: a strong bid at the cheapest level.
    if (ctx.lastCallLevel == '2' && ctx.lastCallStrain != kNotrumpLetter &&
        suggestion < ctx.lastCallStrain && suggestion != ctx.callAStrain) {
        setOurSideFlagB();
        g.newBidLevel = '1';
        return;
    }
    // 3. The forcing bid.
    if ((ctx.lastCallStrain == kNotrumpLetter && ctx.lastCallLevel != '2') || g.callLevel == '1' ||
        (ctx.lastCallLevel == '2' && ctx.lastCallStrain != kNotrumpLetter)) {
        const bool belowSlamZone = notrumpRebid(ctx) && g.bidderPoints < 19;
        const bool allStopped = stoppedSuitCount(true) == 4 && (isBalanced() || notFive422() == 0);
        const bool fourFourFourOne = notFour441() == 0 && stoppedSuitCount(true) >= 3 &&
                                     cardOf(suitWithLength(1), 1) != kAce;
        const bool shortInOurSuit =
            stoppedSuitCount(true) == 3 && !hasVoid() && ctx.longLength <= 5 &&
            suitWithLength(1) == ctx.lastBid.strain && equalTwoSuiterTopSuit() == '0';
        if (belowSlamZone &&
            ((ctx.lastBid.strain <= kDiamondLetter && (allStopped || fourFourFourOne)) ||
             shortInOurSuit)) {
            setOurJumpBid();
            ctx.choose(kNotrumpLetter);
            g.callAlertFlags[kAlertJumpBid] = 0;
        } else {
            setJumpShift(suggestion);
        }
        if (g.callLevel == '1' || ctx.strain < g.callStrain) g.newBidLevel = levelAboveCall(2);
        setOurSideGameForcing(1);
        setOurSideFlagB();
    }
}

// C9 to C22: opening values with the opponents silent; the suggestion is not our suit.
void openingValuesQuiet(SharedRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const std::int32_t combined = g.combinedPoints;
    const char suggestion = ctx.strain;
    const bool partnerRaisedUs = ctx.lastCallStrain == ctx.lastBid.strain;
    g.newBidLevel = '1';

    // C9. Over partner's 1NT a suggestion above call A's strain is a strong bid.
    if (notrumpRebid(ctx) && suggestion > ctx.callAStrain) setOurSideFlagB();
    // C10. New minor forcing with 19 over partner's 1NT after his major.
    if (notrumpRebid(ctx) && ctx.lastBid.strain < kHeartLetter && ctx.callAStrain >= kHeartLetter &&
        ctx.gameForcing == 0 && hcp >= 19 && ourConvention("myNwMinorF")) {
        const char newMinor = ctx.lastBid.strain == kDiamondLetter ? kClubLetter : kDiamondLetter;
        ctx.choose('1', newMinor);
        if (g.alertNwMinF && g.callLevel == '1') g.callAlertFlags[kAlertNewMinorForcing] = 1;
        setOurSideFlagB();
        return;
    }
    // C11. A strong new strain.
    if ((notrumpRebid(ctx) && suggestion < ctx.callAStrain) ||
        (ctx.gameForcing == 0 && points >= 16 && ctx.lastBid.strain != ctx.lastCallStrain &&
         ctx.lastCallStrain != kNotrumpLetter && shortSomewhere()) ||
        hcp >= 19) {
        strongNewStrain(ctx);
        return;
    }
    // C12. A six-card suit above partner's raise after our jump (Advanced).
    if (g.levelAdvanced && ourSideMadeJumpBid() && g.callLevel <= '3' && partnerRaisedUs &&
        suggestion < ctx.lastCallStrain && ctx.longLength >= 6 &&
        ctx.lastCallStrain < ctx.longLetter) {
        ctx.choose(ctx.longLetter);
        setOurSideFlagB();
        return;
    }
    // C13. Notrump after our jump in a minor that partner raised.
    if (g.callLevel <= '3' && !g.levelBasic && ourSideMadeJumpBid() && partnerRaisedUs &&
        ctx.lastBid.strain <= kDiamondLetter && suggestion <= kDiamondLetter &&
        (isBalanced() || notFive422() == 0) && firstUnbidSuitStopped()) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // C14. Notrump over partner's notrump after our major and his minor.
    if (g.callLevel <= '2' && ctx.lastCallStrain == kNotrumpLetter &&
        ctx.callAStrain <= kDiamondLetter && suggestion <= kDiamondLetter &&
        isMajorLetter(ctx.lastBid.strain) && ctx.longLength <= 5 && firstUnbidSuitStopped() &&
        !hasVoid()) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // C15. 3NT with a void in the suit partner raised, after two-over-one.
    if (ctx.lastCallLevel == '2' && ctx.twoOverOne && currentBidByPartner() && partnerRaisedUs &&
        hcp >= 13 && hcp <= 15 && suggestion <= kDiamondLetter &&
        ctx.callAStrain <= kDiamondLetter && hasVoid() && suitWithLength(0) == ctx.lastCallStrain &&
        ctx.longLength <= 5 && firstUnbidSuitStopped()) {
        ctx.choose('3', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        return;
    }
    // C16. Partner's major game after two-over-one with forcing 1NT: no bid.
    if (ctx.lastCallLevel == '4' && isMajorLetter(ctx.lastCallStrain) && ctx.twoOverOne &&
        hcp < 19 && ctx.longLength <= 7 && ctx.ourHigh == kNoStrain && ctx.lastCallLength <= 1 &&
        ourConvention("myForcing1NTF")) {
        g.keepContractMark = 1;
        ctx.decided = 0;
        return;
    }
    // C17. Notrump with a minimum over partner's raise of our minor, the suggestion a major.
    if (hcp >= 10 && hcp <= 12 && g.callLevel == '2' && isMajorLetter(ctx.callAStrain) &&
        partnerRaisedUs && isMinorLetter(ctx.lastCallStrain) && isMajorLetter(suggestion) &&
        suggestion != ctx.callAStrain && ctx.longLength <= 5 && ctx.lastCallLength <= 1 &&
        firstUnbidSuitStopped() && !hasVoid()) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // C18. Game in our major that partner raised to the two level.
    if (isMajorLetter(ctx.lastCallStrain) && partnerRaisedUs && hcp >= 12 && hcp <= 14 &&
        ctx.lastCallLevel == '2' && suggestion != ctx.callAStrain && ctx.lastCallLength >= 2) {
        ctx.choose('4', ctx.lastCallStrain);
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        setOurJumpBid();
        return;
    }
    // C19. 3NT with three suits stopped over partner's raise of our minor after his hearts.
    if (hcp >= 13 && hcp <= 15 && g.callLevel == '2' && partnerRaisedUs &&
        isMinorLetter(ctx.lastCallStrain) && ctx.callAStrain == kHeartLetter &&
        suggestion < kHeartLetter && ctx.longLength == 0 && ctx.lastCallLength <= 1 &&
        stoppedSuitCount(false) == 3 && !hasVoid()) {
        ctx.choose('3', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        return;
    }
    // C20. A game-forcing jump shift into a better unbid suit with a void.
    const char betterSuit = unbidSuitFiveOrGoodFour();
    if (hcp >= 16 && combined >= 19 && g.callLevel == '2' && betterSuit > suggestion &&
        partnerRaisedUs && isMinorLetter(ctx.lastCallStrain) && ctx.callAStrain >= kHeartLetter &&
        suggestion <= 'g' && suggestion != ctx.callAStrain && ctx.longLength >= 5 &&
        stoppedSuitCount(false) == 3 && hasVoid()) {
        ctx.choose('3', betterSuit);
        setJumpShift(betterSuit);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return;
    }
    // C21. Slam in the minor partner raised to the three level after our jump.
    if (ctx.twoOverOne && ctx.lastCallLevel == '3' && ourSideMadeJumpBid() &&
        currentBidByPartner() && partnerRaisedUs && hcp >= 13 && suggestion <= kDiamondLetter &&
        ctx.callAStrain <= kDiamondLetter && ctx.lastCallLength >= 1 &&
        ourConvention("myForcing1NTF")) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        const char level = combined >= 20 ? '7' : combined >= 17 ? '6' : '1';
        ctx.choose(level, ctx.lastCallStrain);
        return;
    }
    // C22. Otherwise the suggestion at the cheapest level.
}

// C23 to C26: a weak hand, or opening values in competition.
void weakOrCompetitive(SharedRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char suggestion = ctx.strain;

    // C23. A weak hand in a quiet auction with the unbid suit stopped: 3NT.
    if (g.bidderPoints < 13 && suggestion <= kDiamondLetter && ctx.theirStrain == kUnset &&
        firstUnbidSuitStopped() && g.callLevel <= '3') {
        ctx.choose('3', kNotrumpLetter);
        return;
    }
    // C24. 3NT over their bid after our 1NT with their suit stopped.
    if (suggestion <= kDiamondLetter && ctx.callALevel == '1' &&
        ctx.callAStrain == kNotrumpLetter && g.bidderHcp >= 12 && ctx.theirStrain != kUnset &&
        checkTheirTransferOrBrozel(true) && rhoIsPassedHand() && g.callLevel <= '3' && !hasVoid()) {
        ctx.choose('3', kNotrumpLetter);
        return;
    }
    // C25. Notrump over partner's 2NT in competition with their suit stopped.
    if (ctx.lastCallStrain == kNotrumpLetter && suggestion <= kDiamondLetter &&
        g.bidderPoints >= 13 && ctx.theirStrain != kUnset && ctx.lastCallLevel == '2' &&
        g.callLevel <= '3' && !hasVoid() && checkTheirTransferOrBrozel(true)) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // C26. Diamonds suggested over partner's clubs in competition with support for clubs:
    // clubs with 16 combined, else no bid.
    const bool clubSupport = ctx.lastCallLength == 3 ||
                             (ctx.lastCallLength == 2 && workRank(ctx.lastCallIndex, 2) >= kJack);
    if (ctx.lastCallStrain == kClubLetter && suggestion == kDiamondLetter &&
        theirSeatMark() != kUnset && theirHighestSuitBid() != kNoStrain && clubSupport &&
        g.callLevel <= '4') {
        if (g.combinedPoints >= 16) {
            ctx.choose(kClubLetter);
            raiseOurHighestSuitBid(kClubLetter);
        } else {
            g.keepContractMark = 1;
        }
    }
}

}  // namespace

SharedRulesEnd sharedRulesNewStrainSuggestion(SharedRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // C1 to C7: the suggestion is our own last suit.
    if (ctx.strain == ctx.lastBid.strain) {
        suggestionIsOurSuit(ctx);
        return SharedRulesEnd::Closing;
    }
    // C8. An ace ask after our jump with 16, two aces and a second card in partner's suit.
    if (g.bidderHcp >= 16 && g.callLevel == '3' && ctx.theirStrain == kUnset &&
        ctx.callALevel == '1' && workRank(ctx.lastCallIndex, 2) != kNoCard &&
        ourSideMadeJumpBid() && aceCount() >= 2 && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return SharedRulesEnd::Closing;
    }
    // C9 to C22 with opening values in a quiet auction; C23 to C26 otherwise.
    if (g.bidderPoints >= 13 && ctx.theirStrain == kUnset) {
        openingValuesQuiet(ctx);
    } else {
        weakOrCompetitive(ctx);
    }
    return SharedRulesEnd::Closing;
}
