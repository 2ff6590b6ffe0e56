#include "engine/play/leading/closing_groups.h"

#include "engine/core/auction_records.h"
#include "engine/core/auction_passes.h"
#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/support/suit_plans.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_card/suit_finders.h"
#include "engine/play/declarer_rules/declarer_predicates.h"
#include "engine/play/declarer_rules/fallback_finders.h"
#include "engine/play/declarer_rules/late_rules.h"
#include "engine/play/declarer_rules/master_suit_rules.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/east_west/trump_lead_choice.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_defence/north_chosen_card.h"
#include "engine/play/north_defence/north_trump_suit_rules.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/establish_suit_rules.h"
#include "engine/play/north_play/finesse_suit.h"
#include "engine/play/north_play/marked_suit_rules.h"
#include "engine/play/north_play/small_declarer_steps.h"
#include "engine/play/notrump/suit_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cash_or_lead.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_reads;

namespace {

bool levelAtMostThree() {
    return sharedGlobal().callLevel <= '3';
}
bool opponentsMadeNoBid(const NorthDecision& d) {
    return d.theirBid[kCallLetter] == ' ';
}
bool establishSuitIsSide(const NorthDecision& d) {
    const Suit e = sharedGlobal().establishSuit;
    return inSuitRange(e) && e != d.trumps;
}

// Rule K1: partner's bare trump ace and long suit late in the hand, the seat out of trumps:
// the lowest card of a singleton side suit partner is void in. Answers whether the rule's
// conditions held (the rules then go on at Block V).
bool partnersTrumpAceLate(NorthDecision& d) {
    const Suit t = d.trumps;
    if (!(d.tricks == 10 && !d.trumpsAccounted && rhoVoidInTrumps() && partners(t, 1) == kAce &&
          seatLengthIn(t) == 0 && partners(t, 2) >= kNine)) {
        return false;
    }
    std::int32_t b = 0;
    if (!partnerLongSuitsPattern(b)) return false;
    d.patternSuitB = b;
    if (!(holdsMasterInSuit(b) || findSuitToCashOrEstablish(false))) return false;
    if (seatLengthIn(b) > 0 && playedRank(t, 1) == kKing && secondCardBeatsOpponents(true, t) &&
        playedRank(t, 2) != kQueen && trumpsAllOut(2) && pickSideSingleton()) {
        const Suit s = sharedGlobal().chosenSuit;
        if (partnerLengthIn(s) == 0 && !holdsMasterInSuit(s)) card_action::lowestOfChosen(d.decided);
    }
    return true;
}

// Rules K3 to K12: the singleton suit rules' card kept, replaced or set aside. s0 is the suit
// the call left.
void singletonCallFollowUps(NorthDecision& d, Suit s0) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const bool called = d.decided != 0;
    // K3: dummy at a slam on the first trick, the queen of trumps third dealt and the longest
    //     suit partner's long suit: low in a suit partner is void in, without the seat's master.
    const Suit longest = g.countedLongestSuit;
    if (called && !d.declarer && g.callLevel >= '6' && g.trumpSafetyFlag &&
        g.trumpFitLength == 9 && partners(t, 3) >= kEight && d.tricks == 1 &&
        seatLengthIn(s0) >= 2 && dealt(t, 3) == kQueen && dealt(t, 4) == kNoCard &&
        inSuitRange(longest) && longest == d.patternSuitB && longest != t &&
        own(longest, 3) >= kTen &&
        pickSuitPartnerIsVoidIn() && !holdsMasterInSuit(g.chosenSuit) &&
        chooseLowestCardOfChosenSuit()) {
        return;
    }
    const Suit c = g.chosenSuit;
    // K4: trumps drawn, the seat's master doubleton and another master, partner short with a
    //     trump: the top card.
    const bool masterDoubleton = called && d.trumpsAccounted && seatLengthIn(c) == 2 &&
                                 !ourSideHonoursAllWin() && holdsMasterInSuit(c) &&
                                 findSuitWithMasterForPlay(c) != kNoSuit &&
                                 partnerLengthIn(t) > 0 && partnerLengthIn(c) <= 1;
    if (masterDoubleton) {
        card_action::commitSuit(c, d.decided);
        return;
    }
    // K5: the same short master with partner's trumps over the seat's: the lowest card.
    if (called && d.trumpsAccounted && seatLengthIn(c) <= 2 && holdsMasterInSuit(c) &&
        !oneMoreSets() && findSuitWithMasterForPlay(c) != kNoSuit && partnerLengthIn(t) >= 2 &&
        (seatLengthIn(t) == 0 || own(t, seatLengthIn(t)) < partners(t, 1)) &&
        card_action::lowestOfChosen(c, d.decided)) {
        return;
    }
    // K6: the remembered suit is partner's long suit and the suit led: the decision set aside.
    if (levelAtMostFive() && called && !d.trumpsAccounted && inSuitRange(g.playMemoL) &&
        g.playMemoL == d.patternSuitB && g.playMemoL == g.ledCardSuit) {
        d.decided = 0;
        return;
    }
    // K7: a short fit, the seat out of trumps, a long suit partner is void in and no one out
    //     of it: a finesse instead.
    if (levelAtMostFive() && called && !d.trumpsAccounted && g.trumpFitLength <= 7 &&
        seatLengthIn(t) == 0) {
        std::int32_t a = 0;
        std::int32_t b = 0;
        if (longSuitsPattern(a, b)) {
            d.patternSuitA = a;
            d.patternSuitB = b;
            const auto open = [](Suit s) {
                return partnerLengthIn(s) == 0 && !playedAtLeast(s, 7) && !opponentShowedOutOf(s);
            };
            const Suit f = open(a) ? a : (open(b) ? b : kNoSuit);
            if (f != kNoSuit && partnerLengthIn(t) > 0 && findFinesseSuit()) {
                g.playMemoI = g.curSuit;
                g.curSuit = f;
                chooseLowestOrTopInSuit();
                return;
            }
        }
    }
    // K8 to K12 need the call's card, a game at most at the five level.
    if (called && levelAtMostFive() && isGameContract()) {
        const Suit lw = d.lastTrickSuit;
        const Suit led = g.ledCardSuit;
        const Suit plan = g.planSideSuit;
        const Suit ch = g.chosenSuit;
        const auto aceWithLowCards = [&](Suit s) {
            return s == plan && own(s, 1) == kAce && own(s, 2) <= kJack &&
                   own(s, 3) != kNoCard && partners(s, 1) <= kJack;
        };
        // K8: four trumps out after the opponents bid at the two level, the planned suit led:
        //     the seat's master trump.
        if (lw == t && d.tricks <= 2 && playedAtLeast(t, 4) && !playedAtLeast(t, 5) &&
            d.theirBid[kCallLevel] > '1' && g.trumpFitLength == 8 && !d.trumpsAccounted &&
            led == plan && led == ch && ourSeatMark() != ' ' && !g.trumpSafetyFlag &&
            countHighTrumpsWithPartner() >= 2 && holdsMasterInSuit(t)) {
            g.chosenSuit = t;
            g.chosenCardIndex = 1;
            return;
        }
        // K9: the same round of trumps on a safe fit, no bid against us, the seat's two high
        //     trumps and partner's single honour: the top trump before the planned ace.
        if (lw == t && d.tricks <= 1 && playedAtLeast(t, 4) && !playedAtLeast(t, 5) &&
            !d.trumpsAccounted && g.trumpFitLength == 8 && g.trumpSafetyFlag &&
            opponentsMadeNoBid(d) && led == t && seatLengthIn(t) == 2 && own(t, 2) >= kJack &&
            partnerLengthIn(t) == 1 && partners(t, 1) >= kQueen && aceWithLowCards(ch) &&
            g.bidderHcp > 22 && !findSuitToCashOrEstablish(false)) {
            g.chosenSuit = t;
            g.chosenCardIndex = 1;
            return;
        }
        // K10: seven trumps out, one left in each hand: the seat's trump first.
        if (g.levelAdvanced && lw == t && d.tricks <= 2 && playedAtLeast(t, 7) &&
            !playedAtLeast(t, 8) && !d.trumpsAccounted && g.trumpFitLength == 8 &&
            g.trumpSafetyFlag && opponentsMadeNoBid(d) && led == t && seatLengthIn(t) == 1 &&
            own(t, 1) >= kJack && partnerLengthIn(t) == 1 && partners(t, 1) >= kQueen &&
            aceWithLowCards(ch) && g.bidderHcp > 22 && rhoVoidInTrumps() &&
            !findSuitToCashOrEstablish(false)) {
            g.chosenSuit = t;
            g.chosenCardIndex = 1;
            return;
        }
        // K11: one trump out, the seat void and partner's single honour: the seat's lowest
        //      card of the planned suit under the ace.
        if (g.levelAdvanced && lw == t && d.tricks == 3 && trumpsAllOut(1) &&
            g.trumpFitLength == 8 && g.trumpSafetyFlag && opponentsMadeNoBid(d) && led == t &&
            seatLengthIn(t) == 0 && partnerLengthIn(t) == 1 && partners(t, 1) >= kQueen &&
            aceWithLowCards(ch)) {
            if (g.bidderHcp > 22) {
                // The seat's own count of the suit names its lowest card. The acting hand's
                // held count is the same number while the counts are the seat's own; with
                // dummy to play they may still be declarer's, and a slot past dummy's last
                // card names no card.
                g.chosenCardIndex = seatLengthIn(ch);
                return;
            }
        }
        // K12: declarer's bare ace of the suit chosen, trumps untouched: the lowest trump.
        if (d.declarer && inSuitRange(longest) && longest == plan && lw != t &&
            d.tricks <= 2 && nonePlayed(t) && !d.trumpsAccounted && g.trumpFitLength == 8 &&
            !g.trumpSafetyFlag && opponentsMadeNoBid(d) && led != t && own(t, 1) >= kJack &&
            partnerLengthIn(t) <= 2 && partners(t, 1) >= kQueen && seatLengthIn(ch) == 1 &&
            own(ch, 1) == kAce && partnerLengthIn(ch) <= 1) {
            g.chosenSuit = t;
            g.chosenCardIndex = seatLengthIn(t);
            return;
        }
    }
    g.chosenSuit = s0;
}

