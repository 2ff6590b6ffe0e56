/*
 * Judges the trump suit for the acting side: how many trumps the opponents have left, whether they
 * can be drawn, and whether side suits leave work for the trumps. drawTrumpOrCashRule turns this
 * into a play; it asks isTimeToDrawTrumps, which asks shouldDrawTrumps, which notes a plan in
 * trumpPlanFlags when none stands. A favourable answer sets drawTrumpsFlag, which that rule reads
 * on later calls. Many helpers read the suit under the shared curSuit, so it has to point at
 * trumps before they are asked, mostly under a guard that puts it back.
 */
#include "engine/play/support/trump_control.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/partner_card_count.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"

namespace {

// An empty dummyLetter means there is no dummy to compare with; without that check two unset
// letters could match.
bool dummyIsActingPartner() {
    const AGlobal& g = sharedGlobal();
    return g.dummyLetter != '\0' && g.dummyLetter == partnerLetter();
}

bool dummyIsActing() {
    const AGlobal& g = sharedGlobal();
    return g.dummyLetter != '\0' && g.dummyLetter == g.actingLetter;
}

// Reads the shown-out marks, not the hand: a seat without a mark counts as not void. With no valid
// trump suit the answer is false.
bool voidInTrumps(Seat seat) {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(seat) || !inSuitRange(g.trumpSuit)) return false;
    return g.trickShownOut[seatIndexNSEW(seat)][g.trumpSuit] != 0;
}

// A missing card touches nothing. Callers rely on this when they ask about second and third slots
// that may be empty.
bool touch(Rank a, Rank b) {
    return a != kNoCard && b != kNoCard && (a == b + 1 || b == a + 1);
}

// The opponents' trumps: 13 less the side's and the played ones.
int opponentsTrumps() {
    // curSuit must already be the trump suit. With 8 trumps in the side's hands and 3 played, the
    // opponents have 2.
    return 13 - sideLengthInCurrentSuit() - playedCountInSuit(false);
}

}  // namespace

std::int32_t trumpCountDummyOrOwn() {
    return dummyIsActingPartner() ? dummyTrumpCount() : trumpHeldCount();
}

std::int32_t originalLengthDummyOrOwn(std::int32_t suit) {
    if (!inSuitRange(suit)) return 0;
    const AGlobal& g = sharedGlobal();
    if (dummyIsActingPartner()) return g.dummyOriginalLengths[suit];
    // The own hand's length comes by subtraction: 8 with dummy less dummy's 3 gives 5.
    return lengthWithDummyOf(suit) - g.dummyOriginalLengths[suit];
}

bool opponentsHoldHighTrump() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.trumpSuit)) return false;
    // Slot 1 is the highest card, so it settles the matter: Q-4 counts, 10-9-8 does not.
    return heldRank(lhoOf(g.curSeat), g.trumpSuit, 1) >= kJack ||
           heldRank(rhoOf(g.curSeat), g.trumpSuit, 1) >= kJack;
}

// The left-hand opponent alone is marked out of trumps, so any the opponents still have are on the
// right.
bool sideFlagPairTestA() {
    const Seat seat = sharedGlobal().curSeat;
    return voidInTrumps(lhoOf(seat)) && !voidInTrumps(rhoOf(seat));
}

// The mirror case: only the right-hand opponent is marked out.
bool sideFlagPairTestB() {
    const Seat seat = sharedGlobal().curSeat;
    return voidInTrumps(rhoOf(seat)) && !voidInTrumps(lhoOf(seat));
}

bool sideHasSuitFlag() {
    const Seat seat = sharedGlobal().curSeat;
    return voidInTrumps(lhoOf(seat)) || voidInTrumps(rhoOf(seat));
}

