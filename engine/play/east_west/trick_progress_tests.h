// Questions about the trick in progress for the East-West rules: whether the seat should
// cover, whether the cards around the winning card (trickWinningCard, rank W) are accounted
// for, whether the suit led is nearly run out or safe from a ruff. The seat is curSeat. Those
// marked "curSuit := the suit led" leave curSuit at the suit led.
#pragma once

// The opening queen was led through the acting seat's king (dealt king second, third card a
// nine or lower) with the ten or jack still out, the suit short between the hands.
bool ledQueenAgainstDealtKing();
// With the opponents' queen or better winning and dummy's top card of curSuit a small one,
// dummy's long suit (six or more, not the opponents' suit) also holds the ten second.
bool dummyLongSuitHasTenSecond();
// Some card above dummy's top card of curSuit is still unplayed.
bool dummyTopCanBeBeaten();
// curSuit := the suit led. King-jack under the top card, the queen out, the contract not at risk.
bool holdsKingJackBelowTop();
// curSuit := the suit led. The master over a gap of two ranks, one of them played and the
// other still out; trumps drawn or notrump. The Safe form also wants the contract not at risk.
bool masterTenaceWithGapPlayed();
// Notrump, trumps drawn, or fewer than four cards of the suit led played.
bool suitLedSafeFromRuff();
// Partner's ten wins under the seat's and dummy's honours: fewer than eight cards played.
bool partnerTenWinsUnderHonours();
// curSuit := the suit led. King-jack second and third, partner void, a 7- or 8-card fit, the
// suit fresh.
bool kingJackWithPartnerVoid();
