// The side's 1NT range under ACOL by vulnerability, and the hand-shape tests of the first call:
// the weak notrump with a five-card minor or a 4-4-3-2 hand, top controls, the unusual notrump
// shapes over the opponents' four-level major, and a stopper in a major.
#pragma once

// Not vulnerable the 12-14 range; vulnerable the side's strong range (15-17 or 16-18).
void acolNotrumpRangeByVulnerability(bool vulnerable);

// A 5-4-2-2 hand with the long suit a minor and at most half its points in short honours.
bool weakNotrumpSuitCheck();

// A 4-4-3-2 hand, but not both majors with the minors headed by the ten or lower.
bool weakNotrumpShapeCheck();

// Three aces, or a suit headed by the ace and king beside another ace.
bool kingsAndAcesCheck();

// Shapes for the unusual notrump over the opponents' spades (hearts and a minor).
bool spadeUnusualShape();

// Shapes for the unusual notrump over the opponents' hearts (both minors).
bool heartUnusualShape();

// A stopper (ace, K-x, Q-x-x or J-x-x-x) in spades or hearts.
bool majorHasJackStopper();
