/*
 * Answers questions about stoppers, suit lengths and honours from the hand and the auction
 * records, and also makes the six-level slam bid. Answers come back as letters, counts or truth
 * values, except that the slam bid and the shown-pair count write through their reference
 * arguments. Stopper tests pass their suit through the shared curSuit: the single-suit tests put
 * it back, while the pair count leaves it moved.
 */
#include "engine/bidding/opening/shared_stage_tests.h"

#include <array>

#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"

namespace {

// Tens or better among the first five cards of the suit.
std::int32_t tensOrBetterInTopFive(Suit suit) {
    std::int32_t count = 0;
    for (std::int32_t slot = 1; slot <= 5; ++slot) {
        if (workRank(suit, slot) >= kTen) ++count;
    }
    return count;
}

// Asks whether the suit is stopped, with curSuit moved there and put back.
bool stoppedAt(Suit suit) {
    AGlobal& g = sharedGlobal();
    const std::int32_t kept = g.curSuit;
    g.curSuit = suit;
    const bool stopped = currentSuitStopped();
    g.curSuit = kept;
    return stopped;
}

}  // namespace

// Only the first unbid suit in mark order is tested; a later one is not tried when it is open.
// With all four suits bid the answer is false.
bool firstUnbidSuitStopped() {
    const AGlobal& g = sharedGlobal();
    // suitBidInAuction holds spades, hearts, diamonds, clubs.
    constexpr std::array<Suit, 4> kMarkOrder = {kSpades, kHearts, kDiamonds, kClubs};
    for (std::size_t i = 0; i < kMarkOrder.size(); ++i) {
        // Marks start at index 1 and put diamonds before clubs, unlike the Suit numbering, hence
        // the table: with only spades and hearts bid, mark 3 is clear and diamonds are tested.
        if (g.suitBidInAuction[i + 1] == 0) return stoppedAt(kMarkOrder[i]);
    }
    return false;
}

// No stopper is consulted: partner's last bid suit qualifies with at most two cards here, or from
// the five level up when it is also our highest suit bid.
bool bidStrainIsFirstSuitOrUnstopped() {
    const AGlobal& g = sharedGlobal();
    const std::int32_t suit = ourLastBidStrainIndex();
    if (suit <= 0 || !partnerMadeOurLastBid()) return false;
    if (lengthOfSuit(suit) <= 2) return true;
    return suit == ourHighestSuitBidIndex() && g.callLevel >= '5' && g.callLevel <= '9';
}

void sixLevelSlamBid(char& strain, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const char agreed = ourHighestSuitBid();
    char level = '6';
    // The strain is a coded step, not the trump suit. Ace-queen-low has a queen or better second
    // but not third, so it gives hearts; a lone king gives diamonds.
    if (g.levelAdvanced) {
        // Grand-slam-force steps by the agreed suit's top honours.
        if (cardOf(agreed, 3) >= kQueen) {
            strain = kSpadeLetter;
        } else if (cardOf(agreed, 2) >= kQueen) {
            strain = kHeartLetter;
        } else if (cardOf(agreed, 1) >= kQueen) {
            strain = kDiamondLetter;
        } else {
            strain = kClubLetter;
        }
    } else {
        strain = agreed;
        if (g.levelIntermediate && cardOf(agreed, 2) >= kQueen) level = '7';
    }
    g.newBidLevel = level;
    decided = 1;
    // This exit leaves strain, level and decided set, but skips the alert, bidDecidedFlag and
    // makeCall.
    if (theirSideFlagFBit() && ourConvention("myTwoWeakBidF") && !isOurStrongTwoBid() &&
        theirSeatMark() != kUnset) {
        return;
    }
    if (g.levelAdvanced && g.alertConsultM) g.callAlertFlags[kAlertConsultManual] = 1;
    g.bidDecidedFlag = 1;
    makeCall(strain);
}

