#include "engine/play/support/lead_plan.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_signal_marks.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/north_defence/early_honour_suits.h"
#include "engine/play/north_defence/notrump_suit_tests.h"
#include "engine/play/north_defence/planned_play_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/finesse_suit.h"
#include "engine/play/north_play/side_suit_notes.h"
#include "engine/play/notrump/suit_tests.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/plan_suit_checks.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/sure_winners.h"

namespace {

enum class Go { Return, MarkedSuits, FinalChecks };

Rank S(Suit suit, int k) {
    return seatRankIn(suit, k);
}
Rank P(Suit suit, int k) {
    return partnerRankIn(suit, k);
}

bool adjacent(Rank a, Rank b) {
    return a != kNoCard && b != kNoCard && (a == b + 1 || b == a + 1);
}

// The seat of the lead plan and the positions every step reads.
struct NotesState {
    Seat seat;
    Seat partner;
    Suit won;           // W: the suit of the last trick's winning card
    std::int32_t lead;  // L: leadPlanSuit, -1 without a lead plan
    bool basic;
    bool advanced;
};

// The side would make its contract with its sure side-suit winners.
// The high-card points of curSeat and its partner as dealt.
std::int32_t partnershipPoints(const NotesState& st) {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(st.seat)) return 0;
    return g.seatHcp[st.seat] + g.seatHcp[st.partner];
}

bool sureWinnersMake() {
    return wouldMakeContractWith(countSeatSureSideWinners() + countPartnerSureSideWinners());
}

Suit firstBidSuit() {
    return strainIndex(firstBidSuitWithHonour());
}

bool planMemoOpenFor(Seat seat, Suit suit) {
    const PlanMemo& memo = sharedGlobal().planMemoB;
    return memo.suit == suit && memo.seat == seat && !memo.flag;
}

// Step 1: the lead plan in a part score at the one or two level. True when the rule set
// returns here.
bool leadPlanLateStep(const NotesState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided || st.basic || g.callLevel > '2' || !inSuitRange(st.lead)) return false;
    const Suit lead = st.lead;
    // 1a. Partner out of the plan suit after two rounds, or partner not down to two side
    // suits: the plan's second part.
    if ((playedSlotCount(lead) >= 2 && partnerLengthIn(lead) == 0) || !partnerLacksWinner()) {
        return false;
    }
    // 1b. Six tricks in and the chosen suit no longer safe to lead: the plan suit goes to the
    // declaring side's card choice.
    if (seatLengthIn(lead) > 0 && completedTrickCount() >= 6 && !chosenSuitSafeToLead()) {
        g.chosenSuitMemo = lead;
        chooseDeclarerSideCard(decided);
        return true;
    }
    return false;
}

