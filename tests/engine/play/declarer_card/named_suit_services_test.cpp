// The named-suit services: the seat's side singleton opposite partner's length, counted on the
// trumps the two hands held at the start of play. South declares four hearts, North is dummy
// with three trumps.
#include "engine/play/declarer_card/named_suit_services.h"

#include <string>

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

struct SingletonRow {
    const char* what;
    std::int32_t startingTrumps;  // planTrickTarget: the two hands' trumps as play began
    std::int32_t fitNow;          // trumpFitLength, which a slam rule may raise to nine
    bool found;
};

class SingletonOppositeLengthTest : public DeclarerPositionTest,
                                    public ::testing::WithParamInterface<SingletonRow> {};

TEST_P(SingletonOppositeLengthTest, SingletonOppositeThreeWithNineTrumpsAtTheStart) {
    const SingletonRow& row = GetParam();
    contract(kSouth, kHearts, '4');
    setHolding(kSouth, kHearts, "AKJ432");
    setHolding(kNorth, kHearts, "Q65");
    setHolding(kSouth, kClubs, "7");
    setHolding(kNorth, kClubs, "K842");
    setHolding(kSouth, kSpades, "A92");
    setHolding(kNorth, kSpades, "K53");
    dealHoldings();
    g.planTrickTarget = row.startingTrumps;
    g.trumpFitLength = row.fitNow;
    EXPECT_EQ(pickSingletonOppositeLength(), row.found);
    if (row.found) {
        EXPECT_EQ(g.chosenSuit, kClubs);
    }
}

const SingletonRow kSingletonRows[] = {
    {"NineAtTheStart", 9, 9, true},
    {"EightAtTheStart", 8, 8, false},
    {"EightAtTheStartNineCountedSince", 8, 9, false},
};

INSTANTIATE_TEST_SUITE_P(Rows, SingletonOppositeLengthTest, ::testing::ValuesIn(kSingletonRows),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
