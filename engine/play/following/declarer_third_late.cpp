#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/dummy_play/dummy_play_questions.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/suit_memos.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/following/declarer_third_groups.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using namespace third_hand_steps;

// The terms of the group, read at its start (curSuit the suit led).
struct Late {
    Suit led = kNoSuit;
    Suit t = kNoSuit;
    bool trumps = false;
    bool trumpsLed = false;
    bool dummyWinning = false;
    bool canBeat = false;
    Rank w = kNoCard;
};

}  // namespace

bool declarerThirdLateRules(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    Late l;
    l.led = s.led;
    l.t = s.trumps;
    l.trumps = g.trumpContract != 0;
    l.trumpsLed = l.trumps && l.led == l.t;
    l.dummyWinning = g.trickWinningCard.seat == s.partner;
    l.canBeat = g.ewCardChosenFlag != 0;
    l.w = g.trickWinningCard.rank;
    auto reset = [&] { g.curSuit = l.led; };
    reset();
    const bool master = holdsMasterCard();
    reset();
    const int played = playedCountOf(l.led);
    const bool belowSlam = g.callLevel < '6';

    // 1. Grand slam with the trumps drawn: unblock with the third card.
    std::int32_t first = kNoSuit;
    std::int32_t other = kNoSuit;
    if (g.callLevel == '7' && s.trumpsAccounted && planTrickMargin() >= 2 &&
        seatRank(2) == kKing && seatLengthIn(l.t) == 0 && partnerLengthIn(l.t) == 0 &&
        partnerRank(1) < seatRank(3) && ourSideDealtTopHonours(l.led, false) &&
        !compareCardWithDummy() && s.ourLength >= 8 &&
        sideLengthInCurrentSuit() + playedCountInSuit(false) >= 11 &&
        !opponentShowedOutOfCurrentSuit() && longSuitsPattern(first, other) &&
        !findSuitToCashOrEstablish(false)) {
        reset();
        second(ctx);
        g.curCardIndex = 3;
        return true;
    }
    reset();
    // 2. Small slam, trumps drawn, the seat out of trumps with A-J over the missing honour in
    // a side suit dummy cannot ruff: the jack.
    if (g.callLevel == '6' && s.trumpsAccounted && partnershipTrumpCount() == 8 &&
        planTrickMargin() >= 1 && !l.trumpsLed && seatRank(1) == kAce && seatRank(2) >= kJack &&
        seatLengthIn(l.t) == 0 && playedRank(l.led, 1) >= kQueen &&
        playedRank(l.led, 2) <= kTen && findSuitWithMasterForPlay(l.led) != kNoSuit &&
        lacksMasterOutsideSuit(l.t, false) && (reset(), opponentsWouldSetWith(1, false)) &&
        partnerVoidSuitWithFewTrumps()) {
        reset();
        return second(ctx);
    }
    reset();
    // 3. Trick eleven with only trumps left: win or low.
    if (l.trumpsLed && s.tricks == 10 && !s.trumpsAccounted && master && holdsOnlyOneSuit() &&
        rhoVoidInTrumps() && seatRank(2) >= kJack &&
        playedCountInSuit(true) + sideLengthInCurrentSuit() == 10 && countHighCards(true, false)) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 4. Trick two, jack-ten under two top honours with five trumps: the jack.
    if (l.trumps && s.tricks == 1 && seatRankIn(l.t, 5) == kTen && !l.trumpsLed &&
        seatRank(1) >= kKing && partnerRank(1) >= kKing && seatRank(2) == kJack &&
        seatRank(3) == kTen && l.led == g.playMemoI) {
        return second(ctx);
    }
    // 5. A late endplay in the last trick's suit: the second card.
    const Suit lastWon = g.lastTrickWinner.suit;
    if (s.tricks >= 9 && l.canBeat && !l.trumpsLed && seatRank(1) >= kKing &&
        seatRank(2) >= kNine && seatLength() == 2 && partnerRank(1) >= kNine && l.led == lastWon &&
        g.lastTrick[3].rank >= kJack && g.lastTrick[3].seat == lhoOf(g.curSeat) &&
        onlyOneSideSuitLeft(false) && countHighCards(true, false)) {
        reset();
        // The seat's trumps are read before partner's are counted: that count recounts the
        // acting hand, which with dummy on play would change the seat's count.
        const auto asManyTrumpsAsPartner = [] {
            const std::int32_t held = trumpHeldCount();
            return held == partnerTrumpCount();
        };
        if (opponentsWouldSetWith(1, false) && asManyTrumpsAsPartner() &&
            !wouldMakeContractWith(seatLengthIn(l.t) + 1)) {
            reset();
            return second(ctx);
        }
    }
    reset();
    // 6. The opening-lead suit over the opponents' bid: the second card.
    if (g.levelAdvanced && l.trumps && belowSlam && g.trumpSafetyFlag &&
        partnershipTrumpCount() >= 9 && planTrickMargin() >= 1 && l.canBeat && master &&
        partnerLength() == 0 && seatLength() == 2 && l.led != lastWon &&
        l.led == openingLeadSuit() && openingLeadRank() >= kEight &&
        seatRank(2) == openingLeadRank() - 1 &&
        seatLength() + playedCountInSuit(false) + 5 >= 12 && theirSeatMark() != kUnset &&
        theirSavedCallA(3) == kUnset && theirLastBidStrainIndex() == l.led) {
        reset();
        return second(ctx);
    }
    reset();
    // 7. Notrump, the king second of a long suit being established: win or low.
    if (!l.trumps && played < 4 && belowSlam && partnerRank(1) != kNoCard &&
        partnerRank(1) <= kNine && seatRank(2) == kKing && seatRank(3) <= kTen &&
        seatLength() >= 5 && g.playPhaseChar == rhoSeatLetter() && g.establishSuit == l.led &&
        countHighCards(true, false)) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 8. A trump lead the second hand shows out of: win or low.
    if (l.trumpsLed && trumpControlTest() && trumpsAllOut(1) && g.currentTrick[2].suit != l.t &&
        seatLength() > 0) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 9. Early on a ruffing plan: win or low with the master.
    const int trumps = seatLengthIn(l.t);
    if (l.trumps && g.playRuleFlagA && trumps > 0 && seatRankIn(l.t, trumps) < partnerRankIn(l.t, 1) &&
        !l.trumpsLed && s.tricks < 5 && l.canBeat && belowSlam && g.trumpSafetyFlag &&
        partnershipTrumpCount() == 8 && master && partnerLength() >= 2 &&
        workHandRank(l.led, 4) >= kNine && playedCountOf(l.t) < 5 && l.led == g.playMemoI &&
        !(isRankAccountedFor(kKing) && isRankAccountedFor(kQueen)) &&
        pickSideSuitSeatIsVoidIn() && findSuitPartnerShortOrLow() &&
        !opponentsWouldSetWith(1, false) && !findSuitWithMaster(false, false) &&
        !findSuitToCashOrEstablish(false)) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 10. Notrump, the ace in dummy's six-card suit: win or low.
    if (!l.trumps && !l.dummyWinning && l.w <= kSeven && belowSlam && seatRank(1) == kAce &&
        seatRank(2) != kNoCard && seatRank(2) <= kTen && l.led == g.countedLongestSuit &&
        dummyOriginalLengthOf(l.led) == 6 && s.tricks < 5 && l.canBeat &&
        partnerRank(2) == kQueen && played < 3 && !isRankAccountedFor(kJack) &&
        findSuitPartnerShortOrLow() && !opponentsWouldSetWith(1, false) &&
        findSuitToCashOrEstablish(false)) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 11. Early in a suit contract, dummy winning a suit both hands are out of, the trumps
    // planned after the left-hand opponent's lead of a two in the flagged suit: discard a side
    // singleton to ruff that suit later.
    if (l.trumps && l.dummyWinning && belowSlam && seatLength() == 0 && partnerLength() == 0 &&
        !lhoVoidInTrumps() && !g.trumpSafetyFlag && g.chosenSuitMemo == l.led &&
        !followSuitPlan() && g.establishSuit == l.t && s.tricks < 5 && g.suitChoiceFlags[1] &&
        !g.playRuleFlagB && sideFlaggedSuit() == openingLeadSuit() &&
        openingLeadRank() == kTwo && openingLeaderLetter() == lhoSeatLetter() &&
        pickSideSingleton() && g.chosenSuit != l.t) {
        g.curSuit = g.chosenSuit;
        if (selectLowestInSuit() != 0) {
            ctx.decided = 1;
            g.playRuleFlagB = 1;
            g.chosenSuitMemo = l.t;
            g.plannedSuitB = l.t;
            g.playRuleFlagC = 1;
            g.playMemoG = g.curSeat;
        }
        // With no card found, the closing steps choose.
        return true;
    }
    reset();
    // 12. Notrump, dummy's single high card in the marked suit: the second card, so only for
    // a seat that still holds two cards of the suit led.
    // The marked suit is asked first, whatever the flag: asking it notes the solid marked
    // suit that the notrump declarer's lead rules read later.
    if (!l.trumps && s.tricks >= 3) {
        const std::int32_t marked = bestMarkedSuit();
        reset();
        const bool preferred = l.canBeat && marked != 0 && preferEqualLengthMarkedSuit(marked) &&
                               g.chosenSuit == l.led;
        reset();
        if (preferred && seatRank(2) != kNoCard && partnerRank(1) >= kNine &&
            partnerLength() == 1 && seatRank(1) >= kNine && playedRank(l.led, 2) >= kNine &&
            findSuitWithMasterForPlay(l.led) != 0 && !opponentsWouldSetWith(1, false) &&
            !wouldMakeContractWith(1)) {
            reset();
            return second(ctx);
        }
    }
    reset();
    // 13. Small slam, the ten from ace-ten of trumps: the ten.
    if (g.callLevel == '6' && planTrickMargin() >= 1 && l.trumpsLed && !g.trumpSafetyFlag &&
        playedRank(l.t, 2) >= kQueen && !opponentShowedOutOfCurrentSuit() && trumpsAllOut(2) &&
        l.canBeat && seatRank(1) == kAce && seatRank(2) == kTen &&
        !opponentsWouldSetWith(1, false) && lacksMasterOutsideSuit(l.led, false)) {
        reset();
        return second(ctx);
    }
    reset();
    // 14. Three notrump, trick four: the queen after the ace of the suit was led.
    const Suit c = g.countedLongestSuit;
    if (g.levelAdvanced && g.callLevel == '3' && s.tricks == 3 && inSuitRange(c) && c != l.led &&
        seatLengthIn(c) == 1 && partnerRankIn(c, 1) == kAce && openingLeadRank() >= kQueen &&
        lacksMasterOutsideSuit(c, false) && g.trickHistory[2][1].rank == kAce &&
        g.trickHistory[2][1].suit == l.led && seatRank(1) == kQueen) {
        reset();
        if (!isRankAccountedFor(kKing) && lengthWithDummyOf(l.led) >= 8 && partnerLength() <= 3) {
            reset();
            return winOrLow(ctx);
        }
    }
    reset();
    // 15. The seat's own long suit early: the third card.
    if (g.levelAdvanced && l.trumps && belowSlam && s.tricks < 5 && inSuitRange(c) &&
        c != l.led && longestSuit() == l.led && !l.trumpsLed && longestSuitLength() >= 6 &&
        played < 3 && seatRank(2) == kQueen && !ourSideDealtTopHonours(l.led, true)) {
        reset();
        g.curCardIndex = 3;
        updateTrickWinner();
        ctx.decided = 1;
        return true;
    }
    reset();
    // 16. King-nine as dealt against a bid on the left, ten trumps: the second card.
    if (!l.dummyWinning && !l.trumpsLed && partnershipTrumpCount() >= 10 &&
        lastOpponentBidByLho() && theirSeatMark() != kUnset && g.levelAdvanced && belowSlam &&
        s.trumpsAccounted && played < 4 && workHandRank(l.led, 1) == kKing &&
        workHandRank(l.led, 2) == kNine && partnerRank(1) == kJack && s.ourLength == 7 &&
        l.w < seatRank(2) && partnerLength() >= 3 && planTrickMargin() >= 2 &&
        !isRankAccountedFor(kAce) && !isRankAccountedFor(kQueen)) {
        reset();
        return second(ctx);
    }
    reset();
    // 17. Keep the master as the entry to the suit being established: the second card.
    const Suit est = g.establishSuit;
    if (s.trumpsAccounted && inSuitRange(est) && est != l.t && est != l.led && l.canBeat && master &&
        belowSlam && !ourSideHonoursAllWin() && l.w < seatRank(2) && !l.dummyWinning &&
        !ourSideHoldsTopCards(false) && lacksMasterOutsideSuit(l.led, false) &&
        !holdsMasterInSuit(est)) {
        reset();
        return second(ctx);
    }
    reset();
    // 18. Notrump, run the plan suit to the end: win or low.
    if (belowSlam && !l.trumps && g.chosenSuitMemo == l.led && g.suitChoiceFlags[1] &&
        g.planSuit == l.led && g.planSeat == s.partner && g.planFlag && est == l.led &&
        seatRank(2) >= kQueen && played < 3 && g.playRuleFlagA && pickSideSuitSeatIsVoidIn()) {
        const Suit v = g.chosenSuit;
        reset();
        if (partnerLengthIn(v) == 0 && v == openingLeadSuit() && playedCountOf(v) == 11) {
            return winOrLow(ctx);
        }
    }
    reset();
    return false;
}
