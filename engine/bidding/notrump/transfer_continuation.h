// The notrump bidder's call after partner's transfer: complete it, accept it with a jump, answer
// a minor-suit transfer with notrump, compete or double when the opponents have come in, or
// pass. After most of these calls the side's stage goes back to 1 and its last call reads as
// the notrump bid again, so that partner's next call is once more an answer to our notrump
// (auctionFlagB then marks the transfer as answered).
#pragma once

// Makes exactly one call for the acting seat while the transfer flag (auctionFlagC) is set.
void continueNotrumpSequence();

// Our side's last call := our last bid's level, notrump and its bidder; our stage := 1.
void rewindToNotrumpStage();

// A pass, the transfer marked as answered, and the side rewound to its notrump bid.
void passAndRewindNotrumpStage();
