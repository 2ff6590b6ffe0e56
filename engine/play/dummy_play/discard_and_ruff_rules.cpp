// Dummy's play while declarer's card wins the trick: a discard from the noted or a losing
// singleton suit, a ruff, the card of the void chooser, or, when dummy can beat the trick,
// whether to overtake, play low or leave the card to the usual choice in the suit. When the
// plan holds and dummy is void, the last rules discard dummy's singleton or hand the card to
// the final choice.
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/dummy_play/dummy_play_questions.h"
#include "engine/play/dummy_play/dummy_play_terms.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/dummy_holding_patterns.h"
#include "engine/play/east_west/dummy_predicates.h"
#include "engine/play/east_west/fourth_hand_questions.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/leading/suit_stats_choice.h"
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"
#include "engine/play/void_play/east_west_card_tests.h"

namespace dummy_play {

namespace {

bool dummyVoid(const DummyPlay& s) {
    return s.d(1) == kNoCard;
}

// The highest card played wins, and dummy holds exactly one card above it when it is the
// queen, two above the jack, three above the ten.
bool dummyHonourOverWinner(const DummyPlay& s) {
    if (s.ws() != s.led || s.w() != s.x(1)) return false;
    for (int k = 1; k <= 3; ++k) {
        const Rank honour = kQueen + 1 - k;
        if (s.w() == honour) return s.d(k) > honour && s.d(k + 1) < honour;
    }
    return false;
}

// The suit noted for dummy in the memo, a side suit dummy still holds; kNoSuit otherwise.
Suit memoDSuit(const DummyPlay& s) {
    const AGlobal& g = sharedGlobal();
    const Suit y = g.planMemoD[1];
    if (g.planMemoD[2] != s.dummy || !inSuitRange(y) || y == s.trumps || s.dummyCount(y) == 0) {
        return kNoSuit;
    }
    return y;
}

bool lowestOf(DummyPlay& s, Suit suit) {
    if (!inSuitRange(suit)) return false;
    sharedGlobal().curSuit = suit;
    if (takeLowest(s)) return true;
    atLed(s);
    return false;
}

bool takeFirstOf(DummyPlay& s, Suit suit) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit)) return false;
    g.curSuit = suit;
    g.curCardIndex = 1;
    if (takeCursor(s)) return true;
    atLed(s);
    return false;
}

bool recordTopTrump(DummyPlay& s) {
    if (!s.trumpContract) return false;
    sharedGlobal().curSuit = s.trumps;
    if (recordCard(s, 1)) return true;
    atLed(s);
    return false;
}

bool chosenCard(DummyPlay& s) {
    if (!chooseCardWhenVoidOrSignal()) {
        atLed(s);
        return false;
    }
    takeChosenCard(s.decided);
    return true;
}

// The left-hand opponent marked in the winning suit with the trumps out in a trump contract.
bool lhoMarkedTrumpsOut(const DummyPlay& s) {
    return s.trumpContract && lhoMarked(s) && !s.accounted;
}

bool lowBelowRun(const DummyPlay& s) {
    atLed(s);
    return lowestCardBelowJointSequence();
}

bool noWinningHonourSuit(const DummyPlay& s) {
    atLed(s);
    const bool none = pickSuitWithWinningHonours(false) == kNoSuit;
    atLed(s);
    return none;
}

