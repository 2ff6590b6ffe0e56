#include "engine/play/declarer_modules/second_module_late_plans.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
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
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_modules/module_terms.h"
#include "engine/play/declarer_modules/second_module_tests.h"
#include "engine/play/east_west/suit_controls.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_modules;

namespace {

using declarer_card::chooserInCurrent;

// The values the rules read: S's partner, trumps, the last trick's suit (W), tricks (n), the
// side's trumps as dealt (F), dummy's longest suit (D) and the planner's side suit (R).
struct LateEntry {
    Seat partner = 0;
    Suit t = 0;
    Suit w = 0;
    int n = 0;
    int fit = 0;
    Suit d = 0;
    Suit r = 0;
    bool declarer = false;
    int highTrumps = 0;
    CallChars ourBid{};
};

// The opponents could not set the contract with one more trick.
bool safeForOneTrick() {
    return !opponentsWouldSetWith(1, false);
}

// Partner's lowest trump is below the seat's top trump.
bool partnerLowTrumpUnderSeatTop(Suit t) {
    const Rank low = partnerLowestIn(t);
    return low != kNoCard && low < seatRankIn(t, 1);
}

// 3.44: partner's ace in a short suit with the king out: the seat's lowest card there.
bool lowUnderPartnersShortAce(const LateEntry& e, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    return inSuitRange(e.r) && findPartnerAceShortSuitKingOut() &&
           playLowest(g.chosenSuit, decided);
}

// 3.45: below a slam, partner's bare ace in the suit another module noted for partner, its
// jack or better already gone: the seat's lowest card there. Answers whether the group ends.
bool lowToPartnersBareAce(const LateEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const PlanMemo& b = g.planMemoB;
    const Suit s = b.suit;
    if (g.callLevel > '5' || !inSuitRange(e.r) || !inSuitRange(s) || s == e.r || s == g.curSuit ||
        b.seat != e.partner || b.flag || partnerLengthIn(s) != 1 || partnerRankIn(s, 1) != kAce ||
        seatLengthIn(s) == 0 || playedRank(s, 1) < kJack || playedRank(s, 2) > kTen ||
        lengthWithDummyOf(s) >= 6) {
        return false;
    }
    g.chosenSuit = s;
    playLowest(s, decided);
    return true;
}

// 3.46: a grand slam after our five-level bid in a major or notrump: the top of partner's
// only side suit, solid from the ace down, planned for partner.
bool grandSlamPartnersSolidSuit(const LateEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (e.n > 2 || g.callLevel != '7' || e.ourBid[kCallLevel] != '5' ||
        e.ourBid[kCallStrain] <= 'g' || seatRankIn(e.t, 1) < kJack || !onlyOneSideSuitLeft(true)) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (partnerLengthIn(c) < 5 || !ourSideDealtTopHonours(c, false) ||
        isRankAccountedForIn(c, kJack) || !playTop(c, decided)) {
        return false;
    }
    g.chosenSuitMemo = c;
    g.suitChoiceFlags[1] = 1;
    g.playRuleFlagB = 0;
    card_action::notePlan(c, e.partner, 0);
    return true;
}

// The seat's flagged plan in a side suit it noted at a small slam on five high trumps, with a
// suit partner can win and no danger of one more loser: the plans of 3.47 and 3.48. With no
// plan suit there is no plan, whatever the noted suit.
bool seatsNotedSidePlan(const LateEntry& e) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel == '6' && !g.playRuleFlagB && g.suitChoiceFlags[1] &&
           inSuitRange(g.planSuit) && g.planSuit == g.chosenSuitMemo && g.planSuit != e.t;
}

// 3.47: early, the seat short in the suit now led: the chooser's card there, noted.
bool chooserInShortSuit(const LateEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    if (e.n > 2 || !seatsNotedSidePlan(e) || cur == e.t || cur == g.chosenSuitMemo ||
        g.planSeat != g.curSeat || !g.planFlag || e.highTrumps != 5 || !findSuitPartnerCanWin() ||
        !safeForOneTrick() || !planSuitFromFlags(0) || seatLengthIn(g.curSuit) > 1 ||
        !chooserInCurrent(decided)) {
        return false;
    }
    g.playMemoI = g.curSuit;
    return true;
}

