#include "engine/play/card_choice/honour_winner_tests.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"

namespace {

using PlayedRow = Table1<TheDeckRec, 13>;

// Cards put among the played cards of a suit for a test; the row comes back afterwards.
class TentativeRow {
public:
    explicit TentativeRow(Suit suit) : suit_(suit), saved_(sharedGlobal().suitCardsOut[suit]) {}
    ~TentativeRow() { sharedGlobal().suitCardsOut[suit_] = saved_; }
    TentativeRow(const TentativeRow&) = delete;
    TentativeRow& operator=(const TentativeRow&) = delete;

    void add(Rank rank) {
        if (rank == kNoCard) return;
        PlayedRow& row = sharedGlobal().suitCardsOut[suit_];
        for (int slot = 1; slot <= 13; ++slot) {
            if (row[slot].rank == kNoCard) {
                row[slot] = TheDeckRec{rank, suit_, 0, 0};
                break;
            }
        }
        std::stable_sort(row.begin() + 1, row.end(),
                         [](const TheDeckRec& a, const TheDeckRec& b) { return a.rank > b.rank; });
    }

private:
    Suit suit_;
    PlayedRow saved_;
};

// The lowest card of the touching run in the played cards from a slot, with at most `steps`
// steps; `stepped` says whether a step was made.
Rank playedRunFrom(int slot, int steps, bool& stepped) {
    Rank low = playedAt(slot);
    stepped = false;
    for (int i = 0; i < steps && slot + 1 <= 13; ++i) {
        const Rank next = playedAt(slot + 1);
        if (next == kNoCard || next != low - 1) break;
        low = next;
        ++slot;
        stepped = true;
    }
    return low;
}

bool seatLeads() {
    return sharedGlobal().trickPosition <= 1;
}

// Both opponents' top cards of the suit rank at most the given card.
bool opponentsTopsAtMost(Suit suit, Rank rank) {
    const Seat seat = sharedGlobal().curSeat;
    return heldRank(lhoOf(seat), suit, 1) <= rank && heldRank(rhoOf(seat), suit, 1) <= rank;
}

}  // namespace

bool ourSideHonoursAllWin() {
    const AGlobal& g = sharedGlobal();
    const Suit u = g.curSuit;
    if (!inSuitRange(u) || !inSeatRange(g.curSeat)) return false;
    const Rank s1 = seatRank(1);
    const Rank s2 = seatRank(2);
    const Rank p1 = partnerRank(1);
    const Seat partner = partnerOf(g.curSeat);
    const TheDeckRec& win = g.trickWinningCard;
    // 1. Three honours queen or better between the hands.
    if (p1 >= kQueen && s1 >= kQueen && s2 >= kQueen) return true;
    // 2. A singleton, or the ace over partner's winning king.
    const bool partnerKingWins = win.seat == partner && win.suit == u && win.rank == kKing;
    if (seatLength() == 1 || (partnerKingWins && s1 == kAce)) {
        if (!(win.rank == kKing && s1 == kAce)) return false;
        // Following: only to the suit itself, with two cards or more and the trumps drawn.
        if (!seatLeads() && (g.currentTrick[1].suit != u || seatLength() < 2 ||
                             (g.trumpContract && !trumpsAccountedFor()))) {
            return false;
        }
        if (heldCountOfCurrentSuit() + playedCountInSuit(false) == 13) return true;
        return p1 == kNoCard && findSuitWithMasterForPlay(u) == 0;
    }
    Rank top = kNoCard;
    Rank e = p1;
    Rank partnerTop = p1;
    bool run = false;
    {
        // 3. The seat's top card joins the played cards for the test.
        TentativeRow row(u);
        row.add(s1);
        top = playedAt(1);
        if (s1 < top) top = topPlayedSequence();
        bool stepped = false;
        // 4. With the ace out: the run of played cards below it, or partner's run.
        if (top == kAce && p1 < s2) {
            top = playedRunFrom(1, s2 - 1, stepped);
            run = true;
        } else if (top == kAce && s2 < p1) {
            Rank low = p1;
            for (int slot = 2; slot <= p1 && slot <= 13; ++slot) {
                const Rank next = partnerRank(slot);
                if (next == kNoCard || next != low - 1) break;
                low = next;
            }
            e = low;
            run = true;
        }
        // 5. Partner's ace-queen over the king played, or partner's ace over the run played.
        if (p1 == kAce && partnerRank(2) == kQueen && playedAt(1) == kKing) {
            top = playedRunFrom(2, 9, stepped);
            run = stepped;
            partnerTop = kQueen;
        } else if (top != kAce && p1 == kAce) {
            top = playedRunFrom(1, 12, stepped);
            run = stepped;
        }
        // 6. The row comes back as it was when the tentative card leaves scope.
    }
    // 7. The preliminary answer.
    bool m = false;
    if (top - 1 == partnerTop && s2 + 1 == e) {
        m = true;
    } else if (run) {
        m = opponentsTopsAtMost(u, top) && s2 + 1 == top;
    } else {
        m = playedAt(1) == kAce && s2 + 1 == top;
    }
    // 8. The answer against the card winning the trick.
    bool answer = false;
    const bool led = !seatLeads();
    if (run && led && win.suit == u && win.seat != partner && s2 + 1 == top && holdsMasterCard()) {
        answer = m;
    } else if (!led || (win.suit != u && win.suit != g.trumpSuit) || win.seat == partner ||
               win.rank <= s2) {
        answer = m || (s2 == kJack && partnerTop == kQueen && e == kAce && s1 == kKing);
    } else {
        answer = false;
    }
    // 9. The seat's top card is the master of a suit nearly played out.
    if (top == s1 && sideLengthInCurrentSuit() + playedCountInSuit(false) > 11 && seatLeads()) {
        answer = true;
    }
    return answer;
}

