// The defence's rules once an opponent has shown out of the opening-lead suit: go on with the
// suit for partner's ruff or a trump promotion, lead trumps, or switch. They may replace a
// choice made before them.
#include "engine/play/north_defence/shown_out_rules.h"
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/card_choice/suit_marks.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"

using namespace defence;

namespace {

// Partner's first kept card in the suit of the last trick's third card reads as a low card:
// the five or lower, or the six to the jack with reversed signals.
bool partnerCardReadsLow(const DefenceTerms& t) {
    const Rank v = partnerKept(sharedGlobal().lastTrick[3].suit, 1);
    return t.reversed ? v >= 5 && v <= kJack : v < 5;
}

// A search run as a test leaves the suit it found in chosenSuit; under an answer already
// decided whose slot that suit does not fill, the answer keeps its own suit, so the seat still
// leads a card it holds.
void keepDecidedAnswerPlayable(Suit kept, Flag decided) {
    AGlobal& g = sharedGlobal();
    if (decided && own(g.chosenSuit, g.chosenCardIndex) == kNoCard) g.chosenSuit = kept;
}

// True when the seat holds the master of no suit but the working suit.
bool noOtherMasterSuit(Flag decided) {
    const Suit kept = sharedGlobal().chosenSuit;
    const bool found = pickSuitWithMaster(true);
    keepDecidedAnswerPlayable(kept, decided);
    return !found;
}

// True when the seat has no ace to cash (no suit excluded).
bool noAceSuitToCash(Flag decided) {
    const Suit kept = sharedGlobal().chosenSuit;
    const bool found = findAceSuitToCash(kNoSuit);
    keepDecidedAnswerPlayable(kept, decided);
    return !found;
}

// Rules 4 to 22; true when one fired (the closing rule follows). Partner's high-low in the
// opening-lead suit counts here only with both cards kept: a lone high card is no echo yet.
bool opponentShowedOutRules(DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    const Suit ws = g.curSuit;
    const Suit c = g.countedLongestSuit;
    const int level = contractLevel();
    const TheDeckRec& third = g.lastTrick[3];
    const bool partnerThird = third.seat == t.partner;
    // 4. Partner's high-low under its honour lead, the seat void in trumps: a third round for
    // a trump promotion.
    if (t.completed == 2 && dealtLength(trumps) == 0 && level < 6 && dummy(trumps, 1) <= kNine &&
        partnerLedOpening() && g.ledCardRank >= kQueen && ws == led &&
        partnerHighLowWithSecondCard(led) && partnerThird && noOtherMasterSuit(decided) &&
        leadLow(ws, decided)) {
        return true;
    }
    // 5. Partner's high-low under the seat's honour lead, a master elsewhere: the third round.
    if (t.completed == 2 && level < 4 && seatLedOpening() &&
        (g.ledCardRank == kKing || g.ledCardRank == kAce) && ws == led &&
        partnerHighLowWithSecondCard(led) && partnerThird && pickSuitWithMaster(true)) {
        if (playedRank(ws, 3) == kQueen && own(ws, 1) == kJack) {
            commitSuit(ws, decided);
        } else {
            leadLow(ws, decided);
        }
        return true;
    }
    // 6. Partner's lead ruffed by dummy's long trumps: go on, the seat short in trumps.
    if (t.completed == 1 && partnerLedOpening() && wouldSetContractWith(1) &&
        dummyLength(ws) == 0 && dummyLength(trumps) >= 3 && dummy(trumps, 2) <= kTen &&
        ownLength(trumps) <= 1 && own(ws, 1) <= kQueen && playedRank(ws, 2) < kKing &&
        untouched(trumps) && leadLow(ws, decided)) {
        return true;
    }
    // 7. The suit counted out and dummy's trump jack under the seat's queen: cash.
    if (t.completed == 3 && partnerLedOpening() && wouldSetContractWith(1) &&
        dummy(trumps, 1) == kJack && own(trumps, 1) == kQueen && ownLength(trumps) >= 2 &&
        g.bidderHcp >= 12 && ownLength(ws) + playedCount(ws) == 13) {
        commitSuit(ws, decided);
        return true;
    }
    // 8. Against dummy's long suit with dummy short in trumps: the suit again.
    if (t.completed == 3 && seatLedOpening() && ws == led && t.theirLast[kCallLevel] >= '3' &&
        t.theirLast[kCallLevel] <= '7' && wouldSetContractWith(2) && dummyLength(trumps) <= 1 &&
        findSuitWithMasterForPlay(led) != kNoSuit && c >= 1 && c != ws && dummyLength(c) >= 6 &&
        dummy(c, 2) < own(c, 1) && ownLength(c) >= 2 && leadLow(ws, decided)) {
        return true;
    }
    // 9. Dummy's A-Q of trumps over the seat's king: force dummy to ruff.
    if (t.completed == 1 && seatLedOpening() && ws == led && dummy(trumps, 1) == kAce &&
        dummy(trumps, 2) == kQueen && dummyLength(trumps) <= 3 && dummyLength(led) == 0 &&
        own(trumps, 1) == kKing && ownLength(trumps) >= 2 && holdsMasterCard() &&
        leadTop(ws, decided)) {
        return true;
    }
    // 10. The bare trump ace and dummy void with low trumps: the master for a ruff.
    if (t.completed == 2 && own(trumps, 1) == kAce && dealtLength(trumps) == 1 &&
        partnerLedOpening() && ws == led && ws != trumps && dummyLength(ws) == 0 &&
        dummy(trumps, 1) <= kNine && holdsMasterCard() && leadTop(ws, decided)) {
        recordPlan(ws);
        return true;
    }
    // 11. Partner's king lead and the seat's long trumps: a forcing game.
    if (t.completed == 1 && partnerLedOpening() && g.ledCardRank == kKing && own(ws, 1) == kJack &&
        ownLength(trumps) >= 4 && dummyLength(trumps) <= 3 && c >= 1 && dummy(c, 4) >= kTen &&
        ownLength(c) <= 1 && leadLow(ws, decided)) {
        return true;
    }
    // 12. After the seat's ace, partner's high card and dummy void: on for dummy to ruff.
    if (t.completed == 1 && seatLedOpening() && g.ledCardRank == kAce && own(ws, 1) <= kTen &&
        holdsTrumpCard(g.curSeat) && dummyLength(ws) == 0 && third.rank >= kSeven &&
        leadLow(ws, decided)) {
        return true;
    }
    // 13. The seat's queen of trumps behind dummy's king: cash a master, the suit planned next.
    if (t.completed == 2 && level < 6 && own(trumps, 1) == kQueen && dummy(trumps, 1) == kKing &&
        dummyLength(trumps) <= 2 && ws != trumps && partnerLedOpening() &&
        (g.ledCardRank == kKing || g.ledCardRank == kAce) && dealt(ws, 1) == kQueen &&
        dealt(ws, 2) == kJack && dummyLength(ws) == 0 && third.rank == kJack) {
        const Suit m = findSuitWithMasterForPlay(ws);
        if (m >= 1) {
            commitSuit(m, decided);
            recordPlan(ws);
            return true;
        }
    }
    // 14. The seat's long opening-lead suit, unbid: keep leading it.
    if (level < 4 && seatLedOpening() && ownLength(trumps) <= 4 && longestSuitLength() >= 5 &&
        longestSuit() == led && c >= 1 && c != trumps && c != led && ownLength(led) > 0 &&
        !inAuction(led)) {
        g.leadMemo = led;
        g.curSuit = led;
        if (holdsMasterCard()) {
            leadTop(led, decided);
        } else {
            leadLow(led, decided);
        }
        return true;
    }
    // 15. The seat's four-card suit counted out and its trumps over dummy's: the suit again.
    if (level < 6 && playedCount(ws) >= 12 && own(trumps, 1) >= kJack &&
        dummy(trumps, 1) < own(trumps, 1) && t.completed < 5 && seatLedOpening() &&
        longestSuitLength() == 4 && longestSuit() == led && c != ws && c != trumps &&
        ownLength(led) > 0 && !inAuction(led) && wouldSetContractWith(1) && leadLow(ws, decided)) {
        return true;
    }
    // 16. Partner's discard asks for the suit of trick one again.
    if (!g.levelBasic && t.completed == 3 && level < 6 && suitCountsAddUp(false) &&
        ownLength(trumps) <= 2 && dummy(trumps, 1) != kNoCard && dummy(trumps, 1) <= kTen &&
        partnerLedOpening() && longestSuit() == led && c != ws && c != trumps &&
        ownLength(led) > 0 && !inAuction(led) && partnerThird &&
        third.suit != g.lastTrick[1].suit && dummyMasterSuitOtherThan(ws) != kNoSuit &&
        wouldSetContractWith(1) && partnerCardReadsLow(t) && leadLow(ws, decided)) {
        return true;
    }
    // 17. Partner bid game: the opening-lead suit again, the seat's trumps over dummy's.
    if (t.ourLast[kCallLevel] >= '4' && t.ourLast[kCallLevel] <= '7' &&
        t.ourLast[kCallLetter] == seatLetter(t.partner) && dummy(trumps, 1) < own(trumps, 1)) {
        g.leadMemo = led;
        leadLow(led, decided);
        return true;
    }
    const bool dummyVoidNoMaster = ws != trumps && findSuitWithMasterForPlay(ws) == kNoSuit &&
                                   dummyLength(ws) == 0 && untouched(trumps);
    // 18. Partner's suit, noted, with the seat's queen third: its top card.
    if (!g.levelBasic && t.completed == 3 && level < 6 && dealt(ws, 3) == kQueen &&
        ws == g.leadMemo && dummyVoidNoMaster && ws == t.partnerSuit && leadTop(ws, decided)) {
        return true;
    }
    // 19. The same against dummy's A-K-Q elsewhere, partner's card asking for it: low.
    if (!g.levelBasic && t.completed == 3 && level < 6 && dealt(ws, 3) == kQueen &&
        dummyVoidNoMaster && ws == t.partnerSuit && dummyQueenThirdInSideSuit() &&
        partnerCardReadsLow(t) && leadLow(ws, decided)) {
        return true;
    }
    // 20. Partner's suit with dummy void and dummy's long suit to come: the suit again.
    if (!g.levelBasic && t.completed == 2 && level < 6 && dealtLength(ws) >= 3 &&
        dummyVoidNoMaster && ws == t.partnerSuit && !dummyQueenThirdInSideSuit() && ws == led &&
        c >= 1 && c != led && c != trumps && dummyLength(c) >= 5 && dummy(c, 2) >= kJack &&
        dummy(c, 3) <= kNine && wouldSetContractWith(1) && leadLow(ws, decided)) {
        return true;
    }
    // 21. The seat's trumps over dummy's honour: force dummy with the suit again.
    if (g.levelAdvanced && t.completed == 3 && level < 6 && dealtLength(ws) >= 4 &&
        dealtLength(trumps) == 3 && dealt(trumps, 1) >= kTen && dummyVoidNoMaster &&
        t.partnerSuit == kNoSuit && dummy(trumps, 1) >= kQueen && dummy(trumps, 2) <= kNine &&
        playedCount(ws) >= 11 && !dummyQueenThirdInSideSuit() && wouldSetContractWith(1) &&
        c >= 1 && c != trumps && ws == led && dummyLength(c) >= 5 && dummy(c, 2) >= kJack &&
        dummy(c, 3) <= kNine && leadLow(ws, decided)) {
        return true;
    }
    // 22. The opening-lead suit becomes the target; with partner's high-low and a discard from
    // partner, a third round for partner's ruff.
    g.defenceTarget = led;
    t.targetSuit = led;
    if (level < 6 && t.completed == 3 && dealtLength(trumps) <= 2 && dealt(trumps, 1) <= kJack &&
        partnerLedOpening() && g.ledCardRank <= kNine && ws == led &&
        partnerHighLowWithSecondCard(led) && third.suit != led && partnerThird &&
        dealtLength(led) <= 5 && dummy(trumps, 1) <= kJack && noOtherMasterSuit(decided)) {
        leadLow(ws, decided);
    }
    return true;
}

}  // namespace

