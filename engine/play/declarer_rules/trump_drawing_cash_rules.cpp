#include "engine/play/declarer_rules/trump_drawing_cash_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/driver_suit_tests.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/declarer_rules/declarer_plan_finders.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/east_west/trump_lead_choice.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_tests.h"
#include "engine/play/north_play/suit_to_cash.h"
#include "engine/play/suit_decider/declarer_suit_play.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/long_trump_fit.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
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

// planMemoB notes the seat's own plan in trumps, with its flag as given.
bool ownTrumpPlan(Suit t, Flag flag) {
    const AGlobal& g = sharedGlobal();
    return g.planMemoB.seat == g.curSeat && g.planMemoB.suit == t && g.planMemoB.flag == flag;
}
// Exactly k cards of the suit have been played.
bool playedExactly(Suit suit, int k) {
    return playedAtLeast(suit, k) && !playedAtLeast(suit, k + 1);
}

// L1 to K5: side-suit and cashing rules before the trump-control block.
void sideSuitAndCashRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const bool out = !st.trumpsLocated;
    const bool game = isGameContract();
    // L1. The seat out of trumps with one trump out and the contract at risk: low in a suit to
    //     cash or establish when partner has an entry elsewhere.
    if (out && seatLengthIn(t) == 0 && !trumpControlTest() && opponentsWouldSetWith(1, false) &&
        trumpsAllOut(1) && findSuitToCashOrEstablish(false) && partnerCanWinElsewhere(true) &&
        lowestOfChosen(decided)) {
        return;
    }
    // L2. The seat's trumps below partner's top with the side's winners elsewhere: a ruff for
    //     partner through the side-card chooser with trumps noted.
    if (st.trumpsLocated || game || !sidePlannedTrumpSuit() ||
        (!chooseTrumpLead() && !g.trumpSafetyFlag)) {
        const int count = st.declarer ? trumpHeldCount() : dummyTrumpCount();
        if (count > 0 && own(t, count) < partners(t, 1) && giveRuffWithTopsElsewhere()) {
            g.playRuleFlagB = 1;
            g.chosenSuitMemo = t;
            chooseDeclarerSideCard(decided);
            if (decided) return;
        }
    }
    // K1. The middle of the play, trumps in control and a side suit noted: an untouched A-K-Q
    //     suit through the side-card chooser.
    if (out && st.tricks >= 5 && st.tricks <= 9 && sideSuit(g.chosenSuitMemo, t) &&
        g.playMemoSuitB > 0 && !sidePlannedTrumpSuit() && trumpControlTest() &&
        !chooseTrumpLead() && findUnplayedAceKingQueenSuit()) {
        chooseDeclarerSideCard(decided);
        if (decided) return;
    }
    // K2. The seat's plan in trumps with an opponent out of them: the cashing play.
    if (out && g.curSuit == t && ownTrumpPlan(t, 1) && !lhoVoidInTrumps() &&
        opponentShowedOutOf(t) && sidePlannedTrumpSuit()) {
        chooseCashingPlay(decided);
        if (decided) return;
    }
    // K3. Every trump located, the seat out of trumps with a master partner cannot follow:
    //     the top card of the last trick's suit.
    std::int32_t y = kNoSuit;
    if (st.trumpsLocated && g.curSuit != t && partnerLengthIn(g.curSuit) == 0 &&
        seatLengthIn(t) == 0 && holdsMasterCard() && partnerLongSuitsPattern(y) &&
        resumeFromLeader(false)) {
        decided = 1;
        return;
    }
    // K4. Partner's jack fourth of trumps in a seven-card fit: trumps to the suit decider.
    if (out && partners(t, 4) == kJack && seatLengthIn(t) > 0 && sidePlannedTrumpSuit() &&
        g.trumpFitLength <= 7) {
        g.playRuleFlagB = 1;
        g.suitChoiceFlags[1] = 1;
        g.playRuleFlagC = 1;
        g.chosenSuitMemo = t;
        chooseDeclarerSuitPlay(decided);
        if (decided) return;
    }
    // K5. The seat's long side suit, its last side suit, with partner void and able to ruff
    //     below the seat's top trump: its top card.
    if (out && (!game || levelAtMostFive()) && onlyOneSideSuitLeft(false)) {
        const Suit x = chosen();
        if (sidePlannedTrumpSuit() && longestSuitLength() > 5 && longestSuit() == x &&
            dealt(x, 4) > kNine && !playedAtLeast(x, 5) && partnerLengthIn(x) == 0 &&
            partnerLengthIn(t) > 0 && partners(t, partnerTrumpCount()) < own(t, 1) &&
            !opponentsHoldHighTrump() && lacksMasterOutsideSuit(t, false)) {
            g.playRuleFlagB = 0;
            noteChosenSuit(x);
            g.chosenSuit = x;
            g.chosenCardIndex = 1;
            decided = 1;
        }
    }
}

