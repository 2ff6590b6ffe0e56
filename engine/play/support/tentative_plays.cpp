#include "engine/play/support/tentative_plays.h"

#include "engine/core/card_ranks.h"
#include "engine/core/deal.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"

namespace {

// Sorting a hand's suit marks the slot under curCardIndex as it moves; the tentative moves keep
// the hands exactly as they were, so they sort with no slot under the cursor.
void sortSuitWithoutMarking(bool hand) {
    AGlobal& g = sharedGlobal();
    const std::int32_t savedIndex = g.curCardIndex;
    g.curCardIndex = 0;
    if (hand) {
        sortHandSuit();
    } else {
        sortPlayedCardsOfSuit();
    }
    g.curCardIndex = savedIndex;
}

// Moves curSeat's top card of curSuit into the played cards and onto the stack.
void moveTopCardOut() {
    AGlobal& g = sharedGlobal();
    TheDeckRec card = g.handCards[g.curSeat][g.curSuit][1];
    card.seat = g.curSeat;
    g.tentativeCards.push_back(card);
    g.suitCardsOut[g.curSuit][13] = card;
    sortSuitWithoutMarking(false);
    clearLastCardAndResort();
}

// The lowest card of a run in a list of cards from slot 1 (each one below the one before),
// followed for at most maxSteps steps.
template <class RankAt>
Rank bottomOfRun(RankAt rankAt, int maxSteps) {
    Rank bottom = rankAt(1);
    for (int slot = 2; slot <= 13 && slot - 1 <= maxSteps; ++slot) {
        const Rank next = rankAt(slot);
        if (next == kNoCard || next != bottom - 1) break;
        bottom = next;
    }
    return bottom;
}

// The run of a list has two cards or more (a lone two is no run).
template <class RankAt>
bool runHasTwoCards(RankAt rankAt) {
    return rankAt(2) != kNoCard && rankAt(2) == rankAt(1) - 1;
}

// The step of tentativePlayStep and tentativeCashStep.
bool tentativeStep(bool cash) {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Suit suit = g.curSuit;
    if (!inSeatRange(seat) || !inSuitRange(suit) || heldRank(seat, suit, 1) == kNoCard) {
        return false;
    }
    const Seat partner = partnerOf(seat);
    const Rank s = heldRank(seat, suit, 2);
    const Rank p = heldRank(partner, suit, 1);
    moveTopCardOut();

    auto played = [suit](int slot) { return playedRank(suit, slot); };
    auto partnerCard = [partner, suit](int slot) { return heldRank(partner, suit, slot); };
    bool success = false;
    if (playedRank(suit, 1) == kAce && s > p) {
        // Our next card sits just below the run played from the ace.
        success = s == bottomOfRun(played, s - 1) - 1;
    } else if (playedRank(suit, 1) == kAce && s < p) {
        // Partner's king heads a sequence that our next card continues.
        Rank m = kNoCard;
        if (runHasTwoCards(partnerCard)) {
            m = bottomOfRun(partnerCard, p - 1);
        } else if (!cash && p == kKing) {
            m = kKing;
        }
        success = p == kKing && m != kNoCard && s == m - 1;
    } else if (playedRank(suit, 1) != kAce) {
        // The ace with partner, our next card just below the run played.
        success = p == kAce && runHasTwoCards(played) && s == bottomOfRun(played, 12) - 1;
    }
    // The opponents are winning a trick led in another suit: no winner to cash in it.
    const TheDeckRec& winner = g.trickWinningCard;
    if (success && g.currentTrick[1].rank != kNoCard && winner.seat != partner && s < winner.rank &&
        actingHandHoldsRestOfSuit()) {
        success = false;
    }
    return success;
}

// Partner's trump count (partnerTrumpCount) with the acting seat as it was. The acting hand is
// recounted afterwards, as the count of partner's trumps recounts it: dummy on play reads its
// own counts after this, not the declarer's counts the play loaded for it.
std::int32_t partnerTrumps() {
    AGlobal& g = sharedGlobal();
    const Seat savedBidder = g.bidderSeat;
    const Seat savedSeat = g.curSeat;
    const std::int32_t trumps = partnerTrumpCount();
    g.curSeat = savedSeat;
    g.bidderSeat = savedBidder;
    recountActingHand();
    return trumps;
}

}  // namespace

void clearLastCardAndResort() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return;
    // The whole slot is emptied so that nothing of the card stays behind in the hand.
    g.handCards[g.curSeat][g.curSuit][1] = TheDeckRec{};
    sortSuitWithoutMarking(true);
}

