// The continuation rules' sixth stretch: a chain of switch leads that ends in two fallback
// leads (partner's card over dummy's top card, the seat's singleton with a trump).
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/north_defence/continuation_groups.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_rule_predicates.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/top_honour_pickers.h"

using namespace defence;

namespace {

// Rule 14: the shortest side suit sh.
void shortestSuitLead(const ContinuationTerms& c, Suit sh, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit w = c.lastWon;
    g.curSuit = sh;
    // a. K-x-x-x against dummy's Q-x and low trumps: the seat's doubleton under dummy's four.
    if (g.bidderHcp >= 14 && sh != c.target && c.target == g.ledCardSuit && ownLength(sh) == 4 &&
        own(sh, 1) == kKing && dummyLength(sh) >= 2 && dummy(sh, 1) == kQueen &&
        dummy(trumps, 1) <= kNine && untouched(trumps) && pickDoubletonUnderDummyTopFour() &&
        leadLowestOfChosen(decided)) {
        planSuit(g.chosenSuit);
        return;
    }
    g.curSuit = sh;
    // b. A-Q-x over dummy's K-x-x against their long suit: the ace, and the plan.
    if (playedCount(sh) <= 1 && ownLength(sh) >= 3 && own(sh, 1) == kAce && own(sh, 2) == kQueen &&
        dummyLength(sh) >= 3 && dummy(sh, 1) == kKing && dummy(sh, 2) <= kTen &&
        opponentsShowedTwoLevelOrHigher()) {
        commitSuit(sh, decided);
        planSuit(sh);
        g.defencePlanFlag = 1;
        return;
    }
    // c. The seat's king, trumps untouched: lead it, firmly once the ace is gone.
    const bool kingSecond = own(sh, 2) == kKing && ownLength(sh) >= 3 && dummyLength(sh) >= 3;
    const bool kingTop = own(sh, 1) == kKing && ownLength(sh) >= 2 && dummyLength(sh) >= 2;
    if ((kingSecond || kingTop) && playedCount(sh) < 6 && untouched(trumps) &&
        !opponentShowedOutOfCurrentSuit()) {
        commitSuit(sh, decided);
        planSuit(sh);
        if (highestPlayed(sh) == kAce) g.defencePlanFlag = 1;
        return;
    }
    // d. A-Q-x-x over dummy's K-x-x: the queen.
    if (ownLength(sh) >= 4 && own(sh, 1) == kAce && own(sh, 2) == kQueen && own(sh, 3) != kJack &&
        dummyLength(sh) >= 3 && dummy(sh, 1) == kKing && untouched(sh)) {
        decided = 1;
        g.chosenSuit = sh;
        g.chosenCardIndex = 2;
        return;
    }
    // e. The seat's last card of the suit won while dummy's masters wait: cash it.
    if (levelAtMost('5') && untouched(trumps) && dummyLength(w) == 0 && own(trumps, 1) <= kQueen &&
        dealtLength(trumps) <= 3 && suitStopper(trumps) && dummyHoldsMasterIn(sh) &&
        playedCount(w) >= 12 && ownLength(w) > 0 && !dummyHoldsMasterInTrumps() &&
        dummyMasterSuitOtherThan(sh) != 0 && wouldSetContractWith(1)) {
        decided = 1;
        g.chosenSuit = w;
        g.chosenCardIndex = 1;
        return;
    }
    // f. A low card of the short suit, or a signal or void choice other than an ace.
    g.curSuit = sh;
    if (chooseLowestOrTopInSuit() != 0 && own(g.chosenSuit, g.chosenCardIndex) <= kNine) {
        decided = 1;
        return;
    }
    if (chooseCardWhenVoidOrSignal() && own(g.chosenSuit, 1) != kAce) {
        decided = 1;
        return;
    }
    g.curSuit = w;
}

// Rules 1 to 16; a return goes on with the final rules.
void switchChain(const ContinuationTerms& c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    const Suit w = c.lastWon;
    const Suit counted = g.countedLongestSuit;
    const bool holdsTrump = holdsTrumpCard(g.curSeat);
    // 1. Early, with a trump: the seat's short low suit under dummy's length.
    if (c.completed < 5 && holdsTrump && pickShortLowSuitUnderDummyLength()) {
        const Suit picked = g.chosenSuit;
        const Suit sh = shortestSuitNotTrump();
        g.chosenSuit = picked;
        if ((sh == kNoSuit || c.completed > 2 || sh == picked) && leadLowestOfChosen(decided)) {
            return;
        }
    }
    // 2. Our side's mark, dummy's long suit without the ace on either side: low in it.
    if (ourSideFlagF() && isSide(counted) && trumps != kClubs && untouched(counted) &&
        dealtLength(counted) > 0 && dealt(counted, 1) != kAce && dummy(counted, 1) != kAce) {
        g.chosenSuit = counted;
        leadLowestOfChosen(decided);
        return;
    }
    // 3. Against 1NT with the points placed: the seat's long suit where dummy is void.
    const Suit ls = longestSuit();
    const CallChars& their = c.theirLast;
    if (their[kCallLevel] == '1' && their[kCallStrain] == kNotrumpLetter &&
        g.bidderHcp + g.playSeatHcp > 22 && c.completed < 5 && longestSuitLength() > 4 &&
        isSide(ls) && ownLength(ls) > 0 && ourSideDealtTopHonours(ls, false) &&
        dummyLength(ls) == 0) {
        const TheDeckRec& lead = g.lastTrick[1];
        const TheDeckRec& third = g.lastTrick[3];
        if (own(trumps, 1) >= kQueen && dummyTrumpCount() == trumpHeldCount() + 1 &&
            third.seat == c.partner && third.suit != lead.suit) {
            g.chosenSuit = ls;
            leadLowestOfChosen(decided);
        }
        return;
    }
    // 4. Three cards under dummy's honours: the top one.
    if (pickThreeCardSuitUnderDummyHonours()) {
        commitPlayDecision(decided);
        return;
    }
    // 5. Against their pre-empt: the seat's long suit while dummy is void somewhere.
    const char theirLevel = their[kCallLevel];
    const bool preempt = (theirLevel >= '3' && theirLevel <= '7') ||
                         (theirLevel == '2' && their[kCallStrain] != kClubLetter &&
                          theirConvention("myTwoWeakBidF"));
    if (c.completed <= 5 && theirSeatMark() == kUnset && preempt &&
        pickLongSuitWhenDummyVoidSomewhere() && leadLowestOfChosen(decided)) {
        return;
    }
    // 6. The seat's short ace over dummy's Q-x-x in an unbid suit: cash it.
    const Suit h = otherSuitHeadedByAce();
    if (c.completed <= 5 && levelAtMost('5') && h != kNoSuit && untouched(h) &&
        dealt(h, 2) != kKing && ownLength(h) >= 2 && dummy(h, 1) == kQueen &&
        dummyOriginalLengthOf(h) <= 3 && dealtLength(h) <= 3 && isSuitUnbid(h)) {
        commitSuit(h, decided);
        return;
    }
    // 7. Early, from declarer's right: a low unbid suit where dummy is short.
    const Suit low = c.dummyLowSuit;
    if (c.completed <= 3 && levelAtMost('5') && !isDeclarersLho() && inSuitRange(low) &&
        low != g.defenceTarget && low != c.target && low != trumps &&
        (dummyLength(low) == 2 || dummyLength(low) == 3) && untouched(low) && ownLength(low) > 0 &&
        own(low, 1) <= kTen && !inAuction(low)) {
        g.chosenSuit = low;
        leadLowestOfChosen(decided);
        return;
    }
    // 8. Dummy flat: a trump, the master when the seat holds it.
    if (trumpLeadWhenDummyBalanced()) {
        decided = 1;
        return;
    }
    // 9. A tenace over dummy: the second card.
    if (g.levelAdvanced && pickSuitWithTenaceOverDummy()) {
        decided = 1;
        g.chosenCardIndex = 2;
        return;
    }
    // 10. A side suit over dummy without the master: low, or the top of touching cards.
    if (findSuitOverDummyWithoutMaster() && isSide(g.chosenSuit) && leadLowestOfChosen(decided)) {
        const Suit s = g.chosenSuit;
        if (theirLevel >= '1' && theirLevel <= '2' && own(s, 1) >= kNine &&
            own(s, 1) == own(s, 2) + 1) {
            g.chosenCardIndex = 1;
        }
        return;
    }
    // 11. Four trumps under dummy's top trump: a trump.
    if (own(trumps, 1) >= kJack && own(trumps, 1) < dummy(trumps, 1) && ownLength(trumps) >= 4) {
        g.curSuit = trumps;
        playInCurrent(decided);
        return;
    }
    // 12. Dummy void in the opening-lead suit with its long K-x suit: on with the suit won.
    if (c.completed < 5 && dummyLength(w) == 0 && w == led && dummyHoldsTrump() &&
        isSide(counted) && dummyLength(counted) >= 6 && dummy(counted, 2) == kKing &&
        ownLength(trumps) >= 3 && playInCurrent(decided)) {
        return;
    }
    // 13. The seat's ace over dummy's honour in dummy's long suit: the second card.
    if (countedLongSuitAceOverDummyHonour()) {
        decided = 1;
        g.chosenSuit = counted;
        g.chosenCardIndex = 2;
        return;
    }
    // 14. The shortest side suit.
    const Suit sh = shortestSuitNotTrump();
    if (sh != kNoSuit) {
        shortestSuitLead(c, sh, decided);
        return;
    }
    // 15. The seat's second card over dummy, else the suit won when partner encouraged, while
    // the seat has a card of it left (the trick may have been won with its last one).
    if (pickSuitSecondCardOverDummy()) {
        commitPlayDecision(decided);
        return;
    }
    if (c.completed <= 5 && seatLedOpening() && ownLength(w) > 0 &&
        partnerEncouragesFiveOrLower(g.lastTrick[3].rank, c.reversed)) {
        commitSuit(w, decided);
        return;
    }
    // 16. A signal or void choice, its lowest card, unless dummy's long suit is strong.
    if (chooseCardWhenVoidOrSignal() && !dummyQueenInCountedSuit()) {
        decided = 1;
        g.chosenCardIndex = heldCountOfChosenSuit();
    }
}

}  // namespace

void continuationSwitchRules(ContinuationTerms& c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!decided) switchChain(c, decided);
    // 17. Partner's card over dummy's top card: low in that suit.
    if (!decided && pickSuitPartnerCardOverDummyTop() && leadLowestOfChosen(decided)) return;
    // 18. The seat's singleton with a trump, dummy following without the ace.
    if (!decided && seatSingletonWithTrumpDummyHolds()) {
        const Suit s = g.chosenSuit;
        if (s != g.defenceTarget && s != c.target && dummy(s, 1) != kAce)
            commitPlayDecision(decided);
    }
}
