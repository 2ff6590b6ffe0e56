// What the defender's third-hand rules fix once at entry and share between their groups: the
// suit led, the trumps, the tricks played, whether every trump is placed, and the auction's
// last bids; with the common card actions of the rules.
#pragma once

#include <cstdint>

#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/types.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/support/holding_reads.h"

struct DefenderThirdState {
    Suit led = kNoSuit;
    Suit trumps = kNoSuit;      // 0 in notrump
    std::int32_t tricks = 0;    // completed tricks
    bool trumpsCounted = false;  // every trump played or with our side; false in notrump
    CallChars ourBid{};          // our side's last bid: level, strain, bidder
    char theirLevel = ' ';
    char theirStrain = ' ';
};

namespace third_hand {

// The low ranks the core names no constant for.
constexpr Rank kFourRank = 3;
constexpr Rank kFiveRank = 4;
constexpr Rank kSixRank = 5;

inline bool trumpContract() {
    return sharedGlobal().trumpContract != 0;
}
inline Seat partner() {
    return partnerOf(sharedGlobal().curSeat);
}
inline const TheDeckRec& winner() {
    return sharedGlobal().trickWinningCard;
}
inline bool partnerWinning() {
    return winner().seat == partner();
}
// A trump contract, a side suit led and declarer's trump winning.
inline bool trickRuffed(const DefenderThirdState& d) {
    return trumpContract() && d.trumps != kNoSuit && d.led != d.trumps &&
           winner().suit == d.trumps;
}
// Dummy holds a card of the suit; dummy's length there.
inline bool dummyHolds(Suit suit) {
    return dummyRankIn(suit, 1) != kNoCard;
}
inline int dummyLength(Suit suit) {
    return holdingLength(dummySeat(), suit);
}
// The rank of the card led to the current trick.
inline Rank ledRank() {
    return sharedGlobal().currentTrick[1].rank;
}
// Notrump, or every trump placed.
inline bool notrumpOrCounted(const DefenderThirdState& d) {
    return !trumpContract() || d.trumpsCounted;
}
// The seat letter is partner's.
inline bool partnerLetterIs(char letter) {
    return letter == seatLetter(partner());
}
// Our side plays reversed signals.
inline bool reversedSignals() {
    return ourConvention("myRevSignF");
}
// The suit noted as the defence's plan for the acting seat; defencePlanFlag := 1 with flag.
inline void noteDefencePlan(Suit suit, bool flag) {
    AGlobal& g = sharedGlobal();
    g.defencePlanSuit = suit;
    g.defencePlanSeat = g.curSeat;
    if (flag) g.defencePlanFlag = 1;
}
// The root's mark: we hold a card of the suit led above the winning card.
inline bool canBeat() {
    return sharedGlobal().ewCardChosenFlag != 0;
}
// The trick's winner brought up to date and the card decided.
inline void commit(Flag& decided) {
    updateTrickWinner();
    decided = 1;
}
// The card at a slot of the current suit, committed the same way.
inline void playIndex(int slot, Flag& decided) {
    sharedGlobal().curCardIndex = slot;
    commit(decided);
}
// The suit we want partner to switch to, shown by the card of the suit led (signalSuit and our
// recorded suit); true when found.
bool suitSwitch(Flag& decided);
// The suit-preference try for the suit we want, then the card in the suit led. When the try
// chose a card of the suit led, the seat plays that card: the try names its lowest card only in
// the answer, not at the cursor. When its card lies in another suit, the seat follows low.
void showSuitAndFollow(Flag& decided);

}  // namespace third_hand

// Rules 11 to 32: void in the suit led, a ruffed trick, an ace winning. True when a rule ends
// the sequence (with or without a card). fromRuleSixteen starts at the notrump entry.
bool defenderVoidAndRuffRules(const DefenderThirdState& d, Flag& decided, bool fromRuleSixteen);

// Rules 33 to 64: following suit with partner winning or a card that wins. True when a rule
// ends the sequence.
bool defenderFollowingRules(const DefenderThirdState& d, Flag& decided);

// Rules 65 to 86: beating dummy's card, dummy void in the suit led, the last rules. True when
// a rule ends the sequence.
bool defenderLastRules(const DefenderThirdState& d, Flag& decided);

// After dummy's card: groups C, D and E of the early tricks. True when a rule decided.
bool defenderAfterDummyEarlyRules(const DefenderThirdState& d, Flag& decided);

// After dummy's card: signals under partner's ace or king and the plays beside partner's
// winning card. True when a rule ends the cascade (with or without a card).
bool defenderAfterDummySignalRules(const DefenderThirdState& d, Flag& decided);

// After dummy's card: ruffs and discards when void, beating dummy with tenaces, and the card on
// partner's low winning card. True when a rule ends the cascade.
bool defenderAfterDummyRuffRules(const DefenderThirdState& d, Flag& decided);

// After dummy's card: late ruffs and unblocks, covers and finesses against dummy's winning card,
// and the end of the cascade (the second rule block, or our signalled suit's top card).
bool defenderAfterDummyCoverRules(const DefenderThirdState& d, Flag& decided);
