#include "engine/play/declarer_rules/late_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/fallback_module.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/declarer_rules/declarer_plan_finders.h"
#include "engine/play/declarer_rules/main_rules.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/east_west/ace_king_queen.h"
#include "engine/play/east_west/suit_memos.h"
#include "engine/play/leading/honour_suit_rule.h"
#include "engine/play/north_defence/fallback_suit_tests.h"
#include "engine/play/north_defence/planned_play_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/finesse_suit.h"
#include "engine/play/north_play/small_declarer_steps.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cash_or_lead.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_continuation.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_reads;

namespace {

using declarer_reads::levelAtMostFive;

// The values the rules read, fixed on entry.
struct LateState {
    Suit lastTrickSuit = kNoSuit;  // S0, the suit of the card that won the last trick
    Suit longSuit = kNoSuit;       // J, the long suit to establish
    Suit trumps = kNoSuit;
    Seat seat = kNoSeat;
    Seat partner = kNoSeat;
    bool declarer = false;         // D
    bool trumpsLocated = false;    // acc: every trump is played or ours
    bool trumpMajority = false;    // M: our trumps outnumber theirs
    int tricks = 0;
};

// Where the rules go on after a block.
enum class Next { BlockB, BlockC, BlockD, Done };

bool holdsAceKingQueen() {
    Flag holds = 0;
    return ourSideHoldsAceKingQueen(false, holds);
}
bool seatHoldsTrump(const LateState& st) {
    return seatLengthIn(st.trumps) > 0;
}
bool currentIsTrumps(const LateState& st) {
    return sharedGlobal().curSuit == st.trumps;
}
// The side's evaluated suit becomes the current suit.
void toEvaluatedSuit() {
    sharedGlobal().curSuit = handPlayEvaluation(false);
}

// Block A: the first tests. Rules 1 to 5.
void firstTests(const LateState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    // 1. Trumps won the last trick and it is time to draw them, with a suit to cash: play to
    //    partner's suit. The suit found may be one whose every card left is partner's, the
    //    seat void in it: nothing to lead there, so the rule does not apply and leaves the
    //    suit chosen before it.
    if (st.lastTrickSuit == t && isTimeToDrawTrumps()) {
        const Suit kept = g.chosenSuit;
        if (findSuitToCashOrEstablish(false)) {
            if (seatLengthIn(g.chosenSuit) > 0) {
                playToPartnersSuit(decided);
                return;
            }
            g.chosenSuit = kept;
        }
    }
    // 2. One trump out and no master sequence in trumps: on with the last trick's suit.
    if (trumpsAllOut(1) && currentIsTrumps(st) && !ourSideHasMasterSequence()) {
        g.curSuit = st.lastTrickSuit;
        return;
    }
    // 3. A short planned honour suit, safe to lead: its top card.
    if (!g.levelBasic && !oneMoreSets() && findPlannedShortHonourSuit()) {
        commitPlayDecision(decided);
        return;
    }
    // 4. The seat's single trump is the master with the trumps safe and the plan made: lead it.
    if (currentIsTrumps(st) && g.trumpSafetyFlag && !st.trumpsLocated && !oneMoreSets() &&
        !opponentShowedOutOf(t) && !playedAtLeast(t, 5) && seatLengthIn(t) == 1 &&
        holdsMasterCard() && planSuitFromFlags(0)) {
        g.chosenSuit = t;
        g.chosenCardIndex = 1;
        decided = 1;
        return;
    }
    // 5. Trumps out and the plan made: cash or lead by the plan.
    if (currentIsTrumps(st) && !st.trumpsLocated && !oneMoreSets() && planSuitFromFlags(0) &&
        !opponentShowedOutOf(t) && !playedAtLeast(t, 6)) {
        playCashOrLeadRule(decided);
    }
}

// Block B: the main rules, rules 6 to 11. Answers where the rules go on.
Next mainRules(const LateState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    // 6. The current suit Z: the seat's top card one above partner's single card: unblock by
    //    the holding.
    const Suit z = g.curSuit;
    if (inSuitRange(z) && (z != t || !st.trumpsLocated) && partners(z, 1) != kNoCard &&
        partners(z, 2) == kNoCard && own(z, 1) == partners(z, 1) + 1 &&
        !(!st.trumpMajority && trumpControlTest()) && card_action::playInCurrent(decided)) {
        return Next::Done;
    }
    // 7. The seat's master two above partner's top card, with a side suit topped opposite:
    //    play towards that top card. From here the rules read the current suit as the rule
    //    before leaves it.
    if (g.levelAdvanced && inSuitRange(g.curSuit) && g.playMemoSuitC > 0 && trumpControlTest() &&
        holdsMasterCard() && partners(g.curSuit, 1) != kNoCard &&
        own(g.curSuit, 1) == partners(g.curSuit, 1) + 2 && findSuitWithTopCardOpposite() != kNoSuit) {
        playTowardsTopCardSuit(decided);
        return Next::BlockD;
    }
    // 8. Trumps drawn, a finesse in the long suit reached through an entry: low in the entry
    //    suit. The finesse search leaves the current suit on the suit it finds (or on
    //    diamonds); it runs only with every trump located, when none of rules 9 to 11 applies.
    if (inSuitRange(g.curSuit) && st.trumpsLocated && findFinesseSuit() && g.curSuit != t &&
        g.curSuit == st.longSuit && playEntryCheck() && card_action::lowestOfChosen(decided)) {
        return Next::Done;
    }
    // 9. Eight trumps out with the queen second among them, partner's king with the nine and
    //    the right-hand opponent void: the seat's trump by its holding, the trumps remembered.
    if (currentIsTrumps(st) && !st.trumpsLocated && playedAtLeast(t, 8) && !playedAtLeast(t, 9) &&
        playedRank(t, 2) == kQueen && !g.trumpSafetyFlag && g.planMemoB.suit == 0 &&
        !holdsAceKingQueen() && !oneMoreSets() && partners(t, 1) >= kKing &&
        partners(t, 2) == kNine && own(t, 1) <= kEight && rhoVoidInTrumps() &&
        card_action::playInCurrent(decided)) {
        g.playMemoI = t;
        return Next::Done;
    }
    // 10. Trumps out without the ace-king-queen and a suit to run: the end-play test.
    if (currentIsTrumps(st) && !st.trumpsLocated && !holdsAceKingQueen() && !oneMoreSets() &&
        handPlayEvaluation(true) != kNoSuit &&
        (g.callLevel > '3' || g.chosenSuitMemo != t || !g.suitChoiceFlags[1])) {
        return Next::BlockC;
    }
    // 11a. Our top trumps with three out and the side suits standing: the top trump.
    if (currentIsTrumps(st) && !st.trumpsLocated && partners(t, 2) != kNoCard &&
        own(t, 2) != kNoCard && holdsMasterCard() && ourSideHoldsTopCards(false) &&
        !opponentShowedOutOf(t) && !holdsAceKingQueen() && !oneMoreSets() &&
        sideSuitWinnersAfterVoid() && trumpsAllOut(3) && card_action::playTop(t, decided)) {
        return Next::Done;
    }
    // 11b. A finesse to take with an entry or a ruff for partner: low in the chosen suit.
    if (currentIsTrumps(st) && !st.trumpsLocated && !holdsAceKingQueen() && !oneMoreSets() &&
        findFinesseSuit() && (playEntryCheck() || findSuitToGiveRuff()) &&
        card_action::lowestOfChosen(decided)) {
        return Next::Done;
    }
    toEvaluatedSuit();
    return Next::BlockD;
}

// Rule 14's cases when the end-play test has decided: Done or BlockD when a case applies (the
// rules go on at Block D while undecided), BlockC to go on with rule 16.
Next endPlayDecided(const LateState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit e = g.chosenSuit;
    // The suit run to eight cards with a finesse to take: low in the chosen suit.
    if (playedAtLeast(e, 8) && findFinesseSuit() &&
        (playEntryCheck() || findSuitToGiveRuff()) && card_action::lowestOfChosen(decided)) {
        return Next::Done;
    }
    // A side suit beside a void with winners: the main rules choose again.
    if (g.chosenSuit != t && pickSuitBesideVoidWinners()) {
        g.playRuleFlagC = 1;
        decided = 0;
        Flag jump = 0;
        northDeclarerMainRules(decided, jump);
        if (decided) return Next::Done;
        endPlayTrumpTest(decided);
        return Next::BlockD;
    }
    // Late, the seat with a trump and the chosen suit one card out with partner void: the
    // fallback module plays it, the trumps noted for the side.
    if (st.tricks > 5 && seatHoldsTrump(st) && !trumpControlTest() && g.chosenSuit != t &&
        chosenSuitOneOutPartnerVoid()) {
        g.playRuleFlagB = 1;
        g.playRuleFlagC = 1;
        g.chosenSuitMemo = t;
        decided = 0;
        declarerFallbackModule(decided);
        return Next::BlockD;
    }
    // A long safe fit, four trumps out and partner's fifth: the seat's low trump.
    if (currentIsTrumps(st) && g.trumpFitLength >= 8 && g.trumpSafetyFlag) {
        if (levelAtMostFive() && partners(t, 5) != kNoCard && own(t, seatLengthIn(t)) != kNoCard &&
            own(t, seatLengthIn(t)) < kJack && playedAtLeast(t, 4) && !playedAtLeast(t, 5) &&
            chooseLowestOrTopInSuit() != 0) {
            g.playRuleFlagB = 1;
            g.chosenSuitMemo = t;
            return Next::Done;
        }
    }
    // None applies: the test's own decision stands in its own suit when the suit the finders
    // tried above have named in chosenSuit holds no card at its slot (a suit the seat may be
    // void in); a card there is the decision's card.
    if (heldRank(g.curSeat, g.chosenSuit, g.chosenCardIndex) == kNoCard) g.chosenSuit = e;
    return Next::BlockC;
}

// Rule 15: the end-play test undecided at a game on a short safe fit, the opponents' suit the
// planned side suit: a trump, the chosen suit planned.
bool trumpBeforeTheirSuit(const LateState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (!(levelAtMostFive() && isGameContract() && g.trumpFitLength < 8 &&
          g.trumpSafetyFlag && playedAtLeast(t, 4) && !playedAtLeast(t, 6) &&
          !opponentShowedOutOf(t) && st.tricks < 5 && seatHoldsTrump(st) &&
          !trumpControlTest() && g.chosenSuit != t)) {
        return false;
    }
    const Suit theirs = strainIndex(theirHighestSuitBid());
    if (!(inSuitRange(theirs) && theirs == g.planSideSuit && !playedAtLeast(theirs, 8))) {
        return false;
    }
    g.playRuleFlagB = 0;
    g.chosenSuitMemo = g.chosenSuit;
    g.planSuit = g.chosenSuit;
    g.suitChoiceFlags[1] = 1;
    decided = 1;
    g.chosenSuit = t;
    // Partner's top trump beats theirs: the seat's lowest trump; otherwise its top trump.
    g.chosenCardIndex = topTrumpBeatsOpponents(true) ? seatLengthIn(t) : 1;
    return true;
}

// Block C: the end-play test, rules 12 to 18. Entered with the current suit the trumps.
void endPlayRules(const LateState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    // 12. A game on ace-king of trumps dealt to an eight-card fit, the king second dealt and
    //     partner's jack doubleton, four trumps out: the seat's trump by its holding.
    if (g.levelAdvanced && levelAtMostFive() && isGameContract() &&
        st.lastTrickSuit == t && st.tricks < 4 && g.trumpFitLength == 8 &&
        sidePlannedTrumpSuit() && !g.trumpSafetyFlag && ourSideDealtTopHonours(t, true) &&
        own(t, 1) >= kKing && dealt(t, 2) == kKing && partners(t, 1) == kJack &&
        partners(t, 3) == kNoCard && st.longSuit != t && playedRank(t, 1) >= kKing &&
        playedAtLeast(t, 4) && !opponentShowedOutOf(t) && handPlayEvaluation(true) != kNoSuit &&
        card_action::playInCurrent(decided)) {
        return;
    }
    // 13. The end-play test, the evaluated suit chosen.
    endPlayTrumpTest(decided);
    g.chosenSuit = handPlayEvaluation(true);
    // 14 and 15.
    if (decided) {
        if (endPlayDecided(st, decided) != Next::BlockC) return;
    } else if (trumpBeforeTheirSuit(st, decided)) {
        return;
    }
    // 16. Early: low in the chosen suit.
    if (!decided && st.tricks < 6) card_action::lowestOfChosen(decided);
    // 17. Whether or not decided: the trumps safe and a six-card suit opposite partner's short
    //     honours: the named-suit card choice in trumps.
    const Suit ls = longestSuit();
    if (currentIsTrumps(st) && g.trumpSafetyFlag && longestSuitLength() >= 6 &&
        inSuitRange(ls) && ls != t && partnerLengthIn(ls) <= 2 && partners(ls, 2) >= kQueen &&
        own(ls, 1) >= kQueen) {
        decided = 0;
        g.curSuit = t;
        g.playRuleFlagB = 1;
        g.chosenSuitMemo = t;
        chooseDeclarerSideCard(decided);
        return;
    }
    // 18. Otherwise on with the evaluated suit (the test's own decision stands).
    toEvaluatedSuit();
}

// Block D, rules 19 to 21. Answers true when the rules end here.
bool partnerVoidRules(const LateState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    // 19. Partner void in a suit with trumps over theirs and one side suit left to partner:
    //     the cursor on the seat's lowest card of it, for the later steps.
    const Suit v = findSuitPartnerVoidWithTrumps();
    if (levelAtMostFive() && inSuitRange(v) && partnerLengthIn(v) == 0 &&
        topTrumpBeatsOpponents(true) && onlyOneSideSuitLeft(true)) {
        g.curSuit = v;
        g.curCardIndex = seatLengthIn(v);
        return true;
    }
    // 20. The named side suit, which an opponent has shown out of, on a two-suiter: the
    //     fallback module.
    const Suit cur = g.curSuit;
    if (cur != t && cur == g.chosenSuitMemo && inSuitRange(cur) && !st.trumpsLocated &&
        g.trumpFitLength <= 8 && (equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0') &&
        opponentShowedOutOfCurrentSuit()) {
        g.playRuleFlagB = 1;
        declarerFallbackModule(decided);
        return true;
    }
    // 21. The right-hand opponent out of trumps, partner's low trumps: a suit partner can ruff.
    if (currentIsTrumps(st) && !st.trumpsLocated && !oneMoreSets() && opponentShowedOutOf(t) &&
        rhoSuitMark() && partners(t, 1) != kNoCard && partners(t, 1) <= kNine &&
        findSuitPartnerCanWin() && partnerLengthIn(g.chosenSuit) == 0) {
        commitPlayDecision(decided);
        return true;
    }
    return false;
}

// Rule 28: trumps drawn, the seat's ace with the ten third opposite partner's ten, the king
// out: the second card, the high-low suit planned for partner.
bool secondCardUnderAce(const LateState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    if (!(inSuitRange(cur) && st.trumpsLocated && own(cur, 1) == kAce && own(cur, 3) >= kTen &&
          partners(cur, 1) >= kTen && !located(kKing) && !findSuitToCashOrEstablish(false) &&
          pickSuitHighOppositeLow())) {
        return false;
    }
    decided = 1;
    if (own(g.chosenSuit, 1) >= kQueen) card_action::notePlan(g.chosenSuit, st.partner);
    g.chosenSuit = cur;
    g.chosenCardIndex = 2;
    g.chosenSuitMemo = cur;
    return true;
}

// Rule 30: the suit's longer hand is partner's, or declarer's own without our top cards.
bool longerHandPlaysSuit(const LateState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    const Seat longer = currentSeatSuitStatA();
    const bool ownLongWithoutTops = st.declarer && longer == st.seat &&
                                    !ourSideHoldsTopCards(false);
    if (!((inSuitRange(cur) && longer == st.partner) ||
          (ownLongWithoutTops && (st.trumpMajority || !trumpControlTest())))) {
        return false;
    }
    g.chosenSuit = cur;
    // Declarer's long suit with three honours between the hands, partner short: low.
    if (ownLongWithoutTops && st.trumpMajority && countHighCards(true, false) &&
        own(cur, 1) >= kTen && partners(cur, 1) >= kTen && partnerLengthIn(cur) <= 2 &&
        own(cur, 2) != kNoCard && card_action::lowestOfChosen(decided)) {
        return true;
    }
    commitPlayDecision(decided);
    // Trumps drawn and partner's queen third: the suit planned for partner.
    if (st.trumpsLocated && cur != st.trumps && partners(cur, 3) == kQueen && nextCardIsSafe() &&
        pickSuitSecondCardLow()) {
        g.chosenSuitMemo = cur;
        g.planSuit = cur;
        g.chosenSuit = cur;
        g.suitChoiceFlags[1] = 1;
        g.planSeat = st.partner;
        g.planFlag = 0;
    }
    return true;
}

// Block E: the tail, rules 22 to 33, each while nothing is decided.
void tailRules(const LateState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit cur = g.curSuit;
    // 22. Late, a side suit the side was dealt the top honours of, the opponents' trumps no
    //     more than one hand's: the named-suit card choice in trumps.
    if (st.tricks > 7 && !st.trumpsLocated && inSuitRange(cur) && cur != t &&
        ourSideDealtTopHonours(cur, false) && seatHoldsTrump(st) && !trumpControlTest() &&
        (trumpsAllOut(trumpHeldCount()) || trumpsAllOut(dummyTrumpCount()) ||
         trumpsAllOut(partnerTrumpCount())) &&
        partnerTrumpWinnerTest()) {
        g.playRuleFlagB = 1;
        g.chosenSuitMemo = t;
        chooseDeclarerSideCard(decided);
        return;
    }
    g.curSuit = cur;
    // 23. One trump out with the left-hand opponent void, no master and nothing to cash: low
    //     towards partner's king.
    if (inSuitRange(cur) && st.trumpMajority && !holdsMasterInAnySuit(false) &&
        !findSuitToCashOrEstablish(false) && trumpControlTest() && trumpsAllOut(1) &&
        lhoVoidInTrumps() && findSuitToLeadTowardsPartnerKing() &&
        card_action::lowestOfChosen(decided)) {
        return;
    }
    g.curSuit = cur;
    // 24. The seat's singleton opposite partner's length: low to it.
    if (currentIsTrumps(st) && st.trumpMajority && (st.trumpsLocated || nextCardIsSafe()) &&
        !oneMoreSets() && !trumpControlTest() && singletonOppositeFourCards() &&
        card_action::lowestOfChosen(decided)) {
        return;
    }
    g.curSuit = cur;
    // 25. Nine trumps untouched, partner's short honour and the nine fourth dealt, the king
    //     out, the right-hand opponent bid notrump last: the seat's second trump.
    if (currentIsTrumps(st) && !st.trumpMajority && g.trumpFitLength == 9 && nonePlayed(t) &&
        partnerLengthIn(t) <= 2 && partners(t, 1) >= kJack && dealt(t, 4) == kNine &&
        !located(t, kKing) && theirLastBid(kCallStrain) == 't' && lastOpponentBidByRho() &&
        own(t, 2) != kNoCard) {
        g.chosenSuit = t;
        g.chosenCardIndex = 2;
        decided = 1;
        return;
    }
    // 26. Partner's single high trump and the seat's jack second, the trumps nearly all seen:
    //     the seat's trump by its holding.
    if (currentIsTrumps(st) && st.trumpMajority && partnerLengthIn(t) == 1 &&
        partners(t, 1) >= kJack && own(t, 2) >= kJack &&
        seatLengthIn(t) + partnerLengthIn(t) + playedSlotCount(t) <= 11 &&
        card_action::playInCurrent(decided)) {
        return;
    }
    g.curSuit = cur;
    // 27. At a slam, partner the longer hand in trumps, the seat's king second beside
    //     partner's singleton: the seat's trump by its holding.
    if (g.callLevel >= '6' && currentIsTrumps(st) && currentSeatSuitStatA() == st.partner &&
        ourSideHoldsTopCards(false) && findSuitPartnerCanWin()) {
        const Suit s = suitWithAceAndPartnerSingleton();
        if (inSuitRange(s) && own(s, 2) == kKing && card_action::playInCurrent(decided)) return;
    }
    g.curSuit = cur;
    // 28. The seat's ace with the ten third: the second card.
    if (secondCardUnderAce(st, decided)) return;
    g.curSuit = cur;
    // 29. Early on an eight-card fit, the seat's single high trump and the named suit partner
    //     holds without its master: low in the suit partner holds a master of.
    const Suit k = g.chosenSuitMemo;
    if (st.tricks < 5 && currentIsTrumps(st) && st.trumpMajority && g.trumpSafetyFlag &&
        g.trumpFitLength == 8 && !g.playRuleFlagB && inSuitRange(k) && seatLengthIn(k) == 0 &&
        partnerLengthIn(k) > 0 && !partnerHoldsMasterOf(k) && g.suitChoiceFlags[1] &&
        levelAtMostFive() && seatLengthIn(t) == 1 && own(t, 1) >= kKing &&
        findSuitWithMasterForPlay(t) == kNoSuit && !lacksMasterOutsideSuit(t, true) &&
        card_action::lowestOfChosen(decided)) {
        return;
    }
    // The low card of partner's master suit moves the current suit there even when the seat is
    // void in it; the longer-hand rule reading that suit would commit its top card, a card the
    // seat does not hold. The rules go on from the suit they started with.
    g.curSuit = cur;
    // 30. The longer hand plays the suit.
    if (longerHandPlaysSuit(st, decided)) return;
    // 31. Trumps drawn, our top cards with partner's low second card, the left-hand opponent
    //     void and bidding last: low in a short honour suit, planned for partner.
    if (cur != t && inSuitRange(cur) && ourSideHoldsTopCards(false) &&
        partners(cur, 2) != kNoCard && partners(cur, 2) <= kNine && own(cur, 2) != kNoCard &&
        partners(t, 2) != kNoCard && own(t, 2) != kNoCard && !ourSideWinnersAfterPlay() &&
        st.trumpsLocated && lhoSuitMark() && !oneMoreSets() && lastOpponentBidByLho() &&
        findShortHonourSuitWithoutMasterRun() && card_action::lowestOfChosen(decided)) {
        g.planSuit = g.chosenSuit;
        g.planSeat = st.partner;
        return;
    }
    g.curSuit = cur;
    // 32. Seven trumps out on an eight-card fit, one opponent out: the establishment suit,
    //     ace-king dealt, partner's six cards untouched.
    const Suit e = g.establishSuit;
    if (levelAtMostFive() && currentIsTrumps(st) && !st.trumpsLocated && st.trumpMajority &&
        playedAtLeast(t, 7) && !playedAtLeast(t, 8) && !trumpControlTest() && !oneMoreSets() &&
        !g.trumpSafetyFlag && g.chosenSuitMemo == 0 && g.trumpFitLength == 8 &&
        opponentShowedOutOf(t) && inSuitRange(e) && e != t && partners(e, 6) != kNoCard &&
        own(e, 2) != kNoCard && nonePlayed(e) && partners(t, 2) != kNoCard &&
        own(t, 2) != kNoCard && ourSideDealtTopHonours(e, true)) {
        card_action::noteChosenSuit(e);
        chooseDeclarerSideCard(decided);
        if (decided) return;
        g.curSuit = cur;
    }
    // 33. Last: the honour-suit rule, unless the trumps are to be drawn or kept.
    const bool keepTrumps = !st.trumpMajority && trumpControlTest();
    const bool slamRisk = g.callLevel >= '6' && cur != t && !st.trumpsLocated && oneMoreSets();
    const bool trumpsNamed = st.trumpMajority && g.trumpSafetyFlag && g.callLevel <= '3' &&
                             g.chosenSuitMemo == t && g.suitChoiceFlags[1];
    const bool trumpsRemembered = cur == t && g.playMemoL == t;
    if (inSuitRange(cur) && !keepTrumps && !slamRisk && !trumpsNamed && !trumpsRemembered) {
        playHonourSuitRule(decided);
        return;
    }
    g.curSuit = st.lastTrickSuit;
}

}  // namespace

void northDeclarerLateRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided) {
        toEvaluatedSuit();
        return;
    }
    LateState st;
    st.lastTrickSuit = g.lastTrickWinner.suit;
    g.curSuit = st.lastTrickSuit;
    st.longSuit = chooseLongSuitToEstablish();
    st.declarer = isCurrentSeatDeclarer();
    st.trumpsLocated = trumpsAccountedFor();
    st.trumpMajority = trumpsOutstandingMore();
    st.trumps = g.trumpSuit;
    st.seat = g.curSeat;
    st.partner = partnerOf(g.curSeat);
    st.tricks = completedTrickCount();

    firstTests(st, decided);
    if (decided) {
        toEvaluatedSuit();
        return;
    }
    const Next next = mainRules(st, decided);
    if (decided) {
        toEvaluatedSuit();
        return;
    }
    if (next == Next::BlockC) endPlayRules(st, decided);
    if (decided || partnerVoidRules(st, decided) || decided) return;
    tailRules(st, decided);
}