// Q1 to Q16. True when the block ends here (decided or not); false goes on at Q17.
bool trumpControlRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit c = g.countedLongestSuit;
    const Suit z = g.chosenSuitMemo;
    // Q1. The seat's singleton in the noted suit, partner void there: cash it.
    if (levelAtMostFive() && !g.playRuleFlagB && inSuitRange(z) && partnerLengthIn(z) == 0 &&
        seatLengthIn(z) == 1 && !holdsMasterInSuit(z) && g.suitChoiceFlags[1] &&
        topTrumpBeatsOpponents(true)) {
        g.chosenSuit = z;
        g.chosenCardIndex = 1;
        decided = 1;
        return true;
    }
    // Q2. Partner holds the last card of the noted suit: the trump by the holding.
    g.curSuit = t;
    if (memoSuitLastCardTest() && chooserInCurrent(decided)) return true;
    // Q3. The seat's trump plan with two or more trumps out: low in a suit to cash, trumps
    //     remembered.
    if (partnerLengthIn(t) > 0 && ownTrumpPlan(t, 1) && !trumpsAllOut(1) && !rhoVoidInTrumps() &&
        findSuitToCashOrEstablish(true) && lowestOfChosen(decided)) {
        g.playMemoI = t;
        return true;
    }
    // Q4. Declarer early with the master trump after a top trump fell: the master of a suit
    //     opposite dummy's singleton.
    if (st.tricks <= 4 && st.declarer && g.curSuit == t && sidePlannedTrumpSuit() &&
        holdsMasterCard() && highestPlayed(t) > kQueen && partnerLengthIn(t) >= 2 &&
        !g.trumpSafetyFlag && pickSideSuitSeatIsVoidIn() && ourSideHoldsTopCards(true) &&
        partnerHonoursAllWinChosen() && !findSuitToCashOrEstablish(false) &&
        planMasterSuitOppositeDummySingleton()) {
        commitTop(chosen(), decided);
        return true;
    }
    // Q5. Declarer two-suited in trumps and a side suit, dummy's master in the long suit and a
    //     high trump out: the trump by the holding.
    std::int32_t first = kNoSuit;
    std::int32_t second = kNoSuit;
    if (st.declarer && g.curSuit == t && longSuitsPattern(first, second) &&
        (first == t || second == t) && holdsMasterCard() && highestPlayed(t) > kQueen &&
        !g.trumpSafetyFlag && trumpsAllOut(2) && sideSuit(c, t) && dummyHoldsMasterIn(c) &&
        opponentsHoldHighTrump() && !opponentsWouldSetWith(1, false) && findSuitToCash() &&
        seatLengthIn(t) >= 2 && partnerLengthIn(t) >= 2 &&
        own(t, trumpHeldCount() - 1) < partners(t, 2) && chooserInCurrent(decided)) {
        return true;
    }
    // Q6. Eight cards of the noted suit gone, partner void in it with trumps: the seat's top
    //     card there.
    std::int32_t y = kNoSuit;
    if (sideSuit(z, t) && partnerLengthIn(t) >= 2 && seatLengthIn(z) >= 3 && playedAtLeast(z, 8) &&
        g.curSuit == t && partnerLengthIn(z) == 0 && ourSideHoldsTopCards(false) &&
        holdsMasterCard() && findSuitPartnerShortOrLow() && partnerLongSuitsPattern(y) &&
        findSuitWithMasterForPlay(t) == kNoSuit) {
        commitTop(z, decided);
        return true;
    }
    const Rank topPlayed = highestPlayed(t);
    // Q7. Five-level, safe trumps after the top ones fell: partner's K-9 suit planned, the
    //     trump by the holding.
    if (g.callLevel == '5' && playedAtLeast(t, 4) && topPlayed > kQueen && g.trumpFitLength > 8 &&
        g.trumpSafetyFlag && seatLengthIn(t) > 0 && countHighTrumpsWithPartner() <= 4 &&
        ownLowestTrump(t) < partners(t, 1) && planPartnersKingNineSuit() &&
        chooserInCurrent(decided)) {
        return true;
    }
    // Q8. Declarer's six trumps to the king with nine between the hands: the top of the long
    //     suit dummy masters.
    if (levelAtMostFive() && st.declarer && g.curSuit == t && playedAtLeast(t, 4) &&
        !playedAtLeast(t, 6) && topPlayed > kQueen && dealt(t, 3) <= kEight &&
        partnerLengthIn(t) <= 2 && g.trumpFitLength == 9 && workHandLength(t) >= 6 &&
        dealt(t, 2) == kKing && ownLowestTrump(t) < partners(t, 1) && pickSideSuitSeatIsVoidIn() &&
        partnerLengthIn(chosen()) == 0 && sideSuit(c, t) && dummyHoldsMasterIn(c) &&
        nonePlayed(c) && workHandLength(c) <= 2 && dealt(c, 2) > kNine && partners(c, 2) > kEight &&
        lacksMasterOutsideSuit(c, false) && sideLengthInSuit(c) == 6) {
        g.playRuleFlagB = 0;
        noteChosenSuit(c);
        commitTop(c, decided);
        return true;
    }
    // Q9. The queen third of trumps dealt with four trumps gone: low in trumps while partner's
    //     singleton suit and another short suit wait.
    if (dealt(t, 3) == kQueen && own(t, 1) > kJack && partnerLengthIn(t) > 0 &&
        playedExactly(t, 4) && topPlayed > kJack && !chooseSideSuitForPlay(false)) {
        const Suit f = firstSingletonSuitHeld();
        if (inSuitRange(f) && !holdsMasterInSuit(f) && !playedAtLeast(f, 5) &&
            partnerLengthIn(f) > 0 && partners(f, 1) <= kJack && findSuitPartnerShortOrLow() &&
            chosen() != f && planSuitFromFlags(0) && lowestForSeat(decided)) {
            return true;
        }
    }
    // Q10. Partner's long suit nearly played out with the seat's winner in it: trumps through
    //      the side-card chooser; the block ends.
    y = kNoSuit;
    const bool partnersSuit =
        g.trumpFitLength > 8 && partnerLongSuitsPattern(y) && seatLengthIn(y) == 1;
    if (partnersSuit) g.chosenSuit = y;
    const bool seatWinsIt = partnersSuit && (holdsMasterInSuit(y) || ourSideHoldsTopCards(true)) &&
                            !opponentShowedOutOf(y);
    if (seatWinsIt && partnerLengthIn(y) > 0 && playedAtLeast(y, 8) && trumpsAllOut(2) &&
        (topTrumpBeatsOpponents(false) || topTrumpBeatsOpponents(true))) {
        g.playRuleFlagB = 1;
        g.suitChoiceFlags[1] = 1;
        g.chosenSuitMemo = t;
        chooseDeclarerSideCard(decided);
        return true;
    }
    // Q11. The same suit earlier: the seat's singleton winner.
    if (seatWinsIt && lowestOfChosen(decided)) return true;
    // Q12. Four high trumps with partner and only one side suit beside trumps: the trump by
    //      the holding while partner is short.
    if (levelAtMostFive() && g.trumpFitLength > 8 && onlySideSuitWithTrumps() &&
        countHighTrumpsWithPartner() > 3 && playedAtLeast(t, 4) && ourSideHoldsTopCards(false) &&
        (seatVoidTrumpsCoverPartner() ||
         (partnerHasSingletonSideSuit() && seatLengthIn(chosen()) == 0)) &&
        chooserInCurrent(decided)) {
        return true;
    }
    // Q13. Early, safe trumps and partner's singleton in the noted side suit: low in a suit to
    //      cash, the noted suit planned for partner's ruff.
    const Suit side = g.planSideSuit;
    if (st.tricks <= 4 && levelAtMostFive() && g.trumpFitLength > 8 && own(t, 1) > kJack &&
        g.trumpSafetyFlag && countHighTrumpsWithPartner() > 3 && playedAtLeast(t, 4) &&
        ourSideHoldsTopCards(false) && located(t, kJack) && pickSideSuitSeatIsVoidIn() &&
        chosen() == side && partnerLengthIn(side) == 1 && !ourSideHoldsTopCards(true) &&
        findSuitToCashOrEstablish(false) && lowestOfChosen(decided)) {
        g.planSeat = st.partner;
        g.planSuit = side;
        g.playRuleFlagB = 0;
        noteChosenSuit(side);
        return true;
    }
    // Q14. The master trump and a suit to lead through without cashing: a low trump; the
    //      block ends.
    if (levelAtMostFive() && holdsMasterCard() && g.trumpFitLength > 8 &&
        topTrumpBeatsOpponents(true) && trumpsAllOut(2) && leadThroughWithoutCash()) {
        playLowest(t, decided);
        return true;
    }
    // Q15. Nine trumps or more with the master but partner's trumps not over theirs: low in a
    //      suit to cash under the seat's trump plan. With fewer trumps, on to Q17.
    if (levelAtMostFive() && holdsMasterCard()) {
        if (g.trumpFitLength < 9) return false;
        if (!topTrumpBeatsOpponents(true) && !ourSideHonoursAllWin() && ownTrumpPlan(t, 0) &&
            findSuitToCashOrEstablish(false) && lowestOfChosen(decided)) {
            return true;
        }
    }
    // Q16. The seat's tenace in trumps over the left-hand opponent's bid: low in a suit to
    //      cash, leaving the finesse.
    const Rank top = own(t, 1);
    if (g.trumpFitLength > 8 && g.playMemoSuitC > 1 && !playedAtLeast(t, 5) &&
        topTrumpBeatsOpponents(false) && trumpsAllOut(2) && top == own(t, 2) + 2 &&
        partnerLengthIn(t) > 0 && !located(t, top - 1) && theirSideBidFlag() &&
        lastOpponentBidByLho() && findSuitToCashOrEstablish(false) && lowestOfChosen(decided)) {
        return true;
    }
    return false;
}

