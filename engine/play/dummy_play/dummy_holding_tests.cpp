/*
 * Judges a trump contract from declarer's hand while dummy is the current seat, by moving the
 * shared cursor to the partner, reading that hand and its side suit, then moving the cursor back.
 */
#include "engine/play/dummy_play/dummy_holding_tests.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_holding_tests.h"

bool declarerSideSuitNeedsCare() {
    AGlobal& g = sharedGlobal();
    if (!g.trumpContract || !inSeatRange(g.curSeat)) return false;
    const Seat saved = g.curSeat;
    // The guard puts back only the suit; the seat is restored by hand at the end, so a return
    // added in between would leave the cursor on declarer.
    CurSuitGuard keep;
    g.curSeat = partnerSeat();
    bool care = false;
    std::int32_t first = kNoSuit, second = kNoSuit;
    if (sidePlannedTrumpSuit() && seatRankIn(g.trumpSuit, 3) == kQueen &&
        longSuitsPattern(first, second) && (first == g.trumpSuit || second == g.trumpSuit)) {
        // The pattern may report trumps in either place, so the side suit is whichever of the two
        // is not trumps.
        const Suit side = first == g.trumpSuit ? second : first;
        if (inSuitRange(side) && side != g.trumpSuit) {
            g.curSuit = side;
            // A missing master means care at any length, while a lone master never does.
            care = !holdsMasterInSuit(side) || (seatLengthIn(side) >= 2 && !ourSideHonoursAllWin());
        }
    }
    g.curSeat = saved;
    return care;
}
