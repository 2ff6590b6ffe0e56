// The auction questions the readers of the user's call share: is South's bid a reverse, a cue
// bid, the fourth suit, a minimum bid over an opponent, a jump after 3NT; does an inverted-minor
// key-card ask apply. Each reads North-South's records afresh; recogniseReverse also raises or
// clears the "Reverse Bid" alert. And the recording of South's splinter and cue bids.
//
// South is the acting seat: our side is North-South, partner North. "Our highest suit" is the
// side's agreed suit, 'b' when none is named.
#pragma once

// A minor of ours (our last bid) fits partner's major: back to the minor partner raised after
// partner's major opening, or, at our fifth call, the user supporting partner's major (saved
// call A) after our one-level minor.
bool minorFitWithPartnersMajor();

// South has made no jump shift and saved call A is 1NT.
bool savedCallAIsOneNotrump();

// The user's strain, our last bid's, saved call A's and saved call D's are four different suits.
bool userBidsFourthSuit();

// The bid before was an opponent's and the user bid one level higher in a lower strain: the
// cheapest bid in the strain.
bool isMinimumBidOverOpponent();

// After our 3NT the user bids two levels over saved call A's level, at which the bid before
// stands.
bool userJumpAfterThreeNotrump();

// Roman key cards over an inverted minor raise: the opponents silent, saved call A at the two
// level, a minor agreed, saved call D a four-level bid of it (or a two-level bid of another
// strain), and our jump-bid mark set.
bool invertedMinorKeyCardAsk();

// The user's suit bid shows a control rather than a suit.
bool userCallIsCueBid();

// The user's new suit above the agreed suit is a cue bid on the way to a slam.
bool userNewSuitIsCueBid();

// The user's bid is a reverse: raises the "Reverse Bid" alert, or clears it where the auction
// makes the bid no reverse; a bid in the opponents' suit asks the user to consult the manual
// and makes the auction game forcing. A pass or double answers false and changes nothing.
bool recogniseReverse();

// The user's splinter: game forcing, South and the short suit noted (auctionLetters [3] and
// [4]), the "Splinter Bid" alert, and our last bid's suit agreed.
void recordUserSplinter();

// The splinter record the stage rules share: South and the short suit noted, the alert, and
// `raiseStrain` agreed. Game forcing and a jump shift are the caller's.
void recordUserSplinterRaising(char raiseStrain);

// The cue-bid record the stage rules share: the side's cue-bid mark (with its alert), the
// agreed suit's first-round control shown when South holds its ace, and the first-round
// control of the user's strain shown. Without an agreed suit ('b') only the user's strain's.
void recordUserCueBid(char agreedSuit);
