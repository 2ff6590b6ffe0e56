// Partner's call after our doubled first bid: when partner made our last call with the
// double's marks standing, this group decides the whole turn.
#include "engine/bidding/continuations/lebensohl_rules.h"
#include "engine/bidding/continuations/splinters_continuation.h"
#include "engine/bidding/fifth_call/fifth_call_context.h"
#include "engine/bidding/fifth_call/fifth_call_terms.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/strong_two_entry.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/strong_opening.h"
#include "engine/core/valuation.h"

namespace {

// The group's condition: partner made our last call with the double's marks standing for our
// side, no cue bid, and the auction's B letter not partner's.
// Partner's bid below game inside the force of his strong opening is not passed: the game
// the force asks for is bid instead. True when it was bid.
bool bidTheForcedGame(FifthCallContext& ctx) {
    const auto forced = gameTheStrongOpeningForces();
    if (!forced) return false;
    ctx.bidAndEnd(forced->level, forced->strain);
    return true;
}

bool partnerCalledAfterOurDoubledBid(const FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return g.auctionCharB != partnerLetter() && g.auctionFlagD &&
           ctx.ourCall.bidder == partnerLetter() && !ctx.cueBidMade && ourSideBidFlag();
}

// Raise our highest suit to the strain, then bid it at the level given.
void raiseAndBidAndEnd(FifthCallContext& ctx, char level, char strain) {
    raiseOurHighestSuitBid(strain);
    ctx.bidAndEnd(level, strain);
}

// Rules 1 and 2: a slam try with a void in their suit, and a game reached.
bool slamTryOrGameReached(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // Rule 1. Partner's four-level bid, our suit named, 23 or more combined points and a void
    // in their suit: ask for aces.
    if (recordedLetter() == g.actingLetter && g.auctionCharB == kUnset &&
        partnerMadeCurrentBid() && g.callLevel == '4' && ctx.ourTopSuit != kNoStrain &&
        g.combinedPoints > 22 && hasVoid() && suitWithLength(0) == ctx.theirBid.strain &&
        !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        makeCall(ctx.strain);
        ctx.close();
        return true;
    }
    // Rule 2. Game reached with the recorded letter ours: pass.
    if ((recordedLetter() == partnerLetter() || recordedLetter() == g.actingLetter) &&
        isGameContract()) {
        ctx.pass();
        return true;
    }
    return false;
}

// Rules 3 to 11: partner made our last bid as well, over our doubled first bid and our own
// saved call D.
bool partnerBidOverOurDoubledBid(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.ourBid.bidder != ctx.ourCall.bidder || ctx.savedA.bidder != kDoubledMark ||
        ctx.savedD.bidder != g.actingLetter) {
        return false;
    }
    const bool bidLevelSet = ctx.ourBid.level > '0';
    const bool partnerChangedStrain = ctx.ourBid.strain != ctx.ourCall.strain;
    // Rule 3. Short in partner's strain at the two level with a six-card major: bid it.
    if (bidLevelSet && partnerChangedStrain && g.callLevel <= '2' && ctx.ourCallLength <= 2 &&
        ctx.longLength >= 6 && (ctx.longSuit == kSpades || ctx.longSuit == kHearts)) {
        ctx.bidAndEnd('1', ctx.longLetter);
        return true;
    }
    // Rule 4. Partner's notrump, balanced and short in both partner's suits, 6 points or
    // more, below 3NT: bid notrump.
    if (partnerChangedStrain && partnerMadeCurrentBid() && g.callLevel <= '3' &&
        ctx.ourCallLength <= 2 && ctx.ourBid.strain > kNoStrain &&
        ctx.ourBid.strain != kNotrumpLetter && isBalanced() &&
        ctx.ourCall.strain == kNotrumpLetter && lengthInOurLastBidSuit() <= 2 &&
        g.bidderPoints >= 6 && !(g.callLevel == '3' && g.callStrain == kNotrumpLetter)) {
        ctx.bidAndEnd('1', kNotrumpLetter);
        return true;
    }
    // Rule 5. One or two cards in partner's last strain, no long suit, at least as many in
    // partner's earlier suit: back to that suit.
    if (bidLevelSet && partnerChangedStrain && partnerMadeCurrentBid() && g.callLevel <= '2' &&
        (ctx.ourCallLength == 1 || ctx.ourCallLength == 2) && ctx.longLength <= 5 &&
        lengthInOurLastBidSuit() >= ctx.ourCallLength) {
        raiseAndBidAndEnd(ctx, '1', ctx.ourBid.strain);
        return true;
    }
    // Rule 6. Partner jump-shifted into a major we hold four of: raise it.
    if (bidLevelSet && partnerChangedStrain && !isGameContract() && partnerMadeJumpShift() &&
        isMajorLetter(ctx.ourCall.strain) && g.combinedPoints >= 6 && ctx.ourCallLength >= 4) {
        raiseAndBidAndEnd(ctx, '1', ctx.ourCall.strain);
        return true;
    }
    if (!bidLevelSet) return false;
    // Rule 7. Partner changed strain and we hold no ace: pass.
    if (partnerChangedStrain && aceCount() < 1) {
        ctx.pass();
        return true;
    }
    // Rule 8. Acol without Benjamin twos, not vulnerable, our major named and partner's
    // two-level bid: game in our major.
    if (!isGameContract() && isMajorLetter(ctx.ourTopSuit) && g.combinedPoints >= 6 &&
        partnerMadeCurrentBid() && ctx.ourBid.level == '2' && ourSeatMark() == kUnset &&
        ourConvention("myACOLF") && !ourConvention("myBenjF") && !ourSideVulnerable()) {
        ctx.bidAndEnd('4', ctx.ourTopSuit);
        return true;
    }
    // Rule 9. Our suit named, a weak or passed hand facing their bidding: pass partner's bid.
    // But partner's bid below game after his strong opening, whose game force stands, is not
    // passed: the game the force asks for is bid instead.
    if (!isGameContract() && ctx.ourTopSuit != kNoStrain &&
        ((isPassedHand() && theirSideBidFlag()) || g.bidderPoints <= 8) &&
        partnerMadeCurrentBid()) {
        if (bidTheForcedGame(ctx)) return true;
        ctx.pass();
        return true;
    }
    // Rule 10. No suit of ours, 9 points or fewer and short in partner's suit: pass. Inside
    // the force of partner's strong opening, as at rule 9, the game it asks for instead.
    if (!isGameContract() && g.callLevel <= '3' && ctx.ourTopSuit == kNoStrain &&
        g.bidderPoints <= 9 && partnerMadeCurrentBid() && ctx.ourCallLength < 3) {
        if (bidTheForcedGame(ctx)) return true;
        ctx.pass();
        return true;
    }
    // Rule 11. Two or more cards in partner's suit, an ace (or partner's one suit) and not a
    // passed hand: raise partner.
    if (ctx.ourCallLength > 1 && !isGameContract() &&
        (aceCount() > 0 || ctx.ourCall.strain == ctx.ourBid.strain) && !isPassedHand()) {
        raiseAndBidAndEnd(ctx, '1', ctx.ourCall.strain);
        return true;
    }
    return false;
}

