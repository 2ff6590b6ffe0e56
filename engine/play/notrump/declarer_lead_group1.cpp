#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/suit_plan.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/north_defence/notrump_suit_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/notrump/chosen_suit_by_plan.h"
#include "engine/play/notrump/declarer_lead_groups.h"
#include "engine/play/notrump/lead_suit_finders.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace nt_lead;

namespace {

// A suit where an opponent holds an honour is worth attacking when the leader can regain the
// lead: it holds the suit's master, a master elsewhere, partner has more than one suit, or
// the leader has no master outside it.
bool attackable(Suit o) {
    return holdsMasterInSuit(o) || masterSuitBesides(o) != 0 || partnersOnlySuit() <= 0 ||
           lacksMasterOutsideSuit(o, true);
}

}  // namespace

LeadFlow declarerLeadGroup1(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit W = t.lastWinnerSuit;
    const bool D = t.declarer;
    const Suit C = g.countedLongestSuit;
    const Suit E = g.establishSuit;
    const Suit ls = t.longestSuit;
    Suit m = kNoSuit;

    // 1.1 Early, a singleton ace beside a doubleton: cash the ace.
    if (!decided && t.tricks <= 4 && findSingletonAceBesideDoubleton()) {
        commitPlayDecision(decided);
    }
    // 1.2 A long suit missing the ace beside a planned solid suit: cash the solid suit.
    if (!decided && levelAtMost('6') && missingAce(m) && singletonHonourWithDealtTops()) {
        commitPlayDecision(decided);
    }
    // 1.3 North's low-lead plan in another suit than the leader's noted one: lead low in it
    // and note it for partner.
    if (!decided && t.tricks <= 6 && levelAtMost('5') && missingAce(m)) {
        const PlanMemo& mb = g.planMemoB;
        const NorthPlanRecord& np = g.northPlanRecord;
        if (mb.suit > 0 && mb.seat == L && mb.suit != m && np.suit != mb.suit && np.suit > 0 &&
            np.seat == mb.seat && np.firstMark == 'L') {
            g.chosenSuit = np.suit;
            if (low()) decided = 1;
            g.planMemoC[1] = P;
            g.planMemoC[2] = g.chosenSuit;
            return LeadFlow::Next;
        }
    }
    // 1.4 Declarer's bare ace-king opposite partner's long suit without honours: cash it.
    if (!decided && levelAtMost('5') && D && missingAce(m) && C > 0 && C != m &&
        lengthOf(P, C) >= 6 && rankOf(P, C, 1) <= kTen && rankOf(L, C, 2) == kKing &&
        lengthOf(L, C) == 2 && untouched(C)) {
        card_action::commitSuit(C, decided);
        noteAndFlag(C);
        return LeadFlow::Next;
    }
    // 1.5 Dummy's long suit nearly run with partner void: go on with it.
    if (!decided && levelAtMost('5') && !D && missingAce(m) && C > 0 && C != m && !holds(P, C) &&
        rankOf(L, C, 1) <= kTen && lengthOf(L, C) >= 4 && playedCount(C) == 8 &&
        played(C, 3) >= kJack && sideLengthInSuit(C) + playedSlotCount(C) >= 12) {
        card_action::commitSuit(C, decided);
    }
    // 1.6 At trick one, partner's long headed suit solid on our side: first cash the king
    // of a suit partner is void in.
    const auto partnerLongSolid = [&] {
        return C > 0 && lengthOf(P, C) >= 6 && rankOf(P, C, 1) >= kQueen && lengthOf(L, C) >= 2 &&
               sideLengthInSuit(C) >= 9 && dealtTop(C);
    };
    if (!decided && t.tricks == 1 && levelAtMost('5') && D && partnerLongSolid() &&
        pickSuitPartnerIsVoidIn() && rankOf(L, g.chosenSuit, 1) == kKing &&
        !dealtAceKing(g.chosenSuit)) {
        commitPlayDecision(decided);
    }
    // 1.7 Early, the same long suit of partner's: the side's card rules play it.
    if (!decided && t.tricks < 5 && levelAtMost('5') && D && partnerLongSolid()) {
        delegate(C, decided);
    }
    // 1.8 The suit missing the ace driven out, the untouched establishing suit solid: play it.
    if (!decided && t.tricks >= 4 && levelAtMost('5') && missingAce(m) && playedCount(m) == 4 &&
        played(m, 1) <= kKing && E > 0 && untouched(E) && lengthWithDummyOf(E) >= 7 &&
        dealtTop(E) && isRankAccountedForIn(E, kJack)) {
        delegate(E, decided);
    }
    // 1.9 The establishing suit not yet played, its queen out, three honours elsewhere.
    if (!decided && levelAtMost('5') && missingAce(m) && E != m && pickLongSuitNotYetPlayed() &&
        E == g.chosenSuit && !isRankAccountedForIn(E, kQueen) && findOtherSuitWithThreeHonours()) {
        const Suit h = g.chosenSuit;
        if (h != E && dealtTop(h) && lengthWithDummyOf(h) >= 7) delegate(E, decided);
    }
    // 1.10 A nine-card establishing suit missing only the queen, the opponents quiet in it.
    if (!decided && ourSideFlagF() != 0 && !isTheirStrongTwoBid() && levelAtMost('5') &&
        missingAce(m) && E > 0 && rankOf(L, E, 2) >= kTen && E != m &&
        theirLastBidStrainIndex() != E && lengthWithDummyOf(E) >= 9 && rankOf(L, E, 1) >= kKing &&
        rankOf(P, E, 1) >= kKing && !isRankAccountedForIn(E, kQueen) &&
        isRankAccountedForIn(E, kJack) && isRankAccountedForIn(E, kTen) &&
        isRankAccountedForIn(E, kNine)) {
        delegate(E, decided);
    }
    // 1.11 Two long suits, one headed by the leader's master, partner holding both: cash
    // the master suit (or pick the card when the next card is not safe).
    if (!decided && levelAtMost('5') && missingAce(m)) {
        std::int32_t a = 0;
        std::int32_t b = 0;
        if (longSuitsPattern(a, b) && partnerLacksWinner() && lengthOf(P, a) >= 2 &&
            lengthOf(P, b) >= 2 && (holdsMasterInSuit(a) || holdsMasterInSuit(b))) {
            g.curSuit = holdsMasterInSuit(a) ? a : b;
            const bool picked = !nextCardIsSafe() && ourSideHoldsTopCards(false) &&
                                card_action::playInCurrent(decided);
            if (!picked) card_action::resumeTop(decided);
            return LeadFlow::Next;
        }
    }
    // 1.12 Any long suit missing the ace: play the chosen suit by the side's plan.
    if (!decided && levelAtMost('5') && missingAce(m)) {
        playChosenSuitByPlan(decided);
        return LeadFlow::Next;
    }
    // 1.13 Partner's bare ace over the leader's ten-third: lead low towards it.
    if (!decided && levelAtMost('5') && chosenSuitSafeToLead() && findAceOppositeTenSuit()) {
        const Suit f = g.chosenSuit;
        if (rankOf(P, f, 1) == kAce && rankOf(L, f, 3) == kTen && workHandRank(f, 4) != kNoCard &&
            lengthOf(P, f) <= 2 && low()) {
            decided = 1;
            noteAndFlag(f);
        }
    }
    // 1.14 Declarer's ace opposite partner's long suit, the king the only honour out.
    if (!decided && t.tricks < 5 && levelAtMost('5') && D && C > 0 && lengthOf(P, C) >= 5 &&
        sideLengthInSuit(C) >= 9 && workHandRank(C, 1) == kAce && !isRankAccountedForIn(C, kKing) &&
        isRankAccountedForIn(C, kQueen) && isRankAccountedForIn(C, kJack)) {
        delegate(C, decided);
    }
    // 1.15 Partner's ace-jack long suit missing only the king, the opponents quiet.
    if (!decided && levelAtMost('5') && D && C > 0 && findAceOppositeTenSuit() &&
        g.chosenSuit != C && lengthOf(P, C) >= 5 && !lastOpponentBidByRho() &&
        sideLengthInSuit(C) >= 8 && rankOf(P, C, 1) == kAce && rankOf(P, C, 2) >= kJack &&
        !isRankAccountedForIn(C, kKing) && isRankAccountedForIn(C, kQueen) &&
        isRankAccountedForIn(C, kJack)) {
        delegate(C, decided);
    }
    // 1.16 At trick one after the left-hand opponent's low lead won cheaply: develop the
    // nine-card counted suit.
    if (!decided && t.tricks == 1 && levelAtMost('5') && lengthWithDummyOf(W) <= 5 &&
        played(W, 2) <= kTen && rankOf(P, W, 1) <= kTen && findAceOppositeTenSuit() && C > 0 &&
        C != g.chosenSuit && handHeldCount(C) + dummyOriginalLengthOf(C) >= 9 &&
        g.ledCardRank <= 4 && g.leaderLetter == lhoSeatLetter()) {
        delegate(C, decided);
    }
    // 1.17 Three notrump, partner's ace-ten opposite the leader's jack: lead low to it.
    if (!decided && t.tricks <= 3 && g.defenceMemoB <= 7 && D && levelIs('3') &&
        findAceOppositeTenSuit()) {
        const Suit f = g.chosenSuit;
        if (ourSideHoldsTopCards(true) && rankOf(P, f, 2) <= kTen && C != f &&
            workHandRank(f, 2) == kJack && workHandRank(f, 4) != kNoCard &&
            lengthWithDummyOfChosen() == 7 && low()) {
            decided = 1;
        }
    }
    // 1.18 Otherwise the top card of the ace-ten suit, unless partner would be left bare.
    if (!decided && levelAtMost('5') && findAceOppositeTenSuit()) {
        const Suit f = g.chosenSuit;
        if ((!ourSideHoldsTopCards(true) || lengthOf(P, f) >= 2) &&
            (C <= 0 || dummyOriginalLengthOf(C) <= 5)) {
            commitPlayDecision(decided);
        }
    }
    // 1.19 A king-jack suit (partner's, else the leader's) with an honour out, short on our
    // side: lead towards it, or from the top, and keep the plan.
    if (!decided && levelAtMost('5') && findSuitOpponentsHoldHonour() &&
        (findKingJackSuit(true) || findKingJackSuit(false))) {
        const Suit k = g.chosenSuit;
        if (workHandRank(k, 1) != kAce && rankOf(P, k, 1) != kAce && untouched(k) &&
            lengthWithDummyOfChosen() <= 6) {
            // 1.19a Partner's king-jack: low towards it, planned for partner.
            if (findKingJackSuit(true) && low()) {
                decided = 1;
                g.planSeat = P;
                g.planSuit = g.chosenSuit;
                noteAndFlag(g.chosenSuit);
            } else if (findKingJackSuit(false) && lengthOf(L, k) >= 4 && rankOf(P, k, 1) == kTen &&
                       masterSuitBesides(k) > 0 && low()) {
                // 1.19b The leader's king-jack fourth opposite the ten with a master elsewhere:
                // low.
                decided = 1;
                g.planSuit = g.chosenSuit;
                noteAndFlag(g.chosenSuit);
            } else if (lengthOf(L, k) > 0) {
                // 1.19c Else the top card, planned for the leader (a leader that holds the suit).
                commitPlayDecision(decided);
                g.planSeat = L;
                g.planSuit = g.chosenSuit;
                noteAndFlag(g.chosenSuit);
            }
            return LeadFlow::Next;
        }
    }
    // 1.20 After the right-hand opponent bid, a suit to duck: low, or the top of a short
    // planned honour holding.
    if (!decided && levelAtLeast('3') && levelAtMost('5') && lastOpponentBidByRho() &&
        findSuitOpponentsHoldHonour() && findSuitForDuck() && findSuitToCashOrEstablish(true) &&
        low()) {
        const Suit c = g.chosenSuit;
        if (sidePlannedChosenSuit() && dealtTop(c) && untouched(c) && lengthOf(L, c) <= 2 &&
            rankOf(L, c, 1) >= kQueen) {
            commitPlayDecision(decided);
            noteAndFlag(c);
            return LeadFlow::Next;
        }
        decided = 1;
    }
    // 1.21 Dummy's singleton opposite partner's long K-J suit, the right-hand opponent
    // bidding: cash a master where partner is void, else lead the singleton to partner.
    if (!decided && !D && C > 0 && lengthOf(P, C) >= 6 && rankOf(P, C, 2) == kKing &&
        lengthOf(L, C) == 1 && rankOf(P, C, 3) == kJack && levelAtMost('5') &&
        lastOpponentBidByRho() && findSuitOpponentsHoldHonour() && g.chosenSuit == C &&
        lacksMasterOutsideSuit(C, false)) {
        if (!holds(P, W) && W != C && holdsMasterInSuit(W)) {
            card_action::commitSuit(W, decided);
        } else {
            g.chosenSuit = C;
            g.playMemoI = C;
            note(C);
            g.chosenCardIndex = 1;
            decided = 1;
        }
    }
    // 1.22 At trick one, both passed hands, partner's long ace suit opposite dummy's
    // singleton: lead the singleton and keep the plan in the suit led.
    if (!decided && t.tricks == 1 && played(W, 1) == kAce && played(W, 2) >= kJack &&
        rankOf(P, W, 1) >= kJack && workHandLength(W) == 3 && !D &&
        ourSeatMark() == partnerLetter()) {
        const Suit q = partnerStrictlyLongestSuit();
        if (q > 0 && lengthOf(L, q) == 1 && rankOf(P, q, 1) == kAce && untouched(q) &&
            fourHighCardsAccounted(W) && dealtAceKing(q) && !lacksMasterOutsideSuit(W, true) &&
            sidePlannedChosenSuit() && isPassedHand() && lhoIsPassedHand() &&
            theirSavedCallA(3) == ' ') {
            g.chosenCardIndex = 1;
            g.chosenSuit = q;
            decided = 1;
            note(q);
            card_action::notePlan(W, L, 1);
            g.suitChoiceFlags[1] = 1;
            g.declarerPlayNoteFlag = 1;
            return LeadFlow::Next;
        }
    }
    // 1.23 The remembered suit headed by the leader's ace after the right-hand opponent bid.
    if (!decided && g.playMemoM > 0 && rankOf(L, g.playMemoM, 1) == kAce && levelAtLeast('3') &&
        levelAtMost('5') && lastOpponentBidByRho() && findSuitOpponentsHoldHonour() &&
        g.planMemoB.suit != g.playMemoM) {
        g.chosenSuit = g.playMemoM;
        noteAndFlag(g.chosenSuit);
        g.chosenCardIndex = 1;
        decided = 1;
    }
    // 1.24 The right-hand opponent's low opening lead, the side's last suit: switch low to
    // a suit with two top honours but no queen.
    const Suit led = g.ledCardSuit;
    if (!decided && t.tricks <= 4 && levelAtMost('5') && g.ledCardRank <= 5 &&
        g.leaderLetter == rhoSeatLetter() && playedCount(led) == 4 && rankOf(L, led, 1) <= kKing &&
        lengthOf(P, led) >= 2 && !holdsMasterInSuit(led) && t.sideLastSuit == led &&
        aceCount() >= 2 && findTwoTopHonoursNoQueenSuit() && low()) {
        decided = 1;
        g.playMemoI = g.chosenSuit;
        g.playRuleFlagF = 1;
        return LeadFlow::Next;
    }
    // 1.25 Early, an untouched eight-card suit missing honours, the opponents quiet: low.
    if (!decided && t.tricks <= 4 && levelAtMost('5') && g.playMemoSuitC > 0 &&
        findPartnerKingJackSuit()) {
        const Suit c = g.chosenSuit;
        if (untouched(c) && sideLengthInSuit(c) >= 8 && !lastOpponentBidByRho() &&
            !findLongSuitWithIntermediates() && low()) {
            decided = 1;
            g.playMemoI = g.chosenSuit;
            g.playRuleFlagF = 1;
            return LeadFlow::Next;
        }
    }
    // 1.26 Void in the suit of the opening lead, a long suit with the ten fifth: lead the
    // king-queen suit where partner holds the ace.
    if (!decided && t.tricks <= 3 && led == W && g.ledCardRank <= 4 && lengthWithDummy() >= 5 &&
        levelAtMost('5') && !holds(L, W) && rankOf(P, W, 1) <= kNine && !holdsOnlyOneSuit() &&
        t.longestLength >= 6 && workHandRank(ls, 5) == kTen && findSuitOpponentsHoldHonour() &&
        g.chosenSuit != ls && rankOf(P, g.chosenSuit, 1) == kAce && seatHoldsKQx()) {
        commitPlayDecision(decided);
    }
    // 1.27 A seven-card suit headed by solid masters and no other entry: run it.
    if (!decided && t.longestLength >= 7 && holdsMasterInSuit(ls) &&
        isEquivalentDown(rankOf(L, ls, 1), rankOf(L, ls, 3), ls) && masterSuitBesides(ls) == 0) {
        decided = 1;
        g.chosenSuit = ls;
        g.chosenCardIndex = 1;
        note(ls);
        return LeadFlow::Next;
    }
    // 1.28 At trick one of the Advanced level, after the left-hand opponent's one-level bid:
    // the top of the suit led when a king-queen combination waits elsewhere.
    if (!decided && g.levelAdvanced != 0 && t.tricks == 1 && g.playMemoSuitC > 0 &&
        levelAtMost('5') && !holdsOnlyOneSuit() && g.playMemoSuitB != 0 &&
        !holds(P, g.playMemoSuitB) && findSuitOpponentsHoldHonour() && attackable(g.chosenSuit) &&
        lastOpponentBidByLho() && theirLastBid(1) == '1' && kingQueenCombination() &&
        planSuitFromFlags(0) && g.chosenSuit != g.curSuit) {
        card_action::resumeTop(decided);
    }
    // 1.29 The leader's bare ace of a planned suit whose honours are all seen: cash it.
    if (!decided && levelAtMost('5') && !holdsOnlyOneSuit() && findSuitAllHonoursAccounted()) {
        const Suit c = g.chosenSuit;
        if (workHandLength(c) <= 2 && workHandRank(c, 1) == kAce) {
            decided = 1;
            g.chosenCardIndex = 1;
            noteAndFlag(c);
            return LeadFlow::Next;
        }
    }
    // 1.30 An honour of theirs to attack: the planned suit, partner's short two-honour suit,
    // a three-honour suit, or the declarer-side suit plan.
    if (decided || !levelAtMost('5') || holdsOnlyOneSuit() || !findSuitOpponentsHoldHonour() ||
        !attackable(g.chosenSuit))
        return LeadFlow::Next;
    const Suit pmB = g.playMemoSuitB;
    // 1.30a Early, the planned eight-card suit with its honours seen.
    if (t.tricks <= 3 && playedCount(W) < 5 && !holdsMasterInSuit(W) && !partnerHoldsMasterIn(W) &&
        findSuitAllHonoursAccounted() && sideLengthInSuit(g.chosenSuit) >= 8 &&
        untouched(g.chosenSuit)) {
        delegate(g.chosenSuit, decided);
        return LeadFlow::Next;
    }
    // 1.30b Trick one, partner's short two-honour suit with the ace and king out.
    if (g.playMemoSuitC > 0 && t.tricks == 1 && pmB != 0 && sideLengthInSuit(pmB) <= 3 &&
        threeSuitsWithMasterSequence() && findSuitPartnerAceKingOut() &&
        pickShortSuitWithTwoHonours(7) && lengthOf(P, g.chosenSuit) < heldCountOfChosenSuit()) {
        delegate(g.chosenSuit, decided);
        return LeadFlow::Next;
    }
    // 1.30c Later, a three-honour suit by the side's card rules.
    if (g.playMemoSuitC > 0 && t.tricks >= 2 && pmB != 0 && sideLengthInSuit(pmB) <= 3 &&
        findSuitPartnerAceKingOut() && !pickShortSuitWithTwoHonours(7) &&
        findOtherSuitWithThreeHonours()) {
        note(g.chosenSuit);
        chooseDeclarerSideCard(decided);
        g.suitChoiceFlags[1] = 1;
        g.planSuit = g.chosenSuit;
        return LeadFlow::Next;
    }
    // 1.30d Else the declarer-side suit plan.
    if (findSuitOpponentsHoldHonour()) planDeclarerSuitPlay(decided);
    return LeadFlow::Next;
}