// Step 2: the lead plan, a suit missing only its ace.
Go leadPlanStep(const NotesState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided || st.basic || st.lead == -1) return Go::MarkedSuits;
    if (!pickSolidSuitMissingAce() && !planSuitMissingOnlyAce()) return Go::MarkedSuits;
    const Suit c = g.chosenSuit;
    const Rank u = S(c, 1);
    const Rank v = P(c, 1);
    if (u == kNoCard) return Go::MarkedSuits;
    // 2a. A short honour of ours in a suit where nobody has shown the ace: cash it.
    if (u != kAce && v != kAce && playedRank(c, 1) != kAce && playedRank(c, 4) == kNoCard &&
        u >= kTen && seatLengthIn(c) <= 2) {
        commitPlayDecision(decided);
        return Go::Return;
    }
    // 2b. Partner's honour below ours in a remembered notrump suit: switch to the plan suit.
    if (v >= kQueen && g.callLevel <= '5' && !g.trumpContract && planMemoOpenFor(st.seat, c) &&
        v < u && S(c, 2) != kNoCard && !nextCardIsSafeInSuit(c) && planSuitMissingOnlyAce() &&
        partnerSuitCount(true) < handHeldCount(g.chosenSuit) &&
        findSuitWithMasterForPlay(g.chosenSuit) == kNoSuit && planSuitFromFlags(0) &&
        g.curSuit != g.chosenSuit && chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        return Go::Return;
    }
    // 2c. The long suit to establish, our A-K-Q untouched, while the opponents run a suit
    // neither of us holds and could set the contract with it: the establish suit goes to the
    // declaring side's card choice.
    const Suit lead = st.lead;
    if (g.establishSuit == lead && inSuitRange(lead) && playedSlotCount(lead) == 0 &&
        !g.trumpContract && g.countedLongestSuit == lead && ourSideDealtTopHonours(lead, false)) {
        const Suit w = st.won;
        if (w != g.chosenSuit && inSuitRange(w) && seatLengthIn(w) == 0 &&
            partnerLengthIn(w) == 0 && !holdsMasterInSuit(g.chosenSuit) &&
            !ourSideHoldsTopCards(true) && opponentsWouldSetWith(14 - playedSlotCount(w), false)) {
            g.chosenSuitMemo = lead;
            chooseDeclarerSideCard(decided);
            return Go::Return;
        }
    }
    // 2d. Partner's ten or better on top: lead low to it.
    const Suit chosen = g.chosenSuit;
    const Rank n = P(chosen, 1);
    const bool seatAbove = chosen == g.planMemoB.suit && g.planMemoB.seat == st.seat &&
                           !g.planMemoB.flag && S(chosen, 1) < n && S(chosen, 2) != kNoCard &&
                           nextCardIsSafeInSuit(chosen);
    if (n >= kTen && !seatAbove &&
        (!planSuitMissingOnlyAce() || partnerSuitCount(true) <= handHeldCount(g.chosenSuit)) &&
        chooseLowestCardOfChosenSuit()) {
        decided = 1;
        return Go::Return;
    }
    // 2e. Partner out of a long-played suit: low from our honour.
    const Suit e = g.chosenSuit;
    if (playedSlotCount(e) >= 8 && partnerLengthIn(e) == 0 && S(e, 1) >= kTen && S(e, 2) <= kNine &&
        S(e, 2) != kNoCard && countHighCards(false, true) && chooseLowestCardOfChosenSuit()) {
        decided = 1;
        return Go::Return;
    }
    // 2f. Dummy's long suit with the ace out: low from the ten second.
    const Suit f = g.chosenSuit;
    if (g.callLevel <= '5' && playedRank(f, 1) == kNoCard && st.partner == dummySeat() &&
        g.countedLongestSuit == f && f == st.lead && partnerLengthIn(f) >= 5 && S(f, 2) == kTen &&
        !isRankAccountedForInChosen(kAce) && dealtRankIn(f, 2) >= kNine &&
        lacksMasterOutsideSuit(f, false) && chooseLowestCardOfChosenSuit()) {
        decided = 1;
        return Go::Return;
    }
    // 2g. An opponent out of the suit: the cashing play in the plan's suit.
    const Suit gSuit = g.chosenSuit;
    if (findSuitWithMasterForPlay(gSuit) == kNoSuit && playedRank(gSuit, 1) != kNoCard &&
        !lhoSuitMarkInChosen() && opponentShowedOutOf(gSuit) && planSuitFromFlags(0)) {
        chooseCashingPlay(decided);
        return Go::Return;
    }
    // 2h. Low level: partner's long honour suit beside our blank ace.
    if (g.callLevel <= '2' && !holdsMasterInSuit(g.chosenSuit) && findSuitWithBlankAce(true)) {
        const Suit h = g.chosenSuit;
        if (P(h, 1) >= kKing && partnerLengthIn(h) >= 4 && !partnerHonoursAllWinChosen()) {
            commitPlayDecision(decided);
            return Go::Return;
        }
    }
    // 2i. Otherwise the top card of the suit missing its ace.
    if (pickSolidSuitMissingAce() || planSuitMissingOnlyAce()) commitPlayDecision(decided);
    return Go::Return;
}

