// The fifth call's main rules after the cue-bid group: the reply to partner's 4NT or 4C ask,
// the slam try in a major we raised over partner's four-level rebid, the raise of partner's
// major after our 2NT, and the bidder's 2NT rebid after a 1NT response settled by the
// support doubles, the notrump range and the stoppers.

#include "engine/bidding/fifth_call/fifth_call_main_context.h"

#include <cstdint>

#include "engine/bidding/fifth_call/main_later_terms.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// The top or the second card of the suit is the king.
bool kingFirstOrSecondOf(char suit) {
    return cardOf(suit, 1) == kKing || cardOf(suit, 2) == kKing;
}

// The high-card points are at most the top of the notrump range played (13, 16 or 17 for the
// first range switch that is on); false with no range switch on.
bool atMostRangeTop(std::int32_t hcp) {
    if (ourConvention("myT12_14")) return hcp <= 13;
    if (ourConvention("myT15_17")) return hcp <= 16;
    if (ourConvention("myT16_18")) return hcp <= 17;
    return false;
}

// 205 Partner's one-level major raised by us to four over his minor: the slam ask, six, or
// pass.
bool slamTryInRaisedMajor(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char last = ctx.lastCallStrain;
    if (!(ctx.highSuit == kNoStrain && ctx.theirBidSeat == kUnset && ctx.savedALevel == '1' &&
          ctx.savedDLevel == '4' && ctx.savedDStrain == ctx.lastBidStrain &&
          ctx.lastBidStrain < kHeartLetter && ctx.savedAStrain != ctx.savedDStrain &&
          isMajorLetter(ctx.savedAStrain) && ctx.savedAStrain == last && g.combinedPoints >= 17 &&
          ctx.lastCallLength >= 4 && cardOf(last, 2) >= kJack)) {
        return false;
    }
    raiseOurHighestSuitBid(last);
    const std::int32_t aces = aceCount();
    if ((aces >= 2 || (aces == 1 && kingFirstOrSecondOf(last))) && !slamAskUnsafe()) {
        ctx.askForAces(true);
    } else if (aces == 4 || (aces >= 2 && hasVoid() && g.combinedPoints >= 20) ||
               ((aces >= 2 || (aces == 1 && kingFirstOrSecondOf(ourHighestSuitBid()))) &&
                hasVoid() && g.combinedPoints >= 22)) {
        ctx.bid('6', last, true);
    } else {
        ctx.pass();
    }
    return true;
}

// 209 Our 2NT rebid over partner's 1NT response, balanced.
void twoNotrumpRebid(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool silent = ctx.theirBidSeat == kUnset;
    const bool theirStrain = isStrainChar(ctx.theirBidStrain);
    const bool savedDDoubled = ctx.savedDSeat == kDoubledMark;
    const bool supportDouble =
        savedDDoubled && theirStrain && lhoIsPassedHand() && ourConvention("mySupportDbF");
    const bool meaningB = g.userCallMeaningB != 0;
    const bool twoDiamondsD = ctx.savedDLevel == '2' && ctx.savedDStrain == kDiamondLetter;
    // a. Partner's support double after his jump shift, our major to the jack third: game.
    if (ctx.savedALevel == '1' && isMajorLetter(ctx.highSuit) && cardOf(ctx.highSuit, 3) >= kJack &&
        partnerMadeJumpShift() && g.combinedPoints >= 10 && supportDouble) {
        ctx.bid('4', ctx.highSuit, true);
        return;
    }
    // b. Partner's jump shift and a minimum for it: pass.
    if (ctx.savedALevel == '1' && partnerMadeJumpShift() && g.bidderPoints < 15 &&
        (ctx.longLength >= 5 || g.bidderHcp < 14 || ourSideVulnerable()) && !supportDouble) {
        ctx.pass();
        return;
    }
    // c. Our 2D Acol weak-notrump sequence with transfers: notrump with a five-card suit and
    // 14 points, else pass.
    if (meaningB && twoDiamondsD && silent && ourConvention("myT12_14") &&
        ourConvention("myACOLF") && ourConvention("myJTBF") && !ourConvention("myMajOnly")) {
        if (ctx.longLength != 5 || g.bidderPoints < 14) {
            ctx.pass();
        } else {
            ctx.bidAtHeldLevel(kNotrumpLetter, true);
        }
        return;
    }
    // d. No five-card suit, the range not exceeded, a suit unstopped and no intermediates:
    // pass.
    if (!g.levelBasic && meaningB && ctx.longLength <= 4 && twoDiamondsD && silent &&
        !g.auctionFlagB && g.callLevel == '2' && atMostRangeTop(g.bidderHcp) &&
        stoppedSuitCount(true) < 4 && countNinesAndTens() == 0) {
        ctx.pass();
        return;
    }
    // e. Their two-level bid, LHO passed, no transfer or Brozel: our two-level strain again,
    // at four with its queen third.
    if (meaningB && ctx.longLength <= 4 && ctx.savedDLevel == '2' && ctx.theirBidLevel > '1' &&
        lhoIsPassedHand() && !g.auctionFlagB && g.callLevel < '4' &&
        !checkTheirTransferOrBrozel(true) && namesStrain(ctx.savedDStrain)) {
        if (cardOf(ctx.savedDStrain, 3) == kQueen) {
            ctx.bid('4', ctx.savedDStrain, true);
        } else {
            ctx.bidAtHeldLevel(ctx.savedDStrain, true);
        }
        return;
    }
    // f. The bottom of the range with a suit unstopped: pass.
    if (!g.levelBasic && meaningB && ctx.longLength <= 4 && ctx.savedDLevel == '2' && silent &&
        !g.auctionFlagB && notrumpRangeMinimum(g.bidderHcp) && stoppedSuitCount(true) < 4) {
        ctx.pass();
        return;
    }
    // g. Otherwise notrump.
    ctx.bid('1', kNotrumpLetter, true);
}

}  // namespace

