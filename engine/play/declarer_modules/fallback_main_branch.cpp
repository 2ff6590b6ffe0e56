#include "engine/play/declarer_modules/fallback_main_branch.h"

#include <cstdlib>

#include "engine/core/auction_records.h"
#include "engine/core/claims.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/fallback_main_late.h"
#include "engine/play/declarer_modules/fallback_main_middle.h"
#include "engine/play/declarer_modules/fallback_suit_tests.h"
#include "engine/play/declarer_modules/module_terms.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/declarer_rules/declarer_plan_finders.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_defence/early_honour_suits.h"
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/north_play/suit_to_cash.h"
#include "engine/play/suit_decider/declarer_suit_play.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_holding_tests.h"

using namespace declarer_modules;

bool findLongMasterSuitPartnerShort() {
    AGlobal& g = sharedGlobal();
    if (!partnerHoldsTrump()) return false;
    for (Suit s = 1; s <= 4; ++s) {
        if (seatLengthIn(s) >= 5 && partnerLengthIn(s) <= 3 && holdsMasterInSuit(s)) {
            g.chosenSuit = s;
            return true;
        }
    }
    return false;
}

namespace {

// M1: late in the hand, a side suit where the seat's top card and partner's touch: a low card,
// so the two honours can win separately.
bool lowUnderTouchingHonours(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (completedTrickCount() < 10 || !w || !findSuitToCashOrEstablish(false) ||
        !seatHoldsTrump()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (seatLengthIn(c) < 2 || partnerLengthIn(c) == 0) return false;
    if (std::abs(seatRankIn(c, 1) - partnerRankIn(c, 1)) != 1) return false;
    return playLowest(c, decided);
}

// M2a: dummy in a slam early on, partner down to one side suit: a low card from the seat's
// ace-jack holding in its long suit that partner is void in, keeping the ace for the end-play.
bool lowFromAceForEndplay(Suit longest, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (g.levelBasic || !slamLevel() || completedTrickCount() > 2 || isCurrentSeatDeclarer() ||
        g.playRuleFlagC || !onlyOneSideSuitLeft(true) || !findSuitToCash() ||
        !findSuitForEndplay()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (partnerLengthIn(c) != 0 || seatRankIn(c, 1) != kAce || seatRankIn(c, 3) < kJack ||
        ourSideDealtTopHonours(c, false) || c != longest) {
        return false;
    }
    return playLowest(c, decided);
}

// M2b: dummy in a slam with partner still holding trumps: the end-play suit from the top.
bool topOfEndplaySuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (g.levelBasic || isCurrentSeatDeclarer() || !slamLevel() || completedTrickCount() > 4 ||
        g.playRuleFlagC || !partnerHoldsTrump() || !findSuitToCash() || !findSuitForEndplay()) {
        return false;
    }
    return playTop(g.chosenSuit, decided);
}

// The unblock tail, run when the seat's short honours block partner's suit (left in C): the
// seat takes its blocking honours first, or draws trumps with the top ones. Always ends the
// module.
void unblockTail(bool w, Suit longest, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    const Suit t = g.trumpSuit;
    // M-U1: partner's two trumps and the top trumps between us: draw trumps from the top first,
    // the blocked suit noted for the seat.
    if (!w && partnerLengthIn(t) == 2 && seatLengthIn(t) >= 2 && ourSideHoldsTopTrumps()) {
        g.planSeat = g.curSeat;
        g.planSuit = c;
        playTop(t, decided);
        return;
    }
    // M-U2: the seat's bare honour in partner's other suit: cash it at once.
    std::int32_t partnerSuit = 0;
    if (!w && untouched(c) && seatRankIn(c, 1) >= kQueen && seatLengthIn(c) == 1 &&
        partnerLengthIn(c) >= 2 && partnerLongSuitsPattern(partnerSuit) && partnerSuit == c) {
        playTop(c, decided);
        return;
    }
    // M-U3: dummy below game with a strong six-card suit partner is void in: run it from the
    // top and keep it as the plan.
    if (!w && partnerHoldsTrump() && seatIsDummy() && !isGameContract() &&
        isSideSuit(longest) && workHandLength(longest) >= 6 && workHandRank(longest, 3) >= kJack &&
        partnerLengthIn(longest) == 0) {
        playTop(longest, decided);
        g.planSeat = g.curSeat;
        g.planSuit = longest;
        g.playRuleFlagA = 1;
        return;
    }
    // M-U4: trumps in both hands: the suit decider plays, trumps remembered.
    if (!w && partnerLengthIn(t) >= 2 && seatLengthIn(t) >= 2) {
        g.chosenSuitMemo = t;
        g.suitChoiceFlags[1] = 1;
        g.playRuleFlagC = 1;
        chooseDeclarerSuitPlay(decided);
        return;
    }
    // M-U5: the last trump out and the left-hand opponent void in trumps: no card from here.
    if (trumpsAllOut(1) && lhoVoidInTrumps()) return;
    // Otherwise the blocking honour from the top.
    playTop(c, decided);
}

// M3: a grand slam with partner's ace-king-queen of trumps over the seat's small ones and the
// jack accounted for: a low trump towards partner, partner's remembered suit planned for it.
bool lowTrumpTowardsPartner(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!g.levelAdvanced || !sidePlannedTrumpSuit() || !g.trumpSafetyFlag ||
        !isRankAccountedForIn(t, kJack) || w || g.callLevel != '7' || playedSlotCount(t) >= 4 ||
        workHandLength(t) < 2 || partnerRankIn(t, 2) < kQueen || seatRankIn(t, 2) > kNine ||
        !pickTrumpAheadOfPartnerAceKing() || g.chosenSuit != t || !playLowest(t, decided)) {
        return false;
    }
    g.planSuit = g.chosenSuitMemo;
    g.planSeat = partnerOf(g.curSeat);
    g.planFlag = 0;
    return true;
}

// M4: a small slam, the seat void in trumps and the high trumps ours: the master of a side
// suit partner is void in, from the top.
bool masterOppositePartnersVoid(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (w || !sidePlannedTrumpSuit() || !g.trumpSafetyFlag || g.trumpFitLength < 8 ||
        findSuitForDuck() || longTrumpsWithFifthTen() || g.callLevel != '6' ||
        seatLengthIn(t) != 0 || countHighTrumpsWithPartner() < 4 || t == g.plannedSuitB) {
        return false;
    }
    const Suit s = findSuitWithMasterForPlay(t);
    if (!inSuitRange(s) || partnerLengthIn(s) != 0) return false;
    return playTop(s, decided);
}

// M5: later in the hand, the seat down to trumps and one side suit that the planner picks for
// its king: the side card chooser plays, trumps remembered and the targets cleared.
bool sideCardWithTrumpsAndKingSuit(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (w || completedTrickCount() < 6 || !sidePlannedTrumpSuit() || !g.trumpSafetyFlag ||
        g.trumpFitLength < 8 || trumpControlTest() || findSuitForDuck() ||
        longTrumpsWithFifthTen() || !pickSuitHonourShortPartnerLongFit()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!longSuitsPattern(a, b) || (a != t && b != t) || (c != a && c != b)) return false;
    g.chosenSuitMemo = t;
    resetPlayTargets(1);
    chooseDeclarerSideCard(decided);
    return true;
}

// No duck, no long trumps with the jack fourth: the trump plan runs as planned.
bool noDuckNorLongTrumps() {
    return !findSuitForDuck() && !longTrumpsWithFifthTen();
}

// M6: a grand slam on an eight-card fit with the five high trumps: partner's A-K-Q fifth from
// the top at once.
bool topOfPartnersSolidSuit(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (w || completedTrickCount() > 2 || !plannedAndSafe() || g.trumpFitLength != 8 ||
        !noDuckNorLongTrumps() || g.callLevel != '7' || countHighTrumpsWithPartner() != 5 ||
        g.trumpSuit == g.plannedSuitB || !pickSuitHonourShortPartnerLongFit() ||
        !findFiveCardSuitPartnerAceKingQueen()) {
        return false;
    }
    return playTop(g.chosenSuit, decided);
}

// M7: no trump drawn yet on an eight-card fit: the side suit of K-Q-J-10 with the ace out is
// remembered for the side card chooser.
bool sideCardForKingQueenJackTen(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (g.levelBasic || !untouched(t) || !plannedAndSafe() || g.trumpFitLength != 8 ||
        !noDuckNorLongTrumps() || (g.callLevel == '7' && countHighTrumpsWithPartner() < 5) ||
        t == g.plannedSuitB || !pickSuitHonourShortPartnerLongFit() ||
        !findSideSuitWithKingQueenJackTen()) {
        return false;
    }
    card_action::noteChosenSuit(g.chosenSuit);
    g.playRuleFlagB = 0;
    chooseDeclarerSideCard(decided);
    return true;
}

// M8: declarer at trick two with the ten fifth of trumps and both hands' top honours in the
// planned lead suit, the tricks there with one more: the trump plan decides.
bool trumpPlanWithHonoursInLeadSuit(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const PlanMemo& lead = g.planMemoB;
    const Suit s = lead.suit;
    if (completedTrickCount() != 2 || w || !isCurrentSeatDeclarer() || !seatHoldsTrump() ||
        workHandRank(t, 5) != kTen || !isSideSuit(s) || seatRankIn(s, 1) < kKing ||
        partnerRankIn(s, 1) < kKing || seatLengthIn(s) < 2 || partnerLengthIn(s) < 2 ||
        lead.seat != g.curSeat || lead.flag != 0 || !countWinnersWithPartner(1)) {
        return false;
    }
    g.chosenSuit = t;
    g.chosenSuitMemo = t;
    g.playRuleFlagC = 1;
    planTrumpPlay(decided);
    g.suitChoiceFlags[1] = 1;
    return true;
}

// M9: a nine-card fit and the master doubleton opposite partner's singleton in the suit the
// opponents bid last: a low card, so partner ruffs the third round; the suit planned.
bool lowInTheirSuitForPartnersRuff(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (g.levelBasic || !plannedAndSafe() || g.trumpFitLength < 9 || !noDuckNorLongTrumps() ||
        slamRuffArmTest() || !pickMasterDoubletonPartnerSingleton()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (c != theirLastBidStrainIndex() || theirSeatMark() != kUnset ||
        !chosenSuitLongInEvaluatedHand() || !playLowest(c, decided)) {
        return false;
    }
    card_action::notePlan(c, g.curSeat, 1);
    return true;
}

// M10: early on with partner's top trumps and a six-card suit dealt to the seat headed by the
// master doubleton opposite partner's singleton: a low card in it.
bool lowInLongMasterSuit(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!g.levelAdvanced || completedTrickCount() > 4 || w || partnerRankIn(t, 1) < kKing ||
        countHighTrumpsWithPartner() != 5 || findSuitForDuck() || findLeadSuitAvoiding() ||
        longTrumpsWithFifthTen() || slamRuffArmTest() || opponentsWouldSetWith(1, false)) {
        return false;
    }
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!longSuitsPattern(a, b) || (a != t && b != t) || !pickMasterDoubletonPartnerSingleton()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    return workHandLength(c) >= 6 && playLowest(c, decided);
}

// M11: no trump drawn, four cards gone of the seat's last side suit under the king or ace,
// the seat's K-J still there with the queen out: a low card towards partner.
bool lowFromKingJackQueenOut(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (g.levelBasic || !untouched(g.trumpSuit) || !plannedAndSafe() ||
        countHighTrumpsWithPartner() < 4 || slamRuffArmTest() ||
        !pickMasterDoubletonPartnerSingleton() || !onlyOneSideSuitLeft(false)) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (!playedExactly(c, 4) || seatLengthIn(c) < 4 || playedRank(c, 1) < kKing ||
        seatRankIn(c, 1) < kKing || seatRankIn(c, 2) != kJack || partnerLengthIn(c) == 0 ||
        isRankAccountedForInChosen(kQueen)) {
        return false;
    }
    return playLowest(c, decided);
}

// M12: a slam with the master doubleton opposite partner's singleton, no solid planned suit
// but trumps missing the ace: the doubleton from the top.
bool topOfMasterDoubletonInSlam(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (g.levelBasic || !slamLevel() || !(w || sidePlannedTrumpSuit()) || findSuitForDuck() ||
        findLeadSuitAvoiding() || longTrumpsWithFifthTen() || slamRuffArmTest()) {
        return false;
    }
    if (pickSolidSuitMissingAce() && g.chosenSuit == g.trumpSuit) return false;
    if (!pickMasterDoubletonPartnerSingleton()) return false;
    return playTop(g.chosenSuit, decided);
}

// M13: early on, jack-nine-eight opposite the king second: the finesse is planned and the
// side card chooser plays.
bool sideCardForJackNineEightFinesse(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || completedTrickCount() > 4 || w || !partnerHoldsTrump() ||
        !plannedAndSafe() || !planJackNineEightFinesse()) {
        return false;
    }
    chooseDeclarerSideCard(decided);
    return true;
}

