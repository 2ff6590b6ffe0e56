#include "engine/play/support/following.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"

namespace {

bool touches(Rank high, Rank low) {
    return high == low + 1;
}

// A king is as good as the ace once the ace has gone, or when partner holds the ace.
bool kingCovered(Rank t1, Rank partnerTop) {
    return t1 == kAce || partnerTop == kAce;
}

// What followSuitPlan reads of the trick and the suit led.
struct PlanView {
    Suit led;
    Rank w;
    Rank o1, o2;      // curSeat's top cards of the suit led
    Rank q1, q2;      // its partner's
    Rank t1, t2, t3;  // the highest played cards
    bool pw;          // partner is winning the trick
    bool def;         // a defender is acting
    bool open;        // trumps are not all accounted for in a trump contract
    bool out;         // an opponent has shown out of the suit led
    bool ledIsTrump;
    bool f;  // an East-West rule has chosen a card beating the winner
    int position;
};

// The walk of the played cards: the reference card v, its slot r, the seat's effective top
// card and whether it has moved past the top.
struct PlayedWalk {
    Rank v = 0;
    int r = 1;
    Rank own = 0;
    bool moved = false;
};

PlayedWalk walkPlayedCards(const PlanView& p) {
    PlayedWalk walk;
    walk.own = p.o1;
    if (p.f) {
        int i = 1;
        while (i < 13 && playedRank(p.led, i) != p.w + 1 &&
               touches(playedRank(p.led, i), playedRank(p.led, i + 1))) {
            ++i;
        }
        walk.v = playedRank(p.led, i);
        walk.r = i;
        walk.moved = i > 1;
        if (p.o1 == kAce || (p.o1 == kKing && p.t1 == kAce)) {
            walk.own = ownTopSequenceBottom();
            if (touches(p.o1, p.o2)) walk.moved = true;
        }
        return walk;
    }
    int r = 1;
    while (r < 13 && touches(playedRank(p.led, r), playedRank(p.led, r + 1))) ++r;
    walk.r = r;
    walk.v = p.t1;
    for (int slot = 2; slot <= r; ++slot) {
        if (playedRank(p.led, slot) == p.w) walk.v = p.w;
    }
    return walk;
}

// The decision on the suit led, with curSuit on it.
bool planOnSuitLed(const PlanView& p) {
    AGlobal& g = sharedGlobal();

    // 1. Partner is winning and the side holds every card of the suit still out.
    if (!p.open) {
        const std::int32_t n = p.def ? heldCountOfCurrentSuit() : sideLengthInCurrentSuit();
        if (playedCountInSuit(false) + n == 13 && p.pw) return true;
    }

    // 2. Walk the played cards.
    const PlayedWalk walk = walkPlayedCards(p);
    const Rank v = walk.v;
    const int r = walk.r;
    const Rank own = walk.own;
    bool res = false;
    bool simple = false;
    bool toStep7 = false;
    bool toStep4 = false;

    // 3. The seat's top sequence reaches past the played cards.
    if (p.f && walk.moved) {
        if (own == kAce && ((v == p.w + 1 && p.t1 == kKing) || p.w == kKing)) {
            res = true;
            toStep7 = true;
        } else if (own == kKing && p.t1 == kAce &&
                   (p.t2 == kQueen || p.w == kJack || v == p.w + 1)) {
            res = true;
            toStep7 = true;
        } else {
            toStep4 = true;
        }
    }

    if (toStep4) {
        // 4. The seat's card just above the winner is the master, or the played card is.
        if (own - 1 == p.w && holdsMasterCard()) {
            res = true;
            toStep7 = true;
        } else if (own - 1 == p.t1 && p.t1 - 1 == p.w) {
            res = true;
            toStep7 = true;
        } else if (p.position >= 3 && v <= kQueen && !p.def && v == p.w &&
                   sideAceKingOverWinner()) {
            return false;
        } else {
            simple = false;
        }
    } else if (!toStep7) {
        // 5. Declarer's ace over the queen winning under partner's king.
        simple = true;
        if (v == kQueen && !p.def && p.w == kQueen && p.q1 == kKing && p.o1 == kAce) {
            res = true;
            toStep7 = true;
        }
    }

    if (!toStep7) {
        // 6. Partner's ten winning under the side's honours.
        if (simple && !p.def && p.pw && p.position > 1 && p.w == kTen && p.o1 >= kQueen &&
            p.q2 >= kQueen && p.o2 == kJack) {
            res = true;
        } else {
            res = false;
            if (simple && v < kKing && p.t1 != kAce && v == p.w) return false;
        }
    }

    // 7. The card the winner is measured by.
    Rank m = v;
    if (own + 1 == v) {
        if (r != 13 && p.w + 1 == v) {
            m = p.w;
        } else if (v == kAce && !p.def && isEquivalentUp(p.o1, p.w)) {
            res = true;
        }
    }
    if (r > 1 && own - 1 == p.w + 1 && playedRank(p.led, r - 1) == p.w + 1) m = p.w;

    // 8. The winning card is as good as the top of the suit.
    const bool safeFromRuff = !p.open || !p.out || p.ledIsTrump;
    if (p.w != 0) {
        if (safeFromRuff && m == p.w) {
            if (ownTopSequenceBottom() == p.w + 1) return true;
            const std::int32_t count = playedCountInSuit(false);
            if (count >= 2 && playedRank(p.led, count - 1) == p.w + 1) return true;
            if (p.t1 == kAce && g.trickWinningCard.seat == seatNumber(partnerLetter())) {
                return true;
            }
        }
        if (p.w == kAce && !(p.open && p.out)) return true;
    }

    // 9. Partner's holding next to the winner, and the played aces.
    const bool sideSuitRuffed = p.open && p.out && !p.ledIsTrump;
    if (p.t1 == kAce && !p.def && p.q1 == p.w + 1 && m - 1 == p.q1 && !p.out) return true;
    if (m == 1 && p.pw) return true;
    if (p.f && p.t1 == kAce && p.w > m) return true;
    if (!p.def) {
        if (p.q1 == kAce && p.w == kKing && !(p.open && p.out)) return true;
        if (p.position >= 3 && p.f && own == kKing && p.pw && p.t1 == kAce && p.t2 == kQueen &&
            p.w == kJack && !sideSuitRuffed) {
            return true;
        }
    }
    if (m == kAce && p.w == kKing && !sideSuitRuffed) return true;
    if (p.t1 == kAce && m == p.w + 1 && p.pw && g.trickWinningCard.suit == p.led) return true;

    // 10. The seat's cards are equivalent to partner's winning card.
    if (p.position >= 3 && !p.def && (!p.open || lhoVoidInTrumps()) && p.pw &&
        (p.w == own + 1 || p.w == own - 1)) {
        const bool answer = followSuitChoice(false);
        g.curSuit = p.led;
        if (answer) return true;
    }
    if (p.position >= 3 && !p.def && p.pw && own == kAce && isEquivalentUp(kAce, p.w)) {
        return true;
    }
    if (!p.open && m == kKing && !p.def && p.pw && own == kQueen && isEquivalentUp(kQueen, p.w)) {
        return true;
    }
    if (p.position >= 3 && p.f && !p.def && !p.open && m == p.w && p.pw &&
        isEquivalentDown(own, m, p.led)) {
        return true;
    }
    const std::int32_t playedCount = playedCountInSuit(false);
    if ((!p.open || (playedCount < 8 && !opponentShowedOutOf(p.led))) && p.position >= 3 && !p.f &&
        m == kAce && !p.def && p.t2 == kKing && p.pw && p.q1 == kQueen &&
        isEquivalentDown(kQueen, p.w, p.led)) {
        return true;
    }
    if (!p.open && playedCount >= 9 && p.position >= 3 && p.f && m == kAce && !p.def &&
        p.t3 == kJack && p.pw && p.o1 == kKing && isEquivalentDown(kKing, p.w, p.led)) {
        return true;
    }
    return res;
}

}  // namespace

