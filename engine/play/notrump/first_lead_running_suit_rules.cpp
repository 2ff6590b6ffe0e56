#include "engine/play/notrump/first_lead_running_suit_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/north_defence/notrump_suit_tests.h"
#include "engine/play/north_play/declarer_holding_tests.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/north_play/plan_records.h"
#include "engine/play/north_play/trump_or_side_suit.h"
#include "engine/play/notrump/declarer_lead_terms.h"
#include "engine/play/notrump/first_lead_suit_tests.h"
#include "engine/play/notrump/lead_terms.h"
#include "engine/play/notrump/notrump_card_choice.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declaring_side_rules.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/sure_winners.h"

namespace {

using nt_lead::holds;
using nt_lead::lengthOf;
using nt_lead::levelAtMost;
using nt_lead::levelIs;
using nt_lead::playedCount;

// "Decide top": the top card of chosenSuit, or of the suit named, when the leader holds one.
using card_action::playTop;
using nt_lead::commit;
// Bit 0 of the opening-lead rules' flag byte of the suit.
bool leadFlagged(Suit suit) {
    return inSuitRange(suit) && (sharedGlobal().suitFlagsF[suit] & 1) != 0;
}
// The card chosen for the leader in the cursor suit decides.
bool seatCard(Flag& decided) {
    if (chooseSuitForSeat(true) == 0) return false;
    decided = 1;
    return true;
}

// Rules 119 to 126: the wholly held suit, their strong two clubs, the contract-making suits and
// the exits.
void runningAndExitRules(Suit w, std::int32_t tricks, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = g.curSeat;
    const Seat p = partnerOf(s);
    // 119. A suit the leader holds entirely, partner with no winner elsewhere: its top.
    if (countSuitsForDiscard() && !partnerCanWinElsewhere(false)) {
        decided = 1;
        return;
    }
    // 120. Their strong artificial two clubs (they play weak twos): without a long planned
    // suit, the honour-structure suit or a suit to cash from the top; else hand over.
    if (theirConvention("myTwoWeakBidF") && nt_lead::markBlank() &&
        theirLastBid(kCallLevel) == '2' && theirLastBid(kCallStrain) == kClubLetter) {
        const Suit e = handPlayEvaluation(false);
        if (e < 1) {
            if (chooseSuitByHonourStructure()) {
                if (commit(decided)) return;
            } else if (findSuitToCashOrEstablish(false)) {
                const Suit c = g.chosenSuit;
                g.curSuit = c;
                const Rank s1 = heldRank(s, c, 1);
                const bool topFromHonour = s1 >= kQueen && heldRank(p, c, 1) != s1 + 1 &&
                                           s1 != heldRank(s, c, 2) + 1;
                if ((topFromHonour && card_action::resumeTop(decided)) || seatCard(decided)) return;
            }
        } else {
            g.chosenSuitMemo = e;
            chooseDeclarerSideCard(decided);
            if (decided) return;
        }
    }
    // 121. One more trick makes it: the top of the honour-structure suit.
    if (wouldMakeContractWith(1) && chooseSuitByHonourStructure() && commit(decided)) return;
    // 122. One more trick makes it: low in a suit to cash, the top from a doubleton touching
    // partner's top card.
    if (wouldMakeContractWith(1) && findSuitToCashOrEstablish(false)) {
        const Suit c = g.chosenSuit;
        if (leadLowIn(c, decided)) {
            const Rank s1 = heldRank(s, c, 1);
            const Rank p1 = heldRank(p, c, 1);
            if ((s1 == p1 + 1 || p1 == s1 + 1) && lengthOf(s, c) == 2 && nextCardIsSafe())
                g.chosenCardIndex = 1;
            return;
        }
    }
    // 123. Two more tricks make it with a running suit: low in an exit suit, else the running
    // suit's top, planned for the leader.
    if (wouldMakeContractWith(2) && chooseRunningSuit()) {
        const Suit run = g.chosenSuit;
        if (pickSuitForExit(false) && leadLowIn(g.chosenSuit, decided)) return;
        g.chosenSuit = run;
        if (playTop(run, decided)) {
            g.planSuit = run;
            g.planSeat = s;
            return;
        }
    }
    // 124. Later, below slam: the top of a suit to establish through partner, planned.
    if (levelAtMost('5') && tricks > 6 && findPartnerSuitToEstablish() && commit(decided)) {
        g.planSuit = g.chosenSuit;
        g.planSeat = s;
        return;
    }
    // 125. Early in notrump, an exit while the ace of a short planned suit is out: low in it.
    if (tricks <= 4 && pickSuitForExit(false) && !masterAndPartnerEntry() && !g.trumpContract &&
        !sidePlannedChosenSuit() && !leadFlagged(g.chosenSuit) &&
        !chosenSuitMasterBelowPlayedRun() && findStatSuitMissingRank(kAce) &&
        lengthOf(s, g.chosenSuit) <= 1 && switchToPlannedSuitMissingRank(kAce) &&
        lengthOf(s, g.chosenSuit) <= 2 && leadLowIn(g.chosenSuit, decided))
        return;
    // 126. The exit suit, unless partner's short top cards should be reached first.
    if (pickSuitForExit(false) && !masterAndPartnerEntry() &&
        (g.trumpContract || (!sidePlannedChosenSuit() && !leadFlagged(g.chosenSuit) &&
                             !chosenSuitMasterBelowPlayedRun()))) {
        const Suit u = g.curSuit;
        std::int32_t first = 0;
        std::int32_t second = 0;
        const bool keepExit = longSuitsPattern(first, second) && partnerShortWithTopCards() &&
                              findSuitWithMasterForPlay(u) >= 1 && lacksMasterOutsideSuit(u, false);
        if (!keepExit) {
            // Partner short with the top cards and no master outside: the leader's card there.
            if (tricks <= 10 && partnerShortWithTopCards() && lacksMasterOutsideSuit(u, false) &&
                seatCard(decided))
                return;
            // A duck, partner's master in a planned suit the leader is short in: low there.
            if (g.playMemoSuitC > 0 && findSuitForDuck() && partnerMasterInSuitWithOurCards() &&
                g.chosenSuit != g.curSuit && sidePlannedChosenSuit() &&
                lengthOf(s, g.chosenSuit) <= 1 && heldRank(p, g.chosenSuit, 3) != kNoCard &&
                leadLowIn(g.chosenSuit, decided))
                return;
            if (honoursAllWinChosen()) {
                g.planSeat = s;
                g.planSuit = g.chosenSuit;
                g.chosenSuitMemo = g.chosenSuit;
            } else {
                g.chosenSuitMemo = w;
            }
        }
        commit(decided);
    }
}

// Rules 127 to 132: the remembered suits, the plan continuation and an entry beside the plan.
void planContinuationRules(Suit w, bool declarer, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = g.curSeat;
    const Seat p = partnerOf(s);
    const Suit l = g.ledCardSuit;
    // 127. The leader void in the remembered suit: the card for the seat in the noted suit.
    const Suit h = g.playMemoH;
    if (g.chosenSuitMemo >= 1 && !holds(s, g.chosenSuitMemo) && h >= 1 && holds(s, h)) {
        g.curSuit = h;
        if (seatCard(decided)) return;
    }
    // 128. The side holds the top cards of a suit it has started: follow the plan, or lead the
    // evaluated suit.
    if (g.playFlagsE[1] != 0 && currentSideMarkC()) {
        const Suit e = handPlayEvaluation(false);
        g.curSuit = e;
        const bool planRuns = followPlanSuitRule(decided);
        if (planRuns) {
            chooseDeclarerSideCard(decided);
            g.trumpPlanFlags[3] = 1;
        } else if (!decided) {
            if (e != 0 && holds(s, e) && currentSeatSuitStatA() == p &&
                !suitBidMarkOfCurrentSuit()) {
                commit(decided);
            } else if (e != 0) {
                if (lateAndNoMasterSequence())
                    g.curSuit = w;
                else
                    chooseNotrumpCardInSuit(decided);
            } else {
                g.curSuit = w;
            }
        }
        // A card chosen here beside a singleton of the suit last led, partner void there and
        // few top honours: think again.
        if (!planRuns && decided && lengthOf(s, l) == 1 && !holds(p, l) && countTopHonours() <= 1)
            decided = 0;
        if (decided) return;
    }
    // 129. The side holds the top cards: the card for the seat in the suit last led.
    if (g.playFlagsE[1] != 0) {
        g.curSuit = l;
        if (seatCard(decided)) return;
        g.curSuit = w;
    }
    // 130. The top tricks make the contract exactly: the top of the honour-structure suit.
    if (topWinnersMakeContractExactly() && chooseSuitByHonourStructure() && commit(decided))
        return;
    // 131. Declarer's singleton of a suit that is all ours, dummy's long suit: cash it.
    const Suit u = g.curSuit;
    if (declarer && inSuitRange(u) && sideLengthInSuit(u) + playedCount(u) == 13 &&
        lengthOf(s, u) == 1 && u == g.countedLongestSuit &&
        heldRank(dummySeat(), u, 3) != kNoCard && playTop(u, decided))
        return;
    // 132. An entry beside the planned suit whose master the leader lacks: the top of the
    // master suit partner is void in.
    const Suit ps = g.planSuit;
    if (inSuitRange(ps) && !holdsMasterInSuit(ps)) {
        const Suit m = findSuitWithMasterForPlay(ps);
        if (m > 0 && !holds(p, m) && heldRank(s, m, 2) != kNoCard &&
            handHeldCount(m) + playedCount(m) > 11 && chosenSuitSafeToLead() &&
            playTop(m, decided)) {
            g.chosenSuitMemo = m;
            return;
        }
    }
}

// Rules 133 to 138: North's plan record, the suits to drive out an ace, and the plan
// continuation handed to the declaring side's card rules.
void northPlanRules(std::int32_t tricks, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = g.curSeat;
    const Seat p = partnerOf(s);
    const NorthPlanRecord& nr = g.northPlanRecord;
    // 133. Advanced level, North's plan while the contract is safe or below slam: follow it low;
    // early at three notrump the leader's own flagged plan is led low when partner's plan does
    // not decide (first when the leader's plan is in another suit).
    if (g.levelAdvanced != 0 && nr.seat != 0 &&
        (!nt_lead::opponentsSetWithOne() || levelAtMost('5'))) {
        if (tricks > 5 || !levelIs('3')) {
            if (followLowPlanFromPartner(decided)) return;
        } else {
            const bool ownPlan = g.planSeat == s;
            if ((g.planSuit < 1 || g.planSuit == nr.suit || !ownPlan) &&
                followLowPlanFromPartner(decided))
                return;
            if (ownPlan && g.planFlag != 0 && inSuitRange(g.planSuit) && leadLowIn(g.planSuit, decided))
                return;
            if (ownPlan && g.planFlag == 0 && followLowPlanFromPartner(decided)) return;
        }
    }
    // 134. Partner's plan marked high in a suit the leader holds: its top.
    if (nr.seat == p && nr.suit != g.curSuit && nr.firstMark == 'H' && holds(s, nr.suit) &&
        playTop(nr.suit, decided))
        return;
    // 135. The leader's low plan in the cursor suit after a king won, partner's ace there: low.
    if (g.lastTrickWinner.rank == kKing && nr.seat == s && nr.suit == g.curSuit &&
        nr.firstMark == 'L' && nr.secondMark == 'L' && holds(s, nr.suit) &&
        heldRank(p, nr.suit, 1) == kAce && leadLowIn(nr.suit, decided))
        return;
    // 136. No seat mark of theirs: low in an eight-card suit to drive out the ace.
    if (nt_lead::markBlank() && pickSuitToDriveAceBothHonours() && leadLowIn(g.chosenSuit, decided))
        return;
    // 137. The planned suit runs on: hand over, and switch the cashing rules off.
    Flag scratch = 0;
    if (followPlanSuitRule(scratch)) {
        chooseDeclarerSideCard(decided);
        g.trumpPlanFlags[3] = 1;
        if (decided) return;
    }
    // 138. With the cashing rules off: hand over the remembered suit, else the plan's lead suit
    // when the opponents hold no honour to drive, else the top of a guarded ace suit.
    if (g.trumpPlanFlags[3] != 0) {
        if (g.chosenSuitMemo > 0) {
            chooseDeclarerSideCard(decided);
            if (decided) return;
        }
        if (g.chosenSuitMemo == 0) {
            if (!findSuitOpponentsHoldHonour()) {
                g.chosenSuitMemo = inSuitRange(g.leadPlanSuit) ? g.leadPlanSuit : 0;
                chooseDeclarerSideCard(decided);
                if (decided) return;
            } else if (findGuardedTopHonourSuit()) {
                g.chosenSuitMemo = g.chosenSuit;
                if (commit(decided)) return;
            }
        }
    }
}

// Rules 139 to 148: the Advanced level's plan rules and the low-level planned suits.
void advancedPlanRules(Suit w, std::int32_t tricks, bool declarer, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = g.curSeat;
    const Seat p = partnerOf(s);
    const bool advanced = g.levelAdvanced != 0;
    const Suit cl = g.countedLongestSuit;
    const bool safe = !nt_lead::opponentsSetWithOne();
    // 139. Advanced, their right-hand bid last with our seat marked: partner's ace in dummy's
    // long suit, low in the second long suit missing its ace.
    if (advanced && levelAtMost('5') && lastOpponentBidByRho() && ourSeatMark() != kUnset &&
        inSuitRange(cl) && findSuitPartnerAceKingOut() && heldRank(p, g.chosenSuit, 1) == kAce &&
        g.chosenSuit == cl && establishLongSuitMissingAce() && leadLowIn(g.chosenSuit, decided))
        return;
    // 140. Advanced, declarer early below slam: the fourth card of the untouched long suit to
    // establish, headed by the ace with the king out.
    const Suit est = g.establishSuit;
    if (advanced && declarer && g.callLevel < '6' && tricks < 5 && inSuitRange(est) &&
        lengthWithDummyOf(est) > 8 && heldRank(s, est, 1) == kAce && est == cl &&
        !isRankAccountedForIn(est, kKing) && workHandRank(est, 4) != kNoCard &&
        workHandRank(est, 5) == kNoCard && untouched(est) &&
        heldRank(s, est, 4) != kNoCard) {
        g.chosenSuit = est;
        g.chosenCardIndex = 4;
        decided = 1;
        return;
    }
    // 141. Three notrump at trick one or two, an eight-card A-K suit to establish: low towards
    // partner's K-Q-x in a suit whose ace is out.
    if (tricks <= 2 && safe && levelIs('3') && g.planSuit == 0 && g.playMemoSuitC == 0 &&
        inSuitRange(est) && lengthWithDummyOf(est) == 8 && nt_lead::dealtAceKing(est) &&
        !nt_lead::dealtTop(est) && cl == 0 && handPlayEvaluation(true) == 0 && partnerHoldsKQx() &&
        heldRank(p, g.chosenSuit, 3) != kNoCard && heldRank(s, g.chosenSuit, 1) >= kTen &&
        !isRankAccountedForIn(g.chosenSuit, kAce) && leadLowIn(g.chosenSuit, decided))
        return;
    // 142. Advanced, safe or below slam, no plan of the leader's on the remembered suit: the
    // trump-or-side-suit rules after the plan.
    const Suit ps = g.planSuit;
    if (advanced && (safe || levelAtMost('5')) &&
        (ps < 1 || !holds(s, ps) || g.planSeat != s || ps != g.chosenSuitMemo)) {
        chooseTrumpOrSideSuitAfterPlan(decided);
        if (decided) return;
    }
    // 143. Advanced: A-10 opposite K-x in an eight-card suit, not partner's flagged memo plan:
    // the second card.
    const PlanMemo& mb = g.planMemoB;
    if (advanced && g.playMemoSuitC > 0 && aceTenOppositeKingEightCards() &&
        (mb.suit != g.chosenSuit || mb.seat != p || mb.flag == 0) &&
        heldRank(s, g.chosenSuit, 2) != kNoCard) {
        g.chosenCardIndex = 2;
        decided = 1;
        return;
    }
    // 144. Advanced slam, safe: the king second opposite the ten second, from the lowest card.
    if (advanced && g.callLevel > '5' && safe && g.playMemoSuitC <= 1 &&
        kingSecondOppositeTenSecond()) {
        const Suit c = g.chosenSuit;
        g.curSuit = c;
        std::int32_t index = declarer ? heldCountOfCurrentSuit() : dummyHeldCount(true);
        if (index > lengthOf(s, c)) index = lengthOf(s, c);
        if (index > 0) {
            g.chosenCardIndex = index;
            decided = 1;
            return;
        }
    }
    // 145. A-K doubleton opposite partner's jack second: its top, remembered.
    if (planAceKingDoubletonOppositeJack() && playTop(g.chosenSuitMemo, decided)) return;
    // 146. Partner's king second opposite the jack second: low.
    if (findKingDoubletonOppositeJackSecond() && leadLowIn(g.chosenSuit, decided)) return;
    if (!advanced || !levelAtMost('3')) return;
    // 147. Advanced first trick at a low level: low towards partner's top honour and jack in
    // the planned suit missing the queen, the nine ours; planned for partner.
    if (tricks == 1 && findPlannedSuitWithTopFour() && findStatSuitMissingRank(kQueen)) {
        const Suit c = g.chosenSuit;
        if (heldRank(s, c, 1) >= kKing && heldRank(p, c, 1) >= kKing &&
            heldRank(p, c, 2) == kJack && isRankAccountedForIn(c, kNine) && leadLowIn(c, decided)) {
            card_action::noteChosenSuit(c);
            card_action::notePlan(c, p, 0);
            return;
        }
    }
    // 148. Advanced at a low level: the planned suit with four top cards, missing the queen or
    // the jack.
    if (!(findStatSuitMissingRank(kQueen) || findStatSuitMissingRank(kJack)) ||
        !findPlannedSuitWithTopFour())
        return;
    const Suit c = g.chosenSuit;
    g.curSuit = c;
    g.suitChoiceFlags[1] = 1;
    const Rank s1 = heldRank(s, c, 1);
    const Rank s2 = heldRank(s, c, 2);
    const Rank p1 = heldRank(p, c, 1);
    // 148a. Partner's queen third under the leader's ten or better with a second card: the top.
    if (heldRank(p, c, 3) == kQueen && s1 >= kTen && s2 != kNoCard && playTop(c, decided))
        return;
    // 148b. Partner's jack or lower under the leader's queen or better: the top.
    if (p1 <= kJack && s1 >= kQueen && playTop(c, decided)) return;
    // 148c. The leader's card above partner's, the second card small, safe: the top.
    if (p1 < s1 && s2 <= kNine && nextCardIsSafe() && playTop(c, decided)) return;
    // 148d. Queen second with a third card, or a top card over their played honour, partner's
    // ace, safe: the top.
    const bool queenSecond = s2 == kQueen && heldRank(s, c, 3) != kNoCard;
    const bool overPlayed = s1 >= kQueen && playedRank(c, 1) >= kQueen && s2 != kNoCard;
    if ((queenSecond || overPlayed) && p1 == kAce && nextCardIsSafe() && playTop(c, decided))
        return;
    // 148e. First trick with the jack or better deep in either hand and no other master: the
    // top of a four-card K-Q suit whose ace is out, planned for the hand whose third card leads.
    if (tricks == 1 && (heldRank(s, c, 4) >= kJack || heldRank(p, c, 3) >= kJack) &&
        findSuitWithMasterForPlay(c) == 0 && w != c &&
        (holdsMasterInSuit(w) || !lacksMasterOutsideSuit(w, false)) &&
        findKingQueenFourCardSuitAceOut() && commit(decided)) {
        const Suit u = g.curSuit;
        g.planSuit = u;
        if (heldRank(p, u, 3) <= kTen) {
            g.planSeat = s;
            g.planFlag = 1;
        } else {
            g.planSeat = p;
            g.planFlag = 0;
        }
        g.playFlagE = 1;
        return;
    }
    // 148f. Low in the planned suit; else back to the suit of the last trick.
    if (leadLowIn(c, decided)) return;
    g.curSuit = w;
}

}  // namespace

void firstLeadRunningSuitRules(Suit lastTrickSuit, std::int32_t tricks, bool declarer,
                               Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (decided || !inSeatRange(g.curSeat) || !inSuitRange(lastTrickSuit)) return;
    runningAndExitRules(lastTrickSuit, tricks, decided);
    if (decided) return;
    planContinuationRules(lastTrickSuit, declarer, decided);
    if (decided) return;
    northPlanRules(tricks, decided);
    if (decided) return;
    advancedPlanRules(lastTrickSuit, tricks, declarer, decided);
}
