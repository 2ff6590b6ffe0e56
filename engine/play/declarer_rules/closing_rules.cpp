#include "engine/play/declarer_rules/closing_rules.h"

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_card/named_suit_card.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/declarer_rules/declarer_predicates.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_defence/declarer_rule_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/notrump/partner_suit_pattern.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/suit_decider/decider_holding_tests.h"
#include "engine/play/suit_decider/declarer_suit_play.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/establishment_rules.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_reads::chosen;
using declarer_reads::dealt;
using declarer_reads::levelAtMostFive;
using declarer_reads::located;
using declarer_reads::nonePlayed;
using declarer_reads::own;
using declarer_reads::ownLowestTrump;
using declarer_reads::partners;
using declarer_reads::playedAtLeast;
using declarer_reads::sideSuit;

using declarer_card::chooserInCurrent;
using declarer_card::commitTop;
using declarer_card::lowestForSeat;
using declarer_card::lowestOfChosen;
using declarer_card::noteChosenSuit;
using declarer_card::playLowest;
using declarer_card::topOfCurrent;

// The partnership was dealt both the ace and the king of trumps.
bool trumpAceKingDealt(Suit t) {
    return ourSideDealtTopHonours(t, true);
}
// The partnership's cards of the suit plus those played.
int ourCardsAndPlayed(Suit suit) {
    return sideLengthInSuit(suit) + playedSlotCount(suit);
}

// The state of the review of the establishment rule's card.
struct Review {
    Suit ch = kNoSuit;  // chosenSuit as the establishment rule left it
};

// R1 to R3: before trumps are touched, ruffs for partner and the short suit of the last trick.
// True when the rules go on at the closing rules.
bool ruffForPartnerRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit s0 = st.savedSuit;
    // R1. Partner's king second of trumps and partner's own suit nearly gone: a ruff for
    //     partner through the side-card chooser.
    if (levelAtMostFive() && nonePlayed(t) && partnerLengthIn(t) <= 3 && partners(t, 2) == kKing &&
        workHandLength(t) > 0 && findSuitToGiveRuff() && sideSuit(chosen(), t) &&
        playedAtLeast(chosen(), 8) && chosen() == g.partnerContractStrain &&
        g.trumpFitLength <= 8) {
        g.chosenSuitMemo = t;
        g.playRuleFlagB = 1;
        chooseDeclarerSideCard(decided);
        return true;
    }
    // R2. Give partner a ruff before trumps are drawn; with length in the suit, plan it.
    if (!g.drawTrumpsFlag && nonePlayed(t) && partnerLengthIn(t) <= 3 && findSuitToGiveRuff()) {
        const Suit s = chosen();
        if (!holdsMasterInSuit(s) && s != t && g.trumpFitLength <= 8) {
            decided = 1;
            if (seatLengthIn(s) >= 2 && partnerLengthIn(t) >= 2) {
                g.planSuit = s;
                g.planSeat = g.curSeat;
                g.planFlag = 1;
            }
            return true;
        }
    }
    // R3 and R4 share their reading of the last trick's suit: the seat's low singleton there
    // below game, partner's length without the winners.
    const bool shortSaved = nonePlayed(t) && !playedAtLeast(s0, 5) && seatLengthIn(s0) <= 1 &&
                            own(s0, 1) <= kNine && !isGameContract() && !trumpAceKingDealt(t);
    const auto partnersLengthInSaved = [&] {
        return pickSideSingleton() && chosen() == s0 && ourSideHoldsTopCards(true) &&
               partnerLengthIn(s0) >= 2 && !partnerHonoursAllWinChosen() &&
               sideLengthInSuit(s0) <= 6 && !opponentShowedOutOf(s0);
    };
    // R3. Seven trumps with partner's single trump equal to the seat's: a low trump.
    if (shortSaved && partnerLengthIn(t) <= 1 && g.trumpFitLength <= 7 && partnersLengthInSaved() &&
        isEquivalentUpIn(own(t, 1), partners(t, 1), t)) {
        playLowest(t, decided);
        return true;
    }
    // R4. Partner's trumps worth keeping: the singleton of the last trick's suit.
    if (shortSaved && (partners(t, 2) > kSeven || own(g.curSuit, 2) > kSeven) &&
        g.trumpFitLength <= 8 && partnersLengthInSaved()) {
        lowestOfChosen(decided);
    }
    return false;
}

