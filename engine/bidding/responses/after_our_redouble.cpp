// The last situation group of the second call: after our redouble, the advances with a long
// suit at the three to five level, spades or a solid suit over partner's high bid, notrump
// after partner's jump shift, the passes of the high auctions, and, with the opponents silent,
// the raises of partner's one-level major: the preemptive game raise, the ace ask, Jacoby 2NT
// and the 3NT limit raise.

#include <cstdint>

#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responses/second_call_late_groups.h"
#include "engine/bidding/responses/second_call_late_terms.h"
#include "engine/bidding/responses/second_call_suit_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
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
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The first suit, spades to diamonds, that is neither their strain nor the strain noted with
// our redouble, with five cards or four headed by the jack or better; 'b' when none.
char freeSuitForAdvance(const SecondCallContext& c) {
    const char noted = sharedGlobal().auctionCharsA[kCallStrain];
    for (const char suit : {kSpadeLetter, kHeartLetter, kClubLetter, kDiamondLetter}) {
        if (suit == c.theirStrain || suit == noted) continue;
        const std::int32_t length = lengthOf(suit);
        if (length >= 5 || (length >= 4 && cardOf(suit, 1) >= kJack)) return suit;
    }
    return kNoStrain;
}

// The call after partner's redouble: a good suit of our own, notrump with their suit held, or
// the strain noted with the redouble. The level is left to the finisher.
void bidAfterPartnersRedouble(const SecondCallContext& c, Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    if (freeSuitForAdvance(c) == kNoStrain) {
        if (g.callLevel < '4' && !hasVoid() && checkTheirTransferOrBrozel(false)) {
            strain = kNotrumpLetter;
        } else {
            strain = g.auctionCharsA[kCallStrain];
        }
    } else {
        strain = unbidSuitWithHonour();
    }
    g.bidDecidedFlag = 1;
    decided = 1;
}

// A six-card suit worth an overcall at the level it needs, below the five level; 'b' when
// none. The level the overcall choice wrote stays in newBidLevel.
char longSuitOvercallChoice() {
    AGlobal& g = sharedGlobal();
    bool sixCards = false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) sixCards = sixCards || lengthOfSuit(suit) >= 6;
    if (hasTwoSideSuitControls() || !sixCards || g.bidderPoints < 14) return kNoStrain;
    char suit = kNoStrain;
    Flag chosen = 0;
    Flag scratch = 0;
    chooseOvercall(1, suit, chosen, scratch);
    if (!chosen || g.newBidLevel >= '5') return kNoStrain;
    return suit;
}

// The suit of our last bid is headed by the ace, king, queen and jack.
bool solidSixCardSuit(const SecondCallContext& c) {
    const char suit = c.longestStrain;
    return c.longestSuitLength >= 6 && cardOf(suit, 1) == kAce && cardOf(suit, 2) == kKing &&
           cardOf(suit, 3) == kQueen && cardOf(suit, 4) == kJack;
}

// A decision of this group that the response rules read as constructive.
void decideConstructive(SecondCallContext& c, char strain) {
    AGlobal& g = sharedGlobal();
    c.choose(strain);
    g.responseMeaningA = 1;
    g.bidDecidedFlag = 1;
}

// Rule 8: the raises of partner's one-level major when the opponents are silent.
void raisesOfPartnersMajor(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.ourBidStrain;
    const bool shortness = hasVoid() || hasSingleton();
    // 8.1 The preemptive game raise.
    if (g.bidderHcp <= 9 && c.supportLength >= 5 && shortness && !twoOrMoreVoids() &&
        !twoOrMoreSingletons()) {
        c.choose('4', c.ourCallStrain);
        raiseOurHighestSuitBid(c.ourCallStrain);
        return;
    }
    // 8.2 The ace ask with a fit and 23 points.
    if (c.ourBidder == partnerLetter() && !isPassedHand() && g.combinedPoints >= 23 &&
        c.supportLength >= 5 && !hasVoid() &&
        (aceCount() >= 2 || (aceCount() == 1 && kingFirstOrSecond(g.curSuit)))) {
        askForAcesFourNotrump(c.decided, c.strain);
        if (c.decided) return;
    }
    // 8.3 Jacoby 2NT: four trumps and opening values, no shortness with splinters on.
    if (ourConvention("myJacoby2NT") && !isPassedHand() &&
        (g.combinedPoints >= 13 || (g.combinedPoints == 12 && hasDoubleton())) &&
        g.bidderHcp >= 11 && c.supportLength >= 4 && g.combinedPoints < 20 &&
        !(ourConvention("mySplinterF") && shortness)) {
        c.choose('2', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        raiseOurHighestSuitBid(ours);
        setOurSideGameForcing(1);
        raiseAlert(g.alert2NTJacobyR, kAlertJacoby2NT);
        return;
    }
    // 8.4 The 3NT limit raise at the Advanced level, without ACOL or Jacoby.
    if (g.levelAdvanced && ourConvention("myLmtRF") && !ourConvention("myACOLF") &&
        !ourConvention("myJacoby2NT") && c.supportLength >= 4 && g.callLevel == '1' &&
        (g.combinedPoints >= 13 || (g.combinedPoints == 12 && notFour333() == 0)) &&
        g.bidderHcp >= 13 && g.bidderHcp <= 16) {
        c.choose('3', kNotrumpLetter);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideGameForcing(1);
        raiseOurHighestSuitBid(ours);
    }
}

}  // namespace