// The seat's own plan is set and it still holds the planned suit.
bool seatPlanStands() {
    const AGlobal& g = sharedGlobal();
    return inSuitRange(g.planSuit) && g.planSeat == g.curSeat && seatLengthIn(g.planSuit) > 0;
}

// M14: a small slam on a nine-card fit, an opponent out of trumps: the seat's K-Q-J dealt
// without the ace, from the top to knock the ace out.
bool topOfKingQueenJack(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (completedTrickCount() > 4 || w || g.callLevel != '6' || g.trumpFitLength < 9 ||
        !g.trumpSafetyFlag || countHighTrumpsWithPartner() < 4 || playedSlotCount(t) >= 5 ||
        !opponentShowedOutOf(t) || !seatPlanStands() || !seatHoldsKQx()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (workHandRank(c, 3) != kJack || workHandRank(c, 1) == kAce) return false;
    return playTop(c, decided);
}

// The slam plan group: early in a slam with the seat's own plan standing. Always ends the
// module.
bool slamPlanGroup(bool w, Suit longest, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (completedTrickCount() > 4 || w || !slamLevel() || !plannedAndSafe() || !seatPlanStands()) {
        return false;
    }
    const bool dummyActs = g.actingLetter == g.dummyLetter;
    // M15: dummy in a small slam on an eight-card fit with trumps led: its K-Q-x in a suit
    // partner is void in and no other master: the king, the suit planned for dummy.
    if (g.curSuit == t && dummyActs && g.callLevel == '6' && g.trumpFitLength == 8 &&
        playedSlotCount(t) < 7 && !opponentsWouldSetWith(1, false) && longest == 0 &&
        seatHoldsKQx()) {
        const Suit c = g.chosenSuit;
        if (partnerLengthIn(c) == 0 && findSuitWithMasterForPlay(c) == 0 && playTop(c, decided)) {
            g.planSuit = c;
            g.planSeat = g.curSeat;
            return true;
        }
    }
    // M16: dummy early in a small slam, the contract at risk: the master of the led suit
    // first, dummy's long suit planned for partner's bare ace.
    const Suit led = g.ledCardSuit;
    if (g.curSuit != t && completedTrickCount() <= 3 && dummyActs && g.callLevel == '6' &&
        g.trumpFitLength >= 9 && untouched(t) && opponentsWouldSetWith(1, false) &&
        longest == g.curSuit && g.planSuit == led && g.planSeat == g.curSeat && !g.planFlag &&
        holdsMasterInSuit(g.planSuit) && isSideSuit(longest) && longest != g.planSuit &&
        partnerLengthIn(longest) == 1 && partnerRankIn(longest, 1) == kAce) {
        const Suit c = g.planSuit;
        g.chosenSuit = c;
        card_action::notePlan(longest, partnerOf(g.curSeat), 0);
        playTop(c, decided);
        return true;
    }
    // Otherwise the suit decider plays.
    chooseDeclarerSuitPlay(decided);
    return true;
}

// M17, M18: below slam, the seat's honour doubleton under partner's honour with partner's
// queen as the entry: the doubleton from the top, the suit planned for the seat.
bool unblockWithQueenEntry(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const bool solidFit = g.trumpFitLength >= 9 && g.trumpSafetyFlag;
    if (g.levelBasic || !belowSlam()) return false;
    const bool early = completedTrickCount() <= 4 && !(!w && solidFit) && sidePlannedTrumpSuit();
    const bool drawn = w && solidFit;
    if (!(early || drawn) || !pickHonourDoubletonWithQueenEntry()) return false;
    const Suit c = g.chosenSuit;
    if (!playTop(c, decided)) return false;
    g.planSuit = c;
    g.planSeat = g.curSeat;
    return true;
}

// M19: late in the hand with the top trumps and each hand a side suit to ruff: that suit,
// its master from the top, else a low card. Always ends the module.
bool crossRuffSideSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || completedTrickCount() < 7 || !sidePlannedTrumpSuit() ||
        !topTrumpsAndSideSuitCounts()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    g.curSuit = c;
    if (holdsMasterInSuit(c))
        playTop(c, decided);
    else
        playLowest(c, decided);
    return true;
}

