// Dummy's play when an ace or declarer's card is winning the trick, and dummy's masters in a
// trump contract: unblock, overtake, keep the entry, or cash.
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/honours.h"
#include "engine/play/support/following.h"
#include "engine/core/global.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/resets.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/dummy_play/dummy_holding_tests.h"
#include "engine/play/east_west/dummy_holding_patterns.h"
#include "engine/play/dummy_play/dummy_play_terms.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/void_suit_pickers.h"
#include "engine/core/play_state.h"

namespace dummy_play {

namespace {

// Declarer holds trumps, at least as many as dummy holds of the suit led.
bool declarerTrumpsCoverDummy(const DummyPlay& s) {
    const int trumps = s.declarerCount(s.trumps);
    return s.trumpContract && trumps > 0 && trumps >= s.dummyCount(s.led);
}

// The remembered suit is not the suit led with dummy's top two a gap of one apart.
bool notRememberedGapSuit(const DummyPlay& s) {
    const Suit m = sharedGlobal().playMemoI;
    return m != s.led || s.dIn(m, 1) != s.dIn(m, 2) + 2;
}

Rank lowestTrump(Seat seat, Suit trumps) {
    return heldRank(seat, trumps, holdingLength(seat, trumps));
}

// Keep the entry: dummy's second-lowest card, and the plan to come back to the suit.
bool keepEntry(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    const int k = s.dummyCount(s.led) - 1;
    if (k < 1) return false;
    g.curCardIndex = k;
    s.decided = 1;
    g.planMemoC[1] = s.dummy;
    g.planMemoC[2] = s.led;
    return true;
}

// Rule 35: a small slam's third trick, declarer's ace winning: ruff by the plan.
bool slamRuffByPlan(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    if (s.tricks != 2 || !s.trumpContract || s.accounted || g.playRuleFlagB || g.trumpSafetyFlag ||
        s.xIn(s.trumps, 1) != kNoCard || s.level != 6 || s.w() != kAce || !s.declarerWinning() ||
        s.dummyCount(s.led) != 0 || s.dummyCount(s.trumps) == 0) {
        return false;
    }
    const Suit plan = findSuitWithMasterForPlay(s.led);
    atLed(s);
    if (!inSuitRange(plan) || s.declarerCount(plan) != 0 || !partnerHasSingletonSideSuit() ||
        g.countedLongestSuit != g.chosenSuit || plan != g.chosenSuitMemo || plan != g.planSuit ||
        g.planSeat != s.dummy || g.planFlag) {
        return false;
    }
    atLed(s);
    ruffWhenVoid(s.decided);
    return true;
}

// Rules 36 to 41: an ace winning, and declarer winning: unblock or keep the entry. Returns
// true when the routine ends.
bool aceAndUnblockRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    if (s.w() == kAce) {
        // 36.1 Declarer's ace with dummy void: the final card choice picks the discard or ruff.
        if (s.declarerWinning() && s.dummyCount(s.led) == 0) {
            s.handOver = 1;
            return true;
        }
        // 36.2 Late in the play: dummy's king over declarer's ten with the queen gone.
        const bool late = s.tricks > 9 && (!s.trumpContract || s.accounted);
        if (late && s.d(1) == kKing && s.d(2) != kNoCard && s.p(2) == kTen && s.x(2) == kQueen) {
            followSuitChooser(s);
            return true;
        }
        atLed(s);
        // 36.3 Declarer's ace over dummy's length: keep dummy's entry.
        if (s.declarerWinning() && (!lhoMarked(s) || s.trumpsPlaced()) && s.d(2) != kNoCard &&
            (atLed(s), cardAfterCountIsLast()) && s.p(2) >= kSeven && s.p(2) < s.d(1) &&
            findSuitToCashOrEstablish(false) && !findSuitWithMaster(true, false)) {
            atLed(s);
            const bool trumpTenace = s.led == s.trumps && s.dIn(s.trumps, 2) >= kTwo &&
                                     s.dIn(s.trumps, 2) <= kNine &&
                                     isEquivalentUp(s.w(), s.dIn(s.trumps, 1)) &&
                                     isEquivalentUp(s.d(1), s.p(2));
            if (!trumpTenace && keepEntry(s)) return true;
        }
    }
    atLed(s);
    // 37. Declarer winning in a planned suit: keep the entry over partner's only suit; with
    // the left-hand opponent marked and trumps out the cascade goes on.
    const int n = s.dummyCount(s.led);
    if (s.declarerWinning() && followsPlan(s) && s.d(2) != kNoCard && s.x(2) >= kQueen &&
        s.x(6) != kNoCard && s.p(1) != kNoCard && n > 0 && s.d(n) < s.p(n)) {
        const bool goOn = lhoMarked(s) && (!s.trumpContract || !s.accounted);
        if (!goOn && (atLed(s), partnersOnlySuit()) == s.led &&
            (atLed(s), ourSideHoldsTopCards(false)) && pickSuitSeatShortPartnerVoid() &&
            keepEntry(s)) {
            return true;
        }
    }
    atLed(s);
    // 38. Notrump, the remembered suit: the usual choice, and the note is done.
    if (!s.trumpContract && g.playMemoI == s.led && g.chosenSuitMemo == s.led &&
        g.suitChoiceFlags[1] && g.playRuleFlagA) {
        winOrLow(s);
        g.playMemoI = 0;
        g.playRuleFlagA = 0;
        return true;
    }
    atLed(s);
    // 39. Declarer winning: dummy plays one card above the usual low card to unblock.
    bool skip40 = false;
    bool try39 = s.declarerWinning();
    if (try39 && s.p(1) <= kJack) {
        if (s.w() < kQueen) {
            skip40 = true;
            try39 = false;
        } else if (s.x(3) != kQueen) {
            try39 = false;
        }
    }
    if (try39 && s.dealt(1) <= kJack && ourSideDealtTopHonours(s.led, false) &&
        (!lhoMarked(s) || s.trumpsPlaced()) && followsPlan(s) && s.d(2) != kNoCard &&
        (s.declarerCount(s.led) == 0 ||
         s.p(s.declarerCount(s.led)) < s.d(s.dummyCount(s.led))) &&
        ((atLed(s), cardAfterCountIsLast()) || (atLed(s), nextCardIsSafe())) &&
        (atLed(s), lengthWithDummy()) > 8 && !findSuitWithMaster(true, false)) {
        winOrLow(s);
        if (g.curCardIndex > 1) --g.curCardIndex;
        return true;
    }
    atLed(s);
    // 40. Any ace winning: the usual choice.
    if (!skip40 && s.w() == kAce && (!lhoMarked(s) || s.trumpsPlaced())) {
        winOrLow(s);
        return true;
    }
    atLed(s);
    // 41. Dummy's top card touches declarer's winner over the marked left-hand opponent.
    const int gap = s.w() - s.d(1);
    if (s.canBeat() && s.declarerWinning() && (gap == 1 || gap == -1) && lhoMarked(s) &&
        !followsPlan(s) && (atLed(s), findCardAboveWinner(false))) {
        g.curSeat = s.dummy;
        winOrLow(s);
        return true;
    }
    g.curSeat = s.dummy;
    return false;
}

// Rules 42 to 44: trumps led, declarer winning: overtake or plan the side suit.
bool trumpOvertakeRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    // 42. Trumps led from declarer's ace: plan the side suit where the opponents hold an
    // honour.
    if (!s.accounted && s.trumpContract && s.canBeat() && s.led == s.trumps &&
        s.d(1) != kNoCard && s.p(1) == kAce && g.trumpSafetyFlag && sidePlannedTrumpSuit() &&
        lhoMarked(s) && findSuitOpponentsHoldHonour() &&
        s.declarerCount(g.chosenSuit) >= s.dummyCount(g.chosenSuit) + 5) {
        const Suit plan = g.chosenSuit;
        atLed(s);
        refreshEastWestCardChoice(true);
        g.curSeat = s.dummy;
        g.curSuit = s.led;
        g.curCardIndex = g.ewCardChosenFlag ? g.chosenCardIndex : 1;
        notePlan(plan, s.dummy, 1);
        g.playRuleFlagC = 1;
        g.suitChoiceFlags[1] = 1;
        if (takeCursor(s)) return true;
    }
    atLed(s);
    const bool declarerOverDummy = s.canBeat() && s.declarerWinning() && s.d(1) != kNoCard &&
                                   s.p(1) != kNoCard;
    // 43. Trumps placed: dummy's top card, keeping partner's long suit for later.
    std::int32_t partnerLong = kNoSuit;
    if (s.accounted && declarerOverDummy && lhoMarked(s) && (atLed(s), partnerLacksCardAtCount()) &&
        partnerLongSuitsPattern(partnerLong) && inSuitRange(partnerLong) &&
        s.dummyCount(partnerLong) > 0) {
        g.chosenSuit = partnerLong;
        if (!ourSideHoldsTopCards(true) && !holdsMasterInSuit(partnerLong) &&
            findSuitWithMasterForPlay(s.led) > 0) {
            atLed(s);
            playTopCard(s.decided);
            return true;
        }
    }
    atLed(s);
    // 44. Trumps led: overtake with dummy's top trump to ruff or run a planned suit.
    if (declarerOverDummy && g.playMemoSuitC > 0 && s.accounted &&
        (atLed(s), partnerLacksCardAtCount()) && s.trumpContract && s.led == s.trumps &&
        s.w() < s.d(1)) {
        const bool ruffSuit = pickSuitPartnerIsVoidIn() && s.dummyCount(g.chosenSuit) > 0 &&
                              !holdsMasterInSuit(g.chosenSuit);
        if (ruffSuit || planSuitFromFlags(1)) {
            g.curSuit = s.trumps;
            playTopCard(s.decided);
            return true;
        }
    }
    atLed(s);
    return false;
}