// Rules 148 to 156: trumps led, declarer winning and dummy void: a discard, a ruff, the void
// chooser or no decision.
bool voidUnderDeclarerRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    if (!s.declarerWinning() || !dummyVoid(s)) return false;
    const bool plan = followsPlan(s);
    const bool trumpLedVoid = s.trumpContract && s.led == s.trumps &&
                              s.pIn(s.trumps, 1) != kNoCard && s.dIn(s.trumps, 1) == kNoCard;
    if (s.advanced() && trumpLedVoid && plan) {
        // 148. Trumps led, dummy out of them: discard low from the noted suit.
        if (lowestOf(s, memoDSuit(s))) return true;
        // 149. A losing singleton and a master elsewhere: no decision here.
        if (seatHasSingletonToPlay() && holdsMasterInAnySuit(false)) {
            atLed(s);
            return true;
        }
        atLed(s);
    }
    if (!s.trumpContract) return false;
    // 150. A losing or low singleton where declarer is void: lead to declarer's short suit.
    if ((s.accounted || rhoTrumpMark()) && plan &&
        ((seatHasSingletonToPlay() && singletonInChosenSuit()) ||
         findLowSingletonToLead()) &&
        s.declarerCount(g.chosenSuit) == 0 && s.pIn(s.trumps, 1) != kNoCard) {
        atLed(s);
        if (findSuitPartnerShortOrLow()) {
            g.curSuit = g.chosenSuit;
            if (playCard(s, 1)) return true;
        }
    }
    atLed(s);
    // 151. Trumps placed, declarer's long suit where dummy's honour plays: discard low there
    // while dummy keeps a trump for every round.
    std::int32_t b = kNoSuit;
    if (s.accounted && s.dIn(s.trumps, 1) != kNoCard && plan && partnerLongSuitsPattern(b) &&
        (atLed(s), pickSuitForHonourPlay()) && g.chosenSuit == b) {
        const int rounds = partnerSuitCount(true);
        if (rounds >= 3 && s.dIn(s.trumps, rounds - 2) != kNoCard && lowestOf(s, b)) return true;
    }
    atLed(s);
    const bool noTrumps = s.dIn(s.trumps, 1) == kNoCard;
    const bool planOrTrumpLead = plan || (s.led == s.trumps && s.accounted);
    // 152. Dummy out of trumps, the planned long suit safe: the void chooser.
    if (noTrumps && planOrTrumpLead && longSuitPlanHolds() && chosenCard(s)) return true;
    // 153. Dummy out of trumps, declarer's last side suit: dummy's top card there.
    if (noTrumps && planOrTrumpLead && partnerLastSideSuitCheck() && takeFirstOf(s, g.chosenSuit)) {
        return true;
    }
    atLed(s);
    return false;
}

// Rule 154: a side suit dummy can void itself in when the contract is safe.
bool voidableSuitRule(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    if (!s.declarerWinning() || !dummyVoid(s) || !followsPlan(s)) return false;
    if (!(s.ntOrAccounted() || (s.led == s.trumps && (atLed(s), trumpsAllOut(1))))) return false;
    atLed(s);
    if (!pickVoidableSideSuit()) {
        atLed(s);
        return false;
    }
    const Suit ch = g.chosenSuit;
    atLed(s);
    bool safe = ourSideHoldsTopCards(true);
    if (!safe && inSuitRange(ch) && s.dIn(ch, 1) > kTwo && holdsMasterInSuit(ch)) {
        g.curSuit = ch;
        safe = cardHeldOrPlayedInChosenSuit(false, 2, s.dIn(ch, 1) - 1) &&
               s.pIn(ch, 1) + 2 == s.dIn(ch, 1);
    }
    atLed(s);
    if (safe && makes(s, partnerSuitCount(true) + 1) && takeFirstOf(s, ch)) return true;
    atLed(s);
    return false;
}

