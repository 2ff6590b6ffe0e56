#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/declarer_predicates.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/east_west/trick_progress_tests.h"
#include "engine/play/following/declarer_third_groups.h"
#include "engine/play/following/hand_over.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/trump_play_choice.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using namespace third_hand_steps;

// The terms of the group, read at its start.
struct Group {
    Suit led = kNoSuit;
    bool slam = false;
    bool planned = false;  // the side planned the suit led
    bool dummyWinning = false;
    bool canBeat = false;
    bool trumpsOut = false;  // a trump contract whose trumps are not all placed
};

bool trumpContract() {
    return sharedGlobal().trumpContract != 0;
}

Rank winning() {
    return sharedGlobal().trickWinningCard.rank;
}

bool playIndex(PlayContext& ctx, int index) {
    sharedGlobal().curCardIndex = index;
    updateTrickWinner();
    ctx.decided = 1;
    return true;
}

bool winOrLowRecorded(PlayContext& ctx) {
    playWinningOrLow(ctx.decided);
    updateTrickWinner();
    ctx.decided = 1;
    return true;
}

// 1. Slam: ruff high with a long suit to establish.
bool slamRuffHigh(PlayContext& ctx, const Group& r, const FollowingState& s) {
    const AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || seatLength() != 0 || g.playMemoI != 0 || !trumpContract() ||
        s.tricks < 3 || !r.slam || !chooseTrumpPlay() || seatLengthIn(s.trumps) < 2) {
        return false;
    }
    if (seatRankIn(s.trumps, trumpHeldCount()) >= partnerRankIn(s.trumps, 1)) return false;
    if (chooseLongSuitToEstablish() == 0) return false;
    ruffWithTopTrump(ctx.decided);
    return true;
}

// 2. The ace-jack over a missing honour in a planned side suit: the jack.
bool aceJackTenace(PlayContext& ctx, const Group& r, const FollowingState& s) {
    const AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || r.led == s.trumps || !r.planned || !sidePlannedTrumpSuit() ||
        playedCountOf(r.led) >= 8 || !holdsAceJackOverMissingHonour()) {
        return false;
    }
    return second(ctx);
}

// 3. A short master in a planned suit with our top honours, dummy winning: general choice.
bool shortMasterUnderDummy(PlayContext& ctx, const Group& r) {
    if (!holdsMasterCard() || !r.canBeat || !r.dummyWinning || seatLength() > 2 || !r.planned ||
        otherSuitUnderControl() || !ourSideDealtTopHonours(r.led, false) ||
        !secondCardBeatsWinnerInSequence() || !nextCardIsSafe()) {
        return false;
    }
    sharedGlobal().curSuit = r.led;
    return handOverInSuitLed(ctx);
}

// 4. Notrump: cash out the plan suit once it is counted.
bool notrumpCashOut(PlayContext& ctx, const Group& r) {
    AGlobal& g = sharedGlobal();
    if (trumpContract() || g.chosenSuitMemo != r.led || !g.suitChoiceFlags[1] ||
        g.planSuit != g.chosenSuitMemo || partnerRank(2) < kTen || playedCountOf(r.led) < 6 ||
        highestPlayed(r.led) < kTen || !holdsMasterCard() || ourSideHonoursAllWin() ||
        !r.canBeat || seatLength() != 2 || !r.planned || otherSuitUnderControl() ||
        opponentsWouldSetWith(1, false)) {
        return false;
    }
    g.curSuit = r.led;
    if (sideLengthInCurrentSuit() + playedCountInSuit(false) < 10 || !ourSideHoldsTopCards(false)) {
        return false;
    }
    g.curSuit = r.led;
    return handOverInSuitLed(ctx);
}

