// The closing rules of a side's second call after a suit bid: the last competitive and
// response rules, run by the commit when the earlier rule blocks decided nothing. A rule that
// decides leaves the strain, the level in newBidLevel and its marks for the commit.
#pragma once

#include "engine/bidding/responses/second_call_finish_context.h"
#include "engine/core/types.h"

// Rules 1 to 49 in their order; the first that decides ends them. Two rules make their double
// themselves, and two pass at once: they answer Return, and the commit is not run.
ClosingEnd secondCallClosingRules(SecondCallFinish& f);

// Rules 14 to 49: the raises, new suits and long suits after the competition rules; Return when
// rule 21 has made its double.
ClosingEnd closingRaiseAndSuitRules(SecondCallFinish& f);

// A major over their minor: hearts when they are longer than the spades and the opponents' last
// bid is in a minor, else spades, at the cheapest level, with the response meaning and the
// decision marked.
void bidMajorOverTheirMinor(Flag& decided, char& strain);
