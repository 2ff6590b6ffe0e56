/*
 * Judges whether suits will run by adding the cards the acting hand holds, those already played
 * and those in dummy, and comparing the total with thirteen. The helpers read their suit from the
 * shared curSuit, so each test puts the cursor on a suit first, and most of the searches restore
 * it through CurSuitGuard while chosenSuit carries the result. Counting dummy's tricks goes
 * further: cards are played tentatively, which changes the played cards the next step reads, and
 * the stack is undone before the contract is asked about.
 */
#include "engine/play/notrump/running_suits.h"

#include "engine/core/card_ranks.h"
#include "engine/core/deal.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/tentative_plays.h"

namespace {

// The acting hand's count of curSuit plus the cards of it played.
std::int32_t heldAndPlayed() {
    return heldCountOfCurrentSuit() + playedCountInSuit(false);
}

// The lowest card of the run of played cards from the ace, followed for at most maxSteps
// steps; the highest played card when the ace has not been played.
Rank bottomOfPlayedRun(Suit suit, int maxSteps) {
    Rank bottom = playedRank(suit, 1);
    if (bottom != kAce) return bottom;
    // With A-K-Q played and maxSteps 1 the walk ends on the king, although the queen continues the
    // run; with maxSteps 0 it stays on the ace.
    for (int slot = 2; slot <= 13 && slot - 1 <= maxSteps; ++slot) {
        const Rank next = playedRank(suit, slot);
        if (next == kNoCard || next != bottom - 1) break;
        bottom = next;
    }
    return bottom;
}

// Runs the finder over the four suits with curSuit on each, stopping at the first match;
// curSuit is put back.
template <class Test>
bool findFirstSuit(Test test) {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard guard;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (test(suit)) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

}  // namespace

bool holdsHighMasterOppositeDummyLength() {
    AGlobal& g = sharedGlobal();
    const Suit entrySuit = g.curSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        // A master can be a low card once the higher ones have gone, so the queen is a separate
        // floor. The suit on the cursor at entry is skipped, which callers use to name the suit to
        // leave out.
        if (suit != entrySuit && holdsMasterCard() && seatRank(1) >= kQueen &&
            dummyHeldCountOfSuit(suit) >= 2) {
            return true;
        }
    }
    return false;
}

bool dummyHasWinnerOutside(std::int32_t excludedSuit) {
    if (dummyMasterSuitOtherThan(excludedSuit) != kNoSuit) return true;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == excludedSuit) continue;
        const Rank dummyTop = dummyRankIn(suit, 1);
        // The span checked runs from the highest played card down to the one just above dummy's
        // top: with dummy's jack it ends at the queen.
        if (dummyTop > seatRankIn(suit, 1) &&
            isEquivalentDown(playedRank(suit, 1), dummyTop + 1, suit)) {
            return true;
        }
    }
    return false;
}

bool longSuitClearedNoOtherEntry() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard guard;
    g.curSuit = g.countedLongestSuit;
    if (!inSuitRange(g.curSuit)) return false;
    // Four cards in the acting hand, five played and four in dummy make 13, so neither of the
    // other two hands has one left.
    return heldAndPlayed() + dummyHeldCount(true) == 13 &&
           dummyMasterSuitOtherThan(g.curSuit) == kNoSuit;
}

bool ledSuitOutstandingWouldSet() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard guard;
    g.curSuit = g.ledCardSuit;
    if (!inSuitRange(g.curSuit)) return false;
    // With six played, three in dummy and two in the acting hand, 13 - 6 - 3 - 2 puts two cards to
    // the question.
    return wouldSetContractWith(13 - playedCountInSuit(false) - dummyHeldCount(true) -
                                heldCountOfCurrentSuit());
}

bool lastWinnerSuitRunWouldSet() {
    AGlobal& g = sharedGlobal();
    g.curSuit = g.lastTrickWinner.suit;
    if (!inSuitRange(g.curSuit)) return false;
    const std::int32_t held = heldCountOfCurrentSuit();
    const std::int32_t total = heldAndPlayed();
    // Eleven accounted for leaves two cards out, so the master is not enough and the simulated
    // play must pass as well; from twelve on, at most one is out and the master suffices.
    if (total == 11 && holdsMasterCard() && simulateTopCardPlay()) {
        return wouldSetContractWith(held);
    }
    if (total >= 12 && holdsMasterCard()) return wouldSetContractWith(held);
    return false;
}

bool findSuitHoldingAllRemaining() {
    // The length test keeps out a suit whose thirteen cards have all been played, which would also
    // total 13.
    return findFirstSuit([](Suit) { return seatLength() > 0 && heldAndPlayed() == 13; });
}

