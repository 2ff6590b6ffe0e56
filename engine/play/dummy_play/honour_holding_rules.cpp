// Dummy's play with honour holdings in the suit led: finesse, drop or duck with A-Q, A-J,
// K-J, K-Q-10 and the like, and ruff the second hand's winner.
#include <algorithm>

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/honours.h"
#include "engine/play/support/following.h"
#include "engine/core/global.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/dummy_play/dummy_holding_tests.h"
#include "engine/play/east_west/trick_end_predicates.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/dummy_predicates.h"
#include "engine/play/east_west/dummy_holding_patterns.h"
#include "engine/play/dummy_play/dummy_play_terms.h"
#include "engine/play/east_west/ace_king_queen.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/east_west/trump_and_auction_tests.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace dummy_play {

namespace {

bool showedOut(const DummyPlay& s) {
    atLed(s);
    return opponentShowedOutOfCurrentSuit();
}
Suit masterSuitElsewhere(const DummyPlay& s) {
    const Suit f = findSuitWithMasterForPlay(s.led);
    atLed(s);
    return f;
}
bool record(DummyPlay& s, int k) {
    atLed(s);
    return recordCard(s, k);
}
bool play(DummyPlay& s, int k) {
    atLed(s);
    return playCard(s, k);
}
bool secondIsLed(const DummyPlay& s) {
    return s.second().suit == s.led;
}

// 80. A small slam, trumps led: dummy's second trump to keep the planned suit's entry.
bool slamTrumpEntry(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    const Suit m = g.chosenSuitMemo;
    if (!s.advanced() || !s.canBeat() || s.level != 6 || s.d(2) == kNoCard || !inSuitRange(m) ||
        m == s.trumps || s.dIn(m, 1) != kJack || s.dIn(m, 2) == kNoCard ||
        s.declarerCount(m) != 0 || s.led != s.trumps || !s.trumpContract ||
        g.planTrickTarget <= 9 || s.d(2) < kNine || s.w() >= s.d(2)) {
        return false;
    }
    atLed(s);
    if (trumpControlTest() || !trumpsAllOut(1) || !pickSideSingleton()) return false;
    const Suit single = g.chosenSuit;
    if (s.pIn(single, 1) == kNoCard || s.pIn(single, 1) >= s.dIn(single, 1) ||
        holdsMasterInSuit(single) || g.planSuit != m) {
        return false;
    }
    return play(s, 2);
}

// 82. Dummy's A-x or K-x over a gap of two: always records a card once it applies.
bool gapOfTwoRule(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    const bool game = isGameContract();
    const bool entry = (g.playMemoSuitC > 0 && game) || (!s.trumpContract && s.tricks <= 4 && !game);
    if (!entry || !s.canBeat() || (atLed(s), kingDoubletonAceOut()) ||
        s.declarerWinning() || s.d(1) != s.d(2) + 3 || (atLed(s), rankPlayedInCurrentSuit(s.d(1) - 2)) ||
        s.d(1) == s.p(1) + 2) {
        return false;
    }
    if (s.trumpContract && (atLed(s), lhoMarkInWinnerSuit()) && !s.accounted) return false;
    const Rank d1 = s.d(1);
    // 82.1 The second hand's card just below dummy's third: the third card, noting the plan.
    if (s.ntOrAccounted() && secondIsLed(s) && s.second().rank >= kEight &&
        s.second().rank == s.d(3) - 1) {
        g.planMemoB = PlanMemo{s.dummy, s.led, 0};
        if (record(s, 3)) return true;
    }
    // 82.2 Trumps led over dummy's ten, an honour played: the top card.
    const Rank w = s.w();
    if (g.planTrickTarget > 8 && s.trumpContract && s.led == s.trumps && s.d(2) == kTen &&
        d1 >= kKing && w >= kJack && w <= kKing && s.x(2) >= kJack) {
        return record(s, 1);
    }
    // 82.3 The top card unless the contract is safe enough to finesse.
    Flag aceKingQueen = 0;
    atLed(s);
    const bool topsSplit = !s.trumpContract || d1 < kKing || s.d(3) != kNoCard ||
                           s.p(1) < kKing || s.p(2) == kNoCard || s.dummyCount(s.trumps) == 0;
    const bool noTopTrumps = g.planTrickTarget < 9 || s.led != s.trumps ||
                             !(atLed(s), ourSideHoldsAceKingQueen(false, aceKingQueen));
    if (opponentsWouldSetWith(1, false) || !topsSplit || !noTopTrumps || d1 == w + 1) {
        return record(s, 1);
    }
    atLed(s);
    const Suit longSuit = g.countedLongestSuit;
    // 82.3.1 A-10-9 or better opposite declarer's nine: the third card.
    if (d1 == kAce && s.d(3) >= kNine && s.p(3) >= kNine && record(s, 3)) return true;
    // 82.3.2 Notrump, dummy's long suit nearly run: the second card.
    if (!s.trumpContract && s.x(6) != kNoCard && s.led == longSuit && s.dealt(6) != kNoCard &&
        master(s) && sideCount(s) > 10 && w < s.d(2) && masterSuitElsewhere(s) == 0 &&
        record(s, 2)) {
        return true;
    }
    atLed(s);
    // 82.3.3 Dummy's master with one card out, unless the left-hand opponent's high trump
    // at the last trick says the finesse is on.
    const TheDeckRec& fourth = g.lastTrick[4];
    const bool lhoHighTrump = s.trumpContract && s.led == s.trumps && (atLed(s), trumpsAllOut(1)) &&
                              w < s.dIn(s.trumps, 2) && fourth.seat == lhoOf(s.dummy) &&
                              fourth.rank >= kJack;
    if (master(s) && sideCount(s) >= 11 && !lhoHighTrump && record(s, 1)) return true;
    // 82.3.4 A-J-9 over declarer's low cards: the nine.
    if (d1 == kAce && s.d(2) == kJack && s.d(3) == kNine && s.x(3) == kNoCard &&
        s.p(1) <= kNine && s.p(2) != kNoCard && record(s, 3)) {
        return true;
    }
    // 82.3.5 The other top honour has fallen: the top card.
    if (d1 >= kJack && s.p(1) >= kJack && w < d1 &&
        ((s.x(1) == kAce && w != kAce && !acc(s, kKing)) ||
         (s.x(1) == kKing && w != kKing && !acc(s, kAce))) &&
        record(s, 1)) {
        return true;
    }
    // 82.3.6 Notrump, dummy's long suit early: the third card.
    if (s.level <= 5 && !s.trumpContract && s.x(3) == kNoCard && secondIsLed(s) &&
        withDummy(s) > 7 && s.led == longSuit && s.d(5) != kNoCard && s.d(2) >= kJack &&
        d1 == kAce && masterSuitElsewhere(s) == 0 && record(s, 3)) {
        return true;
    }
    // 82.3.7 The top honours split, declarer's low card: the top card.
    const Rank declarerLow = s.p(s.declarerCount(s.led));
    if (d1 >= kKing && s.p(1) >= kKing && s.p(2) != kNoCard && declarerLow <= kNine &&
        w != kQueen && !acc(s, kQueen) && !lastOpponentBidByRho() && record(s, 1)) {
        return true;
    }
    // 82.3.8 Notrump, A-J over declarer's small doubleton: the top card.
    if (!s.trumpContract && s.x(6) == kNoCard && d1 == kAce && s.d(2) == kJack &&
        s.dealt(5) != kNoCard && s.p(1) <= kNine && s.p(2) != kNoCard && s.p(3) == kNoCard &&
        w <= kTen && !acc(s, kQueen) && !acc(s, kKing) && !lastOpponentBidByLho() &&
        record(s, 1)) {
        return true;
    }
    // 82.3.9 In most positions the second card.
    if ((s.level >= 6 || s.tricks > 3 || !s.trumpContract || !g.trumpSafetyFlag ||
         s.led == s.trumps || s.x(3) != kNoCard || d1 != kAce || s.led != longSuit) &&
        record(s, 2)) {
        return true;
    }
    // 82.3.10 Without a side entry or with declarer's honour: the second card.
    const Suit f = masterSuitElsewhere(s);
    if ((s.dealt(6) == kNoCard || s.p(1) > kJack || s.p(2) != kNoCard || s.p(1) == kNoCard ||
         f < 1 || f == s.trumps) &&
        record(s, 2)) {
        return true;
    }
    // 82.3.11 Otherwise the top card.
    return record(s, 1);
}

// Both hands void in the opening lead's suit with dummy's long suit running early: the
// Advanced ducks are not made.
bool longSuitRunsEarly(const DummyPlay& s, Rank dealtSlot) {
    const AGlobal& g = sharedGlobal();
    const Suit l = g.ledCardSuit;
    return inSuitRange(l) && s.dummyCount(l) == 0 && s.declarerCount(l) == 0 &&
           s.xIn(l, 11) == kNoCard && s.tricks <= 4 && !s.declarerWinning() &&
           dealtSlot != kNoCard && withDummy(s) > 8 && master(s) && honoursAllWin(s);
}

// Rules 83 to 86, Advanced only: K-J-10 ducks and A-Q finesses.
bool advancedHonourRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    if (!s.advanced() || !s.canBeat()) return false;
    atLed(s);
    const bool quiet = !opponentsWouldSetWith(1, false) && !showedOut(s);
    const int bothHeld = s.declarerCount(s.led) + s.dummyCount(s.led);
    // 83. Notrump, dummy's K-J-9 under its top card: the fourth card.
    if (quiet && !s.trumpContract && !longSuitRunsEarly(s, s.dealt(7)) && s.d(2) == kKing &&
        s.d(3) == kJack && s.d(4) == kNine && s.dealt(7) != kNoCard && s.p(1) != kQueen &&
        s.x(1) != kQueen && s.x(2) != kNoCard && bothHeld > 7 && record(s, 4)) {
        return true;
    }
    // 84. Dummy's K-J under its top card: duck with the lowest card. The rule sets only the
    // decided flag and, unlike the rules that play a card, leaves the trick's winning card as
    // recorded: the duck is meant to go under it.
    const bool testMade = s.trumpContract ? (s.led == s.trumps || s.accounted)
                                          : !longSuitRunsEarly(s, s.dealt(6));
    if (quiet && testMade && s.d(2) == kKing && s.d(3) == kJack && s.p(1) != kQueen &&
        s.x(1) != kQueen && s.tricks <= 4 && bothHeld > 7) {
        g.chosenSuitMemo = s.led;
        atLed(s);
        if (selectLowestInSuit() > 0) s.decided = 1;
        return true;
    }
    atLed(s);
    // 85. A-Q over declarer's ten: finesse the queen.
    if (g.playMemoSuitC > 0 && !opponentsWouldSetWith(1, false) && !s.declarerWinning() &&
        s.ntOrAccounted() && s.d(1) == kAce && s.d(2) == kQueen && s.p(1) == kTen &&
        s.w() <= kJack && record(s, 2)) {
        return true;
    }
    atLed(s);
    // 86. Declarer's king over a low lead in the opponents' marked suit: dummy's top card.
    if (g.playMemoSuitC > 0 && s.p(2) != kNoCard && s.p(1) == kKing && !s.planned &&
        !s.declarerWinning() && bestMarkedSuit() == s.led && s.ledRank() <= kTen &&
        s.d(2) == kQueen && play(s, 1)) {
        return true;
    }
    atLed(s);
    return false;
}

