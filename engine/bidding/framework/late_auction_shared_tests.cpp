#include "engine/bidding/framework/late_auction_shared_tests.h"

#include <array>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

namespace {

// Whether the hand stops suit `suit` (1..4); curSuit is restored.
bool suitStopped(Suit suit) {
    AGlobal& g = sharedGlobal();
    const auto saved = g.curSuit;
    g.curSuit = suit;
    const bool stopped = currentSuitStopped();
    g.curSuit = saved;
    return stopped;
}

}  // namespace

char fallbackSuitToBid() {
    Flag found = 0;
    if (threeCardSuitChoice(found) != kUnset) return threeCardSuitChoice(found);
    const std::int32_t lastBid = ourLastBidStrainIndex();
    const char savedA = ourSavedCallA(kCallStrain);
    for (const Suit suit : std::array<Suit, 4>{kDiamonds, kClubs, kHearts, kSpades}) {
        if (suit == lastBid || strainChar(suit) == savedA) continue;
        if (workRank(suit, 2) != kNoCard) return strainChar(suit);
    }
    return kNoStrain;
}

bool hasQueenSecondDoubleton() {
    const std::int32_t trumps = sharedGlobal().trumpSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == trumps) continue;
        if (workRank(suit, 2) == kQueen && workRank(suit, 3) == kNoCard) return true;
    }
    return false;
}

void cueBidOrFourLevel(Flag& decided, Flag& cueRefused, Flag& cueMade, char& strain) {
    AGlobal& g = sharedGlobal();
    // 1. Our side's highest suit.
    const char ours = ourHighestSuitBid();
    // 2. The cheapest suit above the current bid holding the ace.
    strain = chooseCueBid();
    if (!rhoPassedSinceMyBid() && strain < g.callStrain) {
        // 3. Over their bid with no cue suit above it: pass.
        cueRefused = 1;
        decided = 1;
        g.keepContractMark = 1;
    } else {
        // 4. Five of our own major, else the cheapest level.
        const bool ownMajor = (ours == kHeartLetter || ours == kSpadeLetter) && strain == ours;
        g.newBidLevel = ownMajor ? '5' : '1';
    }
    // 5. The cue bid is made unless refused.
    if (!cueRefused) {
        cueMade = 1;
        setSideCueBidMade();
    }
    // 6. No cue suit: game in our suit.
    if (strain == '0' && !g.keepContractMark) {
        if (ours != kNoStrain) {
            // No ace to cue: game in our side's suit.
            g.newBidLevel = '4';
            strain = ours;
        } else {
            // No ace to cue and no suit of ours to bid: nothing to bid, the seat passes.
            g.keepContractMark = 1;
        }
    }
    // 7. Decided.
    decided = 1;
}

bool suitBetweenOursAndPartnersStopped() {
    const char partners = partnerLastCallStrain();
    switch (ourHighestSuitBid()) {
        case kDiamondLetter:
            if (partners == kHeartLetter) return true;
            return partners == kSpadeLetter && suitStopped(kHearts);
        case kClubLetter:
            if (partners == kDiamondLetter) return true;
            return partners == kHeartLetter && suitStopped(kDiamonds);
        default:
            return false;
    }
}

void setGameLevelForStrain(char strain) {
    char& level = sharedGlobal().newBidLevel;
    if (strain == kHeartLetter || strain == kSpadeLetter) {
        level = '4';
    } else if (strain == kNotrumpLetter) {
        level = '3';
    } else {
        level = '5';
    }
}
