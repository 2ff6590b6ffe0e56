#include "engine/bidding/opening/first_call_acol_rules.h"

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"

namespace {

// What the rule set compares: our side's last call and last bid, and the hand.
struct AcolState {
    Flag& decided;
    Flag& done;
    char& strain;
    // L: our length in the strain of our side's last call. A notrump call holds no cards, so
    // L is 0 there (as the length reader answers, with the cursor on no suit); -1 is kept for a
    // last call that names no strain at all, a pass or a blank record. So when partner's
    // notrump is both our side's last call and its last bid, the two lengths are equal (0).
    std::int32_t callLength = -1;
    char bidStrain = kNoStrain;    // SB: the strain of our side's last bid
    char bidder = kUnset;          // BB: its bidder
    char savedStrainD = kUnset;    // D: the strain of our saved call D
    std::int32_t bidLength = 0;    // M: our length in SB
    char callLevel = '0';          // LC, SC: our side's last call
    char callStrain = kNoStrain;
    char highest = kNoStrain;      // H: our side's highest suit
    std::int32_t longLength = 0;
    std::int32_t longSuit = 0;
    bool skipRaise = false;  // the rule returns without raising our side's highest suit
};

// A minor here is any letter below hearts (a pass or a blank record too); a major any above.
bool minorLetter(char strain) { return strain < kHeartLetter; }
bool majorLetter(char strain) { return strain > 'g'; }

void bid(AcolState& a, char strain) {
    a.decided = 1;
    a.strain = strain;
}

void keep() { sharedGlobal().keepContractMark = 1; }

// A penalty double of their contract, recorded here; never of our own side's bid.
void doubleTheirContract(AcolState& a) {
    AGlobal& g = sharedGlobal();
    if (g.callBidder == partnerLetter() || g.callBidder == g.actingLetter ||
        !callIsLegal(g.auctionHistory, "Db")) {
        keep();
        return;
    }
    recordDouble();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    a.done = 1;
}

bool opponentsBidStands() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != partnerLetter() && g.callBidder != kDoubledMark &&
           g.callBidder != kRedoubledMark;
}

// Partner's seat is the one our side noted, and partner made our side's last bid.
bool partnersUnmarkedBid(const AcolState& a) {
    return ourSeatMark() == kUnset && a.bidder == partnerLetter();
}

