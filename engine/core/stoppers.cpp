#include "engine/core/stoppers.h"

#include <array>

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The marks are kept spades, hearts, diamonds, clubs.
constexpr std::array<Suit, 4> kMarkOrder = {kSpades, kHearts, kDiamonds, kClubs};

Flag& markOf(Suit suit) { return sharedGlobal().suitBidInAuction[suitIndexSHDC(suit)]; }

bool isMarked(Suit suit) { return inSuitRange(suit) && markOf(suit) != 0; }

// Runs a test on each suit with curSuit moved to it, then puts curSuit back.
template <class Test>
std::int32_t countSuitsAtCursor(const std::array<Suit, 4>& order, Test test) {
    AGlobal& g = sharedGlobal();
    const std::int32_t savedSuit = g.curSuit;
    std::int32_t count = 0;
    for (Suit suit : order) {
        g.curSuit = suit;
        if (test(suit)) ++count;
    }
    g.curSuit = savedSuit;
    return count;
}

constexpr std::array<Suit, 4> kSuitOrder = {kSpades, kHearts, kClubs, kDiamonds};

// The strains of the nine recorded calls that can name a suit: our last bid, our saved calls
// A, D, E and F, their last bid and their saved calls A, D and E.
struct RecordedStrains {
    char ourLastBidLevel;
    char ourLastBid;
    char ourA;
    char ourDLevel;
    char ourD;
    char ourE;
    char ourF;
    char theirLastBid;
    char theirA;
    char theirD;
    char theirE;

    bool anyIs(char strain) const {
        for (char recorded :
             {ourLastBid, ourA, ourD, ourE, ourF, theirLastBid, theirA, theirD, theirE}) {
            if (recorded == strain) return true;
        }
        return false;
    }
    bool theirsName(char strain) const {
        return theirLastBid == strain || theirA == strain || theirD == strain ||
               theirE == strain;
    }
    bool ourLastBidIs(char level, char strain) const {
        return ourLastBidLevel == level && ourLastBid == strain;
    }
    // New minor forcing: after 1NT (saved call D) the side's minor (saved call E) was the
    // artificial ask, not a suit, unless the side had bid that minor itself.
    bool newMinorForcingIn(char minor) const {
        return ourE == minor && ourDLevel == '1' && ourD == 't' && ourLastBid != minor &&
               ourA != minor && ourConvention("myNwMinorF");
    }
};

RecordedStrains readRecordedStrains() {
    CallChars lastBid{};
    ourLastBid(lastBid);
    return RecordedStrains{lastBid[kCallLevel],         lastBid[kCallStrain],
                           ourSavedCallA(kCallStrain),   ourSavedCallD(kCallLevel),
                           ourSavedCallD(kCallStrain),   ourSavedCallE(kCallStrain),
                           ourSavedCallF(kCallStrain),   theirLastBid(kCallStrain),
                           theirSavedCallA(kCallStrain), theirSavedCallD(kCallStrain),
                           theirSavedCallE(kCallStrain)};
}

// 3. Diamonds.
bool diamondsNamed(const RecordedStrains& calls) {
    // 3.1 New minor forcing.
    if (calls.newMinorForcingIn('d')) return false;
    // 3.2 Our last bid.
    if (calls.ourLastBid == 'd') return true;
    // 3.3 Any other record but our saved call A.
    if (calls.ourD == 'd' || calls.theirsName('d') || calls.ourF == 'd' || calls.ourE == 'd') {
        return true;
    }
    // 3.4 Our saved call A, unless our diamonds were the waiting reply to our strong 2C under
    // weak twos.
    if (calls.ourA == 'd') {
        return !(ourConvention("myTwoWeakBidF") && calls.ourLastBidIs('2', 'c'));
    }
    return false;
}

