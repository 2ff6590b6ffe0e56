// The values the asker's rules after partner's key-card answer in a major read beside those of
// the decision's entry: honours, shortness, strength, the seat letters the bidding rules noted,
// our side's saved calls D, E and F, and the answer code kept from the conversation. The rules
// B1 to B28 and their closing chain C1 to C32 share them.
#pragma once

#include <cstdint>

#include "engine/bidding/slam/key_card_slam_context.h"
#include "engine/core/types.h"

struct MajorAnswerTerms {
    std::int32_t kings = 0;    // kings first or second in their suit
    std::int32_t queens = 0;   // queens among the top three of their suit
    bool agreedKing = false;   // the king of the agreed suit
    bool agreedQueen = false;  // the queen of the agreed suit
    bool voidHeld = false;
    bool singleton = false;
    bool twoSingletons = false;       // two or more singletons
    bool singletonNotHonour = false;  // a singleton, and the first is not the K, Q or J
    std::int32_t agreedLength = 0;
    std::int32_t combined = 0;  // the partnership's points
    std::int32_t hcp = 0;
    std::int32_t points = 0;
    std::int32_t longTricks = 0;    // playing tricks of the long suit
    std::int32_t storedAnswer = 0;  // the key-card answer code kept from the conversation
    char me = kUnset;               // the acting seat's letter
    char partner = kUnset;          // partner's letter
    char letters3 = kUnset;         // the third and fourth seat letters the bidding rules noted
    char letters4 = kUnset;
    char pair2 = kUnset;            // the second letter of the noted pair: the last 4NT asker
    char theirStrainMark = kUnset;  // the opponents' last-bid strain mark; ' ' when silent
    char theirBidStrain = kUnset;   // the strain of the opponents' last-bid record
    // Our last bid and saved calls A, D, E and F by part: level, strain, caller.
    char lastLevel = kUnset, lastStrain = kUnset, lastBidder = kUnset;
    char aLevel = kUnset, aStrain = kUnset, aBidder = kUnset;
    char dLevel = kUnset, dStrain = kUnset;
    char eLevel = kUnset, eStrain = kUnset;
    char fStrain = kUnset;

    bool opponentsSilent() const { return theirStrainMark == kUnset; }
    bool aIs(char level, char strain) const { return aLevel == level && aStrain == strain; }
};

// Reads the values for the acting seat's hand and side.
MajorAnswerTerms readMajorAnswerTerms(const KeyCardSlamContext& c);

// The closing chain C1 to C32 that ends the rules after a major answer: a slam, a further ask,
// nothing decided when no suit is agreed, or a pass at its end.
void keyCardMajorClosingChain(KeyCardSlamContext& c, const MajorAnswerTerms& t);
