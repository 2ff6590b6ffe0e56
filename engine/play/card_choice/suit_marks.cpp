/*
 * Keeps track of which suits are marked for the card choice and searches for suits that suit a
 * discard, a lead or establishment. A SuitMarks entry holds its own suit number when marked and 0
 * when clear, while cardChoiceMemo in the shared state carries one remembered suit between calls.
 * The guarded searches step curSuit through the suits because many helpers read it, then restore
 * it and leave the answer in chosenSuit. The search for a suit to establish with partner differs:
 * on success it leaves curSuit on a second suit. The staged marking routine ties the parts
 * together, either marking the memo suit or placing a low card of another suit at the cursor.
 */
#include "engine/play/card_choice/suit_marks.h"

#include "engine/play/card_choice/card_reads.h"

#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/chooser_predicates.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/notrump/partner_suit_pattern.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/start_of_play_notes.h"
#include "engine/play/support/tentative_plays.h"

namespace {

// The acting hand's cards of a suit, the cards played of it and dummy's.
int placedCount(Suit suit) {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit)) return 0;
    // Played cards are taken to fill the slots from 1 without gaps, so the first empty slot ends
    // the count.
    int played = 0;
    while (played < 13 && playedRank(suit, played + 1) != kNoCard) ++played;
    return g.actingHeldCounts[suit] + played + g.dummyHeldCounts[suit];
}

}  // namespace

// Checks ranges only: a true answer does not say that the hand has a card in that slot.
bool cursorIsCard() {
    const AGlobal& g = sharedGlobal();
    return inSeatRange(g.curSeat) && inSuitRange(g.curSuit) && g.curCardIndex >= 1 &&
           g.curCardIndex <= 13;
}

// At 13 the suit has no card outside the acting hand, dummy and the played cards, for example 4
// held, 6 played and 3 in dummy. A value that is no suit counts as 0 and so answers false.
bool suitCountsAddUp(bool useChosen) {
    const AGlobal& g = sharedGlobal();
    return placedCount(useChosen ? g.chosenSuit : g.curSuit) == 13;
}

void markMemoSuit(SuitMarks& marks) {
    const std::int32_t memo = sharedGlobal().cardChoiceMemo;
    // The range test protects the array index as well: a memo of 0 means no suit and marks
    // nothing.
    if (inSuitRange(memo)) marks[memo] = memo;
}

void clearSuitMarksExceptMemoB(SuitMarks& marks) {
    const AGlobal& g = sharedGlobal();
    const bool defender = isDefenderActing();
    for (Suit suit = 1; suit <= 4; ++suit) {
        // A defender clears all four marks; otherwise the mark of cardChoiceMemoB survives.
        // Callers on the declaring side therefore cannot assume an empty set.
        if (defender || suit != g.cardChoiceMemoB) marks[suit] = 0;
    }
}

std::int32_t sideSuitForLowCard() {
    const AGlobal& g = sharedGlobal();
    // The order puts diamonds before clubs, unlike the numeric loops elsewhere here, and the first
    // match is returned.
    for (Suit suit : {kSpades, kHearts, kDiamonds, kClubs}) {
        if (isTrumpSuit(suit)) continue;
        // The acting hand must be at least two cards longer: 4 against 2 passes, 3 against 2 does
        // not.
        if (g.dummyHeldCounts[suit] + 1 < g.actingHeldCounts[suit]) return suit;
    }
    return kNoSuit;
}

bool partnerSignalEncouragesSuit() {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit) || partnerShowedOutOfCurrentSuit()) return false;
    // From twelve placed cards on, at most one is left elsewhere, and the signal is no longer
    // read.
    if (heldCountOfCurrentSuit() + playedCountOf(suit) + g.dummyHeldCounts[suit] > 11) return false;
    const Seat partner = partnerOf(g.curSeat);
    if (!inSeatRange(partner)) return false;
    const Rank first = g.playNoteTable[partner][suit][1].rank;
    const Rank second = g.playNoteTable[partner][suit][2].rank;
    // Reversed: a low card (the four or lower) or a low-high encourages; no card recorded
    // encourages nothing.
    if (ourConvention("myRevSignF")) {
        return (second != kNoCard && first < second) ||
               (second == kNoCard && first != kNoCard && first <= 3);
    }
    // Normal signals: high-low encourages, such as the seven then the three, and so does a single
    // card of the nine or higher (rank 8 is the nine).
    return (second != kNoCard && second < first) || (second == kNoCard && first >= 8);
}

