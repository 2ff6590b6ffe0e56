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
// A character of a call record or a mark that holds something: neither unset nor empty.
constexpr bool isSetLetter(char letter) {
    return letter != kUnset && letter != '\0';
}
constexpr bool isDoubledMark(char letter) {
    return letter == kDoubledMark || letter == kRedoubledMark;
}
// The suit a transfer in the strain shows: diamonds show hearts, hearts spades, spades clubs
// and notrump diamonds; any other strain shows none ('b').
constexpr char transferTargetOf(char strain) {
    switch (strain) {
        case kDiamondLetter:
            return kHeartLetter;
        case kHeartLetter:
            return kSpadeLetter;
        case kSpadeLetter:
            return kClubLetter;
        case kNotrumpLetter:
            return kDiamondLetter;
        default:
            return kNoStrain;
    }
}
