#include <cstdlib>

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/north_play/playable_suit_counts.h"
#include "engine/play/notrump/first_lead_suit_tests.h"
#include "engine/play/notrump/notrump_suit_play.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cash_or_lead.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

Rank sCard(Suit suit, int slot) {
    return heldRank(sharedGlobal().curSeat, suit, slot);
}
Rank pCard(Suit suit, int slot) {
    return heldRank(partnerSeat(), suit, slot);
}
bool lowest(Flag& decided) {
    if (!chooseLowestCardOfChosenSuit()) return false;
    decided = 1;
    return true;
}
bool partnerIsDummy() {
    return partnerSeat() == dummySeat();
}

// Group C, step 3.2: the planned suit where the leader holds the master or our top cards.
// Answers true when the rules stop.
bool plannedSuitMasterRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit x = g.curSuit;
    const Suit w = g.lastTrickWinner.suit;
    const std::int32_t tricks = completedTrickCount();
    const Suit ps = g.planSuit;
    const auto adjacent = [&] { return std::abs(sCard(x, 1) - pCard(x, 1)) == 1; };
    // 1. Early, a suit to ruff or cross in, both hands long in the plan suit: the cash-or-lead
    // rule with the plan dropped.
    if (g.callLevel <= '5' && tricks <= 4 && ourSideHoldsTopCards(false) &&
        findSuitForRuffOrCrossing() && sCard(ps, 2) != kNoCard && pCard(ps, 2) != kNoCard &&
        planSuitFromFlags(0)) {
        resetPlayTargets(1);
        playCashOrLeadRule(decided);
        return false;
    }
    // 2. A suit to ruff or cross in: its top, unless the leader's card two below partner's
    // waits over the left-hand opponent's unmarked bid.
    if (ourSideHoldsTopCards(false) && findSuitForRuffOrCrossing() &&
        !(sCard(x, 1) + 2 == pCard(x, 1) && !isRankAccountedFor(sCard(x, 1) + 1) &&
          lastOpponentBidByLho() && theirSeatMark() == ' ')) {
        commitPlayDecision(decided);
        return false;
    }
    // 3. The noted suit equal to partner's, the right-hand opponent marked: the top.
    std::int32_t first = 0;
    std::int32_t second = 0;
    if (ourSideHoldsTopCards(false) && g.chosenSuitMemo == x && g.suitChoiceFlags[1] == 0 &&
        isEquivalentUp(pCard(g.chosenSuitMemo, 1), sCard(g.chosenSuitMemo, 1)) &&
        g.playPhaseChar == rhoSeatLetter() && longSuitsPattern(first, second) &&
        (g.playMemoL == first || g.playMemoL == second) && resumeFromLeader(true)) {
        decided = 1;
        g.suitChoiceFlags[1] = 1;
        return false;
    }
    // 4. Partner's single card adjacent to the leader's: the seat's card.
    if (pCard(x, 2) == kNoCard && adjacent() && chooseSuitForSeat(true) != 0) {
        decided = 1;
        return false;
    }
    // 5. A long suit where partner is void and the leader holds the master: its top.
    first = 0;
    second = 0;
    if (longSuitsPattern(first, second) &&
        ((pCard(first, 1) == kNoCard && holdsMasterInSuit(first)) ||
         (pCard(second, 1) == kNoCard && holdsMasterInSuit(second)))) {
        g.chosenSuit = pCard(second, 1) != kNoCard ? first
                       : holdsMasterInSuit(second) ? second
                                                   : first;
        commitPlayDecision(decided);
        return false;
    }
    // 6. Partner's second card next to the leader's top: the seat's card.
    const Rank s1 = sCard(x, 1);
    const Rank p1 = pCard(x, 1);
    const Rank p2 = pCard(x, 2);
    if (ourSideHoldsTopCards(false) &&
        ((p2 + 1 == s1 && p2 + 3 == p1) || (p2 == s1 + 1 && p2 + 2 == p1)) &&
        chooseSuitForSeat(true) != 0) {
        decided = 1;
        g.playMemoI = x;
        if (s1 + 2 == p1 && s1 == p2 + 1) g.chosenCardIndex = 1;
        return false;
    }
    // 7. An exit suit other than the chosen one: its top.
    if (pickSuitForExit(false) && g.chosenSuit != x) {
        commitPlayDecision(decided);
        return false;
    }
    // 8. Late, the suit won nearly run, partner void elsewhere: low in it.
    if (g.callLevel <= '5' && sCard(w, 2) != kNoCard && tricks >= 6 && pickSuitPartnerIsVoidIn() &&
        handHeldCount(w) + playedSlotCount(w) == 12 && !opponentsWouldSetWith(1, false) &&
        findSuitWithMasterForPlay(w) == 0 && !countWinnersWithPartner(0)) {
        g.chosenSuit = w;
        lowest(decided);
        return false;
    }
    // 9. Six notrump, no memo, a short two-honour suit in a void hand: plan it by the ace.
    if (tricks > 4 && g.playMemoSuitC == 0 && g.callLevel == '6' && ourSideHoldsTopCards(false) &&
        pCard(x, 2) == kNoCard && sCard(x, 2) == kNoCard && pickSideSuitSeatIsVoidIn() &&
        ourSideHoldsTopCards(true) && pickShortSuitWithTwoHonours(7)) {
        const Suit cc = g.chosenSuit;
        if (workHandRank(cc, 1) <= kKing && workHandRank(cc, 3) != kNoCard &&
            workHandRank(cc, 4) == kNoCard) {
            setLeadCardAndPlanForChosenSuit();
            g.chosenSuitMemo = cc;
            g.suitChoiceFlags[1] = 1;
            decided = 1;
            return false;
        }
    }
    // 10. Our top cards, partner's single card: the seat's card, else the top of the plan.
    if (ourSideHoldsTopCards(false) && pCard(x, 2) == kNoCard) {
        if (chooseSuitForSeat(true) != 0) {
            decided = 1;
        } else {
            g.chosenSuit = g.planSuit;
            commitPlayDecision(decided);
        }
        return false;
    }
    // 11. The suit won at a low level, the ten and ace split with the king gone: the card by
    // holding.
    bool toRule13 = false;
    if (w == x && g.callLevel <= '5') {
        if (workHandRank(w, 4) != kNoCard && workHandRank(w, 5) == kNoCard &&
            workHandRank(w, 2) == kJack && sCard(w, 1) == kJack && pCard(w, 1) == kAce &&
            pCard(w, 2) == kEight &&
            (g.lastTrick[4].rank == kNine || g.lastTrick[4].rank == kTen) &&
            playedRank(w, 5) == kNoCard && playedRank(w, 4) != kNoCard &&
            playedRank(w, 1) == kKing && !isRankAccountedFor(kQueen) && lengthWithDummy() == 8 &&
            chooseLowestOrTopInSuit() != 0) {
            decided = 1;
            g.playMemoI = x;
            return false;
        }
    } else if (w == x) {
        toRule13 = true;
    }
    // 12. Middle cards in both hands with our top cards: the card by holding.
    if (!toRule13 && g.callLevel <= '5' && ourSideHoldsTopCards(false) && p2 >= 1 && p2 <= 8 &&
        sCard(x, 2) >= 1 && sCard(x, 2) <= 8 && chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        g.playRuleFlagA = 1;
        return false;
    }
    // 13. Six notrump, the leader's unflagged note on the suit won: low; else the top of the
    // current suit. The low-card try makes the suit it found to cash current even when the
    // leader is void in it (partner holds every card out there) and no low card is led: with
    // no card of the current suit, none is chosen here and the later rules choose the lead.
    const PlanMemo& mb = g.planMemoB;
    if (w == x && g.callLevel == '6' && mb.seat == g.curSeat && mb.suit == w && mb.flag == 0 &&
        findSuitToCashOrEstablish(false) && lowest(decided))
        return false;
    if (sCard(g.curSuit, 1) == kNoCard) return false;
    g.chosenSuit = g.curSuit;
    commitPlayDecision(decided);
    return false;
}

