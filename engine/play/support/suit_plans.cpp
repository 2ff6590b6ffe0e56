#include "engine/play/support/suit_plans.h"

#include <array>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/partnership_holdings.h"

namespace {

constexpr std::array<Suit, 4> kSuits = {kSpades, kHearts, kClubs, kDiamonds};

Flag* sideRunMark(Seat seat) {
    AGlobal& g = sharedGlobal();
    if (isNorthSouth(seat)) return &g.solidSuitRunNs;
    if (isEastWest(seat)) return &g.solidSuitRunEw;
    return nullptr;
}

bool sidePlanned(Seat seat, Suit suit) {
    const auto* plans = sidePlans(seat);
    return plans != nullptr && inSuitRange(suit) && (*plans)[suit].flag != 0;
}

bool seatHolds(Seat seat, Suit suit) {
    if (!inSeatRange(seat) || !inSuitRange(suit)) return false;
    return sharedGlobal().handCards[seat][suit][1].rank != kNoCard;
}

// Cards the seat holds in the suit, counted from its slots.
std::int32_t seatLength(Seat seat, Suit suit) {
    if (!inSeatRange(seat) || !inSuitRange(suit)) return 0;
    const auto& cards = sharedGlobal().handCards[seat][suit];
    std::int32_t length = 0;
    while (length < 13 && cards[length + 1].rank != kNoCard) ++length;
    return length;
}

bool actingIsDummy() {
    const AGlobal& g = sharedGlobal();
    return g.actingLetter == g.dummyLetter;
}

bool actingIsDeclarer() {
    const AGlobal& g = sharedGlobal();
    return g.dummyLetter == partnerLetter();
}

void setCardChoiceFlag(Suit suit) {
    sharedGlobal().cardChoiceSuitFlags[suitIndexSHDC(suit)] = 1;
}

// The first of two orders of the side suits (first, second) that passes the test.
template <class Test>
bool eitherOrder(Suit y, Suit z, Test test) {
    return test(y, z) || test(z, y);
}

}  // namespace

void planSuitForSide(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    auto* plans = sidePlans(seat);
    if (!inSuitRange(suit) || plans == nullptr) return;
    g.solidSuitRunBySeat[seatIndexESWN(seat)] = 1;
    *sideRunMark(seat) = 1;
    (*plans)[suit].seat = longerHandOfSuit(suit);
    (*plans)[suit].flag = 1;
    g.solidSuitRunBySuit[suit] = 1;
}

bool sidePlannedCurrentSuit() {
    const AGlobal& g = sharedGlobal();
    return sidePlanned(g.curSeat, g.curSuit);
}

bool sidePlannedChosenSuit() {
    const AGlobal& g = sharedGlobal();
    return sidePlanned(g.curSeat, g.chosenSuit);
}

std::int32_t currentSeatSuitStatA() {
    const AGlobal& g = sharedGlobal();
    const auto* plans = sidePlans(g.curSeat);
    if (plans == nullptr || !inSuitRange(g.curSuit)) return 0;
    return (*plans)[g.curSuit].seat;
}

bool currentSeatPlayMark() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    return g.solidSuitRunBySeat[seatIndexESWN(g.curSeat)] != 0;
}

bool currentSideMarkC() {
    const Flag* mark = sideRunMark(sharedGlobal().curSeat);
    return mark != nullptr && *mark != 0;
}

bool suitRunMarked(std::int32_t suit) {
    return inSuitRange(suit) && sharedGlobal().solidSuitRunBySuit[suit] != 0;
}

bool currentSeatHoldsMemoSuit() {
    const AGlobal& g = sharedGlobal();
    return seatHolds(g.curSeat, g.playMemoE) && sidePlanned(g.curSeat, g.playMemoE);
}

void noteSideSuit() {
    AGlobal& g = sharedGlobal();
    const int side = sideValueIndex(g.curSeat);
    if (side != 0) g.sideValue[side] = g.curSuit;
}

bool chosenSuitFlagF() {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.chosenSuit)) return false;
    return (g.suitFlagsF[g.chosenSuit] & 1) != 0;
}

void markDummyRuffingControls() {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract) return;
    const Seat dummy = dummySeat();
    if (!seatHolds(dummy, g.trumpSuit)) return;
    // Dummy can ruff every suit it is void in.
    for (Suit suit : kSuits) {
        if (!seatHolds(dummy, suit)) setCardChoiceFlag(suit);
    }
}

void markDummyControlledSuits() {
    markDummyRuffingControls();
    const AGlobal& g = sharedGlobal();
    const Seat dummy = dummySeat();
    for (Suit suit : kSuits) {
        const Rank top = g.handCards[dummy][suit][1].rank;
        const auto& played = g.suitCardsOut[suit];
        // Dummy's top card is master: the ace, or the next card down once every card
        // above it has been played.
        const bool master = top == kAce || (top == kKing && played[1].rank == kAce) ||
                            (top == kQueen && played[2].rank == kKing) ||
                            (top == kJack && played[3].rank == kQueen);
        if (master) setCardChoiceFlag(suit);
    }
}

bool allCardChoiceSuitsFlagged() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit : kSuits) {
        if (g.cardChoiceSuitFlags[suit] == 0) return false;
    }
    return true;
}