// Rules 87 and 88: the ace placed, a low lead in the opponents' marked suit. Returns true
// when the routine ends.
bool markedSuitCovers(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    if (!s.canBeat() || !acc(s, kAce) || s.d(2) == kNoCard || s.planned || s.declarerWinning() ||
        bestMarkedSuit() != s.led || s.ledRank() > kTen) {
        return false;
    }
    // 87. The side's honours all win, one card out: the card in the suit led.
    if (honoursAllWin(s) && sideCount(s) > 11) {
        atLed(s);
        chooseCardInSuitLed(s.decided);
        return true;
    }
    atLed(s);
    // 88. Cover with the second card, or the third in notrump under a finesse position.
    if (s.w() == s.d(2) + 1) return false;
    const int declarerHeld = s.declarerCount(s.led);
    if (declarerHeld <= 1 && s.d(1) < s.p(1)) return false;
    if (s.w() < s.p(1) && s.p(3) == kNoCard && (atLed(s), ourSideHoldsTopCards(false)) &&
        isEquivalentUp(s.p(1), s.d(1))) {
        return false;
    }
    if (s.ntOrAccounted() && secondIsLed(s) && !(atLed(s), lhoMarkInWinnerSuit()) &&
        sideCount(s) >= 12 && !opponentsWouldSetWith(1, false)) {
        return false;
    }
    const Suit longSuit = g.countedLongestSuit;
    if (s.advanced() && !s.trumpContract && s.level == 3 && g.defenceMemoB <= 7 &&
        s.led == longSuit && s.d(4) != kNoCard && declarerHeld == 0 &&
        s.dummyCount(longSuit) + (atLed(s), playedCountInSuit(false)) > 10 && !showedOut(s) &&
        masterSuitElsewhere(s) == 0) {
        return false;
    }
    bool third = false;
    const Suit u = g.notrumpLeadSuit;
    if (!s.trumpContract && s.d(1) == kAce && s.p(1) <= kNine && s.d(2) == kQueen &&
        s.d(3) == kTen && s.dealt(4) == kNoCard && s.x(3) == kNoCard && s.w() <= kNine &&
        inSuitRange(u) && s.xIn(u, 8) == kNoCard && opponentShowedOutOf(u) &&
        lengthWithDummyOf(u) > 8 && !lastOpponentBidByLho() && pickSideSuitSeatIsVoidIn()) {
        const Suit f = masterSuitElsewhere(s);
        third = inSuitRange(f) && s.dIn(f, 2) != kNoCard && s.pIn(f, 2) > kJack;
    }
    return play(s, third ? 3 : 2);
}

