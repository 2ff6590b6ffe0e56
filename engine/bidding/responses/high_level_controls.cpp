#include "engine/bidding/responses/high_level_controls.h"

#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"

namespace {

constexpr Suit kSuitOrder[] = {kSpades, kHearts, kClubs, kDiamonds};

// Partner's suit: the strain of our side's last call (0 or -1 when it names no suit).
Suit partnerCallSuit() {
    return strainIndex(ourLastCall(kCallStrain));
}

}  // namespace

std::int32_t sideSuitHonourCount(Rank rank) {
    const Suit partners = partnerLastCallStrainIndex();
    std::int32_t count = 0;
    for (Suit suit : kSuitOrder) {
        if (suit == partners) continue;
        if (workRank(suit, 1) == rank || (rank == kKing && workRank(suit, 2) == kKing)) ++count;
    }
    return count;
}

std::int32_t sideSuitLengthCount(std::int32_t length) {
    const Suit partners = partnerCallSuit();
    std::int32_t count = 0;
    for (Suit suit : kSuitOrder) {
        if (suit != partners && lengthOfSuit(suit) == length) ++count;
    }
    return count;
}

bool secondRoundSideControl() {
    return sideSuitLengthCount(1) > 0 || sideSuitHonourCount(kKing) > 0;
}

bool enoughFirstRoundControls() {
    const std::int32_t voids = sideSuitLengthCount(0);
    const std::int32_t aces = sideSuitHonourCount(kAce);
    // A side void and three side aces.
    if (voids > 0 && aces > 2) return true;
    // A side void with another first-round control, and a second-round control.
    if (voids > 0 && voids + aces > 1 && secondRoundSideControl()) return true;
    // Three side aces and a second-round control.
    return aces > 2 && secondRoundSideControl();
}

bool goodSlamShape() {
    const Suit ours = ourLastBidStrainIndex();
    std::int32_t features = 0;
    // Ruffing values beside two or more trumps.
    if (lengthInOurLastBidSuit() >= 2 && (hasVoid() || hasSingleton())) ++features;
    // Side suits headed by the ace and queen with a third card.
    for (Suit suit : kSuitOrder) {
        if (suit != ours && workRank(suit, 1) == kAce && workRank(suit, 2) == kQueen &&
            workRank(suit, 3) != kNoCard) {
            ++features;
        }
    }
    // Long side suits headed by the ace without the queen.
    for (Suit suit : kSuitOrder) {
        if (suit != ours && workRank(suit, 1) == kAce && workRank(suit, 2) != kQueen &&
            workRank(suit, 6) != kNoCard) {
            ++features;
        }
    }
    return features > 2;
}

void bidBlackwoodNow() {
    AGlobal& g = sharedGlobal();
    raiseOurHighestSuitBid(ourLastCall(kCallStrain));
    g.newBidLevel = '4';
    g.auctionLetterPair[2] = g.actingLetter;
    makeCall(kNotrumpLetter);
    recordContractAsSideBid();
    saveContract();
    raiseAlert(g.alertBlackW, kAlertBlackwood);
    setOurSideFlagB();
    setOurSideGameForcing(1);
}

void raisePartnerNow() {
    AGlobal& g = sharedGlobal();
    // Partner's last call, or, when that call was a pass, partner's last bid: the strain the
    // rules counted our support in.
    char strain = ourLastCall(kCallStrain);
    if (strain == kNoStrain) strain = ourLastBidCopy()[kCallStrain];
    g.newBidLevel = '1';
    raiseOurHighestSuitBid(strain);
    g.bidDecidedFlag = 1;
    makeCall(strain);
    recordContractAsSideBid();
    saveContract();
}
