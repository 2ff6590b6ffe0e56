// The closing rules of the declaring side's second hand (East or West, a defender having led):
// the card chosen in advance, unblocking honours, discards when void, and the last plans.
#pragma once

#include "engine/play/east_west/play_context.h"

// Runs the closing rules with curSuit the suit led; tricks and trumpsPlaced are the rule
// set's terms read at its entry. Ends with win or low when no rule decides (one rule plans
// and ends without a card).
void eastWestDeclarerSecondHandClosingRules(PlayContext& ctx, int tricks, bool trumpsPlaced);

// The first suit in which the seat holds exactly the ace doubleton, the king is out and the
// seat holds exactly four aces, kings and queens among its top cards: chosenSuit.
bool pickAceDoubletonWithFourHonours();

// The seat's two suits (longSuitsPattern): in the first that partner holds (else the second)
// the ace and the jack are out, the seat holds the queen second with a third card and partner
// exactly three cards; true when the seat holds the master of the other suit. curSuit restored.
bool masterInOtherLongSuit();