bool honoursAllWinChosen() {
    CurSuitGuard guard;
    AGlobal& g = sharedGlobal();
    g.curSuit = g.chosenSuit;
    return ourSideHonoursAllWin();
}

bool partnerHonoursAllWinChosen() {
    CurSuitGuard guard;
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Seat seat = g.curSeat;
    g.curSeat = partnerOf(seat);
    g.curSuit = g.chosenSuit;
    const bool answer = ourSideHonoursAllWin();
    g.curSeat = seat;
    return answer;
}

bool compareCardWithDummy() {
    const AGlobal& g = sharedGlobal();
    const Suit u = g.curSuit;
    if (!inSuitRange(u) || !inSeatRange(g.curSeat)) return false;
    const Rank s1 = seatRank(1);
    const Rank s2 = seatRank(2);
    const Rank s3 = seatRank(3);
    // Every test weighs the seat's third card against the cards above it: with fewer than three
    // cards there is no such card, and an empty slot must not pass for the two.
    if (s3 == kNoCard) return false;
    const bool leads = seatLeads();
    // 1. Honours that all win with the second and third cards touching.
    if (ourSideHonoursAllWin()) {
        if (s2 != kNoCard && s2 == s3 + 1) return true;
        if (leads && highCardPlayedInSuit(s2 - 1) && s2 == s3 + 2) return true;
    }
    // 2. Following, the card between the second and third played and not in this trick.
    if (!leads && highCardPlayedInSuit(s2 - 1) && s2 == s3 + 2) {
        bool touched = false;
        for (int pos = 1; pos <= 3; ++pos) {
            const TheDeckRec& card = g.currentTrick[pos];
            touched = touched || (card.suit == u && card.rank == s3 + 1);
        }
        if (!touched) return true;
    }
    // 3. The declaring side leading with equivalent second and third cards.
    if (leads && !isDefenderActing() && isEquivalentUp(s2, s3)) return true;
    // 4. Without the ace in hand or played, no run can reach the third card.
    if (s1 != kAce && playedAt(1) != kAce) return false;
    // 5. The seat's and dummy's top two cards join the played cards: the run reaches the third
    // card.
    Rank low = kNoCard;
    {
        TentativeRow row(u);
        const Seat dummy = dummySeat();
        row.add(s1);
        row.add(s2);
        row.add(heldRank(dummy, u, 1));
        row.add(heldRank(dummy, u, 2));
        bool stepped = false;
        low = playedRunFrom(1, 12, stepped);
    }
    return low - 1 == s3;
}
