// The notrump side over the opponents' defence: partner has opened 1NT and an opponent has come
// in with a conventional defence (or a natural call); the responder's penalty and competitive
// doubles, the notrump games with stoppers, the 2NT relay, natural bids and jumps, each scaled
// by partner's notrump range.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// The suit number their last bid shows when they play transfers over 1NT: diamonds (4) after
// clubs, spades (1) after hearts, clubs (3) after spades, hearts (2) after anything else.
std::int32_t oppStrainCode();

// The suit their defence to our 1NT shows by the strain of their bid: hearts after Landy's 2C,
// a major after Astro's minors, hearts after Ripstra's minors, Becker's 2D or Cappelletti's 2D,
// Brozel's suit by its call, under transfers the suit their last bid shows; the strain itself
// when their call is natural.
char defenceShownSuit(char theirStrain);

// Chooses the responder's call over their defence. With a choice, `decided` is set, the strain
// and newBidLevel hold the bid (a double is recorded here and leaves the strain alone), and
// `passChosen` is set with `decided` when the seat is to pass. Most choices raise the
// Lebensohl alert. Nothing fits: `decided` stays clear and the caller goes on. The caller makes
// the call.
void defenceOverPartnersNotrumpRules(Flag& decided, Flag& passChosen, char& strain);
