#include "engine/play/declarer_rules/ruff_long_suit_rules.h"

#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_modules/driver_suit_tests.h"
#include "engine/play/declarer_rules/declarer_predicates.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_play/finesse_suit.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_reads::chosen;
using declarer_reads::dealt;
using declarer_reads::located;
using declarer_reads::nonePlayed;
using declarer_reads::own;
using declarer_reads::partners;
using declarer_reads::playedAtLeast;

using declarer_card::chooserInCurrent;
using declarer_card::commitTop;
using declarer_card::noteChosenSuit;
using declarer_card::playLowest;
using declarer_card::topOfCurrent;

char level() {
    return sharedGlobal().callLevel;
}
// The same, with more trumps than theirs and no master of the seat's opposite partner's void
// to cash first; chosenSuit is left on the suit found.
bool ruffingSuitFound(const MainState& st) {
    if (!partnerVoidSuitOtherThanCurrent() || !st.moreTrumps) return false;
    const Suit s = chosen();
    const bool masterFirst = partnerVoidInSeatsMasterSuit();
    sharedGlobal().chosenSuit = s;
    return !masterFirst;
}

// D11 to D14: partner's void led for the ruff.
void partnerRuffRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit e = st.longSuit;
    // D11. A small slam after the first trick with four trumps gone: nine trumps counted, and
    //      from dummy the master of partner's void when partner's long suit waits behind it.
    if (!decided && st.tricks == 1 && level() == '6' && partnerVoidSuitOtherThanCurrent()) {
        const Suit s = chosen();
        if (!holdsMasterInSuit(s) && seatLengthIn(s) > 0 && st.moreTrumps &&
            !partnerVoidInSeatsMasterSuit() && playedAtLeast(t, 4)) {
            g.trumpFitLength = 9;
            if (workHandLength(t) == 3 && partners(t, 4) == kJack && !st.declarer && e != t &&
                e == g.countedLongestSuit && partnerLengthIn(e) == 3 && partners(e, 3) == kQueen &&
                own(e, 2) == kTen && dealt(t, 2) == kNine) {
                commitTop(s, decided);
                g.planMemoC[1] = st.partner;
                g.planMemoC[2] = e;
                return;
            }
        }
    }
    // D12. Early, trumps to be drawn: low in partner's void suit for the ruff.
    if (!decided && st.tricks <= 3 && g.drawTrumpsFlag && ruffingSuitFound(st) &&
        playLowest(chosen(), decided)) {
        return;
    }
    // D13. Late, with partner two-suited and the left-hand opponent marked in the suit: the
    //      same ruff.
    std::int32_t partnersSuit = kNoSuit;
    if (!decided && st.tricks > 7 && g.drawTrumpsFlag && st.moreTrumps &&
        partnerLongSuitsPattern(partnersSuit) && ruffingSuitFound(st) && lhoSuitMarkInChosen() &&
        g.auctionFlagB && playLowest(chosen(), decided)) {
        return;
    }
    // D14. Eight trumps untouched with three honours between us and partner's doubleton: low
    //      from the seat's long master suit partner is void in, while our long suit waits.
    if (!decided && st.moreTrumps && nonePlayed(t) && g.trumpFitLength == 8 &&
        dealt(t, 3) == kQueen && countHighTrumpsWithPartner() == 3 && partnerLengthIn(t) == 2 &&
        ruffingSuitFound(st)) {
        const Suit s = chosen();
        if (holdsMasterInSuit(s) && seatLengthIn(s) >= 3 && !honoursAllWinChosen() &&
            inSuitRange(e) && e != t && seatLengthIn(e) >= 2 && partnerLengthIn(e) >= 2) {
            playLowest(s, decided);
        }
    }
}

