#include "engine/bidding/continuations/takeout_answer_suit.h"

#include <cstdint>

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/types.h"

namespace {

// The suit they have shown: their last-bid strain when their last bid has no level; over their
// 1NT, their last-bid strain when they play the weak notrump, else notrump (nothing to answer);
// otherwise the strain of their last bid.
char theirSuit() {
    const char lastStrain = theirLastBid(kCallStrain);
    const char lastLevel = theirLastBid(kCallLevel);
    if (lastLevel == kUnset) return theirLastBidStrain();
    if (lastLevel == '1' && lastStrain == kNotrumpLetter) {
        return theirConvention("myT12_14") ? theirLastBidStrain() : kNotrumpLetter;
    }
    return lastStrain;
}

// The hand's lengths, and the strain of their first call (A).
struct Lengths {
    std::int32_t s = lengthOf(kSpadeLetter);
    std::int32_t h = lengthOf(kHeartLetter);
    std::int32_t c = lengthOf(kClubLetter);
    std::int32_t d = lengthOf(kDiamondLetter);
    char a = theirSavedCallA(kCallStrain);
};

// At the Advanced level with four cards in each major, a good heart suit and poor spades, and
// their first call in neither major: answer in the spades.
bool advancedFourFourWithPoorSpades(const Lengths& l) {
    return sharedGlobal().levelAdvanced && l.a != kHeartLetter && l.a != kSpadeLetter &&
           l.s == 4 && l.h == 4 && cardOf(kHeartLetter, 1) >= kQueen &&
           cardOf(kSpadeLetter, 1) <= kTen;
}

// Over their diamonds: the majors first (4-4 in hearts unless they bid hearts), then clubs.
char overDiamonds(const Lengths& l) {
    if (advancedFourFourWithPoorSpades(l)) return kSpadeLetter;
    if (l.a == kHeartLetter && l.s == 4 && l.h == 4) return kSpadeLetter;
    if (l.a != kHeartLetter && l.s == 4 && l.h == 4) return kHeartLetter;
    if (l.a != kSpadeLetter && l.s >= 4 && l.h <= l.s) return kSpadeLetter;
    if (l.a != kHeartLetter && l.h >= 4 && l.s < l.h) return kHeartLetter;
    if (l.a != kClubLetter && l.c >= 4 && l.h < 4 && l.s < 4) return kClubLetter;
    return kUnset;
}

// Over their clubs: the majors first, as over diamonds, then diamonds.
char overClubs(const Lengths& l) {
    if (advancedFourFourWithPoorSpades(l)) return kSpadeLetter;
    if (l.a != kHeartLetter && l.s == 4 && l.h == 4) return kHeartLetter;
    if (l.a == kHeartLetter && l.s == 4 && l.h == 4) return kSpadeLetter;
    if (l.a != kSpadeLetter && l.s >= 4 && l.h <= l.s) return kSpadeLetter;
    if (l.a != kHeartLetter && l.h >= 4 && l.s < l.h) return kHeartLetter;
    if (l.a != kDiamondLetter && l.d >= 4 && l.h < 4 && l.s < 4) return kDiamondLetter;
    return kUnset;
}

// Over their hearts: four spades, else the longer minor (diamonds on equal length).
char overHearts(const Lengths& l) {
    if (l.a != kSpadeLetter && l.s >= 4) return kSpadeLetter;
    if (l.a != kDiamondLetter && l.d >= 4 && l.c <= l.d) return kDiamondLetter;
    if (l.a != kClubLetter && l.c >= 4 && l.c >= l.d) return kClubLetter;
    return kUnset;
}

// Over their spades: four hearts, else the longer minor (diamonds on equal length).
char overSpades(const Lengths& l) {
    if (l.a != kHeartLetter && l.h >= 4) return kHeartLetter;
    if (l.a != kDiamondLetter && l.d >= 4 && l.c <= l.d) return kDiamondLetter;
    if (l.a != kClubLetter && l.c >= 4) return kClubLetter;
    return kUnset;
}

}  // namespace

char chooseTakeoutAnswerSuit(Flag& found) {
    found = 0;
    const Lengths lengths;
    char choice = kUnset;
    switch (theirSuit()) {
        case kDiamondLetter:
            choice = overDiamonds(lengths);
            break;
        case kClubLetter:
            choice = overClubs(lengths);
            break;
        case kHeartLetter:
            choice = overHearts(lengths);
            break;
        case kSpadeLetter:
            choice = overSpades(lengths);
            break;
        default:
            break;  // notrump or no suit: nothing to answer in
    }
    if (choice != kUnset) found = 1;
    return choice;
}