// R5 to R7: early singletons and honours, the long suit and the suit decider.
void earlyHonourRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit s0 = st.savedSuit;
    const Suit c = g.countedLongestSuit;
    const bool trumpAK = trumpAceKingDealt(t);
    if (st.tricks <= 2) {
        // R5a. Eight trumps with the ace out, partner's low singleton under the seat's ace:
        //      cash the ace, planning the ruff.
        if (!decided && !playedAtLeast(t, 2) && !located(t, kAce) && g.trumpFitLength == 8 &&
            findSuitPartnerCanWin() && chosen() == s0) {
            const Suit y = findAceKingSuitBothHold(s0);
            if (y != kNoSuit && workHandLength(y) == 2 && partnerLengthIn(y) >= 4 &&
                partnerHasSingletonSideSuit() && own(chosen(), 1) == kAce &&
                partners(chosen(), 1) <= kTen && !honoursAllWinChosen()) {
                const Suit q = chosen();
                commitTop(q, decided);
                g.playRuleFlagB = 0;
                g.playMemoL = t;
                g.planSuit = q;
                g.chosenSuitMemo = q;
                g.planSeat = g.curSeat;
                g.planFlag = 1;
                return;
            }
        }
        // R5b. Partner void in a side suit of the seat's low cards: low in it for the ruff.
        if (!decided && levelAtMostFive() && nonePlayed(t) && partnerLengthIn(t) > 0 &&
            pickSuitPartnerIsVoidIn() && sideSuit(chosen(), t) && own(chosen(), 1) <= kTen &&
            !holdsMasterInSuit(chosen()) && !trumpAK && g.trumpFitLength <= 8 &&
            lowestOfChosen(decided)) {
            return;
        }
        // R5c. Partner's singleton opposite the seat's ace and small cards: the ace, planning
        //      the ruff; low when partner's singleton is the king.
        if (!decided && levelAtMostFive() && !playedAtLeast(t, 2) && partnerLengthIn(t) > 0 &&
            partnerHasSingletonSideSuit()) {
            const Suit s = chosen();
            if (sideSuit(s, t) && nonePlayed(s) && own(s, 1) == kAce && own(s, 2) <= kTen &&
                own(s, 3) != kNoCard && !trumpAK && g.trumpFitLength <= 8) {
                if (partners(s, 1) == kKing) {
                    playLowest(s, decided);
                } else {
                    commitTop(s, decided);
                    g.playRuleFlagB = 0;
                    g.playMemoL = t;
                    g.planSuit = s;
                    noteChosenSuit(s);
                    g.planSeat = g.curSeat;
                    g.planFlag = 1;
                }
                if (decided) return;
            }
        }
    }
    const bool oneTrumpAtMost = !playedAtLeast(t, 2) && !trumpAK && g.trumpFitLength <= 8;
    // R6. Declarer with partner's long suit the hand evaluation's choice: the side-card chooser
    //     in it.
    if (!decided && st.tricks > 3 && oneTrumpAtMost && st.declarer && sideSuit(c, t) &&
        partnerLengthIn(c) >= 5 && handPlayEvaluation(true) == c &&
        lacksMasterOutsideSuit(c, false) && lengthWithDummyOf(c) <= 8) {
        g.playRuleFlagB = 0;
        g.chosenSuitMemo = c;
        chooseDeclarerSideCard(decided);
        if (decided) return;
    }
    // R7. Partner's trumps worth keeping: the suit decider, unless its plan is already the
    //     noted suit.
    if (!decided && oneTrumpAtMost && (partners(t, 2) > kSeven || own(g.curSuit, 2) > kSeven) &&
        (g.playMemoL != t || g.playRuleFlagB || !inSuitRange(g.chosenSuitMemo) ||
         g.chosenSuitMemo != g.planSuit)) {
        g.playRuleFlagB = 1;
        chooseDeclarerSuitPlay(decided);
    }
}

