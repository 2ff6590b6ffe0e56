// The record's part of a new hand: the fresh deal's flags, the previous board set aside, the
// deal's flags, menus, dealer and deck, the shuffle and the deal, and the dealt board kept for
// its review. The interface's main window runs these between its own view steps.
#pragma once

namespace ui_logic {

// "New Hand": a fresh deal, no rebid, no replay, hands neither reversed nor flipped, no auction;
// a rubber kept aside while a board was played without scoring is put back.
void clearNewHandFlags();
// The finished board becomes the previous board; the auction starts empty.
void setAsidePreviousBoard();
// The deal's flags, menus, dealer and deck.
void startGame();
// The menu items a new deal turns on and off.
void setStartGameMenus();
// Seven shuffles (unless the same cards are dealt again), the per-deal resets and the deal.
void shuffleAndDeal();
// The deal is set up: the board as dealt is kept for the review of the current board.
void finishDealSetUp();

}  // namespace ui_logic
