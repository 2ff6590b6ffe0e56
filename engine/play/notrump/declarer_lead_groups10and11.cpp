#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/north_defence/notrump_suit_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/notrump/declarer_lead_groups.h"
#include "engine/play/notrump/lead_suit_finders.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/defence_patterns.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/plan_suit_checks.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace nt_lead;

namespace {

// The leader holds no ace, partner's ace suit is found and a promoted honour is there to lead
// without a tenace to lose (chosenSuit the promoted-honour suit).
bool promotedHonourSuit() {
    return holdsNoAce() && findPartnerAceSuit() && findSuitWithPromotedHonour(true) &&
           !chosenSuitHoldsTenace();
}

// The partner and shape tests of the promoted-honour lead: none may hold, and a singleton is
// not led while the opponents are about to run a suit both of us lack.
bool promotedHonourLeadIsSound(const DeclarerLeadTerms& t) {
    const AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit ch = g.chosenSuit;
    // Partner's two small cards would be left behind by honours that all win.
    if (honoursAllWinChosen() && lengthOf(P, ch) >= 2 && rankOf(P, ch, 2) <= kTen &&
        rankOf(P, ch, heldCountOfChosenSuit()) == kNoCard)
        return false;
    // Partner short while the side holds the top cards.
    if (lengthOf(P, ch) <= 1 && lengthOf(L, ch) >= 2 && ourSideHoldsTopCards(true)) return false;
    // An evaluated solid suit waits.
    const Suit h = handPlayEvaluation(true);
    if (h != 0 && h != ch && dealtTop(h) && playedCount(h) < 5) return false;
    return !(lengthOf(L, ch) == 1 && !ourSideHoldsTopCards(true) && !opponentsSetWithOne() &&
             pickSuitSeatShortPartnerVoid() && playedCount(g.chosenSuit) >= 11);
}

// The side's card rules on a suit noted without the flag, from curSuit.
void declarerCardFor(Suit suit, Flag& decided) {
    sharedGlobal().curSuit = suit;
    note(suit);
    chooseDeclarerSideCard(decided);
}

}  // namespace

