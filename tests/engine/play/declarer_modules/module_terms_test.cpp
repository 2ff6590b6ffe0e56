// The card actions the lead modules' rules end with: the top card, the lowest card and the
// chooser's card of a suit. A seat void in the suit has no such card, so the rule decides
// nothing and the next rule runs.
#include "engine/play/declarer_modules/module_terms.h"

#include "tests/engine/play/declarer_modules/module_position.h"

using namespace declarer_modules;

namespace {

class ModuleTermsTest : public ModulePositionTest {
protected:
    void SetUp() override {
        ModulePositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares four spades, North is dummy
        // South holds K-7-2 of spades and A-Q-5 of diamonds, nothing in hearts or clubs.
        hands("N:AQ.K32.J4.T987 - K72..AQ5. -");
    }
};

enum class Action { top, lowest, picked };

}  // namespace

TEST_F(ModuleTermsTest, ACardActionDecidesOnlyForASuitTheSeatHolds) {
    struct Case {
        const char* name;
        Action action;
        Suit suit;
        Flag decided;
        int index;  // the slot of South's card when decided
    };
    const Case cases[] = {
        {"top of a held suit: the king", Action::top, kSpades, 1, 1},
        {"lowest of a held suit: the two", Action::lowest, kSpades, 1, 3},
        {"top of a void suit: nothing", Action::top, kHearts, 0, 0},
        {"lowest of a void suit: nothing", Action::lowest, kHearts, 0, 0},
        {"the chooser in a void suit: nothing", Action::picked, kClubs, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        bool played = false;
        switch (c.action) {
            case Action::top: played = playTop(c.suit, decided); break;
            case Action::lowest: played = playLowest(c.suit, decided); break;
            case Action::picked: played = playByChooser(c.suit, decided); break;
        }
        EXPECT_EQ(played, c.decided != 0);
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, c.suit);
            EXPECT_EQ(g.chosenCardIndex, c.index);
        }
    }
}

TEST_F(ModuleTermsTest, DummyOnPlayLeadsItsOwnLowestTrump) {
    // Dummy (North) on play with the acting hand's counts declarer's: its lowest trump is the
    // trump at dummy's own count, whatever declarer holds.
    struct Row {
        const char* what;
        const char* pbn;
        Flag decided;
        int index;  // the slot of dummy's trump led
    };
    const Row rows[] = {
        {"dummy's 8-6-4-2 opposite declarer's A-K: the two", "N:8642.K32.J4.T98 - AK..AQ5. -", 1,
         4},
        {"dummy's 8-6 opposite declarer's A-K-Q-5: the six", "N:86.K32.J4.T9876 - AKQ5..AQ5. -", 1,
         2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        hands(row.pbn);
        g.curSeat = kNorth;
        g.actingLetter = 'N';
        g.actingHeldCounts[kSpades] = holdingLength(kSouth, kSpades);
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        EXPECT_EQ(playLowestTrump(kSpades, decided), row.decided != 0);
        EXPECT_EQ(decided, row.decided);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, row.index);
        }
    }
}
