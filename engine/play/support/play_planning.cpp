#include "engine/play/support/play_planning.h"

#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/east_west/ace_king_queen.h"
#include "engine/play/east_west_defence/dummy_long_suit.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/start_of_play_notes.h"
#include "engine/play/support/suit_plans.h"

namespace {

// One suit as the two hands of the side hold it: curSeat's cards s(1), s(2) ... and its
// partner's p(1), p(2) ..., highest first, 0 past the last card.
struct SuitPair {
    Seat seat = kNoSeat;
    Seat partner = kNoSeat;
    Suit suit = kNoSuit;

    Rank card(Seat hand, int slot) const {
        if (!inSeatRange(hand) || !inSuitRange(suit) || slot < 1 || slot > 13) return kNoCard;
        return sharedGlobal().handCards[hand][suit][slot].rank;
    }
    Rank s(int slot) const { return card(seat, slot); }
    Rank p(int slot) const { return card(partner, slot); }
    std::int32_t length(Seat hand) const {
        std::int32_t n = 0;
        while (n < 13 && card(hand, n + 1) != kNoCard) ++n;
        return n;
    }
    std::int32_t seatLength() const { return length(seat); }
    std::int32_t partnerLength() const { return length(partner); }
    bool holdsInTopFive(Seat hand, Rank rank) const {
        for (int slot = 1; slot <= 5; ++slot) {
            if (card(hand, slot) == rank) return true;
        }
        return false;
    }
};

SuitPair pairFor(Suit suit) {
    const AGlobal& g = sharedGlobal();
    return {g.curSeat, inSeatRange(g.curSeat) ? partnerSeat() : kNoSeat, suit};
}

// Runs the note for each suit with curSuit on it, then puts curSuit back.
template <class Note>
void forEachSuit(Note note) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return;
    const Suit saved = g.curSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        note(pairFor(suit));
    }
    g.curSuit = saved;
}

bool isKingOrQueen(Rank rank) {
    return rank == kKing || rank == kQueen;
}

// The suit plan for a suit headed by the ace in one hand.
bool planSuitWithAce(const SuitPair& x, std::int32_t length, std::int32_t tens, bool ten,
                     bool honourWithTen) {
    const AGlobal& g = sharedGlobal();
    // 1. Long enough, or enough high cards with the ten, to run.
    if (length >= 11) return true;
    if (length >= 7 && tens >= 4 && g.callLevel >= '6' && ten) return true;
    if (length >= 7 && tens >= 5 && ten && honourWithTen) return true;
    if (length >= 7 && tens >= 4 && ten && !honourWithTen) return true;

    bool toStepFour = false;
    if (length == 7 && tens == 3) {
        // 2. Seven cards with three high cards: a jack high in either hand needs the ten.
        const bool jackHigh = x.s(1) == kJack || x.s(2) == kJack || x.s(3) == kJack ||
                              x.p(1) == kJack || x.p(2) == kJack;
        if (jackHigh) {
            if (!ten) return false;
            toStepFour = true;
        } else if (x.p(3) == kJack && !ten) {
            return false;
        }
    }
    // 3. Seven cards with three high cards, the ten missing.
    if (!toStepFour && !ten && tens >= 3 && length >= 7) return true;

    // 4. Eight cards with four high cards and the ten.
    if (length >= 8 && tens >= 4 && ten) return true;
    if (length >= 7 && tens >= 4) {
        // The king second and a queen to go with it, or A-K-Q with the ten and an honour.
        const bool kingSecond = x.s(2) == kKing || x.p(2) == kKing;
        const bool queenPlaced =
            x.s(1) == kQueen || x.p(1) == kQueen || x.s(3) == kQueen || x.p(3) == kQueen;
        Flag holds = 0;
        if ((kingSecond && queenPlaced) ||
            (ten && honourWithTen && ourSideHoldsAceKingQueen(false, holds))) {
            return true;
        }
    }
    const bool nine = x.holdsInTopFive(x.seat, 8) || x.holdsInTopFive(x.partner, 8);
    if (x.suit == g.trumpSuit || tens < 4 || length < 7 || !ten || !honourWithTen || !nine) {
        return false;
    }
    return true;
}

// The suit plan for a suit in which neither hand's top card is the ace.
bool planSuitWithoutAce(const SuitPair& x, std::int32_t length, std::int32_t tens, bool ten) {
    const AGlobal& g = sharedGlobal();
    if (length >= 9 && tens >= 3) return true;
    if (length == 8 && tens >= 3 && !ten) return true;
    if (length >= 7 && tens >= 4) return true;
    if (length >= 7 && tens >= 3 && !ten) return true;
    // Six trumps with three high cards when one hand is void.
    const bool oneVoid = x.seatLength() == 0 || x.partnerLength() == 0;
    return x.suit == g.trumpSuit && length == 6 && tens >= 3 && oneVoid;
}

