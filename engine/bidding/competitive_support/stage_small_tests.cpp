/*
 * Answers questions about the hand and the recorded auction for the bidding stages, without making
 * a call itself. The cue choice rests on one king-or-short test applied suit by suit, with the
 * level and our calls deciding which suits are tried. The stopper tests go through a helper that
 * moves the global cursor curSuit, so that cursor stays moved unless the function puts it back.
 */
#include "engine/bidding/competitive_support/stage_small_tests.h"

#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/stoppers.h"

namespace {

// The suit's first card is the king, or the hand holds at most one card there.
bool kingOrShort(char strain) {
    // Ace-king-small fails, as its first card is the ace and a second card exists; a void passes
    // through the missing second card.
    return cardOf(strain, 1) == kKing || cardOf(strain, 2) == kNoCard;
}

// The suit is stopped; curSuit is left on it.
bool stoppedAt(std::int32_t suit) {
    sharedGlobal().curSuit = suit;
    return currentSuitStopped();
}

}  // namespace

bool hasQueenJackDoubleton() {
    for (const char strain : {kSpadeLetter, kHeartLetter, kClubLetter, kDiamondLetter}) {
        if (cardOf(strain, 1) == kQueen && cardOf(strain, 2) == kJack &&
            cardOf(strain, 3) == kNoCard) {
            return true;
        }
    }
    return false;
}

char kingOrShortSuitForCue() {
    const AGlobal& g = sharedGlobal();
    const char level = g.callLevel;
    const char highest = ourHighestSuitBid();
    const char last = ourLastCall(kCallStrain);
    // 1. No suit yet.
    char cue = kNoStrain;
    // 2. Over our spades: the spades themselves, else the hearts.
    const bool spadeCueLevel =
        (level <= '4' && highest <= kDiamondLetter) || (level <= '3' && highest > kDiamondLetter);
    if (spadeCueLevel && last == kSpadeLetter) {
        if (kingOrShort(kSpadeLetter)) {
            cue = kSpadeLetter;
        } else if (kingOrShort(kHeartLetter)) {
            cue = kHeartLetter;
        }
    }
    // 3. Over our minors with a major agreed.
    if (level <= '3' && highest > kDiamondLetter) {
        if (last == kDiamondLetter) {
            if (!kingOrShort(kDiamondLetter)) return cue;
            cue = kDiamondLetter;
        } else if (last == kClubLetter) {
            // Clubs must qualify before diamonds are looked at, yet diamonds win when both do: a
            // club king with a singleton diamond gives diamonds.
            if (kingOrShort(kClubLetter)) {
                cue = kingOrShort(kDiamondLetter) ? kDiamondLetter : kClubLetter;
            }
        } else {
            // After a last call in spades, this returns the choice of step 2.
            return cue;
        }
    }
    // 4. Clubs at the five level with diamonds agreed.
    if (level == '5' && highest == kDiamondLetter && last == kClubLetter &&
        kingOrShort(kClubLetter)) {
        cue = kClubLetter;
    }
    // 5.
    return cue;
}

std::int32_t twoSuiterIndicesOverTheirBid(std::int32_t& second) {
    second = theirLastBidStrain() == kClubLetter ? kClubs : kDiamonds;
    return theirLastBid(kCallStrain) == kSpadeLetter ? kHearts : kSpades;
}

bool ourLastCallIsGameBid() {
    // A last call of four spades counts while the current level is five, but no longer at six.
    if (sharedGlobal().callLevel >= '6') return false;
    const char level = ourLastCall(kCallLevel);
    const char strain = ourLastCall(kCallStrain);
    return (level == '4' && isMajorLetter(strain)) ||
           (level == '5' && strain < kHeartLetter && isSuitLetter(strain)) ||
           (level == '3' && strain == kNotrumpLetter);
}

bool stopInOtherMinor(std::int32_t suit, Flag& stopped) {
    const bool held = stoppedAt(suit == kClubs ? kDiamonds : kClubs);
    // Written only on success, so the caller must clear the flag beforehand.
    if (held) stopped = 1;
    return held;
}

bool stopsOtherMajorAndMinor() {
    AGlobal& g = sharedGlobal();
    const std::int32_t saved = g.curSuit;
    const std::int32_t otherMajor =
        ourSavedCallD(kCallStrain) == kSpadeLetter ? kHearts : kSpades;
    Flag minorStopped = 0;
    // An unstopped major ends the test before the minor is tried; the cursor is restored either
    // way.
    const bool held = stoppedAt(otherMajor) &&
                      stopInOtherMinor(partnerLastCallStrainIndex(), minorStopped);
    g.curSuit = saved;
    return held;
}

char longerOfOurTwoSuits() {
    // Equal lengths, such as five and five, keep the last bid's strain.
    if (lengthInOurLastBidSuit() < recordedStrainLength()) return ourSavedCallD(kCallStrain);
    return ourLastBidCopy()[kCallStrain];
}

std::int32_t lengthInContractStrain() {
    const char strain = sharedGlobal().callStrain;
    return lengthOf(isSuitLetter(strain) ? strain : kDiamondLetter);
}
