// The second half of the block on partner's recorded suit: masters, honour switches, partner's
// suit with the right card, and trump leads. The rules read curSuit as the first half left it.
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/suit_marks.h"
#include "engine/play/north_defence/defence_card_routines.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_rule_predicates.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/north_defence/partner_suit_rules.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/defence_patterns.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace defence;

namespace {

// Dummy follows to curSuit without its master while it holds every other suit: declarer
// cannot discard on the suit.
bool dummyFollowsWithoutMaster() {
    const Suit cs = sharedGlobal().curSuit;
    return dummyLength(cs) > 0 && !dummyHoldsMaster() && dummyHoldsAllOtherSuits();
}

// Rule 14: the honour switch with a suit-preference card. True when the block is done.
bool honourSwitch(const DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit h = pickHonourSuitForSwitch();
    if (h < 1) return false;
    switchSignalBySuit(decided);
    if (!decided) return false;
    const Suit cs = g.curSuit;
    // a. The seat's master of the honour suit, dummy following: cash it.
    if (dummyLength(h) > 0 && playedCount(h) < 8 && holdsMasterInSuit(h) &&
        !opponentShowedOutOf(h)) {
        commitSuit(h, decided);
        return true;
    }
    // b. The seat's bare ace without trumps against dummy's Q-x or better: no switch.
    if (cs != kNoSuit && dummyLength(cs) >= 2 && dummy(cs, 1) >= kQueen && own(cs, 1) == kAce &&
        !holdsTrumpCard(g.curSeat)) {
        decided = 0;
        g.curSuit = t.lastWon;
        return false;
    }
    // c. Late, dummy short in the honour suit: lead it.
    const bool late = t.completed >= 8 && dummyLength(h) > 0;
    if (late && playedCount(h) < 6 && !holdsMasterInSuit(h) && !opponentShowedOutOf(h) &&
        dummyOriginalLengthOf(h) < 3 && !partnerShowedOutOfCurrentSuit()) {
        commitSuit(h, decided);
        return true;
    }
    // d. Late, its cards all placed and the seat's master: cash it.
    if (late && playedCount(h) >= 8 && holdsMasterInSuit(h)) {
        const int count = handHeldCount(h) + playedSlotCount(h) + dummyHeldCountOfSuit(h);
        if ((count == 13 || (count == 12 && !partnerSuitMark(h))) && opponentShowedOutOf(h)) {
            commitSuit(h, decided);
            return true;
        }
    }
    // e. The switch stands; the honour suit is the seat's shown suit.
    g.signalSuit = h;
    recordSeatSuit();
    g.chosenSuit = g.curSuit;
    return true;
}

// Rule 30: back to partner's suit, with a firm plan when the trumps allow.
void returnPartnersSuit(const DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit p = t.partnerSuit;
    const Suit pr = t.partnerRuffSuit;
    const Suit trumps = g.trumpSuit;
    const bool dummyHasIt = dummyLength(p) > 0;
    const bool go = dummyHasIt ? !opponentCanRuffCurrentSuit() : !dummyHoldsTrump();
    if (!go || partnerQueenLeadPattern()) return;
    g.chosenSuit = p;
    if (dummyHasIt && !partnerTrumpMark() && pr == p && inSuitRange(pr) &&
        dummy(pr, 1) < own(pr, 1) && holdsTrumpCard(g.curSeat) && holdsMasterInSuit(pr)) {
        commitPlayDecision(decided);
        return;
    }
    const TheDeckRec& secondLead = g.trickHistory[2][1];
    if (t.completed == 2 && dummyHasIt && secondLead.rank <= kTen && secondLead.seat == t.partner &&
        pr == kNoSuit && !partnerTrumpMark() && g.ledCardSuit == p && g.ledCardRank == kQueen &&
        dealt(p, 2) == kKing) {
        const bool lowCard =
            own(p, 2) >= kQueen || !holdsMasterInSuit(g.ledCardSuit) ||
            heldCountOfChosenSuit() + playedSlotCount(p) + dummyLength(t.lastWon) >= 13;
        if (!lowCard) {
            commitPlayDecision(decided);
            if (ownLength(trumps) >= 2 && own(trumps, 1) >= kJack &&
                own(trumps, 1) > dummy(trumps, 1)) {
                recordPlan(p);
            }
            return;
        }
    }
    leadLowestOfChosen(decided);
}

// Rules 12 to 30; false when the block ends with curSuit back at the suit won.
bool closingRules(DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit o = g.ledCardSuit;
    const Suit p = t.partnerSuit;
    Suit cs = g.curSuit;
    // 12. Third trick, the seat's K-J-x against dummy's Q-x-x: the jack, and a plan.
    if (t.completed == 2 && dummyLength(cs) == 3 && dummy(cs, 1) == kQueen && ownLength(cs) <= 3 &&
        own(cs, 1) == kKing && own(cs, 2) == kJack) {
        decided = 1;
        g.chosenCardIndex = 2;
        g.chosenSuit = cs;
        g.leadMemo = cs;
        planSuit(cs);
        return true;
    }
    // 13. Late, the king on the left and the ace unseen: the seat's last card through it.
    if (t.completed >= 7 && playedCount(cs) < 8 && dummy(cs, 1) != kAce && own(cs, 1) != kAce &&
        ownLength(cs) <= 1 && highestPlayed(cs) != kAce &&
        heldRank(lhoOf(g.curSeat), cs, 1) == kKing && playInCurrent(decided)) {
        return true;
    }
    // 14. An honour switch with a suit-preference card.
    if (honourSwitch(t, decided)) return true;
    cs = g.curSuit;
    // 15. Late: a master where dummy is void and out of trumps.
    if (t.completed >= 8 && findMasterSuitDummyVoid()) {
        commitPlayDecision(decided);
        return true;
    }
    // 16. The seat's master where dummy can neither follow nor ruff.
    if (holdsMasterCard() &&
        ((playedCount(cs) < 8 && !opponentMarkedRuffingCurrentSuit()) || t.trumpsAccounted) &&
        dummyLength(cs) == 0 && !dummyHoldsTrump()) {
        commitSuit(cs, decided);
        return true;
    }
    // 17. The seat's king, the ace unseen: lead through dummy, unless an opponent ruffs.
    if (t.completed < 6 && own(cs, 1) == kKing && !highCardPlayedInSuit(kAce)) {
        const bool through =
            dummyLength(cs) >= 2 && !dummyHoldsMaster() && dummyHoldsAllOtherSuits();
        const bool dummyOut = dummyLength(cs) == 0 && !dummyHoldsTrump() && !t.trumpsAccounted;
        if (((through && !t.trumpsAccounted) || dummyOut) && !opponentMarkedRuffingCurrentSuit()) {
            commitSuit(cs, decided);
            return true;
        }
    }
    // 18. The seat's long opening-lead suit without its master: dummy's ten-doubleton suit.
    const Suit m = g.countedLongestSuit;
    if (cs == o && dealtLength(cs) >= 5 && dummyFollowsWithoutMaster() && playedCount(cs) >= 8 &&
        !t.trumpsAccounted && inSuitRange(m) && dummy(m, 1) >= kQueen &&
        pickDummyTenDoubletonSuit() && !holdsMasterCard() && chooseLowestCardOfChosenSuit()) {
        decided = 1;
        return true;
    }
    // 19. Partner's lead suit all placed: the trial rules, the top card from Q-x-6 or better.
    if (holdsMasterCard() && dummyFollowsWithoutMaster() && t.completed < 5 && !t.trumpsAccounted &&
        partnerLedOpening() && trumps != o && !partnerTrumpMark() && own(o, 1) >= 6 &&
        dummyLength(o) > 0 && playedCount(o) == 8 && !opponentShowedOutOf(o) &&
        ownLength(cs) + dummyLength(t.lastWon) + playedCount(cs) == 13) {
        playTryCard(decided);
        if (decided) {
            if (g.chosenCardIndex == 2 && own(cs, 2) >= 5 && own(cs, 1) >= kQueen) {
                g.chosenCardIndex = 1;
            }
            return true;
        }
    }
    // 20. The trump ace from four and their first suit in dummy: the seat's king there.
    const char level = g.callLevel;
    const bool belowSlamFive = level >= '1' && level <= '5';
    if (belowSlamFive && dealtLength(trumps) >= 4 && dealt(trumps, 1) == kAce &&
        holdsMasterCard() && dummyFollowsWithoutMaster() && !t.trumpsAccounted &&
        g.callStrain == t.theirLast[kCallStrain] && inSuitRange(m) && m != trumps &&
        theirSavedCallD(kCallStrain) != g.callStrain && dealtLength(m) >= 3 && untouched(m) &&
        dummy(m, 1) == kQueen && dealt(m, 1) == kKing && dummyOriginalLengthOf(trumps) >= 3 &&
        theirSavedCallA(kCallStrain) == strainChar(m)) {
        commitSuit(m, decided);
        setPlan(m, 0);
        return true;
    }
    // 21. Nine of the suit between the seat and dummy: the seat's long suit under dummy's
    // doubleton, as a loose plan.
    const Suit l = t.longestHeldSuit;
    if (t.completed == 2 && currentSuitLengthAtDeal() + dummyOriginalLength() >= 9 &&
        holdsMasterCard() && dummyLength(cs) > 0 && !dummyHoldsMaster() &&
        !opponentMarkedRuffingCurrentSuit() && playedCount(cs) >= 8 && inSuitRange(l) &&
        own(l, 2) >= kTen && dummyLength(l) == 2 && own(l, 2) < dummy(l, 1) &&
        dummy(l, 1) < own(l, 1) && !holdsMasterInSuit(l)) {
        decided = 1;
        g.chosenSuit = l;
        g.chosenCardIndex = ownLength(l);
        setPlan(l, 0);
        return true;
    }
    // 22. Partner's two long suits: the one where the seat is over dummy.
    Suit a = kNoSuit;
    Suit b = kNoSuit;
    if (longSuitsPattern(a, b)) {
        const auto fits = [](Suit s) { return dummyLength(s) > 0 && dummy(s, 1) < own(s, 1); };
        const auto safe = [&](Suit s) { return t.trumpsAccounted || !opponentShowedOutOf(s); };
        if ((fits(a) && safe(a)) || (fits(b) && safe(b))) {
            const bool aceOverQueen =
                holdsMasterInSuit(a) && isEquivalentDown(own(a, 1), dummy(a, 1), a) &&
                dummy(a, 1) >= kQueen && !isDeclarersLho() && !wouldSetContractWith(1);
            commitSuit(fits(a) && safe(a) && !aceOverQueen ? a : b, decided);
            return true;
        }
    }
    // 23. Partner's low lead, dummy's long low suit: the seat's A-x-x there.
    if (cs != trumps && cs == o && g.ledCardRank <= 4 && partnerLedOpening() &&
        dummyOriginalLength() >= 3 && playedCount(cs) >= 8 && !dummyHoldsMaster() &&
        findDummyLongLowSuit() != 0 && aceThirdAgainstLowDummySuit() && wouldSetContractWith(2) &&
        chooseLowestCardOfChosenSuit()) {
        decided = 1;
        return true;
    }
    // 24. A part score, trumps untouched: a trump from the seat's low doubleton.
    if (level >= '1' && level <= '3' && dummyFollowsWithoutMaster() &&
        !opponentMarkedRuffingCurrentSuit() && untouched(trumps) && dummyTrumpCount() < 3 &&
        dealtLength(trumps) == 2 && own(trumps, 1) <= kJack && dummy(trumps, 1) <= kTen) {
        commitSuit(trumps, decided);
        planSuit(trumps);
        return true;
    }
    // 25. Partner's low lead won by the king on the right: the suit is marked to avoid.
    if (t.completed == 2 && cs != trumps && partnerLedOpening() && g.ledCardRank <= 5 &&
        g.playLoopSeat == g.curSeat && o == cs && playedRank(cs, 2) == kKing &&
        dummyLength(cs) <= 1 && dummy(cs, 1) <= kJack && dealtLength(cs) == 3 &&
        dealt(cs, 3) <= kJack && g.lastTrick[3].rank < g.ledCardRank &&
        findSuitWithMasterForPlay(cs) == 0) {
        g.defenceTarget = cs;
        t.targetSuit = cs;
        return true;
    }
    // 26. Early, the seat's master of a short suit dummy follows to: cash it.
    if (t.completed < 5 && dummyLength(cs) > 0 && dealtLength(cs) < 6 &&
        dummyOriginalLength() < 4 && holdsMasterCard() && dummyFollowsWithoutMaster() &&
        !opponentMarkedRuffingCurrentSuit() && !opponentCanRuffCurrentSuit() &&
        playedCount(cs) < 9 && resumeFromLeader(true)) {
        decided = 1;
        return true;
    }
    // 27. The seat's master with the suit's count open: cash it.
    if (dummyFollowsWithoutMaster() && !opponentMarkedRuffingCurrentSuit() && holdsMasterCard() &&
        !suitCountsAddUp(false)) {
        commitSuit(cs, decided);
        return true;
    }
    // 28. Dummy follows without the master, or can neither follow nor ruff: on with the suit.
    if (((dummyFollowsWithoutMaster() &&
          (t.trumpsAccounted || !opponentMarkedRuffingCurrentSuit())) ||
         (dummyLength(cs) == 0 && !dummyHoldsTrump())) &&
        playInCurrent(decided)) {
        return true;
    }
    // 29. Dummy's master and partner out of trumps (or trumps nearly gone): nothing more.
    if (ownLength(p) > 0 && dummyHoldsMaster() && !opponentCanRuffCurrentSuit() &&
        (partnerTrumpMark() || playedCount(trumps) >= 8)) {
        return false;
    }
    // 30. Partner's suit again.
    if (ownLength(p) > 0) returnPartnersSuit(t, decided);
    return decided != 0;
}

}  // namespace

void partnerSuitClosingRules(DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!decided && closingRules(t, decided)) return;
    if (!decided) g.curSuit = t.lastWon;
}
