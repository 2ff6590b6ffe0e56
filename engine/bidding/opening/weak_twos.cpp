// Weak two-bids, and a second chance for the weak 1NT with fewer than 14 points, including the
// 11-count with an honour doubleton.
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/two_bid_choices.h"
#include "engine/bidding/opening/first_call_state.h"
#include "engine/bidding/opening/notrump_range.h"
#include "engine/core/auction_position.h"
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

std::int32_t len(Suit suit) {
    return sharedGlobal().workSuitLengths[suit];
}

// Rule 1: the hand qualifies for a weak two.
bool weakTwoHand(const FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    if (!ourConvention("myTwoWeakBidF") || s.decided || s.longSuit == kClubs || hasVoid()) {
        return false;
    }
    // Under ACOL only with Benjamin twos, and two diamonds belongs to the Benjamin scheme.
    if (ourConvention("myACOLF") && (!ourConvention("myBenjF") || s.longSuit == kDiamonds)) {
        return false;
    }
    // Six cards, or a good five-card suit in third seat not vulnerable.
    const bool length = s.longLength == 6 || (s.longLength == 5 && longSuitCard(s, 3) >= kTen &&
                                              isThirdSeatAfterTwoPasses() && !s.weVulnerable);
    if (!length || twoSuiterBidSuit() != '0') return false;
    if (s.longSuit != kDiamonds && sixFourInMajors()) return false;
    if (!longSuitQualityForVulnerability() || hcp < 6) return false;
    const bool strength =
        (points <= 12 && s.losers <= 19) || (points == 13 && s.longLength == 6 && s.weVulnerable &&
                                             !theirSideVulnerable() && s.losers <= 19);
    return strength && !hasTwoOrMoreSingletons() && hcp <= 10 && !setBalancingFlag() &&
           aceCount() <= 1;
}

void bidOneNotrump(FirstCallState& s) {
    s.bid('1', kNotrumpLetter);
    setOurSideFlagC();
}

}  // namespace

void weakTwosAndWeakNotrump(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    // 1. The weak two; over an opponent's higher suit it does not stand.
    if (weakTwoHand(s)) {
        weakTwoOpeningRule(s.decided, s.bidStrain);
        // A level is never 'b', so the first test always holds and the strains alone withdraw
        // the weak two. Read as "they have bid" it would change nothing: with no bid of theirs
        // their strain is ' ' or 'b', below every suit, and the weak two stands.
        if (s.theirBidLevel != kNoStrain && s.bidStrain != kNoStrain &&
            s.bidStrain <= s.theirBidStrain) {
            s.decided = 0;
        }
    }
    // 2. The weak notrump, second chance: no opposing bid, and honour tricks or third seat.
    const std::int32_t hcp = g.bidderHcp;
    const bool thirdSeat = isThirdSeatAfterTwoPasses();
    const std::int32_t honourTricks = g.bidderExtraPoints;
    if (s.theirBidder != kUnset ||
        !((honourTricks >= 2 && !thirdSeat) || (thirdSeat && !s.weVulnerable))) {
        return;
    }
    const bool weakRange = ourConvention("myT12_14");
    const bool noMajor = len(kSpades) <= 4 && len(kHearts) <= 4;
    // 2.1 12-14 HCP in a notrump shape.
    if (weakRange && !s.decided && !g.keepContractMark && hcp >= 12 && hcp <= 14 && noMajor &&
        (notFive332() == 0 || notFour333() == 0 || weakNotrumpShapeCheck() ||
         weakNotrumpSuitCheck()) &&
        !setBalancingFlag()) {
        bidOneNotrump(s);
        return;
    }
    // 2.2 An 11-count 5-3-3-2 with a weak long suit and an honour doubleton.
    if (honourTricks >= 2 && !thirdSeat && weakRange && !s.decided && !g.keepContractMark &&
        hcp == 11 && notFive332() == 0 && noMajor && longSuitCard(s, 1) <= kTen &&
        !setBalancingFlag() && cardOf(doubletonSuitChar(), 2) >= kQueen) {
        bidOneNotrump(s);
    }
}
