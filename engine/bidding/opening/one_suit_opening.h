// The suit of a one-level opening (or of a first suit bid), with the tie-breaks between equal
// and near-equal suits.
#pragma once

#include "engine/core/types.h"

// Chooses the suit: decided := 0 first; on success newBidLevel '1', strain the suit and
// decided 1.
void oneSuitOpeningChoice(char& strain, Flag& decided);

// Accepts a candidate suit that the opponents have not just bid (decided := 1); otherwise puts
// the current call back to the contract and leaves decided as it was.
void acceptOpeningSuit(char strain, Flag& decided);
