#include "engine/play/declarer_modules/second_module.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/driver_suit_tests.h"
#include "engine/play/declarer_modules/module_terms.h"
#include "engine/play/declarer_modules/second_module_closing.h"
#include "engine/play/declarer_modules/second_module_late_plans.h"
#include "engine/play/declarer_modules/second_module_long_trumps.h"
#include "engine/play/declarer_modules/second_module_plan_rules.h"
#include "engine/play/declarer_modules/second_module_tests.h"
#include "engine/play/declarer_rules/declarer_plan_finders.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_planners.h"
#include "engine/play/north_play/early_rule_tests.h"
#include "engine/play/north_play/suit_to_cash.h"
#include "engine/play/opening_lead/partners_suit_lead.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_modules;

namespace {

// The values read once on entry.
struct SecondEntry {
    ModuleEntry base;
    bool declarer = false;   // the seat is declarer
    Suit longest = kNoSuit;  // dummy's longest suit at the start of play (D)
    int fit = 0;             // the side's trumps as dealt (F)
    Suit plannerSuit = 0;    // the planner's side suit (R)
    bool slam = false;
};

// How a group ended: on to the next group, or out of the module at once.
enum class GroupEnd { next, leaveModule };

// The W cash test: the seat is short in the last trick's suit with a winner there, most of it
// still out and nobody showing out.
bool winnerSuitCashes(Suit w) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(w)) return false;
    CurSuitGuard keep;
    g.curSuit = w;
    return seatLengthIn(w) <= 1 && (holdsMasterInSuit(w) || topTricksInSuit(false)) &&
           playedRank(w, 7) == kNoCard && !opponentShowedOutOfCurrentSuit();
}

// Rule 1.3, item 3: a game on a seven-card fit with nine trumps gone and the opponents' suit
// between the hands: the declaring-side card choice decides.
bool handOverAgainstTheirSuit(const SecondEntry& e) {
    const AGlobal& g = sharedGlobal();
    const Suit t = e.base.trumps;
    const Suit m = g.chosenSuitMemo;
    if (g.playMemoF != 0 || g.playRuleFlagB || !inSuitRange(m) || m == t || e.fit != 7 ||
        g.planSuit != m || e.base.winnerSuit != t || e.slam || !isGameContract() ||
        !g.trumpSafetyFlag || !playedExactly(t, 9) || opponentShowedOutOf(t) || e.base.tricks > 4 ||
        !seatHoldsTrump() || trumpControlTest()) {
        return false;
    }
    const char theirs = theirHighestSuitBid();
    if (theirs == 'b') return false;
    const Suit r = strainIndex(theirs);
    return inSuitRange(r) && r == e.plannerSuit && playedRank(r, 8) == kNoCard &&
           seatLengthIn(r) == 0 && partnerLengthIn(r) == 0;
}

// Rule 1.3, item 5: a small slam with dummy short in trumps: low in dummy's long suit under
// the king, partner void there.
bool lowInLongSuitAtSmallSlam(const SecondEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.base.trumps;
    const Suit d = e.longest;
    if (!g.levelAdvanced || g.callLevel != '6' || workHandLength(t) > 2 ||
        workHandRank(t, 1) < kQueen || !g.trumpSafetyFlag || e.declarer ||
        !isRankAccountedForIn(t, kJack) || e.fit != 7 || !inSuitRange(d) || d == t ||
        partnerLengthIn(d) != 0 || playedRank(d, 5) != kNoCard || playedRank(d, 1) < kJack ||
        seatRankIn(d, 2) != kKing || countPartnershipNinesOrBetter(d) != 3 ||
        (inSuitRange(g.ledCardSuit) && seatLengthIn(g.ledCardSuit) != 0) ||
        findSuitWithMasterForPlay(d) == kNoSuit) {
        return false;
    }
    g.chosenSuit = d;
    g.chosenCardIndex = seatLengthIn(d);
    decided = 1;
    return true;
}

