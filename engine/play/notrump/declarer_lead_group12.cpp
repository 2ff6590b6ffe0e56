// The declaring side's last notrump lead rules, first half: suit finders at the Advanced level,
// the kept notrump suit, leads towards partner, the evaluated suit, and a ladder of honour
// holdings to lead from.
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/declarer_rules/suit_choice_predicates.h"
#include "engine/play/leading/opponents_out_suit.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/north_defence/notrump_suit_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/notrump/declarer_lead_group12_finders.h"
#include "engine/play/notrump/declarer_lead_groups.h"
#include "engine/play/notrump/lead_suit_finders.h"
#include "engine/play/notrump/notrump_card_choice.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/opening_lead/partner_bid_leads.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/notrump_suit_rules.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace nt_lead;

namespace {

void plan(Seat seat, Suit suit) {
    AGlobal& g = sharedGlobal();
    g.planSeat = seat;
    g.planSuit = suit;
}

void plan(Seat seat, Suit suit, Flag flag) {
    plan(seat, suit);
    sharedGlobal().planFlag = flag;
}

bool wouldSet() {
    return opponentsSetWithOne();
}

// Cards of curSuit the side holds with those played: twelve means one card is out.
int sideAndPlayed() {
    return sideLengthInCurrentSuit() + playedCountInSuit(false);
}

// 12.4 The kept notrump suit's card is reviewed at the start of the run of a long fit:
// a singleton-side ruff plan, partner's queen under a bare king, or the lowest card when
// partner's nine-eight are left behind four rounds played.
void reviewNotedSuitCard(const DeclarerLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit n = g.notrumpLeadSuit;
    // The card the noted-suit rules chose: its suit may be another one they switched to.
    const Suit kSuit = g.chosenSuit;
    const std::int32_t k = g.chosenCardIndex;
    const int fit = lengthWithDummy();
    if (n == g.curSuit && playedCount(n) <= 1 && fit >= 8 && fit <= 10 && !wouldSet() &&
        chooseLowestOrTopInSuit() != 0) {
        const bool hcpLow = partnershipHcp() <= 25;
        // 12.4a The start of a long fit's run: the card is reviewed.
        // 12.4a.1 A side void and partner's singleton or play suit: a ruff plan for the leader.
        if (levelAtMost('3') && hcpLow && rankOf(L, ch(), 2) == kKing &&
            pickSideSuitSeatIsVoidIn() &&
            ((partnerHasSingletonSideSuit() && rankOf(P, ch(), 1) >= kKing) ||
             (choosePlaySuit(true) > 0 && rankOf(P, ch(), 1) >= kKing)) &&
            rankOf(L, ch(), 1) >= kKing && lengthOf(L, ch()) >= 2 && !honoursAllWinChosen() &&
            findSuitToCashOrEstablish(false)) {
            noteAndFlag(n);
            if (partnerHasSingletonSideSuit() || choosePlaySuit(true) > 0) plan(L, ch(), 0);
            g.chosenSuit = n;
            return;
        }
        // 12.4a.2 Partner's queen fourth under our bare king: the king.
        const Suit s = levelAtMost('2') && hcpLow ? findSuitSingletonKing() : kNoSuit;
        if (s > 0 && s != ch() && findSuitWithMasterForPlay(s) == 0 && rankOf(P, s, 1) == kQueen &&
            lengthOf(P, s) >= 4) {
            g.chosenSuit = s;
            g.chosenCardIndex = 1;
            return;
        }
        // 12.4a.3 Otherwise the card the noted-suit rules chose stands, in the suit they chose
        // it from: when they switched to another suit, its card index is not a card of the
        // notrump suit.
        g.chosenSuit = kSuit;
        g.chosenCardIndex = k;
        return;
    }
    // 12.4b Partner's nine-eight left after four rounds: the lowest card.
    const Suit c = ch();
    if (inSuitRange(c) && workHandRank(c, 2) >= kKing && workHandLength(c) >= 5 &&
        played(c, 1) >= kKing && played(c, 2) >= kTen && playedCount(c) >= 4 &&
        rankOf(P, c, 1) == kNine && rankOf(P, c, 2) == kEight) {
        // The leader's own lowest card instead.
        Flag unused = 0;
        lowestByCount(c, unused);
    }
}

// 12.16 The suit handPlayEvaluation answers, led when the side has started its plan.
void evaluatedSuitRules(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit C = g.countedLongestSuit;
    const Suit E = g.establishSuit;
    if (!(currentSideMarkC() && (t.tricks > 8 || !t.planFlagSet) && !grandSlamEvaluatedKept()))
        return;
    const Suit e = handPlayEvaluation(false);
    g.curSuit = e;
    if (e != 0) {
        const Suit cur = e;
        const bool partnerSide = currentSeatSuitStatA() == P;
        const bool unbid = isSuitUnbid(cur);
        // 12.16a Partner's long establishing suit: first a low lead to partner's master elsewhere.
        if (partnerSide && unbid && E == e && C == E && t.declarer && untouched(E) &&
            levelAtMost('5') && rankOf(P, E, 2) <= kJack && lengthOf(P, E) >= 3 &&
            rankOf(L, E, 2) >= kQueen && lengthOf(P, E) >= 5 && pickSideSuitSeatIsVoidIn()) {
            const Suit v = ch();
            if (!holds(P, v) && v == g.ledCardSuit && played(v, 11) != kNoCard &&
                played(v, 12) == kNoCard && !lacksMasterOutsideSuit(cur, true)) {
                const Suit s = ch();
                if (untouched(s) && dealtTop(s) && lastOpponentBidByRho() && low()) {
                    decided = 1;
                    noteAndFlag(E);
                    plan(P, E, 1);
                    return;
                }
            }
        }
        // 12.16b A suit noted for partner's side and never bid: its top card.
        if (partnerSide && unbid) {
            card_action::playTop(cur, decided);
            return;
        }
        const bool slamShortPartner = levelAtLeast('6') && untouched(cur) && dealtTop(cur) &&
                                      sidePlannedCurrentSuit() && lengthOf(P, cur) <= 2 &&
                                      rankOf(P, cur, 1) >= kQueen && !isRankAccountedFor(kJack) &&
                                      lengthWithDummy() <= 8;
        // 12.16c In a slam, a low-lead suit found: the noted suit instead, from the top.
        if (slamShortPartner && findSuitToLeadLow() && findNotedSuitHeld() && holds(L, ch())) {
            const Suit n = ch();
            if (findSuitToLeadLow()) g.playMemoSuitA = ch();
            card_action::playTop(n, decided);
            return;
        }
        // 12.16d No low lead: the noted suit's top card with two honours each side, noted and
        // planned.
        if (slamShortPartner && !findSuitToLeadLow() && findNotedSuitHeld()) {
            const Suit n = ch();
            if (rankOf(L, n, 2) >= kJack && workHandLength(n) <= 2 && rankOf(P, n, 2) >= kJack &&
                !lacksMasterOutsideSuit(n, false) && commit(decided)) {
                noteAndFlag(n);
                plan(L, n, 0);
                return;
            }
        }
        // 12.16e The card in the suit, unless it is late and no master sequence stands.
        if (!lateAndNoMasterSequence()) {
            const bool master = ourSideHasMasterSequence();
            if (!master && !wouldSet() && oneCardOfSuitOut()) {
                // 12.16e.1 One card out: the suit of the long pair.
                if (chooseLongSuitsPairSuit() && commit(decided)) return;
                // 12.16e.2 Else the card in the suit.
                chooseNotrumpCardInSuit(decided);
                return;
            }
            // 12.16e.3 A master sequence or no run noted: the card in the suit, unless the
            // suit is kept for later.
            if (master || g.playMemoFlags == 0) {
                if (g.playMemoSuitC > 0 && t.tricks <= 4 && holdsMasterCard() &&
                    playedCount(cur) == 10 && !holds(P, cur) &&
                    findSuitWithMasterForPlay(cur) > 0 && !wouldMakeContractWith(1)) {
                    g.playMemoL = cur;
                } else {
                    chooseNotrumpCardInSuit(decided);
                }
                return;
            }
            // 12.16e.4 A run noted without a master sequence: the note is cleared.
            clearSidePlanForCurrentSuit();
            g.playMemoSuitA = cur;
            restore(t);
            return;
        }
    }
    // 12.16f Late with the plan flag set: the card in a suit with one card out.
    const Suit cur = g.curSuit;
    if (t.tricks > 8 && t.planFlagSet && cur != 0 && lengthOf(L, cur) >= 2 &&
        !ourSideHasMasterSequence() && !wouldSet() && oneCardOfSuitOut() && sideAndPlayed() == 12 &&
        findSuitWithMasterForPlay(cur) == 0 && !ourSideHoldsTopCards(false) &&
        !findSuitToCashOrEstablish(false) && chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        return;
    }
    restore(t);
}

// Rules 12.18 to 12.28: the honour-holding ladder; the first rule that decides or leaves ends it.
void honourLadder(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit C = g.countedLongestSuit;
    const Suit W = t.lastWinnerSuit;
    const bool D = t.declarer;

    // 12.18 Top honours in both hands with a short honour: partner's long suit from the top
    // (its run planned for partner), else the card by holding.
    if (findBlockedHonourSuit()) {
        const Suit cur = ch();
        g.curSuit = cur;
        if (partnerSuitCount(false) > heldCountOfCurrentSuit()) {
            if (levelAtMost('5') && playedCount(cur) <= 1 && lengthOf(L, cur) <= 1 &&
                lengthOf(P, cur) >= 6 && rankOf(P, cur, 5) >= kSeven &&
                ourSideHoldsTopCards(false) && !ourSideWinnersAfterPlay() &&
                !lacksMasterOutsideSuit(cur, false)) {
                note(cur);
                g.declarerPlayNoteFlag = 1;
                g.planMemoC[1] = P;
                g.planMemoC[2] = cur;
            }
            commit(decided);
        } else {
            pick(decided);
        }
        return;
    }
    // 12.19 The second card of a top-honour suit.
    if (g.levelAdvanced && !lastOpponentBidByRho() && chooseSecondCardOfTopHonourSuit()) {
        decided = 1;
        return;
    }
    // 12.20 A five-card holding with the queen third.
    if (findQueenThirdSuitNineCards() && commit(decided)) return;
    // 12.21 At the three level, an A-10 suit with the king and queen out, planned.
    if (levelIs('3') && planAceSuitWithTens() && commit(decided)) return;
    // 12.22 The queen third with the jack and ten out beside a solid suit.
    if (levelIs('3') && countWinnersWithPartner(1) && findDealtTopThreeBesideLongSuit() &&
        commit(decided))
        return;
    // 12.23 A side singleton partner's honours all win over.
    if (pickSideSingleton() && chosenSuitPlayable() && partnerHonoursAllWinChosen() &&
        findSuitWithMasterForPlay(ch()) == 0 && commit(decided))
        return;
    // 12.24 At low levels, low towards partner's jack-eight under the king, or a jack- or
    // queen-topped suit when the winners are counted.
    if (levelAtMost('3')) {
        // 12.24a Low towards partner's jack-eight under the king.
        if (g.playMemoSuitC > 0 && findKingOppositeJackEightSuit() && low()) {
            decided = 1;
            g.playMemoI = ch();
            plan(P, ch(), 1);
            return;
        }
        // 12.24b A jack- or queen-topped suit with the winners counted.
        if (levelAtMost('2') && countWinnersWithPartner(1) && findJackOrQueenTopSuit() &&
            untouched(ch()) && low()) {
            decided = 1;
            note(ch());
            g.planSuit = ch();
            g.playFlagE = 1;
            return;
        }
    }
    // 12.25 Early, the long unplanned suit both hands head with the jack or better.
    if (t.tricks <= 2 && levelAtMost('5') && threeSuitsWithMasterSequence() &&
        pickLongSuitPartnerLowTop() && rankOf(L, ch(), 1) >= kJack && rankOf(P, ch(), 1) >= kJack &&
        nextCardIsSafeInSuit(ch()) && g.ledCardSuit != ch() && commit(decided))
        return;
    // 12.26 Dummy's long suit, partner's K-x-x-x-x fit planned for partner: low.
    if (!D && t.tricks <= 4 && C > 0 && workHandLength(C) >= 6 && !holds(P, C) && g.planSuit == C &&
        g.planSeat == P && !holdsMasterInSuit(C) && levelAtMost('5') &&
        threeSuitsWithMasterSequence() && pickLongSuitPartnerLowTop() && findFitSuitToContinue() &&
        rankOf(P, ch(), 2) == kKing && lengthOf(P, ch()) >= 5 && playedCount(ch()) <= 1 &&
        lengthWithDummyOf(ch()) >= 7 && low()) {
        decided = 1;
        plan(P, ch(), 0);
        return;
    }
    // 12.27 A suit to lead that avoids giving a trick, its lowest card.
    if (findLeadSuitAvoiding() && low()) {
        const Suit s = ch();
        // 12.27a K-Q-10 or better with partner's queen: the top card, noted and planned. The
        // winner count may leave another suit chosen; the top card is led only when the leader
        // holds that suit, otherwise the rule does not apply.
        if (levelIs('3') && countWinnersWithPartner(1) && sidePlannedChosenSuit() &&
            played(s, 1) <= kTen && rankOf(P, s, 1) >= kQueen && rankOf(L, s, 2) >= kQueen &&
            rankOf(L, s, 3) == kTen && rankOf(P, s, 2) <= kTen && lengthWithDummyOfChosen() == 7 &&
            holds(L, ch())) {
            g.chosenCardIndex = 1;
            noteAndFlag(s);
            g.planSuit = s;
            decided = 1;
            return;
        }
        // 12.27b At trick one, partner's A-J-9.
        if (t.tricks == 1 && levelIs('3') && findPartnerAceJackNineSuit() && lowDecide(decided))
            return;
        // 12.27c Short opposite partner's length with the master: the top card.
        if (lengthOf(L, ch()) <= 2 && lengthOf(P, ch()) >= 3 &&
            (holdsMasterInSuit(ch()) || (ourSideHoldsTopCards(true) &&
                                         isEquivalentUp(rankOf(P, ch(), 1), rankOf(L, ch(), 1)))) &&
            commit(decided))
            return;
        // 12.27d Dummy's long suit partner is void in, one card out, a master elsewhere.
        if (!D && C > 0 && lengthOf(L, C) >= 3 && !holds(P, C) &&
            findSuitWithMasterForPlay(C) > 0 && sideLengthInSuit(C) + playedSlotCount(C) == 12) {
            card_action::playTop(C, decided);
            if (decided) return;
        }
        // 12.27e Else the lowest card of the avoiding suit stands.
        if (findLeadSuitAvoiding()) decided = 1;
        return;
    }
    // 12.28 When no avoiding suit leads low.
    // 12.28a With K-x opposite partner's A-x in some suit, the top card of the current suit.
    if (kingDoubletonOppositeAce() && resumeFromLeader(true) && !grandSlamEvaluatedKept() &&
        commit(decided))
        return;
    // 12.28b Declarer's ace over partner's bare king in the suit of the last trick: the card in
    // the current suit.
    if (D && inSuitRange(W) && rankOf(P, W, 1) == kKing && lengthOf(P, W) == 1 &&
        rankOf(L, W, 1) == kAce && pick(decided))
        return;
    // 12.28c Late, the lowest card reaching the winner of the last trick.
    if (t.tricks > 4 && D && lowestCardReachingWinner(false) && resumeFromLeader(false)) {
        decided = 1;
        return;
    }
    // 12.28d A-K-Q on top without a plan flag.
    if (pickSuitHeadedByAceKingQueen() && !t.planFlagSet && commit(decided)) return;
    // 12.28e A-K-J with partner's small singleton: the suit to cash or establish.
    if (g.playMemoSuitC > 0 && pickSuitHeadedByAceKing()) {
        const Suit s = ch();
        if (rankOf(L, s, 3) == kJack && lengthOf(P, s) == 1 && rankOf(P, s, 1) != kQueen &&
            played(s, 1) != kQueen && !t.planFlagSet && findSuitToCashOrEstablish(false)) {
            g.curSuit = ch();
            pick(decided);
            return;
        }
    }
    // 12.28f K-J planned for partner: the suit to cash or establish.
    if (planKingJackSuitForPartner() && findSuitToCashOrEstablish(true) && holds(L, ch())) {
        g.curSuit = ch();
        pick(decided);
        return;
    }
    // 12.28g A-K on top: the top card unless a long small holding waits or the evaluated suit is
    // kept for the grand slam.
    if (pickSuitHeadedByAceKing() && !t.planFlagSet) {
        const Suit s = ch();
        const bool longSmall = t.tricks <= 4 && workHandLength(s) >= 4 &&
                               workHandRank(s, 3) <= kNine && rankOf(P, s, 1) <= kNine &&
                               untouched(s);
        if (!longSmall && !grandSlamEvaluatedKept() && commit(decided)) return;
    }
    // 12.28h Late, an ace-headed suit: cashed, unless both hands keep the queen or better.
    if (t.tricks >= 10 && pickSuitHeadedByAce()) {
        const Suit s = ch();
        if (rankOf(L, s, 2) >= kQueen && rankOf(P, s, 1) >= kQueen &&
            (lengthOf(P, s) >= 2 || partnerCanWinElsewhere(true)) && lengthOf(L, s) >= 3) {
            if (lowDecide(decided)) return;
        }
        if (commit(decided)) return;
    }
    // 12.28i A-Q-J-10 with the king accounted for, no plan flag.
    if (findAceQueenJackTenSuit() && !t.planFlagSet) commit(decided);
}

}  // namespace

