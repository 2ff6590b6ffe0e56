// The small terms the bidding rule sets read again and again, by strain letter: a card of the
// hand under evaluation, a suit's length, the kind of strain, and the level and seat letters of
// a call record.
#pragma once

#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

// Rank of the k-th highest card of the suit named by `strain` ('s', 'h', 'c', 'd'); 0 when the
// suit holds fewer than k cards or the letter names no suit.
inline Rank cardOf(char strain, std::int32_t k) {
    return workRank(strainIndex(strain), k);
}

// Cards of the hand under evaluation in the suit named by `strain`; 0 for notrump or no suit.
inline std::int32_t lengthOf(char strain) {
    const std::int32_t suit = strainIndex(strain);
    return inSuitRange(suit) ? sharedGlobal().workSuitLengths[suit] : 0;
}

// Cards of the hand under evaluation in suit 1..4; 0 out of range.
inline std::int32_t lengthOfSuit(Suit suit) {
    return inSuitRange(suit) ? sharedGlobal().workSuitLengths[suit] : 0;
}

// The strictly longest suit as a letter: 't' when the longest length is shared.
inline char longestSuitLetter(std::int32_t longest) {
    return longest == 0 ? kNotrumpLetter : strainChar(longest);
}

// Hearts, spades or notrump: a strain above the minors.
inline bool majorOrNotrump(char strain) {
    return isMajorLetter(strain) || strain == kNotrumpLetter;
}

// The hand under evaluation holds a singleton or a void.
inline bool shortSomewhere() {
    return hasVoid() || hasSingleton();
}

// The level char one or two above the current call's level.
inline char levelAboveCall(std::int32_t steps) {
    return static_cast<char>(sharedGlobal().callLevel + steps);
}

// The major other than `strain`: hearts for spades, spades for anything else.
inline char otherMajorOf(char strain) {
    return strain == kSpadeLetter ? kHeartLetter : kSpadeLetter;
}

// The hand under evaluation holds four or more spades or four or more hearts.
inline bool holdsFourCardMajor() {
    return lengthOf(kSpadeLetter) >= 4 || lengthOf(kHeartLetter) >= 4;
}

// A seat letter of a call record: neither blank nor a doubled or redoubled mark.
inline bool isSeatLetter(char letter) {
    return letter == 'N' || letter == 'E' || letter == 'S' || letter == 'W';
}

// The current call was made by an opponent of the acting seat (not doubled, not ours).
inline bool currentCallByOpponent() {
    const AGlobal& g = sharedGlobal();
    return isSeatLetter(g.callBidder) && g.callBidder != g.actingLetter &&
           g.callBidder != partnerLetter();
}

// The current call is at `level` in `strain`.
inline bool currentCallIs(char level, char strain) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel == level && g.callStrain == strain;
}

// Sets a conventional-meaning element of the last call when its alert switch is on.
inline void raiseAlert(Flag alertSwitch, std::size_t element) {
    if (alertSwitch) sharedGlobal().callAlertFlags[element] = 1;
}
