// The suit decider's trump-lead rules while trumps are the suit being established: whether
// declarer leads trumps from the top, leads low towards partner's trump honours, or first plays
// a suit partner is void in.
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/suit_to_cash.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/suit_decider/decider_entry.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/void_suit_pickers.h"
#include "engine/play/support/card_actions.h"

namespace suit_decider {

namespace {

struct Lead {
    const DeciderEntry& e;
    Suit t;
    bool trumpsToEstablish;  // establishSuit is the trump suit
    bool declarerLong;       // declarer on play with more trumps than dummy
};

void sideSuitBeforeTrumps(const Lead& x, Flag& decided);

// Rule 3c of step l, once the seat's card of the current suit is picked: partner's ace-queen
// over the seat's honour, else the trump card kept or moved to the top or next-to-lowest.
void pickedTrumpCard(const Lead& x, Suit cur, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const DeciderEntry& e = x.e;
    const Suit t = x.t;
    // 1. Five trump honours, partner's singleton elsewhere, partner's ace-queen over the
    // seat's honour and no bid on the right: the card picked again, remembered.
    if (countHighTrumpsWithPartner() == 5 && e.trumpFit > 8 && out(t, 1) == kNoCard &&
        s(t, 2) != kNoCard && p(t, 2) != kNoCard && partnerHasSingletonSideSuit() &&
        !seatHoldsMasterOf(g.chosenSuit) && !ourSideHoldsTopCards(true) && planSuitFromFlags(0) &&
        out(cur, 1) == kNoCard && p(cur, 1) == kAce && p(cur, 2) == kQueen &&
        isEquivalentUp(kQueen, s(cur, 1)) && !lastOpponentBidByRho()) {
        g.curSuit = cur;
        if (pickCardInCurrent(decided)) {
            g.playMemoI = cur;
            g.playRuleFlagF = 1;
            return;
        }
    }
    // 2. A small slam with at most three trump honours, partner's singleton in the suit that
    // won the last trick, the seat holding its master: that suit's top card.
    if (e.level == '6' && countHighTrumpsWithPartner() <= 3 && g.trumpSafetyFlag &&
        e.trumpFit > 8 && out(t, 1) == kNoCard && s(t, 2) != kNoCard && p(t, 2) != kNoCard &&
        pickSideSuitSeatIsVoidIn() && partnerHasSingletonSideSuit()) {
        const Suit c = g.chosenSuit;
        if (c == e.lastWinningSuit && seatHoldsMasterOf(c) && lengthWithDummyOfChosen() <= 6 &&
            !ourSideHoldsTopCards(true) && !findSuitToCashOrEstablish(false)) {
            commitSuit(c, decided);
            return;
        }
    }
    // 3. The picked card stands, in trumps: the slot picked in the current suit, no lower than
    // the seat's lowest trump. A seat without trumps keeps the card it picked.
    decided = 1;
    const std::int32_t trumpCount = seatTrumpCount();
    if (trumpCount == 0) return;
    g.curSuit = t;
    g.chosenSuit = t;
    if (g.chosenCardIndex > trumpCount) g.chosenCardIndex = trumpCount;
    if (!g.trumpSafetyFlag) {
        sideSuitBeforeTrumps(x, decided);
        return;
    }
    const bool topsNoWinners = ourSideHoldsTopCards(false) && !ourSideWinnersAfterPlay() &&
                               s(t, 2) > kJack && s(t, 4) != kNoCard && s(t, 4) <= kTen &&
                               p(t, 2) <= kTen;
    // Their bid at the three level on the right, or our auction uncontested by a double on
    // the left: the top trump.
    const bool theirBidShown = (theirLastBid(kCallLevel) > '2' && lastOpponentBidByRho()) ||
                               (g.auctionFlagG && !lhoHasDoubled());
    if (out(t, 1) == kNoCard && (e.level == '4' || e.level == '5') && theirBidShown &&
        topsNoWinners && p(t, 4) != kNoCard) {
        g.chosenCardIndex = 1;
        return;
    }
    // The seat's trumps under partner's second one: the next-to-lowest trump.
    if (topsNoWinners && seatLowestTrump(e) < p(t, 2) && p(t, 3) != kNoCard) {
        g.chosenCardIndex = seatTrumpCount() - 1;
        return;
    }
    sideSuitBeforeTrumps(x, decided);
}

// Items 4 to 8 of rule 3c, trumps the current suit and the trump card picked: a side suit for a
// ruff or to set up first. The pickers move chosenSuit; when no item plays, the trump card
// picked stands (item 9).
void sideSuitBeforeTrumps(const Lead& x, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const DeciderEntry& e = x.e;
    const Suit t = x.t;
    const std::int32_t pickedSlot = g.chosenCardIndex;
    // Lead low in a side suit the seat holds.
    const auto leadLowInHeld = [&](Suit c) { return s(c, 1) != kNoCard && leadLowIn(c, decided); };

    // 4. A small slam with the trump ace and ten out, partner's ace in the seat's singleton
    // suit: the top card from the hand that led.
    if (e.level == '6' && out(t, 1) == kNoCard && !isRankAccountedForIn(t, kAce) &&
        !isRankAccountedForIn(t, kTen) && countHighTrumpsWithPartner() == 3 &&
        acting(t, 1) > kJack && e.trumpFit == 9 && pickSideSingleton()) {
        const Suit c = g.chosenSuit;
        if (p(c, 1) == kAce && acting(c, 1) <= kTen && resumeFromLeader(true)) {
            g.chosenCardIndex = 1;
            return;
        }
    }
    // 5. After the first trick with five trump honours and nine trumps: lead low in the king
    // fourth opposite partner's low doubleton, planned for the seat.
    if (e.level <= '5' && e.tricks == 1 && out(t, 1) == kNoCard && acting(t, 5) != kNoCard &&
        isRankAccountedForIn(t, kNine) && countHighTrumpsWithPartner() == 5 && e.trumpFit == 9 &&
        pickSideSuitSeatIsVoidIn() && p(g.chosenSuit, 1) != kNoCard &&
        p(g.chosenSuit, 1) <= kJack && findSuitPartnerShortOrLow()) {
        const Suit c = g.chosenSuit;
        if (acting(c, 1) == kKing && acting(c, 4) != kNoCard && acting(c, 2) <= kNine &&
            p(c, 2) != kNoCard && p(c, 1) <= kNine && p(c, 3) == kNoCard && s(t, 4) != kNoCard &&
            lengthWithDummyOfChosen() == 6 && leadLowInHeld(c)) {
            g.playRuleFlagB = 0;
            rememberMemoSuit(c);
            card_action::notePlan(c, e.seat);
            return;
        }
    }
    // 6. Our top trumps safe below the slam: lead low in a suit for partner's ruff.
    if (g.trumpSafetyFlag && ourSideHoldsTopCards(false) && !ourSideWinnersAfterPlay() &&
        e.level <= '5' && findSuitToGiveRuff()) {
        const Suit c = g.chosenSuit;
        if (c != t && !seatHoldsMasterOf(c) && partnerTrumpCount() >= holdingLength(e.seat, c) &&
            !opponentsWouldSetWith(1, false) && fourHighCardsAccounted(t) && leadLowInHeld(c)) {
            return;
        }
    }
    // 7. Early in four of a major after Stayman, the trump ace out: lead low in a suit for
    // partner's ruff, planned for the seat.
    if (e.tricks <= 3 && !g.trumpSafetyFlag && countHighTrumpsWithPartner() == 4 &&
        !isRankAccountedForIn(t, kAce) && e.level == '4' && findSuitToGiveRuff()) {
        const Suit c = g.chosenSuit;
        // Partner's trumps are counted before the seat's count of the suit is read: that count
        // recounts the acting hand, so the seat's count is the one of its own hand.
        const auto partnerTrumpsCoverSuit = [] {
            const std::int32_t partnerTrumps = partnerTrumpCount();
            return partnerTrumps >= heldCountOfCurrentSuit();
        };
        if (c != t && s(c, 2) != kNoCard && !seatHoldsMasterOf(c) &&
            partnerTrumpsCoverSuit() && !opponentsWouldSetWith(1, false) &&
            fourHighCardsAccounted(t) && ourSideBidStayman() && lacksMasterOutsideSuit(c, false) &&
            leadLowInHeld(c)) {
            g.playRuleFlagB = 0;
            rememberMemoSuit(c);
            card_action::notePlan(c, e.seat);
            return;
        }
    }
    // 8. Early in four with eight trumps and five honours, partner's long side suit of seven
    // with both top cards out: the top card from the hand that led, trumps planned for the
    // seat.
    if (e.tricks <= 5 && g.trumpSafetyFlag && e.trumpFit == 8 &&
        countHighTrumpsWithPartner() == 5 && isRankAccountedForIn(t, kNine) && e.level == '4' &&
        p(t, 1) > kJack && p(t, 2) <= kEight && p(t, 3) != kNoCard && partnerLacksCardAtCount()) {
        const Suit q = g.countedLongestSuit;
        if (inSuitRange(q) && p(q, 5) != kNoCard && acting(q, 3) == kNoCard && p(q, 2) > kJack &&
            findSuitOurSideTopCards(q, t) == 0 && lengthWithDummyOf(q) == 7 &&
            resumeFromLeader(true)) {
            decided = 1;
            rememberMemoSuit(t);
            g.planSuit = t;
            g.planSeat = e.seat;
            g.planFlag = 0;
            return;
        }
    }
    // 9. The trump card picked stands.
    g.chosenSuit = t;
    g.chosenCardIndex = pickedSlot;
}

// Step l: leading trumps from the top or towards partner's honours, and a suit partner is void
// in first. Answers true when a decision ends the stage.
bool stepL(const Lead& x, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const DeciderEntry& e = x.e;
    const Suit t = x.t;
    g.chosenSuit = t;
    Suit cur = g.curSuit;

    if (e.opponentsHoldTrumps) {
        // 1a. A high trump opposite partner's two, the right-hand opponent void, our top
        // trumps and high cards: the top trump.
        if (s(t, 1) > kNine && p(t, 2) != kNoCard && x.trumpsToEstablish && rhoVoidInTrumps() &&
            ourSideHoldsTopCards(false) && s(g.chosenSuit, 1) != kNoCard && e.trumpFit > 8 &&
            countHighCards(true, false)) {
            commitPlayDecision(decided);
            return true;
        }
        // 1b. Declarer's doubleton trump honour touching partner's longer holding: the top
        // trump. Declarer out of trumps has none to lead: the rule does not apply, tested
        // before the rule's own tests so that it leaves the state of any rule that fails.
        if (s(t, 1) != kNoCard && e.declarerOnPlay && x.trumpsToEstablish &&
            !lowestCardOverDummyTop(true) && isEquivalentUp(p(t, 1), s(t, 1)) &&
            s(t, 3) == kNoCard && p(t, 3) != kNoCard) {
            commitPlayDecision(decided);
            return true;
        }
    }
    // 2. Eight trumps with the jack out, one trump played at most, the contract at risk from
    // a single trick: the top trump.
    if (out(t, 2) == kNoCard && e.declarerOnPlay && x.trumpsToEstablish && g.trumpSafetyFlag &&
        !isRankAccountedForIn(cur, kJack) && e.trumpFit == 8 && s(t, 2) > kJack &&
        p(t, 1) > kJack && p(t, 3) != kNoCard && s(t, 3) != kNoCard &&
        opponentsWouldSetWith(1, false)) {
        commitPlayDecision(decided);
        return true;
    }
    if (e.opponentsHoldTrumps) {
        // 3a. Partner's trump ace over the seat's queen (or a high honour when partner's
        // second trump is high), the king out: the top trump.
        const bool seatHonour = p(t, 2) < kJack ? s(t, 1) == kQueen : s(t, 1) > kTen;
        if (e.declarerOnPlay && x.trumpsToEstablish && !lowestCardOverDummyTop(true) &&
            p(t, 1) == kAce && seatHonour && s(t, 2) != kNoCard && p(t, 2) != kNoCard &&
            !isRankAccountedForIn(cur, kKing)) {
            commitPlayDecision(decided);
            return true;
        }
        // 3b. A small slam with partner's long suit headed by the ace opposite the seat's
        // singleton, the trump jack out: play partner's long suit and plan it for partner.
        const Suit q = g.countedLongestSuit;
        if (e.level == '6' && e.declarerOnPlay && x.trumpsToEstablish &&
            !lowestCardOverDummyTop(true) && inSuitRange(q) && q != t && p(q, 5) != kNoCard &&
            p(q, 1) == kAce && s(q, 2) == kNoCard && s(q, 1) != kNoCard && g.trumpSafetyFlag &&
            !isRankAccountedForIn(cur, kJack) && findFitSuitToContinue() &&
            chooseSuitToContinue()) {
            commitSuit(q, decided);
            rememberMemoSuit(q);
            g.planSuit = q;
            g.planSeat = e.partner;
            g.planFlag = 1;
            return true;
        }
        // 3c. The seat's card of the current suit by its holding.
        if (e.declarerOnPlay && x.trumpsToEstablish && !lowestCardOverDummyTop(true) &&
            pickCardInCurrent(decided)) {
            pickedTrumpCard(x, cur, decided);
            return true;
        }
    }
    cur = g.curSuit;
    // 4. The seat's honour just above partner's singleton honour: the seat's own card.
    if (x.trumpsToEstablish && lowestCardReachingWinner(true) && p(cur, 1) != kNoCard &&
        s(cur, 1) == p(cur, 1) + 1 && p(cur, 2) == kNoCard && e.opponentsHoldTrumps &&
        seatCardInCurrent(decided)) {
        return true;
    }
    cur = g.curSuit;
    // 5. Touching honours with partner's doubleton and the seat's length: a card by the
    // holding.
    if (x.trumpsToEstablish && e.opponentsHoldTrumps && lowestCardReachingWinner(true) &&
        isEquivalentUp(s(cur, 1), p(cur, 1)) && p(cur, 3) == kNoCard && s(cur, 3) != kNoCard &&
        pickCardInCurrent(decided)) {
        return true;
    }
    cur = g.curSuit;
    // 6. Eight trumps headed by four honours to the jack, no master outside: lead low in a
    // suit partner is void in whose master the seat lacks.
    if (g.trumpSafetyFlag && e.trumpFit == 8 && acting(t, 4) == kJack && acting(t, 5) == kNoCard &&
        x.trumpsToEstablish && e.opponentsHoldTrumps && lowestCardReachingWinner(true) &&
        p(t, 1) != kNoCard && lacksMasterOutsideSuit(t, false)) {
        if ((!isEquivalentUp(s(cur, 1), p(cur, 1)) || p(cur, 3) != kNoCard ||
             s(cur, 3) == kNoCard) &&
            pickSuitPartnerIsVoidIn() && !seatHoldsMasterOf(g.chosenSuit) &&
            leadLowInChosen(decided)) {
            return true;
        }
    }
    // 7. Late in a small slam with nine trumps to the ace, the right-hand opponent void: lead
    // low in the one side suit we still hold beside trumps, with its master, planned for
    // partner.
    if (e.level == '6' && e.tricks > 6 && out(t, 5) == kNoCard && e.trumpFit == 9 &&
        s(t, 2) > kTen && s(t, 3) != kNoCard && s(t, 1) == kAce && acting(t, 5) != kNoCard &&
        x.trumpsToEstablish && e.opponentsHoldTrumps && p(t, 3) != kNoCard &&
        onlySideSuitWithTrumps()) {
        const Suit c = g.chosenSuit;
        if (out(c, 2) == kNoCard && p(c, 2) != kNoCard && seatHoldsMasterOf(c) &&
            ourSideHoldsTopCards(true) && rhoVoidInTrumps() && !g.playRuleFlagB &&
            !isRankAccountedForIn(t, kKing) && leadLowInChosen(decided)) {
            g.chosenSuitMemo = c;
            g.planSuit = c;
            g.planSeat = e.partner;
            return true;
        }
    }
    // 8. Later in the play with nine trumps, partner's long suit unremembered and unplayed
    // without our top honours, our top trumps over theirs: lead low in a suit partner is void
    // in, or one both of us are void in, unless the seat is void or would only cash its master.
    std::int32_t longSuit = 0;
    if (e.opponentsHoldTrumps && e.tricks > 5 && x.trumpsToEstablish && e.level <= '5' &&
        e.trumpFit > 8 && g.trumpSafetyFlag && partnerLongSuitsPattern(longSuit)) {
        g.chosenSuitMemo = longSuit;
        if (longSuit != 0 && !memoFlag() && out(longSuit, 8) == kNoCard &&
            !ourSideDealtTopHonours(longSuit, false) && topTrumpBeatsOpponents(true) &&
            topTrumpBeatsOpponents(false)) {
            const auto usable = [&](bool answered) {
                if (!answered) return false;
                const Suit c = g.chosenSuit;
                if (!inSuitRange(c) || s(c, 1) == kNoCard) return false;
                return !(seatHoldsMasterOf(c) &&
                         (holdingLength(e.seat, c) == 1 || honoursAllWinChosen()));
            };
            if ((usable(pickSuitPartnerIsVoidIn()) ||
                 usable(countOrPickVoidSideSuits(true, true))) &&
                leadLowInChosen(decided)) {
                return true;
            }
        }
    }
    // 9. (Game with eight trumps to the queen third, partner's one low trump: lead low in the
    // suit the seat is void in that was led to the last trick.) Left out: the seat holds no
    // card of that suit, so the lead it asks for never exists and the rule never decides.
    cur = g.curSuit;
    // 10. Partner's one trump and a void in our only other suit, the contract at risk from a
    // single trick: lead low in that suit for partner's ruff.
    if (e.opponentsHoldTrumps && x.trumpsToEstablish && lowestCardReachingWinner(true) &&
        onlySideSuitWithTrumps()) {
        const Suit c = g.chosenSuit;
        if (s(c, 1) != kNoCard && out(cur, 9) == kNoCard && !opponentShowedOutOf(c) &&
            !seatHoldsMasterOf(c) && lengthWithDummyOfChosen() <= 5 && p(c, 1) == kNoCard &&
            partnerTrumpCount() == 1 && opponentsWouldSetWith(1, false) &&
            leadLowInChosen(decided)) {
            return true;
        }
    }
    return false;
}

// Step p: towards the winner in trumps, the ace over partner's queen doubleton, the seat's
// honour over dummy's. Answers true when a decision ends the stage.
bool stepP(const Lead& x, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const DeciderEntry& e = x.e;
    g.chosenSuit = x.t;
    Suit cur = g.curSuit;

    // 1. Our low card reaches a winner: the top card from the hand that led, unless the seat's
    // length sits under touching honours with partner's doubleton.
    if (x.trumpsToEstablish && lowestCardReachingWinner(true) && e.opponentsHoldTrumps &&
        resumeFromLeader(true)) {
        cur = g.curSuit;
        const bool keepGoing =
            isEquivalentUp(s(cur, 1), p(cur, 1)) && p(cur, 3) == kNoCard && s(cur, 3) != kNoCard;
        if (!keepGoing) {
            decided = 1;
            return true;
        }
    }
    cur = g.curSuit;
    // 2. The ace over partner's queen doubleton: the seat's own card.
    if (x.trumpsToEstablish && p(cur, 2) == kQueen && p(cur, 3) == kNoCard &&
        e.opponentsHoldTrumps && s(cur, 1) == kAce && seatCardInCurrent(decided)) {
        return true;
    }
    const Suit t = x.t;
    // 2.1. Eight trumps with all five honours, none drawn, the seat's king-queen-third suit
    // untouched: the top card of our side suit headed by one honour over low cards, remembered.
    if (e.level <= '5' && e.opponentsHoldTrumps && out(t, 1) == kNoCard &&
        countHighTrumpsWithPartner() == 5 && e.trumpFit == 8) {
        const Suit h = handPlayEvaluation(true);
        if (inSuitRange(h) && acting(h, 1) > kNine && acting(h, 3) == kNoCard &&
            acting(h, 2) != kNoCard && acting(h, 2) <= kNine && out(h, 1) == kNoCard &&
            !ourSideDealtTopHonours(h, true) && seatHoldsKQx()) {
            const Suit k = g.chosenSuit;
            if (inSuitRange(k) && out(k, 1) == kNoCard && p(k, 1) != kNoCard && p(k, 1) <= kJack) {
                commitSuit(h, decided);
                rememberMemoSuit(h);
                g.playRuleFlagB = 0;
                return true;
            }
        }
    }
    // 2.2. Early with eight trumps and four of the top five, partner's high doubleton or
    // tripleton in the current suit beside the seat's length: the top card from the hand that
    // led, with a king-jack suit to set up later.
    if (x.trumpsToEstablish && e.tricks <= 3 && e.declarerOnPlay && e.level <= '5' &&
        out(t, 1) == kNoCard && countHighTrumpsWithPartner() > 3 && e.trumpFit == 8 &&
        g.trumpSafetyFlag && p(cur, 1) > kJack && p(cur, 2) <= kTen && p(cur, 4) == kNoCard &&
        acting(cur, 5) != kNoCard && findKingJackSuit(true) && acting(g.chosenSuit, 3) == kNoCard &&
        lacksMasterOutsideSuit(g.chosenSuit, false) && resumeFromLeader(true)) {
        decided = 1;
        g.playRuleFlagC = 1;
        g.planMemoC[1] = e.seat;
        g.planMemoC[2] = t;
        return true;
    }
    cur = g.curSuit;
    // 2.3. The same position a trick later, a high trump drawn: plan the king-jack suit for
    // the seat and lead the top trump.
    if (g.playRuleFlagC && g.planMemoC[2] == cur && g.planMemoC[1] == e.seat && e.tricks <= 3 &&
        e.declarerOnPlay && e.level <= '5' && out(t, 1) > kJack && e.opponentsHoldTrumps &&
        out(t, 5) == kNoCard && countHighTrumpsWithPartner() > 2 && e.trumpFit == 8 &&
        g.trumpSafetyFlag && p(cur, 1) > kJack && p(cur, 2) <= kTen && p(cur, 4) == kNoCard &&
        acting(cur, 5) != kNoCard && findKingJackSuit(true)) {
        const Suit c = g.chosenSuit;
        if (acting(c, 3) == kNoCard && lacksMasterOutsideSuit(c, false)) {
            g.planSuit = c;
            g.planSeat = e.seat;
            g.planFlag = 1;
            rememberMemoSuit(c);
            g.playRuleFlagB = 0;
            decided = 1;
            g.playRuleFlagC = 0;
            g.planMemoC[1] = 0;
            g.planMemoC[2] = 0;
            g.chosenSuit = t;
            g.chosenCardIndex = 1;
            return true;
        }
    }
    cur = g.curSuit;
    // 2.4. Declarer's honour just above dummy's top card, no low card reaching a winner: the
    // seat's own card.
    if (e.declarerOnPlay && x.trumpsToEstablish && d(cur, 1) != kNoCard &&
        s(cur, 1) == d(cur, 1) + 1 && e.opponentsHoldTrumps && !lowestCardReachingWinner(true) &&
        x.declarerLong && seatCardInCurrent(decided)) {
        return true;
    }
    cur = g.curSuit;
    // 2.5. The trump ace over dummy's trumps with the current suit's king out: cash or set up
    // a suit first, or lead low in a short suit partner is void in.
    if (x.trumpsToEstablish && lowestCardOverDummyTop(true) && e.opponentsHoldTrumps &&
        !lowestCardReachingWinner(true) && sidePlannedTrumpSuit() &&
        !isRankAccountedForIn(cur, kKing) && s(t, 1) == kAce && out(t, 3) == kNoCard &&
        e.trumpFit <= 9) {
        // a. A small slam with five trumps to the ace, nine in all: a card by the holding.
        if (e.level == '6' && acting(t, 5) != kNoCard && acting(t, 6) == kNoCard &&
            !isRankAccountedForIn(cur, kTen) && p(cur, 1) > kTen && e.trumpFit == 9 &&
            findSuitToCashOrEstablish(false) && handPlayEvaluation(true) == 0 &&
            pickCardInCurrent(decided)) {
            return true;
        }
        // b. A suit to cash or set up, else a short suit partner is void in.
        const auto shortVoidSuit = [&]() {
            if (!pickSuitPartnerIsVoidIn()) return false;
            const Suit c = g.chosenSuit;
            return s(c, 1) <= kTen && out(c, 9) == kNoCard && lengthWithDummyOfChosen() <= 5;
        };
        if ((findSuitToCashOrEstablish(false) || shortVoidSuit()) && leadLowInChosen(decided)) {
            return true;
        }
    } else {
        g.curSuit = t;
        g.chosenSuit = t;
    }
    return false;
}

// Step q: the seat's low card towards partner's singleton honour.
void stepQ(const Lead& x, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const DeciderEntry& e = x.e;
    if (decided) return;
    const Suit t = x.t;
    Suit cur = g.curSuit;
    // 1. A small slam with two high trumps drawn: play our long side suit, headed by top
    // honours in both hands, planned through an opponent, the trumps remembered.
    const Suit q = g.countedLongestSuit;
    if (e.opponentsHoldTrumps && e.level == '6' && p(t, 2) > kJack &&
        !isRankAccountedForIn(cur, kJack) && !isRankAccountedForIn(cur, kTen) &&
        out(t, 4) != kNoCard && out(t, 1) > kJack && inSuitRange(q) && q != t &&
        ourSideDealtTopHonours(q, true) && !ourSideDealtTopHonours(q, false) && p(q, 2) > kSeven &&
        p(q, 1) > kQueen && s(q, 1) > kQueen && findVoidSuitPartnerSingleton()) {
        if (findSuitToLeadThrough()) {
            g.planSuit = g.chosenSuit;
            g.planSeat = e.partner;
        }
        rememberMemoSuit(t);
        g.playRuleFlagC = 1;
        commitSuit(q, decided);
        return;
    }
    // 2. One trump out below the slam with a master sequence and a suit to cash: lead low in a
    // suit partner is void in, for a ruff with partner's one low trump.
    if (x.trumpsToEstablish && e.level <= '5' && trumpsAllOut(1) && ourSideHasMasterSequence() &&
        findSuitToCash() && findSuitForSingletonTrumpRuff() && leadLowInChosen(decided)) {
        return;
    }
    cur = g.curSuit;
    // 3. A small slam with nine trumps, an opponent out of the current suit: set up a short
    // suit with two honours, planned for partner.
    if (e.level == '6' && e.trumpFit == 9 && out(t, 4) == kNoCard && g.trumpSafetyFlag &&
        x.trumpsToEstablish && lowestCardOverDummyTop(true) && e.opponentsHoldTrumps &&
        !lowestCardReachingWinner(true) && opponentShowedOutOfCurrentSuit()) {
        const auto twoHonourSuit = [&]() {
            if (!pickShortSuitWithTwoHonours(6)) return false;
            const Suit c = g.chosenSuit;
            return s(c, 2) == kNoCard && s(c, 1) != kNoCard;
        };
        if (findSuitPartnerShortOrLow() && twoHonourSuit() && findSuitToCashOrEstablish(true)) {
            g.playRuleFlagB = 0;
            g.chosenSuitMemo = g.chosenSuit;
            if (pickShortSuitWithTwoHonours(6)) leadLowInChosen(decided);
            g.playMemoK = g.chosenSuit;
            g.planSuit = g.chosenSuit;
            g.planSeat = e.partner;
            g.planFlag = 0;
            return;
        }
    }
    if (!inSuitRange(g.chosenSuit)) return;
    cur = g.curSuit;
    // 4. Partner's singleton touching the seat's top card and cards of the suit still out:
    // the seat's lowest card is readied, the decision left open. The suit is the chosen suit as
    // the test of the seat's card over dummy's top trump leaves it (the trumps), so the card
    // readied is a card of the suit chosen.
    if (x.trumpsToEstablish && lowestCardOverDummyTop(true) && e.opponentsHoldTrumps &&
        !lowestCardReachingWinner(true)) {
        const Suit c = g.chosenSuit;
        if (p(c, 2) == kNoCard && isEquivalentUp(s(c, 1), p(c, 1)) &&
            holdingLength(e.seat, c) + playedCountInChosenSuit() <= 11) {
            g.chosenCardIndex = holdingLength(e.seat, c);
            return;
        }
    }
    if (e.level > '5') return;
    // Eight trumps to the ten fourth in six: cash or set up a side suit first, planned for
    // partner while it runs.
    if (e.trumpFit == 8 && out(t, 1) == kNoCard && cur == t && acting(t, 4) == kTen &&
        acting(t, 6) != kNoCard && acting(t, 7) == kNoCard && x.trumpsToEstablish &&
        lowestCardOverDummyTop(true) && e.opponentsHoldTrumps && !lowestCardReachingWinner(true) &&
        !isRankAccountedForIn(cur, kQueen) && findSuitToCashOrEstablish(true) &&
        leadLowInChosen(decided)) {
        const Suit led = g.chosenSuit;
        g.curSuit = led;
        if (out(led, 4) != kNoCard && s(led, 2) == kNoCard && out(led, 5) == kNoCard &&
            ourSideWinnersAfterPlay() && lengthWithDummy() <= 6 &&
            !opponentShowedOutOfCurrentSuit()) {
            g.planSuit = led;
            g.planSeat = e.partner;
            g.planFlag = 0;
        }
        return;
    }
    // Eight trumps, the seat's five to the ten in the current suit over partner's low ones:
    // lead low in a suit the seat is void in where both hold an honour and length.
    if (e.trumpFit == 8 && p(cur, 1) <= kNine && s(cur, 5) == kTen && s(cur, 6) == kNoCard &&
        out(t, 1) == kNoCard && x.trumpsToEstablish && lowestCardOverDummyTop(true) &&
        !lowestCardReachingWinner(true) && pickSideSuitSeatIsVoidIn() && pickSuitHonourBothLong()) {
        leadLowInChosen(decided);
    }
}

}  // namespace

void runTrumpLeadRules(const DeciderEntry& e, Flag& decided) {
    if (decided) return;
    const Lead x{e, e.trumps, sharedGlobal().establishSuit == e.trumps,
                 e.declarerOnPlay && dummyTrumpCount() < seatTrumpCount()};
    if (stepL(x, decided) || decided) return;
    if (stepP(x, decided) || decided) return;
    stepQ(x, decided);
    // Step r: still undecided, the trump suit is the suit chosen.
    if (!decided) sharedGlobal().chosenSuit = e.trumps;
}

}  // namespace suit_decider
