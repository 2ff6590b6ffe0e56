// Notrump suit tests of North's play: the marks of the best suits and whether a chosen suit is
// safe to lead.
#pragma once

// Clears curSuit's flag in bestSuitMarks.
void clearBestSuitMark();
// Leading chosenSuit is safe: the seat holds a master somewhere, the pair's honours there do
// not all win, in a trump contract with trumps out fewer than five of it are played, the top
// cards are not ours, and partner cannot win elsewhere. chosenSuit is kept.
bool chosenSuitSafeToLead();
// Only with a short combined suit: the first suit marked in bestSuitMarks (spades, hearts,
// diamonds, clubs) that curSeat holds, with neither its top card, the highest card played nor
// partner's top card the ace: chosenSuit := it, true.
bool pickMarkedSuitWithoutAce();

// A long suit whose ace is out, both hands' tops the queen or king and not yet planned (partner
// short unless the left-hand opponent bid last): chosenSuit and playMemoJ.
bool pickSuitToDriveAceBothHonours();

// A side suit of the seat's ten-nine-third opposite partner's four with the king second and a
// small third, nothing above the eight played: chosen, noted, playRuleFlagA.
bool pickTenNineOppositeAceKingFour();

// chosenSuit := the counted longest suit; then a long suit without its ace, honours on top in
// both hands, to cash or establish.
bool establishLongSuitMissingAce();

// In chosenSuit the seat's ten (or the nine after its ten won the last trick) short of nine
// cards between the hands, under partner's ace-queen.
bool partnerAceQueenOverSeatTen();

// With three suits of master sequences elsewhere: the suit the seat holds with one card out,
// long in one hand and short in the other.
bool pickLastGapSuitOthersMastered();

// A suit the seat holds, without a master sequence, that one opponent has shown out of.
bool suitOneOpponentVoid();

// A long suit with the seat's second card the queen or lower and partner's top card low, not
// yet planned.
bool pickLongSuitPartnerLowTop();
