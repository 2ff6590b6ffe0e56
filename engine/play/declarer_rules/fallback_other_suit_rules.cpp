// The fallback rules' branch when partner is void in no side suit the seat holds: play on in
// the current suit (cash its top, lead low, keep the plan noted on it), ruff with trumps as
// the suit being established, draw trumps with the master, or lead low in the last trick's
// suit.
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/fallback_rules_state.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/north_defence/fallback_suit_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/north_play/early_rule_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"

namespace fallback_rules {

namespace {

// The lowest card of the last trick's suit (chooseSuitForSeat(0)), decided.
bool lowInLastTrickSuit(FallbackRules& f) {
    if (chooseSuitForSeat(false) == 0) return false;
    f.decided = 1;
    return true;
}
// The B-note names the seat and the suit; "on" also needs its flag.
bool bNoteNames(Suit suit) {
    const AGlobal& g = sharedGlobal();
    return g.planMemoB.seat == g.curSeat && g.planMemoB.suit == suit;
}
bool bNoteOn(Suit suit) {
    return bNoteNames(suit) && sharedGlobal().planMemoB.flag != 0;
}

// O1: four or more headed so that the third card is the ten, partner short with trumps: the
// top card, the suit remembered for the side.
bool topOfLongSuitHighThird(FallbackRules& f, Suit c) {
    if (!(c != f.trumps && own(c, 3) >= kTen && partnerHolds(f.trumps) && seatLengthIn(c) >= 4 &&
          partnerLengthIn(c) <= 2 && topOfCurrent(f))) {
        return false;
    }
    rememberSuitForSide();
    return true;
}

// O2: the defence near setting: the short suit with the top honours, low towards the ace or
// its top card.
bool shortTopHonourSuit(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    if (!(findSideSuitWhenDefenceNearSet() && pickSuitWithTopHonoursShort())) return false;
    const Suit s = g.chosenSuit;
    g.curSuit = s;
    const bool towardsAce = (partnerLacksCardAtCount() && own(s, 1) == kAce) ||
                            (nextCardIsSafe() && partners(s, 1) == kAce);
    if (!(towardsAce && playLowest(s, f.decided))) commitTop(s, f.decided);
    g.chosenSuitMemo = s;
    return true;
}

// O3: trumps out and ours the majority: play on in the current suit.
bool playOnWithTrumpMajority(FallbackRules& f, Suit c) {
    AGlobal& g = sharedGlobal();
    if (f.trumpsLocated || !f.trumpMajority || c == f.trumps) return false;
    // a. Partner's singleton with two trumps: low in a short suit with a master sequence.
    if (seatHolds(c) && partnerLengthIn(c) == 1 && partnerLengthIn(f.trumps) >= 2 &&
        !ourSideHasMasterSequence() && findShortMasterSequenceSuit() && seatHolds(g.chosenSuit) &&
        lowestOfChosen(f)) {
        return true;
    }
    g.curSuit = c;
    // b. The honour suit noted for the seat: low in the suit to cash.
    if (!opponentShowedOutOf(c) && !playedAtLeast(c, 8) && bNoteNames(c) &&
        planHonourSuitForLead() && findSuitToCashOrEstablish(false) && seatHolds(g.chosenSuit) &&
        lowestOfChosen(f)) {
        return true;
    }
    g.curSuit = c;
    // c. One card left out with the master or the finesse: the top card.
    if (seatLengthIn(c) >= 2 && (holdsMasterCard() || findSuitWithFinessePosition()) &&
        sideLengthInCurrentSuit() + playedCountInSuit(false) == 12 && !bNoteOn(c)) {
        g.curSuit = c;
        if (topOfCurrent(f)) return true;
    }
    g.curSuit = c;
    // d. Partner's card just above the seat's in the noted suit: the top card.
    return seatLengthIn(c) >= 2 && !playedAtLeast(c, 8) && !lhoSuitMark() && bNoteNames(c) &&
           g.planMemoB.flag == 0 && partners(c, 2) == own(c, 1) + 1 &&
           ourSideHoldsTopCards(false) && topOfCurrent(f);
}

// O4: a long fit, the suit nearly out and the trump ace missing: cash the three-card suit
// that runs.
bool cashThreeCardSuitBeforeTrumps(FallbackRules& f, Suit c) {
    const AGlobal& g = sharedGlobal();
    if (f.trumpsLocated || !levelAtMostFive()) return false;
    if (!(f.trumpMajority && g.trumpFitLength > 8 && c != f.trumps && seatHolds(c) &&
          partnerHolds(c) && !ourSideHasMasterSequence() && playedAtLeast(c, 8) &&
          partnerLengthIn(c) == 1)) {
        return false;
    }
    if (!(seatLengthIn(c) == 1 && !playedAtLeast(f.trumps, 1) && !located(f.trumps, kAce) &&
          countHighTrumpsWithPartner() == 4)) {
        return false;
    }
    const Suit run = findSuitWithMasterForPlay(c);
    if (!(inSuitRange(run) && seatLengthIn(run) == 3 && !playedAtLeast(run, 5) &&
          isEquivalentUp(own(run, 1), own(run, 2)))) {
        return false;
    }
    commitTop(run, f.decided);
    return true;
}

// O5 and O6: the trumps being set up on an eight-card fit, the current suit nearly out: keep
// on with the remembered suit, or ruff with the trumps noted. Answers whether the branch ends.
bool rememberedSuitOrRuff(FallbackRules& f, Suit c) {
    AGlobal& g = sharedGlobal();
    const Suit e = g.establishSuit;
    const bool base = !f.trumpsLocated && f.trumpMajority && e == f.trumps && c != f.trumps &&
                      seatHolds(c) && playedAtLeast(c, 8);
    if (!base) return false;
    // O5.
    if (levelAtMostFive() && g.trumpFitLength == 8 && !g.trumpSafetyFlag && !bNoteOn(c)) {
        const Suit m = g.chosenSuitMemo;
        if (!oppSet(2) && isSideSuit(f, m) && !g.playRuleFlagB && m == g.planSuit &&
            g.suitChoiceFlags[1] && seatHolds(m) && playedAtLeast(m, 8) && !playedAtLeast(m, 9) &&
            !opponentShowedOutOf(m)) {
            g.curSuit = m;
            if (holdsMasterCard()) {
                if (topOfCurrent(f)) return true;
            } else if (ourSideHoldsTopCards(false) && playInCurrent(f)) {
                return true;
            }
            playInCurrent(f);
            return true;
        }
    }
    // O6.
    if (!bNoteOn(c) && !oppSet(2)) {
        g.chosenSuitMemo = f.trumps;
        chooseDeclarerSideCard(f.decided);
        return true;
    }
    return false;
}

// O7 to O10. Answers whether the branch ends; sets trumpsRuleTried when O9 or O10 applied.
bool masterAndTrumpRules(FallbackRules& f, Suit c) {
    AGlobal& g = sharedGlobal();
    // O7: every card of the suit counted and the master with the seat: cash it.
    if (f.trumpsLocated && c != f.trumps && allCardsOfSuitAccounted() && holdsMasterCard() &&
        topOfCurrent(f)) {
        return true;
    }
    // O8 to O10 read the current suit as O7 leaves it.
    c = g.curSuit;
    // O8: a slam with trumps current and in control: the long suit or its master.
    std::int32_t a = 0;
    std::int32_t b = 0;
    const Suit memo = g.chosenSuitMemo;
    if (c == f.trumps && isSideSuit(f, memo) && smallSlam() && trumpsAllOut(1) &&
        trumpControlTest() && seatHolds(f.trumps) && partnerHolds(f.trumps) &&
        longSuitsPattern(a, b) && !seatHolds(memo) && partnerHolds(memo) &&
        cashTopCardOfSuit(a, b)) {
        f.decided = 1;
        return true;
    }
    if (c != f.trumps) return false;
    // O9: partner's singleton with trumps while the seat has none: plan it for partner and
    // low in the side suit left.
    if (partnerHasSingletonSideSuit()) {
        const Suit s = g.chosenSuit;
        if (!seatHolds(f.trumps) && trumpsAllOut(1) && !topTrumpBeatsOpponents(false) &&
            partnerHolds(f.trumps) && onlySideSuitWithTrumps() && ourSideHoldsTopCards(true)) {
            g.planSuit = s;
            g.planSeat = f.partner;
            noteChosenSuit(s);
            if (onlySideSuitWithTrumps()) lowestOfChosen(f);
            return true;
        }
    }
    // O10: one trump out above ours, an honour out in a side suit: its top card, or low
    // towards a high second card.
    if (trumpsAllOut(1) && !topTrumpBeatsOpponents(false) && seatHolds(f.trumps) &&
        partnerHolds(f.trumps) && findSuitOpponentsHoldHonour()) {
        const Suit h = g.chosenSuit;
        if (own(h, 2) < kJack || partners(h, 1) < kJack || partnerLengthIn(h) >= 3 ||
            seatLengthIn(h) <= 2) {
            commitTop(h, f.decided);
        } else {
            playLowest(h, f.decided);
        }
        return true;
    }
    return false;
}

// O11j: a low card of the last trick's suit while dummy can ruff, or the lowest side card
// for the leader.
bool lowWhileDummyRuffs(FallbackRules& f, Suit c) {
    const AGlobal& g = sharedGlobal();
    if (!dummyHoldsLastWinnerSuit(0) && dummyHoldsTrump(0) && lowInLastTrickSuit(f)) return true;
    if (c != f.trumps && !partnerHolds(c) && g.shortestSuitCount == 0 && dummyHoldsTrump(0) &&
        chooseLowestCardForLeadSeat() > 0) {
        f.decided = 1;
        return true;
    }
    return false;
}

// O11k: late, two trumps out with our master and the defence near setting: draw them.
void drawLastTwoTrumps(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    if (!(f.tricks >= 6 && g.trumpContract && !f.trumpsLocated && oppSet(1) &&
          twoTrumpsOutWithMaster())) {
        return;
    }
    g.curSuit = f.trumps;
    g.chosenSuit = f.trumps;
    if (holdsMasterCard()) {
        commitTop(f.trumps, f.decided);
    } else if (seatHolds(f.trumps)) {
        playLowest(f.trumps, f.decided);
    }
}

// O11c to O11g, declarer at the five level or lower. Answers whether the branch ends.
bool declarerLowLevelRules(FallbackRules& f, Suit c) {
    AGlobal& g = sharedGlobal();
    const Suit e = g.establishSuit;
    // c. The trump plan noted, the seat's jack third over partner's small cards: the top card.
    if ((!f.trumpsLocated || c != f.trumps) && sidePlannedTrumpSuit() && own(c, 3) >= kJack &&
        partners(c, 1) <= kTen && topOfCurrent(f)) {
        return true;
    }
    g.curSuit = c;
    // d. The master over partner's singleton without the top cards: cash it.
    if (c != f.trumps && holdsMasterCard() && partnerLengthIn(c) <= 1 &&
        (f.trumpsLocated || (!playedAtLeast(c, 9) && !opponentShowedOutOf(c))) &&
        !ourSideHoldsTopCards(false) && topOfCurrent(f)) {
        return true;
    }
    g.curSuit = c;
    // e. Trumps current with one out, a long fit: the suit being established to the card
    //    choice.
    if (c == f.trumps && partnerHolds(f.trumps) && trumpsAllOut(1) && !ourSideHasMasterSequence() &&
        isSideSuit(f, e) && partnerLengthIn(e) <= 2 && seatLengthIn(e) >= 3 &&
        workHandLength(e) >= 5 && !holdsMasterInSuit(e) && playedRank(e, 1) <= kQueen &&
        partners(e, 1) <= kQueen && partners(e, 1) != kNoCard && g.trumpFitLength > 9 &&
        !oppSet(2)) {
        noteChosenSuit(e);
        chooseDeclarerSideCard(f.decided);
        return true;
    }
    // f. Three trumps out, a high trump with us: the top trump, or low in the last trick's
    //    suit below the queen.
    if (!f.trumpsLocated && c == f.trumps &&
        (own(f.trumps, 1) > kJack || (partners(f.trumps, 1) >= kQueen && seatHolds(f.trumps))) &&
        !ourSideHasMasterSequence() && trumpsAllOut(3) && !opponentShowedOutOf(f.trumps) &&
        !oppSet(1)) {
        if (own(f.trumps, 1) < kQueen) {
            if (lowInLastTrickSuit(f)) return true;
        } else if (topOfCurrent(f) || lowInLastTrickSuit(f)) {
            return true;
        }
    }
    g.curSuit = c;
    // g. Without the master sequence, or with the suit part run: low in the last trick's suit.
    if ((!f.trumpsLocated || c != f.trumps) && !lowestCardOverDummyTop(false)) {
        g.curSuit = c;
        const bool trumpsMaster = c == f.trumps && trumpsAllOut(1) && holdsMasterCard();
        const bool partRun =
            !f.trumpsLocated && !trumpsMaster && (playedAtLeast(c, 5) || opponentShowedOutOf(c));
        if ((!ourSideHasMasterSequence() || partRun) && lowInLastTrickSuit(f)) return true;
    }
    return false;
}

}  // namespace

// C, the suit each rule reads, is the current suit as that rule starts, read where the rule
// before leaves it; within a rule, C is put back after the finders its sub-rules ask.
void runOtherSuitBranch(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.curSuit)) return;
    if (topOfLongSuitHighThird(f, g.curSuit)) return;
    if (shortTopHonourSuit(f)) return;
    if (playOnWithTrumpMajority(f, g.curSuit)) return;
    if (cashThreeCardSuitBeforeTrumps(f, g.curSuit)) return;
    if (rememberedSuitOrRuff(f, g.curSuit)) return;
    if (masterAndTrumpRules(f, g.curSuit)) return;
    const Suit c = g.curSuit;
    // O11a: the master three above partner's top with the card below it out: play the suit
    // to cash, the note kept for the next trick.
    const Rank top = own(c, 1);
    if (holdsMasterCard() && top == partners(c, 1) + 3 && located(static_cast<Rank>(top - 2)) &&
        !located(static_cast<Rank>(top - 1)) && bNoteNames(c) && findSuitToCashOrEstablish(false)) {
        g.curSuit = g.chosenSuit;
        playInCurrent(f);
        g.playRuleFlagG() = 1;
        return;
    }
    g.curSuit = c;
    // O11b: dummy goes straight to k; above the five level declarer goes to j.
    if (f.declarer) {
        if (levelAtMostFive() && declarerLowLevelRules(f, c)) return;
        g.curSuit = c;
        if (lowWhileDummyRuffs(f, c)) return;
    }
    drawLastTwoTrumps(f);
}

}  // namespace fallback_rules
