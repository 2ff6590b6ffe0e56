#include "engine/play/card_choice/signal_choice.h"

#include "engine/play/card_choice/card_reads.h"

#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/card_choice/suit_marks.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/signal_cards.h"
#include "engine/play/support/top_honour_pickers.h"

namespace {

bool reversedSignals() {
    return ourConvention("myRevSignF");
}

bool cardLed() {
    return sharedGlobal().trickPosition > 1;
}

// The seat cannot follow to the current suit.
bool voidInCurrentSuit() {
    return seatLength() == 0;
}

// Partner's signal cards in a suit.
Rank partnerSignal(Suit suit, int slot) {
    const AGlobal& g = sharedGlobal();
    const Seat partner = partnerOf(g.curSeat);
    if (!inSeatRange(partner) || !inSuitRange(suit)) return kNoCard;
    return g.playNoteTable[partner][suit][slot].rank;
}

// Partner played high-low in the suit (normal signals).
bool partnerHighLow(Suit suit) {
    const Rank first = partnerSignal(suit, 1);
    return !reversedSignals() && first >= 5 && first <= 10 && partnerSignal(suit, 2) < first;
}

// Partner played low first in the suit (reversed signals); no card shown counts as low.
bool partnerLowFirst(Suit suit) {
    return reversedSignals() && partnerSignal(suit, 1) <= 4;
}

// The suit wanted by an attitude discard, by the three tests in order. For the reversed
// discard a singleton ace does not count, and a suit with a high second card needs its third
// card the nine or lower with length for the level, or five cards with the third card the six
// or lower; otherwise a singleton ace counts, and the high-second suit needs length for the
// level with the third card the nine or lower, or five cards with the ten or higher third.
bool findAttitudeSuit(bool reversedDiscard) {
    const AGlobal& g = sharedGlobal();
    if (pickSuitHeadedByAce()) {
        const Rank second = seatRankIn(g.chosenSuit, 2);
        const bool secondLow = second != kNoCard ? second <= kJack : !reversedDiscard;
        if (secondLow) return true;
    }
    if (pickSuitHeadedByGuardedKing()) return true;
    if (findSuitWithSecondHonour()) {
        const Rank third = seatRankIn(g.chosenSuit, 3);
        const bool fiveCards = seatLengthIn(g.chosenSuit) >= 5;
        if (reversedDiscard) {
            return third <= 8 && (holdsLengthForContractLevel() || (third <= 5 && fiveCards));
        }
        if (third <= 8) return holdsLengthForContractLevel();
        return fiveCards;
    }
    return false;
}

// Dummy's cards make a signal in the suit pointless: dummy covers the seat's second card and is
// at least as long.
bool dummyCoversSuit(Suit suit) {
    const AGlobal& g = sharedGlobal();
    return dummyRankIn(suit, 1) < seatRankIn(suit, 2) &&
           g.dummyHeldCounts[suit] >= seatLengthIn(suit);
}

// The seat's highest card from the six to the jack in the suit: its slot, 0 none.
int highestSignalSlot(Suit suit) {
    for (int slot = 1; slot <= 12; ++slot) {
        const Rank rank = seatRankIn(suit, slot);
        if (rank >= 5 && rank <= kJack) return slot;
    }
    return 0;
}

}  // namespace

