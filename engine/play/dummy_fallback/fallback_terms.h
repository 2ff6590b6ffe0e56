// The terms and answer forms of dummy's fallback rules, shared by the files of the cascade.
#pragma once

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/types.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"

namespace dummy_fallback {

// The terms every rule reads, fixed on entry.
struct Fallback {
    Flag& decided;
    Seat dummy = kNoSeat;
    Seat declarer = kNoSeat;
    Suit led = kNoSuit;
    Suit trumps = kNoSuit;
    bool trumpContract = false;
    bool accounted = false;
    bool trumpsSafe = false;
    int tricks = 0;

    Rank d(int k) const { return heldRank(dummy, led, k); }
    Rank p(int k) const { return heldRank(declarer, led, k); }
    Rank dLowest() const { return heldRank(dummy, led, holdingLength(dummy, led)); }
    Rank played(int k) const { return playedRank(led, k); }
    int playedCount() const { return playedCountOf(led); }
    Rank w() const { return sharedGlobal().trickWinningCard.rank; }
    bool declarerWinning() const { return sharedGlobal().trickWinningCard.seat == declarer; }
    bool canBeat() const { return sharedGlobal().ewCardChosenFlag != 0; }
    bool ledIsTrumps() const { return trumpContract && led == trumps; }
};

// Every question about the suit led starts from curSuit at the suit led.
inline Suit atLed(const Fallback& f) {
    sharedGlobal().curSuit = f.led;
    return f.led;
}

inline bool master(const Fallback& f) {
    atLed(f);
    return holdsMasterCard();
}

inline int sideCount(const Fallback& f) {
    atLed(f);
    return sideLengthInCurrentSuit() + playedCountInSuit(false);
}

// The answer forms.
inline void play(Fallback& f, int k) {
    AGlobal& g = sharedGlobal();
    g.curSuit = f.led;
    g.curCardIndex = k;
    updateTrickWinner();
    f.decided = 1;
}
// Dummy's lowest card of the suit led: the index is dummy's own count of the suit, read from its
// holding and not from the acting counts. While dummy plays, the held counts the record keeps may
// be declarer's (in notrump nothing recounts them for dummy), and declarer's count would name a
// higher card of dummy's, or a card dummy does not hold.
inline void playLowest(Fallback& f) {
    play(f, holdingLength(f.dummy, f.led));
}
inline void winningOrLow(Fallback& f) {
    atLed(f);
    playWinningOrLow(f.decided);
}
inline void cardInSuitLed(Fallback& f) {
    chooseCardInSuitLed(f.decided);
}
inline void planNote(Suit suit, Seat seat, Flag flag) {
    AGlobal& g = sharedGlobal();
    g.planSuit = suit;
    g.planSeat = seat;
    g.planFlag = flag;
}

inline bool memoNamesDummy(const PlanMemo& memo, const Fallback& f) {
    return memo.flag == 0 && memo.suit == f.led && memo.seat == f.dummy;
}

// Rules 39 to 58: slams, equivalent cards and the notes of earlier decisions.
bool slamAndEquivalenceRules(Fallback& f);
// Rules 59 to 99: discards, ruffs, cashing and the closing rules. True when the cascade ends
// (with or without a card).
bool discardAndRuffRules(Fallback& f);

}  // namespace dummy_fallback
