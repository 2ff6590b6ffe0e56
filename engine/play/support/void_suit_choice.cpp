#include "engine/play/support/void_suit_choice.h"

#include <array>

#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/play_queries.h"

namespace {

// The two suits the acting hand still holds, when it is void in exactly two.
struct HeldPair {
    Suit x = kNoSuit;  // the lower-numbered
    Suit y = kNoSuit;
    std::int32_t hx = 0, hy = 0;  // the acting hand's counts
    std::int32_t dx = 0, dy = 0;  // the dummy's counts
};

bool heldPairOfActingHand(HeldPair& pair) {
    const AGlobal& g = sharedGlobal();
    int voids = 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (g.actingHeldCounts[suit] == 0) {
            ++voids;
        } else if (pair.x == kNoSuit) {
            pair.x = suit;
        } else {
            pair.y = suit;
        }
    }
    if (voids != 2) return false;
    pair.hx = g.actingHeldCounts[pair.x];
    pair.hy = g.actingHeldCounts[pair.y];
    pair.dx = g.dummyHeldCounts[pair.x];
    pair.dy = g.dummyHeldCounts[pair.y];
    return true;
}

bool seatHolds(Seat seat, Suit suit) {
    const AGlobal& g = sharedGlobal();
    return inSeatRange(seat) && inSuitRange(suit) && g.handCards[seat][suit][1].rank != 0;
}

bool dummyHolds(Suit suit) {
    return inSuitRange(suit) && sharedGlobal().dummyHeldCounts[suit] != 0;
}

// A candidate suit to play: the dummy is void in it and holds suit a, and b or c when given.
struct Candidate {
    Suit x, a, b, c;
};
using CandidateList = std::array<Candidate, 4>;

constexpr Suit S = kSpades, H = kHearts, C = kClubs, D = kDiamonds;

// The candidates in order for each pair of voids of the acting hand.
const CandidateList* candidatesFor(Suit void1, Suit void2) {
    static const CandidateList kSpadesHearts = {
        {{D, C, S, H}, {S, D, H, C}, {H, D, S, C}, {C, D, S, H}}};
    static const CandidateList kSpadesClubs = {
        {{S, D, C, H}, {H, D, S, C}, {C, D, S, H}, {D, H, S, C}}};
    static const CandidateList kSpadesDiamonds = {
        {{H, C, S, D}, {S, C, H, D}, {D, C, S, H}, {C, H, S, D}}};
    static const CandidateList kHeartsClubs = {
        {{S, D, C, H}, {H, D, S, C}, {C, D, S, H}, {D, C, S, H}}};
    static const CandidateList kHeartsDiamonds = {
        {{S, C, D, H}, {H, C, S, D}, {D, C, H, S}, {C, S, 0, 0}}};
    static const CandidateList kClubsDiamonds = {
        {{S, H, C, D}, {C, H, S, D}, {D, H, C, S}, {H, S, 0, 0}}};
    if (void1 == S && void2 == H) return &kSpadesHearts;
    if (void1 == S && void2 == C) return &kSpadesClubs;
    if (void1 == S && void2 == D) return &kSpadesDiamonds;
    if (void1 == H && void2 == C) return &kHeartsClubs;
    if (void1 == H && void2 == D) return &kHeartsDiamonds;
    if (void1 == C && void2 == D) return &kClubsDiamonds;
    return nullptr;
}

bool candidatePasses(const Candidate& candidate) {
    const AGlobal& g = sharedGlobal();
    if (dummyHolds(candidate.x) || !seatHolds(g.curSeat, candidate.x)) return false;
    if (!dummyHolds(candidate.a)) return false;
    if (candidate.b == kNoSuit) return true;
    return dummyHolds(candidate.b) || dummyHolds(candidate.c);
}

// High-card points of the suit in the hand under evaluation.
std::int32_t workHandPoints(Suit suit) {
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    return suitHcp();
}

// The seat holds three or more cards of the suit headed by the king or ace.
bool longHonourHolding(Suit suit) {
    const AGlobal& g = sharedGlobal();
    const auto& cards = g.handCards[g.curSeat][suit];
    return cards[3].rank != 0 && cards[1].rank >= kKing;
}

// The suit to move to from curSuit for the acting hand's held pair; 0 to stay. Each row: the
// held pair (lower suit first), the current suit, the suit to move to.
Suit switchTarget(Suit x, Suit y, Suit current) {
    struct Row {
        Suit x, y, from, to;
    };
    static constexpr std::array<Row, 11> kRows = {{
        {C, D, D, C},
        {C, D, C, D},
        {H, C, C, H},
        {H, C, H, C},
        {H, D, D, H},
        {H, D, H, D},
        {S, H, H, S},
        {S, H, S, H},
        {S, C, C, S},
        // With spades and diamonds held, the hearts-and-clubs rows are the ones applied.
        {S, D, C, H},
        {S, D, H, C},
    }};
    for (const Row& row : kRows) {
        if (row.x == x && row.y == y && row.from == current) return row.to;
    }
    return kNoSuit;
}

}  // namespace

bool pickSuitAgainstTwoVoids() {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = kNoSuit;
    HeldPair p;
    if (!heldPairOfActingHand(p)) return false;
    // The dummy still holds one of the suits and is void in the other.
    if (p.dx != 0 && seatHolds(g.curSeat, p.x) && p.dy == 0) {
        g.chosenSuit = p.x;
    } else if (p.dy != 0 && seatHolds(g.curSeat, p.y) && p.dx == 0) {
        g.chosenSuit = p.y;
    }
    return g.chosenSuit != kNoSuit;
}

