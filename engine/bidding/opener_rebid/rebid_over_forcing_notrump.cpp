#include "engine/bidding/opener_rebid/rebid_over_forcing_notrump.h"

#include <cstdint>

#include "engine/bidding/opener_rebid/new_suit_rebid_rules.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

struct Rebid {
    Flag& decided;
    char& chosenStrain;
    std::int32_t longLength = 0;
    std::int32_t suitStrength = 0;
    bool weVulnerable = false;
    std::int32_t losers = 0;
    std::int32_t longSuit = 0;
    char ourBidStrain = kUnset;
    bool sixPlus = false;

    char longLetter() const { return longestSuitLetter(longSuit); }
    bool longSuitHeadedByAceKingQueen() const {
        return cardOf(longLetter(), 1) == kAce && cardOf(longLetter(), 2) == kKing &&
               cardOf(longLetter(), 3) == kQueen;
    }
    void choose(char level, char strain) {
        sharedGlobal().newBidLevel = level;
        chosenStrain = strain;
        decided = 1;
    }
    void chooseLevel(char level) {
        sharedGlobal().newBidLevel = level;
        decided = 1;
    }
};

enum class Next { Return, Default, NewSuitJump, Adjust };

// A new suit with a jump forces to game.
void jumpInNewSuit(const Rebid& r) {
    sharedGlobal().newBidLevel = '3';
    setJumpShift(r.chosenStrain);
    setOurSideGameForcing(1);
    setOurSideFlagB();
}

// Step 4.5: the level of the long suit by strength.
void levelByStrength(Rebid& r) {
    const AGlobal& g = sharedGlobal();
    const bool major = isMajorLetter(r.longLetter());
    const bool oneLevel = g.callLevel == '1';
    const std::int32_t tricks = playingTricksLongSuit() + r.longLength;
    bool tryGameValues = false;  // 4.5.2
    bool tryCombined = false;    // 4.5.3
    if (g.bidderHcp < 15 || (g.bidderPoints >= 20 && g.bidderHcp < 22)) {
        // 4.5.1. A jump with a good major and a shapely hand.
        const bool shape = (hasVoid() && hasSingleton()) || hasTwoVoids() ||
                           hasTwoOrMoreSingletons();
        if (oneLevel && major && cardOf(r.longLetter(), 2) == kQueen &&
            cardOf(r.longLetter(), 3) >= kTen && r.losers < 9 && shape) {
            setOurJumpBid();
            r.chooseLevel('3');
            return;
        }
        tryGameValues = g.bidderHcp >= 12;
        tryCombined = !tryGameValues;
    } else if (g.bidderHcp >= 22 && g.bidderPoints >= 20) {
        tryGameValues = true;
    } else {
        // 4.5.4. Opening values up to 19 points: the jump.
        setOurJumpBid();
        r.chooseLevel('3');
        return;
    }
    if (tryGameValues) {
        // 4.5.2. A minimum stays low; a long major with tricks goes to game.
        if (g.bidderPoints < 16) {
            r.chooseLevel('1');
            return;
        }
        if (g.bidderHcp >= 12 && g.bidderHcp <= 15 && r.longLength >= 8 && major && tricks >= 11) {
            r.chooseLevel('4');
            return;
        }
        tryCombined = true;
    }
    // 4.5.3. Game in a major on combined strength.
    if (tryCombined && g.combinedPoints >= 20 && oneLevel && major && tricks >= 10) {
        r.chooseLevel('4');
    }
}