// 3.48: later, the noted suit partner is void in: the seat's master from the top.
bool masterOfNotedSuit(const LateEntry& e, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    return e.n >= 3 && seatsNotedSidePlan(e) && cur == g.chosenSuitMemo &&
           g.planSeat == g.curSeat && !g.planFlag && e.highTrumps == 5 && findSuitPartnerCanWin() &&
           safeForOneTrick() && partnerLengthIn(cur) == 0 && playedRank(cur, 5) == kNoCard &&
           holdsMasterInSuit(cur) && playTop(cur, decided);
}

// 3.49: trick three of a small slam, the right-hand opponent's lead in the planner's suit
// that partner can ruff: the seat's top card there, planned for partner.
bool topOfSuitForPartnersRuff(const LateEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit r = e.r;
    if (e.n != 2 || g.callLevel != '6' || g.playRuleFlagB || g.curSuit != e.t ||
        !g.trumpSafetyFlag || !safeForOneTrick() || !inSuitRange(r) || seatLengthIn(r) == 0 ||
        r != g.ledCardSuit || g.leaderLetter != rhoSeatLetter() || partnerLengthIn(r) != 0 ||
        partnerLengthIn(e.t) == 0 || holdsMasterInSuit(r)) {
        return false;
    }
    g.chosenSuit = r;
    if (!playTop(r, decided)) return false;
    g.chosenSuitMemo = r;
    g.suitChoiceFlags[1] = 1;
    card_action::notePlan(r, e.partner, 0);
    return true;
}

// 3.50: below a slam with a counted suit, the plan taken over by the seat; then, after the
// left-hand opponent's lead in the planner's suit under partner's ace-jack, the seat's top card
// there.
bool topUnderPartnersAceJack(const LateEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit r = e.r;
    if (g.playMemoSuitC <= 0 || e.n > 3 || g.callLevel > '5' || g.playRuleFlagB ||
        g.trumpSafetyFlag || !safeForOneTrick() || g.planSuit == e.t) {
        return false;
    }
    g.planSeat = g.curSeat;
    if (!g.planFlag || !inSuitRange(r) || partnerRankIn(r, 1) != kAce ||
        partnerRankIn(r, 2) != kJack || r != g.ledCardSuit || g.leaderLetter != lhoSeatLetter() ||
        playedRank(r, 2) > kJack || seatLengthIn(r) == 0 || lacksMasterOutsideSuit(r, false)) {
        return false;
    }
    g.chosenSuit = r;
    if (!playCardAt(r, 1, decided)) return false;
    g.playMemoI = r;
    return true;
}

// 3.51: the first trick of a small slam with long strong trumps in both hands and the queen
// out: the seat's top trump.
bool topTrumpWithLongTrumpsBoth(const LateEntry& e, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    const Suit r = e.r;
    return g.playMemoSuitC == 0 && e.n == 1 && g.callLevel == '6' &&
           !findSideSuitWhenDefenceNearSet() && !g.playRuleFlagB && workHandRank(t, 1) == kAce &&
           workHandRank(t, 3) >= kEight && workHandLength(t) >= 5 && partnerLengthIn(t) >= 5 &&
           partnerRankIn(t, 3) >= kEight && !isRankAccountedForIn(t, kQueen) && untouched(t) &&
           safeForOneTrick() && inSuitRange(r) && r == g.ledCardSuit && holdsMasterInSuit(r) &&
           partnerLengthIn(r) <= 1 && seatLengthIn(r) <= 1 && planSuitFromFlags(1) &&
           g.curSuit != t && playTop(t, decided);
}

