// The second declarer module's plays for a seat void in a side suit partner holds, with the
// side's top trumps: partner's void suit when the side holds the top cards of the seat's void,
// the seat's long suit opposite partner's singleton, else the trumps.
#include "engine/play/declarer_modules/second_module_void_suit.h"

#include "tests/engine/play/declarer_modules/module_position.h"
#include "tests/support/auction_state.h"

namespace {

class SecondModuleVoidSuitTest : public ModulePositionTest {
protected:
    void SetUp() override {
        ModulePositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares four spades, North is dummy
        g.levelAdvanced = 1;
        g.trumpFitLength = 10;
        markStarted(kSpades);
        g.savedLeadSeat = kSouth;  // South leads to the trick
    }
};

}  // namespace

TEST_F(SecondModuleVoidSuitTest, TheSeatVoidInPartnersSuitPlaysBySuitsAndTrumps) {
    struct Case {
        const char* name;
        const char* hands;  // from North; South void in hearts
        Suit memo;          // the live chosen suit (0: none)
        bool applies;       // South's void and the top trumps are there
        Flag decided;
        Suit suit;
        int index;
        Suit planSuit;  // the plan noted for South (0: none)
    };
    const Case cases[] = {
        // Dummy's ace-king of hearts and no void of dummy's: the trump plan decides.
        {"the top hearts, no void of partner's: the trump plan",
         "N:QJ5.AK32.T987.2 - AK432..J54.AKQ2 -", 0, true, 1, kSpades, 0, 0},
        // Dummy's ace-king of hearts and dummy void in clubs: South's master club.
        {"partner's void, South's master", "N:QJ5.AK32.T9876. - AK432..J54.AKQ2 -", 0, true, 1,
         kClubs, 1, kClubs},
        // The same without the club master: South's lowest club.
        {"partner's void, no master: low", "N:QJ5.AK32.KQT98. - AK432..J54.J432 -", 0, true, 1,
         kClubs, 4, kClubs},
        // Hearts not ours from the top; dummy's singleton club under South's A-K-J-10-9.
        {"long suit opposite partner's singleton", "N:QJ5.QJ32.T9876.2 - AK432..A5.AKJT9 -",
         0, true, 1, kClubs, 1, 0},
        // Dummy's king of trumps over South's ace: the top trump.
        {"the ace-king split: the top trump", "N:K65.QJ32.T9876.2 - AQ432..A5.A543 -", 0, true,
         1, kSpades, 1, 0},
        // Diamonds the live chosen suit, dummy void in clubs: South's lowest club, planned.
        {"partner's void beside the chosen suit", "N:QJ5.QJ32.T9876. - AK432..A5.J5432 -",
         kDiamonds, true, 1, kClubs, 5, kClubs},
        // No long suit: a trump.
        {"otherwise a trump", "N:QJ5.QJ32.T9876.2 - AK432..A5.A5432 -", 0, true, 1, kSpades, 0,
         0},
        // Dummy void in hearts too: not this rule.
        {"partner void there too", "N:QJ5..QJT32.98762 - AK432..A5.A5432 -", 0, false, 0, 0, 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(c.hands);
        tricks(1, 1);
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kSouth};
        g.curSuit = kSpades;
        g.planSuit = 0;
        g.chosenCardIndex = 0;
        g.chosenSuitMemo = c.memo;
        g.suitChoiceFlags[1] = c.memo != 0 ? 1 : 0;
        Flag decided = 0;
        EXPECT_EQ(secondModuleVoidSuitRules(decided), c.applies);
        EXPECT_EQ(decided, c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, c.suit);
        if (c.index != 0) {
            EXPECT_EQ(g.chosenCardIndex, c.index);
        }
        EXPECT_EQ(g.planSuit, c.planSuit);
    }
}

