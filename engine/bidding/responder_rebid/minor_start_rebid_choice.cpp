#include "engine/bidding/responder_rebid/minor_start_rebid_choice.h"

#include <cstdint>

#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"

namespace {

// Rule 1: our minor named last with support, no suit of ours agreed.
void minorWithSupport(Flag& decided, Flag& passRequest, char& strain, char minor,
                      std::int32_t length) {
    AGlobal& g = sharedGlobal();
    const CallChars bid = ourLastBidCopy();
    const bool otherBidder =
        ourSavedCallA(static_cast<std::int32_t>(kCallLetter)) != bid[kCallLetter];
    // 1.1. The ace ask with values, shortness and the aces.
    if (otherBidder && g.combinedPoints > 14 &&
        (hasVoid() || (hasSingleton() && !singletonHonourNotAce())) &&
        aceCount() > (minor == kDiamondLetter ? 1 : 2)) {
        raiseOurHighestSuitBid(minor);
        askForAcesFourNotrump(decided, strain);
        return;
    }
    // 1.2. Our last bid's suit when it is at least as long.
    if (bid[kCallStrain] != minor && isSuitLetter(bid[kCallStrain]) &&
        lengthInOurLastBidSuit() >= length) {
        raiseOurHighestSuitBid(bid[kCallStrain]);
        decided = 1;
        strain = bid[kCallStrain];
        return;
    }
    // 1.3. The minor, with a jump to five on a long suit and values at the three level.
    if (otherBidder && g.callLevel < '5') {
        raiseOurHighestSuitBid(minor);
        decided = 1;
        strain = minor;
        if (length >= 5 && g.combinedPoints >= 16 && g.callLevel == '3') {
            g.newBidLevel = '5';
            setOurJumpBid();
        }
        return;
    }
    // 1.4.
    passRequest = 1;
}

// Rule 2: the notrump probe, naming the one major we have not stopped, so that partner can
// bid notrump with a stopper there. With both majors unstopped the strain the caller left
// stands, and with none left the side passes; a probe that is not above the current call
// passes too.
void notrumpProbe(Flag& decided, Flag& passRequest, char& strain) {
    const bool hearts = suitStopper(kHearts);
    const bool spades = suitStopper(kSpades);
    if (!hearts && spades) {
        strain = kHeartLetter;
    } else if (!spades && hearts) {
        strain = kSpadeLetter;
    }
    if (strain == kNoStrain) {
        passRequest = 1;
        return;
    }
    if (sharedGlobal().callStrain < strain) {
        decided = 1;
        setOurSideFlagB();
    } else {
        passRequest = 1;
    }
}

}  // namespace

void minorStartRebidChoice(Flag& decided, Flag& passRequest, char& strain) {
    AGlobal& g = sharedGlobal();
    const char last = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    const char lastLevel = ourLastCall(static_cast<std::int32_t>(kCallLevel));
    std::int32_t length = 0;
    selectOurLastCallSuit(length);
    const char bidStrain = ourLastBidCopy()[kCallStrain];
    const char highest = ourHighestSuitBid();
    // 1. Our minor with support, no suit agreed.
    if (isMinorLetter(last) && length >= 2 && highest == kNoStrain) {
        return minorWithSupport(decided, passRequest, strain, last, length);
    }
    // 2. The notrump probe at the three level with a balanced hand and a major unstopped.
    if (g.callLevel == '3' && !bothMajorsStopped() && isMinorLetter(last) && g.bidderHcp > 9 &&
        isBalanced()) {
        return notrumpProbe(decided, passRequest, strain);
    }
    // 4. Our minor agreed at the four level after our cue bid: six with the other minor's ace.
    if (isMinorLetter(highest) && g.callLevel == '4' && sideCueBidMade()) {
        strain = highest;
        decided = 1;
        if ((bidStrain == kDiamondLetter && cardOf(kClubLetter, 1) == kAce) ||
            (bidStrain == kClubLetter && cardOf(kDiamondLetter, 1) == kAce)) {
            g.newBidLevel = '6';
        }
        return;
    }
    // 3.1. Partner's 3NT stands without a long suit or a void.
    if (last == kNotrumpLetter && lastLevel == '3' && longestSuitLength() <= 7 && !hasVoid()) {
        passRequest = 1;
        return;
    }
    // 3.2. Notrump over partner's 2NT with the other minor stopped, opening values and a flat
    // hand.
    const bool otherMinorStopped = (bidStrain == kClubLetter && suitStopper(kDiamonds)) ||
                                   (bidStrain == kDiamondLetter && suitStopper(kClubs));
    if (otherMinorStopped && last == kNotrumpLetter && lastLevel == '2' && g.callLevel == '2' &&
        g.bidderHcp >= 12 && isBalanced()) {
        strain = kNotrumpLetter;
        decided = 1;
    }
}
