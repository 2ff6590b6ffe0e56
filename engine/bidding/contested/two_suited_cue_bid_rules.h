// The calls of a side that has shown two suits by a cue bid or an unusual notrump over the
// opponents' minor, and the answers to such a bid.
#pragma once

// Hearts or the other minor at a level set by length and controls, or a pass; strain holds the
// suit bid. In a few auctions it makes no call and leaves the call to its caller.
void twoSuitedCueBidRules(char& strain);

// Over their minor: hearts or the other minor, by length, then by honours; 'h' when their
// suit is no minor.
char heartsOrOtherMinor();

// The seat passes, marked as a passed hand, with no bid made.
void passAndMarkPassedHand();
