// Responder's rebid after the rebid block, third group (W1 to W7): the jump to 2NT, the pass
// after our redouble, the natural rebid again with its follow-ups, the passed hand's preference
// in a two-over-one auction and the raises of partner's repeated suit. Every rule acts only
// while no call is chosen.
#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_endings.h"
#include "engine/bidding/responder_rebid/fourth_call_later_groups.h"
#include "engine/bidding/responder_rebid/fourth_call_later_terms.h"
#include "engine/bidding/responder_rebid/natural_rebid.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

using namespace fourth_call_terms;

namespace {

// Ending r: a strain named decides the call, marked as decided; without one nothing is
// decided here.
FourthCallRoute endingR(FourthCallContext& ctx) {
    if (isStrainChar(ctx.strain)) {
        ctx.callChosen = 1;
        sharedGlobal().bidDecidedFlag = 1;
    }
    return FourthCallRoute::NextGroup;
}

// Pass wanted, then ending r.
FourthCallRoute passWantedThenR(FourthCallContext& ctx) {
    ctx.wantPass();
    return endingR(ctx);
}

// The raise of partner's suit: its strain with our highest suit raised, at the level given.
FourthCallRoute raiseThenR(FourthCallContext& ctx, char level) {
    sharedGlobal().newBidLevel = level;
    raiseOurHighestSuitBid(ctx.ourCall.strain);
    ctx.strain = ctx.ourCall.strain;
    return endingR(ctx);
}

// The raise at the level as held.
FourthCallRoute raiseAsHeldThenR(FourthCallContext& ctx) {
    raiseOurHighestSuitBid(ctx.ourCall.strain);
    ctx.strain = ctx.ourCall.strain;
    return endingR(ctx);
}

FourthCallRoute strainThenR(FourthCallContext& ctx, char strain) {
    ctx.strain = strain;
    return endingR(ctx);
}

bool jumpByUs() {
    return ourSideMadeJumpBid() || partnerMadeJumpShift();
}

// W1. Jump to 2NT with an invitational balanced hand and the unbid suit stopped.
void jumpToTwoNotrump(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (partnersNotrump(ctx) || ctx.longLength > 4 || ctx.ourTopSuit != kNoStrain ||
        partnerMadeJumpShift() || ctx.theirBid.bidder != kUnset || g.callLevel != '1' ||
        ctx.ourCallA.strain == kNotrumpLetter || g.bidderPoints < 9 || g.bidderHcp > 12 ||
        !firstUnbidSuitStopped() || shortSomewhere()) {
        return;
    }
    setJumpShift(kNotrumpLetter);
    ctx.choose('2', kNotrumpLetter);
}

// W2. Pass after our redouble while partner holds the seat mark.
void passAfterOurRedouble(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.ourTopSuit != kNoStrain || ctx.cueBidMade || g.actingLetter != g.redoublerLetter ||
        g.callLevel > '3' || ctx.ourCall.strain == kNoStrain || ourSeatMark() != partnerLetter()) {
        return;
    }
    ctx.wantPass();
}

// W3. The natural rebid again, when partner's call is no notrump, no suit of ours is agreed
// and partner made no jump shift, with partner's suit new or a weak two-over-one hand.
bool naturalRebidApplies(const FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (partnersNotrump(ctx) || ctx.ourTopSuit != kNoStrain || partnerMadeJumpShift()) {
        return false;
    }
    const bool highUp = g.callLevel > '3' && !(g.callLevel == '4' && g.callStrain < ctx.longLetter);
    const bool newSuit =
        ctx.ourCall.strain != ctx.ourBid.strain &&
        (g.combinedPoints <= 8 || highUp || ctx.longLength <= 5 ||
         ctx.ourCall.strain != ctx.theirBid.strain || theirSavedCallA(kCallLevel) < '3');
    return newSuit || (ctx.twoOverOne && g.bidderPoints <= 12);
}

