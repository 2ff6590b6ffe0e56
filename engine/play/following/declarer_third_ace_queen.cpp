#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/declarer_rules/declarer_predicates.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/declarer_predicates.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/following/declarer_third_groups.h"
#include "engine/play/following/hand_over.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using namespace third_hand_steps;

// The terms of the group, read at its start (curSuit the suit led).
struct AceQueen {
    Suit led = kNoSuit;
    Suit t = kNoSuit;
    bool trumps = false;
    bool trumpsLed = false;
    bool trumpsOut = false;  // a trump contract whose trumps are not all placed
    bool dummyWinning = false;
    bool canBeat = false;
    Rank w = kNoCard;
};

// The seat plans the suit for itself, notes it as the chosen suit, and commits its top card.
bool planSuitAndCommitTop(PlayContext& ctx, Suit suit) {
    AGlobal& g = sharedGlobal();
    g.planSuit = suit;
    g.planSeat = g.curSeat;
    g.chosenSuitMemo = suit;
    g.suitChoiceFlags[1] = 1;
    g.curCardIndex = 1;
    ctx.decided = 1;
    return true;
}

bool playIndex(PlayContext& ctx, int index) {
    sharedGlobal().curCardIndex = index;
    updateTrickWinner();
    ctx.decided = 1;
    return true;
}

