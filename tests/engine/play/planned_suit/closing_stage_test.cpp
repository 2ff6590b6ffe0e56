// The closing stage of the planned-suit play: with the seat's ace-queen of trumps and nothing
// to cash or establish, the Advanced play hands the trumps to the trump-suit rules with the
// trump plan flag set.
#include "tests/engine/play/planned_suit/planned_suit_position.h"

namespace {

class ClosingStageTest : public PlannedSuitStageTest {};

}  // namespace

TEST_F(ClosingStageTest, AceQueenOfTrumpsGoesToTheTrumpSuitRules) {
    struct Row {
        const char* what;
        Flag advanced;
        Flag planFlag;
    };
    const Row rows[] = {
        {"advanced", 1, 1},
        {"not advanced", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.levelAdvanced = row.advanced;
        setHolding(kSouth, kSpades, "AQ532");
        setHolding(kNorth, kSpades, "J764");
        setHolding(kSouth, kHearts, "32");
        setHolding(kNorth, kHearts, "54");
        setHolding(kSouth, kClubs, "432");
        setHolding(kNorth, kClubs, "765");
        combinedLengths(9, 4, 6, 0);
        countHands();
        Flag decided = 0;
        planned_suit::closingStage(entry(), decided);
        EXPECT_EQ(g.playRuleFlagB, row.planFlag);
    }
}
