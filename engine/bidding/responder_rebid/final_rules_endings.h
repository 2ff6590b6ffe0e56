// The ways the fourth call's final rules make the call: the chosen bid, the bid applied with
// its own bookkeeping, a pass, a pass that first takes back our pass already recorded, a double,
// and the default ending after the closing rules.
#pragma once

#include "engine/bidding/responder_rebid/final_rules_context.h"

// The chosen strain at the level in newBidLevel (a pass when keepContractMark is set).
void finalRulesCall(const FinalRulesContext& ctx);
// The chosen strain applied, then a pass recorded when the bid was refused, or the call's
// bookkeeping.
void finalRulesApply(const FinalRulesContext& ctx);
// Partner's bid below game while our strong opening forces to game: the game the opening
// forces is bid over it, any pass kept cleared. False, and no call, otherwise.
bool finalRulesForcedGame();
// A pass, or the forced game over partner's bid below game in our strong opening's force.
void finalRulesPass();
// A pass; when our pass is already the last call of the auction it is taken back first, and a
// jump bid marked for the call is cleared afterwards.
void finalRulesGuardedPass();
// A penalty double (or a redouble of their double), kept as our saved call E.
void finalRulesDouble();
// With nothing decided a pass, unless a slam ask is starting ('0'), when no call is made. A
// decided call is made when the hand or the auction says it stands; otherwise it becomes the
// guarded pass, unless partner has just bid the opponents' suit.
void finalRulesDefaultEnding(const FinalRulesContext& ctx);