// Rule 45: dummy can beat the winning card; the steps are tried in order.
bool canBeatSteps(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    if (!s.canBeat()) return false;
    atLed(s);
    const int declarerHeld = s.declarerCount(s.led);
    // 45.1 Over the marked left-hand opponent, partner short: the usual choice unless the
    // suit is counted to one card.
    if (s.declarerWinning() && s.d(1) != kNoCard && s.p(1) != kNoCard && lhoMarked(s) &&
        (atLed(s), partnerLacksCardAtCount())) {
        if ((s.trumpContract && !s.accounted && s.trumps != s.led) || followsPlan(s) ||
            !(atLed(s), lhoSuitMark()) || sideCount(s) != 12) {
            winOrLow(s);
            return true;
        }
    }
    atLed(s);
    // 45.2 One card out, dummy's second card wins: the second card.
    if (s.ntOrAccounted() && s.w() < s.d(2) && master(s) && lhoMarked(s) && sideCount(s) == 12 &&
        !partnerCanWinElsewhere(false) && (atLed(s), recordCard(s, 2))) {
        return true;
    }
    atLed(s);
    // 45.3 Trumps placed: the second card, keeping the master for partner's long suit.
    std::int32_t other = kNoSuit;
    if (declarerHeld <= 1 && s.d(2) != kNoCard && master(s) && !honoursAllWin(s) &&
        s.trumpsPlaced() && s.d(1) == s.d(2) + 2 && !opponentsWouldSetWith(1, false) &&
        s.dummyCount(s.led) + (atLed(s), playedCountInSuit(false)) == 12 &&
        partnerLongSuitsPattern(other) && inSuitRange(other) && other != s.led) {
        g.chosenSuit = other;
        if (s.declarerCount(other) == 3 && s.dIn(other, 3) != kNoCard && !honoursAllWinChosen() &&
            !ourSideHoldsTopCards(true) && holdsMasterInSuit(other) &&
            (atLed(s), recordCard(s, 2))) {
            return true;
        }
    }
    atLed(s);
    // 45.4 Declarer winning in a planned suit: the usual choice.
    if (s.declarerWinning() && declarerHeld <= 1 && s.d(2) != kNoCard && master(s) &&
        notRememberedGapSuit(s) && findSuitWithMasterForPlay(s.led) == 0 && followsPlan(s) &&
        s.p(1) != kNoCard && !(atLed(s), ourSideHoldsTopCards(false))) {
        winOrLow(s);
        return true;
    }
    atLed(s);
    // 45.5 Trumps placed, declarer's trumps cover dummy's suit: cash the master.
    if (g.playMemoSuitC == 0 && declarerHeld <= 1 && s.d(2) != kNoCard && master(s) &&
        !honoursAllWin(s) && s.trumpsPlaced() && declarerTrumpsCoverDummy(s) &&
        notRememberedGapSuit(s) && s.p(3) == kNoCard && s.pIn(s.trumps, 2) != kNoCard &&
        findSuitWithMasterForPlay(s.led) == 0) {
        atLed(s);
        if (!followsPlan(s)) {
            if (recordCard(s, 1)) return true;
        } else if (!partnerCanWinElsewhere(false) && s.dIn(s.trumps, 1) != kNoCard &&
                   lowestTrump(s.dummy, s.trumps) >= s.pIn(s.trumps, 1) &&
                   (declarerHeld > 0 || (atLed(s), ourSideHoldsTopCards(false))) &&
                   (atLed(s), recordCard(s, 1))) {
            return true;
        }
    }
    atLed(s);
    // 45.6 Declarer void in the suit and able to ruff: the usual choice unless declarer's
    // trumps all beat dummy's.
    if (s.declarerWinning() && declarerHeld == 0 && s.d(2) != kNoCard && !honoursAllWin(s) &&
        s.trumpsPlaced() && s.declarerCount(s.trumps) > 0) {
        const bool declarerTrumpsHigh = lowestTrump(s.declarer, s.trumps) >= s.dIn(s.trumps, 1) &&
                                        (!pickSideSuitSeatIsVoidIn() ||
                                         s.declarerCount(g.chosenSuit) == 0);
        atLed(s);
        if (!declarerTrumpsHigh && master(s) && followsPlan(s) && !isEquivalentUp(s.w(), s.d(2))) {
            winOrLow(s);
            return true;
        }
    }
    atLed(s);
    // 45.7 One side suit left: the second card under the master.
    if (declarerHeld == 1 && s.x(8) == kNoCard && s.d(2) > s.w() && master(s) &&
        !honoursAllWin(s) && s.trumpsPlaced() && s.d(1) == s.d(2) + 2 && !lhoMarked(s) &&
        !followsPlan(s) && lacksMasterOutsideSuit(s.led, false) && onlyOneSideSuitLeft(false)) {
        atLed(s);
        if (recordCard(s, 2)) return true;
    }
    atLed(s);
    return false;
}

