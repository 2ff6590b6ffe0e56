// The first stage of East's and West's fourth-hand play: the rules tried before the rest of
// the fourth-hand play, for declarer's side (mostly the first trick of a notrump contract and
// the hold-up that follows it) and for a defender (the last tricks, count signals, ruffs).
#pragma once

#include "engine/core/types.h"
#include "engine/play/east_west/play_context.h"

// Tries the stage's rules in order with curSuit the suit led; on return the decided flag says
// whether a card is at the cursor (curSuit, curCardIndex). The flag is not cleared at entry.
void eastWestFourthHandFirstStage(PlayContext& ctx);
// The first-trick notrump play with the ace (or the king after the ace) of the suit led: whether
// to win now, and the hold-up memo (ewPlayMemo) for the later tricks of the suit.
void notrumpFirstTrickAcePlay(PlayContext& ctx);
