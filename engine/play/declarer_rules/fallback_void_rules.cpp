// The fallback rules' trump and memo stage (draw the last trumps, lead low to a planned suit
// partner is void in, ruff late with the remembered trump plan) and the branch for a side suit
// partner is void in (cash it, ruff it, hold it back, or draw trumps first).
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/partner_card_count.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/fallback_finders.h"
#include "engine/play/declarer_rules/fallback_rules_state.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/dummy_play/dummy_play_questions.h"
#include "engine/play/north_defence/fallback_suit_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/notrump/lookahead.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace fallback_rules {

namespace {

// ---- Stage A: trump and memo rules.

// A1: trumps out but ours the master: low in the planned suit partner is void in.
void lowToPlannedVoid(FallbackRules& f) {
    const AGlobal& g = sharedGlobal();
    if (f.decided || f.trumpsLocated || !topTrumpBeatsOpponents(false) || !trumpsAllOut(1)) return;
    if (isSideSuit(f, g.chosenSuitMemo) && pickSolidSuitAfterEightPlayed() &&
        seatHolds(g.chosenSuit)) {
        lowestOfChosen(f);
    }
}

// A2: the last trump out, the seat's jack or better second: the top trump.
void drawLastTrump(FallbackRules& f) {
    if (f.decided || f.trumpsLocated || !trumpsAllOut(1) || own(f.trumps, 2) < kJack ||
        !holdsMasterCard()) {
        return;
    }
    commitTop(f.trumps, f.decided);
}

// A3: a grand slam, partner void in a suit nearly run, two trumps out and none with the seat:
// low in the suit to cash, trumps planned.
void grandSlamTrumpPlan(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    if (f.decided || f.trumpsLocated || !grandSlam()) return;
    if (!(pickSuitPartnerIsVoidIn() && playedAtLeast(g.chosenSuit, 9) && trumpsAllOut(2) &&
          !seatHolds(f.trumps) && !opponentShowedOutOf(f.trumps) && !trumpControlTest() &&
          findSuitToCashOrEstablish(false))) {
        return;
    }
    if (seatHolds(g.chosenSuit)) lowestOfChosen(f);
    g.playRuleFlagB = 1;
    g.playRuleFlagC = 1;
    noteChosenSuit(f.trumps);
}

// A4: tricks ten and eleven, partner left with the suit being established and no trump: low
// trump when another suit is counted.
void lowTrumpLate(FallbackRules& f) {
    const AGlobal& g = sharedGlobal();
    const Suit e = g.establishSuit;
    if (f.decided || (f.tricks != 9 && f.tricks != 10) || !f.trumpsLocated || e <= 0) return;
    if (partnersOnlySuit() == e && seatHolds(e) && partnerHolds(e) && !partnerHolds(f.trumps) &&
        seatHolds(f.trumps) && !opponentShowedOutOf(e) && !holdsMasterInSuit(e) &&
        !findSuitToCashOrEstablish(false) && findSuitWithAllCardsCounted()) {
        playLowest(f.trumps, f.decided);
    }
}

// A5: declarer with the ruffing plan, partner out of trumps, the seat's small singleton of its
// last side suit: the top trump.
void topTrumpBeforeLastSuit(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    if (f.decided || !f.declarer || g.plannedSuitB != f.trumps || !g.playRuleFlagC ||
        !f.trumpsLocated || !g.suitChoiceFlags[1] || partnerHolds(f.trumps) ||
        !onlyOneSideSuitLeft(false)) {
        return;
    }
    const Suit o = g.chosenSuit;
    if (!partnerHolds(o) && seatLengthIn(o) == 1 && !holdsMasterInSuit(o)) {
        commitTop(f.trumps, f.decided);
    }
}

// A6: after a low lead in the flagged suit, partner's last side suit ours: the top trump.
void topTrumpAfterLowLead(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    if (f.decided || f.tricks < 6 || g.ledCardRank != kTwo || g.plannedSuitB != f.trumps ||
        !g.playRuleFlagC || partnerLengthIn(f.trumps) < 2 || !seatHolds(f.trumps) ||
        !onlyOneSideSuitLeft(true)) {
        return;
    }
    const Suit o = g.chosenSuit;
    if (seatLengthIn(o) >= 2 && partnerLengthIn(o) >= 2 && holdsMasterInSuit(o) &&
        trumpsAllOut(1) && !oppSet(1)) {
        const Suit flagged = sideFlaggedSuit();
        if (flagged == g.ledCardSuit && flagged == o) commitTop(f.trumps, f.decided);
    }
}

// ---- The partner-void branch; curSuit is the suit (V) on entry, and each rule reads the
// current suit as the rule before leaves it. Each rule answers whether it ends the branch (the
// tail follows).

// V1: a slam on an eight-card fit: play the void suit while trumps stay in control.
bool slamPlayVoidSuit(FallbackRules& f, Suit v) {
    AGlobal& g = sharedGlobal();
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!(smallSlam() && longSuitsPattern(a, b) && a != f.trumps && b != f.trumps &&
          g.trumpFitLength == 8 && g.trumpSafetyFlag && partnerHolds(f.trumps))) {
        return false;
    }
    if (!(holdsMasterCard() && !ourSideHonoursAllWin() && !f.trumpsLocated &&
          seatLengthIn(v) >= 3 && !opponentShowedOutOfCurrentSuit() &&
          partnerHasSingletonSideSuit() && !seatHolds(g.chosenSuit) &&
          lacksMasterOutsideSuit(g.chosenSuit, false) && trumpsAllOut(1))) {
        return false;
    }
    return trumpControlTest() && !oppSet(1) && playInCurrent(f);
}