// Rule 155: the planned trump lead with declarer's two long suits: discard from the one that
// is not dummy's singleton suit, and note the singleton for declarer.
bool plannedTrumpLeadRule(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    if (!s.advanced() || !s.trumpsPlaced() || s.dIn(s.trumps, 1) != kNoCard ||
        !s.declarerWinning() || s.led != s.trumps || g.plannedSuitB != s.trumps ||
        !g.playRuleFlagC || !g.suitChoiceFlags[1] || g.chosenSuitMemo != s.trumps) {
        return false;
    }
    std::int32_t a = kNoSuit;
    std::int32_t b = kNoSuit;
    atLed(s);
    if (!longSuitsPattern(a, b) || !(atLed(s), partnerLacksWinner()) || !inSuitRange(a) ||
        !inSuitRange(b) || s.pIn(a, 1) == kNoCard || s.pIn(b, 1) == kNoCard) {
        atLed(s);
        return false;
    }
    atLed(s);
    if (!pickSideSingleton()) {
        atLed(s);
        return false;
    }
    const Suit ch = g.chosenSuit;
    if (!inSuitRange(ch) || s.pIn(ch, 2) == kNoCard) {
        atLed(s);
        return false;
    }
    // 155. Dummy's own card of its singleton suit beside the trumps played (the suit led).
    atLed(s);
    const bool suitGone = seatSuitLength(ch) + playedCountInSuit(false) >= 12;
    atLed(s);
    if (!suitGone || opponentShowedOutOf(ch)) return false;
    if (!lowestOf(s, a == ch ? b : a)) return false;
    g.planSuit = ch;
    g.planSeat = s.declarer;
    return true;
}

// Rules 157 to 165: trump contracts with declarer winning: discards, the top trump and the
// ruff.
bool trumpContractRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    if (!s.trumpContract) return false;
    const bool plan = followsPlan(s);
    // 156. Dummy out of trumps and void in the suit led: no decision here.
    if (s.dIn(s.trumps, 1) == kNoCard && s.declarerWinning() && dummyVoid(s) && plan) {
        atLed(s);
        return true;
    }
    atLed(s);
    // 157. A ten-card trump fit after the right-hand opponent's bid, dummy void in a side suit:
    // dummy's lowest card in declarer's short suit. That suit may be the suit led itself, and
    // dummy then plays its lowest card of it; another suit is played only when dummy is void
    // in the suit led, since while dummy holds the suit led a card of another suit would be a
    // revoke.
    if (s.advanced() && s.dIn(s.trumps, 1) != kNoCard && s.level <= 5 &&
        s.led != s.trumps && g.planTrickTarget >= 10 && !sidePlannedTrumpSuit() &&
        s.pIn(s.trumps, 1) > s.dIn(s.trumps, trumpHeldCount()) && s.accounted &&
        masterElsewhere(s, s.led) != kNoSuit && theirSideBidFlag() && lastOpponentBidByRho() &&
        s.trumps == g.countedLongestSuit && s.dealtIn(s.trumps, 5) != kNoCard &&
        (atLed(s), pickSideSuitSeatIsVoidIn()) && g.chosenSuit == g.chosenSuitMemo &&
        ((atLed(s), ourSideHoldsTopCards(true)) || s.pIn(g.chosenSuit, 1) == kNoCard) && plan &&
        (atLed(s), findSuitPartnerShortOrLow()) &&
        (dummyVoid(s) || g.chosenSuit == s.led) && lowestOf(s, g.chosenSuit)) {
        return true;
    }
    atLed(s);
    // 158. Trumps placed: the void chooser.
    if (s.accounted && s.declarerWinning() && dummyVoid(s) && plan && chosenCard(s)) return true;
    // 159. Declarer's only suit is trumps and dummy's top trump is as good: dummy's top trump.
    if (!s.accounted && dummyVoid(s) && (atLed(s), allCardsOfSuitAccounted()) && !rhoTrumpMark() &&
        partnersOnlySuit() == s.trumps && (atLed(s), topTrumpBeatsOpponents(true)) &&
        (holdsMasterInSuit(s.trumps) ||
         isEquivalentDown(s.pIn(s.trumps, 1), s.dIn(s.trumps, 1), s.trumps)) &&
        seatHasSingletonToPlay() && s.dIn(g.chosenSuit, 1) != kNoCard && recordTopTrump(s)) {
        return true;
    }
    atLed(s);
    // 160. Discard dummy's losing singleton.
    if (!s.basic() && s.declarerWinning() && s.dIn(s.trumps, 1) != kNoCard && dummyVoid(s) &&
        plan && seatHasSingletonToPlay() && s.dIn(g.chosenSuit, 1) != kNoCard &&
        (!lhoMarked(s) || s.accounted || (atLed(s), lhoVoidInTrumps())) &&
        takeFirstOf(s, g.chosenSuit)) {
        return true;
    }
    atLed(s);
    return false;
}

