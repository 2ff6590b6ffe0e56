// The sixth block of the third call's main cascade: a hand with two equal suits of five or
// more. Branch A answers partner's other calls (raises, the second suit, cue bids, penalty
// doubles); branch B partner's major when it is one of our suits or our third suit (slam asks,
// control bids, game tries and the closing rules).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/third_call_late_blocks.h"
#include "engine/bidding/opener_rebid/third_call_phrases.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/two_suiter_other_suit.h"
#include "engine/core/valuation.h"

namespace {

constexpr ThirdCallRoute kOnward = ThirdCallRoute::MinorRaisesAndHandovers;

// x: the first other suit of four or more cards beside the two long suits ('t' none).
char thirdSuit() {
    return otherFourCardSuitOfTwoSuiter();
}

// Partner's call is not a bid in their recorded suit, or it was not partner who made the
// current call.
bool notPartnersCueBid(const ThirdCallContext& ctx) {
    return ctx.lastCallStrain != ctx.theirRecordedStrain ||
           sharedGlobal().callBidder != partnerLetter();
}

// The hand is void in the suit they have bid; false when they have bid none (no suit of
// theirs to be void in).
bool voidInTheirRecordedStrain(const ThirdCallContext& ctx) {
    return isSuitLetter(ctx.theirRecordedStrain) && lengthOf(ctx.theirRecordedStrain) == 0;
}

// The tail of rule 5: the chosen strain with its level, jumps and forcing marks.
ThirdCallRoute chosenStrainTail(ThirdCallContext& ctx, char strain) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    if (strain == ctx.lastCallStrain) {
        raiseOurHighestSuitBid(strain);
        if (g.combinedPoints >= 19) {
            g.newBidLevel = '5';
        } else if (g.combinedPoints >= 16) {
            g.newBidLevel = '4';
        }
        if ((g.callLevel == '3' && g.callBidder == partner && g.newBidLevel == '4') ||
            (g.callLevel == '2' && g.newBidLevel == '4' && ctx.theirRecordedStrain == kUnset &&
             g.combinedPoints >= 16)) {
            setOurJumpBid();
        }
    } else if (g.callLevel == '1' &&
               ((g.bidderHcp >= 18 && g.combinedPoints >= 22 && shortSomewhere()) ||
                (ourSeatMark() == kUnset && partnerIsPassedHand() && g.bidderHcp >= 17 &&
                 ctx.theirRecordedStrain == kUnset && shortSomewhere()))) {
        g.newBidLevel = '3';
        setJumpShift(strain);
        setOurSideGameForcing(1);
        setOurSideFlagB();
    } else if (lengthOfSuit(kSpades) >= 5 && lengthOfSuit(kClubs) >= 5 &&
               ctx.ourBidStrain == kClubLetter && ctx.theirRecordedStrain < kSpadeLetter &&
               g.callLevel < '4') {
        strain = kSpadeLetter;
    } else if (ctx.ourSuit == kNoStrain && ctx.ourBidStrain != ctx.twinSuit &&
               ctx.ourBidStrain == strain && g.callBidder == partner && ctx.callSuitLength < 2) {
        strain = ctx.twinSuit;
    }
    if (ourSideFlagB() && ctx.forcing == 0) clearOurSideFlagB();
    ctx.decide(strain);
    return kOnward;
}

