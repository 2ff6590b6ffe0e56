#include "engine/play/declarer_rules/middle_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/suit_finders.h"
#include "engine/play/declarer_rules/declarer_predicates.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/north_defence/declarer_rule_tests.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/north_play/small_declarer_steps.h"
#include "engine/play/notrump/partner_suit_pattern.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_reads::chosen;
using declarer_reads::levelAtMost;
using declarer_reads::located;
using declarer_reads::nonePlayed;
using declarer_reads::own;
using declarer_reads::partners;
using declarer_reads::playedAtLeast;
using declarer_reads::smallSlam;

using declarer_card::chooserInCurrent;
using declarer_card::commitTop;
using declarer_card::lowestForSeat;
using declarer_card::lowestOfChosen;
using declarer_card::playLowest;
using declarer_card::topOfCurrent;

bool holdsTrump(const MainState& st) {
    return seatLengthIn(st.trumps) > 0;
}
// The right-hand opponent is out of trumps, the seat's or partner's top trump beats theirs,
// and no side suit holds a master to run first.
bool ruffingPositionOpen(const MainState& st) {
    return rhoVoidInTrumps() && topTrumpBeatsOpponents(true) &&
           findSuitWithMasterForPlay(st.trumps) == kNoSuit;
}

// M1 to M13; a rule that returns without deciding sends the rules on to E1.
void longSuitAndRuffRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit e = st.longSuit;
    const bool trumpsOut = !st.trumpsLocated;
    // M1. A game in eight trumps or fewer that cannot simply draw them: the long suit by its
    //     holding, else a low card to partner's singleton ace or partner's queen third.
    if (!decided && g.levelAdvanced && trumpsOut && isGameContract() && g.trumpFitLength <= 8 &&
        e != kNoSuit && !trumpsDrawableBySide()) {
        g.curSuit = e;
        if (!ourSideHasMasterSequence() && chooserInCurrent(decided)) return;
        if (findSuitPartnerSingletonAce() && chosen() == e && partnerLengthIn(t) > 0 &&
            !holdsTrump(st) && pickSuitForExit(false) && findSuitToCashOrEstablish(true)) {
            playToPartnersSuit(decided);
        } else if (partnerQueenThirdCashTest() && lowestForSeat(decided)) {
            return;
        } else {
            g.curSuit = st.savedSuit;
        }
    }
    // M2. After the third trick, a side suit longer than the trumps opposite partner's K-J
    //     third: low towards partner, unless partner's solid long suit can simply be run.
    if (!decided && st.tricks > 3 && g.levelAdvanced && sideSuitLongerThanTrumps() &&
        findKingJackThirdOppositeShortSuit() && !opponentsWouldSetWith(1, false)) {
        const Suit x = chosen();
        const bool runPartnersSuit =
            partnerLengthIn(t) == 0 && st.trumpsLocated && lacksMasterOutsideSuit(x, false) &&
            ourSideDealtTopHonours(x, false) && partnerLengthIn(x) >= 5 && partners(x, 2) > kJack &&
            partners(x, 4) > kNine && own(x, 1) > kJack && seatLengthIn(x) <= 2;
        if (!runPartnersSuit && playLowest(x, decided)) {
            g.chosenSuitMemo = x;
            return;
        }
    }
    // M3. In a slam, the side suit nearly as long as the trumps opposite partner's K-J third:
    //     marked as the best suit, and the ruffing rules are passed over.
    if (!decided && g.callLevel > '5' && g.levelAdvanced && sideSuitNearTrumpCount() &&
        findKingJackThirdOppositeShortSuit()) {
        markChosenSuitBest();
        return;
    }
    // M4. A part score, the last trumps out short of partner's count: low in partner's void
    //     for a ruff while the seat is void in another side suit.
    if (!decided && levelAtMost('3') && trumpsOut && holdsTrump(st) &&
        trumpsAllOut(partnerTrumpCount() - 1) && ruffingPositionOpen(st) &&
        !partnerCanWinElsewhere(false) && pickSideSuitSeatIsVoidIn() && pickSuitPartnerIsVoidIn() &&
        lowestOfChosen(decided)) {
        return;
    }
    // M5. Partner left with one side suit the seat cannot lead: low in a suit partner ruffs.
    if (!decided && levelAtMost('5') && trumpsOut && holdsTrump(st) && ruffingPositionOpen(st) &&
        !partnerCanWinElsewhere(false) && onlyOneSideSuitLeft(true) &&
        seatLengthIn(chosen()) == 0 && !ourSideHoldsTopCards(true) &&
        (pickSuitPartnerIsVoidIn() || countOrPickVoidSideSuits(true, true)) &&
        lowestOfChosen(decided)) {
        return;
    }
    // M6. The seat left with one side suit, partner void in it: its top card when the high
    //     cards are counted or partner has trumps enough to ruff it.
    if (!decided && levelAtMost('5') && trumpsOut && ruffingPositionOpen(st) &&
        onlyOneSideSuitLeft(false) && partnerLengthIn(chosen()) == 0 &&
        !opponentsWouldSetWith(1, false)) {
        const Suit q = chosen();
        if (countHighCards(false, true) || partnerTrumpCount() >= seatLengthIn(q)) {
            commitTop(q, decided);
            return;
        }
    }
    // M7. Eight trumps, seven gone with an opponent out: low in partner's void for a ruff
    //     while partner's long suit waits, planning it for partner.
    if (!decided && levelAtMost('5') && trumpsOut && holdsTrump(st) && !g.playRuleFlagB &&
        !opponentsWouldSetWith(2, false) && ruffingPositionOpen(st) &&
        !partnerCanWinElsewhere(false) && st.moreTrumps && playedAtLeast(t, 7) &&
        !playedAtLeast(t, 8) && !trumpControlTest() && g.curSuit != t &&
        g.curSuit == g.chosenSuitMemo && !g.trumpSafetyFlag && g.trumpFitLength == 8 &&
        opponentShowedOutOf(t)) {
        const Suit x = g.establishSuit;
        std::int32_t partnersSuit = kNoSuit;
        if (inSuitRange(x) && x != t && !playedAtLeast(x, 2) && seatLengthIn(t) >= 2 &&
            partnerLengthIn(t) >= 2 && partnerLongSuitsPattern(partnersSuit) && partnersSuit == x) {
            const bool found = pickSuitPartnerIsVoidIn() ||
                               (countOrPickVoidSideSuits(true, true) && seatLengthIn(chosen()) > 0);
            const Suit s = chosen();
            if (found && !holdsMasterInSuit(s) && playLowest(s, decided)) {
                if (seatLengthIn(x) <= 1) {
                    g.planSuit = x;
                    g.planSeat = st.partner;
                }
                return;
            }
        }
    }
    // M8. Late in the play, safe trumps and one side suit left with good cards in both hands:
    //     its top card.
    if (!decided && levelAtMost('5') && st.tricks > 8 && st.tricks <= 10 && trumpsOut &&
        seatLengthIn(t) >= 2 && g.trumpSafetyFlag && rhoVoidInTrumps() &&
        findSuitWithMasterForPlay(t) == kNoSuit && !partnerCanWinElsewhere(false) &&
        onlyOneSideSuitLeft(false) && own(chosen(), 1) > kNine && partners(chosen(), 1) > kNine &&
        trumpsDrawableBySide() && !opponentsWouldSetWith(1, false)) {
        commitTop(chosen(), decided);
        return;
    }
    // M9. The right-hand opponent out of trumps and no master to cash: the seat's lowest trump,
    //     at the slot of its own trump count (dummy's own while dummy is on play).
    if (!decided && levelAtMost('5') && trumpsOut && holdsTrump(st) && ruffingPositionOpen(st) &&
        !partnerCanWinElsewhere(false)) {
        g.chosenSuit = t;
        g.chosenCardIndex = seatLengthIn(t);
        decided = 1;
        return;
    }
    // M10. A suit solid down to the ten without the ace: its top card drives the ace out.
    if (!decided && g.levelAdvanced && pickSuitSolidToTenNoAce()) {
        commitTop(chosen(), decided);
        return;
    }
    const bool slamSafe =
        g.levelAdvanced && !opponentsWouldSetWith(1, false) && g.playMemoSuitC > 1;
    // M11. A small slam in seven safe trumps, the seat out of them: the ace of the noted suit
    //      of partner's singleton, planning the suit the hand evaluation finds.
    if (!decided && smallSlam() && g.trumpFitLength == 7 && g.trumpSafetyFlag && !holdsTrump(st) &&
        !playedAtLeast(t, 5) && highestPlayed(t) > kJack && !located(t, kJack) && slamSafe &&
        planSuitFromFlags(0) && g.curSuit != t && seatLengthIn(g.curSuit) > 0 &&
        lengthWithDummy() == 7 && sidePlannedCurrentSuit() && partnerHasSingletonSideSuit() &&
        chosen() == g.planSideSuit && nonePlayed(g.planSideSuit) &&
        own(g.planSideSuit, 1) == kAce) {
        const Suit h = handPlayEvaluation(true);
        if (h != kNoSuit) {
            g.playMemoL = g.curSuit;
            g.planSuit = h;
            g.planSeat = g.curSeat;
            g.planFlag = 1;
            commitTop(h, decided);
            return;
        }
    }
    // M12. A small slam with every trump located, partner out of trumps, the seat's ten second
    //      in the last trick's suit with the king and queen out: its top card.
    const Suit s0 = st.savedSuit;
    if (!decided && smallSlam() && st.trumpsLocated && slamSafe && own(s0, 2) == kTen && s0 != t &&
        !located(s0, kQueen) && !located(s0, kKing) && pickSideSuitSeatIsVoidIn() &&
        ourSideHoldsTopCards(true) && partnerLengthIn(t) == 0 &&
        !lacksMasterOutsideSuit(chosen(), false)) {
        g.chosenSuit = s0;
        g.chosenCardIndex = 1;
        decided = 1;
        return;
    }
    // M13. A small slam with a long planned side suit: the cashing play.
    if (!decided && smallSlam() && slamSafe && planSuitFromFlags(0) &&
        seatLengthIn(g.curSuit) > 0 && g.curSuit != t && lengthWithDummy() > 6 &&
        (g.playMemoL != g.curSuit || g.trumpFitLength != 7)) {
        chooseCashingPlay(decided);
    }
}

