// The continuation rules' third stretch: the later tricks (the planned suit, an endgame without
// trumps, the long suit), dummy's singletons, and the second trick after the opening lead.
#include "engine/core/auction_records.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/north_defence/continuation_groups.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/notrump/suit_tests.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"

using namespace defence;

void continuationLateRules(ContinuationTerms& c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided) return;
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    const Suit p = c.planned;
    const bool holdsTrump = holdsTrumpCard(g.curSeat);
    // 1. Late, partner's suit planned with the seat's master and length in trumps: lead low
    // for partner to keep the lead.
    if (c.completed > 5 && partnerLedOpening() && inSuitRange(p) && p == led && p != trumps &&
        p != c.target && playedCount(p) >= 7 && holdsMasterInSuit(p) && holdsTrump &&
        dealtLength(trumps) >= 4 && ownLength(p) >= 2 && playedCount(trumps) >= 11 &&
        levelAtMost('5') && !c.trumpsAccounted && opponentShowedOutOf(p)) {
        g.chosenSuit = p;
        if (leadLowestOfChosen(decided)) return;
    }
    // 2. The last card of a dealt doubleton, the seat keeping a trump for the ruff.
    if (holdsTrump && pickDealtDoubletonNowSingleton() && g.chosenSuit != c.target &&
        g.chosenSuit != g.defenceTarget) {
        commitPlayDecision(decided);
        return;
    }
    // 3. Early, the last cards of the suit won: cash the top one.
    const Suit cs = g.curSuit;
    if (c.completed < 5 && (dummyLength(cs) > 0 || !dummyHoldsTrump()) && playedCount(cs) >= 12 &&
        ownLength(cs) > 0 && !partnerTrumpMark()) {
        commitSuit(cs, decided);
        return;
    }
    // 4. Second trick from declarer's left: the seat's queen behind dummy's A-J.
    if (c.completed == 1 && isDeclarersLho() && pickSuitQueenBehindDummyAJ() &&
        leadLowestOfChosen(decided)) {
        return;
    }
    // 5. A trumpless endgame against dummy's honour in the opening-lead suit: on with it.
    if (c.completed >= 6 && c.completed <= 10 && !c.trumpsAccounted && led != g.defenceTarget &&
        seatLedOpening() && g.ledCardRank <= kJack && !dummyHoldsTrump() && !holdsTrump &&
        dummy(led, 1) >= kQueen && ownLength(led) > 0 && playedCount(trumps) >= 8 &&
        !partnerTrumpMark() && playedCount(led) >= 8 && led != trumps &&
        dummyOriginalTrumpLength() == 2) {
        g.curSuit = led;
        if (!partnerShowedOutOfCurrentSuit() && chooseLowestOrTopInSuit() != 0) {
            decided = 1;
            return;
        }
        g.curSuit = c.lastWon;
    }
    // 6. Partner's queen under the seat's ace lead: dummy's shortest suit, low and unbid.
    const Suit now = g.curSuit;
    if (c.completed < 4 && now != trumps && now != g.defenceTarget && now != c.target &&
        now != led && dealt(led, 2) == kKing && playedRank(led, 2) == kQueen &&
        g.suitCardsOut[led][2].seat == c.partner && seatLedOpening() && g.ledCardRank == kAce &&
        dummyOriginalShortestSuit() == now && dummyLength(now) > 0 && dummy(now, 1) <= kTen &&
        !inAuction(now) && chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        return;
    }
    // 7. The seat's master of dummy's singleton suit: cash it; otherwise that suit stays current.
    if (c.completed < 5 && findSuitDummySingleton()) {
        const Suit s = g.curSuit;
        if (s != trumps && s != g.defenceTarget && s != c.target && !opponentShowedOutOf(s) &&
            holdsMasterCard()) {
            commitSuit(s, decided);
            return;
        }
    }
    // 8. Not from declarer's left: a suit for the ruff where dummy is short of trumps.
    if (!isDeclarersLho() && findRuffSuitDummyShortTrumps() && leadLowestOfChosen(decided)) return;
    // 9. Early: the seat's four-card suit headed low, to the two.
    if (c.completed <= 3 && pickFourCardSuitToTheTwo() && leadLowestOfChosen(decided)) return;
    // 10. Second trick after the seat's king, partner encouraging: the suit won, and partner's
    // plan for it.
    if (c.completed == 1 && g.trumpContract && c.lastWon != trumps && seatLedOpening() &&
        g.ledCardRank == kKing) {
        const Rank card = g.lastTrick[3].rank;
        const bool encourages = c.reversed ? card <= 4 : card >= 5 && card <= kJack;
        if (encourages && ownLength(led) == 2 && own(led, 1) == kQueen && own(trumps, 1) >= kTen &&
            own(trumps, 1) > dummy(trumps, 1) && ownLength(trumps) >= 3 && dummyLength(led) >= 2 &&
            led != g.countedLongestSuit) {
            commitSuit(c.lastWon, decided);
            g.leadMemo = c.lastWon;
            g.defencePlanSuit = c.lastWon;
            g.defencePlanSeat = c.partner;
            return;
        }
    }
    g.curSuit = c.lastWon;
    // 11. The seat's K-J-x over dummy's queen.
    if (pickSuitKJxOverDummyQ() && leadLowestOfChosen(decided)) return;
    // 12. Third trick after partner's ace lead: the seat's own shown suit.
    const Rank won = g.lastTrickWinner.rank;
    const Suit r = seatRecordedSuit();
    if (c.completed == 2 && g.ledCardRank != kNoCard && partnerLedOpening() &&
        g.ledCardRank == kAce && g.lastTrick[2].rank != won - 1 && g.lastTrick[4].rank != won - 1 &&
        theirHighestSuitBid() != kNoStrain && inSuitRange(r) && led == g.defenceTarget &&
        (!dummyHoldsTrump() || dummyLength(r) > 0)) {
        g.chosenSuit = r;
        if (ownLength(r) > 0) {
            if (!dummyHoldsMasterIn(r) && !holdsMasterInSuit(r) && leadLowestOfChosen(decided)) {
                return;
            }
            commitPlayDecision(decided);
        }
    }
}
