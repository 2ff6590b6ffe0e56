// The first declarer module's early tricks while the plan to draw trumps holds: the side
// suits to start beside the trumps (partner's winners, short honours, a suit to cash or to
// unblock, the suit led back), the plan noted for the next module after a low lead into the
// side's top honours, and the card the chooser picked in the suit already chosen.
#include "engine/core/auction_records.h"
#include "engine/core/claims.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/fallback_suit_tests.h"
#include "engine/play/declarer_modules/first_module_rules.h"
#include "engine/play/declarer_modules/first_module_tests.h"
#include "engine/play/declarer_rules/declarer_plan_finders.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/north_defence/both_singletons.h"
#include "engine/play/north_defence/first_module_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_defence/suit_letter_marks.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/north_play/suit_to_cash.h"
#include "engine/play/notrump/first_lead_suit_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/suit_decider/declarer_suit_play.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace declarer_modules {
namespace {

constexpr Rank kFive = 4;

using declarer_reads::oneMoreSets;

// The side was dealt both the ace and the king of trumps.
bool dealtTopTrumps(Suit t) {
    return ourSideDealtTopHonours(t, true);
}
// The seat holds the suit (and so can lead its lowest card).
bool holds(Suit suit) {
    return inSuitRange(suit) && seatLengthIn(suit) > 0;
}

// Rules 7.5 to 7.7: partner's jack third beside a short solid suit, the honour plans of a long
// fit, and the suits to cash or to lead back early.
bool shortSuitPlans(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit w = e.winnerSuit;
    // 7.5 With tricks to spare and a top trump out: the short solid suit through the side-card
    //     chooser while partner's jack third waits.
    if (!oneMoreSets() && !dealtTopTrumps(t) && pickSideSuitJackWithPartner() &&
        pickSolidShortSuit()) {
        g.chosenSuitMemo = g.chosenSuit;
        chooseDeclarerSideCard(decided);
        return true;
    }
    // 7.6 A ten-card fit with four trump honours and their ace out: low towards the king or ace
    //     with the jack second, the queen out, planned for partner.
    if (e.tricks == 1 && g.playMemoSuitC > 0 && !isRankAccountedForIn(t, kAce) &&
        countHighTrumpsWithPartner() == 4 && g.trumpFitLength == 10 &&
        pickSideSuitJackWithPartner() && firstSideSuitBothHoldNoMaster(true) &&
        pickSuitJackSecondQueenOut() && holds(g.chosenSuit) && playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 7.7 With tricks to spare and a top trump out: low towards partner's jack third.
    if (!oneMoreSets() && !dealtTopTrumps(t) && workHandLength(t) < 8 &&
        pickSideSuitJackWithPartner() && holds(g.chosenSuit) && playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 7.7.1 Cash the singleton master before partner's ace over low cards, or the ace of the
    //       suit partner is void in.
    if (((!oneMoreSets() && !dealtTopTrumps(t) && pickAceSuitWithLowCards() &&
          findSingletonMasterToCash()) ||
         aceInSuitPartnerIsVoidIn()) &&
        playTop(g.chosenSuit, decided)) {
        return true;
    }
    // 7.7.2 After a high card led, low in the other suit when the seat's singleton of the
    //       ace-king suit can wait; not on a long fit with partner's jack fourth in the side
    //       singleton and the ace of trumps out.
    if (belowSlam() && e.tricks <= 4 && g.ledCardRank >= kEight) {
        const bool jackFourthSingleton =
            e.tricks == 1 && !isRankAccountedForIn(t, kAce) && countHighTrumpsWithPartner() == 3 &&
            g.trumpFitLength > 9 && pickSideSingleton() && isSideSuit(g.chosenSuit) &&
            partnerRankIn(g.chosenSuit, 4) == kJack;
        if (!jackFourthSingleton && findAceKingSuitSeatSingleton() &&
            g.chosenSuit != g.ledCardSuit && holds(g.chosenSuit) &&
            playLowest(g.chosenSuit, decided)) {
            return true;
        }
    }
    if (e.tricks > 4) return false;
    // 7.7.3 Early on: draw the last trump when a suit waits to be cashed; lead back the suit
    //       the left-hand opponent's bid placed; go on with the plan suit; or the ace doubleton
    //       opposite partner's three.
    if (isCurrentSeatDeclarer() && seatLengthIn(t) >= 2 && partnerLengthIn(t) >= 2 &&
        trumpsAllOut(1) && findSuitToCash() && playTop(t, decided)) {
        return true;
    }
    if (e.tricks == 2 && g.nsTricksWon == 1 && w != g.ledCardSuit && w != t &&
        lastOpponentBidByLho()) {
        Flag leadBack = 0;
        twoSingletonsPartnerAceEitherHand(leadBack);
        const Suit c = g.chosenSuit;
        if (leadBack && holds(c)) {
            const bool ace = seatRankIn(c, 1) == kAce;
            if (ace ? playTop(c, decided) : playLowest(c, decided)) {
                g.planSeat = ace ? g.curSeat : e.partner;
                g.planSuit = c;
                g.planFlag = 0;
                return true;
            }
        }
    }
    if (e.tricks == 3 && inSuitRange(g.planSuit) && !g.planFlag && g.nsTricksWon == 2 &&
        g.ledCardSuit != t && g.ledCardSuit != w && partnerLengthIn(w) == 0 &&
        lastOpponentBidByLho() && playTop(g.planSuit, decided)) {
        return true;
    }
    if (e.tricks <= 2 && seatRankIn(t, 1) != kAce && partnerRankIn(t, 1) != kAce &&
        !declarer_reads::rankPlayed(t, kAce) && planAceDoubletonOppositeThree() &&
        playTop(g.chosenSuit, decided)) {
        return true;
    }
    return false;
}

// Rule 7.8: the suit to cash towards partner's jack of trumps, then the first of the side-suit
// plans of a long fit. Answers whether a rule decided or handed the decision on.
bool sideSuitPlans(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit w = e.winnerSuit;
    const Seat seat = g.curSeat;
    // 7.8 Their last bid on the right, the seat's king over partner's jack of trumps, few
    //     trumps gone: low in the suit to cash.
    if (lastOpponentBidByRho() && seatRankIn(t, 1) == kKing && partnerRankIn(t, 1) == kJack &&
        playedRank(t, 1) <= kJack && playedSlotCount(t) < 3 && findSuitToCashOrEstablish(false) &&
        holds(g.chosenSuit) && playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 7.8.1 Partner void in the last trick's suit with a trump, four cards of it gone and the
    //       opponents following, the side dealt its top three: its top card while partner has
    //       no other way in.
    if (e.tricks <= 2 && inSuitRange(w) && partnerLengthIn(w) == 0 && partnerHoldsTrump() &&
        playedExactly(w, 4) && !opponentShowedOutOf(w) && ourSideDealtTopHonours(w, false) &&
        seatRankIn(w, 3) >= kTen && !partnerCanWinElsewhere(false) && playTop(w, decided)) {
        g.chosenSuitMemo = w;
        g.suitChoiceFlags[1] = 1;
        g.playRuleFlagB = 0;
        return true;
    }
    // 7.8.2 Both hands with a singleton of a suit: the seat's master opposite partner's
    //       singleton.
    if (belowSlam() && e.tricks <= 4 && pickSuitBothSingletons() &&
        pickSuitMasterPartnerSingleton() && playTop(g.chosenSuit, decided)) {
        return true;
    }
    // 7.8.3 The second trick on a long fit, both hands void in the suit just played: unblock
    //       the honour doubleton.
    if (belowSlam() && e.tricks == 1 && inSuitRange(w) && seatLengthIn(w) == 0 &&
        partnerLengthIn(w) == 0 && g.trumpFitLength > 9 && !g.trumpSafetyFlag &&
        findHonourDoubletonToUnblock() && playTop(g.chosenSuit, decided)) {
        g.chosenSuitMemo = g.chosenSuit;
        g.suitChoiceFlags[1] = 1;
        g.playRuleFlagB = 0;
        return true;
    }
    // 7.8.4 The seat's own plan suit, its master with the seat and partner void: cash it.
    const Suit plan = g.planSuit;
    if (belowSlam() && e.tricks <= 4 && inSuitRange(plan) && g.chosenSuitMemo == plan &&
        g.planSeat == seat && holdsMasterInSuit(plan) && g.suitChoiceFlags[1] &&
        partnerLengthIn(plan) == 0 && playTop(plan, decided)) {
        return true;
    }
    // 7.8.5 The second trick on a long fit with the seat's long trumps, the planner's suit
    //       doubleton opposite partner's singleton: note it for partner and set up the side's
    //       solid suit through the side-card chooser.
    if (belowSlam() && g.trumpFitLength > 9 && e.tricks == 1 && workHandLength(t) >= 6 &&
        inSuitRange(w) && workHandLength(w) == 2 && w == g.planSideSuit &&
        partnerLengthIn(w) == 1) {
        g.curSuit = w;
        const Suit solid = handPlayEvaluation(true);
        if (!ourSideHasMasterSequence() && inSuitRange(solid) &&
            ourSideDealtTopHonours(solid, false)) {
            g.planMemoD[1] = w;
            g.planMemoD[2] = e.partner;
            g.chosenSuit = solid;
            g.chosenSuitMemo = solid;
            g.suitChoiceFlags[1] = 1;
            g.playRuleFlagB = 0;
            chooseDeclarerSideCard(decided);
            return true;
        }
    }
    // 7.8.6 An honour doubleton to unblock: its lower card.
    if (findHonourDoubletonToUnblock() && holds(g.chosenSuit) &&
        playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 7.8.7 A small slam after their one-level opening on the right: the side's first shown
    //       suit from the top, the seat's king-second five-card suit at the second trick, or
    //       its long queen-high suit at the third once the top cards have gone.
    const Suit shown = firstShownSuitOfSide();
    if (g.callLevel == '6' && lastOpponentBidByRho() && theirLastBid(kCallLevel) == '1' &&
        theirSeatMark() == kUnset && theirHighestSuitBid() != 'b' &&
        theirHighestSuitBid() != kUnset && inSuitRange(shown)) {
        const bool kingSecond = e.tricks == 1 && seatRankIn(shown, 2) == kKing &&
                                seatLengthIn(shown) >= 5 && partnerLengthIn(shown) <= 2;
        const bool queenHigh = e.tricks == 2 && seatRankIn(shown, 1) >= kQueen &&
                               seatLengthIn(shown) >= 4 && partnerLengthIn(shown) <= 1 &&
                               playedRank(shown, 4) != kNoCard && playedRank(shown, 1) >= kQueen;
        if ((kingSecond || queenHigh) && playTop(shown, decided)) return true;
    }
    // 7.8.8 The second trick, a fit suit to go on with and the top trumps out: low towards
    //       partner's king-queen doubleton in the side singleton suit.
    if (belowSlam() && e.tricks == 1 && findFitSuitToContinue() && topTrumpsOut(t) &&
        pickSideSingleton() && isSideSuit(g.chosenSuit)) {
        const Suit c = g.chosenSuit;
        if (partnerLengthIn(c) == 2 && partnerRankIn(c, 1) == kKing &&
            partnerRankIn(c, 2) == kQueen && untouched(c) && playLowest(c, decided)) {
            return true;
        }
    }
    // 7.8.9 Early, a fit suit to go on with and the top trumps out: low in the suit to cash
    //       when partner is short in the seat's void suit. On a nine-card fit, the same when
    //       partner's singleton master and the low singletons in both hands leave the suit to
    //       cash, whatever the fit suit.
    if (belowSlam() && e.tricks <= 4) {
        if (findFitSuitToContinue() && topTrumpsOut(t) && pickSideSuitSeatIsVoidIn() &&
            isSideSuit(g.chosenSuit) && ourSideHoldsTopCards(true) &&
            partnerLengthIn(g.chosenSuit) <= 1 && playedSlotCount(g.chosenSuit) < 8 &&
            findSuitToCashOrEstablish(false) && holds(g.chosenSuit) &&
            playLowest(g.chosenSuit, decided)) {
            return true;
        }
        if (g.trumpFitLength == 9 && untouched(t) && countHighTrumpsWithPartner() == 3 &&
            findSuitPartnerSingleton() && partnerHoldsMasterIn(g.chosenSuit) &&
            playedSlotCount(g.chosenSuit) < 9 && !opponentShowedOutOf(g.chosenSuit) &&
            pickSideSingleton() && partnerLengthIn(g.chosenSuit) == 1 &&
            partnerRankIn(g.chosenSuit, 1) <= kNine && seatRankIn(g.chosenSuit, 1) <= kNine &&
            !isRankAccountedForIn(t, kAce) && !isRankAccountedForIn(t, kQueen) &&
            findSuitToCashOrEstablish(false) && holds(g.chosenSuit) &&
            playLowest(g.chosenSuit, decided)) {
            return true;
        }
    }
    // 7.8.10 Partner down to trumps and the king-second trebleton of an untouched suit: cash
    //        the seat's master of the last trick's suit and plan to go on with it.
    if (e.tricks <= 5 && g.trumpFitLength == 9 && partnerHoldsTrump() && belowSlam() &&
        playedSlotCount(t) < 4 && countHighTrumpsWithPartner() == 3 && !g.trumpSafetyFlag) {
        const Suit c = onlySideSuitOf(true);
        if (c != kNoSuit && untouched(c) && !opponentShowedOutOf(c) &&
            partnerRankIn(c, 2) == kKing && partnerLengthIn(c) == 3 && c != w &&
            holdsMasterInSuit(w) && playTop(w, decided)) {
            g.playRuleFlagB = 0;
            g.planSuit = w;
            g.planSeat = seat;
            g.planFlag = 1;
            return true;
        }
    }
    // 7.8.11 Early on a long fit: the seat's short master of partner's void suit when partner's
    //        singleton suit is low in both hands; on a longer fit a singleton master there.
    if (e.tricks <= 4 && g.trumpFitLength > 8 && !g.trumpSafetyFlag && belowSlam()) {
        if (partnerHasSingletonSideSuit() && seatLengthIn(g.chosenSuit) == 1 &&
            seatRankIn(g.chosenSuit, 1) <= kTen && partnerRankIn(g.chosenSuit, 1) <= kTen &&
            pickSuitPartnerIsVoidIn() && isSideSuit(g.chosenSuit) &&
            holdsMasterInSuit(g.chosenSuit) && seatLengthIn(g.chosenSuit) <= 2 &&
            honoursAllWinChosen() && sideLengthInSuit(g.chosenSuit) < 7 &&
            playTop(g.chosenSuit, decided)) {
            return true;
        }
        if (g.trumpFitLength > 9 && pickSuitPartnerIsVoidIn() && isSideSuit(g.chosenSuit) &&
            seatLengthIn(g.chosenSuit) == 1 && holdsMasterInSuit(g.chosenSuit) &&
            lengthWithDummyOf(g.chosenSuit) <= 4 && playTop(g.chosenSuit, decided)) {
            return true;
        }
    }
    // 7.8.12 The second trick on a long fit: low towards partner's long ace-high suit; on a
    //        ten-card fit after their two-level opening, low in the side's solid suit planned
    //        for partner.
    if (e.tricks == 1 && g.trumpFitLength > 9 && !g.trumpSafetyFlag && belowSlam()) {
        if (pickSideSingleton() && !holdsMasterInSuit(g.chosenSuit) &&
            partnerLengthIn(g.chosenSuit) >= 6 && partnerRankIn(g.chosenSuit, 1) == kAce &&
            partnerRankIn(g.chosenSuit, 2) <= kJack && holds(g.chosenSuit) &&
            playLowest(g.chosenSuit, decided)) {
            return true;
        }
        if (g.trumpFitLength == 10 && theirSideFlagFBit() && !isOurStrongTwoBid() &&
            pickSideSingleton() && !holdsMasterInSuit(g.chosenSuit) &&
            partnerLengthIn(g.chosenSuit) == 1 && !ourSideHoldsTopCards(true) &&
            findSuitToCashOrEstablish(false)) {
            const Suit c = g.chosenSuit;
            g.curSuit = c;
            if (ourSideDealtTopHonours(c, false) && partnerRankIn(c, 2) >= kQueen &&
                seatLengthIn(c) >= 4 && seatRankIn(c, 1) >= kQueen &&
                findSuitWithMasterForPlay(c) == 0 && sidePlannedCurrentSuit() &&
                playLowest(c, decided)) {
                g.playRuleFlagB = 0;
                g.chosenSuitMemo = c;
                g.planSuit = c;
                g.planSeat = e.partner;
                g.suitChoiceFlags[1] = 1;
                g.planFlag = 0;
                return true;
            }
        }
    }
    // 7.8.13 A small slam on a nine-card fit with partner's low trumps: the singleton ace
    //        before the seat's long suit with the ten fifth; at the next trick the long suit
    //        from the top.
    if (g.callLevel == '6' && g.trumpFitLength == 9 && countHighTrumpsWithPartner() == 4 &&
        partnerRankIn(t, 1) <= kNine && !g.trumpSafetyFlag) {
        if (e.tricks == 1 && pickSideSingleton() && g.chosenSuit == g.ledCardSuit &&
            g.chosenSuit == g.countedLongestSuit && !holdsMasterInSuit(g.chosenSuit) &&
            ourSideHoldsTopCards(true) && partnerRankIn(g.chosenSuit, 1) == kKing) {
            const Suit m = findSuitWithMasterForPlay(g.chosenSuit);
            if (inSuitRange(m) && seatRankIn(m, 5) == kTen && partnerLengthIn(m) == 0 &&
                findSuitWithBlankAce(false) && playTop(g.chosenSuit, decided)) {
                g.chosenSuitMemo = m;
                g.planSuit = m;
                g.planSeat = seat;
                g.suitChoiceFlags[1] = 1;
                return true;
            }
        }
        const Suit memo = g.chosenSuitMemo;
        if (e.tricks == 2 && g.suitChoiceFlags[1] && inSuitRange(memo) &&
            pickSideSuitSeatIsVoidIn() && pickSuitPartnerIsVoidIn() && g.chosenSuit == memo &&
            memo == g.planSuit && g.planSeat == seat && seatRankIn(memo, 5) == kTen &&
            partnerLengthIn(memo) == 0 && playTop(memo, decided)) {
            g.planSeat = seat;
            g.planFlag = 0;
            g.playRuleFlagB = 0;
            return true;
        }
    }
    // 7.8.14 Dummy's longest suit with the jack fourth and no other master to play: its top,
    //        planned for dummy.
    const Suit longest = g.countedLongestSuit;
    if (e.tricks == 1 && g.trumpFitLength <= 9 && countHighTrumpsWithPartner() == 3 &&
        untouched(t) && seatIsDummy() && inSuitRange(longest) && seatRankIn(longest, 4) == kJack &&
        findSuitWithMasterForPlay(longest) == 0 && lacksMasterOutsideSuit(longest, false) &&
        playTop(longest, decided)) {
        g.chosenSuitMemo = longest;
        g.planSuit = longest;
        g.planSeat = seat;
        g.planFlag = 0;
        g.playRuleFlagB = 0;
        return true;
    }
    // 7.8.15 No slam plan and no suit chosen, no trump played: with their best trump and a
    //        suit where partner is short or low, the side's untouched solid five-card suit
    //        through the side-card chooser; at the second trick of a game on a ten-card fit,
    //        the side's solid planned suit.
    if (!g.playRuleFlagE && g.chosenSuitMemo == 0 && belowSlam() && untouched(t)) {
        if (e.tricks <= 4 && g.trumpFitLength <= 9 && countHighTrumpsWithPartner() == 4 &&
            trumpControlTest() && findSuitPartnerShortOrLow() &&
            findUnplayedSideSuitWithAceKingQueen()) {
            const Suit c = g.chosenSuit;
            if (sideLengthInSuit(c) == 5) {
                g.chosenSuitMemo = c;
                g.playRuleFlagB = 0;
                g.suitChoiceFlags[1] = 1;
                chooseDeclarerSideCard(decided);
                return true;
            }
        }
        if (e.tricks == 1 && isGameContract() && g.trumpFitLength == 10 &&
            countHighTrumpsWithPartner() == 3 && topTrumpsOut(t) && findSuitPartnerShortOrLow() &&
            sideLengthInSuit(g.chosenSuit) == 5 && !findUnplayedSideSuitWithAceKingQueen()) {
            const Suit solid = handPlayEvaluation(true);
            if (inSuitRange(solid) && ourSideDealtTopHonours(solid, false) &&
                findSuitWithMasterForPlay(solid) == 0 &&
                partnerLengthIn(solid) <= seatLengthIn(solid)) {
                g.chosenSuitMemo = solid;
                chooseDeclarerSideCard(decided);
                return true;
            }
        }
    }
    // 7.8.16 The further first-trick plans at the Advanced level (a game on a nine- or ten-card
    //        fit): not built; their suit finders are named, but not how they combine or which
    //        suit is played. The other branch, the seat's lowest card of the plan suit, has a
    //        condition of its own (two high trumps between the hands, five to seven tricks
    //        played, the plan on this seat) but stands only as the alternative to that choice.
    // 7.8.17 Partner's king-ten of trumps over the seat's nine or better, the queen out: the
    //        top trump.
    if (belowSlam() && e.tricks <= 4 && untouched(t) && g.chosenSuitMemo == 0 &&
        partnerRankIn(t, 1) == kKing && partnerRankIn(t, 2) >= kTen && seatRankIn(t, 1) >= kNine &&
        !isRankAccountedForIn(t, kQueen) && playTop(t, decided)) {
        return true;
    }
    // 7.8.18 The second trick, partner able to win a low suit: the seat's singleton of the
    //        planner's suit under partner's ace-queen.
    const Suit planner = g.planSideSuit;
    if (belowSlam() && e.tricks == 1 && countHighTrumpsWithPartner() == 4 &&
        g.trumpFitLength <= 10 && untouched(t) && g.chosenSuitMemo == 0 &&
        !isRankAccountedForIn(t, kAce) && findSuitPartnerCanWin()) {
        const Suit c = g.chosenSuit;
        if (partnerLengthIn(c) >= 2 && partnerRankIn(c, 1) <= kNine && seatLengthIn(c) >= 2 &&
            inSuitRange(planner) && planner != c && untouched(planner) &&
            partnerRankIn(planner, 1) == kAce && partnerRankIn(planner, 2) == kQueen &&
            seatLengthIn(planner) == 1 && playTop(planner, decided)) {
            return true;
        }
    }
    // 7.8.19 A very long fit with four trump honours and their ace out, a suit neither hand
    //        controls: through the side-card chooser when the planner's suit was just played
    //        and a solid suit waits; low in it when the seat holds the planner's suit alone.
    if (belowSlam() && countHighTrumpsWithPartner() == 4 && !isRankAccountedForIn(t, kAce) &&
        g.trumpFitLength > 10 && firstSideSuitBothHoldNoMaster(true)) {
        const Suit c = g.chosenSuit;
        if (e.tricks == 1 && inSuitRange(w) && planner == w && seatLengthIn(w) == 0 &&
            partnerLengthIn(w) <= 1 && findUnplayedSideSuitWithAceKingQueen()) {
            g.chosenSuitMemo = g.chosenSuit;
            chooseDeclarerSideCard(decided);
            return true;
        }
        if (e.tricks <= 4 && holds(planner) && partnerLengthIn(planner) == 0 &&
            !holdsMasterInSuit(c) && holds(c) && playLowest(c, decided)) {
            return true;
        }
    }
    // 7.8.20 Early, the seat's five trumps headed by the ten or better under partner's ten
    //        second: a low trump while the planner's suit waits.
    if (belowSlam() && e.tricks <= 2 && untouched(t) && partnerRankIn(t, 2) >= kTen &&
        workHandLength(t) == 5 && workHandRank(t, 1) >= kTen && !isRankAccountedForIn(t, kAce) &&
        countHighTrumpsWithPartner() == 3 && g.trumpFitLength <= 9 &&
        firstSideSuitBothHoldNoMaster(true)) {
        const Suit c = g.chosenSuit;
        if (holds(planner) && !holdsMasterInSuit(c) && holds(c) && playLowest(t, decided)) {
            return true;
        }
    }
    // 7.8.21 Otherwise the suit decider.
    chooseDeclarerSuitPlay(decided);
    return true;
}

// Rule 8: after a low lead into the side's top three honours, with neither hand holding the ace
// of trumps: the trumps noted as the plan, the suit marked for the leader and noted for the
// seat, and the choice left to the next module.
bool lowLeadIntoTopHonours(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit w = e.winnerSuit;
    if (e.tricks != 1 || !isSideSuit(g.ledCardSuit) || g.ledCardSuit != w ||
        g.ledCardRank > kFive || !ourSideDealtTopHonours(w, false)) {
        return false;
    }
    g.curSuit = w;
    if (!sidePlannedCurrentSuit() || workHandLength(w) != 3 || workHandRank(w, 3) < kSeven ||
        workHandRank(t, 1) == kAce || partnerRankIn(w, 4) < kSeven || partnerRankIn(t, 1) == kAce) {
        return false;
    }
    g.playRuleFlagB = 0;
    g.playMemoL = t;
    markSuitLedByLastLeader();
    g.chosenSuitMemo = 0;
    g.suitChoiceFlags[2] = 1;
    g.planMemoD[1] = w;
    g.planMemoD[2] = g.curSeat;
    decided = 0;
    return true;
}

// The last trick's suit is still with the opponents though the side has its top three: five or
// more gone, partner void in it with a trump and no other way in, nobody shown out.
bool topHonoursSuitStillLive(Suit w) {
    return inSuitRange(w) && partnerLengthIn(w) == 0 && partnerHoldsTrump() &&
           playedRank(w, 5) != kNoCard && !oneMoreSets() && !opponentShowedOutOf(w) &&
           ourSideDealtTopHonours(w, false) && !partnerCanWinElsewhere(false);
}

// Rule 9: the card the chooser picked in the suit chosen, from the top where the suit is still
// live; at a slam the last side suit partner holds cashed; the top trump with four high trumps
// dealt while the trumps lead the plan.
void chosenSuitCard(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit w = e.winnerSuit;
    // 9.1 The chosen suit still live: its top card. At a slam, partner down to trumps and one
    //     side suit the seat holds: cash it.
    if (g.suitChoiceFlags[1]) {
        if (g.chosenSuitMemo != t && topHonoursSuitStillLive(w) && seatRankIn(w, 2) >= kTen) {
            g.chosenCardIndex = 1;
        }
        const Suit c = onlySideSuitOf(true);
        if (!belowSlam() && c != kNoSuit && isCurrentSeatDeclarer() && findSuitToCash() &&
            holds(c) && playTop(c, decided)) {
            g.chosenSuitMemo = c;
            return;
        }
    }
    // 9.2 At a slam with the seat's master of the live suit and only trumps beside it: its top.
    if (!belowSlam() && topHonoursSuitStillLive(w) && holdsMasterInSuit(w) &&
        seatHoldsExactlyTwoSuits() && seatHoldsTrump()) {
        g.chosenCardIndex = 1;
    }
    // 9.3 Four high trumps dealt and the trumps chosen, few gone: the top trump.
    if (workHandRank(t, 4) >= kTen && g.chosenSuitMemo == t && playedSlotCount(t) < 2 &&
        playTop(t, decided)) {
        return;
    }
    // 9.4 The card picked in the chosen suit.
    const Suit memo = g.chosenSuitMemo;
    if (memo != t && memo == g.chosenSuit && memo == w && holds(memo)) decided = 1;
}

}  // namespace

bool trumpPlanRules(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit w = e.winnerSuit;
    g.playRuleFlagB = 1;
    // 7.1 Partner's winner and the seat's bare top three: cash them.
    if (findSuitPartnerCanWin() && pickSuitTopThreeOnly() && playTop(g.chosenSuit, decided)) {
        return true;
    }
    // 7.2 A short suit of honours without the ace: the top, or low towards partner's honour
    //     doubleton.
    if (pickSuitTwoHonoursNoAce()) {
        const Suit c = g.chosenSuit;
        const bool lowToPartner =
            partnerLengthIn(c) == 2 && partnerRankIn(c, 2) >= kTen && seatRankIn(c, 1) >= kTen;
        if (lowToPartner ? playLowest(c, decided) : playTop(c, decided)) return true;
    }
    // 7.3 The ace-king doubleton opposite partner's jack, untouched: its top.
    if (findAceKingDoubletonOppositeJack() && untouched(g.chosenSuit) &&
        playTop(g.chosenSuit, decided)) {
        return true;
    }
    // 7.4 The suit already chosen: the chooser's card there, checked by rules 8 and 9.
    if (inSuitRange(g.chosenSuitMemo) && g.chosenSuitMemo == w && playByChooser(w, decided)) {
        decided = 0;
        if (lowLeadIntoTopHonours(e, decided)) return false;
        chosenSuitCard(e, decided);
        return decided != 0;
    }
    // 7.5 to 7.8 The side-suit plans, the suit decider last.
    if (shortSuitPlans(e, decided)) return true;
    return sideSuitPlans(e, decided);
}

}  // namespace declarer_modules
