#include "engine/play/planned_suit/planned_suit_play.h"

#include "engine/core/auction_records.h"
#include "engine/core/claims.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/north_play/finesse_suit.h"
#include "engine/play/north_play/losing_singleton.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/planned_suit/planned_suit_predicates.h"
#include "engine/play/planned_suit/planned_suit_stages.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace planned_suit {

// The tops of the current suit split between the hands: the seat's top card one above
// partner's, or two above with partner's next card touching and the card between them played.
bool splitTops(Suit c) {
    const Rank a = partners(c, 1);
    const Rank b = own(c, 1);
    return b == a + 1 || (b == a + 2 && a == partners(c, 2) + 1 && highCardPlayedInSuit(a + 1));
}
// Trumps held by both hands and played: at least this many accounted for.
int trumpsSeen() {
    return trumpHeldCount() + dummyTrumpCount() + playedCountInSuit(true);
}

namespace {

using declarer_card::chooserInCurrent;
using declarer_card::commitTop;
using declarer_card::lowestOfChosen;
using declarer_card::noteChosenSuit;

// The cards of the current suit we hold and have seen played: twelve means one left out.
int currentSuitSeen() {
    return sideLengthInCurrentSuit() + playedCountInSuit(true);
}

// Stage 1: long trump suits drawn or ruffing ahead, the plan suit's master, the side suit
// nearly run, slam cashing.
void stageOne(const PlanState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit memo = g.chosenSuitMemo;
    // R1. Trumps and the memo suit well under way, declarer long in trumps and void in the memo
    //     suit partner still holds: a low card of a suit to cash or establish.
    if (!decided && !st.trumpsLocated && flagE() && memo > 0 && played(t, 8) != kNoCard &&
        played(memo, 7) != kNoCard && st.declarer && trumpHeldCount() >= dummyTrumpCount() &&
        partners(memo, 1) != kNoCard && own(t, 1) != kNoCard && own(memo, 1) == kNoCard &&
        findSuitToCashOrEstablish(true) && lowestOfChosen(decided)) {
        return;
    }
    // R2. Dummy long in trumps, partner void in the memo suit: a low trump from our top trumps.
    if (!decided && g.auctionFlagB && !st.trumpsLocated && flagE() && played(t, 4) != kNoCard &&
        ourSideHoldsTopCards(true) && memo > 0 && played(memo, 7) != kNoCard && st.declarer &&
        dummyTrumpCount() >= trumpHeldCount() && partners(memo, 1) == kNoCard &&
        partners(t, 2) != kNoCard && own(t, 2) != kNoCard && own(t, 1) >= kQueen &&
        lowestOfChosen(decided)) {
        return;
    }
    // R3. The same with the seat's singleton in the memo suit: cash it.
    if (!decided && g.auctionFlagB && !st.trumpsLocated && flagE() && played(t, 8) != kNoCard &&
        ourSideHoldsTopCards(true) && memo > 0 && played(memo, 7) != kNoCard && st.declarer &&
        dummyTrumpCount() >= trumpHeldCount() && partners(memo, 1) == kNoCard &&
        partners(t, 1) != kNoCard && own(t, 1) >= kQueen && own(memo, 1) != kNoCard &&
        own(memo, 2) == kNoCard) {
        commitTop(memo, decided);
        return;
    }
    // R4. A slam with the master trump and the lead coming round to the left-hand opponent: a
    //     low card of the suit to establish, noted as the memo suit.
    if (!decided && advanced() && level() >= '6' && !st.trumpsLocated && st.moreTrumps &&
        sidePlannedTrumpSuit() && holdsMasterCard() && !sideFlagPairTestB() &&
        g.leaderLetter == lhoSeatLetter() && chooseSuitToEstablish() && lowestOfChosen(decided)) {
        g.chosenSuitMemo = g.chosenSuit;
        return;
    }
    // R5. Partner's A-10 or better of trumps and the seat's noted suit with the king out.
    if (!decided && advanced() && own(current(), 1) != kNoCard && partners(t, 1) == kAce &&
        !st.trumpsLocated && partners(t, 2) >= kTen && st.moreTrumps && g.planSideSuit > 0 &&
        current() == g.planMemoB.suit && g.curSeat == g.planMemoB.seat && sidePlannedTrumpSuit() &&
        !isRankAccountedFor(kKing) && !lastWinnerOffTrumpOrAboveTop() &&
        chooserInCurrent(decided)) {
        return;
    }
    // R6. Dummy with one trump out and the trump suit all but run: cash the long suit when
    //     nothing stands in its way.
    const Suit longest = g.countedLongestSuit;
    if (!decided && !flagE() && !st.declarer && longest > 0 && level() <= '5' &&
        sidePlannedTrumpSuit() && ourSideHasMasterSequence() && st.moreTrumps && trumpsAllOut(1) &&
        partners(t, 1) != kNoCard && currentSuitSeen() == 12 &&
        !(opponentsWouldSetWith(3, false) || dealt(longest, 6) == kNoCard ||
          played(longest, 4) == kNoCard || !topTrumpBeatsOpponents(false) ||
          findSideSuitWithMaster(longest) != kNoSuit || opponentShowedOutOf(longest) ||
          lengthWithDummyOf(longest) < 8)) {
        commitTop(longest, decided);
        return;
    }
    // R7. One card of the current suit out and nothing to cash: low towards partner's short
    //     suit, or the top card of a suit headed by the queen second in the dealt hand.
    if (!decided && !flagE() && !st.trumpsLocated && ourSideHasMasterSequence() && st.moreTrumps &&
        currentSuitSeen() == 12 && !opponentsWouldSetWith(3, false) &&
        !findSuitToCashOrEstablish(true) && findSuitPartnerShortOrLow() &&
        chooseLowestCardOfChosenSuit()) {
        decided = 1;
        if (partners(chosen(), 1) <= kTen && pickSuitBothHonoursNoMaster() &&
            chooseLowestCardOfChosenSuit()) {
            return;
        }
        const Suit c = chosen();
        if (played(c, 1) == kNoCard && lengthWithDummyOfChosen() > 7 && dealt(c, 2) == kQueen &&
            dealt(c, 6) != kNoCard && partners(c, 3) == kNoCard && partners(t, 3) != kNoCard &&
            !isRankAccountedForInChosen(kAce)) {
            g.chosenCardIndex = 1;
        }
        return;
    }
    // R8. Dummy early, over the opponents' four-level bid in our long suit: plan the finesse
    //     suit for partner and lead low from dummy.
    if (!decided && st.tricks <= 4 && !flagE() && !st.declarer && !st.trumpsLocated &&
        ourSideHasMasterSequence() && st.moreTrumps && sidePlannedTrumpSuit() &&
        g.trumpSafetyFlag && isRankAccountedFor(kJack) && currentSuitSeen() > 10 &&
        !opponentsWouldSetWith(3, false) && pickSuitPartnerIsVoidIn() &&
        theirLastBid(kCallLevel) == '4' && ourSideBidFlag() &&
        theirLastBidStrainIndex() == longest && findFinesseSuit() && current() != t &&
        findSideSuitWithMaster(current()) == kNoSuit) {
        const Suit c = current();
        g.planSuit = c;
        g.planSeat = st.partner;
        g.planFlag = 1;
        g.chosenCardIndex = dummyHeldCountOfChosenSuit();
        decided = 1;
        g.playRuleFlagE = 1;
        noteChosenSuit(c);
        return;
    }
    // R9. The seat's top card just above partner's and all our honours winning: cash it.
    if (!decided && !flagE() && own(current(), 2) != kNoCard && !st.trumpsLocated &&
        ourSideHasMasterSequence() && st.moreTrumps &&
        own(current(), 1) == partners(current(), 1) + 1 && ourSideHonoursAllWin() &&
        currentSuitSeen() >= 11) {
        commitPlayDecision(decided);
        return;
    }
    if (level() == '6' && flagE()) return;
    // R10. A small slam, the top honour gone and the seat's bare honour left: low towards
    //      partner's king of the suit to continue when the two suits do not cash out.
    if (!decided && level() == '6' && own(current(), 1) >= kKing && played(current(), 1) >= kKing &&
        own(current(), 2) == kNoCard && ourSideHasMasterSequence() && !st.trumpsLocated &&
        st.moreTrumps && sidePlannedTrumpSuit() && g.trumpSafetyFlag &&
        countHighTrumpsWithPartner() > 3 && findFitSuitToContinue() &&
        partners(chosen(), 2) == kKing && !findCashingSuitFromPattern() && trumpSuitToCash() &&
        lowestOfChosen(decided)) {
        return;
    }
    // R11. A top trump gone and the seat's honour with a low trump: cash the top cards.
    if (!decided && !flagE() && own(current(), 1) >= kKing && played(t, 1) >= kKing &&
        own(current(), 2) <= kTen && ourSideHasMasterSequence() && !st.trumpsLocated &&
        st.moreTrumps && sidePlannedTrumpSuit() && g.trumpSafetyFlag && own(t, 2) <= kNine &&
        (nextCardIsSafe() || cardAfterCountIsLast()) && ourSideHoldsTopCards(false)) {
        commitPlayDecision(decided);
        return;
    }
    // R12. A slam in danger with nine trumps: cash the top trump.
    if (!decided && !flagE() && g.playMemoSuitC > 0 && level() >= '6' &&
        own(current(), 1) >= kKing && played(t, 1) >= kKing && !st.trumpsLocated &&
        played(t, 4) != kNoCard && st.moreTrumps && g.trumpFitLength >= 9 &&
        sidePlannedTrumpSuit() && g.trumpSafetyFlag && isRankAccountedFor(kJack) &&
        opponentsWouldSetWith(1, false) && planSuitFromFlags(false)) {
        commitTop(t, decided);
    }
}

// Stage 2: eight trumps untouched, a bid on the right, partner's singletons.
void stageTwo(const PlanState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit longest = g.countedLongestSuit;
    const bool rhoBidHigh = lastOpponentBidByRho() && theirLastBid(kCallLevel) > '1';
    // R13. Q-x or better of trumps, none played, the right-hand opponent bid and our long suit
    //      misses its ace: the chooser's card in the current suit towards partner's honour.
    if (!flagE() && g.trumpSafetyFlag && own(t, 1) >= kQueen && own(t, 2) != kNoCard &&
        own(t, 2) <= kEight && played(t, 1) == kNoCard && partners(current(), 2) >= kQueen &&
        nextCardIsSafe() && g.trumpFitLength == 8 && rhoBidHigh && longest > 0 &&
        findLongSuitMissingAce() && chosen() == longest && !findSuitWithMaster(false, false) &&
        chooserInCurrent(decided)) {
        return;
    }
    g.chosenSuit = t;
    // R14. The same trumps with partner's honour second: cash the top trump.
    if (!flagE() && g.trumpSafetyFlag && own(t, 1) >= kQueen && own(t, 2) <= kJack &&
        played(t, 1) == kNoCard && partners(current(), 2) >= kQueen && nextCardIsSafe() &&
        g.trumpFitLength == 8 && rhoBidHigh) {
        commitPlayDecision(decided);
        return;
    }
    // R15. The seat's singleton honour trump opposite partner's long trumps: a low card of a
    //      suit to establish, partner's singleton planned for the ruff.
    if (!flagE() && g.trumpSafetyFlag && own(t, 1) >= kQueen && own(t, 2) == kNoCard &&
        played(t, 1) == kNoCard && partners(t, 3) >= kJack && g.trumpFitLength == 8 &&
        countHighTrumpsWithPartner() > 3 && findSuitPartnerSingleton() &&
        !ourSideHoldsTopCards(true) && findSuitToCashOrEstablish(true) && lowestOfChosen(decided)) {
        g.playRuleFlagB = 0;
        const Suit saved = g.chosenSuit;
        if (findSuitPartnerSingleton()) {
            g.planSuit = g.chosenSuit;
            g.planSeat = st.partner;
            noteChosenSuit(g.chosenSuit);
        }
        g.chosenSuit = saved;
        return;
    }
    if (flagE()) return;
    // R16. Dummy at trick two of a small slam with a doubleton honour of trumps, partner's
    //      singleton ace to unblock and the seat's long suit: a low trump, the plan noted.
    if (st.tricks == 1 && dealt(t, 3) == kNoCard && dealt(t, 1) >= kQueen &&
        dealt(t, 2) != kNoCard && dealt(t, 2) <= kEight && !st.declarer &&
        played(t, 1) == kNoCard && level() == '6') {
        if (g.trumpSafetyFlag && !isRankAccountedForInChosen(kJack) &&
            findSuitPartnerSingletonAce() && played(chosen(), 1) == kNoCard &&
            holdsMasterInSuit(findSingletonSideSuit(true)) && longest > 0 &&
            own(longest, 5) == kNine && partners(longest, 1) != kNoCard &&
            partners(longest, 2) == kNoCard) {
            g.chosenSuit = t;
            lowestOfChosen(decided);
            g.playRuleFlagB = 1;
            g.playMemoI = t;
            g.playRuleFlagF = 1;
            return;
        }
    }
    // R17. Partner's singleton ace, untouched: cash it.
    if (g.trumpSafetyFlag && findSuitPartnerSingletonAce() && played(chosen(), 2) == kNoCard &&
        holdsMasterInSuit(findSingletonSideSuit(true))) {
        commitPlayDecision(decided);
        return;
    }
    // R18. Five high trumps between us and partner void in a suit the seat holds: the chooser's
    //      card, the seat's own void noted for the ruff.
    if (own(t, 1) >= kQueen && own(t, 2) <= kJack && played(t, 1) == kNoCard &&
        partners(current(), 3) >= kJack && nextCardIsSafe() && g.trumpFitLength == 8 &&
        countHighTrumpsWithPartner() == 5 && pickSuitPartnerIsVoidIn() &&
        own(chosen(), 1) != kNoCard && pickSideSuitSeatIsVoidIn() && !ourSideHoldsTopCards(true) &&
        chooserInCurrent(decided)) {
        g.playRuleFlagB = 0;
        if (pickSideSuitSeatIsVoidIn()) g.chosenSuitMemo = g.chosenSuit;
        g.chosenSuit = t;
        g.suitChoiceFlags[1] = 1;
    }
}

enum class StageEnd { OnToStageFour, ToStageFive };

// Stage 3: cashing and finesses by the split of the top trumps, short suits and the suits dealt
// to us with the top honours.
StageEnd stageThree(const PlanState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit longest = g.countedLongestSuit;
    const auto c = [] { return current(); };
    const bool masterRun = !st.trumpsLocated && st.moreTrumps;  // with ourSideHasMasterSequence
    g.chosenSuit = t;
    // R19. A game with eight trumps: low in a side suit both hands hold four of, no honour.
    if (st.tricks < 4 && !flagE() && (level() == '4' || level() == '5') && g.trumpSafetyFlag &&
        own(c(), 1) != kNoCard && !st.trumpsLocated && ourSideHasMasterSequence() &&
        st.moreTrumps && g.trumpFitLength == 8 && firstSideSuitBothHoldNoMaster(true) &&
        played(chosen(), 1) == kNoCard && dealt(chosen(), 4) != kNoCard &&
        partners(chosen(), 4) != kNoCard && dealt(chosen(), 1) <= kTen &&
        partners(chosen(), 1) <= kTen && lowestOfChosen(decided)) {
        g.playRuleFlagB = 0;
        noteChosenSuit(chosen());
        return StageEnd::OnToStageFour;
    }
    // R20. Dummy at trick two with five high trumps: low in the suit partner is void in, while
    //      a long suit dealt with three top honours waits.
    if (!st.declarer && st.tricks == 1 && !flagE() && countHighTrumpsWithPartner() == 5 &&
        own(t, 2) >= kTen && own(t, 3) != kNoCard && played(t, 1) == kNoCard &&
        partners(c(), 3) >= kJack && nextCardIsSafe() && g.trumpFitLength == 8 &&
        pickSuitPartnerIsVoidIn() && own(chosen(), 3) != kNoCard && own(chosen(), 1) <= kTen) {
        const Suit x = findSuitWithMasterForPlay(t);
        if (x > 0 && dealt(x, 3) != kNoCard && partners(x, 4) != kNoCard &&
            lengthWithDummyOf(x) > 6 && ourSideDealtTopHonours(x, false) &&
            lowestOfChosen(decided)) {
            g.playRuleFlagB = 0;
            noteChosenSuit(chosen());
            g.playRuleFlagE = 1;
            return StageEnd::ToStageFive;
        }
    }
    // R21. Q-x or better of trumps untouched opposite partner's J-x-x or better: the top trump.
    if (!flagE() && g.trumpSafetyFlag && own(t, 1) >= kQueen && own(t, 2) <= kJack &&
        played(t, 1) == kNoCard && partners(c(), 3) >= kJack && nextCardIsSafe() &&
        g.trumpFitLength == 8) {
        commitTop(t, decided);
        return StageEnd::ToStageFive;
    }
    // R22. Partner's singleton honour in our long suit: low towards it.
    if (!flagE() && level() <= '5' && pickSuitPartnerSingletonHonour() && lowestOfChosen(decided)) {
        g.playRuleFlagB = 0;
        noteChosenSuit(chosen());
        return StageEnd::ToStageFive;
    }
    // R23. The left-hand opponent bid: low from the ace doubleton towards partner's jack.
    if (level() <= '5' && !st.trumpsLocated && !flagE() && st.moreTrumps &&
        lastOpponentBidByLho() && countHighTrumpsWithPartner() == 5 && isRankAccountedFor(kTen) &&
        partners(t, 3) != kNoCard && partners(t, partnerTrumpCount()) >= kEight &&
        findKingSecondSevenCardFit() && findAceDoubletonFacingJack() && lowestOfChosen(decided)) {
        return StageEnd::OnToStageFour;
    }
    // R24. Each hand void in a side suit the other holds: cash the ace-king suit without the
    //      queen from the seat, or low in the suit to establish from partner's side.
    if (level() <= '5' && st.tricks < 4 && !flagE() && countHighTrumpsWithPartner() == 5 &&
        dealt(c(), 4) != kNoCard && dealt(c(), 5) == kNoCard && g.trumpFitLength == 8 &&
        !st.trumpsLocated && ourSideHasMasterSequence() && st.moreTrumps &&
        pickSideSuitSeatIsVoidIn() && partners(chosen(), 1) != kNoCard &&
        pickSuitPartnerIsVoidIn() && !holdsMasterInSuit(chosen())) {
        const Suit x = findSuitWithMasterForPlay(t);
        const bool aceKingToCash =
            x > 0 && ourSideDealtTopHonours(x, true) && !ourSideDealtTopHonours(x, false);
        const bool aceKingToEstablish = !aceKingToCash && findSuitToCashOrEstablish(false) &&
                                        ourSideDealtTopHonours(chosen(), true) &&
                                        !ourSideDealtTopHonours(chosen(), false);
        if (aceKingToCash || aceKingToEstablish) {
            if (aceKingToCash) {
                commitTop(x, decided);
                g.planSeat = g.curSeat;
            } else if (lowestOfChosen(decided)) {
                g.planSeat = st.partner;
            }
            g.playRuleFlagB = 0;
            g.planSuit = chosen();
            return StageEnd::ToStageFive;
        }
    }
    // R25. Ten or more trumps with the ace and king, none played: only the top-trump rule.
    if (g.trumpFitLength >= 10 && st.tricks < 4 && !flagE() && own(c(), 1) != kNoCard &&
        masterRun && ourSideHasMasterSequence() && played(t, 1) == kNoCard &&
        ourSideDealtTopHonours(t, true)) {
        if (own(t, 1) >= kKing && (nextCardIsSafe() || cardAfterCountIsLast()) &&
            resumeFromLeader(true)) {
            decided = 1;
        } else if (partners(t, 1) >= kKing && chooserInCurrent(decided)) {
            decided = 1;
        }
        return StageEnd::OnToStageFour;
    }
    // R26. The seat's bare top honour opposite partner's K-J-x or better, the queen not played:
    //      the top card.
    if (masterRun && !flagE() && own(c(), 1) >= kKing && dealt(c(), 3) == kNoCard &&
        partners(c(), 1) >= kKing && partners(c(), 2) == kJack && partners(c(), 3) != kNoCard &&
        !highCardPlayedInSuit(kQueen) && card_action::resumeTop(decided))
        return StageEnd::OnToStageFour;
    // R27. A grand slam with the tops split: low in the suit partner is void in.
    if (!flagE() && st.tricks < 4 && own(c(), 1) != kNoCard && level() == '7' && masterRun &&
        ourSideHasMasterSequence() && splitTops(c()) && pickSuitPartnerIsVoidIn() &&
        !holdsMasterInSuit(chosen()) && lowestOfChosen(decided)) {
        return StageEnd::OnToStageFour;
    }
    // R28. A grand slam, dummy at trick two with five high trumps: low in the long suit, planned
    //      for the seat.
    if (!st.declarer && level() == '7' && st.tricks == 1 && !flagE() && masterRun &&
        played(t, 1) == kNoCard && countHighTrumpsWithPartner() == 5 && isRankAccountedFor(kNine) &&
        isRankAccountedFor(kEight) && dealt(c(), 4) >= kEight && partners(c(), 5) != kNoCard &&
        longest > 0 && longest != t && dealt(longest, 5) != kNoCard && dealt(longest, 3) <= kTen &&
        pickSuitPartnerIsVoidIn()) {
        g.chosenSuit = longest;
        if (lowestOfChosen(decided)) {
            g.playRuleFlagB = 0;
            g.planSuit = chosen();
            g.planSeat = g.curSeat;
            g.planFlag = 1;
            noteChosenSuit(chosen());
            return StageEnd::ToStageFive;
        }
    }
    // R29. Declarer after ruffing, the memo suit led again: low in the long suit missing its ace.
    const Suit memo = g.chosenSuitMemo;
    if (advanced() && level() <= '5' && st.declarer && !flagE() && ourSideHasMasterSequence() &&
        !st.trumpsLocated && st.tricks < 4 && st.moreTrumps && g.lastTrickWinner.suit == t &&
        g.trumpFitLength == 8 && g.trumpSafetyFlag && countHighTrumpsWithPartner() == 4 &&
        t != g.trickHistory[2][1].suit && memo > 0 && memo == g.ledCardSuit && memo != t &&
        findSuitWithMasterForPlay(t) > 0 && longest == memo && findLongSuitMissingAce() &&
        lowestOfChosen(decided)) {
        return StageEnd::OnToStageFour;
    }
    // R30. Declarer early, partner's queen third in the long suit the seat is void in, nothing
    //      to cash: the top card from the leader's seat.
    if (st.declarer && !flagE() && st.tricks <= 2 && masterRun && own(c(), 1) >= kJack &&
        partners(c(), 3) >= kJack && g.trumpFitLength == 8 && played(t, 1) == kNoCard &&
        pickSuitPartnerIsVoidIn() && longest > 0 && longest != t && own(longest, 1) == kNoCard &&
        partners(longest, 3) == kQueen && !findSuitWithTopCardsToCash(kNoSuit) &&
        card_action::resumeTop(decided))
        return StageEnd::OnToStageFour;
    // R31. The tops split with our top cards: low from the seat's singleton honour towards
    //      partner's length.
    if (!flagE() && own(c(), 1) != kNoCard && ourSideHoldsTopCards(false) && masterRun &&
        ourSideHasMasterSequence() && splitTops(c()) && findSuitWithMasterForPlay(t) > 0 &&
        pickSideSingleton() && own(chosen(), 1) >= kJack && played(chosen(), 1) == kNoCard &&
        partners(chosen(), 3) >= kJack && partners(chosen(), 4) != kNoCard &&
        lacksMasterOutsideSuit(chosen(), false) && lowestOfChosen(decided)) {
        return StageEnd::OnToStageFour;
    }
    // R32. The tops split and nothing to cash: the top card of a short suit without its master.
    const bool partnerTrumpsLow =
        partners(t, 1) == kNoCard || partners(t, heldCountOfCurrentSuit()) <= kTen;
    if (!flagE() && own(c(), 1) != kNoCard && masterRun && ourSideHasMasterSequence() &&
        g.trumpSafetyFlag && partnerTrumpsLow && splitTops(c()) &&
        findSuitWithMasterForPlay(t) > 0 && !findSuitWithTopCardsToCash(kNoSuit)) {
        const bool singleton = pickSideSingleton() && chosen() != t && !holdsMasterInSuit(chosen());
        const Suit play = singleton ? kNoSuit : choosePlaySuit(false);
        if (singleton || (inSuitRange(play) && !holdsMasterInSuit(play))) {
            if (!singleton) g.chosenSuit = play;
            g.chosenCardIndex = 1;
            decided = 1;
            return StageEnd::ToStageFive;
        }
    }
    g.chosenSuit = t;
    // R33. The tops split: the chooser's trump.
    if (!flagE() && own(c(), 1) != kNoCard && masterRun && ourSideHasMasterSequence() &&
        splitTops(c()) && findSuitWithMasterForPlay(t) > 0 && chooserInCurrent(decided)) {
        return StageEnd::OnToStageFour;
    }
    // R34. One trump out below our top: low from the losing singleton opposite partner's void.
    if (masterRun && own(c(), 1) != kNoCard && topTrumpBeatsOpponents(false) &&
        ourSideHoldsTopCards(false) && trumpsSeen() == 12 && findLosingSingletonPartnerVoid() &&
        lowestOfChosen(decided)) {
        return StageEnd::OnToStageFour;
    }
    // R35. The left-hand opponent bid: low towards partner's long suit with a gap below its top.
    std::int32_t partnerSuit = kNoSuit;
    if (lastOpponentBidByLho() && findSuitWithMasterForPlay(c()) == kNoSuit &&
        own(c(), 1) < partners(c(), 1) && masterRun && ourSideHasMasterSequence() &&
        trumpsSeen() >= 11 && partnerLongSuitsPattern(partnerSuit)) {
        g.chosenSuit = partnerSuit;
        const Suit s = partnerSuit;
        if (partners(s, 4) != kNoCard && partners(s, 1) == partners(s, 2) + 2 &&
            own(s, 1) <= kTen && own(s, 2) != kNoCard &&
            !isRankAccountedForInChosen(partners(s, 1) - 1) && ourSideHoldsTopCards(true) &&
            sidePlannedChosenSuit() && lowestOfChosen(decided)) {
            noteChosenSuit(chosen());
            return StageEnd::ToStageFive;
        }
    }
    // R36. A small slam with the right-hand opponent out of trumps: low in a suit to establish,
    //      partner's side suit planned.
    const bool memoPlanWaits = own(c(), 1) >= kTen && c() == g.planMemoB.suit &&
                               g.curSeat == g.planMemoB.seat && g.planMemoB.flag == 0;
    if (level() == '6' && own(c(), 1) != kNoCard && own(c(), 1) < partners(c(), 1) && masterRun &&
        ourSideHasMasterSequence() && rhoVoidInTrumps() && trumpsSeen() >= 11 && !memoPlanWaits &&
        pickShortSuitWithTwoHonours(6) && played(chosen(), 1) == kNoCard &&
        partners(chosen(), 1) == kNoCard && pickSideSuitSeatIsVoidIn() &&
        partners(chosen(), 1) != kNoCard && partners(t, 1) != kNoCard &&
        findSuitToCashOrEstablish(false) && lowestOfChosen(decided)) {
        if (pickSideSuitSeatIsVoidIn()) g.planSuit = chosen();
        g.planSeat = st.partner;
        if (findSuitToCashOrEstablish(false)) g.playRuleFlagB = 0;
        return StageEnd::ToStageFive;
    }
    return StageEnd::OnToStageFour;
}

// The trump-plan block: stages 1 to 5 in order, the first decision ending it. Stage 3 may
// hand over to stage 5 directly.
void trumpPlanBlock(const PlanState& st, Flag& decided) {
    stageOne(st, decided);
    if (decided) return;
    stageTwo(st, decided);
    if (decided) return;
    if (stageThree(st, decided) != StageEnd::ToStageFive && !decided) stageFour(st, decided);
    if (!decided) stageFive(st, decided);
}

}  // namespace

