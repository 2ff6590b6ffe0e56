// The first declarer module carrying on the plans of the other lead modules: the seat named to
// lead trumps draws the last one, crosses under partner's top trump, or leads its last side
// suit for partner's ruffs, and waits when their top trump sets the contract; the suit noted
// for the seat is led again once the remembered suit is gone.
#include "engine/play/declarer_modules/first_module_rules.h"

#include "engine/play/support/suit_plans.h"
#include "tests/support/auction_state.h"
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
        {"cross under partner's trump", "N:T.K2.432. Q... A92.A2.5. -", "KJ876543", 5, 4, true, 8,
         1, kSpades, 2},
        // Their ace of trumps and a trick from setting us: the trumps wait.
        {"their top trump: wait", "N:4.K2.432. A... K32.A2.5. -", "QJT98765", 5, 2, false, 8, 0, 0,
         0},
        // A ten-card fit, South down to trumps and hearts, dummy void in hearts: a low heart to
        // ruff.
        {"last side suit to partner's ruffs", "N:QJT..32. - AK2.54.. -", "9876543", 8, 7, false, 10,
         1, kHearts, 2},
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

TEST_F(FirstModulePlanContinuationsTest, LaterPlansAndTheBareAceEarlyOn) {
    struct Case {
        const char* name;
        Seat declarer;
        char level;
        const char* hands;   // from North
        const char* spades;  // trumps played
        int tricks;
        int nsWon;
        void (*setUp)(AGlobal&);
        Flag decided;
        Suit suit;
        int index;
        void (*check)(const AGlobal&) = nullptr;  // the plan members the rule writes
    };
    const Case cases[] = {
        // Declarer drawing trumps at the eleventh trick, West out of them: the last side suit
        // goes, low.
        {"void or signal card", kSouth, '4', "N:432.K2.. Q... K.32.. -", "JT98765", 10, 8,
         [](AGlobal& g) {
             g.drawTrumpsFlag = 1;
             g.trickShownOut[seatIndexNSEW(kWest)][kSpades] = 1;
         },
         1, kHearts, 2},
        // The same with East out of trumps: nothing.
        {"void or signal card: the wrong opponent out", kSouth, '4', "N:432.K2.. Q... K.32.. -",
         "JT98765", 10, 8,
         [](AGlobal& g) {
             g.drawTrumpsFlag = 1;
             g.trickShownOut[seatIndexNSEW(kEast)][kSpades] = 1;
         },
         0, 0, 0},
        // Partner's low-lead plan in hearts with East out of trumps: low in hearts.
        {"partner's low plan", kSouth, '4', "N:43.K2.. Q... K2.J32.. -", "JT9876", 6, 4,
         [](AGlobal& g) {
             g.northPlanRecord = NorthPlanRecord{kHearts, kNorth, 'L', 0, 'b'};
             g.lastTrickWinner = TheDeckRec{kAce, kSpades, 0, kSouth};
             g.trickShownOut[seatIndexNSEW(kEast)][kSpades] = 1;
         },
         1, kHearts, 3},
        // Partner's plan to lead hearts from the top: dummy's king.
        {"partner's high plan", kNorth, '4', "N:43.J2.. Q... K2.KQ3.. -", "JT9876", 6, 4,
         [](AGlobal& g) {
             g.northPlanRecord = NorthPlanRecord{kHearts, kNorth, 'H', 0, 'b'};
         },
         1, kHearts, 1},
        // The plan is in trumps, two out: dummy crosses low under declarer's king-queen.
        {"partner's high plan in trumps: cross low", kNorth, '4', "N:KQ2... JT... A43... -",
         "98765", 6, 4,
         [](AGlobal& g) {
             g.northPlanRecord = NorthPlanRecord{kSpades, kNorth, 'H', 0, 'b'};
         },
         1, kSpades, 3},
        // Early on an eight-card fit, the bare ace of hearts over dummy's four small: low in the
        // diamonds the side goes on with.
        {"bare ace: the fit suit low", kSouth, '4', "N:J54.T432.K654.9 - Q32.A.A32.5432 -", "", 2,
         2,
         [](AGlobal& g) {
             g.levelAdvanced = 1;
             g.trumpSafetyFlag = 1;
             g.trumpFitLength = 8;
             g.ourSuitLengths[kSpades] = 6;
             g.ourSuitLengths[kHearts] = 5;
             g.ourSuitLengths[kClubs] = 5;
             g.ourSuitLengths[kDiamonds] = 7;
         },
         1, kDiamonds, 3},
        // Declarer in six with the bare ace of the long suit and five top trumps, a trick from
        // being set: a low diamond for dummy's ruff.
        {"small slam: low for partner's ruff", kSouth, '6', "N:JT2.5432..K32 - AKQ.A.432.5432 -",
         "", 2, 1, [](AGlobal& g) { g.countedLongestSuit = kHearts; }, 1, kDiamonds, 3},
        // Six on an eight-card fit, the queen of trumps dealt third, partner's ace-ten-nine of
        // diamonds to run: the top trump, diamonds planned.
        {"small slam: the top trump, partner's diamonds planned", kNorth, '6',
         "N:543.5432.AT9.K32 - AKQ2.A.J32.5432 -", "", 2, 1,
         [](AGlobal& g) {
             g.levelAdvanced = 1;
             g.trumpFitLength = 8;
             setWorkHolding(kSpades, "AKQ2");
             setWorkHolding(kHearts, "A");
             setWorkHolding(kDiamonds, "J32");
             setWorkHolding(kClubs, "5432");
             g.ourSuitLengths[kDiamonds] = 6;
         },
         1, kSpades, 1,
         [](const AGlobal& g) {
             EXPECT_EQ(g.planSuit, kDiamonds);
             EXPECT_EQ(g.playMemoI, kDiamonds);
             EXPECT_EQ(g.planSeat, kSouth);
         }},
        // Six at the third trick: the seat's bare ace of hearts, partner's bare ace of diamonds
        // in a long suit: low to partner's ace, the hearts planned for partner.
        {"small slam: low to partner's bare ace", kSouth, '6', "N:JT2.32.A.5432 - AKQ.A.K5432.32 -",
         "", 2, 2,
         [](AGlobal& g) {
             g.playMemoSuitC = 2;
             g.establishSuit = kSpades;
         },
         1, kDiamonds, 5,
         [](const AGlobal& g) {
             EXPECT_EQ(g.planSuit, kHearts);
             EXPECT_EQ(g.planSeat, kNorth);
             EXPECT_EQ(g.chosenSuitMemo, kDiamonds);
         }},
        // Six with the hearts chosen: the ace and a small one, dummy void with a trump, dummy's
        // clubs planned: low for the ruff.
        {"small slam: the chosen suit low for a ruff", kSouth, '6',
         "N:JT2..5432.AK32 - AKQ.A5.432. -", "", 2, 2,
         [](AGlobal& g) {
             g.playMemoSuitC = 2;
             g.chosenSuitMemo = kHearts;
             g.suitChoiceFlags[1] = 1;
             g.planSuit = kClubs;
             g.planSeat = kNorth;
             g.planFlag = 1;
         },
         1, kHearts, 2,
         [](const AGlobal& g) {
             EXPECT_EQ(g.planMemoD[1], kHearts);
             EXPECT_EQ(g.planMemoD[2], kSouth);
         }},
        // Early with safe trumps on a nine-card fit: cash the bare ace.
        {"early: cash the bare ace", kSouth, '4', "N:J54.T432.K654.9 - Q32.A.A32.5432 -", "", 2, 2,
         [](AGlobal& g) {
             g.levelAdvanced = 1;
             g.trumpSafetyFlag = 1;
             g.trumpFitLength = 9;
         },
         1, kHearts, 1},
        // The same with West's mark in hearts: not yet.
        {"early: the bare ace marked by West", kSouth, '4', "N:J54.T432.K654.9 - Q32.A.A32.5432 -",
         "", 2, 2,
         [](AGlobal& g) {
             g.levelAdvanced = 1;
             g.trumpSafetyFlag = 1;
             g.trumpFitLength = 9;
             g.seatSuitMarksF[4][kHearts] = 1;
         },
         0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(c.declarer, kSpades, c.level);
        hands(c.hands);
        playedTrumps(c.spades);
        tricks(c.tricks, c.nsWon);
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        c.setUp(g);
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        if (c.check) c.check(g);
    }
}

TEST_F(FirstModulePlanContinuationsTest,
       EarlyOnANineCardFitThePlannedLongSuitGoesToTheSideCardRules) {
    // No bare ace; hearts are both the longest suit counted and the side's planned run.
    for (const bool planned : {true, false}) {
        SCOPED_TRACE(planned ? "hearts planned" : "nothing planned");
        SetUp();
        hands("N:J54.T432.K654.9 - Q32.AK5.A32.543 -");
        tricks(2, 2);
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        g.levelAdvanced = 1;
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 9;
        g.countedLongestSuit = kHearts;
        if (planned) planSuitForSide(kHearts);
        run();
        EXPECT_EQ(g.playRuleFlagC, planned ? 1 : 0);
    }
}

TEST_F(FirstModulePlanContinuationsTest, WithTrumpsDrawnTheSideSuitsAreSetUpOrCashed) {
    struct Case {
        const char* name;
        char level;
        const char* hands;   // from North
        const char* spades;  // trumps played: every trump is accounted for
        int tricks;
        int nsWon;
        void (*setUp)(AGlobal&);
        Flag decided;
        Suit suit;
        int index;
        void (*check)(const AGlobal&) = nullptr;  // the plan members the rule writes
    };
    const auto nothing = [](AGlobal&) {};
    const Case cases[] = {
        // A slam safe by a trick, the singleton heart under dummy's ace-jack, dummy's ace of
        // the clubs planned: the ten from ten-nine-eight.
        {"slam: partner's long suit under the tenace", '6', "N:KQ.AJ3.54.A5432 - A.5.KQ3.T98 -",
         "JT98765432", 2, 2,
         [](AGlobal& g) {
             g.levelAdvanced = 1;
             g.playMemoSuitC = 1;
             planSuitForSide(kClubs);
         },
         1, kClubs, 1,
         [](const AGlobal& g) {
             EXPECT_EQ(g.planMemoC[1], kNorth);
             EXPECT_EQ(g.planMemoC[2], kClubs);
         }},
        // The singleton under dummy's tenace with nothing planned: low in it.
        {"slam: the singleton under partner's tenace", '6', "N:KQ.AJ3.54.65 - A.5.KQ32.432 -",
         "JT98765432", 2, 2,
         [](AGlobal& g) {
             g.levelAdvanced = 1;
             g.playMemoSuitC = 1;
         },
         1, kHearts, 1},
        // Six with the master trump, the bare ace of hearts over dummy's king and the planned
        // diamonds to set up opposite dummy's void: the king of diamonds.
        {"six: the long suit opposite the void", '6', "N:KQ.K32..6543 - A.A.KQ987. -", "JT98765432",
         2, 2,
         [](AGlobal&) {
             planSuitForSide(kDiamonds);
             setPlayed(kDiamonds, "JT");
         },
         1, kDiamonds, 1, [](const AGlobal& g) { EXPECT_EQ(g.chosenSuitMemo, kDiamonds); }},
        // Six on an eleven-card fit after their three-level call, the seat down to one trump:
        // its singleton heart, dummy void.
        {"six: the singleton for a later ruff", '6', "N:AKQJT9..Q54.5432 - 2.5.AK32. -", "876543",
         2, 2,
         [](AGlobal& g) {
             g.ewSavedCallA[1] = '3';
             g.trumpSafetyFlag = 1;
             g.trumpFitLength = 11;
         },
         1, kHearts, 1,
         [](const AGlobal& g) {
             EXPECT_EQ(g.planSuit, kHearts);
             EXPECT_EQ(g.planSeat, kSouth);
             EXPECT_EQ(g.planFlag, 1);
         }},
        // Dummy down to trumps and diamonds, the seat's long master hearts: low for dummy's ruff.
        {"partner's ruff in the long exit suit", '4', "N:K2...AQ32 - A.A543.. -", "QJT9876543", 9,
         7, [](AGlobal&) { setPlayed(kHearts, "KQJT986"); }, 1, kHearts, 4},
        // The seat's last side suit down to its master king and a small one: the top trump.
        {"the last side suit's master: trump first", '4', "N:Q2..5432.5432 - A.K2.. -",
         "KJT9876543", 10, 8, [](AGlobal&) { setPlayed(kHearts, "AQJT98765"); }, 1, kSpades, 1,
         [](const AGlobal& g) { EXPECT_EQ(g.plannedSuitB, kSpades); }},
        // Six late on with the hearts planned for South, West out of them, dummy down to its
        // clubs: the top trump before the king of hearts.
        {"six late: the planned exit suit waits for the trump", '6', "N:...5432 - A.K2.2. -",
         "KQJT98765432", 9, 8,
         [](AGlobal& g) {
             g.levelAdvanced = 1;
             g.playMemoSuitC = 2;
             setPlayed(kHearts, "AQT987654");
             g.trickShownOut[seatIndexNSEW(kWest)][kHearts] = 1;
             g.planSuit = kHearts;
             g.planSeat = kSouth;
             g.planFlag = 1;
         },
         1, kSpades, 1},
        // Nothing planned, dummy void in hearts with trumps, South's Q-J-10 after their king
        // went: the queen for dummy's ruff.
        {"partner's ruff under the queen-ten", '4', "N:K2..5432.5432 - A.QJT.. -", "QJT9876543", 9,
         7, [](AGlobal&) { setPlayed(kHearts, "K"); }, 1, kHearts, 1},
        // Nothing planned, dummy void in hearts with trumps: the chooser's heart for the ruff.
        {"partner's ruff: the chooser's card", '4', "N:K2..5432.5432 - A.J32.. -", "QJT9876543", 9,
         7, nothing, 1, kHearts, 3},
        // The same with South's jack doubleton of diamonds under dummy's queen: the jack
        // before the ruff.
        {"partner's ruff: the short honour under partner's first", '4',
         "N:K2..Q543.5432 - A.J32.J2. -", "QJT9876543", 9, 7, nothing, 1, kDiamonds, 1},
        // South down to trumps and the ace-king of hearts: the ace.
        {"the last side suit from the top", '4', "N:K2.32.5432.543 - A.AK.. -", "QJT9876543", 10, 8,
         nothing, 1, kHearts, 1},
        // South down to trumps and the ace-five of hearts, no ruffing plan: nothing.
        {"the last side suit waits", '4', "N:K2.32.5432.543 - A.A5.. -", "QJT9876543", 10, 8,
         nothing, 0, 0, 0},
        // The hearts to set up, their ace out, every other suit ruffed or ours: South's king
        // over dummy's small ones.
        {"the suit ready to set up", '4', "N:K.54.5432.5432 - A.KQ32.. -", "QJT98765432", 8, 6,
         [](AGlobal& g) {
             g.establishSuit = kHearts;
             g.solidSuitRunNsBySuit[kHearts].flag = 1;
             g.ourSuitLengths[kHearts] = 7;
         },
         1, kHearts, 1},
        // South's own plan in hearts, holding their master: the ace.
        {"the seat's plan: its master", '4', "N:K2.54.5432.543 - A.AK3.32. -", "QJT9876543", 7, 5,
         [](AGlobal& g) {
             g.planSuit = kHearts;
             g.planSeat = kSouth;
         },
         1, kHearts, 1},
        // The master heart to exit with, the planned diamonds below dummy's ace-king-queen:
        // low in diamonds first.
        {"exit suit waits for the diamonds under partner", '4', "N:AK..AKQ.5432 - .A.5432. -",
         "QJT98765432", 5, 3, [](AGlobal& g) { g.solidSuitRunNsBySuit[kDiamonds].flag = 1; }, 1,
         kDiamonds, 4},
        // Dummy's plan record without a lead mark, South's king-nine of hearts: the nine.
        {"partner's record: the nine second", '4', "N:K2.32.5432.543 - A.K92.. -", "QJT9876543", 9,
         7,
         [](AGlobal& g) {
             g.levelAdvanced = 1;
             g.northPlanRecord = NorthPlanRecord{kHearts, kNorth, 'b', 0, 'b'};
         },
         1, kHearts, 2},
        // Ten hearts headed by dummy's ace-jack, none played: low towards the ace.
        {"partner's long suit headed by the ace", '4', "N:K2.AJ5432.54.54 - A.32.32.32 -",
         "QJT9876543", 7, 5, [](AGlobal& g) { g.ourSuitLengths[kHearts] = 10; }, 1, kHearts, 2},
        // South down to trumps and Q-3-2 of hearts with one heart out: low in hearts.
        {"the long suit with one card out", '4', "N:K2.54.5432.543 - A.Q32.. -", "QJT9876543", 9, 7,
         [](AGlobal&) { setPlayed(kHearts, "AKJT987"); }, 1, kHearts, 3},
        // The master heart opposite dummy's void, two losing suits: cash it.
        {"the exit suit's top card", '4', "N:AK..654.654 - .A.32.32 -", "QJT98765432", 5, 3,
         nothing, 1, kHearts, 1},
        // South's hearts planned and chosen, the jack under dummy's ace-king, after East's two
        // clubs over our club read as a two-suited cue bid: the jack.
        {"the seat's plan after their cue bid on the right", '4', "N:K2.AK3.5432.543 - A.J32.. -",
         "QJT9876543", 7, 5,
         [](AGlobal& g) {
             g.planSuit = kHearts;
             g.planSeat = kSouth;
             g.chosenSuitMemo = kHearts;
             g.playMemoL = kHearts;
             actAsTestSeat(kSouth);
             setCall(g.nsLastBid, "1cN");
             setCall(g.ewLastBid, "2cE");
             g.ewMichaelsCueBid = 1;
             g.sideSeatLetterMark[1] = kUnset;  // blank per deal
         },
         1, kHearts, 1},
        // The same two clubs bid by West, on South's left: no inference, the hearts wait.
        {"the seat's plan after their cue bid on the left", '4', "N:K2.AK3.5432.543 - A.J32.. -",
         "QJT9876543", 7, 5,
         [](AGlobal& g) {
             g.planSuit = kHearts;
             g.planSeat = kSouth;
             g.chosenSuitMemo = kHearts;
             g.playMemoL = kHearts;
             actAsTestSeat(kSouth);
             setCall(g.nsLastBid, "1cN");
             setCall(g.ewLastBid, "2cW");
             g.ewMichaelsCueBid = 1;
             g.sideSeatLetterMark[1] = kUnset;  // blank per deal
         },
         0, 0, 0},
        // Six early on a ten-card fit, dummy void in hearts and diamonds, South's Q-J-10 of
        // hearts after their king went and a small singleton diamond: the diamond for the ruff
        // comes before the queen.
        {"six: the singleton for partner's ruff first", '6', "N:Q54...5432 - AK3.QJT.5.32 -",
         "JT98762", 4, 4,
         [](AGlobal& g) {
             g.trumpFitLength = 10;
             g.trumpSafetyFlag = 1;
             setPlayed(kHearts, "K");
         },
         1, kDiamonds, 1},
        // Nothing planned, a trick short, dummy void in hearts with the king-queen sixth
        // of diamonds over South's ten-nine-eight: low in diamonds, South's longest suit.
        {"a trick short: low in the long suit under partner's queen", '4',
         "N:K2..KQ5432.5432 - 3.J2.T98. -", "AQJT987654", 7, 5, nothing, 1, kDiamonds, 3},
        // The hearts to set up, South's jack-ten doubleton under dummy's king: the jack.
        {"the suit ready to set up: the short hand's top card", '4',
         "N:K.K54.5432.5432 - A.JT.. -", "QJT98765432", 8, 6,
         [](AGlobal& g) {
             g.establishSuit = kHearts;
             g.solidSuitRunNsBySuit[kHearts].flag = 1;
             g.ourSuitLengths[kHearts] = 7;
         },
         1, kHearts, 1},
        // The hearts to set up, dummy's king-queen over South's ten third: low towards them.
        {"the suit ready to set up: low to partner's honours", '4',
         "N:K.KQ54.5432.5432 - A.T32.. -", "QJT98765432", 8, 6,
         [](AGlobal& g) {
             g.establishSuit = kHearts;
             g.solidSuitRunNsBySuit[kHearts].flag = 1;
             g.ourSuitLengths[kHearts] = 7;
         },
         1, kHearts, 3},
        // South's hearts planned, no trump left, the queen-ten under dummy's ace on a nine-card
        // fit after West's bid: the queen.
        {"the seat's plan without trumps under partner's ace", '4', "N:K2.A32.5432.543 - .QT5.2. -",
         "AQJT9876543", 7, 5,
         [](AGlobal& g) {
             g.planSuit = kHearts;
             g.planSeat = kSouth;
             g.playMemoL = kHearts;
             g.trumpFitLength = 9;
             actAsTestSeat(kSouth);
             setCall(g.ewLastBid, "2cW");
         },
         1, kHearts, 1},
        // The same with a trump left to South: the hearts wait.
        {"the seat's plan with a trump left", '4', "N:K2.A32.5432.543 - 3.QT5.2. -", "AQJT987654",
         7, 5,
         [](AGlobal& g) {
             g.planSuit = kHearts;
             g.planSeat = kSouth;
             g.playMemoL = kHearts;
             g.trumpFitLength = 9;
             actAsTestSeat(kSouth);
             setCall(g.ewLastBid, "2cW");
         },
         0, 0, 0},
        // The same with dummy void in diamonds: a low diamond for the ruff.
        {"the seat's plan waits for partner's ruff", '4', "N:K2.A32..5432 - 3.QT5.32. -",
         "AQJT987654", 7, 5,
         [](AGlobal& g) {
             g.planSuit = kHearts;
             g.planSeat = kSouth;
             g.playMemoL = kHearts;
             g.trumpFitLength = 9;
         },
         1, kDiamonds, 2},
        // South's planned hearts from the king-queen-jack, dummy's bare ace: the chooser's five,
        // not to block the suit.
        {"the seat's plan under partner's bare ace", '4', "N:K2.A.5432.5432 - 3.KQJ5.32. -",
         "AQJT987654", 7, 5,
         [](AGlobal& g) {
             g.levelAdvanced = 1;
             g.planSuit = kHearts;
             g.planSeat = kSouth;
         },
         1, kHearts, 4},
        // The hearts to set up, their ace out, South's king-jack under dummy's queen, dummy
        // without a side master and one trump: the jack towards dummy.
        {"the suit ready to set up: low to partner's queen", '4', "N:K.Q54.5432.5432 - A.KJ.. -",
         "QJT98765432", 8, 6,
         [](AGlobal& g) {
             g.establishSuit = kHearts;
             g.solidSuitRunNsBySuit[kHearts].flag = 1;
             g.ourSuitLengths[kHearts] = 7;
         },
         1, kHearts, 2},
        // The singleton heart under dummy's tenace, dummy's singleton diamond where South holds
        // two: low in diamonds, the suit the last test answered.
        {"slam: partner's singleton beside the tenace", '6', "N:KQ.AJ3.2. - A.5.32.5432 -",
         "JT98765432", 2, 2,
         [](AGlobal& g) {
             g.levelAdvanced = 1;
             g.playMemoSuitC = 1;
             g.countedLongestSuit = kClubs;
         },
         1, kDiamonds, 2},
        // The same with South void in diamonds: the long clubs are South's alone and dummy's
        // singleton is in a suit nobody runs, so the singleton heart waits and a club goes for
        // dummy's ruff.
        {"slam: the singleton under the tenace waits", '6', "N:KQ.AJ3.2. - A.5..5432 -",
         "JT98765432", 2, 2,
         [](AGlobal& g) {
             g.levelAdvanced = 1;
             g.playMemoSuitC = 1;
             g.countedLongestSuit = kClubs;
         },
         1, kClubs, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        hands(c.hands);
        playedTrumps(c.spades);
        tricks(c.tricks, c.nsWon);
        g.lastTrickWinner = TheDeckRec{kAce, kSpades, 0, kSouth};
        c.setUp(g);
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        if (c.check) c.check(g);
    }
}

TEST_F(FirstModulePlanContinuationsTest, TheShortHonourSuitWeighsPartnerAgainstTheActingHand) {
    // A trick from the contract, trumps drawn, North void in hearts for a ruff; the ace-king-
    // queen of diamonds split, South's king-queen-small over North's ace-small. The side-card
    // rules take the diamonds when partner is shorter than the hand that acts: South when South
    // declares, but North, the declarer, when South is dummy.
    struct Case {
        const char* name;
        Seat declarer;
        PerSuit<std::int32_t> acting;  // the acting hand's counts, spades hearts clubs diamonds
        Suit chosen;                   // chosenSuitMemo afterwards
    };
    const Case cases[] = {
        {"South declares", kSouth, {0, 1, 3, 0, 3}, kDiamonds},
        {"South is dummy", kNorth, {0, 2, 0, 4, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(c.declarer, kSpades, '4');
        hands("N:K2..A5.5432 - 3.J32.KQ2. -");
        playedTrumps("AQJT987654");
        tricks(10, 9);
        g.lastTrickWinner = TheDeckRec{kAce, kSpades, 0, kSouth};
        g.actingHeldCounts = c.acting;
        g.bidderSeat = c.declarer;  // dummy's play is the declarer's act
        run();
        EXPECT_EQ(g.chosenSuitMemo, c.chosen);
    }
}
