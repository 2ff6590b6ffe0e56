// The second call when partner carries our side's mark or opened late: the raise of partner's
// suit, the splinter and the raises after partner's third- or fourth-seat opening, Drury and
// reverse Drury, and the advances of partner's double of their weak notrump.

#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/passed_hand_sequences.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/one_level_bid_responses.h"
#include "engine/bidding/responses/second_call_late_groups.h"
#include "engine/bidding/responses/second_call_late_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/work_hand_cards.h"

namespace {

// Partner doubled their 1NT: our last call is that double and the contract is not partner's.
bool partnerDoubledTheirNotrump(const SecondCallContext& c) {
    return c.theirBidLevel == '1' && c.theirBidStrain == kNotrumpLetter &&
           c.ourCallStrain == c.theirBidStrain && c.ourCaller == kDoubledMark &&
           sharedGlobal().callBidder != partnerLetter();
}

// Their 2C is their weak-two style two clubs.
bool theirWeakTwoClubs(const SecondCallContext& c) {
    return theirConvention("myTwoWeakBidF") && c.theirBidLevel == '2' &&
           c.theirBidStrain == kClubLetter;
}

// Rule 2.1: the splinter raise of partner's late major. The singleton's card is read in the
// hand being valued (a bare king or ace does not splinter): the seats' held cards are filled
// only when the play begins.
bool splinterFits(const SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const char singleton = suitWithLength(1);
    const bool lowSingleton =
        isSuitLetter(singleton) && workRank(strainIndex(singleton), 1) <= kQueen;
    return ourConvention("mySplinterF") && !ourConvention("myGerberF") && !theirSideFlagFBit() &&
           isMajorLetter(c.ourCallStrain) && c.ourCaller != kDoubledMark &&
           g.combinedPoints >= 14 && c.supportLength >= 4 &&
           (hasVoid() || lowSingleton) && !partnerIsPassedHand() &&
           theirHighestSuitBid() == kNoStrain;
}

// Rule 2.2: the raise of partner's late opening, a jump with five trumps.
bool lateOpeningRaise(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t needed = c.ourCallLevel == '1' && c.ourCallStrain == kClubLetter ? 5 : 4;
    const bool atLevel = g.callLevel == '3' ||
                         (g.callLevel <= '2' && !ourConvention("myDruryF")) ||
                         (g.callLevel == '4' && c.supportLength >= 5);
    const bool goodSpades = lengthOf(kSpadeLetter) >= 4 && cardOf(kSpadeLetter, 1) >= kQueen;
    if (g.callBidder == partnerLetter() || c.supportLength < needed || !atLevel ||
        (c.supportLength < 6 && goodSpades && cardOf(kClubLetter, 2) < kTen)) {
        return false;
    }
    const char strain = c.ourCallStrain;
    raiseOurHighestSuitBid(strain);
    if (g.callLevel < '4' && c.supportLength >= 5) {
        if (g.callLevel == '1') {
            c.choose('3', strain);
            setOurJumpBid();
        } else {
            c.choose('4', strain);
        }
        if (g.callStrain < strain) setJumpShift(strain);
    } else {
        c.choose('1', strain);
    }
    c.constructiveMark = 1;
    g.responseMeaningA = 1;
    g.bidDecidedFlag = 1;
    return true;
}

// Rule 2: after partner's late opening, the other three seats passed hands.
void afterPartnersLateOpening(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    // 2.1 The splinter.
    if (splinterFits(c)) chooseSplinterBid(c.decided, c.strain);
    // 2.2 The raise.
    if (c.open() && lateOpeningRaise(c)) return;
    // 2.3 Drury.
    if (c.open() && g.callLevel == '1' && c.theirStrain != kUnset && ourConvention("myDruryF") &&
        ourSeatMark() != partnerLetter()) {
        ruleAfterOneLevelOpening(c.decided, c.strain);
    }
    // 2.4 Reverse Drury: 2C over partner's late major, the opponents silent.
    const bool druryValues = (g.bidderHcp >= 10 && g.bidderHcp <= 12) ||
                             (g.bidderHcp == 9 && c.supportLength >= 4);
    if (c.open() && g.callLevel == '1' && isMajorLetter(c.ourCallStrain) &&
        c.supportLength >= 3 && druryValues && c.theirStrain == kUnset &&
        g.callBidder == partnerLetter() && ourConvention("myDruryF") && lhoIsPassedHand() &&
        rhoIsPassedHand() && !partnerIsPassedHand()) {
        c.choose('1', kClubLetter);
        raiseOurHighestSuitBid(c.ourCallStrain);
        g.auctionCharE = g.actingLetter;
        raiseAlert(g.alertRevDrury, kAlertReverseDrury);
        return;
    }
    // 2.5 Too weak to answer over their bid: no bid. Otherwise the answer to partner's
    //     one-level bid chooses; its pass request is no bid.
    if (!c.open()) return;
    const bool lowSuitBelowTheirs = g.callLevel == '1' && c.longestSuit != 0 &&
                                    c.longestStrain < g.callStrain && g.bidderHcp <= 5;
    if (g.callBidder != partnerLetter() && g.callBidder != kDoubledMark &&
        (g.callLevel > '1' || lowSuitBelowTheirs) && g.combinedPoints < 10 &&
        !(g.callLevel == '2' && c.supportLength >= 4 && isMajorLetter(c.ourCallStrain)) &&
        !(g.callLevel == '2' && c.longestSuitLength >= 6 && isMajorLetter(c.longestStrain) &&
          c.longestStrain > g.callStrain)) {
        c.noBid();
        return;
    }
    oneLevelResponseRules(c.decided, c.passWanted, c.constructiveMark, c.strain);
    if (c.passWanted) c.noBid();
}

// None of our side's notrump defence switches is on.
bool noNotrumpDefenceOfOurs() {
    return !ourConvention("myAstroF") && !ourConvention("myLandyF") &&
           !ourConvention("myNaturalF") && !ourConvention("myRpstraF") &&
           !ourConvention("myTransf_overF");
}

}  // namespace

