#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/north_play/side_suit_notes.h"
#include "engine/play/notrump/declarer_lead_groups.h"
#include "engine/play/notrump/lead_suit_finders.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declaring_side_rules.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/suit_plans.h"

using namespace nt_lead;

namespace {

// Group 2: the long suit nobody has played yet, the kept plan, the honour suit to drive the ace.
void longSuitNotYetPlayedRules(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit W = t.lastWinnerSuit;

    // Rule 1: a long suit the leader is void in, a master sequence in the current suit: low.
    if (!decided && g.levelAdvanced != 0 && pickLongSuitNotYetPlayed() && levelAtMost('5') &&
        workHandLength(g.chosenSuit) == 0 && !findSuitToCashOrEstablish(false) &&
        currentSuitHonoursAfterHighLead() && low()) {
        decided = 1;
    }
    // Rule 2: beside a void with honours out: the kept ace plan, the honour suit to drive the
    // ace, a master suit leading to another, or the long suit itself.
    if (!decided && g.levelAdvanced != 0 && pickLongSuitNotYetPlayed() && levelAtMost('5') &&
        findTopHonourSuitBesideVoid()) {
        const Suit ps = g.planSuit;
        Suit w = kNoSuit;
        if (g.planFlag != 0 && ps > 0 && (rankOf(L, ps, 1) == kAce || rankOf(P, ps, 1) == kAce) &&
            playedCount(ps) < 8) {
            card_action::lowestOfChosen(ps, decided);
        } else if (levelAtMost('5') && findHonourSuitToDriveAce() &&
                   g.chosenSuit != t.sideLastSuit && sideLengthInSuit(g.chosenSuit) >= 8 &&
                   !isRankAccountedForInChosen(kKing) && workHandRank(g.chosenSuit, 2) >= kNine &&
                   workHandRank(g.chosenSuit, 5) != kNoCard &&
                   rankOf(P, g.chosenSuit, 2) >= kNine && masterSuitBesides(g.chosenSuit) > 0) {
            note(g.chosenSuit);
            chooseDeclarerSideCard(decided);
        } else if (pickLongSuitNotYetPlayed() && (w = masterSuitBesides(g.chosenSuit)) > 0 &&
                   masterSuitBesides(w) == 0) {
            g.chosenSuit = w;
            g.chosenCardIndex = 1;
            decided = 1;
        } else if (pickLongSuitNotYetPlayed() &&
                   (rankOf(L, g.chosenSuit, 1) >= kJack || rankOf(P, g.chosenSuit, 1) >= kJack)) {
            note(g.chosenSuit);
            chooseDeclarerSideCard(decided);
        }
    }
    // Rule 3: the long suit not yet played with an honour suit to drive the ace: the first of
    // the plan, the controls, partner's higher honours, a duck, or the singleton and long-suit
    // plans.
    if (decided || g.levelBasic != 0 || !pickLongSuitNotYetPlayed() || !levelAtMost('5') ||
        !findHonourSuitToDriveAce() || g.chosenSuit == t.sideLastSuit)
        return;
    const Suit c = g.chosenSuit;
    // a. The leader's own kept plan: the side's card rules play it.
    if (g.planSuit > 0 && holds(L, g.planSuit) && g.planSeat == L &&
        g.planSuit == g.chosenSuitMemo) {
        chooseDeclarerSideCard(decided);
        return;
    }
    // b. A planned suit missing one top card: played by partner's honours and the controls.
    if (findPlanSuitMissingOneTop()) {
        playChosenSuitHonourRule(decided);
        return;
    }
    // c. Trick one, the suit led blocked short on both sides: the evaluated suit instead.
    if (t.tricks == 1 && playedCount(W) < 5 && lengthOf(L, W) <= 1 && lengthOf(P, W) <= 1 &&
        !dealtAceKing(c) && (holdsMasterInSuit(W) || partnerHoldsMasterIn(W))) {
        const Suit e = handPlayEvaluation(true);
        if (e != 0 && e != c && dealtTop(e)) {
            g.curSuit = c;
            recordLastSuitBySide();
            note(handPlayEvaluation(true));
            chooseDeclarerSideCard(decided);
            return;
        }
    }
    // d. Partner's higher honours over the leader's ten or better: the leader's top card.
    if (rankOf(P, c, 1) > rankOf(L, c, 1) && rankOf(L, c, 1) >= kTen && rankOf(P, c, 2) >= kJack) {
        g.playMemoI = c;
        commitPlayDecision(decided);
        return;
    }
    // e. Partner's honours over the leader's small cards: low towards them.
    if (rankOf(P, c, 1) > rankOf(L, c, 1) && rankOf(L, c, 1) <= kNine &&
        card_action::lowestOfChosen(decided))
        return;
    // f. The leader's own noted plan, partner void: its top card.
    if (!holds(P, c) && g.chosenSuitMemo == c && g.planSuit == c && g.planSeat == L) {
        commitPlayDecision(decided);
        return;
    }
    // g. The king still to drive after the ace went: low.
    if (g.playMemoSuitC > 0 && findKingAfterAcePlayedSuit() && !opponentsSetWithOne() &&
        card_action::lowestOfChosen(decided))
        return;
    // h. Only the ace and king out of a seven-card suit: the side's card rules play it.
    if (playedCount(c) < 3 && sideLengthInSuit(c) >= 7 && !isRankAccountedForInChosen(kAce) &&
        !isRankAccountedForInChosen(kKing) && isRankAccountedForInChosen(kQueen) &&
        isRankAccountedForInChosen(kJack) && isRankAccountedForInChosen(kTen)) {
        note(c);
        if (levelIs('1')) {
            g.suitChoiceFlags[1] = 1;
            g.planSuit = c;
            g.playFlagE = 1;
        }
        chooseDeclarerSideCard(decided);
        return;
    }
    // i. Early: the leader's singleton honour opposite partner's long suit, or the leader's long
    // suit over partner's queen, with entries in two more suits: start it and keep the plan.
    if (t.tricks <= 4 && levelAtMost('5')) {
        const Suit s = hasSingleton() ? strainIndex(suitWithLength(1)) : kNoSuit;
        const auto entries = [](Suit u) {
            const Suit f = masterSuitBesides(u);
            return f > 0 && masterSuitBesides(f) > 0;
        };
        if (inSuitRange(s) && rankOf(L, s, 1) >= kQueen && rankOf(P, s, 1) >= kKing &&
            lengthOf(P, s) >= 6 && rankOf(P, s, 4) >= kEight && !isRankAccountedForIn(s, kAce) &&
            untouched(s) && entries(s)) {
            card_action::commitSuit(s, decided);
            noteAndFlag(s);
            card_action::notePlan(s, P, 0);
            g.playFlagE = 1;
            return;
        }
        const Suit ls = t.longestSuit;
        if (ls > 0 && rankOf(L, ls, 1) > rankOf(P, ls, 1) && rankOf(P, ls, 1) == kQueen &&
            workHandLength(ls) >= 6 && workHandRank(ls, 4) >= kEight &&
            !isRankAccountedForIn(ls, kAce) && untouched(ls) && entries(ls)) {
            card_action::commitSuit(ls, decided);
            noteAndFlag(ls);
            card_action::notePlan(ls, L, 0);
            g.playFlagE = 1;
            return;
        }
    }
    // j. Partner holds the suit and it can be cashed or set up: low.
    if (holds(P, c) && findSuitToCashOrEstablish(false)) card_action::lowestOfChosen(decided);
}

// Rule 3.6: the memo suit when partner holds an honour in it and nothing better is cashing.
void memoSuitRule(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit b = g.playMemoSuitB;
    const Suit C = g.countedLongestSuit;
    if (decided || b == 0 || hasSecondLongSuitBesidesEvaluated() || !memoSuitHonourGapTest() ||
        rankOf(P, b, 1) < kTen || pickSuitForExit(false))
        return;
    if (findSuitToCashOrEstablish(false) &&
        (wouldMakeContractWith(1) || (wouldMakeContractWith(2) && partnerHonoursAllWinChosen()) ||
         sideLengthInSuit(g.chosenSuit) + playedCountInChosenSuit() > 11))
        return;
    // After their three-level bid in the memo suit: cash the master that leads to partner's
    // long suit, and plan it.
    const Suit f = C > 0 ? masterSuitBesides(C) : kNoSuit;
    if (levelIs('3') && theirLastBid(1) >= '3' && theirLastBidStrainIndex() == b &&
        lastOpponentBidByRho() && t.declarer && C > 0 && workHandLength(C) <= 2 && !holds(L, C) &&
        dealtTop(C) && rankOf(P, C, 1) >= kQueen && lengthOf(P, C) >= 4 &&
        rankOf(P, C, 3) == kTen && f > 0) {
        card_action::commitSuit(f, decided);
        card_action::notePlan(g.chosenSuit, L, 0);
        return;
    }
    // Otherwise the memo suit itself.
    g.curSuit = b;
    if (!card_action::playInCurrent(decided)) restore(t);
}

// Group 4: six notrump at the Advanced level on the long suit missing the ace.
void sixNotrumpRules(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    Suit m = kNoSuit;
    if (decided || g.levelAdvanced == 0 || !missingAce(m) || !levelIs('6')) return;
    g.curSuit = m;
    // a. Partner's queen or better over the leader's jack, nine and ten out: the jack.
    if (lengthWithDummy() >= 9 && rankOf(P, m, 1) >= kQueen && lengthOf(P, m) >= 3 &&
        !isRankAccountedFor(kNine) && !isRankAccountedFor(kTen) && rankOf(L, m, 1) == kJack &&
        untouched(m)) {
        commitPlayDecision(decided);
        return;
    }
    // b. Queens or better in both hands and a safe next card: the top.
    if (lengthWithDummy() >= 9 && nextCardIsSafe() && rankOf(P, m, 1) >= kQueen &&
        rankOf(L, m, 1) >= kQueen) {
        commitPlayDecision(decided);
        return;
    }
    // c. Declarer's nine-card suit with dummy's six, the ace not yet out: the card by holding.
    if (played(m, 1) != kAce && played(m, 2) >= kJack && playedCount(m) == 6 && t.declarer &&
        rhoSuitMark() && g.countedLongestSuit == m && lengthWithDummy() == 9 &&
        dummyOriginalLength() == 6 && rankOf(P, m, 1) >= kJack &&
        card_action::playInCurrent(decided))
        return;
    restore(t);
}

}  // namespace