// Rules 12 and 13: our B letter, our first bid doubled and no saved call D.
bool ourDoubledBidWithoutRebid(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.auctionCharB != g.actingLetter || ctx.savedA.bidder != kDoubledMark ||
        ctx.savedD.strain != kUnset || !isStrainChar(ctx.ourCall.strain)) {
        return false;
    }
    // Rule 12. Partner's own bid, not their strain, four cards or fewer in it, under 12
    // points: pass. Inside the force of partner's strong opening, as at rule 9, the game it
    // asks for instead.
    if (ctx.ourBid.bidder == partnerLetter() && ctx.theirBid.strain != ctx.ourCall.strain &&
        ctx.ourCallLength <= 4 && g.bidderPoints < 12) {
        if (bidTheForcedGame(ctx)) return true;
        ctx.pass();
        return true;
    }
    // Rule 13. 13 HCP or more, three stoppers, no transfer or Brozel of theirs, no long suit
    // and no void: bid notrump.
    if (g.callLevel <= '3' && ctx.ourCallLength <= 3 && g.bidderHcp > 12 &&
        checkTheirTransferOrBrozel(true) && stoppedSuitCount(false) > 2 && ctx.longLength <= 5 &&
        !hasVoid()) {
        ctx.bidAndEnd('1', kNotrumpLetter);
        return true;
    }
    return false;
}