// 93. The A-Q and A-J finesse block; W is below dummy's second card.
bool finesseBlock(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    const Suit c = s.led;
    const Suit longSuit = g.countedLongestSuit;
    const bool nt = !s.trumpContract;
    const Rank w = s.w();
    const bool aceQueen = s.d(1) == kAce && s.d(2) == kQueen;
    // 93.1 Notrump, a long planned suit: the top card.
    if (nt && withDummy(s) >= 10 && !(s.declarerWinning() && w >= kQueen) && s.x(4) == kNoCard &&
        s.planned && c == longSuit && record(s, 1)) {
        return true;
    }
    // 93.2 Notrump early, a seven-card suit: the usual choice unless dummy holds A-Q.
    if (s.tricks <= 2 && nt && withDummy(s) == 7 && s.x(4) == kNoCard && c == longSuit &&
        s.d(3) <= kTen && s.dealt(5) != kNoCard && !lastOpponentBidByLho() &&
        !(atLed(s), countWinnersWithPartner(0)) &&
        (g.playMemoSuitC < 1 || s.declarerCount(c) > 0 || !aceQueen)) {
        return winOrLow(s);
    }
    atLed(s);
    // 93.3 A suit noted elsewhere with the trumps to use, or the long trumps make it: top.
    const Suit memo = g.chosenSuitMemo;
    if (((g.suitChoiceFlags[1] && memo > 0 && memo != s.trumps && s.dummyCount(memo) > 0 &&
          g.planTrickTarget > 8) ||
         (s.accounted && (atLed(s), ruffingTricksMakeContract()))) &&
        record(s, 1)) {
        return true;
    }
    atLed(s);
    // 93.4 The planned suit with a gap under the ace: the second card.
    if (g.playMemoSuitC >= 2 && s.planned && g.planMemoA.seat == s.dummy &&
        g.planMemoA.suit == c && s.d(1) == s.d(2) + 2 && w < s.d(1) - 2 && s.x(8) == kNoCard &&
        !showedOut(s) && record(s, 2)) {
        return true;
    }
    // 93.5 Notrump, the planned suit: finesse and plan declarer's winning suit next.
    const Suit u = g.lastTrickWinner.suit;
    if (s.planned && s.canBeat() && s.x(3) == kNoCard && nt && master(s) &&
        s.d(1) == s.d(2) + 2 && !acc(s, s.d(2) + 1) && w < s.d(2) && !acc(s, kTen) &&
        inSuitRange(u) && u != c && ourSideDealtTopHonours(u, false) && !opponentShowedOutOf(u) &&
        s.pIn(u, 1) >= kQueen && s.xIn(u, 5) == kNoCard && s.dealtIn(u, 1) <= kJack &&
        record(s, 2)) {
        notePlan(u, s.declarer, g.planFlag);
        g.playMemoI = 0;
        g.suitChoiceFlags[1] = 0;
        g.chosenSuitMemo = 0;
        return true;
    }
    atLed(s);
    // 93.6 Notrump early in dummy's long suit: the queen.
    if (s.planned && s.tricks < 4 && nt && c == longSuit && s.d(2) == kQueen &&
        s.p(2) == kNoCard && s.dealt(5) >= kEight && w <= kJack && master(s) &&
        masterSuitElsewhere(s) == 0 && record(s, 2)) {
        return true;
    }
    atLed(s);
    // 93.7 A plan elsewhere: the top card.
    if (s.planned && planSuitFromFlags(0) && c != g.chosenSuit && record(s, 1)) return true;
    atLed(s);
    // 93.8 The left-hand opponent bid with a strong partnership: the top card, and plan the
    // suit for dummy.
    const bool secondHandWinning = g.trickWinningCard.seat == s.second().seat;
    if ((s.x(4) == kNoCard || s.accounted) &&
        (nt || s.led == s.trumps || !secondHandWinning || s.ws() != s.trumps) && w < s.d(2) &&
        s.d(1) >= kJack && !(atLed(s), followSuitPlan()) && master(s) && s.d(1) == s.d(2) + 2 &&
        lastOpponentBidByLho() && theirSeatMark() == kUnset && partnershipHcp() > 25 &&
        record(s, 1)) {
        noteChosenSuit(c);
        notePlan(c, s.dummy, 1);
        return true;
    }
    atLed(s);
    // 93.9 The second card touches the winner: the third.
    if (s.d(3) != kNoCard && s.d(2) == w + 1 && play(s, 3)) return true;
    // 93.10 Late, the left-hand opponent bid: the third card.
    if (s.tricks > 8 && lastOpponentBidByLho() && s.d(3) >= kNine && s.x(6) == kNoCard &&
        w < s.d(3) && theirSeatMark() == kUnset && play(s, 3)) {
        return true;
    }
    atLed(s);
    // 93.11 Notrump, declarer's ten winning under A-Q: the usual choice.
    if (s.d(3) != kNoCard && aceQueen && w == kTen && s.declarerWinning() && nt &&
        withDummy(s) > 6 && !acc(s, kJack) && !opponentsWouldSetWith(2, false) &&
        !lastOpponentBidByLho()) {
        winOrLow(s);
        updateTrickWinner();
        return true;
    }
    atLed(s);
    // 93.12 Trumps placed, the long trumps not enough: the third card.
    if (s.accounted && s.tricks > 5 && s.d(3) == kTen && s.x(5) == kNoCard && w < s.d(3) &&
        theirSeatMark() == kUnset && !acc(s, kKing) && !acc(s, kJack) &&
        !opponentsWouldSetWith(1, false)) {
        const Suit chosen = g.chosenSuit;
        std::int32_t partnerLong = kNoSuit;
        atLed(s);
        if (partnerLongSuitsPattern(partnerLong) && partnerLong == chosen &&
            onlyOneSideSuitLeft(false) && s.trumpContract &&
            !wouldMakeContractWith(std::max(s.dummyCount(s.trumps), s.declarerCount(s.trumps)) + 1) &&
            play(s, 3)) {
            return true;
        }
    }
    atLed(s);
    // 93.13 A-Q-9 with the trumps placed in a six-card fit: the nine.
    if (s.accounted && s.d(3) == kNine && s.dealt(3) == kNine && s.dealt(4) == kNoCard &&
        s.dealt(2) == kQueen && s.dealt(1) == kAce && s.x(4) == kNoCard && w <= kEight &&
        theirSeatMark() == kUnset && !acc(s, kKing) && s.p(1) <= kEight && withDummy(s) == 6 &&
        !opponentsWouldSetWith(1, false) && play(s, 3)) {
        return true;
    }
    atLed(s);
    // 93.14 and 93.15 A notrump slam, declarer winning early: the usual choice.
    const bool slamLong = s.tricks < 3 && !s.planned && s.declarerWinning() && nt &&
                          c == longSuit && s.level == 6 && s.d(2) == kQueen &&
                          s.dealt(3) >= kNine && master(s) && masterSuitElsewhere(s) > 0 &&
                          withDummy(s) > 7 && !opponentsWouldSetWith(1, false);
    if (slamLong && g.playMemoSuitC > 1 && s.p(2) == kNoCard) {
        winOrLow(s);
        updateTrickWinner();
        return true;
    }
    atLed(s);
    if (g.playMemoSuitC >= 2 && s.tricks <= 3 && !s.planned && s.declarerWinning() && nt &&
        c == longSuit && s.level == 6 && s.d(2) == kQueen && s.declarerCount(c) == 0 &&
        s.dealt(3) >= kNine && (w >= kEight || (w == kSeven && s.d(4) == kEight)) && master(s) &&
        masterSuitElsewhere(s) > 0 && withDummy(s) > 7 && !opponentsWouldSetWith(1, false) &&
        g.planMemoB.seat == s.declarer && g.planMemoB.suit == c && g.planMemoB.flag) {
        winOrLow(s);
        updateTrickWinner();
        return true;
    }
    // 93.16 Otherwise the finesse: the second card.
    return play(s, 2);
}