// Rules 1 to 10 of step 3c, for a marked suit not yet planned.
Go markedSuitRules(const NotesState& st, Flag& decided, Flag& toMemoRules) {
    AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    // 1. Our honours with the right-hand opponent's bid: set up another suit first.
    if (S(cur, 1) >= kQueen && P(cur, 1) >= kQueen && P(cur, 2) != kNoCard &&
        lastOpponentBidByRho() && findSuitToCashOrEstablish(false) &&
        g.chosenSuit != firstBidSuit()) {
        g.planSuit = cur;
        g.planSeat = st.partner;
        g.curSuit = g.chosenSuit;
        if (chooseLowestOrTopInSuit() != 0) decided = 1;
    }
    const Suit ch = g.chosenSuit;
    if (!decided) {
        // 2. The ace out over a king-high suit between short hands: drop the mark.
        const bool kingHigh = !isRankAccountedFor(kAce) && isRankAccountedFor(kKing) &&
                              playedRank(cur, 1) != kKing && lengthWithDummy() <= 6 &&
                              ((S(cur, 1) <= kJack && P(cur, 2) < kQueen) ||
                               (S(cur, 2) <= kJack && P(cur, 1) <= kJack));
        if (kingHigh) {
            clearBestSuitMark();
            g.curSuit = st.won;
            return Go::Return;
        }
        // 3. Honours in both hands against the left-hand opponent's bid, with strength.
        if (P(ch, 1) >= kQueen && S(ch, 1) >= kQueen && S(ch, 2) <= kTen && S(ch, 2) != kNoCard &&
            nextCardIsSafe() && !isRankAccountedForInChosen(kAce) && lastOpponentBidByLho() &&
            partnershipPoints(st) > 26 && chooseLowestOrTopInSuit() != 0) {
            decided = 1;
            g.curSuit = st.won;
            return Go::Return;
        }
        // 4. Honours in both hands: from the leader.
        if (P(ch, 1) >= kQueen && S(ch, 1) >= kQueen && S(ch, 2) != kNoCard && nextCardIsSafe() &&
            !isRankAccountedForInChosen(kAce) && resumeFromLeader(true)) {
            decided = 1;
            g.curSuit = st.won;
            return Go::Return;
        }
        // 5. Partner's card above ours: low towards it.
        if (S(ch, 1) < P(ch, 1) && ch != firstBidSuit() && chooseLowestCardOfChosenSuit()) {
            decided = 1;
            g.curSuit = st.won;
            return Go::Return;
        }
        // 6. Touching tops with partner's singleton: low to unblock.
        if (adjacent(S(ch, 1), P(ch, 1)) && P(ch, 2) == kNoCard && S(ch, 2) != kNoCard &&
            chooseLowestCardOfChosenSuit()) {
            decided = 1;
            g.curSuit = st.won;
            return Go::Return;
        }
    }
    // 7. Our Q-x-x over partner's long nine: set up another suit, remembering this one.
    if (seatQueenSecondPartnerNineSecond() && findSuitToCashOrEstablish(true) &&
        chooseLowestCardOfChosenSuit()) {
        g.planMemoC[1] = st.partner;
        g.planMemoC[2] = g.chosenSuit;
        g.chosenSuitMemo = cur;
        decided = 1;
        g.curSuit = st.won;
        return Go::Return;
    }
    if (!decided) {
        // 8. Our A-K-x-x-x opposite partner's honour-ten doubleton.
        if (findAceFiveCardSuitOppositeTen() && chooseLowestCardOfChosenSuit()) {
            decided = 1;
            g.curSuit = st.won;
            return Go::Return;
        }
        // 9. Three notrump: the queen second of a short suit led through.
        const Suit now = g.curSuit;
        const Suit c9 = g.chosenSuit;
        if (g.callLevel == '3' && lengthWithDummy() <= 5 && dealtRankIn(now, 2) == kQueen &&
            !isRankAccountedFor(kAce) && g.ledCardSuit == now && g.ledCardRank >= 5 &&
            g.ledCardRank <= kNine && playedRank(now, 6) == kNoCard && playedRank(now, 2) >= kTen &&
            P(c9, 1) <= kNine && pickSuitLowThirdSevenCards() &&
            !isRankAccountedForInChosen(kJack) && P(g.chosenSuit, 1) == kNine &&
            dealtLengthIn(g.chosenSuit) <= 3) {
            commitPlayDecision(decided);
            g.chosenSuitMemo = g.chosenSuit;
            g.suitChoiceFlags[1] = 1;
            markSuitSignalledBySide();
            recordLastSuitBySide();
            return Go::FinalChecks;
        }
    }
    // 10. Otherwise the top card of the chosen suit, or leave it to the memo rules. The rules
    //     above may have left chosenSuit at a suit to cash that the seat (dummy) is void in:
    //     then there is no top card to lead and nothing is decided here.
    const Suit last = g.chosenSuit;
    if (decided || last == firstBidSuit() || isRankAccountedForInChosen(kKing) ||
        isRankAccountedForInChosen(kAce) || g.ledCardRank > 5 || seatLengthIn(g.ledCardSuit) > 3) {
        if (decided) {
            g.curSuit = st.won;
            return Go::Return;
        }
        if (last != firstBidSuit() && S(last, 1) != kNoCard) commitPlayDecision(decided);
    } else {
        toMemoRules = 1;
    }
    return Go::FinalChecks;
}

