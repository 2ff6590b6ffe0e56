#include "engine/play/support/honour_combinations.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/trick.h"
#include "engine/play/north_defence/early_honour_suits.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_queries.h"

#include <initializer_list>

namespace {

bool played(Rank rank) {
    return highCardPlayedInSuit(rank);
}

// Every card still out is with the two hands, the seat holding the suit, partner's top card
// higher or partner ruffing.
bool allCardsPlaced() {
    const AGlobal& g = sharedGlobal();
    if (heldCountOfCurrentSuit() + dummyHeldCount(true) + playedCountInSuit(false) != 13) {
        return false;
    }
    if (seatLength() == 0) return false;
    if (partnerRank(1) > seatRank(1)) return true;
    return g.trumpContract && partnerLength() == 0 && partnerLengthIn(g.trumpSuit) > 0;
}

// Partner's jack or ten wins once each unplayed honour above it is the seat's top card, with
// the other honours played and the hands holding second cards.
bool unplayedHonourIsSeatTop(Rank honour, std::initializer_list<Rank> others, bool seatSecond) {
    if (played(honour)) return true;
    if (seatRank(1) != honour || partnerRank(2) == kNoCard) return false;
    if (seatSecond && seatRank(2) == kNoCard) return false;
    for (Rank other : others) {
        if (!played(other)) return false;
    }
    return true;
}

bool honourCombinationPicks() {
    const Rank p1 = partnerRank(1);
    const bool seatHolds = seatLength() > 0;
    // 1. Every card still out is with the two hands.
    if (allCardsPlaced()) return true;
    // 2. Partner's ace.
    if (p1 == kAce) return seatHolds;
    // 3. Partner's king, the ace gone or with the seat.
    if (p1 == kKing && seatHolds) {
        if (played(kAce) || (seatRank(1) == kAce && seatRank(2) != kNoCard)) return true;
    }
    // 4. Partner's Q-x-x under the seat's king second.
    if (p1 == kQueen && partnerRank(3) != kNoCard && seatRank(2) == kKing &&
        seatRank(3) != kNoCard) {
        return true;
    }
    // 5. Partner's queen with the ace gone and the king gone or the seat's.
    if (p1 == kQueen && seatHolds) {
        const bool kingPlaced = played(kKing) || (seatRank(1) == kKing && seatRank(2) != kNoCard);
        if (kingPlaced && played(kAce)) return true;
    }
    // 6. Partner's jack.
    if (p1 == kJack && seatHolds && unplayedHonourIsSeatTop(kKing, {kAce, kQueen}, true) &&
        unplayedHonourIsSeatTop(kAce, {kKing, kQueen}, true) &&
        unplayedHonourIsSeatTop(kQueen, {kKing, kAce}, true)) {
        return true;
    }
    // 7. Partner's ten.
    if (p1 == kTen && seatHolds && unplayedHonourIsSeatTop(kKing, {kAce, kQueen, kJack}, false) &&
        unplayedHonourIsSeatTop(kAce, {kKing, kQueen, kJack}, false) &&
        unplayedHonourIsSeatTop(kQueen, {kAce, kKing, kJack}, true) &&
        unplayedHonourIsSeatTop(kJack, {kAce, kKing, kQueen}, true)) {
        return true;
    }
    return false;
}

// The honour has been played or is partner's top card; partner's card stands for one only.
bool promotedAbove(Rank top, std::initializer_list<Rank> higher) {
    const Rank p1 = partnerRank(1);
    bool partnerUsed = false;
    for (Rank honour : higher) {
        if (played(honour)) continue;
        if (p1 == honour && !partnerUsed) {
            partnerUsed = true;
            continue;
        }
        return false;
    }
    return seatRank(1) == top;
}

// Cards queen or higher among the first three of the seat and of partner.
int topThreeHonours(Suit suit) {
    int count = 0;
    for (int slot = 1; slot <= 3; ++slot) {
        count += seatRankIn(suit, slot) >= kQueen ? 1 : 0;
        count += partnerRankIn(suit, slot) >= kQueen ? 1 : 0;
    }
    return count;
}

bool freshLongSuit(Suit suit, Suit last) {
    return suit != last && lengthWithDummyOf(suit) >= 7 && oneTopHonourOutJackAccounted() &&
           playedSlotCount(suit) <= 3;
}

}  // namespace

