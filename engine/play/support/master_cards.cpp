#include "engine/play/support/master_cards.h"

#include "engine/play/support/suit_pick_loop.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"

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
    } else if (c.x2 != 0 && c.x2 == c.x1 - 1) {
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

namespace {

// Runs a test with the cursor on another seat and suit, then puts the cursor back.
template <class Test>
bool askAt(Seat seat, Suit suit, Test test) {
    AGlobal& g = sharedGlobal();
    const Seat savedSeat = g.curSeat;
    const Suit savedSuit = g.curSuit;
    g.curSeat = seat;
    g.curSuit = suit;
    const bool answer = test();
    g.curSeat = savedSeat;
    g.curSuit = savedSuit;
    return answer;
}

// The lowest card of a run of cards held from slot 1 (each one below the one before).
Rank bottomOfHeldRun(Seat seat, Suit suit) {
    Rank bottom = heldRank(seat, suit, 1);
    for (int slot = 2; slot <= 13; ++slot) {
        const Rank next = heldRank(seat, suit, slot);
        if (next == 0 || next != bottom - 1) break;
        bottom = next;
    }
    return bottom;
}

// The seat's lowest card of a suit; 0 for a void.
Rank lowestHeld(Seat seat, Suit suit) {
    Rank lowest = 0;
    for (int slot = 1; slot <= 13 && heldRank(seat, suit, slot) != 0; ++slot) {
        lowest = heldRank(seat, suit, slot);
    }
    return lowest;
}

// The play test of findSuitWithMasterForPlay for curSuit.
bool suitRunsForPlay() {
    const AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Seat partner = partnerOf(seat);
    const Suit suit = g.curSuit;
    const Rank s1 = heldRank(seat, suit, 1);
    const Rank p1 = heldRank(partner, suit, 1);
    bool qualifies = holdsMasterCard();
    // The declaring side's run of equal top cards between the two hands.
    if (!qualifies && !isDefenderActing() && heldRank(seat, suit, 2) != 0 &&
        heldRank(partner, suit, 2) != 0 && ourSideHoldsTopCards(false) && isEquivalentUp(p1, s1)) {
        qualifies = true;
    }
    if (!qualifies) return false;
    // Taken when partner has no card of it or the seat's top card does not block partner.
    return p1 == 0 || s1 >= lowestHeld(partner, suit);
}

// The first suit 1..4 outside the exclusions that passes the play test; 0 when none.
Suit firstSuitRunningForPlay(Suit a, Suit b, Suit c) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return kNoSuit;
    const Suit saved = g.curSuit;
    Suit found = kNoSuit;
    for (Suit suit = 1; suit <= 4 && found == kNoSuit; ++suit) {
        if (suit == a || suit == b || suit == c) continue;
        g.curSuit = suit;
        if (suitRunsForPlay()) found = suit;
    }
    g.curSuit = saved;
    return found;
}

}  // namespace

bool ourSideHasMasterSequence() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit) || !inSeatRange(g.curSeat)) return false;
    const Rank s1 = heldRank(g.curSeat, suit, 1);
    const Rank p1 = heldRank(partnerOf(g.curSeat), suit, 1);
    const bool acePlayed = playedRank(suit, 1) == kAce;
    // B: the bottom of the run played from the ace, or the highest card played.
    const Rank b = acePlayed ? bottomOfPlayedRun(suit) : playedRank(suit, 1);
    // 1. An ace on the side.
    if (s1 == kAce || p1 == kAce) return true;
    // 2. The ace is still out.
    if (!acePlayed) return false;
    // 3. The seat void: partner's king, the king unplayed.
    if (s1 == kNoCard) return p1 == kKing && b == kAce;
    // 4. The seat's master above partner's top card.
    if (s1 == b - 1 && s1 > p1) return true;
    // 5. On lead with the master in either hand.
    if (g.trickPosition == 1 && (s1 == b - 1 || p1 == b - 1)) return true;
    // 6. Partner's king under the played ace.
    return p1 == kKing && b == kAce;
}

bool seatTopExtendsPartnerSequence() {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.curSuit) || !inSeatRange(g.curSeat)) return false;
    const Seat partner = partnerOf(g.curSeat);
    const Rank p1 = heldRank(partner, g.curSuit, 1);
    if (p1 == 0 || heldRank(partner, g.curSuit, 2) != p1 - 1) return false;
    return heldRank(g.curSeat, g.curSuit, 1) == bottomOfHeldRun(partner, g.curSuit) - 1;
}

bool dummyTopNextBelowPlayed() {
    const AGlobal& g = sharedGlobal();
    const Rank x1 = playedRank(g.curSuit, 1);
    return x1 != 0 && heldRank(dummySeat(), g.curSuit, 1) == x1 - 1;
}

bool chosenCardTouchesPartner() {
    const AGlobal& g = sharedGlobal();
    const int k = g.chosenCardIndex;
    if (k < 1 || k > 13 || !inSeatRange(g.curSeat)) return false;
    const Rank own = heldRank(g.curSeat, g.chosenSuit, k);
    return own != 0 && own == heldRank(partnerOf(g.curSeat), g.chosenSuit, k) + 1;
}

bool singletonMasterWithoutMarks(std::int32_t suit) {
    const AGlobal& g = sharedGlobal();
    return askAt(g.curSeat, suit, [&] {
        return heldRank(g.curSeat, g.curSuit, 2) == 0 && holdsMasterCard() &&
               !partnerSignalInSuit();
    });
}

bool holdsMasterInSuit(std::int32_t suit) {
    return askAt(sharedGlobal().curSeat, suit, holdsMasterCard);
}

bool holdsMasterInTrumps() {
    return holdsMasterInSuit(sharedGlobal().trumpSuit);
}

