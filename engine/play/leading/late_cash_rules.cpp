#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/leading/partner_void_rules.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/north_defence/first_module_tests.h"
#include "engine/play/north_defence/planned_play_tests.h"
#include "engine/play/north_play/suit_to_cash.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"

using namespace tree_terms;

namespace {

using declarer_card::commitTop;
using declarer_card::slamLevel;

// Rule L3: a small slam at the first trick, the seat's singleton honour in a suit the side
// holds A-K: low in partner's singleton suit, the singleton's suit planned for the seat.
bool slamSingletonHonourPlan(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!(!d.trumpsAccounted && g.levelAdvanced && g.callLevel == '6' && g.playMemoSuitC > 1 &&
          g.establishSuit == d.trumps && countHighTrumpsWithPartner() == 4 && d.tricks == 1 &&
          !g.playRuleFlagB && pickSideSingleton())) {
        return false;
    }
    const Suit s = g.chosenSuit;
    if (!(seatCard(s, 1) >= kKing && ourSideDealtTopHonours(s, true) && partnerCard(s, 2) <= kNine &&
          partnerCard(s, 3) != kNoCard && partnerHasSingletonSideSuit())) {
        return false;
    }
    const Suit z = g.chosenSuit;
    if (!(seatCard(z, 1) <= kTen && seatCard(z, 3) != kNoCard &&
          card_action::lowestOfChosen(z, d.decided))) {
        return false;
    }
    const int index = g.chosenCardIndex;
    if (pickSideSingleton()) card_action::notePlan(g.chosenSuit, d.seat, 1);
    g.chosenSuit = z;
    g.chosenCardIndex = index;
    card_action::noteChosenSuit(z);
    return true;
}

// Rule L4: the side's trump plan with a blank ace or a suit to lead.
void blankAceOrLeadSuit(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(g.levelAdvanced && sidePlannedTrumpSuit() && findBlankAceOrLeadSuit() &&
          d.tricks <= 4)) {
        return;
    }
    if (opponentsWouldSetWith(1, false) && chooseSuitAfterTopTrumps()) return;
    const Suit b = g.chosenSuit;
    // A slam with the top trumps solid and the ten placed: low in partner's singleton suit,
    // trumps planned for partner.
    if (!d.trumpsAccounted && slamLevel() && playedCountOf(t) >= 4 && g.trumpSafetyFlag &&
        isRankAccountedForIn(t, kTen) && dealtRankIn(t, 2) >= kQueen &&
        partnerCard(t, 1) >= kQueen && partnerCard(t, 2) <= kNine && d.tricks <= 3 &&
        partnerHasSingletonSideSuit() && seatLengthIn(g.chosenSuit) < seatLengthIn(b) &&
        ourSideHoldsTopCards(true) && card_action::lowestOfChosen(d.decided)) {
        card_action::notePlan(t, d.partner, 1);
        g.chosenSuitMemo = b;
        return;
    }
    if (d.trumpsAccounted || g.callLevel <= '5' || playedRank(t, 1) != kNoCard ||
        !g.trumpSafetyFlag || !isRankAccountedForIn(t, kTen) || dealtRankIn(t, 2) < kQueen ||
        partnerCard(t, 1) < kJack || partnerCard(t, 2) >= kTen || d.tricks > 3 ||
        !ourSideHoldsTopCards(true) || lacksMasterOutsideSuit(b, true) ||
        seatHolds(g.chosenSuit)) {
        // The suit answered may be one whose ace the seat has already played with nothing
        // left in it: no top card to lead there, so the rule does not apply.
        if (!seatHolds(b)) return;
        commitTop(b, d.decided);
        return;
    }
    g.chosenSuitMemo = t;
    g.playRuleFlagC = 1;
    chooseDeclarerSideCard(d.decided);
}