// Block K: the suit of partner's singleton. Answers false when the gate sends the decision
// straight to the fallback pair.
bool partnerSingletonBlock(NorthDecision& d, bool fromPartnerSingleton) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!fromPartnerSingleton) {
        // K0: short of game with three high trumps between the hands: the trump suit rules.
        if (!g.levelBasic && levelAtMostThree() && !d.trumpsAccounted &&
            g.trumpFitLength >= 7 && countHighTrumpsWithPartner() >= 3) {
            northTrumpSuitRules(d.decided);
            if (d.decided) return true;
        }
        // The gate: a long fit below game with trumps out goes to the fallback rules.
        if (!g.levelBasic && levelAtMostThree() && !d.trumpsAccounted &&
            g.trumpFitLength >= 9) {
            g.playRuleFlagB = 1;
            return false;
        }
        const Suit single = suitWithAceAndPartnerSingleton();
        if (partnerLengthIn(t) == 0 || single == t || single == kNoSuit) return true;
    }
    // K1: partner's bare trump ace late in the hand.
    if (partnersTrumpAceLate(d)) return true;
    // K2: trumps to draw below game, the trumps planned: trumps first.
    if (!d.trumpsAccounted && belowGame() && sidePlannedTrumpSuit() &&
        (chooseTrumpLead() || g.trumpSafetyFlag)) {
        return true;
    }
    partnerSingletonSuitRules(d.decided);
    singletonCallFollowUps(d, g.chosenSuit);
    return true;
}

