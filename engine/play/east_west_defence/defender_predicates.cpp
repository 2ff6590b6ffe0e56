/*
 * Looks for holdings where a defender's cards stand in a useful relation to dummy's, judging suits
 * mostly by their highest cards and lengths. Several searches stop at the first match, so the
 * order from kSpades to kDiamonds decides between suits that would both do. The functions that
 * plan record their suit through noteDefencePlan, and some tests set chosenSuit or curCardIndex,
 * so asking them changes the shared state.
 */
#include "engine/play/east_west_defence/defender_predicates.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/support/holding_reads.h"

namespace {

Rank dummyRank(Suit suit, int slot) {
    return heldRank(dummySeat(), suit, slot);
}

int dummyLength(Suit suit) {
    return holdingLength(dummySeat(), suit);
}

void noteDefencePlan(Suit suit, bool flag) {
    AGlobal& g = sharedGlobal();
    g.defencePlanSeat = g.curSeat;
    g.defencePlanSuit = suit;
    // A false flag leaves defencePlanFlag as it was, while the seat and suit are replaced by each
    // new note.
    if (flag) g.defencePlanFlag = 1;
}

bool bidSuit(Suit suit) {
    const AGlobal& g = sharedGlobal();
    for (int k = 1; k <= 4; ++k) {
        if (g.auctionSuits[k] == suit) return true;
    }
    return false;
}

}  // namespace

bool sideSuitHonoursOverDummy() {
    const Suit led = suitLed();
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (isTrumpSuit(u) || u == led) continue;
        // A king in slot 2 has the ace above it, so this is ace-king.
        if (dummyLength(u) >= 2 && seatRankIn(u, 2) == kKing) return true;
        // Ace-king was accepted above, so the top two cards here are A-Q or K-Q.
        if (dummyLength(u) >= 3 && seatLengthIn(u) >= 3 && seatRankIn(u, 2) >= kQueen) return true;
    }
    return false;
}

bool cardTouchingDummyTop() {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    // A winning card outside the suit led means that the trick has been ruffed.
    if (g.trickWinningCard.suit != suitLed()) return false;
    const Rank dummyTop = dummyRank(suit, 1);
    for (int i = 2; i <= 5; ++i) {
        const Rank here = seatRankIn(suit, i);
        if (here == kNoCard || here != dummyTop + 1) continue;
        // Dummy holds the rank just below this card, so the run starts at the next slot and needs
        // at least two touching cards.
        if (i + 2 > 13 || seatRankIn(suit, i + 1) == kNoCard ||
            seatRankIn(suit, i + 1) != seatRankIn(suit, i + 2) + 1) {
            continue;
        }
        // With dummy's top the ten and A-J-9-8-7-3 held, the jack is at slot 2, the run goes from
        // slot 3 to slot 5, and curCardIndex becomes 5.
        int last = i + 1;
        while (last < 13 && seatRankIn(suit, last + 1) != kNoCard &&
               seatRankIn(suit, last) == seatRankIn(suit, last + 1) + 1) {
            ++last;
        }
        g.curCardIndex = last;
        return true;
    }
    return false;
}

bool planLowSuitBeforeDummyLength() {
    const std::int32_t ourBid = ourLastBidStrainIndex();
    bool found = false;
    for (Suit i = kSpades; i <= kDiamonds; ++i) {
        // Dummy's fourth card must be the ten or higher, so its four best cards all are.
        if (isTrumpSuit(i) || i == ourBid || dummyRank(i, 4) < kTen) continue;
        for (Suit j = kSpades; j < i; ++j) {
            if (isTrumpSuit(j) || j == ourBid || bidSuit(j) || dummyRank(j, 1) > kNine) continue;
            noteDefencePlan(j, true);
            found = true;
            // This leaves only the inner loop. A later suit i starts again from spades with the
            // same tests, so it notes the same suit j.
            break;
        }
    }
    return found;
}

bool workHandTopsAllLow() {
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (workHandRank(u, 1) > kNine) return false;
    }
    return true;
}

bool longSuitKingOverDummyJack() {
    const Suit cls = sharedGlobal().countedLongestSuit;
    // The seat's second card being the king gives it ace-king, so the card above dummy's jack can
    // only be the queen.
    if (!inSuitRange(cls) || seatRankIn(cls, 2) != kKing || dummyRank(cls, 2) != kJack) {
        return false;
    }
    return seatRankIn(cls, 3) != kNoCard;
}

bool planDummyQueenSuitUnderAce() {
    int longSuits = 0;
    Suit under = kNoSuit;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (isTrumpSuit(u) || dummyLength(u) < 5 || dummyRank(u, 4) < kNine) continue;
        ++longSuits;
        // A queen on top and a fourth card no lower than the nine mean that dummy has Q-J-10-9,
        // for example Q-J-10-9-4 against the seat's A-7. If two suits fit, the later one is kept.
        if (dummyRank(u, 1) == kQueen && seatRankIn(u, 1) == kAce && seatRankIn(u, 2) != kNoCard &&
            seatRankIn(u, 2) != kKing) {
            under = u;
        }
    }
    // The plan is noted only after all suits are counted, so a false answer leaves the earlier
    // plan in place.
    if (longSuits < 2 || under == kNoSuit) return false;
    noteDefencePlan(under, true);
    return true;
}

bool planHonourSuitOverLowDummy() {
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (isTrumpSuit(u)) continue;
        const Rank top = seatRankIn(u, 1);
        // Exactly one honour from jack to king is wanted: K-8-3 passes, K-J-3 fails on its second
        // card.
        if (top < kJack || top > kKing || seatRankIn(u, 2) > kTen) continue;
        if (dummyLength(u) < 3 || dummyRank(u, 1) > kNine || playedCountOf(u) >= 4) continue;
        noteDefencePlan(u, false);
        return true;
    }
    return false;
}

bool planUnplayedShortSuitVsDummy() {
    AGlobal& g = sharedGlobal();
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (isTrumpSuit(u) || u == g.curSuit) continue;
        // Short means two cards at most, dummy's top may be as high as the jack, and one card of
        // the suit may already have been played.
        if (dummyRank(u, 1) > kJack || seatLengthIn(u) > 2 || playedCountOf(u) >= 2) continue;
        g.chosenSuit = u;
        noteDefencePlan(u, false);
        return true;
    }
    return false;
}

bool aceOverDummyInLongSuit() {
    AGlobal& g = sharedGlobal();
    const Suit cls = g.countedLongestSuit;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        // The suit is compared with cls rather than cls used to read cards, so a cls outside the
        // four suits simply gives false.
        if (seatRankIn(u, 1) == kAce && seatRankIn(u, 2) < dummyRank(u, 2) && u == cls) {
            g.chosenSuit = u;
            return true;
        }
    }
    return false;
}