// M20: partner's short low trumps and the seat's king of trumps as the master: a low card of
// the king-second suit partner is void in, for partner to ruff.
bool lowForPartnersRuffUnderKing(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!g.levelAdvanced || completedTrickCount() > 5 || !sidePlannedTrumpSuit() ||
        partnerRankIn(t, 2) > kNine) {
        return false;
    }
    const int partnerTrumps = partnerLengthIn(t);
    const bool partnerLength =
        partnerTrumps >= 3 || (partnerTrumps == 2 && playedSlotCount(t) >= 4);
    const bool seatKing =
        seatRankIn(t, 2) == kKing || (seatRankIn(t, 1) >= kKing && playedRank(t, 1) == kAce);
    if (!partnerLength || !seatKing || !pickSuitKingSecondPartnerVoid()) return false;
    return playLowest(g.chosenSuit, decided);
}

// M21: no planned trump suit: the seat's long master suit, planned over the weak one, from the
// top.
bool topOfLongMasterSuitPlanned(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || sidePlannedTrumpSuit() || !planLongMasterSuitOverWeakSuit()) {
        return false;
    }
    return playTop(g.chosenSuit, decided);
}

// M22: early on without the long-suit pattern: a side suit partner can ruff, from the top,
// unless trumps can be drawn ahead of an untouched A-K-Q suit (then M23 decides).
bool topOfSuitForPartnersRuff(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!g.levelAdvanced || completedTrickCount() > 5 || !sidePlannedTrumpSuit()) return false;
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (longSuitsPattern(a, b) || (a != t && b != t)) return false;
    const int n = trumpHeldCount();
    if (opponentShowedOutOf(t) && trumpsAllOut(n + 1) && partnerLengthIn(t) >= n + 1 &&
        !trumpControlTest() && findSideSuitWithAceKingQueen() && untouched(g.chosenSuit)) {
        return false;
    }
    if (!findSuitForPartnerRuff()) return false;
    return playTop(g.chosenSuit, decided);
}

