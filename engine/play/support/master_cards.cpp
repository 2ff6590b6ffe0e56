#include "engine/play/support/master_cards.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_queries.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/card_accounting.h"

namespace {

// The lowest card of the unbroken run of played cards that starts with the highest played
// card (at most twelve steps down).
Rank bottomOfPlayedRun(Suit suit) {
    Rank bottom = playedRank(suit, 1);
    for (int slot = 2; slot <= 13; ++slot) {
        const Rank next = playedRank(suit, slot);
        if (next == 0 || next != bottom - 1) break;
        bottom = next;
    }
    return bottom;
}

// The top cards of the seat (s), its partner (p) and the played cards (x), the card winning
// the trick (w), the seat's place in the trick (t) and the card the side's run must reach (r).
struct TopCards {
    Rank s1, s2, s3;
    Rank p1, p2;
    Rank x1, x2, x3;
    Rank w;
    int t;
    Rank r;
};

// From the two cards just below the played run onwards.
bool topCardsBelowPlayedRun(const TopCards& c) {
    // The partner's and the seat's top cards are the two cards just below the played run.
    if (c.r != 0 && c.p1 + 1 == c.s1 && c.s1 + 1 == c.r) return true;
    // The partner's jack with the seat's queen third.
    if (c.p1 == kJack && c.s3 == kQueen) return true;

    bool tryJackRules = false;
    if (c.p1 == kJack) {
        // A-Q over the played king (unless the king is winning this trick).
        if (c.s1 == kAce && c.s2 == kQueen && c.x1 == kKing && c.w != kKing) return true;
        // The king second under the played queen.
        if (c.s2 == kKing && c.x1 == kQueen && c.w != kQueen) return true;
        // The king on top with the queen played second.
        if (c.s1 == kKing && c.x2 == kQueen && c.w < kJack) return true;
        tryJackRules = true;
    } else if (c.p1 == kTen) {
        // A-Q over the played king and jack.
        if (c.s1 == kAce && c.s2 == kQueen && c.x1 == kKing && c.x2 == kJack && c.w != kJack &&
            c.w != kKing) {
            return true;
        }
        // The ace gone: the seat's jack third, or its jack or better second under a played
        // jack or better.
        if (c.x1 == kAce && (c.s3 == kJack || (c.s2 >= kJack && c.x2 >= kJack))) return true;
    }

    if (tryJackRules) {
        // The ace over the played queen.
        if (c.x2 == kQueen && c.s1 == kAce && c.w < kQueen) return true;
        // Leading with two honours beside the partner's jack.
        if (c.t == 1 && c.x1 >= kQueen && c.s2 >= kQueen && c.s3 != 0 && c.p2 != 0) return true;
    }

    // The queen and jack played above the side's ten and nine.
    if (c.x3 == kQueen && c.p1 == kNine && c.s2 == kTen && c.w < kTen) return true;
    // Leading with the partner's ten under a played jack: the king on top decides.
    if (c.t == 1 && c.p1 == kTen && c.x3 == kJack) return c.s1 == kKing;
    return false;
}

// By the partner's top card.
bool topCardsByPartnersTop(const TopCards& c) {
    if (c.p1 == kAce) return true;
    if (c.p1 == kKing && c.s1 == kAce) return true;
    if (c.p1 == kQueen) {
        // A over the partner's Q with the king played, unless the king is winning this trick
        // in the middle of it.
        if (c.x1 == kKing && c.s1 == kAce && (c.t == 1 || c.t == 4 || c.w != kKing)) return true;
        if (c.s2 == kKing) return true;
    }
    return topCardsBelowPlayedRun(c);
}

}  // namespace

bool holdsMasterCard() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit) || !inSeatRange(g.curSeat)) return false;
    const Rank top = heldRank(g.curSeat, suit, 1);
    if (top == 0) return false;
    if (top == kAce) return true;
    const Rank x1 = playedRank(suit, 1);
    if (x1 == kAce && top == kKing) return true;
    // The card just below the run of top cards played from the ace.
    if (x1 != kAce || playedRank(suit, 2) != kKing) return false;
    return top == bottomOfPlayedRun(suit) - 1;
}

