// The frame every stage routine of a side's fifth and later calls shares: the hand preamble
// that values the bidder's hand before the first rule, the pass, and the closing check that
// keeps a seat from calling twice in one turn.
#pragma once

// Which marks a stage routine clears before it loads the hand.
enum class PreambleMarks {
    KeepAsFound,         // the eighth and later calls leave keepContractMark as they find it
    ClearKeepContract,   // the fifth and seventh calls start with no refusal pending
};

// The hand preamble: keepContractMark cleared when asked, then the bidder's dealt hand into the
// work hand (no pass recorded in this turn yet), its suit lengths, high-card points, hand
// points, suit quality and the partnership's support value.
void stageRoutinePreamble(PreambleMarks marks);

// The held level at the start of a turn is the level of the last bid in the auction: a rule
// that names no level bids the cheapest in its strain over it. A level that an earlier seat's
// turn tried and then passed instead is not carried into this one.
void holdTheStandingLevel();

// The acting seat has already passed in this turn: the last seat to pass is the acting seat
// and the auction's last call is a pass.
bool actingSeatPassedThisTurn();

// A pass for the acting seat, counted for the left-hand opponent.
void stageRoutinePass();
// The main rules' pass: the seat passes and the refusal mark is set, so that the contract
// stands (the next stage routine clears the mark at its start).
void mainRulesPassStep();

// What the closing check leaves to the routine.
enum class ClosingCheck {
    TurnOver,       // the seat has already passed in this turn, or has passed now
    OwnClosingSteps // a call stands: the routine's own closing steps follow
};

// The closing check after a rule or a called routine has made the call (or not): nothing more
// when the acting seat has already passed in this turn; a pass when a refusal
// (keepContractMark) is still pending; otherwise the routine goes on to its own closing steps.
ClosingCheck stageClosingCheck();
