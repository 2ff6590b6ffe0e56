// The first declarer module's early tricks with the side planning to draw trumps: the low card
// towards partner's ruff once the left-hand opponent is out of trumps, the plan made at the
// first trick, the short suit under partner's queen third, the short honour unblocked while
// the ace of trumps is still out, and the second trick's side suit. When the plan to draw
// trumps does not hold: the slam plan's suits, the trumps carrying the play, the leads while
// trumps are out, and at the second trick the trumps through the suit decider. When it holds,
// the rules of first_module_trump_plan.cpp follow.
#include "engine/core/auction_records.h"
#include "engine/core/claims.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/fallback_suit_tests.h"
#include "engine/play/declarer_modules/first_module_rules.h"
#include "engine/play/declarer_modules/first_module_tests.h"
#include "engine/play/declarer_modules/second_module_tests.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/following/declarer_second_hand.h"
#include "engine/play/north_defence/first_module_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/early_rule_tests.h"
#include "engine/play/north_play/plan_records.h"
#include "engine/play/north_play/playable_suit_counts.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/suit_decider/declarer_suit_play.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace declarer_modules {
namespace {

// Neither hand of the side holds the ace of trumps and it has not been played.
bool aceOfTrumpsOut(Suit t) {
    return seatRankIn(t, 1) != kAce && partnerRankIn(t, 1) != kAce &&
           !declarer_reads::rankPlayed(t, kAce);
}

// The plan to draw trumps holds: the side plans trumps and has not noted them done, their ace
// is out, the fit is nine or longer, the seat holds a trump, and the defence has no side suit
// to cash for the setting tricks.
bool trumpPlanHolds(Suit t) {
    AGlobal& g = sharedGlobal();
    return sidePlannedTrumpSuit() && g.playMemoL != t && aceOfTrumpsOut(t) &&
           g.trumpFitLength >= 9 && seatHoldsTrump() && !findSideSuitWhenDefenceNearSet();
}

// The same on a nine-card fit with a suit the seat is void in.
bool nineCardFitPlanHolds(Suit t) {
    return sharedGlobal().trumpFitLength == 9 && trumpPlanHolds(t) && pickSideSuitSeatIsVoidIn();
}

// Rule 4: at the second trick, the suit to set up beside the trumps.
bool secondTrickPlans(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    // 4.2 Below a slam, with the planner's suit low in both hands: low from the ace towards
    //     partner's queen second when the seat was dealt the jack under its ace.
    const Suit x = g.planSideSuit;
    if (belowSlam() && inSuitRange(x) && seatLengthIn(x) > 0 && partnerLengthIn(x) > 0 &&
        seatRankIn(x, 1) <= kTen && partnerRankIn(x, 1) <= kTen && g.playMemoL != t &&
        aceOfTrumpsOut(t) && g.trumpFitLength > 8 && seatHoldsTrump() &&
        pickSuitAceOppositeQueenSecond() && workHandRank(g.chosenSuit, 2) == kJack &&
        playLowest(g.chosenSuit, decided)) {
        g.chosenSuitMemo = g.chosenSuit;
        g.suitChoiceFlags[1] = 1;
        return true;
    }
    // 4.3 A small slam on a nine-card fit: start the seat's long, low suit opposite partner's
    //     short one, and plan to go on with it.
    if (g.callLevel == '6' && nineCardFitPlanHolds(t) && findFitSuitToContinue()) {
        const Suit c = g.chosenSuit;
        if (partnerLengthIn(c) <= 2 && partnerRankIn(c, 1) <= kNine && seatLengthIn(c) >= 5 &&
            seatRankIn(c, 3) <= kNine && playTop(c, decided)) {
            g.playRuleFlagB = 0;
            g.chosenSuitMemo = c;
            g.planSuit = c;
            g.suitChoiceFlags[1] = 1;
            g.planSeat = g.curSeat;
            g.planFlag = 0;
            return true;
        }
    }
    return false;
}

// The opponents' last bid was an opening at the one level by the seat's left-hand opponent.
bool lhoBidAtOneLevel() {
    return lastOpponentBidByLho() && theirLastBid(kCallLevel) == '1';
}

// The dealt hand's fifth trump is the ten.
bool fifthTrumpDealtTen(Suit t) {
    return workHandRank(t, 5) == kTen;
}

// Rule 6.12's lead: the two (or an equal three or four) led in a side suit the seat or the
// side controls, with few of it out or the opponents' bidding showing it short.
bool lowLeadIntoControlledSuit(Suit w) {
    AGlobal& g = sharedGlobal();
    const Suit led = g.ledCardSuit;
    const bool low =
        g.ledCardRank == kTwo || ((g.ledCardRank == kTwo + 1 || g.ledCardRank == kTwo + 2) &&
                                  isEquivalentUp(g.ledCardRank, kTwo));
    if (!low || !inSuitRange(led) || led == g.trumpSuit || !inSuitRange(w)) return false;
    g.curSuit = w;
    if (!holdsMasterCard() && !ourSideHoldsTopCards(false)) return false;
    const char theirLevel = theirLastBid(kCallLevel);
    const bool theirBid = theirLevel >= '1' && theirLevel <= '7';
    const bool shortByBidding =
        theirBid &&
        (ourSeatMark() != kUnset || (theirLastBid(kCallStrain) > 'g' && !ourConvention("myACOLF")));
    return sideAndPlayed(w) + 5 <= 12 || shortByBidding;
}

// Rule 6.4, trumps still out: the trumps take over the play when they and the long suit make
// the contract; with the trumps carrying the play (the memo on trumps and the trump flags set),
// cash a short side honour or cross to partner's side suit when the trumps
// are nearly drawn; otherwise, whatever the level, the safety or the planned side suit, the
// suit decider goes on with the trumps and the module ends.
bool trumpsCarryThePlay(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Seat partner = e.partner;
    if (e.trumpsAccounted) return false;
    // Trumps planned and hardly touched, the long suit and the trumps enough for the
    // contract: the trumps carry the play from now on.
    if (sidePlannedTrumpSuit() && playedSlotCount(t) < 2 && longSuitAndTrumpsMakeContract()) {
        g.chosenSuitMemo = t;
        g.playRuleFlagB = 1;
        g.playRuleFlagC = 1;
        chooseDeclarerSuitPlay(decided);
        return true;
    }
    if (!g.playRuleFlagC || g.chosenSuitMemo != t || !g.playRuleFlagB || !g.suitChoiceFlags[1]) {
        return false;
    }
    const Suit ev = handPlayEvaluation(true);
    if (belowSlam() && g.trumpSafetyFlag && !trumpControlTest() && isSideSuit(ev)) {
        // The seat's singleton honour of the planned suit beside its last trump, the
        // opponents with two trumps and the setting tricks in reach: cash it.
        if (g.trumpFitLength <= 8 && seatLengthIn(ev) == 1 && seatRankIn(ev, 1) >= kQueen &&
            seatLengthIn(t) == 1 && trumpsAllOut(2) && !countWinnersWithPartner(0) &&
            opponentsWouldSetWith(2, false) && playTop(ev, decided)) {
            g.playRuleFlagB = 0;
            g.playRuleFlagC = 0;
            g.chosenSuitMemo = ev;
            return true;
        }
        // Eight trumps gone, an opponent out of them: the top of the solid suit towards
        // partner's honour doubleton, partner to lead on with an entry in another suit.
        if (g.trumpFitLength == 8 && partnerLengthIn(ev) == 2 && partnerRankIn(ev, 2) >= kQueen &&
            ourSideDealtTopHonours(ev, false) && (lhoVoidInTrumps() || rhoVoidInTrumps()) &&
            playedExactly(t, 8) && trumpsAllOut(2) && !lacksMasterOutsideSuit(ev, false) &&
            playTop(ev, decided)) {
            g.planSuit = ev;
            g.planSeat = partner;
            g.planFlag = 0;
            g.playRuleFlagB = 0;
            g.playRuleFlagC = 0;
            return true;
        }
    }
    chooseDeclarerSuitPlay(decided);
    return true;
}

// Rule 6.6, trumps still out: the lead towards partner's ace of trumps, a low trump or the
// planned suit early at game, a singleton to partner's void, or the long trumps in the suit
// decider.
bool trumpsStillOut(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    if (e.trumpsAccounted) return false;
    const bool earlyGame =
        e.tricks <= 4 && g.trumpSafetyFlag && (g.callLevel == '4' || g.callLevel == '5');
    // a. Their one-level opener on the left, the seat's queen-high trumps under partner's ace
    //    doubleton: the top trump.
    if (lhoBidAtOneLevel() && pickSideSingleton() && !holdsMasterInSuit(g.chosenSuit) &&
        lacksMasterOutsideSuit(g.chosenSuit, false) && topTrumpBeatsOpponents(true) &&
        e.tricks <= 4 && workHandRank(t, 1) == kQueen && workHandLength(t) >= 4 &&
        partnerRankIn(t, 1) == kAce && partnerRankIn(t, 2) != kNoCard &&
        partnerRankIn(t, 2) <= kTen && untouched(t) && !ourSideDealtTopHonours(t, true) &&
        seatLengthIn(g.chosenSuit) > 0 && playTop(t, decided)) {
        return true;
    }
    // b. Early at game on an eight-card fit, a high trump already out under the seat's: a low
    //    trump while partner's short honours and top trump keep control.
    if (g.trumpFitLength == 8 && playedSlotCount(t) < 5 && playedRank(t, 1) >= kTen &&
        countHighTrumpsWithPartner() > 3 && playedRank(t, 1) < seatRankIn(t, 1) &&
        seatRankIn(t, 2) < partnerRankIn(t, 1) && workHandLength(t) <= 3 && earlyGame &&
        pickSideSingleton() && !holdsMasterInSuit(g.chosenSuit)) {
        const Suit single = g.chosenSuit;
        const Suit ev = handPlayEvaluation(true);
        if (inSuitRange(ev) && partnerLengthIn(ev) == 2 && partnerRankIn(ev, 1) >= kQueen &&
            untouched(ev) && topTrumpBeatsOpponents(true) &&
            lacksMasterOutsideSuit(single, false) && playLowest(t, decided)) {
            return true;
        }
    }
    // c. Eight trumps gone on an eight-card fit, partner with a side singleton: the top of the
    //    seat's short honour suit, planned for the seat.
    if (g.trumpFitLength == 8 && playedRank(t, 8) != kNoCard && playedRank(t, 2) >= kTen &&
        countHighTrumpsWithPartner() == 3 && earlyGame && partnerHasSingletonSideSuit() &&
        isSideSuit(g.chosenSuit) && !holdsMasterInSuit(g.chosenSuit)) {
        const Suit ev = handPlayEvaluation(true);
        if (inSuitRange(ev) && seatLengthIn(ev) >= 2 && seatLengthIn(ev) <= 3 &&
            seatRankIn(ev, 1) >= kQueen && untouched(ev) && topTrumpBeatsOpponents(true) &&
            playTop(ev, decided)) {
            g.planSuit = ev;
            g.planSeat = g.curSeat;
            g.planFlag = 1;
            return true;
        }
    }
    // d. Both top trumps high and the tricks there: the seat's singleton in partner's void.
    const bool longTrumpsWin = fifthTrumpDealtTen(t) && countWinnersWithPartner(0);
    if (seatHoldsTrump() && partnerHoldsTrump() && longTrumpsWin && topTrumpBeatsOpponents(false) &&
        topTrumpBeatsOpponents(true) && pickSuitPartnerIsVoidIn() &&
        g.chosenSuit == g.chosenSuitMemo && seatLengthIn(g.chosenSuit) == 1 &&
        playTop(g.chosenSuit, decided)) {
        return true;
    }
    // e. The long trumps make the tricks: the suit decider draws them.
    if (seatHoldsTrump() && longTrumpsWin) {
        g.chosenSuitMemo = t;
        g.playRuleFlagB = 1;
        g.playRuleFlagC = 1;
        g.suitChoiceFlags[1] = 1;
        chooseDeclarerSuitPlay(decided);
        return true;
    }
    return false;
}

// The slam plan noted earlier (its flag and its suit) goes on. No card is chosen here: the
// plan's suit stays noted and the card is left to the lead modules that follow.
void finishGrandSlamPlan(Flag& /*decided*/) {}

// Rule 6: the plan to draw trumps does not hold. Each rule that applies ends the module.
void trumpPlanFailedRules(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Seat seat = g.curSeat;
    const Suit w = e.winnerSuit;
    // 6.1 The slam plan with its suit still in the side's hands, or at the second trick of a
    //     grand slam on an eight-card fit with the five top trumps and no suit noted yet: the
    //     slam plan goes on and the module ends.
    {
        const Suit planned = g.chosenSuitMemo;
        const bool plannedSuitHeld =
            inSuitRange(planned) && (seatLengthIn(planned) > 0 || partnerLengthIn(planned) > 0);
        const bool grandSlamStart = e.tricks == 1 && g.callLevel == '7' &&
                                    countHighTrumpsWithPartner() == 5 && g.trumpFitLength == 8 &&
                                    planned == 0;
        if (g.playRuleFlagE && (plannedSuitHeld || grandSlamStart)) {
            finishGrandSlamPlan(decided);
            return;
        }
    }
    // 6.2 A small slam on an eight-card fit without the top trumps, dummy's trumps over
    //     partner's: start the longest suit, from the top when the seat holds its master.
    const Suit longest = g.countedLongestSuit;
    if (g.callLevel == '6' && e.tricks <= 4 && g.playRuleFlagE && seatIsDummy() &&
        seatRankIn(t, 1) >= kEight && partnerHoldsTrump() &&
        partnerLowestIn(t) < seatRankIn(t, 1) && !trumpControlTest() && g.chosenSuitMemo == 0 &&
        inSuitRange(longest) && workHandLength(longest) < 5 && g.trumpFitLength == 8 &&
        !ourSideDealtTopHonours(t, true) &&
        (holdsMasterInSuit(longest) ? playTop(longest, decided) : playLowest(longest, decided))) {
        g.chosenSuitMemo = longest;
        g.suitChoiceFlags[1] = 1;
        return;
    }
    // 6.3 The slam plan with no side suit left to it and the top trump ours: the top trump.
    const Suit memo = g.chosenSuitMemo;
    const bool memoGone =
        memo == 0 || (inSuitRange(memo) && seatLengthIn(memo) == 0 && partnerLengthIn(memo) == 0);
    if (g.playRuleFlagE && seatHoldsTrump() && memoGone && !trumpControlTest() &&
        playTop(t, decided)) {
        return;
    }
    // 6.4 The trumps carrying the play.
    if (trumpsCarryThePlay(e, decided)) return;
    // 6.5 A small slam on an eight-card fit with the seat's long trumps: the left-hand
    //     opponent marked in the last trick's suit, its jack out, one trump left with them,
    //     the winners there: the trick's leader goes on from the top.
    g.curSuit = w;
    if (g.callLevel == '6' && !g.playRuleFlagB && isSideSuit(memo) && g.suitChoiceFlags[1] &&
        g.trumpFitLength == 8 && workHandRank(t, 5) >= kNine && partnerRankIn(t, 1) >= kNine &&
        inSuitRange(w) && lhoSuitMarkIn(w) && sideAndPlayed(w) == 11 &&
        !isRankAccountedForIn(w, kJack) && handPlayEvaluation(true) == w && trumpsAllOut(1) &&
        seatHoldsTrump() && countWinnersWithPartner(0) && resumeFromLeader(true)) {
        decided = 1;
        g.planSuit = w;
        g.planSeat = seat;
        g.planFlag = 1;
        return;
    }
    // 6.6 Trumps still out.
    if (trumpsStillOut(e, decided)) return;
    // 6.7 A small slam with the left-hand opponent out of trumps and partner's trumps to draw
    //     them and ruff: low from the ace doubleton towards partner's queen when the seat holds
    //     every ace and one king; else the trick's leader goes on from the top.
    if (g.callLevel == '6' && e.tricks <= 3 && isCurrentSeatDeclarer() && lhoVoidInTrumps() &&
        partnerTrumpsDrawAndRuffPlan()) {
        if (e.tricks == 1 && pickSideSuitSeatIsVoidIn() && aceCount() == 4 &&
            !partnerHoldsAnySideMaster() && pickSuitBothHoldMaster() && kingCount() == 1 &&
            trumpSuitFlagPattern() && findAceDoubletonOppositeQueen() &&
            playLowest(g.chosenSuit, decided)) {
            return;
        }
        g.curSuit = w;
        if (resumeFromLeader(true)) {
            decided = 1;
            return;
        }
    }
    // 6.8 At the start of a slam, the left-hand opponent out of trumps and declarer's trumps to
    //     draw them and ruff: low in the suit planned.
    if (g.callLevel > '5' && e.tricks < 2 && !e.trumpsAccounted && !seatIsDummy() &&
        lhoVoidInTrumps() && seatTrumpsDrawAndRuffPlan() && playLowest(g.chosenSuit, decided)) {
        return;
    }
    // 6.9 At the second trick below a slam: low in the six-card suit led where an honour is
    //     bare; or low in partner's singleton suit when partner's long suit waits for an entry.
    if (e.tricks == 1 && belowSlam()) {
        if (partnerRankIn(t, 1) >= kQueen && workHandRank(t, 1) >= kQueen && g.trumpSafetyFlag &&
            g.trumpFitLength == 8 && firstSideSuitBothHoldNoMaster(true)) {
            const Suit c = g.chosenSuit;
            const bool queenDoubleton =
                workHandRank(c, 1) == kQueen && workHandRank(c, 2) != kNoCard &&
                workHandRank(c, 3) == kNoCard && partnerRankIn(c, 1) < kJack;
            const bool partnersQueenDoubleton = partnerLengthIn(c) == 2 &&
                                                partnerRankIn(c, 1) == kQueen &&
                                                workHandRank(c, 1) <= kTen;
            if (sideLengthInSuit(c) == 6 && c == g.ledCardSuit &&
                (queenDoubleton || partnersQueenDoubleton) && playLowest(c, decided)) {
                g.chosenSuitMemo = c;
                return;
            }
        }
    }
    if (belowSlam() && seatHoldsTrump() && !seatIsDummy() && inSuitRange(w) &&
        partnerLengthIn(w) >= 4 && partnerRankIn(w, 2) >= kQueen && seatLengthIn(w) == 0 &&
        workHandRank(w, 1) >= kQueen && partnerRankIn(t, 1) <= kNine &&
        lacksMasterOutsideSuit(w, false) && partnerHasSingletonSideSuit()) {
        const Suit c = g.chosenSuit;
        if (untouched(c) && workHandRank(c, 1) <= kQueen && partnerRankIn(c, 1) <= kQueen &&
            sideLengthInSuit(c) >= 4 && playLowest(c, decided)) {
            return;
        }
    }
    // 6.10 Dummy down to trumps and one side suit without its master: a low trump to partner's
    //      master; or low in the seat's last side suit towards partner's ruff.
    const Suit own = onlySideSuitOf(false);
    if (own != kNoSuit && !holdsMasterInSuit(own)) {
        const Suit partnersOwn = onlySideSuitOf(true);
        if (seatIsDummy() && partnersOwn != kNoSuit && partnersOwn != own &&
            partnerHoldsMasterIn(partnersOwn) && partnerRankIn(t, 1) > seatRankIn(t, 1) &&
            playLowest(t, decided)) {
            return;
        }
        if (partnerLengthIn(own) == 0 && seatLengthIn(own) >= 2 && partnerHoldsTrump() &&
            topTrumpBeatsOpponents(true) && playLowest(own, decided)) {
            return;
        }
    }
    // 6.11 Only the second trick goes on. There, on a nine-card fit with no trump played and the
    //      two led in a side suit the side controls, a low trump when partner's ten plan waits.
    if (e.tricks != 1) return;
    g.curSuit = w;
    if (isCurrentSeatDeclarer() && belowSlam() && g.trumpFitLength == 9 && untouched(t) &&
        g.ledCardRank == kTwo && g.ledCardSuit != t &&
        (holdsMasterCard() || ourSideHoldsTopCards(false)) && seatLengthIn(w) >= 2 &&
        partnerLengthIn(w) >= 2 && !ourSideHonoursAllWin() && !ourSideWinnersAfterPlay() &&
        !lastOpponentBidByLho() && !lastOpponentBidByRho() && countHighTrumpsWithPartner() == 5 &&
        findSideSuitWithMaster(w) == 0 && !lacksMasterOutsideSuit(w, false) &&
        topTrumpBeatsOpponents(true) && pickSuitHonourTenPlan() && playLowest(t, decided)) {
        return;
    }
    // 6.12 At a slam or without trumps nothing more. Below it, after a low lead into a suit the
    //      side controls: duck where the side keeps its honours, or set up the solid suit
    //      led, through the side-card chooser.
    if (!belowSlam() || !seatHoldsTrump()) return;
    if (lowLeadIntoControlledSuit(w) && g.lastTrick[1].seat == lhoOf(seat) &&
        g.ledCardRank == kTwo) {
        if (topTrumpsOut(t) && findUnplayedSideSuitWithAceKingQueen() && findSuitForDuck()) {
            g.suitChoiceFlags[1] = 1;
            g.playRuleFlagB = 0;
            chooseDeclarerSideCard(decided);
            return;
        }
        const Suit led = g.ledCardSuit;
        g.curSuit = w;
        if (g.trumpFitLength == 8 && sideLengthInSuit(led) > sideLengthInSuit(t) &&
            ourSideDealtTopHonours(led, false) && pickSideSingleton() && seatRecordedSuit() != 0 &&
            findUnplayedSideSuitWithAceKingQueen() && isCurrentSeatDeclarer() &&
            seatLengthIn(g.chosenSuit) < partnerLengthIn(g.chosenSuit)) {
            markSeatSuitF();
            g.chosenSuitMemo = g.chosenSuit;
            g.suitChoiceFlags[1] = 1;
            g.playRuleFlagB = 0;
            chooseDeclarerSideCard(decided);
            return;
        }
    }
    // 6.13 Otherwise the trumps go first, through the suit decider.
    g.chosenSuitMemo = t;
    g.playRuleFlagB = 1;
    g.playRuleFlagC = 1;
    g.suitChoiceFlags[1] = 1;
    chooseDeclarerSuitPlay(decided);
}

}  // namespace

