#include "engine/play/void_play/play_when_void.h"

#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/general_chooser.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/switch_suit_pickers.h"
#include "engine/play/east_west/trump_and_auction_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/card_inferences.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"
#include "engine/play/void_play/east_west_card_tests.h"
#include "engine/play/void_play/late_ruff_rules.h"
#include "engine/play/void_play/void_play_context.h"

namespace {

const TheDeckRec& winner() {
    return sharedGlobal().trickWinningCard;
}
bool partnerWins(const VoidPlay& v) {
    return winner().seat == v.partner;
}
bool holds(Seat seat, Suit suit) {
    return heldRank(seat, suit, 1) != kNoCard;
}
Rank seatTrump(const VoidPlay& v, int slot) {
    return seatRankIn(v.trumps, slot);
}
// The card before ours in this trick.
const TheDeckRec& previousCard(const VoidPlay& v) {
    return sharedGlobal().currentTrick[v.position > 1 ? v.position - 1 : 1];
}

// TAKE: the void-or-signal choice becomes the card.
bool takeVoidChoice(Flag& decided) {
    if (!chooseCardWhenVoidOrSignal()) return false;
    takeChosenCard(decided);
    return true;
}

// SET: the card at a slot of curSuit, recorded as the trick's winner.
void setCard(std::int32_t slot, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curCardIndex = slot;
    recordCardToPlay();
    decided = 1;
}

// V1. Over a ruff we cannot beat, or partner winning with dummy void in trumps: discard.
bool discardOverTrick(const VoidPlay& v, Flag& decided) {
    const TheDeckRec& w = winner();
    const bool early = v.position == 2 && !v.defender && partnerRankIn(v.trumps, 1) < w.rank;
    if (v.position <= 2 && !early) return false;
    // a. The trick is ruffed higher than we can ruff.
    if (!partnerWins(v) && w.suit == v.trumps && seatTrump(v, 1) < w.rank &&
        takeVoidChoice(decided)) {
        return true;
    }
    // b. Third hand, partner winning and our left-hand opponent out of trumps.
    if (v.position == 3 && partnerWins(v) && w.suit != v.trumps && lhoVoidInTrumps()) {
        const bool hasTrumps = seatLengthIn(v.trumps) > 0;
        if ((!hasTrumps || followSuitPlan()) && takeVoidChoice(decided)) return true;
    }
    return false;
}

// V2. Declaring side, partner winning, trumps and one side suit with the master trump: discard
// while the opponents' last trump falls.
bool discardKeepingMasterTrump(const VoidPlay& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (v.defender || v.position != 3 || !partnerWins(v) || winner().suit == v.trumps ||
        !onlySideSuitWithTrumps() || !holdsMasterInSuit(v.trumps)) {
        return false;
    }
    g.curSuit = v.led;
    const bool lastTrumpsOut =
        trumpsAllOut(1) ||
        (trumpsAllOut(2) && isEquivalentDown(seatTrump(v, 1), seatTrump(v, 2), v.trumps));
    return lastTrumpsOut && !opponentsWouldSetWith(heldCountOfChosenSuit(), false) &&
           takeVoidChoice(decided);
}

// V3. Third hand, partner winning: throw a singleton of a side suit the side cannot win.
bool throwLosingSingleton(const VoidPlay& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = v.led;
    if (v.position != 3 || !partnerWins(v) || winner().suit == v.trumps || lhoMarkInWinnerSuit() ||
        !followSuitPlan()) {
        return false;
    }
    g.curSuit = v.led;
    if (sideLengthInCurrentSuit() + playedCountInSuit(false) > 10 ||
        opponentsWouldSetWith(1, false)) {
        return false;
    }
    Suit suit = kNoSuit;
    if (pickSideSingleton() && !holdsMasterInSuit(g.chosenSuit) && !ourSideHoldsTopCards(true)) {
        suit = g.chosenSuit;
    } else {
        const Suit single = firstSingletonSuitHeld();
        if (single != kNoSuit && !holdsMasterInSuit(single) && !partnerHoldsMasterIn(single)) {
            suit = single;
        }
    }
    if (suit == kNoSuit) return false;
    g.curSuit = suit;
    g.curCardIndex = 1;
    decided = 1;
    return true;
}

// V4. Declaring side with six trumps dealt: ruff high over partner's low trumps. Our lowest
// trump is the card at our own count of trumps, for dummy as for declarer.
bool ruffHighWithLongTrumps(const VoidPlay& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (v.defender || v.position <= 2 || partnerWins(v) || winner().suit == v.trumps ||
        workHandLength(v.trumps) < 6 || partnerRankIn(v.trumps, 1) > kNine ||
        partnerRankIn(v.trumps, 3) == kNoCard || seatTrump(v, 4) != kJack ||
        seatTrump(v, seatLengthIn(v.trumps)) >= partnerRankIn(v.trumps, 1) ||
        opponentsWouldSetWith(heldCountOfChosenSuit(), false)) {
        return false;
    }
    g.curSuit = v.trumps;
    playTopCard(decided);
    return true;
}

// V5. A plan to ruff with the top trump once the trumps are placed.
bool plannedTopTrump(const VoidPlay& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (g.planMemoC[1] != g.curSeat || g.planMemoC[2] != v.trumps || !v.trumpsPlaced ||
        seatTrump(v, 1) == kNoCard) {
        return false;
    }
    decided = 1;
    g.curSuit = v.trumps;
    g.curCardIndex = 1;
    return true;
}

// V6b. Declaring side, partner winning: the discard, from the suit the rules pick.
void discardWhilePartnerWins(const VoidPlay& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // 1. Trumps placed: the low card of a small doubleton opposite partner's long ace.
    if (v.trumpsPlaced && seatTrump(v, 1) != kNoCard && pickSuitAceLongOppositeSmallDoubleton() &&
        chooseLowestCardOfChosenSuit()) {
        g.curCardIndex = g.chosenCardIndex;
        decided = 1;
    }
    // 2. The low card of the side suit to throw from.
    if (!decided && pickSideSuitWithoutMaster() && v.trumps != kNoSuit) {
        g.curSuit = g.chosenSuit;
        if (seatLengthIn(g.curSuit) > 0) {
            g.curCardIndex = seatLengthIn(g.curSuit);
            decided = 1;
        }
    }
    // 3. The void-or-signal choice.
    if (!decided && v.trumps != kNoSuit && chooseCardWhenVoidOrSignal()) {
        g.curSuit = g.chosenSuit;
        g.curCardIndex = g.chosenCardIndex;
        decided = 1;
        return;
    }
    // 4. Trumps out and every other side suit controlled: the top card of a planned suit
    // whose winners are ready.
    if (!decided && g.levelAdvanced && !v.trumpsPlaced && playedRank(g.curSuit, 8) == kNoCard &&
        !opponentShowedOutOf(g.curSuit) && followSuitPlan() &&
        pickLastPlannedSuitAfterControls()) {
        g.curSuit = g.chosenSuit;
        g.curCardIndex = 1;
        decided = 1;
        return;
    }
    // 5. A card is chosen.
    if (decided) return;
    // 6. Only trumps left, spaced over the opponents': the second trump. The count of trumps
    // is the seat's own, not its partner's with it. The card is played from the trumps: the
    // seat holds nothing else, and the suit the discard pickers above last chose may be one it
    // no longer holds, where a second card would be no card at all.
    const Rank top = seatTrump(v, 1);
    const Rank second = seatTrump(v, 2);
    const Rank partnerTop = partnerRankIn(v.trumps, 1);
    if (!v.trumpsPlaced && g.curSuit != v.trumps && holdsOnlyTrumps(false) &&
        holdsMasterInSuit(v.trumps) && !secondTrumpBeatsOpponents() && second != kNoCard &&
        opponentShowedOutOf(v.trumps) &&
        (top == second + 3 || (top == second + 4 && playedRank(v.trumps, 1) == kKing) ||
         (partnerTop != kNoCard && partnerTop == top - 3 &&
          isEquivalentDown(top - 3, second, v.trumps))) &&
        seatLengthIn(v.trumps) + playedSlotCount(v.trumps) + trumpHeldCount() == 13) {
        g.curSuit = v.trumps;
        g.curCardIndex = 2;
        decided = 1;
        return;
    }
    // 7. The general chooser.
    chooseCardToPlayInSuit(decided);
}

// V6. The declaring side: a planned low lead, the discard under partner's winner.
bool declaringSideDiscards(const VoidPlay& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (v.defender) return false;
    const TheDeckRec& w = winner();
    // a. No trump played yet, seven trumps with all the top ones: discard toward a low lead.
    if (v.position > 2 && !partnerWins(v) && w.suit != v.trumps &&
        playedRank(v.trumps, 1) == kNoCard && g.callLevel <= '5' && g.planTrickTarget == 7 &&
        pickSideSuitSeatIsVoidIn() && !opponentsWouldSetWith(1, false) &&
        countHighTrumpsWithPartner() == 5) {
        // The low-lead suit is left current: the choice of card starts from it.
        if (suitForLowLead() && handPlayEvaluation(true) != 0 && takeVoidChoice(decided)) {
            return true;
        }
    }
    g.curSuit = v.led;
    // b. Partner wins: discard.
    if (!decided && partnerWins(v) &&
        (v.trumpsPlaced || w.rank == kAce || g.levelAdvanced || partnerSignalInSuit()) &&
        followSuitPlan()) {
        g.curSuit = v.led;
        discardWhilePartnerWins(v, decided);
        return true;
    }
    g.curSuit = v.led;
    // c. Fourth hand, or third with our left-hand opponent out of trumps: discard.
    if ((v.position == 4 || (v.position == 3 && lhoVoidInTrumps())) && partnerWins(v) &&
        !v.trumpsPlaced && w.suit != v.trumps &&
        (v.position == 4 || followSuitPlan() || (v.position == 3 && lhoSuitMark())) &&
        takeVoidChoice(decided)) {
        return true;
    }
    return false;
}

// V7. A defender with trumps, partner winning: the general chooser settles the discard.
bool defenderLeavesPartnersTrick(const VoidPlay& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!v.defender || !g.trumpContract || v.led == v.trumps || seatLengthIn(v.trumps) == 0) {
        return false;
    }
    // a. Third hand after partner's lead, dummy holding the suit or no trumps.
    if ((holds(v.dummy, v.led) || !holds(v.dummy, v.trumps)) && v.position == 3 &&
        partnerWins(v) && !isCurrentSeatDeclarer() && !dummyLedTrick() && followSuitPlan()) {
        chooseCardToPlayInSuit(decided);
        return true;
    }
    if (!partnerWins(v)) return false;
    // b. Fourth hand; or third with dummy to play and unable to beat or ruff partner's card.
    if (v.position == 4) {
        chooseCardToPlayInSuit(decided);
        return true;
    }
    if (v.position == 3 && g.currentTrick[2].seat != v.dummy) {
        if ((holds(v.dummy, v.led) && dummyRankIn(v.led, 1) < winner().rank) ||
            !holds(v.dummy, v.trumps)) {
            chooseCardToPlayInSuit(decided);
            return true;
        }
    }
    return false;
}

