#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/declarer_predicates.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/following/declarer_third_groups.h"
#include "engine/play/following/hand_over.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using namespace third_hand_steps;

// The terms of the group, read at its start (curSuit the suit led).
struct Last {
    Suit led = kNoSuit;
    Suit t = kNoSuit;
    bool trumps = false;
    bool trumpsLed = false;
    bool safeSide = false;  // notrump, or a side suit with every trump placed
    bool slam = false;
    bool dummyWinning = false;
    bool canBeat = false;
    Rank w = kNoCard;
    int tricks = 0;
};

// The hand-over that ends the cascade: the plan flag is spent.
bool handOverAtEnd(PlayContext& ctx) {
    sharedGlobal().playRuleFlagA = 0;
    return handOverInSuitLed(ctx);
}

// None of the four holdings that keep the seat from its tenace plays.
bool noneOfTheExceptions() {
    const Suit suit = sharedGlobal().curSuit;
    auto reset = [&] { sharedGlobal().curSuit = suit; };
    if (kingJackOppositeLongSuit()) return false;
    reset();
    if (masterWithSideSuitEntry()) return false;
    reset();
    if (shortTopCardsWin()) return false;
    reset();
    return !doubletonHonoursBothHands();
}

// 16. The last tenace rule, and the hand-over that ends the cascade.
bool lastTenaceRule(PlayContext& ctx, const Last& l) {
    AGlobal& g = sharedGlobal();
    auto reset = [&] { g.curSuit = l.led; };
    if (seatLength() <= 1) return handOverAtEnd(ctx);
    const Rank s2 = seatRank(2);
    if (l.w >= s2 && (l.dummyWinning || followSuitPlan())) return handOverAtEnd(ctx);
    reset();
    if (l.slam) {
        const bool goOn = findSuitPartnerShortOrLow() || lastOpponentBidByRho();
        reset();
        if (!goOn && opponentsWouldSetWith(1, false)) return handOverAtEnd(ctx);
    }
    reset();
    if (tenaceOverTrickWinner()) {
        reset();
        if (l.canBeat) {
            const bool shortHonour = seatLength() <= 2 && seatRank(1) >= kJack &&
                                     playedCountOf(l.led) < 4;
            bool lateNotrump = false;
            if (!l.trumps && l.tricks >= 7) {
                lateNotrump = findSuitWithMasterForPlay(l.led) != 0;
                reset();
                lateNotrump = lateNotrump && !findSuitWithMaster(true, false);
            }
            reset();
            const bool shortKing =
                seatLength() <= 2 && seatRank(1) == kKing && !isRankAccountedFor(kAce);
            reset();
            if ((shortHonour && (lastOpponentBidByRho() || lateNotrump)) || shortKing) {
                return handOverAtEnd(ctx);
            }
        }
        reset();
        if (noneOfTheExceptions()) {
            reset();
            return second(ctx);
        }
    }
    reset();
    return handOverAtEnd(ctx);
}

}  // namespace

