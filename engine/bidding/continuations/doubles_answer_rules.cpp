// The contested continuation's answers by value (steps 100 to 115): a weak hand bids its long
// suit or 2NT; otherwise the hand answers by its value (the weak hands, the middle values, ten
// points or more, each band in a file of its own) with a suit for partner's take-out double,
// notrump with a stopper, a jump, a raise of partner's suit, a cue bid of theirs or a penalty
// pass.
#include "engine/bidding/continuations/doubles_answer_terms.h"

#include <cstdint>

#include "engine/bidding/continuations/takeout_answer_suit.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/bidding/competitive_support/stage_small_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// ---- The entry (step 100).

// Step 100.1. A seven-card suit of theirs with the ten or better third sits.
bool longTrumpsOfTheirs(const DoublesContext& ctx) {
    return ctx.longLetter == ctx.theirStrain && ctx.longLength >= 7 &&
           cardOf(ctx.longLetter, 3) >= kTen;
}

// Step 100.2. Lebensohl 2NT with a six-card minor below the three level, not over their clubs.
bool lebensohlWithSixCardMinor(const DoublesContext& ctx) {
    return ourConvention("myLebensohlF") && isMinorLetter(ctx.longLetter) &&
           ctx.longLength >= 6 && sharedGlobal().callLevel < '3' &&
           ctx.theirBid.strain != kClubLetter && ourSideFlagF();
}

// Step 100.3. A long suit nobody else has bid: four of a seven-card suit over a one-level
// call, a jump with six cards, else the cheapest bid.
bool weakLongSuit(DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char s = ctx.longLetter;
    if (s == ctx.theirStrain || s == ctx.theirBid.strain || s == kNotrumpLetter ||
        s == ctx.theirCallA.strain) {
        return false;
    }
    if (ctx.longLength >= 7 && g.callLevel == '1') {
        doublesBidAt(ctx, '4', s);
    } else if (ctx.longLength == 6 && g.callLevel == '1') {
        setJumpShift(s);
        doublesBidAt(ctx, s > g.callStrain ? '2' : '3', s);
    } else {
        doublesBidAt(ctx, '1', s);
    }
    return true;
}

}  // namespace

using namespace doubles_answer;

void answerByValue(DoublesContext& ctx) {
    // Step 100. 6 or more: step 130. Outside partner's auction, 10 to 12 by steps 131 and
    // 132, 13 or more by the strong answers (step 150). Otherwise steps 160 to 169, then step
    // 101.
    if (ctx.value >= 6) {
        // 130 Outside partner's auction, 10 or more: step 131 below 13, else step 150; any
        // other hand goes on at step 160.
        if (ctx.value >= 10 && sharedGlobal().auctionCharC != partnerLetter()) {
            if (ctx.value < 13) {
                tenToTwelveOutsidePartnersAuction(ctx);
            } else {
                strongAnswers(ctx);
            }
            return;
        }
        if (sixToNine(ctx)) return;
        answerByValuePastEntry(ctx);
        return;
    }
    // 100.1 Long trumps of theirs: pass.
    if (longTrumpsOfTheirs(ctx)) {
        passAndMarkContinuation();
        return;
    }
    // 100.2 Lebensohl 2NT.
    if (lebensohlWithSixCardMinor(ctx)) {
        sharedGlobal().callAlertFlags[kAlertLebensohl] = 1;
        doublesBidAt(ctx, '2', kNotrumpLetter);
        return;
    }
    // 100.3 A long suit nobody else has bid.
    if (weakLongSuit(ctx)) return;
    answerByValuePastEntry(ctx);
}

void answerByValuePastEntry(DoublesContext& ctx) {
    // Step 101. A decided choice is bid.
    if (ctx.decided) {
        doublesBid(ctx, ctx.strain);
        return;
    }
    // Partner doubled after the right-hand opponent passed: step 115, then step 102.
    if (sharedGlobal().auctionCharC == partnerLetter() && rhoPassedSinceMyBid() &&
        partnersAuctionRhoPassing(ctx)) {
        return;
    }
    answerByStrength(ctx);
}
