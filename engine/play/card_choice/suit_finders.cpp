/*
 * Searches the four suits for one that fits a plan, and answers whether the suit in play is fully
 * placed or running it makes the contract. The support tests mostly read curSuit from the shared
 * state, so a search moves curSuit from suit to suit while a CurSuitGuard holds the entry value. A
 * successful search leaves its answer in chosenSuit, and the first fitting suit wins. The endplay
 * search also calls the honour-drop test, which can record a mark about an opponent, so a search
 * may change more than chosenSuit.
 */
#include "engine/play/card_choice/suit_finders.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/partner_card_count.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/tentative_plays.h"

bool findSuitToEstablish() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (lengthWithDummy() > 5 || seatLength() < 2) continue;
        if (!ourSideHasMasterSequence() || ourSideHonoursAllWin()) continue;
        // Partner's ace alone is enough without the two other tests, which apply only when partner
        // holds two or more.
        const bool partnerHolds =
            partnerLength() >= 2 && !ourSideWinnersAfterPlay() && !ourSideHoldsTopCards(false);
        const bool partnerBareAce = partnerLength() == 1 && partnerRank(1) == kAce;
        if (!partnerHolds && !partnerBareAce) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool findSuitPartnerCanWin() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == g.trumpSuit) continue;
        g.curSuit = suit;
        if (seatLength() == 0) continue;
        const bool single = seatLength() == 1;
        // A single card skips the nine-high test for both hands: 9-5 opposite 8-7 passes, K-5 does
        // not, yet a lone king does.
        if (!single && (seatRank(1) > kNine || partnerRank(1) > kNine)) continue;
        if (ourSideHasMasterSequence()) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool allCardsOfSuitAccounted() {
    AGlobal& g = sharedGlobal();
    const bool leading = g.trickPosition <= 1;
    // On lead there is no current trick to read, so the suit comes from the last trick's winning
    // card.
    const Suit suit =
        leading || !inSuitRange(g.curSuit) ? g.lastTrickWinner.suit : g.currentTrick[1].suit;
    if (!inSuitRange(suit)) return false;
    CurSuitGuard keep;
    g.curSuit = suit;
    const std::int32_t own =
        g.actingLetter == g.dummyLetter ? g.dummyHeldCounts[suit] : g.actingHeldCounts[suit];
    const std::int32_t total = playedCountInSuit(false) + own + partnerSuitCount(false);
    if (total == 13) return true;
    // With 7 played, 3 held and 2 with partner, one card is missing. Holding the master means that
    // card cannot be higher, so 12 is enough in these two positions. The master test reads
    // curSuit, which is why it was set above.
    return total == 12 && holdsMasterCard() && (leading || (g.trickPosition == 3 && rhoSuitMark()));
}

bool markOpponentHonourDrop() {
    AGlobal& g = sharedGlobal();
    if (completedTrickCount() > 4 || !inSuitRange(g.curSuit)) return false;
    if (highestPlayed(g.curSuit) < kKing) return false;
    const TheDeckRec& led = g.lastTrick[1];
    if (led.seat != g.curSeat || led.rank < kKing || g.lastTrickWinner.seat != g.curSeat) {
        return false;
    }
    const TheDeckRec& second = g.lastTrick[2];
    const TheDeckRec& fourth = g.lastTrick[4];
    // Slots 2 and 4 are the opponents of the leader in slot 1; slot 3, partner's card, is not
    // looked at.
    if (second.rank < kQueen && fourth.rank < kQueen) return false;
    const Seat seat = g.curSeat;
    const Suit ledSuit = g.currentTrick[1].suit;
    // The marking call takes its seat and suit from the shared state, so both are swapped in and
    // put back afterwards. If both opponents dropped an honour, only the second hand is marked.
    g.curSeat = second.rank < kQueen ? fourth.seat : second.seat;
    g.currentTrick[1].suit = g.curSuit;
    markSeatInSuitLed();
    g.currentTrick[1].suit = ledSuit;
    g.curSeat = seat;
    return true;
}

bool findSuitForEndplay() {
    AGlobal& g = sharedGlobal();
    if (g.planSuitCount == g.chosenSuit) return false;
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (!holdsMasterCard() || seatRank(3) == kQueen || partnerRank(1) > kNine) continue;
        // This test writes as well as reads: when it rejects the suit, the opponent's mark stays
        // behind.
        if (markOpponentHonourDrop()) continue;
        if (!trumpsAccountedFor() && opponentShowedOutOfCurrentSuit()) continue;
        // With exactly eight cards played the suit still qualifies if either hand has at most one
        // card; a ninth rules it out.
        if (playedRank(suit, 8) != kNoCard &&
            (playedRank(suit, 9) != kNoCard || (seatLength() > 1 && partnerLength() > 1))) {
            continue;
        }
        if (seatRank(1) == kAce && seatRank(2) == kQueen && partnerLength() > 0 &&
            !isRankAccountedFor(kKing)) {
            continue;
        }
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool findSuitOpponentVoidPartnerLow() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (!holdsMasterCard() || g.planSuitCount == g.chosenSuit) continue;
        if (seatRank(3) == kQueen || suit == g.trumpSuit) continue;
        if (!opponentShowedOutOfCurrentSuit() || partnerLength() == 0) continue;
        // Partner's length is the slot of the lowest card, so the zero length has to be ruled out
        // first.
        if (partnerRank(partnerLength()) > kNine) continue;
        const bool single = seatLength() == 1 || partnerLength() == 1;
        if (playedRank(suit, 8) != kNoCard && (playedRank(suit, 9) != kNoCard || !single)) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool fiveHonoursAccountedWithPartner() {
    const Suit suit = sharedGlobal().curSuit;
    int honours = 0;
    // Five ranks are ten or higher, so five means none is left with the opponents: A-K here, the
    // queen with partner and J-10 played give 2 + 1 + 2.
    for (int slot = 1; slot <= 5; ++slot) {
        if (playedRank(suit, slot) >= kTen) ++honours;
        if (partnerRankIn(suit, slot) >= kTen) ++honours;
        if (seatRankIn(suit, slot) >= kTen) ++honours;
    }
    return honours == 5;
}

bool contractMadeByRunningSuit() {
    const AGlobal& g = sharedGlobal();
    // With an honour still out the suit is not counted on, and the contract must be made with no
    // extra tricks.
    if (!fiveHonoursAccountedWithPartner()) return wouldMakeContractWith(0);
    if (nextCardIsSafe()) return wouldMakeContractWith(partnerCardCount(false));
    const bool seatIsDummy = g.curSeat == dummySeat();
    return wouldMakeContractWith(seatIsDummy ? dummyHeldCount(true) : heldCountOfCurrentSuit());
}