bool findSuitWithoutMasterAllPlaced() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        g.curSuit = suit;
        // suitCountsAddUp(false) counts curSuit, so curSuit must already be on this suit.
        if (seatLengthIn(suit) == 0 || holdsMasterInSuit(suit) || !suitCountsAddUp(false)) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool findSuitAceJackFourth() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        const Rank fourth = seatRankIn(suit, 4);
        // Ranks run up to 13 for the ace, so this asks for the ace first, the jack third and a
        // fourth card of the nine or lower. The second card must then be the king or queen.
        // A-Q-J-9 fits when partner has two or more and the king is not accounted for.
        if (seatRankIn(suit, 1) != 13 || seatRankIn(suit, 3) != 10 || fourth == kNoCard ||
            fourth > 8 || partnerLengthIn(suit) < 2 || isRankAccountedFor(12)) {
            continue;
        }
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool findSuitDummyHigher(std::int32_t excludedSuit) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    const Suit entry = guard.saved();
    const Suit led = suitLed();
    bool found = false;
    // The loop does not stop at a match, so with several fitting suits the last one stays in
    // chosenSuit.
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == excludedSuit || suit == led || suit == entry) continue;
        g.curSuit = suit;
        if (seatLengthIn(suit) == 0 || g.actingHeldCounts[suit] > g.dummyHeldCounts[suit]) continue;
        const Rank d1 = dummyRankIn(suit, 1);
        const Rank d2 = dummyRankIn(suit, 2);
        // Dummy's second card must beat both of the seat's top cards: K-J in dummy over 10-8 fits,
        // over Q-3 it does not.
        if (seatRankIn(suit, 1) < d1 && seatRankIn(suit, 1) < d2 && seatRankIn(suit, 2) < d1 &&
            seatRankIn(suit, 2) < d2) {
            g.chosenSuit = suit;
            found = true;
        }
    }
    return found;
}

bool findSuitAllPlacedDummyCovers() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    // chosenSuit is an input here too: the suit the caller already has in it is passed over.
    const Suit skip = g.chosenSuit;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit) || suit == skip) continue;
        g.curSuit = suit;
        if (placedCount(suit) != 13) continue;
        // The two hands must split the top places: A-5 with the seat and K-9 in dummy fits, since
        // the ace beats the king but the nine beats the five. Both second cards must exist before
        // they are compared.
        if (!(dummyRankIn(suit, 1) < seatRankIn(suit, 1))) continue;
        if (seatRankIn(suit, 2) == kNoCard || dummyRankIn(suit, 2) == kNoCard) continue;
        if (!(seatRankIn(suit, 2) < dummyRankIn(suit, 2))) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool findSuitSecondHonourPartner() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        if (playedRank(suit, 1) != kNoCard || lengthWithDummy() > 6) continue;
        if (seatLengthIn(suit) < 3 || seatRankIn(suit, 1) < 12 || seatRankIn(suit, 3) > 8) continue;
        if (partnerRankIn(suit, 2) < 12 || partnerRankIn(suit, 3) > 8) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

void setMemoSuitByOutstanding() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        g.curSuit = suit;
        if (!partnerSuitMark(suit) || !holdsMasterCard()) continue;
        const int held = heldCountOfCurrentSuit();
        const int played = playedCountOf(suit);
        // Nothing is out at 13, so there is no outstanding card to judge. With 5 held and 6 played
        // two are out, and the side's honours must all win.
        if (held + played > 12) continue;
        // The cards still out cannot take a trick from the side's honours.
        const int out = 13 - held - played;
        if (out == 1 || (out == 2 && ourSideHonoursAllWin()) ||
            (out == 3 && compareCardWithDummy())) {
            // There is no early exit: a later fitting suit replaces an earlier one, and with no
            // fit the old memo stays.
            g.cardChoiceMemo = suit;
        }
    }
}