// Group C: the exits and the planned suit. Answers true when the rules stop.
bool plannedSuitRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = g.curSeat;
    const Seat p = partnerSeat();
    const std::int32_t tricks = completedTrickCount();
    // 1. A low contract with an exit: the exit's top when the plan suit sits under partner.
    const Suit ps = g.planSuit;
    if (g.callLevel <= '3' && pickSuitForExit(false) && ps != 0 && ps != g.chosenSuit &&
        pCard(ps, 1) != kNoCard) {
        const std::int32_t slot = partnerIsDummy() ? dummyHeldCountOfSuit(ps) : handHeldCount(ps);
        if ((sCard(ps, 1) == kNoCard || sCard(ps, 1) < pCard(ps, slot)) && honoursAllWinChosen()) {
            commitPlayDecision(decided);
            resetPlayTargets(1);
        }
    }
    if (decided) return true;
    // 2. The leader's own planned suit with a master sequence: its top, the plan done.
    const Suit x = g.curSuit;
    if (g.chosenSuitMemo == x && g.suitChoiceFlags[1] == 0 && ps != 0 && sCard(ps, 1) != kNoCard &&
        g.planSeat == s && sidePlannedCurrentSuit() && holdsMasterCard() &&
        isEquivalentUp(sCard(x, 1), sCard(x, 3)) && resumeFromLeader(true)) {
        decided = 1;
        g.suitChoiceFlags[1] = 1;
        resetPlayTargets(1);
        return true;
    }
    // 3. The planned suit of the leader, or of partner when planned.
    if (!(ps != 0 && sCard(ps, 1) != kNoCard &&
          (g.planSeat == s || (g.planSeat == p && sidePlannedCurrentSuit()))))
        return false;
    g.curSuit = ps;
    const Suit cur = g.curSuit;
    const bool noMaster = (!pickSuitForExit(false) && !ourSideHoldsTopCards(false) &&
                           cur != g.northPlanRecord.suit) ||
                          sCard(cur, 1) == kNoCard;
    if (noMaster) {
        const Suit w = g.lastTrickWinner.suit;
        if (tricks == 1 && g.planFlag != 0 && chooseSuitForSeat(true) != 0) {
            decided = 1;
        } else if (w == cur && sCard(w, 1) != kNoCard && g.planFlag == 0 &&
                   allCardsOfSuitAccounted()) {
            g.chosenSuit = cur;
            commitPlayDecision(decided);
        } else if (tricks <= 4 && g.callLevel <= '5' && g.playMemoSuitC > 0 &&
                   sCard(cur, 2) == kNoCard && sCard(cur, 1) >= kKing &&
                   playedRank(cur, 1) >= kKing && pCard(cur, 2) == kTen &&
                   pCard(cur, 3) != kNoCard && cur == g.planSuit && g.planSeat == s) {
            g.planSeat = p;
            g.planFlag = 0;
            g.chosenSuit = cur;
            commitPlayDecision(decided);
            return true;
        }
    } else if (plannedSuitMasterRules(decided)) {
        return true;
    }
    // 3.3. A singleton left in the planned suit ends the plan.
    if (sCard(g.curSuit, 2) == kNoCard) {
        g.planSeat = 0;
        g.planSuit = 0;
        resetNorthPlanRecord();
    }
    return false;
}

