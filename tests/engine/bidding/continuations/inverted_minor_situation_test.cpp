#include "engine/bidding/continuations/inverted_minor_situation.h"

#include <string_view>
#include <vector>

#include "engine/core/auction_passes.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

// A row: North-South's inverted-minor switch, East-West's, North-South's saved call A, the
// highest suit North-South have named, the two seat marks, whether East (North's left-hand
// opponent) is a passed hand -> the answer for North.
struct Row {
    const char* why;
    bool ourSwitch;
    bool theirSwitch;
    std::string_view ourCallA;
    char ourHighestSuit;
    char ourMark;
    char theirMark;
    bool lhoPassed;
    bool expected;
};

class InvertedMinorSituationTest : public AuctionTest {
protected:
    void check(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.why);
            resetSharedGlobalForTests();
            newBoard(kNorth);
            g.nsZelInvMinorR = r.ourSwitch ? 1 : 0;
            g.ewZelInvertedMinors = r.theirSwitch ? 1 : 0;
            setCall(g.nsSavedCallA, r.ourCallA);
            g.sideHighestSuitNamed[1] = r.ourHighestSuit;
            g.sideSeatLetterMark[1] = r.ourMark;
            g.sideSeatLetterMark[2] = r.theirMark;
            if (r.lhoPassed) {
                actAs(kEast);
                markPassedHand();
            }
            actAs(kNorth);
            EXPECT_EQ(zelInvertedMinorApplies(), r.expected);
        }
    }
};

// 1D - (P) - 2D: the side's two-level minor raise with the switch on and East passed applies;
// every condition that fails answers false.
TEST_F(InvertedMinorSituationTest, TheUncontestedTwoLevelMinorRaise) {
    check({
        {"2D, diamonds named, switch on, East passed: true", true, false, "2dS", 'd', ' ', ' ',
         true, true},
        {"2C, clubs named: true", true, false, "2cS", 'c', ' ', ' ', true, true},
        {"our switch off, theirs on: false", false, true, "2dS", 'd', ' ', ' ', true, false},
        {"2NT recorded: false", true, false, "2tS", 'd', ' ', ' ', true, false},
        {"2H recorded: false", true, false, "2hS", 'h', ' ', ' ', true, false},
        {"2S recorded: false", true, false, "2sS", 's', ' ', ' ', true, false},
        {"3C recorded: false (not the two level)", true, false, "3cS", 'c', ' ', ' ', true,
         false},
        {"2D recorded after our side named hearts: false", true, false, "2dS", 'h', ' ', ' ',
         true, false},
        {"no suit named by our side: false", true, false, "2dS", 'b', ' ', ' ', true, false},
        {"their seat mark set (a two-suited overcall): false", true, false, "2dS", 'd', ' ', 'E',
         true, false},
        {"our seat mark set: false", true, false, "2dS", 'd', 'N', ' ', true, false},
        {"East has not passed (he overcalled): false", true, false, "2dS", 'd', ' ', ' ', false,
         false},
        {"a blank saved call A: false", true, false, "", 'd', ' ', ' ', true, false},
    });
}

// A saved call A that holds East-West's bid is blanked when read, and the answer is false.
TEST_F(InvertedMinorSituationTest, TheOtherSidesRecordIsBlankedAndAnswersFalse) {
    g.nsZelInvMinorR = 1;
    setCall(g.nsSavedCallA, "2dE");
    g.sideHighestSuitNamed[1] = 'd';
    actAs(kEast);
    markPassedHand();
    actAs(kNorth);
    EXPECT_FALSE(zelInvertedMinorApplies());
    EXPECT_EQ(callText(g.nsSavedCallA), "   ");
}

}  // namespace
