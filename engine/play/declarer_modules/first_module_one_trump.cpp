// The first declarer module while the opponents hold one trump: whether to draw it, ruff in
// the short hand, cross to partner for a ruff, or go on with a plan begun on an earlier trick.
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/declarer_modules/first_module_rules.h"
#include "engine/play/declarer_modules/first_module_tests.h"
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/ruff_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace declarer_modules {
namespace {

// The seat's and partner's top trumps both beat the opponents'; partner's only.
bool partnerTopTrumpOnlyWins() {
    return topTrumpBeatsOpponents(true) && !topTrumpBeatsOpponents(false);
}

// The seat's top two cards of a suit are not equivalent (read with the suit as cursor suit).
bool seatTopTwoApart(Suit suit) {
    CurSuitGuard keep;
    sharedGlobal().curSuit = suit;
    return !isEquivalentUp(seatRankIn(suit, 1), seatRankIn(suit, 2));
}

// The seat's live plan is the suit: planned for the seat, noted as the chosen suit.
bool livePlanOnSeat(Suit suit) {
    const AGlobal& g = sharedGlobal();
    return inSuitRange(suit) && g.suitChoiceFlags[1] && !g.playRuleFlagB && g.planSuit == suit &&
           g.planSeat == g.curSeat && g.chosenSuitMemo == suit;
}

// A small slam by declarer, the set a trick away, no side suit both hands hold without a
// master, the top trumps ours, another suit of three top honours and the right-hand opponent
// out of trumps: the frame of the slam rules 7.4.2 and 7.5.
bool slamRuffOutFrame() {
    AGlobal& g = sharedGlobal();
    return g.callLevel == '6' && opponentsWouldSetWith(1, false) && isCurrentSeatDeclarer() &&
           !firstSideSuitBothHoldNoMaster(false) && ourSideHoldsTopTrumps();
}

// Rule L: late on, with one trump out, the seat's singleton goes to partner's void.
bool lastSingleton(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (e.tricks < 8 || !onlyOneSideSuitLeft(true) || !trumpsAllOut(1) ||
        !firstSideSuitBothHoldNoMaster(false) || !seatHoldsTrump() || !findSuitPartnerVoid()) {
        return false;
    }
    return playLowest(g.chosenSuit, decided);
}

// Rule M: with playMemoL on trumps, only the seat's plan suit, short or void opposite.
bool planSuitOfTrumpMemo(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit plan = g.planSuit;
    if (g.planSeat != g.curSeat || !isSideSuit(plan) || plan != g.chosenSuitMemo ||
        !partnerHoldsTrump()) {
        return false;
    }
    const bool longer = seatLengthIn(plan) >= 2 && partnerLengthIn(plan) <= 1;
    const bool partnerVoid = seatLengthIn(plan) > 0 && partnerLengthIn(plan) == 0;
    return (longer || partnerVoid) && playTop(plan, decided);
}

// Rule N: North's trump plan with the set a trick away and the best trump not theirs: a trump.
bool northTrumpPlan(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (g.northPlanRecord.suit == e.trumps && opponentsWouldSetWith(1, false) &&
        !trumpControlTest()) {
        if (holdsMasterInTrumps()) return playTop(e.trumps, decided);
        return playByChooser(e.trumps, decided);
    }
    g.curSuit = e.winnerSuit;
    return false;
}

// Rule 1: partner's long trumps ruff; the seat's void suit is nearly all played.
// Answers true when the stretch ends here (decided or not).
bool ruffInLongTrumpHand(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    if (!topTrumpBeatsOpponents(true) || !seatLowTrumpUnderPartnerTop() || !findVoidForRuff()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (!ourSideHoldsTopCards(true) || seatLengthIn(c) != 0 || !partnerHonoursAllWinChosen() ||
        playedSlotCount(c) < 8 || !wouldMakeContractWith(seatLengthIn(t) + sideLengthInSuit(c))) {
        return false;
    }
    if (e.tricks >= 4 || g.trumpFitLength < 10 || countHighTrumpsWithPartner() != 4 ||
        !g.trumpSafetyFlag || !pickSideSuitSeatIsVoidIn() || !pickSideSingleton()) {
        playByChooser(t, decided);
        return true;
    }
    return false;
}

// Rule 2: another module's plan on the seat's ace-jack: low in a suit both hold a master of.
bool otherModulesPlan(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit x = g.planMemoB.suit;
    if (g.planMemoB.seat != g.curSeat || !isSideSuit(x) || partnerRankIn(x, 1) > kTen ||
        seatRankIn(x, 1) != kAce || seatRankIn(x, 2) < kJack || playedRank(x, 1) == kKing ||
        opponentsWouldSetWith(1, false) || findSuitToCashOrEstablish(false) ||
        !pickSuitBothHoldMaster()) {
        return false;
    }
    return playLowest(g.chosenSuit, decided);
}

// Rule 3: dummy with trumps in both hands. Answers true when the rule decided.
bool dummyTrumpsBothHands(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!seatIsDummy() || seatLengthIn(t) < 2 || partnerLengthIn(t) < 2 || !canRuffInTrumps() ||
        partnerCanWinElsewhere(false) || !holdsMasterInAnySuit(true)) {
        return false;
    }
    // The master trump with the last side suit, the longest, all winners: on to rule 4.
    if (holdsMasterInTrumps() && onlyOneSideSuitLeft(false) &&
        g.chosenSuit == g.countedLongestSuit && honoursAllWinChosen()) {
        return false;
    }
    // Without the master trump: a trump by the chooser.
    return !holdsMasterInTrumps() && playByChooser(t, decided);
}

// Declarer opposite one trump, the ruff not there: a void for ruffing whose top cards are ours.
bool declarerOppositeOneTrump() {
    return isCurrentSeatDeclarer() && partnerLengthIn(sharedGlobal().trumpSuit) == 1 &&
           !canRuffInTrumps() && findVoidForRuff() && ourSideHoldsTopCards(true);
}

// Rules 4 and 5: declarer opposite one trump plays a master towards partner's short holding.
bool masterTowardsShortPartner(Flag& decided) {
    AGlobal& g = sharedGlobal();
    // 4. The master opposite a doubleton, untouched: planned for the seat.
    if (declarerOppositeOneTrump() && pickSuitPartnerDoubletonHonoursWin()) {
        const Suit c = g.chosenSuit;
        if (untouched(c) && playTop(c, decided)) {
            planSuitForSeat(c);
            return true;
        }
    }
    // 5. The master opposite a singleton, fewer than five played.
    if (declarerOppositeOneTrump() && pickSuitPartnerSingleton() &&
        playedSlotCount(g.chosenSuit) < 5 && playTop(g.chosenSuit, decided)) {
        return true;
    }
    return false;
}

// Rule 6.1: declarer's plan in W continues where partner cannot ruff a void of the seat's.
bool backToWinnerSuit(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit w = e.winnerSuit;
    if (!isCurrentSeatDeclarer() || !partnerHoldsTrump() || canRuffInTrumps() ||
        !findVoidForRuff()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    return ourSideHoldsTopCards(true) && !g.playRuleFlagB && c != w && playedSlotCount(c) < 9 &&
           partnerLengthIn(w) == 0 && livePlanOnSeat(w) && playTop(w, decided);
}

// Rule 6.3: dummy's long suit at a small slam, partner void in it: low in it, and the plan
// moves to partner's trumps. Answers true when the stretch ends here.
bool dummyLongSuitAtSmallSlam(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit x = g.countedLongestSuit;
    if (!seatIsDummy() || !g.trumpSafetyFlag || seatRankIn(t, 1) < kJack || g.callLevel != '6' ||
        !isSideSuit(x) || workHandLength(x) < 6 || seatRankIn(x, 3) != kJack ||
        seatRankIn(x, 4) > kEight || playedRank(x, 2) > kEight || partnerLengthIn(x) != 0 ||
        playedSlotCount(x) < 4 || playedRank(x, 1) < kJack || partnerLengthIn(t) < 2 ||
        partnerLowestIn(t) >= seatRankIn(t, 1) || !ourSideHoldsTopTrumps() ||
        !opponentsWouldSetWith(1, false) || !findSuitPartnerShortOrLow()) {
        return false;
    }
    g.chosenSuit = x;
    if (seatLengthIn(x) > 0) playLowest(x, decided);
    g.chosenSuitMemo = t;
    g.planSuit = t;
    g.planSeat = e.partner;
    g.playRuleFlagA = 0;
    g.suitChoiceFlags[1] = 1;
    g.planFlag = 1;
    g.playRuleFlagC = 1;
    return true;
}

// Rule 6.4: below a slam, the seat's plan suit goes low to partner's length, the last trump
// out and partner's trumps on top. Answers true when the stretch ends here.
bool planContinuation(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit plan = g.planSuit;
    if (!belowSlam() || !livePlanOnSeat(plan) || !g.planFlag || seatLengthIn(plan) == 0 ||
        partnerLengthIn(plan) < 3 || !trumpsAllOut(1) || opponentsWouldSetWith(3, false) ||
        trumpControlTest() || !topTrumpBeatsOpponents(true) || !playLowest(plan, decided)) {
        return false;
    }
    // Our top cards in it: partner now leads it.
    if (ourSideHoldsTopCards(true)) {
        g.planSeat = e.partner;
        g.planFlag = 0;
        g.declarerPlayNoteFlag = 1;
    }
    return true;
}

// Rule 7.1: below a slam, the seat's plan suit nearly out and its master gone: low in it.
bool planSuitNearlyOut(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit plan = g.planSuit;
    return belowSlam() && livePlanOnSeat(plan) && !g.planFlag && seatLengthIn(plan) >= 3 &&
           sideAndPlayed(plan) == 12 && !holdsMasterInSuit(plan) && trumpsAllOut(1) &&
           !opponentsWouldSetWith(3, false) && !trumpControlTest() && findSuitPartnerShortOrLow() &&
           topTrumpBeatsOpponents(false) && playLowest(plan, decided);
}

// Rule 7.2.1: the queen dropped under the ace of W; the seat's king-jack in a long suit goes
// low towards partner. Answers true when the stretch ends here.
bool kingJackAfterQueenFell(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit w = e.winnerSuit;
    const Rank partnerTop = partnerRankIn(w, 1);
    return g.lastTrickWinner.rank == kAce && seatRankIn(w, 1) == kKing &&
           seatRankIn(w, 2) == kJack && partnerTop != kNoCard && partnerTop <= kNine &&
           workHandLength(w) >= 5 && playedSlotCount(w) < 5 && g.lastTrick[2].rank == kQueen &&
           g.lastTrick[2].seat != e.partner && !opponentsWouldSetWith(1, false) &&
           topTrumpBeatsOpponents(true) && rhoVoidInTrumps() && playLowest(w, decided);
}

// Rule 7.2.2: the seat's long plan suit headed by three honours, continued from the top.
bool longPlanSuitFromTop(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit plan = g.planSuit;
    const Rank partnerTop = partnerRankIn(plan, 1);
    return !g.playRuleFlagB && !opponentsWouldSetWith(1, false) && !trumpControlTest() &&
           g.planSeat == g.curSeat && seatRankIn(plan, 1) >= kQueen && workHandLength(plan) >= 4 &&
           workHandRank(plan, 3) >= kQueen && partnerTop != kNoCard && partnerTop <= kTen &&
           plan == e.winnerSuit && livePlanOnSeat(plan) && topTrumpBeatsOpponents(true) &&
           playTop(g.chosenSuitMemo, decided);
}

// Rule 7.3: the set a trick away, the master trump ours: the seat's master doubleton opposite
// partner's singleton from the top, planned for the seat.
bool masterDoubletonOppositeSingleton(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!opponentsWouldSetWith(1, false) || !holdsMasterInTrumps() || !ourSideHoldsTopTrumps() ||
        !pickMasterDoubletonPartnerSingleton()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (!playTop(c, decided)) return false;
    planSuitForSeat(c);
    return true;
}

// Rule 7.4 (W is trumps): the small-slam ruff and the king-second suit.
// Answers true when the stretch ends here.
bool slamRulesAfterTrumpTrick(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    // 1. A ruff in the noted suit, partner short in it: the chooser's trump.
    if (g.curSuit == t && g.callLevel == '6' && opponentsWouldSetWith(1, false) &&
        isCurrentSeatDeclarer() && firstSideSuitBothHoldNoMaster(false) && seatHoldsTrump() &&
        ourSideHoldsTopTrumps() && seatLowTrumpUnderPartnerTop() && findVoidForRuff()) {
        const Suit c = g.chosenSuit;
        if (ourSideHoldsTopCards(true) && g.playRuleFlagB && isSideSuit(c) &&
            partnerLengthIn(c) <= 1 && g.suitChoiceFlags[1] && c == g.chosenSuitMemo &&
            playByChooser(t, decided)) {
            return true;
        }
    }
    // 2. The king-second suit opposite partner's jack-high three, another suit of three top
    //    honours behind it: its top card, noted.
    if (g.playRuleFlagB && g.curSuit == t && slamRuffOutFrame() && holdsMasterInTrumps() &&
        pickSuitKingSecondOppositeThree()) {
        const Suit c = g.chosenSuit;
        if (!ourSideHoldsTopCards(true) && findOtherSuitWithThreeHonours() && rhoVoidInTrumps()) {
            g.playRuleFlagB = 0;
            if (playTop(c, decided)) {
                g.chosenSuitMemo = c;
                g.suitChoiceFlags[1] = 1;
            }
            return true;
        }
    }
    return false;
}

// Rule 7.5 (W is a side suit): the small-slam plays while the right-hand opponent is out of
// trumps.
bool slamRulesAfterSideTrick(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit w = e.winnerSuit;
    const bool memoOnW = w == g.chosenSuitMemo && g.suitChoiceFlags[1] && !g.playRuleFlagB;
    // 1. The seat's master of W opposite a void, partner's king-second suit noted for later.
    if (partnerLengthIn(w) == 0 && holdsMasterInSuit(w) && memoOnW && slamRuffOutFrame() &&
        holdsMasterInTrumps() && findOtherSuitWithThreeHonours() &&
        pickSuitKingSecondOppositeThree()) {
        const Suit c = g.chosenSuit;
        if (!ourSideHoldsTopCards(true) && rhoVoidInTrumps()) {
            g.planMemoD[1] = c;
            g.planMemoD[2] = e.partner;
            g.chosenSuitMemo = c;
            return playTop(w, decided);
        }
    }
    // 2. Neither hand holds W: the noted suit from the top.
    const Suit memo = g.chosenSuitMemo;
    if (seatLengthIn(w) == 0 && partnerLengthIn(w) == 0 && inSuitRange(memo) && memo != w &&
        g.suitChoiceFlags[1] && !g.playRuleFlagB && slamRuffOutFrame() &&
        findOtherSuitWithThreeHonours() && rhoVoidInTrumps() && playTop(memo, decided)) {
        return true;
    }
    // 3. The seat's master of W over a short partner, its top two apart: W from the top.
    return g.callLevel == '6' && holdsMasterInSuit(w) && partnerLengthIn(w) <= 1 &&
           seatLengthIn(w) >= 2 && seatTopTwoApart(w) && memoOnW && slamRuffOutFrame() &&
           findOtherSuitWithThreeHonours() && rhoVoidInTrumps() && playTop(w, decided);
}

// Rule 7.6: below a slam on an eight-card fit, the seat's master of W opposite partner's void,
// the plan live on it: low in the noted suit. Answers true when the stretch ends here.
bool eightCardFitPlanInWinnerSuit(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit w = e.winnerSuit;
    if (!belowSlam() || g.trumpFitLength != 8 || !isSideSuit(w) || !livePlanOnSeat(w) ||
        partnerLengthIn(w) != 0 || !holdsMasterInSuit(w) || partnerLengthIn(t) < 2 ||
        partnerLowestIn(t) >= seatRankIn(t, 1) || !ourSideHoldsTopTrumps() || !g.planFlag) {
        return false;
    }
    const Suit memo = g.chosenSuitMemo;
    g.chosenSuit = memo;
    if (seatLengthIn(memo) > 0) playLowest(memo, decided);
    return true;
}

// Rule 7.7: a small slam after their three-level suit bid, partner out of trumps: a trump
// lead when the seat's void faces partner's king second. Answers true when the stretch ends.
bool smallSlamOverTheirThreeBid(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit theirs = theirLastBidStrainIndex();
    if (g.callLevel != '6' || g.trumpFitLength != 10 || partnerHoldsTrump() || !g.trumpSafetyFlag ||
        ourSeatMark() != g.actingLetter ||
        theirLastBid(static_cast<std::int32_t>(kCallLevel)) != '3' || !inSuitRange(theirs) ||
        sideAndPlayed(theirs) != e.tricks + 6) {
        return false;
    }
    if (!pickSideSuitSeatIsVoidIn() || partnerRankIn(g.chosenSuit, 2) != kKing ||
        !lacksMasterOutsideSuit(g.chosenSuit, false)) {
        return false;
    }
    return playLowest(t, decided);
}

// Rule 7.8 (W is trumps): the plan suit for partner's three, or dummy's long suit at a slam.
bool noteSuitAfterTrumpTrick(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit memo = g.chosenSuitMemo;
    // 1. Below a slam, the plan suit nearly played out, partner with three: its top card.
    if (belowSlam() && isSideSuit(memo) && g.trumpSafetyFlag && g.suitChoiceFlags[1] &&
        g.trumpFitLength > 7 && ourSideHoldsTopCards(false) && seatRankIn(t, 2) >= kTen &&
        seatLowTrumpUnderPartnerTop() && playedSlotCount(memo) >= 8 && partnerLengthIn(memo) == 3 &&
        seatLengthIn(memo) <= 1 && memo == g.planSuit && g.planSeat == g.curSeat && !g.planFlag &&
        !opponentShowedOutOf(memo) && playTop(memo, decided)) {
        return true;
    }
    // 2. At a slam early on, declarer's master of partner's long suit: its top card.
    const Suit x = g.countedLongestSuit;
    return g.callLevel > '5' && e.tricks >= 2 && e.tricks <= 4 && memo == 0 && g.trumpSafetyFlag &&
           g.trumpFitLength > 9 && ourSideHoldsTopCards(false) && seatRankIn(t, 2) >= kTen &&
           seatLowTrumpUnderPartnerTop() && partnerLengthIn(t) == 1 && isCurrentSeatDeclarer() &&
           inSuitRange(x) && partnerLengthIn(x) >= 6 && seatLengthIn(x) <= 1 &&
           holdsMasterInSuit(x) && untouched(x) && lacksMasterOutsideSuit(x, false) &&
           playTop(x, decided);
}

// Rule 7.9: at the Advanced level in four of a major, a trump towards dummy's ruff of the seat's
// singleton in W.
bool trumpLeadToDummysRuff(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit w = e.winnerSuit;
    const Suit y = g.chosenSuitMemo;
    if (w == t || e.tricks > 4 || !g.levelAdvanced || g.callLevel != '4' || !g.trumpSafetyFlag ||
        g.trumpFitLength != 10 || seatLengthIn(w) > 1 || g.trickWinningCard.suit == t ||
        !g.suitChoiceFlags[1] || !isSideSuit(y) || y == w || seatLengthIn(y) != 0 ||
        partnerLengthIn(y) == 0 || !partnerHoldsTrump() || seatLengthIn(t) < 3) {
        return false;
    }
    return seatLowTrumpUnderPartnerTop() && !opponentsWouldSetWith(2, false) &&
           pickSideSingleton() && g.chosenSuit == w && !holdsMasterInSuit(w) &&
           partnerLengthIn(w) > 0 && !ourSideHoldsTopCards(true) && playLowest(t, decided);
}

// Rules 7.10 and 7.11: late in the hand, partner's trumps on top, the seat's long plan suit.
bool latePlanSuit(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit w = e.winnerSuit;
    const Suit y = g.chosenSuitMemo;
    // 10. The seat short in trumps, all the plan suit's cards but its own gone: its top card.
    if (e.tricks > 5 && w == t && topTrumpBeatsOpponents(true) && seatLengthIn(t) <= 1 &&
        inSuitRange(y) && y == g.planSuit && y == g.countedLongestSuit && g.planSeat == g.curSeat &&
        !g.planFlag && seatLengthIn(y) >= 2 && partnerLengthIn(y) == 0 && partnerHoldsTrump() &&
        seatLowTrumpUnderPartnerTop() && !opponentsWouldSetWith(1, false) && pickSideSingleton()) {
        const Suit c = g.chosenSuit;
        if (c != t && !holdsMasterInSuit(c) && partnerLengthIn(c) > 0 &&
            !ourSideHoldsTopCards(true) && handHeldCount(y) + playedSlotCount(y) == 13 &&
            playTop(y, decided)) {
            return true;
        }
    }
    // 11. Dummy's long suit run, the set near, partner's last side suit not ours: low in the
    //     noted suit.
    if (topTrumpBeatsOpponents(true) && topTrumpBeatsOpponents(false) && w != t && e.tricks > 5 &&
        w == g.countedLongestSuit && w == y && w == g.planSuit && partnerLengthIn(w) == 0 &&
        g.planSeat == g.curSeat && seatIsDummy() && g.planFlag && trumpsAllOut(1) &&
        seatRankIn(t, 1) > partnerLowestIn(t) && opponentsWouldSetWith(1, false) &&
        ourSideDealtTopHonours(w, false) && onlyOneSideSuitLeft(true)) {
        const Suit c = g.chosenSuit;
        if (!holdsMasterInSuit(c) && seatLengthIn(c) > 0 && !ourSideHoldsTopCards(true) &&
            playLowest(y, decided)) {
            return true;
        }
    }
    return false;
}

// Rules 7.12 and 7.13: dummy's solid long suit opposite partner's void, partner's trumps only
// on top: its top card.
bool dummysLongSuitOppositeVoid(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit w = e.winnerSuit;
    const Suit x = g.countedLongestSuit;
    const bool frame = partnerTopTrumpOnlyWins() && isSideSuit(x) && partnerLengthIn(x) == 0 &&
                       holdsMasterInSuit(x);
    const auto runsAlone = [&] {
        return seatIsDummy() && belowSlam() && trumpsAllOut(1) && opponentsWouldSetWith(1, false) &&
               ourSideDealtTopHonours(x, false) && !opponentShowedOutOf(x) &&
               findSuitWithMasterForPlay(x) == 0;
    };
    // 12. After a trump trick, no plan yet: the long suit from the top, noted.
    if (frame && e.tricks > 5 && w == t && g.planSeat == 0 && g.chosenSuitMemo == 0) {
        if (playedSlotCount(x) < 5 && runsAlone() && playTop(x, decided)) {
            g.chosenSuitMemo = x;
            g.suitChoiceFlags[1] = 1;
            g.playRuleFlagB = 0;
            return true;
        }
        return false;
    }
    // 13. The long suit noted and W, partner's last side suit low and long enough to wait.
    if (frame && w != t && e.tricks > 6 && !g.playRuleFlagB && g.suitChoiceFlags[1] && w == x &&
        g.planSeat == 0 && g.chosenSuitMemo == x && runsAlone() && onlyOneSideSuitLeft(true)) {
        const Suit c = g.chosenSuit;
        return c != x && seatRankIn(c, 1) <= kNine && lowSuitNeedsPartnerLength(c) &&
               playTop(x, decided);
    }
    return false;
}

// Rules 6 and 7: the plans and the chain that ends with the top trump.
bool planRulesAndChain(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit w = e.winnerSuit;
    // 6.1 Declarer's live plan in W, partner void in it: W again.
    if (backToWinnerSuit(e, decided)) return true;
    // 6.2 Low towards partner's ace-queen doubleton.
    if (pickSuitPartnerAceQueenDoubleton() && !opponentsWouldSetWith(1, false) &&
        playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 6.3 Dummy's long suit at a small slam; the plan moves to partner's trumps.
    if (dummyLongSuitAtSmallSlam(e, decided)) return true;
    // 6.4 Below a slam, the plan suit low to partner's length.
    if (planContinuation(e, decided)) return true;
    // 7.1 Below a slam, the plan suit nearly out.
    if (planSuitNearlyOut(decided)) return true;
    // 7.2 After a side-suit trick: the king-jack after the queen fell; the long plan suit.
    if (w != t && kingJackAfterQueenFell(e, decided)) return true;
    if (w != t && longPlanSuitFromTop(e, decided)) return true;
    // 7.3 The set a trick away: the master doubleton opposite partner's singleton.
    if (masterDoubletonOppositeSingleton(decided)) return true;
    // 7.4 After a trump trick: the small-slam ruff and the king-second suit.
    if (w == t && slamRulesAfterTrumpTrick(e, decided)) return true;
    // 7.5 After a side-suit trick: the small-slam plays.
    if (w != t && slamRulesAfterSideTrick(e, decided)) return true;
    // 7.6 Below a slam on an eight-card fit, the plan live in W.
    if (eightCardFitPlanInWinnerSuit(e, decided)) return true;
    // 7.7 A small slam over their three-level suit bid.
    if (smallSlamOverTheirThreeBid(e, decided)) return true;
    // 7.8 After a trump trick: the plan suit for partner's three; dummy's long suit at a slam.
    if (w == t && noteSuitAfterTrumpTrick(e, decided)) return true;
    // 7.9 A trump towards dummy's ruff.
    if (trumpLeadToDummysRuff(e, decided)) return true;
    // 7.10, 7.11 Late plan suits.
    if (latePlanSuit(e, decided)) return true;
    // 7.12, 7.13 Dummy's long suit opposite partner's void.
    if (dummysLongSuitOppositeVoid(e, decided)) return true;
    // 7.14 Otherwise the top trump.
    return playTop(t, decided);
}

}  // namespace

bool oneTrumpOutRules(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    // L. Late on, the seat's singleton to partner's void.
    if (lastSingleton(e, decided)) return true;
    // The rest needs the opponents to hold exactly one trump.
    if (!trumpsAllOut(1)) return false;
    g.curSuit = t;
    // M. The trump memo keeps only the seat's plan suit.
    if (g.playMemoL == t) return planSuitOfTrumpMemo(decided);
    // N. Without our trump sequence or the tricks to make it, only North's trump plan.
    if (!seatHoldsTrump() || !ourSideHasMasterSequence() ||
        (!countSureTricks(false, 1) && !countSureTricks(true, 1))) {
        return northTrumpPlan(e, decided);
    }
    // 1. Partner's long trumps ruff the seat's played-out void suit.
    if (ruffInLongTrumpHand(e, decided)) return decided != 0;
    // 2. Another module's plan on the seat's ace-jack.
    if (otherModulesPlan(decided)) return true;
    // 3. Dummy with trumps in both hands.
    if (dummyTrumpsBothHands(decided)) return true;
    // 4, 5. Declarer's master towards partner's doubleton or singleton.
    if (masterTowardsShortPartner(decided)) return true;
    // 6, 7. The plans, and the chain that ends with the top trump.
    planRulesAndChain(e, decided);
    return decided != 0;
}

}  // namespace declarer_modules
