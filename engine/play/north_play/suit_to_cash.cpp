#include "engine/play/north_play/suit_to_cash.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/north_play/ruff_tests.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"

namespace {

// The honour of this rank and every honour above it (up to the ace) is played or is the
// seat's top card: the seat's cards no longer need to overtake dummy's.
bool honoursAboveGone(Suit suit, Rank lowest) {
    const Rank top = seatRankIn(suit, 1);
    for (Rank rank = kAce; rank >= lowest; --rank) {
        if (!highCardPlayedInSuit(rank) && top != rank) return false;
    }
    return true;
}

}  // namespace

bool dummyHonourBlocksCash(std::int32_t suit, std::int32_t seat) {
    AGlobal& g = sharedGlobal();
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (u == suit || isTrumpSuit(u)) continue;
        g.curSuit = u;
        const Rank dummyTop = dummyRankIn(u, 1);
        const bool holds = seatRankIn(u, 1) != kNoCard;
        // 1. Dummy's queen over the seat's king second.
        if (dummyTop == kQueen && seatRankIn(u, 2) == kKing) return true;
        // 2. Dummy's king with the ace gone or in the seat's hand; or dummy's ace.
        if (dummyTop == kKing && holds && honoursAboveGone(u, kAce)) return true;
        if (dummyTop == kAce && holds) return true;
        // 3.-5. Dummy's queen, jack or ten with every honour above it gone or the seat's top.
        if (dummyTop == kQueen && holds && (highCardPlayedInSuit(kKing) ||
                                            seatRankIn(u, 1) == kKing) &&
            honoursAboveGone(u, kAce)) {
            return true;
        }
        if (dummyTop == kJack && holds && honoursAboveGone(u, kQueen)) return true;
        if (dummyTop == kTen && holds && honoursAboveGone(u, kJack)) return true;
        // 6. The ace over a third card with the king out, dummy's ten third behind a fourth
        // card, in a suit the side has started.
        if (heldRank(seat, u, 1) == kAce && heldRank(seat, u, 3) != kNoCard &&
            !highCardPlayedInSuit(kKing) && dummyRankIn(u, 3) == kTen &&
            dummyRankIn(u, 4) != kNoCard && sidePlannedCurrentSuit()) {
            return true;
        }
        // 7. The king second over low cards facing dummy's queen with a third card.
        const Rank third = heldRank(seat, u, 3);
        if (heldRank(seat, u, 2) == kKing && third != kNoCard && third <= kTen &&
            dummyTop == kQueen && dummyRankIn(u, 3) != kNoCard) {
            return true;
        }
        // 8. The ace over a low card facing dummy's king with a second card.
        const Rank second = heldRank(seat, u, 2);
        if (heldRank(seat, u, 1) == kAce && second != kNoCard && second <= kTen &&
            dummyTop == kKing && dummyRankIn(u, 2) != kNoCard) {
            return true;
        }
        // 9. In a slam, the noted suit kept for later while the seat can still ruff a singleton.
        if (g.callLevel >= '6' && ourSideHoldsTopCards(false) && isSuitNoted() &&
            g.chosenSuitMemo == u && !opponentShowedOutOfCurrentSuit() &&
            g.suitChoiceFlags[1] != 0 && playedRank(u, 9) == kNoCard &&
            seatRankIn(g.trumpSuit, 1) != kNoCard && pickSuitSeatSingleton()) {
            return true;
        }
    }
    return false;
}

bool secondCardBelowSeatTop(std::int32_t seat, std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    const Rank second = heldRank(seat, suit, 2);
    if (second == kNoCard || second > kTen || second >= seatRankIn(suit, 1)) return false;
    if (sidePlannedCurrentSuit() && !trumpsAccountedFor()) g.playRuleFlagB = 1;
    return true;
}

bool findSuitToCash() {
    AGlobal& g = sharedGlobal();
    const Seat entry = g.curSeat;
    const Suit savedSuit = g.curSuit;
    if (!inSeatRange(entry) || !canRuffInTrumps()) return false;
    const Seat partner = partnerOf(entry);
    const bool entryDeclares = entry == g.contractDeclarer;
    g.curSeat = partner;
    bool found = false;
    for (Suit u = kSpades; u <= kDiamonds && !found; ++u) {
        if (isTrumpSuit(u)) continue;
        g.curSuit = u;
        // Partner's master, or a card level with the seat's where a suit is there to cash.
        if (!holdsMasterCard()) {
            if (!findSuitToCashOrEstablish(false)) continue;
            g.curSuit = u;
            if (!isEquivalentUp(heldRank(entry, u, 1), seatRankIn(u, 1))) continue;
        }
        // The seat's length must not outlast dummy's, so that the winners run.
        if (heldRank(entry, u, 1) != kNoCard) {
            if (entryDeclares) {
                if (partnerSuitCount(false) >= dummyHeldCount(true) && seatRankIn(u, 1) != kNoCard) {
                    continue;
                }
            } else if (heldCountOfCurrentSuit() >= dummyHeldCount(true)) {
                continue;
            }
        }
        if (dummyHonourBlocksCash(u, entry)) continue;
        // The blocking test leaves curSuit elsewhere; the plan flag is read for this suit.
        g.curSuit = u;
        if (!secondCardBelowSeatTop(entry, u)) {
            g.chosenSuit = u;
            found = true;
        }
    }
    g.curSeat = entry;
    g.curSuit = savedSuit;
    return found;
}
