#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/switch_suit_pickers.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/following/declarer_third_groups.h"
#include "engine/play/following/hand_over.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"

namespace {

using namespace third_hand_steps;

// The terms of the group, read at its start (curSuit the suit led).
struct Honours {
    Suit led = kNoSuit;
    Suit t = kNoSuit;
    bool trumps = false;
    bool trumpsLed = false;
    bool trumpsOut = false;
    bool noTrumpsOut = false;
    bool safeSide = false;  // notrump, or a side suit with every trump placed
    bool slam = false;
    bool dummyWinning = false;
    bool canBeat = false;
    Rank w = kNoCard;
};

// Against a card of nine or better, only over an opponent's card below the second card.
bool overLowOrBeatable(const Honours& h) {
    return h.w < kNine || (!h.dummyWinning && h.w < seatRank(2));
}

// 21. The second hand shows out with eleven cards placed, dummy winning: unblock, keep or
// cash. A second hand that ruffed with the last trump out holds the trick: not this rule.
bool secondHandShowsOut(PlayContext& ctx, const Honours& h) {
    AGlobal& g = sharedGlobal();
    auto reset = [&] { g.curSuit = h.led; };
    if (!h.dummyWinning || (h.trumpsOut && !h.trumpsLed) || sideCount() != 11 ||
        g.currentTrick[2].suit == h.led) {
        return false;
    }
    const Rank lho2 = heldRank(lhoOf(g.curSeat), h.led, 2);
    if (lho2 >= h.w && lho2 >= seatRank(2)) return false;
    reset();
    if (opponentsWouldSetWith(1, false)) return false;
    reset();
    const bool master = holdsMasterCard();
    reset();
    if (h.canBeat && (master || isEquivalentUp(partnerRank(1), seatRank(1))) &&
        seatLength() >= 2 && ourSideHoldsTopCards(false)) {
        return false;
    }
    reset();
    if (master && ourSideHonoursAllWin() && !nextCardIsSafe() && !followSuitPlan() &&
        lengthWithDummy() >= 9) {
        reset();
        handOverInSuitLed(ctx);
        g.chosenSuitMemo = h.led;
        g.suitChoiceFlags[1] = 1;
        return true;
    }
    reset();
    if (lho2 < h.w && seatRank(1) != partnerRank(1) - 1) {
        const bool dummyJustBelow = partnerRank(1) == seatRank(1) - 1 && ourSideHoldsTopCards(false);
        reset();
        if (!dummyJustBelow) return winOrLow(ctx);
    }
    reset();
    return seatLength() >= 2 ? second(ctx) : winOrLow(ctx);
}

}  // namespace