bool rhoShownOutOfMemoSuit() {
    AGlobal& g = sharedGlobal();
    if (!currentSeatHoldsMemoSuit()) return false;
    // From here on curSuit stays on the memo suit, whatever the answer; only the early return
    // above leaves it as it was.
    g.curSuit = g.playMemoE;
    if (!inSuitRange(g.curSuit) || !inSeatRange(g.curSeat)) return false;
    return g.trickShownOut[seatIndexNSEW(rhoOf(g.curSeat))][g.curSuit] != 0 &&
           g.trickShownOut[seatIndexNSEW(lhoOf(g.curSeat))][g.curSuit] == 0;
}

// Looks for a last trump that one opponent holds alone and that outranks the top trump of both
// hands of the side, such as a lone queen over a jack and a nine. Either opponent may be the
// holder, so both orders are tried.
bool declarerCanRuffSafely() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.trumpSuit) || !trumpsAllOut(1)) return false;
    const Suit t = g.trumpSuit;
    const bool eastWest = isEastWest(g.curSeat);
    const Seat a = eastWest ? kNorth : kEast;
    const Seat b = eastWest ? kSouth : kWest;
    const Seat ours1 = eastWest ? kEast : kNorth;
    const Seat ours2 = eastWest ? kWest : kSouth;
    auto beats = [&](Seat holder, Seat other) {
        const Rank r = heldRank(holder, t, 1);
        return holdingLength(holder, t) == 1 && holdingLength(other, t) == 0 &&
               r > heldRank(ours1, t, 1) && r > heldRank(ours2, t, 1);
    };
    return beats(a, b) || beats(b, a);
}

// Without a valid trump suit count is left untouched, so the caller's starting value stands.
void dummyTrumpCountInto(std::int32_t& count) {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.trumpSuit)) return;
    count = g.dummyHeldCounts[g.trumpSuit];
}

bool dummyHoldsTrump(std::int32_t d) {
    // d is the fallback: it decides the answer only when there is no trump suit to count.
    std::int32_t count = d;
    dummyTrumpCountInto(count);
    return count != 0;
}

// Only sets the mark and never clears it, so a call that matches no pattern leaves an earlier plan
// standing. The third and fourth patterns also need a suit under the cursor.
void noteTrumpDrawPlan() {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!inSuitRange(t)) return;
    const Seat dummy = dummySeat();
    // 1. A king second in either hand.
    bool plan = seatRankIn(t, 2) == kKing || partnerRankIn(t, 2) == kKing;
    // 2. The ace or king on top in both hands.
    plan = plan || (seatRankIn(t, 1) >= kKing && partnerRankIn(t, 1) >= kKing);
    // 3. Dummy's queen at most doubleton under the seat's ace with the nine fourth, nine tricks.
    if (!plan && g.curSuit >= 1) {
        plan = heldRank(dummy, t, 1) == kQueen && holdingLength(dummy, t) <= 2 &&
               seatRankIn(t, 1) == kAce && seatRankIn(t, 4) == kNine && g.planTrickTarget == 9;
    }
    // 4. Partner's ace: with the queen once seven trumps have gone, or over the seat's Q-J
    // before a trump is played.
    if (!plan && g.curSuit >= 1 && partnerRankIn(t, 1) == kAce) {
        // The two ace patterns differ in timing: partner's A-Q counts once seven trumps are
        // played, while Q-J facing the ace counts only before the first one.
        const int played = playedSlotCount(t);
        plan = (partnerRankIn(t, 2) == kQueen && played >= 7) ||
               (seatRankIn(t, 1) == kQueen && seatRankIn(t, 2) == kJack && played == 0);
    }
    if (plan) g.trumpPlanFlags[1] = 1;
}

