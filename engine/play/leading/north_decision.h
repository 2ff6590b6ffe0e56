// The working values of one decision of North's tree: fixed by the root on entry and read by
// the declaring side's rule groups that run under it. Every value is seat-relative: the seat
// is the acting seat (curSeat on entry), so the same tree chooses South's card on a hint.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Where the declaring side's sequence goes on after an inline rule group: the opening-trick
// rules (and the trump-drawing group after them), the step after the trump-control rules
// (the establishment suit and the main rules), the groups after the main rules, or straight
// to the fallback pair.
enum class SequenceStep {
    OpeningTrick,
    AfterTrumpRules,
    AfterMainRules,
    FallbackPair,
    ClosingFromPartnerSingleton,  // straight on to the closing rules' partner-singleton block
};

struct NorthDecision {
    Flag decided = 0;  // set once a rule has placed its card in chosenSuit / chosenCardIndex

    // Jumps asked for by the early and the main declaring-side rules.
    Flag skipToFallback = 0;
    Flag continueAtSwitchRules = 0;
    Flag continueAtTimingRules = 0;
    Flag mainRulesJump = 0;

    Seat seat = 0;     // the acting seat
    Seat partner = 0;  // its partner
    Seat dummy = 0;
    Suit trumps = 0;
    Suit lastTrickSuit = 0;         // the suit of the card that won the last trick
    Suit lastTrickSuitAtStart = 0;  // the same, kept as taken when the sequence starts
    std::int32_t tricks = 0;        // completed tricks
    bool declarer = false;          // the acting seat is declarer
    bool trumpsAccounted = false;   // every trump is played or held by the acting side
    bool trumpMajority = false;     // our trumps outnumber those still out (declaring side)
    bool trumpGroupGate = false;    // the strong-fit trump group after the main rules is open
    Suit longestDealtSuit = 0;      // strictly longest suit of the dealt hand; 0 on a tie
    Suit rememberedSuit = 0;        // the suit remembered for the acting seat's side
    CallChars theirBid{};           // the opponents' last bid: level, strain, bidder letter
    CallChars handSummary{};        // the side's first marked honour suit and its seat
    Suit patternSuitA = 0;          // the pair of long suits the pattern readers leave
    Suit patternSuitB = 0;
    Suit establishmentSuit = 0;  // the long suit the declaring side's rules establish
};
