// The branch of the shape block for partner's bid: the passed hand's Drury, then the general
// new-suit-or-notrump chooser, whose candidate the adjustment chain below reshapes: raises
// instead of new suits, the 1NT and 2NT ranges, two-over-one marks, inverted minor raises,
// Reverse Drury, cue bids and a penalty double.

#include <cstdint>

#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/framework/passed_hand_sequences.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/response_context.h"
#include "engine/bidding/responses/response_helpers.h"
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
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"

namespace {

// Raise partner's suit at the cheapest level.
void cheapRaise(ResponseContext& c) {
    sharedGlobal().newBidLevel = '1';
    c.bidStrain = c.ourBidStrain;
    raiseOurHighestSuitBid(c.ourBidStrain);
}

// How the adjustment chain ended.
enum class Chain { End, Undecided, FinalChecks };

// Cue bids, new suits and jump raises around a candidate in partner's minor.
Chain minorCandidateRules(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const bool noInterference = c.theirStrain == kUnset;
    const char candidate = c.bidStrain;
    const char unbid = unbidSuitFiveOrGoodFour();
    const bool flat = notFour333() == 0 || notFour432() == 0;
    // 1. A strong raise of partner's minor with their suit unstopped: cue bid it.
    if (candidate == c.ourBidStrain && g.callLevel == '1' && isMinorLetter(candidate) &&
        g.bidderHcp >= 13 && c.theirStrainIndex > 0 && !suitStopper(c.theirStrainIndex)) {
        c.bid(c.theirStrain, '1');
        c.cueRaiseMark = 1;
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return Chain::End;
    }
    // 2. A flat Acol ten with a good suit: bid it.
    if (g.bidderHcp >= 10 && isMinorLetter(candidate) && ourConvention("myACOLF") && flat &&
        g.callLevel == '1' && noInterference && c.ourCallStrain != kNotrumpLetter && unbid != kNoStrain) {
        c.bid(unbid, '1');
        setOurSideFlagB();
        return Chain::End;
    }
    // 3. The jump raise of partner's suit with ten.
    if (c.ourBidLevel == '1' && g.bidderHcp >= 10 && candidate == c.ourBidStrain &&
        !ourConvention("myZelInvMinorR") &&
        (candidate == kDiamondLetter || ourConvention("myACOLF"))) {
        g.newBidLevel = '3';
        setOurJumpBid();
        raiseOurHighestSuitBid(candidate);
        return Chain::End;
    }
    // 4. A raise of partner's minor over their bid when their suit is held twice.
    if (g.callLevel == '1' && g.callBidder != partnerLetter() && g.callBidder != kDoubledMark &&
        g.callBidder != g.actingLetter && candidate == c.ourBidStrain && isMinorLetter(candidate) &&
        g.combinedPoints >= 10 && !noInterference && checkTheirJacobyTransfer(false)) {
        c.bidStrain = c.ourCallStrain;
        raiseOurHighestSuitBid(c.ourCallStrain);
        if (g.combinedPoints >= 13) {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        return Chain::End;
    }
    // 5. A major instead of partner's minor.
    const std::int32_t theirLength = lengthOf(c.theirStrain);
    if (candidate == c.ourBidStrain && isMinorLetter(candidate) && g.callLevel == '1' &&
        ((!noInterference && theirLength >= 4) ||
         ((noInterference || theirLength < 4) && c.ourBidStrain == kClubLetter && unbid >= kDiamondLetter &&
          unbid != kNoStrain))) {
        g.newBidLevel = '1';
        const std::int32_t spades = lengthOf(kSpadeLetter);
        const std::int32_t hearts = lengthOf(kHeartLetter);
        if (spades >= 4 && spades >= hearts) {
            c.bidStrain = kSpadeLetter;
        } else if (hearts >= 4) {
            c.bidStrain = kHeartLetter;
        } else if (g.levelAdvanced && theirSeatMark() != kUnset && g.bidderPoints >= 10 &&
                   g.bidderPoints <= 12 && c.ourBidder == partnerLetter() && c.supportLen >= 4 &&
                   ourConvention("myLmtRF")) {
            // The cue-bid limit raise.
            c.bid(c.theirStrain, '1');
            raiseOurHighestSuitBid(c.ourCallStrain);
            raiseAlert(g.alertLimitR, kAlertLimitRaise);
            c.cueRaiseMark = 1;
            setOurSideFlagB();
            return Chain::End;
        } else if (c.ourBidStrain == kClubLetter && unbid != kNoStrain) {
            c.bidStrain = unbid;
        }
        if (c.bidStrain < kHeartLetter) return Chain::End;
        g.callAlertFlags[kAlertInvertedMinorRaise] = 0;
        raiseOurHighestSuitBid(kNoStrain);
        clearOurJumpBid();
        return Chain::End;
    }
    return Chain::FinalChecks;
}

// Step 3: the adjustment chain on the chooser's candidate.
Chain adjustCandidate(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const bool noInterference = c.theirStrain == kUnset;
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const bool noFourMajor = spades < 4 && hearts < 4;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const bool passed = isPassedHand();

    // 7 (undecided). Reverse Drury written without a candidate: the cascade goes on with it.
    const bool reverseDrury = c.supportLen >= 3 && g.callLevel == '1' && noInterference &&
                              ourConvention("myDruryF") && c.partnerMajor && (hcp == 10 || hcp == 11) &&
                              c.ourCallStrain != kNotrumpLetter && passed && !partnerIsPassedHand() &&
                              (lhoIsPassedHand() || rhoIsPassedHand()) && reverseDruryMajorTest();
    const auto writeReverseDrury = [&] {
        g.newBidLevel = '1';
        c.bidStrain = kClubLetter;
        g.auctionCharE = g.actingLetter;
        raiseAlert(g.alertRevDrury, kAlertReverseDrury);
    };
    if (!c.decided) {
        if (reverseDrury) writeReverseDrury();
        return Chain::Undecided;
    }

    // 1. Four diamonds opposite partner's diamonds: raise them rather than bid clubs.
    if (c.ourCallStrain == kDiamondLetter && c.theirBidder == kUnset && c.supportLen == 4 &&
        c.bidStrain == kClubLetter) {
        c.bidStrain = c.ourCallStrain;
        raiseOurHighestSuitBid(c.ourCallStrain);
        clearOurTwoOverOne();
        if (c.ourBidLevel == '1' && ourConvention("myZelInvMinorR")) {
            if (points <= 9) {
                g.newBidLevel = '3';
                setOurJumpBid();
            }
            raiseAlert(g.alertInvertMinorR, kAlertInvertedMinorRaise);
        }
    }
    const char cand = c.bidStrain;
    const bool candMinor = isMinorLetter(cand);
    // 2. An Acol flat 11 or 12 with the side suits stopped: 2NT.
    if (ourConvention("myACOLF") && notFour432() == 0 && c.supportLen <= 2 && g.callLevel == '1' &&
        noInterference && c.ourCallStrain != kNotrumpLetter && (hcp == 11 || hcp == 12) &&
        stoppedSuitCount(false) == 3) {
        c.bid(kNotrumpLetter, '2');
        setJumpShift(kNotrumpLetter);
        return Chain::End;
    }
    // 3. Partner's redoubled 2NT jump shift: notrump, or pass when minimum.
    if (candMinor && isBalanced() && g.callLevel == '2' && c.ourCallStrain == kNotrumpLetter &&
        g.callBidder == partnerLetter() && g.redoublerLetter == partnerLetter() && partnerMadeJumpShift()) {
        if (hcp < 13) {
            c.pass();
            return Chain::End;
        }
        c.bidStrain = kNotrumpLetter;
        return Chain::End;
    }
    // 4. A natural 2NT with 13 to 15 and no fit for partner's major.
    if (isBalanced() && noInterference && g.callLevel <= '2' && c.ourCallStrain > kDiamondLetter &&
        hcp >= 13 && hcp <= 15 && spades <= 4 && hearts <= 4 && c.supportLen <= 2 &&
        !ourConvention("myJacoby2NT")) {
        g.newBidLevel = '2';
        c.bidStrain = kNotrumpLetter;
        if (hcp == 15 && ourConvention("myACOLF")) {
            g.newBidLevel = '3';
        } else if (g.callLevel <= '1' && g.callStrain != kNotrumpLetter) {
            setJumpShift(kNotrumpLetter);
        }
        return Chain::End;
    }
    // 5. A weak hand with support for partner's major: the single raise instead.
    if (c.theirBidder == kUnset && g.callLevel == '1' && g.combinedPoints >= 5 && g.combinedPoints <= 9 &&
        cand != c.ourBidStrain && isMajorLetter(c.ourBidStrain) &&
        (c.supportLen >= 4 || (c.supportLen == 3 && !ourConvention("myACOLF")))) {
        if (cand == kNotrumpLetter) {
            clearOurSideFlagB();
            if (ourConvention("myForcing1NTF")) g.callAlertFlags[kAlertForcing1NT] = 0;
        }
        clearOurTwoOverOne();
        cheapRaise(c);
        return Chain::End;
    }
    // 6. Four-card support for partner's major and a weak hand: raise, not a minor.
    if (candMinor && g.callLevel == '1' && noInterference && c.supportLen >= 4 &&
        isMajorLetter(c.ourBidStrain) && hcp <= 9 && g.combinedPoints >= 6) {
        cheapRaise(c);
        return Chain::End;
    }
    // 7. Reverse Drury: two clubs from a passed hand with a fit.
    if (reverseDrury) {
        writeReverseDrury();
        return Chain::End;
    }
    // 8. A passed hand with four trumps and a good side suit: bid it.
    const char sideWithHonour = firstSideSuitWithHonour();
    if (c.supportLen == 4 && g.callLevel == '1' && noInterference && hcp >= 10 && cand == kNotrumpLetter &&
        passed && sideWithHonour != '0' && sideWithHonour != kNoStrain && sideWithHonour > c.ourCallStrain) {
        c.bid(sideWithHonour, '1');
        clearJumpShift();
        return Chain::End;
    }
    // 9. A weak passed Acol hand with four of partner's minor: raise.
    if (c.supportLen == 4 && g.callLevel == '1' && noInterference && hcp <= 7 &&
        isMinorLetter(c.ourCallStrain) && passed && ourConvention("myACOLF")) {
        cheapRaise(c);
        return Chain::End;
    }
    // 10. A passed hand with four trumps and ten: the jump raise.
    if (c.supportLen >= 4 && c.partnerMajor && g.callLevel == '1' && noInterference &&
        (hcp >= 10 || g.combinedPoints >= 10) && passed) {
        c.bidStrain = c.ourBidStrain;
        raiseOurHighestSuitBid(c.ourBidStrain);
        g.newBidLevel = '3';
        setOurJumpBid();
        return Chain::End;
    }
    // 11. The forcing 1NT with three-card support and 11 or 12.
    if (isBalanced() && noInterference && g.callLevel == '1' && candMinor && isMajorLetter(c.ourBidStrain) &&
        c.supportLen == 3 && (hcp == 11 || hcp == 12 || (hcp == 10 && hasSingleton())) &&
        ourConvention("myForcing1NTF")) {
        c.bid(kNotrumpLetter, '1');
        if (ourSideMadeTwoOverOne()) clearOurTwoOverOne();
        setOurSideFlagB();
        raiseAlert(g.alert1NTForcing, kAlertForcing1NT);
        return Chain::End;
    }
    // 12. Three-card support and limit values outside Acol: the single raise.
    if (isBalanced() && noInterference && g.callLevel == '1' && candMinor && isMajorLetter(c.ourBidStrain) &&
        c.supportLen == 3 && g.combinedPoints >= 10 && g.combinedPoints <= 12 && !ourConvention("myACOLF")) {
        cheapRaise(c);
        return Chain::End;
    }
    // 13. 1NT rather than a short minor below partner's suit.
    if (isBalanced() && g.callLevel == '1' && noInterference && cand < c.ourBidStrain &&
        ((cand == kDiamondLetter && lengthOf(kDiamondLetter) <= 3) ||
         (cand == kClubLetter && lengthOf(kClubLetter) <= 4)) &&
        hcp >= 6 &&
        !((c.ourBidStrain == kDiamondLetter && (spades >= 4 || hearts >= 4)) ||
          (isMajorLetter(c.ourBidStrain) && c.supportLen >= 4)) &&
        (hcp <= 9 || (hcp == 10 && !ourConvention("myACOLF")) ||
         ((hcp == 11 || hcp == 12) && ourConvention("myForcing1NTF")))) {
        c.bidStrain = kNotrumpLetter;
        clearOurTwoOverOne();
        if (passed && hcp >= 10 && stoppedSuitCount(true) >= 3) {
            g.newBidLevel = '2';
            setJumpShift(kNotrumpLetter);
            return Chain::End;
        }
        g.newBidLevel = '1';
        if (ourConvention("myForcing1NTF")) {
            setOurSideFlagB();
            raiseAlert(g.alert1NTForcing, kAlertForcing1NT);
        }
        return Chain::End;
    }
    // 14. 3NT over their bid with a flat 13 to 15 and their suit held.
    if (!noInterference && g.callLevel == '1' && candMinor && g.callStrain != kNotrumpLetter &&
        c.ourCallStrain > kDiamondLetter && hcp >= 13 && hcp <= 15 && spades <= 4 && hearts <= 4 &&
        c.supportLen <= 2 && !hasVoid() && checkTheirTransferOrBrozel(true)) {
        c.bid(kNotrumpLetter, '3');
        setJumpShift(kNotrumpLetter);
        return Chain::End;
    }
    // 15. A new major below partner's suit with a good four-card holding.
    if (cand < c.ourBidStrain && g.callLevel == '1' && points <= 15 && isMajorLetter(sideWithHonour) &&
        (hcp >= 13 || (hcp <= 12 && !ourConvention("myForcing1NTF") && points >= 11))) {
        g.newBidLevel = '1';
        if (sideWithHonour == kSpadeLetter && hearts >= 4 && hearts != 5 && c.theirStrain != kHeartLetter) {
            c.bidStrain = c.ourBidStrain == kHeartLetter ? kSpadeLetter : kHeartLetter;
        } else if (!(c.ourBidStrain == kSpadeLetter && sideWithHonour == kHeartLetter && hearts < 5)) {
            c.bidStrain = sideWithHonour;
        }
        if (c.bidStrain < c.ourBidStrain &&
            !(ourConvention("myTwoStrongBidF") && c.ourCallLevel == '2')) {
            setOurTwoOverOne();
        }
        return Chain::End;
    }
    // 16. A four-card suit above partner's at the one level.
    const char above = nextFourCardSuitAboveOurBid();
    if (cand < c.ourBidStrain && g.callLevel == '1' && points >= 10 && above != kNoStrain &&
        above > c.ourBidStrain && above != c.theirStrain) {
        c.bid(above, '1');
        raiseOurHighestSuitBid(kNoStrain);
        return Chain::End;
    }
    // 17. The inverted minor raise; without it, a slam ask with three aces.
    const bool minorFit = (c.supportLen >= 4 && c.ourCallStrain == kDiamondLetter) ||
                          (c.supportLen >= 5 && c.ourCallStrain == kClubLetter);
    if (noInterference && minorFit && g.callLevel == '1' && noFourMajor) {
        if (ourConvention("myZelInvMinorR") && points >= 10) {
            c.bidStrain = c.ourBidStrain;
            raiseOurHighestSuitBid(c.ourBidStrain);
            raiseAlert(g.alertInvertMinorR, kAlertInvertedMinorRaise);
            return Chain::End;
        }
        if (!ourConvention("myZelInvMinorR") && hcp >= 17 && aceCount() >= 3 && !slamAskUnsafe()) {
            askForAcesFourNotrump(c.decided, c.bidStrain);
            return Chain::End;
        }
    }
    // 18. After our jump shift in Acol the candidate stands.
    if (madeJumpShift() && ourConvention("myACOLF")) return Chain::End;
    // 19. The Jacoby-style 3NT with a flat 13 to 15.
    if (g.levelAdvanced && isMajorLetter(c.ourBidStrain) && noInterference && cand != kNotrumpLetter &&
        g.callLevel == '1' && hcp >= 13 && hcp <= 15 && ourConvention("myJacoby2NT") &&
        !ourConvention("myACOLF") && stoppedSuitCount(false) >= 3 && isBalanced()) {
        c.bid(kNotrumpLetter, '3');
        setJumpShift(kNotrumpLetter);
        return Chain::End;
    }
    // 20. The two-over-one mark of a new suit below partner's.
    if (noInterference && cand != kNotrumpLetter && cand < c.ourBidStrain && g.callLevel == '1' &&
        (!ourConvention("myTwoStrongBidF") || c.ourCallLevel != '2') &&
        (hcp >= 13 ||
         (points >= 10 && ((!ourConvention("myForcing1NTF") && !ourConvention("myACOLF")) ||
                           (ourConvention("myForcing1NTF") && passed))))) {
        // Only below a bid of partner's: the doubler's run from their redoubled 1NT follows no
        // bid of partner's and is no two-over-one.
        if (partnerMadeOurLastBid()) setOurTwoOverOne();
        if (g.levelAdvanced && c.ourBidStrain == kHeartLetter && hearts >= 3 && cand == kClubLetter &&
            lengthOf(kClubLetter) == lengthOf(kDiamondLetter) && diamondsStrongerThanClubs()) {
            c.bidStrain = kDiamondLetter;
        }
        return Chain::End;
    }
    // 21. Weak hands below partner's suit: raise, a four-card suit above, or nothing.
    if (points <= 9 && g.callLevel == '1' && cand < c.ourBidStrain) {
        if (isMajorLetter(c.ourBidStrain) && c.supportLen >= 3) {
            cheapRaise(c);
            return Chain::End;
        }
        if (points >= 6 && above != kNoStrain && above > c.ourBidStrain) {
            c.bid(above, '1');
            raiseOurHighestSuitBid(kNoStrain);
            return Chain::End;
        }
        c.decided = 0;
        clearOurTwoOverOne();
        raiseOurHighestSuitBid(kNoStrain);
        return Chain::Undecided;
    }
    // 23. A raise of partner's minor with a major to show first.
    const char unbid = unbidSuitFiveOrGoodFour();
    if (cand == c.ourBidStrain && points >= 11 && isMinorLetter(c.ourBidStrain) &&
        ourHighestSuitBid() == kNoStrain && isMajorLetter(unbid)) {
        c.bid(unbid, '1');
        clearOurJumpBid();
        raiseOurHighestSuitBid(kNoStrain);
        g.callAlertFlags[kAlertInvertedMinorRaise] = 0;
        return Chain::End;
    }
    // 22.
    return minorCandidateRules(c);
}

// Step 4: the final checks of a candidate the chain let through.
void finalChecks(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char cand = c.bidStrain;
    // 1. A minor candidate over their bid, balanced with ten: notrump.
    if (c.decided && isMinorLetter(cand) && isMajorLetter(c.ourBidStrain) && theirSeatMark() != kUnset &&
        checkTheirTransferOrBrozel(true) && isBalanced() && g.bidderHcp >= 10 && g.callLevel <= '2') {
        c.bidStrain = kNotrumpLetter;
        if (g.callLevel == '1') {
            g.newBidLevel = '2';
            setOurJumpBid();
        } else {
            g.newBidLevel = '1';
        }
        return;
    }
    // 2. Undecided: the cascade goes on.
    if (!c.decided) return;
    // 3. A raise of partner's suit, inverted when it is an unopposed minor.
    if (cand == c.ourBidStrain && c.ourBidder == partnerLetter()) {
        raiseOurHighestSuitBid(cand);
        if (isMinorLetter(cand) && c.theirBidder == kUnset && ourConvention("myZelInvMinorR")) {
            if (g.bidderHcp <= 9) {
                g.newBidLevel = '3';
                setOurJumpBid();
            }
            raiseAlert(g.alertInvertMinorR, kAlertInvertedMinorRaise);
        }
        return;
    }
    // 4. A passed hand's major over their high bid: double with values, else pass.
    if (isMajorLetter(cand) && g.callStrain == c.theirBidStrain && g.callBidder == c.theirBidder &&
        g.callLevel > '2' && isLevelChar(g.callLevel) && ourSeatMark() == partnerLetter() &&
        isPassedHand() && checkTheirTransferOrBrozel(true)) {
        if (g.bidderHcp >= 14 && enoughTricksInContractSuit() && lengthCoversCallLevel()) {
            decideDouble(c.decided);
        } else {
            c.pass();
        }
    }
}

}  // namespace

void partnerBidBranch(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    // 1. Drury: a passed hand with a fit for partner's third- or fourth-seat major. The
    // passed hand's rules make the call when they choose one; when they find none (a nine-count
    // with four trumps, for one), a call of no strain would record nothing, so the chooser
    // below answers instead.
    if (g.callLevel == '1' && c.supportLen >= 3 && ourConvention("myDruryF") && c.partnerMajor &&
        (g.bidderHcp == 10 || g.bidderHcp == 11 || (g.bidderHcp == 9 && c.supportLen >= 4)) &&
        c.ourCallStrain != kNotrumpLetter && isPassedHand() && !partnerIsPassedHand() &&
        c.theirBidder == kUnset && lhoIsPassedHand() && rhoIsPassedHand()) {
        ruleAfterOneLevelOpening(c.decided, c.bidStrain);
        if (c.decided) {
            makeCall(c.bidStrain);
            recordContractAsSideBid();
            saveContract();
            c.callMade = 1;
            return;
        }
    }
    // 2. The general chooser of a new suit or notrump.
    contestedNewSuitOrNotrump(c.decided, c.bidStrain);
    // 3. The adjustment chain. 4. Its final checks run on the candidate the chain lets
    // through, which is always a decided call.
    const Chain chain = adjustCandidate(c);
    if (chain == Chain::FinalChecks) finalChecks(c);
}
