#include "engine/bidding/competitive_overcall/two_suited_overcall.h"

#include <cstdint>

#include "engine/bidding/competitive_overcall/overcall_calls.h"
#include "engine/bidding/competitive_overcall/overcall_hand_tests.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

struct TwoSuiter {
    std::int32_t theirIndex = 0;
    char theirBidStrain = kUnset;
    char theirSavedStrain = kUnset;
    char twoSuiterSuit = '0';
    char equalTwoSuitTop = '0';
    bool weVulnerable = false;
    std::int32_t points = 0;
    std::int32_t extra = 0;
    bool notMiddle = false;
    bool tens = false;
};

// Eight points and the notrump defence allows the call.
bool eightWithNotrumpTest(const TwoSuiter& t) { return t.points >= 8 && michaelsOrNtDefence(1); }

// Not vulnerable the call needs only `pair`; vulnerable also eight points with the notrump
// test, or a hearts two-suiter with six points.
bool minorPairCall(const TwoSuiter& t, bool pair) {
    if (!t.weVulnerable) return pair;
    return pair && (eightWithNotrumpTest(t) || (t.twoSuiterSuit == kHeartLetter && t.points > 5));
}

// Both suits with the ten second not vulnerable, or eight points with the notrump test.
bool tensOrNotrumpTest(const TwoSuiter& t) {
    return (!t.weVulnerable && t.tens) || eightWithNotrumpTest(t);
}

// Over their minor at the Advanced level with the cue bid for the two higher suits: the
// notrump shows the pairs with the other minor; `applies` clear when no pair fits.
bool overTheirMinor(const TwoSuiter& t, bool& applies) {
    const std::int32_t clubs = lengthOf(kClubLetter);
    const std::int32_t diamonds = lengthOf(kDiamondLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    applies = true;
    // 1. The other minor with hearts.
    if ((t.theirIndex == kDiamonds && clubs >= 5 && t.theirSavedStrain != kClubLetter) ||
        (t.theirIndex == kClubs && diamonds >= 5 && t.theirSavedStrain != kDiamondLetter)) {
        const bool m = t.equalTwoSuitTop == kHeartLetter
                           ? (t.tens || t.twoSuiterSuit == kHeartLetter)
                           : t.twoSuiterSuit == kHeartLetter;
        return minorPairCall(t, m);
    }
    // 2. Their clubs: diamonds and hearts.
    if (t.theirIndex == kClubs && diamonds >= 5 && hearts >= 5) {
        const bool o = t.equalTwoSuitTop == kHeartLetter
                           ? (t.twoSuiterSuit == kHeartLetter ||
                              t.twoSuiterSuit == kDiamondLetter || t.tens)
                           : (t.twoSuiterSuit == kDiamondLetter ||
                              t.twoSuiterSuit == kHeartLetter);
        return minorPairCall(t, o);
    }
    // 3. Their diamonds: clubs and hearts.
    if (t.theirIndex == kDiamonds && clubs >= 5 && hearts >= 5) {
        const bool o = t.equalTwoSuitTop == kHeartLetter
                           ? (t.twoSuiterSuit == kHeartLetter ||
                              t.twoSuiterSuit == kClubLetter || t.tens)
                           : (t.twoSuiterSuit == kClubLetter ||
                              t.twoSuiterSuit == kHeartLetter);
        return minorPairCall(t, o);
    }
    applies = false;
    return false;
}

// Both minors over their major or notrump at the Advanced level, weak or strong: answers
// whether to bid; a hand that fails goes on to the plain minor tests.
bool minorsOverTheirMajor(const TwoSuiter& t) {
    const std::int32_t clubs = lengthOf(kClubLetter);
    const std::int32_t diamonds = lengthOf(kDiamondLetter);
    const bool finalTest =
        (t.points > 5 && diamonds >= 6 && clubs >= 6) ||
        (t.equalTwoSuitTop == kDiamondLetter && diamonds < 6 && tensOrNotrumpTest(t)) ||
        (t.points >= 6 && t.twoSuiterSuit == kDiamondLetter && clubs >= 5);
    // The final test: strong, unequal, or both suits with the ten second.
    return finalTest && (t.points > 17 || t.equalTwoSuitTop == '0' || t.tens);
}

}  // namespace

void twoSuitedOvercall(Flag& decided) {
    const AGlobal& g = sharedGlobal();
    TwoSuiter t;
    t.theirIndex = theirLastBidStrainIndex();
    t.theirBidStrain = theirLastBid(kCallStrain);
    t.theirSavedStrain = theirSavedCallA(kCallStrain);
    t.twoSuiterSuit = twoSuiterBidSuit();
    t.equalTwoSuitTop = equalTwoSuiterTopSuit();
    t.weVulnerable = ourSideVulnerable();
    t.points = g.bidderPoints;
    t.extra = g.bidderExtraPoints;
    t.notMiddle = t.points < 13 || t.points > 17;
    t.tens = twoSuitsWithTens();
    const std::int32_t clubs = lengthOf(kClubLetter);
    const std::int32_t diamonds = lengthOf(kDiamondLetter);

    auto bid = [&decided] {
        unusualNotrumpBid();
        decided = 1;
    };

    // 1. Over their minor at the Advanced level, the notrump shows the other pairs.
    if (g.levelAdvanced && (t.theirIndex == kClubs || t.theirIndex == kDiamonds) && t.notMiddle &&
        t.points > 5 && ourConvention("myMichaels2HigherF")) {
        bool applies = false;
        const bool call = overTheirMinor(t, applies);
        if (applies) {
            if (call) bid();
            return;
        }
    }
    // 2. Both minors over their major or notrump at the Advanced level, weak or strong.
    if (g.levelAdvanced && t.theirIndex <= kHearts &&
        (t.points >= 18 || (t.extra == 0 && t.points <= 12)) && minorsOverTheirMajor(t)) {
        bid();
        return;
    }
    // 3. Clubs with diamonds.
    if (t.theirIndex <= kHearts && t.points > 5 && (t.extra < 5 || t.notMiddle) &&
        diamonds >= 5 && t.twoSuiterSuit == kClubLetter && tensOrNotrumpTest(t)) {
        bid();
        return;
    }
    // 4. Equal minors.
    if (t.theirIndex <= kHearts && t.points > 5 && (t.extra < 4 || t.notMiddle) && clubs >= 5 &&
        diamonds >= 5 && t.equalTwoSuitTop == kDiamondLetter && tensOrNotrumpTest(t)) {
        bid();
        return;
    }
    // 5. Hearts and clubs over their vulnerable diamonds, not vulnerable ourselves.
    if (!t.weVulnerable && ourConvention("myMichaelsCueBF") && t.theirIndex == kDiamonds &&
        theirSideVulnerable() && (t.extra < 4 || t.notMiddle) && t.points > 5 &&
        lengthOf(kHeartLetter) >= 5 && clubs >= 5 && (t.tens || eightWithNotrumpTest(t))) {
        bid();
        return;
    }
    // 6. Long hearts with a weak hand at the one level, when the unbid suit is diamonds.
    if (t.twoSuiterSuit == kHeartLetter && longestSuitLength() >= 7 && t.points >= 8 &&
        g.bidderHcp <= 12 && g.callLevel == '1' && t.extra <= 3 && !isPassedHand() &&
        t.theirBidStrain != kHeartLetter) {
        if (theirSavedCallA(kCallLetter) != kUnset || chooseUnbidSuit() != kDiamondLetter) return;
        if (michaelsOrNtDefence(0) && !ourConvention("myMichaels2HigherF")) bid();
        return;
    }
    // 7. Otherwise no call.
}
