#include "engine/core/hand_shape.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

constexpr std::array<Suit, 4> kSuits = {kSpades, kHearts, kClubs, kDiamonds};

// Length of a suit by the hand's shape (workSuitLengths).
std::int32_t lengthOf(Suit suit) {
    return sharedGlobal().workSuitLengths[static_cast<std::size_t>(suit)];
}

// The rank of the card in a slot of a suit of workHand (slot 1 the top card); 0 past the end.
Rank cardOf(Suit suit, std::int32_t slot) {
    return sharedGlobal()
        .workHand[static_cast<std::size_t>(suit)][static_cast<std::size_t>(slot)]
        .rank;
}

// Cards of a suit held in workHand: the slots before the first empty one.
std::int32_t heldIn(Suit suit) {
    std::int32_t count = 0;
    while (count < 13 && cardOf(suit, count + 1) != kNoCard) ++count;
    return count;
}

std::int32_t suitsOfLength(std::int32_t length) {
    return static_cast<std::int32_t>(
        std::count_if(kSuits.begin(), kSuits.end(), [&](Suit s) { return lengthOf(s) == length; }));
}

bool someSuitOfLength(std::int32_t length) {
    return suitsOfLength(length) > 0;
}

// The four lengths, longest first, to compare the hand with a pattern.
std::array<std::int32_t, 4> pattern() {
    std::array<std::int32_t, 4> lengths{};
    for (std::size_t i = 0; i < kSuits.size(); ++i) lengths[i] = lengthOf(kSuits[i]);
    std::sort(lengths.begin(), lengths.end(), std::greater<>());
    return lengths;
}

bool isPattern(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    return pattern() == std::array<std::int32_t, 4>{a, b, c, d};
}

// Another suit of five or more cards, shorter than the long suit.
bool hasShorterFiveCardSuit(Suit longSuit) {
    for (Suit s : kSuits) {
        if (s != longSuit && lengthOf(s) >= 5 && lengthOf(s) < lengthOf(longSuit)) return true;
    }
    return false;
}

// A six-card or longer suit beside a shorter five-card suit.
bool sixFiveWith(Suit longSuit) {
    return lengthOf(longSuit) >= 6 && hasShorterFiveCardSuit(longSuit);
}

bool isStrongTwoSuiter() {
    const std::int32_t points = sharedGlobal().bidderPoints;
    if (points > 16) return true;
    if (points > 12 && losingTrickCount() < 11) return true;
    return points > 11 && losingTrickCount() < 9;
}

// A doubleton worth a shortness point: ace-king, or the ace or king with a card below the
// jack, or two cards below the jack.
bool isPlainDoubleton(Rank top, Rank second) {
    if (top == kAce && second == kKing) return true;
    if ((top == kAce || top == kKing) && second < kJack) return true;
    return top < kJack;
}

// Shortness points of a singleton in the opponents' suit: a bare honour is worth less.
std::int32_t singletonAgainstTheirs(Rank card) {
    switch (card) {
        case kJack:
            return 1;
        case kQueen:
            return 0;
        case kKing:
            return -1;
        default:
            return 2;
    }
}

}  // namespace

bool isBalanced() {
    return isPattern(4, 3, 3, 3) || isPattern(4, 4, 3, 2) || isPattern(5, 3, 3, 2);
}

std::int32_t notFive332() {
    return isPattern(5, 3, 3, 2) ? 0 : 1;
}

std::int32_t notFour333() {
    return isPattern(4, 3, 3, 3) ? 0 : 1;
}

std::int32_t notFour432() {
    return isPattern(4, 4, 3, 2) ? 0 : 1;
}

