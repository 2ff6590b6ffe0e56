// The discard search of the card choice when void: the lowest card of the first suit that may
// be given up, vetted pass by pass until a card stands.
#pragma once

#include "engine/play/card_choice/suit_marks.h"

// What the void-card rules hand over: the suits kept by signals (keep marks) and by the side's
// running suits (keep counts), the suit to avoid in the first search, and a candidate card
// already chosen (chosenSuit and chosenCardIndex) when startWithCandidate.
struct DiscardSearchStart {
    SuitMarks keepMarks{};
    SuitMarks keepCounts{};
    std::int32_t avoidSuit = 0;
    bool startWithCandidate = false;
    std::int32_t entrySuit = 0;  // the suit the caller passed
};

// Runs the search and its vetting passes for curSeat. True with the discard in chosenSuit and
// chosenCardIndex; false after six passes without one.
bool searchAndVetDiscard(const DiscardSearchStart& start);