// The tenace rule past its gate: the card, or the general choice. Always decides.
bool tenaceChoice(PlayContext& ctx, const AceQueen& a, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    auto reset = [&] { g.curSuit = a.led; };
    // Steps 1 to 3: a part score in a suit, dummy able to ruff, or the suit counted: step 12.
    bool toClosing = a.trumps && !isGameContract();
    reset();
    toClosing = toClosing || dummyCanRuffOrSuitAccounted();
    reset();
    toClosing = toClosing || (a.trumps && seatTopIsMasterIn(a.led) && seatRank(1) > a.w &&
                              partnerLength() == 0 && partnerLengthIn(a.t) >= 2);
    reset();
    if (toClosing) {
        // 12. The suit counted with only it left: the second card.
        if (s.trumpsAccounted && holdsOnlyOneSuit() && sideCount() == 12 &&
            lacksMasterOutsideSuit(a.led, false) && !opponentsWouldSetWith(1, false)) {
            reset();
            return second(ctx);
        }
        reset();
        // 12. Else, at the third trick, the suit planned through dummy with the jack second as
        // dealt in a five-card fit, the trump ace out: the second card.
        if (s.tricks == 2 && a.canBeat && planTrickMargin() >= 1 && a.trumps &&
            g.chosenSuitMemo == a.led && g.suitChoiceFlags[1] != 0 && g.planSuit == a.led &&
            g.planSeat == s.partner && workHandLength(a.led) >= 3 &&
            workHandRank(a.led, 2) == kJack && s.ourLength == 5 &&
            !isRankAccountedForIn(a.t, kAce) && countHighTrumpsWithPartner() == 4 &&
            partnershipTrumpCount() == 10 && pickSideSuitJackWithPartner() &&
            firstSideSuitBothHoldNoMaster(false) && !opponentsWouldSetWith(1, false)) {
            reset();
            return second(ctx);
        }
        reset();
        // 12. Otherwise the general choice.
        return handOverInSuitLed(ctx);
    }
    // 4. Trumps drawn, a right-hand opponent marked: the lowest card.
    if (a.trumps && s.trumpsAccounted && !a.trumpsLed && seatLength() >= 3 &&
        seatRank(2) >= kTen && rhoSuitMark() && !isRankAccountedFor(seatRank(2) - 1) &&
        sideCount() == 10) {
        reset();
        return playIndex(ctx, heldCountOfCurrentSuit());
    }
    reset();
    // 5. A trick to spare and a wide gap below: the third card.
    if (planTrickMargin() >= 2 && seatRank(1) == seatRank(3) + 4 && s.ourLength <= 8 &&
        !isRankAccountedFor(seatRank(2) - 1)) {
        reset();
        return playIndex(ctx, 3);
    }
    reset();
    // 6. Dummy winning just below the second card: win or low.
    if (a.dummyWinning && seatRank(2) == a.w + 1 && seatLength() >= 3 && partnerLength() > 0) {
        playWinningOrLow(ctx.decided);
        updateTrickWinner();
        ctx.decided = 1;
        return true;
    }
    reset();
    // 7. Trumps led below slam with ten trumps and the master: the weak short suit the left-hand
    // opponent led the king of, dummy's jack second there, is planned; the top card.
    const Suit weak = g.weakShortSuit;
    if (g.callLevel < '6' && planTrickMargin() >= 1 && a.trumps && !g.trumpSafetyFlag &&
        partnershipTrumpCount() >= 10 && holdsMasterCard() && a.trumpsLed &&
        findSuitWithMasterForPlay(a.t) == 0 && inSuitRange(weak) && weak == openingLeadSuit() &&
        openingLeaderLetter() == lhoSeatLetter() && openingLeadRank() == kKing &&
        partnerRankIn(weak, 2) == kJack && seatRankIn(weak, 1) != kNoCard &&
        seatRankIn(weak, 1) <= kTen && !lacksMasterOutsideSuit(weak, false)) {
        reset();
        g.planSuit = weak;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
        g.playRuleFlagB = 0;
        return playIndex(ctx, 1);
    }
    reset();
    // 8. The seat's cards all above the winner, its second equal to it: the lowest card.
    const int held = seatLength();
    if ((a.dummyWinning || seatRank(held) > a.w) && isEquivalentUp(seatRank(2), a.w)) {
        reset();
        return playIndex(ctx, heldCountOfCurrentSuit());
    }
    reset();
    // 9. Below slam with eight trumps still out and the side suit of the trump plan run: the
    // top card, trumps to be drawn next.
    if (g.callLevel < '6' && a.trumpsOut && g.trumpSafetyFlag && !a.trumpsLed &&
        shouldPlayTrumpNow() && partnershipTrumpCount() == 8 && workHandLength(a.t) <= 3 &&
        playedRank(g.chosenSuit, 10) != kNoCard && lacksMasterOutsideSuit(a.t, false)) {
        reset();
        return playIndex(ctx, 1);
    }
    reset();
    // 10. Late, only trumps left against a void right hand: the third trump.
    if (a.trumpsOut && !g.trumpSafetyFlag && a.trumpsLed && s.tricks == 10 &&
        holdsOnlyOneSuit() && rhoVoidInTrumps() && holdsMasterCard() && g.planMemoB.suit == a.t &&
        !g.planMemoB.flag && trumpsAllOut(3) && !ourSideHonoursAllWin() &&
        !wouldMakeContractWith(1)) {
        reset();
        return playIndex(ctx, 3);
    }
    reset();
    // 11. Five top trumps and a side singleton to ruff: the top card, planning the suit.
    if (g.callLevel < '6' && a.trumpsOut && a.canBeat && !a.trumpsLed && holdsMasterCard() &&
        !ourSideHonoursAllWin() && countHighTrumpsWithPartner() == 5 &&
        isRankAccountedForIn(a.t, kNine) && playedCountOf(a.led) < 3 &&
        !isRankAccountedFor(seatRank(1) - 1) && isRankAccountedFor(seatRank(1) - 2) &&
        s.ourLength >= 7 && lacksMasterOutsideSuit(a.t, false) && pickSideSuitSeatIsVoidIn() &&
        pickSideSingleton() && holdsMasterInSuit(g.chosenSuit) &&
        !opponentsWouldSetWith(4, false)) {
        reset();
        g.planSuit = a.led;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
        g.chosenSuitMemo = a.led;
        g.suitChoiceFlags[1] = 1;
        return playIndex(ctx, 1);
    }
    reset();
    // 13. Otherwise the finesse: the second card.
    return playIndex(ctx, 2);
}

}  // namespace