std::int32_t longerHandOfSuit(std::int32_t suit) {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit)) return kNoSeat;
    if (actingIsDummy()) {
        // Dummy acting: set its own length in the suit against declarer's, and name the longer
        // hand as when declarer acts. The plan only stores the seat; comparing the suit itself
        // (rather than one fixed suit) is what makes the stored seat the longer hand of the
        // suit planned.
        const Seat dummy = dummySeat();
        const std::int32_t dummyLength = g.dummyHeldCounts[suit];
        const std::int32_t declarerLength = seatLength(g.contractDeclarer, suit);
        if (dummyLength > declarerLength) return dummy;
        if (declarerLength > dummyLength && inSeatRange(g.contractDeclarer)) {
            return g.contractDeclarer;
        }
        return kNoSeat;
    }
    if (g.actingHeldCounts[suit] > g.dummyHeldCounts[suit]) return g.curSeat;
    if (g.dummyHeldCounts[suit] > g.actingHeldCounts[suit]) return dummySeat();
    return kNoSeat;
}

std::int32_t handPlayEvaluation(bool excludeTrumps) {
    const AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    if (!inSeatRange(seat)) return kNoSuit;
    // 1. A planned suit the seat holds counts its cards, with dummy's for the declaring side.
    const bool withDummy = actingIsDummy() || actingIsDeclarer();
    // 2. The most cards; ties go to the higher suit: spades, hearts, diamonds, then clubs.
    constexpr std::array<Suit, 4> kTieOrder = {kSpades, kHearts, kDiamonds, kClubs};
    Suit best = kNoSuit;
    std::int32_t bestValue = 0;
    for (Suit suit : kTieOrder) {
        if (!seatHolds(seat, suit) || !sidePlanned(seat, suit)) continue;
        if (excludeTrumps && suit == g.trumpSuit) continue;
        std::int32_t value = g.actingHeldCounts[suit];
        if (withDummy) value += g.dummyHeldCounts[suit];
        if (value > bestValue) {
            best = suit;
            bestValue = value;
        }
    }
    return best;
}

std::int32_t choosePlaySuit(bool partnerSingletons) {
    AGlobal& g = sharedGlobal();
    const Suit savedChosen = g.chosenSuit;
    Suit single = kNoSuit;
    const PerSuit<std::int32_t>* counts = &g.actingHeldCounts;
    Suit answer = kNoSuit;

    if (!partnerSingletons) {
        // 1. A singleton of the hand that plays.
        single = firstSingletonSuitHeld();
        if (actingIsDummy()) counts = &g.dummyHeldCounts;
    } else {
        // 2. A side-suit singleton in partner's hand.
        if (!partnerHasSingletonSideSuit()) {
            g.chosenSuit = savedChosen;
            return kNoSuit;
        }
        single = g.chosenSuit;
        if (actingIsDeclarer()) counts = &g.dummyHeldCounts;
        if (actingIsDummy()) {
            // 4. Dummy plays toward declarer's singletons: with two or more, the first of them
            // (spades, hearts, diamonds, clubs); with one, only a minor.
            const Seat partner = partnerSeat();
            std::int32_t found = 0;
            Suit first = kNoSuit;
            for (Suit suit : {kSpades, kHearts, kDiamonds, kClubs}) {
                if (suit == g.trumpSuit || seatLength(partner, suit) != 1) continue;
                if (first == kNoSuit) first = suit;
                ++found;
            }
            if (found >= 2) answer = first;
            if (found == 1 && (first == kDiamonds || first == kClubs)) answer = first;
            g.chosenSuit = savedChosen;
            return answer;
        }
    }

    // 3. A second singleton beside the first, outside trumps.
    if (inSuitRange(single) && (*counts)[single] == 1) {
        for (Suit suit : kSuits) {
            if (suit != single && (*counts)[suit] == 1 && suit != g.trumpSuit) {
                answer = suit;
                break;
            }
        }
    }
    g.chosenSuit = savedChosen;
    return answer;
}

bool chosenSuitShortnessTest() {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract || g.chosenSuit == kNoSuit) return false;
    if (seatHolds(g.curSeat, g.trumpSuit) && seatHolds(g.curSeat, g.chosenSuit)) {
        return shortSideSuitsBesideChosen();
    }
    return false;
}

bool shortSideSuitsBesideChosen() {
    const AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit chosen = g.chosenSuit;
    // 3. No trumps, or no side suit chosen: false.
    if (!g.trumpContract || !inSuitRange(trumps) || !inSuitRange(chosen) || chosen == trumps) {
        return false;
    }
    // The two suits beside trumps and the chosen suit.
    Suit y = kNoSuit;
    Suit z = kNoSuit;
    for (Suit suit : kSuits) {
        if (suit == trumps || suit == chosen) continue;
        (y == kNoSuit ? y : z) = suit;
    }
    const auto& acting = g.actingHeldCounts;
    const auto& dummy = g.dummyHeldCounts;

    if (actingIsDummy()) {
        // 1. Dummy: a singleton beside a void, with declarer short in the singleton too.
        const Seat partner = partnerSeat();
        return eitherOrder(y, z, [&](Suit first, Suit second) {
            return dummy[first] == 1 && seatLength(partner, first) <= 1 && dummy[second] == 0;
        });
    }
    // 2. The acting hand: a singleton beside a void, dummy short in the singleton.
    const bool dummyExactlyOne =
        (trumps == kSpades && chosen == kDiamonds) || (trumps == kHearts && chosen == kSpades);
    return eitherOrder(y, z, [&](Suit first, Suit second) {
        const bool dummyShort = dummyExactlyOne ? dummy[first] == 1 : dummy[first] <= 1;
        return acting[first] == 1 && acting[second] == 0 && dummyShort;
    });
}
