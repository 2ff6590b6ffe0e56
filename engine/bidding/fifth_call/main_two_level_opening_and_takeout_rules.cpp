// The fifth call's main rules, rules 53 to 74: auctions in which our side opened at the two
// level (weak twos, with Benjamin's 2D kept apart, and strong twos), the strong take-out
// sequence and the fourth suit, and the continuations after our two-over-one response.
#include <cstddef>
#include <cstdint>

#include "engine/bidding/fifth_call/fifth_call_main_context.h"
#include "engine/bidding/fifth_call/fifth_call_main_terms.h"
#include "engine/bidding/fifth_call/fifth_call_shared_tests.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/strong_two_entry.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/bidding/slam/slam_conversation.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/strong_opening.h"

namespace {

// Rules 53 to 58 after our weak two: raises, the ace ask and notrump. The Benjamin guard keeps
// a Benjamin 2D out of them.
void afterOurWeakTwo(FifthCallMainContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    // Rule 53 Three cards of partner's new major: raised, settled.
    if (ctx.savedAStrain != ctx.lastCallStrain && ctx.lastCallStrain >= kHeartLetter &&
        ctx.lastCallSeat == partner && ctx.lastCallLength >= 3 && g.combinedPoints >= 9 &&
        !isGameContract()) {
        ctx.bid('1', ctx.lastCallStrain, true);
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        return;
    }
    // Rule 54 Partner's 3NT over our weak major headed by the jack third: our major, or with
    // slam values the major agreed and 4NT.
    if (ctx.savedAStrain == ctx.lastCallStrain && ctx.lastBidStrain >= kHeartLetter &&
        ctx.lastCallSeat == partner && cardOf(ctx.lastBidStrain, 3) >= kJack &&
        g.combinedPoints >= 9 && ctx.lastCallLevel == '3' && ctx.lastCallStrain == kNotrumpLetter) {
        if (g.combinedPoints < 16 || slamAskUnsafe()) {
            ctx.bid('1', ctx.lastBidStrain, true);
        } else {
            raiseOurHighestSuitBid(ctx.lastBidStrain);
            ctx.askForAces(true);
        }
        return;
    }
    // Rule 55 Uncontested, after partner's notrump, short in his suit: his higher suit, our
    // major, or notrump below 3NT.
    if (ctx.theirBidLevel == kUnset && ctx.highSuit == kNoStrain &&
        ctx.savedAStrain == kNotrumpLetter && ctx.lastCallLength <= 2) {
        g.newBidLevel = '1';
        if (ctx.lastBidStrain < ctx.lastCallStrain && ctx.lastCallStrain != kNotrumpLetter &&
            ctx.savedALevel == '2') {
            if (ctx.lastCallLength < 2 || g.combinedPoints < 10) {
                ctx.pass();
            } else {
                ctx.raiseAndBid('1', ctx.lastCallStrain, true);
            }
        } else if (ctx.lastBidStrain >= kHeartLetter) {
            ctx.bid('1', ctx.lastBidStrain, true);
        } else if (g.callLevel > '3' ||
                   (ctx.lastCallLevel == '3' && ctx.lastCallStrain == kNotrumpLetter)) {
            ctx.pass();
        } else {
            ctx.bid('1', kNotrumpLetter, true);
        }
        return;
    }
    const bool partnerNewSuitAfterTwoNotrump =
        g.callLevel <= '4' && ctx.lastCallStrain != ctx.highSuit &&
        savedAIs(ctx, '2', kNotrumpLetter) && ctx.savedDStrain != ctx.highSuit &&
        ctx.savedDStrain != ctx.lastCallStrain;
    // Rule 56 Our major after 2NT with the values and the aces: 4NT.
    const std::int32_t aces = aceCount();
    if (partnerNewSuitAfterTwoNotrump && isMajorLetter(ctx.highSuit) &&
        ctx.theirBidSeat == kUnset &&
        (g.combinedPoints >= 16 || (g.combinedPoints >= 12 && (hasVoid() || hasSingleton()))) &&
        (aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit()))) {
        ctx.askForAces(true);
        return;
    }
    // Rule 57 Otherwise our suit: five diamonds with 12 points, else the cheapest bid.
    if (partnerNewSuitAfterTwoNotrump && ctx.highSuit != kNoStrain) {
        if (ctx.highSuit == kDiamondLetter && g.combinedPoints >= 12) {
            ctx.bid('5', kDiamondLetter, true);
        } else {
            ctx.bid('1', ctx.highSuit, true);
        }
        return;
    }
    // Rule 58 Partner's minor after our 2NT, as long as his major: the major at the held level.
    if (ctx.lastCallStrain != ctx.savedAStrain && ctx.highSuit == kNoStrain &&
        ctx.savedDLevel == '2' && ctx.savedDStrain == kNotrumpLetter &&
        isMajorLetter(ctx.savedAStrain) && ctx.lastCallStrain < kHeartLetter &&
        ctx.lastCallLength == ctx.savedALength && g.callBidder == partner) {
        ctx.raiseAndBidAtHeldLevel(ctx.savedAStrain, true);
    }
}