// M23 step 4: below slam on an eight-card fit with one trump out, dummy's long established
// suit three rounds gone and ours at the top, the queen of trumps out: the seat's lowest
// trump, at the slot of its own trump count (dummy's own while dummy is on play).
bool lowTrumpToReachLongSuit(Suit longest, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!seatHoldsTrump() || !belowSlam() || !trumpsAllOut(1) || opponentsWouldSetWith(1, false) ||
        g.trumpFitLength != 8 || g.trumpSafetyFlag || !isSideSuit(longest) ||
        longest != g.establishSuit || holdingLength(dummySeat(), longest) < 4 ||
        !playedExactly(longest, 3) || playedRank(longest, 1) < kQueen ||
        playedRank(longest, 2) > kTen || !ourSideDealtTopHonours(longest, false) ||
        !opponentShowedOutOf(longest) || lhoSuitMarkIn(longest) ||
        isRankAccountedForIn(t, kQueen)) {
        return false;
    }
    g.chosenSuit = t;
    g.chosenCardIndex = seatLengthIn(t);
    decided = 1;
    return true;
}

// M23: trumps under control with one out and an A-K-Q side suit of ours: the rule always
// ends the module, the A-K-Q suit remembered.
bool aceKingQueenSideSuit(Suit longest, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!trumpControlTest() || !trumpsAllOut(1) || !firstSideSuitBothHoldNoMaster(false) ||
        opponentsWouldSetWith(1, false) || !findSideSuitWithAceKingQueen()) {
        return false;
    }
    const Suit aks = g.chosenSuit;
    g.curSuit = aks;
    // 1: partner's long suit under the seat's honours, nothing else to reach it: the top trump
    // first.
    if (aks == longest && seatHoldsTrump() && aks != t && partnerLengthIn(aks) >= 5 &&
        untouched(aks) && partnerRankIn(aks, 1) >= kQueen && seatRankIn(aks, 2) >= kQueen &&
        seatLengthIn(aks) >= 3 && lacksMasterOutsideSuit(aks, false) &&
        !opponentsWouldSetWith(1, false)) {
        g.chosenSuit = t;
        playTop(t, decided);
        g.chosenSuitMemo = aks;
        return true;
    }
    g.chosenSuit = aks;
    const Rank seatTop = seatRankIn(aks, 1);
    const Rank partnerTop = partnerRankIn(aks, 1);
    const bool touching = partnerTop == seatTop + 1 ||
                          (partnerTop == seatTop + 2 && isRankAccountedForIn(aks, seatTop + 1));
    if (holdsMasterInSuit(aks) && ourSideDealtTopHonours(aks, false) && partnerLengthIn(aks) == 2 &&
        partnerTop >= kQueen && seatLengthIn(aks) >= 3 && playLowest(aks, decided)) {
        // 2: the master with partner's honour doubleton: a low card first, to unblock.
    } else if (holdsMasterInSuit(aks) ||
               (ourSideHoldsTopCards(false) && touching && nextCardIsSafe())) {
        // 3: the master, or the side's top cards that run from the seat: the top card.
        playTop(aks, decided);
    } else if (lowTrumpToReachLongSuit(longest, decided)) {
        // 4: the lowest trump, to reach dummy's long suit.
    } else {
        // 5: a low card of the suit.
        playLowest(aks, decided);
    }
    g.chosenSuitMemo = aks;
    return true;
}

