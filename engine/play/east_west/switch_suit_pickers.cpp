#include "engine/play/east_west/switch_suit_pickers.h"

#include <initializer_list>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"

namespace {

bool isSideSuit(Suit suit) {
    const AGlobal& g = sharedGlobal();
    return !g.trumpContract || suit != g.trumpSuit;
}

bool safe() {
    return !sharedGlobal().trumpContract || trumpsAccountedFor();
}

bool playedInCurrent(std::initializer_list<Rank> ranks) {
    for (Rank r : ranks) {
        if (!highCardPlayedInSuit(r)) return false;
    }
    return true;
}

// With curSuit the side suit under test: the side's honours in it will win.
bool winningHonoursIn(Suit suit) {
    const Rank x1 = seatRank(1), x2 = seatRank(2), x3 = seatRank(3);
    const Rank p1 = partnerRank(1), p2 = partnerRank(2), p3 = partnerRank(3);
    const int played = playedCountOf(suit);
    const bool noSignal = !partnerSignalInSuit();
    const bool safeOrNoSignal = safe() || noSignal;
    // 1. The ace, partner holding the suit.
    if (x1 == kAce && p1 != kNoCard) return safeOrNoSignal;
    // 2. The king after the ace or early, partner holding the suit.
    if (x1 == kKing && (highCardPlayedInSuit(kAce) || played < 4) && p1 != kNoCard) {
        return safeOrNoSignal;
    }
    // 3. King-queen and another.
    if (x1 == kKing && x2 == kQueen && x3 != kNoCard) return safe() || (noSignal && played < 4);
    // 4. The queen and another after the ace and king.
    if (x1 == kQueen && x2 != kNoCard && playedInCurrent({kKing, kAce})) return safeOrNoSignal;
    // 5. The ten or better second after four rounds.
    if (x2 >= kTen && p2 != kNoCard && playedAt(2) >= kTen && playedAt(3) <= kNine &&
        played >= 4) {
        return safe() && noSignal;
    }
    // 6. The queen over partner's king and another.
    if (x1 == kQueen && p2 == kKing && p3 != kNoCard) return safeOrNoSignal;
    // 7. The jack and another after the ace, king and queen.
    if (x1 == kJack && x2 != kNoCard && playedInCurrent({kKing, kAce, kQueen})) {
        return safeOrNoSignal;
    }
    // 8. The ten and another after the four honours.
    if (x1 == kTen && x2 != kNoCard && playedInCurrent({kKing, kAce, kQueen, kJack})) {
        return safeOrNoSignal;
    }
    const bool topCards = ourSideHoldsTopCards(false);
    // 9. Partner's top card just above the seat's.
    if (topCards && p1 == x1 + 1 && p2 != kNoCard) return safeOrNoSignal;
    // 10. Partner's equal top card over the seat's with a lower card.
    if (topCards && isEquivalentUp(p1, x1) && p2 != kNoCard && partnerRank(partnerLength()) < x1) {
        return safe();
    }
    // 11. The ace and king dealt to the side, the next card safe.
    if (topCards && nextCardIsSafe() && ourSideDealtTopHonours(suit, true) &&
        playedAt(2) >= kNine && workHandRank(suit, 3) >= kNine && safe()) {
        return true;
    }
    return false;
}

}  // namespace

bool noSideSuitWithWinningHonours(bool skipLedTest) {
    AGlobal& g = sharedGlobal();
    const Suit led = suitLed();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == led || !isSideSuit(suit)) continue;
        g.curSuit = suit;
        if (winningHonoursIn(suit)) {
            g.curSuit = led;
            return false;
        }
    }
    g.curSuit = led;
    // Partner's top card of the suit led below the seat's: the seat still has a winner there.
    if (!skipLedTest && partnerRankIn(led, 1) != kNoCard &&
        partnerRankIn(led, 1) < seatRankIn(led, 1) && safe()) {
        return false;
    }
    // The same in trumps once they are drawn.
    if (g.trumpContract && trumpsAccountedFor() && partnerRankIn(g.trumpSuit, 1) != kNoCard &&
        partnerRankIn(g.trumpSuit, 1) < seatRankIn(g.trumpSuit, 1)) {
        return false;
    }
    return true;
}

bool pickPlannedSuitWithTopCards() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (!isSideSuit(suit) || seatLength() == 0) continue;
        if (sidePlannedCurrentSuit() && ourSideHoldsTopCards(false) && nextCardIsSafe()) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

