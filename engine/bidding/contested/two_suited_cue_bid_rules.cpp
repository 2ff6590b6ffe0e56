#include "engine/bidding/contested/two_suited_cue_bid_rules.h"

#include <cstdint>

#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"

namespace {

// Their suit as a letter: clubs or diamonds, 'b' when their last bid is no minor.
char theirMinor() {
    switch (theirLastBidStrainIndex()) {
        case kClubs:
            return kClubLetter;
        case kDiamonds:
            return kDiamondLetter;
        default:
            return kNoStrain;
    }
}

// The minor their suit leaves: diamonds over clubs, clubs over diamonds. The rule set runs
// only when their last bid is clubs or diamonds (its callers ask for that), and the choice
// between hearts and the other minor answers hearts before asking when their suit is no minor,
// so the clubs answered over a non-minor is never read.
char otherMinor() { return theirMinor() == kClubLetter ? kDiamondLetter : kClubLetter; }

// High-card points of a suit; curSuit is left on it.
std::int32_t hcpOf(char strain) {
    sharedGlobal().curSuit = strainIndex(strain);
    return suitHcp();
}

void bid(char level, char strain, char& buffer) {
    AGlobal& g = sharedGlobal();
    buffer = strain;
    g.newBidLevel = level;
    g.bidDecidedFlag = 1;
    makeCall(buffer);
    recordContractAsSideBid();
}

// The minor (or hearts) when the hand has no four hearts.
char minorChoice() {
    if (theirMinor() == kDiamondLetter) {
        return lengthOf(kClubLetter) >= 4 ? kClubLetter : heartsOrOtherMinor();
    }
    return kDiamondLetter;
}

// Rule 2: the opponents have no recorded call, or somebody has doubled.
void levelByLengthAndControls(char& strain) {
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const char other = otherMinor();
    const std::int32_t otherLength = lengthOf(other);
    if (hearts >= 4) {
        bid('4', kHeartLetter, strain);
        return;
    }
    if (hearts == 0 && otherLength >= 4) {
        bid('5', minorChoice(), strain);
        return;
    }
    const bool topHeart = cardOf(kHeartLetter, 1) >= kKing;
    const bool controls = (theirMinor() == kDiamondLetter && lengthOf(kClubLetter) >= 4 &&
                           cardOf(kClubLetter, 1) >= kKing && topHeart) ||
                          (theirMinor() == kClubLetter && lengthOf(kDiamondLetter) >= 4 &&
                           topHeart && cardOf(kDiamondLetter, 1) >= kKing);
    const char level = controls ? '5' : otherLength >= 4 ? '4' : '1';
    const bool threeHearts = hearts == 3 && theirMinor() != kNoStrain && otherLength < 4;
    bid(level, threeHearts ? kHeartLetter : minorChoice(), strain);
}

}  // namespace

// Hearts or the other minor: the longer, and with equal lengths hearts on as many points or
// the ace. The lengths are read without the cursor; only the points comparison moves it, and
// it is left on the other minor, the last suit valued, whichever suit is chosen. Its length
// is the chosen suit's length then, so a later rule that counts the current suit (the
// part-score test of a game bid) counts the suit bid.
char heartsOrOtherMinor() {
    if (theirMinor() == kNoStrain) return kHeartLetter;
    const char other = otherMinor();
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const std::int32_t minor = lengthOf(other);
    if (hearts != minor) return hearts > minor ? kHeartLetter : other;
    const std::int32_t heartPoints = hcpOf(kHeartLetter);
    const std::int32_t minorPoints = hcpOf(other);
    return heartPoints >= minorPoints || cardOf(kHeartLetter, 1) == kAce ? kHeartLetter : other;
}

void passAndMarkPassedHand() {
    recordPass();
    countPassForLho();
    sharedGlobal().keepContractMark = 1;
    markPassedHand();
}

