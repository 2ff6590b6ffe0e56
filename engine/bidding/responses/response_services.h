// Small services of the response rules: the test for a guarded jack in the opponents' suit, and
// two calls made whole (the cue bid, raise or double over their four-level bid, the limit
// raise).
#pragma once

#include <cstdint>

// Exactly three cards in the opponents' last-bid suit, the ace or king on top and the jack
// second: A-J-x or K-J-x.
bool theirSuitAJxOrKJx();

// Notrump at the level in newBidLevel, or our side's highest suit named with five cards in it
// or a seven-card suit in the hand.
void bidNotrumpOrOurSuit();

// Over the opponents' bid with `supportLength` cards in the suit of our side's last call: the
// cue bid of their suit with a strong fit and shortness there, a raise with four trumps and the
// values for its rank, else a penalty double. Records the call and the side's bid.
void cueRaiseOrDouble(std::int32_t supportLength);

// The limit raise made whole: a jump to three of our side's last-call suit (four over their
// two-level bid in a higher suit), or 2NT when the opponents have made a conventional call.
void limitRaiseOrTwoNotrump();
