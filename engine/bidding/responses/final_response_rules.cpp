// The last group of the response cascade: for an opening hand, or a forcing-notrump range, the
// two-over-one, game raise, new major, forcing 1NT, notrump jumps over 1D and new suits below
// partner's; any other hand leaves the cascade undecided.

#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/response_context.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"

namespace {

// The forcing 1NT response.
void forcingNotrump(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    c.bid(kNotrumpLetter);
    setOurSideFlagB();
    raiseAlert(g.alert1NTForcing, kAlertForcing1NT);
}

// n = 4, or n = 5 with a nine or ten among the long suit's cards.
bool flatLongSuit(std::int32_t n) {
    return n <= 4 || (n == 5 && countNinesAndTens() > 0);
}

}  // namespace

void finalResponseRules(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const bool passed = isPassedHand();
    const bool forcingNt = ourConvention("myForcing1NTF");
    // Gate: opening values, the forcing-notrump range, or a passed hand's ten to twelve.
    const bool gate = (!passed && hcp >= 13) ||
                      (!passed && forcingNt && hcp >= 10 && hcp <= 12 && points >= 10 && points <= 12) ||
                      (passed && hcp >= 10 && points >= 10 && points <= 12);
    if (!gate) return;
    g.newBidLevel = '1';
    const char L = c.longestStrain;
    const char C = c.ourCallStrain;
    const std::int32_t n = c.longestLen;
    const bool noInterference = g.callLevel == '1' && c.theirStrain == kUnset;
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const bool longMinor = c.longestIndex == kClubs || c.longestIndex == kDiamonds;
    const bool shortSuit = hasVoid() || hasSingleton();
    const bool fourMajor = (spades >= 4 && c.ourBidStrain < kNotrumpLetter) ||
                           (hearts >= 4 && c.ourBidStrain < 'i');

    // 1. Two over one with a six-four hand and a good minor.
    if (noInterference && L < c.ourBidStrain && hcp >= 12 && points >= 13 && isSixFour() && longMinor &&
        workRank(c.longestIndex, 2) >= kTen && !passed && (spades >= 4 || hearts >= 4)) {
        c.bid(L);
        setOurTwoOverOne();
        return;
    }
    // 2. The game raise of partner's major with four trumps and a flat 13 to 15.
    if (noInterference && !passed && isMajorLetter(c.ourBidStrain) && hcp >= 13 && hcp <= 15 && !shortSuit &&
        ((c.ourBidStrain == kSpadeLetter && spades >= 4 && hearts < 4) ||
         (c.ourBidStrain == kHeartLetter && hearts >= 4 && spades < 4))) {
        c.bid(c.ourBidStrain, '4');
        raiseOurHighestSuitBid(c.ourBidStrain);
        return;
    }
    // 3. A splinter hand: the splinter in the short suit. Any singleton counts, a bare king or
    // ace too: such a hand, left to the new-major rule below, would raise partner's major only
    // to the two level with opening values.
    if (noInterference && L < c.ourBidStrain && isMajorLetter(c.ourBidStrain) && points >= 12 && hcp <= 15 &&
        n <= 6 && longMinor && c.supportLen >= 4 && !passed && shortSuit && ourConvention("mySplinterF")) {
        chooseSplinterBid(c.decided, c.bidStrain);
        return;
    }
    // 4. Two over one in a long minor with a void and a four-card major.
    if (noInterference && n >= 6 && longMinor && !passed && fourMajor && g.combinedPoints >= 16 && hasVoid()) {
        c.bid(L);
        setOurTwoOverOne();
        return;
    }
    // 5. A four-card major at the one level.
    if (noInterference && !passed && fourMajor && (g.combinedPoints <= 18 || !shortSuit) &&
        (hcp <= 15 || n <= 4 || C <= L)) {
        c.bid(hearts >= 4 ? kHeartLetter : kSpadeLetter);
        if (c.bidStrain == c.ourBidStrain) raiseOurHighestSuitBid(c.bidStrain);
        return;
    }
    // 6. The forcing 1NT.
    if (forcingNt && hcp <= 12 && g.callLevel == '1' && isMajorLetter(c.ourBidStrain) && points >= 5 &&
        (points <= 11 || (points == 12 && n <= 4) ||
         (points == 12 && n == 5 && countNinesAndTens() == 0 &&
          !(c.ourBidStrain == kSpadeLetter && hearts == 5 && cardOf(kHeartLetter, 2) >= kTen))) &&
        !passed) {
        forcingNotrump(c);
        return;
    }
    // 7. Partner redoubled: the answer to the redouble.
    if (g.redoublerLetter == partnerLetter() && !ourConvention("myModernTkOutResponseF")) {
        partnerRedoubleResponse(c.bidStrain, c.decided, c.passRequested);
        return;
    }
    // 8. No strictly longest suit: nothing more to say here.
    if (c.longestIndex == 0) return;
    // 9. The forcing 1NT with shortness in partner's major.
    if ((c.supportLen == 1 || c.supportLen == 2) && hcp <= 12 && C > 'g' && C != kNotrumpLetter && !passed &&
        L < C && g.callLevel == '1' && forcingNt &&
        !(C == kSpadeLetter && n >= 5 && c.longestIndex == kHearts && cardOf(kHeartLetter, 2) >= kQueen &&
          !(points <= 10 || c.theirBidder != kUnset))) {
        // Partner's take-out double of their major is no major of partner's: the 1NT that
        // answers it is natural, neither forcing nor alerted.
        if (c.ourCallMark == kDoubledMark || c.ourCallMark == kRedoubledMark) {
            c.bid(kNotrumpLetter);
            return;
        }
        forcingNotrump(c);
        return;
    }
    // 10. A passed hand over their two clubs after partner's Drury position: nothing.
    if (L == kDiamondLetter && c.theirStrain == kClubLetter && g.callLevel == '2' && passed &&
        lhoIsPassedHand() && c.supportLen <= 2 && ourConvention("myDruryF")) {
        return;
    }
    // 11. A weak long suit is not shown.
    g.curSuit = c.longestIndex;
    if (suitHcp() < 2) return;
    c.bidStrain = L;
    // 12. Their own suit: a penalty double when it is theirs at game, else nothing.
    if (L == c.theirStrain || L == c.theirBidStrain) {
        if (c.theirBidStrain == g.callStrain && L == g.callStrain && hcp >= 16 && isGameContract() &&
            g.callLevel > c.theirBidLevel && isSeatLetter(g.callBidder) && g.callBidder != partnerLetter() &&
            g.callBidder != g.actingLetter && g.callBidder == c.theirBidder && hasDoubled() &&
            enoughTricksInContractSuit() && lengthCoversCallLevel()) {
            decideDouble(c.decided);
        }
        return;
    }
    const bool noFourMajor = spades < 4 && hearts < 4;
    // 13. The 2NT limit raise of partner's diamonds.
    if (L == kClubLetter && c.ourCallLevel == '1' && c.ourBidStrain == kDiamondLetter && noFourMajor &&
        c.supportLen >= 3 && points >= 9 && hcp <= 12 && forcingNt && g.callLevel == '1' &&
        c.bidStrain < C && !partnerIsPassedHand() && ourConvention("myLmtRF") && isBalanced() &&
        flatLongSuit(n)) {
        c.bid(kNotrumpLetter, '2');
        setJumpShift(kNotrumpLetter);
        raiseAlert(g.alertLimitR, kAlertLimitRaise);
        return;
    }
    // 14. 3NT over partner's diamonds with a flat opening hand.
    if ((g.levelAdvanced && c.ourBidStrain == kDiamondLetter && noFourMajor && g.callLevel == '1' &&
         c.bidStrain == kClubLetter && points >= 13 && hcp <= 15 && isBalanced() && flatLongSuit(n)) ||
        (c.bidStrain == kClubLetter && c.ourCallLevel == '1' && c.ourBidStrain == kDiamondLetter && noFourMajor &&
         c.supportLen <= 3 && g.callLevel == '1' && points >= 12 && c.theirStrain == kUnset && hcp <= 15 &&
         !partnerIsPassedHand() && isBalanced() && flatLongSuit(n) && stoppedSuitCount(false) >= 3)) {
        c.bid(kNotrumpLetter, '3');
        return;
    }
    // 15. A new suit below partner's.
    const bool lowLevels = c.ourCallLevel <= '2' && g.callLevel <= '2';
    if (lowLevels && C > c.bidStrain && !partnerIsPassedHand() && (hcp >= 12 || !forcingNt)) {
        // a. Over their bid the new suit stands.
        if (c.theirBidder != kUnset) {
            c.decided = 1;
            return;
        }
        // b. A passed hand's jump shift to clubs with a fit for partner's major.
        if (isMajorLetter(c.ourBidStrain) && c.bidStrain == kClubLetter && passed && rhoIsPassedHand() &&
            ourConvention("myDruryF")) {
            c.bid(kClubLetter, '3');
            setJumpShift(kClubLetter);
            return;
        }
        // c, e. Over partner's two-level minor, or a plain new suit: two over one.
        const bool overTwoMinor = isMinorLetter(c.ourBidStrain) && c.ourCallLevel != '1';
        // d. The Acol jump shift with a strong five-card suit.
        if (!overTwoMinor && hcp >= 16 && n >= 5 && c.bidStrain == L && ourConvention("myACOLF")) {
            c.bid(L, '3');
            setJumpShift(L);
            return;
        }
        if (!(ourConvention("myTwoStrongBidF") && c.ourCallLevel == '2')) setOurTwoOverOne();
        c.decided = 1;
        return;
    }
    // 16. Otherwise.
    if (c.theirStrain != kUnset) {
        // a. A good long suit over their three clubs.
        if (g.callStrain == kClubLetter && c.supportLen <= 2 && g.callLevel == '3' && c.bidStrain >= kDiamondLetter &&
            c.bidStrain != c.ourBidStrain && hcp >= 13 && workRank(c.longestIndex, 2) >= kTen) {
            c.decided = 1;
            g.bidDecidedFlag = 1;
            g.responseMeaningA = 1;
        }
        return;
    }
    // b.
    if (g.callLevel != '1') return;
    // c. A strong minor raise with shortness: the splinter.
    const bool diamondFit = c.ourBidStrain == kDiamondLetter && (c.supportLen >= 5 || lengthOf(kDiamondLetter) >= 4);
    if (ourConvention("myZelInvMinorR") && ourConvention("mySplinterF") &&
        (diamondFit || (c.ourBidStrain != kDiamondLetter && c.supportLen >= 5)) && longMinor &&
        g.combinedPoints >= 17 && c.bidStrain == c.ourBidStrain && shortSuit && noFourMajor) {
        chooseSplinterBid(c.decided, c.bidStrain);
        return;
    }
    // d. The inverted minor raise.
    if (ourConvention("myZelInvMinorR") &&
        ((c.ourBidStrain == kDiamondLetter && lengthOf(kDiamondLetter) >= 4 && c.bidStrain == kDiamondLetter) ||
         (c.supportLen >= 5 && longMinor && c.bidStrain == c.ourBidStrain) ||
         (c.longestIndex == kClubs && hcp >= 16 && notFour333() == 0 && c.bidStrain == c.ourBidStrain))) {
        raiseAlert(g.alertInvertMinorR, kAlertInvertedMinorRaise);
        raiseOurHighestSuitBid(c.bidStrain);
        c.decided = 1;
        return;
    }
    // e. One diamond over one club with an unbalanced hand.
    if (c.ourBidStrain == kClubLetter && c.bidStrain == kDiamondLetter && !isBalanced()) c.decided = 1;
}
