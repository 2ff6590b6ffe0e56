// The record's part of the game commands and of the windows that end a deal: a claim, a new
// rubber, replaying the cards, playing the previous board, reversing and flipping the hands,
// the score sheet's "Continue", the logic-error window's new deal and the penalty-pile
// window's "New Game". The main window runs these between its own view steps; the self-play
// driver and the tests run the very same steps.
#pragma once

#include <optional>
#include <string>

namespace ui_logic {

// ---- Claim ----

// Why a claim was refused.
enum class ClaimRefusal {
    NoPlay,         // no contract yet: the auction has not ended
    NotANumber,     // empty, or anything but digits
    OutOfRange,     // fewer tricks than North-South have won, or more than they still can
};

// Reads the claim window's text: the tricks North-South take in the whole deal. A refusal
// records nothing.
std::optional<ClaimRefusal> claimRefusal(const std::string& text);
// Accepts the claim of `tricks` for North-South and scores the deal.
void acceptClaim(int tricks);

// ---- Hint ----

// During the play: the hint is taken (true), or withdrawn when the trick to lead is not the
// user's side's (East or West to lead, or North while East-West declare).
bool requestHintInPlay();

// During the auction: the computer makes South's call and the computer seats call on. What
// the auction has come to:
enum class AuctionHint {
    LogicError,   // the record reports an impossible state
    PassedOut,    // four passes: the pass-out sheet
    AuctionOver,  // a contract: the table view follows
    GoesOn,       // the user's prompt again
};
AuctionHint runHintInAuction();

// ---- Menu items of one command ----

// "Play Previous Board" (Game menu) and "Play/Review Previous Board" (View menu) run the one
// command, as do "Print/Review Previous Board" (View menu) and "Print Previous Board" (File
// menu): each pair is enabled and disabled together.
void enablePlayPreviousBoard(bool enabled);
void enablePrintPreviousBoard(bool enabled);

// ---- Deal-level commands ----

// "New Rubber": an empty sheet, no vulnerability, no rubber kept aside; the next new hand
// starts the rubber.
void clearForNewRubber();

// "Replay Cards": the play of the same contract starts again from the opening lead
// (replayMode stays set until endReplayOfCards, while the table is set up again). True when
// the start of play reported an impossible state (the report is then cleared).
bool startReplayOfCards();
void endReplayOfCards();

// "Play Previous Board": false when the previous board is being played already (the command
// only disables itself); otherwise the rubber in progress is kept aside, the previous board's
// dealer, vulnerability and hands are back and the board is played without scoring by the
// next new hand.
bool restorePreviousBoardForPlay();

// "Reverse Hands" with exactly one side vulnerable: the vulnerability and the first game's
// trick scores change sides.
void exchangeSidesForReverse();
// Saved hands replayed unscored: the first game's part scores of the slot in focus, on their
// own sides or exchanged.
void setSavedPartScores(bool exchanged);
// The same deck dealt again by the reverse and flip switches, sorted and valued.
void redealForArrangement();

// ---- Windows that end a deal ----

// The score sheet's "Continue" (and "Quit"): the rubber won, if any, counted for its side.
void countRubberWon();
// A board played again without scoring is over: the rubber it interrupted is put back as it
// stood (see kept_rubber.h; with none kept the sheet starts clean, neither side vulnerable),
// and the play's tables are cleared.
void clearUnscoredBoard();
// "Continue": the flags of the next deal. True when the rubber (or Chicago set) is over and a
// new rubber is to start.
bool readyDealAfterScore();
// The score sheet's closing steps: no auction, no Chicago chart, no "Undo".
void closeScoreSheet();
// The logic-error window's "new deal": the deal is dealt again from scratch (under Chicago
// scoring as the same deal of the set).
void readyDealAfterLogicError();
// The penalty-pile window's "New Game": the flags of the next deal, none dealt.
void readyDealAfterPenaltyPile();
// The penalty-pile window's closing steps.
void closePenaltyPileWindow();

}  // namespace ui_logic