// The rules before the ruffing block; true when the function ends.
bool firstRules(const VoidPlay& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (discardOverTrick(v, decided)) return true;
    if (discardKeepingMasterTrump(v, decided)) return true;
    if (throwLosingSingleton(v, decided)) return true;
    g.curSuit = v.led;
    if (ruffHighWithLongTrumps(v, decided)) return true;
    if (plannedTopTrump(v, decided)) return true;
    g.curSuit = v.led;
    if (declaringSideDiscards(v, decided)) return true;
    g.curSuit = v.led;
    return defenderLeavesPartnersTrick(v, decided);
}

// V8 to V10: a trump on the trick before ours.
enum class AfterTrump { Done, RuffingBlock, Closing };

AfterTrump overPreviousTrump(const VoidPlay& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = winner();
    g.curSuit = v.trumps;
    const bool trumpBefore = v.position > 2 && v.trumps != kNoSuit &&
                             previousCard(v).suit == v.trumps &&
                             previousCard(v).rank != kNoCard;
    // V8. The suit is run out and a low trump of ours beats the ruff and dummy's trumps.
    if (trumpBefore && seatTrump(v, 1) > dummyRankIn(v.trumps, 1) &&
        playedRank(v.led, 13) != kNoCard && seatTrump(v, 1) <= kTen && w.rank < seatTrump(v, 1)) {
        setCard(1, decided);
        return AfterTrump::Done;
    }
    // V9. Advanced defence: keep the trumps that sit under dummy's ace doubleton.
    if (g.levelAdvanced && v.defender && g.callLevel <= '5') {
        if (v.position < 3) return AfterTrump::RuffingBlock;
        const Rank second = seatTrump(v, 2);
        const Rank dummySecond = dummyRankIn(v.trumps, 2);
        if (trumpBefore && playedRank(v.trumps, 2) == kNoCard && !partnerWins(v) &&
            second > kNine && second < w.rank && seatTrump(v, 3) != kNoCard &&
            dummySecond > kNine && second < dummySecond && dummyRankIn(v.trumps, 1) == kAce &&
            holdingLength(v.dummy, v.trumps) == 2 && takeVoidChoice(decided)) {
            return AfterTrump::Closing;
        }
    }
    // V10. The cheapest trump that over-ruffs an opponent.
    if (trumpBefore) {
        refreshEastWestCardChoice(true);
        g.curSuit = v.trumps;
        if (!v.defender && !v.trumpsPlaced &&
            (playedRank(v.led, 10) == kNoCard || !sidePlannedTrumpSuit()) &&
            (g.curSuit == v.led || w.rank >= seatTrump(v, g.curCardIndex))) {
            return AfterTrump::RuffingBlock;
        }
        if (!partnerWins(v) && g.ewCardChosenFlag && seatLengthIn(g.curSuit) > 0) {
            setCard(g.chosenCardIndex, decided);
            return AfterTrump::Done;
        }
    }
    return AfterTrump::RuffingBlock;
}

