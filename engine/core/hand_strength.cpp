#include "engine/core/hand_strength.h"

#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/two_suiter_other_suit.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

bool isMajor(Suit suit) { return suit == kSpades || suit == kHearts; }

// Cards of the ten or better among the top five of a suit.
std::int32_t tensOrBetterInTopFive(Suit suit) {
    std::int32_t count = 0;
    for (std::int32_t slot = 1; slot <= 5; ++slot) {
        if (workRank(suit, slot) >= kTen) ++count;
    }
    return count;
}

// The level at which `suit` can be bid over the current call: the current level when the suit
// ranks above the current strain, one higher otherwise.
std::int32_t levelToBidOver(Suit suit) {
    const AGlobal& g = sharedGlobal();
    std::int32_t level = isLevelChar(g.callLevel) ? g.callLevel - '0' : 0;
    if (g.callStrain >= strainChar(suit)) ++level;
    return level;
}

// The first singleton (spades, hearts, clubs, diamonds): its suit, 0 when there is none.
Suit firstSingleton() { return strainIndex(suitWithLength(1)); }

bool isSingletonHonourBelowAce(Suit suit) {
    const Rank card = workRank(suit, 1);
    return workLength(suit) == 1 && (card == kKing || card == kQueen || card == kJack);
}

// Some suit other than `except` is a singleton king, queen or jack.
bool anotherSingletonHonour(Suit except) {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != except && isSingletonHonourBelowAce(suit)) return true;
    }
    return false;
}

std::int32_t countSuitsOfLength(std::int32_t length) {
    std::int32_t count = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) count += workLength(suit) == length;
    return count;
}

// Half-tricks of a side suit in longSuitStrength.
std::int32_t sideSuitHalfTricks(Suit side, Suit longSuit) {
    const Rank first = workRank(side, 1);
    const Rank second = workRank(side, 2);
    const bool third = workRank(side, 3) != kNoCard;
    const std::int32_t length = workLength(side);
    std::int32_t v = 0;
    // The ace counts a trick; under the ace-queen it counts half, the queen second with a
    // third card making up the rest: A-Q-x is a trick and a half.
    if (first == kAce) v += second == kQueen ? 1 : 2;
    if (first == kKing && second != kNoCard && second != kQueen) v += 2;
    if (second == kKing) v += 2;
    // Queen holdings that should take a trick.
    const bool queenWorks = (first == kQueen && second == kJack && third) ||
                            (second == kQueen && third) ||
                            (first == kQueen && second >= kTen && length >= 4) ||
                            (first == kQueen && length >= 5);
    if (queenWorks) return v + 2;
    // A long, solid major ruffs this short suit.
    if (inSuitRange(longSuit) && workRank(longSuit, 3) >= kJack && length <= 1 &&
        isMajor(longSuit)) {
        const std::int32_t longLength = workLength(longSuit);
        if (longLength >= 8 || (longLength == 7 && !ourSideVulnerable())) v += 2;
    }
    return v;
}

// The base trick count n of the trump holding A B C D ... in enoughTricksInContractSuit,
// and whether the count still goes on to the honour step (step 2) or the final step (step 3).
enum class NextStep { Honours, Final };

struct TrumpCount {
    std::int32_t n;
    NextStep next;
};

TrumpCount baseTrumpTricks(Suit suit) {
    const Rank a = workRank(suit, 1);
    const Rank b = workRank(suit, 2);
    const Rank c = workRank(suit, 3);
    const Rank d = workRank(suit, 4);
    const std::int32_t length = workLength(suit);
    const std::int32_t aceAlone = a == kAce ? 1 : 0;
    // 1.1 Four honours down to the jack.
    if (d == kJack) return {4, NextStep::Honours};
    // 1.2 A-x-10 and length.
    if (a == kAce && c == kTen && length >= 5) return {3, NextStep::Final};
    // 1.3 Three honours down to the queen.
    if (c == kQueen) return {3, NextStep::Honours};
    // 1.4 A-Q-x, or A-J-x-x.
    if ((a == kAce && b == kQueen && length >= 3) || (a == kAce && b == kJack && length >= 4)) {
        return {2, NextStep::Final};
    }
    // 1.5 A second honour down to the ten.
    if (b >= kTen) {
        const bool two = length >= 6 || b == kKing || (b == kTen && c == kNine && length >= 5);
        return {two ? 2 : aceAlone, NextStep::Honours};
    }
    // 1.6 Otherwise the ace alone counts.
    return {aceAlone, NextStep::Honours};
}

}  // namespace