// Rules L7 to L10: the slam plans around the seat's king second beside partner's doubleton.
// Answers true when one of them decides.
bool kingSecondSlamRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!g.levelAdvanced || !slamLevel()) return false;
    // L7: dummy at a small slam's first trick with two trumps: the higher.
    const Suit c = g.countedLongestSuit;
    if (g.callLevel == '6' && partnerDoubletonKingThird() && d.tricks == 1 &&
        g.trumpFitLength > 8 && !d.declarer && inSuitRange(c) && partnerCard(c, 1) >= kKing &&
        partnerCard(c, 1) != kNoCard && partnerCard(c, 2) == kNoCard && !g.trumpSafetyFlag &&
        seatLengthIn(t) == 2) {
        g.chosenSuit = t;
        g.chosenCardIndex = 2;
        d.decided = 1;
        g.chosenSuitMemo = c;
        return true;
    }
    // L8: partner's planned cash suit with our top cards: the seat's lowest trump.
    if (seatHolds(t) && inSuitRange(partnerFirstVoidSuit()) && g.trumpFitLength == 8 &&
        findSuitToCash() && g.chosenSuit == g.planSuit && g.planSeat == d.partner &&
        !g.planFlag && !g.playRuleFlagB && g.chosenSuit == g.chosenSuitMemo &&
        g.suitChoiceFlags[1] && ourSideHoldsTopCards(true) &&
        seatLowest(t) < partnerCard(t, 1)) {
        g.chosenSuit = t;
        g.chosenCardIndex = seatLengthIn(t);
        d.decided = 1;
        return true;
    }
    // L9: the first trick, the seat's low singleton under partner's ace: noted, and low in it.
    if (d.tricks == 1 && !d.trumpsAccounted && playedRank(g.curSuit, 1) >= kJack &&
        !g.trumpSafetyFlag && g.trumpFitLength <= 8 && pickSideSingleton()) {
        const Suit s = g.chosenSuit;
        if (partnerCard(s, 1) == kAce && seatCard(s, 1) <= kJack &&
            !partnerHonoursAllWinChosen() && partnerDoubletonKingThird()) {
            g.playMemoL = g.chosenSuit;
            if (pickSideSingleton() && card_action::lowestOfChosen(d.decided)) return true;
        }
    }
    // L10: the king-second suit other than the noted one: its top card.
    if (partnerDoubletonKingThird() && g.chosenSuit != g.playMemoL) {
        commitTop(g.chosenSuit, d.decided);
        return true;
    }
    return false;
}

}  // namespace

void runLateCashRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    auto done = [&] { g.curSuit = d.lastTrickSuit; };
    if (d.decided) return done();

    // L1: the ace-queen suit with the ten: low, or the long suit that runs once trumps are in
    // hand.
    if (g.levelAdvanced && g.playMemoSuitC != 0 && findAceQueenSuitWithTen()) {
        const Suit s = g.chosenSuit;
        if (s == t && d.trumpMajority && findRunningLongSuit()) {
            commitTop(g.chosenSuit, d.decided);
            return done();
        }
        g.chosenSuit = s;
        if (card_action::lowestOfChosen(d.decided)) return done();
    }
    // L2: game without the trump majority, partner out of trumps: the seat's top trump.
    if (!d.trumpMajority && g.levelAdvanced && seatCard(t, 1) >= kJack && !partnerHolds(t) &&
        d.tricks <= 4 && isGameContract()) {
        commitTop(t, d.decided);
        return done();
    }
    // L3: the small slam's singleton honour plan.
    if (slamSingletonHonourPlan(d)) return done();
    // L4: the blank ace or the suit to lead under the trump plan.
    blankAceOrLeadSuit(d);
    if (d.decided) return done();
    // L5: a slam on a long fit with trumps drawn: low in the king-second suit under partner's
    // jack.
    if (g.levelAdvanced && g.trumpFitLength > 8 && slamLevel() && d.trumpsAccounted &&
        partnerDoubletonKingThird() && partnerCard(g.chosenSuit, 1) == kJack &&
        trumpSuitFlagPattern() && actingOrDummyHasVoid() &&
        card_action::lowestOfChosen(d.decided)) {
        return done();
    }
    // L6: a slam with the seat's low single trump under partner's ace-queen: the trump.
    if (slamLevel() && d.tricks <= 2 && !sidePlannedTrumpSuit() && seatHolds(t) &&
        seatCard(t, 2) == kNoCard && seatCard(t, 1) <= kJack && partnerCard(t, 1) == kAce &&
        partnerCard(t, 2) == kQueen && playedRank(t, 1) <= kJack) {
        commitTop(t, d.decided);
        return done();
    }
    // L7 to L10 leave curSuit as they found it when they decide.
    if (kingSecondSlamRules(d) && d.decided) return;
    done();
}