// The seat that leads a suit's honours when neither hand holds the ace on top; 0 for none.
Seat honourLeaderWithoutAce(const SuitPair& x) {
    const std::int32_t seatLength = x.seatLength();
    const std::int32_t partnerLength = x.partnerLength();
    // Our short K or Q opposite partner's longer K or Q with nothing else high: we lead.
    if (isKingOrQueen(x.s(1)) && seatLength <= 2 && isKingOrQueen(x.p(1)) && x.p(2) <= kTen &&
        partnerLength >= 3) {
        return x.seat;
    }
    if (x.p(1) <= kJack || x.s(1) <= kJack || partnerLength >= 3 || x.s(2) >= kJack ||
        seatLength < 3) {
        // The four-card test: a four-card suit with a high second card opposite two small.
        if (x.s(2) >= kJack && seatLength == 4 && partnerLength <= 2 && x.p(1) <= kTen) {
            return x.seat;
        }
        if (x.p(2) >= kJack && partnerLength == 4 && seatLength <= 2 && x.s(1) <= kTen) {
            return x.partner;
        }
        return kNoSeat;
    }
    return x.partner;
}

void markLeader(Seat leader, Suit suit) {
    if (!inSeatRange(leader) || !inSuitRange(suit)) return;
    sharedGlobal().seatSuitMarksD[seatIndexNSEW(leader)][suit] = seatLetter(leader);
}

}  // namespace

bool sideHoldsTenInTopFive() {
    const SuitPair x = pairFor(sharedGlobal().curSuit);
    return x.holdsInTopFive(x.seat, kTen) || x.holdsInTopFive(x.partner, kTen);
}

bool sideHoldsNineInTopFive() {
    const SuitPair x = pairFor(sharedGlobal().curSuit);
    return x.holdsInTopFive(x.seat, kNine) || x.holdsInTopFive(x.partner, kNine);
}

bool sideHoldsHonourWithTen() {
    const SuitPair x = pairFor(sharedGlobal().curSuit);
    return (x.s(1) >= kJack && x.holdsInTopFive(x.seat, kTen)) ||
           (x.p(1) >= kJack && x.holdsInTopFive(x.partner, kTen));
}

void markSuitPlans() {
    forEachSuit([](const SuitPair& x) {
        const std::int32_t length = sideLengthInCurrentSuit();
        const std::int32_t tens = countPartnershipTensOrBetter(x.suit);
        const bool ten = sideHoldsTenInTopFive();
        const bool honourWithTen = sideHoldsHonourWithTen();
        const bool aceOnTop = x.s(1) == kAce || x.p(1) == kAce;
        const bool plan = aceOnTop ? planSuitWithAce(x, length, tens, ten, honourWithTen)
                                   : planSuitWithoutAce(x, length, tens, ten);
        if (plan) planSuitForSide(x.suit);
    });
    // At notrump, the finesse holdings of the side.
    if (!sharedGlobal().trumpContract) noteFinesseHoldingsAtStart();
}

void markSuitHonourLeaders() {
    forEachSuit([](const SuitPair& x) {
        AGlobal& g = sharedGlobal();
        const std::int32_t seatLength = x.seatLength();
        const std::int32_t partnerLength = x.partnerLength();

        // 1. A side suit with Q-x-x opposite a doubleton: the ace's hand has shown the suit.
        if (g.trumpContract && x.suit != g.trumpSuit &&
            ((x.s(3) == kQueen && partnerLength <= 2) || (x.p(3) == kQueen && seatLength <= 2))) {
            const Seat aceHand = x.s(1) == kAce ? x.seat : x.partner;
            g.seatShownSuit[seatIndexNSEW(aceHand)][x.suit] = 1;
        }

        // 2. No ace on top: the hand that leads the honours.
        if (x.s(1) != kAce && x.p(1) != kAce) {
            markLeader(honourLeaderWithoutAce(x), x.suit);
            return;
        }

        // 3. The ace on top in one hand.
        const Seat aceHand = x.s(1) == kAce ? x.seat : x.partner;
        const bool notrumpSlam = !g.trumpContract && g.callLevel >= '6';
        const bool kingTop = x.s(1) == kKing || x.p(1) == kKing;
        const bool queenSecond = x.s(2) == kQueen || x.p(2) == kQueen;
        const bool kingNotSecond = x.s(2) != kKing && x.p(2) != kKing;
        const bool bothThirdQueens = x.s(3) == kQueen && x.p(3) == kQueen;
        const bool kingAndQueen = kingTop && queenSecond && (kingNotSecond || bothThirdQueens);
        if (notrumpSlam && !kingAndQueen) {
            g.seatFlagK[suitIndexSHDC(x.suit)] = 1;
            return;
        }
        const bool lowSeconds = x.s(2) != kNoCard && x.s(2) <= kTen && x.p(2) != kNoCard &&
                                x.p(2) <= kTen;
        const bool singletonOppositeLow =
            seatLength == 1 && x.p(2) != kNoCard && x.p(2) <= kTen && x.p(3) != kNoCard;
        const bool lowOppositeSingleton =
            x.s(2) != kNoCard && x.s(2) <= kTen && x.s(3) != kNoCard && partnerLength == 1;
        const bool notrumpKingSecond = !g.trumpContract &&
                                       (x.s(2) == kKing || x.p(2) == kKing) && seatLength <= 2 &&
                                       partnerLength <= 2;
        if (lowSeconds || singletonOppositeLow || lowOppositeSingleton || notrumpKingSecond) {
            markLeader(aceHand, x.suit);
        }
    });
}

