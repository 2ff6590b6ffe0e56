#include "engine/play/card_choice/second_tier_ending_rules.h"

#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/chosen_card.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/card_choice/suit_marks.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/start_of_play_notes.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_choice.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

constexpr Rank kFive = 4;

// Rules 44 and 45, the declaring side's slam plans at the Advanced level: the low card of a
// suit to develop. True when one moved the cursor (the sequence ends).
bool slamLowCardPlans(std::int32_t switchSuit, std::int32_t stage) {
    AGlobal& g = sharedGlobal();
    if (g.levelAdvanced == 0 || (g.callLevel != '6' && g.callLevel != '7')) return false;
    const int tricksDone = completedTrickCount();
    const Suit current = g.curSuit;
    // 44. A notrump slam at the first trick: dummy's long planned suit, short and low in the
    // seat's hand, when the switch suit is at least as long between the hands and partner
    // holds two or fewer of it.
    const Suit chosen = g.chosenSuit;
    if (tricksDone == 0 && !g.trumpContract && inSuitRange(switchSuit) && switchSuit != current &&
        inSuitRange(chosen) && chosen != switchSuit && chosen != current &&
        sidePlannedChosenSuit() && chosen == g.countedLongestSuit &&
        seatLengthIn(chosen) > 0 && seatRankIn(chosen, seatLengthIn(chosen)) <= kNine &&
        lengthWithDummyOf(chosen) <= 7 && lengthWithDummyOf(switchSuit) >= lengthWithDummyOf(chosen) &&
        partnerLengthIn(chosen) <= 2) {
        g.curSuit = chosen;
        g.curCardIndex = handHeldCount(chosen);
        return true;
    }
    g.curSuit = current;
    // 45. A slam in a suit, early, no switch suit: from a planned short suit headed by the
    // top honours, lead low from the ace-jack fourth elsewhere toward partner.
    if (stage >= 4 && g.trumpContract && tricksDone <= 4 && switchSuit == 0 &&
        seatHoldsCursorCard() && seatRank(g.curCardIndex) <= kNine) {
        const bool voidWithPartnerLength =
            pickSideSuitSeatIsVoidIn() && partnerLengthIn(g.chosenSuit) >= 2;
        g.curSuit = current;
        if (voidWithPartnerLength && ourSideHoldsTopCards(true) && !partnerHonoursAllWinChosen() &&
            sidePlannedCurrentSuit() && lengthWithDummyOf(current) <= 7 &&
            ourSideDealtTopHonours(current, false) && findSuitAceJackFourth()) {
            g.curSuit = g.chosenSuit;
            g.curCardIndex = handHeldCount(g.curSuit);
            return true;
        }
        g.curSuit = current;
    }
    return false;
}

}  // namespace

void markCurrentSuit(SuitMarks& marks, Flag& suitMarked, bool setMarked) {
    AGlobal& g = sharedGlobal();
    g.cardChoiceMemo = g.curSuit;
    markMemoSuit(marks);
    if (setMarked) suitMarked = 1;
}