std::int32_t playingTricksLongSuit() {
    const Suit suit = longestSuit();
    if (!inSuitRange(suit)) return 0;
    const std::int32_t length = workLength(suit);
    const Rank top = workRank(suit, 1);
    const Rank second = workRank(suit, 2);
    if (length < 5) return 0;
    // A five-card suit needs Q-10 or better at the head.
    if (length == 5 && !(top >= kQueen && second >= kTen)) return 0;
    // A six-card suit needs the king on top, or Q-10.
    if (length == 6 && top < kKing && !(top == kQueen && second >= kTen)) return 0;
    std::int32_t tricks = tensOrBetterInTopFive(suit);
    if (length >= 6) {
        for (std::int32_t slot = 1; slot < 13; ++slot) {
            if (workRank(suit, slot) == kNine && workRank(suit, slot + 1) == kEight) ++tricks;
        }
    }
    return tricks;
}

bool longSuitWorthBidAtLevel() {
    const Suit suit = longestSuit();
    if (!inSuitRange(suit)) return false;
    const std::int32_t worth = longestSuitLength() + playingTricksLongSuit();
    switch (levelToBidOver(suit)) {
        case 1: return worth > 6;
        case 2: return worth > 7;
        case 3: return worth > 8;
        default: return false;
    }
}

std::int32_t topHonoursInLongestSuit() {
    const Suit suit = longestSuit();
    if (!inSuitRange(suit) || workRank(suit, 1) < kQueen) return 0;
    return tensOrBetterInTopFive(suit);
}

bool longSuitPlusQuickTricksOver9() {
    if (!inSuitRange(longestSuit())) return false;
    return longestSuitLength() + topHonoursInLongestSuit() > 9;
}

std::int32_t longSuitStrength(bool useLongest) {
    const Suit longSuit = useLongest ? longestSuit() : ourLastCallStrainIndex();
    const std::int32_t longestLength = longestSuitLength();
    std::int32_t v = 0;
    // 1. The long suit's top honours, and its length when it is the longest suit.
    if (inSuitRange(longSuit)) {
        if (workRank(longSuit, 1) == kAce) v += 2;
        if (kingFirstOrSecond(longSuit)) v += 2;
        if (queenInTopThree(longSuit)) v += 2;
        const bool aceJackTen = workRank(longSuit, 1) == kAce && workRank(longSuit, 2) == kJack &&
                                workRank(longSuit, 3) == kTen;
        if (aceJackTen && ((isMajor(longSuit) && longestLength > 6) || longestLength > 7)) v += 1;
        if (useLongest) v += 2 * longestLength - 6;
    }
    // 2. Honours in the other suits, and ruffing value beside a long solid major.
    for (Suit side = kSpades; side <= kDiamonds; ++side) {
        if (side != longSuit) v += sideSuitHalfTricks(side, longSuit);
    }
    // 3. An odd half-trick counts at favourable vulnerability.
    if (v % 2 == 1 && !ourSideVulnerable() && theirSideVulnerable()) v += 1;
    // 4. Whole tricks, rounded down.
    return v / 2;
}

std::int32_t honourAndLengthPoints() {
    std::int32_t points = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        const std::int32_t length = workLength(suit);
        const Rank first = workRank(suit, 1);
        const Rank second = workRank(suit, 2);
        if (length >= 3) {
            if (first == kAce) points += 2;
            if (kingFirstOrSecond(suit)) points += 2;
            if (second == kQueen || workRank(suit, 3) == kQueen) points += 2;
            if (first == kQueen) points += 1;
            points += 2 * length - 6;
        } else if (length == 2) {
            if (first == kAce) points += 2;
            if (kingFirstOrSecond(suit)) points += 2;
            if (first == kAce && second == kQueen) points += 1;
        } else if (length == 1) {
            if (first == kAce) points += 2;
        } else {
            points += 6;
        }
    }
    return points;
}