LeadFlow declarerLeadGroup12(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit C = g.countedLongestSuit;
    const bool D = t.declarer;

    // 12.1 K-9-8 after the ace has gone: low.
    if (!decided && g.levelAdvanced && !wouldSet() && findKingNineOrEightAfterAce())
        lowDecide(decided);
    // 12.2 The queen second opposite partner's jack third: the top card.
    if (!decided && findWorkQueenSuitPartnerJackThird()) commit(decided);
    // The kept notrump suit, chosen between two tied long suits or without its queen-jack or
    // plan; its card may be reviewed.
    if (!decided && g.levelAdvanced) {
        if (chooseBetweenTiedLongSuits()) {
            // 12.3 Two tied long suits: the one chosen is the notrump suit to lead.
            playNotrumpLeadSuitRules(decided);
        } else if (!queenJackInLeadSuit()) {
            // 12.4 The notrump suit without its queen-jack or plan, its card reviewed.
            playNotrumpLeadSuitRules(decided);
            if (decided) reviewNotedSuitCard(t);
        }
    }
    // 12.5 A bare ace with the top cards ours.
    if (!decided && g.levelAdvanced && findSingletonAceWithTopCards()) commit(decided);
    // 12.6 The ace gone, honour doubleton opposite honours: planned for the leader.
    if (!decided && g.levelAdvanced && pickSuitAcePlayedHonoursLeft()) {
        plan(L, ch());
        commit(decided);
    }
    // 12.7 Partner's four-card ace suit.
    if (!decided && levelAtMost('5') && findPartnerAceFourCardSuit()) commit(decided);
    // 12.8 The king doubleton opposite a long suit, when there is a suit to cash besides.
    if (!decided && levelAtMost('5') && findKingDoubletonOppositeLongSuit() &&
        findSuitToCashOrEstablish(true) && findKingDoubletonOppositeLongSuit())
        commit(decided);
    // 12.9 Two honours doubleton opposite partner's jack, planned.
    if (!decided && planSuitDoubletonHonoursOppositeJack()) commit(decided);
    // 12.10 The planned top-honour suit not yet touched: noted, its card by holding.
    std::int32_t f = 0;
    if (!decided && findPlannedTopHonourSuit(f) && inSuitRange(f) && untouched(f)) {
        g.curSuit = f;
        note(f);
        pick(decided);
    }
    // 12.11 One card of the suit out and the suit to cash or a master elsewhere.
    const Suit cur = g.curSuit;
    if (!decided && !ourSideHasMasterSequence() && sideAndPlayed() == 12 && holds(L, cur) &&
        ((lengthOf(P, cur) >= 2 && findSuitToCashOrEstablish(false)) ||
         (lengthOf(L, cur) >= 2 && holdsMasterInAnySuit(true))) &&
        !wouldSet())
        pick(decided);
    // 12.12 The last gap of a suit, the others mastered, not the opponents' suit: low.
    if (!decided && levelAtMost('6') && !wouldSet() && pickLastGapSuitOthersMastered() &&
        theirLastBidStrainIndex() != ch())
        lowDecide(decided);
    // 12.13 Early, a solid suit to cash low towards partner.
    if (!decided && levelAtMost('5') && t.tricks <= 4 && countWinnersWithPartner(1) &&
        pickSuitLowToPartner(false) && isChosenCashSuitSolid())
        commit(decided);
    // 12.14 Declarer's counted suit opposite partner's A-J fifth, king and queen out.
    if (!decided && D && levelAtMost('5') && t.tricks <= 4 && pickSuitLowToPartner(false) &&
        C > 0 && untouched(C) && rankOf(P, C, 1) == kAce && lengthOf(L, C) >= 2 &&
        lengthOf(P, C) >= 5 && rankOf(P, C, 2) == kJack && !isRankAccountedForIn(C, kKing) &&
        !isRankAccountedForIn(C, kQueen)) {
        g.curSuit = C;
        note(C);
        plan(L, C);
        pick(decided);
    }
    // 12.15 After our strong two, low towards partner, planned with its flag.
    if (!decided && levelAtMost('5') && t.tricks <= 4 && theirSideFlagFBit() &&
        isOurStrongTwoBid() && !ourConvention("myT12_14") && pickSuitLowToPartner(false) && low()) {
        decided = 1;
        note(ch());
        plan(holdsMasterInSuit(ch()) ? P : L, ch(), 1);
        g.playRuleFlagA = 1;
    }
    // 12.16 The evaluated suit.
    if (!decided) evaluatedSuitRules(t, decided);
    // 12.17 A suit both opponents are void in: the card by the trick.
    if (!decided && t.bothVoidSuit != 0) chooseCardInSuitByTrick(decided);
    // 12.18 To 12.28: the honour-holding ladder.
    if (!decided) honourLadder(t, decided);
    return LeadFlow::Next;
}
