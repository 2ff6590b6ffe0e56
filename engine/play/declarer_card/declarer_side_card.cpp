#include "engine/play/declarer_card/declarer_side_card.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/exit_establish_rules.h"
#include "engine/play/declarer_card/late_card_rules.h"
#include "engine/play/declarer_card/late_plan_rules.h"
#include "engine/play/declarer_card/named_suit_card.h"
#include "engine/play/declarer_card/named_suit_plan_rules.h"
#include "engine/play/declarer_card/named_suit_rules.h"
#include "engine/play/declarer_card/named_suit_services.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_card;

namespace {

using declarer_reads::levelAtMost;
using tree_terms::seatCard;
using tree_terms::seatHolds;

// Where the opening rules send the operation on.
enum class Next { LastSideSuitAtAdvanced, NamedSuitSetUp };

bool partnerHolds(const DeclarerCardChoice& c, Suit suit) {
    return partnerCard(c, suit, 1) != kNoCard;
}

// Runs a suit test with curSuit at the suit; curSuit put back.
using tree_terms::inSuit;

// A suit test that may skip the rule when the seat is not declarer and dummy is void in the
// suit: a hand that cannot reach the suit does not lead towards it.
bool dummyReaches(const DeclarerCardChoice& c, Suit suit) {
    return c.declarer || sharedGlobal().dummyHeldCounts[inSuitRange(suit) ? suit : 1] > 0;
}

// Rule 1: the throw-in plan at Advanced level, trumps drawn and the contract safe.
bool throwInPlan(DeclarerCardChoice& c) {
    const AGlobal& g = sharedGlobal();
    return g.levelAdvanced && levelAtMost('5') && c.tricks < 5 && c.trumpsAccounted &&
           !opponentsWouldSetWith(1, false) && g.trumpSafetyFlag && g.trumpFitLength > 8 &&
           findSuitForThrowInPlan() && playLowestCard(c, g.chosenSuit);
}

// Rule 2: a small slam whose plan runs through a suit partner is void in.
bool smallSlamPlan(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    const Suit memo = g.playMemoK;
    if (!(g.trumpFitLength == 9 && g.trumpSafetyFlag && g.chosenSuitMemo != c.trumps &&
          g.suitChoiceFlags[1] == 0 && !c.trumpsAccounted && !trumpControlTest() &&
          g.planSuit == memo && g.planSeat == g.curSeat && g.planFlag == 0 &&
          ourSideDealtTopHonours(g.planSuit, false) && partnerHolds(c, c.trumps) &&
          inSuitRange(memo) && !partnerHolds(c, memo) && findSuitPartnerShortOrLow())) {
        return false;
    }
    g.chosenSuitMemo = memo;
    return playTopCard(c, memo);
}

// Rules 4 to 9 of the last-side-suit block. Answers the rule to go on at: 10 or 12 (after a
// decision), or 10 when none decided.
int lastSideSuitFirstRules(DeclarerCardChoice& c, Suit side) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = c.trumps;
    const Suit named = g.chosenSuitMemo;

    // Rule 4: ruff out the last side suit once the top trumps have drawn all but one.
    if (named == trumps && ourSideHoldsTopCards(false) && bothTopsOverOpponents() &&
        trumpsAllOut(1) && holdingLength(g.curSeat, trumps) >= 2 && holdingLength(c.partner, trumps) >= 2 &&
        holdingLength(g.curSeat, side) >= 2 && holdingLength(c.partner, side) == 2 &&
        !honoursAllWinChosen() && !partnerHonoursAllWinChosen() && planSuitPartnerVoidOneOut() &&
        playLowestCard(c, g.chosenSuit)) {
        return 12;
    }

    // Rule 5: back to the suit of the last trick, partner void in it, before the contract is
    // in sight.
    const Suit won = g.lastTrickWinner.suit;
    if (c.tricks <= 5 && !masterAndPartnerEntry() && won != theirLastBidStrainIndex() &&
        inSuitRange(won) && !playedAtLeast(won, 9) && seatHolds(won) && !partnerHolds(c, won) &&
        g.callLevel >= '3' && ourSavedCallA(2) == ' ') {
        if (playTopCard(c, won)) return 10;
    }