// The cascade; returns with the decision, the double, or the pass mark.
void acolCascade(AcolState& a) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const bool weRedoubled = g.redoublerLetter == g.actingLetter;
    const bool partnerRedoubled = g.redoublerLetter == partnerLetter();
    const char longLetter = strainChar(a.longSuit);
    // 1. Six cards in our call's suit, or five in our major over partner's minor: rebid it.
    if (a.callLength >= 6 ||
        (a.callLength == 5 && majorLetter(a.callStrain) && minorLetter(a.bidStrain))) {
        bid(a, a.callStrain);
        return;
    }
    // 2. Later in the auction, our saved call's suit with at most a doubleton in ours.
    if (ourStage() > 3 && isLevelChar(ourSavedCallD(kCallLevel)) &&
        a.savedStrainD != a.bidStrain && a.callLength <= 2) {
        bid(a, a.savedStrainD);
        return;
    }
    // 3. Our notrump with a balanced hand and their suit held: notrump, 3NT with thirteen HCP.
    if (a.callStrain == kNotrumpLetter && a.bidLength <= 2 && isBalanced() &&
        (theirLastBidStrain() == kUnset || checkTheirTransferOrBrozel(true))) {
        bid(a, kNotrumpLetter);
        if (g.callLevel <= '2' && hcp >= 13 && firstUnbidSuitStopped()) {
            g.newBidLevel = '3';
            if (g.callLevel == '1') {
                setOurJumpBid();
                g.callAlertFlags[kAlertJumpBid] = 0;
            }
        }
        return;
    }
    // 4. Our redouble with a five-card major over partner's minor: the major.
    if (weRedoubled && a.longLength >= 5 && (a.longSuit == kSpades || a.longSuit == kHearts) &&
        minorLetter(a.bidStrain) &&
        (a.callStrain == kNoStrain || a.callStrain == kNotrumpLetter)) {
        bid(a, longLetter);
        return;
    }
    // 5. Partner's redouble: our major again over the minor without Acol.
    if (partnerRedoubled && majorLetter(a.callStrain) && minorLetter(a.bidStrain) &&
        a.callLength >= 3 && a.longLength <= 5 && !ourConvention("myACOLF")) {
        bid(a, a.callStrain);
        return;
    }
    // 6. Partner's redouble with our saved call D as our last call, a minor: pass without a
    // jump or values, else the minor, five after their three-level bid. A minor is any letter
    // below hearts, so the blank that partner's redouble leaves in our last call (with no call
    // saved as D) is one too: the weak hand leaves the redouble in. A blank or a pass names no
    // suit to bid, so the stronger hand goes on to the later rules.
    if (partnerRedoubled && a.savedStrainD == a.callStrain && a.savedStrainD != a.bidStrain &&
        minorLetter(a.savedStrainD)) {
        if (g.combinedPoints <= 17 && !ourSideMadeJumpBid()) {
            keep();
            return;
        }
        if (isMinorLetter(a.savedStrainD)) {
            bid(a, a.savedStrainD);
            if (g.callLevel == '3') {
                setOurJumpBid();
                g.newBidLevel = '5';
            }
            return;
        }
    }
    // 7. After our pass: notrump or our long suit after our redouble.
    if (a.callStrain == kNoStrain && weRedoubled) {
        const char theirSavedBidder = theirSavedCallA(kCallLetter);
        const char theirSavedStrain = theirSavedCallA(kCallStrain);
        if (a.longLength <= 6 && (a.longSuit == kClubs || a.longSuit == kDiamonds) && hcp >= 10 &&
            g.callLevel == '1' && !hasVoid() && theirSavedBidder != kUnset &&
            theirSavedStrain != longLetter && checkTheirJacobyTransfer(false)) {
            bid(a, kNotrumpLetter);
            if (hcp <= 12) {
                g.newBidLevel = '2';
                setJumpShift(kNotrumpLetter);
            } else {
                g.newBidLevel = '3';
            }
            return;
        }
        if (a.longLength >= 6 && workRank(a.longSuit, 2) >= kJack && theirSavedBidder != kUnset &&
            theirSavedStrain != longLetter) {
            bid(a, longLetter);
            a.skipRaise = true;
            return;
        }
    }
    // 8. Partner's redouble with our minor and three suits held at the three level: notrump.
    if (hcp >= 12 && g.callLevel == '3' && partnerRedoubled && a.longLength <= 5 &&
        minorLetter(a.callStrain) && ourSavedCallD(kCallLetter) == kUnset &&
        stoppedSuitCount(false) > 2) {
        bid(a, kNotrumpLetter);
        return;
    }
    // 9. Longer in our side's bid suit: bid it.
    if (a.callLength != a.bidLength &&
        ((a.bidLength >= 4 && majorLetter(a.bidStrain)) ||
         (a.bidLength > a.callLength && a.callStrain != kNotrumpLetter && a.callLength >= 2))) {
        bid(a, a.bidStrain);
        return;
    }
    // 10. Our minor: pass after their minor over partner's double, or notrump when balanced
    // with the suits held.
    if (minorLetter(a.bidStrain)) {
        if (g.auctionCharB != kUnset && a.callLength <= 3 &&
            minorLetter(theirLastBid(kCallStrain))) {
            keep();
            return;
        }
        if (g.callLevel <= '3' && g.auctionCharB == kUnset && a.callLength <= 3 &&
            a.bidStrain == a.callStrain && stoppedSuitCount(true) > 2 && isBalanced()) {
            bid(a, kNotrumpLetter);
            return;
        }
    }
    // 11. Our redouble with four cards in partner's major and thirteen combined points: game,
    // or the ace ask with slam values.
    if (weRedoubled && g.auctionFlagA && opponentsBidStands() &&
        (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < a.bidStrain)) &&
        g.combinedPoints >= 13 && partnersUnmarkedBid(a) && majorLetter(a.bidStrain) &&
        a.bidStrain != kNotrumpLetter &&
        (a.bidLength >= 4 || (a.bidLength == 3 && !ourConvention("myACOLF")))) {
        a.strain = a.bidStrain;
        g.newBidLevel = '4';
        a.decided = 1;
        if (g.combinedPoints >= 20 && aceCount() >= 2 && !slamAskUnsafe()) {
            askForAcesFourNotrump(a.decided, a.strain);
        }
        return;
    }
    // 12. Their contract above the three level: double.
    if (opponentsBidStands() && g.callLevel > '3') {
        doubleTheirContract(a);
        return;
    }
    // 13. Short in both our suits after our redouble: our own five-card suit.
    if (a.callLength <= 1 && a.bidLength == a.callLength && weRedoubled && a.longLength >= 5 &&
        (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < longLetter))) {
        bid(a, longLetter);
        return;
    }
    // 14. Our minor at the three level with no shortness and three suits held: notrump.
    if (g.callLevel == '3' && a.bidLength <= 2 && minorLetter(a.callStrain) &&
        a.callLevel == '3' && !hasVoid() && !hasSingleton() && stoppedSuitCount(true) >= 3) {
        bid(a, kNotrumpLetter);
        return;
    }
    // 15. Our minor again below the three level, balanced with their suit held: notrump.
    if (minorLetter(a.bidStrain) && g.callLevel < '3' && g.auctionCharB == kUnset &&
        a.callLength <= 4 && a.bidStrain == a.callStrain && isBalanced() &&
        checkTheirTransferOrBrozel(true)) {
        bid(a, kNotrumpLetter);
        return;
    }
    // 16. Our own minor with at most eleven HCP and nothing better: pass.
    if (minorLetter(a.highest) && a.highest != kNoStrain && g.auctionCharB == kUnset &&
        a.bidder == g.actingLetter && hcp <= 11 && a.bidLength == a.callLength) {
        keep();
        return;
    }
    // 17. Equal lengths: the suit with more high-card points, never a minor for partner's major.
    if (a.bidLength == a.callLength) {
        const std::int32_t callSuitPoints = suitHcp();
        g.curSuit = ourLastBidStrainIndex();
        const std::int32_t bidSuitPoints = suitHcp();
        const bool minorForMajor = majorLetter(a.bidStrain) && minorLetter(a.callStrain);
        bid(a, callSuitPoints > bidSuitPoints && !minorForMajor ? a.callStrain : a.bidStrain);
        return;
    }
    // 18. Our redouble, and the contract over partner's major or notrump stands doubled:
    // notrump when their two-level contract is ours to beat in the other major, else pass.
    // Partner's notrump counts with the majors here (no length in it is asked): after his
    // double of their escape the suit of our last call is theirs, and the rebid of it below
    // would be a bid of their suit over his double.
    if (weRedoubled && g.callBidder == kDoubledMark && partnersUnmarkedBid(a) &&
        majorLetter(a.bidStrain) && g.callLevel > '1') {
        if (g.callLevel == '2' && otherMajorFitsLevel()) {
            bid(a, kNotrumpLetter);
        } else {
            keep();
        }
        return;
    }
    // 19. Longer in our call's suit: bid it.
    if (a.bidLength < a.callLength) {
        bid(a, a.callStrain);
        return;
    }
    // 20. Ten HCP after our redouble over partner's bid: double their contract.
    if (opponentsBidStands() && weRedoubled && hcp >= 10 && partnersUnmarkedBid(a) &&
        (g.callLevel > '2' ||
         (g.callLevel == '2' && enoughTricksInContractSuit() && lengthCoversCallLevel()))) {
        doubleTheirContract(a);
        return;
    }
    // 21. A flat twelve with every suit held after our pass and redouble: 3NT.
    const bool afterOurPass = a.callStrain == kNoStrain && opponentsBidStands() && weRedoubled &&
                              partnersUnmarkedBid(a) && rhoPassedSinceMyBid();
    if (afterOurPass && g.callLevel == '1' && g.auctionFlagA && hcp >= 12 &&
        stoppedSuitCount(true) == 4 && notFour333() == 0) {
        g.newBidLevel = '3';
        bid(a, kNotrumpLetter);
        a.skipRaise = true;
        return;
    }
    // 22. Our long suit after our pass and redouble, the strong-bid mark set.
    if (afterOurPass && a.longSuit > 0 && g.callStrain != longLetter) {
        bid(a, longLetter);
        setOurSideFlagB();
        a.skipRaise = true;
        return;
    }
    // 23. Otherwise nothing is decided.
}

}  // namespace