// Rule 5, with their suit on record: cases (a) to (e). NextBlock when none applies.
ThirdCallRoute againstTheirSuit(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const char x = thirdSuit();
    const char theirs = ctx.theirRecordedStrain;
    // (a) both black suits after our clubs, short in theirs: clubs, to game from two.
    if (g.combinedPoints >= 16 && g.callLevel > '1' && x < theirs && ctx.lastCallStrain < theirs &&
        lengthOfSuit(kSpades) >= 5 && lengthOfSuit(kClubs) >= 5 && ctx.ourSuit == kClubLetter &&
        g.callBidder == partner && ctx.theirSavedBidder == kUnset &&
        lengthOf(ctx.theirStrain) <= 1) {
        if (g.callLevel == '2') {
            g.newBidLevel = '4';
            setOurJumpBid();
        }
        return chosenStrainTail(ctx, kClubLetter);
    }
    // (b) five of partner's suit and 13 points against their defence: the third suit.
    if (g.combinedPoints >= 13 && g.callLevel < '4' && ctx.callSuitLength >= 5 &&
        theirSeatMark() != kUnset && notPartnersCueBid(ctx)) {
        if (g.combinedPoints >= 16 && g.combinedPoints <= 18 && g.callLevel == '2') {
            setOurJumpBid();
        }
        return chosenStrainTail(ctx, x);
    }
    // (c) a minimum with three of partner's major over their minor: partner's major.
    if (g.bidderHcp < 12 && g.combinedPoints >= 13 && g.callLevel < '4' &&
        theirs < ctx.lastCallStrain && isMajorLetter(ctx.lastCallStrain) &&
        ctx.callSuitLength >= 3 && ctx.ourSuit == kNoStrain && isMinorLetter(ctx.theirStrain) &&
        ourConvention("myNegDblF")) {
        return chosenStrainTail(ctx, ctx.lastCallStrain);
    }
    // (d) partner's 2NT over our opening with a void: the minor third suit.
    if ((g.bidderHcp >= 12 || g.combinedPoints >= 13) && g.combinedPoints >= 15 &&
        g.callLevel == '2' && g.callStrain == kNotrumpLetter && weOpened() && isMinorLetter(x) &&
        hasVoid() && notPartnersCueBid(ctx)) {
        return chosenStrainTail(ctx, x);
    }
    // (e) a minimum that would have to bid high: pass.
    if (g.bidderHcp < 12 && (g.callLevel > '3' || (g.callLevel > '1' && x < theirs)) &&
        notPartnersCueBid(ctx)) {
        return passAtOnce();
    }
    return ThirdCallRoute::NextBlock;
}

// Rule 5: our own bid stands and the auction is below game.
ThirdCallRoute ourBidBelowGame(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const char x = thirdSuit();
    // Partner bid their suit above their level after our opening: our suit.
    if (ctx.ourSuit != kNoStrain && ctx.lastCallStrain == ctx.theirStrain &&
        ctx.lastCallLevel > ctx.theirLevel && g.callBidder == partner && weOpened()) {
        return chosenStrainTail(ctx, ctx.ourSuit);
    }
    // The third suit is theirs, or a passed partner and no game values: pass.
    if (x == ctx.theirRecordedStrain || x == ctx.theirStrain || x == ctx.theirSavedStrain ||
        (ctx.ourSuit != kNoStrain && notPartnersCueBid(ctx) && g.combinedPoints < 19 &&
         partnerIsPassedHand())) {
        return passAtOnce();
    }
    if (ctx.theirRecordedStrain == kUnset) {
        // A passed partner's minimum answer: pass.
        if (g.callBidder == partner && g.bidderHcp < 12 && ctx.longestLength < 8 &&
            ctx.callSuitLength < 4 && partnerIsPassedHand()) {
            return passAtOnce();
        }
    } else {
        const ThirdCallRoute route = againstTheirSuit(ctx);
        if (route != ThirdCallRoute::NextBlock) return route;
    }
    if (g.callLevel == '1') {
        // A game-forcing jump shift into the third suit.
        if ((!ourSideFlagB() &&
             (g.combinedPoints >= 27 || (g.combinedPoints >= 22 && shortSomewhere()))) ||
            (g.bidderHcp >= 19 && ourSideFlagB())) {
            setJumpShift(x);
            setOurSideGameForcing(1);
            setOurSideFlagB();
            g.newBidLevel = levelAboveCall(x < ctx.ourBidStrain ? 2 : 1);
            return chosenStrainTail(ctx, x);
        }
        // Partner's 1NT and good suits both headed by the king second: game in the third suit.
        if (ctx.lastCallStrain == kNotrumpLetter && ctx.losers <= 8 &&
            firstOtherSuitWithTen() != '0' && cardOf(ctx.ourBidStrain, 4) >= kTen &&
            cardOf(ctx.ourBidStrain, 2) == kKing && cardOf(x, 3) >= kTen && cardOf(x, 2) == kKing) {
            g.newBidLevel = '4';
            return chosenStrainTail(ctx, x);
        }
    }
    // The third suit, at game over partner's 2NT with a good six cards.
    const bool gameInThirdSuit =
        g.callLevel == '2' && ctx.lastCallLevel == '2' && ctx.lastCallStrain == kNotrumpLetter &&
        firstOtherSuitWithTen() != '0' && cardOf(x, 3) >= kTen && cardOf(x, 2) == kKing &&
        lengthOf(x) >= 6 &&
        (g.combinedPoints >= 19 || (g.combinedPoints >= 16 && plainSingleton()));
    g.newBidLevel = gameInThirdSuit ? '4' : '1';
    return chosenStrainTail(ctx, x);
}

