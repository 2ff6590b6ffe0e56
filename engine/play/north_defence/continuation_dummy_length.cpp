// The continuation rules' fifth stretch: dummy's long low suit, the position in which dummy is
// void in the suit won and can ruff, and the leads that end with the long-suit rules.
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/north_defence/continuation_groups.h"
#include "engine/play/north_defence/defence_card_routines.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/start_of_play_notes.h"
#include "engine/play/support/suit_plans.h"

using namespace defence;

namespace {

// Rules 1 to 3: dummy's long low suit g, with trumps untouched and the seat's points.
void dummyLowSuit(const ContinuationTerms& c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit low = c.dummyLowSuit;
    if (!inSuitRange(low)) return;
    // 1. Q-x-x against dummy's three, dummy's aces elsewhere: the queen, noted.
    if (dummyHoldsTwoSideAces() && dealt(low, 3) == kQueen && dummyOriginalLengthOf(low) == 3 &&
        !opponentShowedOutOf(low) && !partnerTrumpMark() && findSuitWithMasterForPlay(low) == 0) {
        commitSuit(low, decided);
        g.leadMemo = low;
        return;
    }
    // 2. Dummy controls two side suits: the seat's second honour of its untouched suit.
    if (dummyControlsTwoSideSuits() && dummyLength(low) == 3 && untouched(low) &&
        dealt(low, 2) >= kJack && dealt(low, 1) != kAce && ownLength(low) >= 2) {
        decided = 1;
        g.chosenSuit = low;
        g.chosenCardIndex = 2;
        g.leadMemo = low;
        g.defencePlanSuit = low;
        return;
    }
    // 3. Dummy's A-K elsewhere: the lowest card of that suit.
    if (dummyHoldsAceInOtherSide() && dummy(g.chosenSuit, 2) == kKing &&
        !(low == g.leadMemo && low == g.defencePlanSuit) && chooseLowestCardOfChosenSuit()) {
        decided = 1;
    }
}

// Rules 4 to 8: dummy void in the suit won and holding a trump.
void dummyCanRuffWon(const ContinuationTerms& c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit w = c.lastWon;
    const Suit counted = g.countedLongestSuit;
    g.curSuit = w;
    setSuitNoteFlag();
    markDummyControlledSuits();
    g.cardChoiceFlag = 1;
    // 4. Every suit noted: dummy's longest suit, its master over the seat's touching cards.
    if (allCardChoiceSuitsFlagged()) {
        const Suit m = longestSuitOfCurrentSeat();
        g.curSuit = m;
        if (isSide(m)) {
            if (dummyMasterJustAboveDoubleton()) {
                g.curSuit = w;
                return;
            }
            if (dummyHoldsMasterIn(m) && dummyLength(m) >= 2 && dealtLength(m) <= 4 &&
                dummy(m, 1) == own(m, 1) + 1 && isEquivalentUp(own(m, 1), own(m, 2)) &&
                resumeFromLeader(true)) {
                decided = 1;
                return;
            }
            if (playInCurrent(decided)) return;
        }
        g.curSuit = w;
        return;
    }
    // 5. The seat's singleton in dummy's long suit, with a trump: lead it.
    const bool holdsTrump = holdsTrumpCard(g.curSeat);
    if (isSide(counted) && dealtLength(counted) == 1 && ownLength(counted) == 1 && holdsTrump) {
        commitSuit(counted, decided);
        return;
    }
    // 6. A trump against dummy's long suit, and trumps the plan with two or more.
    if (g.levelAdvanced && holdsTrump && seatHonourOverDummysLongSuit()) {
        g.curSuit = trumps;
        if (playInCurrent(decided) && ownLength(trumps) >= 2) {
            g.leadMemo = trumps;
            planSuit(trumps);
        }
        return;
    }
    // 7. Partner's ace lead with the points placed and the seat's good trumps: on with it.
    const Suit led = g.ledCardSuit;
    if (g.levelAdvanced && partnerLedOpening() && g.ledCardRank == kAce && g.curSuit == led &&
        ownLength(led) > 0 && g.bidderHcp + g.playSeatHcp >= 21 && own(trumps, 3) >= kNine &&
        playInCurrent(decided)) {
        return;
    }
    // 8. Length behind dummy's master in its long suit: a trump; else a sequence, or a low
    // doubleton in dummy's unbid long suit.
    if (holdsTrump && isSide(counted) && handHeldCount(counted) >= 4 && own(counted, 3) >= kTen &&
        untouched(counted) && dummyHoldsMasterIn(counted) && !dummyHoldsTwoSideAces()) {
        g.curSuit = trumps;
        playInCurrent(decided);
        return;
    }
    if (pickSuitThreeCardSequence() && g.chosenSuit != c.target &&
        g.chosenSuit != g.defenceTarget) {
        commitPlayDecision(decided);
        return;
    }
    if (isSide(counted) && counted != c.target && dealtLength(counted) <= 2 &&
        ownLength(counted) > 0 && own(counted, 1) <= kTen && dummyOriginalLengthOf(counted) > 4 &&
        dummy(counted, 1) != kAce && untouched(counted) && !inAuction(counted)) {
        commitSuit(counted, decided);
    }
}

}  // namespace

void continuationDummyLengthRules(ContinuationTerms& c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    if (!decided && untouched(trumps) && g.bidderHcp >= 13) dummyLowSuit(c, decided);
    if (!decided && dummyLength(c.lastWon) == 0 && dummyHoldsTrump()) dummyCanRuffWon(c, decided);
    // 9. Against a 1NT opening and a jump shift: a trump through dummy's long trumps.
    const char level = g.callLevel;
    if (!decided && level >= '1' && level <= '5' && c.theirLast[kCallLevel] == '1' &&
        c.theirLast[kCallStrain] == kNotrumpLetter && g.auctionFlagB && dealtLength(trumps) >= 3 &&
        dealt(trumps, 1) > dummy(trumps, 2) && dealt(trumps, 1) < dummy(trumps, 1) &&
        dummyLength(trumps) >= 5 && untouched(trumps) && anOpponentMadeJumpShift() &&
        findSuitWithMasterForPlay(trumps) == 0 && seatHoldsKQx() &&
        dummyLength(g.chosenSuit) == 3) {
        g.curSuit = trumps;
        playInCurrent(decided);
    }
    // 10. Two touching honours: the top one.
    if (!decided && pickSuitTwoTouchingHonours() && g.chosenSuit != c.target) {
        commitPlayDecision(decided);
        return;
    }
    // 11. Partner's ace lead nearly run out, dummy's aces elsewhere: on with it.
    const Suit led = g.ledCardSuit;
    if (!decided && g.levelAdvanced && partnerLedOpening() && g.curSuit == led &&
        ownLength(led) > 0 && ownLength(trumps) <= 3 && playedCount(led) >= 11 &&
        dummy(trumps, 1) <= kTen && !partnerTrumpMark() && !isGameContract() &&
        dummyHoldsTwoSideAces() && playInCurrent(decided)) {
        return;
    }
    // 12. Three tricks to set it: the seat's suit under dummy's king.
    if (!decided && g.levelAdvanced && c.completed < 5 && wouldSetContractWith(3) &&
        pickSuitUnderDummyKing() && ownLength(g.chosenSuit) > 0 && g.chosenSuit != c.target) {
        commitPlayDecision(decided);
        return;
    }
    // 13. The long-suit rules.
    if (!decided && inSuitRange(c.longSuit)) playLongSuitRules(decided);
}