// Rules 161 to 165: the ace over declarer's void, low singletons, establishing and ruffing.
bool establishAndRuffRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    const bool plan = followsPlan(s);
    // 161. Dummy's A-J with the queen gone and declarer void: the ace.
    if (!s.basic() && s.declarerWinning() && s.d(1) == kAce && s.p(1) == kNoCard &&
        s.d(2) == kJack && s.x(2) == kQueen && !noWinningHonourSuit(s)) {
        atLed(s);
        if (recordCard(s, 1)) return true;
    }
    atLed(s);
    // 162. Discard a low singleton.
    if (s.advanced() && dummyVoid(s) && !lhoMarked(s) && s.declarerWinning() && plan &&
        !lowBelowRun(s) && (atLed(s), findLowSingletonToLead())) {
        if (takeCursor(s)) return true;
    }
    atLed(s);
    if (!s.advanced() || !s.trumpContract || !dummyVoid(s) || s.dIn(s.trumps, 1) == kNoCard) {
        return false;
    }
    // 163. A slam with trumps out: discard low from a suit to establish, and plan it for dummy.
    if (s.level == 6 && !s.accounted && !lhoMarked(s) && plan &&
        (atLed(s), chosenSuitPartnerThirdCard(false)) && withDummy(s) <= 5 &&
        (atLed(s), findSuitToEstablish())) {
        const Suit ch = g.chosenSuit;
        if (inSuitRange(ch) && s.dIn(ch, 2) != kNoCard && chooseLowestCardOfChosenSuit()) {
            g.curCardIndex = g.chosenCardIndex;
            g.curSuit = ch;
            s.decided = 1;
            noteChosenSuit(ch);
            notePlan(ch, s.dummy, 1);
            g.playRuleFlagB = 0;
            g.curSuit = ch;
            return true;
        }
    }
    atLed(s);
    // 164. Declarer's third card in the chosen suit: ruff.
    if ((s.accounted || !lhoMarked(s)) && (atLed(s), chosenSuitPartnerThirdCard(false)) &&
        (s.ws() != s.trumps || s.dIn(s.trumps, 1) >= s.w())) {
        g.chosenSuitMemo = g.chosenSuit;
        atLed(s);
        ruffWhenVoid(s.decided);
        updateTrickWinner();
        return true;
    }
    atLed(s);
    // 165. Late in the play with the trumps out and the plan holding: the void chooser.
    if (!s.accounted && s.tricks >= 7 && !opponentShowedOutOfCurrentSuit() && s.declarerWinning() &&
        plan && sidePlannedTrumpSuit() && (atLed(s), topTrumpsAndSideSuitCounts()) &&
        (atLed(s), chosenCard(s))) {
        return true;
    }
    atLed(s);
    return false;
}