// Step 3d: a marked suit the side has planned (best is the marked suit).
Go plannedMarkedSuit(const NotesState& st, Suit best, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    const Suit lead = st.lead;
    const bool sure = sureWinnersMake();
    // 1. Partner's lead-plan suit first while we cannot count our tricks.
    if (st.won == g.curSuit && !ourSideHasMasterSequence() && !sure && lead != c &&
        inSuitRange(lead) && partnerLeadPlanSuitIfPlanned() && findSuitToCashOrEstablish(false) &&
        chooseLowestCardOfChosenSuit()) {
        decided = 1;
        g.curSuit = st.won;
        return Go::Return;
    }
    // 2. Our honour doubleton touching partner's length: cash the top.
    const Suit ch = g.chosenSuit;
    if (!ourSideHasMasterSequence() && lead != ch && S(ch, 1) >= kJack && seatLengthIn(ch) == 2 &&
        partnerLengthIn(ch) >= 3 && adjacent(P(ch, 1), S(ch, 1))) {
        commitPlayDecision(decided);
        return Go::FinalChecks;
    }
    // 3. Partner's ten or better: low towards it, unless a king would be stranded.
    if (!ourSideHasMasterSequence() && lead != ch && P(ch, 1) >= kTen) {
        const Suit cur = g.curSuit;
        const bool kingOnTop = S(cur, 1) == kKing || P(cur, 1) == kKing;
        const bool stranded =
            kingOnTop && (kingDoubletonOppositeLow() ||
                          (S(cur, 1) == kKing && P(cur, 1) == kQueen && seatLength() <= 2 &&
                           partnerLength() <= 2 && g.curSeat == dummySeat()));
        const bool leadSuitOpen = !holdsMasterInSuit(lead) ||
                                  seatLengthIn(lead) + playedSlotCount(lead) < 11 ||
                                  opponentShowedOutOf(lead);
        if (!stranded && leadSuitOpen && chooseLowestCardOfChosenSuit()) {
            decided = 1;
            g.curSuit = st.won;
            return Go::Return;
        }
    }
    // 4. The lead plan's suit, planned: cash in the chosen suit.
    const Suit now = g.chosenSuit;
    if (inSuitRange(now) && !ourSideHasMasterSequence() && !sure && inSuitRange(lead) &&
        lead != now && leadPlanSuitIfPlanned()) {
        g.curSuit = g.chosenSuit;
        if (partnerAceTenaceTest()) {
            commitPlayDecision(decided);
        } else {
            chooseCashingPlay(decided);
        }
        return Go::FinalChecks;
    }
    // 5. Partner's long A-J-10.
    if (st.advanced && g.playMemoSuitC > 0 && findPartnerAceJackTenLongSuit()) {
        g.curSuit = g.chosenSuit;
        chooseCashingPlay(decided);
        return Go::FinalChecks;
    }
    // 6. A long fit missing the ace, or a finesse towards partner.
    if (findLongFitSuitAceOut() && playedRank(g.chosenSuit, 1) == kNoCard &&
        chooseLowestCardOfChosenSuit()) {
        decided = 1;
        g.chosenSuitMemo = g.chosenSuit;
        g.suitChoiceFlags[1] = 1;
        return Go::FinalChecks;
    }
    const Suit x = g.chosenSuit;
    if (inSuitRange(x) && P(x, 1) >= kTen && findFinesseSuit() &&
        findSuitToCashOrEstablish(false)) {
        const Suit y = g.chosenSuit;
        const Rank r = S(y, 1);
        const bool partnerLongKing =
            dealtLengthIn(y) <= 1 && P(y, 2) == kKing && partnerLengthIn(y) >= 6;
        const bool lead_ok = r <= kTen || seatLengthIn(y) >= 3 || seatLengthIn(y) == 1 ||
                             P(y, 3) <= kTen || partnerLengthIn(y) <= 3 ||
                             partnerRank(2) != kNoCard;
        if (!partnerLongKing && lead_ok) {
            g.planSuit = g.curSuit;
            g.planSeat = st.partner;
            g.curSuit = y;
            g.playMemoI = y;
            if (r >= kKing && P(y, 1) >= kKing && seatLengthIn(y) == 2 && partnerLengthIn(y) >= 3 &&
                resumeFromLeader(true)) {
                decided = 1;
                g.curSuit = st.won;
                return Go::Return;
            }
            if (chooseLowestOrTopInSuit() != 0) {
                decided = 1;
                g.curSuit = st.won;
                return Go::Return;
            }
        }
    }
    g.curSuit = best;
    return Go::FinalChecks;
}