// Step 4: six cards or more in the long suit.
Next sixCardRebid(Rebid& r) {
    const AGlobal& g = sharedGlobal();
    const bool akq = r.longSuitHeadedByAceKingQueen();
    // 4.1. A six-card suit headed by A-K-Q: a jump, or notrump with a minor.
    if (r.longLength == 6 && g.bidderPoints >= 16 && g.bidderHcp < 20 && akq) {
        if (isMinorLetter(r.longLetter())) {
            r.choose('3', kNotrumpLetter);
        } else if (cardOf(r.longLetter(), 5) == kTen) {
            r.choose('4', r.ourBidStrain);
        } else {
            setOurJumpBid();
            r.choose('3', r.ourBidStrain);
        }
        return Next::Return;
    }
    // 4.2. 3NT with the solid suit and the unbid suit stopped, at the Advanced level.
    if (g.levelAdvanced && akq && firstUnbidSuitStopped() && !hasVoid()) {
        setOurJumpBid();
        r.choose('3', kNotrumpLetter);
        return Next::Return;
    }
    // 4.3. Game with a self-sufficient suit; else hearts beside spades.
    const bool selfSufficient =
        (r.losers == 16 && akq) ||
        (r.longLength == 7 && r.losers < 18 &&
         ((r.suitStrength >= 7 && !r.weVulnerable) || (r.suitStrength >= 8 && r.weVulnerable)));
    if (selfSufficient) {
        r.chooseLevel('4');
    } else if (g.bidderHcp >= 15 && g.bidderPoints < 20 && r.ourBidStrain == kSpadeLetter &&
               lengthOf(kHeartLetter) >= 4) {
        r.choose('1', kHeartLetter);
        return Next::Return;
    }
    // 4.4. Exactly six cards: a lower side suit with values, or the suit at the cheapest level.
    bool byStrength = selfSufficient || r.longLength != 6;
    if (!selfSufficient && r.longLength == 6) {
        if (g.bidderHcp >= 16 || countNinesAndTens() != 0) {
            const char side = firstSideSuitWithHonour();
            if (theirLastBid(kCallLetter) == kUnset && isSuitLetter(side) &&
                side < r.ourBidStrain) {
                r.chosenStrain = side;
                r.decided = 1;
                if (g.combinedPoints >= 19) jumpInNewSuit(r);
                return Next::Return;
            }
            byStrength = true;
        } else {
            r.chooseLevel('1');
        }
    }
    // 4.5. The level by strength.
    if (byStrength) levelByStrength(r);
    // 4.6. The long suit.
    r.chosenStrain = r.longLetter();
    r.sixPlus = true;
    return r.decided ? Next::Adjust : Next::Default;
}

// Step 5.6: a minor, or the major again with a long suit.
void minorRebid(Rebid& r) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t clubs = lengthOf(kClubLetter);
    const std::int32_t diamonds = lengthOf(kDiamondLetter);
    if (r.ourBidStrain == kHeartLetter && lengthOf(kSpadeLetter) >= 4 && clubs <= 2 &&
        diamonds <= 2) {
        r.chosenStrain = kClubLetter;
        return;
    }
    if (r.ourBidStrain == kSpadeLetter && lengthOf(kHeartLetter) >= 4) {
        r.chosenStrain = kHeartLetter;
        return;
    }
    if (r.ourBidStrain == kSpadeLetter && lengthOf(kHeartLetter) >= 3 && diamonds >= 3) {
        r.chosenStrain = kDiamondLetter;
        return;
    }
    if (equalTwoSuiterTopSuit() == kSpadeLetter && clubs >= 5) {
        r.chosenStrain = kClubLetter;
        return;
    }
    if (diamonds > clubs) {
        r.chosenStrain = kDiamondLetter;
        return;
    }
    if (r.sixPlus && g.bidderHcp >= 19 && firstSideSuitWithHonour() == kNoStrain) {
        r.chosenStrain = diamonds > clubs ? kDiamondLetter : kClubLetter;
        return;
    }
    if (r.sixPlus && g.bidderHcp >= 16) {
        if (isMajorLetter(r.longLetter())) {
            setOurJumpBid();
            r.choose('3', r.ourBidStrain);
        } else {
            r.choose('3', kNotrumpLetter);
        }
        return;
    }
    r.chosenStrain = kClubLetter;
}