// Branch A: partner's call is neither of our long suits nor our third suit in a major.
ThirdCallRoute branchA(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const bool partnerBid = ctx.lastCallStrain != kNoStrain;
    const bool game = isGameContract();
    // Rule 1: their double of partner's suit, four cards of it: redouble.
    if (!game && g.callBidder == kDoubledMark && ctx.callSuitLength >= 4 && g.callLevel < '4' &&
        ctx.ourBidCaller == g.actingLetter) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        return doubleWithoutMark(ctx);
    }
    // Rule 2: after our jump, five cards of partner's suit at safe vulnerability: our suit.
    if (g.callLevel < '5' && ctx.callSuitLength >= 5 && g.callBidder != partner &&
        ctx.ourSuit != kNoStrain && ctx.ourBidCaller == g.actingLetter &&
        (!ourSideVulnerable() || theirSideVulnerable()) && ourSideMadeJumpBid()) {
        ctx.decide(ctx.ourSuit);
        return kOnward;
    }
    // Rule 3: partner's 2NT in the modern takeout style: game in our suit, or the ace ask.
    if (!game && ourConvention("myModernTkOutResponseF") && ctx.ourSuit != kNoStrain &&
        ctx.lastCallStrain == kNotrumpLetter && ctx.lastCallLevel == '2' &&
        g.callBidder != partner) {
        ctx.strain = ctx.ourSuit;
        if (g.combinedPoints >= 19 && !slamAskUnsafe()) {
            if (aceCount() >= 2 || (aceCount() == 1 && holdsKingInOurHighestSuit())) {
                askForAcesFourNotrump(ctx.decided, ctx.strain);
            } else {
                g.newBidLevel = '4';
            }
        } else if (g.combinedPoints >= 15) {
            g.newBidLevel = '4';
        }
        ctx.decided = 1;
        return kOnward;
    }
    // Rule 4: partner's jump shift, five of it and the singleton ace of theirs: the ace ask.
    if (!game && g.callLevel < '5' && ctx.theirSavedBidder == kUnset &&
        ctx.lastCallStrain != ctx.theirRecordedStrain && ctx.lastCallStrain != kUnset &&
        ctx.lastCallStrain > kClubLetter && ctx.theirRecordedStrain != kUnset &&
        ctx.callSuitLength >= 5 && ctx.ourBidCaller == g.actingLetter && ctx.ourSuit == kNoStrain &&
        g.combinedPoints >= 19 && aceCount() >= 2 && partnerMadeJumpShift() &&
        lengthOf(ctx.theirStrain) == 1 && cardOf(ctx.theirStrain, 1) == kAce && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        ctx.decided = 1;
        return kOnward;
    }
    // Rule 5: our own bid below game.
    if (!game && g.callLevel < '5' && ctx.ourBidCaller == g.actingLetter &&
        (g.callBidder == kDoubledMark || g.callBidder == g.actingLetter || g.bidderHcp >= 16 ||
         !ourSideMadeJumpBid() || ctx.theirSavedBidder == kUnset || partnerBid ||
         ctx.savedCaller != partner)) {
        return ourBidBelowGame(ctx);
    }
    // Rule 6: partner bid their suit: the third suit. Partner's cue bid in their suit, still
    // the current call, is forcing: the answer is made however weak the hand, rather than the
    // weak hand's bid being refused and the cue bid passed. Partner's rebid of our own noted
    // suit, which they had cue-bid, is natural and may be passed.
    if ((ctx.lastCallStrain == ctx.theirStrain ||
         (ctx.lastCallStrain == ctx.theirRecordedStrain && !partnerHasDoubled())) &&
        (g.callLevel < '5' || g.callBidder == partner || ourSeatMark() == kUnset)) {
        if (g.callBidder == partner && ctx.lastCallStrain != ctx.ourSuit) g.bidDecidedFlag = 1;
        ctx.decide('1', thirdSuit());
        return kOnward;
    }
    // Rule 7: partner's opening, our good five-card two-level suit, not vulnerable: again.
    if (ctx.ourSuit != kNoStrain && ctx.ourBidLevel == '2' && !partnerBid && g.callLevel <= '4' &&
        ctx.bidSuitLength >= 5 && g.combinedPoints >= 14 && cardOf(ctx.ourBidStrain, 2) >= kQueen &&
        partnerOpened() && !ourSideVulnerable()) {
        ctx.decide('1', ctx.ourSuit);
        return kOnward;
    }
    // Rules 8 and 9: five of partner's suit and a void in theirs.
    const char theirHighest = theirHighestSuitBid();
    const bool voidInTheirs =
        theirHighest != kNoStrain && lengthOf(theirHighest) == 0 && theirSeatMark() != kUnset;
    if (ctx.ourSuit == kNoStrain && g.callLevel == '4' && ctx.callSuitLength >= 5 &&
        g.combinedPoints >= 20 && aceCount() >= 2 && voidInTheirs) {
        setJumpShift(kNotrumpLetter);
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        ctx.decide('5', kNotrumpLetter);
        return kOnward;
    }
    if (ctx.ourSuit == kNoStrain && g.callLevel < '5' && ctx.lastCallLevel > '1' &&
        ctx.callSuitLength >= 5 && g.combinedPoints >= 16 && voidInTheirs) {
        raiseAndDecide(ctx, ctx.lastCallStrain);
        return kOnward;
    }
    // Rule 10: their bid over partner's pass, five of our suit: our suit again.
    if (ctx.ourSuit != kNoStrain && g.callLevel < '3' && g.callBidder != kDoubledMark &&
        g.callBidder != g.actingLetter && g.callBidder != partner && !partnerBid &&
        ctx.bidSuitLength >= 5 && g.combinedPoints >= 13 && theirHighest != kNoStrain &&
        theirSeatMark() != kUnset) {
        ctx.decide(ctx.ourSuit);
        return kOnward;
    }
    // Rule 11: partner passed.
    if (!partnerBid) {
        const bool theirCallAfterOurBid = g.callBidder != partner && g.callBidder != kDoubledMark &&
                                          g.callBidder != g.actingLetter;
        if (ctx.ourBidLevel == '1' && theirSideBidFlag() && ctx.savedCaller == kRedoubledMark &&
            g.callBidder != g.actingLetter && g.callBidder != partner && rhoPassedSinceMyBid()) {
            return doubleAtOnce(ctx);
        }
        const bool theirThreeLevel =
            ctx.ourBidLevel == '1' && g.callLevel == '3' && theirSeatMark() != kUnset &&
            ctx.savedCaller == g.actingLetter && theirCallAfterOurBid && rhoPassedSinceMyBid();
        const char five = unbidFiveCardSuit();
        if (g.levelAdvanced && g.combinedPoints >= 16 && theirThreeLevel && five != kNoStrain &&
            ctx.bidSuitLength < 3) {
            setOurSideFlagB();
            ctx.decide(five);
            return kOnward;
        }
        if (g.combinedPoints >= 15 && ctx.ourBidStrain == ctx.ourSuit && theirThreeLevel &&
            ctx.bidSuitLength >= 5) {
            ctx.decide(ctx.ourSuit);
            return kOnward;
        }
    }
    // Rule 12: their five-level save over partner's 2NT: double.
    if (ctx.lastCallLevel == '5' && ctx.ourBidLevel == '2' && ctx.ourBidStrain == kNotrumpLetter &&
        g.callBidder != kDoubledMark && g.callStrain == theirHighest &&
        g.auctionLetterPair[2] == kNoStrain && g.callBidder != partner && ctx.losers < 18) {
        return doubleAtOnce(ctx);
    }
    // Rule 13: partner's suit with four of ours and short in partner's: back to ours. A pass
    // of partner's is no suit to be short in (our contract, doubled, stands).
    if (ctx.ourBidCaller == g.actingLetter || !isSuitLetter(ctx.lastCallStrain) ||
        ctx.callSuitLength > 2 || ctx.ourBidStrain <= ctx.lastCallStrain ||
        ctx.bidSuitLength < 4) {
        return passAtOnce();
    }
    raiseAndDecide(ctx, ctx.ourBidStrain);
    return kOnward;
}