bool followSuitChoice(bool keepSuit) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& winning = g.trickWinningCard;
    if (!keepSuit) g.curSuit = winning.suit;
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return false;
    const Suit suit = g.curSuit;
    const Rank w = winning.suit == suit ? winning.rank : 0;

    // The seat's top card e and the bottom t of its top sequence (a singleton has none).
    Rank e = 0;
    std::int32_t t = 0;
    if (heldRank(g.curSeat, suit, 1) != 0 && heldRank(g.curSeat, suit, 2) == 0) {
        e = heldRank(g.curSeat, suit, 1);
    } else {
        e = ownTopCardAndRunBottom(t);
    }
    // f: the card just above the winner, when it has been played.
    Rank f = cardAboveWinnerPlayed();
    // The played cards as one run: f climbs to the highest card touching the one below it.
    bool broken = false;
    if (f >= 2) {
        for (int i = 12; i >= 1; --i) {
            if (touches(playedRank(suit, i), playedRank(suit, i + 1))) {
                f = playedRank(suit, i);
            } else {
                broken = true;
            }
        }
    }
    const Rank t1 = playedRank(suit, 1);
    const Rank partnerTop = heldRank(partnerOf(g.curSeat), suit, 1);

    if (broken || e == 0) {
        // The seat's ace beside a broken run of played cards.
        if (broken && e == kAce) return true;
        // Every higher card has been played.
        if (!broken && winnerMasterByPlayedCards()) return true;
        // An ace is winning.
        if (w == kAce) return true;
        // A king is winning after the ace has gone in this suit.
        if (w == kKing && f == kAce) return true;
        if (w == kKing && t1 == kAce) {
            if (g.trickPosition == 1) return true;
            bool aceInTrick = false;
            for (int k = 1; k <= 3; ++k) {
                if (g.currentTrick[k].rank == kAce) aceInTrick = true;
            }
            if (g.trickPosition > 1 && !aceInTrick) return true;
        }
        return false;
    }
    if (f == 0) {
        if (e == kKing) return kingCovered(t1, partnerTop);
        return e == kAce;
    }
    // The seat's sequence reaches the played run, or the seat holds the ace.
    if (f + 1 == t || e == kAce) return true;
    if (e == kKing) return kingCovered(t1, partnerTop);
    return false;
}

