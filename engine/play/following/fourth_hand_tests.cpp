/*
 * Yes-or-no tests and suit pickers for choosing a play, worked out from the seat's, partner's,
 * dummy's and played cards. Everything goes through the one shared global record: curSuit and
 * curSeat are inputs to the helpers that take no suit argument, so a test that reads them needs
 * them set first. Pickers return true and leave their finding in fields such as chosenSuit,
 * curCardIndex or the plan fields, which hold nothing new after a false. Some functions put
 * curSuit back on exit, while others leave it on the suit led or on trumps.
 */
#include "engine/play/following/fourth_hand_tests.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/north_play/finesse_suit.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"

// Slots run from high card to low, so scanning from 13 down finds the cheapest trump that beats
// the winning rank. With K 9 5 over a 7, the 5 fails and slot 2, the 9, is stored. Only
// curCardIndex is set; curSuit is left to the caller.
bool lowestOverruffingTrump() {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    if (!inSuitRange(trumps)) return false;
    for (int slot = 13; slot >= 1; --slot) {
        const Rank rank = seatRankIn(trumps, slot);
        if (rank == kNoCard || rank <= g.trickWinningCard.rank) continue;
        // The ace is reached only when no lower trump is high enough, and it is refused while
        // trumps are still unaccounted for.
        if (slot == 1 && rank == kAce && !trumpsAccountedFor()) return false;
        g.curCardIndex = slot;
        return true;
    }
    return false;
}

bool pickPlannedSideSuitLow() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (isTrumpSuit(u)) continue;
        g.curSuit = u;
        // A queen as partner's third card means ace, king and queen on top, and such a suit is
        // passed over. The seat itself needs three cards, none above the nine.
        if (sidePlannedCurrentSuit() && partnerRank(3) != kQueen && seatLength() >= 3 &&
            seatRank(1) <= kNine) {
            g.chosenSuit = u;
            return true;
        }
    }
    return false;
}

// Unlike the neighbouring pickers, this one does not skip trumps. The first suit that passes wins,
// and the second card must be below the jack.
bool pickUnplannedMasterSuit() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        g.curSuit = u;
        if (holdsMasterCard() && !sidePlannedCurrentSuit() && seatRank(2) < kJack) {
            g.chosenSuit = u;
            return true;
        }
    }
    return false;
}

bool pickAceKingQueenTripleton() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (isTrumpSuit(u) || playedRank(u, 1) != kNoCard) continue;
        g.curSuit = u;
        // A queen in slot 3 with slot 4 empty can only be exactly ace, king, queen.
        if (lengthWithDummy() > 6 && seatRank(3) == kQueen && seatRank(4) == kNoCard) {
            g.chosenSuit = u;
            return true;
        }
    }
    return false;
}

namespace {

bool partnerWinning() {
    const AGlobal& g = sharedGlobal();
    return inSeatRange(g.curSeat) && g.trickWinningCard.seat == partnerOf(g.curSeat);
}

}  // namespace

// Looks outside the led suit for partner holding ace-jack or king-jack with a third card, the
// queen unaccounted for and at least three cards dealt to the seat.
bool planPartnerJackFinesse() {
    AGlobal& g = sharedGlobal();
    const Suit led = suitLed();
    bool answer = false;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (u == led) continue;
        if (partnerRankIn(u, 1) < kKing || partnerRankIn(u, 2) != kJack ||
            partnerRankIn(u, 3) == kNoCard || workHandRank(u, 3) == kNoCard ||
            isRankAccountedForIn(u, kQueen)) {
            continue;
        }
        if (findFinesseSuit()) {
            // This stores curSuit as it stands after findFinesseSuit, whereas planSuit and
            // chosenSuitMemo store the loop's suit.
            g.playMemoL = g.curSuit;
            g.planSeat = g.curSeat;
            g.planSuit = u;
            g.planFlag = 0;
            g.chosenSuitMemo = u;
            g.playPhaseChar = lhoSeatLetter();
            answer = true;
        }
        // The first suit with the right holding ends the search, even when findFinesseSuit refuses
        // it.
        break;
    }
    // curSuit ends on the suit led whatever it was on entry.
    g.curSuit = led;
    return answer;
}

// The played count goes by the suit led but the ranks go by curSuit, so both must name the same
// suit on entry. The last condition limits the seat to two cards as dealt.
bool shortHonourUnderPartnerTest() {
    const AGlobal& g = sharedGlobal();
    if (partnerWinning() || playedCountOf(suitLed()) >= 8) return false;
    return g.trickWinningCard.rank < seatRank(1) && partnerRank(1) > kTen &&
           workHandRank(g.curSuit, 3) == kNoCard;
}

