// The small readers and exits the fourth-hand rule groups share. Internal to the fourth-hand
// rule set: a rule group says `using namespace fourth_hand_terms;`.
#pragma once

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/following/fourth_hand_state.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"

namespace fourth_hand_terms {

// The seat's, partner's, dummy's, the played and the seat's dealt cards of the suit led.
inline Rank s(const FourthHand& f, int k) {
    return seatRankIn(f.led, k);
}
inline Rank p(const FourthHand& f, int k) {
    return partnerRankIn(f.led, k);
}
inline Rank d(const FourthHand& f, int k) {
    return heldRank(f.dummy, f.led, k);
}
inline Rank o(const FourthHand& f, int k) {
    return playedRank(f.led, k);
}
inline Rank h(const FourthHand& f, int k) {
    return workHandRank(f.led, k);
}
inline int seatLen(const FourthHand& f) {
    return seatLengthIn(f.led);
}
inline int partnerLen(const FourthHand& f) {
    return partnerLengthIn(f.led);
}
inline int played(const FourthHand& f) {
    return playedCountOf(f.led);
}

// The card winning the trick so far, its rank, and the cards of the trick by position.
inline const TheDeckRec& winner() {
    return sharedGlobal().trickWinningCard;
}
inline Rank w() {
    return sharedGlobal().trickWinningCard.rank;
}
inline const TheDeckRec& trickCard(int position) {
    return sharedGlobal().currentTrick[position];
}
// The seat's top card of the suit led beats the card winning the trick.
inline bool winnerBelowSeatTop(const FourthHand& f) {
    return winner().rank < seatRankIn(f.led, 1);
}

inline bool advanced() {
    return sharedGlobal().levelAdvanced != 0;
}
// The driver marked a card in advance.
inline bool chosenFlag() {
    return sharedGlobal().ewCardChosenFlag != 0;
}
inline bool notrump(const FourthHand& f) {
    return !f.trumpContract();
}
inline bool opponentsSet() {
    return opponentsWouldSetWith(1, false);
}

// The exits, all in the suit led: each ends the rule set.
inline bool winOrDuck(PlayContext& ctx, const FourthHand& f) {
    sharedGlobal().curSuit = f.led;
    playWinningOrLow(ctx.decided);
    return true;
}
inline bool topCard(PlayContext& ctx, const FourthHand& f) {
    sharedGlobal().curSuit = f.led;
    playTopCard(ctx.decided);
    return true;
}
inline bool preChosen(PlayContext& ctx, const FourthHand& f) {
    sharedGlobal().curSuit = f.led;
    playChosenIfFlagged(ctx.decided);
    return true;
}

}  // namespace fourth_hand_terms
