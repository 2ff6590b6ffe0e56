#include "engine/core/auction_records.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/declarer_rules/suit_choice_predicates.h"
#include "engine/play/east_west/ace_king_queen.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west_defence/dummy_long_suit.h"
#include "engine/play/north_play/finesse_suit.h"
#include "engine/play/north_play/side_suit_notes.h"
#include "engine/play/notrump/declarer_lead_groups.h"
#include "engine/play/notrump/lead_suit_finders.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/plan_suit_checks.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace nt_lead;

namespace {

bool lhoQuietOrMarked() {
    return !lastOpponentBidByLho() || !markBlank();
}

bool sideHoldsAceKingQueen() {
    Flag found = 0;
    return ourSideHoldsAceKingQueen(false, found);
}

// Rules 3.4 to 3.12: an exit suit, two planned long suits, the establishing suit, partner's
// ace doubleton, the noted suits and the cashing play.
void exitAndCashingRules(const DeclarerLeadTerms& t, Suit c0, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit W = t.lastWinnerSuit;
    const Suit E = g.establishSuit;
    const Suit C = g.countedLongestSuit;

    // 3.4a. An exit suit nearly run whose honours all win: its top card.
    if (pickSuitForExit(false) && playedCount(g.chosenSuit) == 8 && honoursAllWinChosen()) {
        commitPlayDecision(decided);
    }
    // 3.4b. Early, two long suits with the ace and king dealt: start the first unless an
    // opponent is out of it; then the second.
    std::int32_t v = 0;
    if (!decided && pickLongSuitNotYetPlayed() && t.tricks <= 4 && findSecondAceKingSuit(v)) {
        const Suit f = g.chosenSuit;
        if (!opponentShowedOutOf(f)) {
            if (rankOf(L, f, 1) >= kKing) {
                commitPlayDecision(decided);
            } else {
                card_action::lowestOfChosen(decided);
            }
        } else if (!opponentShowedOutOf(v)) {
            g.chosenSuit = v;
            note(v);
            card_action::lowestOfChosen(decided);
        }
    }
    // 3.5. At a low level, the establishing suit ready to cash: its top card.
    if (!decided && levelAtMost('3') && E > 0 && E != g.planMemoB.suit && E != g.planMemoA.suit &&
        !opponentsSetWithOne() && !opponentShowedOutOf(E) && cashEstablishSuitMaster()) {
        commitPlayDecision(decided);
    }
    // The planned suit found from the flags becomes the current suit that the rules below test.
    // 3.7. Partner's ace doubleton with only the king out: the card by holding, noted for
    // partner.
    if (!decided && g.levelAdvanced != 0 && !opponentsSetWithOne() && lhoQuietOrMarked() &&
        planSuitFromFlags(0)) {
        const Suit u = g.curSuit;
        if (lengthOf(P, u) == 2 && rankOf(P, u, 1) == kAce && untouched(u) &&
            !isRankAccountedFor(kKing) && isRankAccountedFor(kQueen) &&
            isRankAccountedFor(kJack) && lengthWithDummy() >= 7 && masterSuitBesides(u) == 0 &&
            card_action::playInCurrent(decided)) {
            g.planMemoC[1] = P;
            g.planMemoC[2] = u;
        }
    }
    // 3.8. After a marked right-hand opponent's bid: the lowest card of the leader's six-card
    // noted suit.
    const PlanMemo& mb = g.planMemoB;
    const auto markedRhoBid = [&] {
        return levelAtMost('3') && !opponentsSetWithOne() && lastOpponentBidByRho() &&
               !markBlank() && planSuitFromFlags(0) && g.curSuit != g.chosenSuit;
    };
    if (!decided && markedRhoBid() && masterSuitBesides(g.curSuit) > 0) {
        const Suit cur = g.curSuit;
        const Suit b = mb.suit;
        if (b > 0 && mb.seat == L && b != cur && playedCount(b) < 5 && rankOf(L, b, 2) <= kNine &&
            rankOf(P, b, 1) <= kNine && lengthOf(P, b) >= 2 && workHandRank(b, 5) != kNoCard &&
            sideLengthInSuit(b) == 6) {
            lowestByCount(b, decided);
        }
    }
    // 3.9. The same, the establishing suit headed by the leader's queen second: low.
    if (!decided && markedRhoBid()) {
        const Suit w = masterSuitBesides(g.curSuit);
        if (w > 0 && w == E && untouched(w) && rankOf(L, w, 2) == kQueen &&
            rankOf(P, w, 1) <= kNine && lengthOf(P, w) >= 2 && workHandRank(w, 5) != kNoCard &&
            lengthWithDummyOf(w) == 8 && findSuitToCashOrEstablish(false) && low()) {
            decided = 1;
        }
    }
    // 3.10. Declarer short in partner's long ace-jack suit, the king out: low towards it and
    // plan the long suit not yet played for partner.
    const Suit ls = t.longestSuit;
    if (!decided && levelAtMost('5') && t.longestLength >= 5 && workHandRank(ls, 1) <= kQueen &&
        lengthOf(P, ls) <= 1 && t.declarer && !opponentsSetWithOne() && lhoQuietOrMarked() &&
        planSuitFromFlags(0) && ls != g.curSuit && !sideHoldsAceKingQueen() && C == g.curSuit &&
        rankOf(L, C, 1) >= kJack && lengthOf(L, C) <= 2 && rankOf(P, C, 1) == kAce &&
        rankOf(P, C, 2) >= kJack && lengthOf(P, C) >= 5 && !isRankAccountedFor(kKing) &&
        findSuitToCashOrEstablish(false) && low()) {
        decided = 1;
        card_action::notePlan(c0, P, 1);
        g.playMemoI = c0;
        noteAndFlag(c0);
    }
    // 3.11. Partner holds two or more of the current suit: the cashing play.
    if (!decided && !opponentsSetWithOne() && lhoQuietOrMarked() && planSuitFromFlags(0) &&
        !sideHoldsAceKingQueen() && lengthOf(P, g.curSuit) >= 2 && chooseLowestOrTopInSuit() != 0) {
        chooseCashingPlay(decided);
    }
    // 3.12. The leader's noted suit won by partner's master: the cashing play.
    if (!decided && !opponentsSetWithOne() && mb.seat == L && mb.suit == W && mb.flag == 0 &&
        masterSuitBesides(W) == 0 && partnerHoldsMasterIn(W) && played(W, 1) >= kJack &&
        rankOf(L, W, 1) >= kJack) {
        chooseCashingPlay(decided);
    }
}

// Rules 3.22 to 3.28: the chosen suit can be run by the opponents only in a suit we lack.
ExitFlow honourLeadRules(const DeclarerLeadTerms& t, Suit c1, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit W = t.lastWinnerSuit;
    // The chosen suit at entry, to put back; the rules after 3.22 read the chosen suit as the
    // finders before them leave it (ch()).
    const Suit entryChosen = g.chosenSuit;
    const Suit cur = g.curSuit;

    // 3.22. K-J fourth opposite partner's king in a seven-card suit, the queen out: the top.
    //      The winner count may leave another suit chosen, one only partner holds: the leader
    //      has nothing to lead there, so the rule does not apply and the suit is put back.
    if (untouched(cur) && lengthWithDummyOfChosen() == 7 && !isRankAccountedForInChosen(kQueen) &&
        rankOf(P, entryChosen, 1) >= kKing && rankOf(L, entryChosen, 1) >= kKing &&
        rankOf(L, entryChosen, 2) == kJack && workHandLength(entryChosen) == 4 &&
        countWinnersWithPartner(3)) {
        if (holds(L, g.chosenSuit)) {
            commitPlayDecision(decided);
            return ExitFlow::ToMemoSuitRule;
        }
        g.chosenSuit = entryChosen;
    }
    // 3.23. The leader's jack under partner's ace after the king fell, the queen out: the jack.
    if (rankOf(P, ch(), 1) == kAce && rankOf(L, ch(), 1) == kJack && !lhoLedCurrentSuit() &&
        played(ch(), 1) == kKing && playedCount(ch()) < 8 && lengthOf(L, ch()) >= 2 &&
        lengthOf(P, ch()) >= 2 && g.planSuit == 0 && !isRankAccountedForInChosen(kQueen) &&
        !opponentShowedOutOfCurrentSuit()) {
        commitPlayDecision(decided);
        g.playMemoI = g.chosenSuit;
        return ExitFlow::ToMemoSuitRule;
    }
    // 3.24. Partner's king over the leader's ace, or partner's jack or better: low towards it,
    // unless the queen fell, partner has another plan, or the leader's long suit runs.
    const bool aceOverKing = rankOf(L, ch(), 1) == kAce
                                 ? rankOf(P, ch(), 1) == kKing &&
                                       !(rankOf(L, ch(), 2) == kJack && lengthOf(L, ch()) == 2)
                                 : rankOf(P, ch(), 1) >= kJack;
    const Suit ps = g.planSuit;
    if (aceOverKing && !lhoLedCurrentSuit() &&
        !(played(ch(), 1) == kQueen && rankOf(L, ch(), 1) >= kJack && lengthOf(L, ch()) >= 2 &&
          lengthOf(P, ch()) >= 2) &&
        !(ps > 0 && ps != ch() && g.planSeat == P && playedCount(ps) < 5) &&
        !(t.longestSuit == W && W != ch() && t.longestLength >= 5 && holdsMasterInSuit(W) &&
          masterSuitBesides(W) == 0) &&
        low()) {
        decided = 1;
        g.playMemoI = g.curSuit;
        return ExitFlow::ToMemoSuitRule;
    }
    // 3.25. A short queen opposite partner's long suit: the top, and plan it.
    if (workHandLength(ch()) <= 2 && workHandRank(ch(), 1) >= kQueen &&
        rankOf(P, ch(), 1) >= kQueen && untouched(ch()) && lengthOf(P, ch()) >= 5 &&
        rankOf(P, ch(), 4) >= kEight && findSuitToCashOrEstablish(true) &&
        card_action::resumeTop(decided)) {
        note(g.curSuit);
        g.planSeat = L;
        g.planSuit = g.curSuit;
        return ExitFlow::ToMemoSuitRule;
    }
    // 3.26. A suit to duck: low.
    if (findSuitForDuck() && findSuitToCashOrEstablish(false) && low()) {
        decided = 1;
        return ExitFlow::ToGroup5;
    }
    // 3.27. The leader's king doubleton opposite partner's five-card suit, the queen out: the
    // king.
    if (rankOf(L, ch(), 2) == kKing && lengthOf(L, ch()) == 2 && !isRankAccountedFor(kQueen) &&
        lengthOf(P, g.curSuit) >= 5 && rankOf(P, g.curSuit, 1) >= kTen &&
        findSuitToCashOrEstablish(false) && dealtTop(g.chosenSuit) &&
        sideLengthInSuit(g.chosenSuit) >= 7) {
        card_action::commitSuit(g.curSuit, decided);
        note(g.curSuit);
        return ExitFlow::ToMemoSuitRule;
    }
    // 3.28. The suit won is partner's to run later; the leader's A-J suit opposite partner's
    // jack: the top of the suit from rule 3.14.
    const Suit cr = g.curSuit;
    if (W != ch() && holds(P, W) && !holds(L, W) &&
        sideLengthInSuit(W) + playedSlotCount(W) == 13 && untouched(ch()) &&
        workHandRank(ch(), 1) == kAce && workHandRank(ch(), 2) >= kJack &&
        workHandLength(ch()) >= 3 && !isRankAccountedFor(kKing) && lengthOf(P, cr) >= 4 &&
        rankOf(P, cr, 1) >= kJack && !findSuitToCashOrEstablish(false) && lengthWithDummy() >= 7) {
        card_action::commitSuit(c1, decided);
        note(c1);
        return ExitFlow::ToMemoSuitRule;
    }
    restore(t);
    return ExitFlow::ToMemoSuitRule;
}

// The leader's master of q, or a master besides c1 while it holds the chosen suit.
bool reachesNotedSuit(Suit q, Suit c1) {
    return holdsMasterInSuit(q) || (!lacksMasterOutsideSuit(c1, true) &&
                                    holds(sharedGlobal().curSeat, sharedGlobal().chosenSuit));
}

// Rules 3.17 to 3.21 and 3.29 to 3.38: leads towards partner's honours, ducks, the pair of long
// suits, partner's entries and the return to the suit won.
ExitFlow towardsPartnerRules(const DeclarerLeadTerms& t, Suit c1, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit W = t.lastWinnerSuit;
    const Suit C = g.countedLongestSuit;
    const Suit ch = g.chosenSuit;

    // 3.17. K-J opposite the leader's king, tens placed: low towards partner.
    if (g.levelAdvanced != 0 && rankOf(P, ch, 1) >= kKing && rankOf(L, ch, 1) >= kKing &&
        rankOf(L, ch, 2) != kQueen && lengthOf(P, ch) <= 3 &&
        (rankOf(P, ch, 3) == kTen || rankOf(L, ch, 2) == kTen) && rankOf(P, ch, 2) == kJack &&
        played(g.curSuit, 1) != kQueen && partnerLacksCardAtCount() && lengthWithDummy() >= 7 &&
        low()) {
        decided = 1;
        return ExitFlow::ToGroup5;
    }
    // 3.18. Partner short with our top cards: low.
    if (lengthOf(P, ch) <= 1 && ourSideHoldsTopCards(false) && card_action::lowestOfChosen(decided))
        return ExitFlow::ToMemoSuitRule;
    // 3.19. Partner's broken honours over the leader's middle card: low.
    if (rankOf(P, ch, 2) == rankOf(P, ch, 1) - 3 && rankOf(L, ch, 1) == rankOf(P, ch, 1) - 2 &&
        ourSideHoldsTopCards(false) && card_action::lowestOfChosen(decided))
        return ExitFlow::ToMemoSuitRule;
    // 3.20. The king third opposite partner's jack in a seven-card suit: low, noted for partner.
    if (workHandRank(ch, 1) >= kKing && workHandLength(ch) == 3 && rankOf(P, ch, 2) == kJack &&
        lengthOf(P, ch) >= 3 && lengthWithDummy() == 7 && !isRankAccountedFor(kQueen) && low()) {
        decided = 1;
        note(ch);
        g.planMemoC[1] = P;
        g.planMemoC[2] = ch;
        return ExitFlow::ToMemoSuitRule;
    }
    // 3.21. Tens or better in both hands, partner's singleton: low and plan it; else continue
    // the leader's own flagged plan.
    if (rankOf(L, ch, 1) >= kTen && rankOf(P, ch, 1) >= kTen) {
        if (lengthOf(P, ch) == 1 && lengthOf(L, ch) >= 3 && low()) {
            decided = 1;
            note(ch);
            g.planSeat = L;
            g.planSuit = ch;
            return ExitFlow::ToMemoSuitRule;
        }
        if (g.planSeat == L && g.planSuit == ch && g.planFlag != 0 && !ourSideHasMasterSequence() &&
            low()) {
            decided = 1;
        }
    }
    // 3.29. At trick one, partner's ace over the suit led, high cards seen: the top.
    if (!decided && t.tricks == 1 && t.declarer && rankOf(L, ch, 1) >= kTen &&
        rankOf(P, ch, 1) == kAce && ch == g.ledCardSuit && g.ledCardRank <= 5 &&
        lengthWithDummyOfChosen() >= 7 && playedCount(ch) == 4 && played(ch, 2) >= kTen &&
        g.suitCardsOut[ch][2].seat != P) {
        commitPlayDecision(decided);
        g.playMemoI = g.chosenSuit;
        return ExitFlow::ToMemoSuitRule;
    }
    if (decided) return ExitFlow::ToMemoSuitRule;
    // 3.30. Partner's master in a long suit that would make the contract: note it, no lead.
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (longSuitsPattern(a, b)) {
        const auto runs = [&](Suit x) {
            return x != ch && partnerHoldsMasterIn(x) &&
                   wouldMakeContractWith(sideLengthInSuit(x) - handHeldCount(x));
        };
        const bool okA = runs(a);
        if (okA || runs(b)) {
            const Suit x = okA ? a : b;
            g.chosenSuit = x;
            noteAndFlag(x);
            resetPlayTargets(1);
            g.curSuit = c1;
            return ExitFlow::ToMemoSuitRule;
        }
    }
    // 3.31. The opponents would set us in a suit both of us lack: note that suit as played.
    if (rankOf(L, ch, 1) >= kTen && pickSideSuitSeatIsVoidIn() && !holds(P, g.chosenSuit) &&
        opponentsWouldSetWith(13 - heldCountOfChosenSuit(), false)) {
        g.curSuit = g.chosenSuit;
        recordLastSuitBySide();
        g.curSuit = c1;
        return ExitFlow::ToMemoSuitRule;
    }
    // 3.32. Declarer with dummy's longest suit solid: cash it.
    //      Declarer may have no card of dummy's suit left (a short holding already played):
    //      there is nothing to lead there then, and the rule does not apply.
    const Suit q = t.declarer ? strictlyLongestSuitByCount() : kNoSuit;
    if (q > 0 && q != c1 && rankOf(L, c1, 1) >= kKing && reachesNotedSuit(q, c1) &&
        q != g.chosenSuit && untouched(g.chosenSuit) && !sidePlannedChosenSuit() &&
        lengthWithDummyOf(q) >= 7 && lengthWithDummyOf(q) == lengthWithDummyOfChosen() &&
        dealtTop(q) && holds(L, q)) {
        card_action::commitSuit(q, decided);
        noteAndFlag(q);
        return ExitFlow::ToMemoSuitRule;
    }
    // 3.33. Kings on both sides of the untouched suit, partner shorter: the leader's lowest card.
    if (rankOf(L, c1, 1) >= kKing && rankOf(P, c1, 1) >= kKing && untouched(c1) &&
        lengthOf(P, c1) < heldCountOfCurrentSuit()) {
        lowestByCount(c1, decided);
        return ExitFlow::ToGroup5;
    }
    // 3.34. Dummy's longest suit started with an honour: go on with it.
    if (q > 0 && q != c1 && rankOf(L, c1, 1) >= kKing && reachesNotedSuit(q, c1) &&
        q == g.chosenSuit && playedCount(q) == 4 && played(q, 1) >= kQueen &&
        sidePlannedChosenSuit()) {
        commitPlayDecision(decided);
        note(g.chosenSuit);
        return ExitFlow::ToMemoSuitRule;
    }
    // 3.35. The king doubleton opposite partner's honour triplet: unblock the king.
    if (findKingDoubletonOppositeHonourTriplet() && played(g.chosenSuit, 2) == kNoCard &&
        !lacksMasterOutsideSuit(g.chosenSuit, false)) {
        commitPlayDecision(decided);
        return ExitFlow::ToMemoSuitRule;
    }
    // 3.36. The suit won again with the master, the left-hand opponent marked: low.
    if (c1 == g.curSuit && lhoSuitMark() && holdsMasterCard() && g.curSuit == W &&
        playedCount(W) < 4 && rankOf(P, c1, 2) >= 5 && rankOf(L, c1, 3) >= 5 &&
        countHighCards(true, false) && findSuitToCashOrEstablish(false) && low()) {
        decided = 1;
        return ExitFlow::ToGroup5;
    }
    // 3.37. Dummy's long suit opposite partner's void, an entry outside: its top card.
    if (!t.declarer && C > 0 && lengthOf(L, C) >= 4 && !holds(P, C) && masterSuitBesides(C) > 0 &&
        sideLengthInSuit(C) + playedSlotCount(C) >= 11) {
        g.chosenSuit = C;
        note(C);
        commitPlayDecision(decided);
        return ExitFlow::ToMemoSuitRule;
    }
    // 3.38. Otherwise the top of the suit from rule 3.14, unless the suit won holds the only
    // master to come back with.
    if (rankOf(L, c1, 1) >= kTen && (holdsMasterInSuit(c1) || !opponentsSetWithOne()) &&
        (!holdsMasterInSuit(W) || masterSuitBesides(W) != 0)) {
        card_action::commitSuit(c1, decided);
        return ExitFlow::ToMemoSuitRule;
    }
    restore(t);
    return ExitFlow::ToMemoSuitRule;
}

}  // namespace

