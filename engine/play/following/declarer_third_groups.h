// The rule groups of declarer playing third to a trick that dummy led, in the order the
// driver runs them. Each tries its rules in order with curSuit the suit led and answers true
// when the group ended (with or without a card); the driver stops once a card is decided,
// and from the slam and tenace group on also once a group ended without one.
#pragma once

#include "engine/play/east_west/play_context.h"
#include "engine/play/following/following_state.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"

// The small card actions the groups end their rules with; each answers that the rule decided.
namespace third_hand_steps {

// Win the trick as cheaply as possible, or play low.
inline bool winOrLow(PlayContext& ctx) {
    playWinningOrLow(ctx.decided);
    return true;
}

// The seat's second card of the suit.
inline bool second(PlayContext& ctx) {
    playSecondCard(ctx.decided);
    return true;
}

// The card at the slot, recorded as the card to play.
inline bool recordIndex(PlayContext& ctx, int index) {
    sharedGlobal().curCardIndex = index;
    recordCardToPlay();
    ctx.decided = 1;
    return true;
}

// The cards of curSuit the side holds and has played.
inline int sideCount() {
    return sideLengthInCurrentSuit() + playedCountInSuit(false);
}

}  // namespace third_hand_steps

// Plans of earlier tricks, winning cheaply over a marked opponent, and slam trump timing.
bool declarerThirdOpeningRules(PlayContext& ctx, const FollowingState& s);

// An opponent winning a side suit that declarer, void, can ruff: the ruff rules. False at once
// (not run) when the trick is not such a trick.
bool declarerThirdRuffRules(PlayContext& ctx, const FollowingState& s);

// Every other case: following under an opponent's card or dummy's, unblocking, finessing from
// a tenace, or the general choice in the suit led.
bool declarerThirdFollowingRules(PlayContext& ctx, const FollowingState& s);

// Slams (ruffing high, drawing trumps with a side suit ready), tenaces over an outstanding
// honour, and following under a card of dummy's that is already winning.
bool declarerThirdSlamTenaceRules(PlayContext& ctx, const FollowingState& s);

// Following to dummy's winner, ruffing or discarding under it, and the trump suit led from
// dummy. A rule that leaves the card to the driver's exit sets the finished flag.
bool declarerThirdMiddleRules(PlayContext& ctx, const FollowingState& s);

// The trump suit led once declarer holds the master, and the king-jack or king-ten of an
// eight-card suit (finesse, cover, unblock), with plan notes for later tricks.
bool declarerThirdTrumpRules(PlayContext& ctx, const FollowingState& s);

// Dummy winning with the ten or better while the seat can beat it (Advanced level): overtake,
// unblock or let dummy's card hold. Always decides.
bool declarerThirdDummyHighRules(PlayContext& ctx, const FollowingState& s);

// Finessing the queen from ace-queen, the tenace rule over the card winning, and a few
// unblocking and plan-switching plays.
bool declarerThirdAceQueenRules(PlayContext& ctx, const FollowingState& s);

// Nearly exhausted suits (unblock, overtake dummy or keep the master) and the intermediate
// card of broken holdings such as king-jack or ace-king-jack.
bool declarerThirdUnblockRules(PlayContext& ctx, const FollowingState& s);

// Long holdings headed by the ace or king, the suits the plan memos noted, and the master
// block that cashes, ducks or unblocks whenever the seat's master has a second card to spare.
bool declarerThirdMasterRules(PlayContext& ctx, const FollowingState& s);

// Particular honour combinations of the seat and dummy, slam follow-ups in notrump, and the
// end of a suit the second hand has shown out of.
bool declarerThirdHonourRules(PlayContext& ctx, const FollowingState& s);

// Over-ruffing the left-hand opponent, the first tricks read from the opening lead and the
// last trick, and holdings read as dealt.
bool declarerThirdDealtRules(PlayContext& ctx, const FollowingState& s);

// Notrump in the first tricks, keeping or giving up the master in dummy's noted suit, and
// discards from a suit both hands master.
bool declarerThirdNotrumpEarlyRules(PlayContext& ctx, const FollowingState& s);

// Slams with the trumps drawn, the last tricks, and rules that read the auction and the
// opening lead.
bool declarerThirdLateRules(PlayContext& ctx, const FollowingState& s);

// The last rules: balanced hands early, long trump fits, slam tenaces and the last tricks.
// Ends the cascade: without a rule firing, the general choice in the suit led decides.
bool declarerThirdLastRules(PlayContext& ctx, const FollowingState& s);
