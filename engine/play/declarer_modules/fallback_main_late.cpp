#include "engine/play/declarer_modules/fallback_main_late.h"

#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_modules/fallback_suit_tests.h"
#include "engine/play/declarer_modules/module_terms.h"
#include "engine/play/east_west/suit_controls.h"
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/play/north_defence/shown_out_rules.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/early_rule_planners.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_modules;

namespace {

constexpr Rank kFive = kTwo + 3;
constexpr Rank kSix = kTwo + 4;

Suit wonSuit() {
    return sharedGlobal().lastTrickWinner.suit;
}
// The five high trumps, or four with the highest trump played at least the given rank.
bool highTrumpsOrFourOver(Rank played) {
    const int high = countHighTrumpsWithPartner();
    return high == 5 || (high == 4 && playedRank(sharedGlobal().trumpSuit, 1) >= played);
}

// N1: below slam on a safe eight-card fit: a low card of the suit that crosses to partner
// after the trump honour.
bool lowAfterTrumpHonour(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (w || !belowSlam() || g.trumpFitLength != 8 || !g.trumpSafetyFlag ||
        !planTrumpCrossToPartner()) {
        return false;
    }
    return playLowest(g.chosenSuit, decided);
}

// N2: the seat's trump plan with partner's bare honour or honour doubleton below the seat's
// top trump: the top trump.
bool topTrumpOverPartnersShortHonour(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (w || !plannedAndSafe() || g.planSuit != t || g.planSeat != g.curSeat || g.planFlag ||
        seatRankIn(t, 1) < kJack || partnerRankIn(t, 1) < kJack || partnerRankIn(t, 2) > kTen ||
        partnerRankIn(t, 3) != kNoCard || partnerLowestIn(t) >= seatRankIn(t, 1)) {
        return false;
    }
    return playTop(t, decided);
}

// N3: a slam with one trump out: a low card of the suit partner wins, with no entry problem.
bool lowToPartnersWinner(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!slamLevel() || !trumpsAllOut(1) || !plannedAndSafe() || !partnerHoldsTrump() ||
        chosenSuitHeldWithPartnerEntry() || !chosenSuitMasterAfterRule() ||
        !findSuitPartnerCanWin() || opponentShowedOutOf(g.chosenSuit)) {
        return false;
    }
    return playLowest(g.chosenSuit, decided);
}

// N4: below slam with two trumps out and trumps not under control: the seat's singleton
// honour opposite partner's length, or first the singleton partner ruffs, or a master to reach
// it. Always ends the module once the entry holds.
bool singletonHonourOppositeLength(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!belowSlam() || !plannedAndSafe() || trumpControlTest() || !trumpsAllOut(2) ||
        opponentsWouldSetWith(2, false) || !opponentShowedOutOf(t) ||
        !findSingletonHonourOppositeLongSuit()) {
        return false;
    }
    // 1. Most trumps gone and the left-hand opponent out: the seat's singleton for partner's
    // ten fourth, trumps planned for partner.
    if (completedTrickCount() <= 4 && playedSlotCount(t) >= 7 && lhoVoidInTrumps() &&
        pickSuitPartnerIsVoidIn() && pickSideSingleton() && chosenSuitPlayable()) {
        const Suit c = g.chosenSuit;
        if (playedSlotCount(c) < 2 && partnerRankIn(c, 4) == kTen && playTop(c, decided)) {
            g.chosenSuitMemo = t;
            g.playRuleFlagB = 0;
            g.planSuit = t;
            g.planSeat = partnerOf(g.curSeat);
            g.playFlagE = 1;
            return true;
        }
    }
    // 2. The singleton honour remembered; a master elsewhere first when the honours do not
    // all win.
    findSingletonHonourOppositeLongSuit();
    const Suit s = g.chosenSuit;
    g.curSuit = s;
    g.chosenSuitMemo = s;
    Suit play = s;
    if (pickSuitWithMaster(true)) {
        play = g.chosenSuit;
        if (!honoursAllWinChosen()) {
            g.planSuit = s;
            g.planSeat = g.curSeat;
        }
    }
    g.chosenSuit = play;
    playTop(play, decided);
    g.playRuleFlagB = 0;
    g.suitChoiceFlags[1] = 1;
    return true;
}