// D15, D16: the seat's last side suit, and partner's void with long trumps. True when the
// section ends here.
bool lastSideSuitRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (decided) return true;
    // D15. One side suit left with partner's long suit headed towards the queen: the suit
    //      noted, and the chooser's card in it when the seat's master there is not needed
    //      elsewhere, else in trumps.
    if (g.trumpFitLength > 8 && onlyOneSideSuitLeft(false)) {
        const Suit s = chosen();
        std::int32_t y = kNoSuit;
        if (own(s, 3) <= kJack && own(t, seatLengthIn(t)) < partners(t, 1) &&
            partnerLongSuitsPattern(y) && partners(y, 3) == kQueen &&
            !opponentsWouldSetWith(1, false)) {
            noteChosenSuit(s);
            g.chosenSuit = s;
            const bool leadIt =
                holdsMasterInSuit(s) && seatLengthIn(s) >= 2 && !honoursAllWinChosen();
            g.curSuit = leadIt ? s : t;
            chooserInCurrent(decided);
            return true;
        }
    }
    // D16a. Ten trumps with partner's void under the left-hand opponent's mark: cash the
    //       seat's master there while two trumps are out.
    if (partnerVoidSuitOtherThanCurrent()) {
        const Suit s = chosen();
        if (holdsMasterInSuit(s) && seatLengthIn(s) + playedSlotCount(s) <= 12) {
            g.chosenSuit = s;
            if (lhoSuitMarkInChosen() && st.moreTrumps && !partnerVoidInSeatsMasterSuit() &&
                g.trumpFitLength > 9 && !g.trumpSafetyFlag && sidePlannedTrumpSuit() &&
                partners(t, 2) > kJack && trumpsAllOut(2)) {
                commitTop(s, decided);
                return true;
            }
        }
    }
    // D16b. Partner void with trumps to ruff: the trump plan decides, unless the left-hand
    //       opponent is out of trumps early while the seat's four trumps draw theirs.
    if (ruffingSuitFound(st)) {
        const bool drawFirst = !playedAtLeast(t, 4) && g.trumpFitLength <= 8 &&
                               workHandLength(t) == 4 && lhoVoidInTrumps();
        if (!drawFirst &&
            (st.tricks > 2 || g.trumpFitLength < 9 || g.trumpSafetyFlag || sidePlannedTrumpSuit() ||
             partners(t, 1) > kNine || partnerLengthIn(t) == 0)) {
            planTrumpPlay(decided);
            return true;
        }
    }
    return false;
}

// D17, D18: the second trump under the king, and the short suit towards partner's honours.
void secondTrumpRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit e = st.longSuit;
    const bool longSuit = e != kNoSuit;
    // D17. Nine trumps with the seat's K-10 after a top trump fell, partner's long suit waiting:
    //      the ten, not the king.
    if (!decided && longSuit && st.tricks <= 4 && partnerLengthIn(e) >= 6 &&
        partners(e, 4) == kJack && seatLengthIn(e) == 1 && nonePlayed(e) && !g.trumpSafetyFlag &&
        dealt(t, 2) == kKing && g.curSuit == t && own(t, 2) == kTen && partners(t, 1) <= kSeven &&
        highestPlayed(t) > kQueen && g.trumpFitLength == 9 && isEquivalentUp(9, 7) &&
        topOfCurrent(decided)) {
        g.chosenCardIndex = 2;
        return;
    }
    // D18. Trick three with eight trumps and the king second: low in a short suit of two
    //      honours, planned for partner, when partner can win the suit led.
    if (!decided && longSuit && st.tricks == 2 && partnerLengthIn(e) <= 3 && own(e, 1) >= kSeven &&
        partners(e, 1) >= kSeven && !located(e, kAce) && nonePlayed(e) && !g.trumpSafetyFlag &&
        dealt(t, 2) == kKing && g.curSuit == t && own(t, 2) <= kNine && partners(t, 1) <= kNine &&
        highestPlayed(t) > kQueen && g.trumpFitLength == 8 && countHighTrumpsWithPartner() == 1 &&
        findSuitPartnerCanWin() && chosen() == g.ledCardSuit && pickShortSuitWithTwoHonours(7)) {
        const Suit s2 = chosen();
        if (s2 != g.ledCardSuit && nonePlayed(s2) && dealt(s2, 1) <= kTen &&
            workHandLength(s2) <= 2 && playLowest(s2, decided)) {
            noteChosenSuit(s2);
            g.planSuit = s2;
            g.planSeat = st.partner;
            g.playRuleFlagB = 0;
        }
    }
}

