// The tests of the declaring side's suit choice: solid suits to run, long suits to set up
// after trumps, the last side suit to ruff, and plan notes for later tricks. The seat is
// curSeat, partner its partner; suits are tried spades, hearts, clubs, diamonds and curSuit and
// curSeat are kept unless a test says otherwise.
#pragma once

#include <cstdint>

// Top trumps standing: a planned side suit the side tops and dealt with ace-king-queen, led low
// from the seat's small cards toward partner.
bool pickSolidSuitLowFromSeat();

// That solid suit, with two or more other side suits the side does not top.
bool solidSuitWithTwoWeakSuits();

// Trumps safe and four out: a long side suit dealt with ace-king-queen and the jack placed.
bool longSolidSuitAfterTrumps();

// Nothing to cash: the side's low suit of which partner holds fewer cards than the seat.
bool partnerShorterInLowSuit();

// The left-hand opponent's trumps do not beat ours and the hand's planned suit has cards:
// playRuleFlagB and playRuleFlagC.
bool lhoTrumpsBeatenThenEvaluate();

// An untouched side suit of the seat's king second with a small third opposite partner's small
// doubleton.
bool pickAceKingOppositeDoubleton();

// The last long side suit of the seat's over partner's three, entries short elsewhere: chosen
// and noted.
bool pickLongSuitWithSmallEntries();

// Dummy's long suit headed by the master over the seat's singleton: planned from the seat.
bool planDummyLongSuitOverSingleton();

// The seat's master trump heads a run of three or more: chosenCardIndex at its lowest card.
bool masterTrumpRunThreeLong();

// The seat holds neither of the two side suits other than the suit given.
bool voidInOtherSideSuits(std::int32_t suit);

// An opponent may ruff or over-ruff partner in the suit while trumps are out.
bool ruffDangerInSuit(std::int32_t suit);

// The side suit partner is void in and can ruff, the seat's last side suit.
bool pickLastSideSuitPartnerVoid();

// A suit with one card out whose tricks with the seat's trumps make the contract: noted and
// planned (from the seat with the flag, else from partner).
bool planSuitWithOneOutstanding(bool fromSeat);
