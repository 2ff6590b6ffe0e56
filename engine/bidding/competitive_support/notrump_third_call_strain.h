// The strain of a side's third call when its auction began with notrump.
#pragma once

// Our recorded suit, our last call's strain, a cue bid, 't' or 'b' for no bid, by the hand's
// lengths, stoppers and shape and the notrump range in force. May write newBidLevel for a jump
// to game and mark a cue bid; curSuit is restored except after a cue bid.
char notrumpThirdCallStrain();