// Equal counts go to the earlier suit: four in both spades and hearts gives spades. '0' means no
// suit qualified.
char solidMajorOrDiamondSuit() {
    const std::int32_t spades = tensOrBetterInTopFive(kSpades);
    const std::int32_t hearts = tensOrBetterInTopFive(kHearts);
    const std::int32_t diamonds = tensOrBetterInTopFive(kDiamonds);
    if (spades == 4 && spades >= hearts && spades >= diamonds) return kSpadeLetter;
    if (hearts == 4 && hearts > spades && hearts >= diamonds) return kHeartLetter;
    if (diamonds == 4 && diamonds > spades && diamonds > hearts) return kDiamondLetter;
    return '0';
}

// With skip set, shown keeps the caller's value and stoppedSum is zero.
void stoppedShownSuitPair(Flag skip, std::int32_t& shown, std::int32_t& stoppedSum) {
    AGlobal& g = sharedGlobal();
    std::int32_t first = 0;
    std::int32_t second = 0;
    shownSuitPairForAuction(ourLastCallStrainIndex(), ourLastBidStrainIndex(), first, second);
    std::int32_t held = 0;
    selectOurLastCallSuit(held);
    stoppedSum = 0;
    if (skip) return;
    if (first != 0 && second != 0 &&
        isSuitLetter(ourLastCall(static_cast<std::int32_t>(kCallStrain)))) {
        shown = 2;
        for (const std::int32_t suit : {first, second}) {
            g.curSuit = suit;
            if (currentSuitStopped()) ++stoppedSum;
        }
        return;
    }
    shown = 3;
    stoppedSum = stoppedSuitCount(true);
}

bool ourLastCallSuitUnstopped() {
    const std::int32_t suit = ourLastCallStrainIndex();
    // The range check comes first so that curSuit is never set to a non-suit.
    return inSuitRange(suit) && !stoppedAt(suit);
}

std::int32_t recordedStrainLength() {
    return lengthOf(ourSavedCallD(static_cast<std::int32_t>(kCallStrain)));
}

char secondRoundCueAfterLastCall() {
    const AGlobal& g = sharedGlobal();
    const char last = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    const char top = ourHighestSuitBid();
    // An ace-high suit of two or more cards does not count, even with the king behind it.
    const auto controlled = [](char letter) {
        return cardOf(letter, 1) == kKing || lengthOf(letter) <= 1;
    };
    if (last == kSpadeLetter) {
        const bool room = (g.callLevel <= '4' && isMinorLetter(top)) ||
                          (g.callLevel < '4' && isMajorLetter(top));
        if (room && controlled(kSpadeLetter)) return kSpadeLetter;
        if (room && controlled(kHeartLetter)) return kHeartLetter;
        return kNoStrain;
    }
    if (g.callLevel < '4' && isMajorLetter(top) &&
        ((last == kClubLetter && controlled(kClubLetter)) ||
         (last == kDiamondLetter && controlled(kDiamondLetter)))) {
        // Diamonds take precedence even when the last call was clubs.
        return controlled(kDiamondLetter) ? kDiamondLetter : kClubLetter;
    }
    if (g.callLevel == '5' && top == kDiamondLetter && last == kClubLetter &&
        controlled(kClubLetter)) {
        return kClubLetter;
    }
    return kNoStrain;
}

bool lengthCoversCallLevel() {
    const AGlobal& g = sharedGlobal();
    std::int32_t held = lengthOfSuit(kDiamonds);
    if (g.callStrain == kSpadeLetter || g.callStrain == kHeartLetter ||
        g.callStrain == kClubLetter) {
        held = lengthOf(g.callStrain);
    }
    if (g.callLevel < '1' || g.callLevel > '5') return false;
    // Level one needs five cards, level three needs three, level five needs one; notrump is
    // measured by diamonds.
    return held > 5 - (g.callLevel - '0');
}

std::int32_t countNinesAndTens() {
    std::int32_t count = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        for (std::int32_t slot = 1; slot <= 8; ++slot) {
            const Rank rank = workRank(suit, slot);
            if (rank == kTen || rank == kNine) ++count;
        }
    }
    return count;
}
