// The continuation rules' fourth stretch: partner's high opening lead, a suit only the seat
// still holds, and the tricks won with a trump, worked on dummy's longest suit.
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/north_defence/continuation_groups.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"

using namespace defence;

namespace {

// Rules 1 to 6, after partner's opening lead of the ten or higher.
void partnersHighLead(const ContinuationTerms& c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit led = g.ledCardSuit;
    const Suit trumps = g.trumpSuit;
    const TheDeckRec& won = g.lastTrickWinner;
    // 1. Dummy's two singletons, partner encouraging in the second: lead it. With reversed
    // signals an empty slot there is the five or lower and encourages.
    if (secondDummySingleton() &&
        partnerEncouragesFiveOrLower(partnerKept(g.chosenSuit, 1), c.reversed) &&
        chooseLowestCardOfChosenSuit()) {
        decided = 1;
        return;
    }
    // 2. Dummy's master of partner's suit, the seat over dummy elsewhere: partner's suit again.
    // The picker names its suit in chosenSuit and leaves partner's suit current.
    g.curSuit = led;
    if (dummyHoldsMaster() && pickSideSuitOverDummyTop()) {
        const Suit x = g.chosenSuit;
        const bool aceOverDummyLongSuit =
            dummy(x, 1) >= kQueen && own(x, 1) == kAce && x == g.countedLongestSuit;
        if (!aceOverDummyLongSuit && resumeTop(decided)) return;
    }
    // 3. Dummy's master of partner's suit, our side on lead and no ruff for dummy: on with it.
    if (dummyHoldsMasterIn(led) && led != c.lastWon &&
        (won.seat == c.partner || won.seat == g.curSeat) && !dummyCanRuffSuit(led) &&
        playInCurrent(decided)) {
        return;
    }
    // 4. The seat's ace over dummy's king and a void beside dummy's trumps: the bare trump.
    bool trumpLed = false;
    if (g.ledCardRank != kAce && own(led, 1) == kAce && dummy(led, 1) == kKing &&
        ownLength(trumps) == 1 && own(trumps, 1) <= kNine && dummyLength(trumps) >= 3 &&
        firstSuitDummyVoidSeatHolds() && ownLength(g.curSuit) >= 4 && own(g.curSuit, 1) >= kJack) {
        commitSuit(trumps, decided);
        trumpLed = true;
    }
    if (!trumpLed) g.curSuit = led;
    // 5. Partner's suit while it cannot be ruffed.
    const Suit cs = g.curSuit;
    if (!decided && cs != g.defenceTarget && cs != c.target && g.ledCardRank != kAce &&
        (c.trumpsAccounted || (!opponentShowedOutOfCurrentSuit() && dummyLength(cs) > 0)) &&
        playInCurrent(decided)) {
        return;
    }
    // 6. Dummy void in the suit and the seat's ace in dummy's long suit: the seat's top card.
    const Suit m = g.countedLongestSuit;
    if (dummyLength(g.curSuit) == 0 && inSuitRange(m) && dummy(m, 3) == kJack &&
        own(m, 1) == kAce && own(g.curSuit, 1) >= kJack) {
        commitSuit(g.curSuit, decided);
    }
}

// Rules 10 to 16 on dummy's longest suit l after a trick won with a trump.
void dummyLongestSuit(const ContinuationTerms& c, Suit l, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit ruffed = firstSuitOpponentRuffed();
    const Suit partnersSuit = ourLastBidStrainIfNotMine();
    // 10. The seat's ace of dummy's untouched long suit from declarer's left: cash it, and plan.
    if (!c.trumpsAccounted && l != trumps && untouched(l) && ownLength(l) >= 2 &&
        own(l, 1) == kAce && isDeclarersLho() && inSuitRange(partnersSuit) && partnersSuit != l &&
        resumeTop(decided)) {
        recordPlan(l);
        return;
    }
    // 11. The seat's short king in dummy's long suit, the points placed: lead it, and plan.
    const int points = g.bidderHcp + g.playSeatHcp;
    if (l != trumps && ownLength(l) <= 2 && own(l, 1) == kKing && holdsTrumpCard(g.curSeat) &&
        untouched(l) && dummy(l, 1) <= kQueen && (points == 23 || points == 24) &&
        isDeclarersLho() && resumeTop(decided)) {
        recordPlan(l);
        return;
    }
    // 12. A-x-x against dummy's long suit with no trumps: a master elsewhere over dummy's.
    if (c.completed < 5 && l != trumps && ownLength(l) >= 3 && own(l, 1) == kAce &&
        !dummyHoldsTrump() && dummyLength(l) >= 6 && dummy(l, 2) == kQueen) {
        const Suit m = findSuitWithMasterForPlay(l);
        if (m >= 1 && dummy(m, 1) == own(m, 1) - 1) {
            g.curSuit = m;
            if (playInCurrent(decided)) return;
        }
    }
    // 13. From declarer's left, the seat over dummy's long suit: the suit for the seat.
    if (l != trumps && l != c.target && own(l, 1) > dummy(l, 1) && isDeclarersLho() &&
        chooseSuitForSeat(true) != 0) {
        decided = 1;
        return;
    }
    // 14. An honour over dummy's untouched long suit from declarer's right: the next stretch.
    if (l != trumps && untouched(l) && ownLength(l) >= 2 && own(l, 1) >= kQueen &&
        own(l, 1) > dummy(l, 1) && !isDeclarersLho() &&
        (c.trumpsAccounted || (l != ruffed && dummyLength(l) > 0))) {
        g.curSuit = c.lastWon;
        return;
    }
    // 15. Partner discouraged dummy's long suit: the noted suit. With normal signals an empty
    // slot (partner played no card of the suit) is the five or lower and discourages.
    const Suit memo = g.leadMemo;
    const Rank n = partnerKept(l, 1);
    const bool discourages = c.reversed ? n >= 5 && n <= kJack : partnerSignalFiveOrLower(n);
    if (l != trumps && inSuitRange(memo) && memo != l && ownLength(memo) > 0 &&
        !holdsMasterInSuit(l) && discourages && own(l, 1) > dummy(l, 1) && !isDeclarersLho() &&
        (c.trumpsAccounted || (l != ruffed && dummyLength(l) > 0))) {
        commitSuit(memo, decided);
        return;
    }
    // 16. Partner's two tricks and their switch: the seat's long suit they switched to.
    const auto& h = g.trickHistory;
    const Seat third = g.trickWinners[3];
    const Suit y = h[3][1].suit;
    const char level = g.callLevel;
    if (l != trumps && c.completed == 5 && partnerLedOpening() && level >= '1' && level <= '3' &&
        g.bidderHcp <= 2 && g.trickWinners[1] == c.partner && g.trickWinners[2] == c.partner &&
        third != c.partner && third != g.curSeat && h[2][1].suit == g.ledCardSuit &&
        g.ledCardSuit != trumps && y != g.ledCardSuit && h[5][1].suit == g.ledCardSuit &&
        dealtLength(y) >= 5 && y == g.countedLongestSuit &&
        (dealtLength(trumps) == 2 || dealtLength(trumps) == 3)) {
        g.chosenSuit = y;
        if (leadLowestOfChosen(decided)) return;
    }
    g.curSuit = c.lastWon;
}

}  // namespace