void moveTopCardToTentativePlays() {
    moveTopCardOut();
}

void undoTentativePlays() {
    AGlobal& g = sharedGlobal();
    const Seat savedSeat = g.curSeat;
    const Suit savedSuit = g.curSuit;
    while (!g.tentativeCards.empty()) {
        const TheDeckRec card = g.tentativeCards.back();
        g.tentativeCards.pop_back();
        if (!inSeatRange(card.seat) || !inSuitRange(card.suit)) continue;
        g.curSeat = card.seat;
        g.curSuit = card.suit;
        g.handCards[card.seat][card.suit][13] = card;
        sortSuitWithoutMarking(true);
        removeCardFromPlayed(card.rank, card.suit);
    }
    g.curSeat = savedSeat;
    g.curSuit = savedSuit;
}

bool tentativePlayStep() {
    return tentativeStep(false);
}

bool tentativeCashStep() {
    return tentativeStep(true);
}

bool countSureTricks(bool usePartner, std::int32_t extra) {
    AGlobal& g = sharedGlobal();
    const Seat savedSeat = g.curSeat;
    const Suit savedSuit = g.curSuit;
    const Seat savedBidder = g.bidderSeat;
    const std::int32_t played = completedTrickCount();
    g.tentativeCards.clear();
    // Partner's tricks when it holds a suit to cash or establish.
    if (usePartner && inSeatRange(g.curSeat) && findSuitToCashOrEstablish(false)) {
        g.curSeat = partnerOf(g.curSeat);
    }

    const std::int32_t limit = 13 - played;
    std::int32_t tricks = 0;
    Suit first = kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds && extra >= 0; ++suit) {
        if (extra > 0 && suit == g.trumpSuit) continue;
        g.curSuit = suit;
        if (!holdsMasterCard()) continue;
        if (first == kNoSuit) first = suit;
        ++tricks;
        while (tricks < limit && tentativeCashStep()) ++tricks;
    }
    undoTentativePlays();

    bool answer = false;
    if (first != kNoSuit) {
        answer = wouldMakeContractWith(tricks + extra) ||
                 (g.trumpContract && first != g.trumpSuit &&
                  wouldMakeContractWith(tricks + extra + trumpLengthForSureTricks()));
        if (answer) g.chosenSuit = first;
    }
    g.curSeat = savedSeat;
    g.curSuit = savedSuit;
    g.bidderSeat = savedBidder;
    return answer;
}

bool trumpsThenWinnersMakeContract() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const std::int32_t partnerTrumpLength = partnerTrumps();
    const Seat savedSeat = g.curSeat;
    const Suit savedSuit = g.curSuit;
    const std::int32_t played = completedTrickCount();
    g.tentativeCards.clear();
    std::int32_t winners = 0;
    bool found = false;
    if (ourSideHoldsTopTrumps()) {
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            if (suit == g.trumpSuit) continue;
            g.curSuit = suit;
            if (!holdsMasterCard()) continue;
            found = true;
            ++winners;
            while (partnerTrumpLength + winners < 13 - played && tentativePlayStep()) ++winners;
        }
    }
    undoTentativePlays();
    g.curSeat = savedSeat;
    g.curSuit = savedSuit;
    if (found && g.trumpSuit != kNoSuit &&
        wouldMakeContractWith(partnerTrumpLength + winners + 1)) {
        g.chosenSuit = g.trumpSuit;
        return true;
    }
    return false;
}

std::int32_t trumpLengthForSureTricks() {
    AGlobal& g = sharedGlobal();
    if (!g.trumpContract || !inSuitRange(g.trumpSuit)) return 0;
    const Suit saved = g.curSuit;
    g.curSuit = g.trumpSuit;
    std::int32_t length = 0;
    if (nextCardIsSafe()) {
        length = partnerTrumps();
    } else if (g.curSeat == dummySeat()) {
        length = dummyTrumpCount();
    } else {
        length = trumpHeldCount();
    }
    g.curSuit = saved;
    return length;
}