// Rules 46 to 50: trump contracts, dummy's master over a gap; the slam rules. Returns true
// when the routine ends.
bool masterOverGapRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    const int declarerHeld = s.declarerCount(s.led);
    const bool slam = s.level >= 6;
    // 46. A slam: dummy's A-x over a gap of two, with a suit of winning honours elsewhere.
    if (slam && s.canBeat() && g.playMemoSuitC > 1 && declarerHeld <= 1 && s.d(2) != kNoCard &&
        master(s) && !honoursAllWin(s) && s.trumpContract && s.trumps != s.led &&
        declarerTrumpsCoverDummy(s) && s.x(8) == kNoCard && s.d(1) == s.d(2) + 3 &&
        s.x(1) > s.d(1) - 3 && s.d(1) - 3 > s.x(2) && !followsPlan(s)) {
        const bool lhoCanRuff = !s.accounted && lhoMarked(s) && !lhoVoidInTrumps();
        if (!lhoCanRuff && pickSuitWithWinningHonours(true) != 0) {
            atLed(s);
            const int lowest = s.dummyCount(s.led);
            int k = lowest;
            if (isEquivalentUp(s.d(1) - 2, s.w()) && isEquivalentUp(s.w(), s.d(2))) {
                k = lowest;
            } else if (!isEquivalentUp(s.d(1) - 2, s.d(2)) || declarerHeld > 0 ||
                       findSuitWithMasterForPlay(s.led) < 1) {
                k = 2;
            }
            atLed(s);
            if (playCard(s, k)) return true;
        }
    }
    atLed(s);
    // With dummy unable to beat the trick a slam goes on at rule 49.
    if (!(slam && !s.canBeat())) {
        // 47. Cash dummy's master, or plan a ruff with dummy's top trump.
        std::int32_t voidSuit = kNoSuit;
        bool entry = s.canBeat() && s.declarerWinning() && declarerHeld > 0 && s.d(2) != kNoCard &&
                     master(s) && !honoursAllWin(s) && s.trumpsPlaced() &&
                     declarerTrumpsCoverDummy(s) && g.playMemoI == 0 && followsPlan(s);
        if (entry) {
            atLed(s);
            entry = !lacksMasterOutsideSuit(s.led, false) ||
                    (s.pIn(s.trumps, 1) != kNoCard && pickSuitPartnerIsVoidIn() &&
                     s.dIn(g.chosenSuit, 2) != kNoCard);
        }
        if (entry) {
            atLed(s);
            if (s.tricks > 4 && s.x(8) != kNoCard && g.planTrickTarget > 9 && g.trumpSafetyFlag &&
                g.chosenSuitMemo == 0 && s.dIn(s.trumps, 2) != kNoCard &&
                s.pIn(s.trumps, 2) != kNoCard && s.dealtIn(s.trumps, 1) >= kKing &&
                s.dealtIn(s.trumps, 4) == kNoCard && findSuitWithMasterForPlay(s.trumps) == 0 &&
                lowestTrump(s.declarer, s.trumps) < s.dIn(s.trumps, 1) &&
                !lacksMasterOutsideSuit(s.trumps, true) && playedSlotCount(g.chosenSuit) == 0 &&
                pickSuitPartnerIsVoidIn() && s.dIn(g.chosenSuit, 2) == kNoCard) {
                voidSuit = g.chosenSuit;
                g.curSuit = s.trumps;
                g.curCardIndex = 1;
                notePlan(voidSuit, s.dummy, 1);
                noteChosenSuit(voidSuit);
                g.playRuleFlagB = 0;
                if (takeCursor(s)) return true;
            }
            winOrLow(s);
            return true;
        }
        atLed(s);
        // 48. The card between dummy's two top cards is out: the usual choice.
        if (s.canBeat() && s.declarerWinning() && s.x(8) == kNoCard && declarerHeld <= 1 &&
            s.d(2) != kNoCard && master(s) && !honoursAllWin(s) && s.trumpsPlaced() &&
            g.playMemoI == 0 && g.playMemoSuitC > 0 && s.d(1) == s.w() + 2 &&
            !acc(s, s.w() + 1) && s.second().suit == s.led && lastOpponentBidByRho() &&
            !opponentsWouldSetWith(1, false)) {
            winOrLow(s);
            return true;
        }
    }
    if (!slam) return false;
    atLed(s);
    // 49. A slam: dummy's second card under the master with the card between out.
    if (s.canBeat() && g.playMemoSuitC > 0 && declarerHeld <= 1 && s.d(2) != kNoCard && master(s) &&
        s.d(1) == s.d(2) + 2 && !acc(s, s.d(1) - 1) && s.trumpsPlaced() && g.playMemoI == 0) {
        atLed(s);
        const bool planOk = !followsPlan(s) || declarerHeld == 0 ||
                            ((atLed(s), lacksMasterOutsideSuit(s.led, false)) &&
                             (s.dummyCount(s.trumps) == 0 ||
                              lowestTrump(s.dummy, s.trumps) >= s.pIn(s.trumps, 1)));
        const bool ruffOk = declarerHeld > 0 || s.declarerCount(s.trumps) == 0 ||
                            s.declarerCount(s.trumps) < s.dummyCount(s.led);
        bool pairHeld = false;
        if (s.level == 6) {
            std::int32_t a = kNoSuit, b = kNoSuit;
            atLed(s);
            if (longSuitsPattern(a, b) && inSuitRange(a) && inSuitRange(b)) {
                atLed(s);
                const Suit only = partnersOnlySuit();
                pairHeld = inSuitRange(only) && !partnerHoldsMasterOf(only) &&
                           holdsMasterInSuit(a) && holdsMasterInSuit(b);
            }
        }
        atLed(s);
        if (planOk && ruffOk && !pairHeld && recordCard(s, 2)) return true;
    }
    atLed(s);
    // 50. A small slam: the third card to set up the suit of the opponents' bid.
    if (s.level == 6 && s.canBeat() && s.trumpContract && g.planTrickTarget == 10 && s.accounted &&
        pickSideSuitSeatIsVoidIn() && s.declarerCount(g.chosenSuit) == 0) {
        const Suit theirs = g.chosenSuit;
        atLed(s);
        if (declarerHeld == 1 && s.d(2) == kJack && s.d(3) != kNoCard && s.x(6) != kNoCard &&
            master(s) && !honoursAllWin(s) && !followsPlan(s) &&
            (atLed(s), lacksMasterOutsideSuit(s.led, false)) && g.planSuit == s.led &&
            g.planSeat == s.declarer && lastOpponentBidByRho() && theirLastBid(1) > '1' &&
            theirLastBidStrainIndex() == theirs && trumpSuitToCash()) {
            // 50. Dummy itself holds six cards of the trump suit to cash, not six between the
            //     hands.
            const Suit u = g.chosenSuit;
            if (inSuitRange(u) && s.dIn(u, 1) >= kKing && s.pIn(u, 1) >= kKing &&
                !isRankAccountedForIn(u, kQueen) && seatSuitLength(u) == 6) {
                atLed(s);
                if (playCard(s, 3)) return true;
            }
        }
    }
    atLed(s);
    return false;
}