void markMemoSuitAndPlayLow(std::int32_t stage, std::int32_t suit, Flag& markOut, SuitMarks& marks,
                            Flag& suitMarked) {
    AGlobal& g = sharedGlobal();
    // 1. The first stage starts from clear marks.
    if (stage == 1) clearSuitMarksExceptMemoB(marks);
    // 2. With no memo suit the current suit becomes it and the suit argument is the other.
    std::int32_t other = g.curSuit;
    // The memo is set only while it is empty, so later stages keep working with the suit fixed
    // first. On that first call the roles change: the current suit is remembered, and the argument
    // becomes the suit to play low from.
    if (g.cardChoiceMemo == 0) {
        g.cardChoiceMemo = g.curSuit;
        other = suit;
    }
    // 3. The memo suit is marked.
    markMemoSuit(marks);
    // 4. Later stages mark the card out; the last stages end here.
    if (stage > 2) {
        markOut = 1;
        // This comes after the memo suit was marked, so the clearing removes that mark too, unless
        // it is the one kept for cardChoiceMemoB.
        if (stage == 4 && g.chosenSuit == 0 && seatLength() == 0) clearSuitMarksExceptMemoB(marks);
        // Stages above 4 leave suitMarked as the caller passed it and do not move the cursor.
        if (stage > 4) return;
    }
    // 5. A suit the seat is longer in than dummy gives the low card instead.
    if (other > 0 && g.cardChoiceMemo > 0 && g.cardChoiceMemo != other &&
        pickLowSuitLongerThanDummy(other)) {
        // The cursor now moves to the low suit, so the memo suit must not be reported as the one
        // to play.
        suitMarked = 0;
        g.curSuit = g.chosenSuit;
        const Suit led = suitLed();
        // Under reversed signals an early notrump switch leads the top of a weak suit.
        if (completedTrickCount() < 6 && ourConvention("myRevSignF") && g.curCardIndex > 0 &&
            !g.trumpContract && led != kNoSuit && led != g.curSuit &&
            playedRank(g.curSuit, 1) == kNoCard && seatRank(1) <= 10) {
            // chosenSuit and the cursor are set on the new suit before the lead is recorded. Slot
            // 1 is the seat's top card, here the jack or lower in a suit not yet played.
            g.chosenSuit = g.curSuit;
            g.curCardIndex = 1;
            markSuitLedBySeat();
        } else {
            chooseLowestCardOfSuit();
        }
        return;
    }
    // 6. The suit stays marked for the final step.
    suitMarked = 1;
}