// V3: partner's ace-queen fourth: cash the void suit first, partner's suit noted.
bool cashBeforePartnersAceQueen(FallbackRules& f, Suit v) {
    AGlobal& g = sharedGlobal();
    std::int32_t u = 0;
    if (!(g.chosenSuit != 0 && f.trumpsLocated && holdsMasterCard() && partnerLongSuitsPattern(u) &&
          inSuitRange(u) && partnerLengthIn(u) == 4 && partners(u, 1) == kAce &&
          partners(u, 2) == kQueen && (partners(u, 3) == kTen || partners(u, 3) == kNine))) {
        return false;
    }
    if (!(seatLengthIn(u) >= 2 && seatLengthIn(u) <= 3 && own(u, 1) <= kNine &&
          playedRank(u, 1) <= kNine && oppSet(2))) {
        return false;
    }
    commitTop(v, f.decided);
    noteChosenSuit(u);
    return true;
}

// V4 to V6: early in the hand.
void earlyVoidSuitRules(FallbackRules& f, Suit v) {
    AGlobal& g = sharedGlobal();
    // V4: trumps located, no bid by the opponents and the dealer on the right: low in the
    // suit where the seat's high doubleton faces partner's high three.
    if (f.trumpsLocated && partnerHolds(f.trumps) && holdsMasterCard() && !playedAtLeast(v, 8) &&
        !opponentShowedOutOfCurrentSuit() && theirLastBid(3) == ' ' &&
        rhoSeatLetter() == seatLetter(g.dealerSeat) && oppSet(2) &&
        sideSuitAceKingWithoutQueenLong() && findSuitHighDoubletonOppositeHighThree() &&
        seatHolds(g.chosenSuit) && lowestOfChosen(f)) {
        return;
    }
    // V5: the master of the void suit while the opponents follow.
    v = g.curSuit;
    if (holdsMasterCard() && !playedAtLeast(v, 8) && !opponentShowedOutOfCurrentSuit() &&
        topOfCurrent(f)) {
        return;
    }
    if (f.trumpsLocated) {
        g.curSuit = f.saved;
        return;
    }
    // Trumps out, neither opponent void in them and every card of the suit counted: play it.
    if (levelAtMostFive() && !holdsMasterInSuit(f.trumps) && !lhoVoidInTrumps() &&
        !rhoVoidInTrumps() && allCardsOfSuitAccounted() && !oppSet(2) && playInCurrent(f)) {
        return;
    }
    // V6: a slam with four of the top trumps and the left-hand opponent marked in the suit:
    // cash its master, planned for the seat with trumps to follow.
    v = g.curSuit;
    if (g.trumpFitLength > 8 && !g.trumpSafetyFlag && countHighTrumpsWithPartner() == 4 &&
        playedRank(f.trumps, 1) <= kNine && smallSlam() && holdsMasterInSuit(v) &&
        compareCardWithDummy() && lhoSuitMark() && !lhoVoidInTrumps() && !oppSet(1) &&
        topOfCurrent(f)) {
        noteChosenSuit(v);
        notePlan(v, g.curSeat, 0);
        g.playMemoL = f.trumps;
        return;
    }
    g.curSuit = f.saved;
}