TEST_F(SecondModuleVoidSuitTest, SmallSlamsTakeTheTopTrumpOrHandPartnerTheRuffPlan) {
    // South void in hearts; a small slam.
    struct Case {
        const char* name;
        const char* hands;  // from North
        const char* trumpsPlayed;
        int fit;           // the side's trumps as dealt
        bool safe;         // the trump safety note
        bool clubsPlanned; // the side has started the clubs
        const char* theirBid;
        Suit suit;
        int index;
        Suit planSuit;
        Seat planSeat;
    };
    const Case cases[] = {
        // The side's A-K-Q of clubs planned, the queen of trumps gone: the ace of trumps over
        // dummy's king-jack.
        {"clubs planned: the ace of trumps", "N:KJ5.QJ32.T98.Q54 - A432..J54.AK932 -", "Q", 12,
         true, true, "", kSpades, 1, 0, 0},
        // Without the club plan: the chooser's trump.
        {"no plan: the chooser's trump", "N:KJ5.QJ32.T98.Q54 - A432..J54.AK932 -", "Q", 12, true,
         false, "", kSpades, 4, 0, 0},
        // Dummy's five trumps and void in clubs over their three-level bid: South low in clubs
        // for dummy to ruff, dummy to lead hearts.
        {"dummy's ruff plan", "N:KQJ65.QJ32.T98. - A432..J54.Q9432 -", "", 11, true, false,
         "3hW", kClubs, 5, kHearts, kNorth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.callLevel = '6';
        hands(c.hands);
        playedTrumps(c.trumpsPlayed);
        tricks(1, 1);
        g.trumpFitLength = c.fit;
        combinedLengths(c.fit, 4, 6, 5);
        g.trumpSafetyFlag = c.safe ? 1 : 0;
        if (c.clubsPlanned) markStarted(kClubs);
        if (c.theirBid[0] != '\0') setCall(g.ewLastBid, c.theirBid);
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kSouth};
        g.curSuit = kSpades;
        g.planSuit = 0;
        g.planSeat = 0;
        Flag decided = 0;
        EXPECT_TRUE(secondModuleVoidSuitRules(decided));
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        EXPECT_EQ(g.planSuit, c.planSuit);
        EXPECT_EQ(g.planSeat, c.planSeat);
    }
}

TEST_F(SecondModuleVoidSuitTest, AnOpponentOutOfPartnersVoidSuitHandsTheCardToTheTrumpPlan) {
    // Dummy's ace-king of hearts over South's void, dummy void in clubs, South's master club.
    struct Case {
        const char* name;
        bool eastOut;  // East has shown out of clubs
        Suit suit;
        int index;
    };
    const Case cases[] = {
        {"clubs still round: the master club", false, kClubs, 1},
        {"East out of clubs: the trump plan", true, kSpades, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands("N:QJ5.AK32.T9876. - AK432..J54.AKQ2 -");
        tricks(1, 1);
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kSouth};
        g.curSuit = kSpades;
        if (c.eastOut) g.trickShownOut[seatIndexNSEW(kEast)][kClubs] = 1;
        Flag decided = 0;
        EXPECT_TRUE(secondModuleVoidSuitRules(decided));
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        if (c.index != 0) {
            EXPECT_EQ(g.chosenCardIndex, c.index);
        }
    }
}

