#include "engine/play/east_west/play_predicates.h"

#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/suit_plans.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"

namespace {

std::int32_t strictlyGreatest(const PerSuit<std::int32_t>& counts) {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        bool strictly = true;
        for (Suit other = kSpades; other <= kDiamonds; ++other) {
            if (other != suit && counts[other] >= counts[suit]) strictly = false;
        }
        if (strictly) return suit;
    }
    return 0;
}

Suit suitLed() {
    const AGlobal& g = sharedGlobal();
    return g.currentTrick[1].rank != kNoCard ? g.currentTrick[1].suit : kNoSuit;
}

bool isSideSuit(Suit suit) {
    return !isTrumpSuit(suit);
}

// Partner's top card wins once every higher card is played or held by the seat.
bool partnerTopWins(Suit suit) {
    const Rank top = partnerRankIn(suit, 1);
    if (top < kTen || seatLengthIn(suit) == 0) return false;
    for (Rank higher = top + 1; higher <= kAce; ++higher) {
        bool placed = highCardPlayedInSuit(higher) || seatRankIn(suit, 1) == higher;
        if (top == kQueen && higher == kKing && seatRankIn(suit, 2) == kKing) return true;
        if (!placed) return false;
    }
    return true;
}

}  // namespace

std::int32_t strictlyLongestSuit() {
    const AGlobal& g = sharedGlobal();
    const bool dummyIsPartner = g.dummyLetter == partnerLetter();
    return strictlyGreatest(dummyIsPartner ? g.dummyHeldCounts : g.actingHeldCounts);
}

std::int32_t dummyStrictlyLongestSuit() {
    return strictlyGreatest(sharedGlobal().dummyHeldCounts);
}

bool runBelowTopTouchesPartnerWinner() {
    const AGlobal& g = sharedGlobal();
    if (g.trickWinningCard.seat != partnerSeat()) return false;
    int slot = 2;
    if (seatRank(slot) == kNoCard) return false;
    bool walked = false;
    while (slot < 13 && seatRank(slot + 1) != kNoCard && seatRank(slot + 1) == seatRank(slot) - 1) {
        ++slot;
        walked = true;
    }
    return walked && seatRank(slot) - 1 == g.trickWinningCard.rank;
}

void countPartnerRunBelowTop(std::int32_t& counter) {
    for (int slot = 2; slot <= 13; ++slot) {
        const Rank rank = partnerRank(slot);
        if (rank == kNoCard || rank != partnerRank(slot - 1) - 1) return;
        ++counter;
    }
}

bool sureTricksFallShort() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    g.curSuit = suitLed();
    const bool declarer = isCurrentSeatDeclarer();
    std::int32_t seatTricks = 0;
    std::int32_t partnerTricks = 0;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!isSideSuit(u)) continue;
        g.curSuit = u;
        // The seat's masters: one, or a run of three or four when the honours all win.
        if (holdsMasterCard()) {
            if (!ourSideHonoursAllWin()) {
                seatTricks += 1;
            } else if (compareCardWithDummy()) {
                const bool four = seatRank(4) == kJack ||
                                  (playedAt(1) == kAce && seatRank(3) == kJack) ||
                                  (playedAt(2) == kKing && seatRank(2) == kJack);
                seatTricks += four ? 4 : 3;
            } else {
                seatTricks += 2;
            }
        }
        // Partner's winners, with the touching cards below its top card.
        const std::int32_t e = declarer ? heldCountOfCurrentSuit() : partnerSuitCount(false);
        const bool allPlaced = e + dummyHeldCount(true) + playedCountInSuit(false) == 13;
        if (allPlaced || partnerTopWins(u)) {
            partnerTricks += 1;
            countPartnerRunBelowTop(partnerTricks);
        }
    }
    if (g.trumpContract && inSuitRange(g.trumpSuit)) {
        g.curSuit = g.trumpSuit;
        const std::int32_t own = heldCountOfCurrentSuit();
        const std::int32_t partner = partnerSuitCount(false);
        partnerTricks += own > partner ? own : partner;
    }
    return !wouldMakeContractWith(seatTricks + partnerTricks);
}

