#include "engine/play/declarer_modules/second_module_long_trumps.h"

#include "engine/core/auction_records.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/draw_trumps_rules.h"
#include "engine/play/declarer_modules/module_terms.h"
#include "engine/play/declarer_modules/second_module_tests.h"
#include "engine/play/declarer_modules/second_module_void_suit.h"
#include "engine/play/declarer_rules/declarer_plan_finders.h"
#include "engine/play/east_west/declarer_predicates.h"
#include "engine/play/east_west/suit_controls.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/north_play/suit_to_cash.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace declarer_modules {
namespace {

// The side's trump plan continues from the seat with trumps (planSuit and the cursor suit
// trumps, the seat planSeat, the plan flag clear): those plays come first.
bool seatsTrumpPlan(Suit t) {
    const AGlobal& g = sharedGlobal();
    return g.planSuit == t && g.curSuit == t && g.planSeat == g.curSeat && !g.planFlag;
}

// 3.4.1 The seat's queen singleton opposite partner's ace-high length stays the suit to lead
// while the side's top trumps are nearly through and nothing else cashes; else trumps.
void trumpsOrQueenSingleton(Suit t) {
    AGlobal& g = sharedGlobal();
    bool keepSingleton = belowSlam() && workHandLength(t) >= 7 && partnerLengthIn(t) >= 2 &&
                         partnerRankIn(t, 1) >= kKing && findSuitWithMasterForPlay(t) == 0 &&
                         countHighTrumpsWithPartner() == 4 && playedRank(t, 4) == kNoCard &&
                         playedRank(t, 1) >= kKing && pickSideSingleton();
    if (keepSingleton) {
        const Suit c = g.chosenSuit;
        const Rank partnerSecond = partnerRankIn(c, 2);
        keepSingleton = isSideSuit(c) && playedRank(c, 1) == kNoCard &&
                        seatRankIn(c, 1) == kQueen && partnerRankIn(c, 1) == kAce &&
                        partnerSecond >= kTen && partnerSecond <= kQueen &&
                        partnerLengthIn(c) >= 4 && rhoVoidInTrumps() &&
                        !findSuitWithTopCardsToCash(c);
        g.chosenSuit = c;
    }
    if (!keepSingleton) g.chosenSuit = t;
}

// 3.4.2 Both top trumps over theirs with the right-hand opponent out and the side's trumps
// all equal: a low card of the suit; else its top card.
void seatsTrumpPlanCard(Suit t, bool accounted, Flag& decided) {
    AGlobal& g = sharedGlobal();
    trumpsOrQueenSingleton(t);
    const Suit c = g.chosenSuit;
    const int n = seatLengthIn(t);
    const Rank partnerSecond = partnerRankIn(t, 2);
    if (!accounted && rhoVoidInTrumps() && topTrumpBeatsOpponents(true) &&
        topTrumpBeatsOpponents(false) && n >= 2 && partnerSecond != kNoCard &&
        isEquivalentUp(partnerSecond, seatRankIn(t, n)) &&
        isEquivalentUp(seatRankIn(t, 1), seatRankIn(t, n - 1)) && playLowest(c, decided)) {
        return;
    }
    playTop(c, decided);
}

// 3.3 Partner's bare trump honour with every trump but one between the hands and played: low
// towards partner's short honour suit, noted as the chosen suit.
bool lowToPartnersShortHonours(Suit t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (partnerLengthIn(t) != 1 || partnerRankIn(t, 1) < kQueen || !seatsTrumpPlan(t) ||
        sideLengthInCurrentSuit() + playedCountInSuit(true) != 12 || !bothTopsOverOpponents() ||
        !pickShortSuitWithTwoHonours(7)) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (partnerRankIn(c, 1) < kQueen || partnerRankIn(c, 2) > kJack || !playLowest(c, decided)) {
        return false;
    }
    g.chosenSuitMemo = c;
    g.suitChoiceFlags[1] = 1;
    g.playRuleFlagB = 0;
    g.playFlagsE[1] = 0;
    return true;
}

// 3.5.2 The left-hand opponent out of trumps and the seat's trumps the stronger: low in a
// planned suit where the next card is safe.
bool lowInSafePlannedSuit(Suit t, bool accounted, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (g.curSuit != t || !partnerHoldsTrump() || accounted || !belowSlam() ||
        !lhoVoidInTrumps() || partnerRankIn(t, 1) >= seatRankIn(t, 1) ||
        !ourSideHasMasterSequence() || !opponentsHoldHighTrump() ||
        !pickPlannedSuitWithLowCard()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    return nextCardIsSafeInSuit(c) && seatLengthIn(c) >= 2 && playLowest(c, decided);
}

// 3.5.5 Partner's ace of trumps with the king out, the opponents' overcall over our one-bid
// and 21 points between the hands: the lowest trump, the ruff noted for the defenders.
bool lowTrumpBeforeTheRuff(Suit t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!belowSlam() || !findSuitToGiveRuff() || partnerRankIn(t, 1) != kAce ||
        isRankAccountedForIn(t, kKing) || !seatHoldsTrump()) {
        return false;
    }
    const char bidder = theirSavedCallA(3);
    if ((bidder != ' ' && bidder != g.secondCallChars[3]) || g.secondCallChars[1] != '1' ||
        !lastOpponentBidByRho() || partnershipHcp() != 21 || ourSeatMark() == ' ') {
        return false;
    }
    g.chosenSuit = t;
    playLowestTrump(t, decided);
    g.declarerPlayNoteFlag = 1;
    return true;
}

// 3.5.6.5.2 and 3.5.6.6 share the reading of a five-level contract against a suit the
// opponents bid in the cursor suit: dummy's long suit headed by the seat's ace beside trumps.
bool fiveLevelAgainstTheirSuit(Suit t, bool declarer) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel == '5' && theirHighestSuitBid() != 'b' && !findShortSuitMissingAce() &&
           countHighTrumpsWithPartner() == 5 && !declarer && g.ledCardSuit != t;
}

