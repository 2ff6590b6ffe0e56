// Dummy playing second when East or West declares, phase two: ruffing positions and plans
// beyond the suit led, low under partner's master card, the plan-suit rules, and last the
// declaring side's general second-hand rules.
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/play/support/suit_plans.h"
#include "engine/core/auction_records.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/second_hand_predicates.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/east_west/switch_suit_pickers.h"
#include "engine/play/east_west/suit_memos.h"
#include "engine/play/following/declarer_second_hand.h"
#include "engine/play/north_defence/shared_play_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/second_hand/dummy_second_hand.h"
#include "engine/play/second_hand/dummy_second_suit_finders.h"
#include "engine/play/second_hand/dummy_second_terms.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/void_suit_pickers.h"

namespace dummy_second {
namespace {

bool partnerMaster(const Terms& t) {
    return atLed(t, partnerHoldsMasterOfSuit());
}

void noteChosenSuit(Suit c) {
    AGlobal& g = sharedGlobal();
    g.playRuleFlagB = 0;
    g.chosenSuitMemo = c;
    g.suitChoiceFlags[1] = 1;
}

// Z1 to Z3. True when a rule played.
bool beyondTheSuitLed(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const Suit cl = t.cl();
    // Z1. A top honour led through, a long side suit and a ruff for partner: the top card.
    if (t.tc() && t.s(1) > kQueen && inSuitRange(cl) && cl != t.led && t.s(cl, 2) > kTen &&
        t.p(cl, 1) == kNoCard && t.o(cl, 7) == kNoCard && partnerMaster(t) &&
        t.s(tr, 1) != kNoCard && atLed(t, pickSideSuitSeatIsVoidIn())) {
        const Suit c = g.chosenSuit;
        if (inSuitRange(c) && t.p(c, 2) != kNoCard && t.p(c, 1) < kTen && t.o(c, 5) == kNoCard) {
            topCard(t);
            noteChosenSuit(cl);
            return true;
        }
    }
    // Z2. Trumps led at trick one under partner's master, partner short in a side suit: win.
    if (t.memoC() > 0 && t.level < '6' && t.canBeat() && t.tricks == 0 && t.tc() &&
        t.led == tr && partnerMaster(t) && t.s(4) != kNoCard && atLed(t, nextCardIsSafe()) &&
        atLed(t, partnerHasSingletonSideSuit()) && !atLed(t, ourSideHoldsTopCards(true))) {
        const Suit c = g.chosenSuit;
        if (inSuitRange(c) && c == cl && !atLed(t, holdsMasterInSuit(c))) {
            winOrLow(t);
            noteChosenSuit(c);
            return true;
        }
    }
    // Z3. Partner's master with the side's top honours and the ten placed: the top card.
    if (partnerMaster(t) && atLed(t, ourSideDealtTopHonours(t.led, false)) && t.acc(kJack) &&
        t.s(1) > kTen && atLed(t, nextCardIsSafe()) &&
        inSuitRange(tr) && atLed(t, dummyOriginalLengthOf(tr)) > 2) {
        topCard(t);
        return true;
    }
    // Z4. Notrump, the ace led through (or the king under partner's ace) with a suit of eight
    // headed by the seat's top honour opposite the jack: in a slam with the ace-nine opposite
    // king-jack there, win; otherwise the chooser's card.
    if (t.memoC() > 0 && !t.tc() &&
        (t.s(1) == kAce || (t.s(1) == kKing && t.p(1) == kAce)) &&
        atLed(t, suitWithJackOppositeTopHonour())) {
        const Suit c = g.chosenSuit;
        if (atLed(t, lengthWithDummy()) < 6 && t.p(1) > kQueen && t.tricks < 3 && t.level == '6' &&
            inSuitRange(c) && t.s(c, 1) == kAce && t.s(c, 2) == kNine && t.p(c, 1) == kKing &&
            t.p(c, 2) == kJack && t.s(c, 4) != kNoCard && !isRankAccountedForInChosen(kQueen) &&
            !isRankAccountedForInChosen(kTen) && lengthWithDummyOf(c) == 8) {
            winOrLow(t);
            g.playRuleFlagG() = 1;
            return true;
        }
        g.curSuit = t.led;
        chooseCardInSuitLed(t.ctx.decided);
        return true;
    }
    g.curSuit = t.led;
    return false;
}

// Z5, the sub-rules that may replace the lowest card. True when one fired (the card is set).
bool replaceLowCard(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const int lenD = atLed(t, lengthWithDummy());
    const int hiTr = atLed(t, countHighTrumpsWithPartner());
    auto pick = [&](int k) {
        g.curSuit = t.led;
        g.curCardIndex = k;
        return true;
    };
    if (t.tricks == 0) {
        // a. Partner's king second, the seat's jack on top, the queen out: the jack.
        if (t.p(2) == kKing && t.s(1) == kJack && lenD < 7 && t.p(3) != kNoCard && !t.acc(kQueen)) {
            return pick(1);
        }
        // b. Partner's ace of trumps over the seat's queen, long trumps, the king out: the top.
        if (t.tc() && hiTr == 3 && t.led != tr && t.s(1) > kQueen && t.p(1) > kQueen &&
            t.p(tr, 1) == kAce && t.s(tr, 1) == kQueen && t.sideTrumps() > 9 &&
            t.p(2) != kNoCard && !t.accIn(tr, kKing)) {
            return pick(1);
        }
        // c. Notrump, both top honours in five cards, the queen out and no master elsewhere:
        // the top, the suit where partner's honour sits under the seat's ace planned.
        if (t.level < '6' && !t.tc() && t.p(1) > kQueen && t.s(1) > kQueen && lenD == 5 &&
            t.p(3) == kNoCard && !t.acc(kQueen) && !atLed(t, findSuitWithMaster(true, false)) &&
            atLed(t, partnerHonourUnderSeatTop(kKing))) {
            const Suit c = g.chosenSuit;
            if (inSuitRange(c) && t.s(c, 1) == kAce && t.s(c, 2) != kNoCard &&
                t.s(c, 2) < kNine && t.s(c, 3) == kNoCard) {
                g.chosenSuitMemo = c;
                g.planSuit = c;
                g.planSeat = g.curSeat;
                return pick(1);
            }
        }
        // d. Eight trumps missing the ace or king, the seat's jack and five: the top, trumps
        // planned.
        if (t.tc() && t.s(1) > kQueen && t.led != tr &&
            !atLed(t, ourSideDealtTopHonours(tr, false)) && atLed(t, ourSideDealtTopHonours(tr, true)) &&
            t.s(tr, 2) == kJack && t.s(tr, 5) != kNoCard && t.sideTrumps() == 8 &&
            t.p(tr, 4) == kNoCard && t.p(tr, 2) == kEight && hiTr == 3) {
            g.playRuleFlagB = 1;
            g.planSuit = tr;
            g.planSeat = g.curSeat;
            g.planFlag = 0;
            return pick(1);
        }
    }
    // e. The queen led from the right, dummy's doubleton honour above the card winning: the top.
    if (t.w() < t.s(1) && t.s(3) == kNoCard && t.p(1) > kJack && t.led != tr &&
        !atLed(t, lhoSuitMark()) && lenD > 5 && g.ledCardSuit == t.led &&
        g.leaderLetter == atLed(t, rhoSeatLetter()) && g.ledCardRank == kQueen &&
        t.o(2) > kJack) {
        return pick(1);
    }
    // f. Trick one, the side's top honours, the seat's single trump opposite the ace and
    // queen or king-ten: the top, trumps planned.
    if (t.tc() && t.memoC() > 0 && t.tricks == 0 && t.w() < t.s(1) &&
        atLed(t, ourSideDealtTopHonours(t.led, false)) && t.p(1) > kJack && t.led != tr &&
        lenD > 5 && g.ledCardSuit == t.led && t.holdsExactly(tr, 1) && !t.safety() &&
        t.sideTrumps() == 8 && t.p(tr, 1) == kAce &&
        (t.p(tr, 2) == kQueen || (t.p(tr, 2) == kKing && t.p(tr, 3) == kJack))) {
        g.planSuit = tr;
        g.planSeat = g.curSeat;
        g.planFlag = 0;
        g.playMemoI = tr;
        return pick(1);
    }
    // g. Trumps drawn, the seat's plan still open and partner high in a suit to play: the top.
    if (t.level < '6' && g.suitChoiceFlags[1] == 0 && t.ta && g.planSuit > 0 &&
        g.planSeat == g.curSeat && g.planFlag != 0 && atLed(t, pickSuitHighOppositeLow()) &&
        inSuitRange(g.chosenSuit) && t.p(g.chosenSuit, 1) > kJack) {
        return pick(1);
    }
    // h. Notrump at trick one, their suit led by the right: the second card.
    if (!t.tc() && t.tricks == 0 && t.w() < t.s(2) && t.w() > kNine &&
        theirLastBidStrainIndex() == t.led && atLed(t, lastOpponentBidByRho()) &&
        !atLed(t, ourSideHonoursAllWin()) && atLed(t, ourSideHoldsTopCards(false))) {
        return pick(2);
    }
    // i. Trick one, both doubletons headed by honours, the long trumps the only master suit:
    // the top.
    if (t.tc() && t.tricks == 0 && t.s(1) > kQueen && t.p(1) > kQueen && t.s(3) == kNoCard &&
        t.p(3) == kNoCard && atLed(t, findSuitWithMasterForPlay(t.led)) == tr && t.cl() == tr &&
        t.s(tr, 6) != kNoCard) {
        return pick(1);
    }
    // j. Trick one, partner's king third or fourth, the card led touching the missing honour:
    // the top.
    if (t.tc() && t.tricks == 0 && t.s(1) > kNine && t.p(2) == kKing && t.p(3) > kEight &&
        t.p(5) == kNoCard &&
        ((t.w() == kJack && !t.acc(kQueen)) || (t.w() == kQueen && !t.acc(kJack))) &&
        atLed(t, lastOpponentBidByLho()) && theirLastBidStrainIndex() == t.led) {
        return pick(1);
    }
    // k. The left-hand opponent marked in the suit, partner's top above the seat's: the top.
    if ((!t.tc() || t.ta || t.led == tr) &&
        ((t.s(2) != kNoCard && t.p(2) != kNoCard) || atLed(t, findSuitToCashOrEstablish(false))) &&
        atLed(t, lhoSuitMark()) && t.s(1) < t.p(1) && t.canBeat() && t.w() < t.s(1) &&
        t.p(2) < t.s(1)) {
        return pick(1);
    }
    // l. A slam, the queen led through both top honours, the jack out: the top.
    if (t.memoC() > 0 && t.level > '5' && t.tc() && t.tricks == 0 && t.s(1) > kQueen &&
        t.p(1) > kQueen && t.p(4) == kNoCard && t.p(3) != kNoCard && t.p(3) < kTen &&
        t.s(3) == kNoCard && t.w() == kQueen && !t.acc(kJack) && t.p(tr, 3) == kQueen) {
        return pick(1);
    }
    // m. Three notrump at trick one, their suit led from the left into both hands' honour
    // doubletons, the side's points to spare and partner's long queen-second suit: the top,
    // that suit planned.
    if (t.level == '3' && !t.tc() && t.tricks == 0 && t.holdsExactly(t.led, 2) &&
        t.s(1) >= kKing && t.s(2) >= kJack && t.p(1) >= kKing && t.p(2) >= kJack &&
        t.p(3) == kNoCard && atLed(t, pickSuitPartnerLongQueenSecond())) {
        const Suit c = g.chosenSuit;
        if (atLed(t, findSuitWithMasterForPlay(t.led)) == 0 && atLed(t, lastOpponentBidByLho()) &&
            theirLastBidStrainIndex() == t.led && atLed(t, partnershipHcp()) - g.bidderHcp >= 20) {
            g.planSuit = c;
            g.planSeat = g.curSeat;
            g.planFlag = 1;
            return pick(1);
        }
    }
    g.curSuit = t.led;
    // n. A low trump led early through both top trumps, the contract at risk from the right:
    // the top.
    if (t.tricks < 5 && !atLed(t, isGameContract()) && t.tc() && t.led == tr &&
        t.o(tr, 2) == kNoCard && t.s(tr, 1) > kQueen && t.p(tr, 1) > kQueen && t.canBeat() &&
        t.safety() && t.w() < 5 && t.more && atLed(t, nextCardIsSafe()) &&
        atLed(t, lastOpponentBidByRho())) {
        return pick(1);
    }
    // o. A slam: long solid trumps both sides and the seat's long suit led early, the seat
    // void elsewhere with the master of the suit first led: the top, that suit planned; or a
    // notrump slam at trick one, partner's ace doubleton elsewhere with the king out: the top,
    // that suit planned.
    if (t.level > '5') {
        if (t.tc() && t.tricks < 3 && t.led != tr && t.o(tr, 1) == kNoCard && t.s(1) > kQueen &&
            t.p(1) > kQueen && t.canBeat() && t.safety() && t.sideTrumps() > 8 &&
            t.s(tr, 1) > kQueen && t.p(tr, 1) > kQueen && t.more && t.s(7) != kNoCard &&
            t.p(2) != kNoCard && !t.acc(kQueen) && atLed(t, hasVoid()) &&
            atLed(t, holdsMasterInSuit(g.ledCardSuit))) {
            g.planSuit = g.ledCardSuit;
            g.planSeat = g.curSeat;
            g.planFlag = 0;
            return pick(1);
        }
        g.curSuit = t.led;
        if (t.level == '6' && !t.tc() && t.tricks == 0 && t.p(3) == kJack &&
            t.p(4) == kNoCard && atLed(t, sideLengthInCurrentSuit()) == 6 &&
            atLed(t, findSuitWithMasterForPlay(t.led)) > 0 &&
            atLed(t, pickSuitPartnerAceDoubletonKingOut())) {
            g.planSuit = g.chosenSuit;
            g.planSeat = g.curSeat;
            g.planFlag = 0;
            return pick(1);
        }
        g.curSuit = t.led;
    }
    // p. A game with trumps out, both hands' top honours, dummy short: the top, unless the
    // seat's king-nine and five cards of nine or better make the queen a finesse.
    if (t.tc() && t.led != tr && !t.safety() && atLed(t, isGameContract()) && t.tricks < 5 &&
        t.o(tr, 2) == kNoCard && t.s(1) > kQueen && t.p(1) > kQueen && t.w() < kTen &&
        workHandRank(t.led, 3) == kNoCard && t.p(2) < kQueen && t.more &&
        atLed(t, nextCardIsSafe())) {
        const bool finesse = t.s(1) == kKing && t.s(2) >= kNine && t.s(3) == kNoCard &&
                             atLed(t, countPartnershipNinesOrBetter(t.led)) == 5 &&
                             !t.acc(kQueen);
        if (!finesse) return pick(1);
    }
    // q. Later in the hand, the suit the side's plan picks: the top, unless partner's top card
    // is as good as the card winning and partner's second is below it.
    if (t.tricks > 0 && partnerMaster(t) && t.summary != t.led && t.s(2) != kNoCard) {
        const bool planned = planSuitFromFlags(0) && g.curSuit == t.led;
        g.curSuit = t.led;
        if (planned && !(atLed(t, isEquivalentUp(t.p(1), t.w())) && t.p(2) < t.w())) {
            return pick(1);
        }
    }
    g.curSuit = t.led;
    // r. Notrump at trick one, the seat's doubleton above the card winning: the top.
    if (!t.tc() && t.s(3) == kNoCard && t.tricks == 0 && t.s(2) != kNoCard && t.w() < t.s(1)) {
        return pick(1);
    }
    // r. With trumps at trick one, the two led, partner void in a suit the seat heads with the
    // ace: the top.
    if (t.tc() && t.level < '6' && t.tricks == 0 && t.p(3) == kNoCard && t.ledRank() == 1 &&
        t.p(tr, 6) > kSeven && t.s(1) > kQueen && (t.s(2) > kQueen || t.p(1) > kQueen) &&
        !atLed(t, ourSideDealtTopHonours(t.led, false)) && atLed(t, pickSuitPartnerIsVoidIn())) {
        const Suit c = g.chosenSuit;
        if (inSuitRange(c) && t.s(c, 1) == kAce && !atLed(t, honoursAllWinChosen()) &&
            atLed(t, firstSideSuitBothHoldNoMaster(false))) {
            return pick(1);
        }
    }
    // s. Notrump at trick one, their suit led from the right after partner's bid: the second
    // card from the jack-high tenace.
    if (t.advanced() && !t.tc() && theirLastBidStrainIndex() == t.led && t.tricks == 0 &&
        atLed(t, lastOpponentBidByRho()) && ourSeatMark() == partnerLetter() && t.s(1) > kQueen &&
        t.s(2) == kJack && t.p(1) > kQueen && t.p(3) == kNoCard && t.s(4) != kNoCard &&
        atLed(t, firstSideSuitBothHoldNoMaster(false)) && !t.acc(kQueen)) {
        return pick(2);
    }
    g.curSuit = t.led;
    // t. A notrump slam at trick one from a flat hand, both top honours, the seat's
    // ace-fourth opposite partner's queen-jack third: the top, that suit planned.
    if (t.tricks == 0 && !t.tc() && t.level == '6' && t.s(1) > kQueen && t.p(1) > kQueen &&
        atLed(t, notFour333()) == 0 && atLed(t, pickSuitQueenJackOppositeAce())) {
        const Suit c = g.chosenSuit;
        if (atLed(t, longestSuit()) != c && atLed(t, strictlyLongestSuit()) == c) {
            g.planSuit = c;
            g.planSeat = g.curSeat;
            g.planFlag = 1;
            return pick(1);
        }
    }
    g.curSuit = t.led;
    // u. Trick one after their bids, long trumps both sides and a side singleton to ruff
    // opposite partner's jack third: the top, the singleton's suit planned.
    if (t.tricks == 0 && t.tc() && t.level < '6' && atLed(t, theirSideBidFlag()) &&
        atLed(t, lastOpponentBidByRho()) && t.sideTrumps() > 9 && t.s(tr, 5) != kNoCard &&
        t.p(tr, 5) != kNoCard && t.p(1) > kJack && t.safety() && t.s(1) > kJack &&
        atLed(t, pickSideSingleton())) {
        const Suit c = g.chosenSuit;
        if (inSuitRange(c) && t.s(c, 1) < kJack && t.p(c, 3) == kJack &&
            atLed(t, lacksMasterOutsideSuit(t.led, false))) {
            const Suit m = atLed(t, findSuitWithMasterForPlay(t.led));
            if (inSuitRange(m) && t.p(m, 1) < kTen && t.s(m, 2) < kTen && t.p(m, 2) != kNoCard &&
                t.s(m, 2) != kNoCard) {
                g.planSuit = c;
                g.planSeat = g.curSeat;
                g.planFlag = 1;
                return pick(1);
            }
        }
    }
    g.curSuit = t.led;
    return false;
}

// Z5. Low under partner's master at the Advanced level.
bool lowUnderPartnersMaster(Terms& t) {
    AGlobal& g = sharedGlobal();
    if (!t.advanced() || !partnerMaster(t) || t.summary == t.led) return false;
    g.curSuit = t.led;
    if (selectLowestInSuit() == 0) {
        g.curSuit = t.led;
        return false;
    }
    const Suit keptSuit = g.curSuit;
    const auto keptIndex = g.curCardIndex;
    if (!replaceLowCard(t)) {
        g.curSuit = keptSuit;
        g.curCardIndex = keptIndex;
    }
    g.curSuit = t.led;
    updateTrickWinner();
    t.ctx.decided = 1;
    return true;
}

// Z6 and Z7. Void at trick one of a slam under partner's master: the king from the ace-king
// doubleton of the suit to run, or a trump. True when one played.
bool slamVoidUnderPartnersMaster(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    if (t.tricks != 0 || !t.tc() || t.s(1) != kNoCard) return false;
    // Z6. The king of the ace-king doubleton in the suit the hand means to run.
    if (t.level >= '6' && t.sideTrumps() > 8 && partnerMaster(t) && t.p(tr, 3) == kQueen &&
        atLed(t, pickSideSuitSeatIsVoidIn()) && inSuitRange(g.chosenSuit) &&
        t.p(g.chosenSuit, 1) != kNoCard && atLed(t, pickSuitPartnerIsVoidIn())) {
        const Suit h = atLed(t, handPlayEvaluation(true));
        if (inSuitRange(h) && t.s(h, 2) == kKing && t.s(h, 3) == kNoCard &&
            t.p(h, 6) != kNoCard) {
            g.curSuit = h;
            g.curCardIndex = 2;
            t.ctx.decided = 1;
            return true;
        }
    }
    g.curSuit = t.led;
    // Z7. The king led in a small slam, partner's master and the side's trumps long: a trump,
    // the lowest of dummy's.
    if (t.ledRank() == kKing && t.level == '6' && t.s(tr, 1) != kNoCard && t.advanced() &&
        t.more && !t.ta && t.p(3) != kNoCard) {
        const int at = atLed(t, lengthWithDummyOf(tr));
        const Rank r = at >= 1 && at <= 13 ? t.s(tr, at) : kNoCard;
        if (r < kTen && partnerMaster(t) && !atLed(t, ourSideWinnersAfterPlay())) {
            g.curSuit = tr;
            g.curCardIndex = dummyHeldCount(true);
            t.ctx.decided = 1;
            return true;
        }
    }
    g.curSuit = t.led;
    return false;
}

// Z8. Void in the suit led under partner's master: the discard or ruff of the void chooser.
bool voidUnderPartnersMaster(Terms& t) {
    AGlobal& g = sharedGlobal();
    if (!t.tc() || t.s(1) != kNoCard || !partnerMaster(t)) return false;
    const bool lhoMark = atLed(t, lhoMarkInWinnerSuit());
    const bool first = t.more && ((!t.advanced() && !t.ta) || (t.advanced() && !t.ta && !lhoMark));
    g.curSuit = t.led;
    if (first && chooseCardWhenVoidOrSignal()) {
        takeChosenCard(t.ctx.decided);
        return true;
    }
    g.curSuit = t.led;
    if (chooseCardWhenVoidOrSignal()) {
        takeChosenCard(t.ctx.decided);
        return true;
    }
    g.curSuit = t.led;
    return false;
}

// Z9 to Z27. True when a rule played.
bool planSuitRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const Suit ps = t.planned();
    const int lenD = atLed(t, lengthWithDummy());
    const int hiTr = atLed(t, countHighTrumpsWithPartner());
    const bool winnerNotPartner = g.trickWinningCard.seat != t.partner;
    const bool planLed = ps == t.led;
    // Z9. The bare ace with partner void, few cards out: the chooser's card.
    if (!t.basic() && t.tc() && t.s(tr, 1) != kNoCard && t.o(4) == kNoCard && t.p(1) == kNoCard &&
        lenD < 6 && !atLed(t, partnerSignalInSuit()) && t.level < '6' && t.s(1) == kAce &&
        t.s(2) < kJack && winnerNotPartner) {
        g.curSuit = t.led;
        chooseCardInSuitLed(t.ctx.decided);
        return true;
    }
    // Z10. The ace over partner's singleton low card in a side suit: the ace.
    if (t.advanced() && t.o(4) == kNoCard && t.p(2) == kNoCard && t.p(1) < kJack && lenD < 6 &&
        t.led != tr && t.tc() && (!atLed(t, partnerSignalInSuit()) || t.p(tr, 1) != kNoCard) &&
        t.s(1) == kAce && winnerNotPartner) {
        topCard(t);
        return true;
    }
    // Z11. The king led from their suit, the ace-king suit short with the seat: the ace.
    const char highest = atLed(t, theirHighestSuitBid());
    if (t.advanced() && t.tc() && t.tricks == 0 && highest != 'b' &&
        strainIndex(highest) == t.led && atLed(t, sidePlannedTrumpSuit()) && t.safety() &&
        t.w() == kKing && t.p(1) < kJack && t.s(3) == kNoCard && t.p(3) == kNoCard &&
        t.level < '6' && t.s(1) == kAce && t.sideTrumps() > 8 &&
        atLed(t, memoAceKingSuitShortSeat())) {
        topCard(t);
        return true;
    }
    const bool moreTrumps = atLed(t, trumpHeldCount()) > atLed(t, dummyTrumpCount());
    // Z12. Their suit led, the queen to the ace in the plan suit of a game with solid trumps:
    // the ace, the suit noted.
    if (t.advanced() && t.tc() && t.tricks == 0 && t.sideTrumps() > 8 && t.w() == kQueen &&
        planLed && moreTrumps && !atLed(t, partnerTopAboveHighLead()) && t.s(1) == kAce &&
        atLed(t, lastOpponentBidByRho()) && t.p(3) == kNoCard && t.level < '6' &&
        atLed(t, isGameContract()) && theirLastBidStrainIndex() == t.led &&
        atLed(t, partnershipHcp()) < 25 && hiTr == 5 && theirSavedCallA(3) == ' ' &&
        atLed(t, findSuitPartnerShortOrLow())) {
        const Suit c = g.chosenSuit;
        if (inSuitRange(c) && t.p(c, 2) != kNoCard && t.p(c, 2) < kNine &&
            workHandRank(c, 3) != kNoCard) {
            topCard(t);
            g.playMemoL = t.led;
            return true;
        }
    }
    g.curSuit = t.led;
    // Z13. The king led to the ace doubleton at trick one of a game on eight trumps, partner's
    // ace-king doubleton elsewhere: the ace, that suit planned and noted.
    if (t.advanced() && t.tc() && t.tricks == 0 && t.w() == kKing && t.p(1) < kJack &&
        t.p(2) != kNoCard && t.s(3) == kNoCard && lenD == 4 && t.level < '6' && t.s(1) == kAce &&
        t.sideTrumps() == 8 && !(atLed(t, lastOpponentBidByRho()) && t.theirLevel == '4') &&
        !t.safety() && atLed(t, ourSideDealtTopHonours(tr, true)) &&
        atLed(t, pickSuitWithWinningHonours(true)) != 0 &&
        atLed(t, pickSuitPartnerAceKingDoubleton())) {
        const Suit c = g.chosenSuit;
        topCard(t);
        noteChosenSuit(c);
        g.planSuit = c;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
        return true;
    }
    g.curSuit = t.led;
    // Z14. The king led to the ace at trick one, partner short elsewhere with the seat's ace
    // there: the ace, that suit planned.
    if (t.tc() && t.advanced() && t.level > '3' && t.tricks == 0 && t.w() > kJack &&
        t.p(1) < kJack && lenD < 6 && t.s(1) == kAce && t.s(2) < kJack &&
        atLed(t, partnerHasSingletonSideSuit())) {
        const Suit c = g.chosenSuit;
        if (inSuitRange(c) && c != t.led && c != tr && t.s(c, 1) == kAce && t.sideTrumps() < 8 &&
            hiTr == 5) {
            topCard(t);
            g.planSuit = c;
            g.planSeat = g.curSeat;
            g.planFlag = 0;
            return true;
        }
    }
    // Z15. Late in the hand, an honour led and the seat's ace: the ace.
    if (t.tricks > 5 && t.ledRank() > kJack && !partnerMaster(t) && t.s(1) == kAce) {
        topCard(t);
        return true;
    }
    // Z16. The plan suit: the ace early in a slam; ace-queen over partner's low cards, the queen.
    if (t.level >= '6' && t.tricks <= 2 && planLed && t.p(1) < kQueen && t.s(1) == kAce &&
        t.s(2) < kKing && t.o(1) != kKing) {
        topCard(t);
        return true;
    }
    if (planLed && ps != 0 && t.p(1) <= kJack && t.s(1) == kAce && t.s(2) == kQueen &&
        t.o(1) != kKing) {
        card(t, 2);
        return true;
    }
    // Z17. The jack led to ace-ten-eight in the plan suit, partner's queen: the ace, the suit
    // noted.
    if (t.level < '7' && t.tc() && t.tricks == 0 && t.w() == kJack && t.p(1) == kQueen &&
        t.s(1) == kAce && t.s(2) == kTen && t.s(3) == kEight && !t.acc(kKing) &&
        t.sideTrumps() > 7 && planLed && moreTrumps && t.safety() &&
        !atLed(t, pickPlannedSuitWithTopCards()) && atLed(t, findKingJackSuit(false))) {
        const Suit c = g.chosenSuit;
        if (inSuitRange(c) && t.p(c, 1) == kAce && t.p(c, 2) == kNoCard) {
            topCard(t);
            g.cardChoiceMemoB = t.led;
            return true;
        }
    }
    g.curSuit = t.led;
    // Z18. The plan suit at trick one, partner's queen, the king out: the seat's second card.
    if (t.tc() && t.tricks == 0 && t.w() > 5 && t.p(1) == kQueen && t.s(1) == kAce &&
        t.s(2) != kNoCard && !t.acc(kKing) && t.sideTrumps() > 7 && planLed && moreTrumps &&
        t.w() < t.s(1)) {
        card(t, 2);
        return true;
    }
    // Z19. A small slam with eight trumps, the seat's single high trump, the master of the plan
    // suit: win.
    if (t.advanced() && t.level == '6' && t.tricks == 0 && t.tc() && t.sideTrumps() == 8 &&
        t.safety() && hiTr > 3 && planLed && t.s(tr, 1) >= kTen && t.s(tr, 2) == kNoCard &&
        !atLed(t, partnerTopAboveHighLead()) && atLed(t, holdsMasterCard()) &&
        t.s(2) < kQueen && t.p(1) < kQueen && t.p(3) != kNoCard) {
        winOrLow(t);
        return true;
    }
    // Z20. The king led into ace-jack in the plan suit at trick one: win.
    if (t.advanced() && t.level < '6' && t.w() == kKing && t.tc() && t.tricks == 0 &&
        t.sideTrumps() > 7 && planLed && moreTrumps && t.s(1) == kAce && t.s(2) == kJack &&
        t.p(2) != kNoCard && t.p(1) < kTen && t.p(3) == kNoCard && t.s(3) != kNoCard &&
        t.s(5) == kNoCard) {
        winOrLow(t);
        return true;
    }
    // Z21. The master of the plan suit early, more trumps than dummy: the top card, unless
    // their suit is led low into partner's queen.
    const bool theirLowLeadToQueen = t.o(2) == kNoCard && t.p(1) == kQueen && t.p(2) != kNoCard &&
                                     t.s(2) != kNoCard && t.w() <= 5 &&
                                     atLed(t, lastOpponentBidByLho()) &&
                                     theirLastBidStrainIndex() == t.led;
    if (t.advanced() && t.tc() && t.tricks < 4 && t.sideTrumps() > 7 && planLed && moreTrumps &&
        t.w() < t.s(1) && !theirLowLeadToQueen && !atLed(t, partnerTopAboveHighLead()) &&
        atLed(t, holdsMasterCard())) {
        g.curSuit = ps;
        playTopCard(t.ctx.decided);
        return true;
    }
    // Z22. Bare king and a low card in the plan suit at trick one, the ace out: win.
    if (t.tc() && t.canBeat() && t.tricks == 0 && planLed && t.s(1) == kKing && t.s(2) < kJack &&
        t.s(3) == kNoCard && t.o(1) < kAce && t.p(1) < kJack && t.w() > 6) {
        winOrLow(t);
        return true;
    }
    // Z23. A doubleton honour in the plan suit early, the ace out: the honour.
    if (t.advanced() && t.canBeat() && t.tricks < 4 && planLed && t.s(3) == kNoCard &&
        t.s(1) >= kJack && t.s(1) <= kKing && t.s(2) != kNoCard && t.s(2) < kTen &&
        t.o(1) < kAce && t.p(1) < kJack) {
        topCard(t);
        return true;
    }
    // Z24. The master in the plan suit, partner void with trumps: the top.
    if (t.tc() && t.w() < t.s(1) && t.sideTrumps() > 7 && t.p(2) == kNoCard &&
        atLed(t, holdsMasterCard()) && !atLed(t, ourSideHoldsTopCards(false)) && planLed &&
        t.p(tr, 1) != kNoCard) {
        topCard(t);
        return true;
    }
    // Z25. Short trumps, the master of the plan suit and the contract at risk: the top card.
    if (t.tc() && (t.ta || t.o(8) == kNoCard || !atLed(t, lhoMarkInWinnerSuit())) &&
        atLed(t, holdsMasterCard()) && t.sideTrumps() < 9 && planLed && t.s(2) < kJack &&
        t.p(1) < kJack && atLed(t, opponentsWouldSetWith(2, false)) &&
        atLed(t, firstSuitBothHoldExcept(t.led)) != 0) {
        topCard(t);
        return true;
    }
    // Z26. An honour led in the plan suit early, partner short with trumps: the top.
    if (t.ledRank() > kJack && t.tc() && t.p(2) == kNoCard && t.ledRank() < t.s(1) &&
        t.tricks < 4 && t.sideTrumps() < 9 && planLed && t.p(tr, 1) != kNoCard &&
        !atLed(t, opponentsWouldSetWith(1, false)) &&
        !(t.tricks == 0 && t.w() == kQueen && t.s(1) == kKing && t.p(1) <= kJack &&
          t.p(2) == kNoCard)) {
        topCard(t);
        return true;
    }
    // Z27. The second trick, the top trumps out and the contract at risk: the top.
    if (!t.basic() && t.level < '6' && t.tc() && t.tricks == 1 && t.sideTrumps() < 9 && planLed &&
        !t.accIn(tr, kKing) && !t.accIn(tr, kAce) && atLed(t, opponentsWouldSetWith(3, false))) {
        topCard(t);
        return true;
    }
    return false;
}

// Z28. Short trumps early in the plan suit: on to the general rules, the top card, or the low
// card. True when it decided; false when the general rules are to run.
bool shortTrumpsPlanSuit(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    if (!t.advanced() || t.level >= '6' || !t.tc() || t.tricks >= 4 || t.sideTrumps() >= 9 ||
        t.planned() != t.led || t.s(tr, 3) == kQueen || t.s(1) == kNoCard ||
        atLed(t, opponentsWouldSetWith(1, false))) {
        return false;
    }
    if (t.w() == kKing && t.s(1) == kAce && t.p(1) < kQueen && t.s(2) < kQueen) return false;
    if (t.tricks == 0 && t.s(1) == kAce &&
        ((t.s(2) < kQueen && t.p(3) == kNoCard && t.p(1) < kQueen && t.p(tr, 1) != kNoCard) ||
         (t.s(3) == kNoCard && t.p(1) < kQueen && t.s(tr, 2) == kNoCard))) {
        return false;
    }
    const Suit cl = t.cl();
    if (t.tricks == 0 &&
        ((t.s(2) == kQueen && t.w() < t.s(1) && t.s(4) == kNoCard && t.p(3) == kNoCard &&
          t.p(tr, 1) != kNoCard) ||
         (t.s(1) > kQueen && t.p(1) > kQueen && t.s(3) == kNoCard && t.p(3) != kNoCard &&
          t.s(2) < kJack && t.p(2) < kJack && t.s(tr, 3) != kNoCard && inSuitRange(cl) && cl != tr &&
          cl != t.led && !atLed(t, holdsMasterInSuit(cl)) && !atLed(t, dummyHoldsMasterIn(cl))))) {
        topCard(t);
        updateTrickWinner();
        return true;
    }
    g.curSuit = t.led;
    if (selectLowestInSuit() != 0) t.ctx.decided = 1;
    g.curSuit = t.led;
    updateTrickWinner();
    return true;
}

}  // namespace