// 5. Short in dummy's long suit with eight trumps or fewer: plan the trumps, win the trick.
bool trumpPlanWithLongSuit(PlayContext& ctx, const Group& r, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || !trumpContract() || partnershipTrumpCount() >= 9 || !holdsMasterCard() ||
        !r.canBeat || seatLength() < 2 || workHandLength(r.led) > 2 || !r.planned ||
        otherSuitUnderControl() || opponentsWouldSetWith(1, false) ||
        !secondCardBeatsWinnerInSequence() || !pickSuitPartnerIsVoidIn()) {
        return false;
    }
    g.curSuit = r.led;
    const Suit c = g.countedLongestSuit;
    if (!inSuitRange(c) || c != r.led || partnerRankIn(s.trumps, 3) != kQueen ||
        partnerLengthIn(c) < 5 || isRankAccountedFor(kKing) ||
        !firstSideSuitBothHoldNoMaster(false)) {
        return false;
    }
    g.planSuit = s.trumps;
    g.planSeat = g.curSeat;
    g.planFlag = 1;
    g.chosenSuitMemo = s.trumps;
    g.suitChoiceFlags[1] = 1;
    g.playRuleFlagB = 0;
    // The seat must follow: it wins as cheaply as it can.
    g.curSuit = r.led;
    playWinningOrLow(ctx.decided);
    ctx.decided = 1;
    return true;
}

// 6. The master in sequence under dummy's winner: win or low. False goes on to rule 7.
bool masterUnderDummy(PlayContext& ctx, const Group& r) {
    AGlobal& g = sharedGlobal();
    if (!holdsMasterCard() || !r.canBeat || !r.dummyWinning || seatLength() < 2 || !r.planned ||
        otherSuitUnderControl() || opponentsWouldSetWith(1, false)) {
        return false;
    }
    g.curSuit = r.led;
    if (rhoSuitMark() && sideLengthInCurrentSuit() + playedCountInSuit(false) == 12) return false;
    g.curSuit = r.led;
    return secondCardBeatsWinnerInSequence() && winOrLow(ctx);
}

// 7. A tenace over dummy's winner, the card between out: the second card.
bool tenaceOverDummy(PlayContext& ctx, const Group& r, const FollowingState& s) {
    if (r.led == s.trumps || !canAffordToDuck() || !holdsMasterCard() || seatRank(1) < kTen ||
        !r.planned || seatLength() < 2 || otherSuitUnderControl() || !r.dummyWinning ||
        seatRank(1) != winning() + 2) {
        return false;
    }
    sharedGlobal().curSuit = r.led;
    if (isRankAccountedFor(winning() + 1)) return false;
    return second(ctx);
}

// 8. Over dummy's lower card: the ace over dummy's honour, a marked opponent, or the top.
bool overDummysLowerCard(PlayContext& ctx, const Group& r, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || r.led == s.trumps || g.trickWinningCard.suit != r.led || !r.canBeat ||
        seatLength() < 2 || !r.planned || otherSuitUnderControl() ||
        partnerRank(1) >= seatRank(1)) {
        return false;
    }
    g.curSuit = r.led;
    if (partnerLacksCardAtCount() && followSuitPlan()) return false;
    g.curSuit = r.led;
    if (seatRank(1) == kAce && r.dummyWinning && winning() >= kJack && partnerRank(1) >= kJack &&
        !isRankAccountedFor(kKing) && playedCountOf(r.led) < 3) {
        g.curSuit = r.led;
        return winOrLowRecorded(ctx);
    }
    g.curSuit = r.led;
    if (r.dummyWinning && lhoSuitMark()) return winOrLowRecorded(ctx);
    g.curSuit = r.led;
    if (trumpContract() && g.playMemoI == r.led && seatRank(2) >= kJack &&
        topTrumpBeatsOpponents(false) && holdsMasterCard() && !opponentsWouldSetWith(1, false) &&
        !r.dummyWinning && seatRank(1) > g.currentTrick[2].rank) {
        g.curSuit = r.led;
        if (playedCountOf(r.led) >= 8 && !lhoMarkInWinnerSuit()) return playIndex(ctx, 1);
        g.curSuit = r.led;
        if (partnerLacksCardAtCount()) return playIndex(ctx, 2);
    }
    g.curSuit = r.led;
    return playIndex(ctx, 1);
}