bool otherMajorFitsLevel() {
    AGlobal& g = sharedGlobal();
    const char major = ourLastBidStrainIfNotMine() == kHearts ? kSpadeLetter : kHeartLetter;
    const char kept = g.callStrain;
    g.callStrain = major;
    const bool fits = enoughTricksInContractSuit() && lengthCoversCallLevel();
    g.callStrain = kept;
    return fits;
}

void firstCallAcolRules(Flag& decided, Flag& done, char& strain) {
    AGlobal& g = sharedGlobal();
    AcolState a{decided, done, strain};
    selectOurLastCallSuit(a.callLength);
    CallChars ourBid{};
    ourLastBid(ourBid);
    a.bidStrain = ourBid[kCallStrain];
    a.bidder = ourBid[kCallLetter];
    a.savedStrainD = ourSavedCallD(kCallStrain);
    a.bidLength = lengthInOurLastBidSuit();
    a.callLevel = ourLastCall(kCallLevel);
    a.callStrain = ourLastCall(kCallStrain);
    g.newBidLevel = '1';
    a.highest = ourHighestSuitBid();
    a.longLength = longestSuitLength();
    a.longSuit = longestSuit();
    acolCascade(a);
    // A bid raises our side's highest suit, except where its rule returns at once.
    if (decided && !done && !a.skipRaise) raiseOurHighestSuitBid(strain);
}