// W3 a to e: the natural rebid adjusted, once it has chosen.
FourthCallRoute naturalRebidFollowUps(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool quietMinorStart = g.callLevel == '1' && ctx.longLength <= 6 &&
                                 (ctx.longSuit == kClubs || ctx.longSuit == kDiamonds) &&
                                 isMinorLetter(ctx.strain) && g.bidderHcp <= 10 &&
                                 ctx.ourCall.strain != ctx.ourBid.strain && !opponentsBid(ctx) &&
                                 ourSeatMark() == kUnset && ourConvention("myForcing1NTF");
    // a. 3NT instead of partner's minor at three with their suit stopped.
    if (g.callLevel == '3' && ctx.strain == ctx.ourCall.strain &&
        isMinorLetter(ctx.ourCall.strain) && ctx.theirStrain != kUnset && g.bidderPoints >= 10 &&
        (ctx.ourCall.level == '3' || ourSideMadeJumpBid()) && ourSeatMark() == kUnset &&
        checkTheirTransferOrBrozel(true)) {
        g.newBidLevel = '1';
        ctx.strain = kNotrumpLetter;
        g.bidDecidedFlag = 1;
    } else if (quietMinorStart) {
        const char fourth = unbidFourthSuit(false);
        if (fourth == ctx.strain) {
            // b. The forcing 1NT instead of a weak minor.
            g.newBidLevel = '1';
            ctx.strain = kNotrumpLetter;
            clearOurSideFlagB();
        } else if (fourth == kSpadeLetter) {
            // c. The minor stands, without the jump shift.
            clearJumpShift();
        }
    }
    // d. Notrump as held over partner's two-level minor with a balanced invitation.
    const bool shortInMinor =
        (ctx.ourCall.strain == kDiamondLetter && ctx.ourCallLength <= 3) ||
        (ctx.ourCall.strain == kClubLetter && ctx.ourCallLength <= 4 && !ourConvention("myACOLF"));
    if (g.callLevel == '2' && ctx.strain == ctx.ourCall.strain && ctx.theirBid.bidder == kUnset &&
        g.bidderHcp >= 11 && g.bidderHcp <= 12 && isBalanced() && !partnerMadeJumpShift() &&
        shortInMinor) {
        ctx.strain = kNotrumpLetter;
    }
    // e. A pass chosen over the opponents' bid with their trumps well held: double.
    const char bidder = g.callBidder;
    if (g.keepContractMark && isSeatLetter(bidder) && !isPartner(bidder) && !isActingSeat(bidder) &&
        theirSeatMark() != kUnset && enoughTricksInContractSuit() && lengthCoversCallLevel()) {
        return doubleNow(ctx);
    }
    return FourthCallRoute::NextGroup;
}

// W5. A passed hand's preference to our major in a two-over-one auction (no Drury).
void passedHandPreference(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.ourTopSuit == kNoStrain || ctx.ourTopSuit != ctx.ourCallA.strain ||
        g.callLevel >= '4' || opponentsBid(ctx) || !(ctx.ourCallA.strain < ctx.ourBid.strain) ||
        ctx.ourBidLength < 3 || lengthOf(ctx.ourTopSuit) > 4 || !ctx.twoOverOne ||
        !isPassedHand() || ourConvention("myDruryF")) {
        return;
    }
    raiseOurHighestSuitBid(ctx.ourBid.strain);
    ctx.choose(ctx.ourBid.strain);
}

// The current call is a game the opponents bid.
bool theirGame() {
    return isGameContract() && currentCallByOpponent();
}

