#include "engine/core/valuation.h"

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/suit_finders.h"

namespace {

constexpr std::int32_t kHandSize = 13;

std::int32_t highCardPoints(Rank rank) {
    switch (rank) {
        case kAce:
            return 4;
        case kKing:
            return 3;
        case kQueen:
            return 2;
        case kJack:
            return 1;
        default:
            return 0;
    }
}

// Rank of the card in a slot (1..13) of a suit of the hand under evaluation; 0 when the suit
// holds fewer cards.
Rank workCard(Suit suit, std::int32_t slot) {
    if (!inSuitRange(suit) || slot < 1 || slot > kHandSize) return kNoCard;
    return sharedGlobal().workHand[suit][slot].rank;
}

// Cards of a suit of the hand under evaluation, counted from its slots.
std::int32_t workSuitCount(Suit suit) {
    std::int32_t count = 0;
    while (count < kHandSize && workCard(suit, count + 1) != kNoCard) ++count;
    return count;
}

// The suit is headed by exactly these cards, highest first.
bool headedBy(Suit suit, std::initializer_list<Rank> top) {
    std::int32_t slot = 1;
    for (const Rank rank : top) {
        if (workCard(suit, slot++) != rank) return false;
    }
    return true;
}

std::int32_t longestDealtLength() {
    const AGlobal& g = sharedGlobal();
    return *std::max_element(g.workSuitLengths.begin() + 1, g.workSuitLengths.end());
}

// The four suit lengths, longest first.
std::array<std::int32_t, 4> sortedLengths() {
    const AGlobal& g = sharedGlobal();
    std::array<std::int32_t, 4> lengths{g.workSuitLengths[1], g.workSuitLengths[2],
                                        g.workSuitLengths[3], g.workSuitLengths[4]};
    std::sort(lengths.begin(), lengths.end(), std::greater<>());
    return lengths;
}

// What the shape adds to the high-card points in the length-point counts: the two longest
// suits' lengths, or the fixed value of a two-suiter or of a flat pattern.
std::int32_t shapeLengthValue() {
    const AGlobal& g = sharedGlobal();
    if (equalTwoSuiterTopSuit() != '0') return hasSixCardSuit() ? 12 : 10;
    const char twoSuiter = twoSuiterBidSuit();
    if (twoSuiter != '0') {
        const Suit suit = strainIndex(twoSuiter);
        return inSuitRange(suit) && g.workSuitLengths[suit] >= 6 ? 13 : 11;
    }
    if (notFour333() == 0) return 7;
    if (notFour432() == 0 || notFive332() == 0 || notFour441() == 0) return 8;
    if (notFive422() == 0) return 9;
    const std::int32_t longest = longestSuitLength();
    if (longest > 0) return longest + secondSuitLengthCapped();
    return 0;
}

bool namesTwoSuiter() {
    return equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0';
}

// Three top honours that count as one honour trick between them.
bool strongHonourCombination(Suit suit) {
    return headedBy(suit, {kAce, kKing, kQueen}) || headedBy(suit, {kAce, kKing, kJack}) ||
           headedBy(suit, {kAce, kQueen, kJack}) || headedBy(suit, {kKing, kQueen, kJack}) ||
           headedBy(suit, {kAce, kJack, kTen}) || headedBy(suit, {kKing, kJack, kTen}) ||
           headedBy(suit, {kQueen, kJack, kTen});
}

// Half losers of one suit, from its top three cards.
std::int32_t suitHalfLosers(Suit suit) {
    const std::int32_t length = workSuitCount(suit);
    const Rank top = workCard(suit, 1);
    const Rank second = workCard(suit, 2);
    const Rank third = workCard(suit, 3);
    if (length == 0) return 0;
    if (length == 1) return top == kAce ? 0 : 2;
    if (length == 2) {
        if (top == kAce) return second == kKing ? 0 : 2;  // A-K; A-Q and A-x
        if (top == kKing) return 2;                       // K-Q and K-x
        return 4;                                         // Q-x and x-x
    }
    if (top == kAce && second == kKing) return third == kQueen ? 0 : 2;  // A-K-Q; A-K-x
    if (top == kAce && second == kQueen) return 2;                       // A-Q-x
    if (top == kKing && second == kQueen) return 2;                      // K-Q-x
    if (top == kAce || top == kKing) return 4;                           // A-x-x, K-x-x
    if (top == kQueen) return 5;                                         // Q-x-x
    return 6;                                                            // x-x-x
}

}  // namespace