// TOP then the ruff mark: the top trump, and the seat marked as having ruffed the suit led.
void topTrumpAndMark(Flag& decided) {
    playTopCard(decided);
    markSeatRuffedSuitLed();
}

// R1 to R3, before the gate: ruffing over dummy in front of it, and the discard while partner's
// card tops the played run. True when the closing steps follow at once.
bool ruffOverDummy(const VoidPlay& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = winner();
    const bool secondButNoThird =
        g.currentTrick[2].rank != kNoCard && g.currentTrick[3].rank == kNoCard;
    // R1. Third hand with dummy to play: ruff above dummy's top trump.
    if (inSuitRange(g.curSuit) && !isCurrentSeatDeclarer() && !dummyLedTrick() &&
        !isDummyInCurrentTrick() && secondButNoThird && pickCardAboveDummyTop()) {
        const int slot = g.curCardIndex;
        const bool belowRuff = w.suit == g.curSuit && seatRank(slot) < w.rank;
        if (belowRuff) {
            // Declarer has ruffed higher: discard, else the general chooser. The rule's closing
            // steps follow the discard; when there is none its general-chooser branch, which
            // asks the same of the trick, settles the card here.
            if (!takeVoidChoice(decided)) chooseCardToPlayInSuit(decided);
            return true;
        }
        g.curCardIndex = slot;
        updateTrickWinner();
        decided = 1;
        return true;
    }
    // R2. A defender who cannot ruff above dummy's trumps: ruff anyway while dummy's lowest
    // trump is below ours. With a trump above dummy's top the later rules choose the ruff.
    if (v.defender && !decided && inSuitRange(g.curSuit) && !holds(v.dummy, v.led) &&
        g.curSuit != v.led && !dummyLedTrick() && !isDummyInCurrentTrick() &&
        !pickCardAboveDummyTop() && dummyTrumpCount() != 0) {
        const Rank dummyLowest = dummyRankIn(g.curSuit, holdingLength(v.dummy, g.curSuit));
        const Rank top = seatRank(1);
        if (dummyTrumpCount() + 1 < trumpHeldCount() && dummyLowest < top) {
            setCard(chooseSuitForSeat(true), decided);
            return true;
        }
        if (dummyLowest < top) {
            if (g.curSuit != w.suit || w.seat != g.currentTrick[2].seat || top >= w.rank) {
                setCard(1, decided);
            } else if (!takeVoidChoice(decided)) {
                chooseCardToPlayInSuit(decided);
            }
            return true;
        }
    }
    // R3. Partner's card tops the played run: discard.
    if (partnerWins(v) && !lhoMarkInWinnerSuit() && winningCardTopsPlayedRun() &&
        (v.trumpsPlaced || playedRank(v.led, 9) == kNoCard) && v.trumps != kNoSuit &&
        chooseCardWhenVoidOrSignal()) {
        g.curSuit = g.chosenSuit;
        g.curCardIndex = g.chosenCardIndex;
        decided = 1;
        return true;
    }
    return false;
}

