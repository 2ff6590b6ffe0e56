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
// An opponent wins with the queen or better in the suit the side has planned.
bool opponentWinningHighInPlannedSuit();
// curSuit := the suit led. King-jack under the top card, the queen out, the contract not at risk.
bool holdsKingJackBelowTop();
// curSuit := the suit led. The master over a gap of two ranks, one of them played and the
// other still out; trumps drawn or notrump. Only a ten or higher counts as played, so a
// played nine or lower leaves the gap open. The Safe form also wants one more loser not to
// set us.
bool masterTenaceWithGapPlayed();
bool masterTenaceWithGapPlayedSafe();
// Notrump, trumps drawn, or fewer than four cards of the suit led played.
bool suitLedSafeFromRuff();
// Partner's ten wins under the seat's and dummy's honours: fewer than eight cards played.
bool partnerTenWinsUnderHonours();
// The card just below the seat's top card of the suit led is played and W is the one below:
// the top card is one above a played card and two above the winning card.
bool winnerTwoBelowSeatTop();
// curSuit := the suit led. King-jack second and third, partner void, a 7- or 8-card fit, the
// suit fresh.
bool kingJackWithPartnerVoid();
// In curSuit the king is played and the queen wins.
bool queenWinsUnderPlayedKing();
// Partner's top card of curSuit controls it: the ace, or the king with the ace in the seat's
// hand or played.
bool partnerTopCardControls();
// Partner can beat the winning card: with a higher card of curSuit, or void with a trump.
bool partnerCanBeatWinner();
