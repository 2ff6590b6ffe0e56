// The minor-suit rebid rules as a rule of another rule set asks them: what they leave for the
// call that follows.
#pragma once

#include "engine/core/types.h"

enum class MinorSuitRebid {
    Chosen,   // a strain is chosen (decided set): the call is made in it
    Refused,  // the contract is to stand (keepContractMark set): the seat passes
    Nothing,  // no strain and no refusal: the rule makes no call and the rule set goes on
};

// Runs minorSuitRebidRules on our last call with the caller's decided flag and chosen strain.
// A strain that names no bid (read from an empty record of ours) counts as nothing chosen:
// the decided flag and the strain are then put back as they stood ('b').
MinorSuitRebid chooseMinorSuitRebid(Flag& decided, char& strain);