// R6 to R27 that ruff low or high for the defence and the declaring side; true when a rule
// chose (the caller then brings the trick's winner up to date unless closing is set).
bool ruffingRules(const VoidPlay& v, Flag& decided, bool& closing) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = winner();
    const bool declaring = !v.defender;
    const char level = g.callLevel;
    const Rank partnerTop = partnerRankIn(v.trumps, 1);
    // R6. Second hand with only trumps and our left-hand opponent out of them.
    if (!v.trumpsPlaced && v.position == 2 && holdsOnlyTrumps(false) && lhoVoidInTrumps() &&
        lowOrTopTrumpAndMark(decided)) {
        return true;
    }
    g.curSuit = v.trumps;
    // R7. Third hand over an opponent, our left-hand opponent out of trumps. Our lowest trump is
    // the card at our own count of trumps.
    const Rank ourLowest = seatTrump(v, seatLengthIn(v.trumps));
    if (!v.trumpsPlaced && v.position == 3 && !partnerWins(v) && lhoVoidInTrumps() &&
        (v.trumps == v.led || (w.suit == v.trumps && ourLowest > w.rank)) &&
        lowOrTopTrumpAndMark(decided)) {
        return true;
    }
    g.curSuit = v.trumps;
    // R8. Partner void in trumps and one more trick sets them: ruff with king second.
    if (!v.trumpsPlaced && v.position != 4 && partnerTop == kNoCard &&
        playedRank(v.trumps, 6) == kNoCard && playedRank(v.led, 7) == kNoCard &&
        !opponentShowedOutOf(v.led) && !sidePlannedTrumpSuit() &&
        opponentsWouldSetWith(1, false) && seatTrump(v, 2) == kKing &&
        lowOrTopTrumpAndMark(decided)) {
        updateTrickWinner();
        closing = true;
        return true;
    }
    // R9. Four of a major: the top trump toward the side's honour suit.
    if (topTrumpForHonourSuit(v, decided)) {
        closing = true;
        return true;
    }
    g.curSuit = v.trumps;
    // R10. The declaring side ruffs an opponent's winner of a short suit early.
    if (!partnerWins(v) && declaring && w.suit != v.trumps && !g.playRuleFlagC &&
        !v.trumpsPlaced && v.position >= 3 && playedRank(v.led, 8) == kNoCard &&
        lengthWithDummyOf(v.led) <= 5 && !opponentShowedOutOf(v.led) &&
        lowOrTopTrumpAndMark(decided)) {
        return true;
    }
    g.curSuit = v.trumps;
    // R11. The declaring side, partner without trumps and the contract at risk: the master trump.
    if (declaring && !v.trumpsPlaced && v.position != 4 && partnerTop == kNoCard &&
        !sidePlannedTrumpSuit() && opponentsWouldSetWith(1, false) &&
        (v.position != 2 || playedRank(v.led, 10) != kNoCard || level > '3' ||
         lengthWithDummyOf(v.led) > 7 || opponentShowedOutOf(v.led)) &&
        holdsMasterCard()) {
        playTopCard(decided);
        closing = true;
        return true;
    }
    // R12 to R19.
    if (plannedRuffRules(v, decided, closing)) return true;
    g.curSuit = v.trumps;
    // R20. A defender with partner winning: discard by the plan.
    if (v.defender && v.position >= 3 && g.trumpContract && partnerWins(v) && followSuitPlan()) {
        const bool early = v.tricks != 0 && v.position != 4;
        if ((!early || !lhoMarkInWinnerSuit()) && takeVoidChoice(decided)) {
            closing = true;
            return true;
        }
    }
    g.curSuit = v.trumps;
    // R21. The declaring side's trump plan with one trump of the suit out: the planned card.
    if (declaring && (v.position == 4 || (v.position == 3 && rhoTrumpMark())) &&
        !v.trumpsPlaced && w.suit != v.trumps && sidePlannedTrumpSuit() && g.trumpSafetyFlag &&
        sideLengthInCurrentSuit() + playedCountInSuit(true) == 12) {
        setCard(chooseSuitForSeat(true), decided);
        return true;
    }
    g.curSuit = v.trumps;
    // R22. The declaring side's trump plan, the contract at risk: ruff high.
    const bool thirdHandMasterCase = v.position == 3 && trumpsAllOut(1) && holdsMasterCard() &&
                                     !ourSideHonoursAllWin() && !ourSideHoldsTopCards(false) &&
                                     !lhoSuitMarkIn(v.led);
    g.curSuit = v.trumps;
    if (declaring && !v.trumpsPlaced && v.position < 4 && sidePlannedTrumpSuit() &&
        g.trumpSafetyFlag && playedRank(v.led, 8) != kNoCard && opponentsWouldSetWith(1, false) &&
        seatTrump(v, 1) > kJack && !thirdHandMasterCase &&
        (level < '6' || v.led == v.trumps || v.trumps == w.suit ||
         lengthWithDummyOf(v.led) > 4 || playedRank(v.led, 10) != kNoCard ||
         lhoMarkInWinnerSuit() || g.playMemoSuitC < 1)) {
        g.curSuit = v.trumps;
        topTrumpAndMark(decided);
        closing = true;
        return true;
    }
    g.curSuit = v.trumps;
    // R23. A plan to ruff high in this hand.
    if (g.planMemoC[1] == g.curSeat && g.planMemoC[2] == v.trumps && !v.trumpsPlaced &&
        sidePlannedTrumpSuit() && g.trumpSafetyFlag) {
        topTrumpAndMark(decided);
        closing = true;
        return true;
    }
    g.curSuit = v.trumps;
    // R24, R25. The declaring side's trump plan, the noted suit led again: ruff with the top
    // trump while it beats the opponents'.
    const bool notedSuitRuff = declaring && !v.trumpsPlaced && v.position > 2 &&
                               sidePlannedTrumpSuit() && v.led != v.trumps &&
                               playedRank(v.led, 8) != kNoCard && v.led == g.chosenSuitMemo &&
                               g.suitChoiceFlags[1] != 0 && g.trumpSafetyFlag;
    if (notedSuitRuff && !g.playRuleFlagB && level <= '5' && g.planTrickTarget > 8 &&
        topTrumpBeatsOpponents(false)) {
        topTrumpAndMark(decided);
        closing = true;
        return true;
    }
    g.curSuit = v.trumps;
    if (notedSuitRuff && g.planTrickTarget > 7 && topTrumpBeatsOpponents(false) &&
        !ourSideHonoursAllWin()) {
        g.curSuit = v.trumps;
        topTrumpAndMark(decided);
        closing = true;
        return true;
    }
    // R26, R27.
    if (topTrumpForLaterSuit(v, decided)) {
        closing = true;
        return true;
    }
    g.curSuit = v.trumps;
    return false;
}

