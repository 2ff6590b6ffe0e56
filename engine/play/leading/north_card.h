// The root of North's play tree: the card of the seat the play-turn sequencer has made the
// acting seat, for North and for South on a hint, and for every seat's lead after the first
// trick.
#pragma once

// Before the call the acting seat is in curSeat, bidderSeat and actingLetter, its dealt hand in
// workHand and its held counts in actingHeldCounts. Afterwards the cursor (curSeat, curSuit,
// curCardIndex) names the card it plays and trickWinningCard records it. The plans the
// decision starts from are kept in the snapshot that the trick undo puts back.
void playNorthCard();