// N5: below slam, one trump out: a low card of partner's seven-card suit under the king.
bool lowToPartnersKingSecond(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!belowSlam() || !g.trumpSafetyFlag || g.trumpFitLength != 8 || trumpControlTest() ||
        !trumpsAllOut(1) || !findSevenCardSuitPartnerKingSecond()) {
        return false;
    }
    return playLowest(g.chosenSuit, decided);
}

// N6: below slam: the top of partner's A-K-Q long suit when both hold three or more of one.
bool topOfPartnersLongSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!belowSlam() || !g.trumpSafetyFlag || g.trumpFitLength != 8 || !pickSuitBothThreePlus() ||
        !pickSuitPartnerQueenThirdSeatNine()) {
        return false;
    }
    return playTop(g.chosenSuit, decided);
}

// N7: below slam, the seat's top trumps drawing the last: the top of the six-card suit
// missing the ace.
bool topOfSixCardSuitMissingAce(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!belowSlam() || !g.trumpSafetyFlag || g.trumpFitLength != 8 || partnerLengthIn(t) > 1 ||
        !seatHoldsTrump() || !ourSideHoldsTopTrumps() || !trumpsAllOut(seatLengthIn(t)) ||
        !opponentShowedOutOf(t) || !opponentsCanRunSuit() || !findSixCardSuitMissingAce()) {
        return false;
    }
    return playTop(g.chosenSuit, decided);
}

// N8: below slam with more trumps out, partner's low trumps: a low card of the planner's
// suit that partner is void in, for the ruff.
bool lowForPartnersRuffInHeldSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!belowSlam() || !trumpsOutstandingMore() || g.trumpFitLength < 8 || !partnerHoldsTrump() ||
        partnerRankIn(t, 1) > kNine || !highTrumpsOrFourOver(kTen) ||
        !pickSuitSeatShortPartnerVoid()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (c != g.planSideSuit || !playLowest(c, decided)) return false;
    if (seatLengthIn(c) >= 2 && partnerLengthIn(t) >= 2) {
        planSuitForSeat(c);
    }
    return true;
}

// N9: the first trick of a small slam on a ten-card fit: the planner's short suit from the
// top, planned, when another suit of three honours can be set up.
bool topOfShortHeldSuitInSlam(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit e = g.planSideSuit;
    if (g.callLevel != '6' || completedTrickCount() != 1 || countHighTrumpsWithPartner() != 5 ||
        g.trumpFitLength < 10 || !inSuitRange(e)) {
        return false;
    }
    const bool singletons = seatLengthIn(e) == 1 && partnerLengthIn(e) == 1 &&
                            seatRankIn(e, 1) <= kQueen && partnerRankIn(e, 1) <= kQueen &&
                            playedRank(e, 4) != kNoCard;
    const bool doubletons = seatLengthIn(e) <= 2 && partnerLengthIn(e) <= 2 &&
                            (seatRankIn(e, 1) == kAce || partnerRankIn(e, 1) == kAce) &&
                            seatRankIn(e, 2) != kNoCard && partnerRankIn(e, 2) != kNoCard &&
                            seatRankIn(e, 2) <= kQueen && partnerRankIn(e, 2) <= kQueen &&
                            untouched(e);
    if (!(singletons || doubletons) || !findOtherSuitWithThreeHonours() ||
        !sidePlannedChosenSuit() || !findSuitToEstablish()) {
        return false;
    }
    g.chosenSuit = e;
    if (!playTop(e, decided)) return false;
    planSuitForSeat(e);
    return true;
}

