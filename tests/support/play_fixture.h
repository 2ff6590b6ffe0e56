// Playing a deal card by card in tests: the start of play set up directly on the record, each
// card committed the way the table commits the user's card, and the invariants of the play.
//
// Cards are written as a suit letter and a rank letter: "SA" the ace of spades, "HT" the ten
// of hearts, "C2" the two of clubs.
//
//   ASSERT_TRUE(dealFromPbn("N:AKQJ.T98.765.432 ..."));
//   startPlayForTest(kSouth, kNoSuit);           // South declares in notrump; West leads
//   ASSERT_TRUE(playTrick({"HA", "H8", "H5", "H2"}));
//   EXPECT_TRUE(playInvariantsHold());
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "engine/core/types.h"

// The whole play of kFourSolidSuits in 3NT by South, West leading: West takes its four hearts,
// North its spades, South its diamonds and East the last club; North-South make eight tricks.
inline constexpr std::array<std::array<std::string_view, 4>, 13> kFourSolidSuitsNotrumpPlay = {{
    {"HA", "H8", "H5", "H2"},
    {"HK", "H9", "H6", "H3"},
    {"HQ", "HT", "H7", "H4"},
    {"HJ", "C2", "S8", "C8"},
    {"S2", "SA", "S9", "S5"},
    {"SK", "ST", "S6", "S3"},
    {"SQ", "D2", "S7", "S4"},
    {"SJ", "CJ", "C9", "D8"},
    {"D5", "D3", "DA", "D9"},
    {"DK", "DT", "D6", "D4"},
    {"DQ", "C5", "D7", "CQ"},
    {"DJ", "C6", "C3", "CK"},
    {"CT", "C7", "C4", "CA"},
}};

// A card named in a test.
struct TestCard {
    Rank rank = 0;
    Suit suit = 0;
};
TestCard testCard(std::string_view text);  // a bad name fails the test and gives rank 0

// The play starts after the auction: the contract (level, trumps, declarer, dummy), every
// seat's dealt hand loaded into its hand in play, declarer's left-hand opponent on lead.
void startPlayForTest(Seat declarer, Suit trumps, char level = '3');

// Makes the seat the acting seat with the cursor on it (curSeat), as before a seat's card.
void playAsSeat(Seat seat);

// The seat to play: the leader of the trick advanced by trickPosition - 1.
Seat seatToPlay();

// Commits the card for the seat to play as the table commits the user's card: the seat is
// made the acting seat, the cursor put on the card, then playCardToTrick, updateTrickWinner
// at positions 1 to 3, recordPlayedCard, correctRevokeIfNeeded, removeCardFromHand; dummy's
// counts are refreshed as before each decision. After the fourth card the trick is left on
// the table; otherwise trickPosition moves on.
::testing::AssertionResult playCard(std::string_view card);

// Commits the card the engine left at the cursor (curSeat, curSuit, curCardIndex) as the
// table commits a computer seat's card in the last trick or at a lead: the same steps, with
// updateTrickWinner at every position.
::testing::AssertionResult playCardAtCursor();

// The table clears a complete trick: the current trick is emptied and the winner leads.
void clearTrickFromTable();

// Plays the four cards of a trick in play order from its leader and clears it.
::testing::AssertionResult playTrick(const std::array<std::string_view, 4>& cards);

// A revoke accepted by the table: the seat to play's card leaves its hand for the penalty
// pile (its third value the completed tricks), and the seat is still to play.
::testing::AssertionResult revokeToPenaltyPile(std::string_view card);

// The seat to play plays the card in the penalty pile to the trick.
::testing::AssertionResult playPenaltyCard();

// The invariants of the play: each seat's cards in hand, played and in the penalty pile make
// thirteen, and together they are the dealt cards; the played-cards table holds exactly the
// cards played; each completed trick is in clockwise order from the previous winner, and its
// recorded winner is the winner by the rules of play; the tricks won by North-South plus those
// won by East-West make the tricks played.
::testing::AssertionResult playInvariantsHold();