// Step 3: the suits marked as the side's best.
Go markedSuitsStep(const NotesState& st, Flag& decided, Flag& memoDecided, Flag& toMemoRules) {
    AGlobal& g = sharedGlobal();
    if (decided || !anySuitPlanFlagSet()) return Go::Return;
    if (g.callLevel > '5') return Go::FinalChecks;
    const Suit best = bestMarkedSuit();
    g.chosenSuit = best;
    g.curSuit = best;
    // 3a. Late, our marked suit untouched, and a lead to partner's master over a void: the
    // lead plan's suit goes to the declaring side's card choice.
    const Suit lead = st.lead;
    if (completedTrickCount() > 3 && inSuitRange(lead) &&
        lengthWithDummy() == sideLengthInCurrentSuit() && lacksMasterOutsideSuit(lead, false) &&
        firstSideSuitBothHoldNoMaster(false) && findSuitPartnerShortOrLow() &&
        leadToPartnerVoidMaster()) {
        g.curSuit = lead;
        g.chosenSuitMemo = lead;
        g.suitChoiceFlags[1] = 1;
        chooseDeclarerSideCard(decided);
        return Go::FinalChecks;
    }
    const bool planned = sidePlannedCurrentSuit();
    if (!planned) {
        // 3b. After the first trick, a small card led in another suit with its ace out.
        if (completedTrickCount() == 1 && !opponentsWouldSetWith(1, false) &&
            (g.playMemoSuitC > 0 || g.callLevel <= '3')) {
            const Suit memo = pickSuitByMemo(0);
            if (memo != kNoSuit && g.ledCardSuit != memo && g.ledCardRank <= 4 &&
                !isRankAccountedForIn(g.ledCardSuit, kAce)) {
                g.curSuit = memo;
                recordLastSuitBySide();
                clearPlanMemoB();
                g.curSuit = st.won;
                memoDecided = 1;
                return Go::Return;
            }
        }
        // 3c. The memo rules of the caller, or the rules for a marked suit without the ace.
        if (!decided && !opponentsWouldSetWith(1, false) &&
            (g.playMemoSuitC >= 1 || g.callLevel <= '3') && pickSuitByMemo(0) != kNoSuit) {
            toMemoRules = 1;
            return Go::FinalChecks;
        }
        if (completedTrickCount() <= 3 && st.advanced && g.playMemoSuitC == 0 &&
            pickMarkedSuitWithoutAce()) {
            preferLongerMarkedSuit();
            return markedSuitRules(st, decided, toMemoRules);
        }
        return Go::FinalChecks;
    }
    return plannedMarkedSuit(st, best, decided);
}

