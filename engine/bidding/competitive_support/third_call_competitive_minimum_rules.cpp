// Rules 11 to 14 of the competitive third call: the passes and game bids of a minimum hand when
// our side has a suit, the balanced rebids by the notrump range in force when it has none, and
// the last two catches (three notrump with a balanced minimum, the cheapest bid in our major
// after a limit raise).
#include <cstdint>

#include "engine/bidding/competitive_support/third_call_competitive_context.h"
#include "engine/bidding/fifth_call/shown_suit_raise_rules.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/late_auction_shared_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/new_suit_rebid_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

namespace {

bool actingSeatOpenedForUs() { return sharedGlobal().actingLetter == ourSeatMark(); }

// The hand stops the opponents' suit.
bool stopsTheirSuit() { return checkTheirTransferOrBrozel(true); }

// 5-4-2-2 that does not bid as a two-suiter.
bool fiveFourTwoTwo() { return notFive422() == 0; }

// The strength of the notrump opening in force for the balanced rebid's gate: points at least
// and high-card points at most, by the first range switch that is on.
bool inRebidRange() {
    const AGlobal& g = sharedGlobal();
    if (ourConvention("myT12_14")) return g.bidderPoints >= 17 && g.bidderHcp <= 18;
    if (ourConvention("myT15_17")) return g.bidderPoints >= 18 && g.bidderHcp <= 19;
    if (ourConvention("myT16_18")) return g.bidderPoints >= 19 && g.bidderHcp <= 20;
    return false;
}

// Rule 11: a minimum opposite a passed partner, their right-hand seat passed too: pass.
bool passWithPassedPartner(CompetitiveThirdCall& c) {
    if (c.noSuitOfOurs() || sharedGlobal().bidderPoints > 14 || c.theirSuit == kUnset ||
        !ourSideMadeJumpBid() || isGameContract() || !partnerIsPassedHand() ||
        !rhoIsPassedHand()) {
        return false;
    }
    c.passNow();
    return true;
}

// Rule 12 step 2: partner raised our minor to three.
void afterRaiseToThree(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const bool acol = ourConvention("myACOLF");
    if (c.theirSuit == kUnset && chooseCueBid() != '0' && !acol) {
        c.choose(chooseCueBid());
        setSideCueBidMade();
        return;
    }
    if ((acol && g.bidderHcp <= 13) || (!acol && g.combinedPoints <= 14)) {
        c.passNow();
        return;
    }
    stopperStrainChoice(c.decided, c.strain);
}

// Rule 12 step 6: below the four level, the last passes, Blackwood or game in our suit.
void minimumBelowFourLevel(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const bool ourSuitLast = c.agreed == c.lastStrain;
    const bool theirSecondBid = c.savedCaller != kUnset;
    // 6.1: an ace-queen or king-queen doubleton, or a minimum opposite a passed partner.
    if (combined <= 15) {
        if (hasQueenSecondDoubleton() ||
            (combined <= 13 && theirSecondBid && ourSuitLast && c.lastSuitLength < 6 &&
             partnerIsPassedHand() && actingSeatOpenedForUs())) {
            c.passNow();
            return;
        }
    }
    // 6.2: partner's limit raise in a contested auction.
    if (combined <= 20 && ourSuitLast && c.lastSuitLength <= 5 && !theirSecondBid &&
        ourConvention("myLmtRF") && theirSeatMark() != kUnset) {
        c.passNow();
        return;
    }
    // 6.3: Blackwood with a fit, two aces and shortness in their suit.
    if (combined > 17 && theirSecondBid && ourSuitLast && c.lastSuitLength < 6 &&
        (ourSideMadeJumpBid() || c.lastLevel == '3') && theirSeatMark() != kUnset &&
        lengthOf(c.theirStrain) < 2 && aceCount() >= 2 && !slamAskUnsafe()) {
        c.askForAces();
        return;
    }
    // 6.4: game in our suit, unless we opened and partner jumped over their one-level bid.
    if (!(actingSeatOpenedForUs() && c.theirLevel == '1' && ourSideMadeJumpBid())) {
        c.bid('4', c.agreed);
    }
}

// Rule 12: a minimum hand (13 to 15) with our suit after partner's jump.
void minimumWithOurSuit(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (c.noSuitOfOurs() || g.callLevel >= '5' || g.bidderPoints < 13 || g.bidderPoints > 15 ||
        !ourSideMadeJumpBid() || isGameContract()) {
        return;
    }
    const std::int32_t combined = g.combinedPoints;
    // 12.1: we opened, no four-card fit and no extra values.
    if (actingSeatOpenedForUs() && c.lastSuitLength <= 4 && combined < 18) {
        c.passNow();
        return;
    }
    // 12.2: partner raised our minor to three.
    if (c.lastSuitLength <= 4 && !ourConvention("myZelInvMinorR") &&
        c.bidStrain <= kDiamondLetter && g.callBidder == c.partner && g.callLevel == '3') {
        afterRaiseToThree(c);
        return;
    }
    // 12.3: partner's major, uncontested, a limit raise and a minimum: pass.
    if (isMajorLetter(c.lastStrain) && c.noBidOfTheirs() && combined <= 14 &&
        ourConvention("myLmtRF")) {
        c.passNow();
        return;
    }
    // 12.4: they bid two suits and we stop neither.
    if (c.savedCaller != kUnset && c.lastLevel <= '3' && c.agreed == c.lastStrain &&
        c.theirStrain != c.savedStrain && g.bidderHcp <= 12 && c.lastSuitLength <= 5 &&
        !checkTheirTransferOrBrozel(true) && !checkTheirTransferOrBrozel(false)) {
        c.passNow();
        return;
    }
    // 12.5: partner's inverted raise of our minor, uncontested, without slam values.
    if (ourConvention("myZelInvMinorR") && c.noBidOfTheirs() && c.lastStrain < 'e' &&
        combined < 19 && c.agreed == c.lastStrain) {
        c.passNow();
        return;
    }
    // 12.6: the steps below the four level.
    if (g.callLevel <= '3') minimumBelowFourLevel(c);
}

// Rule 13 steps 1 to 3, skipped over their bid: the jump shift, two notrump by points and the
// spade preference rule, with a 5-4-2-2 hand and no fit for partner.
bool balancedFirstSteps(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const bool shape = c.lastSuitLength <= 3 && fiveFourTwoTwo();
    const char side = firstSideSuitWithHonour();
    // 13.1: the jump shift into a side suit headed by the jack or better. A hand with no such
    // suit has nothing to jump in.
    if (shape && c.suitsToStop == 2 && c.stoppersHeld == 1 && side != kNoStrain &&
        (g.bidderHcp >= 19 || (side < c.bidStrain && g.bidderPoints >= 19))) {
        std::int32_t steps = 1;
        if (side < c.lastStrain) ++steps;
        c.bid(levelAboveCall(steps), side);
        setJumpShift(side);
        return true;
    }
    // 13.2: two notrump by points.
    const bool acol = ourConvention("myACOLF");
    const std::int32_t hcp = g.bidderHcp;
    if (shape && c.bidLevel == '1' && g.callLevel == '1' &&
        ((hcp == 17 && acol) || hcp == 18 || (hcp == 19 && !acol))) {
        c.bid('2', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        return true;
    }
    // 13.3: the spade preference rule with a side suit above our suit.
    if (shape && side > c.bidStrain && c.bidLevel == '1' && g.callLevel <= '2' &&
        c.secondSuitValues()) {
        Flag found = 0;
        spadeSuitPreferenceRule(found, c.decided, c.strain);
        return true;
    }
    return false;
}

// Rule 13 steps 4 to 7: three notrump over interference, the long suit with Acol, one notrump
// with 15-16 and two notrump by the range.
void balancedLaterSteps(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const bool acol = ourConvention("myACOLF");
    const bool noShortSuit = !hasVoid() && !hasSingleton();
    // 13.4: three notrump over their bid with their suit stopped.
    if (g.callLevel <= '3' && c.lastLevel == '1' && jumpRebidNotrumpRange() &&
        c.theirSuit != kUnset && stopsTheirSuit() && noShortSuit) {
        c.bid('3', kNotrumpLetter);
        setOurJumpBid();
        return;
    }
    // 13.5: a five-card suit after partner's one notrump, playing Acol.
    if (c.longLength > 4 && c.theirSuit == kUnset && hcp >= 16 && hcp <= 18 &&
        c.lastStrain == kNotrumpLetter && c.lastLevel == '1' && acol) {
        c.choose(c.longStrain);
        return;
    }
    // 13.6: one notrump with 15-16 playing a weak notrump and Acol. The singleton is in the
    // suit partner named: after his pass (no strain, 'b') a hand with no singleton, whose
    // suitWithLength(1) is the same blank, does not count as holding one there.
    const bool shapeForOne =
        fiveFourTwoTwo() ||
        (isFiveFour() == 0 && hasSingleton() && suitWithLength(1) == c.lastStrain &&
         c.longCard(2) < kJack) ||
        isBalanced();
    if (g.callLevel == '1' && c.theirSuit == kUnset && ourConvention("myT12_14") &&
        (hcp == 15 || hcp == 16) && acol && shapeForOne) {
        c.bid('1', kNotrumpLetter);
        return;
    }
    // 13.7: two notrump by the range in force.
    const bool range = (ourConvention("myT12_14") && hcp >= 17 && hcp <= 19 && !acol) ||
                       (ourConvention("myT12_14") && hcp >= 16 && notFour333() != 0 && acol) ||
                       (ourConvention("myT15_17") && (hcp == 18 || hcp == 19)) ||
                       (ourConvention("myT16_18") && (hcp == 19 || hcp == 20));
    if (range && noShortSuit && (c.theirSuit == kUnset || stopsTheirSuit())) {
        c.bid('2', kNotrumpLetter);
        if (c.lastStrain != kNotrumpLetter) setJumpShift(kNotrumpLetter);
    }
}

// Rule 13: a balanced (or 5-4-2-2 minor) rebid when our side has named no suit.
void balancedRebid(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const bool shape = isBalanced() || ((c.longSuit == kClubs || c.longSuit == kDiamonds) &&
                                        fiveFourTwoTwo());
    if (!c.noSuitOfOurs() || !shape || g.callLevel != '1' ||
        !(c.lastStrain < 'e' || c.lastSuitLength <= 3) || !inRebidRange() ||
        !rhoPassedSinceMyBid()) {
        return;
    }
    if (c.theirSuit == kUnset && balancedFirstSteps(c)) return;
    balancedLaterSteps(c);
}

// Rule 14: three notrump with a balanced minimum after partner's jump in our minor, or the
// cheapest bid in our major after a limit raise.
void lastCatches(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    // 14.1: three notrump.
    if (g.callLevel < '4' && c.noBidOfTheirs() && rhoPassedSinceMyBid() && isBalanced() &&
        ourSideMadeJumpBid() && points >= 12 && points <= 15 &&
        (c.agreed == kNoStrain || c.agreed == kClubLetter || c.agreed == kDiamondLetter) &&
        c.lastStrain <= kDiamondLetter) {
        c.bid('3', kNotrumpLetter);
        return;
    }
    // 14.2: the cheapest bid in our major after a limit raise.
    const std::int32_t combined = g.combinedPoints;
    if (ourConvention("myLmtRF") && g.callLevel == '3' && combined >= 15 && combined <= 21 &&
        isMajorLetter(c.agreed) && !c.gameForcing && ourSideMadeJumpBid() &&
        c.theirSuit == kUnset && !ourSideFlagB() && !hasVoid() && !hasSingleton()) {
        c.bid('1', c.agreed);
    }
}

}  // namespace

bool jumpRebidNotrumpRange() {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    if (ourConvention("myT12_14")) return hcp == 17 || hcp == 18;
    if (ourConvention("myT15_17")) return hcp == 18 || hcp == 19;
    if (ourConvention("myT16_18")) return hcp == 19 || hcp == 20;
    return false;
}

void competitiveMinimumAndNotrumpRules(CompetitiveThirdCall& c) {
    // Rule 11: pass with a passed partner.
    if (passWithPassedPartner(c)) return;
    // Rule 12: a minimum hand with our suit.
    if (c.open()) minimumWithOurSuit(c);
    // Rule 13: the balanced rebid when we have named no suit.
    if (c.open()) balancedRebid(c);
    // Rule 14: the two last catches.
    if (c.open()) lastCatches(c);
}
