/*
 * Takes a snapshot of the play state at the start of a declaring-side notrump lead and supplies
 * the small steps the rule groups build on. The finders and endings pass their answers through the
 * shared global state: a finder leaves its suit in chosenSuit, and an ending turns that into a
 * card and raises decided. Each ending therefore has to follow its finder before another one
 * overwrites chosenSuit.
 */
#include "engine/play/notrump/declarer_lead_terms.h"

#include "engine/core/claims.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/suit_plans.h"

DeclarerLeadTerms takeDeclarerLeadTerms() {
    AGlobal& g = sharedGlobal();
    DeclarerLeadTerms t;
    // Saved because rules move curSuit while they test other suits; restore() puts this value
    // back.
    t.lastWinnerSuit = g.curSuit;
    t.sideLastSuit = currentSideLastSuit();
    t.leader = g.curSeat;
    t.partner = partnerSeat();
    const std::int32_t bid = strainIndex(firstBidSuitWithHonour());
    t.bidSuit = bid > 0 ? bid : 0;
    t.declarer = isCurrentSeatDeclarer();
    t.bothVoidSuit = firstSuitBothOpponentsShowedOut();
    t.planFlagSet = anySuitPlanFlagSet();
    t.tricks = completedTrickCount();
    // longestLength and longestSuit still hold their defaults here, though rule groups 8 and 9
    // read both.
    return t;
}

bool planFlagTest() {
    const AGlobal& g = sharedGlobal();
    const Suit s = g.chosenSuit;
    const Rank top = heldRank(g.curSeat, s, 1);
    const Rank second = heldRank(g.curSeat, s, 2);
    const Rank third = heldRank(g.curSeat, s, 3);
    // K-Q-10 is 12, 11, 9, so both steps fit; K-Q-J fails the second. The kNoCard test keeps a
    // doubleton from matching by arithmetic alone.
    return inSuitRange(s) && third != kNoCard && top == second + 1 && second == third + 2;
}

namespace nt_lead {

int playedCount(Suit suit) {
    // Zero for a value outside the suits, so callers may pass an unset suit without checking it.
    return inSuitRange(suit) ? playedSlotCount(suit) : 0;
}

bool opponentsSetWithOne() {
    return opponentsWouldSetWith(1, false);
}

bool markBlank() {
    return theirSeatMark() == ' ';
}

bool dealtTop(Suit suit) {
    return inSuitRange(suit) && ourSideDealtTopHonours(suit, false);
}

bool dealtAceKing(Suit suit) {
    return inSuitRange(suit) && ourSideDealtTopHonours(suit, true);
}

Suit masterSuitBesides(Suit suit) {
    return findSuitWithMasterForPlay(suit);
}

bool missingAce(Suit& m) {
    const bool found = findLongSuitMissingAce();
    // Written even when the search fails, so m means something only on true.
    m = sharedGlobal().chosenSuit;
    return found;
}

void note(Suit suit) {
    sharedGlobal().chosenSuitMemo = suit;
}

void noteAndFlag(Suit suit) {
    card_action::noteChosenSuit(suit);
}

void delegate(Suit suit, Flag& decided) {
    // The card rules take no suit argument, so the suit has to be noted first.
    noteAndFlag(suit);
    chooseDeclarerSideCard(decided);
}

bool lowestByCount(Suit suit, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = suit;
    // The acting hand's count is the leader's own when declarer leads; with dummy on lead it is
    // declarer's, longer or shorter than dummy's holding, so dummy leads its own lowest card.
    g.chosenCardIndex = lengthOf(g.curSeat, suit);
    // Slots count down from the highest card, so with four cards slot 4 is the lowest. On a void
    // decided stays as it was, but chosenSuit has already changed.
    if (g.chosenCardIndex < 1) return false;
    decided = 1;
    return true;
}

bool low() {
    return chooseLowestCardOfChosenSuit();
}

void restore(const DeclarerLeadTerms& t) {
    // Only curSuit goes back; chosenSuit and the memos stay as the rule left them.
    sharedGlobal().curSuit = t.lastWinnerSuit;
}

Suit ch() {
    return sharedGlobal().chosenSuit;
}

bool commit(Flag& decided) {
    return card_action::playTop(ch(), decided);
}

bool pick(Flag& decided) {
    return card_action::playInCurrent(decided);
}

bool lowDecide(Flag& decided) {
    if (!low()) return false;
    decided = 1;
    return true;
}

bool grandSlamEvaluatedKept() {
    return levelIs('7') && handPlayEvaluation(false) == sharedGlobal().playMemoL;
}

}  // namespace nt_lead
