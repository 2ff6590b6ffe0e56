#include "engine/play/declarer_modules/second_module_plan_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "engine/core/conventions.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/module_terms.h"
#include "engine/play/declarer_modules/second_module_tests.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/north_defence/first_module_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_planners.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/void_suit_pickers.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/north_defence/main_block_rules.h"
#include "engine/play/notrump/chosen_suit_by_plan.h"
#include "engine/play/north_play/finesse_suit.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/suit_plans.h"

namespace declarer_modules {
namespace {

// Declarer's plan in the suit just led is still running from this seat with trumps under
// the cursor: the suit noted as planned and chosen, the seat the planner, trumps still out,
// the left-hand opponent out of them and the seat without the master of the led suit.
bool plannedLedSuitFromSeat(Suit t) {
    const AGlobal& g = sharedGlobal();
    return isCurrentSeatDeclarer() && g.curSuit == t && inSuitRange(g.planSuit) &&
           g.planSuit == g.ledCardSuit && g.planFlag && g.planSuit == g.chosenSuitMemo &&
           g.suitChoiceFlags[1] && g.curSeat == g.planSeat && !trumpsAccountedFor() &&
           !g.playRuleFlagB && lhoVoidInTrumps() && !holdsMasterInSuit(g.ledCardSuit);
}

// The left-hand opponent's first card of the suit signalled encouragement: a low card when
// the opponents play reversed signals, a high one otherwise. No card of the suit, no signal.
bool lhoEncouragedIn(Suit suit) {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit)) return false;
    const Rank first = g.playNoteTable[lhoOf(g.curSeat)][suit][1].rank;
    if (first == kNoCard) return false;
    return theirConvention("myRevSignF") ? first < kSeven : first >= kSeven;
}


// Of the two suits the slam rules weigh, the one whose ace is partner's over four or more cards
// with the jack or lower second, untouched, the seat holding the jack or lower (or none).
bool partnerAceOverLowLength(Suit suit) {
    return inSuitRange(suit) && partnerRankIn(suit, 1) == kAce && partnerLengthIn(suit) >= 4 &&
           partnerRankIn(suit, 2) <= kJack && untouched(suit) && seatRankIn(suit, 1) <= kJack;
}

// Neither hand holds the ace of the suit on top.
bool noAceOnTop(Suit suit) {
    return inSuitRange(suit) && seatRankIn(suit, 1) < kAce && partnerRankIn(suit, 1) < kAce;
}

// The seat's queen opposite partner's untouched ace with the nine third, the jack still out.
bool queenTowardsAceNine(Suit suit) {
    return inSuitRange(suit) && seatRankIn(suit, 1) == kQueen && partnerRankIn(suit, 1) == kAce &&
           untouched(suit) && partnerRankIn(suit, 3) == kNine &&
           !isRankAccountedForIn(suit, kJack);
}

