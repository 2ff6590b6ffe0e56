#include "engine/play/dummy_play/dummy_play.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/decision_trace.h"
#include "engine/core/honours.h"
#include "engine/play/support/following.h"
#include "engine/core/global.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seats.h"
#include "engine/play/support/suit_plans.h"
#include "engine/core/trick.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/dummy_fallback/dummy_fallback_rules.h"
#include "engine/play/dummy_play/dummy_holding_tests.h"
#include "engine/play/north_play/plan_records.h"
#include "engine/play/east_west/trick_end_predicates.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/dummy_predicates.h"
#include "engine/play/east_west/dummy_holding_patterns.h"
#include "engine/play/dummy_play/dummy_play_terms.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/suit_memos.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/notrump/lookahead.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/trump_holding_tests.h"

namespace dummy_play {

bool takeCursor(DummyPlay& s) {
    const AGlobal& g = sharedGlobal();
    if (heldRank(s.dummy, g.curSuit, g.curCardIndex) == kNoCard) return false;
    s.decided = 1;
    return true;
}

bool recordCard(DummyPlay& s, int k) {
    AGlobal& g = sharedGlobal();
    if (heldRank(s.dummy, g.curSuit, k) == kNoCard) return false;
    g.curCardIndex = k;
    recordCardToPlay();
    s.decided = 1;
    return true;
}

bool playCard(DummyPlay& s, int k) {
    AGlobal& g = sharedGlobal();
    if (heldRank(s.dummy, g.curSuit, k) == kNoCard) return false;
    g.curCardIndex = k;
    s.decided = 1;
    updateTrickWinner();
    return true;
}

bool takeLowest(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    const int lowest = s.dummyCount(g.curSuit);
    if (lowest == 0) return false;
    g.curCardIndex = lowest;
    s.decided = 1;
    return true;
}

bool playLowest(DummyPlay& s) {
    return playCard(s, s.dummyCount(sharedGlobal().curSuit));
}

bool winOrLow(DummyPlay& s) {
    atLed(s);
    playWinningOrLow(s.decided);
    return true;
}

bool followSuitChooser(DummyPlay& s) {
    atLed(s);
    chooseCardInSuitLed(s.decided);
    return true;
}

bool topCard(DummyPlay& s) {
    atLed(s);
    playTopCard(s.decided);
    return true;
}

}  // namespace dummy_play

using namespace dummy_play;

namespace {

bool memoCIs(Seat seat, Suit suit) {
    const AGlobal& g = sharedGlobal();
    return g.planMemoC[1] == seat && g.planMemoC[2] == suit;
}

bool memoDIs(Suit suit, Seat seat) {
    const AGlobal& g = sharedGlobal();
    return g.planMemoD[1] == suit && g.planMemoD[2] == seat;
}

bool ewPairNamesDummy(const DummyPlay& s) {
    const AGlobal& g = sharedGlobal();
    return g.ewPlayPair[1] == s.led && g.ewPlayPair[2] == s.dummy;
}

bool ledIsTrumps(const DummyPlay& s) {
    return s.trumpContract && s.led == s.trumps;
}

bool dummyVoidInLed(const DummyPlay& s) {
    return s.dummyCount(s.led) == 0;
}

bool dummyHoldsTrumps(const DummyPlay& s) {
    return s.trumpContract && s.dummyCount(s.trumps) > 0;
}

// Rules 1 to 3: a plan stored at an earlier trick.
bool storedPlanRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    // 1. A grand slam with the ruffing plan: ruff with dummy's lowest trump.
    if (s.advanced() && s.trumpContract && s.level == 7 && g.plannedSuitB == s.trumps &&
        dummyHoldsTrumps(s) && dummyVoidInLed(s) && memoCIs(s.dummy, s.trumps) &&
        s.led != s.trumps && inSuitRange(g.planSuit) && g.planSeat == s.dummy && g.planFlag &&
        s.dummyCount(g.planSuit) > 0 && s.declarerCount(g.planSuit) == 0) {
        g.curSuit = s.trumps;
        g.curCardIndex = s.dummyCount(s.trumps);
        if (takeCursor(s)) return true;
        atLed(s);
    }
    // 2. Notrump, the entry plan in dummy's honour doubleton: win with a high card or go low.
    if (!s.basic() && !s.trumpContract && s.level <= 5 && memoDIs(s.led, s.dummy) &&
        s.dealt(3) == kNoCard && s.dealt(1) >= kKing && s.dealt(2) >= kNine &&
        s.x(3) == kNoCard) {
        atLed(s);
        if (s.w() >= kJack) {
            chooseCardInSuitLed(s.decided);
        } else {
            playWinningOrLow(s.decided);
        }
        clearPlanMemoD();
        return true;
    }
    // 3. A plan in the suit led: keep a doubleton master's top card, else the planned card.
    atLed(s);
    const bool trumpsPlaced = ledIsTrumps(s) && s.accounted;
    if (memoCIs(s.dummy, s.led) && (followSuitPlan() || trumpsPlaced) &&
        s.declarerCount(s.led) > 0 && s.dummyCount(s.led) > 0) {
        atLed(s);
        int k = s.dummyCount(s.led) - 1;
        if (s.d(2) != kNoCard && s.d(3) == kNoCard && followSuitPlan() && (atLed(s), holdsMasterCard())) {
            k = 2;
        } else if (s.d(2) == kNoCard || trumpsPlaced) {
            k = 1;
            clearPlanMemoC();
        }
        atLed(s);
        return playCard(s, k);
    }
    return false;
}