// Rules 14 and 15: the double mark (partner made our last bid over our doubled first bid, our B
// letter) with the current bid at most at the three level.
bool doubleMarkRules(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool doubleMark = ctx.ourBid.bidder == partnerLetter() &&
                            g.auctionCharB == g.actingLetter && ctx.savedA.bidder == kDoubledMark;
    if (g.callLevel > '3' || !doubleMark) return false;
    // Rule 14. Our major named, five or more cards in partner's suit headed by the queen or
    // better, 9 combined points or more: our major, game with 13 or more.
    if (ctx.savedD.strain == kUnset && isMajorLetter(ctx.ourTopSuit) &&
        ctx.ourTopSuit != ctx.ourBid.strain && ctx.ourCallLength > 4 &&
        topCardOf(ctx.ourCall.strain) > kJack && g.combinedPoints > 8) {
        if (g.combinedPoints < 13) {
            ctx.bidAndEnd('1', ctx.ourTopSuit);
        } else {
            // The jump is marked before the bid, so a bid that a part score trims to a
            // non-jump carries no jump alert.
            setOurJumpBid();
            ctx.bidAndEnd('4', ctx.ourTopSuit);
        }
        return true;
    }
    // Rule 15. Partner's 2NT, no suit of ours, 14 points or more without a short suit: bid
    // notrump.
    if (g.callLevel == '2' && ctx.savedD.bidder == kUnset && ctx.ourTopSuit == kNoStrain &&
        g.bidderPoints >= 14 && ctx.ourCall.level == '2' &&
        ctx.ourCall.strain == kNotrumpLetter && !hasVoid() && !hasSingleton()) {
        ctx.bidAndEnd(kNotrumpLetter);
        return true;
    }
    return false;
}