// N10: the first trick of a small slam on an eight-card fit with four trumps dealt: a low card
// of the planner's untouched suit, planned. Ends the module once its tests hold.
bool lowInHeldSuitInSlam(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const Suit h = g.planSideSuit;
    if (g.callLevel != '6' || w || completedTrickCount() != 1 || g.playRuleFlagE ||
        !inSuitRange(h) || workHandRank(h, 1) > kQueen || workHandLength(h) < 2 ||
        partnerRankIn(h, 1) > kQueen || !untouched(h) || g.trumpFitLength != 8 ||
        workHandLength(t) != 4 || countHighTrumpsWithPartner() != 5 || !pickSuitBothHoldMaster()) {
        return false;
    }
    g.chosenSuit = h;
    if (!playLowest(h, decided)) return true;
    planSuitForSeat(h);
    return true;
}

// N11: below slam with one trump out and the tricks there: the top of an untouched eight-card
// suit partner is short or low in.
bool topOfEightCardSuitToClaim(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (completedTrickCount() > 4 || !belowSlam() || !seatHoldsTrump() || !partnerHoldsTrump() ||
        !pickSideSuitSeatIsVoidIn() || g.trumpFitLength != 8 || !trumpsAllOut(1) ||
        !sidePlannedTrumpSuit() || !claimableByCount()) {
        return false;
    }
    // The hand's value outside trumps read as a suit: only a real suit can show the run.
    const std::int32_t valueSuit = handPlayEvaluation(true);
    if (inSuitRange(valueSuit) && isEquivalentDown(kAce, kTen, valueSuit)) return false;
    if (!findSuitPartnerShortOrLow()) return false;
    const Suit c = g.chosenSuit;
    if (lengthWithDummyOfChosen() != 8 || !untouched(c) || !isEquivalentDown(kTen, kSix, c)) {
        return false;
    }
    return playTop(c, decided);
}

// N12: early, below slam, with a short suit: a low card of the eight-card suit of our tops.
bool lowInEightCardSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const int fit = g.trumpFitLength;
    if (completedTrickCount() > 2 || !belowSlam() || countHighTrumpsWithPartner() != 5 ||
        (fit != 8 && fit != 9) || !(hasSingleton() || pickSideSuitSeatIsVoidIn()) ||
        !findLongSuitPartnerTops()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (!playLowest(c, decided)) return false;
    card_action::noteChosenSuit(c);
    g.playRuleFlagB = 0;
    return true;
}

