// Whether the acting side is in an uncontested inverted-minor auction: the side raised its
// minor to the two level playing inverted minor raises, nobody has made a conventional
// competitive call, and the bidder's left-hand opponent is a passed hand.
#pragma once

// True when inverted minor raises ("myZelInvMinorR") are on for our side, our saved call A is
// two clubs or two diamonds, every suit our side has named is a minor, neither side's seat
// mark is set and the left-hand opponent has passed. Reading our saved call A first blanks it
// when it holds the other side's call.
bool zelInvertedMinorApplies();
