// The first declarer module's plans with trumps drawn: cash or set up the last side suit when
// both hands hold trumps and one side suit, finesse where the auction placed a missing honour,
// and run the side's masters when the tricks counted from partner's side make the contract.
// With trumps still out and the trump target in reach, the trump plan's own rules.
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/first_module_rules.h"
#include "engine/play/declarer_modules/first_module_tests.h"
#include "engine/play/declarer_rules/fallback_finders.h"
#include "engine/play/north_defence/declarer_rule_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/suit_decider/declarer_suit_play.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/declaring_side_rules.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/void_suit_pickers.h"

namespace declarer_modules {
namespace {

// The tricks counted from partner's side make the contract (the first master suit left in
// chosenSuit).
bool partnerViewSureTricks() {
    return countSureTricks(true, 0);
}
// The same, answering a side suit; answering the trump suit.
bool partnerViewSureTricksInSideSuit() {
    return partnerViewSureTricks() && isSideSuit(sharedGlobal().chosenSuit);
}
bool partnerViewSureTricksInTrumps() {
    return partnerViewSureTricks() && sharedGlobal().chosenSuit == sharedGlobal().trumpSuit;
}

// The seat holds cards in exactly two suits, one of them trumps; its side suit.
Suit seatSideSuitBesideTrumps() {
    Suit a = kNoSuit;
    Suit b = kNoSuit;
    const Suit t = sharedGlobal().trumpSuit;
    if (!longSuitsPattern(a, b)) return kNoSuit;
    if (a == t) return b;
    if (b == t) return a;
    return kNoSuit;
}

bool accounted(Suit suit, Rank rank) {
    return isRankAccountedForIn(suit, rank);
}

bool partnerHoldsRank(Suit suit, Rank rank) {
    for (int slot = 1; slot <= 13 && partnerRankIn(suit, slot) != kNoCard; ++slot) {
        if (partnerRankIn(suit, slot) == rank) return true;
    }
    return false;
}

// The plan the seat keeps below a slam in a suit partner tops from a high-low holding: it
// keeps rules 13 and 15 out.
bool planAgainstPartnersRuff() {
    AGlobal& g = sharedGlobal();
    const Suit plan = g.planSuit;
    return belowSlam() && isSideSuit(plan) && g.playMemoSuitC == 0 && g.planSeat == g.curSeat &&
           g.planFlag && playedSlotCount(plan) < 5 && g.planMemoD[1] == 0 &&
           pickSuitHighOppositeLow() && partnerRankIn(g.chosenSuit, 1) >= kQueen;
}

// Rules 1 to 6: a master opposite partner's void, another module's plan, and the ruffs when
// partner's tricks start in trumps.
bool mastersAndRuffs(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit w = e.winnerSuit;
    // 1. A master opposite partner's void with partner's entry: cash it (not a trump).
    if (e.trumpsAccounted && partnerViewSureTricks() && findMasterSuitPartnerVoid() &&
        !seatMasterInPartnersVoid()) {
        if (g.curSuit == t) {
            g.curSuit = w;
        } else if (playTop(g.curSuit, decided)) {
            return true;
        }
    }
    // 2. Below a slam, another module's plan in W towards partner's king: W's ten or jack.
    const PlanMemo& memo = g.planMemoB;
    if (belowSlam() && e.trumpsAccounted && isSideSuit(w) && memo.seat == g.curSeat &&
        memo.suit == w && memo.flag && (seatRankIn(w, 1) == kTen || seatRankIn(w, 1) == kJack) &&
        partnerHoldsRank(w, kKing) && partnerLengthIn(w) >= 2 && playedRank(w, 1) != kAce &&
        playTop(w, decided)) {
        return true;
    }
    if (!e.trumpsAccounted) return false;
    // 3. Late in the hand, the seat's live plan suit: low towards partner's ace-queen-ten.
    if (e.tricks >= 9 && g.planSeat == g.curSeat && g.planFlag && pickFinesseTowardAceQueen() &&
        g.chosenSuit == g.planSuit && playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 4. The noted suit partner is void in, partner with trumps: the side's card choice.
    const Suit cur = g.curSuit;
    if (isSideSuit(g.chosenSuitMemo) && g.chosenSuitMemo == cur && g.suitChoiceFlags[1] &&
        partnerLengthIn(cur) == 0 && seatLengthIn(cur) > 0 && partnerHoldsTrump() &&
        g.playMemoH == 0 && !holdsMasterInSuit(cur) && seatSideSuitBesideTrumps() != kNoSuit) {
        chooseDeclarerSideCard(decided);
        if (decided) return true;
    }
    // 5. Below a slam, partner's tricks start in trumps: low in a suit partner ruffs.
    if (belowSlam() && partnerViewSureTricksInTrumps() && !holdsMasterInAnySuit(true) &&
        !findSuitToCashOrEstablish(true) && !partnerSingletonInSeatSuit() &&
        pickSideSuitSeatIsVoidIn() && partnerLengthIn(g.chosenSuit) > 0 &&
        pickSuitPartnerIsVoidIn() && partnerHoldsTrump() && playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 6. The same without a ruff in partner's void: low in the suit partner's singleton ruffs.
    if (partnerViewSureTricksInTrumps() && !holdsMasterInAnySuit(true) &&
        !findSuitToCashOrEstablish(true) && (!pickSuitPartnerIsVoidIn() || !partnerHoldsTrump()) &&
        !opponentsWouldSetWith(1, false) && findSuitForPartnerSingletonRuff()) {
        const Suit c = g.chosenSuit;
        if (!partnerSingletonInSeatSuit() && playLowest(c, decided)) return true;
    }
    return false;
}

// Rule 7: the last trick ruffed, the seat down to trumps and one side suit Y, partner to trumps
// and Y.
bool afterTheRuffedLead(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit led = g.lastTrick[1].suit;
    if (!e.trumpsAccounted || seatSideSuitBesideTrumps() == kNoSuit || !onlyOneSideSuitLeft(true)) {
        return false;
    }
    const Suit y = g.chosenSuit;
    if (seatLengthIn(y) == 0 || led == e.winnerSuit || e.winnerSuit != t) return false;
    // 7.1 A small slam after Stayman: the ace of the suit to establish, the plan to trumps.
    if (seatLengthIn(y) >= 3 && partnerHoldsTrump() && seatHoldsTrump() &&
        seatLowTrumpUnderPartnerTop() && partnerLengthIn(y) >= 3 && y == g.establishSuit &&
        seatRankIn(y, 1) == kAce && seatRankIn(y, 2) == kQueen && !accounted(y, kKing) &&
        g.chosenSuitMemo == y && g.suitChoiceFlags[1] && g.callLevel == '6' && g.planSuit == y &&
        g.planSeat == g.curSeat && !g.planFlag && led != t && lhoSuitMarkIn(led) &&
        ourSideBidStayman() && playTop(y, decided)) {
        g.planSuit = t;
        g.chosenSuitMemo = t;
        g.planFlag = 1;
        return true;
    }
    // 7.2 The seat's honours over the left-hand opponent's bid: low towards partner.
    return seatLengthIn(y) >= 3 && seatRankIn(y, 2) == kQueen && seatRankIn(y, 1) >= kKing &&
           partnerLengthIn(y) >= 2 && partnerRankIn(y, 1) >= kKing && untouched(y) &&
           sidePlannedChosenSuit() && lastOpponentBidByLho() &&
           theirLastBidStrainIndex() != kClubs && led != y && partnerLengthIn(led) == 0 &&
           playedExactly(led, 10) && heldRank(rhoOf(g.curSeat), led, 1) == kNoCard &&
           playLowest(y, decided);
}

// Rule 8.9: the last side suit by its second card and the trumps to ruff it.
void playLastSideSuit(Suit y, Flag& decided) {
    const Suit t = sharedGlobal().trumpSuit;
    const auto play = [&] {
        if (seatRankIn(y, 2) < kQueen) {
            playLowest(y, decided);
        } else {
            playTop(y, decided);
        }
    };
    if (opponentsWouldSetWith(1, false)) {
        chooseDeclarerSideCard(decided);
        return;
    }
    if (seatRankIn(y, 2) >= kQueen && partnerLengthIn(y) <= 2 &&
        partnerLengthIn(t) >= seatLengthIn(y) - 1) {
        play();
        return;
    }
    if (partnerRankIn(y, 2) < kQueen || seatLengthIn(y) >= 3 ||
        seatLengthIn(t) < partnerLengthIn(y) - 1) {
        chooseDeclarerSideCard(decided);
        return;
    }
    play();
}

// Rule 8: both hands down to trumps and one side suit, Y. Answers true when the rule was
// reached (it decides or hands the decision on), or when item 3 stopped the items.
bool bothHandsTrumpsAndOneSuit(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit seatSide = seatSideSuitBesideTrumps();
    if (!e.trumpsAccounted || seatSide == kNoSuit || !onlyOneSideSuitLeft(true)) return false;
    const Suit y = g.chosenSuit;
    g.chosenSuitMemo = y;
    if (seatSide != y) {
        chooseDeclarerSideCard(decided);
        return true;
    }
    const bool aceQueen = seatRankIn(y, 1) == kAce && seatRankIn(y, 2) == kQueen &&
                          partnerRankIn(y, 1) <= kNine && !accounted(y, kKing);
    // 1. The ace-ten or better opposite partner's ten or better, king and queen out.
    if (seatRankIn(y, 1) == kAce && seatRankIn(y, 2) >= kTen && partnerRankIn(y, 1) >= kTen &&
        !accounted(y, kQueen) && !accounted(y, kKing) && playLowest(y, decided)) {
        return true;
    }
    // 2. The ace-queen over the left-hand opponent's bid, no mark there: the queen.
    if (aceQueen && lastOpponentBidByLho() && !lhoSuitMarkIn(y) &&
        !opponentsWouldSetWith(1, false)) {
        g.chosenSuit = y;
        g.chosenCardIndex = 2;
        decided = 1;
        return true;
    }
    // 3. The ace-queen without the auction's help: a trump to partner first.
    if (aceQueen && seatLowTrumpUnderPartnerTop()) {
        if (playByChooser(t, decided)) g.declarerPlayNoteFlag = 1;
        return true;
    }
    // 4. Low towards partner's ace-queen-eight or better, six between the hands.
    if (workHandRank(y, 1) >= kEight && untouched(y) && partnerLengthIn(y) == 3 &&
        partnerRankIn(y, 1) == kAce && partnerRankIn(y, 2) == kQueen &&
        partnerRankIn(y, 3) >= kEight && !accounted(y, kKing) && !accounted(y, kJack) &&
        !accounted(y, kTen) && lengthWithDummyOfChosen() == 6 && playLowest(y, decided)) {
        return true;
    }
    // 5. Low from three small towards partner's ace-queen and more.
    if (partnerRankIn(y, 1) == kAce && partnerRankIn(y, 2) == kQueen && partnerLengthIn(y) >= 3 &&
        untouched(y) && workHandLength(y) >= 3 && workHandRank(y, 1) <= kTen &&
        !accounted(y, kKing) && !accounted(y, kJack) && playLowest(y, decided)) {
        g.declarerPlayNoteFlag = 1;
        return true;
    }
    // 6. A small slam after Stayman, the trump plan on the seat: a low trump, the plan cleared.
    if (g.callLevel == '6' && e.tricks == 9 && seatLowTrumpUnderPartnerTop() && g.planSuit == t &&
        g.planSeat == g.curSeat && g.planFlag && !accounted(y, kKing) && ourSideBidStayman() &&
        playLowest(t, decided)) {
        resetPlayTargets(1);
        g.chosenSuitMemo = 0;
        return true;
    }
    // 7. The queen left after the ace fell, partner's short holding: the leader's top card.
    if (seatRankIn(y, 1) == kQueen && playedSlotCount(y) >= 4 && playedRank(y, 1) == kAce &&
        partnerLengthIn(y) == 2 && partnerRankIn(y, 1) <= kTen && !accounted(y, kKing) &&
        !accounted(y, kJack) && card_action::resumeTop(decided)) {
        return true;
    }
    // 8. King-jack or ace-jack over a passed left-hand opponent who has shown his honours.
    const char lhoLetter = seatLetter(lhoOf(g.curSeat));
    if (seatLengthIn(y) >= 3 && seatRankIn(y, 1) >= kKing && seatRankIn(y, 2) == kJack &&
        playedSlotCount(y) >= 3 && partnerLengthIn(y) >= 2 && partnerRankIn(y, 1) >= kKing &&
        !accounted(y, kQueen) && g.leaderLetter == lhoLetter && honourPointsPlayedByLho() > 10 &&
        lhoIsPassedHand() && playLowest(y, decided)) {
        return true;
    }
    // 9. The last side suit by its second card, or the side's card choice.
    playLastSideSuit(y, decided);
    return true;
}

// Rules 9 to 15: partner's sure tricks with trumps drawn.
bool partnersSureTricks(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    if (!e.trumpsAccounted) return false;
    // 9. A side suit first among partner's tricks: the exit suit from the top.
    if (partnerViewSureTricksInSideSuit() && e.tricks >= 4 && !findSuitToCashOrEstablish(true) &&
        !partnerSingletonInSeatSuit() && pickSuitForExit(false) && playTop(g.chosenSuit, decided)) {
        return true;
    }
    // 10. Four of a major on a ten-card fit at the ninth trick: low in the plan's short suit.
    if (e.tricks == 8 && partnerViewSureTricks() && g.callLevel == '4' && g.trumpFitLength == 10 &&
        pickSideSuitSeatIsVoidIn() && partnerLengthIn(g.chosenSuit) == 0 &&
        findSuitPartnerShortOrLow() && g.suitChoiceFlags[1] && e.winnerSuit == g.planSuit &&
        playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 11. The one side suit with its honours split: low, one trick short.
    if (onlySideSuitWithTrumps() && honoursSplitBetweenHands() &&
        wouldMakeContractWith(seatLengthIn(t) + 1) && playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 12. The seat's master where partner is void, partner's doubleton to follow.
    if (partnerViewSureTricks()) {
        const Suit m = findSuitWithMasterForPlay(t);
        if (inSuitRange(m) && partnerLengthIn(m) == 0 && onlyOneSideSuitLeft(true)) {
            const Suit c = g.chosenSuit;
            if (ourSideHoldsTopCards(true) && seatLengthIn(c) > 0 && seatRankIn(c, 1) <= kNine &&
                !partnerHonoursAllWinChosen() && partnerLengthIn(c) == 2 && playTop(m, decided)) {
                return true;
            }
        }
    }
    // 13. A side suit partner ruffs after the seat's master.
    if (partnerViewSureTricksInSideSuit() && !partnerSingletonInSeatSuit() &&
        !planAgainstPartnersRuff() && pickSuitRuffByPartner() && playTop(g.chosenSuit, decided)) {
        return true;
    }
    // 14. Below a slam mid-hand, partner's honours in the opening leader's suit: low in a suit
    //     both hold without a master.
    const Suit led = g.ledCardSuit;
    if (partnerViewSureTricksInSideSuit() && e.tricks >= 6 && e.tricks <= 8 && belowSlam() &&
        g.planSuit == 0 && g.playMemoSuitC > 0 && !partnerSingletonInSeatSuit() &&
        inSuitRange(led) && playedSlotCount(led) < 5 && partnerLengthIn(led) >= 3 &&
        partnerRankIn(led, 1) >= kKing && partnerRankIn(led, 2) == kTen && seatLengthIn(led) >= 3 &&
        e.partner == g.playLoopSeat && playedRank(led, 2) <= kTen && pickSideSuitSeatIsVoidIn() &&
        partnerLengthIn(g.chosenSuit) == 0 && firstSideSuitBothHoldNoMaster(true) &&
        playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 15. Partner's tricks: low in C, unless the seat's master elsewhere is partner's entry.
    if (!partnerViewSureTricks()) return false;
    const bool sideSuitFirst = isSideSuit(g.chosenSuit);
    const bool nothingToCash = !sideSuitFirst && !holdsMasterInAnySuit(true) && e.tricks >= 4 &&
                               !findSuitToCashOrEstablish(true) &&
                               (!pickSuitPartnerIsVoidIn() || !partnerHoldsTrump());
    if ((sideSuitFirst || nothingToCash) && !partnerSingletonInSeatSuit() &&
        !planAgainstPartnersRuff()) {
        const Suit c = g.chosenSuit;
        const Suit m = findSuitWithMasterForPlay(c);
        if ((m == 0 || partnerLengthIn(m) > 0 || partnerCanWinElsewhere(false)) &&
            playLowest(c, decided)) {
            g.curSuit = e.winnerSuit;
            return true;
        }
    }
    return false;
}

// Rule 16: trumps still out and the trump target in reach.
bool trumpTargetRules(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    if (e.trumpsAccounted || g.trumpPlanFlags[3] || planSeatHoldsPlanSuit() ||
        !trumpWinnersMakeContract()) {
        g.curSuit = e.winnerSuit;
        return false;
    }
    g.curSuit = t;
    // 16.1 A small slam on a nine-card fit with seven trumps: partner's queen-jack suit.
    if (g.callLevel == '6' && pickSideSuitSeatIsVoidIn() && g.chosenSuit != t &&
        partnerRankIn(g.chosenSuit, 1) == kAce && partnerRankIn(t, 1) >= kTen &&
        countHighTrumpsWithPartner() == 5 && g.trumpFitLength == 9 && workHandLength(t) >= 7 &&
        pickSuitBothHoldMaster() && partnerRankIn(g.chosenSuit, 1) == kQueen &&
        partnerRankIn(g.chosenSuit, 2) == kJack && playTop(g.chosenSuit, decided)) {
        g.planSuit = t;
        g.chosenSuitMemo = t;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
        return true;
    }
    // 16.2 Below a slam, partner's long suit planned, the seat void in it: low in C.
    const Suit x = g.countedLongestSuit;
    if (belowSlam() && isCurrentSeatDeclarer() && isSideSuit(x) && x == g.planSuit &&
        g.planSeat == e.partner && g.planFlag && partnerRankIn(t, 1) >= kTen &&
        partnerRankIn(t, 1) > seatLowestIn(t) && countHighTrumpsWithPartner() == 5 &&
        g.trumpFitLength > 8 && seatLengthIn(x) == 0 && !opponentShowedOutOf(x) &&
        playLowest(g.chosenSuit, decided)) {
        g.playRuleFlagB = 0;
        return true;
    }
    // 16.3 A small slam early: the seat's singleton master of the opening leader's suit.
    if (e.tricks <= 3 && g.callLevel == '6' && pickSuitPartnerIsVoidIn()) {
        const Suit c = g.chosenSuit;
        const Suit other = g.planMemoD[1];
        if (c == g.ledCardSuit && seatLengthIn(c) == 1 && holdsMasterInSuit(c) &&
            lengthWithDummyOf(c) <= 4 && g.planMemoD[2] == e.partner && other != c &&
            partnerLengthIn(other) <= 1 && countHighTrumpsWithPartner() == 5 &&
            g.trumpFitLength > 9 && g.chosenSuitMemo == c && g.suitChoiceFlags[1] &&
            g.planMemoC[1] == g.curSeat && g.planMemoC[2] == c && playTop(c, decided)) {
            return true;
        }
    }
    // 16.4 A small slam on an eight-card fit: low in a suit of three top honours, played out.
    if (g.callLevel == '6' && !g.playRuleFlagB && !g.playRuleFlagE && partnerRankIn(t, 4) == kTen &&
        seatRankIn(g.curSuit, 1) >= kJack && countHighTrumpsWithPartner() == 5 &&
        g.trumpFitLength == 8 && inSuitRange(g.chosenSuitMemo) &&
        findSuitWithMasterForPlay(t) == g.chosenSuitMemo && g.suitChoiceFlags[1] &&
        pickSideSuitSeatIsVoidIn() && partnerLengthIn(g.chosenSuit) > 0 &&
        pickSuitPartnerIsVoidIn() && findOtherSuitWithThreeHonours() &&
        playedSlotCount(g.chosenSuit) >= 8 && partnerLengthIn(g.chosenSuit) <= 1 &&
        playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 16.5 Below a slam early, dummy's seven-card suit: its top card, planned.
    if (belowSlam() && e.tricks < 5 && !g.playRuleFlagB && !g.playRuleFlagE &&
        g.trumpFitLength > 9 && countHighTrumpsWithPartner() > 3 && g.trumpSafetyFlag &&
        seatIsDummy() && g.chosenSuitMemo == 0 && inSuitRange(x) && seatLengthIn(x) >= 7 &&
        partnerLengthIn(x) <= 1 && untouched(x) && onlySideSuitWithTrumps() &&
        partnerLengthIn(g.chosenSuit) <= 1 && seatRankIn(g.chosenSuit, 2) == kKing &&
        partnerLowestIn(t) < seatRankIn(t, 1) && playTop(x, decided)) {
        g.planSuit = x;
        g.chosenSuitMemo = x;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
        return true;
    }
    // 16.6 A small slam on an eight-card fit, partner's long suit noted: low in partner's void.
    if (g.callLevel == '6' && !g.playRuleFlagB && !g.playRuleFlagE && g.trumpFitLength == 8 &&
        countHighTrumpsWithPartner() == 5 && !seatIsDummy() && inSuitRange(x) &&
        x == g.chosenSuitMemo && partnerLengthIn(x) >= 5 && seatLengthIn(x) == 0 &&
        playedSlotCount(x) < 7 && partnerHoldsTrump() && pickSuitPartnerIsVoidIn() &&
        !holdsMasterInSuit(g.chosenSuit) && opponentsWouldSetWith(1, false) &&
        playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 16.7 Otherwise the trumps carry the play through the suit decider.
    g.playRuleFlagB = 1;
    chooseDeclarerSuitPlay(decided);
    return decided != 0;
}

}  // namespace

bool drawnTrumpPlanRules(const ModuleEntry& e, Flag& decided) {
    // 1-6. Masters opposite partner's void, another module's plan, partner's ruffs.
    if (mastersAndRuffs(e, decided)) return true;
    // 7. After the ruffed lead.
    if (afterTheRuffedLead(e, decided)) return true;
    // 8. Both hands down to trumps and one side suit.
    if (bothHandsTrumpsAndOneSuit(e, decided)) {
        if (decided) return true;
    }
    // 9-15. Partner's sure tricks.
    if (!decided && partnersSureTricks(e, decided)) return true;
    // 16. Trumps out and the trump target in reach.
    if (!decided) trumpTargetRules(e, decided);
    return decided != 0;
}

}  // namespace declarer_modules