ExitFlow declarerLeadExitBranch(const DeclarerLeadTerms& t, Suit c0, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit W = t.lastWinnerSuit;
    exitAndCashingRules(t, c0, decided);
    if (decided) return ExitFlow::ToSixNotrump;

    // 3.13. Early, a long ace suit with low second cards: low, and plan it.
    if (t.tricks <= 4 && lengthOf(L, g.chosenSuit) <= 7 && findLongAceSuitWithLowSeconds() &&
        low()) {
        decided = 1;
        g.planSuit = g.chosenSuit;
        g.planFlag = 1;
        g.playRuleFlagA = 1;
        return ExitFlow::ToMemoSuitRule;
    }
    // 3.14. A suit nearly ours to cash, partner holding two or more: the top card of the suit
    // to cash the finder answers, planned. Dummy on lead may be void in that suit (all of it
    // left is declarer's): then there is nothing to lead from it and the rule does not apply.
    const Suit c1 = g.chosenSuit;
    g.curSuit = c1;
    if ((t.tricks < 7 || holdsMasterCard()) && holds(L, c1) && nextCardIsSafe() &&
        sideLengthInCurrentSuit() + playedCountInSuit(false) >= 12 && lengthOf(P, c1) >= 2 &&
        findSuitToCashOrEstablish(true) && holds(L, g.chosenSuit)) {
        card_action::notePlan(g.chosenSuit, L, 1);
        commitPlayDecision(decided);
        return ExitFlow::ToMemoSuitRule;
    }
    // 3.15. The leader's noted suit won the trick: low in a suit to cash or set up.
    if (g.planMemoB.seat == L && g.planMemoB.suit == g.curSuit && g.curSuit == W &&
        findSuitToCashOrEstablish(false) && low()) {
        decided = 1;
        return ExitFlow::ToMemoSuitRule;
    }
    // 3.16. Partner's jack or better over no ace of the leader's: the low card is set, then the
    // singleton, the honour structure or the suit to set up.
    const Suit c = g.chosenSuit;
    const bool noAceOpposite = t.declarer ? rankOf(P, c, 1) != kAce : rankOf(L, c, 1) != kAce;
    if (!(noAceOpposite && rankOf(P, c, 1) >= kJack && low())) {
        return towardsPartnerRules(t, c1, decided);
    }
    if (!opponentsCanRunSuit()) return honourLeadRules(t, c1, decided);
    if (t.tricks >= 8 && pickSideSingleton() && chosenSuitPlayable() && !longSuitsPairEntryTest()) {
        commitPlayDecision(decided);
    } else if (chooseSuitByHonourStructure() && !findFinesseSuit()) {
        commitPlayDecision(decided);
    } else if (findSuitToCashOrEstablish(false) && low()) {
        decided = 1;
    } else {
        restore(t);
    }
    return ExitFlow::ToMemoSuitRule;
}