// Block V: K13 to K16, each while nothing is decided.
void blockV(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    // K13: trumps drawn and partner's two-suiter: unblock the seat's singleton in it.
    std::int32_t b = 0;
    if (d.trumpsAccounted && partnerLongSuitsPattern(b)) {
        d.patternSuitB = b;
        unblockSingletonInPartnersSuit(d.decided);
        if (d.decided) return;
    }
    // K14: trumps drawn and the planned suit makes the contract: the end-play plan.
    if (levelAtMostFive() && d.trumpsAccounted && solidSuitMakesContract()) {
        commitEndPlayTrumpPlan(d.decided);
        if (d.decided) return;
    }
    // K15: trumps out and partner holding only trumps: the trump suit rules.
    if (levelAtMostFive() && !d.trumpsAccounted && seatLengthIn(d.trumps) > 0 &&
        partnersOnlySuit() == d.trumps) {
        northTrumpSuitRules(d.decided);
        if (d.decided) return;
    }
    // K16: trumps drawn, no master and nothing over partner's queen, below game: the top card
    //      of the seat's jack-to-eight suit opposite partner's low cards.
    if (d.trumpsAccounted && !sidePlannedTrumpSuit() && !holdsMasterInAnySuit(true) &&
        !findKingOverPartnerQueenSuit() && belowGame() && pickSuitJackEightFacingLow() &&
        !opponentsWouldSetWith(2, false)) {
        card_action::commitSuit(g.chosenSuit, d.decided);
    }
}

