// The first declarer module's early tricks: at the second trick the seat goes on with the plan
// it made at the first, low in the planned suit while the plan is live and from the top
// otherwise; with North's low-lead plan on the seat and the left-hand opponent out of trumps,
// a low card in the suit to cash.
#include "engine/play/declarer_modules/first_module_rules.h"

#include "tests/engine/play/declarer_modules/module_position.h"

namespace {

class FirstModuleEarlyTricksTest : public ModulePositionTest {
protected:
    void SetUp() override {
        ModulePositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares four spades, North is dummy
    }

    Flag run() {
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        declarer_modules::earlyTrickRules(declarer_modules::readModuleEntry(), decided);
        return decided;
    }
};

}  // namespace

TEST_F(FirstModuleEarlyTricksTest, AtTheSecondTrickTheSeatsPlanGoesOn) {
    struct Case {
        const char* name;
        Seat planSeat;
        Flag planFlag;
        Flag decided;
        int index;
    };
    const Case cases[] = {
        {"live plan: low heart", kSouth, 1, 1, 4},
        {"plan not live: top heart", kSouth, 0, 1, 1},
        {"partner's plan: left alone", kNorth, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands("N:5432.65.AK32.32 - QJT9.KQ32.54.A54 -");
        tricks(1, 1);
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        g.planSeat = c.planSeat;
        g.planSuit = kHearts;
        g.planFlag = c.planFlag;
        const Flag decided = run();
        if (!c.decided) {
            EXPECT_EQ(g.planSeat, kNorth);
            EXPECT_EQ(g.planSuit, kHearts);
            continue;
        }
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        EXPECT_EQ(g.planSeat, 0);
        EXPECT_EQ(g.planSuit, 0);
    }
}

TEST_F(FirstModuleEarlyTricksTest, TheLeftHandOpponentOutOfTrumpsSendsALowCardInTheSuitToCash) {
    // A ten-card fit, three trumps out; the side holds the ace-king of hearts.
    for (const bool lhoOut : {true, false}) {
        SCOPED_TRACE(lhoOut ? "West out of trumps" : "West not marked");
        SetUp();
        hands("N:75432.A65..AK32 - QJT98.K2.5432.5 -");
        playedTrumps("");
        tricks(3, 3);
        g.trumpFitLength = 10;
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kNorth};
        g.northPlanRecord.seat = kSouth;
        g.northPlanRecord.firstMark = 'L';
        if (lhoOut) g.trickShownOut[seatIndexNSEW(kWest)][kSpades] = 1;
        const Flag decided = run();
        EXPECT_EQ(decided, lhoOut ? 1 : 0);
        if (!lhoOut) continue;
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 2);
    }
}

TEST_F(FirstModuleEarlyTricksTest, AtTheSecondTrickLowFromTheAceJackTowardsPartnersQueen) {
    // Four spades on a nine-card fit, their ace of trumps out; diamonds (the planner's suit) low
    // in both hands; the seat's ace-jack-three of hearts opposite partner's king-queen.
    struct Case {
        const char* name;
        char level;
        Suit plannerSuit;
        const char* dealtHearts;
        Flag decided;
    };
    const Case cases[] = {
        {"low heart towards the queen", '4', kDiamonds, "AJ3", 1},
        {"no jack dealt second: not this", '4', kDiamonds, "AT3", 0},
        {"the planner's suit headed by the ace: not this", '4', kHearts, "AJ3", 0},
        {"at a slam: not this", '6', kDiamonds, "AJ3", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        hands("N:T9876.KQ.96.AKQ - KQJ2.AJ3.87.543 -");
        combinedLengths(9, 5, 6, 4);
        markStarted(kSpades);
        setWorkHolding(kHearts, c.dealtHearts);
        tricks(1, 1);
        g.trumpFitLength = 9;
        g.planSideSuit = c.plannerSuit;
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kNorth};
        const Flag decided = run();
        if (!c.decided) {
            // Later rules may decide, but not this plan.
            EXPECT_NE(g.chosenSuitMemo, kHearts);
            continue;
        }
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 3);
        EXPECT_EQ(g.chosenSuitMemo, kHearts);
        EXPECT_EQ(g.suitChoiceFlags[1], 1);
    }
}

