// The tenth and last group of the first rules, after partner's real bid in competition: the
// rebids when partner holds the seat mark, the raises and long suits, the notrump rebids, the
// cue bids and game tries in competition, the preference between partner's strain and ours,
// and the last rule. Every rule that decides ends the routine; so does the last one.
#include "engine/bidding/competitive_support/competitive_bid_double.h"
#include "engine/bidding/contested/two_suited_cue_bid_rules.h"
#include "engine/bidding/continuations/takeout_answer_suit.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/rebid_first_rules/first_rules_groups_b.h"
#include "engine/bidding/rebid_first_rules/first_rules_terms.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

using namespace first_rules;

namespace {

// Keep the contract: no bid.
void keepContract() {
    sharedGlobal().keepContractMark = 1;
}

// Rules 14 and 15's bid: partner's suit again at the standing level.
void repeatPartnersSuit(FirstRulesContext& c) {
    bidAndRaise(c, '-', c.ourBidStrain);
    sharedGlobal().bidDecidedFlag = 1;
}

// Rules 1 to 8: partner holds our side's seat mark. True when the routine ends.
bool partnersSeatMark(FirstRulesContext& c, char saved) {
    AGlobal& g = sharedGlobal();
    const bool partnerBid = isPartner(g.callBidder);
    // 1. A seven-card suit of our own headed by the jack, short in partner's: bid it.
    if (g.levelAdvanced && c.lastCallLength <= 2 && c.longestLength >= 7 &&
        cardOf(c.longestStrain, 1) >= kJack && c.longestStrain != c.theirStrain &&
        c.longestStrain != c.theirSavedStrain && c.ourBidStrain != saved && partnerBid) {
        c.bid('1', c.longestStrain);
        g.bidDecidedFlag = 1;
        return true;
    }
    // 2. Partner's game over their notrump after our double: pass.
    if (c.ourBidCaller == kDoubledMark && c.theirStrain == kNotrumpLetter && partnerBid &&
        isGameContract()) {
        c.pass();
        return true;
    }
    // 3. Partner's 2NT over their minor, short in partner's suit: hearts or the other minor.
    if (g.levelAdvanced && isMinorLetter(c.theirStrain) && ourBidIs(c, '2', kNotrumpLetter) &&
        isPartner(c.ourSavedCaller) && c.lastCallLength <= 2) {
        const char choice = heartsOrOtherMinor();
        if (choice == c.lastCallStrain) {
            c.pass();
        } else {
            c.bid('1', choice);
            g.bidDecidedFlag = 1;
        }
        return true;
    }
    // 4. A weak hand after our double: pass partner's bid.
    if (g.combinedPoints <= 5 && c.ourBidCaller == kDoubledMark && c.ourBidStrain != saved &&
        partnerBid) {
        c.pass();
        return true;
    }
    // 5. Partner's bid over their notrump after our double, a singleton in it: pass.
    if (c.theirStrain == kNotrumpLetter && c.ourBidCaller == kDoubledMark && partnerBid &&
        c.lastCallLength <= 1) {
        c.pass();
        return true;
    }
    // 6. Four cards of partner's major over partner's minor: raise it, to game with nine.
    if (g.combinedPoints >= 6 && saved != c.ourBidStrain && isMinorLetter(c.ourBidStrain) &&
        partnerBid && g.callStrain != kNotrumpLetter && c.lastBidLength <= 3 &&
        isMajorLetter(c.lastCallStrain) && c.lastCallLength >= 4) {
        if (g.combinedPoints >= 9 && g.callLevel <= '2') {
            bidAndRaise(c, '4', c.lastCallStrain);
            setOurJumpBid();
        } else {
            bidAndRaise(c, '-', c.lastCallStrain);
        }
        g.bidDecidedFlag = 1;
        return true;
    }
    // 7. Nine combined points and two cards of partner's first suit: back to it.
    if (g.combinedPoints >= 9 && saved != c.ourBidStrain && c.ourBidStrain != kNotrumpLetter &&
        partnerBid && g.callStrain != kNotrumpLetter && c.lastBidLength >= 2 && !isGameContract()) {
        repeatPartnersSuit(c);
        return true;
    }
    // 8. Otherwise the preference between partner's two suits ends the routine.
    if (saved != c.ourBidStrain && c.ourBidStrain != kNotrumpLetter && partnerBid) {
        choosePreferenceCall(c.decided, c.strain);
        return true;
    }
    return false;
}

// Rule 40's long-suit game, or the pass test after the preference.
void afterPreference(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t tricks = longSuitTricks(c);
    // A seven-card suit of our own, short in partner's: game in it.
    if (g.combinedPoints >= 12 && c.lastCallLength <= 1 && c.longestLength >= 7 && tricks >= 10 &&
        (hasVoid() || hasSingleton())) {
        const char level = tricks >= 11 && isMinorLetter(c.longestStrain) ? '5' : '4';
        c.bid(level, c.longestStrain);
        if (level == '4' && g.callLevel == '2' && c.longestStrain < g.callStrain) {
            setJumpShift(c.longestStrain);
        }
        return;
    }
    const char chosen = c.strain;
    const bool passTest =
        g.keepContractMark ||
        (chosen == c.ourBidStrain && g.combinedPoints <= 9 && chosen < g.callStrain &&
         (g.callLevel == '3' || (g.callLevel == '2' && g.combinedPoints <= 5))) ||
        (chosen != c.ourBidStrain && chosen == c.lastCallStrain &&
         ((g.combinedPoints <= 9 && c.lastCallLength <= 4) ||
          (g.combinedPoints <= 12 && c.lastCallLength <= 1)));
    if (!passTest) return;
    // After our reverse, partner's two-level bid of our suit keeps the choice.
    if (c.lastCallLevel == '2' && g.userCallMeaningA && c.ourBidCaller == c.lastCallCaller) {
        return;
    }
    c.pass();
    if (c.ourSavedCaller == c.ourBidCaller) raiseOurHighestSuitBid(kNoStrain);
}

// Rule 41: partner's suit is our opening suit and we hold ten points. Always ends.
void openingSuitAgain(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    if (c.lastCallLength >= 3 && isMajorLetter(c.lastCallStrain)) {
        bidAndRaise(c, '1', c.lastCallStrain);
        return;
    }
    if (c.lastCallLength <= 2 && g.callLevel <= '3' && isMinorLetter(c.lastCallStrain) &&
        !theirSideBidFlag() && checkTheirTransferOrBrozel(true) &&
        checkTheirTransferOrBrozel(false) && isBalanced()) {
        c.bid('1', kNotrumpLetter);
        return;
    }
    if (c.lastCallLength >= 3 && isMinorLetter(c.lastCallStrain) && g.combinedPoints >= 13) {
        if (g.callLevel <= '3') {
            bidAndRaise(c, '5', c.lastCallStrain);
            setOurJumpBid();
        } else {
            bidAndRaise(c, '1', c.lastCallStrain);
        }
        return;
    }
    if (c.longestLength >= 6 && g.callLevel == '2' && isPartner(c.ourBidCaller) &&
        isPartner(g.callBidder) && c.theirLevel == '1' && g.bidderHcp >= 10 &&
        c.longestStrain == c.theirStrain && ourSeatMark() == kUnset &&
        c.lastCallStrain == c.ourBidStrain && c.lastCallLength == 0) {
        const char unbid = chooseUnbidSuit();
        if (unbid != kNoStrain && unbid > c.lastCallStrain) {
            c.bid('1', unbid);
            return;
        }
    }
    c.pass();
}

// Rule 33: partner's seat mark with a new suit of ours, or partner's jump shift: pass, or
// raise the strain with more cards. Always ends.
void partnersJumpShiftOrOurNewSuit(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const bool partnerBid = isPartner(g.callBidder);
    const bool theirStrainKnown = c.theirLastStrain != kUnset;
    if (isGameContract() && partnerBid && g.combinedPoints <= 12 && theirStrainKnown) {
        c.pass();
        return;
    }
    if (isPartner(ourSeatMark()) && partnerBid && g.callLevel >= '4' && g.combinedPoints <= 12 &&
        theirStrainKnown && ourConvention("myint_OvercallF")) {
        c.pass();
        return;
    }
    char chosen = c.lastBidLength < c.lastCallLength ? c.lastCallStrain : c.ourBidStrain;
    if (!isGameContract() && ourSideFlagB() && c.lastBidLength >= 3 &&
        strainIn(c.ourBidStrain, "hst") && isMinorLetter(c.lastCallStrain) &&
        c.ourBidCaller == c.lastCallCaller) {
        chosen = c.ourBidStrain;
    }
    c.strain = chosen;
    if (g.callBidder == kDoubledMark && c.lastCallStrain == kNoStrain && anOpponentHasDoubled() &&
        g.combinedPoints <= 13) {
        c.pass();
        return;
    }
    c.decided = 1;
    raiseOurHighestSuitBid(chosen);
    if (isPassedHand() && c.ourBidCaller == c.lastCallCaller && c.lastCallLength >= 2 &&
        g.callLevel <= '3' && g.combinedPoints >= 6 && chosen > c.lastCallStrain) {
        g.newBidLevel = static_cast<char>(g.callLevel + 1);
        setOurJumpBid();
    } else {
        g.newBidLevel = '1';
    }
    if (g.combinedPoints >= 6 && partnerMadeJumpShift()) g.bidDecidedFlag = 1;
}

// Rule 43: their suit in our opening suit not held: partner's suit with four cards, or our
// long suit; else a four-card suit of the take-out answer, or a three-card suit, at the level
// standing. Always ends.
void theirSuitNotHeld(FirstRulesContext& c) {
    if (c.lastBidLength >= 4) {
        bidAndRaise(c, '1', c.ourBidStrain);
        return;
    }
    if (c.longestSuit != 0 && c.longestStrain != c.theirLastStrain) {
        c.bid('1', c.longestStrain);
        return;
    }
    Flag found = 0;
    const char answer = chooseTakeoutAnswerSuit(found);
    if (answer == c.theirLastStrain) return;
    if (found) {
        c.bid(answer);
        return;
    }
    const char threeCard = threeCardSuitChoice(found);
    if (found) c.bid(threeCard);
}

// Rules 9 to 21: raises, long suits and the passes that end the search early. True when the
// routine ends.
bool raisesAndLongSuits(FirstRulesContext& c, char saved) {
    AGlobal& g = sharedGlobal();
    const bool partnersSeat = isPartner(ourSeatMark());
    // 9. Partner's repeated strain at the three level, support and values: raise it.
    if (c.ourBidStrain == c.lastCallStrain && c.ourBidCaller != c.lastCallCaller &&
        !isGameContract() && c.lastCallLevel >= '3' && c.lastCallLength >= 2 &&
        ((strainIn(c.lastCallStrain, "hst") && g.combinedPoints >= 9) ||
         (isMinorLetter(c.lastCallStrain) && g.combinedPoints >= 12)) &&
        (theirSeatMark() != kUnset || theirSideBidFlag())) {
        bidAndRaise(c, isMinorLetter(c.lastCallStrain) ? '5' : '1', c.lastCallStrain);
        g.bidDecidedFlag = 1;
        return true;
    }
    // 10. After our jump, two cards of partner's major or notrump: raise it.
    if (saved == c.ourBidStrain && g.combinedPoints >= 9 && ourSideMadeJumpBid() &&
        c.lastCallLength >= 2 && ourSeatMark() == kUnset &&
        (strainIn(c.lastCallStrain, "hst") || (c.lastCallLength >= 3 && g.combinedPoints >= 12)) &&
        (!isPartner(g.callBidder) || !isGameContract())) {
        bidAndRaise(c, '1', c.lastCallStrain);
        g.bidDecidedFlag = 1;
        return true;
    }
    // 11. A six-card suit above partner's two-level suit: bid it.
    if (c.longestLength >= 6 && c.longestStrain > c.ourBidStrain && g.combinedPoints >= 11 &&
        g.bidderHcp >= 9 && partnersSeat && c.ourBidLevel == '2' &&
        (g.callLevel < '3' || (g.callLevel == '3' && c.longestStrain > g.callStrain))) {
        c.bid('1', c.longestStrain);
        g.bidDecidedFlag = 1;
        return true;
    }
    // 12. Four cards of partner's new major over their bid: raise it.
    if (partnersSeat && isMajorLetter(c.lastCallStrain) && !partnerMadeJumpShift() &&
        c.lastCallLength >= 4 && c.ourBidStrain != c.lastCallStrain && g.callLevel <= '3' &&
        !isPartner(g.callBidder) && g.callBidder != kDoubledMark &&
        g.callStrain < c.lastCallStrain) {
        bidAndRaise(c, '1', c.lastCallStrain);
        g.bidDecidedFlag = 1;
        return true;
    }
    // 13. Two cards of partner's strain headed by the queen after our major: raise it.
    if (g.auctionCharB == kUnset && strainIn(c.ourBidStrain, "hst") && c.ourBidStrain == saved &&
        g.combinedPoints >= 9 && c.lastCallLength >= 2 && cardOf(c.lastCallStrain, 1) >= kQueen &&
        ourSeatMark() == kUnset && g.callBidder != kDoubledMark &&
        (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < c.lastCallStrain))) {
        bidAndRaise(c, '1', c.lastCallStrain);
        return true;
    }
    // 14. Three cards of partner's major over their two-level bid after a three-level start.
    if (c.lastBidLength >= 3 && c.theirSavedLevel == '2' && isMajorLetter(c.ourBidStrain) &&
        partnersSeat && saved != c.ourBidStrain && ourSavedCallA(kCallLevel) == '3' &&
        g.callBidder != kDoubledMark && !isOurSeat(g.callBidder) && g.combinedPoints >= 6) {
        repeatPartnersSuit(c);
        return true;
    }
    // 15. Our double of their notrump after partner's one-level bid: partner's suit again.
    if (partnersSeat && c.ourBidLevel == '1' && !partnerMadeJumpShift() &&
        c.ourSavedCaller == kDoubledMark && g.callStrain == kNotrumpLetter &&
        g.callBidder == kDoubledMark && c.lastBidLength >= 3 && partnerHasDoubled()) {
        repeatPartnersSuit(c);
        return true;
    }
    // 16. Our opening suit again from partner, short of ten points: pass.
    if (saved == c.ourBidStrain && g.bidderPoints < 10) {
        c.pass();
        return true;
    }
    // 17. Partner opened without a jump shift, or our own 2NT: pass.
    if ((partnersSeat && !partnerMadeJumpShift()) ||
        (isActing(ourSeatMark()) && ourBidIs(c, '2', kNotrumpLetter))) {
        c.pass();
        return true;
    }
    // 18. Their 2NT after our double: pass.
    if (!g.levelBasic && c.lastCallCaller == kDoubledMark && c.theirSavedStrain != kUnset &&
        theirSeatMark() != kUnset && c.theirLevel == '2' && c.theirStrain == kNotrumpLetter) {
        c.pass();
        return true;
    }
    // 19. A game reached after partner's two-level suit other than clubs: pass.
    if (g.levelAdvanced && c.ourBidLevel == '2' && c.ourBidStrain != kClubLetter &&
        isGameContract()) {
        c.pass();
        return true;
    }
    // 20. Their two-level opening, our diamonds: notrump with both majors held, else pass.
    if (theirSideFlagFBit() && theirSideBidFlag() && c.ourHighestSuit == kDiamondLetter &&
        c.ourBidStrain != kClubLetter && c.theirLastStrain != kUnset && g.bidderPoints >= 13 &&
        !(ourConvention("myBenjF") && c.ourBidStrain == kDiamondLetter)) {
        g.curSuit = kSpades;
        const bool spadesHeld = currentSuitStopped();
        g.curSuit = kHearts;
        const bool heartsHeld = currentSuitStopped();
        if (spadesHeld && heartsHeld && g.callLevel <= '3') {
            c.bid('1', kNotrumpLetter);
        } else {
            c.pass();
        }
        return true;
    }
    // 21. Partner's bid at the three level or higher: pass.
    if (c.ourBidLevel >= '3' && isLevelChar(c.ourBidLevel)) {
        c.pass();
        return true;
    }
    return false;
}