LeadFlow declarerLeadGroups2To4(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    longSuitNotYetPlayedRules(t, decided);

    // Rule 3.1: the leader's noted plan suit where partner is void: its top card.
    const Suit u = g.curSuit;
    if (!decided && g.levelBasic == 0 && holds(L, u) && levelAtMost('5') && !holds(P, u) &&
        g.chosenSuitMemo == u && g.planSuit == u && g.planSeat == L) {
        card_action::commitSuit(u, decided);
    }
    // Rule 3.2: partner's only suit broken after the right-hand opponent bid: low in the suit
    // where partner is void.
    const auto notAccountedBetween = [] { return !cardHeldOrPlayedInChosenSuit(false, 0, 2); };
    if (!decided && g.levelBasic == 0 && pickLongSuitNotYetPlayed()) {
        const Suit n = g.chosenSuit;
        if (partnersOnlySuit() > 0 && lastOpponentBidByRho() && markBlank() &&
            rankOf(P, n, 2) == rankOf(P, n, 1) - 2 && rankOf(L, n, 1) != rankOf(P, n, 1) - 1 &&
            notAccountedBetween() && findLowSuitPartnerVoid()) {
            card_action::lowestOfChosen(decided);
        }
    }
    // Rule 3.3: the leader's broken master sequence after the left-hand opponent bid: no exit
    // branch.
    bool exitBranch = true;
    if (!decided && g.levelBasic == 0 && pickLongSuitNotYetPlayed() && levelAtMost('5')) {
        const Suit n = g.chosenSuit;
        if (lastOpponentBidByLho() && markBlank() && holdsMasterInSuit(n) &&
            rankOf(L, n, 2) == rankOf(L, n, 1) - 2 && rankOf(P, n, 1) != rankOf(L, n, 1) - 1 &&
            notAccountedBetween()) {
            restore(t);
            exitBranch = false;
        }
    }
    // Rule 3.4: the exit branch from the long suit not yet played, unless the right-hand
    // opponent bid with their side unmarked.
    if (!decided && exitBranch && g.levelBasic == 0 && pickLongSuitNotYetPlayed() &&
        levelAtMost('5') && !(lastOpponentBidByRho() && markBlank())) {
        const ExitFlow flow = declarerLeadExitBranch(t, g.chosenSuit, decided);
        if (flow == ExitFlow::ToGroup5) return LeadFlow::Next;
        if (flow == ExitFlow::ToMemoSuitRule) memoSuitRule(t, decided);
    } else {
        memoSuitRule(t, decided);
    }
    sixNotrumpRules(t, decided);
    return LeadFlow::Next;
}