// Q17a to Q17f: without the master trump (or with the top trumps over partner's short
// holding). True when one decided.
bool withoutMasterTrumpRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit c = g.countedLongestSuit;
    // a. Partner's void in an untouched suit dealt to us with ace and king: its top card.
    if (pickSuitPartnerIsVoidIn()) {
        const Suit s = chosen();
        if (nonePlayed(s) && ourSideDealtTopHonours(s, true) &&
            findSuitWithMasterForPlay(s) == kNoSuit) {
            commitTop(s, decided);
            noteChosenSuit(s);
            g.playRuleFlagB = 0;
            return true;
        }
    }
    // b. The seat's trump plan, low trumps gone: the seat's high trump under partner's.
    if (ownTrumpPlan(t, 0) && !playedAtLeast(t, 5) && playedRank(t, 2) <= kNine &&
        ourSideHoldsTopCards(false) && own(t, 1) > kNine && own(t, 1) < partners(t, 1) &&
        !lhoVoidInTrumps() && topOfCurrent(decided)) {
        return true;
    }
    // c. The right-hand opponent's queen fell after a weak jump overcall on the left: the top
    //    trump.
    if (ourSideHoldsTopCards(false) && dealt(t, 1) > kQueen && playedAtLeast(t, 4) &&
        playedRank(t, 2) == kQueen && rankPlayedBySeat(kQueen, rhoOf(g.curSeat)) &&
        g.trumpFitLength == 9 && !g.trumpSafetyFlag && !located(t, kJack) &&
        partnerLengthIn(t) >= 3 && partners(t, 2) > kEight && own(t, 2) > kSeven &&
        g.weakJumpOvercallLetter() == seatLetter(lhoOf(g.curSeat)) && topOfCurrent(decided)) {
        g.playMemoI = t;
        return true;
    }
    // d. Nine trumps with the jack located and a high trump gone: the top trump, planned.
    if (levelAtMostFive() && topTrumpBeatsOpponents(false) && g.trumpFitLength == 9 &&
        !g.trumpSafetyFlag && located(t, kJack) && highestPlayed(t) > kJack &&
        partnerLengthIn(t) >= 2 && own(t, 2) > kSeven && !trumpControlTest() &&
        planSuitFromFlags(1)) {
        commitTop(t, decided);
        g.playRuleFlagA = 1;
        return true;
    }
    // e. Partner's queen third of trumps with a void each: the top trump.
    if (g.curSuit == t && g.trumpFitLength > 8 && partners(t, 3) == kQueen && own(t, 1) > kNine &&
        highestPlayed(t) > kNine && pickSideSuitSeatIsVoidIn() && partnerLengthIn(chosen()) > 0 &&
        pickSuitPartnerIsVoidIn() && topOfCurrent(decided)) {
        return true;
    }
    // f. Trick three of a game in nine trumps, declarer's A-K-10 in the long suit opposite
    //    dummy's nine fifth: the long suit's top card, planned for the seat.
    if (g.planMemoB.suit == kNoSuit && g.curSuit == t && !opponentShowedOutOfCurrentSuit() &&
        st.tricks == 2 && st.declarer && g.trumpFitLength > 8 && levelAtMostFive() &&
        isGameContract() && partnerLengthIn(t) <= 2 && highestPlayed(t) > kQueen &&
        own(t, 1) == kTen && g.playMemoSuitC == 0 && dummyTrumpCount() < trumpHeldCount() &&
        partners(t, 2) > kTen && c > kNoSuit && own(c, 1) > kQueen && partners(c, 2) == kNine &&
        partners(c, 5) != kNoCard && seatLengthIn(c) == 3 && own(c, 2) == kTen &&
        !located(c, kQueen) && !located(c, kJack) && !g.trumpSafetyFlag && dealt(t, 2) == kTen &&
        dealt(t, 1) > kQueen && partners(t, 1) > kQueen) {
        g.chosenSuitMemo = c;
        g.planSuit = c;
        commitTop(c, decided);
        g.suitChoiceFlags[1] = 1;
        g.planSeat = g.curSeat;
        g.planFlag = 0;
        return true;
    }
    return false;
}

}  // namespace

