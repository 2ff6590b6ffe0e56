// The closing rules of the fallback rules' tail: hand over to the declaring side's suit plan
// or cashing rules, plan the ruffs or the last trump draws, cash the last side suit, and a
// last low lead into partner's short suit. From the suit-plan hand-over on, a rule that
// applies ends the rule set whether or not it decided.
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_card/suit_finders.h"
#include "engine/play/declarer_rules/fallback_finders.h"
#include "engine/play/declarer_rules/fallback_rules_state.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/declarer_rules/suit_plan.h"
#include "engine/play/north_defence/fallback_suit_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

namespace fallback_rules {

namespace {

// The side starts ruffing: trumps noted as the chosen and the planned suit.
void noteRuffPlan(const FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    g.suitChoiceFlags[1] = 1;
    g.playRuleFlagB = 1;
    g.playRuleFlagC = 1;
    g.plannedSuitB = f.trumps;
}

// T56, T57: the defence near setting with a short suit of partner's: cash or lead low in the
// three-card suit two of which are out.
void shortSuitNearSetting(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    if (f.decided || !f.trumpsLocated) return;
    if (findSuitPartnerShortOrLow() && oppSet(1) && findThreeCardSuitTwoOut()) {
        const Suit c = g.chosenSuit;
        if (partnerLengthIn(c) >= 3 && findSuitToCashOrEstablish(true) && lowestOfChosen(f)) {
            return;
        }
        const Suit ch = g.chosenSuit;
        if (seatLengthIn(ch) >= 3) {
            commitTop(ch, f.decided);
        } else if (lowestOfChosen(f) && ourSideHoldsTopCards(false) && seatLength() >= 2) {
            noteChosenSuit(ch);
        }
        return;
    }
    // T57: trumps current with the masters ours: play on, the finesse mark cleared.
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (g.curSuit == f.trumps && longSuitsPattern(a, b) && findSuitPartnerShortOrLow() &&
        ourSideHoldsTopCards(false) && findSuitWithMaster(true, false) &&
        card_action::playInCurrent(f.decided)) {
        g.playRuleFlagA = 0;
        return;
    }
    if (findSuitPartnerShortOrLow()) g.playRuleFlagA = 0;
}

// T58 to T65. Answers whether the rule set ends.
bool handOverAndCashRules(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    const Suit t = f.trumps;
    if (f.trumpsLocated) {
        // T58: an honour with the opponents in a suit barely started: the suit plan.
        if (findSuitOpponentsHoldHonour() && !playedAtLeast(g.chosenSuit, 4)) {
            planDeclarerSuitPlay(f.decided);
            return true;
        }
        // T59: a planned suit and the ace-king suit both hold, four gone: its top card.
        if (levelAtMostFive() && planSuitFromFlags(0) && g.curSuit != t &&
            pickSuitBothHoldMaster()) {
            const Suit x = g.chosenSuit;
            if (x != g.curSuit && ourSideDealtTopHonours(x, true) &&
                !ourSideDealtTopHonours(x, false) && workHandLength(x) == 3 &&
                partnerLengthIn(x) >= 3 && playedSlotCount(x) == 4 && playedRank(x, 2) >= kJack &&
                !opponentShowedOutOf(x)) {
                commitTop(x, f.decided);
                g.chosenSuitMemo = x;
                return true;
            }
        }
        // T60: a planned side suit: the cashing rules.
        if (planSuitFromFlags(0) && g.curSuit != t) {
            chooseCashingPlay(f.decided);
            return true;
        }
        // T61: partner void where the seat is too: plan another side suit and let the card
        //      choice play it.
        const Suit pv = partnerFirstVoidSuit();
        if (seatHolds(t) && partnerHolds(g.curSuit) && inSuitRange(pv) && !seatHolds(pv) &&
            pickThreeCardSuitsTopsOut() && pickOtherSideSuitHeld(true)) {
            const Suit gs = g.chosenSuit;
            noteChosenSuit(gs);
            g.planSuit = gs;
            g.playMemoH = gs;
            chooseDeclarerSideCard(f.decided);
            return true;
        }
        // T62: declarer's master doubleton of the last side suit: cash it, ruffs planned.
        if (f.declarer && !partnerHolds(t) && onlyOneSideSuitLeft(false)) {
            const Suit o = g.chosenSuit;
            if (partnerLengthIn(o) <= 1 && seatLengthIn(o) == 2 && !honoursAllWinChosen() &&
                holdsMasterInSuit(o)) {
                commitTop(o, f.decided);
                noteRuffPlan(f);
                return true;
            }
        }
    }
    // T63: the B-note's master cashed, partner's long suit next: its top card, then ruffs.
    const Suit b = g.planMemoB.suit;
    if (f.tricks >= 6 && isSideSuit(f, b) && seatLengthIn(t) >= 2 &&
        g.planMemoB.seat == g.curSeat && g.planMemoB.flag != 0 && holdsMasterInSuit(b) &&
        !lhoVoidInTrumps() && findSuitWithMasterForPlay(b) <= 0 && declarerCanRuffSafely()) {
        std::int32_t u = 0;
        // The seat must hold the card it cashes.
        if (partnerLongSuitsPattern(u) && onlySideSuitWithTrumps() && g.chosenSuit == u &&
            seatHolds(u) && partnerLengthIn(u) <= 2 && !oppSet(1)) {
            commitTop(u, f.decided);
            g.chosenSuitMemo = t;
            noteRuffPlan(f);
            clearPlanMemoB();
            return true;
        }
    }
    // T64: the master of the last side suit over partner's short holding: cash it.
    if (f.trumpsLocated && onlyOneSideSuitLeft(false)) {
        const Suit o = g.chosenSuit;
        if (holdsMasterInSuit(o) && partnerLengthIn(o) <= 1) {
            commitTop(o, f.decided);
            return true;
        }
    }
    // T65: below game with three high trumps and none played: a trump.
    if (!f.trumpsLocated && !isGameContract() && countHighTrumpsWithPartner() >= 3 &&
        !playedAtLeast(t, 1) && seatHolds(t)) {
        g.chosenSuit = t;
        if (!(partners(t, 1) >= kJack && ownLowestTrump(f) <= kNine && !cardAfterCountIsLast() &&
              playLowest(t, f.decided))) {
            commitTop(t, f.decided);
        }
        return true;
    }
    return false;
}

// T66 to T70. Answers whether the rule set ends.
bool lateMasterRules(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    const Suit t = f.trumps;
    if (!f.trumpsLocated) return false;
    // T66: no trumps left, partner in both long suits: the king second.
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (f.tricks > 7 && !seatHolds(t) && !partnerHolds(t) && longSuitsPattern(a, b) &&
        partnerHolds(a) && partnerHolds(b)) {
        if (own(b, 2) == kKing) {
            commitTop(b, f.decided);
            return true;
        }
        if (own(a, 2) == kKing) {
            commitTop(a, f.decided);
            return true;
        }
    }
    // T67: the top trumps ours without a trump suit to run: low towards partner's.
    if (findSuitWithMasterForPlay(t) <= 0 && ourSideHoldsTopTrumps() && seatHolds(t) &&
        ownLowestTrump(f) < partners(t, 1) && !lacksMasterOutsideSuit(t, false)) {
        playLowest(t, f.decided);
        return true;
    }
    // T68: ace-king over the jack in a fit of six: low from the dealt three, planned for
    // partner.
    if (levelAtMostFive() && pickSuitLowToPartner(true) && findFitSuitToContinue()) {
        const Suit fs = g.chosenSuit;
        if (own(fs, 1) > kQueen && partners(fs, 1) > kQueen && own(fs, 2) == kJack &&
            !located(fs, kQueen) && lengthWithDummyOf(fs) == 6 && workHandLength(fs) == 3 &&
            playLowest(fs, f.decided)) {
            notePlan(fs, f.partner, 1);
            return true;
        }
    }
    // T69: the ace-queen over partner's low cards beside a void: its top card, planned for
    // partner.
    if (partnerHolds(t) && pickSideSuitSeatIsVoidIn() && !partnerHolds(g.chosenSuit) &&
        findAceQueenSuitOverLowPartner()) {
        const Suit s = g.chosenSuit;
        commitTop(s, f.decided);
        notePlan(s, f.partner, 1);
        return true;
    }
    // T70: the trumps run: the top of the last side suit.
    if (findSuitWithMasterForPlay(t) > 0 && onlyOneSideSuitLeft(false)) {
        commitTop(g.chosenSuit, f.decided);
        return true;
    }
    return false;
}

// T71 to T76: the ruffing plans, the last trump draws and the last low lead.
void ruffPlanRules(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    const Suit t = f.trumps;
    // T71: a ten-card fit with the ruffing plan: the lowest trump.
    std::int32_t u = 0;
    if (onlyOneSideSuitLeft(false)) {
        const Suit o = g.chosenSuit;
        const int lowest = seatTrumpCount(f);
        // The lowest trump is taken only from a seat that still holds one.
        if (partnerLongSuitsPattern(u) && u == o && levelAtMostFive() && g.trumpFitLength == 10 &&
            !g.trumpSafetyFlag && declarerCanRuffSafely() && g.playRuleFlagC &&
            g.chosenSuitMemo == t && g.plannedSuitB == t && lowest >= 1 &&
            own(t, lowest) != kNoCard) {
            g.chosenSuit = t;
            g.chosenCardIndex = lowest;
            f.decided = 1;
            return;
        }
    }
    if (!f.trumpsLocated) {
        // T76: an eight-card fit with four trumps gone: low in the singleton partner can ruff.
        if (!levelAtMostFive() || g.trumpFitLength != 8 || !playedAtLeast(t, 4) ||
            g.trumpSafetyFlag || oppSet(1) || !pickSideSingleton()) {
            return;
        }
        const Suit s = g.chosenSuit;
        if (!holdsMasterInSuit(s) && partnerHolds(t) && !partnerHolds(s) &&
            partners(t, partnerLengthIn(t)) <= kNine && !opponentShowedOutOf(s) &&
            lengthWithDummyOf(s) <= 5) {
            playLowest(s, f.decided);
        }
        return;
    }
    const bool bothTrumps = seatHolds(t) && partnerHolds(t);
    // T72: a long fit beside a void: the top of a six-card fit suit without a four-card hand.
    if (levelAtMostFive() && findSuitWithoutAceKingFewPlayed() && pickSideSuitSeatIsVoidIn() &&
        !partnerHolds(g.chosenSuit) && g.trumpFitLength > 8 && bothTrumps &&
        findFitSuitToContinue()) {
        const Suit fs = g.chosenSuit;
        if (lengthWithDummyOf(fs) == 6 && seatLengthIn(fs) != 4 && partnerLengthIn(fs) != 4) {
            commitTop(fs, f.decided);
            noteChosenSuit(fs);
            g.planSuit = fs;
            return;
        }
    }
    // T73: trick eight with the planned void: low in the ace-king-queen suit that runs.
    if (f.tricks == 7 && levelAtMostFive() && g.trumpFitLength > 8 && bothTrumps &&
        g.trumpSafetyFlag && pickSideSuitSeatIsVoidIn() && !partnerHolds(g.chosenSuit)) {
        const Suit v = g.chosenSuit;
        const Suit m = findSuitWithMasterForPlay(t);
        // The lowest card is taken only from a suit the seat still holds.
        if (inSuitRange(m) && seatHolds(m) && ourSideDealtTopHonours(m, false) &&
            playedRank(m, 2) <= kNine && g.planSideSuit == v &&
            !countOrPickVoidSideSuits(false, false)) {
            g.chosenSuit = m;
            noteChosenSuit(m);
            g.planSuit = m;
            g.chosenCardIndex = seatLengthIn(m);
            g.playRuleFlagG() = 1;
            f.decided = 1;
            return;
        }
    }
    // T74: the last side suit with partner short and the defence near setting: start ruffing.
    if (onlyOneSideSuitLeft(false) && findSuitPartnerShortOrLow() &&
        partnerLengthIn(g.chosenSuit) <= 1 && oppSet(1)) {
        notePlan(t, g.curSeat, 0);
        g.chosenSuit = t;
        g.chosenCardIndex = 1;
        g.playRuleFlagC = 1;
        noteChosenSuit(t);
        g.plannedSuitB = t;
        f.decided = 1;
        return;
    }
    // T75: a slam with the seat out of trumps: low in partner's short suit beside a master.
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (smallSlam() && theirSeatMark() == rhoSeatLetter() && findSuitPartnerShortOrLow() &&
        partnerLengthIn(g.chosenSuit) <= 1 && partnerHolds(t) && !seatHolds(t) && !oppSet(1)) {
        const Suit s = g.chosenSuit;
        if (longSuitsPattern(a, b) && (holdsMasterInSuit(a) || holdsMasterInSuit(b))) {
            g.chosenSuit = s;
            lowestOfChosen(f);
        }
    }
}

}  // namespace

void runClosingRules(FallbackRules& f) {
    if (f.decided) return;
    shortSuitNearSetting(f);
    if (f.decided) return;
    if (handOverAndCashRules(f)) return;
    if (lateMasterRules(f)) return;
    ruffPlanRules(f);
}

}  // namespace fallback_rules