// Rule K22: the ruff for partner, given at once unless the suit is held, guarded or out.
void giveRuff(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!findSuitToGiveRuff()) return;
    const Suit suit = g.chosenSuit;
    g.curSuit = suit;
    const bool lastMasterLate = !d.trumpsAccounted && playedAtLeast(suit, 8) &&
                                seatLengthIn(suit) == 1 && holdsMasterCard();
    const bool keep = seatLengthIn(suit) == 0 || topHonourGuarded() ||
                      opponentShowedOutOfCurrentSuit() || lastMasterLate ||
                      (d.trumpsAccounted && ourSideHonoursAllWin());
    if (!keep) {
        d.decided = 1;
        return;
    }
    if (d.trumpsAccounted) {
        if (holdsMasterCard() && resumeFromLeader(true)) {
            d.decided = 1;
        } else if (chooseSuitForSeat(true) != 0) {
            d.decided = 1;
        }
        if (d.decided) return;
    }
    // Otherwise the seat's lowest card while the suit is the one led and still safe.
    if (g.chosenSuit == g.ledCardSuit && !playedAtLeast(suit, 5) &&
        !opponentShowedOutOfCurrentSuit() && chooseSuitForSeat(true) != 0) {
        d.decided = 1;
        return;
    }
    g.curSuit = d.lastTrickSuit;
}

// Block R: a ruff for partner, when partner can ruff a side suit the opponents have not.
void ruffForPartnerBlock(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (sidePlannedTrumpSuit() || !findSuitToGiveRuff() || g.chosenSuit == t ||
        g.chosenSuit == firstSuitOpponentRuffed()) {
        return;
    }
    if (d.trumpsAccounted) {
        // K17: both hands with trumps, a long honour suit with the ace out: its top card.
        if (seatLengthIn(t) > 0 && partnerLengthIn(t) > 0 && pickHonourSuitAceOut()) {
            card_action::commitSuit(g.chosenSuit, d.decided);
            return;
        }
        // K18: the seat's two side suits and partner's long suit, which the seat holds too, no
        //      master: low in the suit of the king over partner's queen while the opponents
        //      cannot cash enough.
        std::int32_t a = 0;
        std::int32_t b = 0;
        if (!holdsMasterInAnySuit(true) && longSuitsPattern(a, b) && !isTrumpOneOf(a, b)) {
            d.patternSuitA = a;
            d.patternSuitB = b;
            const bool partnerTwoSuiter = partnerLongSuitsPattern(b);
            d.patternSuitB = b;
            if (partnerTwoSuiter && seatLengthIn(b) > 0 && findKingOverPartnerQueenSuit()) {
                const Suit k = g.chosenSuit;
                const int theirs = 13 - sideLengthInSuit(k) - playedCountInChosenSuit();
                if (!opponentsWouldSetWith(theirs, false) &&
                    card_action::lowestOfChosen(d.decided)) {
                    return;
                }
            }
        }
        // K19: the right-hand opponent passed and showed the honours: the top card of a fit
        //      suit to continue with no master elsewhere.
        if (findFitSuitToContinue()) {
            const Suit x = g.chosenSuit;
            if (findSuitWithMasterForPlay(x) == kNoSuit &&
                honourPointsPlayedByOpponents() - honourPointsPlayedByLho() > 10 &&
                lastOpponentBidByRho() && rhoIsPassedHand()) {
                card_action::commitSuit(x, d.decided);
                return;
            }
        }
        // K20: the side's planned suit: cash or lead by the plan.
        if (planSuitFromFlags(0)) {
            playCashOrLeadRule(d.decided);
            return;
        }
        // K21: the seat's singleton honour opposite partner's, the ace out: low.
        if (pickSideSingleton()) {
            const Suit s = g.chosenSuit;
            if (s != t && own(s, 1) >= kQueen && partners(s, 1) >= kQueen && nonePlayed(s) &&
                !isRankAccountedForInChosen(kAce) && !oneMoreSets() &&
                lengthWithDummyOfChosen() > 4 && card_action::lowestOfChosen(d.decided)) {
                return;
            }
        }
    }
    // K22: the ruff itself.
    giveRuff(d);
}

