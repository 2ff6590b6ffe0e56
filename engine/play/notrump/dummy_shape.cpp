#include "engine/play/notrump/dummy_shape.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"

namespace {

int dummyLength(Suit suit) {
    return holdingLength(dummySeat(), suit);
}

// The first suit in which dummy holds exactly n cards; 0 when none.
Suit dummyFirstSuitOfLength(int n) {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (dummyLength(suit) == n) return suit;
    }
    return kNoSuit;
}

// curSeat holds exactly n cards of the suit headed by the jack or better.
bool seatHonourOfLength(Suit suit, int n) {
    return inSuitRange(suit) && seatLengthIn(suit) == n && seatRankIn(suit, 1) >= kJack;
}

}  // namespace

bool dummyIsOnLeft() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    return g.dummyLetter == seatLetter(lhoOf(g.curSeat));
}

std::int32_t dummyFirstDoubletonSuit() {
    return dummyFirstSuitOfLength(2);
}

std::int32_t dummyFirstSingleCardSuit() {
    return dummyFirstSuitOfLength(1);
}

std::int32_t honourSuitOppositeDummyShortness() {
    const Suit singleton = dummyFirstSingleCardSuit();
    if (seatHonourOfLength(singleton, 2)) return singleton;
    const Suit doubleton = dummyFirstDoubletonSuit();
    if (seatHonourOfLength(doubleton, 3)) return doubleton;
    return kNoSuit;
}

bool dummyVoidInTwoSuits() {
    const AGlobal& g = sharedGlobal();
    int voids = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.dummyHeldCounts[suit] == 0) ++voids;
    }
    return voids >= 2;
}

std::int32_t dummyShortestSuitSkippingFirstVoid() {
    PerSuit<std::int32_t> counts = sharedGlobal().dummyHeldCounts;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (counts[suit] == 0) {
            counts[suit] = 13;
            break;
        }
    }
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        bool strict = true;
        for (Suit other = kSpades; other <= kDiamonds; ++other) {
            if (other != suit && counts[other] <= counts[suit]) strict = false;
        }
        if (strict) return suit;
    }
    return kNoSuit;
}

bool dummyWeakOutsideLongSuit() {
    const Suit longSuit = sharedGlobal().countedLongestSuit;
    int weak = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != longSuit && dummyRankIn(suit, 1) <= kTen) ++weak;
    }
    return weak >= 2;
}

bool dummyTwoHighCardsInChosenSuit() {
    const Suit suit = sharedGlobal().chosenSuit;
    int high = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        if (dummyRankIn(suit, slot) >= kTen) ++high;
    }
    return high >= 2;
}

bool noHonourAboveTenInCurrentSuit() {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.curSuit)) return false;
    if (dummyRankIn(g.curSuit, 1) > kTen || seatRank(1) > kTen) return false;
    g.chosenSuit = g.curSuit;
    return true;
}

bool dummyLowSuitOtherThan(std::int32_t excludedSuit) {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == excludedSuit) continue;
        const Rank top = dummyRankIn(suit, 1);
        if (top >= kTwo && top <= kNine) {
            sharedGlobal().chosenSuit = suit;
            return true;
        }
    }
    return false;
}

bool dummyLowSuitOtherThanOurBid() {
    return dummyLowSuitOtherThan(ourLastBidStrainIndex());
}

bool findShortSuitWithoutDummyHonour() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == g.defenceTarget || suit == g.countedLongestSuit) continue;
        if (dummyRankIn(suit, 1) > kJack || dummyOriginalLengthOf(suit) >= 4) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool otherDummyShortSuitThanLed() {
    AGlobal& g = sharedGlobal();
    auto isShort = [](Suit suit) { return dummyOriginalLengthOf(suit) <= 2; };
    // 1. The first short suit, spades, hearts, diamonds, clubs.
    Suit first = kNoSuit;
    for (Suit suit : {kSpades, kHearts, kDiamonds, kClubs}) {
        if (isShort(suit)) {
            first = suit;
            break;
        }
    }
    // 2. The second, clubs, diamonds, hearts.
    Suit second = kNoSuit;
    for (Suit suit : {kClubs, kDiamonds, kHearts}) {
        if (suit != first && isShort(suit)) {
            second = suit;
            break;
        }
    }
    // 3. The other of the pair from the suit led.
    if (first == kNoSuit || second == kNoSuit) return false;
    if (g.ledCardSuit == first) {
        g.chosenSuit = second;
        return true;
    }
    if (g.ledCardSuit == second) {
        g.chosenSuit = first;
        return true;
    }
    return false;
}

bool dummySingletonMasterOnlyEntry() {
    AGlobal& g = sharedGlobal();
    // 1. Dummy's long suit headed by the queen second, six long or five to the jack third.
    const Suit longSuit = g.countedLongestSuit;
    if (!inSuitRange(longSuit) || dummyRankIn(longSuit, 2) != kQueen) return false;
    const int length = dummyLength(longSuit);
    if (length < 6 && !(length >= 5 && dummyRankIn(longSuit, 3) == kJack)) return false;
    // 2. The seat on lead was dealt the ace third or longer in it.
    if (workHandLength(longSuit) < 3 || workHandRank(longSuit, 1) != kAce) return false;

    // 3. Dummy's singleton master with no other master beside it.
    const Seat savedSeat = g.curSeat;
    const Suit savedSuit = g.curSuit;
    g.curSeat = dummySeat();
    Suit found = kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds && found == kNoSuit; ++suit) {
        g.curSuit = suit;
        if (dummyLength(suit) == 1 && holdsMasterCard() &&
            dummyMasterSuitOtherThan(suit) == kNoSuit) {
            found = suit;
        }
    }
    g.curSeat = savedSeat;
    g.curSuit = savedSuit;
    if (found == kNoSuit) return false;
    g.chosenSuit = found;
    return true;
}

bool findDummySuitToAttack() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    if (!inSeatRange(seat)) return false;
    const bool slam = g.callLevel == '6' || g.callLevel == '7';
    // 1. Dummy's long suit: four to a jack at a slam, else five to a queen or its counted long
    // suit with the ten fourth.
    Suit longSuit = kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds && longSuit == kNoSuit; ++suit) {
        const int length = dummyLength(suit);
        const bool isLong =
            slam ? length >= 4 && dummyRankIn(suit, 2) >= kJack
                 : (length >= 5 && dummyRankIn(suit, 2) >= kQueen) ||
                       (suit == g.countedLongestSuit && dummyRankIn(suit, 4) >= kTen);
        if (isLong) longSuit = suit;
    }
    if (longSuit == kNoSuit) return false;

    // 2. Exactly one other suit in which dummy's ace, without the ten, sits over the seat's king.
    int count = 0;
    Suit aceSuit = kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == longSuit) continue;
        if (dummyRankIn(suit, 1) == kAce && dummyRankIn(suit, 2) <= kNine &&
            heldRank(seat, suit, 1) == kKing) {
            ++count;
            aceSuit = suit;
        }
    }
    if (count != 1) return false;
    // 3. Dummy weak (jack or lower) in the other two suits.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != longSuit && suit != aceSuit && dummyRankIn(suit, 1) > kJack) return false;
    }
    // 4. The ace's suit is the one to attack.
    g.chosenSuit = aceSuit;
    return true;
}
