// Notes of North's play driver: the last suit a side played, and the queen played under
// partner's ace.
#pragma once

// The suit curSeat's side played last := curSuit (sideValue: North-South the first slot,
// East-West the second, as currentSideLastSuit reads it). Nothing for a seat outside 1..4.
void recordLastSuitBySide();

// The seat's queen of curSuit facing partner's ace (partner's second card not the king, the king
// not the highest played): chosenCardIndex := 1 when few cards of the suit are left, partner's
// and dummy's under nine when the seat is not declarer, or the acting hand's and dummy's eight
// or fewer.
void queenUnderPartnerAceTopCard();