// Rule K25: a side suit of the seat's whose every card is counted: its lowest card, or its
// top card where it stands.
void countedSuit(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!((d.trumpsAccounted || (g.trumpContract && trumpsAllOut(1) && trumpControlTest())) &&
          !oneMoreSets() && findSuitWithAllCardsCounted())) {
        return;
    }
    const Suit c = g.chosenSuit;
    const Suit only = partnersOnlySuit();
    if (!(handPlayEvaluation(true) != only || only == kNoSuit || seatLengthIn(only) == 0)) return;
    g.chosenSuit = c;
    if (!chooseLowestCardOfChosenSuit()) return;
    // K25a: trumps out, partner's two-suiter, the seat's master and one suit left: top card.
    std::int32_t b = 0;
    if (!d.trumpsAccounted && partnerLongSuitsPattern(b) && seatLengthIn(c) > 0 &&
        partnerLengthIn(c) > 0 && holdsMasterInSuit(c) &&
        wouldMakeContractWith(partnerTrumpCount() + 1) && holdsOnlyOneSuit()) {
        d.patternSuitB = b;
        card_action::commitSuit(c, d.decided);
        return;
    }
    // K25b: the last side suit, the seat's master and the suit nearly all seen: top card.
    if (onlyOneSideSuitLeft(false) && holdsMasterInSuit(g.chosenSuit) &&
        sideLengthInSuit(g.chosenSuit) + playedCountInChosenSuit() >= 12) {
        card_action::commitSuit(g.chosenSuit, d.decided);
        return;
    }
    // K25c: the counted suit again: its lowest card.
    if (findSuitWithAllCardsCounted() && chooseLowestCardOfChosenSuit()) d.decided = 1;
}

// Block X: K23 to K26, each while nothing is decided.
void blockX(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit lw = d.lastTrickSuit;
    // K23: a long fit with the trump majority and trumps out: a trump.
    if (d.tricks > 4 && !d.trumpsAccounted && !sidePlannedTrumpSuit() && !g.levelBasic &&
        d.trumpMajority && g.trumpFitLength > 8) {
        g.curSuit = t;
        if (partners(t, 1) < own(t, 1) && card_action::resumeTop(d.decided)) return;
        if (trumpControlTest() && trumpsAllOut(1) && onlyOneSideSuitLeft(false)) {
            g.chosenSuitMemo = g.chosenSuit;
            chooseDeclarerSideCard(d.decided);
        } else if (chooseSuitForSeat(true) != 0) {
            d.decided = 1;
        } else {
            g.curSuit = lw;
        }
        if (d.decided) return;
    }
    // K24: four trumps out under the ace-king, partner's queen-ten: the seat's trump by its
    //      holding.
    if (playedAtLeast(t, 4) && playedRank(t, 1) >= kKing && partners(t, 2) == kQueen &&
        partners(t, 3) == kTen && !oneMoreSets() && g.trumpFitLength == 7 &&
        findSuitPartnerShortOrLow()) {
        if (card_action::playInCurrent(t, d.decided)) return;
        g.curSuit = lw;
    }
    // K25: the counted suit.
    countedSuit(d);
    if (d.decided) return;
    // K26: partner's void beside the summary suit of eight or more: low, planned for partner.
    const Suit v = partnerFirstVoidSuit();
    const Suit summary = strainIndex(d.handSummary[kCallStrain]);
    if (levelAtMostFive() && lw != t && inSuitRange(lw) && seatLengthIn(lw) >= 2 &&
        partnerLengthIn(lw) >= 2 && d.trumpsAccounted && ourSideHoldsTopCards(false) &&
        partnerLengthIn(t) > 0 && inSuitRange(v) && v != t && seatLengthIn(v) == 0 &&
        d.handSummary[kCallLetter] == g.actingLetter && g.playMemoSuitC != 0 &&
        trumpsOutstandingMore() && inSuitRange(summary) &&
        sideLengthInSuit(summary) >= 8 && nonePlayed(summary) &&
        card_action::lowestOfChosen(d.decided)) {
        card_action::noteChosenSuit(g.chosenSuit);
        card_action::notePlan(g.chosenSuit, d.partner);
    }
}

