// The values the later-call continuation reads once on entry, and its working flags.
#pragma once

#include <cstdint>

#include "engine/core/strain_letters.h"
#include "engine/core/types.h"

struct LaterContinuationContext {
    char& strain;          // the caller's strain character: 'b' until a strain is chosen
    Flag decided = 0;
    Flag passWanted = 0;   // set only by the side's continuation rules

    char lastStrain = kUnset;     // S, Lv: our side's last call
    char lastLevel = kUnset;
    char bidLevel = kUnset;       // L: our side's last bid
    char bidStrain = kUnset;
    char bidBy = kUnset;
    char savedAStrain = kUnset;   // As, Al
    char savedALevel = kUnset;
    char savedDStrain = kUnset;   // Ds, Dl
    char savedDLevel = kUnset;
    char savedEStrain = kUnset;   // Es
    char savedELevel = kUnset;
    char savedFStrain = kUnset;   // Fs
    char savedFLevel = kUnset;
    char highSuit = kNoStrain;    // T: our side's highest suit named
    std::int32_t longSuit = 0;    // the strictly longest suit, 0 on a tie
    std::int32_t longLength = 0;  // len
    char longLetter = kNoStrain;  // Ls
    std::int32_t lastSuitLength = -1;  // lenS: cards in our last call's suit, -1 no suit
    Flag gameForcing = 0;         // GF
    bool game = false;            // the current call is a game, as read on entry

    explicit LaterContinuationContext(char& chosen) : strain(chosen) {}

    // The named steps of the rules.
    // Bid `level` `chosen` ('1' the cheapest legal level): decided.
    void bid(char level, char chosen);
    // The same, and our side's highest suit named raised with `chosen`.
    void bidAndRaise(char level, char chosen);
    // A strain chosen with no level of its own: newBidLevel stays as it was.
    void chooseStrain(char chosen);
    // The 4NT ask (or 4C, as the side's conventions choose).
    void aceAsk();
    // The side's continuation rules choose the call; false when they advise a pass: the
    // routine then ends at once with the contract to stand, and the caller records the pass.
    bool sideRules();

    // Partner made our side's last bid / the current call.
    bool partnersLastBid() const;
    bool partnersCurrentCall() const;
};

// A suit below a strain: the letters rank clubs, diamonds, hearts, spades, notrump in
// alphabetical order, so every suit ranks below notrump.
constexpr bool ranksBelow(char suit, char other) {
    return isSuitLetter(suit) && namesStrain(other) &&
           suit < other;
}

// Group E, after the late slam try while nothing is decided: the last bids, raises, notrump
// calls and passes before the close. False when the routine ends here (a pass made at once,
// or no call for the caller's rules to go on from).
bool afterTheLateSlamTry(LaterContinuationContext& c);