// Rules 22 to 32: notrump rebids, cue bids and game tries in competition. True when the
// routine ends.
bool notrumpAndCueBids(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const bool noSeatMark = ourSeatMark() == kUnset;
    const bool theirStrainKnown = c.theirLastStrain != kUnset;
    const bool theirSavedNone = c.theirSavedStrain == kUnset;
    const bool theirSavedNoneOrNotrump = theirSavedNone || c.theirSavedStrain == kNotrumpLetter;
    // 22. Their suits held, ten points and no void: notrump (3NT with thirteen).
    if (noSeatMark && g.callLevel <= '3' && theirStrainKnown && !isActing(c.ourBidCaller) &&
        theirSavedNoneOrNotrump && c.lastCallLength <= 3 && firstUnbidSuitWithStopper() != '0' &&
        c.lastCallStrain != c.ourBidStrain && g.bidderPoints >= 10 && !hasVoid()) {
        const bool game = g.bidderPoints >= 13 && checkTheirJacobyTransfer(true);
        c.bid(game ? '3' : '1', kNotrumpLetter);
        return true;
    }
    // 23. Partner's 1NT over partner's minor: 3NT with the range's values.
    if (noSeatMark && lastCallIs(c, '1', kNotrumpLetter) && c.lastBidLength <= 2 &&
        theirStrainKnown && !isActing(c.ourBidCaller) && theirSavedNone &&
        isMinorLetter(c.ourBidStrain) &&
        ((ourConvention("myT15_17") && g.bidderHcp >= 6) ||
         (ourConvention("myT16_18") && g.bidderHcp >= 5) ||
         (ourConvention("myT12_14") && g.bidderHcp >= 3))) {
        c.bid('3', kNotrumpLetter);
        return true;
    }
    // 24. Short in both of partner's strains, a minimum: pass.
    if (noSeatMark && c.lastBidLength <= 2 && g.bidderPoints <= 14 && theirStrainKnown &&
        !isActing(c.ourBidCaller) && theirSavedNoneOrNotrump && c.lastCallLength <= 3 &&
        c.lastCallStrain != c.ourBidStrain) {
        c.pass();
        return true;
    }
    // 25. Their two-level opening, nineteen combined points at the four level: our agreed
    // suit.
    if (g.callLevel == '4' && theirStrainKnown && g.callStrain < c.ourHighestSuit &&
        g.combinedPoints >= 19 && !isPartner(g.callBidder) && strainIn(c.ourBidStrain, "hst") &&
        theirSideFlagFBit()) {
        c.bid(c.ourHighestSuit);
        return true;
    }
    // 26. Our redouble, five cards of partner's suit and sixteen combined points: raise it.
    if (g.callLevel <= '4' && c.lastBidLength >= 5 && isActing(g.redoublerLetter) &&
        c.theirSavedStrain != kUnset && g.callBidder != kDoubledMark && isPartner(c.ourBidCaller) &&
        g.combinedPoints >= 16 && theirHighestSuitBid() != kNoStrain) {
        bidAndRaise(c, '-', c.ourBidStrain);
        return true;
    }
    // 27. Their two-level opening, a short hand in partner's suit: pass.
    if (g.callLevel >= '3' && theirStrainKnown && c.theirStrain != kUnset &&
        !isPartner(g.callBidder) && g.callBidder != kDoubledMark && c.ourHighestSuit != kNoStrain &&
        c.lastBidLength <= 3 && theirSideFlagFBit() && !isOurStrongTwoBid() && g.bidderHcp <= 18) {
        c.pass();
        return true;
    }
    // 28. Thirteen points: cue-bid their suit, game forcing.
    if (g.callLevel <= '4' && theirStrainKnown && g.bidderPoints >= 13 &&
        (c.theirStrain != kUnset || c.theirSavedStrain != kUnset) &&
        (!isPartner(g.callBidder) || !isGameContract()) &&
        !(c.lastBidLength <= 2 && c.ourHighestSuit == kNoStrain && theirSideFlagFBit() &&
          strainIn(c.ourBidStrain, "dhst") && isPartner(c.ourBidCaller) && g.bidderHcp <= 18 &&
          theirHighestSuitBid() != kNoStrain)) {
        c.bid('1', c.theirLastStrain);
        alertIf(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return true;
    }
    // 29. Their double of our game: pass.
    if (g.callBidder == kDoubledMark && isGameContract() && anOpponentHasDoubled()) {
        c.pass();
        return true;
    }
    // 30. Thirteen points and support for partner's suit: a jump in it.
    if (g.bidderPoints >= 13 && ((isMinorLetter(c.ourBidStrain) && c.lastBidLength >= 5) ||
                                 (isMajorLetter(c.ourBidStrain) && c.lastBidLength >= 3))) {
        const std::int32_t steps = c.ourBidStrain < g.callStrain ? 2 : 1;
        setOurJumpBid();
        bidAndRaise(c, static_cast<char>(g.callLevel + steps), c.ourBidStrain);
        return true;
    }
    // 31. Partner's notrump and a six-card suit of our own at the two level: bid it.
    if (c.lastCallStrain == kNotrumpLetter && c.longestStrain != c.theirLastStrain &&
        g.combinedPoints >= 6 && c.longestLength >= 6 && g.callLevel <= '2') {
        c.bid(c.longestStrain);
        g.bidDecidedFlag = 1;
        return true;
    }
    // 32. Partner's jump shift in a major over partner's minor, three cards of it: raise it.
    if (g.combinedPoints >= 6 && c.lastCallLength >= 3 && partnerMadeJumpShift() &&
        isMajorLetter(c.lastCallStrain) && !isPartner(g.weakJumpOvercallLetter()) &&
        isMinorLetter(c.ourBidStrain) && c.lastBidLength <= c.lastCallLength) {
        bidAndRaise(c, '-', c.lastCallStrain);
        g.bidDecidedFlag = 1;
        return true;
    }
    return false;
}

}  // namespace