// Rules 166 to 173: declarer winning and dummy unable to beat it.
bool declarerWinningDiscardRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    if (!s.declarerWinning()) return false;
    const bool plan = followsPlan(s);
    const bool sideSuit = s.led != s.trumps;
    if (s.trumpContract && sideSuit && dummyVoid(s) && plan) {
        // 166. Early: discard low from the noted suit.
        if (s.tricks <= 5 && !s.canBeat() && !lowBelowRun(s) && !lhoMarked(s) &&
            lowestOf(s, memoDSuit(s))) {
            return true;
        }
        atLed(s);
        // 167. Trumps out, dummy holding one: discard low from the noted suit.
        if (!s.accounted && s.dIn(s.trumps, 1) != kNoCard && lowestOf(s, memoDSuit(s))) {
            return true;
        }
        atLed(s);
        // 168. Late, one trump out and dummy's top trumps as good as declarer's: a top trump.
        // Only while dummy is void in the side suit led: holding it, a trump would be a revoke.
        if (s.tricks >= 7 && !s.canBeat() && !lowBelowRun(s) && !s.accounted && !lhoMarked(s) &&
            s.x(6) != kNoCard && (atLed(s), trumpsAllOut(1)) &&
            (atLed(s), topTrumpBeatsOpponents(false)) &&
            isEquivalentDown(s.dIn(s.trumps, 1), s.dIn(s.trumps, 2), s.trumps) &&
            (atLed(s), planSuitFromFlags(1)) && oppSet(s, 1) && recordTopTrump(s)) {
            return true;
        }
        atLed(s);
    }
    // 169. A slam with declarer void too, the memo suit planned for dummy with its master and
    // one trump out: a top trump.
    const Suit y = g.chosenSuitMemo;
    if (s.trumpContract && !s.accounted && s.tricks >= 7 && s.dIn(s.trumps, 1) != kNoCard &&
        s.pIn(s.trumps, 1) != kNoCard && s.level == 6 && !g.trumpSafetyFlag &&
        g.planTrickTarget > 8 && (atLed(s), countHighTrumpsWithPartner()) == 4 &&
        s.trumps == g.playMemoL && dummyVoid(s) && s.p(1) == kNoCard && !s.canBeat() && sideSuit &&
        !lhoMarked(s) && inSuitRange(y) && y != s.trumps && y == g.planSuit &&
        g.planSeat == s.dummy && (atLed(s), holdsMasterInSuit(y)) && (atLed(s), trumpsAllOut(1)) &&
        recordTopTrump(s)) {
        return true;
    }
    atLed(s);
    // 170. A slam with dummy's low trump over the played trumps, a master elsewhere declarer
    // can reach, a suit declarer is void in nearly gone: dummy's top trump, plan that suit.
    if (s.trumpContract && dummyVoid(s) && !s.canBeat() && !lhoMarked(s) && s.level == 6 &&
        (atLed(s), countHighTrumpsWithPartner()) == 4 && s.xIn(s.trumps, 1) >= kTen &&
        s.dIn(s.trumps, 1) != kNoCard && s.dIn(s.trumps, 1) <= kNine) {
        const Suit z = masterElsewhere(s, s.trumps);
        if (inSuitRange(z) && s.pIn(z, 1) != kNoCard && (atLed(s), pickSuitPartnerIsVoidIn()) &&
            heldCountOfChosenSuit() + playedCountInChosenSuit() >= 12) {
            const Suit ch = g.chosenSuit;
            if (recordTopTrump(s)) {
                g.planSuit = ch;
                g.planSeat = s.dummy;
                g.curSuit = s.trumps;
                return true;
            }
        }
    }
    atLed(s);
    // 171. A side suit led, the plan holding: the void chooser.
    if (s.trumpContract && dummyVoid(s) && !s.canBeat() && plan && sideSuit && !lowBelowRun(s) &&
        !lhoMarked(s) && (atLed(s), chosenCard(s))) {
        return true;
    }
    atLed(s);
    // 172. Trumps out without control, one more trick sets the contract: dummy's top trump.
    if (!s.canBeat() && !(atLed(s), trumpControlTest()) && !s.accounted && plan &&
        (atLed(s), allCardsOfSuitAccounted()) && oppSet(s, 1) && !rhoTrumpMark() &&
        s.trumpContract && s.dIn(s.trumps, 1) != kNoCard && (!sideSuit || dummyVoid(s)) &&
        recordTopTrump(s)) {
        return true;
    }
    atLed(s);
    // 173. The plan holding: win cheaply or play low.
    if (!s.canBeat() && plan && !lowBelowRun(s) && !lhoMarkedTrumpsOut(s)) return winOrLow(s);
    atLed(s);
    return false;
}

