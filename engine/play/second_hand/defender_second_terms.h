// What the defender's second-hand rules read, fixed at entry, and the card actions they share.
// Internal to the rule set's files.
#pragma once

#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/count_signals.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/east_west/suit_counts.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/second_hand/second_hand_led_exits.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"

namespace defender_second {

constexpr Rank kSix = 5;
constexpr Rank kFive = 4;
constexpr Rank kFour = 3;

struct Terms {
    PlayContext& ctx;
    Seat partner = kNoSeat;
    Seat dummy = kNoSeat;
    Suit led = kNoSuit;
    Suit trumps = kNoSuit;  // 0 in notrump
    int tricks = 0;
    bool placed = false;    // every trump placed (suit contracts only)
    CallChars ours{};       // our side's last bid: level, strain, bidder letter

    bool tc() const { return sharedGlobal().trumpContract != 0 && inSuitRange(trumps); }
    bool nt() const { return !tc(); }
    bool ntOrPlaced() const { return nt() || placed; }
    bool basic() const { return sharedGlobal().levelBasic != 0; }
    bool advanced() const { return sharedGlobal().levelAdvanced != 0; }
    bool flagA() const { return sharedGlobal().ewCardChosenFlag != 0; }
    bool flagB() const { return sharedGlobal().ewCardChosenFlagB != 0; }
    int level() const { return sharedGlobal().callLevel - '0'; }
    bool doubled() const { return sharedGlobal().callBidder == 'D'; }
    bool trumpsLed() const { return tc() && led == trumps; }
    Suit longSuit() const { return sharedGlobal().countedLongestSuit; }

    // own, dummy, partner and played cards of the suit led, and of another suit.
    Rank own(int k) const { return seatRankIn(led, k); }
    Rank dum(int k) const { return dummyRankIn(led, k); }
    Rank part(int k) const { return partnerRankIn(led, k); }
    Rank played(int k) const { return playedRank(led, k); }
    Rank dealt(int k) const { return workHandRank(led, k); }
    Rank own(Suit x, int k) const { return inSuitRange(x) ? seatRankIn(x, k) : kNoCard; }
    Rank dum(Suit x, int k) const { return inSuitRange(x) ? dummyRankIn(x, k) : kNoCard; }
    Rank played(Suit x, int k) const { return inSuitRange(x) ? playedRank(x, k) : kNoCard; }
    Rank dealt(Suit x, int k) const { return workHandRank(x, k); }
    // The card now winning the trick (in second position, the card led).
    Rank winner() const { return sharedGlobal().trickWinningCard.rank; }
    Rank ledRank() const { return sharedGlobal().currentTrick[1].rank; }
    int count() const { return seatLengthIn(led); }
    int dummyCount() const { return holdingLength(dummy, led); }
    int playedCount() const { return playedSlotCount(led); }
    bool holds() const { return own(1) != kNoCard; }
    bool isVoid() const { return own(1) == kNoCard; }
    bool dummyHolds() const { return dum(1) != kNoCard; }
    bool dummyHoldsTrumps() const { return tc() && dum(trumps, 1) != kNoCard; }
    bool seatHoldsTrumps() const { return tc() && own(trumps, 1) != kNoCard; }
    // Questions of curSuit asked with curSuit put back on the suit led first.
    bool master() const {
        sharedGlobal().curSuit = led;
        return holdsMasterCard();
    }
    bool dummyMaster() const {
        sharedGlobal().curSuit = led;
        return dummyHoldsMaster();
    }
    bool set(int n) const {
        sharedGlobal().curSuit = led;
        return wouldSetContractWith(n);
    }
    bool seatMadeOpeningLead() const {
        const AGlobal& g = sharedGlobal();
        return g.leaderLetter == g.actingLetter;
    }
    bool reversed() const { return ourConvention("myRevSignF"); }
};

using second_hand_led_exits::atLed;
using second_hand_led_exits::topCard;
using second_hand_led_exits::winOrLow;

// Questions of the suit led shared by the rule groups.
inline bool shownOut(const Terms& t) {
    return atLed(t, opponentShowedOutOfCurrentSuit());
}
inline bool partnerOut(const Terms& t) {
    return atLed(t, partnerShowedOutOfCurrentSuit());
}
inline bool game(const Terms& t) {
    return atLed(t, isGameContract());
}
inline bool dummyVoid(const Terms& t) {
    return atLed(t, dummyVoidInSuitLed());
}
// Game, six or more cards of the suit played, or partner shown out of it.
inline bool lateInSuit(const Terms& t) {
    return game(t) || t.played(6) != kNoCard || partnerOut(t);
}
// The trick was led by declarer (dummy's partner).
inline bool declarerLed(const Terms& t) {
    return sharedGlobal().currentTrick[1].seat == partnerOf(t.dummy);
}

// The void choice of ruff, discard or signal answered a card: take it.
inline bool voidChoice(Terms& t) {
    if (!atLed(t, chooseCardWhenVoidOrSignal())) return false;
    takeChosenCard(t.ctx.decided);
    return true;
}
// Ruff, over-ruff or discard by the void rules.
inline void ruff(Terms& t) {
    sharedGlobal().curSuit = t.led;
    ruffWhenVoid(t.ctx.decided);
}

// The seat's k-th card of the suit led, the trick's winner brought up to date.
inline void cardPlus(Terms& t, int k) {
    AGlobal& g = sharedGlobal();
    g.curSuit = t.led;
    g.curCardIndex = k;
    t.ctx.decided = 1;
    updateTrickWinner();
}
// The seat's k-th card of the suit led, recorded as the card to play.
inline void cardRecorded(Terms& t, int k) {
    AGlobal& g = sharedGlobal();
    g.curSuit = t.led;
    g.curCardIndex = k;
    t.ctx.decided = 1;
    recordCardToPlay();
}
// The East-West card choice by the suit led; with plus, the trick's winner brought up to date.
inline void finish(Terms& t, bool plus) {
    sharedGlobal().curSuit = t.led;
    finishCardChoiceForLedSuit(t.ctx.decided);
    if (plus && t.ctx.decided) updateTrickWinner();
}
// The general follow-suit choice.
inline void suitLedCard(Terms& t) {
    sharedGlobal().curSuit = t.led;
    chooseCardInSuitLed(t.ctx.decided);
}

// The rules after the opening groups, for a defender after declarer's lead.
void laterRules(Terms& t);
// The last rules, reached when no earlier rule decided.
void lastRules(Terms& t);

}  // namespace defender_second
