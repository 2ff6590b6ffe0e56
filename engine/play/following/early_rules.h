// The following-play driver's early rules by side: a defender's follow to a trump lead with
// short low trumps; the declaring side's continuation of its plans, its cashing and discards
// when void, and its wins against a shown suit in notrump.
#pragma once

#include "engine/play/east_west/play_context.h"
#include "engine/play/following/following_state.h"

// The defender's card in the trump suit led when it holds short low trumps: its lowest trump.
// Its trumps, the ten or lower, cannot win the trick, and any trump it kept back as a signal
// card is one of them: it follows with the lowest and keeps its higher spot cards.
void defenderTrumpFollowPlay(PlayContext& ctx);

// The defender's rule for following to a trump lead with short low trumps (trump contracts).
// True when the rule reached its play, which ends the cascade even if nothing was decided.
bool defenderShortTrumpRule(PlayContext& ctx, const FollowingState& s);

// The declaring side's early rules, in order. True when a rule ended the cascade (with a card
// or, for a lowest-card choice that found none, without).
bool declaringSideEarlyRules(PlayContext& ctx, const FollowingState& s);
