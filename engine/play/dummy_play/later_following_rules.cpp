// Dummy's later following rules: the first five tricks in notrump, trump leads at the Advanced
// level, the suit whose ace has gone, and winning, ducking or finessing while dummy follows,
// ending with the block for dummy's master.
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/dummy_play/dummy_play_questions.h"
#include "engine/play/dummy_play/dummy_play_terms.h"
#include "engine/play/east_west/card_searches.h"
#include "engine/play/east_west/dummy_predicates.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/east_west/trump_and_auction_tests.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace dummy_play {

namespace {

bool topsHeld(const DummyPlay& s) {
    atLed(s);
    return ourSideHoldsTopCards(false);
}

// The side's trumps held and played: the trumps still out.
int trumpsHeldAndPlayed(const DummyPlay& s) {
    atLed(s);
    return sideLengthInCurrentSuit() + playedCountInSuit(true);
}

bool partnerShortAtCount(const DummyPlay& s) {
    atLed(s);
    return partnerLacksCardAtCount();
}

bool lacksMasterOutside(const DummyPlay& s) {
    atLed(s);
    return lacksMasterOutsideSuit(s.led, false);
}

// North's plan record names declarer's low lead in the suit led.
bool lowLeadRecordForDeclarer(const DummyPlay& s) {
    const NorthPlanRecord& plan = sharedGlobal().northPlanRecord;
    return plan.seat == s.declarer && plan.suit == s.led && plan.firstMark == 'L' &&
           plan.secondMark == 'L';
}

// The two suits dummy holds, when it holds exactly two.
bool twoSuits(Suit& a, Suit& b) {
    std::int32_t first = kNoSuit;
    std::int32_t second = kNoSuit;
    if (!longSuitsPattern(first, second)) return false;
    a = first;
    b = second;
    return true;
}

// Declarer's one long suit, when he holds exactly one besides trumps.
Suit declarerLongSuit() {
    std::int32_t suit = kNoSuit;
    return partnerLongSuitsPattern(suit) ? suit : kNoSuit;
}

// Rules 100 and 101: notrump in the first five tricks.
bool earlyNotrumpRules(DummyPlay& s) {
    if (s.tricks > 4 || s.trumpContract || s.planned || !s.canBeat() || s.declarerWinning()) {
        return false;
    }
    const AGlobal& g = sharedGlobal();
    // 100. Declarer's ten or better led in the defence's suit, an honour over it, dummy's
    // ace-ten or better: the usual choice.
    if (s.ledRank() >= kTen && s.w() >= kQueen && s.p(1) >= kTen && s.d(1) == kAce &&
        s.d(2) >= kTen && s.led == g.ledCardSuit && withDummy(s) >= 7) {
        return followSuitChooser(s);
    }
    // 101. The second hand's card just over declarer's, dummy's top card just over it: win,
    // unless the ace-ten sits over declarer's jack with one honour gone.
    if (s.advanced() && s.d(1) == s.ledRank() + 2 && s.w() == s.ledRank() + 1 &&
        withDummy(s) >= 5 &&
        !(s.x(2) >= kJack && s.x(3) == kNoCard && s.d(1) == kAce && s.p(1) >= kJack)) {
        return winOrLow(s);
    }
    return false;
}

// The trump test of rule 102: one trump out never passes; two out pass unless the side's
// honours win or it holds the top cards with two trumps in each hand; otherwise the side must
// control the trumps.
bool trumpLeadTestPasses(const DummyPlay& s) {
    atLed(s);
    if (!trumpsAllOut(1)) {
        atLed(s);
        if (!trumpsAllOut(2)) return true;
        if (!honoursAllWin(s) && (!topsHeld(s) || s.d(2) == kNoCard || s.p(2) == kNoCard)) {
            return true;
        }
    }
    atLed(s);
    return trumpControlTest();
}

// Rule 102: Advanced, a trump led with dummy's master and a side suit to go to.
bool trumpLeadWithMaster(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    if (!s.advanced() || g.playRuleFlagE || s.led != s.trumps || !s.trumpContract ||
        !master(s) || followsPlan(s) || !s.canBeat() || !trumpLeadTestPasses(s)) {
        return false;
    }
    if (masterElsewhere(s, s.led) == kNoSuit) return false;
    atLed(s);
    if (!chosenSuitPartnerThirdCard(false)) return false;
    g.chosenSuitMemo = g.chosenSuit;
    atLed(s);
    const bool outstanding = !s.accounted && trumpsHeldAndPlayed(s) <= 11;
    const int lowestTrump = s.dummyCount(s.trumps);
    int k = 0;
    // 102.1 Declarer's jack holds with dummy's king and the queen out: the lowest trump.
    if (outstanding && s.d(2) == kKing && s.w() == kJack && s.declarerWinning() &&
        !acc(s, kQueen)) {
        k = lowestTrump;
    } else if (outstanding && honoursAllWin(s)) {
        // 102.2 Trumps out and the side's honours all win: the second trump.
        k = 2;
    } else if (g.planTrickTarget > 7 && (s.level == 4 || s.level == 5) && s.w() >= kJack &&
               s.declarerWinning() && s.w() == s.second().rank + 1 &&
               s.second().suit == s.led && s.x(3) == kNoCard && !oppSet(s, 1) &&
               (atLed(s), countHighCards(true, false)) && !anOpponentHasDoubled()) {
        // 102.3 Declarer's card holds just over the second hand's: the lowest trump.
        k = lowestTrump;
    } else {
        // 102.4 A long fit, declarer's long suit without a master: the top trump to reach
        // dummy's master elsewhere.
        const Suit longSuit = declarerLongSuit();
        atLed(s);
        const Suit elsewhere = masterElsewhere(s, s.led);
        if (g.planTrickTarget > 8 && s.level <= 5 && s.x(4) == kNoCard && inSuitRange(longSuit) &&
            s.dIn(longSuit, 1) != kNoCard && !(atLed(s), partnerHoldsMasterIn(longSuit)) &&
            !(atLed(s), holdsMasterInSuit(longSuit)) && elsewhere != kNoSuit &&
            s.declarerCount(elsewhere) == 0) {
            k = 1;
        } else {
            // 102.5 Otherwise the top trump or the second; the trump led is the current suit,
            // so the side's honours are judged in trumps.
            atLed(s);
            k = trumpIndexForHonours();
        }
    }
    atLed(s);
    return playCard(s, k);
}

// Rules 103 and 104: the top honours placed, the jack out.
bool tenOutRules(DummyPlay& s) {
    const AGlobal& g = sharedGlobal();
    if (!s.advanced() || !s.canBeat() || s.declarerWinning()) return false;
    const bool topsPlaced = acc(s, kAce) && acc(s, kQueen) && !acc(s, kJack);
    // 103. Notrump, a planned suit with the ace, king and queen placed: win cheaply.
    if (g.playMemoSuitC == 0 && s.planned && !s.trumpContract && !oppSet(s, 1) &&
        topsPlaced && acc(s, kKing) && s.p(1) != kNoCard && s.x(4) != kNoCard &&
        partnerShortAtCount(s) && withDummy(s) <= 9 &&
        (atLed(s), chosenSuitPartnerThirdCard(false)) &&
        (s.d(2) < kQueen ||
         (s.d(3) <= kJack && s.p(1) <= kJack && (s.x(1) < kQueen || s.w() > kJack)))) {
        return winOrLow(s);
    }
    // 104. A trump led, the king wins with the ace and queen placed and the jack out: win
    // cheaply when a short
    // side suit still misses its ace.
    if (s.led == s.trumps && g.playMemoSuitC > 0 && !oppSet(s, 1) && s.w() == kKing &&
        topsPlaced && s.p(1) != kNoCard && s.x(4) == kNoCard &&
        (atLed(s), shortSideSuitMissingAce())) {
        return winOrLow(s);
    }
    return false;
}

// Declarer's holding in the chosen suit: a singleton, or two touching cards.
bool declarerShortTouchingInChosen(const DummyPlay& s) {
    const Suit y = sharedGlobal().chosenSuit;
    return s.pIn(y, 2) == kNoCard || (s.pIn(y, 3) == kNoCard && s.pIn(y, 1) == s.pIn(y, 2) + 1);
}

// Rules 105 to 107: the ace of the suit has gone, the queen is out.
bool aceGoneRules(DummyPlay& s) {
    if (!s.canBeat() || oppSet(s, 1)) return false;
    const bool queenOut = !acc(s, kQueen);
    // 105. A trump contract and one side suit in declarer's hand, its top cards ours: dummy's
    // top card.
    if (s.trumpContract && !followsPlan(s) && s.x(1) == kAce && queenOut && s.d(2) == kJack &&
        (atLed(s), holdsOneSideSuitWithTrumps(true)) && (atLed(s), ourSideHoldsTopCards(true)) &&
        declarerShortTouchingInChosen(s)) {
        atLed(s);
        if (recordCard(s, 1)) return true;
    }
    const bool trumpsSafe = s.ntOrAccounted() || s.x(8) == kNoCard;
    if (!trumpsSafe || s.declarerWinning()) return false;
    // 106. K-J over the second hand in an eight-card fit: the nine or the lowest card under
    // the ten, else the jack.
    if (withDummy(s) == 8 && s.x(1) == kAce && queenOut && s.d(2) == kJack && s.d(1) == kKing) {
        atLed(s);
        if (s.w() >= kEight && s.x(6) != kNoCard && s.p(1) <= kSeven && s.p(2) == kNoCard &&
            s.d(3) == kNine) {
            return s.w() == kTen ? playLowest(s) : playCard(s, 3);
        }
        return playCard(s, 2);
    }
    // 107. The jack second over the second hand's ten with the top honours gone: the jack.
    if (s.x(1) >= kQueen && s.ntOrAccounted() && s.d(2) == kJack && s.w() == kTen &&
        !(atLed(s), followSuitChoice(false))) {
        atLed(s);
        return playCard(s, 2);
    }
    return false;
}

// Rules 108 and 109: one card out in notrump; a trump plan with the queen out.
bool oneCardOutRules(DummyPlay& s) {
    const AGlobal& g = sharedGlobal();
    if (!s.canBeat()) return false;
    // 108. Notrump, one card of the suit out and a master sequence in every suit: win
    // cheaply over declarer's card or a low one.
    if (!s.trumpContract && master(s) && s.x(8) == kNoCard && s.x(6) != kNoCard &&
        (atLed(s), countHighCards(false, false)) && withDummy(s) >= 8 && !oppSet(s, 1) &&
        (atLed(s), pickSuitWithWinningHonours(false)) == kNoSuit &&
        (atLed(s), masterSequenceInAllSuits()) && (atLed(s), oneCardOutstanding()) &&
        (s.declarerWinning() || s.w() >= s.d(1) || s.w() < kJack)) {
        return winOrLow(s);
    }
    // 109. The trump plan, the ace and king placed, the queen out, dummy's long suit elsewhere:
    // win cheaply.
    atLed(s);
    if (s.trumpContract && sidePlannedTrumpSuit() && s.d(4) != kNoCard && s.x(4) == kNoCard &&
        !s.planned && withDummy(s) >= 7 && !oppSet(s, 1) && acc(s, kAce) && acc(s, kKing) &&
        !acc(s, kQueen) && !(atLed(s), countWinnersWithPartner(0)) &&
        inSuitRange(g.countedLongestSuit) && g.countedLongestSuit != s.led) {
        return winOrLow(s);
    }
    return false;
}

// Rules 110 and 111: declarer void or weak, dummy's master.
bool declarerVoidRules(DummyPlay& s) {
    if (!s.ntOrAccounted()) return false;
    // 110. Declarer void and without a master elsewhere: dummy's top card wins.
    if (s.w() < s.d(1) && master(s) && !honoursAllWin(s) && s.p(1) == kNoCard &&
        lacksMasterOutside(s) && !followsPlan(s)) {
        return topCard(s);
    }
    // 111. Dummy dealt A-J-10 with the king and queen out: the jack.
    if (s.dealt(1) == kAce && s.dealt(2) == kJack && s.dealt(3) == kTen && s.d(2) != kNoCard &&
        !acc(s, kQueen) && !acc(s, kKing) && withDummy(s) >= 8 && withDummy(s) <= 9 &&
        (s.p(1) != kNoCard || !lacksMasterOutside(s))) {
        atLed(s);
        return playCard(s, 2);
    }
    return false;
}

// Rules 112 and 113: trumps led, dummy's second trump beats the second hand's.
bool trumpSecondCardRules(DummyPlay& s) {
    const AGlobal& g = sharedGlobal();
    if (!s.trumpContract || s.led != s.trumps || s.declarerWinning() || !s.canBeat()) {
        return false;
    }
    // 112. A suit chosen other than trumps, a long fit: dummy's second trump over the second
    // hand's.
    if (g.suitChoiceFlags[1] && g.chosenSuitMemo != s.trumps && s.d(2) != kNoCard &&
        s.w() < s.d(2) && (atLed(s), nextCardIsSafe()) &&
        s.p(partnerTrumpCount()) < s.d(1) && g.planTrickTarget > 8 &&
        ((atLed(s), allCardsOfSuitAccounted()) || s.d(2) > kEight)) {
        atLed(s);
        if (playCard(s, 2)) return true;
    }
    // 113. Trumps out, the remembered suit or dummy dealt A-J-10 in a short fit: the second
    // trump with dummy's master.
    const bool aceJackTen = s.dealt(1) == kAce && s.dealt(2) == kJack && s.dealt(3) == kTen &&
                            g.planTrickTarget <= 8 && trumpsHeldAndPlayed(s) == 11 &&
                            !(acc(s, kQueen) && acc(s, kKing));
    if (!s.accounted && (s.led == g.playMemoI || aceJackTen) && master(s) && s.w() < s.d(2)) {
        atLed(s);
        return playCard(s, 2);
    }
    return false;
}

// Rules 114 and 115: dummy's second and third cards over a low card.
bool lowCardFinesseRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    if (s.declarerWinning()) return false;
    // 114. A-9 over declarer's jack with the king gone: the nine.
    if (s.ntOrAccounted() && s.d(1) == kAce && s.d(2) == kNine && s.p(1) == kJack &&
        s.p(2) != kTen && g.playRuleFlagF && s.w() <= kEight && s.x(1) == kKing &&
        s.x(2) <= kEight && withDummy(s) >= 8) {
        atLed(s);
        if (playCard(s, 2)) return true;
    }
    // 115. Dummy's king with the nine, the ace and queen out: finesse the nine.
    if (s.basic() || !s.canBeat() || acc(s, kAce) || acc(s, kQueen) || s.d(1) != kKing ||
        !(s.d(4) == kNine || (s.d(3) == kNine && !acc(s, kJack)))) {
        return false;
    }
    // 115.1 3NT at trick two over a one-level bid on the right: the king, and plan declarer's
    // ace-headed suit.
    if (!s.trumpContract && s.level == 3 && s.tricks == 1 && ourSeatMark() != kUnset &&
        theirLastBid(1) == '1' && lastOpponentBidByRho() && (atLed(s), firstSuitNotAgainstMemo(kKing))) {
        const Suit y = g.chosenSuit;
        if (s.pIn(y, 4) == kNine && s.pIn(y, 1) == kAce && s.dIn(y, 1) >= kTen) {
            noteChosenSuit(y);
            notePlan(y, s.dummy, 0);
            atLed(s);
            return playCard(s, 1);
        }
    }
    // 115.2 Otherwise the nine.
    atLed(s);
    return playCard(s, s.d(4) == kNine ? 4 : 3);
}

