/*
 * Judges how open the suits are by walking spades to diamonds, pointing the shared curSuit at each
 * in turn because the top-card tests read it, and counting the suits that meet a condition. Two of
 * the counts first set aside the suit that the cash finder leaves in chosenSuit, and then need all
 * three other suits to qualify. A CurSuitGuard in each walk puts curSuit back, but chosenSuit
 * keeps what a finder wrote, even when the answer is false. The last test weighs the number of
 * open suits against the tricks that would set the contract.
 */
#include "engine/play/north_play/playable_suit_counts.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_holding_tests.h"

namespace {

// The suit the side would cash, 0 when none.
Suit suitToCash() {
    // chosenSuit is read only after the finder succeeds, since on failure it may still hold an
    // earlier choice.
    return findSuitToCashOrEstablish(false) ? sharedGlobal().chosenSuit : kNoSuit;
}

// Partner cannot ruff: notrump, or partner holds no trump.
bool partnerCannotRuff() {
    const AGlobal& g = sharedGlobal();
    return !g.trumpContract || partnerRankIn(g.trumpSuit, 1) == kNoCard;
}

}  // namespace

bool onlyCashSuitHasTops() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    const Suit cash = suitToCash();
    if (cash == kNoSuit) return false;
    int count = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == cash) continue;
        g.curSuit = suit;
        // This does not depend on the suit being walked, so a void in the cash suit keeps the
        // count at 0 and the answer false.
        if (seatRankIn(cash, 1) == kNoCard) continue;
        const bool open = seatRankIn(suit, 1) == kNoCard || !ourSideHoldsTopCards(false);
        if (open && partnerCannotRuff()) ++count;
    }
    return count == 3;
}

// The first test reads `suit` but the second reads curSuit, so curSuit must be set before the
// call. `out` is raised here and not cleared, so the caller starts it at false. Seat K-J facing
// Q-5 in `suit` returns true.
bool interleavedTopsTest(std::int32_t suit, bool& out) {
    const Rank seatTop = seatRankIn(suit, 1);
    const Rank partnerTop = partnerRankIn(suit, 1);
    if (partnerTop != kNoCard && seatTop == partnerTop + 1 &&
        partnerTop == seatRankIn(suit, 2) + 1 && partnerRankIn(suit, 2) != kNoCard) {
        return true;
    }
    if (seatRank(1) != kNoCard && partnerRank(1) == seatRank(1) + 1 && seatRank(2) != kNoCard &&
        partnerRank(2) != kNoCard) {
        out = true;
    }
    return false;
}

bool countPlayableSuits(std::int32_t& count) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    count = 0;
    const Suit cash = suitToCash();
    if (cash == kNoSuit) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == cash) continue;
        g.curSuit = suit;
        // The reverse of the condition in onlyCashSuitHasTops: here the seat must be void in the
        // cash suit for anything to count.
        if (seatRankIn(cash, 1) != kNoCard) continue;
        if (seatRankIn(suit, 1) == kNoCard) {
            ++count;
            continue;
        }
        if (partnerRankIn(suit, 1) != kNoCard) {
            bool out = false;
            const bool interleaved = interleavedTopsTest(cash, out);
            // `count` then holds just the suits walked so far.
            if (out) return false;
            if (interleaved) continue;
        }
        if (!ourSideHoldsTopCards(false) && partnerCannotRuff()) ++count;
    }
    return count == 3;
}

bool singletonIsOnlySuitWithTops() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    if (!pickSideSingleton()) return false;
    const Suit single = g.chosenSuit;
    g.curSuit = single;
    if (!ourSideHoldsTopCards(false)) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == single) continue;
        g.curSuit = suit;
        if (ourSideHoldsTopCards(false)) return false;
    }
    return true;
}

bool fewerThanTwoUnstoppedSuits() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    int count = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (isRankAccountedFor(kAce)) continue;
        // Seat K-5 facing 9-7 meets lowTops, seat K-Q alone meets seatQueenSecond, and a bare king
        // facing Q-6 meets bareHonour. A suit that meets several is still counted once.
        const bool lowTops = partnerRankIn(suit, 1) <= kJack && seatRankIn(suit, 2) <= kJack;
        const bool seatQueenSecond = seatRankIn(suit, 2) == kQueen && seatRankIn(suit, 3) == kNoCard;
        const bool partnerQueenSecond =
            partnerRankIn(suit, 2) == kQueen && partnerRankIn(suit, 3) == kNoCard;
        const bool bareHonour = seatRankIn(suit, 1) >= kQueen && partnerRankIn(suit, 1) >= kQueen &&
                                (seatRankIn(suit, 2) == kNoCard || partnerRankIn(suit, 2) == kNoCard);
        if (lowTops || seatQueenSecond || partnerQueenSecond || bareHonour) ++count;
    }
    return count < 2;
}

bool opponentsThreatenThreeOpenSuits() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    // A long suit of ours headed by A-K-Q runs while the trumps sit in our two-suiter.
    const std::int32_t longSuit = handPlayEvaluation(true);
    if (longSuit > 0 && ourSideDealtTopHonours(longSuit, false) && longSuitPairHasTrumps()) {
        return false;
    }
    int open = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (!ourSideHasMasterSequence()) ++open;
    }
    // The walk left curSuit on its last suit, so the contract tests below get the caller's suit
    // back first.
    g.curSuit = keep.saved();
    if (open < 3) return false;
    return opponentsWouldSetWith(4, false) ||
           (opponentsWouldSetWith(3, false) && fewerThanTwoUnstoppedSuits());
}
