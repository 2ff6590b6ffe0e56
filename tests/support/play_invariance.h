// Checking that a play question leaves the position as it found it: the cursor (curSeat,
// curSuit, curCardIndex), the acting seat (bidderSeat, actingLetter) and its counts
// (actingHeldCounts), the hands in play (handCards), the played cards (suitCardsOut, the trick
// in progress) and the tentative-play stack (empty again).
//
//   ASSERT_TRUE(setUpMidPlay(MidPlay::kVoidShown));
//   EXPECT_TRUE(leavesPlayAsFound("holdsMasterCard", [] { holdsMasterCard(); }));
//
// Hands and played cards are compared card by card (rank and suit of each occupied slot, in
// order; the seat of each played card); an empty slot only has to stay empty.
//
// The positions in mid-play are one deal, played by the engine's commit path (play_fixture.h):
//
//   North (dummy)  AKQ2.K43.A54.876            South declares; West leads the club ten.
//   East           T9.QJT9.T98.QJ94            Tricks: CT C6 C4 CA (South wins);
//   South          J43.A65.KQJ2.AK5            S3 S5 SA S9; SK ST S4 S6 (North wins both);
//   West           8765.872.763.T32            SQ H9! SJ S7 (East shows out of spades).
//
// After each setup the cursor and the acting seat are on the seat to play, its hand counted
// (actingHeldCounts), dummy's counts refreshed and ourSuitLengths filled for it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/types.h"

// The deal of the positions, from North.
inline constexpr std::string_view kMidPlayDeal =
    "N:AKQ2.K43.A54.876 T9.QJT9.T98.QJ94 J43.A65.KQJ2.AK5 8765.872.763.T32";

enum class MidPlay {
    kDummyDown,       // 3NT by South: West has led the club ten; North (dummy) to play
    kAfterTwoTricks,  // 3NT: two tricks played, North on lead
    kVoidShown,       // 3NT: four tricks played, East has shown out of spades; North on lead
    kTrumpVoidShown,  // 4S by South: the same four tricks, East void in trumps; North on lead
    kMidTrick,        // 4S: after four tricks North leads the heart three and East plays the queen;
                      // South to play third
};

// All the positions, for tables that run every question over every position.
inline constexpr MidPlay kAllMidPlays[] = {MidPlay::kDummyDown, MidPlay::kAfterTwoTricks,
                                           MidPlay::kVoidShown, MidPlay::kTrumpVoidShown,
                                           MidPlay::kMidTrick};
const char* midPlayName(MidPlay position);

// Deals kMidPlayDeal and plays it to the position.
::testing::AssertionResult setUpMidPlay(MidPlay position);

// What a question must leave as it found it.
struct PlayStateSnapshot {
    std::int32_t curSeat = 0;
    std::int32_t curSuit = 0;
    std::int32_t curCardIndex = 0;
    std::int32_t bidderSeat = 0;
    char actingLetter = 0;
    PerSuit<std::int32_t> actingHeldCounts{};
    HandTable handCards{};
    SuitSlotTable suitCardsOut{};
    Table1<TheDeckRec, 5> currentTrick{};
    std::size_t tentativeCards = 0;
};
PlayStateSnapshot takePlayStateSnapshot();

// The record agrees with the snapshot; otherwise the message names what changed.
::testing::AssertionResult playStateMatches(const PlayStateSnapshot& before);

// Runs the question and checks that the play state is as before; name heads the message.
::testing::AssertionResult leavesPlayAsFound(std::string_view name,
                                             const std::function<void()>& question);