bool declarerThirdHonourRules(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    Honours h;
    h.led = s.led;
    h.t = s.trumps;
    h.trumps = g.trumpContract != 0;
    h.trumpsLed = h.trumps && h.led == h.t;
    h.trumpsOut = h.trumps && !s.trumpsAccounted;
    h.noTrumpsOut = !h.trumps || s.trumpsAccounted;
    h.safeSide = !h.trumps || (s.trumpsAccounted && !h.trumpsLed);
    h.slam = g.callLevel == '6' || g.callLevel == '7';
    h.dummyWinning = g.trickWinningCard.seat == s.partner;
    h.canBeat = g.ewCardChosenFlag != 0;
    h.w = g.trickWinningCard.rank;
    auto reset = [&] { g.curSuit = h.led; };
    reset();
    const bool master = holdsMasterCard();
    reset();

    // 1. Notrump, ace-king-queen and a fourth card in a seven-card suit: the fourth.
    if (!h.trumps && playedCountOf(h.led) < 4 && seatRank(3) == kQueen &&
        !isRankAccountedFor(kJack) && seatRank(4) > h.w && seatRank(4) >= kEight &&
        s.ourLength == 7 && !wouldMakeContractWith(3)) {
        reset();
        return recordIndex(ctx, 4);
    }
    reset();
    if (h.safeSide) {
        // 2. The tenace question: it notes the suit for later rules and plays no card.
        if (overLowOrBeatable(h) && playedCountOf(h.led) < 4) tenaceOverTrickWinner();
        reset();
        // 3. Notrump, void in dummy's long suit of the side's plan: discard the singleton
        // master of a short suit when two or more long suits are ready to cash.
        if (!h.trumps && g.chosenSuitMemo == h.led && g.countedLongestSuit == h.led &&
            seatLength() == 0 && twoSuitsToCashAfterSingleton()) {
            g.curSuit = g.chosenSuit;
            g.curCardIndex = 1;
            ctx.decided = 1;
            return true;
        }
        reset();
        // 4. Ace-jack opposite dummy's queen: the jack.
        if (overLowOrBeatable(h) && playedCountOf(h.led) < 4 && aceJackOppositeQueenIsSafe()) {
            reset();
            return second(ctx);
        }
        reset();
    }
    // 5. The noted suit, trumps drawn, ten cards between the hands: the second card, so only
    // for a seat that still holds two cards of the suit.
    if (h.trumps && s.trumpsAccounted && !h.trumpsLed && overLowOrBeatable(h) &&
        playedCountOf(h.led) < 4 && h.led == g.playMemoI && s.ourLength >= 10 && master &&
        seatRank(2) != kNoCard) {
        reset();
        return second(ctx);
    }
    reset();
    // 6. King-ten after the ace has gone: the ten.
    if (h.safeSide && !(h.w >= kTen && h.dummyWinning) && seatRank(1) == kKing &&
        seatRank(2) >= kTen && partnerRank(1) >= kTen && partnerLength() >= 2 &&
        playedCountOf(h.led) >= 4 && highestPlayed(h.led) == kAce && s.ourLength <= 8 &&
        !isRankAccountedFor(kQueen)) {
        reset();
        return second(ctx);
    }
    reset();
    // 7. Notrump slam, late: follow the chosen suit under dummy's winner.
    if (h.slam && s.tricks >= 6 && !h.trumps && g.chosenSuitMemo == h.led && g.playRuleFlagA &&
        h.dummyWinning && openingLeaderLetter() == lhoSeatLetter() &&
        openingLeadSuit() != h.led && sidePlannedCurrentSuit()) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 8. Notrump slam, the long suit with the king second.
    if (h.slam && seatLength() >= 4 && s.tricks >= 8 && !h.trumps && h.led == g.chosenSuitMemo &&
        h.led == g.playMemoI && g.playRuleFlagA && h.dummyWinning && seatRank(3) >= kTen &&
        seatRank(2) == kKing) {
        return winOrLow(ctx);
    }
    // 9. Small slam at trick two, top honours in both hands of a seven-card suit.
    if (g.callLevel == '6' && playedCountOf(h.led) < 3 && s.tricks == 1 && !h.trumps &&
        g.chosenSuitMemo == 0 && g.playRuleFlagA && g.currentTrick[1].rank <= kSeven &&
        h.w <= kTen && seatRank(2) <= kTen && partnerRank(2) <= kTen && seatRank(1) >= kKing &&
        partnerRank(1) >= kKing && s.ourLength == 7) {
        return winOrLow(ctx);
    }
    // 10. Close to the contract, a tenace over the defender's card: the general choice.
    if (h.noTrumpsOut && !h.dummyWinning && !followSuitPlan() && master &&
        (wouldMakeContractWith(1) || (wouldMakeContractWith(2) && findSuitWithMaster(false, false)))) {
        reset();
        if (tenaceOverTrickWinner()) {
            reset();
            return handOverInSuitLed(ctx);
        }
    }
    reset();
    // 11. King-jack or ace-jack behind a high card with the right hand marked: win or low.
    if (h.noTrumpsOut && playedCountOf(h.led) < 8 && highestPlayed(h.led) >= kKing && h.w <= kTen &&
        seatRank(1) >= kKing && seatRank(2) == kJack && !isRankAccountedFor(kQueen) &&
        !isRankAccountedFor(kTen) && rhoSuitMark() && seatLength() >= 3 && s.ourLength == 8) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 12. Run to dummy's only suit when one more loser sets us: the general choice. The suit
    // that must be the one the side establishes is dummy's only suit, the suit every test of
    // the rule names; the suit where the seat holds a master outside it only has to exist.
    if (h.noTrumpsOut && opponentsWouldSetWith(1, false) && h.canBeat && h.w != kAce &&
        !allCardsOfSuitAccounted() && master && g.currentTrick[2].suit == h.led) {
        const std::int32_t only = partnersOnlySuit();
        reset();
        if (inSuitRange(only) && seatLengthIn(only) <= 1 && lacksMasterOutsideSuit(only, false) &&
            findSuitWithMasterForPlay(only) != 0 && only == g.establishSuit) {
            reset();
            return handOverInSuitLed(ctx);
        }
    }
    reset();
    // 13. King-jack after the ace: the jack.
    const bool thirteenSkipped =
        h.trumps && (playedCountOf(h.led) >= 8 || (s.trumpsAccounted && opponentsWouldSetWith(1, false)));
    reset();
    if (!thirteenSkipped && highestPlayed(h.led) == kAce && h.w != kAce && seatRank(1) == kKing &&
        seatRank(2) == kJack && s.ourLength <= 8 && !isRankAccountedFor(kQueen)) {
        reset();
        return second(ctx);
    }
    reset();
    // 14. Eight trumps, six played, the right hand out: win or low.
    if (h.trumpsLed && seatRank(2) >= kQueen && h.w <= kTen &&
        heldRank(rhoOf(g.curSeat), h.t, 2) < seatRank(3) && highestPlayed(h.t) >= kQueen &&
        playedCountOf(h.t) == 6 && rhoVoidInTrumps() && !opponentsWouldSetWith(1, false) &&
        partnershipTrumpCount() == 8 && !isRankAccountedFor(kJack)) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 15. The ten from ace-ten of trumps in a part score, planning a long side suit.
    if (h.trumpsLed && g.auctionFlagB && !isGameContract() && seatRank(1) == kAce &&
        seatRank(2) == kTen && workHandLength(h.t) <= 2 && !isRankAccountedFor(kKing) &&
        !isRankAccountedFor(kQueen) && !isRankAccountedFor(kJack)) {
        const std::int32_t x = longestSuit();
        if (inSuitRange(x) && partnerLengthIn(x) >= 4 && workHandLength(x) >= 5 &&
            workHandRank(x, 2) >= kTen && partnerRankIn(x, 2) >= kTen &&
            ourSideDealtTopHonours(x, true)) {
            reset();
            second(ctx);
            g.chosenSuitMemo = x;
            g.planSuit = h.t;
            g.planSeat = g.curSeat;
            g.playRuleFlagB = 1;
            return true;
        }
    }
    reset();
    // 16. The jack from ace-jack in a side suit with ten safe trumps.
    if (h.trumps && !h.trumpsLed && seatRank(1) == kAce && seatRank(2) == kJack &&
        g.trumpSafetyFlag && highestPlayed(h.led) <= kTen && partnerRank(1) <= kTen &&
        partnerLength() >= 2 && firstSideSuitBothHoldNoMaster(false) &&
        partnershipTrumpCount() >= 10) {
        reset();
        second(ctx);
        g.chosenSuitMemo = h.led;
        g.planSuit = h.t;
        g.planSeat = g.curSeat;
        g.playRuleFlagB = 0;
        return true;
    }
    reset();
    // 17. The eight from ace-eight after dummy's king led last trick.
    if (g.levelAdvanced && seatRank(1) == kAce && seatRank(2) == kEight &&
        g.currentTrick[2].rank <= kSeven && h.w <= kSeven && g.lastTrick[1].seat == s.partner &&
        g.lastTrick[1].rank == kKing && h.led == g.playMemoI && !isRankAccountedFor(kQueen) &&
        partnerRank(1) == kJack && s.ourLength == 8 && workHandLength(h.led) == 4) {
        reset();
        return second(ctx);
    }
    reset();
    // 18. The ace with a ten behind over a high card: win or low, noting the suit.
    if (seatRank(1) == kAce && seatRank(3) >= kTen && g.trickWinningCard.suit == h.led &&
        !isRankAccountedFor(kKing) && h.w >= kTen) {
        reset();
        playWinningOrLow(ctx.decided);
        g.playMemoI = h.led;
        return true;
    }
    reset();
    // 19. Eight trumps with king-jack or ace-jack on the plan: the jack.
    if (h.trumpsOut && h.trumpsLed && !isRankAccountedFor(kQueen) && !isRankAccountedFor(kTen) &&
        seatRank(2) == kJack && seatRank(1) >= kKing && partnerRank(1) >= kKing &&
        partnershipTrumpCount() == 8 && g.playRuleFlagC && g.chosenSuitMemo == h.t &&
        isEquivalentUp(kNine, kSeven - 1) && !opponentShowedOutOfCurrentSuit()) {
        reset();
        return second(ctx);
    }
    reset();
    // 20. King-jack or ace-jack opposite a top honour, the bidder on the left: general choice.
    if (h.safeSide && seatRank(1) >= kKing && partnerRank(1) >= kKing && seatRank(2) == kJack &&
        !opponentsWouldSetWith(1, false) && !isRankAccountedFor(kQueen) && lastOpponentBidByLho() &&
        (ourSeatMark() != kUnset || ourSideBidFlag())) {
        reset();
        handOverInSuitLed(ctx);
        g.planSuit = h.led;
        g.planSeat = g.curSeat;
        g.chosenSuitMemo = h.led;
        g.playMemoI = h.led;
        g.suitChoiceFlags[1] = 1;
        return true;
    }
    reset();
    // 21. The second hand shows out.
    if (secondHandShowsOut(ctx, h)) return true;
    reset();
    // 22. The fourth round over a bidder on the right: the second card from a tenace.
    if (h.safeSide && seatRank(2) > h.w && playedCountOf(h.led) == 4 && sideCount() == 11 &&
        theirSideBidFlag() && lastOpponentBidByRho() && tenaceOverTrickWinner()) {
        reset();
        return second(ctx);
    }
    reset();
    // 23. Dummy's plan suit below a slam, dummy winning: win or low with the third card just
    // above.
    if (h.dummyWinning && h.noTrumpsOut && !h.trumpsLed && h.led == g.planSuit &&
        g.planSeat == s.partner && h.led == g.playMemoI && g.callLevel < '6' &&
        seatRank(3) == h.w + 1) {
        reset();
        playWinningOrLow(ctx.decided);
        g.chosenSuitMemo = h.led;
        g.suitChoiceFlags[1] = 1;
        return true;
    }
    reset();
    // 24. The jack from king-jack third in the noted suit, the bidder on the right.
    if (h.safeSide && h.led == g.playMemoI && g.callLevel < '6' && seatRank(2) == kKing &&
        seatRank(3) == kJack && h.w <= kJack && lastOpponentBidByRho() &&
        !isRankAccountedFor(kQueen)) {
        reset();
        return recordIndex(ctx, 3);
    }
    reset();
    return false;
}