void loadHandForEvaluation() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        for (std::int32_t slot = 1; slot <= kHandSize; ++slot) {
            g.workHand[suit][slot].rank = 0;
            g.workHand[suit][slot].suit = 0;
        }
    }
    if (inSeatRange(g.workHandSeat)) {
        PerSuit<std::int32_t> filled{};
        for (std::int32_t slot = 1; slot <= kHandSize; ++slot) {
            const TheDeckRec& card = g.dealtHands[g.workHandSeat][slot];
            if (!inSuitRange(card.suit) || filled[card.suit] >= kHandSize) continue;
            g.workHand[card.suit][++filled[card.suit]] = card;
        }
    }
    g.lastPasserLetter = ' ';
}

void countDealtSuitLengths() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) g.workSuitLengths[suit] = 0;
    if (!inSeatRange(g.workHandSeat)) return;
    for (std::int32_t slot = 1; slot <= kHandSize; ++slot) {
        const Suit suit = g.dealtHands[g.workHandSeat][slot].suit;
        if (inSuitRange(suit)) ++g.workSuitLengths[suit];
    }
}

void evaluateAllHands() {
    AGlobal& g = sharedGlobal();
    for (Seat seat = kNorth; seat <= kWest; ++seat) {
        g.workHandSeat = seat;
        loadHandForEvaluation();
        countDealtSuitLengths();
        g.seatHandValueB[seat] = quickTricks(false);
        g.seatPoints[seat] = seatPointsForDeal();
        g.seatHcp[seat] = seatHighCardPoints();
    }
}

void loadBidderHandPoints() {
    AGlobal& g = sharedGlobal();
    if (inSeatRange(g.bidderSeat)) g.bidderPoints = g.seatPoints[g.bidderSeat];
}

void loadBidderSupportValue() {
    AGlobal& g = sharedGlobal();
    if (inSeatRange(g.bidderSeat)) g.combinedPoints = g.seatSuitQuality[g.bidderSeat];
}

std::int32_t bidderHonourTricks(std::int32_t& out) {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.bidderSeat)) return 0;
    out = g.seatHandValueB[g.bidderSeat];
    return out;
}

void setBidderSideFlag() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.bidderSeat)) return;
    if (isNorthSouth(g.bidderSeat)) {
        g.bidderSideFlagNs = 1;
    } else {
        g.bidderSideFlagEw = 1;
    }
}

bool bidderSideFlag() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.bidderSeat)) return false;
    return (isNorthSouth(g.bidderSeat) ? g.bidderSideFlagNs : g.bidderSideFlagEw) != 0;
}

bool ourSideVulnerable() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.bidderSeat)) return false;
    return (isNorthSouth(g.bidderSeat) ? g.nsVulnerable : g.ewVulnerable) != 0;
}

bool theirSideVulnerable() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.bidderSeat)) return false;
    return (isNorthSouth(g.bidderSeat) ? g.ewVulnerable : g.nsVulnerable) != 0;
}

bool theirSideBidFlag() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.bidderSeat)) return false;
    return (isNorthSouth(g.bidderSeat) ? g.ewBidRuleMark : g.nsBidRuleMark) != 0;
}

void saveContractAsSavedCallA() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.bidderSeat)) return;
    (isNorthSouth(g.bidderSeat) ? g.nsSavedCallA : g.ewSavedCallA) = g.contractCall;
}

bool userStrainAnswersContract() {
    const AGlobal& g = sharedGlobal();
    const char answer = g.userCallStrain;
    switch (g.contractCall[kCallStrain]) {
        case kClubLetter:
            return answer == kHeartLetter;
        case kDiamondLetter:
            return answer == kSpadeLetter;
        case kHeartLetter:
            return answer == kNotrumpLetter;
        case kSpadeLetter:
            return answer == kClubLetter || answer == kHeartLetter;
        default:
            return false;
    }
}