// W7 b. The follow-up rules: pass wanted unless the auction still has room to move.
FourthCallRoute followUpRules(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const bool moving = ctx.theirCallA.bidder != ctx.theirBid.bidder ||
                        ctx.theirCallA.bidder == kUnset || combined >= 16 || jumpByUs() ||
                        (g.callLevel <= '3' && ctx.ourCallLength >= 5);
    const bool notStuck = ctx.ourTopSuit > kDiamondLetter || ctx.ourTopSuit != ctx.ourCall.strain ||
                          !isPartner(g.callBidder) || combined >= 13 || jumpByUs();
    if (!moving || !notStuck) return passWantedThenR(ctx);
    // Notrump after partner's diamond raise, balanced with invitational values.
    if (ctx.ourTopSuit == kNoStrain && ctx.theirBid.bidder == kUnset &&
        ctx.ourBid.strain == kDiamondLetter && ctx.ourCall.strain == kDiamondLetter &&
        isPartner(g.callBidder) && ctx.ourCallLength <= 3 && combined >= 10 && combined <= 15 &&
        !jumpByUs() && isBalanced()) {
        return strainThenR(ctx, kNotrumpLetter);
    }
    // Everybody but partner a passed hand, a minimum and short in partner's suit: pass.
    if (ctx.ourTopSuit == kNoStrain && ctx.theirStrain != kUnset && combined <= 11 &&
        isPassedHand() && lhoIsPassedHand() && g.callLevel >= '2' && ctx.ourCallLength <= 3) {
        return passWantedThenR(ctx);
    }
    if (isMinorLetter(ctx.ourCall.strain)) {
        if (g.levelAdvanced && ctx.ourCallLength >= 4 && combined >= 13 &&
            ctx.ourCallD.strain == ctx.ourBid.strain && ctx.ourCallD.level >= '3' &&
            g.callLevel <= '4' && theirGame()) {
            // Five of partner's minor over their game, or an ace ask with slam values.
            g.newBidLevel = '5';
            if (combined >= 16 && !slamAskUnsafe()) {
                askForAcesFourNotrump(ctx.callChosen, ctx.strain);
                raiseOurHighestSuitBid(ctx.ourCall.strain);
                return bidNow(ctx, ctx.strain);
            }
        } else if (g.levelAdvanced && theirGame()) {
            return doubleNow(ctx);
        } else if (combined >= 16 && g.callLevel <= '4') {
            g.newBidLevel = '5';
        } else if (combined >= 13 && combined <= 15 && g.callLevel < '4' && !opponentsBid(ctx) &&
                   ctx.ourCallA.level == '1' && (g.bidderHcp >= 10 || ctx.ourCallLength >= 4)) {
            g.newBidLevel = levelAboveCall(2);
            setOurJumpBid();
        } else if (isMinorLetter(ctx.ourTopSuit) && combined <= 14 && isPartner(g.callBidder) &&
                   g.callLevel == '4' && isStrainChar(ctx.theirBid.strain) &&
                   ctx.theirCallA.strain == ctx.theirBid.strain) {
            // Partner's four of our minor over their repeated suit, a minimum: pass. Silent
            // opponents have no suit to repeat.
            return passNow();
        } else if (ctx.ourTopSuit == kNoStrain && g.callLevel <= '3') {
            if (g.actingLetter == g.redoublerLetter && ctx.ourCallLength >= 3 &&
                !checkTheirTransferOrBrozel(false) && ourConvention("myModernTkOutResponseF") &&
                theirSideBidFlag() && rhoPassedSinceMyBid()) {
                // A cue bid of their suit after our redouble, game forcing.
                raiseAlert(g.alertConsultM, kAlertConsultManual);
                setOurSideGameForcing(1);
                setOurSideFlagB();
                return bidNow(ctx, ctx.theirStrain);
            }
            if (g.callBidder != kDoubledMark && !isPartner(g.callBidder) &&
                ctx.theirCallA.strain == ctx.theirBid.strain && g.redoublerLetter == kUnset &&
                ctx.ourCallLength >= 5 && combined >= 9) {
                return raiseThenR(ctx, '1');
            }
        }
        return endingR(ctx);
    }
    // Our top suit at the three level, partner's major or notrump, the opponents quiet.
    if (g.callLevel == '3' && ctx.ourTopSuit == ctx.ourCall.strain &&
        (ctx.theirBid.bidder == kUnset ||
         (ctx.theirBid.level == '3' && ctx.ourCallA.level <= '2')) &&
        combined >= 9) {
        return strainThenR(ctx, ctx.ourTopSuit);
    }
    return passWantedThenR(ctx);
}

