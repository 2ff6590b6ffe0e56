// The first declarer module going on with a plan another module of the lead made: the seat
// named to lead trumps draws or ruffs with them, sets up the planned suit, or crosses under
// partner's top trump; a suit remembered for the seat is led again; below a slam, with their
// best trump still out, the king-second suit goes towards partner's singleton; the plan of
// North's tree is followed low or from the top; and early on, or in a small slam, the bare ace
// is cashed or a suit led for partner's ruff.
#include "engine/core/auction_records.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/suit_plans.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/first_module_rules.h"
#include "engine/play/declarer_modules/first_module_tests.h"
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/play/north_defence/first_module_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/early_rule_planners.h"
#include "engine/play/north_play/early_rule_tests.h"
#include "engine/play/north_play/plan_records.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_memory.h"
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
    if (g.planSuit == t && g.planSeat == g.playMemoG && g.trumpFitLength > 9 &&
        g.trumpSafetyFlag && findVoidForRuff() && ourSideHoldsTopTrumps() &&
        playByChooser(t, decided)) {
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
            !opponentShowedOutOf(c) && seatSuitLength(c) <= 4 && playLowest(c, decided)) {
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
    if (!e.trumpsAccounted && inSeatRange(plan.seat) && g.curSuit == t &&
        opponentShowedOutOf(t) && seatLengthIn(t) > 0 && followLowPlanFromPartner(decided)) {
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
            if (partnerRankIn(c2, 1) == kAce && seatSuitLength(c2) >= 5 &&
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
        if (e.trumpsAccounted && playedSlotCount(c) < 2 && high.rank != kNoCard &&
            high.seat != s && high.seat != e.partner && partnerLengthIn(c) == 1 &&
            partnerRankIn(c, 1) <= kNine && seatRankIn(c, 1) == kAce &&
            seatRankIn(c, 2) == kQueen && seatRankIn(c, 3) == kTen && workHandLength(c) == 4 &&
            theirLastBidStrainIndex() == c) {
            g.planSuit = c;
            g.planSeat = s;
            g.planFlag = 0;
        }
        return true;
    }
    return false;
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
        if (partnerRankIn(c, 1) == kAce && seatSuitLength(c) >= 8) {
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
                partnerLengthIn(c) == 0 && seatLengthIn(c) >= 3 && partnerHoldsTrump() &&
                c != t && seatLengthIn(c) + playedSlotCount(c) > 10 && playLowest(c, decided)) {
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
        if (seatRankIn(c, 2) == kKing && seatSuitLength(c) <= 5 && !opponentShowedOutOf(c) &&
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
