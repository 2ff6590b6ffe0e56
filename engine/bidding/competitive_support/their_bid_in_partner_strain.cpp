// The opponents' bid in partner's strain, and the strong side: a suit of our own, partner's
// major or notrump when they take partner's suit, and the moves of a side that has shown a
// strong hand (a new suit, a notrump jump, the cue bid of their suit).

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/bidding/continuations/doubles_continuation.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// A four-card suit to bid, else a three-card one; true when either chose.
bool fourThenThreeCardSuit(SupportContext& c) {
    c.chosenStrain = chooseFourCardSuit(true, c.decided);
    if (c.decided) return true;
    c.chosenStrain = threeCardSuitChoice(c.decided);
    return c.decided != 0;
}

// Step 6: our long suit, at game with a fitting major.
void longSuitOverTheirBid(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    c.bid(c.longSuitLetter);
    if (c.ourBidStrain <= 'g') return;
    const bool belowOurMajor = c.theirBidStrain < kHeartLetter ||
                               (c.theirBidStrain == kHeartLetter && c.ourBidStrain == kSpadeLetter);
    if ((belowOurMajor || theirSeatMark() != kUnset) && g.combinedPoints >= 15 &&
        ourConvention("myLmtRF") && !(g.combinedPoints == 15 && c.theirBidLevel > '1') &&
        (!isBidder(ourSeatMark()) || g.combinedPoints >= 16)) {
        g.newBidLevel = '4';
        if (c.theirBidStrain < kHeartLetter && g.callLevel < '4') setJumpShift(c.chosenStrain);
        return;
    }
    // 6.2 is tried whenever the game jump above does not apply, also when its suit-and-points
    // test held: read as a separate step only once that test failed, 6.2 (which needs the same
    // test) could never be reached. So 15 points after their two-level bid, with our seat the
    // competitor, may still reach game (or the three-level jump) here.
    if (belowOurMajor && isBidder(ourSeatMark()) && g.combinedPoints >= 15) {
        if (!stopsTheirSuit() && lengthOf(c.theirBidStrain) >= 3) {
            g.newBidLevel = '3';
            setOurJumpBid();
        } else {
            g.newBidLevel = '4';
        }
    }
}

// Steps 3 to 6 of the ordinary branch: the call chosen when they bid partner's strain. A
// decision goes on to step 8; without one, step 7 hands the call over.
void answerTheirBidInPartnerStrain(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    // 3. No long suit of our own beside theirs: a four-card suit, else a three-card one.
    if (c.longSuitLetter == c.theirStrain || c.longSuit == 0) {
        fourThenThreeCardSuit(c);
        return;
    }
    // 4.1. Notrump with a minor and their suit held twice, at the Advanced level.
    if (g.levelAdvanced && g.bidderPoints >= 13 && g.callLevel == '2' && !hasVoid() &&
        c.longLength <= 5 && c.longSuit >= kClubs && isBidder(ourSeatMark()) &&
        doubleStopperInTheirSuit()) {
        c.bid(kNotrumpLetter);
        return;
    }
    // 4.2. A good suit of our own at the two level.
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    if (g.bidderPoints >= 13 && g.callLevel == '2' && unbid != kNoStrain && !c.ourSuitNamed()) {
        c.bid(unbid);
        return;
    }
    // 4.3. A notrump jump opposite a passed partner.
    if (g.levelAdvanced && g.bidderHcp >= 11 && c.ourCallStrain >= kHeartLetter &&
        g.callLevel <= '2' && isPartner(g.callBidder) && c.callSuitLength <= 3 &&
        c.longLength <= 6 && c.longSuit >= kClubs && isBidder(ourSeatMark()) &&
        stopsTheirSuit() && !hasVoid() && unbid == kNoStrain && !c.ourSuitNamed() &&
        partnerIsPassedHand() && rhoIsPassedHand()) {
        setJumpShift(kNotrumpLetter);
        c.bid('3', kNotrumpLetter);
        return;
    }
    // 5. Partner's major with three trumps, unless they have shown notrump.
    if (!isBidder(c.ourBidder) && c.ourCaller == c.ourBidder && c.longSuit >= kClubs &&
        c.ourCallStrain >= kHeartLetter && c.ourCallStrain == c.ourBidStrain &&
        c.callSuitLength >= 3 && c.longLength <= 6) {
        if (theirSavedCallA(kCallStrain) != kNotrumpLetter) {
            c.raise(c.ourCallStrain);
            return;
        }
        g.keepContractMark = 1;
        return;
    }
    // 6. Our long suit.
    longSuitOverTheirBid(c);
}

