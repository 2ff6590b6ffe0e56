#include "engine/bidding/competitive_support/competitive_bid_double.h"

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// The major our side has not bid, from our last bid's strain and our saved call A; 'b' when
// both majors are ours or neither tells.
char otherMajorOfOurSuits(char lastBid, char savedA) {
    if ((lastBid == kSpadeLetter && savedA != kHeartLetter) ||
        (lastBid < kHeartLetter && savedA == kSpadeLetter)) {
        return kHeartLetter;
    }
    if ((savedA == kHeartLetter && lastBid <= 'g') ||
        (lastBid == kHeartLetter && savedA != kSpadeLetter)) {
        return kSpadeLetter;
    }
    return kNoStrain;
}

// The penalty double, when the auction allows one (not of partner's bid through a double of
// his, nor of a contract redoubled): otherwise nothing is decided.
void doubleHere(Flag& decided) {
    if (!doubleIsLegalNow()) return;
    decided = 1;
    recordDouble();
    recordDoubleOrRedouble();
}

// The trumps and tricks beat the contract, and nothing in the auction speaks against a double.
bool trumpsBeatTheirBid() {
    const AGlobal& g = sharedGlobal();
    return !isPartner(g.auctionCharB) && !theirSideFlagFBit() && lengthCoversCallLevel() &&
           !isPartner(g.doublerLetter);
}

}  // namespace

void doubleTheirCompetitiveBid(Flag& decided) {
    AGlobal& g = sharedGlobal();
    // 1. Our own side's bid is never doubled.
    if (isPartner(g.callBidder) || isBidder(g.callBidder)) return;
    const CallChars ourBid = ourLastBidCopy();
    const char savedA = ourSavedCallA(kCallStrain);
    const char ourLast = ourLastCall(kCallStrain);
    // 2. A low-level double below game, without a redouble in the auction.
    const bool belowGame = (g.callStrain <= 'g' && g.callLevel <= '5') ||
                           (g.callStrain >= kHeartLetter && g.callLevel <= '3');
    if (g.redoublerLetter == kUnset && belowGame && trumpsBeatTheirBid()) {
        const bool advancedDouble = g.levelAdvanced && g.callLevel >= '3' && aceCount() >= 1 &&
                                    ourSeatMark() == ourBid[kCallLetter] &&
                                    ourBid[kCallStrain] > savedA && isStrainChar(savedA);
        const bool trickDouble = ourSeatMark() == kUnset && g.bidderPoints >= 8 &&
                                 enoughTricksInContractSuit();
        if (advancedDouble || trickDouble) {
            doubleHere(decided);
            return;
        }
    }
    // 3. Partner's double of their contract stands.
    if (g.doubleFactor >= 2 && partnerHasDoubled()) return;
    // 4. Their game doubled after our last bid, with partner's call or 19 points.
    if (g.callLevel <= '5' && isBidder(ourBid[kCallLetter]) && isGameContract() &&
        isStrainChar(ourLast) && (savedA != ourLast || ourSideMadeJumpBid()) &&
        (isPartner(ourLastCall(kCallLetter)) || g.bidderPoints >= 19)) {
        doubleHere(decided);
        return;
    }
    // 5. After our redouble: the trump tests read our other major instead of their strain.
    const char otherMajor = otherMajorOfOurSuits(ourBid[kCallStrain], savedA);
    if (ourSeatMark() != kUnset || ourLastCall(kCallLetter) != kRedoubledMark ||
        !lhoIsPassedHand() || !rhoIsPassedHand() || !theirSideBidFlag() ||
        otherMajor == kNoStrain) {
        return;
    }
    const char level = g.callLevel;
    const char strain = g.callStrain;
    const char bidder = g.callBidder;
    g.callStrain = otherMajor;
    const bool doubles = trumpsBeatTheirBid() && g.bidderPoints >= 8 &&
                         enoughTricksInContractSuit();
    g.callLevel = level;
    g.callStrain = strain;
    g.callBidder = bidder;
    // The double is recorded after the current call is put back: it doubles their contract,
    // not our other major, whose strain the trump tests borrowed (a record of a double of our
    // own major would be copied on as our last call).
    if (doubles) doubleHere(decided);
}