bool declarerThirdLastRules(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    Last l;
    l.led = s.led;
    l.t = s.trumps;
    l.trumps = g.trumpContract != 0;
    l.trumpsLed = l.trumps && l.led == l.t;
    l.safeSide = !l.trumps || (s.trumpsAccounted && !l.trumpsLed);
    l.slam = g.callLevel == '6' || g.callLevel == '7';
    l.dummyWinning = g.trickWinningCard.seat == s.partner;
    l.canBeat = g.ewCardChosenFlag != 0;
    l.w = g.trickWinningCard.rank;
    l.tricks = s.tricks;
    auto reset = [&] { g.curSuit = l.led; };
    reset();
    const bool master = holdsMasterCard();
    reset();
    const int played = playedCountOf(l.led);
    const bool belowSlam = g.callLevel < '6';
    const bool theyBid = theirLastBid(3) != kUnset;

    // 1. Early, a balanced hand and a six-card fit against silent opponents: win or low.
    if (g.levelAdvanced && s.tricks < 5 && !theyBid && !l.dummyWinning && l.canBeat && belowSlam &&
        s.trumpsAccounted && g.chosenSuitMemo == 0 && seatRank(3) >= kNine &&
        (partnerRank(1) == kNine || partnerRank(1) == kTen) && !compareCardWithDummy() &&
        g.bidderHcp < 19 && ourLastBidStrainIndex() < 1 && (notFour432() == 0 || notFour333() == 0) &&
        s.ourLength == 6 && lacksMasterOutsideSuit(l.led, false) && played < 3 &&
        partnerLengthIn(l.t) > 0 && seatLengthIn(l.t) > 0) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 2. Under dummy's winner on the plan: the lowest card of the chosen suit, following suit
    // while the seat can.
    if (l.trumps && s.tricks < 5 && l.dummyWinning && !l.trumpsLed && partnershipTrumpCount() < 8 &&
        belowSlam && isGameContract() && !opponentShowedOutOfCurrentSuit() && followSuitPlan() &&
        g.chosenSuitMemo == l.led && g.suitChoiceFlags[1] && pickSuitPartnerIsVoidIn() &&
        seatLengthIn(g.chosenSuit) >= 2 && !honoursAllWinChosen()) {
        const Suit x = seatLength() > 0 ? l.led : g.chosenSuit;
        g.curSuit = x;
        g.curCardIndex = seatLengthIn(x);
        ctx.decided = 1;
        return true;
    }
    reset();
    // 3. Three notrump early, king-jack doubleton in the opening-lead suit: the cheapest
    // winner below the top.
    const Suit opening = openingLeadSuit();
    if (!l.trumps && g.callLevel == '3' && s.tricks < 3 && partnerLength() == 0 &&
        lacksMasterOutsideSuit(l.led, false) && ourSideDealtTopHonours(l.led, false) &&
        s.ourLength >= 7 && !isRankAccountedFor(kJack) && inSuitRange(opening) &&
        seatLengthIn(opening) == 2 && seatRankIn(opening, 1) == kKing &&
        seatRankIn(opening, 2) == kJack && partnerLengthIn(opening) <= 2 &&
        partnerRankIn(opening, 1) <= kTen && playedCountOf(opening) < 5 &&
        highestPlayed(opening) <= kTen && findCheapestWinnerBelowTop()) {
        reset();
        g.curCardIndex = g.chosenCardIndex;
        ctx.decided = 1;
        return true;
    }
    reset();
    // 4. Nine trumps and dummy's long suit with the honours out: the second card.
    const Suit c = g.countedLongestSuit;
    if (l.trumps && planTrickMargin() >= 1 && s.tricks < 3 && l.led == c && partnerLength() >= 4 &&
        seatRank(2) >= kNine && !l.dummyWinning && l.canBeat && master && !l.trumpsLed &&
        !ourSideDealtTopHonours(l.t, true) && !isRankAccountedForIn(l.led, kQueen) &&
        !isRankAccountedForIn(l.led, kKing) && isRankAccountedForIn(l.led, kTen) &&
        isRankAccountedForIn(l.led, kJack) && isRankAccountedForIn(l.led, kNine) &&
        playedCountOf(l.t) == 0 && played < 3 && highestPlayed(l.led) <= kEight &&
        partnershipTrumpCount() == 9 && isGameContract() && belowSlam &&
        !opponentShowedOutOfCurrentSuit() && g.chosenSuitMemo == 0 && pickSuitPartnerIsVoidIn() &&
        seatLengthIn(g.chosenSuit) <= 1 && !holdsMasterInSuit(g.chosenSuit)) {
        reset();
        return second(ctx);
    }
    reset();
    // 5. Both hands void in the suit, eleven trumps with the seat's eight: the low card of a
    // doubleton under partner's ace, keeping the king doubleton guarded.
    if (g.levelAdvanced && s.tricks < 5 && seatLength() == 0 && partnerLength() == 0 &&
        belowSlam && l.trumps && g.trumpSafetyFlag && partnershipTrumpCount() >= 11 &&
        !l.trumpsLed && playedCountOf(l.t) < 4 && workHandLength(l.t) >= 8) {
        const Suit kingDoubleton = strainIndex(kingDoubletonSuit());
        if (inSuitRange(kingDoubleton) && seatLengthIn(kingDoubleton) > 0 &&
            findSuitPartnerAceSecondLow() && hasTwoDoubletons() &&
            (reset(), opponentsWouldSetWith(3, false))) {
            g.curSuit = g.chosenSuit;
            g.curCardIndex = 2;
            ctx.decided = 1;
            return true;
        }
    }
    reset();
    // 6. Small slam, nine-eight third in the suit being established: win or low.
    if (g.levelAdvanced && s.tricks >= 5 && partnerRank(1) >= kKing && seatRank(1) >= kKing &&
        g.callLevel == '6' && l.trumps && g.trumpSafetyFlag && partnershipTrumpCount() == 10 &&
        !l.trumpsLed && l.led == g.establishSuit && played < 3 && seatLength() == 3 &&
        seatRank(2) == kNine && seatRank(3) == kEight && partnerRank(2) == kJack &&
        !isRankAccountedFor(kQueen) && l.w <= kNine && !opponentsWouldSetWith(1, false)) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 7. The second hand discarded in an eight-card suit: win or low.
    if (g.levelAdvanced && s.trumpsAccounted && g.currentTrick[2].suit != l.led && l.dummyWinning &&
        l.canBeat && master && (played == 4 || played == 5) && s.ourLength == 8 &&
        !opponentsWouldSetWith(1, false) && onlyOneSideSuitLeft(false) && onlyOneSideSuitLeft(true) &&
        countHighCards(true, false) && l.w <= kNine && seatLength() >= 3 && partnerLength() >= 2) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 8. Trick two, the jack third over a bidder on the left: win or low, noting the suit.
    if (l.trumps && planTrickMargin() >= 1 && s.tricks == 1 && partnerLength() == 0 &&
        seatLength() >= 4 && seatRank(3) == kJack && l.canBeat && !master && belowSlam &&
        theirSideBidFlag() && lastOpponentBidByLho() && !l.trumpsLed && g.trumpSafetyFlag &&
        partnershipTrumpCount() >= 10 && !isRankAccountedFor(kAce) && playedCountOf(l.t) >= 4 &&
        isGameContract() && !opponentShowedOutOfCurrentSuit() && g.chosenSuitMemo == 0) {
        reset();
        playWinningOrLow(ctx.decided);
        g.chosenSuitMemo = l.led;
        g.suitChoiceFlags[1] = 1;
        return true;
    }
    reset();
    // 9. A slam, late, the last side suit from dummy: the second card. Dummy must hold only
    // the suit being established: a dummy with two suits left, or no suit to establish, does
    // not qualify.
    if (s.tricks >= 9 && l.safeSide && seatRank(2) >= kNine && partnerRank(2) >= kNine &&
        (l.w < seatRank(2) || (!l.dummyWinning && !followSuitPlan())) && l.slam &&
        !opponentsWouldSetWith(1, false) && played < 4 && partnerRank(1) >= kQueen &&
        seatRank(1) >= kQueen && !isRankAccountedFor(kAce) && noneOfTheExceptions() &&
        !opponentShowedOutOfCurrentSuit() && inSuitRange(g.establishSuit) &&
        partnersOnlySuit() == g.establishSuit && findSuitWithMasterForPlay(l.led) == 0) {
        reset();
        return second(ctx);
    }
    reset();
    // 10. Unblock under dummy's low winner: win or low, planning the chosen suit for dummy.
    if (g.levelAdvanced && s.tricks < 5 && g.playRuleFlagA && l.dummyWinning && l.w <= kTen &&
        played < 3 && seatRank(2) >= kJack && partnerRank(1) >= kTen && !isRankAccountedFor(kAce) &&
        !isRankAccountedFor(kQueen)) {
        reset();
        playWinningOrLow(ctx.decided);
        g.playRuleFlagA = 0;
        g.planSuit = g.chosenSuit;
        g.planSeat = s.partner;
        g.planFlag = 0;
        return true;
    }
    reset();
    // 11. Notrump slam, the ace doubleton over a tenace: the general choice.
    if (!l.trumps && seatRank(2) > l.w && l.slam && !opponentsWouldSetWith(1, false) &&
        tenaceOverTrickWinner()) {
        reset();
        if (l.canBeat && seatLength() == 2 && seatRank(1) == kAce && played < 4 &&
            noneOfTheExceptions()) {
            reset();
            return handOverInSuitLed(ctx);
        }
    }
    reset();
    // 12. Late, cash the side-suit master: the general choice.
    if (l.safeSide && s.tricks >= 7 && seatLength() == 2 && !l.dummyWinning && !followSuitPlan() &&
        l.canBeat && master && findSuitWithMasterForSeat()) {
        const Suit x = g.chosenSuit;
        reset();
        if (findSuitWithMasterForPlay(x) != 0 &&
            (wouldMakeContractWith(3) ||
             (wouldMakeContractWith(4) && isEquivalentUp(seatRankIn(x, 1), seatRankIn(x, 2)))) &&
            noneOfTheExceptions()) {
            reset();
            return handOverInSuitLed(ctx);
        }
    }
    reset();
    // 13. Trick five, the queen fourth of trumps with eight: win or low, planning a ruff.
    const Suit memo = g.chosenSuitMemo;
    if (l.trumpsLed && !s.trumpsAccounted && s.tricks == 4 && g.levelAdvanced &&
        partnershipTrumpCount() == 8 && workHandLength(l.t) == 4 && workHandRank(l.t, 1) == kQueen &&
        workHandRank(l.t, 4) == kEight && isGameContract() && belowSlam && inSuitRange(memo) &&
        partnerLengthIn(memo) == 0 && seatLengthIn(memo) > 0 && lacksMasterOutsideSuit(l.led, false) &&
        findSuitWithMasterForPlay(l.t) == 0 && partnerLengthIn(l.t) == 2 &&
        partnerRankIn(l.t, 2) == kJack && highestPlayed(l.t) == kAce && playedCountOf(l.t) < 4 &&
        pickSuitPartnerIsVoidIn() && g.chosenSuit == memo) {
        reset();
        playWinningOrLow(ctx.decided);
        g.planSuit = memo;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
        g.playRuleFlagB = 0;
        return true;
    }
    reset();
    // 14. Trumps gone, the jack second as dealt in a six-card suit: the second card.
    if (l.trumps && s.trumpsAccounted && !l.trumpsLed && s.tricks < 6 && g.levelAdvanced &&
        partnershipTrumpCount() == 8 && isGameContract() && belowSlam && g.chosenSuitMemo == 0 &&
        l.canBeat && workHandLength(l.led) >= 3 && workHandRank(l.led, 2) == kJack &&
        partnerLength() >= 2 && partnerRank(1) <= kTen && highestPlayed(l.led) <= kTen &&
        s.ourLength == 6 && lacksMasterOutsideSuit(l.led, false) &&
        findSuitWithMasterForPlay(l.led) != 0 && partnerLengthIn(l.t) == 0 &&
        seatLengthIn(l.t) == 0 && !pickSuitPartnerIsVoidIn() && !pickSideSuitSeatIsVoidIn() &&
        planTrickMargin() == 0) {
        reset();
        return second(ctx);
    }
    reset();
    // 15. The end for trump suits: the general choice.
    if (l.trumps && !(s.trumpsAccounted && !l.trumpsLed)) return handOverAtEnd(ctx);
    // 16. The last tenace rule, then the general choice.
    return lastTenaceRule(ctx, l);
}
