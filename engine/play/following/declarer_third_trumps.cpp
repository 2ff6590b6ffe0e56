#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/following/declarer_third_groups.h"
#include "engine/play/following/hand_over.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using namespace third_hand_steps;

// The terms of the group, read at its start (curSuit the suit led).
struct Trumps {
    Suit led = kNoSuit;
    Suit t = kNoSuit;
    bool trumpsLed = false;
    bool dummyWinning = false;
    Rank w = kNoCard;
};

bool trumpContract() {
    return sharedGlobal().trumpContract != 0;
}

Rank trump(int slot) {
    return seatRankIn(sharedGlobal().trumpSuit, slot);
}

int trumpCount() {
    return sideLengthInCurrentSuit() + playedCountInSuit(true);
}

bool low(PlayContext& ctx) {
    playWinningOrLow(ctx.decided);
    return true;
}

// The seat's king (or better) over the jack, or over the ten with dummy's jack.
bool kingJackHolding() {
    return seatRank(1) >= kKing &&
           (seatRank(2) == kJack || (seatRank(2) == kTen && partnerRank(1) == kJack));
}

// The king and the ace have fallen, the queen not second among the played cards, and the
// seat's king-jack holding is not the ace over an opponent's king.
bool coverTests(const Trumps& r, const FollowingState& s) {
    return !r.dummyWinning && r.w != kQueen && s.ourLength == 8 && kingJackHolding() &&
           playedRank(r.led, 2) != kQueen && highestPlayed(r.led) >= kKing &&
           !(r.w == kKing && seatRank(1) == kAce);
}

// Rules 1 and 2 share: the seat's second trump against a high trump still out.
bool secondTrumpAgainstHighTrump(const Trumps& r) {
    return r.trumpsLed && holdsMasterCard() && opponentsHoldHighTrump() &&
           sharedGlobal().currentTrick[2].suit == r.t && opponentsWouldSetWith(1, false) &&
           !ourSideHonoursAllWin() && trump(2) >= kTen && playedRank(r.t, 2) >= kTen &&
           lacksMasterOutsideSuit(r.t, false) && pickSideSuitSeatIsVoidIn();
}

// 5. King-jack of trumps below a slam; decides once its opening tests pass, unless the general
// choice it leaves early trump draws to chooses no card.
bool kingJackTrumps(PlayContext& ctx, const Trumps& r, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (g.levelBasic || g.callLevel >= '6' || !r.trumpsLed || s.ourLength != 8 ||
        trump(2) != kKing || !(trump(3) == kJack || (trump(3) == kTen && partnerRank(1) == kJack)) ||
        highestPlayed(r.t) == kQueen || equalTwoSuiterTopSuit() != '0' ||
        twoSuiterBidSuit() != '0') {
        return false;
    }
    const bool dummyOutOfTrumps = partnerLengthIn(r.t) == 0;
    // Trumps being drawn early with dummy out of them: the general choice.
    if (playedCountOf(r.t) < 4 && dummyOutOfTrumps && g.drawTrumpsFlag && s.tricks < 5) {
        return handOverInSuitLedOrGoOn(ctx);
    }
    // An opponent winning: the lowest trump that beats it.
    if (!r.dummyWinning && pickLowestTrumpBeatingWinner()) {
        recordCardToPlay();
        ctx.decided = 1;
        return true;
    }
    // A pre-empt on the left: finesse the jack (or ten).
    const bool weakTwoLeft = theirConvention("myTwoWeakBidF") && theirLastBid(1) == '2' &&
                             theirLastBid(2) != 'c' && lastOpponentBidByLho();
    const bool highBidLeft = theirLastBid(1) >= '3' && lastOpponentBidByLho();
    g.curSuit = r.led;
    if (weakTwoLeft || highBidLeft) return recordIndex(ctx, 3);
    // Dummy out of trumps and a shorter suit to plan: the top trump.
    if (dummyOutOfTrumps && planSuitFromFlags(0) && g.curSuit != r.t &&
        seatLengthIn(g.curSuit) < seatLengthIn(r.t)) {
        g.curSuit = r.t;
        return recordIndex(ctx, 1);
    }
    g.curSuit = r.t;
    // Four top trumps between the hands, the queen out: finesse with the third.
    if (playedCountOf(r.t) < 4 && !isRankAccountedFor(kQueen) && r.w < trump(3) &&
        countHighTrumpsWithPartner() == 4 && trump(3) >= kNine && !lastOpponentBidByLho()) {
        g.curSuit = r.t;
        return recordIndex(ctx, 3);
    }
    g.curSuit = r.t;
    return low(ctx);
}

}  // namespace