bool shouldDrawTrumps() {
    AGlobal& g = sharedGlobal();
    // 1. Note the plan when it is not yet noted.
    if (!g.trumpPlanFlags[1]) noteTrumpDrawPlan();
    // 2. Only for eight or nine tricks, with the plan noted.
    if ((g.planTrickTarget != 8 && g.planTrickTarget != 9) || !g.trumpPlanFlags[1]) return false;
    if (!inSuitRange(g.trumpSuit)) return false;
    // 3. The side's trumps with dummy, and the dealt length of dummy's or the seat's.
    CurSuitGuard guard;
    // lengthWithDummy reads the suit under the cursor, so this must come before it.
    g.curSuit = g.trumpSuit;
    const std::int32_t b = lengthWithDummy();
    // d is one hand's length and b - d the rest: 9 trumps with d at 3 leave 6 and pass, 8 with 3
    // leave 5 and do not.
    const std::int32_t d = originalLengthDummyOrOwn(g.trumpSuit);
    // 4. Six or seven trumps in the hand that draws them.
    if (dummyIsActingPartner()) return b - d == 6 || b - d == 7;
    // With dummy to act either hand may be the long one, so both d and the remainder are tried.
    if (dummyIsActing()) return d == 6 || d == 7 || b - d == 6 || b - d == 7;
    return false;
}

bool isTimeToDrawTrumps() {
    AGlobal& g = sharedGlobal();
    // 1. Trumps still out.
    if (trumpsAccountedFor()) return false;
    // 2. After the first trick, only with the left-hand opponent shown out of trumps.
    const bool skipMarks = dummyIsActing() && sideFlagPairTestB();
    // Declarer's left-hand opponent is dummy's right-hand one, so both tests look for the same
    // player to be out of trumps, seen from either side of the table.
    if (!skipMarks && completedTrickCount() >= 1) {
        if (!dummyIsActingPartner() || !sideFlagPairTestA()) return false;
    }
    // 3. The plan says draw trumps.
    if (!shouldDrawTrumps()) return false;
    // 4. An opponent holds a high trump, and the seat is not too strong.
    if (!opponentsHoldHighTrump() || g.playSeatHcp > 18) return false;
    // 5. Time to draw trumps.
    g.drawTrumpsFlag = 1;
    return true;
}

// The rules run in order of priority, and each is skipped once decided is set. A rule that fails
// may still have moved chosenSuit, so only decided tells that a play stands.
void drawTrumpOrCashRule(Flag& decided) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    const Suit entry = guard.saved();
    // 1. Partner's first void suit.
    const Suit s = partnerFirstVoidSuit();
    g.curSuit = s;
    // Worked out once, before the sixth rule can set drawTrumpsFlag. A flag raised in this call
    // therefore opens the second and third rules only on a later one.
    const bool dummyPlanning =
        dummyIsActing() && !trumpsAccountedFor() && g.levelAdvanced && g.drawTrumpsFlag;
    // 2. Cash the master of the entry suit at trick eleven.
    if (!decided && s > 0 && dummyPlanning && pickSideSingleton() && g.chosenSuit != s &&
        completedTrickCount() == 10 && holdsMasterInSuit(entry)) {
        // The singleton search works through chosenSuit, so the entry suit has to be written over
        // what it left there.
        g.chosenSuit = entry;
        g.chosenCardIndex = 1;
        decided = 1;
    }
    // 3. Play on in the partner's void suit.
    if (!decided && g.curSuit > 0 && dummyPlanning && chooseSuitForSeat(true) != 0) {
        decided = 1;
        // Slot 1 is the highest card, so holding the master means playing that one.
        if (holdsMasterCard()) g.chosenCardIndex = 1;
    }
    // 4. The first singleton held.
    if (!decided) g.curSuit = firstSingletonSuitHeld();
    // 5. Unblock a singleton under partner's higher top card.
    if (!decided && g.curSuit != 0 && dummyIsActing() && ourSideHoldsTopCards(false) &&
        seatRank(1) < partnerRank(1) && chooseSuitForSeat(true) != 0) {
        decided = 1;
    }
    // 6. Time to draw trumps before establishing the side suit.
    if (!decided && isTimeToDrawTrumps() && chooseSuitToEstablish() && resumeFromLeader(true)) {
        g.chosenSuitMemo = g.chosenSuit;
        decided = 1;
    }
    // 7. The suit under the cursor is put back as the guard leaves.
}

