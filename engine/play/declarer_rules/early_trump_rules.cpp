#include "engine/play/declarer_rules/early_trump_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/declarer_rules/declarer_predicates.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "engine/play/north_defence/declarer_rule_tests.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_reads::chosen;
using declarer_reads::levelAtMostFive;
using declarer_reads::located;
using declarer_reads::nonePlayed;
using declarer_reads::own;
using declarer_reads::partners;

using declarer_card::chooserInCurrent;
using declarer_card::commitTop;
using declarer_card::lowestOfChosen;
using declarer_card::noteChosenSuit;
using declarer_card::playLowest;
using declarer_card::topOfCurrent;

Suit current() {
    return sharedGlobal().curSuit;
}
// The seat's or partner's second trump is the king, or the side has planned its trumps.
bool trumpsPlannedOrKingSecond(Suit t) {
    return sidePlannedTrumpSuit() || partners(t, 2) == kKing || own(t, 2) == kKing;
}
// The side's long suit (countedLongestSuit) as a side suit, or no suit.
Suit longSideSuit(Suit t) {
    const Suit c = sharedGlobal().countedLongestSuit;
    return inSuitRange(c) && c != t ? c : kNoSuit;
}

// B1, B2: eight trumps with the queen out in the first tricks.
void trumpRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const bool eightTrumps = g.levelAdvanced && seatLengthIn(t) > 0 &&
                             trumpsPlannedOrKingSecond(t) && g.trumpFitLength == 8;
    // B1. Partner short in trumps: low in a suit partner is void in, for the ruff.
    if (!decided && st.tricks <= 2 && eightTrumps && nonePlayed(t) && partnerLengthIn(t) <= 1 &&
        pickSuitPartnerIsVoidIn() && !holdsMasterInSuit(chosen()) && lowestOfChosen(decided)) {
        return;
    }
    // B2. Fewer than three trumps played: draw them while the queen is out.
    if (decided || !eightTrumps || playedRank(t, 3) != kNoCard) return;
    g.curSuit = t;
    if (isRankAccountedFor(kQueen)) {
        g.curSuit = st.savedSuit;
        return;
    }
    g.chosenSuit = t;
    // a. Partner longer in the long suit with our ace over partner's king of trumps: the top
    //    trump, the long suit noted.
    const Suit e = st.longSuit;
    if (e != kNoSuit && partnerLongerWithAceKingTrumps(e) && !rhoWonFirstThreeTricksPassed()) {
        commitTop(t, decided);
        noteChosenSuit(e);
        return;
    }
    // b. Both top trumps high and the seat's jack second: low in a suit to cash or establish.
    if (partners(t, 1) > kQueen && own(t, 1) > kQueen && own(t, 3) != kNoCard &&
        own(t, 2) == kJack && partners(t, 2) > kEight && findSuitToCashOrEstablish(false) &&
        lowestOfChosen(decided)) {
        return;
    }
    const Suit c = longSideSuit(t);
    // c. The seat's king second opposite partner's low trumps and partner's long suit headed
    //    by the ace: a low trump, the trumps planned for the seat.
    if (levelAtMostFive() && partners(t, 1) != kNoCard && partners(t, 1) <= kNine &&
        g.trumpFitLength == 8 && own(t, 2) == kKing && nonePlayed(t) && !located(t, kQueen) &&
        !located(t, kJack) && !located(t, kTen) && c != kNoSuit && dummyOriginalLengthOf(c) > 4 &&
        partners(c, 1) == kAce && seatLengthIn(c) > 0 && partners(c, 4) > kNine &&
        sideLengthInSuit(c) > 7 && playLowest(t, decided)) {
        g.planSuit = t;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
        return;
    }
    // d. Partner's high trump with the jack second of three and the seat's nine second, and
    //    eight cards of partner's long suit dealt with the top three: a low trump.
    if (levelAtMostFive() && partners(t, 1) > kQueen && partnerLengthIn(t) == 3 &&
        partners(t, 2) == kJack && own(t, 2) == kNine && own(t, 1) > kQueen &&
        g.trumpFitLength == 8 && nonePlayed(t) && !located(t, kQueen) && !located(t, kTen) &&
        c != kNoSuit && partners(c, 1) == kAce && seatLengthIn(c) > 0 &&
        sideLengthInSuit(c) == 8 && ourSideDealtTopHonours(c, false) && located(c, kJack) &&
        playLowest(t, decided)) {
        g.playMemoI = t;
        return;
    }
    // e. Partner with one trump at most and our top trumps: the chooser's trump.
    g.curSuit = t;
    if (partnerLengthIn(t) <= 1 && seatLengthIn(t) >= 2 && ourSideHoldsTopCards(false) &&
        chooserInCurrent(decided)) {
        return;
    }
    // f. Otherwise the top trump.
    commitTop(t, decided);
}

