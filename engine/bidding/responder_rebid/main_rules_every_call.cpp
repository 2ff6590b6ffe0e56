#include "engine/bidding/responder_rebid/main_rules_every_call.h"

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/responder_rebid/every_call_groups.h"
#include "engine/bidding/responder_rebid/main_rules_game_forcing.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"

void doubleAndEndBlock(MainRulesContext& ctx) {
    if (!doubleIsLegalNow()) return;
    recordDouble();
    recordDoubleOrRedouble();
    ctx.decided = 1;
    finishCallBookkeeping();
    saveCallE();
    ctx.blockEnded = 1;
}

void mainRulesForEveryCall(MainRulesContext& ctx) {
    // The pass opposite a passed partner, then the slam and cue-bid group; its penalty double
    // at the five level ends the block.
    passedPartnerAndCueBidGroup(ctx);
    if (ctx.blockEnded) return;
    // After our 2NT as our first call.
    afterOurTwoNotrumpGroup(ctx);
    // The strong-two notrump and the jump shift into a major.
    strongTwoAndMajorJumpShift(ctx);
    // Our last bid and partner's last call agree, with a fit: the agreed-suit rules, and after
    // their join, while nothing is decided, the rules that follow it; they replace the
    // game-forcing group.
    if (agreedSuitSituationHolds(ctx)) {
        agreedSuitFirstRules(ctx);
        if (!ctx.decided) agreedSuitLaterRules(ctx);
    } else {
        // Otherwise the game-forcing group and what follows it, up to partner's pending double.
        gameForcingGroup(ctx);
    }
    if (ctx.blockEnded) return;
    // Partner's two-level notrump, the gate and the later groups.
    mainRulesLaterGroups(ctx);
}
