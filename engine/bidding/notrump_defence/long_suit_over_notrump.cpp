#include "engine/bidding/notrump_defence/long_suit_over_notrump.h"

#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The losers a bid at the level may carry: not vulnerable, vulnerable against not vulnerable,
// and both vulnerable.
bool losersWithin(std::int32_t notVulnerable, std::int32_t unfavourable, std::int32_t both) {
    const std::int32_t ltc = losingTrickCount();
    if (!ourSideVulnerable()) return ltc <= notVulnerable;
    return theirSideVulnerable() ? ltc <= both : ltc <= unfavourable;
}

// The losers a three-level pre-empt may carry.
bool preemptLosersWithin() {
    return losersWithin(13, 11, 12);
}

}  // namespace

void bidLongestSuitAtLevel(char level, Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const std::int32_t longest = longestSuit();
    g.newBidLevel = level;
    strain = longest == 0 ? kNoStrain : strainChar(longest);
    if (strain == kNoStrain) return;
    recordOurSeatMark();
    makeCall(strain);
    recordOurLastBid();
    decided = 1;
}

void preemptThreeInLongestSuit(Flag& decided, char& strain) {
    if (!preemptLosersWithin()) return;
    bidLongestSuitAtLevel('3', decided, strain);
}

char longSuitOvercallLevel(std::int32_t strength) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t longest = longestSuit();
    if (longest == 0) return kNoLevel;
    const std::int32_t length = longestSuitLength();
    const std::int32_t tricks = playingTricksLongSuit();
    // 1. Seven cards with two tricks, or eight with one: four of the suit.
    if (strength >= 10 && ((length == 7 && tricks >= 2) || (length >= 8 && tricks >= 1)) &&
        losersWithin(12, 9, 10)) {
        return '4';
    }
    // 2. Six cards with three tricks, seven with two, eight with one: the three-level pre-empt.
    if (((length == 6 && tricks >= 3) || (length == 7 && tricks >= 2) ||
         (length >= 8 && tricks >= 1)) &&
        strength >= 9 && preemptLosersWithin()) {
        return '3';
    }
    // 3. The simple overcall, where no conventional defence claims the two level.
    if (ourConvention("myBrozelF") || ourConvention("myAstroF") ||
        ourConvention("myCappellettiF") || ourConvention("myD_O_N_TF")) {
        return kNoLevel;
    }
    const bool byTricks =
        strength >= 8 && ((length == 5 && tricks >= 3 && workRank(longest, 3) != kNine) ||
                          (length == 6 && tricks >= 2) || (length == 7 && tricks >= 1));
    const bool strongAdvanced =
        g.levelAdvanced && length >= 5 && g.bidderPoints >= 16 && workRank(longest, 2) == kKing;
    if ((byTricks || strongAdvanced) && losersWithin(16, 14, 14)) return '2';
    return kNoLevel;
}

void longSuitOvercallOverNotrump(std::int32_t strength, Flag& decided, char& strain) {
    const char level = longSuitOvercallLevel(strength);
    // The two-level overcall is tried only while nothing is decided.
    if (level == kNoLevel || (level == '2' && decided)) return;
    if (level == '3') {
        preemptThreeInLongestSuit(decided, strain);
    } else {
        bidLongestSuitAtLevel(level, decided, strain);
    }
}
