// The working values of the key-card continuation after partner's later answer, besides those
// of the key-card slam decision, and the outcomes its rules add: the continuation's entry and
// its small rule groups read them, and the rules for the other answers (R1 to R28) live in a
// file of their own.
#pragma once

#include <cstdint>

#include "engine/bidding/late_auction/late_call_context.h"
#include "engine/bidding/slam/key_card_slam_context.h"

struct KeyCardContinuation {
    explicit KeyCardContinuation(KeyCardSlamContext& decision) : c(decision) {}

    KeyCardSlamContext& c;  // the entry values and the outcomes of the key-card decision

    std::int32_t kings = 0;       // kings of the hand (first or second card)
    std::int32_t totalKings = 0;  // those and the kings partner's six-level step showed
    std::int32_t stored = 0;      // the recorded key-card answer code
    std::int32_t pkc = 0;         // partner's key cards read from the answer, and ours
    LateCallRecord callD;         // our saved calls D, E and F
    LateCallRecord callE;
    LateCallRecord callF;
    char me = kUnset;        // the acting seat's letter, and partner's
    char partner = kUnset;
    char pair2 = kUnset;     // the seat that last asked with four notrump
    char letters3 = kUnset;  // the seat letter and the suit letter the earlier rules noted
    char letters4 = kUnset;
    bool agreedKing = false;  // the agreed suit's king (first or second) and queen (top three)
    bool agreedQueen = false;

    bool agreedMinor() const;
    bool agreedMajor() const;
    // The stored answer and our key cards together.
    std::int32_t storedTotal() const { return stored + c.keyCards; }
    bool lastBidBy(char letter) const { return c.lastBid[kCallLetter] == letter; }
    char lastBidStrain() const { return c.lastBid[kCallStrain]; }
    char callAStrain() const { return c.callA[kCallStrain]; }
    bool callAIs(char level, char strain) const;
};

// Close: the call at `level` in `strain`; the conversation's ask state is cleared, the
// sequence is not marked done.
void keyCardClose(KeyCardContinuation& k, char level, char strain);
// A bid at the level newBidLevel already holds: only the strain is written, the ask state stays.
void keyCardBidAtHeldLevel(KeyCardContinuation& k, char strain);

// The notrump test of a grand slam in notrump opposite partner's one notrump (19 points, or
// 16 with the 15-17 notrump, 15 with 16-18) and its shape test (balanced or 5-4-2-2, with a
// queen in each suit or two queens and a doubleton not headed by the queen).
bool grandNotrumpValues();

// Rules R1 to R28: the step record holds neither seat of our side.
void keyCardContinuationOtherRules(KeyCardContinuation& k);