// R8a to R8e. True when one decided.
bool trumpHonourRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit c = g.countedLongestSuit;
    const bool out = !st.trumpsLocated;
    const int theirPoints = honourPointsPlayedByOpponents();
    const int lhoPoints = honourPointsPlayedByLho();
    // a. Late, the points out placed with the left-hand opponent after a passed partner of
    //    theirs and no suit bid: the top card of the current suit, else its card by holding.
    if (st.tricks > 5 && st.moreTrumps && g.trumpFitLength <= 8 && !trumpControlTest() &&
        theirPoints + partnershipHcp() > 36 && theirPoints - lhoPoints > 10 &&
        rhoIsPassedHand() && theirLastBidStrain() == kUnset && planSuitFromFlags(0)) {
        const Suit cur = g.curSuit;
        const bool top = own(cur, 1) > kNine && topOfCurrent(decided);
        if (!top) chooserInCurrent(decided);
        g.playMemoI = cur;
        if (decided) return true;
    }
    // b. A game in eight trumps with the top trumps gone and the jack to finesse: low or top by
    //    where the queen must be.
    if (g.trumpFitLength == 8 && isGameContract() && playedAtLeast(t, 4) &&
        !playedAtLeast(t, 6) && highestPlayed(t) > kQueen && seatLengthIn(t) > 0 &&
        partners(t, 1) > kQueen && (partners(t, 2) == kJack || own(t, 1) == kJack)) {
        if (!opponentShowedOutOf(t) && !located(t, kQueen) && !lastOpponentBidByLho()) {
            g.chosenSuit = t;
            if (partners(t, 2) == kJack && playLowest(t, decided)) return true;
        }
        const bool queenWithRho = !located(t, kQueen) && located(t, kJack) &&
                                  theirPoints - lhoPoints >= 10 && lhoPoints <= 1 &&
                                  g.dealerSeat == rhoOf(g.curSeat) && lastOpponentBidByRho();
        if (queenWithRho && playLowest(t, decided)) return true;
        commitTop(t, decided);
        return true;
    }
    // c. Dummy with the long suit's second round gone and partner's second suit unsafe: the
    //    top trump, the long suit planned; dummy with no trump left has no top trump to play,
    //    and the rule does not apply.
    std::int32_t x = kNoSuit;
    if (levelAtMostFive() && !st.declarer && c > kNoSuit && seatLengthIn(c) >= 2 &&
        own(c, 1) > kNine && playedRank(c, 3) > kTen && trumpsAllOut(1) &&
        partnerLongSuitsPattern(x) && x != c && partnerLengthIn(x) >= 2) {
        g.chosenSuit = x;
        if (!partnerHonoursAllWinChosen() && seatLengthIn(x) > 0 && !holdsMasterInSuit(x) &&
            findSuitWithMasterForPlay(t) == kNoSuit && seatLengthIn(t) > 0) {
            g.planSuit = c;
            g.chosenSuitMemo = c;
            g.planSeat = g.curSeat;
            g.planFlag = 1;
            g.suitChoiceFlags[1] = 1;
            commitTop(t, decided);
            return true;
        }
    }
    // d. Safe trumps untouched with the seat's single high trump: cash it first.
    if (out && levelAtMostFive() && nonePlayed(t) && seatLengthIn(t) <= 1 && g.trumpSafetyFlag &&
        dealt(t, 1) > kJack && g.trumpFitLength > 7) {
        commitTop(t, decided);
        g.playRuleFlagB = 1;
        g.playRuleFlagC = 1;
        return true;
    }
    // e. Late, the noted side suit the only one left with partner void and able to ruff: the
    //    seat's master in it.
    const Suit side = g.planSideSuit;
    if (out && levelAtMostFive() && st.tricks > 5 && !playedAtLeast(t, 8) && g.playMemoL == t &&
        onlySideSuitWithTrumps() && chosen() == side && inSuitRange(side) &&
        partnerLengthIn(side) == 0 && partnerLengthIn(t) > 0 && holdsMasterInSuit(side)) {
        commitTop(side, decided);
        return true;
    }
    return false;
}