// The dummy-partner split: declarer early on with the five high trumps in a nine-card fit: a
// low card to partner's long suit headed by the ace.
bool lowToPartnersAce(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (completedTrickCount() > 4 || !isCurrentSeatDeclarer() || g.trumpFitLength < 9 ||
        countHighTrumpsWithPartner() != 5 || !findSuitToReachPartnersAce()) {
        return false;
    }
    return playLowest(g.chosenSuit, decided);
}

}  // namespace

bool fallbackMainBranch(bool trumpsAccounted, Suit longest, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // M1: touching top cards late in the hand: duck once.
    if (lowUnderTouchingHonours(trumpsAccounted, decided)) return true;
    // M2: trumps drawn and a long suit headed by the master opposite partner's short one:
    // run it from the top.
    if (trumpsAccounted && findLongMasterSuitPartnerShort()) {
        playTop(g.chosenSuit, decided);
        return true;
    }
    // M2a: the end-play suit's ace held back for the slam.
    if (lowFromAceForEndplay(longest, decided)) return true;
    // M2b: the end-play suit from the top.
    if (topOfEndplaySuit(decided)) return true;
    // The seat's short honours block partner's suit (unless four cards of it are gone after
    // five tricks): the unblock tail decides.
    if (findShortHonoursUnblockSuit() &&
        !(completedTrickCount() >= 5 && playedRank(g.chosenSuit, 4) != kNoCard)) {
        unblockTail(trumpsAccounted, longest, decided);
        return true;
    }
    // M3: a low trump towards partner's top trumps at a grand slam.
    if (lowTrumpTowardsPartner(trumpsAccounted, decided)) return true;
    // M4: the master of a suit partner is void in, the seat out of trumps.
    if (masterOppositePartnersVoid(trumpsAccounted, decided)) return true;
    // M5: the side card chooser with trumps and the king's suit left.
    if (sideCardWithTrumpsAndKingSuit(trumpsAccounted, decided)) return true;
    // M6: partner's A-K-Q fifth at a grand slam.
    if (topOfPartnersSolidSuit(trumpsAccounted, decided)) return true;
    // M7: the K-Q-J-10 suit for the side card chooser.
    if (sideCardForKingQueenJackTen(decided)) return true;
    // M8: the trump plan with both top honours in the planned lead suit.
    if (trumpPlanWithHonoursInLeadSuit(trumpsAccounted, decided)) return true;
    // M9: a low card in their suit for partner's ruff.
    if (lowInTheirSuitForPartnersRuff(decided)) return true;
    // M10: a low card from the long master suit.
    if (lowInLongMasterSuit(trumpsAccounted, decided)) return true;
    // M11: a low card from K-J with the queen out.
    if (lowFromKingJackQueenOut(decided)) return true;
    // M12: the master doubleton from the top in a slam.
    if (topOfMasterDoubletonInSlam(trumpsAccounted, decided)) return true;
    // M13: the jack-nine-eight finesse planned.
    if (sideCardForJackNineEightFinesse(trumpsAccounted, decided)) return true;
    // M14: K-Q-J from the top.
    if (topOfKingQueenJack(trumpsAccounted, decided)) return true;
    // M15, M16: the seat's plan in a slam.
    if (slamPlanGroup(trumpsAccounted, longest, decided)) return true;
    // M17, M18: the honour doubleton with partner's queen as the entry.
    if (unblockWithQueenEntry(trumpsAccounted, decided)) return true;
    // M19: the cross-ruff side suit.
    if (crossRuffSideSuit(decided)) return true;
    // M20: a low card for partner's ruff under the king of trumps.
    if (lowForPartnersRuffUnderKing(decided)) return true;
    // M21: the long master suit planned.
    if (topOfLongMasterSuitPlanned(decided)) return true;
    // M22: a suit for partner's ruff.
    if (topOfSuitForPartnersRuff(decided)) return true;
    // M23: the A-K-Q side suit.
    if (aceKingQueenSideSuit(longest, decided)) return true;
    // A low card to partner's long suit headed by the ace.
    if (lowToPartnersAce(decided)) return true;
    // The middle rules.
    if (fallbackMainMiddle(trumpsAccounted, longest, decided)) return true;
    // The late rules.
    if (fallbackMainLate(trumpsAccounted, longest, decided)) return true;
    return false;
}