bool trumpsDrawableBySide() {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.trumpSuit)) return false;
    CurSuitGuard guard;
    g.curSuit = g.trumpSuit;
    // The side needs at least as many trumps as the opponents. Before any is played, 7 against 6
    // goes on to the test and 6 against 7 stops here.
    if (sideLengthInCurrentSuit() < opponentsTrumps()) return false;
    Flag flag = 0;
    trumpDrawTest(flag);
    return flag != 0;
}

// Reads the suit under curSuit, which the caller must have set to trumps. flag is only ever
// raised, so it has to start at 0. When none of the counts 1 to 3 applies it stays as it was.
void trumpDrawTest(Flag& flag) {
    const bool master = holdsMasterCard();
    const bool tops = ourSideHoldsTopCards(false);
    if (trumpsAllOut(1)) {
        flag = 1;
    } else if (trumpsAllOut(2)) {
        // Either the master with a second sign of strength, or the top cards plus a win for
        // partner's next card, is enough here.
        if ((master && (ourSideHonoursAllWin() || tops)) || (tops && ourSideWinnersAfterPlay())) {
            flag = 1;
        }
    } else if (trumpsAllOut(3)) {
        // Three ways lead to yes. The last one also wants partner's second and third trumps to
        // touch, such as J-10 behind the top card.
        if ((master && ourSideHonoursAllWin() && tops) || compareCardWithDummy() ||
            (tops && ourSideWinnersAfterPlay() && touch(partnerRank(2), partnerRank(3)))) {
            flag = 1;
        }
    }
}

bool canDrawOutstandingTrumps() {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.trumpSuit)) return false;
    CurSuitGuard guard;
    g.curSuit = g.trumpSuit;
    // Works from the exact count, unlike trumpDrawTest, which asks trumpsAllOut. With 8 trumps
    // held and 2 played, t is 3; at 0 or above 3 the answer is false.
    const int t = opponentsTrumps();
    const bool master = ourSideHasMasterSequence();
    const bool seatTrump = seatLength() > 0;
    // 1. Three trumps out.
    if (t == 3) {
        // The hands can share the work in pairs: ace opposite king, then queen opposite jack, with
        // a third trump in the seat's hand.
        if (master && seatTrump && partnerLength() > 0 && touch(seatRank(1), partnerRank(1)) &&
            seatRank(3) != kNoCard && touch(seatRank(2), partnerRank(2))) {
            return true;
        }
        if (master && seatTrump) {
            // Otherwise one hand must hold three touching trumps by itself, such as K-Q-J, or the
            // comparison with dummy must succeed.
            const bool seatRun = touch(seatRank(1), seatRank(2)) && touch(seatRank(2), seatRank(3));
            const bool partnerRun =
                touch(partnerRank(1), partnerRank(2)) && touch(partnerRank(2), partnerRank(3));
            return seatRun || partnerRun || compareCardWithDummy();
        }
        return false;
    }
    // 2. Two trumps out.
    if (t == 2) {
        // Touching top trumps in either hand, or across the hands, draw both; failing that the
        // side's honours must all win.
        if (master && seatTrump && partnerLength() > 0 &&
            (touch(seatRank(1), seatRank(2)) || touch(partnerRank(1), partnerRank(2)) ||
             touch(seatRank(1), partnerRank(1)))) {
            return true;
        }
        // This fallback is reached even when the seat has no trump left, whereas with three or one
        // out that alone gives false.
        return ourSideHonoursAllWin();
    }
    // 3. One trump out.
    if (t == 1) return master && seatTrump;
    // 4. Any other count.
    return false;
}

