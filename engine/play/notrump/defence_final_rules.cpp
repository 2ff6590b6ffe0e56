#include "engine/play/notrump/defence_final_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/stoppers.h"
#include "engine/core/trick.h"
#include "engine/core/weak_two_bids.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/leading/continuation_card.h"
#include "engine/play/notrump/dealt_hand_suits.h"
#include "engine/play/notrump/dummy_shape.h"
#include "engine/play/notrump/lead_terms.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"

namespace {

constexpr Rank kSix = 5;

// chosenSuit := the suit and the leader's lowest card of it, decided.
bool leadLowestOf(Suit suit, Flag& decided) {
    if (!leaderHolds(suit)) return false;
    AGlobal& g = sharedGlobal();
    g.chosenSuit = suit;
    g.chosenCardIndex = leaderLength(suit);
    decided = 1;
    return true;
}

// The leader holds a singleton without the master opposite dummy's two or more, and every card
// of the suit is in the leader's hand, dummy or the played cards: no lead from it.
bool singletonWouldBlock(Suit suit) {
    return !holdsMasterInSuit(suit) && leaderLength(suit) <= 1 && dummyLengthOf(suit) >= 2 &&
           leaderLength(suit) + playedSlotCount(suit) + dummyLengthOf(suit) == 13;
}

// Of the last two suits the leader holds (a, b), the one to lead low.
Suit twoSuitEndingChoice(Suit a, Suit b) {
    auto n = [](Suit x) { return leaderLength(x); };
    auto firm = [&n](Suit x, Suit y) {
        return n(x) >= dummyLengthOf(x) && leaderCard(x, n(x)) > dummyCard(x, n(x)) &&
               leaderCard(y, 1) < dummyCard(y, 1);
    };
    if (!firm(a, b) && !firm(b, a)) return kNoSuit;
    if (!firm(a, b)) return a;
    return singletonWouldBlock(b) ? a : b;
}

}  // namespace

bool findJackTenNineLongSuit() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (playedCountOf(suit) >= 3 || leaderCard(suit, 1) != kJack ||
            leaderCard(suit, 3) != kNine || leaderLength(suit) < 5) {
            continue;
        }
        if (dummyCard(suit, 1) > kEight || dummyLengthOf(suit) < 3) continue;
        g.chosenSuit = suit;
        g.defencePlanSuit = suit;
        g.defencePlanSeat = g.curSeat;
        g.defencePlanFlag = 0;
        return true;
    }
    return false;
}

