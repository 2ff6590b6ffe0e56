// The forcing responses to partner's suit bid: a strong hand without a long suit, the strong
// unopposed responses (Jacoby 2NT, jump shifts and jump raises, the long suit or the four-card
// suit), the forcing notrump raise of a minor, the 2NT jump, the jump shift and the two over one.
// The raises follow in forcing_raises.cpp.

#include "engine/bidding/responses/forcing_responses.h"

#include <cstdint>

#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/responses/forcing_response_context.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"

namespace {

// B4 with a five-card suit or an equal two-suiter: the suit to show; 'b' when none.
char strongLongSuitChoice(ForcingResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char partners = c.ourBidStrain;
    const char top = equalTwoSuiterTopSuit();
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    if (top != '0') return top;
    const bool bothMajors = lengthOf(kSpadeLetter) >= 4 && lengthOf(kHeartLetter) >= 4;
    if (isMinorLetter(partners) && (bothMajors || isMajorLetter(c.longStrain))) return c.longStrain;
    if (c.longIdx == g.curSuit && c.longLen >= 5 && c.longLen <= 7 && isMinorLetter(partners) &&
        isMajorLetter(unbid)) {
        return unbid;
    }
    if (isMinorLetter(c.longStrain) && c.longLen >= 5 && g.bidderHcp >= 16) return c.longStrain;
    if (isMinorLetter(partners) && ourConvention("myZelInvMinorR") && holdsFourCardMajor()) {
        Flag chose = 0;
        return chooseFourCardSuit(false, chose);
    }
    if (!ourConvention("myJacoby2NT") && !ourConvention("mySplinterF") && g.bidderHcp >= 16) {
        if (isSuitLetter(unbid)) {
            if (unbid < partners) setOurTwoOverOne();
            return unbid;
        }
        if ((isMinorLetter(partners) && c.supportLength <= 3) ||
            (isMajorLetter(partners) && c.supportLength <= 2)) {
            return c.longStrain;
        }
        if (isMinorLetter(partners) && ourConvention("myZelInvMinorR")) {
            setOurSideFlagB();
        } else {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        raiseOurHighestSuitBid(partners);
        return partners;
    }
    if (c.longStrain == partners) {
        raiseOurHighestSuitBid(partners);
        if (isMinorLetter(partners) && ourConvention("myZelInvMinorR")) setOurSideFlagB();
    }
    return c.longStrain;
}

// B4: the strong unopposed response that is no Jacoby 2NT, jump shift or jump raise.
void strongNaturalResponse(ForcingResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char partners = c.ourBidStrain;
    if (c.longLen >= 5 || equalTwoSuiterTopSuit() != '0') {
        const char choice = strongLongSuitChoice(c);
        if (!isStrainChar(choice)) return;
        c.bid(choice);
        if (g.callBidder == partnerLetter() && g.callLevel == '1' && choice < partners) {
            setOurTwoOverOne();
        }
        // A good major over partner's one-level minor, short in the minor: a jump shift.
        if (isMinorLetter(partners) && c.ourBidLevel == '1' && c.longIdx != 0 &&
            choice == c.longStrain && isMajorLetter(choice) && g.bidderHcp >= 20 &&
            lengthOf(partners) <= 1) {
            g.newBidLevel = '2';
            setJumpShift(choice);
        }
        return;
    }
    // Without a five-card suit: a four-card suit, else a three-card one.
    Flag chose = 0;
    char choice = chooseFourCardSuit(false, chose);
    if (!chose) choice = threeCardSuitChoice(chose);
    if (!chose || !isSuitLetter(choice)) return;
    c.bid(choice);
    // A lower suit is a two-over-one only over partner's one-level bid, as with a long suit:
    // over his two-bid or pre-empt it is a new suit at the three level or higher.
    if (g.callBidder == partnerLetter() && g.callLevel == '1' && choice < c.ourCallStrain) {
        setOurTwoOverOne();
    }
}

// B: the strong unopposed responses, then the forcing notrump raise, the 2NT jump, the jump
// shift and the two over one.
void strongResponses(ForcingResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.ourCallStrain;
    if (g.levelAdvanced && c.uncontested() && g.bidderPoints >= 19) {
        g.newBidLevel = '1';
        // 1. Jacoby 2NT with four trumps for partner's one-level major.
        if (c.ourBidStrain != kNotrumpLetter && c.supportLength >= 4 && isMajorLetter(ours) &&
            c.ourBidLevel == '1' && g.combinedPoints >= 20 && !isPassedHand() &&
            ourConvention("myJacoby2NT")) {
            c.bid(kNotrumpLetter, '2');
            setJumpShift(kNotrumpLetter);
            raiseOurHighestSuitBid(c.ourBidStrain);
            setOurSideGameForcing(1);
            raiseAlert(g.alert2NTJacobyR, kAlertJacoby2NT);
            return;
        }
        // 2. Acol without limit raises: the jump shift in a good minor beside the fit.
        const char side = firstSideSuitWithHonour();
        if (c.supportLength >= 4 && !ourConvention("myLmtRF") && isMajorLetter(ours) &&
            isMinorLetter(side) && cardOf(side, 3) >= kJack && ourConvention("myACOLF")) {
            c.bid(side, '3');
            setJumpShift(side);
            setOurSideGameForcing(1);
            setOurSideFlagB();
            return;
        }
        // 3. Without limit raises: the jump raise of partner's major.
        if (c.supportLength >= 4 && !ourConvention("myLmtRF") && isMajorLetter(ours)) {
            raiseTwoLevels();
            setOurJumpBid();
            setOurSideFlagB();
            c.bid(ours);
            raiseOurHighestSuitBid(ours);
            return;
        }
        // 4. The long suit, the two-suiter's top suit, or a four- or three-card suit.
        strongNaturalResponse(c);
        if (c.decided) return;
    }
    const bool flat = notFour333() == 0;
    const bool fiveThree = notFive332() == 0;
    // 5. The forcing notrump raise of partner's minor: balanced, every suit stopped, no major.
    if (ourConvention("myForcing1NTF") && isMinorLetter(c.ourBidStrain) && c.uncontested() &&
        ((g.bidderPoints >= 13 && g.bidderPoints <= 15) || (g.bidderPoints == 12 && flat)) &&
        c.stoppedSuits == 4 && isBalanced() && !holdsFourCardMajor() && aceCount() < 2 &&
        g.callLevel < '3' && c.ourBidder == partnerLetter() && ourSeatMark() == kUnset) {
        raiseTwoLevels();
        c.bid(kNotrumpLetter);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideGameForcing(1);
        return;
    }
    // 6. The 2NT jump over partner's major with 5-3-3-2 and a weak five-card minor.
    if (!ourConvention("myJacoby2NT") && isMajorLetter(c.ourBidStrain) &&
        (!ourConvention("myLmtRF") || c.supportLength <= 3) && c.uncontested() &&
        g.bidderPoints >= 13 && g.bidderPoints <= 15 && c.supportLength >= 2 &&
        c.stoppedSuits >= 3 && fiveThree && isMinorLetter(c.longStrain) &&
        workRank(c.longIdx, 3) < kJack && !ourConvention("myACOLF")) {
        raiseOneLevel();
        c.bid(kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideGameForcing(1);
        return;
    }
    // 7. The jump shift in a good five-card suit with eighteen (Advanced).
    if (g.levelAdvanced && c.longStrain != ours && c.uncontested() && c.longLen >= 5 &&
        c.longIdx != 0 && workRank(c.longIdx, 2) >= kQueen && g.bidderHcp >= 18) {
        if (c.longStrain < ours) {
            raiseTwoLevels();
        } else {
            raiseOneLevel();
        }
        c.bid(c.longStrain);
        setJumpShift(c.longStrain);
        setOurSideGameForcing(1);
        return;
    }
    // 8. The two over one with eighteen and a five-card suit, short in partner's.
    if (g.bidderPoints >= 18 && c.longLen >= 5 && c.longIdx != 0 &&
        workRank(c.longIdx, 2) >= kJack && g.callLevel == '1' && c.uncontested() &&
        c.supportLength <= 2 && c.ourBidStrain > c.longStrain) {
        c.bid(c.longStrain, '1');
        // A two-over-one, forcing to game, only below a bid of partner's: the doubler's run
        // from their redoubled 1NT follows no bid of partner's.
        if (partnerMadeOurLastBid()) {
            setOurTwoOverOne();
            if (ourConvention("myForcing1NTF")) {
                setOurSideFlagB();
                setOurSideGameForcing(1);
            }
        }
    }
}

}  // namespace

void forcingResponseAndRaiseRules(std::int32_t stoppedSuits, Flag& decided, Flag& raiseMark,
                                  Flag& protectedCallMark, Flag& constructiveMark, char& strain) {
    AGlobal& g = sharedGlobal();
    ForcingResponseContext c{stoppedSuits,      decided,          raiseMark,
                             protectedCallMark, constructiveMark, strain};
    c.theirStrain = theirLastBidStrain();
    c.longIdx = longestSuit();
    c.longLen = longestSuitLength();
    c.longStrain = longestSuitLetter(c.longIdx);
    const CallChars ourBid = ourLastBidCopy();
    c.ourBidLevel = ourBid[kCallLevel];
    c.ourBidStrain = ourBid[kCallStrain];
    c.ourBidder = ourBid[kCallLetter];
    selectOurLastCallSuit(c.supportLength);
    c.ourCallLevel = ourLastCall(kCallLevel);
    c.ourCallStrain = ourLastCall(kCallStrain);
    c.theirBidLevel = theirLastBid(kCallLevel);
    c.theirBidStrain = theirLastBid(kCallStrain);
    c.theirStrainIndex = strainIndex(c.theirStrain);

    // A. A strong hand without a long suit over partner's unopposed one-level bid: a higher
    // four-card suit, then on to the raises; otherwise the strong responses.
    bool strongSuitChosen = false;
    if (c.uncontested() && g.bidderPoints >= 19 && c.longIdx == 0 && c.ourCallLevel == '1') {
        const char four = chooseFourCardSuit(false, decided);
        if (decided && isSuitLetter(four) && four > c.ourCallStrain) {
            c.bid(four, '1');
            strongSuitChosen = true;
        } else {
            decided = 0;
        }
    }
    // B. The strong responses, the forcing raises in notrump, the jump shift and the two over one.
    if (!strongSuitChosen) strongResponses(c);
    // C. The raises and the conventional responses.
    raiseAndConventionalResponseRules(c);
}