// Group E: the long suit set up through the side's card rules. Answers true when the rules
// stop; false goes on to the closing rules.
bool longSuitEstablishRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided) return true;
    const Suit q = g.countedLongestSuit;
    const bool memoC = g.playMemoSuitC > 0;
    // 1. Dummy's long counted suit with partner void: its top.
    if (memoC && g.callLevel <= '3' && g.chosenSuitMemo > 0 && g.actingLetter == g.dummyLetter &&
        q > 0 && pCard(q, 1) == kNoCard && q == g.curSuit && sCard(q, 1) >= kTen &&
        workHandRank(q, 6) != kNoCard && playedRank(q, 8) == kNoCard && canEstablishSuit() &&
        resumeFromLeader(true)) {
        decided = 1;
        return true;
    }
    // 2. At the Advanced level with a noted suit or a king-jack finesse to plan: the side's card
    // rules, then the checks on what they chose.
    if (!(g.levelAdvanced != 0 && memoC && g.callLevel <= '6' &&
          (g.chosenSuitMemo > 0 || planKingJackFinesse())))
        return false;
    chooseDeclarerSideCard(decided);
    const Suit c = g.chosenSuit;
    if (c == 0) return decided != 0;
    const std::int32_t tricks = completedTrickCount();
    // These three low leads stand whether or not the card rules chose: they replace the card.
    // 2.1. The establishing suit's master with their marked hand able to set us: low.
    if (g.playMemoSuitC == 1 && playedRank(c, 4) == kNoCard && c == g.establishSuit &&
        holdsMasterInSuit(c) && !honoursAllWinChosen() && !ourSideHoldsTopCards(false) &&
        lhoSuitMarkIn(c) && opponentsWouldSetWith(2, false) && lowest(decided)) {
        g.chosenSuitMemo = 0;
        return true;
    }
    // 2.2. A king-jack finesse with the ten second: low, planned for partner.
    if (planKingJackFinesse() && sCard(c, 2) == kTen && sCard(c, 4) == kNoCard &&
        findSuitToCashOrEstablish(true) && lowest(decided)) {
        g.planSeat = partnerSeat();
        g.planSuit = c;
        g.planFlag = 1;
        return true;
    }
    // 2.3. Six notrump, the suit won with an opponent out and the queen missing: low.
    if (c == g.lastTrickWinner.suit && g.callLevel == '6' && !opponentsWouldSetWith(1, false) &&
        holdsMasterCard() && playedRank(c, 7) == kNoCard && !lhoSuitMarkInChosen() &&
        opponentShowedOutOf(c) && pCard(c, 1) >= kTen && pCard(c, 2) == kNoCard &&
        !isRankAccountedForInChosen(kQueen) && lowest(decided))
        return true;
    if (!decided) return false;
    // 2.4. A decision of the card rules taken back for dummy's long spotty suit; or kept as
    // the top of the establishing suit.
    if (g.callLevel <= '5' && partnerIsDummy() && pCard(c, 5) >= kEight && pCard(c, 3) >= kTen &&
        sCard(c, 2) >= kTen && sCard(c, 3) == kNoCard && countPartnershipNinesOrBetter(c) == 6 &&
        lacksMasterOutsideSuit(c, false)) {
        g.chosenSuitMemo = 0;
        decided = 0;
        return false;
    }
    const Suit r = g.establishSuit;
    const Suit cur = g.curSuit;
    if (g.playMemoSuitC >= 2 && tricks >= 5 && g.callLevel <= '5' && partnerIsDummy() && r > 0 &&
        r != c && r == cur && r == q && pCard(r, 5) != kNoCard && playedRank(r, 4) != kNoCard &&
        holdsMasterInSuit(r) && sCard(cur, 2) != kNoCard && !ourSideHonoursAllWin() &&
        !isRankAccountedFor(kQueen) && sidePlannedCurrentSuit()) {
        g.chosenSuitMemo = cur;
        g.chosenCardIndex = 1;
        g.chosenSuit = cur;
        decided = 1;
    }
    return true;
}

