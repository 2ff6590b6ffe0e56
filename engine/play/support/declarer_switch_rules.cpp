#include "engine/play/support/declarer_switch_rules.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/north_defence/fallback_suit_tests.h"
#include "engine/play/north_play/losing_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

enum class After { Close, End };

// The plan and the positions the rules share.
struct SwitchState {
    Seat seat;
    Seat partner;
    Suit trumps;
    bool drawn;  // every trump is accounted for
};

Suit theSuit() {
    return sharedGlobal().curSuit;
}

bool seatHoldsTrumps(const SwitchState& st) {
    return sharedGlobal().trumpContract && seatLengthIn(st.trumps) > 0;
}
bool partnerHoldsTrumps(const SwitchState& st) {
    return sharedGlobal().trumpContract && partnerLengthIn(st.trumps) > 0;
}

// Rule 5, at the Advanced level with the right-hand opponent out of trumps: settle the trump
// play.
void advancedTrumpRule(const SwitchState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = st.trumps;
    if (!ourSideHoldsTopCards(false) || !trumpsOutstandingMore() || trumpControlTest()) {
        card_action::commitSuit(g.planSuit, decided);
    } else if (findLosingSingletonPartnerVoid() && g.chosenSuit == g.planSuitCount) {
        card_action::commitSuit(g.chosenSuit, decided);
    } else if (rhoSuitMark()) {
        card_action::commitSuit(st.trumps, decided);
    } else if (chooseLowestOrTopInSuit() != 0) {
        decided = 1;
    }
}

// Rules 12 to 14, without the trumps drawn. True when one of them acted.
bool trumpsOutRules(const SwitchState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const bool onTrumps = g.trumpContract && theSuit() == t;
    const PlanMemo& memo = g.planMemoB;
    // Rule 12. Draw the last trumps from the leader when the side suit then runs.
    if (onTrumps && g.planFlag && holdsMasterCard() && partnerLengthIn(t) == 0 &&
        !opponentShowedOutOf(t) &&
        (trumpsAllOut(2) || (trumpsAllOut(3) && ourSideHonoursAllWin())) &&
        onlyOneSideSuitLeft(false) && ourSideHoldsTopCards(true) && partnerHonoursAllWinChosen() &&
        opponentsWouldSetWith(1, false) && resumeFromLeader(true)) {
        decided = 1;
        resetPlayTargets(1);
        return true;
    }
    // Rule 13. Our ten-or-better trump under partner's top trump: lead it.
    if (g.planFlag && onTrumps && memo.seat == st.seat && memo.suit == t && !memo.flag &&
        g.planTrickTarget == 8 && seatRankIn(t, 1) >= kTen &&
        seatRankIn(t, 1) < partnerRankIn(t, 1) && playedSlotCount(t) < 5 &&
        dealtRankIn(t, 2) >= kTen && topTrumpBeatsOpponents(true)) {
        card_action::commitSuit(t, decided);
        return true;
    }
    // Rule 14. Small slam: switch to the remembered suit while the opponents keep three trumps.
    if (g.callLevel == '6' && g.planFlag && onTrumps && memo.seat == st.seat &&
        inSuitRange(memo.suit) && memo.suit != t && !memo.flag && g.planTrickTarget == 9 &&
        seatRankIn(t, 1) == kQueen && partnerRankIn(t, 1) == kAce && playedSlotCount(t) >= 3 &&
        lhoVoidInTrumps() && opponentsWouldSetWith(1, false) && trumpsAllOut(3) &&
        !trumpControlTest()) {
        const Suit suit = memo.suit;
        card_action::commitSuit(suit, decided);
        g.chosenSuitMemo = suit;
        g.planSuit = suit;
        g.suitChoiceFlags[1] = 1;
        return true;
    }
    return false;
}