bool continuationHighLeadRules(ContinuationTerms& c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided) return false;
    const Rank won = g.lastTrickWinner.rank;
    // 1 to 6. Partner's opening lead of the ten or higher.
    if (c.completed < 5 && g.ledCardRank != kNoCard && partnerLedOpening() &&
        g.ledCardRank >= kTen && g.lastTrick[2].rank != won - 1 && g.lastTrick[4].rank != won - 1) {
        partnersHighLead(c, decided);
        if (decided) return true;
        g.curSuit = c.lastWon;
    }
    // 7. A suit only the seat still holds: cash it once trumps are drawn.
    if (countSuitsForDiscard() && c.trumpsAccounted) {
        decided = 1;
        return false;
    }
    // 8. Late in the play with a suit noted for later: the next stretch.
    g.curSuit = c.lastWon;
    if (anySeatPlayedEightCards() && pendingSuitFromNote() != 0) return false;
    // 9 to 16 only after a trick won with a trump.
    if (c.lastWon != g.trumpSuit) return false;
    // 9. Third trick after partner's lead: a trump through dummy's honour in the target suit.
    if (c.completed == 2 && g.lastTrick[1].seat == c.partner && !isGameContract() &&
        seatLedOpening() && g.ledCardRank <= 5 && c.target == g.ledCardSuit &&
        dummy(g.ledCardSuit, 1) >= kKing && playInCurrent(decided)) {
        return false;
    }
    // 10 to 16. Dummy's longest suit, the current suit for its rules.
    const Suit l = longestSuitOfCurrentSeat();
    g.curSuit = l;
    if (l == kNoSuit) {
        g.curSuit = c.lastWon;
        return false;
    }
    dummyLongestSuit(c, l, decided);
    return false;
}