// The auction so far is our one-level opening and partner's one-level new suit, the opponents
// passing throughout, and partner not a passed hand: his suit is forcing. Our opening suit,
// five cards or more, can be bid again when we hold fewer than three of his.
bool forcingOneLevelNewSuit(const ThirdCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::vector<CallString>& calls = g.auctionHistory;
    const std::size_t n = calls.size();
    if (n < 4 || partnerIsPassedHand() || g.callBidder != partnerLetter()) return false;
    for (std::size_t i = 0; i + 4 < n; ++i) {
        if (calls[i] != "P") return false;
    }
    const CallString& opening = calls[n - 4];
    const CallString& response = calls[n - 2];
    const bool oneLevelSuits = opening.size() == 2 && opening[0] == '1' &&
                               isSuitLetter(opening[1]) && response.size() == 2 &&
                               response[0] == '1' && isSuitLetter(response[1]) &&
                               response[1] != opening[1];
    return oneLevelSuits && calls[n - 3] == "P" && calls[n - 1] == "P" &&
           opening[1] == ctx.ourBidStrain && response[1] == ctx.lastCallStrain &&
           (ctx.callSuitLength >= 3 || lengthOf(opening[1]) >= 5);
}

// Rule 25: the closing rules of branch B, with the strain chosen above.
ThirdCallRoute closingRules(ThirdCallContext& ctx, char strain) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const char last = ctx.lastCallStrain;
    // Partner's major with a minimum major of ours, or our twin suit: partner's major.
    if ((isMajorLetter(ctx.ourSuit) && g.bidderPoints >= 16 && g.bidderPoints <= 18 &&
         !sideCueBidMade()) ||
        (g.callLevel < '4' && ctx.twinSuit == last && !rhoPassedSinceMyBid() && !sideCueBidMade() &&
         (g.callLevel != '3' || g.combinedPoints >= 16 || !partnerIsPassedHand() || !weOpened()))) {
        ctx.decide(last);
        return kOnward;
    }
    // No suit of ours yet and 17 points: the third suit, without a jump.
    const char x = thirdSuit();
    if (g.callLevel < '4' && ctx.ourSuit == kNoStrain && g.combinedPoints >= 17 &&
        ctx.twinSuit == last && x != ctx.theirStrain) {
        if (!ourSideMadeJumpBid() && g.newBidLevel == '4') g.newBidLevel = '1';
        if (ourSideMadeJumpBid()) clearOurJumpBid();
        ctx.decide(x);
        return kOnward;
    }
    // 17 points without a suit of ours, or a shapely 19: raise partner's major.
    if ((g.combinedPoints >= 17 && ctx.ourSuit == kNoStrain) ||
        (g.combinedPoints >= 19 && g.callBidder != partner && g.callBidder != kDoubledMark &&
         (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < ctx.ourSuit)) && hasVoid() &&
         (hasTwoVoids() || hasSingleton()))) {
        raiseAndDecide(ctx, last);
        return kOnward;
    }
    // Our clubs and partner's spades in the Acol style: the jump in spades.
    if (ctx.twinSuit == kSpadeLetter && ctx.ourBidStrain == kClubLetter && last == kSpadeLetter &&
        strain == kNoStrain && g.combinedPoints >= 16 && g.callBidder == partner &&
        ctx.theirSavedBidder == kUnset && ourConvention("myACOLF")) {
        raiseOurHighestSuitBid(kSpadeLetter);
        if (g.callLevel == '1') {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        ctx.decide(kSpadeLetter);
        return kOnward;
    }
    // Our opening major with five of partner's suit and 18 points: game in our major.
    if (weOpened() && g.combinedPoints >= 18 && isMajorLetter(ctx.ourSuit) &&
        g.callBidder == partner && ctx.callSuitLength >= 5 && ctx.theirSavedBidder == kUnset &&
        g.callLevel < '4' && lengthOf(ctx.theirStrain) <= 2) {
        if (g.callLevel == '2') setOurJumpBid();
        ctx.decide('4', ctx.ourSuit);
        return kOnward;
    }
    const char unbid = chooseUnbidSuit();
    if (ctx.theirBidder != kUnset || g.combinedPoints < 16 || ctx.ourSuit == kNoStrain ||
        g.callBidder != partner || g.callLevel != '2' || unbid == kNoStrain) {
        if (strain == kNoStrain && forcingOneLevelNewSuit(ctx)) {
            // Partner's new suit at the one level is forcing: not passed. With three or more
            // of it, raise it at the cheapest level; else our five-card opening suit again.
            g.newBidLevel = '1';
            if (ctx.callSuitLength >= 3) {
                raiseAndDecide(ctx, last);
            } else {
                ctx.decide(ctx.ourBidStrain);
            }
            return kOnward;
        }
        if (strain == kNoStrain) return passAtOnce();
        ctx.decide(strain);
        return kOnward;
    }
    ctx.decide(unbid);
    return kOnward;
}

