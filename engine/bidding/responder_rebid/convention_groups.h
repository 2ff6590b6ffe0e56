// The rule groups of the main list of the fourth call's convention rules, in the order the
// block tries them. Each works on the block's working values and says where the block goes on.
#pragma once

#include "engine/bidding/responder_rebid/convention_context.h"

// The opponents compete at the three level in the suit just below our major.
ConventionRoute majorCompetitionAtThreeLevel(ConventionContext& c);
// After partner's support double or redouble of our major.
ConventionRoute supportDoubleContinuations(ConventionContext& c);
// Our own double or redouble, their 2NT, and the ace ask after the support-double start.
ConventionRoute furtherSupportDoubleSituations(ConventionContext& c);
// A raise after their double, new-minor forcing, Drury and the forcing 1NT.
ConventionRoute newMinorForcingAndDrury(ConventionContext& c);
// Jacoby 2NT and our 3NT response, the notrump ranges, and the inverted minor raise.
ConventionRoute jacobyAndInvertedMinors(ConventionContext& c);