    // Rule 6: a noted trump plan with the side suit still to run.
    if (g.planMemoB.suit == trumps && levelAtMost('5') && partnerCard(c, trumps, 1) >= kKing &&
        seatCard(trumps, 1) >= kKing && !c.trumpsAccounted && g.workHand[trumps][3].rank == kNine &&
        g.planMemoB.seat == g.curSeat && g.playRuleFlagB == 0 && g.planMemoB.flag != 0 &&
        onlyOneSideSuitLeft(true) && seatHolds(g.chosenSuit) && ourSideHoldsTopCards(true) &&
        !isRankAccountedFor(kTen) && !isRankAccountedFor(kQueen) &&
        playLowestCard(c, g.chosenSuit)) {
        g.playMemoI = trumps;
        return 10;
    }
    g.chosenSuit = side;
    g.curSuit = trumps;

    // Rule 7: a trump from the longer trump hand, holding the master.
    if (holdsMasterCard() && seatHolds(side) && ourSideHoldsTopCards(false) &&
        holdingLength(c.partner, trumps) <= 2 && holdingLength(g.curSeat, trumps) >= 3 &&
        playByCardChooser(c, trumps)) {
        return 12;
    }
    g.curSuit = trumps;

    // Rule 8: dummy leads its singleton towards partner's void.
    if (holdsMasterCard() && !c.declarer && seatHolds(side) && holdingLength(c.partner, side) <= 1 &&
        seatLowestRank(c, side) < partnerCard(c, side, 1) && lhoVoidInTrumps() &&
        findSuitPartnerVoid() && playTopCard(c, g.chosenSuit)) {
        return 10;
    }
    g.curSuit = trumps;

    // Rule 9: a trump before the long side suit, partner void in another.
    if (holdsMasterCard() && seatHolds(side) && dummyReaches(c, side) &&
        seatLowestRank(c, side) < partnerCard(c, side, 1) && partnerCard(c, side, 1) >= kQueen &&
        seatCard(side, 1) >= kQueen && ourSideDealtTopHonours(side, false) && pickSideSingleton() &&
        g.chosenSuit != trumps && !partnerHolds(c, g.chosenSuit) &&
        !opponentShowedOutOf(g.chosenSuit) && trumpsAllOut(1) && playByCardChooser(c, trumps)) {
        return 12;
    }
    g.chosenSuit = side;
    g.curSuit = trumps;
    return 10;
}

// Rules 10 and 11: a trump entry over partner's side suit, or through partner's king.
void trumpEntryRules(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = c.trumps;
    const Suit named = g.chosenSuitMemo;
    if (c.decided) return;
    // Rule 10: the master trump, then over to partner's higher card of the side suit.
    const Suit chosen = g.chosenSuit;
    if (holdsMasterCard() && seatHolds(chosen) && dummyReaches(c, chosen) &&
        seatLowestRank(c, chosen) < partnerCard(c, chosen, 1) && playTopCard(c, g.curSuit)) {
        return;
    }
    // Rule 11: the top trump when partner's king waits over the jack of the named suit.
    if (seatLowestRank(c, trumps) < partnerCard(c, trumps, 1) && inSuitRange(named) &&
        holdingLength(g.curSeat, named) <= 2 && seatCard(named, 1) == kJack &&
        partnerCard(c, named, 2) == kKing && nextCardIsSafe()) {
        playTopCard(c, trumps);
    }
}

// Rule 12: from the fifth trick on, cash the master of the entry suit when partner is void.
void cashEntrySuit(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    if (c.decided || c.tricks < 5 || ourSideHonoursAllWin() || ourSideWinnersAfterPlay() ||
        !levelAtMost('5') || opponentsWouldSetWith(2, false) || !seatHolds(g.curSuit)) {
        return;
    }
    g.curSuit = c.entrySuit;
    if (partnerHolds(c, c.trumps) && holdsMasterCard() && !partnerHolds(c, c.entrySuit) &&
        !opponentShowedOutOfCurrentSuit() && playTopCard(c, c.entrySuit)) {
        return;
    }
    g.curSuit = c.trumps;
}

