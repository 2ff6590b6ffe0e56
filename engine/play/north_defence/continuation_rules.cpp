#include "engine/play/north_defence/continuation_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/north_defence/continuation_groups.h"
#include "engine/play/north_defence/defence_card_routines.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace defence;

namespace {

ContinuationTerms setUp(Suit target) {
    AGlobal& g = sharedGlobal();
    ContinuationTerms c;
    c.completed = completedTrickCount();
    c.sideLastSuit = currentSideLastSuit();
    c.lastWon = g.lastTrickWinner.suit;
    c.trumpsAccounted = trumpsAccountedFor();
    c.longSuit = strictlyLongestSuitOfCurrentHand();
    c.partner = partner();
    c.theirLast = theirLastBidCopy();
    ourLastBid(c.ourLast);
    c.planned = plannedDefenceSuit();
    loadBidderHighCardPoints();
    c.dummyLowSuit = findDummyLongLowSuit();
    c.target = target;
    c.reversed = ourConvention("myRevSignF");
    return c;
}

// Rules 1 to 3.
void entryRules(const ContinuationTerms& c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit led = g.ledCardSuit;
    const Suit trumps = g.trumpSuit;
    // 1. The seat's Q-x of an unbid suit under dummy's A-J: the queen, and the plan.
    if (levelAtMost('5') && !c.trumpsAccounted && pickUnbidSuitQxUnderDummyAJ()) {
        commitPlayDecision(decided);
        planSuit(g.chosenSuit);
        return;
    }
    // 2. Partner discouraged the seat's lead: its singleton where dummy holds the master.
    if (seatLedOpening() && led == c.lastWon) {
        const Rank n = partnerKept(g.curSuit, 1);
        const bool discourages = c.reversed ? n >= 5 && n <= kJack : n <= 4;
        if (discourages && pickSideSingleton()) {
            const Suit s = g.chosenSuit;
            if (untouched(s) && holdsTrumpCard(g.curSeat) && dummyHoldsMasterIn(s) &&
                own(s, 1) != dummy(s, 1) - 1 && leadLowestOfChosen(decided)) {
                return;
            }
        }
    }
    // 3. Ten cards of the suit between the seat and dummy, partner's two: the singleton,
    // the opening-lead suit staying the plan.
    if (levelAtMost('5') && seatLedOpening() && c.completed == 1 &&
        currentSuitLengthAtDeal() + dummyOriginalLength() >= 10 && g.trickHistory[1][3].rank == 1 &&
        dealtLength(trumps) == 2 && pickSideSingleton() && leadLowestOfChosen(decided)) {
        recordPlan(led);
    }
}

// Rules 4 to 20 on the planned suit p (curSuit). True when curSuit is to stay p.
bool plannedSuitRules(const ContinuationTerms& c, Suit p, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit led = g.ledCardSuit;
    const Suit trumps = g.trumpSuit;
    const Suit ruffed = firstSuitOpponentRuffed();
    const int gone = playedCount(p);
    const bool isLong = p == c.longSuit;
    const bool early = isLong && gone < 4;
    const bool safe = c.trumpsAccounted || (p != ruffed && dummyLength(p) > 0);
    // 4. The seat's master over dummy's guarded honour: the plan waits.
    if (holdsMasterCard() && p != ruffed && own(p, 1) > dummy(p, 1) &&
        ((dummyLength(p) >= 2 && dummy(p, 1) >= kQueen) ||
         (p == g.countedLongestSuit && dummy(p, 1) >= kJack))) {
        return false;
    }
    // 5. The seat's king lead encouraged: on from Q-x.
    if (c.completed == 1 && p == led && g.ledCardRank == kKing && seatLedOpening()) {
        const Rank n = partnerKept(p, 1);
        const bool encourages = c.reversed ? n <= 4 : n >= 5;
        if (encourages && own(led, 1) == kQueen && own(led, 2) != kNoCard &&
            playInCurrent(decided)) {
            return false;
        }
    }
    // 6. The king lead held, the ten and lower left: on while the defence has three tricks.
    if (p == led && holdsMasterCard() && p != ruffed && dummyLength(p) >= 2 && own(p, 2) <= kTen &&
        seatLedOpening() && g.ledCardRank == kKing && playedRank(p, 2) == kKing &&
        playedRank(p, 3) <= kTen && findSuitWithMasterForPlay(led) >= 1 &&
        wouldSetContractWith(3) && playInCurrent(decided)) {
        return false;
    }
    // 7. Dummy's honour caught between the seat's top cards: the top card.
    const bool between = p != g.defenceTarget && p != ruffed && dummyLength(p) > 0 &&
                         dummy(p, 1) < own(p, 1) && dummy(p, 1) > own(p, 2);
    if ((c.trumpsAccounted || between) &&
        (highestPlayed(p) == kAce || (own(p, 1) != kKing && ownLength(p) >= 2)) &&
        resumeTop(decided)) {
        return false;
    }
    // 8. A three-card sequence at the head of the seat's long suit: its top card.
    if (early && safe && dealtLength(p) >= 4 && dealt(p, 1) >= kJack &&
        dealt(p, 1) == dealt(p, 3) + 2 && dummy(p, 1) < own(p, 2) && resumeTop(decided)) {
        return false;
    }
    // 9. K-x-9 over dummy's ten: the second card, for partner to lead through.
    if (early && dummyLength(p) >= 3 && dummy(p, 1) == kTen && own(p, 1) == kKing &&
        own(p, 3) == kNine) {
        decided = 1;
        g.chosenCardIndex = 2;
        g.chosenSuit = p;
        g.defencePlanSuit = p;
        g.defencePlanSeat = c.partner;
        return false;
    }
    // 10. An untouched long suit over dummy's short one, dummy without masters: a low trump.
    if (isLong && untouched(p) && (own(p, 1) == kQueen || own(p, 1) == kKing) &&
        dummyLength(p) > 0 && dummy(p, 1) < own(p, 2) && holdsTrumpCard(g.curSeat) &&
        dummyOriginalLengthOf(p) <= 2 && dummyMasterSuitOtherThan(0) == 0) {
        decided = 1;
        g.chosenSuit = trumps;
        g.chosenCardIndex = trumpHeldCount();
        return false;
    }
    // 11. K-Q or Q-J at the head of the long suit over dummy: the top card.
    if (early && own(p, 1) == own(p, 2) + 1 && (own(p, 1) == kQueen || own(p, 1) == kKing) &&
        safe && dummy(p, 1) < own(p, 2) && resumeTop(decided)) {
        return false;
    }
    // 12, 13. The king of the long suit with the ace unplaced: the master trump, or the lowest
    // card of a suit dummy controls.
    const bool kingEarly = isLong && !c.trumpsAccounted && gone < 4 && p != ruffed &&
                           dummyLength(p) >= 2 && own(p, 1) == kKing && !isRankAccountedFor(kAce);
    if (kingEarly && wouldSetContractWith(2) && holdsMasterInSuit(trumps)) {
        commitSuit(trumps, decided);
        return false;
    }
    if (kingEarly && dummy(p, 1) <= kQueen && wouldSetContractWith(1)) {
        const Suit m = dummyMasterSuitOtherThan(p);
        if (m > 0 && ownLength(m) > 0) {
            decided = 1;
            g.chosenSuit = m;
            g.chosenCardIndex = heldCountOfChosenSuit();
            return false;
        }
    }
    // 14. Q-x-x over dummy's length: the second card.
    if (early && dummyLength(p) >= 3 && dummy(p, 1) < own(p, 2) &&
        (c.trumpsAccounted || p != ruffed) && ownLength(p) >= 3 && own(p, 1) == kQueen) {
        decided = 1;
        g.chosenCardIndex = 2;
        g.chosenSuit = p;
        return false;
    }
    // 15. The long suit over dummy's low cards.
    if (early && safe && dummy(p, 1) < own(p, 2) && playInCurrent(decided)) return false;
    // 16. Q-x-9 against dummy's honour and low cards: the second card, and the plan.
    if (early && dummyLength(p) >= 3 && dummy(p, 2) <= 7 &&
        (c.trumpsAccounted || (p != ruffed && dummy(p, 1) >= kQueen)) && own(p, 1) == kQueen &&
        own(p, 3) == kNine) {
        decided = 1;
        g.chosenCardIndex = 2;
        g.chosenSuit = p;
        planSuit(p);
        return false;
    }
    // 17. Length late in the play with trumps under dummy's: on with the suit.
    if (ownLength(p) >= 4 && gone >= 8 && dummyLength(p) > 0 && !c.trumpsAccounted &&
        own(trumps, 1) >= kJack && own(trumps, 1) < dummy(trumps, 1) && ownLength(trumps) >= 2 &&
        dummy(trumps, 2) <= kTen && playInCurrent(decided)) {
        return false;
    }
    // 18. Second trick, K-10 and length with two aces: the king, and the plan.
    if (c.completed == 1 && g.callLevel >= '3' && levelAtMost('5') && g.bidderHcp >= 15 && isLong &&
        dealtLength(p) >= 6 && dealt(p, 1) == kKing && dealt(p, 3) >= kTen &&
        aceCount() >= 2 && dummyLength(p) == 3 && resumeTop(decided)) {
        g.leadMemo = p;
        planSuit(p);
        return false;
    }
    // 19. Trumps drawn with partner's echo, partner's low lead placed: the trial rules.
    if (playedCount(trumps) == 8 && !holdsTrumpCard(g.curSeat) &&
        partnerHighLowWithSecondCard(trumps) && partnerLedOpening() && led != p &&
        g.ledCardRank <= 4 && playedCount(led) < 5 &&
        handHeldCount(led) + dummyHeldCountOfSuit(led) == 6 && dealt(led, 1) >= kTen &&
        dummy(led, 1) >= kTen && dummyLength(led) >= 3 && highestPlayed(led) >= kTen &&
        partnerLeadLooksLow()) {
        playTryCard(decided);
        return true;
    }
    // 20. Partner's king under the seat's lead: on with the long suit over dummy's low cards.
    if (c.completed == 2 && seatLedOpening() && g.playLoopSeat == c.partner &&
        g.trickHistory[1][3].rank == kKing && led == c.longSuit && dummyLength(c.longSuit) > 0 &&
        dummy(c.longSuit, 1) <= kJack && playInCurrent(decided)) {
        return false;
    }
    return false;
}

// Rules 21 to 29.
void earlyTrickRules(ContinuationTerms& c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit led = g.ledCardSuit;
    const Suit trumps = g.trumpSuit;
    const TheDeckRec& lastLead = g.lastTrick[1];
    const bool third = c.completed == 2;
    const bool notTarget = led != g.defenceTarget;
    // 21. The seat's king lead, then an ace of another suit: back to the opening-lead suit.
    if (!decided && g.levelAdvanced && third && notTarget && ownLength(led) > 0 &&
        lastLead.rank == kAce && lastLead.suit != led && g.ledCardRank == kKing) {
        continueOpeningLeadSuit(decided);
    }
    const bool queenPastSingleton = notTarget && dummyLength(led) == 1 && lastLead.suit != led &&
                                    partnerLedOpening() && g.ledCardRank == kQueen;
    // 22. Partner's queen past dummy's singleton: the seat's K-Q-x over dummy's low cards.
    if (!decided && c.completed < 5 && queenPastSingleton && pickSuitKQxOverDummyLow() &&
        untouched(g.chosenSuit) && leadLowestOfChosen(decided)) {
        return;
    }
    // 23. The same with the trump ace: the top of the seat's weak doubleton, for a ruff.
    const char v = doubletonSuitChar();
    const Suit vs = strainIndex(v);
    if (!decided && third && queenPastSingleton && own(trumps, 1) == kAce &&
        dealt(led, 2) != kKing && v != '0' && v != g.callStrain && inSuitRange(vs) && vs != led &&
        dummyLength(vs) >= 3 && dummy(vs, 1) <= kTen && dealt(vs, 1) <= kTen) {
        decided = 1;
        g.chosenSuit = vs;
        g.chosenCardIndex = 1;
        return;
    }
    // 24. The same with any trump: back to partner's suit.
    if (!decided && third && queenPastSingleton && holdsTrumpCard(g.curSeat)) {
        continueOpeningLeadSuit(decided);
    }
    // 25. The seat's card two below the honour led: its lowest card of partner's suit.
    if (!decided && third && notTarget && dummyLength(led) >= 2 && g.ledCardRank >= kJack &&
        g.ledCardRank == own(led, 2) + 2 && !partnerTrumpMark()) {
        g.curSuit = led;
        decided = 1;
        g.chosenCardIndex = ownLength(led);
        g.chosenSuit = led;
        g.leadMemo = led;
        return;
    }
    // 26. Dummy's long suit behind the honour lead: cash the suit won. (Departure: the seat
    // must still hold a card of the suit won; its top card would otherwise be a card not held.)
    if (!decided && c.completed == 1 && dummyLength(led) >= 5 &&
        (g.ledCardRank == kKing || g.ledCardRank == kAce) && own(led, 1) >= kKing &&
        !partnerTrumpMark() && ownLength(g.curSuit) > 0) {
        commitSuit(g.curSuit, decided);
        return;
    }
    // 27. Partner's low trump lead, the seat's single high trump over dummy's: cash it.
    if (!decided && levelAtMost('5') && c.completed == 1 && led == trumps && partnerLedOpening() &&
        g.ledCardRank <= 4 && ownLength(trumps) == 1 && own(trumps, 1) >= kJack &&
        own(trumps, 1) > dummy(trumps, 1)) {
        commitSuit(led, decided);
        return;
    }
    // 28. The left-hand opponent dropped an honour under the seat's master, the suit nearly
    // gone: it becomes the suit to avoid.
    const Suit cs = g.curSuit;
    const TheDeckRec& third3 = g.lastTrick[3];
    if (!decided && !c.trumpsAccounted && holdsMasterCard() &&
        third3.rank < g.lastTrickWinner.rank && seatLetter(third3.seat) == lhoSeatLetter() &&
        third3.rank >= kJack && dummy(cs, 1) >= kQueen &&
        ownLength(cs) + playedCount(cs) + dummyLength(cs) > 10) {
        c.target = cs;
    }
    // 29. Part score, partner's suit led twice into dummy's singleton: the lowest card of it.
    if (!decided && cs == led && !isGameContract() && third && !c.trumpsAccounted &&
        !holdsMasterCard() && led != trumps &&
        g.trickHistory[1][1].suit == g.trickHistory[2][1].suit && dummyLength(led) == 1 &&
        ownLength(led) > 0 && !opponentShowedOutOfCurrentSuit()) {
        decided = 1;
        g.chosenSuit = led;
        g.chosenCardIndex = heldCountOfChosenSuit();
    }
}

}  // namespace