// Step 5: the default rebid at the cheapest level.
Next defaultRebid(Rebid& r) {
    const AGlobal& g = sharedGlobal();
    r.chooseLevel('1');
    const char side = firstSideSuitWithHonour();
    const bool noShortness = !hasVoid() && !hasSingleton();
    // 5.1. A minor side suit with game values: a jump.
    if ((g.bidderHcp == 18 || g.bidderHcp == 19) && isFiveFour() && noShortness &&
        isMinorLetter(side) && g.combinedPoints >= 22) {
        r.chosenStrain = side;
        return Next::NewSuitJump;
    }
    // 5.2. 3NT with a good six-card suit over 1NT.
    if (g.callLevel == '1' && g.callStrain == kNotrumpLetter && r.longLength == 6 &&
        g.bidderHcp >= 16 && g.bidderHcp <= 18 &&
        (cardOf(r.longLetter(), 4) == kJack ||
         (g.bidderHcp >= 17 && r.longSuitHeadedByAceKingQueen())) &&
        side == kNoStrain && noShortness) {
        setOurJumpBid();
        r.choose('3', kNotrumpLetter);
        return Next::Adjust;
    }
    // 5.3. Notrump with 18 or 19 and a balanced or quiet five-four hand.
    if ((g.bidderHcp == 18 || g.bidderHcp == 19) &&
        (isBalanced() || (isFiveFour() && noShortness && partnerIsPassedHand() &&
                          side < kHeartLetter))) {
        r.chosenStrain = kNotrumpLetter;
        return Next::Adjust;
    }
    // 5.4. A suit with the ten by two-suited strength.
    const char withTen = firstOtherSuitWithTen();
    if (g.bidderHcp >= 15 && g.combinedPoints >= 19 && isSuitLetter(withTen) &&
        (twoSuiterBidSuit() != '0' || (equalTwoSuiterTopSuit() != '0' && hasVoid()))) {
        r.chosenStrain = withTen;
        return Next::NewSuitJump;
    }
    // 5.5. A side suit with 19 points.
    if (g.bidderHcp >= 19 && isSuitLetter(side)) {
        r.chosenStrain = side;
        return Next::NewSuitJump;
    }
    // 5.6. A minor.
    minorRebid(r);
    return Next::Adjust;
}

// Step 7: back to our major with shortness, or a jump in a lower suit with 19 points.
void finalAdjustments(Rebid& r) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel != '1') return;
    if (g.bidderPoints < 19 && r.chosenStrain != r.ourBidStrain && r.chosenStrain > kNoStrain &&
        r.sixPlus && cardOf(r.longLetter(), 2) >= kTen && (hasVoid() || hasSingleton()) &&
        cardOf(r.chosenStrain, 4) == kNoCard) {
        r.choose('1', r.ourBidStrain);
    }
    if (g.bidderPoints >= 19 && r.chosenStrain < r.ourBidStrain) jumpInNewSuit(r);
}

}  // namespace

void rebidOverForcingNotrump(Flag& decided, char& chosenStrain) {
    const AGlobal& g = sharedGlobal();
    Rebid r{decided, chosenStrain};
    r.longLength = longestSuitLength();
    r.suitStrength = longSuitStrength(true);
    r.weVulnerable = ourSideVulnerable();
    r.losers = losingTrickCount();
    r.longSuit = longestSuit();
    r.ourBidStrain = ourLastBidCopy()[kCallStrain];
    clearOurSideFlagB();

    Next next = Next::Default;
    if (isBalanced() && (g.bidderHcp == 18 || g.bidderPoints == 19)) {
        // 1. A balanced 18: notrump.
        r.choose('1', kNotrumpLetter);
        next = Next::Adjust;
    } else if (r.longLength == 6 && g.bidderHcp >= 19 && g.bidderHcp <= 21 &&
               isMajorLetter(r.longLetter()) && r.longSuitHeadedByAceKingQueen() &&
               firstSideSuitWithHonour() == kNoStrain &&
               (r.losers < 9 || cardOf(r.longLetter(), 6) >= kEight)) {
        // 2. A solid six-card major: game.
        r.choose('4', r.ourBidStrain);
        next = Next::Adjust;
    } else if (r.longSuit == kHearts && r.longLength <= 5 && g.bidderPoints <= 16) {
        // 3. Five hearts and a minimum: the default rebid.
        r.sixPlus = false;
    } else {
        // 3. Long hearts with values: a four-card spade suit beside them, shown by the new-suit
        // rules.
        const bool heartValues =
            g.bidderPoints >= 17 ||
            (r.longLength >= 6 && ((r.losers <= 10 && g.bidderPoints >= 13) ||
                                   (r.losers <= 8 && g.bidderPoints >= 12)));
        if (r.longSuit == kHearts && heartValues) {
            Flag found = 0;
            spadeSuitPreferenceRule(found, decided, chosenStrain);
        }
        // 4. Six or more cards; a suit already chosen goes to the final adjustments.
        r.sixPlus = r.longLength >= 6;
        if (decided) {
            next = Next::Adjust;
        } else if (r.sixPlus) {
            next = sixCardRebid(r);
        }
    }
    if (next == Next::Return) return;
    if (next == Next::Default) next = defaultRebid(r);
    if (next == Next::NewSuitJump) jumpInNewSuit(r);
    finalAdjustments(r);
}
