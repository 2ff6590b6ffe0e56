// What dummy's second-hand rules read, fixed at entry, and the card actions they share.
// Internal to the two phases.
#pragma once

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/second_hand/second_hand_led_exits.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/holding_reads.h"

namespace dummy_second {

struct Terms {
    PlayContext& ctx;
    Seat partner = kNoSeat;
    Suit led = kNoSuit;
    Suit trumps = kNoSuit;
    int tricks = 0;            // N
    char level = '0';          // C
    bool ta = false;           // TA
    bool more = false;         // MORE
    Suit summary = 0;          // X
    char theirLevel = '0';
    char theirStrain = '0';
    char ourStrain = '0';

    bool tc() const { return sharedGlobal().trumpContract && inSuitRange(trumps); }
    bool advanced() const { return sharedGlobal().levelAdvanced != 0; }
    bool basic() const { return sharedGlobal().levelBasic != 0; }
    bool canBeat() const { return sharedGlobal().ewCardChosenFlag != 0; }
    bool safety() const { return sharedGlobal().trumpSafetyFlag != 0; }
    int sideTrumps() const { return sharedGlobal().planTrickTarget; }
    Suit planned() const { return sharedGlobal().planSuitCount; }
    int memoC() const { return sharedGlobal().playMemoSuitC; }
    Suit cl() const { return sharedGlobal().countedLongestSuit; }

    Rank s(int k) const { return seatRankIn(led, k); }
    Rank p(int k) const { return partnerRankIn(led, k); }
    Rank o(int k) const { return playedRank(led, k); }
    Rank s(Suit x, int k) const { return inSuitRange(x) ? seatRankIn(x, k) : kNoCard; }
    Rank p(Suit x, int k) const { return inSuitRange(x) ? partnerRankIn(x, k) : kNoCard; }
    Rank o(Suit x, int k) const { return inSuitRange(x) ? playedRank(x, k) : kNoCard; }
    Rank ledRank() const { return sharedGlobal().currentTrick[1].rank; }  // R
    Rank w() const { return sharedGlobal().trickWinningCard.rank; }       // W
    // S holds exactly k cards of suit x.
    bool holdsExactly(Suit x, int k) const { return s(x, k) != kNoCard && s(x, k + 1) == kNoCard; }
    bool acc(Rank r) const {
        sharedGlobal().curSuit = led;
        return isRankAccountedFor(r);
    }
    bool accIn(Suit x, Rank r) const {
        const bool a = isRankAccountedForIn(x, r);
        sharedGlobal().curSuit = led;
        return a;
    }
};

using second_hand_led_exits::atLed;
using second_hand_led_exits::topCard;
using second_hand_led_exits::winOrLow;
// CARD k: the seat's k-th card of the suit led, recorded as the card winning the trick.
inline void card(Terms& t, int k) {
    AGlobal& g = sharedGlobal();
    g.curSuit = t.led;
    g.curCardIndex = k;
    t.ctx.decided = 1;
    updateTrickWinner();
}

// Steps through the suits other than curSuit (restored) for the first where the seat's ace or
// king with low cards, four or more, faces partner's jack second in four or more, the queen
// out and eight cards between the hands; in a small slam with the seat's ace-nine opposite
// king-jack and the ten out too, chosenSuit := it.
bool suitWithJackOppositeTopHonour();

// Phase one's main group, run when the seat holds no tenace over the card led; it ends with
// its later rules. Either may leave the flag clear.
void mainGroup(Terms& t);
void laterMainRules(Terms& t);

// Phase two; runs when phase one left the flag clear.
void dummySecondHandPhaseTwo(Terms& t);

}  // namespace dummy_second
