/*
 * Three yes-or-no tests that scan the suits from spades to diamonds and stop at the first that
 * fits. The ruff rules call them last among their conditions, so a true answer usually settles the
 * card. Several helpers read the shared curSuit instead of taking a suit, so each scan sets it
 * before asking. Two tests put it back through a guard; the singleton test leaves it on the suit
 * found.
 */
#include "engine/play/following/declarer_second_ruff_tests.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/tentative_plays.h"

namespace {

// The run from a hand's top card (the master): the top card counts 1 and each next card adds
// one while it is one below the card before it, or, once the run breaks, while the side's and
// the played cards of the suit make more than 10. An empty slot ends the run.
int runLength(Seat seat, Suit suit) {
    // The side's length is read from curSuit, so the caller must have set that to this same suit.
    const int known = sideLengthInCurrentSuit() + playedCountOf(suit);
    int run = 1;
    for (int slot = 2; slot <= 13; ++slot) {
        const Rank rank = heldRank(seat, suit, slot);
        if (rank == kNoCard) break;
        // With ten cards known, A K 9 gives a run of 2; with eleven, the gap no longer matters and
        // it gives 3.
        if (rank != heldRank(seat, suit, slot - 1) - 1 && known <= 10) break;
        run = slot;
    }
    return run;
}

}  // namespace

bool planSingletonAgainstKingPlayed() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == g.trumpSuit || suit == keep.saved()) continue;
        g.curSuit = suit;
        if (opponentShowedOutOfCurrentSuit() || seatRankIn(suit, 2) != kNoCard ||
            partnerLengthIn(suit) != 2 || !isRankAccountedForIn(suit, kQueen) ||
            !isRankAccountedForIn(suit, kAce) || highestPlayed(suit) != kKing) {
            continue;
        }
        // The plan fields are written only on success, so a failed scan leaves an earlier plan
        // intact.
        g.planSuit = suit;
        g.planSeat = g.curSeat;
        g.planFlag = 0;
        return true;
    }
    return false;
}

bool pickPartnerLowSingletonSuit(bool trumpsPlaced) {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isTrumpSuit(suit)) continue;
        if (partnerLengthIn(suit) != 1 || partnerRankIn(suit, 1) > kNine ||
            holdsMasterInSuit(suit)) {
            continue;
        }
        g.curSuit = suit;
        // With 5 held and 7 played, 12 are known and one is still out, so the suit passes.
        const bool open = !g.trumpContract || trumpsPlaced
                              ? sideLengthInCurrentSuit() + playedCountInSuit(false) < 13
                              : playedCountOf(suit) < 8 || !opponentShowedOutOf(suit);
        if (open) {
            g.curCardIndex = 1;
            return true;
        }
    }
    g.curSuit = saved;
    return false;
}

bool masterRunMakesContract() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    const Suit trumps = g.trumpSuit;
    g.curSuit = trumps;
    // With eight trumps between the hands and five in the acting one, this gives 5 or 3.
    const int trumpTricks =
        partnerLacksCardAtCount() ? trumpHeldCount() : sideLengthInCurrentSuit() - trumpHeldCount();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == trumps || seatRankIn(suit, 1) == kNoCard || !holdsMasterInSuit(suit)) {
            continue;
        }
        g.curSuit = suit;
        int run = 1;
        if (ourSideHonoursAllWin()) {
            run = runLength(g.curSeat, suit);
        } else if (seatLengthIn(suit) >= 2 && ourSideWinnersAfterPlay()) {
            // Set again because the run is counted in curSuit, whatever the tests above left
            // there.
            g.curSuit = suit;
            run = runLength(partnerSeat(), suit);
        }
        g.curSuit = suit;
        // Each suit is tried alone; runs in two suits are not added together.
        if (wouldMakeContractWith(trumpTricks + run)) return true;
    }
    return false;
}