// Rule 1.3: from the fourth trick to the sixth, the planned suit of the last trick on a
// seven-card fit.
void trumpControlPlannedSuit(const SecondEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.base.trumps;
    const Suit w = e.base.winnerSuit;
    const int n = e.base.tricks;
    if (!g.levelAdvanced || n < 3 || n > 5 || e.base.trumpsAccounted || e.fit > 7 ||
        e.plannerSuit == 0) {
        return;
    }
    g.curSuit = w;
    if (!sidePlannedCurrentSuit()) return;
    const bool cashes = winnerSuitCashes(w);
    const bool fresh = g.playMemoF == 0;
    // 1. The last trick's suit cashes: its top card.
    if (fresh && cashes && playTop(w, decided)) return;
    // 2. Trumps with partner's top trump over theirs and partner's queen doubleton beside the
    //    dealt ace suit: the chooser's trump.
    if (fresh && w == t && topTrumpBeatsOpponents(true) && partnerQueenDoubletonWorkAceLong() &&
        playByChooser(t, decided)) {
        return;
    }
    // 3. A game on a seven-card fit against the opponents' suit: hand over.
    if (handOverAgainstTheirSuit(e)) {
        chooseDeclarerSideCard(decided);
        return;
    }
    // 4. Declarer void where partner is void too, and a singleton under partner's ace in
    //    dummy's long suit: the singleton.
    if (fresh && e.declarer && g.trumpSafetyFlag && pickSideSuitSeatIsVoidIn() &&
        partnerLengthIn(g.chosenSuit) == 0 && pickSideSingleton()) {
        const Suit c = g.chosenSuit;
        if (c != t && partnerRankIn(c, 1) == kAce && c == e.longest && playTop(c, decided)) return;
    }
    // 5. A small slam: low in dummy's long suit.
    if (lowInLongSuitAtSmallSlam(e, decided)) return;
    // 6. With a noted establishment suit: cash the last trick's suit, or leave the group.
    if (!fresh) {
        if (cashes) playTop(w, decided);
        return;
    }
    // 7. Otherwise the trumps are remembered and the declaring-side card choice decides.
    g.chosenSuitMemo = t;
    chooseDeclarerSideCard(decided);
}

// Group 1: trump control at the Advanced level.
void trumpControlRules(const SecondEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided || !g.levelAdvanced) return;
    const bool control = sidePlannedTrumpSuit() && trumpControlTest() && trumpsAllOut(1) &&
                         opponentsWouldSetWith(2, false) && firstSuitBothHold(true) != kNoSuit;
    // 1. Declarer with partner out of trumps: unblock the long suit.
    if (e.declarer && !partnerHoldsTrump() && control && planLongSuitOppositeShortHonours() &&
        playTop(g.chosenSuit, decided)) {
        return;
    }
    // 2. A safe singleton before the cash, unless the seat leads its own plan suit.
    const bool ownPlan =
        g.planSeat == g.curSeat && inSuitRange(g.planSuit) && seatLengthIn(g.planSuit) > 0;
    if (control && !ownPlan && singletonThenCashTest() && playLowest(g.chosenSuit, decided)) {
        return;
    }
    // 3. The planned suit of the last trick.
    if (!decided) trumpControlPlannedSuit(e, decided);
}

