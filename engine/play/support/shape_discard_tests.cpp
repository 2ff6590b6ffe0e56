/*
 * Answers questions about a hand's shape from the shared card tables, and about the opponents'
 * bidding from their call records. The shape tests work on whichever seat curSeat names, so the
 * test for partner borrows the one for the seat by moving curSeat across and back. The bidding
 * test puts one check to four call records in turn.
 */
#include "engine/play/support/shape_discard_tests.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/play_queries.h"

namespace {

// One of the opponents' call records, read part by part (level, strain, bidder letter).
using CallReader = char (*)(std::int32_t);

// The record names the suit, was not made by dummy and is not in the contract's strain.
bool namesSuit(CallReader call, char letter) {
    const AGlobal& g = sharedGlobal();
    return call(kCallLetter) != g.dummyLetter && call(kCallStrain) != g.callStrain &&
           call(kCallStrain) == letter;
}

}  // namespace

bool longSuitsPattern(std::int32_t& first, std::int32_t& second) {
    if (!inSeatRange(sharedGlobal().curSeat)) return false;
    const bool s = seatRankIn(kSpades, 1) != kNoCard;
    const bool h = seatRankIn(kHearts, 1) != kNoCard;
    const bool c = seatRankIn(kClubs, 1) != kNoCard;
    const bool d = seatRankIn(kDiamonds, 1) != kNoCard;
    // The flags add up as 0 or 1 each, so a hand with one, three or four suits left stops here.
    if (s + h + c + d != 2) return false;
    struct Pair {
        bool held;
        std::int32_t first, second;
    };
    const Pair pairs[] = {{c && d, 3, 4}, {h && d, 2, 4}, {s && d, 1, 4},
                          {s && h, 2, 1}, {s && c, 1, 3}, {h && c, 2, 3}};
    // With exactly two flags set just one row can match, so the order of the rows does not matter.
    for (const Pair& pair : pairs) {
        if (pair.held) {
            first = pair.first;
            second = pair.second;
            return true;
        }
    }
    return false;
}

bool partnerLongSuitsPattern(std::int32_t& out) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Seat saved = g.curSeat;
    // longSuitsPattern reads curSeat's cards, so partner has to be the seat during the call; no
    // return may come between here and the restore below.
    g.curSeat = partnerOf(saved);
    std::int32_t first = 0;
    std::int32_t second = 0;
    bool answer = false;
    if (longSuitsPattern(first, second) && g.trumpSuit != kNoSuit) {
        // With hearts trumps and partner down to hearts and diamonds, the pair is 2, 4 and out
        // becomes 4. If neither suit is trumps, out keeps its old value.
        if (first == g.trumpSuit) {
            out = second;
            answer = true;
        } else if (second == g.trumpSuit) {
            out = first;
            answer = true;
        }
    }
    g.curSeat = saved;
    return answer;
}

bool countSuitsForDiscard() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    CurSuitGuard guard;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        const TheDeckRec& top = g.handCards[g.curSeat][suit][1];
        // The suit is taken from the card itself, so it must be in range before it can index the
        // counts.
        if (top.rank == kNoCard || !inSuitRange(top.suit)) continue;
        g.curSuit = top.suit;
        // Five cards in the acting hand and eight played make 13, which leaves none for another
        // hand.
        if (g.actingHeldCounts[top.suit] + playedCountInSuit(false) == 13) {
            g.chosenSuit = top.suit;
            g.chosenCardIndex = 1;
            return true;
        }
    }
    return false;
}

// The records hold strain letters, so the suit is turned into its letter first. An exception for
// weak twos rules out one record only: a later record naming the suit still gives true. The two
// clubs behind the diamond exception is read from their last bid, not from saved call A.
bool opponentsBidSuitNaturally(std::int32_t suit) {
    if (!inSuitRange(suit)) return false;
    const char letter = strainChar(suit);
    const bool weakTwos = theirConvention("myTwoWeakBidF");
    // 1. Their last bid, unless it was a weak-two style two clubs.
    if (namesSuit(theirLastBid, letter) &&
        !(weakTwos && letter == kClubLetter && theirLastBid(kCallLevel) == '2')) {
        return true;
    }
    // 2. Their saved call A, unless diamonds over their two clubs under weak twos.
    if (namesSuit(theirSavedCallA, letter) &&
        !(weakTwos && theirLastBid(kCallLevel) == '2' && theirLastBid(kCallStrain) == kClubLetter &&
          letter == kDiamondLetter)) {
        return true;
    }
    // 3 and 4. Their saved calls D and E.
    return namesSuit(theirSavedCallD, letter) || namesSuit(theirSavedCallE, letter);
}
