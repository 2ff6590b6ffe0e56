// The late stage of the play of a planned suit, second half: the master of the suit that won
// the last trick, a ruff for partner, the seat's ace-king and ace-king-queen suits, and the
// hand-over of the trump play to the trump-suit rules or the trump plan.
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/declarer_predicates.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_defence/north_trump_suit_rules.h"
#include "engine/play/north_defence/planned_play_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/finesse_suit.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/planned_suit/planned_suit_predicates.h"
#include "engine/play/planned_suit/planned_suit_stages.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace planned_suit {

namespace {

using card_action::commitSuit;
using card_action::lowestOfChosen;
using card_action::noteChosenSuit;
using card_action::playInCurrent;

constexpr Rank kSix = 5;

// The trump plan with the trumps noted as the memo suit.
void runTrumpPlan(Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.chosenSuitMemo = g.trumpSuit;
    g.playRuleFlagB = 1;
    g.playRuleFlagC = 1;
    planTrumpPlay(decided);
}

// R145 to R153: the suit of the last trick, ruffs and the hand-over to the trump-suit rules.
// R147 and R149 send the cascade straight on to the memo-suit rule R154.
void lastTrickAndRuffRules(const PlanState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit w = st.lastWinner;
    const bool plan = !decided && !st.trumpsLocated && flagB();
    const bool quiet = !opponentsWouldSetWith(1, false);
    // R145. The seat out of trumps with the master of the last trick's suit, the right-hand
    //       opponent void and the contract in danger: cash it, and plan it when partner is short.
    if (plan && w != t && inSuitRange(w) && own(w, 1) != kNoCard && played(w, 5) == kNoCard &&
        holdsMasterInSuit(w) && own(t, 1) == kNoCard && partners(t, 2) != kNoCard &&
        !ourSideWinnersAfterPlay() && !trumpControlTest() && rhoVoidInTrumps() && trumpsAllOut(2) &&
        !quiet) {
        g.playRuleFlagB = 0;
        commitSuit(w, decided);
        if (partners(w, 2) == kNoCard && own(w, 2) != kNoCard) {
            noteChosenSuit(w);
            g.planSuit = w;
            g.planSeat = g.curSeat;
        }
        return;
    }
    // R146. Early in a slam: cash the seat's ace opposite partner's singleton.
    if (plan && st.tricks < 4 && !trumpControlTest() && level() >= '6' && safe() &&
        pickSideSuitSeatIsVoidIn() && lacksMasterOutsideSuit(t, false) && quiet &&
        partnerHasSingletonSideSuit() && own(chosen(), 1) == kAce && own(chosen(), 3) == kNoCard &&
        played(chosen(), 5) == kNoCard && lengthWithDummyOfChosen() <= 5) {
        commitPlayDecision(decided);
        return;
    }
    // R147. Partner's long suit headed by the seat's dealt ace doubleton: note it.
    std::int32_t partnerSuit = kNoSuit;
    if (plan && safe() && fit() >= 8 && !trumpControlTest() && level() <= '5' &&
        partnerLongSuitsPattern(partnerSuit)) {
        g.chosenSuit = partnerSuit;
        if (dealt(partnerSuit, 1) == kAce && dealt(partnerSuit, 3) == kNoCard &&
            played(partnerSuit, 1) == kNoCard &&
            findSuitWithMasterForPlay(partnerSuit) == kNoSuit && lengthWithDummyOfChosen() > 6) {
            g.playRuleFlagB = 0;
            noteChosenSuit(partnerSuit);
            return;
        }
    }
    const bool oneTrumpLeft = level() <= '5' && flagB() && partners(t, 2) == kNoCard &&
                              inSuitRange(w) && partners(w, 1) != kNoCard && trumpsAllOut(1) &&
                              !trumpControlTest();
    // R148. Late with one trump out: low from the seat's length in partner's short suit.
    if (!decided && st.tricks >= 6 && oneTrumpLeft && pickSideSuitSeatIsVoidIn() &&
        !ourSideHoldsTopCards(true) && findSuitPartnerShortOrLow() && own(chosen(), 2) != kNoCard &&
        partners(chosen(), 2) == kNoCard && !opponentShowedOutOf(chosen()) && quiet &&
        lowestOfChosen(decided)) {
        return;
    }
    // R149. Very late with one trump out and the contract in danger: lead the losing suit.
    if (!decided && st.tricks >= 8 && oneTrumpLeft && findSuitWithMasterForPlay(t) == kNoSuit &&
        pickSideSuitSeatIsVoidIn() && !ourSideHoldsTopCards(true)) {
        Suit lose = pickSideSingleton() ? chosen() : choosePlaySuit(false);
        if (inSuitRange(lose) && own(lose, 1) != kNoCard && !holdsMasterInSuit(lose) &&
            partners(lose, 1) == kNoCard && opponentShowedOutOf(lose) && !lhoSuitMarkIn(lose) &&
            !lacksMasterOutsideSuit(0, false) && !quiet &&
            wouldMakeContractWith(trumpHeldCount() + 2)) {
            g.chosenSuit = lose;
            g.chosenCardIndex = 1;
            decided = 1;
            return;
        }
    }
    // R150. Early with nine trumps: low towards partner's jack fourth of the suit where partner
    //       holds a master, noted.
    if (plan && st.tricks <= 4 && advanced() && level() <= '5' && fit() >= 9 && safe() &&
        played(t, 2) == kNoCard && isRankAccountedForIn(t, kJack) && pickSideSuitSeatIsVoidIn() &&
        partners(chosen(), 1) == kNoCard && findSuitWithMasterForPlay(t) == kNoSuit &&
        !lacksMasterOutsideSuit(t, true) && played(chosen(), 1) == kNoCard &&
        partners(chosen(), 2) == kJack && partners(chosen(), 4) != kNoCard &&
        dealt(chosen(), 2) != kNoCard && dealt(chosen(), 1) <= kTen && !trumpControlTest() &&
        !opponentsWouldSetWith(2, false) && lowestOfChosen(decided)) {
        g.playRuleFlagB = 0;
        noteChosenSuit(chosen());
        return;
    }
    // R151. Partner out of trumps with the suit to establish headed by the seat's queen third:
    //       low.
    const Suit e = g.establishSuit;
    std::int32_t a = kNoSuit;
    std::int32_t b = kNoSuit;
    if (plan && advanced() && partners(t, 1) == kNoCard && !trumpControlTest() && quiet && e > 0 &&
        e != t && inSuitRange(e) && played(e, 2) == kNoCard && own(e, 3) == kQueen &&
        trumpsAllOut(trumpHeldCount()) && rhoVoidInTrumps() && opponentsHoldHighTrump() &&
        longSuitsPattern(a, b) && lowestOfChosen(decided)) {
        return;
    }
    // R152. Trick two with K-x-x-x of trumps dealt: low towards partner's king-fifth of the
    //       suit where partner holds a master, noted.
    if (plan && st.tricks == 1 && advanced() && level() <= '5' && fit() == 8 &&
        dealt(t, 4) != kNoCard && dealt(t, 5) == kNoCard && dealt(t, 2) == kKing &&
        dealt(t, 3) <= kJack && partners(t, 4) == kEight && played(t, 1) == kNoCard &&
        countHighTrumpsWithPartner() == 5 && findSuitWithMasterForPlay(t) == kNoSuit &&
        !lacksMasterOutsideSuit(t, true) && played(chosen(), 1) == kNoCard &&
        partners(chosen(), 2) == kKing && partners(chosen(), 5) != kNoCard &&
        partners(chosen(), 3) <= kNine && dealt(chosen(), 2) != kNoCard &&
        dealt(chosen(), 1) <= kTen && lowestOfChosen(decided)) {
        g.playRuleFlagB = 0;
        noteChosenSuit(chosen());
        return;
    }
    // R153. The trump-suit rules, unless a slam's trump control is safe as it stands.
    if (plan && (!trumpControlTest() || (level() >= '6' && quiet))) northTrumpSuitRules(decided);
    return;
}

// R154 to R162: the memo suit of partner's entry, the singleton after a finesse, the trump
// leads and the ruffs for partner. False when the call returns at once.
bool entryAndRuffRules(const PlanState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const bool quiet = !opponentsWouldSetWith(1, false);
    // R154. The memo suit partner holds and the seat is void in, partner's entry standing: low.
    const Suit h = g.playMemoH;
    const bool entryRule = !decided && h > 0 && inSuitRange(h) && partners(h, 1) != kNoCard &&
                           own(h, 1) == kNoCard && playEntryCheck() &&
                           own(chosen(), 1) != kNoCard && own(t, 2) != kNoCard;
    if (entryRule) lowestOfChosen(decided);
    // R155. Trumps located, a void between us and a finesse over partner's honour: cash the
    //       seat's singleton first. It stands in for a card chosen earlier too.
    const Suit s = firstSingletonSuitHeld();
    if (!entryRule && advanced() && st.trumpsLocated && g.trumpContract && actingOrDummyHasVoid() &&
        s > 0 && partners(s, 2) == kNoCard && findFinesseSuit() && current() != t &&
        partners(current(), 1) >= kKing && own(current(), 1) >= kKing) {
        commitSuit(s, decided);
    }
    const bool trumpsOut = !st.trumpsLocated;
    // R156. Both hands with trump honours and the ace out, no seat mark: the chooser's trump.
    if (trumpsOut && !decided && !isRankAccountedFor(kAce) && own(t, 1) >= kQueen &&
        partners(t, 1) >= kQueen && fit() >= 8 &&
        (lastOpponentBidByLho() || partners(t, 3) == kNoCard) && !sidePlannedTrumpSuit() &&
        theirSeatMark() == kUnset && playInCurrent(decided)) {
        g.playMemoJ = t;
    }
    // R157. Early with the ace of trumps and the king and queen out: low in the suit to cash
    //       beside the singleton.
    if (trumpsOut && !decided && st.tricks < 6 && !sidePlannedTrumpSuit() && own(t, 1) == kAce &&
        ((own(t, 2) >= kTen && partners(t, 1) >= kTen) ||
         (own(t, 3) >= kTen && partners(t, 1) != kNoCard)) &&
        !isRankAccountedFor(kKing) && !isRankAccountedFor(kQueen) && fit() >= 9 &&
        pickCashSuitBesideSingleton()) {
        lowestOfChosen(decided);
    }
    // R158. Partner's A-J-10 of trumps: a low trump towards it; another suit's A-J-10 clears
    //       the remembered suit.
    bool aceJackTenTrump = false;
    if (trumpsOut && !decided) {
        if (trumpIsPartnersAceJackTenSuit()) {
            aceJackTenTrump = lowestOfChosen(decided);
        } else if (findPartnerAceJackTenLongSuit() && chosen() != t) {
            g.playMemoI = 0;
        }
    }
    // R159. The contract in danger with a short suit for partner's ruff: the card choice for the
    //       memo suit of top honours. Tried whenever the A-J-10 trump lead was not made.
    if (!aceJackTenTrump && fit() >= 8 && safe() && !quiet && trumpControlTest() &&
        pickSuitForRuffByPartner() && g.chosenSuitMemo > 0 && inSuitRange(g.chosenSuitMemo) &&
        own(g.chosenSuitMemo, 1) != kNoCard && ourSideDealtTopHonours(g.chosenSuitMemo, false) &&
        lengthWithDummyOf(g.chosenSuitMemo) > 6) {
        g.curSuit = g.chosenSuitMemo;
        chooseDeclarerSideCard(decided);
    }
    if (!trumpsOut || decided) return true;
    // R160. Eight trumps and partner's long suit under the seat's king second: the card choice
    //       for it, planned for the seat.
    if (!decided && fit() == 8 && !safe() && countHighTrumpsWithPartner() > 3 &&
        partners(t, 1) != kNoCard && g.chosenSuitMemo == 0 && pickSideSuitSeatIsVoidIn() &&
        pickSuitForRuffByPartner() && findKingSecondSuitFacingLongPartner()) {
        const Suit k = chosen();
        noteChosenSuit(k);
        g.playRuleFlagB = 0;
        chooseDeclarerSideCard(decided);
        g.planSuit = k;
        g.planSeat = g.curSeat;
    }
    // R161. A short suit for partner's ruff: low in it, and nothing more this call.
    if (!decided && (fit() >= 8 || safe()) && partners(t, 1) != kNoCard &&
        pickSuitForRuffByPartner() && lowestOfChosen(decided)) {
        return false;
    }
    // R162. A slam with the ace of trumps gone and partner's queen doubleton: a low trump, and
    //       nothing more this call.
    if (!decided && level() >= '6' && fit() == 9 && played(t, 1) == kAce && played(t, 2) <= kNine &&
        played(t, 6) == kNoCard && partners(t, 1) == kQueen && partners(t, 2) >= kSix &&
        partners(t, 3) == kNoCard && dealt(t, 2) == kTen && dealt(t, 5) == kSix &&
        pickSideSuitSeatIsVoidIn()) {
        g.chosenSuit = t;
        if (lowestOfChosen(decided)) return false;
    }
    return true;
}

// R163: the seat's ace-king-queen suit in C.
void aceKingQueenSuit(const PlanState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit c = chosen();
    const Suit longest = g.countedLongestSuit;
    const bool quiet = !opponentsWouldSetWith(1, false);
    const Rank lowest = own(c, heldCountOfChosenSuit());
    // R163a. Length with partner's support: low while the ace doubleton elsewhere waits.
    if (advanced() && (st.trumpsLocated || trumpsAllOut(1)) && own(c, 5) != kNoCard &&
        own(c, 4) >= kTen && partners(c, 1) >= kTen && partners(c, 2) != kNoCard &&
        partners(t, 1) != kNoCard && aceDoubletonSideSuit() > 0 && lowestOfChosen(decided)) {
        return;
    }
    // R163b. A small slam with two trumps out including a high one: the trump plan.
    if (level() == '6' && fit() >= 9 && trumpsAllOut(2) && opponentsHoldHighTrump() && quiet) {
        runTrumpPlan(decided);
        return;
    }
    // R163c. Dummy's long suit with partner void and the seat's single trump: the trump plan.
    if (!st.declarer && level() < '6' && longest == c && partners(longest, 1) == kNoCard &&
        own(t, 2) == kNoCard && own(t, 1) != kNoCard && fit() == 8 && opponentsHoldHighTrump() &&
        quiet && findSuitWithMasterForPlay(c) == kNoSuit) {
        runTrumpPlan(decided);
        return;
    }
    // R163d. The seat out of trumps with one trump out: low towards partner's top card.
    std::int32_t a = kNoSuit;
    std::int32_t b = kNoSuit;
    if (!st.trumpsLocated && longSuitsPattern(a, b) &&
        (own(a, 2) == kNoCard || own(b, 2) == kNoCard) && own(t, 1) == kNoCard &&
        topTrumpBeatsOpponents(true) && trumpsAllOut(1) && own(c, 4) >= kTen &&
        partners(c, 1) >= kTen && partners(c, 2) != kNoCard && lowest < partners(c, 1) &&
        lowestOfChosen(decided)) {
        return;
    }
    // R163e. The seat's master there and the tops equal with partner's: low towards partner's
    //        top card; otherwise the ace.
    if (!st.trumpsLocated && !trumpControlTest() && !holdsMasterInSuit(t) && holdsMasterInSuit(c) &&
        isEquivalentDown(own(c, 1), partners(c, 1), c) && own(t, 2) == kNoCard &&
        topTrumpBeatsOpponents(true) && trumpsAllOut(1) && lowest < partners(c, 1) &&
        partners(c, 2) != kNoCard && lowestOfChosen(decided)) {
        return;
    }
    commitSuit(c, decided);
}

// The commit of R165f: the ace unless partner lacks the card at the count.
void aceUnlessPartnerShort(Suit q, Flag& decided) {
    if (!partnerLacksCardAtCount()) commitSuit(q, decided);
}

// R164 and R165: the seat's ace-king suits and the split ace-queen-king.
void aceKingSuits(const PlanState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    // R164. Ace-king opposite partner's bare queen with a master elsewhere: low.
    if (pickSuitHeadedByAceKing() && partners(chosen(), 1) == kQueen &&
        partners(chosen(), 2) == kNoCard && findSuitWithMasterForPlay(chosen()) > 0 &&
        lowestOfChosen(decided)) {
        return;
    }
    const auto aceKingSide = [t] { return pickSuitHeadedByAceKing() && chosen() != t; };
    // R165a. A part score with nine trumps: cash the seat's top card of partner's king suit,
    //        noted.
    if (aceKingSide() && level() <= '3' && fit() >= 9 && !safe() && trumpsAllOut(2) &&
        trumpControlTest() && pickSideSuitSeatIsVoidIn() && firstSideSuitBothHoldNoMaster(true) &&
        own(chosen(), 1) <= kJack && own(chosen(), 3) >= kEight && partners(chosen(), 1) == kKing &&
        partners(chosen(), 2) >= kNine && played(chosen(), 1) == kNoCard &&
        lengthWithDummyOfChosen() > 7) {
        commitPlayDecision(decided);
        noteChosenSuit(chosen());
        g.playRuleFlagB = 0;
        return;
    }
    // R165b. The seat's singleton trump and partner's king-jack suit: a low trump.
    if (!st.trumpsLocated && flagB() && own(t, 1) != kNoCard && own(t, 2) == kNoCard &&
        aceKingSide() && partners(chosen(), 3) != kNoCard && findKingJackSuit(false) &&
        own(chosen(), 4) == kTen && partners(chosen(), 3) == kNoCard &&
        !isRankAccountedForInChosen(kAce)) {
        lowestOfChosen(t, decided);
        return;
    }
    // R165e. A part score with seven trumps, trumps still to play: the trump-suit rules.
    if (trumpControlTest() && !opponentShowedOutOf(t) && aceKingSide() && !isGameContract() &&
        !st.trumpsLocated && fit() <= 7 && played(t, 5) == kNoCard) {
        northTrumpSuitRules(decided);
        return;
    }
    // R165c. A slam with the seat out of trumps: cash the master in partner's void suit.
    if (level() >= '6' && aceKingSide() && partners(chosen(), 2) != kNoCard &&
        own(t, 1) == kNoCard && pickSuitPartnerIsVoidIn() && played(chosen(), 5) == kNoCard &&
        !opponentShowedOutOf(chosen()) && holdsMasterInSuit(chosen()) &&
        own(chosen(), 3) != kNoCard && !honoursAllWinChosen()) {
        commitPlayDecision(decided);
        return;
    }
    // R165d. The seat's ace-king: low towards partner's queen, else the ace.
    if (aceKingSide() && (isGameContract() || st.trumpsLocated || fit() >= 8 ||
                          played(t, 5) != kNoCard || opponentShowedOutOfCurrentSuit())) {
        if (partners(chosen(), 1) == kQueen && partners(chosen(), 2) != kNoCard &&
            lowestOfChosen(decided)) {
            return;
        }
        commitPlayDecision(decided);
        return;
    }
    // R165f. Ace-queen opposite the king: the ace, low from length, or the king.
    if (aceQueenOppositeKing()) {
        const Suit q = chosen();
        const Rank top = own(q, 1);
        if (top == kAce) {
            if (own(q, 3) != kNoCard && lowestOfChosen(decided)) return;
            aceUnlessPartnerShort(q, decided);
            return;
        }
        if (top == kKing && own(q, 2) != kNoCard &&
            !(partners(q, 2) == kQueen && partners(q, 3) == kNoCard && own(q, 3) != kNoCard)) {
            commitSuit(q, decided);
        }
        return;
    }
    // R165g. Partner's ace-queen over the king played: low.
    if (partnerAceQueenKingPlayed()) lowestOfChosen(decided);
}

}  // namespace

bool lateStageSecond(const PlanState& st, Flag& decided) {
    lastTrickAndRuffRules(st, decided);
    if (!entryAndRuffRules(st, decided) || decided) return false;
    if (pickSuitHeadedByAceKingQueen()) {
        aceKingQueenSuit(st, decided);
    } else {
        aceKingSuits(st, decided);
    }
    return true;
}

}  // namespace planned_suit
