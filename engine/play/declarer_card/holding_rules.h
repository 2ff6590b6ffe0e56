// The declaring-side card choice's ruff, holding and exit rules, the groups the exit and
// establishment rules hand over to: the establishment rules for a defender or below the
// Advanced level, the ruff rules when partner is void in the named suit, the card from the
// seat's holding of the current suit, and the exit when both hands are void in the named suit.
#pragma once

#include "engine/play/declarer_card/card_choice_state.h"

// Each runs while the choice is undecided; a card chosen is left in chosenSuit /
// chosenCardIndex with the choice's flag set. c.leaveAtOnce is set where a rule ends the whole
// operation at once.
void establishmentRules(DeclarerCardChoice& c);
void partnerRuffRules(DeclarerCardChoice& c);
// Answers true when the holding is short opposite our top cards (or the seat is void): the
// caller's list for the named side suit decides instead.
bool holdingRules(DeclarerCardChoice& c);
// With chosenSuit the exit suit.
void exitSuitRules(DeclarerCardChoice& c);