// Looks for a suit i to establish and a second suit k in which the side already has its tricks. On
// success chosenSuit is i and curSuit is k; only failure restores curSuit, so a caller that needs
// its old suit must save it.
bool findSuitToEstablishWithPartner() {
    AGlobal& g = sharedGlobal();
    if (g.trumpContract && seatLengthIn(g.trumpSuit) > 0) return false;
    const Suit entry = g.curSuit;
    bool patternAsked = false;
    for (Suit i = 1; i <= 4; ++i) {
        if (isTrumpSuit(i)) continue;
        g.curSuit = i;
        // Suit i needs five or more cards with dummy, no master sequence and no ready winners, and
        // partner may be at most two cards longer than the seat.
        if (lengthWithDummy() <= 4 || ourSideHasMasterSequence() || ourSideHonoursAllWin() ||
            ourSideWinnersAfterPlay() || seatLengthIn(i) + 2 < partnerLengthIn(i)) {
            continue;
        }
        g.chosenSuit = i;
        for (Suit k = 1; k <= 4; ++k) {
            if (isTrumpSuit(k) || k == i) continue;
            g.curSuit = k;
            if (!ourSideHasMasterSequence() ||
                !(ourSideHonoursAllWin() || ourSideWinnersAfterPlay())) {
                continue;
            }
            if (!patternAsked) {
                patternAsked = true;
                std::int32_t a = 0;
                std::int32_t b = 0;
                const bool pair = longSuitsPattern(a, b) &&
                                  ((a == i && b == k) || (a == k && b == i)) &&
                                  partnerLengthIn(k) > 0;
                if (!pair) continue;
            }
            g.chosenSuit = i;
            g.curSuit = k;
            const bool safe = !isRankAccountedForIn(i, kAce) && !opponentsWouldSetWith(1, false) &&
                              seatRankIn(i, 1) >= kQueen && partnerRankIn(i, 1) >= kQueen;
            // The flag stays untouched only if the ace of i is not accounted for, the opponents
            // would not set the contract with one more trick, and each hand is headed by the queen
            // or higher, as with king opposite queen.
            if (!safe) g.playRuleFlagA = 1;
            return true;
        }
    }
    g.curSuit = entry;
    return false;
}

bool findSuitToLeadTowardsPartner() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    const Suit entry = keep.saved();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit) || suit == entry) continue;
        g.curSuit = suit;
        if (seatLength() == 0 || partnerLength() < 3) continue;
        // The two cases mirror each other: the seat holds the master and its top card is compared
        // with partner's, or the side holds the top cards and the comparison runs from partner's
        // card to the seat's.
        const bool masterLevel = holdsMasterInSuit(suit) && !ourSideHonoursAllWin() &&
                                 isEquivalentUp(seatRank(1), partnerRank(1));
        const bool topsLevel = ourSideHoldsTopCards(false) && !ourSideWinnersAfterPlay() &&
                               isEquivalentUp(partnerRank(1), seatRank(1));
        if (masterLevel || topsLevel) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

bool partnerDoubletonNoCash(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    if (suit != g.chosenSuit || partnerLengthIn(suit) != 2) return false;
    if (!ourSideHoldsTopCards(true)) return false;
    if (g.trumpContract && topTrumpBeatsOpponents(true)) return false;
    // The search for a suit to cash or establish runs last, and a hit there turns the answer to
    // false.
    return !findSuitToCashOrEstablish(true);
}

bool dummyPatternSuitTest() {
    AGlobal& g = sharedGlobal();
    const Suit savedSuit = g.curSuit;
    const std::int32_t savedChosen = g.chosenSuit;
    // Every return passes through this lambda, so the test leaves curSuit and chosenSuit as they
    // were, whatever the helpers did to them.
    const auto answer = [&](bool value) {
        g.curSuit = savedSuit;
        g.chosenSuit = savedChosen;
        return value;
    };
    if (g.trumpContract || g.curSeat != dummySeat() || g.curSuit == g.chosenSuit)
        return answer(false);
    if (seatLengthIn(g.curSuit) == 0 || seatLengthIn(g.chosenSuit) == 0) return answer(false);
    if (heldCountOfCurrentSuit() == g.dummyHeldCounts[g.chosenSuit]) return answer(false);
    std::int32_t first = 0;
    std::int32_t second = 0;
    if (!partnerHeldSuitsPattern(first, second)) return answer(false);
    // The two suits are known to differ, so if each is one of the pattern's pair, together they
    // are exactly that pair.
    if (savedSuit != first && savedSuit != second) return answer(false);
    if (savedChosen != first && savedChosen != second) return answer(false);
    if (!planSuitFromFlags(0)) return answer(false);
    // The plan helper may have moved either suit, so both are reset before the last picker runs.
    g.curSuit = savedSuit;
    g.chosenSuit = savedChosen;
    if (seatLengthIn(savedSuit) >= 2 && seatLengthIn(savedChosen) > 0)
        return answer(pickVoidableSideSuit());
    return answer(false);
}
