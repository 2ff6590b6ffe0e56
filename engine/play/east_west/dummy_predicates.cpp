/*
 * Judges how the seat's cards combine with its partner's, for choosing a suit to play or to
 * discard from. The pickers report through chosenSuit, and queenTenNineThirdCard through
 * curCardIndex. Length and master helpers work on curSuit, so each scan sets it before asking
 * them; a guard or a saved value usually puts it back, with exceptions noted where they occur.
 * chooseRememberedDiscardSuit alone carries a choice from one call to the next, in ewSuitPairs.
 */
#include "engine/play/east_west/dummy_predicates.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west_defence/defender_predicates.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"

bool pairTopsWithGapBelow() {
    const Rank s = seatRank(1);
    const Rank p = partnerRank(1);
    if (s == kNoCard || p == kNoCard) return false;
    if (s != p + 1 && p != s + 1) return false;
    // The gap is measured under the lower of the two touching tops: king facing queen asks about
    // the jack. Rank 1 is the lowest card, so nothing can be missing beneath it.
    const Rank below = (s < p ? s : p) - 1;
    return below >= 1 && !isRankAccountedFor(below);
}

bool pickSingletonSideSuitBothShort() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (isTrumpSuit(u) || playedCountOf(u) >= 8) continue;
        g.curSuit = u;
        if (partnerLength() <= 1 && seatLength() == 1 && !ourSideHasMasterSequence()) {
            g.chosenSuit = u;
            return true;
        }
    }
    return false;
}

bool masterSequenceInAllSuits() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        g.curSuit = u;
        // Trumps are not skipped here, so a single suit without the sequence, the trump suit
        // included, ends the test.
        if (!ourSideHasMasterSequence()) return false;
    }
    return true;
}

bool shortSuitHonourAccounted() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (isTrumpSuit(u)) continue;
        g.curSuit = u;
        if (lengthWithDummy() > 5 || (seatRank(1) >= kQueen && partnerRank(1) >= kQueen)) continue;
        if (seatLength() < 2 || partnerLength() < 2 || isRankAccountedFor(kAce)) continue;
        if (isRankAccountedFor(kKing) || isRankAccountedFor(kQueen)) return true;
    }
    return false;
}

bool longSuitPlanHolds() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!longSuitsPattern(a, b)) return false;
    for (Suit u : {a, b}) {
        if (!inSuitRange(u)) continue;
        g.curSuit = u;
        if (!sidePlannedCurrentSuit() || partnerLength() == 0) continue;
        const bool holds = holdsMasterCard() || !opponentsWouldSetWith(1, false);
        // A failure in the first suit only moves on to the second, whose answer is final. A suit
        // that is unplanned or that partner is void in gives no answer, and if neither suit gives
        // one the result is false.
        if (holds || u == b) return holds;
    }
    return false;
}

bool queenTenNineThirdCard() {
    AGlobal& g = sharedGlobal();
    if (partnershipTrumpCount() < 8 || seatRank(1) != kQueen || seatRank(2) != kTen) return false;
    if (isRankAccountedFor(kJack) || isRankAccountedFor(kAce)) return false;
    // Partner's nine fills the gap when the third card is the eight, so Q-10-8 facing a nine-high
    // holding serves like Q-10-9.
    const bool third = seatRank(3) == kNine || (seatRank(3) == kEight && partnerRank(1) == kNine);
    if (!third || sidePlannedTrumpSuit()) return false;
    g.curCardIndex = 3;
    return true;
}

bool ledSuitHonourGapLong() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    g.curSuit = suitLed();
    // The third card must be the nine or better without touching the second. A-Q-10 passes this
    // part, while A-Q-J fails because the jack is right under the queen.
    return playedCountOf(g.curSuit) < 7 && (seatRank(2) == kQueen || seatRank(2) == kKing) &&
           seatRank(3) >= kNine && seatRank(3) != seatRank(2) - 1 && playedAt(1) >= kQueen &&
           lengthWithDummy() > 7;
}

bool discardFallback() {
    if (otherSuitUnderControl()) return false;
    return secondCardNextBelowPlayedRun();
}

bool pickPartnerKingThirdSuit() {
    AGlobal& g = sharedGlobal();
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (isTrumpSuit(u)) continue;
        // These limits leave the ace, queen and jack outside both hands. The suit is passed to
        // every read, so curSuit needs no guard.
        if (partnerLengthIn(u) == 3 && partnerRankIn(u, 1) == kKing &&
            partnerRankIn(u, 2) <= kTen && seatLengthIn(u) >= 3 && seatRankIn(u, 1) <= kTen) {
            g.chosenSuit = u;
            return true;
        }
    }
    return false;
}

bool partnerKingSecondFiveSixSuit() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (isTrumpSuit(u) || playedCountOf(u) >= 8) continue;
        g.curSuit = u;
        const int combined = lengthWithDummy();
        // A king in slot 2 has the ace above it, so partner heads the suit with A-K, and the third
        // card limit keeps the jack out of that hand.
        if ((combined == 5 || combined == 6) && partnerRank(2) == kKing &&
            !isRankAccountedFor(kQueen) && partnerRank(3) <= kTen && workHandLength(u) == 0) {
            return true;
        }
    }
    return false;
}

