#include "engine/play/declarer_card/named_suit_card.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_continuation.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_card;

namespace {

using tree_terms::seatCard;

// Rule 2: at Advanced level, drawing trumps, an exit suit first, unless trumps are still out
// and the exit suit has run down to its last rounds (eight cards gone); then the rules of the
// trump suit itself go on. Answers true when it applied.
bool exitWhileDrawing(DeclarerCardChoice& c, Suit named) {
    AGlobal& g = sharedGlobal();
    if (!(g.levelAdvanced && g.drawTrumpsFlag && named == c.trumps && pickSuitForExit(false))) {
        return false;
    }
    const Suit exit = g.chosenSuit;
    if (!c.trumpsAccounted && playedAtLeast(exit, 8)) return false;
    playTopCard(c, exit);
    return true;
}

// Rule 3: notrump, unblock the short honour under partner's long ace suit.
void unblockShortHonour(DeclarerCardChoice& c, Suit named) {
    AGlobal& g = sharedGlobal();
    if (!g.trumpContract && g.playMemoSuitC > 0 && !playedAtLeast(g.curSuit, 1) &&
        seatCard(named, 1) >= kQueen && partnerCard(c, named, 1) == kAce && c.declarer &&
        named == g.countedLongestSuit && holdingLength(c.partner, named) >= 6 &&
        ourSideDealtTopHonours(named, false) && holdingLength(g.curSeat, named) == 2 &&
        seatCard(named, 2) <= kNine && dummyMasterSuitOtherThan(named) == kNoSuit &&
        !isEquivalentDown(kAce, kJack, named) && partnerCard(c, named, 4) == kNine &&
        playLowestCard(c, named)) {
        g.playMemoI = named;
        g.playRuleFlagF = 1;
    }
}

// Rule 6: notrump, the ace-king suit with the queen out.
bool aceKingQueenOut(DeclarerCardChoice& c, Suit named) {
    AGlobal& g = sharedGlobal();
    if (g.trumpContract || !isRankAccountedFor(kKing) || highestPlayed(named) != kAce ||
        named != g.planSuit || isRankAccountedFor(kQueen) || playedAtLeast(named, 8) ||
        !sidePlannedCurrentSuit() || !ourSideDealtTopHonours(named, true)) {
        return false;
    }
    if (!(cardHeldOrPlayed(true, 1, kEight) || cardHeldOrPlayed(false, 1, kEight) ||
          isRankAccountedFor(kNine))) {
        return false;
    }
    const bool cashKing = seatCard(named, 1) == kKing &&
                          (g.callLevel <= '5' || isRankAccountedFor(kTen) ||
                           isRankAccountedFor(kQueen) || partnerCard(c, g.curSuit, 1) != kJack);
    if (cashKing) {
        playTopCard(c, named);
    } else {
        playLowestCard(c, g.chosenSuit);
    }
    return true;
}

// Rule 7: the king opposite the jack after the ace fell. Answers true when it applied.
bool kingOppositeJack(DeclarerCardChoice& c, Suit named) {
    AGlobal& g = sharedGlobal();
    if (!(seatCard(named, 1) >= kKing && partnerCard(c, named, 1) == kJack &&
          holdingLength(g.curSeat, named) >= 2 && highestPlayed(named) >= kKing &&
          !isRankAccountedFor(kQueen) && !playedAtLeast(named, 8) &&
          partnerMasterInSuitWithOurCards())) {
        return false;
    }
    const bool planned = planSuitFromFlags(0);
    if ((planned && g.curSuit == g.chosenSuit) ||
        (!g.trumpContract && playedAtLeast(named, 4) && planned && !isRankAccountedFor(kKing))) {
        chooseCashingPlay(c.decided);
        g.chosenSuitMemo = 0;
        return true;
    }
    if (rhoSuitMark()) {
        g.chosenSuitMemo = 0;
        c.leaveAtOnce = true;
        return true;
    }
    const Suit cur = g.curSuit;
    if (!g.trumpContract && c.entrySuit == cur && g.playMemoSuitC > 0 && c.tricks < 5 &&
        holdsMasterCard() && lengthWithDummy() > 7 && !playedAtLeast(cur, 5) && c.declarer &&
        !partnerLacksCardAtCount() && playedRank(cur, 2) <= kEight && resumeFromLeader(true)) {
        c.decided = 1;
        g.chosenSuitMemo = 0;
        return true;
    }
    g.curSuit = g.chosenSuit;
    if (chooseSuitForSeat(true) != 0) c.decided = 1;
    g.chosenSuitMemo = 0;
    return true;
}

// Rules 9 to 19: the honour holdings of the named suit.
void honourHoldingRules(DeclarerCardChoice& c, Suit named) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = c.trumps;
    const Rank top = seatCard(named, 1);
    // Rule 9: the king under partner's length: low.
    if (top == kKing && partnerLacksCardAtCount() && partnerCard(c, named, 1) >= kJack &&
        holdingLength(g.curSeat, named) >= 2 &&
        (!holdsMasterInSuit(named) || holdingLength(c.partner, named) >= 2 ||
         !ourSideHonoursAllWin()) &&
        playLowestCard(c, g.chosenSuit)) {
        return;
    }
    // Rule 10: partner's queen third over the seat's jack (or ten with the jack gone): the top.
    const bool jackGone = playedRank(named, 1) == kJack || playedRank(named, 2) == kJack;
    if (partnerCard(c, named, 3) == kQueen && partnerCard(c, named, 4) != kNoCard &&
        (top == kJack || (top == kTen && jackGone)) && !partnerLacksCardAtCount()) {
        playTopCard(c, named);
        return;
    }
    // Rule 11: trumps drawn, a short top honour after the ace fell: the chooser's card.
    if (g.trumpContract && holdingLength(g.curSeat, trumps) >= 2 && holdingLength(c.partner, trumps) >= 2 &&
        g.callLevel <= '5' && trumpControlTest() && trumpsAllOut(1) && top >= kQueen &&
        holdingLength(g.curSeat, named) <= 2 && highestPlayed(named) == kAce &&
        partnerCard(c, named, 1) >= kQueen && !partnerLacksCardAtCount() && pickSideSingleton() &&
        partnerCard(c, g.chosenSuit, 1) != kNoCard && !ourSideHoldsTopCards(true) &&
        !holdsMasterInSuit(g.chosenSuit) && !opponentsWouldSetWith(1, false) &&
        findSuitWithMasterForPlay(trumps) == kNoSuit && playByCardChooser(c, g.curSuit)) {
        return;
    }
    // Rule 12: honour leads of the named suit.
    bool secondPart = top >= kJack;
    if (top >= kQueen && holdingLength(g.curSeat, named) < 3) {
        secondPart = false;
        if (highestPlayed(named) == kAce && partnerCard(c, named, 1) >= kQueen) {
            if (!partnerLacksCardAtCount()) playTopCard(c, named);
            return;
        }
    }
    if (secondPart && named == g.curSuit && named == g.planMemoB.suit &&
        ourSideHoldsTopCards(false) &&
        (lhoSuitMark() || (g.planMemoB.seat == g.curSeat && g.planMemoB.flag == 0))) {
        playTopCard(c, named);
        return;
    }
    // Rule 13: a slam: cash partner's king for the plan.
    if (slamLevel() && !opponentsWouldSetWith(1, false) && c.trumpMajority &&
        ourSideHasMasterSequence() && c.declarer && trumpsAllOut(1) &&
        seatCard(trumps, 1) <= kJack && partnerCard(c, trumps, 1) >= kQueen &&
        playedRank(trumps, 2) >= kQueen && g.planSuit == named && g.planSeat == g.curSeat &&
        g.planFlag == 0 && g.planSuit != trumps && g.planSuit == g.countedLongestSuit &&
        partnerCard(c, g.curSuit, 2) == kKing && holdingLength(g.curSeat, g.curSuit) == 1) {
        if (findSuitToCashOrEstablish(false) && playByCardChooser(c, g.chosenSuit)) {
            g.planSeat = c.partner;
            g.planFlag = 1;
        }
        return;
    }
    // Rule 14: the ruff-out plan at ten trumps.
    const bool ruffOut = g.trumpContract && g.callLevel <= '5' && seatCard(trumps, 1) != kNoCard &&
                         g.trumpFitLength == 10 && !g.trumpSafetyFlag && declarerCanRuffSafely() &&
                         lhoVoidInTrumps() && anySideSuitBothVoid(false) &&
                         (top == kAce || (top == kKing && highestPlayed(named) == kAce)) &&
                         holdingLength(c.partner, named) <= 1 && holdingLength(g.curSeat, named) == 1 &&
                         holdingLength(g.curSeat, named) + playedSlotCount(named) <= 12 &&
                         (!opponentShowedOutOf(named) || lhoSuitMarkIn(named)) &&
                         g.planSuit == named && g.planSeat == g.curSeat && g.planFlag == 0 &&
                         !opponentsWouldSetWith(1, false);
    if (ruffOut && resumeFromLeader(true)) {
        c.decided = 1;
        g.chosenSuitMemo = trumps;
        resetPlayTargets(1);
        g.playMemoI = 0;
        g.playRuleFlagC = 1;
        g.playRuleFlagB = 1;
        g.plannedSuitB = trumps;
        return;
    }
    // Rule 15: one trump out and the master sequence: cash.
    if (g.callLevel <= '5' && seatCard(g.curSuit, 1) != kNoCard &&
        !opponentsWouldSetWith(1, false) && c.trumpMajority && ourSideHasMasterSequence() &&
        trumpsAllOut(1) && planSuitFromFlags(0) && g.curSuit != trumps) {
        chooseCashingPlay(c.decided);
        return;
    }
    // Rule 16: low from the top honour under partner's length.
    if (top >= kJack && partnerLacksCardAtCount() && top < partnerCard(c, named, 1) &&
        playLowestCard(c, g.chosenSuit)) {
        return;
    }
    // Rule 17: the jack doubleton under partner's king.
    if (holdingLength(g.curSeat, named) <= 2 && top == kJack && partnerCard(c, named, 2) == kKing) {
        if (nextCardIsSafe()) playTopCard(c, named);
        return;
    }
    // Rule 18: the jack under partner's ace with the king and queen gone.
    if (top == kJack && partnerCard(c, named, 1) == kAce && highCardPlayedInSuit(kKing) &&
        highCardPlayedInSuit(kQueen)) {
        playTopCard(c, named);
        return;
    }
    // Rule 19: the first trick's trump plan.
    if (named == trumps && c.tricks == 1 && g.trumpFitLength == 9 &&
        holdingLength(c.partner, trumps) >= 5 && findSuitPartnerShortOrLow() &&
        pickSuitPartnerIsVoidIn()) {
        const Suit chosen = g.chosenSuit;
        const bool wait = chosen != named && !c.trumpsAccounted && chosen == g.playMemoL &&
                          g.trickHistory[1][1].rank == 1;
        if (!wait) playLowestCard(c, chosen);
    }
}

}  // namespace