void repeatOurLastBidStrain(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    strain = ourLastBidCopy()[kCallStrain];
    if (partnerMadeOurLastBid()) raiseOurHighestSuitBid(strain);
    decided = 1;
    g.bidDecidedFlag = 1;
}

void choosePreferenceCall(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    std::int32_t lastCallLength = -1;
    selectOurLastCallSuit(lastCallLength);
    const char ourBidStrain = ourLastBidCopy()[kCallStrain];
    const std::int32_t lastBidLength = lengthInOurLastBidSuit();
    const bool partnerBid = isPartner(g.callBidder);
    // The first step that applies is taken.
    if (theirSeatMark() != kUnset && lastBidLength == lastCallLength &&
        isMinorLetter(ourBidStrain) && strainIn(partnerLastCallStrain(), "hst")) {
        // 1. Partner's major or notrump over our minor of equal length: partner's own bid
        // stands, otherwise raise partner's strain.
        if (partnerBid) {
            keepContract();
            return;
        }
        raisePartnerLastCallStrain(decided, strain);
    } else if (ourLastCall(kCallLetter) == kRedoubledMark && !rhoPassedSinceMyBid()) {
        // 2. Our last call redoubled: the competitive double, completed by the driver.
        doubleTheirCompetitiveBid(decided);
        if (decided) strain = kNoStrain;
    } else if (strainIn(ourBidStrain, "hst") && lastBidLength + 1 >= lastCallLength) {
        // 3. Partner's first major or notrump, about as long as partner's second: back to it.
        repeatOurLastBidStrain(decided, strain);
    } else if (isPartner(ourSeatMark()) && lastBidLength < lastCallLength && partnerBid &&
               g.callLevel >= '3' && g.combinedPoints <= 5) {
        // 4. A bare minimum at the three level: leave partner there, unless back to the first
        // suit is cheap and no longer.
        if (lastCallLength - lastBidLength >= 2 || ourBidStrain <= g.callStrain) {
            keepContract();
            return;
        }
        repeatOurLastBidStrain(decided, strain);
    } else if (lastBidLength < lastCallLength) {
        // 5. Longer in partner's second strain: raise it, but not above the current game.
        raisePartnerLastCallStrain(decided, strain);
        if (g.callLevel > '4' || (g.callLevel == '4' && strain == g.callStrain)) {
            keepContract();
            return;
        }
    } else if (partnerBid && g.combinedPoints <= 9 && g.callLevel == '3') {
        // 6. A minimum at the three level: partner's first suit.
        repeatOurLastBidStrain(decided, strain);
    } else if (ourSeatMark() == kUnset && partnerBid && g.callLevel == '1' &&
               g.callStrain == kNotrumpLetter && g.bidderHcp <= 8 && isBalanced()) {
        // 7. Partner's 1NT and a balanced minimum: pass it.
        keepContract();
        return;
    }
    if (strain != kNoStrain) raiseOurHighestSuitBid(strain);
}