// The ruffing block: the rules over dummy, the gate (R4), the rules that ruff high or low, and
// the low ruff (R28) withdrawn when the trick is already ruffed higher.
void ruffingBlock(const VoidPlay& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = winner();
    if (ruffOverDummy(v, decided)) return;
    // R4. No suit to ruff with; partner's card is master; or a late defender playing second.
    if (!inSuitRange(g.curSuit)) return;
    if (partnerWins(v) && partnerWinningCardIsMaster()) return;
    if (!partnerWins(v) && v.defender && v.tricks >= 10 &&
        g.currentTrick[2].rank == kNoCard) {
        return;
    }
    g.curSuit = v.trumps;
    // R5. An opponent has ruffed above our trumps: discard.
    if (v.trumps != v.led && w.suit == v.trumps && !partnerWins(v) &&
        seatTrump(v, 1) < w.rank && v.trumps != kNoSuit && chooseCardWhenVoidOrSignal()) {
        g.curSuit = g.chosenSuit;
        g.curCardIndex = g.chosenCardIndex;
        decided = 1;
        return;
    }
    g.curSuit = v.trumps;
    bool closing = false;
    if (ruffingRules(v, decided, closing)) {
        if (!closing) updateTrickWinner();
        return;
    }
    // R28. Ruff low.
    const int trumpCount = seatLengthIn(v.trumps);
    if (trumpCount == 0) {
        g.curCardIndex = 1;
        return;
    }
    g.curSuit = v.trumps;
    g.curCardIndex = trumpCount;
    decided = 1;
    markSeatRuffedSuitLed();
    // a to p. The low ruff raised, or withdrawn when the trick is ruffed higher already.
    if (!adjustLowRuff(v, decided)) return;
    updateTrickWinner();
}