// 9. Trumps: the nine from king-nine or ace-nine under dummy's low winner.
bool trumpNineUnderDummy(PlayContext& ctx, const Group& r, const FollowingState& s) {
    const AGlobal& g = sharedGlobal();
    if (r.led != s.trumps || !g.levelAdvanced || s.trumpsAccounted || !r.canBeat ||
        opponentsWouldSetWith(1, false) || winning() > kEight || sidePlannedTrumpSuit() ||
        seatRank(2) != kNine || seatRank(1) < kKing || playedRank(r.led, 2) != kTen ||
        highestPlayed(r.led) < kKing || partnerRank(1) > kEight) {
        return false;
    }
    return second(ctx);
}

// 10. Dummy's last card is winning and the seat holds a tenace over it.
bool dummysLastCardWinning(PlayContext& ctx, const Group& r, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (trumpContract() && !s.trumpsAccounted) return false;
    if (!r.dummyWinning || !r.canBeat || partnerLength() != 0 || seatLength() < 2 ||
        winnerTwoBelowSeatTop() || seatRank(1) == winning() + 1) {
        return false;
    }
    if (!tenaceOverTrickWinner() || seatRank(1) == winning() - 1) return false;
    g.curSuit = r.led;
    // The master branch: the seat's winners make the contract, or dummy can ruff.
    const bool winnersEnough = countWinnersWithPartner(false) && !followSuitPlan();
    g.curSuit = r.led;
    const bool dummyRuffs = trumpContract() && s.trumpsAccounted && partnerLength() == 0 &&
                            partnerLengthIn(s.trumps) > 0;
    if ((winnersEnough || dummyRuffs) && holdsMasterCard()) {
        g.curSuit = r.led;
        if (g.playMemoI == r.led && seatRank(2) > winning() && s.trumpsAccounted &&
            findSuitPartnerShortOrLow() && pickSuitHighOppositeLow()) {
            g.curSuit = r.led;
            g.playRuleFlagA = 0;
            return recordIndex(ctx, 2);
        }
        g.curSuit = r.led;
        return recordIndex(ctx, 1);
    }
    g.curSuit = r.led;
    if (holdsMasterCard() && sideLengthInCurrentSuit() + playedCountInSuit(false) >= 12 &&
        g.currentTrick[2].suit != r.led) {
        g.curSuit = r.led;
        return handOverInSuitLed(ctx);
    }
    g.curSuit = r.led;
    if (g.playMemoI != r.led) {
        if (holdsMasterCard() && !followSuitPlan() && wouldMakeContractWith(1)) {
            g.curSuit = r.led;
            return recordIndex(ctx, 1);
        }
    } else if (!isEquivalentUp(winning(), seatRank(2)) && !isEquivalentUp(seatRank(2), winning())) {
        g.curSuit = r.led;
        return second(ctx);
    }
    g.curSuit = r.led;
    return winOrLow(ctx);
}

// The opening tests of the slam trump rules: drawing trumps with a side suit of ace-king-queen.
bool slamTrumpDrawOpens(const Group& r, const FollowingState& s) {
    return trumpContract() && !s.trumpsAccounted && r.led == s.trumps && !trumpControlTest() &&
           firstSideSuitBothHoldNoMaster(false) && !opponentsWouldSetWith(1, false);
}

// 11. Small slam: draw trumps with a side suit of ace-king-queen ready.
bool smallSlamTrumpDraw(PlayContext& ctx, const Group& r, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel != '6' || !trumpContract() || s.trumpsAccounted || r.led != s.trumps ||
        playedCountOf(s.trumps) >= 2 || g.currentTrick[2].suit == s.trumps) {
        return false;
    }
    if (!slamTrumpDrawOpens(r, s) || !shouldDrawTrumps() || !opponentsHoldHighTrump() ||
        !findSideSuitWithAceKingQueen()) {
        g.curSuit = r.led;
        return false;
    }
    g.curSuit = r.led;
    g.curCardIndex = 1;
    recordCardToPlay();
    g.playRuleFlagB = 1;
    g.playRuleFlagC = 0;
    g.drawTrumpsFlag = 1;
    g.chosenSuitMemo = g.chosenSuit;
    g.suitChoiceFlags[1] = 1;
    g.planSuit = g.chosenSuit;
    ctx.decided = 1;
    return true;
}