// C1 to C5: after the trump ace, a solid side suit, partner's void and the singleton ruffs.
// True when one of them decides.
bool afterTrumpAceRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (decided) return false;
    // C1. The trump ace gone with the queen and jack out: run the solid side suit, low towards
    //     partner's length when partner lacks the card at the count.
    if (g.levelAdvanced && current() == t && highestPlayed(t) == kAce && g.trumpFitLength <= 8 &&
        queenJackOutsideTest()) {
        const Suit s = chosen();
        g.curSuit = s;
        g.chosenSuitMemo = s;
        if (partnerLacksCardAtCount() && partners(s, 1) >= kJack && playLowest(s, decided)) {
            return true;
        }
        commitTop(s, decided);
        return true;
    }
    // C2. Partner out of trumps: cash the master of a side suit to switch to.
    if (partnerLengthIn(t) == 0 && findSideSuitToSwitch()) {
        commitTop(chosen(), decided);
        return true;
    }
    // C3. Partner void with trumps and a long suit still to establish: low in the seat's
    //     singleton for the ruff while our top trumps hold.
    const Suit x = g.establishSuit;
    const bool longSuitWaits = inSuitRange(x) && x != t && nonePlayed(x);
    if (partnerVoidSuitOtherThanCurrent() && findSuitPartnerVoid()) {
        const Suit s = chosen();
        if (partnerLengthIn(t) > 0 && longSuitWaits && g.trumpFitLength <= 7 &&
            lengthWithDummyOf(x) > 8 && trumpsAllOut(1) && ourSideHoldsTopTrumps() &&
            !lacksMasterOutsideSuit(s, true) && playLowest(s, decided)) {
            return true;
        }
    }
    // C4. Partner's one trump: low in the seat's singleton opposite partner's void.
    if (partnerLengthIn(t) == 1 && findSuitPartnerVoid()) {
        const Suit s = chosen();
        const bool nearlyRun = playedRank(s, 9) != kNoCard && lengthWithDummyOfChosen() > 5;
        if (!holdsMasterInSuit(s) && !nearlyRun && !opponentShowedOutOf(s) &&
            playLowest(s, decided)) {
            return true;
        }
    }
    // C5. A suit for partner's singleton trump to ruff: its lowest card.
    return findSuitForSingletonTrumpRuff() && playLowest(chosen(), decided);
}

enum class DEnd { Continue, Closed };