// D19b to D19h and the final commit: the long suit played, or the trumps towards knocking out
// the ace. True when the section ends.
void longSuitPlays(const MainState& st, Flag& decided, int margin) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit e = st.longSuit;
    // b. Partner's Q-10 over the seat's jack: low towards them.
    if (partners(e, 2) == kQueen && partners(e, 3) == kTen && own(e, 1) == kJack &&
        own(e, 2) <= kTen && longSuitToEstablishIsSafe() && playLowest(e, decided)) {
        return;
    }
    // c. The seat's honour below partner's top with low cards behind: cash it to unblock.
    if (own(e, 1) < partners(e, 1) && own(e, 1) > kTen && own(e, 2) <= kTen &&
        longSuitToEstablishIsSafe()) {
        commitTop(e, decided);
        return;
    }
    // d. A slam with nine trumps and the seat's plan in trumps: the top trump while a suit's
    //    ace is to be knocked out.
    if (margin <= 2 && level() > '5' && g.trumpFitLength == 9 && own(t, 2) > kJack &&
        own(t, 1) != kJack && !playedAtLeast(t, 8) && findSuitToKnockOutAce() &&
        highestPlayed(t) > kJack && g.planMemoB.seat == g.curSeat && g.planMemoB.suit == t) {
        commitTop(t, decided);
        return;
    }
    // e. Partner's top card over the seat's: low towards it.
    if (own(e, 1) < partners(e, 1) && playLowest(chosen(), decided)) return;
    // f. With a fit of three or more beyond the evaluated hand, the long suit is played only
    //    when the contract is safe and the seat's master has the card below it located.
    const Rank top = own(e, 1);
    const bool safeToRun = !opponentsWouldSetWith(1, false) && holdsMasterInSuit(e) &&
                           top == own(e, 2) + 2 && top > 1 && located(e, top - 1);
    if (margin >= 3 && !safeToRun) return;
    // g. Slam with nine trumps and partner's queen third: trumps towards knocking out the ace.
    if (g.trumpFitLength == 9 && margin > 2 && level() > '5' && partners(t, 3) == kQueen &&
        partners(t, 4) != kJack && own(t, 1) != kNoCard && own(t, 1) != kJack &&
        !playedAtLeast(t, 4) && highestPlayed(t) != kJack && findSuitToKnockOutAce()) {
        g.curSuit = t;
        if (own(t, 1) == kTen) {
            commitTop(t, decided);
        } else {
            chooserInCurrent(decided);
        }
        return;
    }
    // h. The same with partner's high second trump: the chooser's trump.
    if (margin > 2 && level() > '5' && g.trumpFitLength == 9 && partners(t, 2) > kJack &&
        partners(t, 3) != kJack && own(t, 1) != kNoCard && own(t, 1) != kJack &&
        !playedAtLeast(t, 5) && playedRank(t, 2) != kJack && findSuitToKnockOutAce() &&
        highestPlayed(t) > kJack) {
        g.curSuit = t;
        chooserInCurrent(decided);
        return;
    }
    // i'. Low cards in both hands of the noted side suit: the trump plan decides.
    const Suit q = g.planSideSuit;
    if (g.curSuit != t && st.moreTrumps && inSuitRange(q) && seatLengthIn(q) > 0 &&
        partnerLengthIn(q) > 0 && own(q, 1) <= kTen && partners(q, 1) <= kTen &&
        sidePlannedTrumpSuit() && handPlayEvaluation(true) != 0 && trumpControlTest()) {
        planTrumpPlay(decided);
        return;
    }
    // The top card of the suit chosen, with a long fit.
    if (margin > 2) commitTop(chosen(), decided);
}

// D19: the long suit while its ace is out. True when its opening condition held.
bool longSuitRule(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit e = st.longSuit;
    if (e == kNoSuit || st.tricks > 4 || seatLengthIn(e) == 0 || own(e, 1) == kAce ||
        partners(e, 1) == kAce || highestPlayed(e) == kAce) {
        return false;
    }
    g.curSuit = e;
    // a. Partner void in the noted side suit with a low trump: low there for the ruff.
    if (cardAfterCountIsLast() && pickSuitPartnerIsVoidIn() && chosen() == g.planSideSuit &&
        partnerLengthIn(t) > 0 && partners(t, partnerLengthIn(t)) <= kNine &&
        playLowest(chosen(), decided)) {
        return true;
    }
    g.chosenSuit = e;
    const int margin = trumpFitMargin();
    const bool trumpsFirst = margin <= 2 && !isGameContract() && g.trumpFitLength >= 8 &&
                             partners(t, 1) >= kQueen && partnerLengthIn(t) <= 2 &&
                             !playedAtLeast(t, 2) && g.trumpSafetyFlag;
    if (!trumpsFirst) {
        longSuitPlays(st, decided, margin);
        return true;
    }
    // i. A short fit with partner's high doubleton trump: a low trump first, trumps noted.
    g.chosenSuitMemo = t;
    g.chosenSuit = t;
    g.playRuleFlagB = 1;
    g.playRuleFlagC = 1;
    g.suitChoiceFlags[1] = 1;
    playLowest(t, decided);
    return true;
}

}  // namespace

void ruffAndLongSuitRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (!inSuitRange(t)) return;
    partnerRuffRules(st, decided);
    if (lastSideSuitRules(st, decided)) return;
    secondTrumpRules(st, decided);
    if (decided) return;
    if (longSuitRule(st, decided)) return;
    // D20. The seat's K-J of trumps with the queen out and nothing to finesse: low in a suit to
    //      cash or establish.
    if (st.tricks <= 4 && g.curSuit == t && !located(t, kQueen) && dealt(t, 2) == kKing &&
        own(t, 1) == kKing && own(t, 2) == kJack && g.playMemoSuitC > 0 && g.trumpFitLength <= 9 &&
        !sideHasSuitFlag() && sidePlannedTrumpSuit() && !planSuitFromFlags(false) &&
        !findFinesseSuit() && findSuitToCashOrEstablish(false)) {
        playLowest(chosen(), decided);
    }
}