bool pickLastPlannedSuitAfterControls() {
    AGlobal& g = sharedGlobal();
    int controlled = 0;
    {
        const CurSuitGuard keep;
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            g.curSuit = suit;
            if (isSideSuit(suit) && (holdsMasterCard() || seatLength() == 0)) ++controlled;
        }
    }
    if (controlled != 3 || !opponentsHoldHighTrump() || trumpControlTest() ||
        !sideFlagPairTestA()) {
        return false;
    }
    return pickPlannedSuitWithTopCards();
}

bool planSuitVoidBothWouldSet() {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.playMemoSuitB;
    if (!inSuitRange(suit)) return false;
    const CurSuitGuard keep;
    g.curSuit = suit;
    return seatLength() == 0 && partnerLength() == 0 &&
           opponentsWouldSetWith(13 - playedCountOf(suit), false);
}

bool otherSuitWithoutMasterSequence() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == keep.saved()) continue;
        g.curSuit = suit;
        if (seatLength() > 0 && partnerLength() > 0 && !ourSideHasMasterSequence()) return true;
    }
    return false;
}

bool pickSuitWithoutMasterBoth(Suit first, Suit other, Seat seatB) {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == first || suit == other || !isSideSuit(suit)) continue;
        g.curSuit = suit;
        if (seatLength() > 0 && holdingLength(seatB, suit) > 0 && !holdsMasterCard()) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

bool pickDummySuitForSwitch() {
    AGlobal& g = sharedGlobal();
    const Seat seatB = g.curSeat;
    const CurSuitGuard keep;
    g.curSeat = dummySeat();
    bool found = false;
    Suit d = kNoSuit;
    if (winnerTopsPlayedRun()) {
        // Dummy's first suit, then a switch outside it.
        for (Suit suit = kSpades; suit <= kDiamonds && d == kNoSuit; ++suit) {
            if (seatLengthIn(suit) > 0) d = suit;
        }
        if (d != kNoSuit) found = pickSuitWithoutMasterBoth(d, kNoSuit, seatB);
        // Dummy's short suits (not the winning suit it still holds) as the two to leave out.
        // Dummy's first suit is nearly always d by now, so every short suit in turn, the first
        // one included, is tried as the second suit to leave out beside d, until a switch is
        // found: "the next one" is read as each short suit that follows in the walk, not only
        // the one after the first, so no short suit of dummy's is passed over untried. Only
        // when dummy holds nothing at all does the first short suit become d instead.
        if (!found) {
            for (Suit suit = kSpades; suit <= kDiamonds && !found; ++suit) {
                if (seatLengthIn(suit) > 1) continue;
                if (suit == g.trickWinningCard.suit && seatLengthIn(suit) > 0) continue;
                if (d == kNoSuit) {
                    d = suit;
                } else {
                    found = pickSuitWithoutMasterBoth(d, suit, seatB);
                }
            }
        }
    }
    g.curSeat = seatB;
    return found;
}

bool pickShortestSuitWithoutWinner() {
    AGlobal& g = sharedGlobal();
    const bool dummyActs = g.actingLetter == g.dummyLetter;
    auto count = [&](Suit suit) {
        const int n = dummyActs ? g.dummyHeldCounts[suit] : g.actingHeldCounts[suit];
        return n == 0 ? 14 : n;
    };
    Suit shortest = kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        bool fewer = true;
        for (Suit other = kSpades; other <= kDiamonds; ++other) {
            if (other != suit && count(other) <= count(suit)) fewer = false;
        }
        if (fewer) shortest = suit;
    }
    if (shortest == kNoSuit) return false;
    const CurSuitGuard keep;
    g.curSuit = shortest;
    const int run = playedRunBelowAce();
    const Rank master = (run == 0 ? kAce : run) - 1;
    if (seatRank(1) < master && partnerRank(1) < master) {
        g.playMemoSuitB = shortest;
        return true;
    }
    return false;
}

bool twoSuitsToCashAfterSingleton() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    int count = 0;
    for (Suit i = kSpades; i <= kDiamonds; ++i) {
        g.curSuit = i;
        if (seatLength() > 1 || partnerLength() > 1 || seatRank(1) <= partnerRank(1) ||
            !ourSideHoldsTopCards(false)) {
            continue;
        }
        g.chosenSuit = i;
        for (Suit j = kSpades; j <= kDiamonds; ++j) {
            g.curSuit = j;
            const bool longStrong = j < i && j != g.countedLongestSuit && lengthWithDummy() >= 9 &&
                                    seatRank(1) >= kQueen && seatRank(5) >= kEight;
            if (longStrong || seatRank(3) == kQueen) ++count;
        }
        g.curSuit = i;
    }
    return count > 1;
}