// The ordinary branch: the opponents have bid partner's strain.
void ordinaryBranch(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    // 1. The opponents' limit raise shown: a weak hand lets it go.
    if (c.open() && c.ourCallStrain == c.theirStrain && c.ourTopSuit == c.theirStrain &&
        rhoPassedSinceMyBid() && c.longLength < 6 && g.combinedPoints < 15 &&
        !partnerHasDoubled() && theirConvention("myLmtRF") && c.ourBidStrain >= kHeartLetter &&
        ourSeatMark() == c.ourBidder) {
        g.keepContractMark = 1;
        return;
    }
    // 2. The entry test: their bid in partner's strain, with length or partner's strength.
    const bool theirBidAbovePartner =
        (c.theirBidLevel > c.ourCallLevel && c.ourCallStrain == c.theirBidStrain) ||
        (theirSavedCallA(kCallLevel) > c.ourCallLevel &&
         theirSavedCallA(kCallStrain) == c.theirBidStrain);
    if (!c.open() || c.ourCallStrain != c.theirStrain || !theirBidAbovePartner ||
        (c.theirBidStrain == kClubLetter && c.theirBidLevel == '2' && ourSideFlagF()) ||
        !rhoPassedSinceMyBid() ||
        !(c.longLength >= 5 || (isPartner(g.callBidder) && ourSideFlagB())) ||
        partnerHasDoubled()) {
        return;
    }
    answerTheirBidInPartnerStrain(c);
    // 7. Nothing chosen: after partner's bid of our side's suit, the continuations with doubles
    // make the call and the routine ends; otherwise the group ends.
    if (!c.decided) {
        if (ourSideBidFlag() && !isBidder(c.ourBidder) && c.ourCaller == c.ourBidder) {
            continuationRulesWithDoubles();
            c.ended = true;
        }
        return;
    }
    // 8. A low decision is the rule's own; a weak one after partner's suit is withdrawn.
    if (g.callLevel < '3') {
        g.bidDecidedFlag = 1;
    } else if (g.combinedPoints < 9 && !isBidder(c.ourBidder) && c.ourCaller == c.ourBidder &&
               c.ourCallStrain == c.ourBidStrain) {
        g.keepContractMark = 1;
        c.decided = 0;
    } else {
        g.bidDecidedFlag = 1;
    }
}

// The game-forcing cue bid of their suit.
void gameForcingCueBid(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    c.bid('1', c.theirStrain);
    raiseAlert(g.alertConsultM, kAlertConsultManual);
    setOurSideGameForcing(1);
    c.extraFlag = 1;
}

// The strong side: our side has shown a strong hand and names no suit yet.
void strongSideBranch(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    // 9. Partner's higher strain over our long suit.
    if (c.longSuit != 0 && c.ourCallStrain > c.longSuitLetter &&
        g.callStrain > c.longSuitLetter && !c.callIsPass) {
        if (g.combinedPoints >= 16 && c.ourCallStrain >= kHeartLetter) {
            fourThenThreeCardSuit(c);
        } else if (!partnerIsPassedHand() && c.ourCallStrain != kNotrumpLetter &&
                   c.stoppedCount >= 3 && c.stopperScope == 3 && g.bidderPoints >= 19 &&
                   stopsTheirSuitMode0() && g.callLevel < '4' && c.longLength < 7 &&
                   c.longSuit >= kClubs) {
            if (g.callLevel < '3') {
                g.newBidLevel = '3';
                setJumpShift(kNotrumpLetter);
            }
            c.bid(kNotrumpLetter);
        } else {
            g.keepContractMark = 1;
        }
        return;
    }
    // 10.1. A strong balanced hand without their suit held: the cue bid.
    if (!g.levelBasic && g.bidderPoints >= 19 && !stopsTheirSuitMode0() && isBalanced()) {
        gameForcingCueBid(c);
        return;
    }
    if (c.longLength >= 5) {
        // 10.3. Our long suit, our side's own, after the opponents passed.
        if (c.longSuitLetter == c.ourBidStrain && rhoPassedSinceMyBid()) {
            c.bid(c.longSuitLetter);
            return;
        }
        // 10.4. A seven-card suit with 16 points.
        if (c.longLength >= 7 && g.bidderPoints >= 16 &&
            (g.callLevel <= '2' || (g.callLevel == '3' && c.longSuitLetter > g.callStrain))) {
            c.bid(c.longSuitLetter);
            return;
        }
    }
    // 11. The cue bid after the bidder's own redouble.
    if (c.callIsPass && rhoPassedSinceMyBid() && !stopsTheirSuitMode0() && g.callLevel < '4' &&
        isBidder(g.redoublerLetter) && ourConvention("myModernTkOutResponseF") &&
        theirSideBidFlag()) {
        gameForcingCueBid(c);
    }
}

}  // namespace

void theirBidInPartnerStrainRules(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.ended) return;
    if (!c.decided && !c.ourSuitNamed() && ourSideFlagB() && g.callLevel <= '3' &&
        !isPartner(g.callBidder)) {
        strongSideBranch(c);
        return;
    }
    ordinaryBranch(c);
}