bool preferenceAndNotrumpRebidRules(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const char saved = ourSavedCallA(kCallStrain);
    // 1 to 8. Partner holds our side's seat mark.
    if (isPartner(ourSeatMark()) && partnersSeatMark(c, saved)) return true;
    // 9 to 21. Raises, long suits and early passes.
    if (raisesAndLongSuits(c, saved)) return true;
    // 22 to 32. Notrump rebids, cue bids and game tries.
    if (notrumpAndCueBids(c)) return true;
    // 33. Partner's seat mark with our new suit, or partner's jump shift.
    if ((isPartner(ourSeatMark()) && c.ourBidStrain != c.lastCallStrain) ||
        (partnerMadeJumpShift() && !isPartner(g.weakJumpOvercallLetter()))) {
        partnersJumpShiftOrOurNewSuit(c);
        return true;
    }
    // 34. Partner's 1NT over their bid with our bid-rule notes: notrump with the other major
    // held and a minimum.
    if (lastCallIs(c, '1', kNotrumpLetter) && g.auctionFlagA && theirSideBidFlag()) {
        g.curSuit = strainIndex(otherMajorThanTheirLastBid());
        if (g.callLevel > '2' || g.bidderPoints >= 12 || !currentSuitStopped() ||
            c.longestLength >= 6) {
            c.pass();
        } else {
            c.bid('1', kNotrumpLetter);
        }
        return true;
    }
    // 35. Partner's 1NT: pass a passed hand's minimum over their notrump; otherwise the
    // preference.
    if (lastCallIs(c, '1', kNotrumpLetter)) {
        if (isPassedHand() && c.ourBidLevel == '1' && theirSeatMark() != kUnset &&
            c.theirStrain == kNotrumpLetter && g.bidderHcp <= 9) {
            c.pass();
            return true;
        }
        choosePreferenceCall(c.decided, c.strain);
        if (g.keepContractMark) c.pass();
        return true;
    }
    // 36. Our double, their silence, a six-card suit below our agreed suit: bid it.
    if (g.bidderPoints >= 10 && c.ourHighestSuit != kNoStrain &&
        c.theirSavedCaller == kDoubledMark && c.longestLength >= 6 && g.callLevel <= '2' &&
        c.theirLevel == kUnset && c.theirBidder != kUnset && c.longestStrain < c.ourHighestSuit) {
        c.bid('1', c.longestStrain);
        return true;
    }
    // 37. Partner's repeated new suit, five or six cards of it: raise it, to game with six.
    if (c.lastCallStrain != kNoStrain && c.lastCallStrain != c.ourBidStrain && g.callLevel <= '3' &&
        c.ourBidCaller == c.lastCallCaller &&
        (c.lastCallLength >= 6 || (c.lastCallLength >= 5 && g.callLevel <= '2'))) {
        const char level = c.lastCallLength >= 6 ? '4' : '1';
        bidAndRaise(c, level, c.lastCallStrain);
        if (c.ourSavedCaller == c.ourBidCaller && g.callLevel == '3' &&
            g.callBidder != kDoubledMark && g.callBidder != kRedoubledMark &&
            !isOurSeat(g.callBidder) && level == '4' &&
            (g.combinedPoints >= 9 ||
             (g.combinedPoints >= 8 && cardOf(c.lastCallStrain, 2) >= kTen))) {
            g.bidDecidedFlag = 1;
        }
        return true;
    }
    // 38. Partner's notrump over partner's minor after their two-level bid: notrump.
    if (c.lastCallStrain == kNotrumpLetter && (partnerMadeJumpShift() || c.theirLevel == '2') &&
        c.ourBidStrain != c.theirStrain && isMinorLetter(c.ourBidStrain) && g.callLevel <= '3' &&
        (g.bidderPoints >= 10 || (ourConvention("myT15_17") && g.bidderPoints >= 7) ||
         (ourConvention("myT16_18") && g.bidderPoints >= 6))) {
        c.bid('1', kNotrumpLetter);
        return true;
    }
    const bool partnersOwnStrains =
        c.ourBidStrain != c.theirStrain && c.ourBidStrain != c.lastCallStrain;
    // 39. Partner's notrump over partner's suit, a weak hand: pass.
    if (partnersOwnStrains && g.callLevel >= '2' && c.lastCallStrain == kNotrumpLetter &&
        g.bidderHcp <= 8) {
        c.pass();
        return true;
    }
    // 40. Partner's two suits: the preference, a long suit of our own, or a pass.
    if (partnersOwnStrains && g.callLevel <= '3' && c.lastCallStrain != kNoStrain) {
        choosePreferenceCall(c.decided, c.strain);
        afterPreference(c);
        return true;
    }
    // 41. Partner's suit is our opening suit, ten points.
    if (saved == c.ourBidStrain && g.bidderPoints >= 10) {
        openingSuitAgain(c);
        return true;
    }
    // 42. Their suit is our opening suit: a passed minimum passes; with it held, notrump.
    if (g.callLevel >= '3' && saved == c.theirLastStrain && g.callBidder != kDoubledMark &&
        !isOurSeat(g.callBidder) && ourSideBidFlag() && theirSideBidFlag() &&
        c.ourBidStrain != kUnset && isPassedHand() && g.bidderHcp <= 9) {
        c.pass();
        return true;
    }
    if (g.callLevel <= '3' && saved == c.theirLastStrain && checkTheirTransferOrBrozel(true) &&
        isBalanced()) {
        if (g.callLevel == '2' && g.bidderPoints >= 10) {
            c.bid('3', kNotrumpLetter);
            setJumpShift(kNotrumpLetter);
        } else {
            c.bid('1', kNotrumpLetter);
        }
        return true;
    }
    // 43. Their suit is our opening suit and not held: partner's suit or our long suit.
    if (saved == c.theirLastStrain && !checkTheirTransferOrBrozel(true)) {
        theirSuitNotHeld(c);
        return true;
    }
    // 44. Partner's three- or four-level new suit below partner's first: back to the first.
    if (isPartner(g.callBidder) && !isGameContract() && ourSeatMark() == kUnset &&
        ((c.lastCallLevel == '4' && g.combinedPoints >= 9) ||
         (c.lastCallLevel == '3' && g.combinedPoints >= 6)) &&
        c.ourBidStrain > c.lastCallStrain && c.lastBidLength >= 2 &&
        c.lastCallLength <= c.lastBidLength + 1) {
        bidAndRaise(c, '-', c.ourBidStrain);
        return true;
    }
    // 45. Partner's pass of a low contract, a seven-card suit of ours: the pre-empt.
    if (isPartner(c.ourBidCaller) && c.lastCallStrain == kNoStrain && g.callLevel <= '2' &&
        c.longestLength >= 7 && longSuitTricks(c) >= 9) {
        if (!ourSideVulnerable()) {
            c.bid('4', c.longestStrain);
        } else {
            c.bid('3', c.longestStrain);
            if (g.callLevel == '1') setOurJumpBid();
        }
        return true;
    }
    // 46. Partner's second suit at the three level, four cards of it: raise it over their 2NT,
    // or our opening suit over their raise (only with an opening suit on record: a blank
    // strain is no bid).
    if (c.ourBidCaller == c.lastCallCaller && c.ourBidStrain != c.lastCallStrain &&
        c.lastCallLevel == '3' && c.lastCallLength >= 4 && g.combinedPoints >= 9) {
        if (c.theirLevel == '2' && c.theirStrain == kNotrumpLetter && theirSeatMark() != kUnset &&
            g.callLevel <= '4') {
            bidAndRaise(c, '-', c.lastCallStrain);
            return true;
        }
        if (c.theirLevel == '2' && c.theirStrain == c.theirSavedStrain &&
            theirSeatMark() != kUnset && g.callLevel == '4' && c.theirStrain < c.lastCallStrain &&
            namesStrain(saved)) {
            bidAndRaise(c, '-', saved);
            return true;
        }
    }
    // 47. Last rule: our opening suit's four cards of partner's suit at the one level, over
    // their bid: raise it; otherwise pass.
    if (c.lastCallStrain == kNoStrain && isActing(c.ourSavedCaller) &&
        c.ourSavedCaller != c.ourBidCaller && c.lastBidLength >= 4 && g.combinedPoints >= 9 &&
        g.callLevel == '1' && g.callBidder != c.ourSavedCaller &&
        (c.ourBidStrain != kClubLetter || ourConvention("myACOLF")) &&
        (theirSeatMark() != kUnset || theirSideBidFlag())) {
        bidAndRaise(c, '-', c.ourBidStrain);
        return true;
    }
    c.pass();
    return true;
}