// Rules 116 and 117, the second hand winning.
bool plannedCheapWin(const DummyPlay& s) {
    // 116. The suit noted for dummy, the king out, both hands with two cards: win cheaply.
    if (s.ntOrAccounted() && planMemoBIs(s.dummy, s.led) && !acc(s, kKing) &&
        s.p(2) >= kEight && s.d(2) >= kEight && s.x(4) != kNoCard && s.x(8) == kNoCard &&
        withDummy(s) >= 8) {
        return true;
    }
    // 117. Notrump, declarer's singleton, dummy's K-10 or lower: win cheaply with another suit
    // of winning honours.
    return !s.trumpContract && s.x(4) == kNoCard && s.p(2) == kNoCard && s.d(2) == kKing &&
           s.d(3) <= kTen && withDummy(s) == 8 &&
           (atLed(s), pickSuitWithWinningHonours(true)) != kNoSuit;
}

// Rules 116 to 118: win cheaply by the plan notes.
bool plannedWinRules(DummyPlay& s) {
    if (!s.canBeat()) return false;
    if (!s.declarerWinning() && plannedCheapWin(s)) return winOrLow(s);
    // 118. Advanced: declarer's low lead noted, dummy dealt the queen second with the ace gone:
    // win cheaply over the second hand's ten or better.
    return s.advanced() && s.ntOrAccounted() && lowLeadRecordForDeclarer(s) &&
           s.dealt(2) == kQueen && s.d(sharedGlobal().northPlanRecord.count) == kQueen &&
           s.d(2) != kNoCard && s.x(1) == kAce && s.x(2) >= kTen && s.second().rank >= kTen &&
           s.second().suit == s.led && s.second().rank < s.d(1) && withDummy(s) == 8 &&
           !acc(s, kKing) && !oppSet(s, 1) && winOrLow(s);
}

