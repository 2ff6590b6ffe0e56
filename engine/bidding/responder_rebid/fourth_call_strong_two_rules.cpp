// The fourth call's second rule group: the auctions after our strong two, the continuations of
// our side's conventional bids (which end the run), partner's ace ask, and our own ace ask.
// The stage is marked for a retry on every run that reaches the group.
#include "engine/bidding/competitive_support/stage_small_tests.h"
#include "engine/bidding/continuations/doubles_continuation.h"
#include "engine/bidding/continuations/fourth_call_slam_double.h"
#include "engine/bidding/framework/fourth_call_after_rebid.h"
#include "engine/bidding/framework/fourth_call_two_level.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/responder_rebid/fourth_call_early_groups.h"
#include "engine/bidding/responder_rebid/fourth_call_endings.h"
#include "engine/bidding/responder_rebid/fourth_call_group_terms.h"
#include "engine/bidding/responder_rebid/fourth_call_tests.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/core/two_suiter_other_suit.h"

namespace {

// The slam and double rules make the call and keep it themselves: the driver returns. When they
// leave the seat without a call the driver goes on.
FourthCallRoute slamAndDoubleRules() {
    const std::size_t callsBefore = sharedGlobal().auctionHistory.size();
    fourthCallSlamAndDoubleRules();
    if (sharedGlobal().auctionHistory.size() > callsBefore) return FourthCallRoute::Ended;
    return FourthCallRoute::NextGroup;
}

// The continuations with doubles make the call; the driver returns.
FourthCallRoute doublesContinuation() {
    continuationRulesWithDoubles();
    return FourthCallRoute::Ended;
}

bool noAceAskNoted() {
    const AGlobal& g = sharedGlobal();
    return g.auctionLetterPair[1] == kNoStrain && g.auctionLetterPair[2] == kNoStrain;
}

// S1: the continuation of our strong auction. Ended when the block made the call; otherwise
// (a pass wanted, or nothing decided) the driver goes on. A call made is seen in the auction
// record (the block's chosen flag is also set by a pass wanted); the post-call bookkeeping
// then runs, so our saved call E keeps that call, and no second call is made.
FourthCallRoute strongTwoContinuation(FourthCallContext& ctx) {
    const std::size_t callsBefore = sharedGlobal().auctionHistory.size();
    fourthCallSuitRules(ctx.callChosen, ctx.strain);
    if (sharedGlobal().auctionHistory.size() > callsBefore) return FourthCallRoute::Bookkeeping;
    return FourthCallRoute::NextGroup;
}

// S2: after our strong two. NextGroup also when a pass is wanted.
FourthCallRoute afterOurStrongTwo(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // a. Partner's 6NT: seven with a maximum.
    if (isCall(ctx.ourCall, '6', kNotrumpLetter) && g.callLevel <= '6' &&
        ctx.ourCallA.strain == kNotrumpLetter && g.bidderPoints >= 13) {
        return bidNow(ctx, '1', kNotrumpLetter);
    }
    // b. A slam reached in a quiet auction stands.
    if (g.callLevel >= '6' && ctx.theirStrain == kUnset) {
        ctx.wantPass();
        return FourthCallRoute::NextGroup;
    }
    // c. Partner's ace ask (4NT Blackwood or 4C Gerber) not over their four-level major or
    // notrump is answered by the ace replies; his 4NT only when on record as his ace ask (a
    // natural 4NT answered by steps would show aces nobody asked for), his 4C only when on
    // record as his ace ask (his Gerber ask, or the user's 4C noted as the Blackwood asker's
    // while Blackwood is played): a natural 4C (a raise or rebid of clubs, a cue bid) answered
    // by steps would show aces nobody asked for.
    if (ctx.ourCallA.strain != kNotrumpLetter) {
        const bool asked =
            (ourConvention("myBlackWoodF") && isCall(ctx.ourCall, '4', kNotrumpLetter) &&
             blackwoodAsker() == partnerLetter()) ||
            (ourConvention("myGerberF") && isCall(ctx.ourCall, '4', kClubLetter) &&
             partnerIsAceAsker());
        const bool theirFourLevelHigh =
            ctx.theirBid.level == '4' && ctx.theirBid.strain >= kHeartLetter;
        if (asked && !theirFourLevelHigh) {
            replyToPartnersAceAsk(ctx.callChosen);
            return ctx.callChosen ? FourthCallRoute::Ended : FourthCallRoute::NextGroup;
        }
    }
    // d. Partner's slam stands when nobody asked for aces or cue-bid; otherwise the rules of
    // our two-level openings.
    if (g.callBidder == partnerLetter() && ctx.ourCall.level >= '6' && noAceAskNoted() &&
        !ctx.cueBidMade) {
        ctx.wantPass();
        return FourthCallRoute::NextGroup;
    }
    Flag done = 0;
    fourthCallTwoBidRules(done);
    if (done) {
        saveCallE();
        return FourthCallRoute::Ended;
    }
    return FourthCallRoute::NextGroup;
}

// Holds two or more cards headed by the queen of the suit: three or more, or a doubleton
// with the queen or better on top.
bool supportForMajor(Suit suit) {
    const std::int32_t held = sharedGlobal().workSuitLengths[suit];
    return held >= 3 || (held == 2 && workRank(suit, 1) >= kQueen);
}

// C3: the Advanced game-forcing branch when the opponents bid partner's conventional suit.
FourthCallRoute gameForcingContinuation(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    // a. A two-suiter: the other suit.
    if (equalTwoSuiterTopSuit() != '0') return bidNowMarked(ctx, otherFourCardSuitOfTwoSuiter());
    // b. An unbid five-card suit, or a good four-card major.
    const char goodSuit = unbidMajorOrGoodSuit();
    if (goodSuit != kNoStrain) return bidNowMarked(ctx, goodSuit);
    // c. A passed hand against their three-level bid passes.
    if (ctx.theirBid.level == '3' && isPassedHand()) {
        ctx.wantPass();
        return bidNowMarked(ctx, ctx.strain);
    }
    // d. A four-card suit over their bid, preference for partner's major, or the longer of
    // the suits nobody has named.
    if (ctx.theirBid.strain != kClubLetter && ourSideFlagF() &&
        !(ctx.theirBid.strain == kDiamondLetter && theirConvention("myBenjF"))) {
        ctx.strain = chooseFourCardSuit(true, ctx.callChosen);
        const bool noNewSuit = !ctx.callChosen || ctx.strain == ctx.ourCallA.strain;
        if (noNewSuit && ctx.theirBid.strain == kDiamondLetter && g.callLevel <= '3' &&
            g.callBidder == partner && isMajorLetter(ctx.ourCallA.strain) && ourSideFlagF()) {
            if (ctx.ourCallA.strain == kHeartLetter && supportForMajor(kSpades)) {
                return bidNowMarked(ctx, kSpadeLetter);
            }
            if (ctx.ourCallA.strain == kSpadeLetter && supportForMajor(kHearts)) {
                return bidNowMarked(ctx, kHeartLetter);
            }
        }
        if (noNewSuit) ctx.strain = longerRemainingSuit(ctx.callChosen);
        // With every suit named there is nothing to bid: the seat passes rather than make
        // no call at all.
        if (ctx.strain == kNoStrain) return passNow();
        return bidNowMarked(ctx, ctx.strain);
    }
    // e. Our long major; a good long suit over partner's four-level call; notrump with their
    // suit stopped; our long minor.
    const Suit theirSuit = theirLastBidStrainIndex();
    const bool longSuitIsTheirs = ctx.longSuit == theirSuit;
    if (isMajorLetter(ctx.longLetter) && !longSuitIsTheirs) {
        clearOurSideFlagB();
        return bidNowMarked(ctx, ctx.longLetter);
    }
    if (ctx.longSuit >= 1 && g.callLevel >= '4' && g.callBidder == partner &&
        ctx.longLength >= 6 && longSuitCard(ctx, 3) >= kTen && !longSuitIsTheirs) {
        return bidNowMarked(ctx, ctx.longLetter);
    }
    // Notrump with their suit stopped. The suit read is their side's last-bid record, which
    // can still hold their opening after a later bid in another suit (1c … 2h). Over
    // partner's four-level call the notrump is 4NT, a natural game (no ace ask is on record
    // for it, and partner does not answer it with his aces): there the suit they bid last
    // must be stopped too, or three small cards in their raised hearts bid it.
    if (checkTheirTransferOrBrozel(true) &&
        (g.callLevel < '4' || checkTheirTransferOrBrozel(false))) {
        return bidNowMarked(ctx, kNotrumpLetter);
    }
    if (isMinorLetter(ctx.longLetter) && !longSuitIsTheirs) {
        return bidNowMarked(ctx, ctx.longLetter);
    }
    if (ctx.strain != kNoStrain) return bidNowMarked(ctx, ctx.strain);
    // With no strain the slam and double rules take the call.
    return slamAndDoubleRules();
}

// C4 e: partner's suit or ours after partner's negative double and our rebid: the longer, or
// ours with one card fewer but at least as many high-card points.
char preferenceBetweenOurSuits(const FourthCallContext& ctx) {
    if (ctx.ourBidLength >= ctx.ourCallLength) return ctx.ourBid.strain;
    const char acting = sharedGlobal().actingLetter;
    if (ctx.ourBidLength + 1 >= ctx.ourCallLength &&
        seatSuitHcp(acting, strainIndex(ctx.ourBid.strain)) >=
            seatSuitHcp(acting, strainIndex(ctx.ourCall.strain))) {
        return ctx.ourBid.strain;
    }
    return ctx.ourCall.strain;
}

// C4: the other continuations of our conventional bids.
FourthCallRoute otherContinuations(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const char acting = g.actingLetter;

    // a. Partner's 1NT after their interference: our five-card suit, else pass.
    if (ctx.ourCallA.strain == kUnset && isCall(ctx.ourCall, '1', kNotrumpLetter) &&
        theirSeatMark() != kUnset) {
        if (ctx.longLength >= 5) return bidNowMarked(ctx, ctx.longLetter);
        return passNow();
    }
    // b. Their diamonds over our major opening: pass without slam values.
    if (g.callBidder == partner && isMajorLetter(ctx.ourTopSuit) && ourSeatMark() == acting &&
        g.callLevel <= '3' && ourSideFlagF() && ctx.theirBid.strain == kDiamondLetter &&
        theirHighestSuitBid() == kDiamondLetter && ctx.ourCall.strain != kNoStrain) {
        if (g.combinedPoints < 22 || ctx.ourCall.strain == kNotrumpLetter) return passNow();
        return bidNow(ctx, ctx.ourTopSuit);
    }
    // c. After our negative double and partner's hearts: four spades with a strong hand.
    if (g.bidderPoints <= 24 && ctx.ourCallA.bidder == 'D' && ctx.ourCallLength <= 3 &&
        !ourSideMadeJumpBid() && !partnerMadeJumpShift()) {
        const bool spades = ctx.theirStrain != kSpadeLetter && g.bidderPoints >= 19 &&
                            isMinorLetter(ctx.theirBid.strain) &&
                            ctx.ourCall.strain == kHeartLetter &&
                            g.workSuitLengths[kSpades] >= 4;
        if (spades) return bidNowMarked(ctx, kSpadeLetter);
        if (g.callBidder != partner) return passNow();
    }
    // d. A weak hand after our double leaves partner in our top suit.
    if (g.combinedPoints <= 8 && ctx.ourCall.strain == ctx.ourTopSuit &&
        g.continuationChar == acting && ctx.ourCallA.bidder == 'D' &&
        ctx.ourBid.bidder == partner) {
        return passNow();
    }
    // e. Preference between partner's two suits after our double.
    if (ctx.ourCallA.bidder == 'D' && ctx.ourBid.bidder == partner &&
        isStrainChar(ctx.ourBid.strain) && isStrainChar(ctx.ourCall.strain) &&
        ctx.ourBid.strain != ctx.ourCall.strain && g.auctionFlagE && g.callBidder == partner &&
        !ourSideMadeJumpBid() && !partnerMadeJumpShift()) {
        const char choice = preferenceBetweenOurSuits(ctx);
        raiseOurHighestSuitBid(choice);
        return bidNowMarked(ctx, choice);
    }
    // f. Slam in partner's major after partner's jump shift over their three-level raise of our
    // minor, with their suit stopped.
    if (theirHighBidUnmarked() && ctx.theirBid.strain == ctx.ourCallA.strain &&
        isMajorLetter(ctx.ourCall.strain) && ctx.theirBid.level == '3' && g.callLevel < '6' &&
        isMinorLetter(ctx.ourCallA.strain) && partnerMadeJumpShift() &&
        checkTheirTransferOrBrozel(true)) {
        raiseOurHighestSuitBid(ctx.ourCall.strain);
        return bidNow(ctx, '6', ctx.ourCall.strain);
    }
    // g. Their high major: the minor of the two-suiter when the other suit is longer than
    // partner's, else pass.
    if (ctx.ourCall.strain != kNotrumpLetter && ctx.theirBid.strain != ctx.ourCallA.strain &&
        theirHighBidUnmarked() && ctx.theirBid.level > '2' &&
        isMajorLetter(ctx.theirBid.strain)) {
        const Suit first = twoSuiterIndicesOverTheirBid(g.chosenSuit);
        if (suitLengthByLetter(strainChar(first)) > ctx.ourCallLength) {
            return bidNow(ctx, strainChar(g.chosenSuit));
        }
        return passNow();
    }
    // h. Partner's weak jump overcall over their minor after our double: our suit, forcing.
    if (ctx.theirBid.level == '1' && isMajorLetter(ctx.ourTopSuit) &&
        isMinorLetter(ctx.theirStrain) && !ctx.twoOverOne && ctx.ourCallA.bidder == 'D' &&
        isMinorLetter(theirHighestSuitBid()) && ourSeatMark() == partner &&
        partnerWeakJumpOvercall()) {
        if (g.alertConsultM) g.callAlertFlags[kAlertConsultManual] = 1;
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return bidNow(ctx, ctx.ourCallA.strain);
    }
    // Otherwise the slam and double rules take the call.
    return slamAndDoubleRules();
}

// A2: the level of our agreed suit over partner's five-level call: the cheapest when partner's
// strain is our short suit and the lower suits lack a first-round control; six with a fit,
// values and two aces after their bid of partner's first suit; seven over partner's 5NT after
// a jump shift, with the honours for it; else the cheapest.
char levelOverPartnersFiveLevelCall(const FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (firstShortSuitIs(ctx.ourCall.strain) && lowerSuitsLackFirstRoundControl()) return '1';
    // A blank call A is no suit of partner's that they bid: they must have bid a suit.
    if (isSuitLetter(ctx.theirBid.strain) && ctx.theirBid.strain == ctx.ourCallA.strain &&
        g.combinedPoints >= 17 && ctx.ourBid.strain == ctx.ourTopSuit &&
        ctx.ourCall.strain != kNotrumpLetter && ctx.ourCall.strain != ctx.ourBid.strain &&
        !theirSideBidFlag() && ctx.ourBidLength >= 5 && aceCount() >= 2) {
        return '6';
    }
    const char theirTop = theirHighestSuitBid();
    if (g.combinedPoints >= 19 && ctx.ourCall.strain == kNotrumpLetter &&
        ctx.ourTopSuit == ctx.ourCallA.strain && ctx.ourCallA.level == '4' &&
        partnerMadeJumpShift() && theirTop != kNoStrain &&
        workRank(strainIndex(theirTop), 2) == kKing && aceCount() >= 2 &&
        holdsAgreedSuitQueen() && holdsKingInOurHighestSuit()) {
        return '7';
    }
    return '1';
}

// Group C: our side's bid-rule mark set (a conventional bid of ours), partner not a doubler.
FourthCallRoute conventionalContinuations(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // C1. Partner's double: back to our long suit as a passed hand over their doubled
    // three-level contract.
    if (ctx.ourCall.bidder == 'D') {
        if (contractDoubled() && ctx.ourCall.level == '3' && theirSeatMark() != kUnset &&
            isPassedHand() && ctx.ourBidLength >= 4) {
            raiseOurHighestSuitBid(ctx.ourBid.strain);
            return bidNowMarked(ctx, ctx.ourBid.strain);
        }
        // Otherwise the continuations with doubles take the call.
        return doublesContinuation();
    }
    // C2. Their three-level call after their saved call at three: the continuations with
    // doubles take the call.
    if (theirSavedCallD(static_cast<std::int32_t>(kCallLevel)) == '3' &&
        theirSeatMark() != kUnset && g.callLevel == '3') {
        return doublesContinuation();
    }
    // C3. The game-forcing branch when they bid partner's conventional suit.
    if (ctx.ourTopSuit == kNoStrain && g.levelAdvanced &&
        ctx.ourCallD.strain == ctx.theirBid.strain && ctx.gameForcing) {
        return gameForcingContinuation(ctx);
    }
    // C4. The other continuations.
    return otherContinuations(ctx);
}

}  // namespace

