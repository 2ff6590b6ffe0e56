// The fallback module's main branch: late in the hand the seat ducks under touching top cards,
// and with trumps drawn it runs its long suit headed by the master opposite partner's short one.
#include "engine/play/declarer_modules/fallback_main_branch.h"

#include "tests/engine/play/declarer_modules/fallback_rules_fixture.h"
#include "tests/support/auction_state.h"

namespace {

class FallbackMainBranchTest : public FallbackRulesTest {
protected:
    void SetUp() override {
        FallbackRulesTest::SetUp();
        contract(kSouth, kClubs, '6');  // South declares six clubs, North is dummy
    }

    // The whole module with the trump plan noted: the suit decider is not asked at the end.
    Flag runPlanned() {
        g.playMemoL = g.trumpSuit;
        return runModule();
    }
};

}  // namespace

TEST_F(FallbackMainBranchTest, LateInTheHandTheSeatDucksUnderTouchingTopCards) {
    // Ten tricks gone, trumps drawn, the spades all ours: a trump each and two spades each.
    struct Case {
        const char* name;
        const char* hands;
        const char* spadesPlayed;
        Flag decided;
    };
    const Case cases[] = {
        {"king over partner's queen: the low spade", "N:Q3...K - K2...3 -", "AJT987654", 1},
        {"queen under partner's king: the low spade", "N:K3...A - Q2...3 -", "AJT987654", 1},
        {"king and partner's jack do not touch", "N:J3...K - K2...3 -", "AQT987654", 0},
        {"ace and partner's queen do not touch", "N:Q3...K - A2...3 -", "KJT987654", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setPlayed(kSpades, c.spadesPlayed);
        hands(c.hands);
        playedTrumps(std::string(c.hands).find("...A") != std::string::npos ? "KQJT9876542"
                                                                            : "AQJT9876542");
        tricks(10, 9);
        EXPECT_EQ(runPlanned(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, 2);
    }
}

TEST_F(FallbackMainBranchTest, WithTrumpsDrawnTheLongMasterSuitRunsFromTheTop) {
    // South's A-K-Q-5-4 of hearts opposite North's two small ones.
    struct Case {
        const char* name;
        const char* north;
        const char* trumpsPlayed;
        Flag decided;
    };
    const Case cases[] = {
        {"trumps drawn: the ace of hearts", "N:K2.32.KQ32.K432 -", "QJT9876", 1},
        {"a trump still out: not yet", "N:K2.32.KQ32.K432 -", "QJT987", 0},
        {"partner holds four hearts: not this way", "N:K2.3762.KQ3.K432 -", "QJT9876", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(std::string(c.north) + " A3.AKQ54.A5.A5 -");
        playedTrumps(c.trumpsPlayed);
        tricks(3, 3);
        EXPECT_EQ(runPlanned(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(FallbackMainBranchTest, DummyInASlamCashesTheEndplaySuitFromTheTop) {
    // North declares six spades; South, dummy, holds the master diamonds opposite two small
    // ones, and declarer's hearts are there to cash.
    struct Case {
        const char* name;
        Seat declarer;
        int played;
        Flag decided;
    };
    const Case cases[] = {
        {"three tricks gone: dummy's ace of diamonds", kNorth, 3, 1},
        {"five tricks gone: too late", kNorth, 5, 0},
        {"South declares: not this way", kSouth, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(c.declarer, kSpades, '6');
        hands("N:AKQJ.AKQ2..KQJT8 - T98..AK54.765432 -");
        g.trumpSafetyFlag = 1;
        tricks(c.played, c.played);
        EXPECT_EQ(runPlanned(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(FallbackMainBranchTest, DummyKeepsItsAceForTheEndplayInItsLongSuit) {
    // North declares six spades with trumps and hearts only; South, dummy, holds A-Q-J or
    // A-Q-10 of diamonds, a suit declarer is void in.
    struct Case {
        const char* name;
        const char* south;
        Suit longest;
        int card;  // South's card of diamonds
    };
    const Case cases[] = {
        {"ace-queen-jack in the long suit: a low diamond", "T9..AQJ54.765432", kDiamonds, 5},
        {"ace-queen-ten: the ace", "T9..AQT54.765432", kDiamonds, 1},
        {"diamonds not the long suit: the ace", "T9..AQJ54.765432", kClubs, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kNorth, kSpades, '6');
        hands(std::string("N:AKQJ7654.AKQ32.. - ") + c.south + " -");
        g.trumpSafetyFlag = 1;
        g.playRuleFlagC = 0;
        g.countedLongestSuit = c.longest;
        tricks(1, 1);
        EXPECT_EQ(runPlanned(), 1);
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(g.chosenCardIndex, c.card);
    }
}

TEST_F(FallbackMainBranchTest, ShortHonoursBlockingPartnersSuitAreUnblocked) {
    // South declares four spades; South's king of hearts (with or without the queen) blocks
    // North's ace-fifth of hearts, a suit the side has started.
    struct Case {
        const char* name;
        const char* hands;
        const char* trumpsPlayed;
        Suit suit;       // the suit of the card chosen
        bool trumpMemo;  // the suit decider was handed trumps to remember
    };
    const Case cases[] = {
        {"partner's two trumps: the top trump first", "N:K4.A5432.K76.876 - AQJ2.KQ.5432.543 -", "",
         kSpades, false},
        {"partner's three trumps: the suit decider, trumps noted",
         "N:K43.A5432.K76.87 - AQJ2.KQ.5432.543 -", "", 0, true},
        {"the bare king opposite partner's two suits: the king",
         "N:K43.AQ5432.. - AJ62.K.5432.5432 -", "", kHearts, false},
        {"partner's singleton trump: the king of hearts", "N:K.A5432.K76.8765 - AQJ2.KQ.5432.543 -",
         "", kHearts, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(c.hands);
        playedTrumps(c.trumpsPlayed);
        markStarted(kHearts);
        tricks(1, 1);
        g.chosenSuitMemo = 0;
        g.suitChoiceFlags[1] = 0;
        g.playRuleFlagC = 0;
        const Flag decided = runPlanned();
        if (c.trumpMemo) {
            EXPECT_EQ(g.chosenSuitMemo, kSpades);
            EXPECT_EQ(g.suitChoiceFlags[1], 1);
            EXPECT_EQ(g.playRuleFlagC, 1);
            continue;
        }
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, 1);
        EXPECT_EQ(g.chosenSuitMemo, 0);
        if (c.suit == kSpades) {
            EXPECT_EQ(g.planSuit, kHearts);
        }
    }
}

TEST_F(FallbackMainBranchTest, DummyOutOfTrumpsCashesAMasterPartnerIsVoidIn) {
    // North declares a slam in spades on a planned trump suit; South, dummy, holds no trump
    // and the ace-king-queen of hearts, declarer none.
    struct Case {
        const char* name;
        const char* north;
        char level;
        Flag decided;
    };
    const Case cases[] = {
        {"small slam: the ace of hearts", "N:AKQJT98..765.432 -", '6', 1},
        {"partner holds a heart: not this way", "N:AKQJT98.2.765.43 -", '6', 0},
        {"grand slam: not this way", "N:AKQJT98..765.432 -", '7', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kNorth, kSpades, c.level);
        hands(std::string(c.north) + " .AKQ543.432.765 -");
        markStarted(kSpades);
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 8;
        g.plannedSuitB = 0;
        tricks(1, 1);
        EXPECT_EQ(runPlanned(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(FallbackMainBranchTest, AtAGrandSlamALowTrumpGoesTowardsPartnersTopTrumps) {
    // South declares seven spades with 10-3-2 of trumps, the jack gone, opposite A-K-Q-5-4, void in
    // diamonds where North holds A-K-3-2, and long clubs opposite North's singleton.
    struct Case {
        const char* name;
        const char* north;
        Flag advanced;
        Flag decided;
    };
    const Case cases[] = {
        {"partner's queen second: a low trump", "N:AKQ54.QJ9.AK32.8 -", 1, 1},
        {"partner's ten second: not this way", "N:AT954.QJ.AK32.8 -", 1, 0},
        {"not at the Advanced level: not this way", "N:AKQ54.QJ9.AK32.8 -", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '7');
        hands(std::string(c.north) + " " + (c.north[3] == 'T' ? "Q32" : "T32") + ".543..AKQJ765 -");
        playedTrumps("J");
        markStarted(kSpades);
        markStarted(kClubs);
        g.levelAdvanced = c.advanced;
        g.trumpSafetyFlag = 1;
        // South's hand as dealt holds its three trumps.
        g.workHand[kSpades][1] = TheDeckRec{kTen, kSpades, 0, kSouth};
        g.workHand[kSpades][2] = TheDeckRec{kTwo + 1, kSpades, 0, kSouth};
        g.workHand[kSpades][3] = TheDeckRec{kTwo, kSpades, 0, kSouth};
        tricks(1, 1);
        EXPECT_EQ(runPlanned(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, 3);
        EXPECT_EQ(g.planSuit, kDiamonds);
        EXPECT_EQ(g.planSeat, kNorth);
    }
}

TEST_F(FallbackMainBranchTest, DownToTrumpsAndTheKingsSuitTheSideCardChooserPlays) {
    // South declares six spades, down to trumps and A-K sixth of hearts opposite two; six
    // tricks gone with trumps still out.
    struct Case {
        const char* name;
        int played;
        bool trumpsMemo;  // trumps remembered for the side card chooser
    };
    const Case cases[] = {
        {"six tricks gone: trumps remembered for the side card", 6, true},
        {"five tricks gone: not yet (the seat's heart plan goes to the suit decider)", 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands("N:AK54.76.QJ2.KQ - Q32.AK5432.. -");
        combinedLengths(8, 8, 8, 8);
        markStarted(kSpades);
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 8;
        g.chosenSuitMemo = 0;
        tricks(c.played, c.played);
        runPlanned();
        EXPECT_EQ(g.chosenSuitMemo == kSpades, c.trumpsMemo);
    }
}

TEST_F(FallbackMainBranchTest, UnblockTailRunsDummysLongSuitOrStopsWithTheLastTrumpOut) {
    // South's king-queen of hearts block North's ace-fifth. As dummy below game with a strong
    // six-card suit North is void in, South runs it and plans it; with partner's singleton
    // trump, the last trump out and West shown out of trumps, no card is chosen.
    {
        SCOPED_TRACE("dummy's long suit");
        contract(kNorth, kSpades, '2');
        hands("N:K43.A5432.K765. - AQJ2.KQ.543.5432 -");
        markStarted(kHearts);
        tricks(1, 1);
        const Rank clubs[] = {kAce, kKing, kJack, 4, 3, 2};
        for (int k = 0; k < 6; ++k) g.workHand[kClubs][k + 1].rank = clubs[k];
        g.countedLongestSuit = kClubs;
        g.playRuleFlagA = 0;
        g.planSuit = 0;
        EXPECT_EQ(runPlanned(), 1);
        EXPECT_EQ(g.chosenSuit, kClubs);
        EXPECT_EQ(g.chosenCardIndex, 1);
        EXPECT_EQ(g.planSuit, kClubs);
        EXPECT_EQ(g.planSeat, kSouth);
        EXPECT_EQ(g.playRuleFlagA, 1);
    }
    {
        SCOPED_TRACE("the last trump out, West void in trumps");
        SetUp();
        contract(kSouth, kSpades, '4');
        hands("N:K.A5432.K76.8765 - AQJ2.KQ.5432.543 -");
        playedTrumps("T987654");
        markStarted(kHearts);
        tricks(7, 7);
        showOut(kWest, kSpades);
        EXPECT_EQ(runPlanned(), 0);
    }
}

TEST_F(FallbackMainBranchTest, TheAceKingQueenSideSuitIsUnblockedOrCashed) {
    // South declares four spades with K-Q-3-2 of trumps opposite J-5-4, West's ace of trumps
    // the last one out, and the ace-king of hearts opposite partner's queen.
    struct Case {
        const char* name;
        const char* northHearts;
        bool planned;  // the side has started hearts with its top honours
        int card;      // South's heart, 0 for no heart chosen, -1 for South void
    };
    const Case cases[] = {
        {"partner's queen doubleton: a low heart first", "Q4", true, 3},
        {"partner's queen third: the ace", "Q42", true, 1},
        {"hearts not planned: not this way", "Q4", false, 0},
        {"South void in partner's A-K-Q: no card, hearts remembered", "AKQ4", true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        const bool southVoid = c.card < 0;
        hands(std::string("N:J54.") + c.northHearts + ".AK5.7654 - KQ32." +
              (southVoid ? "" : "AK3") + ".432.32 A...");
        playedTrumps("T9876");
        if (c.planned) markStarted(kHearts);
        g.levelAdvanced = 0;
        g.chosenSuitMemo = 0;
        tricks(3, 3);
        const Flag decided = runPlanned();
        if (c.card == 0) {
            EXPECT_FALSE(decided && g.chosenSuit == kHearts);
            continue;
        }
        EXPECT_EQ(g.chosenSuitMemo, kHearts);
        if (southVoid) {
            EXPECT_EQ(decided, 0);
            continue;
        }
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, c.card);
    }
}

TEST_F(FallbackMainBranchTest, LateInACrossRuffTheSeatPlaysItsRuffingSuit) {
    // South declares four spades seven tricks in: North holds the ace-king of trumps and
    // hearts only, South the queen of trumps and K-5 of diamonds.
    struct Case {
        const char* name;
        const char* diamondsPlayed;
        Flag advanced;
        int card;  // South's diamond, 0 for none chosen
    };
    const Case cases[] = {
        {"the ace of diamonds out: a low diamond", "QJ", 1, 2},
        {"the ace of diamonds gone: the king", "AQ", 1, 1},
        {"not at the Advanced level: not this way", "QJ", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands("N:AK.QJ32.. - Q32..K5. -");
        setPlayed(kDiamonds, c.diamondsPlayed);
        playedTrumps("JT9");
        markStarted(kSpades);
        g.levelAdvanced = c.advanced;
        tricks(7, 6);
        const Flag decided = runPlanned();
        if (c.card == 0) {
            EXPECT_FALSE(decided && g.chosenSuit == kDiamonds);
            continue;
        }
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(g.chosenCardIndex, c.card);
    }
}

TEST_F(FallbackMainBranchTest, DeclarerWithTheTopTrumpsReachesPartnersAceFifth) {
    // South declares four spades on a nine-card fit with the five top trumps; North, dummy,
    // holds A-8-7-6-5 of hearts opposite South's singleton.
    struct Case {
        const char* name;
        int fit;
        int played;
        bool low;  // South's heart is chosen
    };
    const Case cases[] = {
        {"nine trumps early: the singleton heart", 9, 1, true},
        {"eight trumps: not this way", 8, 1, false},
        {"five tricks gone: not this way", 9, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands("N:KQJ2.A8765.32.32 - AT987.2.AK4.A54 -");
        g.trumpFitLength = c.fit;
        tricks(c.played, c.played);
        const Flag decided = runPlanned();
        EXPECT_EQ(decided && g.chosenSuit == kHearts, c.low);
    }
}

TEST_F(FallbackMainBranchTest, InASlamTheMasterDoubletonGoesFromTheTopOppositePartnersSingleton) {
    // South declares six spades, trumps planned; South holds K-5 of hearts, the ace gone,
    // opposite North's singleton, North with trumps to ruff the second round.
    struct Case {
        const char* name;
        const char* southSpades;
        Flag basic;
        bool king;  // South's king of hearts is chosen
    };
    const Case cases[] = {
        {"the ace of trumps ours: the king of hearts", "A9876", 0, true},
        {"the ace of trumps out: not this way", "T9876", 0, false},
        {"at the Basic level: not this way", "A9876", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands(std::string("N:KQJ2.4.KQJ32.432 - ") + c.southSpades + ".K5.A54.765 -");
        setPlayed(kHearts, "A3");
        markStarted(kSpades);
        g.levelBasic = c.basic;
        g.levelAdvanced = 0;
        g.trumpSafetyFlag = 1;
        tricks(1, 1);
        const Flag decided = runPlanned();
        EXPECT_EQ(decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1, c.king);
    }
}

TEST_F(FallbackMainBranchTest, InASmallSlamTheSeatsKingQueenJackGoesFromTheTop) {
    // South declares six spades on a nine-card fit with hearts its own plan, dealt K-Q-J-4;
    // West has shown out of trumps.
    struct Case {
        const char* name;
        Rank thirdDealt;  // South's third heart as dealt
        bool westOut;
        bool king;  // South's king of hearts is chosen
    };
    const Case cases[] = {
        {"K-Q-J dealt, West out of trumps: the king", kJack, true, true},
        {"K-Q-10 dealt: not this way", kTen, true, false},
        {"nobody out of trumps: not this way", kJack, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands("N:KQJ2.32.KQ32.432 - A9876.KQJ4.A5.65 -");
        markStarted(kSpades);
        g.levelAdvanced = 0;
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 9;
        g.planSuit = kHearts;
        g.planSeat = kSouth;
        const Rank dealt[] = {kKing, kQueen, c.thirdDealt, kTwo + 2};
        for (int k = 0; k < 4; ++k) g.workHand[kHearts][k + 1].rank = dealt[k];
        if (c.westOut) showOut(kWest, kSpades);
        tricks(2, 2);
        const Flag decided = runPlanned();
        EXPECT_EQ(decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1, c.king);
    }
}

TEST_F(FallbackMainBranchTest, AtTrickTwoTheTrumpPlanDecidesWithBothTopHonoursInTheLeadSuit) {
    // South declares four spades, dealt A-K-Q-J-10 of trumps, with the king-high hearts of both
    // hands as its own lead plan and the tricks there for one more.
    struct Case {
        const char* name;
        Rank fifthTrump;  // South's fifth trump as dealt
        bool trumpPlan;   // trumps handed to the trump plan and remembered
    };
    const Case cases[] = {
        {"the ten fifth: the trump plan", kTen, true},
        {"the nine fifth: not this way", kNine, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands("N:876.K32.AKQ3.AK5 - AKQJ.A54.J2.Q432 -");
        setPlayed(kSpades, "32");
        const Rank dealt[] = {kAce, kKing, kQueen, kJack, c.fifthTrump};
        for (int k = 0; k < 5; ++k) g.workHand[kSpades][k + 1].rank = dealt[k];
        g.planMemoB = PlanMemo{kSouth, kHearts, 0};
        g.chosenSuitMemo = 0;
        g.playRuleFlagC = 0;
        g.suitChoiceFlags[1] = 0;
        tricks(2, 2);
        runPlanned();
        const bool trumpPlan =
            g.chosenSuitMemo == kSpades && g.playRuleFlagC == 1 && g.suitChoiceFlags[1] == 1;
        EXPECT_EQ(trumpPlan, c.trumpPlan);
    }
}

TEST_F(FallbackMainBranchTest,
       DummyInASmallSlamCashesItsPlannedMasterAndPlansItsLongSuitForPartner) {
    // North declares six spades; South, dummy, planned hearts, the suit led, and holds their
    // A-K with K-Q-J-4-3-2 of clubs opposite North's singleton ace. The opponents have a trick.
    struct Case {
        const char* name;
        const char* northClubs;
        bool fires;  // the ace of hearts, clubs planned for North
    };
    const Case cases[] = {
        {"partner's bare ace of clubs: the ace of hearts, clubs planned", "A", true},
        {"partner's ace doubleton: not this way", "A5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kNorth, kSpades, '6');
        hands(std::string("N:AKQJT9.QJ3.765.") + c.northClubs + " - 5432.AK2..KQJ432 -");
        markStarted(kSpades);
        g.actingLetter = 'S';
        g.dummyLetter = 'S';
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 10;
        g.countedLongestSuit = kClubs;
        g.curSuit = kClubs;
        g.ledCardSuit = kHearts;
        g.planSuit = kHearts;
        g.planSeat = kSouth;
        g.planFlag = 0;
        tricks(2, 1);
        const Flag decided = runPlanned();
        const bool fires = decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1 &&
                           g.planSuit == kClubs && g.planSeat == kNorth && g.planFlag == 0;
        EXPECT_EQ(fires, c.fires);
    }
}

TEST_F(FallbackMainBranchTest, UnderTheKingOfTrumpsALowCardGoesForPartnersRuff) {
    // South declares four spades with A-K-3-2 of trumps opposite 8-7-6, and A-K-5-4-3 of
    // hearts, the queen out, where North is void.
    struct Case {
        const char* name;
        Flag advanced;
        const char* northSpades;
        bool low;  // South's low heart is chosen
    };
    const Case cases[] = {
        {"partner's three low trumps: a low heart", 1, "876", true},
        {"partner's ten second: not this way", 1, "JT6", false},
        {"not at the Advanced level: not this way", 0, "876", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(std::string("N:") + c.northSpades + "..KQJ54.AKQ32 - AK32.AK543.32.32 -");
        combinedLengths(7, 5, 7, 7);
        markStarted(kSpades);
        g.levelAdvanced = c.advanced;
        tricks(1, 1);
        const Flag decided = runPlanned();
        EXPECT_EQ(decided && g.chosenSuit == kHearts && g.chosenCardIndex == 5, c.low);
    }
}

TEST_F(FallbackMainBranchTest, TheHonourDoubletonIsUnblockedWithPartnersQueenAsTheEntry) {
    // South declares four spades with K-J of hearts opposite North's A-3-2, the queen out, and
    // North's K-Q-3-2 of diamonds over South's three small as the way back.
    struct Case {
        const char* name;
        Flag basic;
        const char* northDiamonds;
        bool king;  // South's king of hearts, hearts planned for South
    };
    const Case cases[] = {
        {"partner's queen second in diamonds: the king of hearts", 0, "KQ32", true},
        {"partner's diamonds without the queen: not this way", 0, "KJ32", false},
        {"at the Basic level: not this way", 1, "KQ32", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(std::string("N:QJ4.A32.") + c.northDiamonds + ".876 - AK32.KJ.543.5432 -");
        combinedLengths(7, 5, 7, 7);
        markStarted(kSpades);
        g.levelBasic = c.basic;
        g.planSuit = 0;
        tricks(1, 1);
        const Flag decided = runPlanned();
        const bool king = decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1 &&
                          g.planSuit == kHearts && g.planSeat == kSouth;
        EXPECT_EQ(king, c.king);
    }
}

TEST_F(FallbackMainBranchTest, AtAGrandSlamTheSeatLeadsTowardsPartnersAceKingQueen) {
    // South declares seven spades on an eight-card fit at trick one, K-Q-9-5-4 of trumps
    // opposite A-J-10, with 3-2 of hearts
    // opposite North's A-K-Q and A-K-4-3-2 of clubs opposite two small ones.
    struct Case {
        const char* name;
        const char* northSpades;
        char level;
        bool heart;  // South's top heart
    };
    const Case cases[] = {
        {"the five high trumps at a grand slam: a heart to partner", "AJT", '7', true},
        {"the ten of trumps out: not this way", "AJ8", '7', false},
        {"a small slam: not this way", "AJT", '6', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        hands(std::string("N:") + c.northSpades + ".AKQ.KQJ32.52 - KQ954.32.A.AK432 -");
        combinedLengths(8, 5, 7, 6);
        markStarted(kSpades);
        g.levelAdvanced = 0;
        g.levelBasic = 0;
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 8;
        g.plannedSuitB = 0;
        tricks(1, 1);
        const Flag decided = runRules(fallbackMainBranch);
        EXPECT_EQ(decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1, c.heart);
    }
}

TEST_F(FallbackMainBranchTest, WithoutAPlannedTrumpSuitTheLongMasterSuitIsPlanned) {
    // South declares four spades, trumps not yet started, with A-K-Q-3-2 of hearts (a suit the
    // side has started) opposite North's singleton; both hold low diamonds, the weak suit.
    struct Case {
        const char* name;
        const char* northHearts;
        Flag advanced;
        bool planned;  // hearts planned for South
    };
    const Case cases[] = {
        {"partner's singleton: hearts planned for the seat", "4", 1, true},
        {"partner's doubleton: not this way", "54", 1, false},
        {"not at the Advanced level: not this way", "4", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        const std::string northClubs = std::string(c.northHearts).size() == 1 ? "J8765" : "J876";
        hands(std::string("N:J98.") + c.northHearts + ".9876." + northClubs +
              " - AKT7.AKQ32.32.Q4 -");
        markStarted(kHearts);
        g.levelAdvanced = c.advanced;
        g.weakShortSuit = kDiamonds;
        g.planSuit = 0;
        g.planSeat = 0;
        tricks(3, 3);
        g.curSuit = kHearts;
        runRules(fallbackMainBranch);
        // The card is the top of the suit the earlier tests left chosen (none here).
        EXPECT_EQ(g.planSuit == kHearts && g.planSeat == kSouth, c.planned);
    }
}

TEST_F(FallbackMainBranchTest, DummyInASmallSlamLeadsItsKingQueenIntoDeclarersVoid) {
    // North declares six spades on an eight-card fit; South, dummy, on lead after a trump with
    // its own diamond plan standing, holds K-Q-5 of hearts and no other master.
    struct Case {
        const char* name;
        const char* north;
        bool dummyActs;
        bool king;  // dummy's king of hearts, hearts planned for dummy
    };
    const Case cases[] = {
        {"declarer void in hearts: the king, planned", "AKQJT..87.987654", true, true},
        {"declarer holds a heart: not this way", "AKQJT.2.87.98765", true, false},
        {"declarer acting for dummy: not this way", "AKQJT..87.987654", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kNorth, kSpades, '6');
        hands(std::string("N:") + c.north + " - 432.KQ5.65432.32 -");
        markStarted(kSpades);
        g.levelBasic = 1;  // the Basic level: the rules for the other levels stay out
        g.levelAdvanced = 0;
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 8;
        g.dummyLetter = 'S';
        g.actingLetter = c.dummyActs ? 'S' : 'N';
        g.planSuit = kDiamonds;
        g.planSeat = kSouth;
        g.planFlag = 0;
        tricks(1, 1);
        g.curSuit = kSpades;
        const Flag decided = runRules(fallbackMainBranch);
        const bool king = decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1 &&
                          g.planSuit == kHearts && g.planSeat == kSouth;
        EXPECT_EQ(king, c.king);
    }
}

TEST_F(FallbackMainBranchTest, EarlyTheJackNineEightFinesseIsPlannedForTheSideCardChooser) {
    // South declares four spades three tricks in with J-9-8-4 of hearts opposite North's
    // A-K-3-2, the queen and ten out: the finesse is planned for North (trumps remembered)
    // before the side card chooser plays.
    struct Case {
        const char* name;
        const char* heartsPlayed;
        Flag advanced;
        bool planned;
    };
    const Case cases[] = {
        {"queen and ten out: the finesse planned", "", 1, true},
        {"the ten gone: not this way", "T", 1, false},
        {"not at the Advanced level: not this way", "", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        setPlayed(kHearts, c.heartsPlayed);
        hands("N:KQ5.AK32.765.432 - AJ764.J984.AK.AK -");
        playedTrumps("2");
        markStarted(kSpades);
        g.levelAdvanced = c.advanced;
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 8;
        g.planSuit = 0;
        g.planFlag = 0;
        g.playRuleFlagC = 0;
        g.chosenSuitMemo = 0;
        tricks(3, 3);
        runRules(fallbackMainBranch);
        const bool planned = g.planSuit == kHearts && g.planSeat == kNorth && g.planFlag == 1 &&
                             g.playRuleFlagC == 1 && g.chosenSuitMemo == kSpades;
        EXPECT_EQ(planned, c.planned);
    }
}

TEST_F(FallbackMainBranchTest, BeforeTrumpsTheKingQueenJackTenSuitIsRememberedForTheSideCard) {
    // South declares six spades on an eight-card fit at trick one, with K-Q of hearts opposite
    // North's J-10-2 (the ace out) and A-K-4-3-2 of clubs opposite two small ones.
    struct Case {
        const char* name;
        const char* trumpsPlayed;
        Flag basic;
        bool remembered;  // hearts remembered, the side card chooser asked
    };
    const Case cases[] = {
        {"no trump played: hearts remembered", "", 0, true},
        {"a trump played: not this way", "2", 0, false},
        {"at the Basic level: not this way", "", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands("N:AJT.JT2.98765.52 - KQ954.KQ.A.AK432 -");
        playedTrumps(c.trumpsPlayed);
        combinedLengths(8, 5, 7, 6);
        markStarted(kSpades);
        g.levelAdvanced = 0;
        g.levelBasic = c.basic;
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 8;
        g.plannedSuitB = 0;
        g.playRuleFlagB = 1;
        g.chosenSuitMemo = 0;
        tricks(1, 1);
        runRules(fallbackMainBranch);
        const bool remembered =
            g.chosenSuitMemo == kHearts && g.suitChoiceFlags[1] == 1 && g.playRuleFlagB == 0;
        EXPECT_EQ(remembered, c.remembered);
    }
}

TEST_F(FallbackMainBranchTest, InTheirSuitTheMasterDoubletonGoesLowForPartnersRuff) {
    // South declares four spades on a nine-card fit, the ten of trumps gone; South holds K-5 of
    // hearts, the ace gone, dealt four hearts, opposite North's singleton with trumps to ruff.
    struct Case {
        const char* name;
        const char* theirBid;
        char theirMark;  // their seat mark, blank when unset
        Flag basic;
        bool low;  // South's low heart, hearts planned for South
    };
    const Case cases[] = {
        {"their suit: the low heart, planned", "2hW", ' ', 0, true},
        {"they bid diamonds: not this way", "2dW", ' ', 0, false},
        {"their seat marked: not this way", "2hW", 'W', 0, false},
        {"at the Basic level: not this way", "2hW", ' ', 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands("N:KQJ2.4.KQJ32.432 - A9876.K5.A54.765 -");
        setPlayed(kHearts, "A3");
        playedTrumps("T");
        combinedLengths(9, 6, 6, 8);
        markStarted(kSpades);
        setCall(g.ewLastBid, c.theirBid);
        g.sideSeatLetterMark[1] = ' ';
        g.sideSeatLetterMark[2] = c.theirMark;
        g.levelBasic = c.basic;
        g.levelAdvanced = 0;
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 9;
        g.planSuit = 0;
        g.planFlag = 0;
        // South was dealt K-Q-5-2 of hearts.
        const Rank dealt[] = {kKing, kQueen, kTwo + 3, kTwo};
        for (int k = 0; k < 4; ++k)
            g.workHand[kHearts][k + 1] = TheDeckRec{dealt[k], kHearts, 0, kSouth};
        tricks(1, 1);
        const Flag decided = runRules(fallbackMainBranch);
        const bool low = decided && g.chosenSuit == kHearts && g.chosenCardIndex == 2 &&
                         g.planSuit == kHearts && g.planSeat == kSouth && g.planFlag == 1;
        EXPECT_EQ(low, c.low);
    }
}

TEST_F(FallbackMainBranchTest, DownToTrumpsAndTheLongSuitTheMasterDoubletonGoesLow) {
    // South declares four spades, down to A-10-8-7-6 of trumps and K-5 of hearts (dealt six
    // hearts, the ace gone) opposite North's singleton heart and K-Q-J-2 of trumps.
    struct Case {
        const char* name;
        int dealtHearts;
        Flag advanced;
        bool low;  // South's low heart
    };
    const Case cases[] = {
        {"six hearts dealt: the low heart", 6, 1, true},
        {"five hearts dealt: not this way", 5, 1, false},
        {"not at the Advanced level: not this way", 6, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands("N:KQJ2.4.KQJ32.432 - AT876.K5.. -");
        setPlayed(kHearts, "A3");
        combinedLengths(9, 8, 6, 8);
        markStarted(kSpades);
        g.levelBasic = 0;
        g.levelAdvanced = c.advanced;
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 9;
        for (int k = 1; k <= 13; ++k) g.workHand[kHearts][k] = TheDeckRec{};
        for (int k = 0; k < c.dealtHearts; ++k) {
            g.workHand[kHearts][k + 1] = TheDeckRec{kKing - k, kHearts, 0, kSouth};
        }
        tricks(4, 4);
        const Flag decided = runRules(fallbackMainBranch);
        const bool low = decided && g.chosenSuit == kHearts && g.chosenCardIndex == 2;
        EXPECT_EQ(low, c.low);
    }
}

TEST_F(FallbackMainBranchTest, DummyLeadsItsOwnLowestTrumpToReachItsEstablishedSuit) {
    // Four spades by South at trick five, North (dummy) on play with the acting hand's counts
    // declarer's. The queen of trumps is the one trump out; hearts, declarer's A-K-Q, are
    // planned; dummy's diamonds, the suit to establish, have gone once (dummy's ace, West
    // showing out) with declarer's K-Q left. Dummy leads its own lowest trump, the trump at
    // dummy's count, whatever declarer holds.
    struct Row {
        const char* what;
        const char* pbn;  // North, East, South, West
        const char* trumpsPlayed;
        int index;  // the slot of dummy's trump led
    };
    const Row rows[] = {
        {"dummy's 8-5 beside declarer's J-7-6: the five", "N:85.32.7654.J Q... J76.AKQ.KQ.T -",
         "AKT9432", 2},
        {"dummy's 8-6-5 beside declarer's jack: the five", "N:865.2.7654.J Q... J.AKQ4.KQ.T9 -",
         "AKT97432", 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kSpades, '4');
        dealtAndPlayed(kNorth, kDiamonds, "A");
        hands(row.pbn);  // the acting hand's counts are declarer's
        g.curSeat = kNorth;
        g.actingLetter = 'N';
        playedTrumps(row.trumpsPlayed);
        setPlayed(kDiamonds, "A32");
        showOut(kWest, kDiamonds);
        markStarted(kHearts);
        g.establishSuit = kDiamonds;
        g.trumpFitLength = 8;
        g.trumpSafetyFlag = 0;
        g.levelAdvanced = 0;
        tricks(4, 3);
        Flag decided = 0;
        EXPECT_TRUE(rulesEnd(fallbackMainBranch, decided, kDiamonds));
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, row.index);
        EXPECT_EQ(g.chosenSuitMemo, kHearts);
    }
}