// Rules 4 to 7: dummy's long suit in notrump, and the ruff or overtake by plan.
bool longSuitAndPlanRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    // 4. Notrump: finesse dummy's jack under the king or ace in its long suit.
    if (!s.trumpContract && s.led == g.countedLongestSuit && s.led == g.playMemoI &&
        s.d(1) >= kKing && s.p(1) >= kKing && s.d(2) == kJack && recordCard(s, 2)) {
        noteChosenSuit(s.led);
        g.planSuit = s.led;
        g.planSeat = s.declarer;
        return true;
    }
    // 5. Notrump: dummy's long suit headed by the ace, the third card wins the trick.
    if (!s.trumpContract && s.x(3) == kNoCard && g.playMemoSuitC > 0 && !s.declarerWinning() &&
        s.led == g.countedLongestSuit && s.led == g.playMemoI && s.d(1) == kAce &&
        s.d(6) != kNoCard && g.playRuleFlagF && s.p(1) >= kQueen && s.d(2) >= kQueen &&
        s.d(4) == kNine && s.w() < s.d(3) && findSuitWithMasterForPlay(s.led) == 0) {
        atLed(s);
        if (recordCard(s, 3)) {
            noteChosenSuit(s.led);
            g.planSuit = s.led;
            return true;
        }
    }
    atLed(s);
    // 6. The plan to ruff high: dummy's top trump.
    if (s.trumpContract && s.led == g.planMemoC[2] && g.planMemoC[1] == s.dummy &&
        g.playRuleFlagG() && s.led != s.trumps && dummyVoidInLed(s) && dummyHoldsTrumps(s)) {
        g.curSuit = s.trumps;
        if (recordCard(s, 1)) return true;
        atLed(s);
    }
    // 7. Overtake declarer's last card of the suit to run dummy's six-card suit.
    if (s.w() >= kQueen && !g.playRuleFlagG() && s.declarerWinning() &&
        s.declarerCount(s.led) == 0 && s.dealt(4) == kSeven && s.ntOrAccounted() &&
        memoCIs(s.dummy, s.led) && (atLed(s), lengthWithDummy()) == 6 && !acc(s, kAce) &&
        recordCard(s, 1)) {
        clearPlanMemoC();
        return true;
    }
    return false;
}

// The exception of rule 8: declarer wins with his last card and dummy's honours all win.
bool declarerLastCardUnderHonours(const DummyPlay& s) {
    atLed(s);
    return s.ntOrAccounted() && s.declarerWinning() && s.declarerCount(s.led) == 1 &&
           holdsMasterCard() && followSuitPlan() && (atLed(s), ourSideHonoursAllWin());
}