bool findUnbidSuitUnderDummyAce() {
    AGlobal& g = sharedGlobal();
    // The suits bid are marked afresh from the recorded calls of both sides, so that a suit
    // named after the marks were last set during the auction does not pass as unbid.
    markSuitsBidBySide();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (dummyCard(suit, 1) != kAce || !isSuitUnbid(suit)) continue;
        const Rank top = leaderCard(suit, 1);
        const bool kingGuarded =
            top == kKing && leaderCard(suit, 2) != kNoCard && dummyLengthOf(suit) >= 3;
        const bool queenThird = top == kQueen && leaderLength(suit) >= 3 && dummyLengthOf(suit) >= 4;
        if (kingGuarded || queenThird) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

bool findWeakTwoMajorKingJackOverQueenTen() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;  // the played-ace test reads the suit under the cursor
    for (Suit suit : {kSpades, kHearts}) {
        g.curSuit = suit;
        if (playedCountOf(suit) >= 4 || highCardPlayedInSuit(kAce)) continue;
        if (leaderCard(suit, 1) != kKing || leaderCard(suit, 2) != kJack ||
            leaderCard(suit, 3) == kNoCard) {
            continue;
        }
        if (dummyCard(suit, 1) != kQueen || dummyCard(suit, 2) != kTen ||
            dummyCard(suit, 3) == kNoCard || !bidWasWeakTwoInSuit(suit)) {
            continue;
        }
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool findSuitSeatSecondCardNextWinner() {
    AGlobal& g = sharedGlobal();
    const Suit entrySuit = g.curSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        const Rank f = leaderCard(suit, 1);
        const Rank second = leaderCard(suit, 2);
        if (!dummyHoldsMaster() || f + 1 != dummyCard(suit, 1)) continue;
        if (second >= playedCard(suit, 1)) continue;
        // Every card between the leader's top card and the played run must be gone.
        for (int k = 1; k <= 12; ++k) {
            if (!highCardPlayedInSuit(f - k)) break;
            if (second + 1 == playedCard(suit, k)) {
                g.chosenSuit = suit;
                return true;
            }
            if (second >= playedCard(suit, k + 1)) break;
        }
    }
    g.curSuit = entrySuit;
    return false;
}

void notrumpDefenceFinalRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit w = g.lastTrickWinner.suit;
    const std::int32_t tricks = completedTrickCount();
    const Suit shortest = dummyShortestSuit();
    const Suit led = g.ledCardSuit;

    // 1. J-10-9 fifth over dummy's low cards: lead the jack.
    if (!decided && findJackTenNineLongSuit()) leadTopOf(g.chosenSuit, decided);

    // 2. Dummy's shortest suit.
    if (!decided && inSuitRange(shortest) && shortest != g.defenceTarget) {
        // Hold back after partner's low lead into dummy's three or four small cards.
        const bool holdBack = tricks == 1 && g.ledCardRank <= kSix && workHandLength(led) <= 2 &&
                              leaderCard(led, 1) <= kTen && dummyCard(led, 1) <= kTen &&
                              (dummyOriginalLengthOf(led) == 3 || dummyOriginalLengthOf(led) == 4);
        if (!holdBack) {
            // Clubs after their king fell: low again while nobody else has a master.
            if (g.callLevel <= '3' && w != shortest && w == kClubs && leaderHolds(kClubs) &&
                g.countedLongestSuit != kClubs && dummyMasterSuitOtherThan(kClubs) == kNoSuit &&
                !holdsMasterInSuit(kClubs) && !partnerSuitMark(kClubs) &&
                playedCard(kClubs, 2) == kKing) {
                leadLowestOf(kClubs, decided);
            }
            // Otherwise play on in dummy's shortest suit unless partner has shown out of it.
            if (!decided) {
                g.curSuit = shortest;
                playOnInCurrentSuit(decided);
            }
        }
    }

    if (!decided) {
        // 3. A short honour holding in an unbid suit: lead its top.
        if (findUnbidSuitShortHonourInWorkHand()) {
            leadTopOf(g.chosenSuit, decided);
            return;
        }

        // 4. Down to one suit with the master over dummy's low cards: cash it.
        const bool lowSuit = dummyLowSuitOtherThan(kNoSuit);
        const Suit low = g.chosenSuit;
        if (lowSuit && low != g.defenceTarget && holdsMasterInSuit(low) &&
            leaderCard(low, 2) > dummyCard(low, 1) && holdsOnlyOneSuit()) {
            leadTopOf(g.chosenSuit, decided);
            return;
        }

        // 5. An honour through dummy's low cards: lead low in it.
        if (lowSuit && low != g.defenceTarget && leaderCard(low, 1) >= kTen) {
            leadLowIn(low, decided);
        }

        // 6. Three notrump against their suit: K-J doubleton over dummy's Q-x on the left.
        const Suit doubleton = dummyFirstDoubletonSuit();
        if (!decided && g.callLevel == '3' && lowSuit && low != g.defenceTarget &&
            low == theirLastBidStrainIndex() && inSuitRange(doubleton) &&
            workHandLength(doubleton) == 2 && dealtCard(doubleton, 1) == kKing &&
            dealtCard(doubleton, 2) == kJack && dummyCard(doubleton, 2) == kQueen &&
            playedCard(doubleton, 1) <= kTen && dummyOriginalLengthOf(doubleton) == 2 &&
            lhoSeatLetter() == g.dummyLetter && wouldSetContractWith(1)) {
            leadLowIn(doubleton, decided);
            return;
        }

        // 7. Low through dummy's weak suit, unless a singleton would block.
        if (!decided && lowSuit && low != g.defenceTarget) {
            g.chosenSuit = low;
            if (!singletonWouldBlock(low)) leadLowIn(low, decided);
        }

        // 8. After the leader's king lead: switch low and leave the suit to partner's plan.
        const Suit target = g.defenceTarget;
        if (!decided && tricks == 1 && dummyLowSuitOtherThan(target)) {
            const Suit other = g.chosenSuit;
            if (playedCountOf(other) == 0 && target == led && target != other && leaderHolds(led) &&
                g.ledCardRank == kKing && leaderMadeOpeningLead() && leadLowIn(other, decided)) {
                g.defencePlanSuit = target;
                g.defencePlanSeat = partnerOf(g.curSeat);
                g.defencePlanFlag = 1;
                g.leadMemo = target;
                g.defenceTarget = kNoSuit;
                return;
            }
        }

        // 9. The leader's second card is next to win once dummy's master has gone.
        if (!decided && findSuitSeatSecondCardNextWinner() && leadCardAt(g.chosenSuit, 2, decided)) {
            return;
        }
    }

    // The rules below run even when a lead is already chosen; one that fires replaces it.
    // 10. Partner's honour lead, dummy void: go on with it while the leader has no master.
    if (firstSuitDummyVoidSeatHolds()) {
        const Suit v = g.curSuit;
        if (v == led && partnerMadeOpeningLead() &&
            (g.ledCardRank == kQueen || g.ledCardRank == kKing) && playedCard(v, 2) >= kQueen &&
            playedCard(v, 3) <= kJack && leaderLength(v) >= 3 && !holdsMasterCard() &&
            leaderLength(v) + playedCountOf(v) <= 11 && card_action::playInCurrent(decided))
            return;
    }

    // 11. K-J-x over dummy's Q-10-x in the major of their weak two: lead low.
    if (findWeakTwoMajorKingJackOverQueenTen() && leadLowInChosenSuit(decided)) return;

    // 12. K-x or Q-x-x under dummy's ace in an unbid suit: lead low and keep at it.
    if (findUnbidSuitUnderDummyAce() && leadLowInChosenSuit(decided)) {
        g.leadMemo = g.chosenSuit;
        return;
    }

    // 13. Dummy's shortest suit as dealt, untouched, with no honour there: lead low.
    const Suit dealtShortest = dummyOriginalShortestSuit();
    if (inSuitRange(dealtShortest) && leaderLength(dealtShortest) >= 1 &&
        leaderLength(dealtShortest) <= 2 && leaderCard(dealtShortest, 1) <= kNine &&
        dummyOriginalLengthOf(dealtShortest) >= 1 && dummyOriginalLengthOf(dealtShortest) <= 2 &&
        playedCountOf(dealtShortest) == 0 && dummyLengthOf(dealtShortest) > 0 &&
        dummyCard(dealtShortest, 2) <= kTen && leadLowestOf(dealtShortest, decided)) {
        return;
    }

    // 14. Partner's low lead, the ace still out, and the left-hand opponent void: lead low
    // from Q-x-x under dummy's K-J.
    if (tricks == 1 && !g.trumpContract && partnerMadeOpeningLead() && g.ledCardRank <= kSix &&
        playedCard(w, 1) <= kKing && leaderCard(w, 1) == kQueen && leaderLength(w) >= 3 &&
        dummyCard(w, 1) == kKing && dummyCard(w, 2) == kJack && lhoSuitMarkIn(w) &&
        leadLowestOf(w, decided)) {
        return;
    }

    // 15. Two suits left: lead low in the one dummy cannot hold.
    std::int32_t a = kNoSuit;
    std::int32_t b = kNoSuit;
    if (longSuitsPattern(a, b) && dummyLengthOf(a) > 0 && dummyLengthOf(b) > 0) {
        const Suit choice = twoSuitEndingChoice(a, b);
        if (choice != kNoSuit && leadLowestOf(choice, decided)) return;
    }

    // Nothing fired: back to the suit of the last trick.
    if (!decided) g.curSuit = w;
}
