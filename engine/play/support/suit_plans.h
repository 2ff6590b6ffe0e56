// Suit plans and the play-suit choices: the records a side keeps of the suits it means to
// run from the top, the suits the dummy controls (a master card or a ruff), which planned
// suit is longest, and which short suit to play next for a ruff.
//
// Seats and the partner are those of curSeat; the acting hand's counts are actingHeldCounts
// and the dummy's dummyHeldCounts. Suit answers are 1..4, or 0 for none.
#pragma once

#include <cstdint>

// Plan records.
void planSuitForSide(std::int32_t suit);  // curSeat's side plans to run the suit
bool sidePlannedCurrentSuit();            // curSeat's side has planned curSuit
bool sidePlannedChosenSuit();             // ... chosenSuit
std::int32_t currentSeatSuitStatA();      // the longer hand noted with the plan of curSuit
bool currentSeatPlayMark();               // curSeat has started a planned suit
bool currentSideMarkC();                  // curSeat's side has started a planned suit
bool suitRunMarked(std::int32_t suit);    // either side has planned the suit
bool currentSeatHoldsMemoSuit();          // curSeat holds playMemoE and its side planned it
void noteSideSuit();                      // curSeat's side's entry of sideValue := curSuit
bool chosenSuitFlagF();                   // the opening-lead flag of chosenSuit

// Suits the dummy controls.
void markDummyRuffingControls();  // a suit the dummy is void in while it holds a trump
void markDummyControlledSuits();  // those, and suits where the dummy's top card is master
bool allCardChoiceSuitsFlagged();

// Choices.
// curSeat when the acting hand holds more cards of the suit than the dummy, the dummy's seat
// when the dummy holds more, 0 when equal or for a suit outside 1..4.
std::int32_t longerHandOfSuit(std::int32_t suit);
// The planned suit with most cards (with the dummy's for the declaring side).
std::int32_t handPlayEvaluation(bool excludeTrumps);
// A second short side suit to play for a ruff beside a singleton (of the partner's with
// partnerSingletons); chosenSuit is kept.
std::int32_t choosePlaySuit(bool partnerSingletons);
bool chosenSuitShortnessTest();
bool shortSideSuitsBesideChosen();
