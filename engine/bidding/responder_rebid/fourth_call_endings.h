// The endings the fourth call's own rule groups share: a bid made at once (plain or marked as
// decided), a pass made at once and a penalty double made at once.
#pragma once

#include "engine/bidding/responder_rebid/fourth_call_context.h"

// bid now: the bid in `strain` at the level char given, kept as our saved call E.
FourthCallRoute bidNow(FourthCallContext& ctx, char level, char strain);
// bid now, level as held in newBidLevel.
FourthCallRoute bidNow(FourthCallContext& ctx, char strain);
// bid now, marked: the bid-decided mark is set first, so that the bid stands as chosen.
FourthCallRoute bidNowMarked(FourthCallContext& ctx, char level, char strain);
FourthCallRoute bidNowMarked(FourthCallContext& ctx, char strain);
// pass now: the acting seat passes; no saved call E.
FourthCallRoute passNow();
// double now: a penalty double (or a redouble of their double), kept as our saved call E.
FourthCallRoute doubleNow(FourthCallContext& ctx);
