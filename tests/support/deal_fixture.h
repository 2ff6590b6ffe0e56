// Deals for tests, written in PBN deal notation, and the checks that a deal is whole.
//
// Deal text: the letter of the first seat and a colon, then the four hands clockwise from that
// seat, separated by spaces. Each hand lists its spades, hearts, diamonds and clubs, in that
// order, separated by dots; ranks are A K Q J T 9 8 7 6 5 4 3 2 ("10" is also read as the ten);
// a void is an empty suit. A hand written as "-" is unknown: the cards that no other hand
// names are dealt to the unknown hands round by round (North, East, South, West among them),
// spades first, each suit from its highest card.
//
//   dealFromPbn("N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765");
//   dealFromPbn("S:AQ32.K54.A2.KJ76 - - -", kSouth);  // only South's hand matters
//
// Remember that the engine numbers the suits 1 spades, 2 hearts, 3 clubs, 4 diamonds, while
// the text lists diamonds before clubs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "bench/selfplay_pbn.h"
#include "engine/core/types.h"

// Reads deal text into hands[seat][1..13], or says what is wrong with it (the self-play
// driver's reader, which replays given deals too).
using selfplay::parsePbnDeal;

// Deals the text as a new hand is dealt: the call-entry, per-deal and auction resets, the
// dealer, the hands put into dealtHands and the deck rebuilt from them (dealSavedHand), then
// dealDeckIntoHands, sortAllHands and evaluateAllHands. "Reverse Hands" and "Flip Positions"
// are switched off first, so every seat receives the hand written for it. Options, levels,
// conventions and vulnerability are left as the test set them.
// Bad text fails the current test with the parser's message, leaves the record unchanged and
// returns false; use ASSERT_TRUE(dealFromPbn(...)).
bool dealFromPbn(std::string_view pbn, Seat dealer = kNorth);

// Deals one hand (spades.hearts.diamonds.clubs) to the seat and the rest of the pack to the
// other seats: dealFromPbn of "S:<hand> - - -" for South.
bool dealHandTo(Seat seat, std::string_view hand, Seat dealer = kNorth);

// Each seat holds one solid suit and three small ones: North the spades, East the clubs, South
// the diamonds, West the hearts.
inline constexpr std::string_view kFourSolidSuits =
    "N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765";

// Loads every seat's dealt hand into its hand in play (handCards), as the start of play does,
// seat by seat North, East, South, West. Leaves West as the acting seat.
void loadHandsForPlay();

// The current deal (dealtHands) as deal text from North, e.g. for a failure message.
std::string dealAsPbn();

// The deal is whole: every seat of dealtHands holds thirteen cards, and the four hands hold
// the 52 cards once each.
::testing::AssertionResult dealIsWhole();

// The hands in play agree with the deal: each seat's cards in handCards are cards of its dealt
// hand, filed under their own suit, highest first without gaps, and the cards it holds plus
// the cards it has played (seatCardsPlayed, in the order N, S, E, W) make thirteen.
::testing::AssertionResult handsInPlayAgreeWithDeal();
