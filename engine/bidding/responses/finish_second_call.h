// The close of a side's second call after a suit bid: the closing rules when the earlier rule
// blocks decided nothing, then the commit, which makes the chosen bid, finishes a double or
// redouble, or passes, and keeps the side's records.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Makes the acting seat's second call from the choice handed over: `decided` with `strain`
// (the level already in newBidLevel), and the marks that guard the passes of the commit.
void finishSecondCall(std::int32_t stoppedSuits, std::int32_t supportLength, Flag decided,
                      Flag forcingMark, Flag constructiveMark, Flag passMark,
                      Flag protectedCallMark, Flag raiseMark, char strain);

// The acting seat passes, and becomes a passed hand when no opponent has bid since its
// left-hand opponent's counter was cleared and our side's last bid is not its own.
void passWithPassedHandMark();

// Both members of our side are passed hands, no constructive or protected call was chosen, and
// partner is not the marked two-suited bidder: the seat passes.
bool passedHandsShouldPass(Flag protectedCallMark, Flag constructiveMark);

// Over the opponents' single suit bid at the three level or higher the chosen call lacks the
// values to compete: a raise of partner short of the points for its level, or a new strain
// with fewer than 15 points.
bool isTooWeakToCompete(Flag raiseMark, char strain, char ourCallStrain);