// 3.5.6 Low in a short side suit to ruff or establish; then the first follow-up that applies
// may change the card or add a plan.
bool shortSuitToRuffOrEstablish(Suit t, bool accounted, bool declarer, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!belowSlam()) return false;
    const bool ruff = findSuitToGiveRuff();
    const bool establish = !ruff && chooseSuitToEstablish();
    if (!ruff && !establish) return false;
    const Suit c = g.chosenSuit;
    if (!isSideSuit(c) || playedRank(c, 8) != kNoCard || seatLengthIn(c) == 0 ||
        !ourSideShortInChosenSuit() || !playLowest(c, decided)) {
        return false;
    }
    // The follow-ups' own finders write chosenSuit as they look; when none of them changes the
    // card, the low card of C is put back.
    const std::int32_t lowIndex = g.chosenCardIndex;
    const int n = completedTrickCount();
    const Seat p = partnerOf(g.curSeat);
    // 1. First trick, the seat's dealt queen doubleton opposite three: the lowest trump keeps
    //    the entries while partner's top trump rules.
    if (n == 1 && !accounted && !ruff && g.trumpFitLength >= 10 && !g.trumpSafetyFlag &&
        workHandLength(c) == 2 && workHandRank(c, 2) >= kQueen && partnerLengthIn(c) >= 3) {
        const Suit v = findSideSuitWithMaster(c);
        if (inSuitRange(v) && !isRankAccountedForIn(v, kKing) && workHandRank(v, 3) == kJack &&
            topTrumpBeatsOpponents(true) && playLowestTrump(t, decided)) {
            return true;
        }
    }
    // 2. Our own three-level bid, partner's ace and the seat's queen of trumps: the top trump.
    CallChars ourBid{};
    ourLastBid(ourBid);
    if (establish && ourBid[kCallLevel] >= '3' && ourBid[kCallLevel] <= '7' &&
        ourBid[kCallLetter] == g.actingLetter && !g.trumpSafetyFlag &&
        partnerRankIn(t, 1) == kAce && seatRankIn(t, 1) == kQueen) {
        g.chosenSuit = t;
        g.chosenCardIndex = 1;
        return true;
    }
    // 3. A suit to establish: partner takes it over as the plan (the low card stands), unless
    //    trumps are out after the opponents' marked high bid.
    const char theirLevel = theirLastBid(1);
    if (establish && !(!accounted && theirLevel >= '3' && theirLevel <= '7' &&
                       theirSeatMark() != ' ')) {
        g.chosenSuitMemo = c;
        g.planSuit = c;
        g.planFlag = 1;
        g.planSeat = p;
        return true;
    }
    // 4. The side's high trumps with a fit suit to continue: trumps from the seat.
    const int high = countHighTrumpsWithPartner();
    if ((high > 4 || (high == 4 && g.plannedSuitB == t && g.playRuleFlagC &&
                      playedRank(t, 1) >= kJack)) &&
        findFitSuitToContinue()) {
        g.curSuit = t;
        g.playRuleFlagC = 1;
        g.plannedSuitB = t;
        leadTrumpOrTopRules(decided);
        return true;
    }
    // 5. First trick below slam.
    if (n == 1 && belowSlam()) {
        //    1. A short suit missing the ace with the trump ace-king dealt: its top card.
        if (findShortSuitMissingAce() && ourSideDealtTopHonours(t, true)) {
            playTop(g.chosenSuit, decided);
            return true;
        }
        //    2. Five-level against their suit: the ace of dummy's long suit, planned.
        const Suit d = g.countedLongestSuit;
        if (fiveLevelAgainstTheirSuit(t, declarer) && isSideSuit(d) && d != g.curSuit &&
            partnerLengthIn(d) <= 1 && seatRankIn(d, 1) == kAce &&
            findSuitWithMasterForPlay(d) == t && countSuitsWithControl() <= 1 &&
            partnerLengthIn(c) == 0 && theirHighestSuitBid() == strainChar(g.curSuit)) {
            g.chosenSuit = d;
            g.chosenCardIndex = 1;
            g.playRuleFlagB = 0;
            g.suitChoiceFlags[1] = 1;
            g.chosenSuitMemo = d;
            g.planSuit = d;
            return true;
        }
    }
    // 6. Second trick of the same five-level plan: partner's long suit becomes the plan, low
    //    in dummy's long suit.
    const Suit d = g.countedLongestSuit;
    if (n == 2 && g.callLevel == '5' && g.planSuit == d && g.planSeat == g.curSeat &&
        fiveLevelAgainstTheirSuit(t, declarer) && d == g.chosenSuitMemo && isSideSuit(d) &&
        d != g.curSuit && partnerLengthIn(d) == 0 && playedRank(d, 1) == kAce &&
        findSuitWithMasterForPlay(d) == t && countSuitsWithControl() == 0 &&
        theirHighestSuitBid() == strainChar(g.curSuit)) {
        std::int32_t long2 = 0;
        if (partnerLongSuitsPattern(long2) && inSuitRange(long2) && long2 != d &&
            partnerLengthIn(long2) >= 5 && partnerRankIn(long2, 1) >= kQueen) {
            g.planSuit = long2;
            g.planSeat = p;
            g.planFlag = 1;
            g.chosenSuitMemo = long2;
            g.chosenSuit = d;
            g.chosenCardIndex = seatLengthIn(d);
            return true;
        }
    }
    g.chosenSuit = c;
    g.chosenCardIndex = lowIndex;
    // 7. A short trump holding headed by the queen or better: the top trump.
    if (!g.trumpSafetyFlag && belowSlam() && workHandLength(t) <= 1 && seatRankIn(t, 1) >= kQueen) {
        g.chosenSuit = t;
        g.chosenCardIndex = 1;
    }
    return true;
}

