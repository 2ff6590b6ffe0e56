// What declarer's own second-hand rules read (declarer playing second to a defender's lead),
// the holdings as the rules word them, and the card actions their three groups share.
// Internal to those groups.
#pragma once

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/second_hand/second_hand_led_exits.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"

namespace declarer_own {

constexpr Rank kThree = 2;
constexpr Rank kFour = 3;
constexpr Rank kFive = 4;
constexpr Rank kSix = 5;

struct Terms {
    PlayContext& ctx;
    Seat partner = kNoSeat;
    Suit led = kNoSuit;
    Suit trumps = kNoSuit;
    int tricks = 0;      // completed tricks
    char level = '0';    // the contract level
    bool tc = false;     // a trump contract
    bool acc = false;    // trumps accounted for, at entry
    Suit longest = kNoSuit;     // the hand's strictly longest suit, at entry
    Suit markedSuit = kNoSuit;  // the suit the side marked with an honour
    char markedSeat = '0';      // the letter of the seat that marked it

    bool na() const { return !tc || acc; }
    bool flag() const { return ctx.decided != 0; }
    bool advanced() const { return sharedGlobal().levelAdvanced != 0; }
    bool basic() const { return sharedGlobal().levelBasic != 0; }
    bool canBeat() const { return sharedGlobal().ewCardChosenFlag != 0; }        // chosen flag
    bool dummyCanBeat() const { return sharedGlobal().ewCardChosenFlagB != 0; }  // chosen flag B
    int tgt() const { return sharedGlobal().planTrickTarget; }
    Suit plannedA() const { return sharedGlobal().planSuitCount; }
    Suit cls() const { return sharedGlobal().countedLongestSuit; }
    bool ledIsTrumps() const { return tc && led == trumps; }

    // The seat's, partner's, the played and the dealt cards of the suit led, and in suit x.
    Rank s(int k) const { return seatRankIn(led, k); }
    Rank p(int k) const { return partnerRankIn(led, k); }
    Rank o(int k) const { return playedRank(led, k); }
    Rank d(int k) const { return workHandRank(led, k); }
    Rank s(Suit x, int k) const { return seatRankIn(x, k); }
    Rank p(Suit x, int k) const { return partnerRankIn(x, k); }
    Rank o(Suit x, int k) const { return playedRank(x, k); }
    Rank d(Suit x, int k) const { return workHandRank(x, k); }
    Rank sLow() const { return seatRankIn(led, seatLengthIn(led)); }

    // The card led, and the card winning the trick.
    Rank ledRank() const { return sharedGlobal().currentTrick[1].rank; }
    Rank w() const { return sharedGlobal().trickWinningCard.rank; }
    Suit wSuit() const { return sharedGlobal().trickWinningCard.suit; }
    Seat wSeat() const { return sharedGlobal().trickWinningCard.seat; }

    // The deal's opening lead was this suit, a low card, from the left-hand opponent.
    bool openingLeadFromLho() const {
        const AGlobal& g = sharedGlobal();
        return g.leaderLetter == seatLetter(lhoOf(g.curSeat));
    }
    // The left-hand opponent's first and second cards of a suit (0 when not played).
    Rank lhoCard(Suit x, int k) const {
        const AGlobal& g = sharedGlobal();
        if (!inSuitRange(x) || !inSeatRange(g.curSeat)) return kNoCard;
        return g.playNoteTable[lhoOf(g.curSeat)][x][k].rank;
    }
    Rank rhoCard(Suit x, int k) const {
        const AGlobal& g = sharedGlobal();
        if (!inSuitRange(x) || !inSeatRange(g.curSeat)) return kNoCard;
        return g.playNoteTable[rhoOf(g.curSeat)][x][k].rank;
    }
};

using second_hand_led_exits::atLed;

// The actions of the rules. Each plays in the suit led unless it names a suit.
using second_hand_led_exits::topCard;
using second_hand_led_exits::winOrLow;
inline void topCardOf(Terms& t, Suit x) {
    sharedGlobal().curSuit = x;
    playTopCard(t.ctx.decided);
}
inline void flaggedCard(Terms& t) {
    sharedGlobal().curSuit = t.led;
    playChosenIfFlagged(t.ctx.decided);
}
// Our k-th card of suit x at the cursor, not recorded.
inline void playCardOf(Terms& t, Suit x, int k) {
    AGlobal& g = sharedGlobal();
    g.curSuit = x;
    g.curCardIndex = k;
    t.ctx.decided = 1;
}
// Our k-th card of suit x, recorded as the card winning the trick.
inline void playRecordedOf(Terms& t, Suit x, int k) {
    playCardOf(t, x, k);
    updateTrickWinner();
}
inline void playRecorded(Terms& t, int k) {
    playRecordedOf(t, t.led, k);
}
// "Done": our second card, recorded.
inline void done(Terms& t) {
    playRecorded(t, 2);
}
// "Lowest of x": decided only when the seat holds a card of x.
inline bool lowestOf(Terms& t, Suit x) {
    if (!inSuitRange(x)) return false;
    AGlobal& g = sharedGlobal();
    // A card an earlier rule left at the cursor stays there when suit x holds none.
    const Suit keptSuit = g.curSuit;
    const auto keptIndex = g.curCardIndex;
    g.curSuit = x;
    if (selectLowestInSuit() != 0) {
        t.ctx.decided = 1;
    } else if (t.ctx.decided != 0) {
        g.curSuit = keptSuit;
        g.curCardIndex = keptIndex;
    }
    return t.ctx.decided != 0;
}

// The three groups, in the order they run: plans, voids and the master card; following suit;
// the R rules (reached from the following-suit group).
void declarerPlansRuffsAndDiscards(Terms& t);
void declarerFollowingSuit(Terms& t);
void declarerRRules(Terms& t);

}  // namespace declarer_own
