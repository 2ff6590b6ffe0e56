// The rule groups of the asker's key-card slam decision after partner's answer, each in its
// own file: the decision's entry tries the Gerber rules and the notrump answer itself, and
// hands the suit answers to these groups. Every group decides through the shared context.
#pragma once

#include "engine/bidding/slam/key_card_slam_context.h"

// Group 2: partner answered in notrump: the continuation after the key-card answer chooses
// the call from the cheapest level (unless a call is already chosen), and the conversation
// moves to step 1. The six-club answer of group 4 ends in it too.
void keyCardNotrumpAnswerRule(KeyCardSlamContext& c);

// Group 3: partner answered in hearts or spades (rules B1 to B28, which end in the closing
// chain C1 to C32).
void keyCardMajorAnswerRules(KeyCardSlamContext& c);

// Groups 4 and 5: partner answered in clubs (from rule N0 on), or in diamonds or not at all
// after a pass (from rule N1 on); the rules for four or five key cards, then those for the
// other totals.
void keyCardMinorAnswerRules(KeyCardSlamContext& c, bool clubsAnswer);