// The memo hand-over: trumps noted and the declaring-side card choice plays.
void handOverWithTrumpsNoted(FallbackRules& f) {
    noteChosenSuit(f.trumps);
    chooseDeclarerSideCard(f.decided);
}

// V7 to V25: from the seventh trick on. Answers nothing: every end leads into the tail.
void lateVoidSuitRules(FallbackRules& f, Suit v) {
    AGlobal& g = sharedGlobal();
    const Suit e = g.establishSuit;
    const Suit w = f.saved;
    // V7: the master while partner's singleton elsewhere is small.
    if (holdsMasterCard() && (f.trumpsLocated || !opponentShowedOutOfCurrentSuit()) &&
        partnerHasSingletonSideSuit() && partners(g.chosenSuit, 1) <= kTen) {
        if (topOfCurrent(f)) return;
    }
    v = g.curSuit;
    // V8: hold the suit back while the seat's length is all the defence needs.
    const std::int32_t held = heldCountOfCurrentSuit();
    if (own(v, 1) <= kEight && !partnerHolds(f.trumps) && opponentsWouldSetWith(held, false) &&
        13 - playedCountInSuit(false) - held >= held) {
        g.curSuit = w;
        return;
    }
    // V9: the second card when the cashing works out without the master.
    if (f.trumpsLocated && !holdsMasterCard() && rhoSuitMark() && countHighCards(true, false) &&
        lookaheadAfterCashing(false)) {
        g.chosenCardIndex = 2;
        return;
    }
    v = g.curSuit;
    // V10: the top card when the cashing works out and two are left out.
    if (!holdsMasterCard() && countHighCards(true, false) && lookaheadAfterCashing(false) &&
        sideLengthInCurrentSuit() + playedCountInSuit(false) == 11 &&
        !opponentShowedOutOfCurrentSuit() && topOfCurrent(f)) {
        return;
    }
    v = g.curSuit;
    // V11: the long side suit needs trump control: the top trump.
    if (f.trumpsLocated && seatHolds(f.trumps) && longSideSuitNeedsTrumpControl()) {
        commitTop(f.trumps, f.decided);
        return;
    }
    // V12: partner's only suit is another one: low in the suit to cash whose honours win.
    if (f.trumpsLocated && !holdsMasterCard()) {
        const Suit only = partnersOnlySuit();
        if (isSideSuit(f, only) && only != v && findSuitToCashOrEstablish(false) &&
            seatHolds(g.chosenSuit) && partnerHonoursAllWinChosen() &&
            chooseLowestCardOfChosenSuit()) {
            f.decided = 1;
            return;
        }
    }
    v = g.curSuit;
    // V13: late, two trumps out: draw them.
    if (f.tricks >= 8 && trumpsAllOut(2) && !opponentShowedOutOf(f.trumps) && seatHolds(f.trumps) &&
        (seatLengthIn(f.trumps) >= 2 || partnerLengthIn(f.trumps) >= 2) && !oppSet(1)) {
        commitTop(f.trumps, f.decided);
        return;
    }
    // V14: the master while the right-hand opponent is out of trumps: planned for the seat.
    if (holdsMasterCard() && !f.trumpsLocated && compareCardWithDummy() &&
        topTrumpBeatsOpponents(true) && rhoVoidInTrumps() && trumpsAllOut(2)) {
        v = g.curSuit;
        if (topOfCurrent(f)) {
            noteChosenSuit(v);
            g.planMemoC[1] = g.curSeat;
            g.planMemoC[2] = v;
            return;
        }
    }
    v = g.curSuit;
    bool skipToV18 = false;
    if (!f.trumpsLocated) {
        // V15: trumps out and the suit last won nearly run: hand over with trumps noted.
        if (w == v || w == f.trumps) {
            skipToV18 = true;
        } else if (holdsMasterInSuit(w) && playedAtLeast(w, 8) && playedAtLeast(v, 8) &&
                   opponentsHoldHighTrump() && !topTrumpBeatsOpponents(true) &&
                   !topTrumpBeatsOpponents(false)) {
            handOverWithTrumpsNoted(f);
            return;
        }
    } else if (w == v && v != f.trumps && playedAtLeast(w, 7) && own(w, 2) >= kTen &&
               !holdsMasterCard() && (holdsOnlyOneSuit() || onlyOneSideSuitLeft(false)) &&
               fourHighCardsAccounted(v)) {
        // V15: trumps located, the suit won again with its high cards counted: its top card.
        if (topOfCurrent(f)) return;
    }
    v = g.curSuit;
    if (!skipToV18) {
        // V16: the last tricks after a trump: the short last side suit counted, hand over.
        if (f.trumpsLocated && f.tricks > 10 && w == f.trumps && v != f.trumps &&
            playedAtLeast(v, 8) && !holdsMasterCard() && onlyOneSideSuitLeft(false) &&
            seatLengthIn(g.chosenSuit) <= 1 && fourHighCardsAccounted(g.chosenSuit) &&
            !opponentShowedOutOf(g.chosenSuit)) {
            handOverWithTrumpsNoted(f);
            return;
        }
        v = g.curSuit;
        // V17: no trumps with the seat: the top of a suit that runs.
        if (f.trumpsLocated && !holdsMasterCard() && !partnerHolds(f.trumps) &&
            !seatHolds(f.trumps)) {
            const Suit run = findSuitWithMasterForPlay(v);
            if (inSuitRange(run) && isEquivalentDown(own(run, 1), own(run, 2), run) &&
                findSuitToCashOrEstablish(false)) {
                g.chosenSuit = run;
                g.chosenCardIndex = 1;
                f.decided = 1;
                return;
            }
        }
    }
    v = g.curSuit;
    const bool toV19 = f.trumpsLocated && (holdsMasterCard() || partnerHolds(f.trumps));
    // V18: a part score, the queen second of the void suit with the king gone: its top card.
    if (!toV19 && !f.trumpsLocated && g.callLevel <= '3' && v != f.trumps && own(v, 2) == kQueen &&
        playedRank(v, 1) <= kKing && !playedAtLeast(v, 4) && lengthWithDummy() >= 6 &&
        !findSuitToCashOrEstablish(false)) {
        if (topOfCurrent(f)) return;
    }
    v = g.curSuit;
    // V19: the master, eight gone, partner with trumps and a master of its own: cash it.
    if (f.trumpsLocated && holdsMasterCard() && playedAtLeast(v, 8) && partnerHolds(f.trumps) &&
        pickSuitBothHoldMaster() && topOfCurrent(f)) {
        return;
    }
    v = g.curSuit;
    // V20: a part score with nine cards of the suit being established in partner's long suit:
    // hand it to the declaring-side card choice.
    if (g.callLevel <= '3' && f.tricks > 6 && v != e && isSideSuit(f, e) && !playedAtLeast(e, 5) &&
        (f.trumpsLocated || trumpsAllOut(1)) && lengthWithDummyOf(e) > 8 && f.trumpMajority) {
        std::int32_t q = 0;
        if (partnerLongSuitsPattern(q) && q == e && e == g.chosenSuitMemo) {
            g.chosenSuit = q;
            chooseDeclarerSideCard(f.decided);
            return;
        }
    }
    v = g.curSuit;
    // V21: the master with our honours all winners: cash it.
    if ((f.trumpsLocated || (trumpsAllOut(1) && topTrumpBeatsOpponents(true) &&
                             (!opponentShowedOutOfCurrentSuit() || lhoSuitMark()))) &&
        v != f.trumps && holdsMasterCard() && ourSideHonoursAllWin() &&
        !allCardsOfSuitAccounted() && topOfCurrent(f)) {
        return;
    }
    v = g.curSuit;
    if (f.trumpsLocated) {
        // V22a: three or more with the master and partner's trumps: cash it, noted.
        if (seatLengthIn(v) >= 3 && partnerHolds(f.trumps) && holdsMasterCard() &&
            ourSideHonoursAllWin() && !compareCardWithDummy() && lacksMasterOutsideSuit(v, false)) {
            v = g.curSuit;
            if (topOfCurrent(f)) {
                g.chosenSuitMemo = v;
                return;
            }
        }
        v = g.curSuit;
        // V22b: the last two of a short suit dealt with its three top honours: the top card.
        if (!partnerHolds(f.trumps) && ourSideDealtTopHonours(v, false) && own(v, 1) >= kQueen &&
            lengthWithDummy() <= 6 && playedAtLeast(v, 9) && seatLengthIn(v) == 2 &&
            topOfCurrent(f)) {
            return;
        }
        // V22c: late, partner out of trumps and of both long suits but with a master
        // elsewhere: the top trump.
        std::int32_t a = 0;
        std::int32_t b = 0;
        if (f.tricks > 9 && !partnerHolds(f.trumps) && longSuitsPattern(a, b) &&
            (a == f.trumps || b == f.trumps) && !partnerHolds(a) && !partnerHolds(b)) {
            const Suit x = a == f.trumps ? b : a;
            if (!holdsMasterInSuit(x) && !lacksMasterOutsideSuit(x, true) &&
                playedSlotCount(g.chosenSuit) + partnerCardCount(true) <= 11) {
                commitTop(f.trumps, f.decided);
                return;
            }
        }
    } else {
        // V23: trumps in control, the suit being established partner's void: its top card.
        if (trumpsAllOut(1) && trumpControlTest() && onlySideSuitWithTrumps() &&
            g.chosenSuit == e && inSuitRange(e) && !partnerHolds(e) && playedAtLeast(e, 5) &&
            seatLengthIn(v) >= 5 && own(v, 2) >= kJack && lacksMasterOutsideSuit(e, false) &&
            !oppSet(1)) {
            commitTop(e, f.decided);
            return;
        }
        // V24: trumps being set up, partner out of both long suits: the seat's lowest card of
        // the suit with fewer cards gone, else the first unless only the opponents are out of it.
        std::int32_t a = 0;
        std::int32_t b = 0;
        if (partnerHolds(f.trumps) && !trumpControlTest() && longSuitsPattern(a, b) &&
            e == f.trumps && !seatHolds(f.trumps) && !partnerHolds(a) && !partnerHolds(b)) {
            Suit x = a;
            if (playedSlotCount(a) != playedSlotCount(b)) {
                x = playedSlotCount(a) < playedSlotCount(b) ? a : b;
            } else if (opponentShowedOutOf(a) && !opponentShowedOutOf(b)) {
                x = b;
            }
            // Nothing is chosen from a suit the seat does not hold.
            if (seatHolds(x)) {
                g.chosenSuit = x;
                g.chosenCardIndex = seatLengthIn(x);
                f.decided = 1;
                return;
            }
        }
    }
    // V25: play the void suit unless a part score late in the hand keeps it for the long
    // suit, or the eleventh trick needs the trumps for it.
    v = g.curSuit;
    const bool keepForLongSuit = g.callLevel <= '3' && f.tricks >= 7 && f.trumpsLocated &&
                                 v != f.trumps && e >= 1 && !playedAtLeast(e, 5) &&
                                 lengthWithDummyOf(e) >= 8;
    const bool keepTrumpsForIt = f.tricks == 11 && f.trumpsLocated && seatHolds(f.trumps) &&
                                 v != f.trumps && !allCardsOfSuitAccounted() &&
                                 !opponentShowedOutOfCurrentSuit() && e >= 1 &&
                                 !opponentShowedOutOf(e) && partnerLengthIn(e) >= 2;
    if (!keepForLongSuit && !keepTrumpsForIt) playInCurrent(f);
}

}  // namespace

void runTrumpAndMemoStage(FallbackRules& f) {
    lowToPlannedVoid(f);
    drawLastTrump(f);
    grandSlamTrumpPlan(f);
    lowTrumpLate(f);
    topTrumpBeforeLastSuit(f);
    topTrumpAfterLowLead(f);
}

void runPartnerVoidBranch(FallbackRules& f, Suit v) {
    AGlobal& g = sharedGlobal();
    g.curSuit = v;
    // V1.
    if (slamPlayVoidSuit(f, v)) return;
    // V2: both hands with trumps and a trump plan: the top of the void suit.
    if (seatHolds(f.trumps) && g.plannedSuitB != 0 && partnerHolds(f.trumps) && topOfCurrent(f)) {
        return;
    }
    // V3.
    v = g.curSuit;
    if (cashBeforePartnersAceQueen(f, v)) return;
    v = g.curSuit;
    if (f.tricks < 6 || g.chosenSuit == 0) {
        earlyVoidSuitRules(f, v);
    } else {
        lateVoidSuitRules(f, v);
    }
}

}  // namespace fallback_rules
