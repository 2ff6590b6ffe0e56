// The main block of the defence's lead in a suit contract: the rules for the second trick
// after the seat's own opening lead and for the third and fourth tricks, the rules that decide
// whether to go on with the suit of trick one, and the rules of the later tricks. Each group
// answers true when one of its rules fired, which ends the main block whether or not the rule
// chose a card.
#pragma once

#include "engine/core/types.h"
#include "engine/play/north_defence/defence_terms.h"

bool secondTrickLeadRules(DefenceTerms& terms, Flag& decided);
bool trickOneSuitRules(DefenceTerms& terms, Flag& decided);
bool laterTrickLeadRules(DefenceTerms& terms, Flag& decided);

// Partner's one remembered card in a side suit (not bid as a weak two) shows interest: the
// six or lower, or the seven to the jack with reversed signals. chosenSuit.
bool pickSuitOfPartnerSignal();
// An untouched side suit outside the auction: the seat's nine or lower against dummy's two to
// four cards headed by the queen or lower. chosenSuit.
bool pickUnbidSuitLowOverShortDummy();
// Partner's count card in curSuit and dummy's four trumps place the suit, and dummy's runs
// leave two weak side suits.
bool countSignalWithDummyFourTrumps();
// A side suit (not curSuit, outside the auction): the seat's three low cards against dummy's
// K-x-x. chosenSuit.
bool pickSuitXxxUnderDummyKxx();
// Partner played the queen under the seat's king or ace lead, the seat holding the jack next
// and a singleton: chosenSuit := the opening-lead suit.
bool openingSuitUnderPartnerQueen();
// Partner has encouraged the opening-lead suit (an echo, or the six or higher under an honour).
bool partnerEncouragedOpeningSuit();
// The first suit where the seat holds A-Q-x with the king out, dummy able to follow. chosenSuit.
bool pickSuitAceQueenAndMore();
