#include "engine/bidding/opening/one_suit_opening.h"

#include "engine/bidding/opening/fallback_choice.h"
#include "engine/bidding/opening/notrump_range.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/side_suit_tests.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

std::int32_t len(Suit suit) {
    return sharedGlobal().workSuitLengths[suit];
}

// Opens one of `suit`, when the opponents have not just bid it.
void choose(char suit, char& strain, Flag& decided) {
    sharedGlobal().newBidLevel = '1';
    strain = suit;
    acceptOpeningSuit(suit, decided);
}

bool strongOrFitting() {
    const AGlobal& g = sharedGlobal();
    return g.bidderPoints > 15 || g.combinedPoints >= 19;
}

// The suit choice of the first four rules: each may replace the one before.
void chooseStrongShapes(char& strain, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const std::int32_t longest = longestSuit();
    // 1. Hearts beside a longer minor with a minimum: open the major.
    const bool heartsFirst =
        (longest == kClubs || longest == kDiamonds) && len(kHearts) >= 5 && g.bidderPoints <= 15 &&
        g.callBidder == kUnset && countNinesAndTens() == 0 &&
        (!hasVoid() || workRank(longest, 2) < kQueen || g.combinedPoints <= 15);
    if (heartsFirst) {
        g.newBidLevel = '1';
        strain = kHeartLetter;
        decided = 1;
    }
    // 2. A strong two-suiter opens the suit it bids first.
    if (!heartsFirst && strongOrFitting() && twoSuiterBidSuit() != '0') {
        choose(twoSuiterBidSuit(), strain, decided);
    }
    // 3. A strong 4-4-4-1 at the Basic level opens a minor.
    if (g.levelBasic && strongOrFitting() && notFour441() == 0) {
        const char minor =
            len(kClubs) == 4 ? kClubLetter : (len(kDiamonds) == 4 ? kDiamondLetter : strain);
        choose(minor, strain, decided);
    }
    // 4. A suit of seven or more is opened whatever came before.
    if (longestSuitLength() > 6) choose(strainChar(longestSuit()), strain, decided);
}

