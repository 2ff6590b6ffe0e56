#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/following/declarer_third_groups.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/notrump/first_lead_suit_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"

namespace {

using namespace third_hand_steps;

// The terms of the group, read at its start (curSuit the suit led).
struct Dealt {
    Suit led = kNoSuit;
    Suit t = kNoSuit;
    bool trumps = false;
    bool trumpsLed = false;
    bool dummyWinning = false;
    bool canBeat = false;
    Rank w = kNoCard;
    Suit opening = kNoSuit;  // the suit of the opening lead
};

bool playIndex(PlayContext& ctx, int index) {
    sharedGlobal().curCardIndex = index;
    updateTrickWinner();
    ctx.decided = 1;
    return true;
}

// The second card, then the third in its place.
bool thirdAfterSecond(PlayContext& ctx) {
    second(ctx);
    sharedGlobal().curCardIndex = 3;
    return true;
}

Rank dealt(Suit suit, int slot) {
    return workHandRank(suit, slot);
}

// Rules 4 and 5 share: an early notrump plan after a low opening lead from the left.
bool lowOpeningLeadFromLeft(const Dealt& d) {
    const AGlobal& g = sharedGlobal();
    return !d.trumps && g.playRuleFlagF && d.led == g.playMemoI && g.callLevel < '6' &&
           seatRank(1) >= kKing && partnerRank(1) >= kKing &&
           openingLeaderLetter() == lhoSeatLetter() && d.opening != d.led &&
           openingLeadRank() <= kSeven;
}

}  // namespace

