// Dummy's play in slams: the Advanced covers, and the cover block in which dummy beats the
// second hand's card at the six and seven levels.
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/honours.h"
#include "engine/play/support/following.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/dummy_play/dummy_holding_tests.h"
#include "engine/play/east_west_defence/trick_tests.h"
#include "engine/play/east_west/dummy_predicates.h"
#include "engine/play/dummy_play/dummy_play_terms.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/suit_pickers.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/void_suit_pickers.h"

namespace dummy_play {

namespace {

bool topCards(const DummyPlay& s, bool useChosen) {
    atLed(s);
    return ourSideHoldsTopCards(useChosen);
}
bool top(DummyPlay& s) {
    atLed(s);
    return playCard(s, 1);
}
bool secondCard(DummyPlay& s) {
    atLed(s);
    return playCard(s, 2);
}
bool low(DummyPlay& s) {
    atLed(s);
    return playLowest(s);
}
bool secondCardIsLed(const DummyPlay& s) {
    return s.second().suit == s.led;
}

// Rules 57 and 58, before the cover block. Returns 1 when a card is played, -1 to go on at
// the cover block (skipping rule 58), 0 to go on with rule 58.
int advancedSlamCovers(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    // 57. Advanced, a small slam: split dummy's middle honours.
    if (s.accounted && s.d(2) != kNoCard && s.advanced() && !anySuitFlagKSet() && s.w() < s.d(3) &&
        g.playMemoSuitC > 0) {
        if (!s.canBeat()) return -1;
        if (s.level == 6) {
            const bool toRule58 = honoursAllWin(s) && withDummy(s) > 7 &&
                                  ourSideDealtTopHonours(s.led, false) &&
                                  s.pIn(s.trumps, 2) != kNoCard && s.p(3) == kNoCard;
            if (!toRule58 && ledSuitHonourGapLong() && (atLed(s), recordCard(s, 3))) return 1;
        }
    }
    atLed(s);
    return 0;
}

// 58. Dummy's last suit: the second card to keep partner's suit set up. Declarer's only suit
// must be the suit the play means to set up, and both must name a suit: with declarer still
// holding two suits (no only suit) and no suit to set up (a tie of lengths), the two "none"
// answers are not one suit, there is no suit to keep set up, and dummy does not duck.
bool lastSuitRule(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    const Suit only = partnersOnlySuit();
    atLed(s);
    if (s.canBeat() && holdsOnlyOneSuit() && (s.trumpContract || s.accounted) &&
        inSuitRange(only) && only == g.establishSuit && !opponentShowedOutOf(only) &&
        !holdsMasterInSuit(only) && !findSuitToCashOrEstablish(false) && s.d(2) >= kJack &&
        wouldMakeContractWith(1) && !lastOpponentBidByRho()) {
        return secondCard(s);
    }
    return false;
}

// Rule 79: the remaining cover tests; each step that ends in top plays the top card.
bool remainingCoverTests(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    const Suit t = s.trumps;
    const Suit c = s.led;
    const Suit f = findSuitWithMasterForPlay(c);
    const int declarerHeld = s.declarerCount(c);
    atLed(s);
    // 79.1 One side suit left for partner, dummy short of its master: top. The suit dummy
    // must hold is the one the side-suit test leaves chosen, partner's last side suit, the suit
    // whose top cards the step then asks about; not the suit chosen before the step.
    if (s.trumpsPlaced() && onlyOneSideSuitLeft(true)) {
        const Suit chosen = g.chosenSuit;
        if (s.dummyCount(chosen) > 0 && !holdsMasterInSuit(chosen) && !topCards(s, true) &&
            f >= 1 && s.declarerCount(f) == 0 && top(s)) {
            return true;
        }
    }
    atLed(s);
    const bool guard = !s.trumpContract || s.accounted ||
                       (c != t && s.x(8) == kNoCard && !opponentShowedOutOfCurrentSuit());
    // 79.2 Dummy's doubleton under the side's top cards, declarer's honours touching.
    if (guard && topCards(s, false) && s.d(3) == kNoCard &&
        !(s.d(2) == kNoCard && f < 1) && s.p(3) != kNoCard && isEquivalentUp(s.p(1), s.d(1)) &&
        isEquivalentUp(s.p(1), s.p(2)) && top(s)) {
        return true;
    }
    // 79.3 Declarer's touching doubleton, a short fit: top.
    if (guard && topCards(s, false) && s.p(3) == kNoCard && s.p(2) != kNoCard &&
        s.d(2) != kNoCard && isEquivalentUp(s.p(1), s.p(2)) && withDummy(s) < 7 && top(s)) {
        return true;
    }
    // 79.4 The top two honours split, the trumps safe: top.
    if (s.p(1) >= kKing && s.d(1) >= kKing && s.trumpsPlaced() && c != t && g.trumpSafetyFlag &&
        s.x(3) == kNoCard && !(atLed(s), opponentShowedOutOfCurrentSuit()) && topCards(s, false) &&
        s.d(2) != kNoCard && !acc(s, kQueen) && top(s)) {
        return true;
    }
    atLed(s);
    // 79.5 One side suit left with the side's top cards there: dummy's master. As in 79.1,
    // dummy must hold partner's last side suit, the suit the side-suit test leaves chosen and
    // the top-cards test reads.
    if (s.trumpsPlaced() && onlyOneSideSuitLeft(true)) {
        const Suit chosen = g.chosenSuit;
        if (s.dummyCount(chosen) > 0 && topCards(s, true) && f == 0 && master(s) && top(s)) {
            return true;
        }
    }
    // 79.6 Declarer void, no other master: dummy's master.
    if (s.trumpsPlaced() && declarerHeld == 0 && f == 0 && master(s) && top(s)) return true;
    // 79.7 Dummy's king or ace with the side's top cards: top.
    if (s.trumpContract && s.d(1) >= kKing && topCards(s, false) && f == 0 && top(s)) return true;
    // 79.8 Dummy's ace, declarer void, the trumps safe.
    if (s.trumpContract && s.d(1) == kAce && g.trumpSafetyFlag && s.x(3) == kNoCard &&
        declarerHeld == 0 && !honoursAllWin(s)) {
        std::int32_t partnerLong = kNoSuit;
        const bool safe = !opponentsWouldSetWith(1, false) || s.dIn(t, 2) != kNoCard;
        atLed(s);
        const bool noOther = f > 0 || !partnerLongSuitsPattern(partnerLong) || partnerLong == c ||
                             !sureTricksFallShort();
        if ((safe || noOther) && top(s)) return true;
    }
    atLed(s);
    // 79.9 Late, trumps placed and safe, the contract at risk: dummy's master.
    if (s.accounted && s.tricks > 7 && s.trumpContract && g.trumpSafetyFlag && master(s) &&
        sideCount(s) > 9 && f > 0 && !topCards(s, true) && s.d(2) >= kTen &&
        (atLed(s), countHighCards(true, false)) && !honoursAllWin(s) && secondCardIsLed(s) &&
        !lhoMarked(s) && opponentsWouldSetWith(1, false) && top(s)) {
        return true;
    }
    atLed(s);
    // 79.10 A small slam with nine trumps, trumps led early: top.
    if (s.trumpContract && s.level == 6 && g.planTrickTarget == 9 && c == t && s.tricks < 4 &&
        s.d(1) >= kJack && !s.accounted && !g.trumpSafetyFlag && !acc(s, kTen) && !master(s) &&
        topCards(s, false) && f > 0 && s.d(2) <= kNine && (atLed(s), countHighCards(true, false)) &&
        !honoursAllWin(s) && secondCardIsLed(s) && !lhoMarked(s) &&
        !opponentsWouldSetWith(1, false) && handPlayEvaluation(true) == 0 && top(s)) {
        return true;
    }
    atLed(s);
    // 79.11 Early, one side suit left for partner whose honours win: top.
    if (s.trumpContract && c != t && g.planTrickTarget > 8 && onlyOneSideSuitLeft(true) &&
        s.tricks < 4 && s.d(1) >= kJack && !s.accounted && master(s) && declarerHeld == 0 &&
        findSuitToCashOrEstablish(false) && topCards(s, true) && partnerHonoursAllWinChosen() &&
        top(s)) {
        return true;
    }
    atLed(s);
    // 79.12 Early, declarer can ruff: dummy's master, unless the remembered suit waits.
    if (s.trumpContract && c != t && g.planTrickTarget > 8 && s.x(6) != kNoCard &&
        s.x(7) == kNoCard && s.tricks < 5 && !s.accounted && s.declarerCount(t) > 0 &&
        declarerHeld == 0 && s.d(2) != kNoCard && master(s) && !honoursAllWin(s)) {
        const bool waits = g.playMemoI == c && sureTricksFallShort() &&
                           !opponentsWouldSetWith(1, false) && s.d(1) == s.d(2) + 2 &&
                           !acc(s, s.d(1) - 1);
        if (!waits && top(s)) return true;
    }
    atLed(s);
    // 79.13 The side's top cards and winners after the play: top.
    const bool thirteenA = s.x(3) == kNoCard && s.canBeat() && master(s) && topCards(s, false) &&
                           (atLed(s), ourSideWinnersAfterPlay());
    const bool thirteenB = s.trumpsPlaced() && c != t && master(s) && topCards(s, false) &&
                           f >= 1 && !honoursAllWin(s);
    const bool thirteenC = s.trumpContract && !s.accounted && c != t && s.dummyCount(t) == 0 &&
                           master(s) && !topCards(s, false) && f == 0 && !honoursAllWin(s);
    const bool thirteenD = s.trumpsPlaced() && c != t && s.d(1) >= kQueen && topCards(s, false) &&
                           (atLed(s), ourSideWinnersAfterPlay()) && s.d(2) != kNoCard &&
                           !honoursAllWin(s) && ourSideDealtTopHonours(c, false);
    if ((thirteenA || thirteenB || thirteenC || thirteenD) && top(s)) return true;
    atLed(s);
    // 79.14 Two long suits, one side suit left for each: dummy's master.
    std::int32_t first = kNoSuit, second = kNoSuit;
    if (s.trumpsPlaced() && c != t && master(s) && s.d(2) != kNoCard && !honoursAllWin(s) &&
        !onlyOneSideSuitLeft(false) && (atLed(s), longSuitsPattern(first, second)) &&
        onlyOneSideSuitLeft(true) && s.p(2) == kNoCard && holdsMasterInSuit(g.chosenSuit) &&
        top(s)) {
        return true;
    }
    atLed(s);
    // 79.15 A small slam early: dummy's A-x-J with a singleton of partner's elsewhere.
    if (s.trumpContract && s.level == 6 && declarerHeld == 0 && s.tricks < 4 && s.accounted &&
        c != t && s.pIn(t, 2) != kNoCard && s.x(4) == kNoCard && s.d(1) == kAce &&
        s.d(3) == kJack && !honoursAllWin(s) && partnerHasSingletonSideSuit() &&
        !holdsMasterInSuit(g.chosenSuit) && !ourSideHoldsTopCards(true) &&
        findSuitWithMasterForPlay(g.chosenSuit) > 0 && top(s)) {
        return true;
    }
    atLed(s);
    // 79.16 A small slam at the fourth trick: the planned suit missing only the ace.
    if (s.trumpContract && s.level == 6 && s.accounted && g.planTrickTarget > 9 && c != t &&
        s.d(1) >= kQueen && s.tricks == 3 && s.p(3) == kNoCard && s.x(4) == kNoCard &&
        s.d(3) == kNoCard && findSuitMissingOnlyAce(true) && g.chosenSuit == c &&
        pickSuitPartnerIsVoidIn() && s.dIn(g.chosenSuit, 2) == kKing &&
        s.dIn(g.chosenSuit, 3) == kNoCard && g.planSuit == c && g.planSeat == s.declarer &&
        g.planFlag) {
        const Suit u = findSuitWithMasterForPlay(t);
        if (inSuitRange(u) && playedSlotCount(u) == 0 && ourSideDealtTopHonours(u, true) &&
            s.dIn(u, 2) >= kJack && s.pIn(u, 1) >= kKing && s.dIn(u, 4) == kNoCard) {
            resetPlayTargets(1);
            if (top(s)) return true;
        }
    }
    atLed(s);
    // 79.17 A small slam, trumps to be drawn: plan this suit in dummy and play its top card.
    if (s.trumpContract && s.level == 6 && !s.accounted && g.drawTrumpsFlag && c != t &&
        s.canBeat() && declarerHeld == 0 && s.tricks <= 3 && s.x(4) == kNoCard &&
        s.d(3) != kNoCard && !opponentsWouldSetWith(1, false) && !honoursAllWin(s) &&
        ourSideDealtTopHonours(t, true) && !g.trumpSafetyFlag && g.planSuit == 0 &&
        (atLed(s), playCard(s, 1))) {
        noteChosenSuit(c);
        notePlan(c, s.dummy, 1);
        return true;
    }
    atLed(s);
    // 79.18 Top unless dummy's high honours wait for a finesse of declarer's.
    const bool dealtTops = ourSideDealtTopHonours(c, false);
    const bool waitA = !s.ntOrAccounted() || !s.canBeat() || !dealtTops || s.d(1) < kQueen ||
                       s.d(2) >= kJack;
    const bool waitB = !s.trumpContract || !s.accounted || !s.canBeat() || dealtTops ||
                       (s.d(1) <= kJack && s.d(2) < kQueen) || opponentsWouldSetWith(1, false);
    if ((!waitA || !waitB) && top(s)) return true;
    atLed(s);
    // 79.19 Late, the long suit run in dummy's void: dummy's master.
    const Suit longSuit = g.countedLongestSuit;
    if (s.trumpContract && s.tricks > 7 && !s.accounted && g.playRuleFlagE && c != t &&
        s.canBeat() && master(s) && s.d(2) != kNoCard && !honoursAllWin(s) &&
        s.p(2) == kNoCard && g.chosenSuitMemo > 0 && g.chosenSuitMemo == longSuit &&
        s.dummyCount(longSuit) == 0 && holdsMasterInSuit(t) && (atLed(s), trumpsAllOut(1)) &&
        opponentsWouldSetWith(1, false) && top(s)) {
        return true;
    }
    atLed(s);
    // 79.20 Trumps led early with the top trump honours: top.
    if (s.trumpContract && !s.accounted && c == t && s.canBeat() && s.tricks <= 3 &&
        !honoursAllWin(s) && !g.trumpSafetyFlag && g.planTrickTarget > 8 &&
        ourSideDealtTopHonours(t, true) && top(s)) {
        return true;
    }
    // 79.21 Declarer can ruff and dummy holds the master: top.
    if (s.trumpContract && s.canBeat() && declarerHeld == 0 && s.declarerCount(t) > 0 &&
        master(s) && top(s)) {
        return true;
    }
    // 79.22 The side's top cards, declarer's honours touching dummy's: top.
    if (s.trumpContract && s.canBeat() && c != t && topCards(s, false) &&
        ((s.declarerCount(t) > 0 && (s.accounted || (atLed(s), topTrumpBeatsOpponents(true)))) ||
         s.d(2) != kNoCard) &&
        isEquivalentUp(s.p(1), s.d(1)) && top(s)) {
        return true;
    }
    atLed(s);
    // 79.23 The planned long suit and trumps make the contract: top.
    const Suit plan = g.planSuit;
    if (s.trumpContract && s.canBeat() && s.accounted && c != t && !honoursAllWin(s) &&
        inSuitRange(plan) && plan == longSuit && holdsMasterInSuit(plan) &&
        wouldMakeContractWith(s.dummyCount(plan) + s.declarerCount(t) + 1) && top(s)) {
        return true;
    }
    atLed(s);
    // 79.24 The master when the opponents threaten the contract; otherwise the second card
    // (the third over an early one-level bid from the right), or the top in the last case.
    if (master(s) && opponentsWouldSetWith(1, false) && top(s)) return true;
    atLed(s);
    if (!s.trumpContract || !s.canBeat() || c != t || s.accounted || g.trumpSafetyFlag ||
        master(s) || s.dIn(t, 1) < kJack || !isEquivalentUp(s.p(1), s.d(1))) {
        atLed(s);
        const bool third = s.tricks <= 4 && opponentsWouldSetWith(1, false) && s.d(2) == kKing &&
                           lastOpponentBidByRho() && theirLastBid(1) == '1';
        atLed(s);
        return playCard(s, third ? 3 : 2);
    }
    return top(s);
}

// The cover block, rules 59 to 78, then rule 79.
bool coverBlock(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    const Suit t = s.trumps;
    const Suit c = s.led;
    // 59. A small slam in the suit planned for dummy: low.
    if (c != t && longestSuit() == c && s.level == 6 && g.planMemoD[1] == c &&
        g.planMemoD[2] == s.dummy && g.playRuleFlagA && g.planSuit == c && g.planSeat == s.dummy &&
        g.planFlag && low(s)) {
        return true;
    }
    atLed(s);
    // 60. Dummy's A-J or better with the king out and the queen placed: the second card.
    if (withDummy(s) == 8 && !acc(s, kKing) && acc(s, kQueen) && s.d(1) == kAce &&
        s.d(2) >= kJack && secondCard(s)) {
        return true;
    }
    atLed(s);
    const Suit memo = g.chosenSuitMemo;
    // 61. The second hand ruffed in a small slam: dummy's third card.
    if (!g.playRuleFlagF && s.trumpContract && s.second().suit == t && s.level == 6 &&
        g.planTrickTarget > 9 && memo > 0 && memo != t && g.suitChoiceFlags[1] &&
        !g.playRuleFlagB && s.d(3) >= kEight && s.w() < s.d(3) && s.declarerCount(memo) == 0 &&
        g.planSeat == s.dummy && g.planSuit == memo && (atLed(s), playCard(s, 3))) {
        return true;
    }
    atLed(s);
    // 62. Late, A-Q over a low holding of declarer's: the third card.
    if (s.tricks > 5 && s.ntOrAccounted() && s.d(1) == kAce && s.d(2) == kQueen &&
        (s.d(3) == kNine || s.d(3) == kTen) && s.p(2) != kNoCard && s.p(1) <= kNine &&
        s.x(1) <= kNine && s.w() < s.d(3) && opponentsWouldSetWith(2, false) &&
        !findSuitWithMaster(true, false) && (atLed(s), playCard(s, 3))) {
        return true;
    }
    atLed(s);
    if (!g.playRuleFlagF) {
        // 63.1 A trump from the second hand under dummy's A-J: the jack.
        if (s.w() <= kNine && c == t && s.trumpContract && s.dealtIn(t, 1) == kAce &&
            s.dealtIn(t, 2) == kJack && s.xIn(t, 3) == kNoCard && s.second().suit == t &&
            s.w() < s.dIn(t, 2) && !acc(s, kKing) && !acc(s, kQueen) &&
            s.declarerCount(t) == 0 && secondCard(s)) {
            g.playRuleFlagB = 1;
            return true;
        }
        atLed(s);
        // 63.2 The suit nearly run, low cards both sides: the second card.
        if (ledSuitNearlyCounted() && s.w() < s.d(2) && s.d(2) >= kTwo && s.d(2) <= kNine &&
            s.p(1) >= kTwo && s.p(1) <= kNine && (atLed(s), followSuitChoice(false)) &&
            !fiveHighCardsAccounted() && !opponentsWouldSetWith(1, false) &&
            opponentsWouldSetWith(2, false) && pickSuitWithAceKingSplit() && secondCard(s)) {
            return true;
        }
        atLed(s);
    }
    // 64. The ace and king split between the hands, dummy out of trumps: low.
    if (s.trumpsPlaced() && !g.playRuleFlagF && c != t && s.level <= 6 && s.d(2) < s.w() &&
        !ourSideDealtTopHonours(c, false) && ourSideDealtTopHonours(c, true) &&
        withDummy(s) == 8 && s.x(2) >= kTen && s.x(3) <= kEight && s.x(4) == kNoCard &&
        s.dummyCount(t) == 0 && findSuitWithMasterForPlay(c) > 0 && low(s)) {
        return true;
    }
    atLed(s);
    // 65. Trumps led, the side holds every trump above the winner: the second card.
    if (s.trumpContract && c == t && !g.playRuleFlagF && s.w() <= kNine &&
        ourSideHoldsAllAboveWinner() && s.w() < s.d(2) && s.x(3) == kNoCard &&
        g.trumpSafetyFlag && acc(s, kJack) && acc(s, kTen) && topTrumpBeatsOpponents(false) &&
        s.dIn(t, 2) >= kTen && s.dealtIn(t, 3) <= kNine && (atLed(s), nextCardIsSafe()) &&
        secondCard(s)) {
        return true;
    }
    atLed(s);
    // 66. A grand slam, nothing high played, dummy's master over low cards: top.
    if (s.level == 7 && s.x(1) <= kNine && s.d(2) >= kTwo && s.d(2) <= kNine && master(s) &&
        top(s)) {
        return true;
    }
    atLed(s);
    // 67. The second trick, trumps: the second trump to keep control for the fit suit.
    if (s.trumpContract && s.tricks == 1 && g.playRuleFlagF && s.level <= 6 && g.playMemoI == t &&
        c == t && g.planTrickTarget > 8 && findFitSuitToContinue()) {
        const Suit fit = g.chosenSuit;
        if (inSuitRange(fit) && s.dIn(fit, 2) == kKing && s.dIn(fit, 4) == kNoCard &&
            s.dIn(fit, 3) <= kTen && s.pIn(fit, 1) <= kNine && s.dIn(t, 2) >= kNine &&
            countHighTrumpsWithPartner() > 3 && s.dIn(t, 3) != kNoCard && s.dIn(t, 1) >= kQueen &&
            secondCard(s)) {
            g.playRuleFlagF = 0;
            g.playMemoI = 0;
            return true;
        }
    }
    atLed(s);
    // 68. Declarer's high honour with the side's top honours: top.
    if (s.p(1) >= kQueen && ourSideDealtTopHonours(c, false) &&
        (withDummy(s) > 8 || (s.p(2) >= kJack && (atLed(s), sidePlannedCurrentSuit()))) &&
        top(s)) {
        return true;
    }
    atLed(s);
    // 69. Cash and switch to the suit partner is void in.
    std::int32_t first = kNoSuit, second = kNoSuit;
    if (s.declarerCount(c) > 0 && s.x(1) >= kKing && s.x(8) == kNoCard && s.d(1) >= kKing &&
        opponentsWouldSetWith(1, false) && ourSideDealtTopHonours(c, true) && !acc(s, kQueen) &&
        (atLed(s), longSuitsPattern(first, second)) && findMasterSuitPartnerVoid() && top(s)) {
        return true;
    }
    atLed(s);
    // 70. The plan noted for dummy in this suit: the second card over a low winner, else top.
    if (s.ntOrAccounted() && master(s) && g.planMemoB.seat == s.dummy && g.planMemoB.suit == c &&
        !g.planMemoB.flag) {
        if (s.w() < s.d(2) && s.d(2) >= kJack) {
            if (secondCard(s)) return true;
        } else if (top(s)) {
            return true;
        }
    }
    atLed(s);
    // 71. A grand slam in danger, the ace played: dummy's high honour.
    if (s.level == 7 && s.d(1) >= kKing && acc(s, kAce) && !honoursAllWin(s) &&
        opponentsWouldSetWith(1, false) && top(s)) {
        return true;
    }
    atLed(s);
    // 72. An opponent's overcall and dummy's A-Q doubleton with the king out: with six cards of
    // its own in a suit headed by the master whose queen is out, dummy notes a second suit, the
    // one declarer is void in, and takes the ace.
    const char mark = g.weakJumpOvercallLetter();
    if (s.trumpsPlaced() && mark != kUnset && mark != '\0' && mark != seatLetter(s.dummy) &&
        mark != seatLetter(s.declarer) && s.d(1) == kAce && s.d(2) == kQueen &&
        s.dealt(3) == kNoCard && !acc(s, kKing) && withDummy(s) == 6 && g.planTrickTarget > 9 &&
        lastOpponentBidByRho() && pickSuitSecondCardLow() && isRankAccountedForInChosen(kKing) &&
        !isRankAccountedForInChosen(kQueen) && isRankAccountedForInChosen(kJack) &&
        seatLengthIn(g.chosenSuit) == 6 && pickSuitPartnerIsVoidIn()) {
        noteChosenSuit(g.chosenSuit);
        notePlan(g.chosenSuit, s.dummy, 1);
        if (top(s)) return true;
    }
    atLed(s);
    // 73. The top honours and declarer's jack: top.
    if (s.d(1) >= kKing && s.p(1) >= kKing && s.p(2) == kJack && s.d(2) != kNoCard &&
        !acc(s, kQueen) && top(s)) {
        return true;
    }
    atLed(s);
    // 74. Notrump, the honours split and the contract at risk: top.
    if (!s.trumpContract && !g.playRuleFlagF && s.d(1) >= kQueen && s.p(1) >= kQueen &&
        s.d(2) != kNoCard && s.x(1) >= kQueen && s.w() <= kJack &&
        opponentsWouldSetWith(1, false) && top(s)) {
        return true;
    }
    atLed(s);
    // 75. Dummy's doubleton of top cards with the count run out: top.
    if (topCards(s, false) && (master(s) || isEquivalentUp(s.p(1), s.d(1))) &&
        (atLed(s), cardAfterCountIsLast()) && s.d(3) == kNoCard && top(s)) {
        return true;
    }
    atLed(s);
    // 76. Dummy's long suit under declarer's low card, a plan elsewhere: low.
    if (s.trumpContract && !g.playRuleFlagF && s.p(1) >= kTwo && s.p(1) <= kNine &&
        c == g.countedLongestSuit && c != t && s.d(2) == kKing && s.dealt(3) <= kNine &&
        g.planTrickTarget > 8 && countHighTrumpsWithPartner() == 5 && withDummy(s) > 6 &&
        planSuitFromFlags(0) && low(s)) {
        return true;
    }
    atLed(s);
    // 77. Dummy's master with every card placed: top.
    if (master(s) && (atLed(s), allCardsOfSuitAccounted()) && top(s)) return true;
    atLed(s);
    // 78. Dummy's K-J over declarer's A-x, the queen out: top, and plan the suit for dummy.
    if (s.ntOrAccounted() && s.d(1) == kKing && s.d(2) == kJack && s.p(1) == kAce &&
        s.p(2) != kNoCard && !lastOpponentBidByRho() && !acc(s, kQueen) && top(s)) {
        notePlan(c, s.dummy, 0);
        noteChosenSuit(c);
        return true;
    }
    return remainingCoverTests(s);
}

}  // namespace

bool slamCoverRules(DummyPlay& s) {
    // 57. The Advanced cover in a small slam.
    const int step = advancedSlamCovers(s);
    if (step > 0) return true;
    // 58. Dummy's last suit.
    if (step == 0 && lastSuitRule(s)) return true;
    atLed(s);
    // The cover block: dummy can beat the second hand's low winner in a slam.
    if (s.d(2) == kNoCard || !s.advanced() || anySuitFlagKSet() || s.declarerWinning() ||
        s.w() > kJack || !s.canBeat() || s.level < 6) {
        return false;
    }
    return coverBlock(s);
}

}  // namespace dummy_play