// Block Y after the summary suit rules: K27 and K28.
void blockY(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    // K27: early at the Advanced level, the seat's ace opposite partner's jack with the king
    //      gone: the seat's lowest card there.
    if (g.levelAdvanced && d.tricks <= 5 && g.playMemoSuitC == 0) {
        aceOppositeJackKingPlayed();
        g.curSuit = g.chosenSuit;
        if (inSuitRange(g.chosenSuit) && chooseSuitForSeat(true) != 0) {
            d.decided = 1;
            return;
        }
        g.curSuit = d.lastTrickSuit;
    }
    // K28: trumps drawn, one side suit left and partner's trumps higher: a ruff.
    const Suit e = g.establishSuit;
    if (d.trumpsAccounted && onlyOneSideSuitLeft(false) && !oneMoreSets() &&
        establishSuitIsSide(d) && seatLengthIn(t) >= 2 && seatLengthIn(e) > 0 &&
        ruffPlanWhenPartnerTrumpHigher()) {
        if (onlyOneSideSuitLeft(false) && partnerLengthIn(t) > 0 &&
            partnerLengthIn(g.chosenSuit) <= 1 && card_action::lowestOfChosen(d.decided)) {
            return;
        }
        card_action::playInCurrent(t, d.decided);
    }
}

// Rule K32: trumps drawn, the evaluated suit under the king second and the jack and ten out:
// low in a seven-card suit missing the ace and king, noted for the side.
void sevenCardSuitMissingAceKing(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit h = handPlayEvaluation(true);
    if (seatLengthIn(d.trumps) > 0 && pickSideSuitSeatIsVoidIn() && inSuitRange(h) &&
        own(h, 2) == kKing && !located(h, kJack) && !located(h, kTen) &&
        !opponentsWouldSetWith(2, false) && findSideSuitMissingAceKing() &&
        card_action::lowestOfChosen(d.decided)) {
        card_action::noteChosenSuit(g.chosenSuit);
    }
}

// Rule K34: trumps out, the evaluated suit one of the seat's two suits and held by partner:
// the trump plan.
void trumpPlanForTwoSuiter(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (trumpControlTest() || !longSuitsPattern(a, b)) return;
    d.patternSuitA = a;
    d.patternSuitB = b;
    const Suit h = handPlayEvaluation(true);
    if (!(inSuitRange(h) && (h == a || h == b) && partnerLengthIn(h) > 0)) return;
    g.playRuleFlagB = 1;
    g.chosenSuitMemo = d.trumps;
    g.playRuleFlagC = 1;
    g.suitChoiceFlags[1] = 1;
    planTrumpPlay(d.decided);
}

// The marked-side rules, while the side has started a planned suit; Block T follows while
// nothing is decided.
void markedSideRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!currentSideMarkC()) return;
    if (d.trumpsAccounted) {
        const Suit h = handPlayEvaluation(true);
        if (!inSuitRange(h)) return;
        const Suit u = g.curSuit;
        g.curSuit = h;
        cashAceWherePartnerVoid(d.decided);
        d.lastTrickSuit = u;
        if (!d.decided) sevenCardSuitMissingAceKing(d);
        if (!d.decided) northDeclarerLateRules(d.decided);
        return;
    }
    if (!(sidePlannedTrumpSuit() && !g.playRuleFlagE && seatLengthIn(t) > 0)) return;
    // K33: partner's long suit named with the trumps safe and an opponent out: Block T.
    std::int32_t b = 0;
    if (g.trumpSafetyFlag && levelAtMostFive() && !g.playRuleFlagB && g.suitChoiceFlags[1] &&
        !g.playRuleFlagC && g.chosenSuitMemo != 0 && topTrumpBeatsOpponents(false) &&
        partnerLongSuitsPattern(b) && b == g.chosenSuitMemo && g.trumpFitLength <= 8 &&
        opponentShowedOutOf(t)) {
        d.patternSuitB = b;
        return;
    }
    d.lastTrickSuit = g.curSuit;
    g.curSuit = t;
    cashAceWherePartnerVoid(d.decided);
    if (d.decided) return;
    g.curSuit = d.lastTrickSuit;
    trumpPlanForTwoSuiter(d);
    if (!d.decided) northDeclarerLateRules(d.decided);
    return;
}