SecondCallResume afterOurRedoubleRules(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const SecondCallResume toCommonEnd = SecondCallResume::NextGroup;
    if (!c.open()) return toCommonEnd;
    const bool keep = g.keepContractMark != 0;
    const bool theyOpenedTwo = ourSideFlagF() != 0;
    const bool theirSavedStrainSet = isSetLetter(c.theirSavedStrain);
    const bool ourCallNotNotrump = c.ourCallStrain != kNotrumpLetter;
    // 1. After our redouble at a high level: no bid.
    if (c.ourCaller == kRedoubledMark && !keep && !theyOpenedTwo && theirSideBidFlag() &&
        isLevelChar(c.ourBidLevel) && c.ourBidLevel >= '3') {
        c.noBid();
        return toCommonEnd;
    }
    // 2. After partner's redouble of their double of our suit.
    if (c.ourCallStrain == c.theirSavedStrain && g.auctionCharC == partnerLetter() &&
        g.redoublerLetter == partnerLetter() && !keep && theirSideBidFlag()) {
        bidAfterPartnersRedouble(c, c.decided, c.strain);
        return toCommonEnd;
    }
    // 3. A long-suit advance at the three to five level; else partner's high-level suit bid
    // is answered by its own rules. Either way the call is made here.
    const bool threeToFive = c.ourCallLevel >= '3' && c.ourCallLevel <= '5';
    if (g.redoublerLetter != partnerLetter() && threeToFive && ourCallNotNotrump &&
        !theirHighBidUnmarked() && c.ourCaller != kDoubledMark && !keep && !theyOpenedTwo &&
        (!theirSideBidFlag() || c.ourBidLevel == '3')) {
        const char suit = longSuitOvercallChoice();
        if (suit != kNoStrain && suit > c.ourCallStrain && g.newBidLevel >= c.ourCallLevel) {
            const SecondCallResume made = makeCallAndReturn(c, g.newBidLevel, c.longestStrain);
            saveContract();
            setOurSideFlagB();
            return made;
        }
        secondCallSuitRules();
        return callMadeByCallee(c);
    }
    // 4. Four spades over partner's redouble after our hearts.
    if (g.redoublerLetter == partnerLetter() && g.auctionCharsA[kCallLetter] == g.actingLetter &&
        isSetLetter(c.theirSavedCaller) && g.auctionCharsA[kCallStrain] < kHeartLetter &&
        c.ourCallStrain == kHeartLetter && lengthOf(kSpadeLetter) >= 4 && c.supportLength < 4 &&
        !keep) {
        decideConstructive(c, kSpadeLetter);
        return toCommonEnd;
    }
    // 5. A solid six-card suit over partner's three- or four-level bid, short in partner's
    // suit.
    if (c.ourBidder == partnerLetter() && (c.ourBidLevel == '3' || c.ourBidLevel == '4') &&
        !theyOpenedTwo && theirSavedStrainSet && ourCallNotNotrump && !keep &&
        currentCallByOpponent() && solidSixCardSuit(c) && lengthInOurLastBidSuit() < 2) {
        decideConstructive(c, c.longestStrain);
        return toCommonEnd;
    }
    // 6. Notrump after partner's jump shift with both their suits stopped.
    if (g.callLevel == '3' && g.bidderHcp >= 12 && isLevelChar(c.ourBidLevel) &&
        c.ourBidLevel <= '3' && !theyOpenedTwo && theirSavedStrainSet &&
        c.theirSavedStrain != c.theirStrain && ourCallNotNotrump && !keep &&
        g.redoublerLetter != g.actingLetter && partnerMadeJumpShift() && ourStage() == 1 &&
        theirSideBidFlag() && g.auctionCharB == kUnset && !hasVoid() &&
        suitStopper(strainIndex(c.theirSavedStrain)) && suitStopper(c.theirStrainIndex)) {
        decideConstructive(c, kNotrumpLetter);
        return toCommonEnd;
    }
    // 7. The high-level pass.
    if (isLevelChar(c.ourBidLevel) && c.ourBidLevel >= '3' &&
        ((!theyOpenedTwo && theirSavedStrainSet) ||
         (theyOpenedTwo && c.theirBidStrain == kClubLetter && theirSavedStrainSet)) &&
        ourCallNotNotrump && !keep && !(theirHighBidUnmarked() && c.ourCallLevel == '3')) {
        c.noBid();
        return toCommonEnd;
    }
    // 8. From here the current suit is our last bid's, for the raises and the common end.
    g.curSuit = ourLastBidStrainIndex();
    // The raises of partner's one-level major, the opponents silent.
    if (!isSetLetter(c.theirBidder) && c.ourBidLevel == '1' && isMajorLetter(c.ourBidStrain)) {
        raisesOfPartnersMajor(c);
    }
    // 9. The common end follows.
    return toCommonEnd;
}