// D1 to D5: the suit of the last trick, partner's void planned, a touching honour and slam
// entries.
DEnd lastTrickSuitRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit cur = current();
    // D1. Dummy short in the current suit opposite partner's A-J of trumps after the left-hand
    //     opponent's one-level bid: cash the top trump.
    if (!decided && st.tricks <= 4 && !sidePlannedTrumpSuit() && st.moreTrumps &&
        levelAtMostFive() && isGameContract() && g.trumpFitLength <= 7 && !st.declarer &&
        dummyHeldCount(true) < partnerTrumpCount() && holdsMasterInWinnerSuit() &&
        partners(t, 1) == kAce && partners(t, 2) > kTen && seatLengthIn(t) >= 2 &&
        own(t, 1) > kTen && !located(t, kKing) && lastOpponentBidByLho() &&
        theirSeatMark() != kUnset && st.theirLevel == '1') {
        commitTop(t, decided);
        return DEnd::Continue;
    }
    // D2. Partner void in the noted side suit with fewer trumps in the short hand: low there
    //     when the last trick's suit is partner's doubleton and trumps are controlled, else
    //     cash the master of the last trick's suit.
    if (!decided && !sidePlannedTrumpSuit() && pickSuitPartnerIsVoidIn()) {
        const Suit s = chosen();
        const bool shortHand = st.declarer ? heldCountOfCurrentSuit() < dummyTrumpCount()
                                           : dummyHeldCount(true) < partnerTrumpCount();
        if (s == g.planSideSuit && s != cur && st.moreTrumps && !partnerVoidInSeatsMasterSuit() &&
            shortHand && holdsMasterInWinnerSuit()) {
            const Suit s0 = st.savedSuit;
            if (partnerLengthIn(s0) == 2 && playedRank(s0, 5) == kNoCard && trumpsAllOut(1) &&
                trumpControlTest() && isEquivalentUp(own(s0, 1), own(s0, 1)) &&
                playLowest(s, decided)) {
                g.playRuleFlagC = 0;
                return DEnd::Continue;
            }
            commitTop(g.lastTrickWinner.suit, decided);
            return DEnd::Continue;
        }
    }
    // D3. Early, partner void in a side suit: low there, partner's queen third in the long
    //     suit planned to cash.
    if (!decided && st.tricks <= 2 && st.longSuit != kNoSuit && !opponentsWouldSetWith(1, false) &&
        partnerVoidSuitOtherThanCurrent()) {
        const Suit s = chosen();
        if (st.moreTrumps && !partnerVoidInSeatsMasterSuit() &&
            planPartnerQueenThirdAfterTrumps() && playLowest(s, decided)) {
            return DEnd::Continue;
        }
    }
    // D4. Both hands high in an untouched suit the left-hand opponent's side bid, the honours
    //     touching across the hands: its top card from the leader on.
    const Rank p2 = partners(cur, 2);
    const bool touching =
        p2 + 2 == own(cur, 1) || p2 + 3 == own(cur, 1) || p2 + 2 == partners(cur, 1);
    if (!decided && !g.trumpSafetyFlag && seatLengthIn(cur) >= 2 && own(cur, 1) > kQueen &&
        partners(cur, 1) > kQueen && nonePlayed(cur) && theirSideBidFlag() &&
        lastOpponentBidByLho() && touching && sideLengthInCurrentSuit() >= 9 &&
        topOfCurrent(decided)) {
        return DEnd::Continue;
    }
    // D5. A slam with no high trump out: low in partner's void suit while partner's trumps
    //     over-ruff and the seat's trumps outlast the opponents'.
    if (!decided && g.callLevel > '5' && g.playRuleFlagC && st.longSuit != kNoSuit &&
        st.moreTrumps && !opponentsHoldHighTrump() && pickSuitPartnerIsVoidIn() &&
        !holdsMasterInSuit(chosen())) {
        const Suit s = chosen();
        const int k = heldCountOfChosenSuit();
        const int theirTrumps = 13 - seatLengthIn(t) - partnerLengthIn(t) - playedSlotCount(t);
        if (partners(t, k) >= kTen && seatLengthIn(t) > 0 && own(t, seatLengthIn(t)) >= kTen &&
            trumpHeldCount() >= theirTrumps && playLowest(s, decided)) {
            g.playRuleFlagB = 0;
            g.playRuleFlagC = 0;
            noteChosenSuit(s);
        }
    }
    return DEnd::Continue;
}

