// Long suits without the ace but with a ten or better second, noted for the defence.
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/north_defence/length_suits_without_ace.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

class LengthSuitsTest : public RecordTest {};

TEST_F(LengthSuitsTest, FourCardsWithoutTheAceAndATenSecond) {
    struct Case {
        const char* holding;
        bool noted;
    };
    const Case cases[] = {{"KT32", true}, {"QJ432", true}, {"AT32", false},
                          {"KT3", false}, {"K932", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holding);
        g.defencePlanTable = {};
        setHolding(kEast, kClubs, c.holding);
        g.curSeat = kEast;
        markLengthSuitsWithoutAce();
        // Rows North, South, East, West; within a row spades, hearts, diamonds, clubs.
        EXPECT_EQ(g.defencePlanTable[3][4], c.noted ? 1 : 0);
    }
}

}  // namespace
