// Questions about the characters of a call: whether a strain letter names a minor, a major or
// any suit (notrump and the no-strain marks name none), and whether a caller letter marks a
// doubled or redoubled call.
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
constexpr bool isDoubledMark(char letter) {
    return letter == kDoubledMark || letter == kRedoubledMark;
}