// The rules that end the sequence at their first firing (the final step follows).
// keySuit and stage are the caller's; the cursor index saved before them is put back when none
// fires.
void secondTierEndingRules(bool defending, bool settled, Suit suitLed, std::int32_t keySuit,
                           std::int32_t switchSuit, std::int32_t stage, SuitMarks& marks,
                           Flag& suitMarked) {
    AGlobal& g = sharedGlobal();
    const std::int32_t savedIndex = g.curCardIndex;
    const bool voidInLed = g.trickPosition > 1 && seatLengthIn(suitLed) == 0;
    const Seat partner = partnerOf(g.curSeat);
    const bool partnerWinning = g.trickWinningCard.seat == partner;
    const Suit longSuit = longestSuit();
    if (suitMarked == 0) {
        // 31. Declaring: Q-J-x beside partner's winner: lead toward the long placed suit instead.
        if (stage < 4 && !defending && g.trickPosition > 2 && voidInLed && partnerWinning &&
            followSuitPlan() && seatLength() == 3 && seatRank(1) == kQueen &&
            seatRank(2) == kJack && playedAt(1) <= kTen &&
            !ourSideDealtTopHonours(g.curSuit, true) && findSuitLongPlacedLowTop()) {
            g.cardChoiceMemoB = g.curSuit;
            g.curSuit = g.chosenSuit;
            chooseLowestCardOfSuit();
            return;
        }
        // 32. Declaring: keep partner's low key suit and run the long suit with its top cards.
        if (stage < 4 && !defending && g.trickPosition >= 3 && voidInLed && !partnerWinning &&
            keySuit > 0 && g.curSuit == keySuit && partnerLengthIn(keySuit) >= 3 &&
            partnerRankIn(keySuit, 1) <= 8 && playedRank(keySuit, 1) == kNoCard &&
            longestSuitLength() >= 6 && !isTrumpSuit(longSuit) && holdsMasterInSuit(longSuit) &&
            playedRank(longSuit, 1) == kNoCard && ourSideDealtTopHonours(longSuit, true)) {
            g.cardChoiceMemoB = g.curSuit;
            g.curSuit = longSuit;
            chooseLowestCardOfSuit();
            return;
        }
        // 33. Notrump, declaring, a fresh long combined suit: keep it and run the long suit
        // partner holds, four of it gone, while the side's ace-king are not both there.
        if (!g.trumpContract && stage < 4 && !defending && g.trickPosition > 1 && voidInLed &&
            !partnerWinning && playedRank(g.curSuit, 1) == kNoCard && nextCardIsSafe() &&
            longestSuitLength() > 4 && lengthWithDummy() > 7 &&
            sideLengthInSuit(longSuit) + 2 < lengthWithDummy() && partnerLengthIn(longSuit) > 0 &&
            holdsMasterInSuit(longSuit) && playedCountOf(longSuit) == 4 &&
            !ourSideDealtTopHonours(longSuit, true) &&
            seatRankIn(longSuit, seatLengthIn(longSuit)) <= kNine) {
            g.cardChoiceMemoB = g.curSuit;
            g.curSuit = longSuit;
            chooseLowestCardOfSuit();
            return;
        }
        // 34. Notrump defence: the ace with the jack third of a fresh suit is kept; the long
        // suit, dummy's shortest with four gone and not the seat's master, gives its low card
        // and becomes the suit to set up.
        const Suit shortH = shortestSuitNotTrump();
        if (!g.trumpContract && stage < 3 && defending && g.trickPosition > 1 && voidInLed &&
            holdsMasterCard() && seatRank(1) == kAce && seatRank(3) >= kJack &&
            dummyHeldCount(true) <= 3 && playedRank(g.curSuit, 1) == kNoCard &&
            inSuitRange(shortH) && playedCountOf(shortH) == 4 && shortH == longSuit &&
            !holdsMasterInSuit(shortH) &&
            seatRankIn(shortH, heldCountOfCurrentSuit()) != kNoCard &&
            seatRankIn(shortH, heldCountOfCurrentSuit()) <= kFive &&
            g.countedLongestSuit > 0 && dummyMasterSuitOtherThan(g.countedLongestSuit) != 0) {
            g.curSuit = longSuit;
            g.curCardIndex = heldCountOfCurrentSuit();
            g.defenceTarget = g.curSuit;
            return;
        }
        // 35. Defending in notrump with a master and a long suit dummy is higher in.
        if (keySuit > 0 && !g.trumpContract && stage < 3 && defending && g.trickPosition > 1 &&
            voidInLed && holdsMasterCard() &&
            heldCountOfCurrentSuit() + playedCountOf(g.curSuit) > 11 &&
            wouldSetContractWith(heldCountOfCurrentSuit() + 1) && findSuitDummyHigher(keySuit)) {
            g.defenceTarget = g.curSuit;
            g.defencePlanSuit = g.curSuit;
            g.defencePlanSeat = g.curSeat;
            g.defencePlanFlag = 0;
            g.curSuit = g.chosenSuit;
            chooseLowestCardOfSuit();
            return;
        }
        // 36. Declaring: the suit nearly run, partner short or low elsewhere.
        if (settled && stage < 3 && !defending && g.trickPosition > 1 && partnerLength() > 0 &&
            sideLengthInCurrentSuit() + playedCountOf(g.curSuit) >= 12 && holdsMasterCard() &&
            !wouldMakeContractWith(1) && findSuitPartnerShortOrLow() &&
            chooseLowestCardOfChosenSuit()) {
            g.curSuit = g.chosenSuit;
            g.curCardIndex = g.chosenCardIndex;
            return;
        }
    }
    // 37. Trumps the memo suit, fourth to play under partner's winner: a low card of the long
    // suit, or the card as it stands; the sequence ends either way. From stage 4 on, rules 38
    // to 42 are skipped.
    if (stage >= 2 && g.trumpContract && g.cardChoiceMemo == g.trumpSuit &&
        g.trickPosition == 4 && partnerWinning) {
        if (longSuit > 0 && longSuit != g.cardChoiceMemo && seatLengthIn(longSuit) > 0 &&
            seatRankIn(longSuit, seatLengthIn(longSuit)) <= kEight) {
            g.curSuit = longSuit;
            g.curCardIndex = heldCountOfCurrentSuit();
        }
        return;
    }
    // 38. Trumps drawn, the master over partner's low doubleton, both hands with two trumps: a
    // low card of the key suit partner holds three low cards of, a side suit to ruff in sight.
    if (suitLed != kNoSuit && stage < 4 && g.curSuit != suitLed && g.trumpContract &&
        trumpsAccountedFor() && partnerLength() == 2 && partnerRank(1) <= kNine &&
        seatLength() >= 3 && holdsMasterCard() && !ourSideHonoursAllWin() && suitMarked == 0 &&
        keySuit > 0 && partnerLengthIn(keySuit) >= 3 && partnerRankIn(keySuit, 1) <= kNine &&
        pickSideSuitSeatIsVoidIn() && partnerLengthIn(g.chosenSuit) == 0 &&
        partnerLengthIn(g.trumpSuit) >= 2 && seatLengthIn(g.trumpSuit) >= 2) {
        g.curSuit = keySuit;
        g.curCardIndex = heldCountOfCurrentSuit();
        return;
    }
    // 39. Defending: a bare master the opponents still follow to is kept as the memo suit.
    if (defending && suitLed != kNoSuit && g.curSuit != suitLed && !isTrumpSuit(g.curSuit) &&
        holdsMasterInSuit(g.curSuit) && seatLength() == 1 && !opponentShowedOutOfCurrentSuit() &&
        playedCountOf(g.curSuit) + 1 <= 12 && stage < 4) {
        suitMarked = 1;
        clearSuitMarksExceptMemoB(marks);
        markCurrentSuit(marks, suitMarked, true);
        return;
    }
    // 40. Declaring with a suit noted: the master kept where partner is shorter; the top card
    // of a side singleton partner holds, whose master is out.
    if (!defending && g.playMemoSuitC > 0 && suitLed != kNoSuit && stage < 4 &&
        g.curSuit != suitLed && !isTrumpSuit(g.curSuit) && partnerLength() > 0 &&
        holdsMasterInSuit(g.curSuit) && partnerLacksCardAtCount() && pickSideSingleton() &&
        partnerLengthIn(g.chosenSuit) > 0 && !holdsMasterInSuit(g.chosenSuit) &&
        !ourSideHoldsTopCards(true)) {
        g.curSuit = g.chosenSuit;
        g.curCardIndex = 1;
        return;
    }
    // 41. Declaring, in the key suit: the low card of a suit to lead toward partner's equal
    // honour.
    if (!defending && suitLed != kNoSuit && stage < 4 && inSuitRange(keySuit) &&
        g.curSuit == keySuit && keySuit != suitLed && !isTrumpSuit(keySuit) &&
        findSuitToLeadTowardsPartner() && chooseLowestCardOfChosenSuit()) {
        g.curCardIndex = g.chosenCardIndex;
        return;
    }
    // 42a. Defending: Q-x-x of a fresh side suit is kept.
    if (defending && suitLed != kNoSuit && stage < 4 && g.curSuit != suitLed &&
        !isTrumpSuit(g.curSuit) && seatLength() == 3 && seatRank(1) == kQueen &&
        playedRank(g.curSuit, 1) == kNoCard) {
        suitMarked = 1;
        clearSuitMarksExceptMemoB(marks);
        markCurrentSuit(marks, suitMarked, true);
        return;
    }
    // 42b. Notrump, declaring: four or more opposite partner's king second is kept; a low card
    // of a short low suit instead, while the planned suit has the seat's queen third opposite
    // partner's singleton.
    if (!defending && !g.trumpContract && suitLed != kNoSuit && stage < 4 &&
        g.curSuit != suitLed && seatLength() >= 4 && partnerLength() >= 3 &&
        partnerRank(2) == kKing && playedCountOf(g.curSuit) < 3 && pickSideSuitSeatIsVoidIn()) {
        const Suit planned = handPlayEvaluation(true);
        if (inSuitRange(planned) && seatRankIn(planned, 3) == kQueen &&
            partnerLengthIn(planned) == 1 && pickSuitShortLow()) {
            g.curSuit = g.chosenSuit;
            g.curCardIndex = heldCountOfCurrentSuit();
            return;
        }
    }
    // 42c. Declaring, trumps settled: four winners partner is void in are kept; the low card of
    // a side suit whose third card is not the queen.
    if (!defending && settled && suitLed != kNoSuit && stage < 4 && g.curSuit != suitLed &&
        seatLength() >= 4 && partnerLength() == 0 && holdsMasterCard() && ourSideHonoursAllWin() &&
        compareCardWithDummy() && findSuitWithMasterForPlay(g.curSuit) != 0) {
        const Suit low = firstSideSuitThirdNotQueen();
        if (inSuitRange(low)) {
            g.curSuit = low;
            g.curCardIndex = handHeldCount(low);
            return;
        }
    }
    // 43a. Dummy with five or more and the master, trumps drawn: the low card of a side suit
    // whose third card is not the queen, planning the other of the seat's two long suits.
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!defending && longSuit > 0 && !isTrumpSuit(longSuit) && g.trumpContract &&
        trumpsAccountedFor() && stage < 4 && suitLed != kNoSuit && g.curSuit != suitLed &&
        g.curSeat == dummySeat() && seatLength() >= 5 && partnerLength() >= 2 &&
        partnerLengthIn(g.trumpSuit) > 0 && holdsMasterCard() &&
        findSuitWithMasterForPlay(g.curSuit) == 0 && longSuitsPattern(a, b)) {
        const Suit low = firstSideSuitThirdNotQueen();
        if (inSuitRange(low)) {
            g.curSuit = low;
            g.curCardIndex = handHeldCount(low);
            g.planSuit = g.curSuit == a ? b : a;
            g.planSeat = g.curSeat;
            g.planFlag = 1;
            return;
        }
    }
    // 43b. Notrump defence, late in the hand: a minor the seat is longer in than dummy, above
    // dummy's cards and unasked by partner, is kept while dummy is short in a major the seat
    // was dealt length in.
    if (defending && !g.trumpContract && (g.curSuit == kClubs || g.curSuit == kDiamonds) &&
        heldCountOfCurrentSuit() > dummyHeldCountOfSuit(g.curSuit) && seatRank(1) < kAce &&
        (playedRank(g.curSuit, 1) < kQueen ||
         !isEquivalentCard(playedRank(g.curSuit, g.curCardIndex), seatRank(1))) &&
        !partnerSignalEncouragesSuit() && dummyRankIn(g.curSuit, 1) < seatRank(seatLength()) &&
        completedTrickCount() > 5 &&
        (dummyHeldCountOfSuit(kSpades) + 1 < g.workSuitLengths[kSpades] ||
         dummyHeldCountOfSuit(kHearts) + 1 < g.workSuitLengths[kHearts])) {
        suitMarked = 1;
        clearSuitMarksExceptMemoB(marks);
        markCurrentSuit(marks, suitMarked, true);
        return;
    }
    if (!defending && slamLowCardPlans(switchSuit, stage)) return;
    // 46. Defending: partner void and dummy void, a suit all placed without the seat's master.
    if (defending && settled && g.trickPosition > 1 && dummyRankIn(g.curSuit, 1) == kNoCard &&
        heldCountOfCurrentSuit() + playedCountOf(g.curSuit) < 13 &&
        partnerShowedOutOfCurrentSuit() && findSuitWithoutMasterAllPlaced()) {
        g.curSuit = g.chosenSuit;
        g.curCardIndex = handHeldCount(g.curSuit);
        return;
    }
    // 47. Defending in notrump: the suit whose honour dummy holds, with the seat's length over
    // it.
    const Suit counted = g.countedLongestSuit;
    if (defending && !g.trumpContract && g.trickPosition > 1 && g.curSuit > 0 &&
        g.curSuit != g.defenceTarget && counted > 0 &&
        dummyMasterSuitOtherThan(counted) == kNoSuit && dummyHoldsMaster() &&
        playedCountOf(g.curSuit) < 3 && workHandLength(g.curSuit) >= 3 &&
        workHandRank(g.curSuit, 2) > dummyRankIn(g.curSuit, 2)) {
        suitMarked = 1;
        clearSuitMarksExceptMemoB(marks);
        markCurrentSuit(marks, suitMarked, true);
        g.defenceTarget = g.curSuit;
        return;
    }
    // 48. Defending in notrump, leading: dummy's touching honours over the seat's holding.
    if (defending && !g.trumpContract && g.trickPosition == 1 && g.curSuit > 0 &&
        g.curSuit != g.defenceTarget && dummyHoldsMaster() &&
        dummyRankIn(g.curSuit, 2) != kNoCard &&
        isEquivalentUp(dummyRankIn(g.curSuit, 1), dummyRankIn(g.curSuit, 2)) && seatLength() > 0 &&
        workHandRank(g.curSuit, 1) < dummyRankIn(g.curSuit, 2)) {
        suitMarked = 1;
        clearSuitMarksExceptMemoB(marks);
        markCurrentSuit(marks, suitMarked, true);
        g.defenceTarget = g.curSuit;
        return;
    }
    // 48. Otherwise the cursor index saved before rule 31.
    g.curCardIndex = savedIndex;
}
