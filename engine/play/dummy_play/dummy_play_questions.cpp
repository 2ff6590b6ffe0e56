/*
 * Answers small questions about the seat on play, its partner and the opponents from the shared
 * global record, changing nothing lasting. Several helpers take no suit and work on curSuit, so
 * the questions that look at another suit move it under a CurSuitGuard. curSeat, and curSuit for
 * the finesse test, must therefore be set before the call.
 */
#include "engine/play/dummy_play/dummy_play_questions.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/seat_order.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/tentative_plays.h"

std::int32_t sideFlaggedSuit() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return kNoSuit;
    const Seat first = isEastWest(g.curSeat) ? kEast : kSouth;
    const Seat second = isEastWest(g.curSeat) ? kWest : kNorth;
    // Suits are tried in their numeric order, so with two flagged suits the lower-numbered one is
    // returned, whichever partner's flag it is.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.seatSuitMarksF[seatIndexNSEW(first)][suit] ||
            g.seatSuitMarksF[seatIndexNSEW(second)][suit]) {
            return suit;
        }
    }
    return kNoSuit;
}

bool otherSuitHonoursAllWin() {
    AGlobal& g = sharedGlobal();
    // Restores curSuit on both the early return and the normal one; its saved value also tells the
    // loop which suit to skip.
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == keep.saved()) continue;
        g.curSuit = suit;
        if (ourSideHonoursAllWin()) return true;
    }
    return false;
}

bool contractMadeWithPartnerLongSuit() {
    AGlobal& g = sharedGlobal();
    std::int32_t longSuit = kNoSuit;
    if (!partnerLongSuitsPattern(longSuit) || !inSuitRange(longSuit)) return false;
    CurSuitGuard keep;
    // Must come before the count below, which names no suit itself.
    g.curSuit = longSuit;
    const std::int32_t partnerCount = partnerSuitCount(false);
    return countSureTricks(true, partnerCount + 1);
}

bool trumpAtSlotBeatsOpponents(std::int32_t slot) {
    const AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    if (!inSeatRange(seat) || slot < 1 || slot > 13) return false;
    const Rank ours = heldRank(seat, g.trumpSuit, slot);
    if (ours == kNoCard) return false;
    // Cards are compared slot for slot: at slot 2 our second trump meets each opponent's second
    // trump, whatever their first one is.
    return ours > heldRank(lhoOf(seat), g.trumpSuit, slot) &&
           ours > heldRank(rhoOf(seat), g.trumpSuit, slot);
}

bool secondTrumpWinsWithTwoOut() {
    return trumpsAllOut(2) && trumpAtSlotBeatsOpponents(2);
}

bool shortSideSuitMissingAce() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Seat partner = partnerOf(g.curSeat);
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // In notrump no suit is skipped.
        if (g.trumpContract && suit == g.trumpSuit) continue;
        const int ours = holdingLength(g.curSeat, suit);
        const int theirs = holdingLength(partner, suit);
        // Only 2-2, 3-2 and 2-3 splits get past this; 4-2 and 3-3 total six and are skipped.
        if (ours < 2 || theirs < 2 || ours + theirs > 5) continue;
        if (heldRank(g.curSeat, suit, 1) > kJack && heldRank(partner, suit, 1) > kJack) continue;
        if (isRankAccountedForIn(suit, kAce)) continue;
        if (isRankAccountedForIn(suit, kKing) || isRankAccountedForIn(suit, kQueen)) return true;
    }
    return false;
}

std::int32_t ledSuitHonourPointsPlayed() {
    const AGlobal& g = sharedGlobal();
    std::int32_t points = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        for (int slot = 1; slot <= 13; ++slot) {
            const Rank rank = g.suitCardsOut[suit][slot].rank;
            // An ace and a queen played add 4 + 2 = 6; cards below the jack add nothing.
            if (rank >= kJack) points += rank - kTen;
        }
    }
    return points;
}

bool dummyFinesseHonourTest() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit) || !holdsMasterCard()) return false;
    const Rank top = heldRank(g.curSeat, g.curSuit, 1);
    const Rank second = heldRank(g.curSeat, g.curSuit, 2);
    if (second == kNoCard || top - second < 1 || top - second > 2) return false;
    // With ace-queen the gap is two, so an accounted-for king ends the test; king-queen has no
    // card between and skips this check.
    if (top - second == 2 && isRankAccountedFor(top - 1)) return false;
    const Rank below = second - 1;
    // A deuce as second card has nothing below it to look for.
    if (below < kTwo) return false;
    return cardHeldOrPlayed(true, 1, below) || cardHeldOrPlayed(false, 2, below);
}
