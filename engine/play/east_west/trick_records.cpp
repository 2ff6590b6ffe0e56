/*
 * Records which seat was winning in which suit, and tests the honours of the winning side in the
 * suit led. recordTrickWinnerSuit writes the memos, and trickWonAgainstMemoSide later sets
 * planMemoB against the current winner. The pattern tests first require that the trick is being
 * won in the suit led, then take one copy of the winner's seat, partner, suit and rank. They look
 * into hands by explicit seat, so curSeat plays no part except in winnerKingSecondCovers, which
 * borrows it briefly.
 */
#include "engine/play/east_west/trick_records.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/card_accounting.h"

namespace {

// The trick is being won in the suit led.
bool winningInSuitLed() {
    const AGlobal& g = sharedGlobal();
    // The range test comes first because two blank suits could otherwise compare equal before any
    // card is played.
    return inSuitRange(g.trickWinningCard.suit) &&
           g.trickWinningCard.suit == g.currentTrick[1].suit;
}

// The winner's seat, its partner's, the winning suit and the card to beat.
struct Winner {
    Seat seat;
    Seat partner;
    Suit suit;
    Rank rank;
};

Winner winner() {
    const TheDeckRec& card = sharedGlobal().trickWinningCard;
    return {card.seat, partnerOfTrickWinner(), card.suit, card.rank};
}

}  // namespace

void recordTrickWinnerSuit(bool flag) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& card = g.trickWinningCard;
    // A record for a new suit keeps the one for the previous suit.
    if (g.planMemoB.suit != 0 && g.planMemoB.suit != g.planMemoA.suit) {
        g.planMemoA = {card.seat, card.suit, static_cast<Flag>(flag ? 1 : 0)};
    }
    g.planMemoB = {card.seat, card.suit, static_cast<Flag>(flag ? 1 : 0)};
}

std::int32_t partnerOfTrickWinner() {
    const Seat seat = sharedGlobal().trickWinningCard.seat;
    // East is returned when no valid seat is winning. A caller cannot tell this from a real East,
    // so it must check the winner first where that matters.
    return inSeatRange(seat) ? partnerOf(seat) : kEast;
}

bool trickWonAgainstMemoSide() {
    const AGlobal& g = sharedGlobal();
    const Seat memoSeat = g.planMemoB.seat;
    if (!inSeatRange(memoSeat)) return false;
    const Seat memoPartner = partnerOf(memoSeat);
    const Seat winning = g.trickWinningCard.seat;
    // Partners sit on the same side, so testing the partner also places the recorded seat. A memo
    // for North gives South, and the answer is then whether East or West is winning.
    if (isEastWest(memoPartner)) return isNorthSouth(winning);
    return isEastWest(winning);
}

bool winnerSideKingSecondPattern() {
    if (!winningInSuitLed()) return false;
    const Winner w = winner();
    // A king in slot 2 means the same hand has the ace on top, so one hand holds ace-king while a
    // jack or lower is winning.
    const bool kingSecond =
        heldRank(w.seat, w.suit, 2) == kKing || heldRank(w.partner, w.suit, 2) == kKing;
    return kingSecond && heldRank(w.partner, w.suit, 3) != kQueen &&
           heldRank(w.partner, w.suit, 1) != kQueen && heldRank(w.seat, w.suit, 1) != kQueen &&
           w.rank <= kJack && playedRank(w.suit, 1) != kQueen;
}

bool winnerSideQueenJackPattern() {
    if (!winningInSuitLed()) return false;
    const Winner w = winner();
    // The test of the winner's top card below does not catch a queen lying under the ace, so that
    // holding is refused separately. With partner's K-4 and a winning jack, A-6 passes and A-Q
    // does not.
    const bool winnerAceQueen =
        heldRank(w.seat, w.suit, 1) == kAce && heldRank(w.seat, w.suit, 2) == kQueen;
    return heldRank(w.partner, w.suit, 1) == kKing && heldRank(w.partner, w.suit, 2) != kQueen &&
           heldRank(w.seat, w.suit, 1) != kQueen && w.rank == kJack &&
           playedRank(w.suit, 1) != kQueen && !winnerAceQueen;
}

bool winnerSideAceJackPattern() {
    if (!winningInSuitLed()) return false;
    const Winner w = winner();
    // The king is the highest card played while an eight is winning, so it must have gone on an
    // earlier trick.
    return heldRank(w.partner, w.suit, 1) == kJack && heldRank(w.partner, w.suit, 2) != 0 &&
           heldRank(w.seat, w.suit, 1) == kAce && w.rank == kEight &&
           playedRank(w.suit, 1) == kKing && playedRank(w.suit, 2) != kQueen;
}

bool winnerSideHonourOverlap() {
    if (!winningInSuitLed()) return false;
    const Winner w = winner();
    const Rank s1 = heldRank(w.seat, w.suit, 1);
    const Rank s2 = heldRank(w.seat, w.suit, 2);
    const Rank p1 = heldRank(w.partner, w.suit, 1);
    const Rank p2 = heldRank(w.partner, w.suit, 2);
    if (s1 != kAce && p1 != kAce) return false;
    // An ace and king in one hand end the test here. After this line a king can only be the top
    // card of the hand without the ace.
    if (s2 == kKing || p2 == kKing) return false;
    if (w.rank > kQueen || playedRank(w.suit, 1) == kKing) return false;
    // A winning jack with the king on top in either hand: the queen must be missing from both.
    if (w.rank == kJack && (s1 == kKing || p1 == kKing) &&
        (s1 == kQueen || s2 == kQueen || p1 == kQueen || p2 == kQueen)) {
        return false;
    }
    // Anything above the queen was refused earlier, so past this line the winning card is the
    // queen. An ace facing a king then fails, while A-5 facing 10-3 passes.
    if (w.rank <= kJack) return true;
    // A winning queen: one hand's top card is below the king.
    return !(s1 >= kKing && p1 >= kKing);
}

bool winnerKingSecondCovers() {
    AGlobal& g = sharedGlobal();
    if (!winningInSuitLed()) return false;
    const Winner w = winner();
    const Seat savedSeat = g.curSeat;
    // isRankAccountedFor judges from curSeat, so the winner's seat is lent to it for these two
    // questions and put back before any return.
    g.curSeat = w.seat;
    const bool honoursOut = !isRankAccountedFor(kAce) && !isRankAccountedFor(kQueen);
    g.curSeat = savedSeat;
    if (!honoursOut || heldRank(w.seat, w.suit, 1) != kKing) return false;
    const Rank second = heldRank(w.seat, w.suit, 2);
    const Rank third = heldRank(w.seat, w.suit, 3);
    // K-7 qualifies against a winning ten but not against a winning jack; K-6 qualifies against
    // neither.
    return (second >= kSeven && w.rank < kJack) || (third == kTen && w.rank == kNine) ||
           (second == kJack && w.rank == kTen);
}
