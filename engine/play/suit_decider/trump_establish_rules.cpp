// The suit decider's rules while trumps are the suit being established: declarer, longer in
// trumps than dummy, chooses between cashing side-suit honours, leading towards partner's
// honours and setting up ruffs in the first tricks.
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/play/declarer_modules/fallback_suit_tests.h"
#include "engine/play/declarer_rules/declarer_plan_finders.h"
#include "engine/play/north_defence/declarer_suit_choice_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/ruff_tests.h"
#include "engine/play/north_play/suit_to_cash.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/suit_decider/decider_entry.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

namespace suit_decider {

namespace {

// The values the rules of this stage share, read when the stage starts.
struct Establish {
    const DeciderEntry& e;
    Suit t;
    bool trumpsToEstablish;  // establishSuit is the trump suit
    bool declarerLong;       // declarer on play with more trumps than dummy
};

// The seat's card of a suit at the slot of its trump count.
Rank cardAtTrumpCount(Suit suit) { return s(suit, seatTrumpCount()); }

// Where a rule of step e sends the decider: on to step g, or past it.
enum class AfterE { StepG, Past };

// Step e: the first tricks with trumps to establish.
AfterE stepE(const Establish& x, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const DeciderEntry& e = x.e;
    const Suit t = x.t;
    const bool early = e.opponentsHoldTrumps && x.trumpsToEstablish && out(t, 2) == kNoCard;
    const Suit cur = g.curSuit;

    // 1. After the first trick, the seat's ace in the suit won over partner's low cards:
    // lead low in the suit just won where partner is shorter, trumps planned for partner.
    if (early && e.tricks == 1 && e.declarerOnPlay && s(cur, 1) == kAce &&
        dummyTrumpCount() < seatTrumpCount() && p(cur, 2) <= kNine &&
        (holdingLength(e.partner, cur) >= 2 || p(cur, 1) <= kTen) &&
        partnerShorterInLowSuit() && g.chosenSuit == e.lastWinningSuit &&
        leadLowInChosen(decided)) {
        g.curSuit = g.chosenSuit;
        rememberSuitForSide();
        g.planMemoC[1] = e.partner;
        g.planMemoC[2] = t;
        g.playRuleFlagB = 0;
        return AfterE::StepG;
    }
    // 2. Partner's long trumps and no side suit with our three top honours: lead low in the
    // suit the seat is short in and partner void in, for a ruff.
    if (early && acting(t, 5) > kEight && e.oursLonger && p(cur, 1) > kEight &&
        !findSideSuitWithAceKingQueen() && firstSideSuitBothHoldNoMaster(false) &&
        !opponentsWouldSetWith(1, false) && pickSuitSeatShortPartnerVoid() &&
        leadLowInChosen(decided)) {
        return AfterE::Past;
    }
    // 3. The trump queen second and the king out, no master elsewhere: lead low in the suit
    // partner is void in, while the opponents can still follow.
    if (early && e.trumpFit <= 9 && s(t, 2) == kQueen && p(t, 2) != kNoCard &&
        !isRankAccountedForIn(cur, kKing) && !findKingOverPartnerQueenSuit() &&
        !holdsMasterInAnySuit(true) && pickSuitPartnerIsVoidIn()) {
        const Suit c = g.chosenSuit;
        if (out(c, 8) == kNoCard && !opponentShowedOutOf(c) && leadLowInChosen(decided)) {
            return AfterE::Past;
        }
    }
    // 4. Ace-x-ten in the current suit over partner's honour doubleton with the king out and a
    // suit to cash: the seat's third trump.
    if (early && e.declarerOnPlay && s(cur, 1) == kAce && s(cur, 3) == kTen &&
        p(cur, 1) > kTen && x.declarerLong && p(cur, 2) != kNoCard && p(cur, 2) <= kNine) {
        if (p(cur, 3) == kNoCard && e.trumpFit > 8 && findSuitToCash() &&
            cardAtTrumpCount(cur) < p(cur, 2) && !isRankAccountedForIn(cur, kKing) &&
            s(t, 3) != kNoCard) {
            g.chosenSuit = t;
            g.chosenCardIndex = 3;
            decided = 1;
            return AfterE::Past;
        }
    }
    // 5. A slam with dummy almost pointless: the queen of declarer's ace-queen doubleton in
    // the long suit, partner holding five of it.
    if (g.levelAdvanced && e.level > '5' && e.tricks <= 2 && early && e.declarerOnPlay &&
        s(cur, 5) == kTen && x.declarerLong && cardAtTrumpCount(cur) < p(cur, 1)) {
        const Suit q = g.countedLongestSuit;
        if (p(cur, 3) != kNoCard && e.trumpFit > 8 && g.playSeatHcp <= 3 && inSuitRange(q) &&
            p(q, 5) != kNoCard && s(q, 3) == kNoCard && s(q, 1) == kAce && s(q, 2) == kQueen &&
            handPlayEvaluation(true) == q && !ourSideDealtTopHonours(q, true) &&
            !findOtherSuitWithThreeHonours()) {
            g.chosenSuit = q;
            g.chosenCardIndex = 2;
            decided = 1;
            g.planMemoC[1] = e.seat;
            g.planMemoC[2] = t;
            return AfterE::StepG;
        }
    }
    // 6. Below the slam, a high trump over partner's with none played: lead low towards
    // partner's king-queen suit and plan it for the seat.
    if (e.level <= '5' && e.tricks <= 2 && x.trumpsToEstablish && g.trumpSafetyFlag &&
        s(t, 1) > kJack && e.opponentsHoldTrumps && p(t, 1) != kNoCard && p(t, 1) < s(t, 1) &&
        out(t, 1) == kNoCard && findPartnerKingQueenSuit()) {
        const Suit c = g.chosenSuit;
        if (!lacksMasterOutsideSuit(c, false) && out(c, 1) == kNoCard && s(c, 2) != kNoCard &&
            s(c, 1) <= kTen && s(c, 3) == kNoCard && leadLowIn(c, decided)) {
            rememberMemoSuit(c);
            g.planSuit = c;
            g.planSeat = e.seat;
            return AfterE::StepG;
        }
    }
    // 7. A game with the seat's bare-ace holding over partner's low cards: lead low in a short
    // suit partner is void in, for a ruff.
    if ((e.level == '4' || e.level == '5') && early && e.declarerOnPlay && s(cur, 1) == kAce &&
        !isEquivalentUp(kAce, p(cur, 1)) && x.declarerLong && p(cur, 2) != kNoCard &&
        p(cur, 2) <= kNine && pickSuitPartnerIsVoidIn()) {
        if (!seatHoldsMasterOf(g.chosenSuit) && lengthWithDummyOfChosen() <= 5 &&
            leadLowInChosen(decided)) {
            return AfterE::Past;
        }
    }
    return AfterE::StepG;
}

// Step g, rule 4.1 to 4.14: the seat's trump honours opposite partner's in the current suit.
void trumpHonourRules(const Establish& x, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const DeciderEntry& e = x.e;
    const Suit t = x.t;
    const Suit cur = g.curSuit;
    const Suit w = e.lastWinningSuit;
    const Suit q = g.countedLongestSuit;
    const bool longSuitOther = inSuitRange(q) && q != t;
    const Rank lowestTrump = seatLowestTrump(e);
    const Rank secondLowestTrump = s(t, seatTrumpCount() - 1);

    // 4.1 Our top trumps beside an honour doubleton to unblock: draw trumps, or unblock the
    // doubleton when dummy holds more than seven of it.
    if (e.opponentsHoldTrumps && e.oursLonger && p(t, 2) != kNoCard && s(t, 2) != kNoCard &&
        findShortHonoursUnblockSuit()) {
        const Suit c = g.chosenSuit;
        if (out(t, 4) != kNoCard && out(c, 1) == kNoCard && s(c, 2) >= kQueen &&
            lengthWithDummyOfChosen() > 7) {
            commitSuit(c, decided);
        } else {
            commitSuit(t, decided);
        }
        return;
    }
    // 4.2 A slam on nine trumps with the trump ace gone: lead low in partner's king-queen-ten
    // singleton suit of the seat's.
    if (!decided && g.levelAdvanced && e.level == '6' && e.trumpFit == 9 && e.oursLonger &&
        e.declarerOnPlay && g.trumpSafetyFlag && out(t, 1) == kAce && s(cur, 2) == kQueen &&
        x.declarerLong && p(cur, 1) == kJack && p(cur, 2) != kNoCard && pickSideSingleton()) {
        const Suit c = g.chosenSuit;
        if (out(c, 1) == kNoCard && p(c, 2) == kQueen && p(c, 1) == kKing && s(c, 1) <= kNine &&
            p(c, 3) == kTen && leadLowInChosen(decided)) {
            g.playMemoI = c;
            g.playRuleFlagB = 0;
            return;
        }
    }
    // 4.3 The trump ace gone and the jack accounted for, partner's trumps high: draw trumps
    // and plan them for the seat.
    if (!decided && e.oursLonger && e.declarerOnPlay && out(t, 1) == kAce &&
        s(cur, 2) == kQueen && x.declarerLong && p(cur, 1) == kJack && p(cur, 2) != kNoCard &&
        g.trumpSafetyFlag && e.trumpFit > 8 && isRankAccountedForIn(t, kJack) &&
        p(t, 1) > kTen && lowestTrump <= kNine && !lacksMasterOutsideSuit(cur, false) &&
        (!trumpsAllOut(1) || !ourSideHoldsTopTrumps())) {
        commitSuit(t, decided);
        g.planSuit = t;
        g.planSeat = e.seat;
        g.planFlag = 1;
        g.playRuleFlagC = 0;
        return;
    }
    // 4.4 A small slam with partner's long suit set up past the ace: the card above the one
    // the seat's holding picks.
    if (!decided && e.opponentsHoldTrumps && e.oursLonger && e.declarerOnPlay &&
        e.level == '6' && !x.trumpsToEstablish && s(cur, 2) == kQueen && x.declarerLong &&
        p(cur, 2) != kNoCard && longSuitOther && s(q, 1) == kNoCard && p(q, 3) > 6 &&
        out(q, 1) == kAce && lacksMasterOutsideSuit(q, false) && lowestTrump < p(t, 2) &&
        secondLowestTrump < p(t, 1) && seatCardInCurrent(decided)) {
        // The slot of the next higher card; a single card stays where it is.
        if (g.chosenCardIndex > 1) --g.chosenCardIndex;
        return;
    }
    // 4.5 The trump ace gone, the queen second over partner's jack: the seat's own card.
    if (!decided && e.oursLonger && e.declarerOnPlay && g.levelAdvanced && out(t, 1) == kAce &&
        s(cur, 2) == kQueen && x.declarerLong && p(cur, 1) == kJack && p(cur, 2) != kNoCard &&
        seatCardInCurrent(decided)) {
        return;
    }
    // 4.6 Nine trumps safe with high honours both sides and partner's long suit headed by the
    // king: draw trumps, remembering the long suit.
    if (!decided && x.trumpsToEstablish && e.oursLonger && e.trumpFit < 10 && e.declarerOnPlay &&
        g.trumpSafetyFlag && s(cur, 2) > kJack && x.declarerLong && e.opponentsHoldTrumps &&
        p(cur, 1) > kJack && longSuitOther && p(q, 2) == kKing && p(q, 6) != kNoCard &&
        holdingLength(e.seat, q) == 1 && !ourSideDealtTopHonours(q, false) &&
        p(q, 3) <= kNine) {
        commitSuit(t, decided);
        g.planSuit = t;
        g.planSeat = e.seat;
        g.chosenSuitMemo = q;
        return;
    }
    // 4.7 The second or third trick with partner's ace in the planned suit: lead low in the
    // suit partner is void in, where the king has fallen, and plan it.
    const Suit z = g.planSuitCount;
    if (!decided && (e.tricks == 2 || e.tricks == 3) && inSuitRange(z) && p(z, 1) == kAce &&
        p(z, 2) <= kTen && s(z, 1) <= kTen && e.level <= '5' && e.declarerOnPlay &&
        x.trumpsToEstablish && e.opponentsHoldTrumps && s(cur, 2) == kKing) {
        if (x.declarerLong && countHighTrumpsWithPartner() == 5 && longSuitOther && q != w &&
            p(q, 6) != kNoCard && p(q, 3) > kEight && acting(q, 2) == kNoCard &&
            p(cur, 1) > kJack && p(cur, 2) > kNine && isRankAccountedForIn(cur, kNine) &&
            pickSuitPartnerIsVoidIn()) {
            const Suit c = g.chosenSuit;
            if (c != z && acting(c, 4) != kNoCard && out(c, 2) == kKing &&
                out(c, 8) != kNoCard && !seatHoldsMasterOf(c) && leadLowInChosen(decided)) {
                g.playRuleFlagB = 0;
                g.planSuit = c;
                g.planSeat = e.seat;
                g.planFlag = 1;
                return;
            }
        }
    }
    // 4.8 A small slam on nine trumps, the left-hand opponent out of them: the top card from
    // the hand that led, when the ace doubleton opposite three is planned and nothing else cashes.
    if (!decided && x.trumpsToEstablish && e.declarerOnPlay && e.level == '6' &&
        e.opponentsHoldTrumps && s(cur, 2) == kKing && x.declarerLong && p(cur, 1) == kQueen &&
        p(cur, 2) <= kNine && s(cur, 4) > kNine && out(t, 4) == kNoCard) {
        if (out(t, 3) != kNoCard && e.trumpFit == 9 && lhoVoidInTrumps() &&
            s(cur, 1) != kNoCard && partnerLacksCardAtCount() && canRuffInTrumps() &&
            planAceDoubletonOppositeThree() && !findSuitToCashOrEstablish(false) &&
            resumeCard(true, decided)) {
            return;
        }
    }
    // 4.9 The first trick of a part score or game with the king second in the planned suit:
    // cash the planned suit.
    if (!decided && e.level <= '5' && e.tricks == 1 && inSuitRange(z) && e.declarerOnPlay &&
        x.trumpsToEstablish && acting(z, 2) == kKing && x.declarerLong &&
        p(cur, 1) == kQueen && p(cur, 2) != kNoCard && p(z, 3) == kNoCard &&
        s(cur, 5) == kNine && e.trumpFit == 8) {
        commitSuit(z, decided);
        return;
    }
    // 4.10 The second trick with no plan: lead the seat's lowest card of the suit just won,
    // partner void there, the seat without its master.
    if (!decided && x.trumpsToEstablish && e.declarerOnPlay && g.playMemoSuitC == 0 &&
        g.planSuitCount == 0 && g.trumpSafetyFlag && countHighTrumpsWithPartner() >= 4 &&
        e.tricks == 2 && e.trumpFit <= 9 && e.opponentsHoldTrumps && e.level <= '5' &&
        s(cur, 2) == kKing && p(cur, 1) >= kQueen && acting(cur, 6) != kNoCard &&
        out(cur, 1) == kNoCard && inSuitRange(w) && out(w, 8) != kNoCard &&
        s(w, 1) != kNoCard && p(w, 1) == kNoCard && !seatHoldsMasterOf(w) &&
        !findOtherSuitWithThreeHonours()) {
        g.chosenSuit = w;
        g.chosenCardIndex = holdingLength(e.seat, w);
        decided = 1;
        if (s(w, 2) != kNoCard) {
            g.playRuleFlagB = 0;
            g.planSuit = w;
            g.planSeat = e.seat;
            g.planFlag = 1;
        }
        return;
    }
    // 4.11 Four of a major after the seat's overcall, a void in hand: the lowest card of the
    // suit just won, where the king fell under the seat's queen.
    if (!decided && g.levelAdvanced && e.tricks == 1 && x.trumpsToEstablish &&
        g.actingLetter == g.overcallMark && s(cur, 2) == kKing && e.opponentsHoldTrumps &&
        p(cur, 1) == kQueen && e.level == '4' && hasVoid()) {
        if (inSuitRange(w) && w != t && acting(w, 2) == kQueen && out(w, 2) == kKing &&
            p(w, 2) == kNoCard && g.actingLetter == ourSeatMark() && s(w, 1) != kNoCard) {
            g.chosenSuit = w;
            g.chosenCardIndex = holdingLength(e.seat, w);
            decided = 1;
            return;
        }
    }
    // 4.12 Early, the planned suit a singleton of the seat's with four played: lead it low.
    if (!decided && e.tricks <= 2 && e.declarerOnPlay && x.trumpsToEstablish &&
        s(cur, 2) == kKing && x.declarerLong && e.opponentsHoldTrumps && p(cur, 1) == kQueen &&
        e.level <= '5' && pickSideSingleton() && g.chosenSuit == z) {
        if (out(z, 4) != kNoCard && !seatHoldsMasterOf(z) && !ourSideHoldsTopCards(true) &&
            leadLowInChosen(decided)) {
            return;
        }
    }
    // 4.13 Five trump honours between the hands and partner's long suit headed by the ace or
    // king and queen: draw trumps, planning them for the seat.
    if (!decided && e.declarerOnPlay && x.trumpsToEstablish && e.opponentsHoldTrumps &&
        out(cur, 1) == kNoCard && x.declarerLong && p(cur, 1) > kNine && p(cur, 2) <= kEight &&
        countHighTrumpsWithPartner() == 5 && inSuitRange(q) && q != cur) {
        if (p(q, 5) != kNoCard && p(q, 1) > kQueen && p(q, 2) == kQueen && p(q, 4) == kEight &&
            s(q, 1) > kQueen && s(q, 2) == kTen && s(q, 3) != kNoCard &&
            findSuitWithMaster(true, true) && g.chosenSuit == q) {
            commitSuit(t, decided);
            g.planSuit = t;
            g.planSeat = e.seat;
            g.planFlag = 0;
            rememberMemoSuit(t);
            return;
        }
    }
    // 4.14 Five trump honours, partner short in the current suit: lead low in a singleton of
    // the seat's that partner is void in, for a ruff.
    if (!decided && e.level <= '5' && e.declarerOnPlay && x.trumpsToEstablish &&
        countHighTrumpsWithPartner() == 5 && p(cur, 3) == kNoCard && e.opponentsHoldTrumps &&
        p(cur, 2) < kNine && pickSideSingleton()) {
        const Suit c = g.chosenSuit;
        if (p(c, 1) == kNoCard && !seatHoldsMasterOf(c) && topTrumpBeatsOpponents(true)) {
            leadLowInChosen(decided);
        }
    }
}

// Step g: trumps named, then the seat's trump honours against partner's.
void stepG(const Establish& x, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const DeciderEntry& e = x.e;
    const Suit t = x.t;
    if (decided) return;
    g.chosenSuit = t;
    const Suit cur = g.curSuit;
    const Suit w = e.lastWinningSuit;

    // 1. The first trick against a queen lead with eight trumps: lead low in the suit won,
    // the seat's ace facing partner's short holding planned.
    if (x.trumpsToEstablish && e.trumpFit == 8 && e.tricks == 1 && e.level <= '5' &&
        g.ledCardRank == kQueen && g.trumpSafetyFlag && pickSuitAceFacingShortPartner() &&
        g.chosenSuit == w && leadLowInChosen(decided)) {
        return;
    }
    // 2. The queen third of trumps over partner's jack, partner's trumps low: the top card
    // from the hand that led beside a blank ace.
    if (e.declarerOnPlay && x.trumpsToEstablish && s(cur, 3) == kQueen && x.declarerLong &&
        e.opponentsHoldTrumps && p(cur, 1) == kJack && p(t, 2) != kNoCard && p(t, 2) <= 4 &&
        p(t, 2) < seatLowestTrump(e) && findSuitWithBlankAce(false)) {
        if (ourSideHoldsTopCards(true) && !findSuitToCashOrEstablish(true) &&
            resumeCard(true, decided)) {
            return;
        }
    }
    // 3. A small slam early, partner's long suit with the ace gone where the seat is void:
    // the seat's fourth trump, planning the long suit for partner.
    const Suit q = g.countedLongestSuit;
    if (e.level == '6' && e.declarerOnPlay && e.opponentsHoldTrumps && e.tricks < 3 &&
        x.trumpsToEstablish && s(cur, 3) == kQueen && x.declarerLong && p(cur, 2) == kTen &&
        p(cur, 3) != kNoCard && inSuitRange(q) && q != t && s(q, 1) == kNoCard &&
        p(q, 4) > 6 && out(q, 1) == kAce && lacksMasterOutsideSuit(q, false) &&
        s(g.chosenSuit, 4) != kNoCard) {
        decided = 1;
        g.chosenCardIndex = 4;
        rememberMemoSuit(q);
        g.planSuit = q;
        g.planSeat = e.partner;
        return;
    }
    // 4. The queen third over partner's jack: the seat's own card; else the honour rules.
    if (e.declarerOnPlay && x.trumpsToEstablish && s(cur, 3) == kQueen && x.declarerLong &&
        p(cur, 1) == kJack && e.opponentsHoldTrumps && seatCardInCurrent(decided)) {
        return;
    }
    trumpHonourRules(x, decided);
}

}  // namespace

void runTrumpEstablishRules(const DeciderEntry& e, Flag& decided) {
    if (decided) return;
    const AGlobal& g = sharedGlobal();
    const Establish x{e, e.trumps, g.establishSuit == e.trumps,
                      e.declarerOnPlay && dummyTrumpCount() < seatTrumpCount()};
    if (stepE(x, decided) == AfterE::StepG) stepG(x, decided);
}

}  // namespace suit_decider
