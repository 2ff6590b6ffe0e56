// The fourth hand's closing rules: plan notes, a defender's count signals and its reading of
// partner's count, the contested tricks, and the ruffs and discards of a trump contract.
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/east_west/count_signals.h"
#include "engine/play/east_west/fourth_hand_questions.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/following/fourth_hand_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/second_hand/fourth_hand_stage.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace fourth_stage;

namespace {

// Rules 32 to 35: the plan notes. Answers the rule to go on at.
int planNotes(PlayContext& ctx, const Stage& st, int from) {
    AGlobal& g = sharedGlobal();
    // 32. The ace doubleton over the king with partner's jack-ten: take the trick.
    if (from <= 32 && !ctx.decided && st.declaring() && st.w() == kKing && !st.partnerWins() &&
        st.s(1) == kAce && st.s(3) == kNoCard && st.p(1) == kJack && st.p(2) == kTen &&
        !isRankAccountedFor(kQueen)) {
        flaggedCard(ctx);
    }
    if (from <= 33 && !ctx.decided && g.levelAdvanced && st.notrump() && st.seatVoidInLed() &&
        st.tricks <= 5 && g.defencePlanSuit == g.ledCardSuit && g.defencePlanSeat == g.curSeat &&
        !g.defencePlanFlag && inSuitRange(g.defencePlanSuit) &&
        st.s(g.defencePlanSuit, 1) >= kTen) {
        // 33. A defender void in the suit led discards the top card of its planned suit when
        // that card is no master.
        g.curSuit = g.defencePlanSuit;
        if (!holdsMasterCard()) {
            g.curCardIndex = 1;
            ctx.decided = 1;
            from = 35;
        } else {
            backToLed(st);
        }
    }
    if (from <= 34 && !ctx.decided && g.levelAdvanced && st.notrump() && st.tricks == 1 &&
        st.defender && countCardsBetweenLastTrickCards()) {
        // 34. The suit partner won the first trick in becomes the defence's plan.
        g.defencePlanSuit = g.lastTrickWinner.suit;
        g.defencePlanSeat = g.curSeat;
        g.defencePlanFlag = 0;
    }
    if (ctx.decided) return from;
    backToLed(st);
    // 35. Trumps drawn, the tricks counted and one side suit left: win or play low.
    if (st.declaring() && st.accounted && !g.trumpPlanFlags[3] && countSureTricks(false, 0) &&
        !st.partnerWins() && st.w() >= kJack && st.s(2) == kTen &&
        (!isRankAccountedFor(kJack) || !isRankAccountedFor(kQueen)) && rhoSuitMark() &&
        !wouldMakeContractWith(1) && !opponentsWouldSetWith(1, false) && onlyOneSideSuitLeft(false) &&
        onlyOneSideSuitLeft(true)) {
        backToLed(st);
        winOrLow(ctx);
        return 38;
    }
    backToLed(st);
    return 36;
}

// Rules 36 to 39: count signals and the sure tricks.
void countRules(PlayContext& ctx, const Stage& st, int from) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    // 36. A defender that cannot beat the winner with the ace still out shows count.
    if (from <= 36 && !ctx.decided && st.defender && (st.led != t || st.d(t, 3) != kNoCard) &&
        st.level <= '5' && st.tricks <= 5 && st.o(4) == kNoCard && st.s(1) != kNoCard &&
        st.s(1) < st.w() && st.s(1) <= kJack && !st.partnerWins() && !highCardPlayedInSuit(kAce)) {
        finishCardChoiceForLedSuit(ctx.decided);
    }
    // 37. Partner showed an even count: win or play low, and keep the count.
    if (from <= 37 && !ctx.decided && st.defender && st.level <= '5' &&
        !(st.canBeat() && !st.partnerWins()) && partnerShowedEven()) {
        const std::int32_t count = partnerCountSignal();
        const Table1<TheDeckRec, 3>& partnerCards = g.signalCardTable[st.partner][st.led];
        if (count == 0 && partnerCards[2].rank < partnerCards[1].rank) {
            winOrLow(ctx);
            storeSignalCountValue(0);
        } else if ((count > 1 && (st.accounted || st.notrump())) ||
                   (count > 2 && st.trumpContract())) {
            winOrLow(ctx);
            storeSignalCountValue(1);
        }
    }
    backToLed(st);
    // 38. The tricks are there: take this one.
    if (!ctx.decided && (st.accounted || st.notrump()) && !g.trumpPlanFlags[3] &&
        countSureTricks(false, 0) &&
        (st.defender || !st.partnerWins() ||
         (!partnerHoldsCardInSuitWithMaster() && ourSideHonoursAllWin()))) {
        backToLed(st);
        flaggedCard(ctx);
    }
    backToLed(st);
    // 39. A defender with the master after partner showed an odd count, one card out: the top.
    if (!ctx.decided && st.level <= '5' && st.defender && st.canBeat() && st.notrump() &&
        st.led == g.countedLongestSuit && dummyOriginalLengthOf(st.led) <= 6 && holdsMasterCard() &&
        !partnerEntrySuitTest() && partnerShowedOdd() &&
        heldCountOfCurrentSuit() + playedCountInSuit(false) + dummyHeldCount(true) == 12 &&
        !opponentShowedOutOfCurrentSuit() && !seatFlagAtCurrentSuit()) {
        backToLed(st);
        playTopCard(ctx.decided);
    }
    backToLed(st);
}

