#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/east_west/trick_progress_tests.h"
#include "engine/play/east_west_defence/trick_tests.h"
#include "engine/play/following/declarer_third_groups.h"
#include "engine/play/following/hand_over.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/declarer_holding_tests.h"
#include "engine/play/notrump/partner_suit_pattern.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using namespace third_hand_steps;

// The terms of the group, read at its start.
struct Following {
    Suit led = kNoSuit;
    bool noTrumpsOut = false;  // notrump, or every trump placed
    bool dummyWinning = false;
    bool canBeat = false;  // the driver marked a card of the seat's that beats the trick
    Rank w = kNoCard;      // the card winning the trick
};

bool trumpContract() {
    return sharedGlobal().trumpContract != 0;
}

bool seatHoldsExactlyTwo() {
    return seatRank(2) != kNoCard && seatRank(3) == kNoCard;
}

// Dummy has already played its card of the suit led; the seat holds two or more.
bool dummyDoneSeatHoldsTwo() {
    return partnerLength() == 0 && seatRank(2) != kNoCard;
}

// The index the master-tenace rule chooses; 0 when none of its choices applies (never: the
// last choice is the second card).
int masterTenaceIndex(const Following& f, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    const Suit led = f.led;
    const int lowest = seatLength();
    auto reset = [&] { g.curSuit = led; };
    // The suit is counted: the top card.
    if (sideLengthInCurrentSuit() + playedCountInSuit(false) >= 12) return 1;
    // The seat's run touches dummy's winning card, or its second card is just above it: low.
    reset();
    if (runBelowTopTouchesPartnerWinner()) return lowest;
    reset();
    if (f.dummyWinning && seatRank(2) == f.w + 1) return lowest;
    // A slam plan in the suit with dummy's nine winning: low.
    if (s.tricks >= 7 && g.planMemoB.suit == led && g.planMemoB.seat == s.partner &&
        g.planMemoB.flag && g.suitChoiceFlags[1] && (g.callLevel == '6' || g.callLevel == '7') &&
        f.dummyWinning && f.w == kNine && !isRankAccountedFor(kKing) &&
        !isRankAccountedFor(kJack) && highestPlayed(led) == kTen && pickSuitHighCardsAccounted()) {
        reset();
        return lowest;
    }
    reset();
    const bool sideCardWinning = g.trickWinningCard.suit != s.trumps || !trumpContract();
    // The ace-queen-nine dealt short with a side suit to ruff: the third card.
    if (s.trumpsAccounted && workHandLength(led) <= 3 && !isTrumpSuit(led) && sideCardWinning &&
        seatRank(3) >= kNine && playedCountOf(led) < 3 && g.callLevel < '6' &&
        pickSideSuitSeatIsVoidIn() && workHandRank(led, 2) == kQueen) {
        reset();
        if (!isRankAccountedFor(kKing) && f.w < workHandRank(led, 3) && !f.dummyWinning &&
            findSuitPartnerShortOrLow() && seatLengthIn(g.chosenSuit) <= 1 &&
            seatLengthIn(s.trumps) > 0 && !opponentsWouldSetWith(2, false) &&
            !findSuitToCashOrEstablish(false)) {
            reset();
            return 3;
        }
    }
    reset();
    // The ace-queen-nine with only the suit led left beside trumps: the third card.
    if (s.trumpsAccounted && !isTrumpSuit(led) && sideCardWinning && seatRank(3) == kNine &&
        playedCountOf(led) < 3 && g.callLevel < '6' && workHandRank(led, 2) == kQueen &&
        !isRankAccountedFor(kKing) && f.w < workHandRank(led, 3) && seatLengthIn(s.trumps) > 0 &&
        s.ourLength >= 7 && !opponentsWouldSetWith(1, false) && onlyOneSideSuitLeft(false) &&
        onlyOneSideSuitLeft(true) && g.chosenSuit == led) {
        reset();
        return 3;
    }
    reset();
    // Notrump slam one trick short with the plan suit run: the top card.
    const Suit planned = g.planMemoB.suit;
    if (!trumpContract() && inSuitRange(planned) && planned != led &&
        (g.callLevel == '6' || g.callLevel == '7') && planTrickMargin() == 1 &&
        playedCountOf(planned) >= 8 && (seatRank(1) == kAce || partnerRank(1) == kAce) &&
        s.ourLength >= 8 && countTopHonours() >= 3) {
        reset();
        return 1;
    }
    reset();
    // Late, the ace-queen dealt over a bidder on the left: low.
    if (s.tricks >= 8 && s.trumpsAccounted && lastOpponentBidByLho() && theirSideBidFlag() &&
        playedCountOf(led) < 3 && workHandRank(led, 1) == kAce && workHandRank(led, 2) == kQueen &&
        workHandRank(led, 3) >= kNine && seatLength() >= 3 && !isRankAccountedFor(kKing) &&
        !isRankAccountedFor(kJack) && onlySideSuitWithTrumps()) {
        reset();
        return lowest;
    }
    reset();
    // Ace-queen third beside partner's long suit: finesse, or play for the drop. The third card
    // of dummy's long suit is read in declarer's hand as dealt, the holding the entry to that
    // suit depends on. The suit compared is the last side suit the seat holds, which the
    // one-side-suit test leaves chosen whatever it answers: a seat out of trumps, or with two
    // side suits left, still finds dummy's suit there when it is the last one it holds.
    std::int32_t partnerSuit = kNoSuit;
    const bool partnerPattern = s.trumpsAccounted && partnerLongSuitsPattern(partnerSuit);
    if (partnerPattern) onlyOneSideSuitLeft(false);
    if (partnerPattern && g.chosenSuit == partnerSuit && partnerRank(1) >= kEight &&
        playedCountOf(led) < 3 && workHandRank(led, 2) == kQueen &&
        workHandRank(led, 4) == kNoCard && workHandRank(led, 1) == kAce &&
        workHandRank(partnerSuit, 3) >= kEight && lengthWithDummyOfChosen() == 6) {
        reset();
        if (!isRankAccountedFor(kKing) && !isRankAccountedFor(kJack) &&
            !isRankAccountedFor(kTen)) {
            return 3;
        }
        if (f.w == kKing && !f.dummyWinning && !isRankAccountedFor(kJack) &&
            !isRankAccountedFor(kTen)) {
            return 1;
        }
        return 2;
    }
    reset();
    // Dummy's eight-or-better second card below the jack: low.
    if (f.w < kEight && partnerRank(2) >= kEight && partnerRank(1) < kJack && g.playRuleFlagA) {
        return lowest;
    }
    // Early notrump, ace-queen-ten: the ten.
    if (s.tricks < 5 && !trumpContract() && playedCountOf(led) < 3 && seatRank(1) == kAce &&
        seatRank(2) == kQueen && seatRank(3) == kTen && f.w < kTen && s.ourLength < 9 &&
        !isRankAccountedFor(kKing) && !isRankAccountedFor(kJack) && !lastOpponentBidByLho() &&
        !wouldMakeContractWith(1)) {
        reset();
        return 3;
    }
    reset();
    // Two more tricks make the contract: cash the top card.
    if (f.canBeat && f.noTrumpsOut && f.w < seatRank(1)) {
        const bool safe = ourSideHonoursAllWin() ||
                          (ourSideHoldsTopCards(false) && seatLength() >= 2) ||
                          findSuitWithMasterForPlay(led) != 0;
        reset();
        if (safe && wouldMakeContractWith(2)) return 1;
    }
    reset();
    std::int32_t first = kNoSuit;
    std::int32_t second = kNoSuit;
    const bool aceQueenThird = seatRank(1) == kAce && seatRank(2) == kQueen && seatRank(3) != kNoCard;
    // Notrump ace-queen third, no master elsewhere, two long suits: the third card.
    if (f.canBeat && !trumpContract() && aceQueenThird && findSuitWithMasterForPlay(led) == 0 &&
        longSuitsPattern(first, second) && g.playRuleFlagA && wouldMakeContractWith(2)) {
        reset();
        return 3;
    }
    reset();
    // Notrump ace-queen-nine with a master elsewhere, dummy's high card winning: low.
    if (f.canBeat && !trumpContract() && aceQueenThird && seatRank(3) >= kNine &&
        findSuitWithMasterForPlay(led) != 0 && g.playRuleFlagA && f.dummyWinning &&
        f.w >= kNine) {
        reset();
        return lowest;
    }
    reset();
    // Notrump ace-queen-jack with dummy's two long suits held: the top card. Dummy must hold
    // both of the seat's two suits (dummy holds its own two by definition), so the top card is
    // cashed only when dummy can follow to the seat's suits.
    if (f.canBeat && !trumpContract() && seatRank(1) == kAce && seatRank(2) == kQueen &&
        seatRank(3) == kJack && findSuitWithMasterForPlay(led) == 0 && !f.dummyWinning &&
        longSuitsPattern(first, second)) {
        std::int32_t partnerFirst = kNoSuit;
        std::int32_t partnerSecond = kNoSuit;
        const bool bothHeld = partnerHeldSuitsPattern(partnerFirst, partnerSecond) &&
                              inSuitRange(first) && inSuitRange(second) &&
                              partnerLengthIn(first) > 0 && partnerLengthIn(second) > 0;
        reset();
        if (bothHeld) return 1;
    }
    reset();
    // A master suit elsewhere with equal cards enough to make the contract: the top card.
    if (f.canBeat && f.noTrumpsOut && holdsMasterCard()) {
        const std::int32_t m = findSuitWithMasterForPlay(led);
        reset();
        if (inSuitRange(m) &&
            ((isEquivalentDown(seatRankIn(m, 1), seatRankIn(m, 2), m) && wouldMakeContractWith(3)) ||
             (isEquivalentDown(seatRankIn(m, 1), seatRankIn(m, 3), m) && wouldMakeContractWith(4)))) {
            reset();
            return 1;
        }
    }
    reset();
    // Otherwise the second card.
    return 2;
}