std::int32_t twoSuiterSuitStrength(char& letter) {
    char strain = twoSuiterBidSuit();
    if (strain == '0') {
        strain = otherFourCardSuitOfTwoSuiter();
        letter = strain;
    }
    const Suit suit = strainIndex(strain);
    return 5 + (workLength(suit) >= 6 ? 1 : 0) + honourCountInTopFive(suit);
}

std::int32_t honourCountInTopFive(std::int32_t suit) {
    if (!inSuitRange(suit) || workRank(suit, 1) < kQueen || workRank(suit, 2) < kTen) return 0;
    return tensOrBetterInTopFive(suit);
}

std::int32_t partnerPreemptTricks() {
    if (!partnerMadeOurLastBid()) return 0;
    CallChars lastBid{};
    ourLastBid(lastBid);
    const char level = lastBid[kCallLevel];
    const char strain = lastBid[kCallStrain];
    if (level < '3' || level > '7' || !namesStrain(strain)) return 0;
    const bool vulnerable = ourSideVulnerable();
    // Game-level pre-empts: 4 of a major or notrump, 5 of a minor.
    if ((level == '4' && !isMinorLetter(strain)) || (level == '5' && isMinorLetter(strain))) {
        return vulnerable ? 9 : 8;
    }
    // Three-level pre-empts: vulnerable they promise a trick more.
    if (level == '3') return vulnerable ? 7 : 6;
    // Four of a minor: a trick more when not vulnerable.
    if (level == '4' && isMinorLetter(strain)) return vulnerable ? 6 : 7;
    return 0;
}

std::int32_t shortHonourPenalty(std::int32_t suit) {
    const std::int32_t length = workLength(suit);
    const Rank first = workRank(suit, 1);
    if (length == 1) {
        if (first == kKing) return -6;
        if (first == kQueen) return -5;
        if (first == kJack) return -4;
        return 0;
    }
    if (length == 2) {
        if (first == kQueen && workRank(suit, 2) == kJack) return -3;
        if (first == kJack) return -2;
    }
    return 0;
}

bool enoughTricksInContractSuit() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = strainIndex(g.callStrain);
    if (!inSuitRange(suit)) return false;
    const Rank a = workRank(suit, 1);
    const Rank b = workRank(suit, 2);
    const Rank c = workRank(suit, 3);
    const std::int32_t length = workLength(suit);

    // 1. The base count from the top of the holding.
    TrumpCount count = baseTrumpTricks(suit);
    std::int32_t n = count.n;
    bool counted = false;
    // 2. Honours below a missing ace.
    if (count.next == NextStep::Honours && a != kAce) {
        if (c >= kJack) {
            n += 3;
            counted = true;
        } else if (a == kJack && b == kTen && length >= 5) {
            n += 2;
            counted = true;
        } else if (b >= kJack && length >= 4) {
            n += 2;
            counted = true;
        }
    }
    // 3. The top cards with length at a low level; the first that applies.
    if (!counted) {
        const bool lowLevel = g.callLevel <= '2';
        if (g.auctionFlagA && a >= kKing && b >= kTen && length >= 5 && lowLevel) {
            n += 2;
        } else if (a == kAce) {
            if (b >= kTen && length >= 5 && lowLevel && g.auctionCharB == partnerLetter()) n += 4;
        } else if (a == kKing && b != kNoCard && b < kJack) {
            n += 1;
        } else if (b >= kJack && length >= 3) {
            n += 1;
        } else if (a == kJack && b < kJack && length >= 4) {
            n += 1;
        } else if (a == kQueen && b < kJack && length >= 3) {
            n += 1;
        }
    }
    // 4. The tricks the level needs.
    switch (g.callLevel) {
        case '1': return n > 2;
        case '2': return n > 1;
        case '3': return n > 0;
        default: return true;
    }
}