// Rule 8: cash dummy's master when one or two tricks make the contract.
bool cashForContract(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    if (!s.canBeat()) return false;
    atLed(s);
    // 8.1 One more trick makes it.
    if (wouldMakeContractWith(1) && holdsMasterCard() && !g.playRuleFlagA) {
        atLed(s);
        const bool underVoid = s.ntOrAccounted() && s.declarerWinning() &&
                               s.declarerCount(s.led) == 0 && followSuitPlan() &&
                               !(atLed(s), allCardsOfSuitAccounted());
        if (!underVoid && !declarerLastCardUnderHonours(s) && (atLed(s), recordCard(s, 1))) {
            return true;
        }
    }
    atLed(s);
    // 8.2 Two more make it, with a suit to cash in dummy planned.
    if (wouldMakeContractWith(2) && holdsMasterCard() && planSuitWithSureWinner() &&
        !g.playRuleFlagA && !declarerLastCardUnderHonours(s)) {
        atLed(s);
        return recordCard(s, 1);
    }
    return false;
}

// Rule 9: dummy's master with the trumps placed; once its tests pass it always commits.
bool masterWithTrumpsPlaced(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    if (!s.canBeat() || !s.accounted || !holdsMasterCard() || !partnerShortLowInSuit() ||
        (atLed(s), partnerKingWinsWithQueenOut())) {
        return false;
    }
    atLed(s);
    // 9.1 Declarer wins with a card equal to dummy's top: the usual choice.
    if (s.declarerWinning() && s.declarerCount(s.led) > 0 && isEquivalentUp(s.d(1), s.w())) {
        atLed(s);
        playWinningOrLow(s.decided);
        s.decided = 1;
        return true;
    }
    const bool opponentWins = !s.declarerWinning() && s.ws() != s.trumps;
    // 9.2 J-8 over a low card with the queen played, the ten or the nine still out: the
    // eight, keeping the jack as the master. With both placed the eight is as sure as the
    // jack and the master is played.
    if (opponentWins && s.d(1) == kJack && s.d(2) == kEight && s.w() <= kSeven &&
        !(acc(s, kNine) && acc(s, kTen)) && s.x(3) == kQueen &&
        findSuitWithMasterForPlay(s.led) == 0 && (atLed(s), lhoSuitMark()) && recordCard(s, 2)) {
        return true;
    }
    atLed(s);
    // 9.3 The ace with the king out and the left-hand opponent marked: finesse.
    if (opponentWins && s.w() < s.d(2) && s.d(1) == kAce && !acc(s, kKing) &&
        (atLed(s), lhoSuitMark()) && recordCard(s, s.w() < s.d(3) ? 3 : 2)) {
        return true;
    }
    atLed(s);
    // 9.4 The remembered suit with the card under the master out: the second card.
    if (opponentWins && g.playMemoSuitC > 0 && g.playMemoI == s.led && s.w() < s.d(2) &&
        s.d(4) != kNoCard && !acc(s, s.d(1) - 1) && acc(s, s.d(1) - 2) && sideCount(s) > 11 &&
        sureTricksFallShort()) {
        atLed(s);
        if (recordCard(s, 2)) return true;
    }
    // 9.5 Otherwise the master.
    atLed(s);
    return recordCard(s, 1);
}