void namedSuitCardRules(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    const Suit named = g.chosenSuitMemo;
    if (c.decided || !inSuitRange(named) || holdingLength(g.curSeat, named) == 0) return;
    // Rule 1: early, the seat dealt six or more trumps and down to trumps and a long side suit
    // that partner is void in, partner holding the king second in three or more trumps: the
    // side suit low for partner to ruff.
    std::int32_t first = kNoSuit;
    std::int32_t second = kNoSuit;
    if (g.trumpContract && c.tricks < 5 && dealtLengthIn(c.trumps) >= 6 &&
        holdingLength(c.partner, c.trumps) >= 3 && partnerCard(c, c.trumps, 2) == kKing &&
        longSuitsPattern(first, second) && isTrumpOneOf(first, second) && partnerRuffPlanForLongSuit() &&
        playLowestCard(c, g.chosenSuit)) {
        return;
    }
    if (exitWhileDrawing(c, named)) return;
    unblockShortHonour(c, named);
    if (c.decided) return;
    // Rule 4: the king doubleton over partner's length headed by an honour: the top.
    if (seatCard(named, 1) >= kKing && partnerCard(c, named, 1) >= kKing &&
        holdingLength(c.partner, named) >= 3 && partnerCard(c, named, 2) >= kTen &&
        holdingLength(g.curSeat, named) == 2 && seatCard(named, 2) <= kNine) {
        playTopCard(c, named);
        return;
    }
    // Rule 5: a slam duck. In the planned suit, four rounds gone with the queen and ten still
    // out, the seat's king or ace over partner's jack or lower, both with the eight or better
    // second; when the end play picks another suit the side was dealt the top three of and
    // holds the top cards of: the seat's low card of that suit.
    if (slamLevel() && plannedSuitAfterEndPlay() && playLowestCard(c, g.chosenSuit)) return;
    if (aceKingQueenOut(c, named) || c.decided) return;
    if (kingOppositeJack(c, named) || c.decided) return;
    // Rule 8: a long suit run down: cash the master.
    if (holdsMasterCard() && lengthWithDummy() > 8 && playedAtLeast(g.curSuit, 4)) {
        playTopCard(c, g.curSuit);
        return;
    }
    honourHoldingRules(c, named);
}

bool anySideSuitBothVoid(bool store) {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.trumpContract && suit == g.trumpSuit) continue;
        if (heldRank(g.curSeat, suit, 1) == kNoCard &&
            heldRank(partnerSeat(), suit, 1) == kNoCard) {
            if (store) g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}