// Rules 40 to 46: the contested tricks. Answers the rule to go on at.
int contestedTricks(PlayContext& ctx, const Stage& st) {
    AGlobal& g = sharedGlobal();
    // 40. An opponent has ruffed a side suit the seat follows: win or play low.
    if (!ctx.decided && st.trumpContract() && st.led != st.trumps && st.wSuit() == st.trumps &&
        !st.partnerWins() && !st.seatVoidInLed()) {
        winOrLow(ctx);
    }
    if (ctx.decided) return kEnd;
    const Suit cls = g.countedLongestSuit;
    const bool dummyWinsLow = st.defender && st.canBeat() && st.wSeat() == st.dummy &&
                              st.o(4) == kNoCard && st.notrump() && st.led == cls;
    // 41. A defender against dummy's long suit: win or play low to keep the suit from running.
    if (dummyWinsLow && st.s(1) == kQueen && st.m(2) >= kKing && st.w() >= kJack &&
        st.s(4) != kNoCard && dummyOriginalLengthOf(st.led) > 5 &&
        dummyMasterSuitOtherThan(st.led) > 0) {
        winOrLow(ctx);
    } else if (dummyWinsLow && st.s(1) < st.m(1) && st.w() == kQueen && g.levelAdvanced &&
               st.s(2) != kNoCard && st.s(3) == kNoCard && st.m(2) >= kJack &&
               dummyOriginalLengthOf(st.led) > 6) {
        winOrLow(ctx);
    } else if (dummyWinsLow && st.level <= '5' && st.s(1) < st.m(1) && st.w() >= kJack &&
               g.levelAdvanced && st.s(3) != kNoCard && dummyMasterSuitOtherThan(st.led) == 0) {
        winOrLow(ctx);
    }
    backToLed(st);
    // 43. A defender's ace over dummy's long suit without an outside entry: win or play low.
    if (!ctx.decided && st.defender && st.notrump() && st.canBeat() && !st.partnerWins() &&
        st.s(2) != kKing && st.s(1) == kAce && st.o(4) == kNoCard && st.led == cls &&
        st.m(2) >= kTen && st.s(2) != kNoCard && st.s(3) != kNoCard &&
        dummyMasterSuitOtherThan(st.led) == 0) {
        winOrLow(ctx);
    }
    backToLed(st);
    if (!ctx.decided && st.defender && st.trumpContract()) return 47;
    // 46. Dummy's long suit nearly gone and its honours here: take the trick.
    if (!ctx.decided && st.defender && st.tricks <= 5 && st.notrump() && inSuitRange(cls) &&
        cls != st.led && holdsMasterCard() && st.m(cls, 2) >= kJack && st.m(1) >= kJack &&
        !dummyHoldsMaster() && st.m(cls, dummyOriginalLengthOf(cls) - 2) == kNoCard) {
        backToLed(st);
        winOrLow(ctx);
    }
    backToLed(st);
    return 47;
}

