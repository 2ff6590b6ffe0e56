// Suits the defence sets up early from the honours of the seat (curSeat) and its partner.
#pragma once

// The first suit other than leadPlanSuit that the side has planned and whose ace is still
// out: chosenSuit.
bool pickSolidSuitMissingAce();
// The first suit held by the seat and the dealt hand, missing only the ace of the five top
// honours, with six or more cards between the hands: chosenSuit and planSuit; planSeat is the
// partner when the next card is safe, else the seat.
bool planSuitMissingOnlyAce();
// While four tricks or fewer are complete: the seat's ten or better with a second card in curSuit, no
// master sequence, three high cards between the hands and the played cards, and a suit missing
// its ace to set up. curSuit kept.
bool earlyHonourSuitPlan();
