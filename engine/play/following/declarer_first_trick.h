// Dummy's card to the opening lead when East or West declares: the notrump and trump openings
// and the honour rules of the first trick.
#pragma once

#include "engine/play/east_west/play_context.h"

// Chooses dummy's card (curSeat, curSuit the suit led) at the first trick. Answers through the
// decided flag and the cursor; leaves the flag clear when the later second-hand rules decide.
void eastWestDeclarerSecondHandFirstTrick(PlayContext& ctx);

// Loads from the dealt cards the hands of the seat's left-hand opponent and of its partner into
// play (neither has played yet), leaving partner's dealt hand in workHand, and recomputes the
// combined lengths. curSuit, curSeat, bidderSeat and actingLetter are restored.
void reloadFirstTrickHands();

// The first side suit other than curSuit with the ace out, the seat's three or more headed by
// the jack or better second and partner's singleton jack or better: planned for the seat.
bool planSideSuitUnderAce();

// The first suit where the seat holds a singleton king in a planned suit opposite partner's
// ace (chosenSuit), when no other suit is to be cashed or established.
bool pickSingletonKingUnderPartnerAce();