bool ourSideWinnersAfterPlay() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Suit suit = g.curSuit;
    if (!inSeatRange(seat) || !inSuitRange(suit)) return false;
    const Seat partner = partnerOf(seat);
    const Rank s1 = heldRank(seat, suit, 1);
    const Rank s2 = heldRank(seat, suit, 2);
    const Rank p1 = heldRank(partner, suit, 1);
    const Rank p2 = heldRank(partner, suit, 2);
    const Rank w = g.trickWinningCard.rank;
    const int t = g.trickPosition;
    // 1. Partner holds at most one card: only our ace over a winning king.
    if (p2 == kNoCard) return s1 == kAce && w == kKing;
    // 2. Our ace over the king winning the trick.
    if (w == kKing && s1 == kAce) return true;

    // 3. Partner's top card counted as played.
    TheDeckRec partnerTop = g.handCards[partner][suit][1];
    partnerTop.seat = partner;
    const std::int32_t savedIndex = g.curCardIndex;
    g.suitCardsOut[suit][13] = partnerTop;
    sortSuitWithoutMarking(false);
    auto played = [suit](int slot) { return playedRank(suit, slot); };
    const Rank x1 = playedRank(suit, 1);
    const Rank v = s1 >= x1 ? x1 : topPlayedSequence();

    // 4. The card partner's next card must reach (r), our sequence's bottom (f) and whether the
    // run counts with partner's card in it (flag).
    Rank r = kNoCard;
    Rank f = kNoCard;
    bool flag = false;
    if (v == kAce && p2 > s1) {
        r = kAce;
        flag = true;
    } else if ((t == 1 || t == 4) && v == kKing && p1 == kAce && s1 == kQueen) {
        r = bottomOfRun(played, 12);
        flag = true;
    } else if (v != kAce) {
        r = v;
        if (p1 == kAce && runHasTwoCards(played)) {
            r = bottomOfRun(played, 12);
            flag = true;
        }
    } else {
        r = kAce;
        auto own = [seat, suit](int slot) { return heldRank(seat, suit, slot); };
        f = runHasTwoCards(own) ? bottomOfRun(own, s1 - 1) : kNoCard;
    }

    // 5. Partner's card back in its hand; its next card must sit just below r.
    for (int slot = 1; slot <= 13; ++slot) {
        TheDeckRec& card = g.suitCardsOut[suit][slot];
        if (card == partnerTop) card = TheDeckRec{};
    }
    sortSuitWithoutMarking(false);
    g.curCardIndex = savedIndex;
    bool answer = false;
    if (r - 1 == p1 && f != kNoCard && p2 + 1 == f) {
        answer = true;
    } else if (flag) {
        answer = p2 + 1 == r;
    } else {
        answer = playedRank(suit, 1) == kAce && p2 + 1 == r;
    }
    // 6. The opponents are winning a trick led, above partner's next card.
    if (g.currentTrick[1].rank != kNoCard && g.trickWinningCard.seat != partner && p2 < w) {
        answer = false;
    }
    // 7. Partner's top card is the one to reach, and the opponents hold at most one card.
    if (r == p1 && sideLengthInCurrentSuit() + playedCountInSuit(false) > 11) answer = true;
    // 8. Partner's K-Q or A-Q beside our king or ace.
    if (p2 == kQueen && (s1 == kKing || s1 == kAce) && (p1 == kKing || p1 == kAce)) answer = true;
    // 9. Partner's J-9 beside our king second, the queen to reach.
    if (r == kQueen && p2 == kNine && s2 == kKing && p1 == kJack) answer = true;
    // 10. Partner's A-Q with the king to reach.
    if (r == kKing && p2 == kQueen && p1 == kAce) answer = true;
    // 11. On lead: our king over partner's J-10 after the queen has gone.
    if (t == 1 && r == kAce && s1 == kKing && p2 == kTen && p1 == kJack &&
        playedRank(suit, 2) == kQueen) {
        answer = true;
    }
    // 12. On lead: our queen beside partner's A-J.
    if (t == 1 && r == kKing && s1 == kQueen && p2 == kJack && p1 == kAce) answer = true;
    return answer;
}

bool logCardPairWithDummy() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Suit suit = g.curSuit;
    if (!inSeatRange(seat) || !inSuitRange(suit) || heldRank(seat, suit, 2) == kNoCard) {
        return false;
    }
    g.tentativeCards.clear();
    moveTopCardOut();
    moveTopCardOut();
    const Seat dummy = dummySeat();
    if (heldRank(dummy, suit, 1) != kNoCard) {
        g.curSeat = dummy;
        moveTopCardOut();
        g.curSeat = seat;
    }
    const bool answer = holdsMasterCard();
    undoTentativePlays();
    g.curSeat = seat;
    return answer;
}
