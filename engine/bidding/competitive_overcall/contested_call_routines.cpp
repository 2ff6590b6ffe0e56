#include "engine/bidding/competitive_overcall/contested_call_routines.h"

#include <cstdint>

#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/types.h"
#include "engine/core/valuation.h"

namespace {

// Their last bid is at the one or two level (or they have none).
bool theirBidAtMostTwo() { return theirLastBid(kCallLevel) <= '2'; }

// The level of a raise of our call's strain, into newBidLevel (or raised from the current call).
void chooseRaiseLevel(bool jump, bool game, bool slam, char ourStrain) {
    AGlobal& g = sharedGlobal();
    const char ourLevel = ourLastCall(kCallLevel);

    // 1. A jump over their low bid: one level up below our strain, two when they passed or
    // bid above it; the same strain leaves the jump to the game step.
    if (theirBidAtMostTwo() && jump) {
        if (!rhoPassedSinceMyBid() && g.callStrain < ourStrain) {
            setOurJumpBid();
            raiseOneLevel();
            return;
        }
        if (rhoPassedSinceMyBid() || g.callStrain > ourStrain) {
            setOurJumpBid();
            raiseTwoLevels();
            return;
        }
    }
    // 2. Game over their low bid, a jump when both sides are at the two level.
    if (theirBidAtMostTwo() && game) {
        g.newBidLevel = '4';
        if (g.callLevel == '2' && ourLevel == '2') setOurJumpBid();
        return;
    }
    // 3. Five of a long minor at the Advanced level with values and no game reached yet.
    std::int32_t length = 0;
    selectOurLastCallSuit(length);
    if (g.levelAdvanced && ourLevel >= '2' && isMinorLetter(ourStrain) && length >= 5 &&
        !isGameContract() && g.bidderPoints >= 9 && theirHighestSuitBid() != kNoStrain) {
        g.newBidLevel = '5';
        return;
    }
    // A slam try over their low bid goes to the five level.
    if (theirBidAtMostTwo() && slam) {
        g.newBidLevel = '5';
        return;
    }
    // Otherwise the cheapest raise.
    g.newBidLevel = '1';
}

}  // namespace

void passWithKeepMark() {
    AGlobal& g = sharedGlobal();
    if (!lhoPassCountPositive() && ourLastBidCopy()[kCallLetter] != g.actingLetter) {
        markPassedHand();
    }
    recordPass();
    countPassForLho();
    g.keepContractMark = 1;
}

char majorOverTheirSuit() {
    const std::int32_t theirLength = dealtLengthInTheirLastSuit();
    if (theirLastBid(kCallStrain) == kSpadeLetter) {
        return lengthOf(kHeartLetter) >= theirLength ? kHeartLetter : '0';
    }
    return lengthOf(kSpadeLetter) < theirLength ? theirLastBidStrain() : kSpadeLetter;
}

void raiseOurCallSuit(bool jump, bool game, bool slam, char& strain) {
    AGlobal& g = sharedGlobal();
    const char ourStrain = ourLastCall(kCallStrain);
    chooseRaiseLevel(jump, game, slam, ourStrain);

    // The strain: our call's own or, when our last call named none (partner passed after our
    // side's bid), the strain of our side's last bid; the auction that came back to us is
    // marked. A pass names nothing to raise, so the raise is never a bid in no strain.
    if (isStrainChar(ourStrain)) {
        strain = ourStrain;
        raiseOurHighestSuitBid(strain);
    } else {
        if (compareAuctionRecords()) g.auctionCharC = g.actingLetter;
        const CallChars ourBid = ourLastBidCopy();
        strain = ourBid[kCallStrain];
        if (!isSuitLetter(strain) && strain != kNotrumpLetter) {
            // Our side has bid no strain at all: no bid, recorded as a pass.
            g.keepContractMark = 1;
        } else if (ourBid[kCallLetter] != g.actingLetter) {
            raiseOurHighestSuitBid(strain);
        }
    }
    g.bidDecidedFlag = 1;
    makeCall(strain);
    recordContractAsSideBid();
}

char firstFourCardSuit() {
    for (const char suit : {kSpadeLetter, kHeartLetter, kDiamondLetter, kClubLetter}) {
        if (lengthOf(suit) == 4) return suit;
    }
    return kNoStrain;
}

void competitiveRaiseByLength(std::int32_t length, char strain) {
    AGlobal& g = sharedGlobal();
    const bool theyHaveCall = theirSavedCallA(kCallLetter) != kUnset;
    const bool vulnerable = ourSideVulnerable();
    if (theyHaveCall && length >= 7 && !vulnerable) {
        // A seven-card fit non-vulnerable: straight to six.
        g.newBidLevel = '6';
    } else if (theyHaveCall && isMinorLetter(strain) && !vulnerable) {
        // Five of a minor non-vulnerable.
        g.newBidLevel = '5';
    } else if (!theyHaveCall && length >= 5 && g.callBidder == partnerLetter() &&
               g.callLevel <= '2' && !vulnerable) {
        // Game opposite partner's low bid with five-card support, non-vulnerable.
        g.newBidLevel = '4';
    } else if (!theyHaveCall) {
        // Any other hand without their call: the cheapest raise.
        g.newBidLevel = '1';
    } else {
        // A major, or vulnerable, over their call: game.
        g.newBidLevel = '4';
    }
    raiseOurHighestSuitBid(strain);
    g.bidDecidedFlag = 1;
    const char call = strain;
    makeCall(call);
    recordContractAsSideBid();
}

char otherMajorOverTheirMajor() {
    const auto atLeastMinors = [](char major) {
        return lengthOf(major) >= lengthOf(kDiamondLetter) &&
               lengthOf(major) >= lengthOf(kClubLetter);
    };
    const char theirs = theirLastBidStrain();
    if (theirs == kHeartLetter && atLeastMinors(kSpadeLetter)) return kSpadeLetter;
    if (theirs == kSpadeLetter && atLeastMinors(kHeartLetter)) return kHeartLetter;
    return kNoStrain;
}

std::int32_t kingSecondSuitOutsideTheirs() {
    const std::int32_t theirs = strainIndex(theirHighestSuitBid());
    if (!inSuitRange(theirs)) return 0;
    AGlobal& g = sharedGlobal();
    const std::int32_t kept = g.curSuit;
    std::int32_t found = 0;
    for (Suit suit = kSpades; suit <= kDiamonds && found == 0; ++suit) {
        if (suit == theirs) continue;
        g.curSuit = suit;
        if (currentSuitLengthAtDeal() >= 5 && workRank(suit, 2) == kKing &&
            workRank(suit, 3) < kJack) {
            found = suit;
        }
    }
    g.curSuit = kept;
    return found;
}