FourthCallRoute strongTwoAndAceReplyGroup(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();

    if (!ctx.callChosen) {
        // S1. The continuation of our strong auction, when we did not open a strong club (or a
        // Benjamin diamond).
        if (theirSideFlagFBit() && ctx.ourBid.strain != kClubLetter &&
            !(ourConvention("myBenjF") && ctx.ourBid.strain == kDiamondLetter)) {
            const FourthCallRoute route = strongTwoContinuation(ctx);
            if (route != FourthCallRoute::NextGroup) return route;
        } else if (theirSideFlagFBit() && isOurStrongTwoBid()) {
            // S2. After our strong two.
            const FourthCallRoute route = afterOurStrongTwo(ctx);
            if (route != FourthCallRoute::NextGroup) return route;
        }
    }

    // S3. The stage is marked for a retry, whatever has been chosen.
    g.stageRetryMark = 1;
    if (ctx.callChosen) return FourthCallRoute::NextGroup;

    // Group C. Our side's conventional bid, partner not doubling and no splinter noted for
    // either of us: its continuations.
    if (g.auctionLetters[3] != partner && g.auctionLetters[3] != g.actingLetter &&
        ourSideBidFlag() && !partnerHasDoubled()) {
        return conventionalContinuations(ctx);
    }

    // A1. Partner's ace ask (Blackwood 4NT, or Gerber 4C over our non-club bid) is answered
    // by the ace replies (replyToPartnersAceAsk); the five-level rule is then skipped. Either
    // ask only while partner is on record as the Blackwood asker: his 4C so noted is the
    // user's Gerber ask while Blackwood is played. His 4C on record as the Gerber asker's is
    // answered before this group, by the convention rules (R1); a 4C of his with no asker on
    // record (a cue bid, a rebid of clubs) is no ask.
    const bool partnerAskedForAces =
        blackwoodAsker() == partner &&
        ((ourConvention("myBlackWoodF") && ctx.ourCall.bidder != 'D' &&
          isCall(ctx.ourCall, '4', kNotrumpLetter)) ||
         (ourConvention("myGerberF") && isCall(ctx.ourCall, '4', kClubLetter) &&
          ctx.ourBid.strain != kClubLetter));
    if (partnerAskedForAces) {
        replyToPartnersAceAsk(ctx.callChosen);
        if (ctx.callChosen) return FourthCallRoute::Ended;
    }

    // A2. Partner's five-level call in another strain with our suit agreed: our suit, at the
    // cheapest level, or at slam with the controls for it.
    if (!partnerAskedForAces && !ctx.cueBidMade && ctx.ourTopSuit != kNoStrain &&
        g.levelAdvanced && ctx.ourCall.level == '5' && !partnerHasDoubled() &&
        ctx.ourCall.strain != ctx.ourTopSuit) {
        return bidNow(ctx, levelOverPartnersFiveLevelCall(ctx), ctx.ourTopSuit);
    }

    // A3. Blackwood with a suit agreed, slam values, and no unsafe holding.
    if (g.levelAdvanced && ourConvention("myBlackWoodF") && ctx.ourTopSuit != kNoStrain &&
        ctx.ourCall.level <= '4' && g.callLevel <= '4' && g.combinedPoints >= 20 &&
        ourSeatMark() == kUnset &&
        (ctx.theirBid.level > '2' || (eitherOpponentMadeJumpShift() && ctx.ourBid.level == '1')) &&
        !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.callChosen, ctx.strain);
        if (ctx.callChosen) return bidNow(ctx, ctx.strain);
    }
    return FourthCallRoute::NextGroup;
}