// Rules 53 to 60: our side opened with a weak two (not in clubs).
void weakTwoOpenings(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!theirSideFlagFBit() || !ourConvention("myTwoWeakBidF") ||
        ctx.lastBidStrain == kClubLetter) {
        return;
    }
    const bool benjaminGuard = !ourConvention("myBenjF") || ctx.lastBidStrain != kDiamondLetter;
    // Partner, on record as the 4NT asker (rule 60's asker), made the ask his last call: the
    // aces are shown by the Blackwood steps. Rule 55 would take the 4NT for partner's natural
    // notrump over our weak two and pass it above 3NT: an ask left in. Benjamin's strong 2D
    // keeps the slam conversation's own answer below.
    if (benjaminGuard && ourConvention("myBlackWoodF") && blackwoodAsker() == partnerLetter() &&
        ctx.lastCallLevel == '4' && ctx.lastCallStrain == kNotrumpLetter) {
        char answer = kNoStrain;
        blackwoodReply(answer);
        makeAceReplyCall(answer);
        ctx.decided = 1;
        ctx.ended = 1;
        return;
    }
    if (benjaminGuard) {
        afterOurWeakTwo(ctx);
        if (ctx.ended) return;
    }
    // Rule 59 Our weak 2D, uncontested, our strong-bid mark and no 4NT asked: notrump at the
    // held level.
    if (ctx.theirBidLevel == kUnset && !isOurStrongTwoBid() &&
        ctx.lastBidStrain == kDiamondLetter && ctx.savedALength <= 3 && ctx.lastCallLength <= 2 &&
        g.auctionLetterPair[2] == kNoStrain && ctx.savedAStrain != ctx.lastCallStrain &&
        g.callLevel <= '3' && ctx.highSuit == kNoStrain && ourSideFlagB() && !hasVoid()) {
        ctx.bidAtHeldLevel(kNotrumpLetter, true);
        return;
    }
    // Rule 60 Nobody of our side has asked with 4NT: pass. But partner's new suit below game
    // that names our side's fourth suit is forcing: game is bid instead.
    const char asker = g.auctionLetterPair[2];
    if (benjaminGuard && asker != g.actingLetter && asker != partnerLetter()) {
        if (ctx.theirBidLevel == kUnset && partnersFourthSuitBelowGame()) {
            const char game = gameOverPartnersFourthSuit();
            if (isSuitLetter(game) || game == kNotrumpLetter) {
                if (isSuitLetter(game)) raiseOurHighestSuitBid(game);
                ctx.bid(isMajorLetter(game) ? '4' : game == kNotrumpLetter ? '3' : '5', game, true);
                return;
            }
        }
        ctx.pass();
    }
}

// Rule 61's long suit after partner doubled their bid over his 3NT: seven cards, the current
// bid below five of it.
bool longSuitOverPartnersDouble(const FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return ctx.lastBidSeat == partnerLetter() && ctx.savedDLevel == '3' &&
           ctx.savedDStrain == kNotrumpLetter && ctx.savedASeat == kUnset &&
           g.callBidder == kDoubledMark && partnerHasDoubled() && ctx.longLength >= 7 &&
           (g.callLevel < '5' || (g.callLevel == '5' && g.callStrain < ctx.longSuitLetter));
}