// Rules 119 to 121: the master over a gap, the noted suit, and dummy's two long suits.
bool masterPlanRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    if (!s.canBeat()) return false;
    // 119. Trumps out, declarer void, dummy's master over a gap: the second card, and plan the
    // suit for dummy.
    if (s.trumpContract && !s.accounted && s.p(1) == kNoCard && !s.declarerWinning() &&
        s.d(1) == s.d(2) + 2 && s.d(3) >= kNine && master(s) &&
        (atLed(s), fourHighCardsAccounted(kNoSuit)) && !makes(s, 1) &&
        (atLed(s), trumpControlTest()) && (atLed(s), pickSuitWithWinningHonours(true)) != kNoSuit) {
        atLed(s);
        if (playCard(s, 2)) {
            g.planSuit = s.led;
            g.planSeat = s.dummy;
            g.chosenSuitMemo = s.led;
            g.playRuleFlagB = 0;
            return true;
        }
    }
    const bool lowOrOurs = !s.declarerWinning() || s.w() <= kTen;
    // 120. The remembered suit noted for declarer: dummy's second card.
    if (lowOrOurs && master(s) && s.ntOrAccounted() && planMemoBIs(s.declarer, s.led) &&
        g.planMemoB.flag && s.led == g.playMemoI && s.d(2) >= kJack && s.w() < s.d(2)) {
        atLed(s);
        if (recordCard(s, 2)) return true;
    }
    // 121. Dummy holds two long suits, neither trumps, the counted one with the ten fifth:
    // the usual choice.
    Suit a = kNoSuit;
    Suit b = kNoSuit;
    if (master(s) && s.ntOrAccounted() && s.p(1) != kNoCard && !honoursAllWin(s) &&
        !topsHeld(s) && (atLed(s), twoSuits(a, b)) && !isTrumpOneOf(a, b)) {
        const Suit counted = g.countedLongestSuit;
        if ((a == counted && s.dIn(a, 5) == kTen) || (b == counted && s.dIn(b, 5) == kTen)) {
            return followSuitChooser(s);
        }
    }
    return false;
}