// Rules 174 to 187: dummy can beat declarer's card in the notrump lead suit or its long suit.
bool overtakeRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    if (!s.declarerWinning() || !s.canBeat() || s.p(1) != kNoCard) return false;
    const bool plan = followsPlan(s);
    const bool second = s.d(2) != kNoCard;
    const bool leadSuit = s.led == g.notrumpLeadSuit;
    const bool longest = s.led == g.countedLongestSuit;
    if (second && leadSuit && dummyHonourOverWinner(s)) {
        // 174. Notrump or trumps placed, the suit the statistics pick: the usual choice.
        if (s.ntOrAccounted() && (atLed(s), pickSuitFromSuitStats()) == s.led) {
            return followSuitChooser(s);
        }
        // 175. Dummy's honour over the winning card: win cheaply.
        return winOrLow(s);
    }
    atLed(s);
    // 176. Early in notrump, the planned suit with the queen or better winning, the jack out:
    // dummy's top card, and the suit is remembered.
    if (s.advanced() && s.tricks <= 4 && !s.trumpContract && s.planned && plan && s.w() >= kQueen &&
        s.x(2) >= kQueen && second && leadSuit && !acc(s, kJack) &&
        (atLed(s), pickSuitByHonourCombination(false))) {
        atLed(s);
        if (recordCard(s, 1)) {
            g.chosenSuitMemo = s.led;
            return true;
        }
    }
    atLed(s);
    const bool showedOut = (atLed(s), opponentShowedOutOfCurrentSuit());
    // 177. Notrump, dummy's long suit with all honours winning and an opponent out: the usual
    // choice.
    if (!s.trumpContract && plan && showedOut && second && leadSuit && longest &&
        dummyOriginalLength() >= 5 && honoursAllWin(s)) {
        return followSuitChooser(s);
    }
    atLed(s);
    // 178. An opponent out and no suit of winning honours elsewhere: win cheaply.
    if (s.advanced() && s.ntOrAccounted() && plan && showedOut && second && leadSuit &&
        noWinningHonourSuit(s)) {
        return winOrLow(s);
    }
    // 179. Trumps led and out, dummy's top card touching the winning card: win cheaply.
    if (s.trumpContract && !g.playRuleFlagE && second && s.led == s.trumps && !s.accounted &&
        (s.w() == s.d(1) + 1 || s.d(1) == s.w() + 1)) {
        return winOrLow(s);
    }
    const Suit z = masterElsewhere(s, s.led);
    const bool masterBack = inSuitRange(z) && masterElsewhere(s, z) == s.led;
    // 180. Notrump early, dummy's six-card long suit with six cards gone, masters both ways:
    // the usual choice.
    if (s.tricks <= 2 && s.level <= 5 && !s.trumpContract && s.planned && longest &&
        s.dealt(6) != kNoCard && s.x(6) != kNoCard && s.x(7) == kNoCard && leadSuit &&
        noWinningHonourSuit(s) && !(atLed(s), lacksMasterOutsideSuit(s.led, false)) &&
        (atLed(s), countWinnersWithPartner(0)) && (atLed(s), pickSuitBothThreePlus()) &&
        g.chosenSuit != s.led && masterBack) {
        return followSuitChooser(s);
    }
    atLed(s);
    const bool notTopHonours = s.trumpContract || s.tricks >= 5 || s.x(3) != kNoCard ||
                               withDummy(s) < 8 || !ourSideDealtTopHonours(s.led, false);
    atLed(s);
    if (s.ntOrAccounted() && plan && second && leadSuit && noWinningHonourSuit(s) &&
        notTopHonours) {
        // 181. The planned suit with masters both ways: win cheaply.
        if (s.planned && masterBack) return winOrLow(s);
        // 182. Otherwise the usual choice.
        return followSuitChooser(s);
    }
    atLed(s);
    // 183. Dummy's long notrump lead suit, the contract not at risk.
    if (second && leadSuit && longest && !oppSet(s, 1) && !lhoMarked(s) && !honoursAllWin(s) &&
        noWinningHonourSuit(s)) {
        const bool trumpsGone = s.led == s.trumps && (atLed(s), rhoVoidInTrumps());
        if ((s.ntOrAccounted() || trumpsGone) && sideCount(s) >= 12 && master(s)) {
            atLed(s);
            playCard(s, 1);
            return true;
        }
        if (plan && s.tricks <= 4 && s.x(3) == kNoCard && withDummy(s) >= 8 &&
            ourSideDealtTopHonours(s.led, false)) {
            winOrLow(s);
            s.decided = 1;
            updateTrickWinner();
            return true;
        }
        atLed(s);
        playCard(s, 2);
        return true;
    }
    atLed(s);
    // 184. Notrump early in the remembered long suit with dummy's master and an entry to
    // declarer: the usual choice.
    if (!s.trumpContract && s.tricks <= 2 && s.led == g.chosenSuitMemo && s.x(2) >= kQueen &&
        plan && s.x(7) == kNoCard && longest && master(s) && inSuitRange(z) &&
        s.pIn(z, 1) != kNoCard && ourSideDealtTopHonours(s.led, false) && withDummy(s) >= 7) {
        return followSuitChooser(s);
    }
    atLed(s);
    // 185. Dummy's long side suit with its master and an entry to declarer: win cheaply.
    if (plan && s.led != s.trumps && second && longest && master(s) && inSuitRange(z) &&
        s.pIn(z, 1) != kNoCard) {
        return winOrLow(s);
    }
    atLed(s);
    // 186. Notrump, dummy's six-card suit headed by the king or ace over the king or better
    // winning, no master elsewhere: win cheaply.
    if (!s.trumpContract && s.w() >= kKing && s.d(1) >= kKing && s.d(6) != kNoCard &&
        s.d(2) <= kJack && leadSuit && z == kNoSuit) {
        return winOrLow(s);
    }
    // 187. A side suit: the usual choice.
    if (s.led != s.trumps && second && leadSuit) return followSuitChooser(s);
    return false;
}