// Rule 53: declarer winning and dummy able to beat: the cheap winner or low card, which the
// card in the suit led may replace. True when the routine ends.
bool declarerWinningChoice(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    if (!s.declarerWinning() || !(s.ntOrAccounted() || s.led == s.trumps)) return false;
    const bool memoB = g.planMemoB.seat == s.dummy && g.planMemoB.suit == s.led && !g.planMemoB.flag;
    if (!lhoMarked(s) && !memoB) return false;
    const int declarerHeld = s.declarerCount(s.led);
    const int dummyHeld = s.dummyCount(s.led);
    atLed(s);
    const bool dummysLongSuitRuns = declarerHeld == 0 && master(s) && s.d(3) != kNoCard &&
                                    (atLed(s), compareCardWithDummy()) &&
                                    g.countedLongestSuit == s.led &&
                                    !(atLed(s), partnerCanWinElsewhere(false));
    const bool declarerRuffsOver = declarerHeld <= 1 && master(s) && s.trumpsPlaced() &&
                                   declarerTrumpsCoverDummy(s);
    if (dummysLongSuitRuns || declarerRuffsOver) return false;
    // 53.1 The usual choice first; the steps below may replace it.
    winOrLow(s);
    const int usual = g.curCardIndex;
    // A later chooser that leaves no card of dummy's in the suit led gives the usual card back.
    auto cardInSuitLedOr = [&]() {
        followSuitChooser(s);
        if (heldRank(s.dummy, g.curSuit, g.curCardIndex) == kNoCard || g.curSuit != s.led) {
            g.curSuit = s.led;
            g.curCardIndex = usual;
        }
    };
    bool done = false;
    // 53.2 Notrump: declarer's last card wins, dummy's second card keeps the lead.
    if (!s.trumpContract && s.x(8) != kNoCard && s.w() < s.d(2) && declarerHeld == 0 &&
        s.d(3) != kNoCard && sideCount(s) > 11) {
        atLed(s);
        done = recordCard(s, 2);
    }
    atLed(s);
    // 53.3 The suit counted, a suit to cash elsewhere: the card in the suit led.
    if (!done && s.ntOrAccounted() && dummyHeld > 0 && declarerHeld < dummyHeld &&
        findSuitWithMasterForPlay(s.led) == 0 && findSuitToCashOrEstablish(false) &&
        (atLed(s), allCardsOfSuitAccounted())) {
        cardInSuitLedOr();
        done = true;
    }
    atLed(s);
    bool toSix = false;
    // 53.4 Trumps led with the top trumps split and the queen out.
    if (!done && s.trumpContract) {
        if (s.led == s.trumps && !s.accounted && s.pIn(s.trumps, 1) >= kKing &&
            s.dIn(s.trumps, 1) >= kKing && s.second().suit != s.trumps && !acc(s, kQueen)) {
            cardInSuitLedOr();
            done = true;
        } else if (!s.accounted && s.trumps != s.led) {
            toSix = true;
        }
    }
    atLed(s);
    // 53.5 One card out and the second hand showed out: the card in the suit led.
    if (!done && !toSix && master(s) && sideCount(s) == 12 && s.second().suit != s.led &&
        !followsPlan(s)) {
        cardInSuitLedOr();
        done = true;
    }
    std::int32_t first = kNoSuit, second = kNoSuit;
    atLed(s);
    const bool pair = !done && longSuitsPattern(first, second);
    atLed(s);
    // 53.6 Dummy's master in the first long suit, the second long suit solid in dummy.
    if (!done && pair && s.ntOrAccounted() && dummyHeld > 0 &&
        (master(s) || ((atLed(s), ourSideHoldsTopCards(false)) && isEquivalentUp(s.p(1), s.d(1)))) &&
        !honoursAllWin(s) && s.led == first && inSuitRange(second) && holdsMasterInSuit(second) &&
        s.dummyCount(second) >= 3 && isEquivalentDown(s.dIn(second, 1), s.dIn(second, 3), second)) {
        cardInSuitLedOr();
        done = true;
    }
    atLed(s);
    // 53.7 The second long suit led with the first solid in dummy, or dummy's honours all win.
    if (!done && pair && s.led == second && inSuitRange(first) && holdsMasterInSuit(first) &&
        s.dummyCount(first) >= 3 && isEquivalentDown(s.dIn(first, 1), s.dIn(first, 3), first)) {
        cardInSuitLedOr();
        done = true;
    }
    atLed(s);
    if (!done && s.ntOrAccounted() && dummyHeld > 0 && master(s) && honoursAllWin(s) &&
        findSuitWithMasterForPlay(s.led) == 0) {
        cardInSuitLedOr();
        done = true;
    }
    atLed(s);
    // 53.8 Otherwise: declarer can ruff the suit, the card in the suit led; else the usual.
    if (!done) {
        if (s.accounted && s.led != s.trumps && declarerHeld == 0 &&
            s.declarerCount(s.trumps) > 0 && !lhoMarked(s) && master(s) && !honoursAllWin(s) &&
            !followsPlan(s)) {
            cardInSuitLedOr();
        } else {
            winOrLow(s);
        }
    }
    // 53.9 The plan memo for this suit is done.
    if (g.planMemoB.suit == s.led) clearPlanMemoB();
    atLed(s);
    return true;
}

