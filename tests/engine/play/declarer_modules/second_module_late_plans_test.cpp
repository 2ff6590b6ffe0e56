// The second declarer module's late plan rules on a long trump fit: low under partner's short
// ace even over a card already chosen, low to partner's bare ace noted by another module, low
// in the only side suit for partner to ruff, and the plan taken over by the seat below a slam.
#include "engine/play/declarer_modules/second_module_late_plans.h"

#include "tests/engine/play/declarer_modules/module_position.h"

namespace {

class SecondModuleLatePlansTest : public ModulePositionTest {
protected:
    void SetUp() override {
        ModulePositionTest::SetUp();
        contract(kSouth, kSpades, '5');  // South declares five spades, North is dummy
        g.levelAdvanced = 1;
        g.trumpFitLength = 10;
        markStarted(kSpades);
        g.planSideSuit = 0;
        g.playMemoSuitC = 0;
        g.playRuleFlagB = 0;
        g.trumpSafetyFlag = 0;
        g.chosenSuitMemo = 0;
        g.suitChoiceFlags[1] = 0;
        g.planMemoB = PlanMemo{};
        g.lastTrickWinner.suit = kDiamonds;
    }

    // An earlier rule of the group may have chosen a card already (decided on entry).
    Flag run(Flag decided = 0) {
        secondModuleLatePlanRules(decided);
        return decided;
    }

    void showOut(Seat seat, Suit suit) { g.trickShownOut[seatIndexNSEW(seat)][suit] = 1; }

    // An earlier rule of the group chose the seat's top diamond.
    void earlierCard() {
        g.chosenSuit = kDiamonds;
        g.chosenCardIndex = 1;
    }
};

}  // namespace