void twoSuitedCueBidRules(char& strain) {
    const AGlobal& g = sharedGlobal();
    const char theirSavedStrain = theirSavedCallA(kCallStrain);
    const char theirSavedLevel = theirSavedCallA(kCallLevel);
    const char theirBidStrain = theirLastBid(kCallStrain);
    const bool doubled = g.doublerLetter != '0';
    // 1. After a double, hearts as long as the other minor: pass.
    if (doubled && lengthOf(kHeartLetter) == lengthOf(otherMinor())) {
        passAndMarkPassedHand();
        return;
    }
    // 2. No recorded call of theirs, or a double: the level by length and controls.
    if (theirSavedStrain == kUnset || doubled) {
        levelByLengthAndControls(strain);
        return;
    }
    // 3. Their three-level call and a higher last bid: game in hearts over their spades.
    if (theirSavedLevel == '3' && theirLastBidStrainIndex() <= kHearts) {
        if (!isBalanced() && theirSavedStrain == kSpadeLetter && lengthOf(kHeartLetter) >= 4) {
            bid('4', kHeartLetter, strain);
        } else {
            passAndMarkPassedHand();
        }
        return;
    }
    // 4. Their three-level call and a minor bid: our suit by shape and values.
    if (theirSavedLevel == '3' && g.combinedPoints >= 10) {
        const char choice = heartsOrOtherMinor();
        if (!isBalanced() && (choice > theirSavedStrain ||
                              (isMajorLetter(choice) && g.combinedPoints >= 13))) {
            bid('1', choice, strain);
            return;
        }
        if (!isMinorLetter(choice) || lengthOf(choice) < 5) {
            passAndMarkPassedHand();
            return;
        }
        bid(cardOf(choice, 3) >= kTen ? '5' : '1', choice, strain);
        return;
    }
    // 5. Their recorded call in a major, or below the four level.
    if (isMajorLetter(theirSavedStrain) || theirSavedLevel < '4') {
        if (theirSavedStrain == kSpadeLetter && !isBalanced() &&
            (rhoPassedSinceMyBid() || g.combinedPoints >= 16)) {
            bid('1', heartsOrOtherMinor(), strain);
            return;
        }
        const char longest = longestSuitLetter(longestSuit());
        if (isMinorLetter(longest) && longest != theirSavedStrain && longest != theirBidStrain &&
            (lengthOf(longest) >= 6 ||
             (lengthOf(longest) == 5 && cardOf(longest, 1) >= kJack))) {
            bid('1', longest, strain);
            return;
        }
        // A passed hand opposite an unpassed partner leaves the call to the caller.
        if (isLevelChar(theirSavedLevel) && isPassedHand() && !partnerIsPassedHand()) return;
        if (theirBidStrain == kClubLetter && theirSavedStrain == kClubLetter &&
            g.callLevel == '2' && isPassedHand() && partnerIsPassedHand() &&
            ourConvention("myMichaels2HigherF")) {
            const char choice = heartsOrOtherMinor();
            raiseOurHighestSuitBid(choice);
            bid('1', choice, strain);
            return;
        }
        if (theirBidStrain == kDiamondLetter && theirSavedStrain == kSpadeLetter &&
            g.callLevel == '3' && lengthOf(kHeartLetter) >= 4 && !isPassedHand() &&
            !partnerIsPassedHand() && ourConvention("myMichaelsCueBF")) {
            const char choice = heartsOrOtherMinor();
            raiseOurHighestSuitBid(choice);
            bid('1', choice, strain);
            return;
        }
        passAndMarkPassedHand();
        return;
    }
    // 6. Their recorded call in a minor at the four level.
    if (isMinorLetter(theirSavedStrain) && theirSavedLevel == '4') {
        if (isBalanced()) {
            passAndMarkPassedHand();
            return;
        }
        if (lengthOf(kHeartLetter) >= 4) {
            bid('1', kHeartLetter, strain);
            return;
        }
        if (theirMinor() == kDiamondLetter && lengthOf(kClubLetter) >= 4 &&
            lengthOf(kDiamondLetter) <= 2) {
            bid('1', kClubLetter, strain);
            return;
        }
        if (theirMinor() == kClubLetter && lengthOf(kDiamondLetter) >= 4 &&
            lengthOf(kClubLetter) <= 2) {
            bid('1', kDiamondLetter, strain);
        }
    }
}