// S1 to S7: the first review of the establishment rule's card.
void firstReview(const MainState& st, Flag& decided, const Review& r) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit s0 = st.savedSuit;
    const bool allLocated = st.trumpsLocated;
    // S1. The seat's plan in the last trick's suit with the queen dealt second and held on top:
    //     its top card.
    if (decided && allLocated && r.ch == s0 && g.planSuit == s0 && g.planSeat == g.curSeat &&
        !g.planFlag && dealt(s0, 2) == kQueen && own(s0, 1) == kQueen) {
        commitTop(r.ch, decided);
        return;
    }
    // S2. The side's remembered suit is another: the choice is withdrawn.
    const Suit remembered = rememberedSuitForSide();
    if (allLocated && decided && inSuitRange(remembered) && remembered != chosen()) {
        decided = 0;
        g.curSuit = s0;
        return;
    }
    bool ran = false;
    // S3. The seat out of trumps and masters after the left-hand opponent's bid: the cashing
    //     play.
    if (allLocated && decided && seatLengthIn(t) == 0 && !holdsMasterInAnySuit(false) &&
        lastOpponentBidByLho() && planSuitFromFlags(0)) {
        chooseCashingPlay(decided);
        ran = true;
    }
    // S4. Partner's K-J suit with length in both hands: the choice is withdrawn for it.
    if (!ran && allLocated && decided && levelAtMostFive() && partnerLengthIn(t) >= 2 &&
        findPartnerKingJackSuit() && seatLengthIn(chosen()) >= 2 &&
        partnerLengthIn(chosen()) >= 4 && pickSuitBothThreePlus()) {
        if (findPartnerKingJackSuit() && chooseLowestCardOfChosenSuit()) decided = 0;
        g.playMemoI = chosen();
        g.playMemoSuitA = kNoSuit;
        ran = true;
    }
    // S5. Trumps chosen with one side suit left and it all but played out: its top card.
    if (!ran && allLocated && decided && r.ch == t && levelAtMostFive() &&
        onlySideSuitWithTrumps() && !opponentsWouldSetWith(1, false) &&
        ourCardsAndPlayed(chosen()) > 11) {
        commitTop(chosen(), decided);
        ran = true;
    }
    // S6. Partner's five trumps to the queen third: the trump plan instead.
    if (!allLocated && decided && r.ch == chosen() && levelAtMostFive() &&
        partnerLengthIn(t) >= 5 && partners(t, 3) == kQueen && seatLengthIn(t) >= 4) {
        g.chosenSuitMemo = t;
        g.plannedSuitB = t;
        g.playRuleFlagB = 1;
        planTrumpPlay(decided);
        ran = true;
    }
    if (ran) return;
    // S7. Otherwise the establishment rule's suit stands; in a small slam with every trump
    //     located, the seat's singleton in the last trick's suit under partner's K-J is cashed.
    if (!decided || !allLocated) {
        g.chosenSuit = r.ch;
        return;
    }
    if (g.callLevel == '6' && s0 == chosen() && partnerKingJackOverBidSuit() &&
        pickSideSingleton()) {
        commitTop(chosen(), decided);
        g.chosenSuitMemo = kNoSuit;
        g.suitChoiceFlags[1] = 0;
        g.playMemoI = chosen();
        return;
    }
    g.chosenSuit = r.ch;
}

// S8a. Every trump located and partner's trumps below the seat's: the seat's last side suit
//      when it is nearly gone, or the top trump. True when it applied.
bool seatsTrumpsOverPartners(const MainState& st, Flag& decided, const Review& r) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (!st.trumpsLocated || !decided || seatLengthIn(t) == 0 ||
        partners(t, 1) >= ownLowestTrump(t) || opponentsWouldSetWith(1, false)) {
        return false;
    }
    // (i) Partner's second suit without masters elsewhere, the seat's last side suit nearly
    //     played out: low in it.
    std::int32_t y = kNoSuit;
    if (partnerLongSuitsPattern(y) && lacksMasterOutsideSuit(y, false) &&
        onlyOneSideSuitLeft(false) && seatLengthIn(chosen()) >= 2 &&
        ourCardsAndPlayed(chosen()) > 11 && chooseLowestCardOfChosenSuit()) {
        g.chosenSuitMemo = chosen();
        return true;
    }
    // (ii) Partner out of trumps and of the seat's last side suit: the top trump.
    if (g.curSuit != t && onlyOneSideSuitLeft(false) && chosen() == r.ch &&
        partnerLengthIn(t) == 0 && partnerLengthIn(r.ch) == 0 && seatLengthIn(r.ch) <= 3 &&
        own(r.ch, 1) > kJack) {
        g.chosenSuit = t;
        g.chosenCardIndex = 1;
        decided = 1;
        g.plannedSuitB = t;
        return true;
    }
    // (iii) Otherwise the establishment rule's suit.
    g.chosenSuit = r.ch;
    return true;
}