After switchRules(const SwitchState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const auto S = [](int k) { return seatRank(k); };
    const auto P = [](int k) { return partnerRank(k); };

    // Rule 1. A low card or the top card as an earlier rule asked.
    if (g.playRuleFlagD && chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        g.playRuleFlagD = 0;
        return After::Close;
    }
    // Rule 2. Partner's singleton just below our equal top cards: play from the leader.
    if (P(1) != kNoCard && P(1) == S(1) - 1 && isEquivalentUp(P(1), S(2)) && partnerLength() == 1 &&
        seatLength() >= 2 && resumeFromLeader(true)) {
        decided = 1;
        return After::Close;
    }
    // Rule 3. Touching top cards with partner's singleton.
    const bool touching =
        S(1) != kNoCard && P(1) != kNoCard && (S(1) == P(1) + 1 || P(1) == S(1) + 1);
    if (touching && partnerLength() == 1 && seatLength() >= 2 && chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        return After::Close;
    }
    // Rule 4. Partner's bare ace.
    if (partnerLength() == 1 && P(1) == kAce && chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        return After::Close;
    }
    // Rule 5. Advanced: the right-hand opponent is out of trumps and the left-hand one is not.
    if (g.levelAdvanced && !planRuffSuitSeatHonoursBeaten() && !st.drawn && sideFlagPairTestB() &&
        seatHoldsTrumps(st)) {
        advancedTrumpRule(st, decided);
        return After::Close;
    }
    // Rule 6. One trump out against our winners: draw it.
    if (ourSideHasMasterSequence() && (ourSideHonoursAllWin() || ourSideWinnersAfterPlay()) &&
        partnerHoldsTrumps(st) && !trumpControlTest() && trumpsAllOut(1)) {
        g.curSuit = t;
        if (ourSideHoldsTopTrumps() && trumpsOutstandingMore() && chooseLowestOrTopInSuit() != 0) {
            decided = 1;
        } else {
            card_action::commitSuit(seatHoldsTrumps(st) ? t : g.planSuit, decided);
        }
        return After::Close;
    }
    // Rule 7. Our master with partner's doubleton: go on while it is safe.
    if ((st.drawn || (playedRank(theSuit(), 8) == kNoCard && !opponentShowedOutOfCurrentSuit())) &&
        holdsMasterCard() && partnerLength() == 2 && ourSideHoldsTopCards(false) &&
        partnerLacksCardAtCount() && chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        return After::Close;
    }
    // Rule 8. A side suit an opponent ruffs while trumps are planned and out: stop.
    if (g.trumpContract && theSuit() != t && !st.drawn && opponentShowedOutOfCurrentSuit() &&
        sidePlannedTrumpSuit() && g.trumpSafetyFlag) {
        return After::Close;
    }
    // Rule 9. The trump finesse through the left-hand opponent is gone: cash elsewhere.
    if (g.trumpContract && theSuit() == t && playedSlotCount(t) == 3 && lhoVoidInTrumps() &&
        holdsMasterCard() && (S(1) == S(2) + 2 || S(1) == P(1) + 2) &&
        !isRankAccountedFor(S(1) - 1) && findSuitToCashOrEstablish(false) &&
        chooseLowestCardOfChosenSuit()) {
        decided = 1;
        return After::Close;
    }
    // Rule 10. Small slam: switch to the ruffing suit in partner's void.
    const Suit memo = g.chosenSuitMemo;
    if (g.trumpContract && g.planFlag && memo > 0 && inSuitRange(memo) && memo != g.planSuit &&
        g.suitChoiceFlags[1] && g.callLevel == '6' && g.planTrickTarget == 8 && !st.drawn &&
        !g.playRuleFlagB && partnerLengthIn(memo) == 0 && seatLengthIn(memo) > 0 &&
        partnerLengthIn(t) == 1 && dealtRankIn(t, 5) >= kSeven && highestPlayed(t) >= kKing &&
        playedSlotCount(t) < 3 && !holdsMasterInSuit(memo) && choosePlaySuit(false) != 0 &&
        opponentsHoldHighTrump()) {
        g.chosenSuit = memo;
        g.chosenCardIndex = 1;
        decided = 1;
        return After::Close;
    }
    if (st.drawn) {
        // Rule 11. Trumps drawn: our master with partner short, from the leader.
        if (g.planFlag && holdsMasterCard() && partnerLength() <= 1 && partnerHoldsTrumps(st) &&
            resumeFromLeader(true)) {
            decided = 1;
            resetPlayTargets(1);
            return After::Close;
        }
        // Rule 15. No master to run with partner: end here.
        if (!findSuitWithMaster(true, false)) return After::End;
        if (holdsMasterCard() && onlyOneSideSuitLeft(false) && theSuit() == g.chosenSuit &&
            ourSideHonoursAllWin() && partnerLength() <= 1 && resumeFromLeader(true)) {
            decided = 1;
            resetPlayTargets(1);
            return After::Close;
        }
    } else if (trumpsOutRules(st, decided)) {
        return After::Close;
    }
    // Rule 16. Go on with the plan.
    if (g.planFlag && chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        if (!st.drawn && g.planTrickTarget <= 7 && g.trumpSafetyFlag && theSuit() != t) {
            g.playRuleFlagB = 1;
        }
        return After::Close;
    }
    // Rule 17. Our top cards beside partner's singleton while we hold trumps.
    if (g.trumpContract && theSuit() != t && seatLength() >= 2 && ourSideHoldsTopCards(false) &&
        findSuitPartnerSingleton() && seatHoldsTrumps(st) && chooseSuitForSeat(true) != 0) {
        decided = 1;
        return After::Close;
    }
    // Rule 18. Trumps drawn: our singleton to partner's winners with the trumps to make it.
    if (g.trumpContract && st.drawn && theSuit() != t && ourSideHoldsTopCards(false) &&
        partnerHoldsTrumps(st) && seatLength() == 1 && partnerLength() >= 3 &&
        ourSideWinnersAfterPlay() && wouldMakeContractWith(partnerLengthIn(t) + 3) &&
        chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        return After::Close;
    }
    // Rule 19. Trumps drawn: a low card in a suit partner can ruff.
    if (g.trumpContract && st.drawn && theSuit() != t && ourSideHoldsTopCards(false) &&
        (findSuitWithMasterForPlay(theSuit()) != kNoSuit || seatLength() >= 3 ||
         !isEquivalentUp(P(1), S(1)) || !ourSideWinnersAfterPlay()) &&
        pickSuitPartnerIsVoidIn() && partnerHoldsTrumps(st) && chooseLowestCardOfChosenSuit()) {
        decided = 1;
        return After::Close;
    }
    // Rule 20. The left-hand opponent is out of our master suit: cash or set up elsewhere.
    if ((!g.trumpContract || st.drawn) && lhoSuitMark() && holdsMasterCard() &&
        noteAceSuitAfterKingQueen() && findSuitToCashOrEstablish(false) &&
        chooseLowestCardOfChosenSuit()) {
        decided = 1;
        g.planFlag = 0;
        g.planSeat = st.partner;
        g.playRuleFlagF = 1;
        return After::Close;
    }
    // Rule 21. Early in a big contract: cash the last trick's master, then partner's long suit.
    const Suit won = g.lastTrickWinner.suit;
    std::int32_t partnerLong = kNoSuit;
    if (g.trumpContract && completedTrickCount() <= 4 && g.planTrickTarget >= 9 &&
        g.trumpSafetyFlag && playedSlotCount(t) == 0 && inSuitRange(won) && won != theSuit() &&
        playedSlotCount(won) < 5 && holdsMasterInSuit(won) &&
        findSuitWithMasterForPlay(won) == kNoSuit && partnerLongSuitsPattern(partnerLong)) {
        g.chosenSuit = partnerLong;
        const std::int32_t trumps = seatLengthIn(t);
        const std::int32_t theirs = partnerSuitCount(true);
        const bool tops = ourSideHoldsTopCards(true);
        if (seatLengthIn(partnerLong) == 0 &&
            ((trumps + 2 >= theirs && tops) || (trumps + 1 >= theirs && !tops))) {
            decided = 1;
            g.planFlag = 1;
            g.planSeat = st.partner;
            g.planSuit = partnerLong;
            g.chosenSuit = won;
            g.chosenCardIndex = 1;
            g.playRuleFlagB = 0;
            return After::Close;
        }
    }
    // Rule 22. A grand target: a low card in partner's void while our top trumps hold.
    if (g.trumpContract && g.planTrickTarget >= 10 && g.trumpSafetyFlag &&
        findSuitWithMasterForPlay(t) == kNoSuit && pickSuitPartnerIsVoidIn() &&
        seatLengthIn(g.chosenSuit) > 0 && !opponentShowedOutOf(g.chosenSuit) &&
        playedSlotCount(g.chosenSuit) < 8 && lengthWithDummyOfChosen() <= 5 &&
        ourSideHoldsTopTrumps() && chooseLowestCardOfChosenSuit()) {
        decided = 1;
        return After::Close;
    }
    // Rule 23. The twelfth-trick plan of a small slam with dummy opposite.
    if (completedTrickCount() == 8 && g.callLevel == '6' && g.trumpContract && st.drawn &&
        g.dummyLetter == partnerLetter() && seatLengthIn(t) >= 2 && won == theSuit() &&
        g.planTrickTarget == 9 && g.trumpSafetyFlag && seatLength() > 0 && partnerLength() > 0 &&
        !holdsMasterCard() && findSuitWithMasterForPlay(theSuit()) == t &&
        sideLengthInCurrentSuit() == 2 && lhoSuitMark()) {
        g.cashPlan[1] = st.partner;
        g.cashPlan[2] = theSuit();
        g.chosenSuitMemo = t;
        g.planSuit = t;
        g.planSeat = st.seat;
        g.chosenSuit = t;
        g.chosenCardIndex = 1;
        decided = 1;
        g.playRuleFlagC = 1;
        g.plannedSuitB = t;
        return After::End;
    }
    // Rule 24. Trumps drawn: unblock a master doubleton to partner's longer winners; trumps
    // out: stop when one more loser sets the contract.
    if (st.drawn) {
        if (g.playMemoSuitC > 0 && ourSideHoldsTopCards(false) && nextCardIsSafe() &&
            partnerLacksWinner() && findSuitWithMaster(true, true)) {
            const Suit c = g.chosenSuit;
            if (seatLengthIn(c) <= 1 &&
                isEquivalentDown(partnerRankIn(c, 1), seatRankIn(c, 1) + 1, c) &&
                playedSlotCount(c) >= 4 && !partnerHonoursAllWinChosen() &&
                chooseLowestCardOfChosenSuit()) {
                decided = 1;
                g.playMemoI = c;
                return After::End;
            }
        }
    } else {
        const std::int32_t held = heldCountOfCurrentSuit();
        if (!ourSideHasMasterSequence() && playedRank(theSuit(), 3) >= kJack &&
            seatHoldsTrumps(st) && seatLength() > 0 && partnerRank(held) != kNoCard &&
            opponentsWouldSetWith(held, false)) {
            return After::Close;
        }
    }
    // Rule 25. Fallback: a trump when one is out and a cross-ruff stands, else the suit.
    const Suit suit = theSuit();
    if (g.trumpContract && trumpsAllOut(1) && !holdsMasterInTrumps() && g.playMemoSuitC == 0 &&
        seatHoldsTrumps(st) && pickSideSuitSeatIsVoidIn() && partnerHoldsTrumps(st) &&
        ourSideHoldsTopCards(true) && pickSuitPartnerIsVoidIn() && seatLengthIn(g.chosenSuit) > 0 &&
        holdsMasterInSuit(g.chosenSuit)) {
        card_action::commitSuit(t, decided);
    } else {
        card_action::commitSuit(suit, decided);
    }
    return After::Close;
}

