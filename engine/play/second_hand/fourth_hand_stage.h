// What every rule group of the fourth hand's first stage reads, fixed when the stage starts,
// the holdings as the rules word them, and the card actions the groups share. Internal to the
// first stage.
#pragma once

#include <cstdint>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/support/holding_reads.h"

namespace fourth_stage {

// Rule numbers at which the cascade goes on; kEnd ends the stage.
constexpr int kEnd = 100;

constexpr Rank kFive = 4;
constexpr Rank kSix = 5;

struct Stage {
    Seat partner = kNoSeat;
    Seat dummy = kNoSeat;
    Suit trumps = kNoSuit;
    Suit led = kNoSuit;
    int tricks = 0;  // completed tricks
    bool defender = false;
    bool accounted = false;  // every trump is played or held by the side
    char level = '0';
    CallChars ourBid{};        // our side's last bid: level, strain, bidder letter
    Suit markedSuit = kNoSuit;  // the suit a member of the side marked with a high card
    char markedSeat = '0';      // the letter of that member

    bool trumpContract() const { return sharedGlobal().trumpContract && inSuitRange(trumps); }
    bool notrump() const { return !trumpContract(); }
    bool declaring() const { return !defender; }
    // The seat's, partner's, dummy's, the dealt and the played cards of the suit led.
    Rank s(int k) const { return seatRankIn(led, k); }
    Rank p(int k) const { return partnerRankIn(led, k); }
    Rank m(int k) const { return heldRank(dummy, led, k); }
    Rank d(int k) const { return workHandRank(led, k); }
    Rank o(int k) const { return playedRank(led, k); }
    // The same in another suit.
    Rank s(Suit x, int k) const { return seatRankIn(x, k); }
    Rank p(Suit x, int k) const { return partnerRankIn(x, k); }
    Rank m(Suit x, int k) const { return heldRank(dummy, x, k); }
    Rank d(Suit x, int k) const { return workHandRank(x, k); }
    Rank o(Suit x, int k) const { return playedRank(x, k); }
    // The cards of the trick, and the card winning it.
    Rank trickCard(int position) const { return sharedGlobal().currentTrick[position].rank; }
    Rank w() const { return sharedGlobal().trickWinningCard.rank; }
    Suit wSuit() const { return sharedGlobal().trickWinningCard.suit; }
    Seat wSeat() const { return sharedGlobal().trickWinningCard.seat; }
    bool partnerWins() const { return wSeat() == partner; }
    bool canBeat() const { return sharedGlobal().ewCardChosenFlag != 0; }
    bool seatVoidInLed() const { return s(1) == kNoCard; }
};

// Restores curSuit to the suit led.
inline void backToLed(const Stage& st) {
    sharedGlobal().curSuit = st.led;
}

// "Win or low": the cheapest winner, or the low card, in curSuit.
inline void winOrLow(PlayContext& ctx) {
    playWinningOrLow(ctx.decided);
}
// "Flagged card": the cheapest card that beats the trick, when the seat holds one.
inline void flaggedCard(PlayContext& ctx) {
    playChosenIfFlagged(ctx.decided);
}
// "Play index k" of curSuit, the card winning the trick brought up to date.
inline void playIndex(PlayContext& ctx, int k) {
    sharedGlobal().curCardIndex = k;
    ctx.decided = 1;
    updateTrickWinner();
}
// "Lowest of X": decided only when the seat holds a card of X.
inline void lowestOf(PlayContext& ctx, Suit suit) {
    sharedGlobal().curSuit = suit;
    if (selectLowestInSuit() != 0) ctx.decided = 1;
}

// "Follow-suit chooser": the follow-suit card choice of the suit led decides.
inline void followSuitChooser(PlayContext& ctx) {
    chooseCardInSuitLed(ctx.decided);
}

// The groups in order; each starts at the rule number given and answers where the stage goes on.
int openingAndNotrumpRules(PlayContext& ctx, const Stage& st, int from);  // rules 1 to 18
int trickOneAndTrumpRules(PlayContext& ctx, const Stage& st, int from);   // rules 19 to 30
int winningCardChoice(PlayContext& ctx, const Stage& st, int from);       // rule 31
int closingRules(PlayContext& ctx, const Stage& st, int from);            // rules 32 to 56

}  // namespace fourth_stage