bool planSuitPlay() {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = kNoSuit;
    HeldPair p;
    if (!heldPairOfActingHand(p)) return false;
    Suit void1 = kNoSuit;
    Suit void2 = kNoSuit;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (g.actingHeldCounts[suit] != 0) continue;
        if (void1 == kNoSuit) {
            void1 = suit;
        } else {
            void2 = suit;
        }
    }
    const CandidateList* candidates = candidatesFor(void1, void2);
    if (candidates == nullptr) return false;
    for (const Candidate& candidate : *candidates) {
        if (candidatePasses(candidate)) {
            g.chosenSuit = candidate.x;
            return true;
        }
    }
    return false;
}

bool planDefencePlay() {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = kNoSuit;
    HeldPair p;
    if (!heldPairOfActingHand(p)) return false;
    const Suit saved = g.curSuit;
    const bool heartsAndDiamonds = p.x == H && p.y == D;

    // 1. The dummy is shorter than the acting hand in one suit and not in the other.
    if (p.dx > 0 && p.dx < p.hx && p.dy != 0 && p.dy >= p.hy) {
        g.chosenSuit = p.x;
    } else if (p.dy > 0 && p.dy < p.hy && p.dx != 0 && p.dx >= p.hx) {
        g.chosenSuit = p.y;
    } else if (p.hx == p.hy && p.dx != 0 && p.dy != 0) {
        // 2. Equal lengths, the dummy shorter in both: its shorter suit.
        const bool bothShorter = p.dx < p.hx && p.dy < p.hy;
        if (bothShorter && p.dx < p.dy && !heartsAndDiamonds) {
            g.chosenSuit = p.x;
        } else if (bothShorter && p.dy < p.dx) {
            g.chosenSuit = p.y;
        } else {
            // 3. Otherwise the dummy's shorter suit, or on equal counts the weaker suit; then
            // the other suit instead when all of its cards are placed.
            if (p.dx < p.dy) {
                g.chosenSuit = p.x;
            } else if (p.dy < p.dx) {
                g.chosenSuit = p.y;
            } else {
                const std::int32_t pointsX = workHandPoints(p.x);
                const std::int32_t pointsY = workHandPoints(p.y);
                if (heartsAndDiamonds) {
                    g.chosenSuit = pointsX >= pointsY ? p.x : p.y;
                } else {
                    g.chosenSuit = pointsX < pointsY ? p.x : p.y;
                }
            }
            otherSuitIfAllAccounted(p.x, p.y);
        }
    }
    g.curSuit = saved;
    return g.chosenSuit != kNoSuit;
}

std::int32_t otherSuitIfAllAccounted(std::int32_t a, std::int32_t b) {
    AGlobal& g = sharedGlobal();
    const Suit other = g.chosenSuit == a ? b : a;
    g.curSuit = other;
    if (!inSuitRange(other)) return 0;
    const std::int32_t count =
        heldCountOfCurrentSuit() + playedCountInSuit(false) + dummyHeldCount(true);
    if (count == 13) {
        g.chosenSuit = other;
        return other;
    }
    return count;
}

bool switchSuitAgainstTwoVoids() {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = kNoSuit;
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return false;
    if (g.curCardIndex < 2 || g.curCardIndex > 13) return false;
    // Only with a high card below the top of the suit.
    if (g.handCards[g.curSeat][g.curSuit][g.curCardIndex].rank < kJack) return false;
    // In a trump contract, only when the dummy cannot ruff.
    if (g.trumpContract && seatHolds(dummySeat(), g.trumpSuit)) return false;
    HeldPair p;
    if (!heldPairOfActingHand(p)) return false;
    const Suit target = switchTarget(p.x, p.y, g.curSuit);
    if (target == kNoSuit) return false;
    if (longHonourHolding(target) && !dummyHolds(g.curSuit)) g.curSuit = target;
    return false;
}

std::int32_t sideWinnersPlusTricks() {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    std::int32_t count = 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        g.curSuit = suit;
        const auto& played = g.suitCardsOut[suit];
        const Rank p1 = played[1].rank;
        const Rank p2 = played[2].rank;
        const Rank p3 = played[3].rank;
        const Rank p4 = played[4].rank;
        const bool ace = isRankAccountedFor(kAce);
        const bool king = isRankAccountedFor(kKing);
        const bool queen = isRankAccountedFor(kQueen);
        const bool jack = isRankAccountedFor(kJack);
        // The ace still out there and with the side.
        if (p1 < kAce && ace) ++count;
        // The king unplayed and with the side, the ace placed.
        if ((p1 < kKing || (p1 == kAce && p2 != kKing)) && king && ace) ++count;
        // The queen unplayed, the king and queen with the side, the ace placed.
        if ((p1 < kQueen || (p2 == kKing && p3 != kQueen)) && queen && king && ace) ++count;
        // All four honours placed and the jack unplayed: the rest of the suit runs too.
        if ((p1 < kJack || (p3 == kQueen && p4 != kJack)) && jack && queen && king && ace) {
            count += lengthWithDummy() - 3;
        }
    }
    g.curSuit = saved;
    if (isNorthSouth(g.curSeat)) return count + g.nsTricksWon;
    return count + completedTrickCount() - g.nsTricksWon;
}