// Dummy's holding in a suit runs: two cards where at most one is neither in dummy's own hand
// nor played, or its top two touch.
bool dummySolidIn(const DummyPlay& s, Suit suit) {
    atLed(s);
    return (seatLengthIn(suit) + playedSlotCount(suit) >= 12 && s.dIn(suit, 2) != kNoCard) ||
           isEquivalentUp(s.dIn(suit, 1), s.dIn(suit, 2));
}

// The sub-rules of the master block; they return the card index, 0 to go on.
int masterBlockIndex(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    // 122.1 A slam with trumps out, declarer out of trumps, dummy's master trump and a void:
    // the top card.
    if (s.trumpContract && !s.accounted && s.level >= 6 && s.pIn(s.trumps, 1) == kNoCard &&
        (atLed(s), trumpsAllOut(1)) && (atLed(s), holdsMasterInSuit(s.trumps)) &&
        (atLed(s), pickSideSuitSeatIsVoidIn())) {
        bool reach = masterElsewhere(s, s.trumps) != kNoSuit;
        if (!reach && (atLed(s), findSuitToCashOrEstablish(true))) {
            const Suit y = g.chosenSuit;
            reach = isEquivalentUp(s.pIn(y, 1), s.dIn(y, 1));
        }
        if (reach) return 1;
    }
    const bool lowPartScore = s.level <= 3 && !s.trumpContract && s.w() <= kTen &&
                              s.x(3) == kNoCard;
    // 122.2 Notrump part-score, dummy's ace over declarer's singleton, declarer's long suit to
    // make seven tricks: the ace.
    if (lowPartScore && s.d(1) == kAce && s.p(2) == kNoCard && s.p(1) != kNoCard &&
        (atLed(s), findSuitToCashOrEstablish(false))) {
        const Suit y = g.chosenSuit;
        if (s.pIn(y, 5) == kTen && s.pIn(y, 6) != kNoCard && makes(s, 7)) return 1;
    }
    // 122.3 Dummy dealt A-x-J-x-x over declarer's low singleton: the fifth card, taken at the
    // cursor.
    if (lowPartScore && !s.declarerWinning() && s.dealt(1) == kAce && s.dealt(3) == kJack &&
        s.dealt(5) != kNoCard && s.p(2) == kNoCard && s.p(1) != kNoCard && s.p(1) <= kNine &&
        s.dealt(4) <= kNine && (atLed(s), findSuitToCashOrEstablish(false))) {
        atLed(s);
        g.curCardIndex = 5;
        if (takeCursor(s)) return -1;
    }
    const PlanMemo& b = g.planMemoB;
    const bool declarersPlanElsewhere = inSuitRange(b.suit) && b.suit != s.led &&
                                        b.seat == s.declarer && !b.flag;
    const Suit y = b.suit;
    if (!(g.playMemoSuitC > 1 && s.trumpContract)) {
        // 122.4 Notrump early, declarer's ace-queen suit noted with the king out: dummy's top
        // card.
        if (g.playMemoSuitC > 1 && s.level <= 3 && s.tricks <= 3 && s.declarerWinning() &&
            s.x(3) == kNoCard && masterElsewhere(s, s.led) == kNoSuit &&
            declarersPlanElsewhere && s.pIn(y, 1) == kAce &&
            (s.pIn(y, 2) == kQueen || (s.xIn(y, 1) >= kJack && s.pIn(y, 2) >= kJack)) &&
            s.dIn(y, 1) != kNoCard && !isRankAccountedForIn(y, kKing) &&
            lastOpponentBidByLho()) {
            return 1;
        }
        // 122.5 Notrump, declarer's master in his noted suit but not in this one: the top card.
        if (!s.trumpContract && s.declarerWinning() && declarersPlanElsewhere &&
            s.dIn(y, 1) != kNoCard && (atLed(s), partnerHoldsMasterIn(y)) &&
            !(atLed(s), partnerHoldsMasterIn(s.led))) {
            return 1;
        }
    }
    // 122.6 Declarer's card holds, equal to dummy's second, and declarer short: the lowest.
    if (s.declarerWinning() && s.x(3) == kNoCard && isEquivalentUp(s.d(2), s.ledRank()) &&
        partnerShortAtCount(s)) {
        return s.dummyCount(s.led);
    }
    // 122.7 A notrump small slam, J-9 under the master, the king out: the nine.
    if (!s.trumpContract && s.level == 6 && s.w() < s.d(3) && s.d(2) == kJack &&
        s.d(3) == kNine && !acc(s, kKing) && !(atLed(s), opponentShowedOutOfCurrentSuit()) &&
        planMemoBIs(s.dummy, s.led) && !b.flag && !oppSet(s, 1)) {
        return 3;
    }
    // 122.8 Notrump, a suit to plan from the flags with dummy's long holding: the top card.
    if (!s.basic() && !s.trumpContract && s.level <= 5 && s.x(3) == kNoCard &&
        s.x(2) != kNoCard && !(atLed(s), sidePlannedCurrentSuit()) && (atLed(s), planSuitFromFlags(0)) &&
        handHeldCount(s.led) + 2 < lengthWithDummy() && sidePlannedCurrentSuit()) {
        atLed(s);
        return 1;
    }
    atLed(s);
    // 122.9 Dummy's two suits, the other's master with declarer void in it: the top card.
    Suit a = kNoSuit;
    Suit c = kNoSuit;
    if (s.ntOrAccounted() && (atLed(s), twoSuits(a, c)) &&
        !(atLed(s), findSuitToCashOrEstablish(false)) &&
        ((s.led == a && s.pIn(c, 1) == kNoCard && (atLed(s), holdsMasterInSuit(c))) ||
         (s.led == c && s.pIn(a, 1) == kNoCard && (atLed(s), holdsMasterInSuit(a))))) {
        return 1;
    }
    atLed(s);
    // 122.10 Trumps placed, this is declarer's long suit, a master elsewhere: the top card.
    if (s.accounted && declarerLongSuit() == s.led && masterElsewhere(s, s.led) != kNoSuit) {
        return 1;
    }
    atLed(s);
    // 122.11 Dummy's two suits, the other solid with its master, three tricks make it: the top
    // card.
    if (s.ntOrAccounted() && (atLed(s), twoSuits(a, c)) &&
        ((s.led == a && (atLed(s), holdsMasterInSuit(c)) && dummySolidIn(s, c)) ||
         (s.led == c && (atLed(s), holdsMasterInSuit(a)) && dummySolidIn(s, a))) &&
        !(atLed(s), findSuitToCashOrEstablish(false)) && makes(s, 3)) {
        return 1;
    }
    atLed(s);
    // 122.12 Declarer's card equal to dummy's second: the top card when dummy's own cards and the
    // played ones leave at most one and the left-hand opponent is not marked, else the lowest.
    if (s.declarerWinning() && isEquivalentUp(s.d(2), s.w())) {
        atLed(s);
        const bool oneOut = seatLengthIn(s.led) + playedSlotCount(s.led) >= 12;
        return oneOut && !(atLed(s), lhoSuitMark()) ? 1 : s.dummyCount(s.led);
    }
    atLed(s);
    const bool notrumpMaster = !s.trumpContract && master(s) && !(atLed(s), ourSideRulesAllSuits());
    // 122.13 Notrump, dummy's seven-card long suit with the jack third and declarer's master in
    // the defence's suit: the lowest card.
    if (notrumpMaster && s.x(3) == kNoCard && !acc(s, kKing) &&
        s.led == g.countedLongestSuit && s.d(3) == kJack && s.d(5) != kNoCard &&
        withDummy(s) == 7 && masterElsewhere(s, s.led) != kNoSuit &&
        (atLed(s), partnerHoldsMasterIn(g.ledCardSuit))) {
        return s.dummyCount(s.led);
    }
    // 122.14 Notrump, dummy's master: the top card, unless a finesse over the right-hand
    // opponent's bid or the long suit is kept; the planned targets are cleared.
    if (notrumpMaster) {
        const bool finesse = s.d(1) >= kQueen && s.x(3) == kNoCard && s.d(1) == s.d(2) + 2 &&
                             !acc(s, s.d(1) - 1) && lastOpponentBidByRho();
        const bool longSuit = s.led == g.countedLongestSuit && s.d(5) != kNoCard &&
                              withDummy(s) >= 9;
        if (!finesse && !longSuit && s.led != g.playMemoI) {
            if (s.led == g.planSuit) resetPlayTargets(5);
            return 1;
        }
    }
    atLed(s);
    // 122.15 A trump led in an eight-card fit with two high trumps, a short suit with two
    // honours to plan: the top trump.
    if (s.level <= 5 && s.trumpContract && s.led == s.trumps && s.x(3) == kNoCard &&
        s.x(1) <= kTen && g.planTrickTarget == 8 && (atLed(s), countHighTrumpsWithPartner()) == 2 &&
        master(s) && (atLed(s), findSuitPartnerShortOrLow()) &&
        (atLed(s), pickShortSuitWithTwoHonours(8))) {
        const Suit z = g.chosenSuit;
        if (s.xIn(z, 1) == kNoCard && (atLed(s), lengthWithDummyOfChosen()) >= 7) {
            noteChosenSuit(z);
            g.planSuit = z;
            g.playRuleFlagB = 0;
            atLed(s);
            return 1;
        }
    }
    atLed(s);
    // 122.16 Declarer's long side suit led with dummy's Q-9: the third card.
    const Suit declarersSuit = s.trumpContract ? declarerLongSuit() : kNoSuit;
    if (s.trumpContract && s.led != s.trumps && s.x(3) == kNoCard && declarersSuit == s.led &&
        s.dIn(declarersSuit, 2) == kQueen && s.dIn(declarersSuit, 3) >= kNine &&
        s.pIn(declarersSuit, 2) != kNoCard && (atLed(s), lengthWithDummyOfChosen()) == 6) {
        return 3;
    }
    atLed(s);
    // 122.17 A long trump fit, trumps led and ruffed by the second hand: the top trump.
    if (s.trumpContract && g.planTrickTarget > 9 && s.second().suit == s.trumps && s.level <= 5 &&
        s.led == s.trumps && s.x(3) == kNoCard) {
        return 1;
    }
    const bool sideSuitLed = s.trumpContract && s.second().suit != s.trumps && s.led != s.trumps;
    const Suit z = masterElsewhere(s, s.led);
    // 122.18 A small slam with trumps out: the top card while declarer, void in dummy's master
    // suit, holds five trumps and a singleton under his master.
    if (sideSuitLed && !s.accounted && g.planTrickTarget > 9 && s.level == 6 && s.x(4) == kNoCard &&
        z != kNoSuit && s.pIn(z, 1) == kNoCard && s.pIn(s.trumps, 5) != kNoCard &&
        fourHighCardsAccounted(s.trumps) && (atLed(s), partnerHasSingletonSideSuit()) &&
        (atLed(s), partnerHoldsMasterOf(g.chosenSuit)) && !oppSet(s, 1)) {
        return 1;
    }
    atLed(s);
    const Suit f = g.countedLongestSuit;
    // 122.19 A grand slam with trumps placed and dummy's long suit ready: the top card.
    if (sideSuitLed && s.level == 7 && s.accounted && g.planTrickTarget > 8 && s.x(3) == kNoCard &&
        z != kNoSuit && s.pIn(z, 1) != kNoCard && s.pIn(s.trumps, 5) != kNoCard &&
        inSuitRange(f) && s.xIn(f, 5) == kNoCard && ourSideDealtTopHonours(f, false) &&
        (s.dIn(f, 3) == kQueen || (s.dIn(f, 2) >= kQueen && s.xIn(f, 1) >= kQueen)) &&
        s.pIn(f, 3) == kNoCard) {
        return 1;
    }
    atLed(s);
    // 122.20 Trumps placed, dummy's singleton master elsewhere and its long suit led first:
    // the top card when the trumps and three more make it.
    const bool inTime = (s.tricks <= 2 && s.led == g.ledCardSuit) ||
                        (s.tricks >= 6 && s.led != g.ledCardSuit);
    if (sideSuitLed && inTime && s.accounted && g.planTrickTarget > 8 && z != kNoSuit &&
        s.pIn(z, 1) == kNoCard && s.dIn(z, 2) == kNoCard && s.pIn(s.trumps, 1) != kNoCard &&
        inSuitRange(f) && f == g.ledCardSuit && s.pIn(f, 1) == kNoCard &&
        (atLed(s), holdsMasterInSuit(f)) && !lacksMasterOutside(s) &&
        makes(s, partnerTrumpCount() + 3)) {
        return 1;
    }
    atLed(s);
    const Suit e = g.ledCardSuit;
    const bool defenceSuitGone = inSuitRange(e) && e != s.trumps && e != s.led &&
                                 s.dIn(e, 1) == kNoCard && !lhoSuitMarkIn(e);
    // 122.21 Late, trumps placed, the opponents' suit gone and the left-hand opponent the only
    // bidder, the right-hand opponent's honours shown: the top card.
    if (s.level <= 5 && s.accounted && s.tricks >= 6 && s.trumpContract &&
        !(atLed(s), opponentShowedOutOfCurrentSuit()) && defenceSuitGone &&
        g.planTrickTarget > 7 && g.planSuitCount == kNoSuit && s.led != s.trumps &&
        s.x(5) == kNoCard && s.trumps == f && !acc(s, kKing) && z == kNoSuit && oppSet(s, 1) &&
        g.trumpSafetyFlag && !(atLed(s), findOtherSuitWithThreeHonours()) &&
        g.actingLetter == g.auctionCharC && lastOpponentBidByLho() && rhoIsPassedHand() &&
        honourPointsPlayedBy(rhoSeatLetter()) > 3) {
        return 1;
    }
    atLed(s);
    // 122.22 Early, the opponents' suit planned and shown out, trumps safe: the top card, and
    // declarer's targets cleared.
    if (s.level <= 5 && s.trumpContract && s.tricks <= 4 && defenceSuitGone &&
        g.planTrickTarget > 8 && opponentShowedOutOf(e) && g.planSuitCount == e && sideSuitLed &&
        s.x(4) == kNoCard && z == s.trumps && s.trumps == f &&
        (atLed(s), holdsMasterInSuit(s.trumps)) && oppSet(s, 2) && g.trumpSafetyFlag &&
        (atLed(s), findOtherSuitWithThreeHonours()) &&
        countPartnershipNinesOrBetter(g.chosenSuit) > 4) {
        resetPlayTargets(1);
        atLed(s);
        return 1;
    }
    // 122.23 Otherwise the second card.
    atLed(s);
    return 2;
}