// Group H: the closing rules.
void closingRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit ms = g.chosenSuitMemo;
    // 1. Void in the noted suit partner holds, no exit: a doubleton's top with the master,
    // else low.
    if (g.levelAdvanced != 0 && ms > 0 && pCard(ms, 1) != kNoCard && sCard(ms, 1) == kNoCard &&
        onlyCashSuitHasTops() && !pickSuitForExit(false)) {
        const Suit c = g.chosenSuit;
        g.curSuit = c;
        if (sCard(c, 2) != kNoCard && sCard(c, 3) == kNoCard &&
            (holdsMasterCard() ||
             (ourSideHoldsTopCards(false) && sCard(c, 1) + 1 == pCard(c, 1)))) {
            commitPlayDecision(decided);
        } else {
            lowest(decided);
        }
        if (decided) return;
    }
    // 2. A short suit with the queen and jack split and the king out: low.
    if (g.levelAdvanced != 0 && findQueenJackSplitShortSuit() && chooseLowestCardOfChosenSuit() &&
        g.callLevel <= '5') {
        decided = 1;
        return;
    }
    // 3. The long suit missing the ace with the ten fourth: its top.
    if (findLongSuitMissingAce() && sCard(g.chosenSuit, 4) == kTen) commitPlayDecision(decided);
}

}  // namespace

void notrumpPlanSuitRules(Flag& decided) {
    if (decided) return;
    if (plannedSuitRules(decided) || decided) return;
    if (longSuitEstablishRules(decided) || decided) return;
    closingRules(decided);
}