std::int32_t notFive422() {
    if (equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0') return 1;
    if (!someSuitOfLength(5)) return 1;
    return suitsOfLength(2) >= 2 ? 0 : 1;
}

bool hasVoid() {
    return someSuitOfLength(0);
}

bool hasSingleton() {
    return someSuitOfLength(1);
}

bool hasDoubleton() {
    return someSuitOfLength(2);
}

bool hasTwoVoids() {
    return suitsOfLength(0) >= 2;
}

bool hasTwoDoubletons() {
    return suitsOfLength(2) >= 2;
}

std::int32_t longestSuit() {
    Suit longest = kNoSuit;
    bool tied = false;
    for (Suit s : kSuits) {
        if (longest == kNoSuit || lengthOf(s) > lengthOf(longest)) {
            longest = s;
            tied = false;
        } else if (lengthOf(s) == lengthOf(longest)) {
            tied = true;
        }
    }
    return tied ? kNoSuit : longest;
}

std::int32_t longestSuitLength() {
    const Suit longest = longestSuit();
    return longest == kNoSuit ? 0 : heldIn(longest);
}

char equalTwoSuiterTopSuit() {
    const std::int32_t s = lengthOf(kSpades);
    const std::int32_t h = lengthOf(kHearts);
    const std::int32_t c = lengthOf(kClubs);
    const std::int32_t d = lengthOf(kDiamonds);
    if (s >= 5 && (s == h || s == c || s == d)) return kSpadeLetter;
    if (h >= 5 && (h == c || h == d)) return kHeartLetter;
    if (d >= 5 && d == c) return kDiamondLetter;
    return '0';
}

std::int32_t isFiveFour() {
    if (equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0') return 0;
    return someSuitOfLength(5) && someSuitOfLength(4) ? 1 : 0;
}

std::int32_t isSixFour() {
    return someSuitOfLength(6) && someSuitOfLength(4) ? 1 : 0;
}

std::int32_t isFiveFourWithVoid() {
    return isFiveFour() != 0 && hasVoid() ? 1 : 0;
}

char twoSuiterBidSuit() {
    const AGlobal& g = sharedGlobal();
    // A strong hand bids its longer suit first.
    if (isStrongTwoSuiter()) {
        if (sixFiveWith(kSpades)) return kSpadeLetter;
        if (sixFiveWith(kHearts)) return kHeartLetter;
        if (sixFiveWith(kDiamonds)) return kDiamondLetter;
        if (sixFiveWith(kClubs)) return kClubLetter;
        return '0';
    }
    const std::int32_t hearts = lengthOf(kHearts);
    const std::int32_t clubs = lengthOf(kClubs);
    const std::int32_t diamonds = lengthOf(kDiamonds);
    // 1. Six spades and a shorter five-card suit: spades.
    if (sixFiveWith(kSpades)) return kSpadeLetter;
    // 2. Six diamonds and five hearts: hearts first.
    if (diamonds >= 6 && hearts >= 5 && hearts < diamonds) return kHeartLetter;
    // 3. Six hearts and a shorter five-card suit where a Michaels bid is open: hearts.
    if (sixFiveWith(kHearts) && michaelsShapeAllowed()) return kHeartLetter;
    // 4. Six diamonds beside clubs one shorter, or beside a five-card major under Michaels.
    if (diamonds >= 6 && clubs == diamonds - 1) return kDiamondLetter;
    if (diamonds >= 6 && michaelsShapeAllowed()) {
        const bool fiveCardMajor = (lengthOf(kSpades) >= 5 && lengthOf(kSpades) < diamonds) ||
                                   (hearts >= 5 && hearts < diamonds);
        if (fiveCardMajor) return kDiamondLetter;
    }
    // 5. Six clubs and a shorter five-card suit where a Michaels bid is open: clubs.
    if (michaelsShapeAllowed() && sixFiveWith(kClubs)) return kClubLetter;
    // 6. Six clubs and a shorter five-card suit after a two-level opening by either side,
    //    or over an opponent's marked seat.
    if (!inSeatRange(g.bidderSeat)) return '0';
    const Flag ourStrongOpening =
        isNorthSouth(g.bidderSeat) ? g.nsStrongOpeningMark : g.ewStrongOpeningMark;
    const bool twoLevelAuction = (theirSideFlagFBit() && isOurStrongTwoBid()) ||
                                 ourStrongOpening != 0 || theirSeatMark() != kUnset;
    if (twoLevelAuction && sixFiveWith(kClubs)) return kClubLetter;
    // 7. No two-suited bid.
    return '0';
}

bool michaelsShapeAllowed() {
    return ourConvention("myMichaelsCueBF") && ourStage() == 0 && theirSeatMark() == kUnset &&
           theirLastBidStrainIndex() >= 0;
}

char fourFourSuitChoice() {
    if (longestSuit() != kNoSuit) return '0';
    const bool spades4 = lengthOf(kSpades) == 4;
    const bool hearts4 = lengthOf(kHearts) == 4;
    const bool clubs4 = lengthOf(kClubs) == 4;
    const bool diamonds4 = lengthOf(kDiamonds) == 4;
    // Prefer a four-card suit headed by the queen or better, in this order.
    if (spades4 && hearts4 && cardOf(kHearts, 1) >= kQueen) return kHeartLetter;
    if (spades4 && diamonds4 && cardOf(kDiamonds, 1) >= kQueen) return kDiamondLetter;
    if (hearts4 && diamonds4 && cardOf(kDiamonds, 1) >= kQueen) return kDiamondLetter;
    if (clubs4 && (diamonds4 || spades4 || hearts4) && cardOf(kClubs, 1) >= kQueen) {
        return kClubLetter;
    }
    return '0';
}

std::int32_t currentSuitLength() {
    const std::int32_t suit = sharedGlobal().curSuit;
    return inSuitRange(suit) ? heldIn(suit) : 0;
}

std::int32_t aceCount() {
    std::int32_t count = 0;
    for (Suit s : kSuits) count += cardOf(s, 1) == kAce ? 1 : 0;
    return count;
}

std::int32_t kingCount() {
    std::int32_t count = 0;
    for (Suit s : kSuits) count += (cardOf(s, 1) == kKing || cardOf(s, 2) == kKing) ? 1 : 0;
    return count;
}

std::int32_t currentSuitLengthAtDeal() {
    const std::int32_t suit = sharedGlobal().curSuit;
    return inSuitRange(suit) ? lengthOf(suit) : 0;
}

std::int32_t firstEightCardSuit(char& out) {
    for (Suit s : kSuits) {
        if (lengthOf(s) >= 8) {
            out = strainChar(s);
            return lengthOf(s);
        }
    }
    return 0;
}

char suitWithLength(std::int32_t n) {
    for (Suit s : kSuits) {
        if (heldIn(s) == n) return strainChar(s);
    }
    return kNoStrain;
}

char doubletonSuitChar() {
    for (Suit s : kSuits) {
        if (heldIn(s) == 2) return strainChar(s);
    }
    return '0';
}

std::int32_t secondSingletonSuit() {
    const std::int32_t first = strainIndex(suitWithLength(1));
    if (!inSuitRange(first)) return 0;
    Suit second = kNoSuit;
    for (Suit s : kSuits) {
        if (s != first && lengthOf(s) == 1) second = s;
    }
    return second;
}

bool aceDoubletonSuit() {
    AGlobal& g = sharedGlobal();
    bool found = false;
    for (Suit s : kSuits) {
        if (s == g.trumpSuit) continue;
        if (heldIn(s) == 2 && cardOf(s, 1) == kAce) {
            g.chosenSuit = s;
            found = true;
        }
    }
    return found;
}

std::int32_t solidTopRunOutsideLongest() {
    const Suit longest = longestSuit();
    // Cards sort highest first, so the ten fifth means A-K-Q-J-10, the jack fourth A-K-Q-J...
    for (Suit s : kSuits) {
        if (s == longest) continue;
        if (cardOf(s, 5) == kTen) return 5;
        if (cardOf(s, 4) == kJack) return 4;
        if (cardOf(s, 3) == kQueen) return 3;
        if (cardOf(s, 2) == kKing) return 2;
    }
    return 0;
}

bool hasPlainDoubletonOutside(std::int32_t suit) {
    for (Suit s : kSuits) {
        if (s == suit || heldIn(s) != 2) continue;
        const Rank top = cardOf(s, 1);
        const Rank second = cardOf(s, 2);
        if ((top == kAce || top == kKing) && second < kJack) return true;
        if (top < kJack) return true;
    }
    return false;
}

std::int32_t suitHighCardPoints(std::int32_t suit) {
    if (!inSuitRange(suit)) return 0;
    std::int32_t points = 0;
    for (std::int32_t slot = 1; slot <= 13; ++slot) {
        const Rank rank = cardOf(suit, slot);
        if (rank == kNoCard) break;
        if (rank >= kJack) points += rank - kJack + 1;
    }
    return points;
}

bool longSuitHonoursBelowHalf() {
    const Suit longest = longestSuit();
    std::int32_t points = longest == kNoSuit ? 0 : suitHighCardPoints(longest);
    for (Suit s : kSuits) {
        if (lengthOf(s) == 4) {
            points += suitHighCardPoints(s);
            break;
        }
    }
    return points < sharedGlobal().bidderPoints / 2;
}

bool outsideStrengthAboveEight(std::int32_t suit) {
    std::int32_t count = 0;
    for (Suit s : kSuits) {
        if (s == suit) continue;
        const Rank top = cardOf(s, 1);
        const Rank second = cardOf(s, 2);
        const Rank third = cardOf(s, 3);
        // An ace, or a guarded king.
        if (top == kAce || (top == kKing && second != kNoCard)) ++count;
        // A king under the ace.
        if (second == kKing) ++count;
        // A queen under two higher honours, or king-queen with a third card.
        if (third == kQueen || (top == kKing && second == kQueen && third != kNoCard)) ++count;
    }
    return count + longestSuitLength() > 8;
}

bool hasOutsideStopper(std::int32_t suit) {
    for (Suit s : kSuits) {
        if (s == suit) continue;
        const Rank top = cardOf(s, 1);
        const std::int32_t cards = heldIn(s);
        if (top == kAce) return true;
        if (top == kKing && cards >= 2) return true;
        // A bare king counts unless the hand is built on a very long suit.
        if (top == kKing && cards == 1 && longestSuitLength() <= 7) return true;
        if (top == kQueen && cards >= 3) return true;
        if (top == kJack && cards >= 4) return true;
    }
    return false;
}

bool checkGambling3NT() {
    AGlobal& g = sharedGlobal();
    bool gambling = false;
    for (Suit minor : {kClubs, kDiamonds}) {
        const std::int32_t cards = heldIn(minor);
        // A-K-Q and four more, or A-K and six more.
        const bool solid =
            (cardOf(minor, 3) == kQueen && cards >= 7) || (cardOf(minor, 2) == kKing && cards >= 8);
        if (!solid) continue;
        const std::int32_t theirStrain = theirLastBidStrainIndex();
        // Nothing outside, with the opponents silent; or enough outside over their suit bid.
        const bool silentNoStopper = theirStrain < 0 && !hasOutsideStopper(minor);
        const bool overTheirSuit = inSuitRange(theirStrain) && theirSeatMark() == kUnset &&
                                   outsideStrengthAboveEight(minor);
        if (!silentNoStopper && !overTheirSuit) continue;
        if (g.alertGambling3NT) g.callAlertFlags[kAlertGambling3NT] = g.actingLetter;
        g.gambling3NtLetter() = g.actingLetter;
        gambling = true;
    }
    return gambling;
}

std::int32_t shortnessPointsOutsideOurSuit() {
    const std::int32_t ourSuit = ourHighestSuitBidIndex();
    std::int32_t points = 0;
    for (Suit s : kSuits) {
        if (s == ourSuit) continue;
        const Rank top = cardOf(s, 1);
        switch (heldIn(s)) {
            case 0:
                points += 5;
                break;
            // A singleton honour below the ace is worth less.
            case 1:
                points += (top >= kJack && top <= kKing) ? 2 : 3;
                break;
            case 2:
                points += isPlainDoubleton(top, cardOf(s, 2)) ? 1 : 0;
                break;
            default:
                break;
        }
    }
    return points;
}

std::int32_t shortnessPointsAgainstTheirSuits() {
    // X: the suit of their last bid. Y: the strain of their saved call A (their last-bid
    // strain when it is unset), counted when it is another suit.
    const std::int32_t x = theirLastBidStrainIndex();
    char yStrain = theirSavedCallA(kCallStrain);
    if (yStrain == kUnset) yStrain = theirLastBidStrain();
    const std::int32_t y = strainIndex(yStrain);
    const bool countX = inSuitRange(x);
    const bool countY = inSuitRange(y) && y != x;

    std::int32_t points = 0;
    // Voids and singletons in either suit.
    for (const auto& [suit, counted] : {std::pair{x, countX}, std::pair{y, countY}}) {
        if (!counted) continue;
        if (heldIn(suit) == 0) points += 3;
        if (heldIn(suit) == 1) points += singletonAgainstTheirs(cardOf(suit, 1));
    }
    // A doubleton in X; a bare jack or queen there is no shortness without a plain
    // doubleton elsewhere.
    if (countX && heldIn(x) == 2) {
        const Rank top = cardOf(x, 1);
        const bool minorHonour = top == kJack || top == kQueen;
        if (!minorHonour || hasPlainDoubletonOutside(x)) points += 1;
    }
    // A doubleton in Y.
    if (countY && heldIn(y) == 2) {
        const Rank top = cardOf(y, 1);
        const bool minorHonour = top == kJack || top == kQueen;
        if (minorHonour && !hasPlainDoubletonOutside(y)) return points;
        if ((minorHonour || top == kKing) && !hasPlainDoubletonOutside(x)) {
            points += top == kQueen ? -1 : 0;
        } else {
            points += 1;
        }
    }
    return points;
}