// Rules 5 to 20: the five-card suits and their partners.
void chooseByLengths(char& strain, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t longest = longestSuit();
    const char twoSuiterTop = equalTwoSuiterTopSuit();
    const char twoSuiterFirst = twoSuiterBidSuit();
    const Rank longTop = workRank(longest, 1);

    // 5. A minimum 5-5 in spades and clubs opens clubs at the Basic level or under ACOL.
    if (!decided && hcp >= 11 && hcp <= 14 && len(kSpades) == 5 && len(kClubs) == 5 &&
        (g.levelBasic || ourConvention("myACOLF"))) {
        choose(kClubLetter, strain, decided);
    }
    // 6. A strong equal two-suiter with a weak top suit opens a good side suit.
    if (!decided && g.callBidder == kUnset && losingTrickCount() <= 8 && twoSuiterTop != '0' &&
        cardOf(twoSuiterTop, 1) <= kTen) {
        const char side = firstUnbidSuitLetter();
        if (side != kNoStrain && cardOf(side, 1) >= kJack) choose(side, strain, decided);
    }
    // 7. Weak major two-suiter: a minor with the jack third or better.
    if (!decided && g.callBidder == kUnset && losingTrickCount() <= 12 &&
        isMajorLetter(twoSuiterTop) && cardOf(twoSuiterTop, 1) <= kTen) {
        const char side = firstUnbidSuitLetter();
        if (isMinorLetter(side) && cardOf(side, 3) >= kJack) choose(side, strain, decided);
    }
    // 8. Spades: six of them or 5-5 in the majors; later, four spades beside four hearts.
    if (!decided) {
        if (ourStage() < 2 || len(kSpades) != 4) {
            if (len(kSpades) >= 6 || (len(kSpades) == 5 && len(kHearts) == 5)) {
                choose(kSpadeLetter, strain, decided);
            }
        } else if (len(kHearts) == 4 && len(kClubs) != 5 && len(kDiamonds) != 5) {
            choose(kSpadeLetter, strain, decided);
        }
    }
    // 9. Six hearts without a longer suit.
    if (!decided && len(kHearts) >= 6 && len(kSpades) <= 5 && len(kClubs) <= 6 &&
        len(kDiamonds) <= 6) {
        choose(kHeartLetter, strain, decided);
    }
    // 10. Five spades beside a five-card minor.
    if (!decided && len(kSpades) >= 5 && (len(kClubs) == 5 || len(kDiamonds) == 5)) {
        choose(kSpadeLetter, strain, decided);
    }
    // 11. Five hearts beside five diamonds.
    if (!decided && len(kDiamonds) == 5 && len(kHearts) >= 5) choose(kHeartLetter, strain, decided);
    // 12. and 13. The two-suiter's first suit; clubs and diamonds open a minimum in diamonds.
    if (!decided && twoSuiterFirst == kDiamondLetter) choose(kDiamondLetter, strain, decided);
    if (!decided && twoSuiterFirst == kClubLetter) {
        const bool diamondsFirst = len(kDiamonds) >= 5 && g.bidderPoints <= 15;
        choose(diamondsFirst ? kDiamondLetter : kClubLetter, strain, decided);
    }
    // 14. A 5-4-2-2 minimum with a weak major opens the four-card minor.
    if (!decided && notFive422() == 0 && (len(kSpades) == 5 || len(kHearts) == 5) &&
        longTop <= kTen && g.bidderPoints <= 15) {
        if (len(kDiamonds) == 4) {
            choose(kDiamondLetter, strain, decided);
        } else if (len(kClubs) == 4) {
            choose(kClubLetter, strain, decided);
        }
    }
    // 15. Five or more spades, unless a better longer suit stands beside them.
    if (!decided && len(kSpades) >= 5 &&
        (longestSuitLength() < 6 || longest == kSpades || len(kSpades) >= longestSuitLength() ||
         longTop <= kTen)) {
        choose(kSpadeLetter, strain, decided);
    }
    // 16. Five hearts beside a five-card minor.
    if (!decided && len(kHearts) >= 5 && (len(kClubs) == 5 || len(kDiamonds) == 5)) {
        choose(kHeartLetter, strain, decided);
    }
    // 17. Five spades beside a four-card minor.
    if (!decided && len(kSpades) >= 5 && (len(kDiamonds) == 4 || len(kClubs) == 4)) {
        choose(kSpadeLetter, strain, decided);
    }
    // 18. Five hearts beside a four-card minor, or as the long suit.
    if (!decided && len(kHearts) >= 5 &&
        (len(kDiamonds) == 4 || len(kClubs) == 4 || longest == kHearts)) {
        choose(kHeartLetter, strain, decided);
    }
    // 19. At the Advanced level weak diamonds beside four clubs open clubs.
    if (!decided && g.levelAdvanced && len(kDiamonds) == 5 && workRank(kDiamonds, 1) <= kTen &&
        len(kClubs) == 4) {
        choose(kClubLetter, strain, decided);
    }
    // 20. Five or more diamonds beside four clubs.
    if (!decided && len(kDiamonds) >= 5 && len(kClubs) == 4)
        choose(kDiamondLetter, strain, decided);
}

// Rules 21 to 26: five or six clubs. Returns whether five clubs counted as a long suit.
bool chooseWithLongClubs(char& strain, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    bool clubsCountAsLong = false;
    bool toRule25 = false;
    // 21. Five clubs and a good four-card diamond suit without a major: diamonds.
    if (!decided && !g.levelBasic && len(kClubs) == 5 && len(kDiamonds) == 4 &&
        workRank(kDiamonds, 1) >= kJack && hcp <= 15 && len(kHearts) <= 3 && len(kSpades) <= 3) {
        choose(kDiamondLetter, strain, decided);
        toRule25 = true;
    }
    if (!decided && !toRule25 && len(kClubs) == 5) clubsCountAsLong = true;
    // 22. Five clubs and four diamonds with 16 points and few intermediates: diamonds.
    if (!decided && !toRule25 && longestSuit() == kClubs && g.bidderPoints == 16 &&
        len(kClubs) == 5 && len(kDiamonds) == 4) {
        if (countNinesAndTens() < 2) choose(kDiamondLetter, strain, decided);
        toRule25 = true;
    }
    if (!decided && !toRule25) {
        // 23. 16 HCP without intermediates, or weak clubs, good diamonds and a void: diamonds.
        if (len(kClubs) == 5 && len(kDiamonds) == 4 && hcp == 16 && countNinesAndTens() == 0) {
            choose(kDiamondLetter, strain, decided);
        }
        if (!decided && len(kClubs) == 5 && len(kDiamonds) >= 4 &&
            workRank(kDiamonds, 1) >= kJack && workRank(kClubs, 1) <= kTen && theirStage() == 0 &&
            ourStage() == 0 && hasVoid()) {
            choose(kDiamondLetter, strain, decided);
            toRule25 = true;
        }
        // 24. Five or more clubs and four diamonds: clubs.
        if (!decided && !toRule25 && len(kClubs) >= 5 && len(kDiamonds) == 4) {
            choose(kClubLetter, strain, decided);
        }
    }
    // 25. Six diamonds; six clubs beside five weak spades may start with spades.
    bool skip26 = false;
    if (!decided && len(kDiamonds) >= 6) {
        choose(kDiamondLetter, strain, decided);
    } else if (!decided && len(kClubs) == 6 && len(kSpades) == 5 && hcp <= 12) {
        if (ourConvention("myForcing1NTF")) choose(kSpadeLetter, strain, decided);
        skip26 = true;
    }
    // 26. Six clubs: a weak hand with five diamonds opens diamonds.
    if (!decided && !skip26 && len(kClubs) >= 6) {
        const bool diamondsFirst = len(kClubs) == len(kDiamonds) + 1 && hcp <= 11;
        choose(diamondsFirst ? kDiamondLetter : kClubLetter, strain, decided);
    }
    return clubsCountAsLong;
}