// Rules 10 to 12: the flagged top card and the stored plan cards.
bool topCardAndPlanRecordRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    // 10. The plan flag: dummy's top card beats the trick.
    if (g.playRuleFlagG() && s.w() < s.d(1) &&
        !(s.declarerWinning() && s.w() >= kQueen && s.d(1) >= kQueen && !acc(s, kAce))) {
        atLed(s);
        if (recordCard(s, 1)) return true;
    }
    atLed(s);
    // 11. North's stored plan card for dummy.
    if (g.northPlanRecord.seat == s.dummy && cardFromPlanRecordCount()) {
        g.curSuit = s.led;
        updateTrickWinner();
        if (takeCursor(s)) return true;
    }
    atLed(s);
    // 12. Advanced, dummy can beat the trick: the stored plan's card.
    if (!s.advanced() || !s.canBeat()) return false;
    const NorthPlanRecord& plan = g.northPlanRecord;
    const Rank planned = s.d(plan.count);
    // 12.1 Q-10 over declarer's low card: the ten, and the record is done.
    if (plan.seat == s.declarer && plan.suit == s.led && s.d(3) == kQueen && s.d(4) == kTen &&
        planned == kTen && s.w() <= kNine && s.ws() == s.led && !holdsOnlyOneSuit() &&
        (atLed(s), recordCard(s, 4))) {
        resetNorthPlanRecord();
        return true;
    }
    atLed(s);
    // 12.2 The ace planned with the king and jack out in an eight-card fit.
    if (plan.suit == s.led && s.d(2) == kQueen && s.p(1) <= kNine && s.dealt(2) == kQueen &&
        planned == kAce && s.ws() == s.led && s.x(3) == kNoCard &&
        (atLed(s), lengthWithDummy()) == 8 && !acc(s, kKing) && !acc(s, kJack)) {
        atLed(s);
        return recordCard(s, 1);
    }
    return false;
}

// Rules 13 and 14: the suit the defence led, and the low card noted for dummy.
bool defenceSuitRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    // 13. Notrump early, dummy's second card beats the honour in the defence's suit.
    if (!s.trumpContract && s.tricks <= 3 && s.led == g.ledCardSuit && s.w() < s.d(2) &&
        s.w() >= kJack && s.canBeat() && !s.planned && !s.declarerWinning() &&
        ewPairNamesDummy(s) && recordCard(s, 2)) {
        g.chosenSuit = s.led;
        if (s.declarerCount(s.led) > 0) {
            const int k = g.curCardIndex;
            if (findSuitToCashOrEstablish(true)) {
                g.planMemoC[1] = s.declarer;
                g.planMemoC[2] = g.chosenSuit;
                notePlan(g.chosenSuit, s.dummy, 1);
            }
            g.curSuit = s.led;
            g.curCardIndex = k;
        }
        return true;
    }
    atLed(s);
    // 14. The low card noted for dummy in this suit.
    if (!s.planned && !s.basic() && ewPairNamesDummy(s) && selectLowestInSuit() > 0) {
        updateTrickWinner();
        if (takeCursor(s)) return true;
    }
    return false;
}

// Rules 15 to 18, Advanced only: the trump ace held up, discards and ruffs under declarer.
bool advancedTrumpAndDiscardRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    if (!s.advanced()) return false;
    atLed(s);
    // 15. Hold up dummy's bare-ish trump ace on an early low trump lead.
    if (ledIsTrumps(s) && s.tricks < 3 && g.planTrickTarget <= 8 && s.dIn(s.trumps, 1) == kAce &&
        s.dIn(s.trumps, 2) <= kTen && s.ledRank() <= kTen && s.pIn(s.trumps, 1) <= kTen &&
        selectLowestInSuit() > 0 && takeCursor(s)) {
        return true;
    }
    atLed(s);
    const bool voidUnderDeclarer = s.trumpContract && dummyVoidInLed(s) && g.playRuleFlagA &&
                                   s.declarerWinning();
    // 16. Discard low from a short suit where declarer's honour is bare of low cards.
    if (voidUnderDeclarer && s.dealtIn(s.trumps, 6) != kNoCard && pickSuitPartnerKingShort() &&
        s.dummyCount(g.chosenSuit) > 0) {
        g.curSuit = g.chosenSuit;
        if (selectLowestInSuit() > 0) {
            updateTrickWinner();
            s.decided = 1;
        }
        return true;
    }
    atLed(s);
    // 17. Trumps placed and no plan in the suit: ruff or discard by the void rules.
    if (voidUnderDeclarer && s.accounted && dummyHoldsTrumps(s) && !followSuitPlan()) {
        ruffWhenVoid(s.decided);
        return true;
    }
    atLed(s);
    // 18. A side suit led: the discard or ruff of the void choice, unless the slam plan
    // keeps the opening lead's suit.
    const bool slamPlanKept = s.declarer == g.playMemoG && s.level == 6 && !g.playRuleFlagB &&
                              g.chosenSuitMemo == g.ledCardSuit && g.ledCardSuit == g.planSuit;
    if (voidUnderDeclarer && s.led != s.trumps && !slamPlanKept && chooseCardWhenVoidOrSignal()) {
        takeChosenCard(s.decided);
        g.playRuleFlagA = 0;
        return true;
    }
    atLed(s);
    return false;
}