bool declarerThirdAceQueenRules(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    AceQueen a;
    a.led = s.led;
    a.t = s.trumps;
    a.trumps = g.trumpContract != 0;
    a.trumpsLed = a.trumps && a.led == a.t;
    a.trumpsOut = a.trumps && !s.trumpsAccounted;
    a.dummyWinning = g.trickWinningCard.seat == s.partner;
    a.canBeat = g.ewCardChosenFlag != 0;
    a.w = g.trickWinningCard.rank;
    auto reset = [&] { g.curSuit = a.led; };
    reset();
    const bool ledRunOut = playedCountOf(a.led) >= 8;

    // 1. Ace-queen over dummy's jack or better: finesse the queen.
    if (a.canBeat && !(a.trumpsOut && ledRunOut) && !a.dummyWinning && seatRank(2) > a.w &&
        !opponentsWouldSetWith(1, false) && partnerRank(2) >= kJack && seatRank(1) == kAce &&
        !isRankAccountedFor(kKing)) {
        reset();
        return second(ctx);
    }
    reset();
    // 2. Early, ace-queen doubleton in a seven-card side suit with a long trump fit: plan it.
    if (a.led != a.t && planTrickMargin() >= 1 && a.trumps && s.tricks < 3 &&
        playedCountOf(a.led) < 3 && seatRank(1) == kAce && seatRank(2) == kQueen &&
        !isRankAccountedFor(kKing) && seatLength() == 2 && partnerRank(1) <= kNine &&
        s.ourLength == 7 && g.trumpSafetyFlag && partnershipTrumpCount() >= 9 &&
        !claimableByCount()) {
        reset();
        return planSuitAndCommitTop(ctx, a.led);
    }
    reset();
    if (a.canBeat) {
        // 3. The ace doubleton with dummy ruffing and ten trumps: the general choice.
        if (a.trumps && !a.dummyWinning && seatLength() <= 2 && !opponentsWouldSetWith(1, false) &&
            seatRank(1) == kAce && partnerLength() == 0 && partnerLengthIn(a.t) > 0 &&
            partnershipTrumpCount() >= 10 && !isRankAccountedFor(kKing) &&
            !wouldMakeContractWith(1)) {
            reset();
            return handOverInSuitLed(ctx);
        }
        reset();
        // 4. The ace doubleton of the weak short suit before a trump is played, dummy's ace of
        // trumps over a suit partner is void in: plan that suit; the ace.
        if (a.trumps && playedRank(a.t, 1) == kNoCard && planTrickMargin() >= 1 &&
            a.trumpsOut && a.led == g.weakShortSuit && !a.trumpsLed &&
            playedCountOf(a.led) < 3 && seatLength() <= 2 && !opponentsWouldSetWith(1, false) &&
            seatLength() == 2 && seatRank(1) == kAce && !isRankAccountedFor(kKing) &&
            !wouldMakeContractWith(1) && pickSuitPartnerIsVoidIn() &&
            holdsMasterInSuit(g.chosenSuit) && honoursAllWinChosen() &&
            partnerRankIn(a.t, 1) == kAce && partnerRankIn(a.t, 2) >= kJack &&
            seatRankIn(a.t, 1) >= kJack && seatRankIn(a.t, 2) != kKing) {
            reset();
            return planSuitAndCommitTop(ctx, g.chosenSuit);
        }
        reset();
        // 5. Ace-queen with dummy able to ruff, one more loser setting us: the general choice.
        const bool fifthSkipped = a.trumpsOut && (ledRunOut || lhoSuitMark());
        reset();
        if (planTrickMargin() >= 1 && a.trumps && !fifthSkipped && !a.dummyWinning &&
            partnerLength() == 0 && partnerLengthIn(a.t) > 0 &&
            (opponentsWouldSetWith(1, false) || lastOpponentBidByLho()) && seatRank(2) == kQueen &&
            seatRank(1) == kAce && !isRankAccountedFor(kKing) && !wouldMakeContractWith(1)) {
            reset();
            return handOverInSuitLed(ctx);
        }
        reset();
        // 6. The queen finesse.
        if (planTrickMargin() >= 1 && !(a.trumpsOut && ledRunOut) && !a.dummyWinning &&
            seatRank(2) > a.w && !opponentsWouldSetWith(1, false) && seatRank(2) == kQueen &&
            seatRank(1) == kAce && !isRankAccountedFor(kKing) && !wouldMakeContractWith(1)) {
            reset();
            return second(ctx);
        }
        reset();
    }
    // 7. Notrump: king-queen guess with the queen second.
    if (g.levelAdvanced && !a.trumps && !opponentsWouldSetWith(1, false) && partnerLength() > 0 &&
        partnerRank(1) <= kNine && seatLength() >= 3 && seatRank(3) <= kNine &&
        seatRank(2) == kQueen && s.ourLength >= 7 && s.ourLength <= 10 &&
        !isRankAccountedFor(kKing) && sideCount() < 11) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 8. A side suit to set up through partner with a long, strong trump fit: the top card,
    // planning the suit.
    if (a.trumps && !a.trumpsLed && establishThroughPartnerTest()) {
        reset();
        g.planSuit = a.led;
        g.planSeat = g.curSeat;
        g.chosenSuitMemo = a.led;
        g.suitChoiceFlags[1] = 1;
        g.playRuleFlagB = 0;
        return recordIndex(ctx, 1);
    }
    reset();
    // Otherwise, with trumps still out: no tenace play over a ruff or in a suit run out.
    const bool skipTenace = a.trumpsOut && ((a.led != a.t && g.trickWinningCard.suit == a.t) || ledRunOut);
    // 9. The tenace rule.
    if (!skipTenace && !opponentsWouldSetWith(1, false) && seatRank(2) > a.w &&
        seatRank(1) == seatRank(2) + 2 && !isRankAccountedFor(seatRank(1) - 1) &&
        seatTopIsMasterIn(a.led) && !wouldMakeContractWith(1)) {
        reset();
        return tenaceChoice(ctx, a, s);
    }
    reset();
    // 10. Dummy's honour holds with the card above it placed: win or low.
    if (!g.levelBasic && a.canBeat && a.dummyWinning && !followSuitChoice(false) &&
        cardAboveWinnerAccounted()) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 11. A low trump lead on dummy's plan: the second trump.
    if (g.levelAdvanced && a.trumpsLed && !isRankAccountedFor(kKing) && !wouldMakeContractWith(1) &&
        seatRank(1) == kAce && sidePlannedTrumpSuit() && seatRank(2) >= kTen &&
        seatRank(2) > g.currentTrick[2].rank && g.planMemoB.seat == s.partner &&
        g.planMemoB.suit == a.t && g.currentTrick[1].rank <= kEight && !allCardsOfSuitAccounted()) {
        reset();
        second(ctx);
        clearPlanMemoB();
        return true;
    }
    reset();
    // 12. The second hand showed out: the master.
    if (!g.levelBasic && sideCount() >= 12 && g.currentTrick[2].suit != a.t &&
        g.currentTrick[2].suit != a.led && a.w < seatRank(2) && holdsMasterCard()) {
        reset();
        g.curCardIndex = 1;
        recordCardToPlay();
        ctx.decided = 1;
        return true;
    }
    reset();
    // 13. Blocked tops in a counted suit: the general choice.
    if (a.canBeat && !(a.trumpsOut && (ledRunOut || lhoMarkInWinnerSuit()))) {
        reset();
        if (sideCount() >= 12 && a.w < seatRank(1) && seatLength() <= 2 &&
            ourSideHoldsTopCards(false) && nextCardIsSafe()) {
            reset();
            return handOverInSuitLed(ctx);
        }
    }
    reset();
    return false;
}
