// Scoring a finished deal on the rubber score sheet: which side won the hand, trick scores
// below the line, bonuses, overtricks, penalties and honours above it, games, the rubber and
// vulnerability; taking back the last hand's score for a rebid or replay; and the resets of
// the sheet for a new rubber. Chicago scoring shares this code and adds its own steps
// (chicago.h).
//
// The sheet: per side a list of items above the line (scoreEntriesNs / scoreEntriesEw, summed
// in nsScoreTotal / ewScoreTotal) and three rows of trick scores below it (scoreRows 1-3
// North-South, 4-6 East-West, one row per game of the rubber; column 6 is the row total and
// 100 or more is a game). gameRowFlags[1..3] tell which game is in play.
//
// While a hand is scored, bidderSeat holds the winning side's number (1 North-South, 2
// East-West), so that the side queries (ourSideVulnerable, sideTotalScore) answer for the
// winners and the "their" queries for the losers.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// ---- Scoring one hand ----------------------------------------------------------------------

// 'N' when North-South won the hand (made their contract or beat East-West's), else 'E'.
// Fills contractDeclarer from the contract's bidder when it is still 0.
char handWinningSide();

// The declaring side's tricks minus the tricks contracted for (level + 6): overtricks when
// positive, undertricks when negative.
std::int32_t declarerTricksOverContract();

// Value of n overtricks: 20 or 30 a trick undoubled by the trump suit, and the doubled or
// redoubled values (doubledOvertrickPoints) when the contract was doubled.
std::int32_t overtrickPoints(std::int32_t n);
// Doubled 100 a trick (200 vulnerable), redoubled 200 (400 vulnerable); 0 for any other factor.
std::int32_t doubledOvertrickPoints(std::int32_t n);

// The penalty for |n| undertricks, undoubled or doubled, by the declaring side's
// vulnerability; out is left alone for a doubleFactor other than 1, 2 or 4.
void baseUndertrickPenalty(std::int32_t& out, std::int32_t n);
// 0 when n >= 0; otherwise the base penalty (left in out as well), twice over when redoubled.
std::int32_t undertrickPenalty(std::int32_t& out, std::int32_t n);

// One item above the line for the side in handWinnerSide: appended to its list, added to its
// total and counted among the last hand's entries.
void pushScoreEntry(std::int32_t points);
// The same for a named side (1 North-South, 2 East-West): honours and the Chicago bonuses.
void pushSideScoreEntry(std::int32_t side, std::int32_t points);
// 50 for making a doubled contract, 100 for a redoubled one.
void scoreInsultBonus();
// Small slam 500 (750 vulnerable), grand slam 1000 (1500 vulnerable); nothing below six.
void scoreSlamBonus();

// The game test: would callTrickValue complete the game in play for the side of bidderSeat?
// With gameContractMark set a positive answer also moves the game-row state on.
bool trickScoreMakesGame();

// Writes a trick score into the first empty column (1..5) of a rubber row and re-totals it.
void appendToScoreRow(std::int32_t row, std::int32_t points);

// Writes a made contract's trick score below the line, into the row of the game in play or of
// the game it completes (the deal's column under Chicago scoring).
void enterTrickScore(std::int32_t points);

// The items of a made contract: insult, slam bonus, the trick score below the line, then
// the overtricks (value o, pushed when positive).
void scoreContractMade(std::int32_t c, std::int32_t o);

// Scores the deal for handWinnerSide: a made contract's trick score and bonuses, or the
// defenders' penalty.
void scoreDeal();

// The rubber bonus for the winning side: 700 when the losers won no game, else 500.
void scoreRubberBonus();

// After scoreDeal: the rubber bonus and grand totals when the rubber ends (Chicago: the
// set's bonuses and the totals after deal 4). Leaves bidderSeat at handWinnerSide.
void finishDealScoring();

// Rubber: a side has won two games. Chicago: the fourth deal of the set has been scored.
bool isRubberOver();

// Grand totals of the two sides into rubberScoreUi (above and below the line). Leaves
// bidderSeat at 2.
void computeGrandTotals();

// Points above the line of bidderSeat's side.
std::int32_t sideTotalScore();

// A side that has won a game of the rubber is vulnerable; during a replay the flags are only
// ever set, never cleared.
void updateVulnerabilityFromGames();

// ---- Honours and closing a hand ------------------------------------------------------------

// Ends a deal: brings the game-row flags up to date, scores honours, decides the winning
// side, scores the hand and updates vulnerability for the next deal.
void closeHandScoring();

// Honours held in one hand, for the holder's side whether it declares or defends, seat by seat
// North to West: 150 for all five trump honours, 100 for four; at notrump 150 for four aces.
void scoreHonours();

// Tests on the seat's dealt hand (loaded as the acting seat). False without a trump suit,
// except holdsFourAces.
bool holdsFiveTrumpHonours(Seat seat);
bool holdsFourTrumpHonours(Seat seat);
bool holdsFourAces(Seat seat);

// ---- Taking back a hand's score, and new rubbers -------------------------------------------

// Removes what the last hand wrote: its items above the line and its trick score below it,
// stepping the game in play back when a row becomes empty; the vulnerability goes back to
// what the hand was dealt with.
void undoLastDealScore();

// On the row in gameRowIndex: removes its last entry unless done is already set (then sets
// it), re-totals the row, and steps the game-row flags back when the row is empty.
void takeBackRowEntry(bool& done);

// The game-row state that the rows of the sheet stand for, when the rows were written as a
// whole rather than hand by hand (a board dealt again alone on the rubber's points). Rubber
// scoring: game 1 in play, game 2 once a side holds a first game, game 3 once a side holds a
// second, the rubber decided once the rows hold its deciding game. Chicago scoring: the set's
// game in play from the set's second deal (chicagoState's deal number), won once a side's
// row reaches 100.
void setGameRowStateFromRows();

// Every score row := 0.
void clearScoreRows();

// A new rubber: game 1 in play, totals and rows cleared, no auction over. The item lists are
// emptied by the callers.
void resetRubber();