bool aceJackOverKingTest() {
    const AGlobal& g = sharedGlobal();
    const Suit led = suitLed();
    if (seatLengthIn(led) < 3 || seatRankIn(led, 1) != kAce || seatRankIn(led, 2) != kJack ||
        partnerLengthIn(led) != 2 || partnerWinning()) {
        return false;
    }
    return g.trickWinningCard.rank == kKing;
}

// Spades answer on the fit alone; hearts, diamonds and clubs each need the fit and the
// honours. A fit suit whose honours fail is passed over and the next suit is tried, as each
// suit carries its own test; spades answer when no suit passes.
std::int32_t strongSideFitSuit() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    auto fit = [&](Suit u) {
        g.curSuit = u;
        return !isTrumpSuit(u) && lengthWithDummy() >= 9;
    };
    auto honours = [&](Suit u) {
        g.curSuit = u;
        if (sidePlannedCurrentSuit()) return false;
        // Two cards of jack or better are needed, in one hand or split: K 9 opposite J 5 passes, K
        // 10 opposite 9 5 fails.
        return seatRank(2) >= kJack || partnerRank(2) >= kJack ||
               (seatRank(1) >= kJack && partnerRank(1) >= kJack);
    };
    if (fit(kSpades)) return kSpades;
    for (Suit u : {kHearts, kDiamonds, kClubs}) {
        if (fit(u) && honours(u)) return u;
    }
    // Spades is also the fallback, so this result does not prove a spade fit.
    return kSpades;
}

bool noteDefenceLengthSuit(std::int32_t count) {
    AGlobal& g = sharedGlobal();
    const Seat dummy = dummySeat();
    if (count < 1 || count > 13) return false;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (isTrumpSuit(u)) continue;
        // Dummy must hold at least count cards but no more than four, so a count above four finds
        // nothing. With count 3, dummy's 8 6 2 qualifies.
        if (heldRank(dummy, u, 1) > kEight || heldRank(dummy, u, count) == kNoCard ||
            holdingLength(dummy, u) > 4) {
            continue;
        }
        if (seatLengthIn(u) < 4 || seatRankIn(u, 2) <= kNine) continue;
        g.defencePlanSuit = u;
        g.defencePlanSeat = g.curSeat;
        return true;
    }
    return false;
}

// False as soon as another suit has partner headed by the queen or better and the seat holding a
// card to reach it.
bool noPartnerHonourSuitHeld() {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.curSuit)) return false;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (u == g.curSuit) continue;
        if (partnerRankIn(u, 1) >= kQueen && seatLengthIn(u) > 0) return false;
    }
    return true;
}

bool plannedNoPartnerHonourSuitHeld() {
    return sidePlannedCurrentSuit() && noPartnerHonourSuitHeld();
}

bool weakSuitLedLowTest() {
    const AGlobal& g = sharedGlobal();
    const Suit b = g.playMemoSuitB;
    if (!inSuitRange(b) || b != suitLed()) return false;
    const int played = playedCountOf(b);
    const Rank s1 = seatRankIn(b, 1), s2 = seatRankIn(b, 2), p2 = partnerRankIn(b, 2);
    const Rank o1 = playedRank(b, 1);
    // Early in the suit, a short holding with nothing high is rejected: Q 9 4 fails after three
    // low cards, while K 9 4 goes on to the later checks.
    if (played < 4 && s2 <= kTen && p2 <= kTen && o1 <= kTen && s1 <= kQueen &&
        seatLengthIn(b) <= 3) {
        return false;
    }
    if (played >= 6) return false;
    const bool somethingHigh =
        s1 != kQueen || p2 > kTen || o1 > kTen || seatLengthIn(b) >= 4 || partnerLengthIn(b) >= 4;
    return somethingHigh && s2 <= kTen && p2 <= kTen && o1 < kJack;
}

bool ledSuitEvenSplitTest() {
    AGlobal& g = sharedGlobal();
    const Suit led = suitLed();
    g.curSuit = led;
    const int n = lengthWithDummy();
    if (n > 6) return false;
    // Integer division decides odd totals: with five cards the counted hand must have started with
    // three, since 5 - 3 = 2, and a count of two fails.
    return n - originalLengthDummyOrOwn(led) == n / 2;
}

// Once the first check passes, curSuit is left on trumps. Partner must be void in the weak suit
// and still hold a trump, none above the eight.
bool weakShortSuitVoidTest() {
    AGlobal& g = sharedGlobal();
    const Suit w = g.weakShortSuit;
    if (partnershipTrumpCount() <= 7 || w == kNoSuit) return false;
    g.curSuit = g.trumpSuit;
    const Rank seatTop = seatRankIn(w, 1);
    const Rank partnerTopTrump = partnerRankIn(g.trumpSuit, 1);
    return seatTop >= kTwo && seatTop <= kEight && partnerRankIn(w, 1) == kNoCard &&
           partnerTopTrump >= kTwo && partnerTopTrump <= kEight;
}