TEST_F(FirstModuleEarlyTricksTest, ASmallSlamOnANineCardFitStartsTheSeatsLongSuit) {
    // Six spades, their ace of trumps out; the seat's ace-king-eight-five-two of hearts opposite
    // partner's doubleton, the seat void in diamonds. The second trick starts the hearts and
    // plans them for the seat; later, with partner down to one heart, they go on.
    struct Case {
        const char* name;
        int tricksPlayed;
        const char* north;
        int fit;
        Flag decided;
    };
    const Case cases[] = {
        {"second trick: top heart", 1, "N:T987.43.AKQ.532", 9, 1},
        {"second trick, partner with three hearts: not this", 1, "N:T987.432.AKQ.53", 9, 0},
        {"second trick, ten-card fit: not this", 1, "N:T987.43.AKQ.532", 10, 0},
        {"later, partner's last heart: top heart", 3, "N:T987.4.AKQ.53", 9, 1},
        {"later, partner still with two: nothing", 3, "N:T987.43.AKQ.5", 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands(std::string(c.north) + " - KQJ32.AK852..A4 -");
        combinedLengths(c.fit, 7, 5, 3);
        markStarted(kSpades);
        setWorkHolding(kHearts, "AK852");
        tricks(c.tricksPlayed, c.tricksPlayed);
        g.trumpFitLength = c.fit;
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        if (c.tricksPlayed > 1) {
            // The plan the second trick made.
            g.chosenSuitMemo = kHearts;
            g.planSuit = kHearts;
            g.planSeat = kSouth;
            g.suitChoiceFlags[1] = 1;
        }
        const Flag decided = run();
        if (!c.decided) {
            // At the second trick later rules may decide, but not this plan; later on the
            // module ends here.
            if (c.tricksPlayed == 1) {
                EXPECT_NE(g.planSuit, kHearts);
            } else {
                EXPECT_EQ(decided, 0);
            }
            continue;
        }
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 1);
        EXPECT_EQ(g.chosenSuitMemo, kHearts);
        EXPECT_EQ(g.planSuit, kHearts);
        EXPECT_EQ(g.planSeat, kSouth);
        EXPECT_EQ(g.planFlag, 0);
    }
}

