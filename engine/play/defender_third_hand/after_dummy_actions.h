// The card actions the rules after dummy's card end in, each in the suit led: signal, win or
// low, the suit-led chooser, a count signal, a low ruff, the card at the cursor and the top card
// asking for a ruff; with the
// few questions about dummy the rule groups share.
#pragma once

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/defender_third_hand/defender_third_state.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/count_signals.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/void_play/east_west_card_tests.h"

namespace third_hand {

inline void signalLed(const DefenderThirdState& d, Flag& decided) {
    sharedGlobal().curSuit = d.led;
    signalOrPlayWinningOrLow(decided);
}
inline void winOrLow(const DefenderThirdState& d, Flag& decided) {
    sharedGlobal().curSuit = d.led;
    playWinningOrLow(decided);
}
inline void suitLedRules(const DefenderThirdState& d, Flag& decided) {
    sharedGlobal().curSuit = d.led;
    chooseCardInSuitLed(decided);
}
inline void countSignal(const DefenderThirdState& d, Flag& decided) {
    sharedGlobal().curSuit = d.led;
    finishCardChoiceForLedSuit(decided);
}
// With reversed signals the plain card, else the signal; and the other way round.
inline void signalUnlessReversed(const DefenderThirdState& d, Flag& decided) {
    if (reversedSignals()) {
        winOrLow(d, decided);
    } else {
        signalLed(d, decided);
    }
}
inline void winOrLowUnlessReversed(const DefenderThirdState& d, Flag& decided) {
    if (reversedSignals()) {
        signalLed(d, decided);
    } else {
        winOrLow(d, decided);
    }
}
// Our lowest trump, recorded.
inline void ruffLow(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = d.trumps;
    g.curCardIndex = trumpHeldCount();
    recordCardToPlay();
    decided = 1;
}
// The card at the cursor recorded as the one to play: a card of the suit led (our lowest when
// the cursor names none of ours).
inline void recordCursor(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = d.led;
    if (!seatHoldsCursorCard()) g.curCardIndex = seatLength();
    recordCardToPlay();
    decided = 1;
}
// The card at a slot of the suit led, our lowest when we hold fewer cards; committed.
inline void playLedIndex(const DefenderThirdState& d, int slot, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = d.led;
    g.curCardIndex = slot;
    if (!seatHoldsCursorCard()) g.curCardIndex = seatLength();
    commit(decided);
}
inline void playLowest(const DefenderThirdState& d, Flag& decided) {
    playLedIndex(d, 13, decided);
}
// The slot when we hold a card there, else our lowest card of curSuit.
inline int heldSlot(int slot) {
    return seatRank(slot) != kNoCard ? slot : seatLength();
}
// Our top card of the suit, asking partner to lead our singleton (chosenSuit) for a ruff: the
// singleton signalled, recorded and noted as the defence plan. Not when the suit we recorded
// earlier is still held.
inline bool topAskingForSingletonRuff(Suit suit, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit recorded = seatRecordedSuit();
    if (recorded != kNoSuit && seatLengthIn(recorded) != 0) return false;
    const Suit singleton = g.chosenSuit;
    g.curSuit = suit;
    g.curCardIndex = 1;
    g.signalSuit = singleton;
    recordSeatSuit();
    updateTrickWinner();
    noteDefencePlan(singleton, false);
    decided = 1;
    return true;
}
// The suit led shown as our signalled suit.
inline void recordLedSuitAsSignal(const DefenderThirdState& d) {
    AGlobal& g = sharedGlobal();
    g.signalSuit = d.led;
    recordSeatSuit();
}
inline bool dummyHoldsTrumps(const DefenderThirdState& d) {
    return d.trumps != kNoSuit && dummyLength(d.trumps) > 0;
}
// Notrump, or dummy can still follow (or cannot ruff).
inline bool dummyCannotRuff(const DefenderThirdState& d) {
    return !trumpContract() || dummyHolds(d.led) || !dummyHoldsTrumps(d);
}
inline bool ourLastBidByPartner(const DefenderThirdState& d) {
    return partnerLetterIs(d.ourBid[kCallLetter]);
}
inline bool ourLastBidIsOurs(const DefenderThirdState& d) {
    return d.ourBid[kCallLetter] == seatLetter(sharedGlobal().curSeat);
}
inline bool ourLastBidInLedSuit(const DefenderThirdState& d) {
    return d.ourBid[kCallStrain] == strainChar(d.led);
}

// Two cards of the current suit are equivalent: nothing outstanding lies between them (the
// core's test reads its arguments higher first).
inline bool equivalent(Rank a, Rank b) {
    return a >= b ? isEquivalentCard(a, b) : isEquivalentCard(b, a);
}

// The first suit dummy can cash: dummy's master (not in the suit led), honours of its side that
// all win, or every card of the suit placed; noted as the declaring side's plan for dummy.
inline bool planDummyCashingSuit() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    g.curSeat = dummySeat();
    const bool found = planSuitWithSureWinner();
    g.curSeat = seat;
    return found;
}

}  // namespace third_hand