bool findSuitMissingOnlyAce(bool store) {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    bool found = false;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        g.curSuit = u;
        if (lengthWithDummy() != 5 || isRankAccountedFor(kAce) || !isRankAccountedFor(kKing) ||
            !isRankAccountedFor(kQueen)) {
            continue;
        }
        if (workHandRank(u, 1) < kQueen || partnerRank(1) < kQueen) continue;
        if (seatLength() < 2 || partnerLength() < 2) continue;
        found = true;
        if (store) g.chosenSuit = u;
    }
    return found;
}

bool findDummyHighCardSuit() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    const Suit cls = g.countedLongestSuit;
    if (!inSuitRange(cls) || seatLengthIn(cls) == 0) return false;
    g.curSuit = cls;
    const Seat dummy = dummySeat();
    if (dummyHeldCount(true) <= 5) return false;
    if (heldRank(dummy, cls, 5) < kTen && heldRank(dummy, cls, 3) < kJack) return false;
    g.chosenSuit = cls;
    return true;
}

bool planDummyDoubletonSuit() {
    AGlobal& g = sharedGlobal();
    const Seat dummy = dummySeat();
    bool dummyHoldsAce = false;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (heldRank(dummy, u, 1) == kAce) dummyHoldsAce = true;
    }
    bool noted = false;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!isSideSuit(u) || holdingLength(dummy, u) != 2 || heldRank(dummy, u, 1) > kEight) {
            continue;
        }
        if (seatLengthIn(u) < 3 || seatRankIn(u, 1) < kQueen || seatRankIn(u, 2) > kEight) continue;
        if (u == g.chosenSuit || !dummyHoldsAce) continue;
        g.defencePlanSuit = u;
        g.defencePlanSeat = g.curSeat;
        g.defencePlanFlag = 1;
        noted = true;
    }
    return noted;
}

bool planSuitWithSureWinner() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    const Suit led = suitLed();
    const bool trumpsPlaced = !g.trumpContract || trumpsAccountedFor();
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (seatLengthIn(u) == 0) continue;
        g.curSuit = u;
        const bool sure =
            (u != led && holdsMasterCard()) ||
            (ourSideHonoursAllWin() &&
             !(g.trickWinningCard.rank == kKing && seatRank(1) == kAce)) ||
            (trumpsPlaced && sideLengthInCurrentSuit() + playedCountInSuit(false) == 13);
        if (!sure) continue;
        g.planSuit = u;
        g.planSeat = g.curSeat;
        g.planFlag = 0;
        return true;
    }
    return false;
}

bool aceQueenTenaceHeld() {
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        const bool partnerTenace = highestPlayed(u) != kKing && partnerRankIn(u, 1) == kAce &&
                                   partnerRankIn(u, 2) == kQueen && seatRankIn(u, 1) != kKing;
        const bool seatTenace =
            seatRankIn(u, 1) == kAce && seatRankIn(u, 2) == kQueen && partnerRankIn(u, 1) != kKing;
        if (partnerTenace || seatTenace) return true;
    }
    return false;
}

bool noteTopCardsForLeadSuit() {
    AGlobal& g = sharedGlobal();
    int planned = 0;
    {
        const CurSuitGuard restore;
        for (Suit u = kSpades; u <= kDiamonds; ++u) {
            g.curSuit = u;
            if (sidePlannedCurrentSuit()) ++planned;
        }
    }
    if (planned == 0) return false;
    const Suit cur = g.curSuit;
    const bool leadSuitTops = cur == openingLeadSuit() && seatRankIn(cur, 1) == kAce &&
                              seatRankIn(cur, 2) <= kTen && partnerRankIn(cur, 2) <= kTen;
    const bool slamTenace = planned >= 3 && g.callLevel >= '6' && aceQueenTenaceHeld();
    if (!leadSuitTops && !slamTenace) return false;
    g.playFlagsE[1] = 1;
    return true;
}

bool trumpMasterCannotSet() {
    AGlobal& g = sharedGlobal();
    g.curSuit = g.trumpSuit;
    return holdsMasterCard() && !ourSideHonoursAllWin() && !wouldSetContractWith(1);
}

bool firstShortMasterSuit() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!isSideSuit(u)) continue;
        g.curSuit = u;
        if (!holdsMasterCard() || seatLength() != 2 || partnerLengthIn(g.trumpSuit) != 0) continue;
        if (ourSideHonoursAllWin() || playedCountOf(u) >= 6 || lengthWithDummy() >= 6) continue;
        g.chosenSuit = u;
        return true;
    }
    return false;
}