// Rule 13: partner's planned doubleton won the last trick: its top card now.
bool partnerPlannedDoubleton(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    return g.drawTrumpsFlag == 0 && g.planSeat == c.partner && g.planSuit == c.entrySuit &&
           c.tricks > 5 && ourSideHasMasterSequence() && trumpsAllOut(2) &&
           !opponentsWouldSetWith(1, false) && !ourSideHonoursAllWin() &&
           !ourSideWinnersAfterPlay() && opponentShowedOutOfCurrentSuit() &&
           planSuitDoubletonWonLast() && playTopCard(c, g.planSuit);
}

// Rule 15: cash an ace-king suit both hands hold for the seat's plan. Answers the rule to go
// on at: 16 or 17.
int cashAceKingForPlan(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    const bool first = g.drawTrumpsFlag == 0 && c.tricks > 6 && g.planSeat == g.curSeat &&
                       g.planSuit == c.entrySuit && !partnerHolds(c, c.entrySuit) &&
                       ourSideHasMasterSequence() && trumpsAllOut(2);
    if (!first) return 16;
    const Suit aceKing = findAceKingSuitBothHold(c.entrySuit);
    const bool second = !opponentsWouldSetWith(1, false) && !ourSideHonoursAllWin() &&
                        !ourSideWinnersAfterPlay() && opponentShowedOutOfCurrentSuit() &&
                        holdingLength(g.curSeat, g.curSuit) == 1 && inSuitRange(aceKing);
    if (!second) return 16;
    if (seatCard(g.planSuit, 1) > kTen) return 17;
    g.curSuit = aceKing;
    if (partnerHolds(c, c.trumps) && seatCard(aceKing, 2) == kKing) {
        if (playTopCard(c, aceKing)) g.planSuit = aceKing;
    } else if (partnerCard(c, aceKing, 1) >= kKing && seatCard(aceKing, 1) >= kKing) {
        if (playByCardChooser(c, aceKing)) {
            g.planSuit = aceKing;
            g.planSeat = c.partner;
        }
    } else {
        g.curSuit = c.entrySuit;
    }
    return 17;
}

// Rule 16: at the tenth trick ruff partner's void with the opponents' trumps nearly out. The
// plan must name the suit on hand: no plan and no suit on hand are not a plan to follow.
void ruffForTenthTrick(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    if (g.drawTrumpsFlag == 0 && partnerCard(c, c.trumps, 1) >= kQueen &&
        inSuitRange(c.entrySuit) && g.planSuit == c.entrySuit && c.tricks == 10 &&
        ourSideHoldsTopTrumps() && trumpsAllOut(2) && !opponentsWouldSetWith(1, false) &&
        rhoVoidInTrumps() && pickSuitPartnerIsVoidIn() && seatCard(g.chosenSuit, 1) <= kTen &&
        holdingLength(c.partner, c.trumps) >= 2 && playLowestCard(c, g.chosenSuit)) {
        g.curSuit = c.entrySuit;
    }
}