TEST_F(SecondModuleVoidSuitTest, SlamPlansPartnersSuitsAndLongSuitsEachTakeTheirOwnCard) {
    // South void in hearts, which dummy holds; the side holds the top trumps.
    struct Case {
        const char* name;
        const char* hands;  // from North
        char level;
        int tricks;
        void (*extra)(AGlobal&);  // the rest of the position
        Suit suit;
        int index;
        Suit planSuit;
        Seat planSeat;
        Flag planFlag;
    };
    const Case cases[] = {
        // A grand slam whose live plan is South's clubs, South left with clubs and trumps:
        // the top club.
        {"grand slam: the top of the last side suit", "N:J65.QJ32.T98.Q54 - AKQ32...AK32 -", '7',
         1,
         [](AGlobal& s) {
             s.solidSuitRunNsBySuit[kClubs].flag = 1;
             s.chosenSuitMemo = kClubs;
             s.suitChoiceFlags[1] = 1;
             s.planSuit = kClubs;
             s.planSeat = kSouth;
         },
         kClubs, 1, kClubs, kSouth, 0},
        // The same at six: the chooser's trump.
        {"small slam: the chooser's trump", "N:J65.QJ32.T98.Q54 - AKQ32...AK32 -", '6', 1,
         [](AGlobal& s) {
             s.solidSuitRunNsBySuit[kClubs].flag = 1;
             s.chosenSuitMemo = kClubs;
             s.suitChoiceFlags[1] = 1;
             s.planSuit = kClubs;
             s.planSeat = kSouth;
         },
         kSpades, 0, kClubs, kSouth, 0},
        // Second trick of a small slam, dummy's ace-king of hearts, four trumps gone and the
        // clubs missing only the ace: the top trump, the clubs planned for South.
        {"second trick: the top trump, clubs planned", "N:J43.AK.T98.Q2 - AKQ2..J54.KJ3 -", '6',
         2,
         [](AGlobal& s) {
             setPlayed(kSpades, "T987");
             setWorkHolding(kClubs, "KJ3");
             s.ourSuitLengths[kClubs] = 5;
         },
         kSpades, 1, kClubs, kSouth, 1},
        // Below slam, dummy's singleton diamond ace beside South's small diamonds: South's
        // lowest diamond, planned.
        {"the small suit beside partner's ace", "N:QJ5.QJ32.A.T9876 - AK432..5432.K2 -", '4', 1,
         [](AGlobal& s) { s.ourSuitLengths[kDiamonds] = 5; }, kDiamonds, 4, kDiamonds, kSouth,
         0},
        // Dummy's singleton diamond (South's ace doubleton there) and singleton club beside
        // South's A-K-J-10-9 of clubs: the top club.
        {"long suit beside partner's second singleton", "N:QJ5.QJ32.2.2 - AK432..A5.AKJT9 -", '4',
         1, [](AGlobal&) {}, kClubs, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.callLevel = c.level;
        hands(c.hands);
        tricks(c.tricks, c.tricks);
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kSouth};
        g.curSuit = kSpades;
        g.planSuit = 0;
        g.planSeat = 0;
        g.planFlag = 0;
        g.chosenSuitMemo = 0;
        g.suitChoiceFlags[1] = 0;
        g.playRuleFlagB = 0;
        combinedLengths(10, 4, 6, 6);
        c.extra(g);
        Flag decided = 0;
        EXPECT_TRUE(secondModuleVoidSuitRules(decided));
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        if (c.index != 0) {
            EXPECT_EQ(g.chosenCardIndex, c.index);
        }
        EXPECT_EQ(g.planSuit, c.planSuit);
        EXPECT_EQ(g.planSeat, c.planSeat);
        EXPECT_EQ(g.planFlag, c.planFlag);
    }
}

TEST_F(SecondModuleVoidSuitTest, ASignalInPartnersVoidSuitTakesTheMasterAtASlam) {
    // Dummy's ace-king of hearts over South's void, dummy void in clubs, South's ace fourth of
    // clubs; the last trick was led with an encouraging club eight.
    struct Case {
        const char* name;
        char level;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        {"slam: the club ace", '6', kClubs, 1},
        {"game: the trump plan", '4', kSpades, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.callLevel = c.level;
        hands("N:QJ5.AK32.T9876. - AK432..J54.A432 -");
        setWorkHolding(kClubs, "A432");
        tricks(1, 1);
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kSouth};
        g.lastTrick[1] = TheDeckRec{8, kClubs, 0, kWest};
        g.ledCardSuit = kClubs;
        g.curSuit = kSpades;
        Flag decided = 0;
        EXPECT_TRUE(secondModuleVoidSuitRules(decided));
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        if (c.index != 0) {
            EXPECT_EQ(g.chosenCardIndex, c.index);
        }
    }
}

