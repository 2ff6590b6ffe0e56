#include "engine/core/honours.h"

#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

bool aceOnTop(Suit suit) { return workRank(suit, 1) == kAce; }

// High-card points of a suit, each honour looked for only where a sorted suit can hold it.
std::int32_t hcpOfSuit(Suit suit) {
    if (!inSuitRange(suit)) return 0;
    std::int32_t points = 0;
    if (aceOnTop(suit)) points += 4;
    if (kingFirstOrSecond(suit)) points += 3;
    if (queenInTopThree(suit)) points += 2;
    for (std::int32_t slot = 1; slot <= 4; ++slot) {
        if (workRank(suit, slot) == kJack) points += 1;
    }
    return points;
}

// The side's agreed suit as a suit number; 0 when it has named none.
Suit agreedSuit() {
    const std::int32_t index = ourHighestSuitBidIndex();
    return inSuitRange(index) ? index : kNoSuit;
}

// A control byte of a table kept spades, hearts, diamonds, clubs, by suit number.
// A suit out of range reads as not yet shown.
Flag controlByte(const PerSuit<Flag>& table, Suit suit) {
    return inSuitRange(suit) ? table[suitIndexSHDC(suit)] : Flag{1};
}

// The control tables' own order, spades, hearts, diamonds, clubs, as suit numbers.
constexpr Suit kControlOrder[] = {kSpades, kHearts, kDiamonds, kClubs};

// Some suit has been cue-bid and the hand holds the card `holds` asks for in each of the
// other three suits.
template <class Holds>
bool otherThreeSuitsHold(Holds holds) {
    const AGlobal& g = sharedGlobal();
    for (Suit cueBid : kControlOrder) {
        if (controlByte(g.firstRoundControls, cueBid) != 0) continue;
        bool allHeld = true;
        for (Suit other = kSpades; other <= kDiamonds; ++other) {
            if (other != cueBid && !holds(other)) allHeld = false;
        }
        if (allHeld) return true;
    }
    return false;
}

// A suit still lacking a first-round control for the cue-bidding ladder: not ace-headed,
// at least a doubleton, and its control not yet cue-bid.
bool lacksFirstRoundControl(Suit suit) {
    return !aceOnTop(suit) && workLength(suit) >= 2 &&
           controlByte(sharedGlobal().firstRoundControls, suit) == 1;
}

}  // namespace

std::int32_t queenCount() {
    std::int32_t count = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) count += queenInTopThree(suit) ? 1 : 0;
    return count;
}

bool holdsAnyQueen() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (queenInTopThree(suit)) return true;
    }
    return false;
}

std::int32_t suitHcp() { return hcpOfSuit(sharedGlobal().curSuit); }

std::int32_t seatSuitHcp(char letter, std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    const std::int32_t savedWorkSeat = g.workHandSeat;
    const std::int32_t savedSuit = g.curSuit;
    const Seat seat = seatNumber(letter);
    if (seat != kNoSeat) {
        g.workHandSeat = seat;
        loadHandForEvaluation();
    }
    g.curSuit = suit;
    const std::int32_t points = suitHcp();
    if (seat != kNoSeat) {
        g.workHandSeat = savedWorkSeat;
        loadHandForEvaluation();
    }
    g.curSuit = savedSuit;
    return points;
}

std::int32_t partnershipHcp() {
    const AGlobal& g = sharedGlobal();
    if (g.curSeat == kNorth || g.curSeat == kSouth) return g.seatHcp[kNorth] + g.seatHcp[kSouth];
    return g.seatHcp[kEast] + g.seatHcp[kWest];
}

bool ourSideDealtTopHonours(std::int32_t suit, bool aceKingOnly) {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(suit)) return false;
    const Rank floor = aceKingOnly ? kKing : kQueen;
    int count = 0;
    for (Seat seat : {g.curSeat, partnerOf(g.curSeat)}) {
        for (int slot = 1; slot <= 13; ++slot) {
            const TheDeckRec& card = g.dealtHands[seat][slot];
            if (card.suit == suit && card.rank >= floor) ++count;
        }
    }
    return count >= (aceKingOnly ? 2 : 3);
}

std::int32_t hcpPlusShape() {
    return sharedGlobal().bidderHcp + shortnessPointsAgainstTheirSuits();
}

std::int32_t shortHonourCount() {
    const AGlobal& g = sharedGlobal();
    std::int32_t count = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == g.trumpSuit || workLength(suit) != 2) continue;
        const Rank top = workRank(suit, 1);
        if (top == kQueen && workRank(suit, 2) == kJack) {
            count += 3;
        } else if (top == kQueen) {
            count += 2;
        } else if (top == kJack) {
            count += 1;
        }
    }
    return count;
}

bool holdsKingInOurHighestSuit() {
    const Suit agreed = agreedSuit();
    return agreed != kNoSuit && kingFirstOrSecond(agreed);
}

bool holdsAgreedSuitQueen() {
    const Suit agreed = agreedSuit();
    return agreed != kNoSuit && queenInTopThree(agreed);
}

bool sideSuitHeadedByAceKing() {
    const Suit agreed = agreedSuit();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != agreed && workRank(suit, 2) == kKing) return true;
    }
    return false;
}

