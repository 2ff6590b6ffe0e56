// The defence's lead or switch: a fixed list of suit pickers, each checked against dummy's
// holding and trumps, and the card played in the defence's target suit (a suit-preference
// signal or the lowest card). In dry-run mode a rule that would play only sets the decided
// flag (and outFlag) without choosing a card.
#pragma once

#include "engine/core/types.h"

bool chooseLeadSuitByRules(bool dryRun, Flag& decided, Flag& outFlag);
// The same, answering also the suit the rules chose to show (the suit partner is asked to
// lead), 0 when none: when the card is played in the target suit (a suit-preference card or
// its lowest), chosenSuit names the target suit so that the card is one the seat holds, and
// the suit shown is read from here.
bool chooseLeadSuitByRules(bool dryRun, Flag& decided, Flag& outFlag, Suit& shownSuit);
bool playTargetSuitWithPreference(bool dryRun, Flag& decided, Flag& outFlag);
void playSignalOrDecide(bool dryRun, Flag& decided, Flag& outFlag);
bool playLowestOfCurrentSuit(bool dryRun, Flag& decided);