bool earlyTrickRules(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    // Entry: a long fit, North's low-lead plan on the seat and the left-hand opponent out of
    // trumps: low in the suit to cash or the one partner is void in.
    if (!e.trumpsAccounted && g.trumpFitLength > 9 && g.northPlanRecord.seat == g.curSeat &&
        g.northPlanRecord.firstMark == 'L' && lhoVoidInTrumps() &&
        (findSuitToCashOrEstablish(false) || pickSuitPartnerIsVoidIn()) &&
        playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 1. At the second trick the plan the seat made: low in its suit when live, else its top.
    if (e.tricks == 1 && g.planSeat == g.curSeat) {
        const Suit c = g.planSuit;
        const bool live = g.planFlag && inSuitRange(c) && seatLengthIn(c) > 0;
        g.planSeat = 0;
        g.planSuit = 0;
        if (inSuitRange(c) && (live ? playLowest(c, decided) : playTop(c, decided))) return true;
    }
    const bool planningTrumps = sidePlannedTrumpSuit() && aceOfTrumpsOut(t);
    // 2. Drawing trumps with their ace out: the short suit under partner's queen third.
    if (planningTrumps && g.trumpFitLength > 8 && seatHoldsTrump() &&
        pickSuitPartnerQueenThirdShort() && playTop(g.chosenSuit, decided)) {
        g.chosenSuitMemo = g.chosenSuit;
        return true;
    }
    // 3. Early on a long fit with their ace out: unblock a short honour when three suits are
    //    open, or go on with the seat's plan suit.
    if (e.tricks <= 4 && planningTrumps && g.trumpFitLength > 9) {
        if (seatHoldsTrump() && opponentsThreatenThreeOpenSuits() && pickSideSuitSeatIsVoidIn() &&
            playShortHonourInNotedSuits()) {
            decided = 1;
            return true;
        }
        if (g.planSeat == g.curSeat && inSuitRange(g.planSuit) && seatLengthIn(g.planSuit) > 0) {
            if (findMasterSuitPartnerVoid()) return playTop(g.curSuit, decided);
            return playTop(g.planSuit, decided);
        }
    }
    // 4. The second trick with the side drawing trumps.
    if (e.tricks == 1 && sidePlannedTrumpSuit() && secondTrickPlans(e, decided)) return true;
    // 5. Later at a small slam on a nine-card fit: go on with the long suit chosen at the
    //    second trick while partner's doubleton is down to one card.
    if (e.tricks > 1 && g.callLevel == '6' && !g.planFlag && planningTrumps &&
        inSuitRange(g.chosenSuitMemo) && g.planSeat == g.curSeat && g.suitChoiceFlags[1] &&
        !g.playRuleFlagB && nineCardFitPlanHolds(t)) {
        if (findFitSuitToContinue()) {
            const Suit c = g.chosenSuit;
            if (partnerLengthIn(c) == 1 && partnerRankIn(c, 1) <= kNine && workHandLength(c) >= 5 &&
                workHandRank(c, 3) <= kNine) {
                playTop(g.chosenSuitMemo, decided);
            }
        }
        return decided != 0;
    }
    // 6. The plan to draw trumps does not hold.
    if (!trumpPlanHolds(t)) {
        trumpPlanFailedRules(e, decided);
        return decided != 0;
    }
    // 7 to 9. It holds.
    return trumpPlanRules(e, decided);
}

}  // namespace declarer_modules