TEST_F(SecondModuleVoidSuitTest, FromTheSecondTrickASmallSlamPlanInTheSeatsSuitMovesToTheSeat) {
    // Six spades over their three-level bid; dummy's four trumps and void in clubs, South's
    // clubs the planned suit.
    struct Case {
        const char* name;
        int tricks;
        Flag planFlag;  // the plan was active
        Suit suit;
        int index;
        Suit planSuit;
        Seat planSeat;
    };
    const Case cases[] = {
        // An active plan: low club for dummy's ruff, dummy to lead hearts.
        {"active plan: dummy's ruff", 2, 1, kClubs, 5, kHearts, kNorth},
        // An idle plan: the plan moves to South though a trump is played.
        {"idle plan: South's plan, a trump", 2, 0, kSpades, 0, kClubs, kSouth},
        // The first trick: the plan stays with dummy.
        {"first trick: dummy's plan stays", 1, 0, kSpades, 0, kClubs, kNorth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.callLevel = '6';
        hands("N:KQJ6.QJ32.T98. - A432..J54.Q9432 -");
        tricks(c.tricks, c.tricks);
        g.trumpFitLength = 11;
        combinedLengths(11, 4, 6, 5);
        g.trumpSafetyFlag = 1;
        setCall(g.ewLastBid, "3hW");
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kSouth};
        g.curSuit = kSpades;
        g.planSuit = kClubs;
        g.planSeat = kNorth;
        g.planFlag = c.planFlag;
        Flag decided = 0;
        EXPECT_TRUE(secondModuleVoidSuitRules(decided));
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        if (c.index != 0) {
            EXPECT_EQ(g.chosenCardIndex, c.index);
        }
        EXPECT_EQ(g.planSuit, c.planSuit);
        EXPECT_EQ(g.planSeat, c.planSeat);
    }
}

TEST_F(SecondModuleVoidSuitTest, ASafeSmallSlamTakesTheTopTrumpOnItsSpecialHoldings) {
    // Six spades with the trumps safe; South void in hearts, which dummy holds low.
    struct Case {
        const char* name;
        const char* hands;  // from North
        int tricks;
        const char* dealtDiamonds;  // South's diamonds as dealt
        int index;                  // of the trump played
    };
    const Case cases[] = {
        // Dummy's jack doubleton of clubs under South's ace-king third: the top trump.
        {"dummy's jack doubleton: the top trump", "N:KJ5.QJ32.T98.J5 - A432..J54.AK3 -", 2, "J54",
         1},
        // Dummy's queen doubleton there: the chooser's low trump.
        {"dummy's queen doubleton: the chooser's trump", "N:KJ5.QJ32.T98.Q5 - A432..J54.AK3 -", 2,
         "J54", 4},
        // First trick, South dealt all four aces and one king, the club ace doubleton opposite
        // dummy's queen fourth: the top trump.
        {"four aces: the top trump", "N:Q65.T98.J54.Q654 - AKJ2..A32.A3 -", 1, "A32", 1},
        // A second king dealt: the chooser's trump.
        {"four aces and two kings: the chooser's trump", "N:Q65.T98.J54.Q654 - AKJ2..A32.A3 -", 1,
         "AK2", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.callLevel = '6';
        hands(c.hands);
        playedTrumps(c.hands[2] == 'K' ? "Q" : "");
        tricks(c.tricks, c.tricks);
        g.trumpFitLength = 12;
        combinedLengths(12, 4, 5, 6);
        g.trumpSafetyFlag = 1;
        g.solidSuitRunBySuit[kSpades] = 1;  // the trumps alone are running
        setWorkHolding(kSpades, c.hands[2] == 'K' ? "A432" : "AKJ2");
        setWorkHolding(kHearts, "A");
        setWorkHolding(kClubs, c.hands[2] == 'K' ? "AK3" : "A3");
        setWorkHolding(kDiamonds, c.dealtDiamonds);
        g.lastTrickWinner = TheDeckRec{kAce, kHearts, 0, kSouth};
        g.curSuit = kSpades;
        Flag decided = 0;
        EXPECT_TRUE(secondModuleVoidSuitRules(decided));
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}
