#include "engine/play/support/sure_winners.h"

#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"

namespace {

using RankAt = Rank (*)(int);

// The honour has been played or heads the other hand.
bool goneOrOtherTop(Rank honour, RankAt other) {
    return highCardPlayedInSuit(honour) || other(1) == honour;
}

// Whether curSuit gives a sure winner to the hand read by `top`, opposite `other`.
bool topCardWins(RankAt top, RankAt other) {
    const Rank s = top(1);
    const bool otherHolds = other(1) != kNoCard;
    // 3.1 The queen opposite the king second.
    if (s == kQueen && other(2) == kKing) return true;
    if (!otherHolds) return false;
    switch (s) {
        // 3.2 The ace.
        case kAce:
            return true;
        // 3.3 The king, the ace gone or opposite.
        case kKing:
            return goneOrOtherTop(kAce, other);
        // 3.4 The queen, the ace and king gone or opposite.
        case kQueen:
            return goneOrOtherTop(kKing, other) && goneOrOtherTop(kAce, other);
        // 3.5 The jack, the three honours above gone or opposite.
        case kJack:
            return goneOrOtherTop(kKing, other) && goneOrOtherTop(kAce, other) &&
                   goneOrOtherTop(kQueen, other);
        // 3.6 The ten, the four honours above gone or opposite.
        case kTen:
            return goneOrOtherTop(kKing, other) && goneOrOtherTop(kAce, other) &&
                   goneOrOtherTop(kQueen, other) && goneOrOtherTop(kJack, other);
        default:
            return false;
    }
}

void countRun(RankAt hand, std::int32_t& count) {
    for (int k = 1; k < 13; ++k) {
        const Rank next = hand(k + 1);
        if (next == kNoCard || hand(k) != next + 1) break;
        ++count;
    }
}

std::int32_t countSureSideWinners(bool partnerTops) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    const bool located = trumpsAccountedFor();
    const RankAt top = partnerTops ? partnerRank : seatRank;
    const RankAt other = partnerTops ? seatRank : partnerRank;
    const auto countRunBelowTop =
        partnerTops ? countPartnerTouchingBelowTop : countTouchingBelowTop;
    std::int32_t count = 0;
    // 1. The side suits, and only once trumps are drawn in a suit contract.
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit) || (g.trumpContract && !located)) continue;
        g.curSuit = suit;
        // 2. The opponents hold no card of the suit, or
        // 3. the top card wins.
        const std::int32_t h =
            isCurrentSeatDeclarer() ? heldCountOfCurrentSuit() : partnerSuitCount(false);
        const std::int32_t d = dummyHeldCount(true);
        if (h + d + playedCountInSuit(false) != 13 && !topCardWins(top, other)) continue;
        // 4. A suit that counts adds its top card and the cards touching it.
        count += 1;
        countRunBelowTop(count);
    }
    return count;
}

// Partner's top card wins once the honours above it are played (with a second card below the
// ace).
bool partnerTopWins() {
    const Rank p1 = partnerRank(1);
    if (p1 == kAce) return true;
    if (partnerRank(2) == kNoCard) return false;
    const Rank above[] = {kAce, kKing, kQueen, kJack};
    for (Rank honour : above) {
        if (honour <= p1) break;
        if (!highCardPlayedInSuit(honour)) return false;
    }
    return p1 >= kTen;
}

}  // namespace

std::int32_t countSeatSureSideWinners() {
    return countSureSideWinners(false);
}

std::int32_t countPartnerSureSideWinners() {
    return countSureSideWinners(true);
}

void countTouchingBelowTop(std::int32_t& count) {
    countRun(seatRank, count);
}

void countPartnerTouchingBelowTop(std::int32_t& count) {
    countRun(partnerRank, count);
}

bool partnerSoleWinnerSuit() {
    AGlobal& g = sharedGlobal();
    int suits = 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        // 1. The suit is free to count: notrump, trumps drawn, or partner has not signalled.
        // 2. Partner's top card wins.
        const bool c = !g.trumpContract || trumpsAccountedFor() || !partnerSignalInSuit();
        if (c && partnerTopWins()) ++suits;
    }
    // 3. Exactly one such suit; the suit led is left under the cursor.
    g.curSuit = g.currentTrick[1].suit;
    return suits == 1;
}

bool findKingDoubletonOppositeJackSecond() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        if (partnerLength() != 2 || partnerRank(2) != kKing || seatRank(2) != kJack) continue;
        if (!partnerLacksCardAtCount()) continue;
        if (!partnerSoleWinnerSuit()) continue;
        g.chosenSuitMemo = suit;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}