TrumpDrawingEnd trumpDrawingCashRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (decided) return TrumpDrawingEnd::ClosingRules;
    sideSuitAndCashRules(st, decided);
    if (decided) return TrumpDrawingEnd::ClosingRules;
    // Q0. Every trump located: the ruff rules. A slam, or a part score that leads trumps,
    //     goes to the closing rules; without trumps to draw, to the ruff rules.
    if (st.trumpsLocated) return TrumpDrawingEnd::RuffRules;
    if (g.callLevel > '5' || !isGameContract()) {
        if (isGameContract()) return TrumpDrawingEnd::ClosingRules;
        if (sidePlannedTrumpSuit() && chooseTrumpLead()) return TrumpDrawingEnd::ClosingRules;
    }
    if (seatLengthIn(t) == 0 || opponentShowedOutOf(t) || !trumpsAllOut(2) || trumpControlTest()) {
        return TrumpDrawingEnd::RuffRules;
    }
    if (trumpControlRules(st, decided)) return TrumpDrawingEnd::ClosingRules;
    // Q17. The master trump: draw with it, unless the seat's top trumps would block partner's
    //      short trumps.
    g.curSuit = t;
    if (holdsMasterCard() &&
        (!ourSideHoldsTopCards(false) || seatLengthIn(t) == 1 || partnerLengthIn(t) >= 2)) {
        commitTop(t, decided);
        return TrumpDrawingEnd::ClosingRules;
    }
    if (withoutMasterTrumpRules(st, decided)) return TrumpDrawingEnd::ClosingRules;
    // Q17g. Otherwise the trump by the holding.
    g.curSuit = t;
    chooserInCurrent(decided);
    return TrumpDrawingEnd::ClosingRules;
}
