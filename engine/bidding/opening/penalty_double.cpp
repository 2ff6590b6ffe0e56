#include "engine/bidding/opening/penalty_double.h"

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/opening/competitive_tests.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// Partner's letter in one of our side's records: last bid, last call, saved calls A and D.
bool partnerHasBid() {
    const char partner = partnerLetter();
    CallChars bid{};
    ourLastBid(bid);
    return bid[kCallLetter] == partner || ourLastCall(kCallLetter) == partner ||
           ourSavedCallA(kCallLetter) == partner || ourSavedCallD(kCallLetter) == partner;
}

// The dealer's partner bid last for our side, with the bidder and its left-hand opponent
// passed hands and no seat mark of ours: a light third-seat bid.
bool bidByDealersPartner() {
    const AGlobal& g = sharedGlobal();
    if (ourSeatMark() != kUnset || !isPassedHand() || !lhoIsPassedHand()) return false;
    if (!inSeatRange(g.dealerSeat)) return false;
    CallChars bid{};
    ourLastBid(bid);
    return bid[kCallLetter] == seatLetter(partnerOf(g.dealerSeat));
}

// The current bid is partner's.
bool partnerMadeCurrentBid() {
    return sharedGlobal().callBidder == partnerLetter();
}

// The contract is in a suit we hold, and we are void in another suit.
bool voidBesideTrumps() {
    const AGlobal& g = sharedGlobal();
    if (!isSuitLetter(g.callStrain) || lengthOf(g.callStrain) == 0) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != strainIndex(g.callStrain) && lengthOfSuit(suit) == 0) return true;
    }
    return false;
}

// We are void in the opponents' other suit, so we may ruff their side winners.
bool voidInTheirOtherSuit() {
    const AGlobal& g = sharedGlobal();
    char suit = theirLastBid(kCallStrain);
    if (theirLastBid(kCallLetter) == g.callBidder || suit == g.callStrain) {
        if (theirSavedCallA(kCallLetter) == g.callBidder) return false;
        suit = theirSavedCallA(kCallStrain);
        if (suit == g.callStrain) suit = kUnset;
    }
    return isSuitLetter(suit) && lengthOf(suit) == 0;
}

// Three or four of a minor, two or three of a major, or 2NT: one step below game.
bool contractNearGame() {
    const AGlobal& g = sharedGlobal();
    const char level = g.callLevel;
    const char strain = g.callStrain;
    if ((level == '3' || level == '4') && strain <= kDiamondLetter) return true;
    if ((level == '2' || level == '3') && isMajorLetter(strain)) return true;
    return level == '2' && strain == kNotrumpLetter;
}

// The honour tricks beat the contract, with three more needed against a game and one more
// against a contract near game; the kind adds the tricks partner has shown.
bool penaltyTricksEnough(std::int32_t kind) {
    AGlobal& g = sharedGlobal();
    bidderHonourTricks(g.bidderExtraPoints);
    const std::int32_t tricks = g.bidderExtraPoints;
    if (tricks == 0) return false;
    const std::int32_t allowance = isGameContract() ? 3 : (contractNearGame() ? 1 : 0);
    const std::int32_t needed = 7 - (g.callLevel - '0');
    if (kind == 0) return tricks - allowance >= needed;
    if (kind == 2) return tricks + 1 - allowance >= needed;
    if (kind == 3) return tricks + 3 - allowance >= needed;
    return false;
}

// Only where a double may be made: their slam already doubled by partner (the slam double does
// not ask who doubled, as the trump and honour-trick doubles do) or standing redoubled is left
// as it stands, nothing decided.
void recordPenaltyDouble(Flag& decided) {
    if (!doubleIsLegalNow()) return;
    decided = 1;
    recordDouble();
    recordDoubleOrRedouble();
}

// The trump double is worth considering after our side's low start.
bool trumpDoubleConsidered() {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel >= '4') return true;
    CallChars bid{};
    ourLastBid(bid);
    const bool partnerBid = partnerHasBid();
    const bool lightThirdSeat = bidByDealersPartner();
    if (g.callLevel == '3' && partnerBid && !lightThirdSeat &&
        bid[kCallLetter] == partnerLetter()) {
        return true;
    }
    if (partnerBid && !lightThirdSeat && bidStrainIsFirstSuitOrUnstopped()) return true;
    return partnerBid && lightThirdSeat && g.bidderPoints >= 11;
}

}  // namespace

void doubleIfTricksEnough(std::int32_t kind, Flag& decided) {
    if (penaltyTricksEnough(kind) && !decided && sharedGlobal().doublerLetter != partnerLetter()) {
        recordPenaltyDouble(decided);
    }
}

void considerPenaltyDouble(std::int32_t& kind, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // Not over partner's bid, nor while our two-suited call is being answered.
    if (g.redoubleCallMark || g.callBidder == partnerLetter()) return;
    CallChars ourBid{};
    ourLastBid(ourBid);
    const char theirStrain = theirLastBidStrain();
    const char partnerStrain = partnerLastCallStrain();

    // A slam: double with the trump ace and king (a grand slam with the ace), or with a void
    // beside trumps in their other suit. "Otherwise" is read as the hand without the trump ace:
    // holding it, the double rests on the ace-king (the ace alone against a grand slam), and the
    // void tests are for the hands that do not hold it.
    if (g.callLevel >= '6' && g.callLevel <= '7') {
        if (isSuitLetter(g.callStrain) && !decided && cardOf(g.callStrain, 1) == kAce) {
            if (cardOf(g.callStrain, 2) == kKing || g.callLevel == '7')
                recordPenaltyDouble(decided);
            return;
        }
        if (!decided && voidBesideTrumps() && voidInTheirOtherSuit()) recordPenaltyDouble(decided);
        return;
    }

    // 1. The trump double after our side's low start.
    const bool lowStart = ourBid[kCallLevel] <= '2';
    if (!theirSideFlagFBit() && g.bidderHcp >= 8 && theirStrain != kUnset && lowStart &&
        g.doublerLetter != partnerLetter() && enoughTricksInContractSuit() &&
        lengthCoversCallLevel() && trumpDoubleConsidered()) {
        const bool soloLightRebid = partnerStrain == kNoStrain && ourLastBidIsMine() &&
                                    ourSideCalledTwice() && g.bidderHcp <= 13 &&
                                    ourSavedCallA(kCallLevel) == '1';
        if (!soloLightRebid) {
            recordPenaltyDouble(decided);
            return;
        }
    }

    // 2. The honour-trick double: not without values, length or trumps.
    if (theirSideFlagFBit() || g.bidderPoints < 7) return;
    if (g.bidderPoints == 7 && notFour333() != 0) return;
    if ((partnerStrain == kNoStrain || theirStrain != partnerStrain) && longestSuitLength() >= 6) {
        return;
    }
    if (partnerMadeCurrentBid()) return;
    if (rhoPassedSinceMyBid() && partnerRhoPassedSinceBid()) return;
    if (!enoughTricksInContractSuit() || !lengthCoversCallLevel()) return;

    // 3. The kind of test: our own second bid with extra values counts partner's trick.
    if (ourLastBidIsMine() && ourSideCalledTwice() && g.bidderPoints >= 15) {
        kind = 2;
    } else if (!ourLastBidIsMine() && theirStage() <= 0) {
        return;
    } else {
        kind = 0;
    }
    // 4.
    doubleIfTricksEnough(kind, decided);
}