// Rules 27 to 29: the minor by its quality, and four-card minors beside a four-card major.
void chooseMinorByQuality(char& strain, Flag& decided) {
    AGlobal& g = sharedGlobal();
    auto minorQualifies = [&g](Suit suit, std::int32_t cards) {
        g.curSuit = suit;
        return len(suit) >= cards && currentSuitHasFiveTop();
    };
    // 27. The minor by its quality: five diamonds, five clubs, a strong 4-4 in clubs, four
    // diamonds, four clubs. Each is tried while nothing is decided, so a holding in the suit the
    // opponents have just bid gives way to the next one (five clubs beside their diamonds).
    if (!decided && minorQualifies(kDiamonds, 5)) choose(kDiamondLetter, strain, decided);
    if (!decided && minorQualifies(kClubs, 5)) choose(kClubLetter, strain, decided);
    if (!decided && g.bidderHcp > 18 && len(kClubs) == 4 && len(kDiamonds) == 4) {
        choose(kClubLetter, strain, decided);
    }
    if (!decided && minorQualifies(kDiamonds, 4)) choose(kDiamondLetter, strain, decided);
    if (!decided && minorQualifies(kClubs, 4)) choose(kClubLetter, strain, decided);
    auto fourCardMajor = [&g]() {
        g.curSuit = kSpades;
        if (currentSuitHasFour()) return true;
        g.curSuit = kHearts;
        return currentSuitHasFour();
    };
    // 28. Four clubs beside a four-card major: clubs.
    if (!decided && len(kClubs) >= 4 && fourCardMajor()) choose(kClubLetter, strain, decided);
    // 29. Four diamonds beside a four-card major: still one club.
    if (!decided && len(kDiamonds) >= 4 && fourCardMajor()) choose(kClubLetter, strain, decided);
}

}  // namespace

void acceptOpeningSuit(char strain, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (strain != theirLastBidStrain() && strain != theirLastBid(kCallStrain) &&
        isStrainChar(strain)) {
        decided = 1;
        return;
    }
    g.callLevel = g.contractCall[kCallLevel];
    g.callStrain = g.contractCall[kCallStrain];
    g.callBidder = g.contractCall[kCallLetter];
}

void oneSuitOpeningChoice(char& strain, Flag& decided) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    chooseStrongShapes(strain, decided);
    chooseByLengths(strain, decided);
    const bool clubsCountAsLong = chooseWithLongClubs(strain, decided);
    chooseMinorByQuality(strain, decided);
    // 30. Otherwise the better minor.
    if (!decided && theirStage() <= 3) {
        g.newBidLevel = '1';
        minorOpeningChoice(strain, decided);
    }
    // 31. A light balanced hand at the Advanced level may still open by its controls.
    const bool hasLongSuit = longestSuit() != 0 || clubsCountAsLong;
    if (decided || !g.levelAdvanced || hasLongSuit || setBalancingFlag() || !isBalanced() ||
        g.bidderExtraPoints <= 1 || g.callBidder != kUnset) {
        return;
    }
    // 32. Not under ACOL; only with controls and the rule of twenty-two.
    if (ourConvention("myACOLF")) return;
    if (losingTrickCount() > 16 || g.bidderHcp < 12 || !kingsAndAcesCheck()) return;
    const std::int32_t count = adjustedLengthPointsCount();
    const bool favourable = count == 21 && !ourSideVulnerable() && theirSideVulnerable();
    if (count <= 21 && !favourable) return;
    // 33. The longer minor, diamonds with equal length.
    g.newBidLevel = '1';
    choose(len(kDiamonds) < len(kClubs) ? kClubLetter : kDiamondLetter, strain, decided);
}