// Rule 2.3: a slam end-play with a suit to cash. Answers leaveModule for rule 2.3.1.
GroupEnd slamEndplayRules(const SecondEntry& e, Flag& decided, bool& atStepFive) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.base.trumps;
    atStepFive = false;
    if (!e.slam || e.base.tricks > 4 || g.playRuleFlagC || !partnerHoldsTrump() ||
        !findSuitForEndplay() || !findSuitToCash() || sideFlagInChosenSuit()) {
        return GroupEnd::next;
    }
    const Suit x = g.chosenSuit;
    atStepFive = true;
    // 1. The trump pattern of a slam asks for nothing from this module.
    if (slamTrumpPatternTest(1)) return GroupEnd::leaveModule;
    // 2. Void in the cash suit with a long side suit under the king: a trump by the chooser,
    //    the cash suit remembered.
    if (seatLengthIn(x) == 0 && !e.base.trumpsAccounted && partnerRankIn(x, 3) >= kTen &&
        playedRank(x, 4) != kNoCard && sideLengthInSuit(x) >= 3 && partnerRankIn(t, 3) == kQueen &&
        seatRankIn(t, 3) >= kEight && onlySideSuitWithTrumps()) {
        const Suit y = g.chosenSuit;
        if (!isRankAccountedForIn(y, kQueen) && seatRankIn(y, 2) == kKing &&
            partnerRankIn(y, 1) <= kEight && workHandLength(y) >= 5 && untouched(y) &&
            sideLengthInSuit(y) >= 8) {
            g.curSuit = t;
            if (chooseLowestOrTopInSuit() != 0) decided = 1;
            g.chosenSuitMemo = x;
            g.suitChoiceFlags[1] = 1;
            return GroupEnd::next;
        }
    }
    // 3. A small slam with the seat's last side suit nearly run: low in it, planned.
    if (g.callLevel == '6' && partnerRankIn(t, 2) >= kJack && g.trumpSafetyFlag &&
        onlyOneSideSuitLeft(false)) {
        const Suit c = g.chosenSuit;
        if (ourSideDealtTopHonours(c, true) && !ourSideDealtTopHonours(c, false) &&
            partnerLengthIn(c) <= 1 && playedRank(c, 4) != kNoCard && playedRank(c, 1) >= kKing &&
            seatRankIn(c, 1) >= kKing && lengthWithDummyOfChosen() == 8 && playLowest(c, decided)) {
            g.chosenSuitMemo = c;
            g.planSuit = c;
            g.planSeat = g.curSeat;
            g.suitChoiceFlags[1] = 1;
            g.planFlag = 1;
            return GroupEnd::next;
        }
    }
    // 4. Trumps drawn, a short suit to establish and one to cash: the lowest trump.
    if (e.base.trumpsAccounted && e.declarer && findSuitToEstablish() &&
        seatLengthIn(g.chosenSuit) <= 2 && findSuitToCash() && playLowestTrump(t, decided)) {
        return GroupEnd::next;
    }
    g.chosenSuit = x;
    return GroupEnd::next;
}

// Rule 2.6.5.2.3: plans of the first trick at a slam.
bool firstTrickSlamPlans(const SecondEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.base.trumps;
    // 1. Six trumps and a side singleton of partner's opposite the seat's master fourth.
    if (untouched(t) && !pickSuitRuffByPartner() && g.chosenSuitMemo == 0 && findSuitToCash() &&
        g.callLevel == '6' && e.fit == 8 && workHandLength(t) == 6 &&
        partnerRankIn(t, 2) >= kSeven && ourSideDealtTopHonours(t, true) && !g.trumpSafetyFlag &&
        partnerRankIn(t, 1) >= kKing && seatRankIn(t, 5) >= kSeven && opponentsHoldHighTrump() &&
        partnerHasSingletonSideSuit() && g.chosenSuit == g.curSuit &&
        workHandLength(g.curSuit) == 4 && holdsMasterInSuit(g.curSuit) && findSideAceDoubleton() &&
        resumeFromLeader(true)) {
        g.playRuleFlagB = 0;
        g.chosenSuitMemo = g.curSuit;
        g.suitChoiceFlags[1] = 1;
        decided = 1;
        return true;
    }
    // 2. Equal trumps on an eight-card fit, the left-hand opponent void: low in the cursor suit
    //    for partner's ruff, the ruff plan noted.
    if (pickSuitRuffByPartner() || !findSuitToCash() || seatLengthIn(g.chosenSuit) == 0) {
        return false;
    }
    const Suit cur = g.curSuit;
    const Suit r = e.plannerSuit;
    // The seat's trumps are read before partner's are counted: that count recounts the acting
    // hand, which with dummy on play would change the seat's count.
    const std::int32_t held = trumpHeldCount();
    if (g.trumpSafetyFlag && e.fit == 8 && held == partnerTrumpCount() &&
        !e.base.trumpsAccounted && e.slam && playedRank(t, 7) != kNoCard && lhoVoidInTrumps() &&
        g.chosenSuitMemo == 0 && inSuitRange(cur) && cur != t && partnerLengthIn(cur) == 0 &&
        partnerRankIn(t, 1) >= kQueen && workHandRank(t, 3) == kJack && inSuitRange(r) &&
        seatLengthIn(r) > 0 && partnerLengthIn(r) > 0 && !holdsMasterInSuit(r) &&
        !partnerHoldsMasterIn(r) && seatLengthIn(cur) > 0) {
        g.chosenSuit = cur;
        g.chosenCardIndex = seatLengthIn(cur);
        decided = 1;
        g.planMemoC[1] = partnerOf(g.curSeat);
        g.planMemoC[2] = t;
        g.declarerPlayNoteFlag = 1;
        return true;
    }
    return false;
}