// 3.5.7 A slam, the chosen suit partner's queen-high length over the seat's singleton: low in
// the suit of the last trick.
bool lowInLastTricksSuit(Suit t, bool accounted, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    const Suit w = g.lastTrickWinner.suit;
    return !accounted && seatRankIn(t, 1) >= kQueen && !belowSlam() && inSuitRange(cur) &&
           playedRank(cur, 6) == kNoCard && g.suitChoiceFlags[1] && cur == g.chosenSuitMemo &&
           partnerRankIn(cur, 1) >= kQueen && seatRankIn(cur, 1) <= kJack &&
           partnerLengthIn(cur) >= 3 && seatLengthIn(cur) <= 1 &&
           !opponentShowedOutOfCurrentSuit() && inSuitRange(w) && playLowest(w, decided);
}

// 3.6 A small slam with trumps breaking: low under partner's honour in the suit partner can
// win, the planner's suit void in partner's hand.
bool lowUnderPartnersWinner(Suit t, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const Suit r = g.planSideSuit;
    return g.callLevel == '6' && inSuitRange(r) && partnerLengthIn(r) == 0 &&
           seatRankIn(r, 1) <= kKing && playedRank(r, 1) != kAce && opponentShowedOutOf(t) &&
           trumpCountPlan() && partnerHonourUnderSeatTop(kKing) &&
           playLowest(g.chosenSuit, decided);
}

