/*
 * Picks suits by how the seat's cards fit partner's or dummy's, and leaves the choice in
 * chosenSuit or a memo. The pickers that move curSuit to read each holding restore it through a
 * guard. That also lets them nest: notePartnerLengthSuit calls noOtherSuitWithTopCards with
 * curSuit on its own candidate, which the inner scan then skips and puts back.
 */
#include "engine/play/east_west/suit_pickers.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/side_signal_marks.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/suit_plans.h"

namespace {

// Callers pass 1 as the low bound so that a missing card fails the test.
bool between(Rank rank, Rank low, Rank high) {
    return rank >= low && rank <= high;
}

// 4. The suit is safe to play for its ace: not yet ruffed by an opponent, or trumps are drawn.
bool safeFromRuff() {
    // Eight cards played with no opponent showing out is enough by itself. From the ninth card, or
    // after a show-out, the answer rests on the trumps alone.
    const int played = playedCountOf(sharedGlobal().curSuit);
    if (played < 9 && !opponentShowedOutOfCurrentSuit()) return true;
    return trumpsAccountedFor();
}

}  // namespace

bool pickSuitWithPartnerHonour() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    const Suit trumps = g.trumpContract ? g.trumpSuit : kNoSuit;
    const Rank secondLimit = g.callLevel == '6' ? kJack : kTen;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (u == trumps) continue;
        g.curSuit = u;
        bool candidate = false;
        // 1. Partner's ace over the seat's low card.
        if (partnerRank(1) == kAce && between(partnerRank(2), 1, kTen) &&
            between(seatRank(1), 1, kNine)) {
            // In a trump contract, a lone low card with a trump beside it leaves candidate false.
            // Case 2 then fails too, since the seat's top card is no ace, and the suit is passed
            // over.
            if (!g.trumpContract) {
                candidate = true;
            } else if (seatRank(2) != kNoCard || seatLengthIn(trumps) == 0) {
                // 3. With no trump opposite the ace, as with length, on to the ruff test.
                candidate = safeFromRuff();
                if (!candidate) continue;
            }
        }
        // 2. The seat's ace over partner's low card.
        if (!candidate && seatRank(1) == kAce && between(seatRank(2), 1, secondLimit) &&
            between(partnerRank(1), 1, kNine)) {
            if (!g.trumpContract) {
                candidate = true;
            } else if (partnerRank(2) != kNoCard || partnerLengthIn(trumps) == 0) {
                candidate = safeFromRuff();
            }
        }
        if (!candidate) continue;
        g.chosenSuit = u;
        // Has to follow the line above, because the count is taken for chosenSuit.
        g.chosenCardIndex = heldCountOfChosenSuit();
        return true;
    }
    return false;
}

bool pickSuitWithAceKingSplit() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    const Suit previous = g.chosenSuit;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (isTrumpSuit(u) || u == previous) continue;
        g.curSuit = u;
        if (lengthWithDummy() > 6 || seatLength() == 0 || partnerLength() == 0) continue;
        if (seatRank(1) != kAce && partnerRank(1) != kAce) continue;
        if (isRankAccountedFor(kKing)) continue;
        // markBestSuit works on curSuit, so it is pointed at the earlier choice before the marks
        // are made. They are made only when a new suit is found.
        g.curSuit = previous;
        markSuitSignalledBySide();
        markBestSuit();
        g.chosenSuit = u;
        return true;
    }
    return false;
}

void markBestSuit() {
    AGlobal& g = sharedGlobal();
    const int index = suitIndexSHDC(g.curSuit);
    // The marks are indexed by the converted suit index, not by the Suit value, and index 0 writes
    // nothing.
    if (index != 0) g.bestSuitMarks[index] = 1;
}

bool noOtherSuitWithTopCards(bool skipCurrent) {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    // Before a card is led no suit is left out as led, whatever suit the empty first place holds.
    const Suit led = g.currentTrick[1].rank != kNoCard ? g.currentTrick[1].suit : kNoSuit;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (u == led || (skipCurrent && u == restore.saved())) continue;
        g.curSuit = u;
        if (ourSideHoldsTopCards(false)) return false;
    }
    return true;
}

bool notePartnerLengthSuit() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (isTrumpSuit(u) || u == restore.saved()) continue;
        g.curSuit = u;
        if (!sidePlannedCurrentSuit() || seatLength() != 1 || seatRank(1) < kJack) continue;
        // Partner's fourth card must be the eight or better: Q-10-9-8 passes, A-K-Q-7 does not.
        if (partnerLength() < 4 || partnerRank(4) <= kSeven) continue;
        if (!noOtherSuitWithTopCards(true)) continue;
        g.chosenSuitMemo = u;
        g.planMemoC[1] = partnerSeat();
        g.planMemoC[2] = u;
        return true;
    }
    return false;
}

std::int32_t findDummyAceSuit(std::int32_t excluded, bool store) {
    AGlobal& g = sharedGlobal();
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        // heldRank takes the seat and suit directly, so curSuit never moves and needs no guard.
        // When nothing is found chosenSuit keeps its value.
        if (u == g.curSuit || u == excluded) continue;
        if (heldRank(dummySeat(), u, 1) != kAce) continue;
        if (store) g.chosenSuit = u;
        return u;
    }
    return 0;
}