// Rules 18 to 26, the last of the block. Answers NamedSuitSetUp when rule 22 or 26 decided.
Next lastSideSuitLateRules(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = c.trumps;
    const Suit named = g.chosenSuitMemo;
    const bool drawing = g.drawTrumpsFlag != 0;
    const Suit cur = g.curSuit;

    // Rule 18: the jack under partner's queen third with a fourth card.
    if (!drawing && partnerCard(c, cur, 3) == kQueen && partnerCard(c, cur, 4) != kNoCard &&
        seatCard(cur, 1) == kJack && nextCardIsSafe() && playTopCard(c, cur)) {
        return Next::LastSideSuitAtAdvanced;
    }
    // Rule 19: two trumps out and the master of the suit: a top trump.
    if (!drawing && sideLengthInCurrentSuit() + playedCountInSuit(true) == 11 &&
        holdsMasterCard() && ourSideHonoursAllWin() && playTopCard(c, trumps)) {
        return Next::LastSideSuitAtAdvanced;
    }
    // Rule 20: the queen of the suit missing under the ace and king of a long trump fit:
    // plan again.
    if (!drawing && !isRankAccountedFor(kQueen) && isRankAccountedFor(kKing) &&
        isRankAccountedFor(kAce) && g.trumpFitLength > 8) {
        replanWithSuitDecider(c);
        if (c.decided) return Next::LastSideSuitAtAdvanced;
    }
    // Rule 21: six trumps gone and partner's long suit solid with three trumps beside it:
    // plan for partner's suit.
    Suit partnersSuit = kNoSuit;
    if (!drawing && playedAtLeast(trumps, 6) && !c.trumpsAccounted &&
        holdingLength(c.partner, trumps) >= 3 && g.trumpSafetyFlag &&
        partnerLongSuitsPattern(partnersSuit)) {
        g.chosenSuit = partnersSuit;
        if (findSuitWithMasterForPlay(trumps) <= 0 && ourSideHoldsTopCards(true) &&
            partnerHonoursAllWinChosen()) {
            handOverToSuitDecider(c);
            if (c.decided) return Next::LastSideSuitAtAdvanced;
        }
    }
    // Rule 22: at a slam ruff partner's void while the left-hand opponent has no trump.
    if (!drawing && slamLevel() && lhoVoidInTrumps() && pickSuitPartnerIsVoidIn() &&
        !opponentShowedOutOf(g.chosenSuit) && partnerHolds(c, trumps) &&
        playLowestCard(c, g.chosenSuit)) {
        return Next::NamedSuitSetUp;
    }
    // Rule 23: after four rounds cash the named suit, partner void and holding trumps.
    if (!drawing && inSuitRange(named) && partnerHolds(c, trumps) &&
        holdingLength(g.curSeat, named) >= 2 && !partnerHolds(c, named) && !c.defender &&
        playedAtLeast(named, 4) && !playedAtLeast(named, 8) && !opponentShowedOutOf(named) &&
        holdsMasterInSuit(named) && playTopCard(c, named)) {
        g.planSeat = g.curSeat;
        g.planSuit = named;
        g.planFlag = 1;
        g.suitChoiceFlags[1] = 1;
        return Next::LastSideSuitAtAdvanced;
    }
    // Rule 24: partner's long suit, the seat void there, and the master of the named suit.
    Suit partnerLong = kNoSuit;
    if (partnerLongSuitsPattern(partnerLong)) {
        g.chosenSuit = partnerLong;
        const Rank second = partnerCard(c, partnerLong, 2);
        if (!seatHolds(partnerLong) && second != kNoCard && second <= kNine && inSuitRange(named) &&
            findSuitWithMasterForPlay(trumps) == named && playTopCard(c, named)) {
            return Next::LastSideSuitAtAdvanced;
        }
    }
    // Rule 25: the master of a short side suit partner can ruff.
    if (!drawing) {
        Suit pattern = kNoSuit;
        const Suit master =
            partnerLongSuitsPattern(pattern) ? findSuitWithMasterForPlay(trumps) : kNoSuit;
        if (pattern != kNoSuit) g.chosenSuit = pattern;
        if (inSuitRange(master) && !partnerHolds(c, master) && !playedAtLeast(master, 5) &&
            lengthWithDummyOf(master) <= 5 && playTopCard(c, master)) {
            if (!c.trumpsAccounted && !honoursAllWinChosen() && !trumpControlTest()) {
                g.playRuleFlagB = 1;
            }
            return Next::LastSideSuitAtAdvanced;
        }
        // Rule 26: low towards partner's higher card, unless the plan or the master says wait;
        // in the current suit as the rules before leave it (a re-plan that decided nothing or a
        // low card the seat could not play may have moved it).
        const Suit now = g.curSuit;
        const bool keepForPlan =
            (g.playMemoG == c.partner && named != trumps && named == g.planSuit &&
             g.planFlag != 0 && g.planSeat == g.curSeat) ||
            (holdsMasterCard() && lengthWithDummy() > 8 && playedAtLeast(now, 4));
        const bool keepTrumpMaster = now == trumps && holdsMasterCard() &&
                                     ((ourSideHonoursAllWin() && trumpsAllOut(3)) ||
                                      (compareCardWithDummy() && trumpsAllOut(4))) &&
                                     !opponentShowedOutOfCurrentSuit();
        if (seatCardAtTrumpCount(c, now) < partnerCard(c, now, 1)) {
            if (keepForPlan || keepTrumpMaster) {
                g.curSuit = c.entrySuit;
            } else if (playByCardChooser(c, now)) {
                return Next::NamedSuitSetUp;
            }
        }
    }
    return Next::LastSideSuitAtAdvanced;
}

