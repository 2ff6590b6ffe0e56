// The opening lead in partner's suit: the suit the leader takes as partner's, then a trump
// lead, a side ace or singleton, a doubleton, or the card of partner's suit by its holding.
#pragma once

#include "engine/core/types.h"

// Runs the rules while the flag is clear (with the flag set on entry only the switch from an
// ace in partner's last suit). On a decision the lead is curSuit / curCardIndex, copied to
// chosenSuit / chosenCardIndex; nothing is recorded.
void leadInPartnersSuitRules(Flag& decided);

// curSuit := the suit the leader treats as partner's, or 0.
void choosePartnersSuitForLead();

// The first side suit held as ace doubleton with the jack or lower second: chosenSuit := it.
bool findSideAceDoubleton();

// An unlisted suit headed by touching cards from the queen or better; curSuit is kept.
bool hasUnbidSuitTopTouchingFromQueen();
