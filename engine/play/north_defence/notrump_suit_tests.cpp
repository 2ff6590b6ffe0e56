/*
 * Searches the four suits for one whose honours and lengths fit a given pattern, and tests the
 * suit already chosen. Results travel through the shared global record: a successful search leaves
 * its suit in chosenSuit, and some also leave memos or flags for later play, while the plain tests
 * give only a yes or no. Helpers called without a suit work on curSuit, so code that loops by hand
 * sets curSuit first and holds a guard over it.
 */
#include "engine/play/north_defence/notrump_suit_tests.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/shown_out_marks.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/master_counts.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/notrump/first_lead_suit_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"

void clearBestSuitMark() {
    AGlobal& g = sharedGlobal();
    const int cell = suitIndexSHDC(g.curSuit);
    // Cell 0 stands for no listed suit and is left alone. pickMarkedSuitWithoutAce reads the same
    // cells, so a suit cleared here drops out of its choice.
    if (cell != 0) g.bestSuitMarks[cell] = 0;
}

bool chosenSuitSafeToLead() {
    AGlobal& g = sharedGlobal();
    const Suit chosen = g.chosenSuit;
    bool safe = true;
    if (countMastersOfSeat() == 0 || honoursAllWinChosen()) safe = false;
    // A fifth played card means at most eight of the suit remain, while trumps still out could
    // ruff it.
    if (safe && g.trumpContract && !trumpsAccountedFor() && playedRank(chosen, 5) != kNoCard) {
        safe = false;
    }
    if (safe && ourSideHoldsTopCards(true)) safe = false;
    if (safe) safe = !partnerCanWinElsewhere(true);
    // Put back on every path, as the tests above work on the shared record.
    g.chosenSuit = chosen;
    return safe;
}

bool pickMarkedSuitWithoutAce() {
    AGlobal& g = sharedGlobal();
    if (!firstShortCombinedSuit(false)) return false;
    // The order is written out because counting up from spades would end with diamonds, not clubs.
    for (Suit suit : {kSpades, kHearts, kDiamonds, kClubs}) {
        if (!g.bestSuitMarks[suitIndexSHDC(suit)] || seatLengthIn(suit) == 0) continue;
        // Together with the next test this leaves the ace in an opponent's hand: neither played
        // nor held by the seat or partner.
        if (seatRankIn(suit, 1) == kAce || highestPlayed(suit) == kAce) continue;
        if (partnerRankIn(suit, 1) == kAce) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool pickSuitToDriveAceBothHonours() {
    const bool found = pickFirstSuit([](Suit s) {
        const Rank own1 = seatRankIn(s, 1);
        const Rank partner1 = partnerRankIn(s, 1);
        const int partnerCards = partnerLengthIn(s);
        // The two tops are different cards of one suit, so one hand has the king and the other the
        // queen, and only the ace beats them.
        return lengthWithDummy() >= 8 && !isRankAccountedFor(kAce) && !sidePlannedCurrentSuit() &&
               (own1 == kQueen || own1 == kKing) && (partner1 == kQueen || partner1 == kKing) &&
               partnerCards >= 2 && (lastOpponentBidByLho() || partnerCards <= 2);
    });
    if (found) sharedGlobal().playMemoJ = sharedGlobal().chosenSuit;
    return found;
}

bool pickTenNineOppositeAceKingFour() {
    AGlobal& g = sharedGlobal();
    const bool found = pickFirstSuitDirect([](Suit s) {
        // Partner's second card being the king makes the top one the ace. With partner's third
        // card at most the seven, the seat's top the ten and nothing above the eight played, the
        // opponents still hold both queen and jack.
        return isSideSuit(s) && highestPlayed(s) <= kEight && partnerLengthIn(s) == 4 &&
               partnerRankIn(s, 2) == kKing && partnerRankIn(s, 3) <= kSeven &&
               seatLengthIn(s) == 3 && seatRankIn(s, 1) == kTen && seatRankIn(s, 2) == kNine;
    });
    if (!found) return false;
    g.chosenSuitMemo = g.chosenSuit;
    g.playRuleFlagA = 1;
    g.suitChoiceFlags[1] = 1;
    return true;
}

bool establishLongSuitMissingAce() {
    AGlobal& g = sharedGlobal();
    const Suit longest = g.countedLongestSuit;
    // Set before the search, so chosenSuit changes even when the result is false.
    g.chosenSuit = longest;
    const CurSuitGuard keep;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (s == longest) continue;
        g.curSuit = s;
        // curSuit must already be s here, since the length and ace tests take no suit.
        if (sidePlannedCurrentSuit() || lengthWithDummy() < 7 || seatRankIn(s, 1) < kQueen ||
            partnerRankIn(s, 1) < kQueen || isRankAccountedFor(kAce)) {
            continue;
        }
        if (findSuitToCashOrEstablish(true)) return true;
    }
    return false;
}

bool partnerAceQueenOverSeatTen() {
    AGlobal& g = sharedGlobal();
    const Suit chosen = g.chosenSuit;
    // Must come before chosen is used as an index into actingHeldCounts.
    if (!inSuitRange(chosen)) return false;
    const CurSuitGuard keep;
    g.curSuit = chosen;
    const int together = g.actingHeldCounts[chosen] + partnerLengthIn(chosen);
    const Rank top = seatRankIn(chosen, 1);
    const TheDeckRec& winner = g.lastTrickWinner;
    // Three cards opposite five make eight and pass; four opposite five make nine and fail.
    const bool tenShort = top == kTen && together < 9;
    // Carries on after the seat's own ten of this suit has just won, when the nine has become its
    // top card.
    const bool nineAfterTen = top == kNine && winner.seat == g.curSeat && winner.suit == chosen &&
                              winner.rank == kTen && sideLengthInSuit(chosen) <= 7;
    if (!tenShort && !nineAfterTen) return false;
    return partnerRankIn(chosen, 1) == kAce && partnerRankIn(chosen, 2) == kQueen;
}

bool pickLastGapSuitOthersMastered() {
    return pickFirstSuit([](Suit s) {
        const int own = seatLengthIn(s);
        const int partners = partnerLengthIn(s);
        const bool lopsided = (own >= 2 && partners <= 1) || (partners >= 2 && own <= 1);
        // Thirteen less twelve leaves one card with the opponents, for example three held, one
        // with partner and eight played. As this suit has no master sequence, the three counted
        // must be all the others.
        return own > 0 && lopsided && !ourSideHasMasterSequence() &&
               own + partners + playedCountInSuit(false) == 12 &&
               countMasterSequenceSuits(true) >= 3;
    });
}

bool suitOneOpponentVoid() {
    return firstSuitWhere([](Suit s) {
               // The two shown-out tests together mean exactly one opponent is void. The suit
               // found is not returned, only that there is one.
               return !ourSideHasMasterSequence() && opponentShowedOutOfCurrentSuit() &&
                      !opponentsBothShownOut() && seatLengthIn(s) > 0;
           }) != kNoSuit;
}

bool pickLongSuitPartnerLowTop() {
    return pickFirstSuit([](Suit s) {
        const Rank partnerTop = partnerRankIn(s, 1);
        const int length = lengthWithDummy();
        // With seven cards between the hands, partner's ten passes but the jack fails, as it needs
        // eight.
        return seatRankIn(s, 2) <= kQueen && !sidePlannedCurrentSuit() &&
               ((partnerTop <= kTen && length >= 6) || (partnerTop <= kJack && length >= 8));
    });
}