// Rules 14 and 15: the slam ask or a control bid, and their game.
ThirdCallRoute slamAskAndTheirGame(ThirdCallContext& ctx, bool& handled) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    handled = true;
    // Rule 14: partner's raise of our twin suit, a singleton and slam values.
    if (ctx.lastCallLevel != '4' && ctx.theirLevel <= '1' &&
        (g.combinedPoints >= 22 || (g.bidderPoints >= 19 && !partnerIsPassedHand())) &&
        ctx.twinSuit == ctx.lastCallStrain && g.callLevel <= '4' && hasSingleton() &&
        !slamAskUnsafe()) {
        if (g.bidderPoints >= 23) {
            askForAcesFourNotrump(ctx.decided, ctx.strain);
            makeCall(ctx.strain);
            saveCallD();
            ctx.callMade = 1;
            return ThirdCallRoute::Ended;
        }
        const char control = controlSuitToShow();
        if (ctx.theirRecordedStrain == kUnset && !ourConvention("myHelpSuitGF") &&
            isMajorLetter(ctx.ourSuit) && g.bidderPoints < 22 && cardOf(ctx.ourSuit, 2) < kTen &&
            aceCount() == 3 && control != kNoStrain) {
            g.newBidLevel = control == kSpadeLetter ? '4' : '1';
            ctx.strain = control;
            makeCall(control);
            saveCallD();
            ctx.callMade = 1;
            return ThirdCallRoute::Ended;
        }
    }
    // Rule 15: their game over partner's call.
    if (isGameContract() && g.bidderPoints >= 13 && g.callBidder != kDoubledMark &&
        g.callBidder != partner && g.callBidder != g.actingLetter) {
        if (g.combinedPoints >= 22 && !partnerIsPassedHand()) {
            char strain = kNoStrain;
            if (ctx.longestLength >= 6) {
                strain = ctx.longestStrain;
            } else if (ctx.twinSuit != '0' && chooseUnbidSuit() != kNoStrain) {
                strain = chooseUnbidSuit();
            }
            if (strain != kNoStrain) {
                ctx.strain = strain;
                makeCall(strain);
                ctx.callMade = 1;
                return ThirdCallRoute::Ended;
            }
        }
        const auto bidOurSuit = [&ctx] {
            ctx.strain = ctx.ourSuit;
            makeCall(ctx.ourSuit);
            ctx.callMade = 1;
            return ThirdCallRoute::Ended;
        };
        if (ctx.ourSuit != kNoStrain) {
            if (g.callLevel > '5' || (g.callLevel == '5' && ctx.lastCallStrain <= g.callStrain)) {
                return doubleAtOnce(ctx);
            }
            if (g.callStrain < ctx.ourSuit && g.combinedPoints >= 16 && ctx.lastCallLevel == '4') {
                if (ctx.theirLevel > '3' || (ctx.theirLevel == '3' && g.combinedPoints >= 19)) {
                    return bidOurSuit();
                }
                return doubleAtOnce(ctx);
            }
        }
        if (g.callLevel == '4' && ctx.theirLevel == '4' && isMajorLetter(ctx.ourSuit) &&
            g.combinedPoints >= 15 && g.callStrain < ctx.ourSuit &&
            lengthOf(ctx.theirStrain) <= 2) {
            return bidOurSuit();
        }
        return doubleAtOnce(ctx);
    }
    handled = false;
    return ThirdCallRoute::NextBlock;
}