// Rules 3 to 26: the block for the last side suit partner holds, trumps still out.
Next lastSideSuitBlock(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = c.trumps;
    const Suit named = g.chosenSuitMemo;
    if (!(g.trumpContract && !c.trumpsAccounted && (named == trumps || g.suitChoiceFlags[1] == 0) &&
          !trumpControlTest() && onlyOneSideSuitLeft(true) && seatHolds(trumps))) {
        return Next::LastSideSuitAtAdvanced;
    }
    const Suit side = g.chosenSuit;
    g.curSuit = trumps;

    const int next = lastSideSuitFirstRules(c, side);
    if (next == 10) trumpEntryRules(c);
    cashEntrySuit(c);
    if (!c.decided && partnerPlannedDoubleton(c)) {
        g.curSuit = c.entrySuit;
        return Next::LastSideSuitAtAdvanced;
    }
    // Rule 14: a card is chosen.
    if (c.decided) {
        g.curSuit = c.entrySuit;
        return Next::LastSideSuitAtAdvanced;
    }
    if (cashAceKingForPlan(c) == 16) {
        if (!c.decided) ruffForTenthTrick(c);
    }
    // Rule 17: a card is chosen.
    if (c.decided) {
        g.curSuit = c.entrySuit;
        return Next::LastSideSuitAtAdvanced;
    }
    const Next after = lastSideSuitLateRules(c);
    if (c.decided && after == Next::LastSideSuitAtAdvanced) g.curSuit = c.entrySuit;
    return after;
}

// Rule 27: at Advanced level, the seat's last side suit, planned for the side.
void lastSideSuitAtAdvanced(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    const Suit named = g.chosenSuitMemo;
    const Suit lead = g.leadMemo;
    if (c.decided || !g.levelAdvanced || (named <= 0 && lead <= 0) || c.trumpsAccounted ||
        !g.trumpContract || !onlyOneSideSuitLeft(false)) {
        return;
    }
    const Suit side = g.chosenSuit;
    if ((side != named && side != lead) || !sidePlannedChosenSuit()) return;
    g.curSuit = c.trumps;
    if (c.tricks > 5 && !c.defender && !partnerHolds(c, side) && seatHolds(c.trumps) &&
        holdingLength(g.curSeat, side) + playedCountInChosenSuit() > 11 && partnerHolds(c, c.trumps) &&
        ourSideHoldsTopCards(false) && playTopCard(c, side)) {
        return;
    }
    if (holdsMasterCard() && sideLengthInCurrentSuit() + playedCountInSuit(true) == 12 &&
        playTopCard(c, c.trumps)) {
        return;
    }
    g.curSuit = c.entrySuit;
}

// Stage 1: the opening rules and the rules for the last side suit.
Next openingRules(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    if (throwInPlan(c)) return Next::NamedSuitSetUp;
    if (g.callLevel == '6') {
        if (!g.trumpContract) return Next::LastSideSuitAtAdvanced;
        if (smallSlamPlan(c)) return Next::LastSideSuitAtAdvanced;
    }
    return lastSideSuitBlock(c);
}

