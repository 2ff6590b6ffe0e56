#include "engine/play/north_defence/play_start_estimate.h"

#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/play_start_plans.h"
#include "engine/play/north_defence/suit_letter_marks.h"
#include "engine/play/support/holding_reads.h"

namespace {

using defence::own;
using defence::partners;
using defence::tricksNeeded;

bool aceOnTop(Suit suit) {
    return own(suit, 1) == kAce || partners(suit, 1) == kAce;
}
bool holds(Rank rank) {
    return rank != kNoCard;
}
// The element of declarerPlanPair for the seat's side: North-South first, East-West second.
int sideElement(Seat seat) {
    return isNorthSouth(seat) ? 1 : 2;
}
void markBest(Suit suit) {
    const int cell = suitIndexSHDC(suit);
    if (cell != 0) sharedGlobal().bestSuitMarks[cell] = 1;
}
int combinedLength(Suit suit) {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit)) return 0;
    return g.actingHeldCounts[suit] + g.dummyHeldCounts[suit];
}

// Row B of defencePlanMarks for a suit without the ace; row A as well when the seat's top
// card beats partner's.
void markWithoutAce(Suit suit) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit)) return;
    g.defencePlanMarks[2][suit] = 1;
    if (partners(suit, 1) < own(suit, 1)) g.defencePlanMarks[1][suit] = 1;
}

// Notrump: the marks of one suit for an establishing plan (steps a to c of the estimate).
void markNotrumpBestSuit(Suit suit) {
    // A long suit headed by two honours, with the ace in either hand.
    if (findLongSolidSuit(suit) && aceOnTop(suit)) markBest(suit);
    if (isDefenderActing() || combinedLength(suit) < 7) return;
    // Seven or more cards: the ace with a nine or better third opposite a nine or better.
    if ((partners(suit, 1) == kAce && partners(suit, 3) >= kNine && own(suit, 1) >= kNine) ||
        (own(suit, 1) == kAce && own(suit, 3) >= kNine && partners(suit, 1) >= kNine)) {
        markBest(suit);
    }
    // The ace with a ten or better third, or ten or better cards spread over both hands.
    if ((own(suit, 1) == kAce && own(suit, 3) >= kTen) ||
        (partners(suit, 1) == kAce && partners(suit, 3) >= kTen) ||
        (own(suit, 1) >= kTen && partners(suit, 3) >= kTen) ||
        (partners(suit, 1) >= kTen && own(suit, 3) >= kTen)) {
        markBest(suit);
    }
}

// Notrump, no ace on top: honours that still make the suit worth establishing.
void markNotrumpSuitWithoutAce(Suit suit) {
    if (own(suit, 2) >= kQueen && holds(own(suit, 3))) {
        markBest(suit);
        return;
    }
    if ((partners(suit, 2) >= kQueen && holds(partners(suit, 3))) ||
        (own(suit, 1) >= kQueen && partners(suit, 1) >= kQueen) ||
        (own(suit, 2) == kJack && holds(own(suit, 5))) ||
        (partners(suit, 2) == kJack && holds(partners(suit, 5)))) {
        markBest(suit);
    }
}

// The losers of one suit (steps d to g of the estimate).
void countSuitLosers(Suit suit, bool notrump, std::int32_t& count) {
    // No ace on top in either hand.
    if (!aceOnTop(suit)) {
        ++count;
        countSuitLoser(suit);
        if (notrump) markNotrumpSuitWithoutAce(suit);
    }
    // The king costs a loser unless a hand holds it first or second.
    ++count;
    countSuitLoser(suit);
    if (own(suit, 1) == kKing || own(suit, 2) == kKing || partners(suit, 1) == kKing ||
        partners(suit, 2) == kKing) {
        takeBackLoser(suit, count);
    }
    // A bare king or queen without the ace.
    const bool bareOwn = (own(suit, 1) == kQueen || own(suit, 1) == kKing) && !holds(own(suit, 2));
    const bool barePartner =
        (partners(suit, 1) == kQueen || partners(suit, 1) == kKing) && !holds(partners(suit, 2));
    if (!aceOnTop(suit) && (bareOwn || barePartner)) {
        ++count;
        countSuitLoser(suit);
    }
    // The queen costs a loser unless a hand holds it among its top three.
    bool queenHeld = false;
    for (int slot = 1; slot <= 3; ++slot) {
        if (own(suit, slot) == kQueen || partners(suit, slot) == kQueen) queenHeld = true;
    }
    if (!queenHeld) ++count;
}

// Notrump, short of the need: the suits where one hand's bare ace, or a king second with a
// third card opposite at most one card, is worth noting for the side.
void markNotrumpSideLetters() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (g.planTrickMargin <= 0) continue;
        const bool ownAceLow = own(suit, 1) == kAce && holds(own(suit, 2)) &&
                               own(suit, 2) <= kTen && partners(suit, 1) <= kTen;
        const bool partnerAceLow = partners(suit, 1) == kAce && holds(partners(suit, 2)) &&
                                   partners(suit, 2) <= kTen && own(suit, 1) <= kTen;
        if (ownAceLow || partnerAceLow) markSuitSideLetters();
        if (own(suit, 2) == kKing && partnerLengthIn(suit) <= 1 && holds(own(suit, 3))) {
            markSuitSideLetters();
        }
    }
    g.curSuit = kDiamonds;
}

using SuitMarker = void (*)();
constexpr SuitMarker kWithoutAceMarkers[] = {nullptr, markSpadesWithoutAce, markHeartsWithoutAce,
                                             markClubsWithoutAce, markDiamondsWithoutAce};

}  // namespace

