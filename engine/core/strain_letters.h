// Questions about the characters of a call: whether a strain letter names a minor, a major or
// any suit (notrump and the no-strain marks name none), whether a character is set at all, and
// whether a caller letter marks a doubled or redoubled call.
#pragma once

#include "engine/core/types.h"

constexpr bool isMinorLetter(char strain) {
    return strain == kClubLetter || strain == kDiamondLetter;
}
constexpr bool isMajorLetter(char strain) {
    return strain == kHeartLetter || strain == kSpadeLetter;
}
constexpr bool isSuitLetter(char strain) {
    return isMinorLetter(strain) || isMajorLetter(strain);
}
// A strain a bid can name: a suit or notrump (not the pass mark, a blank, 'b' or '0').
constexpr bool namesStrain(char strain) {
    return isSuitLetter(strain) || strain == kNotrumpLetter;
}
// A character of a call record or a mark that holds something: neither unset nor empty.
constexpr bool isSetLetter(char letter) {
    return letter != kUnset && letter != '\0';
}
constexpr bool isDoubledMark(char letter) {
    return letter == kDoubledMark || letter == kRedoubledMark;
}
// A bid at `level` in `strain`, another suit than our `major`, that stops short of game in
// the major: any suit at the three level or lower, a lower-ranking suit at the four level.
// False when `major` is no major.
constexpr bool suitBidBelowGameInMajor(char level, char strain, char major) {
    return isMajorLetter(major) && isSuitLetter(strain) && strain != major &&
           (level < '4' || (level == '4' && strain < major));
}

// The suit ranking next above a suit, round from spades to clubs; 'b' for notrump or no suit.
constexpr char nextSuitUp(char suit) {
    switch (suit) {
        case kClubLetter:
            return kDiamondLetter;
        case kDiamondLetter:
            return kHeartLetter;
        case kHeartLetter:
            return kSpadeLetter;
        case kSpadeLetter:
            return kClubLetter;
        default:
            return kNoStrain;
    }
}

// The suit a transfer in the strain shows: the suit above it (diamonds show hearts, hearts
// spades, spades clubs), and notrump diamonds; clubs are no transfer, nor is any other strain
// ('b').
constexpr char transferTargetOf(char strain) {
    if (strain == kNotrumpLetter) return kDiamondLetter;
    if (strain == kClubLetter) return kNoStrain;
    return nextSuitUp(strain);
}