void northDefenceContinuationRules(Suit targetSuit, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided) return;
    ContinuationTerms c = setUp(targetSuit);
    entryRules(c, decided);
    // The planned suit, while it is a side suit the target does not bar.
    const Suit p = c.planned;
    if (!decided && inSuitRange(p) && p != g.trumpSuit && p != c.target) {
        g.curSuit = p;
        const bool keepPlanned = plannedSuitRules(c, p, decided);
        if (!keepPlanned) g.curSuit = c.lastWon;
    }
    earlyTrickRules(c, decided);
    // Void-suit leads, cashing a master card, and two trump leads.
    continuationMasterRules(c, decided);
    // Later tricks, dummy's singletons and the second trick.
    continuationLateRules(c, decided);
    // Partner's high lead, suits only the seat holds, and tricks won with a trump.
    continuationHighLeadRules(c, decided);
    // Dummy's long low suit, dummy ready to ruff the suit won, and the long-suit rules.
    continuationDummyLengthRules(c, decided);
    // Switch leads and the fallback leads.
    continuationSwitchRules(c, decided);
    // Honour suits over dummy, trump leads, opening-lead follow-ups and the long suit.
    continuationFollowUpRules(c, decided);
    // The closing leads and fallbacks.
    continuationClosingRules(c, decided);
}
