#include "engine/play/north_defence/dummy_ruff_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace defence;

bool dummyTwoTopSuitsNorthTrumpHonour() {
    const Suit trumps = sharedGlobal().trumpSuit;
    int solid = 0;
    for (Suit s = 1; s <= 4; ++s) {
        if (s != trumps && dummy(s, 3) == kQueen) ++solid;
    }
    return solid == 2 && dummy(trumps, 2) <= kJack && own(trumps, 2) <= kJack &&
           own(trumps, 1) >= kQueen;
}

bool voidInDummyLongMajorAfterStayman() {
    AGlobal& g = sharedGlobal();
    if (!pickSideSuitSeatIsVoidIn()) return false;
    const Suit c = g.chosenSuit;
    return (c == kSpades || c == kHearts) && dummyLength(c) >= 4 && dummy(c, 1) >= kQueen &&
           theirSideBidStayman();
}

void dummyRuffRules(DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // The working suit, the seat's cards of it and the cards of it played, as they stand until
    // a rule moves the working suit.
    Suit ws = g.curSuit;
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    const Suit w = t.lastWon;
    const Seat dummySeatNow = dummySeat();
    const int level = contractLevel();
    int held = ownLength(ws);
    int gone = playedCount(ws);
    if (decided || t.completed >= 5 || !inSuitRange(ws) || dummyLength(ws) > 0 ||
        !dummyHoldsTrump()) {
        return;
    }
    // 1. The noted suit again when dummy's trumps are all high: it cannot ruff cheaply.
    if (g.suitChoiceFlags[3] && g.leadMemo >= 1 && g.leadMemo == ws && held > 0 &&
        lowestOf(dummySeatNow, trumps) >= kJack && !partnerTrumpMark()) {
        leadLow(g.leadMemo, decided);
        return;
    }
    // 2. The seat's longest suit against a two-bid side whose first suit was not their last.
    if (theirSideFlagFBit() && theirSavedCallA(kCallStrain) != theirHighestSuitBid() &&
        t.longestHeldSuit == ws) {
        commitSuit(t.longestHeldSuit, decided);
        return;
    }
    // 3. Fourth trick after partner's king lead: declarer has none left, and dummy's low trumps
    // ruff only what partner can over-ruff.
    if (t.completed == 3 && partnerLedOpening() && g.ledCardRank == kKing && led == ws &&
        dealtLength(ws) >= 4 && dummy(trumps, 1) <= kJack && own(trumps, 1) <= kTen &&
        held + gone == 13 && leadLow(ws, decided)) {
        return;
    }
    // 4. After the seat's king lead, with trumps untouched and its own short and low.
    if (g.playLoopSeat == t.partner && seatLedOpening() && g.ledCardRank == kKing && led == ws &&
        untouched(trumps) && ownLength(trumps) <= 1 && own(trumps, 1) <= kTen &&
        dummy(trumps, 1) <= kJack && held + gone == 12 && leadLow(ws, decided)) {
        return;
    }
    // 5. A trump lead to cut dummy's ruffs, the opening-lead suit staying the plan.
    if (g.playLoopSeat == t.partner && seatLedOpening() && led == ws && held > 0 &&
        untouched(trumps) && dummyLength(trumps) <= 4 && own(trumps, 1) <= kTen &&
        held + gone == 13 && voidInDummyLongMajorAfterStayman()) {
        g.curSuit = trumps;
        if (leadLow(trumps, decided)) recordPlan(led);
        return;
    }
    if (level < 6) {
        // 6.1 Dummy's two solid side suits and the seat's trump honour: force dummy to ruff.
        if (dummyTwoTopSuitsNorthTrumpHonour() && leadLow(ws, decided)) return;
        // 6.2 The last card of the suit, the seat's J-x-9 of trumps over dummy's short trumps.
        if (gone >= 12 && lastOpponentBidByRho() && g.dummyLetter == rhoSeatLetter() &&
            g.callStrain != t.theirLast[kCallStrain] && dealtLength(trumps) == 3 &&
            dealt(trumps, 1) == kJack && dealt(trumps, 3) == kNine && dummyLength(trumps) <= 2 &&
            dummy(trumps, 1) >= kQueen && dummy(trumps, 2) != kNoCard && dummy(trumps, 2) <= 6 &&
            leadLow(ws, decided)) {
            return;
        }
        // 6.3 After partner's ace lead, the seat's good trumps over dummy's second trump.
        if (partnerLedOpening() && g.ledCardRank == kAce && led == ws && g.bidderHcp >= 7 &&
            g.playSeatHcp >= 13 && ownLength(trumps) >= 3 && own(trumps, 2) >= kTen &&
            dummy(trumps, 2) < own(trumps, 1) && dummy(trumps, 1) >= kTen &&
            findSuitWithMasterForPlay(led) == 0 && leadLow(ws, decided)) {
            return;
        }
    }
    // 7. Partner's low lead with four cards gone: on with the suit while trumps are untouched.
    if (g.playLoopSeat == g.curSeat && partnerLedOpening() && g.ledCardRank != kNoCard &&
        g.ledCardRank <= 3 && playedRank(led, 4) == g.ledCardRank && dummyLength(led) > 0 &&
        ownLength(led) > 0 && playedCount(led) == 4 && ownLength(trumps) <= 2 &&
        untouched(trumps) && !partnerTrumpMark()) {
        g.curSuit = led;
        leadLow(led, decided);
        return;
    }
    // 8. The last cards of the opening-lead suit into dummy's A-K-Q of trumps.
    if (level < 6 && ws == led && held > 0 && gone >= 12 && dummyLength(trumps) == 3 &&
        dummy(trumps, 3) == kQueen && ownLength(trumps) <= 1 && g.bidderHcp >= 13 &&
        leadLow(ws, decided)) {
        return;
    }
    // 9. Partner's suit while dummy's trumps are low.
    if (ws != led && ws == t.partnerSuit && ownLength(trumps) <= 2 && dummy(trumps, 1) <= kJack &&
        leadLow(ws, decided)) {
        return;
    }
    // 10. The seat's firm plan, its trumps short and low against dummy's low trumps.
    if (level < 6 && (t.completed == 1 || t.completed == 2) && ownLength(trumps) <= 1 &&
        own(trumps, 1) <= kTen && g.defencePlanSuit == ws && g.defencePlanSeat == g.curSeat &&
        g.defencePlanFlag && dummy(trumps, 1) <= kTen && leadLow(ws, decided)) {
        return;
    }
    // 11. The noted plan suit when the opponents' trumps came from their first suit.
    const Suit m = g.leadMemo;
    if (m >= 1 && m <= 4 && m == g.defencePlanSuit && g.defencePlanSeat == g.curSeat &&
        g.defencePlanFlag && level < 6 && dealt(m, 2) <= kQueen && dummyLength(m) == 0 &&
        dummy(trumps, 1) <= kQueen && playedRank(trumps, 2) <= kJack && playedCount(m) >= 8 &&
        ownLength(m) > 0 && t.theirLast[kCallStrain] != g.callStrain &&
        theirSavedCallA(kCallStrain) == g.callStrain &&
        theirSavedCallE(kCallStrain) != g.callStrain && dummyOriginalLengthOf(trumps) < 4 &&
        dealtLength(trumps) <= 2) {
        leadLow(m, decided);
        return;
    }
    // 12. Back to partner's ace suit: partner can win it and give the seat its ruff.
    if (!t.trumpsAccounted && led != ws && partnerLedOpening() && g.ledCardRank == kAce &&
        g.trickWinners[1] == t.partner && g.trickHistory[2][1].suit != led &&
        dummyLength(led) > 0 && !opponentShowedOutOf(led) && w != trumps &&
        ownLength(trumps) == 1 && dummyLength(w) == 0 && dummyOriginalLengthOf(w) < 3) {
        leadLow(led, decided);
        return;
    }
    // 13. Partner's three-level bid against their notrump: an unbid suit.
    if (g.levelAdvanced && t.ourLast[kCallLetter] == seatLetter(t.partner) &&
        g.defenceTarget != 0 && g.defenceTarget != t.targetSuit && !partnerTrumpMark() &&
        ourSeatMark() == seatLetter(t.partner) && t.ourLast[kCallLevel] == '3' &&
        t.theirLast[kCallStrain] == kNotrumpLetter && wouldSetContractWith(1) &&
        ourSideVulnerable() && unbidSuitOtherThan(ws) && chooseLowestCardOfChosenSuit()) {
        decided = 1;
        return;
    }
    // The lowest card of the unbid suit moved the working suit there even when the seat is
    // void in it: the rules below test the working suit where it now stands.
    ws = g.curSuit;
    held = ownLength(ws);
    gone = playedCount(ws);
    // 14. A low trump when dummy is short in the suit won: dummy's ruffs cost it trumps.
    if (led != ws && w != trumps && ownLength(trumps) > 0 && lowestOf(g.curSeat, trumps) <= kNine &&
        dummyLength(w) == 0 && dummyOriginalLengthOf(w) < 3) {
        leadLow(trumps, decided);
        return;
    }
    // 15. Partner cashed the ace of the target suit under dummy's king: on with the lead suit.
    const Suit dt = g.defenceTarget;
    if (ws == led && dt >= 1 && dt <= 4 && dt != ws && playedCount(dt) == 1 &&
        highestPlayed(dt) == kAce && g.suitCardsOut[dt][1].seat == t.partner &&
        dummy(dt, 1) == kKing && w != trumps && gone == 11 && held > 0 && dummyLength(w) == 0 &&
        untouched(trumps) && dummyOriginalLengthOf(w) < 4 && !lhoSuitMark() &&
        dummy(trumps, 1) != kAce && wouldSetContractWith(1) && leadLow(ws, decided)) {
        return;
    }
    // 16. The last card of the suit below game, with no master elsewhere.
    if (gone >= 12 && held > 0 && dealtLength(trumps) <= 3 && untouched(trumps) &&
        !isGameContract() && findSuitWithMasterForPlay(ws) == 0 && leadLow(ws, decided)) {
        return;
    }
    // 17. Nothing fired: dummy would ruff the suit, so later rules avoid it.
    t.targetSuit = ws;
}
