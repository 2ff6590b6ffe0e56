// The values lebensohlRules reads once at its start, the call under construction and the ways
// a rule ends the turn, shared by the routine's rule groups.
#pragma once

#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

struct LebensohlContext {
    // LB: our side's last bid (after our take-out double the doubler's letter, strain blank).
    char lastBidLevel = kUnset;
    char lastBidStrain = kUnset;
    char lastBidLetter = kUnset;
    // nLC: cards in our last call's strain (-1 no suit); curSuit is left on that suit.
    std::int32_t lastCallLength = -1;
    // LC: our side's last call, passes included.
    char lastCallLevel = kUnset;
    char lastCallStrain = kUnset;
    char lastCallLetter = kUnset;
    // SA: our side's saved call A, its bidder letter or the mark 'D' / 'Z'.
    char savedALevel = kUnset;
    char savedAStrain = kUnset;
    char savedAMark = kUnset;
    std::int32_t savedAIndex = -1;   // SAidx: 0 notrump, 1..4 a suit, -1 none
    std::int32_t secondSuit = 0;     // FS: a side suit of four headed by the jack or better
    char gameForcing = 0;            // GF: our side's game-forcing byte
    std::int32_t longSuit = 0;       // LX: the strictly longest suit, 0 on a tie
    std::int32_t longLength = 0;     // LL: its length, 0 on a tie
    char longLetter = kNotrumpLetter;  // LXs: its letter, 't' on a tie
    char highSuit = kNoStrain;       // H: the highest suit our side has named, 'b' none

    char strain = kNotrumpLetter;    // the call under construction; starts as LXs
};

// The endings of the routine.
// Bid `bidStrain` at newBidLevel as it stands, then store saved call F.
void lebensohlBid(LebensohlContext& c, char bidStrain);
// The same at `level` ('1' the cheapest legal level).
void lebensohlBidAt(LebensohlContext& c, char level, char bidStrain);
// The same with the strain noted first as our highest suit named.
void lebensohlBidNoted(LebensohlContext& c, char bidStrain);
void lebensohlBidNotedAt(LebensohlContext& c, char level, char bidStrain);
// Blackwood 4NT (the ask sets the level and strain), then saved call F.
void lebensohlFourNotrumpAsk(LebensohlContext& c);
// A pass, stored as saved call F.
void lebensohlPass();
// A pass that leaves saved call F as it stands.
void lebensohlPassNoRecord();

// The rule groups, each returning true when it made the call.
bool lebensohlFirstRules(LebensohlContext& c);       // R1 to R5
bool lebensohlFlagBClearRules(LebensohlContext& c);  // R7 to R22
bool lebensohlSlamAndGameRules(LebensohlContext& c);  // R23 to R39
// The branch after a strong bid of ours (flag B): clears the mark and always makes the call.
void lebensohlFlagBRules(LebensohlContext& c);

// The terms the rules share: the partnership's and the hand's points, and the hand's holding
// in our last call's suit (curSuit).
namespace lebensohl {
inline std::int32_t combined() {
    return sharedGlobal().combinedPoints;
}
inline std::int32_t points() {
    return sharedGlobal().bidderPoints;
}
inline std::int32_t hcp() {
    return sharedGlobal().bidderHcp;
}
// The card in place `slot` (1 the top card) of our last call's suit; 0 none.
inline Rank lastCallCard(std::int32_t slot) {
    return workRank(sharedGlobal().curSuit, slot);
}
// `length` or more cards in our last call's suit, or `shortLength` cards headed by `minTop`
// or better.
inline bool holdsLastCallSuit(const LebensohlContext& c, std::int32_t length,
                              std::int32_t shortLength, Rank minTop) {
    return c.lastCallLength >= length ||
           (c.lastCallLength == shortLength && lastCallCard(1) >= minTop);
}
}  // namespace lebensohl