// Rules 19 to 23: touching tops, notrump unblocks and finesses.
bool unblockAndFinesseRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    // 19. Touching tops with the card below out and the right-hand opponent marked.
    if (s.d(1) >= kJack && g.playRuleFlagA && !followSuitChoice(false) &&
        (atLed(s), rhoSuitMark()) && (atLed(s), pairTopsWithGapBelow())) {
        atLed(s);
        chooseCardInSuitLed(s.decided);
        return true;
    }
    atLed(s);
    // 20. Notrump, early tricks: declarer's singleton under dummy's king.
    if (!s.trumpContract && s.tricks <= 4) {
        // 20.1 The third card wins, with another suit of winning honours.
        if (s.x(4) == kNoCard && !s.declarerWinning() && s.advanced() &&
            (atLed(s), lengthWithDummy()) == 8 && s.declarerCount(s.led) == 1 &&
            s.d(2) == kKing && !(atLed(s), compareCardWithDummy()) && s.w() < s.d(3) &&
            pickSuitWithWinningHonours(true) != 0 && !findSuitWithMaster(false, false)) {
            atLed(s);
            if (playCard(s, 3)) return true;
        }
        atLed(s);
        // 20.2 The king dealt second without the jack third, the queen out.
        if (s.x(3) == kNoCard && s.advanced() && (atLed(s), lengthWithDummy()) == 8 &&
            s.dealt(2) == kKing && s.dealt(3) != kJack && s.declarerCount(s.led) == 1 &&
            !acc(s, kQueen) && !findSuitWithMaster(false, false)) {
            atLed(s);
            playWinningOrLow(s.decided);
            return true;
        }
    }
    atLed(s);
    if (!s.trumpContract) {
        // 21. Unblock over declarer's card to reach dummy's long suit.
        const Suit longSuit = g.countedLongestSuit;
        if (s.canBeat() && !followSuitPlan() && s.declarerWinning() && s.advanced() &&
            s.dummyCount(s.led) > 0 && inSuitRange(longSuit) && longSuit != s.led &&
            holdsMasterInSuit(longSuit) && s.declarerCount(longSuit) == 0 &&
            s.p(1) != kNoCard && s.p(2) == kNoCard && s.p(1) < s.d(1) &&
            (atLed(s), lookaheadAfterCashing(false))) {
            g.playRuleFlagA = 0;
            atLed(s);
            playTopCard(s.decided);
            return true;
        }
        atLed(s);
        // 22. The remembered suit: dummy's top card over the opponent's honour.
        if (g.playMemoI == s.led && g.chosenSuitMemo == s.led && g.suitChoiceFlags[1] &&
            g.playRuleFlagA && s.w() >= kQueen && !s.declarerWinning() && s.w() < s.d(1)) {
            playTopCard(s.decided);
            g.playMemoI = 0;
            g.playRuleFlagA = 0;
            return true;
        }
    }
    atLed(s);
    // 23. Finesse dummy's ten in a major after our minor-suit bidding.
    const bool major = s.led == kSpades || s.led == kHearts;
    if (s.advanced() && s.x(3) == kNoCard && s.led != s.trumps && s.led == g.countedLongestSuit &&
        major && ourLastBidStrainIndex() > 2 && s.second().rank <= kNine &&
        s.second().suit == s.led && s.d(3) == kTen && s.d(2) == kQueen && !acc(s, kAce) &&
        s.ntOrAccounted() && s.p(2) == kNoCard && lastOpponentBidByRho() && theirSideBidFlag() &&
        (atLed(s), recordCard(s, 3))) {
        g.playRuleFlagA = 0;
        return true;
    }
    return false;
}