// Rules 89 to 95: ruff the winner, the king doubleton, low trumps, and the finesse blocks.
bool finesseRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    // 89. Ruff the second hand's winner.
    if (s.trumpContract && s.ws() != s.trumps && s.dummyCount(s.led) == 0 &&
        s.dummyCount(s.trumps) > 0 && s.canBeat() && !s.declarerWinning()) {
        ruffWhenVoid(s.decided);
        return true;
    }
    atLed(s);
    // 90. Dummy's K-x with the ace out and one card missing: the low card.
    if (s.advanced() && (atLed(s), kingDoubletonAceOut()) && sideCount(s) == 11 &&
        !s.declarerWinning() && s.w() < s.d(2) && play(s, 2)) {
        return true;
    }
    atLed(s);
    // 91. Trumps led in a short fit against a bidder on the right: win cheaply, or play low.
    if (s.advanced() && s.trumpContract && s.led == s.trumps && s.x(4) == kNoCard &&
        g.trumpSafetyFlag && g.planTrickTarget <= 8 && sidePlannedTrumpSuit() &&
        s.d(3) <= kEight && s.p(2) <= kEight && theirSideBidFlag() &&
        (atLed(s), rhoLastBidBlankStrain()) && !trumpJackTenNineAccounted()) {
        return winOrLow(s);
    }
    atLed(s);
    if (!s.canBeat()) return false;
    const bool aceTenace = s.d(1) == kAce && (s.d(2) == kQueen || (s.d(2) == kJack && s.p(1) == kQueen));
    const bool holding = !acc(s, kKing) && !g.playRuleFlagF && !opponentsWouldSetWith(1, false) &&
                         s.ntOrAccounted() && aceTenace;
    // 92. Declarer's card just under dummy's run: the usual choice.
    if (holding && s.w() < s.d(2) && (atLed(s), runBelowTopTouchesPartnerWinner())) {
        return winOrLow(s);
    }
    // 93. The finesse block.
    if (holding && s.w() < s.d(2) && finesseBlock(s)) return true;
    atLed(s);
    // 94. Dummy's with one card out: the second card.
    const bool quiet = (!opponentsWouldSetWith(1, false) && s.ntOrAccounted()) ||
                       (s.trumpContract && s.led == s.trumps);
    if (!s.declarerWinning() && quiet && sideCount(s) == 11 && s.d(1) == kQueen &&
        (s.d(2) == kTen || (s.d(2) == kNine && s.p(1) == kTen)) && s.x(2) != kKing) {
        const bool any = (s.trumpContract && s.led != s.trumps && !s.accounted) ||
                         s.x(6) == kNoCard || s.x(1) < kJack || withDummy(s) < 8 ||
                         !(atLed(s), ourSideHoldsTopCards(false)) || !isEquivalentUp(s.p(1), s.d(1));
        if (any && play(s, 2)) return true;
    }
    atLed(s);
    // 95. Trumps led, dummy's Q-10-9: finesse the nine.
    if (!s.declarerWinning() && s.trumpContract && s.led == s.trumps &&
        queenTenNineThirdCard() && takeCursor(s)) {
        updateTrickWinner();
        return true;
    }
    atLed(s);
    return false;
}

}  // namespace

bool honourHoldingRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    // 80. A small slam's trump entry.
    if (slamTrumpEntry(s)) return true;
    atLed(s);
    // 81. Notrump, the remembered long suit: the card in the suit led.
    if (!s.trumpContract && g.chosenSuitMemo == s.led && s.x(6) != kNoCard &&
        s.led == g.countedLongestSuit && master(s) && pickSuitWithWinningHonours(false) != 0) {
        atLed(s);
        chooseCardInSuitLed(s.decided);
        return true;
    }
    // 82. A-x or K-x over a gap of two.
    if (gapOfTwoRule(s)) return true;
    // 83 to 86. The Advanced ducks and finesses.
    if (advancedHonourRules(s)) return true;
    // 87 and 88. The opponents' marked suit.
    if (markedSuitCovers(s)) return true;
    // 89 to 95. Ruffs and finesses.
    return finesseRules(s);
}

}  // namespace dummy_play