LeadFlow declarerLeadGroup10(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit W = t.lastWinnerSuit;
    const Suit C = g.countedLongestSuit;
    const Suit E = g.establishSuit;
    const bool partnerNotDummy = partnerLetter() != g.dummyLetter;

    // Rule 1: late, partner's memo suit when nothing cashes: the card by holding when the
    // leader's master stands just above partner's honours.
    const Suit q = t.tricks >= 8 ? firstPartnerMemoSuitWithTopHonour() : kNoSuit;
    if (!decided && q > 0 && !opponentsSetWithOne() && !findSuitToCashOrEstablish(false)) {
        g.curSuit = q;
        const Rank l1 = rankOf(L, q, 1);
        const Rank p1 = rankOf(P, q, 1);
        if (!(holdsMasterCard() && E == q &&
              (p1 == l1 - 2 || (p1 + 3 == l1 && p1 + 1 == rankOf(L, q, 2))) &&
              card_action::playInCurrent(decided))) {
            restore(t);
        }
    }
    // Rule 2: a master where partner is void and not partner's bid suit: the top.
    if (!decided && findMasterSuitPartnerVoid() && t.bidSuit != g.curSuit &&
        !masterAndPartnerEntry()) {
        card_action::resumeTop(decided);
    }
    // Rule 3: dummy at trick one of six notrump after Stayman, declarer's A-K or A-Q suit with
    // dummy's jack on top: the side's card rules on the suit won, then the last rules.
    if (!decided && partnerNotDummy && t.tricks == 1 && levelIs('6') && rankOf(L, W, 1) <= kNine &&
        rankOf(P, W, 3) >= kJack && ourSideBidStayman() != 0 && partnerAceWithHonour() &&
        lengthOf(P, g.chosenSuit) >= 3 && rankOf(L, g.chosenSuit, 1) == kJack) {
        delegate(W, decided);
        return LeadFlow::ToGroup12;
    }
    // Rule 4: dummy's jack under declarer's short A-K or A-Q: the jack.
    if (!decided && partnerNotDummy && partnerAceWithHonour() &&
        rankOf(L, g.chosenSuit, 1) == kJack && lengthOf(P, g.chosenSuit) <= 2) {
        decided = 1;
    }
    // Rule 5: the leader's queen third under partner's short A-K or A-Q, planned: low.
    if (!decided && partnerAceWithHonour() && rankOf(L, g.chosenSuit, 1) >= kQueen &&
        lengthOf(L, g.chosenSuit) >= 3 && lengthOf(P, g.chosenSuit) <= 2 &&
        (sidePlannedChosenSuit() || chosenSuitFlagF()) && low()) {
        decided = 1;
    }
    // Rule 6: the master of a planned suit partner holds, the left-hand opponent marked below
    // the leader's second card: low.
    const Suit cur = g.curSuit;
    if (!decided && holds(P, cur) && holdsMasterCard() && sidePlannedCurrentSuit() &&
        !masterAndPartnerEntry() && lhoSuitMark() && !isRankAccountedFor(rankOf(L, cur, 1) - 1) &&
        rankOf(L, cur, 2) > rankOf(lhoOf(L), cur, 2) && !allCardsOfSuitAccounted() &&
        partnerLacksCardAtCount() && findSuitToCashOrEstablish(false) && low()) {
        decided = 1;
    }
    // Rule 7: an eight-card suit dealt A-K-Q with the leader's master: cash it and note it.
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!decided && longSuitsPattern(a, b)) {
        const auto ready = [&](Suit x) {
            return holdsMasterInSuit(x) && workHandRank(x, 2) >= kQueen && workHandLength(x) >= 4 &&
                   lengthWithDummyOf(x) == 8 && playedCount(x) < 5 && rankOf(P, x, 2) >= kNine &&
                   dealtTop(x) && !lacksMasterOutsideSuit(x, false);
        };
        if ((ready(a) || ready(b)) && firstSideSuitBothHoldNoMaster(false)) {
            g.chosenSuit = holdsMasterInSuit(b) ? b : a;
            decided = 1;
            noteAndFlag(g.chosenSuit);
            g.chosenCardIndex = 1;
        }
    }
    // Rule 8: partner's king suit the left-hand opponent did not bid, seven cards: low.
    if (!decided && findPartnerKingSuitUnbidByLho() && low() && lengthWithDummy() >= 7) {
        decided = 1;
    }
    // Rule 9: a promoted honour in a suit with one card out: low.
    if (!decided && promotedHonourSuit() && !opponentsSetWithOne() && findSuitOneCardOut() &&
        low()) {
        decided = 1;
    }
    // Rule 10: a long master suit with middle cards: low.
    if (!decided && holdsNoAce() && findPartnerAceSuit() && findMasterSuitWithMiddleCards() &&
        !chosenSuitHoldsTenace() && !opponentsSetWithOne() && low()) {
        decided = 1;
    }
    // Rule 11: dummy's untouched counted suit with A-K but not the queen dealt: low, noted.
    if (!decided && holdsNoAce() && findPartnerAceSuit() && !t.declarer &&
        findSuitWithPromotedHonour(true) && !chosenSuitHoldsTenace() && C == g.chosenSuit &&
        untouched(C) && !opponentsSetWithOne() && !dealtTop(g.chosenSuit) &&
        dealtAceKing(g.chosenSuit) && lengthWithDummyOfChosen() >= 8 && low()) {
        decided = 1;
        g.playRuleFlagA = 1;
        g.playMemoI = g.chosenSuit;
        noteAndFlag(g.chosenSuit);
    }
    // Rule 12: a slam early, ten-nine opposite A-K fourth: the top, planned.
    if (!decided && levelAtLeast('6') && t.tricks <= 6 && g.playMemoSuitA == 0 &&
        pickTenNineOppositeAceKingFour()) {
        commitPlayDecision(decided);
        g.planSeat = L;
        g.planSuit = g.chosenSuit;
    }
    // Rule 13: three notrump, declarer's planned counted suit nearly all ours: the side's card
    // rules on it, then the last rules.
    if (!decided && levelIs('3') && promotedHonourSuit() && t.declarer && C > 0 &&
        g.planSuit == C && holds(L, C) && lengthOf(P, C) >= 3 &&
        sideLengthInSuit(C) + playedSlotCount(C) >= 12 && !opponentsSetWithOne()) {
        declarerCardFor(C, decided);
        return LeadFlow::ToGroup12;
    }
    // Rule 14: dummy's queen under declarer's ace in the untouched nine-card counted suit, the
    // king out: the side's card rules on it unless dummy holds six.
    if (!decided && holdsNoAce() && !chosenSuitHoldsTenace() && C > 0 && untouched(C) &&
        !t.declarer && C == E && lengthWithDummyOf(C) >= 9 && rankOf(P, E, 1) == kAce &&
        rankOf(L, E, 1) == kQueen && !isRankAccountedForIn(E, kKing) &&
        isRankAccountedForIn(E, kJack) && workHandLength(E) < 6) {
        declarerCardFor(C, decided);
        return LeadFlow::ToGroup12;
    }
    return LeadFlow::Next;
}

