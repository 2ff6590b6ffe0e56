#include "engine/bidding/notrump/uncontested_notrump_responses.h"

#include <cstddef>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/notrump_response_groups.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/side_flags.h"

void uncontestedNotrumpResponseGroups(OneNotrumpResponseContext& ctx) {
    // The transfers into a major, majors-only, and the game in a six-card major.
    majorSuitChain(ctx);
    // Long suits when the side plays no transfers, then the jump to three of a good major.
    sixCardSuitGroup(ctx);
    goodMajorJump(ctx);
    // The opponents have bid a suit: Stayman, a natural suit, 3NT or the cue bid.
    overTheirSuitGroups(ctx);
    eightCardSuitSlam(ctx);
    // Partner's notrump was not our side's first call (or opened our bidding).
    notFirstCallGroup(ctx);
    // Strong hands: slams, the quantitative 4NT, 3NT with 4-3-3-3.
    strongResponseLadder(ctx);
    // Game values with a five-card suit, and responder's rebids after the transfer answer.
    fiveCardSuitGameGroup(ctx);
    // Invitations, competition, and the doubled contract.
    invitationsAndCompetition(ctx);
}

void doubleTail(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::size_t callsBefore = g.auctionHistory.size();
    recordDoubleOrRedouble();
    ctx.returnAtOnce = 1;
    // Partner's bid on top is never doubled, and no double is recorded: the seat passes. The
    // double's bookkeeping would make it the last bidder and take the passes before it off
    // the count, and the auction would miss its end.
    if (g.auctionHistory.size() == callsBefore) {
        recordPass();
        countPassForLho();
        return;
    }
    finishCallBookkeeping();
    recordContractAsSideBid();
}

void askTail(OneNotrumpResponseContext& ctx) {
    askForAcesFourNotrump(ctx.decided, ctx.strain);
    saveCallE();
    clearOurSideFlagC();
    makeCall(ctx.strain);
    ctx.returnAtOnce = 1;
}
