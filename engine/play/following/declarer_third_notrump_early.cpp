#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/declarer_rules/declarer_plan_finders.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/following/declarer_third_groups.h"
#include "engine/play/following/hand_over.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using namespace third_hand_steps;

// The terms of the group, read at its start (curSuit the suit led).
struct Early {
    Suit led = kNoSuit;
    Suit t = kNoSuit;
    bool trumps = false;
    bool trumpsLed = false;
    bool trumpsOut = false;
    bool safeSide = false;  // notrump, or a side suit with every trump placed
    bool dummyWinning = false;
    bool canBeat = false;
    Rank w = kNoCard;
};

// The seat's exactly three cards of a side suit headed by the king over a low second card,
// opposite dummy's three or more headed by the ten or lower.
bool sideSuitKingThirdOppositeThree() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isTrumpSuit(suit)) continue;
        if (seatLengthIn(suit) == 3 && seatRankIn(suit, 1) == kKing && seatRankIn(suit, 2) <= kTen &&
            partnerLengthIn(suit) >= 3 && partnerRankIn(suit, 1) <= kTen) {
            return true;
        }
    }
    return false;
}

// A suit other than curSuit with no card played, the seat dealt queen-jack third, dummy's
// three or more headed by the ten or lower.
bool findUnplayedQueenJackSuit() {
    const Suit current = sharedGlobal().curSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == current || playedCountOf(suit) != 0) continue;
        if (workHandLength(suit) == 3 && workHandRank(suit, 1) == kQueen &&
            workHandRank(suit, 2) == kJack && partnerLengthIn(suit) >= 3 &&
            partnerRankIn(suit, 1) <= kTen) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool declarerThirdNotrumpEarlyRules(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    Early e;
    e.led = s.led;
    e.t = s.trumps;
    e.trumps = g.trumpContract != 0;
    e.trumpsLed = e.trumps && e.led == e.t;
    e.trumpsOut = e.trumps && !s.trumpsAccounted;
    e.safeSide = !e.trumps || (s.trumpsAccounted && !e.trumpsLed);
    e.dummyWinning = g.trickWinningCard.seat == s.partner;
    e.canBeat = g.ewCardChosenFlag != 0;
    e.w = g.trickWinningCard.rank;
    auto reset = [&] { g.curSuit = e.led; };
    reset();
    const bool master = holdsMasterCard();
    reset();
    const int played = playedCountOf(e.led);

    // 1. Three notrump at trick two, five high cards between the hands: the second card.
    if (!e.trumps && g.callLevel == '3' && s.tricks == 1 && e.led != g.lastTrickWinner.suit &&
        !ourSideDealtTopHonours(e.led, false) && workHandLength(e.led) == 4 &&
        workHandRank(e.led, 2) >= kTen && partnerRank(1) >= kKing &&
        g.currentTrick[1].rank <= kNine && countPartnershipNinesOrBetter(e.led) == 5 &&
        s.ourLength >= 9 && findUnplayedQueenJackSuit()) {
        reset();
        return second(ctx);
    }
    reset();
    // 2. Notrump at trick two with a short side suit: the second card of dummy's long suit.
    if (!e.trumps && g.callLevel < '6' && s.tricks == 1 && firstShortCombinedSuit(true)) {
        const Suit x = g.chosenSuit;
        reset();
        if (inSuitRange(x) && seatRankIn(x, 1) >= kKing && partnerRankIn(x, 1) <= kJack &&
            g.countedLongestSuit == e.led && partnerLength() >= 4 && partnerRank(1) >= kQueen &&
            partnerRank(2) >= kNine && seatRank(2) >= kNine && !isRankAccountedFor(kAce) &&
            !isRankAccountedFor(kJack)) {
            reset();
            return second(ctx);
        }
    }
    reset();
    // 3. After the seat's queen won the suit it noted: the second card.
    if (!e.dummyWinning && (!e.trumpsOut || e.trumpsLed) && g.planMemoB.suit == e.led &&
        g.planMemoB.seat == g.curSeat && !g.planMemoB.flag && played == 6 &&
        highestPlayed(e.led) == kQueen && g.suitCardsOut[e.led][1].seat == g.curSeat &&
        workHandRank(e.led, 1) == kAce && seatRank(2) >= kTen && seatRank(2) > e.w &&
        !opponentsWouldSetWith(1, false) &&
        sideLengthInCurrentSuit() + playedCountInSuit(false) == 11) {
        reset();
        if (!findSuitToCashOrEstablish(false)) {
            reset();
            return second(ctx);
        }
    }
    reset();
    // 4. Notrump, the queen led and covered by the king: the general choice, noting the suit.
    if (!e.trumps && !e.dummyWinning && played < 3 && seatRank(2) <= kTen &&
        !opponentsWouldSetWith(1, false) && partnerRank(1) <= kTen && s.ourLength >= 7 &&
        g.currentTrick[1].rank == kQueen && g.currentTrick[2].rank == kKing &&
        seatRank(1) == kAce && partnerRank(3) >= kSeven && seatRank(2) >= kSeven) {
        reset();
        handOverInSuitLed(ctx);
        g.chosenSuitMemo = e.led;
        g.suitChoiceFlags[1] = 1;
        return true;
    }
    reset();
    // 5. Notrump, the master with small cards: win or low.
    if (!e.trumps && !e.dummyWinning && played < 3 && master && seatRank(2) <= kTen &&
        !opponentsWouldSetWith(1, false) && partnerRank(1) <= kTen && s.ourLength >= 7) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 6. Late in the suit, overtake dummy's card two below the top: win or low.
    if (e.canBeat && planTrickMargin() >= 1 && !e.trumpsOut && seatLength() >= 2 &&
        !e.dummyWinning && played >= 6 && played < 8 && master && !ourSideHonoursAllWin() &&
        partnerRank(1) == seatRank(1) - 2 && isEquivalentUp(partnerRank(1), seatRank(2)) &&
        s.ourLength >= 7 &&
        !(seatRank(1) == e.w + 1 && seatLength() >= 3 && isEquivalentUp(partnerRank(1), seatRank(3)))) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 7. Dummy's noted suit, one loser from defeat: the second card under dummy's winner.
    if (master && planTrickMargin() >= 1 && e.safeSide && seatRank(2) >= kNine &&
        seatRank(2) > e.w && playedRank(e.led, 2) >= kTen && e.dummyWinning && !followSuitPlan() &&
        !ourSideHonoursAllWin() && g.planMemoB.suit == e.led && g.planMemoB.seat == s.partner &&
        !g.planMemoB.flag && opponentsWouldSetWith(1, false)) {
        reset();
        return second(ctx);
    }
    reset();
    // 8. Ace-king-queen of trumps beside dummy's long suit: win or low.
    const Suit c = g.countedLongestSuit;
    if (g.callLevel < '6' && planTrickMargin() == 0 && e.trumpsOut && master && e.trumpsLed &&
        e.dummyWinning && g.currentTrick[2].rank <= kSeven - 2 && seatRank(3) == kQueen &&
        seatRank(4) <= kNine && partnerLength() >= 3 && partnershipTrumpCount() == 8 &&
        playedCountOf(e.t) < 3 && !followSuitPlan() && !opponentsWouldSetWith(1, false) &&
        !lastOpponentBidByRho() && inSuitRange(c) && c != e.t && partnerRankIn(c, 4) >= kTen &&
        partnerLengthIn(c) >= 5 && seatLengthIn(c) >= 3 && sideSuitKingThirdOppositeThree()) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 9. A low notrump contract, ace-jack-ten: the jack.
    if (e.canBeat && !e.trumps && planTrickMargin() >= 1 && s.tricks < 5 && seatRank(1) == kAce &&
        seatRank(2) == kJack && seatRank(3) == kTen && e.w <= kTen &&
        (g.callLevel == '1' || g.callLevel == '2') && partnerLength() >= 2 &&
        partnerRank(1) <= kNine && played < 4 && !lastOpponentBidByLho()) {
        reset();
        return second(ctx);
    }
    reset();
    // 10. Small slam at trick two, king-jack of trumps with eight: win or low.
    if (e.trumps && g.callLevel == '6' && s.tricks == 1 && planTrickMargin() >= 2 && e.trumpsLed &&
        pickSuitPartnerIsVoidIn() && g.chosenSuit == openingLeadSuit() && inSuitRange(c) &&
        c != e.t && seatRank(2) == kKing && seatRank(3) == kJack && !g.trumpSafetyFlag &&
        partnershipTrumpCount() == 8 && ourSideDealtTopHonours(c, false) &&
        workHandLength(c) <= 2 && workHandRank(c, 1) >= kKing && dummyOriginalLengthOf(c) >= 5) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 11. Both hands void in a side suit below game: discard from a suit both hold the master of.
    if (e.trumps && partnershipTrumpCount() < 9 && !g.trumpSafetyFlag && !e.trumpsLed &&
        seatLength() == 0 && partnerLength() == 0 && !e.dummyWinning && g.callLevel >= '1' &&
        g.callLevel <= '4' && pickSuitBothHoldMaster() && !opponentsWouldSetWith(1, false) &&
        playedCountOf(g.chosenSuit) < 4) {
        g.curSuit = g.chosenSuit;
        if (selectLowestInSuit() != 0) ctx.decided = 1;
        return true;
    }
    reset();
    // 12. The master in the suit the right hand bid and led: the second card when it counts.
    if (e.canBeat && master && played < 7 && e.led == openingLeadSuit() &&
        seatRank(2) < openingLeadRank() && lastOpponentBidByRho() &&
        theirLastBidStrainIndex() == e.led && !e.dummyWinning) {
        const Rank s2 = seatRank(2);
        bool goesOn = false;
        if (s2 == kEight) goesOn = playedRank(e.led, 4) >= kNine;
        if (s2 >= kNine) goesOn = playedRank(e.led, 3) >= kNine || playedRank(e.led, 4) >= kNine;
        if (goesOn && e.trumpsOut && lhoMarkInWinnerSuit()) goesOn = false;
        reset();
        if (goesOn) return second(ctx);
    }
    reset();
    // 13. Notrump, the king second under dummy's equal winner: win or low.
    if (!e.trumps && e.canBeat && played == 6 && seatLength() >= 3 && e.dummyWinning &&
        seatRank(2) == kKing && isEquivalentUp(e.w, kKing) && !wouldMakeContractWith(2)) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 14. The master with the jack gone, the queen out: win or low.
    if (e.safeSide && master && seatRank(2) >= kNine && seatRank(4) != kNoCard &&
        seatRank(4) < partnerRank(1) && sidePlannedCurrentSuit() && !isRankAccountedFor(kQueen) &&
        playedRank(e.led, 2) == kJack && !opponentsWouldSetWith(1, false) &&
        !opponentShowedOutOfCurrentSuit()) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 15. Trumps out, the queen fourth in a side suit opposite dummy's singleton: win or low.
    if (e.trumpsOut && !e.trumpsLed && workHandRank(e.led, 2) < kKing && partnerLength() == 1 &&
        seatRank(1) == kQueen && seatLength() >= 4 && !isRankAccountedFor(kAce) &&
        !isRankAccountedFor(kKing) && played < 5 && !opponentsWouldSetWith(1, false) &&
        !opponentShowedOutOfCurrentSuit()) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 16. Below a slam, both hands void in a side suit planned for dummy: discard low from the
    // suit noted for this seat while the opponents keep their top trumps.
    const Suit noted = g.planMemoD[1];
    if (g.callLevel < '6' && e.trumps && !e.trumpsLed && playedCountOf(e.t) < 2 &&
        seatLength() == 0 && partnerLength() == 0 && inSuitRange(noted) && noted != e.led &&
        noted != e.t && s.tricks < 4 && g.planMemoD[2] == g.curSeat && g.suitChoiceFlags[1] &&
        e.led == g.planSuit && g.planSeat == s.partner && !g.planFlag &&
        trumpHonoursOutWithNineFit() && ourSideDealtTopHonours(e.led, false) &&
        s.ourLength == 6 && !opponentsWouldSetWith(1, false)) {
        g.curSuit = noted;
        if (selectLowestInSuit() != 0) ctx.decided = 1;
        return true;
    }
    reset();
    // 17. Notrump below a slam, a short fit with the master: win or low unless it runs.
    if (g.callLevel < '6' && !e.trumps && e.canBeat && played < 7 && !e.dummyWinning && master &&
        !ourSideHonoursAllWin() && s.ourLength < 7 && !opponentsWouldSetWith(1, false) &&
        !ourSideHoldsTopCards(false) && !wouldMakeContractWith(1)) {
        const std::int32_t x = findSuitWithMasterForPlay(e.led);
        reset();
        const bool runs = inSuitRange(x) &&
                          isEquivalentDown(seatRankIn(x, 1), seatRankIn(x, 2), x) &&
                          wouldMakeContractWith(3);
        reset();
        if (!runs) return winOrLow(ctx);
    }
    reset();
    // 18. Notrump, king-nine doubleton opposite dummy's honour-jack: win or low, noting it.
    if (g.callLevel < '6' && !e.trumps && e.canBeat && played < 3 && e.dummyWinning &&
        workHandLength(e.led) <= 2 && seatRank(1) >= kKing && partnerRank(1) >= kKing &&
        partnerRank(2) == kJack && seatRank(2) == kNine && s.ourLength == 6 &&
        !opponentsWouldSetWith(1, false)) {
        reset();
        playWinningOrLow(ctx.decided);
        g.chosenSuitMemo = e.led;
        g.suitChoiceFlags[1] = 1;
        g.cardChoiceMemoB = e.led;
        return true;
    }
    reset();
    // 19. Small slam: the ace over a high card with the four-card suit counted.
    if (e.safeSide && played < 3 && seatRank(1) == kAce && seatRank(2) < e.w && !e.dummyWinning &&
        e.w >= kQueen && !followSuitPlan() && g.callLevel == '6' &&
        !opponentsWouldSetWith(1, false) && tenaceOverTrickWinner()) {
        reset();
        const bool honoursPlaced = isRankAccountedFor(kKing) && isRankAccountedFor(kQueen);
        if (e.canBeat && seatLength() == 4 && !honoursPlaced && isRankAccountedFor(kJack) &&
            isRankAccountedFor(kTen) && isRankAccountedFor(kNine) && s.ourLength == 8) {
            reset();
            playTopCard(ctx.decided);
            g.chosenSuitMemo = e.led;
            g.suitChoiceFlags[1] = 1;
            return true;
        }
    }
    reset();
    // 20. Small slam, the last side suit: the second card, when the seat holds one.
    if (g.callLevel == '6' && e.trumps && s.trumpsAccounted && !e.trumpsLed && e.canBeat &&
        onlyOneSideSuitLeft(false) && holdsMasterInSuit(g.chosenSuit) && !honoursAllWinChosen()) {
        reset();
        const bool ownPlan =
            g.planMemoB.suit == e.led && g.planMemoB.seat == g.curSeat && !g.planMemoB.flag;
        const bool duckAndSet = !ownPlan && findSuitForDuck() &&
                                g.currentTrick[2].suit == e.led && opponentsWouldSetWith(1, false);
        reset();
        if ((ownPlan || duckAndSet) && seatRank(2) != kNoCard) return second(ctx);
    }
    reset();
    return false;
}