// The closing checks after a decision or a stop.
void closingChecks(const SwitchState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit suit = theSuit();
    // A decision that leaves the opponents one trick from the set is withdrawn, unless
    // partner's king with the ace unseen sits in the same suit. A decision that stands keeps
    // its own card: the test answers the king's suit in chosenSuit, while the card chosen may
    // lie in another suit (the ruffing suit of rule 10).
    if (decided && !ourSideHasMasterSequence() && opponentsWouldSetWith(1, false)) {
        const Suit decidedSuit = g.chosenSuit;
        const bool kingInSuit = findSuitPartnerKingAceUnplayed() && g.chosenSuit == suit;
        if (kingInSuit) {
            g.chosenSuit = decidedSuit;
        } else {
            decided = 0;
            g.planSuit = 0;
            g.planSeat = 0;
        }
    }
    // A plan whose leading hand is out of the suit is dropped.
    if (inSuitRange(suit) && g.playMemoF == 0) {
        const bool seatShort = g.planSeat == st.seat && seatLengthIn(suit) <= 1;
        const bool partnerShort =
            g.planSeat == st.partner && heldRank(st.partner, suit, 2) == kNoCard;
        if (seatShort || partnerShort) {
            g.planSeat = 0;
            g.planSuit = 0;
        }
    }
    // A long suit with the remembered suit elsewhere is not to be played on now.
    if (decided && inSuitRange(suit) && playedSlotCount(suit) >= 4 && suit != g.playMemoF &&
        suit != st.trumps && g.playMemoF > 0 && g.playMemoF != g.planSuit && st.drawn &&
        lengthWithDummy() >= 10 && !ourSideHasMasterSequence()) {
        decided = 0;
        g.planSuit = 0;
        g.planSeat = 0;
    }
}

}  // namespace

void northDeclarerSwitchRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const SwitchState st{g.curSeat, partnerOf(g.curSeat), g.trumpSuit, trumpsAccountedFor()};
    g.curSuit = g.planSuit;
    if (switchRules(st, decided) == After::End) return;
    closingChecks(st, decided);
}
