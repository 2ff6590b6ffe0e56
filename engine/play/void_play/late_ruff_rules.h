// The ruffing rules of a seat void in the suit led that read the side's plans, the dealt trump
// holding and the opponents' marks, and the adjustments to its low ruff.
#pragma once

#include "engine/core/types.h"
#include "engine/play/void_play/void_play_context.h"

// One to four cards of curSuit are out, neither held by curSeat's side nor played.
bool fewCardsOutInCurrentSuit();

// Dummy holds only trumps, and curSeat's top trump is below partner's trump at the count of
// dummy's (declarer's) trumps.
bool lastTrumpsNeedTopCard();

// The card chooser's trump in curSuit (the lowest, or the top card it picks: the ace over
// dummy's singleton, the top of a sequence) put at the cursor, decided and the ruff marked;
// false when the seat holds none.
bool lowOrTopTrumpAndMark(Flag& decided);

// R9: the top trump at four of a major with the side's honour suit to set up. True when it
// played (the closing steps follow).
bool topTrumpForHonourSuit(const VoidPlay& v, Flag& decided);

// R12 to R19: the ruffs over partner's winner, the planned top trumps and the ruffs of the
// second hand. True when a rule chose; closing tells that the closing steps follow at once
// (otherwise the caller brings the trick's winner up to date).
bool plannedRuffRules(const VoidPlay& v, Flag& decided, bool& closing);

// R26, R27: the top trump that keeps the side's honour suit or void suit for later. True when
// it played (the closing steps follow).
bool topTrumpForLaterSuit(const VoidPlay& v, Flag& decided);

// R28's adjustments to the low ruff already at the cursor (curSuit the trump suit); the
// trump-play choice may move the card to the seat's lowest card of another suit. False when the
// ruff is withdrawn (the trick is ruffed higher): the decided flag is then clear.
bool adjustLowRuff(const VoidPlay& v, Flag& decided);
