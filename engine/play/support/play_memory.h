// What the play remembers of each seat: the suits it is marked in (shown out, or known not to
// hold the next honour), the suit its signals point to, and the ranks of the first cards it
// played in a suit. All work on the cursor seat (curSeat) and suit (curSuit); seats or suits
// outside 1..4 write nothing and read as 0.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// curSeat's mark in trickShownOut for the suit led to the current trick.
void markSeatInSuitLed();

// The marks (trickShownOut) of curSeat's opponents and partner.
bool rhoSuitMark();                     // right-hand opponent, curSuit
bool rhoTrumpMark();                    // right-hand opponent, the trump suit (false in notrump)
bool lhoSuitMark();                     // left-hand opponent, curSuit
bool lhoSuitMarkInChosen();             // left-hand opponent, chosenSuit
bool lhoSuitMarkIn(std::int32_t suit);  // left-hand opponent, the suit
std::int32_t firstSuitLhoMarked();      // the first suit the left-hand opponent is marked in
// The left-hand opponent is marked in some suit, and curSeat leads or that suit is both the
// suit led and the suit of the card winning the trick.
bool lhoMarkInWinnerSuit();
bool partnerMarkInCurrentSuit();
// curSeat holds curSuit and both opponents are marked in it.
bool partnerSignalInSuit();
// While trumps are still out and not all with the side: the suit of lastTrickWinner when
// partner is marked in it and curSeat holds it (partner may ruff it); else 0.
std::int32_t suitLeftForPartnerRuff();

// Suits curSeat has led (seatLedSuit): out1 := 1 for spades, out2 := 2 for hearts, out3 := 4 for
// diamonds, out4 := 3 for clubs; an out value of a suit not led is left alone.
void suitsLedBySeat(std::int32_t& out1, std::int32_t& out2, std::int32_t& out3, std::int32_t& out4);

// The suit recorded from curSeat's signals (seatSignalSuit), and its partner's; 0 none.
std::int32_t seatRecordedSuit();
std::int32_t partnerRecordedSuit();
// curSeat's recorded suit when it has one (nothing changed); otherwise signalSuit recorded for
// its partner and returned.
std::int32_t recordSuitForPartner();
// curSeat's or its partner's recorded suit is the suit.
bool sideRecordedSuitIs(std::int32_t suit);
// Records signalSuit as curSeat's suit: never the trump suit, and a suit already recorded is
// replaced only while exactly one trick has been completed.
void recordSeatSuit();

// The first and second remembered ranks of curSeat in curSuit (seatSuitSignalTable); 0 none.
std::int32_t firstRememberedRank();
std::int32_t secondRememberedRank();
// Remembers the rank of the card at the cursor: as the second rank, or (firstSlot) as the
// first rank when none is remembered; a second first card turns the first rank into 1.
void rememberPlayedRank(bool firstSlot);
// South's version, in South's cells: the first card South plays in the suit; a later card as
// the second rank when the opponents are winning the trick, or when it is lower than the
// first with no second yet; otherwise the first rank becomes 1.
void rememberSouthPlayedRank();

// Notes of the cards played (playNoteTable).
// In chosenSuit curSeat has played nothing, or a second card after a first that was not the two.
bool chosenSuitNotDeuceFirst();
// The left-hand (which 2) or right-hand opponent has played high-low in the suit, or a single
// card the eight or higher.
bool opponentShowedHighLow(std::int32_t which, std::int32_t suit);
// The first suit curSeat holds in which partner has played exactly two cards, high-low; 0 none.
std::int32_t partnerHighLowSuit();

// Marked suits.
// The last of spades, hearts, clubs, diamonds (side suits) that curSeat holds and carries its
// seatSuitMarksB mark in: chosenSuit, and chosenCardIndex 1 for a singleton, else 2.
bool pickMarkedSuitForSeat();
// chosenSuit carries a seatSuitMarksF mark of the side's opponents.
bool sideFlagInChosenSuit();

// Note flags and memos.
// The suit of the pending trick-end note when an opponent set it and curSeat holds it; else 0.
std::int32_t pendingSuitFromNote();
// When the card at the cursor ranks as a winner: decided := 1 and cardChoiceMemo := curSuit,
// returned. Otherwise cardChoiceMemo, cleared when 0 or curSuit.
std::int32_t noteCardChoiceSuit(Flag& decided);
// noteCardChoiceSuit for curSuit (chosenSuit, made current, without useCurrent); false for a
// defender while trumps are out and dummy is void in the suit.
bool checkCardChoiceSuit(bool useCurrent);