// 4. Clubs.
bool clubsNamed(const RecordedStrains& calls) {
    // 4.1 New minor forcing.
    if (calls.newMinorForcingIn('c')) return false;
    // 4.2 Our last bid; under weak twos our 2C was the strong opening, not clubs.
    const bool strongTwoClubs = calls.ourLastBidIs('2', 'c') && ourConvention("myTwoWeakBidF");
    if (calls.ourLastBid == 'c' && !strongTwoClubs) return true;
    // 4.3 Our saved call A; our 2C in a notrump auction with Stayman asked for majors.
    const bool stayman = (calls.ourLastBidIs('1', 't') || calls.ourLastBidIs('2', 't')) &&
                         ourSideBidStayman() && calls.ourD != 'c';
    if (calls.ourA == 'c' && !stayman) return true;
    // 4.4 Any other record.
    return calls.ourD == 'c' || calls.ourE == 'c' || calls.ourF == 'c' || calls.theirsName('c');
}

}  // namespace

bool suitStopper(std::int32_t suit) {
    if (!inSuitRange(suit)) return false;
    switch (workRank(suit, 1)) {
        case kAce: return true;
        case kKing: return workRank(suit, 2) != kNoCard;
        case kQueen: return workRank(suit, 3) != kNoCard;
        default: return false;
    }
}

bool suitStopperWithJack(std::int32_t suit) {
    if (suitStopper(suit)) return true;
    return inSuitRange(suit) && workRank(suit, 1) == kJack && workRank(suit, 4) != kNoCard;
}

bool currentSuitStopped() { return suitStopperWithJack(sharedGlobal().curSuit); }

bool partnerLastCallSuitStopped() {
    AGlobal& g = sharedGlobal();
    const std::int32_t saved = g.curSuit;
    g.curSuit = partnerLastCallStrainIndex();
    const bool stopped = currentSuitStopped();
    g.curSuit = saved;
    return stopped;
}

std::int32_t stoppedSuitCount(bool includeOurSuit) {
    const std::int32_t ourSuit = includeOurSuit ? kNoSuit : ourLastCallStrainIndex();
    return countSuitsAtCursor(kSuitOrder, [ourSuit](Suit suit) {
        return suit != ourSuit && currentSuitStopped();
    });
}

std::int32_t countStoppedUnbidSuits() {
    return countSuitsAtCursor(kMarkOrder,
                              [](Suit suit) { return !isMarked(suit) && currentSuitStopped(); });
}

std::int32_t onlyUnbidSuitIndex() {
    Suit unbid = kNoSuit;
    std::int32_t unbidCount = 0;
    for (Suit suit : kMarkOrder) {
        if (isMarked(suit)) continue;
        unbid = suit;
        ++unbidCount;
    }
    return unbidCount == 1 ? unbid : kNoSuit;
}

void markSuitsBidBySide() {
    const RecordedStrains calls = readRecordedStrains();
    // 1. Spades.
    if (calls.anyIs('s')) markOf(kSpades) = 1;
    // 2. Hearts.
    if (calls.anyIs('h')) markOf(kHearts) = 1;
    // 3. and 4. The minors.
    if (diamondsNamed(calls)) markOf(kDiamonds) = 1;
    if (clubsNamed(calls)) markOf(kClubs) = 1;
}

bool suitNamedInAuction(std::int32_t suit) {
    return isMarked(suit);
}

bool voidInUnbidSuit() {
    markSuitsBidBySide();
    for (Suit suit : kSuitOrder) {
        if (!isMarked(suit) && workLength(suit) == 0) return true;
    }
    return false;
}

bool hasUnsafeDoubletonInUnbidSuit() {
    markSuitsBidBySide();
    for (Suit suit : kSuitOrder) {
        if (isMarked(suit) || workLength(suit) != 2) continue;
        const Rank top = workRank(suit, 1);
        const Rank second = workRank(suit, 2);
        if (top < kQueen) return true;                                       // xx, Jx
        if (top == kAce && second == kQueen) return true;                    // AQ
        if ((top == kKing || top == kQueen) && second >= kJack) return true;  // KQ, KJ, QJ
    }
    return false;
}

char firstUnbidSuitWithStopper() {
    AGlobal& g = sharedGlobal();
    for (std::int32_t suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        bool named = false;
        for (std::int32_t k = 1; k <= 4; ++k) named = named || g.auctionSuits[k] == suit;
        if (!named && currentSuitStopped()) return strainChar(suit);
    }
    return '0';
}