// Rules 3.34 to 3.43: the plans of a long trump fit that start on the first tricks. Rule 3.33
// (the master to cash for partner's discard) waits for its suit test. Answers whether the rule
// that fixed the card ended the group.
PlanRulesEnd latePlanStarts(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const Seat partner = partnerOf(g.curSeat);
    const int n = completedTrickCount();
    const bool declarer = isCurrentSeatDeclarer();
    // 3.34 A five-level contract with the five top trumps, the seat's long low side suit under
    //      partner's ace with the trump plan in the seat's hand: trumps by the chooser; group 3
    //      ends.
    if (!decided && !g.playRuleFlagB && g.callLevel == '5' && countHighTrumpsWithPartner() == 5 &&
        playedRank(t, 4) == kNoCard && onlyOneSideSuitLeft(false)) {
        const Suit c = g.chosenSuit;
        if (seatLowTrumpUnderPartnerTop() && dealtLengthIn(c) >= 6 && partnerLengthIn(c) >= 3 &&
            untouched(c) && dealtRankIn(c, 1) <= kTen && partnerRankIn(c, 1) == kAce &&
            !isRankAccountedForIn(c, kKing) && !isRankAccountedForIn(c, kQueen) &&
            !isRankAccountedForIn(c, kJack) && g.planSuit == t && g.planSeat == g.curSeat &&
            g.planFlag && isSideSuit(g.chosenSuitMemo) && g.suitChoiceFlags[1]) {
            playByChooser(t, decided);
            return PlanRulesEnd::groupEnds;
        }
    }
    // 3.35 Early in a slam with the ace and king of trumps, the seat's trumps all under
    //      partner's: low from the seat's side singleton that partner is void in.
    if (!decided && n <= 2 && !g.playRuleFlagB && slamLevel() && ourSideDealtTopHonours(t, true) &&
        playedRank(t, 2) == kNoCard && partnerHoldsTrump() &&
        seatRankIn(t, 1) < partnerLowestIn(t) && g.chosenSuitMemo == 0 && pickSideSingleton()) {
        const Suit c = g.chosenSuit;
        if (partnerLengthIn(c) == 0 && !holdsMasterInSuit(c) && playLowest(c, decided)) {
            return PlanRulesEnd::latePlanRules;
        }
    }
    // 3.36 The third trick of a ten-card fit under partner's ace of trumps, the left-hand
    //      opponent leading top honours on both tricks in the suit of the seat's A-Q: trumps by
    //      the chooser; group 3 ends.
    if (!decided && n == 3 && partnerRankIn(t, 1) == kAce && g.trumpFitLength == 10 &&
        playedRank(t, 1) == kNoCard && !g.playRuleFlagB && !lastOpponentBidByLho() &&
        !ourSideDealtTopHonours(t, true) && countHighTrumpsWithPartner() == 4 &&
        pickSuitAceQueenAndMore()) {
        const Suit c = g.chosenSuit;
        const char lho = lhoSeatLetter();
        const TheDeckRec& secondLead = g.trickHistory[2][1];
        if (dealtRankIn(c, 2) == kQueen && partnerLengthIn(c) > 0 && lengthWithDummyOf(c) <= 5 &&
            g.leaderLetter == lho && g.ledCardRank >= kKing && secondLead.rank >= kKing &&
            inSeatRange(secondLead.seat) && seatLetter(secondLead.seat) == lho) {
            playByChooser(t, decided);
            return PlanRulesEnd::groupEnds;
        }
    }
    // 3.37 A small slam with king-high trumps in both hands, four of the top five, partner's
    //      untouched A-Q-J and a suit the side has shown: the seat's top trump.
    if (!decided && g.callLevel == '6' && !findSideSuitWhenDefenceNearSet() &&
        !g.trumpSafetyFlag && playedRank(t, 1) == kNoCard && partnerRankIn(t, 1) >= kKing &&
        dealtRankIn(t, 1) >= kKing && countHighTrumpsWithPartner() == 4 &&
        findPartnerAceQueenJackSuit(true) && firstShownSuitOfSide() != kNoSuit) {
        g.chosenSuit = t;
        if (playTop(t, decided)) return PlanRulesEnd::latePlanRules;
    }
    const bool quietStart = !g.playRuleFlagB && g.trumpSafetyFlag &&
                            !findSideSuitWhenDefenceNearSet() && g.chosenSuitMemo == 0 &&
                            partnerRankIn(t, 1) >= kJack && seatLowestIn(t) < partnerRankIn(t, 1) &&
                            firstShownSuitOfSide() == kNoSuit;
    // 3.38 Declarer with the contract at risk, trumps safe and partner's jack-high trumps over
    //      the seat's low ones, dummy's long suit as long in both hands and a finesse or the
    //      ace opposite the jack to play: partner to win the plan, trumps by the chooser;
    //      group 3 ends.
    if (!decided && declarer && quietStart && playedRank(t, 2) == kNoCard &&
        countHighTrumpsWithPartner() >= 4 && opponentsWouldSetWith(1, false)) {
        const Suit d = g.countedLongestSuit;
        if (inSuitRange(d) && handHeldCount(d) == dummyHeldCountOfSuit(d) &&
            (findFinesseSuit() || noteAceOppositeJack())) {
            g.planSeat = partner;
            g.planFlag = 0;
            playByChooser(t, decided);
            return PlanRulesEnd::groupEnds;
        }
    }
    // 3.39 Declarer in a small slam on twelve trumps with the five top honours, first trick:
    //      the seat's queen towards partner's ace-nine, in the singleton suit or the suit kept
    //      for a ruff.
    if (!decided && declarer && quietStart && g.callLevel == '6' && n == 1 &&
        playedRank(t, 1) == kNoCard && countHighTrumpsWithPartner() == 5 &&
        g.trumpFitLength == 12 && g.countedLongestSuit == t) {
        const Suit v = firstSingletonSuitHeld();
        const Suit gs = choosePlaySuit(false);
        if (inSuitRange(v) && inSuitRange(gs)) {
            const Suit x = queenTowardsAceNine(v) ? v : queenTowardsAceNine(gs) ? gs : kNoSuit;
            if (x != kNoSuit) {
                g.chosenSuit = x;
                if (playTop(x, decided)) return PlanRulesEnd::latePlanRules;
            }
        }
    }
    // 3.40 The seat's last side suit, partner's jack-high cards in it and no master outside:
    //      low in it, the suit remembered.
    if (!decided && !findSideSuitWhenDefenceNearSet() && onlyOneSideSuitLeft(false)) {
        const Suit c = g.chosenSuit;
        if (partnerLengthIn(c) > 0 && partnerRankIn(c, 1) <= kJack && untouched(c) &&
            !ourSideDealtTopHonours(c, false) && !opponentsWouldSetWith(1, false) &&
            lacksMasterOutsideSuit(t, false) && playLowest(c, decided)) {
            g.chosenSuitMemo = c;
            g.suitChoiceFlags[1] = 1;
            return PlanRulesEnd::latePlanRules;
        }
    }
    // 3.41 One trump out under partner's master trump, the seat void in a side suit partner
    //      holds and no master outside: trumps by the chooser; group 3 ends.
    if (!decided && !findSideSuitWhenDefenceNearSet() && seatHoldsTrump() && trumpsAllOut(1) &&
        topTrumpBeatsOpponents(true) && pickSideSuitSeatIsVoidIn()) {
        const Suit c = g.chosenSuit;
        if (partnerLengthIn(c) > 0 && playedRank(c, 8) == kNoCard &&
            seatLowTrumpUnderPartnerTop() && !opponentShowedOutOf(c) &&
            !ourSideHoldsTopCardsOf(c) && lacksMasterOutsideSuit(t, false)) {
            playByChooser(t, decided);
            return PlanRulesEnd::groupEnds;
        }
    }
    // 3.42 A slam with the five top trumps: the top of the suit beside partner's ace over
    //      length, the singleton suit or the suit kept for a ruff, partner to plan it.
    if (!decided && slamLevel() && !findSideSuitWhenDefenceNearSet() &&
        countHighTrumpsWithPartner() == 5) {
        const Suit gs = choosePlaySuit(false);
        const Suit v = firstSingletonSuitHeld();
        Suit x = kNoSuit;
        if (noAceOnTop(gs) && partnerAceOverLowLength(v)) {
            x = v;
        } else if (noAceOnTop(v) && partnerAceOverLowLength(gs)) {
            x = gs;
        }
        if (x != kNoSuit) {
            g.chosenSuit = x;
            if (playTop(x, decided)) {
                g.chosenSuitMemo = x;
                g.planSuit = x;
                g.suitChoiceFlags[1] = 1;
                g.planFlag = 1;
                g.planSeat = partner;
                return PlanRulesEnd::latePlanRules;
            }
        }
    }
    // 3.43 Early, the seat's singleton king or queen with the other of the two gone and the ace
    //      still out: that card.
    if (!decided && n <= 2 && pickSideSingleton()) {
        const Suit c = g.chosenSuit;
        const Rank r = seatRankIn(c, 1);
        if (untouched(c) && (r == kQueen || r == kKing) && !isRankAccountedForIn(c, kAce) &&
            isRankAccountedForIn(c, kKing) && isRankAccountedForIn(c, kQueen)) {
            playTop(c, decided);
        }
    }
    return PlanRulesEnd::latePlanRules;
}
}  // namespace
}  // namespace declarer_modules