// Step 4: the final checks of a suit still open.
void finalChecks(const NotesState& st, Flag& decided, Flag& toMemoRules) {
    AGlobal& g = sharedGlobal();
    if (decided || toMemoRules) {
        g.curSuit = st.won;
        return;
    }
    const Suit c = g.chosenSuit;
    // 4a. Partner is void in the chosen suit.
    if (inSuitRange(c) && partnerLengthIn(c) == 0) {
        if (!holdsMasterCard()) {
            g.curSuit = st.won;
            return;
        }
        if (c != st.lead && !chosenMasterWithoutExit() && resumeFromLeader(true)) {
            decided = 1;
            return;
        }
    }
    // 4b. Partner's A-Q over our jack in the remembered suit just won.
    const PlanMemo& memo = g.planMemoB;
    if (!st.basic && c == memo.suit && memo.seat == st.seat && memo.flag && S(c, 1) >= kJack &&
        P(c, 1) == kAce && P(c, 2) == kQueen && g.playMemoSuitC > 0 && P(c, 3) >= kNine &&
        g.lastTrickWinner.rank >= kNine && c == st.won && !plannedSuitWithDealtTopHonours(c) &&
        findSuitWithMasterForPlay(c) == kNoSuit) {
        g.chosenCardIndex = 1;
        decided = 1;
        return;
    }
    // 4c. No lead plan: low towards partner's ace-ten, remembering the suit.
    if (!st.basic && inSuitRange(c) && st.lead == -1 && P(c, 1) == kAce && P(c, 2) >= kTen &&
        g.playMemoSuitC >= 1 && !(P(c, 3) >= kNine && S(c, 3) >= kNine) &&
        !plannedSuitWithDealtTopHonours(c) && chooseLowestCardOfChosenSuit()) {
        g.planMemoB = PlanMemo{st.seat, c, 1};
        decided = 1;
        if (S(c, 2) != kNoCard && isEquivalentDown(S(c, 1), S(c, 2), c)) g.chosenCardIndex = 2;
        return;
    }
    // 4d. The lead plan's suit with four cards gone and partner's top card above ours.
    const Suit lead = st.lead;
    if (c == lead && inSuitRange(lead) && findSuitWithMasterForPlay(lead) != kNoSuit &&
        playedSlotCount(lead) == 4 && S(lead, 1) != kNoCard && S(lead, 1) < P(lead, 1) &&
        !opponentShowedOutOf(lead) && !holdsMasterInSuit(lead) && !ourSideHoldsTopCards(true) &&
        planSuitFromFlags(0) && !lacksMasterOutsideSuit(g.chosenSuit, false) &&
        chooseLowestCardOfChosenSuit()) {
        decided = 1;
        g.playRuleFlagG() = 1;
        return;
    }
    // 4e. The lead plan's suit, partner longer and our top cards elsewhere.
    if (c == lead && inSuitRange(lead) && S(lead, 1) != kNoCard &&
        partnerLengthIn(lead) > heldCountOfCurrentSuit() && !holdsMasterInSuit(lead) &&
        !ourSideHoldsTopCards(true) && lacksMasterOutsideSuit(g.chosenSuit, false) &&
        planSuitFromFlags(0) && chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        return;
    }
    // 4f.
    g.curSuit = st.won;
}

}  // namespace

bool planLeadSuitFromNotes(Flag& decided, Flag& memoDecided, Flag& toMemoRules) {
    AGlobal& g = sharedGlobal();
    const NotesState st{g.curSeat,      partnerOf(g.curSeat), g.lastTrickWinner.suit,
                        g.leadPlanSuit, g.levelBasic != 0,    g.levelAdvanced != 0};
    if (leadPlanLateStep(st, decided)) return decided != 0;
    Go next = leadPlanStep(st, decided);
    if (next == Go::MarkedSuits) next = markedSuitsStep(st, decided, memoDecided, toMemoRules);
    if (next == Go::FinalChecks) {
        const bool decidedBefore = decided != 0;
        finalChecks(st, decided, toMemoRules);
        // Step 5. A decision of the final checks: the queen under partner's ace when few
        // cards of the suit are left.
        if (!decidedBefore && decided) queenUnderPartnerAceTopCard();
    }
    return decided != 0;
}
