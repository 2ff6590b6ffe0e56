/*
 * Finds a defender's next suit, either an ace to cash or the suit partner's lone remembered card
 * favours. The two finders work independently; each takes the first match in suit order and sets
 * chosenSuit only on success, leaving the card itself unchosen.
 */
#include "engine/play/north_defence/cash_and_signal_suits.h"

#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/opening_lead/weak_two_bids.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/play_memory.h"

bool findAceSuitToCash(std::int32_t excludedSuit) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    const Seat dummy = dummySeat();
    const bool trumpsOut = !trumpsAccountedFor();
    const bool late = completedTrickCount() >= 9 && g.trumpContract && trumpsOut;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == excludedSuit || suit == g.defenceTarget || suit == g.lastTrickWinner.suit) {
            continue;
        }
        if (seatRankIn(suit, 1) != kAce || holdingLength(dummy, suit) == 0) continue;
        if (trumpsOut && opponentShowedOutOf(suit)) continue;
        if (late) {
            g.curSuit = suit;
            // Thirteen, say 2 held, 1 in dummy and 10 played, leaves none for declarer, who could
            // then ruff the ace.
            const bool allSeen =
                heldCountOfCurrentSuit() + dummyHeldCount(true) + playedCountOf(suit) == 13;
            if (holdingLength(dummy, g.trumpSuit) == 0 && allSeen) continue;
        }
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool pickSuitOfPartnerSignal() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Seat seat = g.curSeat;
    const Suit kept = g.curSuit;
    const bool reversed = ourConvention("myRevSignF");
    // The remembered-card reads take no arguments, so curSeat and curSuit aim them at partner; the
    // loop ends through found, not a return, so both get restored.
    g.curSeat = partnerOf(seat);
    Suit found = kNoSuit;
    for (Suit suit = 1; suit <= 4 && found == kNoSuit; ++suit) {
        if (isTrumpSuit(suit) || bidWasWeakTwoInSuit(suit)) continue;
        g.curSuit = suit;
        const std::int32_t rank = firstRememberedRank();
        if (rank <= 0 || secondRememberedRank() != 0) continue;
        // Rank 1 is the two, so rank 5, the six, shows interest normally and rank 6, the seven,
        // only when reversed.
        const bool interest = reversed ? (rank >= 6 && rank <= kJack) : rank < 6;
        if (interest) found = suit;
    }
    g.curSeat = seat;
    g.curSuit = kept;
    if (found == kNoSuit) return false;
    g.chosenSuit = found;
    return true;
}
