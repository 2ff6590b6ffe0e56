/*
 * Judges the acting hand's suits and the opponents' calls to answer the overcall rules' questions:
 * whether a suit is strong or weak, whether notrump may be bid, which strain to name and at what
 * level. Cards are read by position from the top of a suit, so a test on the third card also
 * limits the two above it. Nothing here makes a call or writes the shared auction state; results
 * come back as return values or through a `strain` reference, which keeps its old value when no
 * new strain is chosen.
 */
#include "engine/bidding/competitive_overcall/overcall_hand_tests.h"

#include <cstdint>

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

Rank card(Suit suit, std::int32_t k) { return workRank(suit, k); }

// The suit letter of the strictly longest suit; 't' on a shared length.
char longSuitLetter() { return strainChar(longestSuit()); }

// Levels are digit characters, so '1' raised by 2 steps is '3'.
char nextLevel(char level, std::int32_t steps) {
    return static_cast<char>(level + steps);
}

}  // namespace

// With five cards the top card is ignored: A-J-10-x-x counts as weak, while K-Q-x-x-x does not.
// With six, J-9 on top is weak but J-10 is not.
bool weakLongSuit() {
    const Suit suit = longestSuit();
    const std::int32_t length = longestSuitLength();
    if (suit == 0 || length <= 4) return false;
    if (length >= 7) return card(suit, 1) < kQueen;
    if (length == 6) return card(suit, 1) < kQueen && card(suit, 2) < kTen;
    return card(suit, 2) < kQueen && card(suit, 3) < kQueen;
}

std::int32_t jackTenNineCount() {
    std::int32_t count = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // Ranks fall within a suit, so a jack and a nine two places apart must have the ten
        // between them; A-J-10-9 passes the first test, A-K-J-10-9 the second.
        if ((card(suit, 2) == kJack && card(suit, 4) == kNine) ||
            (card(suit, 3) == kJack && card(suit, 5) == kNine)) {
            ++count;
        }
    }
    return count;
}

std::int32_t otherMajorLength() {
    return longestSuit() == kSpades ? lengthOf(kHeartLetter) : lengthOf(kSpadeLetter);
}

bool notrumpOvercallAllowed() {
    const AGlobal& g = sharedGlobal();
    // Either condition settles the answer at once, so the level and the shape matter only when
    // both fail.
    if (theirSavedCallA(kCallLetter) == kUnset || isSuitLetter(theirHighestSuitBid())) return true;
    if (!g.levelAdvanced) return false;
    const char last = theirLastBidStrain();
    const char first = theirSavedCallA(kCallStrain);
    const char equal = equalTwoSuiterTopSuit();
    const char longSuit = longSuitLetter();
    const bool suitOutsideTheirs =
        (longestSuitLength() >= 5 && longSuit != last && longSuit != first) ||
        (equal != '0' && equal != last && equal != first);
    return last != first && partnerIsPassedHand() && suitOutsideTheirs &&
           unbidSuitWithHonour() != kNoStrain;
}

bool twoSuitsWithTens() {
    const char equal = equalTwoSuiterTopSuit();
    if (equal == '0') return false;
    // The suit-letter check comes first because the finder can return kNoStrain, which has no
    // cards to look up.
    const char unbid = unbidSuitWithHonour();
    return isSuitLetter(unbid) && cardOf(unbid, 2) >= kTen && cardOf(equal, 2) >= kTen;
}

char goodFourCardSuitAbove() {
    const AGlobal& g = sharedGlobal();
    const bool fourFourShape = notFour432() == 0 || notFour441() == 0;
    const char longSuit = longSuitLetter();
    for (const char suit : {kSpadeLetter, kHeartLetter, kClubLetter}) {
        if (suit <= g.callStrain || lengthOf(suit) != 4 || cardOf(suit, 3) < kJack) continue;
        // On a shared longest length `longSuit` is 't', which sorts above the suit letters, so
        // without the shape exception a 4-4-3-2 would have every suit rejected here.
        if (suit <= longSuit && !fourFourShape) continue;
        return suit;
    }
    return kNoStrain;
}

bool threeSuitAuction() {
    const char last = theirLastBidStrain();
    const char first = theirSavedCallA(kCallStrain);
    const char second = theirSavedCallD(kCallStrain);
    return isSuitLetter(last) && isSuitLetter(first) && isSuitLetter(second) && last != first &&
           last != second && first != second;
}

// Over one spade, hearts give '2'. Clubs give '3' with 8 HCP and weak overcalls agreed, but '2'
// with 9 HCP and a six-card suit, which is too good for the weak jump.
char overcallLevelFor(char strain) {
    const AGlobal& g = sharedGlobal();
    if (strain != kNoStrain && strain > g.callStrain) return g.callLevel;
    const bool overMajorOrNotrump = g.callStrain == kHeartLetter ||
                                    g.callStrain == kSpadeLetter ||
                                    g.callStrain == kNotrumpLetter;
    const bool weakHand = g.bidderHcp <= 10 &&
                          (g.bidderHcp < 9 || g.callLevel != '1' || longestSuitLength() < 6);
    if ((strain == kNoStrain || isMinorLetter(strain)) && overMajorOrNotrump && weakHand &&
        ourConvention("myweak_OvercallF")) {
        return nextLevel(g.callLevel, 2);
    }
    return nextLevel(g.callLevel, 1);
}

bool shortHonourHand() {
    if (sharedGlobal().bidderHcp > 11) return false;
    const char singleton = suitWithLength(1);
    if (isSuitLetter(singleton)) {
        const Rank top = cardOf(singleton, 1);
        if (top == kKing || top == kQueen) return true;
    }
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // The queen must be the higher card, so K-Q doubleton does not count.
        if (lengthOfSuit(suit) == 2 && card(suit, 1) == kQueen) return true;
    }
    return false;
}

bool akqFourCardSuit(char& strain) {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // Four cards whose third is at least the queen can only be headed A-K-Q.
        if (lengthOfSuit(suit) == 4 && card(suit, 3) >= kQueen) {
            strain = strainChar(suit);
            return true;
        }
    }
    return false;
}

// True does not mean `strain` was written: a long suit passing the first test returns before the
// four-card search, and the jack-nine test leaves it alone too.
bool strongSuitPresent(char& strain) {
    const Suit suit = longestSuit();
    if (suit != 0 && card(suit, 1) >= kQueen && card(suit, 2) >= kTen) return true;
    if (akqFourCardSuit(strain)) return true;
    return suit != 0 && card(suit, 2) == kJack && card(suit, 4) == kNine;
}

void preferTwoSuiterStrain(char& strain) {
    if (strain != kNoStrain) return;
    const char equal = equalTwoSuiterTopSuit();
    if (equal != '0') {
        strain = equal;
        return;
    }
    const char twoSuiter = twoSuiterBidSuit();
    if (twoSuiter != '0') strain = twoSuiter;
}

// Spades are tried before hearts, and the suit already in `strain` is never offered as its own
// replacement.
bool majorInsteadOfTheirSuit(char& strain) {
    if (strain != theirLastBidStrain() || !hasVoid()) return false;
    if (lengthOf(kSpadeLetter) >= 4 && cardOf(kSpadeLetter, 2) >= kJack &&
        strain != kSpadeLetter) {
        strain = kSpadeLetter;
        return true;
    }
    if (lengthOf(kHeartLetter) >= 4 && cardOf(kHeartLetter, 2) >= kJack &&
        strain != kHeartLetter) {
        strain = kHeartLetter;
        return true;
    }
    return false;
}
