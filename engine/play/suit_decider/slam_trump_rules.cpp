// The suit decider's late small-slam trump rules (nine trumps, trumps toward the long suit, the
// first trick, dummy's doubleton, the last side suit) and its first trump-lead rules (touching
// trump honours, cashing partner's winners after a plan, leads toward a planned suit).
#include "engine/core/auction_records.h"
#include "engine/core/honours.h"
#include "engine/play/support/defence_patterns.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/north_defence/declarer_suit_choice_tests.h"
#include "engine/play/north_defence/planned_play_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/declarer_holding_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/planned_suit/planned_suit_predicates.h"
#include "engine/play/north_play/ruff_tests.h"
#include "engine/play/notrump/suit_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/suit_decider/decider_entry.h"
#include "engine/play/suit_decider/decider_holding_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/suit_continuation.h"
#include "engine/play/support/top_honour_pickers.h"

namespace suit_decider {

namespace {

// Six in a suit with nine trumps between the hands and four or five trumps played.
bool nineTrumpSlam(const DeciderEntry& e) {
    return e.level == '6' && e.trumpFit == 9 && out(e.trumps, 4) != kNoCard &&
           out(e.trumps, 5) == kNoCard;
}

// The seat's lowest card clears dummy's top, the opponents hold trumps, no winner reached.
bool approachTests(const DeciderEntry& e) {
    return lowestCardOverDummyTop(true) && e.opponentsHoldTrumps && !lowestCardReachingWinner(true);
}

bool trumpsToEstablish(const DeciderEntry& e) { return sharedGlobal().establishSuit == e.trumps; }

// A plan memo names the seat and a suit.
bool memoNames(const PlanMemo& memo, Seat seat, Suit suit) {
    return memo.seat == seat && memo.suit == suit;
}

// Partner holds at most one card of the suit, the seat two or more, and the seat's top card is
// level with partner's.
bool seatLongOverPartner(Seat seat, Seat partner, Suit suit) {
    return holdingLength(partner, suit) <= 1 && holdingLength(seat, suit) >= 2 &&
           isEquivalentDown(s(suit, 1), p(suit, 1), suit);
}

std::int32_t cardsHeld(Seat seat, Suit suit) { return holdingLength(seat, suit); }

// Opens a plan in a suit for a seat, its flag clear.
void openPlan(Suit suit, Seat seat) {
    AGlobal& g = sharedGlobal();
    g.planSuit = suit;
    g.planSeat = seat;
    g.planFlag = 0;
}

// The common entry of the late nine-trump rules: trumps to establish, the seat's lowest card
// over dummy's top, the right-hand opponent out of trumps, partner's trumps low, the plan's
// second suit one that neither hand holds.
bool nineTrumpEntry(const DeciderEntry& e) {
    const AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit z = g.planSuitCount;
    return trumpsToEstablish(e) && lowestCardOverDummyTop(true) &&
           !lowestCardReachingWinner(true) && e.opponentsHoldTrumps && rhoVoidInTrumps() &&
           inSuitRange(z) && s(z, 1) == kNoCard && p(z, 1) == kNoCard && p(t, 1) <= kNine &&
           acting(t, 5) != kNoCard;
}

// Where step f hands on.
enum class AfterF { StepAt, Return };

AfterF stepF(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    // f1. Nine trumps in a small slam, trumps the suit: cash or establish a side suit no
    // opponent has shown out of.
    if (nineTrumpSlam(e) && g.curSuit == t && !decided && trumpsToEstablish(e) &&
        lowestCardOverDummyTop(true) && nineTrumpEntry(e) && e.declarerOnPlay &&
        handPlayEvaluation(true) == 0 && findSuitToCashOrEstablish(true) &&
        !opponentShowedOutOf(g.chosenSuit) && leadLowInChosen(decided)) {
        return AfterF::Return;
    }
    // f2. Late in the hand: lead low in the only side suit left with trumps, the seat's
    // singleton, when the side holds its top cards.
    if (e.tricks > 8 && nineTrumpSlam(e)) {
        if (g.curSuit != t || decided) return AfterF::StepAt;
        if (nineTrumpEntry(e) && e.declarerOnPlay && handPlayEvaluation(true) == 0 &&
            onlySideSuitWithTrumps()) {
            const Suit c = g.chosenSuit;
            if (inSuitRange(c) && s(c, 2) == kNoCard &&
                (seatHoldsMasterOf(c) || ourSideHoldsTopCards(true)) && leadLowIn(c, decided)) {
                return AfterF::Return;
            }
        }
    }
    return AfterF::StepAt;
}

// Where step At hands on.
enum class AfterAt { StepAu, StepS, Return };

// At. Trumps toward the seat's long suit headed by the king, partner short in it.
AfterAt stepAt(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit l = e.longest;
    if (decided || g.curSuit != t || !trumpsToEstablish(e) || !lowestCardOverDummyTop(true) ||
        lowestCardReachingWinner(true) || longestSuitLength() < 6 || !inSuitRange(l) || l == t ||
        acting(l, 2) != kKing || acting(l, 4) < kTen || p(l, 2) != kNoCard ||
        p(t, 2) == kNoCard || findSuitWithMasterExcludingTwo(t, l) != 0 ||
        !pickCardInCurrent(decided)) {
        return AfterAt::StepAu;
    }
    if (p(t, 2) < kJack) return AfterAt::Return;
    if (s(t, 1) > kTen && !ourSideWinnersAfterPlay() && !ourSideHonoursAllWin()) {
        openPlan(g.curSuit, e.partner);
    }
    return AfterAt::StepS;
}

// Where step Au hands on.
enum class AfterAu { StepS, StepT, Return, GoOn };

AfterAu stepAu(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit sc = g.curSuit;
    const Suit w = e.lastWinningSuit;

    // 1. In step Au, after a first trick won by the ace over the left-hand opponent's nine lead, in
    // an uncontested auction with few aces and kings: lead low toward partner's king doubleton.
    if (!decided && g.levelAdvanced && e.tricks == 1 && e.trumpFit == 9 && !g.trumpSafetyFlag &&
        e.level <= '5' && trumpsToEstablish(e) && approachTests(e) && out(t, 1) == kNoCard &&
        g.ledCardRank == kNine && g.ledCardSuit != t && g.leaderLetter == lhoSeatLetter() &&
        inSuitRange(w) && out(w, 3) <= kTen && out(w, 1) == kAce && g.lastTrick[3].rank > kTen &&
        lacksMasterOutsideSuit(0, false) && aceCount() <= 3 && kingCount() <= 1 &&
        theirLastBid(3) == ' ' && findPartnerKingDoubletonSuit() && leadLowInChosen(decided)) {
        g.callAlertFlags[kAlertUntitled17] = 1;
        openPlan(g.chosenSuit, e.partner);
        return AfterAu::StepS;
    }
    // 2. In step Au, after the first trick, with the queen third in a side suit: the third card of
    // dummy's low doubleton suit, remembered as the seat's plan.
    if (!decided && e.tricks == 1 && trumpsToEstablish(e) && e.trumpFit == 8 &&
        inSuitRange(sc) && acting(sc, 6) == kNoCard && acting(sc, 5) != kNoCard &&
        out(sc, 1) == kNoCard && e.level <= '5' && countHighTrumpsWithPartner() == 5 &&
        isRankAccountedFor(kNine) && hasQueenThirdThreeCardSuit()) {
        const Suit dd = dummyLowDoubletonSuit();
        if (inSuitRange(dd) && s(dd, 1) <= kTen && acting(dd, 3) != kNoCard &&
            s(dd, 4) == kNoCard && lacksMasterOutsideSuit(0, false)) {
            g.chosenSuit = dd;
            g.chosenCardIndex = 3;
            decided = 1;
            rememberMemoSuit(dd);
            openPlan(dd, e.seat);
            g.playRuleFlagB = 0;
            return AfterAu::StepS;
        }
    }
    // 3. In step Au, the queen third of trumps: lead low in the only side suit left with trumps,
    // partner short in it and the opponents able to set the contract with two tricks.
    if (!decided && trumpsToEstablish(e) && s(t, 3) == kQueen && approachTests(e) &&
        onlySideSuitWithTrumps()) {
        const Suit c = g.chosenSuit;
        if (inSuitRange(c) && s(c, 2) != kNoCard && out(c, 8) == kNoCard &&
            !opponentShowedOutOf(c) && !seatHoldsMasterOf(c) && p(c, 2) == kNoCard &&
            p(t, 1) != kNoCard && opponentsWouldSetWith(2, false) && leadLowIn(c, decided)) {
            return AfterAu::Return;
        }
    }
    // 4. In step Au, an earlier decision closes the decider; else the leader's top card.
    if (decided) return AfterAu::StepT;
    if (trumpsToEstablish(e) && approachTests(e) && resumeCard(true, decided)) {
        return AfterAu::Return;
    }
    // 5. In step Au, declarer's own card in the current suit while the opponents hold trumps.
    if (trumpsToEstablish(e) && g.actingLetter != g.dummyLetter &&
        !lowestCardReachingWinner(true) && e.opponentsHoldTrumps && seatCardInCurrent(decided)) {
        return AfterAu::Return;
    }
    const Suit s0 = g.curSuit;
    if (!inSuitRange(s0)) return AfterAu::GoOn;
    // 5.1 In step Au, one trump out with the side's master trumps: lead low in the seat's three
    // small cards of a suit partner is short in, remembered as the seat's plan.
    if (g.actingLetter != g.dummyLetter && e.level <= '5' && e.trumpFit > 8 && e.oursLonger &&
        p(s0, 2) == kNoCard && trumpsAllOut(1) && ourSideHasMasterSequence() &&
        ourSideHoldsTopCards(false) && seatHoldsMasterOf(s0) && findSuitPartnerShortOrLow()) {
        const Suit c = g.chosenSuit;
        if (inSuitRange(c) && cardsHeld(e.seat, c) == 3 && s(c, 1) <= kNine &&
            p(c, 1) <= kNine && p(c, 3) == kNoCard && out(c, 5) == kNoCard &&
            !opponentsWouldSetWith(2, false) && findSuitWithMasterForPlay(t) == 0 &&
            lacksMasterOutsideSuit(t, false) && leadLowIn(c, decided)) {
            rememberMemoSuit(c);
            openPlan(c, e.seat);
            g.playRuleFlagB = 0;
            return AfterAu::StepS;
        }
    }
    // 5.2 In step Au, the king fallen, the seat's ace over partner's singleton queen.
    if (out(s0, 1) == kKing && s(s0, 1) == kAce && p(s0, 1) == kQueen && e.opponentsHoldTrumps &&
        e.oursLonger && p(s0, 2) == kNoCard && pickCardInCurrent(decided)) {
        return AfterAu::Return;
    }
    // 5.3 In step Au, declarer's queen third over partner's jack: declarer's own card in the suit.
    if (e.declarerOnPlay && s(s0, 3) == kQueen && p(s0, 1) == kJack && e.opponentsHoldTrumps &&
        e.oursLonger && p(s0, 2) != kNoCard && !chosenCardTouchesPartner() &&
        seatCardInCurrent(decided)) {
        return AfterAu::Return;
    }
    // 5.4 In step Au, the nine fifth of trumps, partner's trumps high: the king second opposite
    // partner's small doubleton.
    if (e.level <= '5' && ourSideHoldsTopCards(false) && sidePlannedTrumpSuit() &&
        g.trumpSafetyFlag && acting(t, 5) == kNine && p(t, 1) > kNine &&
        pickAceKingOppositeDoubleton()) {
        commitSuit(g.chosenSuit, decided);
        return AfterAu::StepT;
    }
    // 5.5 In step Au, touching honours over partner's next card: the leader's top card.
    if (e.level <= '5' && ourSideHoldsTopCards(false) && sidePlannedTrumpSuit() &&
        g.trumpSafetyFlag && s(s0, 1) != kNoCard && lowestCardReachingWinner(true) &&
        s(s0, 2) == s(s0, 1) - 1 && s(s0, 2) == p(s0, 1) + 1 && partnerLacksCardAtCount() &&
        p(s0, 2) != kNoCard && compareCardWithDummy() && s(s0, 3) < p(s0, 1) &&
        resumeCard(true, decided)) {
        return AfterAu::Return;
    }
    // 5.6 In step Au, partner's J-x-x over the seat's ten-nine: remember the suit for partner and
    // turn to trumps from the seat.
    if (s(s0, 3) != kNoCard && e.level <= '5' && acting(s0, 4) == kJack &&
        sidePlannedTrumpSuit() && g.trumpSafetyFlag) {
        const Suit planned = g.planSuitCount;
        if (pickSideSuitSeatIsVoidIn() && g.chosenSuit == planned && partnerLacksCardAtCount() &&
            !opponentsWouldSetWith(1, false) && e.opponentsHoldTrumps && e.oursLonger &&
            ourSideHasMasterSequence() && trumpsAllOut(2) && planSuitFromFlags(false) &&
            s0 != t && s(s0, 2) == kNine && s(s0, 4) != kNoCard && p(s0, 3) == kJack &&
            p(s0, 4) == kNoCard) {
            g.planMemoD[1] = s0;
            g.planMemoD[2] = e.partner;
            openPlan(t, e.seat);
            commitSuit(t, decided);
        }
    }
    return AfterAu::GoOn;
}

// Where step s hands on.
enum class AfterS { StepAw, StepT };

AfterS stepS(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    g.curSuit = t;
    g.chosenSuit = t;
    // s1. Touching trump honours just over partner's top trump.
    if (s(t, 1) != kNoCard && lowestCardReachingWinner(true) && s(t, 2) == s(t, 1) - 1 &&
        s(t, 2) == p(t, 1) + 1 && partnerLacksCardAtCount() && pickCardInCurrent(decided)) {
        return AfterS::StepT;
    }
    // s2. The seat void in a planned suit partner can run: lead low in it, unless it is the
    // last side suit, planned, and the seat holds the master trump.
    if (e.opponentsHoldTrumps && !g.levelBasic && sidePlannedTrumpSuit() &&
        opponentShowedOutOfCurrentSuit() && s(t, 1) != kNoCard && pickVoidPlannedSuitPartnerTops()) {
        if (!(onlySideSuitWithTrumps() && sidePlannedChosenSuit() && seatHoldsMasterOf(t)) &&
            leadLowInChosen(decided)) {
            g.playRuleFlagB = 0;
            return AfterS::StepT;
        }
    }
    return AfterS::StepAw;
}

// Where step Aw hands on.
enum class AfterAw { StepW, Return, ReturnWithoutEnding };

AfterAw stepAw(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    g.chosenSuit = t;
    const Suit sc = g.curSuit;
    const Suit q = g.countedLongestSuit;
    // 1. The trump ace and queen split, the king out: cash or establish a side suit.
    if (!isRankAccountedFor(kKing) && sidePlannedTrumpSuit() && inSuitRange(g.planSuitCount) &&
        aceQueenOfTrumpsSplit() && findSuitToCashOrEstablish(false) && !ledHonourCoveredOnce()) {
        const Suit c = g.chosenSuit;
        g.curSuit = c;
        // 1a. Partner's queen second, the king of the suit out, eight or more between the
        // hands: its top card, noted for the next play.
        if (p(c, 2) == kQueen && s(c, 2) > kEight && !isRankAccountedFor(kKing) &&
            lengthWithDummy() > 7 && nextCardIsSafe()) {
            g.playRuleFlagA = 1;
            commitSuit(g.chosenSuit, decided);
            return AfterAw::StepW;
        }
        // 1b. The seat's two top honours, partner's queen second, seven or more between the
        // hands: its top card.
        if (s(c, 1) > kTen && s(c, 3) == kNoCard && out(c, 1) == kNoCard && p(c, 2) == kQueen &&
            ourSideDealtTopHonours(c, false) && lengthWithDummy() > 6 && nextCardIsSafe()) {
            commitSuit(g.chosenSuit, decided);
            return AfterAw::StepW;
        }
        // 1c. Declarer's A-10 of trumps fifth opposite partner's jack second, the long suit's
        // ace still out: trumps.
        if (e.declarerOnPlay && e.level < '6' && out(t, 1) == kNoCard &&
            !isRankAccountedForIn(t, kKing) && sidePlannedTrumpSuit() &&
            inSuitRange(g.planSuitCount) && inSuitRange(q) && findSuitToCashOrEstablish(false) &&
            g.chosenSuit != q && aceQueenOfTrumpsSplit() && !ledHonourCoveredOnce() &&
            acting(t, 1) == kAce && acting(t, 2) == kTen && acting(t, 5) != kNoCard &&
            p(t, 2) == kJack && p(q, 5) != kNoCard && findStatSuitMissingRank(kAce) &&
            g.chosenSuit == q && s(q, 2) == kJack) {
            decided = 1;
            g.curSuit = t;
            if (pickCardInCurrent(decided)) return AfterAw::Return;
        }
        return AfterAw::StepW;
    }
    // 2.1a Declarer with the master trumps: lead low to partner's A-K-Q in the long suit where
    // the seat holds one card under partner's top.
    if (e.declarerOnPlay && ourSideHasMasterSequence() && e.opponentsHoldTrumps && e.oursLonger &&
        canRuffInTrumps() && firstSideSuitBothHoldNoMaster(false) &&
        !opponentsWouldSetWith(1, false) && findSideSuitWithAceKingQueen() && inSuitRange(q) &&
        g.chosenSuit == q && s(q, 2) == kNoCard && p(q, 1) < s(q, 1) && leadLowIn(q, decided)) {
        return AfterAw::Return;
    }
    // 2.1b Partner's A-K-Q in the long suit, the queen of the suit still out: lead low in a
    // suit high in one hand opposite low cards.
    if (e.declarerOnPlay && e.opponentsHoldTrumps && e.oursLonger && sidePlannedTrumpSuit() &&
        !isRankAccountedFor(kQueen) && canRuffInTrumps() && longSuitJackTest() &&
        pickSuitHighOppositeLow() && leadLowInChosen(decided)) {
        return AfterAw::Return;
    }
    // 2.1b Partner's A-K-Q in the long suit the seat is void in: partner's card there.
    if (e.declarerOnPlay && e.opponentsHoldTrumps && e.oursLonger && canRuffInTrumps() &&
        firstSideSuitBothHoldNoMaster(false) && !opponentsWouldSetWith(1, false) &&
        findSideSuitWithAceKingQueen() && inSuitRange(q) && g.chosenSuit == q &&
        s(q, 1) == kNoCard && p(q, 1) != kNoCard && pickCardInCurrent(decided)) {
        return AfterAw::Return;
    }
    // 2.2 Early, declarer holding a finesse position in the suit: leave the choice open.
    if (e.opponentsHoldTrumps && e.oursLonger && e.declarerOnPlay && e.tricks <= 5 &&
        inSuitRange(sc) && s(sc, 1) != kNoCard && seatHoldsFinesseTenace()) {
        return AfterAw::ReturnWithoutEnding;
    }
    // 2.3 Eight trumps headed by the ace, the ace drawn: cash or establish a suit while
    // dummy keeps a master elsewhere.
    if (e.opponentsHoldTrumps && e.tricks < 5 && e.declarerOnPlay && e.trumpFit == 8 &&
        acting(t, 4) == kTen && (acting(t, 6) == kNoCard || acting(t, 7) == kNoCard) &&
        !isRankAccountedFor(kQueen) && out(t, 1) == kAce && out(t, 5) == kNoCard &&
        findSuitToCashOrEstablish(true) && dummyMasterSuitOtherThan(g.chosenSuit) != 0 &&
        leadLowInChosen(decided)) {
        return AfterAw::Return;
    }
    // 2.4 The same eight trumps with a trump plan for the seat, the ace and five more trumps
    // drawn but more than one still out: cash or establish a suit.
    if (e.opponentsHoldTrumps && e.declarerOnPlay && e.tricks <= 5 &&
        (memoNames(g.planMemoB, e.seat, t) || memoNames(g.planMemoA, e.seat, t)) &&
        e.trumpFit == 8 && acting(t, 4) == kTen &&
        (acting(t, 6) == kNoCard || acting(t, 7) == kNoCard) && !isRankAccountedFor(kQueen) &&
        out(t, 1) == kAce && out(t, 7) != kNoCard && out(t, 8) == kNoCard && !trumpsAllOut(1) &&
        findSuitToCashOrEstablish(true) && leadLowInChosen(decided)) {
        g.playRuleFlagB = 0;
        return AfterAw::Return;
    }
    // 2.5 Early, below the slam, the seat's top card not next to partner's.
    if (e.tricks < 5 && e.level <= '5' && inSuitRange(sc)) {
        // 2.5a Eight trumps or fewer headed by the ten or better: trumps remembered, the side's
        // card rules choose.
        if (e.opponentsHoldTrumps && e.oursLonger && s(sc, 1) != kNoCard &&
            !chosenCardTouchesPartner() && !seatSequenceMeetsPartnerTop() &&
            handPlayEvaluation(true) == 0 && e.trumpFit <= 7 && acting(t, 4) > kNine &&
            !isRankAccountedFor(kAce)) {
            g.chosenSuitMemo = t;
            chooseDeclarerSideCard(decided);
            g.playRuleFlagB = 0;
            return AfterAw::StepW;
        }
        // 2.5b An ace opposite partner's short holding: its top card.
        if (e.declarerOnPlay && s(sc, 1) != kNoCard && e.opponentsHoldTrumps && e.oursLonger &&
            lowestCardOverDummyTop(true) && !chosenCardTouchesPartner() &&
            !seatSequenceMeetsPartnerTop() && handPlayEvaluation(true) == 0 &&
            pickSuitAceFacingShortPartner()) {
            commitSuit(g.chosenSuit, decided);
            return AfterAw::StepW;
        }
    }
    // 2.6 The seat's master over partner's singleton: the seat's singleton in the plan's
    // second suit, partner void there, with one trump out.
    if (inSuitRange(sc) && s(sc, 1) != kNoCard && e.opponentsHoldTrumps && e.oursLonger &&
        seatHoldsMasterOf(sc) && cardsHeld(e.partner, sc) == 1 && s(sc, 2) != kNoCard) {
        const Suit z = g.planSuitCount;
        if (inSuitRange(z) && cardsHeld(e.seat, z) == 1 && p(z, 1) == kNoCard &&
            !seatHoldsMasterOf(z) && out(z, 8) == kNoCard && trumpsAllOut(1)) {
            commitSuit(z, decided);
            return AfterAw::StepW;
        }
    }
    // 2.7 A small slam on eight trumps, one out: hand the choice to the side's card rules with
    // the side's best suit remembered.
    if (e.level == '6' && inSuitRange(sc) && e.trumpFit == 8 && acting(t, 5) > kEight &&
        p(t, 1) > kEight && e.oursLonger && trumpsAllOut(1) &&
        seatLongOverPartner(e.seat, e.partner, sc) && !trumpControlTest()) {
        const Suit h = handPlayEvaluation(true);
        if (inSuitRange(h) && ourSideDealtTopHonours(h, false) && p(h, 4) == kNoCard &&
            out(h, 1) == kNoCard && !lacksMasterOutsideSuit(h, false) &&
            !isRankAccountedForIn(h, kJack) && pickSideSuitSeatIsVoidIn() &&
            inSuitRange(g.chosenSuit) && p(g.chosenSuit, 1) != kNoCard &&
            !ourSideHoldsTopCards(true)) {
            rememberMemoSuit(h);
            g.playRuleFlagB = 0;
            chooseDeclarerSideCard(decided);
            return AfterAw::StepW;
        }
    }
    // 2.8 Eight trumps below the slam, partner's long suit: lead low in the suit partner is
    // void in, after its king fell, toward partner's ace of the plan's second suit.
    if (e.level <= '5' && inSuitRange(sc) && e.trumpFit == 8 && e.opponentsHoldTrumps &&
        e.oursLonger && g.trumpSafetyFlag && seatLongOverPartner(e.seat, e.partner, sc) &&
        pickSuitPartnerIsVoidIn()) {
        const Suit c = g.chosenSuit;
        if (inSuitRange(c) && inSuitRange(q) && q != t && p(q, 6) != kNoCard &&
            p(q, 3) > kEight && acting(q, 2) == kNoCard && isRankAccountedForIn(sc, kNine) &&
            acting(c, 4) != kNoCard && out(c, 2) == kKing && out(c, 8) != kNoCard &&
            !seatHoldsMasterOf(c) && planSuitCountAceWithPartner() && leadLowIn(c, decided)) {
            return AfterAw::Return;
        }
    }
    // 2.9 Trumps again.
    g.chosenSuit = t;
    return AfterAw::StepW;
}

// Where step w hands on.
enum class AfterW { StepX, StepT };

AfterW stepW(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit sc = g.curSuit;
    if (!inSuitRange(sc)) return AfterW::StepX;
    const Suit w = e.lastWinningSuit;
    const Suit t = e.trumps;
    const Suit q = g.countedLongestSuit;
    const bool partnerShort = cardsHeld(e.partner, sc) <= 1;
    // w1. Early below the slam with nine trumps safe, four cards of the suit gone and partner
    // short level with the seat, two aces and the right-hand opponent the last to bid: the
    // ace-ten suit opposite partner's ten or jack third, its second card, planned for partner.
    if (e.level <= '5' && e.tricks <= 2 && e.trumpFit > 8 && g.trumpSafetyFlag &&
        out(sc, 4) != kNoCard && e.opponentsHoldTrumps && e.oursLonger &&
        out(sc, 5) == kNoCard && partnerShort && isEquivalentDown(s(sc, 1), p(sc, 1), sc) &&
        !findSuitToCashOrEstablish(false) && aceCount() == 2 && lastOpponentBidByRho() &&
        findAceTenSuitOppositeTenNine()) {
        commitPlayDecision(decided);
        g.chosenCardIndex = 2;
        g.planSuit = g.chosenSuit;
        g.planSeat = e.partner;
        g.planFlag = 0;
        return AfterW::StepX;
    }
    // w2. A small slam with one trump out: partner's long suit, its queen fallen and the seat's
    // singleton there, remembered as partner's plan.
    if (e.level == '6' && e.declarerOnPlay && g.trumpSafetyFlag && inSuitRange(q) && q != t &&
        topTrumpBeatsOpponents(true) && s(sc, 1) != kNoCard && trumpsAllOut(1)) {
        std::int32_t longSuit = kNoSuit;
        if (partnerLongSuitsPattern(longSuit) && longSuit == q && ourSideDealtTopHonours(q, false) &&
            p(q, 2) > kJack && cardsHeld(e.seat, q) == 1 && acting(q, 3) == kNoCard &&
            out(q, 5) == kNoCard && q == w && out(q, 1) == kQueen) {
            g.curSuit = q;
            pickCardInCurrent(decided);
            rememberMemoSuit(q);
            openPlan(q, e.partner);
            return AfterW::StepX;
        }
    }
    // w3. Partner short in the suit: cash the seat's master in the last winning suit where
    // partner holds a singleton.
    if (e.opponentsHoldTrumps && e.oursLonger && partnerShort && cardsHeld(e.seat, sc) >= 2 &&
        inSuitRange(w) && w != sc && s(w, 1) > kQueen && s(w, 2) != kNoCard &&
        cardsHeld(e.partner, w) == 1 && seatHoldsMasterOf(w) && s(w, 2) <= kTen &&
        out(w, 5) == kNoCard) {
        commitSuit(w, decided);
        return AfterW::StepX;
    }
    // w3. Or, on fewer than nine trumps with the side's high trumps drawn: hand the choice to
    // the side's card rules with the suit being established remembered.
    if (e.opponentsHoldTrumps && e.oursLonger && partnerShort && g.trumpSafetyFlag &&
        e.declarerOnPlay && e.trumpFit < 9 && sc == t && e.level <= '5' &&
        countHighTrumpsWithPartner() == 3 && out(t, 1) > kNine && s(t, 2) > kNine &&
        seatLowestTrump(e) < p(t, 1) && inSuitRange(q) && q == g.establishSuit && q != t &&
        out(t, 8) == kNoCard && s(q, 2) > kEight && countPartnershipNinesOrBetter(q) > 3 &&
        out(q, 1) == kNoCard && opponentShowedOutOfCurrentSuit() &&
        lacksMasterOutsideSuit(q, false)) {
        g.playRuleFlagB = 0;
        rememberMemoSuit(q);
        chooseDeclarerSideCard(decided);
        return AfterW::StepX;
    }
    // w4. Partner short, the seat's top card equal to partner's: lead low.
    if (e.opponentsHoldTrumps && e.oursLonger && cardsHeld(e.seat, sc) >= 2 && partnerShort &&
        isEquivalentDown(s(sc, 1), p(sc, 1), sc) && leadLowInChosen(decided)) {
        return AfterW::StepT;
    }
    // w5. A slam on eight trumps, partner void in the suit and the left-hand opponent out of
    // trumps: lead low in a short side singleton while the side holds its top cards.
    if (e.level > '5' && e.trumpFit == 8 && !isRankAccountedFor(kJack) &&
        e.opponentsHoldTrumps && e.oursLonger && g.trumpSafetyFlag && p(sc, 1) == kNoCard &&
        lhoVoidInTrumps() && pickSideSingleton() && lengthWithDummyOfChosen() <= 5 &&
        !opponentShowedOutOf(g.chosenSuit) && ourSideHoldsTopCards(true) &&
        leadLowInChosen(decided)) {
        return AfterW::StepT;
    }
    // w6. One trump out below the slam with the master sequence: lead low in a long side suit
    // whose top cards down to the nine are ours or gone, remembered.
    if (s(sc, 1) != kNoCard && e.declarerOnPlay && ourSideHasMasterSequence() && e.oursLonger &&
        trumpsAllOut(1) && !chosenCardTouchesPartner() && e.level <= '5' &&
        solidSideSuitNinesUp() && leadLowInChosen(decided)) {
        g.playRuleFlagB = 0;
        rememberMemoSuit(g.chosenSuit);
        return AfterW::StepX;
    }
    // w6.1 The seat's plan suit with the master, partner's singleton there, the left-hand
    // opponent out of trumps: cash it.
    const PlanMemo& planB = g.planMemoB;
    const Suit pb = planB.suit;
    if (e.opponentsHoldTrumps && g.levelAdvanced && g.playMemoSuitC > 1 && s(t, 1) != kNoCard &&
        e.trumpFit > 8 && planB.seat == e.seat && inSuitRange(pb) && pb != t && planB.flag &&
        !opponentShowedOutOf(pb) && sidePlannedTrumpSuit() && seatHoldsMasterOf(pb) &&
        cardsHeld(e.partner, pb) == 1 && p(t, 1) != kNoCard && p(t, 1) <= kTen &&
        lhoVoidInTrumps()) {
        commitSuit(pb, decided);
        g.playRuleFlagB = 0;
        openPlan(pb, e.seat);
        return AfterW::StepX;
    }
    // w6.2 A small slam on eight trumps, the trump queen gone: cash the seat's and dummy's top
    // cards of the long suit, as the side's plan.
    if (s(sc, 1) != kNoCard && e.level == '6' && g.playMemoSuitC > 1 && e.declarerOnPlay &&
        e.trumpFit == 8 && lowestCardOverDummyTop(true) && e.oursLonger && trumpsAllOut(1) &&
        !chosenCardTouchesPartner() && !seatSequenceMeetsPartnerTop() && inSuitRange(q) &&
        d(q, 5) != kNoCard && d(q, 1) > kQueen && s(q, 1) > kQueen && acting(q, 3) == kNoCard &&
        !g.trumpSafetyFlag && isRankAccountedFor(kQueen) && out(q, 1) == kNoCard &&
        ourSideHasMasterSequence()) {
        commitSuit(q, decided);
        g.playRuleFlagB = 0;
        rememberMemoSuit(q);
        g.planSuit = q;
        g.planFlag = 0;
        return AfterW::StepX;
    }
    // w6.3 Later, one trump out and the seat's master over partner's singleton: cash the top of
    // the fitting suit the right-hand opponent did not bid, as the seat's plan.
    if (e.tricks > 4 && trumpsAllOut(1) && seatHoldsMasterOf(sc) &&
        cardsHeld(e.partner, sc) == 1 && g.playMemoSuitC > 1 && e.theirLastStrain != 3 &&
        lastOpponentBidByRho() && ourSideFlagF() && findFitSuitToContinue()) {
        const Suit c = g.chosenSuit;
        if (inSuitRange(c) && out(c, 1) == kNoCard && p(c, 3) == kNoCard &&
            s(c, 3) != kNoCard && s(c, 3) <= kTen) {
            commitSuit(c, decided);
            g.playRuleFlagB = 0;
            rememberMemoSuit(c);
            openPlan(c, e.seat);
            return AfterW::StepX;
        }
    }
    // w6.4 Two trumps out, the side's honours all winners: lead low in the last side suit
    // toward partner's queen third.
    if (e.opponentsHoldTrumps && e.oursLonger && trumpsAllOut(2) && seatHoldsMasterOf(sc) &&
        ourSideHonoursAllWin() && opponentShowedOutOfCurrentSuit() &&
        opponentsWouldSetWith(1, false) && partnerLacksCardAtCount() && onlySideSuitWithTrumps() &&
        s(sc, 2) != kNoCard && ourSideHoldsTopCards(true)) {
        const Suit c = g.chosenSuit;
        if (inSuitRange(c) && p(c, 3) == kQueen && out(c, 1) == kNoCard &&
            sidePlannedChosenSuit() && lacksMasterOutsideSuit(c, false) && leadLowIn(c, decided)) {
            g.playRuleFlagB = 0;
            return AfterW::StepT;
        }
    }
    // w6.5 The plan's second suit, partner void in it and holding trumps: lead low in the
    // seat's master suit.
    if (e.declarerOnPlay && s(sc, 1) != kNoCard && e.opponentsHoldTrumps && e.oursLonger &&
        lowestCardOverDummyTop(true) && !chosenCardTouchesPartner() &&
        !seatSequenceMeetsPartnerTop() && pickSuitPartnerIsVoidIn() &&
        g.chosenSuit == g.planSuitCount && p(t, 2) != kNoCard) {
        const Suit c = g.chosenSuit;
        if (inSuitRange(c) && cardsHeld(e.seat, c) >= 2 && seatHoldsMasterOf(c) &&
            leadLowIn(c, decided)) {
            return AfterW::StepT;
        }
    }
    // w6.6 A part score on eight safe trumps, the left-hand opponent's suit one we fit with
    // partner's king second: lead low in it towards the king, planned from the seat.
    if (e.declarerOnPlay && s(sc, 1) != kNoCard && e.opponentsHoldTrumps && e.oursLonger &&
        lowestCardOverDummyTop(true) && !chosenCardTouchesPartner() &&
        !seatSequenceMeetsPartnerTop() && !isEquivalentDown(s(sc, 1), p(sc, 1), sc) &&
        e.level <= '3' && g.playMemoSuitC > 1 && g.trumpSafetyFlag && e.trumpFit == 8 &&
        pickSideSuitSeatIsVoidIn() && findFitSuitToContinue()) {
        const Suit c = g.chosenSuit;
        const bool theirSuit =
            strainIndex(theirLastBid(2)) == c ||
            (strainIndex(theirSavedCallA(2)) == c && theirSavedCallA(3) == lhoSeatLetter());
        if (inSuitRange(c) && out(c, 1) == kNoCard && !isRankAccountedForIn(c, kQueen) &&
            acting(c, 2) != kNoCard && p(c, 2) == kKing &&
            inSuitRange(findSuitWithMasterForPlay(c)) && lastOpponentBidByLho() && theirSuit &&
            leadLowIn(c, decided)) {
            g.planSuit = c;
            g.planSeat = e.seat;
            g.planFlag = 0;
        }
    }
    return AfterW::StepX;
}

}  // namespace

LeadRulesEnd runLateSlamAndTrumpLeadRules(const DeciderEntry& e, Flag& decided) {
    // Stage 9.
    if (stepF(e, decided) == AfterF::Return) return LeadRulesEnd::Return;
    const AfterAt at = stepAt(e, decided);
    if (at == AfterAt::Return) return LeadRulesEnd::Return;
    if (at == AfterAt::StepAu) {
        const AfterAu au = stepAu(e, decided);
        if (au == AfterAu::Return) return LeadRulesEnd::Return;
        if (au == AfterAu::StepT) return LeadRulesEnd::StepT;
    }
    // Stage 10, the trump leads: only while undecided; a decision goes on to the later leads.
    if (decided) return LeadRulesEnd::StepX;
    if (stepS(e, decided) == AfterS::StepT) return LeadRulesEnd::StepT;
    const AfterAw aw = stepAw(e, decided);
    if (aw == AfterAw::Return) return LeadRulesEnd::Return;
    if (aw == AfterAw::ReturnWithoutEnding) return LeadRulesEnd::ReturnWithoutEnding;
    if (decided) return LeadRulesEnd::StepX;
    return stepW(e, decided) == AfterW::StepT ? LeadRulesEnd::StepT : LeadRulesEnd::StepX;
}

}  // namespace suit_decider