bool suitWithJackOppositeTopHonour() {
    AGlobal& g = sharedGlobal();
    const Suit kept = g.curSuit;
    bool found = false;
    for (Suit x = kSpades; x <= kDiamonds && !found; ++x) {
        if (x == kept) continue;
        g.curSuit = x;
        if (seatRankIn(x, 1) < kKing || seatRankIn(x, 2) > kNine || seatRankIn(x, 4) == kNoCard ||
            partnerRankIn(x, 2) != kJack || partnerRankIn(x, 4) == kNoCard ||
            isRankAccountedFor(kQueen) || lengthWithDummyOf(x) != 8) {
            continue;
        }
        found = true;
        if (g.callLevel == '6' && seatRankIn(x, 1) == kAce && seatRankIn(x, 2) == kNine &&
            partnerRankIn(x, 1) == kKing && !isRankAccountedFor(kTen)) {
            g.chosenSuit = x;
        }
    }
    g.curSuit = kept;
    return found;
}

void dummySecondHandPhaseTwo(Terms& t) {
    AGlobal& g = sharedGlobal();
    g.curSuit = t.led;
    if (beyondTheSuitLed(t)) return;
    if (lowUnderPartnersMaster(t)) return;
    if (slamVoidUnderPartnersMaster(t)) return;
    if (voidUnderPartnersMaster(t)) return;
    if (planSuitRules(t)) return;
    if (shortTrumpsPlanSuit(t)) return;
    // Z29. The declaring side's general second-hand rules.
    g.curSuit = t.led;
    eastWestDeclarerSecondHandRules(t.ctx);
}

}  // namespace dummy_second
