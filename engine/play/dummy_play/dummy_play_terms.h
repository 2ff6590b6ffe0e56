// The terms every rule of dummy's play reads, fixed at entry, and the ways a rule ends with a
// card. Holdings are read in the suit led unless a suit is named.
#pragma once

#include "engine/core/card_ranks.h"
#include "engine/play/support/following.h"
#include "engine/core/global.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/types.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/card_actions.h"

namespace dummy_play {

struct DummyPlay {
    Flag& decided;
    Flag& handOver;
    Seat dummy = kNoSeat;
    Seat declarer = kNoSeat;
    Suit led = kNoSuit;
    Suit trumps = kNoSuit;  // kNoSuit in notrump
    bool trumpContract = false;
    bool accounted = false;  // every trump is placed
    bool planned = false;    // the side has a plan for the suit led
    int tricks = 0;
    int level = 0;

    // Dummy's and declarer's k-th card still held; dummy's k-th card as dealt; the k-th
    // highest card played.
    Rank d(int k) const { return heldRank(dummy, led, k); }
    Rank dIn(Suit suit, int k) const { return heldRank(dummy, suit, k); }
    Rank p(int k) const { return heldRank(declarer, led, k); }
    Rank pIn(Suit suit, int k) const { return heldRank(declarer, suit, k); }
    Rank dealt(int k) const { return workHandRank(led, k); }
    Rank dealtIn(Suit suit, int k) const { return workHandRank(suit, k); }
    Rank x(int k) const { return playedRank(led, k); }
    Rank xIn(Suit suit, int k) const { return playedRank(suit, k); }
    // Dummy's own count of the suit, read from its own holding and not from the acting counts:
    // while dummy plays, the held counts the record keeps are declarer's, and the index of
    // dummy's lowest card (or its second-lowest, the entry kept) taken from declarer's count
    // would name a higher card of dummy's, or a card dummy does not hold.
    int dummyCount(Suit suit) const { return holdingLength(dummy, suit); }
    int declarerCount(Suit suit) const { return holdingLength(declarer, suit); }
    Rank w() const { return sharedGlobal().trickWinningCard.rank; }
    Suit ws() const { return sharedGlobal().trickWinningCard.suit; }
    bool declarerWinning() const { return sharedGlobal().trickWinningCard.seat == declarer; }
    bool canBeat() const { return sharedGlobal().ewCardChosenFlag != 0; }
    bool advanced() const { return sharedGlobal().levelAdvanced != 0; }
    bool basic() const { return sharedGlobal().levelBasic != 0; }
    // Notrump, or the trumps are all placed.
    bool ntOrAccounted() const { return !trumpContract || accounted; }
    // A trump contract with the trumps all placed.
    bool trumpsPlaced() const { return trumpContract && accounted; }
    const TheDeckRec& second() const { return sharedGlobal().currentTrick[2]; }
    Rank ledRank() const { return sharedGlobal().currentTrick[1].rank; }
};

// Every question about the suit led starts from curSuit at the suit led.
inline Suit atLed(const DummyPlay& s) {
    sharedGlobal().curSuit = s.led;
    return s.led;
}
inline bool acc(const DummyPlay& s, Rank rank) {
    atLed(s);
    return isRankAccountedFor(rank);
}
// The side's cards of the suit led and the cards of it played.
inline int sideCount(const DummyPlay& s) {
    atLed(s);
    return sideLengthInCurrentSuit() + playedCountInSuit(false);
}

// The seat on play holds the master card of the suit led.
inline bool master(const DummyPlay& s) {
    atLed(s);
    return holdsMasterCard();
}
// The honours of the seat on play and its partner in the suit led all win.
inline bool honoursAllWin(const DummyPlay& s) {
    atLed(s);
    return ourSideHonoursAllWin();
}
// The left-hand opponent is marked in a suit that is both led and winning the trick.
inline bool lhoMarked(const DummyPlay& s) {
    atLed(s);
    return lhoMarkInWinnerSuit();
}
// The combined length of the suit led.
inline int withDummy(const DummyPlay& s) {
    atLed(s);
    return lengthWithDummy();
}
// The opponents would set the contract with this many more tricks.
inline bool oppSet(const DummyPlay& s, int tricks) {
    atLed(s);
    return opponentsWouldSetWith(tricks, false);
}
// The side would make the contract with this many more tricks.
inline bool makes(const DummyPlay& s, int tricks) {
    atLed(s);
    return wouldMakeContractWith(tricks);
}
// A suit other than the one named in which dummy holds the master; kNoSuit when none.
inline Suit masterElsewhere(const DummyPlay& s, Suit suit) {
    atLed(s);
    return findSuitWithMasterForPlay(suit);
}
// The side follows its plan for the suit led.
inline bool followsPlan(const DummyPlay& s) {
    atLed(s);
    return followSuitPlan();
}
// The plan remembered second names this seat and suit.
inline bool planMemoBIs(Seat seat, Suit suit) {
    const PlanMemo& b = sharedGlobal().planMemoB;
    return b.seat == seat && b.suit == suit;
}

// Rule endings. Each names a card of curSuit and ends the rule only when dummy holds it.
bool takeCursor(DummyPlay& s);
bool recordCard(DummyPlay& s, int k);  // recorded as the card to play
bool playCard(DummyPlay& s, int k);    // made the winning card when it wins
bool takeLowest(DummyPlay& s);         // not recorded
bool playLowest(DummyPlay& s);         // dummy's lowest card, made the winning card
// Rule endings that hand the card to a chooser of the suit led; each ends the rule set.
bool winOrLow(DummyPlay& s);           // a cheap winning card, else the lowest
bool followSuitChooser(DummyPlay& s);  // the usual choice in the suit led
bool topCard(DummyPlay& s);            // dummy's top card
using card_action::notePlan;
using card_action::noteChosenSuit;  // chosenSuitMemo with its flag

// Rules 35 to 56: an ace or declarer winning, and dummy's masters in a trump contract.
bool declarerWinningRules(DummyPlay& s);
// Rules 57 to 79: the slam rules and the cover block of the six and seven levels.
bool slamCoverRules(DummyPlay& s);
// Rules 80 to 95: honour holdings, finesses and ruffing the second hand's winner.
bool honourHoldingRules(DummyPlay& s);
// The finesse gate and rules 96 to 99: the opponents' bid suit, the dealt top honours and the
// honour sequences; false when the gate sends the cascade on, else every path plays a card.
bool auctionAndSequenceRules(DummyPlay& s);
// Rules 100 to 122: the first five tricks, trump leads, and winning, ducking or finessing
// while dummy follows.
bool laterFollowingRules(DummyPlay& s);
// Rules 123 to 147 and the hand-over of a contested trick to the usual choice in the suit.
bool contestedTrickRules(DummyPlay& s);
// Rules 148 to 192: declarer winning: dummy's discards and ruffs when void, whether to overtake
// when it can beat declarer's card, and the hand-over to the final choice.
bool discardAndRuffRules(DummyPlay& s);
// Rules 193 to 244: declarer winning with dummy holding the suit: overtakes, second and third
// cards, and the usual choice; false when none decides (the fallback rules follow).
bool lastDummyRules(DummyPlay& s);

}  // namespace dummy_play