bool hasRaiseValues() {
    const AGlobal& g = sharedGlobal();
    char strain = theirLastBidStrain();
    bool overNotrump = false;
    // Their notrump opening and a later suit: judge against the suit.
    if (theirSavedCallA(kCallStrain) == 't' && theirLastBid(kCallStrain) != 't') {
        strain = theirLastBid(kCallStrain);
        overNotrump = true;
    }
    const Suit suit = strainIndex(strain);
    std::int32_t value = g.bidderPoints;
    if (inSuitRange(suit)) {
        const std::int32_t length = workLength(suit);
        if (length == 0) value += 5;
        if (length == 1) value += 3;
        if (length == 2) value += 1;
        value += shortHonourPenalty(suit);
        // Without the other major the hand has nowhere to compete.
        if (isMinorLetter(strain) && workLength(kSpades) < 4 && workLength(kHearts) < 4) --value;
        if (strain == 'h' && workLength(kSpades) == 3) --value;
        if (strain == 's' && workLength(kHearts) == 3) --value;
    }
    const bool weVulnerable = ourSideVulnerable();
    const bool theyVulnerable = theirSideVulnerable();
    if (theyVulnerable && !weVulnerable) ++value;
    if (weVulnerable && !theyVulnerable) --value;

    const char level = g.callLevel;
    const bool belowSpades = strain == 'c' || strain == 'd' || strain == 'h';
    const bool spadesOrNotrump = strain == 's' || strain == 't';
    const bool flatHand = notFour333() == 0 || notFour432() == 0;
    // 1. Over a one-level suit below spades, a light competitive raise.
    if (!overNotrump && strain <= 'h' && level == '1' && value > 10) return true;
    // 2. Two-level values, or one level over spades or notrump; 12 will do with a flat hand.
    // The flat-hand allowance is read inside the level limits: a value of 12 and a 4-3-3-3 or
    // 4-4-3-2 hand compete only at the levels this rule names, not at any level, since rules
    // 3 to 5 ask for more higher up.
    if (((belowSpades && level < '3') || (spadesOrNotrump && level == '1')) &&
        (value > 12 || (value == 12 && flatHand))) {
        return true;
    }
    // 3. Three-level values over a suit below spades.
    if (belowSpades && level == '3' && value > 14) return true;
    // 4. Two-level values over spades or notrump.
    if (spadesOrNotrump && level == '2' && value > 14) return true;
    // 5. Three-level values over spades or notrump.
    if (spadesOrNotrump && level == '3' && value >= 17) return true;
    return false;
}

bool suggestOwnSuitRebid(char& strain) {
    loadBidderHandPoints();
    const AGlobal& g = sharedGlobal();
    if (g.bidderPoints < 16 || longestSuitLength() < 6) return false;
    const Suit suit = longestSuit();
    const char letter = strainChar(suit);
    if (letter == theirLastBidStrain() || letter == g.callStrain) return false;
    strain = letter;
    const std::int32_t strength = longSuitStrength(true);
    const bool vulnerable = ourSideVulnerable();
    // The suit is bid at the one level at the cheapest: with no current call there is no
    // level to bid at or above, so the suit is judged as a one-level bid.
    const std::int32_t level = levelToBidOver(suit) < 1 ? 1 : levelToBidOver(suit);
    switch (level) {
        case 1:
        case 2:
        case 3:
            if (!vulnerable) return strength >= 5;
            return strength >= 6 || (strength == 5 && !hasSideSuitStopper());
        case 4: return strength >= (vulnerable ? 7 : 6);
        // Five of a minor only: a major at the five level passes game.
        case 5: return isMinorLetter(letter) && strength >= (vulnerable ? 8 : 7);
        default: return false;
    }
}

bool hasSideSuitStopper() {
    const Suit longest = longestSuit();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == longest) continue;
        const Rank top = workRank(suit, 1);
        const std::int32_t length = workLength(suit);
        if (top == kAce || (top == kKing && length >= 2) || (top == kQueen && length >= 3) ||
            (top == kJack && length >= 4)) {
            return true;
        }
    }
    return false;
}

bool twoOrMoreSingletons() { return countSuitsOfLength(1) >= 2; }

