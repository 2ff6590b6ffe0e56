/*
 * Answers yes-or-no questions about a defender's holding against dummy and the cards played, and
 * picks suits for later rules. Results travel through the shared AGlobal: a picker writes
 * chosenSuit or the defence-plan fields before it returns true, and leaves them alone when it
 * returns false. Helpers that take no suit read curSuit, so scans move it and put it back.
 * pickJackHeadedSuitForPlan and playLowestOfFirstOtherSuit instead leave curSuit and curCardIndex
 * on the card they settle on.
 */
#include "engine/play/east_west/defender_second_hand_questions.h"

#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/east_west/fourth_hand_questions.h"
#include "engine/play/following/fourth_hand_tests.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"

namespace {

// Number cards are stored one below their pips, so the six is 5 and kSix + 1 is the seven.
constexpr Rank kSix = 5;

Rank dummyRank(Suit suit, int slot) {
    return heldRank(dummySeat(), suit, slot);
}

bool skipTrumps(Suit suit) {
    const AGlobal& g = sharedGlobal();
    return g.trumpContract && suit == g.trumpSuit;
}

// A suit headed by the king or the ace as dealt.
bool dealtKingOrAce(Suit suit) {
    return workHandRank(suit, 1) >= kKing;
}

// The seat holds four or more of x headed by the jack with the top honours out and not in
// dummy, and three or more of y headed by the jack after y's ace.
bool jackSuitPair(Suit x, Suit y) {
    // The arguments are not interchangeable: x must still have its ace, king and queen unplayed,
    // while y needs its ace already gone.
    if (seatRankIn(x, 1) != kJack || seatRankIn(x, 4) == kNoCard) return false;
    for (int slot = 1; slot <= 13; ++slot) {
        const Rank r = playedRank(x, slot);
        if (r == kAce || r == kKing || r == kQueen) return false;
    }
    if (heldRank(dummySeat(), x, 1) == kAce) return false;
    return seatRankIn(y, 1) == kJack && seatRankIn(y, 3) != kNoCard && playedRank(y, 1) == kAce;
}

}  // namespace

bool pickSuitDummyIsVoidIn() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (skipTrumps(suit)) continue;
        if (seatRankIn(suit, 1) == kNoCard || dummyRank(suit, 1) != kNoCard) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool trumpSecondCardCoversAfterDummy() {
    const AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (g.trickPosition != 2 || !g.trumpContract || !inSuitRange(t) || g.curSuit != t) return false;
    if (dummyLedTrick()) return false;
    // Thirteen less these three counts is what the two other hands hold. With 4 held, 7 played and
    // 2 in dummy, neither of them has a trump left.
    if (trumpHeldCount() + playedCountInSuit(true) + dummyTrumpCount() != 13) return false;
    return dummyRank(t, 2) < seatRankIn(t, 1) && g.trickWinningCard.rank < seatRankIn(t, 2) &&
           dummyRank(t, 1) > seatRankIn(t, 1);
}

bool pickSuitAfterFourthBestLead() {
    AGlobal& g = sharedGlobal();
    // 1. The seat's fourth-best lead from its king or ace suit, the first trick lost, and an
    // ace dealt in another suit.
    const Suit j = g.ledCardSuit;
    if (!inSuitRange(j) || g.leaderLetter != g.actingLetter || !dealtKingOrAce(j)) return false;
    // The work hand is the holding as dealt, so slot 4 still names the right card after the lead
    // has left the hand. From K-J-8-5-2 only the five matches.
    if (workHandRank(j, 4) != g.ledCardRank) return false;
    const Seat winner = g.trickWinners[1];
    if (winner == g.curSeat || winner == partnerOf(g.curSeat)) return false;
    bool anyAce = false;
    for (Suit a = kSpades; a <= kDiamonds; ++a) {
        if (a != j && workHandRank(a, 1) == kAce) anyAce = true;
    }
    if (!anyAce) return false;
    // 2. Every third suit headed by the king or ace is written; the last stays.
    bool written = false;
    // Neither loop stops early, so the last write wins. With the lead in the first suit, aces in
    // the second and fourth and a king in the third, the pass for the fourth suit's ace ends on
    // the third suit.
    for (Suit a = kSpades; a <= kDiamonds; ++a) {
        if (a == j || workHandRank(a, 1) != kAce) continue;
        for (Suit k = kSpades; k <= kDiamonds; ++k) {
            if (k == a || k == j || !dealtKingOrAce(k)) continue;
            g.chosenSuit = k;
            written = true;
        }
    }
    return written;
}

