#include "engine/bidding/responder_rebid/main_rules_game_forcing.h"

#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/responder_rebid/fourth_call_group_terms.h"
#include "engine/bidding/responder_rebid/game_forcing_terms.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// Four cards of our last-bid suit (clubs only under strong twos or after a two-level bid), or
// three of a major: a fit for our own suit.
bool fitForOurLastBid(const MainRulesContext& ctx) {
    if (ctx.lastBidSuitLength == 3) return isMajorLetter(ctx.lastBidStrain);
    if (ctx.lastBidSuitLength < 4) return false;
    return ctx.lastBidStrain != kClubLetter || ourConvention("myTwoStrongBidF") ||
           ctx.lastBidLevel == '2';
}

// Six of our highest suit over the opponents' game: four aces, three with the void in their
// suit, or two with that void, no ace on top of our last-bid suit and few losers.
bool slamOverTheirGame(const MainRulesContext& ctx) {
    const std::int32_t aces = aceCount();
    const bool voidInTheirs = suitWithLength(0) == ctx.theirStrain;
    return aces == 4 || (aces == 3 && voidInTheirs) ||
           (aces >= 2 && voidInTheirs && workRank(ourLastBidStrainIndex(), 1) != kAce &&
            losingTrickCount() <= 10);
}

// F11: the hand has jump-shifted and holds a fit for our last bid.
void fitAfterOurJumpShift(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const bool marksClear = theirSeatMark() == kUnset && ourSeatMark() == kUnset;
    const bool gerberOverClubs = ourConvention("myGerberF") && ctx.lastCallStrain == kClubLetter;
    // a: partner's notrump below game with both seat marks clear, or partner's mark with 20
    // points: the ace ask, the notrump auction and the slam conventions set aside.
    if ((ctx.lastCallStrain == kNotrumpLetter && g.callLevel <= '3' && marksClear) ||
        (ourSeatMark() == partner && g.bidderPoints >= 20)) {
        suspendConventionSwitches();
        clearOurSideFlagC();
        askForAces(ctx);
        return;
    }
    // c: a seat mark set: nothing here.
    if (!marksClear) return;
    // b: back to our major from partner's lower suit without slam values; else the ace ask,
    // then our suit agreed.
    if (ctx.lastCallStrain < kHeartLetter && isMajorLetter(ctx.lastBidStrain) &&
        ctx.lastCallSuitLength <= ctx.lastBidSuitLength && g.combinedPoints <= 18 &&
        !gerberOverClubs) {
        ctx.raiseAndChoose(ctx.lastBidStrain);
        return;
    }
    if (!slamAskUnsafe() && !gerberOverClubs) {
        askForAces(ctx);
        raiseOurHighestSuitBid(ctx.lastBidStrain);
    }
}

// Partner's 4NT was Blackwood; when it was doubled, only over their bid below the four level
// in a suit and after our saved call below the four level.
bool partnersBlackwoodToAnswer(const MainRulesContext& ctx) {
    if (sharedGlobal().auctionLetterPair[2] != partnerLetter() || !ourConvention("myBlackWoodF") ||
        !partnersNotrumpAt(ctx, '4')) {
        return false;
    }
    return ctx.lastCallSeat != kDoubledMark ||
           (ctx.theirBidLevel != '4' && ctx.savedALevel != '4' &&
            ctx.theirBidStrain != kNotrumpLetter);
}