void chooseSuitPreferenceSignal(Flag& decided, Flag& played) {
    AGlobal& g = sharedGlobal();
    const bool basic = g.levelBasic != 0;
    const bool settled = !g.trumpContract || trumpsAccountedFor();

    // 1. Suits the seat has led; with two suits left and dummy holding both, no signal.
    SuitMarks ledMarks{};
    clearSuitMarksExceptMemoB(ledMarks);
    suitsLedBySeat(ledMarks[1], ledMarks[2], ledMarks[4], ledMarks[3]);
    std::int32_t first = 0;
    std::int32_t second = 0;
    if (longSuitsPattern(first, second) && g.dummyHeldCounts[first] > 0 &&
        g.dummyHeldCounts[second] > 0) {
        return;
    }

    // 2. A suit of seven or more is discarded from: its top card from a queen-third holding.
    if (longestSuitLength() > 6 && seatLengthIn(longestSuit()) > 0) {
        g.curSuit = longestSuit();
        g.curCardIndex = seatRank(3) == kQueen ? 1 : seatLength();
        played = 1;
        return;
    }

    // 3. Suit preference for partner's ruff of dummy's void suit.
    const Suit dummyVoid = dummyFirstVoidSuit();
    if (!basic && settled && voidInCurrentSuit() && inSuitRange(dummyVoid) &&
        dummyVoid != g.curSuit && cashingDummyVoidSuitSetsContract() &&
        choosePreferredSuitForRuff()) {
        g.curSuit = g.chosenSuit;
        chooseLowestCardOfSuit();
        decided = 1;
        played = 1;
        return;
    }

    // 4. Dummy's void is the suit led: a low card from a short suit under dummy's king.
    if (voidInCurrentSuit() && settled && g.curSuit == dummyVoid && pickShortSuitBelowDummyKing()) {
        const Suit found = g.chosenSuit;
        g.curSuit = found;
        chooseLowestCardOfSuit();
        decided = 1;
        if (findSuitWithMasterForPlay(found) == g.ledCardSuit && g.dummyHeldCounts[found] == 0) {
            g.suitPreferenceMemo[1] = found;
            g.suitPreferenceMemo[2] = g.curSeat;
        }
        played = 1;
        return;
    }

    // 5. Notrump: a long low suit dummy is short in.
    if (!g.trumpContract && voidInCurrentSuit() && pickLongLowSuitDummyShort()) {
        decided = 1;
        played = 1;
        return;
    }

    // 6. Reversed signals: the lowest card of the suit wanted.
    if (!basic && reversedSignals() && !recordedSuitFourthHigh() && cardLed() &&
        voidInCurrentSuit() && findAttitudeSuit(true)) {
        const Suit wanted = g.chosenSuit;
        // Not again in a suit already shown, nor after a recorded value that names no suit.
        const std::int32_t recorded = seatRecordedSuit();
        const bool alreadyShown = recorded == wanted || recorded < 0 || recorded > 4;
        if (!dummyCoversSuit(wanted) && !alreadyShown && chooseLowestCardOfChosenSuit()) {
            g.curCardIndex = g.chosenCardIndex;
            g.signalSuit = wanted;
            recordSeatSuit();
            decided = 1;
            played = 1;
            return;
        }
    }

    // 7. Normal signals: an encouraging card of the suit wanted.
    if (!basic && !reversedSignals() && cardLed() && voidInCurrentSuit() &&
        findAttitudeSuit(false) && !dummyCoversSuit(g.chosenSuit)) {
        const Suit wanted = g.chosenSuit;
        if (!g.trumpContract) {
            if (recordedSuitFourthHigh()) return;
            if (g.callLevel < '3' && kingToNineWithMaster() && chooseLowestCardOfChosenSuit()) {
                g.curCardIndex = g.chosenCardIndex;
                decided = 1;
            }
        }
        g.curSuit = wanted;
        bool toFourthHand = false;
        if (!g.trumpContract && seatRank(1) == kAce && seatRank(2) >= kJack && seatLength() >= 4 &&
            !dummyHoldsMaster() && signalQueenOverPlayedJack()) {
            decided = 1;
            toFourthHand = true;
        } else if (completedTrickCount() >= 1) {
            SuitMarks marks = ledMarks;
            if (suitMarkedOrRestore(g.curSuit, wanted, marks)) {
                if (decided == 0) {
                    g.curSuit = completedTrickCount() > 0 ? g.lastTrickWinner.suit : g.curSuit;
                    return;
                }
                toFourthHand = true;
            }
        }
        if (!toFourthHand) {
            chooseSignalCard(decided);
            if (!g.trumpContract && playedRank(wanted, 1) == kNoCard) {
                g.signalSuit = wanted;
                recordSeatSuit();
            }
            if (decided == 0) {
                g.curSuit = g.lastTrickWinner.suit;
                return;
            }
        }
        // Fourth hand keeps a card above dummy's second card.
        if (g.trickPosition == 4 && seatRank(2) > dummyRankIn(g.curSuit, 2) &&
            seatRank(g.curCardIndex) <= seatRank(2) && seatRank(3) != kNoCard) {
            g.curCardIndex = 3;
        }
        played = 1;
        return;
    }

    // 8. Notrump with reversed signals: only the queen over a played jack.
    if (!g.trumpContract) {
        if (!basic && reversedSignals() && cardLed() && voidInCurrentSuit() &&
            findAttitudeSuit(false) && !dummyCoversSuit(g.chosenSuit)) {
            const Suit wanted = g.chosenSuit;
            if (seatRankIn(wanted, 1) == kAce && seatRankIn(wanted, 2) >= kJack &&
                seatLengthIn(wanted) >= 4) {
                // The queen over the jack leaves its suit at the cursor when it is chosen.
                const Suit entry = g.curSuit;
                g.curSuit = wanted;
                if (!dummyHoldsMaster() && signalQueenOverPlayedJack()) {
                    decided = 1;
                    return;
                }
                g.curSuit = entry;
            }
        }
        return;
    }

    // 9. Trump contracts with reversed signals: a high card of the suit wanted.
    if (!reversedSignals() || !cardLed() || !voidInCurrentSuit()) return;
    bool qualified = false;
    if (pickSuitHeadedByAce()) {
        const Rank second = seatRankIn(g.chosenSuit, 2);
        qualified = second == kNoCard || second <= kJack;
    }
    if (!qualified && findSuitWithSecondHonour()) {
        const Rank third = seatRankIn(g.chosenSuit, 3);
        qualified = third <= 8 ? holdsLengthForContractLevel() : seatLengthIn(g.chosenSuit) >= 5;
    }
    if (qualified && chosenSuitNotDeuceFirst()) {
        const Suit wanted = g.chosenSuit;
        const int slot = highestSignalSlot(wanted);
        if (slot != 0) {
            g.curSuit = wanted;
            g.curCardIndex = slot;
            g.signalSuit = wanted;
            recordSeatSuit();
            decided = 1;
            if (g.trickPosition == 4 && seatRank(2) > dummyRankIn(wanted, 2) &&
                seatRank(slot) <= seatRank(2) && seatRank(3) != kNoCard) {
                g.curCardIndex = 3;
                if (seatRank(3) <= 5) {  // the six or lower
                    g.signalSuit = 0;
                    g.seatSignalSuit.fill(0);
                }
            }
            return;
        }
    }
    if (pickSuitHeadedByGuardedKing() && dummyRankIn(g.chosenSuit, 1) != kAce &&
        chosenSuitNotDeuceFirst()) {
        const Suit wanted = g.chosenSuit;
        const int slot = highestSignalSlot(wanted);
        if (slot == 0) return;
        g.curSuit = wanted;
        g.curCardIndex = slot;
        g.signalSuit = wanted;
        recordSeatSuit();
        decided = 1;
    }
}