bool pickSuitByHonourCombination(bool answer) {
    AGlobal& g = sharedGlobal();
    if (g.trickPosition <= 0) return false;
    if (g.trumpContract && !trumpsAccountedFor()) return false;
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (g.trickPosition >= 2 && suit == g.currentTrick[1].suit) continue;
        if (g.trickPosition == 1 && suit == g.chosenSuit) continue;
        g.curSuit = suit;
        if (!honourCombinationPicks()) continue;
        if (answer) g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool findSuitWithPromotedHonour(bool skipChosen) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (skipChosen && suit == g.chosenSuit) continue;
        g.curSuit = suit;
        bool picks = false;
        switch (seatRank(1)) {
            case kKing:
                picks = played(kAce) || partnerRank(1) == kAce;
                break;
            case kQueen:
                picks = promotedAbove(kQueen, {kKing, kAce});
                break;
            case kJack:
                picks = promotedAbove(kJack, {kKing, kAce, kQueen});
                break;
            case kTen:
                picks = promotedAbove(kTen, {kKing, kAce, kQueen, kJack});
                break;
            default:
                break;
        }
        if (picks) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

bool pickShortSuitWithTwoHonours(std::int32_t n) {
    AGlobal& g = sharedGlobal();
    bool found = false;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit) || lengthWithDummyOf(suit) >= n || topThreeHonours(suit) < 3)
            continue;
        g.chosenSuit = suit;
        if (g.trumpContract) g.playFlagsE[1] = 1;
        found = true;
    }
    return found;
}

bool pickLongSuitWithTopThree() {
    AGlobal& g = sharedGlobal();
    bool found = false;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit) || lengthWithDummyOf(suit) < 8 || topThreeHonours(suit) < 3) continue;
        g.chosenSuit = suit;
        found = true;
    }
    return found;
}

bool pickLongSuitNotYetPlayed() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    const Suit last = currentSideLastSuit();
    // A fresh long suit, or a longer one found from diamonds down.
    for (Suit a = 1; a <= 4; ++a) {
        g.curSuit = a;
        if (!freshLongSuit(a, last)) continue;
        for (Suit b = 4; b >= 1; --b) {
            if (b == a || b == last) continue;
            g.curSuit = b;
            const std::int32_t lb = lengthWithDummyOf(b);
            const std::int32_t la = lengthWithDummyOf(a);
            const bool better = lb > la || (lb == la && isRankAccountedFor(kTen));
            if (better && oneTopHonourOutJackAccounted() && playedSlotCount(b) <= 3) {
                g.chosenSuit = b;
                return true;
            }
        }
        g.chosenSuit = a;
        return true;
    }
    // A long suit not yet set up by the early honour plays.
    for (Suit suit = 1; suit <= 4; ++suit) {
        g.curSuit = suit;
        if (suit == last || lengthWithDummyOf(suit) < 7 || !oneTopHonourOutJackAccounted())
            continue;
        if (earlyHonourSuitPlan()) continue;
        g.chosenSuit = suit;
        return true;
    }
    // A six-card fit missing the ace with the ten fourth.
    for (Suit suit = 1; suit <= 4; ++suit) {
        g.curSuit = suit;
        if (lengthWithDummyOf(suit) != 6 || isRankAccountedFor(kAce)) continue;
        if (workHandRank(suit, 4) != kTen && partnerRank(4) != kTen) continue;
        g.chosenSuit = suit;
        if (inSuitRange(last) && last != suit) {
            g.chosenSuitMemo = last;
            g.suitChoiceFlags[1] = 1;
        }
        return true;
    }
    return false;
}