// Rules 51 to 56: the card in the suit led or the cheap winner when dummy can beat the trick.
bool cardInSuitRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    atLed(s);
    const int declarerHeld = s.declarerCount(s.led);
    // With the trumps placed and dummy unable to beat the trick, the cascade goes on at 56.
    const bool toFiftySix = s.trumpsPlaced() && !s.canBeat();
    if (!toFiftySix) {
        // 51. Level five, dummy out of trumps: the second card under the master.
        if (s.trumpsPlaced() && declarerHeld == 1 && s.d(2) != kNoCard && master(s) &&
            g.playMemoI == 0 && s.d(1) == s.d(2) + 2 && !acc(s, s.d(1) - 1) &&
            declarerTrumpsCoverDummy(s) && !followsPlan(s) &&
            (atLed(s), lacksMasterOutsideSuit(s.led, false)) && s.dummyCount(s.trumps) == 0 &&
            s.level == 5 && g.planMemoB.suit == 0 && s.x(7) == kNoCard &&
            findFitSuitToContinue() && g.chosenSuit == s.led && opponentsWouldSetWith(2, false) &&
            findSideSuitWithMaster(s.led) == 0 && !lhoSuitMarkIn(s.led)) {
            atLed(s);
            if (playCard(s, 2)) return true;
        }
        atLed(s);
        // 52. Declarer's trumps cover dummy's suit with no plan: the card in the suit led (the
        // remembered suit with a gap, and the slam plan of another suit, go on at rule 53).
        if (s.canBeat() && declarerHeld <= 1 && s.d(2) != kNoCard && master(s) &&
            !honoursAllWin(s) && s.trumpsPlaced() && declarerTrumpsCoverDummy(s) &&
            !(g.playMemoI == s.led && s.d(1) == s.d(2) + 2)) {
            if (!followsPlan(s)) {
                const bool slamPlanB = s.level >= 6 && g.planMemoB.seat == s.declarer &&
                                       g.planMemoB.suit == s.led && !g.planMemoB.flag &&
                                       s.declarerWinning() && s.ledRank() >= kJack &&
                                       s.x(7) == kNoCard && findFitSuitToContinue() &&
                                       g.chosenSuit != s.led;
                if (!slamPlanB) {
                    followSuitChooser(s);
                    return true;
                }
            }
        }
        atLed(s);
        // 53. Declarer winning: win cheaply, or the card in the suit led.
        if (s.canBeat() && declarerWinningChoice(s)) return true;
        atLed(s);
        // 54. Notrump: hold dummy's master over the long suit.
        if (s.canBeat() && !s.trumpContract && s.dealt(6) != kNoCard && s.dealt(2) == kJack &&
            s.x(1) >= kKing && s.x(6) == kNoCard && s.x(5) != kNoCard && !s.declarerWinning() &&
            s.w() >= kNine && !acc(s, kQueen) && !acc(s, kTen) && lhoMarked(s) && master(s) &&
            !followsPlan(s) && findSuitWithMasterForPlay(s.led) == 0) {
            winOrLow(s);
            return true;
        }
        atLed(s);
        // 55. The cheapest card that beats the trick over the marked left-hand opponent.
        if (s.canBeat() && lhoMarked(s) && !followsPlan(s) &&
            (atLed(s), findCardAboveWinner(false))) {
            g.curSeat = s.dummy;
            g.curSuit = s.led;
            if (recordCard(s, g.chosenCardIndex)) return true;
        }
        g.curSeat = s.dummy;
    }
    atLed(s);
    // 56. Advanced: finesse with A-Q-10 or A-Q-9.
    if (s.advanced() && !opponentsWouldSetWith(1, false) && !s.declarerWinning() &&
        s.w() < s.d(3) && !anySuitFlagKSet() && g.playMemoSuitC > 0 && s.canBeat() &&
        aceQueenFinesseLed() && (atLed(s), recordCard(s, 3))) {
        return true;
    }
    atLed(s);
    return false;
}

}  // namespace

bool declarerWinningRules(DummyPlay& s) {
    // 35. A small slam's ruff by plan.
    if (slamRuffByPlan(s)) return true;
    // 36 to 41. An ace winning, declarer winning: hand over, unblock or keep the entry.
    if (aceAndUnblockRules(s)) return true;
    // 42 to 44. Trumps led under declarer: overtake or plan.
    if (trumpOvertakeRules(s)) return true;
    // 45. Dummy can beat the trick.
    if (canBeatSteps(s)) return true;
    // 46 to 50. Dummy's master over a gap; the slam rules.
    if (masterOverGapRules(s)) return true;
    // 51 to 56. The card in the suit led or the cheap winner.
    return cardInSuitRules(s);
}

}  // namespace dummy_play
