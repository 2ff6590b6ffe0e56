// Shared steps of the following-play tests: the seat to play made the acting seat as the
// play-turn sequencer makes it, the card the driver left at the cursor read back, and the
// legality of that card.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/game/play_sequencer.h"
#include "engine/play/support/play_cursor.h"
#include "tests/support/play_fixture.h"

// Makes the seat to play the acting seat with its dealt hand loaded and its cards counted.
inline void loadSeatToPlay() {
    switch (seatToPlay()) {
        case kNorth:
            loadNorthQuietly();
            break;
        case kEast:
            loadEastQuietly();
            break;
        case kSouth:
            loadSouthQuietly();
            break;
        default:
            loadWestQuietly();
            break;
    }
    refreshDummySuitCounts();
}

// The card at the cursor as a name such as "HJ"; "--" for an empty slot.
inline std::string cursorCardName() {
    const AGlobal& g = sharedGlobal();
    const Rank rank = heldRank(g.curSeat, g.curSuit, g.curCardIndex);
    if (rank == kNoCard) return "--";
    static const char kSuits[] = " SHCD";
    static const char kRanks[] = " 23456789TJQKA";
    return std::string{kSuits[g.curSuit], kRanks[rank]};
}

// The cursor names a card of the seat to play, of the suit led whenever the seat holds one.
inline ::testing::AssertionResult cursorCardIsLegal() {
    const AGlobal& g = sharedGlobal();
    if (g.curSeat != seatToPlay()) {
        return ::testing::AssertionFailure() << "the cursor is on seat " << g.curSeat;
    }
    if (heldRank(g.curSeat, g.curSuit, g.curCardIndex) == kNoCard) {
        return ::testing::AssertionFailure() << "the cursor is on an empty slot";
    }
    const Suit led = g.currentTrick[1].suit;
    if (g.currentTrick[1].rank != kNoCard && g.curSuit != led &&
        heldRank(g.curSeat, led, 1) != kNoCard) {
        return ::testing::AssertionFailure() << cursorCardName() << " revokes";
    }
    return ::testing::AssertionSuccess();
}