// W7 a2, partner's major or notrump: the raise at the cheapest level while the opponents'
// bidding leaves it sound.
bool raiseSound(const FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char call = ctx.ourCall.strain;
    const char theirs = ctx.theirBid.strain;
    return (ctx.theirBid.level < '3' || combined >= 11) &&
           (ctx.theirCallA.level < '3' || !isPartner(g.callBidder) ||
            theirs != ctx.theirCallA.strain || combined >= 10) &&
           (ctx.theirBid.level != '2' || call >= theirs || combined >= 13 ||
            ctx.ourCallLength >= 4) &&
           (combined >= 12 || ctx.ourTopSuit != ctx.ourCallA.strain || ourSideMadeJumpBid()) &&
           (ctx.theirCallA.level < '3' || call >= theirs || combined >= 15 ||
            ctx.ourCallLength >= 3 || checkTheirTransferOrBrozel(false) || hasVoid()) &&
           (ctx.theirBid.level < '2' || theirSeatMark() == kUnset || g.bidderHcp >= 10 ||
            ctx.longLength >= 6 || ctx.ourCallLength >= 3 || lengthOf(ctx.theirStrain) <= 2 ||
            cardOf(ctx.theirStrain, 2) >= kJack);
}

// W7 a2 after our jump bid, partner's minor: a game or a double over their game, or notrump.
FourthCallRoute minorAfterOurJump(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    const bool theirCall = !isPartner(g.callBidder) && !isActingSeat(g.callBidder);
    if (g.combinedPoints >= 10 && g.callLevel <= '4') {
        if (theirCall && isMinorLetter(ctx.ourTopSuit) && isGameContract() &&
            g.combinedPoints >= 12 && ctx.ourCallLength >= 5) {
            return strainThenR(ctx, ctx.ourCall.strain);
        }
        if (theirCall && isGameContract()) return doubleNow(ctx);
        return raiseThenR(ctx, '1');
    }
    if (g.bidderPoints >= 9 && g.callLevel <= '3') return strainThenR(ctx, kNotrumpLetter);
    return endingR(ctx);
}

// W7 a2, partner's minor: notrump or a major with the right shape and stoppers.
FourthCallRoute minorRaiseChoices(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    if (!(combined >= 13 || ctx.ourTopSuit == kNoStrain || g.callLevel < '3' ||
          ctx.theirStrain == kUnset || checkTheirTransferOrBrozel(false))) {
        return passWantedThenR(ctx);
    }
    const bool majorFirst = isMajorLetter(ctx.ourCallA.strain);
    const bool pattern = partnerCard(ctx, 1) >= kKing && ctx.ourBid.strain == ctx.ourCall.strain &&
                         majorFirst && ctx.ourCallLength == 3;
    // (i) A minimum with a top honour in partner's minor.
    if (pattern && ctx.theirStrain == kUnset && ctx.longLength <= 4 && g.bidderHcp <= 12 &&
        isBalanced()) {
        const Suit otherMinor = ctx.ourBid.strain == kClubLetter ? kDiamonds : kClubs;
        if (g.callLevel == '2' && g.bidderHcp == 12 && lengthOf(kSpadeLetter) >= 4 &&
            lengthOf(kHeartLetter) >= 4 && ctx.ourCallA.level == '1' &&
            ctx.ourCallA.strain == kHeartLetter && !suitStopper(otherMinor)) {
            setJumpShift(kSpadeLetter);
            setOurSideFlagB();
            g.newBidLevel = '3';
            return strainThenR(ctx, kSpadeLetter);
        }
        if (combined >= 13) return raiseAsHeldThenR(ctx);
        return passWantedThenR(ctx);
    }
    const auto threeNotrump = [&]() {
        if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
        g.newBidLevel = '3';
        return strainThenR(ctx, kNotrumpLetter);
    };
    // (ii) 3NT with controls and the unbid suit stopped (Advanced only).
    const std::int32_t aces = aceCount();
    if (g.levelAdvanced && pattern && !opponentsBid(ctx) && g.bidderHcp >= 10 &&
        g.bidderHcp <= 12 && isBalanced() && (aces >= 2 || (aces == 1 && kingCount() == 2)) &&
        firstUnbidSuitStopped()) {
        return threeNotrump();
    }
    // (iii) 3NT with both other suits stopped, or a new major.
    if (majorFirst && ctx.ourCallLength == 3 && !opponentsBid(ctx) && g.bidderHcp >= 12 &&
        isBalanced() && bothOtherSuitsStopped()) {
        return threeNotrump();
    }
    const char suit = unbidMajorOrGoodSuit();
    if (ctx.ourCallLength <= 3 && g.bidderHcp >= 10 && suit != kNoStrain) {
        g.newBidLevel = '1';
        return strainThenR(ctx, suit);
    }
    return followUpRules(ctx);
}