// Rules 47 to 55: the last rules, mostly for a seat void in the suit led.
void lastRules(PlayContext& ctx, const Stage& st) {
    AGlobal& g = sharedGlobal();
    if (ctx.decided) return;
    const Suit t = st.trumps;
    // 47. A-J-10 over the king at the first trick: take it and plan the suit.
    if (g.levelAdvanced && st.declaring() && st.notrump() && st.tricks == 0 && !st.partnerWins() &&
        st.w() == kKing && st.s(1) == kAce && st.s(2) == kJack && st.s(3) == kTen &&
        !isRankAccountedFor(kQueen)) {
        g.curCardIndex = 1;
        ctx.decided = 1;
        recordCardToPlay();
        g.planSuit = st.led;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
        return;
    }
    const bool voidFacingOpponents = st.trumpContract() && st.seatVoidInLed() && !st.partnerWins();
    const bool ruffNotWon = voidFacingOpponents && st.accounted && st.wSuit() != t;
    // 49. An opponent ruffs with trumps drawn: the rest of the fourth-hand play decides.
    if (!g.levelBasic && voidFacingOpponents && st.accounted && st.wSuit() == t &&
        st.s(t, 1) != kNoCard) {
        return;
    }
    // 50. Declarer with one trump left keeps it: the lowest of the long suit.
    const Suit longest = longestSuit();
    if (!g.levelBasic && st.declaring() && ruffNotWon && trumpHeldCount() == 1 &&
        inSuitRange(longest) && longest != t && st.o(longest, 4) != kNoCard &&
        st.o(longest, 5) == kNoCard && st.s(longest, 2) == kQueen && st.p(longest, 2) == kNoCard &&
        longestSuitLength() > 5 && !ourSideDealtTopHonours(longest, true) &&
        findSuitWithMasterForPlay(longest) == 0) {
        lowestOf(ctx, longest);
        return;
    }
    backToLed(st);
    // 51. A long trump fit: throw the lowest of a side singleton partner can win.
    if (!g.levelBasic && partnershipTrumpCount() > 9 && ruffNotWon && st.s(t, 2) != kNoCard &&
        pickSideSuitSeatIsVoidIn() && pickSideSingleton()) {
        const Suit c = g.chosenSuit;
        if (inSuitRange(c) && !holdsMasterInSuit(c) && st.p(c, 1) != kNoCard &&
            !ourSideHoldsTopCards(true) && !opponentsWouldSetWith(2, false) &&
            chooseLowestCardOfChosenSuit()) {
            ctx.decided = 1;
            return;
        }
    }
    backToLed(st);
    // 52. Trumps drawn, nobody ruffing: ruff with the lowest trump.
    if (!g.levelBasic && ruffNotWon && st.s(t, 1) != kNoCard) {
        g.curSuit = t;
        selectLowestInSuit();
        ctx.decided = 1;
        recordCardToPlay();
        return;
    }
    // 54. Declarer's side over-ruffs with the cheapest trump when the trick matters.
    if (st.declaring() && voidFacingOpponents && st.led != t && st.wSuit() == t &&
        (opponentsWouldSetWith(1, false) || (opponentsWouldSetWith(2, false) && trumpControlTest())) &&
        selectCheapestTrumpWinner()) {
        g.curSuit = t;
        ctx.decided = 1;
        recordCardToPlay();
        return;
    }
    backToLed(st);
    // 55. A defender's ace over dummy's four-card suit after partner's even count: take it.
    if (g.levelAdvanced && st.defender && st.notrump() && st.o(4) != kNoCard &&
        st.led == g.countedLongestSuit && dummyOriginalLength() == 4 && st.s(1) == kAce &&
        st.d(3) != kNoCard && st.d(4) == kNoCard && partnerShowedEven()) {
        flaggedCard(ctx);
    }
}

}  // namespace

namespace fourth_stage {

int closingRules(PlayContext& ctx, const Stage& st, int from) {
    backToLed(st);
    from = planNotes(ctx, st, from);
    if (from <= 39) countRules(ctx, st, from);
    if (ctx.decided && from < 47) return kEnd;
    if (from <= 46) from = contestedTricks(ctx, st);
    if (from < kEnd) lastRules(ctx, st);
    if (!ctx.decided) backToLed(st);
    return kEnd;
}

}  // namespace fourth_stage
