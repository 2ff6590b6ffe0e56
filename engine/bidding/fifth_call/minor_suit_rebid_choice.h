// The minor-suit rebid rules, and the same rules as a rule of another rule set asks them: what
// they leave for the call that follows.
#pragma once

#include "engine/core/types.h"

// Chooses the strain (and where it says so the level) of a rebid in a minor-suit auction, on
// our last call or (fromSavedCallE) on our saved call E; it never makes the call.
void minorSuitRebidRules(bool fromSavedCallE, Flag& decided, char& strain);

enum class MinorSuitRebid {
    Chosen,   // a strain is chosen (decided set): the call is made in it
    Refused,  // the contract is to stand (keepContractMark set): the seat passes
    Nothing,  // no strain and no refusal: the rule makes no call and the rule set goes on
};

// Runs minorSuitRebidRules on our last call with the caller's decided flag and chosen strain.
// A strain that names no bid (read from an empty record of ours) counts as nothing chosen:
// the decided flag and the strain are then put back as they stood ('b').
MinorSuitRebid chooseMinorSuitRebid(Flag& decided, char& strain);
