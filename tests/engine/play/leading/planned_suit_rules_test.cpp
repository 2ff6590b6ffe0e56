// The declaring side's planned-suit rules: South declares four spades with trumps drawn, the
// ace and king of hearts gone and dummy void in hearts.
#include "engine/play/leading/planned_suit_rules.h"

#include <string_view>

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class PlannedSuitRulesTest : public DeclarerPositionTest {
protected:
    void position(std::string_view southHearts, std::string_view played, bool advanced) {
        SetUp();
        contract(kSouth, kSpades, '4');
        g.levelAdvanced = advanced ? 1 : 0;
        setHolding(kSouth, kSpades, "Q2");
        setHolding(kNorth, kSpades, "J3");
        setHolding(kSouth, kHearts, southHearts);
        setHolding(kNorth, kClubs, "KQ5");
        setHolding(kSouth, kClubs, "A43");
        setPlayed(kHearts, played);
        dealHoldings();
        g.curSuit = kHearts;
        d = NorthDecision{};
        d.seat = kSouth;
        d.partner = kNorth;
        d.trumps = kSpades;
        d.declarer = true;
        d.tricks = 6;
        d.trumpsAccounted = true;
        d.lastTrickSuit = kHearts;
    }

    NorthDecision d;
};

TEST_F(PlannedSuitRulesTest, TheJackSecondIsCashedOnceTheTopHeartsHaveFallen) {
    // With the ace and king of hearts played South's queen-jack is good: at the Advanced level
    // South leads its top heart. With only lower hearts played, with the jack not second, or
    // at the Basic level: nothing.
    struct Row {
        const char* what;
        std::string_view south, played;
        bool advanced, decided;
    };
    const Row rows[] = {
        {"ace and king gone, queen-jack: the queen", "QJ4", "AK", true, true},
        {"only small hearts gone: nothing", "QJ4", "98", true, false},
        {"queen-ten: nothing", "QT4", "AK", true, false},
        {"Basic level: nothing", "QJ4", "AK", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.south, row.played, row.advanced);
        runPlannedSuitRules(d);
        EXPECT_EQ(d.decided != 0, row.decided);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(PlannedSuitRulesTest, WithThePlanOpenTheSeatsTenSecondGivesItsSecondCard) {
    // South planned clubs; in hearts South holds the ten second and dummy has none above the
    // nine: South plays its second heart. With no plan open, or South's jack on top: nothing.
    struct Row {
        const char* what;
        std::string_view south;
        Suit plan;
        bool decided;
    };
    const Row rows[] = {
        {"the plan open, ten second: the second heart", "T4", kClubs, true},
        {"no plan: nothing", "T4", 0, false},
        {"the jack on top: nothing", "J4", kClubs, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.south, "98", false);
        g.planSuit = row.plan;
        g.planSeat = kSouth;
        runPlannedSuitRules(d);
        EXPECT_EQ(d.decided != 0, row.decided);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 2);
        }
    }
}

}  // namespace
