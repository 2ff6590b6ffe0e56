// The first declarer module carrying on the plans of the other lead modules: the seat named to
// lead trumps draws the last one, crosses under partner's top trump, or leads its last side
// suit for partner's ruffs, and waits when their top trump sets the contract; the suit noted
// for the seat is led again once the remembered suit is gone.
#include "engine/play/declarer_modules/first_module_rules.h"

#include "tests/engine/play/declarer_modules/module_position.h"

namespace {

class FirstModulePlanContinuationsTest : public ModulePositionTest {
protected:
    void SetUp() override {
        ModulePositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares four spades, North is dummy
    }

    Flag run() {
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        declarer_modules::planContinuationRules(declarer_modules::readModuleEntry(), decided);
        return decided;
    }
};

}  // namespace

TEST_F(FirstModulePlanContinuationsTest, TheSeatNamedToLeadTrumpsDrawsCrossesOrWaits) {
    struct Case {
        const char* name;
        const char* hands;   // from North
        const char* spades;  // trumps played
        int tricks;
        int nsWon;
        bool partnerPlan;  // a live plan in hearts for North
        int fit;           // the side's trump length
        Flag decided;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        // One trump out and South's ace-king over it: draw it.
        {"draw the last trump", "N:3.K2.432. Q... AK2.A2.5. -", "JT987654", 5, 4, false, 8, 1,
         kSpades, 1},
        // A live plan in dummy's hearts: cross with the nine under dummy's ten.
        {"cross under partner's trump", "N:T.K2.432. Q... A92.A2.5. -", "KJ876543", 5, 4, true,
         8, 1, kSpades, 2},
        // Their ace of trumps and a trick from setting us: the trumps wait.
        {"their top trump: wait", "N:4.K2.432. A... K32.A2.5. -", "QJT98765", 5, 2, false, 8, 0,
         0, 0},
        // A ten-card fit, South down to trumps and hearts, dummy void in hearts: a low heart to
        // ruff.
        {"last side suit to partner's ruffs", "N:QJT..32. - AK2.54.. -", "9876543", 8, 7, false,
         10, 1, kHearts, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(c.hands);
        playedTrumps(c.spades);
        tricks(c.tricks, c.nsWon);
        g.playMemoG = kSouth;
        g.trumpFitLength = c.fit;
        g.trumpSafetyFlag = 1;
        if (c.partnerPlan) {
            g.chosenSuitMemo = kHearts;
            g.planSuit = kHearts;
            g.planSeat = kNorth;
            g.planFlag = 1;
        }
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(FirstModulePlanContinuationsTest, TheSuitNotedForTheSeatComesBackWhenTheKeptSuitIsGone) {
    hands("N:3.K2.432. Q... AK2.A2.5. -");
    playedTrumps("JT987654");
    tricks(5, 4);
    g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
    g.playMemoH = kHearts;
    g.chosenSuitMemo = kClubs;  // South holds no club
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    // The suit noted is South's own too: with clubs kept, South still holds one, nothing yet.
    SetUp();
    hands("N:3.K2.432. Q... AK2.A2.5. -");
    playedTrumps("JT987654");
    tricks(5, 4);
    g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
    g.playMemoH = kHearts;
    g.chosenSuitMemo = kDiamonds;  // South holds the five
    EXPECT_EQ(run(), 0);
}
