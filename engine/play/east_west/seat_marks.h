// The East-West rules' readers of the shown-out marks kept during the play, and two small
// writers of play notes: a short honour in dummy's longest suit, and the reset of the declaring
// side's plan record when it names partner. The seat is curSeat.
#pragma once

// The left-hand opponent has shown out of trumps (trickShownOut).
bool lhoTrumpMark();
// The left-hand opponent is marked in the suit led; curSuit kept.
bool lhoMarkInSuitLed();
// Declarer (dummy's partner) has shown out of the suit led (seatShownOut).
bool declarerShownOutOfSuitLed();
// The plan record names partner, a side suit, position 1 and no mark: reset it and answer true.
bool clearNorthPlanForPartner();
// A king doubleton or queen third (the honour on top) in dummy's strictly longest suit by its
// held counts: playDecisionFlagA := that suit. Every defender notes it before it follows.
void markShortHonourInLongest();