// S8b and S9: replacements of the card while decided; the first that applies ends them.
void replacementRules(const MainState& st, Flag& decided, const Review& r) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit s0 = st.savedSuit;
    const bool fiveAtMost = levelAtMostFive();
    const bool trumpAK = trumpAceKingDealt(t);
    // S8b. The ace of trumps dealt with nine between the hands and the queen out: a low trump.
    if (decided && fiveAtMost && g.trumpFitLength >= 9 && dealt(t, 1) == kAce &&
        dealt(t, 2) >= kTen && nonePlayed(t) && partnerLengthIn(t) <= 2 && partners(t, 1) >= kTen &&
        !trumpAK && !located(t, kQueen)) {
        g.chosenSuit = t;
        if (chooseLowestCardOfChosenSuit()) return;
    }
    if (!decided || !fiveAtMost) {
        g.chosenSuit = r.ch;
        return;
    }
    const bool savedSide = sideSuit(s0, t);
    // a. The king and jack of trumps dealt, partner's four trumps and partner's master of the
    //    last trick's suit over the seat's low singleton: the top trump.
    if (savedSide && !g.trumpSafetyFlag && g.trumpFitLength > 8 && dealt(t, 2) == kKing &&
        dealt(t, 3) == kJack && nonePlayed(t) && partnerLengthIn(t) == 4 && !located(t, kTen) &&
        seatLengthIn(s0) == 1 && own(s0, 1) <= kNine && partnerHoldsMasterOf(s0) &&
        firstSuitNotAgainstMemo(kQueen)) {
        commitTop(t, decided);
        return;
    }
    const bool partnerRuffsSaved = savedSide && s0 == r.ch && partnerLengthIn(t) > 0 &&
                                   partnerLengthIn(s0) == 0 && !playedAtLeast(s0, 5) &&
                                   !opponentShowedOutOf(s0) && !holdsMasterInSuit(s0);
    // b. Partner ruffs the last trick's suit, the seat's jack second there and partner's
    //    singleton in the noted suit: the top card.
    const Suit side = g.planSideSuit;
    if (partnerRuffsSaved && own(s0, 2) == kJack && inSuitRange(side) &&
        partnerLengthIn(side) == 1 && seatLengthIn(side) > 0 && !holdsMasterInSuit(side)) {
        commitTop(chosen(), decided);
        return;
    }
    // c. The same with partner's low trump to ruff: the lowest card.
    if (partnerRuffsSaved && seatLengthIn(s0) > 0 && partners(t, partnerLengthIn(t)) <= kEight &&
        chooseLowestCardOfChosenSuit()) {
        return;
    }
    // d. Every trump located, the right-hand opponent's bid and partner's ace over the seat's
    //    jack: the top card of the current suit, the suit the plan answers and leaves current.
    if (st.trumpsLocated && r.ch != s0 && lastOpponentBidByRho() && planSuitFromFlags(0) &&
        findSuitWithMasterForPlay(g.curSuit) == kNoSuit && partners(g.curSuit, 1) == kAce &&
        own(g.curSuit, 2) == kJack && resumeFromLeader(true)) {
        return;
    }
    // e. Ten trumps, the left-hand opponent out of them and a side suit both hands are out
    //    of: the seat's bare ace-king, planned.
    if (g.trumpFitLength == 10 && !g.trumpSafetyFlag && declarerCanRuffSafely() && r.ch != s0 &&
        partnerLengthIn(t) >= 2 && lhoVoidInTrumps() && anySideSuitBothVoid(false)) {
        const Suit f = findSuitDoubletonAceKing();
        if (f != kNoSuit && partnerLengthIn(f) <= 2 && ourCardsAndPlayed(f) <= 12 &&
            (!opponentShowedOutOf(f) || lhoSuitMarkIn(f))) {
            g.chosenSuitMemo = f;
            g.planSuit = f;
            commitTop(f, decided);
            g.planSeat = g.curSeat;
            g.planFlag = 0;
            g.suitChoiceFlags[1] = 1;
            return;
        }
    }
    // f. Eight trumps with partner's king second of four and both hands low in the last
    //    trick's suit: the fourth trump, keeping the trumps for the ruff.
    if (nonePlayed(t) && g.trumpFitLength == 8 && !g.trumpSafetyFlag && savedSide &&
        partnerLengthIn(t) == 4 && partners(t, 2) == kKing && seatLengthIn(s0) >= 2 &&
        partnerLengthIn(s0) >= 2 && own(s0, 1) <= kTen && partners(s0, 1) <= kTen &&
        !playedAtLeast(s0, 5)) {
        g.chosenSuit = t;
        g.chosenCardIndex = 4;
        decided = 1;
        g.playRuleFlagG() = 1;
        g.playRuleFlagB = 1;
        return;
    }
    // g. The noted ruff in the last trick's suit: the lowest card.
    if (nonePlayed(t) && savedSide && plannedRuffSuitTest(s0) && chooseLowestCardOfChosenSuit()) {
        return;
    }
    // h. Early, an untouched suit partner ruffs with the seat's length in it: its top card.
    const Suit c = chosen();
    if (nonePlayed(t) && !g.trumpSafetyFlag && g.trumpFitLength > 8 && nonePlayed(c) &&
        partnerLengthIn(t) > 0 && partnerLengthIn(c) == 0 && st.tricks <= 4 && c != t &&
        dealt(c, 5) > kSeven) {
        commitTop(c, decided);
        return;
    }
    // i. Every trump located, the seat out of trumps, the ace of the last trick's suit out:
    //    the seat's top card there.
    if (st.trumpsLocated && seatLengthIn(t) == 0 && partnerLengthIn(t) > 0 && savedSide &&
        dealt(s0, 3) > kTen && own(s0, 1) > kTen && !located(s0, kAce) &&
        !opponentsWouldSetWith(1, false) && !findSuitToCashOrEstablish(true)) {
        g.chosenSuit = s0;
        g.chosenCardIndex = 1;
        decided = 1;
        return;
    }
    g.chosenSuit = r.ch;
    return;
}

