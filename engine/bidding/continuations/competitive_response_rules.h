// The responder's first bid after partner's suit opening, with or without a bid by the
// opponents in between: new suits, notrump responses, cue bids of their suit, raises, doubles
// and the passes of a trap or a weak hand.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Chooses the responder's call; the caller makes it. Runs no rule when `decided` is already set.
// A chosen bid is the level in newBidLevel ('1' the cheapest legal bid) and `strain`, with
// `decided` set. `passNow` is cleared at the start and set by a rule that wants the caller to
// pass whatever a later rule chose. `stopperCount` (the suits the caller counts as stopped) is
// handed on to the new-suit choosers; `support` is the hand's length in partner's suit.
// `raiseMade` and `forcingMade` are set by the rules and helpers that raise or force.
void competitiveResponseRules(std::int32_t stopperCount, std::int32_t support, Flag& raiseMade,
                              Flag& decided, Flag& passNow, Flag& forcingMade, char& strain);

// The first suit, spades to diamonds, other than the strictly longest suit and our last call's
// suit, held three long with the jack or better second (1..4); 0 when none.
std::int32_t threeCardSuitWithTwoHonours();

// A one-level minor just chosen gives way to a four-card major held at least as long: hearts
// when the hand holds four of them, else spades; the two-over-one note is then cleared.
void preferMajorOverMinor(Flag decided, char& strain);
