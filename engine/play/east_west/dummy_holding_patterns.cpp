/*
 * Compares the top cards of the seat, its partner and dummy, slot by slot from the highest down,
 * with fixed patterns and with the cards already played. The tests that take no suit mostly read
 * curSuit, so the caller must set it first. They answer without changing the play state, except
 * that aceKingSuitOutsideDummyRuff leaves its picker's chosenSuit behind, and dummyControlsSuit
 * can do so through it. lowestCardBelowJointSequence is built on partnerHoldsCardBelow and
 * playedRunMatches.
 */
#include "engine/play/east_west/dummy_holding_patterns.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/top_honour_pickers.h"

namespace {

Rank dummyRank(int slot) {
    return dummyRankIn(sharedGlobal().curSuit, slot);
}

int dummyLength(Suit suit) {
    return holdingLength(dummySeat(), suit);
}

}  // namespace

bool sideSuitAceQueenJackOverDummyKing() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if ((g.trumpContract && suit == g.trumpSuit) || suit == g.curSuit || isAuctionSuit(suit)) {
            continue;
        }
        if (seatLengthIn(suit) == 4 && seatRankIn(suit, 1) == kAce &&
            seatRankIn(suit, 2) == kQueen && seatRankIn(suit, 3) == kJack &&
            dummyLength(suit) == 3 && dummyRankIn(suit, 1) == kKing) {
            return true;
        }
    }
    return false;
}

bool aceKingSuitOutsideDummyRuff() {
    const AGlobal& g = sharedGlobal();
    // The picker's chosenSuit stays set even when the tests below go on to answer false.
    if (!pickSuitHeadedByAceKing()) return false;
    const Suit suit = g.chosenSuit;
    if (g.trumpContract && suit == g.trumpSuit) return false;
    // Two cards in dummy mean it must follow to the ace and the king. When dummyControlsSuit asks,
    // dummy has three or more trumps in a trump contract, so this length clause is the only one
    // that can pass.
    return dummyLength(suit) >= 2 || !g.trumpContract ||
           (dummyLength(g.trumpSuit) == 0 && suit != g.countedLongestSuit);
}

bool dummyControlsSuit() {
    const AGlobal& g = sharedGlobal();
    const int length = dummyLength(g.curSuit);
    // 1. Dummy's guarded king.
    if (dummyRank(1) == kKing && length >= 2) return true;
    // 2. In notrump nothing else controls.
    if (!g.trumpContract) return false;
    // 3. Dummy ruffs the second round with trumps to spare, unless the seat was dealt K-x, the
    // king on top with a second card. The third-hand rule under partner's ace words it as the
    // king with another card; this test's own rule holds, so A-K-x is not K-x.
    const int trumps = dummyLength(g.trumpSuit);
    // The holding is read as dealt, so K-5 still counts after the five has been played, and K-7-3
    // counts as well as K-3.
    const bool dealtKingSecond = workHandRank(g.curSuit, 1) == kKing &&
                                 workHandRank(g.curSuit, 2) != kNoCard;
    if (trumps >= 5 && length == 1 && !dealtKingSecond) return true;
    // 4. Dummy's singleton with three trumps: the ace-king suit outside dummy's ruff decides.
    return trumps >= 3 && length == 1 && aceKingSuitOutsideDummyRuff();
}

bool aceJackNineOverDummyQueenTen() {
    return seatRank(1) == kAce && seatRank(2) == kJack && seatRank(3) == kNine &&
           dummyRank(2) == kTen && dummyRank(1) == kQueen;
}

bool aceQueenFinesseLed() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    // Before a card has been led there is no suit to judge, and the range check then answers
    // false.
    g.curSuit = g.currentTrick[1].rank != kNoCard ? g.currentTrick[1].suit : kNoSuit;
    if (!inSuitRange(g.curSuit)) return false;
    const Rank third = seatRank(3);
    // Ten cards held by the side or played leave three with the opponents: A-Q-9 facing four small
    // cards, with three played, gives 3 + 4 + 3 = 10.
    return seatRank(1) == kAce && seatRank(2) == kQueen && (third == kNine || third == kTen) &&
           sideLengthInCurrentSuit() + playedCountInSuit(false) == 10 && playedAt(1) < kQueen &&
           partnerRank(1) < kQueen;
}

bool dummyRunEndsAboveSeatSecond() {
    Rank bottom = dummyRank(1);
    // Each step lowers the run through dummy's next touching card or through a played card that
    // fills the gap. With Q-J-8 in dummy and the ten played, bottom goes from the queen to the
    // jack, then to the ten; the eight ends the walk, and a seat whose second card is the nine
    // passes.
    for (int i = 1; i <= 12; ++i) {
        const Rank card = dummyRank(i);
        if (card != kNoCard && dummyRank(i + 1) == card - 1) {
            bottom = dummyRank(i + 1);
        } else if (card != kNoCard && highCardPlayedInSuit(card - 1)) {
            bottom = card - 1;
        } else if (card != kNoCard && highCardPlayedInSuit(card + 1)) {
            bottom = card;
        } else {
            break;
        }
    }
    return seatRank(2) != kNoCard && bottom == seatRank(2) + 1;
}