bool ourSideHoldsTopCards(bool useChosen) {
    AGlobal& g = sharedGlobal();
    const Suit savedSuit = g.curSuit;
    if (useChosen) g.curSuit = g.chosenSuit;
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit) || !inSeatRange(g.curSeat)) {
        g.curSuit = savedSuit;
        return false;
    }
    const Seat seat = g.curSeat;
    const Seat partner = partnerOf(seat);
    TopCards c{};
    c.s1 = heldRank(seat, suit, 1);
    c.s2 = heldRank(seat, suit, 2);
    c.s3 = heldRank(seat, suit, 3);
    c.p1 = heldRank(partner, suit, 1);
    c.p2 = heldRank(partner, suit, 2);
    c.x1 = playedRank(suit, 1);
    c.x2 = playedRank(suit, 2);
    c.x3 = playedRank(suit, 3);
    c.w = g.trickWinningCard.rank;
    c.t = g.trickPosition;
    // The card the side's top cards must reach: the ace when the ace has gone under the
    // partner's king (or queen with the seat's king); else the bottom of a played run.
    if (c.x1 == kAce && (c.p1 == kKing || (c.p1 == kQueen && c.s1 == kKing))) {
        c.r = kAce;
    } else if (c.x1 != 0 && c.x2 == c.x1 - 1) {
        c.r = bottomOfPlayedRun(suit);
    }

    bool answer = false;
    if (c.p1 == 0) {
        // The partner is void: the side cannot hold the top cards together.
        answer = false;
    } else if (c.r != 0 && c.p1 == c.r - 1) {
        // The partner's top card is next below the played run.
        if (c.p1 >= kKing) {
            answer = true;
        } else if (isRankAccountedFor(kKing)) {
            answer = c.p1 == kQueen || isRankAccountedFor(kAce) || topCardsBelowPlayedRun(c);
        } else {
            answer = topCardsByPartnersTop(c);
        }
    } else {
        answer = topCardsByPartnersTop(c);
    }
    g.curSuit = savedSuit;
    return answer;
}

bool dummyMasterSingletonSuit() {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    const Seat dummy = dummySeat();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (g.trumpContract && suit == g.trumpSuit) continue;
        if (heldRank(dummy, suit, 1) == 0 || heldRank(dummy, suit, 2) != 0) continue;
        g.curSuit = suit;
        if (holdsMasterCard()) return true;
    }
    g.curSuit = saved;
    return false;
}

std::int32_t findSuitWithMasterForPlay(std::int32_t excludedSuit) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return 0;
    const Suit saved = g.curSuit;
    const Seat seat = g.curSeat;
    const Seat partner = partnerOf(seat);
    Suit found = kNoSuit;
    for (Suit suit = 1; suit <= 4 && found == kNoSuit; ++suit) {
        if (suit == excludedSuit) continue;
        g.curSuit = suit;
        const Rank s1 = heldRank(seat, suit, 1);
        const Rank p1 = heldRank(partner, suit, 1);
        bool qualifies = holdsMasterCard();
        // The declaring side's run of equal top cards between the two hands.
        if (!qualifies && !isDefenderActing() && heldRank(seat, suit, 2) != 0 &&
            heldRank(partner, suit, 2) != 0 && ourSideHoldsTopCards(false) &&
            isEquivalentUp(p1, s1)) {
            qualifies = true;
        }
        if (!qualifies) continue;
        // The seat's top card must not block the partner's holding.
        Rank partnerLowest = 0;
        for (int slot = 1; slot <= 13; ++slot) {
            if (heldRank(partner, suit, slot) != 0) partnerLowest = heldRank(partner, suit, slot);
        }
        if (partnerLowest == 0 || s1 >= partnerLowest) found = suit;
    }
    g.curSuit = saved;
    return found;
}
