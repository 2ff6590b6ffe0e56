// A side's third call when its first bid was a suit: the driver that values the hand, reads the
// auction once, runs the rule blocks in order and makes the chosen call.
#pragma once

// Chooses and records the acting seat's third call after a suit start.
void bidThirdCallAfterSuitBid();
