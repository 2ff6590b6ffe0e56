// Small tests the later calls' rule sets share: a weak three-card side suit, the opponents'
// last bid against our saved call A, the controls still to account for, our last call repeating
// our recorded major, the ace of the one open control; and a rule that bids the better of the
// two suits our side has not named.
#pragma once

// A side suit (not our highest suit) of three or more cards headed below the queen (strict:
// below the king).
bool weakThreeCardSideSuit(bool strict);
// The two suits our last call and last bid leave over are both stopped.
bool otherTwoSuitsStopped();
// The opponents' last bid is higher than our saved call A: a higher level, or the same level
// in a higher strain.
bool theirLastBidOutranksSavedCallA();
// Every suit's control is in order for our saved call A's strain.
bool everySuitControlCheck();
// Our last call repeats the major of our saved call A, with two or more cards in it.
bool lastCallRepeatsRecordedSuit();
// The ace of the only suit whose control is still open, 'b' when none or more than one.
char aceOfOnlyUncontrolledSuit();
// The better of the two suits our side has not named, bid at the level in newBidLevel; else a
// singleton, nothing, or a pass.
void unbidSuitByTopCardRule();
// The later call's plain pass, kept as a no-bid mark.
void fifthCallPassStep();
// A fifth call that has recorded nothing in its turn is closed with a pass: after our notrump
// bid, with no cue bid and no Stayman ask of ours, no seat mark of ours and no redouble of ours
// standing.
bool closingPassesWhenNothingCalled(char ourBidStrain, bool cueBidMade, bool stayman);