bool choosePreferredSuitForRuff() {
    AGlobal& g = sharedGlobal();
    const Suit dummyVoid = dummyFirstVoidSuit();
    if (!inSuitRange(dummyVoid)) return false;
    struct Pattern {
        Suit z, x, y;
    };
    // For each void of dummy's (spades, hearts, clubs, diamonds), the seat's void z and the
    // suits x, y in which it holds as many as dummy.
    static constexpr Pattern kPatterns[5][3] = {
        {},
        {{kClubs, kHearts, kDiamonds}, {kDiamonds, kHearts, kClubs}, {kHearts, kClubs, kDiamonds}},
        {{kClubs, kSpades, kDiamonds}, {kDiamonds, kSpades, kClubs}, {kSpades, kClubs, kDiamonds}},
        {{kHearts, kSpades, kDiamonds},
         {kDiamonds, kSpades, kHearts},
         {kSpades, kHearts, kDiamonds}},
        {{kHearts, kSpades, kClubs}, {kClubs, kSpades, kHearts}, {kSpades, kHearts, kClubs}},
    };
    for (const Pattern& p : kPatterns[dummyVoid]) {
        if (g.actingHeldCounts[p.z] != 0) continue;
        if (g.actingHeldCounts[p.x] != g.dummyHeldCounts[p.x] ||
            g.actingHeldCounts[p.y] != g.dummyHeldCounts[p.y]) {
            continue;
        }
        if (seatRankIn(kHearts, 1) >= kQueen && seatRankIn(kDiamonds, 1) >= kQueen) {
            // Partner's signals decide between two strong suits.
            if (partnerHighLow(p.x)) {
                g.chosenSuit = p.x;
            } else if (partnerHighLow(p.y)) {
                g.chosenSuit = p.y;
            } else if (partnerLowFirst(p.x)) {
                g.chosenSuit = p.x;
            } else if (partnerLowFirst(p.y)) {
                g.chosenSuit = p.y;
            } else if (seatLengthIn(g.chosenSuit) == 0) {
                // Nothing read: at least a suit the seat holds.
                if (seatLengthIn(p.x) == 0 && seatLengthIn(p.y) == 0) return false;
                g.chosenSuit = seatLengthIn(p.x) > 0 ? p.x : p.y;
            }
        } else {
            g.chosenSuit = seatRankIn(p.x, 1) >= kQueen ? p.y : p.x;
        }
        // Its lowest card is the signal, so it must be a suit the seat holds.
        if (seatLengthIn(g.chosenSuit) == 0) return false;
        g.suitPreferenceMemo[1] = g.chosenSuit;
        g.suitPreferenceMemo[2] = g.curSeat;
        return true;
    }
    return false;
}
