// The resets of the game record: the starting values of a new deal, of a new auction, of a
// replay of the cards, of the trick counters and of the call entry, and the small clears that
// the resets share with the play rules (which call some of them to forget a plan).
//
// The order of the calls:
// - starting a game: clearSeatSuitPlayTable, clearDeclarerControlledSuits,
//   clearPlayedCardsTable, resetCallEntryState, clearHonourPointsPlayed, then resetForNewDeal
//   and resetAuctionState;
// - a new hand: resetForNewDeal, resetAuctionState, then the deal; at the end
//   clearSeatHandBlocks;
// - a rebid: resetForNewDeal, resetAuctionState, then the convention switches are restored;
// - replaying the cards: resetTrickCounters, resetForReplay, clearPlayedCardsTable,
//   clearCurrentTrick, clearPendingCard, clearTrickHistory, then the start of play again.
#pragma once

#include <cstdint>

// The state of a deal not yet bid: contract, calls, side marks, the bidding rules' memory,
// trick counters, the play's inferences, plans and memos, the hands in play and the cards each
// suit the acting seat and dummy hold. The counts of the last hand's score
// entries survive while freshHandMark is set, so the redo can still take them back.
void resetForNewDeal();

// The auction's own counters: trump suit, trumps played, saved calls A, notrump starts, stage
// and pass counters, slam asks, game forcing, and the first- and second-round controls.
void resetAuctionState();

// Back to the start of the play with the same deal, auction and contract (a claim's hold on
// the table lifted).
void resetForReplay();

// No trick played, no trick won, no card played by any seat, no card winning the trick.
void resetTrickCounters();

// No double pending in the call entry; no doubler or noted opponents ('0').
void resetCallEntryState();

void clearCurrentTrick();    // positions 1..4 of the trick in progress empty
void clearTrickHistory();    // every row of the trick history and its winner empty
void clearSeatHandBlocks();  // the hand in play of curSeat empty
void resetSlamAskStates();   // both sides' slam-ask states blank

// Clears of the play rules' memory.
void clearHonourPointsPlayed();
void clearSuitPreferenceMemo();
void clearPlanMemoD();
void clearCashPlan();
void clearPendingCard();  // the penalty card, every field
void clearSideValues();
void resetNorthPlanRecord();  // no plan: numbers 0, marks 'b'
void clearEwSuitPairsFirst();
void clearEwSuitPairsSecond();
void clearSignalCardsAndNtInferences();
void clearPlanMemoC();
// The alert flags of the last call off, keeping the untitled flag 17 and the four seat letters
// 42..45; flag 41 blank, flag 47 on; the first asker letter blank.
void clearBidAlertFlags();
void clearEwPlayPair();
void clearPlanMemoB();
void clearPlanMemoA();
// which 1: declarer's play target; 2: the defence's; 5: both; anything else: neither.
void resetPlayTargets(std::int32_t which);
void setFirstRoundControls();   // every suit's first-round control still unshown
void setSecondRoundControls();  // every suit's second-round control still unshown
void resetSeatSuitMarksD();     // '0' for every seat and suit
void clearSeatLedSuit();
void clearSeatSuitMarksC();
void clearSeatSuitMarksF();
void clearSeatSuitMarksE();
void clearSeatShownSuit();
void clearSeatSuitMarksB();
void clearRuffMarks();
void clearShownOutMarks();
void clearSeatSuitPlayMemo();
void clearSeatSuitCounts();
void clearBestSuitMarks();
void clearSeatSuitSignalTable();
void clearRememberedSuits();
void clearDefencePlanMarks();
void clearJumpShiftFlags();
void clearSeatFlagJ();
void clearSignalSuits();
void clearSolidSuitRunNs();
void clearSolidSuitRunEw();
void clearSolidSuitRunBySeat();
void clearShownOutNorth();
void clearShownOutEast();
void clearShownOutSouth();
void clearShownOutWest();
// The cards noted per seat and suit; leaves the cursor at seat 4, suit 4, card 3.
void clearSeatSuitPlayTable();
// The played cards of every suit; leaves curSuit 4 and curCardIndex 13.
void clearPlayedCardsTable();
void clearDeclarerControlledSuits();
