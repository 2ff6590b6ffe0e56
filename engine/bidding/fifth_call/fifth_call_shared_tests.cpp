#include "engine/bidding/fifth_call/fifth_call_shared_tests.h"

#include <cstdint>

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The suits in the order the tests scan them: spades, hearts, clubs, diamonds.
constexpr Suit kScanOrder[] = {kSpades, kHearts, kClubs, kDiamonds};

Rank topCard(Suit suit) {
    return workRank(suit, 1);
}

// The pass that keeps the contract.
void passKeepingTheContract() {
    recordPass();
    countPassForLho();
    sharedGlobal().keepContractMark = 1;
}

}  // namespace

// 1. A weak side suit of three or more cards.
bool weakThreeCardSideSuit(bool strict) {
    const std::int32_t ourSuit = ourHighestSuitBidIndex();
    const Rank below = strict ? kKing : kQueen;
    for (const Suit suit : kScanOrder) {
        if (suit == ourSuit) continue;
        if (lengthOfSuit(suit) >= 3 && topCard(suit) < below) return true;
    }
    return false;
}

// 2. The two suits outside our minor and partner's major both stopped.
bool otherTwoSuitsStopped() {
    const char last = ourLastCall(kCallStrain);
    const std::int32_t bid = ourLastBidStrainIndex();
    if (bid == kClubs && last == kHeartLetter)
        return suitStopper(kDiamonds) && suitStopper(kSpades);
    if (bid == kClubs && last == kSpadeLetter)
        return suitStopper(kDiamonds) && suitStopper(kHearts);
    if (bid == kDiamonds && last == kSpadeLetter)
        return suitStopper(kClubs) && suitStopper(kHearts);
    if (bid == kDiamonds && last == kHeartLetter)
        return suitStopper(kClubs) && suitStopper(kSpades);
    return false;
}

// 3. Their last bid above our saved call A.
bool theirLastBidOutranksSavedCallA() {
    const char theirLevel = theirLastBid(kCallLevel);
    const char ourLevel = ourSavedCallA(kCallLevel);
    if (theirLevel != ourLevel) return theirLevel > ourLevel;
    // Strain letters rank as the strains do: c < d < h < s < t.
    return theirLastBid(kCallStrain) > ourSavedCallA(kCallStrain);
}

// 4. Every suit's control in order with the hand.
bool everySuitControlCheck() {
    const std::int32_t saved = strainIndex(ourSavedCallA(kCallStrain));
    for (const Suit suit : kScanOrder) {
        const bool open = suitControlFlagByLetter(strainChar(suit)) != 0;
        const bool voidSuit = lengthOfSuit(suit) == 0;
        const bool ace = topCard(suit) == kAce;
        const bool inOrder = (open && (voidSuit || ace)) || (!open && !ace) ||
                             (open && !voidSuit && !ace && suit == saved);
        if (!inOrder) return false;
    }
    return true;
}

// 5. Partner's major repeats our saved call A's with support.
bool lastCallRepeatsRecordedSuit() {
    const char last = ourLastCall(kCallStrain);
    const char saved = ourSavedCallA(kCallStrain);
    std::int32_t length = 0;
    selectOurLastCallSuit(length);
    if (!isMajorLetter(last)) return false;
    const std::int32_t longest = longestSuit();
    if (longest != kClubs && longest != kDiamonds && equalTwoSuiterTopSuit() != kDiamondLetter) {
        return false;
    }
    return last == saved && length >= 2;
}

// 6. The ace of the only suit still open.
char aceOfOnlyUncontrolledSuit() {
    Suit open = kNoSuit;
    std::int32_t count = 0;
    for (const Suit suit : kScanOrder) {
        if (suitControlFlagByLetter(strainChar(suit)) != 0) {
            open = suit;
            ++count;
        }
    }
    if (count != 1 || topCard(open) != kAce) return kNoStrain;
    return strainChar(open);
}

// 7. The unbid suit with the better top card, a singleton, or a pass.
void unbidSuitByTopCardRule() {
    const AGlobal& g = sharedGlobal();
    const char high = ourHighestSuitBid();
    CallChars lastBid;
    ourLastBid(lastBid);
    const char bid = lastBid[kCallStrain];
    if (isSuitLetter(high) && isSuitLetter(bid) && high != bid) {
        // The two suits neither call named: the higher top card, or on equal tops the
        // higher-ranking suit.
        char first = kNoStrain;
        char second = kNoStrain;
        for (const char suit : {kSpadeLetter, kHeartLetter, kDiamondLetter, kClubLetter}) {
            if (suit == high || suit == bid) continue;
            (first == kNoStrain ? first : second) = suit;
        }
        const char chosen = cardOf(second, 1) > cardOf(first, 1) ? second : first;
        makeCall(chosen);
        return;
    }
    // 7a A singleton: the first in the order spades, hearts, clubs, diamonds.
    const char singleton = suitWithLength(1);
    if (singleton != kNoStrain) {
        makeCall(singleton);
        return;
    }
    // 7b Not the bidder of our last bid, a strong side or a low auction: nothing.
    if (lastBid[kCallLetter] != g.actingLetter || g.combinedPoints > 21 || g.callLevel < '3') {
        return;
    }
    // 7c Their suit stopped either way: nothing.
    if (checkTheirTransferOrBrozel(true) && checkTheirTransferOrBrozel(false)) return;
    // 7d Otherwise a pass.
    passKeepingTheContract();
}

// 8. The pass that keeps the contract.
void fifthCallPassStep() {
    passKeepingTheContract();
}

bool closingPassesWhenNothingCalled(char ourBidStrain, bool cueBidMade, bool stayman) {
    const AGlobal& g = sharedGlobal();
    const bool ourRedoubleStands =
        g.callBidder == kRedoubledMark && g.redoublerLetter == g.actingLetter;
    return ourBidStrain == kNotrumpLetter && !cueBidMade && !stayman &&
           ourSeatMark() != g.actingLetter && !ourRedoubleStands;
}
