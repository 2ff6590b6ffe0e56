// Decisions of a computer seat following to a trick, built on the card winning it: whether the
// seat's holding and the cards played make the winning card (or the seat's own top card) as
// good as a winner, and whether the side need not contest the trick.
#pragma once

// Weighs the winning card and curSeat's top card against the cards played. With keepSuit
// false curSuit becomes the suit of the winning card (and stays so); with keepSuit true
// curSuit is kept and a winning card of another suit counts as none. curCardIndex is left
// by the played-card searches.
bool followSuitChoice(bool keepSuit);

// Weighs the winning card against the cards curSeat and its partner hold in the suit led.
// curSuit is kept.
bool followSuitPlan();

// In curSuit the side holds the ace and the king as top cards, and curSeat's top card is
// just above the winning card.
bool sideAceKingOverWinner();