// S10 to S16: the plan's last word on the card.
void planReview(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit s0 = st.savedSuit;
    const bool allLocated = st.trumpsLocated;
    // S10. A small slam with the seat's own plan: switch to the planned suit.
    if (g.callLevel == '6' && allLocated && decided && seatLengthIn(t) > 0 &&
        partnerLengthIn(t) > 0 && !opponentsWouldSetWith(1, false) && g.planSeat == g.curSeat) {
        const Suit c = chosen();
        // a. The seat out of the last trick's suit: the planned suit's top card.
        if (seatLengthIn(s0) == 0 && g.planSuit != c && g.planSuit != s0 && !g.planFlag &&
            !partnerHoldsMasterOf(c) && g.playMemoL == c && inSuitRange(g.planSuit)) {
            g.chosenSuit = g.planSuit;
            g.chosenCardIndex = 1;
            g.planFlag = 1;
        } else if (seatLengthIn(s0) > 0 && g.planSuit == s0 && g.planSuit != c && g.planFlag &&
                   !partnerHoldsMasterOf(c) && g.playMemoL == c) {
            // b. The planned suit is the last trick's: its lowest card.
            g.chosenSuit = g.planSuit;
            g.chosenCardIndex = seatLengthIn(g.planSuit);
        }
    }
    const bool savedSide = sideSuit(s0, t);
    const Suit c = chosen();
    // S11. Partner's plan in the last trick's suit and the seat's own memo: the top card of
    //      the chosen suit, noted.
    if (levelAtMostFive() && allLocated && decided && savedSide && seatLengthIn(t) == 0 &&
        !opponentsWouldSetWith(1, false) && g.planSeat == st.partner && g.planSuit == s0 &&
        s0 != c && !g.planFlag && partnerHoldsMasterOf(c) && c != g.playMemoL &&
        c == g.planMemoA.suit && g.planMemoA.seat == g.curSeat && !g.planMemoA.flag &&
        ourSideHoldsTopCards(true) && own(c, 1) > kNine && !playedAtLeast(c, 5)) {
        g.chosenCardIndex = 1;
        g.playMemoI = c;
        g.playRuleFlagG() = 0;
    }
    // S12. The planned suit of the last trick, partner void and trumps led: its lowest card,
    //      the plan given up for partner's A-J suit.
    if (levelAtMostFive() && allLocated && decided && savedSide && s0 == chosen() &&
        partnerLengthIn(s0) == 0 && !opponentsWouldSetWith(1, false) && s0 == g.planSuit &&
        !holdsMasterInSuit(s0) && g.ledCardSuit == t && findSuitWithMasterForPlay(s0) == kNoSuit &&
        findSuitPartnerAceJack()) {
        g.chosenCardIndex = seatLengthIn(chosen());
        g.playRuleFlagG() = 0;
        resetPlayTargets(1);
    }
    // S13. Ten trumps in control, partner void in the noted suit: its lowest card.
    const Suit memo = g.chosenSuitMemo;
    if (!allLocated && decided && levelAtMostFive() && !g.trumpSafetyFlag && inSuitRange(memo) &&
        partnerLengthIn(memo) == 0 && seatLengthIn(memo) > 0 && g.trumpFitLength > 9 &&
        g.playFlagA && trumpsAllOut(1) && trumpControlTest() && st.moreTrumps && savedSide &&
        s0 == chosen() && !opponentsWouldSetWith(1, false) && g.suitChoiceFlags[1] &&
        !holdsMasterInSuit(memo)) {
        g.chosenSuit = memo;
        g.chosenCardIndex = seatLengthIn(memo);
    }
    // S14. Below game, declarer's four trumps after trumps were led: the singleton of dummy's
    //      long suit, planned for partner.
    const Suit longest = g.countedLongestSuit;
    if (decided && !isGameContract() && g.trumpFitLength <= 8 && partnerLengthIn(t) <= 2 &&
        workHandLength(t) >= 4 && g.chosenSuitMemo == kNoSuit && !g.trumpSafetyFlag &&
        !allLocated && !trumpControlTest() && st.moreTrumps && s0 == t && chosen() != t &&
        !opponentsWouldSetWith(1, false) && st.declarer && longest > kNoSuit &&
        seatLengthIn(longest) == 1 && own(longest, 1) < partners(longest, 1) &&
        dummyOriginalLengthOf(longest) > 6) {
        g.chosenSuitMemo = longest;
        g.chosenSuit = longest;
        g.planSuit = longest;
        g.chosenCardIndex = 1;
        g.playRuleFlagB = 0;
        g.planFlag = 0;
        g.planSeat = st.partner;
        decided = 1;
    }
    // S15. Safe trumps untouched with the master: the top trump before the side suit.
    std::int32_t a = kNoSuit;
    std::int32_t b = kNoSuit;
    const Suit now = chosen();
    if (decided && levelAtMostFive() && own(now, 2) > kNine && g.trumpFitLength > 8 &&
        partnerLengthIn(t) > 0 && g.chosenSuitMemo == kNoSuit && nonePlayed(t) &&
        !trumpControlTest() && st.moreTrumps && countHighCards(true, true) && s0 != g.curSuit &&
        s0 == now && !opponentsWouldSetWith(1, false) && !g.trumpSafetyFlag &&
        partnerHeldSuitsPattern(a, b) && holdsMasterInSuit(t)) {
        g.chosenSuit = t;
        g.chosenCardIndex = 1;
    }
    // S16. Trumps out under the plan flag: the lowest trump. Early in a seven-card fit with
    //      the top trumps gone: the singleton to partner's long suit, planned for partner.
    if (!decided || allLocated) return;
    if (g.playRuleFlagC && chosen() != t && seatLengthIn(t) > 0) {
        g.chosenSuit = t;
        g.chosenCardIndex = seatLengthIn(t);
        return;
    }
    if (st.tricks <= 3 && chosen() != t && g.trumpFitLength <= 7 && g.trumpSafetyFlag &&
        countHighTrumpsWithPartner() == 4 && highestPlayed(t) >= kQueen && playedAtLeast(t, 4) &&
        st.moreTrumps && isGameContract() && findSuitWithMasterForPlay(kNoSuit) == kNoSuit &&
        seatLengthIn(t) > 0 && findSingletonToPartnersLongSuit() &&
        chooseLowestCardOfChosenSuit()) {
        g.chosenSuitMemo = chosen();
        g.planSuit = chosen();
        g.planFlag = 0;
        g.planSeat = st.partner;
    }
}