bool holdsMasterInWinnerSuit() {
    return holdsMasterInSuit(sharedGlobal().lastTrickWinner.suit);
}

bool partnerHoldsMasterIn(std::int32_t suit) {
    const Seat seat = sharedGlobal().curSeat;
    if (!inSeatRange(seat)) return false;
    return askAt(partnerOf(seat), suit, holdsMasterCard);
}

bool partnerHoldsMasterOf(std::int32_t suit) {
    return partnerHoldsMasterIn(suit);
}

bool dummyHoldsMaster() {
    return dummyHoldsMasterIn(sharedGlobal().curSuit);
}

bool dummyHoldsMasterIn(std::int32_t suit) {
    return askAt(dummySeat(), suit, holdsMasterCard);
}

bool dummyHoldsMasterInTrumps() {
    return dummyHoldsMasterIn(sharedGlobal().trumpSuit);
}

bool ourSideHoldsTopTrumps() {
    return askAt(sharedGlobal().curSeat, sharedGlobal().trumpSuit,
                 [] { return ourSideHoldsTopCards(false); });
}

bool findSuitWithMaster(bool usePartner, bool store) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Seat seat = usePartner ? partnerOf(g.curSeat) : g.curSeat;
    const Suit current = g.curSuit;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == current || !isSideSuit(suit)) continue;
        if (askAt(seat, suit, holdsMasterCard)) {
            if (store) g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

bool lacksMasterOutsideSuit(std::int32_t suit, bool store) {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    g.curSuit = suit;
    const bool found = findSuitWithMaster(true, store);
    g.curSuit = saved;
    return !found;
}

bool partnerHoldsSideMaster() {
    return !lacksMasterOutsideSuit(sharedGlobal().trumpSuit, true);
}

bool holdsMasterInAnySuit(bool skipTrumps) {
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (skipTrumps && !isSideSuit(suit)) continue;
        if (holdsMasterInSuit(suit)) return true;
    }
    return false;
}

bool findMasterSuit(bool skipTrumps) {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (skipTrumps && !isSideSuit(suit)) continue;
        if (holdsMasterInSuit(suit)) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

std::int32_t dummyMasterSuitOtherThan(std::int32_t excluded) {
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit != excluded && dummyHoldsMasterIn(suit)) return suit;
    }
    return kNoSuit;
}

bool findMasterSuitPartnerVoid() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Suit saved = g.curSuit;
    const Seat partner = partnerOf(g.curSeat);
    for (Suit suit = 1; suit <= 4; ++suit) {
        g.curSuit = suit;
        if (heldRank(g.curSeat, suit, 1) != 0 && heldRank(partner, suit, 1) == 0 &&
            holdsMasterCard()) {
            return true;
        }
    }
    g.curSuit = saved;
    return false;
}

bool findSuitWithMasterForSeat() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Seat partner = partnerOf(g.curSeat);
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (heldRank(g.curSeat, suit, 2) == 0 && heldRank(partner, suit, 1) == 0 &&
            holdsMasterInSuit(suit)) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

bool partnerMasterInSuitWithOurCards() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    for (Suit suit = 4; suit >= 1; --suit) {
        if (heldRank(g.curSeat, suit, 1) != 0 && partnerHoldsMasterIn(suit)) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

std::int32_t findSuitOurSideTopCards(std::int32_t a, std::int32_t b) {
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == a || suit == b) continue;
        if (askAt(sharedGlobal().curSeat, suit, [] { return ourSideHoldsTopCards(false); })) {
            return suit;
        }
    }
    return kNoSuit;
}

std::int32_t findSuitWithMasterExcludingTwo(std::int32_t a, std::int32_t b) {
    return firstSuitRunningForPlay(a, b, kNoSuit);
}

std::int32_t findSideSuitWithMaster(std::int32_t suit) {
    return firstSuitRunningForPlay(suit, sharedGlobal().trumpSuit, kNoSuit);
}

bool findSuitToRunWithPartner(bool singletonOnly) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Suit saved = g.curSuit;
    const Seat seat = g.curSeat;
    const Seat partner = partnerOf(seat);
    bool found = false;
    for (Suit suit = 1; suit <= 4 && !found; ++suit) {
        if (!isSideSuit(suit)) continue;
        g.curSuit = suit;
        const Rank s1 = heldRank(seat, suit, 1);
        if (holdsMasterCard() || !ourSideHoldsTopCards(false) || s1 < kTen) continue;
        if (!isEquivalentUp(heldRank(partner, suit, 1), s1)) continue;
        if (playedCountInSuit(false) >= 8) continue;
        if (g.trumpContract && opponentShowedOutOfCurrentSuit()) continue;
        if (singletonOnly && heldRank(seat, suit, 2) != 0) continue;
        g.chosenSuit = suit;
        found = true;
    }
    g.curSuit = saved;
    return found;
}

bool onlyTopCardSuitIsSeatVoid() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Suit saved = g.curSuit;
    // The side's top-card suits; a void of the seat's among them must be the only one, so a
    // second void suit with the top cards counts against it like any other.
    int topCardSuits = 0;
    bool voidSuitFound = false;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (!isSideSuit(suit)) continue;
        g.curSuit = suit;
        if (!ourSideHoldsTopCards(false)) continue;
        ++topCardSuits;
        if (heldRank(g.curSeat, suit, 1) == 0) voidSuitFound = true;
    }
    g.curSuit = saved;
    return voidSuitFound && topCardSuits == 1;
}

std::int32_t findSuitWithMasterForPlay(std::int32_t excludedSuit) {
    return firstSuitRunningForPlay(excludedSuit, kNoSuit, kNoSuit);
}