bool sideSuitRuffAfterTrumpJack() {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.trumpSuit)) return false;
    CurSuitGuard guard;
    g.curSuit = g.trumpSuit;
    // The jack is looked for in the suit under the cursor, hence the move to trumps first.
    if (!isRankAccountedFor(kJack)) return false;
    return sideSuitRuffWithTopTrumps();
}

// Leaves curSuit where the search ended; sideSuitRuffAfterTrumpJack covers that with its own
// guard, and other callers must allow for it.
bool sideSuitRuffWithTopTrumps() {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.trumpSuit)) return false;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == g.trumpSuit) continue;
        const int n = partnerLengthIn(suit);
        // Partner must be short in the suit but not void: one or two cards.
        if (n < 1 || n > 2) continue;
        g.curSuit = suit;
        if (!ourSideHasMasterSequence() || !sidePlannedCurrentSuit() ||
            !partnerLacksCardAtCount()) {
            continue;
        }
        // The tests above concern the side suit and those below concern trumps, and both read the
        // cursor, so it has to switch here.
        g.curSuit = g.trumpSuit;
        if (holdsMasterCard() || ourSideHoldsTopCards(false)) {
            if (trumpsAllOut(3)) return true;
            if (trumpsAllOut(4) && (ourSideHonoursAllWin() || ourSideWinnersAfterPlay()))
                return true;
        }
    }
    return false;
}

bool sideSuitLongerThanTrumps() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == g.trumpSuit) continue;
        g.curSuit = suit;
        if (ourSideHasMasterSequence() || partnerLength() != 0) continue;
        // Equal lengths count too: four cards of the suit against four trumps pass, against five
        // they fail.
        if (heldCountOfCurrentSuit() >= trumpCountDummyOrOwn()) return true;
    }
    return false;
}

bool sideSuitNearTrumpCount() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == g.trumpSuit) continue;
        g.curSuit = suit;
        if (partnerLength() != 0 || seatRank(2) > kJack) continue;
        // Allows one trump more than the suit has cards: with four cards, five trumps pass and six
        // fail.
        if (trumpCountDummyOrOwn() < heldCountOfCurrentSuit() + 2) return true;
    }
    return false;
}

bool seatVoidTrumpsCoverPartner() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == g.trumpSuit) continue;
        g.curSuit = suit;
        // The two tests above take suits partner is void in; here the seat is void and partner's
        // best card is no higher than the ten.
        if (seatLength() != 0 || partnerRank(1) > kTen) continue;
        if (trumpHeldCount() >= partnerCardCount(false)) return true;
    }
    return false;
}

bool trumpAndChosenBothHeld() {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract || g.chosenSuit == 0 || g.chosenSuit == g.trumpSuit) return false;
    // Both suits must be held and the last test finds the others empty, so the hand is down to
    // exactly these two suits.
    if (seatLengthIn(g.trumpSuit) == 0 || seatLengthIn(g.chosenSuit) == 0) return false;
    return voidOutsideTrumpAndChosen();
}

bool voidOutsideTrumpAndChosen() {
    const AGlobal& g = sharedGlobal();
    // Dummy's counts are kept apart from the acting hand's, so the table must match the hand that
    // is to play.
    const auto& counts = dummyIsActing() ? g.dummyHeldCounts : g.actingHeldCounts;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == g.trumpSuit || suit == g.chosenSuit) continue;
        if (counts[suit] != 0) return false;
    }
    return true;
}

std::int32_t findSuitOtherHandVoid() {
    const AGlobal& g = sharedGlobal();
    // The other hand is dummy, and it must be out of trumps as well, so that it can neither follow
    // to the suit returned nor ruff it. 0 means no such suit.
    if (dummyTrumpCount() != 0) return 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == g.trumpSuit) continue;
        if (g.dummyHeldCounts[suit] == 0 && seatLengthIn(suit) > 0) return suit;
    }
    return 0;
}

bool notSideSuitStatC() {
    return !sidePlannedTrumpSuit();
}