// The closing steps every path passes through.
void closingSteps(const VoidPlay& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = winner();
    // C1. A defender with trumps and one side suit, void in the winning side suit.
    if (v.defender && !decided && seatLengthIn(w.suit) == 0 && w.suit != v.trumps &&
        inSuitRange(g.curSuit) && !g.ewCardChosenFlag && g.trumpContract &&
        holdsOneSideSuitWithTrumps(false)) {
        g.curSuit = v.trumps;
        const std::int32_t slot = chooseSuitForSeat(true);
        if (slot > 0) {
            g.curCardIndex = slot;
            recordCardToPlay();
            decided = 1;
        }
    }
    // C2. No suit at the cursor.
    if (!inSuitRange(g.curSuit)) {
        if (!decided) chooseCardToPlayInSuit(decided);
        return;
    }
    // C3. A card that beats the trick is marked, or notrump.
    if (g.ewCardChosenFlag || !g.trumpContract) {
        if (v.trumps != kNoSuit || decided) {
            if (!decided) chooseCardToPlayInSuit(decided);
            return;
        }
    } else {
        // C4. A trump contract: trumps and one side suit, the low card of that suit.
        if (decided) return;
        if (holdsOneSideSuitWithTrumps(false)) {
            g.curSuit = g.chosenSuit;
            const std::int32_t slot = chooseSuitForSeat(true);
            if (slot > 0) {
                g.curCardIndex = slot;
                decided = 1;
                return;
            }
        }
    }
    // C5. The void-or-signal choice, else the general chooser.
    if (v.trumps != kNoSuit && chooseCardWhenVoidOrSignal()) {
        g.curSuit = g.chosenSuit;
        g.curCardIndex = g.chosenCardIndex;
        decided = 1;
        return;
    }
    chooseCardToPlayInSuit(decided);
}

}  // namespace