// Rule 2.6.5.2.4: a suit to cash at a slam.
void slamCashRules(const SecondEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.base.trumps;
    if (pickSuitRuffByPartner() || !findSuitToCash() || seatLengthIn(g.chosenSuit) == 0) return;
    const Suit c = g.chosenSuit;
    // 1. A small slam with the seat's own plan in another suit: wait.
    if (g.callLevel == '6' && playedRank(t, 2) == kNoCard && g.trumpSafetyFlag &&
        inSuitRange(g.chosenSuitMemo) && g.suitChoiceFlags[1] && g.planSeat == g.curSeat &&
        c != g.planSuit) {
        return;
    }
    // 2. A grand slam with the bare queen under partner's ace: partner's singleton suit with
    //    the seat's king second.
    if (e.base.tricks <= 2 && g.callLevel == '7' && seatLengthIn(c) == 1 &&
        seatRankIn(c, 1) == kQueen && seatLengthIn(e.base.winnerSuit) == 0 && untouched(c) &&
        e.base.winnerSuit != t && g.trumpSafetyFlag && e.fit >= 9 && partnerRankIn(c, 1) == kAce &&
        !isRankAccountedForIn(c, kKing) && partnerHasSingletonSideSuit()) {
        const Suit c2 = g.chosenSuit;
        if (seatRankIn(c2, 2) == kKing && seatRankIn(c2, 3) <= kTen &&
            partnerRankIn(c2, 1) <= kTen && partnerRankIn(t, 2) >= kJack && playTop(c2, decided)) {
            g.playRuleFlagB = 0;
            g.chosenSuitMemo = c2;
            g.suitChoiceFlags[1] = 1;
            return;
        }
    }
    // 3. A small slam against the left-hand opponent's suit: the top trump over the king-jack.
    if (g.callLevel == '6' && theirSeatMark() == lhoSeatLetter() && theirSavedCallA(3) == ' ' &&
        findSuitToCash() && trumpsAllOut(1) && topTrumpBeatsOpponents(false) &&
        partnerHasSingletonSideSuit()) {
        const Suit c3 = g.chosenSuit;
        const std::int32_t theirs = theirLastBidStrainIndex();
        if (c3 == theirs) {
            if (seatRankIn(c3, 1) == kKing && seatRankIn(c3, 2) == kJack &&
                playedRank(c3, 1) <= kTen) {
                playTop(t, decided);
            }
            return;
        }
    }
    // 4. The suit to cash: its top card.
    if (findSuitToCash()) playTop(g.chosenSuit, decided);
}