LeadFlow declarerLeadGroup11(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit W = t.lastWinnerSuit;
    const Suit C = g.countedLongestSuit;
    const Suit E = g.establishSuit;

    // Rule 1: partner's A-K-J suit untouched beside a void, a noted A-K suit: the side's card
    // rules on the master suit beside it, then the last rules.
    if (!decided && t.tricks >= 5 && pickSideSuitSeatIsVoidIn() && !holds(P, g.chosenSuit) &&
        holdsNoAce() && findPartnerAceSuit() && findSuitWithPromotedHonour(true) &&
        findPartnerAceKingJackSuit() && untouched(g.chosenSuit)) {
        const Suit n = firstNotedSuit();
        if (n > 0 && playedCount(n) < 8 && rankOf(L, n, 1) >= kQueen && dealtAceKing(n)) {
            declarerCardFor(masterSuitBesides(n), decided);
            return LeadFlow::ToGroup12;
        }
    }
    // Rule 2: dummy's long counted suit nearly run, partner's promoted honour without another
    // entry: the side's card rules on the suit won, then the last rules.
    const bool dummySmallContract = levelAtMost('5') && !t.declarer && W == C;
    if (!decided && dummySmallContract && playedCount(W) >= 8 && lengthOf(L, W) >= 3 &&
        promotedHonourSuit() && holds(P, g.chosenSuit) &&
        rankOf(P, g.chosenSuit, heldCountOfChosenSuit()) < rankOf(P, g.chosenSuit, 1) &&
        masterSuitBesides(g.chosenSuit) == 0) {
        declarerCardFor(W, decided);
        return LeadFlow::ToGroup12;
    }
    // Rule 3: dummy's six-card counted suit after the queen fell, partner's ace suit missing
    // K-Q: the top.
    if (!decided && dummySmallContract && playedCount(W) >= 7 && played(W, 3) == kQueen &&
        workHandLength(W) >= 6 && lhoSuitMark() && promotedHonourSuit() && planPartnerAceSuit()) {
        commitPlayDecision(decided);
        g.playMemoI = g.curSuit;
    }
    // Rule 4: the promoted honour: its top, when the partner and shape tests allow.
    if (!decided && promotedHonourSuit() && promotedHonourLeadIsSound(t)) {
        commitPlayDecision(decided);
    }
    // Rule 5: the marked suit partner is void in, the leader with an entry: the card by
    // holding.
    const Suit cur = g.curSuit;
    if (!decided && levelAtMost('5') && t.planFlagSet && bestMarkedSuit() == cur && holdsNoAce() &&
        !holds(P, cur) && findPartnerAceSuit() && !findSuitWithPromotedHonour(true) &&
        !chosenSuitHoldsTenace() && !opponentsSetWithOne() && canEstablishSuit() &&
        (masterSuitBesides(cur) > 0 || hasBlockedDoubletonSuit())) {
        card_action::playInCurrent(decided);
    }
    // Rule 6: a slam, partner's king suit with no aces: the top, then the last rules.
    if (!decided && levelAtLeast('6') && t.tricks <= 8 && pickSuitPartnerKingNoAces()) {
        g.curSuit = g.chosenSuit;
        g.playFlagD = 1;
        card_action::resumeTop(decided);
        return LeadFlow::ToGroup12;
    }
    // Rule 7: declarer at trick one with A-10 under partner's Q-9, the jack dropped: the card
    // by holding.
    const Suit c = g.curSuit;
    if (!decided && g.levelAdvanced != 0 && t.tricks == 1 && t.declarer &&
        rankOf(P, c, 1) == kQueen && rankOf(P, c, 2) == kNine && workHandRank(c, 1) == kAce &&
        workHandRank(c, 2) <= kTen && !isRankAccountedFor(kKing) && g.lastTrick[1].rank <= 5 &&
        g.lastTrick[3].rank == kJack) {
        card_action::playInCurrent(decided);
    }
    // Rule 8: declarer with partner's jack the highest master: low.
    if (!decided && t.declarer && partnerMasterIsJack() && !opponentsSetWithOne() && low()) {
        decided = 1;
    }
    // Rule 9: six notrump early, partner's A-J fifth: low.
    if (!decided && levelIs('6') && t.tricks <= 4 && g.playMemoSuitA == 0 &&
        findPartnerAceJackFiveSuit() && low()) {
        decided = 1;
    }
    // Rule 10: six notrump early, a side-noted suit beside the solid suit won: the side's card
    // rules on the suit won, then the last rules.
    const Suit pmA = g.playMemoSuitA;
    if (!decided && levelIs('6') && t.tricks <= 3 && pmA == 0) {
        const Suit q = firstSuitFlagK();
        if (q != 0 && q != W && dealtTop(W) && !dealtTop(q) && lengthWithDummyOf(W) >= 7) {
            declarerCardFor(W, decided);
            return LeadFlow::ToGroup12;
        }
    }
    // Rule 11: a slam with the side-noted suit: cash it, lead low from a tenace, or the card
    // of the noted suit.
    const bool noAceOnMemo = pmA == 0 || (rankOf(L, pmA, 1) != kAce && rankOf(P, pmA, 1) != kAce);
    const Suit q = firstSuitFlagK();
    if (decided || !levelAtLeast('6') || t.tricks > 8 || !noAceOnMemo || q == 0)
        return LeadFlow::Next;
    // a. Both hands in it, the leader's master and no other: cash it.
    if (pmA == 0 && lengthOf(L, q) >= 2 && lengthOf(P, q) >= 2 && holdsMasterInSuit(q) &&
        partnerLacksWinner() && masterSuitBesides(q) == 0 && !lacksMasterOutsideSuit(q, false)) {
        card_action::commitSuit(q, decided);
        return LeadFlow::Next;
    }
    // b. A promoted honour in a tenace: low, when the partner and shape tests allow.
    if (holdsNoAce() && findPartnerAceSuit() && findSuitWithPromotedHonour(true) &&
        chosenSuitHoldsTenace() && promotedHonourLeadIsSound(t) &&
        card_action::lowestOfChosen(decided))
        return LeadFlow::Next;
    // c. The card of the noted suit, unless the grand slam's evaluated suit is remembered;
    // in a grand slam an untouched eight-card establishing suit missing the jack is only
    // remembered.
    if (levelIs('7') && handPlayEvaluation(false) == g.playMemoL) return LeadFlow::Next;
    lowestCardInFlaggedSuit();
    const Suit ch = g.chosenSuit;
    if (levelIs('7') && g.chosenCardIndex != 0 && E == ch && untouched(E) && t.tricks <= 2 &&
        lengthOf(L, E) <= 4 && lengthOf(P, E) <= 4 && dealtTop(E) && lengthWithDummyOf(ch) == 8 &&
        !isRankAccountedForIn(ch, kJack)) {
        g.playMemoL = ch;
    } else if (g.chosenCardIndex != 0) {
        decided = 1;
    }
    return LeadFlow::Next;
}