bool declarerThirdDealtRules(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    Dealt d;
    d.led = s.led;
    d.t = s.trumps;
    d.trumps = g.trumpContract != 0;
    d.trumpsLed = d.trumps && d.led == d.t;
    d.dummyWinning = g.trickWinningCard.seat == s.partner;
    d.canBeat = g.ewCardChosenFlag != 0;
    d.w = g.trickWinningCard.rank;
    d.opening = openingLeadSuit();
    auto reset = [&] { g.curSuit = d.led; };
    reset();
    const bool master = holdsMasterCard();
    reset();
    const int played = playedCountOf(d.led);

    // 1. Part-score notrump, king-nine doubleton opposite the jack second: win or low.
    if (!d.trumps && g.callLevel >= '1' && g.callLevel <= '3' && played < 4 &&
        seatRank(2) == kNine && seatRank(1) >= kKing && workHandLength(d.led) <= 2 &&
        partnerRank(2) == kJack && !isRankAccountedFor(kQueen) && s.ourLength == 7 &&
        !isRankAccountedFor(kTen)) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 2. Early notrump, queen-ten doubleton with the top honours: the ten, planning the suit.
    // The suit that won the last trick is short between the seat and dummy: the two hands'
    // cards of it counted together, as the rule words it, not the seat's own cards alone.
    const Suit lastWon = g.lastTrickWinner.suit;
    if (s.tricks < 3 && d.led != g.lastTrick[1].suit && g.lastTrick[1].rank >= kTen &&
        g.lastTrick[3].rank >= kTen && inSuitRange(lastWon) && sideLengthInSuit(lastWon) < 6 &&
        !d.trumps && workHandLength(d.led) <= 2 && played < 3 &&
        ourSideDealtTopHonours(d.led, false) && seatRank(1) >= kQueen && partnerRank(2) >= kQueen &&
        seatRank(2) == kTen && s.ourLength == 8 && !isRankAccountedFor(kJack) &&
        isRankAccountedFor(kNine)) {
        reset();
        second(ctx);
        g.chosenSuitMemo = d.led;
        g.suitChoiceFlags[1] = 1;
        g.planSuit = d.led;
        g.planSeat = g.curSeat;
        return true;
    }
    reset();
    // 3. Over-ruff the left-hand opponent with the cheapest trump that wins.
    if (d.trumps && !d.trumpsLed && seatLengthIn(d.t) > 0 && seatLength() == 0 &&
        g.trickWinningCard.suit == d.t && d.w < seatRankIn(d.t, 1) && !d.dummyWinning &&
        lhoVoidInTrumps()) {
        g.curSuit = d.t;
        const int index = findCheapestWinnerBelowTop() ? g.chosenCardIndex : 1;
        return playIndex(ctx, index);
    }
    reset();
    // 4. After a low opening lead from the left: the second card of two honours each.
    if (s.tricks < 5 && lowOpeningLeadFromLeft(d) && seatRank(2) >= kTen &&
        partnerRank(2) >= kTen && currentSideLastSuit() == d.opening &&
        !isRankAccountedFor(kQueen) && !holdsMasterInSuit(d.opening)) {
        reset();
        return second(ctx);
    }
    reset();
    // 5. The same with a longer dummy.
    if (s.tricks < 5 && lowOpeningLeadFromLeft(d) && seatRank(2) >= kNine &&
        partnerRank(3) >= kNine && !isRankAccountedFor(kQueen) &&
        !holdsMasterInSuit(d.opening) && currentSideLastSuit() == d.opening) {
        reset();
        return second(ctx);
    }
    reset();
    // 6. A tenace in the noted suit: the second card.
    const bool sixSkipped =
        d.trumps && !s.trumpsAccounted && (played >= 8 || opponentShowedOutOfCurrentSuit());
    reset();
    if (!sixSkipped && seatLength() >= 2 && seatRank(2) > d.w && !d.dummyWinning &&
        (seatRank(2) == seatRank(1) - 3 || seatRank(2) == highestPlayed(d.led) - 1) &&
        !opponentsWouldSetWith(1, false) && g.playMemoI == d.led && master &&
        g.planMemoB.suit == d.led && !isRankAccountedFor(seatRank(1) - 1) &&
        !isRankAccountedFor(seatRank(1) - 2)) {
        reset();
        return second(ctx);
    }
    reset();
    // 7. Notrump, dummy's long suit with the seat's short honours: win or low, noting it.
    if (g.callLevel < '6' && s.tricks >= 2 && !d.trumps && workHandLength(d.led) <= 2 &&
        dealt(d.led, 2) >= kNine && dealt(d.led, 1) >= kQueen && played < 3 &&
        d.led == g.countedLongestSuit && ourSideDealtTopHonours(d.led, false) &&
        partnerRank(3) >= kNine) {
        reset();
        playWinningOrLow(ctx.decided);
        g.chosenSuitMemo = d.led;
        g.suitChoiceFlags[1] = 1;
        return true;
    }
    reset();
    // 8. The contract in danger with the trumps drawn: unblock our ace-high doubleton under
    // dummy's honour, noting the suit.
    if (d.trumps && s.trumpsAccounted && opponentsWouldSetWith(1, false) && d.led != d.t &&
        seatRank(1) == kAce && seatRank(2) >= kJack && partnerRank(1) >= kJack && played < 3 &&
        highestPlayed(d.led) <= kTen && workHandLength(d.led) <= 2 && s.ourLength >= 7 &&
        !ourSideDealtTopHonours(d.led, false) && !findPlannedSuitWithTopCards(false) &&
        firstSideSuitBothHoldNoMaster(false)) {
        reset();
        second(ctx);
        g.chosenSuitMemo = d.led;
        g.suitChoiceFlags[1] = 1;
        return true;
    }
    reset();
    // 9. Eight trumps, the eight second over a trump ruffed last trick: the eight.
    if (g.levelAdvanced && s.tricks < 3 && d.trumpsLed && partnershipTrumpCount() == 8 &&
        seatLength() <= 2 && played >= 6 && !d.dummyWinning && seatRank(2) > d.w &&
        seatRank(2) == kEight && !ourSideDealtTopHonours(d.t, false) &&
        ourSideDealtTopHonours(d.t, true) && g.lastTrick[4].suit == d.t &&
        g.lastTrick[4].rank >= kNine) {
        reset();
        second(ctx);
        g.northPlanRecord.suit = d.led;
        return true;
    }
    reset();
    // 10. Three notrump, ace-jack fourth: the third card, planning the suit for dummy.
    if (g.levelAdvanced && !d.trumps && g.callLevel == '3' && s.tricks == 1 &&
        workHandLength(d.led) == 4 && dealt(d.led, 1) == kAce && dealt(d.led, 2) == kJack &&
        (dealt(d.led, 3) == kEight || dealt(d.led, 3) == kNine) &&
        partnerRank(1) < dealt(d.led, 3) && partnerLength() >= 3 && d.w < dealt(d.led, 3) &&
        played < 3 && findSuitToCashOrEstablish(false)) {
        reset();
        thirdAfterSecond(ctx);
        g.chosenSuitMemo = d.led;
        g.suitChoiceFlags[1] = 1;
        g.planSuit = d.led;
        g.planSeat = s.partner;
        g.planFlag = 1;
        return true;
    }
    reset();
    // 11. Notrump, trick three in dummy's plan suit: win or low.
    if (!d.trumps && s.tricks == 2 && g.callLevel < '6' && g.planSuit == d.led &&
        g.planSeat == s.partner && g.planFlag && g.chosenSuitMemo == g.planSuit &&
        g.suitChoiceFlags[1] && inSuitRange(d.opening) && dealt(d.opening, 1) == kKing &&
        dealt(d.opening, 2) == kJack && highestPlayed(d.opening) <= kTen &&
        partnerRankIn(d.opening, 1) <= kTen && g.planSuit != d.opening) {
        return winOrLow(ctx);
    }
    // 12. Small slam, trick two: the ten third of trumps.
    const Suit c = g.countedLongestSuit;
    if (d.trumpsLed && s.tricks == 1 && g.callLevel == '6' && g.playMemoI == d.t &&
        g.playRuleFlagF && g.dummyLetter == seatLetter(s.partner) && g.trumpSafetyFlag &&
        dealt(d.t, 3) == kTen && d.w <= kNine && playedCountOf(d.t) < 3 &&
        partnerLengthIn(d.t) <= 1 && inSuitRange(c) && workHandLength(c) <= 1) {
        reset();
        return playIndex(ctx, 3);
    }
    reset();
    // 13. Trick two below a slam against a bid on the left: the lowest trump.
    if (d.trumpsLed && s.tricks == 1 && g.callLevel < '6' && g.playMemoI == 0 &&
        !isRankAccountedForIn(d.t, kAce) && partnershipTrumpCount() >= 9 && d.w <= kTen &&
        playedCountOf(d.t) < 3 && partnerLengthIn(d.t) <= 2 && dealt(d.t, 1) >= kQueen &&
        partnerRank(1) <= kTen && lastOpponentBidByLho() && theirHighestSuitBid() != 'b' &&
        ourSeatMark() != kUnset) {
        reset();
        return playIndex(ctx, trumpHeldCount());
    }
    reset();
    // 14. Part-score notrump: unblock the ace of the opening-lead suit for dummy's long suit.
    if (s.tricks >= 2 && g.callLevel >= '1' && g.callLevel <= '3' && !d.trumps &&
        seatLength() == 0 && d.led == g.chosenSuitMemo && g.suitChoiceFlags[1] &&
        d.led == g.countedLongestSuit && dummyOriginalLength() >= 6 && d.led != d.opening &&
        partnerRank(1) >= kTen && played < 7 && workHandLength(d.led) == 1 &&
        dealt(d.led, 1) == kKing && inSuitRange(d.opening)) {
        const bool noOtherSuit = !findSuitToCashOrEstablish(false);
        reset();
        if (noOtherSuit && openingLeadRank() <= kEight && seatRankIn(d.opening, 1) == kAce &&
            partnerRankIn(d.opening, 1) == kQueen && playedCountOf(d.opening) < 5 &&
            highestPlayed(d.opening) < kKing &&
            seatLengthIn(d.opening) + partnerLengthIn(d.opening) < 4 &&
            (g.playLoopSeat == g.curSeat || g.playLoopSeat == s.partner)) {
            g.curSuit = d.opening;
            g.curCardIndex = 1;
            ctx.decided = 1;
            return true;
        }
    }
    reset();
    // 15. Notrump, four cards to the ten third in the chosen suit: the third card.
    if (s.tricks < 4 && !d.trumps && g.chosenSuitMemo == d.led && planTrickMargin() >= 2 &&
        played < 3 && partnerLength() >= 2 && partnerRank(1) >= kTen && seatLength() >= 4 &&
        seatRank(3) >= kTen && seatRank(3) > g.currentTrick[2].rank &&
        g.currentTrick[2].suit == d.led && !isRankAccountedFor(kQueen) && s.ourLength == 7) {
        reset();
        if (!findSuitToCashOrEstablish(false)) {
            reset();
            return thirdAfterSecond(ctx);
        }
    }
    reset();
    // 16. King second with a bare king in the weak short suit, dummy long and low: win or
    // low, and plan the suit.
    const Suit weak = g.weakShortSuit;
    if ((!d.trumps || s.trumpsAccounted) && inSuitRange(weak) && weak != d.led &&
        workHandLength(weak) == 2 && dealt(weak, 1) == kKing && playedCountOf(weak) == 0 &&
        seatRank(2) == kKing && seatRank(3) <= kTen && !isRankAccountedFor(kQueen) &&
        partnerRank(1) <= kTen && partnerLength() >= 3 && !opponentsWouldSetWith(1, false)) {
        reset();
        playWinningOrLow(ctx.decided);
        g.chosenSuitMemo = d.led;
        g.suitChoiceFlags[1] = 1;
        g.planSuit = d.led;
        g.planSeat = g.curSeat;
        return true;
    }
    reset();
    // 17. Dummy's noted suit holds with a high card: win or low.
    if (g.planMemoB.suit == d.led && g.planMemoB.seat == s.partner && !g.planMemoB.flag &&
        d.w >= kTen && d.dummyWinning && master) {
        return winOrLow(ctx);
    }
    // 18. Eight trumps, king-x-nine: the nine against a bid on the left.
    if (d.trumpsLed && g.callLevel < '6' && !s.trumpsAccounted && partnershipTrumpCount() == 8 &&
        !g.trumpSafetyFlag && !g.playRuleFlagB && seatRank(3) == kNine && d.w <= kEight &&
        partnerRank(1) >= kKing && seatRank(1) >= kKing && lastOpponentBidByLho() &&
        onlyOneSideSuitLeft(true) && seatLengthIn(g.chosenSuit) > 0 && ourSideHoldsTopCards(true)) {
        reset();
        if (!isRankAccountedFor(kTen) && opponentsWouldSetWith(1, false)) {
            reset();
            return thirdAfterSecond(ctx);
        }
    }
    reset();
    // 19. Notrump, ace or king small opposite dummy's honour-jack: win or low.
    if (!d.trumps && played < 3 && workHandLength(d.led) == 3 && dealt(d.led, 1) >= kKing &&
        dealt(d.led, 2) <= kEight && partnerRank(1) >= kKing && partnerRank(2) == kJack &&
        partnerRank(3) <= kEight && s.ourLength == 8 && !isRankAccountedFor(kQueen)) {
        return winOrLow(ctx);
    }
    // 20. Dummy's jack has won in its noted suit: the queen from ace-queen.
    if (g.planMemoB.suit == d.led && g.planMemoB.seat == s.partner && !g.planMemoB.flag &&
        played == 6 && highestPlayed(d.led) == kJack &&
        g.suitCardsOut[d.led][1].seat == s.partner && dealt(d.led, 1) == kAce &&
        seatRank(2) == kQueen && opponentsWouldSetWith(1, false) &&
        sideLengthInCurrentSuit() + playedCountInSuit(false) < 12) {
        reset();
        if (!findSuitToCashOrEstablish(false)) {
            reset();
            return second(ctx);
        }
    }
    reset();
    // 21. Small slam, king-ten after six cards: win or low.
    const int trumps = seatLengthIn(d.t);
    if (d.trumps && s.trumpsAccounted && g.callLevel == '6' && !d.trumpsLed &&
        workHandLength(d.led) == 3 && dealt(d.led, 3) == kNine && g.suitChoiceFlags[1] &&
        d.led == g.chosenSuitMemo && seatRank(1) >= kKing && seatRank(2) == kTen && played == 6 &&
        partnerRank(1) >= kKing && trumps > 0 && seatRankIn(d.t, trumps) < partnerRankIn(d.t, 1) &&
        opponentsWouldSetWith(1, false) && s.ourLength == 7 && findSuitPartnerShortOrLow()) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 22. Small slam over a 2NT overcall on the left: the second card.
    if (d.canBeat && g.callLevel == '6' && s.trumpsAccounted &&
        (d.led == kSpades || d.led == kHearts) && seatRank(1) == seatRank(2) + 3 &&
        partnerRank(1) == seatRank(2) + 2 && partnerLength() >= 2 && partnerRank(2) <= kTen &&
        !opponentShowedOutOf(d.led) && !isRankAccountedFor(kJack) && ourSideHoldsTopCards(true) &&
        theirLastBid(1) == '2' && theirLastBid(2) == 't' && theirSeatMark() == lhoSeatLetter() &&
        ourSideDealtTopHonours(d.led, false) && played == 6) {
        reset();
        return second(ctx);
    }
    reset();
    // 23. Trick two, a long trump suit with king-jack against a high bid on the left.
    if (d.canBeat && d.trumps && s.tricks == 1 && d.trumpsLed && partnershipTrumpCount() >= 9 &&
        !g.trumpSafetyFlag && dealt(d.t, 2) == kKing && dealt(d.t, 3) == kJack &&
        highestPlayed(d.t) <= kNine && workHandLength(d.t) >= 6 && lastOpponentBidByLho() &&
        theirLastBid(1) >= '4') {
        reset();
        second(ctx);
        g.curCardIndex = (seatRank(4) == kNine && !isRankAccountedFor(kTen)) ? 4 : 3;
        return true;
    }
    reset();
    // 24. Three notrump at trick two, a seven-card suit with nine-count: win or low.
    if (!d.trumps && g.callLevel == '3' && s.tricks == 1 && d.led != lastWon &&
        ourSideDealtTopHonours(d.led, false) && workHandLength(d.led) <= 2 &&
        dealt(d.led, 1) >= kKing && dealt(d.led, 2) <= kNine && partnerRank(2) >= kQueen &&
        partnerRank(3) <= kNine && g.currentTrick[1].rank <= kNine && s.ourLength == 7) {
        const int nines = countPartnershipNinesOrBetter(d.led);
        reset();
        if ((nines == 3 || (nines == 4 && isRankAccountedFor(kNine))) &&
            !findSuitWithMaster(true, false)) {
            reset();
            playWinningOrLow(ctx.decided);
            g.chosenSuitMemo = d.led;
            g.suitChoiceFlags[1] = 1;
            return true;
        }
    }
    reset();
    return false;
}
