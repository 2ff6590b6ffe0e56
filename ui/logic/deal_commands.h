// The record's part of the score sheets' commands: taking the last deal's score back, bidding
// the same deal again, and the pass-out sheet's "Continue".
#pragma once

namespace ui_logic {

// "ReDo": the last deal's score is taken back.
void takeBackLastDealScore();
// "Rebid": the same deal is to be bid again; the auction and the per-deal state start clean,
// and the next new hand keeps the dealer and the hands.
void clearDealForRebid();
// The pass-out sheet's "Continue": the flags of the next deal (under Chicago scoring the same
// deal number, dealt again by the same dealer).
void readyDealAfterPassOut();

}  // namespace ui_logic
