/*
 * Answers yes-or-no questions about the trick in progress by comparing the winning card with the
 * cards held, dealt and already played. No card is chosen here; the one field written directly is
 * curSuit, through moveToSuitLed, and it is not restored. The other tests take curSuit as the
 * caller left it or read the suit led for themselves. Gaps are found by subtracting ranks, so
 * empty holdings have to be excluded before a difference is trusted.
 */
#include "engine/play/east_west/trick_progress_tests.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/east_west/trump_and_auction_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"

namespace {

// curSuit is moved even when the value is no real suit, so callers check the returned suit before
// asking about holdings.
Suit moveToSuitLed() {
    AGlobal& g = sharedGlobal();
    g.curSuit = suitLed();
    return g.curSuit;
}

// Master over a two-rank gap, one of the gap's cards played and the other still out.
bool masterOverHalfPlayedGap() {
    const AGlobal& g = sharedGlobal();
    const Rank top = seatRank(1);
    if (!(!g.trumpContract || trumpsAccountedFor())) return false;
    // With ace-jack the gap is king and queen: true when the king is out and the queen played, or
    // the queen out and the king played. If both are played or both are out, the answer is false.
    if (!holdsMasterCard() || top == kNoCard || seatRank(2) != top - 3) return false;
    return (!isRankAccountedFor(top - 1) && highCardPlayedInSuit(top - 2)) ||
           (!isRankAccountedFor(top - 2) && highCardPlayedInSuit(top - 1));
}

}  // namespace

bool ledQueenAgainstDealtKing() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit) || suit != g.ledCardSuit || g.ledCardRank != kQueen) return false;
    const Rank third = workHandRank(suit, 3);
    // The dealt holding is read, so cards played since still count. A king in slot 2 means the ace
    // was dealt above it, and the third card must exist.
    if (workHandRank(suit, 2) != kKing || third == kNoCard || third > kNine) return false;
    return lengthWithDummy() < 7 && g.trickWinningCard.rank >= kTen &&
           (!isRankAccountedFor(kTen) || !isRankAccountedFor(kJack));
}

bool dummyLongSuitHasTenSecond() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    const Suit longest = g.countedLongestSuit;
    if (!inSuitRange(suit) || !inSuitRange(longest)) return false;
    const Rank dummyTop = dummyRankIn(suit, 1);
    // The lower bound of two excludes a dummy that is void in the suit.
    if (g.trickWinningCard.rank < kQueen || dummyTop < kTwo || dummyTop > kNine) return false;
    if (holdingLength(dummySeat(), longest) < 6 || seatRank(1) <= g.trickWinningCard.rank) {
        return false;
    }
    // The seat needs either the king as its second card in the long suit or at least four cards
    // there.
    if (seatRankIn(longest, 2) != kKing && seatLengthIn(longest) < 4) return false;
    if (strainIndex(theirHighestSuitBid()) == longest || seatLength() > 3) return false;
    // If curSuit is not our highest bid suit, it still qualifies when our last bid was made by
    // partner and named it.
    if (ourHighestSuitBidIndex() != suit) {
        const CallChars last = ourLastBidCopy();
        if (last[kCallLetter] != partnerLetter() || ourLastBidStrainIndex() != suit) return false;
    }
    return dummyRankIn(longest, 2) >= kTen;
}

bool dummyTopCanBeBeaten() {
    const AGlobal& g = sharedGlobal();
    // With the queen on top in dummy, the king and ace are checked, and the answer is false only
    // if both are played. An ace on top leaves nothing to check. Since a nine or lower never
    // counts as played, a dummy top of eight always gives true.
    for (Rank rank = dummyRankIn(g.curSuit, 1) + 1; rank <= kAce; ++rank) {
        if (!highCardPlayedInSuit(rank)) return true;
    }
    return false;
}

bool opponentWinningHighInPlannedSuit() {
    const AGlobal& g = sharedGlobal();
    return g.trickWinningCard.seat != partnerSeat() && g.trickWinningCard.rank >= kQueen &&
           sidePlannedCurrentSuit();
}

bool holdsKingJackBelowTop() {
    if (!inSuitRange(moveToSuitLed())) return false;
    // A king in slot 2 puts the ace in slot 1, so the holding is ace-king-jack.
    return seatRank(2) == kKing && !opponentsWouldSetWith(1, false) &&
           !isRankAccountedFor(kQueen) && seatRank(3) == kJack;
}

bool masterTenaceWithGapPlayed() {
    if (!inSuitRange(moveToSuitLed())) return false;
    return masterOverHalfPlayedGap();
}

bool masterTenaceWithGapPlayedSafe() {
    if (!inSuitRange(moveToSuitLed())) return false;
    return !opponentsWouldSetWith(1, false) && masterOverHalfPlayedGap();
}

bool suitLedSafeFromRuff() {
    const AGlobal& g = sharedGlobal();
    // A round to which all four hands follow takes four cards, so a count below four means the
    // suit has not yet gone round once.
    return !g.trumpContract || trumpsAccountedFor() || playedCountOf(suitLed()) < 4;
}

bool partnerTenWinsUnderHonours() {
    const AGlobal& g = sharedGlobal();
    const TheDeckRec& w = g.trickWinningCard;
    if (w.seat != partnerSeat() || w.rank != kTen) return false;
    // The ten must also be the highest card played in the suit, so no honour above it has gone
    // yet.
    if (seatRank(1) < kQueen || dummyRankIn(g.curSuit, 1) < kQueen || playedAt(1) != kTen) {
        return false;
    }
    return playedCountOf(g.curSuit) < 8;
}

bool winnerTwoBelowSeatTop() {
    const Suit led = suitLed();
    const Rank top = seatRankIn(led, 1);
    if (top == kNoCard) return false;
    // Example: the seat holds the ace, the king has been played and the queen is winning. curSuit
    // is not changed here.
    return rankPlayedInSuitLed(top - 1) && sharedGlobal().trickWinningCard.rank == top - 2;
}

bool kingJackWithPartnerVoid() {
    const Suit led = moveToSuitLed();
    if (!inSuitRange(led)) return false;
    const int fit = lengthWithDummy();
    return (fit == 7 || fit == 8) && seatRank(2) == kKing && seatRank(3) == kJack &&
           partnerLength() == 0 && playedCountOf(led) < 3;
}

bool queenWinsUnderPlayedKing() {
    // A king of the same suit on this trick would beat the queen, so it must have gone on an
    // earlier one. As the highest card played, it also shows that the ace has not appeared.
    return playedAt(1) == kKing && sharedGlobal().trickWinningCard.rank == kQueen;
}

bool partnerTopCardControls() {
    const Rank top = partnerRank(1);
    if (top == kAce) return true;
    // An ace that is winning the current trick counts as played but still beats partner's king, so
    // that case is excluded.
    return top == kKing && (seatRank(1) == kAce || (playedAt(1) == kAce &&
                                                     sharedGlobal().trickWinningCard.rank != kAce));
}

bool partnerCanBeatWinner() {
    const AGlobal& g = sharedGlobal();
    const TheDeckRec& w = g.trickWinningCard;
    const Rank top = partnerRank(1);
    // Ranks compare only within one suit, so partner's card counts as higher only when the winning
    // card is of curSuit.
    if (g.curSuit == w.suit && top != kNoCard && top > w.rank) return true;
    return g.trumpContract && partnerLengthIn(g.trumpSuit) > 0 && partnerLength() == 0;
}
