#include "engine/bidding/contested/contested_call_finishers.h"

#include <cstdint>

#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"

namespace {

// The suits the opponents' two shown suits leave, and the lowest levels each is bid at with
// three cards (the next level needs four).
struct UnbidPair {
    char theirLast;
    char theirRecorded;
    char first;
    char firstThreeCardLevel;
    char second;
    char secondThreeCardLevel;
};

constexpr UnbidPair kUnbidPairs[] = {
    {'h', 's', 'd', '2', 'c', '2'},
    {'c', 's', 'h', '2', 'd', '2'},
    {'d', 's', 'h', '2', 'c', '2'},
    {'d', 'h', 's', '3', 'c', '2'},
    {'c', 'd', 's', '3', 'h', '3'},
};

// Three cards up to the level given, four cards one level higher.
bool lengthAllowsLevel(char strain, char threeCardLevel) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t length = lengthOf(strain);
    return (length >= 3 && g.callLevel <= threeCardLevel) ||
           (length >= 4 && g.callLevel == threeCardLevel + 1);
}

void bidAndNoteSideBid(char level, char strain) {
    sharedGlobal().newBidLevel = level;
    makeCall(strain);
    recordContractAsSideBid();
}

}  // namespace

void bidBetterOfUnbidSuits(char& strain) {
    strain = kNoStrain;
    const char theirLast = theirLastBid(kCallStrain);
    const char theirRecorded = theirSavedCallA(kCallStrain);
    for (const UnbidPair& pair : kUnbidPairs) {
        if (pair.theirLast != theirLast || pair.theirRecorded != theirRecorded) continue;
        // The longer suit; the first on equal length.
        const bool firstLonger = lengthOf(pair.first) >= lengthOf(pair.second);
        const char suit = firstLonger ? pair.first : pair.second;
        const char threeCardLevel =
            firstLonger ? pair.firstThreeCardLevel : pair.secondThreeCardLevel;
        if (lengthAllowsLevel(suit, threeCardLevel)) {
            strain = suit;
            bidAndNoteSideBid('1', strain);
            return;
        }
        break;
    }
    recordPass();
    countPassForLho();
    sharedGlobal().keepContractMark = 1;
}

void cueBidTheirSuit() {
    AGlobal& g = sharedGlobal();
    const char theirs = theirLastBidStrain();
    const char ours = ourLastCall(kCallStrain);
    if (ours > kDiamondLetter && isMinorLetter(theirs)) raiseOurHighestSuitBid(ours);
    raiseAlert(g.alertConsultM, kAlertConsultManual);
    setOurSideFlagB();
    g.bidDecidedFlag = 1;
    bidAndNoteSideBid('1', theirs);
}

void raiseOurCallByPoints(Flag& refused, char& strain) {
    AGlobal& g = sharedGlobal();
    strain = ourLastCall(kCallStrain);
    raiseOurHighestSuitBid(strain);
    // 1. Slam values with shortness in their suit: ask for aces.
    const bool shortInTheirs =
        (hasVoid() && suitWithLength(0) == theirLastBid(kCallStrain)) ||
        (hasSingleton() && !singletonHonourNotAce());
    if (g.callLevel <= '4' && (isMajorLetter(strain) || strain == kNotrumpLetter) &&
        g.combinedPoints >= 19 && shortInTheirs) {
        Flag decided = 0;
        askForAcesFourNotrump(decided, strain);
        makeCall(strain);
        recordContractAsSideBid();
        return;
    }
    // 2. A minor: game at the five level with 13 points.
    if (isMinorLetter(strain)) {
        if (g.callLevel > '5' || (g.callLevel == '5' && g.callStrain >= strain)) {
            refused = 1;
            return;
        }
        if (g.combinedPoints >= 13) {
            bidAndNoteSideBid('5', strain);
            return;
        }
    }
    // 3. Game at the four level with 10 points.
    if (g.callLevel > '4' || (g.callLevel == '4' && g.callStrain >= strain)) {
        refused = 1;
        return;
    }
    if (g.combinedPoints >= 10) {
        bidAndNoteSideBid('4', strain);
        return;
    }
    // 4. The cheapest raise with 7 points.
    if ((g.callLevel == '2' || (g.callLevel == '3' && g.callStrain < strain)) &&
        g.combinedPoints >= 7) {
        bidAndNoteSideBid('1', strain);
        return;
    }
    refused = 1;
}