// W7. Raise of partner's repeated suit; the group ends with ending r in every case.
FourthCallRoute raisePartnersRepeatedSuit(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    // a. Not with a weak hand after their notrump call: the follow-up rules (b) decide.
    if (theirSideBidFlag() && ctx.theirCallA.level >= '2' &&
        ctx.theirCallA.strain == kNotrumpLetter && g.bidderPoints <= 9) {
        return followUpRules(ctx);
    }
    // a1. After our 1NT, three-card support in a quiet auction.
    if (ctx.ourCallA.strain == kNotrumpLetter && ctx.theirBid.bidder == kUnset &&
        ctx.ourCallLength >= 3 && ourConvention("myACOLF")) {
        return raiseAsHeldThenR(ctx);
    }
    // a2.
    if (!((ctx.ourCallA.strain != kNotrumpLetter && ctx.theirCallA.strain != kNotrumpLetter) ||
          g.bidderPoints >= 11)) {
        return passWantedThenR(ctx);
    }
    if (ctx.longLength >= 5 && ctx.ourCall.strain < ctx.longLetter &&
        cardOf(ctx.longLetter, 1) >= kQueen && ctx.ourCallLength <= 2 && ourConvention("myACOLF")) {
        return strainThenR(ctx, ctx.longLetter);
    }
    if (majorOrNotrump(ctx.ourCall.strain)) {
        const bool room = ctx.longLength >= 6 || g.callLevel != '2' || ctx.ourCallLength >= 3 ||
                          g.combinedPoints >= 10 || !isPartner(g.callBidder);
        if (room && raiseSound(ctx)) return raiseThenR(ctx, '1');
        return followUpRules(ctx);
    }
    if (ourSideMadeJumpBid()) return minorAfterOurJump(ctx);
    return minorRaiseChoices(ctx);
}

}  // namespace

FourthCallRoute twoNotrumpJumpAndRaiseGroup(FourthCallContext& ctx) {
    if (ctx.callChosen) return FourthCallRoute::NextGroup;
    jumpToTwoNotrump(ctx);
    if (!ctx.callChosen) passAfterOurRedouble(ctx);
    const bool decidedEarlier = ctx.callChosen != 0;
    if (!decidedEarlier && naturalRebidApplies(ctx)) {
        chooseNaturalRebid(ctx.callChosen, ctx.strain);
        if (ctx.callChosen) {
            const FourthCallRoute route = naturalRebidFollowUps(ctx);
            if (route != FourthCallRoute::NextGroup) return route;
        }
    }
    // W4. A weak hand whose side has no bid in a quiet auction: its chosen bid stands.
    AGlobal& g = sharedGlobal();
    if (!decidedEarlier && !g.auctionFlagD && ctx.ourBid.level == kUnset && g.bidderPoints <= 9 &&
        !g.keepContractMark) {
        g.bidDecidedFlag = 1;
    }
    if (ctx.callChosen) return FourthCallRoute::NextGroup;
    passedHandPreference(ctx);
    if (ctx.callChosen) return FourthCallRoute::NextGroup;
    // W6. A passed hand in a two-over-one auction passes.
    if (ctx.twoOverOne && isPassedHand()) {
        ctx.wantPass();
        return FourthCallRoute::NextGroup;
    }
    // W7, entered with partner's suit repeated and a fit.
    const bool fit = ctx.ourCallLength >= 3 ||
                     (ctx.ourCallLength == 2 &&
                      (majorOrNotrump(ctx.ourCall.strain) || partnerCard(ctx, 2) >= kTen) &&
                      !partnersNotrump(ctx));
    if (ourSeatMark() == kUnset && ctx.ourCall.strain == ctx.ourBid.strain &&
        g.combinedPoints >= 9 && fit) {
        return raisePartnersRepeatedSuit(ctx);
    }
    return FourthCallRoute::NextGroup;
}