bool declarerThirdTrumpRules(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    Trumps r;
    r.led = s.led;
    r.t = s.trumps;
    r.trumpsLed = trumpContract() && r.led == r.t;
    r.dummyWinning = g.trickWinningCard.seat == s.partner;
    r.w = g.trickWinningCard.rank;
    auto reset = [&] { g.curSuit = r.led; };
    reset();
    const Suit lastWon = g.lastTrickWinner.suit;
    const bool lastWonBySide = inSuitRange(lastWon) && lastWon != r.t;

    // 1. A side suit won the last trick: the second trump against a high trump out.
    if (lastWonBySide && g.planMemoB.suit == r.t && g.planMemoB.seat == g.curSeat &&
        !g.planMemoB.flag && secondTrumpAgainstHighTrump(r) && findSideSuitWithMaster(lastWon) != 0) {
        reset();
        return second(ctx);
    }
    reset();
    // 2. A trump won the last trick, a strong side facing a bid on the right: the second trump.
    if (r.trumpsLed && lastWon == r.t && g.planMemoB.suit == 0 && secondTrumpAgainstHighTrump(r) &&
        findSideSuitWithMaster(lastWon) != 0 && lastOpponentBidByRho() && ourSeatMark() == kUnset &&
        !theirSideBidFlag() && partnershipHcp() >= 27) {
        reset();
        return second(ctx);
    }
    reset();
    // 3. The last side suit with the trump master: low under dummy's high trump, else the second.
    if (r.trumpsLed && holdsMasterCard() && trumpCount() == 12 && g.planMemoB.suit == 0 &&
        planTrickMargin() == 0 && onlyOneSideSuitLeft(false)) {
        const bool dummyHigh = r.dummyWinning && r.w >= kTen;
        reset();
        if ((dummyHigh || trump(2) >= kTen) && !opponentsWouldSetWith(1, false) &&
            countHighCards(true, false) && g.currentTrick[2].suit == r.t && sureTricksFallShort()) {
            reset();
            return dummyHigh ? low(ctx) : second(ctx);
        }
    }
    reset();
    // 4. The master trump with the count complete: the general choice.
    if (r.trumpsLed && holdsMasterCard()) {
        const bool dummysPlan =
            g.planMemoB.suit == r.t && g.planMemoB.seat == s.partner && !g.planMemoB.flag;
        reset();
        if ((trumpCount() == 12 && !dummysPlan) || (trumpCount() == 11 && ourSideHonoursAllWin())) {
            reset();
            // A low trump only marked by the choice leaves the rules below to choose.
            if (handOverInSuitLedOrGoOn(ctx)) return true;
        }
    }
    reset();
    // 5. King-jack of trumps below a slam.
    if (kingJackTrumps(ctx, r, s)) return true;
    reset();
    // 6. The first round of an eight-card trump suit: finesse the jack.
    if (planTrickMargin() >= 1 && s.tricks == 1 && s.ourLength == 8 && r.trumpsLed &&
        trump(2) == kKing && trump(3) == kJack && partnerLength() == 0 && r.w < kJack &&
        !isRankAccountedFor(kQueen) && r.led == g.playMemoI) {
        reset();
        return recordIndex(ctx, 3);
    }
    reset();
    // 7. King-jack in an eight-card suit: note it, and duck under dummy's touching winner.
    if (!g.levelBasic && !g.playRuleFlagA && s.ourLength == 8 && seatRank(2) == kKing &&
        (seatRank(3) == kJack || (seatRank(3) == kTen && partnerRank(1) == kJack)) &&
        highestPlayed(r.led) != kQueen && r.led != g.playMemoI) {
        g.chosenSuitMemo = r.led;
        if (r.dummyWinning && seatRank(3) == r.w + 1 && lastOpponentBidByLho()) {
            reset();
            low(ctx);
            g.suitChoiceFlags[1] = 1;
            return true;
        }
        reset();
        if (handOverInSuitLedOrGoOn(ctx)) return true;
    }
    reset();
    // 8. Cover with the king-jack in a slam with doubletons beside. Its cover tests are the
    // ones the later king-jack rules share, the queen not second among the played cards
    // included, so the three rules cover or unblock on one reading of the played honours.
    if (!ledSuitNearlyCounted() && coverTests(r, s) && slamTrumpQueenOutDoubletons()) {
        reset();
        if (handOverInSuitLedOrGoOn(ctx)) return true;
    }
    reset();
    // 9. Notrump: unblock for a long suit of partner's.
    if (!g.levelBasic && !trumpContract() && s.ourLength >= 7 && !g.playRuleFlagF &&
        !(g.planSuit == r.led && g.planSeat == s.partner && g.playMemoI == r.led) &&
        findSuitForUnblock()) {
        const Suit x = g.chosenSuit;
        reset();
        if (x != r.led && playedCountOf(x) <= 1 && lengthWithDummyOfChosen() >= 7 &&
            g.playPhaseChar != rhoSeatLetter()) {
            reset();
            const bool chosen = handOverInSuitLedOrGoOn(ctx);
            // The plan goes to the suit the choice of card leaves chosen: that choice may find a
            // suit of its own (a suit to cash) in place of the unblock suit.
            const Suit planned = g.chosenSuit;
            g.planSuit = planned;
            g.planSeat = g.curSeat;
            if (seatRankIn(planned, 1) < kJack) g.planFlag = 1;
            if (chosen) return true;
        }
    }
    reset();
    // 10. Dummy out of trumps, eight trumps: cover with the king-jack.
    if (trumpContract() && r.trumpsLed && partnershipTrumpCount() == 8 &&
        workHandLength(r.t) >= 6 && partnerLengthIn(r.t) == 0 && trumpsAllOut(2) &&
        opponentsHoldHighTrump() && !trumpControlTest() && firstSideSuitBothHoldNoMaster(false) &&
        !ledSuitNearlyCounted() && !opponentShowedOutOf(r.t) && coverTests(r, s)) {
        reset();
        if (handOverInSuitLedOrGoOn(ctx)) return true;
    }
    reset();
    // 11. The second card from the king-jack holding.
    if (!ledSuitNearlyCounted() && coverTests(r, s)) {
        reset();
        second(ctx);
        clearPlanMemoB();
        return true;
    }
    reset();
    // 12. Duck under dummy's nine with the king-jack or king-ten.
    const bool sideSuitTrumpsOut = trumpContract() && !s.trumpsAccounted && !r.trumpsLed;
    if (!sideSuitTrumpsOut && planTrickMargin() >= 1 && r.dummyWinning && r.w == kNine &&
        s.ourLength == 8 && seatRank(1) >= kKing &&
        ((seatRank(2) == kTen && partnerRank(1) == kJack) ||
         (seatRank(2) == kJack && partnerRank(1) != kQueen)) &&
        playedRank(r.led, 2) != kQueen && highestPlayed(r.led) >= kKing) {
        reset();
        return low(ctx);
    }
    reset();
    // 13. The noted suit with a nine or ten third: play it and note the suit for the plan.
    if (g.levelAdvanced && r.led == g.chosenSuitMemo &&
        (seatRank(3) == kNine || seatRank(3) == kTen) && highestPlayed(r.led) >= kQueen &&
        playedRank(r.led, 2) < kNine && partnerRank(1) < kNine && r.w < kNine) {
        if (trumpContract()) {
            if (partnerRankIn(r.t, 1) != kJack && partnerLength() == 0) return true;
            std::int32_t first = kNoSuit;
            std::int32_t other = kNoSuit;
            if (r.led != r.t && longSuitsPattern(first, other) && isTrumpOneOf(first, other) &&
                opponentsWouldSetWith(1, false)) {
                reset();
                return true;
            }
        }
        reset();
        if (holdsMasterCard() && ourSideHonoursAllWin() &&
            sideLengthInCurrentSuit() + playedCountInSuit(false) >= 11) {
            reset();
            return true;
        }
        reset();
        g.curCardIndex = 3;
        ctx.decided = 1;
        g.northPlanRecord.suit = r.led;
        updateTrickWinner();
        return true;
    }
    reset();
    return false;
}