void shownOutRules(DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit led = g.ledCardSuit;
    const Suit trumps = g.trumpSuit;
    // 1. Partner's low lead, the suit ruffed by an opponent: cash the master of the suit won
    // when no ace is to be cashed.
    const Suit ws = g.curSuit;
    if (t.completed == 1 && partnerLedOpening() && g.ledCardRank <= kNine && holdsMasterCard() &&
        g.lastTrick[2].suit == ws && g.lastTrick[4].suit == ws && wouldSetContractWith(1) &&
        opponentShowedOutOf(led) && noAceSuitToCash(decided)) {
        commitSuit(ws, decided);
        return;
    }
    // 2. From the seventh trick on the rest of the section is skipped.
    if (t.completed >= 6) return;
    // 3. Only while no target is set and the seat still holds the opening-lead suit.
    if (g.defenceTarget != kNoSuit || ownLength(led) == 0) return;
    if (opponentShowedOutOf(led)) opponentShowedOutRules(t, decided);
    // 23. Cash the master of the opening-lead suit while dummy follows, partner following too.
    const Suit now = g.curSuit;
    const TheDeckRec& third = g.lastTrick[3];
    if (t.completed == 1 && contractLevel() < 6 && dealtLength(trumps) <= 3 &&
        dealt(trumps, 1) <= kJack && seatLedOpening() && now == led && dummyLength(now) > 0 &&
        holdsMasterCard() && third.seat == t.partner && third.suit == now &&
        dealtLength(led) <= 5 && noOtherMasterSuit(decided)) {
        leadTop(now, decided);
    }
}

bool pickSuitWithMaster(bool skipCurrent) {
    const AGlobal& g = sharedGlobal();
    return pickFirstSuitDirect(
        [&](Suit s) { return !(skipCurrent && s == g.curSuit) && holdsMasterInSuit(s); });
}