bool findRunningSuitDummyVoid() {
    AGlobal& g = sharedGlobal();
    Suit found = kNoSuit;
    {
        const CurSuitGuard guard;
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            g.curSuit = suit;
            if (seatLength() == 0 || dummyHeldCount(true) > 0) continue;
            const std::int32_t total = heldAndPlayed();
            if (total == 13 ||
                (total == 12 && (!partnerShowedOutOfCurrentSuit() || holdsMasterCard()))) {
                // There is no break, so a later suit replaces an earlier match, unlike
                // findFirstSuit.
                found = suit;
            }
        }
    }
    if (found == kNoSuit) return false;
    g.chosenSuit = found;
    return true;
}

bool findRunningMasterSuitAfterFourPlayed() {
    return findFirstSuit([](Suit suit) {
        return playedCountInSuit(false) >= 4 && holdsMasterCard() && simulateTopCardPlay() &&
               dummyHeldCount(true) <= 1 && dummyMasterSuitOtherThan(suit) == kNoSuit;
    });
}

bool findNearlyExhaustedSecondBestSuit() {
    AGlobal& g = sharedGlobal();
    Suit found = kNoSuit;
    {
        const CurSuitGuard guard;
        for (Suit suit = kSpades; suit <= kDiamonds && found == kNoSuit; ++suit) {
            g.curSuit = suit;
            if (seatLength() < 2 || !topCardWinsByPlayedCount()) continue;
            const std::int32_t total = heldAndPlayed();
            // At 12 or 13 at most one card is out. At exactly 11 two are, and dummy must have none
            // of the suit.
            if (total > 11 || (total > 10 && dummyHeldCount(true) == 0)) found = suit;
        }
        if (found == kNoSuit) return false;
        // holdsHighMasterOppositeDummyLength skips the suit on the cursor, so curSuit has to be on
        // found before the call. The call moves curSuit, and the guard restores it. When it fails,
        // no later suit is tried.
        g.curSuit = found;
        if (!holdsHighMasterOppositeDummyLength()) return false;
    }
    g.chosenSuit = found;
    return true;
}

bool longestSuitSecondBestTop() {
    AGlobal& g = sharedGlobal();
    const Suit suit = strictlyLongestSuitOfCurrentHand();
    if (!inSuitRange(suit)) return false;
    const CurSuitGuard guard;
    g.curSuit = suit;
    if (seatRank(1) < kTen || holdsMasterCard() || !topCardWinsByPlayedCount()) return false;
    g.chosenSuit = suit;
    return true;
}

bool recordedSuitIsMaster() {
    AGlobal& g = sharedGlobal();
    const Suit suit = seatRecordedSuit();
    if (!inSuitRange(suit)) return false;
    const CurSuitGuard guard;
    g.curSuit = suit;
    if (!holdsMasterCard()) return false;
    g.chosenSuit = suit;
    return true;
}

// Holding A-K with nothing played, the ace is stacked, the run ends on the ace, and the king is
// one below it: true. With A-Q the answer is false, but the ace stays on the stack all the same.
bool tentativePlayTopCard() {
    const AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Suit suit = g.curSuit;
    // A void suit answers false here without a play, which also ends the counting loop in
    // dummyRunningTricksMakeContract.
    if (!inSeatRange(seat) || !inSuitRange(suit) || heldRank(seat, suit, 1) == kNoCard) {
        return false;
    }
    // 1. The second card, noted before the play.
    const Rank next = heldRank(seat, suit, 2);
    // 2. to 4. The top card is played tentatively: stacked, among the played cards, out of the
    // hand.
    moveTopCardToTentativePlays();
    // 5. The second card follows the run of played cards.
    return next + 1 == bottomOfPlayedRun(suit, next - 1);
}

bool dummyRunningTricksMakeContract() {
    AGlobal& g = sharedGlobal();
    // 1. Counted from dummy's seat.
    const Seat savedSeat = g.curSeat;
    const Suit savedSuit = g.curSuit;
    const Seat savedBidder = g.bidderSeat;
    g.curSeat = dummySeat();
    g.bidderSeat = g.curSeat;

    // 2. At most the tricks left.
    const std::int32_t cap = 13 - completedTrickCount();
    std::int32_t tricks = 0;
    // 3. Each suit: the master, then the cards that run after it.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        // Take A-K-Q and a small card in dummy, nothing played: the master counts 1, playing the
        // ace brings up the king for 2, playing the king brings up the queen for 3, and playing
        // the queen ends the run.
        if (holdsMasterCard()) ++tricks;
        while (tricks < cap && tentativePlayTopCard()) ++tricks;
    }
    // 4. Every tentative play is undone.
    undoTentativePlays();
    // 5. The count against the contract, for dummy's side.
    const bool makes = wouldMakeContractWith(tricks);

    // The seats go back only now, because the contract question above has to be asked with dummy
    // as bidderSeat.
    g.curSeat = savedSeat;
    g.curSuit = savedSuit;
    g.bidderSeat = savedBidder;
    return makes;
}