void mainSlamReplyAndTwoNotrumpRules(FifthCallMainContext& ctx) {
    if (ctx.ended) return;
    AGlobal& g = sharedGlobal();
    const char last = ctx.lastCallStrain;
    // 204 Partner's ace ask after our jump shift or two-over-one: the reply. His 4C is the
    // Gerber ask only when he is on record as an ace asker: his raise of the clubs of our jump
    // shift asks for nothing. Likewise his 4NT is answered only when on record as his Blackwood
    // ask: his natural 4NT over our 2NT rebid is a raise, not an ask.
    if ((ctx.jumpShift && ctx.highSuit == kNoStrain) || ctx.twoOverOne) {
        if (ourConvention("myBlackWoodF") && ctx.lastCallLevel == '4' && last == kNotrumpLetter &&
            !theirBidAndSavedCallANamed() && blackwoodAsker() == partnerLetter()) {
            ctx.decided = 1;
            answerAceAsk();
            ctx.handedOver();
            return;
        }
        if (ourConvention("myGerberF") && ctx.lastCallLevel == '4' && last == kClubLetter &&
            ctx.savedAStrain != kClubLetter && partnerIsAceAsker()) {
            answerAceAsk();
            ctx.decided = 1;
            ctx.handedOver();
            return;
        }
    }
    // 205 The slam try in partner's major.
    if (slamTryInRaisedMajor(ctx)) return;
    const bool savedDOneNotrump = ctx.savedDLevel == '1' && ctx.savedDStrain == kNotrumpLetter;
    const bool partnersTwoNotrump = ctx.lastCallLevel == '2' && last == kNotrumpLetter;
    // 206 Partner's 2NT after his 1NT, three cards in our major: raise it.
    if (g.bidderPoints >= 15 && ctx.savedALength >= 3 && ctx.savedAStrain >= kHeartLetter &&
        ctx.savedAStrain != ctx.savedDStrain && savedDOneNotrump && partnersTwoNotrump &&
        ctx.savedAStrain != ctx.lastBidStrain && isBalanced()) {
        ctx.raiseAndBidAtHeldLevel(ctx.savedAStrain, true);
        return;
    }
    // 207 Partner's 2NT as a passed hand, 14 HCP in a quiet auction: notrump.
    if (ctx.highSuit == kNoStrain && !ourSideMadeJumpBid() && !ctx.jumpShift &&
        !partnerMadeJumpShift() && ctx.savedAStrain != last && ctx.theirBidSeat == kUnset &&
        ctx.lastBidStrain < 'e' && g.bidderHcp >= 14 && currentCallIs('2', kNotrumpLetter) &&
        partnerIsPassedHand()) {
        ctx.bidAtHeldLevel(kNotrumpLetter, true);
        return;
    }
    // 208 Partner's 2NT over our 1NT, a balanced minimum: pass.
    if (g.bidderPoints < 16 && savedDOneNotrump && ctx.savedAStrain != ctx.savedDStrain &&
        ctx.savedAStrain != ctx.lastBidStrain && partnersTwoNotrump && isBalanced() &&
        (g.bidderPoints < 15 || ctx.longLength < 5) &&
        !(g.bidderPoints >= 14 && (ctx.longSuit == kClubs || ctx.longSuit == kDiamonds) &&
          ctx.longLength == 5 && theirSeatMark() != kUnset && ctx.savedALevel == '1' &&
          checkTheirTransferOrBrozel(true) && theirSavedCallA(kCallLetter) == kUnset)) {
        ctx.pass();
        return;
    }
    // 209 Our 2NT rebid, balanced, partner not passed.
    if (ctx.savedAStrain != ctx.savedDStrain && last == kNotrumpLetter && !partnerIsPassedHand() &&
        ctx.lastCallLevel == '2' && ctx.savedAStrain != ctx.lastBidStrain && isBalanced()) {
        twoNotrumpRebid(ctx);
    }
}