// Rule 61's slam values over their bid: our last bid was ours, 26 combined points, an opponent
// made the current bid below six of our suit.
bool ourSuitOverTheirBid(const FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool opponentsBid = seatNumber(g.callBidder) != 0 && g.callBidder != partnerLetter() &&
                              g.callBidder != g.actingLetter;
    return ctx.lastBidSeat == g.actingLetter && ctx.highSuit != kNoStrain &&
           g.combinedPoints >= 26 && ctx.savedASeat == kUnset && opponentsBid &&
           (g.callLevel <= '5' || (g.callLevel == '6' && g.callStrain < ctx.highSuit));
}

// The slam conversation's step makes the turn's call and the rule set ends; when the step
// leaves the contract to stand without a call, the seat passes, so the turn holds one call.
void slamStepMakesTheCall(FifthCallMainContext& ctx) {
    slamConversationTakesTheTurn(0, ctx.decided);
    ctx.ended = 1;
}

// Rule 61: our strong two (2C, or Benjamin's 2D) among weak twos. A slam conversation under way
// goes to the conversation's step, which makes the call. Otherwise the rule settles the call:
// a pass over our own last call,
// our long suit over partner's double, the answer to partner's Gerber, a pass over partner's
// double, our suit over their bid with slam values, else the strong-two continuation rules.
void ourStrongTwoAmongWeakTwos(FifthCallMainContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!theirSideFlagFBit() || !ourConvention("myTwoWeakBidF") || !isOurStrongTwoBid()) {
        return;
    }
    // Rule 61 The slam conversation under way: its step makes the call.
    if (ourSlamAskState() != kUnset) {
        slamStepMakesTheCall(ctx);
        ctx.decided = 1;
        return;
    }
    // Rule 61 Our last call is the one of our last bid: pass. But partner's bid below game
    // stands in the auction our strong opening forces to game: a game instead.
    if (ctx.lastCallSeat == ctx.lastBidSeat) {
        if (const auto forced = gameTheStrongOpeningForces()) {
            ctx.bid(forced->level, forced->strain, true);
            return;
        }
        ctx.pass();
        return;
    }
    // Rule 61 Partner doubled their bid over his 3NT: our seven-card suit.
    if (longSuitOverPartnersDouble(ctx)) {
        ctx.bid('1', ctx.longSuitLetter, true);
        return;
    }
    // Rule 61 Partner's 4C ask after his notrump: the answer, a pass when it names nothing.
    if (g.auctionLetterPair[1] == partnerLetter() && ctx.savedDStrain == kNotrumpLetter &&
        ctx.lastCallLevel == '4' && ctx.lastCallStrain == kClubLetter) {
        blackwoodReply(ctx.strain);
        makeAceReplyCall(ctx.strain);
        ctx.decided = 1;
        ctx.handedOver();
        return;
    }
    // Rule 61 Partner's strong or waiting call doubled and partner's double standing: pass.
    if (ctx.lastCallSeat == kDoubledMark && g.callBidder == kDoubledMark && partnerBidMeaning() &&
        partnerHasDoubled()) {
        ctx.pass();
        return;
    }
    // Rule 61 Slam values over their bid: our suit.
    if (ourSuitOverTheirBid(ctx)) {
        ctx.bid('1', ctx.highSuit, true);
        return;
    }
    // Rule 61 Otherwise the strong-two continuation rules, the call settled. When they find
    // no call to make, the rule has not fired: the main rules go on, so the turn still ends
    // with a call.
    const std::size_t callsBefore = sharedGlobal().auctionHistory.size();
    strongTwoContinuationRules();
    if (sharedGlobal().auctionHistory.size() == callsBefore) return;
    ctx.decided = 1;
    ctx.handedOver();
}

// Rules 62 and 63: strong twos, partner's notrump over our two-level suit.
void strongTwoWithLongSuit(FifthCallMainContext& ctx) {
    if (!ourConvention("myTwoStrongBidF") || ctx.longLength < 6 || ctx.lastBidLevel != '2' ||
        ctx.lastCallStrain != kNotrumpLetter) {
        return;
    }
    // Rule 62 Saved call A a minor or no strain: six of our long suit.
    if (ctx.savedAStrain == kNoStrain || ctx.savedAStrain == kClubLetter ||
        ctx.savedAStrain == kDiamondLetter) {
        ctx.bid('6', ctx.longSuitLetter, true);
        return;
    }
    // Rule 63 Partner's jump shift and our unequal two-suiter: the suit its pattern picks. A
    // pattern that picks no suit leaves nothing to bid, and the rule does not settle the call.
    if (partnerMadeJumpShift() && twoSuiterBidSuit() != '0') {
        const char suit = chooseSuitByPattern();
        if (suit != kNoStrain) ctx.bid('1', suit, true);
    }
}