bool touchingTopsWithMaster() {
    const Rank s1 = seatRank(1), p1 = partnerRank(1);
    const int run = playedRunBelowAce();
    // A nonzero run marks the lowest card of the played sequence, so the card one below it is the
    // master: with run at the king, that is the queen.
    const bool master = (run != 0 && (s1 == run - 1 || p1 == run - 1)) || p1 == kAce;
    return master && p1 != kNoCard && p1 == s1 - 1 && partnerRank(3) == partnerRank(2) - 1;
}

bool holdingGuardsSuit() {
    if (!inSuitRange(sharedGlobal().curSuit)) return false;
    const int length = seatLength();
    // Each higher honour still out costs the top card one more companion. J-6-5-3-2 guards by
    // itself, J-6-5-3 once the queen or better is played, and J-6 once two such cards are. An ace
    // falls to the default and gives false.
    switch (seatRank(1)) {
        case kKing:
            return length >= 3;
        case kQueen:
            return length >= 4 || (length >= 3 && playedAt(1) >= kKing);
        case kJack:
            return length >= 5 || (length >= 4 && playedAt(1) >= kQueen) ||
                   (length >= 2 && playedAt(2) >= kQueen);
        default:
            return false;
    }
}

bool kingDoubletonAceOut() {
    return seatLength() == 2 && seatRank(1) == kKing && partnerRank(1) != kAce &&
           playedAt(1) != kAce;
}

bool secondCardBelowPlayedHonours() {
    if (seatLength() < 3) return false;
    return (playedAt(3) == kJack && seatRank(2) == kTen) ||
           (playedAt(3) == kQueen && seatRank(2) == kNine);
}

bool partnerHoldsCardBelow(int k, Rank& rank) {
    const Rank card = seatRank(k);
    if (card == kNoCard) return false;
    for (int slot = 1; slot <= 12; ++slot) {
        if (partnerRank(slot) != kNoCard && partnerRank(slot) == card - 1) {
            rank = card;
            return true;
        }
    }
    return false;
}

bool playedRunMatches(int k, Rank v, Rank w) {
    if (playedAt(1) != v - 1) return w == 0;
    if (playedAt(k + 1) != kNoCard && playedAt(k + 1) == playedAt(k) - 1) {
        return w == playedAt(k) - 1;
    }
    return w == 0;
}

bool lowestCardBelowJointSequence() {
    // 1. The seat's lowest card; no sequence top yet.
    const int length = seatLength();
    const Rank low = length > 0 ? seatRank(length) : kNoCard;
    Rank top = kNoCard;
    // 2. The joint sequence down through the seat's and partner's cards.
    int i = 1;
    // top keeps the upper card of the last touching pair, not its end. A seat with just K-Q,
    // partner lacking the jack, stops with top at the king; its lowest card is the queen, which
    // equals top - 1, so the final test answers false.
    for (; i <= 12; ++i) {
        Rank below = kNoCard;
        if (seatRank(i) != kNoCard && seatRank(i) == seatRank(i + 1) + 1) {
            top = seatRank(i);
        } else if (partnerRank(i) != kNoCard && partnerRank(i) == partnerRank(i + 1) + 1) {
            top = partnerRank(i);
        } else if (partnerHoldsCardBelow(i, below)) {
            top = seatRank(i);
        } else {
            break;
        }
    }
    // 3. The lowest card below the sequence, not matched by the run played, nor next below it.
    if (low >= top) return false;
    if (playedRunMatches(i, top, low)) return false;
    return low != top - 1;
}

bool bothHighInPlanSuit() {
    const Suit suit = sharedGlobal().planSuitCount;
    // planSuitCount is used as a suit here, so it is range-checked before it selects a holding.
    if (!inSuitRange(suit)) return false;
    return seatRankIn(suit, 1) >= kQueen && partnerRankIn(suit, 1) >= kQueen;
}

bool aceQueenOverDummyKing() {
    return seatRank(1) == kAce && seatRank(2) == kQueen && dummyRank(1) == kKing;
}

bool aceJackOverDummyKingQueen() {
    return seatRank(1) == kAce && seatRank(2) == kJack && dummyRank(1) == kKing &&
           dummyRank(2) == kQueen;
}

bool seatSequenceReachesPartner() {
    int slot = 1;
    while (slot < 13 && seatRank(slot + 1) != kNoCard && seatRank(slot + 1) == seatRank(slot) - 1) {
        ++slot;
    }
    // K-Q-J-5 facing 10-3 passes: the run ends in slot 3 at the jack, one above partner's ten. A
    // lone top card is no run, hence the minimum of two slots.
    return slot >= 2 && partnerRank(1) != kNoCard && seatRank(slot) == partnerRank(1) + 1 &&
           partnerLength() >= 2;
}
