#include "engine/play/support/plan_memos.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/east_west/trick_records.h"
#include "engine/play/east_west_defence/plan_memo_seats.h"
#include "engine/play/east_west_defence/trick_state.h"
#include "engine/play/east_west_defence/trick_tests.h"
#include "engine/play/east_west_defence/winning_side.h"
#include "engine/play/support/combined_lengths.h"

namespace {

std::int32_t playedCount(Suit suit) {
    if (!inSuitRange(suit)) return 0;
    std::int32_t count = 0;
    for (int slot = 1; slot <= 13; ++slot) {
        if (sharedGlobal().suitCardsOut[suit][slot].rank != 0) ++count;
    }
    return count;
}

// The finished trick as the memos read it.
struct FinishedTrick {
    Suit led;         // L
    Rank w;           // the winning card
    Suit s;           // its suit
    Seat ws;          // its seat
    Seat wp;          // the winner's partner
    Seat leader;      // the seat that led
    Seat fourth;      // the seat of the fourth card
    Suit fourthSuit;  // the suit of the fourth card
    bool def;         // a defender was acting when the trick ended
};

// The winner's side holds honours in the suit led that make the winning card a running one.
bool winnerSideHonourPattern() {
    return winnerSideKingSecondPattern() || winnerSideHonourOverlap() ||
           winnerSideQueenJackPattern();
}

// The winner's side cannot be overtaken in the suit: declarer's side holds every card above
// the winner, or a defender's run from the ace reaches it.
bool winnerNeedsNoMemo(const FinishedTrick& t) {
    return (!t.def && ourSideHoldsAllAboveWinner()) || (t.def && aceRunReachesWinner());
}

// The winner's own side won the fourth card and holds the master: nothing is left to plan.
bool fourthHandWonWithMaster(const FinishedTrick& t) {
    const AGlobal& g = sharedGlobal();
    return t.ws == g.curSeat && t.ws == t.fourth && declaringSideWinningTrick() &&
           winningCardIsMaster();
}

// Step 1: the winner's memo from the lead. Answers nothing; each early return goes on to
// the fourth-hand memo.
void noteWinnerFromLead(const FinishedTrick& t) {
    const AGlobal& g = sharedGlobal();
    // The memo's own side is winning again and both memos differ: keep them.
    if (partnerOfPlanMemoBSeat() != 0 && !trickWonAgainstMemoSide() &&
        (g.planMemoA.seat != g.planMemoB.seat || g.planMemoA.suit != g.planMemoB.suit)) {
        return;
    }
    // A ruff or a discard winning: nothing to note about the suit led.
    if (t.s != t.led) return;
    // The winner holds nothing higher (or is declarer) and did not lead, with no ace behind
    // the winning queen.
    if ((heldRank(t.ws, t.led, 1) <= t.w || t.ws == g.bidderSeat) && !queenWinningAceBehind() &&
        t.ws != t.leader) {
        return;
    }
    if (winnerNeedsNoMemo(t)) return;
    // The suit is run out, or the winner holds the next card, or South let the trick go.
    if (suitLedAllAccounted() || heldRank(t.ws, t.led, 1) == t.w + 1 ||
        (t.ws != kSouth && t.fourth == kSouth && t.s != t.fourthSuit)) {
        if (declaringSideWinningTrick() && winningCardIsMaster() &&
            heldRank(t.wp, t.led, 1) == kAce && heldRank(t.wp, t.led, 2) == kAce - 2) {
            recordTrickWinnerSuit(true);
        }
        return;
    }
    // Declarer's side winning without the top card placed: note it when the winner's side
    // holds the master or touching top cards (a winning nine needs the ten beside it).
    if (declaringSideWinningTrick() && !winningCardIsMaster() &&
        (t.w != kNine || heldRank(t.wp, t.led, 3) < kTen || heldRank(t.ws, t.led, 2) < kTen) &&
        (trickWinnerSideHoldsMaster() || winnerKingSecondCovers())) {
        recordTrickWinnerSuit(false);
        return;
    }
    // Declarer's side winning with an honour pattern behind the winner.
    if (declaringSideWinningTrick() && winnerSideHonourPattern()) {
        recordTrickWinnerSuit(true);
        return;
    }
    if (!declaringSideWinningTrick() || heldRank(t.wp, t.led, 1) <= t.w) return;
    // The partner's two top cards frame the winning card.
    const Rank p1 = heldRank(t.wp, t.led, 1);
    const Rank p2 = heldRank(t.wp, t.led, 2);
    const Rank top = heldRank(t.ws, t.led, 1);
    const bool framed = (p2 - 1 == t.w && p1 - 2 == p2) || (p2 + 1 == t.w && p1 - 3 == p2);
    if (!framed) return;
    if (t.ws != t.wp && p1 - 1 == top && p1 - 2 == p2 && t.w + 1 == p2) return;
    recordTrickWinnerSuit(false);
}

// Step 2: the declaring side's fourth-hand winner.
void noteFourthHandWinner(const FinishedTrick& t) {
    const AGlobal& g = sharedGlobal();
    if (t.def || t.ws != t.fourth) return;
    if (winningCardIsMaster() && !winnerSideHonourPattern()) return;
    const Suit suit = g.curSuit;
    // The partner holds a higher card than the seat that played last.
    if (winningCardIsMaster() && heldRank(t.wp, suit, 1) > heldRank(g.curSeat, suit, 1)) {
        recordTrickWinnerSuit(false);
        return;
    }
    // A winner below the ace that only beat the cards played so far.
    if (!winningCardIsMaster() && suit == t.led && highestPlayed(suit) < t.w && t.w < kAce) return;
    if (fourthHandWonWithMaster(t)) return;
    recordTrickWinnerSuit(true);
}

// Step 3: declarer's side won with a high card while a higher one is still out.
void noteHighWinnerWithCardOut(const FinishedTrick& t) {
    const AGlobal& g = sharedGlobal();
    if (t.s != t.led || t.w < kTen || !declaringSideWinningTrick()) return;
    if (t.w >= heldRank(t.wp, t.s, 1) && t.w >= heldRank(t.ws, t.s, 1)) return;
    if (!higherCardOutstandingThanWinner()) return;
    if (!g.trumpContract && playedCount(t.s) < 5 && lengthWithDummyOf(t.s) <= 5) return;
    if (fourthHandWonWithMaster(t)) return;
    recordTrickWinnerSuit(false);
}

// Step 4: a second memo for the winner's side when the first memo names another suit.
void noteSecondMemo(const FinishedTrick& t) {
    AGlobal& g = sharedGlobal();
    const bool secondSuitCandidate = g.planMemoB.suit != 0 && declaringSideWinningTrick() &&
                                     g.planMemoB.suit != t.led && t.s == t.led &&
                                     t.ws != g.bidderSeat;
    // The memo's partner won below its own top card: the partner is to run the suit.
    if (secondSuitCandidate && partnerOfPlanMemoBSeat() == t.ws && g.planMemoA.suit == 0 &&
        t.w < heldRank(t.ws, t.led, 1) && !winnerNeedsNoMemo(t) && winnerSideHonourPattern()) {
        g.planMemoA = {t.wp, t.s, 1};
    }
    // Otherwise the winner itself, when its side does not hold every card above.
    if (secondSuitCandidate && g.planMemoA.suit == 0 && !ourSideHoldsAllAboveWinner() &&
        winnerSideHonourPattern()) {
        g.planMemoA = {t.ws, t.s, 0};
    }
}

// Step 5: in notrump (or while the trick-end rules are on), the ace-jack pattern over a
// winning eight in the suit the play rules noted.
void noteNotrumpAceJack(const FinishedTrick& t) {
    AGlobal& g = sharedGlobal();
    if (g.trumpContract && !g.trickEndSkipFlag) return;
    if (g.planMemoB.suit != 0 && partnerOfPlanMemoBSeat() != t.ws && declaringSideWinningTrick() &&
        g.planMemoB.suit != t.s && g.playMemoI == t.s && g.planMemoA.suit == 0 && t.s == t.led &&
        t.w < heldRank(t.ws, t.led, 1) && t.ws != g.bidderSeat && winnerSideAceJackPattern()) {
        g.planMemoA = {t.wp, t.s, 1};
        g.chosenSuitMemo = t.s;
    }
}

// Step 6: the memo of a suit is dropped when the other side (or an ace) wins in it.
void dropBeatenMemo(const FinishedTrick& t) {
    AGlobal& g = sharedGlobal();
    if (t.w != kAce && (t.ws == partnerOfPlanMemoBSeat() || t.ws == g.planMemoB.seat)) return;
    if (t.s == g.planMemoB.suit) g.planMemoB = {};
}

}  // namespace

void recordTrickEndPlan() {
    const AGlobal& g = sharedGlobal();
    FinishedTrick t{};
    t.led = g.currentTrick[1].suit;
    t.w = g.trickWinningCard.rank;
    t.s = g.trickWinningCard.suit;
    t.ws = g.trickWinningCard.seat;
    t.wp = partnerOfTrickWinner();
    t.leader = g.currentTrick[1].seat;
    t.fourth = g.currentTrick[4].seat;
    t.fourthSuit = g.currentTrick[4].suit;
    t.def = isDefenderActing();

    noteWinnerFromLead(t);
    noteFourthHandWinner(t);
    noteHighWinnerWithCardOut(t);
    noteSecondMemo(t);
    noteNotrumpAceJack(t);
    dropBeatenMemo(t);
}