// Branch B: partner's major is one of our long suits or our third suit.
ThirdCallRoute branchB(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    bool handled = false;
    const ThirdCallRoute route = slamAskAndTheirGame(ctx, handled);
    if (handled) return route;
    // Rule 16: partner's game, singleton in their suit and 22 points: the ace ask. The ask
    // decides the call; the closing rules take only a call still undecided, so a minimum of our
    // own does not turn the ask (already noted as asked) into a bid of partner's major.
    if (ctx.theirLevel > '1' && ctx.lastCallLevel == '4' && ctx.ourSuit != kNoStrain &&
        g.combinedPoints >= 22 && suitWithLength(1) == ctx.theirStrain &&
        (!singletonHonourNotAce() || g.combinedPoints >= 25) && !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return kOnward;
    }
    // Rule 17: our game with a void in theirs and the aces: the cue bid.
    if (isGameContract() && weOpened() && ctx.ourSuit != kNoStrain &&
        ((aceCount() > 0 && cardOf(ctx.ourSuit, 1) != kAce) || aceCount() > 1) &&
        voidInTheirRecordedStrain(ctx)) {
        const char cue = chooseCueBid();
        setSideCueBidMade();
        setOurSideFlagB();
        ctx.strain = cue;
        makeCall(cue);
        saveCallD();
        ctx.callMade = 1;
        return ThirdCallRoute::Ended;
    }
    // Rule 18: otherwise game is reached: pass.
    if (isGameContract()) return passAtOnce();
    // Rule 19: their two-level bid and no values beyond short honours: pass.
    if (ctx.theirLevel == '2' && ctx.ourSuit != kNoStrain &&
        g.combinedPoints - shortHonourCount() < 16 && g.callBidder != partner) {
        return passAtOnce();
    }
    // Rule 20: our major, a void and two aces: the cue bid, or the help-suit jump.
    if (g.callLevel < '4' && isMajorLetter(ctx.ourSuit) && g.combinedPoints >= 22 && hasVoid() &&
        aceCount() >= 2 && (ctx.theirBidder == kUnset || suitWithLength(0) == ctx.theirStrain)) {
        char strain = chooseCueBid();
        if (ourConvention("myHelpSuitGF")) {
            g.newBidLevel = '4';
            if (g.callLevel == '2') setOurJumpBid();
        }
        if (strain != '0') {
            setSideCueBidMade();
        } else {
            strain = ctx.ourSuit;
        }
        return closingRules(ctx, strain);
    }
    // Rule 21: their two-level bid and game values: game in partner's suit.
    if (ctx.theirLevel == '2' && ctx.ourSuit != kNoStrain && g.combinedPoints >= 15 &&
        g.combinedPoints <= 25 && g.callBidder != partner) {
        g.newBidLevel = isMinorLetter(ctx.ourSuit) && g.combinedPoints >= 22 ? '5' : '4';
        ctx.strain = ctx.lastCallStrain;
        makeCall(ctx.strain);
        saveCallD();
        ctx.callMade = 1;
        return ThirdCallRoute::Ended;
    }
    // Rule 22: partner's two-over-one in our third suit, headed by the jack or better: game.
    if (thirdSuit() == ctx.lastCallStrain && cardOf(ctx.lastCallStrain, 1) >= kJack &&
        ourSideMadeTwoOverOne()) {
        g.newBidLevel = '4';
        return closingRules(ctx, ctx.ourSuit);
    }
    // Rule 23: our major and an invitational hand: three.
    if (isMajorLetter(ctx.ourSuit) && g.combinedPoints >= 16 && g.combinedPoints <= 18 &&
        g.callLevel <= '3') {
        g.newBidLevel = '3';
        return closingRules(ctx, ctx.ourSuit);
    }
    // Rule 24: cue bids, the help-suit try and game or slam in our major.
    if (ctx.ourSuit != kNoStrain && g.combinedPoints >= 22 && g.callLevel < '3' && hasVoid() &&
        ((ctx.theirRecordedStrain == kUnset && !ourConvention("myHelpSuitGF")) ||
         voidInTheirRecordedStrain(ctx)) &&
        (aceCount() >= 2 ||
         (ctx.ourSuit != kClubLetter && aceCount() == 1 && holdsKingInOurHighestSuit()))) {
        char strain = chooseCueBid();
        if (strain == '0') {
            g.newBidLevel = '4';
            setOurJumpBid();
            strain = ctx.ourSuit;
        } else {
            setSideCueBidMade();
        }
        return closingRules(ctx, strain);
    }
    if (isMajorLetter(ctx.ourSuit) && g.combinedPoints >= 23 && g.combinedPoints <= 27 &&
        g.callLevel == '2' && ctx.theirBidder == kUnset && hasVoid() && aceCount() == 3 &&
        !hasTwoVoids() && !hasSingleton() && ourConvention("myHelpSuitGF") &&
        holdsKingInOurHighestSuit()) {
        raiseAlert(g.alertWkHelpB, kAlertWeakHelpSuit);
        return closingRules(ctx, suitWithLength(0));
    }
    if (isMajorLetter(ctx.ourSuit) && g.combinedPoints >= 19) {
        if (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain != kSpadeLetter)) {
            if (hasVoid() && g.combinedPoints >= 23 && aceCount() == 3 &&
                holdsKingInOurHighestSuit()) {
                g.newBidLevel = '6';
            } else {
                g.newBidLevel = '4';
                setOurJumpBid();
            }
            return closingRules(ctx, ctx.lastCallStrain);
        }
        if (g.combinedPoints >= 20 && aceCount() >= 3 && plainSingleton() &&
            ctx.theirBidder != kUnset && ctx.theirStrain != kNotrumpLetter &&
            ctx.theirStrain != kUnset && lengthOf(ctx.theirStrain) <= 1 &&
            theirHighestSuitBid() == suitWithLength(1) && !slamAskUnsafe()) {
            askForAcesFourNotrump(ctx.decided, ctx.strain);
            makeCall(ctx.strain);
            ctx.callMade = 1;
            return ThirdCallRoute::Ended;
        }
        return closingRules(ctx, ctx.ourSuit);
    }
    g.newBidLevel = '1';
    return closingRules(ctx, ctx.ourSuit);
}

}  // namespace

ThirdCallRoute twoSuitedHandRules(ThirdCallContext& ctx) {
    const char last = ctx.lastCallStrain;
    if (isMajorLetter(last) && (last == ctx.twinSuit || last == thirdSuit())) return branchB(ctx);
    return branchA(ctx);
}