// Stage 2: the named suit becomes the suit to play; answers false when the operation ends.
bool namedSuitSetUp(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    const Suit named = g.chosenSuitMemo;

    // Rule 28: dummy leads its singleton early for a ruff in declarer's hand.
    if (!c.declarer && named > 0 && c.tricks < 5 && !opponentsWouldSetWith(1, false) &&
        pickSingletonOppositeLength() && playTopCard(c, g.chosenSuit)) {
        return false;
    }
    g.chosenSuit = named > 0 ? named : g.chosenSuit;
    // Rule 29: the named suit (a defender's own) becomes the current and chosen suit.
    if (!c.defender && named > 0) {
        g.curSuit = named;
        g.chosenSuit = named;
    } else if (c.defender && g.leadMemo > 0) {
        g.curSuit = g.leadMemo;
        g.chosenSuit = g.leadMemo;
    }
    // Rule 30: a named suit of ten or more cards between the hands: the suit decider plans
    // it, whatever it decides.
    if (g.trumpContract && !g.playRuleFlagB && g.callLevel <= '5' && !c.trumpsAccounted &&
        g.trumpFitLength > 7 && sideLengthInCurrentSuit() > 9) {
        handOverToSuitDecider(c);
        c.leaveAtOnce = true;
        return false;
    }
    // Rule 31: at a slam a named side suit that has run down is left alone.
    if (g.trumpContract && g.playRuleFlagB && slamLevel() && g.chosenSuit != c.trumps &&
        !c.trumpsAccounted && g.trumpSafetyFlag && !chosenSuitNotRunDown()) {
        c.leaveAtOnce = true;
        return false;
    }
    // Rule 32: trumps named: the hand-over mark is cleared.
    if (named == c.trumps && g.playRuleFlagB) g.playRuleFlagB = 0;
    // Rule 33: after the ace won, cash from the king and jack of an eight-card suit.
    const Rank second = seatCard(named, 2);
    if (g.trumpContract && inSuitRange(named) && named == g.lastTrickWinner.suit &&
        g.lastTrickWinner.rank == kAce && seatCard(named, 1) == kKing &&
        (second == kJack || (second == kTen && partnerCard(c, named, 1) == kJack)) &&
        lengthWithDummyOf(named) == 8 && (!trumpsAllOut(1) || named != c.trumps) &&
        findSuitToCashOrEstablish(false) && playByCardChooser(c, g.chosenSuit)) {
        g.playRuleFlagG() = 1;
        return false;
    }
    return true;
}

}  // namespace

void chooseDeclarerSideCard(Flag& decided) {
    AGlobal& g = sharedGlobal();
    DeclarerCardChoice c(decided);
    c.declarer = isCurrentSeatDeclarer();
    c.partner = partnerSeat();
    c.entrySuit = g.curSuit;
    c.trumpsAccounted = g.trumpContract && trumpsAccountedFor();
    c.tricks = completedTrickCount();
    c.trumps = g.trumpSuit;
    c.defender = isDefenderActing();
    ourLastBid(c.ourBid);
    if (g.trumpContract) c.trumpMajority = trumpsOutstandingMore();
    g.curSuit = c.entrySuit;

    const Next next = openingRules(c);
    if (next == Next::LastSideSuitAtAdvanced) lastSideSuitAtAdvanced(c);
    bool lastRules = true;
    if (!c.decided && namedSuitSetUp(c)) {
        namedSuitRules(c);
        // The card within the named suit, when one is still named, then its plan and cash
        // rules, the exit and establishment rules with the groups they hand over to, the late
        // rules by plan and level and the late plan rules ending in the default.
        if (!c.decided && !c.leaveAtOnce && g.chosenSuitMemo > 0) {
            namedSuitCardRules(c);
            namedSuitPlanRules(c);
            if (!c.decided && !c.leaveAtOnce) exitAndEstablishmentRules(c);
            if (!c.leaveAtOnce &&
                lateRulesByPlanAndLevel(c) == LateCardNext::LatePlanRules && !c.leaveAtOnce) {
                lastRules = latePlanRules(c);
            }
        }
    }
    // The last rules on the trump suit, on every path that has not left at once.
    if (!c.leaveAtOnce && lastRules) lastTrumpRules(c);
    if (!c.leaveAtOnce) g.curSuit = c.entrySuit;
}
