// The defender's lead in notrump after its own plan: partner's opening-lead suit, the suit of
// the last trick, dummy's short and long suits, and the closing rules that mark dummy's long
// suit for the defence. Runs only while nothing is decided.
#pragma once

#include "engine/core/types.h"
#include "engine/play/notrump/lead_terms.h"

void notrumpDefencePartnerSuitRules(Flag& decided, const NotrumpLeadTerms& t);