TEST_F(SecondModuleLatePlansTest, LowUnderPartnersShortAceReplacesAnEarlierCard) {
    // North's ace-jack of hearts, the king out; an earlier rule chose South's top diamond.
    struct Case {
        const char* name;
        Suit plannerSuit;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        {"a planner's suit: the low heart instead", kClubs, kHearts, 2},
        {"no planner's suit: the diamond stands", kNoSuit, kDiamonds, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands("N:A765.AJ.432.432 - KQJT98.54.65.65 -");
        combinedLengths(10, 4, 5, 5);
        g.planSideSuit = c.plannerSuit;
        earlierCard();
        tricks(1, 1);
        EXPECT_EQ(run(1), 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        EXPECT_EQ(g.curSuit, kDiamonds);  // with a card, back to the last trick's suit
    }
}

TEST_F(SecondModuleLatePlansTest, BelowASlamTheSeatLeadsLowToPartnersNotedBareAce) {
    // North's bare ace of hearts, noted for North by another module; the king of hearts gone.
    struct Case {
        const char* name;
        Flag noteFlag;
        bool lowHeart;
    };
    const Case cases[] = {
        {"the note open: the low heart, the group ends", 0, true},
        {"the note flagged: not this way", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setPlayed(kHearts, "K2");
        hands("N:A765.A.5432.432 - KQJT98.654.A6.6 -");
        combinedLengths(10, 4, 6, 4);
        g.planSideSuit = kClubs;
        g.planMemoB.seat = kNorth;
        g.planMemoB.suit = kHearts;
        g.planMemoB.flag = c.noteFlag;
        g.curSuit = kClubs;
        tricks(1, 1);
        const Flag decided = run();
        const bool lowHeart = decided && g.chosenSuit == kHearts && g.chosenCardIndex == 3 &&
                              g.curSuit == kHearts;
        EXPECT_EQ(lowHeart, c.lowHeart);
    }
}

TEST_F(SecondModuleLatePlansTest, TheOnlySideSuitIsLedLowForPartnerToRuff) {
    // Five spades on eleven trumps: South holds trumps and three low hearts, North one heart.
    struct Case {
        const char* name;
        const char* northHearts;
        Flag safety;
        Flag earlier;  // an earlier rule of the group chose a card
        bool lowHeart;
    };
    const Case cases[] = {
        {"partner's singleton: the low heart, noted", "5", 1, 0, true},
        {"the low heart replaces an earlier card", "5", 1, 1, true},
        {"partner's doubleton: not this way", "54", 1, 0, false},
        {"trump safety clear: not this way", "5", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(std::string("N:JT9876.") + c.northHearts + ".AKQ43.2 - AKQ76.876.. -");
        g.trumpFitLength = 11;
        g.trumpSafetyFlag = c.safety;
        if (c.earlier) earlierCard();
        tricks(1, 1);
        run(c.earlier);
        const bool lowHeart = g.chosenSuit == kHearts && g.chosenCardIndex == 3 &&
                              g.chosenSuitMemo == kHearts && g.suitChoiceFlags[1] == 1;
        EXPECT_EQ(lowHeart, c.lowHeart);
    }
}

TEST_F(SecondModuleLatePlansTest, BelowASlamWithACountedSuitTheSeatTakesOverThePlan) {
    // The plan names hearts for North, unflagged: the seat takes it over even though no card
    // follows from it.
    struct Case {
        const char* name;
        int countedSuit;
        Flag safety;
        Seat planSeat;
    };
    const Case cases[] = {
        {"a counted suit: the seat's plan now", 1, 0, kSouth},
        {"no counted suit: partner's plan stays", 0, 0, kNorth},
        {"trump safety set: partner's plan stays", 1, 1, kNorth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands("N:A765.432.5432.43 - KQJT98.65.A6.652 -");
        g.playMemoSuitC = c.countedSuit;
        g.trumpSafetyFlag = c.safety;
        g.planSuit = kHearts;
        g.planSeat = kNorth;
        g.planFlag = 0;
        tricks(1, 1);
        run();
        EXPECT_EQ(g.planSeat, c.planSeat);
    }
}

TEST_F(SecondModuleLatePlansTest, WithOneTrumpOutTheSeatLeadsItsLowestTrumpUnderPartners) {
    // Ten trumps, two gone: South's four low trumps under North's ace-king-queen-jack-ten, South
    // void in hearts where North holds the top cards. The rule's card sends the cursor back to
    // the last trick's suit; without it the trump plan leads.
    SetUp();
    setPlayed(kSpades, "43");
    hands("N:AKQJT5.AKQ5.2.2 - 9876..8765.876 -");
    tricks(2, 2);
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 4);
    EXPECT_EQ(g.curSuit, kDiamonds);
}

TEST_F(SecondModuleLatePlansTest, SevenStrongTrumpsLeadTheMasterSingletonEvenOverAnEarlierCard) {
    // Five spades at the first lead: South's seven trumps and bare ace of diamonds (the king,
    // queen, jack and ten gone), four clubs gone and both hands short there; an earlier rule
    // chose South's top heart.
    struct Case {
        const char* name;
        int played;
        Suit suit;
    };
    const Case cases[] = {
        {"the first lead: the ace of diamonds instead", 1, kDiamonds},
        {"the second lead: the heart stands", 2, kHearts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setPlayed(kClubs, "AKQJ");
        setPlayed(kDiamonds, "KQJT");
        hands("N:KJ5.543.943.3 - AQT9876.AK.A.2 -");
        g.countedLongestSuit = 0;
        g.curSuit = kClubs;
        g.chosenSuit = kHearts;
        g.chosenCardIndex = 1;
        tricks(c.played, c.played);
        EXPECT_EQ(run(1), 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(SecondModuleLatePlansTest, AfterTheRightHandLeadTheSeatTopsThePlannersSuitForPartnersRuff) {
    // Six spades at trick three: East led hearts, the planner's suit, where North is void with
    // trumps left and South holds the king without the ace.
    struct Case {
        const char* name;
        char leader;
        Flag decided;
    };
    const Case cases[] = {
        {"East led: the king of hearts, planned for partner's ruff", 'E', 1},
        {"West led: not this way", 'W', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands("N:A8765..432.5432 - KQJT9.K54.AK.AK -");
        g.planSideSuit = kHearts;
        g.ledCardSuit = kHearts;
        g.leaderLetter = c.leader;
        g.curSuit = kSpades;
        g.trumpSafetyFlag = 1;
        g.playMemoL = kSpades;
        tricks(2, 2);
        const Flag decided = run();
        const bool kingOfHearts = decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1;
        EXPECT_EQ(kingOfHearts, c.decided == 1);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuitMemo, kHearts);
        EXPECT_EQ(g.suitChoiceFlags[1], 1);
        EXPECT_EQ(g.planSuit, kHearts);
        EXPECT_EQ(g.planSeat, kNorth);
        EXPECT_EQ(g.planFlag, 0);
        EXPECT_EQ(g.curSuit, kDiamonds);
    }
}

TEST_F(SecondModuleLatePlansTest, AfterABadTrumpBreakTheChooserPlaysTheShortSuitLed) {
    // Six spades on ten trumps, three trumps gone and East out of them; clubs led, South with
    // one club and North two; North's bare heart opposite South's low one. An earlier rule
    // chose South's top diamond.
    struct Case {
        const char* name;
        Flag safety;
        Suit suit;
    };
    const Case cases[] = {
        {"trump safety clear: South's club instead", 0, kClubs},
        {"trump safety set: the diamond stands", 1, kDiamonds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        setPlayed(kSpades, "543");
        hands("N:QJT76.2.5432.43 - AK98.3.AKQ.5 -");
        showOut(kEast, kSpades);
        g.trumpSafetyFlag = c.safety;
        g.curSuit = kClubs;
        earlierCard();
        tricks(3, 3);
        EXPECT_EQ(run(1), 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(SecondModuleLatePlansTest, AfterOurStrongTwoTheMasterGoesOppositePartnersSingleton) {
    // Six spades after South's 2C and East's 3H: South's ace-king third of diamonds opposite
    // North's singleton, North's trumps nine-high. An earlier rule chose South's top club.
    struct Case {
        const char* name;
        char ourLevel;  // the level of our last bid
        Suit suit;
    };
    const Case cases[] = {
        {"our strong two: the ace of diamonds instead, planned", '2', kDiamonds},
        {"no strong two: the club stands", '3', kClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands("N:98.5432.2.5432 - AKQJT.A.AK3.AK -");
        combinedLengths(7, 5, 7, 4);
        g.sideSeatLetterMark[1] = kUnset;  // no seat marked by the auction
        g.sideSeatLetterMark[2] = kUnset;
        g.nsLastBid[kCallLevel] = c.ourLevel;
        g.nsLastBid[kCallStrain] = 'c';
        g.nsLastBid[kCallLetter] = 'S';
        g.ewLastBid[kCallLevel] = '3';
        g.ewLastBid[kCallStrain] = 'h';
        g.ewLastBid[kCallLetter] = 'E';
        g.trumpSafetyFlag = 1;
        g.chosenSuit = kClubs;
        g.chosenCardIndex = 1;
        tricks(1, 1);
        EXPECT_EQ(run(1), 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, 1);
        if (c.suit != kDiamonds) continue;
        EXPECT_EQ(g.chosenSuitMemo, kDiamonds);
        EXPECT_EQ(g.planSuit, kDiamonds);
        EXPECT_EQ(g.planSeat, kSouth);
        EXPECT_EQ(g.planFlag, 1);
    }
}

TEST_F(SecondModuleLatePlansTest, AfterOurStrongTwoTheTopGoesInTheLeftHandBiddersSuitPartnerIsVoidIn) {
    // Six spades after South's 2C and a heart bid by an opponent, trick four: North void in
    // hearts, the planner's suit, where South holds the king-queen; no side master in South's
    // hand. An earlier rule chose South's top diamond.
    struct Case {
        const char* name;
        char bidder;
        Suit suit;
    };
    const Case cases[] = {
        {"the left-hand opponent bid hearts: the king of hearts instead", 'W', kHearts},
        {"the right-hand opponent bid them: the diamond stands", 'E', kDiamonds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands("N:A9876..5432.5432 - KQJT.KQ3.Q54.Q5 -");
        g.sideSeatLetterMark[1] = kUnset;
        g.sideSeatLetterMark[2] = kUnset;
        g.nsLastBid[kCallLevel] = '2';
        g.nsLastBid[kCallStrain] = 'c';
        g.nsLastBid[kCallLetter] = 'S';
        g.ewLastBid[kCallLevel] = '3';
        g.ewLastBid[kCallStrain] = 'h';
        g.ewLastBid[kCallLetter] = c.bidder;
        g.planSideSuit = kHearts;
        g.trumpSafetyFlag = 1;
        earlierCard();
        tricks(3, 3);
        EXPECT_EQ(run(1), 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(SecondModuleLatePlansTest, AtAGrandSlamAfterOurFiveLevelBidPartnersSolidSuitIsStarted) {
    // Seven spades after our five-spade bid: North holds trumps and the ace-king-queen fifth of
    // clubs, the jack out; South two low clubs.
    struct Case {
        const char* name;
        char ourLevel;
        bool started;
    };
    const Case cases[] = {
        {"our five-level bid: the top club, planned for partner", '5', true},
        {"our four-level bid: not this way", '4', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '7');
        hands("N:98765...AKQ54 - AKQJT.AKQ.AK.32 -");
        g.nsLastBid[kCallLevel] = c.ourLevel;
        g.nsLastBid[kCallStrain] = 's';
        g.nsLastBid[kCallLetter] = 'S';
        g.playRuleFlagB = 1;
        g.planFlag = 1;
        tricks(1, 1);
        const Flag decided = run();
        const bool started = decided && g.chosenSuit == kClubs && g.chosenCardIndex == 1 &&
                             g.chosenSuitMemo == kClubs && g.planSeat == kNorth;
        EXPECT_EQ(started, c.started);
        if (!c.started) continue;
        EXPECT_EQ(g.planSuit, kClubs);
        EXPECT_EQ(g.planFlag, 0);
        EXPECT_EQ(g.suitChoiceFlags[1], 1);
        EXPECT_EQ(g.playRuleFlagB, 0);
    }
}

TEST_F(SecondModuleLatePlansTest, LaterTheSeatCashesTheMasterOfItsNotedSuitPartnerIsVoidIn) {
    // Six spades on five high trumps, trick four: diamonds noted and planned for South, the
    // cursor in diamonds, where South holds the ace and North none; South's bare heart is a
    // suit North can win.
    struct Case {
        const char* name;
        const char* northDiamonds;
        Flag planFlag;
        bool topDiamond;
    };
    const Case cases[] = {
        {"partner void, the plan not flagged: the ace of diamonds", "", 0, true},
        {"partner holds a diamond: not this way", "2", 0, false},
        {"the plan flagged: not this way", "", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands(std::string("N:JT987.43.") + c.northDiamonds + ".5432 - AKQ.5.A43.A76 -");
        g.chosenSuitMemo = kDiamonds;
        g.suitChoiceFlags[1] = 1;
        g.planSuit = kDiamonds;
        g.planSeat = kSouth;
        g.planFlag = c.planFlag;
        g.curSuit = kDiamonds;
        g.lastTrickWinner.suit = kClubs;
        tricks(3, 3);
        const Flag decided = run();
        EXPECT_EQ(decided && g.chosenSuit == kDiamonds && g.chosenCardIndex == 1, c.topDiamond);
    }
}

TEST_F(SecondModuleLatePlansTest, AtDeclarersFirstLeadPartnersKingQueenSuitIsStartedAfterTheirBid) {
    // Six spades on ten trumps, five high, trick two: South's singleton heart and club, North's
    // king-queen sixth of clubs (the long suit) and no diamond, diamonds having won the first
    // trick. East bid hearts. An earlier rule chose South's top diamond.
    struct Case {
        const char* name;
        const char* southHearts;
        char theirStrain;
        Suit suit;
    };
    const Case cases[] = {
        {"two singletons after their heart bid: the club instead, planned", "5", 'h', kClubs},
        {"one singleton only: the diamond stands", "", 'h', kDiamonds},
        {"their last bid notrump: the diamond stands", "5", 't', kDiamonds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands(std::string("N:JT98765.A4..KQ5432 - AKQ.") + c.southHearts + ".A32.4 -");
        g.countedLongestSuit = kClubs;
        g.sideSeatLetterMark[1] = kUnset;
        g.sideSeatLetterMark[2] = kUnset;
        g.ewLastBid[kCallLevel] = '3';
        g.ewLastBid[kCallStrain] = c.theirStrain;
        g.ewLastBid[kCallLetter] = 'E';
        earlierCard();
        tricks(1, 1);
        EXPECT_EQ(run(1), 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, 1);
        const bool started = c.suit == kClubs;
        EXPECT_EQ(g.chosenSuitMemo, started ? kClubs : 0);
        EXPECT_EQ(g.planSuit, started ? kClubs : 0);
        EXPECT_EQ(g.planSeat, started ? kNorth : 0);
        EXPECT_EQ(g.planFlag, started ? 1 : 0);
        EXPECT_EQ(g.playRuleFlagA, started ? 1 : 0);
    }
}

TEST_F(SecondModuleLatePlansTest, DummyDucksFromTheQueenSecondInItsPlannedLongSuit) {
    // North declares six spades, trick five: South, dummy, holds the king-queen fourth of
    // diamonds (its long suit, planned and noted for it) after the ace went; North void there.
    // East bid hearts. An earlier rule chose dummy's top diamond.
    struct Case {
        const char* name;
        const char* southDiamonds;
        Flag noteFlag;
        int index;
    };
    const Case cases[] = {
        {"the queen second: the low diamond instead", "KQ54", 0, 4},
        {"the jack second: the top diamond stands", "KJ54", 0, 1},
        {"the note still live: the top diamond stands", "KQ54", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kNorth, kSpades, '6');
        setPlayed(kDiamonds, "A");
        hands(std::string("N:AT9876.A43..5432 - KQJ.2.") + c.southDiamonds + ".876 -");
        g.workSuitLengths[kSpades] = 3;
        g.workSuitLengths[kHearts] = 1;
        g.workSuitLengths[kClubs] = 4;
        g.workSuitLengths[kDiamonds] = 5;
        g.countedLongestSuit = kDiamonds;
        g.sideSeatLetterMark[1] = kUnset;
        g.sideSeatLetterMark[2] = kUnset;
        g.ewLastBid[kCallLevel] = '3';
        g.ewLastBid[kCallStrain] = 'h';
        g.ewLastBid[kCallLetter] = 'E';
        g.chosenSuitMemo = kDiamonds;
        g.suitChoiceFlags[1] = c.noteFlag;
        g.planSuit = kDiamonds;
        g.planSeat = kSouth;
        g.planFlag = 1;
        earlierCard();
        tricks(4, 4);
        EXPECT_EQ(run(1), 1);
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(SecondModuleLatePlansTest, AtTheFirstLeadLongStrongTrumpsInBothHandsStartWithTheTopTrump) {
    // Six spades, trick two, no trump played and the queen out: South's dealt A-K-J fifth
    // opposite North's 10-9-8 fifth; hearts (the planner's suit, led to the first trick) held by
    // South's bare ace opposite North's singleton; clubs a suit to plan (North's ace over South's
    // queen).
    struct Case {
        const char* name;
        const char* northTrumps;
        const char* northHearts;
        bool topTrump;
    };
    const Case cases[] = {
        {"both hands long and strong: the ace of trumps", "T9876", "5", true},
        {"partner's third trump the seven: not this way", "T9765", "5", false},
        {"partner with two hearts: not this way", "T9876", "54", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands(std::string("N:") + c.northTrumps + "." + c.northHearts +
              ".432.A5 - AKJ54.A.765.Q4 -");
        setWorkHolding(kSpades, "AKJ54");
        combinedLengths(10, 2, 6, 6);
        g.planSideSuit = kHearts;
        g.ledCardSuit = kHearts;
        tricks(1, 1);
        // The rule's card sends the cursor back to the last trick's suit; without it the trump
        // plan leads (from the cursor in trumps).
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.curSuit == kDiamonds, c.topTrump);
        if (!c.topTrump) continue;
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(SecondModuleLatePlansTest, AtTrickThreeTheSevenCardSuitIsPlannedBeforeTheTopTrump) {
    // Six spades, trick three, clubs the planner's suit: diamonds seven between the hands
    // (North's ace fourth, South's queen-jack third), clubs a suit to plan (North's ace over
    // South's queen).
    struct Case {
        const char* name;
        Suit led;
        const char* eastTrumps;
        bool planned;
    };
    const Case cases[] = {
        {"hearts led, South's top trump the master: diamonds planned, the ace", kHearts, "J",
         true},
        {"clubs led: not this way", kClubs, "J", false},
        {"East's king of trumps over South's queen: not this way", kHearts, "K", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        const bool eastKing = c.eastTrumps[0] == 'K';
        hands(std::string("N:") + (eastKing ? "AT987" : "T9876") + ".32.A543.A5 " +
              c.eastTrumps + "... " + (eastKing ? "QJ32" : "AK32") + ".54.QJ2.Q4 -");
        combinedLengths(9, 4, 7, 7);
        g.planSideSuit = kClubs;
        g.ledCardSuit = c.led;
        g.curSuit = kHearts;
        tricks(2, 2);
        // The rule's card sends the cursor back to the last trick's suit; without it the trump
        // plan leads, if it finds a card.
        const Flag decided = run();
        EXPECT_EQ(decided && g.planSuit == kDiamonds && g.curSuit == kDiamonds, c.planned);
        if (!c.planned) continue;
        EXPECT_EQ(g.planSeat, kSouth);
        EXPECT_EQ(g.planFlag, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(SecondModuleLatePlansTest, EarlyTheSeatShortInThePlanSuitPlaysTheChoosersCardThere) {
    // Six spades on five high trumps, trick two: diamonds noted and planned for South, flagged;
    // hearts the cursor suit, where South's bare five is a suit North can win; clubs the suit
    // to plan (North's ace over South's queen). With no suit planned nor noted there is no plan
    // to follow.
    struct Case {
        const char* name;
        const char* southClubs;
        Flag planFlag;
        Suit planned;  // the plan suit and the noted suit
        bool clubPlayed;
    };
    const Case cases[] = {
        {"South's bare queen: the chooser's club, noted", "Q", 1, kDiamonds, true},
        {"South's queen doubleton: not this way", "Q4", 1, kDiamonds, false},
        {"the plan not flagged: not this way", "Q", 0, kDiamonds, false},
        {"no suit planned nor noted: not this way", "Q", 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands(std::string("N:T987.432.432.A5 - AKQJ.5.765.") + c.southClubs + " -");
        g.chosenSuitMemo = c.planned;
        g.suitChoiceFlags[1] = 1;
        g.planSuit = c.planned;
        g.planSeat = kSouth;
        g.planFlag = c.planFlag;
        g.playMemoI = 0;
        g.curSuit = kHearts;
        tricks(1, 1);
        const Flag decided = run();
        EXPECT_EQ(decided && g.chosenSuit == kClubs && g.playMemoI == kClubs, c.clubPlayed);
    }
}

TEST_F(SecondModuleLatePlansTest, AtFiveTheSeatLeadsLowInItsPlannedOnlySideSuitAfterTheirBid) {
    // Five spades on five high trumps, trick four, clubs (their highest suit) led last: South
    // holds trumps and three hearts only, hearts planned for South; North's long low diamonds
    // (dummy's long suit) after the ace of diamonds went. An earlier rule chose South's top
    // trump.
    struct Case {
        const char* name;
        char theirHighest;
        const char* southHearts;
        bool lowHeart;
    };
    const Case cases[] = {
        {"their highest suit led, the queen third: the low heart instead", 'c', "Q32", true},
        {"their highest suit not the one led: the trump stands", 'd', "Q32", false},
        {"the jack third: the trump stands", 'c', "J32", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setPlayed(kDiamonds, "A");
        hands(std::string("N:JT987.54.765432.54 - AKQ.") + c.southHearts + ".. -");
        combinedLengths(8, 5, 5, 6);
        g.countedLongestSuit = kDiamonds;
        g.sideHighestSuitNamed[1] = 'b';
        g.sideHighestSuitNamed[2] = c.theirHighest;
        g.ledCardSuit = kClubs;
        g.planSuit = kHearts;
        g.planSeat = kSouth;
        g.chosenSuit = kSpades;
        g.chosenCardIndex = 1;
        tricks(3, 3);
        EXPECT_EQ(run(1), 1);
        EXPECT_EQ(g.chosenSuit, c.lowHeart ? kHearts : kSpades);
        EXPECT_EQ(g.chosenCardIndex, c.lowHeart ? 3 : 1);
    }
}

TEST_F(SecondModuleLatePlansTest, DummyDucksFromItsKingAfterTheirTwoNotrumpFromTheLeft) {
    // North declares six spades on eleven trumps, four high; trick three. Our last bid was at
    // the one level, West's 2NT came last and West is the marked seat. South, dummy, holds the
    // ace-jack of hearts (the cursor suit, four dealt) opposite North's king-ten, six low
    // diamonds, and the king doubleton of clubs opposite North's singleton. An earlier rule
    // chose dummy's ace of hearts.
    struct Case {
        const char* name;
        char ourLevel;
        char theirLevel;
        bool lowClub;
    };
    const Case cases[] = {
        {"their 2NT after our one-level bid: dummy's low club instead", '1', '2', true},
        {"their 3NT: the heart stands", '1', '3', false},
        {"our two-level bid: the heart stands", '2', '2', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kNorth, kSpades, '6');
        setPlayed(kHearts, "4");
        hands("N:JT98765.KT..5 - KQ.AJ5.765432.K4 -");
        setWorkHolding(kHearts, "AJ54");
        g.trumpFitLength = 11;
        g.nsLastBid[kCallLevel] = c.ourLevel;
        g.nsLastBid[kCallStrain] = 'h';
        g.nsLastBid[kCallLetter] = 'N';
        g.ewLastBid[kCallLevel] = c.theirLevel;
        g.ewLastBid[kCallStrain] = 't';
        g.ewLastBid[kCallLetter] = 'W';
        g.ewSavedCallA[kCallLetter] = 'W';
        g.sideSeatLetterMark[1] = kUnset;
        g.sideSeatLetterMark[2] = 'W';
        g.countedLongestSuit = kDiamonds;
        g.curSuit = kHearts;
        g.chosenSuit = kHearts;
        g.chosenCardIndex = 1;
        tricks(2, 2);
        EXPECT_EQ(run(1), 1);
        EXPECT_EQ(g.chosenSuit, c.lowClub ? kClubs : kHearts);
        EXPECT_EQ(g.chosenCardIndex, c.lowClub ? 2 : 1);
    }
}

TEST_F(SecondModuleLatePlansTest, AtAGrandSlamDummyLeadsLowInItsLongSuitOverTheEarlierCard) {
    // North declares seven spades on ten trumps, four high, the ace gone; trick two. South,
    // dummy, holds the ace-jack of hearts (the cursor suit, four dealt) opposite North's
    // king-ten, the ace sixth of diamonds (its long suit, a suit to lead low from, North void),
    // and one club opposite North's ace. An earlier rule chose dummy's club.
    struct Case {
        const char* name;
        const char* northClubs;
        Suit earlier;
        bool lowDiamond;
    };
    const Case cases[] = {
        {"partner's ace over dummy's club: the low diamond instead", "A", kClubs, true},
        {"partner's king over dummy's club: the club stands", "K", kClubs, false},
        {"the earlier card a heart: the heart stands", "A", kHearts, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kNorth, kSpades, '7');
        setPlayed(kSpades, "A");
        hands(std::string("N:JT9876.KT..") + c.northClubs + " - KQ2.AJ.A98765.5 -");
        setWorkHolding(kHearts, "AJ43");
        g.countedLongestSuit = kDiamonds;
        g.curSuit = kHearts;
        g.chosenSuit = c.earlier;
        g.chosenCardIndex = 1;
        tricks(1, 1);
        EXPECT_EQ(run(1), 1);
        EXPECT_EQ(g.chosenSuit, c.lowDiamond ? kDiamonds : c.earlier);
        EXPECT_EQ(g.chosenCardIndex, c.lowDiamond ? 6 : 1);
        if (!c.lowDiamond) continue;
        EXPECT_EQ(g.planMemoC[1], kSouth);
        EXPECT_EQ(g.planMemoC[2], kDiamonds);
    }
}