// Rule 64's raise: Advanced, a five-card suit headed by the queen or less, a fit for partner's
// major.
bool raisePartnersMajorAfterTakeout(const FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t fit = ctx.lastCallLength;
    return g.levelAdvanced && g.callLevel <= '3' && ctx.longLength == 5 &&
           cardOf(ctx.longSuitLetter, 1) <= kQueen && g.bidderPoints <= 24 &&
           ctx.lastBidStrain <= kDiamondLetter && ctx.lastCallStrain >= kHeartLetter &&
           (fit >= 3 || (fit == 2 && cardOf(ctx.lastCallStrain, 2) >= kJack));
}

// Rules 64 to 67: strong take-out sequences and the fourth suit.
void takeoutSequences(FifthCallMainContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool takeout = ourStrongOpeningMark() != 0;
    // Rule 64 Strong twos, partner's 2NT after our take-out: his major raised, our suit again,
    // or 1NT with 25 points.
    if (ourConvention("myTwoStrongBidF") && g.bidderPoints <= 31 && takeout &&
        savedAIs(ctx, '2', kNotrumpLetter) && ctx.lastCallStrain != kNotrumpLetter) {
        g.newBidLevel = '1';
        if (raisePartnersMajorAfterTakeout(ctx)) {
            ctx.raiseAndBid('1', ctx.lastCallStrain, true);
        } else if (g.callLevel > '3' || g.bidderPoints < 25) {
            ctx.bid('1', ctx.lastBidStrain, true);
        } else {
            ctx.bid('1', kNotrumpLetter, true);
        }
        return;
    }
    // Rule 65 21 points after partner's notrump, uncontested: 4NT (after our take-out, with a
    // long suit of ours, three aces and shortness, that suit agreed first).
    const bool takeoutOverNotrump = takeout && ctx.lastCallStrain == kNotrumpLetter &&
                                    lengthInOurLastBidSuit() >= 6 && aceCount() >= 3 &&
                                    (hasVoid() || hasSingleton());
    if ((!takeout || takeoutOverNotrump) && g.callLevel <= '4' && g.bidderPoints >= 21 &&
        ctx.savedAStrain == kNotrumpLetter && ctx.savedALevel >= '2' &&
        ctx.theirBidStrain == kUnset && !slamAskUnsafe()) {
        if (takeoutOverNotrump) raiseOurHighestSuitBid(ctx.lastBidStrain);
        ctx.askForAces(true);
        return;
    }
    // Rule 66 After our take-out, the slam conversation under way: its step makes the call.
    if (takeout && ourSlamAskState() != kUnset) {
        slamStepMakesTheCall(ctx);
        return;
    }
    // Rule 67 Advanced, after our jump and two-over-one, a fourth suit to name: the fourth
    // suit forcing.
    if (g.levelAdvanced && ourSideMadeJumpBid() && ctx.savedAStrain <= kDiamondLetter &&
        g.bidderPoints >= 19 && unbidFourthSuit(true) != kNoStrain && ctx.highSuit == kNoStrain &&
        !ctx.cueBidMade && ctx.lastCallLength <= 1 && ctx.twoOverOne) {
        ctx.bid('1', unbidFourthSuit(false), true);
        setOurSideFlagB();
        g.auctionCharD = g.actingLetter;
        g.callAlertFlags[kAlertFourthSuitForcing] = 1;
    }
}

// Rule 73's suit: a strictly longest major with the queen third, or an equal two-suiter topped
// by a major with the queen third in our last-bid suit.
bool goodSuitOfOurOwn(const FifthCallMainContext& ctx) {
    return (isMajorLetter(ctx.longSuitLetter) && cardOf(ctx.longSuitLetter, 3) == kQueen) ||
           (equalTwoSuiterTopSuit() >= kHeartLetter && cardOf(ctx.lastBidStrain, 3) == kQueen);
}