// 12. Small slam: win the trump against a lone opponents' bid on the left.
bool smallSlamTrumpAgainstBid(PlayContext& ctx, const Group& r, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel != '6' || !trumpContract() || s.trumpsAccounted || r.led != s.trumps ||
        r.dummyWinning || winning() < kJack || g.playPhaseChar != lhoSeatLetter() ||
        workHandRank(s.trumps, 1) != kAce || workHandRank(s.trumps, 2) < kQueen ||
        ourSideDealtTopHonours(s.trumps, false)) {
        return false;
    }
    if (!slamTrumpDrawOpens(r, s) || !findSideSuitWithAceKingQueen() || !ourSideFlagF() ||
        isTheirStrongTwoBid() || theirHighestSuitBid() != 'b' || !lastOpponentBidByLho()) {
        g.curSuit = r.led;
        return false;
    }
    g.curSuit = r.led;
    return winOrLow(ctx);
}

// 13. Slam: the top trump with the ace and king between the hands. A seat with no trump left
// has no top trump to play on dummy's trump lead (the ace and king may be in dummy's hand):
// the rule does not fire, and the seat discards by the later rules.
bool slamTopTrump(PlayContext& ctx, const Group& r, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (!r.slam || !trumpContract() || s.trumpsAccounted || r.led != s.trumps ||
        seatLengthIn(s.trumps) == 0 ||
        !ourSideDealtTopHonours(s.trumps, true) || !slamTrumpDrawOpens(r, s) ||
        !findSideSuitWithAceKingQueen()) {
        g.curSuit = r.led;
        return false;
    }
    g.curSuit = r.led;
    return recordIndex(ctx, 1);
}

}  // namespace

bool declarerThirdSlamTenaceRules(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    Group r;
    r.led = s.led;
    r.slam = g.callLevel == '6' || g.callLevel == '7';
    r.planned = s.plannedLed;
    r.dummyWinning = g.trickWinningCard.seat == s.partner;
    r.canBeat = g.ewCardChosenFlag != 0;
    r.trumpsOut = trumpContract() && !s.trumpsAccounted;
    g.curSuit = r.led;
    auto reset = [&] { g.curSuit = r.led; };
    // 1. Slam: ruff high with a long suit to establish.
    if (slamRuffHigh(ctx, r, s)) return true;
    reset();
    // 2. The ace-jack over a missing honour: the jack.
    if (aceJackTenace(ctx, r, s)) return true;
    reset();
    // Rules 3 to 6 only below a slam, and not on a side suit while trumps are out.
    const bool sideSuitTrumpsOut = r.trumpsOut && r.led != s.trumps;
    if (!r.slam && !sideSuitTrumpsOut && r.led != s.trumps) {
        // 3. A short master under dummy's winner.
        if (shortMasterUnderDummy(ctx, r)) return true;
        reset();
    }
    if (!r.slam) {
        // 4. Notrump: cash out the plan suit.
        if (notrumpCashOut(ctx, r)) return true;
        reset();
        // 5. Plan the trumps beside dummy's long suit.
        if (r.led != s.trumps && trumpPlanWithLongSuit(ctx, r, s)) return true;
        reset();
        // 6. The master in sequence under dummy's winner.
        if (r.led != s.trumps && masterUnderDummy(ctx, r)) return true;
        reset();
    }
    // 7. A tenace over dummy's winner.
    if (tenaceOverDummy(ctx, r, s)) return true;
    reset();
    // 8. Over dummy's lower card.
    if (overDummysLowerCard(ctx, r, s)) return true;
    reset();
    // 9. Trumps: the nine under dummy's low winner.
    if (trumpNineUnderDummy(ctx, r, s)) return true;
    reset();
    // 10. Dummy's last card winning.
    if (dummysLastCardWinning(ctx, r, s)) return true;
    reset();
    // 11. Small slam: draw trumps.
    if (smallSlamTrumpDraw(ctx, r, s)) return true;
    reset();
    // 12. Small slam: the trump against a lone bid on the left.
    if (smallSlamTrumpAgainstBid(ctx, r, s)) return true;
    reset();
    // 13. Slam: the top trump.
    if (slamTopTrump(ctx, r, s)) return true;
    reset();
    return false;
}