Rank partnersLowestTrump(Suit trumps) {
    return partners(trumps, partnerTrumpCount());
}

}  // namespace planned_suit

void playDeclarerSuitFromPlan(Flag& decided) {
    using namespace planned_suit;
    AGlobal& g = sharedGlobal();
    // Entry: the values fixed for the call; the current and chosen suits start at trumps.
    PlanState st;
    st.trumps = g.trumpSuit;
    if (!inSuitRange(st.trumps)) return;
    st.trumpsLocated = trumpsAccountedFor();
    g.curSuit = st.trumps;
    st.moreTrumps = trumpsOutstandingMore();
    st.lastWinner = g.lastTrickWinner.suit;
    st.partner = partnerOf(g.curSeat);
    st.declarer = isCurrentSeatDeclarer();
    g.curSuit = st.lastWinner;
    st.tricks = completedTrickCount();
    g.curSuit = st.trumps;
    st.partnerRuffed = firstSuitPartnerRuffed();
    st.bothOpponentsOut = firstSuitBothOpponentsShowedOut();
    st.sideLastSuit = currentSideLastSuit();
    g.curSuit = st.trumps;
    g.chosenSuit = st.trumps;
    st.ourBid = ourLastBidCopy();
    // The trump plan runs while the side has planned its trumps and declarer cannot simply ruff.
    if (!decided && !notSideSuitStatC() && !declarerCanRuffSafely()) trumpPlanBlock(st, decided);
    closingStage(st, decided);
    lateStage(st, decided);
    if (!lateStageSecond(st, decided) || decided) return;
    finalStage(st, decided);
}