// Rule 2.6.5: the slam plans after the end-play and cash rules.
void slamPlanRules(const SecondEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.base.trumps;
    const Suit d = e.longest;
    // 1. A small slam with dummy's A-K-Q suit dealt three to the seat: cash it once five trumps
    //    are gone, else draw another trump.
    if (g.callLevel == '6' && !g.playRuleFlagE && !e.base.trumpsAccounted &&
        seatLengthIn(g.curSuit) > 0 && e.fit >= 9 && e.declarer && inSuitRange(d) && d != t &&
        ourSideDealtTopHonours(d, false) && untouched(d) && workHandLength(d) == 3 &&
        workHandRank(d, 2) >= kQueen && workHandRank(d, 3) <= kNine &&
        partnerRankIn(d, 1) >= kQueen && ourSideHoldsTopCards(false) &&
        isEquivalentUp(partnerRankIn(t, 1), seatRankIn(t, 1)) && !ourSideWinnersAfterPlay() &&
        ourSideHonoursAllWin() && findSuitToCash()) {
        const Suit c = g.chosenSuit;
        if (playedRank(t, 5) != kNoCard) {
            g.planSeat = g.curSeat;
            g.planSuit = c;
            g.chosenSuitMemo = c;
            g.planFlag = 0;
            g.playRuleFlagB = 0;
            g.suitChoiceFlags[1] = 1;
            playTop(c, decided);
        } else {
            playTop(t, decided);
        }
        return;
    }
    // 2. With trumps drawn, a short trump hand or partner's trumps not all winners.
    if (!e.base.trumpsAccounted && seatLengthIn(t) > 1 && partnerMasterTrumpAndHonoursWin()) {
        return;
    }
    //    1. A small slam, no trump played: the dealt A-K suit opposite a doubleton.
    if (g.levelAdvanced && g.callLevel == '6' && untouched(t) && g.trumpSafetyFlag &&
        seatRankIn(t, 3) <= kTen && partnerLengthIn(t) == 2 && partnerRankIn(t, 2) <= kTen &&
        partnerRankIn(t, 1) >= kQueen && countHighTrumpsWithPartner() == 4 &&
        findDealtAceKingSuitOppositeDoubleton()) {
        const Suit c = g.chosenSuit;
        g.curSuit = c;
        if (playTop(c, decided)) planSuitForSeat(c);
        return;
    }
    //    2. A grand slam: the seat's dealt long suit under the king.
    if (g.levelAdvanced && g.callLevel == '7' && g.trumpSafetyFlag && !pickSuitRuffByPartner() &&
        findSuitToCash() && seatLengthIn(g.chosenSuit) > 0) {
        const Suit l = longestSuit();
        if (inSuitRange(l) && longestSuitLength() > 5 && l != t && seatRankIn(l, 2) == kKing &&
            partnerLengthIn(l) <= 1 && partnerRankIn(l, 1) != kQueen && playTop(l, decided)) {
            planSuitForSeat(l);
            return;
        }
    }
    //    3. The first trick.
    if (e.base.tricks == 1 && firstTrickSlamPlans(e, decided)) return;
    //    4. A suit to cash.
    slamCashRules(e, decided);
}

