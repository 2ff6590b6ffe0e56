// Masters and running suits for the notrump lead rules: whether a suit will run, whether dummy
// keeps a winner outside its long suit, and how many tricks dummy's hand would take, with
// cards played tentatively where a rule looks ahead. The seat asked about is curSeat; the
// acting hand's counts are bidderSeat's. Finders write chosenSuit and answer true; otherwise
// they write nothing.
#pragma once

#include <cstdint>

// In a suit other than the curSuit it was called with, curSeat holds the master, the queen or
// better, and dummy two cards or more. curSuit is left on the suit found (diamonds when none).
bool holdsHighMasterOppositeDummyLength();
// Dummy has a master outside the excluded suit, or a top card above curSeat's that the played
// cards make as good as the master.
bool dummyHasWinnerOutside(std::int32_t excludedSuit);
// Dummy's long suit is held only by the acting hand and dummy, and dummy has no master outside
// it.
bool longSuitClearedNoOtherEntry();
// The cards of the opening-lead suit still out of the acting hand and dummy would set the
// contract.
bool ledSuitOutstandingWouldSet();
// Running the suit of the last trick's winning card would set the contract. curSuit is left
// on that suit.
bool lastWinnerSuitRunWouldSet();

// Finders; curSuit is kept.
// The first suit curSeat holds of which every card left is in the acting hand.
bool findSuitHoldingAllRemaining();
// The last suit that curSeat holds and dummy does not, which runs: every card left in the
// acting hand, or one out while partner still follows or curSeat holds the master.
bool findRunningSuitDummyVoid();
// The first suit with four cards played that runs from curSeat's master, dummy holding at most
// one card of it and no master elsewhere.
bool findRunningMasterSuitAfterFourPlayed();
// The first suit where curSeat's second-best top card is nearly the last of the suit, while it
// has a high master in a suit dummy still holds.
bool findNearlyExhaustedSecondBestSuit();
// curSeat's strictly longest suit, headed by a second-best card of the ten or higher.
bool longestSuitSecondBestTop();
// The suit recorded for curSeat, when it holds its master.
bool recordedSuitIsMaster();

// Tentative play: curSeat's top card of curSuit is played on the tentative stack (until the
// caller undoes it); true when its next card then continues the run of played cards.
bool tentativePlayTopCard();
// Dummy's running tricks, counted by playing its masters tentatively, would make the contract
// for dummy's side. The tentative plays are undone; curSeat, curSuit and bidderSeat kept.
bool dummyRunningTricksMakeContract();