// 8. A master tenace: the top, second, third or lowest card by the suit's count and plans.
bool masterTenace(PlayContext& ctx, const Following& f, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (!f.noTrumpsOut || !holdsMasterCard() || seatRank(2) != seatRank(1) - 2 ||
        opponentsWouldSetWith(1, false)) {
        return false;
    }
    g.curSuit = f.led;
    if (isRankAccountedFor(seatRank(1) - 1) || f.w >= seatRank(2) ||
        !(seatRank(1) == kAce || s.ourLength < 6) || pickSuitWithWinningHonours(false) != 0 ||
        wouldMakeContractWith(1)) {
        g.curSuit = f.led;
        return false;
    }
    g.curSuit = f.led;
    const int index = masterTenaceIndex(f, s);
    g.curSuit = f.led;
    g.curCardIndex = index;
    // Notrump, ducking with low cards in an unplanned suit: note the suit for the next round.
    if (!trumpContract() && index == 2 && !sidePlannedCurrentSuit() && seatRank(1) < kTen &&
        partnerRank(1) < kTen) {
        g.ewPlayPair[1] = f.led;
        g.ewPlayPair[2] = g.curSeat;
    }
    g.curSuit = f.led;
    ctx.decided = 1;
    updateTrickWinner();
    return true;
}

}  // namespace