// S rules: the review of the card the establishment rule chose.
void reviewEstablishment(const MainState& st, Flag& decided) {
    Review r;
    r.ch = chosen();
    firstReview(st, decided, r);
    if (!seatsTrumpsOverPartners(st, decided, r)) replacementRules(st, decided, r);
    planReview(st, decided);
}

}  // namespace

void ruffAndEstablishRules(const MainState& st, Flag& decided) {
    const Suit t = st.trumps;
    if (decided) return;
    if (ruffForPartnerRules(st, decided) || decided) return;
    earlyHonourRules(st, decided);
    if (decided) return;
    // R8. Partner's A-Q of trumps over the seat's low trump while trumps are out: keep the
    //     finesse, and go to the closing rules.
    if (!st.trumpsLocated && partners(t, 1) == kAce && partners(t, 2) == kQueen &&
        own(t, 1) >= kTwo && own(t, 1) <= kJack && highestPlayed(t) <= kJack &&
        findSuitWithMasterForPlay(t) == kNoSuit) {
        return;
    }
    if (trumpHonourRules(st, decided)) return;
    // R8f. The establishment rule, then its review.
    playEstablishSuitRule(decided);
    reviewEstablishment(st, decided);
}

void closingRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const bool out = !st.trumpsLocated;
    const bool game = isGameContract();
    // Z1. Early with trumps out: low from the seat's high singleton's suit or a suit one longer
    //     than dummy's.
    if (!decided && g.playMemoSuitC > 0 && g.curSuit == t && st.tricks <= 4 && out &&
        findHighSingletonSuit() && findSuitOneLongerThanDummy()) {
        g.curSuit = chosen();
        if (lowestForSeat(decided)) return;
    }
    // Z2. A game in control with one trump out: the ace of an A-K-J suit.
    if (!decided && game && trumpsAllOut(1) && trumpControlTest() && partnerLengthIn(t) > 0 &&
        levelAtMostFive() && g.trumpFitLength > 7 && !g.suitChoiceFlags[1] &&
        cashAceOfAceKingJackSuit()) {
        decided = 1;
        return;
    }
    // Z3. A game with trumps out and three high trumps between the hands: carry on with trumps
    //     by the counts, unless a side suit is noted.
    if (!decided && out && game && seatLengthIn(t) > 0 &&
        (g.playFlagsE[3] ||
         (levelAtMostFive() && g.trumpFitLength >= 8 && threeTrumpHonoursAfterTopPlayed())) &&
        !(g.suitChoiceFlags[1] && sideSuit(g.chosenSuitMemo, t))) {
        continueTrumpPlay(decided);
        if (decided) return;
    }
    // Z4. A small slam with safe trumps and the top ones gone: partner's K-9 suit planned, the
    //     trump by the holding.
    if (!decided && g.curSuit == t && g.callLevel == '6' && g.trumpFitLength >= 9 &&
        g.trumpSafetyFlag && seatLengthIn(t) > 0 && countHighTrumpsWithPartner() <= 4 &&
        ownLowestTrump(t) < partners(t, 1) && playedAtLeast(t, 4) && highestPlayed(t) >= kKing &&
        planPartnersKingNineSuit()) {
        chooserInCurrent(decided);
    }
}