bool followSuitPlan() {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    PlanView p{};
    p.led = g.currentTrick[1].suit;
    if (!inSeatRange(g.curSeat) || !inSuitRange(p.led)) return false;
    g.curSuit = p.led;
    const Seat partner = partnerOf(g.curSeat);
    p.w = g.trickWinningCard.rank;
    p.o1 = heldRank(g.curSeat, p.led, 1);
    p.o2 = heldRank(g.curSeat, p.led, 2);
    p.q1 = heldRank(partner, p.led, 1);
    p.q2 = heldRank(partner, p.led, 2);
    p.t1 = playedRank(p.led, 1);
    p.t2 = playedRank(p.led, 2);
    p.t3 = playedRank(p.led, 3);
    p.pw = g.trickWinningCard.seat == partner;
    p.def = isDefenderActing();
    p.open = g.trumpContract && !trumpsAccountedFor();
    p.out = opponentShowedOutOfCurrentSuit();
    p.ledIsTrump = g.trumpContract && p.led == g.trumpSuit;
    p.f = g.ewCardChosenFlag != 0;
    p.position = g.trickPosition;

    const bool answer = planOnSuitLed(p);
    g.curSuit = saved;
    return answer;
}

bool sideAceKingOverWinner() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return false;
    const Seat partner = partnerOf(g.curSeat);
    const Rank o1 = heldRank(g.curSeat, g.curSuit, 1);
    const Rank o2 = heldRank(g.curSeat, g.curSuit, 2);
    const Rank q1 = heldRank(partner, g.curSuit, 1);
    const Rank q2 = heldRank(partner, g.curSuit, 2);
    // The side holds the ace on top and the king among its top two cards.
    if (o1 != kAce && q1 != kAce) return false;
    if (o1 != kKing && q1 != kKing && o2 != kKing && q2 != kKing) return false;
    // The seat's top card is the card just above the winner.
    return o1 == g.trickWinningCard.rank + 1;
}
