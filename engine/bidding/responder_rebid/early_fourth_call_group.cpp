// The first of the fourth call's own rule groups: slam with a solid seven-card suit, the long
// suit after partner's weak jump overcall, and the auctions in which a double or redouble
// stands. The first rule that decides ends the group.
#include <cstddef>

#include "engine/bidding/framework/double_decisions.h"
#include "engine/bidding/responder_rebid/fourth_call_early_groups.h"
#include "engine/bidding/responder_rebid/fourth_call_endings.h"
#include "engine/bidding/responder_rebid/fourth_call_group_terms.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/slam/slam_conversation.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

// Partner's double of the contract is the last call, and it stands.
bool partnerDoubledTheContract(const FourthCallContext& ctx) {
    return ctx.ourCall.bidder == 'D' && partnerHasDoubled() && contractDoubled();
}

// R4: partner's weak jump overcall, which we have not raised.
FourthCallRoute afterWeakJumpOvercall(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // a. Short in partner's suit, which the opponents have bid: leave it.
    if (ctx.ourCallLength <= 4 && ctx.ourCallA.strain == ctx.theirStrain) {
        ctx.wantPass();
        return FourthCallRoute::NextGroup;
    }
    // b. A fit: raise with values, else pass.
    if (ctx.ourCallLength >= 2) {
        if (g.combinedPoints >= 19) {
            raiseOurHighestSuitBid(ctx.ourCall.strain);
            return bidNow(ctx, '1', ctx.ourCall.strain);
        }
        ctx.wantPass();
        return FourthCallRoute::NextGroup;
    }
    // c. A misfit: our own six-card suit headed by the jack third or better, else pass.
    if (ctx.longLength >= 6 && longSuitCard(ctx, 3) >= kJack) {
        return bidNow(ctx, '1', ctx.longLetter);
    }
    ctx.wantPass();
    return FourthCallRoute::NextGroup;
}

// R8: partner's four-level call over our minor opening.
FourthCallRoute afterFourLevelOverOurMinor(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // a. An eight-card suit is bid whatever partner has shown.
    if (ctx.longLength >= 8) return bidNow(ctx, '1', ctx.longLetter);
    // b. Back to our minor when it is longer than partner's suit.
    if (ctx.ourBidLength > ctx.ourCallLength && g.callLevel <= '4' && !partnerHasDoubled()) {
        raiseOurHighestSuitBid(ctx.ourBid.strain);
        return bidNowMarked(ctx, '1', ctx.ourBid.strain);
    }
    // c. A long suit of ten tricks' worth over partner's cue of their suit.
    if (g.auctionLetterPair[1] == kNoStrain && g.auctionLetterPair[2] == kNoStrain &&
        ctx.ourCall.strain == ctx.theirStrain && ctx.longLength >= 7 &&
        ctx.longLength + playingTricksLongSuit() >= 10 && !ctx.cueBidMade) {
        return bidNowMarked(ctx, '1', ctx.longLetter);
    }
    // d. Otherwise partner's call stands.
    ctx.wantPass();
    return FourthCallRoute::NextGroup;
}

}  // namespace