// The first chain, F1 to F11: the answers to partner's ace ask, raises, our highest suit, the
// pass and notrump of a weak hand, 3NT or the ace ask after our jump shift. The first that
// applies decides.
void firstChain(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    // F1 Partner's Blackwood: the answer.
    if (partnersBlackwoodToAnswer(ctx)) {
        blackwoodReply(ctx.strainToBid);
        ctx.decided = 1;
        return;
    }
    // F2 Partner's Gerber: the answer (only to a 4C recorded as his ask; a cue bid or a club
    // rebid is no ask).
    if (ourConvention("myGerberF") && ctx.lastCallLevel == '4' &&
        ctx.lastCallStrain == kClubLetter && partnerIsGerberAsker()) {
        gerberReply(ctx.strainToBid);
        ctx.decided = 1;
        return;
    }
    const bool rhoPassed = rhoPassedSinceMyBid();
    // F3 After our two-over-one, partner's suit raised (a doubleton, or a jack or better).
    if (!isGameContract() && ctx.twoOverOne && !rhoPassed &&
        ctx.lastBidStrain == ctx.lastCallStrain &&
        (ctx.lastCallSuitLength >= 2 ||
         (ctx.lastCallSuitLength == 1 && currentSuitTopAtLeast(kJack)))) {
        ctx.raiseAndChoose('1', ctx.lastCallStrain);
        return;
    }
    // F4 Partner cue-bid their suit: three cards of our major raised, outside Acol.
    if (ctx.highSuit == kNoStrain && g.combinedPoints >= 9 &&
        ctx.lastCallStrain == ctx.theirStrain && g.callLevel <= '4' && ctx.lastBidSuitLength == 3 &&
        !rhoPassed && isMajorLetter(ctx.lastBidStrain) && !ourConvention("myACOLF")) {
        ctx.raiseAndChoose('1', ctx.lastBidStrain);
        g.bidDecidedFlag = 1;
        return;
    }
    // F5 13 combined points: our highest suit at the cheapest level.
    if (!rhoPassed && g.combinedPoints >= 13 && ctx.highSuit != kNoStrain && g.callLevel <= '4') {
        ctx.choose('1', ctx.highSuit);
        return;
    }
    // F6 Over the opponents' game, partner's last bid ours: our highest suit, six with the
    // aces for it.
    const std::int32_t losers = losingTrickCount();
    if (ctx.highSuit != kNoStrain &&
        (g.callLevel <= '4' || (g.callLevel == '5' && ctx.highSuit > ctx.theirStrain) ||
         losers <= 10) &&
        ctx.theirStrain != kUnset && isGameContract() && !rhoPassed && losers <= 12 &&
        ourSeatMark() == kUnset && ctx.lastBidSeat == partner) {
        if (slamOverTheirGame(ctx)) {
            ctx.choose('6', ctx.highSuit);
        } else {
            ctx.choose(ctx.highSuit);
        }
        return;
    }
    // F7 Partner cue-bid their suit at the four level over our long minor: our highest suit.
    if (!rhoPassed && ctx.lastCallStrain == ctx.theirStrain && ourSeatMark() == kUnset &&
        ctx.highSuit != kNoStrain && ctx.highSuit != ctx.theirStrain &&
        ctx.lastBidStrain <= kDiamondLetter && g.callLevel == '4' && ctx.lastBidSuitLength >= 5 &&
        !theirSideBidFlag()) {
        ctx.choose('1', ctx.highSuit);
        g.bidDecidedFlag = 1;
        return;
    }
    // F8 15 points or fewer: pass, unless partner's call in their strain was doubled by them.
    if (!rhoPassed && g.bidderPoints <= 15 &&
        !(ctx.theirStrain == ctx.lastCallStrain && g.callBidder == kDoubledMark &&
          g.callStrain == ctx.lastCallStrain && anOpponentHasDoubled())) {
        decidePass(ctx.decided);
        return;
    }
    // F9 After their pass, 15 points or fewer at the one level: notrump.
    if (rhoPassed && g.bidderPoints <= 15 && g.callLevel == '1') {
        ctx.choose('1', kNotrumpLetter);
        return;
    }
    // F10 After our jump shift in a solid minor, partner's low notrump: 3NT.
    if (ctx.highSuit == kNoStrain && g.callLevel <= '2' && ctx.lastCallStrain == kNotrumpLetter &&
        longSuitIsMinor(ctx) && madeJumpShift() && g.bidderPoints >= 19 &&
        workRank(ctx.savedAStrainIndex, 3) == kQueen && !slamAskUnsafe()) {
        ctx.choose('3', kNotrumpLetter);
        return;
    }
    // F11 After our jump shift with a fit for our last bid: the ace ask or our suit.
    if (ctx.lastBidStrain != kNotrumpLetter && ctx.highSuit == kNoStrain && fitForOurLastBid(ctx) &&
        madeJumpShift() && ctx.longLength <= 6) {
        fitAfterOurJumpShift(ctx);
    }
}

// F14's cue bid: the control chosen at the cheapest level, or partner's suit when there is none.
void cueBidOrPartnersSuit(MainRulesContext& ctx) {
    const char cue = chooseCueBid();
    if (cue == '0') {
        ctx.choose('1', ctx.lastCallStrain);
        return;
    }
    ctx.choose('1', cue);
    setSideCueBidMade();
}