bool hasTwoOrMoreSingletons() { return twoOrMoreSingletons(); }

bool twoOrMoreVoids() { return countSuitsOfLength(0) >= 2; }

bool hasSingletonAce() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (workLength(suit) == 1 && workRank(suit, 1) == kAce) return true;
    }
    return false;
}

bool singletonHonourNotAce() {
    const Suit first = firstSingleton();
    return inSuitRange(first) && isSingletonHonourBelowAce(first);
}

bool usefulSingleton() {
    return hasSingleton() && !singletonHonourNotAce();
}

bool twoSingletonHonours() {
    const Suit first = firstSingleton();
    return singletonHonourNotAce() && anotherSingletonHonour(first);
}

bool otherSingletonHonour() {
    const Suit first = firstSingleton();
    if (!inSuitRange(first)) return false;
    const Rank card = workRank(first, 1);
    if (card == kKing || card == kQueen) return false;
    return anotherSingletonHonour(first);
}

bool hasLowSingletonInTheirSuit(bool aceToo) {
    const Suit first = firstSingleton();
    if (!inSuitRange(first) || strainChar(first) != theirLastBidStrain()) return false;
    const Rank card = workRank(first, 1);
    return card <= kTen || (aceToo && card == kAce);
}

bool hasThreeCardOtherMajor() {
    // Their last bid is read as the last suit they named: after 1H and then 1NT by them the
    // hand's three spades still count against their hearts, as for the other tests of their
    // last-bid strain.
    const char theirStrain = theirLastBidStrain();
    const char theirFirst = theirSavedCallA(kCallStrain);
    if (theirStrain == 'h') return workLength(kSpades) >= 3 && theirFirst != 's';
    if (theirStrain == 's') return workLength(kHearts) >= 3 && theirFirst != 'h';
    return false;
}

bool hasSupportForUnbidSuits() {
    const Suit theirSuit = strainIndex(theirLastBidStrain());
    std::int32_t supported = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != theirSuit && workLength(suit) >= 3) ++supported;
    }
    if (supported >= 3) return true;
    // A strong balanced hand doubles first whatever its shape.
    return sharedGlobal().bidderPoints >= 22 && isBalanced();
}

std::int32_t handSupportValue() {
    AGlobal& g = sharedGlobal();
    const std::int32_t savedSuit = g.curSuit;
    std::int32_t value = g.bidderHcp + shortnessPointsOutsideOurSuit();
    if (longestSuitLength() >= 5 || equalTwoSuiterTopSuit() != '0') value += 1;

    CallChars lastBid{};
    ourLastBid(lastBid);
    char strain = ourLastCall(kCallStrain);
    if (g.auctionFlagA) {
        strain = lastBid[kCallStrain];
    } else if (lastBid[kCallStrain] == 't' && g.auctionFlagC && !g.auctionFlagB) {
        strain = stepTargetStrain(false);
    }
    std::int32_t suit = kNoSuit;
    std::int32_t bonus = 0;
    twoSuiterSixCardBonus(strain, suit, bonus);
    g.curSuit = savedSuit;
    return value + bonus;
}

// The current suit is left where the caller had it: the support value moves the cursor only
// while it counts, so a rule after this store finds the cursor where it was, not on the agreed
// suit.
void storeSuitQualityForSeat() {
    AGlobal& g = sharedGlobal();
    if (g.bidderSeat < kNorth || g.bidderSeat > kWest) return;
    g.seatSuitQuality[g.bidderSeat] = handSupportValue();
}

void twoSuiterSixCardBonus(char strain, std::int32_t& suit, std::int32_t& count) {
    const char top = equalTwoSuiterTopSuit();
    const std::int32_t lastBidSuit = ourLastBidStrainIndex();
    if (top != '0' && strainIndex(top) != lastBidSuit &&
        strain == unbidSuitFiveOrGoodFourExcept()) {
        const Suit named = strainIndex(strain);
        if (inSuitRange(named) && named == lastBidSuit && workLength(named) >= 6) ++count;
    }
    suit = strainIndex(strain);
}