TEST_F(FirstModuleEarlyTricksTest, WithoutATrumpPlanTheSecondTrickGoesToTheSuitDecider) {
    // Four or six spades on a seven-card fit, the side not planning the trumps: at the second
    // trick below a slam the trumps go first through the suit decider; later, or at a slam,
    // nothing here; with the slam plan's flag and no suit noted, the top trump.
    struct Case {
        const char* name;
        char level;
        int tricksPlayed;
        Flag slamPlanFlag;
        Suit memo;       // chosenSuitMemo afterwards
        Flag trumpFlag;  // playRuleFlagC afterwards
        Flag decided;
    };
    const Case cases[] = {
        {"second trick: the suit decider on trumps", '4', 1, 0, kSpades, 1, 1},
        {"a later trick: nothing", '4', 3, 0, 0, 0, 0},
        {"second trick at a slam: nothing", '6', 1, 0, 0, 0, 0},
        {"the slam plan's flag: the top trump", '6', 3, 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        hands("N:Q54.QJ3.QJ3.Q765 JT9.T98.T98.KJT9 AK32.AK2.K54.432 876.7654.A762.A8");
        combinedLengths(7, 6, 7, 6);
        tricks(c.tricksPlayed, c.tricksPlayed);
        g.trumpFitLength = 7;
        g.playRuleFlagE = c.slamPlanFlag;
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kSouth};
        EXPECT_EQ(run(), c.decided);
        EXPECT_EQ(g.chosenSuitMemo, c.memo);
        EXPECT_EQ(g.playRuleFlagC, c.trumpFlag);
        EXPECT_EQ(g.playRuleFlagB, c.trumpFlag);
        if (c.slamPlanFlag) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(FirstModuleEarlyTricksTest, TheSlamPlanKeepsItsSuitAndLeavesTheCardOpen) {
    // Spades on an eight-card fit, the five top trumps between the hands, at the second trick.
    // With the slam plan's flag and its suit still held (or, at a grand slam, no suit noted
    // yet) the plan goes on: no card is chosen here and the noted suit is kept for the lead
    // modules that follow. At a small slam with no suit noted the top trump; without the flag
    // the trumps go to the suit decider in place of the noted suit.
    struct Case {
        const char* name;
        char level;
        Flag slamPlanFlag;
        Suit memoBefore;
        Flag decided;
        Suit memoAfter;
    };
    const Case cases[] = {
        {"the plan's hearts still held: left open, hearts kept", '4', 1, kHearts, 0, kHearts},
        {"the plan's clubs held by partner alone: left open", '4', 1, kClubs, 0, kClubs},
        {"a grand slam with no suit noted: left open", '7', 1, 0, 0, 0},
        {"a small slam with no suit noted: the top trump", '6', 1, 0, 1, 0},
        {"no slam plan: the trumps through the suit decider", '4', 0, kHearts, 1, kSpades},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        const bool southClubs = c.memoBefore != kClubs;
        hands(southClubs ? "N:QJT4.QJ3.QJ3.Q76 987.T98.T98.KJT9 AK32.AK2.K54.432 65.7654.A762.A85"
                         : "N:QJT4.QJ3.QJ3.Q76 987.T98.T98.KJT9 AK32.AK2.K76542. 65.7654.A.A85432");
        combinedLengths(8, 6, southClubs ? 6 : 3, southClubs ? 6 : 9);
        tricks(1, 1);
        g.trumpFitLength = 8;
        g.playRuleFlagE = c.slamPlanFlag;
        g.chosenSuitMemo = c.memoBefore;
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kSouth};
        EXPECT_EQ(run(), c.decided);
        EXPECT_EQ(g.chosenSuitMemo, c.memoAfter);
        if (!c.decided) {
            EXPECT_EQ(g.chosenCardIndex, 0);
        }
        if (c.level == '6') {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(FirstModuleEarlyTricksTest, DownToOneSideSuitWithoutItsMaster) {
    // Later in four spades, the seat down to two trumps and three low hearts, partner to the
    // ace-king of trumps and of clubs: dummy crosses with a low trump to partner's clubs;
    // declarer leads a low heart for partner to ruff while partner's trumps are the best.
    struct Case {
        const char* name;
        Seat declarer;
        const char* deal;
        Suit suit;
        int index;
        Flag decided;
    };
    const Case cases[] = {
        {"dummy: a low trump to partner", kNorth, "N:AK...AK QJ.KQ.QJ.QJ 32.432.. T9.JT.KT.T9",
         kSpades, 2, 1},
        {"declarer: a low heart to partner's ruff", kSouth,
         "N:AK...AK QJ.KQ.QJ.QJ 32.432.. T9.JT.KT.T9", kHearts, 3, 1},
        {"declarer, partner's trumps beaten: nothing", kSouth,
         "N:54...AK QJ.KQ.QJ.QJ 32.432.. T9.JT.KT.T9", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(c.declarer, kSpades, '4');
        hands(c.deal);
        combinedLengths(4, 3, 2, 0);
        playedTrumps("876");
        tricks(5, 5);
        g.trumpFitLength = 7;
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kSouth};
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(FirstModuleEarlyTricksTest, ASlamWithoutTheTopTrumpsStartsDummysLongestSuit) {
    // Six spades by North on an eight-card fit, the ace and king of trumps gone, the slam plan's
    // flag set and no suit noted: dummy (South) starts its longest suit, hearts, from the top
    // with their master, else low; on a nine-card fit the top trump instead.
    struct Case {
        const char* name;
        const char* southHearts;
        int fit;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        {"the master: top heart", "AK4", 8, kHearts, 1},
        {"no master: low heart", "Q43", 8, kHearts, 3},
        {"a nine-card fit: the top trump", "AK4", 9, kSpades, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kNorth, kSpades, '6');
        const std::string south = std::string("87.") + c.southHearts + "..";
        const bool master = c.southHearts[0] == 'A';
        hands(std::string("N:Q5.2.AKQ.AKQ 43.") + (master ? "QJT" : "AKJ") + ".J2.J2 " + south +
              " 2.9875.T9.T9");
        combinedLengths(c.fit, 4, 6, 6);
        playedTrumps("AKJT96");
        setWorkHolding(kHearts, c.southHearts);
        tricks(2, 2);
        g.trumpFitLength = c.fit;
        g.playRuleFlagE = 1;
        g.countedLongestSuit = kHearts;
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kNorth};
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        if (c.suit != kHearts) continue;
        EXPECT_EQ(g.chosenSuitMemo, kHearts);
        EXPECT_EQ(g.suitChoiceFlags[1], 1);
    }
}

TEST_F(FirstModuleEarlyTricksTest, WhileTheTrumpPlanHoldsTheSideSuitsComeFirst) {
    // Four spades on a nine-card fit with their ace of trumps out and the trumps planned, at the
    // second trick: the seat's bare ace-king-queen of hearts is cashed while partner can win
    // the clubs; the diamonds already chosen are played as the chooser picks; after a low
    // diamond lead into the side's top three the trumps are noted as the plan and the choice
    // is left to the next module.
    struct Case {
        const char* name;
        const char* southClubs;
        Suit memo;
        Suit led;
        Flag decided;
        Suit suit;
    };
    const Case cases[] = {
        {"partner wins the clubs: the top heart", "92", 0, 0, 1, kHearts},
        {"the diamonds chosen: the chooser's diamond", "A2", kDiamonds, 0, 1, kDiamonds},
        {"a low diamond led into the top three: left to the next module", "A2", kDiamonds,
         kDiamonds, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(std::string("N:T9876.32.Q987.3 43.JT98.JT6.KQJT KQJ2.AKQ.AK8.") + c.southClubs +
              " A5.7654.5432.876");
        combinedLengths(9, 5, 3, 7);
        markStarted(kSpades);
        markStarted(kDiamonds);
        setWorkHolding(kSpades, "KQJ2");
        setWorkHolding(kDiamonds, "AK8");
        tricks(1, 1);
        g.trumpFitLength = 9;
        g.chosenSuitMemo = c.memo;
        g.ledCardSuit = c.led;
        g.ledCardRank = kTwo;
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kSouth};
        g.lastTrick[1] = TheDeckRec{kTwo, kDiamonds, 0, kWest};
        EXPECT_EQ(run(), c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, c.suit);
            EXPECT_EQ(g.chosenSuitMemo, c.suit);
            EXPECT_GE(g.chosenCardIndex, 1);
            continue;
        }
        EXPECT_EQ(g.playMemoL, kSpades);
        EXPECT_EQ(g.chosenSuitMemo, 0);
        EXPECT_EQ(g.planMemoD[1], kDiamonds);
        EXPECT_EQ(g.planMemoD[2], kSouth);
    }
}

TEST_F(FirstModuleEarlyTricksTest, WhileTheTrumpPlanHoldsShortHonoursGoFirst) {
    // Four spades on a nine-card fit with their ace of trumps out, at the second trick: the
    // hearts, short between the hands, are started from the honours.
    struct Case {
        const char* name;
        const char* deal;
        int index;
    };
    const Case cases[] = {
        {"king opposite queen-jack, their ace out: the king",
         "N:T9876.QJ3.Q987.3 43.AT98.JT6.KQJT KQJ2.K2.AK8.A2 A5.7654.5432.876", 1},
        {"king opposite queen-jack doubleton: low to partner",
         "N:T9876.QJ.Q987.3 43.AT98.JT6.KQJT KQJ2.K2.AK8.A2 A5.76543.5432.876", 2},
        {"ace-king doubleton opposite queen-jack: the ace",
         "N:T9876.QJ3.Q987.3 43.T98.JT6.KQJT KQJ2.AK.AK8.A2 A5.7654.5432.876", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(c.deal);
        combinedLengths(9, 5, 3, 7);
        markStarted(kSpades);
        tricks(1, 1);
        g.trumpFitLength = 9;
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kSouth};
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        EXPECT_EQ(g.chosenSuitMemo, kHearts);
    }
}

TEST_F(FirstModuleEarlyTricksTest, PartnersKingTenOfTrumpsOverTheSeatsNine) {
    // Four spades on a nine-card fit, their ace and queen of trumps out, no trump played yet:
    // with partner's king-ten over the seat's nine the seat leads its top trump.
    struct Case {
        const char* name;
        const char* north;
        const char* south;
        bool topTrump;
    };
    const Case cases[] = {
        {"partner's king-ten: the top trump", "KT543", "9876", true},
        {"partner's king-nine: not this", "K9543", "T876", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(std::string("N:") + c.north + ".543.Q97.54 QJ.QJT9.JT6.KQJT " + c.south +
              ".K2.AK8.A32 A2.876.5432.9876");
        combinedLengths(9, 5, 6, 5);
        markStarted(kSpades);
        tricks(1, 1);
        g.trumpFitLength = 9;
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kSouth};
        run();
        const bool topTrump = g.chosenSuit == kSpades && g.chosenCardIndex == 1;
        EXPECT_EQ(topTrump, c.topTrump);
    }
}

TEST_F(FirstModuleEarlyTricksTest, WhileTheTrumpsCarryThePlayAShortHonourIsCashed) {
    // Four spades, eight tricks played and six won, the opponents with the queen-jack of trumps
    // under partner's ace, the trumps carrying the play (memo and flags set) and the hearts the
    // side's planned suit: the seat's singleton queen is cashed before the defence can set the
    // contract; with a second heart the suit decider goes on. Without the trump safety, or at
    // a slam, the queen is not cashed, but the trumps still carry the play through the suit
    // decider.
    struct Case {
        const char* name;
        char level;
        const char* south;
        Flag safety;
        Flag trumpFlag;  // playRuleFlagC afterwards
        Suit memo;
    };
    const Case cases[] = {
        {"singleton queen: cash it", '4', "2.Q.543.", 1, 0, kHearts},
        {"queen doubleton: the suit decider", '4', "2.Q5.43.", 1, 1, kSpades},
        {"no trump safety: the suit decider", '4', "2.Q.543.", 0, 1, kSpades},
        {"singleton queen at a slam: the suit decider", '6', "2.Q.543.", 1, 1, kSpades},
        {"queen doubleton at a slam: the suit decider", '6', "2.Q5.43.", 1, 1, kSpades},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        hands(std::string("N:A.K2.7.9 QJ.A.98.T ") + c.south + " .JT9.T.J");
        combinedLengths(2, 3, 4, 1);
        playedTrumps("KT9876543");
        markStarted(kHearts);
        tricks(8, 6);
        g.trumpFitLength = 8;
        g.trumpSafetyFlag = c.safety;
        g.playRuleFlagB = 1;
        g.playRuleFlagC = 1;
        g.chosenSuitMemo = kSpades;
        g.suitChoiceFlags[1] = 1;
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kSouth};
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.playRuleFlagC, c.trumpFlag);
        EXPECT_EQ(g.chosenSuitMemo, c.memo);
        if (c.memo != kHearts) continue;
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 1);
        EXPECT_EQ(g.playRuleFlagB, 0);
    }
}

TEST_F(FirstModuleEarlyTricksTest, TheSeatsLongTrumpsCarryThePlayThroughTheSuitDecider) {
    // Four spades without a trump plan, later in the play: with the ten dealt as the seat's
    // fifth trump and the winners there, the trumps go through the suit decider; with the
    // nine fifth nothing here.
    struct Case {
        const char* name;
        const char* dealtSpades;
        Suit memo;
    };
    const Case cases[] = {
        {"ten fifth: the suit decider on trumps", "AKQJT", kSpades},
        {"nine fifth: nothing", "AKQJ9", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands("N:32.432.432.432 876.JT98.JT98.KJ " + std::string(c.dealtSpades) +
              ".AKQ.AK.A 54.765.765.QT98");
        combinedLengths(7, 6, 5, 4);
        setWorkHolding(kSpades, c.dealtSpades);
        tricks(3, 3);
        g.trumpFitLength = 7;
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kSouth};
        run();
        EXPECT_EQ(g.chosenSuitMemo, c.memo);
        EXPECT_EQ(g.playRuleFlagC, c.memo == kSpades ? 1 : 0);
    }
}

TEST_F(FirstModuleEarlyTricksTest, WhileTheTrumpPlanHoldsTheSeatCashesItsPlanSuit) {
    // Four spades on a nine-card fit, their ace of trumps out: with the seat's hearts planned,
    // their ace gone and partner void, the seat cashes its master heart; with partner still
    // holding a heart the suit decider takes another card.
    struct Case {
        const char* name;
        const char* deal;
        const char* playedSpades;
        const char* playedHearts;
        bool heartPlan;
        Suit suit;
    };
    const Case cases[] = {
        {"the planned hearts, partner void: the king",
         "N:KT543..Q97.5432 QJ.JT6.JT6.KQJT 9876.KQ2.AK8.A76 A2.98.5432.98", "", "A", true,
         kHearts},
        {"partner with a heart: not this",
         "N:KT543.5.Q97.432 QJ.JT6.JT6.KQJT 9876.KQ2.AK8.A76 A2.98.432.98", "", "A", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(c.deal);
        combinedLengths(9, 3, 6, 7);
        playedTrumps(c.playedSpades);
        setPlayed(kHearts, c.playedHearts);
        markStarted(kSpades);
        tricks(2, 2);
        g.trumpFitLength = 9;
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kSouth};
        if (c.heartPlan) {
            g.planSuit = kHearts;
            g.planSeat = kSouth;
            g.chosenSuitMemo = kHearts;
            g.suitChoiceFlags[1] = 1;
        }
        run();
        const bool topHeart = g.chosenSuit == kHearts && g.chosenCardIndex == 1;
        EXPECT_EQ(topHeart, c.suit == kHearts);
    }
}

TEST_F(FirstModuleEarlyTricksTest, WithoutATrumpPlanLowTowardsTheQueenDoubletonInTheSuitLed) {
    // Four spades on an eight-card fit with both top trumps high, no trump plan, at the second
    // trick: hearts were led, six between the hands without the ace or king, the seat dealt the
    // queen doubleton opposite partner's eight-high: a low heart. With diamonds led, the trumps
    // go through the suit decider instead.
    struct Case {
        const char* name;
        Suit led;
        Suit memo;
    };
    const Case cases[] = {
        {"hearts led: a low heart", kHearts, kHearts},
        {"diamonds led: the suit decider on trumps", kDiamonds, kSpades},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands("N:QJ54.8765.543.5 T98.AKJ.QJT9.KQJ AK32.Q2.AK2.A32 76.T943.876.T9876");
        combinedLengths(8, 6, 4, 6);
        setWorkHolding(kSpades, "AK32");
        setWorkHolding(kHearts, "Q2");
        tricks(1, 1);
        g.trumpFitLength = 8;
        g.trumpSafetyFlag = 1;
        g.ledCardSuit = c.led;
        g.ledCardRank = kTwo;
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        run();
        EXPECT_EQ(g.chosenSuitMemo, c.memo);
        if (c.memo != kHearts) continue;
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 2);
    }
}

