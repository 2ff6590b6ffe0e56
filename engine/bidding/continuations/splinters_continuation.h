// The continuation of the auction when a stage routine has found no call of its own: partner's
// last call (notrump, a suit, or none) chooses the group of rules, which mostly answer the
// opponents' intervention; the group with partner's jump shift or our side's jump bid holds the
// splinter raise.
#pragma once

// Makes the acting seat's call: one bid through makeCall, a double, or a pass. Reads the hand
// the caller has valued (bidderPoints, bidderHcp, combinedPoints) and the auction records.
void continuationRulesWithSplinters();