bool pickSingletonWithoutMasterSequence() {
    AGlobal& g = sharedGlobal();
    const Suit led = suitLed();
    // In notrump this is true as well, so the trump requirement then excludes no singleton.
    const bool canRuff = !g.trumpContract || seatLengthIn(g.trumpSuit) > 0;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (isTrumpSuit(u) || u == led || partnerLengthIn(u) == 0) continue;
        g.curSuit = u;
        if (seatLength() == 1 && canRuff && !ourSideHasMasterSequence()) {
            g.chosenSuit = u;
            // curSuit ends on the suit led whichever way the function returns, not on the value it
            // had at entry.
            g.curSuit = led;
            return true;
        }
    }
    g.curSuit = led;
    return false;
}

bool firstPartnerSuitWithoutMaster() {
    AGlobal& g = sharedGlobal();
    Suit first = kSpades;
    // Walking downwards lets the earliest suit partner holds overwrite the later ones.
    for (Suit u = kDiamonds; u >= kSpades; --u) {
        if (partnerLengthIn(u) > 0) first = u;
    }
    if (seatLengthIn(first) == 0) return false;
    // chosenSuit is written before the master test, so it changes even when the answer is false.
    // curSuit differs: it stays on this suit when the answer is true and is restored otherwise.
    g.chosenSuit = first;
    const Suit saved = g.curSuit;
    g.curSuit = first;
    if (!holdsMasterCard()) return true;
    g.curSuit = saved;
    return false;
}

bool pickShortSuitBothWithTrumps() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    const Suit trumps = g.trumpSuit;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (isTrumpSuit(u)) continue;
        g.curSuit = u;
        if (seatLength() == 0 || seatLength() > 2 || partnerLength() > 2) continue;
        if (seatLengthIn(trumps) == 0 || partnerLengthIn(trumps) == 0) continue;
        if (holdsMasterCard() || ourSideHoldsTopCards(false)) continue;
        g.chosenSuit = u;
        return true;
    }
    return false;
}

bool seatHasStopperInSuit(std::int32_t suit) {
    if (!inSuitRange(suit)) return false;
    const Rank t = seatRankIn(suit, 1);
    const bool second = seatRankIn(suit, 2) != kNoCard;
    const bool third = seatRankIn(suit, 3) != kNoCard;
    const bool fourth = seatRankIn(suit, 4) != kNoCard;
    const Rank h = playedRank(suit, 1), h2 = playedRank(suit, 2), h3 = playedRank(suit, 3);
    if (t == kAce) return true;
    // The highest card played shows which honours are still out, and that sets how many small
    // cards the stopper needs. With the queen as the highest played, K-5 stops the suit but a bare
    // king does not, since the ace can take it; once the ace is played the bare king is enough.
    // Until a jack or better has been played, only the ace counts.
    switch (h) {
        case kJack:
            return (t == kQueen && third && h2 <= kJack) || (t == kKing && second);
        case kQueen:
            return (t == kTen && fourth && h2 <= kNine) || (t == kJack && third && h2 <= kTen) ||
                   (t == kKing && second);
        case kKing:
            return (t == kQueen && second && h2 <= kJack) || (t == kJack && third && h2 <= kTen) ||
                   (t == kTen && fourth && h3 <= kNine);
        case kAce:
            return t == kKing || (t == kQueen && second && h2 != kKing) ||
                   (t == kJack && third && h2 <= kTen);
        default:
            return false;
    }
}

bool chooseRememberedDiscardSuit() {
    AGlobal& g = sharedGlobal();
    auto& pairs = g.ewSuitPairs;  // column 1 the first pair, column 2 the second: suit, seat
    // 1. A suit remembered for this seat.
    int used = 0;
    if (pairs[2][1] == g.curSeat) {
        g.chosenSuit = pairs[1][1];
        used = 1;
    }
    // When both columns name this seat, the second one wins because it is read last.
    if (pairs[2][2] == g.curSeat) {
        g.chosenSuit = pairs[1][2];
        used = 2;
    }
    if (used != 0) {
        // One card left means this discard uses up the suit, so its column is freed for another.
        if (seatLengthIn(g.chosenSuit) == 1) {
            if (used == 1) clearEwSuitPairsFirst();
            if (used == 2) clearEwSuitPairsSecond();
        }
        return true;
    }
    // 2. The first suit the seat can spare: no master, no top cards, no stopper to keep.
    const CurSuitGuard restore;
    const Suit led = suitLed();
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (u == led || isTrumpSuit(u) || seatLengthIn(u) == 0) continue;
        g.curSuit = u;
        if (holdsMasterCard() || ourSideHoldsTopCards(false) || seatHasStopperInSuit(u)) continue;
        g.chosenSuit = u;
        if (seatLengthIn(u) >= 2) {
            // A suit of 0 marks a free column. With both taken, column is 0 and the suit is still
            // chosen for this discard but not remembered; a singleton is not remembered either, as
            // nothing of it would remain.
            const int column = pairs[1][1] == 0 ? 1 : (pairs[1][2] == 0 ? 2 : 0);
            if (column != 0) {
                pairs[1][column] = u;
                pairs[2][column] = g.curSeat;
            }
        }
        return true;
    }
    return false;
}