bool countCardsBetweenLastTrickCards() {
    const AGlobal& g = sharedGlobal();
    const Rank r = g.lastTrick[1].rank;
    const Suit s = g.lastTrickWinner.suit;
    if (r < 3 || r > 6 || !inSuitRange(s)) return false;
    const Seat dummy = dummySeat();
    int placed = 0;
    // Each rank above r counts once, wherever it is found.
    for (Rank above = r + 1; above <= kAce; ++above) {
        bool found = false;
        for (int slot = 1; slot <= 13 && !found; ++slot) {
            found = seatRankIn(s, slot) == above || heldRank(dummy, s, slot) == above ||
                    playedRank(s, slot) == above;
        }
        if (found) ++placed;
    }
    // The count must match exactly: for r = 4, six higher ranks must be found, and five or seven
    // both fail.
    return placed == 10 - r && partnerRankIn(s, 1) > seatRankIn(s, 1) &&
           partnerRankIn(s, 2) > seatRankIn(s, 2);
}

// The last case needs no king: Q 8 3 opposite a void also answers true. K 7 2 opposite a partner
// with cards answers false.
bool kingHeldInLedSuit() {
    const Suit led = suitLed();
    return seatRankIn(led, 2) == kKing ||
           (seatRankIn(led, 1) == kKing && seatRankIn(led, 3) == kNoCard) ||
           (partnerLengthIn(led) == 0 && seatRankIn(led, 2) <= kNine);
}

bool secondCardBelowWinner() {
    const AGlobal& g = sharedGlobal();
    const Suit led = suitLed();
    const TheDeckRec& w = g.trickWinningCard;
    // Exception for a short queen with weak support: Q 8 3 opposite 10 5 under a winning 9 answers
    // false, although the 8 is below the 9.
    if (seatRankIn(led, 1) == kQueen && seatLengthIn(led) <= 3 && seatRankIn(led, 2) <= kTen &&
        partnerRankIn(led, 1) <= kTen && w.suit == led && w.rank > seatRankIn(led, 2)) {
        return false;
    }
    if (kingHeldInLedSuit()) return false;
    return w.suit == led && seatRankIn(led, 2) < w.rank;
}

// Returns 0 when no played card is left after the two exclusions, so callers must allow for that
// value.
std::int32_t lowestPlayedCardExcept(std::int32_t a, std::int32_t b) {
    for (int slot = 13; slot >= 1; --slot) {
        const Rank rank = playedAt(slot);
        if (rank != kNoCard && rank != a && rank != b) return rank;
    }
    return 0;
}

// The length doubles as the slot of each hand's lowest card. The played card is compared with the
// lower of the two.
bool lowestPlayedBelowLowHeld() {
    const Rank x = seatRank(seatLength());
    const Rank y = partnerRank(partnerLength());
    return lowestPlayedCardExcept(x, y) < (x > y ? x : y);
}

// A total of 13 places the whole suit and under 8 fails at once; anything else, such as 4 + 3 + 3
// = 10, rests on the low-card comparison.
bool suitCardsAllPlacedTest() {
    const int n = heldCountOfCurrentSuit() + dummyHeldCount(true) + playedCountInSuit(false);
    if (n == 13) return true;
    if (n < 8) return false;
    return lowestPlayedBelowLowHeld();
}

bool partnerEntrySuitTest() {
    AGlobal& g = sharedGlobal();
    const Suit cls = g.countedLongestSuit;
    if (cls < 1) return false;
    const Seat savedSeat = g.curSeat;
    const CurSuitGuard restore;
    // From here the seat helpers read dummy's hand and the partner helpers the hand opposite.
    // CurSuitGuard does not cover curSeat, so any new early return must restore it first.
    g.curSeat = dummySeat();
    bool answer = findSuitWithMasterForPlay(cls) > 0;
    if (!answer) {
        int count = 0;
        for (Suit u = kSpades; u <= kDiamonds; ++u) {
            if (u == cls || playedCountOf(u) >= 3) continue;
            g.curSuit = u;
            // Without a master card, dummy needs two cards and a top card directly below
            // partner's, such as Q 5 opposite the king.
            const bool entry =
                holdsMasterCard() || (seatLength() >= 2 && partnerRank(1) == seatRank(1) + 1 &&
                                      ourSideHoldsTopCards(false));
            if (entry && ourSideHonoursAllWin()) ++count;
        }
        // One entry suit is not enough here; two are required when the master-suit search fails.
        answer = count >= 2;
    }
    g.curSeat = savedSeat;
    return answer;
}
