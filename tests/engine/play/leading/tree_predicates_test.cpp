// The questions the lead-play tree shares between its rule groups.
#include "engine/play/leading/tree_predicates.h"

#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

using TreePredicatesTest = RecordTest;

TEST_F(TreePredicatesTest, OpponentsVoidMarksCopiedFromTheirTrickMarks) {
    // East is marked in spades and hearts while North still holds spades but no hearts: East
    // gets the void mark in spades only; West, unmarked, gets none.
    g.curSeat = kNorth;
    setHolding(kNorth, kSpades, "AK");
    g.trickShownOut[seatIndexNSEW(kEast)][kSpades] = 1;
    g.trickShownOut[seatIndexNSEW(kEast)][kHearts] = 1;
    refreshOpponentVoidMarks();
    EXPECT_EQ(g.seatShownOut[seatIndexESWN(kEast)][kSpades], 1);
    EXPECT_EQ(g.seatShownOut[seatIndexESWN(kEast)][kHearts], 0);
    EXPECT_EQ(g.seatShownOut[seatIndexESWN(kWest)][kSpades], 0);
    EXPECT_EQ(g.curSeat, kNorth);
    EXPECT_EQ(g.curSuit, kDiamonds);
}

class PartnerVoidSuitTest : public DeclarerPositionTest {};

TEST_F(PartnerVoidSuitTest, TopCardOnlyFromTouchingHonoursPartnerRuffsOver) {
    // Four spades by South; dummy holds three trumps and no heart, and the queen and two of
    // hearts are played. South's jack-ten of hearts under the queen: the jack, dummy ruffing
    // over. The ten-nine are no honours to lead through: the lowest heart.
    struct Row {
        const char* what;
        std::string_view southHearts;
        int index;  // South's heart: 1 the top, 3 the lowest
    };
    const Row rows[] = {
        {"jack-ten under the queen: the jack", "JT3", 1},
        {"ten-nine under the queen: the lowest", "T93", 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHandPbn(kSouth, std::string("AK2.") + std::string(row.southHearts) + ".8765.8765");
        setHandPbn(kNorth, "Q54..AKQ32.AK432");
        setPlayed(kHearts, "Q2");
        dealHoldings();
        g.curSuit = kClubs;
        Flag decided = 0;
        playPartnerVoidSuit(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, row.index);
    }
}

TEST_F(PartnerVoidSuitTest, NotrumpRuledWithThreeMasterSuitsAndAMarkedSuitWithoutTheAce) {
    // Three notrump by South with the top spades, diamonds and clubs between the hands, and
    // hearts, the ace out, marked as the best suit. The marked suit counts once some suit runs
    // to five cards or fewer between the hands (spades here), however long the marked suit is.
    struct Row {
        const char* what;
        Flag heartsMarked;
        bool rules;
    };
    const Row rows[] = {
        {"hearts marked, seven of them, spades short: ruled", 1, true},
        {"hearts not marked: not ruled", 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kNoSuit, '3');
        setHandPbn(kSouth, "AKQ.K5432.AK2.AK");
        setHandPbn(kNorth, "J2.Q6.QJ3.QJ2");
        setWorkHolding(kSpades, "AKQ");
        setWorkHolding(kHearts, "K5432");
        setWorkHolding(kDiamonds, "AK2");
        setWorkHolding(kClubs, "AK");
        g.workSuitLengths[kSpades] = 3;
        g.workSuitLengths[kHearts] = 5;
        g.workSuitLengths[kDiamonds] = 3;
        g.workSuitLengths[kClubs] = 2;
        dealHoldings();
        g.bestSuitMarks[suitIndexSHDC(kHearts)] = row.heartsMarked;
        g.curSuit = kClubs;
        EXPECT_EQ(ourSideRulesAllSuits(), row.rules);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

}  // namespace
