// The situation groups of the answer to partner's 1NT, in the order the frame runs them, and
// the endings they share. Each group reads and writes the working values of one call
// (OneNotrumpResponseContext) and answers where the search goes next.
#pragma once

#include "engine/bidding/notrump/one_notrump_response_context.h"

enum class NotrumpResponseResume {
    NextGroup,      // on to the next group in order (skipped while the call is decided)
    PostDecision,   // straight to the post-decision check and the late checks
    LateCheckSix,   // straight to the Advanced transfer-or-Stayman check of the late checks
    TransferGroup,  // to the transfers of the later groups, nothing decided yet
    LaterGroups,    // to the later groups (transfers, Stayman, raises, slam tries) and the end
    CallMade,       // the call is recorded: the routine returns
};

// Balancing, and the calls over a double or an overcall of partner's notrump, natural or by a
// conventional defence.
void balancingLongSuitGroup(OneNotrumpResponseContext& ctx);
NotrumpResponseResume interferenceGroup(OneNotrumpResponseContext& ctx);

// Competition, transfer completion and the rescue after a double of partner's notrump.
void competitionAfterDoubleGroup(OneNotrumpResponseContext& ctx);
NotrumpResponseResume competitiveRaiseGroup(OneNotrumpResponseContext& ctx);
// Sets redoubleTest when the Advanced group that follows is to try partner's redouble.
NotrumpResponseResume transferCompletionGroup(OneNotrumpResponseContext& ctx, bool& redoubleTest);
NotrumpResponseResume advancedSlamTriesGroup(OneNotrumpResponseContext& ctx, bool redoubleTest);
NotrumpResponseResume naturalDoubleGroup(OneNotrumpResponseContext& ctx);
NotrumpResponseResume weakRescueGroup(OneNotrumpResponseContext& ctx);

// Game values over their bid, the Cappelletti and notrump cases below the four level, and the
// late checks after the first half of the cascade.
void gameValuesOverTheirBidGroup(OneNotrumpResponseContext& ctx);
// Answers NextGroup when the rules over an overcall are to follow.
NotrumpResponseResume cappellettiAndNotrumpGroup(OneNotrumpResponseContext& ctx);
// The late checks from the first (redouble state), or only the Advanced transfer check.
NotrumpResponseResume lateChecks(OneNotrumpResponseContext& ctx);
NotrumpResponseResume lateCheckSix(OneNotrumpResponseContext& ctx);

// The rules over an overcall; they hand a 5-3-3-2 hand to its family of rules and end with the
// take-out-style answers and the strong balanced hands.
NotrumpResponseResume overcallRules(OneNotrumpResponseContext& ctx);
// The 5-3-3-2 family; NextGroup when its entry test fails (the main overcall rules follow).
NotrumpResponseResume fiveThreeThreeTwoRules(OneNotrumpResponseContext& ctx);
// After partner answered our transfer, with slam values: a second five-card suit, 5NT or 4NT,
// else the first suit our side has not named. Sets game forcing and newBidLevel ('1' for the
// cheapest level); answers the strain, 'b' when our side has named every suit.
char chooseForcingContinuation(const OneNotrumpResponseContext& ctx);
NotrumpResponseResume takeoutStyleAndStrongBalancedRules(OneNotrumpResponseContext& ctx);

// The endings the groups share, beside the double tail and the ask tail of the later groups.
// The slam tail: the ace ask made at once, after the slam switches are suspended and the side
// leaves its notrump treatment.
void notrumpResponseSlamTail(OneNotrumpResponseContext& ctx);
// The ace ask chosen for the common end (the slam switches suspended, the notrump treatment
// left).
void chooseNotrumpResponseAceAsk(OneNotrumpResponseContext& ctx);
// A bid made at once, with the current call kept as our saved call E first.
void bidAfterSavingCallE(OneNotrumpResponseContext& ctx, char level, char strain);
// The entry of the answer: the hand valued (a flat 4-3-3-3 counts a point more) and the facts
// of the auction read once into the working values.
void enterOneNotrumpResponse(OneNotrumpResponseContext& ctx);
// The common end of the answer: a pass (a passed hand unless the left-hand opponent has passed
// since) when nothing or a pass is chosen, else the call chosen, kept as our saved call E after
// partner answered our transfer and as the side's bid otherwise.
void finishOneNotrumpResponse(OneNotrumpResponseContext& ctx);