std::int32_t seatHighCardPoints() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.workHandSeat)) return 0;
    std::int32_t points = 0;
    for (std::int32_t slot = 1; slot <= kHandSize; ++slot) {
        points += highCardPoints(g.dealtHands[g.workHandSeat][slot].rank);
    }
    return points;
}

std::int32_t seatPointsForDeal() {
    const std::int32_t hcp = seatHighCardPoints();
    // A flat 4-3-3-3 hand plays a point below its honours.
    if (notFour333() == 0) return hcp - 1;
    // One long suit: a point for every card beyond four.
    if (longestSuit() != 0) return hcp + longestSuitLength() - 4;
    // Two equal long suits: one point, two when they are six cards long.
    if (equalTwoSuiterTopSuit() == '0') return hcp;
    return hcp + (hasSixCardSuit() ? 2 : 1);
}

std::int32_t quickTricks(bool strict) {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.workHandSeat)) return 0;
    const Table1<TheDeckRec, kHandSize>& hand = g.dealtHands[g.workHandSeat];
    // Counted in half tricks; the hand is sorted by suit, highest first.
    std::int32_t halves = 0;
    Table1<bool, kHandSize> counted{};
    for (std::int32_t f = 1; f < kHandSize; ++f) {
        const TheDeckRec& card = hand[f];
        const TheDeckRec& next = hand[f + 1];
        const bool nextSameSuit = next.rank != kNoCard && next.suit == card.suit;
        if (card.rank == kAce) {
            if (nextSameSuit && next.rank == kKing) {
                halves += 4;  // A-K: two tricks
                counted[f + 1] = true;
            } else if (nextSameSuit && next.rank == kQueen) {
                halves += 3;  // A-Q: a trick and a half
            } else {
                halves += 2;  // the ace: one trick
            }
        } else if (card.rank == kKing && !counted[f]) {
            if (nextSameSuit && next.rank == kQueen) {
                halves += 2;  // K-Q: one trick
                counted[f + 1] = true;
            } else if (nextSameSuit) {
                halves += 1;  // a guarded king: half a trick
            }
        }
    }
    // An ace as the last card is a singleton ace.
    if (hand[kHandSize].rank == kAce) halves += 2;

    if (strict) return halves > 3 ? halves / 2 : 0;
    if (halves == 3) return g.levelAdvanced ? 1 : 2;
    return halves / 2;
}

std::int32_t losingTrickCount() {
    std::int32_t halves = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) halves += suitHalfLosers(suit);
    return halves;
}

std::int32_t lengthPointsCount() {
    const AGlobal& g = sharedGlobal();
    const std::int32_t longest = longestSuitLength();
    const std::int32_t total = seatHighCardPoints() + shapeLengthValue();
    // Counted for a hand with quick tricks, a two-suiter, or a long suit with a second suit.
    if (g.bidderExtraPoints > 1) return total;
    if (namesTwoSuiter()) return total;
    if (longest >= 7 && unbidSuitFiveOrGoodFourExcept() != kNoStrain) return total;
    return 0;
}

std::int32_t adjustedLengthPointsCount() {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = seatHighCardPoints();
    std::int32_t total = hcp + shapeLengthValue();

    // A void in a two-suiter is worth half an honour trick.
    std::int32_t honours = hasVoid() && namesTwoSuiter() ? 1 : 0;

    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // A bare jack, queen or king is worth a point less.
        const Rank top = workCard(suit, 1);
        if (workSuitCount(suit) == 1 && top >= kJack && top <= kKing) --total;
        // Three touching or nearly touching top honours work together.
        if (strongHonourCombination(suit)) ++honours;
    }

    // Honours in the first doubleton are worth less.
    const Suit doubleton = strainIndex(doubletonSuitChar());
    if (inSuitRange(doubleton)) {
        if (workCard(doubleton, 2) >= kJack) {
            honours -= 2;
        } else if (workCard(doubleton, 1) >= kJack) {
            honours -= 1;
        }
    }

    // An odd half is rounded up when the strict quick tricks are odd.
    if (honours % 2 != 0) honours += lowBit(quickTricks(true));
    total += honours / 2 + g.bidderExtraPoints;

    // A weak five-four hand is not counted above twenty.
    if (total >= 21 && hcp <= 10 && isFiveFour()) total = 20;
    return total;
}