SecondCallResume markedPartnerRaiseRules(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (!c.open()) return SecondCallResume::NextGroup;
    const SecondCallResume decidedHere = SecondCallResume::AfterOurRedouble;
    const char longest = c.longestStrain;
    // 1. The raise for a marked partner over their two-level bid.
    if (partnerCarriesOurMark() && rhoPassedSinceMyBid() && g.callBidder != g.actingLetter &&
        g.bidderPoints >= 6 && g.callLevel == '2' && isSuitLetter(c.ourBidStrain) &&
        c.ourBidStrain > g.callStrain && ourLastCallIsPass(c) && lengthInOurLastBidSuit() >= 3) {
        c.choose('1', c.ourBidStrain);
        raiseOurHighestSuitBid(c.ourBidStrain);
        g.auctionCharC = g.actingLetter;
        return decidedHere;
    }
    // 2. After partner's late opening, the other three seats passed hands.
    if (g.auctionCharC == partnerLetter() && lhoIsPassedHand() && rhoIsPassedHand() &&
        isPassedHand() && (!ourSideFlagF() || c.theirBidStrain == kClubLetter)) {
        afterPartnersLateOpening(c);
        if (!c.open()) return decidedHere;
    }
    const bool theirWeakNotrump = theirConvention("myT12_14");
    const bool theirNotrump = c.theirBidLevel == '1' && c.theirBidStrain == kNotrumpLetter;
    // 3. A long suit of a weak hand after partner's double of their weak 1NT.
    if (g.callLevel == '2' && partnerCarriesOurMark() && g.bidderHcp <= 3 && c.supportLength >= 7 &&
        c.ourCaller == kDoubledMark && g.callBidder != partnerLetter() &&
        g.callBidder != kDoubledMark && theirNotrump && theirWeakNotrump) {
        c.choose('1', longest);
        return decidedHere;
    }
    // 4. The penalty double of their runout from their weak 1NT.
    if (g.callLevel == '2' && partnerCarriesOurMark() && g.bidderHcp >= 9 && c.ourCaller == kDoubledMark &&
        g.callBidder != partnerLetter() && theirNotrump && theirWeakNotrump &&
        noNotrumpDefenceOfOurs()) {
        decideDouble(c.decided);
        if (c.decided) return decidedHere;
    }
    // 5. A good six-card major after partner's double of their weak 1NT.
    if ((partnerCarriesOurMark() || ourConvention("myRpstraF") || ourConvention("myTransf_overF")) &&
        partnerDoubledTheirNotrump(c) && g.callLevel <= '2' && g.callStrain != kNotrumpLetter &&
        c.longestSuitLength >= 6 && isMajorLetter(longest) && cardOf(longest, 1) >= kQueen &&
        theirWeakNotrump) {
        c.choose('1', longest);
        return decidedHere;
    }
    // 6. The redouble of their double of our suit, void in it, both of us passed hands.
    if (partnerCarriesOurMark() && c.supportLength <= 5 && c.ourCallStrain == c.theirBidStrain &&
        g.callBidder == kDoubledMark && !theirWeakTwoClubs(c) && anOpponentHasDoubled() &&
        lengthOf(c.ourCallStrain) == 0 && isPassedHand() && partnerIsPassedHand() &&
        doubleIsLegalNow()) {
        recordDoubleOrRedouble();
        c.decided = 1;
        return decidedHere;
    }
    // 7. A five-card major under the notrump defence switches.
    if (partnerDoubledTheirNotrump(c) && g.callLevel == '2' && g.callStrain != kNotrumpLetter &&
        partnerCarriesOurMark() && c.longestSuitLength >= 5 && isMajorLetter(longest) && g.auctionFlagC &&
        longest != strainChar(theirRecordedStrainCode()) && theirWeakNotrump &&
        (ourConvention("myLandyF") || ourConvention("myNaturalF") || ourConvention("myRpstraF"))) {
        c.choose('1', longest);
        return decidedHere;
    }
    // 8. Partner's call in their suit, short of a fit: no bid.
    if (partnerCarriesOurMark() && c.supportLength <= 5 && c.ourCallStrain == c.theirBidStrain &&
        g.callBidder != partnerLetter() && !theirWeakTwoClubs(c)) {
        c.noBid();
        return decidedHere;
    }
    // 9. Partner's cue bid of their high suit: the long suit, else a four- or three-card suit.
    if (partnerCarriesOurMark() && c.theirBidLevel >= '3' && isLevelChar(c.theirBidLevel) &&
        g.callBidder == partnerLetter() && c.ourCallStrain == c.theirStrain) {
        c.strain = longSuitOrFourCardSuit(c.decided);
        if (c.decided) return decidedHere;
    }
    // 10. Our four-level call over their four-level bid: the competitive notrump rules.
    if (partnerCarriesOurMark() && theirHighestSuitBid() != kNoStrain && c.ourCallLevel == '4' &&
        c.theirSavedLevel == '4' &&
        ((isPassedHand() && c.ourCallStrain == kNotrumpLetter && c.theirSavedLevel >= '3') ||
         (c.ourCallStrain == kHeartLetter && theirHighestSuitBid() == kHeartLetter))) {
        if (competitiveNotrumpCallMade(c)) {
            saveContract();
            return callMadeByCallee(c);
        }
        return decidedHere;
    }
    return SecondCallResume::NextGroup;
}