// 3.52: trick three of a small slam, the seat's top trump over theirs: the seven-card suit
// planned for the seat, then the top trump.
bool topTrumpThenSevenCardSuit(const LateEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit r = e.r;
    if (g.playMemoSuitC != 0 || e.n != 2 || g.callLevel != '6' ||
        findSideSuitWhenDefenceNearSet() || g.playRuleFlagB || !topTrumpBeatsOpponents(false) ||
        !safeForOneTrick() || !inSuitRange(r) || r == g.ledCardSuit ||
        !findSevenCardSuitWithMiddleCards()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (!planSuitFromFlags(1) || g.curSuit != r) return false;
    card_action::notePlan(c, g.curSeat, 1);
    return playTop(e.t, decided);
}

// 3.53: below a slam with one trump out and partner's top trump over theirs: the seat's
// lowest trump, partner's trumps above the seat's, keeping the void suit's top cards.
bool lowTrumpUnderPartners(const LateEntry& e, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    if (g.playMemoSuitC != 0 || e.n > 3 || g.callLevel > '5' || findSideSuitWhenDefenceNearSet() ||
        !pickSideSuitSeatIsVoidIn()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    const int seatTrumps = seatLengthIn(t);
    return playedRank(c, 5) == kNoCard && !opponentShowedOutOf(c) && ourSideHoldsTopCards(true) &&
           trumpsAllOut(1) && topTrumpBeatsOpponents(true) && partnerLengthIn(t) >= 2 &&
           seatTrumps >= 2 && seatRankIn(t, seatTrumps - 1) < partnerRankIn(t, 1) &&
           seatRankIn(t, seatTrumps) < partnerRankIn(t, 2) && playLowest(t, decided);
}

// The opponents have named a suit in the auction.
bool theyBidASuit() {
    return theirHighestSuitBid() != 'b';
}

// 3.54: five of a major or minor after their bid, dummy's suit cashed by the ace: low in the
// seat's only side suit, its plan.
bool lowInPlannedOnlySideSuit(const LateEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit d = e.d;
    if (e.n != 3 || g.callLevel != '5' || g.planSuit == d || g.planSeat != g.curSeat ||
        !theyBidASuit() || findShortSuitMissingAce() || e.highTrumps != 5 || !e.declarer ||
        e.t == g.ledCardSuit || !isSideSuit(d) || d == g.chosenSuitMemo || seatLengthIn(d) != 0 ||
        playedRank(d, 1) != kAce || !lacksMasterOutsideSuit(0, false) ||
        countSuitsWithControl() != 0 || theirHighestSuitBid() != strainChar(g.ledCardSuit) ||
        !onlySideSuitWithTrumps()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    return c == g.planSuit && seatRankIn(c, 1) >= kQueen && playLowest(c, decided);
}

// 3.55: a small slam after our strong two, the left-hand opponent's suit that partner is void
// in: the seat's top card there.
bool topInTheirSuitPartnerVoid(const LateEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (e.n != 3 || g.callLevel != '6' || !isOurStrongTwoBid() || !g.trumpSafetyFlag ||
        !pickSuitPartnerIsVoidIn()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    return seatLengthIn(c) > 0 && c == e.r && lastOpponentBidByLho() && !opponentShowedOutOf(c) &&
           theirLastBidStrainIndex() == c && countSuitsWithControl() == 0 && playTop(c, decided);
}

// 3.56: a small slam after our strong two and the right-hand opponent's bid: the seat's
// master opposite partner's singleton, planned for the seat.
bool masterOppositeSingletonAfterStrongTwo(const LateEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    if (g.callLevel != '6' || !isOurStrongTwoBid() || !g.trumpSafetyFlag ||
        !partnerHasSingletonSideSuit()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (seatLengthIn(c) == 0 || !lastOpponentBidByRho() || opponentShowedOutOf(c) ||
        c == theirLastBidStrainIndex() || partnerLengthIn(t) < 2 || partnerRankIn(t, 1) > kNine ||
        !holdsMasterInSuit(c) || seatLengthIn(c) < 3 || lengthWithDummyOf(c) > 4 ||
        !playTop(c, decided)) {
        return false;
    }
    g.chosenSuitMemo = c;
    card_action::notePlan(c, g.curSeat, 1);
    return true;
}

// 3.57: declarer's first lead of a small slam on ten trumps after their bid: the top of
// partner's king-queen long suit, planned for partner.
bool topOfPartnersKingQueenSuit(const LateEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const std::int32_t theirs = theirLastBidStrainIndex();
    if (e.n != 1 || g.callLevel != '6' || !e.declarer || e.fit != 10 || e.highTrumps != 5 ||
        !untouched(e.t) || partnerLengthIn(e.w) != 0 || theirs <= 0) {
        return false;
    }
    const Suit ruffSuit = choosePlaySuit(false);
    if (!inSuitRange(ruffSuit)) return false;
    if (ruffSuit == theirs) {
        const Suit single = firstSingletonSuitHeld();
        if (!inSuitRange(single) || single == theirs || seatLengthIn(single) > 1) return false;
    }
    if (!findPartnerKingQueenLongSuit()) return false;
    const Suit c = g.chosenSuit;
    if (!playTop(c, decided)) return false;
    g.chosenSuitMemo = c;
    card_action::notePlan(c, e.partner, 1);
    g.playRuleFlagA = 1;
    return true;
}

// 3.58: dummy at trick five of a small slam, its planned long suit cashed by the ace: low from
// the queen second, partner void.
bool dummyLowInPlannedLongSuit(const LateEntry& e, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t theirs = theirLastBidStrainIndex();
    if (e.n != 4 || g.callLevel != '6' || e.declarer || e.fit != 10 || e.highTrumps != 5 ||
        playedRank(e.t, 3) != kNoCard || theirs <= 0 || !hasSingleton()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    return inSuitRange(c) && c != theirs && seatRankIn(c, 2) == kQueen &&
           partnerLengthIn(c) == 0 && playedRank(c, 1) == kAce && c == e.d && c == g.planSuit &&
           g.planFlag && g.planSeat == g.curSeat && c == g.chosenSuitMemo &&
           !g.suitChoiceFlags[1] && playLowest(c, decided);
}

// 3.59: a small slam without their bid, trumps breaking badly and both hands short in the suit
// now led: the chooser's card there.
bool chooserAfterBadTrumpBreak(const LateEntry& e, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    const Suit cur = g.curSuit;
    if (g.callLevel != '6' || e.fit != 10 || g.trumpSafetyFlag || playedRank(cur, 5) != kNoCard ||
        playedRank(t, 3) == kNoCard || theirLastBidStrainIndex() >= 0 || !opponentShowedOutOf(t) ||
        seatLengthIn(cur) > 1 || partnerLengthIn(cur) > 2 || !partnerHasSingletonSideSuit()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    return seatLengthIn(c) == 1 && !holdsMasterInSuit(c) && partnerLengthIn(t) > 0 &&
           g.chosenSuitMemo == 0 && ourSideDealtTopHonours(t, true) && safeForOneTrick() &&
           chooserInCurrent(decided);
}

// The seat's long holding in the suit now led (the jack or better second, four or more dealt)
// opposite partner's ten second, dummy's long suit six or more in the seat's hand and partner
// with a trump below the seat's top one: the position of 3.60 and 3.61.
bool longLedSuitAndDummysSuit(const LateEntry& e) {
    const AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    return seatRankIn(cur, 2) >= kJack && workHandLength(cur) >= 4 &&
           partnerRankIn(cur, 2) == kTen && isSideSuit(e.d) && seatLengthIn(e.d) >= 6 &&
           partnerLengthIn(e.t) > 0 && partnerLowTrumpUnderSeatTop(e.t);
}

// 3.60: dummy's first lead of a grand slam without their bid: low in dummy's long suit, noted
// for dummy.
bool dummyLowInLongSuitAtGrandSlam(const LateEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (e.n != 1 || g.callLevel != '7' || e.declarer || e.fit != 10 || e.highTrumps != 4 ||
        trumpsAccountedFor() || playedRank(e.t, 1) < kTen || theirLastBidStrainIndex() >= 0 ||
        !longLedSuitAndDummysSuit(e) || partnerLengthIn(e.d) != 0 || !suitForLowLead()) {
        return false;
    }
    // The low-lead finder leaves its suit in the cursor only (partner is short there), so C is
    // still the suit the earlier tests or the earlier card left: partner's ace over the seat's
    // single card.
    const Suit c = g.chosenSuit;
    if (partnerRankIn(c, 1) != kAce || seatLengthIn(c) != 1 || partnerHonoursAllWinChosen() ||
        !playLowest(e.d, decided)) {
        return false;
    }
    g.planMemoC[1] = g.curSeat;
    g.planMemoC[2] = e.d;
    return true;
}

// 3.61: dummy early after our one-level bid and their 2NT from the left: low from the bare
// king or king doubleton opposite partner's singleton.
bool dummyLowFromKingAfterTheirTwoNotrump(const LateEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (e.n > 2 || g.callLevel > '6' || e.ourBid[kCallLevel] != '1' || e.declarer ||
        e.fit != 11 || e.highTrumps != 4 || playedRank(g.curSuit, 2) != kNoCard ||
        trumpsAccountedFor() || !lastOpponentBidByLho() || theirSeatMark() != lhoSeatLetter() ||
        theirSavedCallA(3) == kUnset || !longLedSuitAndDummysSuit(e) ||
        theirLastBid(kCallLevel) != '2' || theirLastBid(kCallStrain) != 't' ||
        !partnerHasSingletonSideSuit()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    return seatLengthIn(c) <= 2 && seatRankIn(c, 1) == kKing && !partnerHoldsMasterOf(c) &&
           playLowest(c, decided);
}

// 3.62: a long fit with trumps still out: low in the only side suit where the seat lacks the
// top cards and partner can ruff, noted.
bool lowInOnlySideSuitForRuff(const LateEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    if (e.n > 2 || g.callLevel > '6' || e.fit < 11 || !g.trumpSafetyFlag || trumpsAccountedFor() ||
        e.highTrumps < 4 || !onlySideSuitWithTrumps()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (holdsMasterInSuit(c) || ourSideHoldsTopCards(true) || partnerLengthIn(c) > 1 ||
        partnerLengthIn(t) + 1 < seatLengthIn(c) || !playLowest(c, decided)) {
        return false;
    }
    g.chosenSuitMemo = c;
    g.suitChoiceFlags[1] = 1;
    return true;
}

// 3.63: declarer's first lead below a slam with seven strong trumps, the suit led nearly gone:
// low in the singleton whose top cards are ours.
bool lowInMasterSingleton(const LateEntry& e, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    const Suit cur = g.curSuit;
    if (e.n != 1 || g.callLevel > '5' || !e.declarer || e.fit < 10 || e.highTrumps != 5 ||
        trumpsAccountedFor() || playedRank(cur, 4) == kNoCard || seatLengthIn(cur) > 1 ||
        partnerLengthIn(cur) > 1 || e.d != 0 || seatRankIn(t, 1) < kKing ||
        partnerRankIn(t, 1) < kKing || seatRankIn(t, 3) < kTen || partnerRankIn(t, 2) < kTen ||
        partnerLengthIn(t) < 3 || seatLengthIn(t) < 7) {
        return false;
    }
    const Suit s = findSuitWithMasterForPlay(t);
    return inSuitRange(s) && untouched(s) && findMasterSingletonSuit() &&
           playLowest(g.chosenSuit, decided);
}

// 3.46 to 3.53: the rules tried while no card is chosen; the first that decides ends them.
void openCardRules(const LateEntry& e, Flag& decided) {
    // 3.46: the top of partner's solid only side suit at a grand slam.
    if (grandSlamPartnersSolidSuit(e, decided)) return;
    // 3.47: the chooser's card in the short suit led, the seat's side plan flagged.
    if (chooserInShortSuit(e, decided)) return;
    // 3.48: the master of the noted suit partner is void in.
    if (masterOfNotedSuit(e, decided)) return;
    // 3.49: the top of the planner's suit for partner to ruff.
    if (topOfSuitForPartnersRuff(e, decided)) return;
    // 3.50: the plan taken over by the seat; the top card under partner's ace-jack.
    if (topUnderPartnersAceJack(e, decided)) return;
    // 3.51: the top trump with long strong trumps in both hands.
    if (topTrumpWithLongTrumpsBoth(e, decided)) return;
    // 3.52: the seven-card suit planned, then the top trump.
    if (topTrumpThenSevenCardSuit(e, decided)) return;
    // 3.53: the lowest trump under partner's with one trump out.
    lowTrumpUnderPartners(e, decided);
}

// Tries a rule that may replace a card already chosen. The rule's tests write the suit they
// answer to chosenSuit; when the rule does not apply, the card chosen before stands as it was
// rather than pointing into the suit a failed test left.
void tryReplacing(bool (*rule)(const LateEntry&, Flag&), const LateEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const bool hadCard = decided != 0;
    const Suit suit = g.chosenSuit;
    const std::int32_t index = g.chosenCardIndex;
    if (rule(e, decided) || !hadCard) return;
    g.chosenSuit = suit;
    g.chosenCardIndex = index;
}

// 3.54 to 3.63: the rules tried whether or not a card is chosen; a card here replaces the one
// chosen before.
void replacingRules(const LateEntry& e, Flag& decided) {
    // 3.54: low in the planned only side suit at the five-level after their bid.
    tryReplacing(lowInPlannedOnlySideSuit, e, decided);
    // 3.55: the top of the left-hand opponent's suit partner is void in, after our strong two.
    tryReplacing(topInTheirSuitPartnerVoid, e, decided);
    // 3.56: the master opposite partner's singleton, after our strong two.
    tryReplacing(masterOppositeSingletonAfterStrongTwo, e, decided);
    // 3.57: the top of partner's king-queen long suit at declarer's first lead.
    tryReplacing(topOfPartnersKingQueenSuit, e, decided);
    // 3.58: dummy low from the queen second in its planned long suit.
    tryReplacing(dummyLowInPlannedLongSuit, e, decided);
    // 3.59: the chooser's card after a bad trump break.
    tryReplacing(chooserAfterBadTrumpBreak, e, decided);
    // 3.60: dummy low in its long suit at a grand slam.
    tryReplacing(dummyLowInLongSuitAtGrandSlam, e, decided);
    // 3.61: dummy low from the king after their 2NT.
    tryReplacing(dummyLowFromKingAfterTheirTwoNotrump, e, decided);
    // 3.62: low in the only side suit for partner to ruff.
    tryReplacing(lowInOnlySideSuitForRuff, e, decided);
    // 3.63: low in the master singleton with seven strong trumps.
    tryReplacing(lowInMasterSingleton, e, decided);
}

}  // namespace

void secondModuleLatePlanRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    LateEntry e;
    e.t = g.trumpSuit;
    if (!g.levelAdvanced || completedTrickCount() > 4 || g.trumpFitLength < 10 ||
        !inSuitRange(e.t) || !inSeatRange(g.curSeat) || !sidePlannedTrumpSuit()) {
        return;
    }
    e.partner = partnerOf(g.curSeat);
    e.w = g.lastTrickWinner.suit;
    e.n = completedTrickCount();
    e.fit = g.trumpFitLength;
    e.d = g.countedLongestSuit;
    e.r = g.planSideSuit;
    e.declarer = isCurrentSeatDeclarer();
    e.highTrumps = countHighTrumpsWithPartner();
    e.ourBid = ourLastBidCopy();

    // 3.44: low under partner's short ace, even over an earlier card.
    tryReplacing(lowUnderPartnersShortAce, e, decided);
    if (!decided) {
        // 3.45: low to partner's noted bare ace; the group ends.
        if (lowToPartnersBareAce(e, decided)) return;
        openCardRules(e, decided);
    }
    replacingRules(e, decided);
    // 3.64: with a card, or the defence near setting us, back to the last trick's suit;
    // otherwise the trump plan decides.
    if (decided || findSideSuitWhenDefenceNearSet()) {
        g.curSuit = e.w;
        return;
    }
    planTrumpPlay(decided);
}