TEST_F(FirstModuleEarlyTricksTest, TheTrumpsChosenGoOnFromTheTopWithFourHighTrumps) {
    // Four spades on a nine-card fit, their ace of trumps out, the trumps chosen and the last
    // trick won with a trump, one trump gone: dealt four trumps of the ten or better, the seat
    // leads its top trump; with the nine fourth the chooser's trump is left to the next module.
    struct Case {
        const char* name;
        const char* deal;
        const char* dealtSpades;
        Flag decided;
    };
    const Case cases[] = {
        {"king-queen-jack-ten: the top trump",
         "N:98765.543.Q97.54 A4.QJT9.JT6.KQJT KQJT.K2.AK8.A32 3.876.5432.9876", "KQJT", 1},
        {"king-queen-jack-nine: left to the next module",
         "N:T8765.543.Q97.54 A4.QJT9.JT6.KQJT KQJ9.K2.AK8.A32 3.876.5432.9876", "KQJ9", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(c.deal);
        combinedLengths(9, 5, 6, 5);
        playedTrumps("2");
        setWorkHolding(kSpades, c.dealtSpades);
        markStarted(kSpades);
        tricks(2, 2);
        g.trumpFitLength = 9;
        g.chosenSuitMemo = kSpades;
        g.lastTrickWinner = TheDeckRec{kKing, kSpades, 0, kSouth};
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(FirstModuleEarlyTricksTest, DummysLongestSuitWithTheJackFourthIsStartedFromTheTop) {
    // Four spades by North on a nine-card fit, their ace of trumps out, at the second trick:
    // dummy (South) holds the ace-king-queen-jack fifth of hearts, its longest suit, and no
    // other suit to run; it starts the hearts from the top and plans them for itself. With the
    // ten fourth instead of the jack, not this.
    struct Case {
        const char* name;
        const char* southHearts;
        bool planned;
    };
    const Case cases[] = {
        {"the jack fourth: the top heart, planned", "AKQJ2", true},
        {"the ten fourth: not this", "AKQT2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kNorth, kSpades, '4');
        const bool jack = c.planned;
        hands(std::string("N:KT543.43.K54.K54 AQ.") + (jack ? "T98" : "J98") + ".AQJT.AQJT T876." +
              c.southHearts + ".32.2 J2.765.9876.9876");
        combinedLengths(9, 7, 5, 4);
        markStarted(kSpades);
        tricks(1, 1);
        g.trumpFitLength = 9;
        g.countedLongestSuit = kHearts;
        g.lastTrickWinner = TheDeckRec{kKing, kClubs, 0, kNorth};
        run();
        const bool planned = g.chosenSuit == kHearts && g.chosenCardIndex == 1 &&
                             g.planSuit == kHearts && g.planSeat == kSouth;
        EXPECT_EQ(planned, c.planned);
    }
}

TEST_F(FirstModuleEarlyTricksTest, PartnersSingletonMasterAndTheLowSingletonsLeaveTheSuitToCash) {
    // Four spades on a nine-card fit, king-jack-ten of trumps between the hands and their ace
    // and queen out, no trump played, at the second trick: partner's bare ace of hearts opposite
    // the seat's void and a low club singleton in each hand; no suit of the side is a fit suit
    // to go on with, and the seat leads a low diamond towards partner. With partner's king of
    // hearts bare instead of the ace, not this.
    struct Case {
        const char* name;
        const char* deal;
        bool lowDiamond;
    };
    const Case cases[] = {
        {"partner's bare ace: a low diamond",
         "N:T9876.A.A9876.4 AQ.KQJT98.5.KQJ KJ32..KQJT432.5 54.765432..T987", true},
        {"partner's bare king: not this",
         "N:T9876.K.A9876.4 AQ.AQJT98.5.KQJ KJ32..KQJT432.5 54.765432..T987", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(c.deal);
        combinedLengths(9, 1, 4, 12);
        setPlayed(kClubs, "A632");
        markStarted(kSpades);
        tricks(1, 1);
        g.trumpFitLength = 9;
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        const Flag decided = run();
        const bool lowDiamond = decided && g.chosenSuit == kDiamonds && g.chosenCardIndex == 7;
        EXPECT_EQ(lowDiamond, c.lowDiamond);
    }
}

TEST_F(FirstModuleEarlyTricksTest, WithTheirBestTrumpOutTheSolidFiveCardSuitGoesToTheChooser) {
    // Four spades on a nine-card fit, king-queen-jack-ten of trumps between the hands and their
    // ace out, no trump played, at the second trick: the hearts are low in partner's hand, and
    // the side's untouched ace-king-queen of clubs, five between the hands, is the suit handed
    // to the side-card chooser.
    SetUp();
    hands("N:JT9872.65.543.3 A5.KQJT.KQ.JT98 KQ3.987.76.AKQ2 64.A432.JT.7654");
    combinedLengths(9, 5, 5, 5);
    setPlayed(kDiamonds, "A982");
    markStarted(kSpades);
    tricks(1, 0);
    g.trumpFitLength = 9;
    g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kWest};
    run();
    EXPECT_EQ(g.chosenSuitMemo, kClubs);
    EXPECT_EQ(g.suitChoiceFlags[1], 1);
    EXPECT_EQ(g.playRuleFlagB, 0);
}

TEST_F(FirstModuleEarlyTricksTest, ASmallSlamGoesOnWithTheLongSuitPartnerIsVoidIn) {
    // Six spades on a nine-card fit, the seat's king-queen-jack-ten of trumps over partner's
    // low ones, their ace out, at the third trick: the hearts (ace to the ten fifth and more)
    // are planned for the seat, partner is void in them and the seat in the minors. The seat
    // goes on from the top, the plan kept on the hearts and marked done.
    SetUp();
    contract(kSouth, kSpades, '6');
    hands("N:98765..K432.AK A4.98.QJ.QJT98 KQJT.AKQJT32.. 32.765.T9.7654");
    combinedLengths(9, 7, 2, 4);
    setPlayed(kDiamonds, "A875");
    markStarted(kSpades);
    tricks(2, 2);
    g.trumpFitLength = 9;
    g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kNorth};
    g.chosenSuitMemo = kHearts;
    g.planSuit = kHearts;
    g.planSeat = kSouth;
    g.planFlag = 1;
    g.suitChoiceFlags[1] = 1;
    g.playRuleFlagB = 1;
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.planSuit, kHearts);
    EXPECT_EQ(g.planSeat, kSouth);
    EXPECT_EQ(g.planFlag, 0);
    EXPECT_EQ(g.playRuleFlagB, 0);
}

TEST_F(FirstModuleEarlyTricksTest, TrumpsPlannedAndUntouchedCarryThePlayWhenTheyMakeTheContract) {
    // Four spades with the side drawing trumps and none played yet: partner's four hearts,
    // dummy's longest suit, and the seat's five trumps count nine tricks. With two tricks won
    // they make the contract: the trumps carry the play (memo and both flags) through the suit
    // decider. With none won they fall short and the rule waits.
    struct Case {
        const char* name;
        int nsWon;
        bool carries;
    };
    const Case cases[] = {
        {"two tricks won: the trumps carry the play", 2, true},
        {"no trick won: not yet", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands("N:32.5432.432.432 876.JT9.JT98.KJ AKQJT.AKQ.AK.A 54.876.765.QT98");
        combinedLengths(7, 7, 5, 4);
        markStarted(kSpades);
        tricks(2, c.nsWon);
        g.trumpFitLength = 7;
        g.countedLongestSuit = kHearts;
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kSouth};
        run();
        EXPECT_EQ(g.chosenSuitMemo == kSpades && g.playRuleFlagB && g.playRuleFlagC, c.carries);
    }
}