void markPartnershipHonourSuits() {
    forEachSuit([](const SuitPair& x) {
        const std::int32_t length = sideLengthInCurrentSuit();
        if (length != 5 && length != 6) return;
        // A, K, Q and J all held between the two hands.
        for (Rank honour = kJack; honour <= kAce; ++honour) {
            bool held = false;
            for (int slot = 1; slot <= 4 && !held; ++slot) {
                held = x.s(slot) == honour || x.p(slot) == honour;
            }
            if (!held) return;
        }
        sharedGlobal().suitFlagsF[x.suit] = 1;
    });
}

void markFinesseSuits() {
    forEachSuit([](const SuitPair& x) {
        auto finesseHolding = [&](Seat hand) {
            const Rank r1 = x.card(hand, 1);
            const Rank r2 = x.card(hand, 2);
            const Rank r3 = x.card(hand, 3);
            return (r1 == kAce && r2 == kQueen && r3 == kJack) ||
                   (r1 == kAce && r2 == kJack && x.length(hand) >= 4);
        };
        if (finesseHolding(x.seat) || finesseHolding(x.partner)) markSuitForSeat(x.suit);
    });
}

void markSuitForSeat(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(suit)) return;
    g.seatSuitMarksC[seatIndexNSWE(g.curSeat)][suit] = 1;
}

void markGuardedHonourSuits() {
    forEachSuit([](const SuitPair& x) {
        // Exactly Q-x-x or K-x.
        const bool queenThird = x.s(1) == kQueen && x.s(3) != kNoCard && x.s(4) == kNoCard;
        const bool kingSecond = x.s(1) == kKing && x.s(2) != kNoCard && x.s(3) == kNoCard;
        if (!queenThird && !kingSecond) return;
        sharedGlobal().chosenSuit = x.suit;
        markSuitLedBySeat();
    });
}

void markDummyVoids() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.dummyHeldCounts[suit] == 0) g.trickShownOut[seatIndexNSEW(g.curSeat)][suit] = 1;
    }
}

void markShortSuitNotes() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return;
    const Seat seat = g.curSeat;
    const Seat partner = partnerSeat();
    // 1. A short suit where partner holds at most four cards headed by the jack or lower and
    // our second card is the nine or lower.
    auto shortSuitTest = [&](Suit suit) {
        const SuitPair x = pairFor(suit);
        return x.partnerLength() <= 4 && x.s(2) <= 8 && x.p(1) <= kJack;
    };
    auto isShort = [](std::int32_t count) { return count == 1 || count == 2; };

    // 2. Declarer's own short suits, with the dummy opposite.
    if (dummySeat() == partner) {
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            if (isShort(g.actingHeldCounts[suit]) && shortSuitTest(suit)) {
                g.seatSuitMarksB[seatIndexNSEW(seat)][suit] = 1;
            }
        }
    }
    // 3. The dummy's short suits, noted for partner.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isShort(g.dummyHeldCounts[suit]) && shortSuitTest(suit)) {
            g.seatSuitMarksB[seatIndexNSEW(partner)][suit] = 1;
        }
    }
    // 4. Ruff the dummy's long side suit: we are void in it and trumps are our long suit.
    if (!g.trumpContract) return;
    const Suit planned = handPlayEvaluation(true);
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != planned && g.handCards[seat][suit][1].rank == kNoCard &&
            g.trumpSuit == longestSuit() && suit == strictlyLongestSuitByCount()) {
            g.plannedSuitB = g.trumpSuit;
            return;
        }
    }
}