// Rule 24: trumps led with dummy out of them: a discard from the planned suit.
bool trumpLedDummyVoid(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    const Suit b = g.plannedSuitB;
    if (!inSuitRange(b) || !ledIsTrumps(s) || s.dummyCount(s.trumps) > 0 || s.dummyCount(b) == 0) {
        return false;
    }
    const bool topsInPlan = s.dIn(b, 1) == kAce && s.dIn(b, 2) == kQueen &&
                            s.dIn(b, 3) != kNoCard && s.pIn(b, 1) != kKing && s.xIn(b, 2) != kKing;
    if (s.advanced() && (opponentsWouldSetWith(1, false) || topsInPlan) &&
        chooseCardWhenVoidOrSignal()) {
        takeChosenCard(s.decided);
        return true;
    }
    g.curSuit = b;
    if (selectLowestInSuit() > 0) {
        updateTrickWinner();
        s.decided = 1;
    }
    return true;
}

// Rules 25 to 27: dummy void under declarer's ace late in the play, and the early discard by
// plan.
bool voidUnderAceRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    const bool lateUnderAce = s.trumpContract && s.declarerWinning() && dummyVoidInLed(s) &&
                              s.tricks > 5 && s.w() == kAce;
    // 25. Unblock a losing singleton under declarer's ace.
    if (!s.basic() && lateUnderAce && dummyHoldsTrumps(s) && pickSingletonWithoutMasterSequence() &&
        (!lhoMarkInWinnerSuit() || s.accounted)) {
        g.curSuit = g.chosenSuit;
        g.curCardIndex = 1;
        if (takeCursor(s)) return true;
    }
    atLed(s);
    // 26. Otherwise the discard of the void choice.
    if (lateUnderAce && chooseCardWhenVoidOrSignal()) {
        takeChosenCard(s.decided);
        return true;
    }
    atLed(s);
    // 27. Early, trumps out: discard low from the suit noted for dummy and plan the ruffs.
    const Suit noted = g.planMemoD[1];
    if (s.trumpContract && !s.accounted && s.level <= 5 && s.tricks <= 3 && dummyVoidInLed(s) &&
        followSuitPlan() && g.planTrickTarget <= 8 && s.trumps != s.led &&
        !declarerSideSuitNeedsCare() && g.planMemoD[2] == s.dummy && inSuitRange(noted) &&
        noted != s.trumps && s.dummyCount(noted) > 0 && s.xIn(noted, 8) != kNoCard) {
        g.curSuit = noted;
        if (takeLowest(s)) {
            clearPlanMemoD();
            g.playRuleFlagB = 1;
            noteChosenSuit(s.trumps);
            g.playRuleFlagC = 1;
            g.plannedSuitB = s.trumps;
            return true;
        }
    }
    atLed(s);
    return false;
}

// Rule 28: early in a trump contract, dummy void: discard low from the planned suit unless
// it holds honours to keep, declarer may need it, or declarer can ruff it.
bool plannedSuitDiscard(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    const Suit planned = g.planSuitCount;
    atLed(s);
    if (!s.trumpContract || s.level > 5 || s.tricks > 3 || !dummyVoidInLed(s) ||
        !followSuitPlan() || g.planTrickTarget > 8 || !inSuitRange(planned) ||
        s.dummyCount(planned) == 0 || bothHighInPlanSuit() ||
        s.dIn(s.trumps, 3) == kNoCard || s.dIn(s.trumps, 3) == kQueen || s.trumps == s.led ||
        declarerSideSuitNeedsCare() || partnerKingSecondFiveSixSuit() ||
        (g.curSuit = planned, holdsKingDoubletonAceOut()) || partnerCanRuffPlannedSuit()) {
        atLed(s);
        return false;
    }
    g.curSuit = planned;
    if (selectLowestInSuit() > 0) s.decided = 1;
    return true;
}