bool hasSlamControlsInOurSuit() {
    const std::int32_t aces = aceCount();
    // Two aces, or one ace with the agreed suit's king.
    if (aces < 2 && !(aces == 1 && holdsKingInOurHighestSuit())) return false;
    switch (ourHighestSuitBid()) {
        // A major fit needs nothing more.
        case 'h':
        case 's': return true;
        // Diamonds want shortness for the ruffs, or a second ace.
        case 'd': return hasVoid() || hasSingleton() || aces >= 2;
        // Clubs leave no room to explore: two aces and shortness, or all four aces.
        case 'c': return aces >= 2 && (hasVoid() || hasSingleton() || aces == 4);
        default: return false;
    }
}

std::int32_t suitControlFlagByLetter(char strain) {
    const Suit suit = strainIndex(strain);
    if (!inSuitRange(suit)) return 1;
    return controlByte(sharedGlobal().firstRoundControls, suit);
}

void clearSuitControlFlag(char strain) {
    const Suit suit = strainIndex(strain);
    if (!inSuitRange(suit)) return;
    sharedGlobal().firstRoundControls[suitIndexSHDC(suit)] = 0;
}

bool secondRoundControlShown(std::int32_t suit) {
    if (!inSuitRange(suit)) return false;
    return controlByte(sharedGlobal().secondRoundControls, suit) == 0;
}

// Partner's last call shows second-round control of a suit whose ace we do not hold.
bool partnerSuitSecondControlShown() {
    const Suit partnerSuit = partnerLastCallStrainIndex();
    if (!inSuitRange(partnerSuit) || aceOnTop(partnerSuit)) return false;
    return secondRoundControlShown(partnerSuit);
}

bool anySecondRoundControlShown() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (controlByte(g.secondRoundControls, suit) != 1) return true;
    }
    return false;
}

bool sideSuitsSecondRoundShown() {
    const AGlobal& g = sharedGlobal();
    const auto shown = [&g](Suit suit) { return controlByte(g.secondRoundControls, suit) == 0; };
    switch (ourHighestSuitBid()) {
        case 'h': return shown(kDiamonds) && shown(kClubs);
        case 's': return shown(kHearts) && shown(kDiamonds) && shown(kClubs);
        default: return false;
    }
}

bool allAcesAccountedFor() { return otherThreeSuitsHold(aceOnTop); }

bool allKingsAccountedFor() { return otherThreeSuitsHold(kingFirstOrSecond); }

bool threeAcesTwoUnshown() {
    if (aceCount() != 3) return false;
    const AGlobal& g = sharedGlobal();
    std::int32_t unshown = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (aceOnTop(suit) && controlByte(g.firstRoundControls, suit) == 1) ++unshown;
    }
    return unshown >= 2;
}

std::int32_t firstSuitWithoutAce() {
    if (hasVoid()) return 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!aceOnTop(suit)) return suit;
    }
    return 0;
}

char firstUncontrolledSideSuit() {
    const Suit agreed = agreedSuit();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == agreed) continue;
        if (workLength(suit) >= 2 && workRank(suit, 1) <= kQueen) return strainChar(suit);
    }
    return kNoStrain;
}

bool hasTwoSideSuitControls() {
    const Suit longest = longestSuit();
    // In third seat after two passes, opposite a passed partner, a king counts only when the
    // right-hand opponent has not passed (the opening may be light).
    bool positionChecked = false;
    bool kingsDiscounted = false;
    std::int32_t controls = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == longest) continue;
        if (aceOnTop(suit)) ++controls;
        if (!kingFirstOrSecond(suit)) continue;
        if (!positionChecked) {
            positionChecked = true;
            kingsDiscounted = isThirdSeatAfterTwoPasses() && partnerIsPassedHand();
        }
        if (!kingsDiscounted || !rhoIsPassedHand()) ++controls;
    }
    return controls > 1;
}

char stepBelowUncontrolledSuit() {
    const Suit agreed = agreedSuit();
    const bool spadesTested = agreed != kHearts;
    const char lastCall = ourLastCall(kCallStrain);
    // Cue bids go up the line from the suit above the last call; the answer is the strain
    // just below the first suit that still needs a control.
    if (lastCall == 'c') {
        if (lacksFirstRoundControl(kDiamonds)) return 'c';
        if (agreed != kDiamonds && lacksFirstRoundControl(kHearts)) return 'd';
        if (spadesTested && lacksFirstRoundControl(kSpades)) return 'h';
        return '0';
    }
    if (lastCall == 'd') {
        if (lacksFirstRoundControl(kHearts)) return 'd';
        if (spadesTested && lacksFirstRoundControl(kSpades)) return 'h';
        return '0';
    }
    if (lastCall == 's') {
        if (spadesTested && lacksFirstRoundControl(kSpades)) return 'h';
        return '0';
    }
    return '0';
}

bool kingCountSuitTest() {
    const std::int32_t kings = kingCount();
    const char ours = ourHighestSuitBid();
    if (kings >= 2) return true;
    if (kings == 1) return ours <= kDiamondLetter;
    return ours == kClubLetter;
}