bool pickShortHonourSuitAfterPartnerHonourLead() {
    AGlobal& g = sharedGlobal();
    const Seat partner = partnerOf(g.curSeat);
    if (g.leaderLetter != seatLetter(partner)) return false;
    if (g.ledCardRank != kJack && g.ledCardRank != kQueen) return false;
    CurSuitGuard keep;
    const Seat dummy = dummySeat();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == g.ledCardSuit) continue;
        if (seatLengthIn(suit) > 2 || seatRankIn(suit, 1) < kKing) continue;
        if (holdingLength(dummy, suit) > 3 || heldRank(dummy, suit, 2) > kTen) continue;
        g.curSuit = suit;
        if (dummyHoldsMaster()) continue;
        // The guard puts curSuit back on return, so the suit reaches the caller only through the
        // plan fields and leadMemo.
        g.defencePlanSuit = suit;
        g.defencePlanSeat = g.curSeat;
        g.leadMemo = suit;
        return true;
    }
    return false;
}

bool trumpHonourIsGuarded() {
    const Suit t = sharedGlobal().trumpSuit;
    if (!inSuitRange(t)) return false;
    const Rank top = seatRankIn(t, 1);
    // The lower cards are there to be played under higher trumps: the queen needs two to outlast
    // the ace and king, the jack three. A holding headed by the ace gives false.
    return top == kKing || (top == kQueen && seatRankIn(t, 3) != kNoCard) ||
           (top == kJack && seatRankIn(t, 4) != kNoCard);
}

bool masterSuitMarkedByRho() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (skipTrumps(suit)) continue;
        g.curSuit = suit;
        if (!rhoSuitMark() || seatLength() > 3 || seatRank(2) == kNoCard || seatRank(2) > kTen) {
            continue;
        }
        if (dummyRank(suit, 2) >= kJack && holdsMasterCard()) return true;
    }
    return false;
}

bool trumpQueenWithMasterSideSuit() {
    const Suit t = sharedGlobal().trumpSuit;
    // Played cards are ordered from the top, so this means the ace has gone and the king has not.
    // Once dummy also shows nothing above the queen, the king must be in a hidden hand.
    if (!inSuitRange(t) || playedRank(t, 1) != kAce || playedRank(t, 2) == kKing) return false;
    if (seatRankIn(t, 1) != kQueen || seatRankIn(t, 2) == kNoCard) return false;
    if (dummyRank(t, 1) > kQueen) return false;
    return masterSuitMarkedByRho();
}

bool pickSingletonSuitWithoutMaster() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (skipTrumps(suit)) continue;
        g.curSuit = suit;
        if (seatLength() != 1 || dummyRank(suit, 1) == kNoCard) continue;
        if (opponentShowedOutOfCurrentSuit() || holdsMasterCard()) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool partnerSignalMeansLow() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit) || seatLength() != 2) return false;
    // The ten in the third slot under the queen leaves only the jack for the second, so dummy's
    // top three are Q-J-10.
    if (dummyRank(suit, 1) != kQueen || dummyRank(suit, 3) != kTen) return false;
    if (dummyOriginalLength() != 4 || playedRank(suit, 1) != kAce) return false;
    if (g.suitCardsOut[suit][1].seat == lhoOf(g.curSeat)) return false;
    if (opponentShowedOutOfCurrentSuit() || seatFlagAtCurrentSuit()) return false;
    const Rank r = g.signalCardTable[partnerOf(g.curSeat)][suit][1].rank;
    // With myRevSignF the seven to the jack asks for a low card, otherwise the six or lower does.
    // A nine, stored as 8, passes only in the first case; a four, stored as 3, only in the second.
    if (ourConvention("myRevSignF")) return r >= kSix + 1 && r <= kJack;
    return r <= kSix;
}

