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