// E1. Early, partner's ace of trumps after the left-hand opponent's bid: the seat's high trump
//     with the king out, else a low trump towards the ace.
void earlyTrumpFinesse(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (decided || st.tricks > 4 || !g.levelAdvanced || !sidePlannedTrumpSuit() ||
        partners(t, 1) != kAce || !lastOpponentBidByLho()) {
        return;
    }
    g.curSuit = t;
    const bool kingOut = !located(t, kKing);
    if (kingOut && own(t, 1) > kTen && partners(t, partnerLengthIn(t)) <= kTen &&
        topOfCurrent(decided)) {
        g.playRuleFlagF = 1;
        return;
    }
    if (kingOut && lowestForSeat(decided)) {
        g.playRuleFlagF = 1;
    } else {
        g.curSuit = st.savedSuit;
    }
}

// H2a to H2d: the top card of the suit an opponent is out of, instead of its lowest card.
bool topOfVoidSuit(const MainState& st, Suit s) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit s0 = st.savedSuit;
    const bool noMemo = g.planMemoB.suit == kNoSuit;
    // a. The king won the last trick, partner's A-Q over the seat's ten: the ten.
    if (s == s0 && s == g.curSuit && partners(s, 1) == kAce && partners(s, 2) == kQueen && noMemo &&
        own(s, 1) == kTen && g.lastTrickWinner.rank == kKing && playedRank(s, 2) <= kTen &&
        rhoSuitMark()) {
        return true;
    }
    // b. The seat's plan in the suit, the jack won the last trick, partner's ace on top.
    if (s == s0 && partnerLengthIn(s) >= 2 && partners(s, 1) == kAce && g.planMemoB.suit == s &&
        g.planMemoB.seat == g.curSeat && own(s, 1) == kTen && g.lastTrickWinner.rank == kJack) {
        return true;
    }
    const bool ourEstablishSuit = s == g.curSuit && ourSideHoldsTopCards(false) && noMemo &&
                                  s != g.playMemoL && s != t && s == g.establishSuit;
    std::int32_t first = kNoSuit;
    std::int32_t second = kNoSuit;
    // c. The suit to establish, partner's honour two above the seat's and out of trumps,
    //    partner's other suit solid at the top in both hands.
    if (ourEstablishSuit && partnerLengthIn(s) >= 2 && partners(s, 1) == own(s, 1) + 2 &&
        !playedAtLeast(s, 5) && partnerLengthIn(t) == 0 && seatLengthIn(t) > 0 &&
        partnerHeldSuitsPattern(first, second)) {
        for (const Suit other : {first, second}) {
            if (other != g.curSuit && own(other, 1) > kQueen && partners(other, 1) > kQueen &&
                rhoSuitMark()) {
                return true;
            }
        }
    }
    // d. The suit to establish with partner's five cards and trumps in both hands.
    if (ourEstablishSuit && partnerLengthIn(s) >= 5 && own(s, 1) > kJack && seatLengthIn(t) > 0 &&
        partnerLengthIn(t) > 0 && partnerHeldSuitsPattern(first, second)) {
        return true;
    }
    return false;
}

// H1 and H2: every trump located, the suits the opponents cannot win.
void locatedTrumpCashRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided || !st.trumpsLocated || !g.levelAdvanced) return;
    // H1. After the left-hand opponent's bid, partner's suit with the ace and king out: low.
    if (lastOpponentBidByLho() && findSuitPartnerAceKingOut() && lowestOfChosen(decided)) return;
    // H2. A suit an opponent is out of with our top cards: low in it, the exit suit's top
    //     card, or its own top card in the holdings that unblock.
    if (!findSuitOpponentShowedOut()) return;
    const Suit s = chosen();
    if (!chooseLowestCardOfChosenSuit()) return;
    if (pickSuitForExit(false)) {
        commitTop(chosen(), decided);
        return;
    }
    if (topOfVoidSuit(st, s)) {
        commitTop(s, decided);
        return;
    }
    // The lowest card of S stands, whatever suit the exit search looked at.
    g.chosenSuit = s;
    decided = 1;
}

}  // namespace

void middleRules(const MainState& st, Flag& decided) {
    if (decided) return;
    longSuitAndRuffRules(st, decided);
    earlyTrumpFinesse(st, decided);
    locatedTrumpCashRules(st, decided);
}
