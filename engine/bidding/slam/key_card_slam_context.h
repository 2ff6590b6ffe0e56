// The asker's slam decision after partner has answered a key-card ask (Roman Key Card, or
// Gerber): the values its rules read once at the start of the turn, the outcomes every rule
// ends in, and the grand-slam test the rules share. The rules of the entry, the major and
// minor answers, the later answers and the late auction all decide through this context.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

struct KeyCardSlamContext {
    // The caller's out-arguments: a call is chosen, the seat passes, the strain of the call.
    KeyCardSlamContext(Flag& decidedFlag, Flag& passFlag, char& strainOut)
        : decided(decidedFlag), pass(passFlag), strain(strainOut) {}

    Flag& decided;
    Flag& pass;
    char& strain;

    char agreed = kNoStrain;        // our highest suit named, the agreed suit; 'b' none
    std::int32_t agreedIndex = 0;   // the same as a suit number
    char answer = kUnset;           // the strain of our side's last call: partner's answer
    char answerLevel = kUnset;      // its level ('0' after a pass)
    std::int32_t aces = 0;          // the aces of the hand
    std::int32_t keyCards = 0;      // the aces, and the agreed suit's king
    std::int32_t longSuit = 0;      // the strictly longest suit; 0 on a tie
    std::int32_t longLength = 0;    // its length; 0 on a tie
    char longStrain = kNoStrain;    // its letter; 't' on a tie, as for suit 0
    CallChars lastBid{};            // our side's last bid: level, strain, bidder letter
    CallChars callA{};              // our saved call A
    Flag twoOverOne = 0;            // our side has made a two-over-one response

    bool suitAgreed() const { return agreed != kNoStrain; }

    // The outcomes. Each writes newBidLevel and the strain; level '1' is the cheapest level.
    // Ask: a call that asks partner again; the side's ask state becomes '1'.
    void ask(char level, char strainLetter);
    // Final: the slam conversation ends with this call.
    void finalCall(char level, char strainLetter);
    // Final at the level newBidLevel already holds: only the strain is written.
    void finalAtHeldLevel(char strainLetter);
    // Settle: the call ends the conversation's asking; the ask state becomes '1'.
    void settle(char level, char strainLetter);
    // Bid: the call is chosen; the ask state is not changed.
    void bid(char level, char strainLetter);
    // Pass: only the pass flag is set.
    void passHere() { pass = 1; }
};

// Reads the values of the turn for the acting seat's side. The flags are left as they are.
void readKeyCardSlamValues(KeyCardSlamContext& c);

// The kings partner's six-level answer to the king ask shows: spades 3, hearts 2, diamonds 1;
// 0 for any other answer.
std::int32_t kingsShownByAnswer(char answer);

// The grand-slam test: four kings, or three with a void; more than 18 points together; and
// the queen of the agreed suit.
bool keyCardGrandTest();
