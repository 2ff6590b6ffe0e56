// The stage routine of a side's seventh call (six calls other than passes made), and the rule
// groups it tries in turn on the working values it reads at its start.
#pragma once

#include "engine/bidding/late_auction/late_call_context.h"

// Exactly one call of the acting seat is recorded.
void bidSeventhCall();

// Partner's last call is to be read as a Gerber ace ask: his four- or five-level clubs over
// our four-level suit with Gerber played, or his 4C straight over our notrump below game.
bool partnerAskedGerber();

// The first entry rules: inverted minors and Lebensohl, new-minor forcing, partner's reply to
// our ace ask (which ends the entry rules), the Stayman auctions, partner's quantitative 4NT
// and the slam in our suit after a jump shift.
void seventhCallNotrumpAndStaymanRules(LateCallContext& ctx);

// The second entry rules: passes and cue bids after partner's mark, ace asks, the replies to
// partner's Blackwood and Gerber, and partner's jump-shift auctions with no suit of ours named.
void seventhCallCueBidAndJumpShiftRules(LateCallContext& ctx);

// The minor-suit Blackwood rule, tried while a slam conversation runs (also after an entry
// rule's call, when it only clears both sides' slam-ask states).
void seventhCallMinorBlackwoodRule(LateCallContext& ctx);
// The slam-state and strong-opening rules: ace and king counts after our strong two-bid, a few
// slam-state rules, and the strong two-bid rules with no slam conversation.
void seventhCallSlamStateRules(LateCallContext& ctx);

// After our strong two-bid: the first strong two-bid rules, on controls, aces and grand slams.
void seventhCallStrongTwoControlRules(LateCallContext& ctx);
// After our strong two-bid, when the rules on controls made no call: ace asks, slams on the
// ace and king counts, and our suit below game.
void seventhCallStrongTwoAceAskRules(LateCallContext& ctx);

// Auctions that did not begin with our strong two-bid, no slam conversation running: the
// answer to partner's slam-level bid after our 5NT, ace asks and cue bids toward a slam, long
// suits, notrump bids and passes, and the new-minor and inverted-minor continuations.
void seventhCallBeforeHandOverRules(LateCallContext& ctx);

// Once our side has cue-bid: first- and second-round controls shown by cue bids, six or seven
// of our suit when the controls are complete, or a pass; otherwise the control-showing bid.
void seventhCallCueBidAndControlRules(LateCallContext& ctx);
