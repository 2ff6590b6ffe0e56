// Reading the user's call. The computer's rules record what their own calls mean (the side's
// highest suit, its forcing and strong-bid marks, jumps, cue bids, the slam-ask state, the
// seats of an ace asker or a splinter bidder, the saved calls); for South's calls no rule
// chose the call, so the bidding box has this entry read each call of the user afterwards and
// set the same marks for North's later calls, and raise the convention alerts the user sees.
//
// The bidding box calls it once per call of the user that it accepts, with South acting: after
// the call has been recorded (and, for a bid, counted on the side's stage counter), before the
// last-bidder mark, before the computer seats call on and before it asks whether an alert is
// due. contractCall still holds the bid before the user's call, and our last-bid record the
// side's last bid before it.
#pragma once

// Takes the snapshot of the side's records, then reads the call by the side's stage; the
// six-level minor alert after an ace ask is raised, kept or cleared around the stage's rules.
void interpretUserCall();