FourthCallRoute earlyFourthCallGroup(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ctx.callChosen) return FourthCallRoute::NextGroup;
    const char partner = partnerLetter();
    const bool anySeatMarkIsPartner = ourSeatMark() == partner;

    // R1. Slam in a solid seven-card suit (headed by A-K-Q-J) with shortness: seven with all
    // four aces between us, else six.
    if (ctx.ourBid.level == '1' && ctx.sevenSuit != '0' && g.combinedPoints >= 21 &&
        ctx.ourTopSuit == kNoStrain && (g.ewSlamAskState == '0' || g.nsSlamAskState == '0') &&
        isShortHand() && workRank(longestSuit(), 4) == kJack) {
        const bool allAces = countTopHonoursOfRank(kAce) + ctx.sideAces == 4;
        endSlamConversationWithOurContract();
        ctx.callChosen = 1;
        return bidNow(ctx, allAces ? '7' : '6', ctx.sevenSuit);
    }

    // R2. A slam conversation in progress: the slam-ask dispatch makes the call, kept as saved
    // call E. When it makes none (a decision the conversation does not reach), the rules go on,
    // so that the turn still gets its one call (a pass here would pass partner's ace answer).
    if (ourSlamAskState() != kUnset) {
        const std::size_t callsBefore = g.auctionHistory.size();
        dispatchSlamAskState(ctx.callChosen);
        if (g.auctionHistory.size() != callsBefore) {
            ctx.callChosen = 1;
            saveCallE();
            return FourthCallRoute::Ended;
        }
        ctx.callChosen = 0;
    }

    // R3. Game in our top suit after their double, with values for it.
    if (g.levelAdvanced && ctx.ourTopSuit != kNoStrain && ctx.ourTopSuit != ctx.ourBid.strain &&
        theirDoubleStanding() &&
        g.combinedPoints >= (isMinorLetter(ctx.ourTopSuit) ? 16 : 13) && g.callLevel <= '3' &&
        (!contractDoubled() || !anOpponentHasDoubled())) {
        return bidNow(ctx, isMinorLetter(ctx.ourTopSuit) ? '5' : '4', ctx.ourTopSuit);
    }

    // R4. After partner's weak jump overcall in a new suit of partner's.
    if (partnerWeakJumpOvercall() && anySeatMarkIsPartner &&
        ctx.ourCall.strain != ctx.ourCallA.strain && ctx.ourTopSuit == kNoStrain &&
        g.bidderPoints >= 9 && !isGameContract()) {
        return afterWeakJumpOvercall(ctx);
    }

    // R5. Slam after our jump shift, with shortness in their suit and two aces.
    if (g.combinedPoints >= 18 && madeJumpShift() && ctx.ourCall.strain == ctx.ourBid.strain &&
        ctx.ourBid.level == '2' && !theirSideFlagFBit() && g.levelAdvanced &&
        !partnerWeakJumpOvercall() && anySeatMarkIsPartner && ctx.ourTopSuit == kNoStrain &&
        g.bidderPoints >= 9 && ctx.longLength >= 6 && !isGameContract() &&
        longSuitCard(ctx, 3) >= kJack && !partnerDoubledTheContract(ctx) && isShortHand() &&
        firstShortSuitIs(ctx.theirBid.strain) && aceCount() >= 2) {
        raiseOurHighestSuitBid(ctx.ourCall.strain);
        return bidNow(ctx, '6', ctx.ourCall.strain);
    }

    // R6. A good six-card suit of our own, unless a long minor would hide support for
    // partner's major.
    if (g.levelAdvanced && !partnerWeakJumpOvercall() && anySeatMarkIsPartner &&
        ctx.ourTopSuit == kNoStrain && g.bidderPoints >= 9 && ctx.longLength >= 6 &&
        !isGameContract() && longSuitCard(ctx, 3) >= kJack && !partnerDoubledTheContract(ctx) &&
        !(isMinorLetter(ctx.longLetter) && ctx.longLength <= 7 &&
          isMajorLetter(ctx.ourCall.strain) && ctx.ourCallLength >= 3)) {
        return bidNow(ctx, '1', ctx.longLetter);
    }

    // R7. Back to our top suit after their double, when it is longer than partner's.
    if (ctx.ourBidLength > ctx.ourCallLength && ctx.ourTopSuit != kNoStrain &&
        ctx.ourTopSuit != ctx.ourCall.strain && theirDoubleStanding() &&
        (!ourSideFlagB() || isGameContract()) && (!ctx.gameForcing || isGameContract())) {
        return bidNow(ctx, '1', ctx.ourTopSuit);
    }

    // R8. After partner's four-level call over our minor.
    if (ctx.ourTopSuit == kNoStrain && ctx.ourCall.level == '4' && ctx.ourBid.level == '1' &&
        isMinorLetter(ctx.ourBid.strain) && isMajorLetter(ctx.ourCallD.strain) &&
        ctx.theirBid.level <= '2' &&
        (ctx.theirCallA.level < '3' || ctx.theirCallA.bidder == 'D')) {
        return afterFourLevelOverOurMinor(ctx);
    }

    // R9. Our long suit, which is our top suit, after their redouble.
    if (!partnerIsDoubler() && g.doubleCallMark && g.combinedPoints >= 10 &&
        ctx.ourTopSuit != kNoStrain && g.callLevel <= '2' && ctx.longLength >= 6 &&
        ourHighestSuitBidIndex() == ctx.longSuit) {
        return bidNow(ctx, '1', ctx.longLetter);
    }

    // R10. Our major again over their doubled contract, with three cards and values.
    if (ourSeatMark() == kUnset && ctx.ourTopSuit == kNoStrain &&
        ctx.ourCallA.bidder == g.actingLetter && ctx.ourCall.bidder == ctx.ourBid.bidder &&
        !partnerIsDoubler() && g.doubleStateMark && !isGameContract() &&
        ctx.ourCall.strain != ctx.theirBid.strain && ctx.ourCall.strain != kNotrumpLetter &&
        contractDoubled() && ctx.ourBid.strain > g.callStrain &&
        ctx.ourBid.strain > kDiamondLetter && ctx.ourBidLength >= 3 && g.combinedPoints >= 13 &&
        !ourConvention("myACOLF")) {
        raiseOurHighestSuitBid(ctx.ourBid.strain);
        return bidNow(ctx, ctx.ourBid.strain);
    }

    // R11. Our suit again at the cheapest level over their redouble.
    if (ourSeatMark() == kUnset && ctx.ourCallA.bidder == g.actingLetter &&
        ctx.ourCall.bidder == ctx.ourBid.bidder && g.callLevel <= '2' &&
        ctx.ourBidLength >= 4 && g.combinedPoints >= 9 &&
        (ctx.ourBid.strain != kClubLetter || ourConvention("myACOLF")) && g.userCallMeaningA &&
        contractDoubled() && !partnerIsDoubler() && g.doubleCallMark && !ctx.gameForcing &&
        !ourSideFlagB() && ctx.ourCall.strain != ctx.theirBid.strain) {
        raiseOurHighestSuitBid(ctx.ourBid.strain);
        return bidNowMarked(ctx, '1', ctx.ourBid.strain);
    }

    // R12. Pass over their double: the double is partner's to answer, unless we are the ones
    // to rescue partner's doubled notrump.
    if (theirDoubleStanding() && (!ourSideFlagB() || isGameContract()) &&
        ctx.ourCall.strain != ctx.theirBid.strain && (!ctx.gameForcing || isGameContract()) &&
        !(contractDoubled() && !partnerIsDoubler() && g.doubleCallMark && !ctx.gameForcing &&
          !ourSideFlagB() && ctx.ourCall.strain == kNotrumpLetter)) {
        ctx.wantPass();
        return FourthCallRoute::NextGroup;
    }

    // R13. A long suit headed by the ace after partner's double, in a two-over-one auction.
    if ((g.callLevel < '5' || (g.callLevel == '5' && g.callStrain < ctx.longLetter)) &&
        partnerIsDoubler() && g.doubleCallMark && g.doubleStateMark && ctx.twoOverOne &&
        aceCount() <= 1 && ctx.longLength >= 7 && longSuitCard(ctx, 1) == kAce &&
        longSuitCard(ctx, 2) >= kJack) {
        return bidNow(ctx, '1', ctx.longLetter);
    }

    // R14. Our six-card top suit over their doubled five-level bid, short in their suit.
    const Suit topSuit = ourHighestSuitBidIndex();
    if (partnerIsDoubler() && partnerHasDoubled() && g.callLevel == '5' && contractDoubled() &&
        g.callStrain < ctx.ourTopSuit && topSuit >= kSpades && topSuit <= kDiamonds &&
        g.workSuitLengths[topSuit] >= 6 && firstShortSuitIs(ctx.theirStrain)) {
        return bidNow(ctx, '1', ctx.ourTopSuit);
    }

    // R15. Slam in an eight-card suit after partner's double, with two aces and two short
    // suits, one of them theirs.
    if (partnerIsDoubler() && partnerHasDoubled() && g.combinedPoints >= 22 &&
        ctx.longLength >= 8 && longSuitCard(ctx, 2) == kKing && aceCount() >= 2 &&
        firstShortSuitIs(ctx.theirStrain) &&
        (hasTwoVoids() || hasTwoOrMoreSingletons() || (hasVoid() && hasSingleton()))) {
        return bidNow(ctx, '6', ctx.longLetter);
    }

    // R16. Our suit with a void in theirs after partner's double.
    const bool doubleOrRedouble = g.doubleCallMark || g.redoubleCallMark;
    if (g.combinedPoints >= 16 &&
        (ctx.ourBidLength >= 4 ||
         (ctx.ourBidLength == 3 && isMajorLetter(ctx.ourBid.strain) &&
          !ourConvention("myACOLF") && workRank(strainIndex(ctx.ourBid.strain), 1) == kAce)) &&
        partnerIsDoubler() && doubleOrRedouble && g.doubleStateMark && g.callLevel <= '4' &&
        suitWithLength(0) == ctx.theirBid.strain) {
        raiseOurHighestSuitBid(ctx.ourBid.strain);
        return bidNow(ctx, ctx.ourBid.strain);
    }

    // R17. Otherwise partner's double stands.
    if (partnerIsDoubler() && doubleOrRedouble && g.doubleStateMark) {
        ctx.wantPass();
        return FourthCallRoute::NextGroup;
    }

    // R18. Their double: double or redouble for penalties when the tricks are there (the
    // double is made there and then), unless partner's contract in their strain stands doubled.
    const bool partnersContractDoubled =
        contractDoubled() && ctx.ourCall.strain == ctx.theirStrain &&
        g.doubledContract[kCallLetter] == partner && g.doubledContract[kCallLevel] == g.callLevel &&
        g.doubledContract[kCallStrain] == g.callStrain;
    if (doubleOrRedouble && g.doublerLetter != g.actingLetter && g.doubleStateMark &&
        !partnersContractDoubled) {
        std::int32_t mode = 0;
        const std::size_t callsBefore = g.auctionHistory.size();
        decidePenaltyDoubleByTricks(mode, ctx.callChosen);
        // The double or redouble made here is the turn's call: the later steps, which would
        // make the chosen call a second time, do not run.
        if (g.auctionHistory.size() != callsBefore) {
            saveCallE();
            return FourthCallRoute::Ended;
        }
    }
    return FourthCallRoute::NextGroup;
}