char preemptLevelForHand() {
    if (!suitGoodForPreempt()) return '0';
    const std::int32_t tricks = quickTricks(false) + longestSuitLength();
    // Seven playing values open at the one level not vulnerable, eight vulnerable; a level
    // more for each further value, up to six.
    const std::int32_t level = tricks - (ourSideVulnerable() ? 7 : 6);
    if (level < 1 || level > 6) return '0';
    return static_cast<char>('0' + level);
}

std::int32_t lowBit(std::int32_t value) {
    return value & 1;
}

bool currentSuitHasFour() {
    const Suit suit = sharedGlobal().curSuit;
    if (!inSuitRange(suit)) return false;
    return workCard(suit, 4) != kNoCard && workCard(suit, 3) != kNoCard &&
           workCard(suit, 2) != kNoCard && workCard(suit, 1) != kNoCard;
}

bool currentSuitFourOfTopFive() {
    const Suit suit = sharedGlobal().curSuit;
    if (!inSuitRange(suit)) return false;
    return headedBy(suit, {kAce, kKing, kQueen, kJack}) ||
           headedBy(suit, {kAce, kKing, kQueen, kTen}) ||
           headedBy(suit, {kAce, kKing, kJack, kTen}) ||
           headedBy(suit, {kAce, kQueen, kJack, kTen}) ||
           headedBy(suit, {kKing, kQueen, kJack, kTen});
}

bool currentSuitHasFiveTop() {
    const Suit suit = sharedGlobal().curSuit;
    if (!inSuitRange(suit)) return false;
    const std::int32_t length = workSuitCount(suit);
    if (length >= 5) return true;
    if (length != 4) return false;
    // Any four-card minor; a four-card major only with four of the top five honours.
    if (suit == kClubs || suit == kDiamonds) return true;
    return currentSuitFourOfTopFive();
}

bool currentSuitHeadedByTwoHonours() {
    const Suit suit = sharedGlobal().curSuit;
    if (!inSuitRange(suit)) return false;
    return workCard(suit, 1) >= kKing && workCard(suit, 2) >= kJack;
}

bool hasSixCardSuit() {
    return longestDealtLength() >= 6;
}

std::int32_t notFour441() {
    const std::array<std::int32_t, 4> lengths = sortedLengths();
    if (lengths[3] != 1) return 1;
    return lengths[0] == 4 && lengths[1] == 4 && lengths[2] == 4 ? 0 : 1;
}

std::int32_t secondSuitLengthCapped() {
    const AGlobal& g = sharedGlobal();
    const Suit longest = longestSuit();
    if (!inSuitRange(longest)) return 0;
    std::int32_t second = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != longest) second = std::max(second, g.workSuitLengths[suit]);
    }
    return std::min(second, 4);
}

bool suitGoodForPreempt() {
    AGlobal& g = sharedGlobal();
    g.curCardIndex = 1;
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit)) return false;
    const std::int32_t longest = longestDealtLength();
    // A five-card suit with two of the top three honours, or three of the top five.
    if (longest >= 5 &&
        (headedBy(suit, {kAce, kKing}) || headedBy(suit, {kAce, kJack, kTen}) ||
         headedBy(suit, {kKing, kQueen}) || headedBy(suit, {kAce, kQueen, kJack}) ||
         headedBy(suit, {kQueen, kJack, kTen}) || headedBy(suit, {kKing, kJack, kTen}))) {
        return true;
    }
    // A six-card suit headed by the ace or by Q-J-10.
    if (longest >= 6 && (headedBy(suit, {kAce}) || headedBy(suit, {kQueen, kJack, kTen}))) {
        return true;
    }
    // Any seven-card suit.
    return longest >= 7;
}

bool acolStrongTwoOpening() {
    if (!ourConvention("myACOLF")) return false;
    if (ourStage() != 1) return false;
    if (ourStrongOpeningMark()) return true;
    CallChars lastBid{};
    ourLastBid(lastBid);
    const bool twoLevel = lastBid[kCallLevel] == '2';
    // The strong two is two clubs, or two diamonds with Benjamin twos.
    const char strongStrain = ourConvention("myBenjF") ? kDiamondLetter : kClubLetter;
    return twoLevel && lastBid[kCallStrain] == strongStrain;
}
