#include "engine/bidding/opening/fallback_choice.h"

#include <array>

#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/opening/notrump_range.h"
#include "engine/bidding/opening/one_suit_opening.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/seats.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

std::int32_t len(Suit suit) {
    return sharedGlobal().workSuitLengths[suit];
}

// The rule of twenty-two passes: above 21, or 21 at favourable vulnerability.
bool ruleOfTwentyTwo() {
    const std::int32_t count = adjustedLengthPointsCount();
    return count > 21 || (count == 21 && !ourSideVulnerable() && theirSideVulnerable());
}

// The hand is strong enough for the fallback to name a suit.
bool fallbackStrengthGate() {
    const AGlobal& g = sharedGlobal();
    const bool acol = ourConvention("myACOLF");
    if (g.levelAdvanced && !acol) {
        const bool weakAndPlain = losingTrickCount() >= 16 && g.bidderHcp <= 12 &&
                                  !kingsAndAcesCheck() && chooseUnbidSuit() == kNoStrain;
        if (!weakAndPlain && ruleOfTwentyTwo()) return true;
    }
    if ((g.levelIntermediate || (acol && !g.levelIntermediate)) && lengthPointsCount() > 19) {
        return true;
    }
    return g.levelBasic && g.bidderExtraPoints >= 2 && g.bidderPoints >= 13;
}

}  // namespace

void firstCallFallbackChoice(char& strain, Flag& decided, Flag& shapeFlag) {
    AGlobal& g = sharedGlobal();
    // 1.
    shapeFlag = 0;
    // 2. A six-card suit without side controls: the long-suit overcall or pre-empt.
    const bool sixCardSuit =
        len(kSpades) >= 6 || len(kHearts) >= 6 || len(kClubs) >= 6 || len(kDiamonds) >= 6;
    const std::int32_t points = g.bidderPoints;
    if (!hasTwoSideSuitControls() && sixCardSuit && points >= 4 &&
        (points < 16 || (len(kSpades) >= 6 && points <= 18) ||
         (len(kSpades) <= 5 && len(kHearts) >= 6 && points <= 18))) {
        chooseOvercall(0, strain, decided, shapeFlag);
    }
    // 3. Nothing more without honour tricks, nor after a notrump call.
    if (decided || g.bidderExtraPoints < 2 || g.callStrain == kNotrumpLetter) return;
    // 4. The strength gate.
    if (!fallbackStrengthGate()) return;
    // 5. A weak ACOL hand without controls or a suit to show.
    if (losingTrickCount() >= 15 && g.bidderHcp <= 11 && ourConvention("myACOLF") &&
        !kingsAndAcesCheck() && chooseUnbidSuit() == kNoStrain) {
        return;
    }
    // 6. A weak hand whose better suit ranks above its long suit.
    const char sideSuit = unbidSuitFiveOrGoodFourExcept();
    const std::int32_t longest = longestSuit();
    if (losingTrickCount() >= 13 && g.bidderHcp <= 11 && !kingsAndAcesCheck() &&
        sideSuit != kNoStrain && longest != 0 && sideSuit > strainChar(longest)) {
        return;
    }
    // 7.
    fallbackSuitChoice(strain, decided, shapeFlag);
}

void fallbackSuitChoice(char& strain, Flag& decided, Flag& shapeFlag) {
    AGlobal& g = sharedGlobal();
    // 1. The first six-card suit.
    constexpr std::array<Suit, 4> kOrder{kSpades, kHearts, kDiamonds, kClubs};
    bool chosen = false;
    for (const Suit suit : kOrder) {
        if (len(suit) >= 6) {
            strain = strainChar(suit);
            decided = 1;
            chosen = true;
            break;
        }
    }
    g.curSuit = kClubs;
    if (chosen) {
        // 2. Low enough to bid it at the one level, and not their suit.
        if (g.callLevel <= '2' && strain != theirLastBid(kCallStrain)) {
            g.newBidLevel = '1';
            shapeFlag = 1;
        }
    } else if (!ourConvention("myACOLF")) {
        // 3. No six-card suit: the better minor.
        minorOpeningChoice(strain, decided);
    }
    // 4. A weak seven-card suit ranking below the two-suiter's first suit: no bid here.
    const char twoSuiterFirst = twoSuiterBidSuit();
    if (g.bidderExtraPoints >= 2 && longestSuitLength() >= 7 && chooseUnbidSuit() == kNoStrain &&
        twoSuiterFirst != '0' && strainChar(longestSuit()) < twoSuiterFirst && g.bidderHcp <= 8) {
        decided = 0;
        strain = kNoStrain;
        return;
    }
    // 5.
    if (!decided) strain = kNoStrain;
}

void minorOpeningChoice(char& strain, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // 1. Only below the three level, over no notrump call, without a five-card major.
    if (g.callLevel <= '2' && g.callStrain <= kSpadeLetter && len(kSpades) < 5 &&
        len(kHearts) < 5) {
        const std::int32_t clubs = len(kClubs);
        const std::int32_t diamonds = len(kDiamonds);
        const char twoSuiterTop = equalTwoSuiterTopSuit();
        if (clubs == 4 && diamonds == 4) {
            strain = kDiamondLetter;
        } else if (twoSuiterTop != '0') {
            strain = twoSuiterTop;
        } else if (clubs == 3 && diamonds == 3) {
            // Weak diamonds or good clubs: one club.
            strain = (workRank(kDiamonds, 3) < kTen || workRank(kClubs, 1) >= kQueen)
                         ? kClubLetter
                         : kDiamondLetter;
        } else if (losingTrickCount() < 14 ||
                   (g.bidderHcp > 12 && !setBalancingFlag() && !isThirdSeatAfterTwoPasses())) {
            if (clubs >= 3 && diamonds < clubs) {
                strain = kClubLetter;
            } else if (diamonds >= 3) {
                strain = kDiamondLetter;
            } else if (clubs >= 3) {
                strain = kClubLetter;
            }
        }
        g.newBidLevel = '1';
    }
    // 2. The choice must not be the opponents' suit.
    acceptOpeningSuit(strain, decided);
}
