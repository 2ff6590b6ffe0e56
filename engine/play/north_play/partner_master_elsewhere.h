// Partner's master card in another suit: an entry to partner outside the suit being played.
#pragma once

// Some suit other than trumps, the suit led and curSuit in which partner's top card is master
// over the played cards (the ace; the king once the ace is played; the queen once ace and king
// are; the jack, the ten likewise), a king or lower only with a second card, and, in a trump
// contract with trumps still out, no signal of partner's in it. No suit is written; curSuit is
// left on the suit led to the current trick.
bool partnerHoldsMasterElsewhere();