bool pickCardAboveDummyTop() {
    AGlobal& g = sharedGlobal();
    const Rank dummyTop = dummyRankIn(g.curSuit, 1);
    for (int slot = seatLength(); slot >= 1; --slot) {
        if (seatRank(slot) > dummyTop) {
            g.curCardIndex = slot;
            g.chosenCardIndex = slot;
            return true;
        }
    }
    g.curCardIndex = 1;
    return false;
}

bool winningCardTopsPlayedRun() {
    AGlobal& g = sharedGlobal();
    g.curSuit = g.currentTrick[1].suit;
    const TheDeckRec& w = g.trickWinningCard;
    if (w.suit != g.curSuit || playedRank(g.curSuit, 1) != kAce) return false;
    // Walk down the played cards from the ace while they touch.
    for (int slot = 1; slot <= 13; ++slot) {
        const Rank rank = playedRank(g.curSuit, slot);
        if (rank == w.rank) return true;
        if (rank == kNoCard || playedRank(g.curSuit, slot + 1) != rank - 1) return false;
    }
    return false;
}

bool partnerWinningCardIsMaster() {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = g.trickWinningCard;
    if (w.seat != partnerSeat() || w.rank == kNoCard) return false;
    // Partner's ace is master; the cursor stays on the suit the caller set.
    if (w.rank == kAce) return true;
    if (g.curSuit == kNoSuit) return false;
    // The cursor moves to the winning suit and stays there, as this question says it leaves it,
    // though the played-cards master test on its own puts the cursor back. Read so, when
    // partner's card is master the closing steps choose the discard starting from that suit, the
    // one this seat is void in, and not from trumps, so partner's master is not ruffed there.
    g.curSuit = w.suit;
    // A queen or lower is master once every higher card of its suit has gone; curCardIndex
    // marks where the card just above it stands among the played cards (13 when absent).
    if (winnerMasterByPlayedCards()) return true;
    // Departs from the played-cards master test, which answers false for any winning king:
    // partner's king with the ace gone is the master too, and ruffing it would trump a trick
    // the side has already won. Only the king is kept here; the test's answer stands for every
    // other card.
    return w.rank == kKing && highCardPlayedInSuit(kAce);
}

std::int32_t playWhenVoidInSuitLed(Flag& decided) {
    AGlobal& g = sharedGlobal();
    VoidPlay v;
    v.defender = isDefenderActing();
    v.trumpsPlaced = g.trumpContract && trumpsAccountedFor();
    v.partner = partnerSeat();
    v.dummy = dummySeat();
    v.tricks = completedTrickCount();
    v.led = g.currentTrick[1].suit;
    v.trumps = g.trumpContract ? g.trumpSuit : kNoSuit;
    v.position = g.trickPosition;
    decided = 0;
    // V0. A seat that can follow plays its lowest card.
    if (selectLowestInSuitLed()) {
        updateTrickWinner();
        decided = 1;
        return decided;
    }
    if (!inSuitRange(v.led)) return decided;
    if (firstRules(v, decided)) {
        closingSteps(v, decided);
        return decided;
    }
    const AfterTrump next = overPreviousTrump(v, decided);
    if (next == AfterTrump::RuffingBlock && !decided) ruffingBlock(v, decided);
    closingSteps(v, decided);
    return decided;
}