bool dummyLongSuitUnsupported() {
    AGlobal& g = sharedGlobal();
    const Suit x = g.countedLongestSuit;
    if (!inSuitRange(x) || playedRank(x, 4) != kNoCard) return false;
    const Seat seat = g.curSeat;
    const Seat bidder = g.bidderSeat;
    const std::int32_t workSeat = g.workHandSeat;
    const Suit suit = g.curSuit;
    // Dummy's dealt holding of the suit.
    g.curSeat = dummySeat();
    // The seat fields point at dummy only while its dealt cards are loaded and read. They go back
    // before partnerEntrySuitTest, which has to be asked for the real seat.
    g.workHandSeat = dummySeat();
    g.bidderSeat = dummySeat();
    loadHandForEvaluation();
    const Rank d1 = workHandRank(x, 1);
    const Rank d2 = workHandRank(x, 2);
    const Rank d3 = workHandRank(x, 3);
    g.curSeat = seat;
    g.bidderSeat = bidder;
    g.workHandSeat = workSeat;
    // The first two conditions admit only A-K-Q, A-K-J, A-Q-J and K-Q-J, and the last one takes
    // out the solid A-K-Q.
    const bool broken = d2 >= kQueen && d3 >= kJack && !(d1 == kAce && d2 == kKing && d3 == kQueen);
    const bool unsupported = broken && !partnerEntrySuitTest();
    g.curSeat = seat;
    g.bidderSeat = bidder;
    g.workHandSeat = workSeat;
    // Without this reload, later readers of the work hand would find dummy's cards in place of the
    // seat's.
    loadHandForEvaluation();
    g.curSuit = suit;
    return unsupported;
}

bool trumpHoldingIsStopper() {
    const Suit t = sharedGlobal().trumpSuit;
    // 1. Two high trumps played: no stopper.
    if (!inSuitRange(t) || playedRank(t, 2) >= kJack) return false;
    // 2. The king, the queen with one more, or the jack with two more.
    const Rank top = seatRankIn(t, 1);
    // One lower card fewer is asked than in trumpHonourIsGuarded: Q-4 and J-5-3 pass here and fail
    // there.
    return top == kKing || (top == kQueen && seatRankIn(t, 2) != kNoCard) ||
           (top == kJack && seatRankIn(t, 3) != kNoCard);
}

bool pickJackHeadedSuitForPlan() {
    AGlobal& g = sharedGlobal();
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (!longSuitsPattern(x, y) || !inSuitRange(x) || !inSuitRange(y)) return false;
    // 1. and 2. X when it fits, else Y.
    Suit taken = kNoSuit;
    if (jackSuitPair(x, y)) {
        taken = x;
    } else if (jackSuitPair(y, x)) {
        taken = y;
    }
    // 3. Neither: nothing is taken and the current suit is untouched.
    if (taken == kNoSuit) return false;
    // 4. The lowest card of the suit taken, planned for the defence.
    g.curSuit = taken;
    // Slots count from the top, so the length is also the slot of the lowest card.
    g.curCardIndex = seatLengthIn(taken);
    g.defencePlanSuit = taken;
    g.defencePlanSeat = g.curSeat;
    return true;
}

bool dummySuitPairTest() {
    AGlobal& g = sharedGlobal();
    const Seat dummy = dummySeat();
    if (!inSeatRange(dummy)) return false;
    const Seat seat = g.curSeat;
    const CurSuitGuard keep;
    // The master test judges the hand of curSeat, so dummy takes that place for the scan and gives
    // it up before either return below.
    g.curSeat = dummy;
    Suit master = kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds && master == kNoSuit; ++suit) {
        if (heldRank(dummy, suit, 1) != kNoCard && holdsMasterInSuit(suit)) master = suit;
    }
    g.curSeat = seat;
    if (master == kNoSuit) return false;
    for (Suit other = kSpades; other <= kDiamonds; ++other) {
        if (other != master && heldRank(dummy, other, 1) != kNoCard) {
            g.chosenSuit = master;
            return true;
        }
    }
    return false;
}

void playLowestOfFirstOtherSuit(PlayContext& ctx) {
    AGlobal& g = sharedGlobal();
    // Clearing decided first makes both empty outcomes answer 0: the current suit already being
    // the chosen one, and a seat that holds nothing but trumps.
    ctx.decided = 0;
    if (g.curSuit == g.chosenSuit) return;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (skipTrumps(suit) || seatRankIn(suit, 1) == kNoCard) continue;
        g.curSuit = suit;
        g.curCardIndex = seatLengthIn(suit);
        ctx.decided = 1;
        return;
    }
}