// Rules 29 to 34: dummy void in the suit led with the trumps placed: ruff, discard or keep.
bool voidRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    if (!dummyVoidInLed(s)) return false;
    const bool aceWins = s.w() == kAce;
    // 29. The opponent's ace: ruff low.
    if (actingOrDummyHasVoid() && aceWins && !s.declarerWinning() && s.trumpsPlaced() &&
        dummyHoldsTrumps(s)) {
        g.curSuit = s.trumps;
        if (takeLowest(s)) return true;
    }
    atLed(s);
    // 30. Discard from a short suit under the ace.
    if (s.advanced() && !opponentsWouldSetWith(1, false) && actingOrDummyHasVoid() && aceWins &&
        s.trumpsPlaced() && pickShortSuitBothWithTrumps() && s.dummyCount(g.chosenSuit) > 0 &&
        (s.tricks != 11 || s.dummyCount(s.trumps) == 0 || s.declarerCount(s.trumps) == 0)) {
        g.curSuit = g.chosenSuit;
        if (takeLowest(s)) return true;
    }
    atLed(s);
    const bool oneSuitLeft = (!lhoMarkInWinnerSuit() || s.accounted) && !trumpControlTest() &&
                             onlyOneSideSuitLeft(false) && findMasterSuit(true);
    atLed(s);
    // 31. Declarer winning with one side suit left and the left-hand opponent out of trumps.
    if (oneSuitLeft && s.declarerWinning() && s.ws() != s.trumps &&
        s.declarerCount(g.chosenSuit) > 0 && s.dIn(g.chosenSuit, 2) != kNoCard &&
        lhoVoidInTrumps()) {
        atLed(s);
        playWinningOrLow(s.decided);
        return true;
    }
    atLed(s);
    // 32. Ruff when the trumps are safe and dummy's trump can win.
    if (oneSuitLeft &&
        (partnerTrumpWinnerTest() || (g.trumpSafetyFlag && s.dealtIn(s.trumps, 5) >= kNine)) &&
        (s.led == s.trumps || s.ws() != s.trumps || s.dIn(s.trumps, 1) >= s.w())) {
        atLed(s);
        ruffWhenVoid(s.decided);
        return true;
    }
    atLed(s);
    // 33. Trumps placed, declarer winning: keep the trumps, discard from the noted suit.
    const Suit noted = g.planMemoD[1];
    if (s.trumpsPlaced() && s.declarerWinning() && !s.canBeat() && followSuitPlan() &&
        s.trumps != s.led && !lowestCardBelowJointSequence() && g.planMemoD[2] == s.dummy &&
        inSuitRange(noted) && noted != s.trumps && s.dummyCount(noted) > 0) {
        g.curSuit = noted;
        if (takeLowest(s)) {
            if (holdsMasterCard()) notePlan(noted, s.dummy, 0);
            g.curSuit = noted;
            return true;
        }
    }
    atLed(s);
    // 34. Under declarer's ace keep the entry: discard low where declarer is void.
    const bool trumpsKnown =
        s.accounted || (s.led != s.trumps && s.x(8) == kNoCard && !opponentShowedOutOfCurrentSuit());
    const Suit longSuit = g.countedLongestSuit;
    if (s.trumpContract && trumpsKnown && s.declarerWinning() &&
        s.declarerCount(s.trumps) > 0 && aceWins && pickSideSingleton() &&
        s.declarerCount(g.chosenSuit) == 0) {
        const Suit singleton = g.chosenSuit;
        if (s.pIn(s.trumps, s.declarerCount(s.trumps)) < s.dIn(s.trumps, 1) &&
            inSuitRange(longSuit) && ourSideDealtTopHonours(longSuit, false) &&
            s.declarerCount(longSuit) == 0 && holdsMasterInSuit(longSuit) &&
            s.dIn(longSuit, 3) != kNoCard && !findSuitToCashOrEstablish(false)) {
            g.chosenSuit = singleton;
            if (chooseLowestCardOfChosenSuit()) {
                g.curCardIndex = g.chosenCardIndex;
                if (takeCursor(s)) return true;
            }
        }
    }
    atLed(s);
    return false;
}

}  // namespace

