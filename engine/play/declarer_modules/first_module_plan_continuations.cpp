// The first declarer module going on with a plan another module of the lead made: the seat
// named to lead trumps draws or ruffs with them, sets up the planned suit, or crosses under
// partner's top trump; a suit remembered for the seat is led again; below a slam, with their
// best trump still out, the king-second suit goes towards partner's singleton; the plan of
// North's tree is followed low or from the top; and early on, or in a small slam, the bare ace
// is cashed or a suit led for partner's ruff.
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/first_module_rules.h"
#include "engine/play/declarer_modules/first_module_tests.h"
#include "engine/play/declarer_modules/second_module_tests.h"
#include "engine/play/declarer_rules/declarer_plan_finders.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/play/north_defence/first_module_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/early_rule_planners.h"
#include "engine/play/north_play/early_rule_tests.h"
#include "engine/play/north_play/plan_records.h"
#include "engine/play/notrump/lead_suit_finders.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

namespace declarer_modules {
namespace {

// The seat's bare ace of an untouched side suit, the king neither partner's top card nor the
// highest played: chosenSuit := that suit.
bool blankAceWithKingOut() {
    if (!pickSuitSingletonAce()) return false;
    const Suit c = sharedGlobal().chosenSuit;
    return partnerRankIn(c, 1) != kKing && playedRank(c, 1) != kKing;
}

// The seat is the one another module named to lead trumps (playMemoG). Answers true when a
// rule decided.
bool trumpLeaderPlan(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Seat p = e.partner;
    g.curSuit = t;
    g.chosenSuit = t;
    // 1. A trump plan with the long fit and the top trumps, a ruff to come: the chooser's trump.
    if (g.planSuit == t && g.planSeat == g.playMemoG && g.trumpFitLength > 9 && g.trumpSafetyFlag &&
        findVoidForRuff() && ourSideHoldsTopTrumps() && playByChooser(t, decided)) {
        g.playRuleFlagA = 1;
        return true;
    }
    // 2. One trump out and the master ours, no live plan in partner's hand: draw it.
    const Suit memo = g.chosenSuitMemo;
    if (trumpsAllOut(1) && holdsMasterInTrumps() &&
        (memo == t || g.planSeat != p || memo != g.planSuit || !g.planFlag ||
         partnerLengthIn(memo) == 0) &&
        playTop(t, decided)) {
        return true;
    }
    // 3. Trumps drawn and a finesse suit planned after them: its top card.
    if (e.trumpsAccounted && planTrumpsForFinesseSuit() && playTop(g.chosenSuit, decided)) {
        return true;
    }
    // 4. Their top trump and a trick from setting us: back to the last trick's suit.
    if (!ourSideHoldsTopTrumps() && opponentsWouldSetWith(1, false)) {
        g.curSuit = e.winnerSuit;
        return false;
    }
    // 5. Below a slam on a long fit, the seat's last side suit for partner's ruffs: low in it.
    if (belowSlam() && g.trumpFitLength > 9 && g.trumpSafetyFlag && onlySideSuitWithTrumps()) {
        const Suit c = g.chosenSuit;
        if (partnerLengthIn(c) == 0 && partnerLengthIn(t) >= seatLengthIn(c) &&
            !opponentShowedOutOf(c) && sideLengthInSuit(c) <= 4 && playLowest(c, decided)) {
            g.playRuleFlagB = 0;
            g.chosenSuitMemo = c;
            g.suitChoiceFlags[1] = 1;
            return true;
        }
    }
    //    Else a low trump under partner's top trump, to cross to partner.
    g.chosenSuit = t;
    g.curSuit = t;
    if (chooseLowCardBelowPartnerTop()) {
        g.chosenSuit = t;
        decided = 1;
        g.planMemoC[1] = p;
        g.planMemoC[2] = g.curSuit;
        return true;
    }
    //    Else the lowest trump while the top trumps are ours or trumps are still out; else the
    //    plan is dropped.
    if (ourSideHoldsTopTrumps() || !e.trumpsAccounted) return playLowest(t, decided);
    g.playMemoG = 0;
    return false;
}

// Group 2, rules 4 to 12: the plan of North's tree and the blank ace early on. Answers true
// when a rule decided.
bool recordedPlanRules(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Seat p = e.partner;
    const NorthPlanRecord& plan = g.northPlanRecord;
    // 4. Trumps still out, an opponent shown out of them: partner's low-lead plan goes on.
    if (!e.trumpsAccounted && inSeatRange(plan.seat) && g.curSuit == t && opponentShowedOutOf(t) &&
        seatLengthIn(t) > 0 && followLowPlanFromPartner(decided)) {
        return true;
    }
    // 5. Partner's plan names a suit the seat holds to lead from the top: a low trump under
    //    partner's trumps when dummy crosses with trumps, else the top card of the suit.
    const Suit r = plan.suit;
    if (!e.trumpsAccounted && plan.seat == p && inSuitRange(r) && r != g.curSuit &&
        seatLengthIn(r) > 0 && plan.firstMark == 'H') {
        g.chosenSuit = r;
        if (seatIsDummy() && r == t && partnerLowestIn(t) < seatRankIn(t, 1) &&
            partnerLengthIn(t) >= 2 && seatLengthIn(t) >= 2 && topTrumpBeatsOpponents(false) &&
            trumpsAllOut(2) && ourSideHoldsTopTrumps() && chosenSuitPartnerThirdCard(true) &&
            playLowest(t, decided)) {
            g.planMemoC[1] = p;
            g.planMemoC[2] = t;
            return true;
        }
        if (playTop(r, decided)) return true;
    }
    // 6. Early on an eight-card fit, the bare ace opposite partner's four small: low in the
    //    long suit to go on with.
    if (g.levelAdvanced && belowSlam() && e.tricks <= 3 && g.trumpSafetyFlag &&
        g.trumpFitLength == 8 && blankAceWithKingOut()) {
        const Suit c = g.chosenSuit;
        if (partnerLengthIn(c) >= 4 && partnerRankIn(c, 1) <= kTen && pickSuitLowToPartner(false) &&
            findFitSuitToContinue() && playLowest(g.chosenSuit, decided)) {
            g.playRuleFlagB = 0;
            g.playRuleFlagA = 1;
            return true;
        }
    }
    // 7. Declarer in a small slam with the bare ace of the long suit and five top trumps, a
    //    trick from being set: low in a suit partner ruffs.
    if (isCurrentSeatDeclarer() && g.callLevel == '6' && e.tricks <= 3 && blankAceWithKingOut()) {
        const Suit x = g.chosenSuit;
        if (x == g.countedLongestSuit && seatHoldsTrump() && !pickSuitForExit(false) &&
            countHighTrumpsWithPartner() == 5 && opponentsWouldSetWith(1, false) && x != t &&
            pickSuitPartnerIsVoidIn()) {
            const Suit c = g.chosenSuit;
            if (seatLengthIn(c) >= 2 && partnerRankIn(t, 2) >= kTen && playLowest(c, decided)) {
                g.playRuleFlagB = 0;
                g.chosenSuitMemo = c;
                g.suitChoiceFlags[1] = 1;
                return true;
            }
        }
    }
    // 8. A small slam on an eight-card fit, the queen third of trumps dealt, the bare ace and a
    //    suit headed by partner's ace to run: plan that suit and lead the top trump.
    if (g.callLevel == '6' && !e.trumpsAccounted && g.trumpFitLength == 8 && g.levelAdvanced &&
        e.tricks <= 3 && workHandRank(t, 3) == kQueen && blankAceWithKingOut() &&
        !pickSuitForExit(false) && pickSuitPartnerAceKingQueenOut()) {
        const Suit c = g.chosenSuit;
        if (findSuitWithMasterForPlay(c) == t && playTop(t, decided)) {
            g.planSuit = c;
            g.playMemoI = c;
            g.planSeat = g.curSeat;
            g.planFlag = 0;
            return true;
        }
    }
    // 9. A small slam with five top trumps at the third trick: the seat's singleton ace, partner's
    //    singleton ace in a long suit dealt the ace and king: low to partner's ace, the
    //    seat's singleton planned for partner next.
    if (g.callLevel == '6' && g.playMemoSuitC > 1 && t == g.establishSuit &&
        countHighTrumpsWithPartner() == 5 && e.tricks == 2 && pickSideSingleton()) {
        const Suit c = g.chosenSuit;
        if (seatRankIn(c, 1) == kAce && partnerRankIn(c, 1) <= kQueen && ourSideHoldsTopTrumps() &&
            !g.playRuleFlagB && partnerHasSingletonSideSuit()) {
            const Suit c2 = g.chosenSuit;
            if (partnerRankIn(c2, 1) == kAce && sideLengthInSuit(c2) >= 5 &&
                ourSideDealtTopHonours(c2, true) && untouched(c2) && playLowest(c2, decided)) {
                const std::int32_t card = g.chosenCardIndex;
                if (pickSideSingleton()) {
                    g.planSuit = g.chosenSuit;
                    g.planSeat = p;
                    g.planFlag = 1;
                }
                // The card led stays the one chosen in the long suit.
                g.chosenSuit = c2;
                g.chosenCardIndex = card;
                g.chosenSuitMemo = c2;
                g.suitChoiceFlags[1] = 1;
                return true;
            }
        }
    }
    // 10. A small slam: the chosen suit's master and a small card, partner void there with the
    //     trumps to ruff, partner's plan in a suit the seat is out of: low for the ruff.
    const Suit m = g.chosenSuitMemo;
    if (g.callLevel == '6' && g.playMemoSuitC > 1 && inSuitRange(m) && g.suitChoiceFlags[1] &&
        partnerLengthIn(m) == 0 && holdsMasterInSuit(m) && seatRankIn(m, 2) != kNoCard &&
        seatRankIn(m, 2) <= kTen && partnerLengthIn(t) >= seatLengthIn(m) - 1 &&
        !opponentShowedOutOf(m) && ourSideHoldsTopTrumps() && inSuitRange(g.planSuit) &&
        g.planSuit != m && g.planFlag && g.planSeat == p && seatLengthIn(g.planSuit) == 0 &&
        playLowest(m, decided)) {
        g.planMemoD[1] = m;
        g.planMemoD[2] = g.curSeat;
        return true;
    }
    // 11. Early with safe trumps: cash the bare ace when no suit asks to be given up and the
    //     opponents have not marked it.
    const bool earlySafe = g.levelAdvanced && e.tricks <= 3 && g.trumpSafetyFlag;
    if (earlySafe && blankAceWithKingOut() && seatHoldsTrump() && !pickSuitForExit(false) &&
        !sideFlagInChosenSuit() && playTop(g.chosenSuit, decided)) {
        return true;
    }
    // 12. On a nine-card fit, the long suit being the side's planned run: the side-card rules
    //     choose, the trumps noted as the chosen suit.
    if (earlySafe && g.trumpFitLength > 8 && isSideSuit(g.countedLongestSuit) &&
        g.countedLongestSuit == handPlayEvaluation(false)) {
        g.playRuleFlagB = 1;
        g.playRuleFlagC = 1;
        g.chosenSuitMemo = t;
        chooseDeclarerSideCard(decided);
        return decided != 0;
    }
    return false;
}

// Group 3, rule 6.3.7: a suit for partner's ruff. The cursor suit becomes that suit unless
// a suit nearly played out is cashed first; the plans that follow hand the choice on or lead.
void ruffSuitRules(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Seat s = g.curSeat;
    const Suit ruff = g.chosenSuit;
    // A suit with eight cards gone that still cashes, while a trick from making and safe: low.
    if (!opponentsWouldSetWith(1, false) && !wouldMakeContractWith(1) && seatHoldsTrump() &&
        pickSuitEightPlayedToCash() && playLowest(g.chosenSuit, decided)) {
        return;
    }
    g.curSuit = ruff;
    const Suit cur = ruff;
    // Another module's plan in the seat's king or ace of the plan suit, a suit to run beside:
    // low in the ruff suit.
    const PlanMemo& memo = g.planMemoB;
    const Suit plan = g.planSuit;
    if (memo.seat == s && inSuitRange(memo.suit) && memo.suit == plan && plan != ruff &&
        !memo.flag && seatRankIn(plan, 1) >= kKing && seatLengthIn(plan) >= 2 &&
        partnerLengthIn(plan) > 0 && findSuitToCashOrEstablish(true) &&
        playLowest(g.chosenSuit, decided)) {
        return;
    }
    // All but two of the ruff suit accounted for, the seat's master wins with the honours: cash
    // it, planned for the seat.
    if (sideAndPlayed(cur) == 11 && holdsMasterInSuit(cur) && ourSideHonoursAllWin() &&
        playTop(cur, decided)) {
        g.planSuit = cur;
        g.planSeat = s;
        return;
    }
    // Later on, safe, a short honour under partner's higher one: its top card.
    if (e.trumpsAccounted && e.tricks > 4 && !opponentsWouldSetWith(1, false) &&
        pickSuitWithPartnershipHonours()) {
        const Suit c = g.chosenSuit;
        if (seatRankIn(c, 1) < partnerRankIn(c, 1) && seatLengthIn(c) <= 2 && playTop(c, decided)) {
            return;
        }
    }
    // Below a slam, the left-hand opponent last to bid: the ace-king suit of five between the
    // hands, the seat short, goes to the side-card rules.
    if (belowSlam() && lastOpponentBidByLho() && !opponentsWouldSetWith(1, false) &&
        seatLengthIn(t) >= 2 && findAceQueenFinesseSuit(6)) {
        const Suit k = findAceKingSuitBothHold(g.chosenSuit);
        if (inSuitRange(k) && seatRankIn(k, 1) >= kKing && partnerRankIn(k, 1) >= kKing &&
            workHandLength(k) <= 2 && seatLengthIn(k) + partnerLengthIn(k) == 5) {
            g.planSuit = k;
            g.chosenSuitMemo = k;
            g.suitChoiceFlags[1] = 1;
            chooseDeclarerSideCard(decided);
            return;
        }
    }
    // A short suit with three top honours, partner shorter in it than the hand that acts (the
    // declarer, when the seat is dummy) with the queen or better on top, and no other master to
    // cash: the side-card rules choose in it.
    if (pickShortSuitWithTwoHonours(9)) {
        const Suit c = g.chosenSuit;
        if (seatLengthIn(c) > 0 && partnerLengthIn(c) < heldCountOfChosenSuit() &&
            partnerRankIn(c, 1) >= kQueen && findSuitWithMasterForPlay(c) == kNoSuit) {
            g.chosenSuitMemo = c;
            chooseDeclarerSideCard(decided);
            return;
        }
    }
    // Below a slam on a long fit, the king of a suit with eight gone and a low card led, the ace
    // still out: the leader's top card of it.
    if (belowSlam() && g.trumpFitLength > 9 && seatHoldsRankIn(cur, kKing) &&
        playedSlotCount(cur) >= 8 && g.ledCardRank < kSeven && !opponentShowedOutOf(cur) &&
        !isRankAccountedForIn(cur, kAce) && !opponentsWouldSetWith(1, false) &&
        findSuitWithMasterForPlay(cur) != kNoSuit && findSuitPartnerCanWin()) {
        g.curSuit = cur;
        if (declarer_card::topOfCurrent(decided)) return;
    }
    // At a slam, a long ace-king suit of both hands little played: the side-card rules choose.
    if (!belowSlam() && e.trumpsAccounted && e.tricks > 4) {
        const Suit k = findAceKingSuitBothHold(g.curSuit);
        if (isSideSuit(k) && seatLengthIn(k) + partnerLengthIn(k) >= 7 && playedSlotCount(k) < 5) {
            g.planSuit = k;
            g.chosenSuitMemo = k;
            chooseDeclarerSideCard(decided);
            return;
        }
    }
    // Otherwise the chooser's card in the cursor suit.
    playByChooser(g.curSuit, decided);
}

// Group 3, rule 6.3.8: the last resorts when nothing else is planned.
void lastResortRules(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const NorthPlanRecord& record = g.northPlanRecord;
    // Partner's record with no lead mark, the seat's nine second: the nine.
    if (g.levelAdvanced && record.seat == e.partner && record.firstMark == 'b' &&
        seatRankIn(record.suit, 2) == kNine && playTop(record.suit, decided)) {
        g.chosenCardIndex = 2;
        g.playMemoI = record.suit;
        g.curSuit = record.suit;
        if (partnerLacksCardAtCount()) g.chosenSuitMemo = record.suit;
        return;
    }
    // Safe, with one card of the seat's long suit out: low in it.
    if (!opponentsWouldSetWith(1, false) && longSideSuitOneOutstanding() &&
        playLowest(g.chosenSuit, decided)) {
        return;
    }
    // The seat down to trumps and one side suit: cash from the top where the honours stand
    // right, else hand it to the side-card rules or go back to the last trick's suit.
    const Suit u = onlySideSuitOf(false);
    if (u == kNoSuit) {
        g.curSuit = e.winnerSuit;
        return;
    }
    g.chosenSuitMemo = u;
    const bool topFirst =
        seatRankIn(u, 3) == kQueen ||
        (seatRankIn(u, 2) == kKing &&
         (seatLengthIn(u) == 2 || (partnerLengthIn(u) == 0 && partnerLengthIn(t) >= 2)));
    if (topFirst && playTop(u, decided)) return;
    if (!g.playRuleFlagE || seatLengthIn(t) <= 1 || seatLengthIn(u) == 0 ||
        partnerLengthIn(u) == 0 || playedSlotCount(u) > 0) {
        g.curSuit = e.winnerSuit;
        g.chosenSuitMemo = 0;
        return;
    }
    chooseDeclarerSideCard(decided);
}

// Group 3, rule 6.3: no side-suit plan of the seat's, and the set near or no suit ready to
// set up.
void unplannedRules(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const bool safe = !opponentsWouldSetWith(1, false);
    // 1. Six early on a long fit, a ruff to give in a suit their top honour has gone from: the
    //    seat's singleton partner cannot ruff, else the top of a second short suit.
    if (g.callLevel == '6' && e.tricks <= 5 && g.trumpFitLength > 9 && g.trumpSafetyFlag && safe &&
        findSuitToGiveRuff() && isSideSuit(g.chosenSuit) && queenTenAfterTopHonourPlayed()) {
        bool single = false;
        Suit c1 = kNoSuit;
        if (pickSideSingleton()) {
            c1 = g.chosenSuit;
            single =
                partnerLengthIn(c1) == 0 && !holdsMasterInSuit(c1) && !ourSideHoldsTopCards(true);
        }
        const Suit m = single ? kNoSuit : choosePlaySuit(false);
        const bool other = inSuitRange(m) && !holdsMasterInSuit(m) && !partnerHoldsMasterIn(m);
        if ((single || other) && seatLengthIn(t) >= 3 && partnerLengthIn(t) >= 3) {
            if (single ? playLowest(c1, decided) : playTop(m, decided)) return;
        }
    }
    // 2. Safe, a ruff to give in a suit their top honour has gone from: its top card.
    if (safe && findSuitToGiveRuff() && isSideSuit(g.chosenSuit) &&
        queenTenAfterTopHonourPlayed() && playTop(g.chosenSuit, decided)) {
        return;
    }
    // 3. A long fit headed by partner's ace: low in it.
    if (pickSuitPartnerAceLongFit() && playLowest(g.chosenSuit, decided)) return;
    // 4. A trick short, a finesse the right-hand opponent's void has set up: its top card.
    if (!wouldMakeContractWith(1) && pickSuitFinesseAfterRhoShowsOut() &&
        playTop(g.chosenSuit, decided)) {
        return;
    }
    // 5. Nothing planned and the honours split between the hands: the side-card rules choose.
    if (e.trumpsAccounted && handPlayEvaluation(true) == kNoSuit && pickSuitBothHonoursSplit()) {
        const Suit c = g.chosenSuit;
        g.chosenSuitMemo = c;
        g.curSuit = c;
        g.suitChoiceFlags[1] = 1;
        rememberSuitForSide();
        chooseDeclarerSideCard(decided);
        return;
    }
    // 6. No plan, a trick short, partner with a trump and short in the suit: low in dummy's or
    //    declarer's long suit headed by partner's queen second.
    const Suit c = g.chosenSuit;
    if (!planSuitFromFlags(0) && !wouldMakeContractWith(1) && partnerHoldsTrump() &&
        partnerLengthIn(c) <= 1) {
        const auto longSuitFits = [](Suit l) {
            return isSideSuit(l) && partnerRankIn(l, 2) == kQueen && seatLengthIn(l) > 0 &&
                   partnerLengthIn(l) >= 6 && !ourSideDealtTopHonours(l, true);
        };
        const bool dummy = seatIsDummy();
        const Suit partnerLong = dummy ? partnerStrictlyLongestSuit() : kNoSuit;
        const Suit ownLong = strictlyLongestSuit();
        if (((dummy && longSuitFits(partnerLong)) || longSuitFits(ownLong)) &&
            playLowest(dummy ? partnerLong : ownLong, decided)) {
            return;
        }
    }
    // 7. A suit for partner's ruff when no plan holds or the contract is near.
    if ((!planSuitFromFlags(0) || wouldMakeContractWith(1)) && findSuitToGiveRuff() &&
        isSideSuit(g.chosenSuit)) {
        ruffSuitRules(e, decided);
        return;
    }
    // 8. Otherwise the last resorts.
    lastResortRules(e, decided);
}

// Group 3, rule 6.4: a suit ready to set up with every other suit covered.
bool establishReadySuit(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit c = g.chosenSuit;
    g.curSuit = c;
    g.chosenSuitMemo = c;
    const bool seatShortSafe = seatLengthIn(c) <= 2 && nextCardIsSafeInSuit(c);
    // Both hands queen-high or better, the seat short: low to partner, who has no other entry
    // and no trumps to speak of.
    if (seatRankIn(c, 1) >= kQueen && partnerRankIn(c, 1) >= kQueen && seatShortSafe && c != t &&
        partnerLengthIn(t) <= 1 && lacksMasterOutsideSuit(c, false) && playLowest(c, decided)) {
        return true;
    }
    // Both ten-high or better, the seat short: its top card.
    if (seatRankIn(c, 1) >= kTen && partnerRankIn(c, 1) >= kTen && seatShortSafe &&
        playTop(c, decided)) {
        return true;
    }
    // The seat's card above partner's: the top card, unless partner is shorter with the ten
    // second, when the side's plan decides.
    if (partnerRankIn(c, 1) < seatRankIn(c, 1)) {
        g.curSuit = c;
        if (partnerLacksCardAtCount() && partnerRankIn(c, 2) >= kTen && sidePlannedChosenSuit()) {
            return playLowest(c, decided);
        }
        return playTop(c, decided);
    }
    return playLowest(c, decided) || playTop(c, decided);
}

// Group 3, rule 6.5, the Michaels reading: the right-hand opponent's minor read as a two-suited
// cue bid places the cards so that partner's king second over the seat's jack is worth a lead
// of the planned suit.
bool cueBidPlacesChosenSuit() {
    const AGlobal& g = sharedGlobal();
    const Suit theirs = theirLastBidStrainIndex();
    const Suit m = g.chosenSuitMemo;
    return inSuitRange(m) && lastOpponentBidByRho() && (theirs == kClubs || theirs == kDiamonds) &&
           theirConvention("myMichaelsCueBF") && ourSeatMark() == kUnset &&
           theirs == ourLastBidStrainIndex() && partnerRankIn(m, 2) == kKing &&
           seatRankIn(m, 1) == kJack && playedSlotCount(m) < 4;
}

// Group 3, rule 6.5: the seat's own plan in a side suit R.
void seatPlanRules(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Seat p = e.partner;
    const Suit r = g.planSuit;
    g.curSuit = r;
    // Partner short in R with the top cards ours: the chooser's card.
    if (g.levelAdvanced && partnerLengthIn(r) <= 1 && ourSideHoldsTopCards(false) &&
        playByChooser(r, decided)) {
        return;
    }
    // A grand slam on a nine-card fit, the chosen plan suit with its master and partner ready
    // to ruff: the chooser's card.
    if (g.callLevel == '7' && g.trumpFitLength == 9 && !g.playRuleFlagB && r == g.chosenSuitMemo &&
        g.planFlag && g.suitChoiceFlags[1] && partnerLengthIn(g.chosenSuit) == 0 &&
        partnerHoldsTrump() && holdsMasterInSuit(r) && playByChooser(r, decided)) {
        return;
    }
    // A small slam, the earlier planner's seven-card suit with middle cards untouched: the
    // chooser's card.
    if (g.callLevel == '6' && g.planSideSuit > 0 && g.planFlag &&
        findSevenCardSuitWithMiddleCards() && g.chosenSuit == r && untouched(r) &&
        playByChooser(r, decided)) {
        return;
    }
    // The seat holds the master of R: its top card.
    if (holdsMasterInSuit(r) && playTop(r, decided)) return;
    // Below a slam, dummy with the long suit planned: partner's last side suit is noted and
    // the chooser's card led.
    if (belowSlam() && seatIsDummy() && !opponentsWouldSetWith(1, false) && g.chosenSuitMemo == r &&
        g.planFlag && g.suitChoiceFlags[1] && onlyOneSideSuitLeft(true)) {
        const Suit c = g.chosenSuit;
        if (r == g.countedLongestSuit && partnerLengthIn(r) == 0 && !partnerHonoursAllWinChosen() &&
            seatLengthIn(c) >= 2 && !holdsMasterInSuit(c) &&
            findSuitWithMasterForPlay(c) == kNoSuit) {
            g.planMemoD[1] = c;
            g.planMemoD[2] = p;
            if (playByChooser(g.curSuit, decided)) return;
        }
    }
    // Dummy on a long fit with the king or ace of trumps dealt on top, partner's untouched side
    // master and no other suit to run: the seat's singleton of R.
    if (seatIsDummy() && g.trumpFitLength > 9 && g.trumpSafetyFlag && partnerLengthIn(t) >= 2 &&
        workHandRank(t, 1) >= kKing && partnerLowestIn(t) < seatRankIn(t, 1) &&
        findSuitWithMaster(true, true) && untouched(g.chosenSuit) &&
        findSuitWithMasterForPlay(t) == kNoSuit && partnerLengthIn(r) == 0 &&
        seatLengthIn(r) == 1 && playTop(r, decided)) {
        return;
    }
    // Early with the set near, or no plan to follow, or R the suit kept: cash or go back.
    if (!((e.tricks <= 8 && opponentsWouldSetWith(1, false)) || !planSuitFromFlags(0) ||
          g.playMemoL == g.curSuit)) {
        chooseCashingPlay(decided);
        return;
    }
    const Suit y = onlySideSuitOf(true);
    if (!belowSlam() && e.tricks <= 4 && g.suitChoiceFlags[1] && g.chosenSuitMemo == g.planSuit &&
        opponentsWouldSetWith(1, false) && y != kNoSuit && untouched(y) && planSuitFromFlags(0)) {
        chooseCashingPlay(decided);
        g.playMemoI = y;
        return;
    }
    // Safe with trumps drawn, the chosen plan suit and a low suit to partner: the top of the
    // chosen suit when partner's length there would let them set us.
    if (e.trumpsAccounted && g.suitChoiceFlags[1] && g.chosenSuitMemo == g.planSuit &&
        !opponentsWouldSetWith(1, false) && findSuitWithMasterForPlay(t) == kNoSuit &&
        pickSuitLowToPartner(true) && opponentsWouldSetWith(partnerLengthIn(g.chosenSuit), false) &&
        playTop(g.chosenSuitMemo, decided)) {
        return;
    }
    // Below a slam without trumps, partner's ace of R over the seat's ten or better, the
    // left-hand opponent last to bid: the top of R.
    if (belowSlam() && g.chosenSuitMemo == 0 && !g.planFlag &&
        findSuitWithMasterForPlay(t) == kNoSuit && partnerRankIn(r, 1) == kAce &&
        seatRankIn(r, 1) >= kTen && g.trumpFitLength > 8 && !seatHoldsTrump() &&
        lastOpponentBidByLho() && playTop(g.planSuit, decided)) {
        return;
    }
    // Trumps drawn and the two-suited cue bid read: the top of the plan suit.
    if (e.trumpsAccounted && cueBidPlacesChosenSuit() && playTop(g.planSuit, decided)) return;
    // A suit for partner's ruff: low in it.
    if (findSuitToGiveRuff() && playLowest(g.chosenSuit, decided)) return;
    g.curSuit = e.winnerSuit;
}

// Group 3, rule 6 and its chain: the seat's last side suit down to its master, then the exit
// suit. Answers true when a rule decided.
bool lastSideSuitAndExit(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Seat s = g.curSeat;
    // 6. The last side suit down to its master, partner void and all but two cards of it
    //    accounted for: the top trump first.
    if (onlyOneSideSuitLeft(false)) {
        const Suit c = g.chosenSuit;
        if (partnerLengthIn(c) == 0 && seatLengthIn(c) <= 2 && holdsMasterInSuit(c) &&
            !honoursAllWinChosen() && !opponentShowedOutOf(c) &&
            seatLengthIn(c) + playedSlotCount(c) == 11 && playTop(t, decided)) {
            g.plannedSuitB = t;
            return true;
        }
    }
    // 6.1 A small slam late on, the exit suit planned for the seat and marked by the left-hand
    //     opponent, partner down to one suit the seat cannot overtake: the top trump.
    if (g.levelAdvanced && e.tricks == 9 && g.callLevel == '6' && g.playMemoSuitC > 1 &&
        pickSuitForExit(false)) {
        const Suit c = g.chosenSuit;
        const Suit y = partnersOnlySuit();
        if (inSuitRange(y) && y != c && !holdsMasterInSuit(y) && !honoursAllWinChosen() &&
            seatLengthIn(c) >= 2 && c != t && lhoSuitMarkIn(c) &&
            seatLengthIn(c) + playedSlotCount(c) == 11 && countHighCards(false, true) &&
            g.planSuit == c && g.planFlag && g.planSeat == s && playTop(t, decided)) {
            return true;
        }
    }
    // 6.2 The exit suit: its top card. The ace-queen-ten of their suit over partner's small
    //     singleton, their top card played, is planned for the seat.
    if (pickSuitForExit(false) && g.chosenSuit != t) {
        const Suit c = g.chosenSuit;
        if (!playTop(c, decided)) return false;
        const TheDeckRec& high = g.suitCardsOut[c][1];
        if (e.trumpsAccounted && playedSlotCount(c) < 2 && high.rank != kNoCard && high.seat != s &&
            high.seat != e.partner && partnerLengthIn(c) == 1 && partnerRankIn(c, 1) <= kNine &&
            seatRankIn(c, 1) == kAce && seatRankIn(c, 2) == kQueen && seatRankIn(c, 3) == kTen &&
            workHandLength(c) == 4 && theirLastBidStrainIndex() == c) {
            g.planSuit = c;
            g.planSeat = s;
            g.planFlag = 0;
        }
        return true;
    }
    // 6.3 No side-suit plan of the seat's, and the set near or no suit ready: the first of the
    //     unplanned rules.
    const bool seatPlan = isSideSuit(g.planSuit) && g.planSeat == s;
    const bool safe = !opponentsWouldSetWith(1, false);
    if (!seatPlan && (!safe || !establishSuitOthersCovered())) {
        unplannedRules(e, decided);
        return decided != 0;
    }
    // 6.4 Safe, with a suit ready to set up: lead it.
    if (safe && establishSuitOthersCovered() && establishReadySuit(e, decided)) return true;
    // 6.5 The seat's own plan in a side suit.
    if (seatPlan) seatPlanRules(e, decided);
    return decided != 0;
}

// Group 3: the cursor suit is trumps with every trump accounted for. Answers true when a rule
// decided.
bool trumpsInCursorRules(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Seat p = e.partner;
    if (g.curSuit != t || !e.trumpsAccounted || holdsOnlyOneSuit()) return false;
    const bool advancedSlam = g.levelAdvanced && !belowSlam();
    // 1. A slam safe by a trick, the seat's singleton under partner's tenace, partner's ace of a
    //    long planned suit with the king out: lead it, high from a ten-high doubleton honour.
    if (advancedSlam && g.playMemoSuitC > 0 && pickSingletonUnderPartnerTenace() &&
        !opponentsWouldSetWith(1, false) && findSuitPartnerAceKingOut()) {
        const Suit c = g.chosenSuit;
        if (partnerRankIn(c, 1) == kAce && sideLengthInSuit(c) >= 8) {
            g.curSuit = c;
            const bool high = seatRankIn(c, 1) >= kTen && seatRankIn(c, 2) != kNoCard &&
                              seatRankIn(c, 2) <= kNine && nextCardIsSafeInSuit(c);
            if (high ? playTop(c, decided) : playLowest(c, decided)) {
                g.planMemoC[1] = p;
                g.planMemoC[2] = g.curSuit;
                return true;
            }
        }
    }
    // 2. Six with the master trump, a ruff to come and the long suit to set up opposite
    //    partner's void: its top card.
    if (g.callLevel == '6' && holdsMasterInTrumps() && pickSideSuitSeatIsVoidIn() &&
        pickSideSingleton() && ourSideHoldsTopCards(true) && !opponentsWouldSetWith(1, false) &&
        longSuitToEstablishOppositeVoid()) {
        const Suit c = g.chosenSuit;
        if (playTop(c, decided)) {
            g.chosenSuitMemo = c;
            g.suitChoiceFlags[1] = 1;
            return true;
        }
    }
    // 3. Six on a long fit after their bid above the two level, the seat down to one trump:
    //    its singleton in a suit partner is void in, for the seat to ruff later.
    if (g.callLevel == '6' && theirSavedCallA(1) > '2' && theirSavedCallA(1) <= '7' &&
        g.trumpSafetyFlag && g.trumpFitLength > 10 && partnerRankIn(t, 2) >= kTen &&
        seatLengthIn(g.curSuit) == 1 && pickSideSuitSeatIsVoidIn() &&
        partnerLengthIn(g.chosenSuit) > 0 && pickSuitPartnerIsVoidIn()) {
        const Suit c = g.chosenSuit;
        const Suit m = findSuitWithMasterForPlay(c);
        if (seatLengthIn(c) == 1 && inSuitRange(m) && partnerLengthIn(m) > 0 &&
            playLowest(c, decided)) {
            g.planSuit = c;
            g.planSeat = g.curSeat;
            g.planFlag = 1;
            return true;
        }
    }
    // 4. A slam safe by a trick, the seat's singleton under partner's tenace: low in it, unless
    //    the long suit is the seat's alone and partner's singleton is in a suit the seat is out
    //    of and the side does not run.
    if (advancedSlam && g.playMemoSuitC > 0 && !opponentsWouldSetWith(1, false) &&
        pickSingletonUnderPartnerTenace()) {
        const Suit x = g.countedLongestSuit;
        const bool waits = isSideSuit(x) && partnerLengthIn(x) == 0 && seatLengthIn(x) > 0 &&
                           seatHoldsTrump() && partnerHoldsTrump() &&
                           partnerHasSingletonSideSuit() && seatLengthIn(g.chosenSuit) == 0 &&
                           !ourSideHoldsTopCards(true);
        if (!waits && playLowest(g.chosenSuit, decided)) return true;
    }
    // 5. The exit suit with a planned suit under partner's high cards: low in that suit.
    //    Otherwise, partner down to trumps and one side suit, a long exit suit partner ruffs:
    //    low in it.
    if (pickSuitForExit(false) && g.chosenSuit != t && pickSuitPartnerHighShort() &&
        playLowest(g.chosenSuit, decided)) {
        return true;
    }
    if (pickSideSuitSeatIsVoidIn()) {
        const Suit y = onlySideSuitOf(true);
        if (inSuitRange(y) && pickSuitForExit(false) && g.chosenSuit != y) {
            const Suit c = g.chosenSuit;
            const bool partnerRuns = partnerHoldsMasterIn(y) &&
                                     partnerRankIn(y, 2) < partnerRankIn(y, 1) - 1 &&
                                     seatLengthIn(y) <= 1;
            if ((seatLengthIn(y) == 0 || partnerRuns) && seatHoldsTrump() &&
                partnerLengthIn(c) == 0 && seatLengthIn(c) >= 3 && partnerHoldsTrump() && c != t &&
                seatLengthIn(c) + playedSlotCount(c) > 10 && playLowest(c, decided)) {
                return true;
            }
        }
    }
    // 6. The last side suit, then the exit suit.
    return lastSideSuitAndExit(e, decided);
}

}  // namespace

bool planContinuationRules(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    // Group 1: the seat named to lead trumps.
    if (g.playMemoG == g.curSeat && trumpLeaderPlan(e, decided)) return true;

    // Group 2, 1. The remembered suit is gone from the seat: lead the suit noted for it.
    const Suit h = g.playMemoH;
    if (inSuitRange(g.chosenSuitMemo) && seatLengthIn(g.chosenSuitMemo) == 0 && inSuitRange(h) &&
        seatLengthIn(h) > 0) {
        g.curSuit = h;
        if (declarer_card::lowestForSeat(decided)) return true;
    }
    // Group 2, 2. Declarer drawing trumps at the eleventh trick, the left-hand opponent out of
    //    them: the card for a void or a signal.
    if (g.drawTrumpsFlag && isCurrentSeatDeclarer() && e.tricks == 10 && sideFlagPairTestA() &&
        chooseCardWhenVoidOrSignal()) {
        decided = 1;
        return true;
    }
    // Group 2, 3. Below a slam with their best trump the last one out: the king-second suit
    //    towards partner's singleton.
    if (belowSlam() && e.tricks > 5 && !g.drawTrumpsFlag && trumpsAllOut(1) &&
        !holdsMasterInTrumps() && !partnerHoldsMasterIn(t) && pickSideSuitSeatIsVoidIn() &&
        partnerLengthIn(g.chosenSuit) == 0 && partnerHasSingletonSideSuit()) {
        const Suit c = g.chosenSuit;
        if (seatRankIn(c, 2) == kKing && sideLengthInSuit(c) <= 5 && !opponentShowedOutOf(c) &&
            playTop(c, decided)) {
            return true;
        }
    }
    // Group 2, 4 to 12.
    if (recordedPlanRules(e, decided)) return true;
    // Group 3: trumps in the cursor, all accounted for.
    if (trumpsInCursorRules(e, decided)) return true;
    return decided != 0;
}

}  // namespace declarer_modules