bool declarerThirdFollowingRules(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    Following f;
    f.led = s.led;
    f.noTrumpsOut = !trumpContract() || s.trumpsAccounted;
    f.dummyWinning = g.trickWinningCard.seat == s.partner;
    f.canBeat = g.ewCardChosenFlag != 0;
    f.w = g.trickWinningCard.rank;
    g.curSuit = f.led;
    auto reset = [&] { g.curSuit = f.led; };
    const bool pairedWithDummy = seatHoldsExactlyTwo() && partnerRank(3) != kNoCard &&
                                 isEquivalentUp(seatRank(1), partnerRank(2));
    // 1. Equal honours with dummy, an opponent winning: low.
    if (!f.canBeat && pairedWithDummy && seatRank(1) < f.w) {
        reset();
        if (ourSideHoldsTopCards(false)) return winOrLow(ctx);
    }
    reset();
    // 2. The same holding under any winner but dummy: the general choice in the suit. A trick
    // ruffed leaves it without a card, and the rules below go on.
    if (!f.dummyWinning && !f.canBeat && pairedWithDummy && handOverInSuitLedOrGoOn(ctx)) {
        return true;
    }
    reset();
    // 3. Unblock a bare ace under an opponent's ruff of dummy's long suit.
    if (trumpContract() && !isTrumpSuit(f.led) && g.trickWinningCard.suit == s.trumps &&
        !f.dummyWinning && !f.canBeat && f.led == g.countedLongestSuit &&
        workHandLength(f.led) <= 2 && seatHoldsExactlyTwo() && seatRank(1) == kAce &&
        seatRank(2) < kJack && ourSideDealtTopHonours(f.led, false) &&
        isRankAccountedFor(kJack) && s.ourLength >= 7 && !pickSuitByHonourCombination(false)) {
        reset();
        g.curCardIndex = 1;
        updateTrickWinner();
        ctx.decided = 1;
        return true;
    }
    reset();
    // 4. An opponent winning and no card to beat it: low.
    if (!f.dummyWinning && !f.canBeat) return winOrLow(ctx);
    // 5. Void under dummy's winner: signal or discard.
    if (trumpContract() && f.dummyWinning && seatLength() == 0 && !isTrumpSuit(f.led) &&
        (s.trumpsAccounted || (g.levelAdvanced && !lhoMarkInWinnerSuit())) &&
        followSuitChoice(false) && chooseCardWhenVoidOrSignal()) {
        takeChosenCard(ctx.decided);
        return true;
    }
    reset();
    // 6. Every card of the suit placed: the general choice in the suit.
    if (!isTrumpSuit(f.led) && f.noTrumpsOut && f.canBeat && dummyDoneSeatHoldsTwo() &&
        suitLedAllAccounted() && handOverInSuitLedOrGoOn(ctx)) {
        return true;
    }
    reset();
    // 7. Dummy winning below a top card that touches a played card: low.
    if (f.noTrumpsOut && f.dummyWinning && f.canBeat && dummyDoneSeatHoldsTwo() &&
        winnerTwoBelowSeatTop()) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 8. A master tenace.
    if (masterTenace(ctx, f, s)) return true;
    reset();
    // 9. Notrump slam: win or low in a suit whose honours all win.
    if (!trumpContract() && (g.callLevel == '6' || g.callLevel == '7') &&
        playedCountOf(f.led) >= 4 && playedCountOf(f.led) <= 7 && f.canBeat &&
        partnerLength() == 0 && seatRank(3) >= kNine && !findSuitToCashOrEstablish(false)) {
        reset();
        if (ourSideHonoursAllWin() && !compareCardWithDummy() &&
            !opponentShowedOutOfCurrentSuit()) {
            reset();
            return winOrLow(ctx);
        }
    }
    reset();
    // 10. Three notrump: unblock the ten of the suit to run.
    if (g.callLevel == '3' && !trumpContract() && g.chosenSuitMemo == f.led &&
        g.suitChoiceFlags[1] && f.dummyWinning && f.w < kNine && highestPlayed(f.led) >= kKing &&
        seatRank(2) >= kQueen && f.canBeat && partnerLength() == 0 && seatLength() >= 4 &&
        holdsMasterCard() && !followSuitPlan() && playedCountOf(f.led) < 7) {
        reset();
        if (!isRankAccountedFor(kJack) && seatRank(3) == kTen) {
            g.curCardIndex = 3;
            ctx.decided = 1;
            updateTrickWinner();
            return true;
        }
    }
    reset();
    // With trumps still out in a trump contract the remaining rules do not apply.
    if (!f.noTrumpsOut) return false;
    // 11. Below a slam with the trumps drawn, our queen-high doubleton or longer in the weak
    // short suit under dummy's winner: low, and go on with the suit to continue.
    if (s.trumpsAccounted && g.callLevel < '6' && f.dummyWinning && f.w < kJack &&
        playedCountOf(f.led) >= 6 && playedCountOf(f.led) <= 7 && highestPlayed(f.led) >= kKing &&
        f.led == g.weakShortSuit && seatLength() >= 2 && seatRank(1) == kQueen &&
        partnerLength() <= 1 && !holdsMasterCard() && pickSideSingleton() &&
        partnerLengthIn(g.chosenSuit) == 1 && !holdsMasterInSuit(g.chosenSuit) &&
        !ourSideHoldsTopCards(true) && chooseSuitToContinue()) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 12. The master over dummy's winner with the left-hand opponent marked: low.
    if (f.dummyWinning && f.canBeat && dummyDoneSeatHoldsTwo() && !winnerTwoBelowSeatTop() &&
        holdsMasterCard() && lhoSuitMark() && findSuitWithMasterForPlay(f.led) != 0) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 13. Small slam: keep the ten under dummy's winner.
    if (g.levelAdvanced && s.trumpsAccounted && g.callLevel == '6' && f.dummyWinning &&
        (f.w == kNine || f.w == kJack) && f.canBeat && partnerLength() == 0 &&
        seatRank(2) == kTen && holdsMasterCard() && !winnerTwoBelowSeatTop() &&
        !followSuitPlan() && playedCountOf(f.led) >= 4 && !tenaceOverTrickWinner() &&
        !opponentsWouldSetWith(1, false) && lacksMasterOutsideSuit(f.led, false)) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 14. The general choice under dummy's winner, unless the suit runs by itself.
    if (f.dummyWinning && f.canBeat && dummyDoneSeatHoldsTwo() && !winnerTwoBelowSeatTop() &&
        seatRank(1) != f.w + 1 && seatRank(1) != f.w - 1 && !tenaceOverTrickWinner()) {
        reset();
        const bool runsItself = holdsMasterCard() && followSuitPlan() &&
                                (playedCountOf(f.led) < 7 || s.trumpsAccounted) &&
                                isEquivalentUp(seatRank(1), f.w) && seatRank(2) == f.w + 1 &&
                                sideLengthInCurrentSuit() + playedCountInSuit(false) >= 11;
        reset();
        if (runsItself) return true;
        handOverInSuitLed(ctx);
        if (!ctx.decided) g.playMemoI = 0;
        return true;
    }
    reset();
    return false;
}
