#include "engine/play/declarer_modules/fallback_main_final.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_modules/fallback_suit_tests.h"
#include "engine/play/declarer_modules/module_terms.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/suit_decider/declarer_suit_play.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_modules;

namespace {

using declarer_card::noteChosenSuit;

// The values the final rules read once.
struct FinalEntry {
    Suit t = 0;
    Seat partner = 0;
    int tricks = 0;
    int fit = 0;
    bool safety = false;
    bool w = false;  // every trump placed
    Suit longest = 0;
    int highTrumps = 0;
    int countC = 0;  // playMemoSuitC
    bool actingDummy = false;
    Suit won = 0;  // the suit of the card that won the last trick
};

// How a rule ended: not applied, or the module ends here (decided or not).
enum class Step { goOn, endModule };

// The opponents' seat mark is blank (they have shown nothing to mark).
bool theirSeatBlank() {
    return theirSeatMark() == kUnset;
}

// N29: a grand slam at the fourth trick, partner's remembered ruffing suit run in dummy: the
// seat's lowest trump towards partner's top trump.
bool lowTrumpForPartnersRuffingSuit(const FinalEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    if (e.tricks != 4 || g.callLevel != '7' || !seatHoldsTrump() || !partnerHoldsTrump() ||
        e.fit != 9 || !seatLowTrumpUnderPartnerTop() || g.planSuit == t ||
        g.planSeat != e.partner || g.playRuleFlagB || !g.planFlag ||
        g.planSuit != g.chosenSuitMemo || !g.suitChoiceFlags[1] || !pickSideSuitSeatIsVoidIn() ||
        g.chosenSuit != g.chosenSuitMemo) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (lhoSuitMarkInChosen() || !opponentShowedOutOf(c) || e.longest != c ||
        !partnerHoldsMasterIn(e.longest) || partnerHonoursAllWinChosen()) {
        return false;
    }
    return playCardAt(t, seatLengthIn(t), decided);
}

// N30: below a slam at trick two, a high trump with a low one and partner's singleton ace
// beside the seat's queen: the second trump, partner's ace planned for later.
bool secondTrumpBesideSingletonAce(const FinalEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    if (e.w || g.callLevel > '5' || g.establishSuit != t || !e.safety || e.tricks != 1 ||
        workHandLength(t) > 2 || workHandRank(t, 1) < kQueen || workHandRank(t, 2) == kNoCard ||
        workHandRank(t, 2) > kNine || !g.playRuleFlagB || findSuitWithMasterForPlay(t) != 0 ||
        !partnerHasSingletonSideSuit()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (partnerRankIn(c, 1) != kAce || seatRankIn(c, 2) != kQueen ||
        lengthWithDummyOfChosen() > 5 || seatRankIn(t, 2) == kNoCard) {
        return false;
    }
    g.planSuit = c;
    g.planSeat = e.partner;
    noteChosenSuit(c);
    playCardAt(t, 2, decided);
    g.playRuleFlagB = 0;
    return true;
}

// N31: a small slam at trick two on five high trumps, partner's low singleton in a long suit
// of ours: low in it, the ruffed suit remembered.
bool lowInLongSuitOppositeLowSingleton(const FinalEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (e.w || g.callLevel != '6' || e.highTrumps != 5 || g.establishSuit != e.t ||
        e.tricks != 1 || !g.playRuleFlagB || !partnerHasSingletonSideSuit()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (partnerRankIn(c, 1) > kQueen || seatRankIn(c, 2) > kQueen ||
        lengthWithDummyOfChosen() <= 6 || !untouched(c) || seatLengthIn(e.won) != 0 ||
        partnerLengthIn(e.won) == 0 || partnerHoldsMasterIn(e.won) || !playLowest(c, decided)) {
        return false;
    }
    card_action::notePlan(c, g.curSeat, 1);
    noteChosenSuit(e.won);
    g.playRuleFlagB = 0;
    return true;
}

// N32: the same with partner's singleton ace and partner's master in the ruffed suit.
bool lowInLongSuitOppositeSingletonAce(const FinalEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (e.w || g.callLevel != '6' || e.countC <= 1 || g.establishSuit != e.t ||
        e.highTrumps != 5 || e.tricks != 1 || !g.playRuleFlagB || !partnerHasSingletonSideSuit()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (partnerRankIn(c, 1) != kAce || lengthWithDummyOfChosen() <= 4 || !untouched(c) ||
        seatLengthIn(e.won) != 0 || partnerLengthIn(e.won) == 0 ||
        !partnerHoldsMasterIn(e.won) || !playLowest(c, decided)) {
        return false;
    }
    noteChosenSuit(e.won);
    g.playRuleFlagB = 0;
    card_action::notePlan(c, g.curSeat, 1);
    return true;
}

// The seat's master with a low second card in a long suit of ours that partner is void in,
// partner's top trump the queen or higher: the holding N33 and N34 duck in.
bool masterWithLowSecond(Suit c, Suit t) {
    return holdsMasterInSuit(c) && seatRankIn(c, 2) <= kTen && partnerRankIn(t, 1) >= kQueen &&
           lengthWithDummyOfChosen() > 4;
}

// N33: a small slam with the remembered suit ruffed by the seat and the top trumps ours: low
// in partner's void suit from the master, planned for the seat.
bool lowFromMasterOppositeVoid(const FinalEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit m = g.chosenSuitMemo;
    if (e.w || g.callLevel != '6' || e.countC <= 1 || !inSuitRange(m) || !g.suitChoiceFlags[1] ||
        seatLengthIn(m) != 0 || !ourSideHoldsTopTrumps() || !pickSuitPartnerIsVoidIn()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (!masterWithLowSecond(c, e.t) || !playLowest(c, decided)) return false;
    card_action::notePlan(c, g.curSeat, 1);
    return true;
}

// N34: the same while the seat's planned suit is this one and the suit is still running.
bool lowFromMasterInPlannedSuit(const FinalEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    if (e.w || g.callLevel != '6' || e.countC <= 1 || !e.safety || !pickSuitPartnerIsVoidIn()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    const bool fiveHigh =
        e.highTrumps == 5 && g.establishSuit == t && playedRank(c, 8) == kNoCard;
    const bool fourHigh =
        e.highTrumps == 4 && partnerLengthIn(t) <= 1 && playedRank(c, 10) == kNoCard;
    if ((!fiveHigh && !fourHigh) || !g.playRuleFlagB || !masterWithLowSecond(c, t) ||
        g.planMemoD[1] != c || g.planMemoD[2] != g.curSeat) {
        return false;
    }
    return playLowest(c, decided);
}

// The holding N35 and N36 run: the remembered suit that partner is void in, headed by the
// seat's master with a low second card, partner's trumps enough to ruff it, the top trumps
// ours and partner's plan in a suit the seat is void in.
bool memoSuitForPartnerToRuff(Suit t, Seat partner) {
    const AGlobal& g = sharedGlobal();
    const Suit m = g.chosenSuitMemo;
    if (!inSuitRange(m) || !g.suitChoiceFlags[1] || partnerLengthIn(m) != 0 ||
        !holdsMasterInSuit(m) || seatRankIn(m, 2) == kNoCard || seatRankIn(m, 2) > kTen ||
        partnerLengthIn(t) < handHeldCount(m) - 1 || !ourSideHoldsTopTrumps()) {
        return false;
    }
    const Suit p = g.planSuit;
    return inSuitRange(p) && p != m && g.planFlag && g.planSeat == partner && seatLengthIn(p) == 0;
}

// N35: a small slam, an opponent out of the remembered suit: its lowest card for partner to
// ruff.
bool lowInMemoSuitOpponentOut(const FinalEntry& e, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const Suit m = g.chosenSuitMemo;
    if (g.callLevel != '6' || e.countC <= 1 || !memoSuitForPartnerToRuff(e.t, e.partner) ||
        !opponentShowedOutOf(m)) {
        return false;
    }
    return playCardAt(m, handHeldCount(m), decided);
}

// N36: the same with nobody out yet, the remembered suit the seat's only side suit.
bool lowInOnlySideSuitForRuff(const FinalEntry& e, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const Suit m = g.chosenSuitMemo;
    if (e.w || g.callLevel != '6' || e.countC <= 1 || !memoSuitForPartnerToRuff(e.t, e.partner) ||
        opponentShowedOutOf(m) || !onlyOneSideSuitLeft(false) || g.chosenSuit != m) {
        return false;
    }
    return playCardAt(m, handHeldCount(m), decided);
}

// The suit led to a trick, dealt to us with the ace and king but not the queen, three cards of
// it in the evaluated hand and six between the hands: the shape N37 and N38 read.
bool aceKingSixCardSuit(Suit s) {
    return inSuitRange(s) && ourSideDealtTopHonours(s, true) && !ourSideDealtTopHonours(s, false) &&
           workHandLength(s) == 3 && lengthWithDummyOf(s) == 6;
}

// The trumps of N37 and N38: four high trumps on an eight-card fit, the ace and nine out and
// none played yet, a balanced hand.
bool balancedEightCardFit(const FinalEntry& e) {
    return e.highTrumps == 4 && !isRankAccountedForIn(e.t, kAce) && isBalanced() &&
           untouched(e.t) && e.fit == 8 && isRankAccountedForIn(e.t, kNine);
}

// N37: trick two of a small slam on a balanced eight-card fit: the top of the dealt
// ace-king-queen suit from the seat's doubleton, planned for the seat.
bool topOfAceKingQueenDoubleton(const FinalEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    if (g.callLevel != '6' || e.tricks != 1 || e.countC <= 0 || g.chosenSuitMemo != 0 ||
        seatLengthIn(t) == 0 || seatLengthIn(t) > 3 || seatRankIn(t, 1) < kQueen ||
        e.highTrumps != 4 || isRankAccountedForIn(t, kAce) ||
        !findUnplayedSideSuitWithAceKingQueen()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (seatLengthIn(c) != 2 || seatRankIn(c, 2) > kTen || partnerRankIn(c, 3) == kNoCard ||
        partnerRankIn(c, 3) > kTen || !balancedEightCardFit(e) ||
        !aceKingSixCardSuit(g.lastTrick[1].suit) || !playTop(c, decided)) {
        return false;
    }
    noteChosenSuit(c);
    g.playRuleFlagB = 0;
    card_action::notePlan(c, g.curSeat, 1);
    return true;
}

// N38: the fifth trick of the same slam, the remembered suit gone from both hands: the top of
// the suit led, now the plan (not yet flagged as the noted suit).
bool topOfLedAceKingSuit(const FinalEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    const Suit m = g.chosenSuitMemo;
    const Suit led = g.ledCardSuit;
    if (g.callLevel != '6' || e.tricks != 4 || e.countC <= 0 || !inSuitRange(m) ||
        partnerLengthIn(t) == 0 || partnerLengthIn(t) > 3 || partnerRankIn(t, 1) < kQueen ||
        workHandLength(m) < 3 || seatLengthIn(m) != 0 || partnerLengthIn(m) != 0 ||
        !balancedEightCardFit(e) || g.planSuit != m || !aceKingSixCardSuit(led) ||
        !playTop(led, decided)) {
        return false;
    }
    g.chosenSuitMemo = led;
    g.suitChoiceFlags[1] = 0;
    g.playRuleFlagB = 0;
    g.planSuit = led;
    g.planSeat = g.curSeat;
    return true;
}

// N39: dummy in a small slam on an eight-card fit, its long suit ready behind partner's short
// one: low in the fit suit partner holds with the king second, planned for partner.
bool dummyLowTowardsPartnersKing(const FinalEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    const Suit l = e.longest;
    if (!opponentShowedOutOfCurrentSuit() || e.fit != 8 || findMasterSuitWithTwoLosers() ||
        !e.actingDummy || !isSideSuit(l) || seatRankIn(l, 5) != kTen || partnerLengthIn(l) > 1 ||
        partnerRankIn(l, 1) > kTen || partnerRankIn(t, 1) < kJack || partnerRankIn(t, 2) > kTen ||
        seatLengthIn(t) < 2 || e.highTrumps != 3 || playedRank(t, 2) < kTen ||
        !findFitSuitToContinue()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (!untouched(c) || partnerLengthIn(c) != 3 || partnerRankIn(c, 2) != kKing ||
        !playLowest(c, decided)) {
        return false;
    }
    g.chosenSuitMemo = c;
    card_action::notePlan(c, e.partner, 0);
    return true;
}

// The trumps of N40 and N41: the opponents' top trump gone with a low one, the seat's king
// second as dealt, partner's low trumps, two high trumps between the hands, declarer on lead.
bool kingSecondAfterTopTrumpGone(const FinalEntry& e, Rank secondPlayedAtMost) {
    const Suit t = e.t;
    const Rank partnerTop = partnerRankIn(t, 1);
    return !opponentShowedOutOfCurrentSuit() && e.fit == 8 && !findMasterSuitWithTwoLosers() &&
           !e.actingDummy && playedRank(t, 1) >= kKing && playedRank(t, 2) <= secondPlayedAtMost &&
           workHandRank(t, 2) == kKing && partnerTop != kNoCard && partnerTop <= kEight &&
           e.highTrumps == 2;
}

// N40: no long suit and the top cards of a side singleton ours: the singleton.
bool singletonUnderOurTopCards(const FinalEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (e.longest != 0 || !kingSecondAfterTopTrumpGone(e, kEight) ||
        workHandRank(e.t, 4) < kNine || !pickSideSingleton()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (holdsMasterInSuit(c) || !ourSideHoldsTopCards(true)) return false;
    return playCardAt(c, 1, decided);
}

// N41: the right-hand opponent bid last: low in a suit to cash or establish, when their bid
// was low and our side showed no strength, or when we are short in their suit.
bool lowAfterRightHandBid(const FinalEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (e.longest == e.t || !kingSecondAfterTopTrumpGone(e, kNine) || e.safety ||
        !lastOpponentBidByRho() || theirSeatBlank()) {
        return false;
    }
    const bool lowBid = !ourSideFlagF() && theirLastBid(kCallLevel) < '3';
    const std::int32_t theirs = theirLastBidStrainIndex();
    const bool shortThere = inSuitRange(theirs) && workHandLength(theirs) <= 1;
    if (!lowBid && !shortThere) return false;
    return findSuitToCashOrEstablish(false) && playLowest(g.chosenSuit, decided);
}

// N42: a seven-card fit, partner out of trumps, the seat's trump plan: low in a suit to cash
// or establish, the long suit planned for partner.
bool lowWithLongSuitForPartner(const FinalEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    const Suit l = e.longest;
    if (opponentShowedOutOfCurrentSuit() || e.fit != 7 || e.safety ||
        findMasterSuitWithTwoLosers() || e.actingDummy || !isSideSuit(l) ||
        partnerHoldsMasterIn(l) || seatLengthIn(l) != 0 || playedRank(t, 1) < kKing ||
        playedRank(t, 2) != kJack || seatRankIn(t, 1) < kKing || workHandRank(t, 2) != kJack ||
        partnerLengthIn(t) != 0 || e.highTrumps != 2 || !theirSeatBlank() ||
        g.planMemoB.seat != g.curSeat || g.planMemoB.suit != t || g.planMemoB.flag ||
        !findSuitToCashOrEstablish(false) || !playLowest(g.chosenSuit, decided)) {
        return false;
    }
    card_action::notePlan(l, e.partner, 1);
    return true;
}

// N43: dummy with the master of its long suit and an equal card below it, partner void there:
// the long suit planned for dummy; no card from this rule.
bool planDummysMasterSuit(const FinalEntry& e) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    const Suit l = e.longest;
    if (!opponentShowedOutOfCurrentSuit() || e.fit != 8 || !e.safety ||
        !findMasterSuitWithTwoLosers() || !e.actingDummy || !isSideSuit(l) ||
        !holdsMasterInSuit(l) || !isEquivalentDown(seatRankIn(l, 1), seatRankIn(l, 2), l) ||
        partnerLengthIn(l) != 0 || playedRank(l, 5) != kNoCard || seatRankIn(t, 2) < kJack ||
        e.highTrumps != 2 || !theirSeatBlank() || g.planMemoB.seat != 0) {
        return false;
    }
    noteChosenSuit(l);
    g.playRuleFlagB = 0;
    card_action::notePlan(l, g.curSeat, 0);
    return true;
}

// N44: a grand slam with the long suit solid between the hands and the seat void in the suit
// led: low in a suit to cash or establish, the led suit planned for partner.
bool lowWithLedSuitForPartner(const FinalEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit l = e.longest;
    const Suit led = g.ledCardSuit;
    const Rank partnerLedTop = partnerRankIn(led, 1);
    if (g.callLevel != '7' || opponentShowedOutOfCurrentSuit() || e.fit != 8 || e.actingDummy ||
        workHandRank(e.t, 7) != kEight || !inSuitRange(l) || seatRankIn(l, 1) < kKing ||
        partnerRankIn(l, 1) < kKing || partnerLengthIn(l) < 6 || seatLengthIn(l) < 3 ||
        !inSuitRange(led) || seatLengthIn(led) != 0 || partnerLedTop == kNoCard ||
        partnerLedTop > kJack || g.planMemoB.seat != 0 || opponentShowedOutOf(led) ||
        !findSuitToCashOrEstablish(false) || !playLowest(g.chosenSuit, decided)) {
        return false;
    }
    noteChosenSuit(led);
    g.playRuleFlagB = 0;
    card_action::notePlan(led, e.partner, 1);
    return true;
}

// N45: a slam with the left-hand opponent out of trumps and the trumps even between the
// hands: the top of the evaluated hand's long suit where partner holds a singleton.
bool topOfLongSuitOppositeSingleton(const FinalEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    const Suit l = e.longest;
    const Suit led = g.ledCardSuit;
    if (g.callLevel < '6' || g.curSuit != t || !lhoVoidInTrumps() || e.fit != 8 ||
        e.actingDummy || workHandRank(t, 3) != kJack || partnerRankIn(t, 1) < kQueen ||
        !isSideSuit(l) || workHandLength(l) > 1 || partnerRankIn(l, 2) != kKing ||
        !inSuitRange(led) || seatLengthIn(led) == 0 || holdsMasterInSuit(led) ||
        partnerLengthIn(led) == 0 || partnerHoldsMasterIn(led) ||
        seatLengthIn(t) != dummyTrumpCount()) {
        return false;
    }
    const Suit s = longestSuit();
    if (!isSideSuit(s) || workHandRank(s, 4) != kJack || partnerLengthIn(s) != 1) return false;
    return playCardAt(s, 1, decided);
}

// N46: trick two of a small slam with dummy's long suit still to come: that suit planned for
// the seat; no card from this rule.
bool planPartnersLongSuit(const FinalEntry& e) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    const Suit l = e.longest;
    const int partnerTrumps = partnerLengthIn(t);
    if (e.w || e.tricks != 1 || g.callLevel != '6' || opponentShowedOutOfCurrentSuit() ||
        e.fit != 8 || e.highTrumps != 5 || g.dummyLetter != partnerLetter() || !isSideSuit(l) ||
        workHandLength(l) != 0 || !untouched(l) || partnerRankIn(l, 2) != kKing ||
        partnerLengthIn(g.ledCardSuit) < 7 || partnerTrumps < 1 || partnerTrumps > 2 ||
        !pickSuitPartnerIsVoidIn()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (workHandRank(c, 1) != kAce || seatLengthIn(c) < 3 || seatRankIn(c, 1) > kJack) {
        return false;
    }
    noteChosenSuit(l);
    g.playRuleFlagB = 0;
    card_action::notePlan(l, g.curSeat, 1);
    return true;
}

// N47: a small slam on a short fit with the seat's six trumps and one solid side suit left:
// the trump plan decides.
bool trumpPlanWithSolidSideSuit(const FinalEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (e.w || e.tricks > 3 || g.callLevel != '6' || e.fit > 7 || e.actingDummy ||
        workHandLength(e.t) < 6 || !onlyOneSideSuitLeft(false)) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (!holdsMasterInSuit(c) || countPartnershipNinesOrBetter(c) < 4 ||
        !ourSideDealtTopHonours(c, false) || partnerRankIn(c, 1) > kNine) {
        return false;
    }
    g.chosenSuitMemo = e.t;
    g.playRuleFlagB = 0;
    g.playRuleFlagC = 1;
    planTrumpPlay(decided);
    return true;
}

// N48: dummy at trick two with four trumps and a strong long suit: the top trump, partner's
// hand noted for the next lead.
bool dummyTopTrumpBeforeLongSuit(const FinalEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    const Suit l = e.longest;
    const Suit cur = g.curSuit;
    if (e.w || e.tricks != 1 || g.callLevel != '6' || e.fit != 8 || !e.actingDummy || e.safety ||
        partnerLengthIn(cur) < 2 || partnerRankIn(cur, 1) > kJack ||
        partnerRankIn(t, 2) != kKing || partnerRankIn(t, 3) < kTen || seatRankIn(t, 1) < kTen ||
        workHandLength(t) != 4 || !isSideSuit(l) || workHandLength(l) < 5 ||
        workHandRank(l, 3) < kJack || !ourSideDealtTopHonours(l, false) ||
        partnerRankIn(l, 2) > kNine || partnerRankIn(l, 1) < kJack || lengthWithDummyOf(l) != 8 ||
        !playTop(t, decided)) {
        return false;
    }
    g.playMemoG = e.partner;
    return true;
}

// N49: trick two of a small slam at the Advanced level, five high trumps and partner's king
// second beside the seat's low singleton: the singleton, planned for partner.
bool lowSingletonUnderPartnersKing(const FinalEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    const Suit h = g.planSideSuit;
    if (e.w || !g.levelAdvanced || e.tricks != 1 || !inSuitRange(h) || partnerLengthIn(h) > 1 ||
        seatLengthIn(h) < 3 || holdsMasterInSuit(h) || g.callLevel != '6' || e.fit != 8 ||
        g.dummyLetter != partnerLetter() || e.highTrumps != 5 || partnerLengthIn(t) != 4 ||
        partnerRankIn(t, 4) != kEight || !pickSideSingleton()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (partnerLengthIn(c) < 4 || partnerRankIn(c, 2) != kKing || partnerRankIn(c, 3) > kTen ||
        seatRankIn(c, 1) > kJack || seatRankIn(t, 1) < kKing || partnerRankIn(t, 1) < kKing ||
        !playLowest(c, decided)) {
        return false;
    }
    g.playRuleFlagB = 0;
    noteChosenSuit(c);
    card_action::notePlan(c, e.partner, 1);
    g.playRuleFlagE = 1;
    return true;
}

}  // namespace

void fallbackMainFinalRules(bool trumpsAccounted, Suit longest, Flag& decided) {
    AGlobal& g = sharedGlobal();
    FinalEntry e;
    e.t = g.trumpSuit;
    e.partner = partnerOf(g.curSeat);
    e.tricks = completedTrickCount();
    e.fit = g.trumpFitLength;
    e.safety = g.trumpSafetyFlag != 0;
    e.w = trumpsAccounted;
    e.longest = longest;
    e.highTrumps = countHighTrumpsWithPartner();
    e.countC = g.playMemoSuitC;
    e.actingDummy = g.actingLetter == g.dummyLetter;
    e.won = g.lastTrickWinner.suit;
    if (decided || !inSuitRange(e.t) || !inSeatRange(e.partner)) return;

    // N29: the lowest trump for partner's ruffing suit at a grand slam.
    if (lowTrumpForPartnersRuffingSuit(e, decided)) return;
    // N30: the second trump beside partner's singleton ace.
    if (secondTrumpBesideSingletonAce(e, decided)) return;
    // N31 and N32: low in the long suit opposite partner's singleton.
    if (lowInLongSuitOppositeLowSingleton(e, decided)) return;
    if (lowInLongSuitOppositeSingletonAce(e, decided)) return;
    // N33 and N34: low from the master in partner's void suit.
    if (lowFromMasterOppositeVoid(e, decided)) return;
    if (lowFromMasterInPlannedSuit(e, decided)) return;
    // N35 and N36: the remembered suit for partner to ruff.
    if (lowInMemoSuitOpponentOut(e, decided)) return;
    if (lowInOnlySideSuitForRuff(e, decided)) return;
    // N37 and N38: the ace-king suits of a balanced eight-card fit.
    if (topOfAceKingQueenDoubleton(e, decided)) return;
    if (topOfLedAceKingSuit(e, decided)) return;
    // N39 to N45: the first four tricks with trumps still out.
    if (!e.w && e.tricks <= 3) {
        if (g.callLevel == '6') {
            // N39: dummy low towards partner's king.
            if (dummyLowTowardsPartnersKing(e, decided)) return;
            // N40: the singleton under our top cards.
            if (singletonUnderOurTopCards(e, decided)) return;
            // N41: low after the right-hand opponent's bid.
            if (lowAfterRightHandBid(e, decided)) return;
            // N42: low, the long suit planned for partner.
            if (lowWithLongSuitForPartner(e, decided)) return;
            // N43: dummy's master suit planned; the module ends undecided.
            if (planDummysMasterSuit(e)) return;
        }
        // N44: low, the led suit planned for partner.
        if (lowWithLedSuitForPartner(e, decided)) return;
        // N45: the top of the long suit opposite partner's singleton.
        if (topOfLongSuitOppositeSingleton(e, decided)) return;
    }
    // N46: partner's long suit planned; the module ends undecided.
    if (planPartnersLongSuit(e)) return;
    // N47: the trump plan with one solid side suit left.
    if (trumpPlanWithSolidSideSuit(e, decided)) return;
    // N48: dummy's top trump before its long suit.
    if (dummyTopTrumpBeforeLongSuit(e, decided)) return;
    // N49: the low singleton under partner's king.
    if (lowSingletonUnderPartnersKing(e, decided)) return;
    // N50: with the defence near setting us, nothing more; otherwise the suit decider unless
    // the trump plan was noted.
    if (e.w || findSideSuitWhenDefenceNearSet()) return;
    if (e.t != g.playMemoL) chooseDeclarerSuitPlay(decided);
}
