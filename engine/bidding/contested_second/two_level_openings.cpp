// The contested second call over their suit, first groups: our notrump answered over their
// two-level opening (slam raises, transfers, Stayman, cue bids), the diamond jump and the major
// of our own, and the hand-over to the two-suited rules after our notrump over their minor.
#include <cstdint>

#include "engine/bidding/competitive_overcall/contested_call_routines.h"
#include "engine/bidding/contested/contested_call_finishers.h"
#include "engine/bidding/contested/two_suited_cue_bid_rules.h"
#include "engine/bidding/contested_second/contested_second_locals.h"
#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/long_suits_over_notrump.h"
#include "engine/bidding/opening/competitive_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// Four or more cards in `major` headed by the queen or better.
bool goodFourCardMajor(char major) {
    return lengthOf(major) >= 4 && cardOf(major, 1) >= kQueen;
}

// The major their suit leaves us, with five cards: hearts over their spades, spades over their
// hearts.
bool fiveCardsInTheUnbidMajor(const ContestedSecondLocals& s) {
    return (s.theirStrainIndex == kSpades && lengthOf(kHeartLetter) >= 5) ||
           (s.theirStrainIndex == kHearts && lengthOf(kSpadeLetter) >= 5);
}

void markStayman() {
    markSideUsedStayman();
    setOurSideFlagC();
}

void consultManualAlert() {
    AGlobal& g = sharedGlobal();
    if (g.alertConsultM) g.callAlertFlags[kAlertConsultManual] = 1;
}

// The transfer over their two-level opening: two diamonds for either major.
void transferOverTheirTwo(ContestedSecondLocals& s) {
    AGlobal& g = sharedGlobal();
    contestedBid(s, '1', kDiamondLetter, kDecidedBid);
    setOurSideFlagC();
    g.auctionFlagC = 1;
    if (g.alertTransfB) g.callAlertFlags[kAlertTransferBid] = 1;
    recordContractAsSideBid();
}

bool transferApplies(const ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    return ourConvention("myJTBF") && fiveCardsInTheUnbidMajor(s) && g.bidderPoints >= 9 &&
           g.callLevel < '3';
}

// T1 A balanced hand answers our notrump over their two-level opening.
void balancedOverTheirTwo(ContestedSecondLocals& s) {
    AGlobal& g = sharedGlobal();
    // T1.1 A 4-3-3-3 hand counts a point more.
    if (notFour333() == 0) g.bidderPoints += 1;
    // T1.2 Slam values: six notrump, seven with a queen and more.
    if ((s.ourCallLevel == '2' && g.bidderHcp >= 17) ||
        (s.ourCallLevel == '3' && g.bidderHcp >= 12)) {
        const bool grand = holdsAnyQueen() && ((s.ourCallLevel == '2' && g.bidderHcp >= 20) ||
                                               (s.ourCallLevel == '3' && g.bidderHcp >= 15));
        contestedBid(s, grand ? '7' : '6', kNotrumpLetter, kPlainBid);
        return;
    }
    // T1.3 The transfer with five cards in the unbid major.
    if (transferApplies(s)) {
        transferOverTheirTwo(s);
        return;
    }
    // T1.4 Above our 2NT: pass.
    if (s.ourCallLevel != '2') {
        passWithKeepMark();
        return;
    }
    // T1.5 The cue bid asks for the other major, game forcing.
    if (g.callLevel == '2' && g.bidderPoints >= 9 &&
        ((s.theirStrainIndex == kHearts && goodFourCardMajor(kSpadeLetter)) ||
         (s.theirStrainIndex == kSpades && goodFourCardMajor(kHeartLetter)))) {
        markSideUsedStayman();
        consultManualAlert();
        setOurSideFlagC();
        setOurSideGameForcing(1);
        contestedBid(s, '1', s.theirBidStrain, kPlainBid);
        return;
    }
    // T1.6 Stayman over their diamonds opposite partner's notrump.
    if (g.callLevel == '2' && g.callBidder == partnerLetter() && g.bidderPoints >= 9 &&
        s.theirStrainIndex == kDiamonds &&
        (goodFourCardMajor(kSpadeLetter) || goodFourCardMajor(kHeartLetter))) {
        markStayman();
        setOurSideGameForcing(1);
        contestedBid(s, '1', kClubLetter, kPlainBid);
        return;
    }
    // T1.7 Notrump with nine to sixteen points below the four level, else pass.
    if (g.callLevel > '3' || g.bidderHcp < 9 || g.bidderPoints > 16) {
        passWithKeepMark();
        return;
    }
    contestedBid(s, '1', kNotrumpLetter, kPlainBid);
}