// Group 2: slam rules with the acting seat as declarer.
GroupEnd declarerSlamRules(const SecondEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.base.trumps;
    const bool actingDeclarer = g.dummyLetter == partnerLetter();
    // 1. A slam end-play with suits to cash and establish: the cash suit, planned.
    if (actingDeclarer && !decided && e.slam && e.base.tricks <= 4 && !g.playRuleFlagC &&
        partnerHoldsTrump() && findSuitForEndplay() && g.chosenSuit == t && findSuitToCash() &&
        findSuitToEstablish() && findSuitAfterTrumpHonourTrick() &&
        playTop(g.chosenSuit, decided)) {
        planSuitForSeat(g.chosenSuit);
        return GroupEnd::next;
    }
    // 2. Only declarer's own lead, still open, goes on.
    if (!actingDeclarer || decided) return GroupEnd::next;
    // 3. The end-play rules with a suit to cash.
    bool atStepFive = false;
    if (slamEndplayRules(e, decided, atStepFive) == GroupEnd::leaveModule) {
        return GroupEnd::leaveModule;
    }
    if (!atStepFive) return GroupEnd::next;
    // 4. The rest runs only while the card is open.
    if (decided) return GroupEnd::next;
    // 5. Early, void in C with a long strong fit: trumps remembered, the card choice decides.
    const Suit c = g.chosenSuit;
    if (e.base.tricks <= 3 && inSuitRange(c) && c != t && seatLengthIn(c) == 0 &&
        playedRank(c, 1) <= kJack && g.trumpSafetyFlag && e.fit >= 9 && seatLengthIn(t) >= 3 &&
        partnerRankIn(t, 1) >= kQueen && !opponentsWouldSetWith(1, false)) {
        g.chosenSuitMemo = t;
        g.playRuleFlagB = 1;
        g.playRuleFlagC = 1;
        g.suitChoiceFlags[1] = 1;
        chooseDeclarerSideCard(decided);
        return GroupEnd::next;
    }
    // 6.1-6.2. Void in C: the end-play suit, partner's top card or the seat's lowest. A suit
    //          the seat does not hold is not played from its hand.
    if (inSuitRange(c) && seatLengthIn(c) == 0 && findSuitForEndplay()) {
        const Suit endplay = g.chosenSuit;
        if (partnerLengthIn(endplay) > 0 && playTop(endplay, decided)) return GroupEnd::next;
        if (partnerLengthIn(endplay) == 0 && playLowest(endplay, decided)) return GroupEnd::next;
    }
    // 6.3. Partner's remembered suit, the seat void: a trump by the chooser, the plan noted.
    const Suit m = g.chosenSuitMemo;
    if (!e.base.trumpsAccounted && g.trumpSafetyFlag && g.playMemoSuitC > 0 &&
        g.suitChoiceFlags[1] && inSuitRange(m) && partnerLengthIn(m) > 0 && seatLengthIn(m) == 0 &&
        seatHoldsTrump()) {
        g.curSuit = t;
        if (chooseLowestOrTopInSuit() != 0) {
            g.planSeat = g.curSeat;
            g.planSuit = m;
            decided = 1;
        }
        return GroupEnd::next;
    }
    // 6.4. A claim by count with an untouched suit where the opponents hold an honour.
    if (claimableByCount() && findSuitOpponentsHoldHonour()) {
        const Suit h = g.chosenSuit;
        const bool topped =
            seatRankIn(h, 1) == kAce || (seatRankIn(h, 1) >= kKing && partnerRankIn(h, 1) >= kKing);
        if (untouched(h) && topped && playTop(h, decided)) {
            if (partnerLengthIn(h) >= 2 && partnerRankIn(h, 2) <= kTen) {
                g.planSeat = partnerOf(g.curSeat);
                g.planSuit = h;
            }
            return GroupEnd::next;
        }
    }
    // 6.5. The slam plans.
    slamPlanRules(e, decided);
    return GroupEnd::next;
}

}  // namespace

Flag declarerSecondModule(Flag& decided) {
    AGlobal& g = sharedGlobal();
    SecondEntry e;
    e.base = readModuleEntry();
    CallChars ourBid{};
    ourLastBid(ourBid);
    if (decided || !inSuitRange(e.base.trumps) || !inSeatRange(e.base.partner)) return decided;
    e.declarer = isCurrentSeatDeclarer();
    e.longest = g.countedLongestSuit;
    e.fit = g.trumpFitLength;
    e.plannerSuit = g.planSideSuit;
    e.slam = g.callLevel > '5';

    // Group 1: trump control at the Advanced level.
    trumpControlRules(e, decided);
    // Group 2: declarer's slam rules, above the Basic level.
    if (!g.levelBasic && declarerSlamRules(e, decided) == GroupEnd::leaveModule) return decided;
    // Group 3: a long trump fit early in the play, then its plan rules and late plan rules.
    switch (secondModuleLongTrumpRules(decided)) {
        case LongTrumpEnd::planRules:
            // A plan rule that ends the group goes on to group 4; a card fixed by any other
            // goes on to the late plan rules, which may still replace it.
            if (secondModulePlanRules(decided) == PlanRulesEnd::latePlanRules) {
                secondModuleLatePlanRules(decided);
            }
            break;
        case LongTrumpEnd::latePlanRules:
            secondModuleLatePlanRules(decided);
            break;
        case LongTrumpEnd::groupEnds:
            break;
    }
    // Groups 4 and 5 and the closing note.
    secondModuleClosingRules(e.declarer, decided);
    return decided;
}