// Rules 16 to 24: the rest of the group, above all when the current bid is above the three
// level.
bool laterRules(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // Rule 16. Our last bid in a strain and no saved call D: the continuation with splinters
    // makes the call, and the turn ends.
    if (isStrainChar(ctx.ourBid.strain) && ctx.savedD.strain == kUnset) {
        continuationRulesWithSplinters();
        ctx.end();
        return true;
    }
    // Rule 17. A long suit of partner's, game forcing over their suit, few losers, Advanced:
    // agree partner's suit and ask for aces.
    if (ctx.ourCall.strain != kNotrumpLetter && ctx.losers < 5 && ctx.ourTopSuit == kNoStrain &&
        g.levelAdvanced && isStrainChar(ctx.ourCall.strain) && ctx.gameForcing &&
        ctx.savedD.strain == ctx.theirBid.strain && ctx.ourCallLength > 4 && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.ourCall.strain);
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        makeCall(ctx.strain);
        ctx.end();
        return true;
    }
    // Rule 18. Partner rebid a major or notrump, we hold two or more headed by the queen or
    // better and 9 combined points, below game in it: raise.
    const bool belowGameInPartnersStrain =
        g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < ctx.ourCall.strain);
    if (g.auctionCharB == g.actingLetter && ctx.ourBid.bidder == partnerLetter() &&
        ctx.ourBid.strain != ctx.savedD.strain && ctx.ourTopSuit == kNoStrain &&
        ctx.ourCall.strain == ctx.ourBid.strain && majorOrNotrump(ctx.ourCall.strain) &&
        g.combinedPoints > 8 && ctx.ourCallLength > 1 && topCardOf(ctx.ourCall.strain) > kJack &&
        g.callBidder != kDoubledMark && belowGameInPartnersStrain) {
        raiseAndBidAndEnd(ctx, '1', ctx.ourCall.strain);
        return true;
    }
    // Rule 19. No strong-bid mark, partner's strain not theirs, and our last bid not ours:
    // pass. But partner's bid below game after his strong two, whose game force stands, is
    // not passed: the game the force asks for is bid instead.
    if (!ctx.flagB && ctx.ourCall.strain != ctx.theirBid.strain &&
        ctx.ourBid.bidder != g.actingLetter) {
        if (bidTheForcedGame(ctx)) return true;
        ctx.pass();
        return true;
    }
    // Rule 20. Partner rebid our suit over their overcall of our first suit, no jump on our
    // side and three cards or fewer in it: pass. Inside the force of partner's strong opening,
    // as at rule 19, the game it asks for instead.
    if (ctx.ourTopSuit != kNoStrain && ctx.theirBid.strain == ctx.savedA.strain &&
        !isGameContract() && partnerMadeCurrentBid() && g.callStrain == ctx.ourTopSuit &&
        !ourSideMadeJumpBid() && !partnerMadeJumpShift() && lengthOf(ctx.ourTopSuit) <= 3) {
        if (bidTheForcedGame(ctx)) return true;
        ctx.pass();
        return true;
    }
    // Rule 21. Partner's four-level minor over their weak two, five cards in it and 19
    // combined points: raise.
    if (g.callLevel == '4' && partnerMadeCurrentBid() && ctx.ourTopSuit == kNoStrain &&
        ourSideFlagF() && ctx.ourCall.level == '4' &&
        (isMinorLetter(ctx.ourCall.strain) || ctx.ourCall.strain == kNoStrain) &&
        !isTheirStrongTwoBid() && ctx.theirBid.strain == ctx.savedD.strain &&
        theirSavedCallA(static_cast<std::int32_t>(kCallLetter)) == kUnset &&
        ctx.ourCallLength >= 5 && g.combinedPoints >= 19 && ourSideBidFlag()) {
        raiseOurHighestSuitBid(ctx.ourCall.strain);
        ctx.bidAndEnd(ctx.ourCall.strain);
        return true;
    }
    // Rule 22. Their two-level opening (not in clubs) and partner at the four level: pass.
    if (ourSideFlagF() && ctx.ourCall.level > '3' && ctx.theirBid.strain != kClubLetter &&
        ctx.theirBid.strain == ctx.savedD.strain &&
        theirSavedCallA(static_cast<std::int32_t>(kCallLetter)) == kUnset) {
        ctx.pass();
        return true;
    }
    // Rule 23. Our strong 2C opening: the two-level openings' continuations make the call.
    if (theirSideFlagFBit() && ctx.ourBid.strain == kClubLetter) {
        strongTwoContinuationRules();
        // Their "no call" records nothing and leaves the mark: the seat's pass is ours.
        if (sharedGlobal().auctionHistory.size() == ctx.callsAtStart) {
            ctx.pass();
        } else {
            ctx.end();
        }
        return true;
    }
    // Rule 24. Our minor doubled and overcalled in it, our major named, 16 combined points:
    // cue-bid a void or the first control on the way to slam.
    if (ctx.theirBid.strain == ctx.savedA.strain && !theirSideFlagFBit() &&
        isMajorLetter(ctx.ourTopSuit) && ctx.ourTopSuit != ctx.ourBid.strain &&
        g.weakJumpOvercallLetter() == g.actingLetter && ctx.savedA.strain <= kDiamondLetter &&
        ctx.savedA.bidder == kDoubledMark && ctx.savedA.strain == theirHighestSuitBid() &&
        g.combinedPoints >= 16 && chooseBidSuit(0, false) != '0' &&
        (chooseBidSuit(0, false) != ctx.savedA.strain || hasVoid())) {
        char cue = kNoStrain;
        if (hasVoid()) {
            cue = suitWithLength(0);
            clearSuitControlFlag(cue);
        } else {
            cue = chooseBidSuit(1, true);
        }
        // A choice that names no suit is no cue bid.
        if (namesStrain(cue)) {
            setSideCueBidMade();
            ctx.bidAndEnd(cue);
            return true;
        }
    }
    return false;
}

}  // namespace

void doubledFirstBidRules(FifthCallContext& ctx) {
    if (!partnerCalledAfterOurDoubledBid(ctx)) return;
    // Partner's 4NT on record as his Blackwood ask: the group has no rule for it and would pass
    // it (its last rule hands over to the Lebensohl continuations), so the ask is answered.
    if (ctx.ourCall.level == '4' && ctx.ourCall.strain == kNotrumpLetter &&
        blackwoodAsker() == partnerLetter()) {
        blackwoodReply(ctx.strain);
        makeAceReplyCall(ctx.strain);
        ctx.close();
        return;
    }
    if (slamTryOrGameReached(ctx)) return;
    if (partnerBidOverOurDoubledBid(ctx)) return;
    if (ourDoubledBidWithoutRebid(ctx)) return;
    if (doubleMarkRules(ctx)) return;
    if (laterRules(ctx)) return;
    // Rule 25. Every other hand: the Lebensohl continuations make the call, and the turn ends.
    lebensohlRules();
    ctx.end();
}
