// A side's sixth call while its strong opening (a strong 2C, a Benjamin 2D, a strong two) is
// continued: notrump, partner's suit or our own, raises, the ace ask, cue bids, the grand-slam
// force, a small or grand slam, or no call.
#pragma once

// Makes the call itself; no call leaves keepContractMark set for the caller.
void sixthCallSlamRules();