// Block S: the establishment suit and the marked-side rules.
void blockS(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit e = g.establishSuit;
    // K29: trumps drawn and one side suit left: the establishment suit.
    if (d.trumpsAccounted && onlyOneSideSuitLeft(false) && !oneMoreSets() &&
        establishSuitIsSide(d) && seatLengthIn(e) > 0) {
        northEstablishSuitRules(d.decided);
        if (d.decided) return;
    }
    const bool earlyPlan = d.tricks <= 4 && !d.trumpsAccounted && currentSideMarkC() &&
                           sidePlannedTrumpSuit() && belowGame() && g.trumpFitLength == 8 &&
                           g.trumpSafetyFlag && !g.playRuleFlagB && establishSuitIsSide(d);
    // K30: dummy early, the trumps named and four left with the opponents, the left-hand one
    //      void: the establishment suit (and nothing more of this block).
    if (earlyPlan && !d.declarer && g.chosenSuitMemo == t && lhoVoidInTrumps() &&
        trumpsAllOut(4)) {
        g.chosenSuitMemo = 0;
        northEstablishSuitRules(d.decided);
        return;
    }
    // K31: declarer early, partner's jack second with the ace and king out: the top card from
    //      the leader.
    const Suit c = g.curSuit;
    if (earlyPlan && d.declarer && inSuitRange(c) && partners(c, 2) == kJack &&
        seatLengthIn(c) > 0 && !located(c, kAce) && !located(c, kKing) && e != c &&
        rhoVoidInTrumps() && trumpsAllOut(4) && card_action::resumeTop(d.decided)) {
        return;
    }
    markedSideRules(d);
}

// Block T: K35, or the master-suit rules.
void blockT(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    // K35: four of a major on ten trumps, late: the last trick's suit through the card choice,
    //      planned.
    if (d.trumpsAccounted && g.callLevel == '4' && g.trumpFitLength == 10 && g.levelAdvanced &&
        d.tricks > 6 && !oneMoreSets() && pickSuitWithPartnershipHonours()) {
        const Suit s = g.chosenSuit;
        if (own(s, 1) >= kJack && partners(s, 1) >= kJack && !isRankAccountedForInChosen(kAce) &&
            !isRankAccountedForInChosen(kQueen) && lengthWithDummyOfChosen() <= 5 &&
            pickSideSuitSeatIsVoidIn() && g.chosenSuit != t &&
            partnerLengthIn(g.chosenSuit) == 0 &&
            (holdsMasterCard() || ourSideHoldsTopCards(false)) && lengthWithDummy() <= 6) {
            g.chosenSuitMemo = d.lastTrickSuit;
            g.planSuit = d.lastTrickSuit;
            g.suitChoiceFlags[1] = 1;
            chooseDeclarerSideCard(d.decided);
            return;
        }
    }
    northDeclarerMasterSuitRules(d.decided);
}

}  // namespace

void runClosingGroups(NorthDecision& d, bool fromPartnerSingleton) {
    AGlobal& g = sharedGlobal();
    // Block K, then Blocks V, R and X while nothing is decided.
    if (!d.decided && !partnerSingletonBlock(d, fromPartnerSingleton)) return;
    if (!d.decided) blockV(d);
    if (!d.decided) ruffForPartnerBlock(d);
    if (!d.decided) blockX(d);

    // Block Y: the summary suit rules run in any case; a card decided before them is played.
    if (d.decided) {
        g.curSuit = d.lastTrickSuit;
        return;
    }
    northMarkedSuitRules(d.decided);
    if (d.decided) return;
    blockY(d);
    if (d.decided) return;

    // Block S, then Block T while nothing is decided.
    blockS(d);
    if (!d.decided) blockT(d);
}