// Rules 188 to 190: dummy can beat declarer's card in its longest dealt suit.
bool longestSuitRules(DummyPlay& s) {
    if (!s.declarerWinning() || !s.canBeat() || s.p(1) != kNoCard) return false;
    const bool plan = followsPlan(s);
    const bool longest = (atLed(s), longestSuit()) == s.led;
    atLed(s);
    // 188. Late with the suit unplanned and few cards gone: win cheaply.
    if (s.advanced() && !oppSet(s, 1) && s.ntOrAccounted() && s.w() >= kTen && s.tricks >= 6 &&
        !plan && !s.planned && s.d(2) >= kJack && s.x(4) == kNoCard && longest) {
        return winOrLow(s);
    }
    atLed(s);
    if (s.d(2) == kNoCard || !longest) return false;
    // 189. The plan holding and an entry to declarer: win cheaply.
    const Suit z = masterElsewhere(s, s.led);
    if (plan && inSuitRange(z) && s.pIn(z, 1) != kNoCard) return winOrLow(s);
    atLed(s);
    // 190. No plan, or no high cards to count on: the usual choice.
    if (!plan || !((atLed(s), countHighCards(true, false)) || secondTrumpWinsWithTwoOut())) {
        return followSuitChooser(s);
    }
    atLed(s);
    return false;
}

// Rules 191 and 192: dummy void under declarer's winner with the plan holding.
bool voidHandOverRules(DummyPlay& s) {
    if (!followsPlan(s) || !dummyVoid(s) || !s.declarerWinning() || lhoMarkedTrumpsOut(s)) {
        atLed(s);
        return false;
    }
    // 191. Discard dummy's singleton.
    if (pickSingletonWithoutMasterSequence() && takeFirstOf(s, sharedGlobal().chosenSuit)) return true;
    // 192. Hand the card to the final choice.
    atLed(s);
    s.handOver = 1;
    return true;
}

}  // namespace

bool discardAndRuffRules(DummyPlay& s) {
    atLed(s);
    return voidUnderDeclarerRules(s) || voidableSuitRule(s) || plannedTrumpLeadRule(s) ||
           trumpContractRules(s) || establishAndRuffRules(s) || declarerWinningDiscardRules(s) ||
           overtakeRules(s) || longestSuitRules(s) || voidHandOverRules(s);
}

}  // namespace dummy_play
