// The second declarer module on a long trump fit early in the play: the jack third goes under
// partner's ace-king third; partner's stronger trumps with the right-hand opponent out send
// the seat's top trump; partner shorter in trumps takes a low card towards its queen-second
// long suit; none of these applies below the Advanced level.
#include "engine/play/declarer_modules/second_module_long_trumps.h"

#include "tests/engine/play/declarer_modules/module_position.h"

namespace {

class SecondModuleLongTrumpsTest : public ModulePositionTest {
protected:
    void SetUp() override {
        ModulePositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares four spades, North is dummy
        g.levelAdvanced = 1;
        g.trumpFitLength = 10;
        markStarted(kSpades);
    }

    Flag run() {
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        secondModuleLongTrumpRules(decided);
        return decided;
    }
};

}  // namespace

TEST_F(SecondModuleLongTrumpsTest, EarlyOnALongFitTheTrumpsOrPartnersLongSuitGoFirst) {
    struct Case {
        const char* name;
        const char* hands;  // from North, twelve cards each after the first trick
        bool eastOut;       // East has shown out of trumps
        bool advanced;
        Flag decided;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        // East out of trumps, dummy's ace-king-jack over South's ten: South's top trump.
        {"their trumps with West: the top trump", "N:AKJ32.A32.432.32 - T9876.54.AK5.A4 -",
         true, true, 1, kSpades, 1},
        // South's jack on top: the trumps wait.
        {"South's jack: wait", "N:AKT32.A32.432.32 - J9876.54.AK5.A4 -", true, true, 0, 0, 0},
        // Nobody out of trumps yet: the trumps wait.
        {"nobody out: wait", "N:AKJ32.A32.432.32 - T9876.54.AK5.A4 -", false, true, 0, 0, 0},
        // Dummy's four trumps under South's six, dummy's king-queen-ten fifth in hearts: low
        // towards it.
        {"low to partner's queen second", "N:K654.KQT32.32.A - AQJ987.54.AK5.4 -", false, true,
         1, kHearts, 2},
        // Dummy's ace-king third over South's jack third: the jack first.
        {"jack under partner's king second", "N:AK432.A32.AK3.32 - QJ765.54.J54.A -", false,
         true, 1, kDiamonds, 1},
        // Below the Advanced level nothing here.
        {"basic level", "N:K654.KQT32.32.A - AQJ987.54.AK5.4 -", false, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(c.hands);
        tricks(1, 1);
        g.levelAdvanced = c.advanced ? 1 : 0;
        if (c.eastOut) g.trickShownOut[seatIndexNSEW(kEast)][kSpades] = 1;
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(SecondModuleLongTrumpsTest, TheSeatsOwnTrumpPlanLeadsTrumps) {
    // South is to go on drawing trumps (the plan in trumps on South, not yet active).
    struct Case {
        const char* name;
        const char* hands;  // from North
        bool eastOut;       // East has shown out of trumps
        bool seatPlans;     // the trump plan names South
        Flag decided;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        // The plan on South: the top trump.
        {"the top trump", "N:Q4.KQT32.432.A3 - AK3.54.AK5.5432 -", false, true, 1, kSpades,
         1},
        // East out and every trump of the side equal to the next: a low trump keeps the lead
        // in either hand.
        {"East out, trumps all equal: low", "N:Q4.KQT32.432.A3 - AK3.54.AK5.5432 -", true,
         true, 1, kSpades, 3},
        // East out but dummy's second trump far below South's lowest: the top trump.
        {"East out, a gap: top", "N:Q2.KQT32.432.A3 - AK4.54.AK5.5432 -", true, true, 1,
         kSpades, 1},
        // The plan on dummy: the later rule, low towards dummy's king-queen of hearts.
        {"no plan on South: low heart", "N:Q4.KQT32.432.A3 - AK3.54.AK5.5432 -", false, false,
         1, kHearts, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(c.hands);
        tricks(1, 1);
        if (c.eastOut) g.trickShownOut[seatIndexNSEW(kEast)][kSpades] = 1;
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        g.curSuit = kSpades;
        g.planSuit = kSpades;
        g.planSeat = c.seatPlans ? kSouth : kNorth;
        g.planFlag = 0;
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(SecondModuleLongTrumpsTest, TheSeatsTrumpPlanKeepsTheQueenSingletonForPartnersAce) {
    // South's seven trumps to the queen-jack-ten, dummy's ace doubleton, West's king gone and
    // East out of trumps; South's singleton heart queen opposite dummy's ace fourth.
    struct Case {
        const char* name;
        const char* hands;  // from North
        Suit suit;
        int index;
    };
    const Case cases[] = {
        // Dummy's ace-jack fourth: the queen goes.
        {"queen under the ace-jack", "N:A2.AJ54.T987.765 .K9876.AKQ.AKQJT QJT8765.Q.32.432 -",
         kHearts, 1},
        // Dummy's ace with small hearts: trumps.
        {"ace with small hearts: trumps",
         "N:A2.A854.T987.765 .KJ976.AKQ.AKQJT QJT8765.Q.32.432 -", kSpades, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(c.hands);
        playedTrumps("K");
        tricks(1, 1);
        g.trickShownOut[seatIndexNSEW(kEast)][kSpades] = 1;
        // South's seven trumps as dealt: the queen, jack, ten, eight, seven, six and five.
        const Rank dealt[] = {kQueen, kJack, kTen, 7, 6, 5, 4};
        for (int k = 0; k < 7; ++k) {
            g.workHand[kSpades][k + 1] = TheDeckRec{dealt[k], kSpades, 0, kSouth};
        }
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        g.curSuit = kSpades;
        g.planSuit = kSpades;
        g.planSeat = kSouth;
        g.planFlag = 0;
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}
