// Whether the seat and its partner hold the ace, king and queen of a suit between them.
#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/east_west/ace_king_queen.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

using AceKingQueenTest = RecordTest;

TEST_F(AceKingQueenTest, TopHonoursSplitAnyWayBetweenTheHands) {
    struct Case {
        const char* west;
        const char* east;
        bool holds;
    };
    // Length and low cards count for nothing: A32 opposite K54 is six cards but fails for want of
    // the queen, as AK opposite J32 does.
    const Case cases[] = {
        {"AQ", "K32", true},     {"AKQ", "", true},      {"", "KQA", true},
        {"AK", "J32", false},    {"A32", "K54", false},  {"K5432", "AQ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.west) + " opposite " + c.east);
        setHolding(kWest, kHearts, c.west);
        setHolding(kEast, kHearts, c.east);
        g.curSeat = kWest;
        g.curSuit = kHearts;
        Flag flag = 0;
        EXPECT_EQ(ourSideHoldsAceKingQueen(false, flag), c.holds);
        // The answer comes back both as the return value and in the flag, which restarts at 0 for
        // each case so no earlier 1 carries over.
        EXPECT_EQ(flag, c.holds ? 1 : 0);
        EXPECT_EQ(g.curSuit, kHearts);
    }
}

TEST_F(AceKingQueenTest, ChosenSuitInsteadOfTheCurrentSuit) {
    setHolding(kNorth, kClubs, "AK2");
    setHolding(kSouth, kClubs, "Q43");
    g.curSeat = kSouth;
    g.curSuit = kSpades;
    g.chosenSuit = kClubs;
    Flag flag = 0;
    // True asks about chosenSuit, where North's AK2 meets South's Q43; false asks about curSuit,
    // spades, where this test deals nothing.
    EXPECT_TRUE(ourSideHoldsAceKingQueen(true, flag));
    EXPECT_FALSE(ourSideHoldsAceKingQueen(false, flag));
    // Looking up clubs must leave the caller's current suit alone.
    EXPECT_EQ(g.curSuit, kSpades);
}

}  // namespace