// D6 to D10: dummy's trumps, partner's void, the singleton towards partner's A-Q, the long suit
// of the last trick and the ruff with a nine-card fit.
DEnd ruffAndSingletonRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit cur = current();
    // D6. Dummy early with the trump honours out opposite partner's eight: the chooser's trump.
    if (!decided && st.tricks <= 4 && !st.declarer && seatLengthIn(t) > 0 &&
        partnerLengthIn(t) > 0 && partnerFourthTrumpEight()) {
        g.curSuit = t;
        if (!chooserInCurrent(decided)) return DEnd::Closed;
        return DEnd::Continue;
    }
    // D7. Partner void with a trump in a short suit of ours: low there, unless the seat's own
    //     trump plan waits or the long suit is better established first.
    if (!decided && partnerVoidSuitOtherThanCurrent() && st.moreTrumps && findSuitPartnerVoid()) {
        const Suit s = chosen();
        if (partnerLengthIn(t) > 0 && sideLengthInSuit(s) <= 5 && !opponentShowedOutOf(s)) {
            const bool planWaits =
                g.planMemoB.seat == g.curSeat && g.planMemoB.suit == cur && g.planMemoB.flag == 0 &&
                partners(cur, 1) == partners(cur, 2) + 2 && ourSideHoldsTopTrumps();
            const Suit x = g.establishSuit;
            const bool longSuitFirst = inSuitRange(x) && x != t && x != s &&
                                       g.trumpFitLength <= 7 && countHighTrumpsWithPartner() == 5 &&
                                       nonePlayed(x) && lengthWithDummyOf(x) > 8;
            if (!planWaits && !longSuitFirst && playLowest(s, decided)) return DEnd::Continue;
        }
    }
    // D8. The seat's singleton in a fresh six-card suit headed by partner's A-Q with the king
    //     out: low towards the finesse, the suit noted.
    if (!decided && !g.playRuleFlagC && st.tricks <= 3 && pickSideSingleton()) {
        const Suit s = chosen();
        if (nonePlayed(s) && sideLengthInSuit(s) == 6 && partners(s, 1) == kAce &&
            partners(s, 2) == kQueen && !located(s, kKing) && playLowest(s, decided)) {
            g.playMemoI = s;
            g.playRuleFlagF = 1;
            return DEnd::Continue;
        }
    }
    // D9. The noted suit won at the last trick, partner void and the seat long there with the
    //     ace of the current suit: the chooser's card in it unless its king is out.
    const Suit s0 = st.savedSuit;
    if (!decided && !g.playRuleFlagC && st.tricks <= 3 && s0 != t && inSuitRange(s0) &&
        g.trumpSafetyFlag && s0 == g.playMemoI && partnerLengthIn(s0) == 0 &&
        playedRank(chosen(), 5) == kNoCard && workHandLength(s0) >= 5 && own(cur, 1) == kAce &&
        !(located(s0, kKing) || partners(t, 1) == kNoCard || partners(t, 1) > kNine)) {
        g.curSuit = s0;
        if (!chooserInCurrent(decided)) return DEnd::Closed;
        return DEnd::Continue;
    }
    // D10. Nine trumps untouched and partner's solid long suit: low in partner's void suit.
    if (!decided && partnerVoidSuitOtherThanCurrent() && st.moreTrumps) {
        const Suit s = chosen();
        std::int32_t y = kNoSuit;
        if (partnerLongSuitsPattern(y) && lengthWithDummyOf(y) >= 8 &&
            ourSideDealtTopHonours(y, false) && y != s && nonePlayed(t) && g.trumpFitLength >= 9) {
            playLowest(s, decided);
        }
    }
    return DEnd::Continue;
}

}  // namespace

EarlyRulesEnd earlyTrumpAndExitRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(st.trumps)) return EarlyRulesEnd::EntryRules;
    // B. Eight trumps with the queen out.
    trumpRules(st, decided);
    // C. After the trump ace: the side suits.
    const bool byAfterAceRule = afterTrumpAceRules(st, decided);
    // X. A suit to exit in: its master cashed, in place of any card chosen before (not after a
    //    C rule).
    if (!byAfterAceRule && pickSuitForExit(true)) {
        commitTop(g.chosenSuit, decided);
        return EarlyRulesEnd::EntryRules;
    }
    // D. The suit of the last trick, partner's ruffs and singletons.
    if (lastTrickSuitRules(st, decided) == DEnd::Closed) return EarlyRulesEnd::EntryRules;
    if (ruffAndSingletonRules(st, decided) == DEnd::Closed) return EarlyRulesEnd::EntryRules;
    return EarlyRulesEnd::MoreDRules;
}