void planPlayAtStart() {
    AGlobal& g = sharedGlobal();
    // 1. The side's estimated tricks.
    if (inSeatRange(g.curSeat)) {
        std::int32_t raw = 0;
        g.declarerPlanPair[sideElement(g.curSeat)] = 13 - estimateLosersAtStart(raw);
    }
    // 2. How far the estimate is off the need.
    g.planTrickMargin = contractTrickMargin();
    // 3. Off the need: mark the suits without the ace (trumps), or note it (notrump).
    if (g.trumpContract) {
        if (g.planTrickMargin > 0) markSuitsWithoutAce();
        return;
    }
    if (g.planTrickMargin > 0) g.playMemoFlags = 1;
    // 4. Notrump: the side's letters in the suits of a bare ace or a king second.
    markNotrumpSideLetters();
}

std::int32_t estimateLosersAtStart(std::int32_t& raw) {
    AGlobal& g = sharedGlobal();
    const bool notrump = !g.trumpContract;
    // 1. A fresh count.
    for (int suit = 1; suit <= 4; ++suit) g.defenceCounts[suit] = 0;
    std::int32_t count = 0;
    if (!notrump) {
        // 2. A flat 4-3-3-3 hand ruffs nothing.
        if (notFour333() == 0) ++count;
        // 3. Eight trumps between the hands take a loser off, six add one.
        const std::int32_t trumps = trumpHeldCount() + dummyTrumpCount();
        count += 7 - trumps;
        if (trumps >= 10 && trumpsHaveTwoHonours()) g.playFlagB = 1;
    }
    // 4. Suit by suit: the suits worth establishing, then the losers.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (notrump) markNotrumpBestSuit(suit);
        countSuitLosers(suit, notrump, count);
    }
    g.curSuit = kDiamonds;
    raw = count;
    // 5. Trumps: two counted losers make one, rounded up when vulnerable.
    std::int32_t losers = count;
    if (!notrump) {
        if (count % 2 != 0 && ourSideVulnerable()) ++count;
        losers = count / 2 + 1;
    }
    // 6. The suits with a loser and no ace.
    flagSuitsWithLosers();
    // 7. The slam ruffs and the weak suit of the declaring side.
    if (!notrump) planTrumpContractRuffs();
    if (!isDefenderActing()) {
        if (notrump) {
            g.weakShortSuit = 0;
            planNotrumpWeakSuit();
        } else {
            planTrumpWeakSuit();
        }
    }
    if (g.playMemoSuitB > 0) g.auctionFlagI = 1;
    g.curSuit = kDiamonds;
    return losers;
}

std::int32_t contractTrickMargin() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return 0;
    const std::int32_t difference = g.declarerPlanPair[sideElement(g.curSeat)] - tricksNeeded();
    if (difference >= 0) return difference;
    markSuitsWithoutKing();
    return -difference;
}

void markSuitsWithoutKing() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (own(suit, 1) != kKing && own(suit, 2) != kKing && partners(suit, 1) != kKing &&
            partners(suit, 2) != kKing) {
            g.defenceCounts[suit] = 1;
        }
    }
}

void markSuitsWithoutAce() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.defenceCounts[suit] > 0 && !aceOnTop(suit)) kWithoutAceMarkers[suit]();
    }
}

void markSpadesWithoutAce() {
    markWithoutAce(kSpades);
}
void markHeartsWithoutAce() {
    markWithoutAce(kHearts);
}
void markClubsWithoutAce() {
    markWithoutAce(kClubs);
}
void markDiamondsWithoutAce() {
    markWithoutAce(kDiamonds);
}

void countSuitLoser(std::int32_t suit) {
    if (inSuitRange(suit)) ++sharedGlobal().defenceCounts[suit];
}

void takeBackLoser(std::int32_t suit, std::int32_t& count) {
    AGlobal& g = sharedGlobal();
    --count;
    if (!g.trumpContract && inSuitRange(suit)) --g.defenceCounts[suit];
}

bool findLongSolidSuit(std::int32_t suit) {
    if (!inSuitRange(suit)) return false;
    AGlobal& g = sharedGlobal();
    // Partner's long suit first, else the seat's.
    if (partnerLengthIn(suit) >= 5 && partners(suit, 2) >= kTen) {
        g.leadPlanSuit = suit;
        return partners(suit, 3) == kQueen;
    }
    if (seatLengthIn(suit) >= 5 && own(suit, 2) >= kTen) {
        g.leadPlanSuit = suit;
        return own(suit, 3) == kQueen;
    }
    return false;
}

bool trumpsHaveTwoHonours() {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!inSuitRange(t)) return false;
    const CurSuitGuard keep;
    g.curSuit = t;
    // Ace-king on top without a fifth trump is more than two honours' worth.
    for (Seat seat : {g.curSeat, partnerOf(g.curSeat)}) {
        if (heldRank(seat, t, 1) == kAce && heldRank(seat, t, 2) == kKing &&
            heldRank(seat, t, 5) == kNoCard) {
            return false;
        }
    }
    const bool slam = g.callLevel == '6' || g.callLevel == '7';
    int honours = 0;
    for (Seat seat : {g.curSeat, partnerOf(g.curSeat)}) {
        for (int slot = 1; slot <= 4; ++slot) {
            const Rank rank = heldRank(seat, t, slot);
            if (rank >= kJack) ++honours;
            // At a slam a ten-nine counts as one more.
            if (slam && rank == kTen && heldRank(seat, t, slot + 1) == kNine) ++honours;
        }
    }
    if (honours != 2) return false;
    g.playFlagA = 1;
    return true;
}

void flagSuitsWithLosers() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.defenceCounts[suit] > 0 && !aceOnTop(suit)) {
            g.defenceSuitFlags[suitIndexSHDC(suit)] = 1;
        }
    }
}