PlanRulesEnd secondModulePlanRules(Flag& decided) {
    using namespace declarer_modules;
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (decided || !inSuitRange(t) || !inSeatRange(g.curSeat)) return PlanRulesEnd::latePlanRules;
    const bool declarer = isCurrentSeatDeclarer();

    // 3.10 Second trick, partner's singleton ace in the planned suit: the plan goes on there.
    if (completedTrickCount() == 2 && plannedLedSuitFromSeat(t) &&
        partnerLengthIn(g.planSuit) == 1 && partnerRankIn(g.planSuit, 1) == kAce) {
        playByChooser(g.planSuit, decided);
        return PlanRulesEnd::groupEnds;
    }
    // 3.11 Partner void in the planned suit with a queen-high trump to ruff: the seat's top
    //      card of it (none when the seat holds none).
    if (g.trumpSafetyFlag && partnerRankIn(t, 1) >= kQueen && plannedLedSuitFromSeat(t) &&
        partnerLengthIn(g.planSuit) == 0 && seatLengthIn(g.ledCardSuit) <= 1) {
        g.chosenSuit = g.planSuit;
        if (playTop(g.planSuit, decided)) return PlanRulesEnd::latePlanRules;
    }
    // 3.12 Declarer's singleton opposite partner's long weak suit: low towards it.
    if (declarer && pickSingletonOppositePartnerFive() && playLowest(g.chosenSuit, decided)) {
        return PlanRulesEnd::latePlanRules;
    }
    // 3.13 Dummy, the side's top trumps held: low from the long ace-headed suit opposite
    //      partner's shortness.
    const bool highTrumps = countHighTrumpsWithPartner() > 4;
    if (!declarer && highTrumps && pickAceSixCardSuitPartnerShort() &&
        playLowest(g.chosenSuit, decided)) {
        return PlanRulesEnd::latePlanRules;
    }
    // 3.14 Dummy, the side's top trumps held: the top of the ace-headed suit to finesse for
    //      the king.
    if (!declarer && highTrumps && findSuitForFinesseOfKing() && playTop(g.chosenSuit, decided)) {
        return PlanRulesEnd::latePlanRules;
    }
    const bool accounted = trumpsAccountedFor();
    // 3.15 Partner's ace over the missing king, both last tricks' late cards high and the seat's
    //      ten-nine on top: the top card of the suit the tests chose.
    {
        const Suit cur = g.curSuit;
        const TheDeckRec& third = g.lastTrick[3];
        const TheDeckRec& fourth = g.lastTrick[4];
        if (inSuitRange(cur) && partnerRankIn(cur, 1) == kAce && !isRankAccountedFor(kKing) &&
            fourth.seat == g.curSeat && fourth.rank >= kTen && third.rank >= kTen &&
            seatRankIn(cur, 1) >= kTen && seatRankIn(cur, 2) == kNine &&
            (accounted || playedSlotCount(cur) < 5) && playTop(g.chosenSuit, decided)) {
            return PlanRulesEnd::latePlanRules;
        }
    }
    // 3.16 The seat plans a side suit with trumps under the cursor and no suit chosen: the plan
    //      suit by the chooser; group 3 ends.
    if (g.planSuit != g.curSuit && g.curSuit == t && g.planSeat == g.curSeat &&
        g.suitChoiceFlags[1] && !g.playRuleFlagB && !accounted && g.chosenSuitMemo == 0 &&
        seatLengthIn(g.planSuit) > 0) {
        playByChooser(g.planSuit, decided);
        return PlanRulesEnd::groupEnds;
    }
    // 3.17 A small slam with trumps safe, an opponent out of them, a trick to spare and partner's
    //      king-queen in the plan suit: the top card of the planner's suit.
    if (g.callLevel == '6' && g.trumpSafetyFlag && !accounted && opponentShowedOutOf(t) &&
        !opponentsWouldSetWith(1, false) && inSuitRange(g.planSideSuit) &&
        planSuitCountPartnerKingQueen()) {
        g.chosenSuit = g.planSideSuit;
        if (playTop(g.chosenSuit, decided)) return PlanRulesEnd::latePlanRules;
    }
    // 3.18 The seat down to two suits and its next trump unsafe: low in a suit partner ruffs
    //      with a low trump.
    {
        std::int32_t first = 0;
        std::int32_t second = 0;
        if (!nextCardIsSafeInSuit(t) && longSuitsPattern(first, second) &&
            pickSuitPartnerIsVoidIn()) {
            const Suit c = g.chosenSuit;
            if ((accounted || !opponentShowedOutOf(c)) && partnerHoldsTrump() &&
                partnerLowestIn(t) <= kNine && playLowest(c, decided)) {
                return PlanRulesEnd::latePlanRules;
            }
        }
    }
    // 3.19 The seat's low singleton in a short side suit partner is void in, partner with one
    //      trump to ruff: that card.
    {
        const Suit cur = g.curSuit;
        if (inSuitRange(cur) && seatLengthIn(cur) == 1 && seatRankIn(cur, 1) <= kTen &&
            (lengthWithDummy() < 6 || accounted) && cur != t && partnerLengthIn(cur) == 0 &&
            partnerLengthIn(t) == 1) {
            g.chosenSuit = cur;
            if (playTop(cur, decided)) return PlanRulesEnd::latePlanRules;
        }
    }
    // 3.20 With trumps under the cursor and the left-hand opponent marked in them: when it
    //      encouraged in the suit of the last trick's second card and no suit cashes, low in the
    //      last trick's suit towards partner's queen.
    {
        const Suit z = g.lastTrick[2].suit;
        if (g.curSuit == t && lhoSuitMark() && inSuitRange(z) && z != g.curSuit &&
            lhoEncouragedIn(z) && !findSuitToCashOrEstablish(false) &&
            continueLastTrickSuitToQueen() && playLowest(g.chosenSuit, decided)) {
            return PlanRulesEnd::latePlanRules;
        }
    }
    // 3.21 The seat's master in a suit partner is void in, both opponents still following and a
    //      cross-ruff open: its top card.
    {
        const Suit cur = g.curSuit;
        if (inSuitRange(cur) && playedSlotCount(cur) < 5 && holdsMasterInSuit(cur) &&
            partnerLengthIn(cur) == 0 && !opponentShowedOutOfCurrentSuit() &&
            planTwoSuitsThreeTwo()) {
            g.chosenSuit = cur;
            if (playTop(cur, decided)) return PlanRulesEnd::latePlanRules;
        }
    }
    // 3.22 A ten-card fit missing the king of trumps, the seat's dealt trumps good enough and
    //      its low trump under partner's: low in the suit of its king over partner's queen.
    if (g.trumpFitLength == 10 && playedSlotCount(t) < 2 && findStatSuitMissingRank(kKing) &&
        g.chosenSuit == t &&
        (dealtRankIn(t, 2) == kQueen ||
         (partnerRankIn(t, 1) >= kJack && dealtRankIn(t, 2) >= kJack)) &&
        twoShortSuitsFacingDoubleton() && !g.trumpSafetyFlag && seatLengthIn(t) > 0 &&
        dealtRankIn(t, seatLengthIn(t)) < partnerLowestIn(t) && findKingOverPartnerQueenSuit() &&
        playLowest(g.chosenSuit, decided)) {
        return PlanRulesEnd::latePlanRules;
    }
    // The seat holds no master anywhere (a suit with the seat's master stays chosen), the side's
    // honour plan names a suit, and the plan memo does not name this seat and that suit open.
    const bool anyMaster = holdsMasterInAnySuit(false);
    const bool seatMaster = findSuitWithSeatMaster();
    const bool honourPlan = !anyMaster && !seatMaster && planSuitFromFlags(0);
    const bool memoOpen = g.planMemoB.seat == g.curSeat && g.planMemoB.suit == g.curSuit &&
                          !g.planMemoB.flag;
    // 3.23 No master, the plan memo open on the plan suit: hand over to the side-card choice with
    //      trumps noted; group 3 ends.
    if (honourPlan && memoOpen) {
        g.playRuleFlagB = 1;
        g.playRuleFlagC = 1;
        g.chosenSuitMemo = t;
        g.suitChoiceFlags[1] = 1;
        chooseDeclarerSideCard(decided);
        return PlanRulesEnd::groupEnds;
    }
    // 3.24 No master, one trump out under the seat's queen-high trumps: note the long ace-king
    //      suit and draw the last trump by the chooser; group 3 ends.
    if (honourPlan && g.curSuit != t && trumpsAllOut(1) && trumpControlTest() &&
        seatRankIn(t, 1) >= kQueen && seatLengthIn(t) >= 2 && findLongSuitWithDealtAceKing()) {
        g.chosenSuitMemo = g.chosenSuit;
        g.suitChoiceFlags[1] = 1;
        playByChooser(t, decided);
        return PlanRulesEnd::groupEnds;
    }
    // 3.25 A slam, no master: with partner's singleton ace opposite the seat's low cards of it,
    //      the chooser's card in the plan suit.
    if (!belowSlam() && honourPlan && pickSuitPartnerIsVoidIn() &&
        partnerHasSingletonSideSuit()) {
        const Suit c = g.chosenSuit;
        if (partnerRankIn(c, 1) == kAce && seatLengthIn(c) >= 2 && seatRankIn(c, 1) <= kTen &&
            playByChooser(g.curSuit, decided)) {
            return PlanRulesEnd::latePlanRules;
        }
    }
    // 3.26 A small slam with the five top trumps, none played: low from the seat's singleton
    //      towards partner's ace-jack, partner to plan the ruffs.
    {
        const Suit cur = g.curSuit;
        const int seatTrumps = seatLengthIn(t);
        if (inSuitRange(cur) && !ourSideHasMasterSequence() && seatLengthIn(cur) > 0 &&
            partnerLengthIn(cur) > 0 && playedSlotCount(t) == 0 && g.callLevel == '6' &&
            countHighTrumpsWithPartner() == 5 && seatTrumps >= 2 &&
            seatRankIn(t, seatTrumps - 1) < partnerRankIn(t, 2) && findSingletonOppositeAceJack() &&
            playLowest(g.chosenSuit, decided)) {
            const Suit c = g.chosenSuit;
            g.playRuleFlagB = 0;
            g.chosenSuitMemo = c;
            g.planSuit = c;
            g.suitChoiceFlags[1] = 1;
            g.planFlag = 1;
            g.planSeat = partnerOf(g.curSeat);
            return PlanRulesEnd::latePlanRules;
        }
    }
    // 3.27 First trick below slam, the seat's singleton ace in a short side suit of partner's,
    //      its queen-high trumps short: the plan goes to partner in that suit and the seat plays
    //      trumps by the chooser; group 3 ends.
    {
        const Suit cur = g.curSuit;
        if (belowSlam() && completedTrickCount() == 1 && declarer_modules::isSideSuit(cur) &&
            playedSlotCount(t) == 0 && g.trumpSafetyFlag && seatRankIn(t, 1) >= kQueen &&
            seatRankIn(t, 2) <= kTen && partnerRankIn(t, 3) <= kTen && seatLengthIn(t) <= 3 &&
            seatLengthIn(cur) == 1 && seatRankIn(cur, 1) == kAce && partnerLengthIn(cur) >= 2 &&
            g.trumpFitLength == 10 && !ourSideHoldsTopCards(false) && lengthWithDummy() <= 5) {
            g.playRuleFlagB = 0;
            g.chosenSuitMemo = cur;
            g.planSuit = cur;
            g.suitChoiceFlags[1] = 1;
            g.planFlag = 1;
            g.planSeat = partnerOf(g.curSeat);
            playByChooser(t, decided);
            return PlanRulesEnd::groupEnds;
        }
    }
    // 3.28 One trump out under the seat's control, partner short in the led suit and in the
    //      cursor suit, the left-hand opponent the last bidder: cash the seat's master of the
    //      cursor suit and plan the led suit from partner.
    {
        const Suit cur = g.curSuit;
        const Seat partner = partnerOf(g.curSeat);
        if (seatHoldsTrump() && inSuitRange(cur) && cur != t && findSuitPartnerSingleton() &&
            g.chosenSuit == g.ledCardSuit && partnerLengthIn(cur) <= 1 &&
            partnerLengthIn(g.chosenSuit) <= 1 && !findSuitToCashOrEstablish(true) &&
            lastOpponentBidByLho() && theirSeatMark() == kUnset && trumpsAllOut(1) &&
            trumpControlTest() && holdsMasterInSuit(cur) && lengthWithDummy() <= 5 &&
            declarer_card::topOfCurrent(decided)) {
            const Suit led = g.ledCardSuit;
            g.playMemoH = led;
            g.playRuleFlagB = 0;
            g.chosenSuitMemo = led;
            g.planSuit = led;
            g.suitChoiceFlags[1] = 1;
            g.planFlag = 1;
            g.planSeat = partner;
            return PlanRulesEnd::latePlanRules;
        }
    }
    // 3.29 Below slam: low from the jack-ten towards partner's singleton honour.
    if (belowSlam() && findJackTenOppositeSingletonHonour() && playLowest(g.chosenSuit, decided)) {
        return PlanRulesEnd::latePlanRules;
    }
    // 3.30 A small slam with the five top trumps long in both hands: low from the seat's
    //      queen-ten towards partner's singleton ace, the seat to plan the suit.
    if (g.levelAdvanced && g.callLevel == '6' && countHighTrumpsWithPartner() == 5 &&
        dealtRankIn(t, 2) >= kTen && dealtLengthIn(t) >= 4 && partnerRankIn(t, 2) >= kTen &&
        partnerLengthIn(t) >= 4 && pickSuitSeatSingleton() && partnerLengthIn(g.chosenSuit) <= 1 &&
        findSuitPartnerBlankAce(true)) {
        const Suit c = g.chosenSuit;
        if (seatRankIn(c, 1) == kQueen && seatRankIn(c, 3) == kTen && untouched(c) &&
            playLowest(c, decided)) {
            g.chosenSuitMemo = c;
            g.planSuit = c;
            g.suitChoiceFlags[1] = 1;
            g.planFlag = 1;
            g.planSeat = g.curSeat;
            return PlanRulesEnd::latePlanRules;
        }
    }
    // 3.31 A small slam, the seat's plan suit with partner void, the last trick won by a high
    //      trump: the seat's queen of the plan suit.
    {
        const Suit m = g.chosenSuitMemo;
        const TheDeckRec& won = g.lastTrickWinner;
        if (g.callLevel == '6' && inSuitRange(m) && g.suitChoiceFlags[1] && m == g.planSuit &&
            g.planSeat == g.curSeat && !g.playRuleFlagB && g.trumpFitLength >= 10 &&
            countHighTrumpsWithPartner() == 4 && won.suit == t && won.rank >= kTen &&
            partnerLengthIn(m) == 0 && seatRankIn(m, 1) == kQueen) {
            g.chosenSuit = m;
            if (playTop(m, decided)) return PlanRulesEnd::latePlanRules;
        }
    }
    // 3.32 A small slam on the first trick, partner's seven trumps and no ruff of the winning
    //      suit: the seat's top card of the led suit, partner's long suit noted to cash later.
    {
        const Suit led = g.ledCardSuit;
        const Suit w = g.lastTrickWinner.suit;
        if (g.trumpSafetyFlag && partnerLengthIn(t) >= 7 && g.callLevel == '6' &&
            completedTrickCount() == 1 && !findSideSuitWhenDefenceNearSet() &&
            seatRankIn(led, 1) >= kTen && inSuitRange(w) && partnerLengthIn(w) == 0 &&
            findSuitLongPlacedLowTop() && partnerLengthIn(led) == 0) {
            const Suit c = g.chosenSuit;
            g.chosenSuit = led;
            if (playTop(led, decided)) {
                g.planMemoD[1] = c;
                g.planMemoD[2] = partnerOf(g.curSeat);
                return PlanRulesEnd::latePlanRules;
            }
        }
    }
    return latePlanStarts(decided);
}
