/*
 * Answers small counting and yes-or-no questions about the cards held and played, the trump suit
 * and the opponents' last bids, all read from the shared state. Many of them work on curSeat and
 * curSuit, so a caller has to set these two first. Two kinds of question also write:
 * suitCountedMarkOpponents passes a full count on to markOpponentsShownOut, which sets marks in a
 * shared table, and trumpJackTenNineAccounted changes curSuit while it works. The questions on
 * trump strength build on each other, holdsAllTopTrumps starting from
 * holdsHalfOfOutstandingTrumps.
 */
#include "engine/play/east_west/trump_and_auction_tests.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/east_west/fourth_hand_questions.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"

namespace {

// Scans thirteen slots, as many as a suit has cards, so the order of the played cards does not
// matter. kNoCard is turned away first, so that asking about no card never counts as a match.
bool rankAmongPlayed(Suit suit, Rank rank) {
    if (rank == kNoCard) return false;
    for (int slot = 1; slot <= 13; ++slot) {
        if (playedRank(suit, slot) == rank) return true;
    }
    return false;
}

// The trump count that matters: dummy's when dummy acts, else the acting hand's.
int actingTrumpCount() {
    const AGlobal& g = sharedGlobal();
    return g.actingLetter == g.dummyLetter ? dummyTrumpCount() : trumpHeldCount();
}

}  // namespace

bool trumpJackTenNineAccounted() {
    AGlobal& g = sharedGlobal();
    // The guard has to exist before curSuit is overwritten, because the && chain below can end at
    // the first rank that is missing.
    const CurSuitGuard keep;
    g.curSuit = g.trumpSuit;
    return isRankAccountedFor(kJack) && isRankAccountedFor(kTen) && isRankAccountedFor(kNine);
}

std::int32_t partnerHighTrumpCount() {
    std::int32_t high = 0;
    // Five slots are enough, since only the five ranks from ten to ace pass the test. A partner
    // holding A-J-9-4 counts 2.
    for (int slot = 1; slot <= 5; ++slot) {
        if (partnerRankIn(sharedGlobal().trumpSuit, slot) >= kTen) ++high;
    }
    return high;
}

std::int32_t playedHighTrumpCount() {
    std::int32_t high = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        if (playedRank(sharedGlobal().trumpSuit, slot) >= kTen) ++high;
    }
    return high;
}

bool partnerAndPlayedHighTrumpsNotFive() {
    // A suit has five high cards, so, with no card counted twice, a sum of 5 means that each is
    // with partner or played: K-10 with partner and A-Q-J played give 2 + 3, and the answer is
    // false.
    return partnerHighTrumpCount() + playedHighTrumpCount() != 5;
}

bool oneCardOutstanding() {
    if (!inSuitRange(sharedGlobal().curSuit)) return false;
    // Seven cards with the side and five played make 12, which leaves one card for the opponents.
    return sideLengthInCurrentSuit() + playedCountInSuit(false) == 12;
}

bool suitCountedMarkOpponents() {
    if (!inSuitRange(sharedGlobal().curSuit)) return false;
    const int played = playedCountInSuit(false);
    const int dummy = dummyHeldCount(true);
    // The seat's own hand is counted directly only for declarer. Otherwise partner's count takes
    // its place, which for dummy is declarer's hand.
    const int known = isCurrentSeatDeclarer() ? heldCountOfCurrentSuit() + dummy + played
                                              : played + dummy + partnerSuitCount(false);
    // A count of 5 + 3 + 4 = 12 stops here and leaves the marks untouched; 5 + 3 + 5 = 13 goes on
    // to set them.
    if (known <= 12) return false;
    markOpponentsShownOut();
    return true;
}

void markOpponentsShownOut() {
    AGlobal& g = sharedGlobal();
    // Both checks must come before the writes, because the seat and the suit choose the table
    // entries. The marks are only set here, never cleared.
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return;
    g.trickShownOut[seatIndexNSEW(lhoOf(g.curSeat))][g.curSuit] = 1;
    g.trickShownOut[seatIndexNSEW(rhoOf(g.curSeat))][g.curSuit] = 1;
}

bool lhoHasRuffedSuit() {
    const AGlobal& g = sharedGlobal();
    const int row = seatIndexNSEW(lhoOf(g.curSeat));
    // Row 0 means no seat, so the row and the suit are tested before the table is read.
    return row != 0 && inSuitRange(g.curSuit) && g.seatSuitMarksA[row][g.curSuit] != 0;
}

bool rankPlayedInCurrentSuit(Rank rank) {
    return rankAmongPlayed(sharedGlobal().curSuit, rank);
}

bool rankPlayedInSuitLed(Rank rank) {
    return rankAmongPlayed(suitLed(), rank);
}

bool rhoLastBidBlankStrain() {
    const char rho = seatLetter(rhoOf(sharedGlobal().curSeat));
    // Position 2 of the bid is its strain and position 3 the letter of the bidder, so a blank call
    // by the other opponent gives false.
    return theirLastBid(2) == ' ' && theirLastBid(3) == rho;
}

bool rhoRepeatedSuitBid() {
    const char rho = seatLetter(rhoOf(sharedGlobal().curSeat));
    // Only strain and bidder are compared, so the two calls may differ in the rest. As both
    // bidders must match, the saved call has to be the right-hand opponent's too.
    return theirLastBid(2) == theirSavedCallA(2) && theirLastBid(3) == theirSavedCallA(3) &&
           theirLastBid(3) == rho;
}

// An 8 followed by a 3 encourages with normal signals, a 3 followed by an 8 with reversed ones.
// Two equal ranks encourage under neither.
bool partnerEncouragedAndTopTrump() {
    const AGlobal& g = sharedGlobal();
    const Seat partner = partnerOf(g.curSeat);
    if (!inSeatRange(partner) || !inSuitRange(g.curSuit)) return false;
    // 1. Partner's first two signal cards in the suit.
    const Rank first = g.playNoteTable[partner][g.curSuit][1].rank;
    const Rank second = g.playNoteTable[partner][g.curSuit][2].rank;
    // 2. High-low encourages, low-high with reversed signals.
    const bool encourages = ourConvention("myRevSignF") ? first < second : first > second;
    // 3. Partner not shown out of the suit, and the seat holds the master trump.
    if (!encourages || seatFlagAtCurrentSuit()) return false;
    return holdsMasterInTrumps();
}

bool holdsHalfOfOutstandingTrumps() {
    const int held = actingTrumpCount();
    // Trumps in partner's hand count as outstanding here. With 5 held and 4 played, 4 are out and
    // the test passes; with 4 held and 4 played, 5 are out and it fails.
    return 13 - held - playedCountOf(sharedGlobal().trumpSuit) <= held;
}

bool holdsAllTopTrumps() {
    const AGlobal& g = sharedGlobal();
    const int held = actingTrumpCount();
    // Slots run from the highest card down, so the slot numbered by the count holds the lowest
    // trump. With none held there is no such slot, and kNoCard stands in.
    const Rank low = held > 0 ? seatRankIn(g.trumpSuit, held) : kNoCard;
    if (!holdsHalfOfOutstandingTrumps() || !inSeatRange(g.curSeat)) return false;
    return low > heldRank(lhoOf(g.curSeat), g.trumpSuit, 1) &&
           low > heldRank(rhoOf(g.curSeat), g.trumpSuit, 1);
}

bool contractMadeBySide() {
    return wouldMakeContractWith(0);
}