// The current suit stays the suit led until a rule sets another suit just before it plays a
// card of it, so every rule starts from the suit led.
void eastWestDummyPlay(Flag& decided, Flag& handOver) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    handOver = 0;
    DummyPlay s{decided, handOver};
    s.dummy = g.curSeat;
    s.declarer = partnerSeat();
    s.led = g.currentTrick[1].suit;
    if (!inSeatRange(s.dummy) || !inSuitRange(s.led)) return;
    s.trumpContract = g.trumpContract != 0;
    s.trumps = s.trumpContract ? g.trumpSuit : kNoSuit;
    s.tricks = completedTrickCount();
    s.level = g.callLevel >= '1' && g.callLevel <= '7' ? g.callLevel - '0' : 0;
    s.accounted = trumpsAccountedFor();
    g.curSuit = s.led;
    s.planned = sidePlannedCurrentSuit();
    g.curSuit = s.led;

    // Rules 1 to 14: plans stored at earlier tricks, cashing for the contract, the flagged and
    // recorded plan cards, and the defence's suit.
    using decision_trace::noteIfEnded;
    if (noteIfEnded(storedPlanRules(s), "dummy: storedPlanRules") ||
        noteIfEnded(longSuitAndPlanRules(s), "dummy: longSuitAndPlanRules") ||
        noteIfEnded(cashForContract(s), "dummy: cashForContract") ||
        noteIfEnded(masterWithTrumpsPlaced(s), "dummy: masterWithTrumpsPlaced") ||
        noteIfEnded(topCardAndPlanRecordRules(s), "dummy: topCardAndPlanRecordRules") ||
        noteIfEnded(defenceSuitRules(s), "dummy: defenceSuitRules")) {
        return;
    }
    // Rules 15 to 27: trump holds, discards and ruffs under declarer's winner, unblocks and
    // finesses, a trump lead with dummy void, the void under declarer's ace.
    if (noteIfEnded(advancedTrumpAndDiscardRules(s), "dummy: advancedTrumpAndDiscardRules") ||
        noteIfEnded(unblockAndFinesseRules(s), "dummy: unblockAndFinesseRules") ||
        noteIfEnded(trumpLedDummyVoid(s), "dummy: trumpLedDummyVoid") ||
        noteIfEnded(voidUnderAceRules(s), "dummy: voidUnderAceRules")) {
        return;
    }
    // Rule 28: the early discard from the planned suit.
    if (noteIfEnded(plannedSuitDiscard(s), "dummy: plannedSuitDiscard (rule 28)")) return;
    // Rules 29 to 34: dummy void with the trumps placed.
    if (noteIfEnded(voidRules(s), "dummy: voidRules (rules 29-34)")) return;
    // Rules 35 to 56: an ace or declarer winning, and dummy's masters.
    if (noteIfEnded(declarerWinningRules(s), "dummy: declarerWinningRules (rules 35-56)")) return;
    // Rules 57 to 79: the slam covers.
    if (noteIfEnded(slamCoverRules(s), "dummy: slamCoverRules (rules 57-79)")) return;
    // Rules 80 to 95: honour holdings and finesses.
    if (noteIfEnded(honourHoldingRules(s), "dummy: honourHoldingRules (rules 80-95)")) return;
    // The finesse gate, then rules 96 to 99: the auction and the honour sequences.
    if (noteIfEnded(auctionAndSequenceRules(s), "dummy: auctionAndSequenceRules (rules 96-99)")) {
        return;
    }
    // Rules 100 to 122: early tricks, trump leads, win, duck or finesse while following.
    if (noteIfEnded(laterFollowingRules(s), "dummy: laterFollowingRules (rules 100-122)")) return;
    // Rules 123 to 147: contested tricks, then the usual choice while the second hand wins.
    if (noteIfEnded(contestedTrickRules(s), "dummy: contestedTrickRules (rules 123-147)")) return;
    // Rules 148 to 192: declarer winning: discards, ruffs, overtakes and the hand-over.
    if (noteIfEnded(discardAndRuffRules(s), "dummy: discardAndRuffRules (rules 148-192)")) return;
    // Rules 193 to 244: overtakes, second and third cards under declarer's winner.
    if (noteIfEnded(lastDummyRules(s), "dummy: lastDummyRules (rules 193-244)")) return;
    // The last rule: dummy's fallback rules.
    atLed(s);
    eastWestDummyFallbackRules(decided);
    if (decided) decision_trace::note("dummy: eastWestDummyFallbackRules");
}