// The second chain, F12 to F16: slam moves with a long suit after a jump shift. Each requires
// nothing decided.
void secondChain(MainRulesContext& ctx) {
    if (ctx.decided) return;
    const AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const bool jumpShift = madeJumpShift();
    const bool ourSuitRebidOverPartner =
        newStrainByPartner(ctx) && ctx.lastCallStrain == ctx.highSuit;
    // F12 A long suit after a jump shift, partner back in our suit, every side suit
    // controlled: the ace ask, unless their suit is unguarded beside partner's mark.
    const bool unguardedBesidePartner =
        ctx.theirBidStrain != kNotrumpLetter && ourSeatMark() == partnerLetter() &&
        !checkTheirJacobyTransfer(true) && lengthOfSuit(theirLastBidStrainIndex()) >= 3;
    if (ctx.highSuit != kNoStrain && ctx.longLength >= 6 && (jumpShift || partnerMadeJumpShift()) &&
        ourSuitRebidOverPartner && g.combinedPoints >= 19 &&
        firstUncontrolledSideSuit() == kNoStrain &&
        (!slamAskUnsafe() || (g.combinedPoints >= 22 && !hasVoid() && hasSingleton())) &&
        !unguardedBesidePartner) {
        askForAces(ctx);
        return;
    }
    // F13 After our four-level start in a minor and partner's notrump, with the aces: 6NT.
    if (jumpShift && g.callLevel <= '5' && g.levelAdvanced && ctx.lastBidStrain == kNotrumpLetter &&
        ctx.highSuit == kNoStrain && ourSideFlagF() && ctx.savedALevel == '4' &&
        ctx.savedAStrain <= kDiamondLetter &&
        (aces >= 3 || (aces == 2 && workRank(partnerLastCallStrainIndex(), 1) != kAce))) {
        ctx.choose('6', kNotrumpLetter);
        return;
    }
    // F14 Our long major after our jump shift, partner back in it at the three level: a cue
    // bid.
    if (jumpShift && ctx.longLength >= 6 && ctx.theirStrain == kUnset &&
        isMajorLetter(ctx.highSuit) && ourSuitRebidOverPartner && g.combinedPoints >= 19 &&
        aces >= 1 && ctx.lastCallLevel == '3') {
        cueBidOrPartnersSuit(ctx);
        return;
    }
    // F15 Advanced: shortness, the aces and our long suit agreed: the ace ask, or the cue bid
    // when the ask is unsafe.
    if (g.levelAdvanced && ctx.highSuit != kNoStrain && jumpShift && ctx.longLength >= 6 &&
        ctx.theirStrain == kUnset && ourSuitRebidOverPartner && g.combinedPoints >= 17 &&
        (aces >= 2 || (aces >= 1 && holdsKingInOurHighestSuit())) &&
        (hasVoid() || usefulSingleton())) {
        if (!slamAskUnsafe()) {
            askForAces(ctx);
        } else {
            cueBidOrPartnersSuit(ctx);
        }
        return;
    }
    // F16 Our major after their high saved call, without the controls for more: raise it.
    if (newStrainByPartner(ctx) && ctx.lastCallSuitLength <= 3 && jumpShift &&
        ctx.longLength == 6 && ctx.lastBidSuitLength >= 3 && isMajorLetter(ctx.lastBidStrain) &&
        ctx.savedAStrain < kHeartLetter && (g.bidderPoints < 17 || !isGameContract()) && aces < 2 &&
        !(aces == 1 && kingFirstOrSecond(ourLastBidStrainIndex())) &&
        !theirConvention("myMichaelsCueBF") &&
        theirSavedCallA(static_cast<std::int32_t>(kCallLevel)) > '2') {
        ctx.raiseAndChoose(ctx.lastBidStrain);
    }
}

}  // namespace

void gameForcingGroup(MainRulesContext& ctx) {
    // The gate: only while the side is game forcing, nothing is decided and the opponents'
    // mark F is clear.
    if (!ctx.gameForcing || ctx.decided || theirSideFlagFBit()) return;

    firstChain(ctx);
    secondChain(ctx);
    if (!jumpShiftContinuations(ctx)) slamMovesAndPartnersCueBid(ctx);

    // The join: partner's double pending turns the call chosen on this road into a pass.
    if (sharedGlobal().doubleStateMark && partnerIsDoubler()) decidePass(ctx.decided);
}