// 3.7 The seat's side-suit controls can go for ruffs and a suit to duck: the trump one above
// the seat's lowest (the only trump when the seat holds one).
bool trumpAboveTheLowest(Suit t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!trumpCountPlan() || !seatHoldsTrump() || !seatLowTrumpUnderPartnerTop() ||
        !findSuitForDuck() ||
        !(sidePlannedCurrentSuit() || isSuitNoted() || ourSideHoldsFiveHighCards()) ||
        !inSuitRange(g.curSuit) || isRankAccountedForIn(g.curSuit, kKing)) {
        return false;
    }
    g.chosenSuit = t;
    g.curSuit = t;
    if (chooseLowestCardOfSuit() == 0) return false;
    g.chosenCardIndex = g.curCardIndex > 1 ? g.curCardIndex - 1 : 1;
    decided = 1;
    return true;
}

// How the rules of 3.5 ended: nothing decided, a card chosen (the later replacements still
// run), or a card chosen that ends the group.
enum class RuleFiveEnd { open, decided, groupEnds };

// 3.5 The first of the early long-fit plays that applies.
RuleFiveEnd earlyLongFitPlays(Suit t, bool accounted, bool declarer, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const int seatTrumps = seatLengthIn(t);
    // 1. Partner shorter in trumps: low towards partner's queen-second long suit.
    if (belowSlam() && seatTrumps > 0 && partnerRankIn(t, seatTrumps) == kNoCard &&
        findPartnerQueenSecondLongSuit() && playLowest(g.chosenSuit, decided)) {
        return RuleFiveEnd::decided;
    }
    // 2. The left-hand opponent out of trumps: low in a planned suit that is safe.
    if (lowInSafePlannedSuit(t, accounted, decided)) return RuleFiveEnd::decided;
    // 3. The right-hand opponent out of trumps, partner's trumps the stronger: the seat's top
    //    trump.
    if (!accounted && belowSlam() && rhoVoidInTrumps() && seatRankIn(t, 1) <= kTen &&
        partnerRankIn(t, 1) >= kJack && !trumpControlTest() && playTop(t, decided)) {
        return RuleFiveEnd::decided;
    }
    // 4. One trump out and an opponent void in the singleton suit partner would ruff: the top
    //    trump first.
    if (belowSlam() && findSuitToGiveRuff()) {
        const Suit c = g.chosenSuit;
        if (isSideSuit(c) && playedSlotCount(c) < 8 && seatLengthIn(c) == 1 &&
            partnerLengthIn(t) >= 2 && seatTrumps > 0 && g.trumpSafetyFlag &&
            opponentShowedOutOf(c) && trumpsAllOut(1) && playTop(t, decided)) {
            return RuleFiveEnd::decided;
        }
    }
    // 5. Partner's ace of trumps over our one-bid and their overcall: the lowest trump.
    if (lowTrumpBeforeTheRuff(t, decided)) return RuleFiveEnd::decided;
    // 6. Low in a short suit to ruff or establish, with its follow-ups.
    if (shortSuitToRuffOrEstablish(t, accounted, declarer, decided)) return RuleFiveEnd::groupEnds;
    // 7. A slam: low in the last trick's suit towards partner's length.
    if (lowInLastTricksSuit(t, accounted, decided)) return RuleFiveEnd::groupEnds;
    return RuleFiveEnd::open;
}

}  // namespace

}  // namespace declarer_modules