// N13: early, below slam, the seat void where partner holds a low doubleton: a low card of the
// suit partner's honours win, the void suit remembered for the ruffs.
bool lowToPartnersWinningHonours(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (completedTrickCount() > 2 || !belowSlam() || countHighTrumpsWithPartner() != 5 ||
        g.trumpFitLength != 8 || !pickSideSuitSeatIsVoidIn()) {
        return false;
    }
    const Suit v = g.chosenSuit;
    if (partnerLengthIn(v) != 2 || partnerRankIn(v, 1) > kNine ||
        findSuitWithMasterForPlay(t) != 0 || !findSuitToCashOrEstablish(false) ||
        !partnerHonoursAllWinChosen()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (seatLengthIn(c) < 2 || workHandLength(t) < 5 || !playLowest(c, decided)) return false;
    const std::int32_t card = g.chosenCardIndex;
    if (pickSideSuitSeatIsVoidIn()) g.chosenSuitMemo = g.chosenSuit;
    if (findSuitToCashOrEstablish(false)) g.suitChoiceFlags[1] = 1;
    // The card chosen stays the low card of C, whatever the finders left behind.
    g.chosenSuit = c;
    g.curSuit = c;
    g.chosenCardIndex = card;
    g.playRuleFlagB = 0;
    return true;
}

// N14: ten cards of the seat's void suit gone, partner's last one low: a low card of the suit
// to cash, the void suit noted for partner.
bool lowWithPartnersLastCardNoted(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (completedTrickCount() > 5 || !belowSlam() || !highTrumpsOrFourOver(kJack) ||
        g.trumpFitLength != 8 || !pickSideSuitSeatIsVoidIn()) {
        return false;
    }
    const Suit v = g.chosenSuit;
    if (partnerLengthIn(v) != 1 || partnerRankIn(v, 1) > kNine || v != g.chosenSuitMemo ||
        !playedExactly(v, 10) || workHandLength(t) < 5 || findSuitWithMasterForPlay(t) != 0 ||
        !findSuitToCashOrEstablish(false) || !playLowest(g.chosenSuit, decided)) {
        return false;
    }
    g.planMemoC[1] = partnerOf(g.curSeat);
    g.planMemoC[2] = g.chosenSuit;
    g.declarerPlayNoteFlag = 1;
    g.playRuleFlagB = 0;
    return true;
}

// J: a slam with partner out of trumps, the right-hand opponent too and two trumps out: the
// leader's suit resumed from the top, or its lowest card when partner's winning master suit
// is one the seat is void in.
bool resumeLeadersSuitInSlam(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (partnerLengthIn(t) != 0 || !rhoVoidInTrumps() || !trumpsAllOut(2) ||
        !holdsMasterInSuit(t) || isEquivalentDown(seatRankIn(t, 1), seatRankIn(t, 2), t) ||
        !(w || t != g.plannedSuitB) || !planSuitFromFlags(0)) {
        return false;
    }
    if (!resumeFromLeader(true)) return false;
    const Suit s = g.curSuit;
    // Partner's master in another suit is left chosen; when the seat is void there and
    // partner's honours all win, the low card of s crosses to them.
    bool lowest = false;
    if (!lacksMasterOutsideSuit(s, true) && inSuitRange(g.chosenSuit) &&
        seatLengthIn(g.chosenSuit) == 0) {
        lowest = partnerHonoursAllWinChosen();
    }
    g.chosenSuit = s;
    // The lowest card is counted in the leader's own hand: the held counts on record may be
    // another hand's (declarer's when dummy leads), and their count can name a slot past the
    // leader's last card of s.
    g.chosenCardIndex = lowest ? seatLengthIn(s) : 1;
    decided = 1;
    return true;
}

// N15: below slam, the seat's master trump over partner's equal ones, a master suit that
// partner's trumps outlast and a suit to ruff: the leader's suit resumed, trumps planned.
bool resumeWithMasterTrump(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (w || !belowSlam() || g.curSuit != t || !holdsMasterInSuit(t) || partnerLengthIn(t) < 2 ||
        partnerRankIn(t, 1) < kTen || seatLengthIn(t) < 2 || !g.trumpSafetyFlag ||
        g.trumpFitLength != 8 || !isEquivalentUpIn(seatRankIn(t, 1), partnerRankIn(t, 1), t) ||
        !ourSideHoldsTopCards(false)) {
        return false;
    }
    const Suit s = findSuitWithMasterForPlay(t);
    if (!inSuitRange(s) || seatLengthIn(s) < 2) return false;
    const std::int32_t losers = handHeldCount(s) - 1;
    if (!opponentsWouldSetWith(losers, false) || losers >= partnerTrumpCount() ||
        !pickSideSuitSeatIsVoidIn() || !findSuitPartnerVoid() || holdsMasterInSuit(g.chosenSuit) ||
        !trumpsOutstandingMore() || !pickSideSuitSeatIsVoidIn()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (partnerLengthIn(c) == 0 || sideLengthInSuit(c) + playedSlotCount(c) != 13 ||
        !resumeFromLeader(true)) {
        return false;
    }
    decided = 1;
    g.playRuleFlagB = 1;
    g.playRuleFlagC = 1;
    g.chosenSuitMemo = t;
    card_action::notePlan(t, g.curSeat, 0);
    return true;
}

// N16: the seat's master trump beside partner's trumps, partner void in the seat's singleton
// and more trumps out: a low card of it for the ruff, unless partner's trumps and long suit
// make the contract anyway.
bool lowSingletonForPartnersRuff(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (w || !holdsMasterInSuit(t) || !partnerHoldsTrump() ||
        !isEquivalentDown(seatRankIn(t, 1), partnerRankIn(t, 1), t) || !findSuitPartnerVoid()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (holdsMasterInSuit(c) || !trumpsOutstandingMore() || findSuitToCashOrEstablish(true)) {
        return false;
    }
    g.chosenSuit = c;
    std::int32_t partnerSuit = 0;
    const bool longSuit = partnerLongSuitsPattern(partnerSuit) && partnerSuit == c;
    g.chosenSuit = c;
    const bool partnerWins = partnerHonoursAllWinChosen();
    g.chosenSuit = c;
    const bool makes = longSuit && partnerWins && topTrumpBeatsOpponents(true) && trumpsAllOut(1) &&
                       wouldMakeContractWith(partnerTrumpCount() + partnerSuitCount(true));
    g.chosenSuit = c;
    if (makes) return false;
    if (slamLevel() && opponentsWouldSetWith(1, false)) return false;
    return playLowest(c, decided);
}

// N17: below slam, partner's ace of trumps over the seat's equal ones and the memo suit with
// partner: a low card of the seat's short suit partner is void in. The honours and the
// equal cards are read in the cursor suit.
bool lowShortSuitUnderPartnersAce(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const Suit s = g.chosenSuitMemo;
    const int seatTrumps = seatLengthIn(t);
    if (w || !belowSlam() || partnerRankIn(t, 1) != kAce || !g.trumpSafetyFlag || !isSideSuit(s) ||
        partnerLengthIn(s) == 0 || seatLengthIn(s) != 0 || partnerRankIn(t, 3) < kTen ||
        seatRankIn(t, 2) < kTen || !isRankAccountedForIn(g.curSuit, kJack) ||
        !isRankAccountedForIn(g.curSuit, kTen) || seatTrumps < 2 ||
        !isEquivalentUp(partnerRankIn(t, 1), seatRankIn(t, seatTrumps - 1)) ||
        !findFitSuitToContinue() || !pickSuitSeatShortPartnerVoid() ||
        !playLowest(g.chosenSuit, decided)) {
        return false;
    }
    g.playRuleFlagB = 0;
    return true;
}

// N18: below slam, trumps barely touched: a low card towards partner's K-Q-x with the ace out.
bool lowTowardsPartnersKingQueen(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!belowSlam() || playedSlotCount(g.trumpSuit) >= 2 || !pickSideSuitSeatIsVoidIn() ||
        partnerLengthIn(g.chosenSuit) != 0 || !partnerHoldsKQx()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (isRankAccountedForIn(c, kAce) || !untouched(c) || partnerLengthIn(c) < 3 ||
        workHandLength(c) > 2 || workHandRank(c, 1) > kNine || sideLengthInSuit(c) > 6) {
        return false;
    }
    return playLowest(c, decided);
}

// N19: the first trick of a small slam with all four aces, the seat's king over the led suit:
// a low card from the ace of the side singleton suit, trumps planned.
bool lowFromAceAfterFirstTrick(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (completedTrickCount() != 1 || seatRank(1) < kKing || seatRank(2) > kTen ||
        partnerRank(1) > kTen || lengthWithDummy() <= 4 || playedAt(1) < kKing ||
        g.callLevel != '6' || !untouched(t) || countHighTrumpsWithPartner() < 4 ||
        isRankAccountedForIn(t, kTen) || partnerRankIn(t, 2) != kEight || partnerLengthIn(t) > 2 ||
        aceCount() != 4 || !pickSideSingleton()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (seatRankIn(c, 1) != kAce || partnerRankIn(c, 2) != kQueen || !playLowest(c, decided)) {
        return false;
    }
    card_action::notePlan(t, g.curSeat, 1);
    g.chosenSuitMemo = t;
    g.playRuleFlagC = 1;
    return true;
}

// N20: below slam, early, the seat short of trumps and the contract at risk: the master of
// the suit that won the last trick, partner void in it.
bool topOfWonSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const Suit ws = wonSuit();
    if (!belowSlam() || completedTrickCount() > 3 || !untouched(t) || workHandLength(t) > 1 ||
        !isSideSuit(ws) || playedSlotCount(ws) >= 5 || !holdsMasterInSuit(ws) ||
        partnerLengthIn(ws) != 0 || !opponentsWouldSetWith(1, false) ||
        !partnerHasSingletonSideSuit() || holdsMasterInSuit(g.chosenSuit) ||
        partnerRankIn(g.chosenSuit, 1) > kTen) {
        return false;
    }
    g.chosenSuit = ws;
    return playTop(ws, decided);
}

// N21: declarer early below slam with a weak dummy holding the ace of a long suit: the seat's
// top card of it, the suit planned for the seat.
bool topTowardsDummysLongAce(bool w, Suit longest, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const Suit l = longest;
    if (w || completedTrickCount() > 2 || !belowSlam() || g.planSideSuit != g.ledCardSuit ||
        !sidePlannedTrumpSuit() || countHighTrumpsWithPartner() != 5 || g.trumpFitLength != 8 ||
        !isCurrentSeatDeclarer() || longTrumpsWithFifthTen() || !isSideSuit(l) ||
        partnerLengthIn(l) < 6 || partnerRankIn(l, 5) < kFive || partnerRankIn(l, 1) != kAce ||
        partnerRankIn(l, 2) > kTen || seatLengthIn(l) < 2 || seatRankIn(l, 1) > kTen ||
        !untouched(l) || partnerRankIn(t, 1) < kTen || partnerLengthIn(t) < 3 ||
        seatLengthIn(t) < 5 || g.playSeatHcp > 7) {
        return false;
    }
    g.chosenSuit = l;
    g.chosenCardIndex = 1;
    decided = 1;
    card_action::notePlan(l, g.curSeat, 1);
    g.chosenSuitMemo = l;
    g.playRuleFlagA = 1;
    g.playRuleFlagB = 0;
    return true;
}

// N22: early in a small slam on a ten-card fit: the master of the won suit opposite partner's
// singleton, planned for partner.
bool topOfWonSuitOppositeSingleton(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (w || completedTrickCount() > 2 || g.callLevel != '6' || findSideSuitWhenDefenceNearSet() ||
        !g.trumpSafetyFlag || seatRankIn(t, 1) < kJack || g.trumpFitLength < 10 ||
        !pickSideSingleton() || g.chosenSuit == t || !holdsMasterInSuit(g.chosenSuit) ||
        !partnerHasSingletonSideSuit()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    const int length = lengthWithDummyOf(c);
    if (c != wonSuit() || !holdsMasterInSuit(c) || partnerRankIn(c, 1) > kJack || !untouched(t) ||
        opponentShowedOutOf(c) || ourSideDealtTopHonours(c, false) || length < 4 || length > 6 ||
        countSuitsWithControl() > 1 || !playTop(c, decided)) {
        return false;
    }
    card_action::notePlan(c, partnerOf(g.curSeat), 1);
    card_action::noteChosenSuit(c);
    g.playRuleFlagA = 1;
    g.playRuleFlagB = 0;
    return true;
}

// N23: a small slam on a nine-card fit with the five high trumps: a low card of the seat's
// low singleton that partner is void in, for the ruff.
bool lowSingletonForRuffInSlam(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (w || g.callLevel != '6' || findSideSuitWhenDefenceNearSet() || seatRankIn(t, 1) < kJack ||
        !pickSideSingleton() || seatRankIn(g.chosenSuit, 1) > kNine ||
        !ourSideHoldsTopCards(true) || g.trumpFitLength < 9 || countHighTrumpsWithPartner() != 5 ||
        !pickSuitPartnerIsVoidIn()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (seatRankIn(c, 1) > kJack || !partnerHoldsTrump() || partnerLowestIn(t) > kNine ||
        !untouched(t) || opponentShowedOutOf(c)) {
        return false;
    }
    return playLowest(c, decided);
}

// N24: declarer at trick one of a small slam: a low card to partner's singleton ace, dummy's
// long suit under the queen planned for partner.
bool lowToPartnersSingletonAce(bool w, Suit longest, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const Suit ws = wonSuit();
    const Suit l = longest;
    if (w || g.callLevel != '6' || !isCurrentSeatDeclarer() || completedTrickCount() != 1 ||
        countHighTrumpsWithPartner() != 5 || g.establishSuit != t || !g.playRuleFlagB ||
        !partnerHasSingletonSideSuit()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (partnerRankIn(c, 1) != kAce || seatRankIn(c, 1) != kQueen || !untouched(c) ||
        !inSuitRange(ws) || seatRankIn(ws, 1) > kNine || partnerRankIn(ws, 1) != kAce ||
        !inSuitRange(l) || !untouched(l) || seatLengthIn(l) > 1 || seatRankIn(l, 1) > kNine ||
        partnerRankIn(l, 1) != kQueen || !partnerHoldsMasterOf(ws) || !playLowest(c, decided)) {
        return false;
    }
    card_action::notePlan(l, partnerOf(g.curSeat), 1);
    card_action::noteChosenSuit(l);
    g.playRuleFlagB = 0;
    return true;
}

// N25: early in a small slam, trumps led back: a low card of the seat's long suit partner is
// void in, its queen gone third.
bool lowInLongSuitForRuff(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const int tricks = completedTrickCount();
    if (w || g.trumpFitLength < 9 || tricks < 1 || tricks > 4 || g.callLevel != '6' ||
        workHandLength(t) > 5 || countHighTrumpsWithPartner() != 3 || playedRank(t, 2) < kTen ||
        !pickSideSuitSeatIsVoidIn() || wonSuit() != t || !pickSuitPartnerIsVoidIn()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (workHandLength(c) < 6 || playedRank(c, 3) != kQueen || partnerRankIn(t, 1) < kJack ||
        c != g.chosenSuitMemo || seatRankIn(t, 1) < kJack || !playLowest(c, decided)) {
        return false;
    }
    g.playRuleFlagB = 0;
    return true;
}

// N26: a nine-card fit: the seat's low singleton towards partner's ace, planned for partner.
bool singletonTowardsPartnersAce(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (w || findSideSuitWhenDefenceNearSet() || !g.trumpSafetyFlag ||
        seatRankIn(g.trumpSuit, 1) < kJack || g.trumpFitLength < 9 || !pickSideSingleton()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (seatRankIn(c, 1) > kNine || partnerLengthIn(c) < 2 || partnerRankIn(c, 1) != kAce ||
        playedSlotCount(c) >= 8 || opponentShowedOutOf(c) || partnerHonoursAllWinChosen() ||
        !playTop(c, decided)) {
        return false;
    }
    card_action::notePlan(c, partnerOf(g.curSeat), 1);
    return true;
}

// N27: early in a small slam with the three top trumps: a low singleton towards partner's
// queen second.
bool lowSingletonTowardsPartnersQueen(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const Suit ws = wonSuit();
    if (g.callLevel != '6' || completedTrickCount() > 2 || !g.trumpSafetyFlag ||
        g.establishSuit != t || partnerRankIn(t, 2) < kJack || !threeTopTrumpHonours() ||
        !inSuitRange(ws) || partnerLengthIn(ws) != 0 || seatLengthIn(ws) < 2 ||
        holdsMasterInWinnerSuit() || !pickSuitPartnerIsVoidIn() || !pickSideSingleton()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (seatRankIn(c, 1) > kEight || partnerRankIn(c, 2) != kQueen || partnerRankIn(c, 4) < kNine) {
        return false;
    }
    return playLowest(c, decided);
}

// N28: later in a small slam on a nine-card fit: the suit partner ruffs, a low card unless the
// seat holds its master.
bool ruffingSuitLateInSlam(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel != '6' || completedTrickCount() < 5 || g.trumpFitLength < 9 ||
        !g.trumpSafetyFlag) {
        return false;
    }
    const Suit s = findSuitPartnerVoidWithTrumps();
    if (!inSuitRange(s)) return false;
    g.chosenSuit = s;
    g.curSuit = s;
    if (!holdsMasterInSuit(s) && playLowest(s, decided)) return true;
    playTop(s, decided);
    return true;
}

}  // namespace

bool fallbackMainLate(bool trumpsAccounted, Suit longest, Flag& decided) {
    const bool w = trumpsAccounted;
    // N1: the suit that crosses to partner after the trump honour.
    if (lowAfterTrumpHonour(w, decided)) return true;
    // N2: the top trump over partner's short honour.
    if (topTrumpOverPartnersShortHonour(w, decided)) return true;
    // N3: a low card to partner's winner in a slam.
    if (lowToPartnersWinner(decided)) return true;
    // N4: the singleton honour opposite partner's length.
    if (singletonHonourOppositeLength(decided)) return true;
    // N5: a low card to partner's king second.
    if (lowToPartnersKingSecond(decided)) return true;
    // N6: partner's long A-K-Q suit.
    if (topOfPartnersLongSuit(decided)) return true;
    // N7: the six-card suit missing the ace.
    if (topOfSixCardSuitMissingAce(decided)) return true;
    // N8: the planner's suit for partner's ruff.
    if (lowForPartnersRuffInHeldSuit(decided)) return true;
    // N9: the planner's short suit at trick one of a slam.
    if (topOfShortHeldSuitInSlam(decided)) return true;
    // N10: a low card of the planner's suit at trick one of a slam.
    if (lowInHeldSuitInSlam(w, decided)) return true;
    // N11: the eight-card suit to claim.
    if (topOfEightCardSuitToClaim(decided)) return true;
    // N12: a low card of the eight-card suit of our tops.
    if (lowInEightCardSuit(decided)) return true;
    // N13: a low card to partner's winning honours.
    if (lowToPartnersWinningHonours(decided)) return true;
    // N14: a low card with partner's last card of the void suit noted.
    if (lowWithPartnersLastCardNoted(decided)) return true;
    // J: in a slam, the leader's suit resumed.
    if (!belowSlam() && resumeLeadersSuitInSlam(w, decided)) return true;
    // N15: the leader's suit resumed with the master trump.
    if (resumeWithMasterTrump(w, decided)) return true;
    // N16: the singleton for partner's ruff.
    if (lowSingletonForPartnersRuff(w, decided)) return true;
    // N17: the short suit under partner's ace of trumps.
    if (lowShortSuitUnderPartnersAce(w, decided)) return true;
    // N18: a low card towards partner's K-Q-x.
    if (lowTowardsPartnersKingQueen(decided)) return true;
    // N19: a low card from the ace after the first trick of a slam.
    if (lowFromAceAfterFirstTrick(decided)) return true;
    // N20: the master of the won suit.
    if (topOfWonSuit(decided)) return true;
    // N21: the top card towards dummy's long ace.
    if (topTowardsDummysLongAce(w, longest, decided)) return true;
    // N22: the master of the won suit opposite partner's singleton.
    if (topOfWonSuitOppositeSingleton(w, decided)) return true;
    // N23: a low singleton for the ruff in a slam.
    if (lowSingletonForRuffInSlam(w, decided)) return true;
    // N24: a low card to partner's singleton ace.
    if (lowToPartnersSingletonAce(w, longest, decided)) return true;
    // N25: a low card of the long suit for the ruff.
    if (lowInLongSuitForRuff(w, decided)) return true;
    // N26: the singleton towards partner's ace.
    if (singletonTowardsPartnersAce(w, decided)) return true;
    // N27: a low singleton towards partner's queen second.
    if (lowSingletonTowardsPartnersQueen(decided)) return true;
    // N28: the ruffing suit late in a slam.
    if (ruffingSuitLateInSlam(decided)) return true;
    return false;
}