// Rule 122: dummy's master with a second honour over the trick; the block always decides.
bool masterBlock(DummyPlay& s) {
    if (!s.canBeat() || !(!s.declarerWinning() || s.w() <= kTen) || !master(s)) return false;
    const bool trumpsSafe = s.ntOrAccounted() ||
                            (s.x(8) == kNoCard && !(atLed(s), opponentShowedOutOfCurrentSuit()));
    if (!trumpsSafe || s.d(2) < kJack || s.p(1) == kNoCard || s.w() >= s.d(2) ||
        honoursAllWin(s) || topsHeld(s) || (atLed(s), allCardsOfSuitAccounted())) {
        return false;
    }
    const int k = masterBlockIndex(s);
    if (k < 0) return true;  // 122.3 took its card at the cursor
    atLed(s);
    return playCard(s, k);
}

}  // namespace

bool laterFollowingRules(DummyPlay& s) {
    atLed(s);
    return earlyNotrumpRules(s) || trumpLeadWithMaster(s) || tenOutRules(s) ||
           aceGoneRules(s) || oneCardOutRules(s) || declarerVoidRules(s) ||
           trumpSecondCardRules(s) || lowCardFinesseRules(s) || plannedWinRules(s) ||
           masterPlanRules(s) || masterBlock(s);
}

}  // namespace dummy_play