LongTrumpEnd secondModuleLongTrumpRules(Flag& decided) {
    using namespace declarer_modules;
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (decided || !g.levelAdvanced || completedTrickCount() > 4 || g.trumpFitLength < 10 ||
        !inSuitRange(t) || !inSeatRange(g.curSeat) || !sidePlannedTrumpSuit()) {
        return LongTrumpEnd::groupEnds;
    }
    const bool accounted = trumpsAccountedFor();
    const bool declarer = isCurrentSeatDeclarer();

    // 3.1 Partner's king second opposite the seat's jack: its top card.
    if (findKingSecondOppositeJackSuit()) {
        g.playRuleFlagF = 1;
        playTop(g.chosenSuit, decided);
    }
    // 3.2-3.3 Trumps still out and partner's bare trump honour: low towards partner's short
    //         honour suit.
    if (!decided && !accounted) lowToPartnersShortHonours(t, decided);
    // 3.4 The seat's own trump plan: the trumps, or the queen singleton kept for partner.
    //     Without that plan, trumps still out and the right-hand opponent marked in them: a low
    //     card of the suit the side's honour plan names when it is still trumps; else back to
    //     the suit of the last trick.
    if (!decided && seatsTrumpPlan(t)) {
        seatsTrumpPlanCard(t, accounted, decided);
    } else if (!decided) {
        const bool lowTrump = !accounted && g.curSuit == t && rhoSuitMark() &&
                              planSuitFromFlags(0) && g.curSuit == t && seatLengthIn(t) > 0 &&
                              declarer_card::lowestForSeat(decided);
        if (!lowTrump) g.curSuit = g.lastTrickWinner.suit;
    }
    // 3.5 The early long-fit plays; the last two end the group.
    if (!decided && earlyLongFitPlays(t, accounted, declarer, decided) == RuleFiveEnd::groupEnds) {
        return LongTrumpEnd::groupEnds;
    }
    // 3.6-3.7 Trumps still out: a card for partner's winner or the ruffs replaces the earlier
    //         one; a card already chosen is kept whole when neither does.
    if (!accounted) {
        const Suit keptSuit = g.chosenSuit;
        const std::int32_t keptIndex = g.chosenCardIndex;
        Flag late = 0;
        if (lowUnderPartnersWinner(t, late) || trumpAboveTheLowest(t, late)) {
            decided = 1;
            return LongTrumpEnd::groupEnds;
        }
        if (decided) {
            g.chosenSuit = keptSuit;
            g.chosenCardIndex = keptIndex;
        }
    }
    // 3.8 A card already chosen goes on to the late plan rules, which may still change it.
    //     Otherwise declarer with one trump out and the top trumps: trumps by the chooser when a
    //     suit is ready to cash; the group ends.
    if (decided) return LongTrumpEnd::latePlanRules;
    if (seatHoldsTrump() && declarer && trumpsAllOut(1) && findSuitToCash() &&
        ourSideHoldsTopTrumps()) {
        playByChooser(t, decided);
        return LongTrumpEnd::groupEnds;
    }
    // 3.9 The seat void in a side suit partner holds, with the top trumps: the group ends.
    return secondModuleVoidSuitRules(decided) ? LongTrumpEnd::groupEnds : LongTrumpEnd::planRules;
}