// Rules 68 to 74: after our two-over-one response.
void twoOverOneSequences(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // Rule 68 Our spades, partner's hearts again at the three level: hearts raised.
    if (ctx.twoOverOne && ctx.lastCallLevel == '3' && !isGameContract() && g.combinedPoints >= 16 &&
        ctx.highSuit == kNoStrain && ctx.lastBidStrain == kSpadeLetter &&
        ctx.savedAStrain == kHeartLetter && ctx.lastCallStrain == kHeartLetter &&
        ctx.lastCallLength >= 2) {
        ctx.raiseAndBid('1', kHeartLetter, true);
        return;
    }
    // Rule 69 Partner's majors, an equal two-suiter of ours in our minor: saved call D's
    // strain.
    if (ctx.savedAStrain >= kHeartLetter && ctx.savedDStrain >= kHeartLetter && !isGameContract() &&
        equalTwoSuiterTopSuit() != '0' && noJumps(ctx) && g.combinedPoints >= 19 &&
        partnerInOurMinor(ctx) && ctx.lastBidStrain <= kDiamondLetter) {
        ctx.bid('1', ctx.savedDStrain, true);
        return;
    }
    const bool ourMinorAfterNewSuit =
        g.callLevel <= '3' && g.userCallMeaningA && partnerInOurMinor(ctx);
    // Rule 70 Five-four and a minimum: pass.
    if (ourMinorAfterNewSuit && g.bidderPoints < 19 && isFiveFour() != 0) {
        ctx.pass();
        return;
    }
    // Rule 71 19 points and at most four of our minor: the better unbid suit. When that rule
    // finds no suit to bid, the rule has not fired and the main rules go on (the rule set
    // once ended there, and the turn with no call).
    if (ourMinorAfterNewSuit && g.bidderPoints >= 19 && ctx.lastCallLength <= 4) {
        const std::size_t callsBefore = g.auctionHistory.size();
        unbidSuitByTopCardRule();
        if (g.auctionHistory.size() != callsBefore) {
            ctx.handedOver();
            return;
        }
    }
    // Rule 72 Partner raises our minor below game, a minimum: pass.
    if (!isGameContract() && g.callBidder == partnerLetter() && g.userCallMeaningA &&
        g.bidderPoints <= 16 && !ourSideMadeJumpBid() && partnerInOurMinor(ctx) &&
        !partnerMadeJumpShift() && !ctx.jumpShift) {
        ctx.pass();
        return;
    }
    // Rule 73 Advanced, partner in our minor, a good major of our own: our longest suit.
    const bool forcingNotrumpPassedOut =
        ctx.lastCallLength >= 5 && partnerIsPassedHand() && lhoIsPassedHand() && rhoIsPassedHand();
    if (g.levelAdvanced && ctx.twoOverOne && partnerInOurMinor(ctx) && goodSuitOfOurOwn(ctx) &&
        !isGameContract() && noJumps(ctx) && g.combinedPoints >= 19 &&
        (!ourConvention("myForcing1NTF") || forcingNotrumpPassedOut)) {
        ctx.bid('1', ctx.longSuit != 0 ? ctx.longSuitLetter : ctx.lastBidStrain, true);
        return;
    }
    // Rule 74 Game forcing, partner's major, 17 HCP and two aces: 4NT.
    if (ctx.gameForcing && ctx.twoOverOne && g.bidderHcp >= 17 && aceCount() >= 2 &&
        !isGameContract() && noJumps(ctx) && g.combinedPoints >= 19 &&
        isMajorLetter(ctx.highSuit) && ctx.highSuit == ctx.lastCallStrain &&
        ctx.highSuit != ctx.lastBidStrain && !slamAskUnsafe()) {
        ctx.askForAces(true);
    }
}

}  // namespace

void mainTwoLevelOpeningAndTakeoutRules(FifthCallMainContext& ctx) {
    weakTwoOpenings(ctx);
    if (ctx.ended) return;
    ourStrongTwoAmongWeakTwos(ctx);  // rule 61
    if (ctx.ended) return;
    strongTwoWithLongSuit(ctx);
    if (ctx.ended) return;
    takeoutSequences(ctx);
    if (ctx.ended) return;
    twoOverOneSequences(ctx);
}