// T2 An unbalanced hand over their two-level opening. True when it made the call.
bool unbalancedOverTheirTwo(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    if (s.ourCallStrain != kNotrumpLetter) return false;
    // T2.1 Game in six good diamonds.
    if (s.mainSuit == kDiamonds && s.longLength >= 6 && g.bidderPoints >= 16 &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < kDiamondLetter))) {
        setJumpShift(kDiamondLetter);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        contestedBid(s, '4', kDiamondLetter, kPlainBid);
        return true;
    }
    // T2.2 The transfer with five cards in the unbid major.
    if (transferApplies(s)) {
        transferOverTheirTwo(s);
        return true;
    }
    // T2.3 Without transfers, the unbid major itself.
    if (!ourConvention("myJTBF") && fiveCardsInTheUnbidMajor(s) && g.bidderPoints >= 9 &&
        g.callLevel < '3') {
        const bool spades = s.theirStrainIndex == kHearts && lengthOf(kSpadeLetter) >= 5;
        contestedBid(s, '1', spades ? kSpadeLetter : kHeartLetter, kDecidedBid);
        return true;
    }
    return false;
}

}  // namespace

bool contestedTwoLevelOpenings(ContestedSecondLocals& s) {
    AGlobal& g = sharedGlobal();
    const bool partnerBidLast = g.callBidder == partnerLetter();
    const bool ourNotrump = s.ourCallStrain == kNotrumpLetter;
    if (s.theyOpenedTwo && ourNotrump && isBalanced()) {
        balancedOverTheirTwo(s);
        return true;
    }
    if (s.theyOpenedTwo && unbalancedOverTheirTwo(s)) return true;

    // T3 The general rules.
    const bool twoLevelAuction = s.theyOpenedTwo && s.theirBidStrain != kClubLetter;
    const bool sixCardMajor = lengthOf(kSpadeLetter) >= 6 || lengthOf(kHeartLetter) >= 6;
    const bool fourFourMajors = lengthOf(kSpadeLetter) >= 4 && lengthOf(kHeartLetter) >= 4;
    // T3.1 The ace ask with a six-card major, the aces and slam values over their diamonds.
    const bool aces =
        aceCount() >= 2 ||
        (aceCount() == 1 && (workRank(s.mainSuit, 1) == kKing || workRank(s.mainSuit, 2) == kKing));
    const bool slamValues =
        g.bidderPoints >= 16 || (hasSingleton() && g.bidderPoints >= 15) ||
        (hasSingleton() && !singletonHonourNotAce() && g.bidderPoints >= 12);
    if (twoLevelAuction && partnerBidLast && ourNotrump && g.callLevel <= '2' &&
        s.theirStrainIndex == kDiamonds && sixCardMajor && aces && slamValues) {
        suspendConventionSwitches();
        contestedAceAsk(s);
        return true;
    }
    // T3.2 The transfers of our notrump range with both majors over their diamonds.
    if (s.theyOpenedTwo && s.theirBidStrain != kClubLetter && s.longLength >= 5 &&
        ourConvention("myJTBF") && s.mainSuit <= 2 && partnerBidLast && ourNotrump &&
        s.theirStrainIndex == kDiamonds && fourFourMajors && g.callLevel < '3') {
        char chosen = kNoStrain;
        bidAfterNotrumpRange(chosen);
        if (chosen == kNoStrain) return true;
        g.bidDecidedFlag = 1;
        s.strain = chosen;
        makeCall(chosen);
        recordContractAsSideBid();
        setOurSideFlagC();
        return true;
    }
    // T3.3 Stayman over their two-level opening.
    if (twoLevelAuction && partnerBidLast && ourNotrump &&
        (otherMajorFourCards() || (s.theirStrainIndex == kDiamonds && fourFourMajors)) &&
        g.bidderPoints >= 9 && g.callLevel <= '2') {
        markStayman();
        contestedBid(s, '1', kClubLetter, kDecidedBid);
        return true;
    }
    const bool minorOrNoLongSuit = s.mainSuit == 0 || s.mainSuit == kClubs ||
                                   s.mainSuit == kDiamonds;
    // T3.4 3NT over their major opposite partner's 2NT, without shortness (no side bid noted).
    if (s.theyOpenedTwo && minorOrNoLongSuit && g.bidderPoints >= 11 &&
        isMajorLetter(s.theirBidStrain) && partnerBidLast && ourNotrump &&
        s.ourCallLevel == '2' && g.auctionCharC == partnerLetter() && !hasVoid() &&
        !hasSingleton()) {
        g.newBidLevel = '1';
        s.strain = kNotrumpLetter;
        makeCall(kNotrumpLetter);
        return true;
    }
    // T3.5 Both minors over their major: the cue bid, game forcing.
    const std::int32_t clubs = lengthOf(kClubLetter);
    const std::int32_t diamonds = lengthOf(kDiamondLetter);
    if (s.theyOpenedTwo && isMajorLetter(s.theirBidStrain) &&
        (partnerBidLast || (g.callLevel == '3' && s.theirStrainIndex == kHearts)) &&
        g.combinedPoints >= 12 && ourNotrump &&
        ((diamonds >= 5 && clubs >= 4) || (clubs >= 5 && diamonds >= 4))) {
        setOurSideFlagB();
        setOurSideGameForcing(1);
        consultManualAlert();
        contestedBid(s, '1', s.theirStrainIndex == kHearts ? kSpadeLetter : kHeartLetter,
                     kPlainBid);
        return true;
    }
    // T3.6 Six diamonds without transfers.
    if (s.theyOpenedTwo && ourNotrump && s.mainSuit == kDiamonds && s.longLength >= 6 &&
        g.combinedPoints >= 6 && !ourConvention("myJTBF")) {
        contestedBid(s, '1', kDiamondLetter, kDecidedBid);
        return true;
    }
    // T3.7 The five-card unbid major without transfers.
    if (s.theyOpenedTwo && ourNotrump && !ourConvention("myJTBF") &&
        ((s.theirStrainIndex == kSpades && lengthOf(kHeartLetter) >= 5) ||
         (s.theirStrainIndex == kHearts && lengthOf(kSpadeLetter) >= 5)) &&
        g.bidderPoints >= 6) {
        setOurSideFlagB();
        contestedBid(s, '1', s.theirStrainIndex == kHearts ? kSpadeLetter : kHeartLetter,
                     kDecidedBid);
        return true;
    }
    // T3.8 Stayman over their weak two with a good four-card major.
    if (s.ourCallLevel == '2' && ourNotrump && g.callLevel == '2' && s.theirBidLevel == '2' &&
        s.theyOpenedTwo && !isTheirStrongTwoBid() && g.bidderHcp >= 8 &&
        ((s.theirBidStrain == kHeartLetter && goodFourCardMajor(kSpadeLetter)) ||
         (s.theirBidStrain == kSpadeLetter && goodFourCardMajor(kHeartLetter)))) {
        markStayman();
        setOurSideGameForcing(1);
        contestedBid(s, '1', kClubLetter, kPlainBid);
        return true;
    }
    // T3.9 Our notrump over their two-level opening: the cue bid with a 4-4-4-1 singleton in
    // their suit; over their game, our suit with the king second, or the double.
    if (twoLevelAuction && ourNotrump) {
        if (lengthOfSuit(s.theirStrainIndex) == 1 && notFour441() == 0 &&
            g.combinedPoints >= 9) {
            contestedCueBid(s);
            return true;
        }
        if (s.ourCallLevel == '2' && g.bidderPoints >= 13 && !partnerBidLast &&
            g.callBidder != g.actingLetter && isGameContract()) {
            if (g.callLevel <= '4' && s.longLength >= 5 && s.theirBidStrain < s.mainSuitLetter &&
                workRank(s.mainSuit, 2) == kKing) {
                contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
            } else {
                contestedDouble(s, true);
            }
            return true;
        }
    }
    // T3.10 Michaels after our passed-hand 1NT over their clubs.
    if (!s.theyOpenedTwo && s.theirBidLevel == '1' && s.ourCallLevel == '1' &&
        s.theirBidStrain == kClubLetter && ourNotrump && theirLastBidStrainIndex() > 2 &&
        isPassedHand() && rhoIsPassedHand() && ourConvention("myMichaels2HigherF")) {
        twoSuitedCueBidRules(s.strain);
        return true;
    }
    // T3.11 Our 2NT over their minor: the two-suited rules.
    if (!s.theyOpenedTwo && ourNotrump && s.ourCallLevel == '2' &&
        theirLastBidStrainIndex() > 2 &&
        (isPassedHand() ||
         ((s.theirSavedMark != kUnset || partnerBidLast) && ourConvention("myMichaels2HigherF")) ||
         (s.theirSavedStrain == kSpadeLetter && ourConvention("myMichaelsCueBF")))) {
        twoSuitedCueBidRules(s.strain);
        return true;
    }
    return false;
}
