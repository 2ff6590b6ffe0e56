#include "engine/bidding/competitive_support/notrump_third_call_strain.h"

#include <cstdint>

#include "engine/bidding/competitive_support/stage_small_tests.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"

namespace {

// The bottom of our 1NT opening range.
bool bottomOfOurRange() {
    const AGlobal& g = sharedGlobal();
    return (g.bidderHcp == 12 && ourConvention("myT12_14")) ||
           (g.bidderHcp == 15 && ourConvention("myT15_17")) ||
           (g.bidderHcp == 16 && ourConvention("myT16_18"));
}

class StrainChoice {
public:
    StrainChoice() : savedSuit_(sharedGlobal().curSuit) {}

    // The strain becomes our highest suit named.
    char keep(char strain) {
        if (isSuitLetter(strain)) {
            raiseOurHighestSuitBid(kNoStrain);
            raiseOurHighestSuitBid(strain);
        }
        return answer(strain);
    }
    // The strain, our highest suit untouched.
    char answer(char strain) {
        sharedGlobal().curSuit = savedSuit_;
        return strain;
    }

private:
    std::int32_t savedSuit_;
};

}  // namespace

char notrumpThirdCallStrain() {
    AGlobal& g = sharedGlobal();
    StrainChoice choice;
    const std::int32_t recorded = recordedStrainLength();
    const char recordedSuit = ourSavedCallD(kCallStrain);
    const char ourLast = ourLastCall(kCallStrain);
    std::int32_t lastLength = -1;
    selectOurLastCallSuit(lastLength);
    const bool noShortness = !hasVoid() && !hasSingleton();
    // 1. Our recorded major (or notrump) over our minor or pass, with as many cards.
    if ((recordedSuit == kHeartLetter || recordedSuit == kSpadeLetter ||
         recordedSuit == kNotrumpLetter) &&
        recorded + 1 >= lastLength && ourLast <= kDiamondLetter) {
        raiseOurHighestSuitBid(recordedSuit);
        return choice.keep(recordedSuit);
    }
    // 2. Our recorded suit with length, or a good major holding.
    if ((recorded >= 4 ||
         (recordedSuit >= kHeartLetter &&
          (recorded >= 3 || (recorded == lastLength && lastLength <= 2)) &&
          cardOf(recordedSuit, 1) >= kJack)) &&
        ((ourLast <= kDiamondLetter && lastLength <= 4) || lastLength <= recorded)) {
        return choice.keep(recordedSuit);
    }
    if (ourLast != kNotrumpLetter) {
        // 4. Our recorded suit under the weak notrump.
        if (ourHighestSuitBid() == kNoStrain && g.callLevel == '3' && ourLast != recordedSuit &&
            recorded >= lastLength && noShortness && ourConvention("myT12_14")) {
            return choice.keep(recordedSuit);
        }
        // 5. Notrump with the other major and minor stopped.
        if (ourHighestSuitBid() != ourLast && g.callLevel == '3' && ourLast <= kDiamondLetter &&
            lastLength <= 4 && recorded <= 2 && noShortness && stopsOtherMajorAndMinor()) {
            return choice.answer(kNotrumpLetter);
        }
        // 6. A cue bid agreeing our last suit. The cue bid is looked for only once the hand
        // qualifies: looking marks the aces it finds as shown.
        if (ourHighestSuitBid() != ourLast && lastLength >= 4 && recorded <= 2 &&
            aceCount() >= 1) {
            const char cue = chooseCueBid();
            const char unbid = unbidSuitFiveOrGoodFour();
            const char twoSuiterTop = equalTwoSuiterTopSuit();
            if (cue != '0' && ((twoSuiterTop != '0' && twoSuiterTop != cue) ||
                               (notFour432() == 0 && unbid != kNoStrain && unbid == cue))) {
                raiseOurHighestSuitBid(kNoStrain);
                raiseOurHighestSuitBid(ourLast);
                setSideCueBidMade();
                clearOurSideFlagC();
                if (workRank(g.curSuit, 1) == kAce) clearSuitControlFlag(ourLast);
                return cue;
            }
        }
    }
    // 7. Game in our recorded three-card major at the bottom of our range.
    if (recordedSuit >= kHeartLetter && recorded == 3 && g.callLevel == '3' &&
        ourLast < recordedSuit && ourLastCall(kCallLevel) != '3' && bottomOfOurRange()) {
        g.newBidLevel = '4';
        setOurJumpBid();
        return choice.keep(recordedSuit);
    }
    // 8. Notrump over our minor at the three level or below.
    if (g.callLevel <= '3' && ourLast <= kDiamondLetter && lastLength <= 4) {
        return choice.answer(kNotrumpLetter);
    }
    // 9. Our recorded major with support values for the range.
    if (recorded < lastLength && recordedSuit >= kHeartLetter && recorded >= 3 &&
        ourLast <= 'g' && lastLength <= 5 &&
        ((ourConvention("myT16_18") && g.combinedPoints >= 18) ||
         (ourConvention("myT15_17") && g.combinedPoints >= 17) ||
         (g.combinedPoints >= 14 && ourConvention("myT12_14")))) {
        return choice.keep(recordedSuit);
    }
    // 10. Our last suit when it is longer.
    if (recorded < lastLength) {
        if (lastLength >= 4 && ourLast >= kHeartLetter) return choice.keep(ourLast);
        if (ourLast <= 'g' && lastLength >= 5 &&
            ((ourConvention("myT16_18") && g.bidderPoints >= 17) ||
             (ourConvention("myT15_17") && g.bidderHcp >= 16) ||
             (g.bidderHcp >= 13 && ourConvention("myT12_14")))) {
            return choice.keep(ourLast);
        }
    }
    // 11. Notrump up to the three level, else no bid.
    return choice.answer(g.callLevel <= '3' ? kNotrumpLetter : kNoStrain);
}
